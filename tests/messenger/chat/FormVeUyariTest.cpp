// The desktop chat form and the arrival notice as the user meets them: the form keeps its size
// (with and without the camera strip) and Escape closes it as its close button does, its lines
// area holds the focus as one named object, and the notice blinks on the screen while it stays
// one notice to assistive technology.

#include "messenger/LyOzel.h"
#include "messenger/MyPopUp.h"
#include "messenger/RecNickimBaslik.h"
#include "messenger/YazismaAlaniDmDialogsuz.h"
#include "messenger/frmMesajGeldiYanSon.h"
#include "messenger/frmOzel.h"
#include "tests/messenger/KayitliKamera.h"
#include "tests/support/PikselSayaci.h"
#include "tests/support/SekmeSirasi.h"
#include "tests/support/TestOutput.h"
#include "tests/support/MessengerSahipKayitcilari.h"
#include "ui/controls/MyEdit.h"

#include <QAccessible>
#include <QApplication>
#include <QPointer>
#include <QTest>
#include <QWindow>

#include <gtest/gtest.h>

namespace {

// A desktop chat with ZEYNEP in its own form.
struct MasaustuSohbeti
{
    explicit MasaustuSohbeti(double s = 1.0)
    {
        zemin.resize(445, 427);
        TLyOzelOrtam o;
        o.s = s;
        o.mobil = false;
        o.durum = 1;
        o.kamera = &kamera;
        ozel = new TLyOzel(QStringLiteral("ZEYNEP"), QStringLiteral("ZEYNEP"), QStringLiteral("  ZEYNEP"), &zemin,
                           nullptr, o, 90, sahip);
        form = ozel->Form();
    }
    ~MasaustuSohbeti()
    {
        delete form.data(); // frees its chat window
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    QWidget zemin;
    KayitliKamera kamera;
    LyOzellerSahibiKayitci sahip;
    QPointer<TLyOzel> ozel;
    QPointer<TfrmOzel> form;
};

int renkliPikselSay(const QImage &g, QRgb renk)
{
    int n = 0;
    for (int y = 0; y < g.height(); ++y)
        for (int x = 0; x < g.width(); ++x)
            n += g.pixel(x, y) == (renk | 0xFF000000u);
    return n;
}

// Counts the times a widget is shown and hidden (each one an event to assistive technology).
class GosterGizleSayaci : public QObject
{
public:
    bool eventFilter(QObject *, QEvent *e) override
    {
        n += e->type() == QEvent::Show || e->type() == QEvent::Hide;
        return false;
    }
    int n = 0;
};

} // namespace

// The form is 445 x 427 and no user can give it another size: its least and most sizes (what a
// window manager reads from the window's size hints) are its size, in both directions, and they
// follow the camera strip, which adds 125 while it shows.
TEST(frmOzel, TheFormKeepsItsSizeWithAndWithoutTheCameraStrip)
{
    MasaustuSohbeti c;
    ASSERT_TRUE(c.form);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(c.form));
    auto boyutlar = [&](QSize beklenen) {
        EXPECT_EQ(c.form->size(), beklenen);
        EXPECT_EQ(c.form->minimumSize(), beklenen);
        EXPECT_EQ(c.form->maximumSize(), beklenen);
        QWindow *w = c.form->windowHandle();
        ASSERT_TRUE(w);
        EXPECT_EQ(w->minimumSize(), beklenen);
        EXPECT_EQ(w->maximumSize(), beklenen);
        // A drag of its lower edge (a resize asked of the window) leaves it as it is.
        c.form->resize(beklenen.width(), 650);
        EXPECT_EQ(c.form->size(), beklenen);
    };
    boyutlar(QSize(445, 427));
    c.ozel->KameraliIletisimKurulsunOrtak(false);
    boyutlar(QSize(445, 427 + 125));
    c.ozel->KameraKopartOrtak(false, false);
    boyutlar(QSize(445, 427));
}

// Escape in the chat form does what its close button does: the form closes and the chat window
// reports the close.
TEST(frmOzel, EscapeClosesTheFormAsItsCloseButtonDoes)
{
    MasaustuSohbeti c;
    ASSERT_TRUE(c.form);
    c.form->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(c.form));
    ASSERT_EQ(QApplication::focusWidget(), c.ozel->Edit());
    QTest::keyClicks(c.ozel->Edit(), QStringLiteral("selam"));
    QTest::keyClick(c.ozel->Edit(), Qt::Key_Escape);
    EXPECT_EQ(c.sahip.say(TLyOzelGenelProcTur::lyOFormOnclose, -1), 1);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(c.form);
    EXPECT_FALSE(c.ozel);
}

