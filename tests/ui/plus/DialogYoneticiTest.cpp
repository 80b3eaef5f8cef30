// The Plus dialog registry: ids, the free-then-report queue, closing everything.

#include "tests/ui/plus/PlusFixture.h"

#include "ui/base/LabelWidget.h"
#include "ui/plus/frHintDialogPlus.h"
#include "ui/plus/frInputDialogPlus.h"
#include "ui/plus/frMsgDialogPlus.h"
#include "ui/plus/frShowMsgDialogPlus.h"
#include "ui/plus/frYuzeyDialogPlus.h"

#include <QLabel>
#include <QPointer>
#include <QPushButton>

namespace {

// Checks how the registry behind yon() tracks Plus dialogs by id and when their answers reach the
// callbacks. The tests open dialogs on a surface, then answer, replace or close them, and let
// tur() run the deferred step that frees answered dialogs and reports them. The recording helpers
// append to olaylar, so the order and number of reports are read there. Checks placed before tur()
// fix what must happen at once, and those after it what may wait for the next turn.
class DialogYoneticiTest : public PlusFixture
{
protected:
    void SetUp() override { kur(800, 480); }

    // The constructor itself registers the dialog under id, so the returned pointer owns nothing.
    // Opening the same id again, or a tur() after an answer, frees the dialog; hold it in a
    // QPointer to look at it after that.
    TfrShowMsgDialogPlus *mesaj(const QString &id, const QString &yazi = QStringLiteral("Mesaj"))
    {
        return new TfrShowMsgDialogPlus(zemin, id, ekran.get(), yazi, 0, okKaydet());
    }
    // With secilmediyse true, a confirmation that is replaced or closed unanswered reports drIptal
    // once; with false it goes silently.
    TfrMsgDialogPlus *onay(const QString &id, bool secilmediyse)
    {
        return new TfrMsgDialogPlus(zemin, id, ekran.get(), QStringLiteral("Emin misiniz?"), 0, sonucKaydet(), 0, 50,
                                    {}, {}, 0, 0, 2, secilmediyse);
    }
};

} // namespace

TEST_F(DialogYoneticiTest, OpeningAnIdThatIsOpenReplacesTheDialog)
{
    QPointer<TfrShowMsgDialogPlus> eski = mesaj(QStringLiteral("a"));
    auto *baska = mesaj(QStringLiteral("b"));
    EXPECT_EQ(yon().BuidliyiVer(QStringLiteral("a")), eski.data());
    auto *yeni = mesaj(QStringLiteral("a"));
    EXPECT_TRUE(eski.isNull()); // freed at once
    EXPECT_EQ(yon().BuidliyiVer(QStringLiteral("a")), yeni);
    EXPECT_EQ(yon().BuidliyiVer(QStringLiteral("b")), baska);
    EXPECT_EQ(yon().BuidliyiVer(QStringLiteral("A")), nullptr); // case-sensitive
    // Three dialogs were made but the second "a" took the place of the first, which leaves "a" and
    // "b".
    EXPECT_EQ(yon().acikSayisi(), 2);
    EXPECT_EQ(yon().getParent(QStringLiteral("a")), zemin);
    // A report would only arrive on the next turn, so without this the empty check below would
    // prove nothing.
    tur();
    EXPECT_TRUE(olaylar.empty()); // a replaced message box reports nothing
}

