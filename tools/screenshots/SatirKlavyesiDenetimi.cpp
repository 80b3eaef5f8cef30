#include "tools/screenshots/SatirKlavyesiDenetimi.h"

#include "tools/screenshots/KancaylaCiz.h"
#include "ui/base/Erisilebilirlik.h"
#include "ui/controls/MyVertScrollBox.h"
#include "ui/controls/SatirKlavyesi.h"
#include "ui/dialogs/DialogKlavyesi.h"

#include <QAccessible>
#include <QApplication>
#include <QPointer>
#include <QTest>
#include <QTextStream>

#include <algorithm>
#include <optional>

namespace screenshots {

namespace {

// A screen holds a few lists; the bound only guards a runaway screen.
constexpr int kEnFazlaKlavyeListesi = 64;

// A control a user can reach with the keyboard where it is shown.
bool klavyeKontrolu(QWidget *w)
{
    return (w->focusPolicy() & Qt::TabFocus) && !w->focusProxy() && ui::gosterimdeOdaklanabilir(w);
}

// The controls on show in w (w included) that take the keyboard, at most two (one is a row's).
QList<QWidget *> ilkKontroller(QWidget *w)
{
    QList<QWidget *> l;
    if (klavyeKontrolu(w))
        l << w;
    int sayac = 0;
    tara(w, [&](QWidget *c) {
        if (l.size() < 2 && klavyeKontrolu(c))
            l << c;
    }, sayac);
    return l;
}

// A menu made of rows whatever it was built with: three rows or more laid across w one under
// another (no two on one line), each holding one key (read as a button or a switch) and nothing else that takes
// the keyboard, at least two of the keys as wide as the menu (a form of fields, a bar of small
// keys, a picture with its keys over it, a pair of keys is no menu).
bool tusSutunu(QWidget *w)
{
    constexpr double kGenislik = 0.8; // of the menu's width: a row, and a key as wide as the menu
    const double enAz = kGenislik * w->width();
    QList<QPair<int, int>> satirlar; // the lines of the rows with a key
    int genisTus = 0;
    for (QWidget *c : w->findChildren<QWidget *>(Qt::FindDirectChildrenOnly)) {
        if (c->isHidden() || c->isWindow())
            continue;
        const QList<QWidget *> k = ilkKontroller(c);
        if (k.isEmpty())
            continue;
        QAccessibleInterface *i = k.size() == 1 ? QAccessible::queryAccessibleInterface(k.first()) : nullptr;
        if (!i || (i->role() != QAccessible::PushButton && i->role() != QAccessible::CheckBox) || c->width() < enAz)
            return false;
        const int ust = c->y(), alt = c->y() + c->height();
        for (const auto &s : std::as_const(satirlar))
            if (ust < s.second && s.first < alt)
                return false;
        satirlar << qMakePair(ust, alt);
        genisTus += k.first()->width() >= enAz ? 1 : 0;
    }
    return satirlar.size() >= 3 && genisTus >= 2;
}

// The lists on show under kok, in the screen's order: what a screen reader reads as a list, the
// panels of rows that have the row keyboard, and every other menu of keys one under another (a
// menu that lacks the row keyboard is found, and fails).
QList<QWidget *> klavyeListeleri(QWidget *kok)
{
    ui::erisilebilirligiKur();
    const QList<QWidget *> klavyeli = ui::satirKlavyeliListeler(kok);
    QList<QWidget *> l;
    auto ekle = [&](QWidget *w) {
        if (l.size() >= kEnFazlaKlavyeListesi || !w->isVisible() || w->width() <= 0 || w->height() <= 0)
            return;
        QAccessibleInterface *i = QAccessible::queryAccessibleInterface(w);
        if ((i && i->role() == QAccessible::List) || klavyeli.contains(w))
            l << w;
        else if (std::none_of(l.cbegin(), l.cend(), [w](QWidget *o) { return o->isAncestorOf(w); }) && tusSutunu(w))
            l << w; // a list's own rows are no menu of their own
    };
    ekle(kok);
    int sayac = 0;
    tara(kok, ekle, sayac);
    return l;
}

// The rows of a list: the widgets laid on its ground (a scroll box's content layer, else the list
// itself), each with its controls on show that take the keyboard, first to last as they are shown.
struct Satir
{
    QWidget *w;
    QList<QWidget *> kontroller;
};
QList<Satir> satirlari(QWidget *liste)
{
    auto *kutu = qobject_cast<TMyVertScrollBox *>(liste);
    QWidget *zemin = kutu ? kutu->GetLyZemin() : liste;
    QList<Satir> l;
    for (QWidget *r : zemin->findChildren<QWidget *>(Qt::FindDirectChildrenOnly)) {
        if (r->isHidden())
            continue;
        Satir s{r, {}};
        if (klavyeKontrolu(r))
            s.kontroller << r;
        int sayac = 0;
        tara(r, [&](QWidget *w) {
            if (klavyeKontrolu(w))
                s.kontroller << w;
        }, sayac);
        if (!s.kontroller.isEmpty())
            l << s;
    }
    const auto yer = [](const QWidget *w) { return std::make_pair(w->y(), w->x()); };
    std::sort(l.begin(), l.end(), [&](const Satir &a, const Satir &b) { return yer(a.w) < yer(b.w); });
    return l;
}

// What one list did under the keys.
struct Deneme
{
    QString birakildi; // why the list was left alone, when it was
    QString kusur;
    QString adimlar;   // where the keyboard went, key by key
};

QString kimde(QWidget *w)
{
    if (!w)
        return QStringLiteral("(yok)");
    QAccessibleInterface *i = QAccessible::queryAccessibleInterface(w);
    const QString ad = i ? i->text(QAccessible::Name) : QString();
    return ad.isEmpty() ? parca(w) : ad;
}

Deneme dene(QWidget *liste)
{
    Deneme d;
    // A list whose items are painted has keys of its own for them.
    if (auto *e = dynamic_cast<ui::IErisilebilir *>(liste); e && e->erisimOgeSayisi() > 0) {
        d.birakildi = QStringLiteral("satırları çizili (kendi tuşları var)");
        return d;
    }
    if (auto *k = qobject_cast<TMyVertScrollBox *>(liste))
        k->EnBasaKaydir();
    const QList<Satir> satirlar = satirlari(liste);
    if (satirlar.size() < 2) {
        d.birakildi = QStringLiteral("klavye alan iki satırı yok");
        return d;
    }
    // The first row's first control as it is shown.
    QList<QWidget *> ilkler = satirlar.first().kontroller;
    const auto yer = [&](QWidget *w) {
        const QPoint p = w->mapTo(liste, QPoint(0, 0));
        return std::make_pair(p.y(), p.x());
    };
    std::sort(ilkler.begin(), ilkler.end(), [&](QWidget *a, QWidget *b) { return yer(a) < yer(b); });
    QWidget *ilk = ilkler.first();
    if (ui::erisimdeOrtulu(ilk)) {
        d.birakildi = QStringLiteral("üstünde bir iletişim kutusu var");
        return d;
    }
    const QPointer<QWidget> l(liste);
    QApplication::setActiveWindow(liste->window());
    ilk->setFocus(Qt::TabFocusReason);
    yerlesin();
    if (QApplication::focusWidget() != ilk) {
        d.birakildi = QStringLiteral("ilk satır klavyeyi almadı");
        return d;
    }
    QStringList adimlar{kimde(ilk)};
    QStringList kusurlar;
    // A key pressed where the keyboard is; the keyboard must be on a control of the list on show.
    const auto bas = [&](Qt::Key tus, const char *ad) -> QWidget * {
        QWidget *odak = QApplication::focusWidget();
        if (!odak || !l)
            return nullptr;
        QTest::keyClick(odak, tus);
        yerlesin();
        QWidget *simdi = QApplication::focusWidget();
        adimlar << QString::fromUtf8(ad) + QStringLiteral(": ") + kimde(simdi);
        if (!l || !l->isVisible())
            kusurlar << QString::fromUtf8(ad) + QStringLiteral(" listeyi kapattı");
        else if (!simdi || !l->isAncestorOf(simdi))
            kusurlar << QString::fromUtf8(ad) + QStringLiteral(" klavyeyi listeden çıkardı: ") + kimde(simdi);
        else if (!ui::gosterimdeOdaklanabilir(simdi))
            kusurlar << QString::fromUtf8(ad) + QStringLiteral(" klavyeyi görünmeyen satıra götürdü: ") + kimde(simdi);
        return simdi;
    };
    // Rows are told apart by where they stand on the list's ground (a list that hands its row
    // widgets on as it scrolls shows the same row in another widget).
    QWidget *zemin = satirlar.first().w->parentWidget();
    const auto satirYeri = [&](QWidget *w) -> std::optional<QPoint> {
        for (; w && w != zemin; w = w->parentWidget())
            if (w->parentWidget() == zemin)
                return w->pos();
        return std::nullopt;
    };
    const std::optional<QPoint> ilkSatir = satirYeri(ilk);
    const auto satirda = [&](QWidget *w) { return satirYeri(w); };
    if (satirda(bas(Qt::Key_Down, "Aşağı")) == ilkSatir && kusurlar.isEmpty())
        kusurlar << QStringLiteral("Aşağı sonraki satıra gitmedi");
    if (kusurlar.isEmpty() && satirda(bas(Qt::Key_Up, "Yukarı")) != ilkSatir)
        kusurlar << QStringLiteral("Yukarı ilk satıra dönmedi");
    const std::optional<QPoint> son = kusurlar.isEmpty() ? satirda(bas(Qt::Key_End, "Son")) : std::nullopt;
    if (kusurlar.isEmpty() && son == ilkSatir)
        kusurlar << QStringLiteral("Son son satıra gitmedi");
    if (kusurlar.isEmpty() && satirda(bas(Qt::Key_Down, "Aşağı")) != son)
        kusurlar << QStringLiteral("Son satırdan Aşağı başka satıra gitti");
    if (kusurlar.isEmpty() && satirda(bas(Qt::Key_Home, "Baş")) != ilkSatir)
        kusurlar << QStringLiteral("Baş ilk satıra dönmedi");
    d.adimlar = adimlar.join(QStringLiteral(", "));
    d.kusur = kusurlar.join(QStringLiteral("; "));
    return d;
}

} // namespace

QStringList satirKlavyesiDenetimi(const std::vector<Shot> &shots, const QString &only, QTextStream &log)
{
    DenemeSayilari n;
    const QStringList kusurlar = herEkrandaDene(
            shots, only, log, &klavyeListeleri,
            [](QWidget *, QWidget *liste) {
                const Deneme d = dene(liste);
                return Denenen{d.birakildi, d.adimlar, d.kusur};
            },
            QStringLiteral("tamam"), n);
    log << "lists: " << n.bulunan << ", tried: " << n.denenen << ", left alone: " << n.birakilan
        << ", faults: " << kusurlar.size() << '\n';
    log.flush();
    return kusurlar;
}

} // namespace screenshots
