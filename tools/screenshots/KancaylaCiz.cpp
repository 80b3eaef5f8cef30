/*
 * Hands a shot's live widgets to a callback from inside its render function, then ends that render
 * early with a private exception. The batch runner builds on this: a finder lists the widgets, a
 * trial handles them in turn, and a fault makes it draw the screen again before the next trial.
 */
#include "tools/screenshots/KancaylaCiz.h"

#include <QCoreApplication>
#include <QTextStream>
#include <QStringList>
#include <QWidget>

namespace screenshots {

namespace {

// Thrown by the hook once kanca has done its work; the render function's objects go as the stack
// unwinds, as they go at its end.
struct KancaBitti
{
};

} // namespace

// verdi turns true before kok is looked at, so a null screen still counts as an answer. Only
// KancaBitti is caught; other exceptions pass to the caller.
bool kancaylaCiz(const Shot &s, const std::function<void(QWidget *)> &kanca)
{
    bool verdi = false;
    try {
        s.render(ShotContext(s.name, [&](const QString &, QWidget *kok) {
            if (verdi)
                return;
            verdi = true;
            if (!kok)
                return; // a picture drawn without widgets: nothing to walk
            kanca(kok);
            throw KancaBitti{};
        }));
    } catch (const KancaBitti &) {
        // The screen was tried and let go.
    }
    return verdi;
}

QString parca(const QWidget *w)
{
    const QString ad = w->objectName();
    return ad.isEmpty() ? QString::fromLatin1(w->metaObject()->className()) : ad;
}

QString yolu(const QWidget *w)
{
    QStringList l;
    for (int n = 0; w && n < 64; w = w->parentWidget(), ++n)
        l.prepend(parca(w));
    return l.join(QLatin1Char('/'));
}

// f must not free c or add or remove children of w: the loop refers to the live child list, and c
// is walked after f returns. Hidden widgets count in sayac too, though their subtrees are skipped.
void tara(QWidget *w, const std::function<void(QWidget *)> &f, int &sayac)
{
    const QObjectList &cocuklar = w->children();
    for (QObject *o : cocuklar) {
        if (!o->isWidgetType() || ++sayac > kEnFazlaWidget)
            continue;
        auto *c = static_cast<QWidget *>(o);
        if (c->isHidden())
            continue;
        f(c);
        tara(c, f, sayac);
    }
}

void yerlesin()
{
    for (int i = 0; i < 4; ++i) {
        // Deferred deletes are asked for explicitly because processEvents alone may leave them
        // queued.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCoreApplication::processEvents();
    }
}

// bul must give the same order on every rendering, since only an index carries over. With five
// widgets and a fault at index 1, the second rendering starts at index 2; a fault at index 4 ends
// the shot.
QStringList herEkrandaDene(const std::vector<Shot> &shots, const QString &only, QTextStream &log,
                           const std::function<QList<QWidget *>(QWidget *kok)> &bul,
                           const std::function<Denenen(QWidget *kok, QWidget *w)> &dene, const QString &bosKusur,
                           DenemeSayilari &sayilar)
{
    // A screen holds a few of them; the bound only guards a runaway screen.
    constexpr int kEnFazlaTur = 64;
    QStringList kusurlar;
    for (const Shot &s : shots) {
        if (!only.isEmpty() && s.name != only)
            continue;
        qsizetype basla = 0;
        for (int tur = 0; tur < kEnFazlaTur; ++tur) {
            qsizetype sonraki = -1;
            kancaylaCiz(s, [&](QWidget *kok) {
                const QList<QWidget *> l = bul(kok);
                for (qsizetype i = basla; i < l.size(); ++i) {
                    ++sayilar.bulunan;
                    // Taken before dene runs, because the trial may free the widget.
                    const QString ad = yolu(l[i]);
                    const Denenen d = dene(kok, l[i]);
                    if (!d.birakildi.isEmpty()) {
                        ++sayilar.birakilan;
                        log << s.name << ": " << ad << ": " << d.birakildi << '\n';
                        continue;
                    }
                    ++sayilar.denenen;
                    log << s.name << ": " << ad << ": " << d.ne << ": " << (d.kusur.isEmpty() ? bosKusur : d.kusur)
                        << '\n';
                    if (!d.kusur.isEmpty()) {
                        kusurlar << s.name + QStringLiteral(": ") + ad + QStringLiteral(": ") + d.kusur;
                        if (i + 1 < l.size())
                            sonraki = i + 1;
                        return;
                    }
                }
            });
            if (sonraki < 0)
                break;
            basla = sonraki;
        }
        log.flush();
    }
    return kusurlar;
}

} // namespace screenshots
