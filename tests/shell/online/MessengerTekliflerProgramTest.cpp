// The whole program against the local service, offscreen: the messenger from the room menu,
// friend offers (one accepted, the contact appears in the list; one refused; one from a friend
// already listed, dropped), a profile picture shown and bad ones (not a JPEG, a declared size far
// too large), a contact added by nick, the online search over two pages with an offer from the
// results, and a search answer whose count runs past its bytes.

#include "tests/support/CanliProgramTesti.h"
#include "tests/support/TestOutput.h"
#include "tests/support/TestSabitleri.h"

#include "messenger/KelvozTazuOrtak.h"
#include "messenger/LyKisiEkle.h"
#include "messenger/LyTeklifler.h"
#include "messenger/MessengerMetinleri.h"
#include "messenger/RecTeklifSatir.h"
#include "messenger/frArama.h"
#include "messenger/frAramaSonuclari.h"
#include "messenger/frProfilResimGoster.h"
#include "messenger/model/MsnListeModel.h"
#include "room/frTabAnaOdaIci.h"
#include "shell/frmOyun.h"
#include "tests/tools/local_service/MessengerKaydi.h"
#include "tools/local_service/LocalServiceThread.h"
#include "ui/base/LabelWidget.h"
#include "ui/controls/MyButtonRect.h"
#include "ui/controls/MyEdit.h"
#include "ui/plus/DialogYonetici.h"
#include "ui/plus/Ekran.h"
#include "ui/plus/frHintDialogPlus.h"
#include "ui/plus/frInputDialogPlus.h"

#include <QTest>

#include <gtest/gtest.h>

#include <functional>

namespace {

class MessengerTekliflerProgramTest : public CanliProgramTesti
{
protected:
    void servisSecenekleri(localsvc::ServiceOptions &o) override
    {
        ucretliUye(o);
        o.messenger.book.steps.clear();
    }
    void hazirla() override
    {
        servisBaslat();
        // What the messenger relays and keeps nothing of, noted on the service's thread.
        mesenger([this](localsvc::MessengerService &m) { m.setObserver(kayit); });
        ac();
    }
    // Read through mesenger(), on the service's thread.
    std::shared_ptr<MessengerKaydi> kayit = std::make_shared<MessengerKaydi>();
    QStringList servisten(QStringList (MessengerKaydi::*f)(const QString &) const)
    {
        QStringList l;
        mesenger([&](localsvc::MessengerService &) { l = (*kayit.*f)(QStringLiteral("DENEME")); });
        return l;
    }
    TKelvozTazuOrtak *panelAc()
    {
        odayaGir();
        if (HasFatalFailure())
            return nullptr;
        return messengerPaneliAc([](TKelvozTazuOrtak &p) { return p.Oturum().Liste().getBaslik(1)->KisiSayisi() == 16; });
    }
    TDialogYonetici &yon(TKelvozTazuOrtak *p) { return *p->Ekran()->getDialogYonetici(); }
    QString hint(TKelvozTazuOrtak *p, const QString &id)
    {
        auto *h = qobject_cast<TfrHintDialogPlus *>(yon(p).BuidliyiVer(id));
        return h && h->LMesaj ? h->LMesaj->text() : QString();
    }
    int grup(TKelvozTazuOrtak *p, const QString &nick)
    {
        const TMsnListeSatir *s = p->Oturum().Liste().BuKullaniciyiBul(nick);
        return s ? s->getUstBaslikID() : 0;
    }
    template<class T> T *dialogda(TKelvozTazuOrtak *p, const QString &id)
    {
        return qobject_cast<T *>(yon(p).YuzeyDialogUzerindekiNesneyiVer(id));
    }
    // Waits for the frame of a kind in the panel's surface dialog of that id, and for a condition
    // on it; null when it did not come.
    template<class T>
    T *dialogdaBekle(TKelvozTazuOrtak *p, const QString &id, const std::function<bool(T *)> &kosul = {})
    {
        T *f = nullptr;
        const auto hazir = [&] { return (f = dialogda<T>(p, id)) != nullptr && (!kosul || kosul(f)); };
        EXPECT_TRUE(QTest::qWaitFor(hazir, kCap)) << qPrintable(id);
        return hazir() ? f : nullptr;
    }
    // Waits until the panel's surface dialog of that id has gone.
    bool dialogGitti(TKelvozTazuOrtak *p, const QString &id)
    {
        return QTest::qWaitFor([&] { return !yon(p).BuidliyiVer(id); }, kCap);
    }
    void ekran(const char *ad) { EXPECT_TRUE(form->grab().toImage().save(testOutputPath(ad))) << ad; }
};

} // namespace

