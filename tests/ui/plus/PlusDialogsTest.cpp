// The six Plus dialogs: sizes, answers, time-outs, the colour grid and the input's keys.

#include "tests/ui/plus/PlusFixture.h"

#include "common/Rounding.h"
#include "ui/base/DockLayout.h"
#include "ui/base/LabelWidget.h"
#include "ui/controls/MyButtonRect.h"
#include "ui/controls/MyEdit.h"
#include "ui/controls/MyVertScrollBox.h"
#include "ui/plus/frHintDialogPlus.h"
#include "ui/plus/frInputDialogPlus.h"
#include "ui/plus/frMsgDialogPlus.h"
#include "ui/plus/frRenkSecimPlus.h"
#include "ui/plus/frShowMsgDialogPlus.h"
#include "ui/plus/frYuzeyDialogPlus.h"

#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QTest>

namespace {

// Opens each dialog on the fixture's surface, drives it with clicks, keys and a fake clock, then
// checks its geometry and what it reported. Answers travel from a dialog through the recording
// callbacks into olaylar, which each test reads in order of arrival. Time passes for the dialogs
// only when a test advances the clock, so a closed dialog leaves the registry after tur(), not at
// the click. Geometry set by layouts is read after duzen(). A test calls kur() before it builds a
// dialog, because kur() creates the surface and the context that the constructors take.
class PlusDialogsTest : public PlusFixture
{
protected:
    // The click goes straight to the given widget with p in that widget's own coordinates. Nothing
    // looks up which widget is on top, so a background can be pressed while other dialogs are open
    // over it.
    void tikla(QWidget *w, QPoint p) { QTest::mouseClick(w, Qt::LeftButton, {}, p); }
    void tikla(QWidget *w) { QTest::mouseClick(w, Qt::LeftButton, {}, w->rect().center()); }
};

} // namespace

// The desktop box has an upper size. By share of the surface it would be 1000 x 0.71428573 = 714
// wide and 800 x 0.42857 = 343 high, but 450 x 250 is expected, centred at (1000 - 450) / 2 = 275
// and (800 - 250) / 2 = 275.
TEST_F(PlusDialogsTest, MessageBoxOnAThousandByEightHundredDesktopSurface)
{
    kur(1000, 800);
    auto *d = new TfrShowMsgDialogPlus(zemin, QStringLiteral("m"), ekran.get(), QStringLiteral("Merhaba"), 0,
                                       okKaydet());
    duzen();
    EXPECT_TRUE(d->objectName().startsWith(QStringLiteral("frShowMsgDialogPlus")));
    // The dialog itself covers the whole surface; the visible box is Rect2 inside it.
    EXPECT_EQ(d->geometry(), zemin->rect());
    EXPECT_EQ(d->Rect2->size(), QSize(450, 250));
    EXPECT_EQ(d->Rect2->x(), 275);
    EXPECT_EQ(d->Rect2->y(), 275);
    // The message area is the box height divided by 2.73: 250 / 2.73 = 91.6, which the layout
    // turns into 92 whole pixels.
    EXPECT_NEAR(d->kutu.mesajH, 91.6, 0.05);
    EXPECT_EQ(d->LyMesaj->height(), 92);
    EXPECT_EQ(d->BTamam->text(), QStringLiteral("Tamam"));
    EXPECT_DOUBLE_EQ(d->Rect1->opacity(), 0.4);

    // A phone platform is not capped.
    QWidget form2;
    // Declared after its parent so that it is destroyed first and detaches itself. In the other
    // order form2 would delete a child that lives on the stack.
    QWidget z2(&form2);
    z2.setGeometry(0, 0, 1000, 800);
    TEkranOrtam o;
    o.platform = xxAndroid;
    o.clock = &clock;
    o.uygulamaKlavyesi = false;
    o.cihazEkrani = [] { return TCihazEkrani{true, 480, 800, 1, {}}; };
    TEkran telefon(&form2, &z2, ptExeTest, wtXHDPI, 1000, 800, nullptr, nullptr, nullptr, nullptr, false, false,
                   QStringLiteral("K"), nullptr, 1, nullptr, nullptr, o);
    auto *t = new TfrShowMsgDialogPlus(&z2, QStringLiteral("m"), &telefon, QStringLiteral("?"), 0, nullptr);
    // The shares apply in full here: 1000 x 0.71428573 and 800 x 0.42857. The width follows the
    // 1000 pixel surface, not the 480 pixel device screen given above, which would make it about
    // 343.
    EXPECT_NEAR(t->kutu.w, 714.29, 0.01);
    EXPECT_NEAR(t->kutu.h, 342.86, 0.01);
}

