// The real program's offline factory: "Tek Kişi Oyna" on the start screen opens the offline
// table (the human against three computer seats); leaving it and closing go the shell's way.

#include "tests/support/ProgramOrtami.h"

#include "tests/support/InsanHamlesi.h"
#include "tests/support/KabukDublorleri.h"
#include "tests/support/TestOturumu.h"
#include "tests/support/TestOutput.h"
#include "tests/support/TestSabitleri.h"
#include "tests/support/ZamanlayiciTaramasi.h"
#include "ui/dialogs/frMyMsgDialog.h"

#include "okey/AcmaAlani.h"
#include "okey/Istaka.h"
#include "okey_core/offline/OfflineSaat.h"
#include "okey/table/frOffline.h"
#include "tables/SkorNick.h"
#include "okey/table/frPuanTablosu.h"
#include "okey/TasAdlari.h"
#include "common/IniFile.h"
#include "ui/base/RectWidget.h"
#include "ui/base/LabelWidget.h"
#include "common/UiTexts.h"
#include "common/Rounding.h"
#include "common/ServiceConfig.h"
#include "protocol/TableOptions.h"
#include "shell/frGirisEkrani.h"
#include "shell/GercekKabukServisleri.h"
#include "shell/OfflineMasaCercevesi.h"
#include "shell/ReklamBanner.h"
#include "shell/Reklamlar.h"
#include "shell/frmOyun.h"
#include "protocol/session/DMBaglantiIsleri.h"
#include "room/frNickimeTikladim.h"
#include "tables/OfflineOyunMasasiYuzey.h"
#include "tables/frOfflineOyunMenu.h"
#include "tables/frOyunOzellikleriVeMasaAcma.h"
#include "ui/dialogs/DmMyDialog.h"
#include "tables/OyunAltYapi.h"
#include "ui/controls/MyButtonRect.h"

#include <QApplication>
#include <QPointer>
#include <QPushButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <functional>

#include <gtest/gtest.h>

namespace {

// A session module that never connects: the offline table keeps its identity in its own-user
// fields.
class SessizOturum : public IKabukOturumu
{
public:
    explicit SessizOturum(int &baglanti) : baglanti(baglanti)
    {
        TTestGeriCagirmalari g;
        g.UiText = [](int i) { return GetUiText(i); };
        m_dmb = std::make_unique<TTestOturumu>(nullptr, xx101, xxMac, std::move(g));
    }
    void BaglantiBaslangic() override { ++baglanti; }
    void BuServerSecildiBaglan(const QString &, int) override { ++baglanti; }
    void BaglantiyiUcur() override {}
    void SetYerelKimlik(const QString &, const QString &) override {}
    bool Beles() const override { return false; }
    void SetBeles(bool) override {}
    IOyunOturumu *OyunOturumu() override { return nullptr; }
    QString GetServerOdaIsmicaption(uint8_t) const override { return QString(); }
    uint8_t MasadakiYerim() const override { return 0; }
    uint8_t OyuncuMuyum() const override { return 0; }
    TDMBaglantiIsleri *DMBaglantiIsleri() override { return m_dmb.get(); }
    int &baglanti;
    std::unique_ptr<TTestOturumu> m_dmb;
};

using SessizNavigasyon = TBosNavigasyon;

TOfflineOyunMasasiYuzey *yuzeyi(TfrmOyun &form)
{
    return dynamic_cast<TOfflineOyunMasasiYuzey *>(form.frOyunAltYapi()->OfflineOyunMasasiYuzey());
}

// A real click on an item of the offline menu on screen (false: no such menu or item).
bool menuyeDokun(TfrmOyun &form, int oge)
{
    TOfflineOyunMasasiYuzey *y = yuzeyi(form);
    TfrOfflineOyunMenu *m = y ? y->acikMenu() : nullptr;
    TMyButtonRect *b = m ? m->buton(oge) : nullptr;
    if (!b || !b->isVisible())
        return false;
    const QPoint p = b->mapTo(&form, b->rect().center());
    QWidget *w = form.childAt(p);
    if (!w)
        return false;
    QTest::mouseClick(w, Qt::LeftButton, {}, w->mapFrom(&form, p));
    return true;
}

// A real click at the centre of a control, through whatever lies on top of it in the window.
void tikla(QWidget &pencere, QWidget *w)
{
    ASSERT_TRUE(w);
    ASSERT_TRUE(w->isVisible());
    const QPoint p = w->mapTo(&pencere, w->rect().center());
    QWidget *ustteki = pencere.childAt(p);
    ASSERT_TRUE(ustteki);
    QTest::mouseClick(ustteki, Qt::LeftButton, {}, ustteki->mapFrom(&pencere, p));
}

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

