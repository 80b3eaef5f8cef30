// The online table surface: the seat map and badges, turn order, the move timer and its
// time-out rule, the warning band, who may write, sending chat and quick messages, complaints,
// animations and gifts, leaving, the background rule, votes, kicks, the private-table cancel,
// option changes, sitting down, and bad input from the table events.

#include "OnlineSurfaceFixture.h"
#include "tests/support/YazismaAlaniOkuma.h"

#include "okey_core/OkeyTexts.h"
#include "tables/SkorNick.h"
#include "ui/base/LabelWidget.h"
#include "ui/controls/MyAnimImage.h"
#include "ui/controls/SohbetBalonu.h"
#include "ui/controls/YazismaAlani.h"
#include "ui/controls/MyButtonRect.h"
#include "ui/controls/MyEdit.h"
#include "ui/controls/SatirEkleyici.h"
#include "tables/MasaSohbetPaneli.h"
#include "ui/base/ImageWidget.h"
#include "ui/plus/OrtamEklentisi.h"

#include <QAccessible>
#include <QDir>
#include <QFile>
#include <QStandardPaths>
#include <QTest>

#include <gtest/gtest.h>

namespace {

// Sets just the two options that decide who may write.
TMasaRec Ozellik(uint8_t konusmayok, uint8_t sessiz)
{
    TMasaRec r;
    r.konusmayok = konusmayok;
    r.sessizIzleyici = sessiz;
    return r;
}

// For texts the surface shows with an exclamation mark added to the stored one. Hints shown
// without it are compared with GetUiText directly, so the choice between the two is part of what a
// test checks.
QString Unlemli(int n) { return GetUiText(n) + QLatin1Char('!'); }

} // namespace

// ---------------------------------------------------------------- seats and badges

TEST(OnlineSurface, SeatMapPutsTheNextPlayerOnTheRight)
{
    // Play goes 0, 3, 1, 2 by real seat, and the map keeps that order on the screen with the user
    // at screen seat 0. From real seat 2 the next players are 0, 3 and 1, which land on screen
    // seats 3, 1 and 2.
    OnlineMasa m(false, {}, 2);
    EXPECT_EQ(m.y->GercekYeriEkranaCevir(0), 3);
    EXPECT_EQ(m.y->GercekYeriEkranaCevir(1), 2);
    EXPECT_EQ(m.y->GercekYeriEkranaCevir(2), 0);
    EXPECT_EQ(m.y->GercekYeriEkranaCevir(3), 1);
    // Seats out of range map to 0 in both directions, so the result can still be used as an index.
    EXPECT_EQ(m.y->GercekYeriEkranaCevir(7), 0);
    EXPECT_EQ(m.y->EkraniGercekYereCevir(3), 0);
    EXPECT_EQ(m.y->EkraniGercekYereCevir(9), 0);

    OnlineMasa bir(false, {}, 1);
    EXPECT_EQ(bir.y->EkraniGercekYereCevir(1), 0);
    // With own seat 0 the map changes nothing, which is why many tests below use one number for
    // the real and the screen seat.
    OnlineMasa izleyici(false, {}, 0);
    for (uint8_t r = 0; r < 4; ++r)
        EXPECT_EQ(izleyici.y->GercekYeriEkranaCevir(r), r);
}

TEST(OnlineSurface, BadgesCarryPlayersAndScores)
{
    // With own seat 2 the two kinds of seat number differ: NickVer and SkoruVer take the real
    // seat, skorNick and NickEkranYerNoVer work with the screen seat. Mixing them up would go
    // unnoticed at own seat 0.
    OnlineMasa m(false, {}, 2);
    m.DortOyuncu();
    EXPECT_EQ(m.y->NickVer(2), QStringLiteral("Ali"));
    EXPECT_EQ(m.y->skorNick(0)->GetNick(), QStringLiteral("Ali"));
    EXPECT_EQ(m.y->NickEkranYerNoVer(QStringLiteral("Veli")), 3); // real seat 0 on the right
    // Nicks are matched with their case, so "ali" does not find "Ali" and gives the same answer as
    // a nick nobody at the table has.
    EXPECT_EQ(m.y->NickEkranYerNoVer(QStringLiteral("ali")), TOyunMasasiYuzey::kYerYok);
    EXPECT_EQ(m.y->NickEkranYerNoVer(QStringLiteral("Kimse")), TOyunMasasiYuzey::kYerYok);
    EXPECT_TRUE(m.y->OyuncuSayisiTamMi());
    // A seat that does not exist has its own score value, so a caller can tell it from a real
    // score of 0.
    EXPECT_EQ(m.y->SkoruVer(5), TOyunMasasiYuzey::kSkorYok);
    EXPECT_EQ(m.y->NickVer(4), QString());

    // Before the start a seated player shows "0"; after it the badge keeps its score.
    m.y->SkoruYenile(0, QStringLiteral("120"));
    // Leaving and sitting down again before the start wipes the 120, so nothing is carried into
    // the game.
    m.y->AdamiKaldir(QStringLiteral("Veli"), true);
    m.y->AdamiOturt(0, QStringLiteral("Veli"), 4);
    EXPECT_EQ(m.y->SkoruVer(0), 0);
    m.y->SkoruYenile(0, QStringLiteral("120"));
    m.y->SetOyunBasladi();
    m.y->AdamiKaldir(QStringLiteral("Veli"), true);
    EXPECT_TRUE(m.y->AdamKalktiYeniYarimKaldi());
    // In a running game the score belongs to the seat: Deniz takes over the 120 Veli left behind.
    m.y->AdamiOturt(0, QStringLiteral("Deniz"), 4);
    EXPECT_EQ(m.y->SkoruVer(0), 120);
    // 120 - 500 would be -380, yet the score read back is 0: a deduction larger than the score
    // stops at zero.
    m.y->SkoraEkle(0, -500, true);
    EXPECT_EQ(m.y->SkoruVer(0), 0);
}

TEST(OnlineSurface, HiddenBadgeHidesItsBalloonAndOpenChatSilencesBalloons)
{
    OnlineMasa m;
    m.DortOyuncu();
    // Balloons are numbered one above the screen seat, since balloon 0 is for people without a
    // seat. Balloon 2 therefore belongs to badge 1, the one hidden next.
    m.y->SohbetBalonuGoster(2, QStringLiteral("selam"), 5000);
    EXPECT_FALSE(m.y->sohbetBalonu(2)->isHidden());
    m.y->SkorNickSetVisible(1, false);
    EXPECT_TRUE(m.y->sohbetBalonu(2)->isHidden());
    // Showing the badge again does not bring back a balloon that was hidden with it; a new line
    // has to arrive for that.
    m.y->SkorNickSetVisible(1, true);
    EXPECT_TRUE(m.y->sohbetBalonu(2)->isHidden());
    m.y->SohbetBalonuGoster(3, QStringLiteral("x"), 5000);
    EXPECT_FALSE(m.y->sohbetBalonu(3)->isHidden());
    m.y->OpenTableChat();
    EXPECT_TRUE(m.y->sohbetBalonu(3)->isHidden());
    // A line that arrives while the chat is open gets no balloon either, so opening the chat does
    // more than hide the balloon on show.
    m.y->SohbetBalonuGoster(3, QStringLiteral("y"), 5000);
    EXPECT_TRUE(m.y->sohbetBalonu(3)->isHidden());
    EXPECT_EQ(m.y->GetSohbetBalonuDeger(0, 5), 0.0f);
    EXPECT_EQ(m.y->GetSohbetBalonuDeger(4, 1), 0.0f);
}

// ---------------------------------------------------------------- turn and move timer

TEST(OnlineSurface, TurnGoesZeroThreeOneTwo)
{
    // No turn is set first, so the sequence also shows that a new surface starts at seat 0: one
    // full round goes 0 to 3, 1, 2 and back to 0.
    OnlineMasa m;
    m.DortOyuncu();
    const std::array<uint8_t, 4> beklenen{3, 1, 2, 0};
    for (uint8_t b : beklenen)
        EXPECT_EQ(m.y->SirayiGecir(osHamle, nullptr).SiraKimde, b);
    EXPECT_TRUE(m.y->SetSiraKimde(0, osHamle, nullptr));
    // A refused seat returns false and leaves the turn where it was, at 0.
    EXPECT_FALSE(m.y->SetSiraKimde(4, osHamle, nullptr));
    EXPECT_EQ(m.y->SiraKimde(), 0);
}

TEST(OnlineSurface, NoTimerBeforeTheTableIsFullOrStarted)
{
    // The game is marked as started here, but with one player seated the turn sets no count going.
    // After the other seats are filled the turn is set again, and then the count runs with 60
    // seconds.
    OnlineMasa m;
    m.y->AdamiOturt(0, QStringLiteral("Ali"), 1);
    m.y->SetOyunBasladi();
    m.y->SetSiraKimde(0, osHamle, nullptr);
    EXPECT_FALSE(m.y->hamleSuresi()->sayiyor());
    m.DortOyuncu();
    m.y->SetSiraKimde(3, osHamle, nullptr);
    EXPECT_TRUE(m.y->hamleSuresi()->sayiyor());
    EXPECT_EQ(m.y->hamleSuresi()->oynamaSuresi(), 60);
    EXPECT_TRUE(m.y->SkorNickBariGosterimdeMi(m.y->GercekYeriEkranaCevir(3)));
}

