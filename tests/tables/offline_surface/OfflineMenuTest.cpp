// The offline game's menu on the real dialog module: the start, leave and end kinds, the leave
// confirmation and its penalty, restart and new game, the end menu's timer, the back key and
// the points frame.

#include "tests/support/GeciciBelgeKlasoru.h"
#include "tests/support/FacadeFakes.h"

#include "common/Rounding.h"
#include "common/UiTexts.h"
#include "tests/support/TestOturumu.h"
#include "tables/IPuanimDialogu.h"
#include "tables/OfflineOyunMasasiYuzey.h"
#include "tables/frOfflineOyunMenu.h"
#include "ui/base/LabelWidget.h"
#include "ui/controls/MyButtonRect.h"
#include "ui/dialogs/DmMyDialog.h"
#include "ui/dialogs/frMyMsgDialog.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QAccessible>
#include <QPointer>
#include <QTest>

#include <vector>

namespace {

// The shell with a dialog module over a main form on a virtual clock.
struct DialogluKabuk : FakeKabuk
{
    QWidget ana;
    ui::FakeClock saat;
    // The dialog module's screen is the form (720 x 400, landscape).
    TDmMyDialog d{&ana, nullptr, 1.5, 1.25, 400, 720, 1, true, saat};
    std::vector<TAltYapiEventTur> olaylar;

    DialogluKabuk()
    {
        ana.resize(720, 400);
        ana.show();
        isler.oyunOlayi = [this](TAltYapiEventTur e, const QString &, const QString &) {
            olaylar.push_back(e);
        };
    }
    TDmMyDialog *MyDialog() const override { return const_cast<TDmMyDialog *>(&d); }
    bool oldu(TAltYapiEventTur e) const { return std::find(olaylar.begin(), olaylar.end(), e) != olaylar.end(); }
};

struct MenuMasasi
{
    GeciciBelgeKlasoru belgeler;
    DialogluKabuk kabuk;
    QWidget zemin;
    // The session whose own-user fields hold the offline identity (none unless asked for).
    std::unique_ptr<TTestOturumu> oturum;
    std::unique_ptr<TOfflineOyunMasasiYuzey> y;
    // The times the surface asked the shell to take the table down.
    int cikis() const { return kabuk.offlineUcurmaSayisi; }

