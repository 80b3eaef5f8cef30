// The room's lobby dialogs in the whole program, offscreen, against the local service: the
// rankings and the room-change list from the room menu, the extra-points conversion, the friend
// list with its three actions, an offline message written and read by its recipient after a new
// login, the icon picker, and the two legends. The client finds the service by configuration
// only, as the program does.

#include "tests/support/CanliProgramTesti.h"
#include "tests/support/TestSabitleri.h"
#include "tests/support/TestOutput.h"

#include "common/IniFile.h"
#include "common/ServiceConfig.h"
#include "common/UiTexts.h"
#include "protocol/session/DMBaglantiIsleri.h"
#include "protocol/session/requests/LobbyRequests.h"
#include "room/frEkstraPuanDonustur.h"
#include "room/frEnYuksekPuanlar.h"
#include "room/frNickimeTikladim.h"
#include "room/frOdaDegistirOdaListesi.h"
#include "room/frOdaSunucuDegistirKapat.h"
#include "room/frOfflineMesajBasliklari.h"
#include "room/frProfil.h"
#include "room/frPuanAraliklari.h"
#include "room/frTabAnaOdaIci.h"
#include "room/frTabSunucuOdaListesi.h"
#include "tables/NickListesi.h"
#include "shell/frGirisEkrani.h"
#include "shell/frGriZemin.h"
#include "shell/frmOyun.h"
#include "shell/frOyunAltYapi.h"
#include "shell/frTabKayitliGiris.h"
#include "shell/GercekKabukServisleri.h"
#include "shell/GirisKonagiAdaptoru.h"
#include "shell/ParolaKasasi.h"
#include "tools/local_service/LocalServiceThread.h"
#include "ui/base/DockLayout.h"
#include "ui/base/LabelWidget.h"
#include "ui/controls/ImageButtons.h"
#include "ui/controls/MyButtonRect.h"
#include "ui/controls/MyEdit.h"
#include "ui/controls/MyVertScrollBox.h"
#include "ui/dialogs/DmMyDialog.h"
#include "ui/dialogs/frHintDialog.h"
#include "ui/dialogs/frMyMsgDialog.h"
#include "ui/dialogs/frMyShowMsgDialog.h"
#include "ui/dialogs/MyDialogFrame.h"
#include "ui/frIkonSecmeEkrani.h"
#include "ui/frOfflineMesajYaz.h"

#include <QPlainTextEdit>
#include <QPointer>
#include <QTemporaryDir>
#include <QTest>

#include <functional>

#include <gtest/gtest.h>

namespace {

constexpr int kSure = kCap; // the shared cap of a wait


const QStringList kOdalar{S("Genel Salon"), S("Acemiler"), S("Ustalar"), S("Süperler")};

class OdaDiyaloglariProgramTest : public CanliProgramTesti
{
protected:
    // The service with room for a crowd; DENEME is a paid member, AYSE is not.
    void servisBaslat(int kapasite = 400) { CanliProgramTesti::servisBaslat(kalabalik(kapasite)); }
    // The frame of a kind on whichever dialog layer holds it.
    template <class T> T *birKatmanda() const
    {
        for (int k = 1; k <= 4; ++k)
            if (T *t = katmanda<T>(k))
                return t;
        return nullptr;
    }

    // A registered login into a room of the first server; the room screen is up with its list
    // (a dialog may stand over it).
    void odayaGir(const QString &nick, const QString &sifre, int odaNo = 0)
    {
        odaListesineGir(nick, sifre);
        if (HasFatalFailure())
            return;
        ASSERT_NO_FATAL_FAILURE(satiraDokun(odaNo));
        ASSERT_TRUE(QTest::qWaitFor(
                [&] {
                    if (!oda() || !oda()->isVisible())
                        return false;
                    oda()->NickListesi()->Yenile();
                    return oda()->NickListesi()->ListeAdetVer() == odadakiler(0, odaNo).size() - 1;
                },
                60000));
    }
    void menu(int tag)
    {
        TMyButtonRect *b = oda()->TagDugmesi(tag);
        ASSERT_TRUE(b) << tag;
        b->activate();
    }
    QString katmanMetni(int katman) const
    {
        if (auto *m = katmanda<TfrMyShowMsgDialog>(katman))
            return m->LMesaj->text();
        if (auto *h = katmanda<TfrHintDialog>(katman))
            return h->LMesaj->text();
        if (auto *m = katmanda<TfrMyMsgDialog>(katman))
            return m->LMesaj->text();
        return QString();
    }
    void ekran(const char *ad) { EXPECT_TRUE(form->grab().toImage().save(testOutputPath(ad))) << ad; }

};

} // namespace

