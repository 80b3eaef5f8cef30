/*
 * Applies the server's packets to the table of an online game and refuses those that the rules or
 * the visible tiles rule out. PaketIsleProc sends each packet to a handler, which reads it whole,
 * checks it and only then changes the models, so a refused packet leaves the table as it was.
 * Draws and takes from the left are finished by timed local steps, which come back through the
 * same entry point. m_siradakiCekti, m_siradakiSoldan and the tile counts in m_elTas describe the
 * seat on turn and are what later packets are checked against; a count of -1 means unknown. A
 * snapshot or a new hand sets all of this afresh.
 */
#include "okey_core/table/OnlineMasaModeli.h"

#include "okey_core/HandEvaluator.h"
#include "okey_core/OkeyCoreLog.h"
#include "okey_core/OkeyTexts.h"
#include "okey_core/model/TurnOrder.h"

#include "common/UyariSiniri.h"

#include <algorithm>
#include <map>

using namespace OkeyPaket;

namespace {
// Serves as both the balloon's time and the time the ended hand stays on show, so the two end
// together.
constexpr int kYeniElBalon = 1200;
// Copies of one raw value in a set of 106: two of every tile, two false jokers.
constexpr int kKopya = 2;
// Puts the number in the high byte and the colour in the low one, so different tiles never share a
// key: number 5 with colour 2 gives 5 * 256 + 2 = 1282.
uint16_t anahtar(TRakamRenk v) { return uint16_t(v.rakam) << 8 | v.renk; }
} // namespace

// Registers this object with the piles as their translator from real seats to screen places; the
// destructor takes it back.
OnlineMasaModeli::OnlineMasaModeli(MasaModeli &masa, OyunOrtakModel &ortak, IOnlineTasAnimasyonu &animasyon,
                                   IOnlineMasaBaglami &baglam)
    : m_masa(masa), m_ortak(ortak), m_animasyon(animasyon), m_b(baglam)
{
    m_masa.piles().setEkranYeriCevirici(this);
}

OnlineMasaModeli::~OnlineMasaModeli()
{
    // Another object may have registered itself since, and its registration must stay.
    if (m_masa.piles().ekranYeriCevirici() == this)
        m_masa.piles().setEkranYeriCevirici(nullptr);
}

// Turns a real seat into a screen place: the own seat is 0, the seat before it 2, the seat after
// it 3, and the remaining one, opposite, 1.
uint8_t OnlineMasaModeli::GercekYeriEkranaCevir(uint8_t g) const
{
    // A watcher has no seat: he sees the table as the surface shows it to him, from seat 0.
    const uint8_t b = benim() < 4 ? benim() : uint8_t(0);
    if (g == b)
        return 0;
    if (g == BirOncesiVer(b))
        return 2;
    if (g == BirSonrasiVer(b))
        return 3;
    return 1;
}

// Always returns false, so a handler can refuse and leave in one statement. m_red counts each
// refusal, even when the warning itself is held back.
bool OnlineMasaModeli::red(const char *neden, uint8_t baslik)
{
    ++m_red;
    // A flooding server repeats its bad packet at will: the warning is rate-limited.
    qCWarningSinirli(lcOkeyCore) << "online table: packet" << baslik << "refused:" << neden;
    return false;
}

// Move packets describe other seats only, so each move handler asks this before it changes
// anything. It also proves that sira() is below 4, which the handlers rely on when they index
// m_elTas with it. For a watcher, whose own seat is no real one, every seat passes.
bool OnlineMasaModeli::digerSiraMi() const
{
    const uint8_t s = sira();
    return s < 4 && s != benim();
}

// Counts the copies of a value that this client can place: in the piles, on the opening area and
// on the own rack. Tiles on the other racks are unknown and not counted.
int OnlineMasaModeli::gorunenKopya(TRakamRenk v) const
{
    int n = 0;
    auto say = [&](const OkeyTile &t) { n += (t.deger() == v) ? 1 : 0; };
    for (const OkeyTile &t : m_masa.piles().tumTaslar())
        say(t);
    for (const OkeyTile &t : m_masa.alan().tumTaslar())
        say(t);
    for (const OkeyTile &t : m_masa.raf(0).TumTaslariVer(false))
        say(t);
    return n;
}

// With two copies already in view no other seat can have a third. If one 7 of a colour is on the
// own rack and the other among the discards, a packet that plays the same 7 is refused.
bool OnlineMasaModeli::tutabilirMi(TRakamRenk v) const
{
    return (isGecerliTas(v) || isSahteOkey(v)) && gorunenKopya(v) < kKopya;
}

// Sets a seat's total to an absolute value by adding the difference to the cell of the current
// hand, because the grid only takes additions. A seat at 20 that should show 17 gets -3.
bool OnlineMasaModeli::SkorYaz(uint8_t seat, int32_t skor)
{
    if (seat > 3)
        return red("a score for a seat that does not exist", 0);
    const int32_t simdi = m_ortak.PuanToplamVer(seat);
    m_ortak.herElPuanEkle(seat, m_ortak.kacinciEl(), skor - simdi);
    m_ortak.PuanToplamlariSkorNicklereYaz();
    degisti();
    return true;
}

// ------------------------------------------------------------------------------ dispatch

