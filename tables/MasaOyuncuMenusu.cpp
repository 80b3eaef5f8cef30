// The player menu of the online table and what its rows do (see MasaOyuncuMenusu.h).

#include "tables/MasaOyuncuMenusu.h"

#include "common/Rounding.h"
#include "common/UiTexts.h"
#include "protocol/TableOptions.h"
#include "protocol/session/requests/ExtendedRequests.h"
#include "protocol/session/requests/TableRequests.h"
#include "tables/MasaYuzeyBaglantisi.h"
#include "tables/OyunMasasiYuzeyOrtak.h"
#include "tables/frHediyeGonder.h"
#include "tables/frOyunMasasiNickTik.h"
#include "ui/dialogs/DmMyDialog.h"

#include <QPointer>
#include <QTimer>

using namespace oyunmasasiyuzey;

// Builds the player menu for a nick and carries out the row the user picks. Goster makes the menu,
// whose callback calls Secildi; that only stores the row and nick and lets SecileniYap close the
// menu and act one event-loop turn later. The rows ask the owner for the connection again instead
// of keeping it, and do nothing without one. A vote lives in three fields, its start time, its
// nick and its count of yes answers, which OylamaBaslat sets together and OylamaCevabiGeldi reads.
TMasaOyuncuMenusu::TMasaOyuncuMenusu(IMasaOyuncuMenusuSahibi &sahip, TOyunNo oyunNo, int kackisilik, double XCarpan,
                                     double YCarpan, float ekrH)
    : m_sahip(sahip), m_oyunNo(oyunNo), m_kackisilik(kackisilik), XCarpan(XCarpan), YCarpan(YCarpan), m_ekrH(ekrH)
{
}

void TMasaOyuncuMenusu::Goster(const QString &nick)
{
    IMasaYuzeyBaglantisi *baglanti = m_sahip.oyuncuMenusuBaglantisi();
    if (!baglanti)
        return;
    const uint8_t e = m_sahip.oyuncuMenusuEkranYeri(nick);
    const bool oturuyor = e != kYerYok;
    const bool kendim = nick == baglanti->Nickim();
    // The order matters: the seat test comes before EkraniGercekYereCevir, so a nick without a
    // badge (seat 10) is never converted to a real seat.
    const bool hediye = !kendim && !baglanti->BenMisafirmiyim() && m_sahip.OyuncuMuyum() &&
                        GameProtocolLevel(m_oyunNo) >= 2 && oturuyor &&
                        !m_sahip.SeatHasGift(m_sahip.EkraniGercekYereCevir(e));
    TDmMyDialog *d = m_sahip.oyuncuMenusuDialogu();
    if (!d)
        return;
    auto *menu = new TfrOyunMasasiNickTik(m_sahip.oyuncuMenusuEbeveyni(), nick, kendim,
                                          baglanti->MasaSahibimiyim() != 0, m_sahip.GetOyunBasladi(), m_kackisilik,
                                          hediye, XCarpan, YCarpan,
                                          [this](uint8_t no, const QString &n) { Secildi(no, n); },
                                          d->TekilisimNumaraVer());
    // The row count sets the menu's height: 4 rows, 5 for another player's menu at a table of more
    // than two seats, and one more with the gift row.
    const int n = (!kendim && m_kackisilik > 2 ? 5 : 4) + (hediye ? 1 : 0);
    const double ekrH = d->ekran().DikeyEkranW > 0 ? double(d->ekran().DikeyEkranW) : double(m_ekrH);
    // Each row is 36 units high with 2 between rows, so 5 rows take 2 * 4 + 36 * 5 = 188 units
    // before scaling; oran is that height as a share of the screen height.
    const double oran = (2.0 * (n - 1) + 36.0 * n) * YCarpan / ekrH;
    d->MyFrameDialog(menu, 0, oran, true, 1, 0, RoundToInt(180 * XCarpan), RoundToInt((2.0 * (n - 1) + 36.0 * n) * YCarpan));
    menu->SonradanAyarla();
}

