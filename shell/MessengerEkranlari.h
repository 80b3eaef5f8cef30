#pragma once

// The in-room screens as the shipped program has them, each a piece of its own: the room side's
// screens (score bands, symbols, icon choice, other apps), the room menu's camera test and the
// messenger panel in the room screen's messenger tab (made once and kept; its close icon frees
// it; it gets the messenger's own camera and camera test). Created by the shell's room-side
// factory; main thread.

#include "messenger/KelvozTazuOrtak.h"
#include "room/OdaTarafi.h"
#include "shell/KameraKabukAdaptoru.h"

#include <QPointer>

// The messenger panel of the room screen.
class TOdaMessengeri
{
public:
    explicit TOdaMessengeri(IOdaKabuk &kabuk) : m_kabuk(kabuk) {}
    bool Ac(QWidget *zemin);
    TKelvozTazuOrtak *Panel() const { return m_panel.data(); }

private:
    IOdaKabuk &m_kabuk;
    QPointer<TKelvozTazuOrtak> m_panel;
};

// The room side's own screens stay with the room side (which also hands them the room screen);
// the camera test and the messenger are the shell's pieces.
class TMessengerliOdaEkranlari : public TOdaEksikEkranlar
{
public:
    TMessengerliOdaEkranlari(IOdaKabuk &kabuk, TfrOyunAltYapi &altYapi)
        : TOdaEksikEkranlar(kabuk), m_kameraTesti(altYapi), m_messenger(kabuk)
    {
    }
    void KameraTest(const QString &nick) override { m_kameraTesti.Ac(nick); }
    bool MessengerAc(QWidget *zemin) override { return m_messenger.Ac(zemin); }
    TKelvozTazuOrtak *Panel() const { return m_messenger.Panel(); }

private:
    TOdaKameraTesti m_kameraTesti;
    TOdaMessengeri m_messenger;
};
