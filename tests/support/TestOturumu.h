/*
 * An event leaves the session through one of three interfaces, arrives at the double and is passed
 * to the function of the same name in the double's own set, if there is one. When
 * TestGeriCagirmalari made that set, the function passes the event on once more, to the caller's
 * sink. The set is moved into the double when the session is constructed, so callbacks have to be
 * filled in before that; changing the caller's set afterwards has no effect on the session.
 */
#pragma once

// A session module for tests that fills only the callbacks it cares about. TTestGeriCagirmalari
// is a set of optional std::function values (what a test sets is called, the rest does nothing;
// the text table gives empty texts and no nick list is made unless set); TGeriCagirmaDublor
// implements the session's three sides (event sink, game side, resources) over such a set; and
// TTestOturumu is a real TDMBaglantiIsleri that owns its double, so the double outlives the
// session whatever way the test holds it. Main thread only.

#include "protocol/session/DMBaglantiIsleri.h"
#include "protocol/session/OturumOlaylari.h"

#include <functional>
#include <memory>

// A default-built set is usable at once: an empty std::function tests false, and the double checks
// for that before it calls.
struct TTestGeriCagirmalari
{
    TEkranIsleri EkranIsleri;
    TServerBilgiProc ServerBilgiProc;
    TKayitGucellemeKayitlarProc KayitGucellemeKayitlarProc;
    TOzelMesajProc OzelMesajGeldiProc;
    TGenelMesajProc GenelMesajProc;
    TJpegResimOkumaProc JpegResimOkumaProc;
    TGenelAmacListProc GenelAmacListProc;
    TSikayetGeldiProc SikayetGeldiProc;
    TChatSoruyuGosterProc ChatSoruyuGosterProc;
    TchatCevabiGosterProc chatCevabiGosterProc;
    // From here on TestGeriCagirmalari sets nothing, even when it is given a sink; a test that
    // wants these five assigns them itself, as KaydedenAlici does with PaketIsleProc.
    TMasaAcProc MasaAcProc;
    TYeniPuanlarProc YeniPuanlarProc;
    TPaketIsleProc PaketIsleProc;
    std::function<QString(int)> UiText;
    TNickListesiOlusturFunc NickListesiOlustur;
};

// The set whose event callbacks go to a sink (which must outlive the session); the game side,
// the text table and the nick list are added by the caller.
inline TTestGeriCagirmalari TestGeriCagirmalari(IEventOkuyucu &sink)
{
    TTestGeriCagirmalari g;
    // The lambdas copy this pointer, not the sink, so the sink's own overrides run and what they
    // record lands in the caller's object.
    IEventOkuyucu *s = &sink;
    g.EkranIsleri = [s](uint8_t n, const QString &a, const QString &b, const QString &c, const QString &d,
                        const QString &e) { s->EkranIsleri(n, a, b, c, d, e); };
    g.ServerBilgiProc = [s](const TServerlarBilgi &l) { s->ServerBilgiProc(l); };
    g.KayitGucellemeKayitlarProc = [s](const TKayitGucellemeKayitlar &k) { s->KayitGucellemeKayitlarProc(k); };
    g.OzelMesajGeldiProc = [s](const QString &n, const QString &m, TAlphaColor r, bool a, bool b) {
        s->OzelMesajGeldiProc(n, m, r, a, b);
    };
    g.GenelMesajProc = [s](const QString &n, const QString &m, TAlphaColor r, uint8_t b, bool g2) {
        s->GenelMesajProc(n, m, r, b, g2);
    };
    g.JpegResimOkumaProc = [s](uint8_t t, TStreamPtr st, bool sr, const QString &n, uint8_t c, uint8_t y,
                               const QString &sh, int32_t b1, int32_t b2, int32_t b3, int32_t b4, uint8_t bm) {
        // st is this lambda's own shared pointer, so moving it hands the reference on without
        // another count; st is empty afterwards.
        s->JpegResimOkumaProc(t, std::move(st), sr, n, c, y, sh, b1, b2, b3, b4, bm);
    };
    g.GenelAmacListProc = [s](uint8_t p, const TMesajListesi &l) { s->GenelAmacListProc(p, l); };
    g.SikayetGeldiProc = [s](uint8_t o, uint8_t f, const QString &e, const QStringList &l) {
        s->SikayetGeldiProc(o, f, e, l);
    };
    g.ChatSoruyuGosterProc = [s](const QString &q, const QString &a, const QString &b, const QString &c,
                                 const QString &d, int32_t id) { s->ChatSoruyuGosterProc(q, a, b, c, d, id); };
    g.chatCevabiGosterProc = [s](uint8_t c, const QString &a, const QString &b, const QString &u, int32_t d,
                                 int32_t y) { s->chatCevabiGosterProc(c, a, b, u, d, y); };
    // Returned by value, so the caller may replace or add entries before building the session; the
    // lambdas depend on the sink alone, not on this local set.
    return g;
}

// One object plays all three sides, so a single set serves the events, the game and the resources,
// and there is one lifetime to look after.
class TGeriCagirmaDublor : public IEventOkuyucu, public IOturumOyunTarafi, public IOturumKaynaklari
{
public:
    // Takes the set by value and moves it in, so a caller can pass a temporary or keep a copy for
    // another session.
    explicit TGeriCagirmaDublor(TTestGeriCagirmalari g) : m_g(std::move(g)) {}

    // Names the same object three times, once for each interface. The links refer to this object,
    // so it must stay at its address for as long as the session uses them.
    TOturumBaglari Baglar() { return TOturumBaglari{*this, *this, *this}; }

