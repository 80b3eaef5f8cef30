#pragma once

// The OK/Cancel confirmation of the layered dialogs; its time-out and Escape answer Cancel (but
// OK held down when the time runs out answers OK on its release).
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

    static constexpr int kBasiliBeklemeMs = 250;

    ui::LabelWidget *LMesaj = nullptr;
    QPushButton *BTamam = nullptr;
    QPushButton *BIptal = nullptr;
    DialogMetrics::Bands bantlar;

protected:
    // The time-out answers Cancel; OK held down then answers on its release (looked at again
    // every kBasiliBeklemeMs), as a press under way is the user's answer.
    void Timer1Timer() override;
    ui::ErisimMetni erisimTuru() const override { return ui::ErisimMetni::Onay; }

private:
    QString m_Id;
    TBagliProc<TMyDialogResultProc_> m_MyDialogResult;
    // Cancel until a button says otherwise: a confirmation freed unanswered never confirms.
    TDialogResult_ m_Gsonuc = drIptal;
};
