/*
 * Keeps a scrolling column of chat lines, paints those in view and reports a long enough press on
 * one of them to YazmaAlaniClick. The model owns the lines; TYaziSatir is only a handle of area
 * and line id, looked up again on each use because old lines are dropped as new ones come. Adding
 * a line runs yerAc, the model's add and afterAdd in that order, while a change to an existing
 * line ends in lineChanged. Both lay the line out before the scroll range is computed from the
 * content height. Mouse events pass through the pointer methods, which remember the pressed line
 * by id.
 */
#include "ui/controls/YazismaAlani.h"

#include "common/Rounding.h"
#include "ui/MyKlavyeYokEtFrame.h"

#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>

#include <cmath>

using namespace ui;

// ---------------------------------------------------------------------------------------------
// TYaziSatir

TYaziSatir::TYaziSatir(TYazismaAlani *area, quint64 id) : m_area(area), m_id(id) {}

// A handle goes stale when its line is dropped or deleted; id 0 refers to no line.
bool TYaziSatir::isValid() const { return m_area && m_id != 0 && m_area->model().find(m_id) != nullptr; }

void TYaziSatir::YaziEkle(const QString &str, double FontS, AlphaColor renk, bool koyu, bool yatik, bool)
{
    if (!m_area || m_id == 0)
        return;
    // The area is laid out and repainted only when the model accepted the run. The last, unnamed
    // parameter has no effect.
    if (m_area->model().appendRun(m_id, ChatRun::of(str, FontS, renk, koyu, yatik, true)))
        m_area->lineChanged(m_id);
}

void TYaziSatir::ikonEkle(const QImage &bmp)
{
    if (!m_area || m_id == 0)
        return;
    if (m_area->model().appendIcon(m_id, bmp))
        m_area->lineChanged(m_id);
}

quint8 TYaziSatir::GetIsaretli() const
{
    const ChatLine *l = m_area ? m_area->model().find(m_id) : nullptr;
    return l ? l->isaretli : 0;
}

void TYaziSatir::SetIsaretli(quint8 deger)
{
    ChatLine *l = m_area ? m_area->model().find(m_id) : nullptr;
    if (l)
        l->isaretli = deger;
}

// The pointer leads into the model's own data, so use it at once and do not keep it across calls
// that add, change or remove lines.
const ChatRun *TYaziSatir::GetilkLabel() const
{
    const ChatLine *l = m_area ? m_area->model().find(m_id) : nullptr;
    if (!l || l->runs.isEmpty())
        return nullptr;
    return &l->runs.first();
}

QString TYaziSatir::GetText() const
{
    const ChatLine *l = m_area ? m_area->model().find(m_id) : nullptr;
    return l ? l->text() : QString();
}

// ---------------------------------------------------------------------------------------------
// TYazismaAlani

TYazismaAlani::TYazismaAlani(QWidget *parent, TMyKlavyeYokEtFrame *kyf, double xcarpan, double ycarpan,
                             TYazmaAlaniClick click, int maxsatir, bool klavye, bool bosAlan,
                             const ChatMetrics &metrics, const Clock &clock)
    : QAbstractScrollArea(parent), m_model(xcarpan, ycarpan, maxsatir, metrics), MyKlavyeYokEtFrame(kyf),
      YazmaAlaniClick(std::move(click)), klavyeYokEt(klavye), bosAlanDowndaDaClickCagir(bosAlan),
      m_tap(TapKind::ChatLine, clock), m_clock(clock)
{
    setObjectName(QStringLiteral("YazismaAlani"));
    setFrameShape(QFrame::NoFrame);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    viewport()->setAutoFillBackground(false);
    setAttribute(Qt::WA_TranslucentBackground, false);
    verticalScrollBar()->setSingleStep(std::max(1, RoundToInt(m_model.satirH())));
    updateRange();
    if (parent)
        show();
}

TYazismaAlani::~TYazismaAlani()
{
    MyKlavyeYokEtFrame = nullptr;
    YazmaAlaniClick = nullptr;
    m_model.clear();
}

