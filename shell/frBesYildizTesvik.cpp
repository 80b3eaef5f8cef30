/*
 * Builds a prompt of three stacked choices and decides from stored values when it is due. The
 * static check reads the settings section that the choice handler writes, so the key names in both
 * must stay the same. A choice is stored first, then acted on, and last the frame on layer 1 is
 * hidden and handed to the dialog module for removal. The advert call in the constructor has its
 * counterpart in the choice handler, both made only while the start screen exists.
 */
#include "shell/frBesYildizTesvik.h"
#include "shell/ServisSayfalari.h"
#include "shell/Yuvarla.h"

#include "common/GameCatalogue.h"
#include "common/Rounding.h"
#include "common/UiTexts.h"
#include "shell/CerceveParcalari.h"
#include "shell/frOyunAltYapi.h"
#include "shell/ShellLog.h"
#include "ui/base/DockLayout.h"
#include "ui/base/LabelWidget.h"
#include "ui/base/RectWidget.h"
#include "ui/controls/ImageButtons.h"
#include "ui/controls/PlatformServices.h"
#include "ui/dialogs/DmMyDialog.h"

namespace {
using kabukolcu::R;
const QString kBolum = QStringLiteral("BesYildiz");
} // namespace

TfrBesYildizTesvik::TfrBesYildizTesvik(TfrOyunAltYapi &kabuk) : QWidget(nullptr), AltYapi(kabuk)
{
    setObjectName(QStringLiteral("frBesYildizTesvik%1").arg(AltYapi.TekilIsimNumaraVer()));
    adresAc = [this](const QString &a) { return AdresiAc(AltYapi.MyDialog(), a); };
    const double X = AltYapi.XCarpanVer();
    const double Y = AltYapi.YCarpanVer();
    kabukparca::ZeminiBoya(this, QColor(0xF6, 0xF5, 0xF5));
    RectEnUst = kabukparca::SeritEkle(this, "RectEnUst", 0xFF507ECA, R(75 * Y), ui::Align::Top);
    LBaslik = new ui::LabelWidget(GetUiText(532), RectEnUst);
    LBaslik->setObjectName(QStringLiteral("LBaslik"));
    LBaslik->setFontSize(R(14 * Y));
    LBaslik->setColor(0xFFFFFFFF);
    LBaslik->setWordWrap(true);
    LBaslik->setAlignment(Qt::AlignHCenter | Qt::AlignVCenter);
    ui::DockLayout::place(LBaslik, RectEnUst, ui::Align::Client, QMarginsF(3 * X, 0, 3 * X, 0));
    LB = new QWidget(this);
    LB->setObjectName(QStringLiteral("LB"));
    ui::DockLayout::place(LB, this, ui::Align::Client, QMarginsF(0, 20 * Y, 0, 0));
    // The number i picks the caption (texts 533 to 535), comes back through the callback and is
    // the value stored as "Secim", so reordering the choices changes what stored settings mean.
    for (int i = 1; i <= 3; ++i) {
        auto *b = new MyRoundRect(GetUiText(532 + i), i, LB, R(13 * Y),
                                  [this](QObject *, int indis, const QString &) { Secildi(indis); });
        b->setObjectName(QStringLiteral("Secenek%1").arg(i));
        b->setGeometry(0, 1000 + i, 10, R(36 * Y));
        ui::DockLayout::place(b, LB, ui::Align::Top, QMarginsF(4 * X, 0, 4 * X, 3 * Y));
        secenekler.append(b);
    }
    if (AltYapi.frGirisEkrani())
        AltYapi.ReklamGosterGosterme(false, false);
}

bool TfrBesYildizTesvik::GosterilmeliMi(TfrOyunAltYapi &k)
{
    if (!IsMobilePlatform(k.MyPlatForm()) || !IsOpenableWebAddress(k.StoreAdresim))
        return false;
    const int secim = k.DosyadanOkuInt(kBolum, QStringLiteral("Secim"), 0);
    // With no choice stored, the prompt is due once "GirisAdet" reaches 9; a value of 8 is still
    // too early.
    if (secim == 0)
        return k.DosyadanOkuInt(kBolum, QStringLiteral("GirisAdet"), 0) >= 9;
    // Choice 3 makes the prompt due again after three full days, 259200000 ms. A missing date is
    // invalid and a date in the future gives a negative span, so neither is due. Choices 1 and 2
    // fall through to false.
    if (secim == 3) {
        const QDateTime t = k.DosyadanTarihOku(kBolum, QStringLiteral("Tarih"), QDateTime());
        return t.isValid() && t.msecsTo(k.Simdi()) >= 3LL * 24 * 3600 * 1000;
    }
    return false;
}

void TfrBesYildizTesvik::Secildi(int i)
{
    // Stored before the address is opened, so choice 1 counts even when opening fails.
    AltYapi.DosyayaYazInt(kBolum, QStringLiteral("Secim"), i);
    if (i == 1 && adresAc && !adresAc(AltYapi.StoreAdresim))
        qCWarning(lcShell) << "the store address could not be opened";
    if (i == 3)
        AltYapi.DosyayaTarihYaz(kBolum, QStringLiteral("Tarih"), AltYapi.Simdi());
    if (AltYapi.frGirisEkrani())
        AltYapi.ReklamGosterGosterme(true, false);
    if (TDmMyDialog *d = AltYapi.MyDialog()) {
        if (TMyDialogFrame *f = d->GetFrame(1, false))
            f->hide();
        d->frYokEtTimer(1);
    }
}
