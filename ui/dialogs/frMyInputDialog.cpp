#include "ui/dialogs/frMyInputDialog.h"

#include "common/Rounding.h"
#include "ui/MyKlavyeYokEtFrame.h"
#include "ui/base/DockLayout.h"
#include "ui/base/LabelWidget.h"
#include "ui/base/RectWidget.h"
#include "ui/controls/MyEdit.h"
#include "ui/dialogs/DmMyDialog.h"

#include <QLineEdit>
#include <QPushButton>

TfrMyInputDialog::TfrMyInputDialog(TDmMyDialog *dm, const QString &mesaj, int sure, const QString &Id,
                                   TBagliProc<TMyInputDialogResultProc_> InputDialogResultProc, int maxlen,
                                   bool sifreli, bool baslikortali, int katman, double ekrWOran)
    : TMyDialogFrame(dm, QStringLiteral("frMyInputDialog"), katman), m_Id(Id),
      m_InputDialogResultProc(std::move(InputDialogResultProc))
{
    bantlar = DialogMetrics::Input(m_ekran, ekrWOran);
    const auto &b = bantlar;

    Rect2->resize(Rect2->width(), RoundToInt(b.panelH));
    ui::DockLayout::place(Rect2, this, ui::Align::VertCenter, QMarginsF(b.sideMargin, 0, b.sideMargin, 0));

    ui::DockLayout::place(bant(Rect2, "Lyust", b.ust), Rect2, ui::Align::MostTop);
    QWidget *lyMesaj = bant(Rect2, "LyMesaj", b.mesaj);
    ui::DockLayout::place(lyMesaj, Rect2, ui::Align::Top);
    QWidget *lyEdit = bant(Rect2, "Lyedit", b.edit);
    ui::DockLayout::place(lyEdit, Rect2, ui::Align::Top);
    ui::DockLayout::place(bant(Rect2, "LyAlt", b.alt), Rect2, ui::Align::MostBottom);
    QWidget *lyButon = bant(Rect2, "LyButon", b.buton);
    ui::DockLayout::place(lyButon, Rect2, ui::Align::Bottom);
    ui::DockLayout::place(bant(Rect2, "LyAra", b.ara), Rect2, ui::Align::Bottom);

    LMesaj = mesajEtiketi(lyMesaj, mesaj, b.fontSize, baslikortali);
    ui::DockLayout::place(LMesaj, lyMesaj, ui::Align::Client, QMarginsF(b.labelMargin, 0, b.labelMargin, 0));

    // The client's edit: its own style, empty prompt, the length limit, no typing callback.
    EMesaj = new TMyEdit(lyEdit, ui::Align::Client, true, QString(), maxlen, b.editFontSize);
    EMesaj->setObjectName(QStringLiteral("EMesaj"));
    EMesaj->setAccessibleName(mesaj); // the question names the answer
    if (sifreli)
        EMesaj->setEchoMode(QLineEdit::Password);
    const double em = 10 * m_ekran.xcarpan;
    ui::DockLayout::setMargins(EMesaj, QMarginsF(em, 0, em, 0));
    std::tie(BTamam, BIptal) = tamamIptalCifti(lyButon, b);
    // Return leaves the edit; on a desktop keyboard it also presses "Tamam", as one expects of
    // a question with one field (a phone's Done key only puts its keyboard away).
    connect(EMesaj, &QLineEdit::returnPressed, this, [this] {
        const bool cevapla = !mobilMi() && EMesaj->hasFocus() && BTamam->isEnabled() && !isHidden();
        setFocus(Qt::OtherFocusReason);
        if (cevapla)
            BTamam->click();
    });
    connect(BTamam, &QPushButton::clicked, this, [this] { Cevapla(drTamam); });
    connect(BIptal, &QPushButton::clicked, this, [this] { Cevapla(drIptal); });

    kurulumuBitir(sure);
}

QWidget *TfrMyInputDialog::OdakHedefi() { return EMesaj; }

bool TfrMyInputDialog::editOdakta() const { return window()->focusWidget() == EMesaj; }

bool TfrMyInputDialog::KlavyeKapat()
{
    if (!editOdakta())
        return false;
    if (DmMyDialog)
        if (TMyKlavyeYokEtFrame *k = DmMyDialog->klavye())
            k->KlavyeYokEtFrame();
    return true;
}

void TfrMyInputDialog::Cevapla(TDialogResult_ sonuc)
{
    if (isHidden())
        return;
    m_timer1->stop();
    BTamam->setEnabled(false);
    BIptal->setEnabled(false);
    m_Gsonuc = sonuc;
    m_Gdeger = EMesaj->text();
    KlavyeKapat();
    kapanisIste();
}

bool TfrMyInputDialog::IptalTusu()
{
    Cevapla(drIptal);
    return true;
}

void TfrMyInputDialog::Timer1Timer()
{
    if (!isHidden())
        Cevapla(drIptal);
}

void TfrMyInputDialog::ZemineBasildi()
{
    if (editOdakta()) {
        // The first press only lets go of the edit (on a phone: hides the keyboard); a press
        // with the edit let go cancels. Focus stays inside the dialog.
        KlavyeKapat();
        setFocus(Qt::OtherFocusReason);
        return;
    }
    Cevapla(drIptal);
}

void TfrMyInputDialog::PaneleBasildi()
{
    if (mobilMi())
        KlavyeKapat();
}

bool TfrMyInputDialog::SonucGorevi(TProcGorev &g)
{
    return g.kur(3, m_Id, m_InputDialogResultProc, &TProcGorev::MyInputDialogResultProc, m_Gsonuc, m_Gdeger);
}
