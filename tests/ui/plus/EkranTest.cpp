// The screen context over a main form: factors, profiles, form events, settings file.

#include "common/IniFile.h"
#include "ui/plus/DialogYonetici.h"
#include "ui/plus/Ekran.h"
#include "ui/plus/frShowMsgDialogPlus.h"
#include "ui/plus/MyKlavyeYokEtFrameDialogsuz.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QInputMethod>
#include <QKeyEvent>
#include <QTemporaryDir>

#include <memory>

namespace {

// Constructor arguments for ekranYap. The defaults describe a 960 x 640 desktop window on the
// build's own platform, so a test sets only what it is about.
struct Kur {
    TProgTur tur = ptExeTest;
    TWindowsTestCozunurluk profil = wtXHDPI;
    int w = 960, h = 640;
    TPlatForm platform = BuildIdentity::kPlatform;
    // Answers for the device's screen; the phone tests set it so that sizes do not depend on the
    // machine running them.
    std::function<TCihazEkrani()> cihaz;
    TMainFormOnShowOldu onShow;
    TOrientationChanged orient;
    TBackBasildi back;
};

// The context works on the form and clock it is given, so callers declare both before the returned
// pointer. Locals are destroyed in reverse order, which ends the context while they still exist.
std::unique_ptr<TEkran> ekranYap(QWidget *form, QWidget *zemin, ui::Clock &clock, const Kur &k)
{
    TEkranOrtam o;
    o.platform = k.platform;
    o.clock = &clock;
    // Keeps the application's input method out of these tests;
    // ConnectsAndDisconnectsOnlyItsOwnHandlers leaves this setting alone because it needs that
    // object.
    o.uygulamaKlavyesi = false;
    o.cihazEkrani = k.cihaz;
    return std::make_unique<TEkran>(form, zemin, k.tur, k.profil, k.w, k.h, k.onShow, k.orient, k.back, nullptr,
                                    false, false, QStringLiteral("KelvozListem"), nullptr, 1, nullptr, nullptr, o);
}

// Counts what reaches the form through its own filter (the room side's handlers).
class Sayac : public QObject
{
public:
    int show = 0, tus = 0;

protected:
    // Qt runs the filter installed last first. A counter installed before the context therefore
    // runs after it and sees only what the context did not swallow. Returning false lets the event
    // go on to the form.
    bool eventFilter(QObject *, QEvent *e) override
    {
        if (e->type() == QEvent::Show)
            ++show;
        if (e->type() == QEvent::KeyRelease)
            ++tus;
        return false;
    }
};

// sendEvent delivers before it returns and does not take ownership, so the event can live on the
// stack and the counters can be checked straight after the call.
void tusBirak(QWidget *w, int key)
{
    QKeyEvent e(QEvent::KeyRelease, key, Qt::NoModifier);
    QApplication::sendEvent(w, &e);
}

} // namespace

// The factors are the window size over a 320 x 480 base: 960 / 320 = 3 and 640 / 480 = 1.33333. At
// scale 1 the resolution equals the window size.
TEST(Ekran, DesktopWindowFactors)
{
    ui::FakeClock clock;
    QWidget form;
    auto e = ekranYap(&form, nullptr, clock, Kur{});
    EXPECT_DOUBLE_EQ(e->getDikeyXCarpan(), 3);
    EXPECT_NEAR(e->getDikeyYCarpan(), 1.33333, 1e-5);
    EXPECT_EQ(e->getDikeyEkranW(), 960);
    EXPECT_EQ(e->getDikeyEkranH(), 640);
    EXPECT_EQ(e->getDikeyCozunurlukW(), 960);
    EXPECT_DOUBLE_EQ(e->getScale(), 1);
    EXPECT_FALSE(e->ekranDikeyMi());
    EXPECT_FALSE(e->PlatFormMobilMi());
    EXPECT_TRUE(e->getLinuxveyaMacMi());
    EXPECT_EQ(e->OsNoVer(), 2);
    EXPECT_EQ(e->getProgTur(), ptExeTest);
    // The window is fixed at the asked client size; its border is set before it first shows.
    EXPECT_EQ(form.size(), QSize(960, 640));
    // Equal minimum and maximum sizes are what keep the user from resizing the window.
    EXPECT_EQ(form.minimumSize(), QSize(960, 640));
    EXPECT_EQ(form.maximumSize(), QSize(960, 640));
    EXPECT_TRUE(form.windowFlags() & Qt::WindowMinimizeButtonHint);
    EXPECT_FALSE(form.windowFlags() & Qt::WindowMaximizeButtonHint);
    EXPECT_EQ(e->CihazaGoreFontVer(14, true), 50);
    EXPECT_EQ(e->CihazaGoreFontVerInt(14, true), 50);
    // With two arguments only the factors change and the stored size stays; the four-argument call
    // below replaces the size as well.
    e->XYCarpanDisaridan(1, 1);
    EXPECT_EQ(e->getDikeyEkranW(), 960);
    e->XYCarpanDisaridan(2, 2, 100, 200);
    EXPECT_EQ(e->getDikeyEkranH(), 200);
}

