#pragma once

// The Plus confirmation: a message and two buttons (OK and Cancel unless the caller names them);
// the time-out presses the button the caller chose. A Plus dialog, owned by the registry of the
// screen context (TEkran), which frees it on the next turn after it closes; main thread.

#include "ui/plus/DialogYonetici.h"
#include "ui/plus/PlusMetrics.h"
#include "ui/plus/PlusTypes.h"

class QPushButton;
namespace ui {
class LabelWidget;
} // namespace ui

class TfrMsgDialogPlus : public TPlusDialog
{
    Q_OBJECT
public:
    TfrMsgDialogPlus(QWidget *zemin, const QString &id, TEkran *ekran, const QString &mesaj, int sure,
                     TDialogResultProc MyDialogResult, double ekrWOran = 0, double mdpiMesajAlaniH = 60,
                     const QString &B1Text = {}, const QString &B2Text = {}, double B1Width = 0, double B2Width = 0,
                     quint8 sureDoluncaHangiButonaBassin = 2, bool secilmediyseDestroydaMetodCagir = false,
                     QObject *baglam = nullptr);
    ~TfrMsgDialogPlus() override;

    void Cevapla(TDialogResult sonuc);
    void OrientationChanged(bool timerKullanma) override;
    bool IptalTusu() override;

    ui::RectWidget *Rect2 = nullptr;
    ui::LabelWidget *LMesaj = nullptr;
    QPushButton *BTamam = nullptr;
    QPushButton *BIptal = nullptr;
    QWidget *LyButonIc = nullptr;
    double WOran = 0;
    PlusMetrics::Bantlar bantlar;
    quint8 sureDoluncaHangiButonaBassin;
    bool secilmediyseDestroydaMetodCagir;

protected:
    std::function<void()> raporHazirla() override;
    void Timer1Timer() override;
    ui::ErisimMetni erisimTuru() const override { return ui::ErisimMetni::Onay; }

private:
    TBagliProc<TDialogResultProc> MyDialogResult;
    TDialogResult m_Gsonuc = drIptal;
};
