/*
 * One options dialog with three modes: editing the offline game's options, choosing options for a
 * new table, and showing or changing those of an online table. BuildTableOptionItems turns the
 * starting record into m_liste, and satirlariKur makes a row for each item; the same index
 * addresses m_liste, m_satirlar and m_popuplar. A change updates the item and its row first.
 * Offline it is then written to the surface at once, online it is sent and the rows lock until
 * Timer1 fires, and for a new table it waits in m_liste until BTamamClick.
 */
#include "tables/frOyunOzellikleriVeMasaAcma.h"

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
#include "ui/dialogs/DialogKlavyesi.h"

#include <QTimer>

namespace {

constexpr ui::AlphaColor kAcmaBaslikRengi = 0xFF507ECA;
constexpr ui::AlphaColor kAcmaAltRengi = 0xFFD9D8D8;
constexpr ui::AlphaColor kZeminRengi = 0xFFFFFFFF;

} // namespace

QSize TfrOyunOzellikleriVeMasaAcma::Boyut(double XCarpan, double YCarpan, TOyunNo oyun)
{
    // Each option takes 37 units, a row of 36 and 1 of spacing; the 70 hold the title of 30, the
    // bottom bar of 38 and 2 to spare. Five options at scale 1 give 5 * 37 + 70 = 255.
    return QSize(RoundToInt(180 * XCarpan), RoundToInt(YCarpan * (TableOptionRowCount(oyun) * 37 + 70)));
}

