// The web page dialog (with a stand-in view: no real pages load in tests), the multiple-choice
// list, the memo dialog and the search-and-pick dialog.

#include "tests/ui/plus/PlusFixture.h"

#include "common/Rounding.h"
#include "ui/base/ImageSource.h"
#include "ui/base/LabelWidget.h"
#include "ui/controls/ImageButtons.h"
#include "ui/controls/MyButtonRect.h"
#include "ui/controls/MyEdit.h"
#include "ui/plus/frBrowserDialog.h"
#include "ui/plus/frCoktanSecimDialog.h"
#include "ui/plus/frMemoDialog.h"
#include "ui/plus/frOnlineAramaDlg.h"
#include "ui/plus/frYuzeyDialogPlus.h"

#include <QLabel>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QTest>

namespace {

// Opens four kinds of dialog over one main form and checks what each shows, what it reports and
// when it goes away. A dialog is created with an id on the shared surface and can be looked up by
// that id through yon(). Buttons are clicked with the mouse or their handlers called directly, and
// the callbacks store what they receive in locals of the test. Closing takes two steps: the
// callback has run by the time the click returns, but the id is looked up as gone only after
// tur(). The pictures and the list of loaded addresses live in the fixture, so the dialogs must
// not outlive it.
class FurtherPlusDialogsTest : public PlusFixture
{
protected:
    void SetUp() override
    {
        // The expected sizes below depend on this form: lengths are scaled by 2.5 and positions
        // are centred in 800 x 480.
        kur(800, 480);
        resimler.insert(QStringLiteral("secili"), ui::makePlaceholderImage(36, 36, 0xFF1E9E3E, QStringLiteral("✓")));
        resimler.insert(QStringLiteral("secilidegil"), ui::makePlaceholderImage(36, 36, 0xFFB0B0B0));
        resimler.insert(QStringLiteral("kapat"), ui::makePlaceholderImage(34, 34, 0xFFC03030, QStringLiteral("X")));
        resimler.insert(QStringLiteral("kapat_b"), ui::makePlaceholderImage(34, 34, 0xFF801010, QStringLiteral("X")));
        // The default source is a plain pointer to a member of this fixture, so TearDown has to
        // take it back.
        ui::setDefaultImageSource(&resimler);
    }
    void TearDown() override
    {
        // The base goes first, while the pictures can still be looked up. The pointer is cleared
        // after that, before resimler is destroyed with the fixture.
        PlusFixture::TearDown();
        ui::setDefaultImageSource(nullptr);
    }

    // A stand-in for the web view: records what it was asked to load.
    TWebGorunumFabrikasi sahteGorunum()
    {
        TWebGorunumFabrikasi f;
        f.olustur = [](QWidget *parent) -> QWidget * {
            auto *l = new QLabel(QStringLiteral("(sayfa)"), parent);
            l->setAlignment(Qt::AlignCenter);
            l->setStyleSheet(QStringLiteral("background: white; color: #555; font-size: 20px;"));
            return l;
        };
        // Captures the fixture, so a factory must not be used after its test. The address is
        // recorded before the cast, so a load counts whatever widget it was given.
        f.yukle = [this](QWidget *g, const QUrl &u) {
            yuklenen.push_back(u);
            if (auto *l = qobject_cast<QLabel *>(g))
                l->setText(u.toString());
        };
        return f;
    }

    // Each call uses the id "cs", so the tests close one list before they open the next. The last
    // argument, "bilgi", is the note that comes back as the fourth value of the callback.
    TfrCoktanSecimDialog *coktan(const QString &secili, TCoktanSecimTamamProc cb)
    {
        return new TfrCoktanSecimDialog(QStringLiteral("cs"), zemin, ekran.get(), secili,
                                        {QStringLiteral("Çevrimiçi"), QStringLiteral("Meşgul"), QStringLiteral("Dışarıda")},
                                        QStringLiteral("Durumunuz"), QStringLiteral("secili"),
                                        QStringLiteral("secilidegil"), std::move(cb), nullptr, 0, 0,
                                        QStringLiteral("bilgi"));
    }

    ui::MapImageSource resimler;
    std::vector<QUrl> yuklenen;
};

} // namespace

