/*
 * Moves the program between the start screen, login screens, room screen and membership dialogs. A
 * target waits in frAltYapi.AmacHangiEkranaGitmek and is carried out by AmaclananEkranaGit;
 * targets that need a server first go through BirSunucuyaBaglanIslemYap, which stores the
 * follow-up target and connects. The login screens are tabs of one host that ShowLoginHost makes
 * or reuses, so it has to succeed before a tab is built. GirisEkraninaGec also reads a one-shot
 * code in kopuncaSunucuListesiniTekrarAl to decide where to go on.
 */
#include "shell/Navigasyon.h"

#include "common/GameCatalogue.h"
#include "common/Rounding.h"
#include "common/UiTexts.h"
#include "protocol/session/DMBaglantiIsleri.h"
#include "protocol/session/requests/ExtendedRequests.h"
#include "protocol/session/requests/LobbyRequests.h"
#include "protocol/session/requests/LoginRequests.h"
#include "protocol/session/requests/RoomRequests.h"
#include "room/IOdaTarafi.h"
#include "shell/IGirisKonagi.h"
#include "shell/ShellLog.h"
#include "shell/frOyunAltYapi.h"
#include "ui/dialogs/DmMyDialog.h"

namespace {

QString navMetni(int n) { return GetUiText(n); }

// What the message tab says when the room was entered but no room screen could be made.
const QString kOdaEkraniYok = QStringLiteral("Odaya girildi, ancak oda ekranı açılamadı.");

} // namespace

TNavigasyon::TNavigasyon(TfrOyunAltYapi &frAltYapi_) : frAltYapi(frAltYapi_) {}

TNavigasyon::~TNavigasyon() { GirisKonaginiBirak(); }

TDMBaglantiIsleri *TNavigasyon::Dmb() const { return frAltYapi.Oturum().DMBaglantiIsleri(); }
TDmMyDialog *TNavigasyon::Dialog() const { return frAltYapi.MyDialog(); }

void TNavigasyon::SabitIpucu(const QString &metin)
{
    // The hint goes up with time 0 on layer 1, the same layer that frYokEt(1) is called for
    // elsewhere in this class.
    if (TDmMyDialog *d = Dialog())
        d->MyShowHint(metin, 0, ztZeminTiklanamaz, 1);
}

void TNavigasyon::Ipucu(const QString &metin, int ms, int katman)
{
    if (TDmMyDialog *d = Dialog())
        d->MyShowHint(metin, ms, ztZemineTiklanincaBeniYokEt, katman);
}

void TNavigasyon::Eksik(const char *parca, const char *kullanim)
{
    // The key joins part and use, so one absent part is reported once for each use at info level,
    // and repeats go to the debug level.
    const QString anahtar = QLatin1String(parca) + QLatin1Char('/') + QLatin1String(kullanim);
    if (m_eksikBildirildi.contains(anahtar)) {
        qCDebug(lcShell) << kullanim << "again without" << parca;
        return;
    }
    m_eksikBildirildi.insert(anahtar);
    qCInfo(lcShell).nospace() << kullanim << " needs " << parca << ", which this build does not have yet";
}

// ---------------------------------------------------------------- the login host

IGirisKonagi *TNavigasyon::GirisKonagi()
{
    if (m_konak && !m_konakCerceve) {
        // Only this object frees the login host; a frame that went some other way leaves an
        // object that must not be touched (nor freed a second time).
        qCWarning(lcShell) << "the login host's frame was freed behind the navigation's back";
        (void)m_konak.release();
        frAltYapi.frGriZemin = nullptr;
    }
    return m_konak.get();
}

void TNavigasyon::GirisKonaginiBirak()
{
    // Also fine when no host exists. The shared frGriZemin is cleared together with the host, so
    // that nothing keeps pointing at the freed frame.
    m_konak.reset();
    m_konakCerceve = nullptr;
    frAltYapi.frGriZemin = nullptr;
}

