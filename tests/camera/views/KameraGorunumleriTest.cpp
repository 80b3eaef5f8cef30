// The local preview, the remote view and both camera tests, driven by a fake clock and a
// hand-fed frame source.

#include "camera/IKameraTestKabuk.h"
#include "camera/KameraKaresi.h"
#include "camera/KameraResmi.h"
#include "camera/KameraYonetici.h"
#include "camera/frKameraGosterici.h"
#include "camera/frKameraTest.h"
#include "camera/frKameraTest_.h"
#include "ui/base/Erisilebilirlik.h"
#include "camera/frKarsiKameraGosterici.h"
#include "camera/MasaKameralari.h"
#include "common/UiTexts.h"
#include "tests/camera/manager/KameraTestOrtami.h"
#include "tests/support/KayitliMasaKameraOrtami.h"
#include "tests/support/TestOutput.h"
#include "ui/base/LabelWidget.h"
#include "ui/controls/MyButtonRect.h"
#include "ui/dialogs/DmMyDialog.h"
#include "ui/dialogs/frHintDialog.h"

#include <QTest>

#include <algorithm>
#include <cstdlib>
#include <functional>

#include <gtest/gtest.h>

namespace {

// Builds a camera manager around a hand-fed source, hangs preview, remote view and test windows on
// it, and checks what they show after clicks, frames and clock steps. Frames enter through
// DistributeCameraFrame or JpgStreamGoster, and time moves only when a test calls advance, so
// hiding, silence and self-closing happen at exact milliseconds. The manager owns the source, and
// the kaynak pointer handed back is valid only while that manager lives. Most checks read widget
// flags, texts and recorded callbacks; the last section shows real windows and compares their
// pixels.
std::unique_ptr<TKameraYonetici> yoneticiYap(ui::FakeClock &saat, TElleKaynak *&kaynak, int adet = 1,
                                              bool mobil = false)
{
    auto k = std::make_unique<TElleKaynak>(adet);
    // The pointer is taken before the move at the end, because k is empty afterwards.
    kaynak = k.get();
    TKameraYoneticiAyar a;
    a.mobilMi = mobil;
    return std::make_unique<TKameraYonetici>(std::move(a), std::move(k), saat);
}

// ---------------------------------------------------------------- local preview

class OnizlemeTest : public ::testing::Test
{
protected:
    ui::FakeClock saat;
    TElleKaynak *kaynak = nullptr;
    // Parent of previews that mostly live on the test's stack. Those are destroyed before the
    // fixture, and a QWidget leaves its parent when it dies, so the parent never deletes them a
    // second time.
    QWidget zemin;
};

TEST_F(OnizlemeTest, ButtonVisibilityTable)
{
    struct Row
    {
        const char *ad;
        bool mobilIkiKamera;
        bool acik;
        bool karsiIzliyor;
        bool kapatmaGizli;
        bool yonGorunur;
        bool kapatGorunur;
    };
    // The last two rows differ only in kapatmaGizli: the same watching peer brings the close-link
    // key in one and not in the other. The two mobile rows differ only in acik, which shows that
    // the direction key needs an open camera as well as a second one.
    const Row tablo[] = {
        {"desktop closed", false, false, false, false, false, false},
        {"desktop open", false, true, false, false, false, false},
        {"mobile closed", true, false, false, false, false, false},
        {"mobile open", true, true, false, false, true, false},
        {"peer watches", false, true, true, false, false, true},
        {"peer watches, suppressed", false, true, true, true, false, false},
    };
    for (const Row &r : tablo) {
        auto y = yoneticiYap(saat, kaynak, r.mobilIkiKamera ? 2 : 1, r.mobilIkiKamera);
        TfrKameraGosterici p(&zemin, QString(), y.get(), 0xFF000000, 1, QStringLiteral("Peer"), nullptr, nullptr,
                             r.kapatmaGizli, saat);
        // The name must equal the nick given to the preview above, since the close-link key
        // concerns that one peer. It is registered before the tap, so the buttons are worked out
        // with the peer already watching.
        if (r.karsiIzliyor)
            y->iletisimdekilereEkle(iTizleyenler, QStringLiteral("Peer"));
        if (r.acik) {
            ASSERT_TRUE(p.KapaliiseOtomatikAc());
        }
        p.imageMouseDown();
        // isHidden reads the widget's own flag. isVisible would be false for every button here,
        // because zemin itself is never shown.
        EXPECT_FALSE(p.BAcKapat->isHidden()) << r.ad;
        EXPECT_EQ(!p.BFrontBack->isHidden(), r.yonGorunur) << r.ad;
        EXPECT_EQ(!p.BiletisimiKapat->isHidden(), r.kapatGorunur) << r.ad;
        EXPECT_EQ(p.BAcKapat->GetMyText(), r.acik ? QStringLiteral("Kapat") : QStringLiteral("Aç")) << r.ad;
        p.imageMouseDown(); // a second tap hides them at once
        EXPECT_TRUE(p.BAcKapat->isHidden()) << r.ad;
    }
}

TEST_F(OnizlemeTest, ButtonsHideAfterFiveSecondsUnlessPressed)
{
    auto y = yoneticiYap(saat, kaynak);
    TfrKameraGosterici p(&zemin, QString(), y.get(), 0xFF000000, 1, QString(), nullptr, nullptr, false, saat);
    p.ButonlariGoster(true);
    // The two steps meet the limit exactly: at 4999 ms the key must still be there, and the one
    // millisecond that makes 5000 must hide it.
    saat.advance(4999);
    EXPECT_FALSE(p.BAcKapat->isHidden());
    saat.advance(1);
    EXPECT_TRUE(p.BAcKapat->isHidden());
    p.ButonlariGoster(true);
    // A press without a release leaves the key held down, so the 6000 ms that follow pass the five
    // second limit while the finger is still on it.
    QTest::mousePress(p.BAcKapat, Qt::LeftButton, {}, QPoint(5, 5));
    saat.advance(6000);
    EXPECT_FALSE(p.BAcKapat->isHidden());
}

TEST_F(OnizlemeTest, OpenCopyOutAndJpegAndNoCameraState)
{
    auto y = yoneticiYap(saat, kaynak);
    // Keeps each state the callback reports, in order, so that a repeated or missing call shows up
    // as well as a wrong value.
    std::vector<bool> actim;
    TfrKameraGosterici p(&zemin, QString(), y.get(), 0xFF000000, 1, QString(), nullptr,
                         [&](bool a) { actim.push_back(a); }, false, saat);
    // The 7x7 size differs from the 160x120 frame used later, so a refused copy that still resized
    // or replaced the image would be noticed.
    QImage bmp(7, 7, QImage::Format_RGB32);
    bmp.fill(Qt::white);
    EXPECT_FALSE(p.BirKareBuBmpyeCiz(bmp));
    EXPECT_EQ(bmp.size(), QSize(7, 7)); // untouched
    p.BAcKapatClick();
    EXPECT_TRUE(p.AcikMi());
    EXPECT_EQ(actim, std::vector<bool>{true});
    EXPECT_EQ(kaynak->baslatma, 1);
    // Just after opening, the preview gives the camera time and stays without text; the line comes
    // only after the 3000 ms of silence stepped below.
    EXPECT_TRUE(p.LDurum->isHidden());
    saat.advance(3000); // silent camera: the preview says so
    EXPECT_FALSE(p.LDurum->isHidden());
    EXPECT_EQ(p.LDurum->text(), QStringLiteral("Kamera Yok"));
    y->DistributeCameraFrame(duzResim(Qt::red, QSize(160, 120)));
    EXPECT_TRUE(p.LDurum->isHidden());
    EXPECT_TRUE(p.GetBmpSetEdildi());
    ASSERT_TRUE(p.BirKareBuBmpyeCiz(bmp));
    EXPECT_EQ(bmp.size(), QSize(160, 120));
    // This copy never passes through JPEG, so the colour can be compared exactly. JPEG is lossy,
    // which is why the stream below is checked by its size alone.
    EXPECT_EQ(QColor(bmp.pixel(80, 60)), QColor(Qt::red));
    const QImage geri = KameraKaresiniCoz(TMemoryStream(p.BirKareJpgStreamVer()));
    EXPECT_EQ(geri.size(), QSize(160, 120));
    p.BAcKapatClick();
    EXPECT_FALSE(p.AcikMi());
    // Closing also forgets the last picture, so a later copy cannot hand out a frame from before
    // the camera was closed.
    EXPECT_FALSE(p.GetBmpSetEdildi());
    EXPECT_EQ(kaynak->durdurma, 1);
    EXPECT_EQ(actim, (std::vector<bool>{true, false}));
}

TEST_F(OnizlemeTest, WithoutACameraTheClosedPreviewSaysSo)
{
    // With a camera the closed preview is its background; without one it says "Kamera Yok", closed,
    // opened and closed again, and so does a preview with no camera manager at all.
    struct Row
    {
        const char *ad;
        int adet;
        bool yazili;
    };
    for (const Row &r : {Row{"camera", 1, false}, Row{"no camera", 0, true}}) {
        auto y = yoneticiYap(saat, kaynak, r.adet);
        TfrKameraGosterici p(&zemin, QString(), y.get(), 0xFF000000, 1, QString(), nullptr, nullptr, false, saat);
        EXPECT_EQ(!p.LDurum->isHidden(), r.yazili) << r.ad;
        // The text is checked in both rows, even where the label is hidden: it is set from the
        // start, and only its visibility changes.
        EXPECT_EQ(p.LDurum->text(), QStringLiteral("Kamera Yok")) << r.ad;
        p.BAcKapatClick();
        // With a camera the line stays hidden here because no time passes between the two clicks,
        // so the silence limit is not reached.
        EXPECT_EQ(!p.LDurum->isHidden(), r.yazili) << r.ad << " open";
        p.BAcKapatClick();
        EXPECT_FALSE(p.AcikMi());
        EXPECT_EQ(!p.LDurum->isHidden(), r.yazili) << r.ad << " closed again";
    }
    TfrKameraGosterici yoneticisiz(&zemin, QString(), nullptr, 0xFF000000, 1, QString(), nullptr, nullptr, false, saat);
    EXPECT_FALSE(yoneticisiz.LDurum->isHidden());
}

TEST_F(OnizlemeTest, HardwareCheckAndCloseLink)
{
    auto y = yoneticiYap(saat, kaynak);
    std::vector<QString> kopan;
    TfrKameraGosterici p(&zemin, QString(), y.get(), 0xFF000000, 1, QStringLiteral("Peer"),
                         [&](const QString &n) { kopan.push_back(n); }, nullptr, false, saat);
    QString mesaj;
    // These two hooks replace the machine's real answer and the message box: the first forces the
    // refusal whatever computer runs the test, and the second keeps the text for comparison.
    p.DonanimHizlandirmaVar = [] { return false; };
    p.ModalMesaj = [&](const QString &m) { mesaj = m; };
    p.BAcKapatClick();
    EXPECT_FALSE(p.AcikMi());
    EXPECT_EQ(mesaj, QStringLiteral("Bilgisayarda donanım hızlandırıcı seçeneği kapalı"));
    EXPECT_TRUE(p.KapaliiseOtomatikAc()); // from code the check is skipped
    // One call does both halves: it closes the camera and passes the peer's nick to the callback.
    // The preview without a nick below leaves the list at one entry.
    p.BiletisimiKapatClick();
    EXPECT_FALSE(p.AcikMi());
    EXPECT_EQ(kopan, std::vector<QString>{QStringLiteral("Peer")});
    // Without a peer nick nothing is called.
    TfrKameraGosterici bos(&zemin, QString(), y.get(), 0xFF000000, 1, QString(),
                           [&](const QString &n) { kopan.push_back(n); }, nullptr, false, saat);
    bos.KapaliiseOtomatikAc();
    bos.BiletisimiKapatClick();
    EXPECT_EQ(kopan.size(), 1u);
    // A machine without camera: opening from code does nothing.
    auto yok = yoneticiYap(saat, kaynak, 0);
    TfrKameraGosterici p2(&zemin, QString(), yok.get(), 0xFF000000, 1, QString(), nullptr, nullptr, false, saat);
    EXPECT_FALSE(p2.KapaliiseOtomatikAc());
    EXPECT_FALSE(p2.AcikMi());
}

// ---------------------------------------------------------------- remote view

class UzakGorunumTest : public ::testing::Test
{
protected:
    void SetUp() override { y = yoneticiYap(saat, kaynak); }
    // The first callback plays the part of the surrounding program: it records the request and
    // then changes the manager's iTizlediklerim list, adding the nick for false and removing it
    // for true. Without that change the view would go on seeing the old watching state after a
    // click. Both lambdas hold the fixture, so a view must not outlive it.
    std::unique_ptr<TfrKarsiKameraGosterici> yap(bool filtre, bool sikayet, bool izle, const QString &aciklama = {})
    {
        return std::make_unique<TfrKarsiKameraGosterici>(
            &zemin, QString(), y.get(), 160, 120, 0xFF000000, 1, QStringLiteral("Peer"), aciklama,
            [this](const QString &n, bool kopart) {
                izleCagri.push_back({n, kopart});
                if (kopart)
                    y->iletisimdekilerdenCikart(iTizlediklerim, n);
                else
                    y->iletisimdekilereEkle(iTizlediklerim, n);
            },
            [this](const QString &n, const QImage &b) { sikayetler.push_back({n, b}); }, filtre, sikayet, izle, saat);
    }
    // Encodes a one-colour picture as a 160x120 JPEG, the same size the views are built with.
    TMemoryStream kare(QColor c) { return TMemoryStream(KareJpegKodla(duzResim(c), 160, 120, 51)); }

