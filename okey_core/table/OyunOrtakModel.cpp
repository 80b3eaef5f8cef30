/*
 * Holds the score grid, hand counter and opened marks of one table and applies the turn-end rules
 * to them. A discard takes two steps: CanDiscardTile101 judges it while the tile still counts on
 * the rack, then DiscardTile101 books the opening and penalty, works out the hand state and,
 * online, builds the packet. The seat on turn is asked of the surrounding table on each use, so
 * that table must not pass the turn on before both steps are done. Penalties land in the grid
 * first, and the badge totals are then derived from it.
 */
#include "okey_core/table/OyunOrtakModel.h"

#include "okey_core/OkeyCoreLog.h"
#include "okey_core/OkeyTexts.h"
#include "okey_core/model/MovePackets.h"
#include "okey_core/offline/OfflineScoring.h"

#include <algorithm>

namespace {
// One instance serves every model, which works because it holds no state. It is what keeps m_b
// callable without null checks.
IOyunOrtakBaglami &masasiz()
{
    static MasasizOrtak m;
    return m;
}
} // namespace

OyunOrtakModel::OyunOrtakModel(TOkeyOyunTur tur, bool onlineMi, IOyunOrtakBaglami *baglam)
    : m_tur(tur), m_online(onlineMi), m_b(&masasiz())
{
    // m_b already points at the defaults here, so a null baglam needs no call.
    if (baglam)
        setBaglam(baglam);
}

OyunOrtakModel::OyunOrtakModel(TOkeyOyunTur tur, const IMasaSecenekleri &masa, IOyunOrtakBaglami *baglam)
    : m_tur(tur), m_online(true), m_b(&masasiz()), m_masa(&masa)
{
    if (baglam)
        setBaglam(baglam);
}

void OyunOrtakModel::setBaglam(IOyunOrtakBaglami *baglam)
{
    // Must run before m_baglamVar is overwritten: the old value tells a table letting go from a
    // model that never had one.
    if (!baglam && m_baglamVar)
        qCDebug(lcOkeyCore) << "table rules: their table let them go; the defaults answer until a table sets its own";
    m_b = baglam ? baglam : &masasiz();
    m_baglamVar = baglam != nullptr;
}

namespace {
// 101 and 51: an odd hand count of 3..11; Okey: the badges' start points; VAT: the hands.
uint8_t bitisleIlgiliSinirla(TOkeyOyunTur tur, int v)
{
    // Clamping comes before the narrowing to a byte: 300 gives 255, where a plain cast would give
    // 44.
    const bool okeyKurallari = tur == OTOkey || tur == OTVirovIzud;
    return okeyKurallari ? uint8_t(std::clamp(v, 1, 255)) : offline::ClampHandCount(v);
}
} // namespace

void OyunOrtakModel::setBitisleIlgili(int v) { m_bitisleIlgili = bitisleIlgiliSinirla(m_tur, v); }

uint8_t OyunOrtakModel::getBitisleIlgili() const
{
    // The table's value never passed through setBitisleIlgili, so it is clamped here on each read.
    return m_masa ? bitisleIlgiliSinirla(m_tur, m_masa->bitisleIlgili()) : m_bitisleIlgili;
}

// elArttir also ends here, so counting on from the last row stays on that row.
void OyunOrtakModel::setKacinciEl(int el) { m_kacinciEl = uint8_t(std::clamp(el, 1, offline::kHandRows)); }

int32_t OyunOrtakModel::herElPuan(uint8_t seat, int el) const
{
    if (seat > 3 || el < 1 || el > offline::kHandRows)
        return 0;
    return m_puan[seat][size_t(el - 1)];
}

bool OyunOrtakModel::herElPuanEkle(uint8_t seat, int el, int32_t puan)
{
    if (seat > 3 || el < 1 || el > offline::kHandRows)
        return false;
    // Hands count from 1 and columns from 0. The points are added, so booking the same hand twice
    // counts twice.
    m_puan[seat][size_t(el - 1)] += puan;
    return true;
}

void OyunOrtakModel::PuanlarVeEliSifirla()
{
    // The opened marks and the stored badge totals stay as they are; they have their own resets.
    m_kacinciEl = 1;
    m_puan = {};
}

