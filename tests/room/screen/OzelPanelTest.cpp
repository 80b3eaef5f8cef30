// The private conversations of a room (tab manager and panels), the statistics dialog and the
// profile dialog, on the room screen of an 800 x 480 window with a real session module whose nick
// list is the real model. Packets come in through the session's real dispatcher.

#include "tests/support/OdaOrtami.h"
#include "tests/support/TestOutput.h"
#include "tests/support/TestSabitleri.h"

#include "common/Rounding.h"
#include "common/UiTexts.h"
#include "room/frNickimeTikladim.h"
#include "room/frOzelMesaj.h"
#include "room/frOzellerTabYonetici.h"
#include "room/frProfil.h"
#include "tools/local_service/RoomPackets.h"
#include "tables/NickListesi.h"
#include "ui/base/ImageWidget.h"
#include "ui/base/LabelWidget.h"
#include "ui/base/TextMetrics.h"
#include "ui/controls/MyButtonRect.h"
#include "ui/controls/MyEdit.h"
#include "ui/controls/YazismaAlani.h"
#include "ui/controls/frTabBaslik.h"
#include "room/OdaDiyaloglari.h"
#include "ui/dialogs/MyDialogFrame.h"
#include "ui/dialogs/frMyFrameDialog.h"
#include "ui/frIkonSecmeEkrani.h"
#include "ui/dialogs/frHintDialog.h"
#include "ui/dialogs/frMyMsgDialog.h"
#include "ui/dialogs/frMyShowMsgDialog.h"

#include <QBuffer>
#include <QFontMetrics>
#include <QPointer>
#include <array>
#include <limits>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

