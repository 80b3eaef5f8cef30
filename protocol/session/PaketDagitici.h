#pragma once

// The table of the incoming packets of the room and game connection: 78 entries in a fixed
// order, each a code (fixed, or one of five codes the game catalogue gives per game) and the
// handler that owns it. The first entry whose code matches wins; a code without an entry goes
// to the running game's packet procedure. An entry without a handler consumes its packet and
// reads nothing.
//
// Plugging a handler in is one line in PaketDagitici.cpp: put its function in its entry.
// Handlers have the form
//     void HandleSomething(TDMBaglantiIsleri &dmb, const TStreamPtr &stream, bool replay);
// and read their fields from the stream's position (just behind the code byte).

#include "common/GameTypes.h"
#include "common/MemoryStream.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <functional>

class TDMBaglantiIsleri;

using TPaketIsleyici = void (*)(TDMBaglantiIsleri &dmb, const TStreamPtr &stream, bool replay);
// The same, for handlers set at run time (tests, a game's own hooks).
using TPaketIsleyiciFunc = std::function<void(TDMBaglantiIsleri &dmb, const TStreamPtr &stream, bool replay)>;

// Where an entry's code comes from.
enum class TKodKaynagi : uint8_t {
    Sabit,         // the fixed code
    ServerTime,    // ServerTimeCode(game)
    FriendPrivate, // FriendPrivateCode(game)
    Event30,       // Event30Code(game)
    Event31,       // Event31Code(game)
    Ignored,       // IgnoredCode(game)
};

struct TDagiticiGirdisi
{
    TKodKaynagi kaynak;
    uint8_t sabitKod;      // the code when kaynak is Sabit
    const char *ad;        // the handler's name
    TPaketIsleyici isleyici; // null: the packet is consumed and nothing is read
};

inline constexpr size_t kDagiticiGirdiSayisi = 78;

// The table in its fixed order.
const std::array<TDagiticiGirdisi, kDagiticiGirdiSayisi> &DagiticiTablosu();
// An entry's code for a game.
uint8_t GirdiKodu(const TDagiticiGirdisi &g, TOyunNo oyunNo);
// The index of the entry with that handler name, or -1.
int GirdiIndeksi(const char *ad);

// The table resolved for one game: for each code byte the first entry that matches, and the
// handler of each entry (the table's, or one set at run time).
class TPaketDagitici
{
public:
    explicit TPaketDagitici(TOyunNo oyunNo);

    // The entry index that owns the code, or -1 (the code goes to the game).
    int GirdiVer(uint8_t kod) const { return m_kodGirdi[kod]; }
    const TPaketIsleyiciFunc &Isleyici(int girdi) const { return m_isleyiciler[size_t(girdi)]; }
    // Replaces the handler of the entry with that name; false when there is no such entry.
    bool IsleyiciAta(const char *ad, TPaketIsleyiciFunc isleyici);

private:
    std::array<int16_t, 256> m_kodGirdi{};
    std::array<TPaketIsleyiciFunc, kDagiticiGirdiSayisi> m_isleyiciler;
};
