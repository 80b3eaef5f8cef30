// The room's table list, its entries and the table-event dispatcher against a room double:
// grid geometry, order, colours, the entry rules, the one-tap best table, removal, the
// invitation dialogs and malformed events.

#include "tests/support/MasaOrtamiDublor.h"
#include "tests/tables/online_surface/OnlineSurfaceFixture.h"

#include "common/GameCatalogue.h"
#include "common/UiTexts.h"
#include "protocol/TableOptions.h"
#include "tables/LyMasa.h"
#include "tables/MasaBekleme.h"
#include "tables/MasaListesi.h"
#include "tables/MasaOlaylari.h"
#include "tables/OfflineOyunMasasiYuzey.h"
#include "tables/OyunAltYapi.h"
#include "tables/SkorNick.h"
#include "tables/frDavetEtListe.h"
#include "tests/support/TestOutput.h"
#include "tables/frMasaDavetiGelen.h"
#include "tables/model/NickListesiModel.h"
#include "protocol/session/requests/TableRequests.h"
#include "ui/base/Clock.h"
#include "ui/base/Erisilebilirlik.h"
#include "ui/base/LabelWidget.h"
#include "ui/controls/MyButtonRect.h"

#include <QElapsedTimer>
#include <QFontMetricsF>
#include <QFile>
#include <QAccessible>
#include <QApplication>
#include <QPointer>
#include <QTest>

#include <gtest/gtest.h>

#include <cstdio>
#include <functional>
#include <limits>
#include <vector>

using masaortami::MasaOrtamiDublor;

namespace {

TMasaRec ozellik(bool ozel = false, uint8_t sinir = 0, uint8_t basladi = 0)
{
    TMasaRec o = DefaultTableOptions(xx101, true);
    o.ozelmasa = ozel ? 1 : 0;
    o.puansinir = sinir;
    o.oyunbasladi = basladi;
    return o;
}

class MasaListesiTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        pencere.resize(800, 480);
        pencere.show();
        auto o = std::make_unique<MasaOrtamiDublor>(&pencere);
        ortam = o.get();
        altYapi = std::make_unique<TOyunAltYapi>(TOyunAltYapi::TOyunCallbacks{},
                                                 [this](TOyunAltYapi &) -> IAltYapiKabuk * { return &ortam->kabuk; });
        olaylar = std::make_unique<TMasaOlaylari>(*altYapi, std::move(o));
        altYapi->setMasaParcalari(olaylar.get());
        liste = static_cast<TMasaListesi *>(olaylar->CreateTableList(nullptr, &pencere));
        liste->setGeometry(0, 0, 620, 440);
    }
    void TearDown() override
    {
        altYapi->setMasaParcalari(nullptr);
        altYapi.reset(); // the facade first: its shell lives in the room double
        olaylar.reset();
    }
    void olay(uint8_t kod, const QString &a = {}, const QString &b = {}, const QString &c = {},
              const QString &d = {}, const QString &e = {})
    {
        olaylar->HandleTableEvent(kod, a, b, c, d, e);
    }
    QList<int> sira() const
    {
        QList<int> l;
        for (TLyMasa *m : liste->Masalar())
            l << m->GetMasaNo();
        return l;
    }

    QWidget pencere;
    MasaOrtamiDublor *ortam = nullptr;
    std::unique_ptr<TOyunAltYapi> altYapi;
    std::unique_ptr<TMasaOlaylari> olaylar;
    TMasaListesi *liste = nullptr;
};

TEST(MasaIzgarasi, ColumnsCellsAndHeights)
{
    // Three columns of 100 x 80 with gaps of 10 fit a width of 340.
    EXPECT_EQ(TMasaListesi::SutunSayisi(340, 100, 10), 3);
    EXPECT_EQ(TMasaListesi::TableGridHeight(7, 3, 80, 10), 3 * 80 + 4 * 10);
    EXPECT_EQ(TMasaListesi::TableGridHeight(6, 3, 80, 10), 2 * 80 + 3 * 10);
    EXPECT_EQ(TMasaListesi::TableGridHeight(0, 3, 80, 10), 10);
    EXPECT_EQ(TMasaListesi::TableCellPosition(4, 3, 100, 80, 10), QPointF(1 * 100 + 2 * 10, 80 + 2 * 10));
    // Narrower than one cell and two gaps: still one column.
    EXPECT_EQ(TMasaListesi::SutunSayisi(50, 100, 10), 1);
    EXPECT_EQ(TMasaListesi::TableGridHeight(2, 0, 80, 10), 2 * 80 + 3 * 10);
}

// While the offline table lives, the session's own-user fields hold the offline identity: "Siz"
// with the stored record, nothing of the earlier visitor (a guest's nick, points, counts and
// extra points); when it goes they are emptied.
TEST_F(MasaListesiTest, TheOfflineTableHoldsItsOwnIdentityInTheSession)
{
    TDMBaglantiIsleri *dmb = ortam->Dmb();
    dmb->Nickim = QStringLiteral("Misafir4711");
    dmb->Puanim = 777;
    dmb->OynananSayim = 9;
    dmb->KazanilanSayim = 4;
    dmb->KacilanSayim = 2;
    dmb->OzelPuanim = 50;
    ortam->kabuk.DosyayaYazInt(QStringLiteral("offlineOyun"), QStringLiteral("puan"), 1234);
    ortam->kabuk.DosyayaYazInt(QStringLiteral("offlineOyun"), QStringLiteral("oynanan"), 3);
    QWidget zemin(&pencere);
    zemin.resize(800, 480);
    QPointer<QWidget> y = olaylar->CreateOfflineSurface(nullptr, &zemin, 1.0f);
    auto *o = qobject_cast<TOfflineOyunMasasiYuzey *>(y.data());
    ASSERT_TRUE(o);
    EXPECT_EQ(dmb->Nickim, GetUiText(516));
    EXPECT_EQ(dmb->Puanim, 1234);
    EXPECT_EQ(dmb->OynananSayim, 3u);
    EXPECT_EQ(dmb->KazanilanSayim, 0u);
    EXPECT_EQ(dmb->KacilanSayim, 0u);
    EXPECT_EQ(dmb->OzelPuanim, 0);
    // A won game shows in the session at once.
    o->KazandiDosyayaYaz(20);
    EXPECT_EQ(dmb->Puanim, 1254);
    EXPECT_EQ(dmb->OynananSayim, 4u);
    EXPECT_EQ(dmb->KazanilanSayim, 1u);
    delete o;
    EXPECT_TRUE(dmb->Nickim.isEmpty());
    EXPECT_EQ(dmb->Puanim, 0);
    EXPECT_EQ(dmb->OynananSayim, 0u);
    EXPECT_EQ(dmb->KazanilanSayim, 0u);
}

TEST_F(MasaListesiTest, OrderNewestPublicFirstThenByNumberOnceTheRoomIsComplete)
{
    liste->MasaOlustur(5, "A", 1000, 0, 1, ozellik(false), true, false);
    liste->MasaOlustur(2, "B", 1000, 0, 1, ozellik(true), true, false);
    liste->MasaOlustur(9, "C", 1000, 0, 1, ozellik(false), true, false);
    EXPECT_EQ(sira(), (QList<int>{9, 5, 2}));
    liste->MasaOlustur(1, "D", 1000, 0, 1, ozellik(true), true, false);
    liste->MasalariSiraliDiz(true);
    EXPECT_EQ(sira(), (QList<int>{5, 9, 1, 2}));
    // Each entry lies in its cell.
    const int c = liste->Sutun();
    for (int i = 0; i < 4; ++i) {
        TLyMasa *m = liste->Masalar()[size_t(i)];
        EXPECT_EQ(m->pos(), TMasaListesi::TableCellPosition(i, c, m->width(), m->height(), liste->MasaBosluk()).toPoint());
    }
}

