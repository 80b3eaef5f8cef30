/*
 * Lets the evaluator in okeyeval arrange a rack model: the rack's two rows are copied into an
 * EvalRack, the evaluator rearranges that copy in place, and the rack is then emptied and filled
 * again from it. A tile's index in the EvalRack ties the steps together, because the full tile is
 * kept under the same index and goes back with its id. The piles are only read, for the okey and
 * the tiles already seen.
 */
#include "okey_core/HandEvaluator.h"

#include "okey_core/model/CekilecekVeAtilanTaslarModel.h"
#include "okey_core/model/IstakaModel.h"

namespace {

// Reads the piles model into the evaluator's form.
okeyeval::EvalPiles readPiles(const CekilecekVeAtilanTaslarModel &piles)
{
    okeyeval::EvalPiles p;
    const TRakamRenk okey = piles.OkeyRakamRenkVer();
    p.okeyRakam = okey.rakam;
    p.okeyRenk = okey.renk;
    p.seen.reserve(piles.cikanTaslar().size());
    for (const SeenTile &s : piles.cikanTaslar())
        p.seen.push_back({s.deger.rakam, s.deger.renk});
    return p;
}

} // namespace

double ArrangeRackBestMelds(IstakaModel &rack, const CekilecekVeAtilanTaslarModel &piles, bool &complete,
                            std::vector<OkeyTile> &leftovers, uint8_t &incomplete,
                            const OkeyTile *extra)
{
    return ArrangeRackBestMelds(rack, piles, complete, leftovers, incomplete, extra, nullptr);
}

double ArrangeRackBestMelds(IstakaModel &rack, const CekilecekVeAtilanTaslarModel &piles, bool &complete,
                            std::vector<OkeyTile> &leftovers, uint8_t &incomplete,
                            const OkeyTile *extra, okeyeval::ArrangeOutcome *outcome)
{
    // The outputs are set before the early return, so a rack without rows or cells gives score 0,
    // complete true and no leftovers.
    complete = true;
    incomplete = 0;
    leftovers.clear();
    if (outcome)
        *outcome = okeyeval::ArrangeOutcome{};
    const int n = rack.hucreSayisi();
    if (!rack.satirlarVar() || n <= 0)
        return 0.0;

    const bool point = isPuanliTur(rack.getOyunTur());
    okeyeval::EvalRack er(n, point);
    std::vector<OkeyTile> records; // tile index -> the tile's record
    for (int row = 1; row <= 2; ++row) {
        for (int col = 0; col < n; ++col) {
            const OkeyTile *t = rack.TasVer(row, col);
            if (!t || t->bos())
                continue;
            er.cell(row, col) = er.addTile(t->rakam, t->renk, piles.cikanTaslardanMi(t->id));
            // Pushed in step with addTile to keep the indices equal, and copied because the rack
            // is emptied before the tiles go back.
            records.push_back(*t);
        }
    }
    int extraIndex = -1;
    // An extra tile whose id is already on the rack is ignored, or it would count twice;
    // extraIndex then stays -1. With 14 tiles on the rack, a new one gets index 14.
    if (extra && !extra->bos() && !rack.hucresiniBul(extra->id).gecerli()) {
        extraIndex = er.addTile(extra->rakam, extra->renk, piles.cikanTaslardanMi(extra->id));
        OkeyTile rec = *extra;
        rec.turu = TTIstaka;
        if (rack.okeyMi(rec))
            rec.ters = true; // it goes in through the first-free-cell rule
        records.push_back(rec);
    }

    const okeyeval::ArrangeOutcome res = okeyeval::ArrangeRackBestMelds(er, readPiles(piles), extraIndex);

    // Move the tiles to their new cells.
    rack.TaslariTemizle();
    // Stays all false when the leftovers lie in one stretch; otherwise an okey among them is laid
    // with ters set, while melded tiles keep their own ters.
    std::vector<bool> cellByCell(records.size(), false);
    if (!res.leftoversInOneStretch)
        for (int t : res.leftovers)
            cellByCell[size_t(t)] = true;
    for (int row = 1; row <= 2; ++row) {
        for (int col = 0; col < n; ++col) {
            const int t = er.cell(row, col);
            if (t < 0)
                continue;
            OkeyTile rec = records[size_t(t)];
            if (cellByCell[size_t(t)] && rack.okeyMi(rec))
                rec.ters = true;
            rack.BuSatirSutunaTasiKoy(row, col, rec);
        }
    }
    // Never lose a tile: one that found no cell (cannot happen) goes to the first free cell.
    for (int t : res.unplaced)
        rack.BosYereTasEkle(records[size_t(t)]);

    // Looked up by id after the placing, so the caller gets each leftover as the rack now holds
    // it; the earlier copy serves only if the id isn't found.
    for (int t : res.leftovers) {
        const TSatirSutun at = rack.hucresiniBul(records[size_t(t)].id);
        const OkeyTile *placed = at.gecerli() ? rack.TasVer(at.satir, at.sutun) : nullptr;
        leftovers.push_back(placed ? *placed : records[size_t(t)]);
    }
    complete = res.complete;
    incomplete = res.incompleteMelds;
    if (outcome)
        *outcome = res;
    return res.score;
}