    // The real program on show, its offline table dealt from the seed tohum on the virtual game
    // clock saat, so that a hand can be played at once; leaving it ends nothing.
    QPointer<TfrmOyun> saatliForm(offline::SanalSaat &saat, uint64_t tohum)
    {
        TfrmOyunAyarlari a = ayarlar();
        a.cerceveler.offline = [&saat, tohum](QObject *, TOyunAltYapi &altYapi, QWidget &anaForm) -> QWidget * {
            offline::OfflineAyarlar ayar;
            ayar.tohum = tohum;
            return new TOfflineMasaCercevesi(nullptr, &altYapi, TOfflineMasaCercevesi::FormResimleri(anaForm), ayar,
                                             &saat);
        };
        a.uygulamayiSonlandir = [] {};
        QPointer<TfrmOyun> form = new TfrmOyun(std::move(a));
        form->show();
        if (!QTest::qWaitForWindowExposed(form.data())) {
            delete form.data();
            return nullptr;
        }
        return form;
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
    // The start menu comes first; its first item starts the game.
    ASSERT_TRUE(menuyeDokun(*form, TfrOfflineOyunMenu::Baslat));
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
    EXPECT_TRUE(QTest::qWaitFor([&] { return oyun.eldekiTurSayisi() > turlar; }, kCap));
    // The facade's events reach the table without harm.
    form->ForwardFacadeEvent(TAltYapiEventTur{}, QString(), QString());

    // Leaving the game brings the start screen back.
    form->frOyunAltYapi()->OfflineOyunFrameUcurBaslat();
    ASSERT_TRUE(QTest::qWaitFor([&] { return masa.isNull(); }, kCap));
    EXPECT_EQ(form->frOffline(), nullptr);
    EXPECT_TRUE(g->isVisible());

    // Play again; closing the window with the game running goes through the orderly path,
    // which frees the table and the form.
    dokun(0);
    masa = form->frOffline();
    ASSERT_TRUE(masa);
    QTest::qWait(50); // let the game's first timers run
    form->close();
    ASSERT_TRUE(QTest::qWaitFor([&] { return form.isNull(); }, kCap));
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
    QPointer<TfrmOyun> form = saatliForm(saat, 21);
    ASSERT_TRUE(form);
    TfrGirisEkrani *g = form->frOyunAltYapi()->frGirisEkrani();
    ASSERT_TRUE(g);
    TMyButtonRect *b = g->SutunButonu(0);
    const QPoint p = b->mapTo(form.data(), b->rect().center());
    QWidget *w = form->childAt(p);
    ASSERT_TRUE(w);
    QTest::mouseClick(w, Qt::LeftButton, {}, w->mapFrom(form.data(), p));
    auto *masa = dynamic_cast<TfrOffline *>(form->frOffline());
    ASSERT_TRUE(masa);
    ASSERT_TRUE(menuyeDokun(*form, TfrOfflineOyunMenu::Baslat));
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
    ASSERT_TRUE(QTest::qWaitFor([&] { return form->frOffline() == nullptr; }, kCap));
    delete form.data();
}

TEST_F(OfflineWiringTest, FromTheStartScreenThroughTheMenusToANewGameAndLeaving)
{
    // The real program on a virtual game clock: the start menu, options changed, a whole game
    // played (the human's turns on the models), the end menu, a new game, the points, the back
    // key and leaving with its confirmation.
    offline::SanalSaat saat;
    QPointer<TfrmOyun> form = saatliForm(saat, 33);
    ASSERT_TRUE(form);
    TfrOyunAltYapi *kabuk = form->frOyunAltYapi();
    TfrGirisEkrani *g = kabuk->frGirisEkrani();
    ASSERT_TRUE(g);
    TMyButtonRect *b = g->SutunButonu(0);
    QPoint p = b->mapTo(form.data(), b->rect().center());
    QTest::mouseClick(form->childAt(p), Qt::LeftButton, {}, form->childAt(p)->mapFrom(form.data(), p));
    auto *masa = dynamic_cast<TfrOffline *>(form->frOffline());
    ASSERT_TRUE(masa);
    TOfflineOyunMasasiYuzey *y = yuzeyi(*form);
    ASSERT_TRUE(y);
    offline::OfflineOyun &oyun = masa->oyun();

    // The start menu; nothing runs yet.
    ASSERT_TRUE(y->acikMenu());
    EXPECT_EQ(y->acikMenu()->turNo(), 1);
    EXPECT_FALSE(oyun.oyunBasladi());
    // Options: "Cezalı" changed; the game that starts follows it.
    ASSERT_TRUE(menuyeDokun(*form, TfrOfflineOyunMenu::Ayarlar));
    auto *f = dynamic_cast<TfrMyFrameDialog *>(kabuk->MyDialog()->GetFrame(7, false));
    ASSERT_TRUE(f);
    auto *ozellik = qobject_cast<TfrOyunOzellikleriVeMasaAcma *>(f->frame());
    ASSERT_TRUE(ozellik);
    const auto tikla = [&](QWidget *w) {
        const QPoint q = w->mapTo(form.data(), w->rect().center());
        QWidget *h = form->childAt(q);
        ASSERT_TRUE(h);
        QTest::mouseClick(h, Qt::LeftButton, {}, h->mapFrom(form.data(), q));
    };
    const bool cezali = y->DuzenlenenMasaOzellik().cezali != 1; // flipped by the tap
    tikla(ozellik->satir(2));
    tikla(ozellik->tamamButonu());
    ASSERT_TRUE(QTest::qWaitFor([&] { return !kabuk->MyDialog()->GetFrame(7, false); }, kCap));
    EXPECT_EQ(kabuk->DosyadanOkuInt(QStringLiteral("offlineOyunOzellik"), QStringLiteral("O5"), -1), cezali ? 1 : 0);
    // The whole edited set is stored where the table options' own load finds it.
    TMasaRec kayitli = DefaultTableOptions(xx101, false);
    LoadLastTableOptions(kayitli, QString::fromLatin1(kOfflineOptionsSection), xx101, kabuk->MyPlatForm());
    EXPECT_EQ(kayitli, y->DuzenlenenMasaOzellik());
    ASSERT_TRUE(menuyeDokun(*form, TfrOfflineOyunMenu::Baslat));
    ASSERT_TRUE(oyun.oyunBasladi());
    EXPECT_EQ(oyun.ortak().getCezali(), cezali);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !kabuk->MyDialog()->ekrandaDialogVarMi(); }, kCap));

    // Played to its end; the end menu follows (its 12 s shortened).
    y->setOyunBittiMenuMs(20);
    bool tepkiGordu = false;
    for (int i = 0; i < 400000 && !oyun.oyunBitti(); ++i) {
        for (uint8_t s = 0; s < 4; ++s)
            tepkiGordu = tepkiGordu || y->GosterilenTepki(s) != 0;
        if (saat.adim())
            continue;
        if (!insanHamlesiOyna(oyun))
            break;
    }
    ASSERT_TRUE(oyun.oyunBitti());
    EXPECT_TRUE(tepkiGordu); // a hand's end plays reactions at the seats
    const int32_t puan = kabuk->DosyadanOkuInt(QStringLiteral("offlineOyun"), QStringLiteral("puan"), -1);
    ASSERT_TRUE(QTest::qWaitFor([&] { return y->acikMenu() && y->acikMenu()->turNo() == 3; }, kCap));

    // Points on layer 1; the end menu stays under it.
    ASSERT_TRUE(menuyeDokun(*form, TfrOfflineOyunMenu::Puanim));
    auto *pf = dynamic_cast<TfrMyFrameDialog *>(kabuk->MyDialog()->GetFrame(1, false));
    ASSERT_TRUE(pf);
    auto *puanim = qobject_cast<TfrNickimeTikladim *>(pf->frame());
    ASSERT_TRUE(puanim);
    EXPECT_EQ(puanim->Satirlar().value(0), GetUiText(286) + QStringLiteral(" :  %1").arg(puan));
    kabuk->MyDialog()->frYokEt(1);

    // A new game, dealt afresh.
    ASSERT_TRUE(menuyeDokun(*form, TfrOfflineOyunMenu::YeniOyun));
    ASSERT_TRUE(QTest::qWaitFor([&] { return oyun.oyunBasladi() && !oyun.oyunBitti(); }, kCap));
    EXPECT_TRUE(y->GetOyunBasladi());

    // The back key (Escape on this desktop) opens the leave menu; back again returns to the game.
    ASSERT_TRUE(QTest::qWaitFor([&] { return !kabuk->MyDialog()->ekrandaDialogVarMi(); }, kCap));
    QTest::keyClick(form.data(), Qt::Key_Escape);
    ASSERT_TRUE(y->acikMenu());
    EXPECT_EQ(y->acikMenu()->turNo(), 2);
    y->BackTusunaBasildi();
    ASSERT_TRUE(QTest::qWaitFor([&] { return !kabuk->MyDialog()->ekrandaDialogVarMi(); }, kCap));

    // Leaving asks first: Cancel costs nothing; OK costs 3 points and brings the start screen back.
    QTest::keyClick(form.data(), Qt::Key_Escape);
    ASSERT_TRUE(menuyeDokun(*form, TfrOfflineOyunMenu::Cikis));
    auto *onay = dynamic_cast<TfrMyMsgDialog *>(kabuk->MyDialog()->GetFrame(1, false));
    ASSERT_TRUE(onay);
    onay->Cevapla(drIptal);
    QTest::qWait(100);
    EXPECT_EQ(kabuk->DosyadanOkuInt(QStringLiteral("offlineOyun"), QStringLiteral("puan"), -1), puan);
    ASSERT_TRUE(form->frOffline());
    ASSERT_TRUE(menuyeDokun(*form, TfrOfflineOyunMenu::Cikis));
    onay = dynamic_cast<TfrMyMsgDialog *>(kabuk->MyDialog()->GetFrame(1, false));
    ASSERT_TRUE(onay);
    onay->Cevapla(drTamam);
    ASSERT_TRUE(QTest::qWaitFor([&] { return form->frOffline() == nullptr; }, kCap));
    EXPECT_EQ(kabuk->DosyadanOkuInt(QStringLiteral("offlineOyun"), QStringLiteral("puan"), -1), puan - 3);
    EXPECT_EQ(kabuk->DosyadanOkuInt(QStringLiteral("offlineOyun"), QStringLiteral("kacilan"), -1), 1);
    EXPECT_TRUE(g->isVisible());
    EXPECT_FALSE(kabuk->MyDialog()->ekrandaDialogVarMi());
    delete form.data();
}

