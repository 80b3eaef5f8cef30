/*
 * Turns session events and callbacks into calls on the room screen, its private panels and the
 * lobby dialogs. A handler looks up its receiver afresh when it runs; if there is none, it usually
 * reports that through `Eksik` or `EksikGeriCagirma`, unless the room screen is still expected,
 * and drops the event. Some events are also passed on with `Ilet` after the screen has been
 * updated. Two lists are kept between events because they are filled row by row: the room-change
 * list (28) and the top list, created by 41 and filled by 42. The last member with memory,
 * `m_onunAdinaSon`, spaces out automatic private lines.
 */
#include "shell/OdaOlayIletici.h"

#include "common/GameCatalogue.h"
#include "common/Rounding.h"
#include "protocol/session/DMBaglantiIsleri.h"
#include "protocol/session/requests/RoomRequests.h"
#include "room/IOdaTarafi.h"
#include "shell/ShellLog.h"
#include "shell/frOyunAltYapi.h"
#include "ui/dialogs/DmMyDialog.h"

#include <chrono>

TOdaOlayIletici::TOdaOlayIletici(TfrOyunAltYapi &frAltYapi_, TOyunNo oyunNo_, std::shared_ptr<TOlayDurumu> durum)
    : TOlayYardimcisi(frAltYapi_, oyunNo_, std::move(durum))
{
    // The steady clock never jumps when the system time is changed, so intervals stay correct. Its
    // start point is arbitrary: only differences between two readings mean anything.
    m_saat = [] {
        return std::chrono::duration_cast<std::chrono::milliseconds>(
                   std::chrono::steady_clock::now().time_since_epoch())
            .count();
    };
}

int64_t TOdaOlayIletici::Simdi() const { return m_saat(); }

void TOdaOlayIletici::Ol19KisiGeldi(const TOlayMetinleri &m)
{
    IOdaEkrani *oda = OdaEkrani();
    if (!oda) {
        if (!odaEkraniBekleniyor())
            Eksik(TEkranOlayi::eoKisiGeldi, "the room screen");
        return;
    }
    // The count is refreshed before the event is passed on. An arrival passes false here, a
    // departure in `Ol20KisiAyrildi` passes true.
    oda->KisiSayisiStrGuncelle(false);
    Ilet(19, m.str1(), m.str2());
}

void TOdaOlayIletici::Ol20KisiAyrildi(const TOlayMetinleri &m)
{
    const TKisiAyrildi k = TKisiAyrildi::Coz(m);
    IOdaEkrani *oda = OdaEkrani();
    if (!oda) {
        if (!odaEkraniBekleniyor())
            Eksik(TEkranOlayi::eoKisiAyrildi, "the room screen");
        return;
    }
    oda->KisiSayisiStrGuncelle(true);
    oda->KisiAyrildiOzelKapat(k.Nick());
    // The texts passed on come from the decoded record, not from `m`, so the receiver gets the
    // fields as `TKisiAyrildi` lays them out.
    const TOlayMetinleri g = k.Metinler();
    Ilet(20, g.str1(), g.str2(), g.str3(), g.str4());
}

void TOdaOlayIletici::Ol21OdaDuyurusu(const TOlayMetinleri &m)
{
    QString metin = m.str1();
    // Cuts a leading "1 " with its space: "1 Hello" becomes "Hello", while "10 minutes" stays
    // whole.
    if (metin.startsWith(QLatin1String("1 ")))
        metin.remove(0, 2);
    IOdaEkrani *oda = OdaEkrani();
    // The announcement goes to one place only: the general chat when the game and the screen have
    // one, otherwise a hint for 8000 ms. The hint therefore also works with no room screen.
    if (IsOkeyOr101(oyunNo) && oda && oda->GenelMesajPaneliVar()) {
        oda->GenelMesajaEkle(metin, kKirmizi, true);
        return;
    }
    Ipucu(metin, 8000);
}

void TOdaOlayIletici::Ol22OzelRedDegisti(const TOlayMetinleri &m)
{
    if (IOzelPaneller *p = Paneller())
        p->YazmaIzinIsleriAyarla(m.str2());
    else if (!odaEkraniBekleniyor())
        Eksik(TEkranOlayi::eoOzelRedDegisti, "the private panels");
}

