#pragma once

// One tile of the other-apps frame: a square with the game's picture; a tap (or assistive
// technology's press of the button it stands for, named as its picture reads) calls back with the
// game's number. The frame that lists the tiles owns them. Main thread only.

#include "common/GameTypes.h"

#include <QWidget>

#include <functional>

namespace ui {
class ImageWidget;
}

class TMyImageLayout : public QWidget
{
    Q_OBJECT
public:
    using TImageClickProc = std::function<void(TOyunNo oyunNo)>;

    // X, Y: the tile's place; the tile is a square of 45 x xcarpan.
    TMyImageLayout(QWidget *AOwner, TOyunNo oyunNo, double X, double Y, TImageClickProc ImageClickProc, double xcarpan);
    ~TMyImageLayout() override;

    TOyunNo oyunNo;
    TImageClickProc ImageClickProc;
    ui::ImageWidget *image = nullptr;

protected:
    void mouseReleaseEvent(QMouseEvent *e) override;
};
