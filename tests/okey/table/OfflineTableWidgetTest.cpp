// The offline table frame on its real widgets (offscreen): the game runs on the frame's rack,
// piles, opening area and game manager; the widgets follow their models; the side buttons, the
// score table, the facade's badges, balloons, reactions and records; closing mid-turn.

#include "tests/support/TestOutput.h"
#include "okey/AcmaAlani.h"
#include "okey/CekilecekVeAtilanTaslar.h"
#include "okey/Istaka.h"
#include "okey/IstakaDegerGosterici.h"
#include "okey_core/OkeyTexts.h"
#include "okey/OkeyYonetici.h"
#include "okey/Tas.h"
#include "okey_core/offline/OfflineSaat.h"
#include "okey/table/frPuanTablosu.h"
#include "okey/table/frOffline.h"
#include "tests/support/InsanHamlesi.h"
#include "tests/support/OfflineOlayDublorleri.h"
#include "tests/support/FakeOfflineFacade.h"
#include "common/UiTexts.h"
#include "ui/controls/ImageButtons.h"
#include "common/Rounding.h"
#include "ui/dialogs/DmMyDialog.h"

#include <QLabel>

#include <gtest/gtest.h>

#include <QApplication>
#include <QMouseEvent>
#include <QPushButton>
#include <QTest>

#include <map>
#include <optional>

using namespace offline;
using okeyyonetici::TasKaynak;

namespace {

// A first seed whose game the human (or a computer seat) starts.
uint64_t baslayanIcinTohum(bool insan)
{
    for (uint64_t t = 1;; ++t) {
        SanalSaat s;
        SessizOfflineOlaylar sessiz;
        OfflineAyarlar a;
        a.tohum = t;
        OfflineOyun g(s, sessiz, a);
        g.StartOfflineGame();
        if ((g.sirakimde() == 0) == insan)
            return t;
    }
}

struct Masa
{
    FakeOfflineFacade f;
    SanalSaat saat;
    ui::FakeClock uiSaat;
    std::unique_ptr<TfrOffline> fr;

    explicit Masa(uint64_t tohum, int bitis = 0)
    {
        f.bitis = uint8_t(bitis);
        OfflineAyarlar a;
        a.tohum = tohum;
        fr = std::make_unique<TfrOffline>(nullptr, &f, TOyunFormResimleri{}, a, &saat, uiSaat);
        fr->show();
        fr->AltYapiEvent(aeOfflineOyunYuzeyOlustu, {}, {});
    }
    OfflineOyun &g() { return fr->oyun(); }

    bool insanOyna() { return insanHamlesiOyna(g()); }
    // Runs the clock, playing the human's turns, until `dur` holds or nothing is left to do.
    void oyna(const std::function<bool()> &dur, int enFazla = 400000)
    {
        for (int i = 0; i < enFazla && !dur(); ++i)
            if (!saat.adim() && !insanOyna())
                break;
    }
    int nesneSayisi(TTasTuru tur) const
    {
        int n = 0;
        for (QObject *o : fr->children())
            if (auto *t = dynamic_cast<TTas *>(o); t && t->getTuru() == tur && t->isVisibleTo(fr.get()))
                ++n;
        return n;
    }
    int pileTasSayisi() const
    {
        const CekilecekVeAtilanTaslarModel &p = fr->Yer()->model();
        int n = int(p.cekilecekler().size() + p.gostergeListesi().size());
        for (int k = 0; k < 4; ++k)
            n += int(p.atilanlar(k).size());
        return n;
    }
};

// The table with the layered dialog module of a main form.
struct DialogluMasa : Masa
{
    QWidget ana;
    ui::FakeClock dSaat;
    TDmMyDialog d{&ana, nullptr, 1.0, 1.0, 320, 480, 1, true, dSaat};

    explicit DialogluMasa(uint64_t tohum) : Masa(tohum)
    {
        ana.resize(960, 640);
        f.dialog = &d;
    }
};

} // namespace

