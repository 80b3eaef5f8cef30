// The toolkit's controls through Qt's accessibility interfaces: roles, names, states, default
// actions, the keyboard path, descriptions given where a screen builds a widget, and the walk
// that lists the visible controls without a name.

#include "ui/base/Base.h"
#include "ui/controls/MyButtonRect.h"
#include "ui/controls/YazismaAlani.h"
#include "ui/controls/ImageButtons.h"
#include "ui/controls/MyEdit.h"
#include "ui/controls/frTabBaslik.h"
#include "ui/controls/MyVertScrollBox.h"
#include "tests/support/ErisimDinleyicisi.h"

#include <gtest/gtest.h>

#include <QAccessible>
#include <QApplication>
#include <QLineEdit>
#include <QMap>
#include <QPushButton>
#include <QTest>

#include <memory>

namespace {

QAccessibleInterface *arayuz(QWidget *w) { return QAccessible::queryAccessibleInterface(w); }

QString ad(QWidget *w) { return arayuz(w)->text(QAccessible::Name); }

QStringList eylemler(QWidget *w)
{
    QAccessibleActionInterface *a = arayuz(w)->actionInterface();
    return a ? a->actionNames() : QStringList();
}

void bas(QWidget *w) { arayuz(w)->actionInterface()->doAction(QAccessibleActionInterface::pressAction()); }

class ErisilebilirlikTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        form = std::make_unique<QWidget>();
        form->setObjectName(QStringLiteral("form"));
        form->resize(640, 480);
    }
    void goster()
    {
        form->show();
        QApplication::setActiveWindow(form.get());
        ASSERT_TRUE(QTest::qWaitForWindowExposed(form.get()));
    }
    TMyButtonRect *dugme(const QString &yazi, TMyButtonRectTur tur, QWidget *zemin, int *sayac)
    {
        auto *b = new TMyButtonRect(yazi, QStringLiteral("b_") + yazi, 3, tur, nullptr, ui::Align::None,
                                    Qt::AlignLeft, 12, 4, 0xFFFFFFFF, 0xFF0000FF, 0xFFFFC038,
                                    [sayac](QObject *, int, const QString &) { ++*sayac; }, false, true, QString(),
                                    clock);
        b->setParent(zemin);
        b->setGeometry(10, 10 + 40 * zemin->children().size(), 120, 32);
        b->show();
        return b;
    }

    ui::FakeClock clock;
    std::unique_ptr<QWidget> form;
};

} // namespace

TEST_F(ErisilebilirlikTest, ButtonRectKindsGiveRoleNameStateAndPressAction)
{
    struct Durum
    {
        TMyButtonRectTur tur;
        QAccessible::Role rol;
    };
    const Durum durumlar[] = {
        {TMyButtonRectTur::brtButton, QAccessible::PushButton},
        {TMyButtonRectTur::brtListeElamani, QAccessible::ListItem},
        {TMyButtonRectTur::brtTabBaslik, QAccessible::PageTab},
    };
    goster();
    for (const Durum &d : durumlar) {
        int basildi = 0;
        TMyButtonRect *b = dugme(QStringLiteral("Tek Kişi Oyna"), d.tur, form.get(), &basildi);
        QAccessibleInterface *i = arayuz(b);
        ASSERT_TRUE(i);
        EXPECT_EQ(i->role(), d.rol);
        EXPECT_EQ(i->text(QAccessible::Name), QStringLiteral("Tek Kişi Oyna"));
        // The caption label is part of the button, not a child of its own.
        EXPECT_EQ(i->childCount(), 0);
        EXPECT_TRUE(i->state().focusable);
        ASSERT_FALSE(eylemler(b).isEmpty());
        EXPECT_EQ(eylemler(b).first(), QAccessibleActionInterface::pressAction());

        // The press action is a tap: the callback runs and a message mark is cleared.
        b->SetMesajGeldi(true);
        EXPECT_EQ(i->text(QAccessible::Description), ui::erisimMetni(ui::ErisimMetni::YeniMesaj));
        bas(b);
        EXPECT_EQ(basildi, 1);
        EXPECT_FALSE(b->GetMesajGeldi());
        EXPECT_FALSE(b->isPressed());
        if (d.tur == TMyButtonRectTur::brtTabBaslik) { // a header tapped without a mark is selected
            bas(b);
            EXPECT_EQ(basildi, 2);
            EXPECT_TRUE(i->state().selected);
            basildi = 1;
        }

        // Disabled: reported and not pressed.
        b->SetEnable(false);
        EXPECT_TRUE(i->state().disabled);
        bas(b);
        EXPECT_FALSE(ui::erisimleBas(b));
        EXPECT_EQ(basildi, 1);
        delete b;
    }
}

