/*
 * Builds the properties dialog of an online table and turns taps on its rows into option changes
 * that leave through a callback in the binding. Row 1 opens a popup of point limits; rows 2 to 5
 * are check rows. A tap that is let through shows the new value, disables the rows and hands an
 * option number and value to GonderimVeSetEtmeOrtak; the one-shot Timer1 enables them again.
 * DegisenOzelligiGoster works in the other direction and repaints a row without locking or
 * sending. The unut callback runs at most once, from BTamamClick or else from the destructor.
 */
#include "tables/frMasaOzellikleri.h"

#include "common/Rounding.h"
#include "common/UiTexts.h"
#include "protocol/TableOptions.h"
#include "tables/IAltYapiKabuk.h"
#include "ui/base/DockLayout.h"
#include "ui/base/ImageWidget.h"
#include "ui/controls/ImageButtons.h"
#include "ui/base/LabelWidget.h"
#include "ui/base/RectWidget.h"
#include "ui/controls/SatirEkleyici.h"
#include "ui/dialogs/DmMyDialog.h"
#include "ui/dialogs/DialogKlavyesi.h"

namespace {
// The tick of a check row from the shell's pictures (whatever image source the program has).
void tikKoy(IAltYapiKabuk &kabuk, TIsikliResim *cb)
{
    // Callers pass the result of a qobject_cast, which is null for a row that is gone or is not a
    // check row, so null simply means nothing to paint.
    if (!cb || !cb->image)
        return;
    // The picture follows cb->Checked, so callers set that first. If the shell returns a null
    // image, the row loads its own picture instead.
    const QImage i = kabuk.KaynaktanBitmapeYukle(satirlar::CbResimAdi(cb->Checked), true);
    if (!i.isNull())
        cb->image->setImage(i);
    else
        satirlar::CbResimYukle(cb);
}

constexpr ui::AlphaColor kBaslikRengi = 0xFF507ECA;
constexpr ui::AlphaColor kAltRengi = 0xFFD9D8D8;
} // namespace

QSize TfrMasaOzellikleri::Boyut(double XCarpan, double YCarpan)
{
    // The 255 units hold the 30 of the title, the 38 of the bottom bar and 187 for five rows of
    // 36, which leaves 7 for gaps. At a scale of 2 the dialog is 360 by 510.
    return QSize(RoundToInt(180 * XCarpan), RoundToInt(255 * YCarpan));
}

