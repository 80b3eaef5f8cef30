/*
 * Decides when the banner, its close bar, the top text bar and the application and rating dialogs
 * appear. A banner load reports back through willLoad and then didLoad or didFail; the last two
 * set WebdenAyar.reklamvar, which the showing methods check. Leaving tables is counted, and at a
 * threshold the banner comes up together with its close bar. The text bar follows the banner's
 * moves through eventFilter. Clicks on all of these that open an address go through adresiAc.
 */
#include "shell/Reklamlar.h"
#include "shell/ServisSayfalari.h"
#include "shell/Yuvarla.h"

#include "common/GameCatalogue.h"
#include "common/Rounding.h"
#include "protocol/session/DMBaglantiIsleri.h"
#include "shell/IGirisKonagi.h"
#include "shell/ReklamBanner.h"
#include "shell/ShellLog.h"
#include "shell/frBesYildizTesvik.h"
#include "shell/frDigerUygulamalar.h"
#include "shell/frOyunAltYapi.h"
#include "ui/base/LabelWidget.h"
#include "ui/base/RectWidget.h"
#include "ui/controls/PlatformServices.h"
#include "ui/dialogs/DmMyDialog.h"

#include <QMouseEvent>
#include <QPushButton>

namespace {
using kabukolcu::R;
} // namespace

TReklamlar::TReklamlar(TfrOyunAltYapi &k) : frAltYapi(k)
{
    adresAc = [](const QString &a) { return OpenUrlInBrowser(a); };
    // The first threshold comes from the shell; MasadanAyrildimReklamGostericekMiyim sets the
    // later ones.
    KacAyrilmadaReklam = frAltYapi.KacAyrilmadaReklam();
    ReklamBanner = new TReklamBanner(&frAltYapi, frAltYapi.XCarpanVer(), frAltYapi.YCarpanVer());
    // Replaces the banner's own opener, so a failure there is also told to the user.
    ReklamBanner->adresAc = [this](const QString &a) { return adresiAc(a); };
    connect(ReklamBanner, &TReklamBanner::willLoad, this, [this] { bannerWillLoad(); });
    connect(ReklamBanner, &TReklamBanner::didLoad, this, [this] { bannerDidLoad(); });
    connect(ReklamBanner, &TReklamBanner::didFail, this, [this] { bannerDidFail(); });
    // The bare address is kept beside the guarded pointer, which may already read null while the
    // banner is being destroyed and still sends events.
    m_bannerNesnesi = ReklamBanner;
    ReklamBanner->installEventFilter(this); // the top text bar keeps out from under it
}

TReklamlar::~TReklamlar()
{
    // The widgets are the shell's children; they go with it unless the shell outlives this.
    delete ReklamBanner.data();
    // A guarded pointer reads null if the shell has already destroyed the widget, and deleting
    // null does nothing.
    delete LyReklamKapatmaCubugu.data();
    delete UstReklam.data();
}

// Returns true only if the address was opened. A refused address and a failed opening both show
// the user the same message.
bool TReklamlar::adresiAc(const QString &adres)
{
    if (!IsOpenableWebAddress(adres)) {
        qCWarning(lcShell) << "an advert address that is not http or https was not opened";
        AdresAcilamadiBildir(frAltYapi.MyDialog());
        return false;
    }
    if (adresAc && adresAc(adres))
        return true;
    AdresAcilamadiBildir(frAltYapi.MyDialog());
    return false;
}

// ---------------------------------------------------------------- banner

void TReklamlar::PositionBanner()
{
    if (!ReklamBanner)
        return;
    int y = 0;
    // DikeyEkranWVer is used as the vertical extent here: with 480 and a banner 50 high, y is 430,
    // at the bottom edge. Other platforms keep the banner at the top.
    if (frAltYapi.MyPlatForm() == xxAndroid)
        y = frAltYapi.DikeyEkranWVer() - ReklamBanner->height();
    ReklamBanner->move(0, y);
}

