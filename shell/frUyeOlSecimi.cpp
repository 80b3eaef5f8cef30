/*
 * Builds a frame with a header strip and two tappable areas for the sign-up choice, and carries
 * out whichever is picked. Goster creates the frame, hands it to the dialog module and only then
 * divides the height between the areas. The event filter turns a press and a release inside one
 * area into UstSecildi or AltSecildi; both ask the dialog module to close the frame and start the
 * next step. webModu picks the upper area's description at construction and is asked again on the
 * tap.
 */
#include "shell/frUyeOlSecimi.h"
#include "shell/ServisSayfalari.h"
#include "shell/Yuvarla.h"

#include "common/GameCatalogue.h"
#include "common/Rounding.h"
#include "common/ServiceConfig.h"
#include "common/UiTexts.h"
#include "shell/CerceveParcalari.h"
#include "shell/frFaceConnectUyelik.h"
#include "shell/frOyunAltYapi.h"
#include "shell/ShellLog.h"
#include "ui/base/DockLayout.h"
#include "ui/base/LabelWidget.h"
#include "ui/base/RectWidget.h"
#include "ui/controls/PlatformServices.h"
#include "ui/dialogs/DmMyDialog.h"

#include <QMouseEvent>

namespace {
using kabukolcu::R;
constexpr ui::AlphaColor kSecimBasili = 0xFF4DC6EE;
constexpr ui::AlphaColor kNormal = 0xFFF6F5F5;
} // namespace

// The shell is kept by reference, so it must outlive the frame.
TfrUyeOlSecimi::TfrUyeOlSecimi(QWidget *Owner, TfrOyunAltYapi &kabuk, TSayfaGorunumuFabrikasi fabrika)
    : QWidget(Owner), AltYapi(kabuk), m_fabrika(std::move(fabrika))
{
    setObjectName(QStringLiteral("frUyeOlSecimi%1").arg(AltYapi.TekilIsimNumaraVer()));
    const double X = AltYapi.XCarpanVer();
    const double Y = AltYapi.YCarpanVer();
    kabukparca::ZeminiBoya(this, Qt::white);
    // The labels let mouse events through, so a tap on the text lands on the rectangle, which is
    // what the event filter watches.
    auto etiket = [&](QWidget *yer, const QString &metin, int font, ui::AlphaColor renk, const char *ad) {
        auto *l = new ui::LabelWidget(metin, yer);
        l->setObjectName(QLatin1String(ad));
        l->setFontSize(font);
        l->setColor(renk);
        l->setWordWrap(true);
        l->setAttribute(Qt::WA_TransparentForMouseEvents);
        return l;
    };
    RectEnUst = new ui::RectWidget(this);
    RectEnUst->setObjectName(QStringLiteral("RectEnUst"));
    RectEnUst->setFillColor(0xFF507ECA);
    RectEnUst->setGeometry(0, 0, 10, R(40 * Y));
    ui::DockLayout::place(RectEnUst, this, ui::Align::Top);
    LBaslik = etiket(RectEnUst, ServiceConfig::webHost() + QStringLiteral(" ") + GetUiText(277), R(14 * Y), 0xFFFFFFFF, "LBaslik");
    ui::DockLayout::place(LBaslik, RectEnUst, ui::Align::Client, QMarginsF(5 * X, 0, 5 * X, 0));
    const QString aciklama1 = webModu() ? GetUiText(279) : GetUiText(538);
    auto secim = [&](ui::RectWidget *&r, ui::LabelWidget *&baslik, ui::LabelWidget *&aciklama, int baslikMetni,
                     const QString &aciklamaMetni, const char *ad, ui::Align hiza) {
        r = new ui::RectWidget(this);
        r->setObjectName(QLatin1String(ad));
        r->setFillColor(kNormal);
        r->setCursor(Qt::PointingHandCursor);
        // The provisional y rises down the top-docked pieces: 0 for the header, just over 1000 for
        // RecUst, 2000 for the separator. Recalt is docked as client and takes what remains.
        r->setGeometry(0, 1000 + children().size(), 10, 10);
        ui::DockLayout::place(r, this, hiza);
        baslik = etiket(r, GetUiText(baslikMetni), R(13 * Y), 0xFF1E3C78, "LBaslik");
        baslik->resize(10, R(25 * Y));
        ui::DockLayout::place(baslik, r, ui::Align::Top, QMarginsF(5 * X, 4 * Y, 5 * X, 0));
        aciklama = etiket(r, aciklamaMetni, R(11 * Y), 0xFF353232, "LAciklama");
        ui::DockLayout::place(aciklama, r, ui::Align::Client, QMarginsF(5 * X, 0, 5 * X, 4 * Y));
        r->installEventFilter(this);
    };
    secim(RecUst, LBaslik1, LAciklama1, 278, aciklama1, "RecUst", ui::Align::Top);
    RecAyirac = new ui::RectWidget(this);
    RecAyirac->setObjectName(QStringLiteral("RecAyirac"));
    RecAyirac->setFillColor(0xFFD9D8D8);
    RecAyirac->setGeometry(0, 2000, 10, 2);
    ui::DockLayout::place(RecAyirac, this, ui::Align::Top);
    secim(Recalt, LBaslik2, LAciklama2, 280, GetUiText(281), "Recalt", ui::Align::Client);
}

