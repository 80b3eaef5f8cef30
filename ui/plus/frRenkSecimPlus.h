#pragma once

// The Plus colour picker: twelve swatches in a grid and a Cancel button. A Plus dialog, owned by
// the registry of the screen context (TEkran), which frees it on the next turn after it closes;
// main thread.

#include "ui/plus/DialogYonetici.h"
#include "ui/plus/PlusMetrics.h"
#include "ui/plus/PlusTypes.h"

#include <QVector>

class QPushButton;
class TMyButtonRect;
class TMyVertScrollBox;

class TfrRenkSecimPlus : public TPlusDialog
{
    Q_OBJECT
public:
    static constexpr ui::AlphaColor kSeciliRenk = 0xFF36B8E8;
    static const ui::AlphaColor kRenkler[12];

    TfrRenkSecimPlus(QWidget *zemin, const QString &id, TEkran *ekran, int sure, TRenkSonucProc RenkSonucProc,
                     bool zemineBasincaYokEt = true, double EkrHOran = 0, double EkrWOran = 0,
                     QObject *baglam = nullptr);
    ~TfrRenkSecimPlus() override;

    // Lays out the button bar and the swatch grid (the caller calls it once after creation).
    void SonradanAyarla();
    void OrientationChanged(bool ilk) override;
    void RenkSec(int n); // swatch n (1..12) chosen
    void Iptal();
    bool IptalTusu() override;
    // The name of swatch n (1..12) for assistive technology.
    static QString RenkAdi(int n);

    ui::RectWidget *Rect2 = nullptr;
    ui::RectWidget *recAlt = nullptr;
    QPushButton *BIptal = nullptr;
    TMyVertScrollBox *Sb = nullptr;
    QVector<TMyButtonRect *> kutular;
    double wOran = 0, hOran = 0;
    double kutuw = 0;
    bool zemineBasincaYokEt;
    ui::AlphaColor secilenRenk = 0;
    double kutuYanBosluk() const { return m_yanBosluk; }
    PlusMetrics::RenkIzgarasi izgara; // the last grid

protected:
    std::function<void()> raporHazirla() override;
    void Timer1Timer() override { Iptal(); }
    void ZemineBasildi() override;
    ui::ErisimMetni erisimTuru() const override { return ui::ErisimMetni::RenkSecimi; }

private:
    void kapat(bool raporla);
    void kutuBoyutu();
    TBagliProc<TRenkSonucProc> RenkSonucProc;
    double m_yanBosluk = 0;
};
