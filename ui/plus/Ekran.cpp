/*
 * Keeps the screen measures, platform events and settings access of one main form together. The
 * constructor settles the sizes in one of three ways (phone, plain executable, desktop window
 * imitating a phone) and only then builds the keyboard frame, which takes the width factor. Show,
 * back-key and orientation events arrive through the event filter or the screen's signal and end
 * in the Handle methods, which call the owner's callbacks. The destructor silences those callbacks
 * before it deletes the dialogs and its own keyboard frame.
 */
#include "ui/plus/Ekran.h"

#include "ui/base/ResourceHelpers.h"
#include "common/IniFile.h"
#include "common/Rounding.h"
#include "common/TestProfili.h"
#include "ui/controls/MyEdit.h"
#include "ui/controls/PlatformServices.h"
#include "ui/plus/DialogYonetici.h"
#include "ui/plus/MyKlavyeYokEtFrameDialogsuz.h"

#include <QDir>
#include <QEvent>
#include <QFileInfo>
#include <QGuiApplication>
#include <QInputMethod>
#include <QKeyEvent>
#include <QScreen>

QString GetDeviceClassName()
{
    // Qt offers no device-class service; the desktop platforms have none either.
    return QString();
}

namespace {

TCihazEkrani birincilEkran()
{
    TCihazEkrani c;
    QScreen *s = QGuiApplication::primaryScreen();
    if (!s) {
        // Returning here also leaves the device class empty, so a missing screen can't be taken
        // for a tablet.
        c.ekranServisiVar = false;
        return c;
    }
    c.w = s->size().width();
    c.h = s->size().height();
    c.scale = s->devicePixelRatio();
    c.cihazSinifi = GetDeviceClassName();
    return c;
}

} // namespace

