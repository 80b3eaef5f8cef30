// The online table's components (the chat panel, the move timer, the badges, the table menu)
// talk to their table only through their narrow interfaces: fakes of those interfaces get the
// calls the surface used to make to itself.

#include "tests/tables/online_surface/OnlineSurfaceFixture.h"

#include "common/UiTexts.h"
#include "tables/MasaHamleSuresi.h"
#include "tables/MasaMenusu.h"
#include "tables/MasaRozetleri.h"
#include "tables/MasaSohbetPaneli.h"
#include "ui/base/Clock.h"
#include "ui/controls/MyButtonRect.h"

#include <QTest>
#include <QWidget>

#include <gtest/gtest.h>

#include <vector>

namespace {

struct KayitliSohbetSahibi : IMasaSohbetPaneliSahibi
{
    KayitliBaglanti *baglanti = nullptr;
    QStringList ipuclari, onaylar, nickMenuleri, oturanlar;
    int masaMenusu = 0, masaMenusuGizle = 0;
    std::vector<int> animasyonlar;
    bool oyuncu = true;

    IMasaYuzeyBaglantisi *sohbetBaglantisi() const override { return baglanti; }
    QImage Resim(const QString &, const QSize &) const override { return {}; }
    void Ipucu(const QString &mesaj, int, int) override { ipuclari << mesaj; }
    void Onayla(const QString &, int, const QString &id, int) override { onaylar << id; }
    bool OyuncuMuyum() const override { return oyuncu; }
    bool GetOyunBasladi() const override { return false; }
    bool sohbetNickOturuyor(const QString &nick) const override { return oturanlar.contains(nick); }
    void ShowNickMenu(const QString &nick) override { nickMenuleri << nick; }
    void sohbetMasaMenusu() override { ++masaMenusu; }
    void sohbetMasaMenusunuGizle() override { ++masaMenusuGizle; }
    void AnimasyonSecildi(int n) override { animasyonlar.push_back(n); }
};

struct SohbetPaneli
{
    ui::FakeClock saat;
    KayitliBaglanti b;
    KayitliSohbetSahibi sahip;
    QWidget zemin;
    std::unique_ptr<TMasaSohbetPaneli> p;

    SohbetPaneli()
    {
        sahip.baglanti = &b;
        zemin.resize(720, 400);
        zemin.show();
        TMasaSohbetPaneli::TOlcu olcu;
        olcu.ekrW = 720;
        olcu.ekrH = 400;
        olcu.masano = 5;
        p = std::make_unique<TMasaSohbetPaneli>(&zemin, sahip, nullptr, nullptr, saat, olcu);
        p->Ac();
    }
    QWidget *dugme(const char *ad) const { return zemin.findChild<QWidget *>(QLatin1String(ad)); }
};

struct KayitliSureSahibi : IMasaHamleSuresiSahibi
{
    int barKaldir = 0, otomatik = 0, cikar = 0;
    QStringList uyarilar;
    bool bende = true;

    TSkorNick *siradakiRozet() const override { return nullptr; }
    void sureBarlariniKaldir() override { ++barKaldir; }
    bool hamleSirasiBende() const override { return bende; }
    void hamleSuresiOtomatikOyna(TOynamaSureTur) override { ++otomatik; }
    void hamleSuresiMasadanCikar() override { ++cikar; }
    void hamleSuresiUyarisi(const QString &mesaj, bool) override { uyarilar << mesaj; }
};

struct KayitliRozetSahibi : IMasaRozetleriSahibi
{
    std::vector<uint8_t> tiklananlar;
    void HandleBadgeClick(uint8_t ekranYerNo) override { tiklananlar.push_back(ekranYerNo); }
};

struct KayitliMenuSahibi : IMasaMenusuSahibi
{
    std::vector<int> satirlar;
    bool sesli = true;
    void HandleSurfaceButtonClick(int indis) override { satirlar.push_back(indis); }
    bool masaMenusuSesliSira() const override { return sesli; }
    void masaMenusuSesliSirayiDegistir() override { sesli = !sesli; }
};

} // namespace

