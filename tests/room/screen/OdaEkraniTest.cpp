// The room screen and its nick list against a real session module and nick-list model fed by
// packets through the real dispatcher (packets built by the local service's own writers), with
// a shell double that records what the screen asks of it and a recording stand-in for the
// in-room screens of other parts. The dialogs are the real layered dialog module.

#include "tests/support/TestOturumu.h"
#include "tests/support/OdaOrtami.h"
#include "tests/support/TestSabitleri.h"
#include "tests/support/TestOutput.h"
#include "tests/support/ErisimAraclari.h"
#include "tests/support/SekmeSirasi.h"
#include "tests/support/YazismaAlaniOkuma.h"

#include "common/UiTexts.h"
#include "protocol/session/DMBaglantiIsleri.h"
#include "room/frGenelMesaj.h"
#include "room/frOdaDegistirOdaListesi.h"
#include "room/frOdaSunucuDegistirKapat.h"
#include "room/frRenkSecim.h"
#include "room/frSikayetler.h"
#include "room/frPuanAraliklari.h"
#include "room/frTabAnaOdaIci.h"
#include "room/LobiParcalari.h"
#include "room/IOdaKabuk.h"
#include "tables/model/NickListesiModel.h"
#include "tables/NickListesi.h"
#include "ui/base/ImageWidget.h"
#include "room/OdaTarafi.h"
#include "tables/IAltYapiKabuk.h"
#include "tools/local_service/RoomPackets.h"
#include "ui/base/LabelWidget.h"
#include "ui/controls/frTabBaslik.h"
#include "ui/controls/MyButtonRect.h"
#include "ui/controls/MyEdit.h"
#include "ui/controls/MyVertScrollBox.h"
#include "ui/controls/YazismaAlani.h"
#include "ui/dialogs/DmMyDialog.h"
#include "ui/dialogs/MyDialogFrame.h"
#include "room/frNickimeTikladim.h"
#include "room/frOzelMesaj.h"
#include "room/frOzellerTabYonetici.h"
#include "ui/base/LabelWidget.h"
#include "ui/dialogs/MyDialogFrame.h"

#include <QCollator>
#include <QFontMetrics>
#include <QAccessible>
#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

inline void PrintTo(const QString &s, std::ostream *os) { *os << '"' << s.toStdString() << '"'; }

namespace {


// The support code's room shell with the settings these tests turn: the game, the private and
// invitation switches, the server change, the live camera and the membership check.
class SahteKabuk : public odaortami::SahteOdaKabuk
{
public:
    TOyunNo oyunNo() const override { return oyun; }
    bool OzelKapaliTut() const override { return ozelKapali; }
    void SetOzelKapaliTut(bool d) override { ozelKapali = d; }
    bool DavetiptalTut() const override { return davet; }
    void SetDavetiptalTut(bool d) override { davet = d; }
    bool odaSunucuDegistirebilir() const override { return degistirebilir; }
    int CanliKameraBaglantisi() const override { return kamera; }
    bool SuperlikVeMisafirKontrol(int, bool) override { return uye; }

    TOyunNo oyun = xx101;
    bool ozelKapali = false, davet = false, degistirebilir = true, uye = true;
    int kamera = 0;
};

class KayitliEkranlar : public IOdaEkranlari
{
public:
    void PuanAraliklariGoster() override { log << QStringLiteral("puanAraliklari"); }
    void SembollerGoster() override { log << QStringLiteral("semboller"); }
    void IkonSecmeGoster() override { log << QStringLiteral("ikon"); }
    void KameraTest(const QString &n) override { log << QStringLiteral("kamera ") + n; }
    bool DigerUygulamalarGoster() override
    {
        log << QStringLiteral("digerUygulamalar");
        return false;
    }
    bool MessengerAc(QWidget *zemin, std::function<void()> kapandi) override
    {
        log << QStringLiteral("messenger");
        messengerKapandi = std::move(kapandi);
        messengerSayfasi = zemin;
        return true;
    }
    QStringList log;
    std::function<void()> messengerKapandi;
    QWidget *messengerSayfasi = nullptr;
};

class OdaEkraniTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        pencere.resize(800, 480);
        pencere.show();
        dialog = std::make_unique<TDmMyDialog>(&pencere, nullptr, 1.3793, 1.0278, 480, 800, 1, true);
        TTestGeriCagirmalari g;
        g.EkranIsleri = [this](uint8_t n, const QString &a, const QString &, const QString &, const QString &,
                               const QString &) { olaylar << QStringLiteral("%1 %2").arg(n).arg(a); };
        g.UiText = [](int n) { return GetUiText(n); };
        g.NickListesiOlustur = [](TDMBaglantiIsleri *d, TEkranIsleri e, TOyunNo o, TPlatForm p, bool ic) {
            return std::make_unique<TNickListesiModel>(d, std::move(e), o, p, ic);
        };
        dmb = std::make_unique<TTestOturumu>(nullptr, xx101, xxMac, std::move(g), 10, TOturumAyarlari{});
        dmb->Nickim = QStringLiteral("DENEME");
        dmb->ParaliCesitNom = 1;
        kabuk.dialog = dialog.get();
        kabuk.dmb = dmb.get();
    }
    void TearDown() override
    {
        delete oda;
        dialog.reset();
        dmb.reset();
    }
    void ac()
    {
        oda = new TfrTabAnaOdaIci(kabuk, ekranlar, &pencere);
        oda->setGeometry(pencere.rect());
        oda->show();
        QCoreApplication::processEvents();
    }
    TNickListesiModel *model() const { return dynamic_cast<TNickListesiModel *>(dmb->NickListesi()); }
    // One packet through the real dispatcher.
    void ver(const QByteArray &p)
    {
        auto s = std::make_shared<TMemoryStream>(std::vector<uint8_t>(p.begin(), p.end()));
        s->seek(1);
        try {
            dmb->DispatchIncomingPacket(uint8_t(p.at(0)), s, false);
        } catch (const std::exception &) {
            // A packet the handler refused is simply dropped here.
        }
    }
    static localsvc::RoomUser kisi(const QString &nick, int32_t puan)
    {
        localsvc::RoomUser u;
        u.nick = nick;
        u.points = puan;
        return u;
    }
    // The room-entry packets of n people ("K0001"... with varied scores), then the list's end.
    void odayaGir(int n)
    {
        ver(localsvc::ownProfilePacket(kisi(QStringLiteral("DENEME"), 1750)));
        for (int i = 0; i < n; ++i)
            ver(localsvc::nickListEntryPacket(kisi(QStringLiteral("K%1").arg(n - i, 4, 10, QLatin1Char('0')),
                                                   (i * 7919) % 20000 - 300)));
        ver(QByteArray(1, char(localsvc::code::kNickListEnd)));
        oda->NickListesi()->Yenile();
    }
    QStringList sira() const
    {
        QStringList l;
        for (int i = 0; i < oda->NickListesi()->ListeAdetVer(); ++i)
            l << oda->NickListesi()->GorunenNick(i);
        return l;
    }
    void menu(int tag) { oda->HandleRoomMenuClick(oda->TagDugmesi(tag), tag); }
    void ekran(const char *ad) { EXPECT_TRUE(pencere.grab().toImage().save(testOutputPath(ad))) << ad; }

    QWidget pencere;
    std::unique_ptr<TDmMyDialog> dialog;
    std::unique_ptr<TDMBaglantiIsleri> dmb;
    SahteKabuk kabuk;
    KayitliEkranlar ekranlar;
    TfrTabAnaOdaIci *oda = nullptr;
    QStringList olaylar;
};

} // namespace

