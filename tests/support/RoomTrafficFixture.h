/*
 * Expected and actual traffic meet here as plain values. A test builds a packet as a byte vector
 * and gives it to Oturum::ver, which takes off the code byte and dispatches the rest; what the
 * handlers report comes back through the callbacks of Kayitci and is appended to its vectors in
 * order of arrival. The nick list is made on the session's request and borrowed by the recorder,
 * so a test can look at the list the session was given. The clock is a member the test changes by
 * hand.
 */
#pragma once

// Shared pieces of the room-traffic tests: byte helpers that spell packets out field by field,
// a recorder of screen events and message callbacks, and a session without a connection whose
// dispatcher carries the room-traffic handlers.

#include "tests/support/TestOturumu.h"
#include "common/MemoryStream.h"
#include "common/UiTexts.h"
#include "protocol/session/DMBaglantiIsleri.h"
#include "protocol/session/RoomTrafficRegistration.h"
#include "tables/model/NickListesiModel.h"

#include <QString>
#include <QStringList>

#include <cstdint>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

using Bytes = std::vector<uint8_t>;

// ---- Spelling packets out ----
inline void put(Bytes &b, std::initializer_list<uint8_t> v) { b.insert(b.end(), v); }
inline void putAscii(Bytes &b, const std::string &s) { b.insert(b.end(), s.begin(), s.end()); }
// [len:1] + ASCII characters.
inline void putStr(Bytes &b, const std::string &s)
{
    // One byte holds the length, so s may have at most 255 characters: 256 would write 0 and still
    // append them all.
    b.push_back(uint8_t(s.size()));
    putAscii(b, s);
}
// [len:1] + raw bytes.
inline void putRawStr(Bytes &b, const Bytes &s)
{
    b.push_back(uint8_t(s.size()));
    b.insert(b.end(), s.begin(), s.end());
}
// Fixed N: one length byte min(len, N), then exactly N bytes, zero-filled.
inline void putFixed(Bytes &b, const std::string &s, size_t n)
{
    // Cutting and filling both follow from len: "abc" with n = 5 gives 03 61 62 63 00 00, "abcdef"
    // with n = 4 gives 04 61 62 63 64. n must stay within 255 for the length byte to hold.
    const size_t len = std::min(s.size(), n);
    b.push_back(uint8_t(len));
    for (size_t i = 0; i < n; ++i)
        b.push_back(i < len ? uint8_t(s[i]) : 0);
}
// Four bytes, lowest first: 1200 (0x4B0) goes out as B0 04 00 00, and -1 as FF FF FF FF.
inline void putI32(Bytes &b, int32_t v)
{
    const uint32_t u = uint32_t(v);
    put(b, {uint8_t(u), uint8_t(u >> 8), uint8_t(u >> 16), uint8_t(u >> 24)});
}
// A member joins a game room (0x61, the record of a member at no table); opNo 1 makes him an
// operator.
inline Bytes gameJoin(const std::string &nick, uint8_t opNo)
{
    // The braces make a vector of one byte, 0x61; parentheses would make 97 zero bytes. The code
    // byte is part of the result, so it suits ver as it stands.
    Bytes b{0x61};
    putStr(b, nick);
    b.push_back(opNo);
    putStr(b, "10.0.0.9");
    putStr(b, "PC9");
    putStr(b, "88.1.2.3");
    put(b, {0, 0, 0, 0});
    b.push_back(3);
    b.push_back(0x21);
    b.push_back(0);
    putI32(b, 1200);
    putI32(b, 1);
    putI32(b, 2);
    putI32(b, 3);
    b.push_back(1);
    return b;
}
// A null stream gives an empty vector, so a comparison cannot tell it from a stream without bytes.
inline Bytes bytesOf(const TStreamPtr &s) { return s ? s->bytes() : Bytes{}; }
inline TStreamPtr packetBody(const Bytes &b) { return std::make_shared<TMemoryStream>(b); }

// ---- Recording ----
struct Olay
{
    int kod = 0;
    QStringList s; // str1..str5

    bool operator==(const Olay &o) const { return kod == o.kod && s == o.s; }
};
// Fills all five strings, as the recorder does, since equality compares whole lists. Arguments
// left out are null strings, which Qt holds equal to empty ones.
inline Olay ol(int kod, QString a = {}, QString b = {}, QString c = {}, QString d = {}, QString e = {})
{
    return Olay{kod, {a, b, c, d, e}};
}
// Shows the record in a failed GoogleTest comparison; ol(7, "a") prints as (7 a||||).
inline std::ostream &operator<<(std::ostream &os, const Olay &o)
{
    return os << "(" << o.kod << " " << o.s.join("|").toStdString() << ")";
}

