#pragma once

// The state of the user's online table as one observed record: the table's number and its
// options (penalty "cezalı", partners "eşli", the game length "bitişle ilgili", spectators,
// private table, point limit, chat, ...) together with its started byte. The table's events
// write it once, where they arrive: a table frame is built for the user's table (its options as
// the room's table list or the open-table request gave them), an option changes (the server's
// change event or the owner's own change) and a game starts or ends. The online table surface
// reads the record in place and the game's rules read the penalty, the partners and the game
// length through IMasaSecenekleri (okey_core) at each use; nobody keeps a copy. Every change is
// announced with degisti(). The game facade (TOyunAltYapi) owns it and lends it to the online
// surface it builds (both hold it, so it outlives whichever goes last). Main thread only.

#include "common/GameCatalogue.h"
#include "okey_core/table/IMasaSecenekleri.h"
#include "protocol/SharedRecords.h"

#include <QObject>

#include <cstdint>

class TMasaDurumu : public QObject, public IMasaSecenekleri
{
    Q_OBJECT
public:
    explicit TMasaDurumu(QObject *parent = nullptr);

    // A table frame is built for the user's table `masaNo` of game `oyun`, with the options its
    // events gave and its started byte (1: a game is running).
    void MasaAcildi(TOyunNo oyun, uint8_t masaNo, const TMasaRec &secenekler, uint8_t oyunBasladi);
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

    // IMasaSecenekleri: what the game's rules read.
    bool cezali() const override { return m_secenekler.cezali == 1; }
    bool esli() const override { return m_secenekler.esli == 1; }
    uint8_t bitisleIlgili() const override { return m_secenekler.bitisleIlgili; }

signals:
    // The record changed: a table was opened, an option or the started byte changed.
    void degisti();

private:
    TOyunNo m_oyun = xx101;
    uint8_t m_masaNo = 0;
    TMasaRec m_secenekler;
};