    ui::FakeClock saat;
    TElleKaynak *kaynak = nullptr;
    // Declared after saat because the manager is given that clock by reference; members die in
    // reverse order, so the manager goes first.
    std::unique_ptr<TKameraYonetici> y;
    QWidget zemin;
    std::vector<std::pair<QString, bool>> izleCagri;
    std::vector<std::pair<QString, QImage>> sikayetler;
};

TEST_F(UzakGorunumTest, VisibilityMatrix)
{
    // features (filter, complaint, watch) x frame drawn x watching x opened for watching.
    for (int i = 0; i < 64; ++i) {
        // Each bit of i is one switch, so 64 rounds cover every combination. For i = 36 (32 + 4)
        // the watch feature is on, the view was opened for watching and nobody is watched: the key
        // reads "İzle" and stays after the hide. For i = 21 (16 + 4 + 1) the peer is watched, so
        // the key reads "Kapat" and goes with the others.
        const bool filtre = i & 1, sikayet = i & 2, izle = i & 4, cizildi = i & 8, izliyor = i & 16,
                   actim = i & 32;
        // All rounds share one manager, so a peer added in an earlier round would otherwise still
        // count as watched in this one.
        y->Cleariletisimdekiler(iTikiside);
        auto v = yap(filtre, sikayet, izle);
        if (izliyor)
            y->iletisimdekilereEkle(iTizlediklerim, QStringLiteral("Peer"));
        v->SetIzlemeyeActim(actim);
        if (cizildi) {
            ASSERT_TRUE(v->JpgStreamGoster(kare(Qt::red)));
        }
        v->ButonlariGoster(true);
        EXPECT_EQ(!v->BSikayet->isHidden(), sikayet && cizildi) << i;
        EXPECT_EQ(!v->Bfiltre->isHidden(), filtre) << i;
        // The long condition comes down to izliyor || actim when the watch feature is on, and to
        // izliyor alone when it is off.
        EXPECT_EQ(!v->BiletisimiKapat->isHidden(), izle ? (izliyor || (actim && !izliyor) || (izliyor && actim)) : izliyor)
            << i;
        if (izle) {
            EXPECT_EQ(v->BiletisimiKapat->GetMyText(), izliyor ? QStringLiteral("Kapat") : QStringLiteral("İzle")) << i;
        }
        v->ButonlariGoster(false);
        EXPECT_TRUE(v->BSikayet->isHidden());
        EXPECT_TRUE(v->Bfiltre->isHidden());
        EXPECT_EQ(!v->BiletisimiKapat->isHidden(), izle && !izliyor && actim) << i;
    }
}

TEST_F(UzakGorunumTest, FrozenDropsFramesAndBadFramesAreDropped)
{
    auto v = yap(true, true, true);
    // While this flag is set even a good frame is refused. The same kind of frame is accepted at
    // the end of the test, so the refusal comes from the flag and not from the data.
    v->GoruntuSikayeti = true;
    EXPECT_FALSE(v->JpgStreamGoster(kare(Qt::red)));
    EXPECT_FALSE(v->ResimCizildi());
    v->GoruntuSikayeti = false;
    EXPECT_FALSE(v->JpgStreamGoster(TMemoryStream(QByteArray("not a jpeg"))));
    // One byte over the limit, the smallest size that is too large.
    EXPECT_FALSE(v->JpgStreamGoster(TMemoryStream(QByteArray(kamera::kEnBuyukKareBayt + 1, '\xFF'))));
    EXPECT_FALSE(v->ResimCizildi());
    EXPECT_TRUE(v->JpgStreamGoster(kare(Qt::red)));
    EXPECT_TRUE(v->ResimCizildi());
    EXPECT_FALSE(v->Bfiltre->isHidden()); // the first frame shows the buttons
}

TEST_F(UzakGorunumTest, FilteredPictureKeepsUnfilteredOfferAfterTheHide)
{
    auto v = yap(true, true, false);
    // 0.22 has no exact binary form, so it is compared as a float with a small tolerance; the 1.0
    // after the filter is switched off is exact.
    EXPECT_FLOAT_EQ(float(v->image->opaklik()), 0.22f);
    v->JpgStreamGoster(kare(Qt::green));
    // The timed hide is not the same as ButonlariGoster(false), which the matrix test expects to
    // hide the filter key too. When the time runs out on a filtered picture, the key stays, so the
    // user can still ask for the unfiltered one.
    saat.advance(5000);
    EXPECT_TRUE(v->BSikayet->isHidden());
    EXPECT_FALSE(v->Bfiltre->isHidden());
    EXPECT_EQ(v->Bfiltre->GetMyText(), QStringLiteral("Filtresiz"));
    v->BfiltreClick();
    EXPECT_FALSE(v->Filtreli());
    EXPECT_EQ(v->image->opaklik(), 1.0);
    // The caption names what the next click gives, not the present state: an unfiltered picture
    // offers "Filtreli".
    EXPECT_EQ(v->Bfiltre->GetMyText(), QStringLiteral("Filtreli"));
    v->ButonlariGoster(true);
    saat.advance(5000);
    EXPECT_TRUE(v->Bfiltre->isHidden());
}

TEST_F(UzakGorunumTest, ComplaintWatchAndDescription)
{
    auto v = yap(true, true, true);
    v->BSikayetClick(); // before a frame: nothing
    EXPECT_TRUE(sikayetler.empty());
    v->JpgStreamGoster(kare(Qt::blue));
    v->BSikayetClick();
    ASSERT_EQ(sikayetler.size(), 1u);
    EXPECT_EQ(sikayetler[0].second.size(), QSize(160, 120));
    // The blue has been through JPEG, so it is only required to be close to 255.
    EXPECT_GT(QColor(sikayetler[0].second.pixel(80, 60)).blue(), 240);
    // Watch, then stop watching: the picture is cleared.
    v->BiletisimiKapatClick();
    EXPECT_EQ(izleCagri.back(), std::make_pair(QStringLiteral("Peer"), false));
    EXPECT_TRUE(v->Getiletisimde());
    // The same key now asks for the opposite, because the callback of the first click put the peer
    // on the watched list.
    v->BiletisimiKapatClick();
    EXPECT_EQ(izleCagri.back(), std::make_pair(QStringLiteral("Peer"), true));
    EXPECT_FALSE(v->ResimCizildi());
    EXPECT_TRUE(v->image->resim().isNull());
    // A description blocks taps and the watch button.
    v->SetAciklama(QStringLiteral("Kamerası Yok"));
    EXPECT_FALSE(v->LAciklama->isHidden());
    // The number of requests so far; the blocked click below must leave it unchanged.
    const size_t once = izleCagri.size();
    v->BiletisimiKapatClick();
    v->imageMouseDown();
    EXPECT_EQ(izleCagri.size(), once);
    EXPECT_TRUE(v->Bfiltre->isHidden());
    v->SetAciklama(QString());
    EXPECT_TRUE(v->LAciklama->isHidden());
    // Messenger window (no features): a tap shows only the close link, only while watching.
    auto m = yap(false, false, false);
    m->imageMouseDown();
    EXPECT_TRUE(m->BiletisimiKapat->isHidden());
    // Taps alternate between showing and hiding. This one ends the first showing, so that the next
    // tap shows the buttons again, now with the peer being watched.
    m->imageMouseDown();
    y->iletisimdekilereEkle(iTizlediklerim, QStringLiteral("Peer"));
    m->imageMouseDown();
    EXPECT_FALSE(m->BiletisimiKapat->isHidden());
    EXPECT_EQ(m->BiletisimiKapat->GetMyText(), QStringLiteral("İletişimi Kapat"));
}

// ---------------------------------------------------------------- camera tests

class KayitKabuk : public IKameraTestKabuk
{
public:
    explicit KayitKabuk(TKameraYonetici *y, QWidget *form, ui::Clock &saat)
        : m_y(y), dialog(form, nullptr, 1, 1, 320, 480, 1, true, saat)
    {
    }
    TDmMyDialog *MyDialog() override { return &dialog; }
    double XCarpan() const override { return 1; }
    double YCarpan() const override { return 1; }
    int TekilNumara() override { return ++m_no; }
    TKameraYonetici *KameraYonetici() override { return m_y; }
    bool SuperlikVeMisafirKontrol(int, bool) override { return uye; }
    void ResimKaydetGonder(const QByteArray &jpg) override { profil.push_back(jpg); }
    bool ChatFotoGonderilirmi(const QString &) override { return fotoKabul; }
    void FotoTeklifiGonder(const QString &n, const QByteArray &jpg) override { teklifler.push_back({n, jpg}); }
    void BannerDurdur() override { ++durdur; }
    void BannerDevam() override { ++devam; }

