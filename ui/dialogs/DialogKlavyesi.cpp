#include "ui/dialogs/DialogKlavyesi.h"

#include "ui/base/Erisilebilirlik.h"
#include "ui/controls/MyButtonRect.h"
#include "ui/controls/MyVertScrollBox.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QApplication>
#include <QCoreApplication>
#include <QEvent>
#include <QKeyEvent>
#include <QPointer>
#include <QWidget>

#include <algorithm>

namespace ui {

namespace {

// The chain is a ring; the bound only guards a broken one.
constexpr int kEnFazlaHalka = 5000;

// Kept as a child of a dialog's screen or a panel whose Escape is settled here: the key it named,
// or none named (the key is found when Escape comes), or no key at all (the area opted out). It
// answers Escape inside the area (a key press its controls leave unused comes up to the area,
// and its filters, on the way to the window).
class TIptalTusuBekcisi : public QObject
{
public:
    static constexpr const char *kAd = "dedo_iptal_tusu";
    enum class Tur { Adli, Taninan, Yok, Islem };

    TIptalTusuBekcisi(QWidget *alan, Tur tur, QWidget *tus) : QObject(alan), m_tur(tur), m_tus(tus)
    {
        setObjectName(QLatin1String(kAd));
        alan->installEventFilter(this);
    }
    Tur tur() const { return m_tur; }
    QWidget *tus() const { return m_tus.data(); }
    void ayarla(Tur tur, QWidget *tus)
    {
        m_tur = tur;
        m_tus = tus;
    }
    void islemAta(std::function<void()> islem)
    {
        ayarla(Tur::Islem, nullptr);
        m_islem = std::move(islem);
    }
    const std::function<void()> &islem() const { return m_islem; }

protected:
    bool eventFilter(QObject *o, QEvent *e) override
    {
        if (e->type() != QEvent::KeyPress || o != parent() || m_tur == Tur::Yok)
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
    Tur m_tur;
    QPointer<QWidget> m_tus;
    std::function<void()> m_islem;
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

bool icinde(const QWidget *w, const QWidget *alan);
bool menuyleGitti(const QWidget *w);

// Kept as a child of a thing that gives the keyboard back to what opened it (acaninaDonen): what
// opened it, taken as it shows; it gives the keyboard back when the thing is hidden with the
// keyboard in it (before Qt hands the keyboard on to the next control of the window).
class TAcanBekcisi : public QObject
{
public:
    static constexpr const char *kAd = "dedo_acan";

    explicit TAcanBekcisi(QWidget *sey) : QObject(sey)
    {
        setObjectName(QLatin1String(kAd));
        sey->installEventFilter(this);
        if (sey->isVisible())
            kaydet();
    }
    const AcanKaydi &kayit() const { return m_kayit; }
    // Once: the keyboard in the thing (its window's, active or not) goes back by the rule.
    bool geriVer()
    {
        auto *sey = static_cast<QWidget *>(parent());
        if (!icinde(sey->window()->focusWidget(), sey) || (!m_kayit.acan && !m_kayit.yuva && !m_kayit.ust))
            return false;
        const AcanKaydi k = m_kayit;
        m_kayit = {};
        return acanaDon(k) != nullptr;
    }

protected:
    bool eventFilter(QObject *o, QEvent *e) override
    {
        if (o != parent())
            return false;
        if (e->type() == QEvent::Show)
            kaydet();
        else if (e->type() == QEvent::Hide)
            geriVer();
        return false;
    }

private:
    void kaydet()
    {
        auto *sey = static_cast<QWidget *>(parent());
        QWidget *acan = TMyButtonRect::SimdiBasilan();
        QWidget *odak = sey->window()->focusWidget();
        if (!acan || icinde(acan, sey) || acan->window() != sey->window())
            acan = odak;
        else if (menuyleGitti(acan) && odak && !icinde(odak, sey) && odak->isVisible())
            acan = odak; // a row that went with its menu: where the menu's owner left the keyboard
        m_kayit = acan && !icinde(acan, sey) ? acanKaydi(acan) : AcanKaydi{};
    }

    AcanKaydi m_kayit;
};

// Gives the keyboard to a control hidden with its screen when that screen comes again, unless the
// user pressed a key or the pointer meanwhile. One control waits at a time.
class TDonusBekcisi : public QObject
{
public:
    static void bekle(QWidget *w)
    {
        QCoreApplication *app = QCoreApplication::instance();
        if (!app || !w)
            return;
        static QPointer<TDonusBekcisi> tek;
        if (!tek)
            tek = new TDonusBekcisi(app);
        if (tek->m_bekleyen)
            tek->m_bekleyen->removeEventFilter(tek);
        tek->m_bekleyen = w;
        w->installEventFilter(tek);
        app->installEventFilter(tek);
    }

protected:
    bool eventFilter(QObject *o, QEvent *e) override
    {
        switch (e->type()) {
        case QEvent::KeyPress:
        case QEvent::MouseButtonPress:
        case QEvent::TouchBegin:
            birak();
            break;
        case QEvent::Show:
            if (o == m_bekleyen.data())
                // Once the screen that shows it has settled its own keyboard in this turn.
                QMetaObject::invokeMethod(
                        this,
                        [this, w = QPointer<QWidget>(m_bekleyen)] {
                            if (!w || w != m_bekleyen)
                                return;
                            birak();
                            if (gosterimdeOdaklanabilir(w) && !erisimdeOrtulu(w))
                                w->setFocus(Qt::OtherFocusReason);
                        },
                        Qt::QueuedConnection);
            break;
        default:
            break;
        }
        return false;
    }

private:
    explicit TDonusBekcisi(QObject *app) : QObject(app) {}
    void birak()
    {
        if (m_bekleyen)
            m_bekleyen->removeEventFilter(this);
        m_bekleyen.clear();
        QCoreApplication::instance()->removeEventFilter(this);
    }

    QPointer<QWidget> m_bekleyen;
};

// Kept as a child of a popup or menu (menuKatmani): how it closes, what opened it, and when it was
// last shown (the innermost of two menus on show is the one shown last). It answers Escape inside
// the menu itself; a dialog or panel holding it asks for it (menuyuKapat) before its own key.
class TMenuBekcisi : public QObject
{
public:
    static constexpr const char *kAd = "dedo_menu_katmani";

    explicit TMenuBekcisi(QWidget *menu) : QObject(menu)
    {
        setObjectName(QLatin1String(kAd));
        menu->installEventFilter(this);
        if (menu->isVisible())
            m_sira = ++s_sayac;
    }
    void ayarla(std::function<void()> kapat, QWidget *acan)
    {
        m_kapat = std::move(kapat);
        m_acan = acan;
        if (acan)
            m_kayit = acanKaydi(acan);
    }
    quint64 sira() const { return m_sira; }
    const AcanKaydi &kayit() const { return m_kayit; }
    // Closes the menu alone; the keyboard that was in it goes to what opened it.
    void kapat()
    {
        const QPointer<QWidget> menu(static_cast<QWidget *>(parent()));
        const bool icerideydi = icindeMi(QApplication::focusWidget(), menu);
        const AcanKaydi kayit = m_kayit;
        if (m_kapat) {
            const std::function<void()> kapat = m_kapat; // it may free the menu, and this with it
            kapat();
        }
        if (menu && menu->isVisible())
            menu->hide(); // no closer, or one that left it up: it goes all the same
        if (icerideydi && kayit.acan && !icindeMi(QApplication::focusWidget(), kayit.acan))
            acanaDon(kayit);
    }

protected:
    bool eventFilter(QObject *o, QEvent *e) override
    {
        if (o != parent())
            return false;
        if (e->type() == QEvent::Show) {
            m_sira = ++s_sayac;
            if (m_acan)
                m_kayit = acanKaydi(m_acan);
            return false;
        }
        // Hidden with the keyboard in it, however it closed (a row that ran, its key pressed
        // again): the keyboard goes to what opened it, never on to the window's next control.
        if (e->type() == QEvent::Hide) {
            if (m_acan && icindeMi(QApplication::focusWidget(), static_cast<QWidget *>(o)))
                acanaDon(m_kayit);
            return false;
        }
        if (e->type() != QEvent::KeyPress)
            return false;
        auto *k = static_cast<QKeyEvent *>(e);
        if (k->key() != Qt::Key_Escape || k->modifiers() != Qt::NoModifier || !static_cast<QWidget *>(o)->isVisible())
            return false;
        kapat();
        TBirakmaYutucu::kur();
        k->accept();
        return true;
    }

private:
    static bool icindeMi(const QWidget *w, const QWidget *menu) { return w && (w == menu || menu->isAncestorOf(w)); }

    static inline quint64 s_sayac = 0;
    std::function<void()> m_kapat;
    QPointer<QWidget> m_acan;
    AcanKaydi m_kayit;
    quint64 m_sira = 0;
};

TMenuBekcisi *menuBekcisi(const QWidget *menu)
{
    return menu ? menu->findChild<TMenuBekcisi *>(QLatin1String(TMenuBekcisi::kAd), Qt::FindDirectChildrenOnly)
                : nullptr;
}

TIptalTusuBekcisi *bekci(const QWidget *alan)
{
    return alan ? alan->findChild<TIptalTusuBekcisi *>(QLatin1String(TIptalTusuBekcisi::kAd),
                                                       Qt::FindDirectChildrenOnly)
                : nullptr;
}

void bekciKur(QWidget *alan, TIptalTusuBekcisi::Tur tur, QWidget *tus)
{
    if (!alan)
        return;
    if (TIptalTusuBekcisi *b = bekci(alan))
        b->ayarla(tur, tus);
    else
        new TIptalTusuBekcisi(alan, tur, tus);
}

bool icinde(const QWidget *w, const QWidget *alan) { return w && alan && (w == alan || alan->isAncestorOf(w)); }

// A control hidden with a menu that closed as it ran (its menu's owner decides where the keyboard
// goes then: the menu's key, or the line the choice works on).
bool menuyleGitti(const QWidget *w)
{
    if (!w || w->isVisible())
        return false;
    for (const QWidget *p = w->parentWidget(); p; p = p->isWindow() ? nullptr : p->parentWidget())
        if (menuBekcisi(p))
            return true;
    return false;
}

// The controls a dialog or panel can hold are few; the bound only guards a runaway tree.
constexpr int kEnFazlaTaranan = 4000;

struct TusAdayi
{
    QWidget *tus = nullptr;
    IptalTuru tur = IptalTuru::Yok;
    int dugmeSayisi = 0; // keys on show in the area, whatever their names
};

// The keys on show in w's subtree, w's own panels of their own (an area with a watcher) left out.
void tuslariTara(QWidget *w, TusAdayi &aday, int &sayac)
{
    const QObjectList &cocuklar = w->children();
    for (QObject *o : cocuklar) {
        if (!o->isWidgetType() || ++sayac > kEnFazlaTaranan)
            continue;
        auto *c = static_cast<QWidget *>(o);
        if (c->isHidden() || c->isWindow() || bekci(c))
            continue;
        if (QAccessibleInterface *i = QAccessible::queryAccessibleInterface(c);
            i && i->role() == QAccessible::PushButton && gosterimdeOdaklanabilir(c)) {
            ++aday.dugmeSayisi;
            const IptalTuru t = iptalTuru(i->text(QAccessible::Name));
            if (t > aday.tur) {
                aday.tur = t;
                aday.tus = c;
            }
        }
        tuslariTara(c, aday, sayac);
    }
}

// The key whose name says cancel or close in alan ("Tamam" only as its only key).
QWidget *taninanTus(QWidget *alan)
{
    if (!alan || !alan->isVisible())
        return nullptr;
    erisilebilirligiKur();
    TusAdayi aday;
    int sayac = 0;
    tuslariTara(alan, aday, sayac);
    if (aday.tur == IptalTuru::Tamam && aday.dugmeSayisi != 1)
        return nullptr;
    return aday.tus;
}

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
    durakTuru(l, ileri);
}

void durakTuru(const QList<QWidget *> &l, bool ileri)
{
    if (l.isEmpty())
        return;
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

IptalTuru iptalTuru(const QString &ad)
{
    static const struct {
        const char16_t *ad;
        IptalTuru tur;
    } kSozcukler[] = {
        {u"İptal", IptalTuru::Iptal},  {u"Vazgeç", IptalTuru::Iptal}, {u"Hayır", IptalTuru::Iptal},
        {u"Cancel", IptalTuru::Iptal}, {u"No", IptalTuru::Iptal},     {u"Kapat", IptalTuru::Kapat},
        {u"Close", IptalTuru::Kapat},  {u"×", IptalTuru::Kapat},      {u"Çıkış", IptalTuru::Cikis},
        {u"Exit", IptalTuru::Cikis},   {u"Tamam", IptalTuru::Tamam},  {u"OK", IptalTuru::Tamam},
    };
    const QString s = ad.trimmed();
    for (const auto &k : kSozcukler)
        if (s.compare(QString::fromUtf16(k.ad), Qt::CaseInsensitive) == 0)
            return k.tur;
    return IptalTuru::Yok;
}

void iptalTusuAta(QWidget *alan, QWidget *tus) { bekciKur(alan, TIptalTusuBekcisi::Tur::Adli, tus); }

void iptalAlani(QWidget *alan)
{
    // A key named already, or an opt-out, stands.
    if (!bekci(alan))
        bekciKur(alan, TIptalTusuBekcisi::Tur::Taninan, nullptr);
}

void iptalTusuYok(QWidget *alan) { bekciKur(alan, TIptalTusuBekcisi::Tur::Yok, nullptr); }

void iptalIslemiAta(QWidget *alan, std::function<void()> islem)
{
    if (!alan)
        return;
    bekciKur(alan, TIptalTusuBekcisi::Tur::Islem, nullptr);
    bekci(alan)->islemAta(std::move(islem));
}

void menuKatmani(QWidget *menu, std::function<void()> kapat, QWidget *acan)
{
    if (!menu)
        return;
    TMenuBekcisi *b = menuBekcisi(menu);
    if (!b)
        b = new TMenuBekcisi(menu);
    b->ayarla(std::move(kapat), acan);
}

QList<QWidget *> acikMenuler(QWidget *kok)
{
    QList<QPair<quint64, QWidget *>> l;
    if (!kok)
        return {};
    if (const TMenuBekcisi *b = menuBekcisi(kok); b && kok->isVisible())
        l << qMakePair(b->sira(), kok);
    const auto bekciler = kok->findChildren<TMenuBekcisi *>(QLatin1String(TMenuBekcisi::kAd));
    for (TMenuBekcisi *b : bekciler)
        if (auto *w = qobject_cast<QWidget *>(b->parent()); w && w != kok && w->isVisible())
            l << qMakePair(b->sira(), w);
    std::stable_sort(l.begin(), l.end(), [](const auto &a, const auto &b) { return a.first > b.first; });
    QList<QWidget *> menuler;
    for (const auto &p : std::as_const(l))
        menuler << p.second;
    return menuler;
}

bool menuyuKapat(QWidget *alan)
{
    const QList<QWidget *> menuler = acikMenuler(alan);
    if (menuler.isEmpty())
        return false;
    QWidget *menu = menuler.first();
    QWidget *odak = QApplication::focusWidget();
    for (QWidget *m : menuler)
        if (icinde(odak, m)) {
            menu = m;
            break;
        }
    menuBekcisi(menu)->kapat();
    TBirakmaYutucu::kur();
    return true;
}

bool iptalTusuYokMu(const QWidget *alan)
{
    const TIptalTusuBekcisi *b = bekci(alan);
    return b && b->tur() == TIptalTusuBekcisi::Tur::Yok;
}

QList<QWidget *> iptalAlanlari(QWidget *kok)
{
    QList<QWidget *> l;
    if (!kok)
        return l;
    if (bekci(kok))
        l << kok;
    const auto bekciler = kok->findChildren<TIptalTusuBekcisi *>(QLatin1String(TIptalTusuBekcisi::kAd));
    for (TIptalTusuBekcisi *b : bekciler)
        if (auto *w = qobject_cast<QWidget *>(b->parent()); w && w != kok)
            l << w;
    return l;
}

QWidget *iptalTusu(QWidget *alan)
{
    const TIptalTusuBekcisi *b = bekci(alan);
    if (!b)
        return taninanTus(alan);
    switch (b->tur()) {
    case TIptalTusuBekcisi::Tur::Adli:
        return b->tus();
    case TIptalTusuBekcisi::Tur::Taninan:
        return taninanTus(alan);
    case TIptalTusuBekcisi::Tur::Yok:
    case TIptalTusuBekcisi::Tur::Islem:
        break;
    }
    return nullptr;
}

bool iptalTusunaBas(QWidget *alan, IptalArama arama)
{
    // The innermost thing on show first: a popup or menu over alan closes alone.
    if (menuyuKapat(alan))
        return true;
    const TIptalTusuBekcisi *b = bekci(alan);
    if (b && b->tur() == TIptalTusuBekcisi::Tur::Islem) {
        if (!b->islem())
            return false;
        const std::function<void()> islem = b->islem(); // it may free alan
        islem();
        TBirakmaYutucu::kur();
        return true;
    }
    QWidget *tus = arama == IptalArama::Adli ? (b && b->tur() == TIptalTusuBekcisi::Tur::Adli ? b->tus() : nullptr)
                                             : iptalTusu(alan);
    if (!tus || !tus->isVisible() || !tus->isEnabled())
        return false;
    const QPointer<QWidget> alanG(alan);
    const bool icerideydi = icinde(QApplication::focusWidget(), alan);
    const QPointer<QWidget> tusG(tus);
    // A Qt button is clicked at once (its accessible press clicks on a timer, and the dialog would
    // wait on the machine's speed to go); a toolkit control runs its default action.
    if (auto *b = qobject_cast<QAbstractButton *>(tus))
        b->click();
    else if (!erisimleBas(tus))
        return false;
    TBirakmaYutucu::kur();
    // A panel closed by its own key: the keyboard goes to that key, as it is where the panel opens
    // again (a dialog gives the keyboard back itself, and its key goes with it).
    if (icerideydi && tusG && (!alanG || !alanG->isVisible()) && !icinde(tusG, alanG)
        && gosterimdeOdaklanabilir(tusG) && (tusG->focusPolicy() & Qt::TabFocus))
        tusG->setFocus(Qt::OtherFocusReason);
    return true;
}

namespace {

// What opened the innermost thing that holds w (a menu or a thing of acaninaDonen), or null.
const AcanKaydi *tutanKaydi(const QWidget *w)
{
    for (const QWidget *p = w ? w->parentWidget() : nullptr; p; p = p->parentWidget()) {
        if (const TMenuBekcisi *b = menuBekcisi(p); b && b->kayit().acan)
            return &b->kayit();
        if (const auto *b = p->findChild<TAcanBekcisi *>(QLatin1String(TAcanBekcisi::kAd), Qt::FindDirectChildrenOnly))
            return &b->kayit();
        if (p->isWindow())
            break;
    }
    return nullptr;
}

// A chain of things opened one from another is short; the bound only guards a loop.
constexpr int kEnFazlaZincir = 8;

bool klavyeAlir(QWidget *w) { return (w->focusPolicy() & Qt::TabFocus) && gosterimdeOdaklanabilir(w); }

// The control on show under yuva that takes the keyboard nearest to yer (in the window's
// coordinates), or null.
QWidget *enYakini(QWidget *yuva, const QRect &yer)
{
    QWidget *en = nullptr;
    qint64 enUzak = 0;
    const QList<QWidget *> l = yuva->findChildren<QWidget *>();
    int sayac = 0;
    for (QWidget *c : l) {
        if (++sayac > kEnFazlaTaranan)
            break;
        if (c->focusProxy() || !klavyeAlir(c))
            continue;
        const QPoint m = QRect(c->mapTo(c->window(), QPoint(0, 0)), c->size()).center() - yer.center();
        const qint64 uzak = qint64(m.x()) * m.x() + qint64(m.y()) * m.y();
        if (!en || uzak < enUzak) {
            en = c;
            enUzak = uzak;
        }
    }
    return en;
}

} // namespace

AcanKaydi acanKaydi(QWidget *acan)
{
    QWidget *w = acan;
    const AcanKaydi *t = nullptr;
    for (int i = 0; w && i < kEnFazlaZincir; ++i) {
        t = tutanKaydi(w);
        if (w->isVisible() || !t || !t->acan || t->acan == w)
            break;
        w = t->acan; // in a thing that went: what opened that one
        t = nullptr;
    }
    AcanKaydi k;
    if (!w)
        return k;
    k.acan = w;
    k.yuva = w->parentWidget();
    k.yer = QRect(w->mapTo(w->window(), QPoint(0, 0)), w->size());
    if (t && t->acan != w)
        k.ust = std::make_shared<const AcanKaydi>(*t);
    return k;
}

QWidget *acanaDon(const AcanKaydi &kayit)
{
    const AcanKaydi *k = &kayit;
    QWidget *pencere = nullptr;
    for (int i = 0; i < kEnFazlaZincir; ++i) {
        QWidget *w = k->acan.data();
        if (w) {
            pencere = w->window();
            TMyVertScrollBox::GorunumeGetir(w);
            if (klavyeAlir(w)) {
                w->setFocus(Qt::OtherFocusReason);
                return w;
            }
        } else if (k->yuva) {
            pencere = k->yuva->window();
        }
        QWidget *yuva = w ? (w->isHidden() || w->isVisible() ? w->parentWidget() : nullptr) : k->yuva.data();
        // Gone, hidden alone, greyed or covered: the nearest control on show where it stood, in
        // the part of the screen that held it while that is on show.
        if (yuva && yuva->isVisible())
            for (QWidget *p = yuva; p; p = p->isWindow() ? nullptr : p->parentWidget())
                if (QWidget *y = enYakini(p, k->yer)) {
                    y->setFocus(Qt::OtherFocusReason);
                    return y;
                }
        // Its part of the screen went with the thing that held it: what opened that one.
        if (k->ust) {
            k = k->ust.get();
            continue;
        }
        // Hidden with its screen: the screen in its place starts at its first control, and the
        // control takes the keyboard back when its screen comes again.
        if (w && !w->isHidden() && !w->isVisible())
            TDonusBekcisi::bekle(w);
        break;
    }
    if (!pencere)
        pencere = QApplication::activeWindow();
    if (QWidget *ilk = gosterimdekiIlkKontrol(pencere)) {
        ilk->setFocus(Qt::OtherFocusReason);
        return ilk;
    }
    return nullptr;
}

void acaninaDonen(QWidget *sey)
{
    if (sey && !sey->findChild<TAcanBekcisi *>(QLatin1String(TAcanBekcisi::kAd), Qt::FindDirectChildrenOnly))
        new TAcanBekcisi(sey);
}

bool acaninaDonenGidiyor(QWidget *sey)
{
    auto *b = sey ? sey->findChild<TAcanBekcisi *>(QLatin1String(TAcanBekcisi::kAd), Qt::FindDirectChildrenOnly)
                  : nullptr;
    return b && b->geriVer();
}

} // namespace ui
