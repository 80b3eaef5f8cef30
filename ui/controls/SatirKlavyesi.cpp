#include "ui/controls/SatirKlavyesi.h"

#include "ui/controls/MyVertScrollBox.h"

#include <QApplication>
#include <QKeyEvent>
#include <QPointer>

#include <algorithm>

namespace ui {

namespace {

// Kept as a child of the box: answers the keys its rows leave unused (they come up to the box)
// and, for rows that are the control themselves, keeps one of them in the Tab order.
class TSatirKlavyesi : public QObject
{
public:
    static constexpr const char *kAd = "dedo_satir_klavyesi";

    // The rows are the widgets the box lays on its content layer, in their order; the box is only
    // known as a widget, so nothing here calls it while it goes.
    explicit TSatirKlavyesi(TMyVertScrollBox *liste) : QObject(liste), m_liste(liste), m_zemin(liste->GetLyZemin())
    {
        setObjectName(QLatin1String(kAd));
        liste->installEventFilter(this);
        m_zemin->installEventFilter(this);
        if (auto *app = qobject_cast<QApplication *>(QCoreApplication::instance()))
            connect(app, &QApplication::focusChanged, this, [this](QWidget *, QWidget *w) {
                if (w && m_zemin && w->parentWidget() == m_zemin && satirinKendisi(w))
                    durakYap(w);
            });
    }

protected:
    bool eventFilter(QObject *o, QEvent *e) override
    {
        if (o == m_zemin) {
            if (e->type() == QEvent::ChildAdded)
                if (auto *w = qobject_cast<QWidget *>(static_cast<QChildEvent *>(e)->child()); w && satirinKendisi(w))
                    yeniSatir(w);
            return false;
        }
        if (o != m_liste || e->type() != QEvent::KeyPress)
            return false;
        auto *k = static_cast<QKeyEvent *>(e);
        if ((k->modifiers() & ~Qt::KeypadModifier) != Qt::NoModifier)
            return false;
        switch (k->key()) {
        case Qt::Key_Up:
        case Qt::Key_Down:
        case Qt::Key_PageUp:
        case Qt::Key_PageDown:
        case Qt::Key_Home:
        case Qt::Key_End:
            break;
        default:
            return false;
        }
        QWidget *odak = QApplication::focusWidget();
        const int i = satirSirasi(odak);
        if (i < 0)
            return false;
        git(i, odak, k->key());
        k->accept();
        return true;
    }

private:
    // A row that takes the keyboard itself, not through controls of its own.
    static bool satirinKendisi(const QWidget *w) { return w->focusPolicy() != Qt::NoFocus; }

    // The row of the box that holds w; -1 for none.
    int satirSirasi(const QWidget *w) const
    {
        const QList<QWidget *> l = satirlar();
        for (int i = 0; w && i < l.size(); ++i)
            if (l.at(i) == w || l.at(i)->isAncestorOf(w))
                return i;
        return -1;
    }
    QList<QWidget *> satirlar() const
    {
        return m_zemin ? m_zemin->findChildren<QWidget *>(Qt::FindDirectChildrenOnly) : QList<QWidget *>();
    }

    // The controls of a row on show that take the keyboard, in the row's order.
    static QList<QWidget *> kontroller(QWidget *satir)
    {
        if (!satir || satir->isHidden() || !satir->isEnabled())
            return {};
        if (satirinKendisi(satir))
            return {satir};
        QList<QWidget *> l;
        const auto cocuklar = satir->findChildren<QWidget *>();
        for (QWidget *c : cocuklar)
            if ((c->focusPolicy() & Qt::TabFocus) && c->isEnabled() && c->isVisibleTo(satir) && !c->focusProxy())
                l << c;
        return l;
    }

    void git(int i, QWidget *odak, int tus)
    {
        const QList<QWidget *> satirlar = this->satirlar();
        const int n = int(satirlar.size());
        const QList<QWidget *> buradakiler = kontroller(satirlar.at(i));
        int sutun = 0;
        for (int c = 0; c < buradakiler.size(); ++c)
            if (buradakiler.at(c) == odak || buradakiler.at(c)->isAncestorOf(odak))
                sutun = c;
        int sayfa = 1;
        if (const QWidget *s = satirlar.at(i); s->height() > 0)
            sayfa = std::max(1, m_liste->height() / s->height() - 1);
        int hedef = i, adim = 1;
        switch (tus) {
        case Qt::Key_Up: hedef = i - 1; adim = -1; break;
        case Qt::Key_Down: hedef = i + 1; break;
        case Qt::Key_PageUp: hedef = std::max(0, i - sayfa); adim = -1; break;
        case Qt::Key_PageDown: hedef = std::min(n - 1, i + sayfa); break;
        case Qt::Key_Home: hedef = 0; break;
        case Qt::Key_End: hedef = n - 1; adim = -1; break;
        default: return;
        }
        // A row with nothing to take the keyboard is passed over in the key's direction.
        for (; hedef >= 0 && hedef < n && hedef != i; hedef += adim) {
            const QList<QWidget *> l = kontroller(satirlar.at(hedef));
            if (!l.isEmpty()) {
                l.at(std::min<qsizetype>(sutun, l.size() - 1))->setFocus(Qt::OtherFocusReason);
                return;
            }
        }
    }

    void yeniSatir(QWidget *w)
    {
        if (m_durak && m_durak != w && satirSirasi(m_durak) >= 0)
            w->setFocusPolicy(Qt::ClickFocus);
        else
            durakYap(w);
    }

    void durakYap(QWidget *w)
    {
        if (m_durak == w)
            return;
        if (m_durak)
            m_durak->setFocusPolicy(Qt::ClickFocus);
        m_durak = w;
        w->setFocusPolicy(Qt::StrongFocus);
    }

    QWidget *m_liste;
    QPointer<QWidget> m_zemin;
    QPointer<QWidget> m_durak; // the row Tab reaches, when the rows are the controls
};

} // namespace

void satirKlavyesiKur(TMyVertScrollBox *liste)
{
    if (liste && !liste->findChild<TSatirKlavyesi *>(QLatin1String(TSatirKlavyesi::kAd), Qt::FindDirectChildrenOnly))
        new TSatirKlavyesi(liste);
}

} // namespace ui