TEST(Ekran, PhoneProfileOnTheDesktop)
{
    ui::FakeClock clock;
    QWidget form;
    Kur k;
    k.tur = ptMobilTest;
    k.profil = wtHDPI;
    auto e = ekranYap(&form, nullptr, clock, k);
    // The profile wins over the 960 x 640 still in Kur: size and factors come from the wtHDPI row,
    // including its stored 1.6666.
    EXPECT_EQ(e->getDikeyEkranW(), 480);
    EXPECT_EQ(e->getDikeyEkranH(), 800);
    EXPECT_DOUBLE_EQ(e->getDikeyXCarpan(), 1.5);
    EXPECT_DOUBLE_EQ(e->getDikeyYCarpan(), 1.6666);
    EXPECT_EQ(form.size(), QSize(480, 800));
    EXPECT_TRUE(form.windowFlags() & Qt::FramelessWindowHint);
    EXPECT_TRUE(e->ekranDikeyMi());
    // 800 / 480 = 1.667 is above 1.5, so the plain factor applies: 14 x 1.5 = 21.
    EXPECT_EQ(e->CihazaGoreFontVer(14, false), 21);
}

TEST(Ekran, PhonePlatformReadsTheScreenAndShrinksOnTablets)
{
    ui::FakeClock clock;
    QWidget form;
    Kur k;
    k.platform = xxAndroid;
    k.cihaz = [] {
        TCihazEkrani c;
        c.w = 1024.4; // landscape: the shorter side becomes the width
        c.h = 767.6;
        c.scale = 2;
        c.cihazSinifi = QStringLiteral("Tablet");
        return c;
    };
    auto e = ekranYap(&form, nullptr, clock, k);
    // Kur still asks for ptExeTest; a phone platform overrides that.
    EXPECT_EQ(e->getProgTur(), ptMobilTest);
    // Sizes are rounded before the scale is applied: 767.6 becomes 768 and then 1536. Scaling
    // first would give 1535.2 and 2048.8, which do not lead to the expected pair.
    EXPECT_EQ(e->getDikeyEkranW(), 768);
    EXPECT_EQ(e->getDikeyEkranH(), 1024);
    EXPECT_EQ(e->getDikeyCozunurlukW(), 1536);
    EXPECT_EQ(e->getDikeyCozunurlukH(), 2048);
    EXPECT_TRUE(e->getTabletMi());
    // A tablet takes 0.7 of the usual factor: 768 / 320 = 2.4 becomes 1.68, and 1024 / 480 = 2.133
    // becomes 1.493.
    EXPECT_DOUBLE_EQ(e->getDikeyXCarpan(), 768 / 320.0 * 0.7);
    EXPECT_DOUBLE_EQ(e->getDikeyYCarpan(), 1024 / 480.0 * 0.7);

    // No screen service: sizes and factors stay 0.
    QWidget form2;
    k.cihaz = [] {
        TCihazEkrani c;
        c.ekranServisiVar = false;
        return c;
    };
    auto e2 = ekranYap(&form2, nullptr, clock, k);
    EXPECT_EQ(e2->getDikeyEkranW(), 0);
    EXPECT_DOUBLE_EQ(e2->getDikeyXCarpan(), 0);
    EXPECT_FALSE(e2->getTabletMi());
    // The font rule of a phone (portrait 768 x 1024, X 2.4): 14 x 1.752.
    e2->XYCarpanDisaridan(2.4, 2.133, 768, 1024);
    // The true flag does not bring in the desktop form rule on a phone; that would give 14 x 2.4 x
    // 1.2 = 40.
    EXPECT_EQ(e2->CihazaGoreFontVer(14, true), 25);
}