TEST_F(FurtherPlusDialogsTest, WebPageDialogOpensOnlyHttpAndHttps)
{
    struct Durum {
        const char *adres;
        bool yuklenir;
    };
    const Durum durumlar[] = {
        {"https://www.example.com/sozlesme.htm", true},
        {"http://example.com/a?b=1", true},
        {"  https://example.com/  ", true},
        {"javascript:alert(1)", false},
        {"file:///etc/passwd", false},
        {"ftp://example.com/x", false},
        {"mailto:a@example.com", false},
        {"https://", false},
        {"", false},
    };
    for (const Durum &d : durumlar) {
        // Cleared for each row, so the count below is 1 or 0 for this address alone.
        yuklenen.clear();
        auto *b = new TfrBrowserDialog(zemin, QStringLiteral("web"), ekran.get(), QString::fromUtf8(d.adres),
                                       sahteGorunum());
        EXPECT_EQ(b->adresYuklendi(), d.yuklenir) << d.adres;
        EXPECT_EQ(yuklenen.size(), d.yuklenir ? 1u : 0u) << d.adres;
        // A refused address still gives an open dialog. The id is reused without closing the
        // previous dialog, and the lookup must give the newest one.
        EXPECT_EQ(yon().BuidliyiVer(QStringLiteral("web")), b);
    }
    // The dialog of the last row is still open, and the rest of the test works on it.
    auto *b = qobject_cast<TfrBrowserDialog *>(yon().BuidliyiVer(QStringLiteral("web")));
    ASSERT_NE(b, nullptr);
    EXPECT_EQ(b->BKapat->text(), QStringLiteral("Kapat"));
    duzen();
    // 35 * 2.5 is 87.5, so the expected height goes through RoundToInt to settle the half.
    EXPECT_EQ(b->recAlt->height(), RoundToInt(35 * 2.5));
    QTest::mouseClick(b->BKapat, Qt::LeftButton);
    // The dialog is hidden as soon as the click returns, but its id is released only once tur()
    // has run.
    EXPECT_TRUE(b->isHidden());
    tur();
    EXPECT_EQ(yon().BuidliyiVer(QStringLiteral("web")), nullptr);
}

TEST_F(FurtherPlusDialogsTest, MultipleChoice)
{
    int iptal = 0;
    std::vector<std::tuple<QString, int, QString, QString>> secimler;
    auto kaydet = [&](const QString &id, int i, const QString &s, const QString &bilgi) {
        secimler.emplace_back(id, i, s, bilgi);
    };
    // No string matches: no selection, OK only closes.
    auto *d = coktan(QStringLiteral("yok"), kaydet);
    d->setIptalProc([&](const QString &) { ++iptal; });
    // The id leads to the surface dialog that holds the frame, not to the frame itself, which is
    // reached through getGorselNesne().
    auto *yuzey = qobject_cast<TfrYuzeyDialogPlus *>(yon().BuidliyiVer(QStringLiteral("cs")));
    ASSERT_NE(yuzey, nullptr);
    EXPECT_EQ(yuzey->getGorselNesne(), d);
    EXPECT_EQ(d->seciliSatir(), nullptr);
    ASSERT_EQ(d->satirlar().size(), 3);
    EXPECT_EQ(d->satirlar()[1]->objectName(), QStringLiteral("LbiD1"));
    EXPECT_EQ(d->satirlar()[1]->image->imageName(), QStringLiteral("secilidegil"));
    // Three rows: title + bar + rows, centred, 750 wide.
    EXPECT_DOUBLE_EQ(d->istenenH(), (32 + 36 + 3 * 36) * 2.5);
    EXPECT_EQ(d->width(), 750);
    // (32 + 36 + 108) * 2.5 = 440, which fits in the form's 480.
    EXPECT_EQ(d->height(), 440);
    // Centred: (800 - 750) / 2 = 25 and (480 - 440) / 2 = 20.
    EXPECT_EQ(d->pos(), QPoint(25, 20));
    QTest::mouseClick(d->BTamam, Qt::LeftButton);
    tur();
    EXPECT_TRUE(secimler.empty());
    EXPECT_EQ(yon().BuidliyiVer(QStringLiteral("cs")), nullptr);

    // A selected row is reported with its index, its text and the caller's note.
    auto *e = coktan(QStringLiteral("Meşgul"), kaydet);
    ASSERT_NE(e->seciliSatir(), nullptr);
    EXPECT_EQ(e->seciliSatir()->GetIndex(), 1);
    EXPECT_EQ(e->satirlar()[1]->image->imageName(), QStringLiteral("secili"));
    // Choosing a row must also release the earlier one, so both pictures are checked: row 1 loses
    // the mark and row 2 gets it.
    e->SatirSec(2);
    EXPECT_EQ(e->satirlar()[1]->image->imageName(), QStringLiteral("secilidegil"));
    EXPECT_EQ(e->satirlar()[2]->image->imageName(), QStringLiteral("secili"));
    e->BTamamClick();
    // Checked before tur(): the report is made inside BTamamClick. A count of 1 also shows that
    // the first list added nothing.
    ASSERT_EQ(secimler.size(), 1u);
    EXPECT_EQ(std::get<1>(secimler[0]), 2);
    EXPECT_EQ(std::get<2>(secimler[0]), QStringLiteral("Dışarıda"));
    EXPECT_EQ(std::get<3>(secimler[0]), QStringLiteral("bilgi"));
    tur();

    // Cancel calls the cancel callback; a callback that closes the dialog itself is safe.
    auto *f = coktan(QString(), [&](const QString &id, int, const QString &, const QString &) {
        yon().BuIdliyiYokEt(id);
    });
    f->setIptalProc([&](const QString &) { ++iptal; });
    f->BiptalClick();
    // The first list's cancel callback raises the same counter, so 1 also shows that its OK
    // without a selection was not taken as a cancel.
    EXPECT_EQ(iptal, 1);
    tur();
    auto *g = coktan(QStringLiteral("Çevrimiçi"), [&](const QString &id, int, const QString &, const QString &) {
        yon().BuIdliyiYokEt(id); // frees the frame from inside its own handler
    });
    g->BTamamClick();
    tur();
    // Counts the open dialogs under any id, so it covers the four lists opened in this test.
    EXPECT_EQ(yon().acikSayisi(), 0);
}

