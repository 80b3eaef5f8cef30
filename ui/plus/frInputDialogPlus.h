#pragma once

// The Plus text input: a question, an edit (plain, for a password or read-only) and OK/Cancel. A
// Plus dialog, owned by the registry of the screen context (TEkran), which frees it on the next
// turn after it closes; main thread.

#include "ui/plus/DialogYonetici.h"
#include "ui/plus/PlusMetrics.h"
#include "ui/plus/PlusTypes.h"

class QPushButton;
class TMyEdit;
namespace ui {
class LabelWidget;
} // namespace ui

class TfrInputDialogPlus : public TPlusDialog
{
    Q_OBJECT
public:
    TfrInputDialogPlus(QWidget *zemin, const QString &id, TEkran *ekran, const QString &mesaj, int sure,
                       TMyInputDialogResultProc InputDialogResultProc, int maxlen = 0, bool sifreli = false,
                       bool baslikortali = true, double ekrWOran = 0, bool yazilamaz = false,
                       const QString &txt = {}, QObject *baglam = nullptr);
    ~TfrInputDialogPlus() override;

    TMyEdit *getEdit() const { return EMesaj; }
    QPushButton *getTamamButon() const { return BTamam; }
    ui::RectWidget *getArkaPlanRect() const { return Rect2; }
    void SetKeyKeyBoradTypeNumber();
    // Hides the on-screen keyboard when the edit has the focus; true then.
    bool KlavyeKapat();
    bool editOdakta() const;
    void Cevapla(TDialogResult sonuc);
    void OrientationChanged(bool timerKullanma) override;
    bool IptalTusu() override;

    ui::RectWidget *Rect2 = nullptr;
    ui::LabelWidget *LMesaj = nullptr;
    TMyEdit *EMesaj = nullptr;
    QPushButton *BTamam = nullptr;
    QPushButton *BIptal = nullptr;
    QWidget *LyButonIc = nullptr;
    double WOran = 0;
    PlusMetrics::Bantlar bantlar;

protected:
    std::function<void()> raporHazirla() override;
    void Timer1Timer() override { Cevapla(drIptal); }
    void ZemineBasildi() override;
    void KutuyaBasildi() override;
    ui::ErisimMetni erisimTuru() const override { return ui::ErisimMetni::MetinGirisi; }
    bool eventFilter(QObject *o, QEvent *e) override;

private:
    TBagliProc<TMyInputDialogResultProc> InputDialogResultProc;
    TDialogResult m_Gsonuc = drIptal;
    QString m_Gdeger;
};