bool OnlineMasaModeli::PaketIsleProc(bool oyunpaketi, uint8_t baslik, TMemoryStream *stream)
{
    // Local steps arrive here with oyunpaketi false and need no stream. Their codes are a separate
    // set from the packet codes, so the flag has to be tested before the switch.
    if (!oyunpaketi)
        return yerelAdim(baslik);
    if (!stream)
        return red("no stream", baslik);
    TMemoryStream &s = *stream;
    bool r = false;
    switch (baslik) {
    case kIzleCevap:
    case kOturCevap:
    case kOturCevapIcerden:
        r = snapshot(baslik, s);
        break;
    case kYeniEl:
    case kYeniElRaksiz:
        r = yeniEl(baslik, s);
        break;
    case kCekti:
    case kCekti2:
        r = cekti();
        break;
    case kYandanAldi:
    case kYandanAldi2:
        r = soldanAldi();
        break;
    case kYanaAtti:
        r = yanaAtti(s);
        break;
    case kGeriTopla:
        r = geriTopla(s);
        break;
    case kSolaGeriKoy:
        r = solaGeriKoy(s);
        break;
    case kBirTasGeriAl:
        r = birTasGeriAl();
        break;
    case kYerOkeyi:
        r = yerOkeyi(s);
        break;
    case kAcmaAlaninaKoy:
        r = acmaAlaninaKoy(s);
        break;
    case kGostergeGoster:
        r = gostergeGosterdi(s);
        break;
    case kBitti:
        r = bitti(s);
        break;
    default:
        return false; // not a packet of this table
    }
    // Watchers of the table are told only of packets that were accepted.
    if (r)
        degisti();
    return r;
}

// Runs one step of a move animation and queues the next. A draw goes from kCekilenTasiTasi to
// kCekilenTasiSil to kBekle, and a take from the left follows the same pattern with its own codes.
// The tile leaves its pile only in the second step, after the picture has reached the rack.
bool OnlineMasaModeli::yerelAdim(uint8_t adim)
{
    using namespace OnlineAdim;
    // The seat is read when the step runs, not when it was queued, so the steps of a move count on
    // the turn still being with the seat that made it.
    const uint8_t s = sira();
    auto sonra = [&](uint8_t kod, int ms) {
        m_b.sureliGorevEkle(kod, ms);
    };
    switch (adim) {
    case kCekilenTasiTasi:
        if (s < 4)
            m_animasyon.TasiKucukIstakaninUstuneKonumlandir(1, s);
        sonra(kCekilenTasiSil, kTasimaMs);
        return true;
    case kCekilenTasiSil:
        m_masa.piles().YerdekiCekilecekTaslardanCikart();
        sonra(kBekle, kBekleMs);
        degisti();
        return true;
    case kSolTasiTasi:
        if (s < 4)
            m_animasyon.TasiKucukIstakaninUstuneKonumlandir(2, s);
        sonra(kSolTasiSil, kTasimaMs);
        return true;
    case kSolTasiSil:
        if (s < 4)
            m_masa.piles().SolundakiAtilanTaslardanCikart(s);
        sonra(kBekle, kBekleMs);
        degisti();
        return true;
    case kBekle:
        return true;
    case kSifirla:
        // A game may have started between queuing this step and running it; its table must not be
        // wiped.
        if (!basladi())
            ResetTable(true);
        return true;
    default:
        return false;
    }
}

// ------------------------------------------------------------------------------ reading

void OnlineMasaModeli::tumTaslariTemizle()
{
    m_masa.yonetici().BitisGosterenIstakayiYokEt();
    m_masa.piles().TasListeleriniTemizle();
    m_masa.raf(0).TaslariTemizle();
    m_masa.yonetici().degiskenleriSifirla();
    m_masa.alan().AlaniTemizle();
    m_masa.alan().OTurAcilanlarListesiniTemizle();
    m_siradakiCekti = false;
    m_siradakiSoldan = kTasYok;
}

// The second argument is true for the last tile of the block only. An empty block adds nothing.
void OnlineMasaModeli::ReadDrawPile(const CekilecekBlok &b)
{
    for (size_t i = 0; i < b.taslar.size(); ++i)
        m_masa.piles().YerdekiCekilecekTaslaraEkle(b.taslar[i], i + 1 == b.taslar.size());
}

void OnlineMasaModeli::ReadDiscardPiles(const AtilanlarBlok &b)
{
    for (uint8_t seat = 0; seat < 4; ++seat)
        for (TRakamRenk v : b.taslar[seat])
            m_masa.piles().OlusturAtilanTaslaraEkle(seat, v);
}

void OnlineMasaModeli::ReadOwnRack(const IstakaBlok &b)
{
    // The starter's extra tile counts as his draw, so the manager lets him discard without taking
    // another.
    if (b.baslayan)
        m_masa.yonetici().setYerdenCektim(true);
    for (TRakamRenk v : b.taslar) {
        const OkeyTile t = OkeyTile::make(v, TTIstaka, false);
        m_masa.raf(0).BosYereTasEkle(t);
    }
}

// Replaces the whole grid. The current hand is the number of rows sent, so three rows mean hand 3,
// and an empty grid means hand 1 with no points.
void OnlineMasaModeli::ReadScoreGrid(const std::vector<std::array<int32_t, 4>> &g)
{
    m_ortak.PuanlarVeEliSifirla();
    m_ortak.setKacinciEl(std::max<int>(1, int(g.size())));
    for (size_t el = 0; el < g.size(); ++el)
        for (uint8_t seat = 0; seat < 4; ++seat)
            m_ortak.herElPuanEkle(seat, int(el) + 1, g[el][seat]);
    m_ortak.PuanToplamlariSkorNicklereYaz();
    m_ortak.ElYazisiGuncelle();
}

