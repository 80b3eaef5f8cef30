/*
 * Shows three room-side dialogs: the list of waiting messages, the reader for one message, and the
 * friend list with its actions. Both lists are filled row by row through Ekle, which selects the
 * first row, and a tap moves the selection held in secili. The buttons act on that selection: they
 * send a request over the session, or open a further dialog on layer 2. Sizes given in the
 * constructors are provisional; SonradanAyarla works out the real ones from the frame and runs
 * again on each resize. Session and dialog module are fetched from the shell at the moment of use
 * and may be null.
 */
#include "room/frOfflineMesajBasliklari.h"

#include "common/Rounding.h"
#include "common/UiTexts.h"
#include "protocol/session/DMBaglantiIsleri.h"
#include "protocol/session/requests/LobbyRequests.h"
#include "room/IOdaKabuk.h"
#include "room/LobiParcalari.h"
#include "room/RoomLog.h"
#include "ui/controls/SatirKlavyesi.h"
#include "ui/base/DockLayout.h"
#include "ui/base/LabelWidget.h"
#include "ui/base/RectWidget.h"
#include "ui/base/TextMetrics.h"
#include "ui/controls/MyButtonRect.h"
#include "ui/controls/MyVertScrollBox.h"
#include "ui/dialogs/DialogKlavyesi.h"
#include "ui/dialogs/DmMyDialog.h"
#include "ui/frOfflineMesajYaz.h"

#include <QPlainTextEdit>

#include <algorithm>

using ui::Align;
using ui::DockLayout;

namespace {

// The prefixes of the row names; Ekle appends a number to them. For message rows satirIndisi turns
// the name back into an index, so both sides must use the same constant.
const QString kBaslikSatiri = QStringLiteral("Lbioff");
const QString kArkadasSatiri = QStringLiteral("Lbiark");
// Network texts shown in a row are cut to this many characters.
constexpr int kNickEnFazla = 64;

// A list row's index, read back from its name after the prefix; -1 when there is none.
int satirIndisi(const TIsikliResim *r, const QString &onEk)
{
    if (!r || !r->objectName().startsWith(onEk))
        return -1;
    // "Lbioff12" gives 12, while a bare "Lbioff" leaves an empty rest that is no number and gives
    // -1.
    bool ok = false;
    const int i = r->objectName().mid(onEk.size()).toInt(&ok);
    return ok ? i : -1;
}

// The title strip and the bottom strip follow the frame's height (a sixth each, at most enBuyuk).
void seritleriAyarla(QWidget *frm, ui::RectWidget *ust, ui::RectWidget *alt, int enBuyuk)
{
    // A frame 240 high gives a sixth of 40, which a limit of 30 cuts to 30. The lower bound of 1
    // keeps a frame without height from giving empty strips. The realign is needed because the
    // widgets docked between the strips must take up the changed space.
    const int h = std::max(1, std::min(RoundToInt(frm->height() / 6.0), enBuyuk));
    ust->resize(ust->width(), h);
    alt->resize(alt->width(), h);
    DockLayout::realign(frm);
}

} // namespace

// The name is cut before the time is added, so a long sender cannot push the time out of the
// caption. In the format mm is the minutes and MM the month, so the case matters.
QString OfflineBaslikMetni(const TMesaj &m)
{
    return m.Kimden.left(kNickEnFazla) + QStringLiteral("     ") + m.zaman.toString(QStringLiteral("hh:mm dd\\MM\\yy"));
}

// ---------------------------------------------------------------- headers

