#pragma once

// The OK/Cancel confirmation of the layered dialogs; its time-out and Escape answer Cancel.
// Created and freed by the dialog module (TDmMyDialog) on the main thread.

#include "ui/dialogs/MyDialogFrame.h"

class QPushButton;

namespace ui {
class LabelWidget;
} // namespace ui

class TfrMyMsgDialog : public TMyDialogFrame
{
    Q_OBJECT
public:
    TfrMyMsgDialog(TDmMyDialog *dm, const QString &mesaj, int sure, const QString &Id,
                   TBagliProc<TMyDialogResultProc_> MyDialogResult, int katman, double ekrWOran);
    bool SonucGorevi(TProcGorev &g) override;
    QWidget *OdakHedefi() override;
    void Cevapla(TDialogResult_ sonuc);
    bool IptalTusu() override;

    ui::LabelWidget *LMesaj = nullptr;
    QPushButton *BTamam = nullptr;
    QPushButton *BIptal = nullptr;
    DialogMetrics::Bands bantlar;

protected:
    void Timer1Timer() override { Cevapla(drIptal); }
    ui::ErisimMetni erisimTuru() const override { return ui::ErisimMetni::Onay; }

private:
    QString m_Id;
    TBagliProc<TMyDialogResultProc_> m_MyDialogResult;
    // Cancel until a button says otherwise: a confirmation freed unanswered never confirms.
    TDialogResult_ m_Gsonuc = drIptal;
};
