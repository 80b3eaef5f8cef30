#pragma once

// The player menu of the online table and what its rows do: the menu made for a nick (private
// chat, put off, vote off, points, icon, gift), the row chosen (carried out on the next turn of
// the event loop, after the menu's own tap ended), putting a player off the table, the vote to
// put one off with its 30-second window and the two "yes" answers it waits for, and the gift
// dialog. It keeps the row chosen and the vote under way.
//
// Made and owned by the online table surface (TOyunMasasiYuzey), which it asks through
// IMasaOyuncuMenusuSahibi for what belongs to the table (the connection, seats, hints and
// confirmations, the dialog module, the room's private chat). Main thread only.

#include "common/GameCatalogue.h"
#include "protocol/SharedRecords.h"

#include <QImage>
#include <QObject>
#include <QSize>
#include <QString>

#include <cstdint>
#include <optional>

class IMasaYuzeyBaglantisi;
class QWidget;
class TDmMyDialog;

// What the player menu asks of the table it belongs to. Implemented by the online table surface.
class IMasaOyuncuMenusuSahibi
{
public:
    virtual ~IMasaOyuncuMenusuSahibi() = default;
    // The connection of the table (none in some tests); the menu's requests go through it.
    virtual IMasaYuzeyBaglantisi *oyuncuMenusuBaglantisi() const = 0;
    // The widget the menu is made on, and the dialog module that shows it (none in some tests).
    virtual QWidget *oyuncuMenusuEbeveyni() = 0;
    virtual TDmMyDialog *oyuncuMenusuDialogu() const = 0;
    // The time of the table's clock, in milliseconds.
    virtual qint64 oyuncuMenusuSimdi() const = 0;
    // A named picture at a size in layout units.
    virtual QImage Resim(const QString &ad, const QSize &boyut) const = 0;
    // A hint on the given dialog layer; a question with OK / Cancel whose answer reaches the
    // table under the id; the balloon alert.
    virtual void Ipucu(const QString &mesaj, int sure, int katman) = 0;
    virtual void Onayla(const QString &mesaj, int sure, const QString &id, int katman) = 0;
    virtual void BalonUyariGoster(const QString &mesaj, int sure) = 0;
    // The user plays at the table (not a watcher); the game runs; every seat is taken.
    virtual bool OyuncuMuyum() const = 0;
    virtual bool GetOyunBasladi() const = 0;
    virtual bool OyuncuSayisiTamMi() const = 0;
    // Seats: the screen seat of the badge showing the nick (oyuncuMenusuYerYok when none), a
    // screen seat's real seat, a real seat's nick, whether a real seat has a gift.
    virtual uint8_t oyuncuMenusuEkranYeri(const QString &nick) const = 0;
    virtual uint8_t EkraniGercekYereCevir(uint8_t ekranYerNo) const = 0;
    virtual QString NickVer(uint8_t gercekYerNo) const = 0;
    virtual bool SeatHasGift(uint8_t gercekYerNo) const = 0;
    // The rows that leave the table's screen: a private chat with the nick (the table chat
    // closes), the user's points, the icon choice, the offer to become a paying member (a hint
    // without a room).
    virtual void oyuncuMenusuOzelSohbet(const QString &nick) = 0;
    virtual void oyuncuMenusuPuanim() = 0;
    virtual void oyuncuMenusuIkon() = 0;
    virtual void oyuncuMenusuSuperOl() = 0;
};

class TMasaOyuncuMenusu : public QObject
{
public:
    // No seat: what oyuncuMenusuEkranYeri answers for a nick without a badge.
    static constexpr uint8_t kYerYok = 10;
    // The confirmation's id for the vote question.
    static constexpr const char *kOylamaOnayi = "oylamaIleAt";

    TMasaOyuncuMenusu(IMasaOyuncuMenusuSahibi &sahip, TOyunNo oyunNo, int kackisilik, double XCarpan,
                      double YCarpan, float ekrH);

    // The player menu for a nick (the user's own or another's).
    void Goster(const QString &nick);
    // The menu's row (1 private chat .. 6 gift), carried out on the next turn.
    void Secildi(uint8_t seciliNo, const QString &nick);
    void SecileniYap();
    // The server asks the user's vote on putting a nick off; the user's answer to that question.
    void OylamaSor(const QString &nick);
    void OylamaOnayi(bool tamam);
    // An answer to the user's own vote ("1" yes).
    void OylamaCevabiGeldi(const QString &cevap);

private:
    // Putting off and the vote are the table owner's: a guest is told so; false for both.
    bool SahipIslemi(IMasaYuzeyBaglantisi &baglanti);
    void MasadanAt(const QString &nick);
    void OylamaBaslat(const QString &nick);
    void HediyeDialoguAc(const QString &nick);

    IMasaOyuncuMenusuSahibi &m_sahip;
    TOyunNo m_oyunNo;
    int m_kackisilik;
    double XCarpan;
    double YCarpan;
    float m_ekrH;
    uint8_t m_seciliNo = 0;
    QString m_seciliNick;
    std::optional<qint64> m_oylamaZaman;
    int m_oylamaAtilsinSay = 0;
    QString m_oylamaNick;
};
