#include "ui/base/Erisilebilirlik.h"
#include "ui/base/ErisimGorunumu.h"

#include <QAccessibleWidget>
#include <QApplication>
#include <QFocusFrame>
#include <QHash>
#include <QSet>
#include <QKeyEvent>
#include <QMenu>
#include <QMetaEnum>
#include <QPainter>
#include <QPainterPath>
#include <QRegularExpression>

#include <algorithm>
#include <typeinfo>
#include <vector>

namespace ui {

namespace {

const char *const kHalkaAdi = "dedo_odak_halkasi";
// Set on a widget whose children are read in the order the screen shows them (erisimYerSirasi).
const char *const kYerSirasiOzelligi = "dedo_erisim_yer_sirasi";
constexpr int kEnFazlaNesne = 20000;
constexpr int kEnFazlaDerinlik = 64;

// The description a screen attached to a widget; a child object, freed with the widget.
class ErisimEki : public QObject
{
public:
    explicit ErisimEki(QWidget *w) : QObject(w) { setObjectName(QStringLiteral("dedo_erisim_eki")); }
    ErisimTanimi tanim;
};

ErisimEki *ekiBul(const QObject *o)
{
    if (!o)
        return nullptr;
    for (QObject *c : o->children())
        if (auto *ek = dynamic_cast<ErisimEki *>(c))
            return ek;
    return nullptr;
}

IErisilebilir *icBul(QObject *o) { return dynamic_cast<IErisilebilir *>(o); }

bool kontrolEylemiMi(const QString &ad)
{
    return ad == QAccessibleActionInterface::pressAction() || ad == QAccessibleActionInterface::toggleAction();
}

// The ring drawn over the control that has the keyboard focus (keyboard users see where they
// are; a pointer user never sees it). Two strokes, light outside and dark inside, so it shows
// on light and dark pictures alike.
class OdakHalkasi : public QWidget
{
public:
    OdakHalkasi()
    {
        setObjectName(QLatin1String(kHalkaAdi));
        setAttribute(Qt::WA_TransparentForMouseEvents);
        setAttribute(Qt::WA_NoSystemBackground);
        setFocusPolicy(Qt::NoFocus);
    }
    void uzerineKoy(QWidget *w)
    {
        setParent(w);
        setGeometry(w->rect());
        raise();
        show();
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        p.setBrush(Qt::NoBrush);
        const qreal r = std::min<qreal>(7, std::min(width(), height()) / 4.0);
        p.setPen(QPen(QColor(0xFF, 0xFF, 0xFF), 5));
        p.drawRoundedRect(QRectF(rect()).adjusted(2.5, 2.5, -2.5, -2.5), r, r);
        p.setPen(QPen(QColor(0x0A, 0x3C, 0x9E), 3));
        p.drawRoundedRect(QRectF(rect()).adjusted(2.5, 2.5, -2.5, -2.5), r, r);
    }
};

QPointer<OdakHalkasi> &halka()
{
    static QPointer<OdakHalkasi> h;
    return h;
}

// Whether the user works the keyboard now: a key press sets it, a press of the pointer clears it.
bool &klavyeIleMi()
{
    static bool k = false;
    return k;
}

void halkayiKaldir()
{
    if (halka())
        halka()->hide();
}

// A widget as large as its whole window (the ground of a dialog that takes the focus itself, as
// a toast does): a ring round it would only frame the window.
bool pencereKadar(const QWidget *w)
{
    const QWidget *p = w->window();
    if (!p || p == w)
        return true;
    const QRect r(w->mapTo(p, QPoint(0, 0)), w->size());
    return r.contains(p->rect());
}

// The screens behind a dialog, as their owners (the dialog modules) tell them.
struct Ortu
{
    QPointer<QObject> sahip;
    std::function<bool(const QWidget *)> ortuluMu;
};

std::vector<Ortu> &ortuler()
{
    static std::vector<Ortu> o;
    return o;
}

// A widget that hands its focus to another (a scroll area's viewport hands it to the area) has
// the focus only through that one, which reports it: Qt would report both focused, and a screen
// reader would hear the focus on an unnamed part besides the control.
void odakVekiliniAyir(const QWidget *w, QAccessible::State &s)
{
    if (s.focused && w && w->focusProxy() && QApplication::focusWidget() != w)
        s.focused = false;
}

bool arkadaKaldi(const QWidget *w)
{
    if (!w)
        return false;
    auto &l = ortuler();
    l.erase(std::remove_if(l.begin(), l.end(), [](const Ortu &o) { return !o.sahip; }), l.end());
    for (const Ortu &o : l)
        if (o.ortuluMu && o.ortuluMu(w))
            return true;
    return false;
}

// The property that names a screen's default button and the mark of a control that comes last.
const char *const kVarsayilanDugme = "dedo_varsayilan_dugme";
const char *const kSonda = "dedo_odak_sonda";

// The default button of the screen around w (the nearest one named on w or an ancestor).
QWidget *varsayilanDugme(QWidget *w)
{
    for (QWidget *p = w; p; p = p->parentWidget()) {
        const QVariant v = p->property(kVarsayilanDugme);
        if (v.isValid())
            return qobject_cast<QWidget *>(v.value<QObject *>());
        if (p->isWindow())
            break;
    }
    return nullptr;
}

// A control whose only action is a toggle (a check box): Space toggles it, Return is the
// screen's.
bool yalnizDegistirir(QWidget *w)
{
    QAccessibleInterface *i = QAccessible::queryAccessibleInterface(w);
    QAccessibleActionInterface *a = i ? i->actionInterface() : nullptr;
    if (!a)
        return false;
    const QStringList adlar = a->actionNames();
    return adlar.contains(QAccessibleActionInterface::toggleAction())
        && !adlar.contains(QAccessibleActionInterface::pressAction());
}

// Keys of every control that can be pressed: Return and Space press it; on a check box Space
// toggles and Return presses the screen's default button.
class KlavyeSuzgeci : public QObject
{
public:
    bool eventFilter(QObject *o, QEvent *e) override
    {
        auto *w = qobject_cast<QWidget *>(o);
        if (!w || e->type() != QEvent::KeyPress)
            return false;
        auto *k = static_cast<QKeyEvent *>(e);
        const bool giris = k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter;
        const bool bosluk = k->key() == Qt::Key_Space;
        const Qt::KeyboardModifiers m = k->modifiers() & ~Qt::KeypadModifier;
        if ((!giris && !bosluk) || m != Qt::NoModifier)
            return false;
        if (giris && yalnizDegistirir(w)) {
            QWidget *d = varsayilanDugme(w);
            if (!d || d == w)
                return false; // no default here: the screen around decides
            if (!k->isAutoRepeat())
                erisimleBas(d);
            return true;
        }
        if (!k->isAutoRepeat())
            erisimleBas(w);
        return true;
    }
};

KlavyeSuzgeci *suzgec()
{
    static KlavyeSuzgeci *s = new KlavyeSuzgeci; // lives for the whole run
    return s;
}

// The ring follows the keyboard focus of every control of the program (edits, dialog buttons
// and the toolkit's own controls alike) while the user works the keyboard.
class HalkaIzleyici : public QObject
{
public:
    bool eventFilter(QObject *o, QEvent *e) override
    {
        switch (e->type()) {
        case QEvent::KeyPress:
            klavyeIleMi() = true;
            return false;
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonDblClick:
        case QEvent::TouchBegin:
            if (klavyeIleMi()) {
                klavyeIleMi() = false;
                halkayiKaldir();
            }
            return false;
        case QEvent::FocusIn: {
            if (!o->isWidgetType())
                return false;
            auto *w = static_cast<QWidget *>(o);
            if (w->isWindow() || w->objectName() == QLatin1String(kHalkaAdi))
                return false;
            const Qt::FocusReason r = static_cast<QFocusEvent *>(e)->reason();
            if (klavyeIleMi() && r != Qt::MouseFocusReason && r != Qt::PopupFocusReason && !pencereKadar(w)) {
                if (!halka())
                    halka() = new OdakHalkasi;
                halka()->uzerineKoy(w);
            } else {
                halkayiKaldir();
            }
            return false;
        }
        case QEvent::FocusOut:
        case QEvent::Hide:
            if (halka() && halka()->parentWidget() == o && o != halka())
                halka()->hide(); // it stays with the control until the next keyboard focus moves it
            return false;
        case QEvent::Resize:
            if (halka() && halka()->parentWidget() == o)
                halka()->setGeometry(static_cast<QWidget *>(o)->rect());
            return false;
        default:
            return false;
        }
    }
};

// A widget that can be pressed takes Tab focus (never focus on a click, so an edit keeps it)
// and answers Enter and Space.
void klavyeyeAc(QWidget *w)
{
    if (w->focusPolicy() == Qt::NoFocus)
        w->setFocusPolicy(Qt::TabFocus);
    w->removeEventFilter(suzgec());
    w->installEventFilter(suzgec());
}

// The widgets Qt lists as accessible children, less the focus ring and the widgets that belong
// to another accessible parent (a tile lies on the table surface but is an item of the rack).
QList<QWidget *> cocukWidgetlar(const QWidget *w);

QWidget *baskaEbeveyn(const QWidget *cocuk);

// The accessible objects made for the items a control paints itself, by the items' keys; a child
// object of the control. They go when the items change, one by one as their items go, and when
// the control goes.
class OgeDeposu : public QObject
{
public:
    explicit OgeDeposu(QWidget *w) : QObject(w) { setObjectName(QStringLiteral("dedo_erisim_ogeleri")); }
    ~OgeDeposu() override { birak(); }
    void birak()
    {
        const QList<QAccessible::Id> idler = m_idler.values();
        m_idler.clear();
        for (QAccessible::Id id : idler)
            QAccessible::deleteAccessibleInterface(id);
    }
    void birak(quint64 anahtar)
    {
        if (auto it = m_idler.find(anahtar); it != m_idler.end()) {
            const QAccessible::Id id = *it;
            m_idler.erase(it);
            QAccessible::deleteAccessibleInterface(id);
        }
    }
    QHash<quint64, QAccessible::Id> m_idler;
};

OgeDeposu *depoBul(const QObject *o)
{
    if (!o)
        return nullptr;
    for (QObject *c : o->children())
        if (auto *d = dynamic_cast<OgeDeposu *>(c))
            return d;
    return nullptr;
}

// One item a control paints itself: what the control says of it, found by its key each time it
// is asked (the control's key follows the item wherever it moves; an index key names the same
// item because the object goes whenever the items change).
class OgeArayuzu : public QAccessibleInterface, public QAccessibleActionInterface
{
public:
    OgeArayuzu(QWidget *sahip, quint64 anahtar) : m_sahip(sahip), m_anahtar(anahtar) {}

