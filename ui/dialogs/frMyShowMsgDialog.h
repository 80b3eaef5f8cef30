#pragma once

// The message box of the layered dialogs: a message and an OK button; its time-out, and Escape (its
// only key is its close key), count as OK.
// Created and freed by the dialog module (TDmMyDialog) on the main thread.

#include "ui/dialogs/MyDialogFrame.h"

class QPushButton;

namespace ui {
class LabelWidget;
} // namespace ui

class TfrMyShowMsgDialog : public TMyDialogFrame
{
    Q_OBJECT
public:
    TfrMyShowMsgDialog(TDmMyDialog *dm, const QString &mesaj, int sure, const QString &Id,
                       TBagliProc<TMyShowOkProc_> MyShowOk, int katman, bool ortali, double ekrWOran,
                       double ekrHOran);
    bool SonucGorevi(TProcGorev &g) override;
    QWidget *OdakHedefi() override;
    void BTamamClick();

    ui::LabelWidget *LMesaj = nullptr;
    QPushButton *BTamam = nullptr;
    DialogMetrics::Bands bantlar;
    QAccessible::Role erisimRolu() const override { return QAccessible::AlertMessage; }

protected:
    void Timer1Timer() override { BTamamClick(); }
    ui::ErisimMetni erisimTuru() const override { return ui::ErisimMetni::Mesaj; }

private:
    QString m_Id;
    TBagliProc<TMyShowOkProc_> m_MyShowOk;
};
