// The cameras of an online table: the surface's camera areas with the real camera part, its
// tiles' states and watching-me marks, watching and cancelling with the limits of a user who is
// not a paid member, image complaints, opening the camera to the table, and frames and events
// that must change nothing. A virtual clock and a hand-fed camera source.

#include "camera/KameraKaresi.h"
#include "camera/KameraResmi.h"
#include "camera/KameraYonetici.h"
#include "camera/KamerasiniGoster.h"
#include "camera/MasaKameralari.h"
#include "camera/frKameraGosterici.h"
#include "camera/frKarsiKameraGosterici.h"
#include "common/Rounding.h"
#include "common/UiTexts.h"
#include "tests/camera/manager/KameraTestOrtami.h"
#include "tests/support/KayitliMasaKameraOrtami.h"
#include "tests/tables/online_surface/OnlineSurfaceFixture.h"
#include "ui/base/LabelWidget.h"
#include "ui/base/RectWidget.h"
#include "ui/controls/MyButtonRect.h"

#include <QSet>
#include <QTest>

#include <cstdlib>
#include <functional>

#include <gtest/gtest.h>

namespace {

const QString kVeli = QStringLiteral("Veli");
const QString kCan = QStringLiteral("Can");
const QString kEce = QStringLiteral("Ece");

QByteArray kare(QColor c = Qt::red) { return KareJpegKodla(duzResim(c), 160, 120, 51); }

struct KameraliMasa
{
    ui::FakeClock saat;
    YuzeyKabugu kabuk;
    KayitliBaglanti b;
    QWidget zemin;
    TElleKaynak *kaynak = nullptr;
    std::unique_ptr<TKameraYonetici> yonetici;
    TMasaKameralari *k = nullptr;
    // The camera part's shell: the user's answers, the requests and prompts it got.
    KayitliMasaKameraOrtami ortam;
    std::unique_ptr<TOyunMasasiYuzey> y;

    explicit KameraliMasa(uint8_t parali = 1, uint8_t oyuncu = 1, QString nick = QStringLiteral("Ali"),
                          TOyunNo oyun = xx101)
        : kabuk(saat, false)
    {
        kabuk.oyun = oyun;
        b.parali = parali;
        b.oyuncu = oyuncu;
        b.nick = nick;
        ortam.parali = parali;
        ortam.oyuncu = oyuncu == 1;
        ortam.misafir = b.BenMisafirmiyim();
        ortam.kameralilar = {kVeli, kCan, kEce, QStringLiteral("Deniz")};
        auto kk = std::make_unique<TElleKaynak>(1);
        kaynak = kk.get();
        yonetici = std::make_unique<TKameraYonetici>(TKameraYoneticiAyar{}, std::move(kk), saat);
        zemin.setParent(&kabuk.ana);
        zemin.resize(720, 400);
        zemin.show();
        TOyunMasasiYuzeySecenekleri s;
        s.saat = &saat;
        s.sesDosyasi = QStringLiteral("-");
        s.kameralar = [this](TOyunMasasiYuzey &yz, QWidget *kameram, QWidget *solAlt) {
            TMasaKameraAyar a;
            a.yonetici = yonetici.get();
            a.saat = &saat;
            ortam.yerBul = [&yz](const QString &n) { return yz.EkraniGercekYereCevir(yz.NickEkranYerNoVer(n)); };
            auto p = std::make_unique<TMasaKameralari>(kameram, solAlt, yz.kackisilik(), a, ortam);
            k = p.get();
            return p;
        };
        y.reset(YeniOyunMasasiYuzey(&zemin, &zemin, &kabuk, &b, {}, 5, 0, 0, 0.75f, std::move(s)));
        y->YerDonusumDizisiAyarla(0);
    }
    ~KameraliMasa() { y.reset(); }

