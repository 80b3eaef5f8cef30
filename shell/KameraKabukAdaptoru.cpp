/*
 * Connects the camera code to the shell, the session and the game table. The first part owns the
 * camera manager and passes its direction, presence and frames on to the shell. The second serves
 * the camera test window and the third the cameras at a table, each turning requests into session
 * packets, shell calls or nick list lookups. The session is fetched at the moment of each call and
 * may be absent: sends are then dropped and questions get a restrictive answer. The test and the
 * table cameras each carry their own adapter object, which has to exist before them and go after
 * them.
 */
#include "shell/KameraKabukAdaptoru.h"

#include "camera/KameraYonetici.h"
#include "camera/MasaKameralari.h"
#include "camera/frKameraTest.h"
#include "protocol/session/DMBaglantiIsleri.h"
#include "protocol/session/requests/ExtendedRequests.h"
#include "protocol/session/requests/LoginRequests.h"
#include "protocol/session/requests/TableRequests.h"
#include "room/frTabAnaOdaIci.h"
#include "tables/model/NickListesiModel.h"
#include "shell/ShellLog.h"
#include "shell/frOyunAltYapi.h"
#include "tables/OyunMasasiYuzey.h"
#include "ui/controls/PlatformServices.h"
#include "ui/base/RectWidget.h"
#include "ui/dialogs/DmMyDialog.h"

#include <QPointer>

// ---------------------------------------------------------------- the manager

TKabukKameraYonetici::TKabukKameraYonetici(TfrOyunAltYapi &kabuk, bool onKamera) : m_kabuk(&kabuk)
{
    TKameraYoneticiAyar a;
    a.front = onKamera;
    a.mobilMi = IsMobilePlatform(kabuk.MyPlatForm());
    a.sahip = this;
    // The manager gets this object as its owner while m_yonetici is still empty. The owner steps
    // below use m_kabuk alone, which is already set, so they do not depend on the manager's
    // construction being finished.
    m_yonetici = std::make_unique<TKameraYonetici>(std::move(a), KareKaynagiOlustur());
    // The logins tell the server whether a camera is there.
    QPointer<TKameraYonetici> y(m_yonetici.get());
    // The probe is set globally and not tied to this object's life, so it captures a guarded
    // pointer instead of this and answers false once the manager is gone.
    SetDefaultCameraProbe([y] { return y && y->cihazdaKameraVarmi(); });
}

// The probe is cleared in the body, before the member m_yonetici is freed.
TKabukKameraYonetici::~TKabukKameraYonetici() { SetDefaultCameraProbe({}); }

// The manager's owner steps go to the shell while it stands; a shell already gone (the program
// closing) takes nothing, and that is logged.
void TKabukKameraYonetici::YonuIniyeYaz(int front)
{
    if (m_kabuk)
        m_kabuk->SaveCameraDirection(front);
    else
        qCDebug(lcShell) << "the camera direction is not kept: the shell is gone";
}

void TKabukKameraYonetici::KameraVarMisYokMus(bool varmis)
{
    if (m_kabuk)
        m_kabuk->CameraAvailabilityChanged(varmis);
    else
        qCDebug(lcShell) << "the camera's presence is not told: the shell is gone";
}

// Reduces the contact entries to their nicks and wraps the picture in a stream for the shell. An
// empty contact list is not filtered out here; the shell is still called, with no nicks.
void TKabukKameraYonetici::BirKareSunucuyaGonder(const TiletisimdekilerListe &Nickler, const QByteArray &jpg)
{
    if (!m_kabuk) {
        qCDebug(lcShell) << "a camera frame is not sent: the shell is gone";
        return;
    }
    QStringList nickler;
    for (const TNicki &n : Nickler)
        nickler.append(n.Nick);
    m_kabuk->SendCameraFrame(nickler, TMemoryStream(jpg));
}

