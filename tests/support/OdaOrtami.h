#pragma once

// A room screen on an 800 x 480 window without the shell: a shell double for the room side
// (IOdaKabuk) that records what it is asked, the real dialog module, a real session module
// whose nick list is the real model, and the room screen itself. Packets go through the
// session's real dispatcher. Used by the screenshot tool and the benchmarks.

#include "tests/support/TestOturumu.h"
#include "common/CodePage.h"
#include "common/MemoryStream.h"
#include "common/UiTexts.h"
#include "protocol/session/DMBaglantiIsleri.h"
#include "room/IOdaKabuk.h"
#include "room/IOzelKameraBaglantisi.h"
#include "tables/NickListesi.h"
#include "room/OdaTarafi.h"
#include "room/frTabAnaOdaIci.h"
#include "tables/model/NickListesiModel.h"
#include "tables/IAltYapiKabuk.h"
#include "tests/support/OyunIsleriSahtesi.h"
#include "ui/base/ImageWidget.h"
#include "ui/dialogs/DmMyDialog.h"

#include <QColor>
#include <QCoreApplication>
#include <QImage>
#include <QHash>
#include <QStringList>
#include <QWidget>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace odaortami {

using Bytes = std::vector<uint8_t>;

// A text in the wire's single-byte code page, with its length byte.
inline void putStr(Bytes &b, const QString &s)
{
    const QString t = s.left(255);
    b.push_back(uint8_t(t.size()));
    for (QChar c : t)
        b.push_back(CharToCodePageByte(c));
}

inline void putU32(Bytes &b, uint32_t v)
{
    for (int i = 0; i < 4; ++i)
        b.push_back(uint8_t(v >> (8 * i)));
}

// A game-room record as a list entry (0x59) or a join (0x61), at no table.
inline Bytes kisiPaketi(const QString &nick, int32_t puan, uint8_t kod = 0x59, uint8_t op = 0)
{
    Bytes b{kod};
    putStr(b, nick);
    b.push_back(op);
    putStr(b, QStringLiteral("10.0.0.1"));
    putStr(b, QStringLiteral("BILGISAYAR"));
    putStr(b, QStringLiteral("81.2.3.4"));
    putU32(b, 0);
    b.push_back(1);
    b.push_back(0x01);
    b.push_back(0);
    putU32(b, uint32_t(puan));
    putU32(b, 10);
    putU32(b, 5);
    putU32(b, 1);
    b.push_back(0);
    return b;
}

inline Bytes ayrildiPaketi(const QString &nick)
{
    Bytes b{0xE1, 0, 0, 0};
    putStr(b, nick);
    putStr(b, QString());
    return b;
}

// Someone watches a table (0x0e).
inline Bytes izleyiciPaketi(const QString &nick, uint8_t masa)
{
    Bytes b{0x0E};
    putStr(b, nick);
    b.push_back(masa);
    return b;
}

