#pragma once

// A speech balloon: a white rounded box with a plain-text message that shows for a given time
// and then hides itself; the box grows in height for a text of several lines. The table surfaces show alerts and chat lines in it; the opening area
// shows its total in one. Created hidden once per place and reused for every text; a new text
// replaces the shown one and restarts the full time. Timers come from an injectable clock.
// Main thread only.

#include "ui/base/Clock.h"
#include "ui/base/RectWidget.h"

#include <functional>
#include <memory>

namespace ui {

class LabelWidget;

class TSohbetBalonu : public RectWidget
{
    Q_OBJECT
public:
    static constexpr int kVarsayilanSureMs = 4000;

    // ww: the width (0: 85 x xcarpan); clickProc: a tap (none: not hit-testable). golge: draws
    // the drop shadow (the shell's shadow maker), may be empty.
    TSohbetBalonu(QWidget *zemin, double xcarpan, double ycarpan, float XX, float YY,
                  std::function<void(QObject *)> clickProc, float ww,
                  const std::function<void(QWidget *)> &golge = {}, Clock &saat = systemClock());
    ~TSohbetBalonu() override;

    void SohbetBalonuGoster(const QString &mesaj, int sure);
    QString yazi() const;
    LabelWidget *etiket() const { return m_LBalonUyari; }
    // Hides the balloon and its text before its time.
    void gizle();

protected:
    void mouseReleaseEvent(QMouseEvent *e) override;

private:
    std::function<void(QObject *)> m_clickProc;
    LabelWidget *m_LBalonUyari = nullptr;
    std::unique_ptr<Timer> m_timer;
    int m_enAzH = 1; // the usual height (27 units)
    int m_payH = 0;  // room above and below a text of several lines
};

} // namespace ui