TEST_F(ErisilebilirlikTest, TabReachesButtonsAndEnterOrSpacePressesThem)
{
    auto *edit = new QLineEdit(form.get());
    edit->setGeometry(10, 400, 200, 30);
    int a = 0, b = 0;
    TMyButtonRect *b1 = dugme(QStringLiteral("Online Oyna"), TMyButtonRectTur::brtButton, form.get(), &a);
    TMyButtonRect *b2 = dugme(QStringLiteral("Çıkış"), TMyButtonRectTur::brtButton, form.get(), &b);
    goster();
    edit->setFocus();
    ASSERT_TRUE(edit->hasFocus());

    // A pointer tap on a button does not take the focus from the edit.
    QTest::mouseClick(b1, Qt::LeftButton, {}, b1->rect().center());
    EXPECT_EQ(a, 1);
    EXPECT_TRUE(edit->hasFocus());

    QTest::keyClick(edit, Qt::Key_Tab);
    ASSERT_TRUE(b1->hasFocus());
    // The focus ring is drawn over the focused button and is no accessible child.
    QWidget *halka = b1->findChild<QWidget *>(QStringLiteral("dedo_odak_halkasi"));
    ASSERT_TRUE(halka);
    EXPECT_TRUE(halka->isVisible());
    EXPECT_EQ(arayuz(b1)->childCount(), 0);
    EXPECT_TRUE(arayuz(b1)->state().focused);

    QTest::keyClick(b1, Qt::Key_Return);
    EXPECT_EQ(a, 2);
    QTest::keyClick(b1, Qt::Key_Tab);
    ASSERT_TRUE(b2->hasFocus());
    EXPECT_FALSE(halka->isVisible() && halka->parentWidget() == b1);
    QTest::keyClick(b2, Qt::Key_Space);
    QTest::keyClick(b2, Qt::Key_Enter, Qt::KeypadModifier);
    EXPECT_EQ(b, 2);
    // Other keys and modified keys are left alone.
    QTest::keyClick(b2, Qt::Key_A);
    QTest::keyClick(b2, Qt::Key_Return, Qt::ControlModifier);
    EXPECT_EQ(b, 2);
}

TEST_F(ErisilebilirlikTest, PictureButtonsAndRowsPressLikeATap)
{
    goster();
    // A picture that changes while pressed, named by its owner.
    int yukari = 0;
    ui::MapImageSource resimler;
    auto *ib = new TMyImageButton(QStringLiteral("iGeri"), form.get(), &resimler, 10, 10, 40, 30, QStringLiteral("g"),
                                  QStringLiteral("g_p"), [&](const QString &id) {
                                      EXPECT_EQ(id, QStringLiteral("iGeri"));
                                      ++yukari;
                                  });
    EXPECT_EQ(arayuz(ib)->role(), QAccessible::PushButton);
    EXPECT_TRUE(ad(ib).isEmpty());
    ib->setAccessibleName(QStringLiteral("Geri"));
    EXPECT_EQ(ad(ib), QStringLiteral("Geri"));
    bas(ib);
    EXPECT_EQ(yukari, 1);
    EXPECT_FALSE(ib->isPressed());

    // A two-state picture: a caption names it; one held in its pressed state reads as checked.
    std::vector<std::pair<int, bool>> tiklar;
    auto *t = new TikidurumluResim(4, form.get(), false, QString(), QString(), 60, 35, 100, 10,
                                   [&](int i, bool basili) { tiklar.push_back({i, basili}); }, nullptr, QImage(),
                                   QImage(), QStringLiteral("Seri Aç"), 10, false, nullptr, false, clock);
    EXPECT_EQ(ad(t), QStringLiteral("Seri Aç"));
    EXPECT_FALSE(arayuz(t)->state().checked);
    bas(t);
    ASSERT_EQ(tiklar.size(), 1u);
    EXPECT_EQ(tiklar[0], std::make_pair(4, false));
    t->resimBastanAyarla(true, QString(), QString());
    EXPECT_TRUE(arayuz(t)->state().checkable);
    EXPECT_TRUE(arayuz(t)->state().checked);
    bas(t);
    ASSERT_EQ(tiklar.size(), 2u);
    EXPECT_EQ(tiklar[1], std::make_pair(4, true));

    // A list row.
    int satir = -1;
    auto *kap = new QWidget(form.get());
    kap->setGeometry(200, 10, 200, 40);
    kap->show();
    auto *r = new MyRoundRect(QStringLiteral("Arkadaşlar"), 7, kap, 12,
                              [&](QObject *, int i, const QString &) { satir = i; }, clock);
    EXPECT_EQ(arayuz(r)->role(), QAccessible::ListItem);
    EXPECT_EQ(ad(r), QStringLiteral("Arkadaşlar"));
    bas(r);
    EXPECT_EQ(satir, 7);

    // A picture-and-caption button takes its caption; a picture-only one needs a name.
    auto *kap2 = new QWidget(form.get());
    kap2->setGeometry(200, 60, 200, 40);
    kap2->show();
    QString tiklanan;
    auto *ir = new TIsikliResim(kap2, QStringLiteral("iKamera"), TMyButtonRectTur::brtButton, ui::Align::Client,
                                0xFFFFFFFF, 0xFF0000FF, 0xFFFFC038, 2, 2,
                                [&](const QString &id, QObject *) { tiklanan = id; }, false, false, 0, clock);
    EXPECT_TRUE(ad(ir).isEmpty());
    ASSERT_EQ(ui::isimsizKontroller(kap2).size(), 1);
    EXPECT_EQ(ui::isimsizKontroller(kap2).first().widget, ir);
    ir->setAccessibleName(QStringLiteral("Kamera"));
    EXPECT_TRUE(ui::isimsizKontroller(kap2).isEmpty());
    EXPECT_TRUE(ui::erisimleBas(ir));
    EXPECT_EQ(tiklanan, QStringLiteral("iKamera"));
}