namespace {

using odaortami::OdaOrtami;

class OzelPanelTest : public ::testing::Test
{
protected:
    void SetUp() override { kur(ui::systemClock()); }
    // A room screen whose private panels run on the given clock.
    void kur(ui::Clock &c)
    {
        o.reset();
        o = std::make_unique<OdaOrtami>(QStringLiteral("DENEME"), c);
        o->doldur({odaortami::kisiPaketi(QStringLiteral("ALI"), 2500), odaortami::kisiPaketi(QStringLiteral("ali"), 10),
                   odaortami::kisiPaketi(QStringLiteral("VELI"), 7001), odaortami::kisiPaketi(QStringLiteral("AYSE"), 1501)});
    }
    TfrOzellerTabYonetici *y() const { return o->oda->Ozeller(); }
    QString ipucu()
    {
        TMyDialogFrame *f = o->dialog->GetFrame(1, false);
        auto *h = dynamic_cast<TfrHintDialog *>(f);
        return h ? h->LMesaj->text() : QString();
    }
    template <class T>
    T *katmanda(int katman = 1)
    {
        TMyDialogFrame *f = o->dialog->GetFrame(katman, false);
        return f ? f->findChild<T *>() : nullptr;
    }
    ui::FakeClock saat; // outlives the room screen
    std::unique_ptr<OdaOrtami> o;
};

TEST_F(OzelPanelTest, OnePanelPerExactNickInTheTitleStripAndClosingTheLastRemovesTheTab)
{
    // The first conversation is selected even when opened quietly.
    o->oda->OzelMesajAc(QStringLiteral("ALI"), 0);
    ASSERT_EQ(y()->PanelAdet(), 1);
    ASSERT_TRUE(y()->EkrandakiFr());
    EXPECT_EQ(y()->EkrandakiFr()->Nick(), QStringLiteral("ALI"));
    EXPECT_TRUE(o->oda->frTabBaslik->BuBaslikVarMi(3, 0));
    // Each tab list is named by what it holds: the room's pages, the private conversations.
    for (const auto &[liste, ad] : {std::pair<QWidget *, QString>(o->oda->frTabBaslik, QStringLiteral("Oda sekmeleri")),
                                    std::pair<QWidget *, QString>(y()->Basliklar(), QStringLiteral("Özel mesaj sekmeleri"))}) {
        QAccessibleInterface *i = QAccessible::queryAccessibleInterface(liste);
        EXPECT_EQ(i->role(), QAccessible::PageTabList);
        EXPECT_EQ(i->text(QAccessible::Name), ad);
    }
    // The panel's "Kapat" above its list is a key, no item of a list (it read as a list item held
    // by the window).
    ASSERT_TRUE(y()->EkrandakiFr()->MyBKapat);
    EXPECT_EQ(QAccessible::queryAccessibleInterface(y()->EkrandakiFr()->MyBKapat)->role(), QAccessible::PushButton);
    // Letter case makes another nick; mode 2 marks, mode 0 adds quietly.
    o->oda->OzelMesajAc(QStringLiteral("ali"), 2);
    o->oda->OzelMesajAc(QStringLiteral("VELI"), 0);
    EXPECT_EQ(y()->Nickler(), (QStringList{QStringLiteral("ALI"), QStringLiteral("ali"), QStringLiteral("VELI")}));
    EXPECT_EQ(y()->Basliklar()->GetBaslikAdet(), 3);
    EXPECT_EQ(y()->EkrandakiFr()->Nick(), QStringLiteral("ALI"));
    EXPECT_TRUE(y()->MesajGelenVarMi());
    // Again with mode 1: nothing new, that one is selected.
    o->oda->OzelMesajAc(QStringLiteral("VELI"), 1);
    EXPECT_EQ(y()->PanelAdet(), 3);
    EXPECT_EQ(y()->EkrandakiFr()->Nick(), QStringLiteral("VELI"));
    // Closing from two panels' rows in the same turn closes both (none lost).
    y()->Panel(QStringLiteral("ali"))->HandlePrivatePanelMenuClick(TfrOzelMesaj::tgKapat);
    y()->Panel(QStringLiteral("VELI"))->HandlePrivatePanelMenuClick(TfrOzelMesaj::tgKapat);
    EXPECT_EQ(y()->PanelAdet(), 3); // not inside the row's own handler
    ASSERT_TRUE(QTest::qWaitFor([&] { return y()->PanelAdet() == 1; }, 2000));
    // What is shown, if anything, is the one left.
    EXPECT_TRUE(!y()->EkrandakiFr() || y()->EkrandakiFr()->Nick() == QStringLiteral("ALI"));
    EXPECT_FALSE(y()->Kapat(QStringLiteral("YOK")));
    EXPECT_TRUE(y()->Kapat(QStringLiteral("ALI")));
    EXPECT_FALSE(o->oda->frTabBaslik->BuBaslikVarMi(3, 0));
}

TEST_F(OzelPanelTest, LinesArePlainTextInTheirColoursAndLongOnesAreCut)
{
    o->oda->OzelMesajAc(QStringLiteral("ALI"), 1);
    IOzelPaneller *p = o->oda->OzelPaneller();
    ASSERT_TRUE(p);
    // His line through the session's dispatcher (it stamps the time of his last line).
    const QByteArray satir = localsvc::privateLinePacket(0, false, QStringLiteral("ALI"),
                                                         localsvc::privateRawText(0xFF000080, QStringLiteral("x")));
    o->ver(odaortami::Bytes(satir.begin(), satir.end()));
    p->OzelMesajGeldi(QStringLiteral("ALI"), QStringLiteral("ALI > <b>selam</b>\x01\n"), 0xFF000080, true);
    TfrOzelMesaj *m = y()->Panel(QStringLiteral("ALI"));
    ASSERT_EQ(m->YazismaAlani->GetSatirAdet(), 1);
    EXPECT_EQ(m->YazismaAlani->TumYazilariVer().value(0).trimmed(), QStringLiteral("ALI > <b>selam</b>"));
    EXPECT_EQ(m->YazismaAlani->model().at(0).runs.value(0).color, 0xFF000080u);
    EXPECT_TRUE(m->Banayazdi());
    EXPECT_TRUE(m->DurumYazisi().startsWith(GetUiText(152)));
    // A line of 10 000 characters: kept to its first thousand, never a freeze.
    p->OzelMesajGeldi(QStringLiteral("ALI"), QStringLiteral("ALI > ") + QString(10000, QLatin1Char('x')), 0xFF000080, true);
    ASSERT_EQ(m->YazismaAlani->GetSatirAdet(), 2);
    EXPECT_LE(m->YazismaAlani->TumYazilariVer().value(1).size(), 1000);
    // The edit line takes at most 120 characters.
    m->EMesaj->setText(QString(10000, QLatin1Char('y')));
    EXPECT_EQ(m->EMesaj->text().size(), TfrOzelMesaj::kEnFazlaKarakter);
    // Typing notices; a nick without a panel changes nothing.
    p->YaziyorGoster(QStringLiteral("ALI"), GetUiText(153) + QStringLiteral("..."));
    EXPECT_EQ(m->DurumYazisi(), S("Mesaj yazıyor..."));
    p->YaziyorGoster(QStringLiteral("VELI"), QStringLiteral("x"));
    EXPECT_FALSE(p->PanelVarMi(QStringLiteral("VELI")));
}

TEST_F(OzelPanelTest, TypingIsAnnouncedAtTheNextTickAndEndsThreeSecondsAfterTheLastKey)
{
    ui::FakeClock saat;
    QWidget zemin;
    zemin.resize(600, 400);
    TOzelOdaBaglantisi b;
    TfrOzellerTabYonetici yon(&zemin, o->kabuk, b, saat);
    yon.Ekle(QStringLiteral("ALI"), 1);
    TfrOzelMesaj *m = yon.Panel(QStringLiteral("ALI"));
    ASSERT_TRUE(m);
    const qint64 t0 = saat.nowMs();
    m->NoteKeyTyped();
    EXPECT_TRUE(m->DuyuruBekliyor());
    saat.advance(2000); // the first tick announces
    EXPECT_FALSE(m->DuyuruBekliyor());
    EXPECT_TRUE(m->Yaziyorum());
    saat.advanceTo(t0 + 2500);
    m->NoteKeyTyped(); // further keys announce nothing
    EXPECT_FALSE(m->DuyuruBekliyor());
    saat.advanceTo(t0 + 4000); // 1500 ms after the last key: still typing
    EXPECT_TRUE(m->Yaziyorum());
    saat.advanceTo(t0 + 6000); // 3500 ms after it: stopped
    EXPECT_FALSE(m->Yaziyorum());
    // The profile row waits for the answer, and comes back by itself when none comes.
    m->HandlePrivatePanelMenuClick(TfrOzelMesaj::tgProfil);
    EXPECT_FALSE(m->Satir(TfrOzelMesaj::tgProfil)->GetEnabled());
    saat.advance(TfrOzelMesaj::kProfilBeklemeMs - 1);
    EXPECT_FALSE(m->Satir(TfrOzelMesaj::tgProfil)->GetEnabled());
    saat.advance(1);
    EXPECT_TRUE(m->Satir(TfrOzelMesaj::tgProfil)->GetEnabled());
    // A burst that ends in a send: nothing left to stop.
    m->NoteKeyTyped();
    m->EMesaj->setText(QStringLiteral("selam"));
    m->MesajGonder();
    EXPECT_TRUE(m->EMesaj->text().isEmpty());
}

TEST_F(OzelPanelTest, RefusalBlockAndPermissionFollowTheNickList)
{
    kur(saat);
    o->oda->OzelMesajAc(QStringLiteral("ALI"), 1);
    TfrOzelMesaj *m = y()->Panel(QStringLiteral("ALI"));
    EXPECT_TRUE(m->EMesaj->isEnabled());
    // He refuses private messages (0xa3, raw flag in 101).
    odaortami::Bytes r{0xA3, 1};
    odaortami::putStr(r, QStringLiteral("ALI"));
    o->ver(r);
    o->oda->OzelPaneller()->YazmaIzinIsleriAyarla(QStringLiteral("ALI")); // screen event 22
    EXPECT_FALSE(m->EMesaj->isEnabled());
    EXPECT_EQ(m->EMesaj->text(), S("Özel mesaj istemiyor"));
    EXPECT_FALSE(m->iRGonder->GetEnabled());
    r[1] = 0;
    o->ver(r);
    o->oda->OzelPaneller()->YazmaIzinIsleriAyarla(QStringLiteral("ALI"));
    EXPECT_TRUE(m->EMesaj->isEnabled());
    EXPECT_TRUE(m->EMesaj->text().isEmpty());
    // Blocking: caption, line, and both toggle rows locked for a while.
    m->HandlePrivatePanelMenuClick(TfrOzelMesaj::tgEngelle);
    EXPECT_EQ(m->Satir(TfrOzelMesaj::tgEngelle)->GetMyText(), S("Engeli Kaldır"));
    EXPECT_EQ(m->YazismaAlani->TumYazilariVer().value(0).trimmed(), S("Engellediniz"));
    EXPECT_FALSE(m->Satir(TfrOzelMesaj::tgEngelle)->GetEnabled());
    EXPECT_FALSE(m->Satir(TfrOzelMesaj::tgMesajAtabilsin)->GetEnabled());
    saat.advance(TfrOzelMesaj::kYazmaIzinMs - 1);
    EXPECT_FALSE(m->Satir(TfrOzelMesaj::tgEngelle)->GetEnabled());
    saat.advance(1);
    EXPECT_TRUE(m->Satir(TfrOzelMesaj::tgEngelle)->GetEnabled());
    EXPECT_TRUE(m->Satir(TfrOzelMesaj::tgMesajAtabilsin)->GetEnabled());
    m->HandlePrivatePanelMenuClick(TfrOzelMesaj::tgEngelle);
    EXPECT_EQ(m->Satir(TfrOzelMesaj::tgEngelle)->GetMyText(), S("Engelle"));
    EXPECT_FALSE(m->Satir(TfrOzelMesaj::tgEngelle)->GetEnabled());
    saat.advance(TfrOzelMesaj::kYazmaIzinMs);
    EXPECT_TRUE(m->Satir(TfrOzelMesaj::tgEngelle)->GetEnabled());
    // With the user's private messages closed, he may be let to write.
    ASSERT_TRUE(o->oda->OzelMesajEngel->Checked);
    m->HandlePrivatePanelMenuClick(TfrOzelMesaj::tgMesajAtabilsin);
    EXPECT_EQ(m->Satir(TfrOzelMesaj::tgMesajAtabilsin)->GetMyText(), S("Mesaj Atamasın"));
    EXPECT_EQ(m->YazismaAlani->TumYazilariVer().last().trimmed(), S("Yazmasına izin verdiniz"));
    EXPECT_FALSE(m->Satir(TfrOzelMesaj::tgMesajAtabilsin)->GetEnabled());
    saat.advance(TfrOzelMesaj::kYazmaIzinMs);
    EXPECT_TRUE(m->Satir(TfrOzelMesaj::tgMesajAtabilsin)->GetEnabled());
    // Open to everybody: 119 and nothing changes.
    o->oda->OzelMesajEngel->Checked = false;
    m->HandlePrivatePanelMenuClick(TfrOzelMesaj::tgMesajAtabilsin);
    EXPECT_EQ(ipucu(), S("Özeliniz zaten tüm kullanıcıların yazmasına açık"));
    EXPECT_TRUE(m->Satir(TfrOzelMesaj::tgMesajAtabilsin)->GetEnabled());
}

TEST_F(OzelPanelTest, ComplaintsNeedHisLinesAndStopAfterThree)
{
    o->oda->OzelMesajAc(QStringLiteral("ALI"), 1);
    TfrOzelMesaj *m = y()->Panel(QStringLiteral("ALI"));
    m->HandlePrivatePanelMenuClick(TfrOzelMesaj::tgSikayet);
    EXPECT_EQ(ipucu(), S("Yazışmalarda Geçen Uygunsuz Konuşmaları Şikayet Edebilirsiniz"));
    for (int i = 0; i < 3; ++i) {
        m->OzelMesajGeldi(QStringLiteral("ALI > kaba söz"), 0xFF000080, true);
        m->ConfirmPrivatePanelAction(QStringLiteral("MyBROSikayet"), true);
        if (i == 0) {
            // After the first the transcript holds only the block line.
            EXPECT_EQ(m->YazismaAlani->TumYazilariVer(), QStringList{S("Engellediniz")});
            EXPECT_EQ(m->Satir(TfrOzelMesaj::tgEngelle)->GetMyText(), S("Engeli Kaldır"));
        }
    }
    EXPECT_EQ(m->SikayetSay(), 3);
    m->OzelMesajGeldi(QStringLiteral("ALI > yine"), 0xFF000080, true);
    m->HandlePrivatePanelMenuClick(TfrOzelMesaj::tgSikayet);
    EXPECT_EQ(ipucu(), S("Gereksiz Yere Şikayet Seçeneğini Kullanmayınız"));
}

TEST_F(OzelPanelTest, APanelWhoseNickLeftClosesAndHisReturnGetsAPanelToWriteIn)
{
    o->oda->OzelMesajAc(QStringLiteral("ALI"), 1);
    o->oda->OzelMesajAc(QStringLiteral("VELI"), 0);
    QPointer<TfrOzelMesaj> m = y()->Panel(QStringLiteral("ALI"));
    ASSERT_TRUE(m);
    m->OzelMesajGeldi(QStringLiteral("ALI > görüşürüz"), 0xFF000080, true);
    // He leaves: his conversation and its title go; the other stays.
    o->ver(odaortami::ayrildiPaketi(QStringLiteral("ALI")));
    o->oda->KisiAyrildiOzelKapat(QStringLiteral("ALI"));
    EXPECT_FALSE(m);
    EXPECT_EQ(y()->Panel(QStringLiteral("ALI")), nullptr);
    EXPECT_EQ(y()->Nickler(), QStringList{QStringLiteral("VELI")});
    EXPECT_EQ(y()->Basliklar()->GetBaslikAdet(), 1);
    EXPECT_TRUE(o->oda->frTabBaslik->BuBaslikVarMi(3, 0));
    // His statistics show zeros and say he is gone.
    o->oda->NickimeTikladimOrtak(QStringLiteral("ALI"));
    auto *f = katmanda<TfrNickimeTikladim>();
    ASSERT_TRUE(f);
    EXPECT_TRUE(f->LNick->text().contains(S("Odadan Ayrıldı")));
    EXPECT_EQ(f->Satirlar().value(0), S("Puan :  0"));
    o->dialog->frYokEt(1);
    // He comes back: a new conversation with an open edit line and its rows.
    o->ver(odaortami::kisiPaketi(QStringLiteral("ALI"), 2500, 0x61));
    o->oda->OzelMesajAc(QStringLiteral("ALI"), 1);
    TfrOzelMesaj *yeni = y()->Panel(QStringLiteral("ALI"));
    ASSERT_TRUE(yeni);
    EXPECT_EQ(yeni->YazismaAlani->GetSatirAdet(), 0);
    EXPECT_TRUE(yeni->EMesaj->isEnabled());
    EXPECT_TRUE(yeni->Satir(TfrOzelMesaj::tgProfil)->GetEnabled());
    // The last conversation's nick leaving removes the private tab.
    o->oda->KisiAyrildiOzelKapat(QStringLiteral("ALI"));
    o->oda->KisiAyrildiOzelKapat(QStringLiteral("VELI"));
    EXPECT_EQ(y()->PanelAdet(), 0);
    EXPECT_FALSE(o->oda->frTabBaslik->BuBaslikVarMi(3, 0));
}

// A line the program sends on the user's behalf, sent or refused, never stays in his edit line:
// what he had typed is there again.
TEST_F(OzelPanelTest, ALineSentOnTheUsersBehalfNeverStaysInHisEditLine)
{
    struct Durum
    {
        const char *ad;
        QString nick; // YOK is not in the room: his line is refused
        QString yazilan;
    };
    const Durum durumlar[] = {
        {"sent, the user typing", QStringLiteral("ALI"), QStringLiteral("benim yazım")},
        {"sent, the edit line empty", QStringLiteral("ALI"), QString()},
        {"refused, the user typing", QStringLiteral("YOK"), QStringLiteral("benim yazım")},
        {"refused, the edit line empty", QStringLiteral("YOK"), QString()},
    };
    for (const Durum &d : durumlar) {
        SCOPED_TRACE(d.ad);
        o->oda->OzelMesajAc(d.nick, 1);
        TfrOzelMesaj *p = y()->Panel(d.nick);
        ASSERT_TRUE(p);
        ASSERT_TRUE(p->EMesaj->isEnabled());
        p->EMesaj->setText(d.yazilan);
        o->oda->OzelPaneller()->OnunAdinaGonder(d.nick, QStringLiteral("otomatik cevap"));
        EXPECT_EQ(p->EMesaj->text(), d.yazilan);
        EXPECT_FALSE(p->isVisible());
        o->dialog->frYokEtHepsi();
    }
}

TEST_F(OzelPanelTest, StatisticsOfAnotherPlayerAndOfOneself)
{
    // The header's icon is the score's band picture from the room's icon loader, the one the
    // nick list and the band legend show.
    const auto bandIkonu = [&](TfrNickimeTikladim *d, const QString &nick, int32_t puan) {
        auto *i = d->findChild<ui::ImageWidget *>(QStringLiteral("i1"));
        const QImage beklenen = o->oda->RecKisiListesi->NickPuanIkonu(NickPuanBandi(xx101, nick, puan));
        return i && i->isVisibleTo(d) && i->width() > 0 && !beklenen.isNull()
               && i->pixmap().toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied)
                          == beklenen.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    };
    // Another player: four rows, no extra points, no profile button.
    o->oda->NickimeTikladimOrtak(QStringLiteral("VELI"));
    auto *f = katmanda<TfrNickimeTikladim>();
    ASSERT_TRUE(f);
    EXPECT_TRUE(bandIkonu(f, QStringLiteral("VELI"), 7001));
    EXPECT_FALSE(bandIkonu(f, QStringLiteral("VELI"), 0)) << "a gray point for 7001";
    EXPECT_EQ(f->Satirlar(), (QStringList{S("Puan :  7001"), S("Oynanan Sayısı :  10"), S("Kazanılan Sayısı :  5"),
                                          S("Kaçılan Sayısı :  1")}));
    EXPECT_FALSE(f->BProfilim);
    EXPECT_EQ(f->DialogBoyutu().height(), RoundToInt(200 * o->kabuk.yc));
    o->dialog->frYokEt(1);
    // Oneself: the session's numbers, extra points and the profile button; nothing else (the
    // offline table's own record is not among them).
    o->dmb->Puanim = 4242;
    o->dmb->OynananSayim = 12;
    o->dmb->OzelPuanim = 9;
    o->kabuk.ayar[QStringLiteral("puan")] = 1033;
    o->kabuk.ayar[QStringLiteral("oynanan")] = 7;
    o->oda->NickimeTikladimOrtak(QStringLiteral("DENEME"));
    f = katmanda<TfrNickimeTikladim>();
    ASSERT_TRUE(f);
    EXPECT_EQ(f->Satirlar(), (QStringList{S("Puan :  4242"), S("Oynanan Sayısı :  12"), S("Kazanılan Sayısı :  0"),
                                          S("Kaçılan Sayısı :  0"), S("Ekstra Puan :  9")}));
    EXPECT_TRUE(bandIkonu(f, QStringLiteral("DENEME"), 4242));
    ASSERT_TRUE(f->BProfilim);
    EXPECT_EQ(f->BProfilim->GetMyText(), S("Profilim"));
    EXPECT_TRUE(f->BProfilim->GetEnabled());
    EXPECT_FALSE(f->KaydimiSilVar());
    EXPECT_EQ(f->DialogBoyutu().height(), RoundToInt(260 * o->kabuk.yc));
    // The whole dialog fits: "Profilim" above the bottom strip.
    const QWidget *alt = f->findChild<QWidget *>(QStringLiteral("recAlt"));
    ASSERT_TRUE(alt);
    EXPECT_LE(f->BProfilim->geometry().bottom(), alt->geometry().top());
    EXPECT_EQ(alt->geometry().bottom(), f->height() - 1);
    // "Profilim" on the left after the rows' margin, 53 units wide and as high as a row.
    EXPECT_EQ(f->BProfilim->geometry(), QRect(RoundToInt(15 * o->kabuk.xc), 6 * RoundToInt(30 * o->kabuk.yc),
                                              RoundToInt(53 * o->kabuk.xc), RoundToInt(30 * o->kabuk.yc)));
}

