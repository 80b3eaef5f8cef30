#pragma once

// The room's nick list as the connection layer sees it. The session module owns one and its
// packet handlers fill it; the data model lives with the room screens (room/model) and the
// view on top of it comes with the room screen. Everything here runs on the main thread; each
// row list still carries its own re-entrant lock, handed to a caller only through the RAII
// handle TNickSatirKilidi, which cannot be left locked.

#include "common/GameCatalogue.h"
#include "common/GameTypes.h"
#include "protocol/SharedRecords.h"

#include <QDateTime>
#include <QString>

#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <vector>

// One person of a game room: his record and the row's own flags.
struct TOyunSatirVeri
{
    TOyunKisi Kisi;                    // the row's own copy of the record
    int64_t DavetEdildiZaman = 0;      // last invitation, ms on the list's monotonic clock
    uint8_t benengelli = 0;            // 1 when he has blocked me
    bool yazmasinaizinverdim = false;  // I allowed him to write while my private messages are closed
    QDateTime SoniletiZamani;          // time of his last private line; null = none
};

// One person of a chat room.
struct TChatSatirVeri
{
    TChatKisi Kisi;
    uint8_t benengelli = 0;
    bool yazmasinaizinverdim = false;
    QDateTime SoniletiZamani;
    int64_t ozelteklifzaman = 0;      // last private-chat offer, ms on the monotonic clock
    int64_t kamerasesteklifzaman = 0; // last camera / sound offer
    int64_t resimgondermezaman = 0;   // last photo sent
    bool artikteklifedemez = false;   // no more offers may be sent to him
};

// The lock of a row list together with the row found under it (or none). The lock is held for
// as long as the handle lives (or until KilidiAc); the row pointers are valid only while it is
// held. Move-only.
class TNickSatirKilidi
{
public:
    TNickSatirKilidi() = default;
    TNickSatirKilidi(std::unique_lock<std::recursive_mutex> kilit, TOyunSatirVeri *oyun,
                     TChatSatirVeri *chat, std::vector<TOyunSatirVeri *> tumOyunSatirlari = {})
        : m_kilit(std::move(kilit)), m_oyun(oyun), m_chat(chat),
          m_tumOyun(std::move(tumOyunSatirlari)) {}
    TNickSatirKilidi(TNickSatirKilidi &&) noexcept = default;
    TNickSatirKilidi &operator=(TNickSatirKilidi &&) noexcept = default;
    TNickSatirKilidi(const TNickSatirKilidi &) = delete;
    TNickSatirKilidi &operator=(const TNickSatirKilidi &) = delete;

    // The game row found (null in a chat room or when absent).
    TOyunSatirVeri *OyunSatir() const { return m_kilit.owns_lock() ? m_oyun : nullptr; }
    // The chat row found (null in a game room or when absent).
    TChatSatirVeri *ChatSatir() const { return m_kilit.owns_lock() ? m_chat : nullptr; }
    // Every game row in list order (KitleOyunListesiniVer only).
    const std::vector<TOyunSatirVeri *> &OyunSatirlari() const { return m_tumOyun; }
    bool Bulundu() const { return OyunSatir() || ChatSatir(); }
    bool KilitliMi() const { return m_kilit.owns_lock(); }
    // Unlocks early; the handle forgets its rows. A second call does nothing.
    void KilidiAc()
    {
        m_oyun = nullptr;
        m_chat = nullptr;
        m_tumOyun.clear();
        if (m_kilit.owns_lock())
            m_kilit.unlock();
    }

private:
    std::unique_lock<std::recursive_mutex> m_kilit;
    TOyunSatirVeri *m_oyun = nullptr;
    TChatSatirVeri *m_chat = nullptr;
    std::vector<TOyunSatirVeri *> m_tumOyun;
};

