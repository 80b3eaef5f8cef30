// The online table surface's seats and badges: the seat map between the server's seats and the
// screen's, sitting and standing players, their icons and scores (the badges themselves are a
// TMasaRozetleri the surface owns, by screen seat), and where the speech balloons, animations and
// gift pictures go beside the badges the game lays out. Member functions of TOyunMasasiYuzey
// (owned by the game frame); main thread only.

#include "tables/OyunMasasiYuzey.h"

#include "tables/OyunMasasiYuzeyOrtak.h"
#include "common/Rounding.h"
#include "tables/MasaListesi.h"
#include "ui/base/ImageWidget.h"
#include "ui/controls/MyAnimImage.h"
#include "ui/controls/SohbetBalonu.h"

using namespace oyunmasasiyuzey;

// ================================================================ seats and players

void TOyunMasasiYuzey::YerDonusumDizisiAyarla(uint8_t benimYerNo) { m_durum->YerDonusumuAyarla(benimYerNo); }

// The player functions below take real seats and the badge functions screen seats, so a real seat
// has to pass through here before it reaches a badge. The mapping is held in m_durum, set through
// YerDonusumDizisiAyarla, and passing the wrong kind of seat would touch another player's badge.
uint8_t TOyunMasasiYuzey::GercekYeriEkranaCevir(uint8_t gercekYer) const
{
    return m_durum->GercekYeriEkranaCevir(gercekYer);
}

uint8_t TOyunMasasiYuzey::EkraniGercekYereCevir(uint8_t EkranYerNo) const
{
    return m_durum->EkraniGercekYereCevir(EkranYerNo);
}

QWidget *TOyunMasasiYuzey::kontrolZemini() { return m_zemin ? m_zemin.data() : static_cast<QWidget *>(this); }

// Null before the badges exist; callers test the result before they use the badge.
TSkorNick *TOyunMasasiYuzey::skorNick(uint8_t EkranYerNo) const
{
    return m_rozetler ? m_rozetler->rozet(EkranYerNo) : nullptr;
}

// The seats are the table state's; the badges show them. The badge of a seat is drawn again
// here, where the surface is told of the change, so that a stand-up that keeps the score
// (skoraElleme) keeps it on the badge.
void TOyunMasasiYuzey::AdamiOturt(uint8_t GercekYerNo, const QString &Nick, int ikonNo)
{
    if (GercekYerNo >= m_kackisilik)
        return;
    TSkorNick *r = skorNick(GercekYeriEkranaCevir(GercekYerNo));
    if (!r)
        return;
    // The score is read before the badge is redrawn for the new player. In a running game whoever
    // sits down takes over the seat's score, so a badge showing 45 stays at 45; otherwise the
    // player starts at 0.
    const QString skor = GetOyunBasladi() ? QString::number(r->getSkor()) : QStringLiteral("0");
    m_durum->Oturdu(GercekYerNo, Nick, ikonNo);
    r->AdamiOturt(Nick, ikonNo, skor);
    MasaKisileriniYenile(); // a player now, in the people list
}

void TOyunMasasiYuzey::AdamiKaldir(const QString &Nick, bool skoraElleme)
{
    // One call both frees the seat in the table state and tells which real seat it was. A result
    // at or above m_kackisilik means there is no such seat, and then neither the badges nor the
    // people list is touched.
    const uint8_t yer = m_durum->Kalkti(Nick);
    TSkorNick *r = yer < m_kackisilik ? skorNick(GercekYeriEkranaCevir(yer)) : nullptr;
    if (!r)
        return;
    r->AdamiKaldir(skoraElleme);
    MasaKisileriniYenile();
}

void TOyunMasasiYuzey::IkonunuDegistir(const QString &Nick, int ikonNo)
{
    const uint8_t yer = m_durum->IkonDegisti(Nick, ikonNo);
    if (TSkorNick *r = yer < m_kackisilik ? skorNick(GercekYeriEkranaCevir(yer)) : nullptr)
        r->IkonunuDegistir(ikonNo);
}

// Gives a nick only for an empty real seat in a running game whose table is in the list; in every
// other case the result is empty. HandleBadgeClick relies on this to refuse a sitter without
// asking the service.
QString TOyunMasasiYuzey::RozetinTutulanNicki(uint8_t ekranYerNo) const
{
    const uint8_t gercek = EkraniGercekYereCevir(ekranYerNo);
    const TLyMasa *m = m_masaListesi ? m_masaListesi->Masa(m_masano) : nullptr;
    if (!m || gercek >= m_kackisilik || !NickVer(gercek).isEmpty() || !GetOyunBasladi())
        return {};
    return m->TutulanNick(gercek);
}

QString TOyunMasasiYuzey::NickVer(uint8_t gercekYerNo) const
{
    // A seat beyond the table gives the same empty nick as a free one, so callers cannot tell the
    // two apart.
    return gercekYerNo < m_kackisilik ? m_durum->Nick(gercekYerNo) : QString();
}