TEST(MasaSohbetPaneli, RefusesALineToAnEmptyTableThroughItsTable)
{
    SohbetPaneli m;
    m.p->SendTableChatLine(QStringLiteral("selam"));
    ASSERT_EQ(m.sahip.ipuclari.size(), 1);
    EXPECT_EQ(m.sahip.ipuclari.last(), GetUiText(409) + QLatin1Char('!'));
    EXPECT_TRUE(m.b.giden.empty());

    m.p->MasaNickleriniAyarla({QStringLiteral("Veli")});
    m.p->SendTableChatLine(QStringLiteral("selam"));
    EXPECT_EQ(m.b.giden.size(), 1u);
    EXPECT_EQ(m.sahip.ipuclari.size(), 1);
}

TEST(MasaSohbetPaneli, ItsKeysReachTheTableMenuThePlayerMenuAndTheAnimations)
{
    SohbetPaneli m;
    QWidget *ayar = m.dugme("iRSohbetAlaniAyar");
    ASSERT_TRUE(ayar);
    QTest::mouseClick(ayar, Qt::LeftButton, {}, ayar->rect().center());
    EXPECT_EQ(m.sahip.masaMenusu, 1);

    // A pop-up of the panel sends the table menu away.
    const int gizle = m.sahip.masaMenusuGizle;
    m.p->ToggleAnimationMenu();
    EXPECT_TRUE(m.p->animasyonMenusuAcik());
    EXPECT_EQ(m.sahip.masaMenusuGizle, gizle + 1);
    QWidget *anim = m.dugme("iRXAnm8");
    ASSERT_TRUE(anim);
    QTest::mouseClick(anim, Qt::LeftButton, {}, anim->rect().center());
    EXPECT_EQ(m.sahip.animasyonlar, std::vector<int>{8});

    m.p->HandleTableNickListAction(QStringLiteral("Veli"));
    EXPECT_EQ(m.sahip.nickMenuleri, QStringList{QStringLiteral("Veli")});

    // A watcher's animation key: a hint, no pop-up.
    m.p->ToggleAnimationMenu();
    m.sahip.oyuncu = false;
    m.p->ToggleAnimationMenu();
    EXPECT_FALSE(m.p->animasyonMenusuAcik());
    EXPECT_EQ(m.sahip.ipuclari.last(), GetUiText(418));
}

TEST(MasaSohbetPaneli, TheComplaintIsAskedForThroughTheTableAndSentOnItsAnswer)
{
    SohbetPaneli m;
    m.p->SikayetTiklandi();
    EXPECT_EQ(m.sahip.ipuclari.last(), GetUiText(205));
    m.p->NickliSatirEkle(QStringLiteral("Veli"), QStringLiteral("naber"), 0xFF000000, false, false);
    m.p->SikayetTiklandi();
    EXPECT_EQ(m.sahip.onaylar, QStringList{QStringLiteral("MyBROSikayet")});
    m.p->SikayetCevabi(true);
    EXPECT_EQ(m.b.sikayetSayisi, 1);
    EXPECT_EQ(m.p->sikayetSay(), 1);
}

TEST(MasaSohbetPaneli, KeepsThePeopleOtherThanTheUser)
{
    SohbetPaneli m;
    m.p->MasaNickleriniAyarla({QStringLiteral("Veli"), QStringLiteral("Can"), QStringLiteral("Ali")});
    // The user himself is not among the others, but the list shows him.
    EXPECT_EQ(m.p->masaNickleri(), (QStringList{QStringLiteral("Veli"), QStringLiteral("Can")}));
    EXPECT_EQ(m.p->masaKisileriSirali().size(), 3);
}

TEST(MasaHamleSuresi, TellsItsTableWhatTheTimeOutRuleDecided)
{
    ui::FakeClock saat;
    KayitliSureSahibi sahip;
    TMasaHamleSuresi s(sahip, saat, nullptr, xx101, nullptr, QStringLiteral("-"));
    for (int u : {459, 460}) {
        s.Baslat(osHamle, nullptr);
        EXPECT_TRUE(s.sayiyor());
        saat.advance(60000);
        EXPECT_EQ(sahip.uyarilar.last(), GetUiText(u) + QLatin1Char('!'));
        EXPECT_EQ(sahip.cikar, 0);
    }
    s.Baslat(osHamle, nullptr);
    saat.advance(60000);
    EXPECT_EQ(sahip.cikar, 1);
    EXPECT_FALSE(s.sayiyor());
    EXPECT_GT(sahip.barKaldir, 0);
    EXPECT_EQ(sahip.otomatik, 0);
}

