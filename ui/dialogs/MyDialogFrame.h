#pragma once

// The common frame of the layered dialogs (message box, toast, OK/Cancel confirmation, text input
// box and a host for any caller frame), and the result task a freed frame leaves behind. Each
// frame covers the main form (a pass-through toast only its strip), dims it and centres a panel.
// A frame never frees itself: on its button, its time-out or a background tap it stores its
// answer, hides itself and asks the module to free it on the next turn
// (TDmMyDialog::frYokEtTimer); the module reads the answer when it frees the frame.
//
// To assistive technology a frame is a dialog (a message box or a toast an alert) whose
// message is its description; Escape answers a frame that has a cancel (its Cancel button, the
// OK of a message box, whose only key it is, or the background tap that closes it). Frames and
// tasks live on the main thread; the dialog module (TDmMyDialog) owns them.

#include "ui/base/AlphaColor.h"
#include "ui/base/Clock.h"
#include "ui/base/Erisilebilirlik.h"
#include "ui/dialogs/DialogMetrics.h"
#include "ui/dialogs/DialogTypes.h"

#include <QPointer>
#include <QString>
#include <QWidget>

#include <memory>
#include <utility>

class QPushButton;
class TDmMyDialog;
namespace ui {
class LabelWidget;
class RectWidget;
} // namespace ui

// One queued result of a freed dialog.
struct TProcGorev
{
    int Tur = 0; // 1 message box or toast, 2 confirmation, 3 input box
    QString id;
    TDialogResult_ sonuc = drIptal;
    QString deger;
    TBagliProc<TMyShowOkProc_> MyShowOkProc;
    TBagliProc<TMyDialogResultProc_> MyDialogResultProc;
    TBagliProc<TMyInputDialogResultProc_> MyInputDialogResultProc;
    QPointer<QWidget> frame; // the freed dialog: gone before the callback runs

    // Fills the task for a frame's callback (stored in the member `alan`) with its kind, id and
    // answer. False, and the task untouched, when the frame has no callback.
    template <class Proc>
    bool kur(int tur, const QString &Id, const TBagliProc<Proc> &proc, TBagliProc<Proc> TProcGorev::*alan,
             TDialogResult_ cevap = drIptal, const QString &metin = QString())
    {
        if (!proc.atanmis())
            return false;
        Tur = tur;
        id = Id;
        sonuc = cevap;
        deger = metin;
        this->*alan = proc;
        return true;
    }
};

class TMyDialogFrame : public QWidget, public ui::IErisilebilir
{
    Q_OBJECT
public:
    ~TMyDialogFrame() override;

    QAccessible::Role erisimRolu() const override { return QAccessible::Dialog; }
    QString erisimAdi() const override;
    QString erisimAciklamasi() const override;
    // What Escape does: false when the frame has no cancel. By default the key of the frame whose
    // name says cancel or close (ui::iptalTusunaBas), unless the frame opted out.
    virtual bool IptalTusu();

    int katmanNumarasi() const { return m_katman; }
    // Whether the frame blocks the screen behind it (mouse and keyboard).
    virtual bool ZeminiKilitler() const { return true; }
    // The result task of this frame, taken when the module frees it; false: none.
    virtual bool SonucGorevi(TProcGorev &) { return false; }
    // The module hides the on-screen keyboard before it frees such a frame.
    virtual bool KlavyeyiKapatir() const { return false; }
    // Where the keyboard focus goes while this is the top dialog.
    virtual QWidget *OdakHedefi() { return this; }
    // Geometry over the main form (the whole form; a pass-through toast only its strip).
    virtual void YerineYerles();
    // The module lets the frame go: its timer stops and it is hidden at once.
    void Ayir();

    ui::RectWidget *Rect1 = nullptr; // dimmed background
    ui::RectWidget *Rect2 = nullptr; // the panel
    ui::Timer &Timer1() { return *m_timer1; }

protected:
    TMyDialogFrame(TDmMyDialog *dm, const QString &onek, int katman);
    // Parents the frame on the main form, places it and starts the time-out when sure != 0.
    void kurulumuBitir(int sure, bool oneGetir = true);
    // Hide and ask the module to free this frame on the next turn.
    void kapanisIste();
    bool mobilMi() const;

    virtual void ZemineBasildi() {}
    virtual void PaneleBasildi() {}
    virtual void Timer1Timer() {}
    // Which kind of dialog the frame announces itself as.
    virtual ui::ErisimMetni erisimTuru() const { return ui::ErisimMetni::Pencere; }

    bool eventFilter(QObject *o, QEvent *e) override;
    void keyPressEvent(QKeyEvent *e) override;
    void showEvent(QShowEvent *e) override;
    // While the frame blocks the screen, Tab and Shift+Tab go round its own controls.
    bool focusNextPrevChild(bool next) override;

    // The panel's gradient: light grey at the top, silver at the bottom.
    static constexpr ui::AlphaColor kPanelUst = 0xFFF7F7F7;
    static constexpr ui::AlphaColor kPanelAlt = 0xFFC0C0C0;
    // Caption of button 1 (OK) or 2 (Cancel) in the language dil.
    static QString butonYazisi(int hangisi, quint8 dil);

    // Helpers for the band layouts.
    static QWidget *bant(QWidget *parent, const char *ad, double h);
    QPushButton *dugme(QWidget *parent, const char *ad, const QString &yazi, int fontSize, double w);
    ui::LabelWidget *mesajEtiketi(QWidget *parent, const QString &mesaj, int fontSize, bool ortali);
    // The centred OK and Cancel pair in the button band (OK at the left).
    std::pair<QPushButton *, QPushButton *> tamamIptalCifti(QWidget *lyButon, const DialogMetrics::Bands &b);

    QPointer<TDmMyDialog> DmMyDialog;
    QPointer<ui::LabelWidget> m_erisimMesaji; // the message label (mesajEtiketi)
    int m_katman;
    DialogMetrics::Screen m_ekran;
    std::unique_ptr<ui::Timer> m_timer1;
};