// What the connection layer uses of the nick list. A nick that is not listed is never an
// error: getters give their default, setters do nothing. Lookups take the first row whose
// stored nick equals the argument exactly; only BuNickListedeMi and OpNoVer trim and
// ASCII-upper-case the argument first.
class INickListesi
{
public:
    virtual ~INickListesi() = default;

    // Rows. zNow is the creation time on the list's monotonic clock (0 = now). With
    // varmikontrolu (a join) the nick's first row is replaced, and the new row keeps what the
    // old one knew: its table, seat and owner flag when it had a table, its own flags and times.
    // Cikart of a nick not listed changes nothing.
    virtual void Ekle(const TOyunKisi &Kisi, bool varmikontrolu, uint8_t eklemeTuru, int64_t zNow) = 0;
    virtual void Ekle(const TChatKisi &Kisi, bool varmikontrolu, uint8_t eklemeTuru, int64_t zNow) = 0;
    virtual void Cikart(const QString &Nick) = 0;
    virtual void Clear() = 0;
    virtual void Sirala(TSiralamaNo SiralamaNo) = 0;
    virtual int ListeAdetVer() const = 0;
    virtual TNickSatirKilidi KitleVeBul(const QString &Nick) = 0;
    // Shown on screen (the session makes the list visible when a room's list ends).
    virtual void SetGorunur(bool gorunur) = 0;
    virtual bool Gorunur() const = 0;

    virtual bool BuNickListedeMi(const QString &Nick) const = 0;
    virtual uint8_t OpNoVer(const QString &Nick) const = 0;
    virtual bool GetOzelMesajIstemiyor(const QString &Nick) const = 0;
    virtual void SetOzelMesajIstemiyor(const QString &Nick, uint8_t deger) = 0;
    virtual void SetBenEngelli(const QString &Nick, uint8_t deger) = 0;
    virtual bool blokladiklarimIcindeMi(const QString &Nick) const = 0;
    virtual void SetSonIletiZamani(const QString &Nick) = 0;
    virtual void KameraDegerSet(const QString &Nick, uint8_t deger) = 0;

    // Game rooms.
    virtual void SetIkonNo(const QString &Nick, uint8_t ikonno) = 0;
    virtual int GetIkonNo(const QString &Nick) const = 0;
    virtual int32_t GetPuan(const QString &Nick) const = 0;
    virtual void SetMasadakiDurumu(const QString &Nick, uint8_t Masano, uint8_t oyuncumu,
                                   uint8_t MasaSahibimi, uint8_t yerno) = 0;
    virtual uint8_t GetMasaNo(const QString &Nick, bool &oyuncuMu) const = 0;
    virtual bool GetMasaSahibiMi(const QString &Nick) const = 0;
    virtual void SetPuanOynamaKazanmaSayisi(const QString &Nick, int32_t Yenipuan, bool kazandi,
                                            bool sadecePuan) = 0;
    virtual void SetKacilanSayisi(const QString &Nick, int32_t Kacilan) = 0;
    virtual void MasasinaGeriGeldiPuaniniArttir(const QString &Nick, int32_t eklenecekPuan) = 0;

    // Chat rooms.
    virtual void ChatDurumDegisti(const QString &Nick, uint8_t deger) = 0;
    virtual void SetChatFotoGonderebilir(const QString &Nick, uint8_t deger) = 0;
    virtual uint8_t ChatCinsiyet(const QString &Nick) const = 0;
    virtual bool ChatKisiBilgiVer(const QString &Nick, uint8_t &cinsiyet, uint8_t &yas, QString &sehir,
                                  uint8_t &kamera) const = 0;
};

// How the session module has its nick list made: with the session (as an opaque owner), the
// screen-event callback, the game, the platform and the in-table flag (false for the room list).
class TDMBaglantiIsleri;
using TNickListesiOlusturFunc = std::function<std::unique_ptr<INickListesi>(
    TDMBaglantiIsleri *DMB, TEkranIsleri EkranIsleri, TOyunNo OyunNo, TPlatForm MyPlatForm,
    bool oyuniciListemi)>;