// A row with a picture at its right: the row and its picture carry one name, the caption or
// the row's explicit name; the picture adds what it does and presses like a tap on it.
TEST_F(ErisilebilirlikTest, RowWithPictureNamesItsPictureAfterTheRow)
{
    goster();
    auto *kap = new QWidget(form.get());
    kap->setGeometry(10, 10, 300, 40);
    kap->show();
    int satir = -1, resim = -1;
    auto *r = new MyRoundRectImageli(QStringLiteral("ali"), 2, kap, 12,
                                     [&](QObject *, int i, const QString &) { satir = i; },
                                     [&](QObject *, int i, const QString &) { resim = i; },
                                     ui::makePlaceholderImage(20, 20, 0xFFD81B60), 30, clock);
    ui::DockLayout::realign(kap);
    struct Durum
    {
        const char *ne;
        QString satirAdi, eylem, beklenenSatir, beklenenResim;
    };
    const Durum durumlar[] = {
        {"caption alone", {}, {}, QStringLiteral("ali"), QStringLiteral("ali")},
        {"caption and action", {}, QStringLiteral("Sil"), QStringLiteral("ali"), QStringLiteral("ali: Sil")},
        {"explicit name and action", QStringLiteral("Kayıtlı nick ali"), QStringLiteral("Sil"),
         QStringLiteral("Kayıtlı nick ali"), QStringLiteral("Kayıtlı nick ali: Sil")},
    };
    for (const Durum &d : durumlar) {
        SCOPED_TRACE(d.ne);
        r->setAccessibleName(d.satirAdi);
        r->SetResimEylemAdi(d.eylem);
        EXPECT_EQ(ad(r), d.beklenenSatir);
        EXPECT_EQ(ad(r->image), d.beklenenResim);
        EXPECT_EQ(arayuz(r->image)->role(), QAccessible::PushButton);
        EXPECT_EQ(arayuz(r->image)->childCount(), 0);
        EXPECT_TRUE(ui::isimsizKontroller(kap).isEmpty());
    }
    // The caption follows a change of the row's text.
    r->setAccessibleName(QString());
    r->GetMyLabel()->setText(QStringLiteral("veli"));
    EXPECT_EQ(ad(r->image), QStringLiteral("veli: Sil"));
    // An explicit name on the picture itself wins.
    r->image->setAccessibleName(QStringLiteral("Nicki cihazdan sil"));
    EXPECT_EQ(ad(r->image), QStringLiteral("Nicki cihazdan sil"));
    // Each part presses what its tap runs.
    EXPECT_TRUE(ui::erisimleBas(r->image));
    EXPECT_EQ(resim, 2);
    EXPECT_EQ(satir, -1);
    EXPECT_TRUE(ui::erisimleBas(r));
    EXPECT_EQ(satir, 2);
}