// Restores the turn and the opening area from a snapshot. The piles must be filled before this
// runs, since the last check counts the draw pile and looks at the discards.
void OnlineMasaModeli::ReadTableState(const MasaDurumBlok &d)
{
    acma::AcmaAlaniModel &alan = m_masa.alan();
    okeyyonetici::OkeyYoneticiModel &y = m_masa.yonetici();
    // A limit of 0 means none was sent, and the area keeps the one it has.
    if (d.seriLimit != 0)
        alan.SetSeriAcmaLimit(d.seriLimit);
    ReadScoreGrid(d.herElPuanlar);
    // 0 means the seat has not taken a tile yet, 1 that it drew from the pile, and any other value
    // that it took soldanAlinan from the left.
    if (d.cekmeDurumu == 0) {
        y.setYandanCektim(false);
        y.setYerdenCektim(false);
    } else if (d.cekmeDurumu == 1) {
        y.setYerdenCektim(true);
    } else {
        y.setSoldanAlinan(d.soldanAlinan);
    }
    // The manager's flags are copied into the fields that check the packets of other seats, so
    // someone who joins in the middle of a turn still judges the next discard or put-back rightly.
    m_siradakiCekti = d.cekmeDurumu != 0;
    m_siradakiSoldan = d.cekmeDurumu >= 2 ? d.soldanAlinan : kTasYok;
    for (uint8_t seat = 0; seat < 4; ++seat)
        m_ortak.SetSeriCiftActi(seat, d.acmaDurumu[seat]);
    for (const AcmaTasi &t : d.acmaAlaniTaslari) {
        // A tile is lit when its cell is among those laid this turn.
        const bool isikli = std::find(d.buTurAcilanlar.begin(), d.buTurAcilanlar.end(),
                                      std::make_pair(t.sutun, t.satir)) != d.buTurAcilanlar.end();
        alan.AcmaAlaniTasiOlustur(isikli, t.sutun, t.satir, t.tas, alan.okeyMi(t.tas));
    }
    // The list of tiles laid this turn is built from the cells, so the tiles must be on the area
    // first.
    if (!d.buTurAcilanlar.empty())
        alan.OElActiklariniDiziVeAcmaAlanindanOlustur(d.buTurAcilanlar);
    // The start of a hand: nobody has drawn or discarded yet, and the starter holds the extra
    // tile. (After the starter's first discard the pile is still full, but the next seat has
    // not drawn.)
    bool hicAtilmadi = true;
    for (uint8_t e = 0; e < 4; ++e)
        hicAtilmadi = hicAtilmadi && m_masa.piles().atilanlar(e).empty();
    // Without this the starter would count as not having taken: his first discard would be refused
    // and a draw by him accepted.
    if (d.cekmeDurumu != 2 && m_masa.piles().CekilecekTasAdetVer() == desteTasSayisiVer() && hicAtilmadi) {
        y.setYerdenCektim(true);
        m_siradakiCekti = true;
    }
}

int OnlineMasaModeli::desteTasSayisiVer() const { return okeyyonetici::desteTasSayisi(m_masa.getOyunTur()); }

// Checks a table state before anything is cleared: openings are 0, 1 or 2, no cell holds two
// tiles, and each cell named as laid this turn has a tile.
bool OnlineMasaModeli::durumBlokUygunMu(const MasaDurumBlok &d) const
{
    for (uint8_t a : d.acmaDurumu)
        if (a > 2)
            return false;
    std::map<std::pair<uint8_t, uint8_t>, int> hucreler;
    for (const AcmaTasi &t : d.acmaAlaniTaslari)
        if (++hucreler[{t.sutun, t.satir}] > 1)
            return false; // two tiles on one cell
    for (const auto &c : d.buTurAcilanlar)
        if (!hucreler.count(c))
            return false; // a laid-this-turn cell without a tile
    return true;
}

// Every tile a snapshot or a deal puts on the table: at most two of each value, 106 in all.
static bool kopyalarUygunMu(const std::vector<TRakamRenk> &taslar)
{
    if (taslar.size() > 106)
        return false;
    std::map<uint16_t, int> say;
    for (TRakamRenk v : taslar)
        if (++say[anahtar(v)] > kKopya)
            return false;
    return true;
}

// Replaces the whole table with the one the server describes, for a watcher or for someone taking
// a seat. Everything up to the copy check only reads, so a bad snapshot leaves the old table in
// place.
bool OnlineMasaModeli::snapshot(uint8_t baslik, TMemoryStream &s)
{
    const TOkeyOyunTur tur = m_masa.getOyunTur();
    const std::optional<OyunDurumu> d =
        baslik == kIzleCevap ? IzleCevabiOku(s, tur) : OturCevabiOku(s, tur, baslik == kOturCevapIcerden);
    if (!d)
        return red("a snapshot that ends early or holds no tile", baslik);
    if (!durumBlokUygunMu(d->durum))
        return red("a table state the table cannot have", baslik);
    // All tiles that will be in view are gathered for one count of copies. The other racks are not
    // in the packet, so the sum may stay below 106 but must not pass it.
    std::vector<TRakamRenk> hepsi = d->cekilecek.taslar;
    for (const auto &p : d->atilanlar.taslar)
        hepsi.insert(hepsi.end(), p.begin(), p.end());
    for (const AcmaTasi &t : d->durum.acmaAlaniTaslari)
        hepsi.push_back(t.tas);
    if (d->istaka)
        hepsi.insert(hepsi.end(), d->istaka->taslar.begin(), d->istaka->taslar.end());
    if (!kopyalarUygunMu(hepsi))
        return red("more copies of a tile than a set has", baslik);

    tumTaslariTemizle();
    if (d->istaka)
        ReadOwnRack(*d->istaka);
    ReadDrawPile(d->cekilecek);
    ReadDiscardPiles(d->atilanlar);
    ReadTableState(d->durum);
    // The rack reads the okey from the piles, so this has to wait until they are filled.
    m_masa.raf(0).OkeyVarsaTersCevir();
    bool tamam = false;
    uint8_t eksik = 0;
    std::vector<OkeyTile> artan;
    if (d->istaka)
        ArrangeRackBestMelds(m_masa.raf(0), m_masa.piles(), tamam, artan, eksik);
    // A snapshot does not tell how many tiles the others hold. At -1 their counts are not updated
    // and the checks for an empty rack do not apply; the next deal makes them known.
    m_elTas = {-1, -1, -1, -1};
    if (d->istaka && benim() < 4)
        m_elTas[benim()] = m_masa.raf(0).TasSayisiVer();
    if (d->istaka)
        m_b.hedefIsikAyarla(sira());
    m_b.yanButonlar(d->istaka && sira() == benim());
    return true;
}