    TKameraYonetici *m_y;
    TDmMyDialog dialog;
    int m_no = 0;
    bool uye = true;
    bool fotoKabul = true;
    std::vector<QByteArray> profil;
    std::vector<std::pair<QString, QByteArray>> teklifler;
    int durdur = 0, devam = 0;
};

// Reads the text of the hint on show. It gives an empty string when that frame is not a hint or
// has no label, so a missing hint fails the comparison instead of crashing the test.
QString sonIpucu(TDmMyDialog &d)
{
    auto *h = dynamic_cast<TfrHintDialog *>(d.GetFrame(2, false));
    return h && h->LMesaj ? h->LMesaj->text() : QString();
}

class OyunKameraTestiTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        form.resize(800, 480);
        y = yoneticiYap(saat, kaynak);
        kabuk = std::make_unique<KayitKabuk>(y.get(), &form, saat);
    }
    ui::FakeClock saat;
    TElleKaynak *kaynak = nullptr;
    std::unique_ptr<TKameraYonetici> y;
    QWidget form;
    // Built from y and form, so it is declared last and destroyed before both.
    std::unique_ptr<KayitKabuk> kabuk;
};

TEST_F(OyunKameraTestiTest, CaptureBeforeFirstSampleThenSaveAsProfilePicture)
{
    TfrKameraTest t(&form, *kabuk, QString(), saat);
    EXPECT_EQ(kabuk->durdur, 1);
    // Hosted in a dialog, it names the dialog by the menu row that opens it.
    EXPECT_EQ(ui::erisimBasligi(&t), GetUiText(332));
    EXPECT_EQ(t.BKaydet->GetMyText(), QStringLiteral("Kaydet"));
    // The refusals come in order, each with its own text: capturing with the camera closed, saving
    // with nothing captured, and capturing with the camera open before its first frame.
    t.BBirkareClick();
    EXPECT_EQ(sonIpucu(kabuk->dialog), GetUiText(346));
    t.BKaydetClick();
    EXPECT_EQ(sonIpucu(kabuk->dialog), GetUiText(347));
    t.frKameraGosterici->BAcKapatClick();
    t.BBirkareClick();
    EXPECT_EQ(sonIpucu(kabuk->dialog), GetUiText(349));
    EXPECT_FALSE(t.BirkareAlinmis());
    y->DistributeCameraFrame(duzResim(Qt::magenta));
    t.BBirkareClick();
    EXPECT_TRUE(t.BirkareAlinmis());
    // The answer is handed in directly, in place of a user pressing a button in the confirmation
    // dialog; the second argument carries that choice.
    t.HandleCameraTestSaveAnswer(QStringLiteral("profilkaydet"), 0); // cancelled: nothing
    EXPECT_TRUE(kabuk->profil.empty());
    t.HandleCameraTestSaveAnswer(QStringLiteral("profilkaydet"), 1);
    ASSERT_EQ(kabuk->profil.size(), 1u);
    EXPECT_EQ(KameraKaresiniCoz(TMemoryStream(kabuk->profil[0])).size(), QSize(160, 120));
    EXPECT_TRUE(t.BKaydet->isHidden());
    saat.advance(1000);
    EXPECT_EQ(sonIpucu(kabuk->dialog), GetUiText(217));
    t.BKapatClick();
    EXPECT_FALSE(y->KameraAcik());
    // At least one call is asked for, not exactly one, so closing may resume the banner more than
    // once.
    EXPECT_GE(kabuk->devam, 1);
}