// An empty ranking ends the wait: the dialog says the list is empty and the menu button that
// asked for it can be used again (top scores and most wins alike).
TEST_F(OdaDiyaloglariProgramTest, AnEmptyRankingSaysSoAndGivesTheButtonBack)
{
    servisBaslat();
    sunucuda([](localsvc::GameServer &g) { g.setTopListsEmpty(true); });
    ASSERT_NO_FATAL_FAILURE(ac());
    ASSERT_NO_FATAL_FAILURE(odayaGir(QStringLiteral("deneme"), QStringLiteral("deneme1")));
    for (const int tag : {-14, -23}) {
        ASSERT_NO_FATAL_FAILURE(menu(tag));
        ASSERT_TRUE(QTest::qWaitFor([&] { return katmanda<TfrEnYuksekPuanlar>(1) != nullptr; }, kSure)) << tag;
        TfrEnYuksekPuanlar *p = katmanda<TfrEnYuksekPuanlar>(1);
        EXPECT_EQ(p->SatirAdet(), 0);
        EXPECT_TRUE(p->BosYaziGorunur());
        EXPECT_EQ(p->LBos->text(), S("Liste boş."));
        ASSERT_TRUE(QTest::qWaitFor([&] { return oda()->TagDugmesi(tag)->GetEnabled(); }, kSure)) << tag;
        if (tag == -14)
            ekran("program_rankings_empty.png");
        p->BtamamClick();
        ASSERT_TRUE(QTest::qWaitFor([&] { return !katmanda<TfrEnYuksekPuanlar>(1); }, kSure));
    }
}

// A ranking cut short (a count of 10, two rows behind it) shows nothing and gives the button
// back; the next ask, answered whole, shows the list.
TEST_F(OdaDiyaloglariProgramTest, ARankingCutShortShowsNothingAndGivesTheButtonBack)
{
    servisBaslat();
    int gelen = 0;
    sunucuda([&](localsvc::GameServer &g) {
        gelen = g.fillRoom(0, 4);
        g.setTopListsCut(true);
    });
    ASSERT_EQ(gelen, 4);
    ASSERT_NO_FATAL_FAILURE(ac());
    ASSERT_NO_FATAL_FAILURE(odayaGir(QStringLiteral("deneme"), QStringLiteral("deneme1")));
    for (const int tag : {-14, -23}) {
        SCOPED_TRACE(tag);
        ASSERT_NO_FATAL_FAILURE(menu(tag));
        EXPECT_FALSE(oda()->TagDugmesi(tag)->GetEnabled());
        ASSERT_TRUE(QTest::qWaitFor([&] { return oda()->TagDugmesi(tag)->GetEnabled(); }, kSure));
        QCoreApplication::processEvents();
        EXPECT_EQ(katmanda<TfrEnYuksekPuanlar>(1), nullptr);
        EXPECT_TRUE(oda()->isVisible());
    }
    sunucuda([](localsvc::GameServer &g) { g.setTopListsCut(false); });
    ASSERT_NO_FATAL_FAILURE(menu(-14));
    ASSERT_TRUE(QTest::qWaitFor([&] { return katmanda<TfrEnYuksekPuanlar>(1) && oda()->TagDugmesi(-14)->GetEnabled(); }, kSure));
    EXPECT_GT(katmanda<TfrEnYuksekPuanlar>(1)->SatirAdet(), 2);
}

