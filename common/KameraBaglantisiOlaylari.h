#pragma once

// What a conversation (the room's private panel, the messenger's chat window) tells the camera
// link with one person when it sets one up, and what the link reports back to it: whether the
// 40-second rule holds, whether the user is a guest, and the link's callbacks. The conversation
// fills it; the camera library's link keeps it. Main thread only.

#include <QByteArray>

#include <functional>

struct TKameraBaglantisiOlaylari
{
    // Neither side is a paid member: the link is cut after 40 seconds.
    bool ikisideparalidegil = false;
    bool misafirim = false;
    // The user asked for a cut from one of the views (the conversation sends the cut and writes
    // its line).
    std::function<void()> kopartIstendi;
    // The own camera switched on or off.
    std::function<void(bool acik)> kameraActiKapatti;
    // A confirmed picture complaint (PNG of his picture); the conversation cuts and blocks.
    std::function<void(const QByteArray &png)> sikayetOnaylandi;
    // The 40-second rule cut the link (already out of both camera lists, views going); the
    // conversation flags the nick and sends the cut.
    std::function<void()> sureDoldu;
};