TEST_F(OyunKameraTestiTest, PhotoOfferToANickAndRefusal)
{
    for (bool kabul : {true, false}) {
        kabuk->fotoKabul = kabul;
        kabuk->teklifler.clear();
        // Created on the heap because this window closes itself. If that also deletes it, the
        // QPointer turns null and the delete at the end of the round does nothing; if not, that
        // delete frees it before the next round.
        auto *t = new TfrKameraTest(&form, *kabuk, QStringLiteral("Ayşe"), saat);
        QPointer<TfrKameraTest> izle(t);
        EXPECT_EQ(t->BKaydet->GetMyText(), QStringLiteral("Gönder"));
        t->frKameraGosterici->KapaliiseOtomatikAc();
        y->DistributeCameraFrame(duzResim(Qt::darkGreen));
        t->BBirkareClick();
        t->BKaydetClick(); // asks for confirmation
        // The same answer key as for the profile picture leads to a photo offer here, because the
        // window was built with a nick. When the photo is refused no offer goes out and a hint
        // appears instead.
        t->HandleCameraTestSaveAnswer(QStringLiteral("profilkaydet"), 1);
        EXPECT_EQ(kabuk->teklifler.size(), kabul ? 1u : 0u);
        if (!kabul) {
            EXPECT_EQ(sonIpucu(kabuk->dialog), GetUiText(255));
        }
        saat.advance(1000); // with a nick the test closes itself
        EXPECT_FALSE(y->KameraAcik());
        delete izle.data();
    }
    kabuk->uye = false;
    TfrKameraTest t(&form, *kabuk, QStringLiteral("Ayşe"), saat);
    t.frKameraGosterici->KapaliiseOtomatikAc();
    y->DistributeCameraFrame(duzResim(Qt::darkGreen));
    t.BBirkareClick();
    t.BKaydetClick(); // a non-member is stopped by the membership check
    t.BKapatClick();
}

