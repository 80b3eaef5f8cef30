/*
 * Turns the numbered screen events of the session into calls on the shell, the login screens, the
 * room and the table. EkranIsleri checks the code and passes the texts through kisalt; Isle finds
 * the event's row through an index built in the constructor and runs that row's handler. A handler
 * belongs to this class or to its room or table part, and all three share one state object holding
 * the event in progress and the text kept for a drop. The typed callbacks at the end bypass the
 * table: they act directly or forward to the room part.
 */
#include "shell/EventOkuyucu.h"

#include "common/GameCatalogue.h"
#include "messenger/MessengerMetinleri.h"
#include "protocol/session/DMBaglantiIsleri.h"
#include "protocol/session/requests/LobbyRequests.h"
#include "protocol/session/requests/RoomRequests.h"
#include "room/IOdaTarafi.h"
#include "shell/IGirisKonagi.h"
#include "shell/ShellLog.h"
#include "shell/frOyunAltYapi.h"
#include "tables/ITableSurface.h"
#include "ui/dialogs/DmMyDialog.h"
#include "ui/dialogs/OnayOdagi.h"

#include <QRandomGenerator>

namespace {

// Frees the game's table frame. After a dropped connection in a running game where the user
// plays, the table and the seat are remembered with the time of the drop and whether the table
// plays for points (what the drop cost, and a return gives back). False when the table's queue
// is inside a task and closes the table itself once the task returns.
bool oyunMasasiniBirak(TfrOyunAltYapi &k, TDMBaglantiIsleri *dmb, bool disconnectOldu)
{
    // Without a table frame nothing has to be freed, so the answer is true and the caller may go
    // on to remove the room screen.
    if (!k.oyunGelistirenFrm())
        return true;
    if (TDmMyDialog *d = k.MyDialog())
        d->frYokEtHepsi();
    IOyunAltYapiIsleri &h = k.OyunIsleri();
    // All of this is read before the table is freed below, because the surface tells whether it
    // plays for points. Table number 0 means no table, and a user whose OyuncuMuyum is not 1 has
    // no seat to return to, so neither is remembered.
    if (disconnectOldu && dmb && h.IsOnlineGameStarted() && dmb->OyuncuMuyum == 1 && dmb->BenimMasaNo != 0) {
        const IOyunMasasiYuzey *y = k.OyunMasasiYuzey();
        // A missing surface counts as a table that does not play for points.
        const bool puanli = y && y->MasaOzellik().puanli == 1;
        dmb->DusupGeriGelmeHatirla(dmb->BenimMasaNo, dmb->MasadakiYerim, puanli);
        qCInfo(lcShell) << "dropped in a running game: table" << dmb->BenimMasaNo << "seat" << dmb->MasadakiYerim
                        << "kept for the return; it cost" << dmb->tutDusupGeriGelmePuani << "points";
    }
    // The frame is looked up afresh after the dialogs were closed: one that is gone by now counts
    // as freed, and the packet thread is not waited for.
    if (!k.oyunGelistirenFrm())
        return true;
    // When this returns false the frame must stay alive, as a task of the table is still running
    // on it. The false travels up to Ol04BaglantiKoptu, which then leaves the room screen standing
    // as well.
    const bool birak = h.WaitForPacketThread(disconnectOldu);
    if (birak)
        k.OyunMasasiUcurmaOrtak(false);
    return birak;
}

using E = TEkranOlayi;
using O = TEventOkuyucu;

// The table's handlers: the reader's own and its parts'.
template <void (O::*F)(const TOlayMetinleri &)>
void kabukIsleyicisi(O &o, const TOlayMetinleri &m)
{
    (o.*F)(m);
}

// The member pointer is a template argument, so each instance is a plain function with the one
// signature that the table stores, although the method belongs to the room part and not to the
// reader.
template <void (TOdaOlayIletici::*F)(const TOlayMetinleri &)>
void odaIsleyicisi(O &o, const TOlayMetinleri &m)
{
    (o.Oda().*F)(m);
}

// Same adapter for the table part. Several codes may name the same method here, as OlMasaIlet1 and
// OlMasaIlet2 do; the code itself is not among the arguments, but Isle has put it in the shared
// state before the call.
template <void (TMasaOlayIletici::*F)(const TOlayMetinleri &)>
void masaIsleyicisi(O &o, const TOlayMetinleri &m)
{
    (o.Masa().*F)(m);
}

} // namespace

