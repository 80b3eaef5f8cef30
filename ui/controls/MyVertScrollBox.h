#pragma once

#include "ui/base/Base.h"
#include "ui/controls/ScrollPhysics.h"

#include <QEvent>
#include <QPointer>
#include <QScrollBar>
#include <QVector>

#include <functional>

using THicbirNesneyeDenkGelmedenUpProc = std::function<void()>;

namespace ui {
class OlayIletici;
}

// The inertial vertical list container under the long lists of the client. A transparent
// surface over the rows takes every pointer event: the box scrolls its content layer itself
// (drag, decelerating fling, wheel) and forwards press, move, release and leave to the row
// under the pointer (through its ui::OlayIletici: what a row leaves stops there), so rows decide
// themselves whether a release is a tap. One rule holds for
// every row of every list, whatever its kind: once the pointer has moved more than the dead zone
// (scroll::DeadZone) along Y from where it went down, measured in the box, the press is a scroll;
// the row gets a leave, which ends its press, and never the release. The keyboard moves over the
// rows with the arrow, page and Home/End keys (ui/controls/SatirKlavyesi.h), and a row that takes
// it comes into view. A list to assistive technology.
class TMyVertScrollBox : public QWidget, public ui::IErisilebilir
{
    Q_OBJECT
public:
    static constexpr int BarWidth = 8;

    TMyVertScrollBox(QWidget *Pparent, THicbirNesneyeDenkGelmedenUpProc HicbirNesneyeDenkGelmedenUpProc = nullptr,
                     ui::Clock &clock = ui::systemClock());
    ~TMyVertScrollBox() override;

    void SetYCarpan(double deger) { m_physics.SetYCarpan(deger); }

    // eklemeTuru 1 (and any other value): after every row; 2: before every row; 3: aligned to the
    // top in the content with no position of its own; 4: aligned to the top only (the caller
    // has parented it to the content layer). margins: the row's top and bottom margins count
    // into the content height.
    void AddObj(QWidget *Obj, int eklemeTuru = 1, const QMarginsF &margins = {});
    // A row the caller placed itself; the content height becomes zeminH.
    void AddObj(QWidget *Obj, double zeminH);
    // Takes a row out of the content (the caller owns it afterwards). Not a row: nothing.
    void RemoveObj(QWidget *Obj);
    void RemoveObj(QWidget *Obj, double zeminH);
    void ZeminYukseklikYenidenSetEt(double zeminH);
    void GorunurOlduBarlariAyarla();
    void EnBasaKaydir();
    // Scrolls the least that shows the area of the content layer whole (its top, when it is
    // higher than the box); an area in view moves nothing.
    void AlaniGoster(const QRect &alan);
    // Brings w into the view of every scroll box it lies in (one that shows it moves nothing).
    static void GorunumeGetir(QWidget *w);
    void SonradanParentAyarla(QWidget *Pparent);
    QWidget *GetLyZemin() const { return LyZemin; }

    QWidget *surface() const { return Yuzey; }
    QScrollBar *bar() const { return SBar; }
    bool barShown() const { return !SBar->isHidden(); }
    double contentPosition() const { return m_physics.position(); }
    double contentHeight() const { return m_physics.contentHeight(); }
    const QVector<QPointer<QWidget>> &rows() const { return elemanlar; }
    QWidget *pressedRow() const { return MouseDownGonderilen; }
    ui::ScrollPhysics &physics() { return m_physics; }

    QAccessible::Role erisimRolu() const override { return QAccessible::List; }

    // Pointer input in box coordinates (the surface calls these; tests may too).
    void surfaceDown(Qt::MouseButton b, Qt::KeyboardModifiers m, QPointF p);
    void surfaceMove(Qt::KeyboardModifiers m, QPointF p);
    void surfaceUp(Qt::MouseButton b, Qt::KeyboardModifiers m, QPointF p);
    void surfaceLeave();

protected:
    void resizeEvent(QResizeEvent *e) override;
    void wheelEvent(QWheelEvent *e) override;

private:
    void syncBar();
    void applyPosition(double pos);
    void layoutContent();
    QWidget *rowAt(QPointF contentPoint) const;
    void sendMouse(QWidget *row, QEvent::Type type, QPointF boxPoint, Qt::MouseButton b, Qt::MouseButtons bs,
                   Qt::KeyboardModifiers m);
    void sendLeave(QWidget *row);
    void checkPoint(double x, double y);
    QPointF toContent(QPointF boxPoint) const;

    QWidget *LyZemin = nullptr;
    QWidget *Yuzey = nullptr;
    QScrollBar *SBar = nullptr;
    ui::OlayIletici *m_iletici = nullptr;
    QPointer<QWidget> MouseDownGonderilen;
    QVector<QPointer<QWidget>> elemanlar;
    THicbirNesneyeDenkGelmedenUpProc HicbirNesneyeDenkGelmedenUpProc;
    ui::ScrollPhysics m_physics;
    Qt::MouseButton m_pressButton = Qt::LeftButton;
};