    QWidget *sahip() const { return m_sahip.data(); }
    // The item's index now, or -1 when it is gone.
    int sira() const
    {
        IErisilebilir *ic = icBul(m_sahip.data());
        const int i = ic ? ic->erisimOgeSirasi(m_anahtar) : -1;
        return ic && i >= 0 && i < ic->erisimOgeSayisi() ? i : -1;
    }

    bool isValid() const override { return sira() >= 0; }
    QObject *object() const override { return nullptr; }
    QWindow *window() const override { return m_sahip ? m_sahip->window()->windowHandle() : nullptr; }
    QAccessibleInterface *childAt(int, int) const override { return nullptr; }
    QAccessibleInterface *parent() const override
    {
        return m_sahip ? QAccessible::queryAccessibleInterface(m_sahip.data()) : nullptr;
    }
    QAccessibleInterface *child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface *) const override { return -1; }
    QString text(QAccessible::Text t) const override
    {
        const ErisimOgesi o = oge();
        if (t == QAccessible::Name)
            return o.ad;
        if (t == QAccessible::Description)
            return o.aciklama;
        return {};
    }
    void setText(QAccessible::Text, const QString &) override {}
    QRect rect() const override
    {
        if (!m_sahip)
            return {};
        const ErisimOgesi o = oge();
        return QRect(m_sahip->mapToGlobal(o.alan.topLeft()), o.alan.size());
    }
    QAccessible::Role role() const override { return isValid() ? oge().rol : QAccessible::NoRole; }
    QAccessible::State state() const override
    {
        const ErisimOgesi o = oge();
        QAccessible::State s = o.durum;
        if (!m_sahip || !isValid() || !m_sahip->isVisible() || arkadaKaldi(m_sahip.data()))
            s.invisible = true;
        else if (!o.alan.intersects(gorunenAlan(m_sahip.data())))
            s.offscreen = true; // scrolled out of the view
        if (m_sahip && !m_sahip->isEnabled())
            s.disabled = true;
        return s;
    }
    void *interface_cast(QAccessible::InterfaceType t) override
    {
        return t == QAccessible::ActionInterface ? static_cast<QAccessibleActionInterface *>(this) : nullptr;
    }