// Built on the first call and shared by all readers, which is possible because a row holds no
// object, only a code and a function taking the reader. kGirdiSayisi has to follow when a row is
// added or removed: too many rows do not compile, while too few leave value-initialised rows at
// the end.
const std::array<TEventOkuyucu::TGirdi, TEventOkuyucu::kGirdiSayisi> &TEventOkuyucu::Tablo()
{
    // The order in which the codes are tested. Every code occurs once; codes that are handled on
    // the game side only (52, 60, 61, 64, 70 to 72, 74 to 76, 81, 82) have no entry.
    static const std::array<TGirdi, kGirdiSayisi> kTablo = {{
        {E::eoBaglaniliyor, &kabukIsleyicisi<&O::Ol01Baglaniliyor>},
        {E::eoBaglantiKuruldu, &kabukIsleyicisi<&O::Ol02BaglantiKuruldu>},
        {E::eoBaglantiKurulamadi, &kabukIsleyicisi<&O::Ol03BaglantiKurulamadi>},
        {E::eoBaglantiKoptu, &kabukIsleyicisi<&O::Ol04BaglantiKoptu>},
        {E::eoSinavGecildi, &kabukIsleyicisi<&O::Ol05SinavGecildi>},
        {E::eoSunucuSaati, &kabukIsleyicisi<&O::Ol06SunucuSaati>},
        {E::eoGirisReddedildi, &kabukIsleyicisi<&O::Ol08GirisReddedildi>},
        {E::eoBeklenmedikHata, &kabukIsleyicisi<&O::Ol10BeklenmedikHata>},
        {E::eoEskiSurum, &kabukIsleyicisi<&O::Ol09EskiSurum>},
        {E::eoOdaListesiSatiri, &kabukIsleyicisi<&O::Ol07OdaListesiSatiri>},
        {E::eoDuyuru, &kabukIsleyicisi<&O::Ol16Duyuru>},
        {E::eoSifreTekrarSonucu, &kabukIsleyicisi<&O::Ol11SifreTekrarSonucu>},
        {E::eoNickTekrarSonucu, &kabukIsleyicisi<&O::Ol12NickTekrarSonucu>},
        {E::eoKayitSonucu, &kabukIsleyicisi<&O::Ol13KayitSonucu>},
        {E::eoSunucuMesaji, &kabukIsleyicisi<&O::Ol14SunucuMesaji>},
        {E::eoSunucuUyarisi, &kabukIsleyicisi<&O::Ol15SunucuUyarisi>},
        {E::eoKendiProfilim, &kabukIsleyicisi<&O::Ol17KendiProfilim>},
        {E::eoOdayaGirildi, &kabukIsleyicisi<&O::Ol18OdayaGirildi>},
        {E::eoDigerOdalar, &odaIsleyicisi<&TOdaOlayIletici::Ol28DigerOdalar>},
        {E::eoKayanYazi, &odaIsleyicisi<&TOdaOlayIletici::Ol30KayanYazi>},
        {E::eoKayanYaziBaslat, &odaIsleyicisi<&TOdaOlayIletici::Ol31KayanYaziBaslat>},
        {E::eoKisiGeldi, &odaIsleyicisi<&TOdaOlayIletici::Ol19KisiGeldi>},
        {E::eoKisiAyrildi, &odaIsleyicisi<&TOdaOlayIletici::Ol20KisiAyrildi>},
        {E::eoOdaDuyurusu, &odaIsleyicisi<&TOdaOlayIletici::Ol21OdaDuyurusu>},
        {E::eoEnIyiler, &odaIsleyicisi<&TOdaOlayIletici::Ol41EnIyiler>},
        {E::eoEnIyilerSatiri, &odaIsleyicisi<&TOdaOlayIletici::Ol42EnIyilerSatiri>},
        {E::eoOfflineMesajVar, &kabukIsleyicisi<&O::Ol29OfflineMesajVar>},
        {E::eoOzelMesajAc, &odaIsleyicisi<&TOdaOlayIletici::Ol23OzelMesajAc>},
        {E::eoKullanilmiyor24, &kabukIsleyicisi<&O::Ol24Bos>},
        {E::eoIkonDegisti, &odaIsleyicisi<&TOdaOlayIletici::Ol43IkonDegisti>},
        {E::eoOzelRedDegisti, &odaIsleyicisi<&TOdaOlayIletici::Ol22OzelRedDegisti>},
        {E::eoEngelDurumu, &odaIsleyicisi<&TOdaOlayIletici::Ol26EngelDurumu>},
        {E::eoYaziyor, &odaIsleyicisi<&TOdaOlayIletici::Ol25Yaziyor>},
        {E::eoKameraDurumu, &odaIsleyicisi<&TOdaOlayIletici::Ol33KameraDurumu>},
        {E::eoTeklifSonucu, &odaIsleyicisi<&TOdaOlayIletici::Ol38TeklifSonucu>},
        {E::eoTeklif, &masaIsleyicisi<&TMasaOlayIletici::Ol37Teklif>},
        {E::eoYazmaIzni, &odaIsleyicisi<&TOdaOlayIletici::Ol39YazmaIzni>},
        {E::eoFotoIzni, &odaIsleyicisi<&TOdaOlayIletici::Ol40FotoIzni>},
        {E::eoKareOnaylandi, &kabukIsleyicisi<&O::Ol35KareOnaylandi>},
        {E::eoKameraBagiKoptu, &odaIsleyicisi<&TOdaOlayIletici::Ol34KameraBagiKoptu>},
        {E::eoKarsiKameraDegisti, &odaIsleyicisi<&TOdaOlayIletici::Ol36KarsiKameraDegisti>},
        {E::eoSuperlikBitisi, &kabukIsleyicisi<&O::Ol44SuperlikBitisi>},
        {E::eoOnunAdinaGonder, &odaIsleyicisi<&TOdaOlayIletici::Ol27OnunAdinaGonder>},
        {E::eoOdadanAtildin, &kabukIsleyicisi<&O::Ol32OdadanAtildin>},
        {E::eoNickMenusuGizlendi, &masaIsleyicisi<&TMasaOlayIletici::OlMasaIlet2>},
        {E::eoMasadanOyuncuAyrildi, &masaIsleyicisi<&TMasaOlayIletici::Ol46MasadanOyuncuAyrildi>},
        {E::eoMasaOzellikleri, &masaIsleyicisi<&TMasaOlayIletici::Ol47MasaOzellikleri>},
        {E::eoIzleyici, &masaIsleyicisi<&TMasaOlayIletici::OlMasaIlet2>},
        {E::eoOturdu, &masaIsleyicisi<&TMasaOlayIletici::Ol49Oturdu>},
        {E::eoYerDegistirdi, &masaIsleyicisi<&TMasaOlayIletici::Ol50YerDegistirdi>},
        {E::eoPuanim, &masaIsleyicisi<&TMasaOlayIletici::OlMasaIlet2>},
        {E::eoMasaYerimCevabi, &masaIsleyicisi<&TMasaOlayIletici::Ol53MasaYerimCevabi>},
        {E::eoMasadanAyrildim, &masaIsleyicisi<&TMasaOlayIletici::Ol54MasadanAyrildim>},
        {E::eoMasadanAtildin, &masaIsleyicisi<&TMasaOlayIletici::OlMasaIlet2>},
        {E::eoOturmaCevabi, &masaIsleyicisi<&TMasaOlayIletici::Ol56OturmaCevabi>},
        {E::eoMasaAcildi, &masaIsleyicisi<&TMasaOlayIletici::Ol57MasaAcildi>},
        {E::eoOylamaSorusu, &masaIsleyicisi<&TMasaOlayIletici::OlMasaIlet1>},
        {E::eoOylamaCevabi, &masaIsleyicisi<&TMasaOlayIletici::OlMasaIlet1>},
        {E::eoAnimasyon, &masaIsleyicisi<&TMasaOlayIletici::OlMasaIlet2>},
        {E::eoDavet, &masaIsleyicisi<&TMasaOlayIletici::Ol63Davet>},
        {E::eoDavetReddedildi, &masaIsleyicisi<&TMasaOlayIletici::OlMasaIlet1>},
        {E::eoMasaKamerasi, &masaIsleyicisi<&TMasaOlayIletici::Ol66MasaKamerasi>},
        {E::eoIzlemeKabul, &masaIsleyicisi<&TMasaOlayIletici::OlMasaIlet1>},
        {E::eoIzlemeBasladi, &masaIsleyicisi<&TMasaOlayIletici::OlMasaIlet1>},
        {E::eoIzlemeBitti, &masaIsleyicisi<&TMasaOlayIletici::OlMasaIlet1>},
        {E::eoHemenOynaCevabi, &masaIsleyicisi<&TMasaOlayIletici::Ol73HemenOynaCevabi>},
        {E::eoEpostaSorusuCevabi, &kabukIsleyicisi<&O::Ol77EpostaSorusuCevabi>},
        {E::eoBildirim, &odaIsleyicisi<&TOdaOlayIletici::Ol78Bildirim>},
        {E::eoPuanDegisti, &masaIsleyicisi<&TMasaOlayIletici::Ol79PuanDegisti>},
        {E::eoHediye, &masaIsleyicisi<&TMasaOlayIletici::Ol80Hediye>},
}};
    return kTablo;
}

