/*
 * Builds the online table's surface and gives it hooks back into the shell, the room screen and
 * the main form. The builder finds the shell by walking up from the ground widget, takes the
 * session from it, fills in the options and then creates the surface. Later the surface calls the
 * hooks, which look up the room screen at each use because it may be absent; most actions that
 * cannot run then end in one shared hint. The top text bar follows the surface's lifetime through
 * its destroyed signal.
 */
#include "shell/OnlineMasaYuzeyi.h"

#include "common/UiTexts.h"
#include "protocol/session/DMBaglantiIsleri.h"
#include "room/frRenkSecim.h"
#include "room/frTabAnaOdaIci.h"
#include "shell/KameraKabukAdaptoru.h"
#include "shell/ShellLog.h"
#include "shell/frOyunAltYapi.h"
#include "shell/frmOyun.h"
#include "tables/MasaOlaylari.h"
#include "tables/OyunAltYapi.h"
#include "tables/OyunMasasiYuzey.h"
#include "ui/controls/frTabBaslik.h"
#include "ui/dialogs/DmMyDialog.h"

namespace {

TfrOyunAltYapi *kabugunuBul(QWidget *w)
{
    // The search starts with w itself, so passing the shell directly finds it; a null w skips the
    // loop and gives null.
    for (; w; w = w->parentWidget())
        if (auto *k = dynamic_cast<TfrOyunAltYapi *>(w))
            return k;
    return nullptr;
}

} // namespace

TOnlineMasaOdaKancalari::TOnlineMasaOdaKancalari(TfrOyunAltYapi *kabuk, TfrmOyun *form)
    : m_kabuk(kabuk), m_form(form)
{
}

QString TOnlineMasaOdaKancalari::OdaYokMetni()
{
    return QStringLiteral("Oda ekranı kapalı olduğu için bu işlem şu anda yapılamıyor.");
}

TfrTabAnaOdaIci *TOnlineMasaOdaKancalari::oda() const
{
    // Null without a shell, without a room widget, or when that widget is of another class. The
    // result is fetched per call and not stored, so a room screen that closes or opens while the
    // table is up is noticed.
    return m_kabuk ? qobject_cast<TfrTabAnaOdaIci *>(m_kabuk->frTabAnaOdaIci.data()) : nullptr;
}

// Common ending for actions that lack what they need. The log line is written in any case; the
// hint, shown for 4000 ms, also needs the shell and its dialog module.
void TOnlineMasaOdaKancalari::yapilamaz() const
{
    qCWarning(lcShell) << "a table action needs the room screen, which is not there";
    if (m_kabuk && m_kabuk->MyDialog())
        m_kabuk->MyDialog()->MyShowHint(OdaYokMetni(), 4000, ztZemineTiklanincaBeniYokEt, 1);
}

bool TOnlineMasaOdaKancalari::odaSekmeleriGosterimde() const
{
    TfrTabAnaOdaIci *o = oda();
    return o && o->OdaSekmeleriGosterimde();
}

void TOnlineMasaOdaKancalari::odaSekmeleriniAcKapa()
{
    if (TfrTabAnaOdaIci *o = oda())
        o->OdaSekmeleriniAcKapa();
    else
        yapilamaz();
}

QWidget *TOnlineMasaOdaKancalari::odaSekmeSeridi() const
{
    TfrTabAnaOdaIci *o = oda();
    // A room whose tabs are hidden also gives null, so a non-null strip is one that is being
    // shown.
    return o && o->OdaSekmeleriGosterimde() ? o->LyAnaTabBasliklar : nullptr;
}

bool TOnlineMasaOdaKancalari::masaSekmesiAktif() const
{
    // Without a room screen nothing lies over the table.
    TfrTabAnaOdaIci *o = oda();
    // The table's page is virtual tab 1 here, while masaSekmesiniSec presses heading 2 of the
    // strip: the two numberings must not be mixed.
    return !o || o->AktifSanalTab() == 1;
}

void TOnlineMasaOdaKancalari::masaSekmesiniSec()
{
    TfrTabAnaOdaIci *o = oda();
    // A missing room or strip passes quietly, as the table is then uncovered anyway; the warning
    // is for a strip that turns the press down.
    if (o && o->frTabBaslik && !o->frTabBaslik->BuBasligaGercektenBasilmisGibiYap(2))
        qCWarning(lcShell) << "the table's page was asked for, but the room's strip has no table tab";
}

bool TOnlineMasaOdaKancalari::odaSekmesindeMesajVar() const
{
    TfrTabAnaOdaIci *o = oda();
    return o && o->frTabBaslik && o->frTabBaslik->MesajGelenVarMi();
}

void TOnlineMasaOdaKancalari::masadanAtildiklarimaEkle(uint8_t masano)
{
    // A table the rules put the user off (the move-time rule, too many take-backs, a long stay
    // in the background) goes on the shell's list for this server and room: the table list
    // then refuses to seat him there again.
    if (m_kabuk)
        m_kabuk->MasadanAtildiklarimaEkle(masano);
}

void TOnlineMasaOdaKancalari::ozelSohbetAc(const QString &nick)
{
    TfrTabAnaOdaIci *o = oda();
    if (!o) {
        yapilamaz();
        return;
    }
    // The private tab comes up selected; the strip shows it (the table stays on its own tab).
    o->OzelMesajAc(nick, 1);
}

