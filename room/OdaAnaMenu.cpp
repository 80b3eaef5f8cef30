/*
 * Builds the room menu's rows once and afterwards only repositions them. Kur stores the scale
 * factors, then makes the rows through menuSatiri, anahtarSatiri and ayrac, which append widget
 * and height to m_menuSatirlari, so the order of calls in Kur is the order on screen. Yerlesim
 * walks the same list and stacks the rows from the top, so it has nothing to place until Kur has
 * run. A tap leaves through m_ekran with the row's tag or the switch's name; the two maps let
 * other code find a row by that same key.
 */
#include "room/OdaAnaMenu.h"

#include "common/GameCatalogue.h"
#include "common/Rounding.h"
#include "common/UiTexts.h"
#include "room/IOdaEkraniKomutlari.h"
#include "room/IOdaKabuk.h"
#include "room/OdaEkraniRenkleri.h"
#include "room/OdaIkonlari.h"
#include "ui/base/Erisilebilirlik.h"
#include "ui/base/TextMetrics.h"
#include "ui/controls/MyButtonRect.h"
#include "ui/controls/MyVertScrollBox.h"

#include <algorithm>

using odaekrani::kBasiliRenk;
using odaekrani::kMesajRenk;
using odaekrani::kPanelRenk;
using ui::Align;

TOdaAnaMenu::TOdaAnaMenu(QWidget *zemin, IOdaKabuk &kabuk, IOdaEkraniKomutlari &ekran, double ycarpan,
                         ui::Clock &saat)
    : ui::RectWidget(zemin), m_kabuk(kabuk), m_ekran(ekran)
{
    setObjectName(QStringLiteral("RecAnaMenu"));
    setFillColor(kPanelRenk);
    setCornerRadius(10, 10);
    SbAnaMenu = new TMyVertScrollBox(this, nullptr, saat);
    SbAnaMenu->setObjectName(QStringLiteral("SbAnaMenu"));
    SbAnaMenu->setAccessibleName(QStringLiteral("Menü"));
    SbAnaMenu->SetYCarpan(ycarpan);
}

// Returns nullptr when var is false, and the row then takes no space at all. A caller that uses
// the result directly, as the messenger row in Kur does, must therefore pass true.
TMyButtonRect *TOdaAnaMenu::menuSatiri(const QString &ad, int tag, const QString &baslik, bool var)
{
    if (!var)
        return nullptr;
    // The callback belongs to the button and reaches m_ekran through the panel, so it holds a
    // guarded pointer and does nothing once the panel is gone.
    QPointer<TOdaAnaMenu> ben(this);
    auto *b = new TMyButtonRect(baslik, ad, tag, TMyButtonRectTur::brtButton, SbAnaMenu->GetLyZemin(), Align::None,
                                Qt::AlignLeft | Qt::AlignVCenter, CapFontSize(12 * m_yc), RoundToInt(6 * m_xc),
                                kPanelRenk, kBasiliRenk, kMesajRenk,
                                [ben](QObject *s, int t, const QString &) {
                                    if (ben)
                                        ben->m_ekran.HandleRoomMenuClick(s, t);
                                },
                                false, true, QString());
    // A drag that starts on the row scrolls the menu and opens nothing.
    b->SetTapKind(ui::TapKind::ScrollRow);
    m_taglar[tag] = b;
    // The height is kept unrounded; Yerlesim rounds at the moment of placing, so fractions do not
    // add up down the column.
    m_menuSatirlari.push_back({b, 36 * m_yc});
    return b;
}

