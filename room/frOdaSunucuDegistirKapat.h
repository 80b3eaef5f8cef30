#pragma once

// The exit menu (tur 1, from the bottom bar's exit button) and the change menu (tur 2, from the
// room-change command or the exit menu's first option): a titled list of up to three options
// and a cancel button, shown by the shell as a modal dialog on layer 1. Options: change room
// and server, change room, back to the start screen, close the program; change room, change
// server. Once an option was accepted the cancel button is disabled, so the menu cannot be
// closed while the chosen action runs. Up, Down, Home and End move the keyboard over the options
// and the cancel button. The dialog module owns it; main thread only.

#include "room/IOdaTarafi.h"

#include <QPointer>
#include <QWidget>

#include <array>
#include <functional>

class IOdaKabuk;
class TfrTabAnaOdaIci;
class TMyButtonRect;
namespace ui {
class LabelWidget;
class RectWidget;
} // namespace ui

class TfrOdaSunucuDegistirKapat : public QWidget, public IOdaSunucuDegistirKapat
{
    Q_OBJECT
public:
    // odaEkrani: the room screen in place now (its checks allow or refuse a change).
    TfrOdaSunucuDegistirKapat(IOdaKabuk &AltYapi, std::function<TfrTabAnaOdaIci *()> odaEkrani, uint8_t tur);
    ~TfrOdaSunucuDegistirKapat() override;

    void ilkButonEnabledFalse() override;
    void BiptalClick();
    void HandleChangeCloseOption(int kod);
    // The option buttons by position 1..3 (nullptr when absent) and their codes.
    TMyButtonRect *Buton(int konum) const;
    int ButonSayisi() const;

    ui::RectWidget *RectEnUst = nullptr;
    ui::LabelWidget *LBaslik = nullptr;
    ui::RectWidget *recAlt = nullptr;
    TMyButtonRect *Biptal = nullptr;

protected:
    void resizeEvent(QResizeEvent *e) override;

private:
    void AddChangeCloseOption(int konum, const QString &baslik, int kod);
    void hepsiniAc(bool acik);
    bool izinVar();

    IOdaKabuk &m_kabuk;
    std::function<TfrTabAnaOdaIci *()> m_odaEkrani;
    double xcarpan, ycarpan;
    std::array<QPointer<TMyButtonRect>, 4> Butonlar{};
};