TEST_F(PlusDialogsTest, MessageBoxTimesOutLikeOk)
{
    kur();
    new TfrShowMsgDialogPlus(zemin, QStringLiteral("m"), ekran.get(), QStringLiteral("?"), 3000, okKaydet());
    clock.advance(2999);
    EXPECT_TRUE(olaylar.empty());
    // Two milliseconds from 2999 reach the limit at 3000 and go one past it, which is the same 1
    // ms turn that tur() gives the registry. The later time-out tests overshoot by one for the
    // same effect.
    clock.advance(2);
    ASSERT_EQ(olaylar.size(), 1u);
    EXPECT_EQ(olaylar[0].id, QStringLiteral("m"));
}

TEST_F(PlusDialogsTest, ConfirmationTimeOutChoices)
{
    kur();
    // Three dialogs share one limit of 1000 ms, so a single advance settles them together. The
    // number before the final flag picks what the time-out does: 0 leaves the dialog open, 1
    // answers OK and 2 answers cancel. Empty button texts fall back to the built-in ones.
    auto *kal = new TfrMsgDialogPlus(zemin, QStringLiteral("kal"), ekran.get(), QStringLiteral("?"), 1000,
                                     sonucKaydet(), 0, 50, {}, {}, 0, 0, 0, false);
    auto *evet = new TfrMsgDialogPlus(zemin, QStringLiteral("evet"), ekran.get(), QStringLiteral("?"), 1000,
                                      sonucKaydet(), 0, 50, QStringLiteral("Evet"), QStringLiteral("Hayır"), 0, 0, 1,
                                      false);
    new TfrMsgDialogPlus(zemin, QStringLiteral("hayir"), ekran.get(), QStringLiteral("?"), 1000, sonucKaydet(), 0, 50,
                         {}, {}, 0, 0, 2, false);
    EXPECT_EQ(evet->BTamam->text(), QStringLiteral("Evet"));
    EXPECT_EQ(evet->BIptal->text(), QStringLiteral("Hayır"));
    EXPECT_EQ(kal->BIptal->text(), QStringLiteral("İptal"));
    clock.advance(1001);
    ASSERT_EQ(olaylar.size(), 2u);
    EXPECT_EQ(olaylar[0].id, QStringLiteral("evet"));
    EXPECT_EQ(olaylar[0].sonuc, int(drTamam));
    EXPECT_EQ(olaylar[1].id, QStringLiteral("hayir"));
    EXPECT_EQ(olaylar[1].sonuc, int(drIptal));
    // Choice 0: the timer stops and the dialog stays.
    EXPECT_FALSE(kal->isHidden());
    EXPECT_FALSE(kal->Timer1().isActive());
    EXPECT_EQ(yon().BuidliyiVer(QStringLiteral("kal")), kal);
    // A dialog that outlived its timer must still be answerable by hand, and its answer comes
    // third, after the two that timed out.
    tikla(kal->BIptal);
    tur();
    ASSERT_EQ(olaylar.size(), 3u);
    EXPECT_EQ(olaylar[2].sonuc, int(drIptal));
}

TEST_F(PlusDialogsTest, ConfirmationSizes)
{
    kur(800, 480); // X = 2.5
    auto *d = new TfrMsgDialogPlus(zemin, QStringLiteral("o"), ekran.get(), QStringLiteral("?"), 0, nullptr, 0, 40,
                                   {}, {}, 120, 0);
    duzen();
    // The parts add up to 100 units, 40 of them the message height passed to the constructor, so
    // the box is 100 x 2.5 = 250 pixels high.
    EXPECT_EQ(d->Rect2->height(), RoundToInt((5 + 40 + 5 + 36 + 4 + 10) * 2.5));
    // A button width that is passed in is used as pixels without scaling. The second width is 0,
    // which selects the default of 70 units, 70 x 2.5 = 175.
    EXPECT_EQ(d->BTamam->width(), 120);
    EXPECT_EQ(d->BIptal->width(), 175);
    EXPECT_NEAR(d->LyButonIc->width(), 120 + 175 + 100, 1); // edges are rounded
    EXPECT_NEAR(d->Rect2->width(), 800 * 0.71428573, 1.0); // the margins are rounded
    EXPECT_EQ(d->LMesaj->fontSize(), 42);
}