TYaziSatir TYazismaAlani::YaziEkle(const QString &str, bool normal, AlphaColor renk, bool koyu, bool yatik)
{
    yerAc();
    const quint64 id = m_model.addRunLine(ChatRun::of(str, m_model.fontSize(normal), renk, koyu, yatik, false));
    afterAdd();
    return TYaziSatir(this, id);
}

// The flag goes into the run and also decides the result: when it is false the line is added just
// the same, but the caller gets an empty handle and cannot extend the line through it.
TYaziSatir TYazismaAlani::YaziEkle(bool sonraEklemeYapicam, const QString &str, bool normal, AlphaColor renk,
                                   bool koyu, bool yatik)
{
    yerAc();
    const quint64 id =
        m_model.addRunLine(ChatRun::of(str, m_model.fontSize(normal), renk, koyu, yatik, sonraEklemeYapicam));
    afterAdd();
    return sonraEklemeYapicam ? TYaziSatir(this, id) : TYaziSatir();
}

void TYazismaAlani::YaziEkle(const TYaziSatir &satir, const QString &str, bool normal, AlphaColor renk, bool koyu,
                             bool yatik)
{
    // Copied because the handle's YaziEkle is not const; the copy refers to the same line. No
    // yerAc is needed, as no line is added.
    TYaziSatir s = satir;
    s.YaziEkle(str, m_model.fontSize(normal), renk, koyu, yatik, true);
}

TYaziSatir TYazismaAlani::ikonEkle(const QImage &bmp)
{
    yerAc();
    const quint64 id = m_model.addIconLine(bmp);
    afterAdd();
    return TYaziSatir(this, id);
}

void TYazismaAlani::ikonEkle(const TYaziSatir &satir, const QImage &bmp)
{
    TYaziSatir s = satir;
    s.ikonEkle(bmp);
}

// Must run before the model adds, while the lines to go still have their indexes. With a limit of
// 200, 200 lines give one to announce (index 0); 150 lines give -49, so the loop does not run.
void TYazismaAlani::yerAc()
{
    // The lines the model drops to make room for the next one (the oldest first) go from
    // assistive technology one by one, so the others stay as they were.
    for (int i = 0, fazla = m_model.count() - m_model.maxsatir() + 1; i < fazla; ++i)
        ui::erisimOgesiGidiyor(this, i);
}

void TYazismaAlani::afterAdd()
{
    layoutLine(m_model.count() - 1);
    updateRange();
    SonaKaydir();
    viewport()->update();
    // Only the new line is told; the area's value is read when asked for (its interface has no
    // value to report a change of).
    ui::erisimOgesiEklendi(this, m_model.count() - 1);
}

// An id no longer in the model gives a negative index, which layoutLine ignores.
void TYazismaAlani::lineChanged(quint64 id)
{
    const int i = m_model.indexOf(id);
    layoutLine(i);
    updateRange();
    // The newest line stays in view however many rows it grew to.
    if (i == m_model.count() - 1)
        SonaKaydir();
    viewport()->update();
    ui::erisimOgesininAdiDegisti(this, i); // the line reads differently now
}

ChatRowMetrics TYazismaAlani::rowMetrics() const
{
    ChatRowMetrics s;
    s.rowHeight = m_model.satirH();
    s.iconSize = m_model.imageH();
    s.iconMarginX = m_model.iconMarginX();
    s.iconTop = m_model.iconMarginY();
    s.estimatedRunWidths = true;
    return s;
}

// Skips a line already laid out for this width, so repeated calls cost little. A line whose
// content changed is laid out again only if its stored width no longer matches.
void TYazismaAlani::layoutLine(int i)
{
    const double w = viewport()->width();
    if (i >= 0 && i < m_model.count() && m_model.at(i).layout.width != w)
        m_model.setLayout(i, layoutChatLine(m_model.at(i), w, font(), rowMetrics()));
}