TEST(MessengerKameraTesti, ShowsOpenAtOnceAndClosesThePreview)
{
    ui::FakeClock saat;
    TElleKaynak *kaynak = nullptr;
    auto y = yoneticiYap(saat, kaynak);
    int kapandi = 0;
    TfrKameraTest_ t(nullptr, 320, 1.0, y.get(), [&] { ++kapandi; });
    EXPECT_EQ(t.LBaslik->text(), QStringLiteral("Kamera Testi"));
    EXPECT_EQ(t.height(), 2 * 36 + 3 * 3 + 120);
    // No tap comes first: in this window the preview's keys are on show as soon as it is built.
    EXPECT_FALSE(t.frKameraGosterici->BAcKapat->isHidden());
    EXPECT_EQ(t.frKameraGosterici->BAcKapat->GetMyText(), QStringLiteral("Aç"));
    t.frKameraGosterici->BAcKapatClick();
    EXPECT_TRUE(y->KameraAcik());
    t.BKapatClick();
    EXPECT_FALSE(y->KameraAcik());
    EXPECT_EQ(kapandi, 1);
}

// ---------------------------------------------------------------- the state line beside the keys

// What the screen shows of a preview's "Kamera Yok" beside its keys, read from grabs of the
// preview: the line's own ink (the line drawn alone), how much of it the preview's grab shows
// (the grab with the line against the grab without it), whether any of that difference falls on
// a key on show, and whether the line's ink reaches its own edge (the text cut).
struct DurumOkumasi
{
    // The counts are in device pixels and grow with the screen scale: at 1.25 the same line covers
    // about 1.25 x 1.25 = 1.56 times as many.
    int murekkep = 0;
    int gorunen = 0;
    int tusUstunde = 0;
    bool kesik = false;
    QImage resim;
};