// Rankings of all three kinds from the room menu, one of them longer than the dialog; then the
// room-change list from the change menu, and a tap on a room enters it.
TEST_F(OdaDiyaloglariProgramTest, RankingsAndTheRoomChangeListFilledAndUsedToChangeRoom)
{
    servisBaslat();
    int gelen = 0;
    sunucuda([&](localsvc::GameServer &g) { gelen = g.fillRoom(0, 300); });
    ASSERT_EQ(gelen, 300);
    ASSERT_NO_FATAL_FAILURE(ac());
    ASSERT_NO_FATAL_FAILURE(odayaGir(QStringLiteral("deneme"), QStringLiteral("deneme1")));

    // Top scores: more people than one list carries; the list is cut at what a list can hold
    // and scrolls inside the dialog, highest first as the server sends it.
    ASSERT_NO_FATAL_FAILURE(menu(-14));
    EXPECT_FALSE(oda()->TagDugmesi(-14)->GetEnabled());
    ASSERT_TRUE(QTest::qWaitFor([&] { return katmanda<TfrEnYuksekPuanlar>(1) && katmanda<TfrEnYuksekPuanlar>(1)->SatirAdet() == 255; }, kSure));
    TfrEnYuksekPuanlar *p = katmanda<TfrEnYuksekPuanlar>(1);
    EXPECT_EQ(p->Baslik(), S("En Yüksek Puanlar"));
    EXPECT_TRUE(QTest::qWaitFor([&] { return p->Lb->barShown(); }, kSure));
    EXPECT_LE(p->height(), form->height());
    int onceki = INT_MAX;
    for (int i = 0; i < p->SatirAdet(); ++i) {
        const int puan = p->Satir(i).L2->text().toInt();
        ASSERT_LE(puan, onceki) << i;
        onceki = puan;
    }
    ASSERT_TRUE(QTest::qWaitFor([&] { return oda()->TagDugmesi(-14)->GetEnabled(); }, kSure));
    ekran("program_rankings_top_scores.png");
    p->BtamamClick();
    ASSERT_TRUE(QTest::qWaitFor([&] { return !katmanda<TfrEnYuksekPuanlar>(1); }, kSure));

    // Most wins and most popular (exactly ten rows).
    ASSERT_NO_FATAL_FAILURE(menu(-23));
    ASSERT_TRUE(QTest::qWaitFor([&] { return katmanda<TfrEnYuksekPuanlar>(1) && katmanda<TfrEnYuksekPuanlar>(1)->SatirAdet() > 0; }, kSure));
    EXPECT_EQ(katmanda<TfrEnYuksekPuanlar>(1)->Baslik(), S("Bugün En Çok Kazananlar"));
    katmanda<TfrEnYuksekPuanlar>(1)->BtamamClick();
    ASSERT_TRUE(QTest::qWaitFor([&] { return !katmanda<TfrEnYuksekPuanlar>(1); }, kSure));
    ASSERT_NO_FATAL_FAILURE(menu(-24));
    ASSERT_TRUE(QTest::qWaitFor([&] { return katmanda<TfrEnYuksekPuanlar>(1) && katmanda<TfrEnYuksekPuanlar>(1)->SatirAdet() == 10; }, kSure));
    EXPECT_EQ(katmanda<TfrEnYuksekPuanlar>(1)->Baslik(), S("En Popülerler"));
    ekran("program_rankings_most_popular.png");
    katmanda<TfrEnYuksekPuanlar>(1)->BtamamClick();
    ASSERT_TRUE(QTest::qWaitFor([&] { return !katmanda<TfrEnYuksekPuanlar>(1); }, kSure));

    // Room change from the menu: the change menu, "Oda Değiştir", the other rooms; a tap on
    // "Ustalar" enters that room.
    ASSERT_NO_FATAL_FAILURE(menu(-13));
    ASSERT_TRUE(QTest::qWaitFor(
            [&] { return katmanda<TfrOdaSunucuDegistirKapat>(1) || katmanda<TfrOdaDegistirOdaListesi>(1); }, kSure));
    if (TfrOdaSunucuDegistirKapat *m = katmanda<TfrOdaSunucuDegistirKapat>(1)) {
        EXPECT_EQ(m->Buton(1)->GetMyText(), S("Oda Değiştir"));
        m->Buton(1)->activate();
    }
    ASSERT_TRUE(QTest::qWaitFor([&] { return katmanda<TfrOdaDegistirOdaListesi>(1) && katmanda<TfrOdaDegistirOdaListesi>(1)->OdaAdet() == kOdalar.size(); }, kSure));
    TfrOdaDegistirOdaListesi *l = katmanda<TfrOdaDegistirOdaListesi>(1);
    ekran("program_room_change_list.png");
    int ustalar = -1;
    for (int i = 0; i < l->OdaAdet(); ++i)
        if (l->Oda(i)->GetMyLabel()->text().startsWith(S("Ustalar")))
            ustalar = i;
    ASSERT_EQ(ustalar, 2);
    l->Oda(ustalar)->activate();
    ASSERT_TRUE(QTest::qWaitFor([&] { return oda() && odadakiler(0, 2).contains(QStringLiteral("DENEME")); }, kSure));
    ASSERT_TRUE(QTest::qWaitFor([&] { return oda() && oda()->RecKisiListesi->ServerOdaBilgi().endsWith(S("Ustalar")); }, kSure));
}

