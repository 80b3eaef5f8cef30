// The shell and the game facade through IOyunAltYapiIsleri: the facade binds itself to the shell
// it creates, the shell's requests (the single-player table, the session's table callbacks) reach
// the facade and its answers come back, and a shell without a facade warns and makes nothing.

#include "tests/support/KabukOrtami.h"
#include "tests/support/OyunIsleriSahtesi.h"
#include "tests/support/OyunTarafiSahtesi.h"
#include "tests/support/UyariSayaci.h"

#include "protocol/session/DMBaglantiIsleri.h"
#include "protocol/session/ITableTrafficTargets.h"
#include "shell/OyunAltYapisiYok.h"
#include "tables/OfflineOyunMasasiYuzey.h"
#include "tables/OyunAltYapi.h"

#include <QPointer>
#include <QTest>

#include <memory>
#include <vector>

namespace {

class OyunAltYapiBaglantisiTest : public KabukOrtami
{
protected:
    // The facade as the main form makes it, with the game side and the game's frame of the
    // test; the shell it makes is `kabuk`.
    std::unique_ptr<TOyunAltYapi> cepheyiKur(SahteOyunTarafi &oyun, QPointer<QWidget> &oyununCercevesi)
    {
        TOyunAltYapi::TOyunCallbacks cb;
        cb.oyun = &oyun;
        cb.OnOfflineFrameCreate = [&oyununCercevesi](QObject *) {
            oyununCercevesi = new QWidget;
            return oyununCercevesi.data();
        };
        return std::make_unique<TOyunAltYapi>(cb, [this](TOyunAltYapi &) -> IAltYapiKabuk * {
            kabuk = new TfrOyunAltYapi(&form, xx101, xxMac, wtHDPI, TExeSDegil, {}, sec);
            return kabuk.data();
        });
    }
};

} // namespace

TEST_F(OyunAltYapiBaglantisiTest, TheSinglePlayerTableIsMadeByTheFacadeTheShellIsBoundTo)
{
    SahteOyunTarafi oyun;
    std::vector<TAltYapiEventTur> &olaylar = oyun.olaylar;
    QPointer<QWidget> oyununCercevesi;
    auto altYapi = cepheyiKur(oyun, oyununCercevesi);
    ASSERT_TRUE(kabuk);
    EXPECT_EQ(&kabuk->OyunIsleri(), static_cast<IOyunAltYapiIsleri *>(altYapi.get()));

    // The start screen's single-player choice: the game's frame through the facade, then the
    // facade's own offline surface on it, and the facade tells the game.
    kabuk->TekKisiOyunuAc();
    ASSERT_TRUE(oyununCercevesi);
    EXPECT_EQ(kabuk->oyunGelistirenOfflineFrm(), oyununCercevesi.data());
    auto *yuzey = dynamic_cast<TOfflineOyunMasasiYuzey *>(kabuk->OfflineOyunMasasiYuzey());
    ASSERT_TRUE(yuzey);
    EXPECT_EQ(yuzey->parentWidget(), oyununCercevesi.data());
    EXPECT_EQ(olaylar, std::vector<TAltYapiEventTur>{aeOfflineOyunYuzeyOlustu});

    // The facade goes first (as in the main form): the shell is left with its stand-in.
    altYapi.reset();
    EXPECT_NE(dynamic_cast<TOyunAltYapisiYok *>(&kabuk->OyunIsleri()), nullptr);
}

