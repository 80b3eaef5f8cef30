// The default web view of the page dialog and the page users: the page viewer program
// (TSayfaSureci), started the first time a page view is made. When the viewer is not installed
// the view is a plain notice instead of the page.

#include "ui/plus/Ekran.h"
#include "ui/plus/SayfaSureci.h"
#include "ui/plus/frBrowserDialog.h"
#include "ui/UiLog.h"

#include <QLabel>
#include <QUrl>

TWebGorunumFabrikasi VarsayilanWebGorunumFabrikasi()
{
    TWebGorunumFabrikasi f;
    f.olustur = [](QWidget *parent) -> QWidget * {
        const QString program = TSayfaSureci::GostericiYolu();
        if (!program.isEmpty())
            return new TSayfaSureci(program, parent);
        qCWarning(lcUi) << "no page viewer found; pages are not shown";
        auto *yerine = new QLabel(QStringLiteral("Sayfa gösterilemiyor."), parent);
        yerine->setTextFormat(Qt::PlainText);
        yerine->setAlignment(Qt::AlignCenter);
        return yerine;
    };
    f.yukle = [](QWidget *gorunum, const QUrl &adres) {
        if (auto *v = qobject_cast<TSayfaSureci *>(gorunum))
            v->setUrl(adres);
    };
    return f;
}
