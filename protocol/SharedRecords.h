#pragma once

#include "common/GameTypes.h"
#include "common/MemoryStream.h"

#include <QDateTime>
#include <QString>
#include <QStringList>

#include <array>
#include <cstdint>
#include <functional>
#include <thread>
#include <vector>

class QObject;
class QWidget;

// The records, small arrays and callback types that the connection layer shares with the rest
// of the client. All are plain values: copying one copies its data, and nothing here is freed by
// hand. Streams handed to a callback travel as TStreamPtr, so a receiver that keeps one simply
// keeps the pointer; lists travel as std::vector of values.

// A colour as 32-bit ARGB (0xFFFF0000 red, 0xFF0000FF blue, 0xFF000000 black).
using TAlphaColor = uint32_t;

// The game-infrastructure events raised between a game and its facade. The catalogue defines the
// values (enum TAltYapiEventTur : uint8_t { aeOyunMasasiDegiskeniNullOldu, ... }).
enum TAltYapiEventTur : uint8_t;

// A table's options: 14 bytes in this order, which is also the order of comparison. Each game
// reads and writes only its own subset on the wire.
struct TMasaRec
{
    uint8_t oyunbasladi = 0;    // 1 while a game is running at the table
    uint8_t izleyiciyeAcik = 0; // 1 when spectators may watch
    uint8_t sessizIzleyici = 0; // 1 when spectators may not talk
    uint8_t ozelmasa = 0;       // 1 for a private (invitation-only) table
    uint8_t puanli = 0;         // 1 when the game counts for the players' scores
    uint8_t puansinir = 0;      // seat limit: 0 none, 1 > 1500, 2 > 3000, 3 > 5000 points
    uint8_t konusmayok = 0;     // 1 when table chat is off
    uint8_t bitisleIlgili = 0;  // the game-length value (hands, rounds or target score)
    uint8_t esli = 0;           // 1 for partners
    uint8_t gostergeli = 0;     // 1 with an indicator tile
    uint8_t cezali = 0;         // 1 with penalties
    uint8_t yanbatar = 0;       // the side-bid value (1 or 2, 0 none)
    uint8_t ihaleli = 0;        // 1 with bidding
    uint8_t bloflu = 0;         // 1 with bluffing

    static constexpr size_t kByteCount = 14;

    // Equal only when all 14 bytes are equal.
    bool operator==(const TMasaRec &) const = default;

    std::array<uint8_t, kByteCount> toBytes() const
    {
        return {oyunbasladi, izleyiciyeAcik, sessizIzleyici, ozelmasa, puanli,
                puansinir,   konusmayok,     bitisleIlgili,  esli,     gostergeli,
                cezali,      yanbatar,       ihaleli,        bloflu};
    }
    static TMasaRec fromBytes(const std::array<uint8_t, kByteCount> &b)
    {
        TMasaRec r;
        r.oyunbasladi = b[0];
        r.izleyiciyeAcik = b[1];
        r.sessizIzleyici = b[2];
        r.ozelmasa = b[3];
        r.puanli = b[4];
        r.puansinir = b[5];
        r.konusmayok = b[6];
        r.bitisleIlgili = b[7];
        r.esli = b[8];
        r.gostergeli = b[9];
        r.cezali = b[10];
        r.yanbatar = b[11];
        r.ihaleli = b[12];
        r.bloflu = b[13];
        return r;
    }
};

// One user of a chat room as the nick list keeps him.
struct TChatKisi
{
    QString Nick;
    uint8_t OpNo = 0; // operator level, 0 for an ordinary user
    QString LocalIP;
    QString BilgisayarIsmi; // computer name
    QString IP;             // the three addresses are shown to operators only
    uint8_t Ses = 0;        // 1 = has a sound card
    uint8_t Kamera = 0;     // camera state
    uint8_t Ozelmesajistemiyor = 0; // 1 = refuses private messages
    uint8_t ParaliCesitNo = 0;      // paid-membership kind; 1 shows the paid-member icon
    uint8_t Cinsiyet = 0;           // 0 male, other values female
    uint8_t Yas = 0;                // age
    QString Sehir;                  // city
    uint8_t ProfiliVarMi = 0;       // 1 = has a registered picture
    uint8_t Durum = 0;              // presence state
    uint8_t fotogonderilir = 0;     // 1 = accepts photos

    bool operator==(const TChatKisi &) const = default;
};

