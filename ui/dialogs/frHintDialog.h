#pragma once

// The toast of the layered dialogs: a short message in a strip that closes by itself, and, as the
// caller chose, by a tap on the background (a pass-through toast does not block the screen behind
// it). Created and freed by the dialog module (TDmMyDialog) on the main thread.

#include "ui/dialogs/MyDialogFrame.h"

namespace ui {
class LabelWidget;
} // namespace ui

class TfrHintDialog : public TMyDialogFrame
{
    Q_OBJECT
public:
    TfrHintDialog(TDmMyDialog *dm, const QString &mesaj, int sure, const QString &Id,
                  TBagliProc<TMyShowOkProc_> MyShowOk, TZeminTiklamaTur_ ZeminTikTur, int katman, double ekrWOran);
    bool SonucGorevi(TProcGorev &g) override;
    bool ZeminiKilitler() const override { return m_zemin != ztZeminTiklanabilir; }
    void YerineYerles() override;
    // Closes without reporting.
    void Kapat();
    void Kapan();
    QAccessible::Role erisimRolu() const override { return QAccessible::AlertMessage; }
    bool IptalTusu() override;

    ui::LabelWidget *LMesaj = nullptr;
    DialogMetrics::Bands bantlar;

protected:
    void ZemineBasildi() override;
    void Timer1Timer() override { Kapan(); }
    ui::ErisimMetni erisimTuru() const override { return ui::ErisimMetni::Bilgi; }

private:
    QString m_Id;
    TBagliProc<TMyShowOkProc_> m_MyShowOk;
    TZeminTiklamaTur_ m_zemin;
};