    // Ali at real seat 0, Veli 1, Can 2, Ece 3 (the user at seat 0 keeps the real order on the
    // screen): tiles 1, 2, 3 take Veli, Can, Ece. izinler: the permission byte per real seat.
    void Oturt(TKameraIzlemeIzinleri izinler = {})
    {
        const QStringList n{b.nick, kVeli, kCan, kEce};
        for (uint8_t g = 0; g < 4; ++g)
            y->AdamiOturt(g, n[g], 3);
        y->KameralarininDurumlariniAyarla(izinler);
    }
    TKamerasiniGoster *tile(const QString &nick) const { return k->FindCameraTileByNick(nick); }
    // Watch the nick: the tile's watch button, then the server's acceptance.
    void Izle(const QString &nick)
    {
        tile(nick)->Kamerasi()->BiletisimiKapatClick();
        y->IzleCevapTamamGeldi(nick);
    }
    // The nicks of the image complaints sent with a PNG picture.
    QStringList pngSikayetleri() const
    {
        QStringList l;
        for (const auto &[n, png] : ortam.sikayetler)
            if (png.startsWith("\x89PNG"))
                l << n;
        return l;
    }
    bool Goster(const QString &nick, const QByteArray &jpg)
    {
        const bool once = tile(nick) && tile(nick)->Kamerasi()->ResimCizildi();
        y->OyunKameraIzlemeProc(nick, std::make_shared<TMemoryStream>(jpg));
        return !once && tile(nick) && tile(nick)->Kamerasi()->ResimCizildi();
    }
};

} // namespace

TEST(TableCameras, TheSurfaceGivesTheCameraPartItsTwoAreasAndOneTilePerOtherSeat)
{
    KameraliMasa m;
    ASSERT_TRUE(m.k);
    EXPECT_EQ(m.y->kameralar(), m.k);
    ASSERT_TRUE(m.y->sohbetBileseni()->kameramIcinAlani());
    ASSERT_TRUE(m.y->sohbetBileseni()->kameraSeridiAlani());
    EXPECT_GE(m.y->sohbetBileseni()->kameraSeridiAlani()->height(), 120);
    // The own camera at the foot of the right column, under the table's people, whose list starts
    // at the column's top; the tile strip under the chat area. (This small test screen leaves the
    // people's list little room.)
    {
        QWidget *kameram = m.y->sohbetBileseni()->kameramIcinAlani();
        QWidget *sayfa = kameram->parentWidget();
        auto *kisiler = sayfa->findChild<QWidget *>(QStringLiteral("NickListesi"));
        auto *yazisma = sayfa->findChild<QWidget *>(QStringLiteral("YazismaAlani"));
        ASSERT_TRUE(kisiler && yazisma);
        const QRect k(kisiler->mapTo(sayfa, QPoint(0, 0)), kisiler->size());
        EXPECT_EQ(kameram->geometry().bottom() + 1, sayfa->height() - RoundToInt(m.kabuk.YCarpanVer()));
        EXPECT_LT(k.y(), kameram->y() + kameram->height() / 2);
        EXPECT_LT(std::abs(kameram->x() - k.x()), 3);
        EXPECT_GT(m.y->sohbetBileseni()->kameraSeridiAlani()->y(), yazisma->mapTo(sayfa, QPoint(0, 0)).y());
    }
    EXPECT_EQ(m.k->KameraAdet(), 3);
    ASSERT_TRUE(m.k->Kameram());
    EXPECT_EQ(m.k->MyBrMasadakilere()->GetMyText(), GetUiText(498));
    EXPECT_EQ(m.k->MyBRResimEkle()->GetMyText(), GetUiText(500));
    // Tiles side by side, 160 wide, a free seat grey without a description.
    for (int i = 1; i <= 3; ++i) {
        TKamerasiniGoster *t = m.k->Kamera(i);
        ASSERT_TRUE(t);
        EXPECT_EQ(t->width(), 160);
        EXPECT_EQ(t->GetNick(), QString());
        EXPECT_EQ(t->RecUst()->fillColor(), 0xFF5A5555u);
        EXPECT_TRUE(t->Kamerasi()->LAciklama->isHidden());
        if (i > 1) {
            EXPECT_GT(t->x(), m.k->Kamera(i - 1)->geometry().right());
        }
    }
    m.y->HandleSurfaceButtonClick(21);
    EXPECT_EQ(m.ortam.kameraTesti, 1);
}

