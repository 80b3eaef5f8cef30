// An event handed on stops at its target: whether the target takes it or leaves it, neither the
// widget that handed it on nor any other parent gets it back (before, a row that handed the
// pointer to a part that left a move got its own move back and handed it on for ever). Then every
// widget of the toolkit that hands events on, found by the forwarder it owns, on a shown window:
// a scrolling list of every kind of row (one that takes nothing, and one that hands the pointer on
// to its parts in turn), and a drop-down list opened; presses, moves of 1 px and more, releases.

#include "tests/ui/controls/OlayIleticiDenemesi.h"

#include "ui/base/DockLayout.h"
#include "ui/base/ImageWidget.h"
#include "ui/base/OlayIletici.h"
#include "ui/controls/AcilirListe.h"
#include "ui/controls/ImageButtons.h"
#include "ui/controls/MyButtonRect.h"
#include "ui/controls/MyVertScrollBox.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QRegularExpression>
#include <QTest>
#include <QWheelEvent>

#include <gtest/gtest.h>

#include <map>

using namespace ui;
using olayiletimi::isaretciOlayi;

namespace {

bool sayilir(const QEvent *e) { return isaretciOlayi(e) || e->type() == QEvent::KeyPress; }

// Counts the pointer and key events it gets; takes them or leaves them.
class Sayan : public QWidget
{
public:
    Sayan(QWidget *ust, bool alir) : QWidget(ust), m_alir(alir) {}
    std::map<QEvent::Type, int> sayi;

protected:
    bool event(QEvent *e) override
    {
        if (!sayilir(e))
            return QWidget::event(e);
        ++sayi[e->type()];
        e->setAccepted(m_alir);
        return true;
    }

private:
    bool m_alir;
};

// Hands every pointer and key event it gets on to its first child, as a row hands the pointer to
// its part, and counts what it got.
class Ileten : public QWidget
{
public:
    explicit Ileten(QWidget *ust) : QWidget(ust), m_iletici(new OlayIletici(this)) {}
    std::map<QEvent::Type, int> sayi;
    QWidget *hedef = nullptr;

protected:
    bool event(QEvent *e) override
    {
        if (!sayilir(e) || !hedef)
            return QWidget::event(e);
        ++sayi[e->type()];
        if (e->type() == QEvent::KeyPress) {
            QKeyEvent k(QEvent::KeyPress, static_cast<QKeyEvent *>(e)->key(), Qt::NoModifier);
            m_iletici->ilet(hedef, k);
        } else if (e->type() == QEvent::Wheel) {
            auto *w = static_cast<QWheelEvent *>(e);
            QWheelEvent k(w->position() - QPointF(hedef->pos()), w->globalPosition(), w->pixelDelta(), w->angleDelta(),
                          w->buttons(), w->modifiers(), w->phase(), w->inverted());
            m_iletici->ilet(hedef, k);
        } else {
            auto *m = static_cast<QMouseEvent *>(e);
            m_iletici->fareIlet(hedef, m->type(), m->position() - QPointF(hedef->pos()), m->globalPosition(),
                                m->button(), m->buttons(), m->modifiers());
        }
        e->accept();
        return true;
    }

private:
    OlayIletici *m_iletici;
};

} // namespace

// A window that counts what climbs up to it, two widgets that hand on in turn, and a part at the
// end that takes everything or nothing: each gets each event once, nothing climbs past the part.
TEST(OlayIletici, AnEventHandedOnStopsAtItsTargetWhateverTheTargetDoes)
{
    for (const bool alir : {false, true}) {
        SCOPED_TRACE(alir ? "the part takes them" : "the part leaves them");
        Sayan pencere(nullptr, false);
        pencere.resize(200, 200);
        auto *dis = new Ileten(&pencere);
        dis->setGeometry(10, 10, 150, 150);
        auto *ic = new Ileten(dis);
        ic->setGeometry(10, 10, 120, 120);
        auto *parca = new Sayan(ic, alir);
        parca->setGeometry(10, 10, 80, 80);
        dis->hedef = ic;
        ic->hedef = parca;
        pencere.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&pencere));

        const QPoint p(40, 40);
        QTest::mousePress(dis, Qt::LeftButton, {}, p);
        QTest::mouseMove(dis, p + QPoint(0, 1));
        QTest::mouseMove(dis, p + QPoint(2, 9));
        QTest::mouseRelease(dis, Qt::LeftButton, {}, p + QPoint(2, 9));
        QWheelEvent teker(QPointF(p), QPointF(dis->mapToGlobal(p)), QPoint(), QPoint(0, 120), Qt::NoButton,
                          Qt::NoModifier, Qt::NoScrollPhase, false);
        QCoreApplication::sendEvent(dis, &teker);
        QTest::keyClick(dis, Qt::Key_A);

        for (const auto &[tur, n] : std::map<QEvent::Type, int>{{QEvent::MouseButtonPress, 1},
                                                                {QEvent::MouseMove, 2},
                                                                {QEvent::MouseButtonRelease, 1},
                                                                {QEvent::Wheel, 1},
                                                                {QEvent::KeyPress, 1}}) {
            SCOPED_TRACE(int(tur));
            EXPECT_EQ(dis->sayi[tur], n);
            EXPECT_EQ(ic->sayi[tur], n);
            EXPECT_EQ(parca->sayi[tur], n);
            EXPECT_EQ(pencere.sayi[tur], 0);
        }
    }
}