// Every duration of the offline table runs on a precise timer: the surface's balloon and its
// menu timers, the computer seats' pending moves, the shell's own timers. The check walks the
// running program's timers rather than naming them, so a timer added later is covered too.
TEST_F(OfflineWiringTest, EveryTimerOfTheOfflineTableIsPrecise)
{
    TfrmOyunAyarlari a = ayarlar();
    a.cerceveler.offline = &TOfflineMasaCercevesi::Olustur;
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
    ASSERT_TRUE(menuyeDokun(*form, TfrOfflineOyunMenu::Baslat));
    auto *offline = dynamic_cast<TfrOffline *>(form->frOffline());
    ASSERT_TRUE(offline);
    offline::OfflineOyun &oyun = offline->oyun();
    if (oyun.insanSirada()) {
        ASSERT_TRUE(insanHamlesiOyna(oyun));
    }
    // A computer seat is thinking; a balloon is on show.
    ASSERT_TRUE(QTest::qWaitFor([&] { return oyun.bilgisayarSirada(); }, kCap));
    TOfflineOyunMasasiYuzey *y = yuzeyi(*form);
    ASSERT_TRUE(y);
    y->BalonUyariGoster(QStringLiteral("Taş çekmemişsiniz!"), 5000);
    ASSERT_TRUE(y->BalonUyariGosterimde());

    const ZamanlayiciTaramasi z = ZamanlayiciTaramasi::tara();
    EXPECT_TRUE(z.kaba.isEmpty()) << z.kaba.join(QLatin1Char('\n')).toStdString();
    EXPECT_GE(z.sureli, 4) << "the surface's and the shell's timers";
    EXPECT_GE(z.tekAtimlikBekleyen, 1) << "the computer seat's pending move";
    delete form.data();
}

