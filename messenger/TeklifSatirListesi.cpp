/*
 * Keeps the row vector and the scroll box in step: a row put into or taken out of one is put into
 * or taken out of the other in the same call. A row's own wish to go is parked in a guarded
 * pointer behind a 1 ms one-shot timer, and the tick then uses the same removal as a direct call.
 */
#include "messenger/TeklifSatirListesi.h"

#include "messenger/RecTeklifSatir.h"
#include "ui/controls/MyVertScrollBox.h"

#include <algorithm>
#include <utility>

TTeklifSatirListesi::TTeklifSatirListesi(TMyVertScrollBox *sb, double s, std::function<void()> bosaldi)
    : m_sb(sb), m_s(s), m_bosaldi(std::move(bosaldi))
{
    m_yokEtTimer.setSingleShot(true);
    m_yokEtTimer.setInterval(1);
    QObject::connect(&m_yokEtTimer, &QTimer::timeout, &m_yokEtTimer, [this] { yokEtTimerTimer(); });
}

TTeklifSatirListesi::~TTeklifSatirListesi()
{
    m_yokEtTimer.stop();
    HepsiniTemizle();
}

void TTeklifSatirListesi::Ekle(TRecTeklifSatir *satir)
{
    m_liste.push_back(satir);
    const double m4 = 4 * m_s, m3 = 3 * m_s;
    m_sb->AddObj(satir, 1, QMarginsF(m3, m4, m3, m4));
    satir->show();
}

void TTeklifSatirListesi::BeniYokEt(TRecTeklifSatir *satir)
{
    m_gSatir = satir;
    m_yokEtTimer.start();
}

void TTeklifSatirListesi::yokEtTimerTimer()
{
    m_yokEtTimer.stop();
    // A QPointer: a row freed between the request and the tick reads as null here, and the tick
    // does nothing.
    TRecTeklifSatir *s = m_gSatir.data();
    m_gSatir = nullptr;
    if (s)
        Cikar(s, true);
}

TRecTeklifSatir *TTeklifSatirListesi::Bul(const QString &nick) const
{
    for (TRecTeklifSatir *s : m_liste)
        if (s->getNick() == nick)
            return s;
    return nullptr;
}

void TTeklifSatirListesi::Cikar(TRecTeklifSatir *satir, bool bosalirsaBildir)
{
    auto it = std::find(m_liste.begin(), m_liste.end(), satir);
    if (it == m_liste.end())
        return;
    m_liste.erase(it);
    m_sb->RemoveObj(satir);
    delete satir; // a removal it waited for goes with it (m_gSatir follows it to null)
    if (m_liste.empty() && bosalirsaBildir && m_bosaldi)
        m_bosaldi();
}

void TTeklifSatirListesi::HepsiniTemizle()
{
    m_gSatir = nullptr;
    // Moved out first, so m_liste is already empty while the rows are being freed.
    const std::vector<TRecTeklifSatir *> eski = std::move(m_liste);
    m_liste.clear();
    for (TRecTeklifSatir *s : eski) {
        m_sb->RemoveObj(s);
        delete s;
    }
}

void TTeklifSatirListesi::ZeminYukseklikBastanAyarla()
{
    if (m_liste.empty())
        return;
    const double m4 = 4 * m_s;
    // Every row counts as high as the first: height 40, scale 1 and 3 rows give (40 + 8) * 3 =
    // 144.
    m_sb->ZeminYukseklikYenidenSetEt((m_liste.front()->height() + 2 * m4) * double(m_liste.size()));
}