// The clock is chosen in the initializer list because both the dialog registry and the keyboard
// frame receive a reference to it. A null form is allowed: the sizes are still computed and the
// steps that touch the form are skipped.
TEkran::TEkran(QWidget *mainForm_, QWidget *klavyeZemin, TProgTur ProgTur_, TWindowsTestCozunurluk testCozunurluk,
               int pcW_, int pcH_, TMainFormOnShowOldu MainFormOnShowOldu_,
               TOrientationChanged OrientationChangedProc_, TBackBasildi backProc_,
               TArkaOnPlanaGecti arkaOnPlanProc_, bool uykuModunaGecmeEngelivar_, bool TMyEditStyleYukle,
               const QString &uzantisizIniIsmi, TMyKlavyeYokEtFrameDialogsuz *KlavyeYokEtFrame,
               quint8 seciliDilIndis_, TKlavyeGosterimdeGizlendiProc KlavyeGosterimdeGizlendiCagirProc_,
               TApplicationEventHandler appEventHandler_, TEkranOrtam ortam)
    : mainForm(mainForm_), MyPlatForm(ortam.platform), ProgTur(ProgTur_),
      m_clock(ortam.clock ? ortam.clock : &ui::systemClock())
{
    // 1-3: the owner's settings.
    MainFormOnShowOldu = std::move(MainFormOnShowOldu_);
    OrientationChangedProc = std::move(OrientationChangedProc_);
    backProc = std::move(backProc_);
    arkaOnPlanProc = std::move(arkaOnPlanProc_);
    uykuModunaGecmeEngelivar = uykuModunaGecmeEngelivar_;
    pcW = pcW_;
    pcH = pcH_;
    seciliDilIndis = seciliDilIndis_;
    IniDosyaIsmi = uzantisizIniIsmi + QStringLiteral(".ini");
    KlavyeGosterimdeGizlendiCagirProc = std::move(KlavyeGosterimdeGizlendiCagirProc_);
    appEventHandler = std::move(appEventHandler_);

    // 4: the Plus dialog registry.
    DialogYonetici = new TDialogYonetici(*m_clock);

    // 5: screen size and factors.
    QWidget *form = mainForm.data();
    const bool pencere = form && form->isWindow();
    const bool henuzGorunmedi = form && !form->isVisible();
    if (PlatFormMobilMi()) {
        // On a phone platform the caller's program type is overridden.
        ProgTur = ptMobilTest;
        const TCihazEkrani c = ortam.cihazEkrani ? ortam.cihazEkrani() : birincilEkran();
        if (c.ekranServisiVar) {
            // Sorting the sides gives portrait measures however the device is held: 800 x 360 at
            // scale 3 becomes 360 x 800, a resolution of 1080 x 2400 and factors of 1.125 and
            // about 1.67.
            const double kisa = c.h > c.w ? c.w : c.h;
            const double uzun = c.h > c.w ? c.h : c.w;
            DikeyEkranW = RoundToInt(kisa);
            DikeyEkranH = RoundToInt(uzun);
            scale = c.scale;
            // Computed from the already rounded logical size, so the two sizes stay consistent:
            // 411.4 wide at scale 2.625 gives 411, then 1078.875, then 1079.
            DikeyCozunurlukW = RoundToInt(scale * DikeyEkranW);
            DikeyCozunurlukH = RoundToInt(scale * DikeyEkranH);
            DikeyXCarpan = DikeyEkranW / 320.0;
            DikeyYCarpan = DikeyEkranH / 480.0;
        }
        if (pencere && henuzGorunmedi)
            form->setWindowFlags(form->windowFlags() | Qt::FramelessWindowHint);
        // 6: tablets get smaller layouts.
        if (EkranMetrics::IsTabletDevice(c.cihazSinifi)) {
            // Only the factors shrink, the screen size stays as reported: a width of 768 gives
            // 2.4, then 1.68.
            tabletMi = true;
            DikeyXCarpan *= 0.7;
            DikeyYCarpan *= 0.7;
        }
    } else if (ProgTur == ptExeTest || ProgTur == ptExeGercek) {
        // The caller's size stands in for the screen here, so 400 x 600 gives 1.25 for both
        // factors.
        DikeyEkranW = pcW;
        DikeyEkranH = pcH;
        scale = 1;
        DikeyCozunurlukW = DikeyEkranW;
        DikeyCozunurlukH = DikeyEkranH;
        DikeyXCarpan = pcW / 320.0;
        DikeyYCarpan = pcH / 480.0;
        if (form) {
            if (pencere) {
                // Changing the flags re-creates a shown window, so the border is set only
                // before the window first appears; the size is fixed either way (Qt's size is
                // the client area, no border arithmetic needed).
                if (henuzGorunmedi)
                    form->setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint
                                         | Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint
                                         | Qt::WindowCloseButtonHint);
                form->setFixedSize(pcW, pcH);
            } else {
                // A form embedded in another widget is no window: it gets a starting size that its
                // parent may still change, and its flags are left alone.
                form->resize(pcW, pcH);
            }
        }
    } else { // desktop window imitating a phone
        const TTestProfili p = DikeyTestProfili(testCozunurluk);
        DikeyEkranW = p.W;
        DikeyEkranH = p.H;
        DikeyXCarpan = p.XCarpan;
        DikeyYCarpan = p.YCarpan;
        scale = 1;
        DikeyCozunurlukW = DikeyEkranW;
        DikeyCozunurlukH = DikeyEkranH;
        if (form) {
            if (pencere && henuzGorunmedi)
                form->setWindowFlags(Qt::Window | Qt::FramelessWindowHint);
            form->resize(p.W, p.H);
            if (pencere)
                if (QScreen *s = form->screen() ? form->screen() : QGuiApplication::primaryScreen()) {
                    // Centres within the area free of task bars. The top-left corner is added
                    // because a second screen need not start at 0,0: a 360 x 640 form in a free
                    // area of 1920 x 1040 lands 780 right and 200 down from that corner.
                    const QRect a = s->availableGeometry();
                    form->move(a.topLeft()
                               + QPoint(RoundToInt((a.width() - p.W) / 2.0), RoundToInt((a.height() - p.H) / 2.0)));
                }
        }
    }

    // 7 and 9: our own filter for the form's show and (when asked) the hardware back key.
    m_geriTusuYakala = bool(backProc);
    // Installed even without a back callback, because the show event comes through the same
    // filter.
    if (form)
        form->installEventFilter(this);

    // 8: orientation changes of the form's screen.
    if (OrientationChangedProc) {
        // With no orientation callback nothing is connected, so the keyboard and dialog steps of
        // HandleOrientationMessage then run only when it is called directly.
        QScreen *s = form && form->screen() ? form->screen() : QGuiApplication::primaryScreen();
        if (s)
            FOrientationChanged =
                connect(s, &QScreen::orientationChanged, this, [this] { HandleOrientationMessage(); });
    }

    // 10: keyboard avoidance.
    if (KlavyeYokEtFrame) {
        // A frame handed in stays the caller's: the flag keeps the destructor from deleting it,
        // and the keyboard callback is not attached to it here.
        MyKlavyeYokEtFrame = KlavyeYokEtFrame;
        KlavyeYokEtFrameFreeEtme = true;
    } else {
        // Looks the callback up at each report instead of capturing it, so that the destructor can
        // silence the frame by clearing the member. The local copy keeps the callable alive should
        // the call itself clear or replace that member.
        auto ilet = [this](bool gosterimde) {
            if (KlavyeGosterimdeGizlendiCagirProc) {
                auto cb = KlavyeGosterimdeGizlendiCagirProc;
                cb(gosterimde);
            }
        };
        QInputMethod *im = ortam.uygulamaKlavyesi ? QGuiApplication::inputMethod() : ortam.inputMethod;
        MyKlavyeYokEtFrame =
            new TMyKlavyeYokEtFrameDialogsuz(form, klavyeZemin, 0, DikeyXCarpan, ilet, im, *m_clock);
    }

    // 11: the edit style.
    if (TMyEditStyleYukle && form) {
        // Appended after the form's own sheet, so existing rules stay and the later ones win where
        // both are equally specific.
        const QString stil = LoadStyleBookFromResource(QStringLiteral("MyEditstyle"));
        if (!stil.isEmpty())
            form->setStyleSheet(form->styleSheet() + QLatin1Char('\n') + stil);
    }
}

