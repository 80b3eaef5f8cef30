/*
 * Supplies a push button and a selectable row for the messenger's small screens. The row keeps its
 * own selection flag, from which both the icon and the state told to assistive technology are
 * taken. A click by itself does not move that flag: the owner listens for the click and calls
 * setSecili on the rows concerned.
 */
#include "messenger/MsnDugme.h"

#include "messenger/MsnIkonlari.h"
#include "ui/base/Erisilebilirlik.h"

#include <QPainter>

TMyButtonRect *MsnDugme(QWidget *parent, const QString &ad, const QString &yazi, int fontPx,
                        std::function<void()> tiklandi)
{
    return new TMyButtonRect(yazi, ad, 0, TMyButtonRectTur::brtButton, parent, ui::Align::None, Qt::AlignCenter,
                             fontPx, 0, 0xFFE6E6E6, 0xFF36B8E8, 0xFFE6E6E6,
                             [tiklandi](QObject *, int, const QString &) {
                                 // The handler is held by copy, so it outlives this call; the test
                                 // is needed because calling an empty std::function throws.
                                 if (tiklandi)
                                     tiklandi();
                             },
                             false, true, QString());
}

TMsnSecimSatiri::TMsnSecimSatiri(QWidget *parent, const QString &ad, const QString &yazi, bool radyo, double s)
    : QAbstractButton(parent), m_radyo(radyo), m_s(s)
{
    setObjectName(ad);
    setText(yazi);
    setAccessibleName(yazi);
    setCheckable(true);
    setCursor(Qt::PointingHandCursor);
    // A choice of one in its group is a radio button to assistive technology, an on/off row a
    // check box; either is pressed as a tap does it.
    ui::ErisimTanimi t;
    t.rol = radyo ? QAccessible::RadioButton : QAccessible::CheckBox;
    t.yaprak = true;
    // Reads m_secili at the time of the query, so the answer follows later changes.
    t.durum = [this](QAccessible::State &s) {
        s.checkable = true;
        s.checked = m_secili;
    };
    if (radyo)
        t.bas = [this] { click(); };
    else
        t.degistir = [this] { click(); };
    ui::erisimTanimla(this, std::move(t));
}

void TMsnSecimSatiri::setSecili(bool v)
{
    const bool degisti = m_secili != v;
    m_secili = v;
    // A click has already toggled Qt's own checked flag; this brings it back in line with
    // m_secili.
    setChecked(v);
    update();
    if (degisti) {
        QAccessible::State degisen;
        // Marks which flag changed, not its new value, so it is true for a deselection as well.
        degisen.checked = true;
        ui::erisimDurumuDegisti(this, degisen);
    }
}

void TMsnSecimSatiri::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.fillRect(rect(), isDown() ? QColor(0x36, 0xB8, 0xE8) : QColor(0xF8, 0xF8, 0xF8));
    const int iw = int(38 * m_s);
    // At scale 1 the icon column is 38 wide and the icon 26, which leaves 6 on the left; in a row
    // 40 high it starts at 7.
    const int boy = int(iw * 0.7);
    const QString ikon = m_radyo ? (m_secili ? QStringLiteral("rb1") : QStringLiteral("rb0"))
                                 : (m_secili ? QStringLiteral("cb1") : QStringLiteral("cb0"));
    p.drawImage(QPoint((iw - boy) / 2, (height() - boy) / 2), MsnIkonlari::Ikon(ikon, boy));
    QFont f = font();
    // Adding 0.5 rounds to the nearest pixel, so scale 1.5 gives 20. The lower bound keeps a tiny
    // scale from asking for size 0, which Qt rejects.
    f.setPixelSize(std::max(1, int(13 * m_s + 0.5)));
    p.setFont(f);
    p.setPen(Qt::black);
    p.drawText(QRect(iw, 0, width() - iw - 2, height()), Qt::AlignLeft | Qt::AlignVCenter | Qt::TextWordWrap, text());
}
