// The whole program at an online table, offscreen: the real main form with the real online
// table surface factory against the local service on loopback. A member enters a room, sits at
// a table and sees the online surface with his own badge and the owner's; an invited member
// sits and his badge shows; leaving the table frees the seat in the room's table list.

#include "tests/support/TestOutput.h"

#include "common/IniFile.h"
#include "common/ServiceConfig.h"
#include "common/UiTexts.h"
#include "protocol/session/DMBaglantiIsleri.h"
#include "room/frTabAnaOdaIci.h"
#include "shell/GercekKabukServisleri.h"
#include "shell/GirisKonagiAdaptoru.h"
#include "shell/ParolaKasasi.h"
#include "shell/frGirisEkrani.h"
#include "shell/frGriZemin.h"
#include "shell/frOyunAltYapi.h"
#include "shell/frTabKayitliGiris.h"
#include "shell/frmOyun.h"
#include "shell/OnlineMasaYuzeyi.h"
#include "tables/OyunMasasiYuzey.h"
#include "tables/IMasaOrtami.h"
#include "tables/SkorNick.h"
#include "ui/controls/MyAnimImage.h"
#include "room/frTabSunucuOdaListesi.h"
#include "tables/LyMasa.h"
#include "tables/MasaBekleme.h"
#include "tables/MasaListesi.h"
#include "tables/MasaOlaylari.h"
#include "tables/frDavetEtListe.h"
#include "tables/frMasaOzellikleri.h"
#include "tables/OfflineOyunMasasiYuzey.h"
#include "tables/frOyunOzellikleriVeMasaAcma.h"
#include "tools/local_service/LocalServiceThread.h"
#include "tools/local_service/LocalService.h"
#include "ui/controls/ImageButtons.h"
#include "ui/controls/MyButtonRect.h"
#include "ui/controls/MyEdit.h"
#include "ui/controls/MyVertScrollBox.h"
#include "ui/base/DockLayout.h"
#include "ui/dialogs/DmMyDialog.h"
#include "ui/dialogs/MyDialogFrame.h"
#include "ui/dialogs/frHintDialog.h"

#include <QPointer>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

