// The score badges of a table surface, by screen seat. Owned by a table surface; main thread only.

#include "tables/MasaRozetleri.h"

#include "tables/YuzeyParcalari.h"

#include <QWidget>

#include <algorithm>

// Keeps up to four badges indexed by screen seat and passes the surface's calls on to them. Kur
// builds each badge and ties its taps and seat questions to the owner; calls for one seat go
// through rozet, which gives null for a seat without a badge, and calls by nick go through
// nickSirasi. The seat count is clamped to 0..4, and a size factor that is not positive becomes 1,
// the one value YeniCarpanlaKur agrees to replace.
TMasaRozetleri::TMasaRozetleri(QWidget *zemin, IMasaRozetleriSahibi &sahip, IAltYapiKabuk *kabuk, int kackisilik,
                               float boyutCarpan, TSkorNickResimYukle resimYukle,
                               const std::array<QPointF, 4> &yerler)
    : m_zemin(zemin), m_sahip(sahip), m_kabuk(kabuk), m_kackisilik(std::clamp(kackisilik, 0, 4)),
      m_boyutCarpan(boyutCarpan > 0 ? boyutCarpan : 1.0f), m_resimYukle(std::move(resimYukle))
{
    // Runs over the clamped count, not the parameter, because yerler and m_skorNickler hold four
    // entries: 6 gives four badges, -1 gives none.
    for (int i = 0; i < m_kackisilik; ++i)
        m_skorNickler[size_t(i)] = Kur(uint8_t(i), m_boyutCarpan, yerler[size_t(i)]);
}

TMasaRozetleri::~TMasaRozetleri()
{
    // The badges are children of zemin and may already have gone with it; the QPointer is then
    // null and the delete does nothing.
    for (QPointer<TSkorNick> &r : m_skorNickler) {
        delete r.data();
        r = nullptr;
    }
}

// The callbacks hold this object and ask m_sahip at each call, so a badge gets the current real
// seat and held nick, not those of the time it was built.
TSkorNick *TMasaRozetleri::Kur(uint8_t ekranYerNo, float boyutCarpan, QPointF yer)
{
    return yuzeyparcalari::RozetKur(
            m_zemin, m_kabuk, ekranYerNo, [this](TSkorNick *, const QString &, uint8_t s) { m_sahip.HandleBadgeClick(s); },
            boyutCarpan, m_resimYukle, yer, [this](uint8_t e) { return m_sahip.RozetinGercekYeri(e); },
            [this](uint8_t e) { return m_sahip.RozetinTutulanNicki(e); });
}

TSkorNick *TMasaRozetleri::rozet(uint8_t ekranYerNo) const
{
    // The range test also covers kYerYok: 10 is never below the seat count, so an unchecked
    // NickYeri result gives null here and does not read past the array.
    return ekranYerNo < m_kackisilik ? m_skorNickler[ekranYerNo].data() : nullptr;
}

// ---------------------------------------------------------------- players

int TMasaRozetleri::nickSirasi(const QString &nick) const
{
    for (int i = 0; i < m_kackisilik; ++i) {
        TSkorNick *r = m_skorNickler[size_t(i)];
        if (r && r->GetNick() == nick)
            return i;
    }
    return -1;
}

uint8_t TMasaRozetleri::NickYeri(const QString &nick) const
{
    // An empty seat's badge has an empty nick, so searching for an empty nick would find a free
    // seat as if a player sat there.
    const int i = nick.isEmpty() ? -1 : nickSirasi(nick);
    return i < 0 ? kYerYok : uint8_t(i);
}

QString TMasaRozetleri::NickVer(uint8_t ekranYerNo) const
{
    TSkorNick *r = rozet(ekranYerNo);
    return r ? r->GetNick() : QString();
}

int TMasaRozetleri::OyuncuSayisi() const
{
    int n = 0;
    for (int i = 0; i < m_kackisilik; ++i)
        if (m_skorNickler[size_t(i)] && !m_skorNickler[size_t(i)]->GetNick().isEmpty())
            ++n;
    return n;
}

bool TMasaRozetleri::AdamiKaldir(const QString &nick, bool skoraElleme)
{
    const int i = nickSirasi(nick);
    if (i < 0)
        return false;
    m_skorNickler[size_t(i)]->AdamiKaldir(skoraElleme);
    return true;
}

// ---------------------------------------------------------------- scores

void TMasaRozetleri::SkoruYenile(uint8_t ekranYerNo, const QString &skor)
{
    if (TSkorNick *r = rozet(ekranYerNo))
        r->setSkor(skor);
}

int32_t TMasaRozetleri::SkoruVer(uint8_t ekranYerNo) const
{
    TSkorNick *r = rozet(ekranYerNo);
    // kSkorYok keeps a missing badge apart from a real score of 0.
    return r ? r->getSkor() : kSkorYok;
}

void TMasaRozetleri::SkoraEkle(uint8_t ekranYerNo, int32_t eklenecek, bool sifirdanKucukOlmasin)
{
    if (TSkorNick *r = rozet(ekranYerNo))
        r->skoraEkle(eklenecek, sifirdanKucukOlmasin);
}

