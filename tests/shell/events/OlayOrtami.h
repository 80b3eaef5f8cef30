/*
 * Builds a real shell around recording doubles, so a test can feed it events or navigation steps
 * and then read what came out. kur() must run first: it hands the shell factories for the login
 * host, the room side and the camera, and each factory keeps a plain pointer to the double it made
 * before giving up ownership. Calls on the room doubles end as strings in their kayit lists or as
 * counters and last values, while events for the tables end in iletilen. Room screen results need
 * odayaGir() or another step that makes the shell create that screen.
 */
#pragma once

// A shell with the real event sink, session module (no network) and navigation, a recording
// login host, a recording room side and camera, and a recording game facade: what the
// sink and the navigation tests run against. Each test has its own settings folder.

#include "tests/support/KabukOrtami.h"
#include "tests/support/KabukDublorleri.h"
#include "tests/support/OyunIsleriSahtesi.h"

#include "common/IniFile.h"
#include "common/ServiceConfig.h"
#include "protocol/session/DMBaglantiIsleri.h"
#include "room/IOdaTarafi.h"
#include "shell/EventOkuyucu.h"
#include "shell/frOyunAltYapi.h"
#include "shell/WebdenAyar.h"
#include "ui/base/LabelWidget.h"
#include "ui/dialogs/DmMyDialog.h"
#include "ui/dialogs/frHintDialog.h"
#include "ui/dialogs/frMyMsgDialog.h"
#include "ui/dialogs/frMyShowMsgDialog.h"
#include "ui/dialogs/MyDialogFrame.h"

#include <QPointer>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

// GoogleTest finds this by argument-dependent lookup and uses it when an expectation fails, so the
// message shows the text in quotes. It is inline because several test files include the header.
inline void PrintTo(const QString &s, std::ostream *os) { *os << '"' << s.toStdString() << '"'; }

// One forwarded table event.
struct IletilenOlay
{
    int kod = 0;
    // The five texts of the event in call order; empty ones are kept, so a position always means
    // the same argument.
    QStringList metinler;
    bool operator==(const IletilenOlay &o) const { return kod == o.kod && metinler == o.metinler; }
};
inline std::ostream &operator<<(std::ostream &os, const IletilenOlay &o)
{
    // Code 18 with the texts a and b and three empty ones prints as "(18 a|b|||)".
    return os << "(" << o.kod << " " << o.metinler.join("|").toStdString() << ")";
}

// The private panels of the test room: every call recorded as "name:nick:text".
class SahtePaneller : public IOzelPaneller
{
public:
    // True only for nicks in paneller, which SahteOdaEkrani::OzelMesajAc fills; a test can also
    // add a nick by hand to pretend the panel is open.
    bool PanelVarMi(const QString &nick) override { return paneller.contains(nick); }
    void YazmaIzinIsleriAyarla(const QString &nick) override { kayit << QStringLiteral("izin:") + nick; }
    // Both texts go in through one arg call, so a "%2" inside the nick is not mistaken for the
    // place of the second text.
    void YaziyorGoster(const QString &nick, const QString &y) override { kayit << QStringLiteral("yaziyor:%1:%2").arg(nick, y); }
    void SatirEkle(const QString &nick, const QString &y, TAlphaColor r) override
    {
        // The colour is written as eight hex digits in lower case, padded with zeros: 0xFF00
        // becomes "0000ff00". Expected strings in tests must use this form.
        kayit << QStringLiteral("satir:%1:%2:%3").arg(nick, y).arg(r, 8, 16, QLatin1Char('0'));
    }
    void OnunAdinaGonder(const QString &nick, const QString &y) override { kayit << QStringLiteral("gonder:%1:%2").arg(nick, y); }
    void KameraOlmaDurumuDegisti(const QString &nick, uint8_t d) override { kayit << QStringLiteral("kamera:%1:%2").arg(nick).arg(d); }
    void KameraKopartOrtakChat(const QString &nick) override { kayit << QStringLiteral("kopart:") + nick; }
    void KameraZemineGec(const QString &nick) override { kayit << QStringLiteral("zemin:") + nick; }
    void KameraTeklifiKabulEdildi(const QString &nick) override { kayit << QStringLiteral("teklifkabul:") + nick; }
    void MesajAtabilsin(const QString &nick) override { kayit << QStringLiteral("atabilsin:") + nick; }
    void IkonYukle(const QString &nick, int i) override { kayit << QStringLiteral("ikon:%1:%2").arg(nick).arg(i); }
    void ProfilButonunuAc(const QString &nick) override { kayit << QStringLiteral("profilbuton:") + nick; }
    bool JpgStreamGoster(const QString &nick, const TMemoryStream &, bool izleme) override
    {
        // The picture data is not looked at; only the nick and the flag (1 or 0) are kept, and the
        // caller is always told that the picture was shown.
        kayit << QStringLiteral("jpg:%1:%2").arg(nick).arg(izleme);
        return true;
    }
    void OzelMesajGeldi(const QString &nick, const QString &m, TAlphaColor, bool onun) override
    {
        // The colour is left out of this record, so a test cannot check it here; onun is written
        // as 1 or 0.
        kayit << QStringLiteral("ozel:%1:%2:%3").arg(nick, m).arg(onun);
    }
    QStringList paneller;
    QStringList kayit;
};

