#pragma once

// The registry of the Plus dialogs: every open Plus dialog by the string id its caller chose.
// Opening a dialog under an id that is open replaces the old one. An answered dialog hides
// itself and hands itself over (YokEtBeni); the registry frees it on the next turn and only then
// runs its result callback, so a callback never runs inside the dialog's own handlers and never
// sees the dialog: looking its id up gives none, and it may open a new dialog under that id.
//
// Whatever frees a dialog takes it out of both lists first, so no dialog is freed twice, and a
// dialog freed at once while it waits to be freed still reports its answer, once, in its place
// in the queue. A report due when a dialog goes outside a flush (replaced, closed by id, freed
// with its surface) runs on the next turn, never inside the call that freed it.

#include "ui/base/Clock.h"
#include "ui/base/Erisilebilirlik.h"
#include "ui/base/RectWidget.h"
#include "ui/plus/PlusTypes.h"

#include <QObject>
#include <QPointer>
#include <QVector>
#include <QWidget>

#include <deque>
#include <functional>
#include <memory>

class TEkran;
class TDialogYonetici;

// The common part of every Plus dialog: id, surface, screen context, the dim background and the
// closing protocol. To assistive technology a dialog (a message box or a toast an alert) whose
// message is its description; Escape answers a dialog that has a cancel. A dialog that holds its
// surface (it covers all of it and takes every press there) holds the keyboard too: the focus
// moves into it when it opens (its first control, or the dialog itself when it has none, as a
// toast), Tab and Shift+Tab go round its own controls, and when it goes the focus returns to
// where it was.
class TPlusDialog : public QWidget, public ui::IErisilebilir
{
    Q_OBJECT
public:
    ~TPlusDialog() override;

    QAccessible::Role erisimRolu() const override { return QAccessible::Dialog; }
    QString erisimAdi() const override;
    QString erisimAciklamasi() const override;
    // What Escape does: false when the dialog has no cancel. By default the key of the dialog
    // whose name says cancel or close (ui::iptalTusunaBas), unless the dialog opted out.
    virtual bool IptalTusu();

    const QString &id() const { return m_id; }
    QWidget *getZemin() const { return zemin.data(); }

    // The report due when the dialog goes (empty: none); taken once.
    std::function<void()> takeReport();
    // Re-computes the size from the surface; with timerKullanma false it does it once more 50 ms
    // later.
    virtual void OrientationChanged(bool timerKullanma) { Q_UNUSED(timerKullanma); }
    // The control a surface dialog hosts; none for the others.
    virtual QWidget *hostedControl() const { return nullptr; }
    // Whether this is a toast (for the surface-based toast look-ups).
    virtual bool toastMu() const { return false; }
    // Whether the dialog holds its surface: shown on it, covering all of it, and taking every
    // press there (no mask lets presses through to the surface).
    bool zeminiTutuyor() const;
    // Takes the keyboard focus: the dialog's first control, or the dialog itself without one.
    // Nothing happens while the focus already rests inside the dialog.
    void odagiAl();

    ui::RectWidget *Rect1 = nullptr; // the dim background
    ui::Timer &Timer1() { return *m_timer1; }
    ui::Timer &TimertekrarAyarla() { return *m_timerTekrar; }

    static constexpr int kTekrarAyarlaMs = 50;

protected:
    // onek: the component-name prefix (a unique number is appended); dim: background opacity.
    TPlusDialog(TEkran *ekran, QWidget *zemin, const QString &id, const QString &onek, double dim);

    // The report of the answer, or of going unanswered; called once.
    virtual std::function<void()> raporHazirla() { return {}; }
    // Every derived destructor calls it first: a report not taken yet goes to the registry.
    void raporuTeslimEt();

    // Registers under the id (replacing an open dialog of that id).
    void kaydol();
    // Parents the dialog on its surface, covers it and brings it to the front.
    void zemineYerles();
    // Hide and hand over to the registry.
    void yokEtBeni();
    // The geometry over the surface (the whole surface by default).
    virtual void yerlesim();
    virtual void Timer1Timer() {}
    virtual void ZemineBasildi() {}
    virtual void KutuyaBasildi() {}
    void tekrarAyarlaBaslat();
    // Which kind of dialog this announces itself as.
    virtual ui::ErisimMetni erisimTuru() const { return ui::ErisimMetni::Pencere; }