bool TNavigasyon::ShowLoginHost(bool mesajKalsin)
{
    // A living host is reused and only its old tab content is asked to go; mesajKalsin travels
    // along as 1 or 0. The factory runs only when there is no host.
    if (IGirisKonagi *k = GirisKonagi()) {
        k->EskiFrameUcur(mesajKalsin ? 1 : 0);
    } else {
        const auto &fabrika = frAltYapi.Servisler().girisKonagi;
        if (!fabrika) {
            Eksik("the login host", "showing a login screen");
            return false;
        }
        m_konak = fabrika(frAltYapi);
        if (!m_konak) {
            qCWarning(lcShell) << "the login host could not be created";
            return false;
        }
        m_konakCerceve = m_konak->Cerceve();
        frAltYapi.frGriZemin = m_konakCerceve;
    }
    // Reached only with a host in place; a failed creation returns earlier and leaves the current
    // tab as it was. Tab 1 is for the login screens, tab 2 for the room.
    frAltYapi.SanalTabDegistir(1);
    return true;
}

void TNavigasyon::MesajTabindaGoster(const QString &Mesaj, bool tekrarbaglan)
{
    qCInfo(lcShell).noquote() << "message tab:" << Mesaj << (tekrarbaglan ? "(with the reconnect button)" : "");
    // Passing true lets a message tab that is already showing survive, so its text can be updated
    // below instead of the tab being built again.
    if (!ShowLoginHost(true)) {
        qCInfo(lcShell) << "status text not shown (no login host):" << Mesaj;
        return;
    }
    IGirisKonagi *k = GirisKonagi();
    if (k->AktifTab() == TGirisTabi::Mesaj) {
        k->MesajTabiGuncelle(Mesaj, tekrarbaglan);
        // On iOS, with a reconnect offered in a game without single-player mode, the back control
        // keeps its present state. In the other cases it follows tekrarbaglan.
        const bool dokunma = frAltYapi.MyPlatForm() == xxIOS && tekrarbaglan
                             && !HasSinglePlayerMode(frAltYapi.oyunNo(), frAltYapi.MyPlatForm());
        if (!dokunma)
            k->GeriGoster(tekrarbaglan);
        return;
    }
    k->MesajTabiOlustur(Mesaj, tekrarbaglan);
}

void TNavigasyon::SunucuListesiEkraninaGec()
{
    if (!ShowLoginHost(false))
        return;
    IGirisKonagi *k = GirisKonagi();
    k->SunucuOdaListesiOlustur(1);
    TDMBaglantiIsleri *dmb = Dmb();
    if (!dmb)
        return;
    // Index 1 asks for the server's caption; OdaListesiEkraninaGec uses 2 for the room's.
    const QString sunucu = dmb->GetServerOdaIsmicaption(1);
    // Resuming after a drop comes first and needs a remembered caption. Failing that, a sole
    // server is chosen for the user through entry 0.
    if (dmb->DusupKaldigiYerdenDevamEtmeDurumuVarmi() && !sunucu.isEmpty()) {
        k->BustrOlanaTikla(sunucu);
    } else if (k->birSunucuVar()) {
        // Set before the click, so whatever the click starts already finds the flag.
        dmb->TekSunucuVarmis = true;
        k->BuindisliyeTikla(0);
    }
}

