/*
 * Lets the user pick an amount and a target for the conversion, previews the outcome and sends the
 * request. The two selected pictures, seciliG1 (amount) and seciliG2 (target), hold the whole
 * choice: a tap moves one of them and redraws the preview, and Convert repeats the same
 * calculation from them. The balance is the figure handed in at creation, while the count of
 * abandoned games is read from the session at each calculation. Closing goes through the dialog
 * module, by layer number.
 */
#include "room/frEkstraPuanDonustur.h"

#include "common/Rounding.h"
#include "common/UiTexts.h"
#include "protocol/session/DMBaglantiIsleri.h"
#include "protocol/session/requests/ExtendedRequests.h"
#include "room/EkstraPuanHesabi.h"
#include "room/IOdaKabuk.h"
#include "room/LobiParcalari.h"
#include "room/RoomLog.h"
#include "ui/base/DockLayout.h"
#include "ui/base/ImageWidget.h"
#include "ui/base/LabelWidget.h"
#include "ui/base/RectWidget.h"
#include "ui/base/TextMetrics.h"
#include "ui/controls/MyButtonRect.h"
#include "ui/dialogs/DmMyDialog.h"

#include <QPointer>

using ui::Align;
using ui::DockLayout;

namespace {
// The conversion sits two layers above the profile; layer 2 between them takes the hint shown over
// the profile (kProfilKatmani + 1).
constexpr int kProfilKatmani = 1;
constexpr int kDonusturKatmani = 3;
} // namespace

TfrEkstraPuanDonustur *TfrEkstraPuanDonustur::ProfildenAc(IOdaKabuk &AltYapi, int32_t ozelPuan)
{
    TDmMyDialog *d = AltYapi.MyDialog();
    if (!d)
        return nullptr;
    // 8 is the smallest balance that passes: the whole of it covers one unit at the 8-point rate,
    // and its half, 4, covers one unit at the 4-point rate.
    if (ozelPuan <= 7) {
        d->MyShowHint(GetUiText(563), 4000, ztZemineTiklanincaBeniYokEt, kProfilKatmani + 1);
        return nullptr;
    }
    auto *f = new TfrEkstraPuanDonustur(AltYapi, kDonusturKatmani, ozelPuan);
    d->MyFrameDialog(f, 0, 0, false, kDonusturKatmani, 0, RoundToInt(290 * AltYapi.XCarpanVer()),
                     RoundToInt(290 * AltYapi.YCarpanVer()), true);
    // The profile's own callback leads here, so the profile is closed last, after the conversion
    // is up.
    d->frYokEtTimer(kProfilKatmani);
    return f;
}

TfrEkstraPuanDonustur::TfrEkstraPuanDonustur(IOdaKabuk &kabuk, uint8_t katman, int32_t puan)
    : AltYapi(kabuk), xcarpan(kabuk.XCarpanVer()), ycarpan(kabuk.YCarpanVer()), katmanNo(katman), ozelPuan(puan)
{
    setObjectName(QStringLiteral("frEkstraPuanDonustur%1").arg(AltYapi.TekilIsimNumaraVer()));
    const int f12 = CapFontSize(RoundToInt(12 * ycarpan));
    RectEnUst = lobi::BaslikSeridi(this, GetUiText(562), RoundToInt(24 * ycarpan), CapFontSize(RoundToInt(14 * ycarpan)),
                                   5 * xcarpan, &LBaslik);
    recAlt = lobi::AltSerit(this, RoundToInt(29 * ycarpan));
    // The button and choice callbacks hold this guarded pointer and do nothing once the dialog is
    // gone.
    QPointer<TfrEkstraPuanDonustur> ben(this);
    Bdonustur = lobi::Dugme(recAlt, GetUiText(560), QStringLiteral("Bdonustur"), f12, [ben] {
        if (ben)
            ben->BdonusturClick();
    });
    Biptal = lobi::Dugme(recAlt, GetUiText(29), QStringLiteral("Biptal"), f12, [ben] {
        if (ben)
            ben->BiptalClick();
    });
    for (TMyButtonRect *b : {Bdonustur, Biptal}) {
        b->resize(RoundToInt(65 * xcarpan), b->height());
        b->SetTextFontColor(0xFF000080);
    }
    DockLayout::place(Bdonustur, recAlt, Align::Left, QMarginsF(3 * xcarpan, ycarpan, 0, ycarpan));
    DockLayout::place(Biptal, recAlt, Align::Left, QMarginsF(10 * xcarpan, ycarpan, 0, ycarpan));

    // Fills three members through its reference parameters: a 60-unit block and the two 30-unit
    // rows in it, one row for each choice.
    auto grup = [&](QWidget *&ly, QWidget *&ust, QWidget *&alt, const char *ad) {
        ly = new QWidget(this);
        ly->setObjectName(QLatin1String(ad));
        ly->resize(10, RoundToInt(60 * ycarpan));
        DockLayout::place(ly, this, Align::Top, QMarginsF(7 * xcarpan, 20 * ycarpan, 7 * xcarpan, 0));
        ust = new QWidget(ly);
        alt = new QWidget(ly);
        ust->resize(10, RoundToInt(30 * ycarpan));
        alt->resize(10, RoundToInt(30 * ycarpan));
        DockLayout::place(ust, ly, Align::Top);
        DockLayout::place(alt, ly, Align::Top);
    };
    grup(Ly1, Ly1Ust, Ly1alt, "Ly1");
    grup(Ly2, Ly2Ust, Ly2alt, "Ly2");
    LyAciklama = new QWidget(this);
    LyAciklama->resize(10, RoundToInt(20 * ycarpan));
    DockLayout::place(LyAciklama, this, Align::Top, QMarginsF(7 * xcarpan, 20 * ycarpan, 7 * xcarpan, 0));
    LAciklama = new ui::LabelWidget(LyAciklama);
    LAciklama->setObjectName(QStringLiteral("LAciklama"));
    LAciklama->setFontSize(CapFontSize(RoundToInt(10 * ycarpan)));
    LAciklama->setElide(true);
    DockLayout::place(LAciklama, LyAciklama, Align::Client);

    auto secim = [&](QWidget *satir, const QString &yazi, const char *ad, bool secili) {
        auto *r = new TIsikliResim(satir, yazi, QLatin1String(ad), f12, 0, TMyButtonRectTur::brtButton, Align::Client,
                                   lobi::kNormalRenk, lobi::kSeciliRenk, lobi::kSeciliRenk, 0, 0, nullptr, false,
                                   false, 0);
        r->setAccessibleName(yazi);
        // One choice of two in its group, as the picture shows (a radio button).
        r->secenekOlarakTanit(true);
        r->setClickEvent([ben, r](const QString &, QObject *) {
            if (ben)
                ben->SecimTiklandi(r);
        });
        lobi::Isaretle(r, secili);
        return r;
    };
    iR1 = secim(Ly1Ust, GetUiText(564), "iR1", true);
    iR2 = secim(Ly1alt, GetUiText(565), "iR2", false);
    iR3 = secim(Ly2Ust, GetUiText(566) + QStringLiteral("(") + GetUiText(568) + QStringLiteral("/4)"), "iR3", true);
    iR4 = secim(Ly2alt, GetUiText(567) + QStringLiteral("(") + GetUiText(568) + QStringLiteral("/8)"), "iR4", false);
    // These must name the two choices marked as selected above, because SecimTiklandi clears the
    // mark of whatever they point to. hesapla reads them too, so they are set before it runs.
    seciliG1 = iR1;
    seciliG2 = iR3;
    hesapla();
}