class SahteOdaKabuk : public IOdaKabuk
{
public:
    double XCarpanVer() const override { return xc; }
    double YCarpanVer() const override { return yc; }
    bool ExeMasaMenuCarpanKucult(double &x, double &y, bool tum) const override
    {
        if (kucukXc <= 0 || (kucukSadeceZorla && !tum))
            return false;
        y = y * kucukXc / x;
        x = kucukXc;
        return true;
    }
    double CihazaGoreFontVer(int mdpi) const override { return mdpi * yc; }
    int TekilIsimNumaraVer() override { return ++tekil; }
    TOyunNo oyunNo() const override { return oyun; }
    TPlatForm MyPlatForm() const override { return xxMac; }
    TExeSurumu exeSurumu() const override { return exe; }
    TDmMyDialog *MyDialog() const override { return dialog; }
    TDMBaglantiIsleri *Dmb() const override { return dmb; }
    IOyunAltYapiIsleri &OyunIsleri() override { return oyunIsleri; }
    bool KlavyeYokEtOrtak() override { return false; }
    QString OdadegistirReklamAl() override { return std::exchange(reklam, QString()); }
    bool KayanYaziOlsun() const override { return true; }
    bool UygulamaOnaybekliyor() const override { return onayBekliyor; }
    bool SosyalUygulamadanGirdim() const override { return sosyal; }
    void ReklamSayaciniArtir() override { ++reklamSayaci; }
    QImage NickIkonu(int) const override { return QImage(); }
    // Avatar n is a one-colour picture whose blue is n (what the shell's cache holds stands in).
    void NickIkonYukle(ui::ImageWidget *image, int ikonNo) override
    {
        ikonlar << ikonNo;
        if (image && ikonNo >= 1 && ikonNo <= 135) {
            QImage img(4, 4, QImage::Format_ARGB32);
            img.fill(QColor::fromRgba(0xFF000000u | uint32_t(ikonNo)));
            image->setImage(img);
        }
    }
    void SuperOlunGoster() override { log << QStringLiteral("superOlun"); }
    bool OzelKapaliTut() const override { return false; }
    void SetOzelKapaliTut(bool) override {}
    bool DavetiptalTut() const override { return false; }
    void SetDavetiptalTut(bool) override {}
    int32_t DosyadanOkuInt(const QString &, const QString &k, int32_t v) const override { return ayar.value(k, v); }
    void DosyayaYazInt(const QString &, const QString &k, int32_t d) override { ayar[k] = d; }
    bool odaSunucuDegistirebilir() const override { return true; }
    uint8_t &odaSunucuDegistirebilirsay() override { return say; }
    int CanliKameraBaglantisi() const override { return 0; }
    bool SuperlikVeMisafirKontrol(int, bool) override { return true; }
    bool GizliOpMuyum() override { return false; }
    void DegistirCikisMenusu(uint8_t tur) override { log << QStringLiteral("menu%1").arg(tur); }
    void OdaDegistirIste() override { log << QStringLiteral("odaDegistir"); }
    void BaskaOdayaGir(const QString &oda, int i) override { log << QStringLiteral("baskaOda %1 %2").arg(oda).arg(i); }
    void SuperlikBilgiGoster() override { log << QStringLiteral("superlik"); }
    void OdadaIkenSunucuDegistir() override { log << QStringLiteral("sunucuDegistir"); }
    void GirisEkraninaDon(bool offline) override { log << QStringLiteral("giris%1").arg(offline); }
    void MesajTabindaGoster(const QString &m) override { log << QStringLiteral("mesaj ") + m; }
    void UygulamayiKapat() override { log << QStringLiteral("kapat"); }
    std::unique_ptr<IOzelKameraBaglantisi> OzelKameraBaglantisiAc(QWidget *onunYeri, QWidget *benimYerim,
                                                                   const QString &nick, TOzelKameraAyar ayar) override
    {
        return kameraAc ? kameraAc(onunYeri, benimYerim, nick, std::move(ayar)) : nullptr;
    }

    double xc = 1.3793, yc = 1.0278; // an 800 x 480 window over the 580 x 467 design
    bool sosyal = false;
    int reklamSayaci = 0;
    double kucukXc = 0; // the desktop cap's horizontal factor when it applies (0: it does not)
    bool kucukSadeceZorla = false; // the cap applies only when forced (this build's desktop kind)
    TExeSurumu exe = TExeSDegil;
    TOyunNo oyun = xx101;
    // The private panels' camera hook (none: the panels get no camera row).
    std::function<std::unique_ptr<IOzelKameraBaglantisi>(QWidget *, QWidget *, const QString &, TOzelKameraAyar)>
        kameraAc;
    TDmMyDialog *dialog = nullptr;
    TDMBaglantiIsleri *dmb = nullptr;
    bool onayBekliyor = false; // store-review mode
    SahteOyunIsleri oyunIsleri; // the game facade
    QString reklam;
    QHash<QString, int32_t> ayar;
    uint8_t say = 0;
    int tekil = 0;
    QStringList log;
    QList<int> ikonlar; // the avatars asked for, in order
};

