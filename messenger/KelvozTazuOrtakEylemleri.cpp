// The messenger panel's actions: the taps on the contact list and the own-nick header, the
// row menu's choices with their confirmations and refusals, the private chats (opening, the
// incoming lines and notices, sending with its checks, the chat windows' events) and the
// hooks the shell fills (the add-contact page, the camera link and test, web addresses).

#include "common/Rounding.h"
#include "common/ServiceConfig.h"
#include "common/UyariSiniri.h"
#include "messenger/KelvozTazuOrtak.h"
#include "messenger/LyOzeller.h"
#include "messenger/MessengerLog.h"
#include "messenger/MessengerMetinleri.h"
#include "messenger/MsnListe.h"
#include "messenger/MyPopUp.h"
#include "messenger/RecNickimBaslik.h"
#include "ui/controls/frTabBaslik.h"
#include "ui/plus/DialogYonetici.h"
#include "ui/plus/Ekran.h"
#include "ui/plus/frHintDialogPlus.h"
#include "ui/plus/frInputDialogPlus.h"
#include "ui/plus/frMsgDialogPlus.h"

#include <QLabel>
#include <QTime>

#include <algorithm>
#include <utility>

namespace {
// Counted in QChars, so a character outside the basic plane uses two. SendChatMessage lets 149
// through and refuses 150.
constexpr int kMesajSiniri = 149; // longer messages are dropped
constexpr ui::AlphaColor kKirmizi = 0xFFFF0000;
constexpr ui::AlphaColor kMavi = 0xFF0000FF;

// The packet colour has no alpha, so full opacity is put in: {255, 0, 0} gives 0xFFFF0000, the
// same value as kKirmizi.
ui::AlphaColor renkten(const MsnPaket::TRenk &r)
{
    return ui::AlphaColor(0xFF000000u | (uint32_t(r.r) << 16) | (uint32_t(r.g) << 8) | uint32_t(r.b));
}

// The reverse of renkten, with the alpha dropped: 0xFF0000FF goes out as {0, 0, 255}, and a half
// transparent colour would come back opaque.
MsnPaket::TRenk renge(ui::AlphaColor c)
{
    return {uint8_t((c >> 16) & 0xFF), uint8_t((c >> 8) & 0xFF), uint8_t(c & 0xFF)};
}

// Looks for the row by address under every heading. s is compared and not dereferenced, so it may
// point to a row that has been deleted meanwhile; null gives false.
bool satirHalaVar(const TMsnListeModel &m, const TMsnListeSatir *s)
{
    if (!s)
        return false;
    for (int g = 0; g < m.BaslikAdet(); ++g) {
        const TMsnListeBaslik *b = m.BaslikSirada(g);
        for (int i = 0; i < b->getSatirListCount(); ++i)
            if (b->Satir(i) == s)
                return true;
    }
    return false;
}
} // namespace

// Builds the screen context, the chats' tab and the chat manager, in that order, because the
// manager is handed the context. m_tab2 must exist already for the tab order. It has to run before
// tekliflerKur, which makes a context only when there is none: run later, this would replace the
// one the offers and the add-contact page already hold.
void TKelvozTazuOrtak::eylemleriKur()
{
    const double s = m_ayar.s;
    TEkranOrtam ortam;
    ortam.uygulamaKlavyesi = false;
    ortam.clock = m_ayar.saat;
    // The panel lives in the room screen and its chats in small forms: its screen context lays
    // out for the panel's own scale (320 x 480 design units times s) and is not given the main
    // form (a context with a form fixes the form's size).
    m_ekran = std::make_unique<TEkran>(nullptr, this, ptExeTest, wtXHDPI, RoundToInt(320 * s),
                                       RoundToInt(480 * s), nullptr, nullptr, nullptr, nullptr, false, false,
                                       QStringLiteral("KelvozListem"), nullptr, 1, nullptr, nullptr, ortam);
    m_tab3 = anaSekme(QStringLiteral("msnTab3"), Msn(3), 3);
    // Stays hidden until OpenChat shows it for the first chat.
    m_tab3->hide();
    setTabOrder(m_tab2, m_tab3); // beside the other tabs, as it is seen, not after the list

    TLyOzelOrtam o;
    o.ekran = m_ekran.get();
    o.s = s;
    o.mobil = m_ayar.mobil;
    o.kamera = m_kamera;
    LyOzeller = new TLyOzeller(this, o, 3, 90, *this);
}

void TKelvozTazuOrtak::OzellerSekmesiniKaldir(int) { tab3Goster(false); }

void TKelvozTazuOrtak::AnaTabMesajGeldi(int tekilindis, bool deger)
{
    if (tekilindis == 3 && m_tab3)
        m_tab3->SetMesajGeldi(deger);
}

// An id that is not in the list reads as 0 and offline, so the caller needs no separate case for a
// missing friend.
std::pair<uint8_t, uint8_t> TKelvozTazuOrtak::SatirBilgisi(const QString &id) const
{
    const TMsnListeSatir *r = m_oturum->Liste().BuKullaniciyiIddenBul(id);
    return r ? std::pair<uint8_t, uint8_t>{r->getParali(), r->getOnlineDurum()}
             : std::pair<uint8_t, uint8_t>{0, kDurumOffline};
}