void TReklamlar::ReklamBannerBaslangicAyarla(const QString &birimId)
{
    if (!ReklamBanner)
        return;
    if (frAltYapi.MyPlatForm() == xxAndroid) {
        // The width a banner may take, in unscaled units: a DikeyEkranHVer of 720 gives 480.
        const double w = frAltYapi.DikeyEkranHVer() * 320.0 / 480.0;
        TReklamBanner::Boyut b = TReklamBanner::Boyut::Small;
        double enYakin = -1;
        const std::pair<TReklamBanner::Boyut, int> boyutlar[] = {
            {TReklamBanner::Boyut::Small, 320}, {TReklamBanner::Boyut::Medium, 468}, {TReklamBanner::Boyut::Large, 728}};
        for (const auto &[tur, en] : boyutlar) {
            // Takes the widest kind that still fits. For 480, Small leaves 160 and Medium leaves
            // 12, so Medium wins, while Large is too wide. If none fits, Small stays.
            if (en <= w && (enYakin < 0 || w - en < enYakin)) {
                enYakin = w - en;
                b = tur;
            }
        }
        ReklamBanner->setBoyut(b);
        ReklamBanner->setBirimId(birimId);
    }
    // After setBoyut, because the position depends on the banner's height.
    PositionBanner();
    ReklamBanner->Yukle(frAltYapi.WebdenAyar.DigerUygulamalarList, frAltYapi.WebdenAyar.YeniUygulama);
}

void TReklamlar::bannerWillLoad()
{
    PositionBanner();
    const bool oda = frAltYapi.GetSanalTabindis() == 2;
    const bool offline = frAltYapi.OfflineOyunMasasiYuzey() != nullptr;
    // On tab 2 or over an offline table the banner is hidden while it loads, unless the close bar
    // shows that it was brought up on purpose.
    if (!KapatmaCubuguGorunur() && (oda || offline))
        ReklamBanner->hide();
}

void TReklamlar::bannerDidLoad()
{
    // Set before the choice below, because ReklamYuklendiOrtak returns at once while it is false.
    frAltYapi.WebdenAyar.reklamvar = true;
    IGirisKonagi *konak = frAltYapi.Navigasyon().GirisKonagi();
    const bool uyeOl = konak && konak->AktifTab() == TGirisTabi::UyeOlGuncelle;
    const bool oda = frAltYapi.GetSanalTabindis() == 2;
    // The UyeOlGuncelle tab hides the banner in any case; tab 2 does so only while the close bar
    // is not up.
    if (uyeOl || (oda && !KapatmaCubuguGorunur()))
        ReklamBanner->hide();
    else
        ReklamYuklendiOrtak();
}

void TReklamlar::bannerDidFail()
{
    // With this false, later requests to show the banner hide it instead, until a load succeeds.
    frAltYapi.WebdenAyar.reklamvar = false;
    ReklamBanner->hide();
    ReklamKapatmaCubuguGoster(false);
}

void TReklamlar::ReklamYuklendiOrtak()
{
    if (!frAltYapi.WebdenAyar.reklamvar || !ReklamBanner)
        return;
    PositionBanner();
    // An open offline table keeps the banner hidden on this path; ReklamGosterGosterme can still
    // show it there.
    if (frAltYapi.OfflineOyunMasasiYuzey()) {
        ReklamBanner->hide();
        return;
    }
    ReklamBanner->show();
    ReklamBanner->raise();
}

void TReklamlar::ReklamGosterGosterme(bool goster, bool rkapatmaCubuguGoster)
{
    if (!ReklamBanner)
        return;
    // A request to show with no advert loaded falls through to the hiding part below.
    if (goster && frAltYapi.WebdenAyar.reklamvar) {
        ReklamKapatmaCubuguGoster(rkapatmaCubuguGoster);
        // A banner already shown is brought to the front all the same: a screen raised since
        // (the offline table over the start screen) would cover it. A native advert view lies
        // above every control by itself; this one is a control of the shell.
        ReklamBanner->show();
        ReklamBanner->raise();
        // Raised after the banner, so the banner cannot cover the close button.
        if (KapatmaCubuguGorunur())
            LyReklamKapatmaCubugu->raise();
        return;
    }
    ReklamKapatmaCubuguGoster(false);
    ReklamBanner->hide();
}

// ---------------------------------------------------------------- close bar

