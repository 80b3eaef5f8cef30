/*
 * Turns each incoming messenger packet into changes on the contact list, a reply on the wire, or
 * an event for the target. A packet's code picks a handler from the table; the handler reads its
 * fields in wire order through the bounded readers, then touches the list, then reports. Since
 * reading comes first, a packet that fails part way raises out of PaketIsle with none of its own
 * fields applied. Waiting offers are the exception to one-pass handling: they sit in a queue
 * shared by several calls and enter the list in shares. The login details must be set before the
 * server's challenge arrives, because the challenge handler sends them.
 */
#include "messenger/SocketIsle.h"

#include "messenger/MessengerAyarlari.h"
#include "messenger/MessengerLog.h"
#include "messenger/MessengerMetinleri.h"
#include "messenger/model/MsnListeModel.h"
#include "protocol/WireEncoding.h"

#include <memory>

namespace {
QString unlem(int n) { return Msn(n) + QLatin1Char('!'); }

// A nick from the network: not empty, no control characters.
bool nickGecerli(const QString &n)
{
    if (n.isEmpty())
        return false;
    // Codes below 32 and 127 (DEL) fail, so a nick holding a tab or a line break is refused. A
    // blank, code 32, passes.
    for (QChar c : n)
        if (c.unicode() < 32 || c.unicode() == 127)
            return false;
    return true;
}

// What codes 56 and 57 tell about an online friend, from the age on: the person, the paid mark
// and the platform number.
struct TKisiBilgisi
{
    // Owned here until a handler moves it into a list row; if reading fails earlier, it is freed
    // with this struct.
    std::unique_ptr<TKisiNesne> kisi;
    uint8_t parali = 0;
    uint8_t platform = 1;
};

// A contact that a list or an acceptance names: the row of the nick already in the group takes
// the packet's values (a second list of the same nicks adds nothing); otherwise a new row, unless
// the list is at its bound.
void listeyeYaz(TMsnListeModel &l, int grup, const QString &nick, uint8_t durum, uint8_t gercekOffline,
                uint8_t parali, uint8_t platform, std::unique_ptr<TKisiNesne> kisi)
{
    // A row found in another group does not count as a match and leads to a new row in grup.
    // Callers deal with the other group first: codes 57 and 60 call KisisilNick for group 2, and
    // waiting offers skip nicks already in group 1.
    TMsnListeSatir *r = l.BuKullaniciyiBul(nick);
    if (!r || r->getUstBaslikID() != grup) {
        l.KulaniciEkle(grup, nick, nick, false, parali, durum, gercekOffline, platform, std::move(kisi), false);
        return;
    }
    // What is already so is left alone: a list sent again costs a lookup a nick.
    if (kisi)
        r->setEkNesne(std::move(kisi));
    // Set without a comparison, unlike the paid mark and the status below, which go through the
    // model by nick only when they differ.
    r->setOsNo(platform);
    if (r->getParali() != parali)
        l.ProKullaniciYap(nick, parali);
    // A difference in either value is enough. A row already at kDurumOffline with gercekOffline 1
    // that code 60 names again makes no call here.
    if (r->getOnlineDurum() != durum || r->getGercekOffline() != gercekOffline)
        l.OnlineYap(durum, nick, gercekOffline);
}

TKisiBilgisi kisiOku(TMemoryStream &s)
{
    // The reads must stay in this order, since each one moves the stream on to the next field.
    // Codes 56 and 57 share this tail, so a change here alters both.
    TKisiBilgisi b;
    b.kisi = std::make_unique<TKisiNesne>();
    b.kisi->Yas = s.readU8();
    b.kisi->cinsiyet = s.readU8();
    b.kisi->Sehir = TSocketIsle::MetinOku(s);
    // Just the value 1 means there is a profile; 0, 2 or 255 all give false.
    b.kisi->profiliVarMi = s.readU8() == 1;
    b.parali = s.readU8();
    b.kisi->kamera = s.readU8();
    b.kisi->seskarti = s.readU8();
    b.platform = s.readU8();
    return b;
}
} // namespace

