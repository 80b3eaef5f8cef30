#pragma once

// The offline table: the human at seat 0 against three computer seats, with no network. It is
// the shared table frame (the game manager, the own rack, the piles, the opening area, the side
// buttons) plus the offline game (okey_core/offline/OfflineOyun.h), which drives the frame's
// table models (MasaModeli) that the widgets observe: the computer seats' hidden racks, the
// move timer, the random starter, the deal, the hand and game end with the offline scoring,
// and the computer player. After every step of the game the widgets follow their models. The seats' badges, balloons, reactions and
// the offline record are the facade's (its offline surface).

#include "okey_core/offline/OfflineOyun.h"
#include "okey/table/frOyunOrtak.h"
#include "common/GameCatalogue.h"

#include <QElapsedTimer>
#include <QString>

#include <memory>

// The offline game's clock on Qt timers (main thread; a call never outlives its context).
class QtOfflineSaat : public offline::OfflineSaat
{
public:
    explicit QtOfflineSaat(QObject *baglam) : m_baglam(baglam) { m_t.start(); }
    int64_t simdiMs() const override { return m_t.elapsed(); }
    void sonra(int ms, std::function<void()> f) override;

private:
    QObject *m_baglam;
    QElapsedTimer m_t;
};

// The frame shows the game's events (offline::IOfflineOlaylar) on its widgets and the facade.
class TfrOffline : public TfrOyunOrtak, private offline::IOfflineOlaylar
{
public:
    // saat: the clock the game runs on (none: Qt timers); uiSaat: the widgets' clock (double
    // taps, balloon timers). ayar: options, seed and pauses (the record goes through the
    // facade's offline surface).
    TfrOffline(QWidget *AOwner, IOkeyFacade *AltYapi, const TOyunFormResimleri &form = {},
               offline::OfflineAyarlar ayar = {}, offline::OfflineSaat *saat = nullptr,
               ui::Clock &uiSaat = ui::systemClock());
    ~TfrOffline() override;

    offline::OfflineOyun &oyun() { return *m_oyun; }
    OyunOrtakModel &ortakModel() override { return m_oyun ? m_oyun->ortak() : m_bosModel; }
    // Off while the game collects a refused computer opening back.
    bool cezaliMi() const override { return m_oyun && m_oyun->cezaliMi(); }

    // The facade's events: the surface was built (lay the table out), start, restart or a new
    // game (start a game); every other event is left alone.
    void AltYapiEvent(TAltYapiEventTur eventTur, const QString &str1, const QString &str2);
    // Lays the table out for the screen: rack, piles, badges, value display, hand label and
    // score image, opening area and button columns.
    void MasayiYerlestir();
    // A new game: the table options are read from the facade (when it has a table), the table
    // is reset, a random seat starts.
    void StartOfflineGame();
    void DiscardTile101(TTas *tas) override;

    // The last balloon text (for tests).
    QString sonBalon() const { return m_sonBalon; }

protected:
    void paintEvent(QPaintEvent *) override;

private:
    // offline::IOfflineOlaylar
    void balon(const QString &metin, int ms) override;
    void animasyon(offline::Animasyon tur, uint8_t seat) override;
    void skorNickIsiklandir(uint8_t seat) override;
    void skorlar(const std::array<int32_t, 4> &skor) override;
    void isaret(uint8_t seat, uint8_t durum) override;
    void adim() override {}
    void aldi(uint8_t, const OkeyTile &, bool) override {}
    void atti(uint8_t, const OkeyTile &) override {}
    void elBitti(const offline::ElSonuKaydi &) override {}
    void oyunBitti(const offline::GameResult &sonuc) override;
    void degisti() override;
    void yanButonlar(bool goster) override { SolveSagButonlarGosterGizle(goster); }
    void cekiyor(uint8_t seat, okeyyonetici::TasKaynak kaynak, int asama) override;
    // The widgets let go of their tiles before the game clears the models under them.
    void sifirlaniyor(bool skorlarla) override { HerseyiSifirlaOrtak(skorlarla); }
    void islerTaslariGoster() override;
    uint8_t ekranYeri(uint8_t seat) const;

    OyunOrtakModel m_bosModel{OT101, false}; // answers until the game exists
    std::unique_ptr<QtOfflineSaat> m_qtSaat;
    std::unique_ptr<offline::OfflineOyun> m_oyun;
    QString m_sonBalon;
};
