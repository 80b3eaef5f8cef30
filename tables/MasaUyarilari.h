#pragma once

// The online table's two notices over the game: the warning band (a text, with a Start or a New
// game button) in the middle of the table, and the balloon alert (a short text for a given time,
// under the band while the band shows, else in the middle; held back while something covers
// the table). Made and owned by the table's surface,
// which gives the band's button its action; the two controls lie on the surface's zemin and go
// with their owner. Main thread only.

#include "common/GameTypes.h"

#include <QPointer>
#include <QString>

#include <cstdint>
#include <functional>
#include <memory>

class IAltYapiKabuk;
class QWidget;
class TMyButtonRect;
namespace ui {
class Clock;
class LabelWidget;
class RectWidget;
class Timer;
} // namespace ui

class TMasaUyarilari
{
public:
    // zemin: where the controls go; ekrW x ekrH: the table's size; bantDugmesi: the band's button.
    TMasaUyarilari(QWidget *zemin, double XCarpan, double YCarpan, float ekrW, float ekrH, IAltYapiKabuk *kabuk,
                   ui::Clock &saat, std::function<void()> bantDugmesi);
    ~TMasaUyarilari();
    TMasaUyarilari(const TMasaUyarilari &) = delete;
    TMasaUyarilari &operator=(const TMasaUyarilari &) = delete;

    // butonTur 1: Start with UI text 453, 2: New game with 454, 0: Mesaj alone without a button.
    void BantGoster(uint8_t butonTur, const QString &Mesaj);
    void BantGizle();
    bool BantGosterimde() const;
    QString BantYazisi() const;
    uint8_t BantButonTur() const { return m_bantTur; }

    // Mesaj (plain text, bounded) for sure ms.
    void BalonGoster(const QString &mesaj, int sure);
    void BalonGizle();
    bool BalonGosterimde() const;
    QString BalonYazisi() const;
    // Stops the balloon's time without hiding it.
    void BalonSayaciniDurdur();
    // While held, a balloon waits instead of showing (one on screen goes back to waiting); once
    // released, the one waiting shows for its whole time. A later balloon replaces a waiting one,
    // and hiding drops it.
    void BalonuBeklet(bool beklet);
    bool BalonBekliyor() const { return !m_bekleyenBalon.isEmpty(); }

    // Brings the balloon and then the band above the zemin's other controls.
    void OneGetir();
    QWidget *bant() const;
    QWidget *balon() const;

private:
    void BalonuYerlestir();

    double m_x;
    double m_y;
    float m_ekrW;
    float m_ekrH;
    QPointer<ui::RectWidget> m_lyUyariBandi;
    QPointer<ui::LabelWidget> m_lUyariBandi;
    QPointer<TMyButtonRect> m_bUyariBandi;
    uint8_t m_bantTur = 0;
    QPointer<ui::RectWidget> m_lyBalonUyari;
    QPointer<ui::LabelWidget> m_lBalonUyari;
    std::unique_ptr<ui::Timer> m_timerBalonUyari;
    QString m_balonMesaj; // the text and time of the balloon on screen
    int m_balonSure = 0;
    bool m_balonBeklet = false;
    QString m_bekleyenBalon;
    int m_bekleyenSure = 0;
};
