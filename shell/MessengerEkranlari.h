#pragma once

// The in-room screens as the shipped program has them: the messenger panel in the room screen's
// messenger tab (made once and kept; its close icon frees it), the camera test from the camera
// screens, the other screens as the room side's notes until they come. Created by the shell's
// room-side factory; main thread.

#include "messenger/KelvozTazuOrtak.h"
#include "room/OdaTarafi.h"
#include "shell/KameraKabukAdaptoru.h"

#include <QPointer>

class TMessengerliOdaEkranlari : public TKameraliOdaEkranlari
{
public:
    TMessengerliOdaEkranlari(IOdaKabuk &kabuk, TfrOyunAltYapi &altYapi)
        : TKameraliOdaEkranlari(kabuk, altYapi), m_kabuk(kabuk)
    {
    }
    bool MessengerAc(QWidget *zemin) override;
    TKelvozTazuOrtak *Panel() const { return m_panel.data(); }

private:
    IOdaKabuk &m_kabuk;
    QPointer<TKelvozTazuOrtak> m_panel;
};
