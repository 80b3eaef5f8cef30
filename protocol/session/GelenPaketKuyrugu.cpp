#include "protocol/session/GelenPaketKuyrugu.h"

#include <algorithm>
#include <utility>

namespace {

// Taken entries at the front are moved out of the storage once there are this many and they
// make up half of it, so a list that never runs empty does not grow at its back for ever.
constexpr size_t kOnBosluguSiniri = 1024;

} // namespace

TGelenPaketKuyrugu::TGelenPaketKuyrugu(size_t enFazlaPaket, size_t enFazlaBayt)
    : m_enFazlaPaket(enFazlaPaket), m_enFazlaBayt(enFazlaBayt)
{
}

bool TGelenPaketKuyrugu::Ekle(TKuyrukGorev &gorev)
{
    const size_t bayt = boyu(gorev);
    if (Adet() >= m_enFazlaPaket || bayt > m_enFazlaBayt - std::min(m_bayt, m_enFazlaBayt)) {
        ++m_reddedilen;
        return false;
    }
    if (m_bas >= kOnBosluguSiniri && m_bas * 2 >= m_liste.size()) {
        m_liste.erase(m_liste.begin(), m_liste.begin() + std::ptrdiff_t(m_bas));
        m_bas = 0;
    }
    m_liste.push_back(std::move(gorev));
    m_bayt += bayt;
    m_enCokBekleyen = std::max(m_enCokBekleyen, Adet());
    return true;
}

TKuyrukGorev TGelenPaketKuyrugu::Al()
{
    TKuyrukGorev g = std::move(m_liste[m_bas]);
    ++m_bas;
    m_bayt -= std::min(m_bayt, boyu(g));
    if (m_bas == m_liste.size()) {
        // Run empty: the storage of a burst goes back; a small one is kept for the next packets.
        if (m_liste.capacity() > kKucultmeEsigi)
            std::vector<TKuyrukGorev>().swap(m_liste);
        else
            m_liste.clear();
        m_bas = 0;
        m_bayt = 0;
    }
    return g;
}

void TGelenPaketKuyrugu::Temizle()
{
    std::vector<TKuyrukGorev>().swap(m_liste);
    m_bas = 0;
    m_bayt = 0;
}
