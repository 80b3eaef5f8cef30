#pragma once

// The unique numbers that make component names distinct ("frGirisEkrani" + n). Each owner (the
// main form, the screen context) keeps its own counter with its own range: it counts 1, 2, ...
// up to enBuyuk and then goes on from tasinca. Thread-safe.

#include <mutex>

class TTekilIsimSayaci
{
public:
    TTekilIsimSayaci(int enBuyuk, int tasinca) : m_enBuyuk(enBuyuk), m_tasinca(tasinca) {}

    int TekilIsimNumaraVer()
    {
        std::lock_guard<std::mutex> kilit(m_kilit);
        ++m_deger;
        if (m_deger > m_enBuyuk)
            m_deger = m_tasinca;
        return m_deger;
    }
    // The last number given; the next is one more (tests start near the wrap).
    void setDeger(int v)
    {
        std::lock_guard<std::mutex> kilit(m_kilit);
        m_deger = v;
    }

private:
    std::mutex m_kilit;
    const int m_enBuyuk;
    const int m_tasinca;
    int m_deger = 0;
};