// The mode is fixed here: masaAcmaMi wins, then a surface means offline, and with neither the
// dialog is online. An offline dialog therefore has a non-null surface while it is being built.
TfrOyunOzellikleriVeMasaAcma::TfrOyunOzellikleriVeMasaAcma(IAltYapiKabuk *kabuk, TOfflineOyunMasasiYuzey *offlineYuzey,
                                                           bool masaAcmaMi, int katmanNumarasi,
                                                           QTimer *offlineYenidenBaslat, TOnlineOzellikBaglami online,
                                                           ui::Clock &saat)
    : QWidget(nullptr), m_kabuk(kabuk), m_offline(offlineYuzey), m_offlineYenidenBaslat(offlineYenidenBaslat),
      m_online(std::move(online)),
      m_mod(masaAcmaMi ? Mod::MasaAcma : (offlineYuzey ? Mod::Offline : Mod::Online)), m_katman(katmanNumarasi)
{
    // 1. The frame, its arguments and mode.
    const int no = m_kabuk && m_kabuk->MyDialog() ? m_kabuk->MyDialog()->TekilisimNumaraVer() : 0;
    setObjectName(QStringLiteral("frOyunOzelliklerivemasaAcma%1").arg(no));
    if (m_kabuk) {
        xcarpan = m_kabuk->XCarpanVer() > 0 ? m_kabuk->XCarpanVer() : 1.0;
        ycarpan = m_kabuk->YCarpanVer() > 0 ? m_kabuk->YCarpanVer() : 1.0;
        // Needed before the resize below, because the height depends on how many options this game
        // has.
        m_oyun = m_kabuk->oyunNo();
    }
    resize(Boyut(xcarpan, ycarpan, m_oyun));
    Timer1 = saat.createTimer(this);
    Timer1->setSingleShot(true);
    // Ends the lock that follows a change online; the other modes do not start this timer.
    Timer1->setHandler([this] {
        Timer1->stop();
        satirlariAc(true);
    });

    // 2. The starting options.
    switch (m_mod) {
    case Mod::Offline:
        m_masa = m_offline->DuzenlenenMasaOzellik();
        // Kept as it was on opening, since uygula writes each change straight to the surface.
        // BTamamClick compares the two to decide on a restart.
        offlineMasaRecIlkHali = m_masa;
        break;
    case Mod::MasaAcma:
        m_masa = DefaultTableOptions(m_oyun, true);
        break;
    case Mod::Online:
        m_masa = m_online.MasaOzellik;
        break;
    }

    const int font = RoundToInt(m_kabuk ? m_kabuk->CihazaGoreFontVer(14) : 14.0);
    auto *zemin = new ui::RectWidget(this);
    zemin->setObjectName(QStringLiteral("RecZemin"));
    zemin->setFillColor(kZeminRengi);
    zemin->setStroke(ui::colors::Null, 0);
    zemin->setGeometry(rect());
    ui::DockLayout::place(zemin, this, ui::Align::Client);

    // 4, 5. Title bar and bottom bar with their texts.
    auto *ust = new ui::RectWidget(zemin);
    ust->setObjectName(QStringLiteral("RectEnUst"));
    ust->setFillColor(kAcmaBaslikRengi);
    ust->setStroke(ui::colors::Null, 0);
    ust->resize(width(), RoundToInt(30 * ycarpan));
    ui::DockLayout::place(ust, zemin, ui::Align::Top);
    m_rectEnUst = ust;
    m_baslik = GetUiText(m_mod == Mod::MasaAcma ? 303 : 405);
    auto *lBaslik = new ui::LabelWidget(ust);
    lBaslik->setObjectName(QStringLiteral("LBaslik"));
    lBaslik->setText(m_baslik);
    lBaslik->setColor(ui::colors::White);
    lBaslik->setFontSize(font);
    lBaslik->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    lBaslik->setElide(true);
    ui::DockLayout::place(lBaslik, ust, ui::Align::Client, QMarginsF(5 * xcarpan, 0, 0, 0));

    auto *alt = new ui::RectWidget(zemin);
    alt->setObjectName(QStringLiteral("recAlt"));
    alt->setFillColor(kAcmaAltRengi);
    alt->setStroke(ui::colors::Null, 0);
    alt->resize(width(), RoundToInt(38 * ycarpan));
    ui::DockLayout::place(alt, zemin, ui::Align::Bottom);
    const int bw = RoundToInt(60 * xcarpan);
    // Makes one bottom bar button. The references it captures are used only inside the
    // constructor, while f is moved into the button's own handler and lives as long as that does.
    const auto buton = [&](const QString &yazi, const char *ad, int indis, std::function<void()> f) {
        auto *b = new TMyButtonRect(yazi, QString::fromLatin1(ad), indis, TMyButtonRectTur::brtButton, alt,
                                    ui::Align::None, Qt::AlignCenter, font, 0, 0xFFF8F8F8, 0xFF36B8E8, 0xFFFFC038,
                                    [f = std::move(f)](QObject *, int, const QString &) { f(); }, false, true,
                                    QString());
        b->setObjectName(QString::fromLatin1(ad));
        b->resize(bw, alt->height() - 2 * RoundToInt(ycarpan));
        return b;
    };
    m_bTamam = buton(GetUiText(10), "BTamam", 1, [this] { BTamamClick(); });
    m_bIptal = buton(GetUiText(29), "Biptal", 2, [this] { BiptalClick(); });
    const QMarginsF dikey(0, ycarpan, 0, ycarpan);
    if (m_mod == Mod::MasaAcma) {
        // 6. OK on the left, Cancel on the right.
        ui::DockLayout::place(m_bTamam, alt, ui::Align::Left, dikey + QMarginsF(20 * xcarpan, 0, 0, 0));
        ui::DockLayout::place(m_bIptal, alt, ui::Align::Right, dikey + QMarginsF(0, 0, 20 * xcarpan, 0));
    } else {
        // The button exists in every mode, so iptalButonu never returns null here; outside table
        // opening it is hidden and BiptalClick ignores it.
        m_bIptal->hide();
        ui::DockLayout::place(m_bTamam, alt, ui::Align::HorzCenter, dikey);
    }
    // Escape does what the dialog's cancel does: "İptal" where it stands, else "Tamam", its only
    // key.
    ui::iptalTusuAta(this, m_mod == Mod::MasaAcma ? static_cast<QWidget *>(m_bIptal) : m_bTamam);

    // 3, 7. The rows' box and the rows.
    m_sb = new QWidget(zemin);
    m_sb->setObjectName(QStringLiteral("Sb"));
    ui::DockLayout::place(m_sb, zemin, ui::Align::Client);
    ui::DockLayout::realign(zemin);
    satirH = 36 * ycarpan;
    // Has to come before satirlariKur, which creates one row per item and ties each row's handlers
    // to the item's index.
    m_liste = BuildTableOptionItems(m_oyun, m_masa);
    satirlariKur(m_sb);
    ui::DockLayout::realign(m_sb);

    // 8. Online options: only the owner changes them, and only before the game starts.
    if (m_mod == Mod::Online && !m_online.degistirebilir)
        satirlariAc(false);
}