void TKabukKameraYonetici::SetGonderebilirsin(bool deger) { m_yonetici->SetGonderebilirsin(deger); }
void TKabukKameraYonetici::Cleariletisimdekiler(TiletisimTuru tur) { m_yonetici->Cleariletisimdekiler(tur); }
void TKabukKameraYonetici::GostericilerClear() { m_yonetici->GostericilerClear(); }
int TKabukKameraYonetici::GetiletisimdekilerinSayisi(TiletisimTuru tur) const
{
    return m_yonetici->GetiletisimdekilerinSayisi(tur);
}

// ---------------------------------------------------------------- the camera test's shell

namespace {
// Needs a shell that already has its session. The result is null when the session has no
// connection module, so callers test it before use.
TDMBaglantiIsleri *dmbOf(TfrOyunAltYapi &k) { return k.Oturum().DMBaglantiIsleri(); }

// Null when the room side is missing, is another implementation of the interface, or has no room
// screen at the moment.
TfrTabAnaOdaIci *odaEkrani(TfrOyunAltYapi &k)
{
    auto *t = dynamic_cast<TOdaTarafi *>(k.OdaTarafi());
    return t ? t->OdaEkrani() : nullptr;
}
} // namespace

TDmMyDialog *TKameraTestKabugu::MyDialog() { return k.MyDialog(); }
double TKameraTestKabugu::XCarpan() const { return k.XCarpanVer(); }
double TKameraTestKabugu::YCarpan() const { return k.YCarpanVer(); }
int TKameraTestKabugu::TekilNumara() { return k.TekilIsimNumaraVer(); }

TKameraYonetici *TKameraTestKabugu::KameraYonetici()
{
    IKabukKameraYonetici *y = k.KameraYonetici();
    return y ? y->Yonetici() : nullptr;
}

bool TKameraTestKabugu::SuperlikVeMisafirKontrol(int katmanNumarasi, bool hintkullan)
{
    return k.Navigasyon().SuperlikVeMisafirKontrol(katmanNumarasi, hintkullan);
}

void TKameraTestKabugu::ResimKaydetGonder(const QByteArray &jpg)
{
    // The leading :: is needed: inside this method the plain name finds the member of the same
    // name, which hides the free function that sends the packet.
    if (TDMBaglantiIsleri *d = dmbOf(k))
        ::ResimKaydetGonder(*d, TMemoryStream(jpg));
    else
        qCWarning(lcShell) << "profile picture not sent: no connection";
}

// False without a connection, without a list, or with a list of another class, so a photo is
// offered only when the list itself allows it.
bool TKameraTestKabugu::ChatFotoGonderilirmi(const QString &nick)
{
    TDMBaglantiIsleri *d = dmbOf(k);
    auto *liste = d ? dynamic_cast<TNickListesiModel *>(d->NickListesi()) : nullptr;
    return liste && liste->ChatFotoGonderilirmi(nick);
}

void TKameraTestKabugu::FotoTeklifiGonder(const QString &nick, const QByteArray &jpg)
{
    TDMBaglantiIsleri *d = dmbOf(k);
    if (!d) {
        qCWarning(lcShell) << "photo offer not sent: no connection";
        return;
    }
    const TMemoryStream s(jpg);
    // The stream is passed by address and has to live until this call returns. The list is updated
    // only after it, so the early return above leaves the list untouched when nothing could be
    // sent.
    ChatTeklifGondermeCevaplamaGonder(*d, nick, 3, 3, &s);
    if (auto *liste = dynamic_cast<TNickListesiModel *>(d->NickListesi()))
        liste->SetChatZamanDegisken(3, nick);
}

// Without a room screen there is nothing to pause. BannerDevam looks the screen up again instead
// of keeping a pointer, so a room closed in between is not touched.
void TKameraTestKabugu::BannerDurdur()
{
    if (TfrTabAnaOdaIci *oda = odaEkrani(k))
        oda->RecKayanYazi->Durdur();
}

void TKameraTestKabugu::BannerDevam()
{
    if (TfrTabAnaOdaIci *oda = odaEkrani(k))
        oda->RecKayanYazi->Devam();
}

