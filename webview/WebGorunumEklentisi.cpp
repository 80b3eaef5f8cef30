// The web view plugin: makes a web engine view and loads addresses into it. Loaded by the
// program on the main thread the first time a page is shown; its two entry points are plain C
// functions so the program needs none of the web engine's headers.

#include <QUrl>
#include <QWebEngineView>
#include <QWidget>

extern "C" {

__attribute__((visibility("default"))) QWidget *dedo_web_gorunum_olustur(QWidget *parent)
{
    return new QWebEngineView(parent);
}

__attribute__((visibility("default"))) void dedo_web_gorunum_yukle(QWidget *gorunum, const QUrl *adres)
{
    if (auto *v = qobject_cast<QWebEngineView *>(gorunum))
        v->setUrl(*adres);
}
}
