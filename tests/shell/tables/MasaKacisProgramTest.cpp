// The whole program at an online table, offscreen, against the local service: the table menu's
// invitation list "Masa Daveti" is read by its title and Escape closes it as its "Kapat" does; the
// table chat's colour picker is read as "Renk seçimi", its colours by their names, and Escape
// closes it as its "İptal" does (the chat's colour stays).

#include "tests/shell/tables/MasaProgramOrtami.h"
#include "tests/support/TestSabitleri.h"

#include "common/UiTexts.h"
#include "room/frRenkSecim.h"
#include "tables/MasaSohbetPaneli.h"
#include "ui/base/Erisilebilirlik.h"
#include "ui/controls/MyEdit.h"
#include "ui/dialogs/frMyFrameDialog.h"
#include "ui/plus/frRenkSecimPlus.h"

#include <QAccessible>
#include <QApplication>
#include <QTest>

#include <algorithm>

#include <gtest/gtest.h>

namespace {

class MasaKacisProgramTest : public ProgramCerceveliMasaTesti
{
protected:
    static QWidget *odak() { return QApplication::focusWidget(); }
    static QString adi(QWidget *w)
    {
        QAccessibleInterface *i = w ? QAccessible::queryAccessibleInterface(w) : nullptr;
        return i ? i->text(QAccessible::Name) : QString();
    }
    // The dialog hosting a screen of this kind on layer 1; the keyboard in it; Escape closes it.
    template <class T> void escapeKapatir(const char *ne, const std::function<void(TfrMyFrameDialog *)> &kontrol)
    {
        SCOPED_TRACE(ne);
        TfrMyFrameDialog *d = nullptr;
        ASSERT_TRUE(QTest::qWaitFor([&] {
            d = dynamic_cast<TfrMyFrameDialog *>(kabuk()->MyDialog()->GetFrame(1, false));
            return d && d->isVisible() && d->findChild<T *>();
        }, kBekleme)) << "it did not open";
        ASSERT_TRUE(QTest::qWaitFor([&] { return odak() && d->isAncestorOf(odak()); }, kCap));
        kontrol(d);
        const QPointer<TfrMyFrameDialog> p(d);
        QTest::keyClick(odak(), Qt::Key_Escape);
        EXPECT_TRUE(QTest::qWaitFor([&] { return !p || !p->isVisible(); }, kCap)) << "Escape left it open";
    }
};

} // namespace

TEST_F(MasaKacisProgramTest, TheInvitationListAndTheTableChatsColourPickerAnswerEscapeAndAreReadByTitle)
{
    biriyleOdayaGir(QStringLiteral("KEMAL"));
    ASSERT_FALSE(HasFatalFailure());
    dialoglaMasaAc();
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_TRUE(yuzey());
    ASSERT_TRUE(QTest::qWaitFor([&] { return !kabuk()->MyDialog()->ekrandaDialogVarMi(); }, kBekleme));

    // The table menu's "Davet Et": the invitation list.
    yuzey()->HandleSurfaceButtonClick(7);
    escapeKapatir<TfrDavetEtListe>("the invitation list",
                                   [](TfrMyFrameDialog *d) { EXPECT_EQ(adi(d), GetUiText(489)); });

    // The table chat's colour key: the room's picker.
    TMasaSohbetPaneli *s = yuzey()->sohbetBileseni();
    s->Ac();
    ASSERT_TRUE(QTest::qWaitFor([&] { return s->yazabilir(); }, kBekleme));
    auto *renk = s->panel()->findChild<TMyButtonRect *>(QStringLiteral("iRRenk"));
    ASSERT_TRUE(renk && renk->isVisible());
    const TAlphaColor once = s->yaziRengim();
    ASSERT_TRUE(ui::erisimleBas(renk));
    escapeKapatir<TfrRenkSecim>("the table chat's colour picker", [](TfrMyFrameDialog *d) {
        EXPECT_EQ(adi(d), ui::erisimMetni(ui::ErisimMetni::RenkSecimi));
        auto *r = d->findChild<TfrRenkSecim *>();
        ASSERT_EQ(r->kutular.size(), 12u);
        for (size_t i = 0; i < r->kutular.size(); ++i) {
            const auto *p = std::find(std::begin(TfrRenkSecimPlus::kRenkler), std::end(TfrRenkSecimPlus::kRenkler),
                                      TfrRenkSecim::kRenkler[i + 1]);
            ASSERT_NE(p, std::end(TfrRenkSecimPlus::kRenkler));
            EXPECT_EQ(adi(r->kutular[i]), TfrRenkSecimPlus::RenkAdi(int(p - TfrRenkSecimPlus::kRenkler) + 1)) << i;
        }
    });
    EXPECT_EQ(s->yaziRengim(), once);
    masadanAyril();
}
