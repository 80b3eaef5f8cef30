#include "shell/UyelikEkranlari.h"

#include "shell/frOyunAltYapi.h"
#include "shell/frSuperOlun.h"
#include "shell/frSuperlikAvantajlari.h"
#include "shell/frSuperlikBilgi.h"
#include "ui/dialogs/DmMyDialog.h"

QWidget *TUyelikEkranlari::SuperOlunOlustur() { return new TfrSuperOlun(nullptr, frAltYapi); }

QWidget *TUyelikEkranlari::SuperlikBilgiOlustur() { return new TfrSuperlikBilgi(nullptr, frAltYapi); }

QWidget *TUyelikEkranlari::SuperlikAvantajlariOlustur()
{
    return new TfrSuperlikAvantajlari(nullptr, frAltYapi, false);
}

void TUyelikEkranlari::NasilOynanirGoster()
{
    TDmMyDialog *d = frAltYapi.MyDialog();
    if (!d)
        return;
    d->MyFrameDialog(new TfrSuperlikAvantajlari(nullptr, frAltYapi, true), 0, 0.95, false, 1, 0.95);
}
