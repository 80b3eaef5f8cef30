/*
 * Shuffles and deals the deck from a seeded generator, counts the steps of a double tap, and
 * carries a hand from draw to discard or finish on the rack and pile models. A draw raises the
 * turn's flags, the permission checks read them, and a discard clears them before the turn passes.
 * A drop on the draw pile becomes an indicator show or a finish, which settles scores before the
 * figures for the packet are read. Balloons, scores and follow-up work go through m_b, which falls
 * back to a do-nothing table, and packets leave through gonder, which drops them offline.
 */
#include "okey_core/manager/OkeyYoneticiModel.h"

#include "okey_core/HandEvaluator.h"
#include "okey_core/OkeyCoreLog.h"
#include "okey_core/OkeyTexts.h"
#include "okey_core/model/MovePackets.h"

#include <algorithm>
#include <cmath>

namespace okeyyonetici {

// An empty or reversed range returns lo without drawing, so the generator does not advance. The
// width is computed in 64 bits because hi - lo can overflow an int.
int OkeyRandom::between(int lo, int hi)
{
    if (hi <= lo)
        return lo;
    const uint64_t aralik = uint64_t(int64_t(hi) - int64_t(lo)) + 1;
    // Rejection sampling: unbiased and identical on every standard library.
    const uint64_t sinir = UINT64_MAX - (UINT64_MAX % aralik);
    // Draws at or above the largest usable multiple of the range are repeated, else low results
    // would come up more often. In small: with draws of 0..9 and a range of 4 the limit is 8, so 8
    // and 9 are redrawn and each remainder has two sources.
    uint64_t x;
    do {
        x = m_gen();
    } while (x >= sinir);
    return lo + int(x % aralik);
}

std::array<OkeyTile, 106> KaristirilmisTaslar(OkeyRandom &rnd)
{
    // Places 1..106; the identity of a tile is its place before the shuffle.
    std::array<OkeyTile, 107> dizi{};
    // Both copies of a tile get neighbouring ids: number 3, colour 2 has 16 + 2 + 1 = 19 and 20.
    // The loops end at 13 * 4 * 2 = 104, which leaves 105 and 106 for the false jokers.
    int k = 1;
    for (int rakam = 1; rakam <= 13; ++rakam)
        for (int renk = 1; renk <= 4; ++renk)
            for (int kopya = 0; kopya < 2; ++kopya, ++k)
                dizi[size_t(k)] = OkeyTile::make({uint8_t(rakam), uint8_t(renk)}, TTCekilecek, false, TileId(k));
    dizi[105] = OkeyTile::make(kSahteOkey, TTCekilecek, false, 105);
    dizi[106] = OkeyTile::make(kSahteOkey, TTCekilecek, false, 106);

    // Each step consumes a draw even when i and j coincide. Changing the passes, the bounds or the
    // order of the draws changes the deal that every seed yields.
    for (int gecis = 0; gecis < 5; ++gecis)
        for (int i = 1; i <= 106; ++i) {
            const int j = rnd.between(1, 106);
            if (j != i)
                std::swap(dizi[size_t(i)], dizi[size_t(j)]);
        }
    // The deal turns place 1 into the indicator. With two false jokers in the deck, the search for
    // a replacement ends at place 3 at the latest.
    if (isSahteOkey(dizi[1].deger()))
        for (int i = 2; i <= 106; ++i)
            if (!isSahteOkey(dizi[size_t(i)].deger())) {
                std::swap(dizi[1], dizi[size_t(i)]);
                break;
            }
    std::array<OkeyTile, 106> r;
    for (int i = 1; i <= 106; ++i)
        r[size_t(i - 1)] = dizi[size_t(i)];
    return r;
}

// Every tile is handed out: 21 + 4 * 21 + 1 = 106 under 101, and 49 + 4 * 14 + 1 = 106 otherwise.
// This relies on sirakimde being 0..3; another value gives no seat the extra tile.
DagitimSonucu OfflineTaslariDagit(OkeyRandom &rnd, uint8_t sirakimde, CekilecekVeAtilanTaslarModel &piles,
                                  const std::array<IstakaModel *, 4> &racks, TOkeyOyunTur tur, bool diz)
{
    DagitimSonucu r;
    const std::array<OkeyTile, 106> karisik = KaristirilmisTaslar(rnd);
    std::array<OkeyTile, 107> dizi{};
    for (int i = 1; i <= 106; ++i)
        dizi[size_t(i)] = karisik[size_t(i - 1)];
    for (int i = 1; i <= 106; ++i)
        r.sira[size_t(i - 1)] = dizi[size_t(i)].deger();

    // 101: 21 pile tiles and 21 per seat; every other variant (51 too): 49 and 14.
    const int deste = desteTasSayisi(tur);
    const int elTas = elTasSayisi(tur);
    for (int i = 1; i <= deste; ++i)
        piles.YerdekiCekilecekTaslaraEkle(dizi[size_t(i)].deger(), i == deste, dizi[size_t(i)].id);
    // The okey is read once the pile is filled and before the racks are dealt, because the face of
    // each rack tile depends on it.
    r.okey = piles.OkeyRakamRenkVer();

    // Under 101 with seat 0 starting, seat 0 takes places 106..85, seat 1 84..64, seat 2 63..43
    // and seat 3 42..22, stopping just above the pile's 21. A null rack still uses up its places,
    // so the other seats' tiles do not shift.
    int sonraki = 106;
    for (uint8_t yer = 0; yer < 4; ++yer) {
        const int adet = elTas + (yer == sirakimde ? 1 : 0);
        for (int i = 0; i < adet && sonraki > deste; ++i, --sonraki) {
            OkeyTile t = dizi[size_t(sonraki)];
            t.turu = TTIstaka;
            t.ters = buOkeyMi(t.deger(), r.okey);
            if (racks[yer])
                racks[yer]->BosYereTasEkle(t);
        }
    }
    if (diz)
        for (IstakaModel *raf : racks)
            if (raf) {
                bool tamam = false;
                uint8_t eksik = 0;
                std::vector<OkeyTile> artanlar;
                ArrangeRackBestMelds(*raf, piles, tamam, artanlar, eksik);
            }
    return r;
}

// ------------------------------------------------------------------------------- double tap

bool CiftTiklamaSayaci::uzak(float x, float y, int64_t simdiMs, float yarimW, float yarimH) const
{
    // The limits are inclusive: a step exactly 390 ms later, or exactly yarimW away, still counts.
    // The reference point comes from setSonNokta, since neither a press nor a release stores x and
    // y here.
    return simdiMs - m_son > kCiftTiklamaMs || std::fabs(x - m_x) > yarimW || std::fabs(y - m_y) > yarimH;
}

// A press while a tile is already dragged cancels the count. A press too late or too far away is
// not lost but becomes step 1 of a new double tap.
void CiftTiklamaSayaci::basildi(bool basili, float x, float y, int64_t simdiMs, float yarimW, float yarimH)
{
    if (basili) {
        m_say = 0;
        return;
    }
    if (m_say != 0 && uzak(x, y, simdiMs, yarimW, yarimH))
        m_say = 0;
    ++m_say;
    m_son = simdiMs;
}

// Here basili must be true, the reverse of a press: a release without a held tile cancels. Press
// at 0 ms, release at 100, press at 300 and release at 400 count 1 to 4 and return true; a second
// press at 500 lies 400 ms after the release and restarts at 1.
bool CiftTiklamaSayaci::birakildi(bool basili, float x, float y, int64_t simdiMs, float yarimW, float yarimH)
{
    if (!basili) {
        m_say = 0;
        return false;
    }
    if (m_say == 0)
        return false;
    if (uzak(x, y, simdiMs, yarimW, yarimH)) {
        m_say = 0;
        return false;
    }
    ++m_say;
    m_son = simdiMs;
    // The reset keeps a third quick tap from pairing with the second.
    if (m_say >= 4) {
        m_say = 0;
        return true;
    }
    return false;
}

// ----------------------------------------------------------------------------------- manager

namespace {
// One instance serves every model without a table; it holds no state, so sharing it mixes nothing
// between games.
IYoneticiBaglami &masasiz()
{
    static MasasizYonetici m;
    return m;
}
} // namespace

// m_b starts on the defaults, so it can be called from the first moment. The rack and the piles
// are kept by reference and must outlive the model.
OkeyYoneticiModel::OkeyYoneticiModel(TOkeyOyunTur tur, bool onlineMi, IstakaModel &istaka, CekilecekVeAtilanTaslarModel &piles,
                                     IYoneticiBaglami *baglam)
    : m_tur(tur), m_online(onlineMi), m_istaka(istaka), m_piles(piles), m_b(&masasiz())
{
    if (baglam)
        setBaglam(baglam);
}

void OkeyYoneticiModel::setBaglam(IYoneticiBaglami *baglam)
{
    if (!baglam && m_baglamVar)
        qCDebug(lcOkeyCore) << "game manager: its table let it go; the defaults answer until a table sets its own";
    m_b = baglam ? baglam : &masasiz();
    m_baglamVar = baglam != nullptr;
}

void OkeyYoneticiModel::balon(int metin, int ms) { m_b->balon(OkeyMessageText(metin, 1), ms); }

void OkeyYoneticiModel::gonder(TStreamPtr s)
{
    if (m_online)
        m_b->paketGonder(std::move(s));
}

// Lowering the flag also forgets the tile, so no taken tile remains without its flag. Raising it
// leaves the stored tile as it was.
void OkeyYoneticiModel::setYandanCektim(bool d)
{
    m_yandanCektim = d;
    if (!d)
        m_soldanAlinan = kTasYok;
}

// A value with 15 in either field is stored without raising the flag, and a flag already raised
// stays up.
void OkeyYoneticiModel::setSoldanAlinan(TRakamRenk t)
{
    m_soldanAlinan = t;
    if (t.rakam != 15 && t.renk != 15)
        m_yandanCektim = true;
}

// Leaves m_elinIlkturu alone, as the first circuit outlasts a single turn; degiskenleriSifirla is
// what raises it again.
void OkeyYoneticiModel::siraGecinceDegiskenleriSifirla()
{
    m_yandanCektim = false;
    m_yerdenCektim = false;
    m_soldanAlinan = kTasYok;
}

void OkeyYoneticiModel::degiskenleriSifirla()
{
    m_elinIlkturu = true;
    siraGecinceDegiskenleriSifirla();
}

bool OkeyYoneticiModel::CanTakeTile() const
{
    if (!HamleYapabilirmiyim())
        return false;
    if (m_yandanCektim || m_yerdenCektim)
        return false;
    // The starter has a full rack with both flags down (22 tiles under 101, otherwise 15) and has
    // to discard before drawing.
    const int n = m_istaka.TasSayisiVer();
    if (n == tamElTasSayisi(m_tur))
        return false;
    return true;
}

bool OkeyYoneticiModel::CanDiscardTile(const OkeyTile &tas, bool mousemove)
{
    if (!HamleYapabilirmiyim() || tas.turu != TTIstaka)
        return false;
    // Without a draw, a full rack is the one case that may discard: the starter's first move.
    // While the mouse merely moves, the refusal is silent, so hovering does not raise balloons.
    if (!m_yandanCektim && !m_yerdenCektim) {
        const int tam = tamElTasSayisi(m_tur);
        if (m_istaka.TasSayisiVer() != tam) {
            if (!mousemove)
                balon(8, kRetBalonMs);
            return false;
        }
    }
    return m_b->yanaAtabilirmiyim(tas.rakam, tas.renk, mousemove);
}

bool OkeyYoneticiModel::CanDropOnPile(const OkeyTile &tas, bool mousemove)
{
    if (isPuanliTur(m_tur) || !HamleYapabilirmiyim() || tas.turu != TTIstaka)
        return false;
    // Tested before the draw rule because the indicator may be shown without having drawn. Whether
    // the rack really finishes is left to DropOnPile.
    if (m_b->gostergeli() && m_elinIlkturu && m_piles.BuGostergeMi(tas.deger()))
        return true;
    if (m_yandanCektim || m_yerdenCektim || m_istaka.TasSayisiVer() == tamElTasSayisi(m_tur))
        return true;
    if (!mousemove)
        balon(8, kRetBalonMs);
    return false;
}

OkeyTile OkeyYoneticiModel::TakeTile(TasKaynak kaynak, const OkeyTile &tasRef)
{
    const OkeyTile tas = tasRef; // may be the pile's own entry, removed below
    if (kaynak == TasKaynak::Soldaki)
        m_piles.SolumdakiAtilanTaslardanCikart(tas, m_b->benimYerim());
    else
        m_piles.YerdekiCekilecekTaslardanCikart(tas.id);
    return TakeTileKayit(kaynak, tas);
}

OkeyTile OkeyYoneticiModel::TakeTileKayit(TasKaynak kaynak, const OkeyTile &tasRef)
{
    OkeyTile tas = tasRef;
    // Drawing ends the chance to show the indicator, whichever pile the tile came from.
    m_elinIlkturu = false;
    if (kaynak == TasKaynak::Soldaki) {
        m_yandanCektim = true;
        m_soldanAlinan = tas.deger();
        gonder(OkeyPaket::YandanAldi());
    } else {
        m_yerdenCektim = true;
        gonder(OkeyPaket::Cekti());
    }
    tas.setTuru(TTIstaka);
    tas.ters = m_piles.BuOkeyMi(tas.deger());
    tas.isler = false;
    // A tile not yet in a cell is changed in the returned copy alone, so the caller must place
    // that copy and not the tile it passed in.
    if (m_istaka.hucresiniBul(tas.id).gecerli())
        m_istaka.tasiGuncelle(tas);
    return tas;
}

// The tile must have left m_istaka before this call, as the penalty is computed from what the rack
// still holds.
void OkeyYoneticiModel::DiscardTileOkey(const OkeyTile &tas)
{
    setGostergeGostereBilirim(false);
    siraGecinceDegiskenleriSifirla();
    if (m_online) {
        // VAT: the penalty of the rack as it is left after the discard.
        const bool kdv = m_tur == OTVirovIzud;
        const int32_t ceza = kdv ? m_istaka.KdvliCezaHesapla() : 0;
        gonder(OkeyPaket::YanaAttiOkey(tas.deger(), kdv, ceza));
        m_b->yanaAttimEkIslem(ceza);
    } else {
        m_piles.cikanTaslaraEkle(tas);
        m_piles.yanaAttigiTaslaraEkle(benimYerim(), tas.deger());
        m_b->yanaAttimEkIslem(0);
        // Offline, discarding with an empty draw pile ends the hand without a winner: the next
        // deal is requested at once and the turn is not passed.
        if (m_piles.YerdenCekilecekTasKalmadiMi()) {
            m_b->elimiActimEkIslemler(0, true);
            return;
        }
    }
    m_b->sirayiGecir();
}

// ------------------------------------------------------- the end of a hand (Okey and VAT)

OkeyYoneticiModel::PileDrop OkeyYoneticiModel::DropOnPile(uint8_t seat, IstakaModel &raf, const OkeyTile &tas)
{
    // A result of Yok leaves rack, scores and flags untouched, so the caller can simply put the
    // tile back.
    if (isPuanliTur(m_tur) || seat > 3 || !raf.hucresiniBul(tas.id).gecerli())
        return PileDrop::Yok;
    const bool gostergeli = m_b->gostergeli();
    if (gostergeli && m_elinIlkturu && m_piles.BuGostergeMi(tas.deger())) {
        const uint8_t puan = GostergeGosterOrtak(seat);
        // Lowered after the show so that the same indicator cannot score twice; the hand then goes
        // on.
        m_elinIlkturu = false;
        gonder(OkeyPaket::GostergeGoster(m_tur == OTVirovIzud, puan));
        return PileDrop::Gosterge; // the tile stays in its cell
    }
    int puan = 0;
    if (!raf.TumPerlerUygunMu(tas.id, puan))
        return PileDrop::Yok;
    if (m_tur == OTVirovIzud && m_piles.gostergeRenkliMi())
        puan *= 2;
    // The finishing tile and the rack as they were, for the packet.
    const std::vector<uint8_t> rafBaytlari = raf.IstakayiServeraGoreBaytlar(tas.id);
    uint8_t oyunbitti = 0;
    const OkeyTile bitilen = EliniAcOrtak(seat, raf, tas, oyunbitti, puan);
    if (m_online) {
        m_b->yeniEliBekliyorumSureBariniDurdur();
        if (m_tur == OTVirovIzud) {
            // The points travel in one byte: 150 doubled for a coloured indicator is 300 and is
            // sent as 255.
            gonder(OkeyPaket::BittiKdv(uint8_t(std::clamp(puan, 0, 255)), bitilen.deger(), rafBaytlari));
        } else {
            // Read after EliniAcOrtak, so the packet and the rating figures see the scores with
            // this hand's loss already taken off.
            std::array<int32_t, 4> skorlar{};
            for (uint8_t i = 0; i < 4; ++i)
                skorlar[i] = skor(i);
            gonder(OkeyPaket::BittiOkey(oyunbitti != 0, skorlar, OkeyDereceleri(seat), bitilen.deger(), rafBaytlari));
        }
    }
    return PileDrop::Bitis;
}

uint8_t OkeyYoneticiModel::GostergeGosterOrtak(uint8_t seat)
{
    // es is the partner's show, worded like an own one but with the nick added offline. An
    // opponent's show under VAT with a plain indicator reads offline as nick, text 9, 25, text 10.
    const bool ben = seat == benimYerim();
    const bool es = !ben && esliMi() && seat == esi(benimYerim());
    if (m_tur == OTOkey) {
        DeductFromOthers(seat, 1);
        QString m;
        if (ben)
            m = OkeyMessageText(3, 1);
        else if (m_online)
            m = OkeyMessageText(1, 1);
        else if (es)
            m = OkeyMessageText(3, 1) + QStringLiteral("  ") + nick(seat);
        else
            m = nick(seat) + QLatin1Char(' ') + OkeyMessageText(1, 1);
        m_b->balon(m, kGostergeBalonMs);
        return 1;
    }
    if (m_tur == OTVirovIzud) {
        const uint8_t puan = m_piles.gostergeRenkliMi() ? 50 : 25;
        m_b->gostergeEkIslem(seat, puan);
        QString m = OkeyMessageText(9, 1) + QLatin1Char(' ') + QString::number(puan) + QLatin1Char(' ');
        if (ben) {
            m += OkeyMessageText(11, 1);
        } else if (es && !m_online) {
            m += OkeyMessageText(11, 1) + QStringLiteral("  ") + nick(seat);
        } else {
            m += OkeyMessageText(10, 1);
            if (!m_online)
                m = nick(seat) + QLatin1Char(' ') + m;
        }
        m_b->balon(m, kGostergeBalonMs);
        return puan;
    }
    return 0;
}

// Without partners esi gives 0xFF, which matches no seat. With scores 10, 4, 0, 7, seat 0
// finishing and puan 6, seat 1 stops at 0, seat 2 is skipped and seat 3 keeps 1.
void OkeyYoneticiModel::DeductFromOthers(uint8_t seat, int32_t puan)
{
    for (uint8_t i = 0; i < 4; ++i) {
        if (i == seat || i == esi(seat) || skor(i) == 0)
            continue;
        m_b->skoraEkle(i, -puan, true);
    }
}

OkeyTile OkeyYoneticiModel::BitisiGoster(uint8_t seat, const IstakaModel &istaka, const OkeyTile &bitilenTas)
{
    m_b->skorNickIsiklandir(seat);
    m_bitisIstaka = std::make_unique<IstakaModel>(m_tur, &m_piles);
    // The finisher's rack has the display rack's rows (narrower than a player's), so the melds
    // are laid apart where they will be shown.
    m_bitisIstaka->yerlesimAyarla(rackGeometrySabit(kBitisIstakasiSatirHucre));
    // Each meld of the hand, as it lay, into a free stretch with a free cell on each side.
    const std::vector<TPerlerBaslangicBitis> perler = istaka.TumPerleriBaslangicBitisListeOlarakVer(bitilenTas.id);
    for (const TPerlerBaslangicBitis &p : perler) {
        const int boy = int(p.bitis) - int(p.baslangic) + 1;
        int satir = 0, sutun = 0;
        // If no stretch is long enough, the meld's tiles go one by one into free cells: the
        // spacing is lost, but no tile is.
        const bool yer = m_bitisIstaka->PerIcinBosYerVer(boy, true, true, satir, sutun);
        for (int c = p.baslangic; c <= p.bitis; ++c) {
            const OkeyTile *t = istaka.TasVer(p.kat, c);
            if (!t || t->id == bitilenTas.id)
                continue;
            OkeyTile k = *t;
            k.ters = false; // the finisher's okeys are shown face up
            // The offset from the meld's first column keeps its order: a meld in columns 4..6
            // placed at sutun 10 fills 10..12, with a gap where the finishing tile lay.
            if (yer)
                m_bitisIstaka->BuSatirSutunaTasiKoy(satir, sutun + (c - p.baslangic), k);
            else
                m_bitisIstaka->BosYereTasEkle(k);
        }
    }
    OkeyTile son = bitilenTas;
    son.ters = false;
    m_bitisIstaka->SoluSagiBosYereTasEkle(son);
    m_bitisTasId = son.id;
    // The rack's first-free-cell rule hides an okey; the finisher's hand is shown open.
    for (OkeyTile t : m_bitisIstaka->TumTaslariVer(false))
        if (t.ters) {
            t.ters = false;
            // t is a copy, so turning it face up reaches the rack only through this update.
            m_bitisIstaka->tasiGuncelle(t);
        }
    return son;
}

OkeyTile OkeyYoneticiModel::EliniAcOrtak(uint8_t seat, const IstakaModel &istk, const OkeyTile &tas, uint8_t &oyunbitti,
                                         int32_t puan)
{
    const OkeyTile son = BitisiGoster(seat, istk, tas);
    // VAT settles through the table's follow-up alone: no points are deducted here and oyunbitti
    // keeps the caller's value.
    if (m_tur == OTVirovIzud) {
        m_b->elimiActimEkIslemler(uint8_t(std::clamp(puan, 0, 255)), false);
        return son;
    }
    DeductFromOthers(seat, puan);
    oyunbitti = 0;
    // Runs after the deduction, and also counts a seat that was at 0 beforehand and was skipped by
    // it.
    for (uint8_t i = 0; i < 4; ++i)
        if (i != seat && i != esi(seat) && skor(i) <= 0)
            oyunbitti = 1;
    if (oyunbitti)
        m_b->oyunBittiIsaretle();
    else
        m_b->balon(OkeyMessageText(2, 1), kYeniElBekleBalonMs);
    m_b->elimiActimEkIslemler(oyunbitti, false);
    return son;
}

// Expects scores after the deduction. With 1500 points, paid membership and length 20, the
// finisher gets 1500 + 9 + 2 + 2 = 1513, another seat with score left 1511, and a seat at 0 gets
// 1495, as membership does not soften a loss.
std::array<OkeyPaket::Derece, 4> OkeyYoneticiModel::OkeyDereceleri(uint8_t bitiren) const
{
    std::array<OkeyPaket::Derece, 4> r{};
    // The winners' bonus by the game length: 1, 2, 3 or 4 for 10, 20, 30 or 40.
    const int uzunluk = int(m_b->bitisleIlgili());
    const int bonus = (uzunluk == 10 || uzunluk == 20 || uzunluk == 30 || uzunluk == 40) ? uzunluk / 10 : 0;
    for (uint8_t i = 0; i < 4; ++i) {
        const DereceBilgisi d = m_b->dereceBilgisi(i);
        // A guest's figure stays 0, but the win flag follows the same rule as for the others.
        if (d.misafir) {
            r[i] = {0, uint8_t(i == bitiren || i == esi(bitiren) || skor(i) > 0 ? 1 : 0)};
            continue;
        }
        const int uye = d.ucretliUye ? 2 : 0;
        if (i == bitiren || i == esi(bitiren))
            r[i] = {d.puan + 9 + bonus + uye, 1};
        else if (skor(i) > 0)
            r[i] = {d.puan + 9 + uye, 1};
        else
            r[i] = {d.puan - 5, 0};
    }
    return r;
}

} // namespace okeyyonetici
