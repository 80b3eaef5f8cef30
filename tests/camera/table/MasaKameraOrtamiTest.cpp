// The table camera part reaches the shell only through its shell interface: the camera test
// button, an image complaint with the player's picture, the unique view names and the hardware
// check each arrive at a recording shell. The camera part stands alone here (two plain areas, a
// hand-fed camera source, a virtual clock, no dialog layer).

#include "camera/KameraKaresi.h"
#include "camera/KameraYonetici.h"
#include "camera/KamerasiniGoster.h"
#include "camera/MasaKameralari.h"
#include "camera/frKameraGosterici.h"
#include "camera/frKarsiKameraGosterici.h"
#include "common/UiTexts.h"
#include "tests/camera/manager/KameraTestOrtami.h"
#include "tests/support/KayitliMasaKameraOrtami.h"
#include "ui/base/Clock.h"
#include "ui/controls/MyButtonRect.h"

#include <QBuffer>
#include <QImageReader>
#include <QWidget>

#include <memory>

#include <gtest/gtest.h>

namespace {

// Builds TMasaKameralari on two bare widgets and gives it a recording shell, then compares what
// the shell noted with what each test pressed. A tile's picture takes a fixed path: the watch
// button sends a request, IzleCevapTamamGeldi accepts it, KareGeldi draws the frame, and a
// complaint is sent once its question is answered. The shell's log keeps the order of these calls,
// while its counters and lists hold the details.
const QString kKabukVeli = QStringLiteral("Veli");
const QString kKabukCan = QStringLiteral("Can");
const QString kKabukEce = QStringLiteral("Ece");

// k is declared last because it works with the clock, the areas, the manager and the shell above
// it.
struct TekBasinaKameralar
{
    ui::FakeClock saat;
    QWidget zemin;
    std::unique_ptr<TKameraYonetici> yonetici;
    KayitliMasaKameraOrtami ortam;
    std::unique_ptr<TMasaKameralari> k;

    TekBasinaKameralar()
    {
        yonetici = std::make_unique<TKameraYonetici>(TKameraYoneticiAyar{}, std::make_unique<TElleKaynak>(1), saat);
        zemin.resize(720, 400);
        auto *kameram = new QWidget(&zemin);
        kameram->setGeometry(530, 0, 184, 200);
        auto *solAlt = new QWidget(&zemin);
        solAlt->setGeometry(0, 220, 520, 160);
        ortam.kameralilar = {kKabukVeli, kKabukCan, kKabukEce};
        // Veli sits at real seat 2.
        ortam.yerBul = [](const QString &n) { return n == kKabukVeli ? uint8_t(2) : uint8_t(0); };
        TMasaKameraAyar a;
        a.yonetici = yonetici.get();
        a.saat = &saat;
        k = std::make_unique<TMasaKameralari>(kameram, solAlt, 4, a, ortam);
        // Only Veli is marked true, and his is the tile the complaint test watches.
        k->KameralarininDurumlariniAyarla({{kKabukVeli, true}, {kKabukCan, false}, {kKabukEce, false}});
    }
    // The camera part goes while its areas, its manager and its shell still exist.
    ~TekBasinaKameralar() { k.reset(); }
};

} // namespace

TEST(TableCameraShell, TheCameraTestButtonAsksTheShellForTheCameraTest)
{
    TekBasinaKameralar m;
    ASSERT_TRUE(m.k->MyBRResimEkle());
    EXPECT_EQ(m.ortam.kameraTesti, 0);
    // The button and the direct call below lead to the same shell request, so each adds one to the
    // count.
    m.k->MyBRResimEkle()->activate();
    EXPECT_EQ(m.ortam.kameraTesti, 1);
    m.k->KameraTestClick();
    EXPECT_EQ(m.ortam.kameraTesti, 2);
    EXPECT_EQ(m.ortam.log, (QStringList{QStringLiteral("kameraTesti"), QStringLiteral("kameraTesti")}));
}

