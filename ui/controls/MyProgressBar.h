#pragma once

// A thin two-rectangle bar (the move-time bar under a score badge, the shell's progress frame):
// the bar's own colour shows Value/Max of it from the left, a white cover hides the rest. It can
// limit its redraws to segment boundaries for callers that write the value often. Main thread
// only.

#include "ui/base/RectWidget.h"

namespace ui {

class TMyProgressBar : public RectWidget
{
    Q_OBJECT
public:
    TMyProgressBar(QWidget *parent, AlphaColor renk);

    // Where the bar starts filling: from the left (the default), or, for a bar that runs along a
    // side edge of the screen, from the top or from the bottom.
    enum class Yon { Soldan, Yukaridan, Asagidan };
    void setYon(Yon yon);
    Yon yon() const { return m_yon; }

    float Max() const { return FMax; }
    float Value() const { return FValue; }
    // A negative maximum becomes 0; a value above it is lowered to it; the segments start over.
    void setMax(float deger) { SetMaxCizCizme(deger, true); }
    // Clamped to [0, Max]; redrawn under the segment rule.
    void setValue(float deger) { SetValueCizCizme(deger, true); }
    void SetValueCizCizme(float deger, bool cizimYap);
    void SetMaxCizCizme(float deger, bool cizimYap);
    // The number of segments (0 counts as 1; more than Max gives Max rounded).
    void setNParca(int adet);
    int nParca() const { return nparca; }
    void Ciz();

    RectWidget *ustRect() const { return m_ustRect; }
    // The width the cover takes now, and how often the bar was redrawn (tests, measurements).
    int ortuGenisligi() const;
    int cizimSayisi() const { return m_cizimSayisi; }

protected:
    void resizeEvent(QResizeEvent *e) override;

private:
    RectWidget *m_ustRect = nullptr;
    Yon m_yon = Yon::Soldan;
    bool m_ustSagda = false; // the cover left its first, whole-bar placement
    float FMax = 100;
    float FValue = 0;
    int nparca = 1;
    int kacinciparcada = 0;
    int m_cizimSayisi = 0;
};

} // namespace ui
