#pragma once

// The social sign-in: drives a page view through the provider's sign-in page, takes the access
// token from the provider's redirect, asks the provider for the user's e-mail address, names and
// gender, and reports the outcome once through a callback. The provider's addresses and the
// application id are configuration (SOCIAL_AUTH_URL, SOCIAL_REDIRECT_URL, SOCIAL_PROFILE_URL,
// SOCIAL_APP_ID). The token is accepted only from the exact redirect address with the state
// this sign-in sent; it stays in memory for the one profile request and is never logged or
// written anywhere. Owned by the viewer frame that runs the sign-in. Main thread only.

#include <QObject>
#include <QPointer>
#include <QString>
#include <QUrl>

#include <cstdint>
#include <functional>
#include <optional>

class ISayfaGorunumu;
class QNetworkAccessManager;
class QNetworkReply;

// (hata, email or the error text, first_name, last_name, gender 1 female else 0)
using TRestIslemProc = std::function<void(uint8_t hata, const QString &email, const QString &first_name,
                                          const QString &last_name, uint8_t gender)>;

struct TSosyalSaglayici
{
    QUrl yetkiAdresi;   // the sign-in dialog
    QUrl donusAdresi;   // where the provider sends the token
    QUrl profilAdresi;  // the profile ("me") address
    QString uygulamaId; // the application's registered client id

    // From the service configuration (the provider's public addresses by default).
    static TSosyalSaglayici Ayarlardan();
};

class TdmFaceConnect : public QObject
{
    Q_OBJECT
public:
    explicit TdmFaceConnect(QObject *parent = nullptr);
    ~TdmFaceConnect() override;

    static constexpr uint8_t kSayfaYuklenemedi = 1;
    static constexpr uint8_t kTokenBos = 2;
    static constexpr uint8_t kProfilHttpHatasi = 4;
    static constexpr uint8_t kIstemciHatasi = 5;
    static constexpr qint64 kEnBuyukCevap = 64 * 1024;
    static constexpr int kZamanAsimiMs = 6000;

    // Starts the sign-in in this view; the callback is called at most once.
    void faceConnectYap(ISayfaGorunumu *browser, TRestIslemProc RestIslemProc, const TSosyalSaglayici &saglayici);

    // The token of a redirect address: the fragment's (or query's) access_token when the address
    // is the redirect address and carries this state. nullopt: not the redirect (ignore);
    // empty: the redirect without a usable token.
    static std::optional<QString> TokenAl(const QUrl &adres, const QUrl &donusAdresi, const QString &state);
    // The four values of a profile answer (JSON); missing fields are empty, gender 1 only for
    // exactly "female".
    struct Profil
    {
        QString email, first_name, last_name;
        uint8_t gender = 0;
    };
    static Profil ProfilCoz(const QByteArray &govde);

private:
    void sayfaYuklendi(bool ok);
    void profilIste(const QString &token);
    void profilGeldi();
    void bitir(uint8_t hata, const QString &email, const QString &ad, const QString &soyad, uint8_t gender);

    QPointer<ISayfaGorunumu> browser;
    TRestIslemProc RestIslemProc;
    TSosyalSaglayici m_saglayici;
    QString m_state;
    QUrl m_yetkiIstegi;
    QNetworkAccessManager *m_ag = nullptr;
    QPointer<QNetworkReply> m_cevap;
};