// On a check box Space ticks and Return presses the screen's default button; a screen's first
// focus is its first control in Tab order, never a hidden one or one marked to come last; the
// ring follows the keyboard to an edit too and leaves at a press of the pointer.
TEST_F(ErisilebilirlikTest, CheckBoxReturnPressesTheDefaultAndTheFirstFocusSkipsHiddenAndLast)
{
    auto *ekran = new QWidget(form.get());
    ekran->setGeometry(0, 0, 600, 400);
    int geri = 0, tamam = 0;
    TMyButtonRect *bGeri = dugme(QStringLiteral("Geri"), TMyButtonRectTur::brtButton, ekran, &geri);
    auto *gizli = new QWidget(ekran);
    TMyButtonRect *bGizli = dugme(QStringLiteral("Gizli"), TMyButtonRectTur::brtButton, gizli, &geri);
    auto *kutu = new ui::ImageWidget(ekran);
    kutu->setGeometry(10, 200, 60, 40);
    bool isaretli = false;
    ui::ErisimTanimi t;
    t.rol = QAccessible::CheckBox;
    t.degistir = [&] { isaretli = !isaretli; };
    ui::erisimTanimla(kutu, std::move(t));
    kutu->setAccessibleName(QStringLiteral("Beni Hatırla"));
    TMyButtonRect *bTamam = dugme(QStringLiteral("Tamam"), TMyButtonRectTur::brtButton, ekran, &tamam);
    auto *edit = new QLineEdit(ekran);
    edit->setGeometry(10, 300, 200, 30);
    gizli->hide();
    ui::odakSonda(bGeri);
    goster();

    EXPECT_EQ(ui::ilkKontrol(ekran), kutu); // back comes last, the hidden one never
    EXPECT_TRUE(ui::ilkKontroleOdaklan(ekran));
    EXPECT_TRUE(kutu->hasFocus());
    EXPECT_FALSE(ui::ilkKontroleOdaklan(ekran)); // it rests there already
    kutu->hide();
    bTamam->hide();
    edit->hide();
    EXPECT_EQ(ui::ilkKontrol(ekran), bGeri); // nothing else left
    kutu->show();
    bTamam->show();
    edit->show();
    Q_UNUSED(bGizli);

    // Without a default button Return leaves the box alone; Space ticks it.
    kutu->setFocus(Qt::TabFocusReason);
    QTest::keyClick(kutu, Qt::Key_Return);
    EXPECT_FALSE(isaretli);
    QTest::keyClick(kutu, Qt::Key_Space);
    EXPECT_TRUE(isaretli);
    // With one, Return presses it and the box stays as it is.
    ui::erisimVarsayilanDugmesi(ekran, bTamam);
    QTest::keyClick(kutu, Qt::Key_Return);
    EXPECT_TRUE(isaretli);
    EXPECT_EQ(tamam, 1);

    // The ring goes with the keyboard to the edit and away at a press of the pointer.
    QTest::keyClick(kutu, Qt::Key_Tab);
    ASSERT_TRUE(bTamam->hasFocus());
    QTest::keyClick(bTamam, Qt::Key_Tab);
    ASSERT_TRUE(edit->hasFocus());
    QWidget *halka = edit->findChild<QWidget *>(QStringLiteral("dedo_odak_halkasi"));
    ASSERT_TRUE(halka);
    EXPECT_TRUE(halka->isVisible());
    QTest::mouseClick(edit, Qt::LeftButton, {}, QPoint(5, 5));
    EXPECT_FALSE(halka->isVisible());
    EXPECT_EQ(geri, 0);
}

TEST_F(ErisilebilirlikTest, DescriptionGivenWhereAWidgetIsBuiltWinsAndDrivesTheKeyboard)
{
    auto *bolge = new ui::ImageWidget(form.get());
    bolge->setGeometry(10, 10, 80, 60);
    EXPECT_EQ(arayuz(bolge)->role(), QAccessible::Graphic); // a plain picture

    bool acik = false;
    int basildi = 0;
    ui::ErisimTanimi t;
    t.rol = QAccessible::CheckBox;
    t.degistir = [&] { acik = !acik; };
    t.durum = [&](QAccessible::State &s) {
        s.checkable = true;
        s.checked = acik;
    };
    t.aciklama = [] { return QStringLiteral("girişte nick ve şifre hatırlanır"); };
    ui::erisimTanimla(bolge, std::move(t));
    bolge->setAccessibleName(QStringLiteral("Beni Hatırla"));

    // A plain container described after Qt made its interface.
    auto *duz = new QWidget(form.get());
    duz->setGeometry(100, 10, 80, 60);
    EXPECT_EQ(arayuz(duz)->role(), QAccessible::Client);
    ui::erisimDugmesi(duz, QStringLiteral("Misafir Girişi"), [&] { ++basildi; });
    goster();

    QAccessibleInterface *i = arayuz(bolge);
    EXPECT_EQ(i->role(), QAccessible::CheckBox);
    EXPECT_EQ(i->text(QAccessible::Name), QStringLiteral("Beni Hatırla"));
    EXPECT_EQ(i->text(QAccessible::Description), QStringLiteral("girişte nick ve şifre hatırlanır"));
    EXPECT_EQ(eylemler(bolge).first(), QAccessibleActionInterface::toggleAction());
    i->actionInterface()->doAction(QAccessibleActionInterface::toggleAction());
    EXPECT_TRUE(acik);
    EXPECT_TRUE(i->state().checked);

    EXPECT_EQ(arayuz(duz)->role(), QAccessible::PushButton);
    EXPECT_EQ(ad(duz), QStringLiteral("Misafir Girişi"));
    EXPECT_TRUE(ui::erisimleBas(duz));
    EXPECT_EQ(basildi, 1);

    // Both are reachable with Tab and answer Space.
    bolge->setFocus(Qt::TabFocusReason);
    QTest::keyClick(bolge, Qt::Key_Space);
    EXPECT_FALSE(acik);
    QTest::keyClick(bolge, Qt::Key_Tab);
    EXPECT_TRUE(duz->hasFocus());
    QTest::keyClick(duz, Qt::Key_Return);
    EXPECT_EQ(basildi, 2);

    // Hidden or disabled: no action.
    duz->setEnabled(false);
    EXPECT_FALSE(ui::erisimleBas(duz));
    duz->setEnabled(true);
    duz->hide();
    EXPECT_FALSE(ui::erisimleBas(duz));
    EXPECT_EQ(basildi, 2);
}