TEST(MasaHamleSuresi, TheOwnTurnSoundFollowsItsSetting)
{
    ui::FakeClock saat;
    KayitliSureSahibi sahip;
    TMasaHamleSuresi s(sahip, saat, nullptr, xx101, nullptr, QStringLiteral("-"));
    s.SiraSinyali(false);
    EXPECT_EQ(s.sesCalmaSayisi(), 0);
    s.SiraSinyali(true);
    EXPECT_EQ(s.sesCalmaSayisi(), 1);
    s.SesliSirayiAyarla(false);
    s.SiraSinyali(true);
    EXPECT_EQ(s.sesCalmaSayisi(), 1);
}

TEST(MasaRozetleri, ATapOnABadgeReachesItsSurfaceWithTheScreenSeat)
{
    QWidget zemin;
    zemin.resize(720, 400);
    zemin.show();
    KayitliRozetSahibi sahip;
    const std::array<QPointF, 4> yerler{QPointF(10, 300), QPointF(300, 10), QPointF(10, 100), QPointF(600, 100)};
    TMasaRozetleri r(&zemin, sahip, nullptr, 4, 1.0f, {}, yerler);
    ASSERT_TRUE(r.rozet(3));
    EXPECT_FALSE(r.rozet(4));
    QTest::mouseClick(r.rozet(3), Qt::LeftButton);
    EXPECT_EQ(sahip.tiklananlar, std::vector<uint8_t>{3});

    r.rozet(1)->AdamiOturt(QStringLiteral("Veli"), 3, QStringLiteral("12"));
    EXPECT_EQ(r.NickYeri(QStringLiteral("Veli")), 1);
    EXPECT_EQ(r.SkoruVer(1), 12);
    EXPECT_EQ(r.OyuncuSayisi(), 1);
    EXPECT_TRUE(r.AdamiKaldir(QStringLiteral("Veli"), true));
    EXPECT_EQ(r.NickYeri(QStringLiteral("Veli")), TMasaRozetleri::kYerYok);
    EXPECT_EQ(r.SkoruVer(1), 12); // the score stays when asked to
}

TEST(MasaMenusu, ItsRowsReachTheTableAndTheSoundSwitchShowsTheTablesSetting)
{
    QWidget zemin;
    zemin.resize(720, 400);
    zemin.show();
    KayitliMenuSahibi sahip;
    TMasaMenusu menu(&zemin, sahip, nullptr, 1.0, 1.0, 720);
    EXPECT_FALSE(menu.acik());
    menu.Goster(false);
    EXPECT_TRUE(menu.acik());
    EXPECT_FALSE(menu.gizleSatiriVar());
    menu.Goster(true);
    EXPECT_TRUE(menu.gizleSatiriVar());

    auto *ayril = zemin.findChild<TMyButtonRect *>(QStringLiteral("MyBRAyril"));
    ASSERT_TRUE(ayril);
    QTest::mouseClick(ayril, Qt::LeftButton, {}, ayril->rect().center());
    EXPECT_EQ(sahip.satirlar, std::vector<int>{6});

    auto *ses = zemin.findChild<TMyButtonRect *>(QStringLiteral("iRSesliSira"));
    ASSERT_TRUE(ses);
    EXPECT_TRUE(ses->GetMyText().startsWith(QStringLiteral("☑")));
    QTest::mouseClick(ses, Qt::LeftButton, {}, ses->rect().center());
    EXPECT_FALSE(sahip.sesli);
    EXPECT_TRUE(ses->GetMyText().startsWith(QStringLiteral("☐")));
    EXPECT_EQ(sahip.satirlar, std::vector<int>{6});
    menu.Gizle();
    EXPECT_FALSE(menu.acik());
}