// The extra-points conversion as the profile opens it: too small a balance is refused; half of
// 12 into score converts 4 (not 6), the balance drops at once and the service credits one point.
TEST_F(OdaDiyaloglariProgramTest, AnExtraPointConversionWithItsArithmetic)
{
    servisBaslat();
    ASSERT_NO_FATAL_FAILURE(ac());
    ASSERT_NO_FATAL_FAILURE(odayaGir(QStringLiteral("deneme"), QStringLiteral("deneme1")));
    ASSERT_EQ(dmb()->OzelPuanim, 12);
    const int32_t puan = dmb()->Puanim;

    // The bottom bar's nick opens the own statistics, "Profilim" the own profile, whose
    // extra-points button opens the conversion (a balance of 7 or less is refused there, as the
    // room dialog tests check).
    ASSERT_NO_FATAL_FAILURE(menu(-1));
    ASSERT_TRUE(QTest::qWaitFor([&] { return birKatmanda<TfrNickimeTikladim>() != nullptr; }, kSure));
    ASSERT_TRUE(birKatmanda<TfrNickimeTikladim>()->BProfilim);
    birKatmanda<TfrNickimeTikladim>()->BProfilim->activate();
    ASSERT_TRUE(QTest::qWaitFor([&] { return birKatmanda<TfrProfil>() != nullptr; }, kSure));
    TfrProfil *profil = birKatmanda<TfrProfil>();
    ASSERT_TRUE(profil->BDonustur);
    profil->BDonustur->activate();
    ASSERT_TRUE(QTest::qWaitFor([&] { return katmanda<TfrEkstraPuanDonustur>(3) != nullptr; }, kSure));
    QPointer<TfrEkstraPuanDonustur> e = katmanda<TfrEkstraPuanDonustur>(3);
    EXPECT_EQ(e->Onizleme(), S("Ekstra P.: 12  Dönüşüm Değeri: 3  Kalan Ekstra P.: 0"));
    e->iR2->activate();
    EXPECT_EQ(e->Onizleme(), S("Ekstra P.: 12  Dönüşüm Değeri: 1  Kalan Ekstra P.: 8"));
    // Half of 12 into fewer abandoned games: 6 / 8 is nothing (not possible at all without
    // abandoned games); refused, nothing sent.
    e->iR4->activate();
    if (dmb()->KacilanSayim == 0) {
        EXPECT_EQ(e->Onizleme(), QStringLiteral("--"));
        e->BdonusturClick();
        ASSERT_TRUE(QTest::qWaitFor([&] { return katmanMetni(4) == S("Dönüşüm yapılamadı.Kaçılan sayısı: 0"); }, kSure));
    } else {
        EXPECT_EQ(e->Onizleme(), S("Ekstra P.: 12  Dönüşüm Değeri: 0  Kalan Ekstra P.: 12"));
        e->BdonusturClick();
        ASSERT_TRUE(QTest::qWaitFor([&] { return katmanMetni(4) == S("Dönüşüm değeri sıfır"); }, kSure));
    }
    EXPECT_EQ(dmb()->OzelPuanim, 12);
    e->iR3->activate();
    ekran("program_extra_points.png");
    e->BdonusturClick();
    EXPECT_EQ(dmb()->OzelPuanim, 8);
    ASSERT_TRUE(QTest::qWaitFor([&] { return e.isNull(); }, kSure));
    ASSERT_TRUE(QTest::qWaitFor([&] { return dmb()->Puanim == puan + 1; }, kSure));
    int32_t kalan = -1;
    sunucuda([&](localsvc::GameServer &g) { kalan = g.client(QStringLiteral("DENEME"))->user.extraPoints; });
    EXPECT_EQ(kalan, 8);
    EXPECT_EQ(dmb()->OzelPuanim, 8);
}

