#pragma once

// What the parts of the room screen (the banner, the bottom bar, the nick list panel, the main
// menu) call on the screen that holds them: every tap of theirs goes to one of its command
// dispatchers, text buttons by their negative tag and image buttons and switches by name, and a
// part that hid itself asks for the layout again. The room screen implements it; the parts keep
// a reference for their own lifetime (they are its children). Main thread only.

#include <QString>

class QObject;

class IOdaEkraniKomutlari
{
public:
    virtual ~IOdaEkraniKomutlari() = default;
    // A text button of a part (sender is the button; tag its negative tag).
    virtual void HandleRoomMenuClick(QObject *sender, int tag) = 0;
    // An image button or a switch of a part, by its name.
    virtual void HandleRoomBarImageClick(const QString &ad, QObject *sender) = 0;
    // A line of the notifications transcript ("nick > text") was tapped.
    virtual void OpenPrivateFromNotice(const QString &satir) = 0;
    // The brand mark: the other apps, or (uyarivar) a note that there are none; true when shown.
    virtual bool KelvozIkonClickOrtak(bool uyarivar) = 0;
    // A part hid itself (the banner closed by the user): the screen lays its parts out again.
    virtual void ParcalariYerlestir() = 0;
};
