// The Plus dialogs to assistive technology and on the keyboard: each announces itself with its
// message, names every control (colour swatches and the close picture included), and Escape
// answers the ones that have a cancel.

#include "tests/ui/plus/PlusFixture.h"

#include "ui/base/Erisilebilirlik.h"
#include "ui/controls/MyButtonRect.h"
#include "ui/plus/frBrowserDialog.h"
#include "ui/plus/frCoktanSecimDialog.h"
#include "ui/plus/frHintDialogPlus.h"
#include "ui/plus/frInputDialogPlus.h"
#include "ui/plus/frMemoDialog.h"
#include "ui/plus/frMsgDialogPlus.h"
#include "ui/plus/frOnlineAramaDlg.h"
#include "ui/plus/frRenkSecimPlus.h"
#include "ui/plus/frShowMsgDialogPlus.h"
#include "ui/plus/frYuzeyDialogPlus.h"

#include <QAccessible>
#include <QListWidget>
#include <QPointer>
#include <QPushButton>
#include <QTest>

#include <functional>

namespace {

class PlusErisimTest : public PlusFixture
{
protected:
    void SetUp() override
    {
        kur();
        form->show();
        QApplication::setActiveWindow(form.get());
        ASSERT_TRUE(QTest::qWaitForWindowExposed(form.get()));
    }
    static QAccessibleInterface *arayuz(QWidget *w) { return QAccessible::queryAccessibleInterface(w); }
    static void tus(Qt::Key k) { QTest::keyClick(QApplication::focusWidget(), k); }
    // Frees what was handed over and runs the reports.
    void bitir()
    {
        tur();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        tur();
    }
    static TWebGorunumFabrikasi sahteWeb()
    {
        TWebGorunumFabrikasi f;
        f.olustur = [](QWidget *p) { return new QWidget(p); };
        f.yukle = [](QWidget *, const QUrl &) {};
        return f;
    }
};

} // namespace

