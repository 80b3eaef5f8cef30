/*
 * Hosts a page view above a close strip and runs it in one of two modes, fixed at construction: a
 * given page, or the social sign-in when the address is empty. Goster() puts the frame on its
 * layer and then calls SonradanAyarla(), which starts the load or the sign-in. The sign-in's
 * answer arrives in ProfilGeldi(), which goes straight to Devret() with a usable e-mail address or
 * first through two typed entries. Devret() copies the profile into the session object and sends
 * the shell to its next screen. All endings pass through kapat(), which acts only once.
 */
#include "shell/frFaceConnectUyelik.h"
#include "shell/Yuvarla.h"

#include "common/GameCatalogue.h"
#include "common/Rounding.h"
#include "common/UiTexts.h"
#include "protocol/session/DMBaglantiIsleri.h"
#include "protocol/session/requests/LoginRequests.h"
#include "shell/CerceveParcalari.h"
#include "shell/dmFaceConnect.h"
#include "shell/frOyunAltYapi.h"
#include "shell/frUyeOlSecimi.h"
#include "shell/ShellLog.h"
#include "ui/base/DockLayout.h"
#include "ui/base/RectWidget.h"
#include "ui/dialogs/DmMyDialog.h"

#include <QPointer>
#include <QPushButton>
#include <QUrl>

namespace {
using kabukolcu::R;
// Both lie above the viewer's own layer 2. Messages are one layer above the input dialog, so an
// error can stand over the question that has just been asked again.
constexpr int kIpucuKatmani = 3;
constexpr int kMesajKatmani = 4;
} // namespace

TfrFaceConnectUyelik::TfrFaceConnectUyelik(QWidget *AOwner, TfrOyunAltYapi &kabuk, const QString &faceHaricAdres,
                                           TSayfaGorunumuFabrikasi fabrika, const QString &baslik)
    : QWidget(AOwner), AltYapi(kabuk)
{
    setObjectName(QStringLiteral("frFaceConnectUyelik%1").arg(AltYapi.TekilIsimNumaraVer()));
    // What a screen reader calls the dialog when it comes up.
    QString ad = baslik.trimmed();
    // The title falls back in steps: the caller's caption, then text 278 for the sign-in or the
    // host for a page, and text 319 if that is empty too, as with an address that has no host.
    if (ad.isEmpty())
        ad = faceHaricAdres.isEmpty() ? GetUiText(278) : QUrl(faceHaricAdres).host();
    setWindowTitle(ad.isEmpty() ? GetUiText(319) : ad);
    ycarpan = AltYapi.YCarpanVer();
    kabukparca::ZeminiBoya(this, Qt::white);
    recAlt = kabukparca::SeritEkle(this, "recAlt", 0xFF507ECA, R(30 * ycarpan), ui::Align::Bottom);
    BKapat = new QPushButton(GetUiText(319), recAlt);
    BKapat->setObjectName(QStringLiteral("BKapat"));
    QFont f = BKapat->font();
    f.setPixelSize(R(14 * ycarpan));
    BKapat->setFont(f);
    BKapat->resize(R(80 * AltYapi.XCarpanVer()), 20);
    ui::DockLayout::place(BKapat, recAlt, ui::Align::HorzCenter, QMarginsF(0, 2 * ycarpan, 0, 2 * ycarpan));
    connect(BKapat, &QPushButton::clicked, this, [this] { BKapatClick(); });

    // The view or its widget may be null; later uses check for it, and the frame then has just its
    // close strip.
    WEbB = fabrika ? fabrika(this) : VarsayilanSayfaGorunumu(this);
    if (WEbB && WEbB->Widget()) {
        WEbB->Widget()->setObjectName(QStringLiteral("WEbB"));
        ui::DockLayout::place(WEbB->Widget(), this, ui::Align::Client);
    }
    faceIcin = faceHaricAdres.isEmpty();
    if (faceIcin)
        dmFaceConnect = new TdmFaceConnect(this);
    else
        adres = faceHaricAdres;
    if (AltYapi.frGirisEkrani())
        AltYapi.ReklamGosterGosterme(false, false);
}