void TOdaOlayIletici::Ol23OzelMesajAc(const TOlayMetinleri &m)
{
    if (IOdaEkrani *oda = OdaEkrani())
        oda->OzelMesajAc(m.str1(), 1);
    else if (!odaEkraniBekleniyor())
        Eksik(TEkranOlayi::eoOzelMesajAc, "the room screen");
}

void TOdaOlayIletici::Ol25Yaziyor(const TOlayMetinleri &m)
{
    IOzelPaneller *p = Paneller();
    if (!p) {
        if (!odaEkraniBekleniyor())
            Eksik(TEkranOlayi::eoYaziyor, "the private panels");
        return;
    }
    const QString &nick = m.str2();
    // A typing notice never opens a panel; without one for this nick it is dropped.
    if (!p->PanelVarMi(nick))
        return;
    // "1" shows text 153 with dots. Anything else shows the time of the last message, or an empty
    // string when there is no session, and that empty string is passed on too.
    QString yazi;
    if (m.str1() == QLatin1String("1"))
        yazi = uiMetni(153) + QStringLiteral("...");
    else if (TDMBaglantiIsleri *dmb = Dmb())
        yazi = SoniletiZamaniStrVer(*dmb, nick);
    p->YaziyorGoster(nick, yazi);
}

void TOdaOlayIletici::Ol26EngelDurumu(const TOlayMetinleri &m)
{
    IOzelPaneller *p = Paneller();
    if (!p) {
        if (!odaEkraniBekleniyor())
            Eksik(TEkranOlayi::eoEngelDurumu, "the private panels");
        return;
    }
    p->YazmaIzinIsleriAyarla(m.str1());
    // The second text is compared with the interface texts themselves, so the sender must build it
    // from the same entries 267 and 268. Any other text refreshes the write permission but adds no
    // line.
    if (m.str2() == uiMetni(267))
        p->SatirEkle(m.str1(), m.str2(), kKirmizi);
    else if (m.str2() == uiMetni(268))
        p->SatirEkle(m.str1(), m.str2(), kMavi);
}

void TOdaOlayIletici::Ol27OnunAdinaGonder(const TOlayMetinleri &m)
{
    IOzelPaneller *p = Paneller();
    if (!p) {
        if (!odaEkraniBekleniyor())
            Eksik(TEkranOlayi::eoOnunAdinaGonder, "the private panels");
        return;
    }
    // A peer's text can make this client send a line as the user; two clients could answer
    // each other for ever. One such line per nick in a few seconds at most.
    const std::string anahtar = m.str1().toStdString();
    const int64_t simdi = Simdi();
    const auto it = m_onunAdinaSon.find(anahtar);
    // A nick's first line passes because it has no entry yet. A held-back line does not renew the
    // stored time, so steady attempts still get one through once the interval since the last sent
    // line is over.
    if (it != m_onunAdinaSon.end() && simdi - it->second < kOnunAdinaAralikMs) {
        qCInfo(lcShell) << "an automatic private line was held back (too soon after the last one)";
        return;
    }
    m_onunAdinaSon[anahtar] = simdi;
    p->OnunAdinaGonder(m.str1(), m.str2());
}

void TOdaOlayIletici::Ol28DigerOdalar(const TOlayMetinleri &m)
{
    IOdaTarafi *t = OdaTarafi();
    if (!t) {
        Eksik(TEkranOlayi::eoDigerOdalar, "the room-change list");
        return;
    }
    // The list arrives as a sequence: "1" creates it, other values add one row each, and "2" shows
    // the filled list. A new "1" replaces the pointer to the earlier list.
    if (m.str2() == QLatin1String("1")) {
        m_odaDegistirListesi = t->OdaDegistirOdaListesiOlustur();
        return;
    }
    // The cast gives null for a null pointer as well as for a widget that is no `ILobiListesi`, so
    // a row arriving without a list is dropped quietly.
    auto *liste = dynamic_cast<ILobiListesi *>(m_odaDegistirListesi.data());
    if (m.str2() == QLatin1String("2")) {
        if (!m_odaDegistirListesi)
            return;
        // The width-dependent argument scales with the screen: a factor of 1.5 gives 225.
        if (TDmMyDialog *d = Dialog())
            d->MyFrameDialog(m_odaDegistirListesi.data(), 0, kOnikiOnucte, true, 1, 0,
                             RoundToInt(frAltYapi.XCarpanVer() * 150), 0, true);
        // Runs after the dialog call, so the list is adjusted once it has been placed in its
        // frame.
        if (liste)
            liste->SonradanAyarla();
        return;
    }
    if (liste)
        liste->SatirEkle(m.str1(), QString());
}

