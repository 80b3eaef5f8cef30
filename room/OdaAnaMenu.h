#pragma once

// The main menu panel of the room screen's room tab: a scrolling column of text rows (open a
// table, quick play, my score, camera test, profile, messenger, friends, room change, best
// lists, symbols, last seen, general chat, score bands, membership), switch rows (offers,
// private messages closed, invitations refused, photos accepted) and separators, each shown or
// left out for the game. The menu keeps its rows and switches and lays them out; every tap goes
// to the room screen's command dispatchers (IOdaEkraniKomutlari). A drag over the rows scrolls
// the menu and presses none of them, whatever its speed: the rows tell a tap from a drag by the
// table list's rule. Owned by the room screen, on its room tab; main thread only.

#include "ui/base/Clock.h"
#include "ui/base/RectWidget.h"

#include <QPointer>
#include <QString>

#include <map>
#include <vector>

class IOdaEkraniKomutlari;
class IOdaKabuk;
class TIsikliResim;
class TMyButtonRect;
class TMyVertScrollBox;

class TOdaAnaMenu : public ui::RectWidget
{
    Q_OBJECT
public:
    // ycarpan: the shell's factor (the scroll box); the rows use the capped ones given to Kur.
    // saat drives the scroll box's drag and fling (tests pass a fake one).
    TOdaAnaMenu(QWidget *zemin, IOdaKabuk &kabuk, IOdaEkraniKomutlari &ekran, double ycarpan,
                ui::Clock &saat = ui::systemClock());
    // Makes the rows for the game (xc, yc: the factors after the desktop cap; uyelikGizli: no
    // membership row).
    void Kur(double xc, double yc, bool uyelikGizli);
    // Lays the rows out over the panel's current size.
    void Yerlesim();
    // Scrolls back to the first row.
    void EnBasaKaydir();

    TMyButtonRect *TagDugmesi(int tag) const;
    TIsikliResim *ResimDugmesi(const QString &ad) const;
    TIsikliResim *OzelMesajEngel() const { return m_ozelMesajEngel; }
    TIsikliResim *DavetIptal() const { return m_davetIptal; }

    // Flips a switch and its picture (ticked or not).
    static void AnahtarCevir(TIsikliResim *anahtar);

private:
    TMyButtonRect *menuSatiri(const QString &ad, int tag, const QString &baslik, bool var);
    TIsikliResim *anahtarSatiri(const QString &ad, const QString &baslik, bool acik, bool var);
    void ayrac(bool var);

    IOdaKabuk &m_kabuk;
    IOdaEkraniKomutlari &m_ekran;
    double m_xc = 1, m_yc = 1;
    TMyVertScrollBox *SbAnaMenu = nullptr;
    TIsikliResim *m_ozelMesajEngel = nullptr;
    TIsikliResim *m_davetIptal = nullptr;
    std::map<int, QPointer<TMyButtonRect>> m_taglar;
    std::map<QString, QPointer<TIsikliResim>> m_resimler;
    struct TMenuSatiri
    {
        QPointer<QWidget> w;
        double h;
    };
    std::vector<TMenuSatiri> m_menuSatirlari; // rows in display order
};