TEST(ScoreTable, RowsTitleAndPartnersRow)
{
    OyunOrtakModel m(OT101, false);
    m.setEsli(true);
    m.herElPuanEkle(0, 1, -101);
    m.herElPuanEkle(1, 1, 202);
    m.herElPuanEkle(2, 1, 40);
    m.herElPuanEkle(3, 1, 17);
    const auto rows = PuanTablosuSatirlari(m, {"ALI", "Veli_9", "CAN", "Ece"});
    ASSERT_EQ(rows.size(), 4u); // header, hand 1, totals, partners
    EXPECT_EQ(rows[0].tur, TStBaslik);
    EXPECT_EQ(rows[0].hucreler, (QStringList{"ali", "veli_9", "can", "ece"})); // A to Z lowered
    EXPECT_EQ(rows[1].hucreler, (QStringList{"-101", "202", "40", "17"}));
    EXPECT_EQ(rows[2].tur, TStAltBaslik);
    EXPECT_EQ(rows[2].renk, 0xFF000080u);
    EXPECT_TRUE(rows[3].ikiSutun);
    EXPECT_EQ(rows[3].hucreler, (QStringList{"101", "57"}));
    EXPECT_EQ(rows[3].renk, 0xFF800000u);

    TfrPuanTablosu t(1.0, 1.0, 6, true);
    t.satirlariEkle(rows);
    EXPECT_EQ(t.baslik(), GetUiText(537));
    EXPECT_EQ(t.satirSayisi(), 4);
    EXPECT_EQ(t.satirMetinleri(3).size(), 2);
    int kapanan = 0;
    t.katmanKapat = [&](int k) { kapanan = k; };
    t.findChild<QPushButton *>()->click();
    EXPECT_EQ(kapanan, 6);
}

// The final table's winner row: the lowest total, each of equal lowest totals, and with partners
// the side with the lower sum.
TEST(ScoreTable, TheWinnersRow)
{
    struct Durum
    {
        const char *ad;
        bool esli;
        std::array<int32_t, 4> puan;
        const char *kazanan;
    };
    const Durum durumlar[] = {
        {"lowest total", false, {422, 131, 525, 808}, "veda"},
        {"equal lowest", false, {131, 400, 131, 500}, "ada, can"},
        {"negative total", false, {-101, 0, 40, 17}, "ada"},
        {"partners", true, {300, 200, 100, 350}, "can - ece"},
    };
    for (const Durum &d : durumlar) {
        SCOPED_TRACE(d.ad);
        OyunOrtakModel m(OT101, false);
        m.setEsli(d.esli);
        for (uint8_t s = 0; s < 4; ++s)
            m.herElPuanEkle(s, 1, d.puan[s]);
        const PuanSatiri r = KazananSatiri(m, {"ADA", "VEDA", "CAN", "Ece"});
        EXPECT_EQ(r.tur, TStAltBaslik);
        EXPECT_TRUE(r.ikiSutun);
        EXPECT_EQ(r.hucreler, (QStringList{QStringLiteral("Kazanan"), QString::fromUtf8(d.kazanan)}));
    }
}

// The service's computer nicks fit the header's columns at the table's own width, in small
// letters; where a column is too narrow a nick is cut with an ellipsis, never clipped.
TEST(ScoreTable, LongNicksFitTheirColumnsOrEndInAnEllipsis)
{
    OyunOrtakModel m(OT101, false);
    for (uint8_t s = 0; s < 4; ++s)
        m.herElPuanEkle(s, 1, -1000 + 7 * s);
    const auto rows = PuanTablosuSatirlari(m, {QStringLiteral("Bilgisayar13"), QStringLiteral("Bilgisayar14"),
                                               QStringLiteral("IIKLMNOP"), QString::fromUtf8("İSMAİL")});
    EXPECT_EQ(rows[0].hucreler, (QStringList{QStringLiteral("bilgisayar13"), QStringLiteral("bilgisayar14"),
                                             QStringLiteral("iiklmnop"), QString::fromUtf8("İsmaİl")}));
    TfrPuanTablosu t(1.0, 1.0, 6, true);
    t.satirlariEkle(rows);
    t.resize(320, 240);
    t.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&t));
    QCoreApplication::processEvents();
    EXPECT_EQ(t.gosterilenMetinler(0), rows[0].hucreler);
    EXPECT_EQ(t.gosterilenMetinler(1), rows[1].hucreler);
    EXPECT_TRUE(t.grab().save(testOutputPath("score_table_long_nicks.png")));

    // Half as wide: every nick shown is the whole nick or its beginning and an ellipsis.
    TfrPuanTablosu dar(0.5, 1.0, 6, true);
    dar.satirlariEkle(rows);
    dar.resize(160, 240);
    dar.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dar));
    QCoreApplication::processEvents();
    const QStringList gosterilen = dar.gosterilenMetinler(0);
    ASSERT_EQ(gosterilen.size(), 4);
    EXPECT_NE(gosterilen, rows[0].hucreler);
    for (int i = 0; i < 4; ++i) {
        const QString &g = gosterilen[i];
        if (g == rows[0].hucreler[i])
            continue;
        ASSERT_TRUE(g.endsWith(QChar(0x2026))) << g.toStdString();
        EXPECT_TRUE(rows[0].hucreler[i].startsWith(g.chopped(1))) << g.toStdString();
    }
    EXPECT_EQ(dar.satirMetinleri(0), rows[0].hucreler); // the whole nicks are still read out
}