TfrMasaOzellikleri::TfrMasaOzellikleri(IAltYapiKabuk &kabuk, TMasaOzellikBaglami baglam, ui::Clock &saat)
    : QWidget(nullptr), m_kabuk(kabuk), m_baglam(std::move(baglam))
{
    setObjectName(QStringLiteral("frMasaOzellikleri%1").arg(kabuk.MyDialog() ? kabuk.MyDialog()->TekilisimNumaraVer() : 0));
    // A multiplier of zero or less would collapse every size below, so it counts as 1.
    xcarpan = kabuk.XCarpanVer() > 0 ? kabuk.XCarpanVer() : 1.0;
    ycarpan = kabuk.YCarpanVer() > 0 ? kabuk.YCarpanVer() : 1.0;
    resize(Boyut(xcarpan, ycarpan));
    Timer1 = saat.createTimer(this);
    Timer1->setSingleShot(true);
    Timer1->setHandler([this] { Timer1Timer(); });
    const int font = RoundToInt(kabuk.CihazaGoreFontVer(14));

    auto *zemin = new ui::RectWidget(this);
    zemin->setObjectName(QStringLiteral("RecZemin"));
    zemin->setFillColor(0xFFFFFFFF);
    zemin->setGeometry(rect());
    ui::DockLayout::place(zemin, this, ui::Align::Client);
    auto *ust = new ui::RectWidget(zemin);
    ust->setObjectName(QStringLiteral("RectEnUst"));
    ust->setFillColor(kBaslikRengi);
    ust->resize(width(), RoundToInt(30 * ycarpan));
    ui::DockLayout::place(ust, zemin, ui::Align::Top);
    m_rectEnUst = ust;
    auto *lBaslik = new ui::LabelWidget(GetUiText(425), ust);
    lBaslik->setObjectName(QStringLiteral("LBaslik"));
    lBaslik->setColor(0xFFFFFFFF);
    lBaslik->setFontSize(font);
    lBaslik->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    ui::DockLayout::place(lBaslik, ust, ui::Align::Client, QMarginsF(5 * xcarpan, 0, 0, 0));
    auto *alt = new ui::RectWidget(zemin);
    alt->setObjectName(QStringLiteral("recAlt"));
    alt->setFillColor(kAltRengi);
    alt->resize(width(), RoundToInt(38 * ycarpan));
    ui::DockLayout::place(alt, zemin, ui::Align::Bottom);
    m_bTamam = new TMyButtonRect(GetUiText(10), QStringLiteral("BTamam"), 1, TMyButtonRectTur::brtButton, alt,
                                 ui::Align::None, Qt::AlignCenter, font, 0, 0xFFF8F8F8, 0xFF36B8E8, 0xFFFFC038,
                                 [this](QObject *, int, const QString &) { BTamamClick(); }, false, true, QString());
    m_bTamam->setObjectName(QStringLiteral("BTamam"));
    m_bTamam->resize(RoundToInt(60 * xcarpan), alt->height() - 2 * RoundToInt(ycarpan));
    ui::DockLayout::place(m_bTamam, alt, ui::Align::HorzCenter, QMarginsF(0, ycarpan, 0, ycarpan));
    ui::iptalTusuAta(this, m_bTamam); // Escape does what "Tamam" does

    auto *sb = new QWidget(zemin);
    sb->setObjectName(QStringLiteral("Sb"));
    m_sb = sb;
    ui::DockLayout::place(sb, zemin, ui::Align::Client);
    ui::DockLayout::realign(zemin);
    // Kept unrounded in a field, because SinirSatiriTiklandi needs the same height later to place
    // the popup under row 1.
    satirH = 36 * ycarpan;
    satirlar::Olcu o;
    o.XCarpan = xcarpan;
    o.YCarpan = ycarpan;
    o.fontBoyutu = font;
    // Read from the member, since the constructor's parameter was already moved from in the
    // initializer list.
    const TMasaRec &m = m_baglam.MasaOzellik;
    m_satirlar[0] = satirlar::ButonEkle(sb, o, satirH, 0, PointLimitText(m.puansinir), QStringLiteral("MyBButonSinir"),
                                        1, [this](QObject *, int, const QString &) { SinirSatiriTiklandi(); }, 1, true);
    // Text number and current state of rows 2 to 5. The order must match kOzellikNo from its
    // second entry on: the third pair here (430, konusmayok) is row 4, and kOzellikNo[3] is 9, the
    // number sent for it.
    const std::array<std::pair<int, uint8_t>, 4> cb{{{428, m.izleyiciyeAcik}, {429, m.sessizIzleyici},
                                                     {430, m.konusmayok}, {431, m.ozelmasa}}};
    const std::array<const char *, 4> adlar{"iRizleyiciyeAcik", "iRSessizIzleyici", "iRKonusmaYok", "iROzelMasa"};
    for (int i = 0; i < 4; ++i) {
        // Row numbers start at 1 and row 1 is the point limit, so i = 0 is row 2 and is stored in
        // m_satirlar[1]. The lambda captures the row number, not i.
        const int satirNo = i + 2;
        m_satirlar[size_t(i + 1)] =
            satirlar::CbEkle(sb, o, GetUiText(cb[size_t(i)].first), QString::fromLatin1(adlar[size_t(i)]), satirH,
                             i + 1, cb[size_t(i)].second == 1,
                             [this, satirNo](const QString &, QObject *) { CbTiklandi(satirNo); }, true);
        // Replaces the tick with the shell's picture, the same way a later tap paints it.
        tikKoy(kabuk, qobject_cast<TIsikliResim *>(m_satirlar[size_t(i + 1)].data()));
    }
    ui::DockLayout::realign(sb);

    // The point limits, shown under the first row.
    auto *p = new TSecimListesi(this, QStringLiteral("MyPopUp"), QStringLiteral("MyPopUp_"),
                                QStringLiteral("Puan Sınırı"), PointLimitChoices(), 100, RoundToInt(130 * xcarpan),
                                RoundToInt(34 * ycarpan * 0.75), RoundToInt(font * 12.0 / 14.0),
                                [this](QObject *, int id, const QString &) { SinirSecildi(id); }, m_satirlar[0]);
    kabuk.GolgeYap(p, 45, 5, 0.6f, 0.2f);
    m_popup = p;

    // A user who is not the owner gets both the box and the single rows disabled; SahipOldu has to
    // undo both. m_ozelKapali stays false here, as SahipOldu sets it when ownership arrives.
    if (!m_baglam.sahip) {
        sb->setEnabled(false);
        for (auto &s : m_satirlar)
            if (s)
                s->SetEnable(false);
    } else if (m_baglam.ozelMasaIptal) {
        // Remembered in a flag because the lock disables all rows and Timer1Timer must know which
        // one to leave off when it opens them again.
        m_ozelKapali = true;
        m_satirlar[4]->SetEnable(false);
    }
}

