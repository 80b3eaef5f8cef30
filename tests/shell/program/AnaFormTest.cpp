// The real main form with its shell and start screen on the offscreen platform: start-up,
// the start screen's two faces and taps, routing to the table frames and the closing path.

#include "tests/support/ProgramOrtami.h"
#include "tests/support/TestOutput.h"
#include "tests/support/KabukDublorleri.h"

#include "okey/OzelResimler.h"
#include "common/IniFile.h"
#include "common/ServiceConfig.h"
#include "shell/KabukKaynaklari.h"
#include "shell/frGirisEkrani.h"
#include "shell/frmOyun.h"
#include "tables/OyunAltYapi.h"
#include "ui/controls/MyButtonRect.h"
#include "ui/controls/ImageButtons.h"
#include "ui/controls/SatirEkleyici.h"
#include "ui/base/ImageSource.h"
#include "ui/base/ImageWidget.h"
#include "ui/dialogs/DmMyDialog.h"

#include <QPointer>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

namespace {

struct SahteOturumSayac
{
    int baglantiBaslangic = 0;
    int sunucuyaBaglan = 0;
    int ucur = 0;
    QString bilgisayar, ip;
};

class SahteOturum : public IKabukOturumu
{
public:
    explicit SahteOturum(SahteOturumSayac &s) : s(s) {}
    void BaglantiBaslangic() override { ++s.baglantiBaslangic; }
    void BuServerSecildiBaglan(const QString &, int) override { ++s.sunucuyaBaglan; }
    void BaglantiyiUcur() override { ++s.ucur; }
    void SetYerelKimlik(const QString &b, const QString &i) override
    {
        s.bilgisayar = b;
        s.ip = i;
    }
    bool Beles() const override { return false; }
    void SetBeles(bool) override {}
    IOyunOturumu *OyunOturumu() override { return nullptr; }
    QString GetServerOdaIsmicaption(uint8_t) const override { return QString(); }
    uint8_t MasadakiYerim() const override { return 0; }
    uint8_t OyuncuMuyum() const override { return 0; }
    TDMBaglantiIsleri *DMBaglantiIsleri() override { return nullptr; }
    SahteOturumSayac &s;
};

class SahteNavigasyon : public TBosNavigasyon
{
public:
    explicit SahteNavigasyon(QList<int> &hedefler, QStringList &mesajlar) : hedefler(hedefler), mesajlar(mesajlar) {}
    void MesajTabindaGoster(const QString &m, bool) override { mesajlar << m; }
    void AmaclananEkranaGit(TGidilecekEkran h) override { hedefler << 1000 + h; }
    void StartScreenProceed(TGidilecekEkran h) override { hedefler << h; }
    QList<int> &hedefler;
    QStringList &mesajlar;
};

class SahteCerceve : public QWidget, public IOkeyMasaCercevesi
{
public:
    void AltYapiEvent(TAltYapiEventTur e, const QString &, const QString &) override { olaylar << int(e); }
    void PaketIsleProc(bool, uint8_t b, TStreamPtr) override { paketler << b; }
    QList<int> olaylar;
    QList<int> paketler;
};

class AnaFormTest : public ProgramOrtamiTest
{
protected:
    void TearDown() override
    {
        delete form.data();
        ProgramOrtamiTest::TearDown();
    }

    void formOlustur(bool goster = true)
    {
        TfrmOyunAyarlari a;
        a.servisler.oturum = [this](TfrOyunAltYapi &) { return std::make_unique<SahteOturum>(sayac); };
        a.servisler.navigasyon = [this](TfrOyunAltYapi &) {
            return std::make_unique<SahteNavigasyon>(hedefler, mesajlar);
        };
        a.secenekler.parolaKasasi =
            std::make_shared<TDosyaAnahtarliParolaKasasi>(dir.filePath(QStringLiteral("k.key")));
        a.cerceveler.offline = [this](QObject *, TOyunAltYapi &, QWidget &) {
            ++offlineOlusturulan;
            sonOffline = new SahteCerceve;
            return sonOffline.data();
        };
        a.cerceveler.online = [this](QObject *, TOyunAltYapi &, QWidget &) {
            sonOnline = new SahteCerceve;
            return sonOnline.data();
        };
        a.uygulamayiSonlandir = [this] { ++sonlandirildi; };
        form = new TfrmOyun(std::move(a));
        if (!goster)
            return;
        form->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(form.data()));
    }
    TfrGirisEkrani *giris() const { return form->frOyunAltYapi()->frGirisEkrani(); }

