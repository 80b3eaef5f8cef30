/*
 * Answers the game facade's calls from public fields and constants, so a test steers the code
 * under test by setting fields first and reads the effects from the recording lists afterwards.
 * Requested pictures, sent packets, balloon texts and balloon holds are appended in call order.
 * Most other setters do nothing, so what a getter answers stays as the test left it. The option
 * getters are reached two ways, directly and through masaSecenekleri(), and both end in the same
 * virtual methods, so a derived fake overrides an option once.
 */
#pragma once

#include "okey/IOkeyFacade.h"
#include "okey/OkeyResources.h"

#include <QStringList>

#include <vector>

// A stand-in for the game facade: fixed screen metrics, identity seat mapping, recorded
// balloons and packets, resources from our own pictures. Everything else answers as the facade
// does without a table surface: nothing happens, false, 0, nobody's turn (7), score -10000.
// Tests that need more override the operation. Main thread only.
class FakeOkeyFacade : public IOkeyFacade
{
public:
    // The badge positions below are computed from these too, so changing the screen size also
    // moves the badges.
    int W = 960, H = 640;
    double xc = 1.0, yc = 1.0;
    uint8_t benimYerim = 0;
    bool oyuncu = true;
    bool basladi = true;
    // Indexed by the real seat, holding the screen seat: with {2, 3, 0, 1}, real seat 1 shows at
    // 3. Keep at least four entries, since GercekYeriEkranaCevir() indexes it unchecked for seats
    // 0 to 3.
    std::vector<uint8_t> ekranYerleri{0, 1, 2, 3};
    // Mutable because the picture loader that fills it is const; a picture asked for twice is
    // listed twice.
    mutable QStringList istenenler;
    std::vector<TStreamPtr> gonderilenler;
    QStringList balonlar;

    QImage KaynaktanBitmapeYukle(const QString &ad, const QSize &boyut) const override
    {
        // Noted before the lookup, so the request is on record whatever picture comes back.
        istenenler << ad;
        return okeyKaynakResmi(ad, boyut);
    }
    double XCarpanVer() const override { return xc; }
    double YCarpanVer() const override { return yc; }
    int YatayEkranWVer(bool) const override { return W; }
    int YatayEkranHVer(bool) const override { return H; }
    float CihazaGoreFontVer(int mdpi) const override { return float(mdpi); }
    TPlatForm getPlatForm() const override { return xxMac; }
    float GetSolUstResimWidth() const override { return 60; }
    float SkorNickBoyutunuVer(bool yatay, bool, bool genislik) const override
    {
        // A horizontal badge is 150 wide and 40 high, an upright one 80 by 110; the last flag
        // picks width or height.
        return yatay ? (genislik ? 150.f : 40.f) : (genislik ? 80.f : 110.f);
    }
    // Matches the badge sizes above: at W = 960, seat 3 starts at 880, its 80 units touching the
    // right edge, seat 2 at 0, and the other seats at 405, which centres 150.
    float SkorNickGetPosX(uint8_t e) const override { return e == 3 ? float(W - 80) : e == 2 ? 0.f : float(W / 2 - 75); }
    // At H = 640, seat 1 is at the top, seat 0 at 440, and the side seats at 265, which centres
    // their 110.
    float SkorNickGetPosY(uint8_t e) const override { return e == 1 ? 0.f : e == 0 ? float(H - 200) : float(H / 2 - 55); }
    uint8_t GercekYeriEkranaCevir(uint8_t g) const override { return g < 4 ? ekranYerleri[g] : 0; }
    uint8_t BenimYerNoyuVer() const override { return benimYerim; }
    bool OyuncuMuyum() const override { return oyuncu; }
    bool GetOyunBasladi() const override { return basladi; }
    // Keeps the text only; FakeManagerFacade calls this and then records the duration itself.
    void BalonUyariGoster(const QString &m, int) override { balonlar << m; }
    void BalonUyariGizle() override {}
    std::vector<bool> balonBekletmeleri;
    void BalonUyariBeklet(bool b) override { balonBekletmeleri.push_back(b); }
    void paketiGonder(TStreamPtr s) override { gonderilenler.push_back(std::move(s)); }