namespace {
// Holds the test's shell; a base class ahead of the test, so it outlives the test's destructor.
struct TKameraTestKabukSahibi
{
    std::unique_ptr<TKameraTestKabugu> m_kabuk;
};

class TKabukluKameraTest : private TKameraTestKabukSahibi, public TfrKameraTest
{
public:
    // Bases are built in the order of the class declaration, not of this list.
    // TKameraTestKabukSahibi stands first there, so *m_kabuk is valid when TfrKameraTest receives
    // it; swapping the bases would dereference an empty pointer.
    TKabukluKameraTest(TfrOyunAltYapi &k, const QString &nick)
        : TKameraTestKabukSahibi{std::make_unique<TKameraTestKabugu>(k)}, TfrKameraTest(nullptr, *m_kabuk, nick)
    {
    }
};
} // namespace

// Returns null, with no test created, when the shell has no dialog module. Otherwise the test is
// made without a parent and handed to that module.
QWidget *KameraTestiAc(TfrOyunAltYapi &kabuk, const QString &nick)
{
    TDmMyDialog *d = kabuk.MyDialog();
    if (!d)
        return nullptr;
    auto *test = new TKabukluKameraTest(kabuk, nick);
    // A width of 270 halves to 135, below 140, and gives two thirds; from 280 on the ratio is one
    // half.
    const double oran = kabuk.DikeyEkranWVer() / 2 < 140 ? 2.0 / 3.0 : 0.5;
    // The previews inside are 160 x 120 whatever the window: the dialog is as wide as they need,
    // not a share of the window.
    d->MyFrameDialog(test, 0, oran, false, 1, 0, kKameraTestGenislik, 0, true);
    test->BoyutlariAyarla();
    return test;
}


// ---------------------------------------------------------------- the table's cameras

namespace {
// Folds a shell that is gone and a session without a connection into one null, so the methods
// below need a single test.
TDMBaglantiIsleri *dmbVarsa(const QPointer<TfrOyunAltYapi> &k) { return k ? dmbOf(*k) : nullptr; }
} // namespace

TKabukMasaKameraOrtami::TKabukMasaKameraOrtami(TfrOyunAltYapi &kabuk, TOyunMasasiYuzey &yuzey)
    : k(&kabuk), m_yuzey(&yuzey)
{
}

int TKabukMasaKameraOrtami::TekilNumara() { return k ? k->TekilIsimNumaraVer() : 0; }

// This send and the three after it are dropped without a log line when there is no connection.
void TKabukMasaKameraOrtami::IzlemeyeAcKapaGonder(uint8_t ac)
{
    if (TDMBaglantiIsleri *d = dmbVarsa(k))
        KameraizlemeyeAcKapaGonder(*d, ac);
}

void TKabukMasaKameraOrtami::IzleyeBastiGonder(const QString &nick, uint8_t yer)
{
    if (TDMBaglantiIsleri *d = dmbVarsa(k))
        KameraIzleyeBastiPaketiGonder(*d, nick, yer);
}

void TKabukMasaKameraOrtami::IzlemeIptalGonder(const QString &nick)
{
    if (TDMBaglantiIsleri *d = dmbVarsa(k))
        KameraIzlemeIptalGonder(*d, nick);
}

void TKabukMasaKameraOrtami::GoruntuSikayetiGonder(const QString &nick, const QByteArray &png)
{
    if (TDMBaglantiIsleri *d = dmbVarsa(k))
        ::GoruntuSikayetiGonder(*d, nick, png);
}

// Without a connection the user counts as a guest, and the two questions below likewise answer
// unpaid and not playing.
bool TKabukMasaKameraOrtami::MisafirMiyim()
{
    TDMBaglantiIsleri *d = dmbVarsa(k);
    return !d || d->BenMisafirmiyim();
}

