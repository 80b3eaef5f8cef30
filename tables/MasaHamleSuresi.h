#pragma once

// The move timer of the online table: the count-down of the seat on turn (its badge's time bar
// and the game's count-down label), the time-out rule of the game (a warning, extra time, playing
// for the user, leaving the table) with its delay counts, the server's remaining-time updates,
// and the own-turn sound with its on/off setting.
//
// Made and owned by the online table surface (TOyunMasasiYuzey), which tells it whose turn it is
// through IMasaHamleSuresiSahibi (the badge on turn, the user's own turn) and hears from it what
// the time-out rule decided. Main thread only.

#include "common/GameCatalogue.h"
#include "common/GameTypes.h"

#include <QPointer>
#include <QString>

#include <cstdint>
#include <memory>

class IAltYapiKabuk;
class IOrtamSesi;
class QObject;
class TSkorNick;
namespace ui {
class Clock;
class LabelWidget;
class Timer;
} // namespace ui

// What the move timer asks of the table and tells it. Implemented by the online table surface.
class IMasaHamleSuresiSahibi
{
public:
    virtual ~IMasaHamleSuresiSahibi() = default;
    // The badge of the seat on turn (none: no bar to move).
    virtual TSkorNick *siradakiRozet() const = 0;
    // Takes the time bar off every badge.
    virtual void sureBarlariniKaldir() = 0;
    // The user is on turn in a running game.
    virtual bool hamleSirasiBende() const = 0;
    // The rule plays the move for the user (the game does it).
    virtual void hamleSuresiOtomatikOyna(TOynamaSureTur sureTur) = 0;
    // The rule takes the user from the table.
    virtual void hamleSuresiMasadanCikar() = 0;
    // The rule's warning: a hint (diyalog) or the balloon alert.
    virtual void hamleSuresiUyarisi(const QString &mesaj, bool diyalog) = 0;
};

class TMasaHamleSuresi
{
public:
    // context: the QObject the timer lives with. sesDosyasi: the own-turn sound file (empty:
    // "start.wav" in the program's documents folder, UserDocumentsFolder, written from the
    // program's resources when missing; "-": no sound). kabuk: the settings (may be none).
    TMasaHamleSuresi(IMasaHamleSuresiSahibi &sahip, ui::Clock &saat, QObject *context, TOyunNo oyunNo,
                     IAltYapiKabuk *kabuk, const QString &sesDosyasi);
    ~TMasaHamleSuresi();
    TMasaHamleSuresi(const TMasaHamleSuresi &) = delete;
    TMasaHamleSuresi &operator=(const TMasaHamleSuresi &) = delete;

    // A new count-down of the move time of sureTur on the badge on turn (and geriSayLabel).
    void Baslat(TOynamaSureTur sureTur, ui::LabelWidget *geriSayLabel);
    // The same count-down again from its start (a player came back to a half table).
    void YenidenBaslat();
    // Stops and zeroes the count; ekrandanKaldir: the bars go too.
    void Durdur(bool ekrandanKaldir);
    // Stops the count where it is.
    void SayaciDurdur();
    bool sayiyor() const;
    int saniyeSay() const { return m_saniyeSay; }
    int oynamaSuresi() const { return m_oynamaSuresi; }
    // A new game: the delay counts of the time-out rule start again.
    void YeniOyun();

    // The turn came to the user (siraBende): the own-turn sound when it is on.
    void SiraSinyali(bool siraBende);
    void SesliSiraCal();
    int sesCalmaSayisi() const { return m_sesCalmaSayisi; }
    bool sesliSira() const { return m_sesliSira; }
    // Turns the own-turn sound on or off and keeps the choice in the settings.
    void SesliSirayiAyarla(bool deger);

private:
    void HandleMoveTimer();
    void BariSifirla(TSkorNick *r);
    void SesHazirla(const QString &sesDosyasi);

    IMasaHamleSuresiSahibi &m_sahip;
    IAltYapiKabuk *m_kabuk = nullptr;
    TOyunNo m_oyunNo = xx101;
    std::unique_ptr<ui::Timer> m_timerHamleSureSay;
    QPointer<ui::LabelWidget> m_geriSayLabel;
    TOynamaSureTur m_sureTur = osHamle;
    int m_saniyeSay = 0;
    int m_oynamaSuresi = 10;
    int m_sirabendeGecikmeSay = 0;
    int m_toplamGecikmeSay = 0;
    std::unique_ptr<IOrtamSesi> m_ses; // from the media module, made when the table opens
    int m_sesCalmaSayisi = 0;
    // Vibration is an empty operation on this platform; the setting is read all the same.
    bool m_titresim = true;
    bool m_sesliSira = true;
};
