/*
 * Feeds hand-built packets to a session and keeps what came out for a test to compare. Bytes
 * composed with P go to Kayit::ver, which passes them to the session's dispatcher. The callbacks
 * set in Kayit's constructor and the overrides on Kayit then store arguments in typed vectors and
 * add a short line to log, which the nick list writes to as well through a borrowed pointer. So
 * log tells the order and the vectors the details. The callbacks point back into the Kayit, which
 * must therefore stay in place while its session lives.
 */
#pragma once

// A session with recording fakes behind every callback the table traffic reaches: the screen
// events, the picture and list callbacks, the table callbacks, the game's packet procedure, the
// table surface, the nick list and the notice sender. Every call lands in one ordered log, so a
// test can check what happened and in which order.

#include "tests/support/TestOturumu.h"
#include "common/GameCatalogue.h"
#include "common/UiTexts.h"
#include "protocol/session/DMBaglantiIsleri.h"
#include "protocol/session/ITableTrafficTargets.h"
#include "protocol/session/TableTrafficRegistration.h"

#include <QHash>
#include <QString>
#include <QStringList>

#include <cstring>
#include <memory>
#include <vector>

namespace tt {

using Bytes = std::vector<uint8_t>;

// Packet building by hand.
struct P
{
    Bytes b;
    P &u8(uint8_t v) { b.push_back(v); return *this; }
    // Lowest byte first, whatever the host's byte order: 258 gives 02 01 00 00 and -2 gives FE FF
    // FF FF.
    P &i32(int32_t v)
    {
        for (int i = 0; i < 4; ++i)
            b.push_back(uint8_t(uint32_t(v) >> (8 * i)));
        return *this;
    }
    // ASCII text with its length byte.
    P &str(const std::string &t)
    {
        // The length is cut to one byte while the whole text is appended, so the two agree up to
        // 255 bytes.
        b.push_back(uint8_t(t.size()));
        b.insert(b.end(), t.begin(), t.end());
        return *this;
    }
    P &raw(const Bytes &r) { b.insert(b.end(), r.begin(), r.end()); return *this; }
    // Writes the bit pattern, lowest byte first: 1.0 is 0x3FF0000000000000 and gives six zero
    // bytes, then F0 3F.
    P &f64(double d)
    {
        uint64_t x;
        std::memcpy(&x, &d, 8);
        for (int i = 0; i < 8; ++i)
            b.push_back(uint8_t(x >> (8 * i)));
        return *this;
    }
};

// One recorded screen event. Equality also compares the number of texts, and the recorder stores
// five, so an expected value needs five too.
struct Olay
{
    int kod = 0;
    QStringList s; // str1..str5
    bool operator==(const Olay &o) const { return kod == o.kod && s == o.s; }
};
inline std::ostream &operator<<(std::ostream &os, const Olay &o)
{
    return os << "(" << o.kod << " " << o.s.join("|").toStdString() << ")";
}
// Builds an expected event, filling the list up to five texts: E(7, {"a"}) equals a recorded event
// 7 with "a" and four empty texts, since QString compares null and empty as equal.
inline Olay E(int kod, QStringList s = {})
{
    while (s.size() < 5)
        s << QString();
    return Olay{kod, s};
}

// Arguments of one picture callback. The recorder fills this by position, so the field order must
// follow its initializer in Kayit's constructor. stream is the pointer handed over, not a copy of
// the bytes, so its read position is shared with other holders.
struct Resim
{
    uint8_t tur = 0;
    TStreamPtr stream;
    bool sadece = false;
    QString nick;
    uint8_t cinsiyet = 0, yas = 0;
    QString sehir;
    int32_t bakan = 0, ozel = 0, begenen = 0, begenmeyen = 0;
    uint8_t begendim = 0;
};

struct Oturdum
{
    bool disaridan;
    uint8_t masa, yer, basladi, sira, katsayi;
    TKameraIzlemeIzinleri izin;
    int32_t artis;
};

struct MasaMesaji
{
    QString nick;
    uint8_t durum;
    QString mesaj, safmesaj;
    TAlphaColor renk;
    uint8_t koyu, yatik;
};

// One call of the game's packet procedure. konum and bytes are taken during the call, so they stay
// as they were even if the stream is read further afterwards.
struct OyunPaketi
{
    uint8_t baslik;
    size_t konum;
    Bytes bytes;
};

struct MasaAc
{
    uint8_t masa;
    QString nick;
    int32_t puan;
    uint8_t yer, ikon;
    TMasaRec ozellik;
    bool tekrar, odaya;
};

struct YeniPuan
{
    uint8_t masa;
    TYeniPuanlar yp;
    TKazanmaDurumlari kd;
    int32_t puan;
    QString kelime;
};

class Kayit; // forward

// A nick list of plain rows that records the calls the table traffic makes.
class KayitliNickListesi : public INickListesi
{
public:
    explicit KayitliNickListesi(QStringList *log) : m_log(log) {}