TEST_F(ErisilebilirlikTest, WalkListsVisibleControlsWithoutAName)
{
    int n = 0;
    auto *kutu = new QWidget(form.get());
    kutu->setObjectName(QStringLiteral("kutu"));
    kutu->setGeometry(0, 0, 640, 480);
    dugme(QStringLiteral("Tamam"), TMyButtonRectTur::brtButton, kutu, &n);
    auto *bos = new QPushButton(kutu); // a button with neither text nor name
    bos->setObjectName(QStringLiteral("bos"));
    auto *edit = new QLineEdit(kutu);
    edit->setObjectName(QStringLiteral("adsizEdit"));
    auto *myEdit = new TMyEdit(kutu, ui::Align::None, true, QStringLiteral("Nick ara"), 20, 12);
    auto *etiket = new ui::LabelWidget(QString(), kutu); // static text is no control
    auto *gizli = new QWidget(kutu);
    auto *gizliDugme = new QPushButton(gizli);
    gizli->hide();
    auto *resim = new ui::ImageWidget(kutu); // a picture is no control either
    // A list is read by what it lists: without a name (or with only "Liste") a screen reader
    // says nothing of it.
    auto *liste = new TMyVertScrollBox(kutu);
    liste->setObjectName(QStringLiteral("liste"));
    liste->setGeometry(0, 100, 200, 200);
    Q_UNUSED(etiket);
    Q_UNUSED(resim);
    Q_UNUSED(gizliDugme);
    goster();

    EXPECT_EQ(ad(myEdit), QStringLiteral("Nick ara"));
    const QList<ui::IsimsizKontrol> l = ui::isimsizKontroller(form.get());
    ASSERT_EQ(l.size(), 3);
    EXPECT_EQ(l[0].widget, bos);
    EXPECT_EQ(l[0].rol, QStringLiteral("PushButton"));
    EXPECT_EQ(l[0].yol, QStringLiteral("form/kutu/bos"));
    EXPECT_EQ(l[1].widget, edit);
    EXPECT_EQ(l[1].rol, QStringLiteral("EditableText"));
    EXPECT_EQ(l[2].widget, liste);
    EXPECT_EQ(l[2].rol, QStringLiteral("List"));

    bos->setText(QStringLiteral("Gönder"));
    edit->setAccessibleName(QStringLiteral("Mesaj"));
    liste->setAccessibleName(QStringLiteral("Liste"));
    ASSERT_EQ(ui::isimsizKontroller(form.get()).size(), 1);
    EXPECT_EQ(ui::isimsizKontroller(form.get()).first().widget, liste);
    liste->setAccessibleName(QStringLiteral("Renkler"));
    EXPECT_TRUE(ui::isimsizKontroller(form.get()).isEmpty());
    gizli->show();
    EXPECT_EQ(ui::isimsizKontroller(form.get()).size(), 1);
    EXPECT_TRUE(ui::isimsizKontroller(nullptr).isEmpty());
}

TEST_F(ErisilebilirlikTest, ChildLentToAnotherParentAppearsOnlyThere)
{
    // A list that names an item lying elsewhere in the widget tree (a rack and its tiles).
    struct Liste : QWidget, ui::IErisilebilir
    {
        using QWidget::QWidget;
        QAccessible::Role erisimRolu() const override { return QAccessible::List; }
        QList<QWidget *> erisimCocuklari() const override { return ogeler; }
        QList<QWidget *> ogeler;
    };
    auto *liste = new Liste(form.get());
    auto *yuzey = new QWidget(form.get());
    auto *oge = new ui::LabelWidget(QStringLiteral("kırmızı 7"), yuzey);
    goster();
    EXPECT_EQ(arayuz(yuzey)->childCount(), 1);

    liste->ogeler << oge;
    ui::erisimEbeveyni(oge, liste);
    EXPECT_EQ(arayuz(yuzey)->childCount(), 0);
    ASSERT_EQ(arayuz(liste)->childCount(), 1);
    EXPECT_EQ(arayuz(liste)->child(0)->object(), oge);
    EXPECT_EQ(arayuz(liste)->indexOfChild(arayuz(oge)), 0);
    EXPECT_EQ(arayuz(oge)->parent()->object(), liste);

    // Once the list lets it go, it is the surface's again.
    liste->ogeler.clear();
    EXPECT_EQ(arayuz(yuzey)->childCount(), 1);
    EXPECT_EQ(arayuz(oge)->parent()->object(), yuzey);
}

