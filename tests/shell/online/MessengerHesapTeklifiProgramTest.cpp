// Two real clients in one process, offscreen against the local service, each with its messenger
// open: a friend offer from one member to another reaches the other's offers page, and what he
// does with it reaches the offerer. The paid member BORA offers AYSE, who accepts: each lists
// the other as a friend. ELIF, an unpaid member with two friends, may still offer: her offer to
// MEHMET, who is not logged in yet, comes at his login, and he refuses it.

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

class MessengerHesapTeklifiProgramTest : public CanliProgramTesti
{
protected:
    void servisSecenekleri(localsvc::ServiceOptions &o) override
    {
        o.messenger.book.steps.clear();
        o.script.minStepMs = 600000; // nobody comes or goes during a test
        o.script.maxStepMs = 600000;
    }
    void hazirla() override { servisBaslat(); }

    // The current client logs in to the first room and opens its messenger, waiting for a
    // friends group of that many.
    TKelvozTazuOrtak *messengerle(const QString &nick, const QString &sifre, int arkadas)
    {
        odayaGir(nick, sifre);
        if (HasFatalFailure())
            return nullptr;
        return messengerPaneliAc([arkadas](TKelvozTazuOrtak &p) {
            return p.Oturum().Liste().getBaslik(1)->KisiSayisi() == arkadas;
        });
    }
    static TDialogYonetici &yon(TKelvozTazuOrtak *p) { return *p->Ekran()->getDialogYonetici(); }
    static QString hint(TKelvozTazuOrtak *p, const QString &id)
    {
        auto *h = qobject_cast<TfrHintDialogPlus *>(yon(p).BuidliyiVer(id));
        return h && h->LMesaj ? h->LMesaj->text() : QString();
    }
    static int grup(TKelvozTazuOrtak *p, const QString &nick)
    {
        const TMsnListeSatir *s = p->Oturum().Liste().BuKullaniciyiBul(nick);
        return s ? s->getUstBaslikID() : 0;
    }
    // The offers page's row of that nick, or null.
    static TRecTeklifSatir *teklif(TKelvozTazuOrtak *p, const QString &nick)
    {
        TLyTeklifler *sayfa = p->Teklifler();
        for (int i = 0; sayfa && i < sayfa->SatirSayisi(); ++i)
            if (sayfa->Satir(i)->getNick() == nick)
                return sayfa->Satir(i);
        return nullptr;
    }
    // The current client sends an offer from the add-contact page; the service's answer is
    // "sent".
    void teklifEt(TKelvozTazuOrtak *p, const QString &nick)
    {
        p->KisiEkleTabi()->activate();
        ASSERT_TRUE(QTest::qWaitFor([&] { return p->KisiEkle()->isVisible(); }, kBekleme));
        ASSERT_TRUE(p->KisiEkle()->NickeTeklifOrtak(nick));
        ASSERT_TRUE(QTest::qWaitFor([&] { return hint(p, QStringLiteral("BHHint")) == Msn(30); }, kBekleme))
            << hint(p, QStringLiteral("BHHint")).toStdString();
    }
    QStringList bekleyenler(const QString &nick)
    {
        QStringList l;
        mesenger([&](localsvc::MessengerService &m) { l = m.pendingOffers(nick); });
        return l;
    }
};

} // namespace

TEST_F(MessengerHesapTeklifiProgramTest, AMembersOfferReachesAnotherMemberWhoAccepts)
{
    ASSERT_NO_FATAL_FAILURE(ac());
    TKelvozTazuOrtak *bora = messengerle(QStringLiteral("bora"), QStringLiteral("bora2026"), 14);
    ASSERT_TRUE(bora);
    ASSERT_NO_FATAL_FAILURE(ikinciAc());
    TKelvozTazuOrtak *ayse = nullptr;
    ikincide([&] { ayse = messengerle(QStringLiteral("ayse"), QStringLiteral("ayse2024"), 16); });
    ASSERT_TRUE(ayse);

    ASSERT_NO_FATAL_FAILURE(teklifEt(bora, QStringLiteral(" ayse ")));
    ASSERT_TRUE(QTest::qWaitFor([&] { return grup(bora, QStringLiteral("AYSE")) == 2; }, kBekleme));
    // The offer is on AYSE's offers page, with its tab marked.
    TRecTeklifSatir *satir = nullptr;
    ASSERT_TRUE(QTest::qWaitFor([&] { return (satir = teklif(ayse, QStringLiteral("BORA"))) != nullptr; }, kBekleme));
    ASSERT_TRUE(ayse->TeklifTabi());
    EXPECT_TRUE(ayse->TeklifTabi()->GetMesajGeldi());
    ayse->TeklifTabi()->activate();
    satir->Buton(2)->activate(); // accept
    // Each is in the other's friends group, the offerer's waiting group empty of her.
    ASSERT_TRUE(QTest::qWaitFor([&] { return grup(ayse, QStringLiteral("BORA")) == 1; }, kBekleme));
    ASSERT_TRUE(QTest::qWaitFor([&] { return grup(bora, QStringLiteral("AYSE")) == 1; }, kBekleme));
    EXPECT_EQ(bora->Oturum().Liste().getBaslik(1)->KisiSayisi(), 15);
    EXPECT_FALSE(bekleyenler(QStringLiteral("BORA")).contains(QStringLiteral("AYSE")));
}