// The first time-out of the user's own turn gives a warning and a second full minute; the next one
// in the same turn takes the user off the table. The two minutes are walked through in steps to
// check both sides of each limit.
TEST(OnlineSurface, OwnTimeOutTwiceInOneTurnRemovesTheUser)
{
    OnlineMasa m;
    m.DortOyuncu();
    m.y->SetOyunBasladi();
    ui::LabelWidget geri;
    m.y->SetSiraKimde(0, osHamle, &geri);
    EXPECT_EQ(geri.text(), QStringLiteral("60"));
    m.saat.advance(59000);
    EXPECT_EQ(geri.text(), QStringLiteral("1"));
    EXPECT_TRUE(m.b.giden.empty());
    m.saat.advance(1000);
    // This is second 60. The warning is on show, the label is back at 60 and the count goes on,
    // while no packet has been sent yet.
    EXPECT_TRUE(m.y->uyarilar()->BalonGosterimde());
    EXPECT_EQ(m.y->uyarilar()->BalonYazisi(), Unlemli(459));
    EXPECT_EQ(geri.text(), QStringLiteral("60"));
    EXPECT_TRUE(m.y->hamleSuresi()->sayiyor());
    EXPECT_TRUE(m.y->SkorNickBenimBarGosterimdeMi());
    m.saat.advance(3000);
    EXPECT_FALSE(m.y->uyarilar()->BalonGosterimde()); // the warning lasts 3000 ms
    // 3000 + 57000 makes the 60000 ms of the second count. Its end sends the one-byte leave packet
    // 04, tells the room's hook the table number 5, and stores text 462 as the reason for leaving.
    m.saat.advance(57000);
    ASSERT_EQ(m.b.giden.size(), 1u);
    EXPECT_EQ(m.b.son(), H("04"));
    EXPECT_EQ(m.atildiklarim, std::vector<uint8_t>{5});
    EXPECT_EQ(m.b.ayrilmaMesaj, GetUiText(462));
    EXPECT_FALSE(m.y->hamleSuresi()->sayiyor());
}

// Every balloon alert reads to its end: the time-out warnings, the opening total's hint and a
// text of the longest kind fit their box (wider, then on more lines), the box stays on the table
// and the alert keeps its time.
TEST(OnlineSurface, BalloonAlertTextFitsItsBox)
{
    OnlineMasa m;
    // Put together from message parts and numbers, so it is longer than the two warnings; the last
    // entry of the list, fourteen repeats of a phrase, is meant to need more than one row.
    const QString acilis = OkeyMessageText(24, 1) + QStringLiteral(" 85  ") + OkeyMessageText(25, 1)
                           + QStringLiteral(" 101 ") + OkeyMessageText(26, 1);
    const QString metinler[] = {Unlemli(459), Unlemli(460), acilis, QStringLiteral("kısa"),
                                QString(QStringLiteral("uzun bir uyarı yazısı ")).repeated(14)};
    ui::LabelWidget *yazi = nullptr;
    // The label is accepted only when its parent has the alert box's name too, so another label
    // with the same object name would not be measured by mistake.
    for (auto *l : m.zemin.findChildren<ui::LabelWidget *>(QStringLiteral("LBalonUyari")))
        if (l->parentWidget() && l->parentWidget()->objectName() == QStringLiteral("LyBalonUyari"))
            yazi = l;
    ASSERT_TRUE(yazi);
    QWidget *kutu = yazi->parentWidget();
    for (const QString &t : metinler) {
        m.y->BalonUyariGoster(t, 2500);
        EXPECT_TRUE(yazi->metinSigiyor()) << t.toStdString();
        EXPECT_EQ(yazi->geometry(), kutu->rect());
        // 230 by 25, scaled by the shell's factors, is the smallest box: a short text such as the
        // fourth one must not shrink it, and a longer one may only enlarge it.
        EXPECT_GE(kutu->width(), std::lround(230 * m.kabuk.xc));
        EXPECT_GE(kutu->height(), std::lround(25 * m.kabuk.yc));
        EXPECT_TRUE(QRect(0, 0, 480, 320).contains(kutu->geometry())) << t.toStdString();
        // 240 is the middle of the 480 wide area the box must stay in. One pixel of tolerance is
        // left for rounding.
        EXPECT_NEAR(kutu->geometry().center().x(), 240, 1);
        // One millisecond before the end the alert still shows, at 2500 it is gone. This also
        // means the next text starts with no alert on show.
        m.saat.advance(2499);
        EXPECT_TRUE(m.y->uyarilar()->BalonGosterimde());
        m.saat.advance(1);
        EXPECT_FALSE(m.y->uyarilar()->BalonGosterimde());
    }
}

// The game's final score table covers the table: the balloon alert on show waits under no
// table and, once the score table closes, shows for its whole time; one asked for meanwhile
// waits likewise (a later one replaces it), and hiding drops the one waiting.
TEST(OnlineSurface, ABalloonAlertHeldUnderTheFinalScoreTableShowsForItsWholeTimeAfterwards)
{
    OnlineMasa m;
    const QString puan = QStringLiteral("20 Puan kaybettiniz  Yeni puanınız: 1180");
    // The alert has used 800 of its 7000 ms when it is held. After the release it must last the
    // full 7000 again and not the remaining 6200, as the checks at 6999 and 7000 show.
    m.y->BalonUyariGoster(puan, 7000);
    m.saat.advance(800);
    m.y->BalonUyariBeklet(true);
    EXPECT_FALSE(m.y->uyarilar()->BalonGosterimde());
    EXPECT_TRUE(m.y->uyarilar()->BalonBekliyor());
    // Far longer than the alert's own time: if its timer went on while it is held, nothing would
    // be left to show at the release.
    m.saat.advance(60000); // the player reads the score table
    EXPECT_FALSE(m.y->uyarilar()->BalonGosterimde());
    m.y->BalonUyariBeklet(false);
    EXPECT_FALSE(m.y->uyarilar()->BalonBekliyor());
    EXPECT_TRUE(m.y->uyarilar()->BalonGosterimde());
    EXPECT_EQ(m.y->uyarilar()->BalonYazisi(), puan);
    m.saat.advance(6999);
    EXPECT_TRUE(m.y->uyarilar()->BalonGosterimde());
    m.saat.advance(1);
    EXPECT_FALSE(m.y->uyarilar()->BalonGosterimde());

    // Asked for while held: the later one waits and shows afterwards for its own time.
    m.y->BalonUyariBeklet(true);
    // Holding with no alert on show leaves nothing waiting; only a later call to show one fills
    // the place.
    EXPECT_FALSE(m.y->uyarilar()->BalonBekliyor());
    m.y->BalonUyariGoster(QStringLiteral("ilk"), 3000);
    // There is one waiting place and not a queue, so "ilk" is dropped and never appears. The 7000
    // ms of the second alert count, not the 3000 of the first.
    m.y->BalonUyariGoster(puan, 7000);
    EXPECT_FALSE(m.y->uyarilar()->BalonGosterimde());
    m.y->BalonUyariBeklet(false);
    EXPECT_EQ(m.y->uyarilar()->BalonYazisi(), puan);
    m.saat.advance(6999);
    EXPECT_TRUE(m.y->uyarilar()->BalonGosterimde());
    m.saat.advance(1);
    EXPECT_FALSE(m.y->uyarilar()->BalonGosterimde());

    // Hidden while it waits: nothing shows afterwards.
    m.y->BalonUyariBeklet(true);
    m.y->BalonUyariGoster(puan, 7000);
    // Hiding must clear the waiting alert too, or the release on the next line would bring up a
    // text that was already taken back.
    m.y->BalonUyariGizle();
    m.y->BalonUyariBeklet(false);
    EXPECT_FALSE(m.y->uyarilar()->BalonGosterimde());
}