// The target is kept by reference, so it must outlive this object.
TSocketIsle::TSocketIsle(IMessengerHedefi &hedef, QString istemciAnahtari, TKelvozTazuTur tur)
    : m_hedef(hedef), m_istemciAnahtari(std::move(istemciAnahtari)), m_tur(tur)
{
}

// Only stores the values; nothing is sent until Challenge builds the login packet from them.
// Called after the challenge, it would be too late for that login.
void TSocketIsle::GirisBilgileri(const QString &nick, const QString &parola, uint8_t kamera, uint8_t ses,
                                 uint8_t platform)
{
    m_nick = nick;
    m_parola = parola;
    m_kamera = kamera;
    m_ses = ses;
    m_platform = platform;
}

// ---------------------------------------------------------------- status texts

void TSocketIsle::EkrBaglanmayaBasliyor(bool adresAlan) { m_hedef.DurumMesaji(Msn(adresAlan ? 10 : 14), false); }

// The argument is ignored: a failure shows the same text for both kinds of connection, and the
// reconnect button with it.
void TSocketIsle::EkrBaglanamadiProc(bool) { m_hedef.DurumMesaji(Msn(11), true); }

void TSocketIsle::EkrBaglandiProc(bool adresAlan) { m_hedef.DurumMesaji(Msn(adresAlan ? 13 : 15), false); }

void TSocketIsle::EkrBaglantiKoptuProc(bool)
{
    // Rows of the lost connection are not applied after it.
    m_bekleyenTeklifler.clear();
    // Called after the queue is emptied, so YarimKalanIsVar already answers false to whatever the
    // target does from here.
    m_hedef.DisconnectOlunca();
}

TStreamPtr TSocketIsle::IlkPaket(const QString &aesKey) const
{
    // Only builds the packet, from the connection's AES key and the client key given to the
    // constructor; the caller sends it.
    return MsnPaket::AnahtarPaketi(aesKey, m_istemciAnahtari);
}

// ---------------------------------------------------------------- readers

QString TSocketIsle::NickOku(TMemoryStream &s)
{
    // A bad nick ends the whole handler through the exception. Handlers therefore read it before
    // they change the list or raise an event.
    const QString n = ReadByteLengthString(s);
    if (!nickGecerli(n))
        throw EStreamError("an empty nick or one with a control character");
    return n;
}

QString TSocketIsle::MetinOku(TMemoryStream &s)
{
    // Unlike a nick, a text is repaired and not refused, and its length stays the same: "a", line
    // break, "b" becomes "a b". Chat messages pass through here too, so they arrive as one line.
    QString t = ReadByteLengthString(s);
    for (QChar &c : t)
        if (c.unicode() < 32 || c.unicode() == 127)
            c = QLatin1Char(' ');
    return t;
}

QByteArray TSocketIsle::JpegOku(TMemoryStream &s)
{
    const int32_t n = s.readI32();
    // Must come before the cast below: -1 turned into size_t would be a huge number. Zero and
    // negative lengths give an empty block, which callers can tell from a failure because nothing
    // is raised.
    if (n <= 0)
        return {};
    if (size_t(n) > s.remaining())
        throw EStreamError("picture block longer than its packet");
    // Left unfilled because the read below writes all n bytes; the check above has shown that they
    // are there.
    QByteArray b(n, Qt::Uninitialized);
    s.readBuffer(b.data(), size_t(n));
    return b;
}

std::vector<QString> TSocketIsle::nickListesiOku(TMemoryStream &s)
{
    const uint8_t n = s.readU8();
    // Each entry takes at least its length byte, so a count of 200 with 150 bytes left cannot be
    // true and is refused before any entry is read.
    if (size_t(n) > s.remaining())
        throw EStreamError("a count past the packet's bytes");
    std::vector<QString> liste;
    liste.reserve(n);
    for (int i = 0; i < n; ++i) {
        // Every entry is read before any is applied: a short list changes nothing.
        const QString nick = ReadByteLengthString(s);
        // A bad nick costs only itself here, where NickOku would refuse the packet: of three nicks
        // with the second one empty, two are returned.
        if (nickGecerli(nick))
            liste.push_back(nick);
        else
            qCDebug(lcMessenger) << "A nick with control characters was left out of a contact list";
    }
    return liste;
}