TEkran::~TEkran()
{
    // Set first, so that form events arriving during the teardown are ignored by eventFilter.
    kapaniyor = true;
    if (mainForm)
        mainForm->removeEventFilter(this); // ours only
    MainFormOnShowOldu = nullptr;
    backProc = nullptr;
    m_geriTusuYakala = false;
    KlavyeGosterimdeGizlendiCagirProc = nullptr;
    if (FOrientationChanged)
        disconnect(FOrientationChanged);
    OrientationChangedProc = nullptr;
    // Deleted only after the callbacks are cleared, so closing a dialog can't reach the owner
    // through them.
    delete DialogYonetici; // closes every open and queued Plus dialog
    DialogYonetici = nullptr;
    if (!KlavyeYokEtFrameFreeEtme)
        delete MyKlavyeYokEtFrame;
    MyKlavyeYokEtFrame = nullptr;
    mainForm.clear();
}

bool TEkran::ekranDikeyMi() const
{
    // A square form, or one already destroyed, counts as not portrait.
    return mainForm && mainForm->width() < mainForm->height();
}

void TEkran::XYCarpanDisaridan(double XC, double YC, int DEkranW, int DEkranH)
{
    // The pixel resolution and the scale keep their constructor values; only the factors and the
    // logical size change.
    DikeyXCarpan = XC;
    DikeyYCarpan = YC;
    DikeyEkranW = DEkranW;
    DikeyEkranH = DEkranH;
}

void TEkran::XYCarpanDisaridan(double XC, double YC)
{
    DikeyXCarpan = XC;
    DikeyYCarpan = YC;
}

int TEkran::CihazaGoreFontVer(int mdpiFontSize, bool pcMsnFormTipi) const
{
    // The font rule itself has no access to this object, so everything it depends on is handed
    // over in one struct.
    EkranMetrics::FontGirdisi g;
    g.X = DikeyXCarpan;
    g.dikeyEkranW = DikeyEkranW;
    g.dikeyEkranH = DikeyEkranH;
    g.masaustu = !PlatFormMobilMi();
    g.farkliFontAyari = FarkliFontAyari;
    return EkranMetrics::MsnFontBoyutu(g, mdpiFontSize, pcMsnFormTipi);
}

void TEkran::DialogGolge(QWidget *eklenecekNesne) { AddShadowEffect(eklenecekNesne, 45, 5, 0.6, 0.2); }

void TEkran::BunaGolgeEkle(QWidget *eklenecekNesne, double Direction, double Distance, double Opacity,
                           double Softness)
{
    AddShadowEffect(eklenecekNesne, Direction, Distance, Opacity, Softness);
}

bool TEkran::KlavyeYokEtOrtak()
{
    // The result matters to HandleHardwareBack: true means this key press has been used up.
    if (MyKlavyeYokEtFrame && MyKlavyeYokEtFrame->KlavyeGosterimdeMi()) {
        MyKlavyeYokEtFrame->KlavyeYokEtFrame();
        return true;
    }
    return false;
}

void TEkran::sonrakiEditSetFocus(TMyEdit *edit)
{
    // The frame takes charge of the move when there is one; plain Qt focus is the fallback.
    if (MyKlavyeYokEtFrame)
        MyKlavyeYokEtFrame->sonrakiEditSetFocus(edit);
    else if (edit)
        edit->setFocus(Qt::OtherFocusReason);
}

double TEkran::ClientTopToScreen(const QWidget *nesne, double deger)
{
    // The window's own position is left out, so the result is relative to the window and not to
    // the desktop: deger 5 for a control at y 10 in a panel at y 40 gives 55.
    for (const QWidget *w = nesne; w && !w->isWindow(); w = w->parentWidget())
        deger += w->y();
    return deger;
}

double TEkran::ClientLeftToScreen(const QWidget *nesne, double deger)
{
    for (const QWidget *w = nesne; w && !w->isWindow(); w = w->parentWidget())
        deger += w->x();
    return deger;
}

void TEkran::YuzeyDialogPlusKapat(QWidget *ben)
{
    if (DialogYonetici)
        DialogYonetici->YuzeyDialogPlusKapat(ben);
}

// ---------------------------------------------------------------------------------------------
// Settings file