// Starts a hand from a deal, with the own rack for a player or without it for a watcher. As in
// snapshot, all checks come before the first change.
bool OnlineMasaModeli::yeniEl(uint8_t baslik, TMemoryStream &s)
{
    const TOkeyOyunTur tur = m_masa.getOyunTur();
    const std::optional<YeniEl> e = baslik == kYeniEl ? YeniElOku(s, tur) : YeniElRaksizOku(s);
    if (!e)
        return red("a new hand that ends early or holds no tile", baslik);
    const int el = okeyyonetici::elTasSayisi(tur);
    // A deal gives the normal number of tiles, or one more to the starter; no other size is
    // accepted.
    if (e->istaka && int(e->istaka->taslar.size()) != el && int(e->istaka->taslar.size()) != el + 1)
        return red("a rack of a size no deal gives", baslik);
    // The rack's own mark for the extra tile must agree with the seat named as starter, or the
    // client would wait for a draw while the server waits for a discard.
    if (e->istaka && e->istaka->baslayan != (e->baslayan == benim()))
        return red("the extra tile on a seat that does not start", baslik);
    std::vector<TRakamRenk> hepsi = e->cekilecek.taslar;
    if (e->istaka)
        hepsi.insert(hepsi.end(), e->istaka->taslar.begin(), e->istaka->taslar.end());
    if (!kopyalarUygunMu(hepsi))
        return red("more copies of a tile than a set has", baslik);

    if (baslik == kYeniEl) {
        // The first hand of a game clears the scores, and later hands keep them. basladi() tells
        // the two apart, so it has to be asked before setOyunBasladi changes the answer.
        if (!basladi()) {
            m_b.setOyunBasladi();
            ResetTable(true);
        } else {
            ResetTable(false);
        }
    } else {
        if (basladi()) {
            ResetTable(false);
        } else {
            // Here the reset comes before the game is marked as started, so the label written
            // inside ResetTable is written again afterwards.
            ResetTable(true);
            m_b.setOyunBasladi();
            // A watcher who came in during a game: the label shows the running hand at once.
            m_ortak.ElYazisiGuncelle();
        }
    }
    m_b.setSiraKimde(e->baslayan);
    if (e->istaka)
        ReadOwnRack(*e->istaka);
    ReadDrawPile(e->cekilecek);
    m_masa.raf(0).OkeyVarsaTersCevir();
    if (e->istaka) {
        bool tamam = false;
        uint8_t eksik = 0;
        std::vector<OkeyTile> artan;
        ArrangeRackBestMelds(m_masa.raf(0), m_masa.piles(), tamam, artan, eksik);
    }
    // After a deal every rack size is known. Under the Okey and VAT rules that is 14 each and 15
    // for the starter.
    for (uint8_t seat = 0; seat < 4; ++seat)
        m_elTas[seat] = el + (seat == e->baslayan ? 1 : 0);
    // A seated player who got a deal without his rack has no tiles here to count.
    if (!e->istaka && benim() < 4)
        m_elTas[benim()] = -1;
    // The starter begins with the extra tile: he discards without drawing.
    m_siradakiCekti = true;
    m_siradakiSoldan = kTasYok;
    if (baslik == kYeniEl)
        m_b.hedefIsikAyarla(e->baslayan);
    if (e->baslayan == benim() && oyuncu())
        m_b.yanButonlar(true);
    return true;
}

// ------------------------------------------------------------------------------ moves

bool OnlineMasaModeli::cekti()
{
    if (!digerSiraMi())
        return red("a draw while the own seat or nobody has the turn", kCekti);
    // One take is allowed in a turn; the flag falls when the turn passes or when the tile is put
    // back to the left.
    if (m_siradakiCekti)
        return red("a second take in one turn", kCekti);
    if (m_masa.piles().CekilecekTasAdetVer() == 0)
        return red("a draw from an empty pile", kCekti);
    m_siradakiCekti = true;
    const uint8_t s = sira();
    // An unknown count of -1 must stay -1, or it would become 0 and the seat's next discard would
    // be refused as coming from an empty rack.
    if (m_elTas[s] >= 0)
        ++m_elTas[s];
    m_animasyon.CekilecekTasinXYsiniBirazYukariAl();
    m_b.sureliGorevEkle(OnlineAdim::kCekilenTasiTasi, OnlineAdim::kTasimaMs);
    return true;
}