void TReklamlar::ReklamKapatmaCubuguOlustur()
{
    if (LyReklamKapatmaCubugu)
        return;
    const double Y = frAltYapi.YCarpanVer();
    // Scaled but capped: 30 at a factor of 1, and 60 instead of 90 at a factor of 3.
    const int h = std::min(R(30 * Y), 60);
    LyReklamKapatmaCubugu = new ui::RectWidget(&frAltYapi);
    LyReklamKapatmaCubugu->setObjectName(QStringLiteral("LyReklamKapatmaCubugu"));
    LyReklamKapatmaCubugu->setFillColor(0xFF000000);
    // The y of 100 is only a start value; ReklamKapatmaCubuguGoster places the bar when it shows
    // it.
    LyReklamKapatmaCubugu->setGeometry(1, 100, h + 2, h);
    ReklamKapatButonu = new QPushButton(QStringLiteral("X"), LyReklamKapatmaCubugu);
    ReklamKapatButonu->setObjectName(QStringLiteral("ReklamKapat"));
    ReklamKapatButonu->setGeometry(0, 0, h, h);
    ReklamKapatButonu->setFlat(true);
    ReklamKapatButonu->setStyleSheet(QStringLiteral("QPushButton { color: white; background: black; border: none; padding: 0px; font-size: %1px; }")
                                         .arg(R(17 * Y)));
    connect(ReklamKapatButonu, &QPushButton::clicked, this, [this] { reklamKapatmaOnClick(); });
    LyReklamKapatmaCubugu->hide();
}

// isHidden asks about the bar's own state, so the bar still counts as shown while the shell around
// it is not visible.
bool TReklamlar::KapatmaCubuguGorunur() const { return LyReklamKapatmaCubugu && !LyReklamKapatmaCubugu->isHidden(); }

void TReklamlar::ReklamKapatmaCubuguGoster(bool deger)
{
    // Until ReklamKapatmaCubuguOlustur has run there is no bar, and the banner is shown without
    // one.
    if (!LyReklamKapatmaCubugu)
        return;
    LyReklamKapatmaCubugu->setVisible(deger);
    const int bh = ReklamBanner ? ReklamBanner->height() : 0;
    if (frAltYapi.MyPlatForm() == xxIOS) {
        if (!deger && ReklamBanner)
            ReklamBanner->move(ReklamBanner->x(), 0);
        else if (deger)
            LyReklamKapatmaCubugu->move(1, bh);
    } else if (deger) {
        // Leaves room for the banner at the bottom: an extent of 480, a banner of 50 and a bar of
        // 30 give y 400. On iOS the bar goes directly below the banner instead.
        LyReklamKapatmaCubugu->move(1, frAltYapi.DikeyEkranWVer() - bh - LyReklamKapatmaCubugu->height());
    }
    if (deger)
        LyReklamKapatmaCubugu->raise();
}

void TReklamlar::reklamKapatmaOnClick()
{
    // The count starts again, so closing the banner gives a full interval before the next one.
    masadanAyrilmaSay = 0;
    ReklamGosterGosterme(false, false);
}

void TReklamlar::MasadanAyrildimReklamGostericekMiyim()
{
    TDMBaglantiIsleri *dmb = frAltYapi.Oturum().DMBaglantiIsleri();
    // These departures are not counted: those with a ParaliCesitNom other than 0, and those while
    // the close bar is already up.
    if ((dmb && dmb->ParaliCesitNom != 0) || KapatmaCubuguGorunur())
        return;
    ++masadanAyrilmaSay;
    TDmMyDialog *d = frAltYapi.MyDialog();
    // An open dialog delays the advert without resetting the count. With a threshold of 7 and a
    // dialog open at the 7th departure, the 8th shows it if no dialog is open then.
    if (masadanAyrilmaSay < KacAyrilmadaReklam || (d && d->ekrandaDialogVarMi()))
        return;
    masadanAyrilmaSay = 0;
    // From now on the interval is 7 departures, or 20 in the xxChat program.
    KacAyrilmadaReklam = frAltYapi.oyunNo() != xxChat ? 7 : 20;
    ReklamGosterGosterme(true, true);
}

// ---------------------------------------------------------------- top text bar

