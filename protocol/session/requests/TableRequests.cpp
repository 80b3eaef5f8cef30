/*
 * Builds the packets for table actions and passes them to a sender. Bodies are assembled in
 * layers: kodluPaket starts a stream with the code, the two local helpers append one or two bytes,
 * and nickliPaket covers requests that carry a nick. The camera-watching packets mix both kinds,
 * so they append the nick themselves. Each send function builds a fresh packet and makes one
 * Gonder call; apart from the two sit-down requests, none touches session state directly.
 */
#include "protocol/session/requests/TableRequests.h"

#include "common/GameCatalogue.h"
#include "protocol/WireEncoding.h"
#include "protocol/session/DMBaglantiIsleri.h"
#include "protocol/session/SessionWireHelpers.h"

namespace {

using SessionWire::kodluPaket;
using SessionWire::nickliPaket;

// The value goes in right after the code, and the stream is returned still open for appending,
// which ikiByteliPaket and the camera cancel packet rely on.
TStreamPtr byteliPaket(uint8_t kod, uint8_t b)
{
    TStreamPtr s = kodluPaket(kod);
    s->writeU8(b);
    return s;
}

// Write order is wire order: code, then a, then b. For example, (0x06, 4, 2) yields 06 04 02.
TStreamPtr ikiByteliPaket(uint8_t kod, uint8_t a, uint8_t b)
{
    TStreamPtr s = byteliPaket(kod, a);
    s->writeU8(b);
    return s;
}

} // namespace

TStreamPtr izleyeBastimPaketi(uint8_t masano) { return byteliPaket(0x0c, masano); }
TStreamPtr masadanAyriliyorumPaketi() { return kodluPaket(0x04); }
// Table first, then seat. Both are uint8_t, so swapped arguments would compile silently and name
// another place.
TStreamPtr MasayaOturmaPaketi(uint8_t masano, uint8_t yerno) { return ikiByteliPaket(0x06, masano, yerno); }
// Same body as MasayaOturmaPaketi; the code alone tells the two requests apart.
TStreamPtr OyunMasasindaOturaBastimPaketi(uint8_t masano, uint8_t yerno)
{
    return ikiByteliPaket(0x09, masano, yerno);
}
TStreamPtr OyunuBaslatPaketi() { return kodluPaket(0x14); }
TStreamPtr YeniOyunaBastimPaketi() { return kodluPaket(0x1f); }
// The option number precedes its new value: option 2 set to 1 goes out as 22 02 01.
TStreamPtr MasaOzellikDegistirPaketi(uint8_t ozellikNo, uint8_t deger)
{
    return ikiByteliPaket(0x22, ozellikNo, deger);
}
// There is no body: the game shows up solely in the code that FilterOffCode picks for it.
TStreamPtr MasaFiltresizOlsunPaketi(TOyunNo oyunNo) { return kodluPaket(FilterOffCode(oyunNo)); }
TStreamPtr MasadanAtPaketi(const QString &Nick) { return nickliPaket(0x26, Nick); }
TStreamPtr OylamaileMasadanAtPaketi(const QString &Nick) { return nickliPaket(0x3a, Nick); }
// Shares its layout with the 0x3a request above, so the codes must not be mixed up.
TStreamPtr OylamaylaMasadanAtildinPaketi(const QString &Nick) { return nickliPaket(0x3b, Nick); }
TStreamPtr MasadanAtOylamaCevapPaketi(uint8_t cevap) { return byteliPaket(0x3c, cevap); }
TStreamPtr AnimasyonPaketi(uint8_t gifNo) { return byteliPaket(0x5d, gifNo); }
TStreamPtr DavetTeklifPaketi(const QString &Nick) { return nickliPaket(0x27, Nick); }
TStreamPtr DavetRedPaketi(const QString &Nick) { return nickliPaket(0x28, Nick); }
TStreamPtr KameraizlemeyeAcKapaPaketi(uint8_t Ac) { return byteliPaket(0x10, Ac); }