namespace {

constexpr int kCap = 20000;

class OnlineMasaProgramTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        SetUserDocumentsFolder(dir.path());
        ServiceConfig::clearSettingsEntries();
        localsvc::ClientEndpoints::clearEnvironment();
    }
    void TearDown() override
    {
        if (form) {
            form->close();
            EXPECT_TRUE(QTest::qWaitFor([&] { return form.isNull(); }, kCap));
        }
        servis.reset();
        localsvc::ClientEndpoints::clearEnvironment();
        ServiceConfig::clearSettingsEntries();
        SetUserDocumentsFolder(QString());
    }
    void servisBaslat()
    {
        localsvc::ServiceOptions o;
        o.script.minStepMs = 60000;
        o.script.maxStepMs = 60000;
        o.roomCapacity = 200;
        for (localsvc::Account &a : o.accounts)
            if (a.nick == QLatin1String("DENEME"))
                a.paid = 1;
        servis = std::make_unique<localsvc::LocalServiceThread>(std::move(o));
        QString hata;
        ASSERT_TRUE(servis->start(&hata)) << hata.toStdString();
        servis->endpoints().applyToEnvironment();
    }
    void sunucuda(const std::function<void(localsvc::GameServer &)> &fn)
    {
        servis->call([&](localsvc::LocalService &s) { fn(s.gameServer(0)); });
    }
    void ac()
    {
        TOturumAyarlari a;
        a.alinanIPyebaglanMs = 1;
        a.koparttimer2Ms = 1;
        a.waittimer2Ms = 1;
        a.anaBaglanmaMs = 3000;
        a.anaOkumaMs = 3000;
        a.oyunBaglanmaMs = 3000;
        a.tasima.koparMs = 1;
        a.tasima.veriBeklemeMs = 20;
        TfrmOyunAyarlari ay;
        ay.servisler = GercekKabukServisleri(std::move(a));
        ay.secenekler.parolaKasasi = std::make_shared<TDosyaAnahtarliParolaKasasi>(dir.filePath(QStringLiteral("k.key")));
        ay.uygulamayiSonlandir = [] {};
        ay.cerceveler.masaYuzeyi = &OnlineMasaYuzeyiOlustur; // the real program's factory
        form = new TfrmOyun(std::move(ay));
        form->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(form.data()));
    }
    TfrOyunAltYapi *kabuk() const { return form->frOyunAltYapi(); }
    TfrGirisEkrani *giris() const { return kabuk()->frGirisEkrani(); }
    TfrGriZemin *griZemin() const
    {
        auto *a = dynamic_cast<TGirisKonagiAdaptoru *>(kabuk()->Navigasyon().GirisKonagi());
        return a ? a->GriZemin() : nullptr;
    }
    TfrTabSunucuOdaListesi *liste() const { return griZemin() ? griZemin()->SunucuOdaListesi() : nullptr; }
    TfrTabKayitliGiris *kayitliGiris() const { return griZemin() ? griZemin()->KayitliGiris() : nullptr; }
    TfrTabAnaOdaIci *oda() const { return form ? qobject_cast<TfrTabAnaOdaIci *>(kabuk()->frTabAnaOdaIci.data()) : nullptr; }
    TMasaOlaylari *parcalar() const { return form->MasaParcalari(); }
    TMasaListesi *masalar() const { return parcalar()->Liste(); }
    TDMBaglantiIsleri *dmb() const { return kabuk()->Oturum().DMBaglantiIsleri(); }

    void dokun(QWidget *w, QPoint p)
    {
        QTest::mouseClick(w, Qt::LeftButton, {}, p);
    }
    void satiraDokun(int i)
    {
        TfrTabSunucuOdaListesi *t = liste();
        ASSERT_TRUE(t);
        ASSERT_LT(i, t->SatirAdet());
        ui::DockLayout::realign(t->LB->GetLyZemin());
        QWidget *r = t->Satir(i);
        const QPoint p = r->mapTo(t->LB, r->rect().center());
        QTest::mousePress(t->LB->surface(), Qt::LeftButton, {}, p);
        QTest::qWait(80);
        QTest::mouseRelease(t->LB->surface(), Qt::LeftButton, {}, p);
    }
    void uyeOlarakOdayaGir()
    {
        TMyButtonRect *b = giris()->SutunButonu(1);
        dokun(b, b->rect().center());
        ASSERT_TRUE(QTest::qWaitFor([&] { return giris() && giris()->onlineMod(); }, kCap));
        dokun(giris()->isag(), giris()->Kutu(1).center());
        ASSERT_TRUE(QTest::qWaitFor([&] { return liste() && liste()->turno == 1 && liste()->SatirAdet() > 0; }, kCap));
        satiraDokun(0);
        ASSERT_TRUE(QTest::qWaitFor([&] { return kayitliGiris() != nullptr; }, kCap));
        kayitliGiris()->ENick->setText(QStringLiteral("deneme"));
        kayitliGiris()->EParola->setText(QStringLiteral("deneme1"));
        ASSERT_TRUE(kayitliGiris()->TamamaBas());
        ASSERT_TRUE(QTest::qWaitFor([&] { return liste() && liste()->turno == 2 && liste()->LB->isEnabled() && liste()->SatirAdet() > 0; }, kCap));
        satiraDokun(0);
        ASSERT_TRUE(QTest::qWaitFor([&] { return oda() && oda()->isVisible() && masalar() && dmb()->NickListesi() &&
                                                 dmb()->NickListesi()->Gorunur(); }, kCap));
    }
    QString katmanMetni(int katman = 1)
    {
        TMyDialogFrame *f = kabuk()->MyDialog()->GetFrame(katman, false);
        if (auto *h = dynamic_cast<TfrHintDialog *>(f))
            return h->LMesaj->text();
        return QString();
    }
    void ekran(const char *ad) { EXPECT_TRUE(form->grab().toImage().save(testOutputPath(ad))) << ad; }
    // A tap on a seat (-1: the eye) of a listed table, as the user makes it through the list.
    void koltugaDokun(uint8_t masa, int yer, bool bekle = true)
    {
        TLyMasa *m = masalar()->Masa(masa);
        ASSERT_TRUE(m) << int(masa);
        const QPointF p = yer < 0 ? m->GozRect().center() : m->Koltuk(yer)->rect.topLeft() + QPointF(6, 6);
        const QPoint kutu = m->mapTo(masalar(), p.toPoint());
        QTest::mousePress(masalar()->surface(), Qt::LeftButton, {}, kutu);
        if (bekle)
            QTest::qWait(80);
        QTest::mouseRelease(masalar()->surface(), Qt::LeftButton, {}, kutu);
    }
    QList<int> sira() const
    {
        QList<int> l;
        for (TLyMasa *m : masalar()->Masalar())
            l << m->GetMasaNo();
        return l;
    }

public:
    IOyunMasasiYuzey *kabukYuzeyi() const { return kabuk()->OyunMasasiYuzey(); }

    QTemporaryDir dir;
    std::unique_ptr<localsvc::LocalServiceThread> servis;
    QPointer<TfrmOyun> form;
};

TOyunMasasiYuzey *yuzey(OnlineMasaProgramTest &t)
{
    return dynamic_cast<TOyunMasasiYuzey *>(t.kabukYuzeyi());
}