    QStringList actionNames() const override { return oge().eylemler; }
    void doAction(const QString &ad) override
    {
        IErisilebilir *ic = icBul(m_sahip.data());
        const int i = sira();
        if (!ic || i < 0 || !m_sahip->isEnabled() || !m_sahip->isVisible() || !oge().eylemler.contains(ad) ||
            arkadaKaldi(m_sahip.data()))
            return;
        ic->erisimOgeEylemiYap(i, ad); // may change the items and so drop this object
    }
    QStringList keyBindingsForAction(const QString &) const override { return {}; }

private:
    ErisimOgesi oge() const
    {
        IErisilebilir *ic = icBul(m_sahip.data());
        const int i = sira();
        return ic && i >= 0 ? ic->erisimOgesi(i) : ErisimOgesi{};
    }

    QPointer<QWidget> m_sahip;
    quint64 m_anahtar = 0;
};

int ogeSayisi(const QObject *o)
{
    IErisilebilir *ic = icBul(const_cast<QObject *>(o));
    return ic ? std::max(0, ic->erisimOgeSayisi()) : 0;
}

QAccessibleInterface *ogeArayuzu(QWidget *w, int sira)
{
    IErisilebilir *ic = icBul(w);
    if (!ic)
        return nullptr;
    const quint64 anahtar = ic->erisimOgeAnahtari(sira);
    OgeDeposu *d = depoBul(w);
    if (!d)
        d = new OgeDeposu(w);
    if (auto it = d->m_idler.constFind(anahtar); it != d->m_idler.constEnd())
        if (QAccessibleInterface *i = QAccessible::accessibleInterface(*it))
            return i;
    auto *i = new OgeArayuzu(w, anahtar);
    d->m_idler.insert(anahtar, QAccessible::registerAccessibleInterface(i)); // Qt's cache owns it
    return i;
}

// A control described with a value (the city a list shows) gives that value as its read-only
// text as well: assistive technology reads a control's text, not its value string.
class ErisimArayuzu : public QAccessibleWidget, public QAccessibleTextInterface
{
public:
    explicit ErisimArayuzu(QWidget *w) : QAccessibleWidget(w) {}

    void *interface_cast(QAccessible::InterfaceType t) override
    {
        if (t == QAccessible::TextInterface) {
            ErisimEki *ek = ekiBul(object());
            return ek && ek->tanim.deger ? static_cast<QAccessibleTextInterface *>(this) : nullptr;
        }
        return QAccessibleWidget::interface_cast(t);
    }
    QString text(int bas, int son) const override
    {
        const QString d = text(QAccessible::Value);
        bas = std::clamp(bas, 0, int(d.size()));
        son = son < 0 ? int(d.size()) : std::clamp(son, bas, int(d.size()));
        return d.mid(bas, son - bas);
    }
    int characterCount() const override { return int(text(QAccessible::Value).size()); }
    void selection(int, int *bas, int *son) const override { *bas = *son = 0; }
    int selectionCount() const override { return 0; }
    void addSelection(int, int) override {}
    void removeSelection(int) override {}
    void setSelection(int, int, int) override {}
    int cursorPosition() const override { return 0; }
    void setCursorPosition(int) override {}
    QRect characterRect(int) const override { return {}; }
    int offsetAtPoint(const QPoint &) const override { return -1; }
    void scrollToSubstring(int, int) override {}
    QString attributes(int, int *bas, int *son) const override
    {
        *bas = *son = 0;
        return {};
    }

    QAccessible::Role role() const override
    {
        if (ErisimEki *ek = ekiBul(object()); ek && ek->tanim.rol)
            return *ek->tanim.rol;
        if (IErisilebilir *ic = icBul(object()))
            return ic->erisimRolu();
        return QAccessibleWidget::role();
    }

    QString text(QAccessible::Text t) const override
    {
        ErisimEki *ek = ekiBul(object());
        IErisilebilir *ic = icBul(object());
        switch (t) {
        case QAccessible::Name: {
            QString s = widget()->accessibleName();
            if (s.isEmpty() && ek && ek->tanim.ad)
                s = ek->tanim.ad();
            if (s.isEmpty() && ic)
                s = ic->erisimAdi();
            // A window without a name of its own is named by its title, as Qt names it.
            return s.isEmpty() ? QAccessibleWidget::text(t) : s;
        }
        case QAccessible::Description: {
            QString s = widget()->accessibleDescription();
            if (s.isEmpty() && ek && ek->tanim.aciklama)
                s = ek->tanim.aciklama();
            if (s.isEmpty() && ic)
                s = ic->erisimAciklamasi();
            return s.isEmpty() ? QAccessibleWidget::text(t) : s;
        }
        case QAccessible::Value: {
            if (ek && ek->tanim.deger)
                return ek->tanim.deger();
            if (ic)
                return ic->erisimDegeri();
            return QAccessibleWidget::text(t);
        }
        default:
            return QAccessibleWidget::text(t);
        }
    }

    QAccessible::State state() const override
    {
        QAccessible::State s = QAccessibleWidget::state();
        if (!s.invisible && gorunenAlan(widget()).isEmpty())
            s.offscreen = true; // scrolled out of its view, or outside its window
        if (IErisilebilir *ic = icBul(object()))
            ic->erisimDurumu(s);
        if (ErisimEki *ek = ekiBul(object()); ek && ek->tanim.durum)
            ek->tanim.durum(s);
        // Behind an open dialog: not showing, as the dialog hides it from the eye.
        if (arkadaKaldi(widget())) {
            s.invisible = true;
            s.focusable = false;
        }
        odakVekiliniAyir(widget(), s);
        return s;
    }

    QAccessibleInterface *parent() const override
    {
        if (QWidget *e = baskaEbeveyn(widget()))
            return QAccessible::queryAccessibleInterface(e);
        return QAccessibleWidget::parent();
    }

    int childCount() const override { return yaprak() ? 0 : int(cocuklar().size()) + ogeSayisi(object()); }

    QAccessibleInterface *child(int index) const override
    {
        if (yaprak() || index < 0)
            return nullptr;
        const QList<QWidget *> l = cocuklar();
        if (index < l.size())
            return QAccessible::queryAccessibleInterface(l.at(index));
        const int sira = index - int(l.size());
        return sira < ogeSayisi(object()) ? ogeArayuzu(widget(), sira) : nullptr;
    }

