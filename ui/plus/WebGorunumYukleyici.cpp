// The default web view of the page dialog: the web view plugin, loaded the first time a page is
// shown. When the plugin cannot be loaded the dialog shows a plain notice instead of the page.

#include "ui/plus/Ekran.h"
#include "ui/plus/frBrowserDialog.h"
#include "ui/UiLog.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QLibrary>
#include <QUrl>

namespace {

using OlusturFn = QWidget *(*)(QWidget *);
using YukleFn = void (*)(QWidget *, const QUrl *);

struct WebEklentisi
{
    OlusturFn olustur = nullptr;
    YukleFn yukle = nullptr;
};

// Looked up once; main thread only, like every dialog.
const WebEklentisi &eklenti()
{
    static const WebEklentisi e = [] {
        WebEklentisi sonuc;
        QStringList yerler;
        const QString ortam = qEnvironmentVariable("DEDO_PLUGIN_DIR");
        if (!ortam.isEmpty())
            yerler << ortam;
        const QString uygulama = QCoreApplication::applicationDirPath();
        yerler << uygulama + QStringLiteral("/plugins") << uygulama + QStringLiteral("/../plugins");
#ifdef DEDO_PLUGIN_DIR
        yerler << QStringLiteral(DEDO_PLUGIN_DIR);
#endif
        for (const QString &yer : yerler) {
            const QString yol = QDir(yer).filePath(QStringLiteral("dedo_webview.so"));
            if (!QFileInfo::exists(yol))
                continue;
            QLibrary kitaplik(yol);
            if (!kitaplik.load()) {
                qCWarning(lcUi) << "web view plugin did not load:" << kitaplik.errorString();
                continue;
            }
            sonuc.olustur = reinterpret_cast<OlusturFn>(kitaplik.resolve("dedo_web_gorunum_olustur"));
            sonuc.yukle = reinterpret_cast<YukleFn>(kitaplik.resolve("dedo_web_gorunum_yukle"));
            if (sonuc.olustur && sonuc.yukle)
                return sonuc;
            qCWarning(lcUi) << "web view plugin lacks its entry points:" << yol;
            sonuc = {};
        }
        qCWarning(lcUi) << "no web view plugin found; pages are not shown";
        return sonuc;
    }();
    return e;
}

} // namespace

TWebGorunumFabrikasi VarsayilanWebGorunumFabrikasi()
{
    TWebGorunumFabrikasi f;
    f.olustur = [](QWidget *parent) -> QWidget * {
        if (const auto fn = eklenti().olustur)
            return fn(parent);
        auto *yerine = new QLabel(QStringLiteral("Sayfa gösterilemiyor."), parent);
        yerine->setTextFormat(Qt::PlainText);
        yerine->setAlignment(Qt::AlignCenter);
        return yerine;
    };
    f.yukle = [](QWidget *gorunum, const QUrl &adres) {
        if (const auto fn = eklenti().yukle)
            fn(gorunum, &adres);
    };
    return f;
}
