#pragma once

// The game-side camera test: a local preview of the room connection's camera, one captured
// frame beside it, and a button that stores the frame as the user's profile picture or, when
// the test was opened for a nick, sends it to that nick as a photo offer. Opened from the room
// screen's menu in a frame dialog on layer 1, which owns it. Main thread only.

#include "ui/base/Clock.h"

#include <QImage>
#include <QPointer>
#include <QWidget>

#include <memory>

class IKameraTestKabuk;
class TKameraResmi;
class TMyButtonRect;
class TfrKameraGosterici;
namespace ui {
class RectWidget;
} // namespace ui

class TfrKameraTest : public QWidget
{
    Q_OBJECT
public:
    static constexpr int kMesajMs = 1000;

    TfrKameraTest(QWidget *Owner, IKameraTestKabuk &AltYapi, const QString &Nick,
                  ui::Clock &clock = ui::systemClock());
    ~TfrKameraTest() override;

    void BoyutlariAyarla();
    void BKapatClick();
    void BBirkareClick();
    void BKaydetClick();
    void MesajTimerTimer();
    void HandleCameraTestSaveAnswer(const QString &Id, int sonuc);
    void ResumeRoomBanner();

    bool BirkareAlinmis() const { return birkareAlinmis; }
    QString GetNick() const { return Nick; }

    ui::RectWidget *recAlt = nullptr;
    TMyButtonRect *BKapat = nullptr;
    QWidget *Lysol = nullptr;
    ui::RectWidget *recCizgi1 = nullptr;
    QWidget *LySag = nullptr;
    QWidget *Lysag_sol = nullptr;
    ui::RectWidget *recCizgi2 = nullptr;
    TKameraResmi *image = nullptr;
    QWidget *Lysag_sag = nullptr;
    TMyButtonRect *BBirkare = nullptr;
    TMyButtonRect *BKaydet = nullptr;
    TfrKameraGosterici *frKameraGosterici = nullptr;

protected:
    void resizeEvent(QResizeEvent *) override;

private:
    void ipucu(const QString &metin);

    IKameraTestKabuk &AltYapi;
    QString Nick;
    bool birkareAlinmis = false;
    double xcarpan = 1, ycarpan = 1;
    bool m_kapaniyor = false;
    std::unique_ptr<ui::Timer> m_mesajTimer;
};
