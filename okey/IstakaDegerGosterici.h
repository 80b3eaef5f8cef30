#pragma once

// A small plaque over the rack that shows a three-digit number drawn from digit pictures
// (the total of the melds arranged on the rack).

#include "okey/OkeyResources.h"

#include <QWidget>

#include <array>

class IOkeyFacade;
class ResimKutusu;

// The three characters shown for a number: 0..999 padded with "0"; anything outside is held
// at the nearest end (the plaque has three digits).
QString istakaDegerMetni(int rakam);

class TIstakaDegerGosterici : public QWidget
{
public:
    TIstakaDegerGosterici(QWidget *Pparent, IOkeyFacade *AltYapi, float carpanOran);

    void RakamYaz(int rakam);
    QString gosterilen() const { return m_metin; }
    // The plaque's size in screen units, as computed (Single).
    float genislik() const { return m_w; }
    float yukseklik() const { return m_h; }
    void SetPozisyon(float X, float Y);
    // The digit picture names shown, left to right (for tests).
    QStringList rakamAdlari() const;

protected:
    void resizeEvent(QResizeEvent *) override;

private:
    IOkeyFacade *AltYapi;
    float m_carpan;
    float m_w = 0, m_h = 0;
    float m_x = 0, m_y = 0;
    OkeyResim m_zeminResmi;
    std::array<OkeyResim, 10> m_rakamResimleri;
    ResimKutusu *zemin = nullptr;
    std::array<ResimKutusu *, 3> rakamlar{};
    QString m_metin;
};