// Takes ownership of the link and passes the raw pointer on to the chats. A change is refused only
// when a link is already set and a chat is open; the refused one is freed on return. A first link
// may still be set while chats are open.
void TKelvozTazuOrtak::setKameraBaglantisi(std::unique_ptr<IMsnKameraBaglantisi> k)
{
    // An open chat keeps the hook it was made with: the hook goes with the panel.
    if (m_kameraSahibi && LyOzeller && LyOzeller->Adet() > 0) {
        qCWarning(lcMessenger) << "The chats' camera link is set once, before any chat opens; kept as it was";
        return;
    }
    m_kameraSahibi = std::move(k);
    m_kamera = m_kameraSahibi.get();
    if (m_kamera)
        m_kamera->GonderProcKur([this](const QByteArray &paket) {
            // An empty packet is dropped here, so nothing without content reaches the session. The
            // others are copied into a stream of their own, which the session then takes over.
            if (paket.isEmpty())
                return;
            TStreamPtr s = makeStream();
            s->write(paket.constData(), size_t(paket.size()));
            m_oturum->Gonder(std::move(s));
        });
    // Before eylemleriKur there is no manager yet; it then gets m_kamera through its TLyOzelOrtam
    // instead.
    if (LyOzeller)
        LyOzeller->setKameraBaglantisi(m_kamera);
}

QUrl TKelvozTazuOrtak::YardimAdresi()
{
    return QUrl(QStringLiteral("http://") + ServiceConfig::webHost() + QStringLiteral("/listem/listem.htm"));
}

// Shows a note that ends by itself after ms or at a tap on the surface. Without a context or a
// surface it does nothing, and the caller is not told.
void TKelvozTazuOrtak::toast(QWidget *zemin, const QString &id, const QString &metin, int ms)
{
    if (!m_ekran || !zemin)
        return;
    new TfrHintDialogPlus(zemin, id, m_ekran.get(), metin, ms, ztZemineTiklanincaBeniYokEt, m_ayar.mobil ? 0 : 0.9);
}

// Puts up a waiting note under id and starts its timer. An answer ends the wait just by removing
// the note with that id; the timer runs on and finds the note gone. The caller sends its packet
// after this call, so that the note is already there when the answer comes. geriAl undoes what the
// caller changed for the wait, when no answer arrives.
void TKelvozTazuOrtak::bekleToast(QWidget *zemin, const QString &id, const QString &metin,
                                  std::function<void()> geriAl)
{
    if (!m_ekran || !zemin)
        return;
    // The note has no time-out of its own: the wait's timer ends it, with its note and geriAl.
    auto *n = new TfrHintDialogPlus(zemin, id, m_ekran.get(), metin, 0, ztZeminTiklanamaz, m_ayar.mobil ? 0 : 0.9);
    // A new request under this id makes the old time-out mark void; left in place, it would make
    // gecCevap drop the answer to the new request.
    std::erase(m_zamaniGecenler, id);
    // The waits that ran out go now (a timer is never freed inside its own handler).
    std::erase_if(m_beklemeler, [](const auto &e) { return !e.second.timer->isActive(); });
    // The same id asked again takes over the existing entry, so the note, the surface and the
    // timer are those of the latest request.
    TBekleme &b = m_beklemeler[id];
    b.not_ = n;
    b.zemin = zemin;
    b.timer = m_ekran->clock().createTimer(this);
    // After firing once the timer is inactive, which is how the sweep above recognises a wait that
    // has ended.
    b.timer->setSingleShot(true);
    b.timer->setHandler([this, id, geriAl = std::move(geriAl)] { beklemeZamanAsimi(id, geriAl); });
    b.timer->start(kIslemHintSuresiMs);
}

// id and geriAl refer to what the timer's handler holds, so the timer must outlive this call. For
// the same reason geriAl must not start another wait: bekleToast sweeps out stopped timers, and
// this one is already stopped.
void TKelvozTazuOrtak::beklemeZamanAsimi(const QString &id, const std::function<void()> &geriAl)
{
    auto it = m_beklemeler.find(id);
    if (it == m_beklemeler.end())
        return;
    // The entry stays, its timer stopped, until the next wait clears it out (a timer is never
    // freed inside its own handler).
    const QPointer<QWidget> not_ = it->second.not_;
    const QPointer<QWidget> zemin = it->second.zemin;
    TDialogYonetici *y = m_ekran ? m_ekran->getDialogYonetici() : nullptr;
    // It must be the very note this wait put up; another dialog that has since taken the same id
    // does not count as still waiting.
    const bool bekliyor = y && not_ && y->BuidliyiVer(id) == not_.data();
    // With the surface still there the answer's own handler has done the work, and geriAl is not
    // needed. With the surface gone it runs, for example to clear a row's flag for a camera offer.
    if (!bekliyor) {
        // Answered (the answer closed or replaced the note), or the note went with its surface:
        // then what the wait held is given back without a word.
        if (!zemin && geriAl)
            geriAl();
        return;
    }
    qCWarningSinirli(lcMessenger) << "No answer from the messenger's server in" << kIslemHintSuresiMs / 1000
                                  << "s; the waiting note ends";
    y->BuIdliyiYokEt(id);
    // The list is bounded: when it is full the oldest mark goes, and a late answer to that request
    // is no longer recognised by gecCevap.
    if (m_zamaniGecenler.size() >= kEnFazlaGecCevap)
        m_zamaniGecenler.pop_front();
    m_zamaniGecenler.push_back(id);
    if (geriAl)
        geriAl();
    // Told on the same surface, which the note leaves usable at once (its strip only).
    if (zemin)
        new TfrHintDialogPlus(zemin, QStringLiteral("CevapYokHint"), m_ekran.get(), CevapGelmediMetni(), 6000,
                              ztZeminTiklanabilir, m_ayar.mobil ? 0 : 0.9);
}