bool OnlineMasaModeli::soldanAldi()
{
    if (!digerSiraMi())
        return red("a take while the own seat or nobody has the turn", kYandanAldi);
    if (m_siradakiCekti)
        return red("a second take in one turn", kYandanAldi);
    const uint8_t s = sira();
    const OkeyTile *t = m_masa.piles().SolundakiAtilanTasiVer(s);
    if (!t)
        return red("a take from an empty discard pile", kYandanAldi);
    m_siradakiCekti = true;
    // Kept so that a later put-back can be checked against the very tile that was taken.
    m_siradakiSoldan = t->deger();
    if (m_elTas[s] >= 0)
        ++m_elTas[s];
    m_animasyon.SolundakiAtilanTasinXYsiniBirazAsagiAl(s);
    m_b.sureliGorevEkle(OnlineAdim::kSolTasiTasi, OnlineAdim::kTasimaMs);
    return true;
}

bool OnlineMasaModeli::okeyKurallari() const
{
    const TOkeyOyunTur t = m_masa.getOyunTur();
    return t == OTOkey || t == OTVirovIzud;
}

// Handles a discard under the Okey and VAT rules, where the packet is the number and colour bytes,
// followed under VAT by a 32-bit rack penalty. The bytes are read before any rule is checked, so a
// short packet is refused with nothing changed.
bool OnlineMasaModeli::okeyYanaAtti(TMemoryStream &st)
{
    const bool kdv = m_masa.getOyunTur() == OTVirovIzud;
    TRakamRenk tas;
    int32_t ceza = 0;
    try {
        tas.rakam = st.readU8();
        tas.renk = st.readU8();
        if (kdv)
            ceza = st.readI32();
    } catch (const WireError &e) {
        qCWarning(lcOkeyCore) << "online table: a short discard:" << e.what();
        return red("a discard that ends early", kYanaAtti);
    }
    if (!digerSiraMi())
        return red("a discard while the own seat or nobody has the turn", kYanaAtti);
    if (!m_siradakiCekti)
        return red("a discard before a take", kYanaAtti);
    if (!tutabilirMi(tas))
        return red("a tile the seat cannot hold", kYanaAtti);
    if (ceza < 0 || ceza > 10000)
        return red("a rack penalty out of range", kYanaAtti);
    // The seat is kept because OnlineSirayiGecir below changes what sira() returns.
    const uint8_t s = sira();
    if (m_elTas[s] == 0)
        return red("a discard from an empty rack", kYanaAtti);
    m_masa.piles().OlusturAtilanTaslaraEkle(s, tas);
    // The VAT penalty is gathered beside the badges; it does not enter the seat's score here.
    m_kdvCeza[s] += ceza;
    if (m_elTas[s] > 0)
        --m_elTas[s];
    OnlineSirayiGecir();
    // The pile ran out with this discard: the hand ends without a finisher.
    if (m_masa.piles().CekilecekTasAdetVer() == 0)
        okeyElSonu(false);
    return true;
}

// Ends a hand under the Okey or VAT rules, whether by a finish or because the pile ran out. The
// next deal comes from the server; here only the hand number moves on.
void OnlineMasaModeli::okeyElSonu(bool oyunBitti)
{
    m_b.yeniEliBekliyorumSureBariniDurdur();
    // VAT: the game is over after the table's hands.
    const bool kdv = m_masa.getOyunTur() == OTVirovIzud;
    // Only VAT compares hands with getBitisleIlgili(): with 5 the game is over when hand 5 ends.
    // Under Okey that option holds the badges' start points, so only the server's flag can end the
    // game.
    if (oyunBitti || (kdv && m_ortak.kacinciEl() >= int(m_ortak.getBitisleIlgili()))) {
        m_b.setOyunBitti();
        m_resetTimer = true;
        m_b.resetTimer(true);
    } else {
        m_ortak.elArttir();
        m_ortak.ElYazisiGuncelle();
    }
}

// Applies another seat's indicator show. Under VAT the seat gains the points sent, which must be
// 50 for a coloured indicator and 25 otherwise. Under Okey no points are sent: the seats other
// than the shower and the partner lose 1 each, so 20 becomes 19.
bool OnlineMasaModeli::gostergeGosterdi(TMemoryStream &st)
{
    if (!okeyKurallari())
        return red("an indicator show under the 101 rules", kGostergeGoster);
    if (!digerSiraMi())
        return red("an indicator show while the own seat or nobody has the turn", kGostergeGoster);
    const bool kdv = m_masa.getOyunTur() == OTVirovIzud;
    uint8_t puan = 1;
    if (kdv) {
        try {
            puan = st.readU8();
        } catch (const WireError &e) {
            qCWarning(lcOkeyCore) << "online table: a short indicator show:" << e.what();
            return red("an indicator show without its points", kGostergeGoster);
        }
        if (puan != (m_masa.piles().gostergeRenkliMi() ? 50 : 25))
            return red("an indicator show with the wrong points", kGostergeGoster);
    }
    const uint8_t s = sira();
    const uint8_t es = m_masa.yonetici().EsininGercekYeri(s);
    if (kdv) {
        SkorYaz(s, m_ortak.PuanToplamVer(s) + puan);
    } else {
        // A seat already at 0 is passed over, and no seat falls below 0.
        for (uint8_t i = 0; i < 4; ++i)
            if (i != s && i != es && m_ortak.PuanToplamVer(i) != 0)
                SkorYaz(i, std::max(0, m_ortak.PuanToplamVer(i) - 1));
    }
    ++m_gostergeSayisi;
    return true;
}

