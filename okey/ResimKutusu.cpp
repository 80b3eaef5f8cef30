/*
 * Paints two child widgets that let the mouse through: one stretches a picture over itself, the
 * other draws a translucent filled or outlined rectangle. setResim only stores the pointer and
 * schedules a repaint, so the picture must outlive its use here.
 */
#include "okey/ResimKutusu.h"

#include <QPainter>

ResimKutusu::ResimKutusu(QWidget *parent) : QWidget(parent)
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

void ResimKutusu::setResim(const OkeyResim *resim)
{
    if (m_resim == resim)
        return;
    m_resim = resim;
    update();
}

void ResimKutusu::paintEvent(QPaintEvent *)
{
    if (!m_resim || width() <= 0 || height() <= 0)
        return;
    const qreal dpr = devicePixelRatioF();
    // Rounds to the nearest device pixel, at least 1: width 33 at ratio 1.5 is 49.5, so 50 pixels.
    const QSize px(qMax(1, int(width() * dpr + 0.5)), qMax(1, int(height() * dpr + 0.5)));
    const QImage img = m_resim->ciz(px);
    if (img.isNull())
        return;
    QPainter p(this);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    p.drawImage(rect(), img);
}

CerceveKutusu::CerceveKutusu(QWidget *parent, QColor renk, float kalinlik, float opaklik, bool dolu)
    : QWidget(parent), m_renk(renk), m_kalinlik(kalinlik), m_opaklik(opaklik), m_dolu(dolu)
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

void CerceveKutusu::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.setOpacity(m_opaklik);
    if (m_dolu) {
        p.fillRect(rect(), m_renk);
        return;
    }
    QPen pen(m_renk, m_kalinlik);
    pen.setJoinStyle(Qt::MiterJoin);
    p.setPen(pen);
    // A pen is centred on its path, so a thickness of 4 needs an inset of 2 to keep the stroke
    // from being clipped.
    const qreal h = m_kalinlik / 2.0;
    p.drawRect(QRectF(rect()).adjusted(h, h, -h, -h));
}
