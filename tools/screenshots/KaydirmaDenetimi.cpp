#include "tools/screenshots/KaydirmaDenetimi.h"

#include "common/Rounding.h"
#include "messenger/MsnListe.h"
#include "tools/screenshots/KancaylaCiz.h"
#include "ui/base/DockLayout.h"
#include "ui/controls/MyVertScrollBox.h"

#include <QApplication>
#include <QPointer>
#include <QSet>
#include <QTest>
#include <QTextStream>

#include <algorithm>
#include <functional>

namespace screenshots {

namespace {

// A screen holds a few lists; the bound only guards a runaway screen.
constexpr int kEnFazlaListe = 64;
// The slow hand: 2 px a move, up to 100 px.
constexpr int kAdimPx = 2;
constexpr int kSuruklemePx = 100;
// A drag shorter than this tells nothing: it may stay within the dead zone at every step.
constexpr int kEnKisaSuruklemePx = 2 * int(ui::scroll::DeadZone) + 2;

// The scrolling lists on show under kok, in the screen's order: the scroll boxes and the
// messenger's contact list, which paints its rows and scrolls as the box does.
QList<QWidget *> listeler(QWidget *kok)
{
    QList<QWidget *> l;
    auto ekle = [&](QWidget *w) {
        const bool liste = qobject_cast<TMyVertScrollBox *>(w) || qobject_cast<TMsnListe *>(w);
        if (liste && l.size() < kEnFazlaListe && w->isVisible() && w->width() > 0 && w->height() > 0)
            l << w;
    };
    ekle(kok);
    int sayac = 0;
    tara(kok, ekle, sayac);
    return l;
}

// The ring that marks the keyboard's control: the pointer puts it away by design.
const QString kOdakHalkasi = QStringLiteral("dedo_odak_halkasi");

// What is on show: the visible top-level windows and every visible widget of kok's window
// outside the list (the list's own rows move and light up as the drag goes).
QSet<QString> ekrandakiler(QWidget *kok, QWidget *liste)
{
    QSet<QString> s;
    const QWidgetList pencereler = QApplication::topLevelWidgets();
    for (QWidget *p : pencereler)
        if (p->isVisible())
            s << QStringLiteral("pencere: ") + yolu(p);
    int sayac = 0;
    tara(kok->window(), [&](QWidget *w) {
        if (w != liste && !liste->isAncestorOf(w) && w->objectName() != kOdakHalkasi)
            s << yolu(w);
    }, sayac);
    return s;
}

// Counts the pointer events a row gets.
class SatirGozcusu : public QObject
{
public:
    int basma = 0, birakma = 0, ayrilma = 0;

protected:
    bool eventFilter(QObject *, QEvent *e) override
    {
        switch (e->type()) {
        case QEvent::MouseButtonPress:
            ++basma;
            break;
        case QEvent::MouseButtonRelease:
            ++birakma;
            break;
        case QEvent::Leave:
            ++ayrilma;
            break;
        default:
            break;
        }
        return false;
    }
};

// What opened (came) and closed (went) between two looks at the screen, one of each at most.
QStringList farklar(const QSet<QString> &once, const QSet<QString> &sonra)
{
    QStringList giden(once.cbegin(), once.cend()), gelen(sonra.cbegin(), sonra.cend());
    giden.erase(std::remove_if(giden.begin(), giden.end(), [&](const QString &x) { return sonra.contains(x); }),
                giden.end());
    gelen.erase(std::remove_if(gelen.begin(), gelen.end(), [&](const QString &x) { return once.contains(x); }),
                gelen.end());
    giden.sort();
    gelen.sort();
    QStringList l;
    if (!gelen.isEmpty())
        l << QStringLiteral("açıldı: ") + gelen.first();
    if (!giden.isEmpty())
        l << QStringLiteral("kapandı: ") + giden.first();
    return l;
}

// What one drag in one list did.
struct Surukleme
{
    QString birakildi; // why the list was left alone, when it was
    QString kusur;
    QString satir;     // the row the press began on
    int kisaltilan = 0; // the list's height for the drag, when its rows fitted and it was made shorter
    int mesafe = 0;    // px the pointer went
    double kaydi = 0;  // px the list moved
};

// The press point: the middle of the visible part of the lowest row in view, so the drag up
// has the most room; its row.
QWidget *basilacakSatir(TMyVertScrollBox *k, QPoint &nokta)
{
    const int konum = RoundToInt(k->contentPosition());
    const QRect gorunen(0, 0, k->width() - (k->barShown() ? TMyVertScrollBox::BarWidth : 0), k->height());
    QWidget *secilen = nullptr;
    for (const QPointer<QWidget> &r : k->rows()) {
        if (!r || r->isHidden() || r->parentWidget() != k->GetLyZemin()
            || r->testAttribute(Qt::WA_TransparentForMouseEvents))
            continue;
        const QRect v = r->geometry().translated(0, konum) & gorunen;
        if (v.height() < 4 || v.width() < 4)
            continue;
        if (!secilen || v.center().y() > nokta.y()) {
            secilen = r;
            nokta = v.center();
        }
    }
    return secilen;
}

// A list whose rows fit, or scroll less far than the drag goes, would not carry its rows along
// under the whole drag: it is made as short as half its rows for the drag (as on a smaller
// window or with more rows); true when it was.
bool kisalt(TMyVertScrollBox *kutu, int &yukseklik)
{
    const double h = kutu->height(), icerik = kutu->contentHeight();
    if (icerik <= 0 || icerik - h >= std::min<double>(kSuruklemePx, h - 3) || icerik / 2 >= h)
        return false;
    yukseklik = int(icerik / 2);
    if (yukseklik < kEnKisaSuruklemePx + 4)
        return false;
    kutu->resize(kutu->width(), yukseklik);
    ui::DockLayout::realign(kutu);
    kutu->GorunurOlduBarlariAyarla();
    return true;
}

void eskiBoyunaGetir(TMyVertScrollBox *kutu, QSize boy)
{
    kutu->resize(boy);
    ui::DockLayout::realign(kutu);
    kutu->GorunurOlduBarlariAyarla();
}

// The drag itself, on the list as it stands.
Surukleme yavasSurukle(QWidget *kok, TMyVertScrollBox *kutu)
{
    Surukleme s;
    QPoint p;
    QPointer<QWidget> satir = basilacakSatir(kutu, p);
    if (!satir) {
        s.birakildi = QStringLiteral("görünen satırı yok");
        return s;
    }
    s.satir = yolu(satir);
    s.mesafe = std::min(kSuruklemePx, p.y() - 3) / kAdimPx * kAdimPx;
    if (s.mesafe < kEnKisaSuruklemePx) {
        s.birakildi = QStringLiteral("sürüklemeye yer yok (%1 px)").arg(s.mesafe);
        return s;
    }
    QWidget *pencere = kutu->window();
    QWidget *ustteki = pencere->childAt(kutu->surface()->mapTo(pencere, p));
    if (ustteki != kutu->surface()) {
        s.birakildi = QStringLiteral("satırın üstü kapalı: ") + (ustteki ? yolu(ustteki) : QStringLiteral("(yok)"));
        return s;
    }

    const QSet<QString> once = ekrandakiler(kok, kutu);
    const double konumOnce = kutu->contentPosition();
    SatirGozcusu gozcu;
    satir->installEventFilter(&gozcu);
    const QPointer<TMyVertScrollBox> k(kutu);
    const QPointer<QWidget> yuzey(kutu->surface());
    QTest::mouseMove(yuzey, p);
    QTest::mousePress(yuzey, Qt::LeftButton, {}, p);
    for (int d = kAdimPx; d <= s.mesafe && yuzey; d += kAdimPx) {
        QTest::mouseMove(yuzey, p - QPoint(0, d));
        // What the box's 40 ms timer does between two moves of a slow hand.
        if (k)
            k->physics().onMoveTimer();
    }
    if (yuzey)
        QTest::mouseRelease(yuzey, Qt::LeftButton, {}, p - QPoint(0, s.mesafe));
    if (k) {
        k->physics().stopAll(); // a fling would go on by itself: the screen stays still
        s.kaydi = konumOnce - k->contentPosition();
    }
    yerlesin();
    if (satir)
        satir->removeEventFilter(&gozcu);

    if (gozcu.basma == 0) {
        s.birakildi = QStringLiteral("basış satıra ulaşmadı");
        return s;
    }
    QStringList kusurlar;
    if (gozcu.birakma > 0)
        kusurlar << QStringLiteral("satır bırakmayı aldı");
    else if (gozcu.ayrilma == 0)
        kusurlar << QStringLiteral("satırın basışı bitmedi");
    if (!k || !k->isVisible())
        kusurlar << QStringLiteral("liste kapandı");
    else
        kusurlar << farklar(once, ekrandakiler(kok, k));
    s.kusur = kusurlar.join(QStringLiteral("; "));
    return s;
}

Surukleme surukle(QWidget *kok, TMyVertScrollBox *kutu)
{
    const QSize boy = kutu->size();
    int yukseklik = 0;
    const bool kisaltildi = kisalt(kutu, yukseklik);
    const QPointer<TMyVertScrollBox> k(kutu);
    Surukleme s = yavasSurukle(kok, kutu);
    if (kisaltildi) {
        s.kisaltilan = yukseklik;
        if (k)
            eskiBoyunaGetir(k, boy);
    }
    return s;
}

// The contact list's elements as assistive technology reads them (a group that opened or closed
// changes them; a scroll does not).
QStringList ogeler(TMsnListe *l)
{
    QStringList o;
    const int n = std::min(l->erisimOgeSayisi(), kEnFazlaWidget);
    for (int i = 0; i < n; ++i) {
        const ui::ErisimOgesi e = l->erisimOgesi(i);
        o << e.ad + QLatin1Char('|') + e.aciklama + QLatin1Char('|') + QString::number(int(e.durum.expanded));
    }
    return o;
}

// The same drag in the contact list, which takes the pointer itself: a press on the middle of
// the lowest element in view. Its elements are painted, not widgets: the verdict is what the
// screen and the list's elements show afterwards.
Surukleme surukle(QWidget *kok, TMsnListe *liste)
{
    Surukleme s;
    QPoint p;
    int secilen = -1;
    const int n = std::min(liste->erisimOgeSayisi(), kEnFazlaWidget);
    for (int i = 0; i < n; ++i) {
        const ui::ErisimOgesi e = liste->erisimOgesi(i);
        const QRect v = e.alan & liste->rect();
        if (v.height() < 4 || v.width() < 4)
            continue;
        if (secilen < 0 || v.center().y() > p.y()) {
            secilen = i;
            p = v.center();
            s.satir = e.ad;
        }
    }
    if (secilen < 0) {
        s.birakildi = QStringLiteral("görünen satırı yok");
        return s;
    }
    s.mesafe = std::min(kSuruklemePx, p.y() - 3) / kAdimPx * kAdimPx;
    if (s.mesafe < kEnKisaSuruklemePx) {
        s.birakildi = QStringLiteral("sürüklemeye yer yok (%1 px)").arg(s.mesafe);
        return s;
    }
    QWidget *pencere = liste->window();
    QWidget *ustteki = pencere->childAt(liste->mapTo(pencere, p));
    if (ustteki != liste) {
        s.birakildi = QStringLiteral("satırın üstü kapalı: ") + (ustteki ? yolu(ustteki) : QStringLiteral("(yok)"));
        return s;
    }
    const QSet<QString> once = ekrandakiler(kok, liste);
    const QStringList ogelerOnce = ogeler(liste);
    const double konumOnce = liste->Kaydirma();
    const QPointer<TMsnListe> l(liste);
    QTest::mouseMove(l, p);
    QTest::mousePress(l, Qt::LeftButton, {}, p);
    for (int d = kAdimPx; d <= s.mesafe && l; d += kAdimPx)
        QTest::mouseMove(l, p - QPoint(0, d));
    if (l) {
        QTest::mouseRelease(l, Qt::LeftButton, {}, p - QPoint(0, s.mesafe));
        s.kaydi = l->Kaydirma() - konumOnce;
    }
    yerlesin();
    QStringList kusurlar;
    if (!l || !l->isVisible()) {
        kusurlar << QStringLiteral("liste kapandı");
    } else {
        if (ogeler(l) != ogelerOnce)
            kusurlar << QStringLiteral("listenin öğeleri değişti");
        kusurlar << farklar(once, ekrandakiler(kok, l));
    }
    s.kusur = kusurlar.join(QStringLiteral("; "));
    return s;
}

} // namespace

QStringList kaydirmaDenetimi(const std::vector<Shot> &shots, const QString &only, QTextStream &log)
{
    // After a fault (a row ran, and may have changed the screen) the next lists are tried on a
    // rendering of their own.
    DenemeSayilari n;
    const QStringList kusurlar = herEkrandaDene(
            shots, only, log, &listeler,
            [](QWidget *kok, QWidget *liste) {
                auto *kutu = qobject_cast<TMyVertScrollBox *>(liste);
                const Surukleme r = kutu ? surukle(kok, kutu) : surukle(kok, static_cast<TMsnListe *>(liste));
                Denenen d{r.birakildi, {}, r.kusur};
                d.ne = r.satir + QStringLiteral(" üzerinden %1 px yavaşça, liste %2 px kaydı").arg(r.mesafe).arg(r.kaydi)
                       + (r.kisaltilan ? QStringLiteral(" (satırları az kayıyordu: %1 px'e kısaltıldı)").arg(r.kisaltilan)
                                       : QString());
                return d;
            },
            QStringLiteral("kaydırma"), n);
    log << "scrolling lists: " << n.bulunan << ", dragged: " << n.denenen << ", left alone: " << n.birakilan
        << ", faults: " << kusurlar.size() << '\n';
    log.flush();
    return kusurlar;
}

} // namespace screenshots
