// The online table's table menu: its rows, the hide row and the own-turn sound switch. Owned by
// the online table surface; main thread only.

#include "tables/MasaMenusu.h"

#include "tables/OyunMasasiYuzeyOrtak.h"
#include "common/Rounding.h"
#include "common/UiTexts.h"
#include "tables/IAltYapiKabuk.h"
#include "tables/MasaUstKenari.h"
#include "tables/YuzeyParcalari.h"
#include "ui/base/Erisilebilirlik.h"
#include "ui/base/RectWidget.h"
#include "ui/controls/MyButtonRect.h"
#include "ui/controls/SatirKlavyesi.h"

#include <array>

using namespace oyunmasasiyuzey;

// The panel's right edge lies at ekrW, so its left is ekrW less the scaled width. The height of 10
// only holds until Goster sizes the panel to its rows. Without a kabuk the font stays at 12.
TMasaMenusu::TMasaMenusu(QWidget *zemin, IMasaMenusuSahibi &sahip, IAltYapiKabuk *kabuk, double XCarpan,
                         double YCarpan, float ekrW)
    : m_sahip(sahip), m_yCarpan(YCarpan)
{
    m_lyAyarlarMenusu = yuzeyparcalari::DuzPanel(zemin, QStringLiteral("lyAyarlarMenusu"), ui::colors::White, 15,
                                                 kabuk, 3, 0.3f);
    const int w = RoundToInt(masaustkenari::kMasaMenusu * XCarpan);
    m_lyAyarlarMenusu->setGeometry(RoundToInt(ekrW) - w, 0, w, 10);
    const int font = kabuk ? RoundToInt(kabuk->CihazaGoreFontVer(12)) : 12;
    const int marj = RoundToInt(7 * XCarpan);
    struct Satir
    {
        QString yazi;
        const char *ad;
        int indis;
        TAlphaColor renk;
    };
    // The order here is the order on screen, because the buttons become the panel's children in
    // turn and YuksekligiAyarla stacks them that way. indis is the action number and has nothing
    // to do with the position: the top row carries 5.
    const std::array<Satir, 6> satirlar{{
        {QStringLiteral("-   ") + GetUiText(401), "MyBRGizle", 5, 0xFF000043},
        {QStringLiteral("     ") + GetUiText(402), "MyBRAyril", 6, 0xFF430000},
        {GetUiText(527), "iRSesliSira", 0, 0xFF000000},
        {GetUiText(405), "MyBROyunOzellikleri", 8, 0xFF000000},
        {GetUiText(406), "MyBRMasaOzellikleri", 9, 0xFF000000},
        {GetUiText(403), "MyBRDavetEt", 7, 0xFF000000},
    }};
    for (const Satir &s : satirlar) {
        const int indis = s.indis;
        auto *b = Dugme(m_lyAyarlarMenusu, s.yazi, QString::fromLatin1(s.ad), font, [this, indis] {
            // The sound switch is the one row handled here: the owner flips its setting first,
            // then the text is read back from it. The other rows go to the owner by number.
            if (indis == 0) {
                m_sahip.masaMenusuSesliSirayiDegistir();
                SesliSiraYazisi();
            } else {
                m_sahip.HandleSurfaceButtonClick(indis);
            }
        });
        b->SetTextAlign(Qt::AlignLeft | Qt::AlignVCenter, marj);
        b->SetTextFontColor(s.renk);
        if (s.indis == 5)
            m_brGizle = b;
        if (s.indis == 0) {
            // The pointer must be set before the text is written, as SesliSiraYazisi does nothing
            // without it.
            m_brSesliSira = b;
            SesliSiraYazisi();
            // An on/off switch: a check box with its state to assistive technology.
            ui::ErisimTanimi t;
            t.rol = QAccessible::CheckBox;
            t.ad = [] { return GetUiText(527); };
            // The state is asked of the owner each time, so no second copy can drift from the
            // setting.
            t.durum = [this](QAccessible::State &d) {
                d.checkable = true;
                d.checked = m_sahip.masaMenusuSesliSira();
            };
            t.degistir = [b] { b->activate(); };
            ui::erisimTanimla(b, std::move(t));
            b->setAccessibleName(GetUiText(527));
        }
    }
    // Up, Down, Home and End move the keyboard over the rows, as in every list.
    ui::satirKlavyesiKur(m_lyAyarlarMenusu, m_lyAyarlarMenusu);
    m_lyAyarlarMenusu->hide();
}

// The rows' handlers hold this object, so the panel must not outlive it. If the zemin has already
// deleted the panel, the QPointer is null and the delete does nothing.
TMasaMenusu::~TMasaMenusu()
{
    delete m_lyAyarlarMenusu.data();
    m_lyAyarlarMenusu = nullptr;
}

QWidget *TMasaMenusu::panel() const { return m_lyAyarlarMenusu.data(); }

// Must run after each change of the setting, since the box sign is part of the row's text.
void TMasaMenusu::SesliSiraYazisi()
{
    if (m_brSesliSira)
        m_brSesliSira->SetMyText((m_sahip.masaMenusuSesliSira() ? QStringLiteral("☑ ") : QStringLiteral("☐ ")) +
                                 GetUiText(527));
}

// Stacks the visible rows and fits the panel to them; children that are not buttons are skipped.
// At scale 1 a row takes 36 plus 1: six rows start at 4, 41 and so on to 189, y ends at 226 and
// the panel is 230 high. Without the hide row the others move up and the height is 193.
void TMasaMenusu::YuksekligiAyarla()
{
    if (!m_lyAyarlarMenusu)
        return;
    const int satirH = RoundToInt(36 * m_yCarpan);
    const int ara = RoundToInt(m_yCarpan);
    const int pad = 4;
    int y = pad;
    for (QObject *o : m_lyAyarlarMenusu->children()) {
        auto *b = qobject_cast<TMyButtonRect *>(o);
        if (!b)
            continue;
        const bool gorunur = b != m_brGizle || m_gizleSatiri;
        b->setVisible(gorunur);
        if (!gorunur)
            continue;
        b->setGeometry(pad, y, m_lyAyarlarMenusu->width() - 2 * pad, satirH);
        y += satirH + ara;
    }
    m_lyAyarlarMenusu->resize(m_lyAyarlarMenusu->width(), y + pad);
}

void TMasaMenusu::Goster(bool gizleSatiri)
{
    if (!m_lyAyarlarMenusu)
        return;
    // Stored before the layout, which reads it to decide whether the hide row takes a place.
    m_gizleSatiri = gizleSatiri;
    YuksekligiAyarla();
    m_lyAyarlarMenusu->show();
    m_lyAyarlarMenusu->raise();
}

// m_gizleSatiri is left as it was, so gizleSatiri() still tells how the menu was last opened.
void TMasaMenusu::Gizle()
{
    if (m_lyAyarlarMenusu)
        m_lyAyarlarMenusu->hide();
}

// Asks for the panel's own hidden flag and not whether it is on screen, so an open menu still
// counts as open while a parent widget is hidden.
bool TMasaMenusu::acik() const { return m_lyAyarlarMenusu && !m_lyAyarlarMenusu->isHidden(); }
bool TMasaMenusu::gizleSatiriVar() const { return m_gizleSatiri && m_brGizle && !m_brGizle->isHidden(); }