TEST(TableCameras, SeatedTilesTakeThePlayersInScreenOrderWithTheirStates)
{
    KameraliMasa m;
    m.ortam.kameralilar.remove(kEce);
    TKameraIzlemeIzinleri izin{};
    izin[1] = 1; // Veli's camera is open for watching
    m.Oturt(izin);
    struct Row
    {
        int tile;
        QString nick;
        uint8_t durum;
        uint32_t renk;
        bool kameraYok;
    };
    const Row tablo[] = {
        {1, kVeli, 2, 0xFF446E46, false},
        {2, kCan, 1, 0xFF507ECA, false},
        {3, kEce, 0, 0xFF5A5555, true},
    };
    for (const Row &r : tablo) {
        TKamerasiniGoster *t = m.k->Kamera(r.tile);
        EXPECT_EQ(t->GetNick(), r.nick) << r.tile;
        EXPECT_EQ(t->KameraDurum(), r.durum) << r.tile;
        EXPECT_EQ(t->RecUst()->fillColor(), r.renk) << r.tile;
        EXPECT_EQ(!t->Kamerasi()->LAciklama->isHidden(), r.kameraYok) << r.tile;
        if (r.kameraYok) {
            EXPECT_EQ(t->Kamerasi()->LAciklama->text(), GetUiText(504));
        }
    }
    // "İzle" is offered only on the open camera.
    EXPECT_TRUE(m.tile(kVeli)->Kamerasi()->IzlemeyeActim());
    EXPECT_FALSE(m.tile(kCan)->Kamerasi()->IzlemeyeActim());
}

TEST(TableCameras, LeavingEmptiesTheTileAndANewPlayerTakesTheFirstFreeOne)
{
    KameraliMasa m;
    m.Oturt();
    m.yonetici->iletisimdekilereEkle(iTikiside, kEce);
    m.tile(kEce)->SetBeniIzliyor(true);
    m.y->BuNickKameraDurumAyarla(kEce, 0, true, QString(), 0xFF000000);
    TKamerasiniGoster *t = m.k->Kamera(3);
    EXPECT_EQ(t->GetNick(), QString());
    EXPECT_FALSE(t->Beniizliyor());
    EXPECT_TRUE(t->Kamerasi()->LAciklama->isHidden());
    EXPECT_FALSE(m.yonetici->GetiletisimdeMiyim(iTizleyenler, kEce));
    EXPECT_FALSE(m.yonetici->GetiletisimdeMiyim(iTizlediklerim, kEce));

    m.y->OyuncuOlduKameraDurumAyarla(QStringLiteral("Deniz"));
    m.y->OyuncuOlduKameraDurumAyarla(QStringLiteral("Deniz")); // no second tile for him
    EXPECT_EQ(t->GetNick(), QStringLiteral("Deniz"));
    EXPECT_EQ(t->KameraDurum(), 1);
    int adet = 0;
    for (int i = 1; i <= 3; ++i)
        adet += m.k->Kamera(i)->GetNick() == QStringLiteral("Deniz");
    EXPECT_EQ(adet, 1);
}

TEST(TableCameras, ACameraStateChangeShowsItsTextOnlyForAPlayerWithATile)
{
    KameraliMasa m;
    m.Oturt();
    m.y->BuNickKameraDurumAyarla(kCan, 2, false, GetUiText(502), 0xFF0000FF);
    EXPECT_EQ(m.tile(kCan)->KameraDurum(), 2);
    EXPECT_EQ(m.y->uyarilar()->BalonYazisi(), kCan + QStringLiteral(" ") + GetUiText(502));
    m.y->BalonUyariGizle();
    m.y->BuNickKameraDurumAyarla(QStringLiteral("Kimse"), 2, false, GetUiText(502), 0xFF0000FF);
    EXPECT_FALSE(m.y->uyarilar()->BalonGosterimde());
    // "." keeps the player and his counters; a state past 3 changes nothing.
    m.tile(kCan)->SetKameraDurum(7, QStringLiteral("."));
    EXPECT_EQ(m.tile(kCan)->KameraDurum(), 2);
}