    explicit MenuMasasi(bool oturumlu = false)
    {
        zemin.resize(720, 400);
        TOfflineYuzeySecenekleri s;
        s.rastgele = [](uint32_t) { return 0u; };
        s.bekledenCikMs = 1;
        if (oturumlu) {
            TTestGeriCagirmalari g;
            g.UiText = [](int i) { return GetUiText(i); };
            oturum = std::make_unique<TTestOturumu>(nullptr, xx101, xxMac, std::move(g));
            s.oturum = oturum.get();
        }
        y = std::make_unique<TOfflineOyunMasasiYuzey>(&zemin, &zemin, &kabuk, 1.0f, std::move(s));
    }
    ~MenuMasasi() { y.reset(); }
    TfrOfflineOyunMenu *menu() const { return y->acikMenu(); }
    // Lets the dialog module free what was closed and run its queued answers.
    void bekle(int ms = 40)
    {
        kabuk.saat.advance(ms);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    void dokun(int oge)
    {
        ASSERT_TRUE(menu());
        TMyButtonRect *b = menu()->buton(oge);
        ASSERT_TRUE(b);
        ASSERT_TRUE(b->isVisible());
        QTest::mouseClick(b, Qt::LeftButton, {}, b->rect().center());
    }
    int32_t ayar(const char *a) const
    {
        auto it = kabuk.ayarlar.find(QStringLiteral("offlineOyun/") + a);
        return it == kabuk.ayarlar.end() ? -99999 : it->second;
    }
    TfrMyMsgDialog *onay() const { return dynamic_cast<TfrMyMsgDialog *>(kabuk.MyDialog()->GetFrame(1, false)); }
};

QStringList yazilar(const TfrOfflineOyunMenu *m)
{
    QStringList l;
    for (int oge : TfrOfflineOyunMenu::Ogeler(m->turNo()))
        if (oge != 0)
            l << m->buton(oge)->GetMyText();
    return l;
}

} // namespace

TEST(OfflineOyunMenu, EachKindHasItsRowsInOrderAndItsSize)
{
    struct Tur
    {
        uint8_t tur;
        QStringList yazilar;
    };
    const Tur turler[] = {{1, {"Oyunu Başlat", "Puanım", "Ayarlar", "Çıkış"}},
                          {2, {"Devam Et", "Yeniden Başlat", "Puanım", "Ayarlar", "Çıkış"}},
                          {3, {"Yeni Oyun", "Puanım", "Ayarlar", "Çıkış"}}};
    MenuMasasi m;
    for (const Tur &t : turler) {
        SCOPED_TRACE(t.tur);
        m.y->ShowOfflineMenu(t.tur);
        TfrOfflineOyunMenu *menu = m.menu();
        ASSERT_TRUE(menu);
        EXPECT_EQ(menu->turNo(), t.tur);
        EXPECT_EQ(yazilar(menu), t.yazilar);
        // Named as the table's menu is, not by the word for any window.
        EXPECT_EQ(QAccessible::queryAccessibleInterface(m.kabuk.d.GetFrame(6, false))->text(QAccessible::Name),
                  QStringLiteral("Menü"));
        const int satir = t.tur == 2 ? 5 : 4;
        // 114 x XCarpan wide; YCarpan x (3 x rows + 3) + YCarpan x 38 x rows high.
        // (The dialog module centres it by half-unit margins: a pixel either way.)
        EXPECT_NEAR(menu->width(), RoundToInt(1.5 * 114), 1);
        EXPECT_NEAR(menu->height(), RoundToInt(1.25 * (3 * satir + 3)) + RoundToInt(1.25 * 38 * satir), 1);
        // The rows stack from the top without overlapping.
        int onceki = -1;
        for (int oge : TfrOfflineOyunMenu::Ogeler(t.tur)) {
            if (oge == 0)
                continue;
            const QRect r(menu->buton(oge)->mapTo(menu, QPoint(0, 0)), menu->buton(oge)->size());
            EXPECT_GT(r.top(), onceki);
            EXPECT_LE(r.bottom(), menu->height());
            onceki = r.bottom();
        }
        EXPECT_EQ(m.kabuk.d.EnUsttekiKatmanNo(), 6);
    }
}

TEST(OfflineOyunMenu, StartMenuAtCreationStartsTheGame)
{
    MenuMasasi m;
    ASSERT_TRUE(m.menu());
    EXPECT_EQ(m.menu()->turNo(), 1);
    EXPECT_FALSE(m.y->GetOyunBasladi());
    m.dokun(TfrOfflineOyunMenu::Baslat);
    EXPECT_TRUE(m.y->GetOyunBasladi());
    EXPECT_TRUE(m.kabuk.oldu(aeOfflineOyunuBaslat));
    m.bekle();
    EXPECT_FALSE(m.kabuk.d.ekrandaDialogVarMi());
    EXPECT_EQ(m.ayar("puan"), -99999); // nothing counted
}

TEST(OfflineOyunMenu, LeavingARunningGameAsksFirstAndCostsOnlyWhenConfirmed)
{
    MenuMasasi m;
    m.dokun(TfrOfflineOyunMenu::Baslat);
    m.bekle();
    // The exit icon opens the leave menu; the game hears of it.
    QTest::mouseClick(m.y->cikisIkonu(), Qt::LeftButton);
    ASSERT_TRUE(m.menu());
    EXPECT_EQ(m.menu()->turNo(), 2);
    EXPECT_TRUE(m.kabuk.oldu(aeOfflineCikisMenusuEkranaGeldi));
    QPointer<TfrOfflineOyunMenu> menu = m.menu();

    // "Çıkış", then no answer for 10 s: the question answers Cancel, nothing happens.
    m.dokun(TfrOfflineOyunMenu::Cikis);
    ASSERT_TRUE(m.onay());
    bool metinVar = false;
    for (auto *l : m.onay()->findChildren<ui::LabelWidget *>())
        metinVar = metinVar || l->text() == GetUiText(469);
    EXPECT_TRUE(metinVar);
    m.bekle(10000);
    m.bekle();
    EXPECT_FALSE(m.onay());
    EXPECT_EQ(m.cikis(), 0);
    EXPECT_EQ(m.ayar("puan"), -99999);
    EXPECT_TRUE(menu);
    EXPECT_TRUE(m.y->GetOyunBasladi());

    // Confirmed: 3 points, one game played and one left; the table is taken down.
    m.dokun(TfrOfflineOyunMenu::Cikis);
    ASSERT_TRUE(m.onay());
    m.onay()->Cevapla(drTamam);
    m.bekle();
    m.bekle();
    EXPECT_EQ(m.cikis(), 1);
    EXPECT_EQ(m.ayar("puan"), 997);
    EXPECT_EQ(m.ayar("oynanan"), 1);
    EXPECT_EQ(m.ayar("kacilan"), 1);
    EXPECT_TRUE(m.y->Kapaniyor());
    EXPECT_FALSE(m.y->BekleProc(10));
    EXPECT_FALSE(menu);
}

TEST(OfflineOyunMenu, LeavingBeforeTheStartOrAfterTheEndCostsNothingAndAsksNothing)
{
    for (uint8_t tur : {1, 3}) {
        SCOPED_TRACE(tur);
        MenuMasasi m;
        if (tur == 3) {
            m.dokun(TfrOfflineOyunMenu::Baslat);
            m.bekle();
            m.y->SetOyunBitti();
            m.y->ShowExitMenu();
            ASSERT_EQ(m.menu()->turNo(), 3);
        }
        m.dokun(TfrOfflineOyunMenu::Cikis);
        m.bekle();
        EXPECT_FALSE(m.onay());
        EXPECT_EQ(m.cikis(), 1);
        EXPECT_EQ(m.ayar("puan"), -99999);
    }
}

TEST(OfflineOyunMenu, RestartCountsTheAbandonedGameUnlessTheOptionsChanged)
{
    for (bool degisti : {false, true}) {
        SCOPED_TRACE(degisti);
        MenuMasasi m;
        m.dokun(TfrOfflineOyunMenu::Baslat);
        m.bekle();
        m.y->ShowExitMenu();
        if (degisti)
            m.y->SetOyunOzellikDegisti(true);
        m.kabuk.olaylar.clear();
        m.dokun(TfrOfflineOyunMenu::YenidenBaslat);
        // The waits end at once; the restart reaches the game a moment later.
        EXPECT_FALSE(m.y->BekleProc(10));
        EXPECT_FALSE(m.kabuk.oldu(aeOfflineYenidenBaslat));
        ASSERT_TRUE(QTest::qWaitFor([&] { return m.kabuk.oldu(aeOfflineYenidenBaslat); }, 2000));
        EXPECT_TRUE(m.y->BekleProc(10));
        EXPECT_TRUE(m.y->GetOyunBasladi());
        EXPECT_EQ(m.ayar("puan"), degisti ? -99999 : 997);
        m.bekle();
        EXPECT_FALSE(m.kabuk.d.ekrandaDialogVarMi());
    }
}

TEST(OfflineOyunMenu, EndMenuTwelveSecondsAfterTheGameAndNeverOverADialog)
{
    MenuMasasi m;
    m.dokun(TfrOfflineOyunMenu::Baslat);
    m.bekle();
    m.y->SetOyunBitti();
    EXPECT_TRUE(m.y->oyunBittiMenusuBekliyor());
    EXPECT_EQ(m.y->oyunBittiMenuMs(), 12000);
    m.y->setOyunBittiMenuMs(5);
    m.y->SetOyunBitti();
    ASSERT_TRUE(QTest::qWaitFor([&] { return m.menu() != nullptr; }, 2000));
    EXPECT_EQ(m.menu()->turNo(), 3);
    EXPECT_FALSE(m.y->oyunBittiMenusuBekliyor());

    // "Yeni Oyun": no cost; the new game reaches the game a moment later.
    m.kabuk.olaylar.clear();
    m.dokun(TfrOfflineOyunMenu::YeniOyun);
    ASSERT_TRUE(QTest::qWaitFor([&] { return m.kabuk.oldu(aeOfflineYeniOyun); }, 2000));
    EXPECT_TRUE(m.y->GetOyunBasladi());
    EXPECT_EQ(m.ayar("puan"), -99999);
    m.bekle();

    // Another dialog on screen when the time is up: no menu over it; it comes once the dialog
    // has gone.
    m.y->SetOyunBitti();
    m.kabuk.d.MyShowMessage(QStringLiteral("başka"), 0, 2);
    ASSERT_TRUE(QTest::qWaitFor([&] { return m.y->oyunBittiMenusuDialogBekliyor(); }, 2000));
    EXPECT_FALSE(m.menu());
    EXPECT_TRUE(m.y->oyunBittiMenusuBekliyor());
    m.kabuk.d.frYokEt(2);
    m.bekle();
    ASSERT_TRUE(QTest::qWaitFor([&] { return m.menu() != nullptr; }, 2000));
    EXPECT_EQ(m.menu()->turNo(), 3);
    EXPECT_FALSE(m.y->oyunBittiMenusuBekliyor());
}

// The end menu comes whatever the order of the game's end, the menu's time and the dialogs on
// screen (the score table on layer 6 as the table shows it, a message on layer 2): when the
// time is up with no dialog on screen, else as soon as the last dialog has gone; never over a
// dialog, never after a new game.
TEST(OfflineOyunMenu, TheEndMenuWaitsForTheDialogsOnScreenInAnyOrder)
{
    enum class Adim { Tablo, Mesaj, TabloKapat, MesajKapat, TabloYenisi, OyunBitti, SureDoldu, YeniOyun };
    struct Durum
    {
        const char *ad;
        std::vector<Adim> adimlar;
        bool menu; // the end menu on screen at the end
    };
    const std::vector<Durum> durumlar = {
        {"the score table opened before the end, closed after the time",
         {Adim::Tablo, Adim::OyunBitti, Adim::SureDoldu, Adim::TabloKapat}, true},
        {"opened after the end, closed after the time",
         {Adim::OyunBitti, Adim::Tablo, Adim::SureDoldu, Adim::TabloKapat}, true},
        {"opened and closed before the time", {Adim::OyunBitti, Adim::Tablo, Adim::TabloKapat, Adim::SureDoldu}, true},
        {"the table opened anew in its place", {Adim::Tablo, Adim::OyunBitti, Adim::SureDoldu, Adim::TabloYenisi,
                                                Adim::TabloKapat}, true},
        {"two dialogs, the table closed last",
         {Adim::Mesaj, Adim::Tablo, Adim::OyunBitti, Adim::SureDoldu, Adim::MesajKapat, Adim::TabloKapat}, true},
        {"two dialogs, the message closed last",
         {Adim::Tablo, Adim::OyunBitti, Adim::Mesaj, Adim::SureDoldu, Adim::TabloKapat, Adim::MesajKapat}, true},
        {"a new game before the table closed",
         {Adim::Tablo, Adim::OyunBitti, Adim::SureDoldu, Adim::YeniOyun, Adim::TabloKapat}, false},
    };
    for (const Durum &d : durumlar) {
        SCOPED_TRACE(d.ad);
        MenuMasasi m;
        m.dokun(TfrOfflineOyunMenu::Baslat);
        m.bekle();
        ASSERT_FALSE(m.kabuk.d.ekrandaDialogVarMi());
        // The menu's time runs out only when the step says so.
        m.y->setOyunBittiMenuMs(600000);
        const auto tablo = [&] {
            auto *t = new QWidget;
            t->resize(320, 240);
            m.kabuk.d.MyFrameDialog(t, 0, 12.0 / 13.0, false, 6, 0, 320, 0, true);
        };
        for (size_t i = 0; i < d.adimlar.size(); ++i) {
            switch (d.adimlar[i]) {
            case Adim::Tablo:
            case Adim::TabloYenisi:
                tablo();
                break;
            case Adim::Mesaj:
                m.kabuk.d.MyShowMessage(QStringLiteral("başka"), 0, 2);
                break;
            case Adim::TabloKapat:
                m.kabuk.d.frYokEtTimer(6);
                break;
            case Adim::MesajKapat:
                m.kabuk.d.frYokEt(2);
                break;
            case Adim::OyunBitti:
                m.y->SetOyunBitti();
                break;
            case Adim::SureDoldu:
                m.y->setOyunBittiMenuMs(1);
                ASSERT_TRUE(QTest::qWaitFor([&] { return !m.y->oyunBittiMenusuBekliyor() ||
                                                         m.y->oyunBittiMenusuDialogBekliyor(); }, 2000));
                break;
            case Adim::YeniOyun:
                m.y->SetOyunBasladi();
                break;
            }
            m.bekle();
            QCoreApplication::processEvents();
            // Not before the last step: before its time, or over a dialog.
            if (i + 1 < d.adimlar.size()) {
                ASSERT_FALSE(m.menu()) << "after step " << i;
            }
        }
        if (d.menu) {
            ASSERT_TRUE(QTest::qWaitFor([&] { return m.menu() != nullptr; }, 2000));
            EXPECT_EQ(m.menu()->turNo(), 3);
            EXPECT_FALSE(m.y->oyunBittiMenusuBekliyor());
            // It is the only dialog on screen.
            for (int k = 1; k <= TDmMyDialog::kKatmanSayisi; ++k)
                if (k != TfrOfflineOyunMenu::kKatman) {
                    EXPECT_FALSE(m.kabuk.d.GetFrame(k, false)) << k;
                }
        } else {
            m.bekle();
            QCoreApplication::processEvents();
            EXPECT_FALSE(m.menu());
            EXPECT_FALSE(m.y->oyunBittiMenusuBekliyor());
        }
    }
}

TEST(OfflineOyunMenu, BackKey)
{
    MenuMasasi m;
    // The start menu up: back leaves the offline table (nothing counted).
    m.y->BackTusunaBasildi();
    m.bekle();
    EXPECT_EQ(m.cikis(), 1);

    MenuMasasi n;
    n.dokun(TfrOfflineOyunMenu::Baslat);
    n.bekle();
    // No dialog: the leave menu; back again: back to the game.
    n.y->BackTusunaBasildi();
    ASSERT_TRUE(n.menu());
    EXPECT_EQ(n.menu()->turNo(), 2);
    n.y->BackTusunaBasildi();
    EXPECT_TRUE(n.kabuk.oldu(aeOfflineOyunaDonuldu));
    n.bekle();
    EXPECT_FALSE(n.kabuk.d.ekrandaDialogVarMi());
    EXPECT_EQ(n.cikis(), 0);
    // Another dialog on top: back does nothing.
    n.kabuk.d.MyShowMessage(QStringLiteral("başka"), 0, 2);
    n.y->BackTusunaBasildi();
    EXPECT_FALSE(n.menu());
    EXPECT_EQ(n.cikis(), 0);
    EXPECT_TRUE(n.y->GetOyunBasladi());
}

// The room's statistics dialog as the shell hands it over, recorded: what the table asks it for.
struct KayitliPuanimDialogu : IPuanimDialogu
{
    IAltYapiKabuk *kabuk = nullptr;
    QStringList nickler;
    QList<QList<int64_t>> degerler; // points, played, won, left
    QPointer<QWidget> son;