// The single-player table's confirmed leave asks the shell that made it, which takes the game's
// frame and the surface down on a later turn and shows the start screen again.
TEST_F(OyunAltYapiBaglantisiTest, LeavingTheSinglePlayerTableAsksTheShellToTakeItDown)
{
    SahteOyunTarafi oyun;
    QPointer<QWidget> oyununCercevesi;
    auto altYapi = cepheyiKur(oyun, oyununCercevesi);
    kabuk->TekKisiOyunuAc();
    QPointer<TOfflineOyunMasasiYuzey> yuzey = dynamic_cast<TOfflineOyunMasasiYuzey *>(kabuk->OfflineOyunMasasiYuzey());
    ASSERT_TRUE(yuzey);

    yuzey->OfflineMasadanCik();
    EXPECT_TRUE(oyununCercevesi) << "the table goes on a later turn, not inside the surface's handler";
    ASSERT_TRUE(QTest::qWaitFor([&] { return oyununCercevesi.isNull(); }, 3000));
    EXPECT_TRUE(yuzey.isNull());
    EXPECT_EQ(kabuk->oyunGelistirenOfflineFrm(), nullptr);
    EXPECT_EQ(kabuk->OfflineOyunMasasiYuzey(), nullptr);
    EXPECT_EQ(oyun.olaylar, (std::vector<TAltYapiEventTur>{aeOfflineOyunYuzeyOlustu, aeOfflineFrameNullOldu}));
    altYapi.reset();
}

TEST_F(OyunAltYapiBaglantisiTest, TheSessionsTableCallbacksReachTheBoundFacade)
{
    kabuk = new TfrOyunAltYapi(&form, xx101, xxMac, wtHDPI, TExeSDegil, {}, sec);
    TDMBaglantiIsleri *dmb = kabuk->Oturum().DMBaglantiIsleri();
    ASSERT_TRUE(dmb);
    SahteOyunIsleri isler;
    QStringList gelen;
    isler.masaSohbeti = [&](const QString &nick, uint8_t, const QString &mesaj, const QString &, TAlphaColor, uint8_t,
                            uint8_t) { gelen << nick + QStringLiteral(": ") + mesaj; };
    isler.masayaOturdu = [&](bool, uint8_t masa, uint8_t yer, uint8_t, uint8_t, uint8_t,
                             const TKameraIzlemeIzinleri &, int32_t) {
        gelen << QStringLiteral("oturdu %1 %2").arg(masa).arg(yer);
    };
    isler.masaAcildi = [&](uint8_t masa, const QString &nick, int32_t, uint8_t, uint8_t, const TMasaRec &, bool,
                           bool) { gelen << QStringLiteral("masa %1 %2").arg(masa).arg(nick); };
    kabuk->OyunIsleriniBagla(&isler);

    // The session's table surface is the shell's session module, bound for the session's life.
    ASSERT_TRUE(dmb->MasaYuzeyi);
    dmb->MasaYuzeyi->MasayaMesaj(QStringLiteral("AYSE"), 0, QStringLiteral("selam"), QStringLiteral("selam"),
                                 0xFF000000u, 0, 0);
    dmb->MasaYuzeyi->MasayaOturdum(false, 4, 2, 0, 0, 1, TKameraIzlemeIzinleri{}, 0);
    dmb->OyunTarafi().MasaAcProc(7, QStringLiteral("VELI"), 1000, 0, 1, TMasaRec{}, false, true);
    EXPECT_EQ(gelen, (QStringList{QStringLiteral("AYSE: selam"), QStringLiteral("oturdu 4 2"),
                                  QStringLiteral("masa 7 VELI")}));
    kabuk->OyunIsleriniBagla(nullptr);
}

TEST_F(OyunAltYapiBaglantisiTest, WithoutAFacadeTheShellWarnsAndMakesNothing)
{
    kabuk = new TfrOyunAltYapi(&form, xx101, xxMac, wtHDPI, TExeSDegil, {}, sec);
    const TUyariSayaci uyarilar({QStringLiteral("no game facade yet: no offline game frame")});
    kabuk->TekKisiOyunuAc();
    EXPECT_EQ(kabuk->oyunGelistirenOfflineFrm(), nullptr);
    EXPECT_EQ(kabuk->OfflineOyunMasasiYuzey(), nullptr);
    EXPECT_EQ(uyarilar.satir(), 1u);
}