// The panels stay above the table's pieces: with the table chat open, pieces the game makes or
// brings to the front later (a discarded tile, the pile's count) stay under the chat panel, so
// what shows at each of its buttons is the button; a closed panel lets the piece show again.
TEST(OnlineSurface, PanelsStayAboveThePiecesTheGameRaises)
{
    OnlineMasa m;
    m.y->OpenTableChat();
    const QStringList adlar{QStringLiteral("iRGonder"), QStringLiteral("iRRenk"), QStringLiteral("iRCikis"),
                            QStringLiteral("MyBRSlm")};
    QList<QWidget *> dugmeler;
    for (const QString &ad : adlar) {
        auto *d = m.zemin.findChild<QWidget *>(ad);
        ASSERT_TRUE(d) << ad.toStdString();
        dugmeler << d;
    }
    // The buttons sit inside nested panels, so their places are translated into the coordinates of
    // zemin, where the pieces are laid and childAt is asked.
    const auto yer = [&](QWidget *d) { return QRect(d->mapTo(&m.zemin, QPoint(0, 0)), d->size()); };
    const auto ustteki = [&](QWidget *d) {
        // childAt gives the innermost widget, which may be a picture inside the button; a widget
        // within the button therefore counts as the button.
        QWidget *w = m.zemin.childAt(yer(d).center());
        return w == d || (w && d->isAncestorOf(w));
    };
    // A tile laid over the send button after the surface was made, and a count raised over it.
    auto *tas = new QWidget(&m.zemin);
    tas->setObjectName(QStringLiteral("AtilanTas"));
    tas->setGeometry(yer(dugmeler[0]).adjusted(-4, -4, 4, 4));
    tas->show();
    auto *adet = new QWidget(&m.zemin);
    adet->setGeometry(yer(dugmeler[1]).adjusted(-2, -2, 2, 2));
    adet->show();
    adet->raise();
    // Raising the tile last would make it the topmost child of zemin. The checks below hold only
    // if the surface puts its open panel above it again.
    tas->raise();
    for (QWidget *d : dugmeler)
        EXPECT_TRUE(ustteki(d)) << d->objectName().toStdString();
    // The balloon alert and the band (see-through for taps) lie above the pieces too.
    m.y->CloseTableChat(true);
    m.y->BalonUyariGoster(QStringLiteral("uyarı"), 3000);
    m.y->UyariBandiGoster(0, QStringLiteral("bant"));
    tas->raise();
    // Qt keeps sibling widgets in their parent's child list from bottom to top, and raise() moves
    // a widget to the end. A higher index therefore means lying above, which can be compared
    // without asking what is under a point.
    const QObjectList &sira = m.zemin.children();
    for (const char *ad : {"LyBalonUyari", "LyUyariBandi"}) {
        auto *p = m.zemin.findChild<QWidget *>(QLatin1String(ad), Qt::FindDirectChildrenOnly);
        ASSERT_TRUE(p) << ad;
        EXPECT_GT(sira.indexOf(p), sira.indexOf(tas)) << ad;
    }
    // The band is taken away first so that it cannot cover the place. With the chat closed, the
    // tile is what shows where the send button was: a closed panel must not keep blocking the
    // pieces.
    m.y->UyariBandiGizle();
    EXPECT_EQ(m.zemin.childAt(yer(dugmeler[0]).center()), tas);
}

// The chat page's rows: pictures on the send and colour buttons, a two-state close picture, and
// bold and italic as check items with the tick pictures of the option lists.
TEST(OnlineSurface, TheChatRowsShowTheirPicturesAndTicks)
{
    OnlineMasa m;
    m.y->OpenTableChat();
    for (const auto &[dugme, resim] : {std::pair{"iRGonder", "gonder"}, {"iRRenk", "color_p"}}) {
        auto *d = m.zemin.findChild<QWidget *>(QLatin1String(dugme));
        ASSERT_TRUE(d) << dugme;
        auto *r = d->findChild<ui::ImageWidget *>(QLatin1String(resim));
        ASSERT_TRUE(r) << resim;
        // The picture covers part of the button, so it has to let the mouse through; otherwise a
        // press on the picture would not reach the button.
        EXPECT_TRUE(r->testAttribute(Qt::WA_TransparentForMouseEvents));
        EXPECT_TRUE(d->rect().contains(r->geometry()));
        EXPECT_FALSE(d->accessibleName().isEmpty());
    }
    for (const auto &[ad, koyuMu] : {std::pair{"iRKoyu", true}, {"iRYatik", false}}) {
        SCOPED_TRACE(ad);
        auto *cb = m.zemin.findChild<TIsikliResim *>(QLatin1String(ad));
        ASSERT_TRUE(cb);
        ASSERT_TRUE(cb->image);
        EXPECT_FALSE(cb->Checked);
        EXPECT_EQ(cb->image->imageName(), satirlar::CbResimAdi(false));
        // Each click has to change three things together: the item's own flag, its tick picture,
        // and the bold or italic state the chat panel uses when it sends. The second click checks
        // the way back.
        QTest::mouseClick(cb, Qt::LeftButton, {}, cb->rect().center());
        EXPECT_TRUE(cb->Checked);
        EXPECT_EQ(cb->image->imageName(), satirlar::CbResimAdi(true));
        EXPECT_EQ(koyuMu ? m.y->sohbetBileseni()->koyu() : m.y->sohbetBileseni()->yatik(), true);
        QTest::mouseClick(cb, Qt::LeftButton, {}, cb->rect().center());
        EXPECT_FALSE(cb->Checked);
        EXPECT_EQ(cb->image->imageName(), satirlar::CbResimAdi(false));
    }
}

// The owner waiting to press "Başlat" opens the table chat: the page covers the band, so its log
// and its buttons ("Masadakilere Aç" among them) show and take the taps where the band lies; the
// band is there again once the page closes. The band shown while the page is open stays under it
// too, and the table menu covers it likewise.
TEST(OnlineSurface, TheWarningBandLiesUnderTheTableChatPageAndTheTableMenu)
{
    // Both orders are needed: with the band first the page must come up over it, and with the page
    // first the band must be slipped in underneath.
    for (const bool onceBant : {true, false}) {
        SCOPED_TRACE(onceBant ? "band first" : "page first");
        OnlineMasa m;
        m.DortOyuncu();
        if (onceBant)
            m.y->UyariBandiGoster(1, QString());
        m.y->OpenTableChat();
        if (!onceBant)
            m.y->UyariBandiGoster(1, QString());
        auto *bant = m.zemin.findChild<QWidget *>(QStringLiteral("LyUyariBandi"), Qt::FindDirectChildrenOnly);
        ASSERT_TRUE(bant);
        ASSERT_TRUE(m.y->uyarilar()->BantGosterimde());
        EXPECT_EQ(m.y->uyarilar()->BantYazisi(), GetUiText(453));
        QWidget *sayfa = nullptr;
        // The page is found by what it does, not by a name: a visible direct child of zemin that
        // covers the band's whole rectangle and holds the send button.
        for (QObject *c : m.zemin.children()) {
            auto *w = qobject_cast<QWidget *>(c);
            if (w && w != bant && !w->isHidden() && w->geometry().contains(bant->geometry()) &&
                w->findChild<QWidget *>(QStringLiteral("iRGonder")))
                sayfa = w;
        }
        ASSERT_TRUE(sayfa) << "the table chat page covers the band's place";
        const QRect r = bant->geometry();
        // The centre alone could be covered by one row of the page while the band sticks out
        // elsewhere, so two opposite corners are tried too, 2 pixels inside the edge.
        for (const QPoint p : {r.center(), r.topLeft() + QPoint(2, 2), r.bottomRight() - QPoint(2, 2)}) {
            QWidget *w = m.zemin.childAt(p);
            EXPECT_TRUE(w == sayfa || sayfa->isAncestorOf(w)) << p.x() << "," << p.y();
        }
        m.y->CloseTableChat(true);
        QWidget *w = m.zemin.childAt(r.center());
        EXPECT_TRUE(w == bant || bant->isAncestorOf(w));
        // The table menu opened over the band covers it where they meet.
        m.y->ShowTableMenu(0);
        // The band is asked for again with the menu already open, the case in which a plain raise
        // would put it on top of the menu.
        m.y->UyariBandiGoster(1, QString());
        const QObjectList &sira = m.zemin.children();
        auto *menu = m.zemin.findChild<QWidget *>(QStringLiteral("lyAyarlarMenusu"), Qt::FindDirectChildrenOnly);
        ASSERT_TRUE(menu);
        EXPECT_LT(sira.indexOf(bant), sira.indexOf(menu));
    }
}

TEST(OnlineSurface, ThreeSingleTimeOutsWarnTwiceThenRemove)
{
    // Here each time-out falls in a turn of its own. Setting the turn again starts a new one even
    // though it is the same seat, while the number of time-outs is carried on: the first warns
    // with 459, the second with 460, and the third sends the leave packet.
    OnlineMasa m;
    m.DortOyuncu();
    m.y->SetOyunBasladi();
    const std::array<int, 2> uyarilar{459, 460};
    for (int u : uyarilar) {
        m.y->SetSiraKimde(0, osHamle, nullptr);
        m.saat.advance(60000);
        EXPECT_EQ(m.y->uyarilar()->BalonYazisi(), Unlemli(u));
        EXPECT_TRUE(m.b.giden.empty());
    }
    m.y->SetSiraKimde(0, osHamle, nullptr);
    m.saat.advance(60000);
    EXPECT_EQ(m.b.son(), H("04"));
}