TEST_F(OdaEkraniTest, TheListShowsTheRoomWithRowsOnlyForTheVisiblePart)
{
    ac();
    odayaGir(300);
    oda->HandleRoomBarImageClick(QStringLiteral("iRKisiListesi"), nullptr); // a game room opens it from the bar
    TNickListesi *l = oda->NickListesi();
    EXPECT_EQ(l->ListeAdetVer(), 300);
    EXPECT_LT(l->SatirWidgetAdet(), 40);
    EXPECT_EQ(l->GorunenNick(0), QStringLiteral("K0001"));
    // Scrolling reuses the same rows: no more are made further down.
    l->SatiraKaydir(100);
    const int once = l->SatirWidgetAdet();
    EXPECT_LE(once, int(l->height() / l->SatirH()) + 2 + 2 * TNickListesi::kKenarSatir);
    l->SatiraKaydir(150);
    l->SatiraKaydir(280);
    EXPECT_EQ(l->SatirWidgetAdet(), once);
    l->SatiraKaydir(150);
    auto *r = qobject_cast<TOyunSatir *>(l->NickSatiri(QStringLiteral("K0151")));
    ASSERT_TRUE(r);
    EXPECT_EQ(r->LNick->text(), QStringLiteral("k0151"));
    EXPECT_TRUE(r->isVisible());
    ekran("room_list_scrolled.png");
}

TEST_F(OdaEkraniTest, EachSortButtonOrdersTheListAndFlipsItsDirection)
{
    ac();
    odayaGir(120);
    TNickListesiModel *m = model();
    auto artan = [&](auto anahtar) {
        const QStringList s = sira();
        for (int i = 1; i < s.size(); ++i)
            if (anahtar(s[i - 1]) > anahtar(s[i]))
                return false;
        return true;
    };
    auto azalan = [&](auto anahtar) {
        const QStringList s = sira();
        for (int i = 1; i < s.size(); ++i)
            if (anahtar(s[i - 1]) < anahtar(s[i]))
                return false;
        return true;
    };
    auto puan = [&](const QString &n) { return m->GetPuan(n); };
    auto nick = [&](const QString &n) { return n; };
    menu(-4);
    EXPECT_TRUE(artan(puan));
    ekran("room_sorted_by_score.png");
    menu(-4);
    EXPECT_TRUE(azalan(puan));
    menu(-3); // the entry sorted A to Z already: now Z to A
    EXPECT_TRUE(azalan(nick));
    ekran("room_sorted_by_nick.png");
    // Table: people without a table first.
    ver(localsvc::spectatorJoinedPacket(QStringLiteral("K0005"), 3));
    menu(-5);
    EXPECT_EQ(sira().last(), QStringLiteral("K0005"));
    ekran("room_sorted_by_table.png");
}

TEST_F(OdaEkraniTest, ArrivalsDeparturesAndSeatsFollowInTheRows)
{
    ac();
    odayaGir(20);
    oda->HandleRoomBarImageClick(QStringLiteral("iRKisiListesi"), nullptr); // a game room opens it from the bar
    TNickListesi *l = oda->NickListesi();
    ver(localsvc::userJoinedPacket(kisi(QStringLiteral("YENI"), 7200)));
    QCoreApplication::processEvents();
    EXPECT_EQ(l->ListeAdetVer(), 21);
    EXPECT_EQ(l->NickSirasi(QStringLiteral("YENI")), 20); // below the sorted rows
    ver(localsvc::spectatorJoinedPacket(QStringLiteral("YENI"), 12));
    QCoreApplication::processEvents();
    l->SatiraKaydir(l->NickSirasi(QStringLiteral("YENI")));
    auto *r = qobject_cast<TOyunSatir *>(l->NickSatiri(QStringLiteral("YENI")));
    ASSERT_TRUE(r);
    EXPECT_EQ(r->LMasa->text(), QStringLiteral("12 i"));
    EXPECT_EQ(r->LPuan->text(), QStringLiteral("7200"));
    EXPECT_EQ(r->iPuan->property("ikonNo").toInt(), 5);
    // A score of a million shows whole in its column.
    ver(localsvc::userJoinedPacket(kisi(QStringLiteral("MILYON"), 1000000)));
    QCoreApplication::processEvents();
    l->SatiraKaydir(l->NickSirasi(QStringLiteral("MILYON")));
    QCoreApplication::processEvents();
    auto *m = qobject_cast<TOyunSatir *>(l->NickSatiri(QStringLiteral("MILYON")));
    ASSERT_TRUE(m);
    EXPECT_EQ(m->LPuan->text(), QStringLiteral("1000000"));
    EXPECT_LE(QFontMetrics(m->LPuan->labelFont()).horizontalAdvance(m->LPuan->text()), m->LPuan->width());
    ver(localsvc::userLeftPacket(QStringLiteral("MILYON")));
    ver(localsvc::userLeftPacket(QStringLiteral("YENI")));
    QCoreApplication::processEvents();
    EXPECT_EQ(l->ListeAdetVer(), 20);
    EXPECT_EQ(l->NickSatiri(QStringLiteral("YENI")), nullptr);
}

