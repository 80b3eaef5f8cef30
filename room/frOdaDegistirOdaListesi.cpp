/*
 * Shows the rooms a player can move to and passes the chosen one to the room shell. Names come in
 * one by one through OdaStrEkle, which disables the list at the first row; SonradanAyarla then
 * sets the sizes and enables it. A tap on a row reaches OdaTiklandi, which runs the entry check
 * and either shows the refusal or hands the room over. The cancel button and Escape ask the dialog
 * module to close layer 1.
 */
#include "room/frOdaDegistirOdaListesi.h"

#include "common/Rounding.h"
#include "common/UiTexts.h"
#include "protocol/session/DMBaglantiIsleri.h"
#include "protocol/session/requests/RoomRequests.h"
#include "room/IOdaKabuk.h"
#include "room/LobiParcalari.h"
#include "room/RoomLog.h"
#include "ui/base/DockLayout.h"
#include "ui/base/LabelWidget.h"
#include "ui/base/RectWidget.h"
#include "ui/base/TextMetrics.h"
#include "ui/controls/ImageButtons.h"
#include "ui/controls/MyButtonRect.h"
#include "ui/controls/MyVertScrollBox.h"
#include "ui/dialogs/DialogKlavyesi.h"
#include "ui/dialogs/DmMyDialog.h"

using ui::Align;
using ui::DockLayout;

namespace {
// The room index of the entry check for a room change (never the first room).
constexpr uint8_t kDegisimOdaIndisi = 85;
} // namespace

// hh and fontS are computed before the widgets that use them. At a vertical factor of 1.0 the
// bottom strip is 38 px high, and the button's margins of 1 px above and below leave it the row
// height of 36.
TfrOdaDegistirOdaListesi::TfrOdaDegistirOdaListesi(IOdaKabuk &AltYapi)
    : m_kabuk(AltYapi), xcarpan(AltYapi.XCarpanVer()), ycarpan(AltYapi.YCarpanVer())
{
    setObjectName(QStringLiteral("frOdaDegistirOdaListesi%1").arg(m_kabuk.TekilIsimNumaraVer()));
    hh = 36 * ycarpan;
    fontS = CapFontSize(RoundToInt(12 * ycarpan));
    // The title strip of the lobby lists, "Oda Değiştir" as the menu entry that opens it: the
    // list says what it is on screen and to assistive technology (the dialog's name).
    RectEnUst = lobi::BaslikSeridi(this, GetUiText(176), RoundToInt(27 * ycarpan), CapFontSize(RoundToInt(16 * ycarpan)),
                                   5 * xcarpan, &LBaslik);
    recAlt = new ui::RectWidget(this);
    recAlt->setFillColor(0xFFD9D8D8);
    recAlt->resize(10, RoundToInt(hh + 2 * ycarpan));
    DockLayout::place(recAlt, this, Align::Bottom);
    QPointer<TfrOdaDegistirOdaListesi> ben(this);
    Biptal = new TMyButtonRect(GetUiText(29), QStringLiteral("Biptal"), 0, TMyButtonRectTur::brtButton, recAlt,
                               Align::HorzCenter, Qt::AlignCenter, fontS, 0, 0xFFF8F8F8, 0xFF36B8E8, 0xFFFFC038,
                               [ben](QObject *, int, const QString &) {
                                   if (ben)
                                       ben->BiptalClick();
                               },
                               false, true, QString());
    Biptal->resize(RoundToInt(60 * xcarpan), Biptal->height());
    ui::iptalTusuAta(this, Biptal); // Escape does what "İptal" does
    DockLayout::setMargins(Biptal, QMarginsF(0, ycarpan, 0, ycarpan));
    MySb = new TMyVertScrollBox(this);
    MySb->setAccessibleName(GetUiText(176)); // the list of rooms, named as the rankings' lists are
    MySb->SetYCarpan(ycarpan);
    DockLayout::place(MySb, this, Align::Client, QMarginsF(2 * xcarpan, 5 * ycarpan, 2 * xcarpan, 2 * ycarpan));
}

TfrOdaDegistirOdaListesi::~TfrOdaDegistirOdaListesi() = default;

void TfrOdaDegistirOdaListesi::SatirEkle(const QString &a, const QString &) { OdaStrEkle(a); }

// A row's number is also its position in m_odalar, so the click handler passes the number alone
// and Oda finds the row again. The list and m_index must grow together; a name over the limit
// changes neither.
void TfrOdaDegistirOdaListesi::OdaStrEkle(const QString &str)
{
    if (m_index >= kEnFazlaOda) {
        qCWarning(lcRoom) << "the other-rooms list is longer than" << kEnFazlaOda << "rows; the rest is left out";
        return;
    }
    // A disabled box takes no taps while it is being filled, so SonradanAyarla has to follow the
    // last row.
    if (m_index == 0)
        MySb->setEnabled(false);
    QPointer<TfrOdaDegistirOdaListesi> ben(this);
    auto *r = new MyRoundRect(str.left(100), m_index, nullptr, fontS, [ben](QObject *, int i, const QString &) {
        if (ben)
            ben->OdaTiklandi(i);
    });
    // Leaves the width of the scroll bar free; the floor of 10 px covers a box that is still very
    // narrow.
    r->resize(std::max(10, MySb->width() - TMyVertScrollBox::BarWidth), RoundToInt(hh));
    MySb->AddObj(r, 1, QMarginsF(0, 0, 0, 3 * ycarpan));
    m_odalar.push_back(r);
    ++m_index;
}

MyRoundRect *TfrOdaDegistirOdaListesi::Oda(int i) const
{
    return i >= 0 && size_t(i) < m_odalar.size() ? m_odalar[size_t(i)].data() : nullptr;
}

// In a strip 300 px wide the cancel button becomes 100 px wide, and the realign centres it again
// at that width.
void TfrOdaDegistirOdaListesi::SonradanAyarla()
{
    Biptal->resize(std::max(1, recAlt->width() / 3), Biptal->height());
    DockLayout::realign(recAlt);
    MySb->setEnabled(true);
    MySb->GorunurOlduBarlariAyarla();
}

void TfrOdaDegistirOdaListesi::resizeEvent(QResizeEvent *e)
{
    QWidget::resizeEvent(e);
    SonradanAyarla();
}

void TfrOdaDegistirOdaListesi::BiptalClick()
{
    if (TDmMyDialog *d = m_kabuk.MyDialog())
        d->frYokEtTimer(1);
}

// secili is set before the entry check and is not cleared here, so further taps are ignored
// whatever the check says. A missing row or session returns earlier, and a later tap can still
// work.
void TfrOdaDegistirOdaListesi::OdaTiklandi(int index)
{
    if (index < 0 || secili)
        return;
    MyRoundRect *r = Oda(index);
    TDMBaglantiIsleri *dmb = m_kabuk.Dmb();
    if (!r || !dmb)
        return;
    secili = true;
    // The label's text serves as the room name for the check and the shell, so it must hold
    // nothing but the name.
    const QString oda = r->GetMyLabel() ? r->GetMyLabel()->text() : QString();
    // An empty answer lets the player in; any other text is the reason shown to him. The check
    // gets the fixed index because a tap on the top row would pass 0, the first room, while the
    // shell below gets the real row number.
    const QString red = OdaGirisKontroller(*dmb, kDegisimOdaIndisi, oda);
    if (!red.isEmpty()) {
        if (TDmMyDialog *d = m_kabuk.MyDialog())
            d->TimerMyShowHint(red, 5000, ztZemineTiklanincaBeniYokEt, 1);
        return;
    }
    m_kabuk.BaskaOdayaGir(oda, index);
}