// Left to the parent link, the sign-in would be freed by the base class destructor, after WEbB and
// the other members are already gone.
TfrFaceConnectUyelik::~TfrFaceConnectUyelik()
{
    // The sign-in goes first: its callback never runs for a viewer that is gone.
    delete dmFaceConnect;
    dmFaceConnect = nullptr;
}

TfrFaceConnectUyelik *TfrFaceConnectUyelik::Goster(TfrOyunAltYapi &AltYapi, const QString &faceHaricAdres,
                                                   TSayfaGorunumuFabrikasi fabrika, const QString &baslik)
{
    TDmMyDialog *d = AltYapi.MyDialog();
    if (!d)
        return nullptr;
    auto *f = new TfrFaceConnectUyelik(nullptr, AltYapi, faceHaricAdres, std::move(fabrika), baslik);
    const double X = AltYapi.XCarpanVer();
    const double Y = AltYapi.YCarpanVer();
    // The size is the screen less 20 scaled units each way: a width of 480 at factor 1 gives 460.
    d->MyFrameDialog(f, 0, 0, false, kKatman, 0, R(AltYapi.DikeyEkranHVer() - 20 * X),
                     R(AltYapi.DikeyEkranWVer() - 20 * Y));
    f->SonradanAyarla();
    return f;
}

// More than a layout step: each call starts the sign-in or the page load again. It has to run
// before kapat(), which frees dmFaceConnect.
void TfrFaceConnectUyelik::SonradanAyarla()
{
    recAlt->resize(recAlt->width(), R(30 * ycarpan));
    ui::DockLayout::realign(this);
    if (!WEbB)
        return;
    if (faceIcin) {
        // The answer comes later, so the callback holds a guarded pointer and does nothing once
        // the viewer is destroyed.
        QPointer<TfrFaceConnectUyelik> ben(this);
        dmFaceConnect->faceConnectYap(
            WEbB.get(),
            [ben](uint8_t hata, const QString &email, const QString &ad, const QString &soyad, uint8_t gender) {
                if (ben)
                    ben->ProfilGeldi(hata, email, ad, soyad, gender);
            },
            TSosyalSaglayici::Ayarlardan());
    } else if (!WEbB->Yukle(QUrl(adres))) {
        qCWarning(lcShell) << "the page viewer was given an address that is not http or https";
    }
}

void TfrFaceConnectUyelik::kapat(bool secimeDon)
{
    // The close button's enabled state doubles as the closed flag. A second call returns here, so
    // the adverts, the removal and the sign-up choice are not triggered twice.
    if (!BKapat->isEnabled())
        return;
    BKapat->setEnabled(false);
    if (AltYapi.frGirisEkrani())
        AltYapi.ReklamGosterGosterme(true, false);
    if (WEbB && WEbB->Widget())
        WEbB->Widget()->hide();
    if (dmFaceConnect) {
        delete dmFaceConnect; // nothing of the sign-in reaches anyone any more
        dmFaceConnect = nullptr;
    }
    TDmMyDialog *d = AltYapi.MyDialog();
    if (d)
        d->frYokEtTimer(kKatman);
    if (secimeDon)
        TfrUyeOlSecimi::Goster(AltYapi);
}

// m_bitti is set as soon as an answer arrives, so closing during the e-mail questions does not
// lead back to the sign-up choice; nor does closing an ordinary page.
void TfrFaceConnectUyelik::BKapatClick()
{
    // Closed by the user half way through the social sign-in: back to the sign-up choice.
    kapat(faceIcin && !m_bitti);
}