TEST(OnlineSurface, AnotherPlayersTimeOutNeverWarns)
{
    OnlineMasa m;
    m.DortOyuncu();
    m.y->SetOyunBasladi();
    m.y->SetSiraKimde(3, osHamle, nullptr);
    // Five times the 60 seconds pass. The count for another player goes on without a warning or a
    // packet, since only the user's own time-out has consequences here.
    m.saat.advance(300000);
    EXPECT_FALSE(m.y->uyarilar()->BalonGosterimde());
    EXPECT_TRUE(m.b.giden.empty());
    EXPECT_TRUE(m.y->hamleSuresi()->sayiyor());
}

TEST(OnlineSurface, StartWaitsFourteenSecondsAfterAnOptionChange)
{
    OnlineMasa m;
    m.DortOyuncu();
    // Notes the moment of an option change. The start button is refused for 14 seconds after it:
    // at 13000 ms with hint 487, and at 14000 ms the packet goes out.
    m.y->OyunOzellikDegistirmeZamaniniIsaretle();
    m.y->UyariBandiGoster(1, QString());
    EXPECT_EQ(m.y->uyarilar()->BantYazisi(), GetUiText(453));
    m.saat.advance(13000);
    m.y->HandleWarningBandButton();
    EXPECT_EQ(m.y->sonIpucu(), GetUiText(487));
    EXPECT_TRUE(m.b.giden.empty());
    // A refused press leaves the band in place, so the owner can press again once the wait is
    // over.
    EXPECT_TRUE(m.y->uyarilar()->BantGosterimde());
    m.saat.advance(1000);
    m.y->HandleWarningBandButton();
    EXPECT_EQ(m.b.giden, std::vector<QByteArray>{H("14")});
    EXPECT_FALSE(m.y->uyarilar()->BantGosterimde());
}

TEST(OnlineSurface, NewGameAtAFullTableAndAtOneThatLostAPlayer)
{
    OnlineMasa m;
    m.DortOyuncu();
    m.y->SetOyunBasladi();
    // The end of the game puts up the band with button kind 2 by itself. Pressing it sends 1F and
    // keeps the band, now with text 466 in place of 454.
    m.y->SetOyunBitti();
    EXPECT_EQ(m.y->uyariBandiButonTur(), 2);
    EXPECT_EQ(m.y->uyarilar()->BantYazisi(), GetUiText(454));
    m.y->HandleWarningBandButton();
    EXPECT_EQ(m.b.giden, std::vector<QByteArray>{H("1F")});
    EXPECT_EQ(m.y->uyarilar()->BantYazisi(), GetUiText(466));

    m.b.giden.clear();
    m.y->UyariBandiGoster(2, QString());
    // With Can gone the table is no longer full, so the same button sends nothing and just takes
    // the band away.
    m.y->AdamiKaldir(QStringLiteral("Can"), false);
    m.y->HandleWarningBandButton();
    EXPECT_TRUE(m.b.giden.empty());
    EXPECT_FALSE(m.y->uyarilar()->BantGosterimde());
}

TEST(OnlineSurface, GameOverForAWatcherShowsOyunBitti)
{
    OnlineMasa m;
    // A watcher cannot ask for a new game, so the end of the game gives him a balloon for 2500 ms
    // and no band with a button.
    m.b.oyuncu = 0;
    m.DortOyuncu();
    m.y->SetOyunBasladi();
    m.y->SetOyunBitti();
    EXPECT_EQ(m.y->uyarilar()->BalonYazisi(), GetUiText(529));
    EXPECT_FALSE(m.y->uyarilar()->BantGosterimde());
    m.saat.advance(2500);
    EXPECT_FALSE(m.y->uyarilar()->BalonGosterimde());
}

// ---------------------------------------------------------------- table chat

TEST(OnlineSurface, WritePermissionTable)
{
    struct Durum
    {
        uint8_t konusmayok, sessiz, oyuncu;
        bool yazabilir;
        // The text shown in the locked input field; 0 stands for an empty field.
        int metin;
    };
    // sessizIzleyici locks out watchers only, konusmayok locks out players too. When both are set,
    // as in the last row, konusmayok decides the text: 398 and not 397.
    const std::array<Durum, 6> tablo{{
        {0, 0, 1, true, 0},
        {0, 0, 0, true, 0},
        {0, 1, 1, true, 0},
        {0, 1, 0, false, 397},
        {1, 0, 1, false, 398},
        {1, 1, 0, false, 398},
    }};
    for (const Durum &d : tablo) {
        SCOPED_TRACE(testing::Message() << int(d.konusmayok) << int(d.sessiz) << int(d.oyuncu));
        ui::FakeClock saat;
        YuzeyKabugu kabuk(saat, false);
        KayitliBaglanti b;
        // The surface is built by hand because the answer about being a player has to be set
        // before it is created, and the fixture offers no argument for that. y is declared last,
        // so it is destroyed before the widget and connection it uses.
        b.oyuncu = d.oyuncu;
        QWidget zemin;
        zemin.resize(720, 400);
        TOyunMasasiYuzeySecenekleri s;
        s.saat = &saat;
        s.sesDosyasi = QStringLiteral("-");
        std::unique_ptr<TOyunMasasiYuzey> y(
            YeniOyunMasasiYuzey(&zemin, &zemin, &kabuk, &b, Ozellik(d.konusmayok, d.sessiz), 1, 0, 0, 1, s));
        EXPECT_EQ(y->sohbetBileseni()->yazabilir(), d.yazabilir);
        EXPECT_EQ(y->sohbetBileseni()->mesajKutusu()->isEnabled(), d.yazabilir);
        EXPECT_EQ(y->sohbetBileseni()->mesajKutusu()->text(), d.metin ? GetUiText(d.metin) : QString());
    }
}

TEST(OnlineSurface, QuickMessageSendsTheExactChatPacket)
{
    OnlineMasa m;
    m.DortOyuncu();
    m.y->HandleSurfaceButtonClick(10);
    // Read byte by byte: 0F is the packet, 0A the length 10, 30 30 the characters "0" for neither
    // bold nor italic, 00 00 00 black, and the last five bytes are "Selam". 2 + 3 + 5 gives the
    // 10.
    EXPECT_EQ(m.b.giden, std::vector<QByteArray>{H("0F0A303000000053656C616D")});
}

TEST(OnlineSurface, ChatLineRefusals)
{
    OnlineMasa m;
    m.y->QuickMessageChosen(1); // nobody else at the table
    EXPECT_EQ(m.y->sonIpucu(), Unlemli(409));
    EXPECT_TRUE(m.b.giden.empty());

    // A guest's line, written and sent with Enter.
    OnlineMasa misafir;
    // The nick is changed after the surface was made and still counts, so being a guest is asked
    // when the line is sent. The fixture takes a nick that starts with "Misafir" as a guest.
    misafir.b.nick = QStringLiteral("Misafir12");
    misafir.DortOyuncu();
    misafir.y->OpenTableChat();
    misafir.y->sohbetBileseni()->mesajKutusu()->setText(QStringLiteral("merhaba"));
    QTest::keyClick(misafir.y->sohbetBileseni()->mesajKutusu(), Qt::Key_Return);
    EXPECT_EQ(misafir.y->sonIpucu(), Unlemli(410));
    EXPECT_TRUE(misafir.b.giden.empty());

    // Bold ticked, a colour from the room's picker, the line sent with the send button.
    OnlineMasa koyu;
    koyu.DortOyuncu();
    koyu.y->OpenTableChat();
    auto *kalin = koyu.zemin.findChild<TIsikliResim *>(QStringLiteral("iRKoyu"));
    auto *renk = koyu.zemin.findChild<TMyButtonRect *>(QStringLiteral("iRRenk"));
    auto *gonder = koyu.zemin.findChild<TMyButtonRect *>(QStringLiteral("iRGonder"));
    ASSERT_TRUE(kalin && renk && gonder);
    QTest::mouseClick(kalin, Qt::LeftButton, {}, kalin->rect().center());
    renk->activate();
    // The colour button only asks the room for its picker and leaves a callback there. Calling it
    // plays the room's part after the user chose a colour.
    ASSERT_TRUE(koyu.oda->renkSecildi);
    koyu.oda->renkSecildi(0xFFC81E1E);
    koyu.y->sohbetBileseni()->mesajKutusu()->setText(QStringLiteral("Ok"));
    gonder->activate();
    // "1" bold, "0" not italic, then red, green and blue, then the text.
    EXPECT_EQ(koyu.b.son(), H("0F073130C81E1E4F6B"));
    // The chosen colour is also written to the settings. They hold signed 32-bit numbers, so the
    // expected value is cast: the bits are the same, although the number is negative.
    EXPECT_EQ(koyu.kabuk.DosyadanOkuInt("Renkler", "Masa", 0), int32_t(0xFFC81E1E));
}