// A column narrower than a long nick gives the nick a smaller font first (down to two thirds of the
// row's), so the service's computer nicks show whole at four fifths of the table's width and at
// the program's own factors; each header cell is named by its whole nick.
TEST(ScoreTable, LongNicksTakeASmallerFontBeforeAnEllipsis)
{
    OyunOrtakModel m(OT101, false);
    for (uint8_t s = 0; s < 4; ++s)
        m.herElPuanEkle(s, 1, 101 + s);
    const auto rows = PuanTablosuSatirlari(m, {QStringLiteral("Bilgisayar13"), QStringLiteral("Bilgisayar14"),
                                               QString::fromUtf8("ÇAĞRIIŞIK"), QString::fromUtf8("İSMAİL")});
    const std::pair<double, double> carpanlar[] = {{0.8, 1.0}, {1.6666, 1.5}, {1.0, 1.0}};
    for (const auto &[xc, yc] : carpanlar) {
        TfrPuanTablosu t(xc, yc, 6, true);
        t.satirlariEkle(rows);
        t.resize(RoundToInt(320 * xc), RoundToInt(240 * yc));
        t.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&t));
        QCoreApplication::processEvents();
        EXPECT_EQ(t.gosterilenMetinler(0), rows[0].hucreler) << xc;
        const int satirFontu = RoundToInt(12 * yc);
        for (const QString &nick : rows[0].hucreler) {
            QLabel *hucre = nullptr;
            for (QLabel *l : t.findChildren<QLabel *>())
                if (l->text() == nick)
                    hucre = l;
            ASSERT_TRUE(hucre) << nick.toStdString();
            EXPECT_EQ(hucre->accessibleName(), nick);
            EXPECT_GE(hucre->font().pixelSize(), satirFontu * 2 / 3) << nick.toStdString();
            EXPECT_LE(hucre->fontMetrics().horizontalAdvance(nick), hucre->contentsRect().width()) << nick.toStdString();
        }
        if (xc < 1) {
            EXPECT_TRUE(t.grab().save(testOutputPath("score_table_narrow.png")));
        }
    }
}

TEST(OfflineTableWidget, WidgetsFollowTheGameMidHandAndScreenshot)
{
    Masa m(11);
    m.fr->StartOfflineGame();
    EXPECT_EQ(m.fr->elYazisi(), "1. El / 3");
    EXPECT_EQ(m.f.isikli, m.g().sirakimde());
    // Play on until melds lie in the opening area and a few turns have passed.
    const auto acanVar = [&] {
        for (uint8_t s = 0; s < 4; ++s)
            if (m.g().ortak().getSeriActiCiftActi(s) != 0)
                return true;
        return false;
    };
    m.oyna([&] { return acanVar() && m.g().eldekiTurSayisi() >= 8; });
    ASSERT_GT(m.g().alan().tasSayisi(), 0);
    ASSERT_FALSE(m.g().oyunBitti());

    // Every tile of the own rack, the piles and the opening area has exactly one object, and
    // the hidden racks have none.
    int rafNesne = 0;
    for (const OkeyTile &t : m.g().raf(0).TumTaslariVer(false)) {
        TTas *v = m.fr->Istaka()->tasById(t.id);
        ASSERT_NE(v, nullptr);
        EXPECT_EQ(v->model().rakam, t.rakam);
        ++rafNesne;
    }
    EXPECT_EQ(m.nesneSayisi(TTIstaka), rafNesne);
    EXPECT_EQ(m.fr->AcmaAlani()->tasNesnesiSayisi(), m.g().alan().tasSayisi());
    int pileNesne = 0;
    for (QObject *o : m.fr->children())
        if (auto *t = dynamic_cast<TTas *>(o); t && (t->getTuru() == TTCekilecek || t->getTuru() == TTYereAtilan))
            ++pileNesne;
    EXPECT_EQ(pileNesne, m.pileTasSayisi());
    // (TTas has no meta-object of its own: count with dynamic_cast.)
    int hepsi = 0;
    for (QObject *o : m.fr->children())
        hepsi += dynamic_cast<TTas *>(o) != nullptr;
    EXPECT_EQ(hepsi, rafNesne + pileNesne + m.g().alan().tasSayisi());
    // The badges show the seats' totals; the one on turn is lit; some seat opened and its mark
    // stands beside its badge.
    EXPECT_EQ(m.f.isikli, m.g().sirakimde());
    bool isaretVar = false;
    for (uint8_t s = 0; s < 4; ++s)
        if (m.g().ortak().getSeriActiCiftActi(s) != 0) {
            EXPECT_EQ(m.fr->SeriCiftDeger(s), m.g().ortak().getSeriActiCiftActi(s));
            isaretVar = true;
        }
    EXPECT_TRUE(isaretVar);
    EXPECT_TRUE(m.fr->istakaDegerGosterici()->isVisible());

    const QImage img = m.fr->grab().toImage();
    ASSERT_FALSE(img.isNull());
    EXPECT_TRUE(img.save(testOutputPath("offline_table_frame.png")));
}

