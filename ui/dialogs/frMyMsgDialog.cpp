/*
 * Shows a question over an OK and a Cancel button and turns whatever ends it into one result.
 * Buttons, time-out and cancel key all go through Cevapla, which stores the result and asks for
 * the close; SonucGorevi then packs it with the Id and the callback. Two free functions adjust a
 * confirmation already on a layer: one makes Cancel the focus target through a property that
 * OdakHedefi reads, the other hands the keyboard to the message.
 */
#include "ui/dialogs/frMyMsgDialog.h"

#include "common/Rounding.h"
#include "ui/base/DockLayout.h"
#include "ui/base/LabelWidget.h"
#include "ui/base/RectWidget.h"
#include "ui/dialogs/DmMyDialog.h"
#include "ui/dialogs/OnayOdagi.h"
#include "ui/dialogs/SorulmamisSoru.h"

#include <QApplication>
#include <QPushButton>

TfrMyMsgDialog::TfrMyMsgDialog(TDmMyDialog *dm, const QString &mesaj, int sure, const QString &Id,
                               TBagliProc<TMyDialogResultProc_> MyDialogResult, int katman, double ekrWOran)
    : TMyDialogFrame(dm, QStringLiteral("frMyMsgDialog"), katman), m_Id(Id), m_MyDialogResult(std::move(MyDialogResult))
{
    bantlar = DialogMetrics::Confirmation(m_ekran, ekrWOran);
    const auto &b = bantlar;

    Rect2->resize(Rect2->width(), RoundToInt(b.panelH));
    ui::DockLayout::place(Rect2, this, ui::Align::VertCenter, QMarginsF(b.sideMargin, 0, b.sideMargin, 0));

    ui::DockLayout::place(bant(Rect2, "Lyust", b.ust), Rect2, ui::Align::MostTop);
    QWidget *lyMesaj = bant(Rect2, "LyMesaj", b.mesaj);
    ui::DockLayout::place(lyMesaj, Rect2, ui::Align::Top);
    ui::DockLayout::place(bant(Rect2, "LyAlt", b.alt), Rect2, ui::Align::MostBottom);
    QWidget *lyButon = bant(Rect2, "LyButon", b.buton);
    ui::DockLayout::place(lyButon, Rect2, ui::Align::Bottom);
    ui::DockLayout::place(bant(Rect2, "LyAra", b.ara), Rect2, ui::Align::Bottom);

    LMesaj = mesajEtiketi(lyMesaj, mesaj, b.fontSize, true);
    ui::DockLayout::place(LMesaj, lyMesaj, ui::Align::Client, QMarginsF(b.labelMargin, 0, b.labelMargin, 0));

    std::tie(BTamam, BIptal) = tamamIptalCifti(lyButon, b);
    connect(BTamam, &QPushButton::clicked, this, [this] { Cevapla(drTamam); });
    connect(BIptal, &QPushButton::clicked, this, [this] { Cevapla(drIptal); });

    kurulumuBitir(sure);
}

QWidget *TfrMyMsgDialog::OdakHedefi()
{
    // The questions about leaving or quitting focus Cancel (see OnayOdagi.h).
    return property(kIptalOdakliOzelligi).toBool() ? BIptal : BTamam;
}

void IptalOdakli(TDmMyDialog *d, int katmanNumarasi)
{
    // The cast gives null when the layer holds another kind of dialog, which is then left as it
    // is.
    auto *onay = d ? dynamic_cast<TfrMyMsgDialog *>(d->GetFrame(DialogMetrics::ClampDialogLayer(katmanNumarasi), false))
                   : nullptr;
    if (!onay)
        return;
    const bool odaktaydi = onay->BTamam->hasFocus();
    onay->setProperty(kIptalOdakliOzelligi, true);
    // Focus moves only from OK or from outside the confirmation; if the user has already tabbed
    // elsewhere inside it, the keyboard stays there.
    if (odaktaydi || !onay->isAncestorOf(QApplication::focusWidget()))
        onay->BIptal->setFocus(Qt::OtherFocusReason);
}

void SorulmamisOnay(TDmMyDialog *d, int katmanNumarasi)
{
    auto *onay = d ? dynamic_cast<TfrMyMsgDialog *>(d->GetFrame(DialogMetrics::ClampDialogLayer(katmanNumarasi), false))
                   : nullptr;
    if (onay)
        ui::sorulmamisSoru(onay, onay->LMesaj, d->dilindis());
}

void TfrMyMsgDialog::Cevapla(TDialogResult_ sonuc)
{
    // The first answer wins: once the dialog is hidden, a later click, key or time-out cannot
    // replace the stored result.
    if (isHidden())
        return;
    m_timer1->stop();
    BTamam->setEnabled(false);
    BIptal->setEnabled(false);
    m_Gsonuc = sonuc;
    kapanisIste();
}

void TfrMyMsgDialog::Timer1Timer()
{
    // A release over OK clicks it, and Cevapla then stops the restarted timer. If the press is
    // dragged off the button, OK is no longer down and the next look, at most 250 ms later,
    // answers Cancel.
    if (BTamam && BTamam->isDown() && BTamam->isEnabled() && !isHidden()) {
        m_timer1->start(kBasiliBeklemeMs);
        return;
    }
    Cevapla(drIptal);
}

bool TfrMyMsgDialog::IptalTusu()
{
    Cevapla(drIptal);
    return true;
}

bool TfrMyMsgDialog::SonucGorevi(TProcGorev &g)
{
    return g.kur(2, m_Id, m_MyDialogResult, &TProcGorev::MyDialogResultProc, m_Gsonuc);
}