TEST(TableCameras, ANonMemberWatchingIsCutByTheFirstFrameAfterTwentySeconds)
{
    KameraliMasa m(0);
    TKameraIzlemeIzinleri izin{};
    izin[1] = 1;
    m.Oturt(izin);
    TKamerasiniGoster *t = m.tile(kVeli);
    t->Kamerasi()->BiletisimiKapatClick();
    ASSERT_EQ(m.ortam.izleIstekleri.size(), 1u);
    EXPECT_EQ(m.ortam.izleIstekleri[0], std::make_pair(kVeli, uint8_t(1)));
    // The request is out: the watch button waits for the answer.
    EXPECT_FALSE(t->Kamerasi()->BiletisimiKapat->GetEnabled());
    EXPECT_FALSE(m.Goster(kVeli, kare())); // not accepted yet: not shown
    m.y->IzleCevapTamamGeldi(kVeli);
    EXPECT_EQ(t->KameraDurum(), 3);
    EXPECT_EQ(t->RecUst()->fillColor(), 0xFF814532u);
    EXPECT_TRUE(t->Kamerasi()->BiletisimiKapat->GetEnabled());
    EXPECT_EQ(t->Kamerasi()->BiletisimiKapat->GetMyText(), GetUiText(319));
    EXPECT_TRUE(m.Goster(kVeli, kare()));
    m.saat.advance(20000);
    m.y->OyunKameraIzlemeProc(kVeli, std::make_shared<TMemoryStream>(kare(Qt::blue)));
    EXPECT_EQ(t->KameraDurum(), 3);
    m.saat.advance(1);
    m.y->OyunKameraIzlemeProc(kVeli, std::make_shared<TMemoryStream>(kare(Qt::green)));
    EXPECT_EQ(t->KameraDurum(), 2);
    EXPECT_TRUE(t->izlemeZamanLimit());
    EXPECT_EQ(m.ortam.iptaller, QStringList{kVeli});
    EXPECT_FALSE(m.yonetici->GetiletisimdeMiyim(iTizlediklerim, kVeli));
    // Asking again shows the membership prompt instead of a request.
    t->Kamerasi()->BiletisimiKapatClick();
    EXPECT_EQ(m.ortam.superOlun, 1);
    EXPECT_EQ(m.ortam.izleIstekleri.size(), 1u);
    // A new player in the seat starts without the limit.
    t->SetKameraDurum(2, QStringLiteral("Deniz"));
    EXPECT_FALSE(t->izlemeZamanLimit());
}

TEST(TableCameras, TheFourthAcceptedWatchSetsTheLimitButAPaidMemberIsNeverCut)
{
    for (const uint8_t parali : {uint8_t(0), uint8_t(1)}) {
        KameraliMasa m(parali);
        TKameraIzlemeIzinleri izin{};
        izin[2] = 1;
        m.Oturt(izin);
        TKamerasiniGoster *t = m.tile(kCan);
        for (int i = 0; i < 4; ++i) {
            m.Izle(kCan);
            EXPECT_EQ(t->KameraDurum(), 3) << int(parali) << i;
            t->Kamerasi()->BiletisimiKapatClick(); // "Kapat"
            EXPECT_EQ(t->KameraDurum(), 2);
        }
        EXPECT_EQ(t->AckapatSay(), 4);
        EXPECT_TRUE(t->izlemeZamanLimit());
        t->Kamerasi()->BiletisimiKapatClick();
        EXPECT_EQ(m.ortam.superOlun, parali ? 0 : 1);
        EXPECT_EQ(m.ortam.izleIstekleri.size(), parali ? 5u : 4u);
        if (parali) {
            m.y->IzleCevapTamamGeldi(kCan);
            m.saat.advance(60000);
            EXPECT_TRUE(m.Goster(kCan, kare()));
            EXPECT_EQ(t->KameraDurum(), 3);
        }
    }
}