// The largest difference in any one colour channel, from 0 to 255, with alpha ignored. For (255,
// 0, 0) against (250, 10, 0) it is 10.
int farki(QRgb a, QRgb b)
{
    return std::max({std::abs(qRed(a) - qRed(b)), std::abs(qGreen(a) - qGreen(b)), std::abs(qBlue(a) - qBlue(b))});
}

DurumOkumasi durumuOku(TfrKameraGosterici *p)
{
    DurumOkumasi o;
    const QImage a = p->grab().toImage().convertToFormat(QImage::Format_ARGB32);
    const qreal dpr = a.devicePixelRatio();
    // The second grab differs from the first only by this line, so what changes between them is
    // what the line adds to the screen. The line is shown again afterwards whatever its state was,
    // so the caller must pass a preview whose line is visible.
    p->LDurum->hide();
    const QImage b = p->grab().toImage().convertToFormat(QImage::Format_ARGB32);
    p->LDurum->show();
    o.resim = a;
    // Sizes are rounded up so that no part of the last column or row is lost: a width of 101 at
    // 1.25 gives 126.25 and becomes 127.
    QImage yalniz(QSize(qCeil(p->LDurum->width() * dpr), qCeil(p->LDurum->height() * dpr)),
                  QImage::Format_ARGB32_Premultiplied);
    yalniz.setDevicePixelRatio(dpr);
    yalniz.fill(Qt::transparent);
    // DrawChildren alone leaves out the window background, so the image stays transparent except
    // where the label itself paints, and alpha tells ink from empty space.
    p->LDurum->render(&yalniz, QPoint(), QRegion(), QWidget::DrawChildren);
    for (int y = 0; y < yalniz.height(); ++y)
        for (int x = 0; x < yalniz.width(); ++x)
            if (qAlpha(yalniz.pixel(x, y)) > 128) {
                ++o.murekkep;
                o.kesik = o.kesik || x == 0 || x == yalniz.width() - 1;
            }
    std::vector<QRect> tuslar;
    // Key rectangles are scaled to the grab's pixels, rounded outwards and widened by one pixel,
    // so ink that merely touches a key counts too. A left edge at 10 becomes 12.5 at 1.25, then
    // 12, then 11.
    for (TMyButtonRect *t : {p->BFrontBack, p->BAcKapat, p->BiletisimiKapat})
        if (t->isVisible())
            tuslar.push_back(QRectF(QRectF(t->geometry()).topLeft() * dpr, QRectF(t->geometry()).size() * dpr)
                                 .toAlignedRect()
                                 .adjusted(-1, -1, 1, 1));
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x) {
            // Two limits serve two questions: over 128 means the ink is plainly readable, while
            // over 2 already counts as a trace on a key. A pixel inside two key rectangles is
            // counted twice, which does not matter as the expected sum is zero.
            const int f = farki(a.pixel(x, y), b.pixel(x, y));
            o.gorunen += f > 128 ? 1 : 0;
            for (const QRect &r : tuslar)
                o.tusUstunde += f > 2 && r.contains(x, y) ? 1 : 0;
        }
    return o;
}