    // Game and chat rows are kept apart: a nick may be in both, and ListeAdetVer then counts it
    // twice.
    QHash<QString, TOyunKisi> oyun;
    QHash<QString, TChatKisi> chat;
    QStringList bloklu;
    // Kept apart from the rows: KameraDegerSet leaves the chat row's Kamera alone, and
    // ChatKisiBilgiVer reports the row's value.
    QHash<QString, uint8_t> kamera, chatDurum, foto;

    void Ekle(const TOyunKisi &k, bool, uint8_t, int64_t) override { oyun[k.Nick] = k; }
    void Ekle(const TChatKisi &k, bool, uint8_t, int64_t) override { chat[k.Nick] = k; }
    void Cikart(const QString &n) override { oyun.remove(n); chat.remove(n); }
    void Clear() override { oyun.clear(); chat.clear(); }
    void Sirala(TSiralamaNo) override {}
    int ListeAdetVer() const override { return int(oyun.size() + chat.size()); }
    TNickSatirKilidi KitleVeBul(const QString &) override { return {}; }
    void SetGorunur(bool g) override { m_gorunur = g; }
    bool Gorunur() const override { return m_gorunur; }
    bool BuNickListedeMi(const QString &n) const override { return oyun.contains(n) || chat.contains(n); }
    uint8_t OpNoVer(const QString &) const override { return 0; }
    bool GetOzelMesajIstemiyor(const QString &) const override { return false; }
    void SetOzelMesajIstemiyor(const QString &, uint8_t) override {}
    void SetBenEngelli(const QString &, uint8_t) override {}
    bool blokladiklarimIcindeMi(const QString &n) const override { return bloklu.contains(n); }
    void SetSonIletiZamani(const QString &) override {}
    void KameraDegerSet(const QString &n, uint8_t d) override
    {
        kamera[n] = d;
        m_log->append(QStringLiteral("KameraDegerSet %1 %2").arg(n).arg(d));
    }
    // Indexing makes a default row for an unknown nick, which then counts as listed; the table and
    // score setters below check first and add nothing.
    void SetIkonNo(const QString &n, uint8_t i) override { oyun[n].ImageNo = i; }
    int GetIkonNo(const QString &n) const override { return oyun.value(n).ImageNo; }
    int32_t GetPuan(const QString &n) const override { return oyun.value(n).Puan; }
    void SetMasadakiDurumu(const QString &n, uint8_t masa, uint8_t oyuncu, uint8_t sahip, uint8_t yer) override
    {
        // Logged before the lookup, so a call for an unknown nick shows up although it changes no
        // row.
        m_log->append(QStringLiteral("SetMasadakiDurumu %1 %2 %3 %4 %5").arg(n).arg(masa).arg(oyuncu).arg(sahip).arg(yer));
        if (!oyun.contains(n))
            return;
        TOyunKisi &k = oyun[n];
        k.MasaNo = masa;
        k.OyuncuMu = oyuncu;
        k.MasaSahibimi = sahip;
        k.MasadakiYeri = yer;
    }
    // An unknown nick reads as a default-made row. Exactly 1 in OyuncuMu means a player; other
    // values give false.
    uint8_t GetMasaNo(const QString &n, bool &oyuncuMu) const override
    {
        const TOyunKisi k = oyun.value(n);
        oyuncuMu = k.OyuncuMu == 1;
        return k.MasaNo;
    }
    bool GetMasaSahibiMi(const QString &n) const override { return oyun.value(n).MasaSahibimi == 1; }
    // Replaces the score, whereas MasasinaGeriGeldiPuaniniArttir adds to it: a row at 100 given 20
    // becomes 20 here and 120 there.
    void SetPuanOynamaKazanmaSayisi(const QString &n, int32_t p, bool kazandi, bool sadece) override
    {
        m_log->append(QStringLiteral("SetPuanOynamaKazanmaSayisi %1 %2 %3 %4").arg(n).arg(p).arg(kazandi).arg(sadece));
        if (oyun.contains(n))
            oyun[n].Puan = p;
    }
    void SetKacilanSayisi(const QString &, int32_t) override {}
    void MasasinaGeriGeldiPuaniniArttir(const QString &n, int32_t p) override
    {
        m_log->append(QStringLiteral("MasasinaGeriGeldiPuaniniArttir %1 %2").arg(n).arg(p));
        if (oyun.contains(n))
            oyun[n].Puan += p;
    }
    void ChatDurumDegisti(const QString &n, uint8_t d) override
    {
        chatDurum[n] = d;
        m_log->append(QStringLiteral("ChatDurumDegisti %1 %2").arg(n).arg(d));
    }
    void SetChatFotoGonderebilir(const QString &n, uint8_t d) override
    {
        foto[n] = d;
        m_log->append(QStringLiteral("SetChatFotoGonderebilir %1 %2").arg(n).arg(d));
    }
    uint8_t ChatCinsiyet(const QString &n) const override { return chat.value(n).Cinsiyet; }
    // For a nick without a chat row the four outputs stay untouched, so the result must be checked
    // before they are used.
    bool ChatKisiBilgiVer(const QString &n, uint8_t &c, uint8_t &y, QString &s, uint8_t &k) const override
    {
        if (!chat.contains(n))
            return false;
        const TChatKisi &x = chat[n];
        c = x.Cinsiyet;
        y = x.Yas;
        s = x.Sehir;
        k = x.Kamera;
        return true;
    }

private:
    QStringList *m_log;
    bool m_gorunur = false;
};

// The session plus every recorder.
class Kayit : public ITableTrafficTargets, public IMasaYuzeyiHedefi
{
public:
    explicit Kayit(TOyunNo oyun = xx101, bool hedefliKayit = true, TOturumAyarlari a = {})
    {
        TTestGeriCagirmalari g;
        // The log line carries the code alone, such as E12; the five texts go to olaylar.
        g.EkranIsleri = [this](uint8_t n, const QString &a, const QString &b, const QString &c, const QString &d,
                               const QString &e) {
            olaylar.push_back(Olay{n, {a, b, c, d, e}});
            log << QStringLiteral("E%1").arg(n);
        };
        g.JpegResimOkumaProc = [this](uint8_t t, TStreamPtr s, bool sr, const QString &n, uint8_t c, uint8_t y,
                                      const QString &sh, int32_t b1, int32_t b2, int32_t b3, int32_t b4, uint8_t bm) {
            resimler.push_back(Resim{t, std::move(s), sr, n, c, y, sh, b1, b2, b3, b4, bm});
            log << QStringLiteral("Jpeg%1").arg(t);
        };
        g.GenelAmacListProc = [this](uint8_t p, const TMesajListesi &l) {
            listeler.emplace_back(p, l);
            log << QStringLiteral("Liste%1").arg(p);
        };
        g.ChatSoruyuGosterProc = [this](const QString &q, const QString &, const QString &, const QString &,
                                        const QString &, int32_t id) {
            log << QStringLiteral("Soru %1 %2").arg(q).arg(id);
        };
        g.chatCevabiGosterProc = [this](uint8_t c, const QString &a, const QString &, const QString &, int32_t d,
                                        int32_t y) { log << QStringLiteral("Cevap %1 %2 %3 %4").arg(c).arg(a).arg(d).arg(y); };
        g.MasaAcProc = [this](uint8_t m, const QString &n, int32_t p, uint8_t y, uint8_t i, const TMasaRec &o, bool t,
                              bool od) {
            masaAc.push_back(MasaAc{m, n, p, y, i, o, t, od});
            log << QStringLiteral("MasaAc");
        };
        g.YeniPuanlarProc = [this](uint8_t m, const TYeniPuanlar &yp, const TKazanmaDurumlari &kd, int32_t p,
                                   const QString &k) {
            yeniPuanlar.push_back(YeniPuan{m, yp, kd, p, k});
            log << QStringLiteral("YeniPuanlar");
        };
        g.PaketIsleProc = [this](bool, uint8_t baslik, TStreamPtr s) {
            oyunPaketleri.push_back(OyunPaketi{baslik, s->position(), s->bytes()});
            log << QStringLiteral("PaketIsle%1").arg(baslik);
        };
        g.UiText = [](int n) { return GetUiText(n); };
        // The caller gets ownership of the list. liste is a plain pointer to the newest one, null
        // until this has run and valid as long as the owner keeps the list.
        g.NickListesiOlustur = [this](TDMBaglantiIsleri *, TEkranIsleri, TOyunNo, TPlatForm, bool) {
            auto l = std::make_unique<KayitliNickListesi>(&log);
            liste = l.get();
            return l;
        };
        // A clock passed in by the test stays. Otherwise the member saat is read at each call, so
        // a test moves time by assigning to it.
        if (!a.saat)
            a.saat = [this] { return saat; };
        dmb = std::make_unique<TTestOturumu>(nullptr, oyun, xxMac, std::move(g), 10, std::move(a));
        // Without hedefliKayit the handlers are registered with no target object; the table
        // surface is bound either way.
        RegisterTableTrafficHandlers(dmb->Dagitici(), hedefliKayit ? this : nullptr);
        MasaYuzeyiniBagla(*dmb, this);
    }

