// The online table surface's side of the chat: what it passes to its chat panel
// (TMasaSohbetPaneli) and what the panel asks of the table, the speech balloons and where they
// sit, and the lines that come in (into the panel, and into the sender's balloon). Member
// functions of TOyunMasasiYuzey (owned by the game frame); main thread only.

#include "tables/OyunMasasiYuzey.h"

#include "tables/OyunMasasiYuzeyOrtak.h"
#include "common/Rounding.h"
#include "common/UiTexts.h"
#include "tables/SkorNick.h"
#include "ui/controls/SohbetBalonu.h"

#include <algorithm>

using namespace oyunmasasiyuzey;

// ================================================================ the people at the table

void TOyunMasasiYuzey::MasaNickleriniAyarla(const QStringList &nickler)
{
    // Unlike MasaKisileriniYenile below, this reaches the panel without a check, so it may be
    // called only once the panel has been built.
    m_sohbetPaneli->MasaNickleriniAyarla(nickler);
}
void TOyunMasasiYuzey::MasadanNickCikar(const QString &nick) { m_sohbetPaneli->MasadanNickCikar(nick); }
void TOyunMasasiYuzey::MasaKisileriniYenile(bool basaDon)
{
    if (m_sohbetPaneli) // none while the surface is being built
        m_sohbetPaneli->MasaKisileriniYenile(basaDon);
}

// ================================================================ speech balloons

void TOyunMasasiYuzey::SetMisafirSohbetBalonuX(float X)
{
    // Balloon 0 belongs to the guests as a group. Each setter changes one coordinate and takes the
    // other from the widget as it stands, so X and Y can be set in either order.
    if (m_balonlar[0])
        m_balonlar[0]->move(RoundToInt(X), m_balonlar[0]->y());
}

void TOyunMasasiYuzey::SetMisafirSohbetBalonuY(float Y)
{
    if (m_balonlar[0])
        m_balonlar[0]->move(m_balonlar[0]->x(), RoundToInt(Y));
}

void TOyunMasasiYuzey::SetOyuncuSohbetBalonuX(uint8_t e, float X)
{
    // Seat e owns balloon e + 1 because slot 0 is the guests': seat 0 moves balloon 1, seat 3
    // balloon 4. A seat the table does not have, or a balloon not there, is ignored.
    if (e < m_kackisilik && m_balonlar[size_t(e) + 1])
        m_balonlar[size_t(e) + 1]->move(RoundToInt(X), m_balonlar[size_t(e) + 1]->y());
}

void TOyunMasasiYuzey::SetOyuncuSohbetBalonuY(uint8_t e, float Y)
{
    if (e < m_kackisilik && m_balonlar[size_t(e) + 1])
        m_balonlar[size_t(e) + 1]->move(m_balonlar[size_t(e) + 1]->x(), RoundToInt(Y));
}

// Reads a seat balloon's geometry by code: 1 left, 2 top, 3 width, 4 height. 0 also comes back for
// an unknown code, a seat off the table or a missing balloon, so it does not prove that a balloon
// sits at 0.
float TOyunMasasiYuzey::GetSohbetBalonuDeger(uint8_t e, uint8_t Tur) const
{
    if (e >= m_kackisilik || !m_balonlar[size_t(e) + 1])
        return 0;
    const QWidget *b = m_balonlar[size_t(e) + 1];
    switch (Tur) {
    case 1:
        return float(b->x());
    case 2:
        return float(b->y());
    case 3:
        return float(b->width());
    case 4:
        return float(b->height());
    default:
        return 0;
    }
}

ui::TSohbetBalonu *TOyunMasasiYuzey::sohbetBalonu(uint8_t balonNo) const
{
    // The bound is inclusive, since balloon 0 precedes the seats: a two-seat table answers for 0,
    // 1 and 2. The second test keeps the index within five slots.
    return balonNo <= m_kackisilik && balonNo < 5 ? m_balonlar[balonNo].data() : nullptr;
}