TEST_F(MasaListesiTest, RoomEntryLoadsNoPicturesUntilTheListIsComplete)
{
    ortam->kisi("SAHIP", 1500, 3, 0, true, true);
    ortam->kisi("OYUNCU", 1400, 3, 2);
    ortam->kisi("IZLEYEN", 1300, 3, 0, false);
    olaylar->MasaOlustur(3, "SAHIP", 1500, 0, 1, ozellik(), false, true);
    TLyMasa *m = liste->Masa(3);
    ASSERT_TRUE(m);
    EXPECT_FALSE(m->ResimlerYuklendi());
    EXPECT_TRUE(m->MasaRenkStr().isEmpty());
    olay(18);
    EXPECT_TRUE(m->ResimlerYuklendi());
    EXPECT_EQ(m->MasaRenkStr(), "mg_1");
    EXPECT_EQ(m->MasaNickleriVer(), (TMasaNickler{"SAHIP", "", "OYUNCU", ""}));
    EXPECT_EQ(m->KisiSayisiVer(), 2);
}

TEST_F(MasaListesiTest, TablePictureFollowsTheState)
{
    TLyMasa *m = liste->MasaOlustur(4, "A", 1000, 0, 1, ozellik(), true, false);
    for (auto [n, y] : {std::pair{"B", 1}, {"C", 2}, {"D", 3}})
        liste->AdamiMasayaKoy(4, n, 1000, uint8_t(y), 1, false, true);
    liste->SetOyunBasladi(4, 1, true);
    EXPECT_EQ(m->MasaRenkStr(), "mg_1");
    liste->OyuncuMasadanKalkti("C gitti", false, 4, "C", true, QString());
    EXPECT_EQ(m->MasaRenkStr(), "mg_2");
    liste->SetMasaOzellik(4, 7, 1);
    EXPECT_EQ(m->MasaRenkStr(), "mg_4");
    EXPECT_TRUE(m->OzelMasaMi());
    // The option strip shows rule changes; the private flag is not on it.
    liste->SetMasaOzellik(4, 4, 11);
    EXPECT_TRUE(m->OzellikYazisi().contains("B:11")) << m->OzellikYazisi().toStdString();
}

// The corner labels stand at their full height (42 x 69 units) in the top corners, the number
// and the eye on them.
TEST_F(MasaListesiTest, TheCornerLabelsStandAtTheirFullHeight)
{
    TLyMasa *m = liste->MasaOlustur(4, "A", 1000, 0, 1, ozellik(), true, false);
    const double X = m->width() / 172.0; // the entry is 172 units wide
    for (bool sag : {false, true}) {
        const QRectF e = m->kosEtiketi(sag);
        EXPECT_NEAR(e.width(), 42 * X, 0.5);
        EXPECT_NEAR(e.height(), 69 * X, 0.5);
        EXPECT_EQ(e.top(), 0);
        EXPECT_NEAR(sag ? e.right() : e.left(), sag ? m->width() : 0, 0.5);
    }
    EXPECT_TRUE(m->kosEtiketi(true).contains(m->GozRect()));
}

// The seats show their nicks with A to Z in small letters (the server raised only those), other
// letters as typed; a free seat shows none.
TEST_F(MasaListesiTest, SeatsShowTheirNicksInSmallLetters)
{
    liste->MasaOlustur(3, QStringLiteral("ELIF44"), 1000, 0, 1, ozellik(), true, false);
    liste->AdamiMasayaKoy(3, QString::fromUtf8("İSMAİL"), 1000, 1, 1, false, true);
    liste->AdamiMasayaKoy(3, QStringLiteral("Bilgisayar13"), 1000, 2, 1, false, true);
    TLyMasa *m = liste->Masa(3);
    ASSERT_TRUE(m);
    EXPECT_EQ(m->GosterilenNick(0), QStringLiteral("elif44"));
    EXPECT_EQ(m->GosterilenNick(1), QString::fromUtf8("İsmaİl"));
    EXPECT_EQ(m->GosterilenNick(2), QStringLiteral("bilgisayar13"));
    EXPECT_EQ(m->GosterilenNick(3), QString());
    EXPECT_EQ(m->MasaNickleriVer()[1], QString::fromUtf8("İSMAİL")); // the nick itself is kept as sent

    // Every seat alike: an I goes back to i, Turkish letters stay.
    const std::pair<const char *, const char *> durumlar[] = {
        {"ALI", "ali"}, {"VELI", "veli"}, {"MeHmEt_101", "mehmet_101"}, {"ŞENOL", "Şenol"}};
    liste->MasaOlustur(5, QString::fromUtf8(durumlar[0].first), 1000, 0, 1, ozellik(), true, false);
    for (uint8_t y = 1; y < 4; ++y)
        liste->AdamiMasayaKoy(5, QString::fromUtf8(durumlar[y].first), 1000, y, 1, false, true);
    TLyMasa *bes = liste->Masa(5);
    ASSERT_TRUE(bes);
    for (uint8_t y = 0; y < 4; ++y)
        EXPECT_EQ(bes->GosterilenNick(y), QString::fromUtf8(durumlar[y].second)) << durumlar[y].first;
}

// The room's kept table as the list shows it: three computer players and the fourth seat free
// with its "Otur" picture. The free seat's picture covers no letter of a nick: the table drawn
// with that picture and drawn with it see-through show the same dark (written) pixels.
TEST_F(MasaListesiTest, TheFreeSeatsPictureCoversNoLetterOfTheSeatedNicks)
{
    auto ciz = [&](bool oturResmi) {
        ortam->resimKaynagi = [oturResmi](const QString &ad) {
            QImage i(40, 40, QImage::Format_ARGB32);
            i.fill(ad.startsWith(QLatin1String("masa_otur")) && !oturResmi ? QColor(Qt::transparent)
                                                                          : QColor(150, 210, 240));
            return i;
        };
        TMasaResimleri resimler(*ortam);
        TLyMasa m(&pencere, *ortam, resimler, ozellik(), 6, QStringLiteral("BILGISAYAR1"), 1000, 0, 1, false);
        m.AdamiMasayaKoy(QStringLiteral("BILGISAYAR2"), 1000, 1, 1, false);
        m.AdamiMasayaKoy(QStringLiteral("BILGISAYAR3"), 1000, 2, 1, false);
        EXPECT_TRUE(m.Koltuk(3)->bos());
        QImage im(m.size(), QImage::Format_ARGB32);
        im.fill(Qt::white);
        m.render(&im);
        return im;
    };
    auto koyu = [](const QImage &im) {
        int n = 0;
        for (int y = 0; y < im.height(); ++y)
            for (int x = 0; x < im.width(); ++x)
                n += qGray(im.pixel(x, y)) < 110 ? 1 : 0;
        return n;
    };
    const QImage oturlu = ciz(true), seffaf = ciz(false);
    ortam->resimKaynagi = nullptr;
    EXPECT_GT(koyu(seffaf), 0);
    EXPECT_EQ(koyu(oturlu), koyu(seffaf));
}

