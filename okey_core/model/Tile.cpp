#include "okey_core/model/Tile.h"

#include <atomic>

TileId nextTileId()
{
    // Tiles made from server bytes or by the views take numbers above any deal's numbering.
    // The local service deals on its own thread with the same models, so the counter is shared
    // between threads.
    static std::atomic<TileId> next{1000};
    TileId id = next.load(std::memory_order_relaxed);
    TileId sonraki;
    do {
        sonraki = id + 1 == kNoTileId ? 1000 : id + 1;
    } while (!next.compare_exchange_weak(id, sonraki, std::memory_order_relaxed));
    return id;
}

OkeyTile OkeyTile::make(TRakamRenk v, TTasTuru turu, bool ters, TileId id)
{
    OkeyTile t;
    t.id = id == kNoTileId ? nextTileId() : id;
    t.rakam = v.rakam;
    t.renk = v.renk;
    t.ters = ters;
    t.isler = false;
    t.turu = turu;
    return t;
}

void OkeyTile::setTuru(TTasTuru deger)
{
    if (isler && turu == TTIstaka && deger != TTIstaka)
        isler = false;
    turu = deger;
}

TRakamRenk okeyDegeriVer(int gostergeRakam, int gostergeRenk)
{
    if (gostergeRakam < 0 || gostergeRenk < 0)
        return kOkeyBilinmiyor;
    const int rakam = gostergeRakam == 13 ? 1 : gostergeRakam + 1;
    return {uint8_t(rakam), uint8_t(gostergeRenk)};
}

// Built by appending: GCC 12 warns falsely (-Wrestrict) on a literal + std::string at -O2.
std::string tasZeminAdi(int renk) { return std::string("z").append(std::to_string(renk)).append("_960_640"); }
std::string islerZeminAdi() { return "isler_960_640"; }
std::string tersTasAdi(bool acmaAlani) { return acmaAlani ? "kucuk_bos_tas" : "bos_tas_960_640"; }
std::string sahteTasAdi(bool acmaAlani) { return acmaAlani ? "aa0_0" : "s0_0_960_640"; }
std::string tasYuzuAdi(bool acmaAlani, int renk, int rakam)
{
    std::string ad(acmaAlani ? "aa" : "s");
    ad.append(std::to_string(renk)).append("_").append(std::to_string(rakam));
    if (!acmaAlani)
        ad.append("_960_640");
    return ad;
}

TasGorunumu tasGorunumuVer(const OkeyTile &tas, bool acmaAlani)
{
    TasGorunumu g;
    if (tas.ters) {
        g.zemin = tersTasAdi(acmaAlani);
        return g;
    }
    const TRakamRenk v = tas.deger();
    if (v.renk != 0) {
        if (!isRenkliTas(v))
            return g; // not a tile: nothing to draw (never index the picture table with it)
        if (acmaAlani) {
            g.zemin = tasYuzuAdi(true, v.renk, v.rakam);
        } else {
            g.zemin = tas.isler ? islerZeminAdi() : tasZeminAdi(v.renk);
            g.ust = tasYuzuAdi(false, v.renk, v.rakam);
        }
        return g;
    }
    // colour 0: the false joker
    if (acmaAlani) {
        g.zemin = sahteTasAdi(true);
    } else {
        g.zemin = tas.isler ? islerZeminAdi() : tasZeminAdi(1);
        g.ust = sahteTasAdi(false);
    }
    return g;
}
