#pragma once

// What the client's own controls tell screen readers and UI-automation tools. The controls draw
// themselves, so Qt would only see anonymous rectangles; every control of the toolkit therefore
// describes itself through IErisilebilir (role, name, state, value and its default action), and
// one accessibility factory, installed on first use, turns that into Qt's accessibility
// interfaces (and through them into the desktop's accessibility bus). A screen can describe
// any widget where it builds it (a picture-only button, a tap region of a picture) with
// erisimTanimla; what it sets there wins over the control's own description. A control that
// paints its items itself (a list drawn in one widget) describes them as items, which become its
// accessible children.
//
// A control with a press or toggle action can be reached with Tab and pressed with Enter or
// Space (the action runs exactly what a tap runs; on a check box Space toggles and Return
// presses the screen's default button); while the user works the keyboard a ring shows which
// control of the program has the focus.
//
// Main thread only, like every widget.

#include <QAccessible>
#include <QList>
#include <QPointer>
#include <QRect>
#include <QString>
#include <QStringList>
#include <QWidget>

#include <algorithm>
#include <functional>
#include <optional>

namespace ui {

// Installs the factory (once; every toolkit control and erisimTanimla call it themselves).
void erisilebilirligiKur();

// One item that a control paints itself (a row of a list drawn in one widget), as assistive
// technology reads it.
struct ErisimOgesi
{
    QAccessible::Role rol = QAccessible::ListItem;
    QString ad;
    QString aciklama;
    QAccessible::State durum{};
    QRect alan;            // in the control's coordinates
    QStringList eylemler{}; // names from QAccessibleActionInterface; the first is the default
};

// A control's own description. The name set with QWidget::setAccessibleName wins over
// erisimAdi, so a screen can rename any control.
class IErisilebilir
{
public:
    IErisilebilir();
    virtual ~IErisilebilir() = default;

