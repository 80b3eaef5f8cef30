// The table events' parts against a recording owner: what a part asks of the table side that
// owns it (a chat line, a hint, the best table) reaches the owner through IMasaOlaylariSahibi,
// and only when the event calls for it.

#include "tests/support/MasaOrtamiDublor.h"

#include "common/UiTexts.h"
#include "tables/MasaDavetleri.h"
#include "tables/MasaKisileri.h"
#include "tables/MasaListesi.h"
#include "tables/MasaOyunAkisi.h"
#include "tables/MasaSohbetOlaylari.h"
#include "tables/MasayaOturma.h"
#include "tables/OyunAltYapi.h"

#include <QPointer>
#include <QStringList>
#include <QWidget>

#include <gtest/gtest.h>

#include <memory>
#include <vector>

using masaortami::MasaOrtamiDublor;

namespace {

struct TKayitliSohbet
{
    QString metin;
    TAlphaColor renk;
    bool normal;
    bool koyu;
};

// The owner as the parts see it: no table open unless a test says so; it records what it is asked.
class KayitliSahip : public IMasaOlaylariSahibi
{
public:
    IMasaYuzeyIslemleri *Yuzey() const override { return nullptr; }
    TOyunMasasiYuzey *OnlineYuzey() const override { return nullptr; }
    bool MasaAcik() const override { return acik; }
    bool benimMasam(uint8_t masano) const override { return masano != 0 && masano == benimMasaNo; }
    bool MasamdaOyunBasladi(uint8_t) const override { return false; }
    void MasaNickleriniYenile(uint8_t masano, const QString &) override { yenilenenMasalar.push_back(masano); }
    void ipucu(const QString &metin) override { ipuclari << metin; }
    void sohbet(const QString &metin, TAlphaColor renk, bool normal, bool koyu) override
    {
        sohbetler.push_back({metin, renk, normal, koyu});
    }
    bool OyunMasasiOlustur(const TMasaRec &, uint8_t, uint8_t, uint8_t) override
    {
        ++olusturma;
        return false;
    }
    void OyunMasasiUcur() override { ++ucurma; }
    void SeatAtBestTable() override { ++enUygunMasa; }
    void CheckFullTableAfterSit() override { ++tamMasaKontrolu; }

    bool acik = false;
    uint8_t benimMasaNo = 0;
    QStringList ipuclari;
    std::vector<TKayitliSohbet> sohbetler;
    std::vector<uint8_t> yenilenenMasalar;
    int olusturma = 0;
    int ucurma = 0;
    int enUygunMasa = 0;
    int tamMasaKontrolu = 0;
};

class MasaOlayParcalariTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        pencere.resize(800, 480);
        ortam = std::make_unique<MasaOrtamiDublor>(&pencere);
        altYapi = std::make_unique<TOyunAltYapi>(TOyunAltYapi::TOyunCallbacks{},
                                                 [this](TOyunAltYapi &) -> IAltYapiKabuk * { return &ortam->kabuk; });
    }
    void TearDown() override
    {
        delete liste.data();
        altYapi.reset();
    }
    void listeYap() { liste = new TMasaListesi(&pencere, *ortam); }
    static QStringList olay(const QString &a = {}, const QString &b = {}, const QString &c = {},
                            const QString &d = {}, const QString &e = {})
    {
        return {a, b, c, d, e};
    }

    QWidget pencere;
    std::unique_ptr<MasaOrtamiDublor> ortam;
    std::unique_ptr<TOyunAltYapi> altYapi;
    QPointer<TMasaListesi> liste;
    KayitliSahip sahip;
};

TEST_F(MasaOlayParcalariTest, ARefusedInvitationIsABoldLineOfTheOwnersChat)
{
    TMasaDavetleri davetler(sahip, *ortam, liste);
    davetler.Ol65DavetRed(olay(QStringLiteral("AYSE")));
    ASSERT_EQ(sahip.sohbetler.size(), 1u);
    EXPECT_EQ(sahip.sohbetler[0].metin, QStringLiteral("AYSE ") + GetUiText(493));
    EXPECT_EQ(sahip.sohbetler[0].renk, 0xFF000000u);
    EXPECT_TRUE(sahip.sohbetler[0].normal);
    EXPECT_TRUE(sahip.sohbetler[0].koyu);

    davetler.Ol65DavetRed(olay());
    EXPECT_EQ(sahip.sohbetler.size(), 1u);
}