// The base class comes before the members, so the state object made for it already exists when
// m_oda and m_masa receive it; all three must work on the same one. The reader has no Qt parent,
// so its owner has to delete it.
TEventOkuyucu::TEventOkuyucu(TfrOyunAltYapi &frAltYapi_, TOyunNo oyunNo_, TPlatForm MyPlatForm_)
    : QObject(nullptr),
      TOlayYardimcisi(frAltYapi_, oyunNo_, std::make_shared<TOlayDurumu>()),
      MyPlatForm(MyPlatForm_),
      m_oda(frAltYapi_, oyunNo_, m_durum),
      m_masa(frAltYapi_, oyunNo_, m_durum)
{
    // -1 marks a code without a row. Zero could not serve for that, since it is the index of the
    // first row, eoBaglaniliyor.
    m_girdi.fill(-1);
    const auto &tablo = Tablo();
    for (size_t i = 0; i < tablo.size(); ++i) {
        const uint8_t kod = uint8_t(tablo[i].olay);
        // If a code ever stood in two rows, the earlier one would win, which keeps the meaning of
        // a table tested from top to bottom.
        if (m_girdi[kod] < 0)
            m_girdi[kod] = int16_t(i);
    }
    // Gives a number from 0 to sinir - 1. The bound 0 has no such range and is answered with 0
    // without asking the generator.
    m_rastgele = [](uint32_t sinir) { return sinir ? QRandomGenerator::global()->bounded(sinir) : 0u; };
}

TEventOkuyucu::~TEventOkuyucu() = default;

// ---------------------------------------------------------------- dispatch

void TEventOkuyucu::EkranIsleri(uint8_t islemNo, const QString &str1, const QString &str2, const QString &str3,
                                const QString &str4, const QString &str5)
{
    if (frAltYapi.programKapaniyor())
        return;
    // An unknown number ends here with a warning. A known code that merely has no row gets past
    // this point and is dropped in Isle with a debug line only.
    const std::optional<TEkranOlayi> olay = EkranOlayiVer(islemNo);
    if (!olay) {
        qCWarning(lcShell) << "unknown screen event code" << islemNo << "ignored";
        return;
    }
    Isle(*olay, TOlayMetinleri{{kisalt(str1), kisalt(str2), kisalt(str3), kisalt(str4), kisalt(str5)}});
}

