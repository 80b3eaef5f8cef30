/*
 * Builds a display rack that copies the finisher's hand from the manager's model and closes up its
 * gaps. The rack found on the frame carries its source's address as a property, so repeated calls
 * reuse it while the source stays the same and replace or remove it otherwise. The name and this
 * property are the whole state kept between calls.
 */
#include "okey/BitisIstakasi.h"

#include "okey/CekilecekVeAtilanTaslar.h"
#include "okey/Istaka.h"
#include "okey/OkeyLog.h"
#include "okey/OkeyYonetici.h"
#include "okey/Tas.h"

#include <QVariant>
#include <QWidget>

#include <vector>

namespace {

constexpr const char *kAd = "bitisIstakasi";
// Holds the model's address as a number, used for comparison and not turned back into a pointer.
constexpr const char *kKaynak = "bitisKaynak"; // the model rack the display rack shows

constexpr float kBitisTasiOrani = 0.84f; // the finishing tile's size against the others'

TTas *yeniTas(QWidget *zemin, TIstaka &raf, const OkeyTile &t, TTasResimler *resimler, TileId bitisTasi)
{
    const bool kucuk = t.id == bitisTasi;
    const float oran = kucuk ? kBitisTasiOrani : 1.0f;
    return new TTas(zemin, TTIstaka, float(raf.getTasH()) * oran, 0, 0, t.rakam, t.renk, t.ters, resimler,
                    float(raf.getTasW()) * oran, t.id);
}

// The finishing tile sits smaller in the middle of its cell.
void bitisTasiniOrtala(TIstaka &raf, TileId bitisTasi)
{
    TTas *t = raf.tasById(bitisTasi);
    if (!t)
        return;
    // Shifts the tile from its current position, so it must run once, after placing. A cell 50
    // wide holds a finishing tile of 50 * 0.84 = 42, which moves it 4 to the right.
    const float dx = (float(raf.getTasW()) - t->width()) / 2, dy = (float(raf.getTasH()) - t->height()) / 2;
    t->SetPozisyon(t->posX() + dx, t->posY() + dy, false);
}

} // namespace

TIstaka *BitisIstakasiVer(const QWidget *zemin)
{
    return zemin ? zemin->findChild<TIstaka *>(QLatin1String(kAd), Qt::FindDirectChildrenOnly) : nullptr;
}

TIstaka *BitisIstakasiniYenile(TOkeyYonetici &yonetici, QWidget *zemin, TIstakaResimler *istakaResimler,
                               TTasResimler *tasResimler)
{
    if (!zemin)
        return nullptr;
    const IstakaModel *kaynak = yonetici.model().BitisGosterenIstakayiVer();
    TIstaka *eski = BitisIstakasiVer(zemin);
    // The same source address keeps the rack as it stands, without reading its tiles again.
    if (eski && kaynak && eski->property(kKaynak).value<quintptr>() == quintptr(kaynak))
        return eski;
    delete eski; // its tiles go with it
    if (!kaynak)
        return nullptr;
    auto *raf = new TIstaka(yonetici.getOyunTur(), zemin, istakaResimler, yonetici.altYapi(), true,
                            &yonetici.CekilecekVeAtilanTaslar()->model());
    raf->setObjectName(QLatin1String(kAd));
    raf->setProperty(kKaynak, QVariant::fromValue(quintptr(kaynak)));
    // The display rack has the finisher's rack's rows: each row keeps its order and one free
    // cell between its melds; what does not fit goes to the first free cells.
    const int n = raf->model().hucreSayisi();
    const TileId bitisTasi = yonetici.model().BitisTasiId();
    std::vector<OkeyTile> sigmayan;
    for (int s = 1; s <= 2; ++s) {
        int sutun = 0;
        bool bosluk = false;
        for (int c = 0; c < kaynak->hucreSayisi(); ++c) {
            const OkeyTile *t = kaynak->TasVer(s, c);
            if (!t) {
                // Empty cells before the first tile are dropped and a longer gap shrinks to one
                // cell: empty, A, B, empty, empty, C puts A, B and C in columns 0, 1 and 3.
                bosluk = sutun > 0;
                continue;
            }
            if (bosluk) {
                ++sutun;
                bosluk = false;
            }
            TTas *tas = sutun < n ? yeniTas(zemin, *raf, *t, tasResimler, bitisTasi) : nullptr;
            if (tas)
                raf->BuSatirSutunaTasiKoy(s, sutun, tas);
            // A tile that is past the last column or that the rack did not take over is kept as a
            // copy for later, and its unused widget is freed.
            if (!tas || !tas->sahipliMi()) {
                sigmayan.push_back(*t);
                delete tas;
            }
            ++sutun;
        }
    }
    // Waits until both rows are laid, so that leftovers cannot take cells the second row still
    // needs.
    for (const OkeyTile &t : sigmayan) {
        TTas *tas = yeniTas(zemin, *raf, t, tasResimler, bitisTasi);
        if (!raf->BosYereTasEkle(tas)) {
            qCWarning(lcOkey) << "the finisher's rack has no room for a tile";
            delete tas;
        }
    }
    bitisTasiniOrtala(*raf, bitisTasi);
    raf->show();
    // The rack is raised before its tiles, which would otherwise end up hidden behind it.
    raf->raise();
    for (TTas *t : raf->TumTaslariVer(false, false)) {
        t->show();
        t->raise();
    }
    return raf;
}