TfrUyeOlSecimi *TfrUyeOlSecimi::Goster(TfrOyunAltYapi &AltYapi, TSayfaGorunumuFabrikasi fabrika)
{
    TDmMyDialog *d = AltYapi.MyDialog();
    if (!d)
        return nullptr;
    auto *f = new TfrUyeOlSecimi(nullptr, AltYapi, std::move(fabrika));
    d->MyFrameDialog(f, 0, 0, true, 1, 0, R(300 * AltYapi.XCarpanVer()), R(260 * AltYapi.YCarpanVer()));
    // RecUst was built 10 high and gets its real height here, once the frame has its size. With a
    // scale of 1 and a height of 260, the header takes 40, RecUst (260 - 40) / 2 = 110, and the
    // realign leaves Recalt 108 after the 2 of the separator.
    f->RecUst->resize(f->RecUst->width(), (f->height() - f->RectEnUst->height()) / 2);
    ui::DockLayout::realign(f);
    return f;
}

bool TfrUyeOlSecimi::webModu() const
{
    // While UygulamaOnaybekliyor is set, the in-app way is used even if the settings ask for the
    // browser.
    return AltYapi.WebdenAyar.faceUyeligiUygulamaDisindaAc && !AltYapi.WebdenAyar.UygulamaOnaybekliyor;
}

void TfrUyeOlSecimi::UstSecildi()
{
    TDmMyDialog *d = AltYapi.MyDialog();
    if (webModu()) {
        if (!OpenUrlInBrowser(GetSignUpPageUrl(AltYapi.oyunNo(), AltYapi.MyPlatForm())))
            AdresAcilamadiBildir(d);
    } else {
        TfrFaceConnectUyelik::Goster(AltYapi, QString(), m_fabrika);
    }
    // The choice closes in both modes, even when the browser could not be opened.
    if (d)
        d->frYokEtTimer(1);
}

void TfrUyeOlSecimi::AltSecildi()
{
    // The event filter still writes Basili after this returns, so the frame must not be deleted
    // directly here.
    if (TDmMyDialog *d = AltYapi.MyDialog())
        d->frYokEtTimer(1);
    AltYapi.AmaclananEkranaGitTimer(IsOkeyFamily(AltYapi.oyunNo()) ? ekrSunucuyaBaglanUyeOl : ekrUyeOl);
}

bool TfrUyeOlSecimi::eventFilter(QObject *o, QEvent *e)
{
    auto *r = qobject_cast<ui::RectWidget *>(o);
    if (r && (r == RecUst || r == Recalt)) {
        switch (e->type()) {
        case QEvent::MouseButtonPress:
            Basili = true;
            r->setFillColor(kSecimBasili);
            return true;
        case QEvent::Leave:
            Basili = false;
            r->setFillColor(kNormal);
            return false;
        case QEvent::MouseButtonRelease: {
            r->setFillColor(kNormal);
            // A release can arrive with the pointer outside the area, because the pressed widget
            // keeps the mouse; sliding off before letting go thus cancels the choice.
            const bool icinde = r->rect().contains(static_cast<QMouseEvent *>(e)->position().toPoint());
            if (Basili && icinde) {
                // Cleared before the handler runs, so a further release during it cannot choose
                // again. The second press of a double click arrives as another event type and does
                // not set the flag either.
                Basili = false;
                if (r == RecUst)
                    UstSecildi();
                else
                    AltSecildi();
            }
            Basili = false;
            return true;
        }
        default:
            break;
        }
    }
    return QWidget::eventFilter(o, e);
}