// An open preview whose camera sends nothing while its peer watches, its keys on show (black
// captions as on a desktop, or the mobile white ones).
TfrKameraGosterici *izlenenSessizKamera(QWidget *form, ui::FakeClock &saat, TKameraYonetici *y, bool masaustu)
{
    // The nick is the one the preview is built with, and it is added before the keys are shown, so
    // the close-link key is among them.
    y->iletisimdekilereEkle(iTizleyenler, QStringLiteral("Ayşe"));
    auto *p = new TfrKameraGosterici(form, QString(), y, 0xFF000000, 1, QStringLiteral("Ayşe"), nullptr, nullptr,
                                     false, saat);
    if (masaustu)
        p->WindowsIcinButonFontRenkAyar();
    p->KapaliiseOtomatikAc();
    saat.advance(3000); // nothing came
    p->ButonlariGoster(true);
    return p;
}

// "Kamera Yok" and the keys on show read at once wherever the preview stands: in the room's camera
// test ("Aç" always there), the messenger's (its keys shown as it opens), the table's own camera
// after a tap, and the preview with other keys on show (the close-link key of a peer who watches,
// all three keys of a mobile device). CTest runs it again at a scale factor of 1.25.
TEST(KameraYokYazisi, ReadsBesideTheKeysInEveryPlace)
{
    struct Yer
    {
        const char *ad;
        std::function<TfrKameraGosterici *(QWidget *form, ui::FakeClock &saat, TKameraYonetici *y)> kur;
        // Places that keep the default 0 show the line because there is no camera. The last two
        // have cameras, and the line comes from their silence after opening.
        int kameraAdet = 0;
        bool mobil = false;
    };
    // The environment and the two holders live outside the loop because the windows made by kur go
    // on using them after it returns. The environment is declared before masa, which refers to it,
    // so it is destroyed later.
    KayitliMasaKameraOrtami masaOrtami;
    std::unique_ptr<KayitKabuk> kabuk;
    std::unique_ptr<TMasaKameralari> masa;
    const Yer yerler[] = {
        {"room camera test",
         [&](QWidget *form, ui::FakeClock &saat, TKameraYonetici *y) {
             kabuk = std::make_unique<KayitKabuk>(y, form, saat);
             auto *t = new TfrKameraTest(form, *kabuk, QString(), saat);
             t->setGeometry(0, 0, 470, 260);
             return t->frKameraGosterici;
         }},
        {"messenger camera test",
         [](QWidget *form, ui::FakeClock &, TKameraYonetici *y) {
             return (new TfrKameraTest_(form, 320, 1.0, y, nullptr))->frKameraGosterici;
         }},
        {"table's own camera",
         [&](QWidget *form, ui::FakeClock &saat, TKameraYonetici *y) {
             auto *kameram = new QWidget(form);
             kameram->setGeometry(366, 5, 184, 200);
             auto *solAlt = new QWidget(form);
             solAlt->setGeometry(10, 30, 345, 155);
             TMasaKameraAyar a;
             a.yonetici = y;
             a.saat = &saat;
             masa = std::make_unique<TMasaKameralari>(kameram, solAlt, 3, a, masaOrtami);
             masa->Kameram()->imageMouseDown(); // the user taps his picture: its keys come
             return masa->Kameram();
         }},
        {"peer watches a silent camera",
         [](QWidget *form, ui::FakeClock &saat, TKameraYonetici *y) {
             return izlenenSessizKamera(form, saat, y, true);
         },
         1},
        {"mobile, all three keys",
         [](QWidget *form, ui::FakeClock &saat, TKameraYonetici *y) {
             return izlenenSessizKamera(form, saat, y, false);
         },
         2, true},
    };
    for (const Yer &yer : yerler) {
        SCOPED_TRACE(yer.ad);
        // A new clock for each place, so the 3000 ms stepped for one silent camera do not carry
        // over to the next.
        ui::FakeClock saat;
        TElleKaynak *kaynak = nullptr;
        auto y = yoneticiYap(saat, kaynak, yer.kameraAdet, yer.mobil);
        auto form = std::make_unique<QWidget>();
        form->resize(800, 480);
        TfrKameraGosterici *p = yer.kur(form.get(), saat, y.get());
        form->show();
        // The pixel reading needs visible widgets, and a child counts as visible only once its
        // window is shown; the checks below rely on isVisible for the same reason.
        ASSERT_TRUE(QTest::qWaitForWindowExposed(form.get()));
        ASSERT_TRUE(p->LDurum->isVisible());
        ASSERT_EQ(p->LDurum->text(), GetUiText(145));
        ASSERT_TRUE(p->BAcKapat->isVisible());
        const DurumOkumasi o = durumuOku(p);
        // The picture is kept for a look by eye. Its name carries the scale, so the run at 1.25
        // does not overwrite the one at 1: "table's own camera" becomes
        // kamera_yok_tables_own_camera_x1.png.
        o.resim.save(testOutputPath(QStringLiteral("kamera_yok_%1_x%2.png")
                                        .arg(QString::fromLatin1(yer.ad).replace(QLatin1Char(' '), QLatin1Char('_'))
                                                 .remove(QLatin1Char('\'')).remove(QLatin1Char(',')))
                                        .arg(o.resim.devicePixelRatio())));
        // Makes sure that some text was really drawn; with no ink at all, the two checks on
        // coverage and keys below would pass with nothing to compare.
        EXPECT_GT(o.murekkep, 40);
        EXPECT_FALSE(o.kesik);
        // The whole line shows (nothing covers it) and none of it falls on a key.
        EXPECT_GE(o.gorunen, o.murekkep * 8 / 10) << o.gorunen << " of " << o.murekkep;
        EXPECT_EQ(o.tusUstunde, 0);
        // The camera part before its widgets, the room's shell after the test it hosts.
        masa.reset();
        form.reset();
        kabuk.reset();
    }
}

} // namespace