TEST_F(FurtherPlusDialogsTest, MemoDialog)
{
    std::vector<bool> basilan;
    QString memoYazisi;
    auto *m = new TfrMemoDialog(QStringLiteral("memo"), zemin, ekran.get(), QStringLiteral("Sözleşme"),
                                QStringLiteral("Kabul"), QString(),
                                [&](const QString &, bool ilk, QPlainTextEdit *memo) {
                                    basilan.push_back(ilk);
                                    // The text is copied inside the callback, because the memo
                                    // belongs to a dialog that is about to close.
                                    memoYazisi = memo->toPlainText();
                                });
    EXPECT_TRUE(m->BKapat->isHidden()); // no second caption: no second button
    EXPECT_TRUE(m->M1->isReadOnly());
    m->M1->setPlainText(QStringLiteral("<b>düz</b> metin"));
    QTest::mouseClick(m->BTamam, Qt::LeftButton);
    ASSERT_EQ(basilan.size(), 1u);
    EXPECT_TRUE(basilan[0]);
    // The tags come back as typed: the memo treats its content as plain text and does not
    // interpret markup.
    EXPECT_EQ(memoYazisi, QStringLiteral("<b>düz</b> metin"));
    tur();
    EXPECT_EQ(yon().BuidliyiVer(QStringLiteral("memo")), nullptr);

    auto *m2 = new TfrMemoDialog(QStringLiteral("memo"), zemin, ekran.get(), QStringLiteral("?"), QStringLiteral("Evet"),
                                 QStringLiteral("Hayır"), [&](const QString &, bool ilk, QPlainTextEdit *) {
                                     basilan.push_back(ilk);
                                 });
    EXPECT_FALSE(m2->BKapat->isHidden());
    m2->ButonClick(false);
    // basilan still holds the first dialog's answer, so the second button's false is entry 1.
    ASSERT_EQ(basilan.size(), 2u);
    EXPECT_FALSE(basilan[1]);
}

TEST_F(FurtherPlusDialogsTest, SearchAndPick)
{
    std::vector<QString> aramalar;
    bool kapansin = false;
    QString acilan;
    auto *a = new TfrOnlineAramaDlg(
        QStringLiteral("ara"), zemin, ekran.get(), QStringLiteral("Nick ara"), 15, QStringLiteral("kapat"),
        QStringLiteral("kapat_b"),
        [&](const QString &, const QString &secili, bool &kapan) {
            acilan = secili;
            // kapan is passed by reference and carries the caller's answer back: false leaves the
            // dialog open after Open.
            kapan = kapansin;
        },
        [&](const QString &, const QString &yazi, QListWidget *lb) {
            aramalar.push_back(yazi);
            lb->clear();
            // Added in reverse order on purpose, so that "_1" can come first only if the list
            // sorts its items.
            lb->addItem(yazi + QStringLiteral("_2"));
            lb->addItem(yazi + QStringLiteral("_1"));
        });
    EXPECT_EQ(a->EAra->placeholderText(), QStringLiteral("Nick ara"));
    EXPECT_EQ(a->EAra->maxLength(), 15);
    EXPECT_EQ(a->BAc->text(), QStringLiteral("Aç"));
    a->setText(QStringLiteral("  ali "));
    // The search runs within setText, with no wait and no tur() in between.
    ASSERT_EQ(aramalar.size(), 1u);
    EXPECT_EQ(aramalar[0], QStringLiteral("ali")); // trimmed
    ASSERT_EQ(a->Lbsonuc->count(), 2);
    EXPECT_EQ(a->Lbsonuc->item(0)->text(), QStringLiteral("ali_1")); // sorted

    // Nothing selected: Open does nothing.
    a->BAcClick();
    EXPECT_TRUE(acilan.isEmpty());
    // Selected, the callback keeps the dialog open.
    a->Lbsonuc->setCurrentRow(1);
    a->BAcClick();
    EXPECT_EQ(acilan, QStringLiteral("ali_2"));
    tur();
    // Looked up after tur(), because a close would show only then.
    EXPECT_NE(yon().BuidliyiVer(QStringLiteral("ara")), nullptr);

    // An empty text clears the list without asking the caller.
    a->setText(QStringLiteral("   "));
    // Still the one search for "ali": the blanks are trimmed away and the callback is not called,
    // so the dialog itself must empty the list.
    EXPECT_EQ(aramalar.size(), 1u);
    EXPECT_EQ(a->Lbsonuc->count(), 0);

    // The close picture closes the surface.
    a->KapatBasildi();
    tur();
    EXPECT_EQ(yon().BuidliyiVer(QStringLiteral("ara")), nullptr);
}

// One picture of every Plus dialog over an 800 x 480 main form (X = 2.5).
