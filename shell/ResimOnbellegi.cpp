/*
 * Decodes named pictures from the resources and keeps them in memory, with the list, the avatar
 * slots and the button slots guarded by one mutex. PreloadImageCache fills the list and the
 * buttons, on several threads if asked, and switches the avatars on; NickIkonu then decodes each
 * avatar when it is first wanted. Look-ups scan the list from the front and fall back to the
 * resources on a miss, without storing what they load.
 */
#include "shell/ResimOnbellegi.h"

#include "common/GameCatalogue.h"
#include "ui/base/ResourceHelpers.h"
#include "shell/KabukKaynaklari.h"

#include <QHash>

#include <algorithm>
#include <thread>
#include <vector>

namespace {

// Touches no member, so the workers can run it without the lock. A picture that does not load
// comes back null, and the callers decide what that means.
QImage yukle(const QString &ad, bool kose)
{
    QImage img = KabukKaynakResmi(ad);
    if (kose && !img.isNull())
        MakeCornerColourTransparent(img, true);
    return img;
}

} // namespace

void TResimOnbellegi::CacheAdd(const QString &isim, bool koseSeffaf)
{
    // Decoding happens before the lock is taken; only the append is serialised, which is what lets
    // several workers gain time.
    QImage img = yukle(isim, koseSeffaf);
    if (img.isNull())
        return;
    std::lock_guard<std::mutex> k(m_kilit);
    HafizaKaynakList.append({isim, std::move(img)});
}

void TResimOnbellegi::PreloadImageCache(TOyunNo oyunNo, const QString &S, int is)
{
    // Everything to decode: the list, then the animation buttons. The avatars wait for their
    // first use (NickIkonu).
    struct Is
    {
        QString ad;
        bool kose;
        QImage sonuc;
    };
    std::vector<Is> isler;
    for (const TOnbellekAdi &a : OnbellekKaynakAdlari(oyunNo, S))
        isler.push_back({a.ad, a.koseSeffaf, {}});
    // No avatars are queued, so avatarBas and gifBas are equal: with 40 list entries both are 40,
    // "gg1_0" sits at index 40 and "gg27_0" at 66. Indexes below avatarBas go through CacheAdd.
    const size_t avatarBas = isler.size();
    const bool avatarlar = oyunNo != xxChat;
    const size_t gifBas = isler.size();
    const bool gifler = IsTableGame(oyunNo);
    if (gifler) {
        for (int i = 1; i <= kGifButonSayisi; ++i)
            isler.push_back({QStringLiteral("gg%1_0").arg(i), false, {}});
    }

    // The list's entries are made by CacheAdd (decoded on the worker threads, appended under the
    // lock); the animation buttons are decoded into their own slots. The workers finish in any
    // order, so the list's new entries are put back into the list's order afterwards.
    qsizetype bas = 0;
    {
        // Entries already present before this call keep their places; only those from bas onwards
        // are sorted later.
        std::lock_guard<std::mutex> k(m_kilit);
        bas = HafizaKaynakList.size();
    }
    // The vector no longer grows from here on and each index is handled by one thread, so writing
    // sonuc needs no lock.
    const auto isle = [this, &isler, avatarBas](size_t i) {
        if (i < avatarBas)
            CacheAdd(isler[i].ad, isler[i].kose);
        else
            isler[i].sonuc = yukle(isler[i].ad, isler[i].kose);
    };
    const int n = int(isler.size());
    // Zero or a negative count falls back to the calling thread, and 16 is the ceiling.
    const int esSayisi = std::clamp(is, 1, 16);
    if (esSayisi <= 1) {
        for (size_t i = 0; i < size_t(n); ++i)
            isle(i);
    } else {
        std::vector<std::thread> iplikler;
        for (int t = 0; t < esSayisi; ++t) {
            iplikler.emplace_back([&isle, t, esSayisi, n] {
                // Each thread strides through the items: with 4 threads and 10 items, thread 1
                // takes 1, 5 and 9. A thread whose number is not below n does nothing.
                for (int i = t; i < n; i += esSayisi)
                    isle(size_t(i));
            });
        }
        // The lambdas hold references to locals of this function, and the results are read below,
        // so every thread must have ended first.
        for (std::thread &t : iplikler)
            t.join();
    }

    std::lock_guard<std::mutex> k(m_kilit);
    if (esSayisi > 1) {
        QHash<QString, size_t> sira;
        // A name listed twice keeps its last index, and the stable sort leaves such twins in order
        // of arrival. Names not in the list get avatarBas and go last.
        for (size_t i = 0; i < avatarBas; ++i)
            sira.insert(isler[i].ad, i);
        // The min keeps the start inside the list if it was emptied while the workers ran.
        std::stable_sort(HafizaKaynakList.begin() + std::min(bas, HafizaKaynakList.size()), HafizaKaynakList.end(),
                         [&sira, avatarBas](const THafizaKaynak &a, const THafizaKaynak &b) {
                             return sira.value(a.isim, avatarBas) < sira.value(b.isim, avatarBas);
                         });
    }
    m_avatarlar = avatarlar;
    if (gifler) {
        for (int i = 1; i <= kGifButonSayisi; ++i)
            GifButonResimleri[size_t(i)] = std::move(isler[gifBas + size_t(i) - 1].sonuc);
    }
}

