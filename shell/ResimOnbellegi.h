#pragma once

// The shell's image cache: the small pictures that lists and tables use over and over, loaded
// once at start-up, plus the avatars 1..135 and the animation buttons 1..27. The avatars (2 MB
// drawn, none of them on the start screen) are each drawn the first time one is asked for. A lookup takes the
// first entry of exactly the asked name (letter case counts); a miss loads the resource, whose
// names ignore letter case. It is also the pictures' source of the controls (ui::ImageSource).
// Thread-safe.

#include "common/GameTypes.h"
#include "ui/base/ImageSource.h"

#include <QImage>
#include <QList>
#include <QString>

#include <array>
#include <mutex>

// One cache entry.
struct THafizaKaynak
{
    QString isim;
    QImage bmp;
};

class TResimOnbellegi : public ui::ImageSource
{
public:
    static constexpr int kAvatarSayisi = 135;
    static constexpr int kGifButonSayisi = 27;

    // Loads the game's list with the suffix S (entries that do not load stay out) and the
    // animation buttons (table games), and makes the avatars available (all games but chat). `is` threads decode in
    // parallel (1: on the calling thread only); the order of the entries is the list's.
    void PreloadImageCache(TOyunNo oyunNo, const QString &S, int is = 1);
    void CacheAdd(const QString &isim, bool koseSeffaf);

    // The picture of that name: from the cache when asked and present, else from the resources.
    QImage KaynaktanBitmapeYukle(const QString &KaynakAdi, bool hafizadanYukle) const;
    // Avatar 1..135 (a null image for 0, numbers above 135 and games without avatars).
    QImage NickIkonu(int ikonNo) const;
    QImage GifButonResim(int gifNo) const;

    int adet() const;
    bool iceriyor(const QString &isim) const;
    int kaynaktanYuklenen() const { return m_kaynaktan; }
    void temizle();

    // ui::ImageSource
    QImage image(const QString &name, bool fromCache) override;

private:
    mutable std::mutex m_kilit;
    QList<THafizaKaynak> HafizaKaynakList;
    bool m_avatarlar = false;
    mutable std::array<QImage, kAvatarSayisi + 1> NickIkonlari; // drawn on first use
    mutable std::array<bool, kAvatarSayisi + 1> m_avatarDenendi{};
    std::array<QImage, kGifButonSayisi + 1> GifButonResimleri;
    mutable int m_kaynaktan = 0;
};
