/*
 * Shows a message above a single centred OK button and reports only that the message is over. The
 * button and the time-out both end in BTamamClick, which asks for the close; SonucGorevi then
 * passes on the Id and the callback with no result value, since there is nothing to choose
 * between.
 */
#include "ui/dialogs/frMyShowMsgDialog.h"

#include "common/Rounding.h"
#include "ui/base/DockLayout.h"
#include "ui/base/LabelWidget.h"
#include "ui/base/RectWidget.h"
#include "ui/dialogs/DmMyDialog.h"

#include <QPushButton>

TfrMyShowMsgDialog::TfrMyShowMsgDialog(TDmMyDialog *dm, const QString &mesaj, int sure, const QString &Id,
                                       TBagliProc<TMyShowOkProc_> MyShowOk, int katman, bool ortali,
                                       double ekrWOran, double ekrHOran)
    : TMyDialogFrame(dm, QStringLiteral("frMyShowMsgDialog"), katman), m_Id(Id), m_MyShowOk(std::move(MyShowOk))
{
    bantlar = DialogMetrics::MessageBox(m_ekran, ekrWOran, ekrHOran);
    const auto &b = bantlar;

    Rect2->resize(Rect2->width(), RoundToInt(b.panelH));
    ui::DockLayout::place(Rect2, this, ui::Align::VertCenter, QMarginsF(b.sideMargin, 0, b.sideMargin, 0));

    ui::DockLayout::place(bant(Rect2, "LyUst", b.ust), Rect2, ui::Align::MostTop);
    QWidget *lyMesaj = bant(Rect2, "LyMesaj", b.mesaj);
    ui::DockLayout::place(lyMesaj, Rect2, ui::Align::Top);
    ui::DockLayout::place(bant(Rect2, "Lyalt", b.alt), Rect2, ui::Align::MostBottom);
    QWidget *lyButton = bant(Rect2, "LyButton", b.buton);
    ui::DockLayout::place(lyButton, Rect2, ui::Align::Bottom);
    ui::DockLayout::place(bant(Rect2, "LyAra", b.ara), Rect2, ui::Align::Bottom);

    LMesaj = mesajEtiketi(lyMesaj, mesaj, b.fontSize, ortali);
    ui::DockLayout::place(LMesaj, lyMesaj, ui::Align::Client, QMarginsF(b.labelMargin, 0, b.labelMargin, 0));

    BTamam = dugme(lyButton, "BTamam", butonYazisi(1, dm->dilindis()), b.fontSize, b.okW);
    ui::DockLayout::place(BTamam, lyButton, ui::Align::HorzCenter);
    connect(BTamam, &QPushButton::clicked, this, [this] { BTamamClick(); });

    kurulumuBitir(sure);
}

// The button is the one control that can answer, so the keyboard starts there and Space presses
// it.
QWidget *TfrMyShowMsgDialog::OdakHedefi() { return BTamam; }

void TfrMyShowMsgDialog::BTamamClick()
{
    if (isHidden())
        return; // answered already
    // Timer and button are both silenced before the close is requested, so neither can start a
    // second one while the dialog is going away.
    m_timer1->stop();
    BTamam->setEnabled(false);
    kapanisIste();
}

bool TfrMyShowMsgDialog::SonucGorevi(TProcGorev &g)
{
    return g.kur(1, m_Id, m_MyShowOk, &TProcGorev::MyShowOkProc);
}
