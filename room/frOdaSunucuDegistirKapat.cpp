/*
 * Offers the ways out of a room and runs the chosen one through the shell. The constructor picks
 * the options by tur and gives each button a numeric code; a press carries that code to
 * HandleChangeCloseOption, which locks the options, asks the room screen whether leaving is
 * allowed where the code needs it, and calls the shell. The room screen is fetched through
 * m_odaEkrani at the moment of use and is not kept. Button callbacks hold a QPointer to the menu,
 * so a press delivered after its destruction does nothing.
 */
#include "room/frOdaSunucuDegistirKapat.h"

#include "common/Rounding.h"
#include "common/UiTexts.h"
#include "protocol/session/DMBaglantiIsleri.h"
#include "protocol/session/requests/TableRequests.h"
#include "room/IOdaKabuk.h"
#include "room/RoomLog.h"
#include "room/frTabAnaOdaIci.h"
#include "ui/base/DockLayout.h"
#include "ui/base/LabelWidget.h"
#include "ui/base/RectWidget.h"
#include "ui/base/TextMetrics.h"
#include "ui/controls/MyButtonRect.h"
#include "ui/controls/SatirKlavyesi.h"
#include "ui/dialogs/DmMyDialog.h"
#include "ui/dialogs/DialogKlavyesi.h"

#include <QResizeEvent>
#include <QCoreApplication>
#include <QTimer>

using ui::Align;
using ui::DockLayout;

// The position says where a button stands, the code what it does. With tur 1, an Okey game, more
// than one server, a single-player mode and a platform other than iOS, positions 1, 2 and 3 get
// the codes 0, 5 and 2. Any tur other than 1 gives the codes 3 and 4.
TfrOdaSunucuDegistirKapat::TfrOdaSunucuDegistirKapat(IOdaKabuk &AltYapi, std::function<TfrTabAnaOdaIci *()> odaEkrani,
                                                     uint8_t tur)
    : m_kabuk(AltYapi), m_odaEkrani(std::move(odaEkrani)), xcarpan(AltYapi.XCarpanVer()), ycarpan(AltYapi.YCarpanVer())
{
    // The name has to be set before the style sheet reads it back: the selector by name keeps the
    // white background on this widget and off its children.
    setObjectName(QStringLiteral("frOdaSunucuDegistirKapat%1").arg(m_kabuk.TekilIsimNumaraVer()));
    setAttribute(Qt::WA_StyledBackground, true);
    setStyleSheet(QStringLiteral("#%1 { background: white; }").arg(objectName()));
    RectEnUst = new ui::RectWidget(this);
    RectEnUst->setFillColor(0xFF507ECA);
    LBaslik = new ui::LabelWidget(GetUiText(tur == 1 ? 296 : 297), RectEnUst);
    LBaslik->setObjectName(QStringLiteral("LBaslik")); // the dialog's name for assistive technology
    LBaslik->setColor(0xFFFFFFFF);
    LBaslik->setFontSize(CapFontSize(16 * ycarpan));
    recAlt = new ui::RectWidget(this);
    recAlt->setFillColor(0xFFD9D8D8);
    QPointer<TfrOdaSunucuDegistirKapat> ben(this);
    const TOyunNo oyun = m_kabuk.oyunNo();
    TDMBaglantiIsleri *dmb = m_kabuk.Dmb();
    if (tur == 1) {
        // Without a session this is false, so an Okey game then gets code 0.
        const bool tekSunucu = dmb && dmb->TekSunucuVarmis;
        if (IsOkeyFamily(oyun) && !tekSunucu)
            AddChangeCloseOption(1, GetUiText(298), 0);
        else
            AddChangeCloseOption(1, GetUiText(176), 1);
        // konum moves on only when the single-player option is added, so the close option takes
        // position 3 with it and position 2 without it, and no gap is left.
        int konum = 2;
        const bool ios = m_kabuk.MyPlatForm() == xxIOS;
        if (HasSinglePlayerMode(oyun, m_kabuk.MyPlatForm())) {
            AddChangeCloseOption(konum, GetUiText(357), 5);
            // No start screen to go back to after a sign-in through the social app.
            if (m_kabuk.SosyalUygulamadanGirdim())
                Butonlar[size_t(konum)]->SetEnable(false);
            ++konum;
        }
        if (!ios)
            AddChangeCloseOption(konum, GetUiText(299), 2);
    } else {
        AddChangeCloseOption(1, GetUiText(176), 3);
        AddChangeCloseOption(2, GetUiText(300), 4);
    }
    // Made after the options: Tab goes down the dialog as it is seen, "İptal" at the bottom last.
    Biptal = new TMyButtonRect(GetUiText(29), QStringLiteral("Biptal"), 0, TMyButtonRectTur::brtButton, recAlt,
                               Align::None, Qt::AlignCenter, CapFontSize(14 * ycarpan), 0, 0xFFF8F8F8, 0xFF36B8E8,
                               0xFFFFC038,
                               [ben](QObject *, int, const QString &) {
                                   if (ben)
                                       ben->BiptalClick();
                               },
                               false, true, QString());
    ui::iptalTusuAta(this, Biptal); // Escape does what "İptal" does
    // Up, Down, Home and End move over the options and "İptal", as in every menu.
    ui::satirKlavyesiKur(this, this);
}