    // A tap at a point of the window, delivered to the control under it.
    void dokun(const QPoint &formNoktasi)
    {
        QWidget *w = form->childAt(formNoktasi);
        ASSERT_TRUE(w) << formNoktasi.x() << "," << formNoktasi.y();
        QTest::mouseClick(w, Qt::LeftButton, {}, w->mapFrom(form.data(), formNoktasi));
    }
    QPoint butonMerkezi(int indis) const
    {
        TMyButtonRect *b = giris()->SutunButonu(indis);
        return b->mapTo(form.data(), b->rect().center());
    }

    SahteOturumSayac sayac;
    QList<int> hedefler;
    QStringList mesajlar;
    int offlineOlusturulan = 0;
    int sonlandirildi = 0;
    QPointer<SahteCerceve> sonOffline;
    QPointer<SahteCerceve> sonOnline;
    QPointer<TfrmOyun> form;
};

// A check row on the real main form loads its tick through the program's pictures: a ticked
// and an unticked picture, both present and different; the program's source goes with the form.
TEST_F(AnaFormTest, CheckRowShowsItsTickPicture)
{
    formOlustur();
    auto *zemin = new QWidget(form.data());
    zemin->setGeometry(0, 0, 300, 200);
    TIsikliResim *satir = satirlar::CbEkle(zemin, satirlar::Olcu{}, QStringLiteral("Satır"),
                                           QStringLiteral("iRCbDeneme"), 40.0, 0, true, nullptr, false);
    ASSERT_TRUE(satir);
    ASSERT_TRUE(satir->image);
    ASSERT_TRUE(satir->image->hasImage()) << "no tick picture for a ticked row";
    EXPECT_EQ(satir->image->imageName(), satirlar::CbResimAdi(true));
    const QImage isaretli = satir->image->pixmap().toImage();

    satir->Checked = false;
    satirlar::CbResimYukle(satir);
    ASSERT_TRUE(satir->image->hasImage()) << "no picture for an unticked row";
    EXPECT_NE(satir->image->pixmap().toImage(), isaretli);

    // After the form the controls fall back to the program's own resources again.
    ui::ImageSource *kurulu = &ui::defaultImageSource();
    delete form.data();
    EXPECT_NE(&ui::defaultImageSource(), kurulu);
}