TEST_F(OfflineWiringTest, TheWindowCloseDuringAGameAsksAndCountsTheAbandonedGame)
{
    // The title bar's close with a game running asks the table exit's own question, Cancel
    // focused; Cancel keeps everything, OK counts the game as abandoned (as the table's exit
    // does) and closes the program.
    int sonlandirildi = 0;
    TfrmOyunAyarlari a = ayarlar();
    a.cerceveler.offline = &TOfflineMasaCercevesi::Olustur;
    a.uygulamayiSonlandir = [&] { ++sonlandirildi; };
    QPointer<TfrmOyun> form = new TfrmOyun(std::move(a));
    form->show();
    form->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(form.data()));
    TfrOyunAltYapi *kabuk = form->frOyunAltYapi();
    TfrGirisEkrani *g = kabuk->frGirisEkrani();
    ASSERT_TRUE(g);
    TMyButtonRect *b = g->SutunButonu(0);
    const QPoint p = b->mapTo(form.data(), b->rect().center());
    QTest::mouseClick(form->childAt(p), Qt::LeftButton, {}, form->childAt(p)->mapFrom(form.data(), p));
    ASSERT_TRUE(menuyeDokun(*form, TfrOfflineOyunMenu::Baslat));
    TOfflineOyunMasasiYuzey *y = yuzeyi(*form);
    ASSERT_TRUE(y && y->GetOyunBasladi());
    ASSERT_TRUE(QTest::qWaitFor([&] { return !kabuk->MyDialog()->ekrandaDialogVarMi(); }, kCap));
    const int32_t puan = kabuk->DosyadanOkuInt(QStringLiteral("offlineOyun"), QStringLiteral("puan"), 1000);
    const int32_t oynanan = kabuk->DosyadanOkuInt(QStringLiteral("offlineOyun"), QStringLiteral("oynanan"), 0);

    // The title bar's close: the question, Cancel focused; Enter answers Cancel.
    EXPECT_FALSE(form->close());
    auto *onay = dynamic_cast<TfrMyMsgDialog *>(kabuk->MyDialog()->GetFrame(1, false));
    ASSERT_TRUE(onay);
    EXPECT_EQ(onay->LMesaj->text(), QStringLiteral("Oyunu yarım bırakmak istediğinizden emin misiniz?"));
    ASSERT_TRUE(QTest::qWaitFor([&] { return QApplication::focusWidget() == onay->BIptal; }, kCap));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !kabuk->MyDialog()->ekrandaDialogVarMi(); }, kCap));
    QTest::qWait(50);
    ASSERT_TRUE(form);
    EXPECT_TRUE(form->frOffline());
    EXPECT_TRUE(y->GetOyunBasladi());
    EXPECT_EQ(kabuk->DosyadanOkuInt(QStringLiteral("offlineOyun"), QStringLiteral("puan"), 1000), puan);
    EXPECT_EQ(sonlandirildi, 0);

    // Again, and OK: the game is counted (3 points, one more played and abandoned), the program ends.
    EXPECT_FALSE(form->close());
    onay = dynamic_cast<TfrMyMsgDialog *>(kabuk->MyDialog()->GetFrame(1, false));
    ASSERT_TRUE(onay);
    QTest::mouseClick(onay->BTamam, Qt::LeftButton);
    ASSERT_TRUE(QTest::qWaitFor([&] { return form.isNull(); }, kCap));
    EXPECT_EQ(sonlandirildi, 1);

    // A new start of the program reads the counts the abandoned game left.
    TfrmOyunAyarlari ikinci = ayarlar();
    ikinci.uygulamayiSonlandir = [] {};
    auto *yeni = new TfrmOyun(std::move(ikinci));
    TfrOyunAltYapi *k2 = yeni->frOyunAltYapi();
    EXPECT_EQ(k2->DosyadanOkuInt(QStringLiteral("offlineOyun"), QStringLiteral("puan"), -1), puan - 3);
    EXPECT_EQ(k2->DosyadanOkuInt(QStringLiteral("offlineOyun"), QStringLiteral("oynanan"), -1), oynanan + 1);
    EXPECT_EQ(k2->DosyadanOkuInt(QStringLiteral("offlineOyun"), QStringLiteral("kacilan"), -1), 1);
    delete yeni;
}