TEST_F(PlusErisimTest, EveryDialogAnnouncesItselfAndNamesItsControls)
{
    struct Durum
    {
        const char *ad;
        std::function<QWidget *()> ac;
        QAccessible::Role rol;
        QString isim;
        QString aciklama;
    };
    const QString mesaj = QStringLiteral("Bu kişiyi silmek istiyor musunuz?");
    const std::vector<Durum> durumlar = {
        {"toast",
         [&] {
             return new TfrHintDialogPlus(zemin, QStringLiteral("d"), ekran.get(), mesaj, 0, ztZeminTiklanamaz);
         },
         QAccessible::AlertMessage, ui::erisimMetni(ui::ErisimMetni::Bilgi), mesaj},
        {"message",
         [&] { return new TfrShowMsgDialogPlus(zemin, QStringLiteral("d"), ekran.get(), mesaj, 0, nullptr); },
         QAccessible::AlertMessage, ui::erisimMetni(ui::ErisimMetni::Mesaj), mesaj},
        {"confirmation",
         [&] { return new TfrMsgDialogPlus(zemin, QStringLiteral("d"), ekran.get(), mesaj, 0, nullptr, 0, 50); },
         QAccessible::Dialog, ui::erisimMetni(ui::ErisimMetni::Onay), mesaj},
        {"input",
         [&] {
             return new TfrInputDialogPlus(zemin, QStringLiteral("d"), ekran.get(), mesaj, 0, nullptr, 20);
         },
         QAccessible::Dialog, ui::erisimMetni(ui::ErisimMetni::MetinGirisi), mesaj},
        {"colours",
         [&] {
             auto *r = new TfrRenkSecimPlus(zemin, QStringLiteral("d"), ekran.get(), 0, nullptr);
             r->SonradanAyarla();
             return r;
         },
         QAccessible::Dialog, ui::erisimMetni(ui::ErisimMetni::RenkSecimi), QString()},
        {"browser",
         [&] {
             return new TfrBrowserDialog(zemin, QStringLiteral("d"), ekran.get(), QStringLiteral("https://x.test/"),
                                         sahteWeb());
         },
         QAccessible::Dialog, QStringLiteral("x.test"), QString()}, // read by its site, never as "Pencere"
        {"choice",
         [&] {
             new TfrCoktanSecimDialog(QStringLiteral("d"), zemin, ekran.get(), QStringLiteral("Meşgul"),
                                      {QStringLiteral("Çevrimiçi"), QStringLiteral("Meşgul")},
                                      QStringLiteral("Durumunuz"), QStringLiteral("a"), QStringLiteral("b"), nullptr);
             return yon().BuidliyiVer(QStringLiteral("d"));
         },
         QAccessible::Dialog, QStringLiteral("Durumunuz"), QString()},
        {"memo",
         [&] {
             new TfrMemoDialog(QStringLiteral("d"), zemin, ekran.get(), QStringLiteral("Sözleşme"),
                               QStringLiteral("Kabul"), QStringLiteral("Vazgeç"), nullptr);
             return yon().BuidliyiVer(QStringLiteral("d"));
         },
         QAccessible::Dialog, QStringLiteral("Sözleşme"), QString()},
        {"search",
         [&] {
             new TfrOnlineAramaDlg(QStringLiteral("d"), zemin, ekran.get(), QStringLiteral("Nick ara"), 15,
                                   QStringLiteral("k"), QStringLiteral("k_b"), nullptr, nullptr);
             return yon().BuidliyiVer(QStringLiteral("d"));
         },
         QAccessible::Dialog, QStringLiteral("Nick ara"), QString()},
    };
    for (const Durum &d : durumlar) {
        QWidget *dlg = d.ac();
        ASSERT_TRUE(dlg) << d.ad;
        duzen();
        QAccessibleInterface *i = arayuz(dlg);
        EXPECT_EQ(i->role(), d.rol) << d.ad;
        EXPECT_EQ(i->text(QAccessible::Name), d.isim) << d.ad;
        EXPECT_EQ(i->text(QAccessible::Description), d.aciklama) << d.ad;
        const QList<ui::IsimsizKontrol> adsiz = ui::isimsizKontroller(dlg);
        for (const ui::IsimsizKontrol &k : adsiz)
            ADD_FAILURE() << d.ad << ": " << k.yol.toStdString() << " " << k.rol.toStdString();
        yon().TumunuYokEt();
        bitir();
    }
}

TEST_F(PlusErisimTest, SwatchesAndChoicesReadAsWhatTheyShow)
{
    auto *r = new TfrRenkSecimPlus(zemin, QStringLiteral("r"), ekran.get(), 0, renkKaydet());
    r->SonradanAyarla();
    duzen();
    ASSERT_EQ(r->kutular.size(), 12);
    EXPECT_EQ(arayuz(r->kutular[0])->text(QAccessible::Name), QStringLiteral("Siyah"));
    EXPECT_EQ(arayuz(r->kutular[7])->text(QAccessible::Name), QStringLiteral("Kırmızı"));
    EXPECT_EQ(arayuz(r->kutular[7])->role(), QAccessible::ListItem);
    // Pressing a swatch through its accessible action picks that colour.
    EXPECT_TRUE(ui::erisimleBas(r->kutular[7]));
    bitir();
    ASSERT_EQ(olaylar.size(), 1u);
    EXPECT_EQ(olaylar[0].renk, TfrRenkSecimPlus::kRenkler[7]);

    // The rows of a multiple choice are radio buttons; the selected one is checked.
    auto *c = new TfrCoktanSecimDialog(QStringLiteral("c"), zemin, ekran.get(), QStringLiteral("Meşgul"),
                                       {QStringLiteral("Çevrimiçi"), QStringLiteral("Meşgul")},
                                       QStringLiteral("Durumunuz"), QStringLiteral("a"), QStringLiteral("b"), nullptr);
    duzen();
    ASSERT_EQ(c->satirlar().size(), 2);
    QAccessibleInterface *s0 = arayuz(c->satirlar()[0]);
    QAccessibleInterface *s1 = arayuz(c->satirlar()[1]);
    EXPECT_EQ(s0->role(), QAccessible::RadioButton);
    EXPECT_EQ(s0->text(QAccessible::Name), QStringLiteral("Çevrimiçi"));
    EXPECT_FALSE(s0->state().checked);
    EXPECT_TRUE(s1->state().checked);
    EXPECT_TRUE(ui::erisimleBas(c->satirlar()[0]));
    EXPECT_TRUE(s0->state().checked);
    EXPECT_FALSE(s1->state().checked);
}

