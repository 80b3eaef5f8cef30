#pragma once

// The shell's promotional surfaces: the banner with its close bar (shown at every N-th time a
// user without a paid membership leaves a table), the two-slot text bar along the top edge,
// the other-apps frame, the new-app announcement and the rate-the-app prompt. What they show
// comes from the remote settings; with nothing there, nothing is shown. Every address goes to
// the browser only when it is http or https. Owned by the shell (created by its adverts
// factory); its widgets are children of the shell. Main thread only.

#include "shell/KabukArayuzleri.h"

#include <QObject>
#include <QPointer>
#include <QString>

#include <array>
#include <functional>

class QPushButton;
class TfrOyunAltYapi;
class TReklamBanner;
namespace ui {
class LabelWidget;
class RectWidget;
} // namespace ui

class TReklamlar : public QObject, public IKabukReklamlar
{
    Q_OBJECT
public:
    explicit TReklamlar(TfrOyunAltYapi &frAltYapi);
    ~TReklamlar() override;

    // ---- IKabukReklamlar
    void ReklamKapatmaCubuguOlustur() override;
    void ReklamGosterGosterme(bool goster, bool rkapatmaCubuguGoster) override;
    void ReklamBannerBaslangicAyarla(const QString &birimId) override;
    void UstReklamYaziAdresEkle(int Nosu, const QString &adres, const QString &yazi) override;
    bool YeniUygulamaCiktiKontrolOrtak() override;
    void DigerUygulamalarGoster() override;
    void ReklamYuklendiOrtak() override;
    bool KapatmaCubuguGorunur() const override;
    void MasadanAyrildimReklamGostericekMiyim() override;
    bool BesYildizKontrolOrtak() override;
    void UstReklamYaziDegistir(int Nosu) override;

    void ReklamKapatmaCubuguGoster(bool deger);
    void reklamKapatmaOnClick();
    void UstReklamKapatTiklandi();
    // Puts the top text bar under the banner while the banner shows at the top, else at the top.
    void UstReklamYerlestir(const QWidget *banner);
    void UstReklamYaziTiklandi();
    // The slot the top bar shows now (1 or 2).
    int UstReklamGosterilenSlot() const;

    // Opens an address in the browser (tests replace it); http and https only.
    std::function<bool(const QString &)> adresAc;

    QPointer<TReklamBanner> ReklamBanner;
    QPointer<ui::RectWidget> LyReklamKapatmaCubugu;
    QPushButton *ReklamKapatButonu = nullptr;
    int masadanAyrilmaSay = 0;
    int KacAyrilmadaReklam = 1;
    QPointer<ui::RectWidget> UstReklam;
    ui::LabelWidget *UstReklamLabel = nullptr;
    QPushButton *UstReklamButon = nullptr;
    std::array<QString, 3> UstReklamYazi;
    std::array<QString, 3> UstReklamAdres;
    std::array<bool, 3> UstReklamGorunur{};

protected:
    bool eventFilter(QObject *o, QEvent *e) override;

private:
    QObject *m_bannerNesnesi = nullptr; // the banner as its event filter knows it
    void PositionBanner();
    void bannerWillLoad();
    void bannerDidLoad();
    void bannerDidFail();
    bool adresiAc(const QString &adres);

    TfrOyunAltYapi &frAltYapi;
};