TEST_F(MessengerHesapTeklifiProgramTest, AnUnpaidMembersOfferComesAtTheOthersLoginAndIsRefused)
{
    ASSERT_NO_FATAL_FAILURE(ac());
    TKelvozTazuOrtak *elif = messengerle(QStringLiteral("elif"), QStringLiteral("elif2026"), 2);
    ASSERT_TRUE(elif);
    // Two friends: under the unpaid member's limit, the offer goes to the service.
    ASSERT_NO_FATAL_FAILURE(teklifEt(elif, QStringLiteral("mehmet")));
    ASSERT_TRUE(QTest::qWaitFor([&] { return grup(elif, QStringLiteral("MEHMET")) == 2; }, kBekleme));
    EXPECT_EQ(bekleyenler(QStringLiteral("ELIF")), QStringList{QStringLiteral("MEHMET")});

    // MEHMET was not logged in: the offer comes with his login.
    ASSERT_NO_FATAL_FAILURE(ikinciAc());
    TKelvozTazuOrtak *mehmet = nullptr;
    ikincide([&] { mehmet = messengerle(QStringLiteral("mehmet"), QStringLiteral("mehmet101"), 16); });
    ASSERT_TRUE(mehmet);
    TRecTeklifSatir *satir = nullptr;
    ASSERT_TRUE(QTest::qWaitFor([&] { return (satir = teklif(mehmet, QStringLiteral("ELIF"))) != nullptr; }, kBekleme));
    mehmet->TeklifTabi()->activate();
    satir->Buton(3)->activate(); // refuse
    ASSERT_TRUE(QTest::qWaitFor([&] { return bekleyenler(QStringLiteral("ELIF")).isEmpty(); }, kBekleme));
    EXPECT_EQ(grup(mehmet, QStringLiteral("ELIF")), 0);
    EXPECT_EQ(grup(elif, QStringLiteral("MEHMET")), 2); // the offerer hears nothing of a refusal
}

// BORA offers ELIF friendship and she accepts while online: in BORA's list she stands among the
// online friends (the available ones first), on show at the top of his list, not at its end
// after the offline friends.
TEST_F(MessengerHesapTeklifiProgramTest, AFriendWhoAcceptsWhileOnlineStandsAmongTheOnlineOnes)
{
    ASSERT_NO_FATAL_FAILURE(ac());
    TKelvozTazuOrtak *bora = messengerle(QStringLiteral("bora"), QStringLiteral("bora2026"), 14);
    ASSERT_TRUE(bora);
    ASSERT_NO_FATAL_FAILURE(ikinciAc());
    TKelvozTazuOrtak *elif = nullptr;
    ikincide([&] { elif = messengerle(QStringLiteral("elif"), QStringLiteral("elif2026"), 2); });
    ASSERT_TRUE(elif);

    ASSERT_NO_FATAL_FAILURE(teklifEt(bora, QStringLiteral("elif")));
    ASSERT_TRUE(QTest::qWaitFor([&] { return grup(bora, QStringLiteral("ELIF")) == 2; }, kBekleme));
    TRecTeklifSatir *satir = nullptr;
    ASSERT_TRUE(
        QTest::qWaitFor([&] { return (satir = teklif(elif, QStringLiteral("BORA"))) != nullptr; }, kBekleme));
    elif->TeklifTabi()->activate();
    satir->Buton(2)->activate(); // accept
    ASSERT_TRUE(QTest::qWaitFor([&] { return grup(bora, QStringLiteral("ELIF")) == 1; }, kBekleme));

    // In the model: no offline friend before her.
    const TMsnListeBaslik *arkadaslar = bora->Oturum().Liste().getBaslik(1);
    int elifSirasi = -1, ilkOffline = -1;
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
    liste->KaydirmaAyarla(0);
    QAccessibleInterface *l = QAccessible::queryAccessibleInterface(liste);
    QAccessibleInterface *elifOgesi = nullptr;
    for (int i = 0; i < l->childCount() && !elifOgesi; ++i)
        if (l->child(i)->text(QAccessible::Name) == QStringLiteral("Elif"))
            elifOgesi = l->child(i);
    ASSERT_TRUE(elifOgesi);
    EXPECT_FALSE(elifOgesi->state().offscreen);
    const QRect alan = elifOgesi->rect().translated(-liste->mapToGlobal(QPoint(0, 0)));
    EXPECT_TRUE(liste->rect().contains(alan)) << alan.y() << " of " << liste->height();
}