// A seat's nick is written inside the seat, in the usual size when it fits, smaller when it is
// long, and cut only when even the smallest size is too wide; the seats do not overlap.
TEST_F(MasaListesiTest, ASeatsNickIsWrittenInsideItsSeatSmallerWhenLongCutOnlyWhenTooLong)
{
    TLyMasa *m = liste->MasaOlustur(7, QStringLiteral("ALI"), 1000, 0, 1, ozellik(), true, false);
    liste->AdamiMasayaKoy(7, QStringLiteral("BILGISAYAR2"), 1000, 1, 1, false, true);
    liste->AdamiMasayaKoy(7, QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWX"), 1000, 2, 1, false, true);
    ASSERT_TRUE(m);
    const int tam = 10; // 10 units at this table's vertical factor of 1
    struct Durum
    {
        int koltuk;
        bool tamBoy, butun;
    };
    for (const Durum d : {Durum{0, true, true}, Durum{1, false, true}, Durum{2, false, false}}) {
        SCOPED_TRACE(d.koltuk);
        const TLyMasa::TNickYazisi n = m->NickYazisi(d.koltuk);
        EXPECT_TRUE(m->Koltuk(d.koltuk)->rect.contains(n.kutu));
        EXPECT_DOUBLE_EQ(n.kutu.width(), m->Koltuk(d.koltuk)->rect.width());
        EXPECT_EQ(n.piksel == tam, d.tamBoy) << n.piksel;
        EXPECT_GE(n.piksel, 7);
        EXPECT_EQ(n.yazi == m->GosterilenNick(d.koltuk), d.butun) << n.yazi.toStdString();
        QFont f = m->font();
        f.setPixelSize(n.piksel);
        EXPECT_LE(QFontMetricsF(f).horizontalAdvance(n.yazi), n.kutu.width());
        for (int j = 0; j < 4; ++j)
            if (j != d.koltuk) {
                EXPECT_FALSE(m->Koltuk(d.koltuk)->rect.intersects(m->Koltuk(j)->rect)) << j;
            }
    }
    EXPECT_TRUE(m->NickYazisi(3).yazi.isEmpty());
}

// Every seat's nick reads clear of its score ring and of the option strip: the bottom seat's was
// squeezed between its ring, stretched over the whole seat button, and the strip, which lies in
// front of that seat's lower edge. Four and two seats, at several screen factors.
TEST_F(MasaListesiTest, EverySeatsNickReadsClearOfItsRingAndOfTheOptionStrip)
{
    struct Durum
    {
        double xc, yc;
        TOyunNo oyun;
    };
    for (const Durum d : {Durum{1.5, 1.25, xx101}, Durum{1.0, 1.0, xx101}, Durum{1.3793, 1.0278, xx101},
                          Durum{0.8, 0.9, xx101}, Durum{1.5, 1.25, xxTavla}}) {
        SCOPED_TRACE(testing::Message() << d.xc << " x " << d.yc << " seats " << SeatCount(d.oyun));
        ortam->kabuk.xc = d.xc;
        ortam->kabuk.yc = d.yc;
        ortam->kabuk.oyun = d.oyun;
        TMasaResimleri resimler(*ortam);
        TLyMasa m(&pencere, *ortam, resimler, ozellik(), 9, QStringLiteral("AYSEGUL"), 1000, 0, 1, false);
        const QStringList nickler{QStringLiteral("GULSEN"), QStringLiteral("BILGISAYAR2"), QStringLiteral("QYJG")};
        for (int i = 1; i < m.KacKisilik(); ++i)
            m.AdamiMasayaKoy(nickler[i - 1], 1000, uint8_t(i), 1, false);
        for (int i = 0; i < m.KacKisilik(); ++i) {
            SCOPED_TRACE(i);
            const TLyMasa::TNickYazisi n = m.NickYazisi(i);
            ASSERT_FALSE(n.yazi.isEmpty());
            QFont f = m.font();
            f.setPixelSize(n.piksel);
            const QRectF yazi = QFontMetricsF(f).boundingRect(n.kutu, Qt::AlignCenter, n.yazi);
            EXPECT_FALSE(yazi.intersects(m.Halka(i))) << yazi.top() << " ring to " << m.Halka(i).bottom();
            EXPECT_FALSE(yazi.intersects(m.OzellikSeridi())) << yazi.bottom() << " strip from " << m.OzellikSeridi().top();
            EXPECT_TRUE(m.Koltuk(i)->rect.contains(n.kutu));
            // The ring lies round the avatar, inside the seat's button.
            const QRectF buton(m.Koltuk(i)->rect.topLeft(), QSizeF(m.Koltuk(i)->rect.width(), 54 * std::min(d.xc, 1.2)));
            EXPECT_LE(m.Halka(i).bottom(), buton.bottom());
        }
    }
}

TEST_F(MasaListesiTest, TheLastPlayerLeavingRemovesTheTable)
{
    liste->MasaOlustur(7, "A", 1000, 0, 1, ozellik(), true, false);
    liste->AdamiMasayaKoy(7, "B", 1000, 1, 1, false, true);
    ortam->MasadanAtildiklarimaEkle(7);
    EXPECT_FALSE(liste->OyuncuMasadanKalkti("", false, 7, "A", false, "B"));
    EXPECT_EQ(liste->GetMasaSayisi(), 1);
    // The last player leaves naming himself as the new owner: the table goes.
    EXPECT_TRUE(liste->OyuncuMasadanKalkti("", false, 7, "B", false, "B"));
    EXPECT_EQ(liste->GetMasaSayisi(), 0);
    EXPECT_FALSE(ortam->BuMasadanAtilmismiyim(7));
    EXPECT_DOUBLE_EQ(liste->contentHeight(), liste->MasaBosluk());
    TMasaRec o{};
    o.esli = 7;
    EXPECT_FALSE(liste->MasaOzellikVer(7, o));
    EXPECT_EQ(o.puanli, 1);
    EXPECT_EQ(o.esli, 7);
}

TEST_F(MasaListesiTest, BestTableSkipsOverusedTablesAndTakesTheFirstFullest)
{
    liste->MasaOlustur(1, "A", 1000, 0, 1, ozellik(), false, false);
    liste->AdamiMasayaKoy(1, "B", 1000, 1, 1, false, true);
    liste->AdamiMasayaKoy(1, "C", 1000, 2, 1, false, true);
    for (int i = 0; i < 4; ++i)
        liste->MasayaGirisSayimiArttir(1);
    liste->MasaOlustur(2, "D", 1000, 0, 1, ozellik(), false, false);
    liste->AdamiMasayaKoy(2, "E", 1000, 3, 1, false, true);
    liste->MasaOlustur(3, "F", 1000, 0, 1, ozellik(), false, false);
    liste->AdamiMasayaKoy(3, "G", 1000, 1, 1, false, true);
    EXPECT_TRUE(liste->EnUygunMasayaOtur());
    EXPECT_EQ(ortam->dialogMetni(), GetUiText(271));
    EXPECT_TRUE(ortam->dmb->HMesajdaOlanDialogUcur); // the sit-down request went out
}

TEST_F(MasaListesiTest, BestTableWithOnlyEmptyOrUnfitTablesSaysSo)
{
    liste->MasaOlustur(1, "A", 1000, 0, 1, ozellik(true), false, false);
    liste->AdamiMasayaKoy(1, "B", 1000, 1, 1, false, true);
    liste->MasaOlustur(2, "C", 1000, 0, 1, ozellik(false, 2), false, false); // 3000+ only
    liste->MasaOlustur(3, "D", 1000, 0, 1, ozellik(false, 0, 1), false, false); // running
    ortam->MasadanAtildiklarimaEkle(1);
    olay(61);
    EXPECT_EQ(ortam->dialogMetni(), GetUiText(485));
    EXPECT_FALSE(ortam->dmb->HMesajdaOlanDialogUcur);
}

struct GirisDurumu
{
    const char *ad;
    std::function<void(MasaOrtamiDublor &, TMasaListesi &)> hazirla;
    int yer;          // -1: the eye
    QString beklenen; // the hint shown
    bool gitti;
};

TEST_F(MasaListesiTest, EntryRules)
{
    const QString ilerliyor = GetUiText(271);
    const std::vector<GirisDurumu> durumlar{
        {"free seat", [](auto &, auto &) {}, 1, ilerliyor, true},
        {"taken seat does not sit", [](auto &, auto &) {}, 0, QString(), false},
        {"private table", [](auto &, auto &l) { l.SetMasaOzellik(8, 7, 1); }, 1, GetUiText(389) + "!", false},
        {"kicked from it", [](auto &o, auto &) { o.MasadanAtildiklarimaEkle(8); }, 1, GetUiText(391) + "!", false},
        {"a fifth entry",
         [](auto &, auto &l) {
             for (int i = 0; i < 4; ++i)
                 l.MasayaGirisSayimiArttir(8);
         },
         1, GetUiText(486) + "!", false},
        {"another table open", [](auto &o, auto &) { o.cerceve = o.sekme; }, 1, GetUiText(390) + "!", false},
        {"points too low", [](auto &, auto &l) { l.SetMasaOzellik(8, 8, 1); }, 1, QString(), false},
        {"watching an open table", [](auto &, auto &) {}, -1, ilerliyor, true},
        {"watching a closed table does nothing", [](auto &, auto &l) { l.SetMasaOzellik(8, 6, 0); }, -1, QString(),
         false},
    };
    for (const GirisDurumu &d : durumlar) {
        SCOPED_TRACE(d.ad);
        TearDown();
        SetUp();
        liste->MasaOlustur(8, "SAHIP", 1000, 0, 1, ozellik(), false, false);
        d.hazirla(*ortam, *liste);
        ortam->dmb->Puanim = 1200;
        liste->Masa(8)->KoltukTiklandi(d.yer);
        const QString metin = ortam->dialogMetni();
        if (QString(d.ad) == "points too low")
            EXPECT_TRUE(metin.endsWith("!") && !metin.isEmpty()) << metin.toStdString();
        else if (QString(d.ad) == "taken seat does not sit")
            EXPECT_EQ(ortam->log.filter("ozel").size(), 1);
        else
            EXPECT_EQ(metin, d.beklenen);
        EXPECT_EQ(ortam->dmb->HMesajdaOlanDialogUcur, d.gitti && d.yer >= 0);
    }
}

TEST_F(MasaListesiTest, APressCancelledByAVerticalMoveOverFivePixels)
{
    TLyMasa *m = liste->MasaOlustur(8, "SAHIP", 1000, 0, 1, ozellik(), false, false);
    const QPointF p = m->Koltuk(1)->rect.center() - QPointF(0, 10);
    for (int dy : {5, 6}) {
        ortam->dialog->frYokEtHepsi();
        QTest::qWait(1);
        QTest::mousePress(m, Qt::LeftButton, {}, p.toPoint());
        QTest::mouseMove(m, (p + QPointF(0, dy)).toPoint());
        QTest::mouseRelease(m, Qt::LeftButton, {}, (p + QPointF(0, dy)).toPoint());
        const bool gitti = ortam->dialogMetni() == GetUiText(271);
        EXPECT_EQ(gitti, dy == 5) << dy;
    }
}

TEST_F(MasaListesiTest, MalformedTableEventsAreIgnored)
{
    liste->MasaOlustur(3, "A", 1000, 0, 1, ozellik(), false, false);
    ortam->kisi("X", 900);
    struct Durum
    {
        uint8_t kod;
        QStringList s;
    };
    const std::vector<Durum> durumlar{
        {49, {"X", "99", "1"}},        // an unknown table
        {49, {"X", "3", "4"}},         // a seat past the table's seats
        {49, {"X", "3", "-1"}},        // not a seat
        {49, {"X", "3", "1x"}},        // not a number
        {50, {"X", "3", "250", "0"}},  // a seat past the seats
        {47, {"3", "8", "9"}},         // a point limit out of range
        {47, {"3", "42", "1"}},        // no such option
        {47, {"abc", "7", "1"}},       // not a table
        {46, {"NOBODY", "", "99", "20"}},
        {43, {"A", "999"}},            // an avatar out of range
        {53, {"0", "0", "0"}},
        {64, {"300"}},
        {99, {"whatever"}},            // an unknown code
        {20, {"", "", "", ""}},
    };
    for (const Durum &d : durumlar) {
        QStringList s = d.s;
        while (s.size() < 5)
            s << QString();
        olay(d.kod, s[0], s[1], s[2], s[3], s[4]);
    }
    TLyMasa *m = liste->Masa(3);
    ASSERT_TRUE(m);
    EXPECT_EQ(m->KisiSayisiVer(), 1);
    EXPECT_EQ(m->MasaOzellikVer(), ozellik());
    EXPECT_EQ(liste->GetMasaSayisi(), 1);
    // A sat-at-table answer with a seat past the seats changes nothing.
    olaylar->HandleSatAtTable(true, 3, 7, 0, 0, 1, {}, 0);
    EXPECT_FALSE(olaylar->Bekleme());
}

TEST_F(MasaListesiTest, AnInvitationIsRefusedOnlyWhileTheUserIsBusy)
{
    // Busy: invitations switched off, at a table, a dialog on screen, the inviter blocked: the
    // refusal goes to the server and nothing shows. Anything else shows the invitation and sends
    // nothing: an inviter the room's list does not hold yet (it may still be filling), a table
    // frame still on screen after the user left its table.
    {
        // A session with the room's nick list, which keeps the user's block list.
        TTestGeriCagirmalari g;
        g.UiText = [](int n) { return GetUiText(n); };
        g.NickListesiOlustur = [](TDMBaglantiIsleri *d, TEkranIsleri e, TOyunNo o, TPlatForm p, bool ic) {
            return std::make_unique<TNickListesiModel>(d, std::move(e), o, p, ic);
        };
        ortam->dmb = std::make_unique<TTestOturumu>(nullptr, xx101, xxMac, std::move(g));
        ortam->dmb->Nickim = QStringLiteral("DENEME");
        ortam->dmb->Puanim = 1200;
    }
    auto *kisiListesi = dynamic_cast<TNickListesiModel *>(ortam->dmb->NickListesi());
    ASSERT_TRUE(kisiListesi);
    ortam->kisi("DAVETCI", 1000, 2, 0, true, true);
    std::vector<TStreamPtr> &giden = ortam->kabuk.oturum.gonderilen;
    const auto bayt = [](const TStreamPtr &p) { return p ? p->toByteArray() : QByteArray(); };
    QWidget cerceve;
    struct Durum
    {
        const char *ad;
        const char *davetci;
        std::function<void()> kur;
        bool gosterilir;
    };
    const std::vector<Durum> durumlar{
        {"free", "DAVETCI", [] {}, true},
        {"inviter not in the room's list yet", "YABANCI", [] {}, true},
        {"a table frame left on screen", "DAVETCI", [&] { ortam->OyunCercevesiniKoy(&cerceve, nullptr); }, true},
        {"invitations switched off", "DAVETCI", [&] { ortam->davetIptal = true; }, false},
        {"at a table", "DAVETCI", [&] { ortam->dmb->BenimMasaNo = 5; }, false},
        {"a dialog on screen", "DAVETCI",
         [&] { ortam->dialog->MyShowHint(QStringLiteral("bir not"), 4000, ztZemineTiklanincaBeniYokEt, 3); }, false},
        {"the inviter blocked", "DAVETCI", [&] { kisiListesi->blokladiklarimaEkle(QStringLiteral("DAVETCI")); }, false},
        {"another nick blocked", "DAVETCI", [&] { kisiListesi->blokladiklarimaEkle(QStringLiteral("BASKASI")); }, true},
    };
    for (const Durum &d : durumlar) {
        SCOPED_TRACE(d.ad);
        d.kur();
        giden.clear();
        olay(63, QString::fromLatin1(d.davetci), "2", "3", "0", "0");
        auto *f = pencere.findChild<TfrMasaDavetiGelen *>();
        EXPECT_EQ(f != nullptr, d.gosterilir);
        if (f) {
            EXPECT_EQ(f->satir1(), "Nick: " + QString::fromLatin1(d.davetci) + "   " + GetUiText(492) + ": 2");
        }
        // Busy: exactly the refusal to that inviter; shown: nothing goes out yet.
        if (d.gosterilir) {
            EXPECT_TRUE(giden.empty());
        } else {
            ASSERT_EQ(giden.size(), 1u);
            EXPECT_EQ(bayt(giden[0]), bayt(DavetRedPaketi(QString::fromLatin1(d.davetci))));
        }
        kisiListesi->blokladiklarimdanCikart(QStringLiteral("DAVETCI"));
        kisiListesi->blokladiklarimdanCikart(QStringLiteral("BASKASI"));
        ortam->davetIptal = false;
        ortam->dmb->BenimMasaNo = 0;
        ortam->OyunCercevesiniKoy(nullptr, nullptr);
        ortam->dialog->frYokEtHepsi();
        ASSERT_TRUE(QTest::qWaitFor([&] { return pencere.findChild<TfrMasaDavetiGelen *>() == nullptr &&
                                                 !ortam->dialog->ekrandaDialogVarMi(); }, 5000));
    }
    // A player count past the seats drops the invitation; line 2 names a half-played private table.
    olay(63, "DAVETCI", "2", "9", "0", "0");
    EXPECT_FALSE(ortam->dialog->ekrandaDialogVarMi());
    olay(63, "DAVETCI", "2", "3", "1", "1");
    auto *f = qobject_cast<TfrMasaDavetiGelen *>(pencere.findChild<TfrMasaDavetiGelen *>());
    ASSERT_TRUE(f);
    EXPECT_EQ(f->satir1(), "Nick: DAVETCI   " + GetUiText(492) + ": 2");
    EXPECT_EQ(f->satir2(), QString::fromUtf8("Oyuncu Sayısı: 3   Yarım Kalan Oyun   Özel Masa"));
    // Each line whole on its one band under the other, as high as the title bar.
    auto *l1 = f->findChild<ui::LabelWidget *>(QStringLiteral("L1"));
    auto *l2 = f->findChild<ui::LabelWidget *>(QStringLiteral("L2"));
    auto *ust = f->findChild<QWidget *>(QStringLiteral("RectEnUst"));
    ASSERT_TRUE(l1 && l2 && ust);
    for (ui::LabelWidget *l : {l1, l2}) {
        EXPECT_FALSE(l->wordWrap());
        EXPECT_TRUE(l->metinSigiyor()) << l->text().toStdString();
        EXPECT_EQ(l->height(), ust->height());
    }
    EXPECT_GT(l2->y(), l1->geometry().bottom());
}

TEST_F(MasaListesiTest, AnUnansweredInvitationDeclinesAfterTenSeconds)
{
    ui::FakeClock saat;
    auto *f = new TfrMasaDavetiGelen(*ortam, 4, "DAVETCI", "a", "b", saat);
    ortam->dialog->MyFrameDialog(f, 0, 0, false, 1, 0, f->width(), f->height(), true);
    EXPECT_TRUE(f->zamanlayiciCalisiyor());
    saat.advance(9999);
    EXPECT_TRUE(f->isEnabled());
    saat.advance(1);
    EXPECT_FALSE(f->isEnabled());
    EXPECT_TRUE(QTest::qWaitFor([&] { return !ortam->dialog->ekrandaDialogVarMi(); }, 5000));
    EXPECT_TRUE(ortam->log.filter("davetKabul").isEmpty());
}

TEST_F(MasaListesiTest, AcceptingAnInvitationGoesToTheTableAndSendsNothing)
{
    ui::FakeClock saat;
    auto *f = new TfrMasaDavetiGelen(*ortam, 4, "DAVETCI", "a", "b", saat);
    ortam->dialog->MyFrameDialog(f, 0, 0, false, 1, 0, f->width(), f->height(), true);
    f->tamamButonu()->activate();
    EXPECT_EQ(ortam->log.filter("davetKabul"), QStringList{"davetKabul 4"});
    EXPECT_FALSE(f->zamanlayiciCalisiyor());
    saat.advance(20000);
    // The invitation answer goes through the shell's target screen: event 64 asks to watch.
    liste->MasaOlustur(4, "DAVETCI", 1000, 0, 1, ozellik(true), false, false);
    liste->SetMasaOzellik(4, 6, 0); // closed to spectators and private: an invited user may watch
    ortam->dialog->frYokEtHepsi();
    QTest::qWait(1);
    olay(64, "4");
    EXPECT_EQ(ortam->dialogMetni(), GetUiText(271));
}

TEST_F(MasaListesiTest, TheInviteListSendsTenAtMostAndNeedsASelection)
{
    std::vector<TOyunNickPuan> l;
    for (int i = 0; i < 24; ++i) {
        const QString n = QStringLiteral("UYE%1").arg(i, 2, 10, QLatin1Char('0'));
        ortam->kisi(n, 1000 + i);
        l.push_back({n, 1000 + i});
    }
    auto *f = new TfrDavetEtListe(*ortam, l);
    ortam->dialog->MyFrameDialog(f, 0, 0, false, 1, 0, f->width(), f->height(), true);
    EXPECT_EQ(f->satirAdet(), 24);
    EXPECT_EQ(f->secili(), 0);
    f->BgonderClick();
    EXPECT_EQ(f->davetSay(), 1);
    f->BgonderClick(); // nothing selected now
    EXPECT_EQ(ortam->dialogMetni(7), GetUiText(495));
    EXPECT_EQ(f->davetSay(), 1);
    for (int i = 1; i < 10; ++i) {
        f->SatirTiklandi(i);
        f->BgonderClick();
    }
    EXPECT_EQ(f->davetSay(), 10);
    EXPECT_FALSE(f->isEnabled()); // closed itself
    EXPECT_FALSE(f->satir(3)->isEnabled());
}

// A row whose user was invited is greyed as the toolkit's disabled rows are, so it no longer
// looks like a row that can be chosen; the others keep their look.
TEST_F(MasaListesiTest, AnInvitedRowIsShownGreyed)
{
    std::vector<TOyunNickPuan> l;
    for (int i = 0; i < 3; ++i) {
        const QString n = QStringLiteral("UYE%1").arg(i);
        ortam->kisi(n, 1000 + i);
        l.push_back({n, 1000 + i});
    }
    auto *f = new TfrDavetEtListe(*ortam, l);
    ortam->dialog->MyFrameDialog(f, 0, 0, false, 1, 0, f->width(), f->height(), true);
    f->SatirTiklandi(1);
    f->BgonderClick();
    ASSERT_EQ(f->davetSay(), 1);
    TIsikliResim *davetli = f->satir(1);
    EXPECT_FALSE(davetli->isEnabled());
    EXPECT_TRUE(davetli->fillEnabled());
    EXPECT_EQ(davetli->fillColor(), TMyButtonRect::DisabledColor);
    for (int i : {0, 2}) {
        EXPECT_TRUE(f->satir(i)->isEnabled()) << i;
        EXPECT_NE(f->satir(i)->fillColor(), TMyButtonRect::DisabledColor) << i;
    }
    EXPECT_TRUE(QAccessible::queryAccessibleInterface(davetli)->state().disabled);
    QCoreApplication::processEvents();
    EXPECT_TRUE(f->grab().save(testOutputPath("invite_list_sent.png")));
}

// The invite list "Masa Daveti" tells a screen reader which row is chosen: that row alone is read
// as selected, first the first row, then the row chosen with the keyboard (Down to it, Space), and
// none once its invitation went; each change is announced with the rows already as they read.
TEST_F(MasaListesiTest, TheInviteListReadsItsChosenRowAsSelected)
{
    std::vector<TOyunNickPuan> l;
    for (int i = 0; i < 4; ++i) {
        const QString n = QStringLiteral("UYE%1").arg(i);
        ortam->kisi(n, 1000 + i);
        l.push_back({n, 1000 + i});
    }
    auto *f = new TfrDavetEtListe(*ortam, l);
    ortam->dialog->MyFrameDialog(f, 0, 0, false, 1, 0, f->width(), f->height(), true);
    f->SonradanAyarCek();
    QApplication::setActiveWindow(&pencere);
    // The rows of the list named "Masa Daveti" that a screen reader reads as selected.
    const auto secilenler = [&] {
        QStringList adlar;
        QAccessibleInterface *liste = nullptr;
        const std::function<void(QAccessibleInterface *, int)> bul = [&](QAccessibleInterface *i, int derinlik) {
            if (!i || liste || derinlik > 60)
                return;
            if (i->role() == QAccessible::List && i->text(QAccessible::Name) == GetUiText(489))
                liste = i;
            for (int k = 0; k < i->childCount(); ++k)
                bul(i->child(k), derinlik + 1);
        };
        bul(QAccessible::queryAccessibleInterface(f), 0);
        EXPECT_TRUE(liste) << "no list read as " << GetUiText(489).toStdString();
        const std::function<void(QAccessibleInterface *, int)> topla = [&](QAccessibleInterface *i, int derinlik) {
            if (!i || derinlik > 60)
                return;
            if (i->role() == QAccessible::ListItem) {
                EXPECT_TRUE(i->state().selectable) << i->text(QAccessible::Name).toStdString();
                if (i->state().selected)
                    adlar << i->text(QAccessible::Name);
            }
            for (int k = 0; k < i->childCount(); ++k)
                topla(i->child(k), derinlik + 1);
        };
        topla(liste, 0);
        return adlar;
    };
    EXPECT_EQ(secilenler(), QStringList{QStringLiteral("UYE0   ( 1000 )")});
    // Each change of the choice is told, the row read as it is then ("+" selected, "-" not).
    QStringList duyulan;
    QObject dinleyen;
    ui::erisimDuyurulariniDinle(&dinleyen, [&](QAccessibleEvent *e) {
        if (e->type() != QAccessible::StateChanged
            || !static_cast<QAccessibleStateChangeEvent *>(e)->changedStates().selected)
            return;
        QAccessibleInterface *i = e->accessibleInterface();
        duyulan << (i->state().selected ? QStringLiteral("+") : QStringLiteral("-")) + i->text(QAccessible::Name);
    });
    // Down twice from the first row and Space: the third row is chosen.
    f->satir(0)->setFocus(Qt::TabFocusReason);
    for (Qt::Key k : {Qt::Key_Down, Qt::Key_Down, Qt::Key_Space})
        QTest::keyClick(QApplication::focusWidget(), k);
    ASSERT_EQ(f->secili(), 2);
    EXPECT_EQ(secilenler(), QStringList{QStringLiteral("UYE2   ( 1002 )")});
    EXPECT_EQ(duyulan, (QStringList{QStringLiteral("-UYE0   ( 1000 )"), QStringLiteral("+UYE2   ( 1002 )")}));
    duyulan.clear();
    f->BgonderClick();
    EXPECT_EQ(f->davetSay(), 1);
    EXPECT_EQ(secilenler(), QStringList{});
    EXPECT_EQ(duyulan, QStringList{QStringLiteral("-UYE2   ( 1002 )")});
}

// Taking a seat at the watched table gives back the points of a game the user once left there,
// times the table's factor: near the top of the 32-bit range the score stops at the top.
TEST_F(MasaListesiTest, PointsGivenBackOnTakingASeatStopAtTheTopOfTheRange)
{
    constexpr int32_t enCok = std::numeric_limits<int32_t>::max();
    const struct {
        int32_t puan;
        int32_t artis;
        int32_t beklenen;
    } durumlar[] = {{1000, 20, 1020}, {enCok - 20, 20, enCok}, {enCok - 5, 20, enCok}, {1, enCok, enCok}};
    liste->MasaOlustur(6, "SAHIP", 1000, 0, 1, ozellik(), false, false);
    ortam->kisi("SAHIP", 1000, 6, 0, true, true);
    for (const auto &d : durumlar) {
        ortam->dmb->BenimMasaNo = 6;
        olaylar->HandleSatAtTable(true, 6, 1, 0, 0, 1, {}, 0);
        ASSERT_TRUE(olaylar->Bekleme()) << d.artis;
        ortam->dmb->Puanim = d.puan;
        olaylar->HandleSatAtTable(false, 6, 1, 0, 0, 1, {}, d.artis);
        EXPECT_EQ(ortam->dmb->Puanim, d.beklenen) << d.puan << " + " << d.artis;
    }
}

TEST_F(MasaListesiTest, SittingOpensTheWaitingViewAndTheBandFollowsTheTable)
{
    ortam->dmb->MasaSahibimiyim = 0;
    liste->MasaOlustur(6, "SAHIP", 1000, 0, 1, ozellik(), false, false);
    ortam->kisi("SAHIP", 1000, 6, 0, true, true);
    ortam->dmb->BenimMasaNo = 6;
    olaylar->HandleSatAtTable(true, 6, 1, 0, 0, 1, {}, 0);
    TMasaBekleme *b = olaylar->Bekleme();
    ASSERT_TRUE(b);
    EXPECT_EQ(b->KoltuktakiNick(0), "SAHIP");
    EXPECT_EQ(b->KoltuktakiNick(1), "DENEME");
    EXPECT_FALSE(b->BantGorunur());
    for (auto [n, y] : {std::pair{"IKI", "2"}, {"UC", "3"}}) {
        ortam->kisi(n, 1000);
        olay(49, n, "6", y);
    }
    EXPECT_TRUE(b->BantGorunur());
    EXPECT_EQ(b->BantYazisi(), GetUiText(456));
    EXPECT_EQ(liste->Masa(6)->KisiSayisiVer(), 4);
    EXPECT_TRUE(b->SohbetSatirlari().last().endsWith(GetUiText(423)));
    // One table at a time.
    olay(61);
    EXPECT_EQ(ortam->dialogMetni(), GetUiText(390));
    // Leaving: the table closes and the room's tables show again.
    olay(54, "0", "", "");
    EXPECT_TRUE(QTest::qWaitFor([&] { return olaylar->Bekleme() == nullptr; }, 2000));
    EXPECT_EQ(liste->Masa(6)->KisiSayisiVer(), 3);
    EXPECT_EQ(ortam->dmb->BenimMasaNo, 0);
}

} // namespace

