/*
 * Turns the numbers and positional texts of screen events into typed values, and events into names
 * for logs. One table, checked at compile time to hold the events in numeric order, lets a name be
 * found by index instead of by search. The payload readers copy texts by position, mostly without
 * checking them; a text becomes a number only through OlayMetniSayi, which reports failure as an
 * empty optional. Nothing here keeps state between calls, so no order of calls is needed.
 */
#include "protocol/session/EkranOlayi.h"

#include <algorithm>
#include <iterator>

namespace {

struct TAdGirdisi
{
    TEkranOlayi olay;
    const char *ad;
};

// Builds the enumerator and its text from the same token, so a logged name cannot drift from the
// enumeration's spelling.
#define DEDO_OLAY(x) {TEkranOlayi::x, #x}
// Position matters: event n sits at index n - 1, so a new event goes at the end, together with a
// higher kEnBuyukEkranOlayi.
constexpr TAdGirdisi kAdlar[] = {
        DEDO_OLAY(eoBaglaniliyor),        DEDO_OLAY(eoBaglantiKuruldu),     DEDO_OLAY(eoBaglantiKurulamadi),
        DEDO_OLAY(eoBaglantiKoptu),       DEDO_OLAY(eoSinavGecildi),        DEDO_OLAY(eoSunucuSaati),
        DEDO_OLAY(eoOdaListesiSatiri),    DEDO_OLAY(eoGirisReddedildi),     DEDO_OLAY(eoEskiSurum),
        DEDO_OLAY(eoBeklenmedikHata),     DEDO_OLAY(eoSifreTekrarSonucu),   DEDO_OLAY(eoNickTekrarSonucu),
        DEDO_OLAY(eoKayitSonucu),         DEDO_OLAY(eoSunucuMesaji),        DEDO_OLAY(eoSunucuUyarisi),
        DEDO_OLAY(eoDuyuru),              DEDO_OLAY(eoKendiProfilim),       DEDO_OLAY(eoOdayaGirildi),
        DEDO_OLAY(eoKisiGeldi),           DEDO_OLAY(eoKisiAyrildi),         DEDO_OLAY(eoOdaDuyurusu),
        DEDO_OLAY(eoOzelRedDegisti),      DEDO_OLAY(eoOzelMesajAc),         DEDO_OLAY(eoKullanilmiyor24),
        DEDO_OLAY(eoYaziyor),             DEDO_OLAY(eoEngelDurumu),         DEDO_OLAY(eoOnunAdinaGonder),
        DEDO_OLAY(eoDigerOdalar),         DEDO_OLAY(eoOfflineMesajVar),     DEDO_OLAY(eoKayanYazi),
        DEDO_OLAY(eoKayanYaziBaslat),     DEDO_OLAY(eoOdadanAtildin),       DEDO_OLAY(eoKameraDurumu),
        DEDO_OLAY(eoKameraBagiKoptu),     DEDO_OLAY(eoKareOnaylandi),       DEDO_OLAY(eoKarsiKameraDegisti),
        DEDO_OLAY(eoTeklif),              DEDO_OLAY(eoTeklifSonucu),        DEDO_OLAY(eoYazmaIzni),
        DEDO_OLAY(eoFotoIzni),            DEDO_OLAY(eoEnIyiler),            DEDO_OLAY(eoEnIyilerSatiri),
        DEDO_OLAY(eoIkonDegisti),         DEDO_OLAY(eoSuperlikBitisi),      DEDO_OLAY(eoNickMenusuGizlendi),
        DEDO_OLAY(eoMasadanOyuncuAyrildi), DEDO_OLAY(eoMasaOzellikleri),    DEDO_OLAY(eoIzleyici),
        DEDO_OLAY(eoOturdu),              DEDO_OLAY(eoYerDegistirdi),       DEDO_OLAY(eoPuanim),
        DEDO_OLAY(eoOyunTarafi52),        DEDO_OLAY(eoMasaYerimCevabi),     DEDO_OLAY(eoMasadanAyrildim),
        DEDO_OLAY(eoMasadanAtildin),      DEDO_OLAY(eoOturmaCevabi),        DEDO_OLAY(eoMasaAcildi),
        DEDO_OLAY(eoOylamaSorusu),        DEDO_OLAY(eoOylamaCevabi),        DEDO_OLAY(eoOyunTarafi60),
        DEDO_OLAY(eoOyunTarafi61),        DEDO_OLAY(eoAnimasyon),           DEDO_OLAY(eoDavet),
        DEDO_OLAY(eoDavetKabul),          DEDO_OLAY(eoDavetReddedildi),     DEDO_OLAY(eoMasaKamerasi),
        DEDO_OLAY(eoIzlemeKabul),         DEDO_OLAY(eoIzlemeBasladi),       DEDO_OLAY(eoIzlemeBitti),
        DEDO_OLAY(eoKameraGitti),         DEDO_OLAY(eoGeriTusuMasa),        DEDO_OLAY(eoGeriTusuOffline),
        DEDO_OLAY(eoHemenOynaCevabi),     DEDO_OLAY(eoOyunTarafi74),        DEDO_OLAY(eoOyunTarafi75),
        DEDO_OLAY(eoPencereKapatma),      DEDO_OLAY(eoEpostaSorusuCevabi),  DEDO_OLAY(eoBildirim),
        DEDO_OLAY(eoPuanDegisti),         DEDO_OLAY(eoHediye),              DEDO_OLAY(eoOyunBildirimi),
        DEDO_OLAY(eoOyunPuanDegisti),
};
#undef DEDO_OLAY

static_assert(std::size(kAdlar) == kEnBuyukEkranOlayi, "one name per event");

// The size check alone would accept two swapped rows; this one compares each row's number with its
// index plus one.
constexpr bool adlarSirali()
{
    for (size_t i = 0; i < std::size(kAdlar); ++i)
        if (uint8_t(kAdlar[i].olay) != i + 1)
            return false;
    return true;
}
static_assert(adlarSirali(), "the names follow the numbers");

} // namespace

