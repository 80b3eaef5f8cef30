#include "protocol/TcpSocket.h"
#include "protocol/WireEncoding.h"

#include <array>

// [len:1] text straight from the socket. The count is at most 255, so the bytes go to a small
// buffer on the stack; a time-out or a closed connection raises the socket's error and nothing
// is left behind.
QString ReadSocketByteLengthString(TcpSocket &client)
{
    const uint8_t n = client.readU8();
    if (n == 0)
        return QString();
    std::array<uint8_t, 255> buffer;
    client.readExact(buffer.data(), n);
    TMemoryStream temp(buffer.data(), n);
    return ReadFixedLengthString(temp, n);
}
