#pragma once

// The in-app page viewer with a close button. Created with an address it shows that page of the
// service (http or https only); created without one it runs the social sign-in (TdmFaceConnect)
// and hands the profile to the shell, which asks the server whether the address has an account
// and then logs in or opens the sign-up tab in its social kind. An e-mail address the provider
// does not give (or that fails the address check) is asked for twice by hand. Closing the
// viewer half way sends nothing and goes back to the sign-up choice. Shown as a frame dialog on
// layer 2; the layered dialog module owns and frees it (with its sign-in). Main thread only.

#include "shell/SayfaGorunumu.h"

#include <QString>
#include <QWidget>

#include <cstdint>
#include <memory>

class QPushButton;
class TdmFaceConnect;
class TfrOyunAltYapi;
namespace ui {
class RectWidget;
}

class TfrFaceConnectUyelik : public QWidget
{
    Q_OBJECT
public:
    static constexpr int kKatman = 2;

    // faceHaricAdres empty: the social sign-in; otherwise the page to show. fabrika makes the
    // page view (the program's web view by default). baslik is what the viewer is called (the
    // caption of what opened it); without one a page is called by its host, the sign-in by its
    // choice's caption.
    TfrFaceConnectUyelik(QWidget *AOwner, TfrOyunAltYapi &AltYapi, const QString &faceHaricAdres,
                         TSayfaGorunumuFabrikasi fabrika = {}, const QString &baslik = {});
    ~TfrFaceConnectUyelik() override;

    // Shows the viewer on its layer with its fixed size and starts it.
    static TfrFaceConnectUyelik *Goster(TfrOyunAltYapi &AltYapi, const QString &faceHaricAdres,
                                        TSayfaGorunumuFabrikasi fabrika = {}, const QString &baslik = {});

    void SonradanAyarla();
    void BKapatClick();
    // The sign-in's outcome.
    void ProfilGeldi(uint8_t hata, const QString &email, const QString &first_name, const QString &last_name,
                     uint8_t gender);

    TfrOyunAltYapi &AltYapi;
    double ycarpan = 1;
    QString adres;
    bool faceIcin = false;
    TdmFaceConnect *dmFaceConnect = nullptr;
    std::unique_ptr<ISayfaGorunumu> WEbB;
    ui::RectWidget *recAlt = nullptr;
    QPushButton *BKapat = nullptr;
    QString GEmail, Gfirst_name, Glast_name;
    uint8_t Ggender = 0;

private:
    void EmailSor(const QString &Id, const QString &metin);
    void EmailCevabi(const QString &Id, bool tamam, const QString &deger);
    void Devret();
    void kapat(bool secimeDon);
    bool m_bitti = false;
};