    int indexOfChild(const QAccessibleInterface *c) const override
    {
        if (yaprak() || !c)
            return -1;
        if (auto *oge = dynamic_cast<const OgeArayuzu *>(c)) {
            const int i = oge->sahip() == widget() ? oge->sira() : -1;
            return i >= 0 ? int(cocuklar().size()) + i : -1;
        }
        auto *w = qobject_cast<QWidget *>(c->object());
        return w ? int(cocuklar().indexOf(w)) : -1;
    }

    QAccessibleInterface *childAt(int x, int y) const override
    {
        if (yaprak())
            return nullptr;
        if (QAccessibleInterface *c = QAccessibleWidget::childAt(x, y))
            return c;
        const int n = ogeSayisi(object());
        if (n == 0)
            return nullptr;
        const QList<QWidget *> l = cocuklar();
        for (int i = 0; i < n; ++i)
            if (QAccessibleInterface *c = child(int(l.size()) + i); c && c->rect().contains(x, y))
                return c;
        return nullptr;
    }

    QStringList actionNames() const override
    {
        QStringList l = kendiEylemleri();
        for (const QString &a : QAccessibleWidget::actionNames())
            if (!l.contains(a))
                l << a;
        return l;
    }

    void doAction(const QString &ad) override
    {
        if (arkadaKaldi(widget()))
            return; // behind an open dialog: pressed neither by the pointer nor from here
        if (!kendiEylemleri().contains(ad)) {
            QAccessibleWidget::doAction(ad);
            return;
        }
        QWidget *w = widget();
        if (!w->isEnabled() || !w->isVisible())
            return;
        ErisimEki *ek = ekiBul(w);
        if (ek && ad == QAccessibleActionInterface::pressAction() && ek->tanim.bas) {
            auto f = ek->tanim.bas; // the action may free the widget and its description
            f();
            return;
        }
        if (ek && ad == QAccessibleActionInterface::toggleAction() && ek->tanim.degistir) {
            auto f = ek->tanim.degistir;
            f();
            return;
        }
        if (IErisilebilir *ic = icBul(w))
            ic->erisimEylemiYap(ad);
    }

    QStringList keyBindingsForAction(const QString &ad) const override
    {
        if (ad == QAccessibleActionInterface::pressAction() || ad == QAccessibleActionInterface::toggleAction())
            return {QStringLiteral("Space"), QStringLiteral("Return")};
        return QAccessibleWidget::keyBindingsForAction(ad);
    }

private:
    QStringList kendiEylemleri() const
    {
        ErisimEki *ek = ekiBul(object());
        if (ek && (ek->tanim.bas || ek->tanim.degistir)) {
            QStringList l;
            if (ek->tanim.bas)
                l << QAccessibleActionInterface::pressAction();
            if (ek->tanim.degistir)
                l << QAccessibleActionInterface::toggleAction();
            return l;
        }
        if (IErisilebilir *ic = icBul(object()))
            return ic->erisimEylemleri();
        return {};
    }

    bool yaprak() const
    {
        if (ErisimEki *ek = ekiBul(object()); ek && ek->tanim.yaprak)
            return *ek->tanim.yaprak;
        if (IErisilebilir *ic = icBul(object()))
            return ic->erisimYapragi();
        return false;
    }

    QList<QWidget *> cocuklar() const
    {
        IErisilebilir *ic = icBul(object());
        QList<QWidget *> l;
        if (!ic || !ic->erisimYalnizCocuklari())
            l = cocukWidgetlar(widget());
        if (ic) {
            for (QWidget *c : ic->erisimCocuklari())
                if (c && !l.contains(c))
                    l << c;
        }
        return l;
    }
};

// The order in which each widget's children were first listed, by widget (the entry goes with
// the widget).
QHash<const QWidget *, QList<QPointer<QWidget>>> &cocukSiralari()
{
    static QHash<const QWidget *, QList<QPointer<QWidget>>> h;
    return h;
}

QList<QWidget *> cocukWidgetlar(const QWidget *w)
{
    QList<QWidget *> simdi;
    for (QObject *o : w->children()) {
        auto *c = qobject_cast<QWidget *>(o);
        if (!c || c->isWindow() || qobject_cast<QFocusFrame *>(c) || qobject_cast<QMenu *>(c))
            continue;
        if (c->objectName() == QLatin1String(kHalkaAdi))
            continue;
        if (QWidget *e = baskaEbeveyn(c); e && e != w)
            continue;
        simdi << c;
    }
    // Qt keeps the children in their stacking order, which changes whenever one comes to the
    // front (a tile drawn, a panel raised over the pieces). A screen reader reads the children one
    // by one, so a child raised in between would be read twice and another not at all: the
    // children keep the order in which they were first listed, and a new one comes last.
    auto &siralar = cocukSiralari();
    auto it = siralar.find(w);
    if (it == siralar.end()) {
        it = siralar.insert(w, {});
        QObject::connect(w, &QObject::destroyed, [w] { cocukSiralari().remove(w); });
    }
    QList<QWidget *> l;
    l.reserve(simdi.size());
    const QSet<QWidget *> kume(simdi.cbegin(), simdi.cend());
    QSet<QWidget *> alinan;
    for (const QPointer<QWidget> &c : std::as_const(*it))
        if (c && kume.contains(c.data()) && !alinan.contains(c.data())) {
            l << c.data();
            alinan.insert(c.data());
        }
    for (QWidget *c : std::as_const(simdi))
        if (!alinan.contains(c))
            l << c;
    // Rows that change places as a list re-sorts are read as they are seen, whatever listed them
    // first (the order is the screen's, so a child raised is still read once).
    if (w->property(kYerSirasiOzelligi).toBool())
        std::stable_sort(l.begin(), l.end(), [](const QWidget *a, const QWidget *b) {
            const QRect ra = a->geometry(), rb = b->geometry();
            return ra.top() != rb.top() ? ra.top() < rb.top() : ra.left() < rb.left();
        });
    if (l.size() != it->size() || !std::equal(l.cbegin(), l.cend(), it->cbegin(),
                                              [](QWidget *a, const QPointer<QWidget> &b) { return a == b.data(); })) {
        it->clear();
        for (QWidget *c : std::as_const(l))
            it->append(c);
    }
    return l;
}

// A plain Qt widget (a push button, an edit, a label, a list view) as Qt describes it, except
// that behind an open dialog it is neither showing nor pressable, and that it reports itself off
// the screen where its ancestors leave nothing of it on show. Everything else is Qt's own
// interface's answer.
//
// Qt's interface lives in Qt's cache beside this one, and the cache frees what it still holds in
// no set order when the application object goes: Qt's interface may already be gone when the
// cache asks this one for its object and deletes it. So the object is the widget this wrapper
// keeps itself, and neither the object nor the destructor touches Qt's interface; the destructor
// only asks the cache, by its id, whether Qt's interface is still there (the same one) to free it.
class OrtuluArayuz : public QAccessibleInterface, public QAccessibleActionInterface
{
public:
    OrtuluArayuz(QAccessibleInterface *ic, QWidget *w) : m_ic(ic), m_icId(QAccessible::uniqueId(ic)), m_w(w) {}
    ~OrtuluArayuz() override
    {
        // Qt's interface was made (and kept) for the same widget; it goes with this one. While the
        // application closes, Qt frees every interface itself.
        if (!QCoreApplication::closingDown() && QAccessible::accessibleInterface(m_icId) == m_ic)
            QAccessible::deleteAccessibleInterface(m_icId);
    }

