// The private panel in a chat room: the offer rows (private chat, camera, photo) with their
// limits, and the camera link through the room's camera hook (a recording stand-in here; the
// shell fills it with the camera library's link): set-up, live frames only while watching, a
// photo without a link that the next line removes, the cut by the other side and by the close row.

#include "tests/support/OdaOrtami.h"

#include "common/UiTexts.h"
#include "room/IOzelKameraBaglantisi.h"
#include "room/frOzelMesaj.h"
#include "room/frOzellerTabYonetici.h"
#include "tables/model/NickListesiModel.h"
#include "ui/controls/MyButtonRect.h"
#include "ui/controls/MyEdit.h"
#include "ui/controls/YazismaAlani.h"
#include "ui/dialogs/MyDialogFrame.h"
#include "ui/dialogs/frHintDialog.h"

#include <gtest/gtest.h>

namespace {

using odaortami::SahteOdaKabuk;

struct KameraKaydi
{
    bool baglanti = false;
    bool izliyor = false;
    bool foto = false;
    int kur = 0, kopart = 0, goster = 0, zemin = 0;
    TOzelKameraAyar ayar;
};

class SahteKamera : public IOzelKameraBaglantisi
{
public:
    explicit SahteKamera(KameraKaydi &k) : m_k(k) {}
    bool BaglantiVar() const override { return m_k.baglanti; }
    bool IzliyorMuyum() const override { return m_k.izliyor; }
    bool Kur() override
    {
        ++m_k.kur;
        const bool yeni = !m_k.baglanti;
        m_k.baglanti = m_k.izliyor = true;
        m_k.foto = false;
        return yeni;
    }
    bool Kopart(bool) override
    {
        ++m_k.kopart;
        const bool vardi = m_k.baglanti;
        m_k.baglanti = m_k.izliyor = m_k.foto = false;
        return vardi;
    }
    bool JpgStreamGoster(const TMemoryStream &, bool iletisimde) override
    {
        ++m_k.goster;
        if (!iletisimde)
            m_k.foto = true;
        return true;
    }
    bool FotoGosteriliyor() const override { return m_k.foto; }
    void FotoyuKaldir() override { m_k.foto = false; }
    void ZemineGec() override { ++m_k.zemin; }

private:
    KameraKaydi &m_k;
};

class ChatOdaKabuk : public SahteOdaKabuk
{
public:
    TOyunNo oyunNo() const override { return xxChat; }
    void SuperOlunGoster() override { log << QStringLiteral("superOlun"); }
    std::unique_ptr<IOzelKameraBaglantisi> OzelKameraBaglantisiAc(QWidget *, QWidget *, const QString &nick,
                                                                   TOzelKameraAyar ayar) override
    {
        log << QStringLiteral("kamera ") + nick;
        kayit.ayar = std::move(ayar);
        return kameraYok ? nullptr : std::make_unique<SahteKamera>(kayit);
    }
    KameraKaydi kayit;
    bool kameraYok = false;
};

class OzelKameraTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        pencere.resize(800, 480);
        pencere.show();
        dialog = std::make_unique<TDmMyDialog>(&pencere, nullptr, kabuk.xc, kabuk.yc, 480, 800, 1, true);
        dmb = odaortami::odaOturumu(xxChat, QStringLiteral("DENEME"));
        dmb->ParaliCesitNom = 0;
        dmb->KameramVarMi = true;
        kabuk.dialog = dialog.get();
        kabuk.dmb = dmb.get();
        TChatKisi k;
        k.Nick = QStringLiteral("AYSE");
        k.Kamera = 1;
        k.Ses = 1;
        k.Yas = 25;
        k.Sehir = QStringLiteral("İzmir");
        k.Ozelmesajistemiyor = reddediyor;
        liste()->Ekle(k, false, 0, 0);
        liste()->SetChatFotoGonderebilir(QStringLiteral("AYSE"), 1);
        zemin.resize(700, 420);
        yon = std::make_unique<TfrOzellerTabYonetici>(&zemin, kabuk, TOzelOdaBaglantisi{});
        yon->Ekle(QStringLiteral("AYSE"), 1);
        p = yon->Panel(QStringLiteral("AYSE"));
        ASSERT_TRUE(p);
    }
    void TearDown() override
    {
        yon.reset();
        dialog.reset();
        dmb.reset();
    }
    TNickListesiModel *liste() const { return dynamic_cast<TNickListesiModel *>(dmb->NickListesi()); }
    QString ipucu()
    {
        TMyDialogFrame *f = dialog->GetFrame(1, false);
        auto *h = dynamic_cast<TfrHintDialog *>(f);
        return h ? h->LMesaj->text() : QString();
    }
    QStringList satirlar() const { return p->YazismaAlani->TumYazilariVer(); }
    bool satirVar(int metin) const
    {
        for (const QString &s : satirlar())
            if (s.trimmed() == GetUiText(metin))
                return true;
        return false;
    }

    uint8_t reddediyor = 0;
    QWidget pencere;
    QWidget zemin;
    std::unique_ptr<TDmMyDialog> dialog;
    std::unique_ptr<TDMBaglantiIsleri> dmb;
    ChatOdaKabuk kabuk;
    std::unique_ptr<TfrOzellerTabYonetici> yon;
    TfrOzelMesaj *p = nullptr;
};

