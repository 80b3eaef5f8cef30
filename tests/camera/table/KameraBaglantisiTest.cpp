// The camera link of a private conversation: setting it up and cutting it, the 40-second rule
// between two users who are not paid members, live frames and photos, the cut buttons and the
// picture complaint. A virtual clock and a hand-fed camera source.

#include "camera/KameraBaglantisi.h"
#include "camera/KameraKaresi.h"
#include "camera/KameraYonetici.h"
#include "common/UiTexts.h"
#include "tests/camera/manager/KameraTestOrtami.h"
#include "ui/controls/MyButtonRect.h"

#include <gtest/gtest.h>

namespace {

// Drives one TKameraBaglantisi through its public calls, with plain counters and lists in place of
// the conversation. Kur opens the link and its two views, JpgStreamGoster feeds his picture, and
// Kopart or the expired time limit closes the link again. The views' buttons come back through
// callbacks, and a picture complaint waits until ConfirmRemoteViewComplaint answers it. Timed and
// deferred work runs when a test advances the fake clock, so a check that depends on it has to
// follow an advance.
const QString kAyse = QStringLiteral("Ayse");

// Owns what a link needs and records what it reports. b is declared last because it is handed
// pointers to the clock, the manager and the two areas, which all have to exist before it.
struct Baglanti
{
    ui::FakeClock saat;
    TElleKaynak *kaynak = nullptr;
    std::unique_ptr<TKameraYonetici> yonetici;
    QWidget pencere;
    QWidget *onun = nullptr;
    QWidget *benim = nullptr;
    int kopartIstegi = 0;
    int sureDoldu = 0;
    std::vector<bool> acikKapali;
    QList<QByteArray> sikayetler;
    std::unique_ptr<TKameraBaglantisi> b;

    // The defaults give a link without the time limit, for a user who is no guest, and without a
    // number source. A numaralar passed in is borrowed and has to outlive the fixture.
    explicit Baglanti(bool ikisideparalidegil = false, bool misafir = false, ITekilNumaraVeren *numaralar = nullptr)
    {
        // The raw pointer is taken before ownership moves to the manager; it stays valid as long
        // as yonetici lives.
        auto k = std::make_unique<TElleKaynak>(1);
        kaynak = k.get();
        yonetici = std::make_unique<TKameraYonetici>(TKameraYoneticiAyar{}, std::move(k), saat);
        pencere.resize(340, 130);
        onun = new QWidget(&pencere);
        onun->setGeometry(5, 5, 160, 120);
        benim = new QWidget(&pencere);
        benim->setGeometry(175, 5, 160, 120);
        TKameraBaglantisiAyar a;
        a.yonetici = yonetici.get();
        a.saat = &saat;
        a.ikisideparalidegil = ikisideparalidegil;
        a.misafirim = misafir;
        a.tekilNumara = numaralar;
        // The callbacks capture this, so the fixture has to stay at one address while b exists.
        a.kopartIstendi = [this] { ++kopartIstegi; };
        a.sureDoldu = [this] { ++sureDoldu; };
        a.kameraActiKapatti = [this](bool acik) { acikKapali.push_back(acik); };
        a.sikayetOnaylandi = [this](const QByteArray &png) { sikayetler << png; };
        b = std::make_unique<TKameraBaglantisi>(onun, benim, kAyse, std::move(a));
    }
    // The link goes first, while the areas, the manager and the members its callbacks write to are
    // still alive.
    ~Baglanti() { b.reset(); }
    TMemoryStream kare() const { return TMemoryStream(KareJpegKodla(duzResim(Qt::red), 160, 120, 51)); }
};

} // namespace

