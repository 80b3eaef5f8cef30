/*
 * Shows twelve colour swatches in a scrolling grid above a cancel bar and hands the tapped colour
 * to the creator's callback. The constructor creates the swatches without placing them, since the
 * grid depends on the scroll box's width. SonradanAyarla does the placing, and each resize that
 * finds a positive width runs it again. Button indices 1 to 12 tie a tap to its entry in kRenkler,
 * and both ways out end in the same frYokEtTimer(1) call on the host dialog.
 */
#include "room/frRenkSecim.h"

#include "common/Rounding.h"
#include "common/UiTexts.h"
#include "ui/base/DockLayout.h"
#include "ui/base/Erisilebilirlik.h"
#include "ui/base/RectWidget.h"
#include "ui/controls/MyButtonRect.h"
#include "ui/controls/MyVertScrollBox.h"
#include "ui/dialogs/DmMyDialog.h"
#include "ui/plus/frRenkSecimPlus.h"

#include <cmath>

using ui::Align;
using ui::DockLayout;

// A colour's position is its button's index and also the argument to RenkAdi, so a new order here
// needs the same order in the spoken names.
const std::array<ui::AlphaColor, 13> TfrRenkSecim::kRenkler = {
    0xFF000000, 0xFF000000, 0xFF834300, 0xFF2A6F8A, 0xFF6D1A6F, 0xFF676914, 0xFF0657B0,
    0xFF04840D, 0xFFD1200B, 0xFFAC16B8, 0xFF565E5B, 0xFF9F2324, 0xFFBD2475};

TfrRenkSecim::TfrRenkSecim(double xcarpan, double ycarpan, TDmMyDialog *MyDialog, uint8_t dilindis,
                           TRenkSonucProc RenkSonucProc)
    : m_x(xcarpan), m_y(ycarpan), m_kutuw(60 * ycarpan), m_dialog(MyDialog), m_sonuc(std::move(RenkSonucProc))
{
    setObjectName(QStringLiteral("frRenkSecim%1").arg(MyDialog ? MyDialog->TekilisimNumaraVer() : 0));
    // What a screen reader calls the dialog, as it calls the messenger's picker.
    setWindowTitle(ui::erisimMetni(ui::ErisimMetni::RenkSecimi, dilindis));
    recAlt = new ui::RectWidget(this);
    recAlt->setFillColor(0xFF507ECA);
    recAlt->resize(10, RoundToInt(40 * ycarpan));
    DockLayout::place(recAlt, this, Align::Bottom);
    // The button handlers hold this guarded pointer, so a click that arrives after the picker is
    // gone does nothing.
    QPointer<TfrRenkSecim> ben(this);
    BIptal = new TMyButtonRect(GetDialogButtonCaption(2, dilindis), QStringLiteral("BIptal"), 0,
                               TMyButtonRectTur::brtButton, recAlt, Align::HorzCenter, Qt::AlignCenter,
                               RoundToInt(ycarpan * 13), 0, 0xFFF8F8F8, 0xFF36B8E8, 0xFFFFC038,
                               [ben](QObject *, int, const QString &) {
                                   if (ben)
                                       ben->BIptalClick();
                               },
                               false, true, QString());
    BIptal->resize(RoundToInt(80 * xcarpan), BIptal->height());
    DockLayout::setMargins(BIptal, QMarginsF(0, 4 * ycarpan, 0, 4 * ycarpan));
    Sb = new TMyVertScrollBox(this);
    Sb->setAccessibleName(windowTitle()); // the colours' list, named as its picker
    Sb->SetYCarpan(ycarpan);
    DockLayout::place(Sb, this, Align::Client);
    for (int i = 1; i <= 12; ++i) {
        auto *k = new TMyButtonRect(false, QString(), QStringLiteral("MyBRRenk%1").arg(i), i,
                                    TMyButtonRectTur::brtListeElamani, Sb->GetLyZemin(), Align::None,
                                    Qt::AlignCenter, 10, 0, kRenkler[size_t(i)], 0xFF36B8E8, 0xFF36B8E8,
                                    [ben](QObject *, int indis, const QString &) {
                                        if (ben)
                                            ben->HandleColourButtonClick(indis);
                                    },
                                    false, false, QString());
        const int w = RoundToInt(m_kutuw);
        k->resize(w, w);
        // A swatch shows only its colour: it is read by the colour's name, as the messenger's are.
        k->setAccessibleName(TfrRenkSecimPlus::RenkAdi(i));
        kutular.push_back(k);
    }
}

TfrRenkSecim::~TfrRenkSecim()
{
    m_sonuc = nullptr;
    m_dialog = nullptr;
}

// n columns need n swatches and n + 1 gaps, hence one gap comes off before dividing. With both
// scales at 1 and a width of 200, (200 - 4) / (4 + 60) is 3.06, so 3 columns.
int TfrRenkSecim::SutunSayisi() const
{
    const double g = 4 * m_x;
    return int(std::trunc((Sb->width() - g) / (g + m_kutuw)));
}

void TfrRenkSecim::SonradanAyarla()
{
    BIptal->resize(std::max(1, recAlt->width() / 4), BIptal->height());
    DockLayout::realign(recAlt);
    const double g = 4 * m_x;
    const int n = SutunSayisi();
    int c = 1, r = 1;
    double alt = 0;
    // c and r count from 1. With scales at 1 and 3 columns the fifth swatch has c = 2 and r = 2
    // and lands at 68, 68; the fourth row starts at 196, which makes alt 260.
    for (TMyButtonRect *k : kutular) {
        const double x = m_kutuw * (c - 1) + g * c;
        const double y = m_kutuw * (r - 1) + g * r;
        k->move(RoundToInt(x), RoundToInt(y));
        alt = std::max(alt, y + m_kutuw + g);
        ++c;
        // When not even one column fits, each swatch starts a new row, giving a single column.
        if (n < 1 || c > n) {
            c = 1;
            ++r;
        }
    }
    // The swatches join the scroll box once; later layouts only move them and update the content
    // height.
    if (!m_eklendi) {
        m_eklendi = true;
        for (TMyButtonRect *k : kutular)
            Sb->AddObj(k, alt);
    } else {
        Sb->ZeminYukseklikYenidenSetEt(alt);
    }
}

void TfrRenkSecim::resizeEvent(QResizeEvent *e)
{
    QWidget::resizeEvent(e);
    if (Sb->width() > 0)
        SonradanAyarla();
}

void TfrRenkSecim::HandleColourButtonClick(int indis)
{
    // Keeps the array access in range and refuses the unused entry 0.
    if (indis < 1 || indis > 12)
        return;
    if (m_sonuc) {
        auto cb = m_sonuc;
        cb(kRenkler[size_t(indis)]);
    }
    if (m_dialog)
        m_dialog->frYokEtTimer(1);
}

void TfrRenkSecim::BIptalClick()
{
    if (m_dialog)
        m_dialog->frYokEtTimer(1);
}
