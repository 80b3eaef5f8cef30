#pragma once

// The camera part of the online table surface as the surface sees it: the user's own camera
// frame with its two buttons, and a strip with one camera tile per other seat. The camera
// library implements it (it sits above the tables library); the surface gives it two places in
// its chat panel through the factory in its options, forwards the table's camera events to it,
// and shows the text of a camera-state change itself. Owned by the surface; main thread only.

#include "common/MemoryStream.h"

#include <QList>
#include <QString>

#include <cstdint>
#include <functional>
#include <memory>

class QWidget;
class TOyunMasasiYuzey;

// One other player at the table as the seat events give him, in screen-seat order.
struct TMasaKameraOyuncusu
{
    QString nick;
    // His seat's permission byte is 1: his camera is open for watching.
    bool izlemeyeAcik = false;
};

class IMasaKameralari
{
public:
    virtual ~IMasaKameralari() = default;

    // The user was seated: the tiles take the other players in screen-seat order.
    virtual void KameralarininDurumlariniAyarla(const QList<TMasaKameraOyuncusu> &oyuncular) = 0;
    // Someone sat down: the first free tile takes him.
    virtual void OyuncuOlduKameraDurumAyarla(const QString &Nicki) = 0;
    // A camera state changed (deger 0..3) or the nick left (nickCikti); false when no tile shows
    // the nick (the surface then shows no text either).
    virtual bool BuNickKameraDurumAyarla(const QString &Nicki, uint8_t deger, bool nickCikti) = 0;
    // The server accepted the user's request to watch the nick.
    virtual void IzleCevapTamamGeldi(const QString &Nicki) = 0;
    // The nick started (izle) or stopped watching the user.
    virtual void BeniIzleyeveyaIptaleBasti(const QString &Nicki, bool izle) = 0;
    // The server asks to close the user's camera to the table.
    virtual void MasadakilereAciksaKapat(bool kameraAciksaKapat) = 0;
    // A camera frame of the nick.
    virtual void OyunKameraIzlemeProc(const QString &Nick, const TMemoryStream &stream) = 0;
    // The open-to-the-table button (20) and the camera test button (21).
    virtual void HandleOpenCameraToTable() = 0;
    virtual void KameraTestClick() = 0;
    // The table chat opened: the own camera frame offers its buttons while its camera is off.
    virtual void KameraAcikDegilseButonlariGoster() = 0;
    // Both camera areas shown (the user is a player) or hidden.
    virtual void GorunurlukAyarla(bool gorunur) = 0;
    // The user's camera is open to the table.
    virtual bool MasadakilereAcik() const = 0;
    // Someone the user watches or who watches him (no seat change then).
    virtual bool IzledigimveyaIzleyenVarMi() const = 0;
};

// Makes the camera part inside the surface's two places: kameramIcin (the own camera area, in
// the chat panel's right column) and solAlt (the tile strip, under the chat text).
using TMasaKameralariFabrikasi = std::function<std::unique_ptr<IMasaKameralari>(
    TOyunMasasiYuzey &yuzey, QWidget *kameramIcin, QWidget *solAlt)>;
