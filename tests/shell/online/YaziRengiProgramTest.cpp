// The whole program against the local service, offscreen: what the user sees of his own chat
// lines while he types them, and the room's own pictures. The colour he picks shows in the text
// he types in the room's general chat, a private panel and a messenger chat (read from the drawn
// edit line); the general chat's colour key shows its picture over his colour and its send key
// the send picture; the statistics dialog of a guest shows the band his points are worth.

#include "tests/support/CanliProgramTesti.h"
#include "tests/support/PikselSayaci.h"
#include "tests/support/TestOutput.h"
#include "tests/support/TestSabitleri.h"

#include "messenger/KelvozTazuOrtak.h"
#include "messenger/LyOzel.h"
#include "messenger/LyOzeller.h"
#include "messenger/MsnListe.h"
#include "room/LobiParcalari.h"
#include "room/frGenelMesaj.h"
#include "room/frNickimeTikladim.h"
#include "room/frOzelMesaj.h"
#include "room/frOzellerTabYonetici.h"
#include "room/frRenkSecim.h"
#include "room/frTabAnaOdaIci.h"
#include "tables/NickListesi.h"
#include "tools/local_service/LocalServiceThread.h"
#include "tools/local_service/MessengerService.h"
#include "ui/base/ImageWidget.h"
#include "ui/controls/MyButtonRect.h"
#include "ui/controls/MyEdit.h"

#include <QApplication>
#include <QTest>

#include <cstdlib>

#include <gtest/gtest.h>

namespace {

// The colour the picker offers as its eighth.
const QColor kSecilenKirmizi(0xD1, 0x20, 0x0B);

class YaziRengiProgramTest : public CanliProgramTesti
{
protected:
    void servisSecenekleri(localsvc::ServiceOptions &o) override
    {
        o.script.minStepMs = 600000; // nobody comes or goes during a test
        o.script.maxStepMs = 600000;
        ucretliUye(o);
        o.roomCapacity = 100;
        o.messenger.book.steps.clear();
    }
    void hazirla() override { servisBaslat(); }

    TfrOzelMesaj *panel(const QString &nick) const { return oda()->Ozeller() ? oda()->Ozeller()->Panel(nick) : nullptr; }
    // The picker the colour key opened, its eighth colour tapped.
    void kirmiziSec()
    {
        TfrRenkSecim *secim = nullptr;
        ASSERT_TRUE(QTest::qWaitFor([&] { return (secim = katmanda<TfrRenkSecim>(1)) != nullptr; }, kCap));
        ASSERT_EQ(secim->kutular.size(), 12u);
        secim->kutular[7]->activate();
        ASSERT_TRUE(QTest::qWaitFor([&] { return katmanda<TfrRenkSecim>(1) == nullptr; }, kCap));
    }
    // Typed as a person types, then the drawn line is read.
    static int yazilanKirmizi(TMyEdit *e, const char *ad)
    {
        e->setFocus(Qt::MouseFocusReason);
        QTest::keyClicks(e, QStringLiteral("MMMMMMMM"));
        EXPECT_EQ(e->text(), QStringLiteral("MMMMMMMM")) << ad;
        EXPECT_TRUE(e->grab().toImage().save(testOutputPath(QStringLiteral("typed_colour_%1.png").arg(QLatin1String(ad)))));
        return piksel_sayaci::yakinPikselSayisi(e, kSecilenKirmizi);
    }
};

} // namespace

TEST_F(YaziRengiProgramTest, TheChosenColourShowsInTheTextTypedInTheRoomAPrivatePanelAndTheMessenger)
{
    ASSERT_NO_FATAL_FAILURE(ac());
    ASSERT_NO_FATAL_FAILURE(odayaGir());

    // The general chat: the colour key, the picker's red, the line typed.
    TMyButtonRect *genel = oda()->TagDugmesi(-18);
    ASSERT_TRUE(genel);
    genel->activate();
    TfrGenelMesaj *g = oda()->GenelMesaj();
    ASSERT_TRUE(g);
    g->iRRenk->activate();
    ASSERT_NO_FATAL_FAILURE(kirmiziSec());
    EXPECT_GT(yazilanKirmizi(g->EMesaj, "general"), 50);

    // A private panel with someone in the room.
    QString kisi;
    sunucuda([&](localsvc::GameServer &s) {
        for (const QString &n : s.roomNicks(0))
            if (s.script().isScripted(n))
                kisi = n;
    });
    ASSERT_FALSE(kisi.isEmpty());
    ASSERT_NO_FATAL_FAILURE(nickeDokun(kisi));
    ASSERT_TRUE(QTest::qWaitFor([&] { return panel(kisi) != nullptr; }, kCap));
    TfrOzelMesaj *p = panel(kisi);
    ASSERT_TRUE(p->iRRenk);
    p->iRRenk->activate();
    ASSERT_NO_FATAL_FAILURE(kirmiziSec());
    EXPECT_GT(yazilanKirmizi(p->EMesaj, "private"), 50);

    // A messenger chat with an online friend, the colour as the messenger's picker answers it.
    TKelvozTazuOrtak *m = messengerPaneliAc([](TKelvozTazuOrtak &k) {
        return cevrimiciArkadaslar(k) > 0
            && k.Oturum().Liste().BuKullaniciyiBul(QStringLiteral("ZEYNEP")) != nullptr;
    });
    ASSERT_TRUE(m);
    TMsnListe *l = m->Liste();
    TMsnListeModel &model = l->Model();
    TMsnListeSatir *s = m->Oturum().Liste().BuKullaniciyiBul(QStringLiteral("ZEYNEP"));
    ASSERT_TRUE(s);
    l->KaydirmaAyarla(std::max(0.0, model.SatirY(*s) - model.SatirH()));
    const QRect bolme = l->Bolme();
    l->BasVeBirak(QPointF(bolme.x() + model.SatirH() * 2, model.SatirY(*s) - l->Kaydirma() + model.SatirH() / 2));
    TLyOzel *c = m->Ozeller() ? m->Ozeller()->BuOzeliBulKullaniciAdi(QStringLiteral("ZEYNEP")) : nullptr;
    ASSERT_TRUE(c);
    c->ColourChosen(kSecilenKirmizi.rgba());
    EXPECT_GT(yazilanKirmizi(c->Edit(), "messenger"), 50);
}