TEST_F(OfflineWiringTest, TheOwnBadgeShowsThePointsAndTheBannerComesWithTheMenus)
{
    // A build whose remote settings switch the banner advert on (a mobile one: on the desktop
    // the file's banner line is ignored), from the start screen to the offline table: the banner
    // comes in front of the table with the menus, without its close bar, and goes when the game
    // plays; a tap on the user's own badge shows his offline points.
    http.setGovde(QString::fromLatin1(kRemoteSettingsPath),
                  "GR xxHepsi xx101 birim-1\r\n"
                  "DU xxHepsi xxBatak https://magaza.example/batak Batak oyna\r\n");
    TfrmOyunAyarlari a = ayarlar();
    a.cerceveler.offline = &TOfflineMasaCercevesi::Olustur; // the real program's factory
    a.platform = xxIOS;
    a.servisler.reklamlar = GercekKabukServisleri().reklamlar; // the real program's adverts
    a.uygulamayiSonlandir = [] {};
    QPointer<TfrmOyun> form = new TfrmOyun(std::move(a));
    TfrOyunAltYapi *kabuk = form->frOyunAltYapi();
    // The window as large as the landscape screen the mobile build lays its screens out for.
    form->resize(kabuk->DikeyEkranHVer(false), kabuk->DikeyEkranWVer(false));
    form->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(form.data()));
    ASSERT_TRUE(QTest::qWaitFor([&] { return kabuk->WebdenAyar.reklamvar; }, kCap));
    auto *reklamlar = dynamic_cast<TReklamlar *>(kabuk->Reklamlar());
    ASSERT_TRUE(reklamlar);
    TReklamBanner *banner = reklamlar->ReklamBanner;
    ASSERT_TRUE(banner);
    // The banner shows and lies above the screens of the shell (the start screen, the offline
    // table); a dialog's own shade may still lie over it.
    const auto bannerOnde = [&] {
        if (!banner->isVisible())
            return false;
        QWidget *ust = banner->parentWidget();
        const QObjectList &sira = ust->children();
        for (QObject *c : sira) {
            auto *w = qobject_cast<QWidget *>(c);
            if (w && w != banner && !w->isHidden() && w->geometry().intersects(banner->geometry()) &&
                sira.indexOf(w) > sira.indexOf(banner) && w != reklamlar->LyReklamKapatmaCubugu.data())
                return false;
        }
        return true;
    };
    EXPECT_TRUE(bannerOnde()); // the start screen shows it

    TfrGirisEkrani *g = kabuk->frGirisEkrani();
    ASSERT_TRUE(g);
    ASSERT_EQ(g->SutunButonu(0)->GetMyText(), QStringLiteral("Tek Kişi Oyna"));
    TMyButtonRect *b = g->SutunButonu(0);
    const QPoint p = b->mapTo(form.data(), b->rect().center());
    QWidget *w = form->childAt(p);
    ASSERT_TRUE(w);
    QTest::mouseClick(w, Qt::LeftButton, {}, w->mapFrom(form.data(), p));
    ASSERT_TRUE(form->frOffline());
    TOfflineOyunMasasiYuzey *y = yuzeyi(*form);
    ASSERT_TRUE(y);
    ASSERT_TRUE(y->acikMenu());

    // The start menu: the banner in front of the table, without its close bar.
    EXPECT_TRUE(bannerOnde());
    EXPECT_FALSE(reklamlar->KapatmaCubuguGorunur());
    QCoreApplication::processEvents();
    EXPECT_TRUE(form->grab().toImage().save(testOutputPath(QStringLiteral("offline_start_menu_banner.png"))));

    // The game starts: the banner goes.
    ASSERT_TRUE(menuyeDokun(*form, TfrOfflineOyunMenu::Baslat));
    EXPECT_FALSE(banner->isVisible());
    // A tap where the user's own badge lies on the table: his offline points on layer 1.
    QWidget *rozet = y->skorNick(0);
    ASSERT_TRUE(rozet);
    const QPoint r = rozet->mapTo(form.data(), rozet->rect().center());
    QWidget *hedef = form->childAt(r);
    ASSERT_TRUE(hedef == rozet || rozet->isAncestorOf(hedef));
    QTest::mouseClick(hedef, Qt::LeftButton, {}, hedef->mapFrom(form.data(), r));
    auto *f = dynamic_cast<TfrMyFrameDialog *>(kabuk->MyDialog()->GetFrame(1, false));
    ASSERT_TRUE(f);
    // The room's statistics dialog in its offline form: titled with the offline nick, the
    // values after ":  " in their own column, the blue bottom strip, 200 units high, no extra
    // points and no profile button.
    auto *puanim = qobject_cast<TfrNickimeTikladim *>(f->frame());
    ASSERT_TRUE(puanim);
    EXPECT_TRUE(puanim->isVisible());
    EXPECT_EQ(puanim->LNick->text(), GetUiText(516));
    EXPECT_EQ(puanim->Satirlar(), (QStringList{GetUiText(286) + " :  1000", GetUiText(290) + " :  0",
                                               GetUiText(291) + " :  0", GetUiText(292) + " :  0"}));
    auto *alt = puanim->findChild<ui::RectWidget *>(QStringLiteral("recAlt"));
    ASSERT_TRUE(alt);
    EXPECT_EQ(alt->fillColor(), 0xFF507ECAu);
    EXPECT_FALSE(puanim->ekstraPuanVar());
    EXPECT_EQ(puanim->BProfilim, nullptr);
    EXPECT_EQ(puanim->height(), RoundToInt(200 * kabuk->YCarpanVer()));
    ASSERT_TRUE(kabuk->Oturum().DMBaglantiIsleri());
    EXPECT_EQ(kabuk->Oturum().DMBaglantiIsleri()->Nickim, GetUiText(516));
    QCoreApplication::processEvents();
    EXPECT_TRUE(form->grab().toImage().save(testOutputPath(QStringLiteral("offline_own_badge_points.png"))));
    kabuk->MyDialog()->frYokEt(1);
    ASSERT_TRUE(QTest::qWaitFor([&] { return kabuk->MyDialog()->GetFrame(1, false) == nullptr; }, kCap));

    // The leave menu brings it back in front; going back to the game takes it away again.
    QWidget *cikis = y->cikisIkonu();
    ASSERT_TRUE(cikis);
    QTest::mouseClick(cikis, Qt::LeftButton, {}, cikis->rect().center());
    ASSERT_TRUE(y->acikMenu());
    EXPECT_EQ(y->acikMenu()->turNo(), 2);
    EXPECT_TRUE(bannerOnde());
    EXPECT_FALSE(reklamlar->KapatmaCubuguGorunur());
    ASSERT_TRUE(menuyeDokun(*form, TfrOfflineOyunMenu::OyunaDon));
    EXPECT_FALSE(banner->isVisible());

    form->frOyunAltYapi()->OfflineOyunFrameUcurBaslat();
    ASSERT_TRUE(QTest::qWaitFor([&] { return form->frOffline() == nullptr; }, kCap));
    delete form.data();
}

