#pragma once

// The membership screens as the shell's navigation creates them: the become-a-member prompt,
// the membership screen, the advantages page, and the how-to-play page (the catalogue's
// address for the game and platform: none, the page reader; one to show in the program, the
// page view; any other, the browser). Each call makes a
// new frame for a frame dialog. The program plugs this in as the shell's membership factory;
// the object itself holds nothing but the shell. Main thread only.

#include "shell/KabukArayuzleri.h"

class TUyelikEkranlari : public IUyelikEkranlari
{
public:
    explicit TUyelikEkranlari(TfrOyunAltYapi &frAltYapi) : frAltYapi(frAltYapi) {}
    QWidget *SuperOlunOlustur() override;
    QWidget *SuperlikBilgiOlustur() override;
    QWidget *SuperlikAvantajlariOlustur() override;
    void NasilOynanirGoster() override;

private:
    TfrOyunAltYapi &frAltYapi;
};
