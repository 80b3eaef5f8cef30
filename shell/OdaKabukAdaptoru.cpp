/*
 * Answers the room side's calls by passing them on to the main frame `k`; the adapter keeps no
 * state besides that reference. Plain getters read the frame directly, while screen changes take
 * one of two roads: through `Navigasyon()` at once, or through the frame's
 * `AmaclananEkranaGitTimer`. Where a call needs more than its target, the values are first left in
 * fields of the frame, so those writes must come before the call that uses them. Camera calls
 * first test whether the frame has a camera manager.
 */
#include "shell/OdaKabukAdaptoru.h"

#include "camera/KameraBaglantisi.h"
#include "camera/KameraYonetici.h"
#include "protocol/session/DMBaglantiIsleri.h"
#include "room/IOzelKameraBaglantisi.h"
#include "shell/KabukArayuzleri.h"
#include "shell/OzelKameraKancasi.h"
#include "shell/ResimOnbellegi.h"
#include "shell/frOyunAltYapi.h"

double TOdaKabukAdaptoru::XCarpanVer() const { return k.XCarpanVer(); }
double TOdaKabukAdaptoru::YCarpanVer() const { return k.YCarpanVer(); }
bool TOdaKabukAdaptoru::ExeMasaMenuCarpanKucult(double &x, double &y, bool tum) const
{
    return k.ExeMasaMenuCarpanKucult(x, y, tum);
}
double TOdaKabukAdaptoru::CihazaGoreFontVer(int mdpiFontSize) const { return k.CihazaGoreFontVer(mdpiFontSize); }
int TOdaKabukAdaptoru::TekilIsimNumaraVer() { return k.TekilIsimNumaraVer(); }
TOyunNo TOdaKabukAdaptoru::oyunNo() const { return k.oyunNo(); }
TPlatForm TOdaKabukAdaptoru::MyPlatForm() const { return k.MyPlatForm(); }
TExeSurumu TOdaKabukAdaptoru::exeSurumu() const { return k.exeSurumu(); }
TDmMyDialog *TOdaKabukAdaptoru::MyDialog() const { return k.MyDialog(); }
TDMBaglantiIsleri *TOdaKabukAdaptoru::Dmb() const { return k.Oturum().DMBaglantiIsleri(); }
IOyunAltYapiIsleri &TOdaKabukAdaptoru::OyunIsleri() { return k.OyunIsleri(); }
bool TOdaKabukAdaptoru::KlavyeYokEtOrtak() { return k.KlavyeYokEtOrtak(); }

// Reading takes the text: it is copied out and the frame's field is cleared, so a second call
// gives an empty string until the field is filled again.
QString TOdaKabukAdaptoru::OdadegistirReklamAl()
{
    QString s = k.OdadegistirReklamTut;
    k.OdadegistirReklamTut.clear();
    return s;
}

bool TOdaKabukAdaptoru::KayanYaziOlsun() const { return k.WebdenAyar.KayanYaziOlsun; }
bool TOdaKabukAdaptoru::OzelKapaliTut() const { return k.OzelKapaliTut; }
// Sets the flag in memory and also stores it as 1 or 0, whereas `SetDavetiptalTut` below changes
// memory only.
void TOdaKabukAdaptoru::SetOzelKapaliTut(bool deger)
{
    k.OzelKapaliTut = deger;
    k.DosyayaYazInt(QString::fromLatin1(TfrOyunAltYapi::kOzelMesajIptalBolumu),
                    QString::fromLatin1(TfrOyunAltYapi::kOzelMesajIptalAnahtari), deger ? 1 : 0);
}
bool TOdaKabukAdaptoru::DavetiptalTut() const { return k.DavetiptalTut; }
void TOdaKabukAdaptoru::SetDavetiptalTut(bool deger) { k.DavetiptalTut = deger; }

int32_t TOdaKabukAdaptoru::DosyadanOkuInt(const QString &bolum, const QString &anahtar, int32_t varsayilan) const
{
    return k.DosyadanOkuInt(bolum, anahtar, varsayilan);
}

void TOdaKabukAdaptoru::DosyayaYazInt(const QString &bolum, const QString &anahtar, int32_t deger)
{
    k.DosyayaYazInt(bolum, anahtar, deger);
}

bool TOdaKabukAdaptoru::odaSunucuDegistirebilir() const { return k.WebdenAyar.odaSunucuDegistirebilir; }
// Hands out the frame's own counter by reference, so a caller's change lands in the frame. It is 8
// bits wide: one step past 255 gives 0.
uint8_t &TOdaKabukAdaptoru::odaSunucuDegistirebilirsay() { return k.odaSunucuDegistirebilirsay; }