TEST(Ekran, ShowHandlerRunsOnce)
{
    ui::FakeClock clock;
    QWidget form;
    int kac = 0;
    QSize boyut;
    Kur k;
    // The handler captures locals by reference, so they are declared before the context that keeps
    // it.
    k.onShow = [&](int w, int h) {
        ++kac;
        boyut = QSize(w, h);
    };
    auto e = ekranYap(&form, nullptr, clock, k);
    form.show();
    EXPECT_EQ(kac, 1);
    EXPECT_EQ(boyut, QSize(960, 640));
    form.hide();
    // Hiding and showing again sends a second Show event, so the count stays at 1 only because the
    // context remembers that the first one was handled.
    form.show();
    EXPECT_EQ(kac, 1);
    EXPECT_TRUE(e->onShowTamamMi());
}

TEST(Ekran, HardwareBackKey)
{
    ui::FakeClock clock;
    QWidget form;
    Sayac arkadaki; // installed first, so it hears what the context lets through
    form.installEventFilter(&arkadaki);
    int geri = 0;
    Kur k;
    k.back = [&] { ++geri; };
    auto masaustu = ekranYap(&form, nullptr, clock, k);
    tusBirak(&form, TEkran::kGeriTusu);
    EXPECT_EQ(arkadaki.tus, 0); // swallowed
    EXPECT_EQ(geri, 0);         // but nothing called on the desktop
    tusBirak(&form, Qt::Key_A);
    EXPECT_EQ(arkadaki.tus, 1); // other keys pass
    // Ends the desktop context before the Android one is made with the same back handler, so that
    // the counts below can come from one context alone.
    masaustu.reset();
    form.removeEventFilter(&arkadaki);

    QWidget form2;
    k.platform = xxAndroid;
    // A phone with a screen service, 480 x 800 at scale 1 and no device class.
    k.cihaz = [] { return TCihazEkrani{true, 480, 800, 1, {}}; };
    auto android = ekranYap(&form2, nullptr, clock, k);
    tusBirak(&form2, TEkran::kGeriTusu);
    EXPECT_EQ(geri, 1);
    // The return value says whether the key was used up. The key event above made the count 1 and
    // this direct call makes it 2.
    EXPECT_TRUE(android->HandleHardwareBack(Qt::Key_Back));
    EXPECT_EQ(geri, 2);
    EXPECT_FALSE(android->HandleHardwareBack(Qt::Key_A)); // other keys pass
}

TEST(Ekran, ConnectsAndDisconnectsOnlyItsOwnHandlers)
{
    ui::FakeClock clock;
    QWidget form;
    Sayac oda; // the room side, installed before the context
    form.installEventFilter(&oda);
    int klavyeBildirimi = 0;
    QInputMethod *im = QGuiApplication::inputMethod();
    // This connection has no receiver object to end it, and the input method outlives the test. It
    // must be cut by hand before the captured counter goes out of scope.
    auto bag = QObject::connect(im, &QInputMethod::visibleChanged, [&] { ++klavyeBildirimi; });

    int geri = 0;
    Kur k;
    k.back = [&] { ++geri; };
    {
        // The inner block exists to run the context's destructor while the form, the counter and
        // the connection are still in place. A destructor that removed every filter or connection,
        // not just its own, would fail the checks after it.
        TEkranOrtam o;
        o.clock = &clock; // the application's input method
        TEkran e(&form, nullptr, ptExeTest, wtXHDPI, 640, 480, nullptr, nullptr, k.back, nullptr, false, false,
                 QStringLiteral("KelvozListem"), nullptr, 1, nullptr, nullptr, o);
        tusBirak(&form, TEkran::kGeriTusu);
        EXPECT_EQ(oda.tus, 0); // swallowed by the context
    }
    // The context is gone: the room side still hears the form and the input method.
    form.show();
    EXPECT_EQ(oda.show, 1);
    tusBirak(&form, TEkran::kGeriTusu); // no longer swallowed
    EXPECT_EQ(oda.tus, 1);
    // The signal is raised by hand, so no real on-screen keyboard is needed.
    emit im->visibleChanged();
    EXPECT_EQ(klavyeBildirimi, 1);
    // The back handler was not called at all: the desktop context swallowed the first key without
    // calling it, and the second came after the context had gone.
    EXPECT_EQ(geri, 0);
    QObject::disconnect(bag);
    form.removeEventFilter(&oda);
}