TEST_F(PlusErisimTest, EscapeAnswersACancelOrALoneOk)
{
    // Confirmation and input: Escape is Cancel.
    new TfrMsgDialogPlus(zemin, QStringLiteral("o"), ekran.get(), QStringLiteral("Emin misiniz?"), 0, sonucKaydet(), 0,
                         50);
    duzen();
    tus(Qt::Key_Escape);
    bitir();
    ASSERT_EQ(olaylar.size(), 1u);
    EXPECT_EQ(olaylar[0].sonuc, int(drIptal));

    olaylar.clear();
    new TfrInputDialogPlus(zemin, QStringLiteral("i"), ekran.get(), QStringLiteral("Grup adı"), 0, inputKaydet(), 20);
    duzen();
    tus(Qt::Key_Escape);
    bitir();
    ASSERT_EQ(olaylar.size(), 1u);
    EXPECT_EQ(olaylar[0].sonuc, int(drIptal));

    // Confirmation: Tab to Cancel, back to OK, Enter.
    olaylar.clear();
    auto *m = new TfrMsgDialogPlus(zemin, QStringLiteral("o"), ekran.get(), QStringLiteral("Emin misiniz?"), 0,
                                   sonucKaydet(), 0, 50);
    duzen();
    ASSERT_EQ(QApplication::focusWidget(), m->BTamam);
    tus(Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), m->BIptal);
    tus(Qt::Key_Backtab);
    tus(Qt::Key_Return);
    bitir();
    ASSERT_EQ(olaylar.size(), 1u);
    EXPECT_EQ(olaylar[0].sonuc, int(drTamam));

    // A message box's lone "Tamam" is its close key: Escape answers it as "Tamam" does, and it
    // reports as "Tamam" reports.
    olaylar.clear();
    QPointer<TfrShowMsgDialogPlus> s =
            new TfrShowMsgDialogPlus(zemin, QStringLiteral("s"), ekran.get(), QStringLiteral("Bilgi"), 0, okKaydet());
    duzen();
    ASSERT_EQ(QApplication::focusWidget(), s->BTamam);
    tus(Qt::Key_Escape);
    EXPECT_TRUE(!s || s->isHidden());
    bitir();
    EXPECT_EQ(s, nullptr);
    ASSERT_EQ(olaylar.size(), 1u);
    EXPECT_EQ(olaylar[0].id, QStringLiteral("s"));
    EXPECT_EQ(olaylar[0].sonuc, -1);

    // The frames of the surface dialog: the choice cancels, the search closes.
    int iptal = 0;
    auto *c = new TfrCoktanSecimDialog(QStringLiteral("c"), zemin, ekran.get(), QStringLiteral("Meşgul"),
                                       {QStringLiteral("Çevrimiçi"), QStringLiteral("Meşgul")},
                                       QStringLiteral("Durumunuz"), QStringLiteral("a"), QStringLiteral("b"), nullptr);
    c->setIptalProc([&](const QString &) { ++iptal; });
    duzen();
    c->BTamam->setFocus();
    tus(Qt::Key_Escape);
    bitir();
    EXPECT_EQ(iptal, 1);
    EXPECT_EQ(yon().BuidliyiVer(QStringLiteral("c")), nullptr);
}

