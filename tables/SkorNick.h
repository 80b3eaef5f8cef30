#pragma once

// The score badge of one screen seat on a table surface: a plate with the player's avatar, nick
// and score, a red turn light over the whole badge, and a thin move-time bar with a small light
// over the avatar while that player's move clock runs. Seat 0 (the user) lies flat at the bottom
// edge, seat 1 at the top with its arrangement mirrored and its texts upright, seats 2 and 3
// turned along the left and right edges with the avatar kept upright; the bar strip always lies
// on the screen edge's side. The widget's rectangle is the area the badge covers on screen, so
// its top-left corner is the badge's anchor. The plate, texts and avatar are painted; the bar
// and the two lights are child controls. The surface that creates a badge owns it (through the
// widget parent). Main thread only.

#include "common/GameTypes.h"
#include "protocol/SharedRecords.h"

#include <QColor>
#include <QImage>
#include <QSize>
#include <QString>
#include <QWidget>

#include <cstdint>
#include <functional>

class IAltYapiKabuk;
class TSkorNick;
namespace ui {
class RectWidget;
class TMyProgressBar;
} // namespace ui

// A tap on the badge: the badge, its nick and its screen seat.
using TSkorNickClicked = std::function<void(TSkorNick *Sender, const QString &Nick, uint8_t Ekryerno)>;
// Loads a named picture at a size in pixels (a null image when missing).
using TSkorNickResimYukle = std::function<QImage(const QString &ad, const QSize &boyut)>;
// The real seat of the table (0 to 3) that a screen seat shows.
using TSkorNickGercekYer = std::function<uint8_t(uint8_t Ekryerno)>;
// The nick of the player whose connection dropped from the running game and for whom the table
// keeps the screen seat's free place now (empty: nobody's; anybody may sit there).
using TSkorNickTutulan = std::function<QString(uint8_t Ekryerno)>;

class TSkorNick : public QWidget
{
    Q_OBJECT
public:
    static constexpr int32_t kSkorYok = -10000;
    static constexpr TAlphaColor kSiraIsigiRengi = 0xFFFF0000;
    static constexpr TAlphaColor kBarRengi = 0xFF2E9E3E;

    // frOyunAltYapi: the shell (factors, screen size, fonts, plate picture, shadow); may be none,
    // then the factors are 1 and the screen is the parent's size. resimYukle: where pictures come
    // from (default: the shell's resources). gercekYer: the real seat the badge stands for, which
    // names an empty seat to assistive technology as the room's table list names it (default: the
    // screen seat is the real one, as at a table against the computer). tutulan: whom the table
    // keeps the empty seat for, asked whenever the badge is drawn or read (default: nobody).
    TSkorNick(QWidget *parent, IAltYapiKabuk *frOyunAltYapi, uint8_t Ekryerno, TSkorNickClicked sNClicked,
              float skorNickBoyutCarpan, TSkorNickResimYukle resimYukle = {}, TSkorNickGercekYer gercekYer = {},
              TSkorNickTutulan tutulan = {});
    ~TSkorNick() override;

    void AdamiOturt(const QString &Nick, int ikonNo, const QString &skorStr);
    // An empty seat: "otur", the empty avatar, and (unless skoraElleme) the score "0".
    void AdamiKaldir(bool skoraElleme);
    QString GetNick() const { return m_nick; }
    // The nick as shown: lower-cased, at most 7 characters, ".." when cut; "otur" on an empty
    // seat, but the nick of the dropped player for whom the table keeps it.
    QString GosterilenNick() const;
    // The dropped player the empty seat is kept for (empty: none). While there is one the badge
    // shows her nick faded instead of "otur", and assistive technology reads her nick with the
    // table's wait for her (KoltukBeklemeAdi).
    QString TutulanNick() const;
    // What assistive technology calls a seat kept for a dropped player: her nick and the words
    // the service refuses any other sitter with. The room's table list names such a seat alike.
    static QString KoltukBeklemeAdi(const QString &tutulanNick);
    // The colour the nick is drawn in: the nick colour, grey on a kept seat.
    QColor NickCizimRengi() const;
    // Whom the seat is kept for may have changed (the kept time ended, the game ended): drawn
    // and named again.
    void TutmaDegisti();
    void IkonunuDegistir(int ikonNo);
    int ikonNo() const { return m_ikonNo; }

