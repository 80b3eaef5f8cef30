#pragma once

// The messenger's contact list on screen: the group headers with their open/closed arrows and
// counted captions, the contact rows (paid-member star, state icon, nick, menu icon) and the
// row menu (TMyPopUp). It paints only the rows in view from the list's model
// (TMsnListeModel), so a long list costs what is visible; it scrolls by wheel or by dragging,
// and tells taps from drags by the row rule (a press ends without a tap when the pointer leaves
// the pressed element, a title bar, a row or a row's menu icon, or moves more than 5 units
// vertically). It scrolls as the inertial scroll box does (ui::ScrollPhysics): a drag moves the
// rows, a quick flick goes on by itself and slows down, the wheel moves 60 units a notch; the
// box's timers run on the clock given. Off the phones a title bar shows the hand cursor. Taps
// reach the panel through IMsnListeSahibi. The keyboard reaches it with Tab: the arrow keys,
// Home and End move over its elements (the current one is framed and kept in view), Space and
// Return tap the current element as the pointer does, the menu key taps a row's menu icon. To assistive technology it is a list whose items are the group headers
// (expandable, pressed to open or close) and the contact rows of the open groups (named by the
// nick, described by the state and a waiting message; pressed as a tap, the menu icon as their
// menu action), in the order they are painted; the element the keyboard is on reads as focused,
// and the ones scrolled out of the view read as off the screen, with no area on it (a scroll
// tells assistive technology of the elements that came into the view or left it, never of all).
// Owned by its parent; main thread.

#include "messenger/model/MsnListeModel.h"
#include "ui/base/Clock.h"
#include "ui/base/Erisilebilirlik.h"
#include "ui/controls/MyButtonRect.h"
#include "ui/controls/ScrollPhysics.h"

#include <QHash>
#include <QSet>
#include <QImage>
#include <QPointer>
#include <QWidget>

#include <functional>
#include <map>
#include <optional>
#include <vector>

class TMyPopUp;

// What the contact list asks of the panel that shows it: the messenger panel implements it,
// tests give their own doubles. Main thread.
class IMsnListeSahibi
{
public:
    virtual ~IMsnListeSahibi() = default;
    // A tap on a group's title bar while no menu was open (the panel toggles the group).
    virtual void BaslikTiklandi(TMsnListeBaslik &baslik) = 0;
    // A tap on a contact row, away from its menu icon.
    virtual void HandleRowTap(TMsnListeSatir &satir) = 0;
    // A tap on a row's menu icon (the row's menu mark is already toggled).
    virtual void HandleRowMenu(TMsnListeSatir &satir) = 0;
    // A release on no element or on a title bar: closes a popup of the panel outside the list;
    // true when one was open.
    virtual bool MsnDisiPopupYokEt() = 0;
};

class TMsnListe : public QWidget, public ui::IErisilebilir
{
    Q_OBJECT
public:
    // sahip: the panel the taps go to (outlives the list). elImleci: the title bars show the hand
    // cursor (every platform but the phones). saat: the scrolling's time and timers.
    TMsnListe(QWidget *parent, TMsnListeModel &model, IMsnListeSahibi &sahip, bool elImleci = true,
              ui::Clock &saat = ui::systemClock());
    ~TMsnListe() override;

    TMsnListeModel &Model() { return m_model; }
    double Kaydirma() const { return m_kaydirma; }
    void KaydirmaAyarla(double y);
    double EnFazlaKaydirma() const;
    // The list has come into view (its tab shown): the scroll position is kept within the rows
    // at the list's present height and the scroll mark is drawn anew.
    void GorunurOlduBarlariAyarla();
    // The pane's rectangle (320 x s wide, centred).
    QRect Bolme() const;

    // The row menu: opens the popup for a row, or only closes it when it is open for that row.
    void PopupOlusturGoster(TMsnListeSatir &satir, const QStringList &secenekler, TLbChange secimEvent);
    bool PopUpYokEt();
    void popUpGizle();
    void PopupYokEtTimerdan();
    TMsnListeSatir *getPopupCikanBaslik() const { return m_popupSatiri; }
    TMyPopUp *Popup() const { return m_popup; }

    // Tests and the screenshot tool: what a press and release at a point would do.
    void BasVeBirak(QPointF nokta, double dikeyKayma = 0);
    int BoyananSatirSayisi() const { return m_boyananSatir; }

