/*
 * Builds and parses the move packets of a table. Each builder starts a stream through yeni, which
 * puts the code byte first, and appends its fields in wire order, some of them only under certain
 * rules or hand states. Each reader runs inside guvenli, which turns a WireError into an empty
 * result, and tiles and cells are checked by tasOku and hucreGecerli as they are read. Fields
 * carry no tags, so one read too many or too few shifts everything behind it. The game-state
 * answers share durumOku, which chains the block readers over one stream.
 */
#include "okey_core/model/MovePackets.h"

#include "okey_core/OkeyCoreLog.h"

namespace OkeyPaket {

namespace {

TStreamPtr yeni(uint8_t kod)
{
    TStreamPtr s = makeStream();
    s->writeU8(kod);
    return s;
}

// Number first, then colour; tasOku reads the pair back in the same order.
void tasYaz(TMemoryStream &s, TRakamRenk t)
{
    s.writeU8(t.rakam);
    s.writeU8(t.renk);
}

// Reads a tile pair and checks that it is a tile of the set.
bool tasOku(TMemoryStream &s, TRakamRenk &t)
{
    // Both bytes are consumed before the check, so on failure t holds the rejected pair and must
    // not be used.
    t.rakam = s.readU8();
    t.renk = s.readU8();
    return isGecerliTas(t);
}

// Column comes first, and both parameters are plain bytes, so swapped arguments compile. Column
// 20, row 5 passes, but swapped it fails because 20 exceeds the 13 rows; column 5, row 10 would
// pass either way and hide the mistake.
bool hucreGecerli(uint8_t sutun, uint8_t satir)
{
    return sutun >= 1 && sutun <= kAcmaSutunSayisi && satir >= 1 && satir <= kAcmaSatirSayisi;
}

// Runs a reader; a read past the end (EStreamError) or a failed check gives nothing.
template <typename T, typename F>
std::optional<T> guvenli(F f)
{
    // Only WireError is turned into an empty result; any other exception leaves the reader. Block
    // readers called from a larger reader catch their own errors, so the larger one sees an empty
    // optional and has to test it.
    try {
        return f();
    } catch (const WireError &e) {
        qCDebug(lcOkeyCore) << "A short or malformed move packet:" << e.what();
        return std::nullopt;
    }
}

} // namespace

// ----------------------------------------------------------------------------------- outgoing

TStreamPtr Cekti() { return yeni(kCekti); }
TStreamPtr YandanAldi() { return yeni(kYandanAldi); }

TStreamPtr YanaAtti101(TRakamRenk tas, uint8_t acti, uint8_t elDurumu, uint8_t ceza, TRakamRenk okey,
                       TOkeyOyunTur tur, uint8_t seriToplam)
{
    // The length depends on the rules and the hand state: six bytes under 101 while the hand goes
    // on, nine under 51 when it ends (run total plus the okey pair). The run total must stay ahead
    // of the okey.
    TStreamPtr s = yeni(kYanaAtti);
    tasYaz(*s, tas);
    s->writeU8(acti);
    s->writeU8(elDurumu);
    s->writeU8(ceza);
    if (tur == OT51)
        s->writeU8(seriToplam);
    if (elDurumu != 0)
        tasYaz(*s, okey);
    return s;
}

TStreamPtr SolaGeriKoy(TRakamRenk tas, uint8_t cezali)
{
    TStreamPtr s = yeni(kSolaGeriKoy);
    tasYaz(*s, tas);
    s->writeU8(cezali);
    return s;
}

TStreamPtr AcmaAlaninaTekKoy(uint8_t satir, uint8_t sutun, TRakamRenk tas, uint8_t eklendi)
{
    // Kind 0 with a fixed count of 1. Row goes before column here, the reverse of
    // YerOkeyiDegistir; AcmaAlaninaKoyOku expects the same order.
    TStreamPtr s = yeni(kAcmaAlaninaKoy);
    s->writeU8(0);
    s->writeU8(1);
    s->writeU8(satir);
    s->writeU8(sutun);
    tasYaz(*s, tas);
    s->writeU8(eklendi);
    return s;
}

TStreamPtr AcmaAlaninaKaydirarakKoy(uint8_t satir, uint8_t sutun, TRakamRenk tas,
                                    const std::vector<SutunTas> &digerleri)
{
    // The fixed part is seven bytes and each further tile adds three, column and pair, so two
    // others make 13 bytes. The entries carry no row of their own because they share the one
    // written ahead of them.
    TStreamPtr s = yeni(kAcmaAlaninaKoy);
    s->writeU8(1);
    s->writeU8(uint8_t(digerleri.size() & 0xFF));
    s->writeU8(satir);
    s->writeU8(sutun);
    tasYaz(*s, tas);
    for (size_t i = 0; i < digerleri.size() && i < 255; ++i) {
        s->writeU8(digerleri[i].sutun);
        tasYaz(*s, digerleri[i].tas);
    }
    return s;
}

TStreamPtr GeriTopla(uint8_t ceza)
{
    TStreamPtr s = yeni(kGeriTopla);
    s->writeU8(ceza);
    return s;
}

TStreamPtr BirTasGeriAl() { return yeni(kBirTasGeriAl); }

TStreamPtr YerOkeyiDegistir(uint8_t sutun, uint8_t satir, TRakamRenk tas)
{
    // Column before row, matching YerOkeyiOku.
    TStreamPtr s = yeni(kYerOkeyi);
    s->writeU8(sutun);
    s->writeU8(satir);
    tasYaz(*s, tas);
    return s;
}

TStreamPtr YanaAttiOkey(TRakamRenk tas, bool kdv, int32_t ceza)
{
    TStreamPtr s = yeni(kYanaAtti);
    tasYaz(*s, tas);
    if (kdv)
        s->writeI32(ceza);
    return s;
}

TStreamPtr GostergeGoster(bool kdv, uint8_t puan)
{
    TStreamPtr s = yeni(kGostergeGoster);
    if (kdv)
        s->writeU8(puan);
    return s;
}

TStreamPtr BittiOkey(bool oyunBitti, const std::array<int32_t, 4> &skorlar,
                     const std::array<Derece, 4> &dereceler, TRakamRenk bitenTas,
                     const std::vector<uint8_t> &istakaBaytlari)
{
    // The leading flag tells the receiver whether 20 bytes of rating data (four times a 32-bit
    // figure and a flag) stand between the scores and the finishing tile.
    TStreamPtr s = yeni(kBitti);
    s->writeU8(oyunBitti ? 1 : 0);
    // One byte per score: -5 goes out as 0, and 300 goes out as 44, its low byte.
    for (int32_t skor : skorlar)
        s->writeU8(uint8_t((skor < 0 ? 0 : skor) & 0xFF));
    if (oyunBitti)
        for (const Derece &d : dereceler) {
            s->writeI32(d.puan);
            s->writeU8(d.kazandi);
        }
    tasYaz(*s, bitenTas);
    // The rack bytes are appended raw without a length, so they have to stay the last field. The
    // empty test keeps a possibly null data() pointer away from write.
    if (!istakaBaytlari.empty())
        s->write(istakaBaytlari.data(), istakaBaytlari.size());
    return s;
}

TStreamPtr BittiKdv(uint8_t puan, TRakamRenk bitenTas, const std::vector<uint8_t> &istakaBaytlari)
{
    // Same code as BittiOkey but another layout: a point byte takes the place of the flag and
    // scores, so the receiver must know the table's rules to read it.
    TStreamPtr s = yeni(kBitti);
    s->writeU8(puan);
    tasYaz(*s, bitenTas);
    if (!istakaBaytlari.empty())
        s->write(istakaBaytlari.data(), istakaBaytlari.size());
    return s;
}

// ----------------------------------------------------------------------------------- incoming

std::optional<CekilecekBlok> CekilecekBlokOku(TMemoryStream &s)
{
    return guvenli<CekilecekBlok>([&]() -> std::optional<CekilecekBlok> {
        CekilecekBlok b;
        const int n = s.readU8();
        // The count is refused before the list is sized. A count of 0 is accepted and gives an
        // empty list, so a caller must check before taking the first tile as the indicator.
        if (n > kElTasSayisi)
            return std::nullopt;
        b.taslar.resize(size_t(n));
        for (auto &t : b.taslar)
            if (!tasOku(s, t))
                return std::nullopt;
        return b;
    });
}

std::optional<AtilanlarBlok> AtilanlarBlokOku(TMemoryStream &s)
{
    // Four lists follow one another, each with its own count. One bad tile in any of them rejects
    // the whole block, since a seat's list cannot be skipped reliably.
    return guvenli<AtilanlarBlok>([&]() -> std::optional<AtilanlarBlok> {
        AtilanlarBlok b;
        for (auto &p : b.taslar) {
            const int n = s.readU8();
            if (n > kElTasSayisi)
                return std::nullopt;
            p.resize(size_t(n));
            for (auto &t : p)
                if (!tasOku(s, t))
                    return std::nullopt;
        }
        return b;
    });
}

std::optional<IstakaBlok> IstakaBlokOku(TMemoryStream &s, TOkeyOyunTur tur)
{
    return guvenli<IstakaBlok>([&]() -> std::optional<IstakaBlok> {
        IstakaBlok b;
        const int n = s.readU8();
        // The same cap of 22 holds for all rules; the starter flag is derived from the count
        // alone, so 21 tiles under 101 give false.
        if (n > kMaxIstakaTas)
            return std::nullopt;
        // The starter holds one tile more: 22 under 101, 15 under the other rules.
        b.baslayan = tur == OT101 ? n == 22 : n == 15;
        b.taslar.resize(size_t(n));
        for (auto &t : b.taslar)
            if (!tasOku(s, t))
                return std::nullopt;
        return b;
    });
}

std::optional<MasaDurumBlok> MasaDurumBlokOku(TMemoryStream &s, TOkeyOyunTur tur)
{
    return guvenli<MasaDurumBlok>([&]() -> std::optional<MasaDurumBlok> {
        MasaDurumBlok b;
        // This byte exists only under 51; reading it under other rules would shift all later
        // fields by one.
        if (tur == OT51)
            b.seriLimit = s.readU8();
        // Two bytes are passed over without being stored.
        s.skip(2);
        const int h = s.readU8();
        if (h > kMaxElSayisi)
            return std::nullopt;
        b.herElPuanlar.resize(size_t(h));
        for (auto &el : b.herElPuanlar)
            for (auto &p : el)
                p = s.readI32();
        b.cekmeDurumu = s.readU8();
        // Any state other than 0 and 1 means a tile pair follows in the stream, so it must be read
        // here even if the caller has no use for it.
        if (b.cekmeDurumu != 0 && b.cekmeDurumu != 1) {
            if (!tasOku(s, b.soldanAlinan))
                return std::nullopt;
        }
        for (auto &a : b.acmaDurumu) {
            a = s.readU8();
            if (a > 2)
                return std::nullopt;
        }
        // Unlike the score rows, these two counts have no limit beyond the byte's 255. Each cell
        // is checked instead, and repeated cells are kept as sent.
        const int m = s.readU8();
        for (int i = 0; i < m; ++i) {
            const uint8_t sutun = s.readU8();
            const uint8_t satir = s.readU8();
            if (!hucreGecerli(sutun, satir))
                return std::nullopt;
            b.buTurAcilanlar.emplace_back(sutun, satir);
        }
        const int n = s.readU8();
        for (int i = 0; i < n; ++i) {
            AcmaTasi a;
            a.sutun = s.readU8();
            a.satir = s.readU8();
            if (!hucreGecerli(a.sutun, a.satir) || !tasOku(s, a.tas))
                return std::nullopt;
            b.acmaAlaniTaslari.push_back(a);
        }
        return b;
    });
}

namespace {
// Skips `atla` leading bytes, then reads rack (if `istakali`), draw pile, discards and table
// state. The order is fixed because each block starts where the previous one stopped, and the
// first empty result ends the reading.
std::optional<OyunDurumu> durumOku(TMemoryStream &s, TOkeyOyunTur tur, size_t atla, bool istakali)
{
    return guvenli<OyunDurumu>([&]() -> std::optional<OyunDurumu> {
        OyunDurumu d;
        s.skip(atla);
        if (istakali) {
            auto i = IstakaBlokOku(s, tur);
            if (!i)
                return std::nullopt;
            d.istaka = std::move(*i);
        }
        auto c = CekilecekBlokOku(s);
        if (!c)
            return std::nullopt;
        d.cekilecek = std::move(*c);
        auto a = AtilanlarBlokOku(s);
        if (!a)
            return std::nullopt;
        d.atilanlar = std::move(*a);
        auto m = MasaDurumBlokOku(s, tur);
        if (!m)
            return std::nullopt;
        d.durum = std::move(*m);
        return d;
    });
}
} // namespace

std::optional<OyunDurumu> IzleCevabiOku(TMemoryStream &s, TOkeyOyunTur tur)
{
    // A spectator gets no rack, so `istaka` stays empty.
    return durumOku(s, tur, 5, false);
}

std::optional<OyunDurumu> OturCevabiOku(TMemoryStream &s, TOkeyOyunTur tur, bool icerden)
{
    // The two sit-down answers differ only in how much precedes the rack: one byte from inside the
    // table, six from the list.
    return durumOku(s, tur, icerden ? 1 : 6, true);
}

std::optional<YeniEl> YeniElOku(TMemoryStream &s, TOkeyOyunTur tur)
{
    return guvenli<YeniEl>([&]() -> std::optional<YeniEl> {
        YeniEl y;
        y.baslayan = s.readU8();
        // This is a seat number from 0 to 3, not the yes/no flag of the same name in IstakaBlok.
        if (y.baslayan > 3)
            return std::nullopt;
        auto i = IstakaBlokOku(s, tur);
        if (!i)
            return std::nullopt;
        y.istaka = std::move(*i);
        auto c = CekilecekBlokOku(s);
        if (!c)
            return std::nullopt;
        y.cekilecek = std::move(*c);
        return y;
    });
}

std::optional<YeniEl> YeniElRaksizOku(TMemoryStream &s)
{
    return guvenli<YeniEl>([&]() -> std::optional<YeniEl> {
        YeniEl y;
        y.baslayan = s.readU8();
        if (y.baslayan > 3)
            return std::nullopt;
        // Four bytes lie between the seat and the draw pile; `istaka` stays empty to show that no
        // rack came.
        s.skip(4);
        auto c = CekilecekBlokOku(s);
        if (!c)
            return std::nullopt;
        y.cekilecek = std::move(*c);
        return y;
    });
}

std::optional<YanaAttiGelen> YanaAttiOku(TMemoryStream &s, TOkeyOyunTur tur)
{
    return guvenli<YanaAttiGelen>([&]() -> std::optional<YanaAttiGelen> {
        YanaAttiGelen y;
        if (!tasOku(s, y.tas))
            return std::nullopt;
        y.acti = s.readU8();
        y.elDurumu = s.readU8();
        y.ceza = s.readU8();
        // The opening and hand states are limited to 0..2, while the penalty byte is passed on
        // unchecked.
        if (y.acti > 2 || y.elDurumu > 2)
            return std::nullopt;
        if (tur == OT51)
            y.seriLimit = s.readU8();
        // While the hand goes on these fields are absent and keep their zero defaults, so zeros
        // here do not mean a scored hand. This tail differs from the one YanaAtti101 sends.
        if (y.elDurumu != 0) {
            y.bitisTuru = s.readU8();
            for (auto &p : y.elPuanlari)
                p = s.readI32();
        }
        return y;
    });
}

std::optional<uint8_t> GeriToplaOku(TMemoryStream &s)
{
    // A penalty of 0 is still a filled optional; test for presence, not for the value.
    return guvenli<uint8_t>([&]() -> std::optional<uint8_t> { return s.readU8(); });
}

std::optional<TRakamRenk> SolaGeriKoyOku(TMemoryStream &s)
{
    return guvenli<TRakamRenk>([&]() -> std::optional<TRakamRenk> {
        TRakamRenk t;
        if (!tasOku(s, t))
            return std::nullopt;
        // Read although unused, so a packet lacking this byte is rejected as short.
        s.readU8(); // ignored
        return t;
    });
}

std::optional<AcmaTasi> YerOkeyiOku(TMemoryStream &s)
{
    return guvenli<AcmaTasi>([&]() -> std::optional<AcmaTasi> {
        AcmaTasi a;
        a.sutun = s.readU8();
        a.satir = s.readU8();
        if (!hucreGecerli(a.sutun, a.satir) || !tasOku(s, a.tas))
            return std::nullopt;
        return a;
    });
}

std::optional<AcmaAlaninaKoyGelen> AcmaAlaninaKoyOku(TMemoryStream &s)
{
    return guvenli<AcmaAlaninaKoyGelen>([&]() -> std::optional<AcmaAlaninaKoyGelen> {
        AcmaAlaninaKoyGelen a;
        // Row precedes column in this packet, yet hucreGecerli takes the column first.
        a.tur = s.readU8();
        a.adet = s.readU8();
        a.satir = s.readU8();
        a.sutun = s.readU8();
        if (!hucreGecerli(a.sutun, a.satir) || !tasOku(s, a.tas))
            return std::nullopt;
        // A kind other than 0 or 1 is still returned, with neither tail read, so callers must look
        // at `tur`. For kind 0 the count is not checked.
        if (a.tur == 0) {
            a.eklendi = s.readU8();
        } else if (a.tur == 1) {
            if (a.adet > kAcmaSutunSayisi)
                return std::nullopt;
            for (int i = 0; i < a.adet; ++i) {
                SutunTas st;
                st.sutun = s.readU8();
                if (st.sutun < 1 || st.sutun > kAcmaSutunSayisi || !tasOku(s, st.tas))
                    return std::nullopt;
                a.digerleri.push_back(st);
            }
        }
        return a;
    });
}

} // namespace OkeyPaket