TEST(OnlineSurface, ComplaintRules)
{
    OnlineMasa m;
    m.DortOyuncu();
    // With no line in the panel there is nothing to complain about, so a hint comes up and no
    // question is asked.
    m.y->sohbetBileseni()->SikayetTiklandi();
    EXPECT_EQ(m.y->sonIpucu(), GetUiText(205));
    m.y->MasaSohbetSatiriGeldi(QStringLiteral("Veli> kötü söz"), QStringLiteral("kötü söz"), 3, 0xFF000000, false, false, false);
    m.y->sohbetBileseni()->SikayetTiklandi();
    EXPECT_EQ(m.y->sonOnay(), QStringLiteral("MyBROSikayet"));
    // The question has no dialog behind it in this fixture, so the answer is handed in directly.
    // An answer of false must not count as a complaint, or a question that ran out would use up
    // one of the few allowed.
    m.y->HandleSurfaceDialogResult(QStringLiteral("MyBROSikayet"), false); // timed out: Cancel
    EXPECT_EQ(m.y->sohbetBileseni()->sikayetSay(), 0);
    EXPECT_EQ(m.b.sikayetSayisi, 0);
    m.y->HandleSurfaceDialogResult(QStringLiteral("MyBROSikayet"), true);
    EXPECT_EQ(m.b.sikayetSayisi, 1);
    EXPECT_EQ(m.b.sikayetSatirlari, QStringList{QStringLiteral("Veli> kötü söz")});
    // An accepted complaint empties the panel, so the same lines cannot be sent twice. That is why
    // a new line has to arrive before each further try below.
    EXPECT_EQ(m.y->sohbetBileseni()->yazismaAlani()->GetSatirAdet(), 0);

    m.y->MasaSohbetSatiriGeldi(QStringLiteral("Veli> yine"), QStringLiteral("yine"), 3, 0xFF000000, false, false, false);
    // 11 seconds after the last complaint is too early and gives hint 478; the later rounds wait
    // 12 seconds.
    m.saat.advance(11000);
    m.y->sohbetBileseni()->SikayetTiklandi();
    EXPECT_EQ(m.y->sonIpucu(), GetUiText(478));
    // With the one above, these two make three complaints. The fourth try also waits its 12
    // seconds, so hint 207 comes from the limit on their number and not from the waiting time.
    for (int i = 0; i < 2; ++i) {
        m.saat.advance(12000);
        m.y->MasaSohbetSatiriGeldi(QStringLiteral("Veli> yine"), QStringLiteral("yine"), 3, 0xFF000000, false, false, false);
        m.y->HandleSurfaceDialogResult(QStringLiteral("MyBROSikayet"), true);
    }
    m.saat.advance(12000);
    m.y->MasaSohbetSatiriGeldi(QStringLiteral("Veli> yine"), QStringLiteral("yine"), 3, 0xFF000000, false, false, false);
    m.y->sohbetBileseni()->SikayetTiklandi();
    EXPECT_EQ(m.y->sonIpucu(), GetUiText(207));
}

TEST(OnlineSurface, IncomingChatGoesToTheSendersBalloon)
{
    OnlineMasa m;
    m.DortOyuncu();
    // Can is at screen seat 2, so his line comes with sender number 3 and belongs in balloon 3.
    const uint8_t e = m.y->NickEkranYerNoVer(QStringLiteral("Can"));
    m.y->MasaSohbetSatiriGeldi(QStringLiteral("Can> selam"), QStringLiteral("selam"), uint8_t(e + 1), 0xFF0000FF, true,
                               false, false);
    EXPECT_FALSE(m.y->sohbetBalonu(uint8_t(e + 1))->isHidden());
    EXPECT_EQ(m.y->sohbetBalonu(uint8_t(e + 1))->yazi(), QStringLiteral("selam"));
    // Sender number 0 has no seat at the table. Balloon 0 shows the text it is handed, here one
    // that carries the shortened nick, since no badge tells who is speaking.
    m.y->MasaSohbetSatiriGeldi(QStringLiteral("Izleyen> merhaba"), QStringLiteral("izle... > merhaba"), 0, 0xFF000000,
                               false, false, false);
    EXPECT_EQ(m.y->sohbetBalonu(0)->yazi(), QStringLiteral("izle... > merhaba"));
    m.saat.advance(6500);
    EXPECT_TRUE(m.y->sohbetBalonu(uint8_t(e + 1))->isHidden());
}

// A table chat line longer than the chat area is wide (a bold, italic one among them) goes on
// over more rows of the same line: its last characters are drawn on its last row, in view.
TEST(OnlineSurface, ALongTableChatLineIsDrawnWholeOverMoreRows)
{
    OnlineMasa m(true); // on a window on show
    m.DortOyuncu();
    m.y->OpenTableChat();
    TYazismaAlani *alan = m.y->sohbetBileseni()->yazismaAlani();
    ASSERT_TRUE(alan);
    const QString yazi = QString::fromUtf8("Can> Bu eli çok güzel açtın, bir sonraki elde de okeyi yerden alırsan "
                                           "masadaki herkes pes eder; çayları ben ısmarlıyorum arkadaşlar!");
    for (const bool koyuYatik : {false, true}) {
        SCOPED_TRACE(koyuYatik ? "bold and italic" : "plain");
        // Pure red is used so that the helper can find the line's ink among the drawn pixels by
        // its colour.
        m.y->MasaSohbetSatiriGeldi(yazi, QStringLiteral("çay"), 0, 0xFFFF0000, koyuYatik, koyuYatik, false);
        QCoreApplication::processEvents();
        ASSERT_TRUE(alan->isVisible());
        EXPECT_EQ(alan->TumYazilariVer().last(), yazi);
        int satirlar = 0;
        // The helper gives the position of the last ink on the last row and counts the rows. A
        // value above 20 means the last row really carries text, and at least two rows mean the
        // line was wrapped and not cut off.
        EXPECT_GT(yazisma_alani_okuma::sonSatirinSonMurekkebi(alan, 0xFFFF0000, &satirlar), 20);
        EXPECT_GE(satirlar, 2);
        // The top of the last line plus the height of its rows, less the scrolled distance, is its
        // lower edge in the view. It may not lie below the viewport, so the panel must have
        // scrolled by the whole wrapped line and not by a single row.
        EXPECT_LE(alan->model().lineTop(alan->GetSatirAdet() - 1) + satirlar * alan->satirH() - alan->scrollY(),
                  alan->viewport()->height() + 1); // in view, within the rounding of the scroll range
    }
}

// ---------------------------------------------------------------- animations and gifts

TEST(OnlineSurface, AnimationsAtTheSendersSeat)
{
    OnlineMasa izleyici;
    izleyici.b.oyuncu = 0;
    izleyici.y->sohbetBileseni()->ToggleAnimationMenu();
    EXPECT_EQ(izleyici.y->sonIpucu(), GetUiText(418));
    EXPECT_FALSE(izleyici.y->sohbetBileseni()->animasyonMenusuAcik());

    // With nobody else at the table the animation plays at the own seat but no packet is sent. Two
    // in a row are chosen to show that this holds for the second one as well.
    OnlineMasa yalniz;
    yalniz.y->AdamiOturt(0, QStringLiteral("Ali"), 1);
    yalniz.y->AnimasyonSecildi(3);
    yalniz.y->AnimasyonSecildi(4);
    EXPECT_TRUE(yalniz.b.giden.empty());
    EXPECT_TRUE(yalniz.y->animasyon(0)->gosterimdeMi());

    OnlineMasa m;
    m.DortOyuncu();
    m.y->sohbetBileseni()->ToggleAnimationMenu();
    EXPECT_TRUE(m.y->sohbetBileseni()->animasyonMenusuAcik());
    m.y->AnimasyonSecildi(24);
    // 5D is the packet and 18 is hexadecimal for 24, the chosen animation.
    EXPECT_EQ(m.b.giden, std::vector<QByteArray>{H("5D18")});
    // Chosen while the first is still playing: hint 488 comes up and the number of packets stays
    // at one.
    m.y->AnimasyonSecildi(2);
    EXPECT_EQ(m.y->sonIpucu(), GetUiText(488));
    EXPECT_EQ(m.b.giden.size(), 1u);
    // 24: six frames of 200 ms, then held for 3000 ms.
    m.saat.advance(1000);
    // 1000 / 200 = 5, the index of the last of the six frames. They end at 1200 ms and the hold
    // lasts until 4200; the next check is at 1000 + 3100 = 4100 ms, still inside it.
    EXPECT_EQ(m.y->animasyon(0)->mevcutKare(), 5);
    m.saat.advance(200 + 2900);
    EXPECT_TRUE(m.y->animasyon(0)->gosterimdeMi());

    const uint8_t e = m.y->NickEkranYerNoVer(QStringLiteral("Ece"));
    m.y->AnimasyonGeldi(QStringLiteral("Ece"), 7);
    EXPECT_TRUE(m.y->animasyon(e)->gosterimdeMi());
    // The frame's picture name is made of the animation number and the frame index, so this is
    // animation 7 at its first frame.
    EXPECT_EQ(m.y->animasyon(e)->mevcutKareAdi(), QStringLiteral("gg7_0"));
}