void TOdaOlayIletici::Ol30KayanYazi(const TOlayMetinleri &m)
{
    IOdaEkrani *oda = OdaEkrani();
    if (!oda) {
        if (!odaEkraniBekleniyor())
            Eksik(TEkranOlayi::eoKayanYazi, "the room screen");
        return;
    }
    const QString eski = oda->KayanYazi();
    // Texts pile up in one line: "A" followed by "B" gives "A     ***B". The first text gets no
    // separator.
    oda->SetKayanYazi(eski.isEmpty() ? m.str1() : eski + QStringLiteral("     ***") + m.str1());
}

void TOdaOlayIletici::Ol31KayanYaziBaslat(const TOlayMetinleri &)
{
    IOdaEkrani *oda = OdaEkrani();
    if (!oda) {
        if (!odaEkraniBekleniyor())
            Eksik(TEkranOlayi::eoKayanYaziBaslat, "the room screen");
        return;
    }
    // The setting is tested only at the start; `Ol30KayanYazi` collects text whether or not it is
    // on.
    if (frAltYapi.WebdenAyar.KayanYaziOlsun)
        oda->KayanYaziBaslat();
}

void TOdaOlayIletici::Ol33KameraDurumu(const TOlayMetinleri &m)
{
    // Outside the chat game the event belongs to the game side and is passed on unread. In the
    // chat game "1" becomes 1 and everything else 0.
    if (oyunNo != xxChat) {
        Ilet(33, m.str1(), m.str2());
        return;
    }
    if (IOzelPaneller *p = Paneller())
        p->KameraOlmaDurumuDegisti(m.str1(), m.str2() == QLatin1String("1") ? 1 : 0);
    else if (!odaEkraniBekleniyor())
        Eksik(TEkranOlayi::eoKameraDurumu, "the private panels");
}

void TOdaOlayIletici::Ol34KameraBagiKoptu(const TOlayMetinleri &m)
{
    if (IOzelPaneller *p = Paneller())
        p->KameraKopartOrtakChat(m.str1());
    else if (!odaEkraniBekleniyor())
        Eksik(TEkranOlayi::eoKameraBagiKoptu, "the private panels");
}

void TOdaOlayIletici::Ol36KarsiKameraDegisti(const TOlayMetinleri &m)
{
    IOzelPaneller *p = Paneller();
    if (!p) {
        if (!odaEkraniBekleniyor())
            Eksik(TEkranOlayi::eoKarsiKameraDegisti, "the private panels");
        return;
    }
    // Any value but "1" takes the second branch, which adds its line first and then calls
    // `KameraZemineGec` for the panel.
    if (m.str2() == QLatin1String("1")) {
        p->SatirEkle(m.str1(), uiMetni(225), kMavi);
    } else {
        p->SatirEkle(m.str1(), uiMetni(226), kKirmizi);
        p->KameraZemineGec(m.str1());
    }
}