// Makes a switch row that starts in the state given by acik, with the same nullptr rule as
// menuSatiri. The row is stored under its name, the key ResimDugmesi looks up.
TIsikliResim *TOdaAnaMenu::anahtarSatiri(const QString &ad, const QString &baslik, bool acik, bool var)
{
    if (!var)
        return nullptr;
    QPointer<TOdaAnaMenu> ben(this);
    auto *b = new TIsikliResim(SbAnaMenu->GetLyZemin(), baslik, ad, CapFontSize(12 * m_yc), RoundToInt(6 * m_xc),
                               TMyButtonRectTur::brtButton, Align::None, kPanelRenk, kBasiliRenk, kBasiliRenk,
                               3 * m_xc, 6 * m_yc,
                               [ben](const QString &n, QObject *s) {
                                   if (ben)
                                       ben->m_ekran.HandleRoomBarImageClick(n, s);
                               },
                               false, true, 0);
    // The height has to be set before AnahtarCevir, which sizes the tick picture from it; the
    // width of 100 is provisional until Yerlesim.
    b->resize(100, RoundToInt(36 * m_yc));
    b->SetTapKind(ui::TapKind::ScrollRow);
    // Starts from the opposite state because AnahtarCevir flips it: for acik true, Checked goes
    // false and then true, and the matching picture is drawn on the way.
    b->Checked = !acik;
    AnahtarCevir(b);
    // An on/off switch to assistive technology: a check box named by its caption, with its state;
    // toggling it is a tap (Space toggles it, as on every check box).
    b->anahtarOlarakTanit(true);
    m_resimler[ad] = b;
    m_menuSatirlari.push_back({b, 36 * m_yc});
    return b;
}

// A separator has neither tag nor name, so it is reachable through the row list alone.
void TOdaAnaMenu::ayrac(bool var)
{
    if (!var)
        return;
    auto *r = new ui::RectWidget(SbAnaMenu->GetLyZemin());
    r->setFillColor(0xFFD0D8DE);
    m_menuSatirlari.push_back({r, 3 * m_yc});
}

// Call it once: a second call would append a second set of rows below the first. The factors are
// stored first because the row helpers read them.
void TOdaAnaMenu::Kur(double xc, double yc, bool uyelikGizli)
{
    m_xc = xc;
    m_yc = yc;
    const TOyunNo oyun = m_kabuk.oyunNo();
    const bool chat = oyun == xxChat;
    const bool masaOyunu = IsTableGame(oyun);
    const bool seviye2 = GameProtocolLevel(oyun) >= 2;
    menuSatiri(QStringLiteral("MyBRMasaAc"), -8, GetUiText(303), masaOyunu);
    menuSatiri(QStringLiteral("MyBROyna"), -9, GetUiText(304), masaOyunu);
    // Outside chat rooms this row is not made and the result is null, hence the test.
    if (TIsikliResim *t = anahtarSatiri(QStringLiteral("iRTeklifIptal"), GetUiText(587), false, chat))
        t->setAccessibleName(QStringLiteral("Teklif Otomatik İptal")); // the short form said in words
    // Private messages start closed in game rooms and open in chat rooms.
    m_ozelMesajEngel = anahtarSatiri(QStringLiteral("iROzelEngel"), GetUiText(301), !chat, true);
    m_davetIptal =
        anahtarSatiri(QStringLiteral("iRDavetIptal"), GetUiText(302), m_kabuk.DavetiptalTut(), masaOyunu);
    // Chat rooms keep the photo switch, its row hidden.
    if (TIsikliResim *f = anahtarSatiri(QStringLiteral("iRFotokabul"), GetUiText(247), false, chat)) {
        // The row was just appended, so dropping the last entry takes exactly this one out of the
        // total height and the layout. The widget stays in m_resimler, and ResimDugmesi still
        // finds it.
        f->hide();
        m_menuSatirlari.pop_back();
    }
    ayrac(true);
    menuSatiri(QStringLiteral("MyBRPuanim"), -10, GetUiText(305), !chat);
    menuSatiri(QStringLiteral("MyBRKameraTest"), -20, GetUiText(332), true);
    menuSatiri(QStringLiteral("MyBRProfilim"), -11, GetUiText(chat ? 169 : 306), true);
    // The messenger is reachable on this desktop build too.
    // The row's marks are not read out: its name is the words alone.
    menuSatiri(QStringLiteral("MyBRListem"), -26, QStringLiteral("** ") + GetUiText(589), true)
        ->setAccessibleName(GetUiText(589));
    menuSatiri(QStringLiteral("MyBRArkadasListem"), -12, GetUiText(174), true);
    ayrac(true);
    menuSatiri(QStringLiteral("MyBROdaDegistir"), -13, GetUiText(176), true);
    menuSatiri(QStringLiteral("MyBREnYuksekPuanlar"), -14, GetUiText(307), !chat);
    menuSatiri(QStringLiteral("MyBRSemboller"), -21, GetUiText(340), chat);
    menuSatiri(QStringLiteral("MyBEnCokKazananlar"), -23, GetUiText(547), !chat && seviye2);
    menuSatiri(QStringLiteral("MyBEnPopuler"), -24, GetUiText(548), !chat && seviye2);
    ayrac(true);
    menuSatiri(QStringLiteral("MyBREnSonNezaman"), -16, GetUiText(125), true);
    ayrac(!chat);
    menuSatiri(QStringLiteral("MyBRGenel"), -18, GetUiText(IsOkeyOr101(oyun) ? 309 : 518), !chat);
    menuSatiri(QStringLiteral("MyBRPuanAralik"), -19, GetUiText(310), !chat);
    menuSatiri(QStringLiteral("MyBRSuperlik"), -22, GetUiText(337), !uyelikGizli);
    // The total must be complete before the first AddObj, since every row is handed the same sum.
    // With m_yc 1, two rows and a separator give 36 + 36 + 3 = 75.
    double toplam = 0;
    for (const auto &s : m_menuSatirlari)
        toplam += s.h;
    for (const auto &s : m_menuSatirlari)
        SbAnaMenu->AddObj(s.w, toplam);
}

