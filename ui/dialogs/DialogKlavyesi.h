#pragma once

// The keyboard rules every dialog and panel of the client shares, so that a user without a mouse
// meets one behaviour everywhere: Tab and Shift+Tab go round the controls of a dialog that holds
// the screen, never to what lies behind it; Escape does what the cancel or close key of the
// dialog or panel does (the key it names, or else the one whose name says cancel or close, so a
// new dialog has Escape without asking for it), but first closes a popup or menu on show over it,
// which alone goes; and a focus handed back when a dialog goes lands on a control on show. Used by the layered dialogs (TMyDialogFrame, TDmMyDialog), the Plus
// dialogs (TPlusDialog), the hosts of panels and the screens and panels that name their cancel
// key. Main thread.

#include <QList>
#include <QPointer>
#include <QRect>
#include <QWidget>

#include <functional>
#include <memory>

namespace ui {

// The controls of a dialog that Tab reaches, in the window's Tab order.
QList<QWidget *> dialogTabKontrolleri(QWidget *dialog);
// Tab (ileri) or Shift+Tab inside a dialog that holds the screen: the focus goes to the next
// (previous) of the dialog's own controls, round from the last to the first; to the dialog
// itself when it has none.
void dialogdaTab(QWidget *dialog, bool ileri);
// Tab (ileri) or Shift+Tab round the stops l, in their order: the focus goes to the stop after
// (before) the one that has it, round from the last to the first; to the first (last) when none
// has it. Nothing when l is empty.
void durakTuru(const QList<QWidget *> &l, bool ileri);

// Whether w can hold the keyboard where a user sees it: shown and enabled, some of it on show
// inside its window (no zero size, not scrolled or clipped away), and not covered by a dialog.
bool gosterimdeOdaklanabilir(const QWidget *w);
// The first control of the window in Tab order that can hold the keyboard on show; null when
// there is none.
QWidget *gosterimdekiIlkKontrol(QWidget *pencere);

// What a key's name says Escape may do with it, by rank: a cancel key ("İptal", "Vazgeç", "Hayır"),
// a close key ("Kapat", also the × picture named so), the exit key ("Çıkış"), and "Tamam", a close
// key only where it is the only key of its dialog or panel. English captions count too.
enum class IptalTuru { Yok = 0, Tamam, Cikis, Kapat, Iptal };
IptalTuru iptalTuru(const QString &ad);

// Names tus the cancel or close key of alan: a screen hosted in a dialog, or a panel that closes
// with a key of its own. Escape inside alan presses it, and a dialog that hosts alan asks for it
// (iptalTusunaBas) when Escape comes to the dialog itself. The naming lives as long as alan.
void iptalTusuAta(QWidget *alan, QWidget *tus);
// Makes alan a panel that closes with a key of its own, which it need not name: Escape inside it
// presses the key iptalTusu finds there. A host of panels calls it for each place it shows one,
// so a new panel has Escape without a line of its own. A screen hosted in a dialog is such a
// panel already.
void iptalAlani(QWidget *alan);
// Escape inside alan presses no key of it: a screen whose close-looking key does more than close.
// A deliberate exception, named where it is made (a message box is none: its lone "Tamam" only
// closes it, and Escape presses it).
void iptalTusuYok(QWidget *alan);
bool iptalTusuYokMu(const QWidget *alan);
// Escape inside alan does islem: a window whose close has no key on show (its title bar's close).
void iptalIslemiAta(QWidget *alan, std::function<void()> islem);
// The screens and panels under kok (kok included) that settled their Escape here: named a key,
// made themselves a panel or opted out (a check that walks a screen for its keys).
QList<QWidget *> iptalAlanlari(QWidget *kok);
// The key Escape presses inside alan: the one named with iptalTusuAta; else, unless alan opted
// out, the key on show and enabled in alan (not inside a panel of its own within it) whose name
// has the highest IptalTuru, the first in alan's order among equals; null when there is none.
QWidget *iptalTusu(QWidget *alan);
// Makes menu a popup or menu that lies over what is under it. While it is on show, Escape inside
// it, or inside a dialog or panel that holds it (iptalTusunaBas), closes it alone with kapat (none:
// it is hidden), and the keyboard, when it was in the menu, goes to acan (the control that opened
// it) when that is on show. A second call changes kapat and acan. Every kind of popup calls it for
// its instances, so a new popup closes alone without a line of its own.
void menuKatmani(QWidget *menu, std::function<void()> kapat = {}, QWidget *acan = nullptr);
// The menus under kok (kok included) that are on show, the one shown last first.
QList<QWidget *> acikMenuler(QWidget *kok);
// Closes the innermost menu on show in alan: the one that holds the keyboard, else the one shown
// last. True when one went.
bool menuyuKapat(QWidget *alan);
// Which keys iptalTusunaBas may press: only the one alan named, or that one or else the one found.
enum class IptalArama { Adli, AdliVeTaninan };
// Escape inside alan: closes the innermost popup or menu on show in it (menuyuKapat), and only
// that; else does the action alan named (iptalIslemiAta); else presses alan's cancel or close key
// (iptalTusu) the way a user presses it (its default action; a Qt button is clicked at once), when
// it is on show and enabled; true
// when it did one of them. A panel that went from show with the keyboard
// in it gives the keyboard to the key (the key that opens it again) when that is on show.
bool iptalTusunaBas(QWidget *alan, IptalArama arama = IptalArama::AdliVeTaninan);

// What opened a thing that comes over or in place of part of a screen (a dialog, a page, a menu):
// the control, the part of the screen that held it and where it stood in its window then.
struct AcanKaydi
{
    QPointer<QWidget> acan;
    QPointer<QWidget> yuva;
    QRect yer;
    // What opened the thing that held acan then, kept should that thing go with acan.
    std::shared_ptr<const AcanKaydi> ust;
};
// The record of acan as a thing it opened comes. A control of a thing that went (the row of a menu
// that closed as it ran, a waiting note the answer replaced) hands on what opened that thing.
AcanKaydi acanKaydi(QWidget *acan);
// The one rule of where the keyboard goes when a thing goes (a dialog, a page or a menu), whatever
// closed it and however late: back to the control that opened it when that is on show (a menu that
// closes as its row runs showing again for it, a list bringing the row into view); where that
// control lies in a thing that went too, to what opened that one; where it is gone, to the control
// on show nearest to where it stood, in the part of the screen that held it; where a screen that
// came in place of its own holds the window, to that screen's first control on show, and back to
// the control when its screen comes again before the user presses anything. Returns the control
// that took the keyboard (null: none).
QWidget *acanaDon(const AcanKaydi &kayit);
// Makes sey a thing that gives the keyboard back to what opened it by acanaDon: as it shows it
// takes what opened it (the control whose press shows it, else the control with the keyboard
// then), and when it is hidden with the keyboard in it, it gives the keyboard back. A thing freed
// while on show calls acaninaDonenGidiyor first.
void acaninaDonen(QWidget *sey);
// sey (acaninaDonen) goes now (freed, or hidden by its owner): the keyboard of its window, when it
// is in sey, goes back by acanaDon. True when it went somewhere.
bool acaninaDonenGidiyor(QWidget *sey);

} // namespace ui
