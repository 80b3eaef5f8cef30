#include "ui/KlavyeIzleyici.h"

#include "ui/KeyboardAvoidLift.h"

#include <QInputMethod>
#include <QPropertyAnimation>

#include <utility>

namespace KeyboardAvoid {

TKlavyeIzleyici::TKlavyeIzleyici(QInputMethod *inputMethod, std::function<void(const QRectF &)> shown,
                                 std::function<void()> hidden)
    : inputMethod_(inputMethod), shown_(std::move(shown)), hidden_(std::move(hidden))
{
    if (!inputMethod_)
        return;
    gorunurBag_ = connect(inputMethod_, &QInputMethod::visibleChanged, this, [this] {
        if (inputMethod_->isVisible())
            shown_(inputMethod_->keyboardRectangle());
        else
            hidden_();
    });
    dikdortgenBag_ = connect(inputMethod_, &QInputMethod::keyboardRectangleChanged, this, [this] {
        if (inputMethod_->isVisible() && !inputMethod_->keyboardRectangle().isEmpty())
            shown_(inputMethod_->keyboardRectangle());
    });
}

TKlavyeIzleyici::~TKlavyeIzleyici() { durdur(); }

void TKlavyeIzleyici::durdur()
{
    disconnect(gorunurBag_);
    disconnect(dikdortgenBag_);
}

bool TKlavyeIzleyici::OdagiBirak(QWidget *odak)
{
    if (!odak)
        return false;
    odak->clearFocus();
    if (inputMethod_)
        inputMethod_->hide();
    return true;
}

double BaslangicEkranH(QWidget *MainForm, double EkranH, bool &degisken)
{
    if (EkranH != 0.0)
        return EkranH;
    degisken = true;
    return MainForm ? MainForm->height() : 0;
}

QWidget *OdaktakiKontrol(QWidget *MainForm, bool pencereHaric)
{
    if (!MainForm)
        return nullptr;
    QWidget *w = MainForm->window()->focusWidget();
    if (!w || !w->isVisible() || (pencereHaric && w->isWindow()))
        return nullptr;
    return w;
}

double OdakIcinKaldirma(QWidget *MainForm, QWidget *odak, const QRectF &bounds, double ekranH)
{
    double alt = 0;
    if (odak && MainForm)
        alt = odak->mapTo(MainForm->window(), QPoint(0, odak->height())).y()
              - MainForm->mapTo(MainForm->window(), QPoint(0, 0)).y();
    return ComputeKeyboardLift(bounds.width(), bounds.height(), ekranH, odak != nullptr, alt);
}

void AnimasyonuDurdur(QPointer<QPropertyAnimation> &animasyon)
{
    if (animasyon) {
        animasyon->stop();
        delete animasyon.data();
    }
}

void Kaydir(QPointer<QPropertyAnimation> &animasyon, QWidget *w, int y, int ms)
{
    AnimasyonuDurdur(animasyon);
    if (ms <= 0) {
        w->move(w->x(), y);
        return;
    }
    auto *a = new QPropertyAnimation(w, "pos", w);
    a->setDuration(ms);
    a->setEasingCurve(QEasingCurve::Linear);
    a->setStartValue(w->pos());
    a->setEndValue(QPoint(w->x(), y));
    animasyon = a;
    a->start(QAbstractAnimation::DeleteWhenStopped);
}

} // namespace KeyboardAvoid
