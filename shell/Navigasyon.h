#pragma once

// The shell's screen navigation: which of the three top-level screens (start screen, login
// host, room screen) is shown, the pending target screen and what each target does, the
// server choice, the reconnect action after a drop the client starts itself, the membership
// gate and the change-or-exit dialog. The login host, the room side and the membership screens
// are reached through their interfaces (shell/IGirisKonagi.h, room/IOdaTarafi.h);
// a part that is not built yet is logged and the user is told in plain words, never left on a
// blank screen.
//
// The shell owns it (created after the session module, freed last); it owns the login host
// while one exists. Main thread only.

#include "shell/KabukArayuzleri.h"

#include <QPointer>
#include <QSet>

#include <memory>

class TDMBaglantiIsleri;
class TDmMyDialog;

class TNavigasyon : public IKabukNavigasyon
{
public:
    // Servers with this many connections or more are never chosen.
    static constexpr int32_t kSunucuSiniri = 4000;
    // The reconnect after a drop starts after this long.
    static constexpr int kYenidenBaglanmaMs = 1600;

    explicit TNavigasyon(TfrOyunAltYapi &frAltYapi);
    ~TNavigasyon() override;

    // ---- IKabukNavigasyon
    void MesajTabindaGoster(const QString &Mesaj, bool tekrarbaglan) override;
    void AmaclananEkranaGit(TGidilecekEkran hedef) override;
    void StartScreenProceed(TGidilecekEkran hedef) override;
    void NasilOynanirGoster() override;
    void GirisEkraninaGec() override;
    void GirisEkraninaDonOrtak(uint8_t kopuncaNeYapicak) override;
    void OdadaIkenSunucuDegistir() override;
    void OdaListesiEkraninaGec(const QString &odaismistr, bool ilkEleman) override;
    void KayitliGirisEkraninaGec(bool hata, bool kayitGuncellemeMi, bool geciciAutoGiris) override;
    void UyeOlGuncelleEkraninaGec(TKayitYapGuncelleTur kayitTur) override;
    void AnaOdaIciOlustur() override;
    bool SuperlikVeMisafirKontrol(int katmanNumarasi, bool hintkullan) override;
    void SuperOlunFormuCikart(int katmanNumarasi) override;
    bool GizliOpMuyum() override;
    void ShowChangeOrExitDialog(uint8_t tur);
    IGirisKonagi *GirisKonagi() override;
    void GirisKonaginiBirak() override;

    // ---- Steps of the targets and of the online choice (not part of the shell's interface)
    // The login host with a new server list tab; a dropped table's server or a single server is
    // chosen at once (the Okey family's road after the start screen's online choice).
    void SunucuListesiEkraninaGec();
    // The login host with a new guest chat tab (the chat game's guest target).
    void MisafirChatGirisEkraninaGec();
    // Picks the least loaded server and connects with `amaclanan` pending (the targets that
    // connect first); no server below the limit: the start screen in online mode.
    void BirSunucuyaBaglanIslemYap(TGidilecekEkran amaclanan);

    // The index of the server the choice takes (-1: none), for a list.
    static int SunucuSec(const TServerlarBilgi &liste);
    // The height of the change-or-exit dialog for a number of buttons.
    static int DegistirCikisYuksekligi(int butonSayisi, double ycarpan);

private:
    TDMBaglantiIsleri *Dmb() const;
    TDmMyDialog *Dialog() const;
    // The login host with its old tab removed (a message tab survives with mesajKalsin), or a
    // new one; then the login host is the shown top-level screen. False when this build has no
    // login host.
    bool ShowLoginHost(bool mesajKalsin);
    void SabitIpucu(const QString &metin);
    void Ipucu(const QString &metin, int ms, int katman);
    // A part this build does not have yet: logged once per part and use.
    void Eksik(const char *parca, const char *kullanim);

    TfrOyunAltYapi &frAltYapi;
    std::unique_ptr<IGirisKonagi> m_konak;
    QPointer<QWidget> m_konakCerceve;
    QSet<QString> m_eksikBildirildi;
};