void TOdaOlayIletici::Ol38TeklifSonucu(const TOlayMetinleri &m)
{
    IOdaEkrani *oda = OdaEkrani();
    // Both are needed: panels are opened and offer lines are added through the screen, while an
    // accepted offer goes to the panels.
    IOzelPaneller *p = oda ? oda->OzelPaneller() : nullptr;
    if (!oda || !p) {
        if (!odaEkraniBekleniyor())
            Eksik(TEkranOlayi::eoTeklifSonucu, "the private panels");
        return;
    }
    const QString &nick = m.str1();
    const QString &s = m.str2();
    if (s == QLatin1String("1 1")) {
        TDMBaglantiIsleri *dmb = Dmb();
        // An accepted offer counts only while the nick is still in the list; otherwise it is
        // dropped. The panel is opened first so that `KameraTeklifiKabulEdildi` has one to work
        // on.
        if (dmb && dmb->NickListesi() && dmb->NickListesi()->BuNickListedeMi(nick)) {
            oda->OzelMesajAc(nick, 1);
            p->KameraTeklifiKabulEdildi(nick);
        }
        return;
    }
    struct TSatir
    {
        const char *anahtar;
        int metin;
        TAlphaColor renk;
        uint8_t tur;
        uint8_t isaret;
    };
    // The first digit of a code equals `tur`; a second digit of 1 gives blue, 0 or 2 gives red. "3
    // 2", for example, adds text 241 in red with `tur` 3 and `isaret` 0. Keep both rules when
    // adding a row; a code not listed here adds nothing.
    static const TSatir kSatirlar[] = {
            {"2 1", 238, kMavi, 2, 1},     {"3 1", 239, kMavi, 3, 0},     {"1 0", 233, kKirmizi, 1, 0},
            {"1 2", 234, kKirmizi, 1, 0}, {"2 0", 235, kKirmizi, 2, 1}, {"2 2", 236, kKirmizi, 2, 1},
            {"3 0", 240, kKirmizi, 3, 0}, {"3 2", 241, kKirmizi, 3, 0},
    };
    for (const TSatir &r : kSatirlar) {
        if (s == QLatin1String(r.anahtar)) {
            oda->OzelMesajiBulMesajEkle(nick, uiMetni(r.metin), r.renk, r.tur, r.isaret);
            return;
        }
    }
}

void TOdaOlayIletici::Ol39YazmaIzni(const TOlayMetinleri &m)
{
    if (IOzelPaneller *p = Paneller())
        p->MesajAtabilsin(m.str1());
    else if (!odaEkraniBekleniyor())
        Eksik(TEkranOlayi::eoYazmaIzni, "the private panels");
}

void TOdaOlayIletici::Ol40FotoIzni(const TOlayMetinleri &m)
{
    IOzelPaneller *p = Paneller();
    if (!p) {
        if (!odaEkraniBekleniyor())
            Eksik(TEkranOlayi::eoFotoIzni, "the private panels");
        return;
    }
    if (m.str2() == QLatin1String("1"))
        p->SatirEkle(m.str1(), uiMetni(265), kMavi);
    else
        p->SatirEkle(m.str1(), uiMetni(266), kKirmizi);
}

void TOdaOlayIletici::Ol41EnIyiler(const TOlayMetinleri &m)
{
    // "1" creates the list and shows it still empty, and `Ol42EnIyilerSatiri` fills it afterwards.
    // Any other value only re-enables one of the screen's buttons.
    if (m.str1() == QLatin1String("1")) {
        IOdaTarafi *t = OdaTarafi();
        if (!t) {
            Eksik(TEkranOlayi::eoEnIyiler, "the top lists");
            return;
        }
        m_enYuksekPuanlar = t->EnYuksekPuanlarOlustur(m.str2());
        if (m_enYuksekPuanlar)
            if (TDmMyDialog *d = Dialog())
                d->MyFrameDialog(m_enYuksekPuanlar.data(), 0, kOnikiOnucte, false, 1, 0, 0, 0, true);
        return;
    }
    IOdaEkrani *oda = OdaEkrani();
    if (!oda)
        return;
    // A garbled number gives no value, and numbers outside 1 to 3 are ignored, so the screen is
    // never asked for a button it was not meant to get.
    const std::optional<int32_t> tur = OlayMetniSayi(m.str2());
    if (tur && *tur >= 1 && *tur <= 3)
        oda->EnIyilerButonunuAc(*tur);
}

void TOdaOlayIletici::Ol42EnIyilerSatiri(const TOlayMetinleri &m)
{
    const TEnIyilerSatiri s = TEnIyilerSatiri::Coz(m);
    // Rows go into the list `Ol41EnIyiler` created. If that list is gone, they are dropped, and
    // this is reported only when the room side itself is absent.
    if (auto *liste = dynamic_cast<ILobiListesi *>(m_enYuksekPuanlar.data()))
        liste->SatirEkle(s.nick, s.deger);
    else if (!OdaTarafi())
        Eksik(TEkranOlayi::eoEnIyilerSatiri, "the top lists");
}

