#pragma once

// The login host: the grey frame in which every screen between the start screen and the room
// runs (the message tab, the server and room list, the registered-login tab, the guest tab).
// It draws the grey background and the game's artwork in a left column, hosts one tab at a time
// to the right of it, owns the back button and the quick-play button, and keeps the nick, the
// password (in memory only) and the two remember choices of a registered login until the shell
// saves them once the login has succeeded. The shell keeps one host and frees it when the room
// screen is built. Main thread only.
//
// The shell's navigation creates the host with the session module and itself (see
// TGirisZeminiServisleri) and shows tabs through the ...Olustur operations and
// MesajTabindaGoster below.

#include "room/LobiArayuzleri.h"
#include "shell/GirisIstekleri.h"

#include <QPointer>
#include <QString>
#include "common/KesinTimer.h"
#include <QTimer>
#include <QWidget>

#include <memory>

class TfrOyunAltYapi;
class TfrTabKayitliGiris;
class TfrTabMesaj;
class TfrTabMisafirChatGiris;
class TfrTabSunucuOdaListesi;
class TfrTabUyeOlGuncelle;
class TMyButtonRect;
class TMyImageButton;
namespace ui {
class ImageWidget;
}

class TfrGriZemin : public QWidget, public IGirisZemini
{
    Q_OBJECT
public:
    // frAltYapi: the shell; zemin: the parent (the host fills it).
    TfrGriZemin(TfrOyunAltYapi &frAltYapi, QWidget *zemin, TGirisZeminiServisleri servisler);
    ~TfrGriZemin() override;

    // ---- IGirisZemini (the tabs call these)
    QWidget *ZeminWidget() override { return this; }
    void FrameYerlestir(QWidget *frm) override;
    void GeriGoster(QWidget *frm, bool goster) override;
    bool GeriEkrandaMi() const;
    void HemenOynaGoster(bool goster) override;

    // Frees the hosted tab before another is shown; a message tab stays when turno is 1.
    void EskiFrameUcur(uint8_t turno);
    // The back button's action, by the hosted tab.
    void iGeriClick(const QString &id);
    // The quick-play button's action.
    void HemenOynaTiklandi();

    // ---- Showing tabs (the shell's screen changes; each frees the tab hosted before)
    // The message tab with this text: the hosted one reused, else a new one.
    TfrTabMesaj *MesajTabindaGoster(const QString &Mesaj, bool tekrarbaglan);
    // turno 1: server list, 2: room list.
    TfrTabSunucuOdaListesi *SunucuOdaListesiOlustur(uint8_t turno);
    TfrTabKayitliGiris *KayitliGirisOlustur(bool hata, bool kayitGucellemeGirisi, bool geciciAutoGiris);
    TfrTabMisafirChatGiris *MisafirChatGirisOlustur();
    TfrTabUyeOlGuncelle *UyeOlGuncelleOlustur(TKayitYapGuncelleTur kayitTur);

    QWidget *aktifFrame() const { return m_aktifFrame.data(); }
    TfrTabMesaj *MesajTabi() const;
    TfrTabSunucuOdaListesi *SunucuOdaListesi() const;
    TfrTabKayitliGiris *KayitliGiris() const;
    TfrTabMisafirChatGiris *MisafirChatGiris() const;
    TfrTabUyeOlGuncelle *UyeOlGuncelle() const;

    // ---- The hand-over of the registered login
    QString TutNick;
    QString Tutsifre; // in memory only, never written anywhere
    bool TutNickHatirla = true;
    bool TutSifreHatirla = true;
    bool TutkayitGucellemeGirisiMi = false;

    // The login succeeded (the room list is complete): the nick of this login is saved on the
    // device with its remember choices, or forgotten when remember-nick is off. A guest nick
    // or an empty one is never saved. True when the settings file was changed.
    bool GirisiCihazaKaydet();

    // The confirmed login goes out on the next turn of the event loop (the message tab then
    // replaces the login tab).
    void KayitliGirisTamamBaslat();
    // The sign-up tab's way back (on the next turn).
    void UyeolGuncelleGeriBaslat();
    TKesinTimer KayitliGirisTamamtimer{this};
    TKesinTimer UyeolGuncelleGeriTimer{this};

    // ---- Services of the tabs
    TfrOyunAltYapi &frAltYapi;
    IGirisIstekleri &GirisIstekleri();

    // ---- Layout (landscape layout units)
    int TW = 0;
    int TH = 0;
    int sanalCizgix = 0;
    ui::ImageWidget *ibackground = nullptr;
    ui::ImageWidget *isol = nullptr;
    TMyImageButton *iGeri = nullptr;
    QWidget *LyHemenOyna = nullptr;
    TMyButtonRect *MyBHemenOyna = nullptr;

    // The pictures this frame and its tabs ask for (for the resource check).
    static QStringList KaynakAdlari(const QString &S);

protected:
    bool eventFilter(QObject *o, QEvent *e) override;

private:
    void KayitliGirisTamamtimerTimer();
    void UyeolGuncelleGeriTimerTimer();
    void tabiKoy(QWidget *tab);
    void tabiBirak(QWidget *tab);

    QPointer<QWidget> m_aktifFrame;
    IGirisNavigasyonu *m_navigasyon = nullptr;
    IGirisIstekleri *m_girisIstekleri = nullptr;
    ILobiIstekleri *m_lobiIstekleri = nullptr;
    std::unique_ptr<IGirisIstekleri> m_kendiGirisIstekleri;
    std::unique_ptr<ILobiIstekleri> m_kendiLobiIstekleri;
    std::unique_ptr<IGirisIstekleri> m_oturumsuz; // refuses every request (no session module given)
    std::unique_ptr<ILobiKabuk> m_lobiKabuk;
};
