/*
 * Draws and runs the badge of one seat on the table's screen: a plate with avatar, nick and score,
 * a time bar and two turn lights. Everything is laid out once in a flat frame, lengthwise along
 * the plate, and duzdenEkrana turns that frame to suit the badge's screen edge; sizing, painting
 * and the place queries all go through it. The position is kept as unrounded numbers, which
 * showing or hiding the bar shifts so that the badge stays on its border. Seating, emptying and
 * score changes only store values and ask for a repaint. A tap, by mouse or through assistive
 * technology, goes to the handler given at construction, which may destroy the badge.
 */
#include "tables/SkorNick.h"

#include "ui/base/Erisilebilirlik.h"

#include "common/GameCatalogue.h"
#include "common/Rounding.h"
#include "common/UiTexts.h"
#include "tables/IAltYapiKabuk.h"
#include "ui/base/RectWidget.h"
#include "ui/controls/MyProgressBar.h"

#include <QMouseEvent>
#include <QPainter>

#include <algorithm>

namespace {

constexpr double kSiraIsigiOpaklik = 0.34;
constexpr double kKucukSiraIsigiOpaklik = 0.3;
constexpr QRgb kYedekPlakaRengi = 0xFFF3E2C0; // when the plate picture is missing
const QString kBosIkon = QStringLiteral("bos_ikon_960_640");

ui::RectWidget *IsikYap(QWidget *parent, const char *ad, double opaklik)
{
    // The light covers parts of the badge, so it lets the mouse through; otherwise it would
    // swallow taps meant for the badge. It starts hidden.
    auto *r = new ui::RectWidget(parent);
    r->setObjectName(QLatin1String(ad));
    r->setFillColor(TSkorNick::kSiraIsigiRengi);
    r->setStroke(ui::colors::Null, 0);
    r->setOpacity(opaklik);
    r->setAttribute(Qt::WA_TransparentForMouseEvents);
    r->hide();
    return r;
}

} // namespace