// Applies another seat's finish on the draw pile. The whole packet is read and checked before any
// score is written. The finishing tile and the rack are only checked, not placed on the table, and
// the turn is not passed, as the next deal names its starter.
bool OnlineMasaModeli::bitti(TMemoryStream &st)
{
    if (!okeyKurallari())
        return red("a finish under the 101 rules", kBitti);
    if (!digerSiraMi())
        return red("a finish while the own seat or nobody has the turn", kBitti);
    if (!m_siradakiCekti)
        return red("a finish before a take", kBitti);
    const bool kdv = m_masa.getOyunTur() == OTVirovIzud;
    uint8_t oyunBitti = 0, kdvPuan = 0;
    std::array<uint8_t, 4> skor{};
    TRakamRenk tas;
    int rafTasi = 0;
    try {
        if (kdv) {
            kdvPuan = st.readU8();
        } else {
            oyunBitti = st.readU8();
            for (uint8_t &b : skor)
                b = st.readU8();
            // These values are not used, but they must be read past, or the finishing tile would
            // be taken from the middle of them.
            if (oyunBitti == 1)
                for (int i = 0; i < 4; ++i) {
                    st.readI32();
                    st.readU8();
                }
        }
        tas.rakam = st.readU8();
        tas.renk = st.readU8();
        // The finisher's rack: two rows of 14 cells, 15 for an empty one.
        for (int c = 0; c < 28; ++c) {
            const uint8_t b = st.readU8();
            if (b == 15)
                continue;
            const TRakamRenk v{b, st.readU8()};
            if (!isGecerliTas(v) && !isSahteOkey(v))
                return red("a finisher's rack with a tile that does not exist", kBitti);
            ++rafTasi;
        }
    } catch (const WireError &e) {
        qCWarning(lcOkeyCore) << "online table: a short finish:" << e.what();
        return red("a finish that ends early", kBitti);
    }
    if (oyunBitti > 1)
        return red("a finish with an unknown game state", kBitti);
    if (!isGecerliTas(tas) && !isSahteOkey(tas))
        return red("a finishing tile that does not exist", kBitti);
    // Checked after the finishing tile has been counted out, so the rack must have the normal size
    // without the extra tile.
    if (rafTasi != okeyyonetici::elTasSayisi(m_masa.getOyunTur()))
        return red("a finisher's rack with a tile count the seat cannot have", kBitti);
    const uint8_t s = sira();
    // VAT sends the points of this finish, which are added; Okey sends the new totals of all four
    // seats, which replace the old ones.
    if (kdv) {
        SkorYaz(s, m_ortak.PuanToplamVer(s) + kdvPuan);
    } else {
        for (uint8_t i = 0; i < 4; ++i)
            SkorYaz(i, skor[i]);
    }
    ++m_bitisSayisi;
    okeyElSonu(oyunBitti == 1);
    return true;
}

// Applies another seat's discard; under the 101 rules the same packet can also end the hand or the
// game. elDurumu is 0 while the hand goes on, 1 when it ended and 2 when the game did.
bool OnlineMasaModeli::yanaAtti(TMemoryStream &st)
{
    if (okeyKurallari())
        return okeyYanaAtti(st);
    const std::optional<YanaAttiGelen> p = YanaAttiOku(st, m_masa.getOyunTur());
    if (!p)
        return red("a discard that ends early or holds no tile", kYanaAtti);
    if (!digerSiraMi())
        return red("a discard while the own seat or nobody has the turn", kYanaAtti);
    if (p->elDurumu > 2 || p->acti > 2)
        return red("a hand state or opening the rules do not have", kYanaAtti);
    const uint8_t s = sira();
    // bitisTuru counts only when something ended. At 1 the packet brings no discard, so the tile
    // checks, the opening, the discard pile and the passing of the turn are all left out.
    const uint8_t bitisTuru = p->elDurumu != 0 ? p->bitisTuru : 0;
    if (bitisTuru != 1) {
        if (!m_siradakiCekti)
            return red("a discard before a take", kYanaAtti);
        if (!tutabilirMi(p->tas))
            return red("a tile the seat cannot hold", kYanaAtti);
        if (m_elTas[s] == 0)
            return red("a discard from an empty rack", kYanaAtti);
    }

    // The points belong to the hand that just ended, so they go into the grid before elArttir
    // moves on to the next one.
    if (p->elDurumu != 0) {
        for (uint8_t i = 0; i < 4; ++i)
            m_ortak.herElPuanEkle(i, m_ortak.kacinciEl(), p->elPuanlari[i]);
        m_ortak.PuanToplamlariSkorNicklereYaz();
    }
    if (p->ceza == 1 && p->elDurumu == 0)
        m_ortak.KlasikCezaYendi();
    if (p->seriLimit != 0)
        m_masa.alan().SetSeriAcmaLimit(p->seriLimit);
    if (p->acti != 0 && bitisTuru != 1) {
        // Asks whether the seat had opened before SetSeriCiftActi records it; the other way round
        // the balloon would never be hidden.
        if (m_ortak.getSeriActiCiftActi(s) == 0 && p->acti == 1)
            m_masa.alan().KacActiBalonundaGoster(false);
        m_ortak.SetSeriCiftActi(s, p->acti);
    }
    if (bitisTuru != 1) {
        m_masa.piles().OlusturAtilanTaslaraEkle(s, p->tas);
        if (m_elTas[s] > 0)
            --m_elTas[s];
        // From here on sira() is the next seat, which the button and marking code below depends
        // on.
        OnlineSirayiGecir();
    }
    if (p->elDurumu == 1) {
        m_ortak.elArttir();
        m_ortak.ElYazisiGuncelle();
        m_b.yeniEliBekliyorumSureBariniDurdur();
        m_b.balon(OkeyMessageText(14, m_ortak.dilIndis()), kYeniElBalon);
        // The ended hand (its last discard, the scores on the badges, the balloon) stays on the
        // table for the balloon's time before the next deal behind it is played.
        m_b.elSonucuGoster(kYeniElBalon);
    } else if (p->elDurumu == 2) {
        // The last scores stay on the table until the reset timer fires; ResetTimerTick then has
        // the table cleared.
        m_b.setOyunBitti();
        m_resetTimer = true;
        m_b.resetTimer(true);
    } else if (oyuncu()) {
        m_b.yanButonlar(sira() == benim());
        m_masa.alan().MarkAddableRackTiles(m_masa.raf(0));
    }
    return true;
}