TEST_F(MessengerTekliflerProgramTest, OffersAcceptedRefusedAndAPictureShown)
{
    TKelvozTazuOrtak *panel = panelAc();
    ASSERT_TRUE(panel);
    TLyTeklifler *sayfa = panel->Teklifler();
    mesenger([](localsvc::MessengerService &m) {
        m.offerFrom(QStringLiteral("DENEME"), QStringLiteral("DERYA"));
        m.offerFrom(QStringLiteral("DENEME"), QStringLiteral("ZEYNEP")); // a friend already: dropped
        m.offerFrom(QStringLiteral("DENEME"), QStringLiteral("PINAR"));
    });
    ASSERT_TRUE(QTest::qWaitFor([&] { return sayfa->SatirSayisi() == 2; }, kCap));
    ASSERT_TRUE(panel->TeklifTabi());
    EXPECT_TRUE(panel->TeklifTabi()->GetMesajGeldi());
    EXPECT_EQ(sayfa->Satir(0)->getNick(), QStringLiteral("DERYA"));
    EXPECT_EQ(sayfa->Satir(1)->getNick(), QStringLiteral("PINAR"));
    panel->TeklifTabi()->activate();
    ASSERT_TRUE(QTest::qWaitFor([&] { return sayfa->isVisible(); }, kCap));
    EXPECT_FALSE(panel->TeklifTabi()->GetMesajGeldi());
    ekran("messenger_offers_in_room.png");

    // DERYA has a picture: "Resmi" shows it in the viewer.
    sayfa->Satir(0)->Buton(1)->activate();
    TfrProfilResimGoster *v = dialogdaBekle<TfrProfilResimGoster>(panel, QStringLiteral("frYuzeyDialogPlus"));
    ASSERT_TRUE(v);
    EXPECT_TRUE(v->ResimVar());
    EXPECT_EQ(v->LNick->text(), QStringLiteral("DERYA"));
    ekran("messenger_picture_in_room.png");
    v->Bkapat->activate();
    ASSERT_TRUE(dialogGitti(panel, QStringLiteral("frYuzeyDialogPlus")));

    // Accepted: the contact is in the friends group and the service knows.
    sayfa->Satir(0)->Buton(2)->activate();
    ASSERT_TRUE(QTest::qWaitFor([&] { return grup(panel, QStringLiteral("DERYA")) == 1; }, kCap));
    EXPECT_EQ(servisten(&MessengerKaydi::acceptedOffers), QStringList{QStringLiteral("DERYA")});
    ASSERT_TRUE(QTest::qWaitFor([&] {
        return hint(panel, QStringLiteral("BeklenmedikHataTeklifHint")) == Msn(29);
    }, kCap));
    EXPECT_EQ(panel->Oturum().Liste().getBaslik(1)->KisiSayisi(), 17);
    // Refused: the last row goes, and with it the tab; the contact list is shown.
    ASSERT_TRUE(QTest::qWaitFor([&] { return sayfa->SatirSayisi() == 1; }, kCap));
    sayfa->Satir(0)->Buton(3)->activate();
    ASSERT_TRUE(QTest::qWaitFor([&] { return !panel->TeklifTabi(); }, kCap));
    EXPECT_EQ(panel->TabEkranIndis(), 1);
    ASSERT_TRUE(QTest::qWaitFor([&] {
        return servisten(&MessengerKaydi::refusedOffers) == QStringList{QStringLiteral("PINAR")};
    }, kCap));
    EXPECT_EQ(grup(panel, QStringLiteral("PINAR")), 0);

    // Bad pictures: not a JPEG, and a JPEG declaring 65520 x 65520: the viewer says so.
    QByteArray buyuk = localsvc::MessengerService::samplePicture(0x808080);
    for (int i = 0; i + 8 < buyuk.size(); ++i)
        if (uchar(buyuk[i]) == 0xFF && uchar(buyuk[i + 1]) == 0xC0) {
            buyuk[i + 5] = char(0xFF);
            buyuk[i + 6] = char(0xF0);
            buyuk[i + 7] = char(0xFF);
            buyuk[i + 8] = char(0xF0);
            break;
        }
    for (const QByteArray &kotu : {QByteArray("this is not a picture"), buyuk}) {
        mesenger([&](localsvc::MessengerService &m) { m.setPicture(QStringLiteral("BUSE"), kotu); });
        panel->ResimIste(QStringLiteral("BUSE"), 2, panel);
        TfrProfilResimGoster *k = dialogdaBekle<TfrProfilResimGoster>(panel, QStringLiteral("frYuzeyDialogPlus"));
        ASSERT_TRUE(k);
        EXPECT_FALSE(k->ResimVar());
        EXPECT_FALSE(k->LHata->isHidden());
        k->BkapatClick();
        ASSERT_TRUE(dialogGitti(panel, QStringLiteral("frYuzeyDialogPlus")));
    }
}

