/*
 * Offers up to two choices between a title band and a bar with a close button: asking the service
 * for the membership's end date, and opening the advantages page. The constructor reads the
 * session once to decide whether the end-date button exists, and from then on a null bitistarihi
 * stands for its absence in the layout and in the click handling. Both choices arrive in
 * SatirTiklandi with their index, and the first one accepted disables the buttons. Each resize
 * lays the rows out again through SonradanAyarla.
 */
#include "shell/frSuperlikBilgi.h"
#include "shell/Yuvarla.h"

#include "common/GameCatalogue.h"
#include "common/Rounding.h"
#include "common/UiTexts.h"
#include "protocol/session/DMBaglantiIsleri.h"
#include "protocol/session/requests/ExtendedRequests.h"
#include "shell/CerceveParcalari.h"
#include "shell/frOyunAltYapi.h"
#include "shell/ShellLog.h"
#include "ui/base/DockLayout.h"
#include "ui/base/LabelWidget.h"
#include "ui/base/RectWidget.h"
#include "ui/controls/MyButtonRect.h"
#include "ui/dialogs/DmMyDialog.h"

#include <QPushButton>

namespace {
using kabukolcu::R;
} // namespace

TfrSuperlikBilgi::TfrSuperlikBilgi(QWidget *Owner, TfrOyunAltYapi &kabuk) : QWidget(Owner), AltYapi(kabuk)
{
    setObjectName(QStringLiteral("frSuperlikBilgi%1").arg(AltYapi.TekilIsimNumaraVer()));
    const double X = AltYapi.XCarpanVer();
    const double Y = AltYapi.YCarpanVer();
    kabukparca::ZeminiBoya(this, Qt::white);

    RectEnUst = kabukparca::SeritEkle(this, "RectEnUst", 0xFF507ECA, 30, ui::Align::Top);
    LBaslik = new ui::LabelWidget(GetUiText(177), RectEnUst);
    LBaslik->setObjectName(QStringLiteral("LBaslik"));
    LBaslik->setFontSize(R(16 * Y));
    LBaslik->setColor(0xFFFFFFFF);
    ui::DockLayout::place(LBaslik, RectEnUst, ui::Align::Client, QMarginsF(5 * X, 0, 0, 0));

    recAlt = kabukparca::SeritEkle(this, "recAlt", 0xFFD9D8D8, 30, ui::Align::Bottom);
    Btamam = new QPushButton(GetUiText(10), recAlt);
    Btamam->setObjectName(QStringLiteral("Btamam"));
    QFont f = Btamam->font();
    f.setPixelSize(R(12 * Y));
    Btamam->setFont(f);
    Btamam->resize(80, 20);
    ui::DockLayout::place(Btamam, recAlt, ui::Align::HorzCenter, QMarginsF(0, 4 * Y, 0, 4 * Y));
    connect(Btamam, &QPushButton::clicked, this, [this] { BtamamClick(); });

    TDMBaglantiIsleri *dmb = AltYapi.Oturum().DMBaglantiIsleri();
    // Without a session this is false, so the end-date row is left out. It is not evaluated again
    // if the session changes while the frame is open.
    const bool birinciTur = dmb && dmb->ParaliCesitNom == 1;
    auto satir = [&](const char *ad, bool ustKenar) {
        auto *w = new QWidget(this);
        w->setObjectName(QLatin1String(ad));
        // The child count grows with each row, so Ly2 starts at a larger y than Ly0, and both
        // start below the bands; docking then sets the real place.
        w->setGeometry(0, 1000 + children().size(), 10, 30);
        ui::DockLayout::place(w, this, ui::Align::Top, QMarginsF(4 * X, ustKenar ? 4 * Y : 0, 4 * X, 4 * Y));
        return w;
    };
    Ly0 = satir("Ly0", birinciTur);
    Ly2 = satir("Ly2", false);
    // The index comes back unchanged in SatirTiklandi, which knows 0 and 2, so a new button needs
    // a branch there. The font size is read from LBaslik, which must therefore exist first.
    auto buton = [&](QWidget *yer, int metin, const char *ad, int indis) {
        auto *b = new TMyButtonRect(GetUiText(metin), QLatin1String(ad), indis, TMyButtonRectTur::brtButton, yer,
                                    ui::Align::Client, Qt::AlignCenter, LBaslik->fontSize(), R(5 * X), 0xFFF8F8F8,
                                    0xFF36B8E8, 0xFFFFC038,
                                    [this](QObject *, int i, const QString &) { SatirTiklandi(i); }, false, true,
                                    QString());
        b->setObjectName(QLatin1String(ad));
        return b;
    };
    // Ly0 is hidden but still created, because SonradanAyarla resizes it without a check.
    if (birinciTur)
        bitistarihi = buton(Ly0, 364, "bitistarihi", 0);
    else
        Ly0->setVisible(false);
    bilgial = buton(Ly2, 295, "bilgial", 2);
}

void TfrSuperlikBilgi::SonradanAyarla()
{
    const double Y = AltYapi.YCarpanVer();
    const int h = height();
    // With the end-date row four strips share the height, otherwise three. At height 240 and Y 1 a
    // strip is 240 / 6 = 40 high with the row and (240 - 12) / 4 = 57 without it; the rest is left
    // for the margins.
    const int b = bitistarihi ? h / 6 : int((h - 12 * Y) / 4);
    RectEnUst->resize(RectEnUst->width(), b);
    Ly0->resize(Ly0->width(), b);
    Ly2->resize(Ly2->width(), b);
    recAlt->resize(recAlt->width(), b);
    Btamam->resize(recAlt->width() / 3, Btamam->height());
    ui::DockLayout::realign(this);
    ui::DockLayout::realign(recAlt);
}

void TfrSuperlikBilgi::resizeEvent(QResizeEvent *e)
{
    QWidget::resizeEvent(e);
    SonradanAyarla();
}

void TfrSuperlikBilgi::SatirTiklandi(int indis)
{
    // A disabled button means a choice was already taken, so later clicks on either row are
    // dropped.
    if (bitistarihi && !bitistarihi->isEnabled())
        return;
    if (!bilgial->isEnabled())
        return;
    if (bitistarihi)
        bitistarihi->setEnabled(false);
    bilgial->setEnabled(false);
    if (indis == 0) {
        // The session is fetched afresh since it may have gone since construction; without one the
        // request is only logged as not sent.
        if (TDMBaglantiIsleri *dmb = AltYapi.Oturum().DMBaglantiIsleri())
            SuperlikBitisTarihiIsteGonder(*dmb, PlatformEnumName(AltYapi.MyPlatForm()), GameEnumName(AltYapi.oyunNo()));
        else
            qCWarning(lcShell) << "the membership end date was not asked for: no session";
        // The prompt closes whether or not the request went out, and the answer is not awaited
        // here.
        if (TDmMyDialog *d = AltYapi.MyDialog())
            d->frYokEtTimer(1);
    } else if (indis == 2) {
        // Nothing is closed here: the shell moves on to the next screen by its timer, once this
        // click handler has returned.
        AltYapi.AmaclananEkranaGitTimer(ekrSuperlikAvantajlari);
    }
}

void TfrSuperlikBilgi::BtamamClick()
{
    if (TDmMyDialog *d = AltYapi.MyDialog())
        d->frYokEtTimer(1);
}