void TEventOkuyucu::Isle(TEkranOlayi olay, const TOlayMetinleri &m)
{
    // Tested here too, so that an event reaching Isle by another way than EkranIsleri is also
    // dropped while the program closes.
    if (frAltYapi.programKapaniyor())
        return;
    const int girdi = GirdiVer(olay);
    // Code 52, for example, is a known event without a row: its index is still the -1 of the
    // constructor, so it is logged and left alone.
    if (girdi < 0) {
        qCDebug(lcShell) << "screen event" << int(olay) << EkranOlayiAdi(olay) << "belongs to the game side";
        return;
    }
    // The previous event is put back after the call, since a handler may cause another event to be
    // handled before it returns. The outer handler then finds its own code in the state again, and
    // outside any handler the initial value stands there.
    const TEkranOlayi onceki = m_durum->simdikiOlay;
    m_durum->simdikiOlay = olay;
    Tablo()[size_t(girdi)].isleyici(*this, m);
    m_durum->simdikiOlay = onceki;
}

// ---------------------------------------------------------------- connection

void TEventOkuyucu::Ol01Baglaniliyor(const TOlayMetinleri &m)
{
    // A new attempt to connect forgets the text kept from the last login; otherwise a later,
    // unrelated drop would be explained with it.
    m_durum->koptugundaGosterilecek.clear();
    MesajTabi(uiMetni(50) + QStringLiteral("...") + m.str1(), false);
}

void TEventOkuyucu::Ol02BaglantiKuruldu(const TOlayMetinleri &)
{
    MesajTabi(uiMetni(51) + QStringLiteral("..."), false);
}

void TEventOkuyucu::Ol03BaglantiKurulamadi(const TOlayMetinleri &)
{
    MesajTabi(uiMetni(52) + QStringLiteral("..."), true);
}

void TEventOkuyucu::Ol04BaglantiKoptu(const TOlayMetinleri &m)
{
    TDMBaglantiIsleri *dmb = Dmb();
    // Who raised it: the transport's kind ("0": the drop held while in the background).
    qCInfo(lcShell).noquote() << "connection-lost event from transport kind" << m.str1();
    // 1. In the background the screen stays as it is until the application comes back.
    if (dmb && !dmb->ArkaPlandaCalismayaDevamEtsin && dmb->GetArkaPlandaMi(true))
        return;
    // 2. Nothing received before the drop is played any more.
    if (dmb) {
        // Emptied before any screen is taken down, so that no queued task is left to run against
        // screens that are about to go.
        dmb->GorevleriSifirla();
        dmb->ArkaPlanListeyiSifirla();
    }
    // 3, 4, 5.
    frAltYapi.KlavyeYokEtOrtak();
    HepsiniKapat();
    // With no target set, the next ServerBilgiProc leads to the login screen instead of the screen
    // the user was heading for before the drop.
    frAltYapi.AmacHangiEkranaGitmek = ekrYok;
    // 6. The way back.
    if (frAltYapi.kopuncaGirisEkraninaOfflineModdaGec) {
        // The user asked to leave: the way back says so, never that the connection was lost.
        MesajTabi(uiMetni(510) + QStringLiteral("..."), false);
        frAltYapi.BaglanmayaBasla(1600);
    } else if (frAltYapi.kopuncaSunucuListesiniTekrarAl != 0) {
        // The value 1 is good for one drop and is used up here; another non-zero value stays for
        // the drops that follow. The test before the room is taken down reads the value after this
        // change.
        if (frAltYapi.kopuncaSunucuListesiniTekrarAl == 1)
            frAltYapi.kopuncaSunucuListesiniTekrarAl = 0;
        frAltYapi.BaglanmayaBasla(1600);
    } else if (!m_durum->koptugundaGosterilecek.isEmpty()) {
        // The server threw this login off for a newer one of the nick, and said so.
        MesajTabi(m_durum->koptugundaGosterilecek, true);
    } else {
        MesajTabi(uiMetni(53) + QStringLiteral("..."), true);
    }
    // The text serves for one drop. The early return for the background lies before this line, so
    // a text kept by Ol16Duyuru is not lost while the drop is held.
    m_durum->koptugundaGosterilecek.clear();
    // 7. Cameras.
    if (IKabukKameraYonetici *k = frAltYapi.KameraYonetici()) {
        k->Cleariletisimdekiler(iTikiside);
        k->GostericilerClear();
    }
    // 8. The room, and first its game table: after a drop in a running game where the user
    // plays, the table and the seat are remembered so that the reconnect returns to them.
    if (IOdaEkrani *oda = OdaEkrani()) {
        if (dmb && dmb->NickListesi())
            dmb->NickListesi()->Clear();
        // Stays true when the block below is skipped; the room screen is then removed without the
        // table or the room being asked.
        bool ucur = true;
        // A 1 that was reset above counts as 0 here, so the table and the room are taken down in
        // the usual way. A value of 2 would still be 2 and skip this block.
        if (frAltYapi.kopuncaSunucuListesiniTekrarAl == 0) {
            const bool masaBirakildi = oyunMasasiniBirak(frAltYapi, dmb, true);
            // The room's own call stands first in the condition so that it runs even when the
            // table could not be freed. With the operands swapped, a false from the table would
            // skip it.
            ucur = oda->DestroyOrtak(true) && masaBirakildi;
        }
        // If either answer was false, the screen is kept, since the table frame may still be in
        // use by its running task.
        if (ucur)
            frAltYapi.OdaEkraniniUcur();
    }
}