TEST_F(MessengerTekliflerProgramTest, AContactAddedByNickAndOneFoundByTheSearch)
{
    TKelvozTazuOrtak *panel = panelAc();
    ASSERT_TRUE(panel);
    panel->KisiEkleTabi()->activate();
    TLyKisiEkle *sayfa = panel->KisiEkle();
    ASSERT_TRUE(QTest::qWaitFor([&] { return sayfa->isVisible(); }, kCap));

    // By nick: the input box, the offer, the answer; the scripted person accepts a moment later.
    sayfa->NickileAraButonu()->activate();
    auto *kutu = qobject_cast<TfrInputDialogPlus *>(yon(panel).BuidliyiVer(QStringLiteral("nickileara")));
    ASSERT_TRUE(kutu);
    kutu->getEdit()->setText(QStringLiteral(" kaan "));
    kutu->Cevapla(drTamam);
    ASSERT_TRUE(QTest::qWaitFor([&] { return hint(panel, QStringLiteral("BHHint")) == Msn(30); }, kCap));
    EXPECT_EQ(servisten(&MessengerKaydi::sentOffers), QStringList{QStringLiteral("KAAN")});
    ASSERT_TRUE(QTest::qWaitFor([&] { return grup(panel, QStringLiteral("KAAN")) == 1; }, kCap));
    // A nick the service does not know: its refusal text.
    yon(panel).TumunuYokEt();
    EXPECT_TRUE(sayfa->NickeTeklifOrtak(QStringLiteral("kimseyok")));
    ASSERT_TRUE(QTest::qWaitFor([&] { return hint(panel, QStringLiteral("BHHint")) == Msn(31) + "!"; }, kCap));
    yon(panel).TumunuYokEt();
    // An answer the client has no text for still ends the wait: the waiting toast goes, nothing
    // shows in its place.
    mesenger([](localsvc::MessengerService &m) { m.setOfferAnswer(50); });
    EXPECT_TRUE(sayfa->NickeTeklifOrtak(QStringLiteral("birisi")));
    ASSERT_TRUE(yon(panel).BuidliyiVer(QStringLiteral("NickEklemeHint")));
    ASSERT_TRUE(QTest::qWaitFor([&] { return servisten(&MessengerKaydi::sentOffers).contains(QStringLiteral("BIRISI")); }, kCap));
    ASSERT_TRUE(QTest::qWaitFor([&] { return !yon(panel).BuidliyiVer(QStringLiteral("NickEklemeHint")); }, kCap))
        << "the waiting toast stayed up";
    EXPECT_FALSE(yon(panel).BuidliyiVer(QStringLiteral("BHHint")));
    EXPECT_EQ(yon(panel).acikSayisi(), 0);
    mesenger([](localsvc::MessengerService &m) { m.setOfferAnswer(-1); });

    // The online search: counts, women, two pages.
    sayfa->OnlineAraButonu()->activate();
    TfrArama *arama = dialogdaBekle<TfrArama>(panel, QStringLiteral("frOAraYuzeyDialogPlus"));
    ASSERT_TRUE(arama);
    EXPECT_EQ(arama->L1->text(), QStringLiteral("Online: 20   Erkek: 10   Bayan: 10"));
    ekran("messenger_search_in_room.png");
    arama->iBayanClick();
    arama->BAraClick();
    const auto sonuclar = [&](int satir) {
        return dialogdaBekle<TfrAramaSonuclari>(panel, QStringLiteral("frOASonucYuzeyDialogPlus"),
                                                [satir](TfrAramaSonuclari *d) { return d->SatirSayisi() == satir; });
    };
    TfrAramaSonuclari *sonuc = sonuclar(8);
    ASSERT_TRUE(sonuc);
    EXPECT_FALSE(sonuc->Bsonraki->isHidden());
    ekran("messenger_search_results_in_room.png");
    sonuc->Bsonraki->activate();
    sonuc = sonuclar(2);
    ASSERT_TRUE(sonuc);
    EXPECT_TRUE(sonuc->Bsonraki->isHidden());
    const QString nick = sonuc->Satir(0)->getNick();
    sonuc->Satir(0)->Buton(2)->activate(); // "Teklif Et"
    ASSERT_TRUE(QTest::qWaitFor([&] { return grup(panel, nick) == 1; }, kCap));
    EXPECT_TRUE(servisten(&MessengerKaydi::sentOffers).contains(nick));

    // A search answer whose count runs past its bytes changes nothing; the line stays usable.
    yon(panel).TumunuYokEt();
    sayfa->AramaPaketiGonder(1, 1);
    QByteArray bozuk("\x48\x00\x09\x00\x00\x00\x01\x01\xC8", 9); // 72, ok, next 9, more, women, 200 people
    bozuk += QByteArray("\x04" "ARDA" "\x14", 6);
    mesenger([&](localsvc::MessengerService &m) { m.sendRaw(QStringLiteral("DENEME"), bozuk); });
    ASSERT_TRUE(dialogdaBekle<TfrAramaSonuclari>(panel, QStringLiteral("frOASonucYuzeyDialogPlus")));
    int istek = 0;
    mesenger([&](localsvc::MessengerService &m) { istek = m.searchRequests(); });
    EXPECT_EQ(istek, 3);
    EXPECT_TRUE(panel->Oturum().GirisYapildi());
}