// The user's own numbers at the ends of their ranges ("Puanım"): every value reads whole on
// screen, as its accessible name does (the value column is narrow, a ten-digit value was cut to
// "214748…").
TEST_F(OzelPanelTest, TenDigitValuesOfTheOwnStatisticsShowWhole)
{
    const struct {
        int32_t puan;
        uint32_t sayi;
        int32_t ekstra;
    } durumlar[] = {{std::numeric_limits<int32_t>::max(), std::numeric_limits<uint32_t>::max(), 1999999999},
                    {std::numeric_limits<int32_t>::min(), 4000000000u, std::numeric_limits<int32_t>::min()},
                    {5, 7, 9}};
    for (const auto &d : durumlar) {
        SCOPED_TRACE(d.puan);
        o->dmb->Puanim = d.puan;
        o->dmb->OynananSayim = d.sayi;
        o->dmb->KazanilanSayim = d.sayi;
        o->dmb->KacilanSayim = d.sayi;
        o->dmb->OzelPuanim = d.ekstra;
        o->oda->NickimeTikladimOrtak(QStringLiteral("DENEME"));
        auto *f = katmanda<TfrNickimeTikladim>();
        ASSERT_TRUE(f);
        const QStringList degerler = {QString::number(d.puan), QString::number(d.sayi), QString::number(d.sayi),
                                      QString::number(d.sayi), QString::number(d.ekstra)};
        for (int i = 0; i < degerler.size(); ++i) {
            auto *l = f->findChild<ui::LabelWidget *>(QStringLiteral("L%1sag").arg(i + 1));
            ASSERT_TRUE(l) << i;
            EXPECT_EQ(l->text(), QStringLiteral(":  ") + degerler[i]);
            // As the label paints it: no ellipsis.
            EXPECT_EQ(QFontMetrics(l->labelFont()).elidedText(l->text(), Qt::ElideRight, l->width()), l->text())
                << l->width() << " px";
            EXPECT_GE(l->fontSize(), 6);
        }
        if (d.puan == std::numeric_limits<int32_t>::min()) {
            EXPECT_TRUE(f->grab().save(testOutputPath("points_ten_digits.png")));
        }
        // A short value keeps the rows' own size.
        if (d.puan == 5) {
            EXPECT_EQ(f->findChild<ui::LabelWidget *>(QStringLiteral("L1sag"))->fontSize(),
                      CapFontSize(12 * o->kabuk.yc));
        }
        o->dialog->frYokEt(1);
    }
}