void TYazismaAlani::updateRange()
{
    // Content 500 high in a view of 300 gives a maximum of 200; content that fits gives 0. The
    // scroll bar itself pulls its value back when the maximum shrinks.
    const int maxV = std::max(0, RoundToInt(m_model.contentHeight()) - viewport()->height());
    QScrollBar *b = verticalScrollBar();
    b->setPageStep(std::max(1, viewport()->height()));
    if (b->maximum() != maxV)
        b->setRange(0, maxV);
}

int TYazismaAlani::scrollY() const { return verticalScrollBar()->value(); }

void TYazismaAlani::SonaKaydir()
{
    // The range is refreshed first, or the jump would stop at the old end. With one line or none
    // the position is left alone.
    if (m_model.count() > 1) {
        updateRange();
        verticalScrollBar()->setValue(verticalScrollBar()->maximum());
    }
}

void TYazismaAlani::OnceBasaSonraSonaGit()
{
    if (m_model.count() > 1) {
        // A scroll bar ignores a value it already has, so going through 0 forces a real scroll
        // even when the view is at the end.
        verticalScrollBar()->setValue(0);
        SonaKaydir();
    }
}

void TYazismaAlani::isaretlileriSil(quint8 isaretDeger)
{
    if (m_model.count() == 0)
        return;
    m_model.removeMarked(isaretDeger);
    // The pressed line may be among those removed; its press is dropped so that the release
    // reports nothing.
    if (m_pressedLine && !m_model.find(m_pressedLine)) {
        m_pressedLine = 0;
        m_tap.cancel();
    }
    updateRange();
    viewport()->update();
    ui::erisimOgeleriDegisti(this);
}

void TYazismaAlani::AlanClear()
{
    m_model.clear();
    m_pressedLine = 0;
    m_tap.cancel();
    updateRange();
    viewport()->update();
    ui::erisimOgeleriDegisti(this);
}

// Collects whole lines from the newest back and prepends each, so the result reads oldest first.
// It stops at the first line that would pass the character limit, even if an older one were short
// enough; the 1 added per line counts its line break.
QString TYazismaAlani::erisimDegeri() const
{
    QStringList satirlar;
    int toplam = 0;
    for (int i = m_model.count() - 1; i >= 0 && satirlar.size() < kErisimSatirSayisi; --i) {
        const QString t = m_model.at(i).text();
        if (toplam + t.size() > kErisimKarakterSayisi)
            break;
        toplam += int(t.size()) + 1;
        satirlar.prepend(t);
    }
    return satirlar.join(QLatin1Char('\n'));
}

// The line's id serves as its key because indexes shift when older lines are dropped; 0 means no
// line.
quint64 TYazismaAlani::erisimOgeAnahtari(int i) const
{
    return i >= 0 && i < m_model.count() ? m_model.at(i).id : 0;
}

int TYazismaAlani::erisimOgeSirasi(quint64 anahtar) const { return anahtar ? m_model.indexOf(anahtar) : -1; }

ui::ErisimOgesi TYazismaAlani::erisimOgesi(int i) const
{
    ui::ErisimOgesi o;
    if (i < 0 || i >= m_model.count())
        return o;
    o.rol = QAccessible::StaticText;
    o.ad = m_model.at(i).text();
    // A line without readable text gets a fixed name, so that it is not announced as empty.
    if (o.ad.trimmed().isEmpty())
        o.ad = ui::erisimMetni(ui::ErisimMetni::Simge);
    o.durum.readOnly = true;
    const QRect v = viewport()->geometry();
    // Content position to area position: a line at 120 with the view scrolled by 100 lies 20 below
    // the viewport's top. Lines scrolled out of view get a rectangle outside it.
    o.alan = QRect(v.x(), v.y() + RoundToInt(m_model.lineTop(i)) - scrollY(), v.width(),
                   std::max(1, RoundToInt(m_model.lineHeight(i))));
    return o;
}