void TNavigasyon::OdaListesiEkraninaGec(const QString &odaismistr, bool ilkEleman)
{
    // Runs once per list element. The first one clears layer 1 and builds the tab, later ones only
    // append. With "A", "B", "?" the tab is built at "A", "B" is added and "?" finishes; a lone
    // "?" marked as first builds an empty list and finishes it at once.
    if (ilkEleman) {
        if (TDmMyDialog *d = Dialog())
            d->frYokEt(1);
        if (!ShowLoginHost(false))
            return;
        GirisKonagi()->SunucuOdaListesiOlustur(2);
    }
    IGirisKonagi *k = GirisKonagi();
    // Elements that arrive after the user has left the room list are dropped. That includes the
    // closing "?", so the finishing steps below do not run then.
    if (!k || k->AktifTab() != TGirisTabi::OdaListesi)
        return;
    if (odaismistr != QLatin1String("?")) {
        k->OdaStrEkle(odaismistr);
        return;
    }
    // The end of the list completes the login.
    TDMBaglantiIsleri *dmb = Dmb();
    if (dmb) {
        const QString n = frAltYapi.Ayarlar().GetDeviceNumber();
        TekilNoBildir(*dmb, n, n);
    }
    k->GirisiCihazaKaydet();
    k->ListeyiEtkinlestir();
    const QString oda = dmb ? dmb->GetServerOdaIsmicaption(2) : QString();
    // A resumed session picks its old room by caption; without a session, a resume or a caption
    // the play-now control is shown instead.
    if (dmb && dmb->DusupKaldigiYerdenDevamEtmeDurumuVarmi() && !oda.isEmpty())
        k->BustrOlanaTikla(oda);
    else
        k->HemenOynaGoster(true);
}

void TNavigasyon::KayitliGirisEkraninaGec(bool hata, bool kayitGuncellemeMi, bool geciciAutoGiris)
{
    if (!ShowLoginHost(false))
        return;
    GirisKonagi()->KayitliGirisOlustur(hata, kayitGuncellemeMi, geciciAutoGiris);
}

void TNavigasyon::UyeOlGuncelleEkraninaGec(TKayitYapGuncelleTur kayitTur)
{
    if (!ShowLoginHost(false))
        return;
    GirisKonagi()->UyeOlGuncelleOlustur(kayitTur);
}

void TNavigasyon::MisafirChatGirisEkraninaGec()
{
    if (!ShowLoginHost(false))
        return;
    GirisKonagi()->MisafirChatOlustur();
}

// ---------------------------------------------------------------- start screen

void TNavigasyon::GirisEkraninaGec()
{
    // Any earlier target is forgotten before the start screen is built, so only the code read
    // below can send the user on.
    frAltYapi.AmacHangiEkranaGitmek = ekrYok;
    frAltYapi.GirisEkraninaGec2(true);
    // A reference, so setting it to 0 below clears the field in frAltYapi itself. Values other
    // than 2 to 5 match neither branch and stay stored.
    uint8_t &kod = frAltYapi.kopuncaSunucuListesiniTekrarAl;
    if (kod >= 2 && kod <= 4) {
        static constexpr TGidilecekEkran kHedef[] = {ekrKayitliGiris, ekrMisafirGirisi, ekrKayitliGirisAuto};
        // The codes start at 2, hence the offset: 3 gives index 1, ekrMisafirGirisi, and 4 gives
        // index 2, ekrKayitliGirisAuto.
        frAltYapi.AmacHangiEkranaGitmek = kHedef[kod - 2];
        // Used up before going on, so the next visit to the start screen does not repeat the jump.
        kod = 0;
        StartScreenProceed(frAltYapi.AmacHangiEkranaGitmek);
        return;
    }
    if (kod == 5) {
        kod = 0;
        TDMBaglantiIsleri *dmb = Dmb();
        const QString nick = dmb ? dmb->GKullaniciAdi : QString();
        // The account the e-mail address already has. Its password is never put on screen:
        // when the address came from the social sign-in, the login is remembered so that the
        // registered login fills it in; otherwise the user is pointed to the reminder.
        QString metin = navMetni(542) + QStringLiteral(" Nick: ") + nick + QStringLiteral("  ");
        // Without a session there is no login to remember, so that case shares the text for a
        // typed address.
        if (!dmb || dmb->GEmailAdresiniElleGirdim) {
            metin += navMetni(543);
        } else {
            metin += navMetni(544);
            frAltYapi.Ayarlar().NickIniyeKaydedilecekVeyasilinecekMi(true, true, nick, dmb->GParola);
        }
        if (TDmMyDialog *d = Dialog())
            d->MyShowMessage(metin, 0, 1, true);
    }
}