TSkorNick::TSkorNick(QWidget *parent, IAltYapiKabuk *kabuk, uint8_t Ekryerno, TSkorNickClicked tiklandi,
                     float boyutCarpan, TSkorNickResimYukle resimYukle, TSkorNickGercekYer gercekYer,
                     TSkorNickTutulan tutulan)
    : QWidget(parent), frOyunAltYapi(kabuk), m_resimYukle(std::move(resimYukle)), sNClicked(std::move(tiklandi)),
      m_gercekYer(std::move(gercekYer)), m_tutulan(std::move(tutulan)), m_ekryerno(std::min<uint8_t>(Ekryerno, 3))
{
    // From here on the screen place is 0 to 3, larger numbers having been cut to 3, so it can
    // index the rotation table: 0 bottom, 1 top, 2 left, 3 right.
    setObjectName(QStringLiteral("skorNick%1").arg(m_ekryerno));
    setCursor(Qt::PointingHandCursor);
    // A button to assistive technology: named by the player sitting there (an empty seat by its
    // real seat of the table, whichever place of the screen shows it; a seat kept for a dropped
    // player by her nick and the table's wait for her), his score as its description; its press
    // is a tap.
    {
        ui::ErisimTanimi t;
        t.rol = QAccessible::PushButton;
        t.ad = [this] {
            if (!m_nick.isEmpty())
                return m_nick;
            if (const QString tutulan = TutulanNick(); !tutulan.isEmpty())
                return KoltukBeklemeAdi(tutulan);
            // The real seat may differ from the screen place, and people count from 1: real seat 2
            // is read out as 3. Without the lookup the screen place is used.
            const int yer = m_gercekYer ? std::min<int>(m_gercekYer(m_ekryerno), 3) : int(m_ekryerno);
            return QStringLiteral("%1: %2. yer").arg(GetUiText(439)).arg(yer + 1);
        };
        t.aciklama = [this] { return QStringLiteral("Puan: ") + m_lSkor; };
        t.bas = [this] {
            // The handler and the nick are copied first, because both members would vanish with
            // the badge if the handler destroys it during the call.
            if (const TSkorNickClicked f = sNClicked) {
                const QString nick = m_nick;
                f(this, nick, m_ekryerno); // the badge may be gone after this
            }
        };
        t.yaprak = true;
        ui::erisimTanimla(this, std::move(t));
    }
    skorNickBoyutCarpan = boyutCarpan > 0 ? boyutCarpan : 1.0f;
    const double xc = frOyunAltYapi && frOyunAltYapi->XCarpanVer() > 0 ? frOyunAltYapi->XCarpanVer() : 1.0;
    // All measures are multiples of this factor. At 1.2 the badge is 120 long and 42 thick with
    // its bar, the bar taking 7.2 and the plate 34.8.
    XCarpan = xc * skorNickBoyutCarpan;
    duzSureBarliH = float(35 * XCarpan);
    duzSureBarliW = float(100 * XCarpan);
    duzSureBarH = float(6 * XCarpan);
    m_fontPiksel = RoundToInt((frOyunAltYapi ? frOyunAltYapi->CihazaGoreFontVer(11) : 11.0) * skorNickBoyutCarpan);
    if (frOyunAltYapi) {
        ekrW = float(frOyunAltYapi->DikeyEkranHVer(false)); // landscape width = portrait height
        ekrH = float(frOyunAltYapi->DikeyEkranWVer(false));
    }
    // The screen size comes from the shell, failing that from the parent, and failing that from
    // 480 by 320 scaled, so the anchors below always have something to work from.
    if ((ekrW <= 0 || ekrH <= 0) && parent) {
        ekrW = float(parent->width());
        ekrH = float(parent->height());
    }
    if (ekrW <= 0 || ekrH <= 0) {
        ekrW = float(480 * xc);
        ekrH = float(320 * xc);
    }
    const bool karsiDuz = frOyunAltYapi && frOyunAltYapi->MasaGorunumu().KarsiskorNickRotateEtme;
    static constexpr int kDonme[4] = {0, 180, 90, 270};
    // The top badge is normally turned right round; the shell's table look can ask for it flat.
    m_donme = m_ekryerno == 1 && karsiDuz ? 0 : kDonme[m_ekryerno];

    // The plate: the shell's own plate picture read afresh, else the game's rack picture.
    const QSize plakaBoyut(RoundToInt(duzSureBarliW), RoundToInt(duzSureBarliH - duzSureBarH));
    // The shell's own picture name wins over the one derived from the game. With no shell the
    // plate stays null, and paintEvent draws a plain one.
    if (frOyunAltYapi && !frOyunAltYapi->MasaGorunumu().skorNickFarkliKaynakIsmi.isEmpty())
        m_zemin = Resim(frOyunAltYapi->MasaGorunumu().skorNickFarkliKaynakIsmi + frOyunAltYapi->KaynakStrVer2(),
                        plakaBoyut);
    else if (frOyunAltYapi)
        m_zemin = Resim(RackImageName(frOyunAltYapi->oyunNo()) + frOyunAltYapi->KaynakStrVer(), plakaBoyut);

    m_siraIsigi = IsikYap(this, "SiraIsigi", kSiraIsigiOpaklik);
    m_kucukSiraIsigi = IsikYap(this, "kucukSiraIsigi", kKucukSiraIsigiOpaklik);
    m_bar = new ui::TMyProgressBar(this, kBarRengi);
    m_bar->setObjectName(QStringLiteral("bar"));
    m_bar->setAttribute(Qt::WA_TransparentForMouseEvents); // a tap on it is the badge's
    // The filling follows the badge's lengthwise direction on the sides: downwards at 90 degrees,
    // upwards at 270. Flat and turned-round badges both fill from the left.
    m_bar->setYon(m_donme == 90    ? ui::TMyProgressBar::Yon::Yukaridan
                  : m_donme == 270 ? ui::TMyProgressBar::Yon::Asagidan
                                   : ui::TMyProgressBar::Yon::Soldan);
    if (frOyunAltYapi)
        frOyunAltYapi->GolgeYap(this, 45, 5, 0.6f, 0.2f);

    // Must come after XCarpan is known, since loading the empty-seat picture sizes it by that
    // factor.
    AdamiKaldir(false);
    // Built with the bar, placed at the anchor of its screen edge, then the bar is hidden (which
    // moves the bottom and right badges onto their edge).
    m_barGosterimde = true;
    // The bar counts as shown at first so that SureBarGoster(false) below does not return early.
    // At scale 1 on a screen 320 high, the bottom badge is placed at 285 with thickness 35, then
    // moves to 291 with thickness 29, still ending at 320.
    boyutla();
    switch (m_ekryerno) {
    case 0:
        SetPosXY((ekrW - duzSureBarliW) / 2, ekrH - duzSureBarliH);
        break;
    case 1:
        SetPosXY((ekrW - duzSureBarliW) / 2, 0);
        break;
    case 2:
        SetPosXY(0, (ekrH - duzSureBarliW) / 2);
        break;
    default:
        SetPosXY(ekrW - duzSureBarliH, (ekrH - duzSureBarliW) / 2);
        break;
    }
    SureBarGoster(false);
    // Set last, because SureBarGoster resets the bar to 0.
    m_bar->setValue(20);
}

