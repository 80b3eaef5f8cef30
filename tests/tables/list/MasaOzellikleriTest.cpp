// The table properties dialog: owner only, paid-member rows, one change per 3 s, and the
// changes the server reports while it is open.

#include "tests/support/MasaOrtamiDublor.h"

#include "common/UiTexts.h"
#include "protocol/TableOptions.h"
#include "tables/frMasaOzellikleri.h"
#include "ui/base/Clock.h"
#include "ui/controls/MyButtonRect.h"

#include <QTest>

#include <gtest/gtest.h>

namespace {

// One change as the dialog hands it to its send callback: option number, then new value. The
// defaulted comparison lets a test match the whole list, so a missing, extra or reordered send
// fails.
struct Gonderilen
{
    uint8_t no, deger;
    bool operator==(const Gonderilen &) const = default;
};

class MasaOzellikleriTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        pencere.resize(800, 480);
        pencere.show();
        ortam = std::make_unique<masaortami::MasaOrtamiDublor>(&pencere);
        ortam->kabuk.xc = 800.0 / 580.0;
        ortam->kabuk.yc = 480.0 / 467.0;
    }
    // FakeKabuk has no dialog module: the dialog's toasts go to the room double's.
    struct Kabuk : FakeKabuk
    {
        TDmMyDialog *d = nullptr;
        TDmMyDialog *MyDialog() const override { return d; }
    };
    // Opens the dialog on layer 1 with the default options of xx101. What it sends lands in giden,
    // which is not cleared here, so a test that opens several dialogs clears it itself.
    TfrMasaOzellikleri *ac(bool sahip, bool parali, uint8_t koltuk = 4, bool ozelIptal = false)
    {
        // Set before the dialog is built, since until then the shell answers MyDialog() with null.
        kabuk.d = ortam->dialog.get();
        TMasaOzellikBaglami b;
        b.MasaOzellik = DefaultTableOptions(xx101, true);
        b.sahip = sahip;
        b.parali = parali;
        b.kackisilik = koltuk;
        b.ozelMasaIptal = ozelIptal;
        b.GonderimVeSetEtmeOrtak = [this](uint8_t no, uint8_t d) { giden.push_back({no, d}); };
        auto *f = new TfrMasaOzellikleri(kabuk, std::move(b), saat);
        ortam->dialog->MyFrameDialog(f, 0, 0, false, 1, 0, f->width(), f->height(), true);
        return f;
    }
    // True when all five rows are in the asked state. With rows mixed, both hepsiAcik(f, true) and
    // hepsiAcik(f, false) are false, so one is not the negation of the other.
    bool hepsiAcik(TfrMasaOzellikleri *f, bool acik)
    {
        for (int s = 1; s <= 5; ++s)
            if (f->satirAcik(s) != acik)
                return false;
        return true;
    }

    QWidget pencere;
    std::unique_ptr<masaortami::MasaOrtamiDublor> ortam;
    Kabuk kabuk;
    ui::FakeClock saat;
    std::vector<Gonderilen> giden;
};

TEST_F(MasaOzellikleriTest, ANonOwnerSeesEveryRowDisabled)
{
    // A paid member here, so only the missing ownership can close the rows.
    TfrMasaOzellikleri *f = ac(false, true);
    EXPECT_TRUE(hepsiAcik(f, false));
    EXPECT_EQ(f->sinirYazisi(), GetUiText(427));
}

TEST_F(MasaOzellikleriTest, AnOwnerChangesARowAndWaitsThreeSeconds)
{
    TfrMasaOzellikleri *f = ac(true, false);
    f->CbTiklandi(3); // "Sessiz İzleyici"
    // Row and option numbers differ: row 3 goes out as option 5.
    EXPECT_EQ(giden, (std::vector<Gonderilen>{{5, 1}}));
    EXPECT_TRUE(f->isaretli(3));
    EXPECT_TRUE(hepsiAcik(f, false));
    saat.advance(2999);
    EXPECT_TRUE(hepsiAcik(f, false));
    saat.advance(1);
    EXPECT_TRUE(hepsiAcik(f, true));
}

TEST_F(MasaOzellikleriTest, PaidRowsRefuseOthersWithTheMembershipText)
{
    struct Durum
    {
        int satir;
        uint8_t koltuk;
        bool gider;
    };
    // The owner is no paid member in any case. Row 2 depends on the seats: refused at two, sent at
    // four.
    for (const Durum d : {Durum{5, 4, false}, Durum{4, 4, false}, Durum{2, 2, false}, Durum{2, 4, true}}) {
        SCOPED_TRACE(d.satir * 10 + d.koltuk);
        giden.clear();
        // Closes the previous case's frames, so that the text read below can't be a message left
        // from it.
        ortam->dialog->frYokEtHepsi();
        QTest::qWait(1);
        TfrMasaOzellikleri *f = ac(true, false, d.koltuk);
        f->CbTiklandi(d.satir);
        EXPECT_EQ(giden.empty(), !d.gider);
        EXPECT_EQ(ortam->dialogMetni(2), d.gider ? QString() : GetUiText(243));
        // A sent change locks every row, while a refused one leaves them all open.
        EXPECT_EQ(hepsiAcik(f, true), !d.gider);
    }
    // The point limit: a paid member only; the limit already shown sends nothing.
    giden.clear();
    TfrMasaOzellikleri *f = ac(true, true);
    f->SinirSatiriTiklandi();
    EXPECT_TRUE(f->popup()->isVisible());
    f->SinirSecildi(100);
    EXPECT_TRUE(giden.empty());
    // Item 102 goes out as option 8 with value 2.
    f->SinirSecildi(102);
    EXPECT_EQ(giden, (std::vector<Gonderilen>{{8, 2}}));
    EXPECT_EQ(f->sinirYazisi(), "3000+");
}

TEST_F(MasaOzellikleriTest, ChangesReportedByTheServerShowInTheRows)
{
    TfrMasaOzellikleri *f = ac(true, true, 4, true);
    EXPECT_FALSE(f->satirAcik(5)); // the private option was cancelled
    f->DegisenOzelligiGoster(9, 1);
    f->DegisenOzelligiGoster(8, 3);
    // Value 77 of the limit and option 42 must change nothing: the text below is still that of
    // value 3.
    f->DegisenOzelligiGoster(8, 77);
    f->DegisenOzelligiGoster(42, 1);
    EXPECT_TRUE(f->isaretli(4));
    EXPECT_EQ(f->sinirYazisi(), "5000+");
    // The end of a lock leaves the cancelled private row closed.
    f->CbTiklandi(3);
    saat.advance(3000);
    // Row 3 open again shows that the lock has ended, so row 5 is closed by the cancellation
    // alone.
    EXPECT_TRUE(f->satirAcik(3));
    EXPECT_FALSE(f->satirAcik(5));
}

} // namespace