// The room screen of the tests.
class SahteOdaEkrani : public QWidget, public IOdaEkrani
{
public:
    explicit SahteOdaEkrani(QWidget *parent) : QWidget(parent) {}
    IOzelPaneller *OzelPaneller() override { return &paneller; }
    void KisiSayisiStrGuncelle(bool c) override { kayit << QStringLiteral("kisisayisi:%1").arg(c); }
    void ServerOdaBilgiStrGuncelle() override { kayit << QStringLiteral("serveroda"); }
    void OzelKapaliTimerBaslat() override { kayit << QStringLiteral("ozelkapali"); }
    void KisiListesiGoster() override { kayit << QStringLiteral("kisilistesi"); }
    void NickListesiYCarpanAyarla(double) override { kayit << QStringLiteral("ycarpan"); }
    bool KelvozIkonClickOrtak(bool) override
    {
        kayit << QStringLiteral("kelvoz");
        // The answer comes from kelvozGosterir, false unless a test sets it, so both branches of
        // the caller can be reached.
        return kelvozGosterir;
    }
    QString KayanYazi() const override { return kayanYazi; }
    void SetKayanYazi(const QString &y) override { kayanYazi = y; }
    void KayanYaziBaslat() override { kayit << QStringLiteral("kayanbaslat"); }
    bool GenelMesajPaneliVar() const override { return genelPanel; }
    void GenelMesajaEkle(const QString &y, TAlphaColor r, bool koyu) override
    {
        kayit << QStringLiteral("genel:%1:%2:%3").arg(y).arg(r, 8, 16, QLatin1Char('0')).arg(koyu);
    }
    void GenelSatirGeldi(const QString &nick, const QString &y, TAlphaColor r, bool normal) override
    {
        kayit << QStringLiteral("genelsatir:%1:%2:%3:%4").arg(nick, y).arg(r, 8, 16, QLatin1Char('0')).arg(normal);
    }
    void OzelMesajAc(const QString &nick, uint8_t tur) override
    {
        kayit << QStringLiteral("ozelac:%1:%2").arg(nick).arg(tur);
        // Remembers the nick as an open panel, so PanelVarMi answers true for it from now on.
        // Nothing here removes it again, not even KisiAyrildiOzelKapat, which only records its
        // call.
        paneller.paneller << nick;
    }
    void KisiAyrildiOzelKapat(const QString &nick) override { kayit << QStringLiteral("ayrildi:") + nick; }
    void OzelSekmeleriIsaretle(const QString &nick) override { kayit << QStringLiteral("isaret:") + nick; }
    void OzelMesajiBulMesajEkle(const QString &nick, const QString &y, TAlphaColor r, uint8_t tur, uint8_t isaret) override
    {
        kayit << QStringLiteral("teklif:%1:%2:%3:%4:%5").arg(nick, y).arg(r, 8, 16, QLatin1Char('0')).arg(tur).arg(isaret);
    }
    void EnIyilerButonunuAc(int tur) override { kayit << QStringLiteral("eniyibuton:%1").arg(tur); }
    void ProfilimButonunuAc() override { kayit << QStringLiteral("profilim"); }
    void ArkadasListemButonunuAc() override { kayit << QStringLiteral("arkadasbuton"); }
    bool FotoKabulAcik() const override { return true; }
    void BildirimYaz(const QString &s, TAlphaColor r) override
    {
        kayit << QStringLiteral("bildirim:%1:%2").arg(s).arg(r, 8, 16, QLatin1Char('0'));
    }
    void BildirimButonunuIsaretle() override { kayit << QStringLiteral("bildirimbuton"); }
    void SikayetleriGoster(const QStringList &s) override { kayit << QStringLiteral("sikayet:") + s.join(QLatin1Char('/')); }
    bool DestroyOrtak(bool) override
    {
        kayit << QStringLiteral("destroy");
        // A test sets destroyIzin to false to play a room screen that refuses to close; the
        // attempt is recorded either way.
        return destroyIzin;
    }
    int AktifSanalTab() const override { return 0; }
    void CikisaBasildiOrtak() override { kayit << QStringLiteral("cikis"); }
    void TabSec(int) override {}