TEST_F(OzelKameraTest, ChatRoomsHaveTheThreeOfferRowsAndTheHeaderTellsHisCamera)
{
    for (auto [tag, metin] : {std::pair{int(TfrOzelMesaj::tgYazismaTeklif), 322},
                              std::pair{int(TfrOzelMesaj::tgKameraTeklif), 323},
                              std::pair{int(TfrOzelMesaj::tgFotoGonder), 324}}) {
        ASSERT_TRUE(p->Satir(tag)) << tag;
        EXPECT_EQ(p->Satir(tag)->GetMyText(), GetUiText(metin));
    }
    EXPECT_FALSE(p->Satir(TfrOzelMesaj::tgPuani));
    // He accepts photos: the panel says so at creation.
    EXPECT_TRUE(satirVar(269));
    EXPECT_TRUE(p->LNickBilgi->text().endsWith(GetUiText(144)));
    // The header: nick, then gender, age and city two blanks apart, then the camera.
    EXPECT_EQ(p->LNickBilgi->text(), QStringLiteral("AYSE   ") + GetUiText(14) + QStringLiteral("  25  ") +
                                         QString::fromUtf8("İzmir") + QStringLiteral("   ") + GetUiText(144));
    yon->KameraOlmaDurumuDegisti(QStringLiteral("AYSE"), 0);
    EXPECT_TRUE(p->LNickBilgi->text().endsWith(GetUiText(145)));
    EXPECT_FALSE(p->KameraSatiriGorunuyor());
}

TEST_F(OzelKameraTest, CameraOfferNeedsAShortConversationFirstAndIsSpacedByFifteenSeconds)
{
    p->HandlePrivatePanelMenuClick(TfrOzelMesaj::tgKameraTeklif);
    EXPECT_EQ(ipucu(), GetUiText(228));
    for (int i = 0; i < 2; ++i) {
        p->OzelMesajGeldi(QStringLiteral("DENEME : merhaba"), 0xFF000000, false);
        p->OzelMesajGeldi(QStringLiteral("AYSE : selam"), 0xFF000000, true);
    }
    p->HandlePrivatePanelMenuClick(TfrOzelMesaj::tgKameraTeklif);
    EXPECT_TRUE(satirVar(232));
    EXPECT_FALSE(p->Satir(TfrOzelMesaj::tgKameraTeklif)->GetEnabled());
    // His answer enables the row again; a new offer at once is too soon.
    yon->TeklifSonucuGeldi(QStringLiteral("AYSE"), 1);
    EXPECT_TRUE(p->Satir(TfrOzelMesaj::tgKameraTeklif)->GetEnabled());
    // It restamps the camera offer, not the private-chat offer.
    EXPECT_LT(liste()->GetChatZamanDegisken(2, QStringLiteral("AYSE")), 10000.0);
    EXPECT_GE(liste()->GetChatZamanDegisken(1, QStringLiteral("AYSE")), 60000.0);
    p->HandlePrivatePanelMenuClick(TfrOzelMesaj::tgKameraTeklif);
    EXPECT_EQ(ipucu(), GetUiText(231));
    // After the 40-second rule he can get no more camera offers.
    liste()->SetChatArtikTeklifGonderemez(QStringLiteral("AYSE"), true);
    EXPECT_TRUE(liste()->GetChatArtikTeklifGonderemez(QStringLiteral("AYSE")));
}