TEST_F(MasaListesiTest, ARepeatedTableNumberReplacesItsEntry)
{
    // Each row: a table opened again with another owner, seat or options; the list keeps one
    // entry of that number, showing the last opening.
    const struct {
        const char *ad;
        const char *sahip;
        uint8_t yer;
        bool ozel;
    } durumlar[] = {
        {"the same owner again", "A", 0, false},
        {"another owner", "B", 0, false},
        {"another seat", "C", 2, false},
        {"now private", "D", 1, true},
    };
    liste->MasaOlustur(4, "X", 1000, 0, 1, ozellik(), true, false);
    liste->MasaOlustur(8, "Y", 1000, 0, 1, ozellik(), true, false);
    for (const auto &d : durumlar) {
        SCOPED_TRACE(d.ad);
        liste->MasaOlustur(8, d.sahip, 1200, d.yer, 2, ozellik(d.ozel), true, false);
        EXPECT_EQ(liste->GetMasaSayisi(), 2);
        EXPECT_EQ(liste->findChildren<TLyMasa *>().size(), 2);
        TLyMasa *m = liste->Masa(8);
        ASSERT_TRUE(m);
        EXPECT_EQ(m->KisiSayisiVer(), 1);
        EXPECT_EQ(m->MasaNickleriVer()[d.yer], QString::fromLatin1(d.sahip));
        EXPECT_EQ(m->OzelMasaMi(), d.ozel);
        const int c = liste->Sutun();
        for (int i = 0; i < liste->GetMasaSayisi(); ++i) {
            TLyMasa *e = liste->Masalar()[size_t(i)];
            EXPECT_EQ(e->pos(), TMasaListesi::TableCellPosition(i, c, e->width(), e->height(), liste->MasaBosluk()).toPoint());
        }
    }
    EXPECT_DOUBLE_EQ(liste->contentHeight(),
                     TMasaListesi::TableGridHeight(2, liste->Sutun(), liste->Masalar().front()->height(), liste->MasaBosluk()));
}