void TOdaAnaMenu::Yerlesim()
{
    // Leaves 5 scaled pixels free above and below: a panel 400 high at factor 1 gets a box at 5
    // with height 390.
    SbAnaMenu->setGeometry(0, RoundToInt(5 * m_yc), width(), std::max(0, height() - RoundToInt(10 * m_yc)));
    // The content area can still have no width here; the box's own width stands in for it.
    const int rw = SbAnaMenu->GetLyZemin()->width() > 0 ? SbAnaMenu->GetLyZemin()->width() : SbAnaMenu->width();
    double y = 0;
    for (const auto &s : m_menuSatirlari) {
        // A row whose widget was destroyed is skipped and leaves no gap.
        if (!s.w)
            continue;
        // y is the unrounded running sum. With m_yc 1.1 the rows are 39.6 apart and start at 0, 40
        // and 79.
        s.w->setGeometry(RoundToInt(3 * m_xc), RoundToInt(y), std::max(0, rw - RoundToInt(6 * m_xc)),
                         RoundToInt(s.h));
        y += s.h;
    }
}

void TOdaAnaMenu::EnBasaKaydir() { SbAnaMenu->EnBasaKaydir(); }

// Gives nullptr both for a tag that has no row in this game and for a button already destroyed.
TMyButtonRect *TOdaAnaMenu::TagDugmesi(int tag) const
{
    auto it = m_taglar.find(tag);
    return it == m_taglar.end() ? nullptr : it->second.data();
}

TIsikliResim *TOdaAnaMenu::ResimDugmesi(const QString &ad) const
{
    auto it = m_resimler.find(ad);
    return it == m_resimler.end() ? nullptr : it->second.data();
}

// Flips the state, reports it to assistive technology and redraws the tick; it sends nothing to
// the server and tells no dispatcher.
void TOdaAnaMenu::AnahtarCevir(TIsikliResim *anahtar)
{
    if (!anahtar)
        return;
    anahtar->Checked = !anahtar->Checked;
    QAccessible::State degisen;
    // This marks which state bit changed, not its new value, so it is true for switching off as
    // well.
    degisen.checked = true;
    ui::erisimDurumuDegisti(anahtar, degisen);
    const int h = std::max(8, anahtar->height());
    // Drawn at twice the row height, so at least 16 pixels even for a row not yet sized.
    anahtar->image->setImage(
        OdaIkonu(anahtar->Checked ? QStringLiteral("cbc_sozlesme") : QStringLiteral("cbu_sozlesme"), h * 2));
}