// The end of an offline game ("Tek Kişi Oyna") in the real program while the score table is
// open: the user peeks at the table during the computers' turns of the last hand, and the last
// hand ends under it. The table shows the final totals, the same as the badges, as soon as the
// scores change; the end menu does not come over it, and comes as soon as the user closes it.
// The game runs on a virtual clock; the human's turns are played on the models with the table
// closed, as a user closes it to play.
TEST_F(OfflineWiringTest, TheLastHandEndsUnderTheScoreTableWhichShowsTheFinalTotalsAndTheEndMenuFollowsIt)
{
    offline::SanalSaat saat;
    QPointer<TfrmOyun> form = saatliForm(saat, 21);
    ASSERT_TRUE(form);
    TfrOyunAltYapi *kabuk = form->frOyunAltYapi();
    TDmMyDialog *dialoglar = kabuk->MyDialog();
    TfrGirisEkrani *g = kabuk->frGirisEkrani();
    ASSERT_TRUE(g);
    ASSERT_EQ(g->SutunButonu(0)->GetMyText(), QStringLiteral("Tek Kişi Oyna"));
    tikla(*form, g->SutunButonu(0));
    auto *masa = dynamic_cast<TfrOffline *>(form->frOffline());
    ASSERT_TRUE(masa);
    auto *y = dynamic_cast<TOfflineOyunMasasiYuzey *>(kabuk->OfflineOyunMasasiYuzey());
    ASSERT_TRUE(y);
    ASSERT_TRUE(y->acikMenu());
    tikla(*form, y->acikMenu()->buton(TfrOfflineOyunMenu::Baslat));
    offline::OfflineOyun &oyun = masa->oyun();
    ASSERT_TRUE(oyun.oyunBasladi());
    ASSERT_TRUE(QTest::qWaitFor([&] { return !dialoglar->ekrandaDialogVarMi(); }, kCap));
    // The end menu's 12 s shortened: its time runs out while the table is still open.
    y->setOyunBittiMenuMs(20);

    // The score image in the table's top-right corner.
    QWidget *puanResmi = nullptr;
    for (QWidget *w : masa->findChildren<QWidget *>())
        if (w->accessibleName() == PuanTablosuAdi())
            puanResmi = w;
    ASSERT_TRUE(puanResmi);

    // The badges' scores as they read, and the score table's totals row as its cells show it.
    const auto rozetler = [&] {
        QStringList l;
        for (uint8_t s = 0; s < 4; ++s)
            l << y->skorNick(s)->skorYazisi();
        return l;
    };
    const auto tabloToplamlari = [&] {
        TfrPuanTablosu *t = masa->puanTablosu();
        return t ? t->gosterilenMetinler(t->satirSayisi() - 1) : QStringList();
    };
    // The table's cells show their texts once the list has laid its rows out.
    const auto ayni = [&] { return QTest::qWaitFor([&] { return tabloToplamlari() == rozetler(); }, kCap); };
    const auto tabloyuAc = [&] {
        tikla(*form, puanResmi);
        ASSERT_TRUE(masa->puanTablosu());
        ASSERT_TRUE(masa->puanTablosu()->isVisible());
        EXPECT_TRUE(ayni()) << tabloToplamlari().join(' ').toStdString() << " / " << rozetler().join(' ').toStdString();
    };
    const auto tabloyuKapat = [&] {
        TfrPuanTablosu *t = masa->puanTablosu();
        ASSERT_TRUE(t);
        QPushButton *tamam = nullptr;
        for (QPushButton *b : t->findChildren<QPushButton *>())
            if (b->text() == GetUiText(10))
                tamam = b;
        ASSERT_TRUE(tamam);
        tikla(*form, tamam);
    };

    // Up to the last hand, the human's turns on the models.
    const int sonEl = oyun.ortak().getBitisleIlgili();
    for (int i = 0; i < 400000 && oyun.ortak().kacinciEl() < sonEl && !oyun.oyunBitti(); ++i) {
        if (!saat.adim()) {
            ASSERT_TRUE(insanHamlesiOyna(oyun));
        }
    }
    ASSERT_EQ(oyun.ortak().kacinciEl(), sonEl);
    ASSERT_FALSE(oyun.oyunBitti());

    // The last hand: after each of his discards the user opens the score table and reads it
    // while the computers play; on his turn he closes it and plays.
    bool acikken = false; // the table is open (the game ends under it)
    for (int i = 0; i < 400000 && !oyun.oyunBitti(); ++i) {
        if (saat.adim())
            continue;
        if (masa->puanTablosu()) {
            acikken = false;
            tabloyuKapat();
            ASSERT_TRUE(QTest::qWaitFor([&] { return !masa->puanTablosu() && !dialoglar->ekrandaDialogVarMi(); }, kCap));
        }
        ASSERT_TRUE(insanHamlesiOyna(oyun));
        if (oyun.oyunBitti())
            break;
        tabloyuAc();
        acikken = true;
    }
    ASSERT_TRUE(oyun.oyunBitti());
    ASSERT_TRUE(acikken) << "this seed's game must end on a computer's turn";
    ASSERT_TRUE(masa->puanTablosu());

    // The last hand's scores are on the badges and on the open table alike.
    EXPECT_TRUE(ayni()) << tabloToplamlari().join(' ').toStdString() << " / " << rozetler().join(' ').toStdString();
    for (uint8_t s = 0; s < 4; ++s)
        EXPECT_EQ(y->skorNick(s)->skorYazisi(), QString::number(oyun.ortak().skorlar()[s]));
    // The rows: the nicks, one row per hand, the totals.
    EXPECT_EQ(masa->puanTablosu()->satirSayisi(), 1 + sonEl + 1);

    // The end menu's time runs out with the table open: it does not come over the table.
    ASSERT_TRUE(QTest::qWaitFor([&] { return y->oyunBittiMenusuDialogBekliyor(); }, kCap));
    EXPECT_FALSE(y->acikMenu());
    ASSERT_TRUE(masa->puanTablosu());
    EXPECT_TRUE(masa->puanTablosu()->isVisible());
    EXPECT_EQ(tabloToplamlari(), rozetler());
    // The last hand's row holds the last hand's scores.
    QStringList sonElPuanlari;
    for (uint8_t s = 0; s < 4; ++s)
        sonElPuanlari << QString::number(oyun.ortak().herElPuan(s, sonEl));
    EXPECT_EQ(masa->puanTablosu()->gosterilenMetinler(sonEl), sonElPuanlari);

    // The user closes the table: the end menu comes at once.
    tabloyuKapat();
    ASSERT_TRUE(QTest::qWaitFor([&] { return y->acikMenu() != nullptr; }, kCap));
    EXPECT_EQ(y->acikMenu()->turNo(), 3);
    EXPECT_FALSE(masa->puanTablosu());
    EXPECT_TRUE(y->acikMenu()->isVisible());

    form->frOyunAltYapi()->OfflineOyunFrameUcurBaslat();
    ASSERT_TRUE(QTest::qWaitFor([&] { return form->frOffline() == nullptr; }, kCap));
    delete form.data();
}