    bool eventFilter(QObject *o, QEvent *e) override;
    void keyPressEvent(QKeyEvent *e) override;
    void showEvent(QShowEvent *e) override;
    // While the dialog holds its surface, Tab goes round the dialog's own controls.
    bool focusNextPrevChild(bool next) override;

    QPointer<TEkran> ekran;
    QPointer<QWidget> zemin;
    QPointer<TDialogYonetici> yonetici;
    QString m_id;
    bool metodCagir = false;
    double X = 1; // the layout factor
    QWidget *m_kutu = nullptr; // the box (Rect2), when it has one
    QPointer<QWidget> m_erisimMesaji; // the message label, when it has one
    std::unique_ptr<ui::Timer> m_timer1;
    std::unique_ptr<ui::Timer> m_timerTekrar;

private:
    // Gives the focus back to the control that had it when the dialog opened, where that control
    // can take it and the focus is not elsewhere already. True when it moved.
    bool oncekiOdagaDon();

    bool m_raporAlindi = false;
    QPointer<QWidget> m_oncekiOdak; // the focus when the dialog opened
};

class TDialogYonetici : public QObject
{
    Q_OBJECT
public:
    explicit TDialogYonetici(ui::Clock &clock = ui::systemClock());
    // Frees every dialog; no result callback runs from here (the owner is going away).
    ~TDialogYonetici() override;

    void EkleBeni(const QString &id, TPlusDialog *nesne);
    void CikartBeni(TPlusDialog *nesne);
    void YokEtBeni(TPlusDialog *nesne);
    bool BuIdliyiYokEt(const QString &id);
    TPlusDialog *BuidliyiVer(const QString &id) const;
    QWidget *getParent(const QString &id) const;
    QWidget *YuzeyDialogUzerindekiNesneyiVer(const QString &id) const;
    void YuzeyDialogPlusKapat(QWidget *uzerindeki);
    bool ZeminiBuOlanHintiYokEt(QWidget *zemin);
    void ZeminiBuOlanHintSetText(QWidget *zemin, const QString &mesaj);
    // Frees every dialog: answered ones report (once), unanswered ones do not (except a
    // confirmation that reports Cancel when freed unanswered).
    void TumunuYokEt();
    void OrientationChanged();

    // A report of a dialog freed outside the registry's own paths (its destructor calls it).
    void RaporBirak(TPlusDialog *nesne, std::function<void()> rapor);

    int acikSayisi() const;
    int bekleyenSayisi() const { return int(yokEtListe.size()); }
    QVector<TPlusDialog *> dialogListesi() const;
    ui::Clock &clock() const { return m_clock; }

    // Whether an open dialog covers w (a widget of the dialog's surface stacked behind it).
    bool arkadaMi(const QWidget *w) const { return ortenDialog(w) != nullptr; }
    // The dialog that covers w: one that holds its surface (a toast that does too), with w on
    // that surface stacked behind it; none when w is not covered.
    TPlusDialog *ortenDialog(const QWidget *w) const;

private:
    struct Bekleyen {
        TPlusDialog *dlg = nullptr; // null once the dialog is gone (a report may remain)
        std::function<void()> rapor;
    };
    void zamanla();
    void FlushPlusDialogQueue();
    // Takes the dialog out of both lists and frees it; its report (if any) is returned.
    std::function<void()> serbestBirak(TPlusDialog *d);
    // Frees at once; a report goes into the queue at the dialog's place (or the end).
    void hemenSerbestBirak(TPlusDialog *d);
    TPlusDialog *ilkIdli(const QString &id) const;
    static void calistir(const std::function<void()> &r)
    {
        if (r)
            r();
    }

    ui::Clock &m_clock;
    std::unique_ptr<ui::Timer> m_timer;
    // Dialogs answered or closed, waiting to be freed, in the order they were handed over.
    std::deque<Bekleyen> yokEtListe;
    // Every open dialog in order of registration. A dialog leaves both lists in its destructor,
    // so the pointers here are always alive.
    QVector<TPlusDialog *> dialoglar;
    bool m_kapaniyor = false;
};
