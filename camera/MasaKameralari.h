#pragma once

// The camera part of an online table: the user's own camera frame with the buttons "Masadakilere
// Aç" / "Masadakilere Kapat" and "Profile Resim Ekle" in the surface's own-camera area, and a
// strip with one camera tile per other seat under the table chat. It keeps the tiles' camera
// states and watching-me marks in step with the table's camera events, opens and closes the
// user's camera to the table, and shows watched players' frames in their tiles. It reaches the
// connection and the shell through IMasaKameraOrtami. Made by the shell through the surface's
// camera factory, owned by the surface (the widgets by the surface's chat panel); main thread
// only.

#include "camera/KamerasiniGoster.h"
#include "camera/frKameraGosterici.h"
#include "ui/controls/MyButtonRect.h"
#include "tables/IMasaKameralari.h"

#include <QPointer>
#include <QString>

#include <array>

class QScrollArea;

class TMasaKameralari : public IMasaKameralari
{
public:
    // kackisilik: the table's seat count (one tile per other seat, at most three); ortam outlives
    // the camera part.
    TMasaKameralari(QWidget *kameramIcin, QWidget *solAlt, int kackisilik, TMasaKameraAyar ayar,
                    IMasaKameraOrtami &ortam);
    ~TMasaKameralari() override;

    // IMasaKameralari
    void KameralarininDurumlariniAyarla(const QList<TMasaKameraOyuncusu> &oyuncular) override;
    void OyuncuOlduKameraDurumAyarla(const QString &Nicki) override;
    bool BuNickKameraDurumAyarla(const QString &Nicki, uint8_t deger, bool nickCikti) override;
    void IzleCevapTamamGeldi(const QString &Nicki) override;
    void BeniIzleyeveyaIptaleBasti(const QString &Nicki, bool izle) override;
    void MasadakilereAciksaKapat(bool kameraAciksaKapat) override;
    void OyunKameraIzlemeProc(const QString &Nick, const TMemoryStream &stream) override;
    void HandleOpenCameraToTable() override;
    void KameraTestClick() override;
    void KameraAcikDegilseButonlariGoster() override;
    void GorunurlukAyarla(bool gorunur) override;
    bool MasadakilereAcik() const override { return m_masadakilereAcik; }
    bool IzledigimveyaIzleyenVarMi() const override;

    void ToggleCameraToTable();
    void CloseCameraToTable(bool alsoSwitchOff);
    void HandleOwnCameraSwitched(bool actim);
    // The first tile that shows exactly this nick; none for an empty nick.
    TKamerasiniGoster *FindCameraTileByNick(const QString &nick) const;
    TKamerasiniGoster *Kamera(int i) const; // 1..3
    int KameraAdet() const { return m_adet; }
    TfrKameraGosterici *Kameram() const { return m_kameram; }
    TMyButtonRect *MyBrMasadakilere() const { return m_brMasadakilere; }
    TMyButtonRect *MyBRResimEkle() const { return m_brResimEkle; }
    QString sonIpucu() const { return m_sonIpucu; }

private:
    void Ipucu(const QString &metin, int sure, int katman = 1);
    void CreateOwnCameraControls();
    void CreatePlayerCameraTiles();
    uint8_t SitDurumu(const QString &nick) const;

    QPointer<QWidget> m_kameramIcin;
    QPointer<QWidget> m_solAlt;
    int m_adet = 0;
    TMasaKameraAyar m_ayar;
    IMasaKameraOrtami &m_ortam;
    QPointer<TfrKameraGosterici> m_kameram;
    QPointer<TMyButtonRect> m_brMasadakilere;
    QPointer<TMyButtonRect> m_brResimEkle;
    QPointer<QScrollArea> m_kaydirma;
    std::array<QPointer<TKamerasiniGoster>, 3> m_kameralar;
    bool m_masadakilereAcik = false;
    QString m_sonIpucu;
};