TEST(OnlineSurface, GiftsShowAtTheReceiversSeatUntilTheGameEnds)
{
    OnlineMasa m(false, {}, 1);
    m.DortOyuncu();
    m.y->SetOyunBasladi();
    // The array goes by real seat while gosterilenHediye takes a screen seat, hence the conversion
    // below. Own seat 1 is used because at seat 0 a forgotten conversion would not show.
    m.b.hediyeler = {3, 0, 4, 0};
    m.y->HediyeImageleriDiziyeGoreAyarla();
    EXPECT_EQ(m.y->gosterilenHediye(m.y->GercekYeriEkranaCevir(0)), 3);
    EXPECT_EQ(m.y->gosterilenHediye(m.y->GercekYeriEkranaCevir(2)), 4);
    EXPECT_EQ(m.y->gosterilenHediye(m.y->GercekYeriEkranaCevir(1)), 0);
    EXPECT_TRUE(m.y->SeatHasGift(0));
    // The end of the game clears the pictures and the connection's gift array alike; SeatHasGift
    // would otherwise still find the gift of seat 0.
    m.y->SetOyunBitti();
    for (uint8_t s = 0; s < 4; ++s)
        EXPECT_EQ(m.y->gosterilenHediye(s), 0);
    EXPECT_FALSE(m.y->SeatHasGift(0));
}

// ---------------------------------------------------------------- bad input

TEST(OnlineSurface, BadInputIsIgnoredOrMadePlain)
{
    OnlineMasa m;
    m.DortOyuncu();
    m.y->SetOyunBasladi();
    m.y->SetSiraKimde(3, osHamle, nullptr);

    // Chat with rich text and control characters: one plain line, tags shown as typed.
    m.y->MasaSohbetSatiriGeldi(QStringLiteral("Can> <b>kalın</b>\x01\r\n<img src=x>"),
                               QStringLiteral("<b>kalın</b>\x01\r\n<img src=x>"), 3, 0xFF000000, false, false, false);
    const QStringList satirlar = m.y->sohbetBileseni()->yazismaAlani()->TumYazilariVer();
    ASSERT_EQ(satirlar.size(), 1);
    // The control character, the carriage return and the line feed each become one space, which
    // gives the three spaces before the second tag. The line stays one row, and the tags are plain
    // text.
    EXPECT_EQ(satirlar[0], QStringLiteral("Can> <b>kalın</b>   <img src=x>"));
    EXPECT_EQ(m.y->sohbetBalonu(3)->yazi(), QStringLiteral("<b>kalın</b>   <img src=x>"));
    // Bad animation numbers and unknown senders.
    for (int n : {0, -1, 28, 255, 1000}) {
        m.y->AnimasyonGeldi(QStringLiteral("Can"), n);
        m.y->AnimasyonGoster(0, n);
    }
    m.y->AnimasyonGeldi(QStringLiteral("Kimse"), 3);
    m.y->AnimasyonGoster(9, 3);
    for (uint8_t s = 0; s < 4; ++s)
        EXPECT_FALSE(m.y->animasyon(s)->gosterimdeMi()) << int(s);
    // A gift kind out of range leaves the picture as it was; a seat out of range has none.
    m.b.hediyeler = {9, 0, 0, 0};
    m.y->HediyeImageleriDiziyeGoreAyarla();
    EXPECT_EQ(m.y->gosterilenHediye(0), 0);
    EXPECT_FALSE(m.y->SeatHasGift(9));
    // Seat events for empty or impossible seats.
    m.y->AdamiKaldir(QStringLiteral("Kimse"), false);
    // Seat 7 does not exist: the player is neither counted nor found by nick afterwards.
    m.y->AdamiOturt(7, QStringLiteral("Hayalet"), 1);
    m.y->SkoruYenile(9, QStringLiteral("5"));
    m.y->IkonunuDegistir(QStringLiteral("Kimse"), 400);
    EXPECT_EQ(m.y->OyuncuSayisiVer(), 4);
    EXPECT_EQ(m.y->NickEkranYerNoVer(QStringLiteral("Hayalet")), TOyunMasasiYuzey::kYerYok);
    // As with seat 4 in the turn test, the refusal must leave the running turn alone: it is still
    // at seat 3.
    EXPECT_FALSE(m.y->SetSiraKimde(200, osHamle, nullptr));
    EXPECT_EQ(m.y->SiraKimde(), 3);
    // Option numbers outside 1..10.
    const TMasaRec once = m.y->MasaOzellik();
    m.y->MasaOzellikDegisti(0, 1);
    m.y->MasaOzellikDegisti(200, 1);
    // The whole option record is compared with the copy taken before, so a write to a wrong field
    // would be noticed and not just one to an expected field.
    EXPECT_EQ(m.y->MasaOzellik(), once);
    EXPECT_TRUE(m.b.giden.empty());
}

// ---------------------------------------------------------------- leaving and the menu

TEST(OnlineSurface, LeavingAsksOnlyDuringARunningGame)
{
    OnlineMasa once;
    once.DortOyuncu();
    // Before the start nothing is lost by leaving, so the packet goes out at once without a
    // question.
    once.y->HandleSurfaceButtonClick(6);
    EXPECT_EQ(once.b.giden, std::vector<QByteArray>{H("04")});

    OnlineMasa m;
    m.DortOyuncu();
    m.y->SetOyunBasladi();
    m.y->SetKatsayi(3);
    // A player has already left the running game, which changes the question: it starts with text
    // 470 in brackets. After Ece has gone too, text 528 takes its place further down.
    m.y->AdamiKaldir(QStringLiteral("Can"), true);
    m.y->MasadanAyril(true, QStringLiteral("neden"));
    EXPECT_EQ(m.y->sonOnay(), QStringLiteral("mdCikis"));
    EXPECT_EQ(m.y->sonIpucu(), QStringLiteral("( ") + GetUiText(470) + QStringLiteral("! ) ") + GetUiText(469));
    m.y->HandleSurfaceDialogResult(QStringLiteral("mdCikis"), false);
    // A refused question sends nothing and leaves the user at the table, so he can ask to leave
    // again.
    EXPECT_TRUE(m.b.giden.empty());
    m.y->MasadanAyril(true, QStringLiteral("neden"));
    m.y->HandleSurfaceDialogResult(QStringLiteral("mdCikis"), true);
    EXPECT_EQ(m.b.giden, std::vector<QByteArray>{H("04")});
    // The factor set with SetKatsayi and the reason given to MasadanAyril are handed to the
    // connection when the user really leaves.
    EXPECT_EQ(m.b.ayrilmaKatsayi, 3);
    EXPECT_EQ(m.b.ayrilmaMesaj, QStringLiteral("neden"));

    m.y->AdamiKaldir(QStringLiteral("Ece"), true);
    m.y->MasadanAyril(true, QString());
    EXPECT_EQ(m.y->sonIpucu(), QStringLiteral("( ") + GetUiText(528) + QStringLiteral(" ) ") + GetUiText(469));

    OnlineMasa misafir;
    misafir.b.nick = QStringLiteral("Misafir7");
    misafir.DortOyuncu();
    misafir.y->SetOyunBasladi();
    // A guest is not even asked during a running game: hint 471 tells him he cannot leave.
    // MasadanAtBeni takes another way, without this check, so a removal still works for him.
    misafir.y->MasadanAyril(true, QString());
    EXPECT_EQ(misafir.y->sonIpucu(), GetUiText(471));
    EXPECT_TRUE(misafir.b.giden.empty());
    misafir.y->MasadanAtBeni(QStringLiteral("atıldınız"));
    EXPECT_EQ(misafir.b.giden, std::vector<QByteArray>{H("04")});
}

TEST(OnlineSurface, TableMenuOpensWithItsHideRow)
{
    OnlineMasa m;
    // The icon opens a closed menu and closes an open one, as the second call further down shows.
    // Opened this way the menu has its hide row; ShowTableMenu(1) opens it without.
    m.y->AyarlarIkonuClick();
    EXPECT_TRUE(m.y->masaMenusuAcik());
    EXPECT_TRUE(m.y->masaMenusuGizleSatiriVar());
    m.y->HandleSurfaceButtonClick(5);
    EXPECT_FALSE(m.y->masaMenusuAcik());
    m.y->ShowTableMenu(1);
    EXPECT_FALSE(m.y->masaMenusuGizleSatiriVar());
    m.y->AyarlarIkonuClick();
    EXPECT_FALSE(m.y->masaMenusuAcik());
    m.y->SohbetIkonuClick();
    EXPECT_TRUE(m.y->sohbetAcik());
    // The back key first closes what is open, here the chat, and does not leave the table.
    m.y->BackTusunaBasildi();
    EXPECT_FALSE(m.y->sohbetAcik());
    m.y->HandleSurfaceButtonClick(7); // invite: only the owner
    EXPECT_EQ(m.y->sonIpucu(), GetUiText(496));
}