void TOdaOlayIletici::Ol43IkonDegisti(const TOlayMetinleri &m)
{
    IOdaEkrani *oda = OdaEkrani();
    if (!oda) {
        if (!odaEkraniBekleniyor())
            Eksik(TEkranOlayi::eoIkonDegisti, "the room screen");
        return;
    }
    // A garbled icon number skips the panels alone; the event is still passed on below with its
    // original text.
    const std::optional<int32_t> ikon = OlayMetniSayi(m.str2());
    if (IOzelPaneller *p = oda->OzelPaneller(); p && ikon)
        p->IkonYukle(m.str1(), *ikon);
    else if (!ikon)
        qCWarning(lcShell) << "an icon change with a garbled icon number was ignored";
    Ilet(43, m.str1(), m.str2());
}

void TOdaOlayIletici::Ol78Bildirim(const TOlayMetinleri &m)
{
    IOdaEkrani *oda = OdaEkrani();
    if (!oda) {
        if (!odaEkraniBekleniyor())
            Eksik(TEkranOlayi::eoBildirim, "the room screen");
        return;
    }
    const TBildirim b = TBildirim::Coz(m);
    const bool olumlu = b.olumlu == QLatin1String("1");
    // These defaults hold for an unknown `tur`: no line is written, but the button is still marked
    // and 81 goes out with an empty text and "1".
    int K = 1;
    QString L;
    QString yazilan;
    TAlphaColor renk = kSiyah;
    // `K` tells the receiver the outcome: 2 for a positive one, 3 for a negative one. A positive
    // notice for Ali reads "Ali >  + [ ", then text 551 and " ]", in blue.
    if (b.tur == QLatin1String("1")) {
        L = b.nick + QStringLiteral(" > ") + (olumlu ? QStringLiteral(" + [ ") + uiMetni(551) : QStringLiteral(" - [ ") + uiMetni(552))
            + QStringLiteral(" ]");
        renk = olumlu ? kMavi : kKirmizi;
        K = olumlu ? 2 : 3;
        yazilan = L;
    } else if (b.tur == QLatin1String("2")) {
        // This kind ignores `olumlu` and counts as positive. The screen's line gets text 554
        // added, while the text passed on stays without it.
        L = b.nick + QStringLiteral(" > ") + QStringLiteral(" + [ ") + uiMetni(553) + QStringLiteral(" ]");
        K = 2;
        renk = kMavi;
        yazilan = L + QStringLiteral(" [ ") + uiMetni(554) + QStringLiteral(" ]");
    } else if (b.tur == QLatin1String("3")) {
        L = b.nick + QStringLiteral(" > ") + (olumlu ? QStringLiteral(" + [ ") + uiMetni(555) : QStringLiteral(" - [ ") + uiMetni(556))
            + QStringLiteral(" ]");
        renk = olumlu ? kMavi : kKirmizi;
        K = olumlu ? 2 : 3;
        yazilan = L;
    }
    if (!yazilan.isEmpty())
        oda->BildirimYaz(yazilan, renk);
    oda->BildirimButonunuIsaretle();
    // The event came in as 78 but is passed on as 81, carrying the finished text instead of the
    // raw fields.
    Ilet(81, L, QString::number(K));
}

void TOdaOlayIletici::OzelMesajGeldiProc(const QString &Nick, const QString &Mesaj, TAlphaColor renk,
                                       bool ozelyoksaolustur, bool onungercekmesaji)
{
    if (frAltYapi.programKapaniyor())
        return;
    IOdaEkrani *oda = OdaEkrani();
    IOzelPaneller *p = oda ? oda->OzelPaneller() : nullptr;
    if (!oda || !p) {
        if (!odaEkraniBekleniyor())
            EksikGeriCagirma("a private line", "the private panels");
        return;
    }
    if (!p->PanelVarMi(Nick)) {
        // A line that may not open a panel ends here when the nick has none.
        if (!ozelyoksaolustur)
            return;
        TDMBaglantiIsleri *dmb = Dmb();
        INickListesi *liste = dmb ? dmb->NickListesi() : nullptr;
        bool listede = false;
        // The inner block limits the life of the row lock: it is gone before `OzelMesajAc` runs,
        // which would otherwise work on the room while the nick list is held.
        if (liste) {
            TNickSatirKilidi kilit = liste->KitleVeBul(Nick);
            listede = kilit.Bulundu();
        }
        if (listede)
            oda->OzelMesajAc(Nick, 2);
    }
    // Reached for a nick outside the list as well, although no panel was opened for it then.
    p->OzelMesajGeldi(Nick, kisalt(Mesaj), renk, onungercekmesaji);
    // Only a line really written by the other person marks the tab; other lines leave it alone.
    if (onungercekmesaji)
        oda->OzelSekmeleriIsaretle(Nick);
}

