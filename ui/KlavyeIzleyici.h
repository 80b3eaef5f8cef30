#pragma once

// The parts both keyboard-avoidance classes share: listening to the input method's keyboard
// reports (only its own two connections, so other listeners stay connected), sliding a control
// to a new height, and how far the focused control must come up.

#include <QInputMethod>
#include <QMetaObject>
#include <QObject>
#include <QPointer>
#include <QRectF>
#include <QWidget>

#include <functional>

class QPropertyAnimation;

namespace KeyboardAvoid {

class TKlavyeIzleyici : public QObject
{
public:
    // inputMethod: where the reports come from (nullptr: none, as in tests). shown is called with
    // the keyboard rectangle when it comes up or changes size while up; hidden when it goes.
    TKlavyeIzleyici(QInputMethod *inputMethod, std::function<void(const QRectF &)> shown,
                    std::function<void()> hidden);
    ~TKlavyeIzleyici() override;

    // Removes the two connections (at once; also done on destruction).
    void durdur();
    // Takes the focus from odak and hides the keyboard; false (nothing done) when odak is nullptr.
    bool OdagiBirak(QWidget *odak);

private:
    QPointer<QInputMethod> m_inputMethod;
    std::function<void(const QRectF &)> m_shown;
    std::function<void()> m_hidden;
    QMetaObject::Connection m_gorunurBag, m_dikdortgenBag;
};

// The screen height to use: EkranH, or the form's height when EkranH is 0 (then degisken is set,
// meaning the height is read again at every keyboard report).
double BaslangicEkranH(QWidget *MainForm, double EkranH, bool &degisken);

// The focused control of the form's window, or nullptr when none or not visible (or, with
// pencereHaric, when the focus is on the window itself).
QWidget *OdaktakiKontrol(QWidget *MainForm, bool pencereHaric);

// The lift (negative: up) that brings odak above a keyboard of the given bounds.
double OdakIcinKaldirma(QWidget *MainForm, QWidget *odak, const QRectF &bounds, double ekranH);

// Stops and frees a running slide.
void AnimasyonuDurdur(QPointer<QPropertyAnimation> &animasyon);
// Moves w to height y: at once when ms <= 0, else a linear slide of ms milliseconds kept in
// animasyon (a running one is stopped first).
void Kaydir(QPointer<QPropertyAnimation> &animasyon, QWidget *w, int y, int ms);

} // namespace KeyboardAvoid