TEST(Ekran, KeyboardObjectHandedInIsNotFreed)
{
    ui::FakeClock clock;
    QWidget form;
    QWidget panel(&form);
    auto *klavye = new TMyKlavyeYokEtFrameDialogsuz(&form, &panel, 0, 1, nullptr, nullptr, clock);
    // QPointer turns null when its object is deleted, which makes it possible to check after the
    // block whether the context freed the keyboard object.
    QPointer<TMyKlavyeYokEtFrameDialogsuz> izle(klavye);
    {
        TEkranOrtam o;
        o.clock = &clock;
        o.uygulamaKlavyesi = false;
        TEkran e(&form, &panel, ptExeTest, wtXHDPI, 640, 480, nullptr, nullptr, nullptr, nullptr, false, false,
                 QStringLiteral("K"), klavye, 1, nullptr, nullptr, o);
        EXPECT_EQ(e.getKlavyeYokEtFrame(), klavye);
        EXPECT_FALSE(e.KlavyeYokEtOrtak());
    }
    EXPECT_FALSE(izle.isNull());
    // Ownership stayed with the caller, so the test deletes the object itself, while the form and
    // panel still exist.
    delete klavye;
}

TEST(Ekran, OrientationRelaysOutOpenDialogs)
{
    ui::FakeClock clock;
    QWidget form;
    QWidget zemin(&form);
    zemin.setGeometry(0, 0, 1000, 800);
    int kac = 0;
    Kur k;
    k.orient = [&] { ++kac; };
    auto e = ekranYap(&form, &zemin, clock, k);
    // The last two arguments are the box's share of the surface. Half of 1000 is 500, which the
    // desktop cap holds at 450.
    auto *m = new TfrShowMsgDialogPlus(&zemin, QStringLiteral("m"), e.get(), QStringLiteral("Döndü"), 0, nullptr, true,
                                       0.5, 0.5);
    EXPECT_DOUBLE_EQ(m->kutu.w, 450);
    zemin.resize(600, 400);
    // Calls the orientation handler directly, so no real device rotation is needed. It runs the
    // caller's callback and lays out the open dialog again.
    e->HandleOrientationMessage();
    EXPECT_EQ(kac, 1);
    // Half of 600 is 300 and half of 400 is 200, both under the caps. Working from the earlier 450
    // instead of the kept fraction would give a wrong width.
    EXPECT_DOUBLE_EQ(m->kutu.w, 300); // re-computed from the surface (fraction kept)
    EXPECT_DOUBLE_EQ(m->kutu.h, 200);
    EXPECT_TRUE(m->TimertekrarAyarla().isActive()); // once more 50 ms later
    // The timer runs on the fake clock, so the second layout comes exactly here and the test does
    // not wait. The timer then stops, which shows that it fires once.
    clock.advance(50);
    EXPECT_FALSE(m->TimertekrarAyarla().isActive());
}

TEST(Ekran, ClientCoordinates)
{
    // Without a widget there is no offset to add, and the value comes back unchanged.
    EXPECT_DOUBLE_EQ(TEkran::ClientTopToScreen(nullptr, 7), 7);
    QWidget form;
    QWidget a(&form);
    a.move(10, 20);
    QWidget b(&a);
    b.move(3, 4);
    // The offsets add up through the parents: 1 + 4 + 20 = 25 from the top, and 0 + 3 + 10 = 13
    // from the left.
    EXPECT_DOUBLE_EQ(TEkran::ClientTopToScreen(&b, 1), 25);
    EXPECT_DOUBLE_EQ(TEkran::ClientLeftToScreen(&b, 0), 13);
}

TEST(Ekran, UniqueNumbersCountFromOne)
{
    ui::FakeClock clock;
    QWidget form;
    auto e = ekranYap(&form, nullptr, clock, Kur{});
    // Starting at 1 also shows that building the context uses up no number.
    EXPECT_EQ(e->TekilIsimNumaraVer(), 1);
    EXPECT_EQ(e->TekilIsimNumaraVer(), 2);
    // setDeger sets the last number given, not the next one: after 900000 comes 900001, and then
    // the count wraps to 1.
    e->tekilSayac().setDeger(900000);
    EXPECT_EQ(e->TekilIsimNumaraVer(), 900001);
    EXPECT_EQ(e->TekilIsimNumaraVer(), 1);
}

