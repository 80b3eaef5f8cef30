#include "ui/dialogs/DialogKlavyesi.h"

#include "ui/base/Erisilebilirlik.h"

#include <QApplication>
#include <QCoreApplication>
#include <QEvent>
#include <QKeyEvent>
#include <QPointer>
#include <QWidget>

namespace ui {

namespace {

// The chain is a ring; the bound only guards a broken one.
constexpr int kEnFazlaHalka = 5000;

// Kept as a child of the area that named its cancel key: it holds the key and answers Escape
// inside the area (a key press its controls leave unused comes up to the area, and its filters,
// on the way to the window).
class TIptalTusuBekcisi : public QObject
{
public:
    static constexpr const char *kAd = "dedo_iptal_tusu";

    TIptalTusuBekcisi(QWidget *alan, QWidget *tus) : QObject(alan), m_tus(tus)
    {
        setObjectName(QLatin1String(kAd));
        alan->installEventFilter(this);
    }
    QWidget *tus() const { return m_tus.data(); }
    void setTus(QWidget *tus) { m_tus = tus; }

protected:
    bool eventFilter(QObject *o, QEvent *e) override
    {
        if (e->type() != QEvent::KeyPress || o != parent())
            return false;
        auto *k = static_cast<QKeyEvent *>(e);
        if (k->key() != Qt::Key_Escape || k->modifiers() != Qt::NoModifier)
            return false;
        if (!iptalTusunaBas(static_cast<QWidget *>(o)))
            return false;
        k->accept();
        return true;
    }

private:
    QPointer<QWidget> m_tus;
};

// Eats the release of the Escape that pressed a cancel key: the screen that comes up under the
// closed dialog or panel never takes it for an Escape of its own (the offline table's back key
// answers the release). Gone at that release, or at the next key pressed.
class TBirakmaYutucu : public QObject
{
public:
    static void kur()
    {
        static QPointer<TBirakmaYutucu> tek;
        QCoreApplication *app = QCoreApplication::instance();
        if (!app)
            return;
        if (!tek)
            tek = new TBirakmaYutucu(app);
        app->installEventFilter(tek); // once: a second install only moves it to the front
    }

protected:
    bool eventFilter(QObject *, QEvent *e) override
    {
        if (e->type() != QEvent::KeyPress && e->type() != QEvent::KeyRelease)
            return false;
        auto *k = static_cast<QKeyEvent *>(e);
        const bool bizim = e->type() == QEvent::KeyRelease && k->key() == Qt::Key_Escape && !k->isAutoRepeat();
        if (bizim || e->type() == QEvent::KeyPress)
            QCoreApplication::instance()->removeEventFilter(this);
        return bizim;
    }

private:
    explicit TBirakmaYutucu(QObject *app) : QObject(app) {}
};

TIptalTusuBekcisi *bekci(QWidget *alan)
{
    return alan ? alan->findChild<TIptalTusuBekcisi *>(QLatin1String(TIptalTusuBekcisi::kAd),
                                                       Qt::FindDirectChildrenOnly)
                : nullptr;
}

bool icinde(const QWidget *w, const QWidget *alan) { return w && alan && (w == alan || alan->isAncestorOf(w)); }

} // namespace

QList<QWidget *> dialogTabKontrolleri(QWidget *dialog)
{
    QList<QWidget *> l;
    int sinir = kEnFazlaHalka;
    for (QWidget *w = dialog->nextInFocusChain(); w && w != dialog && --sinir > 0; w = w->nextInFocusChain())
        if (dialog->isAncestorOf(w) && (w->focusPolicy() & Qt::TabFocus) && w->isEnabled() && w->isVisible()
            && !w->focusProxy())
            l << w;
    return l;
}

void dialogdaTab(QWidget *dialog, bool ileri)
{
    const QList<QWidget *> l = dialogTabKontrolleri(dialog);
    if (l.isEmpty()) {
        dialog->setFocus(Qt::OtherFocusReason);
        return;
    }
    QWidget *odak = QApplication::focusWidget();
    while (odak && odak->focusProxy())
        odak = odak->focusProxy();
    const qsizetype i = l.indexOf(odak);
    const qsizetype n = l.size();
    const qsizetype j = i < 0 ? (ileri ? 0 : n - 1) : (i + (ileri ? 1 : n - 1)) % n;
    l.at(j)->setFocus(ileri ? Qt::TabFocusReason : Qt::BacktabFocusReason);
}

bool gosterimdeOdaklanabilir(const QWidget *w)
{
    return w && w->isVisible() && w->isEnabled() && !gorunenAlan(w).isEmpty() && !erisimdeOrtulu(w);
}

QWidget *gosterimdekiIlkKontrol(QWidget *pencere)
{
    if (!pencere || !pencere->isVisible())
        return nullptr;
    int sinir = kEnFazlaHalka;
    for (QWidget *w = pencere->nextInFocusChain(); w && w != pencere && --sinir > 0; w = w->nextInFocusChain())
        if ((w->focusPolicy() & Qt::TabFocus) && !w->focusProxy() && pencere->isAncestorOf(w)
            && gosterimdeOdaklanabilir(w))
            return w;
    return nullptr;
}

void iptalTusuAta(QWidget *alan, QWidget *tus)
{
    if (!alan)
        return;
    if (TIptalTusuBekcisi *b = bekci(alan))
        b->setTus(tus);
    else
        new TIptalTusuBekcisi(alan, tus);
}

bool iptalTusunaBas(QWidget *alan)
{
    TIptalTusuBekcisi *b = bekci(alan);
    QWidget *tus = b ? b->tus() : nullptr;
    if (!tus || !tus->isVisible() || !tus->isEnabled())
        return false;
    const QPointer<QWidget> alanG(alan);
    const bool icerideydi = icinde(QApplication::focusWidget(), alan);
    const QPointer<QWidget> tusG(tus);
    if (!erisimleBas(tus))
        return false;
    TBirakmaYutucu::kur();
    // A panel closed by its own key: the keyboard goes to that key, as it is where the panel opens
    // again (a dialog gives the keyboard back itself, and its key goes with it).
    if (icerideydi && tusG && (!alanG || !alanG->isVisible()) && !icinde(tusG, alanG)
        && gosterimdeOdaklanabilir(tusG) && (tusG->focusPolicy() & Qt::TabFocus))
        tusG->setFocus(Qt::OtherFocusReason);
    return true;
}

} // namespace ui