// While a Plus dialog covers its surface, assistive technology finds nothing of the surface
// behind it showing and can press nothing there (a toolkit button or a plain Qt one); the
// dialog's own controls stay, and the surface comes back when it goes.
TEST_F(PlusErisimTest, NothingBehindAnOpenDialogIsShowingOrPressable)
{
    int basildi = 0;
    QWidget *duz = new QPushButton(QStringLiteral("Masadakilere Aç"), zemin);
    duz->setGeometry(5, 5, 100, 30);
    // (Qt presses a push button for assistive technology with an animated click: pressed at
    // once, released a moment later.)
    QObject::connect(static_cast<QPushButton *>(duz), &QPushButton::pressed, [&] { ++basildi; });
    auto *kendi = new QWidget(zemin);
    kendi->setGeometry(5, 40, 100, 30);
    ui::erisimDugmesi(kendi, QStringLiteral("Profile Resim Ekle"), [&] { ++basildi; });
    duz->show();
    kendi->show();
    for (QWidget *w : {duz, kendi}) {
        EXPECT_FALSE(arayuz(w)->state().invisible);
        arayuz(w)->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    }
    EXPECT_EQ(basildi, 2);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !static_cast<QPushButton *>(duz)->isDown(); }));

    auto *m = new TfrMsgDialogPlus(zemin, QStringLiteral("o"), ekran.get(), QStringLiteral("Emin misiniz?"), 0,
                                   sonucKaydet(), 0, 50);
    duzen();
    for (QWidget *w : {duz, kendi}) {
        EXPECT_TRUE(ui::erisimdeOrtulu(w)) << w->metaObject()->className();
        EXPECT_TRUE(arayuz(w)->state().invisible) << w->metaObject()->className();
        arayuz(w)->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    }
    EXPECT_EQ(basildi, 2);
    EXPECT_FALSE(ui::erisimdeOrtulu(m->BTamam));
    EXPECT_FALSE(ui::erisimdeOrtulu(zemin));
    EXPECT_FALSE(arayuz(m->BTamam)->state().invisible);

    yon().TumunuYokEt();
    bitir();
    for (QWidget *w : {duz, kendi}) {
        EXPECT_FALSE(arayuz(w)->state().invisible) << w->metaObject()->className();
        arayuz(w)->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    }
    EXPECT_EQ(basildi, 4);
}

