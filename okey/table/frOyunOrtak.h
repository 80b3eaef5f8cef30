#pragma once

// The table frame that the online and the offline 101 table share. It owns the table's models
// (MasaModeli) and creates the widgets that observe them: the game manager (TOkeyYonetici: the
// own rack, the piles, the pointer input) and the opening area (TAcmaAlani). It carries what the 101 rules add to a plain table: the hand label, the score
// image and the score table, the value display over the rack, the opened marks beside the
// badges, the six side buttons (collect back, take back one, put back the left tile, open runs,
// open pairs, add to melds), the 101 discard permission and the discard itself. The rules live
// in OyunOrtakModel; the table that derives from this frame owns that model (ortakModel()).

#include "okey_core/table/MasaModeli.h"
#include "okey_core/table/OyunOrtakModel.h"
#include "okey/table/frPuanTablosu.h"
#include "ui/base/Clock.h"

#include <QPointer>
#include <QWidget>

#include <array>
#include <functional>
#include <memory>

class IOkeyFacade;
class QLabel;
class TAcmaAlani;
class TCekilecekVeAtilanTaslar;
class TCekilecekVeAtilanZeminler;
class TIstaka;
class TIstakaDegerGosterici;
class TIstakaResimler;
class TOkeyYonetici;
class TTas;
class TTasResimler;
class T101_51_OzelResimler;
class TikidurumluResim;
namespace ui {
class ImageWidget;
}

// The main form's bitmap sets, lent to every table frame. A set left unset is made by the
// frame for itself from the facade's pictures.
struct TOyunFormResimleri
{
    TTasResimler *TasResimler = nullptr;
    TTasResimler *AcmaAlaniTasResimler = nullptr;
    TIstakaResimler *IstakaResimler = nullptr;
    TCekilecekVeAtilanZeminler *CekilecekVeAtilanZeminler = nullptr;
    T101_51_OzelResimler *ozelResimler = nullptr;
};

class TfrOyunOrtak : public QWidget
{
public:
    // What the table that derives from the frame answers. Unset: no move, nothing passes,
    // nobody's turn (7).
    struct Kancalar
    {
        std::function<bool()> HamleYapabilirmiyimProc;
        std::function<void()> sirayiGecir;
        std::function<void(uint8_t)> ElOyunBittiProc; // offline only
        std::function<bool()> OyuncuyumVeSiraBendeFunc;
        std::function<uint8_t()> getSiraKimde;
    };

    static constexpr int kButonSayisi = 6;
    static constexpr int kCezaliBalonMs = 5000;

    TfrOyunOrtak(QWidget *AOwner, IOkeyFacade *AltYapi, const TOyunFormResimleri &form, bool onlineMi,
                 TOkeyOyunTur oyunTur, Kancalar kancalar, ui::Clock &saat = ui::systemClock());
    ~TfrOyunOrtak() override;

    virtual OyunOrtakModel &ortakModel() = 0;
    const OyunOrtakModel &ortakModel() const { return const_cast<TfrOyunOrtak *>(this)->ortakModel(); }

    IOkeyFacade *altYapi() const { return AltYapi; }
    // The table's models (piles, four racks, opening area, game manager state); the widgets
    // below observe them and the game that derives from this frame drives them.
    MasaModeli &masa() const { return *m_masa; }
    TOkeyYonetici *OkeyYonetici() const { return m_OkeyYonetici.get(); }
    TAcmaAlani *AcmaAlani() const { return m_AcmaAlani.get(); }
    TIstaka *Istaka() const;
    TCekilecekVeAtilanTaslar *Yer() const;
    TIstakaDegerGosterici *istakaDegerGosterici() const { return IstakaDegerGosterici; }

    // --- rules answered with the widgets' models
    bool ciftAcmisBiriVarMi() const { return ortakModel().ciftAcmisBiriVarMi(); }
    bool seriAcmisBiriVarMi() const { return ortakModel().seriAcmisBiriVarMi(); }
    uint8_t getBenimSeriActiCiftActi() const { return ortakModel().getBenimSeriActiCiftActi(); }
    void KlasikCezaYendi() { ortakModel().KlasikCezaYendi(); }
    // The table option `cezali` as the opening area applies it.
    virtual bool cezaliMi() const { return ortakModel().getCezali(); }
    bool CanDiscardTile101(uint8_t rakam, uint8_t renk, bool mousemove);
    // The own discard after the manager laid the tile on the own pile.
    virtual void DiscardTile101(TTas *tas);
    // Arranges the own rack in its best melds.
    void BenimIstakayiDiz();
    // Resets the table for a new hand (skorlariSifirla: for a new game, with the scores, the
    // hand counter and the take-back counter).
    void HerseyiSifirlaOrtak(bool skorlariSifirla);