// Tells whether the wait under id has timed out, and uses up the mark: one time-out drops one
// answer, and the next one is handled normally. The offline message and last login answers test
// for their waiting note instead.
bool TKelvozTazuOrtak::gecCevap(const QString &id)
{
    auto it = std::find(m_zamaniGecenler.begin(), m_zamaniGecenler.end(), id);
    if (it == m_zamaniGecenler.end())
        return false;
    m_zamaniGecenler.erase(it);
    qCInfo(lcMessenger) << "An answer came after its wait had timed out; dropped";
    return true;
}

void TKelvozTazuOrtak::tab3Goster(bool goster)
{
    if (!m_tab3)
        return;
    if (goster) {
        m_tab3->show();
        yerlesim();
        return;
    }
    // The chats' tab going takes the panel to its first tab, whichever tab was shown.
    const bool vardi = !m_tab3->isHidden();
    // vardi has to be read before this. It uses isHidden because isVisible would also be false
    // when only a parent, such as the whole panel, is hidden.
    m_tab3->hide();
    m_tab3->SetMesajGeldi(false);
    yerlesim();
    // When the tab was already hidden and not selected, the user's present tab is left alone.
    if (vardi || m_tab == 3)
        HandleMainTabSelected(1);
}

// ---------------------------------------------------------------- taps and the row menu

void TKelvozTazuOrtak::HandleRowTap(TMsnListeSatir &satir)
{
    // An open menu is only closed.
    const bool listeMenusu = MsnListe->PopUpYokEt();
    // The list's menu was closed on the line before and its result kept, so the short circuit here
    // cannot leave one of the two menus open.
    if (RecNickimBaslik->popUpYokEt() || listeMenusu)
        return;
    // Only rows in group 1, the friends, open a chat by tapping.
    if (satir.getUstBaslikID() != 1)
        return;
    // On mobile the chat comes forward in the panel's tab (1). Elsewhere it is 0, and a chat
    // already open has its form shown.
    OpenChat(satir.getNick(), satir.getId(), AciklamaYazisiVer(satir), m_ayar.mobil ? 1 : 0, true);
}

void TKelvozTazuOrtak::HandleRowMenu(TMsnListeSatir &satir)
{
    RecNickimBaslik->popUpYokEt();
    QStringList secenekler;
    // Friends get all four choices; a row in another group can only be deleted.
    if (satir.getUstBaslikID() == 1)
        secenekler = {Msn(44), Msn(45), Msn(46), Msn(57)};
    else
        secenekler = {Msn(46)};
    MsnListe->PopupOlusturGoster(satir, secenekler, [this](QObject *, int indis, const QString &yazi) {
        // The menus are only hidden at first, since HandleRowMenuChoice still asks the list which
        // row the menu belongs to. The list's menu is discarded after that.
        MsnListe->popUpGizle();
        RecNickimBaslik->popUpGizle();
        // Both ends count: 200 and 229 are choices, while 199 and 230 do nothing.
        if (indis >= 200 && indis <= 229)
            HandleRowMenuChoice(yazi);
        MsnListe->PopupYokEtTimerdan();
    });
}