// ---------------------------------------------------------------- the table

const std::array<TSocketIsle::TGirdi, TSocketIsle::kGirdiSayisi> &TSocketIsle::Tablo()
{
    // Built once, on the first call. The number of rows must equal kGirdiSayisi: too many do not
    // compile, but a missing one leaves an entry with code 0 and a null handler, which a packet of
    // code 0 would then call. Each code appears once, so the order of the rows does not change
    // which handler runs.
    static const std::array<TGirdi, kGirdiSayisi> tablo = {{
        {1, "Ping", &TSocketIsle::Ping},
        {59, "Challenge", &TSocketIsle::Challenge},
        {53, "Sonuc", &TSocketIsle::Sonuc},
        {54, "GirisKabulEdildi", &TSocketIsle::GirisKabulEdildi},
        {50, "TamamenOffline", &TSocketIsle::TamamenOffline},
        {56, "ArkadasGeldi", &TSocketIsle::ArkadasGeldi},
        {57, "TeklifimKabul", &TSocketIsle::TeklifimKabul},
        {60, "Arkadaslar", &TSocketIsle::Arkadaslar},
        {55, "BekleyenTeklifler", &TSocketIsle::BekleyenTeklifler},
        {62, "TeklifGeldi", &TSocketIsle::TeklifGeldi},
        {64, "Cikis", &TSocketIsle::Cikis},
        {66, "BeniSildi", &TSocketIsle::BeniSildi},
        {67, "ProfilResmi", &TSocketIsle::ProfilResmi},
        {68, "Gizlilik", &TSocketIsle::Gizlilik},
        {70, "NeZaman", &TSocketIsle::NeZaman},
        {71, "OnlineSayilar", &TSocketIsle::OnlineSayilar},
        {72, "AramaSonucu", &TSocketIsle::AramaSonucu},
        {73, "MesajGeldi", &TSocketIsle::MesajGeldi},
        {76, "Yaziyor", &TSocketIsle::Yaziyor},
        {77, "DurumDegisti", &TSocketIsle::DurumDegisti},
        {75, "OfflineCevap", &TSocketIsle::OfflineCevap},
        {74, "OfflineMesaj", &TSocketIsle::OfflineMesaj},
        {78, "KameraVar", &TSocketIsle::KameraVar},
        {79, "KameraTeklifi", &TSocketIsle::KameraTeklifi},
        {80, "KameraCevabi", &TSocketIsle::KameraCevabi},
        {81, "KameraAcik", &TSocketIsle::KameraAcik},
        {82, "KameraKes", &TSocketIsle::KameraKes},
        {83, "KareAlindi", &TSocketIsle::KareAlindi},
        {84, "KameraKaresi", &TSocketIsle::KameraKaresi},
        {85, "HatKontrol", &TSocketIsle::HatKontrol},
    }};
    return tablo;
}

// The loop ends because each round takes at least one nick off the queue: 45 waiting nicks need
// three rounds, of 20, 20 and 5. Exceptions from a handler are not caught here and reach the
// caller.
void TSocketIsle::PaketIsle(uint8_t paketBasi, TMemoryStream &stream)
{
    // Rows still waiting go in before anything a later packet says.
    while (YarimKalanIsVar())
        bekleyenTeklifPayiniYaz();
    for (const TGirdi &g : Tablo()) {
        if (g.kod == paketBasi) {
            (this->*g.isleyici)(stream);
            return;
        }
    }
}

// ---------------------------------------------------------------- handlers

void TSocketIsle::Ping(TMemoryStream &) { m_hedef.Gonder(MsnPaket::Ping()); }

