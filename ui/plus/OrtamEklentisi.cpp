/*
 * Looks up, loads and starts the media module on the first valid request, then answers later
 * requests from g_eklenti. g_denendi marks the attempt rather than its success, so a failed load
 * is neither repeated nor logged again in the same run.
 */
#include "ui/plus/OrtamEklentisi.h"
#include "ui/plus/EklentiKlasoru.h"

#include "ui/UiLog.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QLibrary>
#include <QStringList>
#include <QThread>

namespace {

bool g_denendi = false;
IOrtamEklentisi *g_eklenti = nullptr;

QString ModulYolu() { return EklentiDosyasiBul(QStringLiteral("libdedo_ortam.so"), false); }

} // namespace

IOrtamEklentisi *OrtamEklentisi()
{
    // Checked before the thread, so once an attempt has been made a call from another thread gets
    // the stored pointer too.
    if (g_denendi)
        return g_eklenti;
    // A call from the wrong thread returns before g_denendi is set and does not use up the
    // attempt. Without an application object there is no main thread to compare with, and loading
    // goes ahead.
    if (QCoreApplication::instance() && QThread::currentThread() != QCoreApplication::instance()->thread()) {
        qCWarning(lcUi) << "the media module was asked for off the main thread";
        return nullptr;
    }
    g_denendi = true;
    const QString yol = ModulYolu();
    if (yol.isEmpty()) {
        qCWarning(lcUi) << "the media module (libdedo_ortam.so) was not found: no sound or camera in this run";
        return nullptr;
    }
    // Kept loaded for the rest of the run: the objects it makes live in it.
    auto *kitaplik = new QLibrary(yol);
    // Has to come before resolve, which loads the library as a side effect.
    kitaplik->setLoadHints(QLibrary::PreventUnloadHint);
    auto giris = reinterpret_cast<TOrtamGirisi>(kitaplik->resolve(DEDO_ORTAM_GIRISI));
    if (!giris) {
        qCWarning(lcUi) << "the media module could not be loaded: no sound or camera in this run:"
                        << kitaplik->errorString();
        delete kitaplik;
        return nullptr;
    }
    g_eklenti = giris();
    if (!g_eklenti)
        qCWarning(lcUi) << "the media module offered nothing: no sound or camera in this run";
    return g_eklenti;
}

bool OrtamEklentisiYuklendi() { return g_eklenti != nullptr; }