// The choice is recognised by its text, so the texts compared here must be the same Msn entries
// that HandleRowMenu offers.
void TKelvozTazuOrtak::HandleRowMenuChoice(const QString &secim)
{
    // The row may have been deleted while the menu was open, so its pointer is checked against the
    // list before it is used.
    TMsnListeSatir *satir = MsnListe->getPopupCikanBaslik();
    if (!satirHalaVar(m_oturum->Liste(), satir))
        return;
    // Copied, because the confirmations are answered later, when the row may no longer exist.
    const QString nick = satir->getNick();
    if (secim == Msn(44)) {
        AskLastLogin(nick, 1, LyListemTabi);
    } else if (secim == Msn(45)) {
        if (satir->getParali() == 1 || satir->getGercekOffline() == 1)
            ResimIste(nick, 2, LyListemTabi);
        else
            toast(LyListemTabi, QStringLiteral("ResmiYokHint"), Msn(52), 6000);
    } else if (secim == Msn(46) || secim == Msn(57)) {
        // DeleteContact takes the nick from this field and not from the dialog, so it is set
        // before the question is asked.
        GNick = nick;
        const bool blokla = secim == Msn(57);
        // The dialogs' answers may come after the panel has gone; each callback tests this pointer
        // before touching it.
        QPointer<TKelvozTazuOrtak> ben(this);
        auto ikinci = [ben, nick] {
            if (!ben || !ben->m_ekran)
                return;
            new TfrMsgDialogPlus(
                ben->LyListemTabi, QStringLiteral("MsgDlgKisiSilBlokla2"), ben->m_ekran.get(),
                nick + QStringLiteral("  ") + Msn(58), 6000,
                [ben](const QString &, TDialogResult r) {
                    if (ben && r == drTamam)
                        ben->DeleteContact(true);
                },
                ben->m_ayar.mobil ? 0 : 0.9, 70, {}, {}, 0, 0, 2, false, ben);
        };
        // Deleting takes one confirmation and ends in DeleteContact(false). Blocking takes two:
        // the first opens ikinci, and only the second leads to DeleteContact(true).
        new TfrMsgDialogPlus(
            LyListemTabi, blokla ? QStringLiteral("MsgDlgKisiSilBlokla1") : QStringLiteral("MsgDlgKisiSil"),
            m_ekran.get(), nick + QStringLiteral("  ") + Msn(blokla ? 58 : 51), 6000,
            [ben, blokla, ikinci](const QString &, TDialogResult r) {
                if (!ben || r != drTamam)
                    return;
                if (blokla)
                    ikinci();
                else
                    ben->DeleteContact(false);
            },
            m_ayar.mobil ? 0 : 0.9, 70, {}, {}, 0, 0, 2, false, this);
    }
}

// donusNo goes both into the note's id and into the packet, and event 70 brings it back: 1 gives
// NezamanGirMisHint1, the note which that answer must find. A user without the paid status is
// refused here and nothing is sent.
void TKelvozTazuOrtak::AskLastLogin(const QString &nick, uint8_t donusNo, QWidget *zemin)
{
    if (!m_oturum->getParali()) {
        toast(zemin, QStringLiteral("SuperDegilsinHint"), Msn(60), 6000);
        return;
    }
    bekleToast(zemin, QStringLiteral("NezamanGirMisHint") + QString::number(donusNo), Msn(22) + QStringLiteral("..."));
    m_oturum->Gonder(MsnPaket::NickVeBayt(MsnPaket::kNeZaman, nick, donusNo));
}

// The server is told only when the row was really removed here. GNick is emptied in either case,
// so a repeated call does nothing.
void TKelvozTazuOrtak::DeleteContact(bool blokla)
{
    if (!GNick.isEmpty() && BuNickiSil(GNick))
        m_oturum->Gonder(MsnPaket::KisiSil(GNick, blokla));
    GNick.clear();
}

// Removes the friend's row and closes his chat; false when the nick is not listed or its row has
// no heading.
bool TKelvozTazuOrtak::BuNickiSil(const QString &nick)
{
    TMsnListeModel &l = m_oturum->Liste();
    TMsnListeSatir *satir = l.BuKullaniciyiBul(nick);
    if (!satir || !satir->getUstBaslik())
        return false;
    // Taken before the removal, since satir must not be used after KisisilNick and the chat is
    // found by this id.
    const QString id = satir->getId();
    // An open menu refers to this row, so it goes before the row does.
    if (MsnListe->getPopupCikanBaslik() == satir)
        MsnListe->PopUpYokEt();
    l.KisisilNick(nick, satir->getUstBaslikID());
    if (LyOzeller)
        LyOzeller->Kapat(id, true);
    return true;
}

// Builds the line under a chat's name, for example two spaces, the nick, text 4 or 5, 30, the city
// and text 6 or 7. A row without its TKisiNesne gives just the indented nick.
QString TKelvozTazuOrtak::AciklamaYazisiVer(const TMsnListeSatir &satir) const
{
    const TKisiNesne *k = satir.getEkNesne();
    if (!k)
        return QStringLiteral("  ") + satir.getNick();
    return QStringLiteral("  ") + satir.getNick() + QStringLiteral("  ") + Msn(k->cinsiyet == 0 ? 4 : 5) +
           QStringLiteral("  ") + QString::number(k->Yas) + QStringLiteral("  ") + k->Sehir + QStringLiteral("   ") +
           Msn(k->kamera == 1 ? 6 : 7);
}

// ---------------------------------------------------------------- chats