TEST_F(PlusDialogsTest, EnterAnswersOkInTheInput)
{
    kur();
    form->show();
    // Qt gives keyboard focus only inside the active window, so the form is shown and activated
    // before the dialog asks for focus.
    QApplication::setActiveWindow(form.get());
    auto *d = new TfrInputDialogPlus(zemin, QStringLiteral("ad"), ekran.get(), QStringLiteral("Adınız?"), 0,
                                     inputKaydet(), 10);
    EXPECT_TRUE(d->editOdakta()); // the edit has the focus at once on the desktop
    d->EMesaj->setText(QStringLiteral("Ayş"));
    // setText leaves the cursor at the end, so the typed letter is appended and the reported text
    // shows that both the set and the typed part arrive.
    QTest::keyClicks(d->EMesaj, QStringLiteral("e"));
    QTest::keyClick(d->EMesaj, Qt::Key_Return);
    // Return hides the dialog and disables OK at once, before the clock moves, so a second press
    // has nothing left to answer.
    EXPECT_TRUE(d->isHidden());
    EXPECT_FALSE(d->BTamam->isEnabled());
    tur();
    ASSERT_EQ(olaylar.size(), 1u);
    EXPECT_EQ(olaylar[0].sonuc, int(drTamam));
    EXPECT_EQ(olaylar[0].deger, QStringLiteral("Ayşe"));
}

TEST_F(PlusDialogsTest, InputCancelStillReportsTheText)
{
    kur();
    auto *d = new TfrInputDialogPlus(zemin, QStringLiteral("ad"), ekran.get(), QStringLiteral("Adınız?"), 0,
                                     inputKaydet(), 0, true, false, 0, false, QStringLiteral("önce"));
    EXPECT_EQ(d->EMesaj->echoMode(), QLineEdit::Password);
    EXPECT_EQ(d->EMesaj->text(), QStringLiteral("önce"));
    EXPECT_EQ(d->LMesaj->alignment() & Qt::AlignLeft, Qt::AlignLeft);
    EXPECT_EQ(d->EMesaj->fontPixelSize(), 48); // 16 x 2.5 x 1.2
    tikla(d->BIptal);
    tur();
    ASSERT_EQ(olaylar.size(), 1u);
    EXPECT_EQ(olaylar[0].sonuc, int(drIptal));
    // Cancel carries the text as well, even in password mode. A receiver has to look at the result
    // code, since a filled text does not mean OK.
    EXPECT_EQ(olaylar[0].deger, QStringLiteral("önce"));

    // Timing out cancels with the text too.
    olaylar.clear();
    new TfrInputDialogPlus(zemin, QStringLiteral("t"), ekran.get(), QStringLiteral("?"), 500, inputKaydet(), 0, false,
                           true, 0, false, QStringLiteral("x"));
    clock.advance(501);
    ASSERT_EQ(olaylar.size(), 1u);
    EXPECT_EQ(olaylar[0].sonuc, int(drIptal));
    EXPECT_EQ(olaylar[0].deger, QStringLiteral("x"));
}

TEST_F(PlusDialogsTest, InputBackgroundPressFirstLetsGoThenCancels)
{
    kur();
    form->show();
    QApplication::setActiveWindow(form.get());
    auto *d = new TfrInputDialogPlus(zemin, QStringLiteral("ad"), ekran.get(), QStringLiteral("?"), 0, inputKaydet());
    // The rest depends on this focus: the first background press only takes it away, and a press
    // while the edit has no focus cancels the dialog.
    ASSERT_TRUE(d->editOdakta());
    tikla(d->Rect1, QPoint(5, 5));
    EXPECT_FALSE(d->editOdakta());
    EXPECT_FALSE(d->isHidden());
    tikla(d->Rect1, QPoint(5, 5));
    EXPECT_TRUE(d->isHidden());
    tur();
    ASSERT_EQ(olaylar.size(), 1u);
    EXPECT_EQ(olaylar[0].sonuc, int(drIptal));
}

TEST_F(PlusDialogsTest, ReadOnlyInputShowsOnlyOk)
{
    kur();
    auto *d = new TfrInputDialogPlus(zemin, QStringLiteral("ro"), ekran.get(), QStringLiteral("Bilgi"), 0, nullptr, 0,
                                     false, true, 0, true, QStringLiteral("salt okunur"));
    EXPECT_TRUE(d->EMesaj->isReadOnly());
    EXPECT_TRUE(d->BIptal->isHidden());
    // With cancel hidden the button row shrinks to a single default button, 70 units wide.
    EXPECT_EQ(d->LyButonIc->width(), RoundToInt(70 * 2.5));
    EXPECT_EQ(d->getTamamButon(), d->BTamam);
    // The getter returns the box, not Rect1, which is the full background that takes the presses
    // in the other tests.
    EXPECT_EQ(d->getArkaPlanRect(), d->Rect2);
}