void TYazismaAlani::paintEvent(QPaintEvent *e)
{
    const int n = m_model.count();
    if (n == 0)
        return;
    QPainter p(viewport());
    const double sy = scrollY();
    // The lookup is in content coordinates: scrolled by 100, a repaint from 20 starts at 120. It
    // never starts above topOffset, the space before the first line.
    const QRect dirty = e->rect();
    // From the line under the top of what is painted down to its bottom.
    const int first = m_model.lineAt(std::max(sy + dirty.top(), m_model.metrics().topOffset));
    if (first < 0)
        return; // below the last line
    for (int i = first; i < n; ++i) {
        const double y = m_model.lineTop(i) - sy;
        if (y > dirty.bottom())
            break;
        const ChatLine &l = m_model.at(i);
        // The bottom of a QRect is its last pixel row, so 1 is added to get the edge just past it.
        paintChatLine(p, l, l.layout, QPointF(0, y), font(), dirty.top(), dirty.bottom() + 1);
    }
}

void TYazismaAlani::resizeEvent(QResizeEvent *e)
{
    // The view's new size (a scroll bar coming or going changes it too): the lines go on over
    // as many rows as the new width needs, the newest one still in view when it was.
    QAbstractScrollArea::resizeEvent(e);
    // Read before the lines are laid out again, since updateRange then moves the maximum. With
    // nothing to scroll, 0 >= 0 counts as being at the end.
    const bool sonda = scrollY() >= verticalScrollBar()->maximum();
    for (int i = 0; i < m_model.count(); ++i)
        layoutLine(i);
    updateRange();
    if (sonda)
        SonaKaydir();
}

// Repaints the whole view, as paintEvent works out each line's place from the current scroll
// value.
void TYazismaAlani::scrollContentsBy(int, int) { viewport()->update(); }

void TYazismaAlani::hideKeyboard()
{
    if (klavyeYokEt && MyKlavyeYokEtFrame)
        MyKlavyeYokEtFrame->KlavyeYokEtFrame();
}

void TYazismaAlani::pointerDown(QPointF p)
{
    const int i = m_model.lineAt(p.y() + scrollY());
    if (i < 0) {
        // A press on the area itself.
        hideKeyboard();
        if (bosAlanDowndaDaClickCagir && YazmaAlaniClick) {
            // Called through a copy, so the function stays alive if the handler replaces
            // YazmaAlaniClick meanwhile.
            auto cb = YazmaAlaniClick;
            cb(QString());
        }
        return;
    }
    // A second press during the first is ignored, and the first line stays the pressed one.
    if (m_tap.pressed())
        return;
    m_pressedLine = m_model.at(i).id;
    m_tap.press(p);
    hideKeyboard();
}

void TYazismaAlani::pointerMove(QPointF p)
{
    if (!m_tap.pressed())
        return;
    // The limit comes from the model's metrics and is tested here, not by the classifier's move.
    // Only the distance along Y counts.
    if (std::abs(p.y() - m_tap.pressPoint().y()) >= m_model.metrics().cancelDistance)
        pointerLeave();
}

void TYazismaAlani::pointerUp(QPointF p)
{
    if (!m_tap.pressed())
        return;
    const quint64 id = m_pressedLine;
    m_pressedLine = 0;
    const qint64 heldMs = m_clock.nowMs() - m_tap.pressTimeMs();
    // Only ends the press; its verdict is not used. The hold time decides below, and a hold of
    // exactly tapTimeMs is still too short.
    m_tap.release(p);
    if (heldMs <= m_model.metrics().tapTimeMs)
        return;
    // New lines may have pushed the pressed one out while it was held; then there is nothing to
    // report.
    const ChatLine *l = m_model.find(id);
    if (!l || !YazmaAlaniClick)
        return;
    auto cb = YazmaAlaniClick;
    cb(l->text());
}

void TYazismaAlani::pointerLeave()
{
    m_tap.cancel();
    m_pressedLine = 0;
}

void TYazismaAlani::mousePressEvent(QMouseEvent *e) { pointerDown(e->position()); }
void TYazismaAlani::mouseMoveEvent(QMouseEvent *e) { pointerMove(e->position()); }
void TYazismaAlani::mouseReleaseEvent(QMouseEvent *e) { pointerUp(e->position()); }
void TYazismaAlani::leaveEvent(QEvent *e)
{
    pointerLeave();
    QAbstractScrollArea::leaveEvent(e);
}
