#pragma once

// The middle of the table on the surface: the draw-pile and indicator slots, the four discard
// areas, the count label and the drop-target frames, with the TTas objects of the piles. The
// piles' contents, the okey value, the seen tiles and the last tiles live in CekilecekVeAtilanTaslarModel; this
// view mirrors it (the table's model, MasaModeli, or its own) and owns the tiles that lie in
// the piles.

#include "okey/OkeyResources.h"
#include "okey_core/model/CekilecekVeAtilanTaslarModel.h"

#include <QHash>
#include <QPointer>
#include <QWidget>

#include <array>
#include <functional>
#include <memory>

class IOkeyFacade;
class ResimKutusu;
class CerceveKutusu;
class TIstaka;
class TTas;
class TTasResimler;
class QLabel;

// The two background pictures of the pile areas, shared by all tables.
class TCekilecekVeAtilanZeminler
{
public:
    explicit TCekilecekVeAtilanZeminler(IOkeyFacade *altYapi);
    OkeyResim cekilenBack; // draw pile and indicator slots
    OkeyResim atilanBack;  // discard areas
};

class TCekilecekVeAtilanTaslar : private IEkranYeriCevirici
{
public:
    // model: the table's piles model these piles show (it must outlive them); none: they keep
    // their own.
    TCekilecekVeAtilanTaslar(TOkeyOyunTur oyunTur, QWidget *PParent, IOkeyFacade *AltYapi, float TasW, float TasH,
                             TCekilecekVeAtilanZeminler *zeminler, float fontCarpan,
                             CekilecekVeAtilanTaslarModel *model = nullptr);
    ~TCekilecekVeAtilanTaslar();
    TCekilecekVeAtilanTaslar(const TCekilecekVeAtilanTaslar &) = delete;
    TCekilecekVeAtilanTaslar &operator=(const TCekilecekVeAtilanTaslar &) = delete;

    CekilecekVeAtilanTaslarModel &model() { return m_model; }
    float getTasW() const { return TasW; }
    float getTasH() const { return TasH; }

    // What the game manager answers (installed by it): whether the local player drew this
    // turn (either flag) and how many tiles the local rack holds. Defaults: false, 0.
    std::function<bool()> cektimMi;
    std::function<int()> benimTasSayim;
    // The local player's rack (its cell is emptied on a discard).
    void setYerelIstaka(TIstaka *istaka) { m_yerelIstaka = istaka; }

    // --- layout
    QWidget *AtilanlarAlan(int i) const;    // discard area backgrounds, 0..3
    QWidget *CekilenlerAlan(int i) const;   // 0 indicator slot, 1 draw-pile slot
    void CekilenlerAlanSetX(int indis, float X);
    void CekilenlerAlanSetY(int indis, float Y);
    void AtilanlarAlanSetXY(int indis, float X, float Y); // moves the area and its tiles
    void AtilanlarCekilenlerAlanSetVisible();
    void HedefIsikRecBoyutKonumAyarla();
    void HedefIsikRecAyarla(uint8_t sirakimde);
    float getMaxHeight(bool alttakiler) const;
    float cizgiKalinligi() const { return m_cizgi; }
    bool hedefGorunur(int i) const;          // frames 1..3
    bool adetGorunur() const;
    QString adetMetni() const;
    // The draw pile's count stays above the pile's tiles: after a tile of the pile was lifted
    // and put back (a refused drop, a single click) it comes back on top.
    void AdetiUsteAl();
    // Whether the count lies above every tile of the pile in the stacking order (tests).
    bool adetUstte() const;

    // --- values (see CekilecekVeAtilanTaslarModel)
    TTas *GostergeTasiniVer() const;

    // --- draw pile
    void YerdekiCekilecekTaslardanCikart(TTas *Tas);
    TTas *CekilecekTasinXYsiniBirazYukariAl();

    // --- discard piles
    void TasiIstakadanYanaAttim(TTas *Tas);
    void TasiSolYanaGeriBirak(TTas *Tas);
    TTas *SolundakiAtilanTasiVer(uint8_t SirakimdeGercekYerno) const;
    void SolumdakiAtilanTaslardanCikart(TTas *Tas);
    TTas *BuOyuncununYanaEnSonAttigiTasiVer(uint8_t gercekYerNo) const;
    TTas *SolundakiAtilanTasinXYsiniBirazAsagiAl(uint8_t SirakimdeGercekYerno);
    void TasiKucukIstakaninUstuneKonumlandir(uint8_t tur, uint8_t SirakimdeGercekYerno);

    // --- hit tests (surface coordinates, bounds inclusive)
    bool XYCekilenlerAlanIcindeMi(float EkrX, float EkrY) const;
    bool YanaAtilanAlanIcindeMi(float EkrX, float EkrY) const;
    TTas *EkranXYdenTasVer(float EkrX, float EkrY) const;

    // Empties the piles, the seen tiles and the last tiles (all kept by the model).
    void TasListeleriniTemizle(bool kendiniDe);

    // After the model changed (the table's models deal, relay and take the piles' tiles): tiles
    // without an object get one drawn from `resimler`, and every tile follows the model.
    void modeldenYenile(TTasResimler *resimler);

    // The tile object of a pile tile (null when not in the piles).
    TTas *tasById(TileId id) const;

private:
    // IEkranYeriCevirici: the facade's screen positions of the real seats.
    uint8_t GercekYeriEkranaCevir(uint8_t gercekYer) const override;
    struct Alan
    {
        float x = 0, y = 0, w = 0, h = 0;
    };
    Alan alan(int i) const;   // discard area i
    Alan slot(int i) const;   // draw slot i
    static bool icinde(const Alan &a, float x, float y) { return a.x <= x && x <= a.x + a.w && a.y <= y && y <= a.y + a.h; }
    void kutuYerlestir(QWidget *w, float x, float y, float ww, float hh);
    TTas *tasOlustur(const OkeyTile &t, TTasResimler *resimler);
    void senkronla();
    void birak(TileId id);
    void sahiplen(TTas *tas);

    TOkeyOyunTur m_tur;
    QWidget *PParent;
    IOkeyFacade *AltYapi;
    std::unique_ptr<CekilecekVeAtilanTaslarModel> m_kendiModel; // set when no table model was given
    CekilecekVeAtilanTaslarModel &m_model;
    float TasW, TasH;
    float m_cizgi = 2;
    TIstaka *m_yerelIstaka = nullptr;
    std::array<Alan, 4> m_alan{};
    std::array<Alan, 2> m_slot{};
    // Children of the surface; guarded in case the surface goes first.
    std::array<QPointer<ResimKutusu>, 4> m_AtilanlarAlan{};
    std::array<QPointer<ResimKutusu>, 2> m_CekilenlerAlan{};
    QPointer<QWidget> LyAdet;
    QPointer<QLabel> LAdet;
    std::array<QPointer<CerceveKutusu>, 4> HedefIsikRec{}; // [1..3]
    QHash<TileId, QPointer<TTas>> m_taslar;        // every tile in the piles
    QHash<TileId, int> m_yer;                      // where each tile was last put (container code)
};