int TOdaKabukAdaptoru::CanliKameraBaglantisi() const
{
    IKabukKameraYonetici *c = k.KameraYonetici();
    // Without a camera manager the answer is 0, the same as with no live links.
    return c ? c->GetiletisimdekilerinSayisi(iTikiside) : 0;
}

bool TOdaKabukAdaptoru::SuperlikVeMisafirKontrol(int katmanNumarasi, bool hintkullan)
{
    return k.Navigasyon().SuperlikVeMisafirKontrol(katmanNumarasi, hintkullan);
}

bool TOdaKabukAdaptoru::GizliOpMuyum() { return k.Navigasyon().GizliOpMuyum(); }

void TOdaKabukAdaptoru::DegistirCikisMenusu(uint8_t tur)
{
    // Just 1 selects `ekrDegistirCikis`; any other value, 0 included, selects
    // `ekrOdaSunucuDegistir`.
    k.Navigasyon().AmaclananEkranaGit(tur == 1 ? ekrDegistirCikis : ekrOdaSunucuDegistir);
}

void TOdaKabukAdaptoru::OdaDegistirIste() { k.Navigasyon().AmaclananEkranaGit(ekrOdaDegistir); }
void TOdaKabukAdaptoru::BaskaOdayaGir(const QString &oda, int indis)
{
    // The target takes no arguments, so the room's name and index must be in the frame's fields
    // before it is requested.
    k.GStr = oda;
    k.Ginteger = indis;
    k.AmaclananEkranaGitTimer(ekrBaskaOdayaGiriyorum);
}

void TOdaKabukAdaptoru::SuperlikBilgiGoster() { k.Navigasyon().AmaclananEkranaGit(ekrSuperlikBilgi); }
void TOdaKabukAdaptoru::OdadaIkenSunucuDegistir() { k.Navigasyon().OdadaIkenSunucuDegistir(); }

void TOdaKabukAdaptoru::GirisEkraninaDon(bool offline)
{
    // Both branches set their flags before the connection is dropped, so whatever handles the drop
    // finds them in place. The offline branch leaves a pending target untouched; the other one
    // clears it.
    if (offline) {
        k.kopuncaGirisEkraninaOfflineModdaGec = true;
    } else {
        k.AmacHangiEkranaGitmek = ekrYok;
        k.kopuncaSunucuListesiniTekrarAl = 1;
    }
    k.Oturum().BaglantiyiUcur();
}

void TOdaKabukAdaptoru::MesajTabindaGoster(const QString &mesaj) { k.Navigasyon().MesajTabindaGoster(mesaj, false); }
void TOdaKabukAdaptoru::UygulamayiKapat() { k.UygulamayiKapat(); }

QImage TOdaKabukAdaptoru::NickIkonu(int ikonNo) const { return k.ResimOnbellegi().NickIkonu(ikonNo); }
void TOdaKabukAdaptoru::NickIkonYukle(ui::ImageWidget *image, int ikonNo) { k.NickIkonYukle(image, ikonNo); }
void TOdaKabukAdaptoru::SuperOlunGoster() { k.AmaclananEkranaGitTimer(ekrSuperOlun); }
bool TOdaKabukAdaptoru::UygulamaOnaybekliyor() const { return k.WebdenAyar.UygulamaOnaybekliyor; }

bool TOdaKabukAdaptoru::SosyalUygulamadanGirdim() const { return k.facebookAppdanGirdim; }

void TOdaKabukAdaptoru::ReklamSayaciniArtir() { k.MasadanAyrildimReklamGostericekMiyim(); }

std::unique_ptr<IOzelKameraBaglantisi> TOdaKabukAdaptoru::OzelKameraBaglantisiAc(QWidget *onunYeri,
                                                                                 QWidget *benimYerim,
                                                                                 const QString &nick,
                                                                                 TOzelKameraAyar ayar)
{
    IKabukKameraYonetici *c = k.KameraYonetici();
    // Either the shell's camera interface or the manager behind it can be null; in both cases the
    // caller gets null and must cope without a link.
    TKameraYonetici *y = c ? c->Yonetici() : nullptr;
    if (!y)
        return nullptr;
    TKameraBaglantisiAyar a;
    a.yonetici = y;
    a.dialog = k.MyDialog();
    a.dilindis = 1;
    a.masaustu = true;
    // A plain pointer to this adapter: it has to outlive every use the link makes of it.
    a.tekilNumara = this;
    return OzelKameraKancasiAc(onunYeri, benimYerim, nick, std::move(ayar), std::move(a));
}
