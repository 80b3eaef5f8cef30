#pragma once

// The remote settings: one plain-text file on the service's web site that switches features,
// texts and adverts of the clients. Each line is one keyword with space-separated fields,
// addressed to a platform and a game. This header holds the pure part: the shell's record of
// the settings and the parser that turns the file's bytes into a result that the shell applies
// on the main thread. No widgets, no network.

#include "common/GameTypes.h"

#include <QByteArray>
#include <QDateTime>
#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

// One of the service's other applications (an other-apps tile or the new-app announcement).
struct TDigerUygulamalar
{
    QString Adi;   // the game field as written in the file ("xxTavla")
    QString Adres; // the store address (http or https only)
    QString Yazi;  // the text shown with it (plain text)

    bool operator==(const TDigerUygulamalar &o) const
    {
        return Adi == o.Adi && Adres == o.Adres && Yazi == o.Yazi;
    }
};

// The shell's record of the remote settings.
struct TWebdenAyar
{
    bool ayarlarAlindi = false;      // a download and parse finished without error
    QDateTime zaman;                 // the last successful download (at start: the start time)
    bool odaSunucuDegistirebilir = false;
    bool reklamvar = false;          // a banner advert has loaded
    QList<TDigerUygulamalar> DigerUygulamalarList;
    std::optional<TDigerUygulamalar> YeniUygulama;
    bool KayanYaziOlsun = false;
    bool iOsCikisButonuOlsun = false; // never set by the file
    bool UygulamaOnaybekliyor = false;
    bool faceUyeligiUygulamaDisindaAc = false;
};

// Every Boolean false, zaman the given start time, lists empty.
void InitRemoteSettingsRecord(TWebdenAyar &ayar, const QDateTime &simdi);

// Who reads the file: the client's game, platform, build kind and version text.
struct TWebdenAyarBaglami
{
    TOyunNo oyunNo = xx101;
    TPlatForm platform = xxMac;
    TExeSurumu exeSurumu = TExeSDegil;
    QString surum; // this client's version text (store-review lines)
};

// A top text advert line, handed to the adverts.
struct TUstReklamSatiri
{
    int slot = 0;
    QString adres;
    QString yazi;
};

// What one parse of the file found, in a form the main thread applies in one step.
struct TWebdenAyarSonucu
{
    // False when a line was malformed in a way that ends the parse (a top-advert slot that is
    // not a number): what was found before it is still applied, but the settings do not count
    // as fetched.
    bool tamam = false;
    // The file had at least one line: the other-apps list and the new app are replaced.
    bool listelerYenilendi = false;
    QList<TDigerUygulamalar> DigerUygulamalar;
    std::optional<TDigerUygulamalar> YeniUygulama;
    std::optional<bool> odaSunucuDegistirebilir;
    std::optional<bool> KayanYaziOlsun;
    std::optional<bool> faceUyeligiUygulamaDisindaAc;
    std::optional<bool> UygulamaOnaybekliyor;
    std::optional<bool> Beles; // the connection's free-membership switch
    std::optional<QString> StoreAdresim;
    bool reklamYukle = false;  // the banner switch (mobile platforms only)
    QString reklamBirimId;     // Android only
    // The message-box text to show (plain text): the last message line of the file. Every
    // message goes to the same dialog layer, so an earlier one would only be replaced at once;
    // a file can therefore raise at most kEnFazlaMesaj dialogs.
    QStringList mesajlar;
    QList<TUstReklamSatiri> ustReklamlar; // at most kEnFazlaUstReklam, the first ones of the file
    // Lines skipped because an address in them was not http or https.
    int reddedilenAdresler = 0;
};

// What one file can raise at most: message boxes, top advert lines and other-apps tiles.
inline constexpr int kEnFazlaMesaj = 1;
inline constexpr int kEnFazlaUstReklam = 16;
inline constexpr int kEnFazlaDigerUygulama = 64;

// The file's bytes as text: single-byte Turkish code page, one byte one character.
QString DecodeRemoteSettingsBytes(const QByteArray &bytes);
// Lines split at LF, CR LF or CR; a final line break does not make an empty last line.
QStringList SplitRemoteSettingsLines(const QString &text);
// Parses the lines (already decoded).
TWebdenAyarSonucu ParseRemoteSettings(const QStringList &lines, const TWebdenAyarBaglami &baglam);
// Decode, split and parse in one.
TWebdenAyarSonucu ParseRemoteSettingsBytes(const QByteArray &bytes, const TWebdenAyarBaglami &baglam);

// Applies a result to the record: lists replaced when the file had lines, switches set where
// the file named them; ayarlarAlindi and zaman only when the parse completed.
void ApplyRemoteSettings(TWebdenAyar &ayar, const TWebdenAyarSonucu &sonuc, const QDateTime &simdi);

// True for an absolute http or https address with a host: the only addresses the client opens.
bool IsOpenableWebAddress(const QString &adres);
// True for a name that may become part of a settings section name ("xx" + letters and digits).
bool IsSafeAppName(const QString &ad);

// The file's address: the configured one (service configuration key REMOTE_SETTINGS_URL), else
// https on the service's web host with the path "/zqmobil/mobilzqayarlar.htm".
QString RemoteSettingsUrl();
inline constexpr const char kRemoteSettingsUrlKey[] = "REMOTE_SETTINGS_URL";
inline constexpr const char kRemoteSettingsPath[] = "/zqmobil/mobilzqayarlar.htm";