// The answer to the challenge goes out before the login packet. An object of the other kind,
// chTazzu, sends the answer alone and shows no status text.
void TSocketIsle::Challenge(TMemoryStream &s)
{
    const int32_t c = s.readI32();
    m_hedef.Gonder(MsnPaket::ChallengeCevap(MessengerAyarlari::ChallengeCevabi(c)));
    if (m_tur != TKelvozTazuTur::chKelvoz)
        return;
    m_hedef.DurumMesaji(Msn(105) + QStringLiteral("..."), false);
    m_hedef.Gonder(MsnPaket::Giris(m_nick, m_parola, m_kamera, m_ses, m_platform, QStringLiteral("1.0")));
}

// The first byte says what the result is about, the second is the result. Kinds 1 and 2 only
// change the status line, and only for chKelvoz; kinds 3, 4 and 5 raise an event; other kinds are
// ignored.
void TSocketIsle::Sonuc(TMemoryStream &s)
{
    const uint8_t tur = s.readU8();
    const uint8_t sonuc = s.readU8();
    TMessengerOlayi o;
    o.kod = 53;
    o.tur = tur;
    o.sayilar = {sonuc};
    switch (tur) {
    case 1:
    case 2:
        if (m_tur == TKelvozTazuTur::chKelvoz)
            m_hedef.DurumMesaji(Msn(tur == 1 ? 17 : 18), false);
        return;
    // The text does not depend on the result byte, which still travels in sayilar.
    case 3:
        o.metin = unlem(24);
        olay(o);
        return;
    case 4: {
        switch (sonuc) {
        case 1: o.metin = unlem(25); break;
        case 2: o.metin = unlem(26); break;
        case 3: case 4: case 5: case 6: case 7: o.metin = unlem(27); break;
        case 8: case 9: o.metin = unlem(28); break;
        case 10: o.metin = unlem(31); break;
        case 11: o.metin = unlem(32); break;
        case 12: o.metin = unlem(33); break;
        // The one result that sets a colour of its own, a dark red; the others keep the default of
        // TMessengerOlayi.
        case 13: o.metin = unlem(59); o.renk = {0x80, 0, 0}; break;
        case 100: o.metin = Msn(30); break;
        case 200: o.metin = Msn(29); break;
        default: break;
        }
        // 201 has no text above but sorts the list all the same, so it ends as a sort plus an
        // event with an empty text.
        if (sonuc == 100 || sonuc == 200 || sonuc == 201)
            m_hedef.Liste().sirala();
        // Every answer ends the wait: a result without a text closes the waiting toast silently.
        olay(o);
        return;
    }
    // Results 1 and 2 share a text, 3 has a text and sorts, and 4 sorts without a text. Any other
    // value still raises the event, with an empty text.
    case 5:
        if (sonuc == 1 || sonuc == 2)
            o.metin = Msn(28);
        else if (sonuc == 3)
            o.metin = Msn(29);
        if (sonuc == 3 || sonuc == 4)
            m_hedef.Liste().sirala();
        olay(o);
        return;
    default:
        return;
    }
}

void TSocketIsle::GirisKabulEdildi(TMemoryStream &s)
{
    // Filled completely before GirisKabul is called, so a short packet never leaves the target
    // with half a profile.
    TKendiBilgim b;
    b.yas = s.readU8();
    b.cinsiyet = s.readU8();
    b.sehir = MetinOku(s);
    b.resmiVar = s.readU8();
    b.parali = s.readU8();
    m_hedef.GirisKabul(b);
}

void TSocketIsle::TamamenOffline(TMemoryStream &s)
{
    const QString nick = NickOku(s);
    TMsnListeModel &l = m_hedef.Liste();
    l.OnlineYap(kDurumOffline, nick, 1);
    l.ProKullaniciYap(nick, 0);
    TMessengerOlayi o;
    o.kod = 50;
    o.nick = nick;
    olay(o);
}

