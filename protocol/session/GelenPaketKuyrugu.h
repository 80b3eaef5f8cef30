#pragma once

// A list of received packets waiting for the session's packet pump on the main thread, bounded
// in count and in bytes: the transport's reader thread adds at the back, the pump takes from the
// front in arrival order. A packet past either bound is refused (its caller then ends the
// connection): a real server never sends that much faster than the client plays it, and a
// flooding one can no longer grow the client without end. Once the list has run empty
// after a burst its memory is given back, so a flood leaves nothing behind.
//
// Owner: the session module (TDMBaglantiIsleri), which keeps two of them (the connection's own
// packets and the rest). Not locked itself: the session holds its queue lock around every call,
// from the reader thread and from the main thread alike.

#include "common/MemoryStream.h"

#include <cstddef>
#include <cstdint>
#include <vector>

// One received packet waiting in a queue: the stream (positioned behind its first byte) and
// that first byte, the command code. The entry owns the stream.
struct TKuyrukGorev
{
    TStreamPtr stream;
    uint8_t IlkByte = 0;
};

class TGelenPaketKuyrugu
{
public:
    // A list whose storage grew past this many entries is given a fresh one when it runs empty.
    static constexpr size_t kKucultmeEsigi = 64;

    TGelenPaketKuyrugu(size_t enFazlaPaket, size_t enFazlaBayt);

    // Adds the packet at the back and takes its stream; false (the entry left as it was) when
    // it would pass the count or the byte bound.
    bool Ekle(TKuyrukGorev &gorev);
    bool Bos() const { return m_bas == m_liste.size(); }
    // Takes the front packet; the list must not be empty.
    TKuyrukGorev Al();
    // The code of the i-th waiting packet from the front (i < Adet()).
    uint8_t IlkByte(size_t i) const { return m_liste[m_bas + i].IlkByte; }
    // Drops every waiting packet and gives the memory back.
    void Temizle();

    size_t Adet() const { return m_liste.size() - m_bas; }
    size_t Bayt() const { return m_bayt; }
    // Entries the list's storage holds room for now.
    size_t Kapasite() const { return m_liste.capacity(); }
    // The most packets that ever waited at once, and the packets refused past the bounds.
    size_t EnCokBekleyen() const { return m_enCokBekleyen; }
    uint64_t Reddedilen() const { return m_reddedilen; }

private:
    static size_t boyu(const TKuyrukGorev &g) { return g.stream ? g.stream->size() : 0; }

    std::vector<TKuyrukGorev> m_liste; // the waiting packets are m_liste[m_bas..]
    size_t m_bas = 0;
    size_t m_bayt = 0;
    size_t m_enFazlaPaket;
    size_t m_enFazlaBayt;
    size_t m_enCokBekleyen = 0;
    uint64_t m_reddedilen = 0;
};
