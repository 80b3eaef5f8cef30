#pragma once

// The 101 opening area on the table surface: the 34 x 13 grid drawn between the four discard
// piles, the laid tiles (TTas objects of the small set, each resting at its cell's corner),
// the drag highlight and the total balloon. The grid, its rules and this turn's list live in
// acma::AcmaAlaniModel (the table's, MasaModeli, or the area's own); the area mirrors the model after every change and keeps the own rack's
// tile objects in step when a rule moved tiles between the rack and the area.

#include "okey/IstakaDegerGosterici.h"
#include "okey_core/manager/AcmaAlaniModel.h"
#include "ui/base/Clock.h"

#include <QHash>
#include <QImage>
#include <QPointer>
#include <QWidget>

#include <functional>
#include <memory>

class IOkeyFacade;
class TOkeyYonetici;
class TIstaka;
class TTas;
class TTasResimler;
class CerceveKutusu;
namespace ui {
class TSohbetBalonu;
}

// The area is its model's table (acma::IAcmaAlaniBaglam): it answers from the frame's
// functions and the game manager, and shows the balloons and the okey question on the surface.
// A table's model is cut from the area when the area goes.
class TAcmaAlani : public QWidget, private acma::IAcmaAlaniBaglam
{
public:
    struct Islevler
    {
        std::function<uint8_t()> getBenimSeriActiCiftActi;
        std::function<void()> klasikCezaYediProc;
        std::function<bool()> ciftAcmisBiriVarMi;
        std::function<bool()> seriAcmisBiriVarMi;
        std::function<bool()> OyuncuyumVeSiraBendeFunc;
        std::function<bool()> getCezali;
        // The okey question (text 51, 5000 ms, id "okeyiisle", layer 8 of the dialog module);
        // the answer goes to OkeyAddConfirmed. Unset: the question is not asked.
        std::function<void(const QString &mesaj, int sure, const QString &id)> soruSor;
        // What lies on the surface above the area that the total balloon keeps clear of (the
        // top badge's opened mark), in the surface's coordinates; empty: nothing.
        std::function<QRect()> balonunAcikTutacagi;
    };

    TAcmaAlani(TOkeyYonetici *OkeyYonetici, QWidget *PParent, TOkeyOyunTur oyunTur, IOkeyFacade *AltYapi,
               TTasResimler *BuyukTasResimler, TTasResimler *KucukTasResimler, Islevler islevler,
               ui::Clock &saat = ui::systemClock(), acma::AcmaAlaniModel *model = nullptr);
    ~TAcmaAlani() override;

    acma::AcmaAlaniModel &model() { return m_model; }
    float getTW() const { return TW; }
    float getTH() const { return TH; }

    // --- layout
    void WHAyarla(bool oyuncuMu);
    // Sets the area's rectangle directly and redraws the grid (tests and fixed layouts).
    void alanAyarla(float X, float Y, float W, float H);
    static QImage DrawAreaGrid(int w, int h);
    // The lines between the run halves and the pair slots.
    static constexpr QRgb kBolgeSiniri = 0xFFCBC9C9;

    // --- geometry (table-frame coordinates)
    bool AcmaAlaniIcindeMi(float EkrX, float EkrY) const;
    TNoktaSingle EkranToAcmaAlani(float EkrX, float EkrY) const;
    TNoktaSingle AcmaAlaniToEkran(float AAX, float AAY) const;
    TSatirSutun EkranToSatirSutun(float EkrX, float EkrY, bool biraziceriden) const;
    TNoktaSingle SatirSutunToEkranTasXY(int satir, int sutun, bool AlanaGore) const;

    // --- the game manager's hooks
    bool AcmaAlaniIsikProc(TTas *Tas, uint8_t tur);
    bool AcmaAlaniOkeyMouseDownMu(float X, float Y);
    bool isikGorunur(int i) const; // highlight rectangles 1 (segment) and 2 (cell)
    QRect isikRect(int i) const;

    // --- operations on the own rack (side buttons) and any rack model (computer seats)
    bool AcmaAlaninaAtProc(TTas *Tas, QString &hatastr);
    bool SeriAcProc();
    bool CiftAcProc();
    bool IsleButonu();
    bool GeriToplaOrtak();
    bool GeriAlProc(bool &mesajgosterdi);
    int PerToplamHesapla();
    void SadeceIslerTaslariGoster();
    int KacActiBalonundaGoster(bool limitKontrol);
    void OkeyAddConfirmed(bool tamam, const QString &id);
    QString kacActiMetni() const;
    // Under the 51 rules: the plaque of the opening target of runs (null otherwise).
    TIstakaDegerGosterici *limitGosterici() const { return degerGosterici.data(); }
    // Shows the model's target (51, or the previous opener's total) on the plaque.
    void limitGostericiYenile();
    bool kacActiGorunur() const;
    // Hides the opening total's balloon before its time (the table's reset).
    void KacActiBalonunuGizle();
    // The total balloon at its place above the area's left half, moved to the left of what it
    // keeps clear of when it would lie under it.
    void KacActiBalonunuYerlestir();
    QRect kacActiRect() const;

    // --- model operations of the online table, mirrored at once
    void AlaniTemizle();
    void OTurAcilanlarListesiniTemizle() { m_model.OTurAcilanlarListesiniTemizle(); }

    // After the model changed (also through model()): tiles follow their cells; the own rack's
    // tile objects are created or freed to match its model.
    void senkronla();
    TTas *tasVer(int sutun, int satir) const;
    int tasNesnesiSayisi() const { return int(m_taslar.size()); }

private:
    // acma::IAcmaAlaniBaglam
    uint8_t seriCiftActi() const override;
    bool ciftAcmisBiriVarMi() const override;
    bool oyuncuyumVeSiraBende() const override;
    bool cektimMi() const override;
    TRakamRenk soldanAlinan() const override;
    bool cezaliMi() const override;
    bool onlineMi() const override;
    void klasikCezaYedi() override;
    void paketGonder(TStreamPtr paket) override;
    void balon(const QString &metin, int ms) override;
    void kacActiBalonu(const QString &metin, int ms) override;
    void okeyIsleSor() override;

    void ShowHighlightAt(const TSatirSutun &h);
    void rafiSenkronla();
    void PlacePilesAroundArea(bool oyuncuMu);

    TOkeyYonetici *OkeyYonetici;
    QWidget *PParent;
    IOkeyFacade *AltYapi;
    TTasResimler *BuyukTasResimler;
    TTasResimler *KucukTasResimler;
    Islevler m_islev;
    std::unique_ptr<acma::AcmaAlaniModel> m_kendiModel; // set when no table model was given
    acma::AcmaAlaniModel &m_model;
    float TW = 0, TH = 0;
    QImage m_izgara;
    std::array<QPointer<CerceveKutusu>, 3> m_isikRect{}; // [1..2]
    QPointer<ui::TSohbetBalonu> KacActiGosterici; // the opening total
    QPointer<TIstakaDegerGosterici> degerGosterici; // 51 only: the opening target of runs
    QHash<TileId, QPointer<TTas>> m_taslar;

protected:
    void paintEvent(QPaintEvent *) override;
};
