// The real program's offline factory: "Tek Kişi Oyna" on the start screen opens the offline
// table (the human against three computer seats); leaving it and closing go the shell's way.

#include "tests/support/ProgramOrtami.h"

#include "tests/support/TestOutput.h"
#include "tests/support/InsanHamlesi.h"
#include "tests/support/KabukDublorleri.h"

#include "okey/AcmaAlani.h"
#include "okey/Istaka.h"
#include "okey_core/offline/OfflineSaat.h"
#include "okey/table/frOffline.h"
#include "common/IniFile.h"
#include "common/ServiceConfig.h"
#include "shell/frGirisEkrani.h"
#include "shell/OfflineMasaCercevesi.h"
#include "shell/frmOyun.h"
#include "tables/OyunAltYapi.h"
#include "ui/controls/MyButtonRect.h"

#include <QPointer>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <functional>

#include <gtest/gtest.h>

namespace {

class SessizOturum : public IKabukOturumu
{
public:
    explicit SessizOturum(int &baglanti) : baglanti(baglanti) {}
    void BaglantiBaslangic() override { ++baglanti; }
    void BuServerSecildiBaglan(const QString &, int) override { ++baglanti; }
    void BaglantiyiUcur() override {}
    void SetYerelKimlik(const QString &, const QString &) override {}
    bool Beles() const override { return false; }
    void SetBeles(bool) override {}
    IOyunOturumu *OyunOturumu() override { return nullptr; }
    void SetMasayaMesajProc(TMasayaMesajProc) override {}
    void SetMasayaOturdumProc(TMasayaOturdumProc) override {}
    QString GetServerOdaIsmicaption(uint8_t) const override { return QString(); }
    uint8_t MasadakiYerim() const override { return 0; }
    uint8_t OyuncuMuyum() const override { return 0; }
    TDMBaglantiIsleri *DMBaglantiIsleri() override { return nullptr; }
    int &baglanti;
};

using SessizNavigasyon = TBosNavigasyon;

} // namespace

// The program with a session that never connects and a navigation that goes nowhere.
class OfflineWiringTest : public ProgramOrtamiTest
{
protected:
    TfrmOyunAyarlari ayarlar()
    {
        TfrmOyunAyarlari a;
        a.servisler.oturum = [this](TfrOyunAltYapi &) { return std::make_unique<SessizOturum>(baglanti); };
        a.servisler.navigasyon = [](TfrOyunAltYapi &) { return std::make_unique<SessizNavigasyon>(); };
        a.secenekler.parolaKasasi =
            std::make_shared<TDosyaAnahtarliParolaKasasi>(dir.filePath(QStringLiteral("k.key")));
        return a;
    }

    int baglanti = 0;
};

TEST_F(OfflineWiringTest, SinglePlayerOpensTheOfflineTableAndTheApplicationClosesInOrder)
{

    int sonlandirildi = 0;
    TfrmOyunAyarlari a = ayarlar();
    a.cerceveler.offline = &TOfflineMasaCercevesi::Olustur; // the real program's factory
    a.uygulamayiSonlandir = [&] { ++sonlandirildi; };
    QPointer<TfrmOyun> form = new TfrmOyun(std::move(a));
    form->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(form.data()));
    TfrGirisEkrani *g = form->frOyunAltYapi()->frGirisEkrani();
    ASSERT_TRUE(g);
    ASSERT_EQ(g->SutunButonu(0)->GetMyText(), QStringLiteral("Tek Kişi Oyna"));

    auto dokun = [&](int indis) {
        TMyButtonRect *b = g->SutunButonu(indis);
        const QPoint p = b->mapTo(form.data(), b->rect().center());
        QWidget *w = form->childAt(p);
        ASSERT_TRUE(w);
        QTest::mouseClick(w, Qt::LeftButton, {}, w->mapFrom(form.data(), p));
    };

    dokun(0);
    QPointer<QWidget> masa = form->frOffline();
    ASSERT_TRUE(masa);
    auto *offline = dynamic_cast<TfrOffline *>(masa.data());
    ASSERT_TRUE(offline);
    EXPECT_TRUE(masa->isVisible());
    EXPECT_FALSE(g->isVisible());
    // The offline surface came with the table: the badges carry the seats' names, a game runs
    // and the table is laid out around the rack.
    TOyunAltYapi *altYapi = form->OyunAltYapi();
    ASSERT_TRUE(altYapi);
    EXPECT_EQ(altYapi->NickVer(0), QStringLiteral("Siz"));
    EXPECT_FALSE(altYapi->NickVer(3).isEmpty());
    EXPECT_TRUE(altYapi->GetOyunBasladi());
    EXPECT_TRUE(offline->oyun().oyunBasladi());
    EXPECT_TRUE(offline->Istaka()->isVisible());
    // On the program's own timers a computer seat plays within a few seconds (on the human's
    // turn he discards first).
    offline::OfflineOyun &oyun = offline->oyun();
    if (oyun.insanSirada()) {
        ASSERT_TRUE(insanHamlesiOyna(oyun));
    }
    const int turlar = oyun.eldekiTurSayisi();
    EXPECT_TRUE(QTest::qWaitFor([&] { return oyun.eldekiTurSayisi() > turlar; }, 8000));
    // The facade's events reach the table without harm.
    form->ForwardFacadeEvent(TAltYapiEventTur{}, QString(), QString());

    // Leaving the game brings the start screen back.
    form->frOyunAltYapi()->OfflineOyunFrameUcurBaslat();
    ASSERT_TRUE(QTest::qWaitFor([&] { return masa.isNull(); }, 3000));
    EXPECT_EQ(form->frOffline(), nullptr);
    EXPECT_TRUE(g->isVisible());

    // Play again; closing the window with the game running goes through the orderly path,
    // which frees the table and the form.
    dokun(0);
    masa = form->frOffline();
    ASSERT_TRUE(masa);
    QTest::qWait(50); // let the game's first timers run
    form->close();
    ASSERT_TRUE(QTest::qWaitFor([&] { return form.isNull(); }, 3000));
    EXPECT_TRUE(masa.isNull());
    EXPECT_EQ(sonlandirildi, 1);
    EXPECT_EQ(baglanti, 0);

    delete form.data();
}