TEST_F(DialogYoneticiTest, CallbackRunsAfterTheDialogIsFreed)
{
    QPointer<TfrShowMsgDialogPlus> d = mesaj(QStringLiteral("tamam"));
    bool icerde = false;
    // A non-null marker that is only compared, not dereferenced. Starting from nullptr, the later
    // check for nullptr would pass even if the lookup in the callback had not run.
    TPlusDialog *bulunan = reinterpret_cast<TPlusDialog *>(1);
    bool dialogGitti = false;
    auto *d2 = new TfrShowMsgDialogPlus(zemin, QStringLiteral("x"), ekran.get(), QStringLiteral("?"), 0,
                                        [&](const QString &id) {
                                            icerde = true;
                                            bulunan = yon().BuidliyiVer(id);
                                            // d is captured by reference and is pointed at d2
                                            // before the click, so this tells whether the answered
                                            // dialog itself is gone, not the "tamam" one, which
                                            // stays open.
                                            dialogGitti = d.isNull();
                                        });
    QPointer<TfrShowMsgDialogPlus> d2p(d2);
    d.clear();
    d = d2;
    d2->BTamam->click();
    EXPECT_TRUE(d2->isHidden()); // hidden at once
    EXPECT_FALSE(icerde);        // but the callback waits for the next turn
    EXPECT_EQ(yon().BuidliyiVer(QStringLiteral("x")), d2); // still registered until freed
    tur();
    EXPECT_TRUE(icerde);
    EXPECT_EQ(bulunan, nullptr);
    EXPECT_TRUE(dialogGitti);
    EXPECT_TRUE(d2p.isNull());
}

TEST_F(DialogYoneticiTest, ACallbackMayOpenADialogUnderTheSameId)
{
    auto *d = new TfrShowMsgDialogPlus(zemin, QStringLiteral("zincir"), ekran.get(), QStringLiteral("1"), 0,
                                       [this](const QString &id) {
                                           // The first dialog has already left the registry when
                                           // its callback runs, so this one takes a free id. It
                                           // must also survive the rest of the turn that freed its
                                           // predecessor.
                                           new TfrShowMsgDialogPlus(zemin, id, ekran.get(), QStringLiteral("2"), 0,
                                                                    okKaydet());
                                       });
    d->BTamamClick();
    tur();
    // qobject_cast gives null for a null pointer too, so the assertion below covers both a missing
    // id and a dialog of another type.
    auto *yeni = qobject_cast<TfrShowMsgDialogPlus *>(yon().BuidliyiVer(QStringLiteral("zincir")));
    ASSERT_NE(yeni, nullptr);
    EXPECT_FALSE(yeni->isHidden());
}

TEST_F(DialogYoneticiTest, AnswersInOneTurnReportInOrder)
{
    auto *a = mesaj(QStringLiteral("a"));
    auto *b = onay(QStringLiteral("b"), false);
    auto *c = new TfrInputDialogPlus(zemin, QStringLiteral("c"), ekran.get(), QStringLiteral("Ad?"), 0, inputKaydet());
    // The answers come as b, c, a while the dialogs were opened as a, b, c, so the reports below
    // can only match if the queue follows the order of answering.
    b->Cevapla(drTamam);
    c->Cevapla(drIptal);
    a->BTamamClick();
    a->BTamamClick(); // a second answer changes nothing
    EXPECT_EQ(yon().bekleyenSayisi(), 3);
    tur();
    ASSERT_EQ(olaylar.size(), 3u);
    EXPECT_EQ(olaylar[0].id, QStringLiteral("b"));
    EXPECT_EQ(olaylar[0].sonuc, int(drTamam));
    EXPECT_EQ(olaylar[1].id, QStringLiteral("c"));
    EXPECT_EQ(olaylar[2].id, QStringLiteral("a"));
    EXPECT_EQ(yon().acikSayisi(), 0);
}

TEST_F(DialogYoneticiTest, CloseAllReportsAnAnsweredDialogOnce)
{
    auto *a = onay(QStringLiteral("a"), false);
    mesaj(QStringLiteral("b"));
    new TfrHintDialogPlus(zemin, QStringLiteral("h"), ekran.get(), QStringLiteral("ipucu"), 0, ztZeminTiklanamaz);
    a->Cevapla(drTamam); // answered, not flushed yet
    yon().TumunuYokEt();
    // No turn has run since the answer: TumunuYokEt delivers the waiting report within the call.
    // The message box and the hint were not answered and add nothing.
    ASSERT_EQ(olaylar.size(), 1u);
    EXPECT_EQ(olaylar[0].id, QStringLiteral("a"));
    EXPECT_EQ(olaylar[0].sonuc, int(drTamam));
    EXPECT_EQ(yon().acikSayisi(), 0);
    EXPECT_EQ(yon().bekleyenSayisi(), 0);
    // Gives a flush still scheduled from the answer the chance to run; it must find nothing left
    // to report.
    clock.advance(100);
    EXPECT_EQ(olaylar.size(), 1u);
    EXPECT_TRUE(zemin->findChildren<TPlusDialog *>().isEmpty());
}