TEST(OfflineTableWidget, DragFromThePileAndDiscardPassesTheTurn)
{
    Masa m(baslayanIcinTohum(false));
    m.fr->StartOfflineGame();
    // Computers play until the human's turn.
    m.oyna([&] { return m.g().insanSirada(); });
    ASSERT_TRUE(m.g().insanSirada());
    EXPECT_TRUE(m.fr->yanButonlarGorunur());
    EXPECT_FALSE(m.fr->elYazisiGorunur());
    EXPECT_FALSE(m.f.rozetGorunur[2]); // the button columns cover the side badges
    // A relayout in the own turn (the window resized, the table laid out again) leaves the hand
    // label away: nothing lies over a side button, "Geri Topla" among them.
    m.fr->ElGostericiYazBozKonumlandir();
    EXPECT_FALSE(m.fr->elYazisiGorunur());
    for (int n = 1; n <= 6; ++n) {
        TikidurumluResim *d = m.fr->buton(n);
        ASSERT_TRUE(d);
        const QPoint orta = d->mapTo(m.fr.get(), d->rect().center());
        QWidget *ust = m.fr->childAt(orta);
        EXPECT_TRUE(ust == d || d->isAncestorOf(ust)) << n << " " << (ust ? ust->metaObject()->className() : "-");
    }
    const int once = m.g().raf(0).TasSayisiVer();
    ASSERT_EQ(once, 21);

    // Drag the draw pile's top tile onto an empty cell of the rack.
    const OkeyTile *ust = m.fr->Yer()->model().cekilecekUstTas();
    ASSERT_NE(ust, nullptr);
    TTas *cekilen = m.fr->Yer()->tasById(ust->id);
    ASSERT_NE(cekilen, nullptr);
    const QPoint bas(int(cekilen->posX() + cekilen->genislik() / 2), int(cekilen->posY() + cekilen->yukseklik() / 2));
    int bosS = -1, bosC = -1;
    for (int s = 2; s >= 1 && bosS < 0; --s)
        for (int c = m.g().raf(0).hucreSayisi() - 1; c >= 0; --c)
            if (!m.g().raf(0).TasVer(s, c)) {
                bosS = s;
                bosC = c;
                break;
            }
    ASSERT_GE(bosS, 1);
    const TNoktaSingle hedef = m.fr->Istaka()->SatirSutunToEkranTasXY(bosS, bosC);
    const QPoint son(int(hedef.X + m.fr->Istaka()->getTasW() / 2), int(hedef.Y + m.fr->Istaka()->getTasH() / 2));
    QTest::mousePress(m.fr.get(), Qt::LeftButton, {}, bas);
    QTest::mouseMove(m.fr.get(), (bas + son) / 2);
    QTest::mouseMove(m.fr.get(), son);
    QTest::mouseRelease(m.fr.get(), Qt::LeftButton, {}, son);
    ASSERT_EQ(m.g().raf(0).TasSayisiVer(), once + 1);
    EXPECT_TRUE(m.g().yonetici().getYerdenCektim());

    // Drag a rack tile onto the own discard area: the turn passes to seat 3.
    const OkeyTile t = *m.g().raf(0).BuldugunIlkTasiVer();
    TTas *atilacak = m.fr->Istaka()->tasById(t.id);
    ASSERT_NE(atilacak, nullptr);
    const QPoint a(int(atilacak->posX() + atilacak->genislik() / 2), int(atilacak->posY() + atilacak->yukseklik() / 2));
    QWidget *alan0 = m.fr->Yer()->AtilanlarAlan(0);
    const QPoint b = alan0->geometry().center();
    // A recorder in front of the frame sees seat 0's discard.
    struct AttiKaydi : AktaranOfflineOlaylar
    {
        using AktaranOfflineOlaylar::AktaranOfflineOlaylar;
        uint8_t sonraki = 9;
        void atti(uint8_t seat, const OkeyTile &t) override
        {
            if (seat == 0)
                sonraki = 0;
            AktaranOfflineOlaylar::atti(seat, t);
        }
    } kayit(m.g().olaylar());
    m.g().setOlaylar(kayit);
    const uint8_t &sonraki = kayit.sonraki;
    m.uiSaat.advance(1000); // no double tap with the drop above
    QTest::mousePress(m.fr.get(), Qt::LeftButton, {}, a);
    QTest::mouseMove(m.fr.get(), (a + b) / 2);
    QTest::mouseMove(m.fr.get(), b);
    QTest::mouseRelease(m.fr.get(), Qt::LeftButton, {}, b);
    EXPECT_EQ(sonraki, 0);
    EXPECT_EQ(m.g().raf(0).TasSayisiVer(), once);
    EXPECT_EQ(m.g().sirakimde(), 3);
    EXPECT_EQ(m.f.isikli, 3);
    EXPECT_FALSE(m.fr->yanButonlarGorunur());
    EXPECT_TRUE(m.fr->elYazisiGorunur());
    ASSERT_FALSE(m.fr->Yer()->model().atilanlar(0).empty());
    EXPECT_EQ(m.fr->Yer()->model().atilanlar(0).back().id, t.id);
    EXPECT_NE(m.fr->Yer()->tasById(t.id), nullptr);
}

