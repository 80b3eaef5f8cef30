#pragma once

// The table menu of the online table: the panel that drops from the top-right corner with its
// rows (hide, leave, the own-turn sound switch, game options, table options, invite), the hide
// row shown only when the menu was opened from the table itself, and its height to the rows
// shown; the arrow keys move the keyboard over its rows. A row that opens a dialog or a hint
// (invite, game options, table options) closes the menu for good: the keyboard goes back to the
// key that opened the menu, as it does whenever the menu closes. It keeps the panel, its rows and
// whether the hide row shows.
//
// Made and owned by the online table surface (TOyunMasasiYuzey), which carries out the rows
// through IMasaMenusuSahibi and keeps the own-turn sound setting. The panel lies on the surface's
// zemin and goes with this object. Main thread only.

#include <QPointer>

class IAltYapiKabuk;
class QWidget;
class TMyButtonRect;
namespace ui {
class RectWidget;
} // namespace ui

// What the table menu asks of its table. Implemented by the online table surface.
class IMasaMenusuSahibi
{
public:
    virtual ~IMasaMenusuSahibi() = default;
    // A row was chosen: 5 hide, 6 leave, 7 invite, 8 game options, 9 table options.
    virtual void HandleSurfaceButtonClick(int indis) = 0;
    // The own-turn sound switch: its state, and a tap on it.
    virtual bool masaMenusuSesliSira() const = 0;
    virtual void masaMenusuSesliSirayiDegistir() = 0;
};

class TMasaMenusu
{
public:
    // zemin: where the panel goes (hidden); ekrW: the table's width (the panel hangs at its right).
    TMasaMenusu(QWidget *zemin, IMasaMenusuSahibi &sahip, IAltYapiKabuk *kabuk, double XCarpan, double YCarpan,
                float ekrW);
    ~TMasaMenusu();
    TMasaMenusu(const TMasaMenusu &) = delete;
    TMasaMenusu &operator=(const TMasaMenusu &) = delete;

    QWidget *panel() const;
    // Shows the menu on top; gizleSatiri: with the hide row (opened from the table itself).
    void Goster(bool gizleSatiri);
    void Gizle();
    bool acik() const;
    // The menu was opened with its hide row.
    bool gizleSatiri() const { return m_gizleSatiri; }
    // The hide row shows now.
    bool gizleSatiriVar() const;

private:
    void SesliSiraYazisi();
    void YuksekligiAyarla();

    IMasaMenusuSahibi &m_sahip;
    double m_yCarpan = 1.0;
    QPointer<ui::RectWidget> m_lyAyarlarMenusu;
    QPointer<TMyButtonRect> m_brGizle;
    QPointer<TMyButtonRect> m_brSesliSira;
    bool m_gizleSatiri = false;
};