    bool isValid() const override { return m_w && m_ic->isValid(); }
    QObject *object() const override { return m_w.data(); }
    QWindow *window() const override { return m_ic->window(); }
    QList<QPair<QAccessibleInterface *, QAccessible::Relation>>
    relations(QAccessible::Relation r) const override
    {
        return m_ic->relations(r);
    }
    QAccessibleInterface *focusChild() const override { return ortulu() ? nullptr : m_ic->focusChild(); }
    QAccessibleInterface *childAt(int x, int y) const override { return m_ic->childAt(x, y); }
    QAccessibleInterface *parent() const override { return m_ic->parent(); }
    QAccessibleInterface *child(int i) const override { return m_ic->child(i); }
    int childCount() const override { return m_ic->childCount(); }
    int indexOfChild(const QAccessibleInterface *c) const override { return m_ic->indexOfChild(c); }
    QString text(QAccessible::Text t) const override { return m_ic->text(t); }
    void setText(QAccessible::Text t, const QString &s) override
    {
        if (!ortulu())
            m_ic->setText(t, s);
    }
    QRect rect() const override { return m_ic->rect(); }
    QAccessible::Role role() const override { return m_ic->role(); }
    QAccessible::State state() const override
    {
        QAccessible::State s = m_ic->state();
        if (!m_w)
            return s;
        if (!s.invisible && gorunenAlan(m_w.data()).isEmpty())
            s.offscreen = true; // scrolled out of its view, or outside its window
        if (arkadaKaldi(m_w.data())) {
            s.invisible = true;
            s.focusable = false;
        }
        odakVekiliniAyir(m_w.data(), s);
        return s;
    }
    QColor foregroundColor() const override { return m_ic->foregroundColor(); }
    QColor backgroundColor() const override { return m_ic->backgroundColor(); }
    void *interface_cast(QAccessible::InterfaceType t) override
    {
        if (t == QAccessible::ActionInterface)
            return m_ic->actionInterface() ? static_cast<QAccessibleActionInterface *>(this) : nullptr;
        return m_ic->interface_cast(t);
    }
    void virtual_hook(int id, void *data) override { m_ic->virtual_hook(id, data); }

    QStringList actionNames() const override
    {
        QAccessibleActionInterface *a = m_ic->actionInterface();
        return a && !ortulu() ? a->actionNames() : QStringList();
    }
    void doAction(const QString &ad) override
    {
        if (ortulu())
            return; // behind an open dialog: pressed neither by the pointer nor from here
        if (QAccessibleActionInterface *a = m_ic->actionInterface())
            a->doAction(ad);
    }
    QStringList keyBindingsForAction(const QString &ad) const override
    {
        QAccessibleActionInterface *a = m_ic->actionInterface();
        return a ? a->keyBindingsForAction(ad) : QStringList();
    }

private:
    bool ortulu() const { return m_w && arkadaKaldi(m_w.data()); }

    QAccessibleInterface *m_ic;
    QAccessible::Id m_icId;
    QPointer<QWidget> m_w;
};

// True while the factory asks Qt for its own interface of a widget (see fabrika).
bool &qtSoruluyor()
{
    static bool s = false;
    return s;
}

QAccessibleInterface *fabrika(const QString &sinif, QObject *o)
{
    if (!o || !o->isWidgetType() || qtSoruluyor())
        return nullptr;
    auto *w = static_cast<QWidget *>(o);
    if (ekiBul(w) || icBul(w) || sinif == QLatin1String("QWidget"))
        return new ErisimArayuzu(w);
    // Asked first for the most derived class; for its base classes the answer is already made.
    if (w->isWindow() || sinif != QLatin1String(o->metaObject()->className()))
        return nullptr;
    // Qt's own interface of the widget, asked for with this factory out of the way, and wrapped so
    // that a dialog over it hides it. A widget Qt knows no better than a bare QWidget is ours.
    qtSoruluyor() = true;
    QAccessibleInterface *qt = QAccessible::queryAccessibleInterface(o);
    qtSoruluyor() = false;
    if (!qt || typeid(*qt) == typeid(QAccessibleWidget)) {
        if (qt)
            QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(qt));
        return new ErisimArayuzu(w);
    }
    return new OrtuluArayuz(qt, w);
}

} // namespace

// The accessible parent a child names for itself through its owner: the owner lists it among
// its erisimCocuklari.
namespace {
QWidget *baskaEbeveyn(const QWidget *cocuk)
{
    ErisimEki *ek = ekiBul(cocuk);
    if (!ek || !ek->tanim.ebeveyn)
        return nullptr;
    QWidget *e = ek->tanim.ebeveyn.data();
    if (IErisilebilir *ic = icBul(e); ic && ic->erisimCocuklari().contains(const_cast<QWidget *>(cocuk)))
        return e;
    return nullptr;
}
} // namespace

void erisilebilirligiKur()
{
    static bool kuruldu = false;
    if (kuruldu)
        return;
    kuruldu = true;
    QAccessible::installFactory(&fabrika);
    if (QCoreApplication *a = QCoreApplication::instance()) {
        // A child of the application: it goes with it (nothing is left for the leak check at exit).
        auto *izleyici = new HalkaIzleyici;
        izleyici->setParent(a);
        a->installEventFilter(izleyici);
    }
}