TEST_F(MasaListesiTest, AFloodOfTableOpeningsKeepsOneEntryPerNumber)
{
    // A hostile server sends thousands of "table opened" events over a few numbers.
    QElapsedTimer toplam;
    toplam.start();
    qint64 enUzunNs = 0;
    constexpr int kAdet = 2000;
    for (int i = 0; i < kAdet; ++i) {
        const uint8_t no = uint8_t(1 + i % 3);
        QElapsedTimer t;
        t.start();
        olaylar->MasaOlustur(no, QStringLiteral("N%1").arg(i), 1000, 0, 1, ozellik(), true, false);
        enUzunNs = std::max(enUzunNs, t.nsecsElapsed());
    }
    std::printf("[ figures  ] %d table openings: %lld ms in all, the longest %.2f ms\n", kAdet,
                (long long)toplam.elapsed(), double(enUzunNs) / 1e6);
    EXPECT_EQ(liste->GetMasaSayisi(), 3);
    EXPECT_EQ(liste->findChildren<TLyMasa *>().size(), 3);
    // The last opening of each number shows: table 1 + i % 3.
    EXPECT_EQ(liste->Masa(2)->MasaNickleriVer()[0], QStringLiteral("N1999"));
    EXPECT_EQ(liste->Masa(1)->MasaNickleriVer()[0], QStringLiteral("N1998"));
    EXPECT_EQ(liste->Masa(3)->MasaNickleriVer()[0], QStringLiteral("N1997"));
}