TSkorNick::~TSkorNick() { sNClicked = nullptr; }

QImage TSkorNick::Resim(const QString &ad, const QSize &boyut) const
{
    // Pictures are asked for in device pixels to stay sharp: 100 by 29 at a ratio of 2 becomes 200
    // by 58. Neither side falls below 1.
    const qreal dpr = devicePixelRatioF() > 0 ? devicePixelRatioF() : 1.0;
    const QSize piksel(std::max(1, RoundToInt(boyut.width() * dpr)), std::max(1, RoundToInt(boyut.height() * dpr)));
    // A loader passed to the constructor takes precedence over the shell; with neither, the image
    // is null and callers must cope with that.
    if (m_resimYukle)
        return m_resimYukle(ad, piksel);
    return frOyunAltYapi ? frOyunAltYapi->KaynakResmiVer(ad, piksel) : QImage();
}

// ---------------------------------------------------------------- the seat

void TSkorNick::AvatarYukle(int ikonNo, const QString &ad)
{
    m_ikonNo = ikonNo;
    // The side grows with the scale up to 72: at 2 it is 56, at 3 it would be 84 and is held at
    // 72. avatarYeri uses the same limit, so change both together.
    const int kenar = RoundToInt(std::min(28.0 * XCarpan, 72.0));
    const QImage img = Resim(ad, QSize(kenar, kenar));
    m_avatar = img; // a missing picture leaves the column empty
    update();
}

void TSkorNick::AdamiOturt(const QString &Nick, int ikonNo, const QString &skorStr)
{
    m_nick = Nick;
    // The full nick is kept for taps and assistive technology; the shortened one is only for
    // painting.
    m_lNick = ShortenLowerWithDots(Nick, true, 7);
    AvatarYukle(ikonNo, QStringLiteral("i%1").arg(ikonNo));
    setSkor(skorStr);
    update();
}

void TSkorNick::AdamiKaldir(bool skoraElleme)
{
    m_nick.clear();
    m_lNick = GetUiText(439);
    // With skoraElleme set the old score stays on the emptied seat.
    if (!skoraElleme)
        m_lSkor = QStringLiteral("0");
    AvatarYukle(0, kBosIkon);
}

QString TSkorNick::TutulanNick() const
{
    // A held nick counts only while the seat is empty, so a seated player always takes precedence
    // over it.
    return m_nick.isEmpty() && m_tutulan ? m_tutulan(m_ekryerno) : QString();
}

QString TSkorNick::KoltukBeklemeAdi(const QString &tutulanNick)
{
    return QStringLiteral("%1: %2").arg(tutulanNick, GetUiText(445));
}

QString TSkorNick::GosterilenNick() const
{
    // The held player's nick replaces the empty-seat text, shortened the same way as a seated one.
    const QString tutulan = TutulanNick();
    return tutulan.isEmpty() ? m_lNick : ShortenLowerWithDots(tutulan, true, 7);
}