// At this build's screen figures (factors 1.6666 and 1.5; the desktop cap applies only when
// forced) the room's rows take the forced cap: font 12 x the capped vertical factor and the
// columns of the capped horizontal factor, and rows 26 x the capped vertical factor high.
TEST_F(OdaEkraniTest, TheRoomsRowsTakeTheForcedDesktopCap)
{
    kabuk.xc = 1.6666;
    kabuk.yc = 1.5;
    kabuk.kucukXc = 1.2;
    kabuk.kucukSadeceZorla = true;
    ac();
    odayaGir(3);
    oda->HandleRoomBarImageClick(QStringLiteral("iRKisiListesi"), nullptr);
    TNickListesi *l = oda->NickListesi();
    const double y = 1.5 * 1.2 / 1.6666; // the capped vertical factor
    EXPECT_NEAR(l->SatirH(), 26 * y, 1e-9);
    l->Yenile();
    auto *r = qobject_cast<TOyunSatir *>(l->NickSatiri(QStringLiteral("K0001")));
    ASSERT_TRUE(r);
    EXPECT_EQ(r->height(), 28);
    for (ui::LabelWidget *e : {r->LNick, r->LPuan, r->LMasa})
        EXPECT_EQ(e->fontSize(), 13) << e->text().toStdString();
    EXPECT_EQ(r->LNick->x() + r->LNick->width(), 98); // 82 x 1.2
    EXPECT_EQ(r->LMasa->width(), 55);                 // 46 x 1.2
    EXPECT_EQ(r->LMasa->x() + r->LMasa->width(), r->width());
    ekran("room_list_desktop_cap.png");
}

// In store-review mode the menus' build stops the scrolling banner and hides it, even with a text
// carried over from the previous room screen; otherwise that text scrolls at once.
TEST_F(OdaEkraniTest, StoreReviewModeKeepsTheBannerStoppedAndHidden)
{
    for (const bool inceleme : {false, true}) {
        kabuk.onayBekliyor = inceleme;
        kabuk.reklam = QStringLiteral("duyuru");
        ac();
        EXPECT_EQ(oda->RecKayanYazi->Kayiyor(), !inceleme) << inceleme;
        EXPECT_EQ(oda->RecKayanYazi->isHidden(), inceleme) << inceleme;
        EXPECT_EQ(oda->ResimDugmesi(QStringLiteral("iRYildiz"))->isHidden(), inceleme) << inceleme;
        delete oda;
        oda = nullptr;
    }
}

// The brand mark with no other apps to show: the desktop build says where they will come; other
// build kinds say nothing.
TEST_F(OdaEkraniTest, TheBrandMarkWithoutOtherAppsTellsSoOnlyOnTheDesktopBuild)
{
    for (const TExeSurumu exe : {TExeSDegil, TExeSTest}) {
        kabuk.exe = exe;
        ac();
        EXPECT_FALSE(oda->KelvozIkonClickOrtak(true)) << int(exe);
        EXPECT_EQ(dialog->GetFrame(1, false) != nullptr, exe == TExeSDegil) << int(exe);
        dialog->frYokEtHepsi();
        EXPECT_FALSE(oda->KelvozIkonClickOrtak(false));
        EXPECT_EQ(dialog->GetFrame(1, false), nullptr) << int(exe);
        delete oda;
        oda = nullptr;
    }
}

// Each row's score mark is its band's icon, the picture the band legend shows; guests are gray.
TEST_F(OdaEkraniTest, EachRowShowsItsBandsIconAsTheLegendDoes)
{
    ac();
    ver(localsvc::ownProfilePacket(kisi(QStringLiteral("DENEME"), 1750)));
    struct Durum
    {
        const char *nick;
        int32_t puan;
        int bant;
    };
    const Durum durumlar[] = {{"M123", 900000, 1},    {"EKSI", -40, 2},     {"BIN5", 1500, 2},  {"BIN5B", 1501, 3},
                              {"YEDI", 7000, 4},      {"YEDIB", 7001, 5},   {"MIL", 1000000, 8},
                              {"MILB", 1000001, 9}};
    for (const Durum &d : durumlar)
        ver(localsvc::nickListEntryPacket(kisi(QString::fromLatin1(d.nick), d.puan)));
    ver(QByteArray(1, char(localsvc::code::kNickListEnd)));
    oda->HandleRoomBarImageClick(QStringLiteral("iRKisiListesi"), nullptr);
    TNickListesi *l = oda->NickListesi();
    l->Yenile();
    for (const Durum &d : durumlar) {
        auto *r = qobject_cast<TOyunSatir *>(l->NickSatiri(QString::fromLatin1(d.nick)));
        ASSERT_TRUE(r) << d.nick;
        EXPECT_EQ(r->iPuan->property("ikonNo").toInt(), d.bant) << d.nick;
        EXPECT_TRUE(r->iPuan->hasImage()) << d.nick;
        EXPECT_TRUE(r->iPuan->isVisible()) << d.nick;
        const QString ad = d.bant == 1 ? QStringLiteral("color_point_gray") : TfrPuanAraliklari::BantResmi(d.bant);
        EXPECT_EQ(NickPuanIkonAdi(uint8_t(d.bant)), ad) << d.nick;
        const auto bicim = QImage::Format_ARGB32_Premultiplied;
        EXPECT_EQ(r->iPuan->pixmap().toImage().convertToFormat(bicim), lobi::Resim(ad).convertToFormat(bicim))
                << d.nick;
    }
    ekran("room_list_band_icons.png");
}