TOfflineOyunMasasiYuzey *TfrOyunOzellikleriVeMasaAcma::offlineYuzey() const { return m_offline.data(); }

TfrOyunOzellikleriVeMasaAcma::~TfrOyunOzellikleriVeMasaAcma()
{
    // The timer belongs to whoever passed it in, so the pointer is dropped and nothing is deleted.
    m_offlineYenidenBaslat = nullptr;
    // Reached with unut still set when the dialog goes without OK. Clearing the member before the
    // call keeps it from running twice.
    if (m_mod == Mod::Online && m_online.unut) {
        const auto unut = std::move(m_online.unut);
        m_online.unut = nullptr;
        unut();
    }
}

QString TfrOyunOzellikleriVeMasaAcma::baslik() const { return m_baslik; }

TMyButtonRect *TfrOyunOzellikleriVeMasaAcma::satir(int i) const
{
    // Null for an index out of range and for a row whose widget is gone.
    return i >= 0 && i < int(m_satirlar.size()) ? m_satirlar[size_t(i)].data() : nullptr;
}

TSecimListesi *TfrOyunOzellikleriVeMasaAcma::popup(int i) const
{
    // Also null for check rows and for value rows without choices, which DegerSatiriTiklandi takes
    // as nothing to open.
    return i >= 0 && i < int(m_popuplar.size()) ? m_popuplar[size_t(i)].data() : nullptr;
}

QWidget *TfrOyunOzellikleriVeMasaAcma::iptalButonu() const { return m_bIptal; }
TMyButtonRect *TfrOyunOzellikleriVeMasaAcma::tamamButonu() const { return m_bTamam; }

bool TfrOyunOzellikleriVeMasaAcma::satirlarAcik() const { return m_sb && m_sb->isEnabled(); }

void TfrOyunOzellikleriVeMasaAcma::satirlariKur(QWidget *sb)
{
    satirlar::Olcu o;
    o.XCarpan = xcarpan;
    o.YCarpan = ycarpan;
    o.fontBoyutu = RoundToInt(m_kabuk ? m_kabuk->CihazaGoreFontVer(14) : 14.0);
    // Both lists get an entry for every item, null at first, so an item without a popup does not
    // shift the indices of those after it.
    m_satirlar.assign(m_liste.size(), nullptr);
    m_popuplar.assign(m_liste.size(), nullptr);
    for (size_t k = 0; k < m_liste.size(); ++k) {
        const int i = int(k);
        TOyunOzellikGorselNesneTur &oge = m_liste[k];
        TMyButtonRect *satirButonu = nullptr;
        // Type 1 is a check row; every other type becomes a button that shows its title and value.
        if (oge.NesneTur == 1) {
            TIsikliResim *cb = satirlar::CbEkle(sb, o, oge.baslikYazi, QStringLiteral("iRCb%1").arg(i), satirH, i,
                                                oge.secili, [this, i](const QString &, QObject *) { CbTiklandi(i); },
                                                true);
            // Offline the points option cannot be changed.
            if (m_mod == Mod::Offline && i == 0)
                cb->SetEnable(false);
            satirButonu = cb;
        } else {
            satirButonu = satirlar::ButonEkle(sb, o, satirH, i, oge.ekrandakiYazi, QStringLiteral("MyB%1").arg(i), i,
                                              [this, i](QObject *, int, const QString &) { DegerSatiriTiklandi(i); },
                                              1, true);
            if (!oge.popUpElemanlari.isEmpty()) {
                // The list of choices, shown under the row on the dialog itself.
                const QString ad = QStringLiteral("XMyB%1_").arg(i);
                auto *p = new TSecimListesi(this, ad, ad, oge.baslikYazi, oge.popUpElemanlari, 0,
                                            RoundToInt(110 * xcarpan), RoundToInt(34 * ycarpan * 0.75),
                                            RoundToInt(o.fontBoyutu * 12.0 / 14.0),
                                            [this, i](QObject *, int secim, const QString &) {
                                                // SecimYapildi uses secim as an index into
                                                // popUpElemanlari, so the list is created with ids
                                                // that begin at 0.
                                                SecimYapildi(i, secim);
                                            },
                                            satirButonu);
                if (m_kabuk)
                    m_kabuk->GolgeYap(p, 45, 5, 0.6f, 0.2f);
                m_popuplar[k] = p;
            }
        }
        m_satirlar[k] = satirButonu;
        // Hides the row's container together with the row. The item keeps its place in the lists,
        // and DegerSatiriTiklandi leaves it out when it measures how far down a popup belongs.
        if (!oge.gorunur && satirButonu && satirButonu->parentWidget())
            satirButonu->parentWidget()->hide();
        // These are plain pointers for code that works on the items alone. They are valid only
        // while the widgets live; the dialog itself goes through its guarded lists.
        oge.Nesne = satirButonu;
        oge.Popup = m_popuplar[k].data();
    }
}