TEST(TableCameras, TwoComplaintsPerPlayerThenText507AndGuestsAreRefused)
{
    KameraliMasa m;
    TKameraIzlemeIzinleri izin{};
    izin[3] = 1;
    m.Oturt(izin);
    TKamerasiniGoster *t = m.tile(kEce);
    for (int i = 0; i < 2; ++i) {
        m.Izle(kEce);
        ASSERT_TRUE(m.Goster(kEce, kare()));
        t->Kamerasi()->BSikayetClick();
        EXPECT_TRUE(t->Kamerasi()->GoruntuSikayeti);
        EXPECT_FALSE(m.Goster(kEce, kare(Qt::blue))) << "frozen while the question is open";
        t->SendTileImageComplaint(QStringLiteral("Gsikayet"), true);
        EXPECT_FALSE(t->Kamerasi()->GoruntuSikayeti);
        EXPECT_EQ(t->KameraDurum(), 2);
        EXPECT_FALSE(t->Kamerasi()->ResimCizildi());
    }
    EXPECT_EQ(m.pngSikayetleri(), (QStringList{kEce, kEce}));
    EXPECT_EQ(t->GsikayetSay(), 2);
    t->HandleTileImageComplaint(kEce, QImage());
    EXPECT_EQ(t->sonIpucu(), GetUiText(507));
    EXPECT_FALSE(t->Kamerasi()->GoruntuSikayeti);
    // A cancelled question unfreezes and sends nothing; another id is not this tile's.
    t->SetKameraDurum(2, QStringLiteral("Deniz"));
    t->HandleTileImageComplaint(QStringLiteral("Deniz"), QImage());
    t->SendTileImageComplaint(QStringLiteral("Baska"), true);
    EXPECT_TRUE(t->Kamerasi()->GoruntuSikayeti);
    t->SendTileImageComplaint(QStringLiteral("Gsikayet"), false);
    EXPECT_FALSE(t->Kamerasi()->GoruntuSikayeti);
    EXPECT_EQ(m.pngSikayetleri().size(), 2);
    // An empty nick does nothing; a guest gets text 170.
    t->HandleTileImageComplaint(QString(), QImage());
    KameraliMasa misafir(0, 1, QStringLiteral("Misafir12"));
    misafir.Oturt();
    misafir.tile(kEce)->HandleTileImageComplaint(kEce, QImage());
    EXPECT_EQ(misafir.tile(kEce)->sonIpucu(), GetUiText(170));
}

TEST(TableCameras, OpeningTheCameraToTheTableFollowsWhoTheUserIs)
{
    struct Row
    {
        const char *ad;
        QString nick;
        uint8_t parali;
        uint8_t oyuncu;
        QString ipucu;
        int superOlun;
        bool acilir;
    };
    const Row tablo[] = {
        {"guest", QStringLiteral("Misafir3"), 1, 1, GetUiText(170), 0, false},
        {"spectator", QStringLiteral("Ali"), 1, 0, GetUiText(418), 0, false},
        {"not a paid member", QStringLiteral("Ali"), 0, 1, QString(), 1, false},
        {"paid member", QStringLiteral("Ali"), 1, 1, QString(), 0, true},
    };
    for (const Row &r : tablo) {
        KameraliMasa m(r.parali, r.oyuncu, r.nick);
        m.y->HandleSurfaceButtonClick(20);
        EXPECT_EQ(m.k->sonIpucu(), r.ipucu) << r.ad;
        EXPECT_EQ(m.ortam.superOlun, r.superOlun) << r.ad;
        EXPECT_EQ(m.k->MasadakilereAcik(), r.acilir) << r.ad;
        EXPECT_EQ(m.ortam.acKapa, r.acilir ? std::vector<uint8_t>{1} : std::vector<uint8_t>{}) << r.ad;
        EXPECT_EQ(m.k->MyBrMasadakilere()->GetMyText(), GetUiText(r.acilir ? 499 : 498)) << r.ad;
        EXPECT_EQ(m.k->Kameram()->AcikMi(), r.acilir) << r.ad;
    }
}