// A list without a shell draws its rows at factor 1 with font size 11 and shows no icons, in a
// game room and in a chat room.
TEST(NickListesiKabuksuz, RowsWithoutAShellShowNoIconsAtFontEleven)
{
    for (const TOyunNo oyun : {xx101, xxChat}) {
        TNickListesiModel model(nullptr, nullptr, oyun, xxMac, false);
        if (oyun == xxChat) {
            TChatKisi k;
            k.Nick = QStringLiteral("AYSE");
            k.Cinsiyet = 1;
            k.ParaliCesitNo = 1;
            k.Kamera = 1;
            k.ProfiliVarMi = 1;
            k.Durum = 1;
            model.Ekle(k, false, 1, 0);
        } else {
            TOyunKisi k;
            k.Nick = QStringLiteral("ALI");
            k.Puan = 7200;
            model.Ekle(k, false, 1, 0);
        }
        QWidget zemin;
        zemin.resize(300, 300);
        auto *l = new TNickListesi(&zemin, &model, 1.5, 1.5);
        l->setGeometry(0, 0, 300, 300);
        zemin.show();
        l->Yenile();
        QWidget *w = l->NickSatiri(oyun == xxChat ? QStringLiteral("AYSE") : QStringLiteral("ALI"));
        ASSERT_TRUE(w) << int(oyun);
        if (auto *c = qobject_cast<TChatSatir *>(w)) {
            EXPECT_EQ(c->LNick->fontSize(), 11);
            for (ui::ImageWidget *i : {c->iParali, c->iKamera, c->iProfil, c->iDurum}) {
                EXPECT_EQ(c->IkonNo(i), 0) << i->objectName().toStdString();
                EXPECT_FALSE(i->hasImage()) << i->objectName().toStdString();
            }
        } else {
            auto *o = qobject_cast<TOyunSatir *>(w);
            ASSERT_TRUE(o);
            EXPECT_EQ(o->LNick->fontSize(), 11);
            EXPECT_EQ(o->LNick->x() + o->LNick->width(), 82); // factor 1
            EXPECT_EQ(o->iPuan->property("ikonNo").toInt(), 0);
            EXPECT_FALSE(o->iPuan->hasImage());
        }
    }
}

// Bad input: each case is ignored without a crash and the list stays as it was (or as the
// model's own rule says).
TEST_F(OdaEkraniTest, BadInputTable)
{
    ac();
    odayaGir(10);
    TNickListesi *l = oda->NickListesi();
    struct Durum
    {
        const char *ad;
        QByteArray paket;
        int adet; // rows afterwards
    };
    QByteArray bozuk = localsvc::nickListEntryPacket(kisi(QStringLiteral("KISA"), 5));
    bozuk.chop(6);
    QByteArray koltuk;
    koltuk.append(char(0x08)).append(char(4)).append("K001").append(char(3)).append(char(250)).append(char(0));
    const std::vector<Durum> durumlar{
        {"departure of an unknown nick", localsvc::userLeftPacket(QStringLiteral("YOK")), 10},
        {"table of an unknown nick", localsvc::spectatorJoinedPacket(QStringLiteral("YOK"), 5), 10},
        {"duplicate arrival", localsvc::userJoinedPacket(kisi(QStringLiteral("K0003"), 9)), 10},
        {"seat out of range", koltuk, 10},
        {"table 255", localsvc::spectatorJoinedPacket(QStringLiteral("K0004"), 255), 10},
        {"cut entry", bozuk, 10},
        {"empty nick arrival", localsvc::userJoinedPacket(kisi(QString(), 1)), 11},
    };
    for (const Durum &d : durumlar) {
        ver(d.paket);
        QCoreApplication::processEvents();
        l->Yenile();
        EXPECT_EQ(l->ListeAdetVer(), d.adet) << d.ad;
    }
    // A public line with markup and control characters shows as one plain line.
    menu(-18);
    ASSERT_TRUE(oda->GenelMesaj());
    oda->GenelSatirGeldi(QStringLiteral("K0002"), S("K0002 > <img src=x>\x01\nsatır"), 0xFF2A6F8A, true);
    const QStringList satirlar = oda->GenelMesaj()->YazismaAlani->TumYazilariVer();
    ASSERT_EQ(satirlar.size(), 1);
    EXPECT_EQ(satirlar[0], S("K0002 > <img src=x>  satır"));
    // A banner with control characters and markup stays one plain line.
    oda->SetKayanYazi(S("<b>duyuru</b>\r\nikinci"));
    EXPECT_EQ(oda->KayanYazi(), S("<b>duyuru</b>  ikinci"));
}

TEST_F(OdaEkraniTest, HeaderCaptionAndHeadCount)
{
    ac();
    odayaGir(0);
    oda->KisiSayisiStrGuncelle(false);
    EXPECT_TRUE(oda->TagDugmesi(-2)->GetMyText().endsWith(QStringLiteral("(1)")));
    odayaGir(4);
    oda->KisiSayisiStrGuncelle(true);
    EXPECT_TRUE(oda->TagDugmesi(-2)->GetMyText().endsWith(QStringLiteral("(4)")));
}

