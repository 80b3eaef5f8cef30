/*
 * Shows either a grid of tiles for the other games or a button for one new application, as the
 * constructor's flag selects. The constructor builds the title strip, the close strip and, in list
 * mode, the tiles; the button waits until a resize gives the frame a usable height. Tile, button
 * and close handlers all end in kapat(), which hides the frame on layer 1 and leaves its removal
 * to the dialog module. Addresses come from the remote settings held by the shell and are opened
 * through the replaceable adresAc.
 */
#include "shell/frDigerUygulamalar.h"
#include "shell/ServisSayfalari.h"
#include "shell/Yuvarla.h"

#include "common/GameCatalogue.h"
#include "common/Rounding.h"
#include "common/UiTexts.h"
#include "shell/CerceveParcalari.h"
#include "shell/frOyunAltYapi.h"
#include "shell/MyImageLayout.h"
#include "shell/ShellLog.h"
#include "shell/WebdenAyar.h"
#include "ui/base/DockLayout.h"
#include "ui/base/LabelWidget.h"
#include "ui/base/RectWidget.h"
#include "ui/controls/ImageButtons.h"
#include "ui/controls/PlatformServices.h"
#include "ui/dialogs/DmMyDialog.h"
#include "ui/dialogs/DialogKlavyesi.h"

#include <QPushButton>

namespace {
using kabukolcu::R;
} // namespace

// The list order is the tile order. A client whose own game is among the ten gets nine tiles; for
// any other game all ten stay.
QList<TOyunNo> TfrDigerUygulamalar::KutucukOyunlari(TOyunNo kendi)
{
    QList<TOyunNo> l;
    for (TOyunNo o : {xxBatak, xx101, xxOkey, xxKing, xx51, xxDama, xxTavla, xxVirovIzud, xxPisti, xxChat})
        if (o != kendi)
            l.append(o);
    return l;
}

QString TfrDigerUygulamalar::DigerUygulamalarOyunNodanAdresVer(const TWebdenAyar &ayar, TOyunNo oNo)
{
    const QString ad = GameEnumName(oNo);
    // The first entry with this name decides. If its address cannot be opened the result is empty,
    // even when a later entry of the same name has a usable one.
    for (const TDigerUygulamalar &u : ayar.DigerUygulamalarList)
        if (u.Adi == ad)
            return IsOpenableWebAddress(u.Adres) ? u.Adres : QString();
    return QString();
}

TfrDigerUygulamalar::TfrDigerUygulamalar(QWidget *Owner, TfrOyunAltYapi &kabuk, bool diger)
    : QWidget(Owner), AltYapi(kabuk), digeruygulamalar(diger)
{
    // 1.
    setObjectName(QStringLiteral("frDigerUygulamalar%1").arg(AltYapi.TekilIsimNumaraVer()));
    xcarpan = AltYapi.XCarpanVer();
    ycarpan = AltYapi.YCarpanVer();
    hh = 36 * ycarpan;
    adresAc = [this](const QString &a) { return AdresiAc(AltYapi.MyDialog(), a); };
    kabukparca::ZeminiBoya(this, Qt::white);

    // 2.
    RectEnUst = kabukparca::SeritEkle(this, "RectEnUst", 0xFF507ECA, R(30 * ycarpan), ui::Align::Top);
    LBaslik = new ui::LabelWidget(GetUiText(diger ? 359 : 360), RectEnUst);
    LBaslik->setObjectName(QStringLiteral("LBaslik"));
    LBaslik->setFontSize(R(14 * ycarpan));
    LBaslik->setColor(0xFFFFFFFF);
    LBaslik->setWordWrap(!diger);
    ui::DockLayout::place(LBaslik, RectEnUst, ui::Align::Client, QMarginsF(5 * xcarpan, 0, 0, 0));
    recAlt = kabukparca::SeritEkle(this, "recAlt", 0xFFD9D8D8, R(30 * ycarpan), ui::Align::Bottom);
    BKapat = new QPushButton(GetUiText(319), recAlt);
    BKapat->setObjectName(QStringLiteral("BKapat"));
    QFont f = BKapat->font();
    f.setPixelSize(R(12 * ycarpan));
    BKapat->setFont(f);
    BKapat->resize(80, 20);
    ui::DockLayout::place(BKapat, recAlt, ui::Align::HorzCenter,
                          diger ? QMarginsF(0, 2 * ycarpan, 0, 2 * ycarpan) : QMarginsF(0, 4 * ycarpan, 0, 4 * ycarpan));
    connect(BKapat, &QPushButton::clicked, this, [this] { BKapatClick(); });
    ui::iptalTusuAta(this, BKapat); // Escape does what "Kapat" does
    LyZemin = new QWidget(this);
    LyZemin->setObjectName(QStringLiteral("LyZemin"));
    const double k = diger ? 0 : 4 * ycarpan;
    ui::DockLayout::place(LyZemin, this, ui::Align::Client, QMarginsF(k, k, k, k));

    // 3.
    if (AltYapi.frGirisEkrani())
        AltYapi.ReklamGosterGosterme(false, false);

    // 4. The tiles, four to a row.
    if (diger) {
        // Tiles stand 55 units apart, starting at 10. For i = 5, c and r are both 2, so the tile
        // goes to 65, 65 times xcarpan. Both axes use xcarpan, which keeps the spacing equal
        // across and down.
        int i = 0;
        for (TOyunNo o : KutucukOyunlari(AltYapi.oyunNo())) {
            const int c = i % 4 + 1;
            const int r = i / 4 + 1;
            auto *t = new TMyImageLayout(LyZemin, o, xcarpan * (55 * c - 45), xcarpan * (55 * r - 45),
                                         [this](TOyunNo g) { KutucukTiklandi(g); }, xcarpan);
            kutucuklar.append(t);
            ++i;
        }
    }
}

