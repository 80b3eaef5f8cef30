#pragma once

// The settings file of the room-and-game side ("ayarxx101.ini" in the user's documents folder)
// and what is built on it: integer, text and date access, the saved logins and the device
// number kept in the file "xxHepsi.ini" that every game of the service shares. Every access
// opens the file, reads or writes, saves and closes it, so a write is on disk when the call
// returns (written whole to a temporary file and renamed, readable by the user only). Section
// and key names compare without regard to letter case. No widgets; main thread only.

#include "common/GameTypes.h"
#include "shell/ParolaKasasi.h"

#include <QDateTime>
#include <QList>
#include <QString>

#include <cstdint>
#include <functional>
#include <memory>

// One saved login as the login screen uses it (the password in plain text, in memory only).
struct TNickIni
{
    QString Nick;
    QString Pw;
    uint8_t Songiris = 0; // 1: the login used last
};

class TAyarDosyasi
{
public:
    static constexpr int kEnFazlaNick = 300;

    // dosya: the settings file; belgeler: the folder of other named files and "xxHepsi.ini";
    // kasa: where remembered passwords go (never null).
    TAyarDosyasi(const QString &dosya, const QString &belgeler, std::shared_ptr<IParolaKasasi> kasa,
                 TPlatForm platform = xxMac);

    const QString &dosya() const { return m_dosya; }

    // ---- Values
    bool DosyayaYazInt(const QString &section, const QString &ident, int32_t value);
    int32_t DosyadanOkuInt(const QString &section, const QString &ident, int32_t varsayilan) const;
    // iniIsim: a bare file name in the documents folder ("/", "\" and ".." refused: nothing
    // written, the default read); empty: the settings file.
    bool DosyayaYazStr(const QString &section, const QString &ident, const QString &value,
                       const QString &iniIsim = QString());
    QString DosyadanOkuStr(const QString &section, const QString &ident, const QString &varsayilan,
                           const QString &iniIsim = QString()) const;
    // Dates as "d/m/yyyy", with " h:n:s" when the value has a time of day.
    bool DosyayaTarihYaz(const QString &section, const QString &ident, const QDateTime &value);
    // The default when the key is missing, empty or not a date.
    QDateTime DosyadanTarihOku(const QString &section, const QString &ident, const QDateTime &varsayilan) const;

    // ---- Saved logins
    // Appends the saved logins in file order (at most 300), passwords opened.
    void InidenNickListeOku(QList<TNickIni> &liste) const;
    // Erases the saved-login sections 1 .. count, stopping at the first missing one.
    void InidenTumNickleriSil(int count);
    // Writes entry i to section "Nick" + i; an empty list writes nothing.
    void IniyeNickListesiniYaz(const QList<TNickIni> &liste);
    void InidenSonGirilenNickiVer(QString &nick, QString &parola) const;
    void NickIniyeKaydedilecekVeyasilinecekMi(bool Nickhatirla, bool ParolaHatirla, const QString &Nick,
                                             const QString &Parola);
    void BuNickInideVarsaParolasiniGuncelle(const QString &Nick, const QString &Parola, bool oncekibosiseElleme);

    // ---- Device number
    // 32 digits 1..9 from "xxHepsi.ini" [Unique] value, checked against "cont"; a missing or
    // malformed number is replaced by a new one from the random source.
    QString GetDeviceNumber();
    // A random number below `sinir` (default: the operating system's cryptographic source).
    void setRastgele(std::function<uint32_t(uint32_t sinir)> r) { m_rastgele = std::move(r); }
    static QString DeviceNumberControl(const QString &numara);
    QString CihazNoDosyasi() const;

    // The date text as it is written.
    static QString TarihMetni(const QDateTime &value);
    static QDateTime TarihCoz(const QString &text);

private:
    static bool yalinIsimMi(const QString &isim);
    QString adlaDosya(const QString &iniIsim) const;
    // Erases every saved-login section and writes the list (at most 300), in one write.
    void nickListesiniTopluYaz(const QList<TNickIni> &liste);

    QString m_dosya;
    QString m_belgeler;
    std::shared_ptr<IParolaKasasi> m_kasa;
    TPlatForm m_platform;
    std::function<uint32_t(uint32_t)> m_rastgele;
};