// The room's general chat owns a public line: it goes to the room screen and nowhere else (the
// table side shows no public lines). Outside the Okey family there is no general chat.
void TOdaOlayIletici::GenelMesajProc(const QString &Nick, const QString &Mesaj, TAlphaColor renk, uint8_t,
                                     bool gecti)
{
    if (frAltYapi.programKapaniyor())
        return;
    IOdaEkrani *oda = OdaEkrani();
    if (!oda) {
        if (!odaEkraniBekleniyor())
            EksikGeriCagirma("a public line", "the room screen");
        return;
    }
    if (IsOkeyOr101(oyunNo))
        oda->GenelSatirGeldi(Nick, kisalt(Mesaj), renk, gecti);
}

// One entry for three kinds of picture, told apart by `tur`: 1 is a profile with an optional
// picture, 2 a camera frame, 3 a photo sent privately. Other values are ignored.
void TOdaOlayIletici::JpegResimOkumaProc(uint8_t tur, TStreamPtr stream, bool sadeceresimmi, const QString &Nick,
                                       uint8_t cinsiyet, uint8_t yas, const QString &sehir, int32_t bakanSay,
                                       int32_t ozelPuan, int32_t begenenSay, int32_t begenmeyenSay,
                                       uint8_t begendimMi)
{
    if (frAltYapi.programKapaniyor())
        return;
    TDMBaglantiIsleri *dmb = Dmb();
    // An empty stream counts as no picture. This is worked out before the switch because case 2
    // can move the stream away.
    const bool resimVar = stream && stream->size() > 0;
    switch (tur) {
    case 1: {
        IOdaTarafi *t = OdaTarafi();
        if (!t) {
            EksikGeriCagirma("a profile", "the profile dialog");
            return;
        }
        // -1 means not known yet. The user's own full profile takes the icon from the session; the
        // other cases fall through to the nick list below.
        int ikon = -1;
        IOdaEkrani *oda = OdaEkrani();
        if (dmb && Nick == dmb->Nickim) {
            if (oda)
                oda->ProfilimButonunuAc();
            if (!sadeceresimmi) {
                ikon = dmb->ImageNom;
            } else if (!resimVar) {
                Ipucu(uiMetni(171), 4000);
                return;
            }
        } else if (IOzelPaneller *p = Paneller()) {
            p->ProfilButonunuAc(Nick);
        }
        if (ikon == -1 && dmb && dmb->NickListesi())
            ikon = dmb->NickListesi()->GetIkonNo(Nick);
        TProfilBilgisi b;
        b.Nick = Nick;
        b.cinsiyet = cinsiyet == 1 ? uiMetni(15) : uiMetni(14);
        b.yas = QString::number(yas);
        b.sehir = kisalt(sehir);
        b.ikon = ikon;
        b.bakanSay = bakanSay;
        b.ozelPuan = ozelPuan;
        b.begenenSay = begenenSay;
        b.begenmeyenSay = begenmeyenSay;
        b.begendimMi = begendimMi;
        double oran = 0.8;
        QWidget *profil = t->ProfilOlustur(b, oran);
        if (!profil)
            return;
        // Order matters: the profile is placed in its dialog, then adjusted, and only then given
        // its picture.
        if (TDmMyDialog *d = Dialog())
            d->MyFrameDialog(profil, 0, oran, false, 1, 0, 0, 0, true);
        t->ProfilSonradanAyarla(profil);
        if (resimVar)
            t->ProfilResmiYukle(profil, *stream);
        return;
    }
    case 2:
        // In table games the frame belongs to the table. The stream is moved out, so nothing after
        // this call may use it.
        if (oyunNo != xxChat) {
            frAltYapi.OyunIsleri().HandleTableCameraFrame(Nick, std::move(stream));
            return;
        }
        if (IOzelPaneller *p = Paneller(); p && stream)
            p->JpgStreamGoster(Nick, *stream, true);
        else if (!odaEkraniBekleniyor())
            EksikGeriCagirma("a camera frame", "the private panels");
        return;
    case 3: {
        IOdaEkrani *oda = OdaEkrani();
        IOzelPaneller *p = oda ? oda->OzelPaneller() : nullptr;
        if (!oda || !p || !stream) {
            if (!odaEkraniBekleniyor())
                EksikGeriCagirma("a photo", "the private panels");
            return;
        }
        // Tested before a panel is opened, so a photo that is not accepted does not open one
        // either.
        if (!oda->FotoKabulAcik())
            return;
        if (!p->PanelVarMi(Nick) && dmb && dmb->NickListesi() && dmb->NickListesi()->BuNickListedeMi(Nick))
            oda->OzelMesajAc(Nick, 2);
        // The tab is marked only if the panel reports the photo as shown.
        if (p->JpgStreamGoster(Nick, *stream, false))
            oda->OzelSekmeleriIsaretle(Nick);
        return;
    }
    default:
        return;
    }
}

