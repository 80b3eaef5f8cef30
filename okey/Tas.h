#pragma once

// One tile on the table surface. It mirrors an OkeyTile (identity, value, face-down and
// warning flags, kind) and draws itself in two layers: the ground and, over it, the face
// (`ustResim`). Positions are in the parent surface's coordinates. A tile never takes the
// pointer; the game finds tiles by position.

#include "okey/OkeyResources.h"
#include "okey_core/model/Tile.h"
#include "ui/base/Erisilebilirlik.h"

#include <QPointer>
#include <QWidget>

#include <array>
#include <functional>

class IOkeyFacade;
class ResimKutusu;
class CerceveKutusu;
class TIstaka;

// The shared pictures of one tile set: the full-size set (racks and piles) or the small set
// (opening area). Lives for the whole run; tiles hold a reference and never free it.
class TTasResimler
{
public:
    TTasResimler(IOkeyFacade *altYapi, bool acmaAlani);

    const bool acmaAlani;
    // tasZeminler[1..4] (index 0 unused) and islerZemin are empty in the small set.
    std::array<OkeyResim, 5> tasZeminler;
    OkeyResim islerZemin;
    OkeyResim TersTas;
    OkeyResim SahteTas;
    // Taslar[c][n], c 1..4, n 1..13 (index 0 unused).
    std::array<std::array<OkeyResim, 14>, 5> Taslar;

    // The picture of a resource name of this set, or null for a name outside it.
    const OkeyResim *adlaBul(const std::string &ad) const;
};

// To assistive technology a tile reads as its value ("kırmızı 7", "sahte okey") and where it
// lies; on a rack it is an item of the rack's list, named with its place there ("kırmızı 7, üst
// sıra, 3. yer"), so two equal tiles of a rack are told apart.
class TTas : public QWidget, public ui::IErisilebilir
{
public:
    // Builds the tile on the parent surface. Width: w when not 0, else H x 32/39 (small set)
    // or H x 34/49 (full-size set). id: the tile's identity (a fresh one when kNoTileId).
    TTas(QWidget *PParent, TTasTuru turu, float H, float X, float Y, uint8_t rakam, uint8_t renk, bool ters,
         TTasResimler *TasResimler, float w, TileId id = kNoTileId);
    ~TTas() override;

    const OkeyTile &model() const { return m_tas; }
    TileId id() const { return m_tas.id; }
    TRakamRenk deger() const { return m_tas.deger(); }

    float getOncekiX() const { return oncekiX; }
    float getOncekiY() const { return oncekiY; }
    TTasTuru getTuru() const { return m_tas.turu; }
    bool getAcmaIsikli() const { return acmaIsikli; }

    void setTuru(TTasTuru deger);
    void SetTers(bool deger);
    void CanvasSorunuVarsaBastanCiz() { BastanCiz(); }
    // Takes the value and the flags of a model record of the same tile (redraws only when they
    // changed). The game changes a tile's value, its warning ground and an okey swapped with a
    // laid one on the models of the rack, the piles and the opening area; their views pass the
    // new records on here.
    void modeldenGuncelle(const OkeyTile &t);
    // The container that holds the tile (rack or piles) hears of every change made through the
    // setters above, so its model stays in step. Cleared only by the same owner.
    void setSahip(const void *sahip, std::function<void(const OkeyTile &)> bildir);
    void sahiplikBirak(const void *sahip);
    bool sahipliMi() const { return m_sahip != nullptr; }
    // The rack that holds the tile in one of its cells (it names the tile's place); cleared with
    // sahiplikBirak by the same rack.
    void setIstaka(TIstaka *istaka);

    // Position and size in surface coordinates (Single, as the game computes them).
    float posX() const { return m_x; }
    float posY() const { return m_y; }
    float genislik() const { return m_w; }
    float yukseklik() const { return m_h; }
    void boyutAyarla(float w, float h);
    void SetPozisyon(float X, float Y, bool tasiyorum);
    void OncekiKonumunaGit();
    bool IcindeMi(float EkrX, float EkrY) const;
    void EkranaGoreOrtaNoktaVer(float &EkrX, float &EkrY) const;

    void setAcmaIsikli(bool deger);
    bool acmaIsikVar() const { return rec != nullptr; }

    // What the tile shows (for tests): ground name, face name ("" when hidden), redraw count.
    QString zeminAdi() const;
    QString ustAdi() const;
    bool ustGorunur() const;
    int cizimSayisi() const { return m_cizimSayisi; }

    QAccessible::Role erisimRolu() const override;
    QString erisimAdi() const override;
    QString erisimAciklamasi() const override;
    bool erisimYapragi() const override { return true; }

protected:
    void paintEvent(QPaintEvent *) override;
    void resizeEvent(QResizeEvent *) override;

private:
    void BastanCiz();
    void geometriUygula();
    void bildir();

    float oncekiX = 0, oncekiY = 0;
    OkeyTile m_tas;
    TTasResimler *TasResimler;
    CerceveKutusu *rec = nullptr;
    bool acmaIsikli = false;
    ResimKutusu *ustResim = nullptr;
    const OkeyResim *m_zemin = nullptr;
    float m_x = 0, m_y = 0, m_w = 0, m_h = 0;
    int m_cizimSayisi = 0;
    const void *m_sahip = nullptr;
    std::function<void(const OkeyTile &)> m_bildir;
    QPointer<TIstaka> m_istaka;
};