TProfilBilgisi profil(const QString &nick)
{
    TProfilBilgisi b;
    b.Nick = nick;
    b.cinsiyet = GetUiText(15);
    b.yas = QStringLiteral("27");
    b.sehir = S("İzmir");
    b.ikon = 12;
    b.bakanSay = 3;
    b.ozelPuan = 8;
    b.begenenSay = 5;
    b.begenmeyenSay = 1;
    b.begendimMi = 2;
    return b;
}

TEST_F(OzelPanelTest, ProfileOfAnotherNickAndOfOneself)
{
    struct Durum
    {
        uint8_t begendimMi;
        bool begenAcik, begenmeAcik;
    };
    for (const Durum &d : {Durum{1, false, true}, Durum{0, true, false}, Durum{2, true, true}}) {
        TProfilBilgisi b = profil(QStringLiteral("VELI"));
        b.begendimMi = d.begendimMi;
        TfrProfil f(o->kabuk, b);
        EXPECT_EQ(f.iRBegen->GetEnabled(), d.begenAcik) << int(d.begendimMi);
        EXPECT_EQ(f.iRBegenme->GetEnabled(), d.begenmeAcik) << int(d.begendimMi);
        EXPECT_FALSE(f.BDonustur);
        EXPECT_EQ(f.LSuper->text(), S(":  Değil"));
        EXPECT_DOUBLE_EQ(f.YukseklikOrani(), 0.82);
    }
    TfrProfil ben(o->kabuk, profil(QStringLiteral("DENEME")));
    EXPECT_FALSE(ben.iRBegen->GetEnabled());
    EXPECT_FALSE(ben.iRBegenme->GetEnabled());
    ASSERT_TRUE(ben.BDonustur);
    EXPECT_EQ(ben.BDonustur->GetMyText(), S("Dönüştür"));
    EXPECT_EQ(ben.LSuper->text(), S(":  Evet")); // a paid member here
    EXPECT_DOUBLE_EQ(ben.YukseklikOrani(), 0.86);
    EXPECT_EQ(ben.LEkstraPuanSag->text(), S(":  8"));
    EXPECT_EQ(ben.LIncelemeSag->text(), S(":  3"));
}