// What the forwarder answers is the target's own answer; a widget that hands an event to itself
// (a list that turns an assistive press into a key) keeps it from its parents too.
TEST(OlayIletici, ItTellsWhetherTheTargetTookTheEventAndItsParentsNeverGetIt)
{
    Sayan pencere(nullptr, false);
    pencere.resize(100, 100);
    auto *alan = new Sayan(&pencere, true);
    auto *birakan = new Sayan(&pencere, false);
    auto *kendine = new Sayan(&pencere, false);
    OlayIletici iletici(&pencere);
    OlayIletici kendininki(kendine);
    EXPECT_EQ(iletici.objectName(), QLatin1String(OlayIletici::kAd));
    EXPECT_TRUE(iletici.fareIlet(alan, QEvent::MouseButtonPress, QPointF(5, 5), QPointF(5, 5), Qt::LeftButton,
                                 Qt::LeftButton, Qt::NoModifier));
    EXPECT_FALSE(iletici.fareIlet(birakan, QEvent::MouseMove, QPointF(5, 6), QPointF(5, 6), Qt::NoButton,
                                  Qt::LeftButton, Qt::NoModifier));
    QKeyEvent k(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
    EXPECT_FALSE(kendininki.ilet(kendine, k));
    EXPECT_FALSE(iletici.ilet(nullptr, k));
    EXPECT_EQ(alan->sayi[QEvent::MouseButtonPress], 1);
    EXPECT_EQ(birakan->sayi[QEvent::MouseMove], 1);
    EXPECT_EQ(kendine->sayi[QEvent::KeyPress], 1);
    EXPECT_TRUE(pencere.sayi.empty());
    // An event the window system delivers climbs up as Qt carries it, forwarder or not.
    QTest::mousePress(birakan, Qt::LeftButton, {}, QPoint(2, 2));
    QTest::mouseRelease(birakan, Qt::LeftButton, {}, QPoint(2, 2));
    EXPECT_EQ(pencere.sayi[QEvent::MouseButtonPress], 1);
}

namespace {

// A row that hands the pointer to its part under the press, as the saved nicks' rows do: a
// rounded caption and a picture at its right.
class ParcayaIletenSatir : public QWidget
{
public:
    explicit ParcayaIletenSatir(QWidget *ust = nullptr) : QWidget(ust), m_iletici(new OlayIletici(this)) {}

protected:
    void mousePressEvent(QMouseEvent *e) override
    {
        m_hedef = childAt(e->position().toPoint());
        while (m_hedef && m_hedef->parentWidget() != this)
            m_hedef = m_hedef->parentWidget();
        ilet(e);
    }
    void mouseMoveEvent(QMouseEvent *e) override { ilet(e); }
    void mouseReleaseEvent(QMouseEvent *e) override { ilet(e); }
    void leaveEvent(QEvent *) override
    {
        if (m_hedef)
            m_iletici->ayrilmaIlet(m_hedef);
    }

private:
    void ilet(QMouseEvent *e)
    {
        if (m_hedef)
            m_iletici->fareIlet(m_hedef, e->type(), e->position() - QPointF(m_hedef->pos()), e->globalPosition(),
                                e->button(), e->buttons(), e->modifiers());
    }
    OlayIletici *m_iletici;
    QPointer<QWidget> m_hedef;
};

} // namespace

TEST(OlayIletici, EveryWidgetThatHandsEventsOnIsFoundAndNoneGetsItsEventBack)
{
    QWidget pencere;
    pencere.setObjectName(QStringLiteral("pencere"));
    pencere.resize(300, 400);
    int dokunus = 0;
    auto *kutu = new TMyVertScrollBox(&pencere);
    kutu->setGeometry(0, 0, 200, 300);
    const QImage resim(16, 16, QImage::Format_ARGB32_Premultiplied);
    for (int i = 0; i < 12; ++i) {
        QWidget *satir = nullptr;
        switch (i % 4) {
        case 0: // takes nothing
            satir = new QWidget;
            break;
        case 1:
            satir = new TMyButtonRect(QStringLiteral("Satır %1").arg(i), QStringLiteral("satir%1").arg(i), i,
                                      TMyButtonRectTur::brtListeElamani, nullptr, Align::None, Qt::AlignLeft, 12, 4,
                                      0xFFFFFFFF, 0xFF36B8E8, 0xFFFFC038,
                                      [&](QObject *, int, const QString &) { ++dokunus; }, false, false, {});
            break;
        case 2:
            satir = new MyRoundRect(QStringLiteral("Oda %1").arg(i), i, nullptr, 12,
                                    [&](QObject *, int, const QString &) { ++dokunus; });
            break;
        default: { // hands the pointer on to its parts: a caption that takes it, a picture that does not
            satir = new ParcayaIletenSatir;
            satir->resize(180, 40);
            new MyRoundRectImageli(QStringLiteral("Nick %1").arg(i), i, satir, 12,
                                   [&](QObject *, int, const QString &) { ++dokunus; },
                                   [&](QObject *, int, const QString &) { ++dokunus; }, resim, 30);
            break;
        }
        }
        satir->setObjectName(QStringLiteral("satir%1").arg(i));
        satir->resize(180, 40);
        DockLayout::realign(satir);
        kutu->AddObj(satir, 1);
    }
    DockLayout::realign(kutu->GetLyZemin());
    auto *secim = new QComboBox(&pencere);
    secim->setGeometry(0, 320, 200, 30);
    for (int i = 0; i < 30; ++i)
        secim->addItem(QStringLiteral("Şehir %1").arg(i));
    AcilirListeyiPenceredeTut(secim);
    pencere.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&pencere));
    ASSERT_TRUE(kutu->barShown());
    secim->showPopup();
    QWidget *acilir = secim->view()->window();
    ASSERT_TRUE(QTest::qWaitFor([&] { return acilir->isVisible(); }, 5000));

    // The list, its three forwarding rows and the drop-down's list.
    const QList<QPointer<QWidget>> bulunan = olayiletimi::iletenler({&pencere, acilir});
    EXPECT_EQ(bulunan.size(), 5);
    EXPECT_TRUE(bulunan.contains(kutu));
    EXPECT_TRUE(bulunan.contains(secim->view()));

    // Dragged 1 px and more past the flick threshold: nothing runs, nothing comes back.
    olayiletimi::iletenleriDene({&pencere, acilir}, olayiletimi::surukleme());
    EXPECT_EQ(dokunus, 0);
    // A tap that shakes by 1 px runs what it pressed.
    if (!acilir->isVisible())
        secim->showPopup();
    olayiletimi::iletenleriDene({&pencere, acilir}, olayiletimi::titrekDokunus());
    EXPECT_GT(dokunus, 0);
    secim->hidePopup();
}

