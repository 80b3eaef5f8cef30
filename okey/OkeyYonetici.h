#pragma once

// The game manager of one Okey table as the local player sees it: it owns the player's rack
// and the piles widgets (observing the table's models, MasaModeli; without one it keeps its
// own), takes the table frame's pointer input (press, move, release, leave) and turns
// it into drags, drops, taps on empty cells and double taps, and asks its model
// (okeyyonetici::OkeyYoneticiModel) whether a take, a discard or a drop is allowed. The 101
// rules (discard permission, the discard itself, the opening area) come in through callbacks.
// It is its model's table (okeyyonetici::IYoneticiBaglami): the frame's permissions and turn,
// and the facade's balloon, connection and own seat.

#include "okey_core/manager/OkeyYoneticiModel.h"
#include "okey_core/manager/RozetYerlesimi.h"
#include "okey_core/table/MasaModeli.h"
#include "ui/base/Clock.h"

#include <QObject>
#include <QPointer>

#include <functional>
#include <memory>

class IOkeyFacade;
class TIstaka;
class TIstakaResimler;
class TCekilecekVeAtilanTaslar;
class TCekilecekVeAtilanZeminler;
class TTas;
class TTasResimler;
class CerceveKutusu;
class QWidget;

class TOkeyYonetici : public QObject, private okeyyonetici::IYoneticiBaglami
{
public:
    // The callbacks of the table frame; any may be unset.
    struct Geriyeonusler
    {
        std::function<bool()> HamleYapabilirmiyimProc;
        std::function<void()> sirayiGecir;
        std::function<void(bool)> HitTestDegisim;
        std::function<bool(uint8_t, uint8_t, bool)> YanaAtabilirmiyimProc;
        std::function<void(TTas *)> YanaAtProc;
        std::function<void()> PerToplamProc;
        std::function<bool(TTas *, uint8_t)> AcmaAlaniIsikProc;
        std::function<bool(float, float)> AcmaAlaniOkeyMouseDownMu;
    };

    TOkeyYonetici(bool onlineMi, TOkeyOyunTur oyunTur, IOkeyFacade *AltYapi, QWidget *PParent,
                  TIstakaResimler *IstakaResimler, TCekilecekVeAtilanZeminler *CekilecekVeAtilanZeminler,
                  TTasResimler *TasResimler, Geriyeonusler geri, ui::Clock &saat = ui::systemClock(),
                  MasaModeli *masa = nullptr);
    ~TOkeyYonetici() override;

    okeyyonetici::OkeyYoneticiModel &model() { return *m_model; }
    MasaModeli &masa() { return *m_masa; }
    TIstaka *Istaka() const { return m_istaka.get(); }
    TCekilecekVeAtilanTaslar *CekilecekVeAtilanTaslar() const { return m_yer.get(); }
    TOkeyOyunTur getOyunTur() const { return m_model->getOyunTur(); }
    bool onlineMi() const { return m_model->onlineMi(); }
    IOkeyFacade *altYapi() const { return AltYapi; }

    // --- flags (see the model)
    TRakamRenk getSoldanAlinan() const { return m_model->getSoldanAlinan(); }
    void siraGecinceDegiskenleriSifirla() { m_model->siraGecinceDegiskenleriSifirla(); }
    void degiskenleriSifirla() { m_model->degiskenleriSifirla(); }
    bool HamleYapabilirmiyim() const { return m_model->HamleYapabilirmiyim(); }
    void SifirlamadanOnceTasinanTasVarsaBirak();

    // --- layout
    // A seated player: shows the rack, places the own and side badges and (online) the chat
    // icon, then lays out the piles.
    void OyuncuIsemCiz();
    // A spectator: hides the rack, places the badges and the chat icon for a screen without a
    // rack, then lays out the piles.
    void IzleyiciIsemCiz();
    void CekilecekVeAtilanTaslarYerlestir(bool oyuncuMu);
    // The gap between the chat icon and the rack.
    float GetSohbetIstakaVeyaAltMesafe() const { return 0; }

