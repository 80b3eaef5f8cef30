/*
 * Plays the game server's side of the key exchange and the login challenge. Each accepted
 * connection gets a framing that takes 34 raw bytes, turns them into the AES key and then reads
 * numbered frames; a lone 0xE3 is answered with the challenge text. That text is shared by the
 * setter and the frame handler under m_lock.
 */
#include "tests/support/fake/FakeGameServer.h"

#include "protocol/ProtocolConstants.h"

#include <utility>

namespace fake {

// ---- Game server ----

std::optional<std::string> FakeGameServer::keyFromAnnouncement(const Bytes &prefix)
{
    if (prefix.size() != 34 || prefix[0] != 0xED || prefix[1] != 32)
        return std::nullopt;
    // The client moved every character up by the shared shift and swapped the ends.
    std::string key;
    // The cast wraps the subtraction modulo 256, undoing a shift that passed 255.
    for (size_t i = 2; i < prefix.size(); ++i)
        key.push_back(char(uint8_t(prefix[i] - ProtocolConstants::kSwapEndsShift)));
    std::swap(key.front(), key.back());
    return key;
}

// XORs each digit of A with the digit of B at the same place, B repeating when it is shorter, and
// joins the results as decimal text: "12345\67" gives 7, 5, 5, 3, 3, so "75533". One result can
// take two digits, as 9 ^ 6 = 15.
std::string FakeGameServer::expectedAnswer(const std::string &challenge)
{
    const size_t slash = challenge.find('\\');
    if (slash == std::string::npos)
        return {};
    const std::string a = challenge.substr(0, slash);
    const std::string b = challenge.substr(slash + 1);
    if (a.empty() || b.empty())
        return {};
    std::string out;
    for (size_t i = 0; i < a.size(); ++i) {
        const char x = a[i];
        const char y = b[i % b.size()];
        if (x < '0' || x > '9' || y < '0' || y > '9')
            return {};
        out += std::to_string((x - '0') ^ (y - '0'));
    }
    return out;
}

FakeGameServer::FakeGameServer()
{
    m_server.setOnAccept([this](FakePeer &peer) {
        Framing f;
        f.width = LengthWidth::Four;
        f.numbered = true;
        f.rawPrefix = 34;
        f.keyFromPrefix = [](const Bytes &prefix) -> std::optional<AesKey> {
            auto key = keyFromAnnouncement(prefix);
            if (!key)
                return std::nullopt;
            return keyFromText(QString::fromLatin1(key->data(), qsizetype(key->size())));
        };
        peer.setFraming(f);
        peer.setOnFrame([this](FakePeer &p, const DecodedFrame &frame) {
            if (frame.decoded && frame.payload == Bytes{0xE3}) {
                std::string challenge;
                {
                    std::lock_guard lock(m_lock);
                    challenge = m_challenge;
                }
                Bytes payload{0x54};
                putByteString(payload, challenge);
                p.sendFrame(payload);
            }
        });
    });
}

FakeGameServer::~FakeGameServer()
{
    // Needed in the body: m_server is declared first and so destroyed last, after the lock and the
    // challenge its handlers use.
    m_server.stop();
}

void FakeGameServer::setChallenge(const std::string &text)
{
    std::lock_guard lock(m_lock);
    m_challenge = text;
}

} // namespace fake