// Every command of the menus: what it sends is not visible here without a connection, so the
// table checks what it does on the screen, at the shell and in the other parts' screens.
TEST_F(OdaEkraniTest, MenuCommandsDoWhatTheySay)
{
    ac();
    odayaGir(5);
    struct Komut
    {
        int tag;
        QString beklenen; // the last entry of the shell's or the screens' log
    };
    // The own statistics open in dialog layer 1.
    for (int tag : {-1, -10}) {
        menu(tag);
        TMyDialogFrame *f = dialog->GetFrame(1, false);
        ASSERT_TRUE(f && f->findChild<TfrNickimeTikladim *>()) << tag;
        EXPECT_EQ(f->findChild<TfrNickimeTikladim *>()->LNick->text(), QStringLiteral("DENEME"));
        // The dialog is named by its title, not by the word for any window.
        EXPECT_EQ(QAccessible::queryAccessibleInterface(f)->text(QAccessible::Name), QStringLiteral("DENEME"));
        dialog->frYokEt(1);
    }
    const std::vector<Komut> komutlar{
        {-19, QStringLiteral("puanAraliklari")},  {-20, QStringLiteral("kamera ")},
        {-22, QStringLiteral("superlik")},        {-13, QStringLiteral("menu2")},
        {-26, QStringLiteral("messenger")},
    };
    for (const Komut &k : komutlar) {
        ASSERT_TRUE(oda->TagDugmesi(k.tag)) << k.tag;
        menu(k.tag);
        const QString son = !ekranlar.log.isEmpty() && ekranlar.log.last() == k.beklenen
                                ? ekranlar.log.last()
                                : kabuk.log.value(kabuk.log.size() - 1);
        EXPECT_EQ(son, k.beklenen) << k.tag;
    }
    // The messenger came with its tab; its close takes the tab away and shows the room again.
    EXPECT_EQ(oda->AktifSanalTab(), 7);
    ASSERT_TRUE(ekranlar.messengerKapandi);
    ekranlar.messengerKapandi();
    EXPECT_EQ(oda->AktifSanalTab(), 0);
    // Top lists: disabled until the answer; the profile likewise.
    for (int tag : {-14, -23, -24, -11}) {
        menu(tag);
        EXPECT_FALSE(oda->TagDugmesi(tag)->GetEnabled()) << tag;
    }
    oda->EnIyilerButonunuAc(1);
    oda->ProfilimButonunuAc();
    EXPECT_TRUE(oda->TagDugmesi(-14)->GetEnabled());
    EXPECT_TRUE(oda->TagDugmesi(-11)->GetEnabled());
    // A sender that is not a text button, and the unused tags, do nothing.
    const QStringList once = kabuk.log + ekranlar.log;
    oda->HandleRoomMenuClick(nullptr, -1);
    oda->HandleRoomMenuClick(oda->TagDugmesi(-3), -15);
    oda->HandleRoomMenuClick(oda->TagDugmesi(-3), -17);
    EXPECT_EQ(kabuk.log + ekranlar.log, once);
    // The exit button: the exit menu.
    oda->HandleRoomBarImageClick(QStringLiteral("iRCikis"), nullptr);
    EXPECT_EQ(kabuk.log.last(), QStringLiteral("menu1"));
    // The nick list and menu buttons switch the two panels (in the room tab).
    oda->TabSec(1);
    oda->HandleRoomBarImageClick(QStringLiteral("iRMenu"), nullptr);
    EXPECT_TRUE(oda->RecAnaMenu->isVisible());
    EXPECT_FALSE(oda->RecKisiListesi->isVisible());
    ekran("room_main_menu_open.png");
    oda->HandleRoomBarImageClick(QStringLiteral("iRKisiListesi"), nullptr);
    EXPECT_TRUE(oda->RecKisiListesi->isVisible());
    EXPECT_FALSE(oda->RecAnaMenu->isVisible());
    // Private messages switch: stored for the next rooms.
    const bool once2 = oda->OzelMesajEngel->Checked;
    oda->HandleRoomBarImageClick(QStringLiteral("iROzelEngel"), nullptr);
    EXPECT_NE(oda->OzelMesajEngel->Checked, once2);
    EXPECT_EQ(kabuk.ozelKapali, oda->OzelMesajEngel->Checked);
    oda->HandleRoomBarImageClick(QStringLiteral("iRDavetIptal"), nullptr);
    EXPECT_TRUE(kabuk.davet);
    // A tap on a row opens the private conversation with the stored nick.
    auto *r = qobject_cast<TOyunSatir *>(oda->NickListesi()->NickSatiri(QStringLiteral("K0002")));
    ASSERT_TRUE(r);
    r->activate();
    EXPECT_TRUE(olaylar.contains(QStringLiteral("23 K0002")));
}

// Escape on the messenger's page goes back to the room, as a tap on the room's tab does: the
// messenger's "Kapat", which would end its session with its chats and camera links, is not
// pressed; its tab stays to bring it back, and the keyboard is on the room's tab.
TEST_F(OdaEkraniTest, EscapeOnTheMessengersPageGoesBackToTheRoomAndKeepsTheMessenger)
{
    ac();
    odayaGir(3);
    QApplication::setActiveWindow(&pencere);
    menu(-26);
    ASSERT_EQ(oda->AktifSanalTab(), 7);
    QWidget *sayfa = ekranlar.messengerSayfasi;
    ASSERT_TRUE(sayfa && sayfa->isVisible());
    // The panel's own keys as the messenger draws them: its close and an edit.
    int kapatildi = 0;
    auto *kapat = new QPushButton(QStringLiteral("Kapat"), sayfa);
    kapat->setGeometry(10, 10, 80, 30);
    QObject::connect(kapat, &QPushButton::clicked, [&kapatildi] { ++kapatildi; });
    auto *yazi = new QLineEdit(sayfa);
    yazi->setGeometry(10, 50, 200, 30);
    kapat->show();
    yazi->show();
    yazi->setFocus();
    QTest::keyClick(yazi, Qt::Key_Escape);
    QCoreApplication::processEvents();
    EXPECT_EQ(kapatildi, 0);
    EXPECT_EQ(oda->AktifSanalTab(), 0);
    EXPECT_FALSE(sayfa->isVisible());
    EXPECT_TRUE(oda->frTabBaslik->BuBaslikVarMi(8, 0));
    ASSERT_TRUE(oda->frTabBaslik->selectedHeader());
    EXPECT_EQ(oda->frTabBaslik->selectedHeader()->GetIndex(), 1);
    EXPECT_EQ(QApplication::focusWidget(), oda->frTabBaslik->selectedHeader());
    // Its tab brings the messenger back as it was.
    oda->TabSec(8);
    EXPECT_EQ(oda->AktifSanalTab(), 7);
    EXPECT_TRUE(yazi->isVisible());
}

TEST_F(OdaEkraniTest, LastSeenQuestionAndNoticeLines)
{
    ac();
    // Only the ASCII letters go to capitals; empty or cancelled answers send nothing (no
    // connection here: the check is that nothing breaks).
    oda->HandleLastSeenAnswer(QStringLiteral("NezamanGirdi"), true, QStringLiteral("  "));
    oda->HandleLastSeenAnswer(QStringLiteral("NezamanGirdi"), false, QStringLiteral("ali"));
    oda->OpenPrivateFromNotice(QStringLiteral("AL > selam"));
    EXPECT_EQ(oda->Ozeller()->PanelAdet(), 0);
    oda->OpenPrivateFromNotice(QStringLiteral("ALİ > selam"));
    EXPECT_EQ(oda->Ozeller()->Nickler(), QStringList{S("ALİ")});
    EXPECT_EQ(oda->AktifSanalTab(), 2);
}