TEST(OfflineTableWidget, RefusedDiscardAndSideButtonHelpTexts)
{
    Masa m(baslayanIcinTohum(false));
    m.fr->StartOfflineGame();
    m.oyna([&] { return m.g().insanSirada(); });
    ASSERT_TRUE(m.g().insanSirada());
    m.f.balonlar.clear();
    m.f.sureler.clear();
    // Nothing drawn: discarding is refused with text 8 for 2300 ms.
    EXPECT_FALSE(m.fr->CanDiscardTile101(5, 1, false));
    ASSERT_FALSE(m.f.balonlar.isEmpty());
    EXPECT_EQ(m.f.balonlar.back(), QStringLiteral("Taş çekmemişsiniz!"));
    EXPECT_EQ(m.f.sureler.back(), 2300);
    // Buttons with nothing to do show their help for 5000 ms: collect back (33), take back one
    // (34), put back the left tile when nothing was taken (35).
    struct Durum
    {
        int buton, metin;
    };
    for (const Durum d : {Durum{1, 33}, Durum{2, 34}, Durum{3, 35}}) {
        SCOPED_TRACE(d.buton);
        m.f.balonlar.clear();
        m.fr->SideButtonClick(d.buton, false);
        ASSERT_FALSE(m.f.balonlar.isEmpty());
        EXPECT_EQ(m.f.balonlar.back(), OkeyMessageText(d.metin, 1));
        EXPECT_EQ(m.f.sureler.back(), 5000);
    }
    // A button held down does nothing.
    m.f.balonlar.clear();
    m.fr->SideButtonClick(1, true);
    EXPECT_TRUE(m.f.balonlar.isEmpty());
    // Offline, collect back never removes the player, however often it is used.
    for (int i = 0; i < 10; ++i)
        m.fr->SideButtonClick(1, false);
    EXPECT_EQ(m.g().ortak().geritoplaGeriBirakSay(), 0);
}

TEST(OfflineTableWidget, PutBackTheLeftTile)
{
    Masa m(baslayanIcinTohum(false));
    m.fr->StartOfflineGame();
    // Play until the human's turn with a tile on the left neighbour's pile.
    m.oyna([&] { return m.g().insanSirada() && m.g().piles().SolundakiAtilanTasiVer(0); });
    ASSERT_TRUE(m.g().insanSirada());
    const OkeyTile sol = *m.g().piles().SolundakiAtilanTasiVer(0);
    const size_t solAdet = m.g().piles().atilanlar(2).size();
    ASSERT_TRUE(m.g().insanCek(TasKaynak::Soldaki));
    EXPECT_TRUE(m.g().yonetici().getYandanCektim());
    EXPECT_EQ(m.g().piles().atilanlar(2).size(), solAdet - 1);
    m.fr->SideButtonClick(3, false);
    // The tile lies on the left pile again and the turn starts over.
    ASSERT_EQ(m.g().piles().atilanlar(2).size(), solAdet);
    EXPECT_EQ(m.g().piles().atilanlar(2).back().deger(), sol.deger());
    EXPECT_FALSE(m.g().yonetici().getYandanCektim());
    EXPECT_FALSE(m.g().yonetici().getYerdenCektim());
    EXPECT_EQ(m.g().yonetici().getSoldanAlinan().rakam, 15);
    EXPECT_EQ(m.g().raf(0).TasSayisiVer(), 21);
    EXPECT_NE(m.fr->Yer()->tasById(m.g().piles().atilanlar(2).back().id), nullptr);
    EXPECT_TRUE(m.f.gonderilenler.empty()); // offline: no packet 153
}

