#pragma once

// The ground a table manager is made on in the Okey widget tests: a stand-in facade of the
// test's choosing, a fake clock, a surface of the facade's table size and the picture sets of
// tiles, racks and piles. Test threads only.

#include "tests/support/FakeManagerFacade.h"

#include "okey/CekilecekVeAtilanTaslar.h"
#include "okey/Istaka.h"
#include "okey/Tas.h"
#include "ui/base/Clock.h"

#include <QWidget>

template <class Cephe = FakeManagerFacade>
struct YoneticiZemini
{
    Cephe f;
    ui::FakeClock saat;
    QWidget yuzey;
    TTasResimler buyuk{&f, false};
    TTasResimler kucuk{&f, true};
    TIstakaResimler istakaResimleri{&f};
    TCekilecekVeAtilanZeminler zeminler{&f};

    YoneticiZemini() { yuzey.resize(f.W, f.H); }
};