TEST_F(MasaOlayParcalariTest, ATableNoticeTakesItsColourFromItsKind)
{
    TMasaSohbetOlaylari sohbet(sahip, *ortam, liste);
    sohbet.Ol81MasaBildirimi(olay(QStringLiteral("bir"), QStringLiteral("1")));
    sohbet.Ol81MasaBildirimi(olay(QStringLiteral("iki"), QStringLiteral("2")));
    sohbet.Ol81MasaBildirimi(olay(QStringLiteral("uc"), QStringLiteral("7")));
    sohbet.Ol81MasaBildirimi(olay(QString(), QStringLiteral("1")));
    ASSERT_EQ(sahip.sohbetler.size(), 3u);
    EXPECT_EQ(sahip.sohbetler[0].renk, 0xFF000000u);
    EXPECT_EQ(sahip.sohbetler[1].renk, 0xFF0000FFu);
    EXPECT_EQ(sahip.sohbetler[2].renk, 0xFFFF0000u);
    for (const TKayitliSohbet &s : sahip.sohbetler) {
        EXPECT_TRUE(s.normal);
        EXPECT_FALSE(s.koyu);
    }
}

TEST_F(MasaOlayParcalariTest, QuickPlayAndWatchingGiveTheOwnersHints)
{
    TMasayaOturma oturma(sahip, *ortam, liste, *altYapi);
    // A table is open already: quick play is refused with a hint.
    sahip.acik = true;
    oturma.Ol61HemenOyna(olay());
    // A nick at no table has no table to watch.
    oturma.Ol60NickinMasasiniIzle(olay(QStringLiteral("YOK")));
    EXPECT_EQ(sahip.ipuclari, (QStringList{GetUiText(390), GetUiText(483)}));
    EXPECT_EQ(sahip.olusturma, 0);
    EXPECT_EQ(sahip.ucurma, 0);
}

TEST_F(MasaOlayParcalariTest, TheRoomEnteredAfterQuickPlayAsksTheOwnerForTheBestTable)
{
    listeYap();
    TMasaKisileri kisiler(sahip, *ortam, liste);
    ortam->dmb->HemenOynaOda = 3;
    ortam->dmb->HemenOynaMasa = 2;
    kisiler.Ol18OdayaGirildi(olay());
    EXPECT_EQ(sahip.enUygunMasa, 1);
    EXPECT_EQ(ortam->dmb->HemenOynaOda, -1);
    EXPECT_EQ(ortam->dmb->HemenOynaMasa, -1);

    // Without quick play the room's entry seats nobody.
    kisiler.Ol18OdayaGirildi(olay());
    EXPECT_EQ(sahip.enUygunMasa, 1);
}

} // namespace

// New scores of the user's table tell the game; in the games whose end the infrastructure
// signals (CizAnlat, DostKazigi) they carry the points and the word, otherwise nothing. Another
// table's scores tell the game nothing.
TEST_F(MasaOlayParcalariTest, TheOwnTablesNewScoresCarryPointsAndWordWhereTheGameEndsThere)
{
    listeYap();
    sahip.benimMasaNo = 3;
    ortam->kabuk.bagli = nullptr; // the game events reach the recording fake
    struct Durum {
        TOyunNo oyun;
        uint8_t masa;
        QStringList beklenen; // one event's two texts; empty: no event
    };
    const Durum durumlar[] = {
        {xx101, 3, {QString(), QString()}},
        {xxCizAnlat, 3, {QStringLiteral("42"), QStringLiteral("elma")}},
        {xxDostKazigi, 3, {QStringLiteral("42"), QStringLiteral("elma")}},
        {xxCizAnlat, 4, {}},
    };
    for (const Durum &d : durumlar) {
        ortam->kabuk.oyun = d.oyun;
        QStringList olay;
        int sayi = 0;
        ortam->kabuk.isler.oyunOlayi = [&](TAltYapiEventTur t, const QString &a, const QString &b) {
            EXPECT_EQ(t, aeMasadakiYeniPuanlarGeldi);
            ++sayi;
            olay = {a, b};
        };
        TMasaOyunAkisi akis(sahip, *ortam, liste);
        akis.HandleNewScores(d.masa, TYeniPuanlar{}, TKazanmaDurumlari{}, 42, QStringLiteral("elma"));
        EXPECT_EQ(sayi, d.beklenen.isEmpty() ? 0 : 1) << int(d.oyun);
        EXPECT_EQ(olay, d.beklenen) << int(d.oyun);
    }
    ortam->kabuk.isler.oyunOlayi = nullptr;
}
