/*
 * Draws a number from 0 to 999 as three digit pictures on a background. RakamYaz turns the number
 * into padded text and gives each digit box its picture, while SetPozisyon sets the widget's
 * rectangle and resizeEvent lays the boxes out inside it.
 */
#include "okey/IstakaDegerGosterici.h"

#include "okey/IOkeyFacade.h"
#include "okey/ResimKutusu.h"
#include "common/Rounding.h"

QString istakaDegerMetni(int rakam)
{
    if (rakam < 0)
        rakam = 0;
    if (rakam > 999)
        rakam = 999;
    // Field width 3 with "0" as fill: 7 becomes "007", so RakamYaz can index three characters
    // without a length check.
    return QStringLiteral("%1").arg(rakam, 3, 10, QLatin1Char('0'));
}

TIstakaDegerGosterici::TIstakaDegerGosterici(QWidget *Pparent, IOkeyFacade *altYapi, float carpanOran)
    : QWidget(Pparent), AltYapi(altYapi), m_carpan(carpanOran),
      m_zeminResmi(altYapi, QStringLiteral("istaka_puanim"))
{
    for (int d = 0; d <= 9; ++d)
        m_rakamResimleri[size_t(d)] = OkeyResim(altYapi, QStringLiteral("grakam") + QString::number(d));
    setAttribute(Qt::WA_TransparentForMouseEvents);
    zemin = new ResimKutusu(this);
    zemin->setResim(&m_zeminResmi);
    const double xc = AltYapi ? AltYapi->XCarpanVer() : 1.0;
    m_w = float(xc * 59 * carpanOran);
    m_h = m_w * 31 / 59;
    // The boxes must exist before the first SetPozisyon, because resizeEvent dereferences them.
    for (auto &r : rakamlar)
        r = new ResimKutusu(this);
    SetPozisyon(0, 0);
    RakamYaz(0);
}

void TIstakaDegerGosterici::SetPozisyon(float X, float Y)
{
    m_x = X;
    m_y = Y;
    const int x0 = RoundToInt(X), y0 = RoundToInt(Y);
    // Both edges are rounded, not the width: X 10.4 with width 59.3 spans 10 to 70, so the right
    // edge stays within half a pixel of its true place.
    setGeometry(x0, y0, qMax(0, RoundToInt(X + m_w) - x0), qMax(0, RoundToInt(Y + m_h) - y0));
}

void TIstakaDegerGosterici::resizeEvent(QResizeEvent *)
{
    zemin->setGeometry(rect());
    const double xc = AltYapi ? AltYapi->XCarpanVer() : 1.0;
    const float sol = float(4 * xc * m_carpan);
    const float sag = float(5 * xc * m_carpan);
    const float ust = m_h / 31;
    const float alt = m_h * 9 / 31;
    const float sutunW = (m_w - sol - sag) / 3;
    float x = sol;
    for (int i = 0; i < 3; ++i) {
        // The last column takes what is left up to the right margin, so float error in the thirds
        // cannot shift its right edge.
        const float w = i < 2 ? sutunW : (m_w - sag) - x;
        const int x0 = RoundToInt(x), y0 = RoundToInt(ust);
        rakamlar[size_t(i)]->setGeometry(x0, y0, qMax(0, RoundToInt(x + w) - x0), qMax(0, RoundToInt(m_h - alt) - y0));
        x += w;
    }
}

void TIstakaDegerGosterici::RakamYaz(int rakam)
{
    m_metin = istakaDegerMetni(rakam);
    // Read as a number by assistive technology: the digits are pictures.
    setAccessibleName(QString::fromUtf8("Istaka toplamı: %1").arg(m_metin.toInt()));
    for (int i = 0; i < 3; ++i) {
        const int d = m_metin.at(i).digitValue();
        rakamlar[size_t(i)]->setResim(d >= 0 && d <= 9 ? &m_rakamResimleri[size_t(d)] : nullptr);
    }
}

QStringList TIstakaDegerGosterici::rakamAdlari() const
{
    QStringList r;
    for (auto *k : rakamlar)
        r << (k->resim() ? k->resim()->ad() : QString());
    return r;
}
