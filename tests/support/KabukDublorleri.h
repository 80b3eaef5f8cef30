/*
 * Stands in for the services around TfrOyunAltYapi, so a test can run shell code and then read
 * plain fields to see what was asked. The TBos classes give fixed or settable answers and keep a
 * few counters. TKaydedenGirisKonagi holds real state: its tab methods set m_tab and the matching
 * message, rows or login fields, and goster() derives the label from them. List taps end in
 * SatiraDokun, which needs the session's TDMBaglantiIsleri, and automatic and manual logins meet
 * in KayitliGirisYap.
 */
#pragma once

// Test doubles of the shell's services (header only): a session that never connects, a navigation that goes
// nowhere, adverts and a camera manager that do nothing, and a login host that records what the
// navigation asks of it and plays the list taps the way the server and room list does (its
// server tap connects through the shell, its room tap sends the room entry). Main thread only.

#include "common/AsciiText.h"
#include "common/GameCatalogue.h"
#include "common/UiTexts.h"
#include "protocol/session/DMBaglantiIsleri.h"
#include "protocol/session/requests/LoginRequests.h"
#include "protocol/session/requests/RoomRequests.h"
#include "shell/IGirisKonagi.h"
#include "shell/KabukArayuzleri.h"
#include "shell/frOyunAltYapi.h"
#include "ui/dialogs/DmMyDialog.h"

#include <QLabel>
#include <QPointer>
#include <QTimer>
#include <QVBoxLayout>
#include <QStringList>
#include <QWidget>

#include <memory>

class TBosOturum : public IKabukOturumu
{
public:
    void BaglantiBaslangic() override { ++baglantiBaslangic; }
    void BuServerSecildiBaglan(const QString &, int) override { ++sunucuyaBaglan; }
    void BaglantiyiUcur() override { ++ucur; }
    void SetYerelKimlik(const QString &b, const QString &i) override
    {
        bilgisayar = b;
        ip = i;
    }
    bool Beles() const override { return m_beles; }
    void SetBeles(bool deger) override { m_beles = deger; }
    IOyunOturumu *OyunOturumu() override { return nullptr; }
    QString GetServerOdaIsmicaption(uint8_t) const override { return QString(); }
    uint8_t MasadakiYerim() const override { return 0; }
    uint8_t OyuncuMuyum() const override { return 0; }
    // With this null, the login host lists no servers, ignores row taps and, on a login, asks for
    // the message but sends no request.
    TDMBaglantiIsleri *DMBaglantiIsleri() override { return nullptr; }

    int baglantiBaslangic = 0;
    int sunucuyaBaglan = 0;
    int ucur = 0;
    QString bilgisayar, ip;

private:
    bool m_beles = false;
};

class TBosNavigasyon : public IKabukNavigasyon
{
public:
    void MesajTabindaGoster(const QString &m, bool) override { mesajlar << m; }
    // Both ways of choosing a screen share one list, and the offset tells them apart: a screen of
    // value 3 is stored as 1003 here and as 3 by StartScreenProceed.
    void AmaclananEkranaGit(TGidilecekEkran h) override { hedefler << 1000 + h; }
    void StartScreenProceed(TGidilecekEkran h) override { hedefler << h; }
    void NasilOynanirGoster() override {}
    void GirisEkraninaGec() override {}
    void GirisEkraninaDonOrtak(uint8_t) override {}
    void OdadaIkenSunucuDegistir() override {}
    void OdaListesiEkraninaGec(const QString &, bool) override {}
    void KayitliGirisEkraninaGec(bool, bool, bool) override {}
    void UyeOlGuncelleEkraninaGec(TKayitYapGuncelleTur) override {}
    void AnaOdaIciOlustur() override {}
    bool SuperlikVeMisafirKontrol(int, bool) override { return false; }
    void SuperOlunFormuCikart(int) override {}
    bool GizliOpMuyum() override { return false; }
    IGirisKonagi *GirisKonagi() override { return nullptr; }
    void GirisKonaginiBirak() override {}

    QList<int> hedefler;
    QStringList mesajlar;
};

