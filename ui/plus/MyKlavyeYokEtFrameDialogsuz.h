#pragma once

// Keyboard avoidance of the screens without layered dialogs (the messenger side): while the
// on-screen keyboard is up, one main control slides up just far enough for the focused control
// to stay visible, and slides back when the keyboard goes; both events are reported to the
// owner. It connects only its own handlers to the keyboard reports and removes only those, so
// the room side's keyboard avoidance on the same window keeps working when this one goes.
// On the desktop build no on-screen keyboard is reported, so nothing moves there.

#include "ui/SonradanFreeEdici.h"
#include "ui/KlavyeIzleyici.h"
#include "ui/base/Clock.h"
#include "ui/base/DockLayout.h"
#include "ui/plus/PlusTypes.h"

#include <QMetaObject>
#include <QObject>
#include <QPointer>
#include <QRectF>
#include <QWidget>

#include <memory>

class QInputMethod;
class QPropertyAnimation;

class TMyKlavyeYokEtFrameDialogsuz : public QObject
{
    Q_OBJECT
public:
    // MainForm: the window whose focus is used; mainFrame: the control that slides; EkranH:
    // screen height (0: the form's height, read again before every lift); ycarpan: kept.
    // inputMethod: where keyboard reports come from (nullptr: none, as in tests).
    TMyKlavyeYokEtFrameDialogsuz(QWidget *MainForm, QWidget *mainFrame, double EkranH, double ycarpan,
                                 TKlavyeGosterimdeGizlendiProc KlavyeGosterimdeGizlendiProc,
                                 QInputMethod *inputMethod, ui::Clock &clock = ui::systemClock());
    // Uses the application's input method.
    TMyKlavyeYokEtFrameDialogsuz(QWidget *MainForm, QWidget *mainFrame, double EkranH, double ycarpan,
                                 TKlavyeGosterimdeGizlendiProc KlavyeGosterimdeGizlendiProc);
    ~TMyKlavyeYokEtFrameDialogsuz() override;

    bool KlavyeGosterimdeMi() const { return KlavyeGosterimde; }
    // Hides the keyboard when it is up and a control has the focus; false when nothing to do.
    bool KlavyeYokEtFrame();
    // Focuses the edit; while the keyboard is up, lifts again for the new focus.
    void sonrakiEditSetFocus(QWidget *edit);
    // Frees the control 15 s later (taken off the screen now).
    void SonraFreeEt(QWidget *Nesne);
    // Does nothing (kept for callers).
    void EditSonraFree(QWidget *) {}

    // The keyboard reports (the input method calls them; tests call them directly).
    void KlavyeGosterildi(const QRectF &bounds);
    void KlavyeGizlendi();

    void setAnimasyonMs(int ms) { m_animasyonMs = ms; } // 100 ms; 0 moves at once

    static constexpr quint32 kSonraFreeMs = 15000;
    static constexpr int kSupurmeMs = 5000;

private:
    void kaldir(const QRectF &bounds);
    void tasi(QWidget *w, int y);
    void animasyonuDurdur();
    QWidget *odaktaki() const;

    QPointer<QWidget> m_MainForm;
    QPointer<QWidget> m_mainFrame;
    bool KlavyeGosterimde = false;
    bool ilkdefaKlavyeCikti = false;
    QPointer<QWidget> ilkdefaKlavyeControl;
    double m_EkranH = 0;
    double m_ycarpan = 1;
    int FSavedY = 0;
    bool hDegisken = false;
    TKlavyeGosterimdeGizlendiProc m_KlavyeGosterimdeGizlendiProc;
    QRectF LastBounds;
    ui::Align m_eskiHiza = ui::Align::Client;
    bool m_hizaKayitli = false;
    int m_animasyonMs = 100;
    QPointer<QPropertyAnimation> m_animasyon;
    std::unique_ptr<TSonradanFreeEdici> m_SonraFreeEdici;
    std::unique_ptr<KeyboardAvoid::TKlavyeIzleyici> m_izleyici;
};
