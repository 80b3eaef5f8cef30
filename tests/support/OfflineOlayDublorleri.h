#pragma once

// Stand-ins for whoever watches an offline game (offline::IOfflineOlaylar):
// SessizOfflineOlaylar hears every event and does nothing (a test derives from it and overrides
// the events it records); AktaranOfflineOlaylar passes every event on to another watcher (a
// table frame) after the test's overrides have seen it. Owned by the test; main thread only.

#include "okey_core/offline/OfflineOyun.h"

class SessizOfflineOlaylar : public offline::IOfflineOlaylar
{
public:
    void balon(const QString &, int) override {}
    void animasyon(offline::Animasyon, uint8_t) override {}
    void skorNickIsiklandir(uint8_t) override {}
    void skorlar(const std::array<int32_t, 4> &) override {}
    void isaret(uint8_t, uint8_t) override {}
    void adim() override {}
    void aldi(uint8_t, const OkeyTile &, bool) override {}
    void atti(uint8_t, const OkeyTile &) override {}
    void elBitti(const offline::ElSonuKaydi &) override {}
    void oyunBitti(const offline::GameResult &) override {}
    void degisti() override {}
    void yanButonlar(bool) override {}
    void cekiyor(uint8_t, okeyyonetici::TasKaynak, int) override {}
    void sifirlaniyor(bool) override {}
    void islerTaslariGoster() override {}
};

class AktaranOfflineOlaylar : public offline::IOfflineOlaylar
{
public:
    explicit AktaranOfflineOlaylar(offline::IOfflineOlaylar &sonraki) : m_sonraki(sonraki) {}

    void balon(const QString &m, int ms) override { m_sonraki.balon(m, ms); }
    void animasyon(offline::Animasyon a, uint8_t seat) override { m_sonraki.animasyon(a, seat); }
    void skorNickIsiklandir(uint8_t seat) override { m_sonraki.skorNickIsiklandir(seat); }
    void skorlar(const std::array<int32_t, 4> &s) override { m_sonraki.skorlar(s); }
    void isaret(uint8_t seat, uint8_t d) override { m_sonraki.isaret(seat, d); }
    void adim() override { m_sonraki.adim(); }
    void aldi(uint8_t seat, const OkeyTile &t, bool soldan) override { m_sonraki.aldi(seat, t, soldan); }
    void atti(uint8_t seat, const OkeyTile &t) override { m_sonraki.atti(seat, t); }
    void elBitti(const offline::ElSonuKaydi &k) override { m_sonraki.elBitti(k); }
    void oyunBitti(const offline::GameResult &g) override { m_sonraki.oyunBitti(g); }
    void degisti() override { m_sonraki.degisti(); }
    void yanButonlar(bool g) override { m_sonraki.yanButonlar(g); }
    void cekiyor(uint8_t seat, okeyyonetici::TasKaynak k, int asama) override { m_sonraki.cekiyor(seat, k, asama); }
    void sifirlaniyor(bool s) override { m_sonraki.sifirlaniyor(s); }
    void islerTaslariGoster() override { m_sonraki.islerTaslariGoster(); }

private:
    offline::IOfflineOlaylar &m_sonraki;
};