QColor TSkorNick::NickCizimRengi() const
{
    // Grey sets a nick that is merely being waited for apart from a player who is there.
    return TutulanNick().isEmpty() ? QColor::fromRgba(m_nickRengi) : QColor(Qt::gray);
}

void TSkorNick::TutmaDegisti()
{
    // The held nick is asked for through a callback, so the badge cannot notice a change by
    // itself. Whoever changes it must call this, or the old name stays painted and announced.
    update();
    ui::erisimAdiDegisti(this);
}

void TSkorNick::IkonunuDegistir(int ikonNo) { AvatarYukle(ikonNo, QStringLiteral("i%1").arg(ikonNo)); }

int32_t TSkorNick::getSkor() const
{
    bool ok = false;
    const int v = m_lSkor.toInt(&ok);
    // The score is stored as text and need not be a number; kSkorYok reports that case.
    return ok ? v : kSkorYok;
}

void TSkorNick::setSkor(const QString &skor)
{
    if (m_lSkor == skor)
        return;
    m_lSkor = skor;
    update();
}

void TSkorNick::skoraEkle(int32_t eklenecek, bool sifirdanKucukOlmasin)
{
    const int32_t simdiki = getSkor();
    // A score that is not a number is left as it is instead of being counted as 0.
    if (simdiki == kSkorYok)
        return;
    // Added in 64 bits and clamped afterwards, so 2147483647 plus 10 stays at 2147483647 rather
    // than overflowing. With the flag, 5 plus -8 gives 0; without it, -3.
    int64_t toplam = int64_t(simdiki) + eklenecek;
    if (sifirdanKucukOlmasin && toplam < 0)
        toplam = 0;
    setSkor(QString::number(std::clamp<int64_t>(toplam, INT32_MIN, INT32_MAX)));
}

// ---------------------------------------------------------------- lights and bar

void TSkorNick::SiraIsigiGoster(bool goster) { m_siraIsigi->setVisible(goster); }

bool TSkorNick::SiraIsigiGosterimde() const { return !m_siraIsigi->isHidden(); }

void TSkorNick::SureBarGoster(bool goster)
{
    // The shift below is relative, so repeating a request without this check would push the badge
    // further off its place each time.
    if (goster == m_barGosterimde)
        return;
    m_barGosterimde = goster;
    // Resizing reads the new m_barGosterimde, so the flag is set first. Top and left badges need
    // no shift, their origin being on the border already.
    boyutla();
    // The edge on the screen border stays where it is.
    if (m_ekryerno == 0)
        donmusY += goster ? -duzSureBarH : duzSureBarH;
    else if (m_ekryerno == 3)
        donmusX += goster ? -duzSureBarH : duzSureBarH;
    yerlestir();
    m_bar->setValue(0);
}

// ---------------------------------------------------------------- geometry

float TSkorNick::kalinlik() const { return m_barGosterimde ? duzSureBarliH : duzSureBarliH - duzSureBarH; }

// Maps the flat frame, length L by thickness T, onto the widget. With L 100 and T 35, the flat
// point (40, 10) lands at (25, 40) for 90 degrees, (60, 25) for 180 and (10, 60) for 270. T
// follows the bar's visibility, so the result must not be kept across a change of it.
QTransform TSkorNick::duzdenEkrana() const
{
    const qreal L = duzSureBarliW;
    const qreal T = kalinlik();
    QTransform t;
    switch (m_donme) {
    case 90:
        t.translate(T, 0);
        t.rotate(90);
        break;
    case 180:
        t.translate(L, T);
        t.rotate(180);
        break;
    case 270:
        t.translate(0, L);
        t.rotate(-90);
        break;
    default:
        break;
    }
    return t;
}

QRectF TSkorNick::ekrana(const QRectF &duz) const { return duzdenEkrana().mapRect(duz); }

