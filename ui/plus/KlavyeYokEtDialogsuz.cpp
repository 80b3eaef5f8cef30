/*
 * Moves a frame so that the focused control stays clear of the on-screen keyboard, and puts it
 * back when the keyboard goes. Signals of the input method lead to KlavyeGosterildi(), which lifts
 * through kaldir() and tasi(), or to KlavyeGizlendi(), which restores. While KlavyeGosterimde is
 * true, FSavedY holds the frame's resting y and eskiHiza_ its docking, if it had one. Each new
 * lift must start from the resting place, or the saved position would be wrong.
 */
#include "ui/plus/KlavyeYokEtDialogsuz.h"

#include "protocol/Rounding.h"
#include "ui/KeyboardAvoidLift.h"

#include <QGuiApplication>
#include <QInputMethod>
#include <QPropertyAnimation>

TMyKlavyeYokEtFrameDialogsuz::TMyKlavyeYokEtFrameDialogsuz(QWidget *MainForm, QWidget *mainFrame, double EkranH,
                                                           double ycarpan, TKlavyeGosterimdeGizlendiProc proc,
                                                           QInputMethod *inputMethod, ui::Clock &clock)
    : MainForm_(MainForm), mainFrame_(mainFrame), EkranH_(EkranH), ycarpan_(ycarpan),
      KlavyeGosterimdeGizlendiProc_(std::move(proc)), inputMethod_(inputMethod)
{
    SonraFreeEdici_ = std::make_unique<TSonradanFreeEdici>(mainFrame, kSupurmeMs, clock);
    // A height of 0 means "follow the form": it is read here and again at each lift. Any other
    // value stays fixed.
    if (EkranH_ == 0.0) {
        hDegisken = true;
        EkranH_ = MainForm ? MainForm->height() : 0;
    }
    // Without an input method nothing is connected, and the show and hide methods have to be
    // called directly.
    if (inputMethod_) {
        // Only our own connections: other listeners of the input method stay as they are.
        gorunurBag_ = connect(inputMethod_, &QInputMethod::visibleChanged, this, [this] {
            if (inputMethod_->isVisible())
                KlavyeGosterildi(inputMethod_->keyboardRectangle());
            else
                KlavyeGizlendi();
        });
        // The rectangle can change while the keyboard is already visible, so the lift is worked
        // out anew. An empty rectangle is ignored.
        dikdortgenBag_ = connect(inputMethod_, &QInputMethod::keyboardRectangleChanged, this, [this] {
            if (inputMethod_->isVisible() && !inputMethod_->keyboardRectangle().isEmpty())
                KlavyeGosterildi(inputMethod_->keyboardRectangle());
        });
    }
}

TMyKlavyeYokEtFrameDialogsuz::TMyKlavyeYokEtFrameDialogsuz(QWidget *MainForm, QWidget *mainFrame, double EkranH,
                                                           double ycarpan, TKlavyeGosterimdeGizlendiProc proc)
    : TMyKlavyeYokEtFrameDialogsuz(MainForm, mainFrame, EkranH, ycarpan, std::move(proc),
                                   QGuiApplication::inputMethod())
{
}

// The callback is cleared before the frame is put back, so the caller gets no notice from here.
TMyKlavyeYokEtFrameDialogsuz::~TMyKlavyeYokEtFrameDialogsuz()
{
    disconnect(gorunurBag_);
    disconnect(dikdortgenBag_);
    KlavyeGosterimdeGizlendiProc_ = nullptr;
    animasyonuDurdur();
    if (KlavyeGosterimde) { // leave the control where it belongs
        KlavyeGosterimde = false;
        if (QWidget *f = mainFrame_.data()) {
            f->move(f->x(), FSavedY);
            if (hizaKayitli_)
                ui::DockLayout::setAlign(f, eskiHiza_);
        }
    }
}

// Asks the window, not the application, so the control is found even while the window is not the
// active one.
QWidget *TMyKlavyeYokEtFrameDialogsuz::odaktaki() const
{
    if (!MainForm_)
        return nullptr;
    QWidget *w = MainForm_->window()->focusWidget();
    // The form itself is no control to lift for.
    if (!w || !w->isVisible() || w->isWindow())
        return nullptr;
    return w;
}

// stop() alone would leave the deletion for later; deleting here makes animasyon_ null before
// another animation is stored.
void TMyKlavyeYokEtFrameDialogsuz::animasyonuDurdur()
{
    if (animasyon_) {
        animasyon_->stop();
        delete animasyon_.data();
    }
}