TEST(OfflineTableWidget, ScoreTableOnLayerSixAndTheScoreImage)
{
    DialogluMasa m(5);
    TDmMyDialog &d = m.d;
    m.fr->StartOfflineGame();
    TfrPuanTablosu *t = m.fr->ScoreImageClick();
    ASSERT_NE(t, nullptr);
    EXPECT_EQ(t->baslik(), GetUiText(537));
    // During the first hand: the header, hand 1 and the totals.
    EXPECT_EQ(t->satirSayisi(), 3);
    EXPECT_EQ(t->satirMetinleri(0), (QStringList{"oyuncu0", "oyuncu1", "oyuncu2", "oyuncu3"}));
    ASSERT_NE(d.GetFrame(6, false), nullptr);
    // OK closes only layer 6 (on the dialog module's next turn).
    t->findChild<QPushButton *>()->click();
    m.dSaat.advance(50);
    QCoreApplication::processEvents();
    QTest::qWait(10);
    EXPECT_EQ(d.GetFrame(6, false), nullptr);
    EXPECT_TRUE(t == nullptr || m.fr->puanTablosu() == nullptr);
}

TEST(OfflineTableWidget, OptionsFromTheFacadeGameEndRecordsAndReactions)
{
    // Three hands read from the facade, with partners; the human's turns are played on the models.
    Masa m(7, 3);
    m.f.esli = true;
    m.fr->StartOfflineGame();
    EXPECT_TRUE(m.g().ortak().getEsli());
    m.oyna([&] { return m.g().oyunBitti(); }, 2000000);
    ASSERT_TRUE(m.g().oyunBitti());
    EXPECT_EQ(m.f.bitti, 1);
    EXPECT_EQ(m.g().ortak().kacinciEl(), 3);
    // The badges show the partnership sums; the record moved once, by +9 or -5.
    EXPECT_EQ(m.f.SkoruVer(0), m.f.SkoruVer(1));
    EXPECT_EQ(m.f.SkoruVer(2), m.f.SkoruVer(3));
    const bool kazandi = m.f.SkoruVer(0) < m.f.SkoruVer(2);
    EXPECT_EQ(m.f.kazandi, kazandi ? std::vector<int32_t>{9} : std::vector<int32_t>{});
    EXPECT_EQ(m.f.kaybetti, kazandi ? std::vector<int32_t>{} : std::vector<int32_t>{5});
    EXPECT_FALSE(m.f.tepkiler.empty());
    EXPECT_EQ(m.fr->sonBalon(), kazandi ? QStringLiteral("Tebrikler! 9 puan kazandınız..")
                                        : QStringLiteral("Oyunu rakibiniz kazandı! 5 puan kaybettiniz.."));
    // Nothing is left to run; a new game from the facade's event starts over.
    m.saat.calistir();
    m.fr->AltYapiEvent(aeOfflineYeniOyun, {}, {});
    EXPECT_FALSE(m.g().oyunBitti());
    EXPECT_EQ(m.g().ortak().kacinciEl(), 1);
    EXPECT_EQ(m.fr->SeriCiftDeger(0) + m.fr->SeriCiftDeger(1) + m.fr->SeriCiftDeger(2) + m.fr->SeriCiftDeger(3), 0);
}

TEST(OfflineTableWidget, ClosingMidTurnLeavesNothingRunning)
{
    Masa m(baslayanIcinTohum(false));
    m.fr->StartOfflineGame();
    // Into the first computer turn, then close the table with calls still waiting.
    m.saat.ilerle(2500);
    ASSERT_TRUE(m.g().turSuruyor() || m.saat.bekleyen() > 0);
    m.fr.reset();
    m.saat.calistir();
    EXPECT_EQ(m.saat.bekleyen(), 0u);
}

TEST(OfflineTableWidget, OkeyQuestionGoesToLayerEight)
{
    DialogluMasa m(5);
    TDmMyDialog &d = m.d;
    m.fr->StartOfflineGame();
    ASSERT_TRUE(m.fr->AcmaAlani()->model().baglam());
    m.fr->AcmaAlani()->model().baglam()->okeyIsleSor();
    EXPECT_NE(d.GetFrame(8, false), nullptr);
}

TEST(OfflineTableWidget, SideReactionsBesideTheInnerEdgesOfTheSideBadges)
{
    Masa m(5);
    // Side badges: 80 wide, 110 high (the fake's sizes); reactions 50 x 40, 2 units away.
    const float sol = m.f.SkorNickGetPosX(2), sag = m.f.SkorNickGetPosX(3);
    const float alt2 = m.f.SkorNickGetPosY(2) + 110, alt3 = m.f.SkorNickGetPosY(3) + 110;
    EXPECT_EQ(m.f.animasyonYeri[2], QPointF(sol + 80 + 2, alt2 - 40));
    EXPECT_EQ(m.f.animasyonYeri[3], QPointF(sag - 2 - 50, alt3 - 40));
}

