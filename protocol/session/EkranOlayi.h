#pragma once

// The numbered screen events of the room and game connection as types: the enumeration keeps
// the numbers that travel through TEkranIsleri (1 to 82) as its values, and each event that
// carries more than two texts has a payload record that reads its texts by position and writes
// them back for forwarding. Plain values, no widgets; any thread may use them.

#include <QString>

#include <array>
#include <cstdint>
#include <optional>

enum class TEkranOlayi : uint8_t {
    eoBaglaniliyor = 1,          // connecting (str1: attempt number or empty)
    eoBaglantiKuruldu = 2,       // the game server accepted the connection
    eoBaglantiKurulamadi = 3,    // no connection (address hosts or game server)
    eoBaglantiKoptu = 4,         // connection lost
    eoSinavGecildi = 5,          // the login challenge was answered
    eoSunucuSaati = 6,           // the server's time was stored
    eoOdaListesiSatiri = 7,      // one room of the room list; "?" ends it
    eoGirisReddedildi = 8,       // wrong nick or password
    eoEskiSurum = 9,             // this version is too old
    eoBeklenmedikHata = 10,      // unexpected error at login
    eoSifreTekrarSonucu = 11,    // password resend result
    eoNickTekrarSonucu = 12,     // nick reminder result
    eoKayitSonucu = 13,          // registration result
    eoSunucuMesaji = 14,         // a server message in str2
    eoSunucuUyarisi = 15,        // a server message in str1
    eoDuyuru = 16,               // a notice (str2 "@": a short one)
    eoKendiProfilim = 17,        // own profile: the room is being entered
    eoOdayaGirildi = 18,         // end of the nick list
    eoKisiGeldi = 19,            // a user joined
    eoKisiAyrildi = 20,          // a user left
    eoOdaDuyurusu = 21,          // a room notice
    eoOzelRedDegisti = 22,       // a nick's private refusal changed
    eoOzelMesajAc = 23,          // open a private chat with a nick
    eoKullanilmiyor24 = 24,      // raised by nobody
    eoYaziyor = 25,              // typing state
    eoEngelDurumu = 26,          // block state
    eoOnunAdinaGonder = 27,      // send a text on the user's behalf
    eoDigerOdalar = 28,          // the other rooms of the server
    eoOfflineMesajVar = 29,      // offline messages are waiting
    eoKayanYazi = 30,            // a scrolling banner text
    eoKayanYaziBaslat = 31,      // start the banner
    eoOdadanAtildin = 32,        // thrown out of the room
    eoKameraDurumu = 33,         // a nick's camera state
    eoKameraBagiKoptu = 34,      // camera link cut
    eoKareOnaylandi = 35,        // a sent camera frame was acknowledged
    eoKarsiKameraDegisti = 36,   // the peer switched his camera
    eoTeklif = 37,               // an offer
    eoTeklifSonucu = 38,         // the result of an offer
    eoYazmaIzni = 39,            // write permission granted
    eoFotoIzni = 40,             // photo permission
    eoEnIyiler = 41,             // top lists: begin or button back
    eoEnIyilerSatiri = 42,       // one row of a top list
    eoIkonDegisti = 43,          // a nick's icon changed
    eoSuperlikBitisi = 44,       // paid-membership end date
    eoNickMenusuGizlendi = 45,   // the room's nick menu was hidden
    eoMasadanOyuncuAyrildi = 46, // a player left a table
    eoMasaOzellikleri = 47,      // table properties changed
    eoIzleyici = 48,             // a spectator joined a table
    eoOturdu = 49,               // a player sat down
    eoYerDegistirdi = 50,        // a player changed seat
    eoPuanim = 51,               // my score after a table event
    eoOyunTarafi52 = 52,         // raised and handled on the game side
    eoMasaYerimCevabi = 53,      // answer about my seat
    eoMasadanAyrildim = 54,      // I left a table
    eoMasadanAtildin = 55,       // thrown out of the table
    eoOturmaCevabi = 56,         // answer to a sit-down or watch request
    eoMasaAcildi = 57,           // the server opened a table for me
    eoOylamaSorusu = 58,         // vote question
    eoOylamaCevabi = 59,         // vote answer
    eoOyunTarafi60 = 60,
    eoOyunTarafi61 = 61,
    eoAnimasyon = 62,            // an animation at a table
    eoDavet = 63,                // an invitation to a table
    eoDavetKabul = 64,           // game side: an accepted invitation
    eoDavetReddedildi = 65,      // an invitation was refused
    eoMasaKamerasi = 66,         // a table camera on or off
    eoIzlemeKabul = 67,          // camera watching accepted
    eoIzlemeBasladi = 68,        // camera watching starts
    eoIzlemeBitti = 69,          // camera watching stops
    eoKameraGitti = 70,          // game side: the camera went away
    eoGeriTusuMasa = 71,         // game side: back key at the table
    eoGeriTusuOffline = 72,      // game side: back key in the offline game
    eoHemenOynaCevabi = 73,      // quick-play answer
    eoOyunTarafi74 = 74,
    eoOyunTarafi75 = 75,
    eoPencereKapatma = 76,       // game side: the window is being closed during a game
    eoEpostaSorusuCevabi = 77,   // answer to the e-mail question
    eoBildirim = 78,             // a notification
    eoPuanDegisti = 79,          // a nick's score or abandoned count changed
    eoHediye = 80,               // a gift
    eoOyunBildirimi = 81,        // toward the game only, after 78
    eoOyunPuanDegisti = 82,      // toward the game only, after 79
};