// A toast that holds its surface (it dims it and takes every press there) holds assistive
// technology and the keyboard as it holds the pointer: nothing under it is showing, focusable or
// pressable, the focus moves onto the toast and stays there, and returns when it goes. A toast
// that leaves the surface usable (a strip across it) hides nothing and takes no focus.
TEST_F(PlusErisimTest, AToastThatHoldsItsSurfaceHoldsTheKeyboardAndAssistiveTechnology)
{
    struct Durum
    {
        TZeminTiklamaTur tur;
        bool tutar;
    };
    for (const Durum d : {Durum{ztZeminTiklanamaz, true}, Durum{ztZemineTiklanincaBeniYokEt, true},
                          Durum{ztZeminTiklanabilir, false}}) {
        int basildi = 0;
        auto *ara = new QPushButton(QStringLiteral("Nick ile Ara"), zemin);
        ara->setGeometry(5, 200, 120, 30);
        QObject::connect(ara, &QPushButton::pressed, [&] { ++basildi; });
        ara->show();
        // A control beside the surface (the main tab bar): the focus rests there first.
        auto *tabBar = new QPushButton(QStringLiteral("Odalar"), form.get());
        tabBar->setGeometry(700, 5, 80, 30);
        tabBar->show();
        tabBar->setFocus();
        ASSERT_EQ(QApplication::focusWidget(), tabBar);

        auto *t = new TfrHintDialogPlus(zemin, QStringLiteral("h"), ekran.get(), QStringLiteral("Kişi eklendi"), 0,
                                        d.tur);
        duzen();
        QAccessibleInterface *i = arayuz(ara);
        EXPECT_EQ(ui::erisimdeOrtulu(ara), d.tutar) << d.tur;
        EXPECT_EQ(i->state().invisible, d.tutar) << d.tur;
        EXPECT_EQ(i->state().focusable, !d.tutar) << d.tur;
        i->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
        EXPECT_EQ(basildi, d.tutar ? 0 : 1) << d.tur;
        EXPECT_TRUE(QTest::qWaitFor([&] { return !ara->isDown(); }));
        if (d.tutar) {
            EXPECT_EQ(QApplication::focusWidget(), t) << d.tur;
            tus(Qt::Key_Tab);
            EXPECT_EQ(QApplication::focusWidget(), t) << d.tur;
            tus(Qt::Key_Backtab);
            EXPECT_EQ(QApplication::focusWidget(), t) << d.tur;
            // The focus sent behind it comes back to it.
            ara->setFocus();
            EXPECT_EQ(QApplication::focusWidget(), t) << d.tur;
        } else {
            EXPECT_EQ(QApplication::focusWidget(), tabBar) << d.tur;
        }
        t->Kapat();
        bitir();
        EXPECT_EQ(QApplication::focusWidget(), tabBar) << d.tur;
        EXPECT_FALSE(arayuz(ara)->state().invisible) << d.tur;
        delete ara;
        delete tabBar;
    }
}

// A dialog that holds its surface takes the focus when it opens; Tab and Shift+Tab go round its
// own controls and never stop on what lies under it or beside it; when it goes the focus returns.
TEST_F(PlusErisimTest, TheKeyboardGoesRoundTheControlsOfAHeldDialog)
{
    auto *kapat = new QPushButton(QStringLiteral("Kapat"), zemin); // under the cover
    kapat->setGeometry(5, 5, 80, 30);
    kapat->show();
    auto *menu = new QPushButton(QStringLiteral("Menü"), form.get()); // beside the surface
    menu->setGeometry(700, 5, 80, 30);
    menu->show();
    menu->setFocus();

    auto *cerceve = new QWidget;
    cerceve->resize(300, 200);
    auto *bir = new QPushButton(QStringLiteral("Çevrimiçi görün"), cerceve);
    auto *iki = new QPushButton(QStringLiteral("Tamam"), cerceve);
    auto *uc = new QPushButton(QStringLiteral("Vazgeç"), cerceve);
    bir->setGeometry(10, 10, 200, 30);
    iki->setGeometry(10, 50, 200, 30);
    uc->setGeometry(10, 90, 200, 30);
    auto *d = new TfrYuzeyDialogPlus(zemin, QStringLiteral("ayar"), ekran.get(), cerceve, nullptr,
                                     ztZemineTiklanincaBeniYokEt);
    duzen();
    ASSERT_EQ(QApplication::focusWidget(), bir);
    const std::vector<std::pair<Qt::Key, QWidget *>> adimlar = {
        {Qt::Key_Tab, iki}, {Qt::Key_Tab, uc}, {Qt::Key_Tab, bir}, {Qt::Key_Backtab, uc}, {Qt::Key_Backtab, iki}};
    for (const auto &[k, beklenen] : adimlar) {
        tus(k);
        EXPECT_EQ(QApplication::focusWidget(), beklenen)
            << (QApplication::focusWidget() ? QApplication::focusWidget()->accessibleName().toStdString() : "none");
    }
    // Focus sent under the cover comes back into the dialog.
    kapat->setFocus();
    EXPECT_TRUE(d->isAncestorOf(QApplication::focusWidget()));

    d->Kapat();
    bitir();
    EXPECT_EQ(QApplication::focusWidget(), menu);
}
