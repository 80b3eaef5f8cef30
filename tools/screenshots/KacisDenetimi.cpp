#include "tools/screenshots/KacisDenetimi.h"

#include "tools/screenshots/KancaylaCiz.h"
#include "ui/base/Erisilebilirlik.h"
#include "ui/base/RectWidget.h"
#include "ui/controls/MyButtonRect.h"
#include "ui/controls/SecimListesi.h"
#include "ui/dialogs/DialogKlavyesi.h"

#include <QAccessible>
#include <QAbstractButton>
#include <QApplication>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <QTextStream>

#include <algorithm>
#include <functional>
#include <vector>

namespace screenshots {

namespace {

// A screen holds a few keys that say cancel or close; the bound only guards a runaway screen.
constexpr int kEnFazlaAday = 64;
// "Tamam" beside more keys than this is not tried as a close key.
constexpr int kEnFazlaKardes = 12;
// A key that closes what it stands in does so on its press or within a turn or two of the event
// loop; one that closed nothing by then is no close key. Escape gets longer: missing it is a fault.
constexpr int kKapanisBeklemesiMs = 2000;
constexpr int kKacisBeklemesiMs = 8000;
// A key the first rendering found that the second does not show.
QString ikinciCizimdeYok() { return QStringLiteral("ikinci çizimde yok"); }

// One key found on a screen: what a screen reader calls it, and where it lies.
struct Aday
{
    QPointer<QWidget> tus;
    QString ad;
    QString yol;
};

QString erisimAdi(QWidget *w)
{
    QAccessibleInterface *i = QAccessible::queryAccessibleInterface(w);
    return i ? i->text(QAccessible::Name).trimmed() : QString();
}

bool dugmeMi(QWidget *w)
{
    QAccessibleInterface *i = QAccessible::queryAccessibleInterface(w);
    return i && i->role() == QAccessible::PushButton;
}

// The keys on show under kok whose name says cancel or close, then the keys screens named that
// are not among them, in the screen's order.
QList<Aday> adaylar(QWidget *kok)
{
    QList<Aday> l;
    if (!kok)
        return l;
    ui::erisilebilirligiKur();
    int sayac = 0;
    tara(kok, [&](QWidget *w) {
        if (l.size() < kEnFazlaAday && dugmeMi(w) && ui::gosterimdeOdaklanabilir(w)
            && ui::iptalTuru(erisimAdi(w)) != ui::IptalTuru::Yok)
            l << Aday{w, erisimAdi(w), yolu(w)};
    }, sayac);
    const QList<QWidget *> alanlar = ui::iptalAlanlari(kok);
    for (QWidget *a : alanlar) {
        QWidget *t = ui::iptalTusu(a);
        if (!t || !ui::gosterimdeOdaklanabilir(t) || l.size() >= kEnFazlaAday)
            continue;
        bool var = false;
        for (const Aday &x : std::as_const(l))
            var = var || x.tus == t;
        if (!var)
            l << Aday{t, erisimAdi(t), yolu(t)};
    }
    return l;
}

// The keys on show under alan, by path.
QStringList dugmeler(QWidget *alan)
{
    QStringList l;
    int sayac = 0;
    tara(alan, [&](QWidget *w) {
        if (l.size() < kEnFazlaAday && dugmeMi(w) && ui::gosterimdeOdaklanabilir(w))
            l << yolu(w);
    }, sayac);
    return l;
}

// The widget on that path under kok (kok included), or null.
QWidget *yoldaki(QWidget *kok, const QString &yol)
{
    if (yolu(kok) == yol)
        return kok;
    QWidget *bulunan = nullptr;
    int sayac = 0;
    tara(kok, [&](QWidget *w) {
        if (!bulunan && yol.endsWith(parca(w)) && yolu(w) == yol)
            bulunan = w;
    }, sayac);
    return bulunan;
}

// The widgets around a key, from its parent up to its window, and which of them went.
struct Zincir
{
    std::vector<QPointer<QWidget>> ata;
    explicit Zincir(QWidget *tus)
    {
        for (QWidget *p = tus ? tus->parentWidget() : nullptr; p && ata.size() < 64; p = p->parentWidget())
            ata.emplace_back(p);
    }
    bool gitti(size_t i) const { return !ata[i] || ata[i]->isHidden(); }
    std::vector<bool> gidenler() const
    {
        std::vector<bool> g(ata.size());
        for (size_t i = 0; i < ata.size(); ++i)
            g[i] = gitti(i);
        return g;
    }
    bool biriGitti() const
    {
        for (size_t i = 0; i < ata.size(); ++i)
            if (gitti(i))
                return true;
        return false;
    }
};

// Presses a key as a user or a screen reader presses it. A Qt button's press action clicks it on
// a timer of its own (animateClick); its click here is the same click at once, so a close it makes
// never waits on the machine's speed.
bool bas(QWidget *tus)
{
    if (auto *b = qobject_cast<QAbstractButton *>(tus)) {
        if (!b->isVisible() || !b->isEnabled())
            return false;
        b->click();
        return true;
    }
    return ui::erisimleBas(tus);
}

// What one rendering of a shot did with its j-th key.
struct Deneme
{
    bool bulundu = false;
    QString neden;              // why the key was left alone, when it was
    std::vector<bool> giden;    // per widget around the key: went
    std::vector<QString> yollar; // their paths, taken before the key was touched
    size_t ust = 0;             // the outermost widget of what the key closed (see kacisDenetimi)
    QStringList kardesler;      // "Tamam"'s other keys in what it closed, each to be tried
};

// The innermost dialog or panel whose Escape is settled that holds w, else w's window.
QWidget *tutanAlan(QWidget *kok, QWidget *w)
{
    QWidget *en = nullptr;
    for (QWidget *a : ui::iptalAlanlari(kok))
        if (a != w && a->isAncestorOf(w) && (!en || en->isAncestorOf(a)))
            en = a;
    return en ? en : w->window();
}

// A control on show in alan, outside menu, that can hold the keyboard; null when there is none.
QWidget *menuDisindaKontrol(QWidget *alan, QWidget *menu)
{
    int sinir = kEnFazlaWidget;
    for (QWidget *w = alan->nextInFocusChain(); w && w != alan && --sinir > 0; w = w->nextInFocusChain())
        if ((w->focusPolicy() & Qt::TabFocus) && !w->focusProxy() && alan->isAncestorOf(w) && w != menu
            && !menu->isAncestorOf(w) && ui::gosterimdeOdaklanabilir(w))
            return w;
    return nullptr;
}

// ---- Popups and menus by what the screen shows

// What a user reads or presses on a screen: a control, a text, or a list, table or tree (which
// may draw its rows itself); not a holder, a picture or a background.
bool icerikMi(QAccessible::Role r)
{
    switch (r) {
    case QAccessible::StaticText:
    case QAccessible::List:
    case QAccessible::Table:
    case QAccessible::Tree:
    case QAccessible::ProgressBar:
        return true;
    default:
        return ui::etkilesimliRolMu(r);
    }
}

bool dialogRoluMu(QAccessible::Role r)
{
    return r == QAccessible::Dialog || r == QAccessible::AlertMessage || r == QAccessible::Window;
}

QAccessible::Role rolu(QWidget *w)
{
    QAccessibleInterface *i = QAccessible::queryAccessibleInterface(w);
    return i ? i->role() : QAccessible::NoRole;
}

// w's part on show, in its window's coordinates.
QRect penceredeGorunen(const QWidget *w)
{
    const QRect r = ui::gorunenAlan(w);
    return r.isEmpty() ? QRect() : r.translated(w->mapTo(w->window(), QPoint(0, 0)));
}

// Whether a covers an item that its holder draws itself (a row of a list that paints its rows, to
// assistive technology a child that is no widget).
bool ogelerininUstunde(QWidget *tutan, QWidget *a)
{
    QAccessibleInterface *t = QAccessible::queryAccessibleInterface(tutan);
    const QRect alan = ui::gorunenAlan(a);
    if (!t || alan.isEmpty())
        return false;
    const QRect ekranda(a->mapToGlobal(alan.topLeft()), alan.size());
    const int n = std::min(t->childCount(), kEnFazlaAday * 8);
    for (int i = 0; i < n; ++i) {
        QAccessibleInterface *c = t->child(i);
        if (c && !(c->object() && c->object()->isWidgetType()) && !c->state().invisible
            && c->rect().intersects(ekranda))
            return true;
    }
    return false;
}

struct EkrandakiWidget
{
    QWidget *w;
    QRect alan;   // on show, in its window
    bool kontrol; // a control (else only something to read)
    bool satir;   // a list or menu row
    bool dialog;  // a dialog or a message
};

} // namespace

QList<QWidget *> ekrandakiAcilirlar(QWidget *kok)
{
    QList<QWidget *> acilirlar;
    if (!kok || !kok->isVisible())
        return acilirlar;
    ui::erisilebilirligiKur();
    // Popup windows of the screen: a combo box's list, a context menu.
    const QWidgetList pencereler = QApplication::topLevelWidgets();
    for (QWidget *p : pencereler)
        if (p->windowType() == Qt::Popup && p->isVisible() && p->parentWidget()
            && (p->parentWidget() == kok || kok->isAncestorOf(p->parentWidget())))
            acilirlar << p;
    // What is on show in the screen's window that a user reads or presses.
    std::vector<EkrandakiWidget> ekran;
    int sayac = 0;
    tara(kok, [&](QWidget *w) {
        if (w->window() != kok->window())
            return;
        const QAccessible::Role r = rolu(w);
        const bool dialog = dialogRoluMu(r);
        if (!icerikMi(r) && !dialog)
            return;
        const QRect alan = penceredeGorunen(w);
        if (!alan.isEmpty())
            ekran.push_back({w, alan, ui::etkilesimliRolMu(r), r == QAccessible::ListItem || r == QAccessible::MenuItem,
                             dialog});
    }, sayac);
    // A raised list: a widget whose controls are all list or menu rows, raised over something its
    // holder shows beside it (painted over a sibling's text, control or list), and neither a
    // dialog nor a panel that settles its Escape itself (those are tried as such).
    std::vector<QWidget *> adaylar;
    for (const EkrandakiWidget &k : ekran)
        if (k.satir)
            for (QWidget *a = k.w->parentWidget(); a && a != kok->window() && !a->isWindow(); a = a->parentWidget())
                if (std::find(adaylar.begin(), adaylar.end(), a) == adaylar.end())
                    adaylar.push_back(a);
    std::vector<QWidget *> listeler;
    for (QWidget *a : adaylar) {
        QWidget *tutan = a->parentWidget();
        if (!tutan || dialogRoluMu(rolu(a)) || !ui::iptalAlanlari(a).isEmpty())
            continue;
        const QRect alan = penceredeGorunen(a);
        const int sira = tutan->children().indexOf(a);
        bool yalnizSatir = true, ustunde = false;
        for (const EkrandakiWidget &k : ekran) {
            if (a->isAncestorOf(k.w)) {
                yalnizSatir = yalnizSatir && (!k.kontrol || k.satir) && !k.dialog;
                continue;
            }
            if (ustunde || !k.alan.intersects(alan) || !tutan->isAncestorOf(k.w))
                continue;
            // The sibling that holds k, painted before a.
            QWidget *kardes = k.w;
            while (kardes && kardes->parentWidget() != tutan)
                kardes = kardes->parentWidget();
            ustunde = kardes && tutan->children().indexOf(kardes) < sira;
        }
        if (yalnizSatir && !ustunde)
            ustunde = ogelerininUstunde(tutan, a);
        if (yalnizSatir && ustunde)
            listeler.push_back(a);
    }
    // The outermost of them: a menu's frame, not the holder of its rows within it.
    for (QWidget *a : listeler) {
        bool icte = false;
        for (QWidget *b : listeler)
            icte = icte || (b != a && b->isAncestorOf(a));
        if (!icte)
            acilirlar << a;
    }
    return acilirlar;
}

namespace {

// Escape on each popup or menu on show in the shot, with the keyboard in it and (where a dialog or
// panel holds it) beside it: the menu must go, and nothing around it.
void menuleriDene(const Shot &s, QStringList &kusurlar, QTextStream &log, int &menuSayisi)
{
    QStringList yollar;
    if (!kancaylaCiz(s, [&](QWidget *kok) {
            for (QWidget *m : ekrandakiAcilirlar(kok))
                yollar << yolu(m);
        })) {
        kusurlar << s.name + QStringLiteral(": menüler için ekranını vermedi");
        return;
    }
    for (const QString &yol : std::as_const(yollar)) {
        ++menuSayisi;
        for (const bool icinde : {true, false}) {
            QString kusur, not_;
            kancaylaCiz(s, [&](QWidget *kok) {
                QWidget *menu = yoldaki(kok, yol);
                if (!menu || !menu->isVisible()) {
                    kusur = QStringLiteral("ikinci çizimde yok");
                    return;
                }
                QWidget *alan = tutanAlan(kok, menu);
                QWidget *odak = nullptr;
                if (icinde) {
                    odak = ui::ilkKontrol(menu);
                    if (!odak || !menu->isAncestorOf(odak))
                        odak = menu;
                } else {
                    if (alan == menu->window() && !ui::iptalAlanlari(alan).contains(alan)) {
                        not_ = QStringLiteral("yanında Escape alanı yok");
                        return;
                    }
                    odak = menuDisindaKontrol(alan, menu);
                    if (!odak) {
                        not_ = QStringLiteral("yanında klavye alacak kontrol yok");
                        return;
                    }
                }
                const QPointer<QWidget> menuG(menu);
                // What lies around a popup window is the screen of the control that opened it
                // (a combo box's list and its box are one popup).
                Zincir z(menu->isWindow() && menu->parentWidget() ? menu->parentWidget() : menu);
                const std::vector<bool> once = z.gidenler();
                std::vector<QString> ataYollari;
                for (const QPointer<QWidget> &a : z.ata)
                    ataYollari.push_back(yolu(a));
                QApplication::setActiveWindow(menu->window());
                odak->setFocus(Qt::OtherFocusReason);
                QTest::keyClick(odak, Qt::Key_Escape);
                // A key may close nothing: what went is read below.
                // Gone from the screen: hidden itself, or with what holds it (read below).
                static_cast<void>(QTest::qWaitFor([&] { return !menuG || !menuG->isVisible(); }, kKacisBeklemesiMs));
                yerlesin();
                if (menuG && menuG->isVisible()) {
                    kusur = QStringLiteral("Escape menüyü kapatmadı");
                    return;
                }
                for (size_t i = 0; i < z.ata.size(); ++i)
                    if (z.gitti(i) && !once[i]) {
                        kusur = QStringLiteral("Escape menüyle birlikte kapattı: ") + ataYollari[i];
                        return;
                    }
            });
            const QString ne = icinde ? QStringLiteral("klavye menüde") : QStringLiteral("klavye yanında");
            log << s.name << ": menu " << yol << " (" << ne << "): "
                << (!kusur.isEmpty() ? kusur : !not_.isEmpty() ? not_ : QStringLiteral("Escape yalnız menüyü kapatıyor"))
                << '\n';
            if (!kusur.isEmpty())
                kusurlar << s.name + QStringLiteral(": menu ") + yol + QStringLiteral(" (") + ne + QStringLiteral("): ") + kusur;
        }
    }
}

} // namespace

QStringList kacisDenetimi(const std::vector<Shot> &shots, const QString &only, QTextStream &log)
{
    QStringList kusurlar;
    int tusSayisi = 0, kapatan = 0, vazgecilen = 0, menuSayisi = 0;
    for (const Shot &s : shots) {
        if (!only.isEmpty() && s.name != only)
            continue;
        QList<QPair<QString, QString>> bulunanlar; // name and path of each key, in order
        if (!kancaylaCiz(s, [&](QWidget *kok) {
                for (const Aday &a : adaylar(kok))
                    bulunanlar << qMakePair(a.ad, a.yol);
            })) {
            // A screen the check cannot walk is no screen without faults.
            log << s.name << ": ekranını vermedi\n";
            kusurlar << s.name + QStringLiteral(": ekranını vermedi");
            continue;
        }
        for (int j = 0; j < bulunanlar.size(); ++j) {
            ++tusSayisi;
            const QString tusAdi = bulunanlar[j].first + QStringLiteral(" (") + bulunanlar[j].second + QLatin1Char(')');
            // Its press: what goes.
            Deneme a;
            kancaylaCiz(s, [&](QWidget *kok) {
                const QList<Aday> l = adaylar(kok);
                if (j >= l.size() || l[j].yol != bulunanlar[j].second || !l[j].tus) {
                    a.neden = ikinciCizimdeYok();
                    return;
                }
                QWidget *tus = l[j].tus;
                a.bulundu = true;
                Zincir z(tus);
                std::vector<QStringList> tuslar;
                std::vector<bool> vazgecti, adliTus, pencere;
                const QList<QWidget *> alanlar = ui::iptalAlanlari(kok);
                for (const QPointer<QWidget> &p : z.ata) {
                    pencere.push_back(p->isWindow());
                    a.yollar.push_back(yolu(p));
                    tuslar.push_back(dugmeler(p));
                    vazgecti.push_back(ui::iptalTusuYokMu(p));
                    adliTus.push_back(alanlar.contains(p.data()) && ui::iptalTusu(p) == tus);
                }
                if (!bas(tus)) {
                    a.neden = QStringLiteral("basılamadı");
                    return;
                }
                // A key may close nothing: what went is read below.
                static_cast<void>(QTest::qWaitFor([&] { return z.biriGitti(); }, kKapanisBeklemesiMs));
                yerlesin();
                a.giden = z.gidenler();
                size_t alt = a.giden.size();
                for (size_t i = 0; i < a.giden.size() && alt == a.giden.size(); ++i)
                    if (a.giden[i])
                        alt = i;
                if (alt == a.giden.size()) {
                    a.neden = QStringLiteral("bir şey kapatmıyor");
                    return;
                }
                // What the key closed: the run of widgets around it that went, from the innermost
                // one that went out to the first that stayed.
                a.ust = alt;
                while (a.ust + 1 < a.giden.size() && a.giden[a.ust + 1])
                    ++a.ust;
                // A key that closes a window of its own (the program's "Çıkış") ends the program or
                // that window: no dialog or panel inside it.
                if (pencere[a.ust]) {
                    a.neden = QStringLiteral("pencereyi kapatıyor: ") + a.yollar[a.ust];
                    return;
                }
                for (size_t i = 0; i <= a.ust; ++i)
                    if (vazgecti[i]) {
                        a.neden = QStringLiteral("Escape'ten vazgeçmiş: ") + a.yollar[i];
                        ++vazgecilen;
                        return;
                    }
                // "Tamam" beside other keys is the close key only when none of them closes what it
                // closes (a friend's keys beside the friend list's "Tamam"), unless its screen named
                // it so; they are tried one by one below.
                bool adli = false;
                for (size_t i = 0; i <= a.ust; ++i)
                    adli = adli || adliTus[i];
                if (!adli && ui::iptalTuru(bulunanlar[j].first) == ui::IptalTuru::Tamam) {
                    a.kardesler = tuslar[a.ust];
                    a.kardesler.removeAll(bulunanlar[j].second);
                    if (a.kardesler.size() > kEnFazlaKardes)
                        a.neden = QStringLiteral("yanında çok tuş var");
                }
            });
            QString denenemedi; // what the check found but could not try again: a fault, never a pass
            if (!a.bulundu && a.neden.isEmpty())
                a.neden = ikinciCizimdeYok();
            if (a.neden == ikinciCizimdeYok())
                denenemedi = a.neden;
            for (const QString &kardes : std::as_const(a.kardesler)) {
                if (!a.neden.isEmpty())
                    break;
                kancaylaCiz(s, [&](QWidget *kok) {
                    QWidget *alan = yoldaki(kok, a.yollar[a.ust]);
                    QWidget *k = yoldaki(kok, kardes);
                    if (!alan || !k) {
                        a.neden = denenemedi = QStringLiteral("yanındaki tuş ikinci çizimde yok: ") + kardes;
                        return;
                    }
                    const QPointer<QWidget> alanG(alan);
                    const QString ad = erisimAdi(k);
                    if (!bas(k))
                        return;
                    // A key may close nothing: what went is read below.
                    static_cast<void>(QTest::qWaitFor([&] { return !alanG || alanG->isHidden(); }, kKapanisBeklemesiMs));
                    yerlesin();
                    if (!alanG || alanG->isHidden())
                        a.neden = QStringLiteral("yanındaki tuş da kapatıyor: ") + ad;
                });
            }
            if (!a.bulundu || !a.neden.isEmpty()) {
                log << s.name << ": " << tusAdi << ": " << (a.neden.isEmpty() ? QStringLiteral("bulunamadı") : a.neden)
                    << '\n';
                if (!denenemedi.isEmpty())
                    kusurlar << s.name + QStringLiteral(": ") + tusAdi + QStringLiteral(": ") + denenemedi;
                continue;
            }
            ++kapatan;
            // Escape inside what the key closed.
            QString kusur;
            bool bulundu = false;
            kancaylaCiz(s, [&](QWidget *kok) {
                const QList<Aday> l = adaylar(kok);
                if (j >= l.size() || l[j].yol != bulunanlar[j].second || !l[j].tus)
                    return;
                QWidget *tus = l[j].tus;
                Zincir z(tus);
                if (z.ata.size() != a.giden.size())
                    return;
                bulundu = true;
                QWidget *alan = z.ata[a.ust];
                QApplication::setActiveWindow(tus->window());
                QWidget *odak = tus->window()->focusWidget();
                if (!odak || !alan->isAncestorOf(odak) || !ui::gosterimdeOdaklanabilir(odak))
                    odak = ui::ilkKontrol(alan);
                if (!odak)
                    odak = tus;
                odak->setFocus(Qt::OtherFocusReason);
                // A popup or menu on show in it goes first, one Escape each (each one's own Escape
                // is tried on its own below); then Escape closes what the key closes.
                QList<QPointer<QWidget>> acilirlar;
                for (QWidget *m : ekrandakiAcilirlar(kok))
                    if (alan->isAncestorOf(m))
                        acilirlar << m;
                for (const QPointer<QWidget> &m : std::as_const(acilirlar)) {
                    if (z.gitti(a.ust) || !m || m->isHidden())
                        continue;
                    QWidget *k = QApplication::focusWidget();
                    QTest::keyClick(k && alan->isAncestorOf(k) ? k : odak, Qt::Key_Escape);
                    static_cast<void>(QTest::qWaitFor([&] { return !m || m->isHidden() || z.gitti(a.ust); },
                                                      kKacisBeklemesiMs));
                    yerlesin();
                }
                if (!z.gitti(a.ust)) {
                    QWidget *k = QApplication::focusWidget();
                    QTest::keyClick(k && alan->isAncestorOf(k) ? k : odak, Qt::Key_Escape);
                }
                // A key may close nothing: what went is read below.
                static_cast<void>(QTest::qWaitFor([&] { return z.gitti(a.ust); }, kKacisBeklemesiMs));
                yerlesin();
                if (!z.gitti(a.ust)) {
                    kusur = QStringLiteral("Escape kapatmadı: ") + a.yollar[a.ust];
                    return;
                }
                for (size_t i = a.ust + 1; i < z.ata.size(); ++i)
                    if (z.gitti(i) && !a.giden[i]) {
                        kusur = QStringLiteral("Escape fazlasını kapattı: ") + a.yollar[i];
                        return;
                    }
            });
            if (!bulundu)
                kusur = QStringLiteral("üçüncü çizimde yok");
            log << s.name << ": " << tusAdi << ": " << (kusur.isEmpty() ? QStringLiteral("Escape kapatıyor") : kusur)
                << " [" << a.yollar[a.ust] << "]\n";
            if (!kusur.isEmpty())
                kusurlar << s.name + QStringLiteral(": ") + tusAdi + QStringLiteral(": ") + kusur;
        }
        menuleriDene(s, kusurlar, log, menuSayisi);
        log.flush();
    }
    log << "keys that say cancel or close: " << tusSayisi << ", closing what they stand in: " << kapatan
        << ", opted out: " << vazgecilen << ", menus on show tried: " << menuSayisi << ", faults: " << kusurlar.size()
        << '\n';
    log.flush();
    return kusurlar;
}

namespace {

QWidget *tuzakPaneli(QWidget *form, const QString &ad, int x, int y)
{
    auto *panel = new QWidget(form);
    panel->setObjectName(ad);
    panel->setAccessibleName(ad);
    panel->setAutoFillBackground(true);
    QPalette p = panel->palette();
    p.setColor(QPalette::Window, QColor(0xDD, 0xE6, 0xEC));
    panel->setPalette(p);
    panel->setGeometry(x, y, 300, 200);
    auto *yazi = new QLabel(ad, panel);
    yazi->setGeometry(10, 10, 280, 30);
    auto *kapat = new QPushButton(QStringLiteral("Kapat"), panel);
    kapat->setObjectName(QStringLiteral("BKapat"));
    kapat->setGeometry(200, 160, 90, 30);
    QObject::connect(kapat, &QPushButton::clicked, panel, &QWidget::hide);
    return panel;
}

// An option's value row and the row under it, as a game options dialog lays them; the value row
// is returned (it opens the list of choices).
QWidget *tuzakSatirlari(QWidget *panel)
{
    auto *deger = new QPushButton(QStringLiteral("Bitiş: 3"), panel);
    deger->setObjectName(QStringLiteral("BBitis"));
    deger->setGeometry(10, 45, 150, 30);
    auto *alt = new QPushButton(QStringLiteral("Eşli"), panel);
    alt->setObjectName(QStringLiteral("BEsli"));
    alt->setGeometry(10, 80, 150, 30);
    return deger;
}

const QStringList &tuzakSecenekleri()
{
    static const QStringList l{QStringLiteral("3"), QStringLiteral("5"), QStringLiteral("7"), QStringLiteral("9"),
                               QStringLiteral("11")};
    return l;
}

QImage renderKacisTuzagi(const ShotContext &ctx)
{
    QWidget form;
    form.setObjectName(QStringLiteral("TuzakFormu"));
    form.setWindowTitle(QStringLiteral("Tuzak"));
    form.resize(800, 480);
    tuzakPaneli(&form, QStringLiteral("Tuzak"), 40, 30);
    // A panel of its own with its list of choices open, made as the dialogs make theirs.
    QWidget *dogru = tuzakPaneli(&form, QStringLiteral("Doğru"), 420, 30);
    ui::iptalAlani(dogru);
    QWidget *dogruDeger = tuzakSatirlari(dogru);
    auto *liste = new TSecimListesi(dogru, QStringLiteral("XDogru"), QStringLiteral("XDogru_"), QStringLiteral("Bitiş"),
                                    tuzakSecenekleri(), 0, 110, 24, 12, {}, dogruDeger);
    // The same panel with its list raised over it the old way: a plain child of list rows.
    QWidget *eski = tuzakPaneli(&form, QStringLiteral("Eski"), 40, 250);
    ui::iptalAlani(eski);
    tuzakSatirlari(eski);
    auto *eskiListe = new ui::RectWidget(eski);
    eskiListe->setObjectName(QStringLiteral("XEski"));
    eskiListe->setGeometry(10, 78, 110, 24 * int(tuzakSecenekleri().size()));
    for (int i = 0; i < tuzakSecenekleri().size(); ++i) {
        auto *satir = new TMyButtonRect(tuzakSecenekleri()[i], QStringLiteral("XEski_%1").arg(i), i,
                                        TMyButtonRectTur::brtListeElamani, eskiListe, ui::Align::None, Qt::AlignCenter,
                                        12, 0, 0xFFFFFFFF, 0xFF36B8E8, 0xFFFFC038, {}, false, false, QString());
        satir->setGeometry(0, 24 * i, 110, 24);
    }
    form.show();
    liste->Goster(QPoint(10, 78), QStringLiteral("3"));
    eskiListe->raise();
    QCoreApplication::processEvents();
    ctx.gezin(&form);
    return form.grab().toImage();
}

// A screen whose "Kapat" is there only the first time it is drawn: the check cannot try it again.
QImage renderKaybolanTus(const ShotContext &ctx)
{
    static int cizim = 0;
    QWidget form;
    form.setObjectName(QStringLiteral("KaybolanFormu"));
    form.setWindowTitle(QStringLiteral("Kaybolan"));
    form.resize(400, 300);
    QWidget *panel = tuzakPaneli(&form, QStringLiteral("Kaybolan"), 40, 40);
    if (++cizim > 1)
        panel->findChild<QPushButton *>(QStringLiteral("BKapat"))->hide();
    form.show();
    QCoreApplication::processEvents();
    ctx.gezin(&form);
    return form.grab().toImage();
}

// A picture that hands the check neither a screen nor word that it has none.
QImage renderEkransiz(const ShotContext &)
{
    QImage r(400, 300, QImage::Format_RGB32);
    r.fill(Qt::gray);
    return r;
}

} // namespace

std::vector<Shot> kacisTuzaklari()
{
    return {{QStringLiteral("kacis_tuzagi"), QSize(800, 480), &renderKacisTuzagi},
            {QStringLiteral("kacis_tuzagi_kaybolan"), QSize(400, 300), &renderKaybolanTus},
            {QStringLiteral("kacis_tuzagi_ekransiz"), QSize(400, 300), &renderEkransiz}};
}

QStringList kacisTuzagiKusurlari()
{
    const QString eski = QStringLiteral("kacis_tuzagi: menu TuzakFormu/Eski/XEski (%1): Escape menüyle birlikte "
                                        "kapattı: TuzakFormu/Eski");
    return {QStringLiteral("kacis_tuzagi: Kapat (TuzakFormu/Tuzak/BKapat): Escape kapatmadı: TuzakFormu/Tuzak"),
            eski.arg(QStringLiteral("klavye menüde")), eski.arg(QStringLiteral("klavye yanında")),
            QStringLiteral("kacis_tuzagi_kaybolan: Kapat (KaybolanFormu/Kaybolan/BKapat): ikinci çizimde yok"),
            QStringLiteral("kacis_tuzagi_ekransiz: ekranını vermedi")};
}

} // namespace screenshots