void TOnlineMasaOdaKancalari::puanimGoster()
{
    TfrTabAnaOdaIci *o = oda();
    TDMBaglantiIsleri *dmb = m_kabuk ? m_kabuk->Oturum().DMBaglantiIsleri() : nullptr;
    // Both are needed: the session supplies the user's own nick, and the room screen handles it
    // like a click on that nick.
    if (!o || !dmb) {
        yapilamaz();
        return;
    }
    o->NickimeTikladimOrtak(dmb->Nickim);
}

void TOnlineMasaOdaKancalari::ikonDegistir()
{
    TfrTabAnaOdaIci *o = oda();
    if (!o) {
        yapilamaz();
        return;
    }
    // Takes the same route as the room bar's own image, which is picked by name, so this string
    // must stay equal to the one the room's handler knows.
    o->HandleRoomBarImageClick(QStringLiteral("iRIkonum"), nullptr);
}

void TOnlineMasaOdaKancalari::davetEt()
{
    // This one depends on the main form and its table parts, not on the room screen; either being
    // null leads to the hint.
    if (m_form && m_form->MasaParcalari())
        m_form->MasaParcalari()->DavetListesiniGoster();
    else
        yapilamaz();
}

void TOnlineMasaOdaKancalari::oyunOzellikleriAc()
{
    // The shell may hold no surface or one of another class; the cast turns both into null.
    auto *y = m_kabuk ? dynamic_cast<TOyunMasasiYuzey *>(m_kabuk->OyunMasasiYuzey()) : nullptr;
    if (y)
        y->OyunOzellikleriGoster();
    else
        yapilamaz();
}

void TOnlineMasaOdaKancalari::masaOzellikleriAc()
{
    if (m_form && m_form->MasaParcalari())
        m_form->MasaParcalari()->MasaOzellikleriniGoster();
    else
        yapilamaz();
}

void TOnlineMasaOdaKancalari::superOlunGoster()
{
    // Without a shell this does nothing and gives no hint.
    if (m_kabuk)
        m_kabuk->AmaclananEkranaGitTimer(ekrSuperOlun);
}

void TOnlineMasaOdaKancalari::renkSec(std::function<void(TAlphaColor)> secildi)
{
    // Checked before the picker is built, because the picker takes the dialog module and its
    // language index in its constructor.
    TDmMyDialog *d = m_kabuk ? m_kabuk->MyDialog() : nullptr;
    if (!d) {
        yapilamaz();
        return;
    }
    // The callback is moved into the lambda, so it does not depend on this function's parameter
    // once the call has returned. It is tested before use because calling an empty std::function
    // throws.
    auto *secim = new TfrRenkSecim(m_kabuk->XCarpanVer(), m_kabuk->YCarpanVer(), d, d->dilindis(),
                                   [secildi = std::move(secildi)](ui::AlphaColor renk) {
                                       if (secildi)
                                           secildi(renk);
                                   });
    d->MyFrameDialog(secim, 0, 0.75, false, 1);
    secim->SonradanAyarla();
}

std::shared_ptr<IOyunMasasiYuzeyKancalari> OnlineMasaOdaKancalari(QWidget *zemin)
{
    // The form is the top-level window, whereas the shell is searched for among the parents. A
    // null zemin leaves both null, yet a hooks object is still returned and its methods handle the
    // nulls.
    TfrmOyun *form = zemin ? qobject_cast<TfrmOyun *>(zemin->window()) : nullptr;
    return std::make_shared<TOnlineMasaOdaKancalari>(kabugunuBul(zemin), form);
}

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
    // A session implies a shell, so this single test also covers the uses of kabuk below. The
    // caller gets null and must cope with having no surface.
    if (!dmb) {
        qCWarning(lcShell) << "the online table surface has no session to talk through";
        return nullptr;
    }
    TOyunMasasiYuzeySecenekleri secenek;
    secenek.saat = saat;
    secenek.kancalar = OnlineMasaOdaKancalari(zemin);
    secenek.kameralar = MasaKameralariFabrikasi(*kabuk);
    // The user's table state, which the table's events have written: the surface reads and
    // changes the table's options there, where the game reads them too.
    if (auto *form = qobject_cast<TfrmOyun *>(kabuk->window()); form && form->OyunAltYapi())
        secenek.masaDurumu = form->OyunAltYapi()->MasaDurumuPaylas();
    else
        qCWarning(lcShell) << "the online table surface has no game facade: it keeps the table's options itself";
    // The options are moved into the surface here and must not be read afterwards.
    QWidget *yuzey = YeniOyunMasasiYuzey(AOwner, zemin, kabuk, *dmb, MasaOzellik, Masano, Oyunbasladi, SiraKimde,
                                         skorNickBoyutCarpan, std::move(secenek));
    // The top text bar shows its table slot while the surface lives and the room's slot again
    // once it is gone (however the table closes: a leave, a drop, the program ending; the shell
    // frees its game frames before its adverts).
    if (yuzey) {
        if (IKabukReklamlar *r = kabuk->Reklamlar())
            r->UstReklamYaziDegistir(2);
        // The shell is watched through a QPointer, and the adverts are asked for again when the
        // surface dies, so the lambda keeps no bare pointer from the time of opening. Slot 2 is
        // set above and slot 1 comes back here; if either object is gone by then, nothing is
        // changed.
        QPointer<TfrOyunAltYapi> k(kabuk);
        QObject::connect(yuzey, &QObject::destroyed, kabuk, [k] {
            if (IKabukReklamlar *r = k ? k->Reklamlar() : nullptr)
                r->UstReklamYaziDegistir(1);
        });
    }
    return yuzey;
}
