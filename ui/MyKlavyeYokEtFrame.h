#pragma once

// Keeps the focused edit visible while an on-screen keyboard is up: the top layered dialog (or,
// with no dialog open, the main layout) slides up just far enough and slides back when the
// keyboard goes. Screens also use it to hide the keyboard on demand. The keyboard reports come
// from Qt's input method; on the desktop build no on-screen keyboard is reported, so nothing
// moves there.

#include "common/BuildIdentity.h"
#include "ui/SonradanFreeEdici.h"
#include "ui/KlavyeIzleyici.h"
#include "ui/base/Clock.h"

#include <QMetaObject>
#include <QObject>
#include <QPointer>
#include <QRectF>
#include <QWidget>

#include <memory>

class QInputMethod;
class QPropertyAnimation;
class TDmMyDialog;

class TMyKlavyeYokEtFrame : public QObject
{
    Q_OBJECT
public:
    // MainForm: the window whose focus and keyboard reports are used; mainFrame: the layout
    // lifted when no dialog is open; EkranH: screen height in layout units (0: the form's height,
    // read again at every keyboard report); ycarpan: vertical layout factor.
    // inputMethod: where the keyboard reports come from (nullptr: none, as in tests).
    TMyKlavyeYokEtFrame(QWidget *MainForm, QWidget *mainFrame, double EkranH, double ycarpan,
                        QInputMethod *inputMethod, ui::Clock &clock = ui::systemClock());
    // Uses the application's input method.
    TMyKlavyeYokEtFrame(QWidget *MainForm, QWidget *mainFrame, double EkranH, double ycarpan);
    // Disconnects only its own handlers; a lifted control is put back.
    ~TMyKlavyeYokEtFrame() override;

    void SetDmMyDialog(TDmMyDialog *MyDialog);
    bool KlavyeGosterimdeMi() const { return KlavyeGosterimde; }

    // Hides the keyboard when it is shown: the focused control loses the focus and the lifted
    // control is put back. False (and nothing done) when no keyboard is shown.
    bool KlavyeYokEtFrame();
    // Moves the focus to another edit; with the keyboard up, lifts again so it comes into view.
    void sonrakiEditSetFocus(QWidget *edit);
    // Queue a control for freeing 15 s later.
    void EditSonraFree(QWidget *edit);
    void SonraFreeEt(QWidget *Nesne);

    // The keyboard reports (Qt's input method calls them; tests call them directly).
    void KlavyeGosterildi(const QRectF &bounds);
    void KlavyeGizlendi();

    // Duration of the slide (100 ms; 0 moves at once).
    void setAnimasyonMs(int ms) { m_animasyonMs = ms; }
    QWidget *kaldirilan() const { return m_hedef.data(); }

    static constexpr quint32 kSonraFreeMs = 15000;
    static constexpr int kSupurmeMs = 5000;

private:
    void MoveLayerAboveKeyboard(const QRectF &bounds);
    void RestoreLayerAfterKeyboard();
    void hedefiBirak();
    QWidget *odaktaki() const;
    void tasi(QWidget *w, int y);

    QPointer<QWidget> m_MainForm;
    QPointer<QWidget> m_mainFrame;
    QPointer<TDmMyDialog> m_DmMyDialog;
    bool KlavyeGosterimde = false;
    double m_EkranH = 0;
    double m_ycarpan = 1;
    bool hDegisken = false;
    QRectF LastBounds;
    // The lifted control and its position before lifting.
    QPointer<QWidget> m_hedef;
    int FSavedY = 0;
    bool KlavyeOlanfrMiTut = false;
    int m_animasyonMs = 100;
    QPointer<QPropertyAnimation> m_animasyon;
    std::unique_ptr<TSonradanFreeEdici> m_SonraFreeEdici;
    std::unique_ptr<KeyboardAvoid::TKlavyeIzleyici> m_izleyici;
};
