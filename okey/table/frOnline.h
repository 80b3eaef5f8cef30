#pragma once

// The online 101 table: the shared table frame (the game manager, the own rack, the piles, the
// opening area, the side buttons) plus the table's packet logic (OnlineMasaModeli): every game
// packet the server relays to the table and every timed local step the table queues for
// itself arrives through the facade's per-table task queue as PaketIsleProc, one at a time on
// the main thread; the widgets then follow their models. The frame answers the facade's table
// events and resets a finished game after 8000 ms when no new game starts
// (oyunBittiSifirlaTimer). An ended hand stays on the table for 1200 ms before the next deal,
// and an ended game opens the final score table, behind which the next game waits until the
// player closes it (the queue holds its tasks meanwhile). Another seat's draw or take is
// animated on the piles as on the offline table: the frame is the packet logic's view of it
// (IOnlineTasAnimasyonu) and the table around it (IOnlineMasaBaglami: the facade's turn, seats
// and queue, the frame's timers and side buttons). It is also the table around the shared
// frame's rules (IOyunOrtakBaglami: the facade's turn, game state, nicks, balloon and badges).
// Owned by the table surface; main thread only.

#include "okey_core/table/OnlineMasaModeli.h"
#include "okey/table/frOyunOrtak.h"
#include "common/GameCatalogue.h"

#include "common/KesinTimer.h"
#include <QTimer>

#include <memory>
#include <optional>

class TfrOnline : public TfrOyunOrtak,
                  private IOnlineTasAnimasyonu,
                  private IOnlineMasaBaglami,
                  private IOyunOrtakBaglami
{
public:
    // AltYapi: the facade (required; its table options are the ones the rules read).
    TfrOnline(QWidget *AOwner, IOkeyFacade &AltYapi, const TOyunFormResimleri &form = {}, TOkeyOyunTur oyunTur = OT101,
              ui::Clock &uiSaat = ui::systemClock());
    ~TfrOnline() override;

    OyunOrtakModel &ortakModel() override { return m_ortak; }
    OnlineMasaModeli &online() { return *m_online; }

    // The table's packet procedure (the facade's task queue calls it): a server packet
    // (oyunpaketi) or a local step. True when it was applied.
    bool PaketIsleProc(bool oyunpaketi, uint8_t baslik, TMemoryStream *stream);
    // The facade's table events.
    void AltYapiEvent(TAltYapiEventTur eventTur, const QString &str1, const QString &str2);
    void ResetTable(bool skorlariSifirla);
    QTimer &oyunBittiSifirlaTimer() { return m_resetTimer; }
    // Runs while an ended hand stays on the table (1200 ms) before the next deal is played.
    QTimer &elSonucuTimer() { return m_elSonucuTimer; }
    // The score table shown by itself when the game ended, with the winner's row; while it is
    // open the table's queue holds the next game's packets (null once it is closed).
    TfrPuanTablosu *sonPuanTablosu() const { return m_sonPuanTablosu.data(); }
    // The pause of every timed local step, in percent of its usual length (100). Tests and
    // screenshots that play whole games set 0: the steps still run in order through the queue.
    void setAdimSuresiYuzde(int yuzde) { m_adimYuzde = yuzde < 0 ? 0 : (yuzde > 100 ? 100 : yuzde); }

protected:
    // The table is laid out again at its new size (the room's tab strip shown or hidden above
    // it, the window resized), so the rack and the piles stay inside it.
    void resizeEvent(QResizeEvent *e) override;
    // A tap on the table (the press and the release on the frame, whatever of the table lies
    // there) closes the table's menu, its chat panel and the room's tab strip over it.
    void mousePressEvent(QMouseEvent *e) override;
    void mouseReleaseEvent(QMouseEvent *e) override;

private:
    void masayiYerlestir(bool oyuncu);
    // The watchers' speech balloon beside the left badge, clear of the top-left picture and
    // the draw pile's tile.
    void misafirBalonunuYerlestir();
    // IOnlineTasAnimasyonu: the piles' widgets move the tile another seat takes.
    void CekilecekTasinXYsiniBirazYukariAl() override;
    void SolundakiAtilanTasinXYsiniBirazAsagiAl(uint8_t seat) override;
    void TasiKucukIstakaninUstuneKonumlandir(uint8_t tur, uint8_t seat) override;
    // IOnlineMasaBaglami: the packet logic's turn, seats and game state through the facade, its
    // local steps into the facade's queue (scaled by adimSuresiYuzde), the reset and hand-end
    // timers, the side buttons and the balloon.
    uint8_t getSiraKimde() const override;
    void setSiraKimde(uint8_t gercekYerNo) override;
    void sirayiGecir() override;
    uint8_t benimYerim() const override;
    bool oyuncuMuyum() const override;
    bool oyunBasladi() const override;
    void setOyunBasladi() override;
    // Also opens the final score table.
    void setOyunBitti() override;
    void sureliGorevEkle(uint8_t adim, int ms) override;
    void gorevEkle(uint8_t adim) override;
    void resetTimer(bool ac) override;
    void elSonucuGoster(int ms) override;
    void yanButonlar(bool goster) override;
    // The piles' target frames at once (the own discard passes the turn outside a packet), and
    // again over the tiles a packet brought once the widgets followed the models.
    void hedefIsikAyarla(uint8_t sirakimde) override;
    void balon(const QString &mesaj, int ms) override;
    void degisti() override;
    void sifirlandi(bool skorlariSifirla) override;
    void yeniEliBekliyorumSureBariniDurdur() override;
    // IOyunOrtakBaglami (the turn seat, the game's state and the balloon are the ones above):
    // the facade's nicks and badges, a seat's opened mark beside its badge (at the seat's
    // screen position) and the removal from the table.
    bool oyuncuyumVeSiraBende() const override;
    QString nick(uint8_t seat) const override;
    void skorlariYaz(const std::array<int32_t, 4> &skorlar) override;
    void isaretGoster(uint8_t seat, uint8_t durum) override;
    void masadanAt() override;
    void SonPuanTablosunuGoster();
    // The queue holds its tasks while a hand's result or the final score table is shown.
    void kuyruguBeklet();

    OyunOrtakModel m_ortak;
    std::unique_ptr<OnlineMasaModeli> m_online;
    TKesinTimer m_resetTimer{this};
    TKesinTimer m_elSonucuTimer{this};
    QPointer<TfrPuanTablosu> m_sonPuanTablosu;
    int m_adimYuzde = 100;
    // The seat the piles' target frames were last pointed at by the packet being applied.
    std::optional<uint8_t> m_hedefSira;
    // Laid out once (the surface came) and as whom.
    bool m_yerlesti = false;
    bool m_oyuncuOlarak = true;
    // A left press on the frame that its release may complete into a tap.
    bool m_dokunmaBasladi = false;
};