TEST(MasaResmi, TheStatePicturesCarryNoNumberOfTheirOwn)
{
    // The table list draws the table's number over its state picture; a digit in the picture
    // itself (the state's 1 to 4) would show a second, different number.
    for (int i = 1; i <= 4; ++i) {
        QFile f(QStringLiteral(DEDO_SOURCE_DIR "/resources/images/shell/mg_%1.svg").arg(i));
        ASSERT_TRUE(f.open(QIODevice::ReadOnly)) << i;
        const QByteArray svg = f.readAll();
        EXPECT_FALSE(svg.contains("<text")) << i;
    }
}

namespace {

int *g_masaUyarisi = nullptr;

void masaUyarisiSay(QtMsgType tur, const QMessageLogContext &baglam, const QString &)
{
    if (g_masaUyarisi && tur == QtWarningMsg && QByteArray(baglam.category) == "dedo.tables")
        ++*g_masaUyarisi;
}

} // namespace

TEST_F(MasaListesiTest, AFloodOfMalformedTableEventsWritesAFewLogLines)
{
    liste->MasaOlustur(3, "A", 1000, 0, 1, ozellik(), false, false);
    int uyari = 0;
    g_masaUyarisi = &uyari;
    const QtMessageHandler onceki = qInstallMessageHandler(masaUyarisiSay);
    for (int i = 0; i < 20000; ++i)
        olay(47, "abc", "7", "1"); // not a table, again and again
    qInstallMessageHandler(onceki);
    g_masaUyarisi = nullptr;
    EXPECT_GE(uyari, 1);
    EXPECT_LE(uyari, 10);
}