TEST_F(OdaEkraniTest, RoomAndServerChangeChecks)
{
    ac();
    dmb->ParaliCesitNom = 0;
    kabuk.degistirebilir = true;
    for (int i = 0; i < 3; ++i)
        EXPECT_TRUE(oda->OdaSunucuDegistirmeOrtakKontrol(false)) << i;
    EXPECT_FALSE(oda->OdaSunucuDegistirmeOrtakKontrol(false));
    kabuk.degistirebilir = false;
    EXPECT_FALSE(oda->OdaSunucuDegistirmeOrtakKontrol(false));
    dmb->ParaliCesitNom = 1;
    kabuk.kamera = 1;
    EXPECT_FALSE(oda->OdaSunucuDegistirmeOrtakKontrol(false));
    kabuk.kamera = 0;
    EXPECT_TRUE(oda->OdaSunucuDegistirmeOrtakKontrol(false));
}

TEST_F(OdaEkraniTest, TheExitAndChangeMenus)
{
    ac();
    dmb->TekSunucuVarmis = false;
    auto cikis = std::make_unique<TfrOdaSunucuDegistirKapat>(kabuk, [this] { return oda; }, 1);
    ASSERT_EQ(cikis->ButonSayisi(), 3);
    EXPECT_EQ(cikis->Buton(1)->GetMyText(), S("Oda - Sunucu Değiştir"));
    EXPECT_EQ(cikis->Buton(2)->GetMyText(), S("Giriş Ekranına Dön"));
    EXPECT_EQ(cikis->Buton(3)->GetMyText(), S("Uygulamayı Kapat"));
    TfrOdaSunucuDegistirKapat *g = cikis.get();
    dialog->MyFrameDialog(cikis.release(), 0, 0, false, 1, 0, 248, 198, true);
    ekran("room_exit_menu.png");
    // A refused first option leaves the others usable and the first one disabled.
    dmb->ParaliCesitNom = 0;
    kabuk.degistirebilir = false;
    g->HandleChangeCloseOption(0);
    EXPECT_FALSE(g->Buton(1)->GetEnabled());
    EXPECT_TRUE(g->Buton(2)->GetEnabled());
    EXPECT_TRUE(g->Biptal->GetEnabled());
    // The change menu: a refusal leaves both options disabled, cancel usable.
    TfrOdaSunucuDegistirKapat degistir(kabuk, [this] { return oda; }, 2);
    EXPECT_EQ(degistir.Buton(1)->GetMyText(), S("Oda Değiştir"));
    EXPECT_EQ(degistir.Buton(2)->GetMyText(), S("Sunucu Değiştir"));
    degistir.HandleChangeCloseOption(3);
    EXPECT_FALSE(degistir.Buton(1)->GetEnabled());
    EXPECT_FALSE(degistir.Buton(2)->GetEnabled());
    EXPECT_TRUE(degistir.Biptal->GetEnabled());
    // Allowed: room change, server change (status line first, then the change), quit, back.
    dmb->ParaliCesitNom = 1;
    TfrOdaSunucuDegistirKapat d2(kabuk, [this] { return oda; }, 2);
    d2.HandleChangeCloseOption(4);
    EXPECT_EQ(kabuk.log.last(), S("mesaj İşleminiz yapılıyor......"));
    EXPECT_FALSE(d2.Biptal->GetEnabled());
    QTest::qWait(5);
    EXPECT_EQ(kabuk.log.last(), QStringLiteral("sunucuDegistir"));
    TfrOdaSunucuDegistirKapat c2(kabuk, [this] { return oda; }, 1);
    c2.HandleChangeCloseOption(2);
    EXPECT_EQ(kabuk.log.last(), QStringLiteral("kapat"));
    TfrOdaSunucuDegistirKapat c3(kabuk, [this] { return oda; }, 1);
    c3.HandleChangeCloseOption(5);
    QTest::qWait(5);
    EXPECT_TRUE(kabuk.log.last().startsWith(QStringLiteral("giris")));
    TfrOdaSunucuDegistirKapat c4(kabuk, [this] { return oda; }, 2);
    c4.HandleChangeCloseOption(3);
    EXPECT_EQ(kabuk.log.last(), QStringLiteral("odaDegistir"));
    // After a sign-in through the social app there is no start screen to go back to.
    kabuk.sosyal = true;
    TfrOdaSunucuDegistirKapat c5(kabuk, [this] { return oda; }, 1);
    ASSERT_EQ(c5.Buton(2)->GetMyText(), S("Giriş Ekranına Dön"));
    EXPECT_FALSE(c5.Buton(2)->GetEnabled());
    EXPECT_TRUE(c5.Buton(1)->GetEnabled());
    EXPECT_TRUE(c5.Buton(3)->GetEnabled());
}

