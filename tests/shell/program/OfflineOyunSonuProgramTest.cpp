// The end of an offline game ("Tek Kişi Oyna") in the real program while the score table is
// open: the user peeks at the table during the computers' turns of the last hand, and the last
// hand ends under it. The table shows the final totals, the same as the badges, as soon as the
// scores change; the end menu does not come over it, and comes as soon as the user closes it.
// The game runs on a virtual clock; the human's turns are played on the models with the table
// closed, as a user closes it to play.

#include "tests/support/ProgramOrtami.h"

#include "tests/support/InsanHamlesi.h"
#include "tests/support/KabukDublorleri.h"
#include "tests/support/TestOturumu.h"

#include "common/UiTexts.h"
#include "okey/TasAdlari.h"
#include "okey/table/frOffline.h"
#include "okey/table/frPuanTablosu.h"
#include "okey_core/offline/OfflineSaat.h"
#include "shell/GercekKabukServisleri.h"
#include "shell/OfflineMasaCercevesi.h"
#include "shell/frGirisEkrani.h"
#include "shell/frmOyun.h"
#include "tables/OfflineOyunMasasiYuzey.h"
#include "tables/OyunAltYapi.h"
#include "tables/SkorNick.h"
#include "tables/frOfflineOyunMenu.h"
#include "ui/controls/MyButtonRect.h"
#include "ui/dialogs/DmMyDialog.h"

#include <QPointer>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

namespace {

// A session module that never connects; its own-user fields hold the offline identity.
class BaglanmayanOturum : public IKabukOturumu
{
public:
    BaglanmayanOturum()
    {
        TTestGeriCagirmalari g;
        g.UiText = [](int i) { return GetUiText(i); };
        m_dmb = std::make_unique<TTestOturumu>(nullptr, xx101, xxMac, std::move(g));
    }
    void BaglantiBaslangic() override {}
    void BuServerSecildiBaglan(const QString &, int) override {}
    void BaglantiyiUcur() override {}
    void SetYerelKimlik(const QString &, const QString &) override {}
    bool Beles() const override { return false; }
    void SetBeles(bool) override {}
    IOyunOturumu *OyunOturumu() override { return nullptr; }
    QString GetServerOdaIsmicaption(uint8_t) const override { return QString(); }
    uint8_t MasadakiYerim() const override { return 0; }
    uint8_t OyuncuMuyum() const override { return 0; }
    TDMBaglantiIsleri *DMBaglantiIsleri() override { return m_dmb.get(); }

private:
    std::unique_ptr<TTestOturumu> m_dmb;
};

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

class OfflineOyunSonuProgramTest : public ProgramOrtamiTest
{
};

TEST_F(OfflineOyunSonuProgramTest, TheLastHandEndsUnderTheScoreTableWhichShowsTheFinalTotalsAndTheEndMenuFollowsIt)
{
    offline::SanalSaat saat;
    TfrmOyunAyarlari a;
    a.servisler.oturum = [](TfrOyunAltYapi &) { return std::make_unique<BaglanmayanOturum>(); };
    a.servisler.navigasyon = [](TfrOyunAltYapi &) { return std::make_unique<TBosNavigasyon>(); };
    a.secenekler.parolaKasasi = std::make_shared<TDosyaAnahtarliParolaKasasi>(dir.filePath(QStringLiteral("k.key")));
    a.cerceveler.offline = [&](QObject *, TOyunAltYapi &altYapi, QWidget &anaForm) -> QWidget * {
        offline::OfflineAyarlar ayar;
        ayar.tohum = 21;
        return new TOfflineMasaCercevesi(nullptr, &altYapi, TOfflineMasaCercevesi::FormResimleri(anaForm), ayar,
                                         &saat);
    };
    a.uygulamayiSonlandir = [] {};
    QPointer<TfrmOyun> form = new TfrmOyun(std::move(a));
    form->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(form.data()));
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
    ASSERT_TRUE(QTest::qWaitFor([&] { return !dialoglar->ekrandaDialogVarMi(); }, 2000));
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
    const auto ayni = [&] { return QTest::qWaitFor([&] { return tabloToplamlari() == rozetler(); }, 2000); };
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
            ASSERT_TRUE(QTest::qWaitFor([&] { return !masa->puanTablosu() && !dialoglar->ekrandaDialogVarMi(); }, 2000));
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
    ASSERT_TRUE(QTest::qWaitFor([&] { return y->oyunBittiMenusuDialogBekliyor(); }, 3000));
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
    ASSERT_TRUE(QTest::qWaitFor([&] { return y->acikMenu() != nullptr; }, 2000));
    EXPECT_EQ(y->acikMenu()->turNo(), 3);
    EXPECT_FALSE(masa->puanTablosu());
    EXPECT_TRUE(y->acikMenu()->isVisible());

    form->frOyunAltYapi()->OfflineOyunFrameUcurBaslat();
    ASSERT_TRUE(QTest::qWaitFor([&] { return form->frOffline() == nullptr; }, 3000));
    delete form.data();
}