void TSocketIsle::ArkadasGeldi(TMemoryStream &s)
{
    const QString nick = NickOku(s);
    TKisiBilgisi b = kisiOku(s);
    const uint8_t parali = b.parali;
    TMsnListeModel &l = m_hedef.Liste();
    // A nick without a row is ignored and raises no event, although the packet has been read to
    // its end by then.
    TMsnListeSatir *satir = l.BuKullaniciyiBul(nick);
    if (!satir)
        return;
    // The person, paid mark and platform are put on the row before OnlineYap, so the row already
    // holds its new details when its status changes. The move leaves b.kisi empty; do not use it
    // below.
    satir->setEkNesne(std::move(b.kisi));
    satir->setParali(parali);
    satir->setOsNo(b.platform);
    l.OnlineYap(kDurumOnline, nick, 0);
    TMessengerOlayi o;
    o.kod = 56;
    o.nick = nick;
    o.sayilar = {parali};
    olay(o);
}

void TSocketIsle::TeklifimKabul(TMemoryStream &s)
{
    const QString nick = NickOku(s);
    const uint8_t durum = s.readU8();
    TKisiBilgisi b = kisiOku(s);
    TMsnListeModel &l = m_hedef.Liste();
    // Group 2 holds the waiting offers. The nick is taken out of it before being written to group
    // 1, because listeyeYaz looks up by nick alone.
    l.KisisilNick(nick, 2);
    listeyeYaz(l, 1, nick, durum, 0, b.parali, b.platform, std::move(b.kisi));
    // The new friend takes his place in the order (the available ones first), not the list's end.
    l.sirala();
}

void TSocketIsle::Arkadaslar(TMemoryStream &s)
{
    TMsnListeModel &l = m_hedef.Liste();
    // The whole list is read before the loop starts, so a short packet changes no row. The packet
    // carries nicks only: each is written as offline and unpaid with platform 1, and the null
    // person leaves the one a known row already has. Code 56 brings the real details later.
    for (const QString &nick : nickListesiOku(s)) {
        l.KisisilNick(nick, 2);
        listeyeYaz(l, 1, nick, kDurumOffline, 1, 0, 1, nullptr);
    }
}

void TSocketIsle::BekleyenTeklifler(TMemoryStream &s)
{
    std::vector<QString> nickler = nickListesiOku(s);
    // Appended, so a second packet's nicks come after those still waiting. With 50 nicks and an
    // empty queue, 20 are handled at once, and 20 and 10 in the next two turns.
    m_bekleyenTeklifler.insert(m_bekleyenTeklifler.end(), std::make_move_iterator(nickler.begin()),
                               std::make_move_iterator(nickler.end()));
    bekleyenTeklifPayiniYaz();
}

void TSocketIsle::YarimKalanIsiSurdur() { bekleyenTeklifPayiniYaz(); }

void TSocketIsle::bekleyenTeklifPayiniYaz()
{
    TMsnListeModel &l = m_hedef.Liste();
    // Counts nicks taken from the queue, not rows written: a friend skipped below uses up one of
    // the 20 as well.
    for (int i = 0; i < kSatirPayi && !m_bekleyenTeklifler.empty(); ++i) {
        // Moved out before pop_front, which destroys the element at the front.
        const QString nick = std::move(m_bekleyenTeklifler.front());
        m_bekleyenTeklifler.pop_front();
        // A friend is not waiting for an answer: his row stays as it is.
        if (const TMsnListeSatir *r = l.BuKullaniciyiBul(nick); r && r->getUstBaslikID() == 1)
            continue;
        listeyeYaz(l, 2, nick, kDurumOffline, 1, 0, 1, nullptr);
    }
}

void TSocketIsle::TeklifGeldi(TMemoryStream &s)
{
    TMessengerOlayi o;
    o.kod = 62;
    o.nick = NickOku(s);
    const uint8_t yas = s.readU8();
    const uint8_t cinsiyet = s.readU8();
    o.metin = MetinOku(s);
    const uint8_t resim = s.readU8();
    const uint8_t parali = s.readU8();
    // The event's reader finds these by position, so the order is part of the contract: age,
    // gender, picture, paid mark.
    o.sayilar = {yas, cinsiyet, resim, parali};
    olay(o);
}