    // --- input (table-frame coordinates)
    void RackMouseDown(float X, float Y);
    void RackMouseMove(float X, float Y);
    void RackMouseUp(float X, float Y);
    void RackMouseLeave();
    void DropDraggedTile(float X, float Y);
    bool DoubleTapMove();
    bool CanTouchRack() const;
    bool CanTakeTile(TTas *tas) const;
    bool CanDiscardTile(TTas *tas, bool mousemove);
    bool CanDropOnPile(TTas *tas, bool mousemove);
    void TakeTile(TTas *tas);
    void DiscardTile(TTas *tas);
    void SnapTileBack(TTas *tas);
    void ShowDropHighlight(float x, float y, float w, float h);

    // --- state for tests and the frames
    bool basili() const { return m_basili; }
    TTas *TasinanTas() const { return m_tasinan.data(); }
    bool highlightGorunur() const;
    TSatirSutun boslugaBastim() const { return m_boslukHucre; }
    // Language row of the Okey message table, read from the facade when the manager was made.
    uint8_t dilindis() const { return m_dilindis; }
    // The badges' buttons are switched off because a tile is being dragged.
    bool skorNickHitTestKapali() const { return m_hitTestKapali; }

protected:
    bool eventFilter(QObject *o, QEvent *e) override;

private:
    // okeyyonetici::IYoneticiBaglami: the frame's permissions and turn (granted when the frame
    // gave none); the facade's balloon, packets, own seat, table options, badges, nicks and
    // ratings (the defaults without a facade). The frame's end-of-hand steps of the Okey and VAT
    // rules are not kept here: the online tables play 101 and 51, whose rules never ask them.
    bool hamleYapabilirmiyim() const override;
    bool yanaAtabilirmiyim(uint8_t rakam, uint8_t renk, bool mousemove) override;
    bool gostergeli() const override;
    void balon(const QString &mesaj, int ms) override;
    void paketGonder(TStreamPtr paket) override;
    uint8_t benimYerim() const override;
    void sirayiGecir() override;
    void elimiActimEkIslemler(uint8_t, bool) override {}
    void yanaAttimEkIslem(int32_t) override {}
    void gostergeEkIslem(uint8_t, uint8_t) override {}
    bool esli() const override;
    int32_t skoruVer(uint8_t seat) const override;
    void skoraEkle(uint8_t seat, int32_t ek, bool sifirAltinaInmez) override;
    QString nick(uint8_t seat) const override;
    void oyunBittiIsaretle() override;
    void skorNickIsiklandir(uint8_t seat) override;
    void yeniEliBekliyorumSureBariniDurdur() override;
    okeyyonetici::DereceBilgisi dereceBilgisi(uint8_t seat) const override;
    uint8_t bitisleIlgili() const override;

    void suruklemeyeBasla(TTas *tas, float X, float Y, bool yerdenMi);
    void suruklemeyiBitir();
    void hitTestKapat();
    void hitTestGeriAc();
    okeyyonetici::RozetGirdisi rozetGirdisi(bool oyuncuMu) const;
    void rozetleriYerlestir(const okeyyonetici::RozetYerleri &r);

    IOkeyFacade *AltYapi;
    QPointer<QWidget> PParent;
    TTasResimler *TasResimler;
    ui::Clock &m_saat;
    Geriyeonusler m_geri;
    std::unique_ptr<MasaModeli> m_kendiMasa; // without a table's models (tests)
    MasaModeli *m_masa = nullptr;
    std::unique_ptr<TIstaka> m_istaka;
    std::unique_ptr<TCekilecekVeAtilanTaslar> m_yer;
    okeyyonetici::OkeyYoneticiModel *m_model = nullptr; // the table's game manager state
    QPointer<CerceveKutusu> TasGosterici;
    bool m_basili = false;
    QPointer<TTas> m_tasinan;
    TSatirSutun OncekiSatirSutun;
    float tutFarkX = 0, tutFarkY = 0;
    TSatirSutun m_boslukHucre;
    TBasSonIndis m_boslukGrup;
    okeyyonetici::CiftTiklamaSayaci m_ciftTik;
    bool m_icinde = false; // re-entry guard of the handlers
    bool m_hitTestKapali = false;
    uint8_t m_dilindis = 1;
};