// The session module of a room of a game (no connection), its nick list the room's real model.
inline std::unique_ptr<TDMBaglantiIsleri> odaOturumu(TOyunNo oyun, const QString &nickim)
{
    TTestGeriCagirmalari g;
    g.UiText = [](int i) { return GetUiText(i); };
    g.NickListesiOlustur = [](TDMBaglantiIsleri *d, TEkranIsleri e, TOyunNo o, TPlatForm p, bool ic) {
        return std::make_unique<TNickListesiModel>(d, std::move(e), o, p, ic);
    };
    auto dmb = std::make_unique<TTestOturumu>(nullptr, oyun, xxMac, std::move(g));
    dmb->Nickim = nickim;
    return dmb;
}

// The window, the dialogs, the session and the room screen.
// The room side's own in-room screens, with the shell's ones recorded (tests of the room alone).
class OdaEkranlariDublor : public TOdaKendiEkranlari
{
public:
    using TOdaKendiEkranlari::TOdaKendiEkranlari;
    void KameraTest(const QString &nick) override { log << QStringLiteral("kamera ") + nick; }
    bool DigerUygulamalarGoster() override
    {
        log << QStringLiteral("digerUygulamalar");
        return false;
    }
    bool MessengerAc(QWidget *, std::function<void()>) override
    {
        log << QStringLiteral("messenger");
        return false;
    }
    QStringList log;
};

struct OdaOrtami
{
    // The clock, when given, drives the private panels' timers; it outlives the room screen.
    explicit OdaOrtami(const QString &nickim = QStringLiteral("DENEME"), ui::Clock &saat = ui::systemClock(),
                       TOyunNo oyun = xx101)
    {
        kabuk.oyun = oyun;
        pencere.resize(800, 480);
        pencere.show();
        dialog = std::make_unique<TDmMyDialog>(&pencere, nullptr, kabuk.xc, kabuk.yc, 480, 800, 1, true);
        dmb = odaOturumu(oyun, nickim);
        dmb->ParaliCesitNom = 1;
        dmb->Odaismicaption = QStringLiteral("Genel Salon");
        kabuk.dialog = dialog.get();
        kabuk.dmb = dmb.get();
        ekranlar = std::make_unique<OdaEkranlariDublor>(kabuk);
        oda = new TfrTabAnaOdaIci(kabuk, *ekranlar, &pencere, saat);
        oda->setGeometry(pencere.rect());
        oda->show();
        QCoreApplication::processEvents();
    }
    ~OdaOrtami()
    {
        delete oda;
        dialog.reset();
        dmb.reset();
    }
    void ver(const Bytes &p)
    {
        auto st = std::make_shared<TMemoryStream>(p.data(), p.size());
        const uint8_t kod = st->readU8();
        dmb->DispatchIncomingPacket(kod, st, false);
    }
    // The list entries, the end mark, the header and the list shown.
    void doldur(const std::vector<Bytes> &paketler)
    {
        for (const Bytes &p : paketler)
            ver(p);
        ver(Bytes{0x5A});
        oda->ServerOdaBilgiStrGuncelle();
        oda->KisiSayisiStrGuncelle(false);
        oda->NickListesi()->Yenile();
    }
    // n people "kullanici0" ... with scores over every band.
    static std::vector<Bytes> kalabalik(int n)
    {
        std::vector<Bytes> v;
        v.reserve(size_t(n));
        for (int i = 0; i < n; ++i)
            v.push_back(kisiPaketi(QStringLiteral("kullanici%1").arg(i), (i * 7919) % 1200000 - 300));
        return v;
    }

    QWidget pencere;
    std::unique_ptr<TDmMyDialog> dialog;
    std::unique_ptr<TDMBaglantiIsleri> dmb;
    SahteOdaKabuk kabuk;
    std::unique_ptr<OdaEkranlariDublor> ekranlar;
    TfrTabAnaOdaIci *oda = nullptr;
};

} // namespace odaortami