void TOyunMasasiYuzey::SohbetBalonuGoster(uint8_t balonNo, const QString &mesaj, int sure)
{
    // While the chat is open no balloon is shown; MasaSohbetSatiriGeldi has put the line into the
    // panel by then.
    if (balonNo > m_kackisilik || balonNo > 4 || sohbetAcik())
        return;
    // A seat's balloon appears only if that seat's badge exists and is not hidden. The guests'
    // balloon has no badge to depend on.
    if (balonNo != 0) {
        TSkorNick *r = skorNick(uint8_t(balonNo - 1));
        if (!r || r->isHidden())
            return;
    }
    if (ui::TSohbetBalonu *b = m_balonlar[balonNo]) {
        b->SohbetBalonuGoster(DuzYazi(mesaj, 200), std::max(0, sure));
        b->raise();
    }
}

// ================================================================ table chat

bool TOyunMasasiYuzey::sohbetAcik() const { return m_sohbetPaneli && m_sohbetPaneli->acik(); }

void TOyunMasasiYuzey::OpenTableChat()
{
    if (odaSekmeleriGosterimde()) {
        oda()->odaSekmeleriniAcKapa();
        SolUstImageAyarla();
    }
    m_masaMenusu->Gizle();
    // Balloons already up are taken down here; SohbetBalonuGoster refuses new ones as long as
    // sohbetAcik() holds.
    for (auto &b : m_balonlar)
        if (b)
            b->hide();
    m_sohbetPaneli->Ac();
    if (m_kameralar)
        m_kameralar->KameraAcikDegilseButonlariGoster();
}

void TOyunMasasiYuzey::CloseTableChat(bool paneliKapat) { m_sohbetPaneli->Kapat(paneliKapat); }

void TOyunMasasiYuzey::HideSurfacePopupsExcept(QWidget *kalan)
{
    m_sohbetPaneli->PopuplariGizle(kalan);
    // The menu is spared when its own panel is the popup to keep.
    if (m_masaMenusu && m_masaMenusu->panel() != kalan)
        m_masaMenusu->Gizle();
}

void TOyunMasasiYuzey::sohbetMasaMenusunuGizle()
{
    if (m_masaMenusu)
        m_masaMenusu->Gizle();
}

void TOyunMasasiYuzey::konusmaOzeligiAyarla()
{
    QString red;
    // The order decides. A table with konusmayok set refuses its players too; after that a player
    // is exempt, and sessizIzleyici concerns only those watching. With both flags set a player
    // gets text 398, with sessizIzleyici alone an empty string, meaning no refusal.
    if (m_masaOzellik.konusmayok == 1)
        red = GetUiText(398);
    else if (OyuncuMuyum())
        red.clear();
    else if (m_masaOzellik.sessizIzleyici == 1)
        red = GetUiText(397);
    m_sohbetPaneli->YazmaIzniAyarla(red);
}

void TOyunMasasiYuzey::MasaSohbetSatiriGeldi(const QString &mesaj, const QString &balonYazisi, uint8_t balonNo,
                                             TAlphaColor renk, bool koyu, bool yatik, bool benim)
{
    m_sohbetPaneli->SatirGeldi(mesaj, renk, koyu, yatik, benim);
    const QString b = DuzYazi(balonYazisi, 300);
    // Tested after DuzYazi, so a text of which nothing but spaces is left raises no balloon. The
    // panel has received its line either way.
    if (!b.trimmed().isEmpty())
        SohbetBalonuGoster(balonNo, b, kSohbetBalonuMs);
}

void TOyunMasasiYuzey::SohbetAlaninaYaz(const QString &yazi, TAlphaColor renk)
{
    m_sohbetPaneli->SohbetAlaninaYaz(yazi, renk);
}

void TOyunMasasiYuzey::SohbetSatiriEkle(const QString &yazi, TAlphaColor renk, bool normal, bool koyu)
{
    m_sohbetPaneli->SohbetSatiriEkle(yazi, renk, normal, koyu);
}

void TOyunMasasiYuzey::ToggleQuickMessageMenu() { m_sohbetPaneli->ToggleQuickMessageMenu(); }
void TOyunMasasiYuzey::QuickMessageChosen(int n) { m_sohbetPaneli->QuickMessageChosen(n); }