TEST(OnlineSurface, BackgroundRuleAfterThirtySeconds)
{
    struct Durum
    {
        uint8_t sahip;
        bool basladi;
        bool ayrilir;
    };
    // Only the owner of a running game stays in spite of a long time in the background. A player
    // who is not the owner leaves, and so does the owner while the game has not started.
    for (const Durum d : {Durum{0, true, true}, Durum{1, true, false}, Durum{1, false, true}}) {
        OnlineMasa m;
        m.b.sahip = d.sahip;
        m.b.arkaPlandaDevam = false;
        m.DortOyuncu();
        if (d.basladi)
            m.y->SetOyunBasladi();
        m.b.arkaPlan = true;
        m.y->UygulamaArkaPlanaGecti();
        // One millisecond short of 30 seconds nothing has happened yet; the next one decides.
        m.saat.advance(29999);
        EXPECT_TRUE(m.b.giden.empty());
        m.saat.advance(1);
        EXPECT_EQ(!m.b.giden.empty(), d.ayrilir) << int(d.sahip) << d.basladi;
    }
    OnlineMasa donen;
    donen.b.arkaPlandaDevam = false;
    donen.b.arkaPlan = true;
    donen.y->UygulamaArkaPlanaGecti();
    donen.saat.advance(10000);
    // The connection still reports the background, so it is this call that stops the wait: 40
    // seconds after going to the background no packet has been sent.
    donen.y->UygulamaOnePlanaGeldi();
    donen.saat.advance(30000);
    EXPECT_TRUE(donen.b.giden.empty());
}

// ---------------------------------------------------------------- seats, kicks and votes

TEST(OnlineSurface, TappingAnEmptySeat)
{
    OnlineMasa m;
    m.y->AdamiOturt(0, QStringLiteral("Ali"), 1);
    m.y->HandleBadgeClick(3); // real seat 3
    // 09 asks to sit, 05 is the table and 03 the seat. The user has seat 0, so screen seat 3 is
    // also real seat 3.
    EXPECT_EQ(m.b.giden, std::vector<QByteArray>{H("090503")});
    m.b.giden.clear();
    m.y->SetOyunBasladi();
    // The same tap in a running game gives a hint and sends no request.
    m.y->HandleBadgeClick(3);
    EXPECT_EQ(m.y->sonIpucu(), Unlemli(449));
    EXPECT_TRUE(m.b.giden.empty());

    TMasaRec sinirli;
    sinirli.puansinir = 2; // above 3000 points
    OnlineMasa s(false, sinirli);
    // A watcher with the fixture's 1500 points does not reach the limit, so his tap ends in a
    // hint.
    s.b.oyuncu = 0;
    s.y->HandleBadgeClick(1);
    EXPECT_TRUE(s.b.giden.empty());
    EXPECT_TRUE(s.y->sonIpucu().endsWith(QLatin1Char('!')));
    // A player who dropped out and comes back is let in despite the limit: the same tap now sends
    // the request for seat 1.
    s.b.geriGelme = true;
    s.y->HandleBadgeClick(1);
    EXPECT_EQ(s.b.giden, std::vector<QByteArray>{H("090501")});
}

// An empty seat's badge is named by the real seat of the table it stands for, as the room's table
// list names it, whichever place of the screen shows it (with the user in the second seat the top
// badge is the fourth seat).
TEST(OnlineSurface, AnEmptySeatsBadgeNamesItsRealSeat)
{
    for (uint8_t yerim = 0; yerim < 4; ++yerim) {
        OnlineMasa m(false, {}, yerim);
        // Screen seat 0 is the user's own, so the loop starts at 1. The name counts from one: with
        // own seat 1, screen seat 1 stands for real seat 0 and is read as "1. yer".
        for (uint8_t e = 1; e < 4; ++e) {
            const uint8_t gercek = m.y->EkraniGercekYereCevir(e);
            ASSERT_NE(gercek, yerim);
            TSkorNick *r = m.y->skorNick(e);
            ASSERT_TRUE(r);
            EXPECT_EQ(QAccessible::queryAccessibleInterface(r)->text(QAccessible::Name),
                      QStringLiteral("%1: %2. yer").arg(GetUiText(439)).arg(gercek + 1))
                << "own seat " << int(yerim) << ", screen seat " << int(e);
        }
    }
}

TEST(OnlineSurface, KickRules)
{
    OnlineMasa m;
    m.b.sahip = 1;
    m.DortOyuncu();
    // Gives Veli a rank other than 0. Such a player cannot be removed by the owner, and hint 475
    // says so.
    m.b.op[QStringLiteral("Veli")] = 2;
    m.y->oyuncuMenusu()->Secildi(2, QStringLiteral("Veli"));
    // Secildi only stores the choice, and SecileniYap carries it out. Without a dialog module the
    // test makes the second call itself.
    m.y->oyuncuMenusu()->SecileniYap();
    EXPECT_EQ(m.y->sonIpucu(), GetUiText(475));
    m.y->oyuncuMenusu()->Secildi(2, QStringLiteral("Can"));
    m.y->oyuncuMenusu()->SecileniYap();
    // 26 is the packet, 03 the length of the nick, and 43 61 6E spells "Can".
    EXPECT_EQ(m.b.giden, std::vector<QByteArray>{H("260343616E")});
    m.y->SetOyunBasladi();
    m.y->oyuncuMenusu()->Secildi(2, QStringLiteral("Ece"));
    // Once the game runs the owner can no longer remove a player directly, so there is a hint and
    // still just the one packet.
    m.y->oyuncuMenusu()->SecileniYap();
    EXPECT_EQ(m.y->sonIpucu(), GetUiText(474));
    EXPECT_EQ(m.b.giden.size(), 1u);
}

TEST(OnlineSurface, VoteKickWaitsThirtySecondsAndRemovesAtTheSecondYes)
{
    OnlineMasa m;
    m.b.sahip = 1;
    m.DortOyuncu();
    m.y->SetOyunBasladi();
    m.y->oyuncuMenusu()->Secildi(3, QStringLiteral("Can"));
    m.y->oyuncuMenusu()->SecileniYap();
    EXPECT_EQ(m.b.giden, std::vector<QByteArray>{H("3A0343616E")});
    // 29 seconds after the first vote a new one is refused with hint 478; one second later, at 30,
    // the second request goes out.
    m.saat.advance(29000);
    m.y->oyuncuMenusu()->Secildi(3, QStringLiteral("Can"));
    m.y->oyuncuMenusu()->SecileniYap();
    EXPECT_EQ(m.y->sonIpucu(), GetUiText(478));
    m.saat.advance(1000);
    m.y->oyuncuMenusu()->Secildi(3, QStringLiteral("Can"));
    m.y->oyuncuMenusu()->SecileniYap();
    EXPECT_EQ(m.b.giden.size(), 2u);
    m.b.giden.clear();
    // A "no" only gives balloon 481. The first "yes" sends nothing, the second sends 3B with the
    // nick, and a third changes nothing more, so the player is not removed twice.
    m.y->OylamaileAtCevapGeldi(QStringLiteral("0"));
    EXPECT_EQ(m.y->uyarilar()->BalonYazisi(), GetUiText(481));
    m.y->OylamaileAtCevapGeldi(QStringLiteral("1"));
    EXPECT_TRUE(m.b.giden.empty());
    m.y->OylamaileAtCevapGeldi(QStringLiteral("1"));
    EXPECT_EQ(m.b.giden, std::vector<QByteArray>{H("3B0343616E")});
    EXPECT_EQ(m.y->uyarilar()->BalonYazisi(), GetUiText(482));
    m.y->OylamaileAtCevapGeldi(QStringLiteral("1"));
    EXPECT_EQ(m.b.giden.size(), 1u);

    // Being asked: yes and no go back as the answer byte.
    m.b.giden.clear();
    // A vote about somebody who is not at the table is not put to the user at all.
    m.y->OylamaileAtSor(QStringLiteral("Kimse"));
    EXPECT_NE(m.y->sonOnay(), QStringLiteral("oylamaIleAt"));
    m.y->OylamaileAtSor(QStringLiteral("Ece"));
    EXPECT_EQ(m.y->sonOnay(), QStringLiteral("oylamaIleAt"));
    m.y->HandleSurfaceDialogResult(QStringLiteral("oylamaIleAt"), true);
    m.y->HandleSurfaceDialogResult(QStringLiteral("oylamaIleAt"), false);
    EXPECT_EQ(m.b.giden, (std::vector<QByteArray>{H("3C01"), H("3C00")}));
}

