/*
 * Builds a centred text block with an optional reconnect button and turns a press of that button
 * into a new connection attempt. The constructor creates the widgets, lets the login host place
 * the tab and only then sets the text through MesajDegistir, which cleans it, switches the button
 * and recomputes the block's height. A resize runs the same height computation, since wrapping
 * depends on the width. The button's handler picks a code from the session's state, leaves it in
 * the shell and starts the shell's connect timer.
 */
#include "room/frTabMesaj.h"

#include "common/GameCatalogue.h"
#include "ui/base/TextMetrics.h"
#include "common/Rounding.h"
#include "common/UiTexts.h"
#include "room/LobiArayuzleri.h"
#include "room/RoomLog.h"
#include "ui/base/DockLayout.h"
#include "ui/base/Erisilebilirlik.h"
#include "ui/base/LabelWidget.h"
#include "ui/controls/MyButtonRect.h"

namespace {

// Control characters become blanks (a text from the network may carry any byte); a text longer
// than the cap ends in an ellipsis; a run without blanks gets invisible break points, so a line
// can always be wrapped inside the tab.
QString gosterilecekMetin(const QString &mesaj)
{
    const QString kesik = mesaj.left(TfrTabMesaj::kEnUzunMesaj);
    QString s;
    // Room for one break point per full run plus the ellipsis: 300 characters reserve 300 + 15 + 2
    // = 317.
    s.reserve(kesik.size() + kesik.size() / TfrTabMesaj::kEnUzunKelime + 2);
    int kelime = 0;
    for (QChar c : kesik) {
        if (c.unicode() < 32 || c.unicode() == 127)
            c = QLatin1Char(' ');
        // Tests the already replaced character, so a control character ends a run just as a blank
        // does.
        kelime = c.isSpace() ? 0 : kelime + 1;
        // The break goes in before the character that exceeds the limit, which then starts the
        // next run: 45 letters get breaks after the 20th and the 40th.
        if (kelime > TfrTabMesaj::kEnUzunKelime) {
            s += QChar(0x200B);
            kelime = 1;
        }
        s += c;
    }
    // Compares the uncut text, so exactly 300 characters get no ellipsis and 301 do.
    if (mesaj.size() > TfrTabMesaj::kEnUzunMesaj)
        s += QChar(0x2026);
    return s;
}

} // namespace

TfrTabMesaj::TfrTabMesaj(IGirisZemini &griZ, ILobiKabuk &kabuk, QWidget *zemin, const QString &mesaj, bool discon)
    : QWidget(griZ.ZeminWidget()), frGriZ(griZ), frAltYapi(kabuk)
{
    setObjectName(QStringLiteral("frTabMesaj%1").arg(frAltYapi.TekilIsimNumaraVer()));
    const double X = frAltYapi.XCarpanVer();
    const double Y = frAltYapi.YCarpanVer();
    const int font = CapFontSize(14 * Y);

    RecDis = new QWidget(this);
    RecDis->setObjectName(QStringLiteral("RecDis"));
    Recbutton = new QWidget(RecDis);
    Recbutton->setObjectName(QStringLiteral("Recbutton"));
    RecMesaj = new QWidget(RecDis);
    RecMesaj->setObjectName(QStringLiteral("RecMesaj"));
    LMesaj = new ui::LabelWidget(RecMesaj);
    LMesaj->setObjectName(QStringLiteral("LMesaj"));
    LMesaj->setAlignment(Qt::AlignCenter);
    LMesaj->setWordWrap(true);
    LMesaj->setPadding(QMarginsF(RoundToInt(6 * X), 0, RoundToInt(6 * X), 0));
    LMesaj->setFontSize(font);
    LMesaj->setColor(0xFF202020);
    ui::DockLayout::place(LMesaj, RecMesaj, ui::Align::Client);
    ui::ErisimTanimi durumYazisi; // read out as status text
    durumYazisi.rol = QAccessible::StatusBar;
    ui::erisimTanimla(RecMesaj, std::move(durumYazisi));

    BtekrarBaglan = new TMyButtonRect(GetUiText(1), QStringLiteral("BtekrarBaglan"), 0, TMyButtonRectTur::brtButton,
                                      nullptr, ui::Align::None, Qt::AlignCenter, font, 0, 0xFFF8F8F8, 0xFF36B8E8,
                                      0xFFFFC038, [this](QObject *, int, const QString &) { BtekrarBaglanClick(); },
                                      false, true, QString());
    BtekrarBaglan->setObjectName(QStringLiteral("BtekrarBaglan"));
    BtekrarBaglan->setStroke(0xFFB0B0B0, 1);
    BtekrarBaglan->resize(RoundToInt(120 * X), RoundToInt(35 * Y));
    ui::DockLayout::place(BtekrarBaglan, Recbutton, ui::Align::HorzCenter);

    const int butonH = RoundToInt(35 * Y);
    Recbutton->resize(Recbutton->width(), butonH);
    ui::DockLayout::place(Recbutton, RecDis, ui::Align::Bottom, QMarginsF(0, 4 * Y, 0, 0));
    ui::DockLayout::place(RecMesaj, RecDis, ui::Align::Client);
    // The floor for the block's height: with a Y factor of 1 it is 35 + 60 = 95.
    m_temelYukseklik = butonH + RoundToInt(60 * Y);
    RecDis->resize(RecDis->width(), m_temelYukseklik);
    ui::DockLayout::place(RecDis, this, ui::Align::VertCenter);

    // With a null zemin the tab stays on the host's own widget. Changing the parent hides a widget
    // in Qt, so show() must come later.
    if (zemin)
        setParent(zemin);
    frGriZ.FrameYerlestir(this);
    MesajDegistir(mesaj, discon);

    if (discon) {
        const TPlatForm p = frAltYapi.MyPlatForm();
        // On iOS the back button appears only if the shell allows an exit button or the game has a
        // single player mode; other platforms get it whenever discon is set.
        if (p != xxIOS || frAltYapi.iOsCikisButonuOlsun() || HasSinglePlayerMode(frAltYapi.oyunNo(), p))
            frGriZ.GeriGoster(this, true);
    }
    // Comes after the discon case so that it overrides it.
    if (frAltYapi.facebookAppdanGirdim())
        frGriZ.GeriGoster(this, false);
    frAltYapi.ReklamGosterGosterme(true, false);
    show();
}

