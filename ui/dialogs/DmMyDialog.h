#pragma once

// The dialog service of the room and game side: message boxes, OK/Cancel confirmations, text
// input boxes, toasts and caller frames as modal dialogs over the main form, on ten numbered
// layers (one dialog per layer; a new dialog on a busy layer replaces the old one). A result
// never reaches the caller from inside a button handler: the dialog hides itself, the module
// frees it on the next turn, and the caller's callback runs from a result queue that a 30 ms
// timer drains one task at a time. No nested event loop is ever started.
//
// The dimmed cover blocks the keyboard as well as the mouse: while a blocking dialog is up the
// focus is kept inside the top one and key events for anything else on the main form are
// dropped.

#include "common/BuildIdentity.h"
#include "ui/base/Clock.h"
#include "ui/dialogs/DialogMetrics.h"
#include "ui/dialogs/DialogTypes.h"
#include "ui/dialogs/frHintDialog.h"
#include "ui/dialogs/frMyFrameDialog.h"
#include "ui/dialogs/MyDialogFrame.h"

#include <QObject>
#include <QPointer>
#include <QWidget>

#include <array>
#include <deque>
#include <memory>
#include <vector>

class TMyKlavyeYokEtFrame;

class TDmMyDialog : public QObject
{
    Q_OBJECT
public:
    // mainFrm: parent of every dialog frame; klavye: keyboard-avoidance object (may be null);
    // xcarpan, ycarpan: layout factors; DikeyScW, DikeyScH: portrait screen sizes in layout
    // units; dilindis: language of the button captions (1 Turkish, 2 English).
    TDmMyDialog(QWidget *mainFrm, TMyKlavyeYokEtFrame *klavye, double xcarpan, double ycarpan, int DikeyScW,
                int DikeyScH, quint8 dilindis, bool yataycalis, ui::Clock &clock = ui::systemClock(),
                TPlatForm platform = BuildIdentity::kPlatform);
    // Frees every dialog; queued callbacks (also theirs) never run.
    ~TDmMyDialog() override;

    static constexpr int kKatmanSayisi = 10;
    static constexpr int kProcGorevMs = 30;

    // --- Showing (each replaces the dialog on its layer) ---------------------------------
    // A callback is bound to `baglam` when given: it is skipped if that object is gone by then.
    void MyShowMessage(const QString &Mesaj, int Sure, int katmanNumarasi, bool ortali = true,
                       double ekrWOran = 0, double ekrHOran = 0);
    void MyShowMessage(const QString &Id, QObject *baglam, TMyShowOkProc_ MyShowOk, const QString &Mesaj, int Sure,
                       int katmanNumarasi, bool ortali = true, double ekrWOran = 0, double ekrHOran = 0);
    void MyShowHint(const QString &Mesaj, int Sure, TZeminTiklamaTur_ ZeminTiklama, int katmanNumarasi,
                    double ekrWOran = 0);
    // A toast that stays until replaced or closed (background blocked).
    TfrHintDialog *MyShowHint(const QString &Mesaj, int katmanNumarasi, double ekrWOran = 0);
    TfrHintDialog *MyShowHint(const QString &Id, QObject *baglam, TMyShowOkProc_ MyShowOk, const QString &Mesaj,
                              int Sure, TZeminTiklamaTur_ ZeminTiklama, int katmanNumarasi, double ekrWOran = 0);
    // OK/Cancel; after `sure` ms (0: never) it answers Cancel.
    void MyMsgdialog(const QString &mesaj, int sure, const QString &Id, QObject *baglam,
                     TMyDialogResultProc_ MyDialogResult, int katmanNumarasi, double ekrWOran = 0);
    void MyInputDialog(const QString &mesaj, int sure, const QString &Id, int maxlen, bool sifreli,
                       bool baslikortali, QObject *baglam, TMyInputDialogResultProc_ InputDialogResultProc,
                       int katmanNumarasi, double ekrWOran = 0);
    // Hosts `frame` (the dialog takes it over and frees it with itself).
    TfrMyFrameDialog *MyFrameDialog(QWidget *frame, int sure, double yukseklikorani, bool zemineBasincaYokEt,
                                    int katmanNumarasi, double ekrWOran = 0, int sabitW = 0, int sabitH = 0,
                                    bool RectUzerineKoy = true);
    // The first MyShowHint on the next turn (for callers inside the handler of the dialog
    // that the toast replaces). Every toast asked for is shown, in order.
    void TimerMyShowHint(const QString &Mesaj, int Sure, TZeminTiklamaTur_ ZeminTiklama, int katmanNumarasi);