// Tab goes down the form and along its bar as they are seen: from the lines to the message line,
// "Gönder" beside it, then the colour at the right end, never up or left against what it shows.
TEST(frmOzel, TabGoesAlongTheFormAsItIsSeen)
{
    MasaustuSohbeti c;
    ASSERT_TRUE(c.form);
    c.form->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(c.form));
    EXPECT_EQ(erisim_yuruyusu::sekmeSirasiKusurlari(c.form).join(QLatin1Char('\n')).toStdString(), "");
    c.ozel->YazismaAlani()->setFocus(Qt::TabFocusReason);
    QStringList gezilen;
    for (int k = 0; k < 3; ++k) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        gezilen << QAccessible::queryAccessibleInterface(QApplication::focusWidget())->text(QAccessible::Name);
    }
    EXPECT_EQ(gezilen, QStringList({QStringLiteral("Mesaj"), QString::fromUtf8("Gönder"), QStringLiteral("Renk")}));
}

// Escape while the chat's "Menü" list is on show closes the list alone, whether the keyboard is in
// the input or in the list: the form stays open with its chat (and the camera link it holds), the
// keyboard in the list goes back to "Menü"; the next Escape closes the form.
TEST(frmOzel, EscapeClosesTheChatsMenuAloneAndThenTheForm)
{
    for (const bool listede : {false, true}) {
        SCOPED_TRACE(listede ? "keyboard in the list" : "keyboard in the input");
        MasaustuSohbeti c;
        ASSERT_TRUE(c.form);
        c.form->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(c.form));
        c.ozel->popUpOlusturGoster({QStringLiteral("Profil"), QStringLiteral("Nick Kopyala")});
        ASSERT_TRUE(c.ozel->Popup() && c.ozel->Popup()->isVisible());
        ASSERT_TRUE(c.ozel->MenuDugmesi()->isChecked());
        if (listede)
            c.ozel->Popup()->OdakVer();
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        ASSERT_TRUE(c.form);
        EXPECT_TRUE(c.form->isVisible());
        EXPECT_EQ(c.sahip.say(TLyOzelGenelProcTur::lyOFormOnclose, -1), 0);
        EXPECT_FALSE(c.ozel->Popup());
        EXPECT_FALSE(c.ozel->MenuDugmesi()->isChecked());
        EXPECT_EQ(QApplication::focusWidget(),
                  listede ? static_cast<QWidget *>(c.ozel->MenuDugmesi()) : c.ozel->Edit());

        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
        EXPECT_EQ(c.sahip.say(TLyOzelGenelProcTur::lyOFormOnclose, -1), 1);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_FALSE(c.form);
    }
}

// The lines area "Mesajlar" holds the focus as one object: of the form's accessible objects only
// it reads as focused, and its viewport (which has no name) does not.
TEST(frmOzel, OnlyTheNamedLinesAreaReadsAsFocused)
{
    MasaustuSohbeti c;
    ASSERT_TRUE(c.form);
    c.form->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(c.form));
    UYazismaAlaniDmDialogsuz::TYazismaAlani *alan = c.ozel->YazismaAlani();
    alan->YaziEkle(QStringLiteral("ZEYNEP > selam"), true, 0xFF000000, false, false);
    alan->setFocus(Qt::TabFocusReason);
    ASSERT_TRUE(alan->hasFocus());
    QStringList odakta;
    std::function<void(QAccessibleInterface *, int)> gez = [&](QAccessibleInterface *i, int derinlik) {
        if (!i || derinlik > 30)
            return;
        if (i->state().focused)
            odakta << i->text(QAccessible::Name) + QLatin1Char('/') + QString::number(int(i->role()), 16);
        for (int k = 0; k < i->childCount(); ++k)
            gez(i->child(k), derinlik + 1);
    };
    gez(QAccessible::queryAccessibleInterface(c.form), 0);
    EXPECT_EQ(odakta, QStringList{QStringLiteral("Mesajlar/") +
                                  QString::number(int(QAccessible::queryAccessibleInterface(alan)->role()), 16)});
    EXPECT_FALSE(QAccessible::queryAccessibleInterface(alan->viewport())->state().focused);
}