void TNavigasyon::GirisEkraninaDonOrtak(uint8_t kopuncaNeYapicak)
{
    // Stored first because GirisEkraninaGec reads it, and the other branch calls that straight
    // away. For the okey family the connection is dropped instead and the code waits for the next
    // call of GirisEkraninaGec.
    frAltYapi.kopuncaSunucuListesiniTekrarAl = kopuncaNeYapicak;
    if (IsOkeyFamily(frAltYapi.oyunNo())) {
        MesajTabindaGoster(navMetni(271) + QStringLiteral("..."), false);
        frAltYapi.Oturum().BaglantiyiUcur();
    } else {
        GirisEkraninaGec();
    }
}

void TNavigasyon::OdadaIkenSunucuDegistir()
{
    TDMBaglantiIsleri *dmb = Dmb();
    // These are the codes GirisEkraninaGec decodes: 3 leads a guest to ekrMisafirGirisi, 4 leads
    // everyone else, also when there is no session, to ekrKayitliGirisAuto.
    frAltYapi.kopuncaSunucuListesiniTekrarAl = dmb && dmb->BenMisafirmiyim() ? 3 : 4;
    frAltYapi.Oturum().BaglantiyiUcur();
}

void TNavigasyon::StartScreenProceed(TGidilecekEkran hedef)
{
    const bool okey = IsOkeyFamily(frAltYapi.oyunNo());
    // ekrUyeOlSecim is only a choice to be resolved: the okey family must connect to a server
    // before registering, other games open the registration directly. The result goes through the
    // timer, not a direct call.
    if (hedef == ekrUyeOlSecim) {
        frAltYapi.AmaclananEkranaGitTimer(okey ? ekrSunucuyaBaglanUyeOl : ekrUyeOl);
        return;
    }
    // For the okey family hedef is not acted on here, since a server has to be picked first. When
    // the call comes from GirisEkraninaGec the target is still held in AmacHangiEkranaGitmek.
    if (okey)
        SunucuListesiEkraninaGec();
    else
        AmaclananEkranaGit(hedef);
}

void TNavigasyon::NasilOynanirGoster()
{
    const auto &fabrika = frAltYapi.Servisler().uyelik;
    std::unique_ptr<IUyelikEkranlari> u = fabrika ? fabrika(frAltYapi) : nullptr;
    if (!u) {
        Eksik("the how-to-play page", "the start screen's how-to-play row");
        return;
    }
    u->NasilOynanirGoster();
}

// ---------------------------------------------------------------- targets

