#pragma once

// The callbacks through which the room and game connection drives the user interface: the
// numbered screen events (1 to 82, up to five texts) and the typed callbacks. The UI side
// implements IEventOkuyucu (the event sink); the session module keeps the callbacks as a set of
// std::function values so that a test can record them or fill only the ones it needs. All are
// called on the main thread, except ServerBilgiProc's list store (see the session module).

#include "protocol/SharedRecords.h"
#include "protocol/session/NickListesiArayuzu.h"

#include <QString>

#include <functional>

struct TOturumGeriCagirmalari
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
    TMasaAcProc MasaAcProc;
    TYeniPuanlarProc YeniPuanlarProc;
    TPaketIsleProc PaketIsleProc;
    // The main UI text table (the shell passes GetUiText); texts the handlers show by number.
    std::function<QString(int)> UiText;
    // Makes the room's nick list (the shell passes the room's model); none: no nick list.
    TNickListesiOlusturFunc NickListesiOlustur;
};

// The UI side of the connection's callbacks. Every method has an empty default so that an
// implementation overrides what it handles.
class IEventOkuyucu
{
public:
    virtual ~IEventOkuyucu() = default;
    virtual void EkranIsleri(uint8_t /*islemNo*/, const QString & /*str1*/, const QString & /*str2*/,
                             const QString & /*str3*/, const QString & /*str4*/, const QString & /*str5*/) {}
    virtual void ServerBilgiProc(const TServerlarBilgi & /*SBilgi*/) {}
    virtual void KayitGucellemeKayitlarProc(const TKayitGucellemeKayitlar &) {}
    virtual void OzelMesajGeldiProc(const QString &, const QString &, TAlphaColor, bool, bool) {}
    virtual void GenelMesajProc(const QString &, const QString &, TAlphaColor, uint8_t, bool) {}
    virtual void JpegResimOkumaProc(uint8_t, TStreamPtr, bool, const QString &, uint8_t, uint8_t,
                                    const QString &, int32_t, int32_t, int32_t, int32_t, uint8_t) {}
    virtual void GenelAmacListProc(uint8_t, const TMesajListesi &) {}
    virtual void SikayetGeldiProc(uint8_t, uint8_t, const QString &, const QStringList &) {}
    virtual void ChatSoruyuGosterProc(const QString &, const QString &, const QString &, const QString &,
                                      const QString &, int32_t) {}
    virtual void chatCevabiGosterProc(uint8_t, const QString &, const QString &, const QString &, int32_t,
                                      int32_t) {}
};

// The callback set that forwards everything to an event sink (which must outlive the session).
// The game-side procedures (MasaAcProc, YeniPuanlarProc, PaketIsleProc), the text table and the
// nick list factory are the shell's and are added by the caller.
inline TOturumGeriCagirmalari GeriCagirmalariOlustur(IEventOkuyucu &sink)
{
    TOturumGeriCagirmalari g;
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
    return g;
}
