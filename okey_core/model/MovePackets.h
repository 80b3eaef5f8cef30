#pragma once

// The move packets of an online Okey table, both directions. Outgoing packets are built as a
// stream whose first byte is the code; incoming ones are read from a stream positioned behind
// the code byte (or behind the fields the session dispatcher already read for 7, 10 and 13).
//
// Every reader is bounds-checked and range-checked: a packet that ends early, a tile pair that
// is no tile, a seat above 3, a count above what a table can hold or a cell outside the opening
// area makes the reader return nothing, and the table drops the packet whole.

#include "okey_core/model/Tile.h"
#include "common/MemoryStream.h"

#include <array>
#include <cstdint>
#include <optional>
#include <vector>

namespace OkeyPaket {

// Codes.
constexpr uint8_t kCekti = 23;          // drew from the draw pile (27: relayed variant)
constexpr uint8_t kCekti2 = 27;
constexpr uint8_t kYandanAldi = 25;     // took the left discard (28: relayed variant)
constexpr uint8_t kYandanAldi2 = 28;
constexpr uint8_t kYanaAtti = 24;       // discard
constexpr uint8_t kYeniEl = 22;         // new hand with the own rack
constexpr uint8_t kYeniElRaksiz = 26;   // new hand without rack data
constexpr uint8_t kSolaGeriKoy = 153;   // put the left tile back
constexpr uint8_t kAcmaAlaninaKoy = 144;// tile laid on the opening area
constexpr uint8_t kGeriTopla = 152;     // this turn's laid tiles collected back
constexpr uint8_t kBirTasGeriAl = 158;  // one laid tile taken back
constexpr uint8_t kYerOkeyi = 154;      // floor okey swapped for a rack tile
constexpr uint8_t kGostergeGoster = 32; // indicator show (Okey and VAT rules)
constexpr uint8_t kBitti = 30;          // finish (Okey and VAT rules)
constexpr uint8_t kIzleCevap = 13;      // watch answer
constexpr uint8_t kOturCevap = 7;       // sit-down answer from the table list
constexpr uint8_t kOturCevapIcerden = 10; // sit-down answer from inside the watched table

// Limits of what a table can hold, used to refuse impossible counts.
constexpr int kAcmaSutunSayisi = 34;
constexpr int kAcmaSatirSayisi = 13;
constexpr int kMaxElSayisi = 11;        // rows of the score grid
constexpr int kMaxIstakaTas = 22;       // tiles a rack is dealt at most (101 starter)

// ----------------------------------------------------------------------------------------
// Client to server

TStreamPtr Cekti();                                    // 23
TStreamPtr YandanAldi();                               // 25
// 24 under the 101 (and 51) rules. acti: 0 no opening this turn, 1 runs, 2 pairs; elDurumu:
// 0 goes on, 1 hand over, 2 game over; ceza: 1 when the classic penalty was booked. The 51
// rules add the run total; a hand state other than 0 adds the okey's number and colour.
TStreamPtr YanaAtti101(TRakamRenk tas, uint8_t acti, uint8_t elDurumu, uint8_t ceza, TRakamRenk okey,
                       TOkeyOyunTur tur = OT101, uint8_t seriToplam = 0);
TStreamPtr SolaGeriKoy(TRakamRenk tas, uint8_t cezali); // 153
// 144 kind 0: one tile laid (eklendi: added to a laid meld by a seat that had opened).
TStreamPtr AcmaAlaninaTekKoy(uint8_t satir, uint8_t sutun, TRakamRenk tas, uint8_t eklendi);
// 144 kind 1: a tile laid into a row whose group moves; `digerleri` are the other occupied
// columns of the span, left to right (column, tile). count = digerleri.size().
struct SutunTas
{
    uint8_t sutun = 0;
    TRakamRenk tas;
    bool operator==(const SutunTas &) const = default;
};
TStreamPtr AcmaAlaninaKaydirarakKoy(uint8_t satir, uint8_t sutun, TRakamRenk tas,
                                    const std::vector<SutunTas> &digerleri);
TStreamPtr GeriTopla(uint8_t ceza);                    // 152
TStreamPtr BirTasGeriAl();                             // 158
TStreamPtr YerOkeyiDegistir(uint8_t sutun, uint8_t satir, TRakamRenk tas); // 154
// 24 under the Okey rules (kdv false) or the VAT rules (kdv true: the 32-bit penalty follows).
TStreamPtr YanaAttiOkey(TRakamRenk tas, bool kdv, int32_t ceza);
TStreamPtr GostergeGoster(bool kdv, uint8_t puan);     // 32
// 30 under the Okey rules. skorlar: the four badge scores (a negative one is sent as 0, then
// its low byte). With oyunBitti the four rating figures and win flags follow.
struct Derece
{
    int32_t puan = 0;
    uint8_t kazandi = 0;
};
TStreamPtr BittiOkey(bool oyunBitti, const std::array<int32_t, 4> &skorlar,
                     const std::array<Derece, 4> &dereceler, TRakamRenk bitenTas,
                     const std::vector<uint8_t> &istakaBaytlari);
TStreamPtr BittiKdv(uint8_t puan, TRakamRenk bitenTas, const std::vector<uint8_t> &istakaBaytlari);

// ----------------------------------------------------------------------------------------
// Server to client

struct CekilecekBlok { std::vector<TRakamRenk> taslar; };           // first is the indicator
struct AtilanlarBlok { std::array<std::vector<TRakamRenk>, 4> taslar; }; // by real seat
struct IstakaBlok
{
    std::vector<TRakamRenk> taslar;
    bool baslayan = false; // 22 tiles (101) [15 under 51]: the starter, who has drawn already
};
struct AcmaTasi
{
    uint8_t sutun = 0;
    uint8_t satir = 0;
    TRakamRenk tas;
};
struct MasaDurumBlok
{
    uint8_t seriLimit = 0;                             // 51 only
    std::vector<std::array<int32_t, 4>> herElPuanlar;  // hands 1..H
    uint8_t cekmeDurumu = 0;                           // 0 nothing, 1 drew, other: took left
    TRakamRenk soldanAlinan = kTasYok;                 // when the draw state is "took left"
    std::array<uint8_t, 4> acmaDurumu{};               // opened states of seats 0..3 (0..2)
    std::vector<std::pair<uint8_t, uint8_t>> buTurAcilanlar; // (column, row)
    std::vector<AcmaTasi> acmaAlaniTaslari;
};

std::optional<CekilecekBlok> CekilecekBlokOku(TMemoryStream &s);
std::optional<AtilanlarBlok> AtilanlarBlokOku(TMemoryStream &s);
std::optional<IstakaBlok> IstakaBlokOku(TMemoryStream &s, TOkeyOyunTur tur);
std::optional<MasaDurumBlok> MasaDurumBlokOku(TMemoryStream &s, TOkeyOyunTur tur);

// 13: the running game for a spectator; 7 and 10: for a player sitting down.
struct OyunDurumu
{
    std::optional<IstakaBlok> istaka; // 7 and 10 only
    CekilecekBlok cekilecek;
    AtilanlarBlok atilanlar;
    MasaDurumBlok durum;
};
std::optional<OyunDurumu> IzleCevabiOku(TMemoryStream &s, TOkeyOyunTur tur);              // 13
std::optional<OyunDurumu> OturCevabiOku(TMemoryStream &s, TOkeyOyunTur tur, bool icerden); // 7 / 10

struct YeniEl
{
    uint8_t baslayan = 0;
    std::optional<IstakaBlok> istaka; // 22 only
    CekilecekBlok cekilecek;
};
std::optional<YeniEl> YeniElOku(TMemoryStream &s, TOkeyOyunTur tur);       // 22
std::optional<YeniEl> YeniElRaksizOku(TMemoryStream &s);                  // 26

struct YanaAttiGelen
{
    TRakamRenk tas;
    uint8_t acti = 0;
    uint8_t elDurumu = 0;
    uint8_t ceza = 0;
    uint8_t seriLimit = 0;                 // 51 only
    uint8_t bitisTuru = 0;                 // hand state not 0
    std::array<int32_t, 4> elPuanlari{};   // hand state not 0
};
std::optional<YanaAttiGelen> YanaAttiOku(TMemoryStream &s, TOkeyOyunTur tur); // 24

std::optional<uint8_t> GeriToplaOku(TMemoryStream &s);            // 152: penalty flag
std::optional<TRakamRenk> SolaGeriKoyOku(TMemoryStream &s);       // 153
std::optional<AcmaTasi> YerOkeyiOku(TMemoryStream &s);            // 154

struct AcmaAlaninaKoyGelen
{
    uint8_t tur = 0;         // kind
    uint8_t adet = 0;        // count
    uint8_t satir = 0;
    uint8_t sutun = 0;
    TRakamRenk tas;
    uint8_t eklendi = 0;     // kind 0
    std::vector<SutunTas> digerleri; // kind 1
};
std::optional<AcmaAlaninaKoyGelen> AcmaAlaninaKoyOku(TMemoryStream &s); // 144

} // namespace OkeyPaket