void TNavigasyon::AmaclananEkranaGit(TGidilecekEkran hedef)
{
    // Returns before the pending target is cleared, so calling with either of these values leaves
    // it untouched.
    if (hedef == ekrYok || hedef == ekrUyeOlSecim)
        return;
    // Cleared before the switch, because the server-first cases store a new target of their own
    // that must survive.
    frAltYapi.AmacHangiEkranaGitmek = ekrYok;
    TDMBaglantiIsleri *dmb = Dmb();
    TDmMyDialog *d = Dialog();
    switch (hedef) {
    case ekrKayitliGiris:
        KayitliGirisEkraninaGec(false, false, false);
        break;
    case ekrKayitGuncelle:
        KayitliGirisEkraninaGec(false, true, false);
        break;
    case ekrMisafirGirisi:
        // Chat games ask for guest details on a screen of their own. Other games send the guest
        // login at once, behind a status message that appears even when there is no session to
        // send on.
        if (IsChatGame(frAltYapi.oyunNo())) {
            MisafirChatGirisEkraninaGec();
        } else {
            MesajTabindaGoster(navMetni(75) + QStringLiteral("..."), false);
            if (dmb)
                MisafirGirisiGonder(*dmb, 0, 0, QString());
        }
        break;
    case ekrUyeOl:
        if (d)
            d->frYokEt(1);
        UyeOlGuncelleEkraninaGec(ktYeniKayitNormal);
        break;
    case ekrSunucuyaBaglanUyeOl:
        // First of two stages: ekrUyeOl is stored as the follow-up target while a server is chosen
        // and connected. ekrSunucuyaBaglanEmailiKontrolEt works the same way with
        // ekrEmailiKontrolEt.
        BirSunucuyaBaglanIslemYap(ekrUyeOl);
        break;
    case ekrSuperOlun:
        SuperOlunFormuCikart(1);
        break;
    case ekrSuperlikBilgi: {
        const auto &fabrika = frAltYapi.Servisler().uyelik;
        // The factory's object lives only to the end of this case, so the widget is given to the
        // dialog before that.
        std::unique_ptr<IUyelikEkranlari> u = fabrika ? fabrika(frAltYapi) : nullptr;
        QWidget *f = u ? u->SuperlikBilgiOlustur() : nullptr;
        if (!f) {
            Eksik("the membership screens", "the membership status");
            break;
        }
        // ParaliCesitNom 1 gets the larger ratio, 5/6; other values, or no session, get 2/3.
        const double oran = dmb && dmb->ParaliCesitNom == 1 ? 5.0 / 6.0 : 2.0 / 3.0;
        if (d)
            d->MyFrameDialog(f, 0, oran, true, 1);
        break;
    }
    case ekrDegistirCikis:
        ShowChangeOrExitDialog(1);
        break;
    case ekrOdaSunucuDegistir:
        ShowChangeOrExitDialog(2);
        break;
    case ekrKayitliGirisAuto:
        KayitliGirisEkraninaGec(false, false, true);
        break;
    case ekrOdaDegistir:
        SabitIpucu(navMetni(271));
        if (dmb)
            DigerOdalariVerPaketiGonder(*dmb);
        break;
    case ekrBaskaOdayaGiriyorum:
        SabitIpucu(navMetni(102));
        // GStr and Ginteger must have been filled in before this target was set. The clamp keeps
        // the narrowing to one byte from wrapping: 300 is sent as 255 and not 44, and -1 as 0 and
        // not 255.
        if (dmb)
            BaskaOdayaGiriyorumGonder(*dmb, frAltYapi.GStr, uint8_t(std::clamp(frAltYapi.Ginteger, 0, 255)));
        break;
    case ekrSuperlikAvantajlari: {
        const auto &fabrika = frAltYapi.Servisler().uyelik;
        std::unique_ptr<IUyelikEkranlari> u = fabrika ? fabrika(frAltYapi) : nullptr;
        QWidget *f = u ? u->SuperlikAvantajlariOlustur() : nullptr;
        if (!f) {
            Eksik("the membership screens", "the membership advantages");
            break;
        }
        if (d)
            d->MyFrameDialog(f, 0, 0.95, false, 1, 0.95); // a tap beside the page leaves it open
        break;
    }
    case ekrDavetKabul:
        // Clears the dialogs of all layers, not just layer 1, and then the keyboard, before the
        // table event is handled. Ginteger has to hold its value until then, as it is passed on as
        // text.
        if (d)
            d->frYokEtHepsi();
        frAltYapi.KlavyeYokEtOrtak();
        frAltYapi.OyunIsleri().HandleTableEvent(64, QString::number(frAltYapi.Ginteger), QString(), QString(),
                                                QString(), QString());
        break;
    case ekrSunucuyaBaglanEmailiKontrolEt:
        BirSunucuyaBaglanIslemYap(ekrEmailiKontrolEt);
        break;
    case ekrEmailiKontrolEt:
        // The old layer 1 content goes before the hint, which is itself shown on layer 1; the
        // reverse order would remove the hint.
        if (d)
            d->frYokEt(1);
        SabitIpucu(navMetni(271));
        if (dmb)
            EmailAdresiVarmiPaketiGonder(*dmb, dmb->GEmail);
        break;
    // Both values have already returned at the top; they are listed so that the switch names them
    // too.
    case ekrYok:
    case ekrUyeOlSecim:
        break;
    }
}

