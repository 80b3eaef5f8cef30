#include "shell/ResimOnbellegi.h"

#include "common/GameCatalogue.h"
#include "ui/base/ResourceHelpers.h"
#include "shell/KabukKaynaklari.h"

#include <algorithm>
#include <thread>
#include <vector>

namespace {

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
    const size_t avatarBas = isler.size();
    const bool avatarlar = oyunNo != xxChat;
    const size_t gifBas = isler.size();
    const bool gifler = IsTableGame(oyunNo);
    if (gifler) {
        for (int i = 1; i <= kGifButonSayisi; ++i)
            isler.push_back({QStringLiteral("gg%1_0").arg(i), false, {}});
    }

    const int n = int(isler.size());
    const int esSayisi = std::clamp(is, 1, 16);
    if (esSayisi <= 1) {
        for (Is &i : isler)
            i.sonuc = yukle(i.ad, i.kose);
    } else {
        std::vector<std::thread> iplikler;
        for (int t = 0; t < esSayisi; ++t) {
            iplikler.emplace_back([&isler, t, esSayisi, n] {
                for (int i = t; i < n; i += esSayisi)
                    isler[size_t(i)].sonuc = yukle(isler[size_t(i)].ad, isler[size_t(i)].kose);
            });
        }
        for (std::thread &t : iplikler)
            t.join();
    }

    std::lock_guard<std::mutex> k(m_kilit);
    for (size_t i = 0; i < avatarBas; ++i) {
        if (!isler[i].sonuc.isNull())
            HafizaKaynakList.append({isler[i].ad, std::move(isler[i].sonuc)});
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
    m_avatarlar = false;
    m_avatarDenendi.fill(false);
    for (QImage &i : NickIkonlari)
        i = QImage();
    for (QImage &i : GifButonResimleri)
        i = QImage();
}

QImage TResimOnbellegi::image(const QString &name, bool fromCache) { return KaynaktanBitmapeYukle(name, fromCache); }
