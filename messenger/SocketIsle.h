#pragma once

// The messenger's packet handler: the status texts of the connection, the raw first packet, and
// the dispatcher PaketIsle with its one ordered table of the 30 incoming codes. Readers are
// bounds-checked (a short packet raises a WireError that the connection's queue logs and drops);
// counts are checked against the bytes left before anything is applied; nicks from the network
// with control characters or no characters are refused, other texts lose their control
// characters. Effects on the contact list are made here on its model; what the panel and the
// later parts (chats, offers, search, dialogs) show goes to the target as events.
//
// Owned by the messenger panel; main thread only.

#include "common/MemoryStream.h"
#include "messenger/IBaglantiOlaylari.h"
#include "messenger/MessengerPaketleri.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <array>
#include <cstdint>
#include <deque>
#include <vector>

class TMsnListeModel;

enum class TKelvozTazuTur : uint8_t { chKelvoz, chTazzu };

// The own profile of the login answer (code 54).
struct TKendiBilgim
{
    uint8_t yas = 0;
    uint8_t cinsiyet = 0;
    QString sehir;
    uint8_t resmiVar = 0;
    uint8_t parali = 0;
};

// A person of a search page (code 72).
struct TAramaKisi
{
    QString nick;
    uint8_t yas = 0;
    QString sehir;
    uint8_t resmiVar = 0;
};

// What a packet asks the panel or a later part to show or do.
struct TMessengerOlayi
{
    uint8_t kod = 0;
    uint8_t tur = 0;     // a kind or status byte of the packet
    QString nick;
    QString metin;       // a ready text (toasts) or the packet's message
    QStringList metinler;
    std::vector<int64_t> sayilar;
    MsnPaket::TRenk renk;
    QByteArray veri;     // a JPEG block
    std::vector<TAramaKisi> kisiler;
};

// What the dispatcher needs from the panel.
class IMessengerHedefi
{
public:
    virtual ~IMessengerHedefi() = default;
    virtual TMsnListeModel &Liste() = 0;
    virtual void Gonder(TStreamPtr stream) = 0;
    // The connection-status panel's line (the panel adds "...") and its reconnect button.
    virtual void DurumMesaji(const QString &mesaj, bool tekrarBaglanGoster) = 0;
    virtual void KopuncaBuMesajiGoster(const QString &mesaj) = 0;
    virtual void BaglantiyiUcur(int ms) = 0;
    // The connection is lost (the drop handling of the panel).
    virtual void DisconnectOlunca() = 0;
    // Login accepted: own profile; the panel leaves its status screen.
    virtual void GirisKabul(const TKendiBilgim &bilgi) = 0;
    virtual void Olay(const TMessengerOlayi &olay) = 0;
};

class TSocketIsle : public IBaglantiOlaylari
{
public:
    TSocketIsle(IMessengerHedefi &hedef, QString istemciAnahtari, TKelvozTazuTur tur = TKelvozTazuTur::chKelvoz);

    // Own nick and password (already trimmed, upper-cased and, for the nick, sanitised) and
    // the login's device bytes.
    void GirisBilgileri(const QString &nick, const QString &parola, uint8_t kamera, uint8_t ses, uint8_t platform);

    // Status reports of the connection module (IBaglantiOlaylari).
    void EkrBaglanmayaBasliyor(bool adresAlan) override;
    void EkrBaglanamadiProc(bool adresAlan) override;
    void EkrBaglandiProc(bool adresAlan) override;
    void EkrBaglantiKoptuProc(bool adresAlan) override;
    // The raw first packet on the chat-server socket.
    TStreamPtr IlkPaket(const QString &aesKey) const override;

    // The dispatcher: the first entry of the table with this code runs; other codes are ignored.
    // Raises WireError when the packet is shorter than its fields.
    void PaketIsle(uint8_t paketBasi, TMemoryStream &stream) override;
    // The offers waiting for an answer (code 55) go into the list kSatirPayi rows at a time; the
    // rest waits for the connection module's next turn (after the window's pending events). A
    // packet handed over while rows wait (only a caller other than the module's drain does so)
    // first finishes them, so the order holds either way. A drop forgets them.
    static constexpr int kSatirPayi = 20;
    bool YarimKalanIsVar() const override { return !m_bekleyenTeklifler.empty(); }
    void YarimKalanIsiSurdur() override;

    using TIsleyici = void (TSocketIsle::*)(TMemoryStream &stream);
    struct TGirdi
    {
        uint8_t kod;
        const char *ad;
        TIsleyici isleyici;
    };
    static constexpr size_t kGirdiSayisi = 30;
    static const std::array<TGirdi, kGirdiSayisi> &Tablo();

    // Readers shared with the tests: a nick (refused when empty or with control characters), a
    // text with control characters turned into blanks, a JPEG block bounded by the bytes left.
    static QString NickOku(TMemoryStream &s);
    static QString MetinOku(TMemoryStream &s);
    static QByteArray JpegOku(TMemoryStream &s);

private:
    void Ping(TMemoryStream &s);
    void Challenge(TMemoryStream &s);
    void Sonuc(TMemoryStream &s);
    void GirisKabulEdildi(TMemoryStream &s);
    void TamamenOffline(TMemoryStream &s);
    void ArkadasGeldi(TMemoryStream &s);
    void TeklifimKabul(TMemoryStream &s);
    void Arkadaslar(TMemoryStream &s);
    void BekleyenTeklifler(TMemoryStream &s);
    void TeklifGeldi(TMemoryStream &s);
    void Cikis(TMemoryStream &s);
    void BeniSildi(TMemoryStream &s);
    void ProfilResmi(TMemoryStream &s);
    void Gizlilik(TMemoryStream &s);
    void NeZaman(TMemoryStream &s);
    void OnlineSayilar(TMemoryStream &s);
    void AramaSonucu(TMemoryStream &s);
    void MesajGeldi(TMemoryStream &s);
    void Yaziyor(TMemoryStream &s);
    void DurumDegisti(TMemoryStream &s);
    void OfflineCevap(TMemoryStream &s);
    void OfflineMesaj(TMemoryStream &s);
    void KameraVar(TMemoryStream &s);
    void KameraTeklifi(TMemoryStream &s);
    void KameraCevabi(TMemoryStream &s);
    void KameraAcik(TMemoryStream &s);
    void KameraKes(TMemoryStream &s);
    void KareAlindi(TMemoryStream &s);
    void KameraKaresi(TMemoryStream &s);
    void HatKontrol(TMemoryStream &s);
    std::vector<QString> nickListesiOku(TMemoryStream &s);
    // Applies the next share (kSatirPayi nicks) of the waiting offers.
    void bekleyenTeklifPayiniYaz();
    void olay(TMessengerOlayi o) { m_hedef.Olay(o); }

    IMessengerHedefi &m_hedef;
    QString m_istemciAnahtari;
    TKelvozTazuTur m_tur;
    QString m_nick;
    QString m_parola;
    uint8_t m_kamera = 0;
    uint8_t m_ses = 0;
    uint8_t m_platform = 2;
    // Nicks of a code 55 not applied yet, in order.
    std::deque<QString> m_bekleyenTeklifler;
};