void TEventOkuyucu::Ol05SinavGecildi(const TOlayMetinleri &)
{
    // The okey games go on to the screen that was chosen before connecting; the other games go to
    // the login screen whatever the target says.
    if (IsOkeyFamily(oyunNo))
        Nav().AmaclananEkranaGit(frAltYapi.AmacHangiEkranaGitmek);
    else
        Nav().GirisEkraninaGec();
}

void TEventOkuyucu::Ol06SunucuSaati(const TOlayMetinleri &) {}

// ---------------------------------------------------------------- login

void TEventOkuyucu::Ol07OdaListesiSatiri(const TOlayMetinleri &m)
{
    // Each event carries one row of the list, and the row's ilk flag is handed to the screen
    // together with the room.
    const TOdaListesiSatiri s = TOdaListesiSatiri::Coz(m);
    Nav().OdaListesiEkraninaGec(s.oda, s.ilk);
}

void TEventOkuyucu::Ol08GirisReddedildi(const TOlayMetinleri &)
{
    // The flag is read before the change of screen. Afterwards the host is asked for again instead
    // of reusing this pointer, because the change may have created or replaced it.
    IGirisKonagi *konak = Konak();
    const bool guncelleme = konak ? konak->Devir().TutkayitGucellemeGirisiMi : false;
    Nav().KayitliGirisEkraninaGec(true, guncelleme, false);
    if (IGirisKonagi *k = Konak())
        k->KayitliGirisParolaBosalt();
    MesajKutusu(uiMetni(55) + QStringLiteral("!"), 3000);
}

void TEventOkuyucu::Ol09EskiSurum(const TOlayMetinleri &) { MesajKutusu(uiMetni(56), 5000); }

void TEventOkuyucu::Ol10BeklenmedikHata(const TOlayMetinleri &)
{
    // Same path as Ol08GirisReddedildi, including the second request for the host after the screen
    // change; only the text and its duration differ.
    IGirisKonagi *konak = Konak();
    const bool guncelleme = konak ? konak->Devir().TutkayitGucellemeGirisiMi : false;
    Nav().KayitliGirisEkraninaGec(true, guncelleme, false);
    if (IGirisKonagi *k = Konak())
        k->KayitliGirisParolaBosalt();
    MesajKutusu(uiMetni(57) + QStringLiteral(".."), 5000);
}

void TEventOkuyucu::Ol11SifreTekrarSonucu(const TOlayMetinleri &m)
{
    // The layer is closed for every answer, even for one that the table below does not know; such
    // an answer shows no hint.
    Katman1Kapat();
    static const QHash<QString, int> kMetin = {{QStringLiteral("0"), 58}, {QStringLiteral("1"), 59},
                                              {QStringLiteral("2"), 60}, {QStringLiteral("3"), 61}};
    const auto it = kMetin.find(m.str1());
    if (it != kMetin.end())
        Ipucu(uiMetni(it.value()), 7000);
}

void TEventOkuyucu::Ol12NickTekrarSonucu(const TOlayMetinleri &m)
{
    Katman1Kapat();
    // Answers 2 and 3 lead to the same texts as in Ol11SifreTekrarSonucu, while 0 and 1 have their
    // own: "1" gives text 63 here and 59 there.
    static const QHash<QString, int> kMetin = {{QStringLiteral("0"), 62}, {QStringLiteral("1"), 63},
                                              {QStringLiteral("2"), 60}, {QStringLiteral("3"), 61}};
    const auto it = kMetin.find(m.str1());
    if (it != kMetin.end())
        Ipucu(uiMetni(it.value()), 7000);
}

