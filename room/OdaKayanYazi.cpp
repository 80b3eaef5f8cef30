/*
 * Moves a label through a strip with a timer and lets a tap close the strip. The text is set
 * first, then Baslat sets the start position and the timer, and each tick runs kaydir. m_x is the
 * position that ticks and Yerlesim share, so a new layout does not restart the movement.
 */
#include "room/OdaKayanYazi.h"

#include "common/Rounding.h"
#include "common/UiTexts.h"
#include "room/IOdaEkraniKomutlari.h"
#include "room/IOdaKabuk.h"
#include "room/OdaEkraniRenkleri.h"
#include "ui/base/LabelWidget.h"
#include "ui/dialogs/DmMyDialog.h"

#include <QMouseEvent>
#include <QPointer>

#include <algorithm>

TOdaKayanYazi::TOdaKayanYazi(QWidget *zemin, IOdaKabuk &kabuk, IOdaEkraniKomutlari &ekran, double ycarpan)
    : ui::RectWidget(zemin), m_kabuk(kabuk), m_ekran(ekran)
{
    setObjectName(QStringLiteral("RecKayanYazi"));
    setFillColor(odaekrani::kPanelRenk);
    m_yazi = new ui::LabelWidget(this);
    m_yazi->setWordWrap(false);
    // The label lets the mouse through, so a tap on the text reaches the strip's own
    // mouseReleaseEvent.
    m_yazi->setHitTest(false);
    m_yazi->setAttribute(Qt::WA_TransparentForMouseEvents);
    m_yazi->setFontSize(RoundToInt(10 * ycarpan));
    m_zamanlayici.setInterval(50);
    connect(&m_zamanlayici, &QTimer::timeout, this, [this] { kaydir(); });
}

QString TOdaKayanYazi::Metin() const { return m_yazi->text(); }

void TOdaKayanYazi::SetMetin(const QString &yazi)
{
    // Cut first, then control characters become spaces one for one: a line break between two words
    // leaves a space.
    QString s = yazi.left(4000);
    for (QChar &c : s)
        if (c.unicode() < 32)
            c = QLatin1Char(' ');
    m_yazi->setText(s);
}

void TOdaKayanYazi::DevralinanMetin(const QString &yazi) { m_yazi->setText(yazi); }

bool TOdaKayanYazi::Baslat(int x)
{
    if (m_yazi->text().isEmpty())
        return false;
    m_x = x;
    m_zamanlayici.start();
    return true;
}

// A strip closed by the user is hidden, so this does not start it again.
void TOdaKayanYazi::Devam()
{
    if (isVisible() && !m_zamanlayici.isActive())
        m_zamanlayici.start();
}

void TOdaKayanYazi::Yerlesim()
{
    m_yazi->setGeometry(RoundToInt(m_x), 0, std::max(1, m_yazi->textWidth()), height());
}

void TOdaKayanYazi::kaydir()
{
    if (m_yazi->text().isEmpty())
        return;
    m_x -= 3;
    // With a strip 400 wide and a text 150 wide, a run from 400 reaches -152 on step 184, about 9
    // seconds, and jumps back to 400.
    if (m_x < -m_yazi->textWidth())
        m_x = width();
    m_yazi->move(RoundToInt(m_x), 0);
    m_yazi->resize(std::max(1, m_yazi->textWidth()), height());
}

void TOdaKayanYazi::mouseReleaseEvent(QMouseEvent *e)
{
    e->accept();
    tiklandi();
}

void TOdaKayanYazi::tiklandi()
{
    TDmMyDialog *d = m_kabuk.MyDialog();
    if (!d)
        return;
    // The answer can arrive after the banner is gone.
    QPointer<TOdaKayanYazi> ben(this);
    d->MyMsgdialog(GetUiText(372), 8000, QStringLiteral("kayankapat"), this,
                   [ben](const QString &id, TDialogResult_ r) {
                       if (!ben || r != drTamam || id != QLatin1String("kayankapat"))
                           return;
                       ben->m_zamanlayici.stop();
                       // Hidden before the room screen lays out its parts, so that the layout
                       // finds the strip already closed.
                       ben->hide();
                       ben->m_ekran.ParcalariYerlestir();
                   },
                   1);
}
