/*
 * Raises the topmost dialog frame, or the main layout when there is none, while the input method
 * reports a keyboard, and puts it back afterwards. A report goes through KlavyeGosterildi to
 * MoveLayerAboveKeyboard, which picks the target, notes its y and hands the new height to tasi.
 * Hiding ends in hedefiBirak, which uses that noted y. KlavyeGosterimde, hedef_ and FSavedY carry
 * the state between the two.
 */
#include "ui/KeyboardAvoid.h"

#include "protocol/Rounding.h"
#include "ui/KeyboardAvoidLift.h"
#include "ui/dialogs/DmMyDialog.h"

#include <QGuiApplication>
#include <QInputMethod>
#include <QPropertyAnimation>

TMyKlavyeYokEtFrame::TMyKlavyeYokEtFrame(QWidget *MainForm, QWidget *mainFrame, double EkranH, double ycarpan,
                                         QInputMethod *inputMethod, ui::Clock &clock)
    : MainForm_(MainForm), mainFrame_(mainFrame), EkranH_(EkranH), ycarpan_(ycarpan), inputMethod_(inputMethod)
{
    SonraFreeEdici_ = std::make_unique<TSonradanFreeEdici>(mainFrame, kSupurmeMs, clock);
    // A height of 0 means the form's own height; hDegisken makes MoveLayerAboveKeyboard read it
    // again, so a resized form counts.
    if (EkranH_ == 0.0) {
        hDegisken = true;
        EkranH_ = MainForm ? MainForm->height() : 0;
    }
    if (inputMethod_) {
        // Only our own handlers; whatever else listens to the input method stays connected.
        gorunurBag_ = connect(inputMethod_, &QInputMethod::visibleChanged, this, [this] {
            if (inputMethod_->isVisible())
                KlavyeGosterildi(inputMethod_->keyboardRectangle());
            else
                KlavyeGizlendi();
        });
        dikdortgenBag_ = connect(inputMethod_, &QInputMethod::keyboardRectangleChanged, this, [this] {
            // An empty rectangle is ignored here because ComputeKeyboardLift would replace it with
            // its 35 % estimate.
            if (inputMethod_->isVisible() && !inputMethod_->keyboardRectangle().isEmpty())
                KlavyeGosterildi(inputMethod_->keyboardRectangle());
        });
    }
}

TMyKlavyeYokEtFrame::TMyKlavyeYokEtFrame(QWidget *MainForm, QWidget *mainFrame, double EkranH, double ycarpan)
    : TMyKlavyeYokEtFrame(MainForm, mainFrame, EkranH, ycarpan, QGuiApplication::inputMethod())
{
}

TMyKlavyeYokEtFrame::~TMyKlavyeYokEtFrame()
{
    // Cut the reports before restoring, so that none can lift the control again or reach members
    // already destroyed.
    disconnect(gorunurBag_);
    disconnect(dikdortgenBag_);
    if (KlavyeGosterimde)
        RestoreLayerAfterKeyboard();
    if (animasyon_)
        delete animasyon_.data();
}

void TMyKlavyeYokEtFrame::SetDmMyDialog(TDmMyDialog *MyDialog) { DmMyDialog_ = MyDialog; }

QWidget *TMyKlavyeYokEtFrame::odaktaki() const
{
    if (!MainForm_)
        return nullptr;
    QWidget *w = MainForm_->window()->focusWidget();
    if (!w || !w->isVisible())
        return nullptr;
    return w;
}

void TMyKlavyeYokEtFrame::tasi(QWidget *w, int y)
{
    if (animasyon_) {
        animasyon_->stop();
        // With DeleteWhenStopped, stop() only schedules the deletion; deleting here empties the
        // pointer before another slide is stored.
        delete animasyon_.data();
    }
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

void TMyKlavyeYokEtFrame::KlavyeGosterildi(const QRectF &bounds)
{
    LastBounds = bounds;
    MoveLayerAboveKeyboard(bounds);
}

void TMyKlavyeYokEtFrame::MoveLayerAboveKeyboard(const QRectF &bounds)
{
    // Set even if there is nothing to lift, so KlavyeYokEtFrame can still hide the keyboard.
    KlavyeGosterimde = true;
    QWidget *frame = DmMyDialog_ ? DmMyDialog_->GetEnUstFrame() : nullptr;
    QWidget *yeniHedef = frame ? frame : mainFrame_.data();
    if (!yeniHedef)
        return;
    if (hedef_ && hedef_ != yeniHedef)
        hedefiBirak(); // a different control was lifted: put it back first
    // Save y only on the first lift: a repeated report would otherwise record the raised position
    // as the one to return to.
    if (!hedef_) {
        hedef_ = yeniHedef;
        FSavedY = yeniHedef->y();
        KlavyeOlanfrMiTut = frame != nullptr;
    }
    if (hDegisken && MainForm_)
        EkranH_ = MainForm_->height();
    QWidget *odak = odaktaki();
    // Bottom edge of the focused control relative to the form: 640 in the window with the form
    // starting at 40 gives 600.
    double alt = 0;
    if (odak && MainForm_)
        alt = odak->mapTo(MainForm_->window(), QPoint(0, odak->height())).y()
              - MainForm_->mapTo(MainForm_->window(), QPoint(0, 0)).y();
    const double lift =
        KeyboardAvoid::ComputeKeyboardLift(bounds.width(), bounds.height(), EkranH_, odak != nullptr, alt);
    // A second report while lifted lifts on from where the control is now.
    tasi(yeniHedef, yeniHedef->y() + RoundToInt(lift));
}

void TMyKlavyeYokEtFrame::hedefiBirak()
{
    // A slide still running would overwrite the restored position on its next step.
    if (animasyon_) {
        animasyon_->stop();
        delete animasyon_.data();
    }
    if (QWidget *h = hedef_.data())
        h->move(h->x(), FSavedY);
    hedef_.clear();
    KlavyeOlanfrMiTut = false;
}

void TMyKlavyeYokEtFrame::KlavyeGizlendi() { RestoreLayerAfterKeyboard(); }

void TMyKlavyeYokEtFrame::RestoreLayerAfterKeyboard()
{
    if (!KlavyeGosterimde)
        return;
    KlavyeGosterimde = false;
    hedefiBirak();
}

bool TMyKlavyeYokEtFrame::KlavyeYokEtFrame()
{
    if (!KlavyeGosterimde)
        return false;
    QWidget *odak = odaktaki();
    if (!odak)
        return false;
    odak->clearFocus();
    if (inputMethod_)
        inputMethod_->hide();
    // If hide() already reported the change, the flag is down and this does nothing; without an
    // input method, this call does the restoring.
    RestoreLayerAfterKeyboard();
    return true;
}

void TMyKlavyeYokEtFrame::sonrakiEditSetFocus(QWidget *edit)
{
    // Read before setFocus, since the focus change may trigger a report that alters the flag.
    const bool gosterimde = KlavyeGosterimde;
    if (edit)
        edit->setFocus(Qt::OtherFocusReason);
    if (gosterimde)
        MoveLayerAboveKeyboard(LastBounds);
}

void TMyKlavyeYokEtFrame::EditSonraFree(QWidget *edit) { SonraFreeEdici_->ListeyeEkle(edit, kSonraFreeMs); }

void TMyKlavyeYokEtFrame::SonraFreeEt(QWidget *Nesne) { SonraFreeEdici_->ListeyeEkle(Nesne, kSonraFreeMs); }