void TfrFaceConnectUyelik::ProfilGeldi(uint8_t hata, const QString &email, const QString &first_name,
                                       const QString &last_name, uint8_t gender)
{
    m_bitti = true;
    TDMBaglantiIsleri *dmb = AltYapi.Oturum().DMBaglantiIsleri();
    // Reset for each answer; it becomes true only when a typed address has been confirmed in
    // EmailCevabi().
    if (dmb)
        dmb->GEmailAdresiniElleGirdim = false;
    TDmMyDialog *d = AltYapi.MyDialog();
    // On failure the email argument carries the error text, which is why it is appended to the
    // hint.
    if (hata != 0) {
        if (d)
            d->MyShowHint(GetUiText(539) + QStringLiteral(": ") + email, 4000, ztZemineTiklanincaBeniYokEt, kIpucuKatmani);
        kapat(false);
        return;
    }
    GEmail = email.trimmed();
    // Names are never handed on empty: blanks alone become "_", and anything longer than 30
    // characters is cut to 30.
    Gfirst_name = first_name.trimmed().isEmpty() ? QStringLiteral("_") : first_name.trimmed().left(30);
    Glast_name = last_name.trimmed().isEmpty() ? QStringLiteral("_") : last_name.trimmed().left(30);
    Ggender = gender;
    if (EmailAdresiUygunMu(GEmail))
        Devret();
    else
        EmailSor(QStringLiteral("1"), GetUiText(540));
}

// Id names the step, "1" for the first entry and "2" for the repeat, and comes back with the
// answer so that EmailCevabi() knows which one it has. Without a dialog module nothing is asked
// and the viewer stays open.
void TfrFaceConnectUyelik::EmailSor(const QString &Id, const QString &metin)
{
    TDmMyDialog *d = AltYapi.MyDialog();
    if (!d)
        return;
    d->MyInputDialog(metin, 0, Id, 35, false, true, this,
                     [this](const QString &i, TDialogResult_ sonuc, const QString &deger) {
                         EmailCevabi(i, sonuc == drTamam, deger);
                     },
                     kIpucuKatmani);
}

void TfrFaceConnectUyelik::EmailCevabi(const QString &Id, bool tamam, const QString &deger)
{
    if (!tamam) {
        kapat(false);
        return;
    }
    TDmMyDialog *d = AltYapi.MyDialog();
    const QString e = deger.trimmed();
    if (Id == QLatin1String("1")) {
        if (EmailAdresiUygunMu(e)) {
            GEmail = e;
            EmailSor(QStringLiteral("2"), GetUiText(541));
        } else {
            EmailSor(QStringLiteral("1"), GetUiText(540));
            if (d)
                d->MyShowMessage(GetUiText(42), 6000, kMesajKatmani, true);
        }
    } else if (Id == QLatin1String("2")) {
        if (e != GEmail) {
            EmailSor(QStringLiteral("1"), GetUiText(540));
            if (d)
                d->MyShowMessage(GetUiText(32), 6000, kMesajKatmani, true);
        } else {
            if (TDMBaglantiIsleri *dmb = AltYapi.Oturum().DMBaglantiIsleri())
                dmb->GEmailAdresiniElleGirdim = true;
            Devret();
        }
    }
}

// The session fields are filled before the screen change is requested, so the next step finds the
// new profile. User name and password are cleared so that no earlier values remain beside it.
// Without a session object the copy is skipped but the screen change is still requested.
void TfrFaceConnectUyelik::Devret()
{
    if (TDMBaglantiIsleri *dmb = AltYapi.Oturum().DMBaglantiIsleri()) {
        dmb->GEmail = GEmail;
        dmb->Gfirst_name = Gfirst_name;
        dmb->Glast_name = Glast_name;
        dmb->Ggender = Ggender;
        dmb->GKullaniciAdi.clear();
        dmb->GParola.clear();
    }
    AltYapi.KlavyeYokEtOrtak();
    AltYapi.AmaclananEkranaGitTimer(IsOkeyFamily(AltYapi.oyunNo()) ? ekrSunucuyaBaglanEmailiKontrolEt : ekrEmailiKontrolEt);
    // False, because the shell is already on its way to another screen and the sign-up choice must
    // not open as well.
    kapat(false);
}