TfrOfflineMesajBasliklari::TfrOfflineMesajBasliklari(IOdaKabuk &kabuk)
    : AltYapi(kabuk), xcarpan(kabuk.XCarpanVer()), ycarpan(kabuk.YCarpanVer())
{
    setObjectName(QStringLiteral("frOfflineMesajBasliklari%1").arg(AltYapi.TekilIsimNumaraVer()));
    RectEnUst = lobi::BaslikSeridi(this, GetUiText(315), RoundToInt(30 * ycarpan),
                                   CapFontSize(RoundToInt(16 * ycarpan)), 5 * xcarpan, &LBaslik);
    recAlt = lobi::AltSerit(this, RoundToInt(30 * ycarpan));
    const int fs = CapFontSize(RoundToInt(12 * ycarpan));
    QPointer<TfrOfflineMesajBasliklari> ben(this);
    BOku = lobi::Dugme(recAlt, GetUiText(314), QStringLiteral("BOku"), fs, [ben] {
        if (ben)
            ben->BOkuClick();
    });
    BIptal = lobi::Dugme(recAlt, GetUiText(29), QStringLiteral("BIptal"), fs, [ben] {
        if (ben)
            ben->BIptalClick();
    });
    // Both keys dock to the left in this order. The width is a first value that SonradanAyarla
    // replaces.
    for (TMyButtonRect *b : {BOku, BIptal}) {
        b->resize(RoundToInt(100 * xcarpan), b->height());
        DockLayout::place(b, recAlt, Align::Left, QMarginsF(4 * xcarpan, 4 * ycarpan, 0, 4 * ycarpan));
    }
    Lb = new TMyVertScrollBox(this);
    Lb->setObjectName(QStringLiteral("Lb"));
    Lb->setAccessibleName(GetUiText(315));
    Lb->SetYCarpan(ycarpan);
    DockLayout::place(Lb, this, Align::Client, QMarginsF(4 * ycarpan, 4 * ycarpan, 4 * ycarpan, 4 * ycarpan));
}

TfrOfflineMesajBasliklari::~TfrOfflineMesajBasliklari() = default;

// An index outside the list, or a row already destroyed, gives nullptr.
TIsikliResim *TfrOfflineMesajBasliklari::SatirVer(int i) const
{
    return i >= 0 && size_t(i) < m_satirlar.size() ? m_satirlar[size_t(i)].data() : nullptr;
}

// Liste and m_satirlar grow together, and the number in a row's name is its index in Liste.
// BOkuClick relies on this to find the message of a row, so entries must not be removed or
// reordered without renaming the rows.
void TfrOfflineMesajBasliklari::Ekle(const TMesaj &Mesaj)
{
    if (int(Liste.size()) >= kEnFazlaSatir) {
        qCWarning(lcRoom) << "an offline-message list longer than" << kEnFazlaSatir << "rows; the rest is left out";
        return;
    }
    Liste.push_back(Mesaj);
    const int i = int(Liste.size()) - 1;
    const bool ilk = i == 0;
    QPointer<TfrOfflineMesajBasliklari> ben(this);
    TIsikliResim *r = lobi::SecimSatiri(nullptr, OfflineBaslikMetni(Mesaj), kBaslikSatiri + QString::number(i),
                                        CapFontSize(RoundToInt(14 * ycarpan)), RoundToInt(36 * ycarpan), ilk,
                                        [ben](TIsikliResim *s) {
                                            if (ben)
                                                ben->SatirTiklandi(s);
                                        });
    // The width leaves room for the scroll bar, and the minimum of 10 covers a list that has no
    // real width yet.
    r->resize(std::max(10, Lb->width() - TMyVertScrollBox::BarWidth), RoundToInt(36 * ycarpan));
    Lb->AddObj(r, 1, QMarginsF(0, 0, 0, 2 * ycarpan));
    m_satirlar.push_back(r);
    // The first row was created as selected (ilk), so secili has to follow, or "Read" would find
    // nothing chosen.
    if (ilk)
        secili = r;
}

// The limit passed here is the full height, so the strips take their sixth uncut: 40 in a frame of
// 240.
void TfrOfflineMesajBasliklari::SonradanAyarla()
{
    seritleriAyarla(this, RectEnUst, recAlt, height());
    const double m = DockLayout::marginsOf(BOku).left();
    // Two keys share the strip with three gaps: left, between and right. A strip of 400 with a
    // margin of 4 gives (400 - 12) / 2 = 194 for each.
    const int w = std::max(1, RoundToInt((recAlt->width() - 3 * m) / 2));
    BOku->resize(w, BOku->height());
    BIptal->resize(w, BIptal->height());
    DockLayout::realign(recAlt);
    Lb->GorunurOlduBarlariAyarla();
}