// Every caption of the profile reads to its end in its column ("Bugün İncelenme" was cut to
// "Bugün İncele…"), on the own profile and on another nick's, and the rows keep one font size:
// at this window's factors and at the program's own on a 1280 x 800 screen (equal factors of
// 1.48), a small and a large screen.
TEST_F(OzelPanelTest, TheProfilesCaptionsReadToTheirEnd)
{
    const std::array<std::pair<double, double>, 4> carpanlar{
            {{o->kabuk.xc, o->kabuk.yc}, {1.48, 1.48}, {1.0, 1.0}, {2.0, 2.0}}};
    for (const auto &[xc, yc] : carpanlar) {
        for (const QString &nick : {QStringLiteral("DENEME"), QStringLiteral("VELI")}) {
            SCOPED_TRACE(testing::Message() << nick.toStdString() << " at " << xc << " x " << yc);
            o->kabuk.xc = xc;
            o->kabuk.yc = yc;
            auto *f = new TfrProfil(o->kabuk, profil(nick));
            o->dialog->MyFrameDialog(f, 0, f->YukseklikOrani(), false, 1);
            f->SonradanAyarla();
            ASSERT_TRUE(f->LIncelemeSol && f->LEkstraPuanSol);
            EXPECT_EQ(f->LIncelemeSol->text(), S("Bugün İncelenme"));
            for (ui::LabelWidget *l : {f->LIncelemeSol, f->LEkstraPuanSol, f->LIncelemeSag, f->LEkstraPuanSag,
                                       f->LCinsiyet, f->LYas, f->LSehir, f->LSuper}) {
                EXPECT_TRUE(l->metinSigiyor()) << l->text().toStdString() << " in " << l->width();
                EXPECT_EQ(l->fontSize(), f->LIncelemeSol->fontSize()) << l->text().toStdString();
            }
            // Still the rows' size where it fits, and never below seven tenths of it.
            EXPECT_LE(f->LIncelemeSol->fontSize(), CapFontSize(14 * o->kabuk.yc));
            EXPECT_GE(f->LIncelemeSol->fontSize(), RoundToInt(CapFontSize(14 * o->kabuk.yc) * 0.7));
            o->dialog->frYokEt(1);
            ASSERT_TRUE(QTest::qWaitFor([&] { return o->dialog->GetFrame(1, false) == nullptr; }, 2000));
        }
    }
}

