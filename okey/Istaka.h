#pragma once

// A player's rack on the table surface. The cells, rules and queries live in IstakaModel (the
// table's, MasaModeli, or the rack's own); the rack shows the model: its own parts (body, bottom
// strip, ends) and the TTas objects of the tiles in its cells, each resting at its cell's
// corner. The rack owns the tiles in its cells.

#include "okey/OkeyResources.h"
#include "okey_core/model/IstakaModel.h"
#include "ui/base/Erisilebilirlik.h"

#include <QHash>
#include <QList>
#include <QPointer>
#include <QWidget>

#include <memory>

class IOkeyFacade;
class ResimKutusu;
class TTas;

// The rack pictures, shared by every rack of the run.
class TIstakaResimler
{
public:
    explicit TIstakaResimler(IOkeyFacade *altYapi);
    OkeyResim istaka, istakaalt, istakasag, istakasol;
};

// To assistive technology the rack is a list whose items are its tiles, row by row, each named
// with its place.
class TIstaka : public QWidget, public ui::IErisilebilir
{
public:
    // Lays the rack out from the facade's screen metrics. biteniGoster: the display rack for a
    // finisher's tiles. The piles model gives the okey (it may be set later with setPiles).
    // model: the table's rack model this rack shows (it must outlive the rack); none: the rack
    // keeps its own.
    TIstaka(TOkeyOyunTur oyunTur, QWidget *PParent, TIstakaResimler *IstakaResimler, IOkeyFacade *AltYapi,
            bool biteniGoster, const CekilecekVeAtilanTaslarModel *piles = nullptr, IstakaModel *model = nullptr);
    ~TIstaka() override;

    void setPiles(const CekilecekVeAtilanTaslarModel *piles) { m_model.setPiles(piles); }
    IstakaModel &model() { return m_model; }
    const RackGeometry &geometri() const { return m_model.geometri(); }
    int getTasW() const { return geometri().TasW; }
    int getTasH() const { return geometri().TasH; }
    // After the model was changed directly (the hand evaluator): the tiles follow their cells.
    void modeldenYenile();
    // The table's size changed: the rack takes its place for the facade's current screen size
    // with the cells it has, and its tiles keep their cells and take the new tile size.
    void yerlesimiYenile();

    // --- coordinates
    TSatirSutun EkranToSatirSutun(float x, float y) const { return m_model.EkranToSatirSutun(x, y); }
    TNoktaSingle SatirSutunToEkranTasXY(int satir, int sutun) const { return m_model.SatirSutunToEkranTasXY(satir, sutun); }
    TTas *TasVer(int satir, int sutun) const;
    TTas *EkranXYdenTasVer(float x, float y, TSatirSutun &satirSutun) const;
    // The cell a tile rests in, from its previous position; (-1, -1) unless it is a rack tile.
    TSatirSutun TasOncekiKonumdanSatirSutunVer(const TTas *tas) const;

    // --- placing and removing (a tile placed here becomes the rack's)
    void BuSatirSutunaTasiKoy(int satir, int sutun, TTas *tas);
    void BuSatirSutunuNilYap(int satir, int sutun);
    bool BosYereTasEkle(TTas *tas);
    bool PerIcinBosYerVer(int perBoy, bool soluBos, bool sagiBos, int &satir, int &perSutun) const
    {
        return m_model.PerIcinBosYerVer(perBoy, soluBos, sagiBos, satir, perSutun);
    }
    bool TasinanTasiBiraktimIstakayaKoy(TTas *tas, float EkrX, float EkrY);
    // A tile the model already put into a cell (the piles' "take into the rack" operations):
    // the rack takes the tile object over.
    void tasiSahiplen(TTas *tas);
    TBasSonIndis BoslugaTikladimKaydirilacagiBul(int satir, int sutun) const
    {
        return m_model.BoslugaTikladimKaydirilacagiBul(satir, sutun);
    }
    bool BasilanBoslugaKaydir(int satir, int bosluk, int s1, int s2);
    void TaslariTemizle();

    // --- queries answered with the rack's tiles
    int TasSayisiVer() const { return m_model.TasSayisiVer(); }
    TTas *tasiVer(const OkeyTile *t) const;
    QList<TTas *> TumTaslariVer(bool istakayiTemizle, bool sirali);

    // The tile object of a model record on this rack (null when not here).
    TTas *tasById(TileId id) const;

    // Where the rack keeps a tile of its own, as a tile's accessible name tells it ("üst sıra,
    // 3. yer"); "" for a tile outside its cells.
    QString tasYeriAdi(const TTas &tas) const;

    QAccessible::Role erisimRolu() const override { return QAccessible::List; }
    QString erisimAdi() const override;
    QList<QWidget *> erisimCocuklari() const override;
    bool erisimYalnizCocuklari() const override { return true; }

protected:
    void resizeEvent(QResizeEvent *) override;

private:
    // The layout's input from the facade's screen metrics; hucre: the cells a row keeps (0: as
    // many as fit).
    RackLayoutInput yerlesimGirdisi(int hucre) const;
    // The widget takes the model's geometry.
    void geometriyeOtur();
    void senkronla();
    void sahiplen(TTas *tas);

    IOkeyFacade *AltYapi;
    TIstakaResimler *IstakaResimler;
    QWidget *PParent;
    std::unique_ptr<IstakaModel> m_kendiModel; // set when no table model was given
    IstakaModel &m_model;
    ResimKutusu *iOrta = nullptr, *iAlt = nullptr, *iSol = nullptr, *iSag = nullptr;
    QHash<TileId, QPointer<TTas>> m_taslar;   // the tiles of the rack's cells
    QHash<TileId, TSatirSutun> m_hucreler;    // the cell each tile was last placed at
    bool m_biteniGoster = false;
};