TfrOdaSunucuDegistirKapat::~TfrOdaSunucuDegistirKapat() { m_odaEkrani = nullptr; }

// konum must be 1 to 3. Slot 0 of the four-element array stays empty so that the position is the
// index. The button is a child of this widget and is deleted with it; the slot only watches it.
void TfrOdaSunucuDegistirKapat::AddChangeCloseOption(int konum, const QString &baslik, int kod)
{
    QPointer<TfrOdaSunucuDegistirKapat> ben(this);
    auto *b = new TMyButtonRect(baslik, QStringLiteral("xxsecenek%1").arg(konum), kod, TMyButtonRectTur::brtButton,
                                this, Align::None, Qt::AlignCenter, CapFontSize(14 * ycarpan), 0, 0xFFF8F8F8,
                                0xFF36B8E8, 0xFFFFC038,
                                [ben](QObject *, int k, const QString &) {
                                    if (ben)
                                        ben->HandleChangeCloseOption(k);
                                },
                                false, true, QString());
    Butonlar[size_t(konum)] = b;
}

// The range is checked before the array is read, so an outside position gives nullptr.
TMyButtonRect *TfrOdaSunucuDegistirKapat::Buton(int konum) const
{
    return konum >= 1 && konum <= 3 ? Butonlar[size_t(konum)].data() : nullptr;
}

int TfrOdaSunucuDegistirKapat::ButonSayisi() const
{
    int n = 0;
    for (int i = 1; i <= 3; ++i)
        n += Butonlar[size_t(i)] ? 1 : 0;
    return n;
}

// With both factors at 1 the strips are 38 high and a row takes 36: option 1 stands at y = 38 + 0
// + 2 + 3 = 43 and option 2 at 79, each 34 high.
void TfrOdaSunucuDegistirKapat::resizeEvent(QResizeEvent *e)
{
    QWidget::resizeEvent(e);
    const int W = width(), H = height();
    const int bh = RoundToInt(38 * ycarpan);
    RectEnUst->setGeometry(0, 0, W, bh);
    LBaslik->setGeometry(RoundToInt(5 * xcarpan), 0, std::max(0, W - RoundToInt(5 * xcarpan)), bh);
    recAlt->setGeometry(0, H - bh, W, bh);
    const int cw = RoundToInt(60 * xcarpan);
    Biptal->setGeometry((W - cw) / 2, RoundToInt(ycarpan), cw, bh - 2 * RoundToInt(ycarpan));
    const int satir = RoundToInt(36 * ycarpan);
    for (int p = 1; p <= 3; ++p)
        if (TMyButtonRect *b = Butonlar[size_t(p)])
            b->setGeometry(RoundToInt(3 * xcarpan), bh + (p - 1) * satir + RoundToInt(2 * ycarpan) + 3,
                           std::max(0, W - RoundToInt(3 * xcarpan) - RoundToInt(2 * ycarpan)),
                           satir - RoundToInt(2 * ycarpan));
}

