// The online table surface's turn and time: whose turn it is, what it gives its move timer
// (TMasaHamleSuresi) and hears from it, starting and ending a game, and the warning band's Start /
// New game button; the band and the balloon alert themselves are a TMasaUyarilari the surface
// owns. Member functions of TOyunMasasiYuzey (owned by the game frame); main thread only.

#include "tables/OyunMasasiYuzey.h"

#include "tables/OyunMasasiYuzeyOrtak.h"
#include "common/GameCatalogue.h"
#include "common/UiTexts.h"
#include "protocol/session/requests/TableRequests.h"
#include "tables/IAltYapiKabuk.h"
#include "tables/MasaListesi.h"
#include "tables/MasaUyarilari.h"
#include "tables/TablesLog.h"

using namespace oyunmasasiyuzey;

// ================================================================ balloon alert

// The notices exist from the end of the surface's building until its end.
void TOyunMasasiYuzey::BalonUyariGoster(const QString &mesaj, int sure)
{
    if (m_uyarilar)
        m_uyarilar->BalonGoster(mesaj, sure);
}

void TOyunMasasiYuzey::BalonUyariGizle()
{
    if (m_uyarilar)
        m_uyarilar->BalonGizle();
}

void TOyunMasasiYuzey::BalonUyariBeklet(bool beklet)
{
    if (m_uyarilar)
        m_uyarilar->BalonuBeklet(beklet);
}

// ================================================================ turn, move timer, start

bool TOyunMasasiYuzey::SiraBendeMi(bool oyunBaslamasinaBak) const
{
    // Three things must hold: a connection, a player's place at the table (exactly 1 counts), and
    // the turn standing at the seat the connection gives as ours. Without the flag the answer can
    // be true before the game has started.
    if (!m_baglanti || m_baglanti->OyuncuMuyum() != 1 || m_durum->SiraKimde() != m_baglanti->MasadakiYerim())
        return false;
    return !oyunBaslamasinaBak || GetOyunBasladi();
}

bool TOyunMasasiYuzey::SiraEsimdeMi() const
{
    return m_kabuk && m_durum->SiraKimde() == m_kabuk->EsiminGercekYerNosunuVer();
}

// The strict test for a move: our turn, a started game and a full table. SiraBendeMi(false) alone
// does not allow one.
bool TOyunMasasiYuzey::HamleYapabilirmiyim() const { return SiraBendeMi(true) && OyuncuSayisiTamMi(); }

void TOyunMasasiYuzey::setBatakEsliIhaleyiAlan(int gercekYerNo)
{
    // The winning bidder is kept only for partnered Batak with bidding; for other games the field
    // stays as it was. -1 means nobody, and it is put back at the start, end and reset of a game.
    if (m_oyunNo == xxBatak && m_masaOzellik.esli == 1 && m_masaOzellik.ihaleli == 1)
        m_esliBatakIhaleyiAlan = gercekYerNo;
}

void TOyunMasasiYuzey::SetKatsayiArttir()
{
    // Stops at 255 instead of counting on.
    if (m_katsayi < 255)
        ++m_katsayi;
}

bool TOyunMasasiYuzey::SetSiraKimde(uint8_t gercekYerNo, TOynamaSureTur sureTur, ui::LabelWidget *geriSayLabel)
{
    // Seats count from 0, so on a four-seat table 4 is refused, and the turn stays where it was.
    if (gercekYerNo >= m_kackisilik)
        return false;
    m_durum->SetSiraKimde(gercekYerNo);
    // The turn is recorded even at a table that is short of players or not started; only the timer
    // and the signal wait for both. The result says whether the turn is ours, not whether a move
    // may be made.
    if (OyuncuSayisiTamMi() && GetOyunBasladi()) {
        SureBarBaslat(sureTur, geriSayLabel);
        SignalOwnTurn();
    }
    return SiraBendeMi(false);
}

void TOyunMasasiYuzey::AdvanceTurn() { m_durum->SirayiGecir(m_kackisilik); }

TSiraGecisi TOyunMasasiYuzey::SirayiGecir(TOynamaSureTur sureTur, ui::LabelWidget *geriSayLabel)
{
    // The turn moves first, because the signal and the result below are both worked out from the
    // new seat.
    AdvanceTurn();
    if (OyuncuSayisiTamMi() && GetOyunBasladi()) {
        SureBarBaslat(sureTur, geriSayLabel);
        SignalOwnTurn();
    }
    return TSiraGecisi{SiraBendeMi(false), m_durum->SiraKimde()};
}

void TOyunMasasiYuzey::SureBarBaslat(TOynamaSureTur sureTur, ui::LabelWidget *geriSayLabel)
{
    m_sure->Baslat(sureTur, geriSayLabel);
}

void TOyunMasasiYuzey::YarimdiOyuncuGeldiSureBariniBaslat()
{
    // Restarts without the full-table and started checks that SetSiraKimde makes, so the caller
    // must know that play can go on.
    m_sure->YenidenBaslat();
    SignalOwnTurn();
}

void TOyunMasasiYuzey::SureBariniDurdur(bool ekrandanKaldir) { m_sure->Durdur(ekrandanKaldir); }

void TOyunMasasiYuzey::TimerlariDurdur()
{
    // Stops the counting only; SureBariniDurdur is the call that can also take the bar off the
    // screen.
    m_sure->SayaciDurdur();
    if (m_ozelIptalTimer)
        m_ozelIptalTimer->stop();
    if (m_uyarilar)
        m_uyarilar->BalonSayaciniDurdur();
}