TEST_F(ErisilebilirlikTest, ContainersAndTextAreasDescribeThemselves)
{
    auto *sb = new TMyVertScrollBox(form.get(), nullptr, clock);
    sb->setGeometry(0, 0, 200, 200);
    sb->setAccessibleName(QStringLiteral("Masalar")); // a list is read by what it lists
    auto *tabs = new TfrTabBaslik(QStringLiteral("tabs"), form.get(), 100, 4, 3, 4, 12, 12, nullptr, clock);
    tabs->setGeometry(0, 210, 400, 40);
    tabs->setAccessibleName(QStringLiteral("Sohbetler")); // a tab list is read by what it holds
    tabs->BaslikEkle(QStringLiteral("Sohbet"), 1);
    tabs->BaslikEkle(QStringLiteral("Masa"), 0);
    auto *yazi = new TYazismaAlani(form.get(), nullptr, 1, 1, nullptr, 100);
    yazi->setGeometry(210, 0, 300, 200);
    for (int i = 1; i <= 30; ++i)
        yazi->YaziEkle(QStringLiteral("satır %1").arg(i), true, 0xFF000000, false, false);
    goster();

    EXPECT_EQ(arayuz(sb)->role(), QAccessible::List);
    EXPECT_EQ(arayuz(tabs)->role(), QAccessible::PageTabList);
    ASSERT_EQ(tabs->headers().size(), 2);
    EXPECT_EQ(ad(tabs->headers()[0]), QStringLiteral("Sohbet"));
    EXPECT_TRUE(arayuz(tabs->headers()[0])->state().selected);
    EXPECT_FALSE(arayuz(tabs->headers()[1])->state().selected);
    bas(tabs->headers()[1]);
    EXPECT_EQ(tabs->selectedHeader(), tabs->headers()[1]);

    QAccessibleInterface *i = arayuz(yazi);
    // A read-only text of many lines, as every transcript of the program reads.
    EXPECT_EQ(i->role(), QAccessible::EditableText);
    EXPECT_EQ(i->text(QAccessible::Name), ui::erisimMetni(ui::ErisimMetni::YazismaAlani));
    EXPECT_TRUE(i->state().readOnly);
    EXPECT_TRUE(i->state().multiLine);
    // The newest lines, at most the set number of them.
    const QStringList satirlar = i->text(QAccessible::Value).split(QLatin1Char('\n'));
    ASSERT_EQ(satirlar.size(), TYazismaAlani::kErisimSatirSayisi);
    EXPECT_EQ(satirlar.last(), QStringLiteral("satır 30"));
    EXPECT_EQ(satirlar.first(), QStringLiteral("satır 11"));
    for (const ui::IsimsizKontrol &k : ui::isimsizKontroller(form.get()))
        ADD_FAILURE() << "unnamed: " << k.rol.toStdString() << " at " << k.yol.toStdString();
}

namespace {
// What assistive technology was told, while a test listens.
QList<QPair<QAccessible::Event, QString>> &duyulanlar()
{
    static QList<QPair<QAccessible::Event, QString>> l;
    return l;
}
void dinle(QAccessibleEvent *e)
{
    QAccessibleInterface *i = e->accessibleInterface();
    duyulanlar().append({e->type(), i ? i->text(QAccessible::Name) : QString()});
}
} // namespace