inline constexpr uint8_t kEnKucukEkranOlayi = 1;
inline constexpr uint8_t kEnBuyukEkranOlayi = 82;

// The event of a code, or none for 0 and codes above 82.
std::optional<TEkranOlayi> EkranOlayiVer(uint8_t islemNo);
// A short name of the event for logs ("eoBaglantiKoptu"); "?" for an unknown one.
const char *EkranOlayiAdi(TEkranOlayi olay);

// The five texts of an event by position (str1 .. str5).
struct TOlayMetinleri
{
    std::array<QString, 5> s;

    const QString &str1() const { return s[0]; }
    const QString &str2() const { return s[1]; }
    const QString &str3() const { return s[2]; }
    const QString &str4() const { return s[3]; }
    const QString &str5() const { return s[4]; }
};

// Reads a decimal number of an event text; none when the text is not one (no crash on a
// garbled text).
std::optional<int32_t> OlayMetniSayi(const QString &metin);

// ---- Payloads of the events that carry more than two texts ----

// 7: one room of the room list.
struct TOdaListesiSatiri
{
    QString oda;     // str1: the room text; "?" ends the list
    QString bayrak;  // str2: the room's flag text
    bool ilk = false; // str3 "1": the first room of the list

    static TOdaListesiSatiri Coz(const TOlayMetinleri &m);
};

// 20: a user left the room.
struct TKisiAyrildi
{
    QString satir;     // str1
    QString atilmaNick; // str2: "1" (thrown out) or "0", then the nick
    QString bitmemis;  // str3
    QString yeniSahip; // str4

    static TKisiAyrildi Coz(const TOlayMetinleri &m);
    // The nick: str2 without its first character.
    QString Nick() const { return atilmaNick.mid(1); }
    TOlayMetinleri Metinler() const;
};

// 42: one row of a top list.
struct TEnIyilerSatiri
{
    QString nick;
    QString deger;
    QString tur;

    static TEnIyilerSatiri Coz(const TOlayMetinleri &m);
};

// 46, 47, 49, 50, 63, 66, 80: table events that the sink hands to the game side unchanged.
// They keep their texts by position; the game side reads them.
struct TMasaOlayi
{
    TEkranOlayi olay = TEkranOlayi::eoMasadanOyuncuAyrildi;
    TOlayMetinleri metinler;
    // How many texts the event carries (the rest are sent empty).
    int adet = 0;

    static TMasaOlayi Coz(TEkranOlayi olay, const TOlayMetinleri &m, int adet);
};

// 53: the answer about my seat.
struct TMasaYerimCevabi
{
    QString red;      // str1: the refusal text; empty when accepted
    QString masano;   // str2: table number ("0" when none)
    QString yerno;    // str3
    QString oyunVar;  // str4: "1" while the game runs

    static TMasaYerimCevabi Coz(const TOlayMetinleri &m);
};

// 54: I left a table.
struct TMasadanAyrildim
{
    QString birinci;       // str1: first flag
    QString ayrildi;       // str2: "1" = no longer at the table
    QString nick;          // str3
    QString bekleyenMesaj; // str4: the session's pending message

    static TMasadanAyrildim Coz(const TOlayMetinleri &m);
};

// 77: the answer to the e-mail question.
struct TEpostaSorusuCevabi
{
    QString sonuc;        // str1: "0", "1" or "2"
    QString kullaniciAdi; // str2
    QString parola;       // str3 (never logged)

    static TEpostaSorusuCevabi Coz(const TOlayMetinleri &m);
};

// 78: a notification.
struct TBildirim
{
    QString nick;   // str1
    QString tur;    // str2: "1" friend list, "2" write request, "3" profile rating
    QString olumlu; // str3: "1" positive

    static TBildirim Coz(const TOlayMetinleri &m);
};

// 79: a nick's score or abandoned count changed.
struct TPuanDegisti
{
    QString nick;              // str1
    QString puanMi;            // str2: "1" score, else the abandoned count
    std::optional<int32_t> deger; // str3 read as a number; none when it is not one

    static TPuanDegisti Coz(const TOlayMetinleri &m);
};
