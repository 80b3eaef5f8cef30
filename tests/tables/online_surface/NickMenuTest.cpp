// The player menu and the gift picker on the real dialog module: which rows a badge tap offers,
// a chosen row carried out one turn later, the menu's name, and the gift picker's price and seat
// checks; and the option dialogs that open for a user who becomes the table's owner.

#include "OnlineSurfaceFixture.h"

#include "tables/frHediyeGonder.h"
#include "tables/frMasaOzellikleri.h"
#include "tables/frOyunMasasiNickTik.h"
#include "tables/OfflineOyunMasasiYuzey.h"
#include "tables/frOyunOzellikleriVeMasaAcma.h"
#include "ui/controls/MyButtonRect.h"
#include "ui/dialogs/frMyFrameDialog.h"

#include <QCoreApplication>

#include <gtest/gtest.h>

namespace {

template <class T>
T *Katmanda(OnlineMasa &m, int katman)
{
    auto *f = dynamic_cast<TfrMyFrameDialog *>(m.kabuk.d->GetFrame(katman, false));
    return f ? qobject_cast<T *>(f->frame()) : nullptr;
}

// Runs the queued turns of the event loop (the menu's action, the dialog's deferred frees).
void Donder(OnlineMasa &m)
{
    for (int i = 0; i < 5; ++i) {
        QCoreApplication::processEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        m.saat.advance(40);
    }
}

} // namespace

TEST(NickMenu, OwnBadgeOffersPointsAndIcon)
{
    OnlineMasa m(true);
    m.DortOyuncu();
    m.y->HandleBadgeClick(0);
    auto *menu = Katmanda<TfrOyunMasasiNickTik>(m, 1);
    ASSERT_NE(menu, nullptr);
    EXPECT_EQ(menu->nick(), QStringLiteral("Ali"));
    EXPECT_EQ(menu->gorunenSatirlar(), (QList<uint8_t>{4, 5}));
}

TEST(NickMenu, OtherPlayersRowsFollowOwnerAndGame)
{
    struct Durum
    {
        uint8_t sahip;
        bool basladi;
        bool atEtkin, oylamaEtkin;
    };
    for (const Durum d : {Durum{0, true, false, false}, Durum{1, false, true, false}, Durum{1, true, true, true}}) {
        OnlineMasa m(true);
        m.b.sahip = d.sahip;
        m.DortOyuncu();
        if (d.basladi)
            m.y->SetOyunBasladi();
        m.y->ShowNickMenu(QStringLiteral("Can"));
        auto *menu = Katmanda<TfrOyunMasasiNickTik>(m, 1);
        ASSERT_NE(menu, nullptr);
        EXPECT_EQ(menu->gorunenSatirlar(), (QList<uint8_t>{1, 6, 2, 3}));
        EXPECT_EQ(menu->satir(2)->isEnabled(), d.atEtkin);
        EXPECT_EQ(menu->satir(3)->isEnabled(), d.oylamaEtkin);
    }
    // A seat that already has a gift gets no gift row.
    OnlineMasa h(true);
    h.DortOyuncu();
    h.b.hediyeler[2] = 1;
    h.y->ShowNickMenu(QStringLiteral("Can"));
    auto *menu = Katmanda<TfrOyunMasasiNickTik>(h, 1);
    ASSERT_NE(menu, nullptr);
    EXPECT_EQ(menu->gorunenSatirlar(), (QList<uint8_t>{1, 2, 3}));
}

TEST(NickMenu, ChosenRowRunsOnTheNextTurnAndClosesTheMenu)
{
    OnlineMasa m(true);
    m.DortOyuncu();
    m.y->ShowNickMenu(QStringLiteral("Veli"));
    auto *menu = Katmanda<TfrOyunMasasiNickTik>(m, 1);
    ASSERT_NE(menu, nullptr);
    menu->satir(1)->activate();
    EXPECT_TRUE(m.ozeller.isEmpty());
    Donder(m);
    EXPECT_EQ(m.ozeller, QStringList{QStringLiteral("Veli")});
    EXPECT_EQ(Katmanda<TfrOyunMasasiNickTik>(m, 1), nullptr);
}

TEST(GiftPicker, PriceSeatAndPacket)
{
    OnlineMasa m(true);
    m.DortOyuncu();
    m.b.ozelPuan = 69;
    m.y->oyuncuMenusu()->Secildi(6, QStringLiteral("Can"));
    Donder(m);
    auto *p = Katmanda<TfrHediyeGonder>(m, 3);
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(p->hedefNick(), QStringLiteral("Can"));
    p->HediyeTiklandi(4); // 70 points
    EXPECT_TRUE(m.b.giden.empty());
    EXPECT_NE(m.kabuk.d->GetFrame(4, false), nullptr); // the toast, one layer up
    EXPECT_NE(Katmanda<TfrHediyeGonder>(m, 3), nullptr);
    p->HediyeTiklandi(3); // 60 points
    EXPECT_EQ(m.b.giden, std::vector<QByteArray>{H("0000070302")});
    Donder(m);
    EXPECT_EQ(Katmanda<TfrHediyeGonder>(m, 3), nullptr);

    // The receiver left before the tap: the picker closes and nothing goes out.
    m.b.giden.clear();
    m.y->oyuncuMenusu()->Secildi(6, QStringLiteral("Ece"));
    Donder(m);
    auto *q = Katmanda<TfrHediyeGonder>(m, 3);
    ASSERT_NE(q, nullptr);
    m.y->AdamiKaldir(QStringLiteral("Ece"), false);
    q->HediyeTiklandi(1);
    Donder(m);
    EXPECT_TRUE(m.b.giden.empty());
    EXPECT_EQ(Katmanda<TfrHediyeGonder>(m, 3), nullptr);
}

