#pragma once

// The six Plus dialogs of the messenger side: toast, message box, confirmation, text input,
// colour picker and a modal surface that hosts any control. Each lies over a surface of its
// caller (zemin), registers under the caller's id (replacing an open dialog of that id) and
// sizes itself with the screen context's factor X (vertical sizes too) and font rule.
//
// A dialog never reports from its own handlers: it stores its answer, hides itself and hands
// itself to the registry, which frees it on the next turn and then runs its callback. A
// callback may be bound to a context object (`baglam`): when that object is gone by then, the
// callback is skipped.

#include "ui/plus/DialogYonetici.h"
#include "ui/plus/PlusMetrics.h"
#include "ui/plus/PlusTypes.h"

#include <QPointer>
#include <QVector>

class QPushButton;
class TMyButtonRect;
class TMyEdit;
class TMyVertScrollBox;
namespace ui {
class LabelWidget;
} // namespace ui

// Toast.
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
    double kutuH_ = 0;
    bool kapandi_ = false;
};

// Message box with OK.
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

// Confirmation with two buttons.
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
    TDialogResult Gsonuc() const { return Gsonuc_; }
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
    TDialogResult Gsonuc_ = drIptal;
};

// Text input with OK and Cancel.
class TfrInputDialogPlus : public TPlusDialog
{
    Q_OBJECT
public:
    TfrInputDialogPlus(QWidget *zemin, const QString &id, TEkran *ekran, const QString &mesaj, int sure,
                       TMyInputDialogResultProc InputDialogResultProc, int maxlen = 0, bool sifreli = false,
                       bool baslikortali = true, double ekrWOran = 0, bool yazilamaz = false,
                       const QString &txt = {}, QObject *baglam = nullptr);
    ~TfrInputDialogPlus() override;

    ui::LabelWidget *getBaslik() const { return LMesaj; }
    TMyEdit *getEdit() const { return EMesaj; }
    QPushButton *getTamamButon() const { return BTamam; }
    QPushButton *getIptalButon() const { return BIptal; }
    ui::RectWidget *getArkaPlanRect() const { return Rect2; }
    void SetKeyKeyBoradTypeNumber();
    // Hides the on-screen keyboard when the edit has the focus; true then.
    bool KlavyeKapat();
    bool editOdakta() const;
    void Cevapla(TDialogResult sonuc);
    TDialogResult Gsonuc() const { return Gsonuc_; }
    const QString &Gdeger() const { return Gdeger_; }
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
    TDialogResult Gsonuc_ = drIptal;
    QString Gdeger_;
};

// Colour picker: twelve swatches in a grid.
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
    double kutuYanBosluk() const { return yanBosluk_; }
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
    double yanBosluk_ = 0;
};

// A modal surface that hosts any control; the control is freed with the dialog.
class TfrYuzeyDialogPlus : public TPlusDialog
{
    Q_OBJECT
public:
    TfrYuzeyDialogPlus(QWidget *zemin, const QString &id, TEkran *ekran, QWidget *GorselNesne,
                       TOrientationChangedProc OrientationChangedProc, TZeminTiklamaTur ZeminTikTur);
    ~TfrYuzeyDialogPlus() override;

    QWidget *getGorselNesne() const { return GorselNesne.data(); }
    QWidget *hostedControl() const override { return GorselNesne.data(); }
    // Hide and hand over to the registry; no report.
    void Kapat();
    void OrientationChanged(bool timerKullanma) override;
    bool IptalTusu() override;

    TZeminTiklamaTur ZeminTikTur;

protected:
    void yerlesim() override;
    void ZemineBasildi() override;
    bool eventFilter(QObject *o, QEvent *e) override;

private:
    void maskeGuncelle();
    TOrientationChangedProc OChangedProc;
    QPointer<QWidget> GorselNesne;
};