TEST_F(OfflineWiringTest, MidHandTableWithItsSurfaceScreenshot)
{
    // The real program's table and surface, the game on a virtual clock so that a hand can be
    // played to its middle at once; the human's turns are played on the models.

    offline::SanalSaat saat;
    TfrmOyunAyarlari a = ayarlar();
    a.cerceveler.offline = [&](QObject *, TOyunAltYapi &altYapi, QWidget &anaForm) -> QWidget * {
        offline::OfflineAyarlar ayar;
        ayar.tohum = 21;
        return new TOfflineMasaCercevesi(nullptr, &altYapi, TOfflineMasaCercevesi::FormResimleri(anaForm), ayar,
                                         &saat);
    };
    a.uygulamayiSonlandir = [] {};
    QPointer<TfrmOyun> form = new TfrmOyun(std::move(a));
    form->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(form.data()));
    TfrGirisEkrani *g = form->frOyunAltYapi()->frGirisEkrani();
    ASSERT_TRUE(g);
    TMyButtonRect *b = g->SutunButonu(0);
    const QPoint p = b->mapTo(form.data(), b->rect().center());
    QWidget *w = form->childAt(p);
    ASSERT_TRUE(w);
    QTest::mouseClick(w, Qt::LeftButton, {}, w->mapFrom(form.data(), p));
    auto *masa = dynamic_cast<TfrOffline *>(form->frOffline());
    ASSERT_TRUE(masa);
    offline::OfflineOyun &oyun = masa->oyun();
    ASSERT_TRUE(oyun.oyunBasladi());

    const auto acanVar = [&] {
        for (uint8_t s = 0; s < 4; ++s)
            if (oyun.ortak().getSeriActiCiftActi(s) != 0)
                return true;
        return false;
    };
    // Plays on until `dur` holds: the clock runs the computers, the human draws from the pile
    // and discards the first tile the rules allow.
    const auto oyna = [&](const std::function<bool()> &dur) {
        for (int i = 0; i < 400000 && !dur(); ++i) {
            if (saat.adim())
                continue;
            if (!insanHamlesiOyna(oyun))
                return;
        }
    };
    TOyunAltYapi *altYapi = form->OyunAltYapi();
    const auto kaydet = [&](const QString &ad) {
        QTest::qWait(20);
        const QImage img = form->grab().toImage();
        ASSERT_FALSE(img.isNull());
        EXPECT_TRUE(img.save(testOutputPath(ad)));
    };

    // Mid-hand, a computer seat on turn: the four badges show the totals, the seat on turn lit.
    oyna([&] { return acanVar() && oyun.eldekiTurSayisi() >= 9 && oyun.turSuruyor(); });
    ASSERT_FALSE(oyun.oyunBitti());
    ASSERT_GT(oyun.alan().tasSayisi(), 0);
    EXPECT_FALSE(masa->yanButonlarGorunur());
    for (uint8_t s = 0; s < 4; ++s)
        EXPECT_EQ(altYapi->SkoruVer(s), oyun.ortak().skorlar()[s]);
    kaydet(QStringLiteral("offline_table_mid_hand.png"));

    // The human on turn: the side buttons stand beside the opening area.
    oyna([&] { return oyun.insanSirada(); });
    ASSERT_TRUE(oyun.insanSirada());
    EXPECT_TRUE(masa->yanButonlarGorunur());
    kaydet(QStringLiteral("offline_table_own_turn.png"));

    // Played to its end, the game leaves its result in the settings file: a new player starts
    // with 1000 points; +9 for a win, +6 for second place, -5 otherwise.
    oyna([&] { return oyun.oyunBitti(); });
    ASSERT_TRUE(oyun.oyunBitti());
    EXPECT_FALSE(altYapi->GetOyunBasladi());
    TfrOyunAltYapi *kabuk = form->frOyunAltYapi();
    const int32_t puan = kabuk->DosyadanOkuInt(QStringLiteral("offlineOyun"), QStringLiteral("puan"), -1);
    EXPECT_TRUE(puan == 1009 || puan == 1006 || puan == 995) << puan;
    EXPECT_EQ(kabuk->DosyadanOkuInt(QStringLiteral("offlineOyun"), QStringLiteral("oynanan"), -1), 1);
    EXPECT_EQ(kabuk->DosyadanOkuInt(QStringLiteral("offlineOyun"), QStringLiteral("kazanilan"), 0),
              puan > 1000 ? 1 : 0);

    form->frOyunAltYapi()->OfflineOyunFrameUcurBaslat();
    ASSERT_TRUE(QTest::qWaitFor([&] { return form->frOffline() == nullptr; }, 3000));
    delete form.data();
}
