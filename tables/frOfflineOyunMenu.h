#pragma once

// The menu of the offline game against the computer players. The offline table surface shows the menu as a frame dialog on layer 6 before
// the first game (kind 1), when the user wants to leave a running game (kind 2) and after a game
// (kind 3); it starts, continues, restarts or renews the game, shows the points, opens the game
// options and leaves the offline table. The dialog module owns the frame once it is shown; the
// menu only keeps a guarded pointer to the surface. Main thread only.

#include <QPointer>
#include "common/KesinTimer.h"
#include <QTimer>
#include <QWidget>

#include <array>
#include <cstdint>

class IAltYapiKabuk;
class TMyButtonRect;
class TOfflineOyunMasasiYuzey;

class TfrOfflineOyunMenu : public QWidget
{
    Q_OBJECT
public:
    static constexpr int kKatman = 6;
    static constexpr int kOnayKatmani = 1;
    static constexpr int kOnaySuresiMs = 10000;
    static constexpr int kOtomatikYenidenBaslatMs = 50;

    enum Oge : int { Baslat = 1, OyunaDon = 2, YenidenBaslat = 3, Ayarlar = 4, Cikis = 5, YeniOyun = 6, Puanim = 7 };

    // turNo: 1 before the first game, 2 leaving a running game, 3 after a game.
    TfrOfflineOyunMenu(TOfflineOyunMasasiYuzey *yuzey, IAltYapiKabuk *frOyunAltYapi, uint8_t turNo);
    ~TfrOfflineOyunMenu() override;

    uint8_t turNo() const { return m_turNo; }
    TOfflineOyunMasasiYuzey *yuzey() const { return m_yuzey.data(); }
    // Rows of a kind: 5 for the leave menu, 4 otherwise.
    static int SatirSayisi(uint8_t turNo) { return turNo == 2 ? 5 : 4; }
    // The items of a kind, top to bottom.
    static std::array<int, 5> Ogeler(uint8_t turNo);

    // A tap on an item (what the rows call).
    void OgeTiklandi(int indis);
    // Continue the game (item 2) and leave the offline table (item 5 once confirmed).
    void OyunaDonOrtak();
    void CikisOrtak();
    // The restart the options dialog asks for after a confirmed change (leave menu only).
    QTimer &OtomatikYenidenBaslatTimer() { return m_otomatikYenidenBaslat; }

    TMyButtonRect *buton(int indis) const;

private:
    void kapat();
    void gizle();
    // Hides the banner advert and its close bar (the game takes the screen again).
    void reklamiGizle();

    QPointer<TOfflineOyunMasasiYuzey> m_yuzey;
    IAltYapiKabuk *m_kabuk;
    uint8_t m_turNo;
    double xcarpan = 1.0;
    double ycarpan = 1.0;
    TKesinTimer m_otomatikYenidenBaslat{this};
    std::array<QPointer<TMyButtonRect>, 8> m_butonlar{};
};