TEST_F(MasaListesiTest, TheSeatsAreKeysTheKeyboardReachesAndEnterSits)
{
    // The owner at seat 0; the other three are empty: "Otur" keys (each naming its table and
    // place) over their pictures, in the order they are seen (top seat, left, right, bottom), reached with Tab.
    pencere.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&pencere));
    TLyMasa *m = liste->MasaOlustur(8, "SAHIP", 1000, 0, 1, ozellik(), false, false);
    ASSERT_TRUE(m->isVisible());
    for (int i = 0; i < 4; ++i) {
        QWidget *k = m->KoltukDugmesi(i);
        ASSERT_TRUE(k);
        EXPECT_EQ(k->geometry(), m->Koltuk(i)->rect.toRect());
        EXPECT_EQ(QAccessible::queryAccessibleInterface(k)->text(QAccessible::Name),
                  i == 0 ? QStringLiteral("SAHIP") : QStringLiteral("Otur: Masa No 8, %1. yer").arg(i + 1));
    }
    // The eye watches this table and says which; the number reads as drawn.
    ASSERT_TRUE(m->GozDugmesi());
    EXPECT_EQ(m->GozDugmesi()->geometry(), m->GozRect().toRect());
    QAccessibleInterface *goz = QAccessible::queryAccessibleInterface(m->GozDugmesi());
    EXPECT_EQ(goz->role(), QAccessible::PushButton);
    EXPECT_EQ(goz->text(QAccessible::Name), QString::fromUtf8("İzle: Masa No 8"));
    QAccessibleInterface *masa = QAccessible::queryAccessibleInterface(m);
    bool numara = false;
    for (int k = 0; k < masa->childCount(); ++k)
        numara = numara || (masa->child(k)->role() == QAccessible::StaticText
                            && masa->child(k)->text(QAccessible::Name) == QStringLiteral("Masa No 8"));
    EXPECT_TRUE(numara);
    m->KoltukDugmesi(1)->setFocus(Qt::TabFocusReason);
    QStringList gezilen;
    for (int i = 0; i < 3; ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        gezilen << QApplication::focusWidget()->objectName();
    }
    EXPECT_EQ(gezilen, (QStringList{QStringLiteral("Koltuk2"), QStringLiteral("Koltuk3"), QStringLiteral("Koltuk0")}));
    // Enter on an empty seat's key sits down as a tap does.
    m->KoltukDugmesi(3)->setFocus(Qt::TabFocusReason);
    QTest::keyClick(m->KoltukDugmesi(3), Qt::Key_Return);
    EXPECT_EQ(ortam->dialogMetni(), GetUiText(271));
}