int OyunOrtakModel::PuanlardaSifirOlanIlkSatiriVer() const
{
    // A row is free only when all four cells are 0, so a hand in which nobody scored also looks
    // free. With rows 1 and 2 filled the answer is 3; a full grid gives the last row.
    for (int el = 1; el <= offline::kHandRows; ++el) {
        bool sifir = true;
        for (uint8_t s = 0; s < 4; ++s)
            sifir = sifir && m_puan[s][size_t(el - 1)] == 0;
        if (sifir)
            return el;
    }
    return offline::kHandRows;
}

int32_t OyunOrtakModel::PuanToplamVer(uint8_t seat) const
{
    if (seat > 3)
        return 0;
    // Summed in 64 bits because a few large cells could overflow 32; the total is then held at the
    // int32_t limits.
    int64_t t = 0;
    for (int32_t v : m_puan[seat])
        t += v;
    return int32_t(std::clamp<int64_t>(t, INT32_MIN, INT32_MAX));
}

std::array<int32_t, 4> OyunOrtakModel::PuanToplamlari() const
{
    return {PuanToplamVer(0), PuanToplamVer(1), PuanToplamVer(2), PuanToplamVer(3)};
}

std::array<int32_t, 4> OyunOrtakModel::PuanToplamlariSkorNicklereYaz()
{
    m_skorlar = offline::BadgeTotals(PuanToplamlari(), getEsli());
    m_b->skorlariYaz(m_skorlar);
    return m_skorlar;
}

void OyunOrtakModel::SetSeriCiftActi(uint8_t seat, uint8_t deger)
{
    if (seat > 3 || deger > 2)
        return;
    m_acti[seat] = deger;
    m_b->isaretGoster(seat, deger);
}

uint8_t OyunOrtakModel::getBenimSeriActiCiftActi() const { return getSeriActiCiftActi(siraKimde()); }

bool OyunOrtakModel::ciftAcmisBiriVarMi() const
{
    for (uint8_t v : m_acti)
        if (v == 2)
            return true;
    return false;
}

bool OyunOrtakModel::seriAcmisBiriVarMi() const
{
    for (uint8_t v : m_acti)
        if (v == 1)
            return true;
    return false;
}

uint8_t OyunOrtakModel::elOyunBittiMi(const IstakaModel &istaka, const CekilecekVeAtilanTaslarModel &piles) const
{
    if (piles.CekilecekTasAdetVer() != 0 && istaka.TasSayisiVer() != 0)
        return 0;
    // Reached or passed both end the game: with 3 hands set, hand 2 gives 1 and hand 3 gives 2.
    return m_kacinciEl >= getBitisleIlgili() ? 2 : 1;
}

void OyunOrtakModel::balon(const QString &m, int ms)
{
    m_b->balon(m, ms);
}

void OyunOrtakModel::KlasikCezaYendi()
{
    const int ceza = offline::cezaPuani(m_tur);
    const uint8_t seat = siraKimde();
    // With nobody on turn the seat is 7, the booking fails, and neither badges nor balloon change.
    if (!herElPuanEkle(seat, m_kacinciEl, ceza))
        return;
    PuanToplamlariSkorNicklereYaz();
    if (m_b->oyuncuyumVeSiraBende())
        balon(QString::number(ceza) + QLatin1Char(' ') + OkeyMessageText(19, m_dil), kCezaBalonMs);
    else
        balon(m_b->nick(seat) + QStringLiteral("  ") + QString::number(ceza) +
                  QLatin1Char(' ') + OkeyMessageText(13, m_dil),
              kCezaBalonMs);
}

bool OyunOrtakModel::CanDiscardTile101(uint8_t rakam, uint8_t renk, bool mousemove,
                                       const acma::AcmaAlaniModel &alan,
                                       const okeyyonetici::OkeyYoneticiModel &yonetici, const IstakaModel &istaka)
{
    const int metin = DiscardRefusal101(rakam, renk, alan, yonetici, istaka);
    if (metin != 0 && !mousemove)
        balon(OkeyMessageText(metin, m_dil), kDiscardRetBalonMs);
    return metin == 0;
}

int OyunOrtakModel::DiscardRefusal101(uint8_t rakam, uint8_t renk, const acma::AcmaAlaniModel &alan,
                                      const okeyyonetici::OkeyYoneticiModel &yonetici, const IstakaModel &istaka) const
{
    return DiscardRefusal101(TRakamRenk{rakam, renk}, getBenimSeriActiCiftActi(), alisDurumuVer(yonetici), alan, istaka);
}