// Deleting the own account in store-review mode: two confirmations, then a plain statement that
// the request cannot be sent (no request exists for it); nothing claims it was passed on and the
// option stays as it was.
TEST_F(OzelPanelTest, AccountDeletionSaysItCannotBeSentInsteadOfClaimingSuccess)
{
    o->kabuk.onayBekliyor = true;
    AccountDeletionRequested() = false;
    auto *f = new TfrProfil(o->kabuk, profil(QStringLiteral("DENEME")));
    o->dialog->MyFrameDialog(f, 0, f->YukseklikOrani(), false, 1);
    ASSERT_TRUE(f->BKaydimiSil);
    EXPECT_EQ(f->BKaydimiSil->GetMyText(), S("Kaydımı Sil"));
    f->BKaydimiSil->activate();
    for (const int metin : {592, 593}) {
        TfrMyMsgDialog *onay = nullptr;
        ASSERT_TRUE(QTest::qWaitFor([&] {
            onay = dynamic_cast<TfrMyMsgDialog *>(o->dialog->GetFrame(10, false));
            return onay && onay->LMesaj->text() == GetUiText(metin);
        }, 2000)) << metin;
        onay->BTamam->click();
    }
    TfrMyShowMsgDialog *bilgi = nullptr;
    ASSERT_TRUE(QTest::qWaitFor([&] { return (bilgi = dynamic_cast<TfrMyShowMsgDialog *>(o->dialog->GetFrame(10, false))) != nullptr; }, 2000));
    EXPECT_EQ(bilgi->LMesaj->text(), S("Hesap silme isteği bu sürümde gönderilemiyor. Bilgileriniz silinmedi."));
    EXPECT_FALSE(bilgi->LMesaj->text().contains(S("iletilmiştir")));
    EXPECT_FALSE(AccountDeletionRequested());
    EXPECT_FALSE(f->BKaydimiSil->isHidden());
}