uint8_t TOyunMasasiYuzey::NickEkranYerNoVer(const QString &Nicki) const
{
    const uint8_t yer = m_durum->NickGercekYeri(Nicki);
    return yer < m_kackisilik ? GercekYeriEkranaCevir(yer) : kYerYok;
}

int TOyunMasasiYuzey::OyuncuSayisiVer() const { return m_durum->OyuncuSayisi(); }

// Stricter than BenimYerNoyuVer: only the value 1 counts as a player here, while there any value
// other than 0 yields a seat.
bool TOyunMasasiYuzey::OyuncuMuyum() const { return m_baglanti && m_baglanti->OyuncuMuyum() == 1; }

uint8_t TOyunMasasiYuzey::BenimYerNoyuVer() const
{
    return m_baglanti && m_baglanti->OyuncuMuyum() != 0 ? m_baglanti->MasadakiYerim() : kYerYok;
}

// ================================================================ scores and badges

void TOyunMasasiYuzey::SkoruYenile(uint8_t gercekYerNo, const QString &skor)
{
    if (gercekYerNo < m_kackisilik)
        m_rozetler->SkoruYenile(GercekYeriEkranaCevir(gercekYerNo), skor);
}

int32_t TOyunMasasiYuzey::SkoruVer(uint8_t gercekYerNo) const
{
    // kSkorYok stands for a seat that is not at this table, so it must not be added up as a score.
    return gercekYerNo < m_kackisilik ? m_rozetler->SkoruVer(GercekYeriEkranaCevir(gercekYerNo)) : kSkorYok;
}

void TOyunMasasiYuzey::SkoraEkle(uint8_t gercekYerNo, int32_t eklenecek, bool sifirdanKucukOlmasin)
{
    if (gercekYerNo < m_kackisilik)
        m_rozetler->SkoraEkle(GercekYeriEkranaCevir(gercekYerNo), eklenecek, sifirdanKucukOlmasin);
}

float TOyunMasasiYuzey::SkorNickBoyutunuVer(bool yatayMi, bool barliMi, bool genislikMi) const
{
    return m_rozetler->BoyutunuVer(yatayMi, barliMi, genislikMi);
}

float TOyunMasasiYuzey::SkorNickGetPosX(uint8_t e) const { return m_rozetler->PosX(e); }

float TOyunMasasiYuzey::SkorNickGetPosY(uint8_t e) const { return m_rozetler->PosY(e); }

void TOyunMasasiYuzey::SkorNickSetPosX(uint8_t e, float X)
{
    // When the badge accepts the position, its balloon, animation and gift picture follow it. This
    // overwrites whatever AnimasyonSetPosX and AnimasyonSetPosY placed, so a game that wants its
    // own spot for them has to set it after moving the badge.
    if (m_rozetler->SetPosX(e, X)) {
        BalonYeriniKoy(e);
        AnimasyonYeriniKoy(e);
    }
}

void TOyunMasasiYuzey::SkorNickSetPosY(uint8_t e, float Y)
{
    if (m_rozetler->SetPosY(e, Y)) {
        BalonYeriniKoy(e);
        AnimasyonYeriniKoy(e);
    }
}

void TOyunMasasiYuzey::SkorNickSetPosXY(uint8_t e, float X, float Y)
{
    // Both coordinates go in together, so the balloon and pictures are placed once, not first at a
    // half-updated position.
    if (m_rozetler->SetPosXY(e, X, Y)) {
        BalonYeriniKoy(e);
        AnimasyonYeriniKoy(e);
    }
}

void TOyunMasasiYuzey::SkorNickSetVisible(uint8_t e, bool gorunur)
{
    if (!m_rozetler->SetGorunur(e, gorunur))
        return;
    // Balloons are stored one place further than the screen seat: seat 2 has m_balonlar[3]. Hiding
    // a badge takes its balloon along, but showing the badge again does not bring the balloon
    // back.
    if (!gorunur && m_balonlar[size_t(e) + 1])
        m_balonlar[size_t(e) + 1]->hide();
}

void TOyunMasasiYuzey::SkorNickIsiklandir(uint8_t e) { m_rozetler->Isiklandir(e); }

void TOyunMasasiYuzey::SetHitTestElemanlar(bool deger)
{
    m_rozetler->SetHitTest(deger);
    for (auto &b : m_balonlar)
        if (b)
            b->setAttribute(Qt::WA_TransparentForMouseEvents, !deger);
    // The Qt attribute is the reverse of deger: with false these widgets let the mouse through to
    // what lies beneath them.
    for (QWidget *w : {static_cast<QWidget *>(m_solUstImage.data()), m_isohbeteGec.data(), m_lyOyunAlaniAyar.data()})
        if (w)
            w->setAttribute(Qt::WA_TransparentForMouseEvents, !deger);
}

