/*
 * Builds the rows of a menu or option list in two layers: a docked holder placed by row number,
 * and a control that fills it. Both builders go through SatirYeri, which also asks for the row
 * keyboard; after the first row that request changes nothing, because the keyboard is already
 * there. A check row keeps its state in Checked, and CbResimYukle derives the picture from it, so
 * it has to be called again after Checked changes.
 */
#include "ui/controls/SatirEkleyici.h"

#include "common/Rounding.h"
#include "ui/base/DockLayout.h"
#include "ui/base/Erisilebilirlik.h"
#include "ui/base/ImageWidget.h"
#include "ui/controls/SatirKlavyesi.h"

#include <QPointer>
#include <QWidget>

namespace satirlar {
namespace {

constexpr ui::AlphaColor kNormal = 0xFFF8F8F8;
constexpr ui::AlphaColor kSecili = 0xFF36B8E8;
constexpr ui::AlphaColor kMesajGeldi = 0xFFFFC038;

// The holder of one row: at the top of zemin, below the rows before it.
QWidget *SatirYeri(QWidget *zemin, const Olcu &o, double hh, int hadet, int marginTop, const QString &ad)
{
    auto *ly = new QWidget(zemin);
    ly->setObjectName(QStringLiteral("ly") + ad);
    // Row 3 with hh 40 starts at y 120. A tiny or zero hh still gives a holder one pixel high.
    ly->setGeometry(0, RoundToInt(hadet * hh), zemin->width(), std::max(1, RoundToInt(hh)));
    ui::DockLayout::place(ly, zemin, ui::Align::Top,
                          QMarginsF(2 * o.XCarpan, marginTop * o.YCarpan, 2 * o.XCarpan, 0));
    // A child added to a parent that is already visible stays hidden until it is shown.
    ly->show();
    // Rows stacked on a holder are a menu: Up, Down, Home and End move over them as in every list.
    ui::satirKlavyesiKur(zemin, zemin);
    return ly;
}

} // namespace

TMyButtonRect *ButonEkle(QWidget *zemin, const Olcu &o, double hh, int hadet, const QString &yazistr,
                         const QString &namestr, int indis, TLbChange LbChange, int marginTop, bool radiuslu)
{
    // Without a holder there is nothing to own the row, so the caller gets null and LbChange is
    // dropped.
    if (!zemin)
        return nullptr;
    QWidget *ly = SatirYeri(zemin, o, hh, hadet, marginTop, namestr);
    auto *b = new TMyButtonRect(yazistr, namestr, indis, TMyButtonRectTur::brtButton, ly, ui::Align::Client,
                                Qt::AlignCenter, o.fontBoyutu, RoundToInt(5 * o.XCarpan), kNormal, kSecili,
                                kMesajGeldi, std::move(LbChange), false, radiuslu, QString());
    b->setObjectName(namestr);
    b->show();
    return b;
}

QString CbResimAdi(bool secili)
{
    return secili ? QStringLiteral("cbc_sozlesme_960_640") : QStringLiteral("cbu_sozlesme_960_640");
}

void CbResimYukle(TIsikliResim *iR)
{
    if (iR && iR->image)
        iR->image->loadByName(CbResimAdi(iR->Checked));
    // A control without an image still announces its state; a null control does nothing.
    if (iR) {
        QAccessible::State s;
        // The flag is set whether the row is ticked or not: it names the state that changed, not
        // its new value.
        s.checked = true;
        ui::erisimDurumuDegisti(iR, s);
    }
}

TIsikliResim *CbEkle(QWidget *zemin, const Olcu &o, const QString &baslikStr, const QString &nameStr, double hh,
                     int hadet, bool secili, TGenelClickEvent clickEvent, bool radiuslu)
{
    if (!zemin)
        return nullptr;
    QWidget *ly = SatirYeri(zemin, o, hh, hadet, 1, nameStr);
    auto *iR = new TIsikliResim(ly, baslikStr, nameStr, o.fontBoyutu, RoundToInt(5 * o.XCarpan),
                                TMyButtonRectTur::brtButton, ui::Align::Client, kNormal, kSecili, kMesajGeldi,
                                4 * o.XCarpan, 4 * o.YCarpan, std::move(clickEvent), false, radiuslu, hadet);
    iR->setObjectName(nameStr);
    // Set before CbResimYukle below, which reads it to pick the picture.
    iR->Checked = secili;
    if (iR->image) {
        // The picture's width follows the row height at 68 to 72, so a row of 36 gets a width of
        // 34. The realign then lays the control out again with that width.
        const int w = std::max(1, RoundToInt(hh * 68.0 / 72.0));
        iR->image->resize(w, iR->image->height());
        ui::DockLayout::realign(iR);
    }
    // An on/off switch to assistive technology: a check box with its state; toggling it is a tap.
    iR->anahtarOlarakTanit(false);
    CbResimYukle(iR);
    iR->show();
    return iR;
}

} // namespace satirlar
