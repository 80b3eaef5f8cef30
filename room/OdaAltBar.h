#pragma once

// The bottom bar of the room screen's room tab: the own icon and nick on the left, the
// notifications button (with its transcript, game protocol 2 and later), the brand mark in the
// middle, and the exit, nick list, menu and membership-star buttons on the right. The bar keeps
// its buttons and the notifications transcript and lays them out; every tap goes to the room
// screen's command dispatchers (IOdaEkraniKomutlari). Owned by the room screen, on its room
// tab; main thread only.

#include "ui/base/RectWidget.h"

#include <QPointer>

#include <map>

class IOdaEkraniKomutlari;
class IOdaKabuk;
class TIsikliResim;
class TMyButtonRect;
class TYazismaAlani;
namespace ui {
class ImageWidget;
} // namespace ui

class TOdaAltBar : public ui::RectWidget
{
    Q_OBJECT
public:
    // yildizGizli: the membership star stays hidden.
    TOdaAltBar(QWidget *zemin, IOdaKabuk &kabuk, IOdaEkraniKomutlari &ekran, double xcarpan, double ycarpan,
               bool yildizGizli);
    ~TOdaAltBar() override;
    // Makes the buttons (the room screen calls it once, after its panels are in place).
    void Kur();

    // Lays the buttons out over the bar's current width.
    void Yerlesim();
    TMyButtonRect *TagDugmesi(int tag) const;
    TIsikliResim *ResimDugmesi(const QString &ad) const;

    // The notifications: a line into the transcript; the button shown with its message mark (the
    // room screen lays itself out again); the transcript in a dialog, the mark cleared.
    void BildirimYaz(const QString &satir, ui::AlphaColor renk);
    bool BildirimButonunuIsaretle(); // false: no notifications button here
    void BildirimleriGoster();
    // Frees the transcript (the room screen's teardown).
    void BildirimleriBirak();

protected:
    bool eventFilter(QObject *o, QEvent *e) override;

private:
    IOdaKabuk &m_kabuk;
    IOdaEkraniKomutlari &m_ekran;
    double m_x, m_y;
    bool m_yildizGizli;
    TMyButtonRect *MyBRNick = nullptr;
    TMyButtonRect *MyBRBildirim = nullptr;
    TYazismaAlani *BildirimlerYazismaAlani = nullptr;
    ui::ImageWidget *iKelvozIkon = nullptr;
    std::map<int, QPointer<TMyButtonRect>> m_taglar;
    std::map<QString, QPointer<TIsikliResim>> m_resimler;
};