// Another seat takes back all it laid this turn. The tiles return to a rack that is not visible
// here, so only their number is added to its count. A value of 1 in the packet also charges the
// classic penalty.
bool OnlineMasaModeli::geriTopla(TMemoryStream &st)
{
    const std::optional<uint8_t> ceza = GeriToplaOku(st);
    if (!ceza)
        return red("a collect-back that ends early", kGeriTopla);
    if (!digerSiraMi())
        return red("a collect-back while the own seat or nobody has the turn", kGeriTopla);
    if (*ceza == 1)
        m_ortak.KlasikCezaYendi();
    const std::vector<OkeyTile> geri = m_masa.alan().OTurAcilanlariYokEt();
    const uint8_t s = sira();
    if (m_elTas[s] >= 0)
        m_elTas[s] += int(geri.size());
    return true;
}

bool OnlineMasaModeli::solaGeriKoy(TMemoryStream &st)
{
    const std::optional<TRakamRenk> t = SolaGeriKoyOku(st);
    if (!t)
        return red("a put-back that ends early or holds no tile", kSolaGeriKoy);
    if (!digerSiraMi())
        return red("a put-back while the own seat or nobody has the turn", kSolaGeriKoy);
    // Without a take from the left this turn the field holds kTasYok, so the put-back is refused
    // then too.
    if (!(m_siradakiSoldan == *t))
        return red("a put-back of a tile that was not taken from the left", kSolaGeriKoy);
    const uint8_t s = sira();
    m_masa.yonetici().setYandanCektim(false);
    // The tile goes back to the discards of the seat before, where it was taken from. With the
    // take undone, the seat may draw again in the same turn.
    m_masa.piles().OlusturAtilanTaslaraEkle(BirOncesiVer(s), *t);
    m_siradakiCekti = false;
    m_siradakiSoldan = kTasYok;
    if (m_elTas[s] > 0)
        --m_elTas[s];
    return true;
}

// Undoes the latest tile laid this turn; the packet has no contents to read. The tile goes back to
// the seat's rack, so its count rises by one.
bool OnlineMasaModeli::birTasGeriAl()
{
    if (!digerSiraMi())
        return red("a take-back while the own seat or nobody has the turn", kBirTasGeriAl);
    if (m_masa.alan().OTurAcilanlarinSayisi() == 0)
        return red("a take-back with nothing laid this turn", kBirTasGeriAl);
    m_masa.alan().OTurAtilanEnSonTasiYokEt();
    const uint8_t s = sira();
    if (m_elTas[s] >= 0)
        ++m_elTas[s];
    return true;
}

// Another seat swaps a tile from its rack for an okey lying on the area. One tile leaves the rack
// and one comes in, so the seat's count does not change.
bool OnlineMasaModeli::yerOkeyi(TMemoryStream &st)
{
    const std::optional<AcmaTasi> t = YerOkeyiOku(st);
    if (!t)
        return red("a floor okey swap that ends early or holds no tile", kYerOkeyi);
    if (!digerSiraMi())
        return red("a floor okey swap while the own seat or nobody has the turn", kYerOkeyi);
    const OkeyTile *yerde = m_masa.alan().TasVer(t->sutun, t->satir);
    if (!yerde || !m_masa.alan().okeyMi(yerde->deger()))
        return red("a floor okey swap on a cell without an okey", kYerOkeyi);
    if (!tutabilirMi(t->tas))
        return red("a tile the seat cannot hold", kYerOkeyi);
    m_masa.alan().yerdekiOkeyiNormalTasYap(t->sutun, t->satir, t->tas);
    return true;
}

