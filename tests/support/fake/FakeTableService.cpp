/*
 * Plays the table and lobby side of a game service for several clients at once. Accepting a
 * connection gives it a nick, then installs the key setup and a frame handler. Each decoded frame
 * with a payload reaches one switch on its first byte, which reads or changes the seats and
 * answers the sender, the other peers or everyone. Handlers run on the peers' own threads, so one
 * lock guards nicks and tables.
 */
#include "tests/support/fake/FakeTableService.h"

#include "tests/support/fake/FakeAddressServer.h"
#include "tests/support/fake/FakeGameServer.h"

namespace fake {

namespace {

// Reads a one-byte-length text at pos; false when the payload is too short.
bool getString(const Bytes &p, size_t &pos, std::string &out)
{
    if (pos >= p.size())
        return false;
    const size_t n = p[pos];
    // A length of 0 is valid and gives an empty text. With pos 2 and n 3 the payload needs at
    // least 6 bytes; if it falls short, pos and out stay unchanged.
    if (pos + 1 + n > p.size())
        return false;
    out.assign(reinterpret_cast<const char *>(p.data() + pos + 1), n);
    pos += 1 + n;
    return true;
}

} // namespace

FakeTableService::FakeTableService(std::vector<std::string> nicks) : m_nicks(std::move(nicks))
{
    m_server.setOnAccept([this](FakePeer &peer) {
        {
            std::lock_guard lock(m_lock);
            const size_t i = m_peerNicks.size();
            // Stored before the peer starts, so its first frame already finds a nick. With two
            // nicks given, the third connection has i = 2 and becomes oyuncu3.
            m_peerNicks.emplace_back(&peer, i < m_nicks.size() ? m_nicks[i] : "oyuncu" + std::to_string(i + 1));
        }
        Framing f;
        f.width = LengthWidth::Four;
        f.numbered = true;
        f.rawPrefix = 34;
        f.keyFromPrefix = [](const Bytes &prefix) -> std::optional<AesKey> {
            auto key = FakeGameServer::keyFromAnnouncement(prefix);
            if (!key)
                return std::nullopt;
            // The announced key bytes pass through Latin-1, one character per byte, before the
            // text is turned into the frame key.
            return keyFromText(QString::fromLatin1(key->data(), qsizetype(key->size())));
        };
        peer.setFraming(f);
        peer.setOnFrame([this](FakePeer &p, const DecodedFrame &frame) {
            // onFrame reads p[0] unchecked, so empty payloads must stop here.
            if (frame.decoded && !frame.payload.empty())
                onFrame(p, frame.payload);
        });
    });
}

FakeTableService::~FakeTableService()
{
    // m_server is declared first and so destroyed last; it is stopped here while the nicks, tables
    // and lock its callbacks use still exist.
    m_server.stop();
}

// Matches by address. The caller holds m_lock; taking it again here would deadlock.
std::string FakeTableService::nickOf(const FakePeer &peer) const
{
    for (const auto &[p, n] : m_peerNicks)
        if (p == &peer)
            return n;
    return {};
}

// Relies on entry i of m_peerNicks belonging to the server's peer i, so entries are appended on
// accept and never erased. The caller holds m_lock.
FakePeerPtr FakeTableService::peerOf(const std::string &nick) const
{
    for (size_t i = 0; i < m_peerNicks.size(); ++i)
        if (m_peerNicks[i].second == nick)
            return m_server.peer(i);
    return nullptr;
}

void FakeTableService::toAll(const Bytes &payload)
{
    for (size_t i = 0; i < m_server.peerCount(); ++i)
        if (FakePeerPtr p = m_server.peer(i))
            p->sendFrame(payload);
}

std::string FakeTableService::seat(uint8_t table, uint8_t seatNo) const
{
    std::lock_guard lock(m_lock);
    auto it = m_tables.find(table);
    return it == m_tables.end() || seatNo >= 4 ? std::string() : it->second.seats[seatNo];
}

void FakeTableService::onFrame(FakePeer &peer, const Bytes &p)
{
    // Held until the replies are sent, so two requests cannot interleave. seat() takes the same
    // non-recursive lock and must not be called from here.
    std::lock_guard lock(m_lock);
    const std::string me = nickOf(peer);
    const uint8_t code = p[0];
    switch (code) {
    case 0xE3: {
        Bytes out{0x54};
        putByteString(out, "12345\\67");
        peer.sendFrame(out);
        break;
    }
    case 0x01: {
        const uint8_t table = m_nextTable++;
        Table &t = m_tables[table];
        t.owner = me;
        t.seats[0] = me;
        peer.sendFrame({0x02, table});
        Bytes out{0x03};
        putByteString(out, me);
        out.push_back(table);
        out.insert(out.end(), p.begin() + 1, p.end());
        toAll(out);
        break;
    }
    case 0x06: {
        if (p.size() < 3)
            break;
        const uint8_t table = p[1], seatNo = p[2];
        auto it = m_tables.find(table);
        const bool free = it != m_tables.end() && seatNo < 4 && it->second.seats[seatNo].empty();
        // An unknown table, a seat above 3 and a taken seat are all refused with 6, which is no
        // valid seat number. A refusal is these 7 bytes; an accepted reply grows to 17.
        Bytes out{0x07, table, uint8_t(free ? seatNo : 6), 0, 0, 0, 0};
        if (!free) {
            peer.sendFrame(out);
            break;
        }
        it->second.seats[seatNo] = me;
        out.push_back(0); // not running
        out.push_back(0); // turn
        out.insert(out.end(), 8, 0); // gift pairs
        peer.sendFrame(out);
        Bytes sat{0x08};
        putByteString(sat, me);
        sat.push_back(table);
        sat.push_back(seatNo);
        sat.push_back(0);
        toAll(sat);
        break;
    }
    case 0x0c: {
        if (p.size() < 2)
            break;
        // The table number is echoed without a lookup, and watching takes no seat.
        Bytes out{0x0d, 1, p[1], 0};
        out.insert(out.end(), 8, 0);
        out.push_back(0);
        peer.sendFrame(out);
        break;
    }
    case 0x14: {
        for (const auto &[no, t] : m_tables) {
            if (t.owner != me)
                continue;
            Bytes out{0x29, no};
            for (int s = 0; s < 4; ++s)
                putI32(out, 1500 + 10 * s);
            for (int s = 0; s < 4; ++s)
                out.push_back(s == 0 ? 1 : 0);
            toAll(out);
        }
        break;
    }
    case 0x04: {
        for (auto &[no, t] : m_tables)
            for (auto &s : t.seats)
                if (s == me) {
                    // Only the seat is freed: the table keeps its owner, so an opener who has left
                    // can still trigger 0x14.
                    s.clear();
                    Bytes left{0x05, no};
                    putByteString(left, me);
                    putByteString(left, "");
                    for (size_t i = 0; i < m_server.peerCount(); ++i)
                        if (FakePeerPtr q = m_server.peer(i); q && q.get() != &peer)
                            q->sendFrame(left);
                }
        Bytes out{0x04, 0, 1};
        putByteString(out, me);
        peer.sendFrame(out);
        break;
    }
    case 0x40:
    case 0x58: {
        Bytes out{uint8_t(code == 0x40 ? 0x49 : 0x5c), uint8_t(m_peerNicks.size())};
        // Scores follow connection order: three nicks get 3000, 2900 and 2800.
        int32_t score = 3000;
        for (const auto &[ptr, n] : m_peerNicks) {
            putI32(out, score);
            score -= 100;
            if (code == 0x58)
                out.push_back(0);
            putByteString(out, n);
        }
        peer.sendFrame(out);
        break;
    }
    case 0x32: {
        Bytes out{0x33, 0};
        for (const auto &[ptr, n] : m_peerNicks)
            if (n != me) {
                putByteString(out, n);
                // Byte 1 is the count, raised per nick because the asker is left out.
                ++out[1];
            }
        peer.sendFrame(out);
        break;
    }
    case 0x48:
        peer.sendFrame({0x48, 'O', 'd', 'a', '1', ',', 'O', 'd', 'a', '2', '|', '|'});
        break;
    case 0xbb: {
        // count, the watchers' nicks, size, the frame
        size_t pos = 1;
        if (pos >= p.size())
            break;
        const size_t count = p[pos++];
        std::vector<std::string> watchers;
        std::string n;
        for (size_t i = 0; i < count && getString(p, pos, n); ++i)
            watchers.push_back(n);
        if (watchers.size() != count || pos + 4 > p.size())
            break;
        const uint32_t size = getU32(p.data() + pos);
        pos += 4;
        // pos is at most p.size() here, so the subtraction cannot wrap. For one two-letter
        // watcher, pos goes 1, 2, 5, 9; a 12-byte payload then has room for a size of up to 3.
        if (size > p.size() - pos)
            break;
        Bytes out{0xbb};
        putByteString(out, me);
        putU32(out, size);
        out.insert(out.end(), p.begin() + long(pos), p.begin() + long(pos + size));
        for (const auto &w : watchers)
            if (FakePeerPtr q = peerOf(w))
                q->sendFrame(out);
        break;
    }
    case 0xc5: {
        if (p.size() < 2)
            break;
        Bytes out{0xc5};
        // The flag is the first character of the text, so a three-letter nick goes out as a
        // four-byte string. Nonzero values are sent as 1.
        putByteString(out, std::string(1, char(p[1] ? 1 : 0)) + me);
        for (size_t i = 0; i < m_server.peerCount(); ++i)
            if (FakePeerPtr q = m_server.peer(i); q && q.get() != &peer)
                q->sendFrame(out);
        break;
    }
    default:
        break;
    }
}

} // namespace fake