void TSocketIsle::Cikis(TMemoryStream &s)
{
    if (s.readU8() != 1)
        return;
    // The message is handed over before the drop is requested, so the target already has it when
    // the connection goes.
    m_hedef.KopuncaBuMesajiGoster(Msn(43));
    m_hedef.BaglantiyiUcur(900);
}

void TSocketIsle::BeniSildi(TMemoryStream &s)
{
    const QString nick = NickOku(s);
    TMsnListeModel &l = m_hedef.Liste();
    // The nick is removed from whichever group its row is in. Without a row the list stays as it
    // is, but the event is still raised.
    if (TMsnListeSatir *satir = l.BuKullaniciyiBul(nick))
        l.KisisilNick(nick, satir->getUstBaslikID());
    TMessengerOlayi o;
    o.kod = 66;
    o.nick = nick;
    olay(o);
}

void TSocketIsle::ProfilResmi(TMemoryStream &s)
{
    TMessengerOlayi o;
    o.kod = 67;
    o.nick = NickOku(s);
    o.tur = s.readU8();
    o.sayilar = {s.readU8()};
    // The picture block is read only for status 0. Even then veri can be empty, when the block's
    // length is 0 or less.
    if (o.tur == 0)
        o.veri = JpegOku(s);
    olay(o);
}

void TSocketIsle::Gizlilik(TMemoryStream &s)
{
    TMessengerOlayi o;
    o.kod = 68;
    const uint8_t a = s.readU8();
    const uint8_t b = s.readU8();
    const uint8_t c = s.readU8();
    o.sayilar = {a, b, c};
    olay(o);
}

void TSocketIsle::NeZaman(TMemoryStream &s)
{
    TMessengerOlayi o;
    o.kod = 70;
    o.nick = NickOku(s);
    o.tur = s.readU8();
    o.sayilar = {s.readU8()};
    // metinler holds two texts for status 0 and none otherwise, so a reader must check tur before
    // indexing it.
    if (o.tur == 0) {
        const QString liste = MetinOku(s);
        const QString sistem = MetinOku(s);
        o.metinler = {liste, sistem};
    }
    olay(o);
}

void TSocketIsle::OnlineSayilar(TMemoryStream &s)
{
    TMessengerOlayi o;
    o.kod = 71;
    // The five numbers are collected before the event is raised; a packet with only four raises an
    // error and shows nothing.
    for (int i = 0; i < 5; ++i)
        o.sayilar.push_back(s.readI32());
    olay(o);
}

void TSocketIsle::AramaSonucu(TMemoryStream &s)
{
    TMessengerOlayi o;
    o.kod = 72;
    o.tur = s.readU8(); // error byte
    if (o.tur == 0) {
        const int32_t sonraki = s.readI32();
        const uint8_t dahaVar = s.readU8();
        const uint8_t cinsiyet = s.readU8();
        const uint8_t n = s.readU8();
        // A person takes at least 4 bytes: the nick's length byte, the age, the city's length byte
        // and the picture mark. So 50 people need 200 bytes or more, and a smaller rest is refused
        // at once.
        if (size_t(n) * 4 > s.remaining())
            throw EStreamError("a count past the packet's bytes");
        o.sayilar = {sonraki, dahaVar, cinsiyet};
        for (int i = 0; i < n; ++i) {
            TAramaKisi k;
            // One refused nick drops the whole page here, since no event is raised until all
            // people have been read.
            k.nick = NickOku(s);
            k.yas = s.readU8();
            k.sehir = MetinOku(s);
            k.resmiVar = s.readU8();
            o.kisiler.push_back(k);
        }
    }
    olay(o);
}

void TSocketIsle::MesajGeldi(TMemoryStream &s)
{
    TMessengerOlayi o;
    o.kod = 73;
    o.tur = s.readU8(); // failed
    o.nick = NickOku(s);
    // A failed message carries only the nick; the colour and text keep their defaults.
    if (o.tur == 0) {
        o.renk.r = s.readU8();
        o.renk.g = s.readU8();
        o.renk.b = s.readU8();
        o.metin = MetinOku(s);
    }
    olay(o);
}