TEST(TableCameraShell, AConfirmedImageComplaintHandsTheShellThePlayersPictureAsPng)
{
    TekBasinaKameralar m;
    TKamerasiniGoster *t = m.k->FindCameraTileByNick(kKabukVeli);
    ASSERT_TRUE(t);
    t->Kamerasi()->BiletisimiKapatClick(); // "İzle"
    // The acceptance has to come before the frame, because a tile shows frames only while it is
    // being watched.
    m.k->IzleCevapTamamGeldi(kKabukVeli);
    ASSERT_TRUE(t->KareGeldi(TMemoryStream(KareJpegKodla(duzResim(Qt::red), 160, 120, 51))));
    t->Kamerasi()->BSikayetClick();
    ASSERT_TRUE(t->Kamerasi()->GoruntuSikayeti);
    EXPECT_TRUE(m.ortam.sikayetler.empty()) << "nothing goes before the question is answered";
    t->SendTileImageComplaint(QStringLiteral("Gsikayet"), true);

    ASSERT_EQ(m.ortam.sikayetler.size(), 1u);
    EXPECT_EQ(m.ortam.sikayetler[0].first, kKabukVeli);
    // QBuffer takes a pointer to a changeable byte array and does not own it, so the bytes are
    // copied into a local that outlives the reader.
    QByteArray png = m.ortam.sikayetler[0].second;
    QBuffer b(&png);
    QImageReader okuyucu(&b, "PNG");
    const QImage resim = okuyucu.read();
    ASSERT_FALSE(resim.isNull()) << okuyucu.errorString().toStdString();
    // The picture is compared with the view's size, not with the 160 by 120 of the frame that was
    // fed in.
    EXPECT_EQ(resim.size(), t->Kamerasi()->size());
    // The frame was plain red, but JPEG loses some colour, so the centre pixel is checked against
    // wide bounds: red above 200 and green below 60.
    const QColor orta = resim.pixelColor(resim.width() / 2, resim.height() / 2);
    EXPECT_GT(orta.red(), 200);
    EXPECT_LT(orta.green(), 60);
    // The watch request with his real seat, the complaint, then the watch ends.
    EXPECT_EQ(m.ortam.log, (QStringList{QStringLiteral("izle Veli 2"), QStringLiteral("sikayet Veli"),
                                        QStringLiteral("iptal Veli")}));
    EXPECT_EQ(t->GsikayetSay(), 1);
}

TEST(TableCameraShell, TheViewsAreNamedWithTheShellsUniqueNumbers)
{
    TekBasinaKameralar m;
    EXPECT_EQ(m.k->Kameram()->objectName(), QStringLiteral("frKameraGosterici0"));
    for (int i = 1; i <= 3; ++i)
        EXPECT_EQ(m.k->Kamera(i)->Kamerasi()->objectName(), QStringLiteral("frKarsiKamera%1").arg(i));
    // The own view took 0 and the three tiles 1 to 3, so 4 comes next and no number was skipped or
    // used twice.
    EXPECT_EQ(m.ortam.sonrakiNumara, 4);
}

TEST(TableCameraShell, WithoutHardwareAccelerationThePaidMembersCameraStaysClosed)
{
    TekBasinaKameralar m;
    // The shell is asked at each attempt: the same object refuses now and opens once the flag is
    // set to true below.
    m.ortam.hizlandirma = false;
    m.k->HandleOpenCameraToTable();
    EXPECT_EQ(m.k->sonIpucu(), GetUiText(536));
    EXPECT_FALSE(m.k->MasadakilereAcik());
    EXPECT_TRUE(m.ortam.acKapa.empty());
    m.ortam.hizlandirma = true;
    m.k->HandleOpenCameraToTable();
    EXPECT_TRUE(m.k->MasadakilereAcik());
    // The single 1 is the successful opening; the refused attempt told the shell nothing.
    EXPECT_EQ(m.ortam.acKapa, std::vector<uint8_t>{1});
}
