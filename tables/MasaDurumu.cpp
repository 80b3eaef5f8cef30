/*
 * Holds the seats in real-seat order and translates to the screen's order through m_yerDonusum, so
 * changing the user's seat moves no player record. MasaAcildi comes first for a table, since it
 * empties the seats and resets the map; YerDonusumuAyarla and Oturdu then fill them in. Setters
 * store the new value before they emit, so a slot reading the record back sees the new state, and
 * they stay silent when nothing changed. Lookups by nick go through nickSirasi, which depends on
 * the current map.
 */
#include "tables/MasaDurumu.h"

#include "protocol/TableOptions.h"
#include "tables/TablesLog.h"

namespace {

// The seat map: row = the user's own real seat, entry = the screen seat of each real seat.
constexpr std::array<std::array<uint8_t, 4>, 4> kYerTablosu{{
    {0, 1, 2, 3},
    {1, 0, 3, 2},
    {3, 2, 0, 1},
    {2, 3, 1, 0},
}};

} // namespace

TMasaDurumu::TMasaDurumu(QObject *parent) : QObject(parent) {}

void TMasaDurumu::MasaAcildi(TOyunNo oyun, uint8_t masaNo, const TMasaRec &secenekler, uint8_t oyunBasladi,
                             uint8_t siraKimde)
{
    m_oyun = oyun;
    m_masaNo = masaNo;
    m_secenekler = secenekler;
    // The argument replaces whatever started byte came inside the copied options.
    m_secenekler.oyunbasladi = oyunBasladi;
    m_koltuklar = {};
    m_yerDonusum = kYerTablosu[0];
    m_siraKimde = siraKimde;
    qCDebug(lcTables) << "table" << masaNo << "opened; penalty" << m_secenekler.cezali << "partners"
                      << m_secenekler.esli << "length" << m_secenekler.bitisleIlgili << "turn" << siraKimde;
    // Opening announces itself with degisti() alone, so a listener to koltukDegisti() or
    // siraDegisti() hears nothing of the emptied seats or the new turn.
    emit degisti();
}

bool TMasaDurumu::SecenekDegistir(uint8_t ozellikNo, uint8_t deger, bool &kural, bool &degistiMi)
{
    kural = false;
    degistiMi = false;
    const bool yazi = ApplyTableOptionChange(m_oyun, ozellikNo, deger, m_secenekler, kural, degistiMi, false);
    if (degistiMi)
        emit degisti();
    return yazi;
}

void TMasaDurumu::SetOyunBasladi(bool basladi)
{
    const uint8_t yeni = basladi ? 1 : 0;
    if (m_secenekler.oyunbasladi == yeni)
        return;
    m_secenekler.oyunbasladi = yeni;
    emit degisti();
}

// ---------------------------------------------------------------- seats

void TMasaDurumu::YerDonusumuAyarla(uint8_t benimYerNo)
{
    // Row 0 is never chosen here; MasaAcildi is what brings it back.
    if (benimYerNo == 0 || benimYerNo >= 4 || m_yerDonusum == kYerTablosu[benimYerNo])
        return;
    m_yerDonusum = kYerTablosu[benimYerNo];
    emit degisti();
}

uint8_t TMasaDurumu::GercekYeriEkranaCevir(uint8_t gercekYer) const
{
    return gercekYer < 4 ? m_yerDonusum[gercekYer] : 0;
}

uint8_t TMasaDurumu::EkraniGercekYereCevir(uint8_t ekranYer) const
{
    if (ekranYer > 3)
        return 0;
    // Each row holds 0..3 once, so one real seat matches. With the user at real seat 2 the row is
    // {3, 2, 0, 1}, and screen seat 1 gives real seat 3.
    for (uint8_t r = 0; r < 4; ++r)
        if (m_yerDonusum[r] == ekranYer)
            return r;
    return 0;
}

bool TMasaDurumu::Oturdu(uint8_t gercekYer, const QString &nick, int ikonNo)
{
    if (gercekYer >= 4)
        return false;
    const TKoltuk yeni{nick, ikonNo};
    // A repeated event succeeds without signals. The nick is not looked for at other seats, so a
    // player changing seats must first be taken off with Kalkti.
    if (m_koltuklar[gercekYer] == yeni)
        return true;
    m_koltuklar[gercekYer] = yeni;
    qCDebug(lcTables) << "seat" << gercekYer << "taken by" << nick;
    emit koltukDegisti(gercekYer);
    emit degisti();
    return true;
}

int TMasaDurumu::nickSirasi(const QString &nick) const
{
    // For a user at real seat 2 the real seats are tried as 2, 3, 1, 0.
    for (uint8_t e = 0; e < 4; ++e) {
        const uint8_t r = EkraniGercekYereCevir(e);
        if (m_koltuklar[r].nick == nick)
            return r;
    }
    return -1;
}

uint8_t TMasaDurumu::Kalkti(const QString &nick)
{
    const int r = nickSirasi(nick);
    if (r < 0)
        return kYerYok;
    TKoltuk &k = m_koltuklar[size_t(r)];
    // An empty nick can find a seat that is already empty; its number is returned but nothing is
    // announced.
    if (k != TKoltuk{}) {
        k = TKoltuk{};
        qCDebug(lcTables) << "seat" << r << "left by" << nick;
        emit koltukDegisti(uint8_t(r));
        emit degisti();
    }
    return uint8_t(r);
}

uint8_t TMasaDurumu::IkonDegisti(const QString &nick, int ikonNo)
{
    const int r = nickSirasi(nick);
    if (r < 0)
        return kYerYok;
    TKoltuk &k = m_koltuklar[size_t(r)];
    if (k.ikonNo != ikonNo) {
        k.ikonNo = ikonNo;
        emit koltukDegisti(uint8_t(r));
        emit degisti();
    }
    return uint8_t(r);
}

const TMasaDurumu::TKoltuk &TMasaDurumu::Koltuk(uint8_t gercekYer) const
{
    // Static, so the reference returned for a seat above 3 stays valid after the call.
    static const TKoltuk kBos;
    return gercekYer < 4 ? m_koltuklar[gercekYer] : kBos;
}

uint8_t TMasaDurumu::NickGercekYeri(const QString &nick) const
{
    const int r = nick.isEmpty() ? -1 : nickSirasi(nick);
    return r < 0 ? kYerYok : uint8_t(r);
}

int TMasaDurumu::OyuncuSayisi() const
{
    int n = 0;
    for (const TKoltuk &k : m_koltuklar)
        if (!k.nick.isEmpty())
            ++n;
    return n;
}

// ---------------------------------------------------------------- turn

void TMasaDurumu::SetSiraKimde(uint8_t gercekYerNo)
{
    if (m_siraKimde == gercekYerNo)
        return;
    m_siraKimde = gercekYerNo;
    emit siraDegisti(gercekYerNo);
    emit degisti();
}

void TMasaDurumu::SirayiGecir(int kisiSayisi)
{
    // Any count but 4 is taken as two seats. Seats 2 and 3 pass to 0 and 1 whatever the count.
    const bool dort = kisiSayisi == 4;
    switch (m_siraKimde) {
    case 0:
        SetSiraKimde(dort ? 3 : 1);
        break;
    case 1:
        SetSiraKimde(dort ? 2 : 0);
        break;
    case 2:
        SetSiraKimde(0);
        break;
    case 3:
        SetSiraKimde(1);
        break;
    default:
        break;
    }
}