void TOdaOlayIletici::GenelAmacListProc(uint8_t paketno, const TMesajListesi &Liste)
{
    if (frAltYapi.programKapaniyor())
        return;
    IOdaTarafi *t = OdaTarafi();
    if (!t) {
        EksikGeriCagirma("a lobby list", "the lobby dialogs");
        return;
    }
    TDmMyDialog *d = Dialog();
    // The headers, the reader and the friends stay until their own buttons close them: a tap
    // beside them does nothing.
    switch (paketno) {
    case 0x38:
        if (QWidget *f = t->OfflineMesajBasliklariOlustur(Liste); f && d)
            d->MyFrameDialog(f, 0, kOnikiOnucte, false, 1, 0, 0, 0, true);
        return;
    case 0x39: {
        // `front()` needs at least one element; with more than one, only the first message is
        // read.
        if (Liste.empty())
            return;
        const TMesaj &M = Liste.front();
        const QString gonderen = uiMetni(198) + QStringLiteral("   : ") + kisalt(M.Kimden);
        const QString tarih = uiMetni(199) + QStringLiteral(": ") + M.zaman.toString(QStringLiteral("hh:mm  dd\\MM\\yyyy"));
        if (QWidget *f = t->OfflineMesajOkuOlustur(gonderen, tarih, kisalt(M.mesaj)); f && d)
            d->MyFrameDialog(f, 0, kOnikiOnucte, false, 2, 0, 0, 0, true);
        return;
    }
    case 0x33:
        // The button is re-enabled before the empty check, so it comes back for a user without
        // friends too.
        if (IOdaEkrani *oda = OdaEkrani())
            oda->ArkadasListemButonunuAc();
        if (Liste.empty()) {
            Ipucu(uiMetni(202), 4000);
            return;
        }
        if (QWidget *f = t->ArkadasListemOlustur(Liste); f && d)
            d->MyFrameDialog(f, 0, kOnikiOnucte, false, 1, 0, 0, 0, true);
        return;
    default:
        return;
    }
}

void TOdaOlayIletici::SikayetGeldiProc(uint8_t odano, uint8_t farklioda, const QString &SikayetEden,
                                     const QStringList &Satirlar)
{
    if (frAltYapi.programKapaniyor())
        return;
    IOdaEkrani *oda = OdaEkrani();
    if (!oda) {
        if (!odaEkraniBekleniyor())
            EksikGeriCagirma("a complaint", "the complaints panel");
        return;
    }
    QStringList satirlar{QStringLiteral("___________________"), QStringLiteral("  "), QStringLiteral("  "),
                         uiMetni(356) + QStringLiteral(": ") + kisalt(SikayetEden)};
    // At most 255 lines are taken over. A complaint of 300 lines gives 259 rows, counting the four
    // heading rows above.
    const int adet = std::min<int>(int(Satirlar.size()), 255);
    // Each row starts with the two numbers: `farklioda` 0 and `odano` 5 with the line "abc" give
    // "0 5 abc".
    for (int i = 0; i < adet; ++i)
        satirlar << QString::number(farklioda) + QStringLiteral(" ") + QString::number(odano) + QStringLiteral(" ")
                            + kisalt(Satirlar[i]);
    oda->SikayetleriGoster(satirlar);
}