namespace {

// The own rack's tiles in cell order, the indicator and the seat that starts: what a deal
// leaves on the table.
QString dagitimIzi(TfrOffline &fr)
{
    QString iz;
    const IstakaModel &raf = fr.oyun().raf(0);
    for (int s = 1; s <= 2; ++s)
        for (int c = 0; c < raf.hucreSayisi(); ++c)
            if (const OkeyTile *t = raf.TasVer(s, c))
                iz += QStringLiteral("%1/%2 ").arg(t->rakam).arg(t->renk);
    const TRakamRenk g = fr.Yer()->model().GostergeRakamRenkVer();
    return iz + QStringLiteral("| %1/%2 | %3").arg(g.rakam).arg(g.renk).arg(fr.oyun().sirakimde());
}

void gercekCiftTikla(QWidget *w, QPoint p)
{
    // What a mouse sends for a double click: press, release, double-click, release.
    QTest::mousePress(w, Qt::LeftButton, {}, p);
    QTest::mouseRelease(w, Qt::LeftButton, {}, p);
    QMouseEvent cift(QEvent::MouseButtonDblClick, p, w->mapToGlobal(p), Qt::LeftButton, Qt::LeftButton, {});
    QApplication::sendEvent(w, &cift);
    QTest::mouseRelease(w, Qt::LeftButton, {}, p);
}

QPoint ortasi(const TTas *t)
{
    return QPoint(int(t->posX() + t->genislik() / 2), int(t->posY() + t->yukseklik() / 2));
}

} // namespace

TEST(OfflineTableWidget, EveryGameIsDealtFromAFreshSeedUnlessOneIsGiven)
{
    FakeOfflineFacade f;
    SanalSaat saat;
    ui::FakeClock uiSaat;
    // No seed given (the program): two games in a row and a second table all deal differently.
    TfrOffline fr(nullptr, &f, TOyunFormResimleri{}, OfflineAyarlar{}, &saat, uiSaat);
    fr.AltYapiEvent(aeOfflineOyunYuzeyOlustu, {}, {});
    fr.StartOfflineGame();
    const QString ilk = dagitimIzi(fr);
    const uint64_t ilkTohum = fr.oyun().sonTohum();
    fr.AltYapiEvent(aeOfflineYenidenBaslat, {}, {});
    const QString ikinci = dagitimIzi(fr);
    EXPECT_NE(ilk, ikinci);
    EXPECT_NE(ilkTohum, fr.oyun().sonTohum());
    TfrOffline baska(nullptr, &f, TOyunFormResimleri{}, OfflineAyarlar{}, &saat, uiSaat);
    baska.AltYapiEvent(aeOfflineOyunYuzeyOlustu, {}, {});
    baska.StartOfflineGame();
    EXPECT_NE(dagitimIzi(baska), ilk);

    // A given seed replays: two tables with it deal the same first and second games.
    OfflineAyarlar a;
    a.tohum = 4242;
    std::array<QStringList, 2> izler;
    for (auto &iz : izler) {
        TfrOffline t(nullptr, &f, TOyunFormResimleri{}, a, &saat, uiSaat);
        t.AltYapiEvent(aeOfflineOyunYuzeyOlustu, {}, {});
        t.StartOfflineGame();
        iz << dagitimIzi(t);
        t.StartOfflineGame();
        iz << dagitimIzi(t);
    }
    EXPECT_EQ(izler[0], izler[1]);
}

TEST(OfflineTableWidget, RealMouseDoubleClickTakesFromThePileAndDiscards)
{
    Masa m(baslayanIcinTohum(false));
    m.fr->StartOfflineGame();
    m.oyna([&] { return m.g().insanSirada(); });
    ASSERT_TRUE(m.g().insanSirada());
    ASSERT_EQ(m.g().raf(0).TasSayisiVer(), 21);

    // A double click on the draw pile takes its top tile into the rack.
    const OkeyTile *ust = m.fr->Yer()->model().cekilecekUstTas();
    ASSERT_NE(ust, nullptr);
    TTas *cekilen = m.fr->Yer()->tasById(ust->id);
    ASSERT_NE(cekilen, nullptr);
    gercekCiftTikla(m.fr.get(), ortasi(cekilen));
    EXPECT_EQ(m.g().raf(0).TasSayisiVer(), 22);
    EXPECT_TRUE(m.g().yonetici().getYerdenCektim());

    // A double click on a rack tile discards it and passes the turn.
    m.uiSaat.advance(1000);
    const OkeyTile t = *m.g().raf(0).BuldugunIlkTasiVer();
    TTas *atilacak = m.fr->Istaka()->tasById(t.id);
    ASSERT_NE(atilacak, nullptr);
    gercekCiftTikla(m.fr.get(), ortasi(atilacak));
    EXPECT_EQ(m.g().raf(0).TasSayisiVer(), 21);
    ASSERT_FALSE(m.fr->Yer()->model().atilanlar(0).empty());
    EXPECT_EQ(m.fr->Yer()->model().atilanlar(0).back().id, t.id);
    EXPECT_EQ(m.g().sirakimde(), 3);
}