TfrTabMesaj::~TfrTabMesaj() = default;

void TfrTabMesaj::MesajDegistir(const QString &mesaj, bool discon)
{
    LMesaj->setText(gosterilecekMetin(mesaj));
    // The new text must be set before the height is measured.
    BtekrarBaglan->setVisible(discon);
    yukseklikAyarla();
}

QString TfrTabMesaj::Mesaj() const { return LMesaj->text(); }

// Reads the button's own hidden flag, so the answer holds even while the tab itself is not on
// screen.
bool TfrTabMesaj::TekrarBaglanGorunur() const { return !BtekrarBaglan->isHidden(); }

void TfrTabMesaj::resizeEvent(QResizeEvent *e)
{
    QWidget::resizeEvent(e);
    yukseklikAyarla();
}

// A text that needs more lines than the design height holds makes the block taller, up to the
// tab's own height.
void TfrTabMesaj::yukseklikAyarla()
{
    if (!RecDis || width() <= 0)
        return;
    // The button's strip is counted even while the button is hidden, so toggling it does not move
    // the text.
    const int butonAlani = Recbutton->height() + RoundToInt(4 * frAltYapi.YCarpanVer());
    const int gereken = LMesaj->heightForWidth(width()) + butonAlani + 8;
    // With a base of 95 and a tab 180 high, a need of 97 gives 97 and a need of 247 gives 180. A
    // tab lower than the base still gets 95.
    const int h = std::min(std::max(m_temelYukseklik, gereken), std::max(height(), m_temelYukseklik));
    // What does not fit is cut at the end, never at the start.
    LMesaj->setAlignment(gereken > h ? (Qt::AlignHCenter | Qt::AlignTop) : Qt::AlignCenter);
    if (RecDis->height() != h) {
        RecDis->resize(RecDis->width(), h);
        ui::DockLayout::realign(this);
    }
}

void TfrTabMesaj::BtekrarBaglanClick()
{
    // Hidden first, so a second press cannot start another attempt.
    BtekrarBaglan->setVisible(false);
    ILobiIstekleri &oturum = frAltYapi.LobiIstekleri();
    uint8_t kod = 0;
    if (frAltYapi.facebookAppdanGirdim()) {
        kod = 4;
    } else if (oturum.DusupKaldigiYerdenDevamEtmeDurumuVarmi()) {
        kod = oturum.BenMisafirmiyim() ? 3 : 4;
    } else {
        // With nothing to resume, the drop state is cleared and code 0 is used.
        oturum.DusupGeriGelmeyiUnut();
        kod = 0;
    }
    qCInfo(lcRoom) << "reconnect asked from the message tab, action" << kod;
    // The code is stored before the timer starts, so the attempt cannot run with an older one.
    frAltYapi.SetKopuncaSunucuListesiniTekrarAl(kod);
    frGriZ.GeriGoster(this, false);
    frAltYapi.BaglanmayaBaslaTimerBaslat();
}