void TMasaOyuncuMenusu::Secildi(uint8_t seciliNo, const QString &nick)
{
    // A second choice made before the timer fires overwrites this one; the first SecileniYap then
    // carries out the later row.
    m_seciliNo = seciliNo;
    m_seciliNick = nick;
    // With this as the timer's context, the call is dropped if the object is destroyed first.
    QTimer::singleShot(0, this, [this] { SecileniYap(); });
}

void TMasaOyuncuMenusu::SecileniYap()
{
    if (TDmMyDialog *d = m_sahip.oyuncuMenusuDialogu())
        d->frYokEt(1);
    // A local copy, so the nick handed to the row stays the same even if m_seciliNick is set again
    // while the row runs.
    const QString nick = m_seciliNick;
    switch (m_seciliNo) {
    case 1:
        m_sahip.oyuncuMenusuOzelSohbet(nick);
        break;
    case 2:
        MasadanAt(nick);
        break;
    case 3:
        OylamaBaslat(nick);
        break;
    case 4:
        m_sahip.oyuncuMenusuPuanim();
        break;
    case 5:
        m_sahip.oyuncuMenusuIkon();
        break;
    case 6:
        HediyeDialoguAc(nick);
        break;
    default:
        break;
    }
    // Row 0 matches no case, so a further queued SecileniYap does not repeat the row.
    m_seciliNo = 0;
}

// A guest gets a hint, while a member who does not own the table gets false silently; callers just
// return on false.
bool TMasaOyuncuMenusu::SahipIslemi(IMasaYuzeyBaglantisi &baglanti)
{
    if (baglanti.BenMisafirmiyim()) {
        m_sahip.Ipucu(GetUiText(170), 4000, 1);
        return false;
    }
    return baglanti.MasaSahibimiyim() != 0;
}

void TMasaOyuncuMenusu::MasadanAt(const QString &nick)
{
    IMasaYuzeyBaglantisi *baglanti = m_sahip.oyuncuMenusuBaglantisi();
    if (!baglanti || !SahipIslemi(*baglanti))
        return;
    // While the game runs, only a nick without a badge can be put off directly; a seated player
    // needs the vote in OylamaBaslat.
    if (m_sahip.GetOyunBasladi() && m_sahip.oyuncuMenusuEkranYeri(nick) != kYerYok) {
        m_sahip.Ipucu(GetUiText(474), 4000, 1);
        return;
    }
    const uint8_t op = baglanti->OpNoVer(nick);
    if (op == 1 || op == 2) {
        m_sahip.Ipucu(GetUiText(475), 4000, 1);
        return;
    }
    MasadanAtGonder(*baglanti, nick);
}

// The checks stop at the first that fails, and the vote's fields change only after all have
// passed, so a refused try neither restarts the waiting time nor clears the count.
void TMasaOyuncuMenusu::OylamaBaslat(const QString &nick)
{
    IMasaYuzeyBaglantisi *baglanti = m_sahip.oyuncuMenusuBaglantisi();
    if (m_kackisilik < 4 || !baglanti || !SahipIslemi(*baglanti))
        return;
    if (!m_sahip.GetOyunBasladi() || m_sahip.oyuncuMenusuEkranYeri(nick) == kYerYok) {
        m_sahip.Ipucu(GetUiText(476), 4000, 1);
        return;
    }
    if (!m_sahip.OyuncuSayisiTamMi()) {
        m_sahip.Ipucu(GetUiText(477), 4000, 1);
        return;
    }
    if (baglanti->ParaliCesitNom() == 0) {
        m_sahip.oyuncuMenusuSuperOl();
        return;
    }
    const qint64 simdi = m_sahip.oyuncuMenusuSimdi();
    // The first vote passes because no time is stored yet. With the 30 s interval, a vote at
    // 100000 blocks another at 129999 and allows one at 130000.
    if (m_oylamaZaman && simdi - *m_oylamaZaman < kOylamaAraligiMs) {
        m_sahip.Ipucu(GetUiText(478), 4000, 1);
        return;
    }
    m_oylamaZaman = simdi;
    // Yes answers counted for an earlier vote must not carry over to this nick.
    m_oylamaAtilsinSay = 0;
    m_oylamaNick = nick;
    OylamaileMasadanAtGonder(*baglanti, nick);
}

