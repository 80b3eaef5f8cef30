#pragma once

// The state of the user's online table as one observed record: the table's number and its
// options (penalty "cezalı", partners "eşli", the game length "bitişle ilgili", spectators,
// private table, point limit, chat, ...) together with its started byte, its seats (who sits at
// each of the four real seats, with his icon, and the map from real seats to the screen's seats
// that puts the user at the bottom) and its turn (the real seat whose move it is). The table's
// events write it once, where they arrive: a table frame is built for the user's table (its
// options as the room's table list or the open-table request gave them, and the seat on turn;
// the seats start empty), an option changes (the server's change event or the owner's own
// change), a game starts or ends, a player sits down, changes seats or stands up, and the turn
// passes. The online table surface reads the record in place (its badges show the seats it
// holds) and the game's rules read the penalty, the partners and the game length through
// IMasaSecenekleri (okey_core) at each use; the game frame asks the facade for the turn and the
// seats' nicks, which the surface answers from here. Nobody keeps a copy. Every change is
// announced with degisti(); a seat's change also with koltukDegisti() and the turn's with
// siraDegisti(). The game facade (TOyunAltYapi) owns it and lends it to the online surface it
// builds (both hold it, so it outlives whichever goes last). Main thread only.

#include "common/GameCatalogue.h"
#include "okey_core/table/IMasaSecenekleri.h"
#include "protocol/SharedRecords.h"

#include <QObject>
#include <QString>

#include <array>
#include <cstdint>

class TMasaDurumu : public QObject, public IMasaSecenekleri
{
    Q_OBJECT
public:
    // A seat of the table: the nick sitting there (empty: nobody) and his icon.
    struct TKoltuk
    {
        QString nick;
        int ikonNo = 0;

        bool operator==(const TKoltuk &) const = default;
    };
    // No seat (a nick that sits nowhere) and nobody's turn.
    static constexpr uint8_t kYerYok = 10;
    static constexpr uint8_t kSiraYok = 7;

    explicit TMasaDurumu(QObject *parent = nullptr);

    // A table frame is built for the user's table `masaNo` of game `oyun`, with the options its
    // events gave, its started byte (1: a game is running) and the real seat on turn. The seats
    // start empty and the seat map as the identity.
    void MasaAcildi(TOyunNo oyun, uint8_t masaNo, const TMasaRec &secenekler, uint8_t oyunBasladi,
                    uint8_t siraKimde);
    // One option of the table changed (option numbers as the change event carries them, 1..10).
    // Applied under the table's game as ApplyTableOptionChange applies it: kural tells whether
    // it is one of the game's own rules, degistiMi whether the value changed. Returns whether
    // the table's description must be drawn again.
    bool SecenekDegistir(uint8_t ozellikNo, uint8_t deger, bool &kural, bool &degistiMi);
    // A game started (true) or ended or was left half-played (false) at the table.
    void SetOyunBasladi(bool basladi);

    // The table's options and its started byte, read in place (the reference stays valid as
    // long as this object).
    const TMasaRec &Secenekler() const { return m_secenekler; }
    uint8_t MasaNo() const { return m_masaNo; }
    TOyunNo OyunNo() const { return m_oyun; }
    bool OyunBasladi() const { return m_secenekler.oyunbasladi == 1; }

    // ---- seats (real seats 0..3; the caller keeps to the game's seat count)
    // The seat map from the user's own real seat: the player after the user sits on the right.
    // Seat 0, a spectator's or an impossible seat keep the map as it is.
    void YerDonusumuAyarla(uint8_t benimYerNo);
    // Screen seat (0 own/bottom, 1 top, 2 left, 3 right) of a real seat; 0 for a seat above 3.
    uint8_t GercekYeriEkranaCevir(uint8_t gercekYer) const;
    // Real seat at a screen seat; 0 for a seat above 3.
    uint8_t EkraniGercekYereCevir(uint8_t ekranYer) const;
    // A player sits down at a real seat (whoever sat there goes). False for a seat above 3.
    bool Oturdu(uint8_t gercekYer, const QString &nick, int ikonNo);
    // The seat showing exactly this nick (the first in the screen's order; an empty nick finds
    // an empty seat) becomes empty. Its real seat, or kYerYok when no seat shows the nick.
    uint8_t Kalkti(const QString &nick);
    // The icon of the seat showing exactly this nick; its real seat, or kYerYok.
    uint8_t IkonDegisti(const QString &nick, int ikonNo);
    // The seat (an empty one above 3), its nick, the real seat of a nick (the first in the
    // screen's order; kYerYok for none or an empty nick) and how many seats are taken.
    const TKoltuk &Koltuk(uint8_t gercekYer) const;
    QString Nick(uint8_t gercekYer) const { return Koltuk(gercekYer).nick; }
    uint8_t NickGercekYeri(const QString &nick) const;
    int OyuncuSayisi() const;

    // ---- turn
    // The real seat on turn (as the events and the surface set it; kSiraYok: nobody).
    uint8_t SiraKimde() const { return m_siraKimde; }
    void SetSiraKimde(uint8_t gercekYerNo);
    // The turn passes to the next seat (the one on the right): for four seats 0 -> 3 -> 1 -> 2
    // -> 0, for two 0 <-> 1. Nobody's turn stays nobody's.
    void SirayiGecir(int kisiSayisi);

    // IMasaSecenekleri: what the game's rules read.
    bool cezali() const override { return m_secenekler.cezali == 1; }
    bool esli() const override { return m_secenekler.esli == 1; }
    uint8_t bitisleIlgili() const override { return m_secenekler.bitisleIlgili; }

signals:
    // The record changed: a table was opened, an option, the started byte, a seat, the seat map
    // or the turn changed.
    void degisti();
    // A real seat's player or icon changed (degisti() follows).
    void koltukDegisti(uint8_t gercekYer);
    // The turn went to another seat (degisti() follows).
    void siraDegisti(uint8_t gercekYer);

private:
    // The real seat of the first seat, in the screen's order, showing exactly this nick.
    int nickSirasi(const QString &nick) const;

    TOyunNo m_oyun = xx101;
    uint8_t m_masaNo = 0;
    TMasaRec m_secenekler;
    std::array<TKoltuk, 4> m_koltuklar{};
    std::array<uint8_t, 4> m_yerDonusum{0, 1, 2, 3};
    uint8_t m_siraKimde = 0;
};
