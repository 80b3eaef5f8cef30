/*
 * Builds and places the pieces laid over a table surface, and keeps its panels above them and in
 * hold of the keyboard. The free functions keep no state: they compute badge corners, create child
 * widgets and size the balloon. TPanelKatmani runs on events: a new or raised piece on the zemin
 * triggers restacking, a covering panel's Show and Hide move the focus in and back, and focus
 * changes decide which widget's key presses are caught.
 */
#include "tables/YuzeyParcalari.h"

#include "common/Rounding.h"
#include "tables/IAltYapiKabuk.h"
#include "ui/base/Erisilebilirlik.h"
#include "ui/base/LabelWidget.h"
#include "ui/base/RectWidget.h"
#include "ui/dialogs/DialogKlavyesi.h"

#include <QApplication>
#include <QChildEvent>
#include <QEvent>
#include <QKeyEvent>

#include <algorithm>

namespace yuzeyparcalari {

// Returns top-left corners in screen seat order. With factors 1, a 360 by 640 screen and ustKenar
// 0, a badge is 100 long and 29 thick and rafUst is about 475.5, which gives (2, 442.5), (130, 0),
// (0, 187.7) and (331, 187.7).
std::array<QPointF, 4> VarsayilanRozetYerleri(double XCarpan, double YCarpan, float ekrW, float ekrH,
                                              float skorNickBoyutCarpan, float ustKenar)
{
    const double c = XCarpan * skorNickBoyutCarpan;
    const float L = float(100 * c);
    const float T = float(29 * c);
    const float rafUst = ekrH - ekrH / 3.89f;
    // Midway between ustKenar and rafUst; when that gap is shorter than the badge, the max keeps
    // it at ustKenar.
    const float yanY = ustKenar + std::max(0.0f, rafUst - ustKenar - L) / 2;
    return {QPointF(std::max(2.0, 80 * XCarpan - L - 4 * XCarpan), rafUst - T - 4 * YCarpan),
            QPointF((ekrW - L) / 2, 0), QPointF(0, yanY), QPointF(ekrW - T, yanY)};
}

TSkorNick *RozetKur(QWidget *zemin, IAltYapiKabuk *kabuk, uint8_t ekranYerNo, TSkorNickClicked tiklandi,
                    float skorNickBoyutCarpan, TSkorNickResimYukle resimYukle, QPointF yer,
                    TSkorNickGercekYer gercekYer, TSkorNickTutulan tutulan)
{
    auto *r = new TSkorNick(zemin, kabuk, ekranYerNo, std::move(tiklandi), skorNickBoyutCarpan, std::move(resimYukle),
                            std::move(gercekYer), std::move(tutulan));
    r->SetPosXY(float(yer.x()), float(yer.y()));
    r->show();
    return r;
}

// The ebeveyn owns the panel. A shadow needs both a shell and a positive golgeUzaklik.
ui::RectWidget *DuzPanel(QWidget *ebeveyn, const QString &ad, TAlphaColor dolgu, double kose, IAltYapiKabuk *kabuk,
                         float golgeUzaklik, float golgeYumusaklik)
{
    auto *p = new ui::RectWidget(ebeveyn);
    p->setObjectName(ad);
    p->setFillColor(dolgu);
    p->setStroke(ui::colors::Null, 0);
    if (kose > 0)
        p->setCornerRadius(kose, kose);
    if (kabuk && golgeUzaklik > 0)
        kabuk->GolgeYap(p, 45, golgeUzaklik, 0.6f, golgeYumusaklik);
    return p;
}

// The label is a child of the box, so it hides, moves and dies with it. The box starts hidden, at
// the smallest size BalonUyariYaz gives it.
TBalonUyari BalonUyariKur(QWidget *ebeveyn, double XCarpan, double YCarpan, IAltYapiKabuk *kabuk)
{
    TBalonUyari b;
    b.kutu = DuzPanel(ebeveyn, QStringLiteral("LyBalonUyari"), ui::colors::White, 10 * XCarpan, kabuk, 5, 0.2f);
    b.kutu->setAttribute(Qt::WA_TransparentForMouseEvents);
    b.kutu->resize(RoundToInt(230 * XCarpan), RoundToInt(25 * YCarpan));
    b.yazi = new ui::LabelWidget(b.kutu);
    b.yazi->setObjectName(QStringLiteral("LBalonUyari"));
    b.yazi->setFontSize(RoundToInt(YCarpan * 9));
    b.yazi->setColor(ui::colors::Black);
    b.yazi->setAlignment(Qt::AlignCenter);
    b.yazi->setWordWrap(true);
    b.yazi->setPadding(QMarginsF(2 * XCarpan, 0, 2 * XCarpan, 0));
    b.yazi->setGeometry(b.kutu->rect());
    ui::ErisimTanimi erisim; // the balloon is status text
    erisim.rol = QAccessible::StatusBar;
    ui::erisimTanimla(b.kutu, erisim);
    b.kutu->hide();
    return b;
}

void BalonUyariYaz(const TBalonUyari &b, const QString &mesaj, double XCarpan, double YCarpan, int enFazlaW)
{
    if (!b.kutu || !b.yazi)
        return;
    b.yazi->setText(mesaj);
    const int enAzW = RoundToInt(230 * XCarpan);
    const int enAzH = RoundToInt(25 * YCarpan);
    // Never below enAzW, since std::clamp needs its low bound not above the high one. With XCarpan
    // 1 and enFazlaW 400 the ceiling is 400, so a 500 wide text wraps in a 400 box; enFazlaW 200
    // still gives 230.
    const int tavan = std::max(enAzW, std::min(2 * enAzW, enFazlaW));
    const int w = std::clamp(b.yazi->textWidth() + RoundToInt(8 * XCarpan), enAzW, tavan);
    const int h = std::max(enAzH, b.yazi->heightForWidth(w) + RoundToInt(8 * YCarpan));
    b.kutu->resize(w, h);
    b.yazi->setGeometry(b.kutu->rect());
}

// Watches the children already there; later ones are picked up from ChildAdded in eventFilter.
TPanelKatmani::TPanelKatmani(QWidget *zemin, QObject *sahip) : QObject(sahip), m_zemin(zemin)
{
    if (!zemin)
        return;
    zemin->installEventFilter(this);
    for (QObject *c : zemin->children())
        izle(c);
}

void TPanelKatmani::ekle(QWidget *panel)
{
    if (!panel || panelMi(panel))
        return;
    panel->removeEventFilter(this);
    m_paneller.append(panel);
    usteGetir();
}

// ekle must come first: it may drop the filter on the panel, which the last line installs again
// for Show and Hide. The covering test and the focus connection serve all covering panels, so only
// the first sets them up. A panel added twice keeps its first kapat.
void TPanelKatmani::ortenPanelEkle(QWidget *panel, std::function<void()> kapat)
{
    ekle(panel);
    if (!panel || std::any_of(m_ortenler.cbegin(), m_ortenler.cend(), [panel](const TOrtenPanel &p) {
            return p.panel == panel;
        }))
        return;
    if (m_ortenler.isEmpty()) {
        ui::erisimOrtusuKur(this, [this](const QWidget *w) { return ortuluMu(w); });
        if (auto *app = qobject_cast<QApplication *>(QCoreApplication::instance()))
            connect(app, &QApplication::focusChanged, this, [this](QWidget *, QWidget *yeni) { odakDegisti(yeni); });
    }
    m_ortenler.append({panel, std::move(kapat), {}});
    panel->installEventFilter(this); // its opening and closing
}

// The entry of a deleted panel holds null, so a null argument must not match. The result points
// into m_ortenler and is good only until that list changes.
TPanelKatmani::TOrtenPanel *TPanelKatmani::orten(const QWidget *panel)
{
    for (TOrtenPanel &p : m_ortenler)
        if (panel && p.panel == panel)
            return &p;
    return nullptr;
}

void TPanelKatmani::ortenPanelinYanindakiler(QWidget *panel, QWidget *yanindakiler)
{
    if (TOrtenPanel *p = orten(panel))
        p->yanindakiler = yanindakiler;
}

// Replaces the return target noted by ortenAcildi, so it must be called once the panel is shown;
// on a hidden panel it does nothing.
void TPanelKatmani::ortenPaneliAcan(QWidget *panel, QWidget *acan)
{
    TOrtenPanel *p = orten(panel);
    if (p && acan && p->panel->isVisible())
        p->oncekiOdak = acan;
}

// Stops beside the panel come before those inside it. Focus given to a widget with a focus proxy
// would land elsewhere, so it is skipped.
QList<QWidget *> TPanelKatmani::turDuraklari(const TOrtenPanel &p)
{
    QList<QWidget *> l;
    if (QWidget *y = p.yanindakiler.data(); y && y->isVisible())
        for (QWidget *w : ui::sekmeDuraklari(y))
            if (!w->focusProxy() && ui::gosterimdeOdaklanabilir(w))
                l << w;
    if (QWidget *panel = p.panel.data())
        l << ui::dialogTabKontrolleri(panel);
    return l;
}

// True only when one panel higher in the stack contains the whole of w; a widget sticking out by a
// pixel, or covered by two panels together, counts as uncovered. Testing isHidden lets a panel
// count even while the zemin is off screen.
bool TPanelKatmani::ortuluMu(const QWidget *w) const
{
    QWidget *z = m_zemin.data();
    if (!z || !w || w == z || !z->isAncestorOf(w))
        return false;
    // The child of the zemin that holds w, and w's place on the zemin.
    const QWidget *c = w;
    while (c->parentWidget() != z)
        c = c->parentWidget();
    const QRect alan(w->mapTo(z, QPoint(0, 0)), w->size());
    const QObjectList &cocuklar = z->children();
    // Qt keeps child widgets in stacking order, so a larger index is higher. A panel that is not a
    // direct child gives -1 and covers nothing.
    const qsizetype sira = cocuklar.indexOf(const_cast<QWidget *>(c));
    for (const TOrtenPanel &o : m_ortenler) {
        const QWidget *p = o.panel.data();
        if (p && p != c && !p->isHidden() && cocuklar.indexOf(const_cast<QWidget *>(p)) > sira
            && p->geometry().contains(alan))
            return true;
    }
    return false;
}

TPanelKatmani::TOrtenPanel *TPanelKatmani::tutanPanel(const QWidget *w)
{
    for (TOrtenPanel &p : m_ortenler) {
        if (!w || !p.panel || !p.panel->isVisible())
            continue;
        if (w == p.panel || p.panel->isAncestorOf(w))
            return &p;
        if (QWidget *y = p.yanindakiler.data(); y && y->isVisible() && (w == y || y->isAncestorOf(w)))
            return &p;
    }
    return nullptr;
}

void TPanelKatmani::odakDegisti(QWidget *yeni)
{
    if (m_tusDinlenen && m_tusDinlenen != yeni)
        m_tusDinlenen->removeEventFilter(this);
    m_tusDinlenen = nullptr;
    if (!yeni)
        return;
    if (tutanPanel(yeni)) {
        // Its Tab, Shift+Tab and Escape are the panel's.
        yeni->installEventFilter(this);
        m_tusDinlenen = yeni;
        return;
    }
    // The focus came under a shown cover (from a control beside it): it goes into the cover.
    if (!ortuluMu(yeni))
        return;
    for (TOrtenPanel &p : m_ortenler)
        if (p.panel && p.panel->isVisible())
            if (QWidget *ilk = ui::ilkKontrol(p.panel)) {
                // This sets off focusChanged and enters odakDegisti again, now with a widget
                // inside the panel, which starts the key listening.
                ilk->setFocus(Qt::TabFocusReason);
                return;
            }
}

void TPanelKatmani::ortenAcildi(TOrtenPanel &p)
{
    QWidget *panel = p.panel.data();
    if (!panel || !panel->isVisible())
        return;
    QWidget *odak = QApplication::focusWidget();
    // A focus already inside the panel is no place to return to after closing, so only an outside
    // one is noted.
    if (odak && odak != panel && !panel->isAncestorOf(odak))
        p.oncekiOdak = odak;
    ui::ilkKontroleOdaklan(panel);
}

void TPanelKatmani::ortenKapandi(TOrtenPanel &p)
{
    QWidget *geri = p.oncekiOdak.data();
    // Cleared before the early return so that a later opening does not inherit this target.
    p.oncekiOdak = nullptr;
    QWidget *panel = p.panel.data();
    QWidget *odak = QApplication::focusWidget();
    if (!panel || (odak && odak != panel && !panel->isAncestorOf(odak)))
        return; // the focus is elsewhere already
    // The panel just hidden no longer covers geri, but another open one may, and odakDegisti would
    // move the focus away again.
    if (geri && geri->isVisible() && geri->isEnabled() && !ortuluMu(geri))
        geri->setFocus(Qt::OtherFocusReason);
}

void TPanelKatmani::panelIcindeGez(const TOrtenPanel &p, bool ileri)
{
    // The panel holds the keyboard as a dialog holds it: Tab goes round its own controls, and the
    // ones shown beside it.
    QWidget *panel = p.panel.data();
    if (!panel)
        return;
    const QList<QWidget *> l = turDuraklari(p);
    if (l.isEmpty())
        panel->setFocus(Qt::OtherFocusReason);
    else
        ui::durakTuru(l, ileri);
}

bool TPanelKatmani::panelMi(const QObject *o) const
{
    return std::any_of(m_paneller.cbegin(), m_paneller.cend(), [o](const QPointer<QWidget> &p) { return p == o; });
}

void TPanelKatmani::izle(QObject *o)
{
    if (o && o->isWidgetType() && !panelMi(o))
        o->installEventFilter(this);
}

// With children A, P, B, R from the bottom and panels P and R, B lies above P, so P then R are
// raised, giving A, B, P, R: the panels keep their order. With A, B, P nothing is raised.
void TPanelKatmani::usteGetir()
{
    if (!m_zemin || m_calisiyor)
        return;
    // The children in their stacking order, bottom first: only a piece above a panel needs work.
    QList<QWidget *> sirali;
    bool parcaUstte = false;
    for (QObject *c : m_zemin->children()) {
        if (!c->isWidgetType())
            continue;
        if (panelMi(c))
            sirali.append(static_cast<QWidget *>(c));
        else if (!sirali.isEmpty())
            parcaUstte = true;
    }
    if (!parcaUstte)
        return;
    // raise reorders the zemin's children and sends ZOrderChange, so the panels were collected
    // first and calls coming back meanwhile are turned away.
    m_calisiyor = true;
    for (QWidget *p : sirali)
        p->raise();
    m_calisiyor = false;
}

// Returns true only for the Tab and Escape presses it handles itself; everything else goes on to
// the widget.
bool TPanelKatmani::eventFilter(QObject *o, QEvent *e)
{
    if (o == m_tusDinlenen && e->type() == QEvent::KeyPress) {
        auto *k = static_cast<QKeyEvent *>(e);
        TOrtenPanel *p = tutanPanel(m_tusDinlenen);
        if (!p || (k->modifiers() & (Qt::ControlModifier | Qt::AltModifier)))
            return false;
        if (k->key() == Qt::Key_Tab || k->key() == Qt::Key_Backtab) {
            // Shift+Tab may arrive as Backtab or as Tab with Shift held; both go backwards.
            panelIcindeGez(*p, k->key() == Qt::Key_Tab && !(k->modifiers() & Qt::ShiftModifier));
            return true;
        }
        if (k->key() == Qt::Key_Escape && p->kapat) {
            const std::function<void()> kapat = p->kapat; // closing may change the list
            // From a control beside the panel the keyboard goes back where the panel gives it, as
            // from inside it (what it was on goes with the panel).
            const QPointer<QWidget> panel = p->panel;
            // Read before kapat runs: on Hide, ortenKapandi clears oncekiOdak, and it leaves a
            // focus beside the panel where it is.
            const QPointer<QWidget> geri = panel && !panel->isAncestorOf(m_tusDinlenen) ? p->oncekiOdak : nullptr;
            kapat();
            if (geri && panel && panel->isHidden() && geri->isVisible() && geri->isEnabled() && !ortuluMu(geri))
                geri->setFocus(Qt::OtherFocusReason);
            return true;
        }
        return false;
    }
    if (e->type() == QEvent::Show || e->type() == QEvent::Hide) {
        for (TOrtenPanel &p : m_ortenler)
            if (p.panel == o) {
                if (e->type() == QEvent::Show)
                    ortenAcildi(p);
                else
                    ortenKapandi(p);
                return false;
            }
    }
    if (o == m_zemin) {
        if (e->type() == QEvent::ChildAdded) {
            izle(static_cast<QChildEvent *>(e)->child());
            usteGetir();
        }
    } else if (e->type() == QEvent::ZOrderChange && !panelMi(o)) {
        // A panel's own move is ignored, so panels may be reordered among themselves.
        usteGetir();
    }
    return false;
}

} // namespace yuzeyparcalari