bool TOyunMasasiYuzey::SkorNickBariGosterimdeMi(uint8_t e) const
{
    TSkorNick *r = skorNick(e);
    return r && r->GetSureBarGosterimde();
}

void TOyunMasasiYuzey::SetSkorNickNickFontColor(TAlphaColor renk) { m_rozetler->SetNickFontColor(renk); }

void TOyunMasasiYuzey::SetSkorNickSkorFontColor(TAlphaColor renk) { m_rozetler->SetSkorFontColor(renk); }

void TOyunMasasiYuzey::SkorNickleriYeniCarpanlaBastanCiz(float boyutCarpan)
{
    m_rozetler->YeniCarpanlaKur(boyutCarpan);
}

// ---------------------------------------------------------------- places of balloons and pictures

void TOyunMasasiYuzey::BalonYeriniKoy(uint8_t s)
{
    TSkorNick *r = skorNick(s);
    // The index is checked before the shift by one, as only screen seats 0 to 3 have a balloon
    // here.
    ui::TSohbetBalonu *b = s < 4 ? m_balonlar[size_t(s) + 1].data() : nullptr;
    if (!r || !b)
        return;
    const float W = float(85 * XCarpan);
    const float H = float(27 * YCarpan);
    const float bx = r->GetPosX();
    const float by = r->GetPosY();
    const float bw = r->boyutunuVer(true, false, true);
    const float bh = r->boyutunuVer(true, false, false);
    float x = 0, y = 0;
    // Seats 0 and 1 have the balloon centred on a horizontal badge. With both factors 1, a 100 by
    // 30 badge at (200, 10) puts the 85 by 27 balloon at (207.5, 11.5) before rounding.
    if (s <= 1) {
        x = bx + (bw - W) / 2;
        y = by + (bh - H) / 2;
    } else if (s == 2) {
        // From here the badge stands upright, so bw is its height and bh its width. Seat 2's
        // balloon starts one unit inside the left edge and runs to the right.
        x = bx + float(XCarpan);
        y = by + (bw - H) / 2;
    } else {
        // Mirrors seat 2: the balloon ends one unit inside the right edge and runs to the left.
        // With both factors 1, a badge at (300, 50) with bh 30 and bw 100 gives (244, 86.5).
        x = bx + bh - W - float(XCarpan);
        y = by + (bw - H) / 2;
    }
    b->move(RoundToInt(x), RoundToInt(y));
}

void TOyunMasasiYuzey::AnimasyonYeriniKoy(uint8_t s)
{
    TSkorNick *r = skorNick(s);
    if (!r)
        return;
    const float bx = r->GetPosX();
    const float by = r->GetPosY();
    const float bw = r->boyutunuVer(true, false, true);
    const float vh = r->boyutunuVer(false, false, false);
    float x = 0, y = 0;
    // Seats 0 and 1 get the picture to the right of the badge, the others below it, the last one
    // also shifted left of the badge's edge. With both factors 1, seat 0 at (200, 300) with bw 100
    // gives (301, 281), and seat 3 at (300, 50) with vh 100 gives (272, 151).
    switch (s) {
    case 0:
        x = bx + bw + float(XCarpan);
        y = by - float(19 * YCarpan);
        break;
    case 1:
        x = bx + bw + float(XCarpan);
        y = by + float(2 * YCarpan);
        break;
    case 2:
        x = bx;
        y = by + vh + float(YCarpan);
        break;
    default:
        x = bx - float(28 * XCarpan);
        y = by + vh + float(YCarpan);
        break;
    }
    // The animation and the gift picture of a seat share one spot, and either may be absent.
    if (ui::TMyAnimImage *a = m_animasyonlar[s])
        a->move(RoundToInt(x), RoundToInt(y));
    if (ui::ImageWidget *h = m_hediyeler[s])
        h->move(RoundToInt(x), RoundToInt(y));
}

void TOyunMasasiYuzey::AnimasyonSetPosX(uint8_t e, float X)
{
    if (e >= m_kackisilik)
        return;
    // Each picture keeps its own y, so the X and Y setters can be called in either order. The
    // position holds until the badge next moves.
    if (ui::TMyAnimImage *a = m_animasyonlar[e])
        a->move(RoundToInt(X), a->y());
    if (ui::ImageWidget *h = m_hediyeler[e])
        h->move(RoundToInt(X), h->y());
}

void TOyunMasasiYuzey::AnimasyonSetPosY(uint8_t e, float Y)
{
    if (e >= m_kackisilik)
        return;
    if (ui::TMyAnimImage *a = m_animasyonlar[e])
        a->move(a->x(), RoundToInt(Y));
    if (ui::ImageWidget *h = m_hediyeler[e])
        h->move(h->x(), RoundToInt(Y));
}