// Friends and offline messages: a friend is added, the friend list shows him; when he last
// logged in; an offline message to him and one to a nick that does not exist; he is removed.
// Then the recipient logs in, is told of the waiting message, lists it and reads it.
TEST_F(OdaDiyaloglariProgramTest, FriendsAndAnOfflineMessageReadByItsRecipientAfterALogin)
{
    servisBaslat();
    ASSERT_NO_FATAL_FAILURE(ac());
    ASSERT_NO_FATAL_FAILURE(odayaGir(QStringLiteral("deneme"), QStringLiteral("deneme1")));
    // No friends yet: the hint instead of the dialog, and the menu row comes back.
    ASSERT_NO_FATAL_FAILURE(menu(-12));
    ASSERT_TRUE(QTest::qWaitFor([&] { return katmanMetni(1) == S("Arkadaş Listenizde Kimse Yok"); }, kSure));
    EXPECT_TRUE(oda()->TagDugmesi(-12)->GetEnabled());
    // The private panel's "add friend" row sends this request.
    ArkadasListemeEkleGonder(*dmb(), QStringLiteral("AYSE"));
    ArkadasListemeEkleGonder(*dmb(), QStringLiteral("MEHMET"));
    ASSERT_TRUE(QTest::qWaitFor([&] { return katmanMetni(2).contains(QStringLiteral("MEHMET")); }, kSure));
    dialog()->frYokEtHepsi();

    ASSERT_NO_FATAL_FAILURE(menu(-12));
    ASSERT_TRUE(QTest::qWaitFor([&] { return katmanda<TfrArkadasListem>(1) != nullptr; }, kSure));
    TfrArkadasListem *a = katmanda<TfrArkadasListem>(1);
    ASSERT_EQ(a->SatirAdet(), 2);
    EXPECT_EQ(a->SatirVer(0)->GetMyText(), QStringLiteral("AYSE"));
    EXPECT_EQ(a->Secili(), a->SatirVer(0));
    EXPECT_EQ(a->LBaslik->text(), GetUiText(174));
    ekran("program_friends.png");

    // When he last logged in: the button waits for the answer (a second tap sends nothing).
    a->MyBRNeZamanGirmis->activate();
    EXPECT_FALSE(a->MyBRNeZamanGirmis->GetEnabled());
    ASSERT_TRUE(QTest::qWaitFor([&] { return katmanMetni(2).contains(S("Son giriş zamanı")); }, kSure))
            << katmanMetni(2).toStdString();
    EXPECT_TRUE(a->MyBRNeZamanGirmis->GetEnabled());

    // Write him an offline message.
    a->MyBRMesajGonder->activate();
    ASSERT_TRUE(QTest::qWaitFor([&] { return katmanda<TfrOfflineMesajYaz>(2) != nullptr; }, kSure));
    TfrOfflineMesajYaz *y = katmanda<TfrOfflineMesajYaz>(2);
    EXPECT_EQ(y->EKime->text(), QStringLiteral("AYSE"));
    y->EMesaj->setText(S("Yarın akşam 101 oynayalım mı? <b>9'da</b>"));
    ekran("program_offline_compose.png");
    y->BgonderClick();
    ASSERT_TRUE(QTest::qWaitFor([&] { return katmanMetni(2) == S("Mesajınız sunucuya gönderildi"); }, kSure));

    // To a nick that does not exist: the service's answer is shown as a clear text.
    a->MyBRMesajGonder->activate();
    ASSERT_TRUE(QTest::qWaitFor([&] { return katmanda<TfrOfflineMesajYaz>(2) != nullptr; }, kSure));
    y = katmanda<TfrOfflineMesajYaz>(2);
    y->EKime->setText(QStringLiteral("YOKBOYLEBIRI"));
    y->EMesaj->setText(QStringLiteral("merhaba"));
    y->BgonderClick();
    ASSERT_TRUE(QTest::qWaitFor([&] { return katmanMetni(2).contains(S("Böyle bir nick kayıtlı değil")); }, kSure))
            << katmanMetni(2).toStdString();
    EXPECT_TRUE(katmanMetni(2).contains(QStringLiteral("YOKBOYLEBIRI")));

    // Remove MEHMET: Cancel keeps him, OK removes him and nothing stays selected.
    a->SatirVer(1)->activate();
    EXPECT_EQ(a->Secili(), a->SatirVer(1));
    a->MyBRCikart->activate();
    ASSERT_TRUE(QTest::qWaitFor([&] { return katmanda<TfrMyMsgDialog>(2) != nullptr; }, kSure));
    EXPECT_TRUE(katmanMetni(2).startsWith(QStringLiteral("MEHMET ")));
    katmanda<TfrMyMsgDialog>(2)->Cevapla(drIptal);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !katmanda<TfrMyMsgDialog>(2) && dialog()->kuyruktakiGorevSayisi() == 0; }, kSure));
    EXPECT_EQ(a->SatirAdet(), 2);
    EXPECT_EQ(a->Secili(), a->SatirVer(1));
    a->MyBRCikart->activate();
    ASSERT_TRUE(QTest::qWaitFor([&] { return katmanda<TfrMyMsgDialog>(2) != nullptr; }, kSure));
    katmanda<TfrMyMsgDialog>(2)->Cevapla(drTamam);
    ASSERT_TRUE(QTest::qWaitFor([&] { return a->SatirAdet() == 1; }, kSure));
    EXPECT_EQ(a->Secili(), nullptr);
    QStringList arkadaslar;
    ASSERT_TRUE(QTest::qWaitFor(
            [&] {
                servis->call([&](localsvc::LocalService &s) { arkadaslar = s.context().lobby().friendsOf(QStringLiteral("DENEME")); });
                return arkadaslar == QStringList{QStringLiteral("AYSE")};
            },
            kSure));
    a->BTamamClick();
    kapat();

    // The recipient logs in: told of one waiting message, he lists it and reads it.
    ASSERT_NO_FATAL_FAILURE(ac());
    ASSERT_NO_FATAL_FAILURE(odayaGir(QStringLiteral("ayse"), QStringLiteral("ayse2024")));
    ASSERT_TRUE(QTest::qWaitFor([&] { return katmanda<TfrMyMsgDialog>(1) != nullptr; }, kSure));
    EXPECT_EQ(katmanMetni(1), S("1 adet okunmamış offline mesajınız var.Okumak istiyor musunuz?"));
    katmanda<TfrMyMsgDialog>(1)->Cevapla(drTamam);
    ASSERT_TRUE(QTest::qWaitFor([&] { return katmanda<TfrOfflineMesajBasliklari>(1) != nullptr; }, kSure));
    TfrOfflineMesajBasliklari *b = katmanda<TfrOfflineMesajBasliklari>(1);
    ASSERT_EQ(b->SatirAdet(), 1);
    EXPECT_TRUE(b->SatirVer(0)->GetMyText().startsWith(QStringLiteral("DENEME     ")));
    ekran("program_offline_headers.png");
    b->BOkuClick();
    EXPECT_FALSE(b->SatirVer(0)->GetEnabled());
    EXPECT_EQ(b->Secili(), nullptr);
    ASSERT_TRUE(QTest::qWaitFor([&] { return katmanda<TfrOfflineMesajOku>(2) != nullptr; }, kSure));
    TfrOfflineMesajOku *o = katmanda<TfrOfflineMesajOku>(2);
    const QStringList satirlar = o->Metin().split(QLatin1Char('\n'));
    ASSERT_EQ(satirlar.size(), 5);
    EXPECT_EQ(satirlar[0], S("Gönderen   : DENEME"));
    EXPECT_TRUE(satirlar[1].startsWith(S("Mesaj Tarihi: ")));
    EXPECT_EQ(satirlar[4], S("Yarın akşam 101 oynayalım mı? <b>9'da</b>"));
    ekran("program_offline_read.png");
    o->BTamamClick();
    ASSERT_TRUE(QTest::qWaitFor([&] { return !katmanda<TfrOfflineMesajOku>(2); }, kSure));
    EXPECT_EQ(katmanda<TfrOfflineMesajBasliklari>(1), b);
    // The message was taken out of the box.
    int bekleyen = -1;
    servis->call([&](localsvc::LocalService &s) { bekleyen = int(s.context().lobby().waiting(QStringLiteral("AYSE")).size()); });
    EXPECT_EQ(bekleyen, 0);
}

