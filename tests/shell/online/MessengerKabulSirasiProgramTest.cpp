// Two real clients in one process, offscreen against the local service, each with its messenger
// open: BORA offers ELIF friendship and she accepts while online. In BORA's list she stands
// among the online friends (the available ones first), on show at the top of his list, not at
// its end after the offline friends.

#include "tests/support/CanliProgramTesti.h"
#include "tests/support/TestSabitleri.h"

#include "messenger/KelvozTazuOrtak.h"
#include "messenger/LyKisiEkle.h"
#include "messenger/LyTeklifler.h"
#include "messenger/MessengerMetinleri.h"
#include "messenger/RecTeklifSatir.h"
#include "messenger/model/MsnListeModel.h"
#include "ui/base/LabelWidget.h"
#include "ui/controls/MyButtonRect.h"
#include "ui/plus/DialogYonetici.h"
#include "ui/plus/Ekran.h"
#include "ui/plus/frHintDialogPlus.h"

#include <QAccessible>
#include <QTest>

#include <gtest/gtest.h>

namespace {

// Drives two clients through one accepted friend offer and then checks where the new friend lands
// in the offerer's list. The fixture starts the local service with its scripted changes stilled,
// and its static helpers read panel state without waiting, so the test polls them until the
// network's effect shows. Control alternates: the first client sends, the second, reached through
// ikincide, accepts, and the first is inspected. The final checks look at the model's order first,
// then at the row's place on screen.
class MessengerKabulSirasiProgramTest : public CanliProgramTesti
{
protected:
    void servisSecenekleri(localsvc::ServiceOptions &o) override
    {
        o.messenger.book.steps.clear();
        o.script.minStepMs = 600000; // nobody comes or goes during a test
        o.script.maxStepMs = 600000;
    }
    void hazirla() override { servisBaslat(); }

    // Returns null when login fails. The count must match exactly, so a list still filling does
    // not pass as ready.
    TKelvozTazuOrtak *messengerIle(const QString &nick, const QString &sifre, int arkadas)
    {
        odayaGir(nick, sifre);
        // A fatal assertion inside odayaGir leaves only that function, so the failure has to be
        // tested here before going on.
        if (HasFatalFailure())
            return nullptr;
        return messengerPaneliAc([arkadas](TKelvozTazuOrtak &p) {
            return p.Oturum().Liste().getBaslik(1)->KisiSayisi() == arkadas;
        });
    }
    // Gives an empty string while the dialog is absent or of another type, which lets a polling
    // caller simply try again.
    static QString ipucu(TKelvozTazuOrtak *p, const QString &id)
    {
        auto *h = qobject_cast<TfrHintDialogPlus *>(p->Ekran()->getDialogYonetici()->BuidliyiVer(id));
        return h && h->LMesaj ? h->LMesaj->text() : QString();
    }
    // Gives 0 for a nick not in the list; in this test 2 is the group of unanswered offers and 1
    // the friends.
    static int grubu(TKelvozTazuOrtak *p, const QString &nick)
    {
        const TMsnListeSatir *s = p->Oturum().Liste().BuKullaniciyiBul(nick);
        return s ? s->getUstBaslikID() : 0;
    }
    static TRecTeklifSatir *teklifSatiri(TKelvozTazuOrtak *p, const QString &nick)
    {
        TLyTeklifler *sayfa = p->Teklifler();
        for (int i = 0; sayfa && i < sayfa->SatirSayisi(); ++i)
            if (sayfa->Satir(i)->getNick() == nick)
                return sayfa->Satir(i);
        return nullptr;
    }
};

} // namespace

TEST_F(MessengerKabulSirasiProgramTest, AFriendWhoAcceptsWhileOnlineStandsAmongTheOnlineOnes)
{
    ac();
    TKelvozTazuOrtak *bora = messengerIle(QStringLiteral("bora"), QStringLiteral("bora2026"), 14);
    ASSERT_TRUE(bora);
    ikinciAc();
    TKelvozTazuOrtak *elif = nullptr;
    ikincide([&] { elif = messengerIle(QStringLiteral("elif"), QStringLiteral("elif2026"), 2); });
    ASSERT_TRUE(elif);

    bora->KisiEkleTabi()->activate();
    ASSERT_TRUE(QTest::qWaitFor([&] { return bora->KisiEkle()->isVisible(); }, kBekleme));
    ASSERT_TRUE(bora->KisiEkle()->NickeTeklifOrtak(QStringLiteral("elif")));
    ASSERT_TRUE(QTest::qWaitFor([&] { return ipucu(bora, QStringLiteral("BHHint")) == Msn(30); }, kBekleme));
    // Seeing her in group 2 first makes the later wait for group 1 prove a move caused by her
    // acceptance.
    ASSERT_TRUE(QTest::qWaitFor([&] { return grubu(bora, QStringLiteral("ELIF")) == 2; }, kBekleme));
    TRecTeklifSatir *satir = nullptr;
    // The predicate also assigns satir, so the row found by the last poll is ready to use
    // afterwards.
    ASSERT_TRUE(
        QTest::qWaitFor([&] { return (satir = teklifSatiri(elif, QStringLiteral("BORA"))) != nullptr; }, kBekleme));
    elif->TeklifTabi()->activate();
    satir->Buton(2)->activate(); // accept
    ASSERT_TRUE(QTest::qWaitFor([&] { return grubu(bora, QStringLiteral("ELIF")) == 1; }, kBekleme));

    // In the model: no offline friend before her.
    const TMsnListeBaslik *arkadaslar = bora->Oturum().Liste().getBaslik(1);
    int elifSirasi = -1, ilkOffline = -1;
    // With rows online, ELIF, offline, offline, the loop ends with elifSirasi 1 and ilkOffline 2.
    // Only the first offline row is kept, since being before it means being before them all.
    for (int i = 0; i < arkadaslar->getSatirListCount(); ++i) {
        const TMsnListeSatir *r = arkadaslar->Satir(i);
        if (r->getNick() == QStringLiteral("ELIF"))
            elifSirasi = i;
        if (ilkOffline < 0 && r->getOnlineDurum() == kDurumOffline)
            ilkOffline = i;
    }
    ASSERT_GE(elifSirasi, 0);
    ASSERT_GE(ilkOffline, 0); // BORA has offline friends
    EXPECT_LT(elifSirasi, ilkOffline);
    // On BORA's screen: his list, at its top, shows her row.
    bora->HandleMainTabSelected(1);
    TMsnListe *liste = bora->Liste();
    ASSERT_TRUE(liste->isVisible());
    // Without this, an earlier scroll position could decide whether her row is visible.
    liste->KaydirmaAyarla(0);
    QAccessibleInterface *l = QAccessible::queryAccessibleInterface(liste);
    QAccessibleInterface *elifOgesi = nullptr;
    for (int i = 0; i < l->childCount() && !elifOgesi; ++i)
        if (l->child(i)->text(QAccessible::Name) == QStringLiteral("Elif"))
            elifOgesi = l->child(i);
    ASSERT_TRUE(elifOgesi);
    EXPECT_FALSE(elifOgesi->state().offscreen);
    // Accessible rectangles are in screen coordinates: with the list's origin at (100, 50), a row
    // at (110, 70) becomes (10, 20). The containment check then also rejects a row cut off by the
    // list's edge.
    const QRect alan = elifOgesi->rect().translated(-liste->mapToGlobal(QPoint(0, 0)));
    EXPECT_TRUE(liste->rect().contains(alan)) << alan.y() << " of " << liste->height();
}
