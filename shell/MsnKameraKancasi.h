#pragma once

// The messenger's camera, as the shell gives it to the messenger panel: the messenger
// connection's own camera manager (160 x 120 frames, its direction kept in the messenger's
// settings file), the two views of each chat window's camera strip, the frames to the watchers
// (84) and the own camera's presence (78) written for the panel's connection, the acknowledgement
// (83) reopening the send gate, and the messenger's camera test. A chat's link is mutual: a nick
// is on both of the manager's lists or on none. Owned by the messenger panel; main thread (the
// manager's sample throttle runs where the camera delivers).

#include "camera/IKameraYoneticiSahibi.h"
#include "messenger/MsnKameraBaglantisi.h"

#include <QHash>
#include <QPointer>

#include <functional>
#include <memory>

class TEkran;
class TKameraYonetici;
class TKareKaynagi;
class TfrKameraGosterici;
class TfrKarsiKameraGosterici;
namespace ui {
class Clock;
}

struct TMsnKameraKancasiAyar
{
    bool masaustu = true;
    bool mobil = false;
    // The messenger's settings ("KameraYon"/"Front", default 1).
    std::function<int(const QString &, const QString &, int)> oku;
    std::function<void(const QString &, const QString &, int)> yaz;
    // Unique numbers for the views' names.
    std::function<int()> tekilNumara;
    ui::Clock *saat = nullptr; // none: the system clock
};

// The messenger's camera hook, also the owner of the messenger's camera manager (main thread).
class TMsnKameraKancasi : public IMsnKameraBaglantisi, public IKameraYoneticiSahibi
{
public:
    TMsnKameraKancasi(TMsnKameraKancasiAyar ayar, std::unique_ptr<TKareKaynagi> kaynak);
    ~TMsnKameraKancasi() override;

    bool iletisimdeMiyim(const QString &nick) const override;
    void iletisimdekilereEkle(const QString &nick) override;
    void iletisimdekilerdenCikart(const QString &nick) override;
    void GostericileriKur(const QString &nick, QWidget *onunKamera, QWidget *benimKamera, std::function<void()> kesildi,
                          std::function<void(int)> actimKapattim) override;
    void LinkBasladi(const QString &nick) override;
    void LinkBitti(const QString &nick) override;
    bool KareGoster(const QString &nick, const QByteArray &jpg) override;
    void KarsiZeminRengineGec(const QString &nick) override;
    void GostericileriBirak(const QString &nick) override;
    void GonderProcKur(std::function<void(const QByteArray &paket)> gonder) override;
    void KareAlindi() override;
    void BaglantiKoptu() override;

    // A video capture device exists (the login's camera byte).
    bool KameraVar() const;
    // The messenger's camera test in a Plus surface dialog "KameraDialogPlus" over zemin; the one
    // already open is kept. Returns the test (none without a screen context).
    QWidget *KameraTestiAc(QWidget *zemin, TEkran *ekran);

    TKameraYonetici *Yonetici() const { return m_yonetici.get(); }

    // IKameraYoneticiSahibi: the direction into the messenger's settings, the presence (78) and
    // the frames (84) written for the panel's connection.
    void YonuIniyeYaz(int front) override;
    void KameraVarMisYokMus(bool varmis) override;
    void BirKareSunucuyaGonder(const TiletisimdekilerListe &Nickler, const QByteArray &jpg) override;
    TfrKarsiKameraGosterici *KarsiKamera(const QString &nick) const;
    TfrKameraGosterici *BenimKamera(const QString &nick) const;

private:
    struct Gostericiler
    {
        QPointer<TfrKarsiKameraGosterici> karsi;
        QPointer<TfrKameraGosterici> benim;
    };
    void gonder(const QByteArray &paket) const;

    TMsnKameraKancasiAyar m_ayar;
    std::function<void(const QByteArray &)> m_gonder;
    std::unique_ptr<TKameraYonetici> m_yonetici;
    QHash<QString, Gostericiler> m_gostericiler;
};