    int32_t getSkor() const;
    void setSkor(const QString &skor);
    QString skorYazisi() const { return m_lSkor; }
    void skoraEkle(int32_t eklenecek, bool sifirdanKucukOlmasin);

    void SiraIsigiGoster(bool goster);
    bool SiraIsigiGosterimde() const;
    // Shows or hides the move-time bar (and the small light over the avatar), keeping the edge
    // on the screen border where it is; the bar's value starts over.
    void SureBarGoster(bool goster);
    bool GetSureBarGosterimde() const { return m_barGosterimde; }
    ui::TMyProgressBar *bar() const { return m_bar; }
    ui::RectWidget *siraIsigi() const { return m_siraIsigi; }
    ui::RectWidget *kucukSiraIsigi() const { return m_kucukSiraIsigi; }

    // The anchor: the top-left corner of the area the badge covers on screen.
    void SetPosX(float X);
    void SetPosY(float Y);
    void SetPosXY(float X, float Y);
    float GetPosX() const { return donmusX; }
    float GetPosY() const { return donmusY; }

    // The space the badge takes: the long side for a flat badge's width or a turned one's
    // height, else its thickness with or without the bar strip.
    float boyutunuVer(bool yatay, bool barli, bool genislik) const;
    void SetHitTest(bool deger);
    void SetNickFontColor(TAlphaColor renk);
    void SetSkorFontColor(TAlphaColor renk);

    // Whether the badge is turned: seats 2 and 3, and seat 1 unless the shell keeps it flat.
    int donme() const { return m_donme; }
    // Where the avatar, the nick and the score lie in the widget (tests, screenshots).
    QRectF avatarYeri() const;
    QRectF nickYeri() const;
    QRectF skorYeri() const;

protected:
    void paintEvent(QPaintEvent *) override;
    void mousePressEvent(QMouseEvent *e) override;
    void mouseReleaseEvent(QMouseEvent *e) override;

private:
    QImage Resim(const QString &ad, const QSize &boyut) const;
    float kalinlik() const;
    QTransform duzdenEkrana() const;
    QRectF ekrana(const QRectF &duz) const;
    void boyutla();
    void yerlestir();
    void AvatarYukle(int ikonNo, const QString &ad);

    IAltYapiKabuk *frOyunAltYapi = nullptr;
    TSkorNickResimYukle m_resimYukle;
    TSkorNickClicked sNClicked;
    TSkorNickGercekYer m_gercekYer;
    TSkorNickTutulan m_tutulan;
    uint8_t m_ekryerno = 0;
    int m_donme = 0; // degrees: 0, 90, 180 or 270
    double XCarpan = 1.0;
    float skorNickBoyutCarpan = 1.0f;
    float duzSureBarliH = 35;
    float duzSureBarliW = 100;
    float duzSureBarH = 6;
    float ekrW = 0;
    float ekrH = 0;
    float donmusX = 0;
    float donmusY = 0;
    double m_fontPiksel = 11;

    QString m_nick;
    QString m_lNick;
    QString m_lSkor = QStringLiteral("0");
    int m_ikonNo = 0;
    QImage m_avatar;
    QImage m_zemin;
    TAlphaColor m_nickRengi = 0xFF000000;
    TAlphaColor m_skorRengi = 0xFF000000;
    bool m_barGosterimde = true;
    bool m_basili = false;

    ui::RectWidget *m_siraIsigi = nullptr;
    ui::RectWidget *m_kucukSiraIsigi = nullptr;
    ui::TMyProgressBar *m_bar = nullptr;
};