// One user of a game room.
struct TOyunKisi
{
    QString Nick;
    uint8_t OpNo = 0;
    uint8_t MasaNo = 0;       // table number, 0 = at no table
    uint8_t MasaSahibimi = 0; // 1 = owns his table
    uint8_t MasadakiYeri = 0; // seat at the table (validated against the game's seat count)
    uint8_t OyuncuMu = 0;     // 1 = seated player, 0 = spectator
    int32_t Puan = 0;
    uint32_t OynananSayisi = 0;
    uint32_t KazanilanSayisi = 0;
    uint32_t KacilanSayisi = 0;
    uint8_t ImageNo = 0; // avatar 1..135
    QString LocalIP;
    QString IP;
    QString Bilgisayar;
    uint8_t Kamera = 0;
    uint8_t ses = 0;
    uint8_t Ozelmesajistemiyor = 0;
    uint8_t ParaliCesitNo = 0;
    // Local state, never from the wire.
    bool yazmaIstegiYolladim = false; // I have sent this user a write request
    bool begenBegenmeYaptim = false;  // I have liked or disliked this user

    bool operator==(const TOyunKisi &) const = default;
};

// One game server of the address server's list (the wire order of an entry differs).
struct Tserver
{
    QString isim; // caption
    QString Ip;   // host address
    int32_t Port = 0;
    uint8_t girilebilir = 0; // 1 = may be entered
    int32_t BaglantiSayisi = 0;
    int32_t MaxBaglanti = 0;

    bool operator==(const Tserver &) const = default;
};
using TServerlarBilgi = std::vector<Tserver>; // in the order received

// An offline-message header, one offline message or one friend-list entry. Held by value in a
// std::vector: whoever holds the list holds the items, and nobody frees them by hand.
struct TMesaj
{
    QString Kimden; // sender or friend nick
    QDateTime zaman; // for the screen only: the time below as a local date and time
    QString mesaj;
    // The time as the server sent it (days since 1899-12-30, an 8-byte double). A message is asked
    // for with this value unchanged: the local date and time above may not exist (a summer-time
    // gap) and would not give the same bits back.
    double zamanDeger = 0;

    bool operator==(const TMesaj &) const = default;
};
using TMesajListesi = std::vector<TMesaj>;

// A registration form's data.
struct TKayitGucellemeKayitlar
{
    QString Ad;
    QString Soyad;
    QString Nick;
    uint8_t yas = 0;
    uint8_t cinsiyet = 0;
    QString sehir;
    QString email;
    QString sifre;

    bool operator==(const TKayitGucellemeKayitlar &) const = default;
};

// One row of a score list.
struct TOyunNickPuan
{
    QString Nick;
    int32_t Puan = 0;

    bool operator==(const TOyunNickPuan &) const = default;
};

struct TMyPointInt
{
    int32_t x = 0;
    int32_t y = 0;

    bool operator==(const TMyPointInt &) const = default;
};

// Per-seat arrays, seats 1 to 4 at indexes 0 to 3 (two-seat games use the first two).
inline constexpr size_t kSeatArraySize = 4;
using TYeniPuanlar = std::array<int32_t, kSeatArraySize>;          // new scores
using TKazanmaDurumlari = std::array<uint8_t, kSeatArraySize>;     // win state of the last game
using TKameraIzlemeIzinleri = std::array<uint8_t, kSeatArraySize>; // camera may be watched
// The gift pairs of a table's seats, four seats by two bytes, seat after seat.
using TCaySimit = std::array<std::array<uint8_t, 2>, kSeatArraySize>;

// ---- Callbacks. All are called on the main thread unless their user says otherwise. A stream
// or list handed to a callback stays the caller's unless the receiver takes it over; with
// TStreamPtr the receiver takes it over simply by keeping the pointer.

// A numbered screen event with up to five texts.
using TEkranIsleri = std::function<void(uint8_t islemNo, const QString &str1, const QString &str2,
                                        const QString &str3, const QString &str4,
                                        const QString &str5)>;
// A received packet the dispatcher does not own, for the running game: server-packet flag, first
// byte, the stream positioned after it.
using TPaketIsleProc = std::function<void(bool oyunpaketi, uint8_t baslik, TStreamPtr stream)>;
// A parameterless transport notification.
using TGelenPaketProc = std::function<void()>;
// The server list arrived.
using TServerBilgiProc = std::function<void(const TServerlarBilgi &SBilgi)>;
// A private message arrived (create the conversation when missing; the peer's own text).
using TOzelMesajProc = std::function<void(const QString &Nick, const QString &Mesaj,
                                          TAlphaColor renk, bool ozelyoksaolustur,
                                          bool onungercekmesaji)>;
