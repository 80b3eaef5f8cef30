#include "tools/screenshots/KancaylaCiz.h"

#include <QCoreApplication>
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
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCoreApplication::processEvents();
    }
}

} // namespace screenshots