TEST_F(OnlineMasaProgramTest, SittingShowsTheOnlineSurfaceWithTheBadgesAndLeavingFreesTheSeat)
{
    servisBaslat();
    sunucuda([&](localsvc::GameServer &g) {
        for (auto [n, p] : {std::pair{"MEHMET", 1200}, {"ZEYNEP", 1400}})
            ASSERT_TRUE(g.crowdArrives(0, QString::fromLatin1(n), p));
        ASSERT_EQ(g.openTable(0, "MEHMET"), 1);
    });
    ac();
    uyeOlarakOdayaGir();
    ASSERT_TRUE(QTest::qWaitFor([&] { return masalar()->GetMasaSayisi() == 1; }, kCap));

    // Sitting: the online surface, not the waiting view, with the own badge at the bottom.
    koltugaDokun(1, 2);
    ASSERT_TRUE(QTest::qWaitFor([&] { return yuzey(*this) != nullptr && dmb()->BenimMasaNo == 1; }, kCap));
    TOyunMasasiYuzey *y = yuzey(*this);
    ASSERT_TRUE(parcalar()->Ortam().MasaSekmesi());
    EXPECT_EQ(parcalar()->Ortam().MasaSekmesi()->findChildren<TSkorNick *>().size(), 4);
    EXPECT_EQ(parcalar()->Bekleme(), nullptr);
    EXPECT_EQ(parcalar()->Yuzey(), static_cast<IMasaYuzeyIslemleri *>(y));
    EXPECT_TRUE(y->isVisible());
    ASSERT_TRUE(QTest::qWaitFor([&] { return y->NickEkranYerNoVer("DENEME") == 0; }, kCap));
    ASSERT_TRUE(y->skorNick(0));
    EXPECT_TRUE(y->skorNick(0)->isVisible());
    EXPECT_EQ(y->skorNick(0)->GetNick(), "DENEME");
    ASSERT_TRUE(QTest::qWaitFor([&] { return y->NickEkranYerNoVer("MEHMET") != TOyunMasasiYuzey::kYerYok; }, kCap));
    EXPECT_EQ(y->NickVer(0), "MEHMET");
    ekran("online_table_sat.png");

    // A gift for the user's seat reaches the surface through the table events; a malformed one
    // changes nothing.
    parcalar()->HandleTableEvent(80, "MEHMET", "9", "2", {}, {});
    EXPECT_EQ(y->gosterilenHediye(0), 0);
    parcalar()->HandleTableEvent(80, "MEHMET", "2", "2", {}, {});
    EXPECT_EQ(y->gosterilenHediye(0), 2);
    EXPECT_EQ(dmb()->GercekYNoHediyeler[2], 2);
    // An animation of a seated player plays beside his badge; a bad number is dropped.
    const uint8_t mehmet = y->NickEkranYerNoVer("MEHMET");
    ASSERT_TRUE(y->animasyon(mehmet));
    parcalar()->HandleTableEvent(62, "x", "MEHMET", {}, {}, {});
    EXPECT_FALSE(y->animasyon(mehmet)->gosterimdeMi());
    parcalar()->HandleTableEvent(62, "1", "MEHMET", {}, {}, {});
    EXPECT_TRUE(y->animasyon(mehmet)->gosterimdeMi());
    // A vote-kick question about a seated player asks the user.
    parcalar()->HandleTableEvent(58, "MEHMET", {}, {}, {}, {});
    EXPECT_EQ(y->sonOnay(), "oylamaIleAt");
    EXPECT_TRUE(kabuk()->MyDialog()->GetFrame(4, false));
    kabuk()->MyDialog()->frYokEt(4);

    // Inviting through the surface's hook: ZEYNEP comes, sits, and her badge shows.
    parcalar()->DavetListesiniGoster();
    TfrDavetEtListe *d = nullptr;
    ASSERT_TRUE(QTest::qWaitFor([&] {
        TMyDialogFrame *fr = kabuk()->MyDialog()->GetFrame(1, false);
        d = fr ? fr->findChild<TfrDavetEtListe *>() : nullptr;
        return d != nullptr;
    }, kCap));
    int zeynep = -1;
    for (int i = 0; i < d->satirAdet(); ++i)
        if (d->satir(i)->GetMyText().startsWith("ZEYNEP"))
            zeynep = i;
    ASSERT_GE(zeynep, 0);
    d->SatirTiklandi(zeynep);
    d->BgonderClick();
    ASSERT_TRUE(QTest::qWaitFor([&] { return y->NickEkranYerNoVer("ZEYNEP") != TOyunMasasiYuzey::kYerYok; }, kCap));
    const uint8_t e = y->NickEkranYerNoVer("ZEYNEP");
    ASSERT_TRUE(y->skorNick(e));
    EXPECT_TRUE(y->skorNick(e)->isVisible());
    EXPECT_EQ(masalar()->Masa(1)->KisiSayisiVer(), 3);
    ekran("online_table_invited_sat.png");

    // Leaving: the surface goes, the list shows the seat free again.
    QPointer<TOyunMasasiYuzey> giden(y);
    y->MasadanAyril(false, QString());
    ASSERT_TRUE(QTest::qWaitFor([&] { return giden.isNull() && dmb()->BenimMasaNo == 0; }, kCap));
    ASSERT_TRUE(QTest::qWaitFor([&] { return masalar()->Masa(1) && masalar()->Masa(1)->KisiSayisiVer() == 2; }, kCap));
    EXPECT_EQ(masalar()->Masa(1)->MasaNickleriVer()[2], "");
    EXPECT_EQ(parcalar()->Yuzey(), nullptr);
    // Nothing of the surface stays behind on the table tab.
    ASSERT_TRUE(parcalar()->Ortam().MasaSekmesi());
    EXPECT_TRUE(parcalar()->Ortam().MasaSekmesi()->findChildren<TSkorNick *>().isEmpty());
}

} // namespace