    // --- Closing ---------------------------------------------------------------------------
    // Hides the dialog that is on the layer now and frees it on the next turn (a dialog shown
    // there meanwhile survives). Every request is carried out, also several in one turn.
    void frYokEtTimer(int katmanNumarasi);
    // Frees the dialog on a layer now and queues its callback.
    void frYokEt(int katmanNumarasi);
    // Layers 1 to 10 in this order, and the toasts parked for the next turn (TimerMyShowHint).
    void frYokEtHepsi();

    // --- Queries ---------------------------------------------------------------------------
    TMyDialogFrame *GetEnUstFrame() const;
    TMyDialogFrame *GetFrame(int katmanNumarasi, bool gizle);
    bool ekrandaDialogVarMi() const;
    int EnUsttekiKatmanNo() const { return m_EnUsttekiKatmanNo; }
    int kuyruktakiGorevSayisi() const { return int(ProcGorevList.size()); }

    // --- Services for the frames -----------------------------------------------------------
    int TekilisimNumaraVer();
    void DialogGolge(QWidget *eklenecekNesne);
    void BringToFrontMe(QWidget *frm);
    void katmanNilYap(int katmanNumarasi, QWidget *frm);

    QWidget *mainFrm() const { return m_mainFrm.data(); }
    const DialogMetrics::Screen &ekran() const { return m_ekran; }
    quint8 dilindis() const { return m_dilindis; }
    ui::Clock &clock() const { return m_clock; }
    bool mobilMi() const;
    TMyKlavyeYokEtFrame *klavye() const;

    // The dialog that currently blocks the screen: the front-most visible blocking frame.
    TMyDialogFrame *kilitleyenUstFrame() const;

protected:
    bool eventFilter(QObject *o, QEvent *e) override;

private:
    template <class F>
    F *goster(int katmanNumarasi, F *frame);
    void PlaceFrameOnLayer(TMyDialogFrame *frame, int katmanNumarasi);
    void QueueDialogResultTask(TProcGorev &&g);
    void ProcGorevTimerTimer();
    void YokEtTimerTimer();
    void HintTimerTimer();
    void odakGuncelle();
    // Gives the keyboard to the first control on show of the form's window when no dialog holds
    // it and the focus rests nowhere or on a control not on show.
    void odagiGosterimdekineVer();
    bool dialogIcinde(const QWidget *w, const QWidget *frame) const;
    bool formda(const QWidget *w) const;
    // w lies in a dialog of one of the layers.
    bool birDialogda(const QWidget *w) const;
    // Covered by the frame that holds the form (assistive technology leaves it alone).
    bool arkadaMi(const QWidget *w) const;

    QPointer<QWidget> m_mainFrm;
    QPointer<TMyKlavyeYokEtFrame> m_klavye;
    DialogMetrics::Screen m_ekran;
    quint8 m_dilindis;
    ui::Clock &m_clock;
    TPlatForm m_platform;

    std::array<QPointer<TMyDialogFrame>, kKatmanSayisi + 1> frameler; // index 1..10
    int m_EnUsttekiKatmanNo = 0;
    int TekilisimNumara = 0;

    std::deque<TProcGorev> ProcGorevList;
    std::unique_ptr<ui::Timer> ProcGorevTimer;

    struct BekleyenKapanis
    {
        int katman;
        QPointer<TMyDialogFrame> frame;
    };
    std::vector<BekleyenKapanis> bekleyenKapanislar;
    std::unique_ptr<ui::Timer> YokEtTimer;

    struct BekleyenIpucu
    {
        QString GMesaj;
        int GSure;
        TZeminTiklamaTur_ GZeminTiklama;
        int GkatmanNumarasi;
    };
    std::vector<BekleyenIpucu> bekleyenIpuclari;
    std::unique_ptr<ui::Timer> HintTimer;

    QPointer<QWidget> m_oncekiOdak; // focus before the first blocking dialog
    // The control that had the focus before m_oncekiOdak when it lost it by being disabled (a menu
    // row that waits, disabled, for the list it asked for): the focus goes back to it when it is
    // on show and enabled again as the dialog goes.
    QPointer<QWidget> m_oncekiOdakSahibi;
    // The last control disabled with the focus in it, and the one the focus went on to then.
    QPointer<QWidget> m_devredenOdak, m_devralanOdak;
    // Per layer, the control its dialog had when a dialog above took the focus from it.
    std::array<QPointer<QWidget>, kKatmanSayisi + 1> m_katmanOdagi;
    bool m_odakKayitli = false;
};