// Switches the box and every row together. The offline points row is passed over, or opening the
// rows would enable an option that the constructor locked for good.
void TfrOyunOzellikleriVeMasaAcma::satirlariAc(bool acik)
{
    if (m_sb)
        m_sb->setEnabled(acik);
    for (const QPointer<TMyButtonRect> &s : m_satirlar)
        if (s && !(m_mod == Mod::Offline && s == m_satirlar.front() && m_liste.front().NesneTur == 1))
            s->SetEnable(acik);
}

void TfrOyunOzellikleriVeMasaAcma::SahipOldu()
{
    // Only an online dialog that was not allowed to change anything has something to open; a
    // second call does nothing.
    if (m_mod != Mod::Online || m_online.degistirebilir)
        return;
    m_online.degistirebilir = true;
    // A lock still running opens the rows itself when it ends.
    if (!Timer1->isActive())
        satirlariAc(true);
}

void TfrOyunOzellikleriVeMasaAcma::popuplariGizle(int haric)
{
    // The list at index haric is left as it is, so that DegerSatiriTiklandi can still see whether
    // it was open.
    for (size_t k = 0; k < m_popuplar.size(); ++k)
        if (m_popuplar[k] && int(k) != haric)
            m_popuplar[k]->hide();
}

void TfrOyunOzellikleriVeMasaAcma::uygula(int i, uint8_t deger)
{
    // The surface is held through a guarded pointer and may be gone before the dialog; the change
    // then stays on screen only.
    if (m_mod != Mod::Offline || !m_offline)
        return;
    // Starts from the surface's current record, not from m_masa, so earlier changes made in this
    // dialog are kept.
    TMasaRec r = m_offline->DuzenlenenMasaOzellik();
    bool kural = false, degisti = false;
    ApplyTableOptionChange(m_oyun, m_liste[size_t(i)].PaketNo, deger, r, kural, degisti, false);
    m_offline->SetDuzenlenenMasaOzellik(r);
    // This flag reflects the single change; BTamamClick sets it again from a comparison of the
    // whole record if it was given a restart timer.
    m_offline->SetOyunOzellikDegisti(degisti);
}

void TfrOyunOzellikleriVeMasaAcma::CbTiklandi(int i)
{
    // Only check rows may toggle, so an index that belongs to a value row is turned away.
    if (i < 0 || i >= int(m_liste.size()) || m_liste[size_t(i)].NesneTur != 1)
        return;
    popuplariGizle();
    if (m_mod == Mod::Online) {
        // Locks before the change is shown and sent, so no second tap can follow within kTimer1Ms.
        satirlariAc(false);
        Timer1->start(kTimer1Ms);
    }
    TOyunOzellikGorselNesneTur &oge = m_liste[size_t(i)];
    // The item holds the state and the widget copies it, so both agree even if the row's own
    // Checked had drifted.
    oge.secili = !oge.secili;
    if (auto *cb = qobject_cast<TIsikliResim *>(satir(i))) {
        cb->Checked = oge.secili;
        satirlar::CbResimYukle(cb);
    }
    // Some options affect others. The adjustment runs after the toggle, so that it sees the new
    // value.
    if (oge.ozeldurum == 1)
        AdjustBatakOptionItems(m_oyun, i, m_liste, m_mod == Mod::Offline);
    const uint8_t deger = oge.secili ? 1 : 0;
    // A dialog that opens a table takes neither branch: the choice stays in m_liste, and
    // BTamamClick reads it from there.
    if (m_mod == Mod::Online) {
        if (m_online.GonderimVeSetEtmeOrtak)
            m_online.GonderimVeSetEtmeOrtak(oge.PaketNo, deger);
    } else if (m_mod == Mod::Offline) {
        uygula(i, deger);
    }
}

