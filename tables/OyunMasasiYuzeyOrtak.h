#pragma once

// What the files of the online table surface (OyunMasasiYuzey*.cpp and its chat panel,
// MasaSohbetPaneli.cpp) share: the seat map, the surface's colours and durations, the plain-text
// filter for other users' text, and the two small button kinds the panels are built from.
// Internal to tables/; included by those files only. Main thread only.

#include "protocol/SharedRecords.h"
#include "tables/Animasyonlar.h"
#include "ui/base/Erisilebilirlik.h"
#include "ui/base/ImageWidget.h"
#include "ui/controls/MyButtonRect.h"

#include <QImage>
#include <QMouseEvent>
#include <QString>

#include <algorithm>
#include <array>
#include <cstdint>
#include <functional>

namespace oyunmasasiyuzey {

inline constexpr TAlphaColor kSatirRengi = 0xFFF8F8F8;
inline constexpr TAlphaColor kSeciliRenk = 0xFF36B8E8;
inline constexpr TAlphaColor kMesajGeldiRenk = 0xFFFFC038;
inline constexpr int kSohbetBalonuMs = 6500;
inline constexpr int kSikayetAraligiMs = 12000;
inline constexpr int kBaslatBeklemeMs = 14000;
inline constexpr int kOylamaAraligiMs = 30000;
inline constexpr int kOzelIptalMs = 20000;
inline constexpr int kOzelIptalSiniri = 10;
inline constexpr int kArkaPlanMs = 30000;

// The quick-message rows: UI texts 411 .. 417.
inline constexpr int kHizliMesajSayisi = 7;

// The chat colours offered in the table's colour menu.
inline constexpr std::array<TAlphaColor, 10> kRenkler{0xFF000000, 0xFF1E50C8, 0xFFC81E1E, 0xFF1E8C32, 0xFF8C28B4,
                                               0xFFE67814, 0xFF6E6E6E, 0xFF008B8B, 0xFF8B4513, 0xFFDC1478};

// The featured animations first, then the others in order.
inline std::array<int, animasyonlar::kAnimasyonSayisi> AnimasyonSirasi()
{
    std::array<int, animasyonlar::kAnimasyonSayisi> s{};
    const std::array<int, 4> one{8, 4, 1, 14};
    size_t i = 0;
    for (int n : one)
        s[i++] = n;
    for (int n = 1; n <= animasyonlar::kAnimasyonSayisi; ++n)
        if (std::find(one.begin(), one.end(), n) == one.end())
            s[i++] = n;
    return s;
}

// Text from another user as one plain line: control characters (line breaks included) become
// spaces, and the length is bounded.
inline QString DuzYazi(const QString &s, int sinir, bool bosluklaDegistir = true)
{
    QString r;
    r.reserve(std::min<qsizetype>(s.size(), sinir));
    for (QChar c : s) {
        if (r.size() >= sinir)
            break;
        const ushort u = c.unicode();
        if (u < 32 || u == 127 || (u >= 0x80 && u < 0xA0) || u == 0x2028 || u == 0x2029) {
            if (bosluklaDegistir)
                r += QLatin1Char(' ');
        }
        else
            r += c;
    }
    return r;
}

// A picture that works as a button.
class TResimDugme : public ui::ImageWidget
{
public:
    TResimDugme(QWidget *parent, const QString &ad, std::function<void()> tiklandi)
        : ui::ImageWidget(parent), m_tiklandi(std::move(tiklandi))
    {
        setObjectName(ad);
        setCursor(Qt::PointingHandCursor);
        setHitTest(true);
        ui::erisimDugmesi(this, ad, [this] { calistir(); });
    }
    void calistir()
    {
        if (m_tiklandi) {
            const std::function<void()> f = m_tiklandi;
            f();
        }
    }
    // A two-state picture: basili shows while the button is held down, duz otherwise.
    void setResimler(QImage duz, QImage basili)
    {
        m_duz = std::move(duz);
        m_basili = std::move(basili);
        setImage(m_duz);
    }

protected:
    void mousePressEvent(QMouseEvent *e) override
    {
        e->accept();
        if (e->button() == Qt::LeftButton && !m_basili.isNull())
            setImage(m_basili);
    }
    void mouseReleaseEvent(QMouseEvent *e) override
    {
        if (!m_basili.isNull())
            setImage(m_duz);
        if (e->button() == Qt::LeftButton && rect().contains(e->position().toPoint()))
            calistir(); // nothing of the button is touched after this
    }

private:
    std::function<void()> m_tiklandi;
    QImage m_duz;
    QImage m_basili;
};

// A text button of the surface's panels.
inline TMyButtonRect *Dugme(QWidget *zemin, const QString &yazi, const QString &ad, int fontS, std::function<void()> f)
{
    auto *b = new TMyButtonRect(yazi, ad, 0, TMyButtonRectTur::brtButton, zemin, ui::Align::None, Qt::AlignCenter,
                                fontS, 0, kSatirRengi, kSeciliRenk, kMesajGeldiRenk,
                                [f = std::move(f)](QObject *, int, const QString &) {
                                    if (f)
                                        f();
                                },
                                false, true, QString());
    b->setAccessibleName(yazi.trimmed().isEmpty() ? ad : yazi.trimmed());
    return b;
}

} // namespace oyunmasasiyuzey
