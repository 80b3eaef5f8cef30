#pragma once

// Request builders written every way the compiler takes them; only ListedPacket is listed.

#include "common/MemoryStream.h"

#include <memory>

TStreamPtr ListedPacket();
// The stream type spelt out, made with make_shared.
std::shared_ptr<TMemoryStream> MadeWithMakeShared(int kod);
// The type on the line before the name.
TStreamPtr
LineBeforeTheName(int kod);
// A body in the header.
inline TStreamPtr InlineInAHeader()
{
    TStreamPtr s = makeStream();
    s->writeU8(7);
    return s;
}
// A trailing return type.
auto TrailingReturn(int kod) -> TStreamPtr;
// Not a builder.
int NotABuilder();