TEST_F(OzelKameraTest, AnAcceptedOfferSetsTheLinkUpAndHisCutTakesItDown)
{
    yon->KameraTeklifiKabulEdildi(QStringLiteral("AYSE"));
    EXPECT_EQ(kabuk.kayit.kur, 1);
    EXPECT_TRUE(p->KameraSatiriGorunuyor());
    EXPECT_TRUE(satirVar(237));
    // Between two non-members the link knows its 40-second rule.
    EXPECT_TRUE(kabuk.kayit.ayar.ikisideparalidegil);
    // Already linked: the camera offer says so.
    p->HandlePrivatePanelMenuClick(TfrOzelMesaj::tgKameraTeklif);
    EXPECT_EQ(ipucu(), GetUiText(227));
    // A live frame is shown while linked; his camera off turns his view to its background.
    TMemoryStream jpg;
    EXPECT_TRUE(yon->JpgStreamGoster(QStringLiteral("AYSE"), jpg, true));
    yon->KameraZemineGec(QStringLiteral("AYSE"));
    EXPECT_EQ(kabuk.kayit.zemin, 1);
    // He cut the link (screen event 34): line 219, the row goes.
    yon->KameraKopartOrtakChat(QStringLiteral("AYSE"));
    EXPECT_TRUE(satirVar(219));
    EXPECT_FALSE(p->KameraSatiriGorunuyor());
    EXPECT_FALSE(kabuk.kayit.baglanti);
    // A live frame without a link is dropped.
    EXPECT_FALSE(yon->JpgStreamGoster(QStringLiteral("AYSE"), jpg, true));
    // The 40-second rule cut: the nick is flagged and the line written.
    yon->KameraTeklifiKabulEdildi(QStringLiteral("AYSE"));
    kabuk.kayit.baglanti = false;
    kabuk.kayit.ayar.sureDoldu();
    EXPECT_TRUE(liste()->GetChatArtikTeklifGonderemez(QStringLiteral("AYSE")));
    EXPECT_FALSE(p->KameraSatiriGorunuyor());
}

TEST_F(OzelKameraTest, APhotoIsShownWithoutALinkUntilTheNextLine)
{
    TMemoryStream jpg;
    EXPECT_TRUE(yon->JpgStreamGoster(QStringLiteral("AYSE"), jpg, false));
    EXPECT_TRUE(p->KameraSatiriGorunuyor());
    EXPECT_TRUE(p->LNickBilgi->isVisibleTo(p)); // a photo leaves the header
    yon->OzelMesajGeldi(QStringLiteral("AYSE"), QStringLiteral("AYSE : nasıl?"), 0xFF000000, true);
    EXPECT_FALSE(p->KameraSatiriGorunuyor());
    EXPECT_FALSE(kabuk.kayit.foto);
}

TEST_F(OzelKameraTest, ClosingThePanelDuringALinkCutsWithoutALine)
{
    yon->KameraTeklifiKabulEdildi(QStringLiteral("AYSE"));
    ASSERT_TRUE(kabuk.kayit.baglanti);
    const int once = int(satirlar().size());
    p->HandlePrivatePanelMenuClick(TfrOzelMesaj::tgKapat);
    EXPECT_FALSE(kabuk.kayit.baglanti);
    EXPECT_EQ(int(satirlar().size()), once);
}

TEST_F(OzelKameraTest, PhotoRowNeedsMembershipAndPrivateChatOfferNeedsAClosedEditLine)
{
    p->HandlePrivatePanelMenuClick(TfrOzelMesaj::tgFotoGonder);
    EXPECT_TRUE(kabuk.log.contains(QStringLiteral("superOlun")));
    // His edit line is open: no private-chat offer needed.
    p->HandlePrivatePanelMenuClick(TfrOzelMesaj::tgYazismaTeklif);
    EXPECT_EQ(ipucu(), GetUiText(252));
    EXPECT_EQ(p->OzelTeklifSay(), 0);
}

class OzelKameraReddedenTest : public OzelKameraTest
{
protected:
    void SetUp() override
    {
        reddediyor = 1;
        OzelKameraTest::SetUp();
    }
};

TEST_F(OzelKameraReddedenTest, PrivateChatOffersAreMarkedSpacedAndCountedForNonMembers)
{
    ASSERT_FALSE(p->EMesaj->isEnabled());
    p->HandlePrivatePanelMenuClick(TfrOzelMesaj::tgYazismaTeklif);
    EXPECT_EQ(p->OzelTeklifSay(), 1);
    EXPECT_TRUE(satirVar(254));
    EXPECT_FALSE(p->Satir(TfrOzelMesaj::tgYazismaTeklif)->GetEnabled());
    // The answer enables the row; at once again is too soon.
    yon->TeklifSonucuGeldi(QStringLiteral("AYSE"), 2);
    p->HandlePrivatePanelMenuClick(TfrOzelMesaj::tgYazismaTeklif);
    EXPECT_EQ(ipucu(), GetUiText(231));
    EXPECT_EQ(p->OzelTeklifSay(), 1);
}

} // namespace
