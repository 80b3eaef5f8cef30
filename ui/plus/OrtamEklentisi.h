#pragma once

// The sound and camera back-end, loaded on first use. The platform's media libraries (the sound
// server's client, the decoders, the camera back-ends) are large and start threads of their own,
// so the client does not link them: a small module of its own (media/, libdedo_ortam.so, beside
// the page viewer in the plugins folder) links them and offers the turn sound and the platform
// camera through the plain interfaces below. OrtamEklentisi() loads the module the first time it
// is asked (a table's sound, a camera query) and keeps it loaded for the rest of the run; when the
// module is missing it says so once and returns null, and the callers go on without sound or
// camera. The interfaces hold only Qt Core and picture types, so nothing else of the client needs
// the media libraries. Owned by the loader (the module's objects by whoever made them); main
// thread, except where a member says otherwise.

#include <QImage>
#include <QString>

#include <functional>
#include <memory>

// One frame of the platform camera, converted to a picture only when someone looks (any thread).
class IOrtamKaresi
{
public:
    virtual ~IOrtamKaresi() = default;
    // A null image when the frame cannot be converted.
    virtual QImage Resim() const = 0;
};

// A short sound read from a file and played on demand.
class IOrtamSesi
{
public:
    virtual ~IOrtamSesi() = default;
    // True when the sound cannot be played (no audio device, a file it cannot decode).
    virtual bool Hatali() const = 0;
    // Plays from the start (stops a play in progress first).
    virtual void Cal() = 0;
    virtual void Durdur() = 0;
};

// The platform camera. Which way a camera faces: 0 any (the default device), 1 front, 2 back.
class IOrtamKamerasi
{
public:
    using TKareProc = std::function<void(std::shared_ptr<const IOrtamKaresi>)>;
    using THataProc = std::function<void(const QString &neden)>;
    virtual ~IOrtamKamerasi() = default;
    virtual bool KameraVarmi() const = 0;
    virtual int KameraAdet() const = 0;
    // Starts the camera facing `yon`; false when there is no such device. `kare` is called on
    // the thread that delivers each frame; `hata` on the main thread when the camera fails or
    // stops by itself.
    virtual bool Baslat(int yon, TKareProc kare, THataProc hata) = 0;
    // After it returns no frame callback runs any more.
    virtual void Durdur() = 0;
    virtual bool Calisiyor() const = 0;
};

// What the module offers.
class IOrtamEklentisi
{
public:
    virtual ~IOrtamEklentisi() = default;
    // The sound in the file at `yol`.
    virtual std::unique_ptr<IOrtamSesi> SesOlustur(const QString &yol) = 0;
    virtual std::unique_ptr<IOrtamKamerasi> KameraOlustur() = 0;
};

// The module's one entry point (a C name, found with the dynamic loader).
#define DEDO_ORTAM_GIRISI "dedo_ortam_eklentisi"
using TOrtamGirisi = IOrtamEklentisi *(*)();

// The loaded module, or null when it cannot be loaded (said once). Main thread.
IOrtamEklentisi *OrtamEklentisi();
// Whether the module has been loaded in this run (it is not loaded by asking this).
bool OrtamEklentisiYuklendi();