IErisilebilir::IErisilebilir() { erisilebilirligiKur(); }

void erisimKlavyesiAc(QWidget *w)
{
    if (w)
        klavyeyeAc(w);
}

void erisimVarsayilanDugmesi(QWidget *ekran, QWidget *dugme)
{
    if (ekran)
        ekran->setProperty(kVarsayilanDugme, QVariant::fromValue<QObject *>(dugme));
}

void odakSonda(QWidget *w)
{
    if (w)
        w->setProperty(kSonda, true);
}

QWidget *ilkKontrol(QWidget *ekran)
{
    if (!ekran || !ekran->isVisible())
        return nullptr;
    QWidget *pencere = ekran->window();
    QWidget *sonda = nullptr;
    QWidget *w = pencere;
    for (int i = 0; i < kEnFazlaNesne; ++i) {
        w = w->nextInFocusChain();
        if (!w || w == pencere)
            break;
        if (!(w->focusPolicy() & Qt::TabFocus) || !w->isEnabled() || !w->isVisible() || !ekran->isAncestorOf(w)
            || w->objectName() == QLatin1String(kHalkaAdi))
            continue;
        if (w->property(kSonda).toBool()) {
            if (!sonda)
                sonda = w;
            continue;
        }
        return w;
    }
    return sonda;
}

QList<QWidget *> sekmeDuraklari(QWidget *alan)
{
    QList<QWidget *> l;
    if (!alan)
        return l;
    QWidget *pencere = alan->window();
    QWidget *w = pencere;
    for (int i = 0; i < kEnFazlaNesne; ++i) {
        if ((w->focusPolicy() & Qt::TabFocus) && (w == alan || alan->isAncestorOf(w))
            && w->objectName() != QLatin1String(kHalkaAdi))
            l << w;
        w = w->nextInFocusChain();
        if (!w || w == pencere)
            break;
    }
    return l;
}

void sekmeSirasi(const QList<QWidget *> &sira)
{
    QWidget *onceki = nullptr;
    for (QWidget *w : sira) {
        if (!w)
            continue;
        if (onceki)
            QWidget::setTabOrder(onceki, w);
        onceki = w;
    }
}

void sekmedeArkasina(QWidget *blok, QWidget *onceki)
{
    if (!blok || !onceki)
        return;
    QWidget *son = nullptr;
    for (QWidget *w : sekmeDuraklari(onceki))
        if (w != blok && !blok->isAncestorOf(w))
            son = w;
    if (!son)
        return;
    sekmeSirasi(QList<QWidget *>{son} + sekmeDuraklari(blok));
}

bool ilkKontroleOdaklan(QWidget *ekran)
{
    if (!ekran || !ekran->isVisible())
        return false;
    QWidget *odak = QApplication::focusWidget();
    if (odak && odak->isVisible() && (odak == ekran || ekran->isAncestorOf(odak)) && !odak->property(kSonda).toBool())
        return false; // the screen already has it (the field a screen chose itself)
    QWidget *w = ilkKontrol(ekran);
    if (!w || w == odak)
        return false;
    w->setFocus(Qt::OtherFocusReason);
    return true;
}

static void eskiArayuzuBirak(QWidget *w)
{
    // An interface Qt made before the description existed would not ask for it.
    if (QAccessibleInterface *i = QAccessible::queryAccessibleInterface(w); i && !dynamic_cast<ErisimArayuzu *>(i))
        QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(i));
}

static ErisimEki *ekYap(QWidget *w)
{
    erisilebilirligiKur();
    ErisimEki *ek = ekiBul(w);
    if (!ek) {
        ek = new ErisimEki(w);
        eskiArayuzuBirak(w);
    }
    return ek;
}

void erisimOrtusuKur(QObject *sahip, std::function<bool(const QWidget *)> ortuluMu)
{
    if (!sahip || !ortuluMu)
        return;
    erisilebilirligiKur();
    ortuler().push_back(Ortu{sahip, std::move(ortuluMu)});
}

bool erisimdeOrtulu(const QWidget *w) { return arkadaKaldi(w); }

void erisimTanimla(QWidget *w, ErisimTanimi tanim)
{
    if (!w)
        return;
    ErisimEki *ek = ekYap(w);
    const QPointer<QWidget> ebeveyn = ek->tanim.ebeveyn;
    ek->tanim = std::move(tanim);
    if (!ek->tanim.ebeveyn)
        ek->tanim.ebeveyn = ebeveyn;
    if (ek->tanim.bas || ek->tanim.degistir)
        klavyeyeAc(w);
}

void erisimDugmesi(QWidget *w, const QString &ad, std::function<void()> bas)
{
    if (!w)
        return;
    w->setAccessibleName(ad);
    ErisimTanimi t;
    t.rol = QAccessible::PushButton;
    t.bas = std::move(bas);
    t.yaprak = true;
    erisimTanimla(w, std::move(t));
}

void erisimEbeveyni(QWidget *cocuk, QWidget *ebeveyn)
{
    if (!cocuk)
        return;
    ekYap(cocuk)->tanim.ebeveyn = ebeveyn;
}

namespace {
struct DuyuruDinleyicisi
{
    QPointer<QObject> sahip;
    std::function<void(QAccessibleEvent *)> dinleyici;
};
QList<DuyuruDinleyicisi> &duyuruDinleyicileri()
{
    static QList<DuyuruDinleyicisi> l;
    return l;
}
// Whether anyone hears an announcement: assistive technology or a listener.
bool dinleyenVar()
{
    QList<DuyuruDinleyicisi> &l = duyuruDinleyicileri();
    l.removeIf([](const DuyuruDinleyicisi &d) { return !d.sahip; });
    return QAccessible::isActive() || !l.isEmpty();
}
// Sends an announcement to assistive technology and to the listeners.
void duyur(QAccessibleEvent *e)
{
    QAccessible::updateAccessibility(e);
    QList<DuyuruDinleyicisi> &l = duyuruDinleyicileri();
    l.removeIf([](const DuyuruDinleyicisi &d) { return !d.sahip; });
    const QList<DuyuruDinleyicisi> kopya = l; // a listener may add or drop listeners
    for (const DuyuruDinleyicisi &d : kopya)
        if (d.sahip && d.dinleyici)
            d.dinleyici(e);
}
} // namespace