int TNavigasyon::SunucuSec(const TServerlarBilgi &liste)
{
    // Picks the server with the fewest connections below kSunucuSiniri. The comparison is strict,
    // so the first of equals wins: with 40, 12, 12, all under the limit, the result is index 1. An
    // empty list, or one where each server is at or over the limit, gives -1.
    int32_t enAz = kSunucuSiniri;
    int secilen = -1;
    for (size_t i = 0; i < liste.size(); ++i) {
        if (liste[i].BaglantiSayisi < enAz) {
            enAz = liste[i].BaglantiSayisi;
            secilen = int(i);
        }
    }
    return secilen;
}

void TNavigasyon::BirSunucuyaBaglanIslemYap(TGidilecekEkran amaclanan)
{
    if (TDmMyDialog *d = Dialog())
        d->frYokEt(1);
    frAltYapi.AmacHangiEkranaGitmek = ekrYok;
    TDMBaglantiIsleri *dmb = Dmb();
    const TServerlarBilgi liste = dmb ? dmb->GetServerlarBilgi() : TServerlarBilgi();
    const int i = SunucuSec(liste);
    // With no session the list is empty, so this also covers that case: the user returns to the
    // start screen and amaclanan is not stored.
    if (i < 0) {
        GirisEkraninaGec();
        return;
    }
    // Stored before the connection is started, so the follow-up target is already in place for
    // whatever the connection brings.
    frAltYapi.AmacHangiEkranaGitmek = amaclanan;
    frAltYapi.SeciliSunucuyaBaglan(liste[size_t(i)].Ip, liste[size_t(i)].Port);
}

// ---------------------------------------------------------------- the room

void TNavigasyon::AnaOdaIciOlustur()
{
    IOdaTarafi *t = frAltYapi.OdaTarafi();
    if (!t) {
        // Without a room screen the login screens stay and say where the user is.
        Eksik("the room screen", "entering a room");
        if (TDmMyDialog *d = Dialog())
            d->frYokEt(1);
        // A message tab updated with false hides the back control, so it is switched on
        // afterwards; otherwise the user could be left on this message without a way back.
        MesajTabindaGoster(kOdaEkraniYok, false);
        if (IGirisKonagi *k = GirisKonagi())
            k->GeriGoster(true);
        return;
    }
    // The running text has to be read before OdaEkraniniUcur removes the old room screen. Coming
    // from anywhere but a room, the text is emptied so that none from an earlier room is carried
    // over.
    if (auto *eski = dynamic_cast<IOdaEkrani *>(frAltYapi.frTabAnaOdaIci.data()))
        frAltYapi.OdadegistirReklamTut = eski->KayanYazi();
    else
        frAltYapi.OdadegistirReklamTut.clear();
    frAltYapi.OdaEkraniniUcur();
    frAltYapi.GirisEkraniniUcur();
    GirisKonaginiBirak();
    QWidget *oda = t->OdaEkraniOlustur(&frAltYapi);
    // Stored even when null, and the tab is switched only for a real screen. By then the start
    // screen and the login host are already gone.
    frAltYapi.frTabAnaOdaIci = oda;
    if (oda)
        frAltYapi.SanalTabDegistir(2);
}

int TNavigasyon::DegistirCikisYuksekligi(int butonSayisi, double ycarpan)
{
    // Gaps and rows are rounded separately and then added. At ycarpan 1, two buttons give 6 + 152
    // = 158 and three give 8 + 190 = 198.
    return RoundToInt(ycarpan * (2 * butonSayisi + 2)) + RoundToInt(ycarpan * (38 * butonSayisi + 76));
}