void TfrDigerUygulamalar::resizeEvent(QResizeEvent *e)
{
    QWidget::resizeEvent(e);
    SonradanAyarla();
}

// Runs on every resize. The strips and the close button are fitted each time; the part after the
// m_ayarlandi check is done once.
void TfrDigerUygulamalar::SonradanAyarla()
{
    // In new-app mode each strip takes a quarter of the height: at 400 the title and the close
    // strip get 100 each and 200 is left between them. List mode keeps a fixed scaled height.
    const int bant = digeruygulamalar ? R(30 * ycarpan) : height() / 4;
    RectEnUst->resize(RectEnUst->width(), bant);
    recAlt->resize(recAlt->width(), bant);
    ui::DockLayout::realign(this);
    // The button's width derives from recAlt, so the frame is realigned first to give the strip
    // its current width, and the strip afterwards to centre the resized button.
    BKapat->resize(recAlt->width() / 3, BKapat->height());
    ui::DockLayout::realign(recAlt);
    // A height below 10 means the frame has no real size yet. The flag stays false then, so a
    // later resize still does the one-time part.
    if (m_ayarlandi || height() < 10)
        return;
    m_ayarlandi = true;
    if (digeruygulamalar) {
        // Only the list mode records when it was shown.
        AltYapi.DosyayaTarihYaz(QStringLiteral("DigerUygulamalar"), QStringLiteral("Tarih"), AltYapi.Simdi());
        return;
    }
    if (const auto &y = AltYapi.WebdenAyar.YeniUygulama) {
        YeniButon = new MyRoundRect(y->Yazi, 0, LyZemin, R(13 * ycarpan), [this](QObject *, int, const QString &) {
            YeniUygulamaTiklandi();
        });
        YeniButon->setObjectName(QStringLiteral("YeniUygulama"));
        YeniButon->resize(10, R(hh));
        ui::DockLayout::place(YeniButon, LyZemin, ui::Align::Top, QMarginsF(0, 12 * ycarpan, 0, 0));
    }
}

void TfrDigerUygulamalar::kapat()
{
    // The frame may still exist until the dialog module removes it, so its controls are disabled
    // first and a second tap cannot start another action.
    LyZemin->setEnabled(false);
    BKapat->setEnabled(false);
    if (AltYapi.frGirisEkrani())
        AltYapi.ReklamGosterGosterme(true, false);
    if (TDmMyDialog *d = AltYapi.MyDialog()) {
        if (TMyDialogFrame *f = d->GetFrame(1, false))
            f->hide();
        d->frYokEtTimer(1);
    }
}

void TfrDigerUygulamalar::BKapatClick() { kapat(); }

void TfrDigerUygulamalar::KutucukTiklandi(TOyunNo oyun)
{
    // Closing comes before opening the address. adresAc is a member and is still used after this
    // call, so kapat() must not destroy the frame directly.
    kapat();
    const QString adres = DigerUygulamalarOyunNodanAdresVer(AltYapi.WebdenAyar, oyun);
    if (!adres.isEmpty() && adresAc && !adresAc(adres))
        qCWarning(lcShell) << "the store address of" << GameEnumName(oyun) << "could not be opened";
}

void TfrDigerUygulamalar::YeniUygulamaTiklandi()
{
    hide();
    // Read again at the tap, not remembered from when the button was made; if the settings no
    // longer hold a new application, the frame just closes.
    const auto y = AltYapi.WebdenAyar.YeniUygulama;
    if (!y) {
        kapat();
        return;
    }
    // The name becomes part of a settings section, so it has to pass the check: a name "Abc" sets
    // "inceledim" to 1 in section "YeniOyunAbc". A name that fails is not recorded, but its
    // address is still opened.
    if (IsSafeAppName(y->Adi))
        AltYapi.DosyayaYazInt(QStringLiteral("YeniOyun") + y->Adi, QStringLiteral("inceledim"), 1);
    kapat();
    // An empty address is passed over silently; only a failed opening is logged.
    if (!y->Adres.isEmpty() && adresAc && !adresAc(y->Adres))
        qCWarning(lcShell) << "the new app's address could not be opened";
}