void TfrOyunOzellikleriVeMasaAcma::DegerSatiriTiklandi(int i)
{
    TSecimListesi *p = popup(i);
    if (!p)
        return;
    // Closes the other lists but not this one, so the test below can tell whether this tap should
    // open or close it.
    popuplariGizle(i);
    if (p->isVisible()) {
        p->hide();
        return;
    }
    // Under the row: the title bar, then the shown rows up to this one.
    int n = 0;
    // Counts shown rows up to and including this one. With one hidden row above it, the row at
    // index 3 gives n = 3, and at scale 1 y = 30 + 3 * 37 = 141.
    for (int k = 0; k <= i && k < int(m_liste.size()); ++k)
        if (m_liste[size_t(k)].gorunur)
            ++n;
    int y = (m_rectEnUst ? m_rectEnUst->height() : 0) + RoundToInt(n * (satirH + ycarpan));
    // At the left edge under the row, kept on the screen: a list that would pass the screen's
    // bottom opens above its row instead, or, with no room there either, ends at the bottom.
    const int ekranH = m_kabuk && m_kabuk->DikeyEkranWVer(false) > 0 ? m_kabuk->DikeyEkranWVer(false)
                                                                    : window()->height();
    // The screen limit is measured in the window, while y is measured in the dialog; oy converts
    // between the two.
    const int oy = mapTo(window(), QPoint(0, 0)).y();
    if (oy + y + p->height() > ekranH) {
        // Moves up by the list and the row, so the list ends by the top of its row: with y = 141,
        // a list 100 high and a row of 36, ust is 5 and the list ends at 105.
        const int ust = y - p->height() - RoundToInt(satirH);
        y = oy + ust > 0 ? ust : ekranH - p->height() - oy - RoundToInt(2 * ycarpan);
    }
    // The list lies on the dialog: it stays inside it.
    y = std::clamp(y, 0, std::max(0, height() - p->height()));
    // The keyboard goes to the choice the row shows.
    const TOyunOzellikGorselNesneTur &oge = m_liste[size_t(i)];
    // The row's text is title, colon, space and value. Skipping the title's length plus 2 leaves
    // the value: from "Game: 11" the list gets "11".
    p->Goster(QPoint(0, y), oge.ekrandakiYazi.mid(oge.baslikYazi.size() + 2));
}

void TfrOyunOzellikleriVeMasaAcma::SecimYapildi(int i, int secimIndis)
{
    popuplariGizle();
    if (i < 0 || i >= int(m_liste.size()))
        return;
    TOyunOzellikGorselNesneTur &oge = m_liste[size_t(i)];
    // Checked against the item's own choices before one is read.
    if (secimIndis < 0 || secimIndis >= oge.popUpElemanlari.size())
        return;
    const QString secim = oge.popUpElemanlari[secimIndis];
    const QString yazi = oge.baslikYazi + QStringLiteral(": ") + secim;
    // Choosing the value already shown closes the list but causes no lock, no message and no write
    // to the surface.
    if (yazi == oge.ekrandakiYazi)
        return;
    oge.ekrandakiYazi = yazi;
    if (TMyButtonRect *s = satir(i))
        s->SetMyText(yazi);
    const int sayi = secim.toInt();
    // The item keeps the number as shown, limited to what a byte holds, while deger below may
    // differ: for King a choice of 20 leaves 20 here and passes on 1. A choice that is not a
    // number counts as 0.
    oge.seciliPopUpDeger = uint8_t(std::clamp(sayi, 0, 255));
    // The game length travels in its stored form (King's 12 and 20 as 0 and 1).
    const uint8_t deger = oge.degiskenNo == 3 ? StoredGameLength(m_oyun, sayi) : oge.seciliPopUpDeger;
    if (oge.ozeldurum == 1)
        AdjustBatakOptionItems(m_oyun, i, m_liste, m_mod == Mod::Offline);
    if (m_mod == Mod::Online) {
        // Unlike a check row, a value row locks only now, since the same choice again must not
        // cost a wait.
        satirlariAc(false);
        Timer1->start(kTimer1Ms);
        if (m_online.GonderimVeSetEtmeOrtak)
            m_online.GonderimVeSetEtmeOrtak(oge.PaketNo, deger);
    } else if (m_mod == Mod::Offline) {
        uygula(i, deger);
    }
}

