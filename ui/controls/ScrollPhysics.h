#pragma once

#include "ui/base/Clock.h"

#include <deque>
#include <functional>
#include <memory>

namespace ui {

// The scroll constants of the inertial scroll box (one read-only table).
namespace scroll {
constexpr double DeadZone = 5.0;         // px: smaller moves are not applied; a release this close is a tap;
                                         // a press whose pointer went further from where it went down
                                         // is a scroll, never a tap
constexpr int MoveTimerMs = 40;          // queued move points are applied every 40 ms
constexpr double FlingDistanceFactor = 58.0; // fling threshold = round(58 x ycarpan)
constexpr qint64 FlingWindowMs = 550;    // a flick must end within 550 ms; also the restart pause
constexpr int FlingTimerStartMs = 70;    // fling timer interval at creation
constexpr int FlingFirstIntervalMs = 5;  // fling timer interval when a fling starts
constexpr int FlingIntervalCapMs = 100;  // an interval of 101 ms or more becomes 100 ms
constexpr double SpeedUnitFactor = 24.0; // speed unit = round(24 x ycarpan)
constexpr int Speeds[4] = {42, 70, 105, 140}; // start speed of index 1..4 (x ycarpan)
constexpr int Deceleration = 7;          // per tick (x ycarpan); also used for the interval increment
constexpr double WheelPixelsPerNotch = 60.0; // a wheel notch (120 units) moves 60 px
} // namespace scroll

// The drag-and-fling arithmetic of the inertial scroll box, without widgets. It keeps the
// content position (0 at the top, negative when scrolled), queues pointer moves and applies
// them in same-direction runs on a 40 ms timer, and runs the decelerating fling on its own
// timer. Times come from the injected clock; the two timers come from it too.
class ScrollPhysics
{
public:
    struct Hooks {
        // The content position changed (apply it to the content layer and the bar).
        std::function<void(double position)> positionChanged;
        // A queued point is being applied while a press or fling is in progress: the owner
        // checks the pressed row against it (x, y in box coordinates).
        std::function<void(double x, double y)> checkPoint;
        // A fling tick computed this step (for observers; step <= 0 ends the fling).
        std::function<void(int step, int nextIntervalMs)> flingTick;
    };
    struct BarState {
        bool visible = false;
        double maximum = 0;
        double value = 0;
    };
    enum class ReleaseOutcome { None, FlingStarted, FlingRefused, TapOnEmpty };

    explicit ScrollPhysics(Clock &clock = systemClock(), QObject *timerContext = nullptr);
    ~ScrollPhysics();

    void setHooks(Hooks h) { m_hooks = std::move(h); }

    void SetYCarpan(double deger);
    int threshold() const { return m_threshold; }

    // Geometry: the box's height and the content's height.
    void setBoxHeight(double h) { m_boxH = h; }
    void setContentHeight(double h) { m_contentH = h; }
    double contentHeight() const { return m_contentH; }
    double position() const { return m_position; }
    void setPosition(double p);

    // Bar synchronisation after a content change; may move the content back into range.
    BarState syncBar();
    BarState barState() const;

    // Pointer input on the surface (box coordinates).
    void press(double y);
    void move(double x, double y);
    // rowPressed: a row received this press. Returns what the release decided.
    ReleaseOutcome release(double y, bool rowPressed);
    void leave();
    // A wheel turn in angle units (120 per notch); accumulated, 60 px per 120 units.
    void wheel(int angleDelta);

    void stopAll();           // stop the fling, drop the queued points
    void toTop();             // stop all, position 0

    bool pressed() const { return m_basildi; }
    // The press in progress (or the last one) has become a scroll: its pointer went more than the
    // dead zone away from where it went down, measured along Y in box coordinates, which stay
    // put while the content moves under the pointer. It stays a scroll until the next press.
    bool dragged() const { return m_suruklendi; }
    bool flinging() const { return m_flingTimer->isActive(); }
    int speedIndex() const { return m_speedIndex; }
    int intervalIncrement() const { return m_intervalArtis; }
    int flingDirection() const { return m_otoicinYon; }
    int queuedPoints() const { return int(m_points.size()); }

    // Speed index and interval increment for a fling over distance D (for tests).
    void chooseSpeed(int D);

    // Timer handlers (public so the arithmetic can be driven directly).
    void onMoveTimer();
    void onFlingTimer();

private:
    struct MovePoint {
        double x, y, oncekiY;
    };
    void queuePoint(double x, double y, double oncekiY);
    void applyMove(double anchor, double y, bool fromTimer);
    void stopFling() { m_flingTimer->stop(); }

    Clock &m_clock;
    Hooks m_hooks;
    std::unique_ptr<Timer> m_moveTimer;
    std::unique_ptr<Timer> m_flingTimer;
    std::deque<MovePoint> m_points;

    double m_ycarpan = 2.5;
    int m_threshold = 145;
    double m_boxH = 0, m_contentH = 0, m_position = 0;
    double m_oncekiY = -1;
    bool m_basildi = false;
    bool m_timerdayim = false;
    qint64 m_konumzaman = 0, m_sonmovezaman = 0;
    double m_ilkBasilanY = 0;
    double m_pressY = 0;
    bool m_suruklendi = false;
    bool m_kayiyoduDurdurdum = false;
    int m_otoicinYon = 1;
    int m_otoicinSay = 0;
    int m_speedIndex = 1;
    int m_intervalArtis = 17;
    double m_wheelAcc = 0;
};

} // namespace ui
