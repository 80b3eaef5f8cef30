/*
 * Shows a titled read-only text with one or two buttons and tells the caller which was pressed.
 * The constructor builds the frame, title bar, button row and text area, then puts the frame on
 * its surface; it leaves M1 empty, to be filled through the public member. Both buttons and the
 * cancel key go through ButonClick(), which calls the procedure first and closes afterwards.
 */
#include "ui/plus/frMemoDialog.h"

#include "common/Rounding.h"
#include "ui/base/DockLayout.h"
#include "ui/base/LabelWidget.h"
#include "ui/base/RectWidget.h"
#include "ui/plus/Ekran.h"
#include "ui/plus/PlusDialogParcalari.h"

#include <QPlainTextEdit>
#include <QPushButton>

namespace cp = cerceveparca;

TfrMemoDialog::TfrMemoDialog(const QString &dlgID_, QWidget *anaFormZemin, TEkran *ekran_, const QString &baslikStr,
                             const QString &buton1Str, const QString &buton2Str, TMemoButtonProc proc)
    : TPlusOrtaliCerceve(ekran_, dlgID_), MemoButtonProc(std::move(proc))
{
    setObjectName(QStringLiteral("TfrMemoDialog%1").arg(ekran_->TekilIsimNumaraVer()));
    const double W = 310 * X;
    const double H = ekran_->getDikeyEkranW();
    resize(RoundToInt(W), RoundToInt(H));

    recZemin = new ui::RectWidget(this);
    recZemin->setObjectName(QStringLiteral("recZemin"));
    recZemin->setFillColor(cp::kZemin);
    ui::DockLayout::place(recZemin, this, ui::Align::Contents);

    RectEnUst = cp::serit(this, "RectEnUst", cp::kBaslik, 34 * X, ui::Align::Top);
    LBaslik = new ui::LabelWidget(baslikStr, RectEnUst);
    LBaslik->setObjectName(QStringLiteral("LBaslik"));
    LBaslik->setColor(ui::colors::White);
    LBaslik->setFontSize(ekran_->CihazaGoreFontVer(14, false));
    LBaslik->setElide(true);
    ui::DockLayout::place(LBaslik, RectEnUst, ui::Align::Client, QMarginsF(5 * X, 0, 0, 0));

    Lyalt = new QWidget(this);
    Lyalt->setObjectName(QStringLiteral("Lyalt"));
    Lyalt->resize(Lyalt->width(), RoundToInt(34 * X));
    ui::DockLayout::place(Lyalt, this, ui::Align::Bottom);
    const int bFont = ekran_->CihazaGoreFontVer(13, false);
    auto *grup = new QWidget(Lyalt);
    grup->setObjectName(QStringLiteral("LyButonIc"));
    const bool ikinci = !buton2Str.isEmpty();
    // With X = 2 the group is 140 wide for one button and (70 + 15 + 70) * 2 = 310 for two, the 15
    // being the gap that BKapat has as its left margin.
    grup->resize(RoundToInt(ikinci ? (70 + 15 + 70) * X : 70 * X), grup->height());
    ui::DockLayout::place(grup, Lyalt, ui::Align::HorzCenter, QMarginsF(0, 2 * X, 0, 2 * X));
    BTamam = cp::dugme(grup, "BTamam", buton1Str, bFont, 70 * X);
    ui::DockLayout::place(BTamam, grup, ui::Align::Left);
    BKapat = cp::dugme(grup, "BKapat", buton2Str, bFont, 70 * X);
    ui::DockLayout::place(BKapat, grup, ui::Align::Left, QMarginsF(15 * X, 0, 0, 0));
    // BKapat exists even with one button, and IptalTusu() reads its hidden state to learn which
    // kind of dialog this is.
    if (!ikinci)
        BKapat->hide();
    connect(BTamam, &QPushButton::clicked, this, [this] { ButonClick(true); });
    connect(BKapat, &QPushButton::clicked, this, [this] { ButonClick(false); });

    M1 = new QPlainTextEdit(this);
    M1->setObjectName(QStringLiteral("M1"));
    M1->setReadOnly(true);
    M1->setAccessibleName(baslikStr);
    setAccessibleName(baslikStr);
    M1->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    QFont f = M1->font();
    // Qt accepts only pixel sizes above zero, hence the floor of 1.
    f.setPixelSize(std::max(1, ekran_->CihazaGoreFontVer(12, false)));
    M1->setFont(f);
    ui::DockLayout::place(M1, this, ui::Align::Client, QMarginsF(2 * X, 2 * X, 2 * X, 0));

    istenenBoyut(W, H);
    yuzeyeKoy(anaFormZemin);
}

TfrMemoDialog::~TfrMemoDialog() { MemoButtonProc = nullptr; }

bool TfrMemoDialog::IptalTusu()
{
    // isHidden() is about this button alone; isVisible() would also be false while a parent is not
    // shown.
    if (BKapat->isHidden())
        return false; // one button only: nothing to cancel
    ButonClick(false);
    return true;
}

void TfrMemoDialog::ButonClick(bool ilkbuton)
{
    // The procedure may free the dialog, so ben is tested before closing. The local copy keeps the
    // function alive while it runs even if the member is destroyed.
    QPointer<TfrMemoDialog> ben(this);
    if (MemoButtonProc) {
        auto cb = MemoButtonProc;
        cb(dlgID, ilkbuton, M1);
    }
    if (ben)
        kapat();
}