void TNavigasyon::ShowChangeOrExitDialog(uint8_t tur)
{
    frAltYapi.AmacHangiEkranaGitmek = ekrYok;
    // Three buttons are counted only for tur 1 in a game with single-player mode on a platform
    // other than iOS. The count sets just the dialog's height; the menu is built by the room side
    // from tur, so the two must agree on the number of buttons.
    const bool ikiButon = tur == 2 || !HasSinglePlayerMode(frAltYapi.oyunNo(), frAltYapi.MyPlatForm())
                          || frAltYapi.MyPlatForm() == xxIOS;
    const int b = ikiButon ? 2 : 3;
    IOdaTarafi *t = frAltYapi.OdaTarafi();
    QWidget *menu = t ? t->OdaSunucuDegistirKapatOlustur(tur) : nullptr;
    if (!menu) {
        Eksik("the exit and change menu", "the change-or-exit dialog");
        return;
    }
    if (TDmMyDialog *d = Dialog())
        d->MyFrameDialog(menu, 0, 0, false, 1, 0, RoundToInt(180 * frAltYapi.XCarpanVer()),
                         DegistirCikisYuksekligi(b, frAltYapi.YCarpanVer()), true);
    if (tur == 1) {
        IKabukKameraYonetici *k = frAltYapi.KameraYonetici();
        // While the camera manager still counts anyone under iTikiside, the first button of the
        // tur 1 menu is disabled.
        if (k && k->GetiletisimdekilerinSayisi(iTikiside) != 0)
            if (auto *m = dynamic_cast<IOdaSunucuDegistirKapat *>(menu))
                m->ilkButonEnabledFalse();
    }
}

// ---------------------------------------------------------------- membership

bool TNavigasyon::SuperlikVeMisafirKontrol(int katmanNumarasi, bool hintkullan)
{
    TDMBaglantiIsleri *dmb = Dmb();
    if (!dmb)
        return false;
    // Guests are sorted out before membership is looked at, so they get their own text and not the
    // membership offer. True comes back only for a non-guest whose ParaliCesitNom is not 0;
    // without a session the answer is false with no hint.
    if (dmb->BenMisafirmiyim()) {
        Ipucu(navMetni(170), 4000, katmanNumarasi);
        return false;
    }
    if (dmb->ParaliCesitNom != 0)
        return true;
    // hintkullan lets a caller ask for a short hint where the full prompt would be unwelcome; the
    // same hint serves where the offer is hidden for this game, platform and edition.
    if (hintkullan || MembershipOfferHidden(frAltYapi.oyunNo(), frAltYapi.MyPlatForm(), frAltYapi.exeSurumu())) {
        Ipucu(navMetni(162), 4000, katmanNumarasi);
        return false;
    }
    SuperOlunFormuCikart(katmanNumarasi);
    return false;
}

void TNavigasyon::SuperOlunFormuCikart(int katmanNumarasi)
{
    if (frAltYapi.exeSurumu() == TExeSGercekMacStore) {
        Ipucu(navMetni(162), 4000, katmanNumarasi);
        return;
    }
    const auto &fabrika = frAltYapi.Servisler().uyelik;
    std::unique_ptr<IUyelikEkranlari> u = fabrika ? fabrika(frAltYapi) : nullptr;
    QWidget *f = u ? u->SuperOlunOlustur() : nullptr;
    if (!f) {
        Eksik("the membership screens", "the become-a-member prompt");
        // The same hint stands in when the prompt cannot be made, so the user's request still gets
        // a visible answer.
        Ipucu(navMetni(162), 4000, katmanNumarasi);
        return;
    }
    if (TDmMyDialog *d = Dialog())
        d->MyFrameDialog(f, 0, 2.0 / 3.0, true, katmanNumarasi);
}

bool TNavigasyon::GizliOpMuyum()
{
    TDMBaglantiIsleri *dmb = Dmb();
    // More than a query: a true answer also puts up the hint, so callers need not explain the
    // refusal. It applies to xxChat only, and without a session the answer is false.
    if (frAltYapi.oyunNo() == xxChat && dmb && dmb->OpNom == 3) {
        Ipucu(navMetni(259), 4000, 1);
        return true;
    }
    return false;
}