// Another seat lays a tile on the area. Kind 0 puts it on an empty cell; kind 1 also shifts tiles
// of the same segment that were laid this turn. All entries are matched and all target cells
// checked before anything moves.
bool OnlineMasaModeli::acmaAlaninaKoy(TMemoryStream &st)
{
    const std::optional<AcmaAlaninaKoyGelen> p = AcmaAlaninaKoyOku(st);
    if (!p)
        return red("a laid tile that ends early or lies off the area", kAcmaAlaninaKoy);
    if (!digerSiraMi())
        return red("a laid tile while the own seat or nobody has the turn", kAcmaAlaninaKoy);
    if (p->tur > 1)
        return red("a laid tile of an unknown kind", kAcmaAlaninaKoy);
    const uint8_t s = sira();
    if (m_elTas[s] == 0)
        return red("a laid tile from an empty rack", kAcmaAlaninaKoy);
    if (!tutabilirMi(p->tas))
        return red("a tile the seat cannot hold", kAcmaAlaninaKoy);
    acma::AcmaAlaniModel &alan = m_masa.alan();
    std::vector<acma::AcmaAlaniModel::GrupTasi> grup;
    if (p->tur == 0) {
        if (alan.TasVer(p->sutun, p->satir))
            return red("a tile laid on an occupied cell", kAcmaAlaninaKoy);
    } else {
        // The group moves within its own segment: each entry names a tile laid this turn in
        // that segment, and no cell the group ends on may hold a tile that does not move.
        const acma::Segment seg = acma::segmentVer(p->sutun, p->satir);
        std::vector<TileId> eslesen;
        // The new tile's own column is a target as well, so no moved tile may end up on it.
        std::vector<int> hedefler{p->sutun};
        for (const SutunTas &g : p->digerleri) {
            if (acma::segmentVer(g.sutun, p->satir).ilk != seg.ilk)
                return red("a group move out of its segment", kAcmaAlaninaKoy);
            bool bulundu = false;
            for (TileId id : alan.OTurActiklari()) {
                // Each tile answers for one entry only, so two entries of equal value need two
                // such tiles on the area.
                if (std::find(eslesen.begin(), eslesen.end(), id) != eslesen.end())
                    continue;
                const TSatirSutun h = alan.hucresiniBul(id);
                if (!h.gecerli() || h.satir != p->satir || acma::segmentVer(h.sutun, h.satir).ilk != seg.ilk)
                    continue;
                if (!(alan.TasVer(h.sutun, h.satir)->deger() == g.tas))
                    continue;
                eslesen.push_back(id);
                bulundu = true;
                break;
            }
            if (!bulundu)
                return red("a group move of tiles that are not there", kAcmaAlaninaKoy);
            if (std::find(hedefler.begin(), hedefler.end(), int(g.sutun)) != hedefler.end())
                return red("a group move of two tiles onto one cell", kAcmaAlaninaKoy);
            hedefler.push_back(g.sutun);
            grup.push_back({g.sutun, g.tas});
        }
        // A target may hold a tile that moves itself. Say 5 and 6 lie on columns 3 and 4, and a 4
        // is laid on column 3 while they go to 4 and 5: columns 3 and 4 hold moving tiles and
        // pass, and column 5 must be free or hold another mover.
        for (int c : hedefler) {
            const OkeyTile *t = alan.TasVer(c, p->satir);
            if (t && std::find(eslesen.begin(), eslesen.end(), t->id) == eslesen.end())
                return red("a group move onto an occupied cell", kAcmaAlaninaKoy);
        }
    }
    // The group moves first, because the new tile may take a cell that one of its tiles is
    // leaving.
    if (!grup.empty())
        alan.satirDegisimi(p->satir, grup);
    const OkeyTile *t = alan.AcmaAlaniTasiOlustur(true, p->sutun, p->satir, p->tas, alan.okeyMi(p->tas));
    // A single tile with eklendi other than 0 is not put on the turn's list here. The balloon is
    // shown only while the seat has not opened yet.
    if (t && p->tur == 0 && p->eklendi == 0) {
        alan.OTurAcilanlaraEkle(t->id);
        if (m_ortak.getSeriActiCiftActi(s) == 0)
            alan.KacActiBalonundaGoster(true);
    } else if (t && p->tur == 1) {
        alan.OTurAcilanlaraEkle(t->id);
    }
    if (m_elTas[s] > 0)
        --m_elTas[s];
    return true;
}

// ------------------------------------------------------------------------------ turn and reset

void OnlineMasaModeli::OnlineSirayiGecir()
{
    // Comes first, so that the target light below goes to the new seat on turn.
    m_b.sirayiGecir();
    m_masa.yonetici().siraGecinceDegiskenleriSifirla();
    m_masa.alan().OTurAcilanlarListesiniTemizle();
    m_b.hedefIsikAyarla(sira());
    m_masa.alan().IsikliOlanTaslariSondur();
    m_siradakiCekti = false;
    m_siradakiSoldan = kTasYok;
}

// Clears the table for a new hand, and also the scores and the hand count when skorlariSifirla is
// true. A waiting reset is cancelled first, so it cannot wipe the hand that is about to be dealt.
void OnlineMasaModeli::ResetTable(bool skorlariSifirla)
{
    m_resetTimer = false;
    m_b.resetTimer(false);
    tumTaslariTemizle();
    m_ortak.SeriCiftActilariSifirla();
    m_b.yanButonlar(false);
    if (skorlariSifirla) {
        m_ortak.skorlariSifirla();
        m_ortak.PuanlarVeEliSifirla();
        m_ortak.geriSayiSifirla();
        m_ortak.PuanToplamlariSkorNicklereYaz();
    }
    m_masa.alan().SeriAcmaLimitiniSifirla();
    // The rack sizes are unknown until yeniEl or snapshot fills them in.
    m_elTas = {-1, -1, -1, -1};
    m_ortak.ElYazisiGuncelle();
    m_b.sifirlandi(skorlariSifirla);
    degisti();
}

// Queues the reset as a local step instead of doing it here, so it runs in order with the other
// queued work. kSifirla asks basladi() once more, as a new game may start while it waits.
void OnlineMasaModeli::ResetTimerTick()
{
    m_resetTimer = false;
    m_b.resetTimer(false);
    if (!basladi())
        m_b.gorevEkle(OnlineAdim::kSifirla);
}