TEST_F(AnaFormTest, StartsOnTheOfflineStartScreenTapsAndClosesInOrder)
{
    formOlustur();
    TfrOyunAltYapi *kabuk = form->frOyunAltYapi();
    ASSERT_TRUE(kabuk);
    QSignalSpy uygulandi(kabuk, &TfrOyunAltYapi::webdenAyarUygulandi);
    ASSERT_TRUE(uygulandi.wait(8000));
    EXPECT_TRUE(kabuk->WebdenAyar.odaSunucuDegistirebilir);

    // The window: a client area of 800 x 480 under the system's title bar (move, minimise,
    // close, no maximise) with the product's name; the identity of this build.
    EXPECT_EQ(form->size(), QSize(800, 480));
    EXPECT_FALSE(form->windowFlags() & Qt::FramelessWindowHint);
    EXPECT_TRUE(form->windowFlags() & Qt::WindowTitleHint);
    EXPECT_TRUE(form->windowFlags() & Qt::WindowMinimizeButtonHint);
    EXPECT_TRUE(form->windowFlags() & Qt::WindowCloseButtonHint);
    EXPECT_FALSE(form->windowFlags() & Qt::WindowMaximizeButtonHint);
    EXPECT_EQ(form->windowTitle(), ProductDisplayName(xx101));
    EXPECT_TRUE(kabuk->onShowTamam());
    EXPECT_EQ(kabuk->oyunNo(), xx101);
    EXPECT_EQ(kabuk->MyPlatForm(), xxMac);
    EXPECT_EQ(kabuk->KaynakStrVer(), QStringLiteral("_960_640"));
    EXPECT_TRUE(form->TasResimler() && form->AcmaAlaniTasResimler() && form->IstakaResimler()
                && form->CekilecekVeAtilanZeminler() && form->ozelResimler());
    EXPECT_FALSE(form->ozelResimler()->buton(3, 2).ciz(QSize(60, 35)).isNull());
    EXPECT_FALSE(form->ozelResimler()->seriActi.ciz(QSize(32, 17)).isNull());
    // The 101 table's own pictures resolve through the facade and through the shell's lookup.
    for (const char *ad : {"seriacti", "ciftacti", "puandurumu", "b1_1", "b6_2"}) {
        const QString a = QLatin1String(ad);
        EXPECT_FALSE(form->OyunAltYapi()->KaynaktanBitmapeYukle(a, QSize(60, 35)).isNull()) << ad;
        EXPECT_FALSE(kabuk->KaynakResmiVer(a, QSize(40, 43)).isNull()) << ad;
        EXPECT_FALSE(kabuk->KaynaktanBitmapeYukle(a, true).isNull()) << ad;
    }
    EXPECT_EQ(form->OyunAltYapi()->MyDialog, kabuk->MyDialog());
    EXPECT_FALSE(sayac.bilgisayar.isEmpty());
    EXPECT_LE(sayac.bilgisayar.size(), 15);

    // Nothing connects at start-up for 101: the only connection is the remote-settings GET.
    QTest::qWait(150); // longer than the first-connect delay of games without offline play
    EXPECT_EQ(sayac.baglantiBaslangic, 0);
    EXPECT_FALSE(kabuk->baglanmayaBaslaTimer().isActive());
    EXPECT_EQ(http.baglantiSayisi(), 1);
    ASSERT_EQ(http.istekler().size(), 1);
    EXPECT_TRUE(http.istekler()[0].startsWith(QStringLiteral("GET /zqmobil/mobilzqayarlar.htm")));

    // The offline face: the column, no online picture; "Online Oyna" first, 3 rows, 225 high.
    TfrGirisEkrani *g = giris();
    ASSERT_TRUE(g);
    EXPECT_EQ(kabuk->GetSanalTabindis(), 0);
    EXPECT_TRUE(g->LyOffline()->isVisible());
    EXPECT_FALSE(g->isag()->isVisible());
    EXPECT_FALSE(g->LyNasilOynanir()->isVisible());
    EXPECT_FALSE(g->LyDigerUygulamalar()->isVisible());
    EXPECT_EQ(g->LyOffline()->height(), 225);
    EXPECT_LT(butonMerkezi(1).y(), butonMerkezi(0).y());
    EXPECT_LT(butonMerkezi(0).y(), butonMerkezi(2).y());
    EXPECT_EQ(g->SutunButonu(0)->GetMyText(), QStringLiteral("Tek Kişi Oyna"));
    EXPECT_EQ(g->SutunButonu(2)->GetMyText(), QStringLiteral("Çıkış"));

    const QImage resim = form->grab().toImage();
    ASSERT_FALSE(resim.isNull());
    EXPECT_TRUE(resim.save(testOutputPath("start_screen.png")));

    // "Tek Kişi Oyna": the offline frame replaces the start screen.
    dokun(butonMerkezi(0));
    EXPECT_EQ(offlineOlusturulan, 1);
    ASSERT_TRUE(sonOffline);
    EXPECT_EQ(form->frOffline(), sonOffline.data());
    EXPECT_TRUE(sonOffline->isVisible());
    EXPECT_FALSE(g->isVisible());
    // Leaving the offline game: event 12 clears the reference, the start screen comes back.
    kabuk->OfflineOyunFrameUcurBaslat();
    ASSERT_TRUE(QTest::qWaitFor([&] { return sonOffline.isNull(); }, 3000));
    EXPECT_EQ(form->frOffline(), nullptr);
    EXPECT_TRUE(g->isVisible());

    // "Çıkış": the application closes at once through the orderly path.
    dokun(butonMerkezi(2));
    ASSERT_TRUE(QTest::qWaitFor([&] { return form.isNull(); }, 3000));
    EXPECT_EQ(sonlandirildi, 1);
    EXPECT_EQ(sayac.baglantiBaslangic, 0);
}

// The start's remote settings are asked for once the main window is on screen, not while it is
// built: the download's TLS set-up does not hold the first window back. Then they apply.
TEST_F(AnaFormTest, TheRemoteSettingsAreAskedForOnceTheWindowIsOnScreen)
{
    formOlustur(false);
    EXPECT_FALSE(form->frOyunAltYapi()->WebdenAyarIndiriliyor());
    EXPECT_TRUE(http.istekler().isEmpty());
    QSignalSpy uygulandi(form->frOyunAltYapi(), &TfrOyunAltYapi::webdenAyarUygulandi);
    form->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(form.data()));
    ASSERT_TRUE(uygulandi.wait(8000));
    EXPECT_TRUE(uygulandi.last().at(0).toBool());
    EXPECT_EQ(http.istekler().size(), 1);
}