void TSkorNick::boyutla()
{
    const int L = RoundToInt(duzSureBarliW);
    const int T = RoundToInt(kalinlik());
    // Side badges stand upright, so length and thickness change places.
    if (m_donme == 90 || m_donme == 270)
        resize(T, L);
    else
        resize(L, T);
    const double c = XCarpan;
    const double P = duzSureBarliH - duzSureBarH;
    m_siraIsigi->setGeometry(rect());
    // The small light lies over the avatar's column, 5 to 35 units along the plate, and is shown
    // along with the bar.
    m_kucukSiraIsigi->setGeometry(ekrana(QRectF(5 * c, 0, 30 * c, P)).toRect());
    m_kucukSiraIsigi->setVisible(m_barGosterimde);
    // The bar strip in whole pixels on the edge's side, as thick as the badge grew.
    const int Pi = RoundToInt(P);
    // Taken as a difference of rounded values so that plate and bar fill the badge without a gap:
    // at scale 1.2, 42 minus 35 leaves 7. With the bar hidden it is 0.
    const int b = std::max(0, T - Pi);
    switch (m_donme) {
    case 90:
        m_bar->setGeometry(0, 0, b, L);
        break;
    case 180:
        m_bar->setGeometry(0, 0, L, b);
        break;
    case 270:
        m_bar->setGeometry(Pi, 0, b, L);
        break;
    default:
        m_bar->setGeometry(0, Pi, L, b);
        break;
    }
    m_bar->setVisible(m_barGosterimde);
    // Keeps the large light above the bar and the small light.
    m_siraIsigi->raise();
    update();
}

void TSkorNick::SetPosX(float X)
{
    donmusX = X;
    yerlestir();
}

void TSkorNick::SetPosY(float Y)
{
    donmusY = Y;
    yerlestir();
}

void TSkorNick::SetPosXY(float X, float Y)
{
    donmusX = X;
    donmusY = Y;
    yerlestir();
}

// Rounding happens only here, on the way to the widget. donmusX and donmusY keep their fractions,
// so showing and hiding the bar repeatedly does not build up rounding drift.
void TSkorNick::yerlestir() { move(RoundToInt(donmusX), RoundToInt(donmusY)); }

float TSkorNick::boyutunuVer(bool yatay, bool barli, bool genislik) const
{
    // The width of a horizontal badge and the height of a vertical one are both its length. The
    // other two combinations ask for the thickness: at scale 1, 35 with the bar and 29 without.
    if (yatay == genislik)
        return duzSureBarliW;
    return barli ? duzSureBarliH : duzSureBarliH - duzSureBarH;
}

QRectF TSkorNick::avatarYeri() const
{
    const double c = XCarpan;
    const double P = duzSureBarliH - duzSureBarH;
    const double a = std::min(28.0 * c, 72.0);
    // Centred 20 units along the plate: at scale 1 the picture runs from 6 to 34, just short of
    // the texts, which begin at 35.
    return ekrana(QRectF(20 * c - a / 2, (P - a) / 2, a, a));
}

QRectF TSkorNick::nickYeri() const
{
    const double c = XCarpan;
    const double P = duzSureBarliH - duzSureBarH;
    const double nickH = (35.0 - 6.0) / 2.0 * c;
    // On the sides the nick's own strip is turned with the badge. Otherwise the whole column is
    // mapped first and then divided, because mapping the strip alone would put the nick below the
    // score on a badge turned by 180. At scale 1 without the bar, that column lands at 5 to 65
    // across, and the nick takes the upper 14.5.
    if (m_donme == 90 || m_donme == 270)
        return ekrana(QRectF(35 * c, 0, duzSureBarliW - 40 * c, nickH));
    // Flat or turned back: the column's contents stay upright, the nick on top.
    const QRectF kolon = ekrana(QRectF(35 * c, 0, duzSureBarliW - 40 * c, P));
    return QRectF(kolon.x(), kolon.y(), kolon.width(), nickH);
}

QRectF TSkorNick::skorYeri() const
{
    const double c = XCarpan;
    const double P = duzSureBarliH - duzSureBarH;
    const double nickH = (35.0 - 6.0) / 2.0 * c;
    // Complements nickYeri with the rest of the column. paintEvent repeats the side-badge measures
    // in flat coordinates, so a change here belongs there too.
    if (m_donme == 90 || m_donme == 270)
        return ekrana(QRectF(35 * c, nickH, duzSureBarliW - 40 * c, P - nickH));
    const QRectF kolon = ekrana(QRectF(35 * c, 0, duzSureBarliW - 40 * c, P));
    return QRectF(kolon.x(), kolon.y() + nickH, kolon.width(), P - nickH);
}

