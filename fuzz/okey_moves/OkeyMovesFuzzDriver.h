#pragma once

// Drives the Okey move-packet readers with arbitrary bytes. Shared by the libFuzzer target and
// the seeded mutation test.
//
// Input: byte 0 picks the reader (low nibble), the rule variant (bits 4-5) and the inside flag
// of the sit-down answer (bit 6); the rest is the packet body after its command byte. A reader
// answers nothing for a malformed body; a WireError ends the packet; anything else escapes.

#include "okey_core/model/MovePackets.h"

#include <cstddef>
#include <cstdint>

namespace okey_moves_fuzz {

inline constexpr int kReaderCount = 14;

// Returns true when the reader accepted the body.
inline bool Run(const uint8_t *data, size_t size)
{
    if (size < 1)
        return true;
    using namespace OkeyPaket;
    const int reader = (data[0] & 0x0F) % kReaderCount;
    const TOkeyOyunTur tur = TOkeyOyunTur((data[0] >> 4) & 3);
    const bool icerden = (data[0] & 0x40) != 0;
    TMemoryStream s(data + 1, size - 1);
    try {
        switch (reader) {
        case 0: return CekilecekBlokOku(s).has_value();
        case 1: return AtilanlarBlokOku(s).has_value();
        case 2: return IstakaBlokOku(s, tur).has_value();
        case 3: return MasaDurumBlokOku(s, tur).has_value();
        case 4: return IzleCevabiOku(s, tur).has_value();
        case 5: return OturCevabiOku(s, tur, icerden).has_value();
        case 6: return YeniElOku(s, tur).has_value();
        case 7: return YeniElRaksizOku(s).has_value();
        case 8: return YanaAttiOku(s, tur).has_value();
        case 9: return GeriToplaOku(s).has_value();
        case 10: return SolaGeriKoyOku(s).has_value();
        case 11: return YerOkeyiOku(s).has_value();
        case 12: return AcmaAlaninaKoyOku(s).has_value();
        default: {
            // A run of packets of any kind, one after the other, as the table reads them.
            bool any = false;
            while (s.remaining() > 1) {
                const uint8_t next = s.readU8();
                switch (next % 6) {
                case 0: any |= YanaAttiOku(s, tur).has_value(); break;
                case 1: any |= AcmaAlaninaKoyOku(s).has_value(); break;
                case 2: any |= YerOkeyiOku(s).has_value(); break;
                case 3: any |= SolaGeriKoyOku(s).has_value(); break;
                case 4: any |= GeriToplaOku(s).has_value(); break;
                default: any |= YeniElOku(s, tur).has_value(); break;
                }
            }
            return any;
        }
        }
    } catch (const WireError &) {
        return false;
    }
}

} // namespace okey_moves_fuzz