// A duration of 0 or less moves the widget at once. The animation is a child of w and so cannot
// outlive it.
void TMyKlavyeYokEtFrameDialogsuz::tasi(QWidget *w, int y)
{
    animasyonuDurdur();
    if (animasyonMs_ <= 0) {
        w->move(w->x(), y);
        return;
    }
    auto *a = new QPropertyAnimation(w, "pos", w);
    a->setDuration(animasyonMs_);
    a->setEasingCurve(QEasingCurve::Linear);
    a->setStartValue(w->pos());
    a->setEndValue(QPoint(w->x(), y));
    animasyon_ = a;
    a->start(QAbstractAnimation::DeleteWhenStopped);
}

// The frame must be at rest when this is called, since its current y is saved as the resting
// place. Called on a frame already shifted from 0 to -100, it would save -100 and the frame would
// never return to 0.
void TMyKlavyeYokEtFrameDialogsuz::kaldir(const QRectF &bounds)
{
    QWidget *f = mainFrame_.data();
    if (!f)
        return;
    animasyonuDurdur();
    // Out of its parent's layout while lifted, so the layout does not pull it back.
    if (f->parentWidget() && qobject_cast<ui::DockLayout *>(f->parentWidget()->layout())) {
        // Recorded once per lift; a repeated call would otherwise save None as the old docking.
        if (!hizaKayitli_) {
            eskiHiza_ = ui::DockLayout::alignOf(f);
            hizaKayitli_ = true;
        }
        ui::DockLayout::setAlign(f, ui::Align::None);
    }
    FSavedY = f->y();
    if (hDegisken && MainForm_)
        EkranH_ = MainForm_->height();
    QWidget *odak = odaktaki();
    double alt = 0;
    // The control's lower edge in the form's coordinates. Both are mapped through the window
    // because the control need not be inside the form: an edge at 500 and a form starting at 40
    // give 460.
    if (odak && MainForm_)
        alt = odak->mapTo(MainForm_->window(), QPoint(0, odak->height())).y()
              - MainForm_->mapTo(MainForm_->window(), QPoint(0, 0)).y();
    const double lift =
        KeyboardAvoid::ComputeKeyboardLift(bounds.width(), bounds.height(), EkranH_, odak != nullptr, alt);
    tasi(f, FSavedY + RoundToInt(lift));
}

void TMyKlavyeYokEtFrameDialogsuz::KlavyeGosterildi(const QRectF &bounds)
{
    LastBounds = bounds;
    const bool zatenKalkik = KlavyeGosterimde;
    KlavyeGosterimde = true;
    if (zatenKalkik) {
        // A second report while lifted: start again from the resting place.
        if (QWidget *f = mainFrame_.data()) {
            animasyonuDurdur();
            f->move(f->x(), FSavedY);
        }
    }
    kaldir(bounds);
    // Remembers the control of the first report only; later ones leave it unchanged.
    if (!ilkdefaKlavyeCikti) {
        ilkdefaKlavyeCikti = true;
        ilkdefaKlavyeControl = odaktaki();
    }
    if (KlavyeGosterimdeGizlendiProc_) {
        auto cb = KlavyeGosterimdeGizlendiProc_;
        cb(true);
    }
}

// May be called repeatedly: the frame is restored only if it was lifted, but the callback gets
// false each time.
void TMyKlavyeYokEtFrameDialogsuz::KlavyeGizlendi()
{
    if (KlavyeGosterimde) {
        KlavyeGosterimde = false;
        animasyonuDurdur();
        if (QWidget *f = mainFrame_.data()) {
            f->move(f->x(), FSavedY);
            if (hizaKayitli_) {
                ui::DockLayout::setAlign(f, eskiHiza_);
                hizaKayitli_ = false;
            }
        }
    }
    if (KlavyeGosterimdeGizlendiProc_) {
        auto cb = KlavyeGosterimdeGizlendiProc_;
        cb(false);
    }
}

bool TMyKlavyeYokEtFrameDialogsuz::KlavyeYokEtFrame()
{
    if (!KlavyeGosterimde || !MainForm_)
        return false;
    QWidget *odak = odaktaki();
    if (!odak)
        return false;
    odak->clearFocus();
    if (inputMethod_)
        inputMethod_->hide();
    // Restores at once instead of waiting for the input method's signal. If that arrives as well,
    // only the callback is repeated.
    KlavyeGizlendi();
    return true;
}

// The focus moves first, because kaldir() measures the control that has it. The last known
// keyboard rectangle is reused, as moving between edits need not bring a new report. A null edit
// just repeats the lift.
void TMyKlavyeYokEtFrameDialogsuz::sonrakiEditSetFocus(QWidget *edit)
{
    if (edit)
        edit->setFocus(Qt::OtherFocusReason);
    if (KlavyeGosterimde) {
        if (QWidget *f = mainFrame_.data()) {
            animasyonuDurdur();
            f->move(f->x(), FSavedY);
        }
        kaldir(LastBounds);
    }
}

void TMyKlavyeYokEtFrameDialogsuz::SonraFreeEt(QWidget *Nesne) { SonraFreeEdici_->ListeyeEkle(Nesne, kSonraFreeMs); }