TEST(CameraLink, SettingUpPutsHimInBothListsOpensBothViewsAndTheCamera)
{
    Baglanti t;
    EXPECT_FALSE(t.b->BaglantiVar());
    ASSERT_TRUE(t.b->Kur());
    EXPECT_TRUE(t.b->BaglantiVar());
    ASSERT_TRUE(t.b->KarsiKamera());
    ASSERT_TRUE(t.b->BenimKamera());
    EXPECT_EQ(t.b->KarsiKamera()->parentWidget(), t.onun);
    EXPECT_EQ(t.b->BenimKamera()->parentWidget(), t.benim);
    EXPECT_TRUE(t.b->BenimKamera()->AcikMi());
    EXPECT_EQ(t.kaynak->baslatma, 1);
    EXPECT_FALSE(t.b->Kur()) << "a second set-up changes nothing";
    EXPECT_FALSE(t.b->KesmeTimer().isActive()) << "a paid member's link has no time limit";

    // The conversation goes: he leaves both lists, the camera stops with the preview.
    t.b.reset();
    EXPECT_FALSE(t.yonetici->GetiletisimdeMiyim(iTizleyenler, kAyse));
    EXPECT_FALSE(t.yonetici->GetiletisimdeMiyim(iTizlediklerim, kAyse));
    EXPECT_EQ(t.yonetici->GostericiAdet(), 0);
    EXPECT_FALSE(t.yonetici->KameraAcik());
}

TEST(CameraLink, TheViewsAreNamedWithTheProgramsUniqueNumbers)
{
    // The program's counter (made before the link, gone after it): his picture first, then the
    // own preview.
    struct Sayac final : ITekilNumaraVeren
    {
        // The counter is raised before it is returned: from 6 the first view gets 7 and the second
        // 8. Ending at 8 shows that the set-up took exactly two numbers.
        int no = 6;
        int TekilNumara() override { return ++no; }
    } sayac;
    Baglanti t(false, false, &sayac);
    ASSERT_TRUE(t.b->Kur());
    EXPECT_EQ(t.b->KarsiKamera()->objectName(), QStringLiteral("frKarsiKamera7"));
    EXPECT_EQ(t.b->BenimKamera()->objectName(), QStringLiteral("frKameraGosterici8"));
    EXPECT_EQ(sayac.no, 8);

    // Without a counter both views take the number 0.
    Baglanti sayacsiz;
    ASSERT_TRUE(sayacsiz.b->Kur());
    EXPECT_EQ(sayacsiz.b->KarsiKamera()->objectName(), QStringLiteral("frKarsiKamera0"));
    EXPECT_EQ(sayacsiz.b->BenimKamera()->objectName(), QStringLiteral("frKameraGosterici0"));
}

TEST(CameraLink, TwoNonMembersAreCutAfterFortySeconds)
{
    Baglanti t(true);
    ASSERT_TRUE(t.b->Kur());
    // One millisecond short of the limit the link still stands; the next millisecond reaches the
    // limit exactly and cuts it.
    t.saat.advance(TKameraBaglantisi::kIkisideParasizMs - 1);
    EXPECT_TRUE(t.b->BaglantiVar());
    t.saat.advance(1);
    EXPECT_FALSE(t.b->BaglantiVar());
    EXPECT_EQ(t.sureDoldu, 1);
    EXPECT_FALSE(t.b->KarsiKamera());
    EXPECT_FALSE(t.b->BenimKamera());
    // A link cut before the time is up leaves the rule nothing to do.
    Baglanti u(true);
    ASSERT_TRUE(u.b->Kur());
    // The cut also has to disarm the limit: if it still fired on the advance below, sureDoldu
    // would become 1.
    EXPECT_TRUE(u.b->Kopart(true));
    u.saat.advance(TKameraBaglantisi::kIkisideParasizMs);
    EXPECT_EQ(u.sureDoldu, 0);
    EXPECT_FALSE(u.b->Kopart(true)) << "nothing left to cut";
}