void TEventOkuyucu::Ol13KayitSonucu(const TOlayMetinleri &m)
{
    IGirisKonagi *konak = Konak();
    IUyeOlTabi *tab = konak ? konak->UyeOlTabi() : nullptr;
    // A host that exists, with its service set, but has no sign-up tab is passed over silently, as
    // the tab is simply not open. The lack is reported only when the host or the service itself is
    // absent.
    if (!tab) {
        if (!konak || !frAltYapi.Servisler().girisKonagi)
            Eksik(TEkranOlayi::eoKayitSonucu, "the sign-up tab");
        return;
    }
    const QString &s = m.str1();
    if (s == QLatin1String("0")) {
        // The refusals 0, 2, 3 and 4 take the pressed mark off the button, so that the form can be
        // used again. Success leaves it on, because the tab continues from the dialog's answer in
        // MyShowOkProc.
        tab->setButonBasildi(false);
        Ipucu(uiMetni(64), 7000);
    } else if (s == QLatin1String("1")) {
        TDmMyDialog *d = Dialog();
        // Kept only to recognise the tab later; the callback compares this pointer and does not
        // call through it.
        QObject *baglam = tab->Nesne();
        // The message may be answered long after the user has left the screen. The callback
        // therefore gives up when the host's frame is gone, fetches host and tab anew, and goes on
        // only if it is the same tab that asked, so a newly opened one never receives an old
        // answer.
        auto bitti = [baglam, konakPtr = QPointer<QWidget>(konak->Cerceve()), this](const QString &Id) {
            if (!konakPtr)
                return;
            if (IGirisKonagi *k = Konak())
                if (IUyeOlTabi *t = k->UyeOlTabi(); t && t->Nesne() == baglam)
                    t->MyShowOkProc(Id);
        };
        // The login details are stored in every case, even when there is no dialog to show the
        // message. The id given with the message lets MyShowOkProc tell the normal sign-up, "2",
        // from the other two kinds, which share "1".
        switch (tab->kayitTur()) {
        case ktGuncelle: {
            // A copy, so the nick and password used after the message do not depend on the host
            // staying unchanged while it is shown.
            const TGirisDevri devir = konak->Devir();
            if (d)
                d->MyShowMessage(QStringLiteral("1"), baglam, bitti, uiMetni(66), 9000, 1);
            frAltYapi.Ayarlar().BuNickInideVarsaParolasiniGuncelle(devir.TutNick, devir.Tutsifre, true);
            break;
        }
        case ktYeniKayitFace:
            if (d)
                d->MyShowMessage(QStringLiteral("1"), baglam, bitti, uiMetni(546), 9000, 1);
            frAltYapi.Ayarlar().NickIniyeKaydedilecekVeyasilinecekMi(true, true, tab->uyeOlunanNick(),
                                                                      tab->uyeOlunanSifre());
            break;
        case ktYeniKayitNormal:
            if (d)
                d->MyShowMessage(QStringLiteral("2"), baglam, bitti, uiMetni(68), 9000, 1);
            frAltYapi.Ayarlar().NickIniyeKaydedilecekVeyasilinecekMi(true, false, tab->uyeOlunanNick(),
                                                                      tab->uyeOlunanSifre());
            break;
        }
    } else if (s == QLatin1String("2")) {
        tab->setButonBasildi(false);
        Ipucu(uiMetni(70), 9000);
    } else if (s == QLatin1String("3")) {
        tab->setButonBasildi(false);
        tab->EEMailTekrarBosalt();
        Ipucu(uiMetni(71), 9000);
    } else if (s == QLatin1String("4")) {
        tab->setButonBasildi(false);
        Ipucu(uiMetni(561) + QStringLiteral("!"), 9000);
    }
}

// The text to show is the second one here, but the first one in Ol15SunucuUyarisi.
void TEventOkuyucu::Ol14SunucuMesaji(const TOlayMetinleri &m) { MesajKutusu(m.str2(), 4000); }

void TEventOkuyucu::Ol15SunucuUyarisi(const TOlayMetinleri &m) { MesajKutusu(m.str1(), 4000); }

void TEventOkuyucu::Ol16Duyuru(const TOlayMetinleri &m)
{
    // The notice that the nick logged in on another device comes just before the server ends
    // this login (as the messenger's code 64 with reason 1): it is the text shown at the drop.
    if (m.str1() == Msn(43))
        m_durum->koptugundaGosterilecek = m.str1();
    if (IOdaTarafi *t = OdaTarafi())
        t->ArkadasListemNeZamanGirmisAc();
    // An "@" as second text marks a brief notice: it is shown for 2000 instead of 7000 and leaves
    // open dialogs alone.
    if (m.str2() != QLatin1String("@")) {
        TDMBaglantiIsleri *dmb = Dmb();
        // The flag works once: it is cleared, then the open dialogs are closed. This has to come
        // before the notice is shown, or the notice would be closed along with them.
        if (dmb && dmb->HMesajdaOlanDialogUcur) {
            dmb->HMesajdaOlanDialogUcur = false;
            HepsiniKapat();
        }
        MesajKutusu(m.str1(), 7000, 2);
    } else {
        MesajKutusu(m.str1(), 2000, 2);
    }
}

// ---------------------------------------------------------------- the room

void TEventOkuyucu::Ol17KendiProfilim(const TOlayMetinleri &)
{
    frAltYapi.ReklamGosterGosterme(false, false);
    // The list is emptied before the room is built, so that people of an earlier room do not
    // appear in the new one.
    if (TDMBaglantiIsleri *dmb = Dmb(); dmb && dmb->NickListesi())
        dmb->NickListesi()->Clear();
    // Shown before the room is built and replaced by text 285 once that is done; in table games
    // Ol18OdayaGirildi replaces it again with text 519.
    SabitIpucu(uiMetni(520) + QStringLiteral("..."), 0);
    Nav().AnaOdaIciOlustur();
    SabitIpucu(uiMetni(285) + QStringLiteral("..."), 0);
}

