#include "ui/controls/MyEdit.h"
#include "ui/controls/PlatformServices.h"
#include "ui/base/Erisilebilirlik.h"

#include <gtest/gtest.h>

#include <QAccessible>
#include <QApplication>
#include <QDesktopServices>
#include <QGraphicsDropShadowEffect>
#include <QKeyEvent>
#include <QLabel>
#include <QTimer>
#include <QTest>
#include <QUrl>

#include <functional>
#include <vector>

TEST(TMyEdit, FontGrowsWithRowHeight)
{
    struct Case {
        int fsize;
        double layoutH;
        int expected;
    } cases[] = {
        {8, 20, 8},        // exactly 20 leaves the size alone
        {8, 21, 10},       // 9.88 rounds to 10
        {12, 21, 12},      // a larger given size stays
        {8, 22.3125, 10},  // 10.5 rounds to the even 10
        {8, 23.375, 11},   // 11.0
        {10, 34, 16},
        {10, 68, 32},
        {14, 0, 14},
    };
    for (const Case &c : cases)
        EXPECT_EQ(TMyEdit::FontSizeFor(c.fsize, c.layoutH), c.expected) << c.layoutH << " " << c.fsize;

    QWidget parent;
    int typed = 0;
    TMyEdit *e = new TMyEdit(&parent, ui::Align::Top, true, QStringLiteral("Nick"), 15, 8, false, 21,
                             [&] { ++typed; });
    EXPECT_EQ(e->fontPixelSize(), 10);
    EXPECT_EQ(e->placeholderText(), QStringLiteral("Nick"));
    e->resize(200, 68);
    e->SonradanFontDuzelt();
    EXPECT_EQ(e->fontPixelSize(), 32);
    e->resize(200, 10);
    e->SonradanFontDuzelt(); // never lowers
    EXPECT_EQ(e->fontPixelSize(), 32);
    EXPECT_EQ(typed, 0);     // stored, never called by the edit
}

TEST(TMyEdit, TypingStopsAtMaxLen)
{
    QWidget parent;
    parent.show();
    TMyEdit *e = new TMyEdit(&parent, ui::Align::Top, false, QString(), 15, 12);
    e->setFocus();
    QTest::keyClicks(e, QStringLiteral("abcdefghijklmnopqrstuvwxyz"));
    EXPECT_EQ(e->text(), QStringLiteral("abcdefghijklmno"));
    TMyEdit unlimited(nullptr, ui::Align::None, false, QString(), 0, 12);
    EXPECT_GT(unlimited.maxLength(), 1000);
}

namespace {
// Types a text one character (code point) at a time, as a keyboard or input method does.
void yaz(QWidget *w, const QString &metin)
{
    for (char32_t c : metin.toUcs4()) {
        const QString harf = QString::fromUcs4(&c, 1);
        QKeyEvent bas(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, harf);
        QCoreApplication::sendEvent(w, &bas);
        QKeyEvent birak(QEvent::KeyRelease, Qt::Key_unknown, Qt::NoModifier, harf);
        QCoreApplication::sendEvent(w, &birak);
    }
}
} // namespace