// The image cache is filled once the main window is on screen, not while it is built: the
// start screen draws its own pictures and is complete before; the cache serves the room and the
// tables after.
TEST_F(AnaFormTest, TheImageCacheIsFilledOnceTheWindowIsOnScreen)
{
    formOlustur(false);
    TfrOyunAltYapi *kabuk = form->frOyunAltYapi();
    EXPECT_EQ(kabuk->ResimOnbellegi().adet(), 0);
    ASSERT_TRUE(giris());
    const auto *zemin = giris()->findChild<ui::ImageWidget *>(QStringLiteral("ibackground"));
    ASSERT_TRUE(zemin);
    EXPECT_TRUE(zemin->hasImage());
    form->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(form.data()));
    const qsizetype beklenen = OnbellekKaynakAdlari(kabuk->oyunNo(), kabuk->KaynakStrVer()).size();
    ASSERT_TRUE(QTest::qWaitFor([&] { return kabuk->ResimOnbellegi().adet() == beklenen; }, 3000))
        << kabuk->ResimOnbellegi().adet() << " of " << beklenen;
    EXPECT_FALSE(kabuk->ResimOnbellegi().NickIkonu(1).isNull());
}

TEST_F(AnaFormTest, OnlineChoiceStartsTheConnectionThroughTheShell)
{
    formOlustur();
    dokun(butonMerkezi(1)); // "Online Oyna"
    ASSERT_TRUE(QTest::qWaitFor([&] { return sayac.baglantiBaslangic == 1; }, 3000));
    ASSERT_FALSE(mesajlar.isEmpty());
    EXPECT_EQ(mesajlar.last(), QStringLiteral("Ana Bilgisayara Bağlanılıyor..."));
}

// The offline start screen hides the online face: its button panel and boxes are drawn when that
// face is first shown, not before the first window.
TEST_F(AnaFormTest, TheOnlineFacesPicturesAreDrawnWhenItIsFirstShown)
{
    formOlustur();
    TfrGirisEkrani *g = giris();
    ASSERT_FALSE(g->onlineMod());
    EXPECT_FALSE(g->isag()->isVisible());
    EXPECT_FALSE(g->isag()->hasImage());
    form->frOyunAltYapi()->GirisEkraninaGec2(true);
    ASSERT_TRUE(g->isag()->isVisible());
    EXPECT_TRUE(g->isag()->hasImage());
    for (int i = 1; i <= 5; ++i) {
        const auto *kutu = g->isag()->findChild<ui::ImageWidget *>(QStringLiteral("iKutu%1").arg(i));
        ASSERT_TRUE(kutu) << i;
        EXPECT_TRUE(kutu->hasImage()) << i;
    }
}

TEST_F(AnaFormTest, OnlineFaceRegions)
{
    formOlustur();
    TfrOyunAltYapi *kabuk = form->frOyunAltYapi();
    kabuk->GirisEkraninaGec2(true);
    TfrGirisEkrani *g = giris();
    ASSERT_TRUE(g->isag()->isVisible());
    EXPECT_FALSE(g->LyOffline()->isVisible());
    EXPECT_TRUE(form->grab().toImage().save(testOutputPath("start_screen_online.png")));
    EXPECT_EQ(g->isag()->geometry(), QRect(395, 0, 384, 480));
    EXPECT_EQ(g->Kutu(3), QRect(114, 156, 126, 78));
    // The overlap of regions 3 and 6 is region 3.
    EXPECT_EQ(g->BolgeBul(150, 200), 3);
    EXPECT_EQ(g->BolgeBul(150, 240), 6);
    EXPECT_EQ(g->BolgeBul(2, 2), -1);

    // Remember-me: a tap in the overlap toggles and stores it; the centre button is not asked.
    const QPoint isagNokta = g->isag()->mapTo(form.data(), QPoint(150, 200));
    dokun(isagNokta);
    EXPECT_TRUE(g->hatirla());
    EXPECT_EQ(kabuk->DosyadanOkuInt(QStringLiteral("Ayarlar"), QStringLiteral("benihatirla"), 0), 1);
    EXPECT_FALSE(kabuk->MyDialog()->ekrandaDialogVarMi());

    // Sliding off a pressed region cancels it: nothing is asked of the shell.
    g->isagMouseDown(g->Kutu(1).center().x(), g->Kutu(1).center().y());
    EXPECT_EQ(g->SeciliIndis(), 1);
    EXPECT_TRUE(g->iKutu(6)->isVisibleTo(g));
    g->isagMouseMove(g->Kutu(5).center().x(), g->Kutu(5).center().y());
    EXPECT_EQ(g->SeciliIndis(), -1);
    EXPECT_FALSE(g->iKutu(6)->isVisibleTo(g));
    g->isagMouseUp(g->Kutu(5).center().x(), g->Kutu(5).center().y());
    QTest::qWait(0);
    EXPECT_TRUE(hedefler.isEmpty());

    // Region 1 names the registered login and lets the shell carry it out on the next turn.
    dokun(g->isag()->mapTo(form.data(), g->Kutu(1).center()));
    EXPECT_TRUE(hedefler.isEmpty());
    ASSERT_TRUE(QTest::qWaitFor([&] { return !hedefler.isEmpty(); }, 2000));
    EXPECT_EQ(hedefler, QList<int>{ekrKayitliGiris});
    EXPECT_EQ(kabuk->AmacHangiEkranaGitmek, ekrKayitliGiris);

    // The back button returns to the offline face (the connection is left alone).
    ASSERT_TRUE(g->iGeri()->isVisible());
    dokun(g->iGeri()->mapTo(form.data(), g->iGeri()->rect().center()));
    EXPECT_FALSE(g->onlineMod());
    EXPECT_TRUE(g->LyOffline()->isVisible());
    EXPECT_EQ(sayac.ucur, 0);

    // The centre button asks first (the back button hidden again in the online face... shown
    // only there, so hide it to reach the question).
    kabuk->GirisEkraninaGec2(true);
    g->iGeri()->hide();
    g->isagMouseDown(g->Kutu(6).left() + 2, g->Kutu(6).bottom() - 2);
    EXPECT_TRUE(kabuk->MyDialog()->ekrandaDialogVarMi());
    EXPECT_FALSE(form.isNull());
}