void TReklamlar::UstReklamYaziAdresEkle(int Nosu, const QString &adres, const QString &yazi)
{
    // The number is used directly as an array index, so anything but slots 1 and 2 is refused.
    if (Nosu != 1 && Nosu != 2)
        return;
    // The bar is made with the first text, so a session without one never has it.
    if (!UstReklam) {
        const double X = frAltYapi.XCarpanVer();
        const double Y = frAltYapi.YCarpanVer();
        const int h = R(13 * Y);
        const int x = R(44 * X);
        UstReklam = new ui::RectWidget(&frAltYapi);
        UstReklam->setObjectName(QStringLiteral("UstReklam"));
        UstReklam->setFillColor(0xFFFFFFFF);
        UstReklam->setOpacity(0.8);
        // Equal margins on both sides: at a scale of 1 and a width of 320, the bar starts at x 44
        // and is 232 wide.
        UstReklam->setGeometry(x, 0, frAltYapi.DikeyEkranHVer() - 2 * x, h);
        UstReklamButon = new QPushButton(QStringLiteral("X"), UstReklam);
        UstReklamButon->setObjectName(QStringLiteral("UstReklamButon"));
        UstReklamButon->setFlat(true);
        UstReklamButon->setGeometry(UstReklam->width() - h, 0, h, h);
        UstReklamButon->setStyleSheet(QStringLiteral("QPushButton { color: black; background: transparent; border: none; padding: 0px; font-size: %1px; }")
                                          .arg(R(12 * Y)));
        connect(UstReklamButon, &QPushButton::clicked, this, [this] { UstReklamKapatTiklandi(); });
        UstReklamLabel = new ui::LabelWidget(UstReklam);
        UstReklamLabel->setObjectName(QStringLiteral("UstReklamLabel"));
        UstReklamLabel->setGeometry(0, 0, UstReklam->width() - h, h);
        UstReklamLabel->setAlignment(Qt::AlignCenter);
        UstReklamLabel->setColor(0xFF000080);
        UstReklamLabel->setFontSize(R(11 * Y));
        UstReklamLabel->setElide(true);
        UstReklamLabel->setHitTest(true);
        UstReklamLabel->setCursor(Qt::PointingHandCursor);
        // Clicks on the text are caught in eventFilter.
        UstReklamLabel->installEventFilter(this);
        UstReklam->show();
        UstReklam->raise();
        // The banner may have been shown before the bar existed, so its events cannot be relied on
        // for the first placing.
        UstReklamYerlestir(ReklamBanner);
    }
    UstReklamYazi[size_t(Nosu)] = yazi;
    UstReklamGorunur[size_t(Nosu)] = true;
    UstReklamAdres[size_t(Nosu)] = adres;
    // Slot 1 takes the label at once; slot 2 does so only while the label is empty, and otherwise
    // waits for UstReklamYaziDegistir.
    if (Nosu == 1 || UstReklamLabel->text().isEmpty())
        UstReklamLabel->setText(yazi);
}

void TReklamlar::UstReklamYerlestir(const QWidget *banner)
{
    if (!UstReklam)
        return;
    // The banner stands at the top on the desktop: the text bar goes under it while it shows, so
    // neither covers the other (nor the bar's close button).
    int y = 0;
    // A banner at y 0 and 50 high has its bottom at 49, so the bar goes to 50. A banner at the
    // lower edge has a positive y and leaves the bar at 0.
    if (banner && !banner->isHidden() && banner->y() <= 0 && banner->height() > 0)
        y = banner->geometry().bottom() + 1;
    UstReklam->move(UstReklam->x(), y);
}

int TReklamlar::UstReklamGosterilenSlot() const
{
    // No slot number is stored: the label's text is compared with slot 1, and anything else counts
    // as slot 2.
    return UstReklamLabel && UstReklamLabel->text() == UstReklamYazi[1] ? 1 : 2;
}

void TReklamlar::UstReklamYaziDegistir(int Nosu)
{
    if ((Nosu != 1 && Nosu != 2) || !UstReklam)
        return;
    // A slot the user has closed hides the whole bar when its turn comes, and the label keeps its
    // old text.
    UstReklam->setVisible(UstReklamGorunur[size_t(Nosu)]);
    if (UstReklamGorunur[size_t(Nosu)]) {
        UstReklamLabel->setText(UstReklamYazi[size_t(Nosu)]);
        UstReklam->raise();
    }
}

void TReklamlar::UstReklamKapatTiklandi()
{
    // Only the slot on show is marked closed, so the other one can still bring the bar back. The
    // mark stays until a new text is added to that slot.
    UstReklamGorunur[size_t(UstReklamGosterilenSlot())] = false;
    UstReklam->hide();
}

void TReklamlar::UstReklamYaziTiklandi()
{
    const QString adres = UstReklamAdres[size_t(UstReklamGosterilenSlot())];
    // A text without an address is plain information, and a click on it does nothing.
    if (!adres.isEmpty())
        adresiAc(adres);
}