void TfrOfflineMesajBasliklari::resizeEvent(QResizeEvent *e)
{
    QWidget::resizeEvent(e);
    SonradanAyarla();
}

// A greyed row was already asked for and cannot be selected again.
void TfrOfflineMesajBasliklari::SatirTiklandi(TIsikliResim *satir)
{
    if (!satir || satir == secili || !satir->GetEnabled())
        return;
    lobi::Isaretle(secili, false);
    lobi::Isaretle(satir, true);
    secili = satir;
}

// The row is unmarked, greyed and dropped from the selection before the request goes out, so a
// second press cannot ask for the same message. The next read needs a new tap on a row.
void TfrOfflineMesajBasliklari::BOkuClick()
{
    if (!secili)
        return;
    TIsikliResim *r = secili;
    lobi::Isaretle(r, false);
    r->SetEnable(false);
    secili = nullptr;
    // The index comes from a name, so it is checked against Liste before it is used.
    const int i = satirIndisi(r, kBaslikSatiri);
    TDMBaglantiIsleri *dmb = AltYapi.Dmb();
    if (i < 0 || size_t(i) >= Liste.size() || !dmb)
        return;
    // Sender and zamanDeger name the message to the server. Both come from the stored record, not
    // from the caption, whose sender may be cut.
    OfflineMesajOkuGonder(*dmb, Liste[size_t(i)].Kimden, Liste[size_t(i)].zamanDeger);
}

void TfrOfflineMesajBasliklari::BIptalClick()
{
    if (TDmMyDialog *d = AltYapi.MyDialog())
        d->frYokEtTimer(1);
}

// ---------------------------------------------------------------- reader

TfrOfflineMesajOku::TfrOfflineMesajOku(IOdaKabuk &kabuk, const QString &Gonderen, const QString &tarihstr,
                                       const QString &mesaj)
    : AltYapi(kabuk), ycarpan(kabuk.YCarpanVer())
{
    setObjectName(QStringLiteral("frOfflineMesajOku%1").arg(AltYapi.TekilIsimNumaraVer()));
    RectEnUst = lobi::BaslikSeridi(this, GetUiText(175), RoundToInt(30 * ycarpan),
                                   CapFontSize(RoundToInt(16 * ycarpan)), 5 * AltYapi.XCarpanVer(), &LBaslik);
    recAlt = lobi::AltSerit(this, RoundToInt(30 * ycarpan));
    QPointer<TfrOfflineMesajOku> ben(this);
    BTamam = lobi::Dugme(recAlt, GetUiText(10), QStringLiteral("BTamam"), CapFontSize(RoundToInt(12 * ycarpan)), [ben] {
        if (ben)
            ben->BTamamClick();
    });
    BTamam->resize(RoundToInt(80 * AltYapi.XCarpanVer()), BTamam->height());
    DockLayout::place(BTamam, recAlt, Align::HorzCenter, QMarginsF(0, 3 * ycarpan, 0, 3 * ycarpan));
    M1 = new QPlainTextEdit(this);
    M1->setObjectName(QStringLiteral("M1"));
    M1->setAccessibleName(GetUiText(175));
    M1->setReadOnly(true);
    M1->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    QFont f = M1->font();
    f.setPixelSize(CapFontSize(RoundToInt(14 * ycarpan)));
    M1->setFont(f);
    // Plain text: whatever the sender wrote is shown as it is.
    M1->setPlainText(Gonderen + QLatin1Char('\n') + tarihstr + QStringLiteral("\n\n\n") + mesaj);
    DockLayout::place(M1, this, Align::Client, QMarginsF(4 * ycarpan, 4 * ycarpan, 4 * ycarpan, 4 * ycarpan));
}

TfrOfflineMesajOku::~TfrOfflineMesajOku() = default;

// The text includes the sender and date lines above the message.
QString TfrOfflineMesajOku::Metin() const { return M1->toPlainText(); }