TEST(OfflineTableWidget, PileCountStaysOnTopAfterAClickOrARefusedDrop)
{
    Masa m(baslayanIcinTohum(false));
    m.fr->StartOfflineGame();
    m.oyna([&] { return m.g().insanSirada(); });
    ASSERT_TRUE(m.g().insanSirada());
    ASSERT_TRUE(m.fr->Yer()->adetGorunur());
    ASSERT_TRUE(m.fr->Yer()->adetUstte());
    const OkeyTile *ust = m.fr->Yer()->model().cekilecekUstTas();
    ASSERT_NE(ust, nullptr);
    TTas *cekilen = m.fr->Yer()->tasById(ust->id);
    ASSERT_NE(cekilen, nullptr);

    // A single click on the pile.
    const QPoint p = ortasi(cekilen);
    QTest::mousePress(m.fr.get(), Qt::LeftButton, {}, p);
    QTest::mouseRelease(m.fr.get(), Qt::LeftButton, {}, p);
    EXPECT_TRUE(m.fr->Yer()->adetUstte());
    EXPECT_EQ(m.g().raf(0).TasSayisiVer(), 21);

    // The pile's tile dragged to a place that refuses it (the table's top-left corner).
    m.uiSaat.advance(1000);
    const QPoint k(5, 5);
    QTest::mousePress(m.fr.get(), Qt::LeftButton, {}, p);
    QTest::mouseMove(m.fr.get(), (p + k) / 2);
    QTest::mouseMove(m.fr.get(), k);
    QTest::mouseRelease(m.fr.get(), Qt::LeftButton, {}, k);
    EXPECT_EQ(m.g().raf(0).TasSayisiVer(), 21);
    EXPECT_EQ(ortasi(cekilen), p);
    EXPECT_TRUE(m.fr->Yer()->adetUstte());
}

TEST(OfflineTableWidget, AComputerSeatsDiscardMarksTheOwnAddableTilesAgain)
{
    Masa m(11);
    m.fr->StartOfflineGame();
    // Play on until melds lie in the opening area and a computer seat is on turn.
    m.oyna([&] { return m.g().alan().tasSayisi() > 0 && m.g().bilgisayarSirada(); });
    ASSERT_GT(m.g().alan().tasSayisi(), 0);
    ASSERT_TRUE(m.g().bilgisayarSirada());
    const uint8_t seat = m.g().sirakimde();
    const int el = m.g().ortak().kacinciEl();

    // The mark a tile of the own rack should carry: none when it fits no laid meld, lit when it
    // fits one of 3 or more tiles (else left as it is).
    const auto beklenen = [&](const OkeyTile &t) -> std::optional<bool> {
        int say = 0, bolge = 0, satir = 0;
        if (!m.g().alan().BuTasislertasti(t.deger(), say, bolge, satir, 0))
            return false;
        if (say >= 3)
            return true;
        return std::nullopt;
    };
    // Every own tile carries the wrong mark before the computer seat plays.
    IstakaModel &raf = m.g().raf(0);
    for (const OkeyTile &t : raf.TumTaslariVer(false))
        if (const std::optional<bool> b = beklenen(t)) {
            OkeyTile yanlis = t;
            yanlis.isler = !*b;
            raf.tasiGuncelle(yanlis);
        }
    m.fr->Istaka()->modeldenYenile();

    m.oyna([&] { return m.g().sirakimde() != seat || m.g().ortak().kacinciEl() != el; }, 20000);
    ASSERT_NE(m.g().sirakimde(), seat);
    ASSERT_EQ(m.g().ortak().kacinciEl(), el);

    int bakilan = 0;
    for (const OkeyTile &t : raf.TumTaslariVer(false))
        if (const std::optional<bool> b = beklenen(t)) {
            TTas *v = m.fr->Istaka()->tasById(t.id);
            ASSERT_NE(v, nullptr);
            EXPECT_EQ(v->model().isler, *b) << int(t.rakam) << "/" << int(t.renk);
            ++bakilan;
        }
    EXPECT_GT(bakilan, 0);
}