// Called for other players' turns as well, with false, so the timer learns both cases.
void TOyunMasasiYuzey::SignalOwnTurn() { m_sure->SiraSinyali(SiraBendeMi(false)); }

// ---------------------------------------------------------------- what the move timer decided

void TOyunMasasiYuzey::hamleSuresiOtomatikOyna(TOynamaSureTur sureTur)
{
    if (m_kabuk)
        m_kabuk->OyunIsleri().RaiseGameEvent(aeOtomatikOyna, MoveTimeKindName(sureTur), QString());
}

void TOyunMasasiYuzey::hamleSuresiMasadanCikar()
{
    // The table's number is noted with the room before leaving, while the surface is still at that
    // table.
    if (IOyunMasasiYuzeyKancalari *o = oda())
        o->masadanAtildiklarimaEkle(m_masano);
    MasadanAyril(false, GetUiText(462));
}

void TOyunMasasiYuzey::hamleSuresiUyarisi(const QString &mesaj, bool diyalog)
{
    if (diyalog)
        Ipucu(mesaj, 4000, 2);
    else
        BalonUyariGoster(mesaj, 3000);
}

void TOyunMasasiYuzey::SetOyunBasladi()
{
    m_esliBatakIhaleyiAlan = -1;
    // Read before the state changes below, since it must tell the table's first start from a later
    // game. Only the first start updates the room's list and hides the band.
    const bool onceden = m_masaOzellik.oyunbasladi == 1;
    m_durum->SetOyunBasladi(true);
    // The room's list shows the table as started from its first game on.
    if (!onceden && m_masaListesi)
        m_masaListesi->SetOyunBasladi(m_masano, 1, false);
    m_sure->YeniOyun();
    if (!onceden)
        UyariBandiGizle();
}

void TOyunMasasiYuzey::SetOyunBitti()
{
    m_esliBatakIhaleyiAlan = -1;
    m_durum->SetOyunBasladi(false);
    HediyeleriSifirla();
    SureBariniDurdur(true);
    // The room's list shows the table waiting again, in its colour for that.
    if (m_masaListesi)
        m_masaListesi->SetOyunBasladi(m_masano, 0, true);
    UyariBandiGizle();
    // Three endings: a watcher gets a passing notice, a player at a full table gets the New game
    // button, and a player at a table short of someone gets neither, the band having just been
    // hidden.
    if (!OyuncuMuyum())
        BalonUyariGoster(GetUiText(529), 2500);
    else if (OyuncuSayisiTamMi())
        UyariBandiGoster(2, QString());
}

void TOyunMasasiYuzey::YarimOyunuSifirla()
{
    // Clears the same game state as SetOyunBitti, but leaves the room's list alone and offers no
    // new game.
    SureBariniDurdur(true);
    m_durum->SetOyunBasladi(false);
    m_esliBatakIhaleyiAlan = -1;
    HediyeleriSifirla();
    UyariBandiGizle();
}

// Starts the wait that HandleWarningBandButton checks before it lets Start through.
void TOyunMasasiYuzey::OyunOzellikDegistirmeZamaniniIsaretle() { m_oyunOzellikDegistirmeZaman = Simdi(); }

// ---------------------------------------------------------------- warning band

void TOyunMasasiYuzey::UyariBandiGoster(uint8_t butonTur, const QString &Mesaj)
{
    if (m_uyarilar)
        m_uyarilar->BantGoster(butonTur, Mesaj);
}

void TOyunMasasiYuzey::UyariBandiGizle()
{
    if (m_uyarilar)
        m_uyarilar->BantGizle();
}

// 0 matches neither button in HandleWarningBandButton, so a press without the notices does
// nothing.
uint8_t TOyunMasasiYuzey::uyariBandiButonTur() const { return m_uyarilar ? m_uyarilar->BantButonTur() : 0; }

void TOyunMasasiYuzey::HandleWarningBandButton()
{
    const uint8_t tur = uyariBandiButonTur();
    if (tur == 1) {
        // Start is held back until kBaslatBeklemeMs has passed since the last change of the game's
        // settings. The band stays up, so the player can press again; with no change recorded
        // there is no wait.
        if (m_oyunOzellikDegistirmeZaman && Simdi() - *m_oyunOzellikDegistirmeZaman < kBaslatBeklemeMs) {
            Ipucu(GetUiText(487), 4000, 1);
            return;
        }
        // Hidden before the player count is checked, so the button also goes when someone has left
        // meanwhile.
        UyariBandiGizle();
        if (!OyuncuSayisiTamMi())
            return;
        // Tavla and Dama start here at once, with seat 0 to move. The turn is set before the game
        // is marked as started, and the request to the server follows for these games as for the
        // rest.
        if (IsTavlaOrDama(m_oyunNo)) {
            SetSiraKimde(0, osHamle, nullptr);
            SetOyunBasladi();
            if (m_kabuk)
                m_kabuk->OyunIsleri().RaiseGameEvent(aeOyunuBaslataBastim, QString(), QString());
        }
        if (m_baglanti)
            OyunuBaslatGonder(*m_baglanti);
    } else if (tur == 2) {
        if (OyuncuSayisiTamMi()) {
            // The button gives way to a text with button kind 0, which this method ignores, so the
            // request is not sent again by a second press.
            UyariBandiGoster(0, GetUiText(466));
            if (m_baglanti)
                YeniOyunaBastimGonder(*m_baglanti);
        } else {
            UyariBandiGizle();
        }
    }
}