TEST(TableCameras, WatchersAreMarkedWhileTheCameraIsOpenAndClearedWhenItCloses)
{
    KameraliMasa m;
    m.Oturt();
    m.y->BeniIzleyeveyaIptaleBasti(kCan, true); // not open yet: nothing
    EXPECT_FALSE(m.tile(kCan)->Beniizliyor());
    m.k->HandleOpenCameraToTable();
    ASSERT_TRUE(m.k->MasadakilereAcik());
    m.y->BeniIzleyeveyaIptaleBasti(kCan, true);
    m.y->BeniIzleyeveyaIptaleBasti(kVeli, true);
    EXPECT_TRUE(m.tile(kCan)->Beniizliyor());
    EXPECT_EQ(m.tile(kCan)->Lizliyor()->text(), GetUiText(501));
    EXPECT_EQ(m.tile(kCan)->RecAlt()->fillColor(), 0xFF814532u);
    EXPECT_EQ(m.yonetici->GetiletisimdekilerinSayisi(iTizleyenler), 2);
    m.y->BeniIzleyeveyaIptaleBasti(kVeli, false);
    EXPECT_FALSE(m.tile(kVeli)->Beniizliyor());
    EXPECT_EQ(m.yonetici->GetiletisimdekilerinSayisi(iTizleyenler), 1);
    // The user closes it: every mark goes and the watcher list is empty.
    m.k->HandleOpenCameraToTable();
    EXPECT_FALSE(m.k->MasadakilereAcik());
    EXPECT_FALSE(m.tile(kCan)->Beniizliyor());
    EXPECT_EQ(m.tile(kCan)->RecAlt()->fillColor(), 0xFFF8F8F8u);
    EXPECT_EQ(m.yonetici->GetiletisimdekilerinSayisi(iTizleyenler), 0);
    EXPECT_EQ(m.ortam.acKapa, (std::vector<uint8_t>{1, 0}));
    EXPECT_FALSE(m.k->Kameram()->AcikMi());
}

TEST(TableCameras, NoSeatChangeWhileWatchingOrWatched)
{
    struct Row
    {
        const char *ad;
        std::function<void(KameraliMasa &)> iletisim;
        bool reddedilir;
    };
    const Row tablo[] = {
        {"neither", [](KameraliMasa &) {}, false},
        {"watching a player", [](KameraliMasa &m) { m.Izle(kVeli); }, true},
        {"watched by a player",
         [](KameraliMasa &m) {
             m.k->HandleOpenCameraToTable();
             m.y->BeniIzleyeveyaIptaleBasti(kCan, true);
         },
         true},
        {"watching again cancelled",
         [](KameraliMasa &m) {
             m.Izle(kVeli);
             m.tile(kVeli)->Kamerasi()->BiletisimiKapatClick();
         },
         false},
        {"watcher gone",
         [](KameraliMasa &m) {
             m.k->HandleOpenCameraToTable();
             m.y->BeniIzleyeveyaIptaleBasti(kCan, true);
             m.y->BeniIzleyeveyaIptaleBasti(kCan, false);
         },
         false},
    };
    for (const Row &r : tablo) {
        KameraliMasa m;
        // Ali at real seat 0, Veli and Can with their cameras open; seat 3 is free.
        m.y->AdamiOturt(0, m.b.nick, 3);
        m.y->AdamiOturt(1, kVeli, 3);
        m.y->AdamiOturt(2, kCan, 3);
        TKameraIzlemeIzinleri izin{};
        izin[1] = 1;
        izin[2] = 1;
        m.y->KameralarininDurumlariniAyarla(izin);
        r.iletisim(m);
        EXPECT_EQ(m.yonetici->IzledigimveyaIzleyenVarMi(), r.reddedilir) << r.ad;
        m.b.giden.clear();
        m.y->HandleBadgeClick(3);
        if (r.reddedilir) {
            EXPECT_EQ(m.y->sonIpucu(), GetUiText(506)) << r.ad;
            EXPECT_EQ(GetUiText(506), QString::fromUtf8("Kameralı iletişim esnasında masada yer değiştiremezsiniz"));
            EXPECT_TRUE(m.b.giden.empty()) << r.ad;
        } else {
            EXPECT_NE(m.y->sonIpucu(), GetUiText(506)) << r.ad;
            EXPECT_EQ(m.b.giden, std::vector<QByteArray>{QByteArray::fromHex("090503")}) << r.ad;
        }
    }
}

