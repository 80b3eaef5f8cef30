/*
 * Builds the offline game's menu for one of three situations and carries out the tapped item on
 * the table surface. Ogeler chooses the items and their order, the constructor makes a button for
 * each, and all of them report to OgeTiklandi, which calls the surface and, for the items that end
 * the menu, kapat. Two items finish in public methods, OyunaDonOrtak and CikisOrtak. The surface
 * is held through a guarded pointer and the shell may be null, so both are checked before use.
 */
#include "tables/frOfflineOyunMenu.h"

#include "common/GameCatalogue.h"
#include "common/Rounding.h"
#include "common/UiTexts.h"
#include "tables/IAltYapiKabuk.h"
#include "tables/OfflineOyunMasasiYuzey.h"
#include "tables/TablesLog.h"
#include "ui/base/DockLayout.h"
#include "ui/base/LabelWidget.h"
#include "ui/base/RectWidget.h"
#include "ui/controls/SatirEkleyici.h"
#include "ui/dialogs/DmMyDialog.h"
#include "ui/dialogs/OnayOdagi.h"
#include "ui/dialogs/DialogKlavyesi.h"

namespace {

// One menu item: its number, the number of its text and the name its button gets.
struct MenuOgesi
{
    int indis;
    int metin;
    const char *ad;
};

// Indexed directly by the Oge value, so each entry must stand at its own number; entry 0 only
// fills the gap. Ayarlar is 4, for example, and kOgeler[4] carries text 512.
constexpr std::array<MenuOgesi, 8> kOgeler{{{0, 0, ""},
                                            {1, 513, "MyBBaslat"},
                                            {2, 514, "MyBOyunaDon"},
                                            {3, 515, "MyBYenidenBaslat"},
                                            {4, 512, "MyBAyarlar"},
                                            {5, 296, "MyBCikis"},
                                            {6, 452, "MyBYeniOyun"},
                                            {7, 305, "MyBPuanim"}}};

constexpr ui::AlphaColor kMenuZemin = 0xFF19331A;

} // namespace

// Zeros only fill the array up to five. The number of real items must agree with SatirSayisi, from
// which the constructor takes the menu's height.
std::array<int, 5> TfrOfflineOyunMenu::Ogeler(uint8_t turNo)
{
    switch (turNo) {
    case 2:
        return {OyunaDon, YenidenBaslat, Puanim, Ayarlar, Cikis};
    case 3:
        return {YeniOyun, Puanim, Ayarlar, Cikis, 0};
    default:
        return {Baslat, Puanim, Ayarlar, Cikis, 0};
    }
}

// A turNo outside 1 to 3 is treated as 1, so the menu always has a valid set of items.
TfrOfflineOyunMenu::TfrOfflineOyunMenu(TOfflineOyunMasasiYuzey *yuzey, IAltYapiKabuk *frOyunAltYapi, uint8_t turNo)
    : QWidget(nullptr), m_yuzey(yuzey), m_kabuk(frOyunAltYapi), m_turNo(turNo >= 1 && turNo <= 3 ? turNo : 1)
{
    const int no = m_kabuk && m_kabuk->MyDialog() ? m_kabuk->MyDialog()->TekilisimNumaraVer() : 0;
    setObjectName(QStringLiteral("frOfflineOyunMenu%1").arg(no));
    setAccessibleName(QStringLiteral("Menü")); // the dialog's name, as the table's menu is named
    if (m_kabuk) {
        xcarpan = m_kabuk->XCarpanVer() > 0 ? m_kabuk->XCarpanVer() : 1.0;
        ycarpan = m_kabuk->YCarpanVer() > 0 ? m_kabuk->YCarpanVer() : 1.0;
    }
    const int satir = SatirSayisi(m_turNo);
    // Each row takes 38 units plus 3 of spacing, with 3 more at the end: at scale 1 four rows give
    // 15 + 152 = 167 and five give 18 + 190 = 208.
    resize(RoundToInt(xcarpan * 114), RoundToInt(ycarpan * (3 * satir + 3)) + RoundToInt(ycarpan * 38 * satir));

    auto *zemin = new ui::RectWidget(this);
    zemin->setObjectName(QStringLiteral("RecZemin"));
    zemin->setFillColor(kMenuZemin);
    zemin->setStroke(ui::colors::Null, 0);
    zemin->setGeometry(rect());
    ui::DockLayout::place(zemin, this, ui::Align::Client, QMarginsF(0, 0, 0, 0));
    ui::DockLayout::setMargins(zemin, {});

    satirlar::Olcu o;
    o.XCarpan = xcarpan;
    o.YCarpan = ycarpan;
    o.fontBoyutu = RoundToInt(m_kabuk ? m_kabuk->CihazaGoreFontVer(14) : 14.0);
    const double hh = RoundToInt(38 * ycarpan);
    int sira = 0;
    for (int indis : Ogeler(m_turNo)) {
        // Padding takes no place: sira, the position on screen, advances only for real items.
        if (indis == 0)
            continue;
        const MenuOgesi &m = kOgeler[size_t(indis)];
        // Stored under the item's number, not its position, so buton(YeniOyun) finds its button
        // although it is the first row. Items that this kind does not offer stay null.
        m_butonlar[size_t(indis)] =
            satirlar::ButonEkle(zemin, o, hh, sira++, GetUiText(m.metin), QString::fromLatin1(m.ad), indis,
                                [this](QObject *, int i, const QString &) { OgeTiklandi(i); }, 3, true);
    }
    ui::DockLayout::realign(zemin);
    // Leaving a running game, Escape does what "Oyuna Dön" does; the other kinds have no cancel.
    if (m_turNo == 2)
        ui::iptalTusuAta(this, m_butonlar[size_t(OyunaDon)]);

    // The restart after a confirmed options change (50 ms, one shot).
    m_otomatikYenidenBaslat.setSingleShot(true);
    m_otomatikYenidenBaslat.setInterval(kOtomatikYenidenBaslatMs);
    // The options dialog receives this timer from the Ayarlar item and starts it on OK. The
    // restart therefore runs from the event loop, after that dialog's click handler has returned.
    connect(&m_otomatikYenidenBaslat, &QTimer::timeout, this, [this] {
        m_otomatikYenidenBaslat.stop();
        OgeTiklandi(YenidenBaslat);
    });
}