// The chat build's own statistics while the store reviews the client: the delete row, the
// taller dialog, the two confirmations on their layer, and the same honest answer as the profile.
TEST(IstatistikChat, OwnStatisticsOfferTheDeletionWhileTheStoreReviews)
{
    AccountDeletionRequested() = false;
    OdaOrtami o(QStringLiteral("DENEME"), ui::systemClock(), xxChat);
    o.dmb->cinsiyetim = 1;
    o.dmb->yasim = 30;
    auto *baska = new TfrNickimeTikladim(o.kabuk, QStringLiteral("DENEME"), false, nullptr);
    EXPECT_FALSE(baska->KaydimiSilVar());
    EXPECT_EQ(baska->DialogBoyutu().height(), RoundToInt(200 * o.kabuk.yc));
    delete baska;
    o.kabuk.onayBekliyor = true;
    auto *f = new TfrNickimeTikladim(o.kabuk, QStringLiteral("DENEME"), false, nullptr);
    ASSERT_TRUE(f->KaydimiSilVar());
    EXPECT_EQ(f->BKaydimiSil->GetMyText(), S("Kaydımı Sil"));
    EXPECT_EQ(f->Satirlar().size(), 4);
    EXPECT_EQ(f->Satirlar().value(0), S("Cinsiyet :  Bayan"));
    const QSize boyut = f->DialogBoyutu();
    EXPECT_EQ(boyut.height(), RoundToInt(260 * o.kabuk.yc));
    o.dialog->MyFrameDialog(f, 0, 0, true, 1, 0, boyut.width(), boyut.height());
    // Nothing under the bottom strip.
    const QWidget *alt = f->findChild<QWidget *>(QStringLiteral("recAlt"));
    ASSERT_TRUE(alt);
    EXPECT_LE(f->BKaydimiSil->geometry().bottom(), alt->geometry().top());
    // The row under the four values as high as a row, the button 53 units wide against its
    // right edge.
    const int satir = RoundToInt(30 * o.kabuk.yc);
    EXPECT_EQ(f->BKaydimiSil->geometry(),
              QRect(f->width() - RoundToInt(53 * o.kabuk.xc), 5 * satir, RoundToInt(53 * o.kabuk.xc), satir));
    EXPECT_TRUE(f->grab().save(testOutputPath("chat_statistics_delete_row.png")));
    {
        // The desktop's equal factors (2 x 2): the caption grows with the vertical factor and
        // would pass the 53-unit button; it takes a smaller size and fits whole.
        const double x = o.kabuk.xc, y = o.kabuk.yc;
        o.kabuk.xc = o.kabuk.yc = 2.0;
        TfrNickimeTikladim genis(o.kabuk, QStringLiteral("DENEME"), false, nullptr);
        genis.resize(genis.DialogBoyutu());
        o.kabuk.xc = x;
        o.kabuk.yc = y;
        ASSERT_TRUE(genis.BKaydimiSil && genis.BKaydimiSil->GetMyLabel());
        EXPECT_EQ(genis.BKaydimiSil->width(), 106);
        EXPECT_LE(genis.BKaydimiSil->GetMyLabel()->textWidth(), genis.BKaydimiSil->width());
        EXPECT_LE(genis.BKaydimiSil->GetMyLabel()->fontSize(), 24);
        EXPECT_GE(genis.BKaydimiSil->GetMyLabel()->fontSize(), 12);
    }
    f->BKaydimiSil->activate();
    for (const int metin : {592, 593}) {
        TfrMyMsgDialog *onay = nullptr;
        ASSERT_TRUE(QTest::qWaitFor([&] {
            onay = dynamic_cast<TfrMyMsgDialog *>(o.dialog->GetFrame(TfrNickimeTikladim::kSilmeKatmani, false));
            return onay && onay->LMesaj->text() == GetUiText(metin);
        }, 2000)) << metin;
        onay->BTamam->click();
    }
    TfrMyShowMsgDialog *bilgi = nullptr;
    ASSERT_TRUE(QTest::qWaitFor([&] {
        return (bilgi = dynamic_cast<TfrMyShowMsgDialog *>(o.dialog->GetFrame(TfrNickimeTikladim::kSilmeKatmani, false)))
               != nullptr;
    }, 2000));
    EXPECT_EQ(bilgi->LMesaj->text(), TfrProfil::HesapSilmeGonderilemedi());
    EXPECT_FALSE(AccountDeletionRequested());
}