uint8_t TKabukMasaKameraOrtami::ParaliCesitNom()
{
    TDMBaglantiIsleri *d = dmbVarsa(k);
    return d ? d->ParaliCesitNom : 0;
}

bool TKabukMasaKameraOrtami::OyuncuMuyum()
{
    TDMBaglantiIsleri *d = dmbVarsa(k);
    // Only the value 1 counts as playing; any other value gives false.
    return d && d->OyuncuMuyum == 1;
}

// Goes from nick to screen seat, then from screen seat to real seat. kYerYok is a marker and not a
// seat, so it is caught before the conversion; 0 tells the caller that the nick has no seat or the
// table surface is gone.
uint8_t TKabukMasaKameraOrtami::YerNo(const QString &nick)
{
    if (!m_yuzey)
        return 0;
    const uint8_t ekran = m_yuzey->NickEkranYerNoVer(nick);
    return ekran == TOyunMasasiYuzey::kYerYok ? 0 : m_yuzey->EkraniGercekYereCevir(ekran);
}

bool TKabukMasaKameraOrtami::KamerasiVarMi(const QString &nick)
{
    TDMBaglantiIsleri *d = dmbVarsa(k);
    auto *liste = d ? dynamic_cast<TNickListesiModel *>(d->NickListesi()) : nullptr;
    return liste && liste->GetKamerasiVarMi(nick);
}

bool TKabukMasaKameraOrtami::DonanimHizlandirma() { return IsHardwareAccelerationOn(); }

void TKabukMasaKameraOrtami::SuperOlun()
{
    if (k)
        k->Navigasyon().SuperOlunFormuCikart(1);
}

void TKabukMasaKameraOrtami::KameraTesti()
{
    if (k)
        KameraTestiAc(*k, QString());
}

namespace {
// Holds the camera part's shell; a base class ahead of the camera part, so it outlives the
// camera part's destructor.
struct TMasaKameraOrtamiSahibi
{
    std::unique_ptr<TKabukMasaKameraOrtami> m_kabukOrtami;
};

class TKabuklaMasaKameralari : private TMasaKameraOrtamiSahibi, public TMasaKameralari
{
public:
    // The adapter base is declared first for the same reason as in the camera test: *m_kabukOrtami
    // must exist when TMasaKameralari receives it.
    TKabuklaMasaKameralari(TfrOyunAltYapi &k, TOyunMasasiYuzey &yuzey, QWidget *kameramIcin, QWidget *solAlt,
                           TMasaKameraAyar ayar)
        : TMasaKameraOrtamiSahibi{std::make_unique<TKabukMasaKameraOrtami>(k, yuzey)},
          TMasaKameralari(kameramIcin, solAlt, yuzey.kackisilik(), ayar, *m_kabukOrtami)
    {
    }
};
} // namespace

TMasaKameralariFabrikasi MasaKameralariFabrikasi(TfrOyunAltYapi &kabuk)
{
    // The factory may be kept longer than the shell, so it holds a guarded pointer. It returns
    // null when the shell, its camera adapter or the manager is missing, and callers must accept a
    // table without cameras.
    QPointer<TfrOyunAltYapi> k(&kabuk);
    return [k](TOyunMasasiYuzey &yuzey, QWidget *kameramIcin, QWidget *solAlt) -> std::unique_ptr<IMasaKameralari> {
        IKabukKameraYonetici *ky = k ? k->KameraYonetici() : nullptr;
        if (!ky || !ky->Yonetici())
            return nullptr;
        TMasaKameraAyar a;
        // The manager is only borrowed here and stays owned by the shell's camera adapter. The
        // scale factors are read once for each set of table cameras, when it is made.
        a.yonetici = ky->Yonetici();
        a.dialog = k->MyDialog();
        a.XCarpan = k->XCarpanVer();
        a.YCarpan = k->YCarpanVer();
        a.masaustu = !IsMobilePlatform(k->MyPlatForm());
        return std::make_unique<TKabuklaMasaKameralari>(*k, yuzey, kameramIcin, solAlt, a);
    };
}