void TEventOkuyucu::Ol18OdayaGirildi(const TOlayMetinleri &m)
{
    if (IsTableGame(oyunNo))
        SabitIpucu(uiMetni(519) + QStringLiteral("..."), 0);
    Ilet(18, m.str1(), m.str2());
    frAltYapi.OdayaGirildiWebdenAyarKontrol();
    Katman1Kapat();
    // Becomes true when a promotion was put on show, which keeps the random hint at the end from
    // appearing on top of it.
    bool gosterildi = false;
    IOdaEkrani *oda = OdaEkrani();
    // Without a room screen the login screens stay on show (never a blank window).
    if (oda)
        frAltYapi.SanalTabDegistir(2);
    if (oda) {
        oda->ServerOdaBilgiStrGuncelle();
        oda->KisiSayisiStrGuncelle(false);
        if (oyunNo != xxChat) {
            // Private messages open 3 s after entry unless the user's own tick keeps them
            // closed; a kept tick is told to the server at once, so the switch and the server
            // agree whatever the server assumed for a newcomer.
            if (!frAltYapi.OzelKapaliTut)
                oda->OzelKapaliTimerBaslat();
            else if (TDMBaglantiIsleri *dmb = Dmb())
                OzelIstemiyorumGonder(*dmb, 1);
        } else {
            oda->KisiListesiGoster();
        }
        // The other-apps promotion: at most once in six days.
        const QString bolum = QStringLiteral("DigerUygulamalar");
        const QString anahtar = QStringLiteral("Tarih");
        QDateTime tarih = frAltYapi.DosyadanTarihOku(bolum, anahtar, QDateTime());
        const QDateTime simdi = frAltYapi.Simdi();
        // With no valid date stored, the six days start now. The difference tested below is then
        // 0, so the first entry never brings the promotion.
        if (!tarih.isValid()) {
            frAltYapi.DosyayaTarihYaz(bolum, anahtar, simdi);
            tarih = simdi;
        }
        // Six days are 518,400,000 ms, and the difference must be larger than that. A stored date
        // in the future, as after the clock was set back, gives a negative difference and also
        // counts as not due.
        if (tarih.msecsTo(simdi) > 6LL * 24 * 3600 * 1000) {
            if (oda->KelvozIkonClickOrtak(false))
                gosterildi = true;
            else
                frAltYapi.DosyayaTarihYaz(bolum, anahtar, simdi);
        } else if (IKabukReklamlar *r = frAltYapi.Reklamlar()) {
            gosterildi = r->YeniUygulamaCiktiKontrolOrtak();
        }
        oda->NickListesiYCarpanAyarla(frAltYapi.YCarpanVer());
    } else if (odaEkraniBekleniyor()) {
        // A room screen that was expected but is absent gets a warning; where none is expected,
        // the event is reported through Eksik instead.
        qCWarning(lcShell) << "the room was entered but no room screen exists";
    } else {
        Eksik(TEkranOlayi::eoOdayaGirildi, "the room screen");
    }
    frAltYapi.ReklamGosterGosterme(false, false);
    // The draw gives 0 to 6, so the hint comes on about one entry in seven. It is made only in
    // table games and only when no promotion was shown.
    if (!gosterildi && IsTableGame(oyunNo) && m_rastgele(7) == 2)
        Ipucu(uiMetni(473), 5000);
}

// Does nothing, but its row keeps Isle from logging the code as one that belongs to the game side.
void TEventOkuyucu::Ol24Bos(const TOlayMetinleri &) {}

void TEventOkuyucu::Ol29OfflineMesajVar(const TOlayMetinleri &m)
{
    TDmMyDialog *d = Dialog();
    if (!d)
        return;
    const QString id = QStringLiteral("EkrOfflineMesajAdet");
    // The answer can arrive after the reader has been deleted. The guarded pointer is therefore
    // tested before anything else, and the callback reaches the session through it and not through
    // this.
    QPointer<TEventOkuyucu> ben(this);
    d->MyMsgdialog(m.str1(), 20000, id, this,
                   [ben, id](const QString &Id, TDialogResult_ sonuc) {
                       // The message headers are requested only after a drTamam answer to this
                       // very question and not while the program closes; any other outcome asks
                       // the server for nothing.
                       if (!ben || sonuc != drTamam || Id != id || ben->frAltYapi.programKapaniyor())
                           return;
                       if (TDMBaglantiIsleri *dmb = ben->Dmb())
                           OfflineMesajBasliklariniVer(*dmb);
                   },
                   1);
    // It comes as the room opens, while the user may be on his way with the keyboard.
    SorulmamisOnay(d, 1);
}

// Only shows the server's text; the room screen is not taken down here.
void TEventOkuyucu::Ol32OdadanAtildin(const TOlayMetinleri &m) { SabitIpucu(m.str1(), 4000); }

void TEventOkuyucu::Ol35KareOnaylandi(const TOlayMetinleri &)
{
    // The camera manager gets this permission nowhere else in this class, so each acknowledged
    // frame has to pass through here.
    if (IKabukKameraYonetici *k = frAltYapi.KameraYonetici())
        k->SetGonderebilirsin(true);
    else
        Eksik(TEkranOlayi::eoKareOnaylandi, "the camera manager");
}

void TEventOkuyucu::Ol44SuperlikBitisi(const TOlayMetinleri &m)
{
    TDMBaglantiIsleri *dmb = Dmb();
    // Without a session the nick is empty and the message begins with the space that follows it.
    const QString nick = dmb ? dmb->Nickim : QString();
    // Only "1" selects text 362; every other value, an empty one included, gives 363.
    const int metin = m.str2() == QLatin1String("1") ? 362 : 363;
    // The own nick, the text, then the date: "BORA Nickinizin Süper kullanıcı bitiş tarihi: 31.12.2026".
    MesajKutusu(nick + QStringLiteral(" ") + uiMetni(metin) + QStringLiteral(": ") + m.str1(), 0);
}