struct OzelKayit
{
    QString nick, satir;
    TAlphaColor renk = 0;
    bool olustur = false, gercek = false;
    bool operator==(const OzelKayit &) const = default;
};
inline std::ostream &operator<<(std::ostream &os, const OzelKayit &o)
{
    // std::hex stays set on the stream, so std::dec must follow or later numbers would print in
    // hexadecimal. The two flags stand together: 10 means olustur without gercek.
    return os << "(" << o.nick.toStdString() << " | " << o.satir.toStdString() << " | " << std::hex << o.renk
              << std::dec << " " << o.olustur << o.gercek << ")";
}
struct GenelKayit
{
    QString nick, satir;
    TAlphaColor renk = 0;
    uint8_t boyut = 0;
    bool gecti = false;
    bool operator==(const GenelKayit &) const = default;
};
struct MasaAcKayit
{
    uint8_t masano = 0;
    QString nick;
    int32_t puan = 0;
    uint8_t yer = 0, ikon = 0;
    // A copy, so the record stays readable after the callback's reference is gone.
    TMasaRec ozellik;
    bool tekrar = false, odayaGiris = false;
    // Remains -1 if no list had been made by then, which keeps that case apart from 0 for an empty
    // list.
    int listeAdediCagrida = -1; // the nick list's size when the call came
};
struct SikayetKayit
{
    uint8_t odano = 0, farkli = 0;
    QString eden;
    QStringList satirlar;
};

struct Kayitci
{
    std::vector<Olay> olaylar;
    std::vector<OzelKayit> ozel;
    std::vector<GenelKayit> genel;
    std::vector<MasaAcKayit> masaAc;
    std::vector<SikayetKayit> sikayet;
    std::vector<TKayitGucellemeKayitlar> kayitlar;
    // Borrowed: the list belongs to whoever received it from NickListesiOlustur. Null until the
    // first request, and the newest list after a further one.
    TNickListesiModel *liste = nullptr;

    std::vector<Olay> olaylarKodu(int kod) const
    {
        std::vector<Olay> r;
        for (const auto &o : olaylar)
            if (o.kod == kod)
                r.push_back(o);
        return r;
    }

    // The lambdas capture this, so the recorder must stay at its address and outlive the session
    // that holds the set. Callbacks not filled in here are dropped by the double.
    TTestGeriCagirmalari Cagirmalar()
    {
        TTestGeriCagirmalari g;
        g.EkranIsleri = [this](uint8_t n, const QString &a, const QString &b, const QString &c, const QString &d,
                               const QString &e) { olaylar.push_back(Olay{n, {a, b, c, d, e}}); };
        g.OzelMesajGeldiProc = [this](const QString &n, const QString &m, TAlphaColor r, bool o, bool gc) {
            ozel.push_back(OzelKayit{n, m, r, o, gc});
        };
        g.GenelMesajProc = [this](const QString &n, const QString &m, TAlphaColor r, uint8_t b, bool gc) {
            genel.push_back(GenelKayit{n, m, r, b, gc});
        };
        g.MasaAcProc = [this](uint8_t m, const QString &n, int32_t p, uint8_t y, uint8_t i, const TMasaRec &rec, bool t,
                              bool og) {
            masaAc.push_back(MasaAcKayit{m, n, p, y, i, rec, t, og, liste ? liste->ListeAdetVer() : -1});
        };
        g.SikayetGeldiProc = [this](uint8_t o, uint8_t f, const QString &e, const QStringList &l) {
            sikayet.push_back(SikayetKayit{o, f, e, l});
        };
        g.KayitGucellemeKayitlarProc = [this](const TKayitGucellemeKayitlar &k) { kayitlar.push_back(k); };
        g.UiText = [](int n) { return GetUiText(n); };
        g.NickListesiOlustur = [this](TDMBaglantiIsleri *dmb, TEkranIsleri e, TOyunNo oyun, TPlatForm p, bool ic) {
            auto l = std::make_unique<TNickListesiModel>(dmb, std::move(e), oyun, p, ic);
            // The plain pointer is taken before the return hands ownership to the caller.
            liste = l.get();
            return l;
        };
        return g;
    }
};

// A session without a connection; packets go straight into its dispatcher.
struct Oturum
{
    explicit Oturum(TOyunNo oyun = xx101, TOdaTrafigiAyarlari ayarlar = {})
    {
        TOturumAyarlari a;
        // Reads the member at each call, so a test moves time by assigning saat. The captured this
        // means the Oturum must not be moved.
        a.saat = [this] { return saat; };
        // The 10 repeats the default pause only because the settings come after it in the argument
        // list.
        dmb = std::make_unique<TTestOturumu>(nullptr, oyun, xxMac, kayit.Cagirmalar(), 10, std::move(a));
        durum = RegisterRoomTrafficHandlers(dmb->Dagitici(), std::move(ayarlar));
    }
    // Dispatches one packet (code + body) as the pump would; false when the handler raised.
    bool ver(const Bytes &paket)
    {
        auto s = std::make_shared<TMemoryStream>(paket);
        // Moves the stream past the code, so the handler starts at the body. The read is outside
        // the try, so paket must hold at least this byte.
        const uint8_t kod = s->readU8();
        try {
            dmb->DispatchIncomingPacket(kod, s, false);
            return true;
        } catch (const WireError &) {
            // Only WireError becomes false; other exceptions reach the test. What was recorded
            // before the raise stays in kayit.
            return false;
        }
    }
    // Needs a list already requested by the session, as the pointer is not checked.
    TNickListesiModel &liste() { return *kayit.liste; }

    int64_t saat = 1000;
    // Declared, like saat, before dmb: members are destroyed in reverse, so the session goes while
    // the clock and recorder its callbacks use still exist.
    Kayitci kayit;
    std::unique_ptr<TDMBaglantiIsleri> dmb;
    std::shared_ptr<TOdaTrafigiDurumu> durum;
};
