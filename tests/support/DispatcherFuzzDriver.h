#pragma once

// Drives the whole dispatcher of the room and game connection with arbitrary bytes: a fresh
// session (101 Dedo or the chat game), every handler plugged in, the room's nick list model and
// callbacks that touch what they are given (pictures are decoded), then a run of packets. Shared
// by the libFuzzer target and the seeded mutation test.
//
// Input: byte 0 picks the game (bit 0: chat), the replay flag (bit 1) and the seat state (bit 2:
// the user already sits at table 1); then packets as [length:1][code][body], each dispatched in
// turn. A packet error (WireError) ends that packet only; anything else escapes and is a finding.

#include "tests/support/TestOturumu.h"
#include "common/GameCatalogue.h"
#include "ui/base/AgResmi.h"
#include "common/UiTexts.h"
#include "protocol/session/DMBaglantiIsleri.h"
#include "protocol/session/ITableTrafficTargets.h"
#include "protocol/session/RoomTrafficRegistration.h"
#include "protocol/session/TableTrafficRegistration.h"
#include "protocol/session/handlers/CameraHandlers.h"
#include "tables/model/NickListesiModel.h"

#include <cstddef>
#include <cstdint>
#include <memory>

namespace dispatcher_fuzz {

struct Sayac
{
    size_t olay = 0, resim = 0, liste = 0, oyun = 0, hata = 0;
};

inline TTestGeriCagirmalari cagirmalar(Sayac &say)
{
    TTestGeriCagirmalari g;
    g.EkranIsleri = [&say](uint8_t, const QString &a, const QString &b, const QString &c, const QString &d,
                           const QString &e) { say.olay += size_t(a.size() + b.size() + c.size() + d.size() + e.size()) + 1; };
    g.JpegResimOkumaProc = [&say](uint8_t tur, TStreamPtr s, bool, const QString &, uint8_t, uint8_t, const QString &,
                                  int32_t, int32_t, int32_t, int32_t, uint8_t) {
        ++say.resim;
        if (s && tur != 4) {
            TAgResmiSinirlari sinir;
            sinir.enBuyuk = QSize(256, 256);
            sinir.bellekMb = 8;
            (void)AgResminiCoz(*s, sinir);
        }
    };
    g.GenelAmacListProc = [&say](uint8_t, const TMesajListesi &l) { say.liste += l.size() + 1; };
    g.MasaAcProc = [&say](uint8_t, const QString &, int32_t, uint8_t, uint8_t, const TMasaRec &, bool, bool) { ++say.oyun; };
    g.YeniPuanlarProc = [&say](uint8_t, const TYeniPuanlar &, const TKazanmaDurumlari &, int32_t, const QString &) {
        ++say.oyun;
    };
    // The game reads a little of what it is given, as a game would.
    g.PaketIsleProc = [&say](bool, uint8_t, TStreamPtr s) {
        ++say.oyun;
        if (s && s->remaining())
            s->readU8();
    };
    g.UiText = [](int n) { return GetUiText(n); };
    g.NickListesiOlustur = [](TDMBaglantiIsleri *dmb, TEkranIsleri ek, TOyunNo oyun, TPlatForm p, bool ic) {
        return std::unique_ptr<INickListesi>(new TNickListesiModel(dmb, std::move(ek), oyun, p, ic));
    };
    return g;
}

// The open table's surface: every chat line and every seat counts as a call to the game.
struct SayanMasaYuzeyi final : IMasaYuzeyiHedefi
{
    Sayac &say;
    explicit SayanMasaYuzeyi(Sayac &s) : say(s) {}
    void MasayaMesaj(const QString &, uint8_t, const QString &, const QString &, TAlphaColor, uint8_t,
                     uint8_t) override
    {
        ++say.oyun;
    }
    void MasayaOturdum(bool, uint8_t, uint8_t, uint8_t, uint8_t, uint8_t, const TKameraIzlemeIzinleri &,
                       int32_t) override
    {
        ++say.oyun;
    }
};

// A fresh session of the game with every handler plugged in and every hook counted; the user is
// "BEN", sitting at table 1 as a player when asked. Shared with the wide driver.
struct Oturum
{
    Sayac say;
    SayanMasaYuzeyi yuzey{say};
    TTestOturumu dmb;

    Oturum(TOyunNo oyun, bool oturuyor) : dmb(nullptr, oyun, xxMac, cagirmalar(say), 10, ayarlar())
    {
        RegisterRoomTrafficHandlers(dmb.Dagitici());
        RegisterTableTrafficHandlers(dmb.Dagitici());
        MasaYuzeyiniBagla(dmb, &yuzey);
        dmb.Nickim = QStringLiteral("BEN");
        if (oturuyor) {
            dmb.BenimMasaNo = 1;
            dmb.OyuncuMuyum = 1;
        }
    }
    Oturum(const Oturum &) = delete;
    Oturum &operator=(const Oturum &) = delete;

    // Dispatches one packet ([code][body], not empty); a WireError ends it and is counted.
    void paket(const uint8_t *p, size_t n, bool replay)
    {
        auto s = std::make_shared<TMemoryStream>(p, n);
        s->seek(1);
        try {
            dmb.DispatchIncomingPacket((*s).data()[0], s, replay);
        } catch (const WireError &) {
            ++say.hata;
        }
    }

private:
    static TOturumAyarlari ayarlar()
    {
        TOturumAyarlari ayar;
        ayar.saat = [] { return int64_t(1'000'000); };
        return ayar;
    }
};

// One run; returns how many packets ended with a WireError.
inline size_t Run(const uint8_t *data, size_t size)
{
    if (size == 0)
        return 0;
    const uint8_t secim = data[0];
    const bool replay = (secim & 2) != 0;
    Oturum o((secim & 1) ? xxChat : xx101, (secim & 4) != 0);
    size_t i = 1;
    while (i < size) {
        const size_t n = data[i++];
        if (n == 0)
            continue;
        const size_t adet = n < size - i ? n : size - i;
        if (adet == 0)
            break;
        o.paket(data + i, adet, replay);
        i += adet;
    }
    return o.say.hata;
}

} // namespace dispatcher_fuzz