TEST_F(AnaFormTest, RoutingOfFacadeEventsAndPackets)
{
    formOlustur();
    struct Durum
    {
        bool offline, online;
        TAltYapiEventTur olay;
        int offlineOlay, onlineOlay, onlinePaket;
        bool offlineKalir, onlineKalir;
    };
    const Durum durumlar[] = {
        {true, true, aeOyunuBaslataBastim, 1, 0, 1, true, true},
        {false, true, aeOyunuBaslataBastim, 0, 1, 1, false, true},
        {true, false, aeOyunuBaslataBastim, 1, 0, 0, true, false},
        {false, false, aeOyunuBaslataBastim, 0, 0, 0, false, false},
        {true, true, aeOyunMasasiDegiskeniNullOldu, 0, 0, 0, true, false},
        {true, true, aeOfflineFrameNullOldu, 0, 0, 1, false, true},
    };
    for (const Durum &d : durumlar) {
        QWidget *off = d.offline ? form->CreateOfflineFrame(nullptr) : nullptr;
        QWidget *on = d.online ? form->CreateOnlineFrame(nullptr) : nullptr;
        if (!d.offline)
            form->ForwardFacadeEvent(aeOfflineFrameNullOldu, {}, {});
        if (!d.online)
            form->ForwardFacadeEvent(aeOyunMasasiDegiskeniNullOldu, {}, {});
        form->ForwardFacadeEvent(d.olay, {}, {});
        form->ForwardGamePacket(true, 42, std::make_shared<TMemoryStream>());
        auto *offC = static_cast<SahteCerceve *>(off);
        auto *onC = static_cast<SahteCerceve *>(on);
        EXPECT_EQ(offC ? int(offC->olaylar.size()) : 0, d.offlineOlay) << int(d.olay);
        EXPECT_EQ(onC ? int(onC->olaylar.size()) : 0, d.onlineOlay) << int(d.olay);
        EXPECT_EQ(onC ? int(onC->paketler.size()) : 0, d.onlinePaket) << int(d.olay);
        EXPECT_EQ(form->frOffline() != nullptr, d.offlineKalir);
        EXPECT_EQ(form->frOnline() != nullptr, d.onlineKalir);
        delete off;
        delete on;
    }
}

TEST_F(AnaFormTest, AWindowManagerCloseTakesTheOrderlyPath)
{
    formOlustur();
    QPointer<TfrOyunAltYapi> kabuk = form->frOyunAltYapi();
    EXPECT_FALSE(form->close()); // refused now, carried out on the next turn
    EXPECT_FALSE(form.isNull());
    ASSERT_TRUE(QTest::qWaitFor([&] { return form.isNull(); }, 3000));
    EXPECT_TRUE(kabuk.isNull());
    EXPECT_EQ(sonlandirildi, 1);
}

} // namespace