    QWidget *OfflinePuanimDialogu(IAltYapiKabuk &k, TDMBaglantiIsleri &o) override
    {
        kabuk = &k;
        nickler << o.Nickim;
        degerler << QList<int64_t>{o.Puanim, o.OynananSayim, o.KazanilanSayim, o.KacilanSayim};
        auto *w = new QWidget;
        w->resize(300, 250);
        son = w;
        return w;
    }
};

TEST(OfflineOyunMenu, PointsOnLayerOneWhileTheMenuStays)
{
    KayitliPuanimDialogu kayit;
    MenuMasasi m(true);
    m.kabuk.puanimDialogu = &kayit;
    m.kabuk.ayarlar[QStringLiteral("offlineOyun/puan")] = 1012;
    m.kabuk.ayarlar[QStringLiteral("offlineOyun/oynanan")] = 4;
    m.kabuk.ayarlar[QStringLiteral("offlineOyun/kazanilan")] = 2;
    m.kabuk.ayarlar[QStringLiteral("offlineOyun/kacilan")] = 1;
    QPointer<TfrOfflineOyunMenu> menu = m.menu();
    m.dokun(TfrOfflineOyunMenu::Puanim);
    // The dialog reads the session, which holds "Siz" with the stored record.
    ASSERT_EQ(kayit.nickler, QStringList{GetUiText(516)});
    EXPECT_EQ(kayit.degerler.value(0), (QList<int64_t>{1012, 4, 2, 1}));
    EXPECT_EQ(kayit.kabuk, static_cast<IAltYapiKabuk *>(&m.kabuk));
    auto *f = dynamic_cast<TfrMyFrameDialog *>(m.kabuk.d.GetFrame(1, false));
    ASSERT_TRUE(f);
    EXPECT_EQ(f->frame(), kayit.son.data());
    m.bekle();
    EXPECT_TRUE(menu);
    EXPECT_TRUE(menu->isVisible());
    // Without the room's dialog nothing opens (and nothing breaks).
    m.kabuk.d.frYokEt(1);
    m.bekle();
    m.kabuk.puanimDialogu = nullptr;
    m.y->PuanimGoster();
    EXPECT_EQ(m.kabuk.d.GetFrame(1, false), nullptr);
}

TEST(OfflineOyunMenu, ATapOnTheOwnBadgeShowsThePoints)
{
    // Only the user's own badge (seat 0) answers a tap: with his offline record on layer 1, over
    // the menu, which stays. The computer players' badges open nothing.
    KayitliPuanimDialogu kayit;
    MenuMasasi m(true);
    m.kabuk.puanimDialogu = &kayit;
    m.kabuk.ayarlar[QStringLiteral("offlineOyun/puan")] = 987;
    m.zemin.show();
    ASSERT_TRUE(m.menu());
    m.dokun(TfrOfflineOyunMenu::Baslat);
    m.bekle();
    ASSERT_FALSE(m.kabuk.d.ekrandaDialogVarMi());
    for (uint8_t yer : {1, 2, 3}) {
        SCOPED_TRACE(int(yer));
        QWidget *rozet = m.y->skorNick(yer);
        ASSERT_TRUE(rozet);
        // A real press where the badge is on the table reaches the badge.
        const QPoint p = rozet->geometry().center();
        ASSERT_EQ(m.zemin.childAt(p), rozet);
        QTest::mouseClick(rozet, Qt::LeftButton, {}, rozet->rect().center());
        m.bekle();
        EXPECT_FALSE(m.kabuk.d.ekrandaDialogVarMi());
    }
    EXPECT_TRUE(kayit.nickler.isEmpty());
    QWidget *benim = m.y->skorNick(0);
    ASSERT_EQ(m.zemin.childAt(benim->geometry().center()), benim);
    QTest::mouseClick(benim, Qt::LeftButton, {}, benim->rect().center());
    ASSERT_EQ(kayit.degerler.size(), 1);
    EXPECT_EQ(kayit.degerler[0].value(0), 987);
    auto *f = dynamic_cast<TfrMyFrameDialog *>(m.kabuk.d.GetFrame(1, false));
    ASSERT_TRUE(f);
    EXPECT_EQ(f->frame(), kayit.son.data());
}

TEST(OfflineOyunMenu, TheBannerComesWithTheMenuAndGoesWithTheItemsThatPlay)
{
    // Every menu shows the banner without its close bar; the items that (re)start or continue
    // the game hide it; the points and the settings leave it as it is.
    using Istek = std::pair<bool, bool>;
    const Istek goster{true, false}, gizle{false, false};
    struct Durum
    {
        const char *ad;
        uint8_t tur;
        int oge;
        bool gizler;
    };
    const std::vector<Durum> durumlar{
        {"start", 1, TfrOfflineOyunMenu::Baslat, true},
        {"continue", 2, TfrOfflineOyunMenu::OyunaDon, true},
        {"restart", 2, TfrOfflineOyunMenu::YenidenBaslat, true},
        {"new game", 3, TfrOfflineOyunMenu::YeniOyun, true},
        {"points", 2, TfrOfflineOyunMenu::Puanim, false},
        {"settings", 3, TfrOfflineOyunMenu::Ayarlar, false},
    };
    for (const Durum &d : durumlar) {
        SCOPED_TRACE(d.ad);
        MenuMasasi m;
        // The start menu came with the surface, and the banner with it.
        EXPECT_EQ(m.kabuk.reklamIstekleri, std::vector<Istek>{goster});
        if (d.tur != 1) {
            m.dokun(TfrOfflineOyunMenu::Baslat);
            m.bekle();
            if (d.tur == 3)
                m.y->SetOyunBitti();
            m.y->ShowExitMenu();
            ASSERT_EQ(m.menu()->turNo(), d.tur);
        }
        ASSERT_FALSE(m.kabuk.reklamIstekleri.empty());
        EXPECT_EQ(m.kabuk.reklamIstekleri.back(), goster);
        m.kabuk.reklamIstekleri.clear();
        m.dokun(d.oge);
        m.bekle();
        EXPECT_EQ(m.kabuk.reklamIstekleri, d.gizler ? std::vector<Istek>{gizle} : std::vector<Istek>{});
    }
}