// The general chat's colour key shows the colour picture over the own colour, its send key the
// send picture.
TEST_F(YaziRengiProgramTest, TheGeneralChatsKeysShowTheirPictures)
{
    ASSERT_NO_FATAL_FAILURE(ac());
    ASSERT_NO_FATAL_FAILURE(odayaGir());
    oda()->TagDugmesi(-18)->activate();
    TfrGenelMesaj *g = oda()->GenelMesaj();
    ASSERT_TRUE(g);
    QCoreApplication::processEvents();
    const auto gosterir = [](const ui::ImageWidget *w, const QImage &beklenen) {
        return w && !w->isHidden() && !w->pixmap().isNull()
            && w->pixmap().toImage().convertToFormat(QImage::Format_ARGB32)
            == beklenen.convertToFormat(QImage::Format_ARGB32);
    };
    ASSERT_TRUE(g->iRRenk->image);
    EXPECT_TRUE(gosterir(g->iRRenk->image, lobi::Resim(QStringLiteral("color_p"))));
    EXPECT_TRUE(gosterir(g->iRGonder->image, lobi::Resim(QStringLiteral("gonder"))));
    // On the screen: the picture's four dots over the key's fill, and the send picture's blue.
    EXPECT_GT(piksel_sayaci::yakinPikselSayisi(g->iRRenk, QColor(0x43, 0xA0, 0x47), 30), 10);
    EXPECT_GT(piksel_sayaci::yakinPikselSayisi(g->iRRenk, QColor(0xFB, 0x8C, 0x00), 30), 10);
    EXPECT_GT(piksel_sayaci::yakinPikselSayisi(g->iRGonder, QColor(0x1E, 0x88, 0xE5), 30), 30);
    EXPECT_TRUE(g->grab().toImage().save(testOutputPath("general_chat_keys.png")));
}

// A guest with 2000 points: the nick list greys him, his statistics show the band his points
// are worth (green).
TEST_F(YaziRengiProgramTest, AGuestsStatisticsShowTheBandOfHisPoints)
{
    ASSERT_NO_FATAL_FAILURE(ac());
    ASSERT_NO_FATAL_FAILURE(odayaGir());
    const QString misafir = QStringLiteral("M1234");
    ASSERT_TRUE(IsGuestNick(misafir));
    bool geldi = false;
    sunucuda([&](localsvc::GameServer &s) { geldi = s.crowdArrives(0, misafir, 2000); });
    ASSERT_TRUE(geldi);
    ASSERT_TRUE(QTest::qWaitFor([&] {
        oda()->NickListesi()->Yenile();
        return oda()->NickListesi()->NickSirasi(misafir) >= 0;
    }, kCap));
    ASSERT_NO_FATAL_FAILURE(nickeDokun(misafir));
    ASSERT_TRUE(QTest::qWaitFor([&] { return panel(misafir) != nullptr; }, kCap));
    panel(misafir)->Satir(TfrOzelMesaj::tgPuani)->activate();
    TfrNickimeTikladim *st = nullptr;
    ASSERT_TRUE(QTest::qWaitFor([&] { return (st = katmanda<TfrNickimeTikladim>(1)) != nullptr; }, kCap));
    QCoreApplication::processEvents();
    EXPECT_EQ(st->Satirlar().value(0), QStringLiteral("Puan :  2000"));
    ASSERT_TRUE(st->i1->isVisible());
    EXPECT_TRUE(st->grab().toImage().save(testOutputPath("guest_statistics_band.png")));
    EXPECT_GT(piksel_sayaci::yakinPikselSayisi(st->i1, QColor(0x43, 0xA0, 0x47), 24), 20);
    EXPECT_EQ(piksel_sayaci::yakinPikselSayisi(st->i1, QColor(0x9E, 0x9E, 0x9E), 24), 0);
}