// The client hands events on only through the forwarder: no other file of its libraries sends,
// posts or notifies an event itself, so a widget that starts handing events on is one the tests
// above find by its forwarder.
TEST(OlayIletici, TheClientHandsEventsOnOnlyThroughTheForwarder)
{
    const QString kok = QStringLiteral(DEDO_SOURCE_DIR);
    const QString kendisi = QStringLiteral("ui/base/OlayIletici.cpp");
    const QRegularExpression el(QStringLiteral(R"((sendEvent|postEvent|sendSpontaneousEvent)\s*\(|\bnotify\s*\(\s*[^)]*,)"));
    int okunan = 0;
    QStringList bulunan;
    for (const char *klasor : {"common", "protocol", "ui", "okey_core", "okey", "tables", "room", "messenger", "camera",
                               "shell", "app", "media", "webview"}) {
        QDirIterator it(kok + QLatin1Char('/') + QLatin1String(klasor), {QStringLiteral("*.cpp"), QStringLiteral("*.h")},
                        QDir::Files, QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QString yol = it.next();
            const QString goreli = QDir(kok).relativeFilePath(yol);
            QFile f(yol);
            ASSERT_TRUE(f.open(QIODevice::ReadOnly)) << goreli.toStdString();
            ++okunan;
            if (goreli == kendisi)
                continue;
            const QStringList satirlar = QString::fromUtf8(f.readAll()).split(QLatin1Char('\n'));
            for (int i = 0; i < satirlar.size(); ++i)
                if (!satirlar[i].trimmed().startsWith(QLatin1String("//")) && el.match(satirlar[i]).hasMatch())
                    bulunan << QStringLiteral("%1:%2: %3").arg(goreli).arg(i + 1).arg(satirlar[i].trimmed());
        }
    }
    EXPECT_GT(okunan, 500);
    EXPECT_TRUE(bulunan.isEmpty()) << bulunan.join(QLatin1Char('\n')).toStdString();
}