// The icon picker takes twelve thirteenths of the height, and a tap beside it closes it.
TEST_F(OzelPanelTest, TheIconPickerAndABackgroundTap)
{
    TfrIkonSecmeEkrani *s = IkonSecmeEkraniniGoster(o->kabuk, [this] { return o->oda; });
    ASSERT_TRUE(s);
    auto *f = dynamic_cast<TfrMyFrameDialog *>(o->dialog->GetFrame(1, false));
    ASSERT_TRUE(f);
    EXPECT_NEAR(f->kutu.height, f->height() * 12.0 / 13.0, 1.0);
    // The frame dialogs' usual width: 0.7714286 of the screen's, centred.
    EXPECT_NEAR(f->kutu.sideMargin, (f->width() - f->width() * 0.7714286) / 2, 0.5);
    EXPECT_NEAR(s->width(), f->width() * 0.7714286, 1.5);
    ASSERT_TRUE(f->Rect1);
    QTest::mouseClick(f->Rect1, Qt::LeftButton, {}, QPoint(1, 1));
    ASSERT_TRUE(QTest::qWaitFor([&] { return o->dialog->GetFrame(1, false) == nullptr; }, 2000));
}

TEST_F(OzelPanelTest, ALikeOncePerNickAndMembersOnly)
{
    auto *f = new TfrProfil(o->kabuk, profil(QStringLiteral("VELI")));
    o->dialog->MyFrameDialog(f, 0, f->YukseklikOrani(), false, 1);
    o->dmb->ParaliCesitNom = 0;
    f->SendProfileLike(1);
    EXPECT_EQ(o->dialog->GetFrame(3, false) ? dynamic_cast<TfrHintDialog *>(o->dialog->GetFrame(3, false))->LMesaj->text()
                                           : QString(),
              S("Bu Seçeneği Kullanabilmeniz İçin Süper Kullanıcı Olmanız Gerekiyor!"));
    o->dmb->ParaliCesitNom = 1;
    f->SendProfileLike(1);
    EXPECT_TRUE(f->BegenmeHakkiYok());
    // The flag lives in his row: a new dialog for him refuses at once.
    TfrProfil ikinci(o->kabuk, profil(QStringLiteral("VELI")));
    EXPECT_TRUE(ikinci.BegenmeHakkiYok());
    ikinci.SendProfileLike(0);
    ASSERT_TRUE(QTest::qWaitFor([&] {
        auto *h = dynamic_cast<TfrHintDialog *>(o->dialog->GetFrame(3, false));
        return h && h->LMesaj->text() == S("Her girişte aynı kişiye 1 defa kullanabilirsiniz");
    }, 2000));
}

// The avatar in the panel's header and in the profile comes from the shell (its stand-in paints
// avatar n as a picture whose blue is n); a number the shell has no avatar for keeps the header's
// picture, and a profile without one shows none.
TEST_F(OzelPanelTest, ThePanelAndTheProfileShowTheAvatarTheShellLoads)
{
    const auto mavi = [](const ui::ImageWidget *w) {
        return w->isHidden() || w->pixmap().isNull() ? -1 : qBlue(w->pixmap().toImage().pixel(0, 0));
    };
    o->oda->OzelMesajAc(QStringLiteral("ALI"), 1);
    TfrOzelMesaj *p = y()->Panel(QStringLiteral("ALI"));
    ASSERT_TRUE(p);
    const int ikon = o->dmb->NickListesi()->GetIkonNo(QStringLiteral("ALI"));
    ASSERT_GE(ikon, 1);
    EXPECT_EQ(o->kabuk.ikonlar, QList<int>{ikon});
    EXPECT_EQ(mavi(p->iIkon), ikon);
    const std::pair<int, int> degisimler[] = {{11, 11}, {0, 11}, {136, 11}, {135, 135}};
    for (const auto &[yeni, gorunen] : degisimler) {
        y()->IkonYukle(QStringLiteral("ALI"), yeni); // screen event 43
        EXPECT_EQ(mavi(p->iIkon), gorunen) << yeni;
    }

    const std::pair<int, int> profiller[] = {{11, 11}, {0, -1}, {136, -1}};
    for (const auto &[ikonNo, gorunen] : profiller) {
        TProfilBilgisi b = profil(QStringLiteral("VELI"));
        b.ikon = ikonNo;
        TfrProfil f(o->kabuk, b);
        EXPECT_EQ(mavi(f.iikon), gorunen) << ikonNo;
    }
}

TEST_F(OzelPanelTest, AProfileWithMissingFieldsOrABadPictureShowsWhatItHas)
{
    TProfilBilgisi b;
    b.Nick = QStringLiteral("VELI");
    TfrProfil f(o->kabuk, b);
    EXPECT_EQ(f.LSehir->text(), S(":  -"));
    EXPECT_EQ(f.LCinsiyet->text(), S(":  -"));
    EXPECT_TRUE(f.iikon->isHidden());
    // Bytes that are no picture, an empty picture: "Kayıtlı Resim Yok" stays.
    EXPECT_FALSE(f.ResimYukle(QByteArray("\x89PNG\r\n\x1a\ngarbage", 15)));
    EXPECT_FALSE(f.ResimYukle(QByteArray("GIF89a....", 10)));
    EXPECT_FALSE(f.ResimYukle(QByteArray()));
    EXPECT_FALSE(f.LKayitliResim->isHidden());
    // A real picture replaces the note.
    QImage img(32, 24, QImage::Format_RGB32);
    img.fill(Qt::red);
    QByteArray png;
    QBuffer buf(&png);
    buf.open(QIODevice::WriteOnly);
    ASSERT_TRUE(img.save(&buf, "PNG"));
    EXPECT_TRUE(f.ResimYukle(png));
    EXPECT_TRUE(f.LKayitliResim->isHidden());
}

} // namespace
