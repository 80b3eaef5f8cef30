#pragma once

// Where camera samples come from. TKareKaynagi is the device seam of the camera manager: the
// real one drives the platform camera through the media module (ui/plus/OrtamEklentisi.h, loaded
// the first time the camera is asked for, so a run without camera never maps the media
// libraries); the
// synthetic one draws a moving test picture on its own thread and stands in for the device in
// tests and on machines without a camera; KareKaynagiOlustur picks one from the configuration
// ("CAMERA_SOURCE": "device" by default, "synthetic", "none" for a machine without camera, or
// "silent" for a camera that is there and gives no picture).
// Owned by the camera manager. Start, stop and the device queries run on the main thread; the
// sample callback runs on whatever thread delivers the sample and must return quickly.

#include "ui/plus/OrtamEklentisi.h"

#include <QImage>
#include <QString>

#include <atomic>
#include <condition_variable>
#include <functional>
#include <memory>
#include <mutex>
#include <thread>

// One sample: a frame of the platform camera or a ready picture.
struct TKameraOrnegi
{
    std::shared_ptr<const IOrtamKaresi> kare;
    QImage resim;
    // The sample as a picture (converts a video frame; a null image when it cannot).
    QImage Resim() const;
};

// Which camera of a device with both.
enum class TKameraYonu { Varsayilan, On, Arka };

class TKareKaynagi
{
public:
    using TOrnekProc = std::function<void(const TKameraOrnegi &)>;
    // The camera failed or vanished while running (main thread).
    using THataProc = std::function<void(const QString &neden)>;

    virtual ~TKareKaynagi() = default;
    // Whether a default video capture device exists, and how many there are.
    virtual bool KameraVarmi() const = 0;
    virtual int KameraAdet() const = 0;
    virtual void Baslat(TKameraYonu yon) = 0;
    // After it returns no sample callback runs any more.
    virtual void Durdur() = 0;
    virtual bool Calisiyor() const = 0;

    void setOrnekProc(TOrnekProc p);
    void setHataProc(THataProc p) { m_hata = std::move(p); }

protected:
    // Delivers a sample to the callback unless the source was stopped (any thread).
    void OrnekVer(const TKameraOrnegi &ornek);
    void HataVer(const QString &neden);
    void OrnekleriAc(bool acik);

private:
    std::mutex m_procKilit;
    bool m_procAcik = false;
    TOrnekProc m_ornek;
    THataProc m_hata;
};

// The platform camera.
class TQtKameraKaynagi : public TKareKaynagi
{
public:
    TQtKameraKaynagi();
    ~TQtKameraKaynagi() override;
    bool KameraVarmi() const override;
    int KameraAdet() const override;
    void Baslat(TKameraYonu yon) override;
    void Durdur() override;
    bool Calisiyor() const override { return m_kamera && m_kamera->Calisiyor(); }

private:
    // The module's camera, made the first time it is needed; null without the module.
    IOrtamKamerasi *Kamera() const;
    mutable std::unique_ptr<IOrtamKamerasi> m_kamera;
    mutable bool m_denendi = false;
};

// Settings of the synthetic source.
struct TSentetikAyar
{
    int fps = 30;
    int ilkKareGecikmeMs = 0;   // the first sample comes this late after the start
    int kameraAdet = 1;         // 0: a machine without camera (no sample ever comes)
    bool onVeArka = false;
    QSize boyut{320, 240};
};

// A moving test picture: a gradient with a bar that crosses it and the sample's number.
class TSentetikKareKaynagi : public TKareKaynagi
{
public:
    explicit TSentetikKareKaynagi(TSentetikAyar ayar = {});
    ~TSentetikKareKaynagi() override;
    bool KameraVarmi() const override { return m_ayar.kameraAdet > 0; }
    int KameraAdet() const override { return m_ayar.kameraAdet; }
    void Baslat(TKameraYonu yon) override;
    void Durdur() override;
    bool Calisiyor() const override { return m_is.joinable(); }
    // Samples drawn since creation.
    int UretilenAdet() const { return m_uretilen.load(); }

    // The picture of sample n (also used by the local service's scripted camera).
    static QImage TestResmi(int n, QSize boyut, bool arka = false);

private:
    void Calis(TKameraYonu yon);
    TSentetikAyar m_ayar;
    std::thread m_is;
    std::mutex m_kilit;
    std::condition_variable m_uyandir;
    bool m_dur = false;
    std::atomic<int> m_uretilen{0};
};

// The source the configuration names (see above).
std::unique_ptr<TKareKaynagi> KareKaynagiOlustur();