class TBosReklamlar : public IKabukReklamlar
{
public:
    void ReklamKapatmaCubuguOlustur() override {}
    void ReklamGosterGosterme(bool, bool) override {}
    void ReklamBannerBaslangicAyarla(const QString &) override {}
    void UstReklamYaziAdresEkle(int, const QString &, const QString &) override {}
    bool YeniUygulamaCiktiKontrolOrtak() override { return false; }
    void DigerUygulamalarGoster() override {}
    void ReklamYuklendiOrtak() override { ++yerlestirme; }
    bool KapatmaCubuguGorunur() const override { return false; }
    void MasadanAyrildimReklamGostericekMiyim() override { ++ayrilma; }
    bool BesYildizKontrolOrtak() override { return false; }
    void UstReklamYaziDegistir(int Nosu) override { ustSlot = Nosu; }
    int ustSlot = 0;
    int yerlestirme = 0;
    int ayrilma = 0;
};

class TBosKamera : public IKabukKameraYonetici
{
public:
    void SetGonderebilirsin(bool deger) override { gonderebilir = deger; }
    // Both clearing calls raise the same counter, so one of each leaves temizlik at 2.
    void Cleariletisimdekiler(TiletisimTuru) override { ++temizlik; }
    void GostericilerClear() override { ++temizlik; }
    int GetiletisimdekilerinSayisi(TiletisimTuru) const override { return iletisimde; }
    TKameraYonetici *Yonetici() override { return nullptr; }
    bool gonderebilir = false;
    int temizlik = 0;
    int iletisimde = 0;
};

// The login host of the tests: one label shows the hosted tab and its text; the list keeps its
// rows. Everything asked of it is recorded in `kayit` ("mesaj:<text>|<button>", "liste:1", ...).
class TKaydedenGirisKonagi : public QWidget, public IGirisKonagi
{
public:
    explicit TKaydedenGirisKonagi(TfrOyunAltYapi &kabuk);
    ~TKaydedenGirisKonagi() override;

    QWidget *Cerceve() override { return this; }
    void EskiFrameUcur(uint8_t turno) override;
    TGirisTabi AktifTab() const override { return m_tab; }
    void HemenOynaGoster(bool goster) override;
    void GeriGoster(bool goster) override;
    void GeriTusunaBasildi() override { kayit << QStringLiteral("geritusu"); }
    bool NicklerimAcikMi() const override { return false; }
    void MesajTabiOlustur(const QString &Mesaj, bool tekrarbaglan) override;
    void MesajTabiGuncelle(const QString &Mesaj, bool tekrarbaglan) override;
    QString MesajTabiMetni() const { return m_mesaj; }
    void SunucuOdaListesiOlustur(uint8_t turno) override;
    bool birSunucuVar() const override { return m_birSunucuVar; }
    void OdaStrEkle(const QString &oda) override;
    void ListeyiEtkinlestir() override;
    void BuindisliyeTikla(int indis) override;
    void BustrOlanaTikla(const QString &str) override;
    void KayitliGirisOlustur(bool hata, bool kayitGuncellemeGirisi, bool geciciAutoGiris) override;
    void KayitliGirisParolaBosalt() override;
    void UyeOlGuncelleOlustur(TKayitYapGuncelleTur kayitTur) override;
    IUyeOlTabi *UyeOlTabi() override { return nullptr; }
    void MisafirChatOlustur() override;
    TGirisDevri Devir() const override { return devir; }
    // The save itself is the real host's (tested with it); the double notes the request.
    void GirisiCihazaKaydet() override { kayit << QStringLiteral("kaydet:") + devir.TutNick; }

    // A registered login as the login tab submits it: the hand-over, then the request.
    void KayitliGirisYap(const QString &nick, const QString &sifre, bool hatirla);
    // A tap on a row of the list (server or room), as a user makes it.
    void SatiraDokun(int indis);

    QStringList kayit;
    QStringList satirlar;
    bool listeEtkin = false;
    bool hemenOyna = false;
    bool geri = false;
    bool tekrarBaglanButonu = false;
    QString nickEdit, parolaEdit;
    // Filled by KayitliGirisYap and read back when a failed login reopens its tab. EskiFrameUcur
    // leaves it alone, so it outlives the tab.
    TGirisDevri devir;

private:
    void goster();

