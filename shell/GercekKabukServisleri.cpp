/*
 * Builds the table of factories from which the shell gets its services. Apart from the session's
 * factory, each entry is a lambda that builds nothing now: it runs when called with the shell
 * frame and returns a new object that its caller owns. The objects are built over the frame passed
 * in, so none of them may be used after that frame is gone.
 */
#include "shell/GercekKabukServisleri.h"

#include "room/OdaTarafi.h"

#include "shell/EventOkuyucu.h"
#include "shell/GirisKonagiAdaptoru.h"
#include "shell/KameraKabukAdaptoru.h"
#include "shell/KabukOturumu.h"
#include "shell/MessengerEkranlari.h"
#include "shell/Navigasyon.h"
#include "shell/OdaKabukAdaptoru.h"
#include "shell/Reklamlar.h"
#include "shell/UyelikEkranlari.h"
#include "shell/frOyunAltYapi.h"

TKabukServisleri GercekKabukServisleri(TOturumAyarlari ayarlar)
{
    TKabukServisleri s;
    s.olayOkuyucu = [](TfrOyunAltYapi &k) -> std::unique_ptr<IKabukOlayOkuyucu> {
        return std::make_unique<TEventOkuyucu>(k, k.oyunNo(), k.MyPlatForm());
    };
    // The settings are moved into the session's factory, so ayarlar must not be read below this
    // line.
    s.oturum = KabukOturumuFabrikasi(std::move(ayarlar));
    s.navigasyon = [](TfrOyunAltYapi &k) -> std::unique_ptr<IKabukNavigasyon> {
        return std::make_unique<TNavigasyon>(k);
    };
    s.girisKonagi = [](TfrOyunAltYapi &k) -> std::unique_ptr<IGirisKonagi> {
        return std::make_unique<TGirisKonagiAdaptoru>(k);
    };
    s.odaTarafi = [](TfrOyunAltYapi &k) -> std::unique_ptr<IOdaTarafi> {
        auto odaKabuk = std::make_unique<TOdaKabukAdaptoru>(k);
        // The screens take a reference to the adapter, so it must exist first. Moving the
        // unique_ptr afterwards hands over ownership but leaves the adapter at its address, so the
        // reference stays valid.
        auto ekranlar = std::make_unique<TMessengerliOdaEkranlari>(*odaKabuk, k);
        return std::make_unique<TOdaTarafi>(std::move(odaKabuk), std::move(ekranlar));
    };
    s.kamera = [](TfrOyunAltYapi &k, bool onKamera) -> std::unique_ptr<IKabukKameraYonetici> {
        return std::make_unique<TKabukKameraYonetici>(k, onKamera);
    };
    s.reklamlar = [](TfrOyunAltYapi &k) -> std::unique_ptr<IKabukReklamlar> {
        return std::make_unique<TReklamlar>(k);
    };
    s.uyelik = [](TfrOyunAltYapi &k) -> std::unique_ptr<IUyelikEkranlari> {
        return std::make_unique<TUyelikEkranlari>(k);
    };
    return s;
}