std::optional<TEkranOlayi> EkranOlayiVer(uint8_t islemNo)
{
    // The cast below would accept any byte, so the range is tested first: 0 and 83 give none, 82
    // gives the last event.
    if (islemNo < kEnKucukEkranOlayi || islemNo > kEnBuyukEkranOlayi)
        return std::nullopt;
    return TEkranOlayi(islemNo);
}

const char *EkranOlayiAdi(TEkranOlayi olay)
{
    // The enumeration can hold any byte through a cast, so the value is tested before indexing; 0
    // would otherwise read before the table. Event 4 reads kAdlar[3].
    const uint8_t n = uint8_t(olay);
    if (n < kEnKucukEkranOlayi || n > kEnBuyukEkranOlayi)
        return "?";
    return kAdlar[n - 1].ad;
}

std::optional<int32_t> OlayMetniSayi(const QString &metin)
{
    // toInt returns 0 on failure as well, so only this flag tells a real "0" from an empty,
    // garbled or overflowing text.
    bool tamam = false;
    const int32_t v = metin.trimmed().toInt(&tamam, 10);
    if (!tamam)
        return std::nullopt;
    return v;
}

TOdaListesiSatiri TOdaListesiSatiri::Coz(const TOlayMetinleri &m)
{
    // Only an exact "1" marks the first room; an empty or other text gives false. The closing "?"
    // row passes through as ordinary text for the caller to recognise.
    return TOdaListesiSatiri{m.str1(), m.str2(), m.str3() == QLatin1String("1")};
}

TKisiAyrildi TKisiAyrildi::Coz(const TOlayMetinleri &m)
{
    // Initialised by position: the fields are all strings, so reordering them in the struct would
    // still compile but mix up the texts.
    return TKisiAyrildi{m.str1(), m.str2(), m.str3(), m.str4()};
}

TOlayMetinleri TKisiAyrildi::Metinler() const
{
    // The inverse of Coz for the first four texts; a fifth text is not kept, so it goes out empty.
    return TOlayMetinleri{{satir, atilmaNick, bitmemis, yeniSahip, QString()}};
}

TEnIyilerSatiri TEnIyilerSatiri::Coz(const TOlayMetinleri &m)
{
    return TEnIyilerSatiri{m.str1(), m.str2(), m.str3()};
}

TMasaOlayi TMasaOlayi::Coz(TEkranOlayi olay, const TOlayMetinleri &m, int adet)
{
    TMasaOlayi o;
    o.olay = olay;
    // Bounds the copy loop to the five slots: 7 becomes 5 and -1 becomes 0. Texts from position
    // adet onward stay empty even if the source had some.
    o.adet = std::clamp(adet, 0, 5);
    for (int i = 0; i < o.adet; ++i)
        o.metinler.s[size_t(i)] = m.s[size_t(i)];
    return o;
}

TMasaYerimCevabi TMasaYerimCevabi::Coz(const TOlayMetinleri &m)
{
    return TMasaYerimCevabi{m.str1(), m.str2(), m.str3(), m.str4()};
}

TMasadanAyrildim TMasadanAyrildim::Coz(const TOlayMetinleri &m)
{
    return TMasadanAyrildim{m.str1(), m.str2(), m.str3(), m.str4()};
}

TEpostaSorusuCevabi TEpostaSorusuCevabi::Coz(const TOlayMetinleri &m)
{
    return TEpostaSorusuCevabi{m.str1(), m.str2(), m.str3()};
}

TBildirim TBildirim::Coz(const TOlayMetinleri &m)
{
    return TBildirim{m.str1(), m.str2(), m.str3()};
}

TPuanDegisti TPuanDegisti::Coz(const TOlayMetinleri &m)
{
    // An unreadable third text leaves deger empty instead of 0, so it can't be mistaken for a
    // score of zero.
    return TPuanDegisti{m.str1(), m.str2(), OlayMetniSayi(m.str3())};
}
