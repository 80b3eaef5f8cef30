#pragma once

// The profile dialog of a nick, or the user's own: the registered picture, gender, age, city,
// paid-member state, the avatar and, with the newer protocol, today's views, the extra points
// (with a convert button on the own profile) and the like and dislike counters with their
// buttons (one like or dislike per nick per room entry, paid members only). Fields the answer
// left empty read "-"; a picture that does not decode leaves "Kayıtlı Resim Yok". In store-review
// mode a delete-my-account button asks twice and then says the request cannot be sent (the
// protocol has no request for it; nothing is sent and nothing changes).
// The event sink builds it from a profile answer and hosts it on dialog layer 1; main thread only.

#include "room/IOdaTarafi.h"

#include <QWidget>

#include <cstdint>
#include <functional>
#include <vector>

class IOdaKabuk;
class TIsikliResim;
class TMyButtonRect;
namespace ui {
class ImageWidget;
class LabelWidget;
class RectWidget;
} // namespace ui

class TfrProfil : public QWidget
{
    Q_OBJECT
public:
    // Pictures larger than this are not decoded.
    static constexpr qint64 kEnBuyukResim = 2 * 1024 * 1024;

    // donustur: opens the extra points conversion with the points (none: the convert button
    // tells that the conversion is not available).
    TfrProfil(IOdaKabuk &AltYapi, const TProfilBilgisi &bilgi, std::function<void(int32_t)> donustur = nullptr);

    // The height fraction of the screen the dialog asks for.
    double YukseklikOrani() const;
    void SonradanAyarla();
    // Loads the picture (from the start of the stream); false when it cannot be shown.
    bool ResimYukle(const QByteArray &veri);

    void BtamamClick();
    void BDonusturClick();
    void SendProfileLike(uint8_t deger);
    void BKaydimiSilClick();
    // What the last step of the account deletion shows.
    static QString HesapSilmeGonderilemedi();

    QString Nick() const { return m_nick; }
    bool BegenmeHakkiYok() const { return begenmeHakkiYok; }

    ui::RectWidget *RectEnUst = nullptr;
    ui::LabelWidget *LBaslik = nullptr;
    ui::ImageWidget *iikon = nullptr;
    ui::LabelWidget *LCinsiyet = nullptr, *LYas = nullptr, *LSehir = nullptr, *LSuper = nullptr;
    ui::LabelWidget *LIncelemeSol = nullptr, *LEkstraPuanSol = nullptr;
    ui::LabelWidget *LIncelemeSag = nullptr, *LEkstraPuanSag = nullptr;
    ui::LabelWidget *LBegen = nullptr, *LBegenme = nullptr;
    ui::LabelWidget *LKayitliResim = nullptr;
    ui::ImageWidget *iresim = nullptr;
    TIsikliResim *iRBegen = nullptr, *iRBegenme = nullptr;
    TMyButtonRect *Btamam = nullptr, *BDonustur = nullptr, *BKaydimiSil = nullptr;

protected:
    void resizeEvent(QResizeEvent *e) override;

private:
    ui::LabelWidget *etiket(const QString &metin, bool sag);
    void satirYazisiniSigdir();
    void ConfirmAccountDeletion(const QString &id, bool tamam);
    void ipucu(const QString &metin, int katman);

    IOdaKabuk &AltYapi;
    double xcarpan, ycarpan;
    QString m_nick;
    int32_t ozelPuan = 0;
    bool begenmeHakkiYok = false;
    bool m_yeniProtokol = false;
    bool m_ben = false;
    std::function<void(int32_t)> m_donustur;
    ui::RectWidget *recAlt = nullptr;
    ui::RectWidget *RecDikeyAyirac = nullptr;
    QWidget *LyBegen = nullptr, *LyBegenme = nullptr;
    std::vector<ui::LabelWidget *> m_sol, m_sag; // caption and value columns, top to bottom
};
