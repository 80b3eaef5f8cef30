#pragma once

// The screen context of the messenger side: the platform and whether it is a phone, the
// portrait screen size and the two layout factors against a 320 x 480 portrait design, the
// tablet flag, the language, unique numbers for component names, font sizes by device, dialog
// shadows, positions in main-form coordinates, keyboard hiding, the Plus dialog registry it
// owns, and the messenger's own settings file.
//
// It watches the main form through its own event filter and its own connections only, and
// removes exactly those when it goes: whatever else listens to the form (the room side's
// handlers) keeps working.

#include "common/BuildIdentity.h"
#include "common/TekilIsimSayaci.h"
#include "ui/base/Clock.h"
#include "ui/plus/EkranMetrics.h"
#include "ui/plus/PlusTypes.h"

#include <QDateTime>
#include <QMetaObject>
#include <QObject>
#include <QPointer>
#include <QWidget>

#include <functional>
#include <memory>

class QInputMethod;
class TDialogYonetici;
class TMyKlavyeYokEtFrameDialogsuz;
class TMyEdit;

// What the platform's screen and device services report (phone platforms only).
struct TCihazEkrani {
    bool ekranServisiVar = true; // false: no screen service, the sizes stay 0
    double w = 0, h = 0;         // screen size in logical pixels
    double scale = 1;            // device pixels per logical pixel
    QString cihazSinifi;         // the device-class name ("Tablet", "Phone"...); empty: none
};

// The environment a context runs in; the defaults are this build's.
struct TEkranOrtam {
    TPlatForm platform = BuildIdentity::kPlatform;
    ui::Clock *clock = nullptr;          // nullptr: the system clock
    bool uygulamaKlavyesi = true;        // keyboard reports from the application's input method
    QInputMethod *inputMethod = nullptr; // used when uygulamaKlavyesi is false (may be null)
    // The screen and device services of a phone platform; empty: the primary screen, no
    // device-class service.
    std::function<TCihazEkrani()> cihazEkrani;
};

// The device-class name of the platform's device service; empty where there is none (every
// desktop platform).
QString GetDeviceClassName();

class TEkran : public QObject
{
    Q_OBJECT
public:
    TEkran(QWidget *mainForm, QWidget *klavyeZemin, TProgTur ProgTur, TWindowsTestCozunurluk testCozunurluk,
           int pcW, int pcH, TMainFormOnShowOldu MainFormOnShowOldu, TOrientationChanged OrientationChangedProc,
           TBackBasildi backProc, TArkaOnPlanaGecti arkaOnPlanProc, bool uykuModunaGecmeEngelivar,
           bool TMyEditStyleYukle, const QString &uzantisizIniIsmi, TMyKlavyeYokEtFrameDialogsuz *KlavyeYokEtFrame,
           quint8 seciliDilIndis, TKlavyeGosterimdeGizlendiProc KlavyeGosterimdeGizlendiCagirProc,
           TApplicationEventHandler appEventHandler, TEkranOrtam ortam = TEkranOrtam());
    ~TEkran() override;

    bool PlatFormMobilMi() const { return EkranMetrics::PlatFormMobilMi(MyPlatForm); }
    bool getLinuxveyaMacMi() const { return EkranMetrics::LinuxVeyaMacMi(MyPlatForm); }
    quint8 OsNoVer() const { return EkranMetrics::OsNoVer(MyPlatForm); }
    int getDikeyEkranW() const { return DikeyEkranW; }
    int getDikeyEkranH() const { return DikeyEkranH; }
    int getDikeyCozunurlukW() const { return DikeyCozunurlukW; }
    int getDikeyCozunurlukH() const { return DikeyCozunurlukH; }
    double getDikeyXCarpan() const { return DikeyXCarpan; }
    double getDikeyYCarpan() const { return DikeyYCarpan; }
    double getScale() const { return scale; }
    TProgTur getProgTur() const { return ProgTur; }
    bool getTabletMi() const { return tabletMi; }
    quint8 getSeciliDilIndis() const { return seciliDilIndis; }
    // True when the main form is narrower than it is high.
    bool ekranDikeyMi() const;

    void XYCarpanDisaridan(double XC, double YC, int DEkranW, int DEkranH);
    void XYCarpanDisaridan(double XC, double YC);

    int TekilIsimNumaraVer() { return m_sayac.TekilIsimNumaraVer(); }
    TTekilIsimSayaci &tekilSayac() { return m_sayac; }

