/*
 * Fits a label's text by trying pixel sizes downward from the largest: a new text and a resize
 * both end in sigdir(), which asks sigiyor() about one size after another.
 */
#include "ui/plus/SigenEtiket.h"

#include <QFontMetrics>
#include <QRegularExpression>

TSigenEtiket::TSigenEtiket(const QString &text, int enBuyukFont, QWidget *parent)
    : ui::LabelWidget(text, parent), m_enBuyuk(std::max(1, enBuyukFont))
{
    setFontSize(m_enBuyuk);
}

void TSigenEtiket::setMetin(const QString &text)
{
    setText(text);
    sigdir();
}

bool TSigenEtiket::sigiyor(int px) const
{
    QFont f = labelFont();
    f.setPixelSize(px);
    const QFontMetrics fm(f);
    const QMarginsF p = padding();
    const int icW = std::max(1, int(width() - p.left() - p.right()));
    const int icH = int(height() - p.top() - p.bottom());
    static const QRegularExpression bosluk(QStringLiteral("\\s+"));
    // Word wrap does not break inside a word, so a word wider than the area is looked for
    // separately; the height test below could miss it.
    for (const QString &kelime : text().split(bosluk, Qt::SkipEmptyParts))
        if (fm.horizontalAdvance(kelime) > icW)
            return false;
    const QRect r = fm.boundingRect(QRect(0, 0, icW, 100000), int(alignment()) | Qt::TextWordWrap, text());
    return r.height() <= icH;
}

void TSigenEtiket::sigdir()
{
    // Starts from the largest size, not the present one, so the text grows back when the area
    // does.
    int px = m_enBuyuk;
    if (width() > 0 && height() > 0 && !text().isEmpty())
        while (px > kEnKucukFont && !sigiyor(px))
            --px;
    if (px != fontSize())
        setFontSize(px);
}

void TSigenEtiket::resizeEvent(QResizeEvent *e)
{
    ui::LabelWidget::resizeEvent(e);
    sigdir();
}