TEST(NickMenu, TableNickListOpensThePlayerMenu)
{
    OnlineMasa m(true);
    m.DortOyuncu();
    m.y->sohbetBileseni()->HandleTableNickListAction(QStringLiteral("Ece"));
    auto *menu = Katmanda<TfrOyunMasasiNickTik>(m, 1);
    ASSERT_NE(menu, nullptr);
    EXPECT_EQ(menu->nick(), QStringLiteral("Ece"));
}

TEST(GameOptions, OwnerChangesOptionsBeforeTheStart)
{
    OnlineMasa m(true);
    m.b.sahip = 1;
    m.DortOyuncu();
    m.y->HandleSurfaceButtonClick(8);
    ASSERT_NE(m.y->oyunOzellikleriDialogu(), nullptr);
    EXPECT_NE(Katmanda<TfrOyunOzellikleriVeMasaAcma>(m, 1), nullptr);
    // A change from the server reaches the open dialog without a balloon for table options.
    m.y->MasaOzellikDegisti(5, 1);
    EXPECT_FALSE(m.y->uyarilar()->BalonGosterimde());
    m.kabuk.d->frYokEt(1);
    Donder(m);
    EXPECT_EQ(m.y->oyunOzellikleriDialogu(), nullptr);
}

// The menu is named as the table's other dialogs are: its name and the dialog module's next
// unique number, so two menus never share a name.
TEST(NickMenu, IsNamedWithTheDialogModulesUniqueNumber)
{
    OnlineMasa m(true);
    m.DortOyuncu();
    QStringList adlar;
    for (int i = 0; i < 2; ++i) {
        m.y->ShowNickMenu(QStringLiteral("Can"));
        auto *menu = Katmanda<TfrOyunMasasiNickTik>(m, 1);
        ASSERT_NE(menu, nullptr);
        adlar << menu->objectName();
        Donder(m);
    }
    for (const QString &ad : adlar) {
        ASSERT_TRUE(ad.startsWith(QLatin1String("frOyunMasasiNickT"))) << ad.toStdString();
        bool sayi = false;
        ad.mid(17).toInt(&sayi);
        EXPECT_TRUE(sayi) << ad.toStdString();
    }
    EXPECT_NE(adlar[0], adlar[1]);
}

// A player who becomes the table's owner may change its game options (before the start) and
// its properties: an open dialog of either opens its rows for him.
TEST(OwnerDialogs, OpenAgainWhenTheUserBecomesTheOwner)
{
    {
        OnlineMasa m(true);
        m.DortOyuncu();
        m.y->OyunOzellikleriGoster();
        auto *f = Katmanda<TfrOyunOzellikleriVeMasaAcma>(m, 1);
        ASSERT_NE(f, nullptr);
        EXPECT_FALSE(f->satirlarAcik());
        m.b.sahip = 1;
        m.y->ParaliDegilimParaliOzelliklerIptal();
        EXPECT_TRUE(f->satirlarAcik());
    }
    {
        // Once the game runs, the game options stay closed.
        OnlineMasa m(true);
        m.DortOyuncu();
        m.y->SetOyunBasladi();
        m.y->OyunOzellikleriGoster();
        auto *f = Katmanda<TfrOyunOzellikleriVeMasaAcma>(m, 1);
        ASSERT_NE(f, nullptr);
        m.b.sahip = 1;
        m.y->ParaliDegilimParaliOzelliklerIptal();
        EXPECT_FALSE(f->satirlarAcik());
    }
    {
        // The properties dialog, opened while he did not own the table; as a non-member owner
        // he sees the private option go off.
        TMasaRec ozel{};
        ozel.ozelmasa = 1;
        OnlineMasa m(true, ozel);
        m.DortOyuncu();
        TMasaOzellikBaglami b;
        b.MasaOzellik = ozel;
        auto *f = new TfrMasaOzellikleri(m.kabuk, std::move(b), m.saat);
        m.kabuk.d->MyFrameDialog(f, 0, 0, false, 1, 0, f->width(), f->height(), true);
        ASSERT_EQ(Katmanda<TfrMasaOzellikleri>(m, 1), f);
        for (int s = 1; s <= 5; ++s)
            EXPECT_FALSE(f->satirAcik(s)) << s;
        EXPECT_TRUE(f->isaretli(5));
        m.b.sahip = 1;
        m.b.parali = 0;
        m.y->ParaliDegilimParaliOzelliklerIptal();
        for (int s = 1; s <= 5; ++s)
            EXPECT_TRUE(f->satirAcik(s)) << s;
        EXPECT_FALSE(f->isaretli(5));
        EXPECT_EQ(m.y->MasaOzellik().ozelmasa, 0);
    }
}