TfrMasaOzellikleri::~TfrMasaOzellikleri()
{
    // Covers a dialog that goes away without its OK button. The callback is moved to a local and
    // the member cleared before the call, so a callback that leads back here finds nothing left to
    // run.
    if (m_baglam.unut) {
        const auto unut = std::move(m_baglam.unut);
        m_baglam.unut = nullptr;
        unut();
    }
}

TMyButtonRect *TfrMasaOzellikleri::satir(int satir) const
{
    // Row numbers are 1 to 5, the array is 0 to 4. The result is null for a number outside that
    // range and for a row widget that has been destroyed, so callers must check it.
    return satir >= 1 && satir <= 5 ? m_satirlar[size_t(satir - 1)].data() : nullptr;
}

bool TfrMasaOzellikleri::satirAcik(int s) const
{
    TMyButtonRect *b = satir(s);
    return b && b->isEnabled() && b->parentWidget() && b->parentWidget()->isEnabled();
}

bool TfrMasaOzellikleri::isaretli(int s) const
{
    auto *cb = qobject_cast<TIsikliResim *>(satir(s));
    return cb && cb->Checked;
}

QString TfrMasaOzellikleri::sinirYazisi() const { return m_satirlar[0] ? m_satirlar[0]->GetMyText() : QString(); }

bool TfrMasaOzellikleri::paraliIster(int s) const
{
    // Row 2 needs a paid member only at a table for two. Row 3 falls to the default and is open to
    // every owner.
    switch (s) {
    case 1:
    case 4:
    case 5:
        return true;
    case 2:
        return m_baglam.kackisilik == 2;
    default:
        return false;
    }
}

void TfrMasaOzellikleri::uyar()
{
    if (TDmMyDialog *d = m_kabuk.MyDialog())
        d->MyShowHint(GetUiText(243), 3000, ztZemineTiklanincaBeniYokEt, 2);
}

// Holds back further changes for kTimer1Ms after one was accepted. Only the rows are disabled, not
// the box around them, so Timer1Timer has only rows to enable.
void TfrMasaOzellikleri::kilitle()
{
    for (auto &s : m_satirlar)
        if (s)
            s->SetEnable(false);
    Timer1->start(kTimer1Ms);
}

void TfrMasaOzellikleri::Timer1Timer()
{
    Timer1->stop();
    for (int i = 0; i < 5; ++i)
        if (m_satirlar[size_t(i)] && !(i == 4 && m_ozelKapali))
            m_satirlar[size_t(i)]->SetEnable(true);
}

void TfrMasaOzellikleri::BTamamClick()
{
    // Without this stop a running lock could enable the rows again while the dialog waits to be
    // removed.
    Timer1->stop();
    // The table lets go of the dialog before the removal is requested; the destructor then finds
    // unut empty and does not call it again.
    if (m_baglam.unut) {
        const auto unut = std::move(m_baglam.unut);
        m_baglam.unut = nullptr;
        unut();
    }
    if (TDmMyDialog *d = m_kabuk.MyDialog())
        d->frYokEtTimer(1);
}

