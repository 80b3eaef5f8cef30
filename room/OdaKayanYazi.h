#pragma once

// The scrolling banner at the top of the room screen's room tab: a one-line server text that
// moves 3 pixels to the left every 50 ms and starts again at the right edge once it has left.
// A tap asks (in a dialog) whether to close it; a yes stops it and hides the strip, then the
// room screen lays its parts out again (IOdaEkraniKomutlari). The room screen owns it on its
// room tab and places it; main thread only.

#include "common/KesinTimer.h"
#include "ui/base/RectWidget.h"

class IOdaEkraniKomutlari;
class IOdaKabuk;
namespace ui {
class LabelWidget;
} // namespace ui

class TOdaKayanYazi : public ui::RectWidget
{
    Q_OBJECT
public:
    TOdaKayanYazi(QWidget *zemin, IOdaKabuk &kabuk, IOdaEkraniKomutlari &ekran, double ycarpan);

    QString Metin() const;
    // Server text: made a single plain line of at most 4000 characters.
    void SetMetin(const QString &yazi);
    // The text carried over from the previous room screen, as it was there.
    void DevralinanMetin(const QString &yazi);
    // Starts the text at x (the room screen's width) and the timer; false (nothing started)
    // while there is no text.
    bool Baslat(int x);
    // The timer alone (a camera test pauses the banner, and resumes it while the strip shows).
    void Durdur() { m_zamanlayici.stop(); }
    void Devam();
    bool Kayiyor() const { return m_zamanlayici.isActive(); }
    // Lays the text out over the strip's current height (the room screen placed the strip).
    void Yerlesim();
    TKesinTimer &Zamanlayici() { return m_zamanlayici; }

protected:
    void mouseReleaseEvent(QMouseEvent *e) override;

private:
    void kaydir();
    void tiklandi();

    IOdaKabuk &m_kabuk;
    IOdaEkraniKomutlari &m_ekran;
    ui::LabelWidget *m_yazi = nullptr;
    TKesinTimer m_zamanlayici{this};
    double m_x = 0;
};