void erisimDuyurulariniDinle(QObject *sahip, std::function<void(QAccessibleEvent *)> dinleyici)
{
    if (sahip)
        duyuruDinleyicileri().append({sahip, std::move(dinleyici)});
}

void erisimOgeleriDegisti(QWidget *w)
{
    if (!w)
        return;
    if (OgeDeposu *d = depoBul(w))
        d->birak();
    if (!dinleyenVar())
        return;
    QAccessibleEvent e(w, QAccessible::ObjectReorder);
    duyur(&e);
}

void erisimOgesiEklendi(QWidget *w, int sira)
{
    // Told while a screen reader or a listener is there. Only this item: the others keep their
    // objects, so the cost is the same whatever the control holds.
    if (!w || !dinleyenVar() || sira < 0 || sira >= ogeSayisi(w))
        return;
    QAccessibleInterface *i = ogeArayuzu(w, sira);
    if (!i)
        return;
    QAccessibleEvent yapildi(i, QAccessible::ObjectCreated);
    duyur(&yapildi);
    // Shown only when it is: a line of a hidden panel, or one behind a dialog, is not.
    const QAccessible::State s = i->state();
    if (s.invisible || s.offscreen)
        return;
    QAccessibleEvent gosterildi(i, QAccessible::ObjectShow);
    duyur(&gosterildi);
}

void erisimOgesiGidiyor(QWidget *w, int sira)
{
    IErisilebilir *ic = icBul(w);
    OgeDeposu *d = depoBul(w);
    if (!ic || !d || sira < 0 || sira >= ogeSayisi(w))
        return;
    // Only an item whose object was made was ever told to assistive technology.
    const quint64 anahtar = ic->erisimOgeAnahtari(sira);
    const auto it = d->m_idler.constFind(anahtar);
    if (it == d->m_idler.constEnd())
        return;
    if (QAccessibleInterface *i = QAccessible::accessibleInterface(*it); i && dinleyenVar()) {
        QAccessibleEvent gitti(i, QAccessible::ObjectDestroyed);
        duyur(&gitti);
    }
    d->birak(anahtar);
}

void erisimCocuguEklendi(QWidget *cocuk)
{
    if (!cocuk || !dinleyenVar())
        return;
    erisilebilirligiKur();
    QAccessibleEvent yapildi(cocuk, QAccessible::ObjectCreated);
    duyur(&yapildi);
}

void erisimOgesininAdiDegisti(QWidget *w, int sira)
{
    if (!w || !dinleyenVar() || sira < 0 || sira >= ogeSayisi(w))
        return;
    QAccessibleInterface *i = ogeArayuzu(w, sira);
    if (!i)
        return;
    QAccessibleEvent e(i, QAccessible::NameChanged);
    duyur(&e);
}

void erisimOgesininAciklamasiDegisti(QWidget *w, int sira)
{
    if (!w || !dinleyenVar() || sira < 0 || sira >= ogeSayisi(w))
        return;
    QAccessibleInterface *i = ogeArayuzu(w, sira);
    if (!i)
        return;
    QAccessibleEvent e(i, QAccessible::DescriptionChanged);
    duyur(&e);
}

void erisimOgesininDurumuDegisti(QWidget *w, int sira, QAccessible::State degisen)
{
    if (!w || !dinleyenVar() || sira < 0 || sira >= ogeSayisi(w))
        return;
    QAccessibleInterface *i = ogeArayuzu(w, sira);
    if (!i)
        return;
    QAccessibleStateChangeEvent e(i, degisen);
    duyur(&e);
}

void erisimOgesininGorunurluguDegisti(QWidget *w, int sira, bool gorunur)
{
    if (!w || !dinleyenVar() || sira < 0 || sira >= ogeSayisi(w))
        return;
    QAccessibleInterface *i = ogeArayuzu(w, sira);
    if (!i)
        return;
    QAccessibleEvent e(i, gorunur ? QAccessible::ObjectShow : QAccessible::ObjectHide);
    duyur(&e);
}

void erisimYerSirasi(QWidget *kap)
{
    if (kap)
        kap->setProperty(kYerSirasiOzelligi, true);
}

void erisimSirasiDegisti(QWidget *kap)
{
    if (!kap || !dinleyenVar())
        return;
    erisilebilirligiKur();
    QAccessibleEvent e(kap, QAccessible::ObjectReorder);
    duyur(&e);
}

QString erisimBasligi(QWidget *cerceve)
{
    if (!cerceve)
        return {};
    erisilebilirligiKur();
    if (QAccessibleInterface *i = QAccessible::queryAccessibleInterface(cerceve))
        if (const QString ad = i->text(QAccessible::Name).trimmed(); !ad.isEmpty())
            return ad;
    if (auto *b = cerceve->findChild<QWidget *>(QStringLiteral("LBaslik")))
        if (QAccessibleInterface *i = QAccessible::queryAccessibleInterface(b))
            if (const QString ad = i->text(QAccessible::Name).trimmed(); !ad.isEmpty())
                return ad;
    return cerceve->windowTitle().trimmed();
}

QRect gorunenAlan(const QWidget *w)
{
    if (!w)
        return {};
    QRect r = w->rect();
    QPoint kayma;
    for (const QWidget *c = w; c && !c->isWindow() && c->parentWidget(); c = c->parentWidget()) {
        kayma += c->pos();
        r = r.intersected(c->parentWidget()->rect().translated(-kayma));
        if (r.isEmpty())
            return {};
    }
    return r;
}

void erisimAdiDegisti(QWidget *w)
{
    if (!w || !QAccessible::isActive())
        return;
    QAccessibleEvent e(w, QAccessible::NameChanged);
    QAccessible::updateAccessibility(&e);
}

void erisimDurumuDegisti(QWidget *w, QAccessible::State degisen)
{
    if (!w || !dinleyenVar())
        return;
    QAccessibleStateChangeEvent e(w, degisen);
    duyur(&e);
}

bool erisimleBas(QWidget *w)
{
    if (!w)
        return false;
    erisilebilirligiKur();
    QAccessibleInterface *i = QAccessible::queryAccessibleInterface(w);
    QAccessibleActionInterface *a = i ? i->actionInterface() : nullptr;
    if (!a || !w->isEnabled() || !w->isVisible())
        return false;
    const QStringList adlar = a->actionNames();
    for (const QString &ad : adlar)
        if (kontrolEylemiMi(ad)) {
            a->doAction(ad);
            return true;
        }
    return false;
}