    // Dispatches one packet (code byte first); false when the handler ended it with an error.
    bool ver(const Bytes &paket, bool replay = false)
    {
        auto s = std::make_shared<TMemoryStream>(paket);
        // The code byte travels as an argument, so the stream starts behind it: for 05 01 00 the
        // dispatcher gets code 5 and a stream standing at 01. The packet must hold at least the
        // code byte.
        s->seek(1);
        // Kept before dispatching, so a test can look at the stream after a failed packet too.
        sonAkis = s;
        try {
            dmb->DispatchIncomingPacket(paket.at(0), s, replay);
            return true;
        } catch (const WireError &) {
            // WireError alone becomes false; other exceptions pass through to the test.
            return false;
        }
    }
    bool ver(const P &p, bool replay = false) { return ver(p.b, replay); }

    void OzelOlarakOzelGonder(uint8_t Tur, const QString &hedefNick) override
    {
        log << QStringLiteral("Ozel %1 %2").arg(Tur).arg(hedefNick);
    }
    void MasayaMesaj(const QString &Nick, uint8_t durum, const QString &mesaj, const QString &safmesaj,
                     TAlphaColor renk, uint8_t koyu, uint8_t yatik) override
    {
        masaMesajlari.push_back(MasaMesaji{Nick, durum, mesaj, safmesaj, renk, koyu, yatik});
        log << QStringLiteral("MasayaMesaj");
    }
    void MasayaOturdum(bool d, uint8_t m, uint8_t y, uint8_t b, uint8_t s, uint8_t k, const TKameraIzlemeIzinleri &i,
                       int32_t a) override
    {
        oturdum.push_back(Oturdum{d, m, y, b, s, k, i, a});
        log << QStringLiteral("MasayaOturdum");
    }

    int64_t saat = 1'000'000;
    QStringList log;
    std::vector<Olay> olaylar;
    std::vector<Resim> resimler;
    std::vector<std::pair<uint8_t, TMesajListesi>> listeler;
    std::vector<MasaAc> masaAc;
    std::vector<YeniPuan> yeniPuanlar;
    std::vector<OyunPaketi> oyunPaketleri;
    std::vector<Oturdum> oturdum;
    std::vector<MasaMesaji> masaMesajlari;
    KayitliNickListesi *liste = nullptr;
    TStreamPtr sonAkis;
    // Declared last and so destroyed first: the log and the vectors still exist if a callback runs
    // while the session goes.
    std::unique_ptr<TDMBaglantiIsleri> dmb;
};

} // namespace tt