QImage TResimOnbellegi::KaynaktanBitmapeYukle(const QString &KaynakAdi, bool hafizadanYukle) const
{
    if (hafizadanYukle) {
        std::lock_guard<std::mutex> k(m_kilit);
        for (const THafizaKaynak &h : HafizaKaynakList) {
            if (h.isim == KaynakAdi)
                return h.bmp;
        }
    }
    {
        // A separate short lock for the counter, so that the slow load below runs unlocked and
        // holds up no other look-up.
        std::lock_guard<std::mutex> k(m_kilit);
        ++m_kaynaktan;
    }
    return KabukKaynakResmi(KaynakAdi);
}

QImage TResimOnbellegi::NickIkonu(int ikonNo) const
{
    if (ikonNo < 1 || ikonNo > kAvatarSayisi)
        return QImage();
    std::lock_guard<std::mutex> k(m_kilit);
    const size_t i = size_t(ikonNo);
    // The flag is set before decoding, so an avatar that fails to load is not tried again until
    // temizle. Decoding under the lock makes a second caller wait instead of drawing the same
    // picture twice.
    if (m_avatarlar && !m_avatarDenendi[i]) {
        m_avatarDenendi[i] = true;
        NickIkonlari[i] = yukle(QStringLiteral("i%1").arg(ikonNo), false);
    }
    return NickIkonlari[i];
}

QImage TResimOnbellegi::GifButonResim(int gifNo) const
{
    if (gifNo < 1 || gifNo > kGifButonSayisi)
        return QImage();
    std::lock_guard<std::mutex> k(m_kilit);
    return GifButonResimleri[size_t(gifNo)];
}

int TResimOnbellegi::adet() const
{
    std::lock_guard<std::mutex> k(m_kilit);
    return int(HafizaKaynakList.size());
}

bool TResimOnbellegi::iceriyor(const QString &isim) const
{
    std::lock_guard<std::mutex> k(m_kilit);
    return std::any_of(HafizaKaynakList.cbegin(), HafizaKaynakList.cend(),
                       [&](const THafizaKaynak &h) { return h.isim == isim; });
}

void TResimOnbellegi::temizle()
{
    std::lock_guard<std::mutex> k(m_kilit);
    HafizaKaynakList.clear();
    // Avatars stay null after this until another preload switches them on. The count of resource
    // loads is not reset.
    m_avatarlar = false;
    m_avatarDenendi.fill(false);
    for (QImage &i : NickIkonlari)
        i = QImage();
    for (QImage &i : GifButonResimleri)
        i = QImage();
}

QImage TResimOnbellegi::image(const QString &name, bool fromCache) { return KaynaktanBitmapeYukle(name, fromCache); }