TEST(CameraLink, LiveFramesNeedTheLinkAndAPhotoShowsWithoutIt)
{
    Baglanti t;
    // The second argument tells a live frame (true) from a photo (false). A live frame without a
    // link is refused and creates no view.
    EXPECT_FALSE(t.b->JpgStreamGoster(t.kare(), true));
    EXPECT_FALSE(t.b->KarsiKamera());
    // A photo: his view without a link, gone with the next private line.
    EXPECT_TRUE(t.b->JpgStreamGoster(t.kare(), false));
    ASSERT_TRUE(t.b->KarsiKamera());
    EXPECT_TRUE(t.b->KarsiKamera()->ResimCizildi());
    EXPECT_TRUE(t.b->FotoGosteriliyor());
    t.b->FotoyuKaldir();
    EXPECT_FALSE(t.b->KarsiKamera());
    // Linked: live frames show; a broken one leaves the picture as it was.
    ASSERT_TRUE(t.b->Kur());
    EXPECT_FALSE(t.b->FotoGosteriliyor());
    EXPECT_TRUE(t.b->JpgStreamGoster(t.kare(), true));
    EXPECT_TRUE(t.b->KarsiKamera()->ResimCizildi());
    t.b->FotoyuKaldir();
    EXPECT_TRUE(t.b->KarsiKamera()) << "a live link is no photo";
    // The result is true although the bytes are no picture, so with a link it does not tell
    // whether a new picture was drawn.
    EXPECT_TRUE(t.b->JpgStreamGoster(TMemoryStream(QByteArray("bozuk")), true));
    EXPECT_TRUE(t.b->KarsiKamera()->ResimCizildi());
}

TEST(CameraLink, TheCutButtonsAskTheConversationAndACutFreesTheViewsOnTheNextTurn)
{
    Baglanti t;
    ASSERT_TRUE(t.b->Kur());
    // The buttons of both views only raise the request. The link stays up until the conversation
    // calls Kopart, which is why Kopart below still finds something to cut.
    t.b->KarsiKamera()->BiletisimiKapatClick();
    EXPECT_EQ(t.kopartIstegi, 1);
    t.b->BenimKamera()->BiletisimiKapatClick();
    EXPECT_EQ(t.kopartIstegi, 2);
    EXPECT_TRUE(t.b->Kopart(false));
    EXPECT_TRUE(t.b->KarsiKamera()) << "freed on the next turn, not inside the button's handler";
    // The advance lets the deferred freeing run. After it the same object can be set up again.
    t.saat.advance(5);
    EXPECT_FALSE(t.b->KarsiKamera());
    EXPECT_FALSE(t.b->BenimKamera());
    // The own camera switched off is reported.
    ASSERT_TRUE(t.b->Kur());
    t.b->BenimKamera()->BAcKapatClick();
    ASSERT_FALSE(t.acikKapali.empty());
    EXPECT_FALSE(t.acikKapali.back());
}

TEST(CameraLink, APictureComplaintFreezesTheViewUntilAnsweredAndGuestsAreRefused)
{
    Baglanti t;
    ASSERT_TRUE(t.b->Kur());
    ASSERT_TRUE(t.b->JpgStreamGoster(t.kare(), true));
    t.b->KarsiKamera()->BSikayetClick();
    EXPECT_TRUE(t.b->KarsiKamera()->GoruntuSikayeti);
    EXPECT_EQ(t.b->sonIpucu(), GetUiText(353));
    // An answer with another question's id is ignored even when it says yes, so the view stays
    // frozen.
    t.b->ConfirmRemoteViewComplaint(QStringLiteral("baska"), true);
    EXPECT_TRUE(t.b->KarsiKamera()->GoruntuSikayeti);
    // A refusal with the right id thaws the view and sends nothing, and the same view can then be
    // complained about again.
    t.b->ConfirmRemoteViewComplaint(QStringLiteral("Gsikayet"), false);
    EXPECT_FALSE(t.b->KarsiKamera()->GoruntuSikayeti);
    EXPECT_TRUE(t.sikayetler.isEmpty());
    t.b->KarsiKamera()->BSikayetClick();
    t.b->ConfirmRemoteViewComplaint(QStringLiteral("Gsikayet"), true);
    ASSERT_EQ(t.sikayetler.size(), 1);
    // These are the first four bytes of the PNG signature. The hex escape ends at 89 because P is
    // not a hex digit.
    EXPECT_TRUE(t.sikayetler[0].startsWith("\x89PNG"));

    Baglanti m(false, true);
    ASSERT_TRUE(m.b->Kur());
    ASSERT_TRUE(m.b->JpgStreamGoster(m.kare(), true));
    m.b->KarsiKamera()->BSikayetClick();
    EXPECT_EQ(m.b->sonIpucu(), GetUiText(170));
    EXPECT_FALSE(m.b->KarsiKamera()->GoruntuSikayeti);
}