// ---------------------------------------------------------------- places, size, look

float TMasaRozetleri::BoyutunuVer(bool yatayMi, bool barliMi, bool genislikMi) const
{
    // Seat 0 speaks for the whole table, since the badges are all built with the same size factor.
    TSkorNick *r = rozet(0);
    return r ? r->boyutunuVer(yatayMi, barliMi, genislikMi) : 0.0f;
}

float TMasaRozetleri::PosX(uint8_t ekranYerNo) const
{
    TSkorNick *r = rozet(ekranYerNo);
    // A badge standing at 0 gives the same answer as a missing one; use rozet to tell them apart.
    return r ? r->GetPosX() : 0.0f;
}

float TMasaRozetleri::PosY(uint8_t ekranYerNo) const
{
    TSkorNick *r = rozet(ekranYerNo);
    return r ? r->GetPosY() : 0.0f;
}

bool TMasaRozetleri::SetPosX(uint8_t ekranYerNo, float X)
{
    TSkorNick *r = rozet(ekranYerNo);
    if (r)
        r->SetPosX(X);
    return r;
}

bool TMasaRozetleri::SetPosY(uint8_t ekranYerNo, float Y)
{
    TSkorNick *r = rozet(ekranYerNo);
    if (r)
        r->SetPosY(Y);
    return r;
}

bool TMasaRozetleri::SetPosXY(uint8_t ekranYerNo, float X, float Y)
{
    TSkorNick *r = rozet(ekranYerNo);
    if (r)
        r->SetPosXY(X, Y);
    return r;
}

bool TMasaRozetleri::SetGorunur(uint8_t ekranYerNo, bool gorunur)
{
    TSkorNick *r = rozet(ekranYerNo);
    if (r)
        r->setVisible(gorunur);
    return r;
}

void TMasaRozetleri::Isiklandir(uint8_t ekranYerNo)
{
    // One pass lights the given seat and puts out the others, so no two lights stay on; a seat
    // outside the table, such as 10, puts them all out.
    for (int i = 0; i < m_kackisilik; ++i)
        if (TSkorNick *r = m_skorNickler[size_t(i)])
            r->SiraIsigiGoster(i == ekranYerNo);
}

void TMasaRozetleri::SetHitTest(bool deger)
{
    for (auto &r : m_skorNickler)
        if (r)
            r->SetHitTest(deger);
}

void TMasaRozetleri::SetNickFontColor(TAlphaColor renk)
{
    for (auto &r : m_skorNickler)
        if (r)
            r->SetNickFontColor(renk);
}

void TMasaRozetleri::SetSkorFontColor(TAlphaColor renk)
{
    for (auto &r : m_skorNickler)
        if (r)
            r->SetSkorFontColor(renk);
}

void TMasaRozetleri::TutmaDegisti()
{
    for (auto &r : m_skorNickler)
        if (r)
            r->TutmaDegisti();
}

void TMasaRozetleri::SureBarlariniKaldir()
{
    for (int i = 0; i < m_kackisilik; ++i)
        if (TSkorNick *r = m_skorNickler[size_t(i)]; r && r->GetSureBarGosterimde())
            r->SureBarGoster(false);
}

bool TMasaRozetleri::YeniCarpanlaKur(float boyutCarpan)
{
    // Badges are built at their size factor once; a factor of 1 given at creation is replaced.
    if (boyutCarpan <= 0 || m_boyutCarpan != 1.0f)
        return false;
    // Storing the new factor closes the way for later calls: after 1 to 1.5, a call with 2 returns
    // false.
    m_boyutCarpan = boyutCarpan;
    for (int i = 0; i < m_kackisilik; ++i) {
        TSkorNick *eski = m_skorNickler[size_t(i)];
        if (!eski)
            continue;
        // The new badge is made while the old one still exists, because its place, nick, icon,
        // score, lights and visibility are read from the old one below.
        TSkorNick *r = Kur(uint8_t(i), boyutCarpan, QPointF(eski->GetPosX(), eski->GetPosY()));
        // An empty seat is set up through AdamiKaldir, as there is no player to seat with
        // AdamiOturt.
        if (eski->GetNick().isEmpty())
            r->AdamiKaldir(false);
        else
            r->AdamiOturt(eski->GetNick(), eski->ikonNo(), eski->skorYazisi());
        r->SureBarGoster(eski->GetSureBarGosterimde());
        r->SiraIsigiGoster(eski->SiraIsigiGosterimde());
        // isHidden tells whether the badge itself was hidden; isVisible would also be false while
        // a parent is not shown, and the new badge would then stay hidden.
        r->setVisible(!eski->isHidden());
        // The old badge is deleted at once, so pointers taken from rozet earlier are no longer
        // valid, and this must not run inside an old badge's own event handler.
        delete eski;
        m_skorNickler[size_t(i)] = r;
    }
    return true;
}