// "OK" takes a third of the strip, so 80 in a strip 240 wide; the realign then centres it again.
void TfrOfflineMesajOku::SonradanAyarla()
{
    seritleriAyarla(this, RectEnUst, recAlt, height());
    BTamam->resize(std::max(1, recAlt->width() / 3), BTamam->height());
    DockLayout::realign(recAlt);
}

void TfrOfflineMesajOku::resizeEvent(QResizeEvent *e)
{
    QWidget::resizeEvent(e);
    SonradanAyarla();
}

// Closes layer 2, so the list below on layer 1 stays open.
void TfrOfflineMesajOku::BTamamClick()
{
    if (TDmMyDialog *d = AltYapi.MyDialog())
        d->frYokEtTimer(2);
}

// ---------------------------------------------------------------- friends

TfrArkadasListem::TfrArkadasListem(IOdaKabuk &kabuk, std::function<void()> birakildi)
    : AltYapi(kabuk), xcarpan(kabuk.XCarpanVer()), ycarpan(kabuk.YCarpanVer()), m_birakildi(std::move(birakildi))
{
    setObjectName(QStringLiteral("frArkadasListem%1").arg(AltYapi.TekilIsimNumaraVer()));
    const int fs = CapFontSize(RoundToInt(12 * ycarpan));
    RectEnUst = lobi::BaslikSeridi(this, GetUiText(174), RoundToInt(30 * ycarpan),
                                   CapFontSize(RoundToInt(16 * ycarpan)), 5 * xcarpan, &LBaslik);
    recAlt = lobi::AltSerit(this, RoundToInt(30 * ycarpan));
    QPointer<TfrArkadasListem> ben(this);
    BTamam = lobi::Dugme(recAlt, GetUiText(10), QStringLiteral("BTamam"), fs, [ben] {
        if (ben)
            ben->BTamamClick();
    });
    BTamam->resize(RoundToInt(80 * xcarpan), BTamam->height());
    // Its "Tamam" closes it beside the three keys of a friend: Escape does what "Tamam" does.
    ui::iptalTusuAta(this, BTamam);
    DockLayout::place(BTamam, recAlt, Align::HorzCenter, QMarginsF(0, 4 * ycarpan, 0, 4 * ycarpan));

    // The right-hand column for the action keys. Its width is provisional; SonradanAyarla gives it
    // two fifths of the dialog.
    LySag = new QWidget(this);
    LySag->setObjectName(QStringLiteral("LySag"));
    LySag->resize(RoundToInt(120 * xcarpan), 10);
    DockLayout::place(LySag, this, Align::Right, QMarginsF(4 * ycarpan, 4 * ycarpan, 4 * ycarpan, 0));
    // One table row per action: where to store the holder and the button, the object name, the
    // text number and the bottom margin. The pointers to the members let one loop fill all three
    // pairs.
    struct TDugme
    {
        QWidget **ly;
        TMyButtonRect **b;
        const char *ad;
        int metin;
        double alt;
    };
    const TDugme dugmeler[] = {{&LyMesajGonder, &MyBRMesajGonder, "MyBRMesajGonder", 316, 2},
                               {&LyNeZamanGirmis, &MyBRNeZamanGirmis, "MyBRNeZamanGirmis", 317, 2},
                               {&LyCikart, &MyBRCikart, "MyBRCikart", 318, 0}};
    // Starts at 1 because the numbers are the cases of DugmeTiklandi. It also gives the holders
    // the rising positions 40, 80 and 120 before they are docked.
    int indis = 1;
    for (const TDugme &d : dugmeler) {
        *d.ly = new QWidget(LySag);
        (*d.ly)->resize(10, RoundToInt(36 * ycarpan));
        (*d.ly)->move(0, indis * 40);
        DockLayout::place(*d.ly, LySag, Align::Top, QMarginsF(0, 0, 0, d.alt * ycarpan));
        // The lambda needs its own copy of the number, since indis moves on with the loop.
        const int i = indis++;
        *d.b = new TMyButtonRect(GetUiText(d.metin), QLatin1String(d.ad), i, TMyButtonRectTur::brtButton, *d.ly,
                                 Align::Client, Qt::AlignCenter, fs, 0, lobi::kNormalRenk, lobi::kSeciliRenk,
                                 lobi::kMesajRenk,
                                 [ben, i](QObject *, int, const QString &) {
                                     if (ben)
                                         ben->DugmeTiklandi(i);
                                 },
                                 false, true, QString());
        (*d.b)->setAccessibleName(GetUiText(d.metin));
    }
    // The keys of a friend are a menu: Up, Down, Home and End move over them.
    ui::satirKlavyesiKur(LySag, LySag);
    Lb = new TMyVertScrollBox(this);
    Lb->setObjectName(QStringLiteral("Lb"));
    Lb->setAccessibleName(GetUiText(174));
    Lb->SetYCarpan(ycarpan);
    DockLayout::place(Lb, this, Align::Client, QMarginsF(4 * ycarpan, 4 * ycarpan, 4 * ycarpan, 4 * ycarpan));
}