void TMasaOyuncuMenusu::OylamaSor(const QString &nick)
{
    if (m_sahip.oyuncuMenusuEkranYeri(nick) == kYerYok)
        return;
    m_sahip.Onayla(GetUiText(479) + QStringLiteral(": ") + DuzYazi(nick, 32) + QStringLiteral("  ") + GetUiText(480),
                   10000, QLatin1String(kOylamaOnayi), 4);
}

// The answer is a bare 1 or 0 without the nick; it is dropped if the connection is gone by then.
void TMasaOyuncuMenusu::OylamaOnayi(bool tamam)
{
    if (IMasaYuzeyBaglantisi *baglanti = m_sahip.oyuncuMenusuBaglantisi())
        MasadanAtOylamaCevapGonder(*baglanti, tamam ? 1 : 0);
}

void TMasaOyuncuMenusu::OylamaCevabiGeldi(const QString &cevap)
{
    // Answers carry no vote id: only those within the 30 s of the user's own vote count.
    if (!m_oylamaZaman || m_sahip.oyuncuMenusuSimdi() - *m_oylamaZaman >= kOylamaAraligiMs || m_oylamaNick.isEmpty())
        return;
    // Anything but exactly "1" counts as a no, an empty answer included; it is shown but leaves
    // the yes count as it is.
    if (cevap != QLatin1String("1")) {
        m_sahip.BalonUyariGoster(GetUiText(481), 5000);
        return;
    }
    ++m_oylamaAtilsinSay;
    // Testing for exactly 2 sends the request at most once per vote: a third yes makes the count 3
    // and passes by. The badge is looked up again because the player may have left since the vote
    // began.
    if (m_oylamaAtilsinSay == 2 && m_sahip.oyuncuMenusuEkranYeri(m_oylamaNick) != kYerYok) {
        m_sahip.BalonUyariGoster(GetUiText(482), 4000);
        if (IMasaYuzeyBaglantisi *baglanti = m_sahip.oyuncuMenusuBaglantisi())
            OylamaylaMasadanAtildinGonder(*baglanti, m_oylamaNick);
    }
}

void TMasaOyuncuMenusu::HediyeDialoguAc(const QString &nick)
{
    const uint8_t e = m_sahip.oyuncuMenusuEkranYeri(nick);
    TDmMyDialog *d = m_sahip.oyuncuMenusuDialogu();
    IMasaYuzeyBaglantisi *baglanti = m_sahip.oyuncuMenusuBaglantisi();
    // The seat is looked up again here because the player may have left since the menu was made.
    if (e == kYerYok || !d || !baglanti)
        return;
    const uint8_t gercek = m_sahip.EkraniGercekYereCevir(e);
    // The dialog can outlast this object, so the send callback tests ben before it uses m_sahip.
    QPointer<TMasaOyuncuMenusu> ben(this);
    auto *f = new TfrHediyeGonder(nullptr, 3, nick, gercek, baglanti->OzelPuanim(), XCarpan, YCarpan,
                                  [this, ben](uint8_t tur, uint8_t yer, const QString &hedef) {
                                      // The seat was fixed when the dialog opened; if another nick
                                      // sits there by the time of sending, the gift is not sent.
                                      if (!ben || m_sahip.NickVer(yer) != hedef)
                                          return;
                                      if (IMasaYuzeyBaglantisi *b = m_sahip.oyuncuMenusuBaglantisi())
                                          HediyeyiGonder(*b, tur, yer);
                                  },
                                  [d](const QString &m, int katman) {
                                      d->MyShowHint(m, 4000, ztZemineTiklanincaBeniYokEt, katman);
                                  },
                                  [d] { d->frYokEtTimer(3); },
                                  [this](const QString &ad, const QSize &b) { return m_sahip.Resim(ad, b); });
    d->MyFrameDialog(f, 0, 0, true, 3, 0, RoundToInt(170 * XCarpan), RoundToInt(190 * YCarpan));
}