void TSocketIsle::Yaziyor(TMemoryStream &s)
{
    TMessengerOlayi o;
    o.kod = 76;
    o.nick = NickOku(s);
    o.tur = s.readU8();
    olay(o);
}

void TSocketIsle::DurumDegisti(TMemoryStream &s)
{
    const QString nick = NickOku(s);
    const uint8_t durum = s.readU8();
    // The third argument is fixed at 0 here, whatever the status; code 50 is the one that passes
    // 1.
    m_hedef.Liste().OnlineYap(durum, nick, 0);
    TMessengerOlayi o;
    o.kod = 77;
    o.nick = nick;
    o.tur = durum;
    olay(o);
}

void TSocketIsle::OfflineCevap(TMemoryStream &s)
{
    TMessengerOlayi o;
    o.kod = 75;
    o.nick = NickOku(s);
    o.tur = s.readU8();
    olay(o);
}

void TSocketIsle::OfflineMesaj(TMemoryStream &s)
{
    TMessengerOlayi o;
    o.kod = 74;
    o.nick = NickOku(s);
    // The time comes before the colour in the packet and is passed on as text, not parsed.
    const QString zaman = MetinOku(s);
    o.renk.r = s.readU8();
    o.renk.g = s.readU8();
    o.renk.b = s.readU8();
    o.metin = MetinOku(s);
    o.metinler = {zaman};
    olay(o);
}

void TSocketIsle::KameraVar(TMemoryStream &s)
{
    const QString nick = NickOku(s);
    const uint8_t var = s.readU8();
    // Both checks are needed: the nick may have no row, and a row written from a plain nick list
    // has been given no person. The event goes out in either case.
    if (TMsnListeSatir *satir = m_hedef.Liste().BuKullaniciyiBul(nick))
        if (TKisiNesne *k = satir->getEkNesne())
            k->kamera = var;
    TMessengerOlayi o;
    o.kod = 78;
    o.nick = nick;
    o.tur = var;
    olay(o);
}

void TSocketIsle::KameraTeklifi(TMemoryStream &s)
{
    TMessengerOlayi o;
    o.kod = 79;
    o.nick = NickOku(s);
    olay(o);
}

void TSocketIsle::KameraCevabi(TMemoryStream &s)
{
    TMessengerOlayi o;
    o.kod = 80;
    o.nick = NickOku(s);
    o.tur = s.readU8();
    // The wait for an answer ends whatever the answer is; the answer itself travels in tur.
    if (TMsnListeSatir *satir = m_hedef.Liste().BuKullaniciyiBul(o.nick))
        satir->SetkameraTeklifiCevabiBekliyorum(false);
    olay(o);
}

void TSocketIsle::KameraAcik(TMemoryStream &s)
{
    TMessengerOlayi o;
    o.kod = 81;
    o.nick = NickOku(s);
    o.tur = s.readU8();
    olay(o);
}

void TSocketIsle::KameraKes(TMemoryStream &s)
{
    TMessengerOlayi o;
    o.kod = 82;
    o.nick = NickOku(s);
    olay(o);
}

void TSocketIsle::KareAlindi(TMemoryStream &)
{
    // The packet's content is not read; its arrival is the whole message.
    TMessengerOlayi o;
    o.kod = 83;
    olay(o);
}

void TSocketIsle::KameraKaresi(TMemoryStream &s)
{
    TMessengerOlayi o;
    o.kod = 84;
    o.nick = NickOku(s);
    o.veri = JpegOku(s);
    // No event for an empty frame, unlike ProfilResmi, which reports an empty picture too.
    if (o.veri.isEmpty())
        return; // a length of 0 or less is ignored
    olay(o);
}

void TSocketIsle::HatKontrol(TMemoryStream &)
{
    TMessengerOlayi o;
    o.kod = 85;
    olay(o);
}
