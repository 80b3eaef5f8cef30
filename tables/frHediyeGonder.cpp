/*
 * Lays out a small fixed form with the receiver's nick, the sender's extra points, four gift tiles
 * with their prices and a close key. Everything is placed once in the constructor from the two
 * scale factors. A mouse tap on a tile and its accessible press both end in HediyeTiklandi, which
 * compares the price with the points given at construction and calls back to the owner. Sending,
 * toasts and closing are callbacks that may be empty, so each is tested before use.
 */
#include "tables/frHediyeGonder.h"

#include "common/Rounding.h"
#include "common/UiTexts.h"
#include "ui/base/Erisilebilirlik.h"
#include "ui/base/ImageWidget.h"
#include "ui/base/LabelWidget.h"
#include "ui/base/RectWidget.h"
#include "ui/controls/MyButtonRect.h"

#include <QMouseEvent>

namespace {

// A gift tile: its picture; a release over it is a tap.
class THediyeKutusu : public ui::ImageWidget
{
public:
    THediyeKutusu(QWidget *parent, std::function<void()> tiklandi) : ui::ImageWidget(parent), m_f(std::move(tiklandi))
    {
        setCursor(Qt::PointingHandCursor);
        setHitTest(true);
    }

protected:
    // Accepting the press makes Qt deliver the matching release to this tile instead of passing
    // the press on to the parent.
    void mousePressEvent(QMouseEvent *e) override { e->accept(); }
    void mouseReleaseEvent(QMouseEvent *e) override
    {
        // A left press that slides off the tile before its release does nothing, so the user can
        // still back out.
        if (e->button() == Qt::LeftButton && rect().contains(e->position().toPoint()) && m_f) {
            // The callback may close the picker and thereby destroy this tile together with m_f.
            // The local copy keeps the running function alive until it returns.
            const std::function<void()> f = m_f;
            f();
        }
    }

private:
    std::function<void()> m_f;
};

} // namespace