TfrEkstraPuanDonustur::~TfrEkstraPuanDonustur() = default;

QString TfrEkstraPuanDonustur::Onizleme() const { return LAciklama->text(); }

void TfrEkstraPuanDonustur::hesapla()
{
    // Without a session the abandoned count is taken as 0, so the preview still has a text.
    TDMBaglantiIsleri *dmb = AltYapi.Dmb();
    const TEkstraPuanSonucu s =
            ComputeExtraPointsConversion(ozelPuan, seciliG1 == iR1, seciliG2 == iR3, dmb ? dmb->KacilanSayim : 0);
    LAciklama->setText(EkstraPuanOnizleme(ozelPuan, s, [](int i) { return GetUiText(i); }));
}

void TfrEkstraPuanDonustur::SecimTiklandi(TIsikliResim *secim)
{
    // Points at the field of the tapped group, so the code below serves both: a tap on iR2 gives
    // &seciliG1 and leaves seciliG2 alone.
    TIsikliResim **grup = (secim == iR1 || secim == iR2) ? &seciliG1 : (secim == iR3 || secim == iR4) ? &seciliG2 : nullptr;
    // A tap on the selected choice changes nothing, so a group cannot end up without a selection.
    if (!grup || *grup == secim)
        return;
    lobi::Isaretle(*grup, false);
    lobi::Isaretle(secim, true);
    *grup = secim;
    hesapla();
}

void TfrEkstraPuanDonustur::ipucu(int metin, const QString &ek)
{
    // One layer above this dialog: 4 when it was opened from the profile on layer 3.
    if (TDmMyDialog *d = AltYapi.MyDialog())
        d->MyShowHint(GetUiText(metin) + ek, 4000, ztZemineTiklanincaBeniYokEt, katmanNo + 1);
}

// Each refusal with a hint returns before anything is sent and leaves the dialog open for another
// choice; without a session the tap is ignored.
void TfrEkstraPuanDonustur::BdonusturClick()
{
    TDMBaglantiIsleri *dmb = AltYapi.Dmb();
    if (!dmb)
        return;
    if (dmb->ParaliCesitNom == 0) {
        ipucu(243);
        return;
    }
    const bool puana = seciliG2 == iR3;
    // Calculated again with KacilanSayim as it is now, which may differ from when the preview was
    // drawn.
    const TEkstraPuanSonucu s = ComputeExtraPointsConversion(ozelPuan, seciliG1 == iR1, puana, dmb->KacilanSayim);
    if (!s.mumkun) {
        ipucu(571, QStringLiteral(" 0"));
        return;
    }
    // A conversion that is possible but yields nothing stops here, so no points are spent on a
    // result of 0.
    if (s.deger <= 0) {
        ipucu(572);
        return;
    }
    // The kind is 1 for score and 0 for fewer abandoned games. The amount sent is the points used
    // up, not the units gained, and the same amount comes off the session's balance below.
    EkstraPuanDonusturGonder(*dmb, puana ? 1 : 0, s.kullanilan);
    dmb->OzelPuanim -= s.kullanilan;
    qCInfo(lcRoom) << "extra points converted:" << s.kullanilan << (puana ? "into score" : "into fewer abandoned games");
    if (TDmMyDialog *d = AltYapi.MyDialog())
        d->frYokEtTimer(katmanNo);
}

void TfrEkstraPuanDonustur::BiptalClick()
{
    if (TDmMyDialog *d = AltYapi.MyDialog())
        d->frYokEtTimer(katmanNo);
}
