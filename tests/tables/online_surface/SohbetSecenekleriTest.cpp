// The chat options row of the online table follows the game: no animation button in Vasko, and
// the no-filter request only in the table games (not in Chat or ZezOzoruze).

#include "tests/tables/online_surface/OnlineSurfaceFixture.h"

#include <gtest/gtest.h>

#include <QWidget>

TEST(OnlineSurfaceChatOptions, TheAnimationAndNoFilterButtonsFollowTheGame)
{
    struct Durum {
        TOyunNo oyun;
        bool animasyon;
        bool filtresiz;
    };
    const Durum durumlar[] = {
        {xx101, true, true},
        {xxVasko, false, true},
        {xxZezOzoruze, true, false},
        {xxChat, true, false},
    };
    for (const Durum &d : durumlar) {
        ui::FakeClock saat;
        YuzeyKabugu kabuk(saat, false);
        kabuk.oyun = d.oyun;
        KayitliBaglanti b;
        QWidget zemin(&kabuk.ana);
        zemin.resize(720, 400);
        zemin.show();
        TOyunMasasiYuzeySecenekleri s;
        s.saat = &saat;
        s.sesDosyasi = QStringLiteral("-");
        std::unique_ptr<TOyunMasasiYuzey> y(YeniOyunMasasiYuzey(&zemin, &zemin, &kabuk, &b, {}, 5, 0, 0, 0.75f, std::move(s)));
        y->OpenTableChat();
        QWidget *panel = y->sohbetPaneli();
        ASSERT_TRUE(panel) << int(d.oyun);
        auto *animasyon = panel->findChild<QWidget *>(QStringLiteral("iRAnimasyon"));
        auto *filtresiz = panel->findChild<QWidget *>(QStringLiteral("MyBRFiltresiz"));
        ASSERT_TRUE(animasyon && filtresiz) << int(d.oyun);
        EXPECT_EQ(animasyon->isVisibleTo(panel), d.animasyon) << int(d.oyun);
        EXPECT_EQ(filtresiz->isVisibleTo(panel), d.filtresiz) << int(d.oyun);
    }
}