void TKelvozTazuOrtak::OpenChat(const QString &nick, const QString &id, const QString &aciklama, int secim,
                                bool formIste)
{
    // secim 1 brings the chats' tab forward, 2 only marks it as having a message, and 0 shows the
    // tab when hidden but does not switch to it.
    if (!LyOzeller || !m_tab3)
        return;
    TfrTabBaslik *t = LyOzeller->TabBaslik();
    // The main tab's mark does not say whose message it is. With a single chat open it can only be
    // that one's, so its own heading is marked too before a different chat comes forward.
    if (secim == 1 && m_tab3->GetMesajGeldi() && LyOzeller->Adet() == 1 &&
        LyOzeller->Ozel(0)->Id() != id)
        t->SetBaslikMesajGeldiId(LyOzeller->Ozel(0)->Id(), true);
    if (m_tab3->isHidden()) {
        tab3Goster(true);
        if (secim == 1)
            HandleMainTabSelected(3);
        else if (secim == 2)
            m_tab3->SetMesajGeldi(true);
    } else if (secim == 1) {
        HandleMainTabSelected(3);
    } else if (secim == 2 && m_tab != 3) {
        m_tab3->SetMesajGeldi(true);
    }
    const bool yeni = LyOzeller->Ekle(nick, id, aciklama, secim);
    if (!yeni && formIste && secim == 0)
        LyOzeller->BuIdliFormuGoster(id);
    // Lines that waited on the row while no window could take them go into the chat first.
    TMsnListeSatir *satir = m_oturum->Liste().BuKullaniciyiBul(nick);
    // Looked up after Ekle: the waiting lines are taken off the row only when there is a chat to
    // write them into, otherwise they stay queued.
    TLyOzel *c = LyOzeller->BuOzeliBul(id);
    if (satir && satir->MesajGeldi() && c)
        for (const TBekleyenSatir &b : m_oturum->Liste().BekleyenleriAl(*satir))
            c->gelenMesajiEkle(b.mesaj, b.renk, b.kullanici);
}

// Brings something from a friend into his chat, opening it without switching tabs.
// mesajBasindaKullaniciOlsun means he wrote it himself; false is for notices. With mesajEkle false
// the chat is only opened, as for a camera offer. Returns false when the id is not in the friends
// group, true also when the line was left waiting.
bool TKelvozTazuOrtak::OzelMesajGeldi(const QString &id, const QString &mesaj, ui::AlphaColor renk,
                                      bool mesajBasindaKullaniciOlsun, bool mesajEkle)
{
    TMsnListeSatir *satir = m_oturum->Liste().BuKullaniciyiIddenBul(id);
    if (!satir || satir->getUstBaslikID() != 1)
        return false;
    // Only his own words count: this mark later lets me write or offer a camera to him while his
    // state is kDurumMesajAlma. A notice must not set it.
    if (mesajBasindaKullaniciOlsun) {
        satir->setSonIletiZamani();
        satir->setBanaMesajYazdi();
    }
    // The limit holds only for a chat that would be new; a friend whose chat is open still gets
    // his lines there.
    if (LyOzeller && !LyOzeller->BuOzeliBul(id) && LyOzeller->Adet() >= kEnFazlaAcikSohbet) {
        // No further window: the line waits on the row, which shows it has a message.
        qCWarningSinirli(lcMessenger) << "Past" << kEnFazlaAcikSohbet
                                      << "open chats, incoming traffic opens no further chat window";
        if (mesajEkle) {
            m_oturum->Liste().SatirBeklet(*satir, {mesaj, renk, mesajBasindaKullaniciOlsun});
            if (mesajBasindaKullaniciOlsun)
                LyOzeller->YanipSonmeUyarisiCikart(TLyOzeller::MesajinizVar(), TLyOzeller::kMesajRengi, true);
        }
        return true;
    }
    // OpenChat first empties the lines waiting on the row, so this newer one lands below them.
    OpenChat(satir->getNick(), satir->getId(), AciklamaYazisiVer(*satir), 2, false);
    if (mesajEkle && LyOzeller)
        LyOzeller->gelenMesajiEkle(id, mesaj, renk, mesajBasindaKullaniciOlsun);
    return true;
}

// With kapaliKalsin the input stays off until the answer to an offline message or its time-out
// gives it back. On mobile only the keyboard is closed.
void TKelvozTazuOrtak::ResetChatInput(TLyOzel *LyOzel, bool kapaliKalsin)
{
    if (m_ekran)
        m_ekran->KlavyeYokEtOrtak();
    if (!LyOzel || m_ayar.mobil)
        return;
    LyOzel->setEMesajEnabled(false);
    if (!kapaliKalsin)
        LyOzel->setEMesajEnabled(true);
}