TfrHediyeGonder::TfrHediyeGonder(QWidget *parent, int katmanNo, const QString &HedefNick, uint8_t GercekYNo,
                                 int32_t ozelPuanim, double xcarpan, double ycarpan, TGonder gonder, TToast toast,
                                 std::function<void()> kapat, TResimYukle resimYukle)
    : QWidget(parent), m_katmanNo(katmanNo), m_hedefNick(HedefNick), m_gercekYNo(GercekYNo), m_ozelPuanim(ozelPuanim),
      m_gonder(std::move(gonder)), m_toast(std::move(toast)), m_kapat(std::move(kapat))
{
    // A scale of zero or less falls back to 1, which keeps the form from collapsing to nothing.
    const double xc = xcarpan > 0 ? xcarpan : 1;
    const double yc = ycarpan > 0 ? ycarpan : 1;
    setObjectName(QStringLiteral("frHediyeGonder"));
    // A QWidget subclass paints a style sheet background only with this attribute set. The rule
    // below selects by object name, so that name and the selector must change together, and the
    // children do not take on the white fill.
    setAttribute(Qt::WA_StyledBackground);
    setStyleSheet(QStringLiteral("#frHediyeGonder { background: #FFFFFF; }"));
    const int W = RoundToInt(170 * xc);
    const int H = RoundToInt(190 * yc);
    resize(W, H);
    const int font = RoundToInt(12 * yc);

    auto *ust = new ui::RectWidget(this);
    ust->setObjectName(QStringLiteral("RectEnUst"));
    ust->setFillColor(0xFF507ECA);
    ust->setStroke(0, 0);
    ust->setGeometry(0, 0, W, RoundToInt(24 * yc));
    auto *baslik = new ui::LabelWidget(ust);
    baslik->setObjectName(QStringLiteral("LBaslik"));
    baslik->setText(GetUiText(573));
    baslik->setFontSize(RoundToInt(13 * yc));
    baslik->setColor(0xFFFFFFFF);
    baslik->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    baslik->setPadding(QMarginsF(5 * xc, 0, 0, 0));
    baslik->setGeometry(ust->rect());

    auto *lHedef = new ui::LabelWidget(this);
    lHedef->setObjectName(QStringLiteral("LHedefNick"));
    lHedef->setText(GetUiText(580) + QStringLiteral(": ") + HedefNick);
    lHedef->setFontSize(font);
    lHedef->setColor(0xFF000000);
    lHedef->setElide(true);
    lHedef->setPadding(QMarginsF(5 * xc, 0, 2 * xc, 0));
    lHedef->setGeometry(0, RoundToInt(29 * yc), W, RoundToInt(25 * yc));
    auto *lPuan = new ui::LabelWidget(this);
    lPuan->setObjectName(QStringLiteral("LEkstraPuan"));
    lPuan->setText(GetUiText(581) + QStringLiteral(": ") + QString::number(ozelPuanim));
    lPuan->setFontSize(font);
    lPuan->setColor(0xFF000000);
    lPuan->setPadding(QMarginsF(5 * xc, 0, 2 * xc, 0));
    lPuan->setGeometry(0, RoundToInt(56 * yc), W, RoundToInt(25 * yc));

    // Both tables are indexed by gift kind, in step with kFiyatlar; entry 0 is a filler because
    // the kinds run from 1 to 4.
    static const std::array<const char *, 5> adlar{"", "cay", "simit", "kahve", "hamburger"};
    static const std::array<const char16_t *, 5> erisim{u"", u"Çay", u"Simit", u"Kahve", u"Hamburger"};
    const int hucreW = RoundToInt(30 * xc);
    // The cell's height follows the horizontal scale, like its width, so the picture keeps its
    // shape: 45 - 15 leaves 30 x 30 units above a price strip of 15.
    const int hucreH = RoundToInt(45 * xc);
    const int altH = RoundToInt(15 * xc);
    for (uint8_t tur = 1; tur <= 4; ++tur) {
        // The tiles start at 10, 50, 90 and 130 units; the last one ends at 160, leaving the same
        // margin of 10 on the right of the 170 wide form.
        const int x = RoundToInt((10 + 40 * (tur - 1)) * xc);
        const int y = RoundToInt(94 * yc);
        auto *k = new THediyeKutusu(this, [this, tur] { HediyeTiklandi(tur); });
        k->setObjectName(QStringLiteral("iR") + QString::fromLatin1(adlar[tur]));
        // The accessible name joins the gift and its price, for example "Simit (50)", and its
        // press runs the same handler as a tap.
        ui::erisimDugmesi(k, QString::fromUtf16(erisim[tur]) + QStringLiteral(" (%1)").arg(kFiyatlar[tur]),
                          [this, tur] { HediyeTiklandi(tur); });
        // The geometry is set before the picture is loaded, because the loader is given the tile's
        // size.
        k->setGeometry(x, y, hucreW, hucreH - altH);
        if (resimYukle)
            k->setImage(resimYukle(QString::fromLatin1(adlar[tur]), k->size()));
        auto *fiyat = new ui::LabelWidget(this);
        fiyat->setObjectName(QStringLiteral("L%1").arg(tur));
        fiyat->setText(QString::number(kFiyatlar[tur]));
        fiyat->setFontSize(font);
        fiyat->setColor(0xFF000000);
        fiyat->setAlignment(Qt::AlignCenter);
        fiyat->setGeometry(x, y + hucreH - altH, hucreW, altH);
    }

    auto *alt = new ui::RectWidget(this);
    alt->setObjectName(QStringLiteral("recAlt"));
    alt->setFillColor(0xFFD9D8D8);
    alt->setStroke(0, 0);
    const int altBarH = RoundToInt(29 * yc);
    alt->setGeometry(0, H - altBarH, W, altBarH);
    auto *kapatB = new TMyButtonRect(GetUiText(319), QStringLiteral("BKapat"), 0, TMyButtonRectTur::brtButton, alt,
                                     ui::Align::None, Qt::AlignCenter, font, 0, 0xFFF8F8F8, 0xFF36B8E8, 0xFFFFC038,
                                     [this](QObject *, int, const QString &) {
                                         if (m_kapat)
                                             m_kapat();
                                     },
                                     false, true, QString());
    kapatB->setAccessibleName(GetUiText(319));
    const int bw = RoundToInt(50 * xc);
    // The key is centred in the bar with one unit free above and below: at scale 1 it stands at
    // (170 - 50) / 2 = 60 and is 27 high.
    kapatB->setGeometry((W - bw) / 2, RoundToInt(yc), bw, altBarH - 2 * RoundToInt(yc));
}

// Kinds outside 1 to 4 are dropped first, as 0 is the filler with price 0 and anything above 4
// would read past the end of kFiyatlar.
void TfrHediyeGonder::HediyeTiklandi(uint8_t tur)
{
    if (tur < 1 || tur > 4)
        return;
    // Points equal to the price are enough: with 50 points kind 2 (50) goes out, while kind 3 (60)
    // shows the toast and leaves the picker open.
    if (m_ozelPuanim < kFiyatlar[tur]) {
        if (m_toast)
            m_toast(GetUiText(582), m_katmanNo + 1);
        return;
    }
    if (m_gonder)
        m_gonder(tur, m_gercekYNo, m_hedefNick);
    // Closing comes last, since the owner may free the picker in this call; no member may be used
    // after it, and m_gonder above still needs m_hedefNick.
    if (m_kapat)
        m_kapat();
}