TfrOfflineOyunMenu::~TfrOfflineOyunMenu() = default;

TMyButtonRect *TfrOfflineOyunMenu::buton(int indis) const
{
    return indis >= 0 && indis < int(m_butonlar.size()) ? m_butonlar[size_t(indis)].data() : nullptr;
}

void TfrOfflineOyunMenu::kapat()
{
    if (TDmMyDialog *d = m_kabuk ? m_kabuk->MyDialog() : nullptr)
        d->frYokEtTimer(kKatman);
}

void TfrOfflineOyunMenu::gizle()
{
    if (TDmMyDialog *d = m_kabuk ? m_kabuk->MyDialog() : nullptr)
        d->GetFrame(kKatman, true);
}

void TfrOfflineOyunMenu::OgeTiklandi(int indis)
{
    // The surface can be gone while the menu is still up. The tap then only writes a warning and
    // closes the menu.
    TOfflineOyunMasasiYuzey *y = m_yuzey.data();
    if (!y) {
        qCWarning(lcTables) << "offline menu item" << indis << "without its table";
        kapat();
        return;
    }
    const auto olay = [this](TAltYapiEventTur e) {
        if (m_kabuk)
            m_kabuk->OyunIsleri().RaiseGameEvent(e, QString(), QString());
    };
    switch (indis) {
    case Baslat:
        gizle();
        y->SetOyunBasladi();
        reklamiGizle();
        olay(aeOfflineOyunuBaslat);
        kapat();
        break;
    case OyunaDon:
        OyunaDonOrtak();
        break;
    case YenidenBaslat:
        // Passes 1 where YeniOyun passes 2; otherwise the two differ in the KactiKontrol step.
        y->bekledenCikProc(1, false);
        gizle();
        reklamiGizle();
        // When the options were changed the restart follows from that change, and the game left
        // behind is not counted as abandoned.
        if (!y->GetOyunOzellikDegisti())
            y->KactiKontrol(); // the abandoned game counts
        y->SetOyunBasladi();
        kapat();
        break;
    case Ayarlar:
        // The options open one layer above the menu, on 7. Only the leave menu hands over the
        // restart timer; with null the options dialog closes without causing a restart.
        y->OyunOzellikleriGoster(kKatman + 1, m_turNo == 2 ? &m_otomatikYenidenBaslat : nullptr);
        break;
    case Cikis:
        // Only a running game asks for confirmation first. Without a dialog module there is no way
        // to ask, so the user leaves at once.
        if (m_turNo == 2) {
            TDmMyDialog *d = m_kabuk ? m_kabuk->MyDialog() : nullptr;
            if (!d) {
                CikisOrtak();
                break;
            }
            d->MyMsgdialog(GetUiText(469), kOnaySuresiMs, QStringLiteral("mdCikis"), this,
                           [this](const QString &id, TDialogResult_ sonuc) {
                               // Any answer other than drTamam leaves the menu open and the game
                               // as it was.
                               if (id == QLatin1String("mdCikis") && sonuc == drTamam)
                                   CikisOrtak();
                           },
                           kOnayKatmani);
            IptalOdakli(d, kOnayKatmani);
        } else {
            CikisOrtak();
        }
        break;
    case YeniOyun:
        y->bekledenCikProc(2, false);
        gizle();
        y->SetOyunBasladi();
        reklamiGizle();
        kapat();
        break;
    case Puanim:
        y->PuanimGoster();
        break;
    default:
        break;
    }
}

void TfrOfflineOyunMenu::reklamiGizle()
{
    if (m_kabuk)
        m_kabuk->ReklamGosterGosterme(false, false);
}

void TfrOfflineOyunMenu::OyunaDonOrtak()
{
    reklamiGizle();
    if (m_kabuk)
        m_kabuk->OyunIsleri().RaiseGameEvent(aeOfflineOyunaDonuldu, QString(), QString());
    kapat();
}

void TfrOfflineOyunMenu::CikisOrtak()
{
    // Closing goes through a timer, so the menu can stay up for a moment; disabled, it takes no
    // second tap while the table is being left.
    setEnabled(false);
    kapat();
    if (TOfflineOyunMasasiYuzey *y = m_yuzey.data())
        y->OfflineMasadanCik();
}
