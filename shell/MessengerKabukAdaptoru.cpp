/*
 * Answers one messenger panel's requests to the shell: settings go to an ini file, and closing,
 * the camera test and web addresses are passed on to a callback, the camera hook and the browser.
 * AyarOku and AyarYaz end in the static DosyadanOku and DosyayaYaz, which need no instance, so
 * both routes share one file. PaneliTani has to run before a camera test can open.
 */
#include "shell/MessengerKabukAdaptoru.h"

#include "common/IniFile.h"
#include "messenger/KelvozTazuOrtak.h"
#include "messenger/frGizlilik.h"
#include "shell/MsnKameraKancasi.h"
#include "shell/ShellLog.h"
#include "ui/controls/PlatformServices.h"

#include <QDir>
#include <QFileInfo>
#include <QUrl>

QString TMessengerKabukAdaptoru::AyarDosyasi()
{
    return QDir(UserDocumentsFolder()).filePath(QStringLiteral("KelvozListem.ini"));
}

TMessengerKabukAdaptoru::TMessengerKabukAdaptoru(bool masaustu, std::function<void()> kapat)
    : m_masaustu(masaustu), m_kapat(std::move(kapat))
{
}

void TMessengerKabukAdaptoru::PaneliTani(TKelvozTazuOrtak *panel, TMsnKameraKancasi *kamera)
{
    m_panel = panel;
    // Held as a plain pointer, so the hook must stay alive for as long as camera tests can be
    // asked for.
    m_kamera = kamera;
}

int TMessengerKabukAdaptoru::DosyadanOku(const QString &bolum, const QString &anahtar, int varsayilan)
{
    return TIniFile(AyarDosyasi()).readInteger(bolum, anahtar, varsayilan);
}

void TMessengerKabukAdaptoru::DosyayaYaz(const QString &bolum, const QString &anahtar, int deger)
{
    if (!TIniFile(AyarDosyasi()).writeInteger(bolum, anahtar, deger))
        qCWarning(lcShell) << "The messenger's settings file could not be written";
}

int TMessengerKabukAdaptoru::AyarOku(const QString &bolum, const QString &anahtar, int varsayilan)
{
    return DosyadanOku(bolum, anahtar, varsayilan);
}

void TMessengerKabukAdaptoru::AyarYaz(const QString &bolum, const QString &anahtar, int deger)
{
    DosyayaYaz(bolum, anahtar, deger);
}

void TMessengerKabukAdaptoru::GirisYapildiIsaretle()
{
    if (!m_masaustu)
        return;
    const QString dosya = TfrBaslatmaAyari::BaslatmaDosyasi();
    // Where the start-up file's folder does not exist the mark is skipped without a log line.
    if (QDir(QFileInfo(dosya).absolutePath()).exists())
        TIniFile(dosya).writeInteger(QStringLiteral("run"), QStringLiteral("oki"), 1);
}

void TMessengerKabukAdaptoru::PaneliKapat()
{
    if (m_kapat)
        m_kapat();
}

void TMessengerKabukAdaptoru::KameraTestiAc(QWidget *zemin)
{
    if (!m_kamera) {
        qCInfo(lcShell) << "The camera test has no camera in this program";
        return;
    }
    // The QPointer turns null once the panel is destroyed; the request then ends quietly, without
    // the warning below.
    TKelvozTazuOrtak *pn = m_panel.data();
    if (pn && !m_kamera->KameraTestiAc(zemin, pn->Ekran()))
        qCWarning(lcShell) << "The messenger's camera test could not be opened";
}

bool TMessengerKabukAdaptoru::AdresAc(const QUrl &adres)
{
    if (OpenUrlInBrowser(adres.toString()))
        return true;
    qCWarning(lcShell) << "The messenger's help page could not be opened";
    return false;
}