// Every text goes out in the wire's code page: the edit leaves out what the code page cannot
// carry (an emoji went out as "=" before), keeps the Turkish letters, and says so each time.
TEST(TMyEdit, LeavesOutCharactersTheCodePageCannotCarry)
{
    QWidget parent;
    parent.show();
    TMyEdit *e = new TMyEdit(&parent, ui::Align::Top, false, QString(), 40, 12);
    e->setFocus();
    const struct
    {
        const char *girilen; // UTF-8
        const char *kalan;
        bool yapistir;
        int ret;
    } durumlar[] = {
        {"ğüşiöçĞÜŞİÖÇı €", "ğüşiöçĞÜŞİÖÇı €", false, 0},
        {"a\xF0\x9F\x98\x80" "b", "ab", false, 1},     // an emoji typed
        {"a\xF0\x9F\x98\x80" "b", "ab", true, 1},      // and pasted
        {"x\xD0\x96\xE2\x9C\x93" "y", "xy", true, 1}, // Cyrillic, a check mark
        {"\xC3\x90", "", true, 1},                    // Latin-1's eth: the code page's byte is Ğ
    };
    for (const auto &d : durumlar) {
        e->clear();
        const int once = e->reddedilenSayisi();
        const QString girilen = QString::fromUtf8(d.girilen);
        if (d.yapistir)
            e->insert(girilen);
        else
            yaz(e, girilen);
        EXPECT_EQ(e->text(), QString::fromUtf8(d.kalan)) << d.girilen;
        EXPECT_EQ(e->reddedilenSayisi() > once, d.ret > 0) << d.girilen;
        EXPECT_EQ(e->cursorPosition(), e->text().size()) << d.girilen;
    }
    e->setText(QString::fromUtf8("merhaba \xF0\x9F\x98\x80"));
    EXPECT_EQ(e->text(), QStringLiteral("merhaba "));
    EXPECT_FALSE(TMyEdit::KarakterReddiMetni().isEmpty());
}

TEST(AddShadowEffect, AttachesToControlAndIgnoresNone)
{
    AddShadowEffect(nullptr, 45, 5, 0.6, 0.2); // nothing happens
    QWidget w;
    AddShadowEffect(&w, 45, 5, 0.6, 0.2);
    auto *fx = qobject_cast<QGraphicsDropShadowEffect *>(w.graphicsEffect());
    ASSERT_NE(fx, nullptr);
    EXPECT_NEAR(fx->offset().x(), 3.54, 0.01);
    EXPECT_NEAR(fx->offset().y(), 3.54, 0.01);
    EXPECT_EQ(fx->color().alpha(), 153);
}

namespace {
class UrlCatcher : public QObject
{
    Q_OBJECT
public:
    QList<QUrl> seen;
public slots:
    void open(const QUrl &u) { seen << u; }
};
} // namespace

TEST(OpenUrlInBrowser, OnlyHttpAndHttpsAreOpened)
{
    struct Case {
        const char *url;
        bool accepted;
    } cases[] = {
        {"http://www.example.com/zqmobil/superlikbilgi.htm", true},
        {"https://example.com", true},
        {"HTTPS://EXAMPLE.COM/a?b=c", true},
        {"  https://example.com/x  ", true},
        {"file:///etc/passwd", false},
        {"javascript:alert(1)", false},
        {"mailto:a@b.c", false},
        {"ftp://example.com/file", false},
        {"data:text/html,hi", false},
        {"myapp://open", false},
        {"http://", false},
        {"example.com", false},
        {"", false},
        {"/local/path", false},
    };
    UrlCatcher catcher;
    QDesktopServices::setUrlHandler(QStringLiteral("http"), &catcher, "open");
    QDesktopServices::setUrlHandler(QStringLiteral("https"), &catcher, "open");
    for (const Case &c : cases) {
        const QString url = QString::fromLatin1(c.url);
        EXPECT_EQ(IsBrowsableUrl(url), c.accepted) << c.url;
        const int before = int(catcher.seen.size());
        const bool opened = OpenUrlInBrowser(url);
        EXPECT_EQ(opened, c.accepted) << c.url;
        EXPECT_EQ(int(catcher.seen.size()) - before, c.accepted ? 1 : 0) << c.url;
    }
    QDesktopServices::unsetUrlHandler(QStringLiteral("http"));
    QDesktopServices::unsetUrlHandler(QStringLiteral("https"));
}

#include "EditAndBrowserTest.moc"