TEST_F(DialogYoneticiTest, ADialogFreedWhileWaitingLeavesBothListsAndReportsOnce)
{
    // Answered, then replaced in the same turn: freed once (the sanitizer watches), and the
    // user's answer still reports, once, in its place in the queue.
    auto *a = onay(QStringLiteral("a"), true);
    auto *b = mesaj(QStringLiteral("b"));
    a->Cevapla(drTamam);
    b->BTamamClick();
    onay(QStringLiteral("a"), false); // replaces the answered one
    // The entry for the freed "a" stays queued beside "b". The new "a" is unanswered and does not
    // count.
    EXPECT_EQ(yon().bekleyenSayisi(), 2);
    tur();
    ASSERT_EQ(olaylar.size(), 2u);
    EXPECT_EQ(olaylar[0].id, QStringLiteral("a"));
    EXPECT_EQ(olaylar[0].sonuc, int(drTamam)); // not Cancel: it was answered OK
    EXPECT_EQ(olaylar[1].id, QStringLiteral("b"));

    // Closed by id while waiting: freed at once, reported on the next turn.
    olaylar.clear();
    QPointer<TfrShowMsgDialogPlus> c = mesaj(QStringLiteral("c"));
    c->BTamamClick();
    EXPECT_TRUE(yon().BuIdliyiYokEt(QStringLiteral("c")));
    EXPECT_TRUE(c.isNull());
    // The id left the registry with the first call, so this finds nothing, even though the report
    // for "c" is still waiting.
    EXPECT_FALSE(yon().BuIdliyiYokEt(QStringLiteral("c")));
    EXPECT_TRUE(olaylar.empty());
    tur();
    ASSERT_EQ(olaylar.size(), 1u);
    EXPECT_EQ(olaylar[0].id, QStringLiteral("c"));
    clock.advance(10);
    EXPECT_EQ(olaylar.size(), 1u);
}

TEST_F(DialogYoneticiTest, ASurfaceFreedUnderAWaitingDialog)
{
    auto *alt = new QWidget(zemin);
    alt->setGeometry(0, 0, 400, 300);
    auto *d = new TfrShowMsgDialogPlus(alt, QStringLiteral("alt"), ekran.get(), QStringLiteral("?"), 0, okKaydet());
    d->BTamamClick();
    // Qt deletes children with their parent, so the dialog dies without a close call to the
    // registry and must still drop out of its list: acikSayisi() is 0 before any turn.
    delete alt; // frees the answered dialog with it
    EXPECT_EQ(yon().acikSayisi(), 0);
    tur();
    ASSERT_EQ(olaylar.size(), 1u); // reported once, after it is gone
    EXPECT_EQ(olaylar[0].id, QStringLiteral("alt"));
}

TEST_F(DialogYoneticiTest, AReplacedConfirmationReportsCancelOnce)
{
    onay(QStringLiteral("cik"), true);
    onay(QStringLiteral("cik"), false); // replaces it unanswered
    EXPECT_TRUE(olaylar.empty());       // never from inside the replacement
    tur();
    ASSERT_EQ(olaylar.size(), 1u);
    EXPECT_EQ(olaylar[0].sonuc, int(drIptal));
    clock.advance(100);
    EXPECT_EQ(olaylar.size(), 1u);

    // Without the flag a replaced confirmation reports nothing.
    olaylar.clear();
    // The dialog replaced here is the unflagged one left open by the first part.
    onay(QStringLiteral("cik"), false);
    tur();
    EXPECT_TRUE(olaylar.empty());

    // Closing everything: the flagged one reports Cancel once.
    onay(QStringLiteral("x"), true);
    // Two dialogs are open, the unflagged "cik" and the flagged "x", yet only "x" reports.
    yon().TumunuYokEt();
    tur();
    ASSERT_EQ(olaylar.size(), 1u);
    EXPECT_EQ(olaylar[0].id, QStringLiteral("x"));
    EXPECT_EQ(olaylar[0].sonuc, int(drIptal));
}