    // --- marks, side buttons, labels
    // The opened mark at a screen position (0 hides it).
    void ShowOpenedMark(uint8_t ekranYer, uint8_t durum);
    // The marks shown are placed again beside their badges (the table was laid out anew).
    void IsaretleriYerlestir();
    uint8_t SeriCiftDeger(uint8_t ekranYer) const { return ekranYer < 4 ? m_seriCiftDeger[ekranYer] : 0; }
    bool isaretGorunur(uint8_t ekranYer) const;
    QRect isaretRect(uint8_t ekranYer) const;
    void SeriCiftActilariSagSolButonlariGizle();
    void SolveSagButonlarGosterGizle(bool goster);
    bool yanButonlarGorunur() const;
    TikidurumluResim *buton(int indis) const;
    // A side button was tapped (nothing while it is held down).
    void SideButtonClick(int indis, bool basilihalinde);
    void PerToplamGoster(int toplam);
    void RefreshMeldTotal();
    void IstakaDegerGostericiGoster();
    void SagSolGifAyarla();
    void ElGostericiYazBozKonumlandir();
    // The hand label worked out again from the hand counter and shown.
    void ElYazisiGuncelle();
    // The label shows the text the rules last worked out (it may be of a game that ended).
    void ElYazisiniGoster();
    QString elYazisi() const;
    bool elYazisiGorunur() const;
    void SolsagButonlarKonumAyarla();
    void SetScoreImageHitTest(bool deger);

    // The score table: built from the grid and shown on dialog layer 6 (over the table when
    // there is no dialog module).
    TfrPuanTablosu *ScoreImageClick();
    TfrPuanTablosu *puanTablosu() const { return m_puanTablosu.data(); }
    // The scores changed (written to the badges): an open score table shows them at once.
    void PuanTablosunuYenile();

    // The widgets follow their models again after the game changed the models directly: tile
    // objects are made for tiles that have none and freed for tiles no container holds.
    void modeldenYenile();

    // The nicks of the score table's header (from the facade; these when it has none).
    std::array<QString, 4> nickler() const;

protected:
    // A use of collect back or put back the left tile; true when the player was removed.
    bool CountTakeBack() { return ortakModel().CountTakeBack(); }
    void resizeEvent(QResizeEvent *) override;
    bool eventFilter(QObject *o, QEvent *e) override;

    IOkeyFacade *AltYapi;
    TOyunFormResimleri m_form;
    bool m_onlineMi;
    TOkeyOyunTur oyunTur;
    Kancalar m_kancalar;
    uint8_t m_dilIndis = 1;
    double m_xc = 1, m_yc = 1;

private:
    void kendiResimleriniHazirla();
    QImage ozelResim(int n, int durum, QSize boyut) const;
    void isaretYerlestir(uint8_t ekranYer);
    void yazBozYerlestir();

    std::unique_ptr<TTasResimler> m_kendiTas, m_kendiAcmaTas;
    std::unique_ptr<TIstakaResimler> m_kendiIstaka;
    std::unique_ptr<TCekilecekVeAtilanZeminler> m_kendiZemin;
    std::unique_ptr<T101_51_OzelResimler> m_kendiOzel;

    std::unique_ptr<MasaModeli> m_masa; // outlives the widgets that observe it
    std::unique_ptr<TOkeyYonetici> m_OkeyYonetici;
    std::unique_ptr<TAcmaAlani> m_AcmaAlani;
    QWidget *LyElGosterici = nullptr;
    QLabel *LElYazi = nullptr;
    ui::ImageWidget *YazBoz = nullptr;
    TIstakaDegerGosterici *IstakaDegerGosterici = nullptr;
    std::array<ui::ImageWidget *, 4> SeriCiftImageler{};
    std::array<uint8_t, 4> m_seriCiftDeger{};
    QWidget *lySolButonlar = nullptr;
    QWidget *lySagButonlar = nullptr;
    std::array<TikidurumluResim *, kButonSayisi + 1> butonlar{}; // [1..6]
    QPointer<TfrPuanTablosu> m_puanTablosu;
};