    // Held by value, so the panels and their records go away together with the room screen.
    SahtePaneller paneller;
    QStringList kayit;
    QString kayanYazi;
    bool genelPanel = true;
    bool destroyIzin = true;
    bool kelvozGosterir = false;
};

// A row list of the lobby (other rooms, top lists).
class SahteLobiListesi : public QWidget, public ILobiListesi
{
public:
    void SatirEkle(const QString &a, const QString &b) override { satirlar << a + QLatin1Char('|') + b; }
    void SonradanAyarla() override { ayarlandi = true; }
    QStringList satirlar;
    bool ayarlandi = false;
};

class SahteOdaTarafi : public IOdaTarafi
{
public:
    QWidget *OdaEkraniOlustur(QWidget *parent) override
    {
        // The screen belongs to the parent widget given by the shell, as Qt children do; oda only
        // watches it.
        oda = new SahteOdaEkrani(parent);
        ++odaSayisi;
        return oda;
    }
    QWidget *OdaSunucuDegistirKapatOlustur(uint8_t) override { return new QWidget; }
    QWidget *OdaDegistirOdaListesiOlustur() override
    {
        // Both list factories share sonListe, so it points to the list created last, whichever
        // kind that was.
        sonListe = new SahteLobiListesi;
        return sonListe;
    }
    QWidget *EnYuksekPuanlarOlustur(const QString &) override
    {
        sonListe = new SahteLobiListesi;
        return sonListe;
    }
    QWidget *ProfilOlustur(const TProfilBilgisi &b, double &oran) override
    {
        profil = b;
        // An output argument the caller reads after the call; the fixed 0.8 keeps the result
        // predictable.
        oran = 0.8;
        return new QWidget;
    }
    void ProfilResmiYukle(QWidget *, const TMemoryStream &) override { ++resim; }
    void ProfilSonradanAyarla(QWidget *) override {}
    QWidget *OfflineMesajBasliklariOlustur(const TMesajListesi &l) override
    {
        baslikAdet = int(l.size());
        return new QWidget;
    }
    QWidget *OfflineMesajOkuOlustur(const QString &g, const QString &t, const QString &m) override
    {
        offline = QStringList{g, t, m};
        return new QWidget;
    }
    QWidget *ArkadasListemOlustur(const TMesajListesi &l) override
    {
        arkadasAdet = int(l.size());
        return new QWidget;
    }
    void ArkadasListemNeZamanGirmisAc() override { ++neZaman; }

    // A QPointer turns null by itself when the widget is deleted, so a test can check that the
    // screen is gone instead of reading freed memory.
    QPointer<SahteOdaEkrani> oda;
    QPointer<SahteLobiListesi> sonListe;
    int odaSayisi = 0;
    TProfilBilgisi profil;
    int resim = 0;
    // Starts at -1 so that an empty list (0) differs from a screen that was never asked for;
    // arkadasAdet works the same way.
    int baslikAdet = -1;
    int arkadasAdet = -1;
    QStringList offline;
    int neZaman = 0;
};

