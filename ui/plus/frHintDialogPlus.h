#pragma once

// The Plus toast: a short message over the caller's surface that closes by itself and, as the
// caller chose, by a tap on the background. A Plus dialog, owned by the registry of the screen
// context (TEkran), which frees it on the next turn after it closes; main thread.

#include "ui/plus/DialogYonetici.h"
#include "ui/plus/PlusMetrics.h"
#include "ui/plus/PlusTypes.h"

namespace ui {
class LabelWidget;
} // namespace ui

class TfrHintDialogPlus : public TPlusDialog
{
    Q_OBJECT
public:
    TfrHintDialogPlus(QWidget *zemin, const QString &id, TEkran *ekran, const QString &mesaj, int sure,
                      TZeminTiklamaTur ZeminTikTur, double ekrWOran = 0, ui::AlphaColor yaziRenk = ui::colors::Black);
    ~TfrHintDialogPlus() override;

    void setMesaj(const QString &mesaj);
    bool toastMu() const override { return true; }
    void OrientationChanged(bool timerKullanma) override;
    // Closes without a report.
    void Kapat();
    QAccessible::Role erisimRolu() const override { return QAccessible::AlertMessage; }
    bool IptalTusu() override;

    ui::RectWidget *Rect2 = nullptr;
    ui::LabelWidget *LMesaj = nullptr;
    double WOran = 0;
    TZeminTiklamaTur ZeminTikTur;

protected:
    void yerlesim() override;
    void Timer1Timer() override { Kapat(); }
    ui::ErisimMetni erisimTuru() const override { return ui::ErisimMetni::Bilgi; }
    void ZemineBasildi() override;
    bool eventFilter(QObject *o, QEvent *e) override;

private:
    double m_kutuH = 0;
    bool m_kapandi = false;
};