bool TReklamlar::eventFilter(QObject *o, QEvent *e)
{
    if (o == UstReklamLabel && e->type() == QEvent::MouseButtonRelease) {
        // As on the banner, letting go outside the label cancels the click.
        if (UstReklamLabel->rect().contains(static_cast<QMouseEvent *>(e)->position().toPoint()))
            UstReklamYaziTiklandi();
        // The release is used up here even when it fell outside the label.
        return true;
    }
    // Compared and read as a plain widget: the banner may be half destroyed when it hides.
    if (o == m_bannerNesnesi && (e->type() == QEvent::ShowToParent || e->type() == QEvent::HideToParent
                                 || e->type() == QEvent::Move || e->type() == QEvent::Resize))
        UstReklamYerlestir(static_cast<QWidget *>(o));
    // The banner's events are only watched; they go on to the banner as usual.
    return QObject::eventFilter(o, e);
}

// ---------------------------------------------------------------- other apps, new app, rating

void TReklamlar::DigerUygulamalarGoster()
{
    TDmMyDialog *d = frAltYapi.MyDialog();
    // Checked before the frame is made, so no frame is created without a dialog layer to show it.
    if (!d || frAltYapi.GetDigerUygulamalarAdet() <= 0)
        return;
    auto *f = new TfrDigerUygulamalar(nullptr, frAltYapi, true);
    f->adresAc = [this](const QString &a) { return adresiAc(a); };
    const double X = frAltYapi.XCarpanVer();
    const double Y = frAltYapi.YCarpanVer();
    // Fixed size, no time limit; a tap beside it leaves it open (it has its own close button).
    d->MyFrameDialog(f, 0, 0, false, 1, 0, R(230 * X), R(175 * X + 60 * Y));
    // Called only after the dialog layer has taken the frame.
    f->SonradanAyarla();
}

// Returns true only when the dialog was opened, so the caller can tell whether something is now on
// screen.
bool TReklamlar::YeniUygulamaCiktiKontrolOrtak()
{
    const auto &y = frAltYapi.WebdenAyar.YeniUygulama;
    // The name becomes part of the settings section, so it has to pass the check first.
    if (!y || !IsSafeAppName(y->Adi))
        return false;
    const QString bolum = QStringLiteral("YeniOyun") + y->Adi;
    const int inceledim = frAltYapi.DosyadanOkuInt(bolum, QStringLiteral("inceledim"), -1);
    const QDateTime simdi = frAltYapi.Simdi();
    // With nothing stored the default of -1 comes back and the dialog is due at once. A 0 means it
    // was shown before; any other value stops it for good.
    bool zamani = inceledim == -1;
    if (inceledim == 0) {
        const QDateTime t = frAltYapi.DosyadanTarihOku(bolum, QStringLiteral("tarih"), simdi);
        // Two full days, 172800000 ms: shown on Monday at 10:00, it is due again from Wednesday at
        // 10:00.
        zamani = t.msecsTo(simdi) >= 2LL * 24 * 3600 * 1000;
    }
    if (!zamani)
        return false;
    TDmMyDialog *d = frAltYapi.MyDialog();
    if (!d)
        return false;
    // Written only once a dialog layer is there, so a call without one does not use up the turn.
    // The date starts the next two days of waiting.
    frAltYapi.DosyayaYazInt(bolum, QStringLiteral("inceledim"), 0);
    frAltYapi.DosyayaTarihYaz(bolum, QStringLiteral("tarih"), simdi);
    auto *f = new TfrDigerUygulamalar(nullptr, frAltYapi, false);
    f->adresAc = [this](const QString &a) { return adresiAc(a); };
    d->MyFrameDialog(f, 0, 9.0 / 13.0, false, 1);
    f->SonradanAyarla();
    return true;
}

bool TReklamlar::BesYildizKontrolOrtak()
{
    // The rating frame decides by itself whether it is due; nothing is recorded here.
    if (!TfrBesYildizTesvik::GosterilmeliMi(frAltYapi))
        return false;
    TDmMyDialog *d = frAltYapi.MyDialog();
    if (!d)
        return false;
    auto *f = new TfrBesYildizTesvik(frAltYapi);
    f->adresAc = [this](const QString &a) { return adresiAc(a); };
    d->MyFrameDialog(f, 0, 0, false, 1, 0, R(270 * frAltYapi.XCarpanVer()), R(232 * frAltYapi.YCarpanVer()));
    // True tells the caller that a dialog was opened.
    return true;
}
