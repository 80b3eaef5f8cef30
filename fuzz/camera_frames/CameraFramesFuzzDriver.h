#pragma once

// The incoming camera packets on the program's own roads, under one entry: byte 0 chooses the
// road (taken modulo 3), the rest is the packet body after its command code.
//   0: a messenger contact's camera frame (84): the messenger connection's packet dispatcher
//      (TSocketIsle), then the messenger's camera hook with the chat's views set up for the
//      frame's nick (TMsnKameraKancasi::KareGoster: the hook's frame limit, the remote view, its
//      decoder);
//   1: a messenger contact's camera state (78), through the same dispatcher;
//   2: a camera frame of the room and game connection (0xBB): the session's dispatcher
//      (its handler of 0xBB) and its frame callback, then the private conversation's camera link
//      with the sender, set up (TKameraBaglantisi::JpgStreamGoster: the watch list, the remote
//      view, its decoder). The table's camera tiles end in the same remote view.
// A WireError is the reader's expected refusal of a short or malformed body. Returns whether the
// packet was read and, for a frame, shown as a picture. Used by the libFuzzer target and the
// seeded mutation test; main thread, with an application object for widgets; never throws.

#include "camera/KameraBaglantisi.h"
#include "camera/KameraPaketleri.h"
#include "camera/KameraYonetici.h"
#include "camera/KareKaynagi.h"
#include "common/MemoryStream.h"
#include "messenger/SocketIsle.h"
#include "protocol/session/DMBaglantiIsleri.h"
#include "shell/MsnKameraKancasi.h"
#include "tests/support/MessengerKayitci.h"
#include "tests/support/DispatcherFuzzDriver.h"
#include "tests/support/TestOturumu.h"
#include "ui/base/Clock.h"

#include <QByteArray>
#include <QWidget>

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>

namespace camera_frames_fuzz {

enum Yol : uint8_t { MsnKare = 0, MsnDurum = 1, OdaKare = 2 };

// The messenger's camera hook on a synthetic camera that never delivers by itself.
inline std::unique_ptr<TMsnKameraKancasi> YeniKanca(ui::FakeClock &saat)
{
    TSentetikAyar sa;
    sa.ilkKareGecikmeMs = 600000;
    TMsnKameraKancasiAyar a;
    a.saat = &saat;
    return std::make_unique<TMsnKameraKancasi>(std::move(a), std::make_unique<TSentetikKareKaynagi>(sa));
}

inline bool MesajciKaresi(const uint8_t *body, size_t size, bool kare)
{
    MessengerKayitci h;
    TSocketIsle isle(h, QStringLiteral("10183749205617384920561738"));
    TMemoryStream s(body, size);
    try {
        isle.PaketIsle(kare ? kamera::kMsnKare : kamera::kMsnKameraDurum, s);
    } catch (const WireError &) {
        return false;
    }
    if (h.olaylar.empty())
        return false;
    if (!kare)
        return true;
    const TMessengerOlayi &o = h.olaylar.back();
    ui::FakeClock saat;
    std::unique_ptr<TMsnKameraKancasi> kanca = YeniKanca(saat);
    QWidget onun;
    onun.resize(160, 120);
    kanca->GostericileriKur(o.nick, &onun, nullptr, nullptr, nullptr);
    return kanca->KareGoster(o.nick, o.veri);
}

inline bool OdaKaresi(const uint8_t *body, size_t size)
{
    // The frame as the session's dispatcher hands it to the program (kind 2, nick, the bytes).
    std::optional<std::pair<QString, TStreamPtr>> gelen;
    dispatcher_fuzz::Sayac say;
    TTestGeriCagirmalari g = dispatcher_fuzz::cagirmalar(say);
    g.JpegResimOkumaProc = [&gelen](uint8_t tur, TStreamPtr s, bool, const QString &nick, uint8_t, uint8_t,
                                    const QString &, int32_t, int32_t, int32_t, int32_t, uint8_t) {
        if (tur == 2)
            gelen.emplace(nick, std::move(s));
    };
    TTestOturumu dmb(nullptr, xxChat, xxMac, std::move(g));
    QByteArray paket(1, char(kamera::kOdaKare));
    paket.append(reinterpret_cast<const char *>(body), qsizetype(size));
    auto s = std::make_shared<TMemoryStream>(reinterpret_cast<const uint8_t *>(paket.constData()), size_t(paket.size()));
    s->seek(1);
    try {
        dmb.DispatchIncomingPacket(kamera::kOdaKare, s, false);
    } catch (const WireError &) {
        return false;
    }
    if (!gelen || !gelen->second)
        return false;
    // The private conversation's camera link with the sender, set up as a conversation does.
    ui::FakeClock saat;
    std::unique_ptr<TMsnKameraKancasi> kanca = YeniKanca(saat);
    QWidget onun, benim;
    onun.resize(160, 120);
    benim.resize(160, 120);
    TKameraBaglantisiAyar a;
    a.yonetici = kanca->Yonetici();
    a.saat = &saat;
    TKameraBaglantisi baglanti(&onun, &benim, gelen->first, std::move(a));
    baglanti.Kur();
    if (!baglanti.JpgStreamGoster(*gelen->second, true))
        return false;
    return baglanti.KarsiKamera() && baglanti.KarsiKamera()->ResimCizildi();
}

inline bool Run(const uint8_t *data, size_t size)
{
    if (size == 0)
        return false;
    switch (data[0] % 3) {
    case MsnKare: return MesajciKaresi(data + 1, size - 1, true);
    case MsnDurum: return MesajciKaresi(data + 1, size - 1, false);
    default: return OdaKaresi(data + 1, size - 1);
    }
}

} // namespace camera_frames_fuzz