int OyunOrtakModel::DiscardRefusal101(TRakamRenk tas, uint8_t acti, const AlisDurumu &alis,
                                      const acma::AcmaAlaniModel &alan, const IstakaModel &istaka)
{
    const bool acilanVar = alan.OTurAcilanlarinSayisi() != 0;
    if (acti != 0) {
        // A seat that opened in an earlier turn needs only a take, from either side, and laid
        // tiles that fit.
        if (!alis.cekti())
            return 8;
        if (acilanVar && !alan.YereActigimTaslarUygunmu(false, istaka))
            return 15;
        return 0;
    }
    if (acilanVar) {
        if (!alan.YereActigimTaslarUygunmu(false, istaka))
            return 15;
        const TRakamRenk soldan = alis.soldan;
        // Handing back the tile just taken from the left is refused when the rack holds no second
        // copy; with two copies the check passes on to the next rule.
        if (soldan == tas && istaka.BuTastanKacTaneVar(tas) <= 1)
            return 17;
        if (soldan.rakam == 15 || alan.YereActiklarimicindemi(soldan))
            return 0;
        return 18;
    }
    // Nothing was laid, so a tile taken from the left blocks the discard even if yerden is set
    // too.
    if (alis.yandan)
        return 16;
    if (alis.yerden)
        return 0;
    return 8;
}

DiscardSonucu OyunOrtakModel::DiscardTile101(const OkeyTile &tas, acma::AcmaAlaniModel &alan,
                                             okeyyonetici::OkeyYoneticiModel &yonetici, const IstakaModel &istaka,
                                             const CekilecekVeAtilanTaslarModel &piles)
{
    DiscardSonucu r;
    const uint8_t seat = siraKimde();
    // The mark is set once: a seat already marked keeps its state, and actiBuTur stays 0.
    if (alan.OTurAcilanlarinSayisi() != 0 && getSeriActiCiftActi(seat) == 0) {
        uint8_t durum = 1;
        // Laid pairs count as state 2 only when the total fails the limit check; otherwise the
        // opening is booked as 1.
        if (alan.CiftActiklariminSayisi() != 0)
            durum = alan.AcmaLimitineUygunMu(alan.ActiklariminToplaminiver(), false) ? 1 : 2;
        SetSeriCiftActi(seat, durum);
        r.actiBuTur = durum;
        if (durum == 1)
            r.seriToplam = alan.KacActiBalonundaGoster(false);
    }
    // A discard that empties the rack is never penalised.
    if (getCezali() && istaka.TasSayisiVer() > 0) {
        int tassay = 0, bolge = 0, satir = 0;
        if (alan.BuTasislertasti(tas.deger(), tassay, bolge, satir, 0)) {
            r.ceza = 1;
            KlasikCezaYendi();
        }
    }
    r.elDurumu = elOyunBittiMi(istaka, piles);
    yonetici.setGostergeGostereBilirim(false);
    yonetici.siraGecinceDegiskenleriSifirla();
    if (m_online) {
        if (r.elDurumu == 1)
            balon(OkeyMessageText(14, m_dil), kYeniElBalonMs);
        // The packet carries the run total as one byte, so 300 travels as 255 while r.seriToplam
        // keeps 300.
        r.paket = OkeyPaket::YanaAtti101(tas.deger(), r.actiBuTur, r.elDurumu, r.ceza, piles.OkeyRakamRenkVer(), m_tur,
                                         uint8_t(std::clamp(r.seriToplam, 0, 255)));
    }
    return r;
}

bool OyunOrtakModel::CountTakeBack()
{
    if (!m_online)
        return false;
    ++m_geriSay;
    // The counter is not reset here, so further uses ask for removal again until geriSayiSifirla
    // runs.
    if (m_geriSay >= kGeriToplaSiniri) {
        balon(OkeyMessageText(20, m_dil), kCezaBalonMs);
        m_b->masadanAt();
        return true;
    }
    return false;
}

QString OyunOrtakModel::ElYazisi() const
{
    // Without a table oyunBasladi is false, so the dashes appear whatever the counter holds.
    if (m_b->oyunBasladi())
        return QString::number(m_kacinciEl) + QStringLiteral(". ") + OkeyMessageText(12, m_dil) +
               QStringLiteral(" / ") + QString::number(getBitisleIlgili());
    return QStringLiteral(" - / -");
}
