#include "protocol/session/handlers/MessageHandlers.h"

#include "common/AsciiText.h"
#include "common/GameCatalogue.h"
#include "protocol/RoomTrafficConfig.h"
#include "protocol/TableReaders.h"
#include "protocol/WireEncoding.h"
#include "protocol/session/DMBaglantiIsleri.h"
#include "protocol/session/SessionWireHelpers.h"
#include "protocol/session/RoomTrafficRegistration.h"
#include "protocol/session/requests/RoomRequests.h"

#include <QStringList>

namespace {

using SessionWire::latin;

enum class TBildirim { Duz, Izin, Iptal, Engel };

// A notice of the program: the bare word in opaque black, as the notice sender
// (OzelOlarakOzelGonder) writes it. A line that merely holds the word (typed by a person on an
// older or hostile client) is a plain line: it is shown and acts on nothing.
TBildirim ProgramBildirimi(const QString &metin, TAlphaColor renk)
{
    if (renk != kRenkSiyah)
        return TBildirim::Duz;
    if (metin == RoomTrafficConfig::NoticeMarker(1))
        return TBildirim::Izin;
    if (metin == RoomTrafficConfig::NoticeMarker(2))
        return TBildirim::Iptal;
    if (metin == RoomTrafficConfig::NoticeMarker(3))
        return TBildirim::Engel;
    return TBildirim::Duz;
}

// The automatic line of the program: the echo marker followed by the nick of the one who asked,
// and nothing else. The asker's own line names the sender (the nick of the packet); the answer
// that comes back to him names the user himself, and so raises no answer again. Any other text
// holding the marker is a plain line.
bool ProgramYankisiMi(const QString &metin, const QString &nick, const QString &nickim)
{
    const QString isaret = RoomTrafficConfig::EchoMarker();
    if (!metin.startsWith(isaret))
        return false;
    const QString kimin = AsciiUpperCase(metin.mid(isaret.size()));
    return (!nick.isEmpty() && kimin == AsciiUpperCase(nick)) || (!nickim.isEmpty() && kimin == AsciiUpperCase(nickim));
}

} // namespace

void SplitPrivateRawText(const QString &raw, bool coloured, TAlphaColor &renk, QString &metin)
{
    if (!coloured) {
        renk = kRenkSiyah;
        metin = raw.size() > 1 ? raw.mid(1) : QString();
        return;
    }
    auto bayt = [&](qsizetype i) -> uint32_t { return i < raw.size() ? CharToCodePageByte(raw.at(i)) : 0u; };
    renk = 0xFF000000u | (bayt(1) << 16) | (bayt(2) << 8) | bayt(3);
    metin = raw.size() > 4 ? raw.mid(4) : QString();
}

void HandlePrivateRefusal(TDMBaglantiIsleri &dmb, const TStreamPtr &stream, bool)
{
    const bool bayrak = ReadPrivateRefusalFlag(*stream, dmb.oyunNo);
    const QString nick = ReadByteLengthString(*stream);
    if (INickListesi *l = dmb.NickListesi())
        l->SetOzelMesajIstemiyor(nick, bayrak ? 1 : 0);
    dmb.EkranOlayi(22, bayrak ? QStringLiteral("1") : QStringLiteral("0"), nick);
}

void HandleTypingState(TDMBaglantiIsleri &dmb, const TStreamPtr &stream, bool)
{
    const QString metin = ReadByteLengthString(*stream);
    if (metin.isEmpty())
        return; // neither a state nor a nick
    dmb.EkranOlayi(25, metin.at(0) == QLatin1Char('1') ? QStringLiteral("1") : QStringLiteral("0"), metin.mid(1));
}