    // --- as the facade answers without a table surface
    uint8_t DilIndisVer() const override { return 1; }
    float GetSolUstResimHeight() const override { return 0; }
    void SkorNickSetPosY(uint8_t, float) override {}
    int SkorNickGolgeHVer() const override { return 5; }
    float GetSohbetIkonuWidth() const override { return 0; }
    float GetSohbetIkonuHeight() const override { return 0; }
    void SetSohbetIkonuXY(float, float) override {}
    void SetSohbetIkonuHeight(float) override {}
    // The watchers' balloon as the frame last placed it (-1: never).
    float misafirBalonX = -1, misafirBalonY = -1;
    void SetMisafirSohbetBalonuX(float x) override { misafirBalonX = x; }
    void SetMisafirSohbetBalonuY(float y) override { misafirBalonY = y; }
    void TasimaIsleriSetSkorNickButonlarHitTest(bool) override {}
    bool TasimaDisaridaIseIceriAl(QWidget *, bool, bool, bool, bool, bool) override { return false; }
    void SkorNickIsiklandir(uint8_t) override {}
    void SkoruYenile(uint8_t, const QString &) override {}
    int32_t SkoruVer(uint8_t) const override { return -10000; }
    void SkoraEkle(uint8_t, int32_t, bool) override {}
    void SkorlariSifirla() override {}
    void SkorNickSetVisible(uint8_t, bool) override {}
    void AnimasyonSetPosX(uint8_t, float) override {}
    void AnimasyonSetPosY(uint8_t, float) override {}
    void AnimasyonlarMaxWHVer(float &w, float &h) const override
    {
        // Both outputs are written, so a caller may pass uninitialised variables.
        w = 0;
        h = 0;
    }
    void SetOyunBitti() override {}
    uint8_t EsininGercekYerNosunuVer(uint8_t g) const override { return EsininGercekYerNosu(g); }
    QString NickVer(uint8_t) const override { return {}; }
    int32_t NickPuaniVer(uint8_t) const override { return 0; }
    bool ParaliMi(uint8_t) const override { return false; }
    void MasadanAtBeni(const QString &) override {}
    void yeniEliBekliyorumSureBariniDurdur() override {}
    uint8_t GetSiraKimde() const override { return 7; }
    // GetSiraKimde() keeps answering 7 after this call; a test that needs the turn to move
    // overrides both.
    void SetSiraKimde(uint8_t) override {}
    void SirayiGecir() override {}
    // Does not touch basladi, which only the test changes.
    void SetOyunBasladi() override {}
    bool HamleYapabilirmiyim() const override { return false; }
    void SureliGorevEkle(uint8_t, int) override {}
    void GorevEkle(uint8_t) override {}
    void GorevleriBeklet(bool) override {}
    int menuKapatma = 0;
    void MenuyuKapat() override { ++menuKapatma; }
    void AyarButonunuGizle() override {}
    void OfflineKazandiDosyayaYaz(int32_t) override {}
    void OfflineKaybettiDosyayaYaz(int32_t) override {}
    void OfflineGifAlkisla(uint8_t) override {}
    void OfflineGifUzul(uint8_t) override {}
    void OfflineGifSevin(uint8_t) override {}
    TDmMyDialog *dialogModulu() const override { return nullptr; }
    // The table's options: none by default (a fake that derives from this one answers its
    // own); the online table frame reads them through masaSecenekleri(), which asks these.
    bool getCezali() const override { return false; }
    bool getEsli() const override { return false; }
    bool getGostergeli() const override { return false; }
    uint8_t getBitisleIlgili() const override { return 0; }
    // The same object on every call, valid as long as this fake lives.
    const IMasaSecenekleri &masaSecenekleri() const override { return m_secenekler; }

private:
    // The table's options as this fake (or the fake that derives from it) answers them.
    class Secenekler final : public IMasaSecenekleri
    {
    public:
        explicit Secenekler(const FakeOkeyFacade &f) : m_f(f) {}
        // Goes through the virtual getter at each call, so nothing is cached: when
        // FakeOfflineFacade's cezali field turns true, the next call here answers true.
        bool cezali() const override { return m_f.getCezali(); }
        bool esli() const override { return m_f.getEsli(); }
        uint8_t bitisleIlgili() const override { return m_f.getBitisleIlgili(); }

    private:
        const FakeOkeyFacade &m_f;
    };
    // Built while a derived fake is not yet complete, which works because the constructor only
    // stores the reference and calls no getter.
    Secenekler m_secenekler{*this};
};