// A public message arrived.
using TGenelMesajProc = std::function<void(const QString &Nick, const QString &Mesaj,
                                           TAlphaColor renk, uint8_t boyut, bool gecti)>;
// A picture and, unless sadeceresimmi, a profile arrived.
using TJpegResimOkumaProc = std::function<void(
    uint8_t tur, TStreamPtr stream, bool sadeceresimmi, const QString &Nick, uint8_t cinsiyet,
    uint8_t yas, const QString &sehir, int32_t bakanSay, int32_t ozelPuan, int32_t begenenSay,
    int32_t begenmeyenSay, uint8_t begendimMi)>;
// Offline-message headers, one offline message, or the friend list; paketno is the packet code.
using TGenelAmacListProc = std::function<void(uint8_t paketno, const TMesajListesi &Liste)>;
// A complaint reached an operator.
using TSikayetGeldiProc = std::function<void(uint8_t odano, uint8_t farklioda,
                                             const QString &SikayetEden,
                                             const QStringList &Satirlar)>;
// A chat quiz question.
using TChatSoruyuGosterProc = std::function<void(const QString &Soru, const QString &A,
                                                 const QString &B, const QString &C,
                                                 const QString &D, int32_t sID)>;
// A chat quiz answer with the first three solvers and the right and wrong counts.
using TchatCevabiGosterProc = std::function<void(uint8_t cevap, const QString &birinci,
                                                 const QString &ikinci, const QString &ucuncu,
                                                 int32_t Dsay, int32_t Ysay)>;
// Registration data for the update form.
using TKayitGucellemeKayitlarProc = std::function<void(const TKayitGucellemeKayitlar &kayitlar)>;
// A table opened, or a seated player of a listed table.
using TMasaAcProc = std::function<void(uint8_t Masano, const QString &Nick, int32_t puan,
                                       uint8_t MasadakiYeri, uint8_t ikonNo,
                                       const TMasaRec &MasaOzellik, bool tekrarsirala,
                                       bool odayaGiris)>;
// A new score of a nick outside tables.
using TMasasizOyunYeniPuanProc = std::function<void(const QString &Nick, int32_t puan)>;
// New scores at a table.
using TYeniPuanlarProc = std::function<void(uint8_t masano, const TYeniPuanlar &YP,
                                            const TKazanmaDurumlari &KD, int32_t puan,
                                            const QString &kelime)>;
// A table chat message, with its unfiltered text and the bold and italic flags.
using TMasayaMesajProc = std::function<void(const QString &Nick, uint8_t durum,
                                            const QString &mesaj, const QString &safmesaj,
                                            TAlphaColor renk, uint8_t koyu, uint8_t yatik)>;
// The user sat down at a table (or was seated from outside).
using TMasayaOturdumProc = std::function<void(bool disaridanmi, uint8_t masano, uint8_t yerno,
                                              uint8_t oyunbasladi, uint8_t sirakimde,
                                              uint8_t katsayi,
                                              const TKameraIzlemeIzinleri &kameraizinleri,
                                              int32_t puanartis)>;
// A table player's camera frame.
using TOyunKameraIzlemeProc = std::function<void(const QString &Nick, TStreamPtr stream)>;
// Creates a game's table surface under zemin and returns it.
using TOyunMasasiYuzeyiOlusturFunc = std::function<QWidget *(
    QObject *AOwner, QWidget *zemin, const TMasaRec &MasaOzellik, uint8_t Masano,
    uint8_t Oyunbasladi, uint8_t SiraKimde)>;
// Creates an offline table surface under zemin and returns it.
using TOfflineOyunMasasiYuzeyOlusturFunc = std::function<QWidget *(QObject *AOwner, QWidget *zemin)>;
// A game-infrastructure event.
using TAltYapiEventProc = std::function<void(TAltYapiEventTur eventTur, const QString &str1,
                                             const QString &str2)>;
// One task of a table's packet thread.
using TOyunPaketThreadProc = std::function<void(int32_t numara, TStreamPtr stream,
                                                TStreamPtr EkStream)>;
// A wait hook told whether the connection was lost.
using TWaitForProc = std::function<bool(bool disconnectOldu)>;
// A writer thread has been disposed.
using TOyunYazanThDispose = std::function<void(bool Thden)>;
// A plain notification, one with its sender, and a plain question.
using TGenelProc = std::function<void()>;
using TGenelTObjectliProc = std::function<void(QObject *sender)>;
using TGenelFunction = std::function<bool()>;
