#include "shell/OnlineMasaYuzeyi.h"

#include "shell/KameraKabukAdaptoru.h"
#include "shell/ShellLog.h"
#include "shell/frOyunAltYapi.h"
#include "shell/frmOyun.h"
#include "tables/MasaOlaylari.h"
#include "tables/OyunMasasiYuzey.h"

#include <QPointer>

namespace {

TfrOyunAltYapi *kabugunuBul(QWidget *w)
{
    for (; w; w = w->parentWidget())
        if (auto *k = dynamic_cast<TfrOyunAltYapi *>(w))
            return k;
    return nullptr;
}

} // namespace

QWidget *OnlineMasaYuzeyiOlustur(QObject *AOwner, QWidget *zemin, const TMasaRec &MasaOzellik, uint8_t Masano,
                                 uint8_t Oyunbasladi, uint8_t SiraKimde, float skorNickBoyutCarpan)
{
    return OnlineMasaYuzeyiSaatleOlustur(nullptr, AOwner, zemin, MasaOzellik, Masano, Oyunbasladi, SiraKimde,
                                         skorNickBoyutCarpan);
}

QWidget *OnlineMasaYuzeyiSaatleOlustur(ui::Clock *saat, QObject *AOwner, QWidget *zemin, const TMasaRec &MasaOzellik,
                                       uint8_t Masano, uint8_t Oyunbasladi, uint8_t SiraKimde,
                                       float skorNickBoyutCarpan)
{
    TfrOyunAltYapi *kabuk = kabugunuBul(zemin);
    TDMBaglantiIsleri *dmb = kabuk ? kabuk->Oturum().DMBaglantiIsleri() : nullptr;
    if (!dmb) {
        qCWarning(lcShell) << "the online table surface has no session to talk through";
        return nullptr;
    }
    TOyunMasasiYuzeySecenekleri secenek;
    secenek.saat = saat;
    QPointer<TfrmOyun> form = zemin ? qobject_cast<TfrmOyun *>(zemin->window()) : nullptr;
    secenek.kancalar.davetEt = [form] {
        if (form && form->MasaParcalari())
            form->MasaParcalari()->DavetListesiniGoster();
    };
    secenek.kancalar.masaOzellikleriAc = [form] {
        if (form && form->MasaParcalari())
            form->MasaParcalari()->MasaOzellikleriniGoster();
    };
    // A table the rules put the user off (the move-time rule, too many take-backs, a long stay
    // in the background) goes on the shell's list for this server and room: the table list
    // then refuses to seat him there again.
    secenek.kancalar.masadanAtildiklarimaEkle = [k = QPointer<TfrOyunAltYapi>(kabuk)](uint8_t masano) {
        if (k)
            k->MasadanAtildiklarimaEkle(masano);
    };
    secenek.kameralar = MasaKameralariFabrikasi(*kabuk);
    return YeniOyunMasasiYuzey(AOwner, zemin, kabuk, *dmb, MasaOzellik, Masano, Oyunbasladi, SiraKimde,
                               skorNickBoyutCarpan, std::move(secenek));
}
