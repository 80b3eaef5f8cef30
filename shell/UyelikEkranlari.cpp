#include "shell/UyelikEkranlari.h"

#include "common/GameCatalogue.h"
#include "common/UiTexts.h"
#include "shell/ServisSayfalari.h"
#include "shell/frFaceConnectUyelik.h"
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
    // The catalogue names the game's page for this platform: none, the page reader of the
    // service's text; one to show in the program, the page view; any other, the browser.
    bool uygulamaIcinde = false;
    const QString adres = HowToPlayPageUrl(frAltYapi.oyunNo(), frAltYapi.MyPlatForm(), uygulamaIcinde);
    TDmMyDialog *d = frAltYapi.MyDialog();
    if (adres.isEmpty()) {
        if (d)
            d->MyFrameDialog(new TfrSuperlikAvantajlari(nullptr, frAltYapi, true), 0, 0.95, false, 1, 0.95);
    } else if (uygulamaIcinde) {
        TfrFaceConnectUyelik::Goster(frAltYapi, adres, {}, GetUiText(530));
    } else {
        AdresiAc(d, adres);
    }
}