// The icon picker from the bottom bar: all avatars for a paid member, the current one selected;
// another one chosen and sent; the legends from the menu.
TEST_F(OdaDiyaloglariProgramTest, AnIconChosenAndSentAndTheLegends)
{
    servisBaslat();
    ASSERT_NO_FATAL_FAILURE(ac());
    ASSERT_NO_FATAL_FAILURE(odayaGir(QStringLiteral("deneme"), QStringLiteral("deneme1")));
    const int eski = dmb()->ImageNom;
    oda()->ResimDugmesi(QStringLiteral("iRIkonum"))->activate();
    ASSERT_TRUE(QTest::qWaitFor([&] { return katmanda<TfrIkonSecmeEkrani>(1) != nullptr; }, kSure));
    TfrIkonSecmeEkrani *s = katmanda<TfrIkonSecmeEkrani>(1);
    ASSERT_EQ(s->KutuAdet(), 135);
    EXPECT_TRUE(s->Bdahafazlasi->isHidden());
    EXPECT_EQ(TfrIkonSecmeEkrani::KutuNumarasi(s->Secili()), eski);
    const int yeni = eski == 7 ? 8 : 7;
    s->Kutu(yeni - 1)->activate();
    ekran("program_icon_picker.png");
    s->BTamamClick();
    EXPECT_EQ(dmb()->ImageNom, yeni);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !katmanda<TfrIkonSecmeEkrani>(1); }, kSure));
    int sunucuda_ = -1;
    ASSERT_TRUE(QTest::qWaitFor(
            [&] {
                sunucuda([&](localsvc::GameServer &g) { sunucuda_ = g.client(QStringLiteral("DENEME"))->user.avatar; });
                return sunucuda_ == yeni;
            },
            kSure));

    // The score-band legend from the menu.
    oda()->ResimDugmesi(QStringLiteral("iRMenu"))->activate();
    ASSERT_NO_FATAL_FAILURE(menu(-19));
    ASSERT_TRUE(QTest::qWaitFor([&] { return katmanda<TfrPuanAraliklari>(1) != nullptr; }, kSure));
    TfrPuanAraliklari *p = katmanda<TfrPuanAraliklari>(1);
    ASSERT_EQ(p->SatirAdet(), 8);
    EXPECT_EQ(p->Satir(0).L->text(), QStringLiteral("0 - 1500"));
    EXPECT_EQ(p->Satir(7).L->text(), QStringLiteral("1 milyon +"));
    ekran("program_score_bands.png");
    p->BTamamClick();
    ASSERT_TRUE(QTest::qWaitFor([&] { return !katmanda<TfrPuanAraliklari>(1); }, kSure));
}
