#pragma once

// The messenger's open private chats: a strip of chat tabs (one per chat, captioned with the
// contact's nick, keyed by the contact's id) and the chat windows TLyOzel in the order they were
// opened. It opens, finds (by id or nick), routes incoming lines and notices to, and closes the
// chats (also 1 ms later, out of the caller's handler), tracks the chat on screen, and on
// desktops raises the blinking arrival notice TfrmMesajGeldiYanSon when a line arrives while the
// user looks elsewhere. Owned by the messenger panel (its chats tab); main thread.

#include "messenger/LyOzel.h"
#include "messenger/frmMesajGeldiYanSon.h"

#include <QList>
#include <QPointer>
#include "common/KesinTimer.h"
#include <QTimer>
#include <QWidget>

#include <functional>
#include <utility>

class TfrTabBaslik;

// What the open-chats set asks of the messenger panel, besides what each chat asks
// (ILyOzelSahibi): the panel implements it, tests give their own doubles. Main thread.
class ILyOzellerSahibi : public ILyOzelSahibi
{
public:
    // The last chat closed: the panel's main tab of the chats (tekilindis) goes.
    virtual void OzellerSekmesiniKaldir(int tekilindis) = 0;
    // The panel's main tab on screen.
    virtual int TabEkranIndis() const = 0;
    // A line arrived for a chat the user does not look at: the main tab of the chats is marked.
    virtual void AnaTabMesajGeldi(int tekilindis, bool deger) = 0;
    // The row facts of a contact a new chat starts from: paid, state.
    virtual std::pair<uint8_t, uint8_t> SatirBilgisi(const QString &id) const = 0;
};

class TLyOzeller : public QWidget
{
    Q_OBJECT
public:
    static constexpr ui::AlphaColor kMesajRengi = 0xFFFFC038;
    static const QString &MesajinizVar();

    // sahip: the panel (outlives the set and its chats); anaTabBaslikIndis: the panel's main tab of
    // the chats; maxMesajBoyu: the longest line a chat takes.
    TLyOzeller(QWidget *zemin, const TLyOzelOrtam &ortam, int anaTabBaslikIndis, int maxMesajBoyu,
               ILyOzellerSahibi &sahip);
    ~TLyOzeller() override;

    // SeciliYap: 0 none, 1 select, 2 mark. True when a window was made now.
    bool Ekle(const QString &kullaniciadi, const QString &id, const QString &aciklama, int SeciliYap);
    TLyOzel *BuOzeliBul(const QString &id) const;
    TLyOzel *BuOzeliBulKullaniciAdi(const QString &kullaniciAdi) const;
    TLyOzel *gelenMesajiEkle(const QString &id, const QString &mesaj, ui::AlphaColor renk, bool kullaniciOlsun);
    void setIletiYazmaStrKullaniciAdi(const QString &kullaniciAdi, const QString &str, int durum);
    TLyOzel *OnlineIkonDegistirKAdi(const QString &kullaniciAdi, uint8_t Onlineno, const QString &aciklama,
                                    bool mesajKutuEnableDegis);
    void setEkrandaki(TLyOzel *lyOzel) { ekrandaki = lyOzel; }
    // The camera link of the chats opened from now on.
    void setKameraBaglantisi(IMsnKameraBaglantisi *k) { m_ortam.kamera = k; }
    TLyOzel *Ekrandaki() const { return ekrandaki.data(); }
    void EkrandakiYaziAlaniSonaKaydir();
    void EkrandaFormVarIseGoster();
    void PopupYokEt();
    void BuIdliFormuGoster(const QString &id);
    bool Kapat(const QString &ID, bool freeEt);
    void KapatTimerdan(const QString &Id);
    void HepsiniKapat();
    void HepsiniMinimizeEt();
    void baslikTekilIDDegistir(const QString &ETekilID, const QString &YTekilID);
    void YanipSonmeUyarisiCikart(const QString &Mesaj, ui::AlphaColor renk, bool aktifKosulunaBak);

    int Adet() const { return int(liste.size()); }
    TLyOzel *Ozel(int i) const { return liste.value(i); }
    TfrTabBaslik *TabBaslik() const { return m_tabBaslik; }
    TfrmMesajGeldiYanSon *Uyari() const { return frmMesajGeldiYanSon.data(); }
    // The desktop form of the first chat whose form is the active window, or none.
    QWidget *ActiveChatForm() const;
    // The platform's active window (replaceable where the platform has none to ask).
    void setAktifPencereProc(std::function<QWidget *()> f) { m_aktifPencere = std::move(f); }
    QWidget *AktifPencere() const;

protected:
    void resizeEvent(QResizeEvent *e) override;

private:
    void ChatTabSelected(QObject *sender);
    void ChatTabPressed(QObject *sender);
    void yerlesim();

    QList<TLyOzel *> liste;
    QWidget *LyAnaTabBasliklar = nullptr;
    QWidget *m_govde = nullptr;
    TLyOzelOrtam m_ortam;
    QPointer<TLyOzel> ekrandaki;
    int anaTabBaslikIndis;
    TKesinTimer KapatTimer{this};
    QString GID;
    int maxMesajBoyu;
    ILyOzellerSahibi &m_sahip;
    TfrTabBaslik *m_tabBaslik = nullptr;
    QPointer<TfrmMesajGeldiYanSon> frmMesajGeldiYanSon;
    std::function<QWidget *()> m_aktifPencere;
};