class OlayOrtami : public KabukOrtami
{
protected:
    // With odaTarafiVar false the room factory stays unset and oda stays null, which gives a shell
    // without a room side.
    void kur(TOyunNo oyun = xx101, bool odaTarafiVar = true)
    {
        TKabukServisleri s;
        // The factories capture this and write to the fixture's members whenever the shell calls
        // them, possibly long after kur() has returned, so the fixture must outlive the shell.
        s.girisKonagi = [this](TfrOyunAltYapi &k) -> std::unique_ptr<IGirisKonagi> {
            auto p = std::make_unique<TKaydedenGirisKonagi>(k);
            // Taken before the return, since the unique_ptr then passes to the shell. A later host
            // replaces this pointer, and konakSayisi tells how many were made.
            konak = p.get();
            ++konakSayisi;
            return p;
        };
        if (odaTarafiVar)
            s.odaTarafi = [this](TfrOyunAltYapi &) -> std::unique_ptr<IOdaTarafi> {
                auto p = std::make_unique<SahteOdaTarafi>();
                oda = p.get();
                return p;
            };
        s.kamera = [this](TfrOyunAltYapi &, bool) -> std::unique_ptr<IKabukKameraYonetici> {
            auto p = std::make_unique<TBosKamera>();
            kamera = p.get();
            return p;
        };
        kabuk = new TfrOyunAltYapi(&form, oyun, xxMac, wtHDPI, TExeSDegil, s, sec);
        oyunIsleriniBagla();
        sink = dynamic_cast<TEventOkuyucu *>(kabuk->OlayOkuyucu());
        // ASSERT_TRUE needs a function returning void, which is why kur() returns nothing. A
        // failure leaves kur() only, before dmb is set.
        ASSERT_TRUE(sink);
        dmb = kabuk->Oturum().DMBaglantiIsleri();
        ASSERT_TRUE(dmb);
    }

    // Binds the recording game facade to the shell: its table events go into `iletilen`.
    void oyunIsleriniBagla()
    {
        // The callback appends and never clears, so a test that wants the events of one step
        // empties iletilen before it.
        oyunIsleri.masaOlayi = [this](uint8_t n, const QString &a, const QString &b, const QString &c,
                                      const QString &d, const QString &e) {
            iletilen.push_back(IletilenOlay{n, {a, b, c, d, e}});
        };
        kabuk->OyunIsleriniBagla(&oyunIsleri);
    }

    void olay(uint8_t kod, const QString &a = QString(), const QString &b = QString(), const QString &c = QString(),
              const QString &d = QString(), const QString &e = QString())
    {
        sink->EkranIsleri(kod, a, b, c, d, e);
    }

    // The text of the dialog on a layer (empty when none or not a text dialog).
    QString katmanMetni(int katman)
    {
        // The three dialog classes each have their own LMesaj, so they are tried in turn. A
        // dynamic_cast of a null frame gives null, so an empty layer falls through to the last
        // return.
        TMyDialogFrame *f = kabuk->MyDialog()->GetFrame(katman, false);
        if (auto *m = dynamic_cast<TfrMyShowMsgDialog *>(f))
            return m->LMesaj->text();
        if (auto *h = dynamic_cast<TfrHintDialog *>(f))
            return h->LMesaj->text();
        if (auto *q = dynamic_cast<TfrMyMsgDialog *>(f))
            return q->LMesaj->text();
        return QString();
    }
    // Tells an empty layer from a dialog without readable text, two cases that katmanMetni()
    // answers alike.
    bool katmanVar(int katman) { return kabuk->MyDialog()->GetFrame(katman, false) != nullptr; }

    // An entered room: the room side's screen in place.
    SahteOdaEkrani *odayaGir()
    {
        // Entering goes through the real navigation, which asks the room side for its screen. The
        // result is null when there is no room side or no living screen, so callers check it
        // first.
        kabuk->Navigasyon().AnaOdaIciOlustur();
        return oda ? oda->oda.data() : nullptr;
    }

    TEventOkuyucu *sink = nullptr;
    TDMBaglantiIsleri *dmb = nullptr;
    QPointer<TKaydedenGirisKonagi> konak;
    int konakSayisi = 0;
    // Unlike konak, this and kamera are plain pointers that do not clear themselves; they must not
    // be used once the shell has freed its room side or camera.
    SahteOdaTarafi *oda = nullptr;
    TBosKamera *kamera = nullptr;
    SahteOyunIsleri oyunIsleri; // outlives the shell (freed in TearDown)
    std::vector<IletilenOlay> iletilen;
};