TEST(Ekran, SettingsFileRoundTripInAFolderThatDoesNotExistYet)
{
    QTemporaryDir tmp;
    ASSERT_TRUE(tmp.isValid());
    const QString belgeler = tmp.filePath(QStringLiteral("Documents"));
    // The folder is set outside the context and would outlast this test, so the last line resets
    // it before the temporary folder is removed.
    SetUserDocumentsFolder(belgeler);
    ui::FakeClock clock;
    QWidget form;
    auto e = ekranYap(&form, nullptr, clock, Kur{});
    EXPECT_EQ(e->getIniDosyaIsmi(), QStringLiteral("KelvozListem.ini"));
    EXPECT_EQ(e->iniYolu(), QDir(belgeler).filePath(QStringLiteral("KelvozListem.ini")));

    // Reading creates nothing.
    EXPECT_EQ(e->DosyadanOkuInt(QStringLiteral("Ayar"), QStringLiteral("Ses"), 7), 7);
    // A program that only reads its settings must leave no folder behind; the first write below is
    // what creates it.
    EXPECT_FALSE(QDir(belgeler).exists());

    // The subfolder goes between the documents folder and the file name. It takes effect on the
    // next access, and the write creates both of its missing levels.
    e->setIniEkDizin(QStringLiteral("msn/ayar"));
    EXPECT_TRUE(e->DosyayaYazInt(QStringLiteral("Ayar"), QStringLiteral("Ses"), 42));
    const QString yol = QDir(belgeler).filePath(QStringLiteral("msn/ayar/KelvozListem.ini"));
    EXPECT_TRUE(QFile::exists(yol));
    // Given a file name, this returns the full path of that file in the settings folder, not the
    // folder alone.
    EXPECT_EQ(e->getInininOlduguDizin(QStringLiteral("x.ini")), QDir(belgeler).filePath(QStringLiteral("msn/ayar/x.ini")));
    EXPECT_EQ(e->DosyadanOkuInt(QStringLiteral("Ayar"), QStringLiteral("Ses"), 7), 42);
    EXPECT_EQ(e->DosyadanOkuInt(QStringLiteral("Ayar"), QStringLiteral("Yok"), -1), -1);

    // Letters outside ASCII must come back unchanged from the file.
    EXPECT_TRUE(e->DosyayaYazStr(QStringLiteral("Ayar"), QStringLiteral("Nick"), QStringLiteral("ÇAĞRI")));
    EXPECT_EQ(e->DosyadanOkuStr(QStringLiteral("Ayar"), QStringLiteral("Nick"), {}), QStringLiteral("ÇAĞRI"));

    const QDateTime t(QDate(2026, 12, 14), QTime(9, 5, 0));
    EXPECT_TRUE(e->DosyayaTarihYaz(QStringLiteral("Ayar"), QStringLiteral("Son"), t));
    // The date is stored as plain text in the unpadded day/month/year form, so it can also be read
    // as a string.
    EXPECT_EQ(e->DosyadanOkuStr(QStringLiteral("Ayar"), QStringLiteral("Son"), {}), QStringLiteral("14/12/2026 9:5:0"));
    EXPECT_EQ(e->DosyadanTarihOku(QStringLiteral("Ayar"), QStringLiteral("Son"), QDateTime()), t);
    const QDateTime def(QDate(2001, 2, 3), QTime(4, 5, 6));
    // The key exists but holds a nickname. Unreadable text is treated like a missing key, and the
    // default comes back.
    EXPECT_EQ(e->DosyadanTarihOku(QStringLiteral("Ayar"), QStringLiteral("Nick"), def), def); // not a date
    EXPECT_EQ(e->DosyadanTarihOku(QStringLiteral("Ayar"), QStringLiteral("Yok"), def), def);

    // A full name goes where it says.
    const QString tam = tmp.filePath(QStringLiteral("baska/tam.ini"));
    // A full name bypasses both the documents folder and the subfolder set above, and its missing
    // folder is created too.
    EXPECT_TRUE(e->DosyayaYazInt(QStringLiteral("A"), QStringLiteral("b"), 5, tam));
    EXPECT_EQ(e->DosyadanOkuInt(QStringLiteral("A"), QStringLiteral("b"), 0, tam), 5);
    // The same section and key read without the full name give the default, which shows that the
    // value did not also land in the usual file.
    EXPECT_EQ(e->DosyadanOkuInt(QStringLiteral("A"), QStringLiteral("b"), 0), 0);
    SetUserDocumentsFolder(QString());
}