    void EkranIsleri(uint8_t n, const QString &a, const QString &b, const QString &c, const QString &d,
                     const QString &e) override
    {
        // The test is needed because calling an empty std::function throws std::bad_function_call;
        // with it, an event the test did not ask for is simply dropped. The other event and game
        // callbacks below follow the same pattern.
        if (m_g.EkranIsleri)
            m_g.EkranIsleri(n, a, b, c, d, e);
    }
    void ServerBilgiProc(const TServerlarBilgi &l) override
    {
        if (m_g.ServerBilgiProc)
            m_g.ServerBilgiProc(l);
    }
    void KayitGucellemeKayitlarProc(const TKayitGucellemeKayitlar &k) override
    {
        if (m_g.KayitGucellemeKayitlarProc)
            m_g.KayitGucellemeKayitlarProc(k);
    }
    void OzelMesajGeldiProc(const QString &n, const QString &m, TAlphaColor r, bool a, bool b) override
    {
        if (m_g.OzelMesajGeldiProc)
            m_g.OzelMesajGeldiProc(n, m, r, a, b);
    }
    void GenelMesajProc(const QString &n, const QString &m, TAlphaColor r, uint8_t b, bool g) override
    {
        if (m_g.GenelMesajProc)
            m_g.GenelMesajProc(n, m, r, b, g);
    }
    void JpegResimOkumaProc(uint8_t t, TStreamPtr st, bool sr, const QString &n, uint8_t c, uint8_t y,
                            const QString &sh, int32_t b1, int32_t b2, int32_t b3, int32_t b4, uint8_t bm) override
    {
        if (m_g.JpegResimOkumaProc)
            m_g.JpegResimOkumaProc(t, std::move(st), sr, n, c, y, sh, b1, b2, b3, b4, bm);
    }
    void GenelAmacListProc(uint8_t p, const TMesajListesi &l) override
    {
        if (m_g.GenelAmacListProc)
            m_g.GenelAmacListProc(p, l);
    }
    void SikayetGeldiProc(uint8_t o, uint8_t f, const QString &e, const QStringList &l) override
    {
        if (m_g.SikayetGeldiProc)
            m_g.SikayetGeldiProc(o, f, e, l);
    }
    void ChatSoruyuGosterProc(const QString &q, const QString &a, const QString &b, const QString &c,
                              const QString &d, int32_t id) override
    {
        if (m_g.ChatSoruyuGosterProc)
            m_g.ChatSoruyuGosterProc(q, a, b, c, d, id);
    }
    void chatCevabiGosterProc(uint8_t c, const QString &a, const QString &b, const QString &u, int32_t d,
                              int32_t y) override
    {
        if (m_g.chatCevabiGosterProc)
            m_g.chatCevabiGosterProc(c, a, b, u, d, y);
    }
    void MasaAcProc(uint8_t m, const QString &n, int32_t p, uint8_t y, uint8_t i, const TMasaRec &o, bool t,
                    bool og) override
    {
        if (m_g.MasaAcProc)
            m_g.MasaAcProc(m, n, p, y, i, o, t, og);
    }
    void YeniPuanlarProc(uint8_t m, const TYeniPuanlar &yp, const TKazanmaDurumlari &kd, int32_t p,
                         const QString &k) override
    {
        if (m_g.YeniPuanlarProc)
            m_g.YeniPuanlarProc(m, yp, kd, p, k);
    }
    // With no function set the packet goes no further: s is released on return and nothing has
    // been read from it here.
    void PaketIsleProc(bool oyun, uint8_t baslik, TStreamPtr s) override
    {
        if (m_g.PaketIsleProc)
            m_g.PaketIsleProc(oyun, baslik, std::move(s));
    }
    // Has to return something even when unset, so the caller gets a null QString, which counts as
    // empty. A test that compares texts must supply the table, as Kayitci does with GetUiText.
    QString UiText(int n) const override { return m_g.UiText ? m_g.UiText(n) : QString(); }
    std::unique_ptr<INickListesi> NickListesiOlustur(TDMBaglantiIsleri *dmb, TEkranIsleri e, TOyunNo oyun,
                                                     TPlatForm p, bool ic) override
    {
        // Unset gives a null pointer, so a test whose path uses the nick list must set this
        // function. The new list's ownership passes straight to the caller, and e is moved only
        // when the function is there to take it.
        return m_g.NickListesiOlustur ? m_g.NickListesiOlustur(dmb, std::move(e), oyun, p, ic) : nullptr;
    }

private:
    TTestGeriCagirmalari m_g;
};

// Holds the double so that it is built before the session and freed after it.
struct TGeriCagirmaDublorSahibi
{
    // On the heap, so the double keeps one address from its construction on, which the links
    // handed to the session rely on.
    std::unique_ptr<TGeriCagirmaDublor> dublor;
};

// The order of the bases matters: C++ builds them as listed here and destroys them in reverse. A
// data member would not do in place of the first base, since it would be built after the session's
// constructor had run and be destroyed before the session's destructor. Private inheritance keeps
// dublor out of the users' reach.
class TTestOturumu : private TGeriCagirmaDublorSahibi, public TDMBaglantiIsleri
{
public:
    // dublor can already be used for the second base's arguments because the holder is complete by
    // then. With the bases swapped, it would be read before it existed, whatever order this list
    // is written in.
    TTestOturumu(QObject *AOwner, TOyunNo oyunNo, TPlatForm platform, TTestGeriCagirmalari g,
                 int gonderThreadSleep = 10, TOturumAyarlari ayarlar = {})
        : TGeriCagirmaDublorSahibi{std::make_unique<TGeriCagirmaDublor>(std::move(g))},
          TDMBaglantiIsleri(AOwner, oyunNo, platform, dublor->Baglar(), gonderThreadSleep, std::move(ayarlar))
    {
    }
};