TEST_F(PlusDialogsTest, ToastModes)
{
    kur();
    auto *kalici = new TfrHintDialogPlus(zemin, QStringLiteral("k"), ekran.get(), QStringLiteral("kalır"), 0,
                                         ztZeminTiklanamaz);
    clock.advance(100000);
    EXPECT_FALSE(kalici->isHidden()); // sure 0: stays until closed from outside
    EXPECT_EQ(kalici->geometry(), zemin->rect());
    tikla(kalici->Rect1, QPoint(3, 3));
    EXPECT_FALSE(kalici->isHidden()); // the background swallows the press

    QPointer<TfrHintDialogPlus> kapanan = new TfrHintDialogPlus(zemin, QStringLiteral("t"), ekran.get(),
                                                                 QStringLiteral("dokun"), 0, ztZemineTiklanincaBeniYokEt);
    tikla(kapanan->LMesaj);
    // The toast hides at the tap but still exists here; it is freed only in the registry turn that
    // follows, which the QPointer shows by becoming null.
    EXPECT_TRUE(kapanan->isHidden());
    tur();
    EXPECT_TRUE(kapanan.isNull());

    auto *serit = new TfrHintDialogPlus(zemin, QStringLiteral("s"), ekran.get(), QStringLiteral("şerit"), 2000,
                                        ztZeminTiklanabilir, 0.5);
    // Only its strip: 65 x 2.5 + 10 high, half the surface wide, centred.
    EXPECT_EQ(serit->geometry(), QRect(200, (480 - 172) / 2, 400, 172));
    EXPECT_DOUBLE_EQ(serit->Rect1->opacity(), 0.0);
    EXPECT_EQ(serit->LMesaj->fontSize(), 39);
    clock.advance(2001);
    tur();
    EXPECT_EQ(yon().BuidliyiVer(QStringLiteral("s")), nullptr);
    EXPECT_TRUE(olaylar.empty()); // toasts report nothing
}

TEST_F(PlusDialogsTest, ColourPickerGridAndAnswers)
{
    kur(300, 480);
    ekran->XYCarpanDisaridan(1, 1); // X = 1
    auto *d = new TfrRenkSecimPlus(zemin, QStringLiteral("renk"), ekran.get(), 0, renkKaydet());
    EXPECT_TRUE(d->objectName().startsWith(QStringLiteral("TfrRenkSecimPlus")));
    EXPECT_NEAR(300 - 2 * d->kutuYanBosluk(), 231.43, 0.01); // at first
    EXPECT_EQ(d->Rect2->height(), 360);                        // 480 x 0.75
    // The margin and width before this call come from a share of the surface. The call fits the
    // grid and narrows the box to it, so the first checks have to stay above it.
    d->SonradanAyarla();
    duzen();
    EXPECT_EQ(d->izgara.sutun, 3);
    EXPECT_EQ(d->izgara.satir, 4);
    EXPECT_DOUBLE_EQ(d->kutuYanBosluk(), 52); // (300 - 196) / 2
    // Three swatches of 60 with a gap of 4 around and between them: 3 x 60 + 4 x 4 = 196.
    EXPECT_EQ(d->Rect2->width(), 196);
    ASSERT_EQ(d->kutular.size(), 12);
    EXPECT_EQ(d->kutular[6]->objectName(), QStringLiteral("MyBRRenk7"));
    // Swatches fill row by row with a step of 64. Index 6 is row 2, column 0, so x = 4 and y = 4 +
    // 2 x 64 = 132. Object names count from 1, hence 7 for index 6.
    EXPECT_EQ(d->kutular[6]->geometry(), QRect(4, 132, 60, 60));
    EXPECT_EQ(d->kutular[4]->geometry(), QRect(68, 68, 60, 60));
    EXPECT_EQ(d->kutular[11]->GetRenk(), 0xFFBD2475u);
    EXPECT_EQ(d->kutular[0]->GetSeciliRenk(), 0xFF36B8E8u);
    EXPECT_EQ(d->recAlt->height(), 40);
    EXPECT_EQ(d->BIptal->width(), 58); // a quarter of the bar before the box narrows

    // Cancel reports nothing.
    tikla(d->BIptal);
    tur();
    EXPECT_TRUE(olaylar.empty());

    // A swatch reports its colour.
    auto *e = new TfrRenkSecimPlus(zemin, QStringLiteral("renk"), ekran.get(), 0, renkKaydet());
    e->SonradanAyarla();
    e->RenkSec(8);
    tur();
    ASSERT_EQ(olaylar.size(), 1u);
    EXPECT_EQ(olaylar[0].renk, 0xFFD1200Bu);

    // The background closes without a report when asked to; the timer likewise.
    olaylar.clear();
    auto *f = new TfrRenkSecimPlus(zemin, QStringLiteral("renk"), ekran.get(), 0, renkKaydet(), true);
    f->SonradanAyarla();
    tikla(f->Rect1, QPoint(2, 2));
    EXPECT_TRUE(f->isHidden());
    // This picker is closed by its timer alone. The one advance below also gives the registry its
    // turn for the picker hidden just before.
    new TfrRenkSecimPlus(zemin, QStringLiteral("r2"), ekran.get(), 700, renkKaydet(), false);
    clock.advance(701);
    tur();
    EXPECT_TRUE(olaylar.empty());
    // Each of the four pickers opened in this test has left the registry, whether it was
    // cancelled, answered, pressed away or timed out.
    EXPECT_EQ(yon().acikSayisi(), 0);
}

