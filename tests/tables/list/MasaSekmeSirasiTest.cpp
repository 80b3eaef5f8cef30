// Tab through the room's table list as it is built on entering the room: each table's keys
// follow the keys of the table shown before it, also when a table number is opened again in
// place, and after the list is sorted once the room is complete.

#include "tests/support/MasaOrtamiDublor.h"

#include "protocol/TableOptions.h"
#include "tables/LyMasa.h"
#include "tables/MasaListesi.h"
#include "tables/MasaOlaylari.h"
#include "tables/OyunAltYapi.h"
#include "ui/base/Erisilebilirlik.h"

#include <QApplication>
#include <QTest>

#include <gtest/gtest.h>

namespace {

class MasaSekmeSirasiTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        pencere.resize(800, 480);
        pencere.show();
        auto o = std::make_unique<masaortami::MasaOrtamiDublor>(&pencere);
        ortam = o.get();
        altYapi = std::make_unique<TOyunAltYapi>(TOyunAltYapi::TOyunCallbacks{},
                                                 [this](TOyunAltYapi &) -> IAltYapiKabuk * { return &ortam->kabuk; });
        olaylar = std::make_unique<TMasaOlaylari>(*altYapi, std::move(o));
        altYapi->setMasaParcalari(olaylar.get());
        liste = static_cast<TMasaListesi *>(olaylar->CreateTableList(nullptr, &pencere));
        liste->setGeometry(0, 0, 620, 440);
    }
    void TearDown() override
    {
        altYapi->setMasaParcalari(nullptr);
        altYapi.reset();
        olaylar.reset();
    }
    // A table of the room's nick list while the room is entered (the list not sorted yet).
    void girisMasasi(uint8_t no, const QString &sahip, uint8_t yer = 0)
    {
        liste->MasaOlustur(no, sahip, 1000, yer, 1, DefaultTableOptions(xx101, true), false, true);
    }
    QList<int> gosterilen() const
    {
        QList<int> l;
        for (TLyMasa *m : liste->Masalar())
            l << m->GetMasaNo();
        return l;
    }
    // From the first shown table's first key, Tab pressed on and on: the tables the keyboard
    // passes, in turn (0: a key of no table), each run of one table's keys counted once, and
    // the keys of each table passed.
    QList<int> sekmeyleGez(QMap<int, int> &tuslar)
    {
        QWidget *ilk = ui::ilkKontrol(liste->Masalar().front());
        EXPECT_TRUE(ilk);
        if (!ilk)
            return {};
        ilk->setFocus(Qt::TabFocusReason);
        EXPECT_EQ(QApplication::focusWidget(), ilk);
        QList<int> gecilen;
        for (int i = 0; i < 5 * int(liste->Masalar().size()) + 2; ++i) {
            QWidget *w = QApplication::focusWidget();
            if (!w)
                break;
            int masa = 0;
            for (QWidget *p = w; p && !masa; p = p->parentWidget())
                if (auto *m = qobject_cast<TLyMasa *>(p))
                    masa = m->GetMasaNo();
            if (gecilen.isEmpty() || gecilen.back() != masa)
                gecilen << masa;
            ++tuslar[masa];
            QTest::keyClick(w, Qt::Key_Tab);
        }
        return gecilen;
    }

    QWidget pencere;
    masaortami::MasaOrtamiDublor *ortam = nullptr;
    std::unique_ptr<TOyunAltYapi> altYapi;
    std::unique_ptr<TMasaOlaylari> olaylar;
    TMasaListesi *liste = nullptr;
};

TEST_F(MasaSekmeSirasiTest, TabFollowsTheTablesAsShownWhileTheRoomIsEnteredAndAfterItsSort)
{
    pencere.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&pencere));
    for (uint8_t no : {5, 2, 7, 1, 4, 6})
        girisMasasi(no, QStringLiteral("SAHIP%1").arg(no));
    // Opened again while listed: the first shown entry and one in the middle are replaced in
    // place (another owner, another seat).
    girisMasasi(5, QStringLiteral("YENI5"), 2);
    girisMasasi(1, QStringLiteral("YENI1"), 1);
    ASSERT_EQ(gosterilen(), (QList<int>{5, 2, 7, 1, 4, 6}));
    QMap<int, int> tuslar;
    const QList<int> gecilen = sekmeyleGez(tuslar);
    ASSERT_GE(gecilen.size(), 6);
    EXPECT_EQ(gecilen.mid(0, 6), (QList<int>{5, 2, 7, 1, 4, 6}));
    // Every key of every table: its four seats and the eye that comes with the first visit.
    for (int no : {5, 2, 7, 1, 4, 6})
        EXPECT_GE(tuslar.value(no), 5) << no;

    // The room is complete: sorted by number, and Tab goes the new way.
    liste->MasalariSiraliDiz(true);
    ASSERT_EQ(gosterilen(), (QList<int>{1, 2, 4, 5, 6, 7}));
    tuslar.clear();
    EXPECT_EQ(sekmeyleGez(tuslar).mid(0, 6), (QList<int>{1, 2, 4, 5, 6, 7}));
}

} // namespace
