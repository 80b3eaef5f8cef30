#pragma once

// The sign-up and account-update tab of the login host, in its three kinds: a new account whose
// password the service mails (e-mail address twice), a new account after a social sign-in (the
// profile's names, gender and e-mail; a password twice), and the update of an existing
// registration (filled from the server's record after a login with the update flag; nick and
// e-mail fixed, a new password only through two equal entries). The form checks nothing itself
// beyond the social kind's two passwords: the session module checks every field, answers with
// the first refusal text or sends the form; the server's answer comes back through the event
// sink (IUyeOlTabi). Whatever the user typed stays in the form after a refusal.
//
// The rows sit in a scroll box under a tap overlay: a drag of 8 units or more scrolls, a shorter
// tap reaches the row's control. Created afresh each time by the login host, which owns it and
// frees it when another tab replaces it. Main thread only.

#include "common/GameCatalogue.h"
#include "shell/GirisIstekleri.h"
#include "shell/IGirisKonagi.h"

#include <QPointer>
#include <QString>
#include <QWidget>

#include <cstdint>
#include <functional>
#include <vector>

class QComboBox;
class QScrollArea;
class TfrGriZemin;
class TfrOyunAltYapi;
class TMyEdit;
class TMyImageButton;
namespace ui {
class ImageWidget;
class LabelWidget;
} // namespace ui

class TfrTabUyeOlGuncelle : public QWidget, public IUyeOlTabi
{
    Q_OBJECT
public:
    TfrTabUyeOlGuncelle(TfrGriZemin &frGriZ, TfrOyunAltYapi &frAltYapi, QWidget *zemin,
                        TKayitYapGuncelleTur kayitTur);
    ~TfrTabUyeOlGuncelle() override;

    // ---- IUyeOlTabi (the event sink)
    TKayitYapGuncelleTur kayitTur() const override { return m_kayitTur; }
    void setButonBasildi(bool deger) override { butonbasildi = deger; }
    void EEMailTekrarBosalt() override;
    void MyShowOkProc(const QString &Id) override;
    QString uyeOlunanNick() const override { return m_uyeOlunanNick; }
    QString uyeOlunanSifre() const override { return m_uyeOlunanSifre; }
    void KayitlariDoldur(const TKayitGucellemeKayitlar &kayitlar) override;
    QObject *Nesne() override { return this; }

    // Male (true) or female (false); choosing the gender already chosen does nothing.
    void CinsiyetClickOrtak(bool BayTiklandi);
    // The back action (also the hardware back key).
    void GeriOrtak();
    // The save button: checks and sends; true when the form went out.
    bool KaydetTiklandi();
    void isozlesmeClick();
    void LsozlesmeLinkClick();
    void L2Click();
    void L4Click();
    void CbSehirgizliChange(int indis);
    // Shows the hidden city list over the city field and opens it (a tap, the age field's
    // Return, or Return or Space on the city field).
    void SehirListesiniAc();
    // Starts the change-password pair (update kind).
    void SifreDegistirBaslat();
    void FrameMouseDown();

    // The tap overlay (coordinates of the overlay, which covers the scroll box's content).
    void LyEnUstYuzeyMouseDown(const QPointF &p);
    void LyEnUstYuzeyMouseMove(const QPointF &p);
    void LyEnUstYuzeyMouseUp(const QPointF &p);
    void LyEnUstYuzeyMouseLeave();
    // The control of the tap list a release at p reaches (nullptr: none).
    QWidget *DokunulanKontrol(const QPointF &p) const;

    // The pictures the tab asks for (for the resource check).
    static QStringList KaynakAdlari(const QString &S);
    // The drag distance that turns a press into a scroll.
    static constexpr int kKaydirmaEsigi = 8;

    TfrGriZemin &frGriZ;
    TfrOyunAltYapi &frAltYapi;
    uint8_t cinsiyet = 0; // 0 male, 1 female
    bool sozlesmekabul = false;
    bool butonbasildi = false;
    bool ustyuzeyBasili = false;
    double yy = 0;
    QString ilksifre;

    TMyEdit *EAd = nullptr;
    TMyEdit *Esoyad = nullptr;
    TMyEdit *ENick = nullptr;
    TMyEdit *EYas = nullptr;
    TMyEdit *ESehirler = nullptr;
    TMyEdit *EEMail = nullptr;
    TMyEdit *EEMailTekrar = nullptr;
    QComboBox *CbSehirgizli = nullptr;
    ui::ImageWidget *iBay = nullptr;
    ui::ImageWidget *iBayan = nullptr;
    ui::LabelWidget *LBay = nullptr;
    ui::LabelWidget *Lbayan = nullptr;
    ui::LabelWidget *LsozlesmeLink = nullptr;
    ui::LabelWidget *LsozlesmeAciklama = nullptr;
    ui::ImageWidget *isozlesme = nullptr;
    ui::LabelWidget *L1 = nullptr;
    ui::LabelWidget *L2 = nullptr;
    ui::LabelWidget *L3 = nullptr;
    ui::LabelWidget *L4 = nullptr;
    ui::LabelWidget *Label1 = nullptr;
    TMyImageButton *iGeri = nullptr;
    TMyImageButton *iKaydet = nullptr;

    QWidget *LayoutUst = nullptr;
    QWidget *LayoutSol = nullptr;
    QWidget *LayoutSag = nullptr;
    QScrollArea *SB = nullptr;
    QWidget *SBIcerik = nullptr;
    QWidget *LyAd = nullptr;
    QWidget *LySoyad = nullptr;
    QWidget *LyNick = nullptr;
    QWidget *LyCinsiyet = nullptr;
    QWidget *Lycinsiyetsol = nullptr;
    QWidget *lycinsiyetsag = nullptr;
    QWidget *LyYas = nullptr;
    QWidget *LySehir = nullptr;
    QWidget *LyEmail = nullptr;
    QWidget *LyTekrarEmail = nullptr;
    QWidget *Lysozlesme = nullptr;
    QWidget *LysozlesmeUst = nullptr;
    QWidget *LyEnUstYuzey = nullptr;
    QWidget *lyGenelKullanimGizlilik1 = nullptr;
    QWidget *lyGenelKullanimGizlilik2 = nullptr;
    QWidget *LyKaydetGeri = nullptr;

    // The controls the tap overlay routes taps to, in order (not owned).
    std::vector<QPointer<QWidget>> liste;

    // Opens a page of the service for the terms links; empty uses the in-app page viewer.
    std::function<void(const QString &adres)> sayfaGoster;

protected:
    bool eventFilter(QObject *o, QEvent *e) override;
    void mousePressEvent(QMouseEvent *e) override;
    void resizeEvent(QResizeEvent *e) override;

private:
    void icerikYuksekliginiAyarla();
    void erisimiTanimla();
    void SehirListesiKapandi();
    void butonlariYerlestir();
    void ipucu(const QString &metin, int sure);
    void resimYukle(ui::ImageWidget *resim, const QString &ad);
    void SifreCevabi(const QString &Id, bool tamam, const QString &deger);

    TKayitYapGuncelleTur m_kayitTur;
    QString m_uyeOlunanNick;
    QString m_uyeOlunanSifre;
    TSosyalProfil m_profil;
    double m_sonY = 0;
    bool m_suruklemeVar = false;
};
