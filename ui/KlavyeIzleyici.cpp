/*
 * Turns input method signals into two callbacks and supplies the geometry and slide helpers that
 * go with them. The watcher holds no lift state: the caller keeps the target, the screen height
 * and the animation pointer, and passes them in. OdakIcinKaldirma yields an offset, which the
 * caller adds to the control's current y before calling Kaydir.
 */
#include "ui/KlavyeIzleyici.h"

#include "ui/KeyboardAvoidLift.h"

#include <QInputMethod>
#include <QPropertyAnimation>

#include <utility>

namespace KeyboardAvoid {

TKlavyeIzleyici::TKlavyeIzleyici(QInputMethod *inputMethod, std::function<void(const QRectF &)> shown,
                                 std::function<void()> hidden)
    : m_inputMethod(inputMethod), m_shown(std::move(shown)), m_hidden(std::move(hidden))
{
    // Without an input method both connections stay empty, and disconnecting them in durdur does
    // nothing.
    if (!m_inputMethod)
        return;
    m_gorunurBag = connect(m_inputMethod, &QInputMethod::visibleChanged, this, [this] {
        if (m_inputMethod->isVisible())
            m_shown(m_inputMethod->keyboardRectangle());
        else
            m_hidden();
    });
    m_dikdortgenBag = connect(m_inputMethod, &QInputMethod::keyboardRectangleChanged, this, [this] {
        if (m_inputMethod->isVisible() && !m_inputMethod->keyboardRectangle().isEmpty())
            m_shown(m_inputMethod->keyboardRectangle());
    });
}

TKlavyeIzleyici::~TKlavyeIzleyici() { durdur(); }

void TKlavyeIzleyici::durdur()
{
    disconnect(m_gorunurBag);
    disconnect(m_dikdortgenBag);
}

bool TKlavyeIzleyici::OdagiBirak(QWidget *odak)
{
    if (!odak)
        return false;
    odak->clearFocus();
    if (m_inputMethod)
        m_inputMethod->hide();
    return true;
}

double BaslangicEkranH(QWidget *MainForm, double EkranH, bool &degisken)
{
    // degisken is left untouched here, so the caller must initialise it to false.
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
    // Both points are mapped to the window, their common ancestor, so the difference holds even
    // when the form is not itself the window.
    if (odak && MainForm)
        alt = odak->mapTo(MainForm->window(), QPoint(0, odak->height())).y()
              - MainForm->mapTo(MainForm->window(), QPoint(0, 0)).y();
    return ComputeKeyboardLift(bounds.width(), bounds.height(), ekranH, odak != nullptr, alt);
}

void AnimasyonuDurdur(QPointer<QPropertyAnimation> &animasyon)
{
    if (animasyon) {
        animasyon->stop();
        // Deleting at once also clears the caller's pointer; stop() alone would leave it set until
        // the event loop runs.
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
    // The control is the parent, so destroying it ends the slide too.
    auto *a = new QPropertyAnimation(w, "pos", w);
    a->setDuration(ms);
    a->setEasingCurve(QEasingCurve::Linear);
    a->setStartValue(w->pos());
    a->setEndValue(QPoint(w->x(), y));
    animasyon = a;
    a->start(QAbstractAnimation::DeleteWhenStopped);
}

} // namespace KeyboardAvoid
