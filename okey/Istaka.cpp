/*
 * Shows a rack as a widget with four background pictures and mirrors a rack model into tile
 * widgets. The tiles are children of PParent and not of the rack, so they are placed in the
 * surface's coordinates and the rack deletes those it still holds. To place a tile, the model is
 * asked first; if it accepts, sahiplen takes over the widget and senkronla moves it to its cell.
 * m_hucreler notes the cell each tile was last put in, so only tiles with a changed or missing
 * note move, and accessible names are read from the same notes.
 */
#include "okey/Istaka.h"

#include "okey/IOkeyFacade.h"
#include "okey/OkeyLog.h"
#include "okey/ResimKutusu.h"
#include "okey/Tas.h"
#include "okey/TasAdlari.h"
#include "common/Rounding.h"

#include <QSet>

#include <algorithm>

TIstakaResimler::TIstakaResimler(IOkeyFacade *altYapi)
    : istaka(altYapi, QStringLiteral("istaka_960_640")),
      istakaalt(altYapi, QStringLiteral("istakaalt_960_640")),
      istakasag(altYapi, QStringLiteral("istakasag_960_640")),
      istakasol(altYapi, QStringLiteral("istakasol_960_640"))
{
}

TIstaka::TIstaka(TOkeyOyunTur oyunTur, QWidget *pParent, TIstakaResimler *istakaResimler, IOkeyFacade *altYapi,
                 bool biteniGoster, const CekilecekVeAtilanTaslarModel *piles, IstakaModel *model)
    : QWidget(pParent), AltYapi(altYapi), IstakaResimler(istakaResimler), PParent(pParent),
      m_kendiModel(model ? nullptr : std::make_unique<IstakaModel>(oyunTur, piles)),
      m_model(model ? *model : *m_kendiModel)
{
    // A model created here received the piles in its constructor; one from outside gets them now,
    // and a null piles leaves its setting alone.
    if (model && piles)
        m_model.setPiles(piles);
    // Must be set before yerlesimGirdisi runs, which reads it to decide whether the badge sizes
    // are needed.
    m_biteniGoster = biteniGoster;
    m_model.yerlesimAyarla(rackGeometryHesapla(yerlesimGirdisi(0)));

    iAlt = new ResimKutusu(this);
    iSol = new ResimKutusu(this);
    iSag = new ResimKutusu(this);
    iOrta = new ResimKutusu(this);
    if (IstakaResimler) {
        iAlt->setResim(&IstakaResimler->istakaalt);
        iSol->setResim(&IstakaResimler->istakasol);
        iSag->setResim(&IstakaResimler->istakasag);
        iOrta->setResim(&IstakaResimler->istaka);
    }
    // resizeEvent uses the four boxes without a check, so they have to exist before the first
    // geometry is set.
    geometriyeOtur();
    // The attribute covers the child boxes too, so the mouse reaches whatever lies beneath the
    // rack.
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

RackLayoutInput TIstaka::yerlesimGirdisi(int hucre) const
{
    RackLayoutInput in;
    // Without a facade the screen values keep the defaults of RackLayoutInput.
    if (AltYapi) {
        in.ekranW = AltYapi->YatayEkranWVer(false);
        in.ekranH = AltYapi->YatayEkranHVer(false);
        in.xc = AltYapi->XCarpanVer();
        in.yc = AltYapi->YCarpanVer();
        if (m_biteniGoster) {
            in.solUstResimW = AltYapi->GetSolUstResimWidth();
            in.dikeySkorW = AltYapi->SkorNickBoyutunuVer(false, true, true);
            in.yataySkorH = AltYapi->SkorNickBoyutunuVer(true, true, false);
        }
    }
    in.tur = m_model.getOyunTur();
    in.biteniGoster = m_biteniGoster;
    in.hucre = hucre;
    return in;
}

void TIstaka::geometriyeOtur()
{
    const RackGeometry &g = m_model.geometri();
    // The size comes from the rounded edges: Y 5.6 and height 10.6 give 6 and 16, so 10 pixels and
    // not 11.
    const int x0 = RoundToInt(g.X), y0 = RoundToInt(g.Y);
    setGeometry(x0, y0, qMax(0, RoundToInt(g.X + g.Width) - x0), qMax(0, RoundToInt(g.Y + g.Height) - y0));
}

TIstaka::~TIstaka()
{
    for (const QPointer<TTas> &t : std::as_const(m_taslar))
        delete t.data();
    m_taslar.clear();
}

void TIstaka::resizeEvent(QResizeEvent *)
{
    const RackGeometry &g = m_model.geometri();
    const int alt = g.altH;
    const int yan = RoundToInt(g.yanW);
    // The bottom strip keeps its height and the other three share the rest. For 500 by 120 with
    // altH 20 and sides of 15, the middle is 470 by 100 and starts at x 15.
    const int ustH = qMax(0, height() - alt);
    iAlt->setGeometry(0, ustH, width(), alt);
    iSol->setGeometry(0, 0, yan, ustH);
    iSag->setGeometry(width() - yan, 0, yan, ustH);
    iOrta->setGeometry(yan, 0, qMax(0, width() - 2 * yan), ustH);
}

TTas *TIstaka::tasById(TileId id) const
{
    auto it = m_taslar.constFind(id);
    return it == m_taslar.constEnd() ? nullptr : it->data();
}

TTas *TIstaka::tasiVer(const OkeyTile *t) const { return t ? tasById(t->id) : nullptr; }

TTas *TIstaka::TasVer(int satir, int sutun) const { return tasiVer(m_model.TasVer(satir, sutun)); }

TTas *TIstaka::EkranXYdenTasVer(float x, float y, TSatirSutun &satirSutun) const
{
    satirSutun = m_model.EkranToSatirSutun(x, y);
    return TasVer(satirSutun.satir, satirSutun.sutun);
}

TSatirSutun TIstaka::TasOncekiKonumdanSatirSutunVer(const TTas *tas) const
{
    if (!tas || tas->getTuru() != TTIstaka)
        return {};
    // A rack tile rests at its cell's corner, so its previous position names its cell.
    return m_model.EkranToSatirSutun(tas->getOncekiX() + 2, tas->getOncekiY() + 2);
}

void TIstaka::sahiplen(TTas *tas)
{
    if (!tas)
        return;
    m_taslar.insert(tas->id(), tas);
    // Dropping the note makes senkronla place the tile even when its cell is unchanged, which
    // brings a dragged tile back to rest.
    m_hucreler.remove(tas->id());
    if (tas->parentWidget() != PParent)
        tas->setParent(PParent);
    tas->setSahip(this, [this](const OkeyTile &t) { m_model.tasiGuncelle(t); });
    tas->setIstaka(this);
    // In Qt's tree the tile belongs to the surface; for assistive technology it is listed under
    // the rack, matching erisimCocuklari.
    ui::erisimEbeveyni(tas, this);
}

QString TIstaka::tasYeriAdi(const TTas &tas) const
{
    const auto it = m_hucreler.constFind(tas.id());
    // A tile that the rack does not hold or has not placed yet gets an empty place name.
    if (it == m_hucreler.constEnd() || !m_taslar.contains(tas.id()))
        return QString();
    return IstakaYeriAdi(it->satir, it->sutun);
}

QString TIstaka::erisimAdi() const { return IstakaAdi(); }

QList<QWidget *> TIstaka::erisimCocuklari() const
{
    QList<std::pair<TSatirSutun, TTas *>> l;
    for (const QPointer<TTas> &t : m_taslar) {
        if (!t || t->getTuru() != TTIstaka)
            continue;
        const TSatirSutun h = TasOncekiKonumdanSatirSutunVer(t.data());
        if (h.gecerli())
            l.append({h, t.data()});
    }
    // The hash has no useful order, so tiles are sorted by row and then column: row 1 column 5 is
    // read before row 2 column 0.
    std::sort(l.begin(), l.end(), [](const auto &a, const auto &b) {
        return a.first.satir != b.first.satir ? a.first.satir < b.first.satir : a.first.sutun < b.first.sutun;
    });
    QList<QWidget *> sonuc;
    for (const auto &p : l)
        sonuc << p.second;
    return sonuc;
}

void TIstaka::senkronla()
{
    QSet<TileId> burada;
    const int n = m_model.hucreSayisi();
    // Rows count from 1 and columns from 0. A model tile without a widget is skipped, as the rack
    // creates none.
    for (int s = 1; s <= 2; ++s)
        for (int c = 0; c < n; ++c) {
            const OkeyTile *t = m_model.TasVer(s, c);
            if (!t)
                continue;
            TTas *v = tasById(t->id);
            if (!v)
                continue;
            burada.insert(t->id);
            v->modeldenGuncelle(*t);
            const TSatirSutun h{s, c};
            auto it = m_hucreler.constFind(t->id);
            if (it == m_hucreler.constEnd() || *it != h) {
                const TNoktaSingle p = m_model.SatirSutunToEkranTasXY(s, c);
                v->SetPozisyon(p.X, p.Y, false);
                v->raise();
                // The cell is noted before the name change is announced, because tasYeriAdi reads
                // it from m_hucreler.
                m_hucreler.insert(t->id, h);
                ui::erisimAdiDegisti(v); // its place is part of its name
            }
        }
    for (auto it = m_taslar.begin(); it != m_taslar.end();) {
        if (!burada.contains(it.key()) || it->isNull()) {
            // A tile that left the rack is released and not deleted, so its widget can live on in
            // a discard pile.
            if (!it->isNull())
                (*it)->sahiplikBirak(this);
            m_hucreler.remove(it.key());
            it = m_taslar.erase(it);
        } else {
            ++it;
        }
    }
}

void TIstaka::modeldenYenile() { senkronla(); }

void TIstaka::yerlesimiYenile()
{
    if (!AltYapi)
        return;
    // The same cells in the new place: the tiles keep their cells and take the new tile size.
    if (!m_model.yerlesimiDegistir(rackGeometryHesapla(yerlesimGirdisi(m_model.hucreSayisi())))) {
        qCWarning(lcOkey) << "the rack's new layout has no room for its" << m_model.TasSayisiVer() << "tiles";
        return;
    }
    geometriyeOtur();
    const RackGeometry &g = m_model.geometri();
    for (const QPointer<TTas> &t : std::as_const(m_taslar))
        if (t && t->getTuru() == TTIstaka)
            t->boyutAyarla(float(g.TasW), float(g.TasH));
    // The cells are the same as before, so without this senkronla would see no difference and
    // leave the tiles at their old coordinates.
    m_hucreler.clear();
    senkronla();
}

void TIstaka::tasiSahiplen(TTas *tas)
{
    sahiplen(tas);
    senkronla();
}

void TIstaka::BuSatirSutunaTasiKoy(int satir, int sutun, TTas *tas)
{
    // When the model refuses the cell, the widget keeps its owner and position.
    if (!tas || !m_model.BuSatirSutunaTasiKoy(satir, sutun, tas->model()))
        return;
    sahiplen(tas);
    senkronla();
}

void TIstaka::BuSatirSutunuNilYap(int satir, int sutun)
{
    if (m_model.BuSatirSutunuNilYap(satir, sutun))
        senkronla();
}

bool TIstaka::BosYereTasEkle(TTas *tas)
{
    if (!tas || !m_model.BosYereTasEkle(tas->model()).gecerli())
        return false;
    sahiplen(tas);
    senkronla();
    return true;
}

bool TIstaka::TasinanTasiBiraktimIstakayaKoy(TTas *tas, float EkrX, float EkrY)
{
    // On false nothing was taken over or moved, and the caller still has to find a place for the
    // tile.
    if (!tas || !m_model.TasinanTasiBiraktimIstakayaKoy(tas->model(), EkrX, EkrY))
        return false;
    // The tile goes to its (possibly unchanged) cell's resting position.
    sahiplen(tas);
    senkronla();
    return true;
}

bool TIstaka::BasilanBoslugaKaydir(int satir, int bosluk, int s1, int s2)
{
    if (!m_model.BasilanBoslugaKaydir(satir, bosluk, s1, s2))
        return false;
    // The model changed only cells; each tile whose cell now differs from its note is moved here.
    senkronla();
    return true;
}

void TIstaka::TaslariTemizle()
{
    m_model.TaslariTemizle();
    // Destroys the widgets, unlike TumTaslariVer with istakayiTemizle, which hands them over
    // alive.
    for (const QPointer<TTas> &t : std::as_const(m_taslar)) {
        if (t) {
            t->setParent(nullptr);
            delete t.data();
        }
    }
    m_taslar.clear();
    m_hucreler.clear();
}

QList<TTas *> TIstaka::TumTaslariVer(bool istakayiTemizle, bool sirali)
{
    QList<TTas *> r;
    // The model is asked not to empty itself yet; that follows below, once the widgets have been
    // looked up.
    const std::vector<OkeyTile> l = m_model.TumTaslariVer(false, sirali);
    for (const OkeyTile &t : l)
        if (TTas *v = tasById(t.id))
            r << v;
    // From here the rack no longer deletes these widgets. They stay children of PParent, and the
    // caller has to pass them on or delete them.
    if (istakayiTemizle) {
        m_model.TaslariTemizle();
        for (const QPointer<TTas> &t : std::as_const(m_taslar))
            if (t)
                t->sahiplikBirak(this);
        m_taslar.clear();
        m_hucreler.clear();
    }
    return r;
}