TEST_F(OdaEkraniTest, GeneralChatColourPickerAndComplaintList)
{
    ac();
    odayaGir(5);
    menu(-18);
    TfrGenelMesaj *g = oda->GenelMesaj();
    ASSERT_TRUE(g);
    EXPECT_EQ(oda->AktifSanalTab(), 6);
    // Tab goes down the panel and along its writing line as they are seen: the lines, the edit,
    // "Gönder", then the colour.
    {
        QApplication::setActiveWindow(g->window());
        g->YazismaAlani->setFocus(Qt::TabFocusReason);
        ASSERT_EQ(QApplication::focusWidget(), g->YazismaAlani);
        QStringList gezilen;
        for (int k = 0; k < 3; ++k) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            gezilen << QAccessible::queryAccessibleInterface(QApplication::focusWidget())->text(QAccessible::Name);
        }
        EXPECT_EQ(gezilen, QStringList({GetUiText(309), QString::fromUtf8("Gönder"), QString::fromUtf8("Yazı rengi")}));
    }
    EXPECT_EQ(erisim_yuruyusu::sekmeSirasiKusurlari(g).join(QLatin1Char('\n')).toStdString(), "");
    EXPECT_EQ(oda->frTabBaslik->GetBaslikAdet(), 2);
    oda->GenelSatirGeldi(QStringLiteral("K0001"), QStringLiteral("K0001 > merhaba"), 0xFF04840D, true);
    oda->GenelSatirGeldi(QStringLiteral("DENEME"), QStringLiteral("DENEME : selam"), 0xFFD1200B, true);
    // The picker: twelve colours; a tap hands back the table colour and stores it.
    g->RenkSeciciAc();
    auto *secim = dialog->GetFrame(1, false) ? dialog->GetFrame(1, false)->findChild<TfrRenkSecim *>() : nullptr;
    ASSERT_TRUE(secim);
    EXPECT_EQ(secim->kutular.size(), 12u);
    // Its list of colours is read by the picker's name, not as a bare list.
    auto *renkler = secim->findChild<TMyVertScrollBox *>();
    ASSERT_TRUE(renkler);
    EXPECT_EQ(QAccessible::queryAccessibleInterface(renkler)->text(QAccessible::Name), QString::fromUtf8("Renk seçimi"));
    EXPECT_EQ(adsizlar(secim), "");
    ekran("room_general_chat_colour_picker.png");
    secim->HandleColourButtonClick(8);
    EXPECT_EQ(g->yazirengim(), 0xFFD1200Bu);
    EXPECT_EQ(uint32_t(kabuk.ayar.value(QStringLiteral("Genel"))), 0xFFD1200Bu);
    // A tapped line of someone else opens his private conversation; two-letter nicks do not.
    g->OpenPrivateChatFromGeneralLine(QStringLiteral("K0001 > merhaba"));
    g->OpenPrivateChatFromGeneralLine(QStringLiteral("AB > x"));
    EXPECT_EQ(oda->Ozeller()->Nickler(), QStringList{QStringLiteral("K0001")});
    ekran("room_general_chat.png");
    // The complaint list: header and reported lines; tapping a line offers a kick or a ban.
    dmb->OpNom = 1;
    oda->SikayetleriGoster({QStringLiteral("___________________"), S("Şikayet Eden: K0003"),
                            QStringLiteral("0 3 K0004 > kaba bir söz"), QStringLiteral("0 1 GITTI > başka")});
    ASSERT_TRUE(oda->Sikayetler());
    EXPECT_TRUE(oda->frTabBaslik->GetBaslikMesajGeldi(6));
    oda->TabSec(6);
    QTest::qWait(5);
    ekran("room_complaint_list.png");
    TfrSikayetler *s = oda->Sikayetler();
    s->HandleComplaintLineClick(QStringLiteral("0 3 K0004 > kaba bir söz"));
    EXPECT_EQ(s->GNick, QStringLiteral("K0004"));
    EXPECT_EQ(s->Godano, 3);
    s->ConfirmComplaintAction(QStringLiteral("DisariAtGonder"), true);
    EXPECT_TRUE(s->Atilanlar.contains(QStringLiteral("K0004")));
    s->HandleComplaintLineClick(S("Şikayet Eden: K0003"));
    EXPECT_EQ(s->GNick, QStringLiteral("K0003"));
    EXPECT_EQ(s->Godano, 1);
    s->HandleComplaintLineClick(QStringLiteral("___________________"));
    EXPECT_EQ(s->GNick, QStringLiteral("K0003"));
    // Closing the general chat removes its tab on the next turn.
    g->CloseGeneralChatPanel();
    QTest::qWait(5);
    EXPECT_FALSE(oda->GenelMesaj());
}

// A line longer than the room's public chat or a private panel is wide goes on over more rows of
// the same line at scale 1 and 1.25: its last characters are drawn on its last row, in view, and
// it stays one line of the area.
TEST_F(OdaEkraniTest, ALongChatLineIsDrawnWholeInThePublicChatAndAPrivatePanel)
{
    struct Durum
    {
        const char *ad;
        bool ozel;
        double olcek;
    };
    const Durum durumlar[] = {{"public chat, scale 1", false, 1},
                              {"public chat, scale 1.25", false, 1.25},
                              {"private panel, scale 1", true, 1},
                              {"private panel, scale 1.25", true, 1.25}};
    const QString yazi = S("K0001 > Akşam dokuzda başlayan 101 turnuvasına katılmak isteyen var mı, iki kişi daha "
                           "arıyoruz; kamerasını açabilen herkes gelsin, şimdiden iyi oyunlar dilerim arkadaşlar!");
    for (const Durum &d : durumlar) {
        SCOPED_TRACE(d.ad);
        delete oda;
        kabuk.xc = 1.3793 * d.olcek;
        kabuk.yc = d.olcek;
        ac();
        odayaGir(5);
        TYazismaAlani *alan = nullptr;
        if (d.ozel) {
            oda->OzelMesajAc(QStringLiteral("K0001"), 1);
            ASSERT_TRUE(oda->Ozeller()->EkrandakiFr());
            oda->OzelPaneller()->OzelMesajGeldi(QStringLiteral("K0001"), QStringLiteral("K0001 > selam"), 0xFF000000,
                                                true);
            oda->OzelPaneller()->OzelMesajGeldi(QStringLiteral("K0001"), yazi, 0xFFFF0000, true);
            alan = oda->Ozeller()->EkrandakiFr()->YazismaAlani;
        } else {
            menu(-18);
            ASSERT_TRUE(oda->GenelMesaj());
            oda->GenelSatirGeldi(QStringLiteral("K0002"), QStringLiteral("K0002 > selam"), 0xFF000000, true);
            oda->GenelSatirGeldi(QStringLiteral("K0001"), yazi, 0xFFFF0000, true);
            alan = oda->GenelMesaj()->YazismaAlani;
        }
        QCoreApplication::processEvents();
        ASSERT_TRUE(alan && alan->isVisible());
        EXPECT_EQ(alan->TumYazilariVer().value(alan->GetSatirAdet() - 1), yazi);
        int satirlar = 0;
        EXPECT_GT(yazisma_alani_okuma::sonSatirinSonMurekkebi(alan, 0xFFFF0000, &satirlar), 20);
        EXPECT_GE(satirlar, 2);
        EXPECT_LE(alan->model().lineTop(alan->GetSatirAdet() - 1) + satirlar * alan->satirH() - alan->scrollY(),
                  alan->viewport()->height() + 1); // in view, within the rounding of the scroll range
        EXPECT_TRUE(pencere.grab().save(testOutputPath(QStringLiteral("room_long_line_%1_%2.png")
                                                           .arg(d.ozel ? QStringLiteral("private") : QStringLiteral("public"))
                                                           .arg(d.olcek))));
    }
}

