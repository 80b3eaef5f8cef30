#pragma once

// The Plus message box: a message and an OK button; its time-out, and Escape (its only key is its
// close key), count as OK. A Plus dialog, owned
// by the registry of the screen context (TEkran), which frees it on the next turn after it closes;
// main thread.

#include "ui/plus/DialogYonetici.h"
#include "ui/plus/PlusMetrics.h"
#include "ui/plus/PlusTypes.h"

class QPushButton;
namespace ui {
class LabelWidget;
} // namespace ui

class TfrShowMsgDialogPlus : public TPlusDialog
{
    Q_OBJECT
public:
    TfrShowMsgDialogPlus(QWidget *zemin, const QString &id, TEkran *ekran, const QString &mesaj, int sure,
                         TMyShowOkProc MyShowOk, bool txtortali = true, double ekrWOran = 0, double EkrHOran = 0,
                         QObject *baglam = nullptr);
    ~TfrShowMsgDialogPlus() override;

    void BTamamClick();
    void OrientationChanged(bool timerKullanma) override;
    QAccessible::Role erisimRolu() const override { return QAccessible::AlertMessage; }

    ui::RectWidget *Rect2 = nullptr;
    ui::LabelWidget *LMesaj = nullptr;
    QPushButton *BTamam = nullptr;
    QWidget *LyMesaj = nullptr;
    double WOran = 0, hOran = 0;
    PlusMetrics::MesajKutusu kutu; // the last computed size

protected:
    std::function<void()> raporHazirla() override;
    void yerlesim() override;
    void Timer1Timer() override { BTamamClick(); }
    ui::ErisimMetni erisimTuru() const override { return ui::ErisimMetni::Mesaj; }

private:
    void boyutla();
    TBagliProc<TMyShowOkProc> MyShowOk;
};