    TfrOyunAltYapi &m_kabuk;
    TGirisTabi m_tab = TGirisTabi::Yok;
    QString m_mesaj;
    bool m_birSunucuVar = false;
    QLabel *m_etiket = nullptr;
};

// ---- The recording login host

inline TKaydedenGirisKonagi::TKaydedenGirisKonagi(TfrOyunAltYapi &kabuk) : QWidget(&kabuk), m_kabuk(kabuk)
{
    setObjectName(QStringLiteral("frGriZemin"));
    // A child widget paints no background of its own by default; without this the shell would show
    // through around the label.
    setAutoFillBackground(true);
    QPalette p = palette();
    p.setColor(QPalette::Window, QColor(0xD9, 0xD8, 0xD8));
    setPalette(p);
    m_etiket = new QLabel(this);
    // Names and messages must appear as they are; the default format would render text that looks
    // like markup.
    m_etiket->setTextFormat(Qt::PlainText);
    m_etiket->setWordWrap(true);
    m_etiket->setAlignment(Qt::AlignCenter);
    auto *l = new QVBoxLayout(this);
    l->addWidget(m_etiket);
    setGeometry(kabuk.rect());
    show();
    kayit << QStringLiteral("olustu");
}

inline TKaydedenGirisKonagi::~TKaydedenGirisKonagi() = default;

// Rebuilds the label from the fields of the current tab, so callers update m_tab and its data
// first. A tab without a case here gives an empty label.
inline void TKaydedenGirisKonagi::goster()
{
    QString t;
    switch (m_tab) {
    case TGirisTabi::Mesaj:
        t = m_mesaj + (tekrarBaglanButonu ? QStringLiteral("\n[Tekrar Bağlan]") : QString());
        break;
    case TGirisTabi::SunucuListesi:
    case TGirisTabi::OdaListesi:
        t = satirlar.join(QLatin1Char('\n'));
        break;
    case TGirisTabi::KayitliGiris:
        t = QStringLiteral("Nick: ") + nickEdit;
        break;
    default:
        break;
    }
    m_etiket->setText(t);
}

// Turno 1 on the message tab is the exception: the message stays up and just hemenOyna is dropped.
// Turno 2 on that same tab empties rows and message and leaves no tab. The log line comes first,
// so both cases are recorded.
inline void TKaydedenGirisKonagi::EskiFrameUcur(uint8_t turno)
{
    kayit << QStringLiteral("ucur:%1").arg(turno);
    if (m_tab == TGirisTabi::Mesaj && turno == 1) {
        hemenOyna = false;
        return;
    }
    m_tab = TGirisTabi::Yok;
    satirlar.clear();
    m_mesaj.clear();
    hemenOyna = false;
    goster();
}

inline void TKaydedenGirisKonagi::HemenOynaGoster(bool g)
{
    hemenOyna = g;
    kayit << QStringLiteral("hemenoyna:%1").arg(g);
}

inline void TKaydedenGirisKonagi::GeriGoster(bool g)
{
    geri = g;
    kayit << QStringLiteral("geri:%1").arg(g);
}

inline void TKaydedenGirisKonagi::MesajTabiOlustur(const QString &Mesaj, bool tekrarbaglan)
{
    m_tab = TGirisTabi::Mesaj;
    m_mesaj = Mesaj;
    tekrarBaglanButonu = tekrarbaglan;
    // The host hides its back button for the message tab; the tab shows it with its button.
    geri = tekrarbaglan;
    kayit << QStringLiteral("mesaj:%1|%2").arg(Mesaj).arg(tekrarbaglan);
    goster();
}

// Unlike MesajTabiOlustur this leaves m_tab and geri as they are: called on another tab, it stores
// the text while the label goes on showing that tab. Both methods log in the same form.
inline void TKaydedenGirisKonagi::MesajTabiGuncelle(const QString &Mesaj, bool tekrarbaglan)
{
    m_mesaj = Mesaj;
    tekrarBaglanButonu = tekrarbaglan;
    kayit << QStringLiteral("mesaj:%1|%2").arg(Mesaj).arg(tekrarbaglan);
    goster();
}

