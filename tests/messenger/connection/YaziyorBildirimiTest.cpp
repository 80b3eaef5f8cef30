// The own typing notice as it reaches the contact, over the local service's messenger: DENEME's
// panel writes to AYSE, who logged in herself and chose "Mesaj Alma" (state 5) without having
// written to him, so his lines are refused. What AYSE receives of his typing (packet 76) is a
// "started" and then one "stopped", or nothing when no start went out: never a stop without a
// start, never a stop twice, also when a line is refused or the chat is closed.
#include "messenger/KelvozTazuOrtak.h"
#include "messenger/LyOzel.h"
#include "messenger/LyOzeller.h"
#include "messenger/MessengerOturumu.h"
#include "messenger/YazismaAlaniDmDialogsuz.h"
#include "tests/messenger/connection/YerelMessengerTesti.h"
#include "tests/support/MessengerKabukDublor.h"
#include "ui/controls/MyEdit.h"
#include "ui/plus/DialogYonetici.h"
#include "ui/plus/Ekran.h"

#include <QTest>

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace {

constexpr int kYaziyorBekleme = 20000;

class YaziyorBildirimi : public YerelMessengerTesti
{
protected:
    void SetUp() override
    {
        ASSERT_NO_FATAL_FAILURE(baslat());

        // AYSE, logged in on her own, hears what reaches her.
        ayse = std::make_unique<TMessengerOturumu>(QStringLiteral("ayse"), QStringLiteral("AYSE2024"), 0, 2,
                                                   ayseAyarlari);
        QObject::connect(ayse.get(), &TMessengerOturumu::OlayGeldi, ayse.get(), [this](const TMessengerOlayi &e) {
            if (e.kod == 76 && e.nick == QLatin1String("DENEME"))
                yaziyor.push_back(e.tur);
            if (e.kod == 77 && e.nick == QLatin1String("DENEME"))
                denemeDurumu = e.tur;
        });
        ayse->BaglanmayaBasla();
        ASSERT_TRUE(QTest::qWaitFor([&] { return ayse->GirisYapildi(); }, kYaziyorBekleme));

        pencere.resize(800, 480);
        TKelvozTazuOrtak::Ayarlar a;
        a.nick = QStringLiteral("deneme");
        a.parola = QStringLiteral("deneme1");
        panel = std::make_unique<TKelvozTazuOrtak>(&pencere, std::move(a), std::make_unique<SahteMessengerKabuk>());
        panel->setGeometry(pencere.rect());
        pencere.show();
        ASSERT_TRUE(QTest::qWaitFor(
            [&] { return panel->Oturum().GirisYapildi() && satir() && satir()->getOnlineDurum() != kDurumOffline; },
            kYaziyorBekleme));
        // She takes no messages now.
        ayse->DurumSec(kDurumMesajAlma);
        ASSERT_TRUE(QTest::qWaitFor([&] { return satir()->getOnlineDurum() == kDurumMesajAlma; }, kYaziyorBekleme));
        ASSERT_FALSE(satir()->getBanaMesajYazmisMi());
    }
    void TearDown() override
    {
        panel.reset();
        ayse.reset();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        YerelMessengerTesti::TearDown();
    }

    const TMsnListeSatir *satir() const { return panel->Oturum().Liste().BuKullaniciyiBul(QStringLiteral("AYSE")); }
    TLyOzel *sohbet() const
    {
        return panel->Ozeller() ? panel->Ozeller()->BuOzeliBulKullaniciAdi(QStringLiteral("AYSE")) : nullptr;
    }
    TLyOzel *sohbetAc()
    {
        panel->OpenChat(satir()->getNick(), satir()->getId(), panel->AciklamaYazisiVer(*satir()), 1, false);
        return sohbet();
    }
    // Everything DENEME sent AYSE so far has reached her once his next own state (77, sent after
    // it over the same connection) has.
    void ulasti()
    {
        const uint8_t yeni = panel->Oturum().getOnlineDurum() == kDurumMesgul ? kDurumDisarida : kDurumMesgul;
        panel->Oturum().DurumSec(yeni);
        ASSERT_TRUE(QTest::qWaitFor([&] { return denemeDurumu == yeni; }, kYaziyorBekleme));
    }

    SahteMessengerAyarlari ayseAyarlari;
    std::unique_ptr<TMessengerOturumu> ayse;
    std::vector<int> yaziyor; // the typing states AYSE received from DENEME, in order
    int denemeDurumu = -1;
    QWidget pencere;
    std::unique_ptr<TKelvozTazuOrtak> panel;
};

struct Durum
{
    const char *ad;
    bool baslamaGitti; // the 2 s check ran after the keys: the start went out
    bool kapat;        // the chat is closed instead of the line sent (refused)
    int kez;           // keys and their end, so many times
    std::vector<int> beklenen;
};

} // namespace

// Keys in the chat with AYSE, then the line refused (Enter) or the chat closed, with and without
// the start gone out; twice in a row for the refused lines.
TEST_F(YaziyorBildirimi, AStopFollowsOnlyAStartAndOnlyOnceWhenALineIsRefused)
{
    const Durum durumlar[] = {
        {"refused before the start went out", false, false, 2, {}},
        {"refused after the start went out", true, false, 2, {1, 0, 1, 0}},
        {"closed before the start went out", false, true, 1, {}},
        {"closed after the start went out", true, true, 1, {1, 0}},
    };
    for (const Durum &d : durumlar) {
        SCOPED_TRACE(d.ad);
        yaziyor.clear();
        TLyOzel *c = sohbet() ? sohbet() : sohbetAc();
        ASSERT_TRUE(c);
        for (int k = 0; k < d.kez; ++k) {
            QTest::keyClicks(c->Edit(), QStringLiteral("selam"));
            ASSERT_TRUE(c->Yaziyorum());
            if (d.baslamaGitti)
                c->TypingTimerTick();
            if (d.kapat) {
                panel->Ozeller()->Kapat(c->Id(), true);
                QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
                ASSERT_FALSE(sohbet());
                continue;
            }
            QTest::keyClick(c->Edit(), Qt::Key_Return);
            // Refused: the hint says why, the input is empty and the chat writes no line.
            EXPECT_TRUE(panel->Ekran()->getDialogYonetici()->BuidliyiVer(QStringLiteral("OMHataHint")));
            EXPECT_TRUE(c->Edit()->text().isEmpty());
            EXPECT_TRUE(c->YazismaAlani()->TumYazilariVer().isEmpty());
            EXPECT_FALSE(c->Yaziyorum());
        }
        ulasti();
        EXPECT_EQ(yaziyor, d.beklenen);
    }
}