TEST_F(DialogYoneticiTest, CallbacksBoundToAGoneObjectAreSkipped)
{
    auto *baglam = new QObject;
    auto *d = new TfrShowMsgDialogPlus(zemin, QStringLiteral("b"), ekran.get(), QStringLiteral("?"), 0, okKaydet(),
                                       true, 0, 0, baglam);
    d->BTamamClick();
    // The object was alive at the click and dies before the turn, so the check has to be made when
    // the callback is due, not when it is queued.
    delete baglam;
    tur();
    EXPECT_TRUE(olaylar.empty());
}

TEST_F(DialogYoneticiTest, DestroyingTheContextFreesEverythingWithoutCallbacks)
{
    auto *a = mesaj(QStringLiteral("a"));
    onay(QStringLiteral("b"), true);
    a->BTamamClick();
    // One answer is waiting and one flagged confirmation is open; destroying the context must drop
    // both reports. zemin outlives it, so the dialogs have to be deleted by the context and not by
    // their parent.
    ekran.reset();
    clock.advance(100);
    EXPECT_TRUE(olaylar.empty());
    EXPECT_TRUE(zemin->findChildren<TPlusDialog *>().isEmpty());
}

TEST_F(DialogYoneticiTest, SurfaceAndToastLookups)
{
    auto *icerik = new QLabel(QStringLiteral("içerik"));
    icerik->resize(200, 100);
    QPointer<QLabel> icerikP(icerik);
    auto *y = new TfrYuzeyDialogPlus(zemin, QStringLiteral("y"), ekran.get(), icerik, nullptr, ztZeminTiklanamaz);
    auto *h = new TfrHintDialogPlus(zemin, QStringLiteral("h"), ekran.get(), QStringLiteral("ipucu"), 0,
                                    ztZeminTiklanamaz);
    EXPECT_EQ(yon().YuzeyDialogUzerindekiNesneyiVer(QStringLiteral("y")), icerik);
    // "h" is registered but is not a surface dialog, so it gives null just as the unknown id below
    // does.
    EXPECT_EQ(yon().YuzeyDialogUzerindekiNesneyiVer(QStringLiteral("h")), nullptr);
    EXPECT_EQ(yon().YuzeyDialogUzerindekiNesneyiVer(QStringLiteral("yok")), nullptr);

    yon().ZeminiBuOlanHintSetText(zemin, QStringLiteral("yeni"));
    EXPECT_EQ(h->LMesaj->text(), QStringLiteral("yeni"));
    // Hints are matched by the surface they were opened on; this one sits on zemin, so asking for
    // form closes nothing.
    EXPECT_FALSE(yon().ZeminiBuOlanHintiYokEt(form.get()));
    EXPECT_TRUE(yon().ZeminiBuOlanHintiYokEt(zemin));
    EXPECT_EQ(yon().BuidliyiVer(QStringLiteral("h")), nullptr);

    // Closing a control that no surface dialog hosts does nothing.
    yon().YuzeyDialogPlusKapat(zemin);
    EXPECT_FALSE(y->isHidden());
    // Closing through the hosted control frees the dialog and the control.
    ekran->YuzeyDialogPlusKapat(icerik);
    // Reading y is still valid here because closing only hides it; the dialog and its control are
    // freed in the turn that follows.
    EXPECT_TRUE(y->isHidden());
    tur();
    EXPECT_EQ(yon().BuidliyiVer(QStringLiteral("y")), nullptr);
    EXPECT_TRUE(icerikP.isNull());
    EXPECT_TRUE(olaylar.empty());
}