    virtual QAccessible::Role erisimRolu() const = 0;
    virtual QString erisimAdi() const { return {}; }
    virtual QString erisimAciklamasi() const { return {}; }
    virtual QString erisimDegeri() const { return {}; }
    // Adds the control's own flags (pressed, checked, selected...) to what Qt works out from
    // the widget (focus, disabled, invisible).
    virtual void erisimDurumu(QAccessible::State &) const {}
    // Names from QAccessibleActionInterface (pressAction, toggleAction); the first is the
    // default action.
    virtual QStringList erisimEylemleri() const { return {}; }
    virtual void erisimEylemiYap(const QString &) {}
    // True: the control is one object to assistive technology (its caption label and picture
    // are parts of it, not children of their own).
    virtual bool erisimYapragi() const { return false; }
    // Widgets that are this object's accessible children although they are not its widget
    // children (the tiles of a rack lie on the table surface); each of them names this object
    // with erisimEbeveyni.
    virtual QList<QWidget *> erisimCocuklari() const { return {}; }
    // True: erisimCocuklari are the only accessible children (the rack's body pictures are no
    // items of its list).
    virtual bool erisimYalnizCocuklari() const { return false; }
    // Items the control paints itself, its accessible children after its widgets: their count,
    // each one's description and its actions (by index; the control calls erisimOgeleriDegisti
    // whenever the items change, which drops the objects made for the old ones).
    virtual int erisimOgeSayisi() const { return 0; }
    virtual ErisimOgesi erisimOgesi(int) const { return {}; }
    virtual void erisimOgeEylemiYap(int, const QString &) {}
    // A key that names an item for as long as it lives (the serial number of a line), and the
    // index of the item that has it now (-1: gone). The object made for an item follows its key,
    // so an item that comes or goes (erisimOgesiEklendi, erisimOgesiGidiyor) leaves the others'
    // objects as they are. By default the key is the index.
    virtual quint64 erisimOgeAnahtari(int i) const { return quint64(i); }
    virtual int erisimOgeSirasi(quint64 anahtar) const
    {
        return anahtar < quint64(std::max(0, erisimOgeSayisi())) ? int(anahtar) : -1;
    }
};

// A screen behind a dialog: the owner (a dialog module, or a surface whose panel covers its
// pieces) answers for a widget whether an open dialog covers it. While it does, assistive
// technology finds the widget (and the items it paints) not showing and cannot press it, as the
// dialog keeps the pointer and the keyboard from it. This holds for the toolkit's controls and for
// plain Qt widgets (buttons, edits, labels, lists) alike: the factory wraps Qt's own interface of
// a plain widget, which otherwise answers as Qt does. The answer is asked for as long as the
// owner lives.
void erisimOrtusuKur(QObject *sahip, std::function<bool(const QWidget *)> ortuluMu);
// Whether an open dialog covers w now (for the toolkit's own controls and tests).
bool erisimdeOrtulu(const QWidget *w);

// A description a screen gives a widget where it builds it. Unset parts fall back to the
// widget's own description.
struct ErisimTanimi
{
    std::optional<QAccessible::Role> rol{};
    std::function<QString()> ad{};       // a name that changes; a fixed one: setAccessibleName
    std::function<QString()> aciklama{};
    std::function<QString()> deger{};    // also read as the control's (read-only) text
    std::function<void(QAccessible::State &)> durum{};
    std::function<void()> bas{};         // the press action
    std::function<void()> degistir{};    // the toggle action (a switch)
    std::optional<bool> yaprak{};
    // Kept by erisimEbeveyni; erisimTanimla leaves it as it was when unset here.
    QPointer<QWidget> ebeveyn{};
};

// Describes w (replacing an earlier description of it); the description lives as long as w.
// A widget with a press or toggle action becomes reachable with Tab and answers Enter and
// Space.
void erisimTanimla(QWidget *w, ErisimTanimi tanim);
// A picture or region that works as a push button: role, fixed name and press action.
void erisimDugmesi(QWidget *w, const QString &ad, std::function<void()> bas);

// Names the accessible parent of a widget that lies elsewhere in the widget tree. It counts
// only while that parent lists the widget among its erisimCocuklari.
void erisimEbeveyni(QWidget *cocuk, QWidget *ebeveyn);
// Makes a control that can be pressed reachable with Tab (a press of the pointer does not take
// the focus) and lets Enter and Space run its default action. Toolkit controls call it
// themselves.
void erisimKlavyesiAc(QWidget *w);

// Names the default button of a screen: Return on a check box inside it presses that button
// (Space toggles the check box). A screen without one leaves Return on a check box to the
// screen around.
void erisimVarsayilanDugmesi(QWidget *ekran, QWidget *dugme);
// Marks a control that is never a screen's first focus while another can take it (the back
// button that stands on every screen of a host).
void odakSonda(QWidget *w);
// The first control of a screen in Tab order: visible, enabled, reachable with Tab, the ones
// marked with odakSonda only when there is no other. Null when the screen has none or is
// hidden.
QWidget *ilkKontrol(QWidget *ekran);
// Gives a newly shown screen its first focus: its first control, unless the focus already rests
// on a visible control of the screen (one the screen chose itself). True when it moved.
bool ilkKontroleOdaklan(QWidget *ekran);
// The controls under alan that Tab can reach (shown or not, alan itself among them when it can
// take the focus), in the order Tab reaches them now.
QList<QWidget *> sekmeDuraklari(QWidget *alan);
// Puts the controls one after the other in Tab order, as the screen shows them; a null one (a
// control the screen does not have) is left out. What followed the first before follows the last.
// Call it once the controls lie in the window they show in: a part still without a parent keeps
// its order.
void sekmeSirasi(const QList<QWidget *> &sira);
// Puts the Tab stops under blok, in their own order, right after the last Tab stop under onceki
// that is not blok's: a part seen after another (a bar under the content, a strip beside
// another) comes after it in Tab order whichever was made first. Nothing moves when onceki
// has no stop of its own.
void sekmedeArkasina(QWidget *blok, QWidget *onceki);

// A control's own items (IErisilebilir::erisimOgesi) changed: the accessible objects made for the
// old ones become invalid and go, and assistive technology is told to read them again.
void erisimOgeleriDegisti(QWidget *w);

// A control's item (erisimOgesi) at this index is new: assistive technology is told that this
// one was made and, when it is on show, that it is shown, so a screen reader reads a new line of
// a conversation as it comes. The other items are left alone: a new item costs the same events
// whatever the control already holds (its items have keys, erisimOgeAnahtari).
void erisimOgesiEklendi(QWidget *w, int sira);
// A control's item at this index is about to go (the oldest line makes room for a new one), the
// others staying: assistive technology is told it is destroyed, and its object goes.
void erisimOgesiGidiyor(QWidget *w, int sira);
// A widget that stands for one new item of a conversation (a line of the messenger's chat) was
// made: assistive technology is told it was added to its parent, as erisimOgesiEklendi tells a
// painted item. Call it before the widget is shown; Qt tells the showing itself, and only when
// the widget really comes on show.
void erisimCocuguEklendi(QWidget *cocuk);
// Also told of every announcement above (erisimOgesiEklendi, erisimOgesiGidiyor,
// erisimCocuguEklendi, erisimOgesininAdiDegisti, an item's description and state changes below
// and a control's state change, erisimDurumuDegisti) while sahip lives, whether or not a screen
// reader listens: a log or a check of what is announced.
void erisimDuyurulariniDinle(QObject *sahip, std::function<void(QAccessibleEvent *)> dinleyici);
// The name of a control's item changed (a run was added to a line of a conversation).
void erisimOgesininAdiDegisti(QWidget *w, int sira);
// The description of a control's item changed (a contact's state).
void erisimOgesininAciklamasiDegisti(QWidget *w, int sira);
// Flags of a control's item changed (a group opened or closed): degisen holds the flags that did.
void erisimOgesininDurumuDegisti(QWidget *w, int sira, QAccessible::State degisen);

// What a screen hosted in a dialog is called: its accessible name, or else its title (the text of
// its "LBaslik" title label), or else its window title; "" when it has none.
QString erisimBasligi(QWidget *cerceve);

// The part of w's rectangle that its ancestors leave on show, in w's coordinates: empty for a
// widget scrolled out of its view or lying outside its window.
QRect gorunenAlan(const QWidget *w);

// Tells assistive technology that a control's name or state changed (nothing while no
// assistive technology listens; a state change is also told to the listeners below).
void erisimAdiDegisti(QWidget *w);
void erisimDurumuDegisti(QWidget *w, QAccessible::State degisen);

// Runs a control's default action the way an assistive technology does (through Qt's
// accessibility interface). False when the control has no such action or is disabled or
// hidden.
bool erisimleBas(QWidget *w);

// One visible control that assistive technology cannot name.
struct IsimsizKontrol
{
    QPointer<QWidget> widget; // the control, or the widget the unnamed part belongs to
    QString rol;              // Qt's role name ("PushButton", ...)
    QString yol;              // object names from the root down, separated by '/'
};

// Walks the accessibility tree under kok and returns the visible controls (buttons, toggles,
// list items, tabs, edits, anything with a press or toggle action) that have no name and the
// lists read by a generic name or none ("Liste"). Hidden subtrees are skipped; the walk stops
// after a bounded number of objects.
QList<IsimsizKontrol> isimsizKontroller(QWidget *kok);

// Whether a name says nothing of what it names: empty, or a generic word alone or with a number
// ("Pencere", "Pencere 2", "Liste", "Form1").
bool genelAdMi(const QString &ad);
// Walks the accessibility tree under kok and returns the windows and dialogs on show that a screen
// reader would read by a generic name (genelAdMi) or none: "Pencere" tells a user nothing of
// what came up.
QList<IsimsizKontrol> genelAdliPencereler(QWidget *kok);

// The name of a role as Qt spells it ("PushButton").
QString rolAdi(QAccessible::Role rol);

// Whether a role stands for something a person operates (and so needs a name).
bool etkilesimliRolMu(QAccessible::Role rol);

// Short texts of the controls' descriptions (a row of the table below) in the client's
// language (1 Turkish, 2 English).
enum class ErisimMetni {
    YeniMesaj,      // a tab or row that carries the new-message mark
    Mesaj,          // message box
    Bilgi,          // toast
    Onay,           // confirmation
    MetinGirisi,    // text input box
    Pencere,        // a hosted frame
    RenkSecimi,     // colour picker
    YazismaAlani,   // a chat transcript
    Liste,          // a scrolling list
    Simge,          // a picture without text (an icon on a line of a conversation)
};
QString erisimMetni(ErisimMetni m, int dil = 1);

} // namespace ui