TEST(TableCameras, TheOwnCameraSwitchedOffOrTheServersRequestClosesItToTheTable)
{
    KameraliMasa m;
    m.Oturt();
    m.k->HandleOpenCameraToTable();
    ASSERT_TRUE(m.k->MasadakilereAcik());
    m.k->Kameram()->BAcKapatClick(); // the own frame's own button
    EXPECT_FALSE(m.k->MasadakilereAcik());
    EXPECT_EQ(m.ortam.acKapa, (std::vector<uint8_t>{1, 0}));
    EXPECT_EQ(m.k->MyBrMasadakilere()->GetMyText(), GetUiText(498));

    m.k->HandleOpenCameraToTable();
    ASSERT_TRUE(m.k->MasadakilereAcik());
    m.y->MasadakilereAciksaKapat(true);
    EXPECT_FALSE(m.k->MasadakilereAcik());
    EXPECT_FALSE(m.k->Kameram()->AcikMi());
    // Not open to the table: the flag only switches the own camera off.
    m.k->Kameram()->KapaliiseOtomatikAc();
    m.y->MasadakilereAciksaKapat(true);
    EXPECT_FALSE(m.k->Kameram()->AcikMi());
    EXPECT_EQ(m.ortam.acKapa.size(), 4u);
}

// Opening the table chat shows the own camera frame's buttons while its camera is off (the
// closed frame offers "Aç"); with the camera on, the chat opens without them.
TEST(TableCameras, OpeningTheTableChatShowsTheOwnFramesButtonsWhileTheCameraIsOff)
{
    KameraliMasa m;
    m.Oturt();
    TfrKameraGosterici *kameram = m.k->Kameram();
    ASSERT_TRUE(kameram);
    ASSERT_FALSE(kameram->AcikMi());
    ASSERT_TRUE(kameram->BAcKapat->isHidden());
    m.y->OpenTableChat();
    EXPECT_FALSE(kameram->BAcKapat->isHidden());
    EXPECT_EQ(kameram->BAcKapat->GetMyText(), QStringLiteral("Aç"));
    m.y->CloseTableChat(true);
    kameram->GizleTimerTimer();
    ASSERT_TRUE(kameram->BAcKapat->isHidden());

    ASSERT_TRUE(kameram->KapaliiseOtomatikAc());
    kameram->GizleTimerTimer();
    ASSERT_TRUE(kameram->BAcKapat->isHidden());
    m.y->OpenTableChat();
    EXPECT_TRUE(kameram->BAcKapat->isHidden());
}

// The table's own preview has no peer and no "İletişimi Kapat": with the camera open to the
// table and a player watching, a tap on the own picture offers the preview's switch and nothing
// that would close the preview alone; the watcher keeps his mark, "Masadakilere Kapat" stays the
// way to close it, and the camera stays open to the table.
TEST(TableCameras, ATapOnTheOwnPictureOffersNoCloseLinkKey)
{
    KameraliMasa m;
    m.Oturt();
    m.k->HandleOpenCameraToTable();
    ASSERT_TRUE(m.k->MasadakilereAcik());
    m.y->BeniIzleyeveyaIptaleBasti(kCan, true);
    ASSERT_TRUE(m.tile(kCan)->Beniizliyor());
    m.zemin.window()->show();
    m.y->OpenTableChat(); // the own picture is in the table chat's panel
    TfrKameraGosterici *kameram = m.k->Kameram();
    ASSERT_TRUE(kameram && kameram->isVisible());
    ASSERT_TRUE(kameram->BAcKapat->isHidden());
    QTest::mouseClick(kameram->image, Qt::LeftButton, {}, kameram->image->rect().center());
    // The tap shows the preview's keys: its switch, and no "İletişimi Kapat" where it would
    // stand, nor anywhere a press could reach it.
    ASSERT_TRUE(kameram->BAcKapat->isVisible());
    EXPECT_FALSE(kameram->BiletisimiKapat->isVisible());
    const QPoint yeri = kameram->BiletisimiKapat->geometry().center();
    QWidget *orada = kameram->BiletisimiKapat->parentWidget()->childAt(yeri);
    EXPECT_TRUE(orada != kameram->BiletisimiKapat && !kameram->BiletisimiKapat->isAncestorOf(orada));
    EXPECT_TRUE(kameram->AcikMi());
    EXPECT_TRUE(m.k->MasadakilereAcik());
    EXPECT_EQ(m.k->MyBrMasadakilere()->GetMyText(), GetUiText(499));
    EXPECT_TRUE(m.tile(kCan)->Beniizliyor());
    EXPECT_EQ(m.tile(kCan)->Lizliyor()->text(), GetUiText(501));
    EXPECT_EQ(m.yonetici->GetiletisimdekilerinSayisi(iTizleyenler), 1);
    EXPECT_EQ(m.ortam.acKapa, std::vector<uint8_t>{1});
}