// True means the line went out to a friend who can receive it now. False covers refusals and also
// an offline message, which is held by the chat and written there once event 75 confirms it.
// benimNick is filled in both cases.
bool TKelvozTazuOrtak::SendChatMessage(TLyOzel *LyOzel, const QString &, const QString &kullaniciadi,
                                       const QString &mesaj, ui::AlphaColor renk, QString &benimNick)
{
    benimNick = m_oturum->Nickim();
    TMsnListeModel &l = m_oturum->Liste();
    const TMsnListeSatir *satir = l.BuKullaniciyiBul(kullaniciadi);
    if (mesaj.trimmed().isEmpty() || !satir || satir->getUstBaslikID() != 1)
        return false;
    if (mesaj.size() > kMesajSiniri)
        return false;
    // Control characters never go on the wire.
    QString temiz = mesaj;
    // One character replaces one, so the length checked above still holds; a line break or a tab
    // becomes a space.
    for (QChar &c : temiz)
        if (c.unicode() < 32 || c.unicode() == 127)
            c = QLatin1Char(' ');
    QWidget *zemin = LyOzel ? static_cast<QWidget *>(LyOzel) : LyListemTabi;
    if (satir->getOnlineDurum() == kDurumOffline) {
        if (m_oturum->getParali()) {
            ResetChatInput(LyOzel, true);
            // Unconfirmed, the line goes back into the input, usable again.
            bekleToast(zemin, QStringLiteral("OfflineHint") + kullaniciadi, Msn(89) + QStringLiteral("..."),
                       [c = QPointer<TLyOzel>(LyOzel)] {
                           if (c)
                               c->OfflineMesajiGeriVer();
                       });
            if (LyOzel)
                LyOzel->OfflineMesajiTut(temiz);
            m_oturum->Gonder(MsnPaket::Mesaj(MsnPaket::kOfflineMesaj, kullaniciadi, renge(renk), temiz));
        } else {
            ResetChatInput(LyOzel, false);
            toast(zemin, QStringLiteral("OMHataHint"), Msn(81), 6000);
        }
        return false;
    }
    // A friend in this state can still be answered once he has written to me.
    if (satir->getOnlineDurum() == kDurumMesajAlma && !satir->getBanaMesajYazmisMi()) {
        ResetChatInput(LyOzel, false);
        // The stop of his typing notice is the chat's to send (only after its start, once).
        toast(zemin, QStringLiteral("OMHataHint"), Msn(82), 6000);
        return false;
    }
    m_oturum->Gonder(MsnPaket::Mesaj(MsnPaket::kMesaj, kullaniciadi, renge(renk), temiz));
    return true;
}

void TKelvozTazuOrtak::SendTypingState(const QString &, const QString &nick, int durum)
{
    const TMsnListeSatir *satir = m_oturum->Liste().BuKullaniciyiBul(nick);
    if (!satir || satir->getUstBaslikID() != 1 || satir->getOnlineDurum() == kDurumOffline)
        return;
    m_oturum->Gonder(MsnPaket::NickVeBayt(MsnPaket::kYaziyor, nick, uint8_t(durum)));
}

// The result means something only for lyOSuperDegilmiyiz; the other events, and a null window,
// give true.
bool TKelvozTazuOrtak::HandleChatWindowEvent(TLyOzel *LyOzel, TLyOzelGenelProcTur Tur, int deger,
                                             const QString &str)
{
    if (!LyOzel)
        return true;
    const QString nick = LyOzel->KullaniciAdi();
    // Null when the friend was deleted while his chat is open, so each case that needs the row
    // tests it.
    TMsnListeSatir *satir = m_oturum->Liste().BuKullaniciyiBul(nick);
    switch (Tur) {
    case TLyOzelGenelProcTur::lyOKapat:
        if (LyOzeller)
            LyOzeller->KapatTimerdan(LyOzel->Id());
        break;
    case TLyOzelGenelProcTur::lyOPopUpGoster: {
        QStringList l;
        if (satir && satir->getOnlineDurum() != kDurumOffline && m_kamera && !m_kamera->iletisimdeMiyim(nick) &&
            !satir->getkameraTeklifiCevabiBekliyorum())
            l << Msn(96);
        l << Msn(45) << Msn(107);
        LyOzel->popUpOlusturGoster(l);
        break;
    }
    case TLyOzelGenelProcTur::lyOPopUpSecildi:
        if (str == Msn(45)) {
            // Unlike the row menu, a missing row still asks the server. The number 4 keeps this
            // note apart from the list's, which uses 2.
            if (!satir || satir->getParali() == 1 || satir->getGercekOffline() == 1)
                ResimIste(nick, 4, LyOzel);
            else
                toast(LyOzel, QStringLiteral("ResmiYokHint"), Msn(52), 6000);
        } else if (str == Msn(96)) {
            // The menu's conditions are tested again, because the friend's state can change while
            // the menu is open.
            if (!satir || satir->getOnlineDurum() == kDurumOffline || (m_kamera && m_kamera->iletisimdeMiyim(nick)) ||
                satir->getkameraTeklifiCevabiBekliyorum() || !satir->getEkNesne())
                break;
            // One camera between the two is enough; the offer is refused only when neither side
            // has one.
            if (m_ayar.kamera == 0 && satir->getEkNesne()->kamera == 0) {
                toast(LyOzel, QStringLiteral("yok"), Msn(97), 6000);
            } else if (satir->KameraTeklifiGonderemem()) {
                toast(LyOzel, QStringLiteral("yok"), Msn(98), 6000);
            } else if (satir->getOnlineDurum() == kDurumMesajAlma && !satir->getBanaMesajYazmisMi()) {
                toast(LyOzel, QStringLiteral("yok"), Msn(99), 6000);
            } else {
                satir->SetkameraTeklifiCevabiBekliyorum(true);
                // Unanswered, the offer may be made again.
                bekleToast(LyOzel, QStringLiteral("camTeklifGonder") + nick, Msn(100), [this, nick] {
                    // The row is looked up again by nick, since it may have been deleted during
                    // the wait.
                    if (TMsnListeSatir *r = m_oturum->Liste().BuKullaniciyiBul(nick))
                        r->SetkameraTeklifiCevabiBekliyorum(false);
                });
                m_oturum->Gonder(MsnPaket::NickliPaket(MsnPaket::kKameraTeklif, nick));
            }
        } else if (str == Msn(107) && m_ekran) {
            new TfrInputDialogPlus(LyOzel, QStringLiteral("nickcopy") + nick, m_ekran.get(), QStringLiteral("Nick:"), 0,
                                   nullptr, 22, false, true, m_ayar.mobil ? 0 : 0.9, true, nick, this);
        }
        break;
    case TLyOzelGenelProcTur::lyOOzelOnFormActive:
        if (LyOzeller) {
            TfrTabBaslik *t = LyOzeller->TabBaslik();
            t->SetBaslikMesajGeldiId(LyOzel->Id(), false);
            // The main tab keeps its mark while another chat still has an unread message.
            if (!t->BuHaricMesajGelenVarmiId(LyOzel->Id()) && m_tab3)
                m_tab3->SetMesajGeldi(false);
            t->EventGondermedenBasilmisGibiYapID(LyOzel->Id());
            LyOzeller->setEkrandaki(LyOzel);
        }
        break;
    case TLyOzelGenelProcTur::lyOIletiDurumGonder:
        SendTypingState(LyOzel->Id(), nick, deger);
        break;
    case TLyOzelGenelProcTur::lyOSuperDegilmiyiz:
        return !(m_oturum->getParali() || (satir && satir->getParali() == 1));
    case TLyOzelGenelProcTur::lyOSetTeklifGonderemem:
        if (satir)
            satir->SetKameraTeklifiGonderemem(true);
        break;
    case TLyOzelGenelProcTur::lyOKopartGonder:
        m_oturum->Gonder(MsnPaket::NickliPaket(MsnPaket::kKameraKes, nick));
        break;
    case TLyOzelGenelProcTur::lyOKabulGonder:
        m_oturum->Gonder(MsnPaket::NickVeBayt(MsnPaket::kKameraCevap, nick, 1));
        break;
    case TLyOzelGenelProcTur::lyOiptalGonder:
        m_oturum->Gonder(MsnPaket::NickVeBayt(MsnPaket::kKameraCevap, nick, 0));
        break;
    case TLyOzelGenelProcTur::lyOActimKapattim:
        m_oturum->Gonder(MsnPaket::NickVeBayt(MsnPaket::kKameraAcik, nick, uint8_t(deger)));
        break;
    case TLyOzelGenelProcTur::lyOYazismaAlaninaTikladi:
    case TLyOzelGenelProcTur::lyOFormOnclose:
        break;
    }
    return true;
}

