#include "tools/screenshots/GeriDenetimi.h"

#include "tools/screenshots/KancaylaCiz.h"
#include "ui/base/Erisilebilirlik.h"
#include "ui/dialogs/DialogKlavyesi.h"

#include <QAccessible>
#include <QApplication>
#include <QPointer>
#include <QPushButton>
#include <QSet>
#include <QTest>
#include <QTextStream>

namespace screenshots {

namespace {

// A screen holds far fewer keys; the bound only guards a runaway screen.
constexpr int kEnFazlaTus = 400;
// What a press opens comes within the turns it starts; a key that opened nothing by then is left.
constexpr int kAcilisBeklemesiMs = 150;
// Escape's close and the keyboard's return: waited for, the bound only ends a check that fails.
constexpr int kDonusBeklemesiMs = 8000;

QString erisimAdi(QWidget *w)
{
    QAccessibleInterface *i = QAccessible::queryAccessibleInterface(w);
    const QString ad = i ? i->text(QAccessible::Name) : QString();
    return ad.isEmpty() ? parca(w) : ad;
}

bool klavyeKontrolu(QWidget *w)
{
    return (w->focusPolicy() & Qt::TabFocus) && !w->focusProxy() && ui::gosterimdeOdaklanabilir(w);
}

// The keys on show under kok that take the keyboard, in the screen's order: each control read as
// a button, not one that says cancel or close (it closes its own screen).
QList<QWidget *> tuslar(QWidget *kok)
{
    ui::erisilebilirligiKur();
    QList<QWidget *> l;
    int sayac = 0;
    tara(kok, [&](QWidget *w) {
        if (l.size() >= kEnFazlaTus || !klavyeKontrolu(w))
            return;
        QAccessibleInterface *i = QAccessible::queryAccessibleInterface(w);
        if (!i)
            return;
        const QAccessible::Role r = i->role();
        if (r != QAccessible::PushButton && r != QAccessible::ButtonMenu && r != QAccessible::ButtonDropDown)
            return;
        if (ui::iptalTuru(i->text(QAccessible::Name)) != ui::IptalTuru::Yok)
            return;
        l << w;
    }, sayac);
    return l;
}

// Every widget on show in w's window (the window included).
QSet<QWidget *> gosterimdekiler(QWidget *w)
{
    QSet<QWidget *> s;
    QWidget *pencere = w->window();
    s.insert(pencere);
    int sayac = 0;
    tara(pencere, [&](QWidget *c) { s.insert(c); }, sayac);
    return s;
}

// What one key did.
struct Deneme
{
    QString birakildi; // why it was left alone, when it was
    QString ne;        // what it opened and where the keyboard went
    QString kusur;
    bool degisti = false; // the screen is no longer as it was drawn
};

Deneme dene(QWidget *tus)
{
    Deneme d;
    QApplication::setActiveWindow(tus->window());
    tus->setFocus(Qt::TabFocusReason);
    yerlesin();
    if (QApplication::focusWidget() != tus) {
        d.birakildi = QStringLiteral("klavyeyi almıyor");
        return d;
    }
    const QSet<QWidget *> once = gosterimdekiler(tus);
    const QPointer<QWidget> tusG(tus);
    const QString tusAdi = erisimAdi(tus);
    const auto yeni = [&] {
        QWidget *f = QApplication::focusWidget();
        return f && !once.contains(f) ? f : nullptr;
    };
    QTest::keyClick(tus, Qt::Key_Space);
    yerlesin();
    static_cast<void>(QTest::qWaitFor([&] { return yeni() != nullptr; }, kAcilisBeklemesiMs));
    QWidget *acilan = yeni();
    // The screen is as it was drawn when the same widgets are on show again.
    const auto degisti = [&] { return !tusG || gosterimdekiler(tusG) != once; };
    if (!acilan) {
        d.birakildi = QStringLiteral("klavye alan bir şey açmıyor");
        d.degisti = degisti();
        return d;
    }
    const QPointer<QWidget> acilanG(acilan);
    const QString acilanAdi = erisimAdi(acilan);
    QTest::keyClick(acilan, Qt::Key_Escape);
    const auto gitti = [&] { return !acilanG || !ui::gosterimdeOdaklanabilir(acilanG); };
    static_cast<void>(QTest::qWaitFor(gitti, kDonusBeklemesiMs));
    yerlesin();
    d.degisti = true;
    if (!gitti()) {
        d.birakildi = QStringLiteral("Escape kapatmadı (kaçış denetiminin işi): ") + acilanAdi;
        return d;
    }
    // Back on the key, or where it is gone, on a control on show; waited for as long as it takes.
    const auto dondu = [&] {
        QWidget *f = QApplication::focusWidget();
        if (tusG && klavyeKontrolu(tusG))
            return f == tusG.data();
        return f && ui::gosterimdeOdaklanabilir(f);
    };
    static_cast<void>(QTest::qWaitFor(dondu, kDonusBeklemesiMs));
    QWidget *simdi = QApplication::focusWidget();
    const QString nerede = simdi ? erisimAdi(simdi) : QStringLiteral("(yok)");
    const bool tusGosterimde = tusG && klavyeKontrolu(tusG);
    d.ne = acilanAdi + QStringLiteral(" açıldı, Escape: klavye ") + nerede
           + (tusGosterimde ? QString() : QStringLiteral(" (açan gösterimde değil)"));
    d.degisti = degisti();
    if (dondu())
        return d;
    d.kusur = tusGosterimde ? QStringLiteral("klavye açana dönmedi: ") + nerede
                            : QStringLiteral("açan gitti, klavye gösterimde bir kontrolde değil: ") + nerede;
    return d;
}

// A planted panel at x, y of form, hidden, with a "Kapat" that hides it; Escape presses it.
QWidget *tuzakPaneli(QWidget *form, const QString &ad, int x, int y)
{
    auto *panel = new QWidget(form);
    panel->setObjectName(ad);
    panel->setGeometry(x, y, 300, 160);
    auto *kapat = new QPushButton(QStringLiteral("Kapat"), panel);
    kapat->setObjectName(QStringLiteral("BKapat"));
    kapat->setGeometry(20, 20, 120, 40);
    ui::iptalAlani(panel);
    panel->hide();
    return panel;
}

// Two keys that open a panel each: "Doğru Aç"'s panel gives the keyboard back by the program's
// rule; "Yanlış Aç"'s leaves it on the window's first control as it hides.
QImage renderGeriTuzagi(const ShotContext &ctx)
{
    QWidget form;
    form.setObjectName(QStringLiteral("GeriTuzakFormu"));
    form.setWindowTitle(QStringLiteral("Geri Tuzak"));
    form.resize(800, 480);
    QWidget *dogru = tuzakPaneli(&form, QStringLiteral("DogruPanel"), 420, 200);
    ui::acaninaDonen(dogru);
    QWidget *yanlis = tuzakPaneli(&form, QStringLiteral("YanlisPanel"), 40, 200);
    auto *bDogru = new QPushButton(QStringLiteral("Doğru Aç"), &form);
    bDogru->setObjectName(QStringLiteral("BDogru"));
    bDogru->setGeometry(420, 40, 160, 40);
    auto *bYanlis = new QPushButton(QStringLiteral("Yanlış Aç"), &form);
    bYanlis->setObjectName(QStringLiteral("BYanlis"));
    bYanlis->setGeometry(200, 40, 160, 40);
    const auto ac = [](QWidget *panel) {
        panel->show();
        panel->findChild<QPushButton *>(QStringLiteral("BKapat"))->setFocus(Qt::OtherFocusReason);
    };
    QObject::connect(bDogru, &QPushButton::clicked, &form, [=] { ac(dogru); });
    QObject::connect(bYanlis, &QPushButton::clicked, &form, [=] { ac(yanlis); });
    QObject::connect(dogru->findChild<QPushButton *>(QStringLiteral("BKapat")), &QPushButton::clicked, dogru,
                     [dogru] { dogru->hide(); });
    QObject::connect(yanlis->findChild<QPushButton *>(QStringLiteral("BKapat")), &QPushButton::clicked, yanlis,
                     [yanlis, &form] {
                         yanlis->hide();
                         if (QWidget *ilk = ui::gosterimdekiIlkKontrol(&form))
                             ilk->setFocus(Qt::OtherFocusReason);
                     });
    form.show();
    QCoreApplication::processEvents();
    ctx.gezin(&form);
    return form.grab().toImage();
}

} // namespace

QStringList geriDenetimi(const std::vector<Shot> &shots, const QString &only, QTextStream &log)
{
    QStringList kusurlar;
    int bulunan = 0, acan = 0, birakilan = 0;
    for (const Shot &s : shots) {
        if (!only.isEmpty() && s.name != only)
            continue;
        // The screen is drawn once and tried key by key while it stays as drawn; a key that
        // changed it has the next ones tried on a drawing of their own.
        qsizetype basla = 0;
        bool verdi = true;
        for (int tur = 0; basla >= 0 && tur < kEnFazlaTus; ++tur) {
            qsizetype sonraki = -1;
            verdi = kancaylaCiz(s, [&](QWidget *kok) {
                const QList<QWidget *> bulundu = tuslar(kok);
                QList<QPointer<QWidget>> l;
                for (QWidget *w : bulundu)
                    l << w;
                for (qsizetype i = basla; i < l.size(); ++i) {
                    if (!l[i] || !klavyeKontrolu(l[i])) {
                        if (i > basla) {
                            sonraki = i; // the screen changed under it: drawn again
                            return;
                        }
                        continue;
                    }
                    ++bulunan;
                    const QString ad = erisimAdi(l[i]) + QStringLiteral(" (") + yolu(l[i]) + QLatin1Char(')');
                    const Deneme d = dene(l[i]);
                    if (!d.birakildi.isEmpty()) {
                        ++birakilan;
                        log << s.name << ": " << ad << ": " << d.birakildi << '\n';
                    } else {
                        ++acan;
                        log << s.name << ": " << ad << ": " << d.ne << ": "
                            << (d.kusur.isEmpty() ? QStringLiteral("tamam") : d.kusur) << '\n';
                        if (!d.kusur.isEmpty())
                            kusurlar << s.name + QStringLiteral(": ") + ad + QStringLiteral(": ") + d.kusur;
                    }
                    if (d.degisti && i + 1 < l.size()) {
                        sonraki = i + 1;
                        return;
                    }
                }
            });
            if (!verdi)
                break;
            basla = sonraki;
        }
        if (!verdi) {
            log << s.name << ": ekranını vermedi\n";
            kusurlar << s.name + QStringLiteral(": ekranını vermedi");
        }
        log.flush();
    }
    log << "keys: " << bulunan << ", opened something: " << acan << ", left alone: " << birakilan
        << ", faults: " << kusurlar.size() << '\n';
    log.flush();
    return kusurlar;
}

std::vector<Shot> geriTuzaklari() { return {{QStringLiteral("geri_tuzagi"), QSize(800, 480), &renderGeriTuzagi}}; }

QStringList geriTuzagiKusurlari()
{
    return {QStringLiteral("geri_tuzagi: Yanlış Aç (GeriTuzakFormu/BYanlis): klavye açana dönmedi: Doğru Aç")};
}

} // namespace screenshots