// Text set through the accessibility interface (as a screen reader, an automation tool or voice
// input sets it) passes the same rules as typed text: the code page's and the field's own (an age
// takes digits only).
TEST(TMyEdit, TextSetThroughAccessibilityPassesTheFieldsRules)
{
    ui::erisilebilirligiKur();
    QWidget parent;
    parent.show();
    TMyEdit *e = new TMyEdit(&parent, ui::Align::Top, false, QStringLiteral("Yaş"), 5, 12);
    int kuralReddetti = 0;
    e->setKarakterKurali([](QChar c) { return c.isDigit(); }, [&] { ++kuralReddetti; });
    QAccessibleInterface *i = QAccessible::queryAccessibleInterface(e);
    ASSERT_TRUE(i);
    QAccessibleEditableTextInterface *et = i->editableTextInterface();
    ASSERT_TRUE(et);
    const std::vector<std::pair<const char *, std::function<void(const QString &)>>> yollar = {
        {"typed", [&](const QString &s) { yaz(e, s); }},
        {"value", [&](const QString &s) { i->setText(QAccessible::Value, s); }},
        {"insert", [&](const QString &s) { et->insertText(0, s); }},
        {"replace", [&](const QString &s) { et->replaceText(0, int(e->text().size()), s); }},
    };
    const struct
    {
        const char *girilen; // UTF-8
        const char *kalan;
        bool kural;
    } durumlar[] = {
        {"27", "27", false},
        {"Me", "", true},
        {"2a5", "25", true},
        {"4\xD0\x96", "4", false}, // a Cyrillic letter: the code page's rule
    };
    for (const auto &[yol, koy] : yollar)
        for (const auto &d : durumlar) {
            e->clear();
            e->setFocus();
            const int once = kuralReddetti;
            koy(QString::fromUtf8(d.girilen));
            EXPECT_EQ(e->text(), QString::fromUtf8(d.kalan)) << yol << " " << d.girilen;
            EXPECT_EQ(kuralReddetti > once, d.kural) << yol << " " << d.girilen;
        }
}

// The hint of a refused character lies under the edit, over the next field, and never takes a
// press meant for that field: the control the pointer finds there is the field.
TEST(TMyEdit, TheRefusedCharacterHintTakesNoPress)
{
    QWidget pencere;
    pencere.resize(300, 200);
    auto *nick = new TMyEdit(nullptr, ui::Align::None, false, QStringLiteral("Nick"), 15, 12);
    auto *parola = new TMyEdit(nullptr, ui::Align::None, false, QStringLiteral("Şifre"), 15, 12);
    nick->setParent(&pencere);
    parola->setParent(&pencere);
    nick->setGeometry(10, 10, 200, 24);
    parola->setGeometry(10, 36, 200, 24);
    pencere.show();
    QApplication::setActiveWindow(&pencere);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&pencere));
    nick->setFocus();
    yaz(nick, QString::fromUtf8("ALI\xD0\x96"));
    QCoreApplication::sendPostedEvents(nullptr, QEvent::MetaCall);
    ASSERT_EQ(nick->text(), QStringLiteral("ALI"));
    ASSERT_TRUE(nick->karakterIpucu() && nick->karakterIpucu()->isVisible());
    EXPECT_EQ(nick->karakterIpucu()->text(), TMyEdit::KarakterReddiMetni());
    // The 10 s the user sees run on the precise timer.
    auto *saat = nick->karakterIpucu()->findChild<QTimer *>(QStringLiteral("KarakterIpucuSaati"));
    ASSERT_TRUE(saat);
    EXPECT_TRUE(saat->isActive());
    EXPECT_EQ(saat->interval(), TMyEdit::kIpucuSuresiMs);
    EXPECT_EQ(saat->timerType(), Qt::PreciseTimer);
    const QPoint nokta = parola->mapToGlobal(QPoint(20, parola->height() / 2));
    ASSERT_TRUE(nick->karakterIpucu()->geometry().contains(pencere.mapFromGlobal(nokta))); // the hint lies there
    QWidget *hedef = QApplication::widgetAt(nokta);
    ASSERT_EQ(hedef, parola);
    QTest::mouseClick(hedef, Qt::LeftButton, {}, hedef->mapFromGlobal(nokta));
    EXPECT_TRUE(parola->hasFocus());
    QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("pw"));
    EXPECT_EQ(nick->text(), QStringLiteral("ALI"));
    EXPECT_EQ(parola->text(), QStringLiteral("pw"));
}