    QAccessible::Role erisimRolu() const override { return QAccessible::List; }
    int erisimOgeSayisi() const override;
    ui::ErisimOgesi erisimOgesi(int i) const override;
    void erisimOgeEylemiYap(int i, const QString &eylem) override;
    quint64 erisimOgeAnahtari(int i) const override;
    int erisimOgeSirasi(quint64 anahtar) const override;

protected:
    void paintEvent(QPaintEvent *e) override;
    void mousePressEvent(QMouseEvent *e) override;
    void mouseMoveEvent(QMouseEvent *e) override;
    void mouseReleaseEvent(QMouseEvent *e) override;
    void leaveEvent(QEvent *e) override;
    void wheelEvent(QWheelEvent *e) override;
    void resizeEvent(QResizeEvent *e) override;
    void keyPressEvent(QKeyEvent *e) override;
    void focusInEvent(QFocusEvent *e) override;
    void focusOutEvent(QFocusEvent *e) override;

private:
    const QImage &ikon(const QString &ad, int boyut);
    void bas(QPointF p);
    void surukle(QPointF p);
    void birak(QPointF p);
    // The hand cursor over a title bar, the arrow elsewhere.
    void imleciAyarla(QPointF p);
    void modelDegisti();
    // The scroll box learns the list's and the rows' heights.
    void olculeriVer();
    // The element the keyboard is on (an index into erisimElemanlari; none when the list is empty).
    std::optional<int> odakSirasi() const;
    // The keyboard moves to element i: it is kept in view, framed, and (duyur) told to assistive
    // technology.
    void odakla(int i, bool duyur = true);
    void odagiDuyur();
    // What a tap on an element does (menu: on a row's menu icon).
    void elemanaDokun(const TListeElemani &e, bool menu);
    // One element as assistive technology reads it: its key (a row's number, a header's id), its
    // place, and its description as it was when the list was last made (so an element that has
    // just gone can still be named while it is told to go).
    struct TErisimElemani
    {
        quint64 anahtar = 0;
        TListeElemani e;
        ui::ErisimOgesi oge; // without its area, which follows the scroll position
    };
    // Every element in painting order (headers and the rows of the open groups).
    const std::vector<TErisimElemani> &erisimElemanlari() const;
    std::vector<TErisimElemani> erisimListesiYap() const;
    // After changes of the model: the list made again, and assistive technology told only of the
    // elements that came, went or read otherwise (the others keep their objects).
    void erisimListesiniYenile();
    // An element's key (a row's number, a header's id).
    static quint64 elemanAnahtari(const TListeElemani &e);
    // The part of an element on show at a scroll position, in the list's coordinates: its place
    // cut to gorunen (the list's part on show); empty when it is scrolled out of the view.
    QRect elemanAlani(const TListeElemani &e, double kaydirma, const QRect &gorunen) const;
    // The keys of the elements on show at a scroll position (what the view holds, not the list).
    QSet<quint64> ekrandakiler(double kaydirma, const QRect &gorunen) const;
    // The view moved over the elements: on the next turn of the event loop assistive technology
    // hears which ones came on show and which went out of it, and only of those.
    void gorunenlerDegisti();
    void gorunenleriDuyur();

    TMsnListeModel &m_model;
    IMsnListeSahibi &m_sahip;
    double m_kaydirma = 0;
    const bool m_elImleci;
    // Press state: the pressed element's rectangle in the list's coordinates (none when the press
    // hit no element), whether it is a row's menu icon, and whether the pointer left it.
    bool m_basili = false;
    bool m_surukleniyor = false;
    bool m_basIptal = false;
    bool m_basMenu = false;
    ui::ScrollPhysics m_fizik;
    bool m_ucuyor = false; // a fling runs (a press stops it and taps nothing)
    // The element the keyboard is on, by its key (it follows the element when the list changes).
    std::optional<quint64> m_odak;
    std::optional<QRectF> m_basAlan;
    QPointF m_basNokta;
    TMyPopUp *m_popup = nullptr;
    TMsnListeSatir *m_popupSatiri = nullptr;
    int m_boyananSatir = 0;
    std::map<std::pair<QString, int>, QImage> m_ikonlar;
    mutable std::vector<TErisimElemani> m_erisimElemanlari;
    mutable QHash<quint64, int> m_erisimSirasi; // key -> index in m_erisimElemanlari
    mutable bool m_erisimGuncel = false;
    // The model changed since the list was last made (assistive technology not yet told).
    bool m_erisimKirli = false;
    // The scroll position and the list's part on show that assistive technology last heard of;
    // a change is told once on the next turn (a fling moves the view every frame).
    double m_duyurulanKaydirma = 0;
    QRect m_duyurulanGorunen;
    bool m_gorunenDuyurusuBekliyor = false;
};