TEST_F(PlusDialogsTest, SurfaceDialogHostsAControlAndFreesItWithItself)
{
    kur();
    // Created without a parent: the dialog adopts the control and deletes it along with itself, so
    // the caller must not free it.
    auto *icerik = new QLabel(QStringLiteral("barındırılan"));
    icerik->setGeometry(100, 100, 200, 80);
    QPointer<QLabel> p(icerik);
    int donus = 0;
    auto *y = new TfrYuzeyDialogPlus(zemin, QStringLiteral("y"), ekran.get(), icerik, [&] { ++donus; },
                                     ztZemineTiklanincaBeniYokEt);
    EXPECT_EQ(icerik->parentWidget(), y);
    EXPECT_TRUE(icerik->isVisible() || !form->isVisible());
    // The callback runs once during the call and once more within the next 50 ms, so it has to
    // tolerate being repeated for one turn of the screen.
    y->OrientationChanged(false);
    EXPECT_EQ(donus, 1);
    clock.advance(50);
    EXPECT_EQ(donus, 2);
    tikla(y->Rect1, QPoint(2, 2)); // the background closes it
    EXPECT_TRUE(y->isHidden());
    tur();
    EXPECT_TRUE(p.isNull());

    // A pass-through surface lets presses outside the hosted control through.
    auto *icerik2 = new QLabel(QStringLiteral("geçirgen"));
    icerik2->setGeometry(10, 10, 100, 50);
    auto *g = new TfrYuzeyDialogPlus(zemin, QStringLiteral("g"), ekran.get(), icerik2, nullptr, ztZeminTiklanabilir);
    // The mask equals the hosted control's geometry. Qt delivers no mouse events to a widget
    // outside its mask, so presses there reach what lies below.
    EXPECT_EQ(g->mask(), QRegion(10, 10, 100, 50));
    EXPECT_DOUBLE_EQ(g->Rect1->opacity(), 0.0);
}

TEST_F(PlusDialogsTest, LongMessagesShrinkToTheirAreaInsteadOfBeingCut)
{
    kur(800, 480); // X = 2.5: the rule gives 42 px message text
    auto *d = new TfrShowMsgDialogPlus(zemin, QStringLiteral("m"), ekran.get(),
                                       QStringLiteral("Arkadaşlık isteğiniz gönderildi, cevap bekleniyor."), 0,
                                       nullptr);
    form->show();
    duzen();
    EXPECT_EQ(d->LyMesaj->height(), 75); // 480 x 0.42857 / 2.73
    // The font size must drop below the rule's 42 but not under 6, and the wrapped text at the
    // label's width must fit the label's height.
    EXPECT_LT(d->LMesaj->fontSize(), 42);
    EXPECT_GE(d->LMesaj->fontSize(), 6);
    EXPECT_LE(d->LMesaj->heightForWidth(d->LMesaj->width()), d->LMesaj->height());
    // A short text keeps the rule's size.
    auto *k = new TfrShowMsgDialogPlus(zemin, QStringLiteral("k"), ekran.get(), QStringLiteral("Tamam mı?"), 0, nullptr);
    duzen();
    EXPECT_EQ(k->LMesaj->fontSize(), 42);
}