// Turno 1 builds the server list from the session at once; any other value opens an empty room
// list for OdaStrEkle to fill. Old rows are dropped in both cases.
inline void TKaydedenGirisKonagi::SunucuOdaListesiOlustur(uint8_t turno)
{
    satirlar.clear();
    m_birSunucuVar = false;
    listeEtkin = true;
    m_tab = turno == 1 ? TGirisTabi::SunucuListesi : TGirisTabi::OdaListesi;
    kayit << QStringLiteral("liste:%1").arg(turno);
    if (turno == 1) {
        TDMBaglantiIsleri *dmb = m_kabuk.Oturum().DMBaglantiIsleri();
        const TServerlarBilgi l = dmb ? dmb->GetServerlarBilgi() : TServerlarBilgi();
        // Row i is server i, an order SatiraDokun relies on to find the server again. At most 255
        // rows are made; a server named A with 12 connections reads "A ( 12 Online )".
        for (size_t i = 0; i < l.size() && i < 255; ++i)
            satirlar << l[i].isim + QStringLiteral(" ( ") + QString::number(l[i].BaglantiSayisi)
                            + QStringLiteral(" Online )");
        m_birSunucuVar = l.size() == 1;
    }
    goster();
}

// The first row switches the list off and ListeyiEtkinlestir switches it on again, so listeEtkin
// is false while rooms are still arriving. Duplicate names are kept as separate rows.
inline void TKaydedenGirisKonagi::OdaStrEkle(const QString &oda)
{
    if (satirlar.isEmpty())
        listeEtkin = false;
    satirlar << oda;
    goster();
}

inline void TKaydedenGirisKonagi::ListeyiEtkinlestir()
{
    listeEtkin = true;
    kayit << QStringLiteral("etkin");
}

// The index is logged before it is checked, so a refused tap shows too: with two rows, index 2
// leaves "indis:2" and nothing more happens.
inline void TKaydedenGirisKonagi::BuindisliyeTikla(int indis)
{
    kayit << QStringLiteral("indis:%1").arg(indis);
    if (indis < 0 || indis >= satirlar.size())
        return;
    SatiraDokun(indis);
}

// Taps the first row that contains the text, case-sensitively. A partial match counts: "Oda 1"
// picks "Oda 10" if that row comes earlier. Without a match the log line is the sole effect.
inline void TKaydedenGirisKonagi::BustrOlanaTikla(const QString &str)
{
    kayit << QStringLiteral("str:%1").arg(str);
    for (int i = 0; i < satirlar.size(); ++i)
        if (satirlar[i].contains(str)) {
            SatiraDokun(i);
            return;
        }
}

// Checks the range itself because tests may call it directly. The current tab decides whether the
// row means a server to connect to or a room to enter; on other tabs the tap does nothing.
inline void TKaydedenGirisKonagi::SatiraDokun(int i)
{
    TDMBaglantiIsleri *dmb = m_kabuk.Oturum().DMBaglantiIsleri();
    if (!dmb || i < 0 || i >= satirlar.size())
        return;
    if (m_tab == TGirisTabi::SunucuListesi) {
        const TServerlarBilgi l = dmb->GetServerlarBilgi();
        // The servers are read afresh here and may by now be fewer than the rows drawn from them.
        if (size_t(i) >= l.size())
            return;
        dmb->SetServerIsmicaption(l[size_t(i)].isim);
        m_kabuk.SeciliSunucuyaBaglan(l[size_t(i)].Ip, l[size_t(i)].Port);
        return;
    }
    // Also catches the "-------" that an accepted tap writes into its row below, so a second tap
    // on that row sends nothing.
    if (m_tab != TGirisTabi::OdaListesi || satirlar[i].contains(QLatin1String("----")))
        return;
    // Must be a copy: the row is overwritten before the room name is sent.
    const QString oda = satirlar[i];
    const QString hata = OdaGirisKontroller(*dmb, uint8_t(i), oda);
    if (!hata.isEmpty()) {
        kayit << QStringLiteral("red:%1").arg(hata);
        return;
    }
    satirlar[i] = QStringLiteral("-------");
    HemenOynaGoster(false);
    if (TDmMyDialog *d = m_kabuk.MyDialog())
        d->MyShowHint(GetUiText(102) + QStringLiteral("..."), 0, ztZeminTiklanamaz, 1);
    OdayaGirisGonder(*dmb, oda, uint8_t(i));
    goster();
}

