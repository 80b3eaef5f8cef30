/*
 * Defines stream-returning functions in several declaration styles. Those taking kod narrow it to
 * one byte, so 300 is written as 44.
 */
#include "protocol/Planted.h"
#include "protocol/handlers/Okuyucu.h"

TStreamPtr ListedPacket() { return makeStream(); }

std::shared_ptr<TMemoryStream> MadeWithMakeShared(int kod)
{
    auto s = std::make_shared<TMemoryStream>();
    s->writeU8(static_cast<unsigned char>(kod));
    return s;
}

TStreamPtr
LineBeforeTheName(int kod)
{
    TStreamPtr s = makeStream();
    s->writeU8(static_cast<unsigned char>(kod));
    return s;
}

auto TrailingReturn(int kod) -> TStreamPtr
{
    TStreamPtr s = makeStream();
    s->writeU8(static_cast<unsigned char>(kod));
    return s;
}

int NotABuilder() { return 1; }

// Ignores its argument and returns a null pointer, so the result must not be dereferenced.
TStreamPtr GelenAkisiVer(TMemoryStream &) { return nullptr; }