    int CihazaGoreFontVer(int mdpiFontSize, bool pcMsnFormTipi) const;
    int CihazaGoreFontVerInt(int mdpiFontSize, bool pcMsnFormTipi) const
    {
        return CihazaGoreFontVer(mdpiFontSize, pcMsnFormTipi);
    }

    // A drop shadow: direction 45, distance 5, opacity 0.6, softness 0.2.
    void DialogGolge(QWidget *eklenecekNesne);
    void BunaGolgeEkle(QWidget *eklenecekNesne, double Direction, double Distance, double Opacity, double Softness);

    // Hides the on-screen keyboard when it is up; false when it was not.
    bool KlavyeYokEtOrtak();
    void sonrakiEditSetFocus(TMyEdit *edit);
    TMyKlavyeYokEtFrameDialogsuz *getKlavyeYokEtFrame() const { return MyKlavyeYokEtFrame; }

    // deger plus the positions of the control and of each parent up to (not including) the
    // window; nullptr gives deger.
    static double ClientTopToScreen(const QWidget *nesne, double deger);
    static double ClientLeftToScreen(const QWidget *nesne, double deger);

    TDialogYonetici *getDialogYonetici() const { return DialogYonetici; }
    // Closes the Plus surface dialog that hosts `ben` (nothing when it is hosted by none).
    void YuzeyDialogPlusKapat(QWidget *ben);

    // The messenger's settings file. fullIniName empty: the documents folder (joined with the
    // sub-folder when set) and IniDosyaIsmi. Writes create the missing folders first.
    bool DosyayaYazInt(const QString &section, const QString &ident, int value, const QString &fullIniName = {});
    bool DosyayaYazStr(const QString &section, const QString &ident, const QString &value,
                       const QString &fullIniName = {});
    int DosyadanOkuInt(const QString &section, const QString &ident, int def, const QString &fullIniName = {}) const;
    QString DosyadanOkuStr(const QString &section, const QString &ident, const QString &def,
                           const QString &fullIniName = {}) const;
    bool DosyayaTarihYaz(const QString &section, const QString &ident, const QDateTime &value,
                         const QString &fullIniName = {});
    QDateTime DosyadanTarihOku(const QString &section, const QString &ident, const QDateTime &def,
                               const QString &fullIniName = {}) const;
    QString getIniDosyaIsmi() const { return IniDosyaIsmi; }
    void setIniEkDizin(const QString &ekDizin) { IniEkdizin = ekDizin; }
    QString getInininOlduguDizin(const QString &buDosyaIsminiBirlestir) const;
    QString iniYolu(const QString &fullIniName = {}) const;

    void appEventHandlerIptalEt() { appEventHandler = nullptr; }

    // The platform events (the form's events call them; tests may too).
    void HandleMainFormShow();
    // Returns true when the key is swallowed.
    bool HandleHardwareBack(int key);
    void HandleOrientationMessage();

    ui::Clock &clock() const { return *m_clock; }
    bool onShowTamamMi() const { return onShowTamam; }

    static constexpr int kGeriTusu = 137; // the hardware back key as the platform codes it

protected:
    bool eventFilter(QObject *o, QEvent *e) override;

private:
    QPointer<QWidget> mainForm;
    double scale = 1;
    TPlatForm MyPlatForm;
    int DikeyEkranW = 0, DikeyEkranH = 0;
    int DikeyCozunurlukW = 0, DikeyCozunurlukH = 0;
    double DikeyXCarpan = 0, DikeyYCarpan = 0;
    int pcW = 0, pcH = 0;
    TProgTur ProgTur;
    bool onShowTamam = false;
    TMainFormOnShowOldu MainFormOnShowOldu;
    TOrientationChanged OrientationChangedProc;
    TBackBasildi backProc;
    TArkaOnPlanaGecti arkaOnPlanProc;
    bool KlavyeYokEtFrameFreeEtme = false;
    bool uykuModunaGecmeEngelivar = false;
    bool kapaniyor = false;
    quint8 seciliDilIndis = 1;
    TTekilIsimSayaci m_sayac{900001, 1}; // 1, 2, ..., 900001, then 1 again
    QString IniDosyaIsmi;
    QString IniEkdizin;
    TKlavyeGosterimdeGizlendiProc KlavyeGosterimdeGizlendiCagirProc;
    bool tabletMi = false;
    TApplicationEventHandler appEventHandler;
    QMetaObject::Connection FOrientationChanged;
    TMyKlavyeYokEtFrameDialogsuz *MyKlavyeYokEtFrame = nullptr;
    TDialogYonetici *DialogYonetici = nullptr;
    bool FarkliFontAyari = false;
    bool m_geriTusuYakala = false;
    ui::Clock *m_clock;
};