void TfrMasaOzellikleri::SinirSatiriTiklandi()
{
    // Membership is checked before the popup is touched, so other users see the hint and never the
    // list.
    if (!m_baglam.parali) {
        uyar();
        return;
    }
    // A second tap on the row closes the list again.
    if (m_popup->isVisible()) {
        m_popup->hide();
        return;
    }
    // The popup is a child of the dialog, so the position is relative to it: at scale 1 the
    // title's 30 plus 36 + 1 for the row gives y = 67. The row's text is passed along as the
    // current choice.
    m_popup->Goster(QPoint(0, (m_rectEnUst ? m_rectEnUst->height() : 0) + RoundToInt(satirH + ycarpan)),
                    m_satirlar[0] ? m_satirlar[0]->GetMyText() : QString());
}

void TfrMasaOzellikleri::SinirSecildi(int id)
{
    // Choice ids are the limit's index plus 100, so id 102 is stored and sent as 2. Other ids are
    // dropped before the subtraction.
    if (id < 100 || id > 103)
        return;
    const QString yazi = PointLimitText(id - 100);
    m_popup->hide();
    // Picking the limit already shown closes the list but neither locks the rows nor sends
    // anything.
    if (!m_satirlar[0] || m_satirlar[0]->GetMyText() == yazi)
        return;
    m_satirlar[0]->SetMyText(yazi);
    kilitle();
    m_baglam.MasaOzellik.puansinir = uint8_t(id - 100);
    if (m_baglam.GonderimVeSetEtmeOrtak)
        m_baglam.GonderimVeSetEtmeOrtak(8, uint8_t(id - 100));
}

void TfrMasaOzellikleri::CbTiklandi(int s)
{
    if (s < 2 || s > 5)
        return;
    m_popup->hide();
    // Checked before kilitle, so a refused tap costs the user no waiting time and leaves the tick
    // as it was.
    if (paraliIster(s) && !m_baglam.parali) {
        uyar();
        return;
    }
    kilitle();
    auto *cb = qobject_cast<TIsikliResim *>(satir(s));
    if (!cb)
        return;
    // The tick changes at once, without waiting for an answer, and the new state is what gets
    // sent: ticking row 5 sends option 7 with value 1.
    cb->Checked = !cb->Checked;
    tikKoy(m_kabuk, cb);
    if (m_baglam.GonderimVeSetEtmeOrtak)
        m_baglam.GonderimVeSetEtmeOrtak(kOzellikNo[size_t(s - 1)], cb->Checked ? 1 : 0);
}

void TfrMasaOzellikleri::DegisenOzelligiGoster(uint8_t ozellikno, uint8_t deger)
{
    // Option 8 is the point limit, the only one with a text instead of a tick. Values above 3 have
    // no choice in the list and leave the row as it is.
    if (ozellikno == 8) {
        if (m_satirlar[0] && deger <= 3)
            m_satirlar[0]->SetMyText(PointLimitText(deger));
        return;
    }
    // Looks the row up backwards through kOzellikNo: option 9 is found at index 3, which is row 4.
    // A number not in the table changes nothing.
    for (int s = 2; s <= 5; ++s)
        if (kOzellikNo[size_t(s - 1)] == ozellikno)
            if (auto *cb = qobject_cast<TIsikliResim *>(satir(s))) {
                cb->Checked = deger == 1;
                tikKoy(m_kabuk, cb);
            }
}

void TfrMasaOzellikleri::SahipOldu(bool parali, bool ozelMasaIptal)
{
    m_baglam.sahip = true;
    m_baglam.parali = parali;
    m_baglam.ozelMasaIptal = ozelMasaIptal;
    // Must be set before the timer check below, because a running lock reads this flag when it
    // ends and would otherwise enable the private row.
    m_ozelKapali = ozelMasaIptal;
    if (m_sb)
        m_sb->setEnabled(true);
    // A lock still running opens the rows itself when it ends.
    if (Timer1->isActive())
        return;
    for (int i = 0; i < 5; ++i)
        if (m_satirlar[size_t(i)])
            m_satirlar[size_t(i)]->SetEnable(!(i == 4 && m_ozelKapali));
}
