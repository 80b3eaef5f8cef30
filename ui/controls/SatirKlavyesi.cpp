#include "ui/controls/SatirKlavyesi.h"

#include "ui/controls/MyVertScrollBox.h"

#include <QApplication>
#include <QKeyEvent>
#include <QPointer>

#include <algorithm>
#include <cstdlib>
#include <optional>
#include <tuple>

namespace ui {

namespace {

// Kept as a child of the list: answers the keys its rows leave unused (they come up to the list)
// and, for a list that is one Tab stop, keeps one of its rows in the Tab order.
class TSatirKlavyesi : public QObject
{
public:
    static constexpr const char *kAd = "dedo_satir_klavyesi";

    // The rows are the widgets laid on zemin, where they are shown; the list is only known as a
    // widget (a scroll box or a panel), so nothing here calls it while it goes.
    TSatirKlavyesi(QWidget *liste, QWidget *zemin) : QObject(liste), m_liste(liste), m_zemin(zemin)
    {
        setObjectName(QLatin1String(kAd));
        liste->installEventFilter(this);
    }

    // The ground whose widgets are the rows.
    QWidget *zemin() const { return m_zemin.data(); }

    // Only the row that had the keyboard last is a Tab stop (rows that are the controls).
    void tekDurakYap()
    {
        if (m_tekDurak || !m_zemin)
            return;
        m_tekDurak = true;
        m_zemin->installEventFilter(this);
        if (auto *app = qobject_cast<QApplication *>(QCoreApplication::instance()))
            connect(app, &QApplication::focusChanged, this, [this](QWidget *, QWidget *w) {
                if (w && m_zemin && w->parentWidget() == m_zemin && satirinKendisi(w))
                    durakYap(w);
            });
        for (QWidget *w : m_zemin->findChildren<QWidget *>(Qt::FindDirectChildrenOnly))
            if (satirinKendisi(w))
                yeniSatir(w);
    }

protected:
    bool eventFilter(QObject *o, QEvent *e) override
    {
        if (o == m_zemin && o != m_liste) {
            if (m_tekDurak && e->type() == QEvent::ChildAdded)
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
        QWidget *satir = satiriBul(odak);
        if (!satir)
            return false;
        git(satir, odak, k->key());
        k->accept();
        return true;
    }

private:
    // A row that takes the keyboard itself, not through controls of its own.
    static bool satirinKendisi(const QWidget *w) { return w->focusPolicy() != Qt::NoFocus; }

    // The row (a widget laid on the list's ground) that holds w; none for none.
    QWidget *satiriBul(QWidget *w) const
    {
        if (!m_zemin)
            return nullptr;
        for (; w && w != m_zemin; w = w->parentWidget())
            if (w->parentWidget() == m_zemin)
                return w;
        return nullptr;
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

    // The rows that take the keyboard, with where they stand on the ground.
    struct Satir
    {
        QWidget *w;
        QRect alan;
    };
    QList<Satir> satirlar() const
    {
        QList<Satir> l;
        if (!m_zemin)
            return l;
        for (QWidget *w : m_zemin->findChildren<QWidget *>(Qt::FindDirectChildrenOnly))
            if (!kontroller(w).isEmpty())
                l << Satir{w, w->geometry()};
        return l;
    }

    // The row a key goes to from the row at once: the nearest above or below it, the farthest
    // within a page (else the nearest beyond), the first or the last; among rows of one line (a
    // grid) the one nearest to its column.
    static std::optional<QRect> hedefBul(const QList<Satir> &l, const QRect &once, int tus, int sayfa)
    {
        std::optional<QRect> en;
        std::tuple<int, int, int> enAnahtar{};
        for (const Satir &s : l) {
            const QRect &a = s.alan;
            const int y = a.top();
            std::tuple<int, int> sira; // smaller first: beyond a page, then the line
            switch (tus) {
            case Qt::Key_Up:
                if (y >= once.top())
                    continue;
                sira = {0, -y};
                break;
            case Qt::Key_Down:
                if (y <= once.top())
                    continue;
                sira = {0, y};
                break;
            case Qt::Key_PageUp:
                if (y >= once.top())
                    continue;
                sira = y >= once.top() - sayfa ? std::tuple{0, y} : std::tuple{1, -y};
                break;
            case Qt::Key_PageDown:
                if (y <= once.top())
                    continue;
                sira = y <= once.top() + sayfa ? std::tuple{0, -y} : std::tuple{1, y};
                break;
            case Qt::Key_Home:
                sira = {0, y};
                break;
            case Qt::Key_End:
                sira = {0, -y};
                break;
            default:
                continue;
            }
            const std::tuple<int, int, int> anahtar{std::get<0>(sira), std::get<1>(sira),
                                                    std::abs(a.center().x() - once.center().x())};
            if (!en || anahtar < enAnahtar) {
                en = a;
                enAnahtar = anahtar;
            }
        }
        return en;
    }

    void git(QWidget *satir, QWidget *odak, int tus)
    {
        // The spot of the row the keyboard is at: in the row reached it goes to the control
        // nearest to the same spot.
        const QPoint yer = odak->mapTo(satir, odak->rect().center());
        const QRect once = satir->geometry();
        auto *kutu = qobject_cast<TMyVertScrollBox *>(m_liste);
        const int sayfa = std::max(once.height(), (kutu ? kutu->height() : m_liste->height()) - once.height());
        // A scrolling list first shows where the key goes, so a list that lays out only the rows
        // in view has its rows there.
        if (kutu) {
            int y = once.top();
            switch (tus) {
            case Qt::Key_PageUp: y = once.top() - sayfa; break;
            case Qt::Key_PageDown: y = once.top() + sayfa; break;
            case Qt::Key_Home: y = 0; break;
            case Qt::Key_End: y = int(kutu->contentHeight()) - 1; break;
            default: break;
            }
            kutu->AlaniGoster(QRect(once.left(), y, once.width(), once.height()));
        }
        const std::optional<QRect> hedef = hedefBul(satirlar(), once, tus, sayfa);
        if (!hedef)
            return;
        // The row reached comes into view whole; then the keyboard goes to the row that stands
        // there (the same one, unless the list handed its rows on while it scrolled).
        if (kutu)
            kutu->AlaniGoster(*hedef);
        for (const Satir &s : satirlar())
            if (s.alan.topLeft() == hedef->topLeft()) {
                const QList<QWidget *> l = kontroller(s.w);
                const auto uzaklik = [&](QWidget *k) { return (k->mapTo(s.w, k->rect().center()) - yer).manhattanLength(); };
                (*std::min_element(l.cbegin(), l.cend(), [&](QWidget *a, QWidget *b) { return uzaklik(a) < uzaklik(b); }))
                    ->setFocus(Qt::OtherFocusReason);
                return;
            }
    }

    void yeniSatir(QWidget *w)
    {
        if (m_durak && m_durak != w && satiriBul(m_durak))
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
    bool m_tekDurak = false;
    QPointer<QWidget> m_durak; // the row Tab reaches, when the list is one stop
};

TSatirKlavyesi *klavyesi(const QWidget *liste)
{
    return liste ? liste->findChild<TSatirKlavyesi *>(QLatin1String(TSatirKlavyesi::kAd), Qt::FindDirectChildrenOnly)
                 : nullptr;
}

} // namespace

void satirKlavyesiKur(QWidget *liste, QWidget *zemin)
{
    if (!liste || !zemin || klavyesi(liste))
        return;
    // One keyboard over a ground: rows laid on the content of a list that has it already (a
    // scroll box's) keep that list's keys, which bring the row reached into view.
    for (const QWidget *w = zemin; w; w = w->parentWidget())
        if (const TSatirKlavyesi *k = klavyesi(w); k && k->zemin() == zemin)
            return;
    new TSatirKlavyesi(liste, zemin);
}

void satirlarTekDurak(TMyVertScrollBox *liste)
{
    if (TSatirKlavyesi *k = klavyesi(liste))
        k->tekDurakYap();
}

QList<QWidget *> satirKlavyeliListeler(QWidget *kok)
{
    QList<QWidget *> l;
    if (!kok)
        return l;
    if (klavyesi(kok))
        l << kok;
    const auto hepsi = kok->findChildren<TSatirKlavyesi *>(QLatin1String(TSatirKlavyesi::kAd));
    for (TSatirKlavyesi *k : hepsi)
        if (auto *w = qobject_cast<QWidget *>(k->parent()); w && w != kok)
            l << w;
    return l;
}

} // namespace ui