void TfrOdaSunucuDegistirKapat::ilkButonEnabledFalse()
{
    if (TMyButtonRect *b = Butonlar[1])
        b->SetEnable(false);
}

// The dialog module owns the menu, so the close of layer 1 is asked of it; the widget does not
// delete itself from its own button's callback.
void TfrOdaSunucuDegistirKapat::BiptalClick()
{
    if (TDmMyDialog *d = m_kabuk.MyDialog())
        d->frYokEtTimer(1);
}

void TfrOdaSunucuDegistirKapat::hepsiniAc(bool acik)
{
    for (int i = 1; i <= 3; ++i)
        if (TMyButtonRect *b = Butonlar[size_t(i)])
            b->SetEnable(acik);
}

bool TfrOdaSunucuDegistirKapat::izinVar()
{
    TfrTabAnaOdaIci *oda = m_odaEkrani ? m_odaEkrani() : nullptr;
    // Without a room screen there is nothing to keep the user in.
    return !oda || oda->OdaSunucuDegistirmeOrtakKontrol(false);
}

// The options are locked before anything else, so a second press cannot start another action while
// the first one runs.
void TfrOdaSunucuDegistirKapat::HandleChangeCloseOption(int kod)
{
    hepsiniAc(false);
    IOdaKabuk &k = m_kabuk;
    TDmMyDialog *d = k.MyDialog();
    switch (kod) {
    case 0:
    case 1:
        // On a refusal the options come back except the first, and "İptal" was not touched yet, so
        // the user can still leave the menu.
        if (!izinVar()) {
            hepsiniAc(true);
            ilkButonEnabledFalse();
            return;
        }
        Biptal->SetEnable(false);
        if (kod == 0)
            k.DegistirCikisMenusu(2);
        else
            k.OdaDegistirIste();
        return;
    case 2: {
        TfrTabAnaOdaIci *oda = m_odaEkrani ? m_odaEkrani() : nullptr;
        // The table is left before the program closes, while the session can still carry the
        // message.
        if (oda && oda->MasadaOlmaDurumuVarMi())
            if (TDMBaglantiIsleri *dmb = k.Dmb())
                masadanAyriliyorumGonder(*dmb);
        Biptal->SetEnable(false);
        k.UygulamayiKapat();
        return;
    }
    case 3:
        if (!izinVar())
            return;
        Biptal->SetEnable(false);
        k.OdaDegistirIste();
        return;
    case 4: {
        if (!izinVar())
            return;
        Biptal->SetEnable(false);
        if (d)
            d->frYokEtTimer(1);
        k.MesajTabindaGoster(GetUiText(271) + QStringLiteral("..."));
        // The change goes on once the status line is on screen (a queued call, not a nested
        // event loop).
        IOdaKabuk *kp = &k;
        // The context is the dialog module, or the application without one, because the menu is
        // closing: with the menu as context, its destruction would cancel the queued call. The
        // shell is captured as a plain pointer and must still exist when the call runs.
        QTimer::singleShot(0, d ? static_cast<QObject *>(d) : qApp, [kp] { kp->OdadaIkenSunucuDegistir(); });
        return;
    }
    case 5: {
        Biptal->SetEnable(false);
        // Worked out once, so the status text and the later return to the start screen follow the
        // same answer.
        const bool offline = HasSinglePlayerMode(k.oyunNo(), k.MyPlatForm());
        if (d)
            d->frYokEtTimer(1);
        k.MesajTabindaGoster(GetUiText(offline ? 510 : 271) + QStringLiteral("..."));
        IOdaKabuk *kp = &k;
        QTimer::singleShot(0, d ? static_cast<QObject *>(d) : qApp, [kp, offline] { kp->GirisEkraninaDon(offline); });
        return;
    }
    default:
        hepsiniAc(true);
        return;
    }
}