// ---------------------------------------------------------------- extended

void TEventOkuyucu::Ol77EpostaSorusuCevabi(const TOlayMetinleri &m)
{
    const TEpostaSorusuCevabi c = TEpostaSorusuCevabi::Coz(m);
    // Closed before the answer is looked at, so an answer other than 0, 1 or 2 still removes the
    // layer and then changes nothing else.
    Katman1Kapat();
    if (c.sonuc == QLatin1String("2")) {
        Ipucu(uiMetni(57), 6000);
        Nav().GirisEkraninaDonOrtak(1);
    } else if (c.sonuc == QLatin1String("1")) {
        // The name and password go into the session before the change of screen, so that they are
        // in place when the screen opens. The change itself happens even without a session.
        if (TDMBaglantiIsleri *dmb = Dmb()) {
            dmb->GKullaniciAdi = c.kullaniciAdi;
            dmb->GParola = c.parola;
        }
        Nav().GirisEkraninaDonOrtak(5);
    } else if (c.sonuc == QLatin1String("0")) {
        Nav().UyeOlGuncelleEkraninaGec(ktYeniKayitFace);
    }
}

// ---------------------------------------------------------------- typed callbacks

void TEventOkuyucu::ServerBilgiProc(const TServerlarBilgi &)
{
    // Nothing is shown while the program closes.
    if (frAltYapi.programKapaniyor())
        return;
    // With a target set, nothing is done here: the way goes on from Ol05SinavGecildi. After a drop
    // the target is ekrYok, so this opens the login screen.
    if (frAltYapi.AmacHangiEkranaGitmek == ekrYok)
        Nav().GirisEkraninaGec();
}

void TEventOkuyucu::KayitGucellemeKayitlarProc(const TKayitGucellemeKayitlar &kayitlar)
{
    if (frAltYapi.programKapaniyor())
        return;
    // The screen is opened first, as the tab to be filled belongs to it; the host and the tab are
    // looked up only afterwards.
    Nav().UyeOlGuncelleEkraninaGec(ktGuncelle);
    IGirisKonagi *k = Konak();
    IUyeOlTabi *tab = k ? k->UyeOlTabi() : nullptr;
    if (!tab) {
        EksikGeriCagirma("the registration record", "the sign-up tab");
        return;
    }
    tab->KayitlariDoldur(kayitlar);
}

// The room's traffic goes to the room side.
void TEventOkuyucu::OzelMesajGeldiProc(const QString &Nick, const QString &Mesaj, TAlphaColor renk,
                                       bool ozelyoksaolustur, bool onungercekmesaji)
{
    m_oda.OzelMesajGeldiProc(Nick, Mesaj, renk, ozelyoksaolustur, onungercekmesaji);
}

void TEventOkuyucu::GenelMesajProc(const QString &Nick, const QString &Mesaj, TAlphaColor renk, uint8_t boyut,
                                   bool gecti)
{
    m_oda.GenelMesajProc(Nick, Mesaj, renk, boyut, gecti);
}

void TEventOkuyucu::JpegResimOkumaProc(uint8_t tur, TStreamPtr stream, bool sadeceresimmi, const QString &Nick,
                                       uint8_t cinsiyet, uint8_t yas, const QString &sehir, int32_t bakanSay,
                                       int32_t ozelPuan, int32_t begenenSay, int32_t begenmeyenSay,
                                       uint8_t begendimMi)
{
    // The stream is moved on to the room part, so this parameter must not be used after the call.
    m_oda.JpegResimOkumaProc(tur, std::move(stream), sadeceresimmi, Nick, cinsiyet, yas, sehir, bakanSay, ozelPuan,
                             begenenSay, begenmeyenSay, begendimMi);
}

void TEventOkuyucu::GenelAmacListProc(uint8_t paketno, const TMesajListesi &Liste)
{
    m_oda.GenelAmacListProc(paketno, Liste);
}

void TEventOkuyucu::SikayetGeldiProc(uint8_t odano, uint8_t farklioda, const QString &SikayetEden,
                                     const QStringList &Satirlar)
{
    m_oda.SikayetGeldiProc(odano, farklioda, SikayetEden, Satirlar);
}

void TEventOkuyucu::ChatSoruyuGosterProc(const QString &Soru, const QString &A, const QString &B, const QString &C,
                                         const QString &D, int32_t sID)
{
    // Tested before the report, so a question arriving during shutdown ends without a log entry.
    if (frAltYapi.programKapaniyor())
        return;
    // No part of this client shows the chat quiz.
    (void)Soru, (void)A, (void)B, (void)C, (void)D, (void)sID;
    EksikGeriCagirma("a chat quiz question", "the chat quiz");
}

void TEventOkuyucu::chatCevabiGosterProc(uint8_t cevap, const QString &birinci, const QString &ikinci,
                                         const QString &ucuncu, int32_t Dsay, int32_t Ysay)
{
    // As with the question: no report while the program closes, and otherwise the answer is
    // reported and its values are dropped.
    if (frAltYapi.programKapaniyor())
        return;
    (void)cevap, (void)birinci, (void)ikinci, (void)ucuncu, (void)Dsay, (void)Ysay;
    EksikGeriCagirma("a chat quiz answer", "the chat quiz");
}