TEST(TableCameras, TheCameraAreasShowForPlayersOnly)
{
    KameraliMasa izleyici(1, 0);
    EXPECT_TRUE(izleyici.y->sohbetBileseni()->kameramIcinAlani()->isHidden());
    EXPECT_TRUE(izleyici.y->sohbetBileseni()->kameraSeridiAlani()->isHidden());
    izleyici.y->SonradanMasaSahibiKameraGorunurlukAyarla();
    EXPECT_FALSE(izleyici.y->sohbetBileseni()->kameramIcinAlani()->isHidden());
    KameraliMasa oyuncu;
    EXPECT_FALSE(oyuncu.y->sohbetBileseni()->kameraSeridiAlani()->isHidden());
    // A game without table cameras keeps them hidden when the watcher becomes a player.
    for (TOyunNo oyun : {xxVasko, xxCizAnlat, xxZezOzoruze}) {
        KameraliMasa kamerasiz(1, 0, QStringLiteral("Ali"), oyun);
        kamerasiz.y->SonradanMasaSahibiKameraGorunurlukAyarla();
        EXPECT_TRUE(kamerasiz.y->sohbetBileseni()->kameramIcinAlani()->isHidden()) << int(oyun);
        EXPECT_TRUE(kamerasiz.y->sohbetBileseni()->kameraSeridiAlani()->isHidden()) << int(oyun);
    }
}

TEST(TableCameras, BadFramesAndEventsChangeNothing)
{
    KameraliMasa m;
    TKameraIzlemeIzinleri izin{};
    izin[1] = 1;
    m.Oturt(izin);
    struct Row
    {
        const char *ad;
        QString nick;
        QByteArray veri;
        bool izle;
    };
    QByteArray buyuk(kamera::kEnBuyukKareBayt + 10, 'x');
    const Row tablo[] = {
        {"nobody watched", kCan, kare(), false},
        {"a nick without a tile", QStringLiteral("Kimse"), kare(), false},
        {"not a JPEG", kVeli, QByteArray("merhaba"), true},
        {"empty", kVeli, QByteArray(), true},
        {"a broken JPEG", kVeli, kare().left(40), true},
        {"over the limit", kVeli, buyuk, true},
    };
    for (const Row &r : tablo) {
        if (r.izle && m.tile(kVeli)->KameraDurum() != 3)
            m.Izle(kVeli);
        EXPECT_FALSE(m.Goster(r.nick, r.veri)) << r.ad;
    }
    m.y->OyunKameraIzlemeProc(kVeli, nullptr);
    // Events about nicks without a tile, and an acceptance nobody asked for elsewhere.
    m.y->IzleCevapTamamGeldi(QStringLiteral("Kimse"));
    m.y->BeniIzleyeveyaIptaleBasti(QString(), true);
    m.y->BuNickKameraDurumAyarla(QString(), 0, true, QString(), 0);
    m.y->OyuncuOlduKameraDurumAyarla(QString());
    EXPECT_EQ(m.yonetici->GetiletisimdekilerinSayisi(iTizlediklerim), 1);
    EXPECT_EQ(m.tile(kCan)->KameraDurum(), 1);
    EXPECT_TRUE(m.Goster(kVeli, kare()));
}
