#include "ui/base/UstteTut.h"

namespace ui {

namespace {
constexpr const char *kUstteTut = "ui_ustteTut";
}

void ustteTut(QWidget *w)
{
    if (w)
        w->setProperty(kUstteTut, true);
}

bool ustteTutuluyor(const QWidget *w) { return w && w->property(kUstteTut).toBool(); }

void yukselt(QWidget *w)
{
    if (!w)
        return;
    w->raise();
    QWidget *ebeveyn = w->parentWidget();
    if (!ebeveyn || ustteTutuluyor(w))
        return;
    // The marked ones in their present order, so their order among themselves stays.
    QList<QWidget *> ustte;
    for (QObject *o : ebeveyn->children())
        if (auto *k = qobject_cast<QWidget *>(o); k && k != w && !k->isHidden() && ustteTutuluyor(k))
            ustte << k;
    for (QWidget *k : std::as_const(ustte))
        k->raise();
}

} // namespace ui
