#pragma once

// The score badges of a table surface, one per screen seat (0 bottom, 1 top, 2 left, 3 right):
// building them at their first places, their nicks, icons, scores, turn lights and time bars,
// where the game lays them out, and building them again at another size. Used alike by the
// online table surface (which turns the server's seats into screen seats before it asks) and the
// surface of the game against the computer (where both are the same).
//
// Made and owned by a table surface; the badges lie on the surface's zemin, go with this object,
// and report taps to the surface through IMasaRozetleriSahibi. Main thread only.

#include "tables/SkorNick.h"

#include <QPointF>
#include <QPointer>
#include <QString>

#include <array>
#include <cstdint>

class IAltYapiKabuk;
class QWidget;

// Hears the taps on the badges. Implemented by the table surfaces.
class IMasaRozetleriSahibi
{
public:
    virtual ~IMasaRozetleriSahibi() = default;
    // The badge of a screen seat was tapped.
    virtual void HandleBadgeClick(uint8_t ekranYerNo) = 0;
    // The real seat of the table a screen seat shows (the names of empty seats use it).
    virtual uint8_t RozetinGercekYeri(uint8_t ekranYerNo) const = 0;
    // The dropped player the running game keeps a screen seat's free place for (empty: none;
    // a table against the computer keeps none).
    virtual QString RozetinTutulanNicki(uint8_t) const { return {}; }
};

class TMasaRozetleri
{
public:
    static constexpr int32_t kSkorYok = TSkorNick::kSkorYok;
    static constexpr uint8_t kYerYok = 10;

    // A badge per seat below kackisilik (at most 4) on zemin at yerler, placed and shown.
    TMasaRozetleri(QWidget *zemin, IMasaRozetleriSahibi &sahip, IAltYapiKabuk *kabuk, int kackisilik,
                   float boyutCarpan, TSkorNickResimYukle resimYukle, const std::array<QPointF, 4> &yerler);
    ~TMasaRozetleri();
    TMasaRozetleri(const TMasaRozetleri &) = delete;
    TMasaRozetleri &operator=(const TMasaRozetleri &) = delete;

    // The badge of a screen seat (none outside the table's seats).
    TSkorNick *rozet(uint8_t ekranYerNo) const;

    // ---- players
    // The screen seat of the badge showing exactly this nick; kYerYok when none.
    uint8_t NickYeri(const QString &nick) const;
    QString NickVer(uint8_t ekranYerNo) const;
    int OyuncuSayisi() const;
    // The badge showing the nick becomes an empty seat; false when no badge shows it.
    bool AdamiKaldir(const QString &nick, bool skoraElleme);

    // ---- scores
    void SkoruYenile(uint8_t ekranYerNo, const QString &skor);
    int32_t SkoruVer(uint8_t ekranYerNo) const;
    void SkoraEkle(uint8_t ekranYerNo, int32_t eklenecek, bool sifirdanKucukOlmasin);

    // ---- places, size, look
    // The own badge's size (0 without one).
    float BoyutunuVer(bool yatayMi, bool barliMi, bool genislikMi) const;
    float PosX(uint8_t ekranYerNo) const;
    float PosY(uint8_t ekranYerNo) const;
    // Moves a badge; false when the seat has none.
    bool SetPosX(uint8_t ekranYerNo, float X);
    bool SetPosY(uint8_t ekranYerNo, float Y);
    bool SetPosXY(uint8_t ekranYerNo, float X, float Y);
    bool SetGorunur(uint8_t ekranYerNo, bool gorunur);
    // The turn light on this seat's badge only (none on a seat without a badge).
    void Isiklandir(uint8_t ekranYerNo);
    void SetHitTest(bool deger);
    void SetNickFontColor(TAlphaColor renk);
    void SetSkorFontColor(TAlphaColor renk);
    // Whom the seats are kept for may have changed: every badge is drawn and named again.
    void TutmaDegisti();
    // Takes the time bar off every badge that shows one.
    void SureBarlariniKaldir();
    // Builds the badges again at a new size factor, keeping what they show and where they stand;
    // only once, and only over the factor 1 they were built with. False when nothing was done.
    bool YeniCarpanlaKur(float boyutCarpan);

private:
    TSkorNick *Kur(uint8_t ekranYerNo, float boyutCarpan, QPointF yer);
    // The seat of the first badge showing exactly this nick (an empty one too); -1 when none.
    int nickSirasi(const QString &nick) const;

    QPointer<QWidget> m_zemin;
    IMasaRozetleriSahibi &m_sahip;
    IAltYapiKabuk *m_kabuk = nullptr;
    int m_kackisilik = 4;
    float m_boyutCarpan = 1.0f;
    TSkorNickResimYukle m_resimYukle;
    std::array<QPointer<TSkorNick>, 4> m_skorNickler;
};