TEST_F(OdaEkraniTest, TheServersNoticesOfLinesItDidNotPassOnAreDrawnSmall)
{
    ac();
    odayaGir(5);
    menu(-18);
    TfrGenelMesaj *g = oda->GenelMesaj();
    ASSERT_TRUE(g);
    oda->TabSec(1);
    const ui::ChatModel &m = g->YazismaAlani->model();
    struct Satir
    {
        const char *ad;
        QString nick, yazi;
        bool normal, isaretler;
    };
    const Satir satirlar[] = {
        {"a line of someone else", QStringLiteral("K0001"), QStringLiteral("K0001 > merhaba"), true, true},
        {"the own line", QStringLiteral("DENEME"), QStringLiteral("DENEME : selam"), true, false},
        {"a line not passed on", QStringLiteral("DENEME"), GetUiText(155) + QStringLiteral(": ayıp"), false, false},
        {"a line held back", QStringLiteral("K0001"), GetUiText(156) + QStringLiteral(": ayıp"), false, false},
    };
    for (const Satir &c : satirlar) {
        SCOPED_TRACE(c.ad);
        oda->frTabBaslik->SetBaslikMesajGeldi(7, false);
        oda->GenelSatirGeldi(c.nick, c.yazi, 0xFFFF0000, c.normal);
        ASSERT_GT(m.count(), 0);
        const ui::ChatLine &l = m.at(m.count() - 1);
        EXPECT_EQ(l.text(), c.yazi);
        EXPECT_DOUBLE_EQ(l.runs.value(0).fontSize, m.fontSize(c.normal));
        EXPECT_EQ(oda->frTabBaslik->GetBaslikMesajGeldi(7), c.isaretler);
    }
    EXPECT_LT(m.fontSize(false), m.fontSize(true));
}

TEST_F(OdaEkraniTest, TheRoomChangeListChecksTheRoomAndTakesOneTap)
{
    TfrOdaDegistirOdaListesi liste(kabuk);
    for (const char *oda : {"Genel Salon", "Acemiler", "Süperler"})
        liste.SatirEkle(S(oda), QString());
    liste.resize(207, 400);
    liste.SonradanAyarla();
    ASSERT_EQ(liste.OdaAdet(), 3);
    // Only paid members may enter "Süperler": the refusal, and the list takes no other tap.
    dmb->ParaliCesitNom = 0;
    liste.OdaTiklandi(2);
    QTest::qWait(5);
    EXPECT_TRUE(kabuk.log.isEmpty());
    liste.OdaTiklandi(1);
    EXPECT_TRUE(kabuk.log.isEmpty());
    // A new list: "Acemiler" goes to the shell with its name and row.
    TfrOdaDegistirOdaListesi ikinci(kabuk);
    for (const char *oda : {"Genel Salon", "Acemiler"})
        ikinci.SatirEkle(S(oda), QString());
    ikinci.OdaTiklandi(1);
    ikinci.OdaTiklandi(0);
    EXPECT_EQ(kabuk.log, QStringList{QStringLiteral("baskaOda Acemiler 1")});
}

namespace {

// A row's shell with a room screen: factor 1, font 11, the legend's pictures.
class SatirKabugu : public INickListesiKabuk
{
public:
    double XCarpanVer() const override { return 1; }
    double YCarpanVer() const override { return 1; }
    bool ExeMasaMenuCarpanKucult(double &, double &, bool) const override { return false; }
    double CihazaGoreFontVer(int mdpi) const override { return mdpi; }
    QImage NickPuanIkonu(uint8_t n) const override { return lobi::Resim(NickPuanIkonAdi(n)); }
    QImage ChatIkonu(int n) const override { return lobi::Resim(ChatIkonAdi(n)); }
};

} // namespace

// A chat room's row carries the paid, camera, picture and state icons of its record.
TEST(ChatSatiri, IconsFollowTheRecord)
{
    QWidget zemin;
    zemin.resize(300, 100);
    SatirKabugu kabuk;
    TChatSatir r(&zemin, TNickSatirOlcusu{}, &kabuk, nullptr);
    zemin.show();
    r.show();
    r.resize(220, 26);
    TChatSatirVeri v;
    v.Kisi.Nick = QStringLiteral("AYSE");
    v.Kisi.ParaliCesitNo = 1;
    v.Kisi.Kamera = 1;
    v.Kisi.ProfiliVarMi = 1;
    v.Kisi.Cinsiyet = 1;
    v.Kisi.Durum = 2;
    r.Goster(v);
    EXPECT_EQ(r.IkonNo(r.iParali), 7);
    EXPECT_EQ(r.IkonNo(r.iKamera), 1);
    EXPECT_EQ(r.IkonNo(r.iProfil), 6);
    EXPECT_EQ(r.IkonNo(r.iDurum), 4);
    EXPECT_FALSE(r.iKamera->isHidden());
    EXPECT_FALSE(r.iKamera->accessibleName().isEmpty());
    // Left to right, then the nick.
    EXPECT_LT(r.iParali->x(), r.iKamera->x());
    EXPECT_LT(r.iKamera->x(), r.iProfil->x());
    EXPECT_LT(r.iProfil->x(), r.iDurum->x());
    EXPECT_GE(r.LNick->x(), r.iDurum->geometry().right());
    // A sound card without a camera, busy, no picture, not paid; an unknown state keeps the icon.
    v.Kisi.Kamera = 0;
    v.Kisi.Ses = 1;
    v.Kisi.Durum = 1;
    v.Kisi.ProfiliVarMi = 0;
    v.Kisi.ParaliCesitNo = 0;
    r.Goster(v);
    EXPECT_EQ(r.IkonNo(r.iKamera), 2);
    EXPECT_EQ(r.IkonNo(r.iDurum), 3);
    EXPECT_EQ(r.IkonNo(r.iProfil), 0);
    EXPECT_TRUE(r.iProfil->isHidden());
    EXPECT_EQ(r.IkonNo(r.iParali), 0);
    v.Kisi.Durum = 7;
    r.Goster(v);
    EXPECT_EQ(r.IkonNo(r.iDurum), 3);
    v.Kisi.Durum = 0;
    v.Kisi.Cinsiyet = 0;
    v.Kisi.ProfiliVarMi = 1;
    r.Goster(v);
    EXPECT_EQ(r.IkonNo(r.iDurum), 0);
    EXPECT_EQ(r.IkonNo(r.iProfil), 5);
}