// In the desktop chat form, whose window cannot be widened, a line longer than the lines area
// goes on over more rows at scale 1 and 1.25: its last characters are drawn on its last row, in
// view.
TEST(frmOzel, ALongLineIsDrawnWholeOverMoreRows)
{
    const QString satir = QString::fromUtf8("ZEYNEP > Merhaba, bu akşam oyuna gelecek misin? Kamerayı açabilir "
                                            "misin, seni göremiyorum; ben dokuzda buradayım.");
    for (const double s : {1.0, 1.25}) {
        SCOPED_TRACE(s);
        MasaustuSohbeti c(s);
        ASSERT_TRUE(c.form);
        c.form->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(c.form));
        UYazismaAlaniDmDialogsuz::TYazismaAlani *alan = c.ozel->YazismaAlani();
        c.ozel->SistemSatiri(QStringLiteral("AYSE > selam"), 0xFF000000);
        c.ozel->SistemSatiri(satir, 0xFFFF0000);
        QCoreApplication::processEvents();
        ASSERT_EQ(alan->GetSatirAdet(), 2);
        UYazismaAlaniDmDialogsuz::TYaziSatir *l = alan->Satir(1);
        const double h = 27 * 1.3 * s;
        const int satirlar = qRound(l->height() / h);
        EXPECT_GE(satirlar, 2);
        const QRect son(l->mapTo(alan, QPoint(0, qRound((satirlar - 1) * h))), QSize(alan->viewport()->width(), int(h)));
        EXPECT_GT(piksel_sayaci::yakinPikselSayisi(alan->grab().toImage(), QColor(0xFF, 0, 0), son, 60), 20);
        EXPECT_TRUE(alan->viewport()->rect().contains(l->mapTo(alan->viewport(), QPoint(0, l->height() - 1))));
        EXPECT_TRUE(c.form->grab().save(testOutputPath(QStringLiteral("messenger_long_line_%1.png").arg(s))));
    }
}

// The notice blinks on the screen (drawn, dark, drawn, dark, then drawn) while its window stays
// on show: assistive technology meets one notice, never a window that comes and goes each second.
// The same line raised again changes nothing it reads.
TEST(frmMesajGeldiYanSon, TheNoticeBlinksOnTheScreenWhileItStaysOnShow)
{
    auto *t = new TfrmMesajGeldiYanSon(QStringLiteral("Mesajınız var"), 0xFFC2D8F8, nullptr, {});
    QPointer<TfrmMesajGeldiYanSon> tp(t);
    t->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(t));
    GosterGizleSayaci sayac;
    t->installEventFilter(&sayac);
    const int tam = TfrmMesajGeldiYanSon::kGenislik * TfrmMesajGeldiYanSon::kYukseklik;
    // The window as it is drawn on the screen: within its shape (grab() would ignore the shape).
    auto boyali = [&] {
        QImage g(t->size(), QImage::Format_ARGB32);
        g.fill(Qt::transparent);
        t->render(&g, QPoint(), QRegion(), QWidget::DrawWindowBackground | QWidget::DrawChildren);
        return renkliPikselSay(g, 0xC2D8F8);
    };
    EXPECT_GT(boyali(), tam / 2);
    const bool beklenen[] = {false, true, false, true};
    for (int adim = 0; adim < 4; ++adim) {
        SCOPED_TRACE(adim);
        t->YansonAdim();
        EXPECT_TRUE(t->isVisible());
        if (beklenen[adim])
            EXPECT_GT(boyali(), tam / 2);
        else
            EXPECT_EQ(boyali(), 0);
    }
    EXPECT_FALSE(t->Yanipsonuyor());
    EXPECT_EQ(sayac.n, 0);
    // A second notice while it is up: drawn at once, its new line read.
    t->YanSonBasla(QStringLiteral("EMRE bağlandı"), 0xFFC2D8F8, true);
    EXPECT_GT(boyali(), tam / 2);
    EXPECT_EQ(QAccessible::queryAccessibleInterface(t)->text(QAccessible::Name), QStringLiteral("EMRE bağlandı"));
    EXPECT_EQ(sayac.n, 0);
    delete tp.data();
}