// Runs on every way the dialog can go, before QWidget deletes the children, so the holder of a
// pointer to the dialog can drop it.
TfrArkadasListem::~TfrArkadasListem()
{
    if (m_birakildi)
        m_birakildi();
}

// Counts the rows that still exist, since an entry turns null when its widget is destroyed
// elsewhere.
int TfrArkadasListem::SatirAdet() const
{
    int n = 0;
    for (const auto &r : m_satirlar)
        n += r ? 1 : 0;
    return n;
}

// The index counts living rows: with the entries A, null, C the index 1 gives C.
TIsikliResim *TfrArkadasListem::SatirVer(int i) const
{
    int n = 0;
    for (const auto &r : m_satirlar) {
        if (!r)
            continue;
        if (n++ == i)
            return r.data();
    }
    return nullptr;
}

// adet counts the rows ever added and is not lowered by a removal. The names therefore stay
// unique, starting with "Lbiark1", and the limit covers removed friends too.
void TfrArkadasListem::Ekle(const QString &Nick)
{
    if (adet >= kEnFazlaSatir) {
        qCWarning(lcRoom) << "a friend list longer than" << kEnFazlaSatir << "rows; the rest is left out";
        return;
    }
    ++adet;
    const bool ilk = adet == 1;
    QPointer<TfrArkadasListem> ben(this);
    TIsikliResim *r = lobi::SecimSatiri(nullptr, Nick.left(kNickEnFazla), kArkadasSatiri + QString::number(adet),
                                        CapFontSize(RoundToInt(14 * ycarpan)), RoundToInt(36 * ycarpan), ilk,
                                        [ben](TIsikliResim *s) {
                                            if (ben)
                                                ben->SatirTiklandi(s);
                                        });
    r->resize(std::max(10, Lb->width() - TMyVertScrollBox::BarWidth), RoundToInt(36 * ycarpan));
    Lb->AddObj(r, 1, QMarginsF(0, 0, 0, 2 * ycarpan));
    m_satirlar.push_back(r);
    if (ilk)
        secili = r;
}

// Here the strips are limited to 30 times the factor: at factor 1 a frame 150 high gets strips of
// 25, one of 300 gets 30 instead of 50.
void TfrArkadasListem::SonradanAyarla()
{
    seritleriAyarla(this, RectEnUst, recAlt, RoundToInt(30 * ycarpan));
    BTamam->resize(std::max(1, recAlt->width() / 3), BTamam->height());
    DockLayout::realign(recAlt);
    // Two fifths of the width, 200 of 500. The frame is realigned afterwards because the list
    // fills what the column leaves, and the scroll bars are set last, once the list has its size.
    LySag->resize(std::max(1, RoundToInt(width() * 2.0 / 5)), LySag->height());
    DockLayout::realign(this);
    Lb->GorunurOlduBarlariAyarla();
}

void TfrArkadasListem::resizeEvent(QResizeEvent *e)
{
    QWidget::resizeEvent(e);
    SonradanAyarla();
}

