/*
 * Draws a value as a share of a maximum by resizing a white cover that lies over the bar's own
 * colour. The setters store the clamped numbers and decide whether a redraw is due; Ciz alone
 * turns them into the cover's geometry. With more than one segment, a counter of segments already
 * drawn holds back redraws between boundaries, and changing the maximum or the segment count
 * restarts it.
 */
#include "ui/controls/MyProgressBar.h"

#include "common/Rounding.h"

#include <algorithm>

namespace ui {

TMyProgressBar::TMyProgressBar(QWidget *parent, AlphaColor renk) : RectWidget(parent)
{
    setObjectName(QStringLiteral("MyProgressBar"));
    setFillColor(renk);
    setStroke(colors::Null, 0);
    m_ustRect = new RectWidget(this);
    m_ustRect->setObjectName(QStringLiteral("ustRect"));
    m_ustRect->setFillColor(0xFFFFFFFF);
    m_ustRect->setStroke(colors::Null, 0);
    m_ustRect->setAttribute(Qt::WA_TransparentForMouseEvents);
    m_ustRect->setGeometry(rect());
}

void TMyProgressBar::SetMaxCizCizme(float deger, bool cizimYap)
{
    FMax = std::max(0.0f, deger);
    if (FValue > FMax)
        FValue = FMax;
    kacinciparcada = 0;
    if (cizimYap)
        Ciz();
}

void TMyProgressBar::SetValueCizCizme(float deger, bool cizimYap)
{
    FValue = std::clamp(deger, 0.0f, FMax);
    if (FValue == 0)
        kacinciparcada = 0;
    if (!cizimYap)
        return;
    if (nparca <= 1) {
        Ciz();
        return;
    }
    // A segment that rounds to nothing (the maximum lowered below the segment count) redraws
    // on every write instead of dividing by zero.
    const int parca = RoundToInt(double(FMax) / nparca);
    if (parca <= 0) {
        Ciz();
        return;
    }
    // With a maximum of 100 and 4 segments, parca is 25 and a value of 60 gives segment 2. The
    // counter rises by one per write, so a jump over two segments redraws on this write and on the
    // next.
    const int kacinci = RoundToInt(double(FValue)) / parca;
    if (kacinci > kacinciparcada) {
        ++kacinciparcada;
        Ciz();
    }
}

void TMyProgressBar::setNParca(int adet)
{
    if (adet <= 0)
        adet = 1;
    if (adet > FMax)
        adet = std::max(1, RoundToInt(double(FMax)));
    nparca = adet;
    kacinciparcada = 0;
}

void TMyProgressBar::setYon(Yon yon)
{
    if (m_yon == yon)
        return;
    m_yon = yon;
    const int once = m_cizimSayisi;
    Ciz();
    m_cizimSayisi = once;
}

// ortu is the covered length along the filling direction: value 25 of 100 on a 200 pixel bar gives
// 150, so the cover starts at x = 50. A maximum of 0 leaves everything covered.
void TMyProgressBar::Ciz()
{
    ++m_cizimSayisi;
    const bool dikey = m_yon != Yon::Soldan;
    const int W = dikey ? height() : width();
    int ortu = W;
    if (FMax > 0) {
        if (FValue > 0 && !m_ustSagda)
            m_ustSagda = true;
        if (FValue <= 0)
            ortu = W;
        else if (FValue >= FMax)
            ortu = 0;
        else
            ortu = RoundToInt(double(FMax - FValue) * W / FMax);
    }
    if (!m_ustSagda)
        m_ustRect->setGeometry(rect());
    else if (m_yon == Yon::Soldan)
        m_ustRect->setGeometry(W - ortu, 0, ortu, height());
    else if (m_yon == Yon::Yukaridan)
        m_ustRect->setGeometry(0, W - ortu, width(), ortu);
    else
        m_ustRect->setGeometry(0, 0, width(), ortu);
}

int TMyProgressBar::ortuGenisligi() const
{
    return m_yon == Yon::Soldan ? m_ustRect->width() : m_ustRect->height();
}

void TMyProgressBar::resizeEvent(QResizeEvent *e)
{
    RectWidget::resizeEvent(e);
    const int once = m_cizimSayisi;
    Ciz();
    m_cizimSayisi = once; // a resize is not a redraw asked for
}

} // namespace ui