void HandlePrivateMessage(TDMBaglantiIsleri &dmb, TOdaTrafigiDurumu &durum, const TStreamPtr &stream, bool)
{
    if (dmb.BaskaOdayaGiriyom)
        return; // lost during a room change, not even read
    TMemoryStream &s = *stream;
    const uint8_t teslim = s.readU8();
    const uint8_t kendiYankim = s.readU8();
    const QString nick = ReadByteLengthString(s);
    const QString ham = ReadByteLengthString(s);

    const bool renkli = UsesColouredMessages(dmb.oyunNo);
    TAlphaColor renk = kRenkSiyah;
    QString metin;
    SplitPrivateRawText(ham, renkli, renk, metin);

    const bool yanki = ProgramYankisiMi(metin, nick, dmb.Nickim);
    // An empty own nick is found in no text (a plain contains() would find it in every one).
    const bool benimNick = !dmb.Nickim.isEmpty() && metin.contains(dmb.Nickim);
    INickListesi *liste = dmb.NickListesi();

    const TBildirim tur = ProgramBildirimi(metin, renk);
    // A notice the user's own program sent, coming back as his own echo, is meant for the other
    // side alone: taken as the other's, it would turn the user's own permission or block
    // against himself. Lines from the other person keep the notices' order.
    if (tur != TBildirim::Duz && kendiYankim == 1)
        return;
    if (tur == TBildirim::Engel) {
        if (liste)
            liste->SetBenEngelli(nick, 1);
        dmb.EkranOlayi(26, nick);
        dmb.EkranOlayi(16, dmb.UiText(154) + QLatin1Char('!'));
        return;
    }

    if (tur == TBildirim::Duz && kendiYankim == 0 && !yanki && liste && liste->blokladiklarimIcindeMi(nick)) {
        OzelOlarakOzelGonder(dmb, 3, nick);
        return;
    }

    bool ozelyoksaolustur = false;
    bool onungercekmesaji = false;
    QString satir;
    TAlphaColor satirRengi = kRenkSiyah;
    switch (tur) {
    case TBildirim::Duz:
        if (teslim == 2) {
            ozelyoksaolustur = true;
            satirRengi = kRenkKirmizi;
            satir = dmb.UiText(155) + QStringLiteral(" :") + metin;
        } else if (teslim == 3) {
            ozelyoksaolustur = true;
            satirRengi = kRenkKirmizi;
            satir = dmb.UiText(156) + QStringLiteral(" :") + metin;
        } else if (kendiYankim == 1) {
            ozelyoksaolustur = true;
            satir = dmb.Nickim + QStringLiteral(" : ") + metin;
            satirRengi = renkli ? renk : kRenkSiyah;
        } else {
            ozelyoksaolustur = true;
            if (!yanki) {
                if (liste)
                    liste->SetOzelMesajIstemiyor(nick, 0);
                onungercekmesaji = true;
            }
            satir = nick + QStringLiteral(" > ") + metin;
            satirRengi = renkli ? renk : kRenkLacivert;
            if (liste)
                liste->SetSonIletiZamani(nick);
        }
        break;
    case TBildirim::Izin:
        ozelyoksaolustur = dmb.oyunNo == xxChat && dmb.cinsiyetim == 0 && liste && liste->ChatCinsiyet(nick) == 1;
        if (!yanki && liste)
            liste->SetOzelMesajIstemiyor(nick, 0);
        satirRengi = kRenkMavi;
        satir = dmb.UiText(157);
        break;
    case TBildirim::Iptal:
        if (!yanki && liste)
            liste->SetOzelMesajIstemiyor(nick, 1);
        satirRengi = kRenkKirmizi;
        satir = dmb.UiText(158);
        break;
    case TBildirim::Engel:
        return; // told above
    }

    dmb.Olaylar().OzelMesajGeldiProc(nick, satir, satirRengi, ozelyoksaolustur, onungercekmesaji);

    // The automatic answer: to another's asking only (never to the user's own line coming back),
    // at most once per nick within the interval, so two clients cannot answer each other forever.
    if (yanki && kendiYankim == 0 && !benimNick && durum.OtomatikCevapIzinli(dmb, nick))
        dmb.EkranOlayi(27, nick, metin);
}

void HandleBlockState(TDMBaglantiIsleri &dmb, const TStreamPtr &stream, bool)
{
    const uint8_t durum = stream->readU8();
    const QString nick = ReadByteLengthString(*stream);
    if (INickListesi *l = dmb.NickListesi())
        l->SetBenEngelli(nick, durum);
    dmb.EkranOlayi(26, nick, durum == 1 ? dmb.UiText(267) : dmb.UiText(268));
}

void HandleFriendPrivate(TDMBaglantiIsleri &dmb, const TStreamPtr &stream, bool)
{
    const uint8_t sonuc = stream->readU8();
    const QString nick = ReadByteLengthString(*stream);
    if (sonuc == 1) {
        if (INickListesi *l = dmb.NickListesi())
            l->SetOzelMesajIstemiyor(nick, 0);
        dmb.EkranOlayi(26, nick);
    } else {
        dmb.EkranOlayi(16, nick + QStringLiteral(" : ") + dmb.UiText(163));
    }
}

void HandleMessageRejected(TDMBaglantiIsleri &dmb, const TStreamPtr &, bool)
{
    dmb.EkranOlayi(16, dmb.UiText(168));
}

void HandlePublicMessage(TDMBaglantiIsleri &dmb, const TStreamPtr &stream, bool)
{
    TMemoryStream &s = *stream;
    const uint8_t tur = s.readU8();
    const QString nick = ReadByteLengthString(s);
    const QString metin = ReadByteLengthString(s);
    IEventOkuyucu &olaylar = dmb.Olaylar();
    switch (tur) {
    case 1: {
        const uint32_t r = s.readU8();
        const uint32_t g = s.readU8();
        const uint32_t b = s.readU8();
        const TAlphaColor renk = 0xFF000000u | (r << 16) | (g << 8) | b;
        const QString ayrac = nick == dmb.Nickim ? RoomTrafficConfig::PublicSeparatorOwn()
                                                 : RoomTrafficConfig::PublicSeparatorOthers();
        olaylar.GenelMesajProc(nick, nick + ayrac + metin, renk, 10, true);
        break;
    }
    case 2:
        olaylar.GenelMesajProc(nick, dmb.UiText(155) + QStringLiteral(": ") + metin, kRenkKirmizi, 8, false);
        break;
    case 3:
        olaylar.GenelMesajProc(nick, dmb.UiText(156) + QStringLiteral(": ") + metin, kRenkKirmizi, 8, false);
        break;
    default:
        break;
    }
}

void HandleComplaint(TDMBaglantiIsleri &dmb, const TStreamPtr &stream, bool)
{
    TMemoryStream &s = *stream;
    const uint8_t odano = s.readU8();
    const uint8_t farkli = s.readU8();
    const QString eden = ReadByteLengthString(s);
    QString etiket;
    if (farkli == 1)
        etiket = QLatin1Char('(') + dmb.UiText(210) + QLatin1Char(')');
    QStringList satirlar{dmb.UiText(211) + QLatin1Char(':') + eden + QStringLiteral("  ") + etiket};
    const uint8_t adet = s.readU8();
    for (uint8_t i = 0; i < adet; ++i)
        satirlar << ReadByteLengthString(s);
    dmb.Olaylar().SikayetGeldiProc(odano, farkli, eden, satirlar);
}
