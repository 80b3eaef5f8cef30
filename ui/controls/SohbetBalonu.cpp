/*
 * Shows one message at a time in a rounded box fitted to the text, which a one-shot timer hides
 * again. The constructor fixes the width and the lowest height; each SohbetBalonuGoster call then
 * refits the height and restarts the timer. Expiry and an early end both go through gizle.
 */
#include "ui/controls/SohbetBalonu.h"

#include "common/Rounding.h"
#include "ui/base/LabelWidget.h"

#include <QMouseEvent>

#include <algorithm>

namespace ui {

TSohbetBalonu::TSohbetBalonu(QWidget *zemin, double xcarpan, double ycarpan, float XX, float YY,
                             std::function<void(QObject *)> clickProc, float ww,
                             const std::function<void(QWidget *)> &golge, Clock &saat)
    : RectWidget(zemin), m_clickProc(std::move(clickProc))
{
    setObjectName(QStringLiteral("SohbetBalonu"));
    setFillColor(colors::White);
    setStroke(colors::Null, 0);
    setCornerRadius(9 * xcarpan, 9 * xcarpan);
    const double w = ww > 0 ? double(ww) : 85 * xcarpan;
    m_enAzH = std::max(1, RoundToInt(27 * ycarpan));
    m_payH = RoundToInt(6 * ycarpan);
    setGeometry(RoundToInt(XX), RoundToInt(YY), std::max(1, RoundToInt(w)), m_enAzH);
    if (!m_clickProc)
        setAttribute(Qt::WA_TransparentForMouseEvents);
    m_LBalonUyari = new LabelWidget(this);
    m_LBalonUyari->setObjectName(QStringLiteral("LBalonUyari"));
    m_LBalonUyari->setColor(colors::Black);
    m_LBalonUyari->setFontSize(RoundToInt(9 * ycarpan));
    m_LBalonUyari->setAlignment(Qt::AlignCenter);
    m_LBalonUyari->setWordWrap(true);
    m_LBalonUyari->setPadding(QMarginsF(xcarpan, 0, xcarpan, 0));
    // The label covers the whole box, so the mouse must pass through it to the balloon's own
    // release handler.
    m_LBalonUyari->setAttribute(Qt::WA_TransparentForMouseEvents);
    m_LBalonUyari->setGeometry(rect());
    if (golge)
        golge(this);
    m_timer = saat.createTimer(this);
    m_timer->setSingleShot(true);
    m_timer->setHandler([this] { gizle(); });
    hide();
}

// The timer's handler captures this, so it must not fire during destruction.
TSohbetBalonu::~TSohbetBalonu() { m_timer->stop(); }

void TSohbetBalonu::SohbetBalonuGoster(const QString &mesaj, int sure)
{
    m_timer->stop();
    m_LBalonUyari->setText(mesaj);
    // As tall as the wrapped text needs, never lower than the usual box: the whole text reads.
    resize(width(), std::max(m_enAzH, m_LBalonUyari->heightForWidth(width()) + m_payH));
    // With ycarpan 2 the lowest height is 54 and the extra room 12: a text 40 high keeps 54, one
    // 60 high gives 72.
    m_LBalonUyari->setGeometry(rect());
    show();
    raise();
    m_timer->start(std::max(1, sure));
}

QString TSohbetBalonu::yazi() const { return m_LBalonUyari->text(); }

void TSohbetBalonu::gizle()
{
    m_timer->stop();
    m_LBalonUyari->setText(QString());
    hide();
}

void TSohbetBalonu::mouseReleaseEvent(QMouseEvent *e)
{
    // The base handler still runs after the callback, so the callback must not delete the balloon
    // directly.
    if (m_clickProc && rect().contains(e->position().toPoint()))
        m_clickProc(this);
    RectWidget::mouseReleaseEvent(e);
}

} // namespace ui