// ---------------------------------------------------------------- incoming traffic of the chats

void TKelvozTazuOrtak::ozelOlay(const TMessengerOlayi &o)
{
    if (!LyOzeller)
        return;
    TMsnListeModel &l = m_oturum->Liste();
    // Null for an empty or unlisted nick. Cases that find the chat by nick still work then, so a
    // chat can be updated after its row has gone.
    const TMsnListeSatir *satir = o.nick.isEmpty() ? nullptr : l.BuKullaniciyiBul(o.nick);
    const QString saat = QTime::currentTime().toString(QStringLiteral("hh:mm"));
    switch (o.kod) {
    case 0: // the drop: every chat closes, the camera's lists and previews are emptied
        LyOzeller->HepsiniKapat();
        if (m_kamera)
            m_kamera->BaglantiKoptu();
        tab3Goster(false);
        LyOzeller->YanipSonmeUyarisiCikart(Msn(112), 0xFFF5ABAB, true);
        break;
    case 50:
        if (TLyOzel *c = LyOzeller->BuOzeliBulKullaniciAdi(o.nick)) {
            c->OnlineIkonDegistir(kDurumOffline, QStringLiteral("  ") + o.nick);
            c->paraliIkonDegistir(0);
        }
        break;
    case 56:
        if (satir) {
            if (TLyOzel *c = LyOzeller->BuOzeliBul(satir->getId())) {
                c->OnlineIkonDegistir(kDurumOnline, AciklamaYazisiVer(*satir));
                c->paraliIkonDegistir(satir->getParali());
                // An offline message may have left the input off; now that he is online he can be
                // written to directly.
                c->setEMesajEnabled(true);
            }
            LyOzeller->YanipSonmeUyarisiCikart(o.nick + QLatin1Char(' ') + Msn(113), 0xFFC2D8F8, false);
        }
        break;
    case 77:
        LyOzeller->OnlineIkonDegistirKAdi(o.nick, o.tur, QString(), false);
        break;
    case 78:
        if (satir)
            if (TLyOzel *c = LyOzeller->BuOzeliBul(satir->getId()))
                c->AciklamaYazisiDegistir(AciklamaYazisiVer(*satir));
        break;
    case 66:
        if (TLyOzel *c = LyOzeller->BuOzeliBulKullaniciAdi(o.nick))
            LyOzeller->Kapat(c->Id(), true);
        break;
    case 73:
        if (o.tur == 0) {
            if (satir)
                OzelMesajGeldi(satir->getId(), o.metin, renkten(o.renk), true, true);
        } else if (satir) {
            // Not delivered: said in the friend's chat, which opens for it when none is open.
            OzelMesajGeldi(satir->getId(), Msn(83), kKirmizi, false, true);
        }
        break;
    case 74:
        if (satir)
            OzelMesajGeldi(satir->getId(), o.metin + QLatin1Char(' ') + o.metinler.value(0), renkten(o.renk), true,
                           true);
        break;
    case 75: {
        // Only while its waiting note still shows: after the note's time-out the line is back in
        // the input, and a late answer must not write it or tell of it.
        if (!m_ekran || !m_ekran->getDialogYonetici()->BuIdliyiYokEt(QStringLiteral("OfflineHint") + o.nick)) {
            qCInfo(lcMessenger) << "An offline message's answer came with no message waiting; dropped";
            break;
        }
        TLyOzel *c = LyOzeller->BuOzeliBulKullaniciAdi(o.nick);
        if (!c)
            break;
        // The input comes back whatever the result was. The held line is written into the chat
        // only on 0; the other results just show a note.
        c->setEMesajEnabled(true);
        if (o.tur == 0) {
            toast(c, QStringLiteral("OfflineHataHint"), Msn(92), 5000);
            c->TuttugunOfflineYaz(m_oturum->Nickim());
        } else {
            // Results 1, 2 and 3 give texts 90, 24 and 91. Here 0 stands for no text, so an
            // unknown result shows a question mark.
            const int metin = o.tur == 1 ? 90 : o.tur == 2 ? 24 : o.tur == 3 ? 91 : 0;
            toast(c, QStringLiteral("OfflineHataHint"), metin ? Msn(metin) : QStringLiteral("?"), 9000);
        }
        break;
    }
    case 76:
        LyOzeller->setIletiYazmaStrKullaniciAdi(o.nick, o.tur == 1 ? Msn(84) + QStringLiteral("...") : QString(),
                                                o.tur == 1 ? 1 : 0);
        break;
    case 70: {
        if (!m_ekran || o.sayilar.empty())
            break;
        // The first number is the donusNo that AskLastLogin sent. If its note is gone, closed or
        // timed out, the answer is dropped.
        const QString bekleyen = QStringLiteral("NezamanGirMisHint") + QString::number(o.sayilar[0]);
        if (!m_ekran->getDialogYonetici()->BuIdliyiYokEt(bekleyen))
            break;
        if (o.tur == 0)
            toast(LyListemTabi, QStringLiteral("NGHint"),
                  Msn(62) + QStringLiteral(": ") + o.metinler.value(0) + QStringLiteral(" *** ") + Msn(63) +
                      QStringLiteral(": ") + o.metinler.value(1),
                  19000);
        else if (o.tur == 1 || o.tur == 2)
            toast(LyListemTabi, QStringLiteral("NGHHint"), o.nick + QStringLiteral(" : ") + Msn(o.tur == 1 ? 61 : 24),
                  6000);
        break;
    }
    case 79:
        // A second offer while his first still waits for my answer takes the first back.
        if (m_ekran && m_ekran->getDialogYonetici()->BuIdliyiYokEt(QStringLiteral("camTeklifGeldi") + o.nick))
            break;
        if (satir) {
            // Only opens the chat: no line is added, and the offer does not count as his having
            // written to me.
            OzelMesajGeldi(satir->getId(), QString(), 0, false, false);
            if (TLyOzel *c = LyOzeller->BuOzeliBul(satir->getId()))
                c->KameraTeklifiGoster();
        }
        break;
    case 80:
        // An answer to an offer whose wait timed out: the user was told it failed.
        if (gecCevap(QStringLiteral("camTeklifGonder") + o.nick))
            break;
        // Both offers between us are answered: mine waiting for him and his waiting for me.
        if (m_ekran) {
            m_ekran->getDialogYonetici()->BuIdliyiYokEt(QStringLiteral("camTeklifGonder") + o.nick);
            m_ekran->getDialogYonetici()->BuIdliyiYokEt(QStringLiteral("camTeklifGeldi") + o.nick);
        }
        if (satir)
            OzelMesajGeldi(satir->getId(), QString(), 0, false, false);
        if (TLyOzel *c = LyOzeller->BuOzeliBulKullaniciAdi(o.nick)) {
            if (o.tur == 1)
                c->KameraliIletisimKurulsunOrtak(false);
            else
                c->SistemSatiri(Msn(101) + QLatin1Char(' ') + saat, kKirmizi);
        }
        break;
    case 81:
        if (TLyOzel *c = LyOzeller->BuOzeliBulKullaniciAdi(o.nick)) {
            // Result 1 is told in blue; any other is told in red and also puts his camera area
            // back to its background.
            c->SistemSatiri(Msn(o.tur == 1 ? 103 : 104), o.tur == 1 ? kMavi : kKirmizi);
            if (o.tur != 1)
                c->KarsiKameraZeminRengineGec();
        }
        break;
    case 82:
        if (TLyOzel *c = LyOzeller->BuOzeliBulKullaniciAdi(o.nick))
            c->KameraKopartOrtak(false, true);
        break;
    case 83:
        if (m_kamera)
            m_kamera->KareAlindi();
        break;
    case 84:
        if (TLyOzel *c = LyOzeller->BuOzeliBulKullaniciAdi(o.nick))
            c->JpgStreamGoster(o.veri, true);
        break;
    default:
        break;
    }
}
