#pragma once

// A stand-in of the client's byte stream for the request builders' planted tree.

#include <memory>

class TMemoryStream
{
public:
    void writeU8(unsigned char) {}
};
using TStreamPtr = std::shared_ptr<TMemoryStream>;
inline TStreamPtr makeStream() { return std::make_shared<TMemoryStream>(); }