void TfrArkadasListem::SatirTiklandi(TIsikliResim *satir)
{
    if (!satir || satir == secili)
        return;
    lobi::Isaretle(secili, false);
    lobi::Isaretle(satir, true);
    secili = satir;
}

// Works on the selected friend, whose name is read back from the row's text. Nothing happens
// without a selection, which is the state after a removal until another row is tapped.
void TfrArkadasListem::DugmeTiklandi(int indis)
{
    if (!secili)
        return;
    const QString nick = secili->GetMyText();
    TDmMyDialog *d = AltYapi.MyDialog();
    TDMBaglantiIsleri *dmb = AltYapi.Dmb();
    switch (indis) {
    case 1: {
        if (!d)
            return;
        // The composer may stay open after the session is gone, so the session is watched through
        // a QPointer and its end becomes an error text for the user instead of a call on a dead
        // object.
        QPointer<TDMBaglantiIsleri> oturum(dmb);
        auto *f = new TfrOfflineMesajYaz(
                d,
                [oturum](const QString &kime, const QString &mesaj) {
                    return oturum ? OfflineMesajGonder(*oturum, kime, mesaj)
                                  : QStringLiteral("Sunucuya bağlı değilsiniz; mesaj gönderilemedi.");
                },
                xcarpan, ycarpan, AltYapi.TekilIsimNumaraVer(), nick, 2);
        d->MyFrameDialog(f, 0, 0, false, 2, 0, RoundToInt(300 * xcarpan), RoundToInt(192 * ycarpan), true);
        // Called after the dialog module has taken the composer in, so the layout works with the
        // size asked for above.
        f->SonradanAyarla();
        return;
    }
    case 2:
        // A greyed button means a question is already on its way. It stays grey until
        // NeZamanGirmisAc enables it.
        if (!dmb || !MyBRNeZamanGirmis->GetEnabled())
            return;
        MyBRNeZamanGirmis->SetEnable(false);
        NezamanGirmisGonder(*dmb, nick);
        return;
    case 3: {
        if (!d)
            return;
        QPointer<TfrArkadasListem> ben(this);
        // The id "1" comes back with the answer, and CikartOnaylandi ignores other ids. The friend
        // is removed there, not here.
        d->MyMsgdialog(nick + QStringLiteral(" ") + GetUiText(201), 10000, QStringLiteral("1"), this,
                       [ben](const QString &id, TDialogResult_ sonuc) {
                           if (ben)
                               ben->CikartOnaylandi(id, sonuc == drTamam);
                       },
                       2);
        return;
    }
    default:
        return;
    }
}

// The name is copied and secili cleared before the row goes, since secili is a plain pointer and
// would be left pointing at a deleted widget. The row disappears at once, without waiting for an
// answer from the server, and no other row is selected in its place.
void TfrArkadasListem::CikartOnaylandi(const QString &id, bool tamam)
{
    if (!tamam || id != QLatin1String("1") || !secili)
        return;
    TIsikliResim *r = secili;
    secili = nullptr;
    const QString nick = r->GetMyText();
    m_satirlar.erase(std::remove(m_satirlar.begin(), m_satirlar.end(), QPointer<TIsikliResim>(r)), m_satirlar.end());
    // The list gives the row up before it is hidden and deleted. The deletion is left to the event
    // loop, so events still under way for the row do not meet a destroyed object.
    Lb->RemoveObj(r);
    r->hide();
    r->deleteLater();
    if (TDMBaglantiIsleri *dmb = AltYapi.Dmb())
        ArkadasListemdenCikartGonder(*dmb, nick);
}

void TfrArkadasListem::NeZamanGirmisAc()
{
    // Ends the wait begun by the second action, so the question can be asked again.
    if (MyBRNeZamanGirmis)
        MyBRNeZamanGirmis->SetEnable(true);
}

void TfrArkadasListem::BTamamClick()
{
    if (TDmMyDialog *d = AltYapi.MyDialog())
        d->frYokEtTimer(1);
}