QString rolAdi(QAccessible::Role rol)
{
    if (rol == QAccessible::PushButton)
        return QStringLiteral("PushButton"); // Qt lists the older alias "Button" first
    const QMetaEnum e = QMetaEnum::fromType<QAccessible::Role>();
    const char *ad = e.valueToKey(int(rol));
    return ad ? QString::fromLatin1(ad) : QString::number(int(rol), 16);
}

bool etkilesimliRolMu(QAccessible::Role rol)
{
    switch (rol) {
    case QAccessible::PushButton:
    case QAccessible::CheckBox:
    case QAccessible::RadioButton:
    case QAccessible::ComboBox:
    case QAccessible::ButtonDropDown:
    case QAccessible::ButtonMenu:
    case QAccessible::ButtonDropGrid:
    case QAccessible::Link:
    case QAccessible::ListItem:
    case QAccessible::PageTab:
    case QAccessible::MenuItem:
    case QAccessible::SpinBox:
    case QAccessible::Slider:
    case QAccessible::Dial:
    case QAccessible::EditableText:
    case QAccessible::HotkeyField:
    case QAccessible::TreeItem:
        return true;
    default:
        return false;
    }
}

namespace {

// Walks what is on show under i and lists the objects for which kusurlu holds.
void yuru(QAccessibleInterface *i, const QString &yol, QWidget *enYakin, int derinlik, int &sayac,
          QList<IsimsizKontrol> &sonuc, const std::function<bool(QAccessibleInterface *)> &kusurlu)
{
    if (!i || !i->isValid() || derinlik > kEnFazlaDerinlik || ++sayac > kEnFazlaNesne)
        return;
    if (i->state().invisible)
        return;
    QObject *o = i->object();
    if (auto *w = qobject_cast<QWidget *>(o))
        enYakin = w;
    QString parca = o ? o->objectName() : QString();
    if (parca.isEmpty())
        parca = o ? QString::fromLatin1(o->metaObject()->className()) : rolAdi(i->role());
    const QString buYol = yol.isEmpty() ? parca : yol + QLatin1Char('/') + parca;

    if (kusurlu(i))
        sonuc.append({enYakin, rolAdi(i->role()), buYol});

    const int n = i->childCount();
    for (int k = 0; k < n && sayac <= kEnFazlaNesne; ++k)
        yuru(i->child(k), buYol, enYakin, derinlik + 1, sayac, sonuc, kusurlu);
}

bool isimsizKontrolMu(QAccessibleInterface *i)
{
    bool kontrol = etkilesimliRolMu(i->role());
    if (!kontrol)
        if (QAccessibleActionInterface *a = i->actionInterface()) {
            const QStringList adlar = a->actionNames();
            kontrol = std::any_of(adlar.begin(), adlar.end(), kontrolEylemiMi);
        }
    const QString ad = i->text(QAccessible::Name).trimmed();
    if (kontrol)
        return ad.isEmpty();
    // A list is read by its name: "list" alone tells nothing of what it lists.
    switch (i->role()) {
    case QAccessible::List:
    case QAccessible::PageTabList:
    case QAccessible::Tree:
    case QAccessible::Table:
        return genelAdMi(ad);
    default:
        return false;
    }
}

bool genelAdliPencereMi(QAccessibleInterface *i)
{
    const QAccessible::Role r = i->role();
    return (r == QAccessible::Window || r == QAccessible::Dialog) && genelAdMi(i->text(QAccessible::Name));
}

} // namespace

QList<IsimsizKontrol> isimsizKontroller(QWidget *kok)
{
    QList<IsimsizKontrol> sonuc;
    if (!kok)
        return sonuc;
    erisilebilirligiKur();
    int sayac = 0;
    yuru(QAccessible::queryAccessibleInterface(kok), QString(), kok, 0, sayac, sonuc, isimsizKontrolMu);
    return sonuc;
}

bool genelAdMi(const QString &ad)
{
    // Empty, or a word of a kind alone or with a number ("Pencere 2", "Form1"): what a toolkit
    // calls what nobody named.
    static const QRegularExpression kGenel(
            QStringLiteral("^\\s*(pencere|liste|iletişim|diyalog|form|window|list|dialog|frame|widget|qwidget|"
                           "qdialog|qmainwindow)?\\s*\\d*\\s*$"),
            QRegularExpression::CaseInsensitiveOption);
    return kGenel.match(ad).hasMatch();
}

QList<IsimsizKontrol> genelAdliPencereler(QWidget *kok)
{
    QList<IsimsizKontrol> sonuc;
    if (!kok)
        return sonuc;
    erisilebilirligiKur();
    int sayac = 0;
    yuru(QAccessible::queryAccessibleInterface(kok), QString(), kok, 0, sayac, sonuc, genelAdliPencereMi);
    return sonuc;
}

QString erisimMetni(ErisimMetni m, int dil)
{
    const bool tr = dil != 2;
    switch (m) {
    case ErisimMetni::YeniMesaj:
        return tr ? QStringLiteral("yeni mesaj var") : QStringLiteral("new message");
    case ErisimMetni::Mesaj:
        return tr ? QStringLiteral("Mesaj") : QStringLiteral("Message");
    case ErisimMetni::Bilgi:
        return tr ? QStringLiteral("Bilgi") : QStringLiteral("Notice");
    case ErisimMetni::Onay:
        return tr ? QStringLiteral("Onay") : QStringLiteral("Confirmation");
    case ErisimMetni::MetinGirisi:
        return tr ? QStringLiteral("Metin girişi") : QStringLiteral("Text input");
    case ErisimMetni::Pencere:
        return tr ? QStringLiteral("Pencere") : QStringLiteral("Window");
    case ErisimMetni::RenkSecimi:
        return tr ? QStringLiteral("Renk seçimi") : QStringLiteral("Colour picker");
    case ErisimMetni::YazismaAlani:
        return tr ? QStringLiteral("Yazışma alanı") : QStringLiteral("Conversation");
    case ErisimMetni::Liste:
        return tr ? QStringLiteral("Liste") : QStringLiteral("List");
    case ErisimMetni::Simge:
        return tr ? QStringLiteral("Simge") : QStringLiteral("Icon");
    }
    return {};
}

} // namespace ui