// Takes the login fields from one of three sources. After an error the nick comes from devir, the
// password stays empty and nothing is submitted. A temporary automatic login takes both from the
// session and submits without further conditions. Otherwise the saved login is loaded.
inline void TKaydedenGirisKonagi::KayitliGirisOlustur(bool hata, bool kayitGuncellemeGirisi, bool geciciAutoGiris)
{
    m_tab = TGirisTabi::KayitliGiris;
    kayit << QStringLiteral("kayitli:%1%2%3").arg(hata).arg(kayitGuncellemeGirisi).arg(geciciAutoGiris);
    bool otomatik = false;
    nickEdit.clear();
    parolaEdit.clear();
    TDMBaglantiIsleri *dmb = m_kabuk.Oturum().DMBaglantiIsleri();
    if (hata) {
        nickEdit = devir.TutNick;
    } else if (!kayitGuncellemeGirisi && geciciAutoGiris && dmb) {
        nickEdit = dmb->Nickim;
        parolaEdit = dmb->Sifrem;
        otomatik = true;
    } else {
        // Also reached when geciciAutoGiris is set but the session has no TDMBaglantiIsleri. A
        // registration update keeps the saved nick and drops the password.
        m_kabuk.Ayarlar().InidenSonGirilenNickiVer(nickEdit, parolaEdit);
        if (kayitGuncellemeGirisi)
            parolaEdit.clear();
        // A saved nick and password are submitted when benihatirla reads 1; with 0, or with either
        // field empty, the tab waits for the user.
        otomatik = !kayitGuncellemeGirisi && !nickEdit.isEmpty() && !parolaEdit.isEmpty()
                   && m_kabuk.DosyadanOkuInt(QStringLiteral("Ayarlar"), QStringLiteral("benihatirla"), 0) == 1;
    }
    goster();
    if (otomatik) {
        // The submit waits for the event loop, so the caller finishes first and the fields are
        // read when the timer fires. The host may be deleted in between, hence the guarded
        // pointer.
        QPointer<TKaydedenGirisKonagi> ben(this);
        QTimer::singleShot(0, this, [ben] {
            if (ben)
                ben->KayitliGirisYap(ben->nickEdit, ben->parolaEdit, true);
        });
    }
}

// Empties the field alone: devir.Tutsifre keeps the last submitted password. The label shows just
// the nick, so it needs no redraw.
inline void TKaydedenGirisKonagi::KayitliGirisParolaBosalt()
{
    parolaEdit.clear();
    kayit << QStringLiteral("parolabos");
}

inline void TKaydedenGirisKonagi::UyeOlGuncelleOlustur(TKayitYapGuncelleTur kayitTur)
{
    m_tab = TGirisTabi::UyeOlGuncelle;
    kayit << QStringLiteral("uyeol:%1").arg(int(kayitTur));
}

inline void TKaydedenGirisKonagi::MisafirChatOlustur()
{
    m_tab = TGirisTabi::MisafirChat;
    kayit << QStringLiteral("misafirchat");
}

// Fills devir first, so code reading Devir() during the message or the request finds this login.
// The nick keeps its case in devir and is upper-cased for the request; the password is upper-cased
// in both. "Ali" with "abc" is sent as "ALI" with "ABC".
inline void TKaydedenGirisKonagi::KayitliGirisYap(const QString &nick, const QString &sifre, bool hatirla)
{
    devir.TutNick = TrimControl(nick);
    devir.Tutsifre = AsciiUpperCase(TrimControl(sifre));
    devir.TutNickHatirla = hatirla;
    devir.TutSifreHatirla = hatirla;
    devir.TutkayitGucellemeGirisiMi = false;
    m_kabuk.Navigasyon().MesajTabindaGoster(GetUiText(80) + QStringLiteral("..."), false);
    // Without a TDMBaglantiIsleri the hand-over and the message still take place, but no request
    // goes out.
    if (TDMBaglantiIsleri *dmb = m_kabuk.Oturum().DMBaglantiIsleri())
        KayitliGirisiGonder(*dmb, false, AsciiUpperCase(devir.TutNick), devir.Tutsifre);
}
