#pragma once

// The pieces both table surfaces build alike, the online one and the one against the computer:
// the score badges at their default places, the balloon alert (a white rounded box with one
// line of text) and the flat panels with a shadow that hold menus and bands. The surfaces own
// what these make (through the widget parent). Main thread only.

#include "tables/SkorNick.h"

#include <QList>
#include <QObject>
#include <QPointF>
#include <QPointer>
#include <QString>

#include <array>
#include <cstdint>
#include <functional>

class IAltYapiKabuk;
class QWidget;
namespace ui {
class LabelWidget;
class RectWidget;
} // namespace ui

namespace yuzeyparcalari {

// Where the badges stand by screen seat until the game lays the table out. The own rack fills
// about the bottom 1/3.89 of the table: the own badge stands above it at the left edge, left of
// the discard area the game lays out 80 units in from the edge; the opposite badge is centred on
// the top edge; the side badges are centred in the band between the top icons (ustKenar high)
// and the rack.
std::array<QPointF, 4> VarsayilanRozetYerleri(double XCarpan, double YCarpan, float ekrW, float ekrH,
                                              float skorNickBoyutCarpan, float ustKenar);

// A badge for a screen seat, placed and shown; gercekYer gives the real seat it stands for,
// tutulan the dropped player its empty seat is kept for.
TSkorNick *RozetKur(QWidget *zemin, IAltYapiKabuk *kabuk, uint8_t ekranYerNo, TSkorNickClicked tiklandi,
                    float skorNickBoyutCarpan, TSkorNickResimYukle resimYukle, QPointF yer,
                    TSkorNickGercekYer gercekYer, TSkorNickTutulan tutulan);

// A flat panel without a border: its fill, rounded corners of the given radius (0: square), and
// the shell's shadow at the given distance and softness when there is a shell.
ui::RectWidget *DuzPanel(QWidget *ebeveyn, const QString &ad, TAlphaColor dolgu, double kose, IAltYapiKabuk *kabuk,
                         float golgeUzaklik, float golgeYumusaklik);

// The balloon alert: a white box of at least 230 x 25 units with rounded corners and a shadow,
// its text centred in it, hidden and transparent for taps; read as status text.
struct TBalonUyari
{
    ui::RectWidget *kutu = nullptr;
    ui::LabelWidget *yazi = nullptr;
};
TBalonUyari BalonUyariKur(QWidget *ebeveyn, double XCarpan, double YCarpan, IAltYapiKabuk *kabuk);
// Puts a text in the balloon and sizes the box so the text reads to its end: one line as wide as
// it needs (at least the usual 230 units, at most twice that and never wider than enFazlaW), then
// as many more lines as it takes, the box growing in height. The caller places the box.
void BalonUyariYaz(const TBalonUyari &b, const QString &mesaj, double XCarpan, double YCarpan, int enFazlaW);

// Keeps a surface's panels (chat, menus, alerts, speech balloons) above the game's pieces on
// their common parent: whenever another child of the zemin comes to the front (a tile drawn or
// discarded, the pile's count, the hand label) or a new one is added, the panels go back on top in
// their own order among themselves. A panel that the surface raises keeps its place among the
// panels. Owned by the surface (a child object of it); main thread.
class TPanelKatmani : public QObject
{
public:
    // (An event filter goes with its object: nothing to undo when it is freed.)
    TPanelKatmani(QWidget *zemin, QObject *sahip);
    // A panel: a child of the zemin that stays above the pieces.
    void ekle(QWidget *panel);
    // Puts the panels back above every other child of the zemin (nothing when they are already).
    void usteGetir();
    // A panel that hides what lies under it (the chat page, the table menu): while it shows,
    // assistive technology finds nothing of the zemin it covers showing and can press nothing
    // there, as the eye and the pointer cannot reach it, and the keyboard stays in it: it takes
    // the focus on its first control when it opens, Tab and Shift+Tab go round its own controls,
    // Escape runs kapat (what its close key does), and when it closes the focus goes back to the
    // control that had it before.
    void ortenPanelEkle(QWidget *panel, std::function<void()> kapat);
    // Controls shown beside a covering panel while it shows (the room's tab headers beside the
    // table menu): their Tab stops on show join the panel's round, before its own, and from one
    // of them Tab, Shift+Tab and Escape are the panel's. Null: none. Set again for each showing.
    void ortenPanelinYanindakiler(QWidget *panel, QWidget *yanindakiler);
    // The control the keyboard goes back to when the shown covering panel closes (the key whose
    // press opened it), in place of the one that had the keyboard as it opened.
    void ortenPaneliAcan(QWidget *panel, QWidget *acan);
    // Whether a shown covering panel lies over the whole of w.
    bool ortuluMu(const QWidget *w) const;

protected:
    bool eventFilter(QObject *o, QEvent *e) override;

private:
    struct TOrtenPanel
    {
        QPointer<QWidget> panel;
        std::function<void()> kapat;
        QPointer<QWidget> oncekiOdak; // where the focus was when it opened
        QPointer<QWidget> yanindakiler; // controls shown beside it, in its Tab round
    };
    TOrtenPanel *orten(const QWidget *panel);
    // The Tab stops of a shown covering panel's round: those beside it on show, then its own.
    static QList<QWidget *> turDuraklari(const TOrtenPanel &p);

    bool panelMi(const QObject *o) const;
    void izle(QObject *o);
    // The shown covering panel that holds w (w itself or a widget inside it), or null.
    TOrtenPanel *tutanPanel(const QWidget *w);
    void odakDegisti(QWidget *yeni);
    void ortenAcildi(TOrtenPanel &p);
    void ortenKapandi(TOrtenPanel &p);
    // Tab (ileri) or Shift+Tab inside a covering panel: the next of its controls, round.
    void panelIcindeGez(const TOrtenPanel &p, bool ileri);

    QPointer<QWidget> m_zemin;
    QList<QPointer<QWidget>> m_paneller;
    QList<TOrtenPanel> m_ortenler;
    QPointer<QWidget> m_tusDinlenen; // the focus inside a covering panel, whose keys are watched
    bool m_calisiyor = false;
};

} // namespace yuzeyparcalari