// The nick comes last, after a fixed 1 and the seat: seat 3 gives 11 01 03, then the nick.
TStreamPtr KameraIzleyeBastiPaketi(const QString &Nicki, uint8_t YerNosu)
{
    TStreamPtr s = ikiByteliPaket(0x11, 1, YerNosu);
    WriteByteLengthString(Nicki, *s);
    return s;
}

// Carries the same fixed 1 as the 0x11 packet but no seat, so the nick follows it directly.
TStreamPtr KameraIzlemeIptalPaketi(const QString &Nicki)
{
    TStreamPtr s = byteliPaket(0x13, 1);
    WriteByteLengthString(Nicki, *s);
    return s;
}

void izleyeBastimGonder(TDMBaglantiIsleri &dmb, uint8_t masano) { dmb.Gonder(izleyeBastimPaketi(masano)); }
void masadanAyriliyorumGonder(IIstekGonderici &dmb) { dmb.Gonder(masadanAyriliyorumPaketi()); }

void MasayaOturmaPaketiGonder(TDMBaglantiIsleri &dmb, uint8_t masano, uint8_t yerno)
{
    // Set ahead of Gonder so that anything running during the send already sees it true; it is not
    // reset here.
    dmb.HMesajdaOlanDialogUcur = true;
    dmb.Gonder(MasayaOturmaPaketi(masano, yerno));
}

void OyunMasasindaOturaBastimGonder(TDMBaglantiIsleri &dmb, uint8_t masano, uint8_t yerno)
{
    dmb.HMesajdaOlanDialogUcur = true;
    dmb.Gonder(OyunMasasindaOturaBastimPaketi(masano, yerno));
}

void OyunuBaslatGonder(IIstekGonderici &dmb) { dmb.Gonder(OyunuBaslatPaketi()); }
void YeniOyunaBastimGonder(IIstekGonderici &dmb) { dmb.Gonder(YeniOyunaBastimPaketi()); }
void MasaOzellikDegistirGonder(IIstekGonderici &dmb, uint8_t ozellikNo, uint8_t deger)
{
    dmb.Gonder(MasaOzellikDegistirPaketi(ozellikNo, deger));
}
void MasaFiltresizOlsunGonder(IIstekGonderici &dmb, TOyunNo oyunNo) { dmb.Gonder(MasaFiltresizOlsunPaketi(oyunNo)); }
void MasadanAtGonder(IIstekGonderici &dmb, const QString &Nick) { dmb.Gonder(MasadanAtPaketi(Nick)); }
void OylamaileMasadanAtGonder(IIstekGonderici &dmb, const QString &Nick)
{
    dmb.Gonder(OylamaileMasadanAtPaketi(Nick));
}
void OylamaylaMasadanAtildinGonder(IIstekGonderici &dmb, const QString &Nick)
{
    dmb.Gonder(OylamaylaMasadanAtildinPaketi(Nick));
}
void MasadanAtOylamaCevapGonder(IIstekGonderici &dmb, uint8_t cevap) { dmb.Gonder(MasadanAtOylamaCevapPaketi(cevap)); }
void AnimasyonPaketiGonder(IIstekGonderici &dmb, uint8_t gifNo) { dmb.Gonder(AnimasyonPaketi(gifNo)); }
void DavetTeklifGonder(TDMBaglantiIsleri &dmb, const QString &Nick) { dmb.Gonder(DavetTeklifPaketi(Nick)); }
void DavetRedGonder(TDMBaglantiIsleri &dmb, const QString &Nick) { dmb.Gonder(DavetRedPaketi(Nick)); }
void KameraizlemeyeAcKapaGonder(TDMBaglantiIsleri &dmb, uint8_t Ac) { dmb.Gonder(KameraizlemeyeAcKapaPaketi(Ac)); }
void KameraIzleyeBastiPaketiGonder(TDMBaglantiIsleri &dmb, const QString &Nicki, uint8_t YerNosu)
{
    dmb.Gonder(KameraIzleyeBastiPaketi(Nicki, YerNosu));
}
void KameraIzlemeIptalGonder(TDMBaglantiIsleri &dmb, const QString &Nicki)
{
    dmb.Gonder(KameraIzlemeIptalPaketi(Nicki));
}
