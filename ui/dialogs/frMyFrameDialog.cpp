#include "ui/dialogs/frMyFrameDialog.h"

#include "common/Rounding.h"
#include "ui/MyKlavyeYokEtFrame.h"
#include "ui/base/DockLayout.h"
#include "ui/base/Erisilebilirlik.h"
#include "ui/base/RectWidget.h"
#include "ui/dialogs/DialogKlavyesi.h"
#include "ui/dialogs/DmMyDialog.h"

TfrMyFrameDialog::TfrMyFrameDialog(TDmMyDialog *dm, QWidget *frame, int sure, double yukseklikorani,
                                   bool zemineBasincaYokEt, int katman, double ekrWOran, int sabitW, int sabitH,
                                   bool RectUzerineKoy)
    : TMyDialogFrame(dm, QStringLiteral("TfrMyFrameDialog"), katman), m_frame(frame),
      m_zemineBasincaYokEt(zemineBasincaYokEt)
{
    // The height is decided with the dialog sized as the form.
    QWidget *form = dm->mainFrm();
    kutu = DialogMetrics::FrameDialog(m_ekran, form ? form->height() : 0, yukseklikorani, ekrWOran, sabitW, sabitH);
    const QMarginsF yan(kutu.sideMargin, 0, kutu.sideMargin, 0);
    if (RectUzerineKoy) {
        Rect2->resize(Rect2->width(), RoundToInt(kutu.height));
        ui::DockLayout::place(Rect2, this, ui::Align::VertCenter, yan);
        if (frame)
            ui::DockLayout::place(frame, Rect2, ui::Align::Client);
    } else {
        Rect2->hide();
        if (frame) {
            frame->resize(frame->width(), RoundToInt(kutu.height));
            ui::DockLayout::place(frame, this, ui::Align::VertCenter, yan);
        }
    }
    if (frame) {
        frame->show();
        // Freed by its owner (a table that goes with its score table up): the dialog goes too,
        // while it still holds its layer (a close already under way is left alone).
        connect(frame, &QObject::destroyed, this, [this] {
            if (DmMyDialog && DmMyDialog->GetFrame(m_katman, false) == this)
                kapanisIste();
        });
    }
    // It is the newest child of the form anyway: no explicit raise.
    kurulumuBitir(sure, false);
}

TfrMyFrameDialog::~TfrMyFrameDialog()
{
    // The hosted frame is freed with this dialog's children, after this object is gone.
    if (QWidget *f = m_frame.data())
        disconnect(f, &QObject::destroyed, this, nullptr);
}

QWidget *TfrMyFrameDialog::OdakHedefi()
{
    // The frame's first control in Tab order; never one inside a hidden part of it.
    if (QWidget *f = m_frame.data()) {
        if (QWidget *w = ui::ilkKontrol(f))
            return w;
        const auto cocuklar = f->findChildren<QWidget *>();
        for (QWidget *w : cocuklar)
            if ((w->focusPolicy() & Qt::TabFocus) && w->isEnabled() && w->isVisibleTo(f))
                return w;
    }
    return this;
}

QString TfrMyFrameDialog::erisimAdi() const
{
    // The hosted frame's own name or title, where it has one.
    if (const QString ad = ui::erisimBasligi(m_frame.data()); !ad.isEmpty())
        return ad;
    return TMyDialogFrame::erisimAdi();
}

bool TfrMyFrameDialog::IptalTusu()
{
    // The hosted frame's own cancel or close key, where it named one; else the background tap
    // that closes it; else the key of the frame whose name says cancel or close.
    if (ui::iptalTusunaBas(m_frame.data(), ui::IptalArama::Adli))
        return true;
    if (!m_zemineBasincaYokEt)
        return ui::iptalTusunaBas(m_frame.data());
    kapanisIste();
    return true;
}

void TfrMyFrameDialog::ZemineBasildi()
{
    TMyKlavyeYokEtFrame *k = DmMyDialog ? DmMyDialog->klavye() : nullptr;
    if (k && k->KlavyeGosterimdeMi()) {
        k->KlavyeYokEtFrame();
        return;
    }
    if (m_zemineBasincaYokEt && !isHidden())
        kapanisIste();
}

void TfrMyFrameDialog::Timer1Timer()
{
    if (!isHidden())
        kapanisIste();
}