// A chat text area reads as its lines: each one an item a screen reader reads by its text, the
// ones scrolled out of the view reported so, and a new line announced as it comes (made and
// shown, named by its text), as the messenger's chat window does with its line widgets.
TEST_F(ErisilebilirlikTest, ChatAreaLinesAreReadableItemsAndNewLinesAreAnnounced)
{
    auto *yazi = new TYazismaAlani(form.get(), nullptr, 1, 1, nullptr, 25);
    yazi->setGeometry(10, 10, 300, 120);
    for (int i = 1; i <= 30; ++i)
        yazi->YaziEkle(QStringLiteral("satır %1").arg(i), true, 0xFF000000, false, false);
    TYaziSatir cok = yazi->YaziEkle(true, QStringLiteral("ALİ:"), true, 0xFF0000FF, true, false);
    goster();

    QAccessibleInterface *i = arayuz(yazi);
    ASSERT_EQ(i->childCount(), 25); // the line limit: the oldest went
    EXPECT_EQ(i->child(0)->text(QAccessible::Name), QStringLiteral("satır 7"));
    EXPECT_EQ(i->child(23)->text(QAccessible::Name), QStringLiteral("satır 30"));
    EXPECT_EQ(i->child(24)->text(QAccessible::Name), QStringLiteral("ALİ:"));
    for (int k = 0; k < i->childCount(); ++k) {
        QAccessibleInterface *c = i->child(k);
        EXPECT_EQ(c->role(), QAccessible::StaticText);
        EXPECT_TRUE(c->state().readOnly);
        EXPECT_EQ(c->parent()->object(), yazi);
        EXPECT_EQ(i->indexOfChild(c), k);
    }
    // Scrolled to the newest line: it is on show, the first one is not.
    EXPECT_FALSE(i->child(24)->state().offscreen);
    EXPECT_TRUE(i->child(0)->state().offscreen);
    EXPECT_TRUE(QRect(yazi->mapToGlobal(QPoint()), yazi->size()).intersects(i->child(24)->rect()));

    // New lines and runs are told as they come.
    QObject dinleyen;
    ui::erisimDuyurulariniDinle(&dinleyen, &dinle);
    duyulanlar().clear();
    yazi->YaziEkle(cok, QStringLiteral("merhaba"), true, 0xFF000000, false, false);
    yazi->YaziEkle(QStringLiteral("VELİ: selam"), true, 0xFF000000, false, false);
    const auto olaylar = duyulanlar();
    EXPECT_TRUE(olaylar.contains(qMakePair(QAccessible::NameChanged, QStringLiteral("ALİ: merhaba"))));
    EXPECT_TRUE(olaylar.contains(qMakePair(QAccessible::ObjectCreated, QStringLiteral("VELİ: selam"))));
    EXPECT_TRUE(olaylar.contains(qMakePair(QAccessible::ObjectShow, QStringLiteral("VELİ: selam"))));
    ASSERT_EQ(i->childCount(), 25);
    EXPECT_EQ(i->child(24)->text(QAccessible::Name), QStringLiteral("VELİ: selam"));
    EXPECT_EQ(i->child(23)->text(QAccessible::Name), QStringLiteral("ALİ: merhaba"));

    // Cleared: no lines left to read.
    yazi->AlanClear();
    EXPECT_EQ(i->childCount(), 0);
}

// A new chat line costs assistive technology the same whatever the area holds: its own creation
// and showing (and, in a full area, the going of the oldest line), never a re-read of the lines
// already there. The lines a screen reader has read keep their objects, each still reading its
// own line after the oldest went; and no event is sent that the area's object cannot back.
TEST_F(ErisilebilirlikTest, ANewChatLineCostsTheSameWhateverTheAreaHolds)
{
    struct Durum
    {
        int satir;
        int sinir; // the area's line limit: above the lines, or full
    };
    const Durum durumlar[] = {{10, 2000}, {1000, 2000}, {10, 10}, {1000, 1000}};
    QMap<bool, QList<int>> sinyaller; // by "full"
    goster();
    for (const Durum &d : durumlar) {
        SCOPED_TRACE(testing::Message() << d.satir << " lines, limit " << d.sinir);
        const bool dolu = d.satir == d.sinir;
        auto *yazi = new TYazismaAlani(form.get(), nullptr, 1, 1, nullptr, d.sinir);
        yazi->setGeometry(10, 10, 300, 200);
        yazi->show();
        for (int k = 0; k < d.satir; ++k)
            yazi->YaziEkle(QStringLiteral("satır %1").arg(k), true, 0xFF000000, false, false);
        // A screen reader has read every line.
        QAccessibleInterface *a = arayuz(yazi);
        ASSERT_EQ(a->childCount(), d.satir);
        QList<QAccessible::Id> okunan;
        for (int k = 0; k < d.satir; ++k)
            okunan << QAccessible::uniqueId(a->child(k));

        ErisimDinleyicisi dinleyici;
        yazi->YaziEkle(QStringLiteral("yeni"), true, 0xFF000000, false, false);
        sinyaller[dolu] << dinleyici.sinyaller();
        EXPECT_EQ(dinleyici.sinyaller(), dolu ? 3 : 2);
        EXPECT_EQ(dinleyici.say(QAccessible::ObjectReorder), 0);
        EXPECT_EQ(dinleyici.say(QAccessible::ObjectDestroyed), dolu ? 1 : 0);
        for (const ErisimDinleyicisi::Olay &o : dinleyici.olaylar()) {
            EXPECT_FALSE(o.desteksiz) << o.tur;
            if (o.tur == QAccessible::ObjectCreated || o.tur == QAccessible::ObjectShow) {
                EXPECT_EQ(o.ad, QStringLiteral("yeni"));
                EXPECT_EQ(o.ebeveyn, yazi);
            }
        }
        EXPECT_EQ(dinleyici.say(QAccessible::ObjectCreated), 1);
        EXPECT_EQ(dinleyici.say(QAccessible::ObjectShow), 1);

        // The objects already read stay, each reading its own line (the oldest one went when
        // the area was full).
        const int ilk = dolu ? 1 : 0;
        EXPECT_EQ(QAccessible::accessibleInterface(okunan.first()) != nullptr, !dolu);
        for (int k = ilk; k < d.satir; ++k) {
            QAccessibleInterface *c = QAccessible::accessibleInterface(okunan[k]);
            ASSERT_TRUE(c) << k;
            EXPECT_EQ(c->text(QAccessible::Name), QStringLiteral("satır %1").arg(k));
            EXPECT_EQ(a->indexOfChild(c), k - ilk);
            EXPECT_EQ(a->child(k - ilk), c);
        }
        delete yazi;
    }
    EXPECT_EQ(sinyaller[false][0], sinyaller[false][1]);
    EXPECT_EQ(sinyaller[true][0], sinyaller[true][1]);
}