// Shows a value that was set elsewhere. It updates item and row but neither locks nor sends, so a
// change that comes in does not go out again.
void TfrOyunOzellikleriVeMasaAcma::DegisenOzelligiGoster(uint8_t ozellikno, uint8_t deger)
{
    for (size_t k = 0; k < m_liste.size(); ++k) {
        TOyunOzellikGorselNesneTur &oge = m_liste[k];
        // Items are matched by packet number, not by index. The first match ends the search, and
        // an unknown number changes nothing.
        if (oge.PaketNo != ozellikno)
            continue;
        if (oge.NesneTur == 1) {
            oge.secili = deger == 1;
            if (auto *cb = qobject_cast<TIsikliResim *>(satir(int(k)))) {
                cb->Checked = oge.secili;
                satirlar::CbResimYukle(cb);
            }
        } else {
            // The reverse of StoredGameLength: the value arrives in its stored form and is turned
            // back into the length that the row shows.
            const int gosterilen = oge.degiskenNo == 3 ? ShownGameLength(m_oyun, deger) : deger;
            oge.seciliPopUpDeger = uint8_t(std::clamp(gosterilen, 0, 255));
            // Must have the same form as in SecimYapildi, which compares whole texts, and in
            // DegerSatiriTiklandi, which cuts the value out of it.
            oge.ekrandakiYazi = oge.baslikYazi + QStringLiteral(": ") + QString::number(gosterilen);
            if (TMyButtonRect *s = satir(int(k)))
                s->SetMyText(oge.ekrandakiYazi);
        }
        if (oge.ozeldurum == 1)
            AdjustBatakOptionItems(m_oyun, int(k), m_liste, false);
        return;
    }
}

void TfrOyunOzellikleriVeMasaAcma::kapat()
{
    if (TDmMyDialog *d = m_kabuk ? m_kabuk->MyDialog() : nullptr)
        d->frYokEtTimer(m_katman);
}

void TfrOyunOzellikleriVeMasaAcma::BTamamClick()
{
    // Stops a pending unlock and disables the whole dialog, so neither the rows nor a second press
    // of OK can act while it is on its way out.
    Timer1->stop();
    setEnabled(false);
    TDmMyDialog *d = m_kabuk ? m_kabuk->MyDialog() : nullptr;
    if (m_mod == Mod::MasaAcma) {
        // The record is put together from the items as they now stand; m_masa still holds the
        // defaults that the dialog started with.
        const TMasaRec yeni = TableOptionsFromItems(m_oyun, m_liste);
        TStreamPtr paket = BuildOpenTablePacket(m_oyun, yeni);
        if (d)
            d->GetFrame(m_katman, true);
        // The options and the packet go to the session together. Without a session nothing is sent
        // and a warning is logged.
        if (IOyunOturumu *o = m_kabuk ? m_kabuk->DMBaglantiIsleri() : nullptr)
            o->MasaAcmaIstegiGonder(yeni, std::move(paket));
        else
            qCWarning(lcTables) << "open-table request without a session";
        if (d)
            d->TimerMyShowHint(GetUiText(271), 0, ztZeminTiklanamaz, m_katman);
        // Table opening ends here without kapat, so this method does not request the removal of
        // the frame in that mode.
        return;
    }
    // The table lets go of the dialog before it closes, and the destructor then finds unut empty.
    if (m_mod == Mod::Online && m_online.unut) {
        const auto unut = std::move(m_online.unut);
        m_online.unut = nullptr;
        unut();
    }
    if (m_mod == Mod::Offline && m_offline && m_offlineYenidenBaslat) {
        // Compares the end state with the state on opening, so an option switched on and off again
        // counts as unchanged and starts no new game.
        const bool farkli = TableOptionsDiffer(m_offline->DuzenlenenMasaOzellik(), offlineMasaRecIlkHali);
        m_offline->SetOyunOzellikDegisti(farkli);
        // The timer belongs to the menu that opened this dialog and fires from the event loop,
        // after the close below has been requested.
        if (farkli)
            m_offlineYenidenBaslat->start();
    }
    kapat();
}

void TfrOyunOzellikleriVeMasaAcma::BiptalClick()
{
    // The other modes have already written or sent each change and show no Cancel. When a table is
    // being opened the choices live only in m_liste, so closing is enough to drop them.
    if (m_mod != Mod::MasaAcma)
        return;
    Timer1->stop();
    setEnabled(false);
    kapat();
}