// ---------------------------------------------------------------- look and touch

void TSkorNick::SetHitTest(bool deger)
{
    setAttribute(Qt::WA_TransparentForMouseEvents, !deger);
    // A press in progress is forgotten, so a release arriving later does not count as a tap.
    if (!deger)
        m_basili = false;
}

void TSkorNick::SetNickFontColor(TAlphaColor renk)
{
    m_nickRengi = renk;
    update();
}

void TSkorNick::SetSkorFontColor(TAlphaColor renk)
{
    m_skorRengi = renk;
    update();
}

void TSkorNick::mousePressEvent(QMouseEvent *e)
{
    if (e->button() == Qt::LeftButton) {
        m_basili = true;
        e->accept();
        return;
    }
    QWidget::mousePressEvent(e);
}

void TSkorNick::mouseReleaseEvent(QMouseEvent *e)
{
    // A tap needs the left button pressed on the badge and released inside it; sliding off before
    // letting go cancels it.
    const bool tikladi = m_basili && e->button() == Qt::LeftButton && rect().contains(e->position().toPoint());
    m_basili = false;
    e->accept();
    if (tikladi && sNClicked) {
        // Copied for the same reason as in the accessibility press above; nothing after the call
        // may touch the badge.
        const TSkorNickClicked f = sNClicked;
        const QString nick = m_nick;
        f(this, nick, m_ekryerno); // the badge may be gone after this
    }
}

void TSkorNick::paintEvent(QPaintEvent *)
{
    const double c = XCarpan;
    const double L = duzSureBarliW;
    const double P = duzSureBarliH - duzSureBarH;
    const QTransform duz = duzdenEkrana();

    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::SmoothPixmapTransform);

    // The plate turns with the badge (the top one shows it mirrored).
    p.setTransform(duz);
    const QRectF plaka(0, 0, L, P);
    if (!m_zemin.isNull()) {
        p.drawImage(plaka, m_zemin);
    } else {
        p.setPen(QPen(QColor(0, 0, 0, 90), std::max(1.0, c)));
        p.setBrush(QColor::fromRgba(kYedekPlakaRengi));
        p.drawRoundedRect(plaka.adjusted(0.5, 0.5, -0.5, -0.5), 4 * c, 4 * c);
    }

    // The texts run with the side badges and stay upright on the flat and the top ones.
    QFont f = font();
    // Qt needs a pixel size above zero, hence the lower limit for very small scales.
    f.setPixelSize(std::max(1, RoundToInt(m_fontPiksel)));
    p.setFont(f);
    const double nickH = (35.0 - 6.0) / 2.0 * c;
    QRectF nickR, skorR;
    // Side badges keep the turned painter and use flat rectangles. For the others the transform is
    // dropped first, because nickYeri and skorYeri already answer in widget coordinates and would
    // be turned twice.
    if (m_donme == 90 || m_donme == 270) {
        nickR = QRectF(35 * c, 0, L - 40 * c, nickH);
        skorR = QRectF(35 * c, nickH, L - 40 * c, P - nickH);
    } else {
        p.resetTransform();
        nickR = nickYeri();
        skorR = skorYeri();
    }
    p.setPen(NickCizimRengi());
    p.drawText(nickR, Qt::AlignCenter, GosterilenNick());
    p.setPen(QColor::fromRgba(m_skorRengi));
    p.drawText(skorR, Qt::AlignCenter, m_lSkor);

    // The avatar stays upright whichever way the badge runs.
    p.resetTransform();
    // avatarYeri is in widget coordinates as well, which is why the transform is reset for the
    // side badges too. A null avatar leaves the place bare.
    if (!m_avatar.isNull())
        p.drawImage(avatarYeri(), m_avatar);
}
