/*
 * Lays a status text and a reconnect button out as one block, centred vertically and scaled by a
 * fixed factor. Goster sets both together; a press hides the button and then runs the callback
 * given to the constructor, so the button returns with the next Goster that asks for it.
 */
#include "messenger/LyBaglantiMesajlari.h"

#include "common/Rounding.h"
#include "messenger/MessengerMetinleri.h"
#include "messenger/MsnDugme.h"

#include <QLabel>

TLyBaglantiMesajlari::TLyBaglantiMesajlari(QWidget *zemin, double s, std::function<void()> tekrarBaglan)
    : QWidget(zemin), m_s(s), m_tekrarBaglan(std::move(tekrarBaglan))
{
    setObjectName(QStringLiteral("LyBaglantiMesajlari"));
    setAccessibleName(QStringLiteral("Bağlantı durumu"));
    LMesaj = new QLabel(this);
    LMesaj->setObjectName(QStringLiteral("LMesaj"));
    LMesaj->setTextFormat(Qt::PlainText);
    LMesaj->setAlignment(Qt::AlignHCenter | Qt::AlignBottom);
    LMesaj->setWordWrap(true);
    QFont f = LMesaj->font();
    // Qt does not accept a pixel size of zero, so a very small scale still gets 1.
    f.setPixelSize(std::max(1, RoundToInt(14 * s)));
    LMesaj->setFont(f);
    LMesaj->setStyleSheet(QStringLiteral("color: black;"));
    BTekrarBaglan = MsnDugme(this, QStringLiteral("BTekrarBaglan"), GetMessengerText(16), RoundToInt(14 * s), [this] {
        // Hidden before the callback runs, so a Goster called from inside the callback has the
        // last word.
        BTekrarBaglan->hide();
        if (m_tekrarBaglan)
            m_tekrarBaglan();
    });
    BTekrarBaglan->hide();
}

void TLyBaglantiMesajlari::resizeEvent(QResizeEvent *)
{
    const double s = m_s;
    const int blokH = RoundToInt(95 * s);
    // At scale 1 and height 480 the block starts at (480 - 95) / 2 = 192, and the button at 192 +
    // 95 - 35 = 252.
    const int ust = (height() - blokH) / 2;
    const int dugmeH = RoundToInt(35 * s);
    LMesaj->setGeometry(RoundToInt(2 * s), ust, width() - RoundToInt(4 * s), blokH - dugmeH - RoundToInt(4 * s));
    const int dw = RoundToInt(120 * s);
    BTekrarBaglan->setGeometry((width() - dw) / 2, ust + blokH - dugmeH, dw, dugmeH);
}

void TLyBaglantiMesajlari::Goster(const QString &mesaj, bool tekrarBaglanGoster)
{
    LMesaj->setText(mesaj);
    BTekrarBaglan->setVisible(tekrarBaglanGoster);
}

QString TLyBaglantiMesajlari::Mesaj() const { return LMesaj->text(); }

// isHidden reads the button's own state, so the answer holds even while the whole screen is not
// shown.
bool TLyBaglantiMesajlari::TekrarBaglanGorunur() const { return !BTekrarBaglan->isHidden(); }