// A table's eye key is made when it is first needed, so every table has it where the keyboard
// and assistive technology look: Tab from the table's last seat reaches it, and reading the
// table's parts finds it, named for its table.
TEST_F(MasaListesiTest, TheEyeKeyIsThereWhereverTheKeyboardOrAScreenReaderLooks)
{
    pencere.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&pencere));
    TLyMasa *klavye = liste->MasaOlustur(8, "SAHIP", 1000, 0, 1, ozellik(), false, false);
    TLyMasa *okuyucu = liste->MasaOlustur(9, "BASKA", 1000, 0, 1, ozellik(), false, false);
    // The bottom seat is the last in Tab order.
    klavye->KoltukDugmesi(0)->setFocus(Qt::TabFocusReason);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    ASSERT_TRUE(QApplication::focusWidget());
    EXPECT_EQ(QApplication::focusWidget()->objectName(), QStringLiteral("Goz"));
    EXPECT_EQ(QApplication::focusWidget()->parentWidget(), klavye);

    QAccessibleInterface *masa = QAccessible::queryAccessibleInterface(okuyucu);
    QAccessibleInterface *goz = nullptr;
    for (int k = 0; k < masa->childCount(); ++k)
        if (masa->child(k)->role() == QAccessible::PushButton
            && masa->child(k)->text(QAccessible::Name) == QString::fromUtf8("İzle: Masa No 9"))
            goz = masa->child(k);
    ASSERT_TRUE(goz);
    EXPECT_FALSE(goz->state().invisible);
    EXPECT_EQ(goz->object(), okuyucu->GozDugmesi());
}

namespace {

// The server opened the table the user asked for: it opens with the options he chose in the
// open-table dialog; leaving it without a reason lets the shell decide on its advert, leaving it
// with one shows the reason.
TEST_F(MasaListesiTest, TheOpenedTableHasTheAskedOptionsAndLeavingAsksForTheAdvert)
{
    TMasaRec istenen = ozellik();
    istenen.cezali = 1;
    ortam->kabuk.oturum.MasaAcmaIstegiGonder(istenen, std::make_shared<TMemoryStream>());
    ortam->dmb->BenimMasaNo = 9;
    olay(57, "9");
    TMasaRec o;
    ASSERT_TRUE(liste->MasaOzellikVer(9, o));
    EXPECT_EQ(o.cezali, 1);
    ASSERT_TRUE(olaylar->Bekleme());
    olay(54, "0", "", "");
    EXPECT_TRUE(QTest::qWaitFor([&] { return olaylar->Bekleme() == nullptr; }, 2000));
    EXPECT_TRUE(ortam->log.contains("ayrilmaReklami"));
    EXPECT_TRUE(ortam->log.contains("masaSekmesi 0"));
}

// Quick play found a room: the room list enters it when it is on screen; otherwise nothing is
// entered and the user is not left guessing (a warning is logged).
TEST_F(MasaListesiTest, QuickPlaysRoomIsEnteredThroughTheRoomList)
{
    ortam->dmb->HemenOynaOda = 2;
    ortam->odaListesiVar = true;
    olay(73);
    EXPECT_EQ(ortam->log.filter("hemenOynaOdasi"), QStringList{"hemenOynaOdasi 2"});
    ortam->dmb->HemenOynaOda = -1;
    olay(73);
    EXPECT_EQ(ortam->log.filter("hemenOynaOdasi").size(), 1);
}

} // namespace

// A player's new avatar (event 43) goes to his seat in the table list; at the user's own table
// also to his badge on the table, whether the user changed his own avatar or another player at
// his table did. A watcher's change and a change at another table leave the badges alone.
TEST_F(MasaListesiTest, ANewAvatarReachesTheBadgeAtTheUsersOwnTable)
{
    OnlineMasa m; // table 5: Ali (the user) on seat 0, Veli, Can and Ece, each with avatar 3
    m.DortOyuncu();
    ortam->kabuk.online = m.y.get();
    ortam->dmb->Nickim = m.b.nick;
    ortam->dmb->BenimMasaNo = 5;
    ortam->dmb->OyuncuMuyum = 1;
    liste->MasaOlustur(5, m.b.nick, 1000, 0, 1, ozellik(), true, false);
    ortam->kisi("Veli", 1000, 5, 1);
    liste->AdamiMasayaKoy(5, "Veli", 1000, 1, 3, false, true);
    ortam->kisi("Izleyen", 1000, 5, 0, false);
    ortam->kisi("Baska", 1000, 7, 1);
    const auto rozetIkonu = [&](const char *nick) {
        const uint8_t e = m.y->NickEkranYerNoVer(QString::fromLatin1(nick));
        TSkorNick *r = e < 4 ? m.y->skorNick(e) : nullptr;
        return r ? r->ikonNo() : -1;
    };
    ASSERT_EQ(rozetIkonu("Veli"), 3);
    ASSERT_EQ(rozetIkonu("Ali"), 3);

    olay(43, "Veli", "17");
    EXPECT_EQ(rozetIkonu("Veli"), 17);
    ASSERT_TRUE(liste->Masa(5) && liste->Masa(5)->Koltuk(1));
    EXPECT_EQ(liste->Masa(5)->Koltuk(1)->getIkonNo(), 17);
    olay(43, "Ali", "21");
    EXPECT_EQ(rozetIkonu("Ali"), 21);

    // Not a player at the user's table: the badges keep their avatars.
    for (const char *nick : {"Izleyen", "Baska"})
        olay(43, nick, "30");
    olay(43, "Can", "200"); // out of range
    EXPECT_EQ(rozetIkonu("Veli"), 17);
    EXPECT_EQ(rozetIkonu("Ali"), 21);
    EXPECT_EQ(rozetIkonu("Can"), 3);
    ortam->kabuk.online = nullptr;
}