// A line that comes to an area out of sight (its panel hidden, or a dialog over it) is made but
// not announced as showing, as the line itself does not report showing; on show it is.
TEST_F(ErisilebilirlikTest, ALineOutOfSightIsNotAnnouncedShowing)
{
    auto *panel = new QWidget(form.get());
    panel->setGeometry(0, 0, 320, 220);
    auto *yazi = new TYazismaAlani(panel, nullptr, 1, 1, nullptr, 50);
    yazi->setGeometry(10, 10, 300, 200);
    bool ortulu = false;
    QObject ortu;
    ui::erisimOrtusuKur(&ortu, [&](const QWidget *w) { return ortulu && w == yazi; });
    goster();
    struct Durum
    {
        const char *ne;
        bool gizli;
        bool ortulu;
    };
    const Durum durumlar[] = {{"hidden panel", true, false}, {"under a dialog", false, true}, {"on show", false, false}};
    for (const Durum &d : durumlar) {
        SCOPED_TRACE(d.ne);
        panel->setVisible(!d.gizli);
        ortulu = d.ortulu;
        ErisimDinleyicisi dinleyici;
        yazi->YaziEkle(QString::fromLatin1(d.ne), true, 0xFF000000, false, false);
        const bool gorunur = !d.gizli && !d.ortulu;
        EXPECT_EQ(dinleyici.say(QAccessible::ObjectCreated), 1);
        EXPECT_EQ(dinleyici.say(QAccessible::ObjectShow), gorunur ? 1 : 0);
        QAccessibleInterface *satir = arayuz(yazi)->child(yazi->GetSatirAdet() - 1);
        ASSERT_TRUE(satir);
        EXPECT_EQ(satir->text(QAccessible::Name), QString::fromLatin1(d.ne));
        EXPECT_EQ(!satir->state().invisible, gorunur);
        for (const ErisimDinleyicisi::Olay &o : dinleyici.olaylar())
            if (o.tur == QAccessible::ObjectShow) {
                EXPECT_TRUE(o.gosteriliyor);
            }
    }
}

// A control scrolled out of its view (a row below a scroll box's visible part) or lying outside
// its window does not report itself on show.
TEST_F(ErisilebilirlikTest, ControlsScrolledOutOfTheirViewAreNotReportedShowing)
{
    auto *kutu = new TMyVertScrollBox(nullptr, nullptr, clock);
    kutu->setParent(form.get());
    kutu->setGeometry(0, 0, 200, 100);
    int sayac = 0;
    QList<TMyButtonRect *> satirlar;
    for (int k = 0; k < 12; ++k) {
        auto *b = dugme(QStringLiteral("satır %1").arg(k), TMyButtonRectTur(0), form.get(), &sayac);
        b->setFixedHeight(40);
        kutu->AddObj(b);
        satirlar << b;
    }
    auto *disarida = dugme(QStringLiteral("dışarıda"), TMyButtonRectTur(0), form.get(), &sayac);
    disarida->move(10, 700); // below the window
    goster();
    EXPECT_FALSE(arayuz(satirlar.first())->state().offscreen);
    EXPECT_TRUE(arayuz(satirlar.last())->state().offscreen);
    EXPECT_FALSE(arayuz(satirlar.last())->state().invisible);
    EXPECT_TRUE(arayuz(disarida)->state().offscreen);
    EXPECT_TRUE(ui::gorunenAlan(satirlar.last()).isEmpty());
    EXPECT_EQ(ui::gorunenAlan(satirlar.first()).size(), satirlar.first()->size());

    // With rows below, the bar is on show and works: moved as a screen reader moves it, the
    // content follows and the rows' states with it.
    ASSERT_TRUE(kutu->barShown());
    QAccessibleInterface *bar = arayuz(kutu->bar());
    EXPECT_FALSE(bar->state().disabled);
    ASSERT_TRUE(bar->valueInterface());
    bar->valueInterface()->setCurrentValue(bar->valueInterface()->maximumValue());
    EXPECT_TRUE(arayuz(satirlar.first())->state().offscreen);
    EXPECT_FALSE(arayuz(satirlar.last())->state().offscreen);
}