TEST(OnlineSurface, VoteKickRefusals)
{
    struct Durum
    {
        uint8_t sahip, parali;
        bool basladi, tam;
        int metin;
        bool superOlun;
    };
    // A non-member owner gets the membership prompt, not a hint.
    const std::array<Durum, 4> tablo{{
        {1, 1, false, true, 476, false},
        {1, 1, true, false, 477, false},
        {1, 0, true, true, 0, true},
        {0, 1, true, true, 0, false},
    }};
    for (const Durum &d : tablo) {
        OnlineMasa m;
        m.b.sahip = d.sahip;
        m.b.parali = d.parali;
        m.DortOyuncu();
        if (d.basladi)
            m.y->SetOyunBasladi();
        if (!d.tam)
            m.y->AdamiKaldir(QStringLiteral("Ece"), true);
        m.y->oyuncuMenusu()->Secildi(3, QStringLiteral("Can"));
        m.y->oyuncuMenusu()->SecileniYap();
        EXPECT_TRUE(m.b.giden.empty());
        // The table was made new for each row, so an empty text means no hint was given at all,
        // not that an older one was left over.
        EXPECT_EQ(m.y->sonIpucu(), d.metin ? GetUiText(d.metin) : QString());
        EXPECT_EQ(m.oda->log.contains(QStringLiteral("superOlun")), d.superOlun);
    }
}

TEST(OnlineSurface, PrivateTableTurnsPublicAfterTenChecks)
{
    TMasaRec ozel;
    ozel.ozelmasa = 1;
    OnlineMasa m(false, ozel);
    m.b.sahip = 1;
    m.DortOyuncu();
    m.y->SetOyunBasladi();
    m.y->AdamiKaldir(QStringLiteral("Can"), true);
    // The check runs every 20 seconds while a seat is empty, so 100 seconds give a count of 5.
    m.saat.advance(5 * 20000);
    EXPECT_EQ(m.y->ozelIptalSay(), 5);
    m.y->AdamiOturt(2, QStringLiteral("Yeni"), 1); // a player arrives at the empty seat
    // The arrival itself is not what is measured; by the next check the table is full and the
    // count is back at 0. The ten checks therefore have to follow one another without a break.
    m.saat.advance(20000);
    EXPECT_EQ(m.y->ozelIptalSay(), 0);
    m.y->AdamiKaldir(QStringLiteral("Yeni"), true);
    // Nine checks send nothing. The tenth sends 22 07 00: option 7, the private table, set to 0.
    m.saat.advance(9 * 20000);
    EXPECT_TRUE(m.b.giden.empty());
    m.saat.advance(20000);
    EXPECT_EQ(m.b.giden, std::vector<QByteArray>{H("220700")});
    EXPECT_TRUE(m.y->ozelMasaSecenegiIptal());
    EXPECT_EQ(m.y->MasaOzellik().ozelmasa, 0);
    // Twenty more rounds bring no second packet, since the option is already off.
    m.saat.advance(20 * 20000);
    EXPECT_EQ(m.b.giden.size(), 1u);
}

TEST(OnlineSurface, OptionChangesFromTheServer)
{
    OnlineMasa m;
    // Option 7 belongs to the table and not to the game, so it is stored without a balloon. Option
    // 1 is a game option and is announced for 8000 ms.
    m.y->MasaOzellikDegisti(7, 1);
    EXPECT_FALSE(m.y->uyarilar()->BalonGosterimde());
    EXPECT_EQ(m.y->MasaOzellik().ozelmasa, 1);
    m.y->MasaOzellikDegisti(1, 1);
    EXPECT_TRUE(m.y->uyarilar()->BalonYazisi().startsWith(GetUiText(467) + QStringLiteral(": ")));
    m.saat.advance(7999);
    EXPECT_TRUE(m.y->uyarilar()->BalonGosterimde());
    m.saat.advance(1);
    EXPECT_FALSE(m.y->uyarilar()->BalonGosterimde());
    // No chat switched on by the server locks the input.
    m.y->MasaOzellikDegisti(9, 1);
    EXPECT_FALSE(m.y->sohbetBileseni()->yazabilir());
}

TEST(OnlineSurface, PaidOptionsDroppedForANonMemberOwner)
{
    TMasaRec r;
    r.puansinir = 1;
    r.ozelmasa = 1;
    r.konusmayok = 1;
    OnlineMasa m(false, r);
    // The surface was made while the user still counted as a member. The call below reads the
    // membership afresh and drops the three paid options in the order 8, 7, 9, each with the value
    // 0.
    m.b.parali = 0;
    m.y->ParaliDegilimParaliOzelliklerIptal();
    EXPECT_EQ(m.b.giden, (std::vector<QByteArray>{H("220800"), H("220700"), H("220900")}));
    // The options are dropped in the surface as well as on the server: with konusmayok off, the
    // input is open again at once.
    EXPECT_TRUE(m.y->sohbetBileseni()->yazabilir());
}

// ---------------------------------------------------------------- own-turn sound

TEST(OnlineSurface, TurnSoundIsWrittenOnceAndNeverBlocks)
{
    ui::FakeClock saat;
    YuzeyKabugu kabuk(saat, false);
    KayitliBaglanti b;
    QWidget zemin;
    zemin.resize(720, 400);
    TOyunMasasiYuzeySecenekleri s;
    // The sound file option is left unset here, unlike in the fixture, so the surface writes
    // start.wav to the documents folder itself.
    s.saat = &saat;
    std::unique_ptr<TOyunMasasiYuzey> y(YeniOyunMasasiYuzey(&zemin, &zemin, &kabuk, &b, {}, 1, 1, 3, 1, s));
    const QString dosya =
        QDir(QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation)).filePath(QStringLiteral("start.wav"));
    QFile f(dosya);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    // A WAV file begins with these four letters, so a file that is empty or holds something else
    // fails here.
    EXPECT_TRUE(f.read(4) == QByteArray("RIFF"));
    // The sound comes from the media module, loaded when the table made its sound.
    EXPECT_TRUE(OrtamEklentisiYuklendi());
    for (uint8_t g = 0; g < 4; ++g)
        y->AdamiOturt(g, g == 0 ? QStringLiteral("Ali") : QStringLiteral("N%1").arg(g), 1);
    y->SetSiraKimde(3, osHamle, nullptr);
    EXPECT_EQ(y->hamleSuresi()->sesCalmaSayisi(), 0);
    // The turn passes two other players before it reaches seat 0. The single sound counted at the
    // end shows that theirs stayed silent.
    y->SirayiGecir(osHamle, nullptr); // 3 -> 1
    y->SirayiGecir(osHamle, nullptr); // 1 -> 2
    y->SirayiGecir(osHamle, nullptr); // 2 -> 0: the user's turn
    EXPECT_EQ(y->hamleSuresi()->sesCalmaSayisi(), 1);
    // The voice-turn item switched off in the settings: no sound.
    kabuk.ayarlar[QStringLiteral("SesliSira/Deger")] = 0;
    std::unique_ptr<TOyunMasasiYuzey> sessiz(YeniOyunMasasiYuzey(&zemin, &zemin, &kabuk, &b, {}, 1, 1, 3, 1, s));
    for (uint8_t g = 0; g < 4; ++g)
        sessiz->AdamiOturt(g, g == 0 ? QStringLiteral("Ali") : QStringLiteral("N%1").arg(g), 1);
    sessiz->SetSiraKimde(0, osHamle, nullptr);
    EXPECT_EQ(sessiz->hamleSuresi()->sesCalmaSayisi(), 0);
}

TEST(OnlineSurface, TheVoiceTurnItemIsACheckBoxWithItsState)
{
    ui::FakeClock saat;
    YuzeyKabugu kabuk(saat, false);
    KayitliBaglanti b;
    QWidget zemin;
    zemin.resize(720, 400);
    TOyunMasasiYuzeySecenekleri s;
    s.saat = &saat;
    std::unique_ptr<TOyunMasasiYuzey> y(YeniOyunMasasiYuzey(&zemin, &zemin, &kabuk, &b, {}, 1, 1, 3, 1, s));
    auto *dugme = zemin.findChild<QWidget *>(QStringLiteral("iRSesliSira"));
    ASSERT_TRUE(dugme);
    // The settings menu open, as the user opens it from the table's menu picture.
    zemin.show();
    // The item sits in the table's menu and is visible only with the menu open on a shown window,
    // hence the two calls before the check.
    y->AyarlarIkonuClick();
    ASSERT_TRUE(dugme->isVisible());
    QAccessibleInterface *a = QAccessible::queryAccessibleInterface(dugme);
    ASSERT_TRUE(a);
    EXPECT_EQ(a->role(), QAccessible::CheckBox);
    EXPECT_EQ(a->text(QAccessible::Name), GetUiText(527));
    EXPECT_TRUE(a->state().checkable);
    // The state is read and not assumed, so the check of the toggle works from either starting
    // value.
    const bool once = a->state().checked;
    ASSERT_TRUE(a->actionInterface());
    // Works the item as a screen reader would, without mouse or key. The new state has to show in
    // the item and be saved in the settings as 0 or 1.
    a->actionInterface()->doAction(QAccessibleActionInterface::toggleAction());
    EXPECT_EQ(a->state().checked, !once);
    EXPECT_EQ(kabuk.ayarlar[QStringLiteral("SesliSira/Deger")], once ? 0 : 1);
}
