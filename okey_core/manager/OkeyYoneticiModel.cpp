#include "okey_core/manager/OkeyYoneticiModel.h"

#include "okey_core/HandEvaluator.h"
#include "okey_core/OkeyTexts.h"
#include "okey_core/model/MovePackets.h"

#include <cmath>

namespace okeyyonetici {

int OkeyRandom::between(int lo, int hi)
{
    if (hi <= lo)
        return lo;
    const uint64_t aralik = uint64_t(int64_t(hi) - int64_t(lo)) + 1;
    // Rejection sampling: unbiased and identical on every standard library.
    const uint64_t sinir = UINT64_MAX - (UINT64_MAX % aralik);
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
    int k = 1;
    for (int rakam = 1; rakam <= 13; ++rakam)
        for (int renk = 1; renk <= 4; ++renk)
            for (int kopya = 0; kopya < 2; ++kopya, ++k)
                dizi[size_t(k)] = OkeyTile::make({uint8_t(rakam), uint8_t(renk)}, TTCekilecek, false, TileId(k));
    dizi[105] = OkeyTile::make(kSahteOkey, TTCekilecek, false, 105);
    dizi[106] = OkeyTile::make(kSahteOkey, TTCekilecek, false, 106);

    for (int gecis = 0; gecis < 5; ++gecis)
        for (int i = 1; i <= 106; ++i) {
            const int j = rnd.between(1, 106);
            if (j != i)
                std::swap(dizi[size_t(i)], dizi[size_t(j)]);
        }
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

    const bool puanli = isPuanliTur(tur);
    const int deste = puanli ? kDesteTas101 : 49;
    const int elTas = puanli ? kElTas101 : 14;
    for (int i = 1; i <= deste; ++i)
        piles.YerdekiCekilecekTaslaraEkle(dizi[size_t(i)].deger(), i == deste, dizi[size_t(i)].id);
    r.okey = piles.OkeyRakamRenkVer();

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
    return simdiMs - m_son > kCiftTiklamaMs || std::fabs(x - m_x) > yarimW || std::fabs(y - m_y) > yarimH;
}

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
    if (m_say >= 4) {
        m_say = 0;
        return true;
    }
    return false;
}

// ----------------------------------------------------------------------------------- manager

OkeyYoneticiModel::OkeyYoneticiModel(TOkeyOyunTur tur, bool onlineMi, IstakaModel &istaka, CekilecekVeAtilanTaslarModel &piles,
                                     YoneticiBaglam b)
    : m_tur(tur), m_online(onlineMi), m_istaka(istaka), m_piles(piles), m_b(std::move(b))
{
}

void OkeyYoneticiModel::balon(int metin, int ms)
{
    if (m_b.balon)
        m_b.balon(OkeyMessageText(metin, 1), ms);
}

void OkeyYoneticiModel::gonder(TStreamPtr s)
{
    if (m_online && m_b.paketGonder)
        m_b.paketGonder(std::move(s));
}

void OkeyYoneticiModel::setYandanCektim(bool d)
{
    m_yandanCektim = d;
    if (!d)
        m_soldanAlinan = kTasYok;
}

void OkeyYoneticiModel::setSoldanAlinan(TRakamRenk t)
{
    m_soldanAlinan = t;
    if (t.rakam != 15 && t.renk != 15)
        m_yandanCektim = true;
}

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
    const int n = m_istaka.TasSayisiVer();
    if (isPuanliTur(m_tur) ? (m_tur == OT101 ? n == 22 : n == 15) : n == 15)
        return false;
    return true;
}

bool OkeyYoneticiModel::CanDiscardTile(const OkeyTile &tas, bool mousemove)
{
    if (!HamleYapabilirmiyim() || tas.turu != TTIstaka)
        return false;
    if (!m_yandanCektim && !m_yerdenCektim) {
        const int tam = m_tur == OT101 ? 22 : 15;
        if (m_istaka.TasSayisiVer() != tam) {
            if (!mousemove)
                balon(8, kRetBalonMs);
            return false;
        }
    }
    return !m_b.yanaAtabilirmiyim || m_b.yanaAtabilirmiyim(tas.rakam, tas.renk, mousemove);
}

bool OkeyYoneticiModel::CanDropOnPile(const OkeyTile &tas, bool mousemove)
{
    if (isPuanliTur(m_tur) || !HamleYapabilirmiyim() || tas.turu != TTIstaka)
        return false;
    if (m_b.gostergeli && m_b.gostergeli() && m_elinIlkturu && m_piles.BuGostergeMi(tas.deger()))
        return true;
    if (m_yandanCektim || m_yerdenCektim || m_istaka.TasSayisiVer() == 15)
        return true;
    if (!mousemove)
        balon(8, kRetBalonMs);
    return false;
}

OkeyTile OkeyYoneticiModel::TakeTile(TasKaynak kaynak, const OkeyTile &tasRef)
{
    const OkeyTile tas = tasRef; // may be the pile's own entry, removed below
    if (kaynak == TasKaynak::Soldaki)
        m_piles.SolumdakiAtilanTaslardanCikart(tas, m_b.benimYerim ? m_b.benimYerim() : 0);
    else
        m_piles.YerdekiCekilecekTaslardanCikart(tas.id);
    return TakeTileKayit(kaynak, tas);
}

OkeyTile OkeyYoneticiModel::TakeTileKayit(TasKaynak kaynak, const OkeyTile &tasRef)
{
    OkeyTile tas = tasRef;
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
    if (m_istaka.hucresiniBul(tas.id).gecerli())
        m_istaka.tasiGuncelle(tas);
    return tas;
}

OkeyTile OkeyYoneticiModel::DiscardTileToPile(const OkeyTile &tas)
{
    return m_piles.TasiIstakadanYanaAttim(tas, &m_istaka);
}

void OkeyYoneticiModel::DiscardTileOkey(const OkeyTile &tas)
{
    setGostergeGostereBilirim(false);
    siraGecinceDegiskenleriSifirla();
    if (m_online) {
        gonder(OkeyPaket::YanaAttiOkey(tas.deger(), m_tur == OTVirovIzud, 0));
    } else {
        m_piles.cikanTaslaraEkle(tas);
        m_piles.yanaAttigiTaslaraEkle(m_b.benimYerim ? m_b.benimYerim() : uint8_t(0), tas.deger());
    }
    if (m_b.sirayiGecir)
        m_b.sirayiGecir();
}

} // namespace okeyyonetici