QString TEkran::getInininOlduguDizin(const QString &buDosyaIsminiBirlestir) const
{
    return EkranMetrics::IniDizini(UserDocumentsFolder(), IniEkdizin, buDosyaIsminiBirlestir);
}

QString TEkran::iniYolu(const QString &fullIniName) const
{
    return EkranMetrics::IniYolu(UserDocumentsFolder(), IniEkdizin, IniDosyaIsmi, fullIniName);
}

namespace {

// The folder of a file about to be written; false when it cannot be made.
bool klasoruHazirla(const QString &dosya)
{
    // mkpath also succeeds when the folder already exists, so repeated writes pass through.
    const QString dizin = QFileInfo(dosya).absolutePath();
    return QDir().mkpath(dizin);
}

} // namespace

bool TEkran::DosyayaYazInt(const QString &section, const QString &ident, int value, const QString &fullIniName)
{
    // The path is resolved once, so the folder prepared and the file written can't differ. False
    // means that either the folder or the write failed.
    const QString yol = iniYolu(fullIniName);
    if (!klasoruHazirla(yol))
        return false;
    TIniFile ini(yol);
    return ini.writeInteger(section, ident, value);
}

bool TEkran::DosyayaYazStr(const QString &section, const QString &ident, const QString &value,
                           const QString &fullIniName)
{
    const QString yol = iniYolu(fullIniName);
    if (!klasoruHazirla(yol))
        return false;
    TIniFile ini(yol);
    return ini.writeString(section, ident, value);
}

int TEkran::DosyadanOkuInt(const QString &section, const QString &ident, int def, const QString &fullIniName) const
{
    // Reading creates no folder, unlike writing.
    const TIniFile ini(iniYolu(fullIniName));
    return ini.readInteger(section, ident, def);
}

QString TEkran::DosyadanOkuStr(const QString &section, const QString &ident, const QString &def,
                               const QString &fullIniName) const
{
    const TIniFile ini(iniYolu(fullIniName));
    return ini.readString(section, ident, def);
}

bool TEkran::DosyayaTarihYaz(const QString &section, const QString &ident, const QDateTime &value,
                             const QString &fullIniName)
{
    return DosyayaYazStr(section, ident, EkranMetrics::TarihYazisi(value), fullIniName);
}

QDateTime TEkran::DosyadanTarihOku(const QString &section, const QString &ident, const QDateTime &def,
                                   const QString &fullIniName) const
{
    // The empty text default lets a missing key and an unreadable date end alike: TarihOku answers
    // both with def.
    return EkranMetrics::TarihOku(DosyadanOkuStr(section, ident, QString(), fullIniName), def);
}

// ---------------------------------------------------------------------------------------------
// Platform events

void TEkran::HandleMainFormShow()
{
    if (onShowTamam)
        return;
    // Set before the callback runs, so a show event raised from inside it doesn't start it again.
    // Later shows, after a hide for instance, are ignored too.
    onShowTamam = true;
    // Qt sizes the client area itself: no border arithmetic on the desktop.
    if (MainFormOnShowOldu) {
        auto cb = MainFormOnShowOldu;
        cb(pcW, pcH);
    }
}

bool TEkran::HandleHardwareBack(int key)
{
    if (key != kGeriTusu && key != Qt::Key_Back)
        return false;
    if (MyPlatForm == xxAndroid) {
        // The order gives back its two steps: with the keyboard up the first press only hides it,
        // and the next one reaches the owner.
        if (!KlavyeYokEtOrtak() && backProc) {
            auto cb = backProc;
            cb();
        }
    }
    return true; // swallowed on every platform
}

void TEkran::HandleOrientationMessage()
{
    // Keyboard and dialogs are dealt with before the owner is told, so its callback runs after
    // both have reacted.
    KlavyeYokEtOrtak();
    if (DialogYonetici)
        DialogYonetici->OrientationChanged();
    if (OrientationChangedProc) {
        auto cb = OrientationChangedProc;
        cb();
    }
}

bool TEkran::eventFilter(QObject *o, QEvent *e)
{
    if (o == mainForm.data() && !kapaniyor) {
        switch (e->type()) {
        case QEvent::Show:
            HandleMainFormShow();
            break;
        case QEvent::KeyPress:
        case QEvent::KeyRelease:
            // Without a back callback the key passes on to the form untouched. With one, press and
            // release are both swallowed but only the release acts, so one stroke gives one back
            // step.
            if (m_geriTusuYakala) {
                auto *k = static_cast<QKeyEvent *>(e);
                if (k->key() == kGeriTusu || k->key() == Qt::Key_Back) {
                    if (e->type() == QEvent::KeyRelease)
                        HandleHardwareBack(k->key());
                    return true;
                }
            }
            break;
        default:
            break;
        }
    }
    // The base class filters nothing, so the show event still reaches the form.
    return QObject::eventFilter(o, e);
}
