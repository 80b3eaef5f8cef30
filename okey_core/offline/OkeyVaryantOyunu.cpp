/*
 * Plays whole games of the Okey or VAT rules with four computer seats, one turn for each call of
 * turOyna. OyunuBaslat must come first: it sets the scores, picks a starter and deals. A turn may
 * show the indicator, takes a tile if the rack is short of one, then tries to finish and otherwise
 * discards. Drops on the draw pile go through the manager, which calls back into this object;
 * those callbacks only change scores or note the end of the hand, and turOyna acts on them once
 * the drop has returned. eliBitir then either ends the game or deals the next hand.
 */
#include "okey_core/offline/OkeyVaryantOyunu.h"

#include "okey_core/HandEvaluator.h"
#include "okey_core/OkeyCoreLog.h"
#include "okey_core/model/TurnOrder.h"
#include "okey_core/offline/OfflineOyun.h"

#include <algorithm>

namespace offline {

namespace {
// Any variant other than VAT is played as Okey, OT101 included.
TOkeyOyunTur okeyTuruVer(TOkeyOyunTur t) { return t == OTVirovIzud ? OTVirovIzud : OTOkey; }
} // namespace

OkeyVaryantOyunu::OkeyVaryantOyunu(VaryantAyarlar ayar, IVaryantOyunOlaylari &olaylar)
    : m_ayar(ayar), m_olay(olaylar), m_masa(okeyTuruVer(ayar.tur), false), m_rnd(ayar.tohum)
{
    // The settings take over the variant the table really uses, so the later tests of m_ayar.tur
    // agree with the table.
    m_ayar.tur = m_masa.getOyunTur();
    for (uint8_t i = 0; i < 4; ++i)
        m_masa.raf(i).yerlesimAyarla(rackGeometrySabit(m_ayar.rafHucre));

    // The manager keeps calling this object for options and scores, so the game must stay at one
    // address; the class is not copyable.
    m_masa.yonetici().setBaglam(this);
}

void OkeyVaryantOyunu::skoraEkle(uint8_t seat, int32_t ek, bool sifirAltinaInmez)
{
    if (seat > 3)
        return;
    m_skor[seat] += ek;
    if (sifirAltinaInmez && m_skor[seat] < 0)
        m_skor[seat] = 0;
}

void OkeyVaryantOyunu::gostergeEkIslem(uint8_t seat, uint8_t puan)
{
    if (seat < 4)
        m_skor[seat] += puan;
}

// Called from inside DropOnPile, so it only stores the value. bitirmeyiDene adds it to the VAT
// score and eliBitir reads it to decide whether an Okey game is over.
void OkeyVaryantOyunu::elimiActimEkIslemler(uint8_t deger, bool)
{
    m_elBitti = true;
    m_elSonuDegeri = deger;
}

// The start points are an int in the settings; clamping keeps a value such as 300 at 255 instead
// of wrapping to 44.
uint8_t OkeyVaryantOyunu::bitisleIlgili() const { return uint8_t(std::clamp(m_ayar.baslangicPuan, 0, 255)); }

// The counts of finishes and indicator shows are not cleared here, so they add up over several
// games played on one object.
void OkeyVaryantOyunu::OyunuBaslat()
{
    m_bitti = false;
    m_el = 0;
    m_ceza = {};
    m_skor = {};
    if (m_ayar.tur == OTOkey)
        m_skor.fill(m_ayar.baslangicPuan);
    // The starter is drawn from the same generator as the deal, and before it; changing this order
    // changes the game that a seed gives.
    m_eleKimBaslamisti = uint8_t(m_rnd.between(0, 3));
    eliDagit();
}

// Clears the racks, the piles and the manager's state before dealing. It also zeroes
// m_elSonuDegeri, so whoever needs the value of the ended hand must read it before this call.
void OkeyVaryantOyunu::eliDagit()
{
    ++m_el;
    m_tur = 0;
    m_elBitti = false;
    m_elSonuDegeri = 0;
    okeyyonetici::OkeyYoneticiModel &y = m_masa.yonetici();
    y.BitisGosterenIstakayiYokEt();
    m_masa.piles().TasListeleriniTemizle();
    for (IstakaModel *r : m_masa.raflar())
        r->TaslariTemizle();
    y.degiskenleriSifirla();
    m_ilkTur.fill(true);
    m_sirakimde = m_eleKimBaslamisti;
    okeyyonetici::OfflineTaslariDagit(m_rnd, m_sirakimde, m_masa.piles(), m_masa.raflar(), m_ayar.tur, true);
    if (const OkeyTile *g = m_masa.piles().GostergeTasiniVer())
        m_masa.piles().cikanTaslaraEkle(*g);
}

// Returns true once a finish has been accepted and reported through elBitti; the caller still has
// to call eliBitir. On false the rack may have been left laid out in pairs by CiftDiz.
bool OkeyVaryantOyunu::bitirmeyiDene(IstakaModel &raf)
{
    okeyyonetici::OkeyYoneticiModel &y = m_masa.yonetici();
    auto dene = [&]() -> bool {
        // A plain tile first, an okey last (an okey finish is worth more, but keeps the okey
        // in play for a meld when the rack finishes either way).
        std::vector<OkeyTile> taslar = raf.TumTaslariVer(false);
        // The list is a copy, so the tile in hand stays valid after it is taken off the rack. The
        // sort is stable, so tiles that are not okeys keep their rack order and the choice is
        // repeatable.
        std::stable_sort(taslar.begin(), taslar.end(),
                         [&](const OkeyTile &a, const OkeyTile &b) { return raf.okeyMi(a) < raf.okeyMi(b); });
        for (const OkeyTile &t : taslar) {
            int puan = 0;
            if (!raf.TumPerlerUygunMu(t.id, puan))
                continue;
            // turOyna sets this flag to true before a drop that is meant as an indicator show;
            // here the same DropOnPile call is meant as a finish.
            y.setGostergeGostereBilirim(false);
            if (y.DropOnPile(m_sirakimde, raf, t) == okeyyonetici::OkeyYoneticiModel::PileDrop::Bitis) {
                const IstakaModel *bi = y.BitisGosterenIstakayiVer();
                if (m_ayar.tur == OTVirovIzud && m_masa.piles().gostergeRenkliMi())
                    puan *= 2;
                VaryantElSonu k;
                k.bitiren = m_sirakimde;
                k.puan = puan;
                k.bitisTasi = t.deger();
                // The rack the manager shows is checked again on its own for the watcher. p2 only
                // receives the points of that check and is not used.
                if (bi) {
                    k.bitisIstakasiTas = bi->TasSayisiVer();
                    int p2 = 0;
                    const TSatirSutun h = bi->hucresiniBul(t.id);
                    k.bitisIstakasiUygun = h.gecerli() && bi->TumPerlerUygunMu(t.id, p2);
                }
                // The finishing tile leaves the rack onto the draw pile's place.
                raf.buTasiIstakadanCikart(t.id);
                m_masa.piles().cikanTaslaraEkle(t);
                ++m_bitisSayisi;
                if (m_ayar.tur == OTVirovIzud)
                    m_skor[m_sirakimde] += m_elSonuDegeri; // the VAT finishing points
                // The scores are copied after the VAT points went in, so the watcher sees the
                // totals that include this finish.
                k.el = m_el;
                k.turSayisi = m_tur;
                k.skor = m_skor;
                m_olay.elBitti(k);
                return true;
            }
        }
        return false;
    };
    if (dene())
        return true;
    // Seven pairs: lay the rack out as pairs and look again.
    if (CiftDiz(raf) && dene())
        return true;
    return false;
}

// Plays one full turn and returns false when the game is over, at once if it already was. If the
// hand ends, the next one is already dealt on return and m_sirakimde names its starter.
bool OkeyVaryantOyunu::turOyna()
{
    if (m_bitti)
        return false;
    okeyyonetici::OkeyYoneticiModel &y = m_masa.yonetici();
    CekilecekVeAtilanTaslarModel &piles = m_masa.piles();
    const uint8_t seat = m_sirakimde;
    IstakaModel &raf = m_masa.raf(seat);
    y.siraGecinceDegiskenleriSifirla();

    // 1. The indicator show, in the seat's first circuit.
    if (m_ayar.gostergeli && m_ilkTur[seat]) {
        for (const OkeyTile &t : raf.TumTaslariVer(false)) {
            if (!piles.BuGostergeMi(t.deger()))
                continue;
            y.setGostergeGostereBilirim(true);
            // The points are read as the growth of the seat's own score during the drop; a show
            // that does not raise that score is reported as 0.
            const int32_t once = m_skor[seat];
            if (y.DropOnPile(seat, raf, t) == okeyyonetici::OkeyYoneticiModel::PileDrop::Gosterge) {
                ++m_gostergeSayisi;
                m_olay.gosterge(seat, uint8_t(std::max(0, m_skor[seat] - once)));
            }
            // Only the first matching tile is tried, even if the rack holds both copies or the
            // manager turns the drop down.
            break;
        }
    }

    // 2. The draw (the starter begins with the extra tile).
    std::vector<OkeyTile> artan;
    // A seat with 14 tiles draws; the starter, dealt 15, goes straight on to finishing or
    // discarding.
    if (raf.TasSayisiVer() < okeyyonetici::tamElTasSayisi(m_ayar.tur)) {
        bool soldan = false;
        if (piles.SolundakiAtilanTasiVer(seat)) {
            const SolKarari k = DecideTakeLeftDiscard(raf, piles, m_masa.alan(), seat, 1, artan);
            soldan = k.alinsin();
        }
        std::optional<OkeyTile> t = soldan ? piles.SolundakiAtilanTaslardanCikartIstakayaEkle(seat, raf)
                                           : piles.YerdekiCekilecekTaslardanCikartIstakayaEkle(raf);
        if (!t) {
            qCWarning(lcOkeyCore) << "variant game: nothing to draw at seat" << seat;
            m_bitti = true;
            return false;
        }
        if (soldan)
            y.setSoldanAlinan(t->deger());
        else
            y.setYerdenCektim(true);
        m_olay.aldi(seat, *t, soldan);
    }
    // Has to come before the finish: eliBitir may deal the next hand, which sets the flag again
    // for every seat, and clearing it later would take the indicator show from this seat.
    m_ilkTur[seat] = false;

    // 3. Arrange, then finish when the rack allows it.
    bool tamam = false;
    uint8_t eksik = 0;
    ArrangeRackBestMelds(raf, piles, tamam, artan, eksik);
    if (bitirmeyiDene(raf)) {
        // After this call the racks may already hold the next deal, so the turn must end here
        // without touching raf again.
        eliBitir(seat, 0, kTasYok);
        m_olay.adim();
        return !m_bitti;
    }
    // The failed finish may have left the rack in pairs; arranging again restores the melds and
    // refreshes the leftovers that the discard is chosen from.
    ArrangeRackBestMelds(raf, piles, tamam, artan, eksik);

    // 4. The discard: a leftover, else the best tile to spare, else the first.
    std::optional<OkeyTile> tas = AticakDuzgunTasKaliyormu(artan, raf, m_masa.alan());
    // A proposed leftover that no longer has a cell on the rack is dropped, so the next choices
    // get their turn.
    if (tas && !raf.hucresiniBul(tas->id).gecerli())
        tas.reset();
    if (!tas)
        tas = TumTaslardanUygunOlaniBul(raf, m_masa.alan());
    if (!tas)
        if (const OkeyTile *t = raf.BuldugunIlkTasiVer())
            tas = *t;
    if (!tas) {
        qCWarning(lcOkeyCore) << "variant game: an empty rack at seat" << seat;
        m_bitti = true;
        return false;
    }
    const OkeyTile atilan = piles.TasiIstakasindanYanaAtti(seat, raf, *tas);
    // Counted after the discard has left the rack, so the thrown tile is not part of the penalty.
    const int32_t ceza = m_ayar.tur == OTVirovIzud ? raf.KdvliCezaHesapla() : 0;
    m_ceza[seat] += ceza;
    y.setGostergeGostereBilirim(false);
    y.siraGecinceDegiskenleriSifirla();
    m_olay.atti(seat, atilan, ceza);
    // Looked at only after the discard, so the seat that drew the last tile could still finish
    // with it. The turn moves on only when the hand continues; otherwise eliDagit sets the
    // starter.
    if (piles.YerdenCekilecekTasKalmadiMi()) {
        // No finish before the pile ran out: the hand ends without a finisher.
        VaryantElSonu k;
        k.el = m_el;
        k.turSayisi = m_tur;
        k.skor = m_skor;
        m_olay.elBitti(k);
        eliBitir(-1, 0, kTasYok);
    } else {
        m_sirakimde = BirSonrasiVer(seat);
        ++m_tur;
    }
    m_olay.adim();
    return !m_bitti;
}

// Under Okey the game ends when a seat finished and the manager reported a value other than 0, so
// a pile that runs out always leads to another hand. Under VAT the hands are counted, finished or
// not: with 5 hands the game ends after the fifth.
void OkeyVaryantOyunu::eliBitir(int bitiren, int, TRakamRenk)
{
    bool son = false;
    if (m_ayar.tur == OTOkey)
        son = bitiren >= 0 && m_elSonuDegeri != 0;
    else
        son = m_el >= m_ayar.elSayisi;
    // Okey has no limit on hands of its own, so this cap is what stops a game in which no finish
    // ever decides it.
    if (!son && m_el >= m_ayar.elSiniri) {
        qCWarning(lcOkeyCore) << "variant game given up after" << m_el << "hands";
        son = true;
    }
    if (son) {
        m_bitti = true;
        m_olay.oyunBitti(m_skor);
        return;
    }
    // The start moves one seat on from the previous starter, whoever finished the hand.
    m_eleKimBaslamisti = BirSonrasiVer(m_eleKimBaslamisti);
    eliDagit();
}

} // namespace offline
