#include "tools/okey_online_sim/OnlineSim.h"

#include "common/GameCatalogue.h"
#include "okey_core/HandEvaluator.h"
#include "okey_core/manager/OkeyYoneticiModel.h"
#include "okey_core/model/TurnOrder.h"
#include "okey_core/offline/BilgisayarKarari.h"
#include "okey_core/offline/OfflineOyun.h"
#include "okey_core/table/OnlineMasaModeli.h"
#include "protocol/session/DMBaglantiIsleri.h"
#include "protocol/session/OturumOlaylari.h"
#include "protocol/session/requests/LoginRequests.h"
#include "protocol/session/requests/RoomRequests.h"
#include "protocol/session/requests/TableRequests.h"
#include "tools/local_service/GameServer.h"
#include "tools/local_service/LocalServiceThread.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTimer>

#include <sys/resource.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <deque>
#include <map>
#include <memory>
#include <optional>

namespace onlinesim {

namespace {

constexpr int kSunucu = 1;     // the game server every client logs in to
constexpr int kOdaSayisi = 4;  // the service's rooms
constexpr int kTasToplam = 106;
constexpr size_t kHataSiniri = 16;

int64_t simdiNs()
{
    return std::chrono::duration_cast<std::chrono::nanoseconds>(std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

double cpuSn()
{
    rusage r{};
    getrusage(RUSAGE_SELF, &r);
    return double(r.ru_utime.tv_sec + r.ru_stime.tv_sec) + double(r.ru_utime.tv_usec + r.ru_stime.tv_usec) / 1e6;
}

// Waits on the event loop until the condition holds or the time is up. The thread sleeps until
// an event comes (a relayed packet, a client's own turn); a slow timer wakes it to look at the
// time limit and at what other threads changed without posting (a thread that ended). The
// overload of processEvents with a time limit never waits: it would spin a core.
bool bekle(const std::function<bool()> &kosul, int ms)
{
    QElapsedTimer t;
    t.start();
    QTimer uyandir;
    uyandir.start(50);
    while (!kosul()) {
        if (t.elapsed() > ms)
            return false;
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    }
    return true;
}

uint32_t deger(TRakamRenk v) { return uint32_t(v.rakam) << 8 | v.renk; }

class Masa;

// One headless client: the session, the table models and its own turns.
class Istemci : public IEventOkuyucu,
                private IOturumOyunTarafi,
                private IOturumKaynaklari,
                private IOnlineTasAnimasyonu
{
public:
    Istemci(Masa &masa, uint8_t yer, const SimAyarlar &ay);
    ~Istemci() override;

    // ---- set-up (screen events of the session)
    void EkranIsleri(uint8_t n, const QString &s1, const QString &, const QString &, const QString &,
                     const QString &) override
    {
        if (n == 5)
            baglandi = true;
        else if (n == 3)
            baglantiHatasi = true;
        else if (n == 7) {
            if (s1 == QLatin1String("?"))
                odaListesiBitti = true;
            else
                odalar << s1;
        } else if (n == 18)
            odada = true;
    }
    void ServerBilgiProc(const TServerlarBilgi &) override { sunucuListesi = true; }
    // A headless client shows no room: lines, pictures, lists and the quiz go nowhere.
    void KayitGucellemeKayitlarProc(const TKayitGucellemeKayitlar &) override {}
    void OzelMesajGeldiProc(const QString &, const QString &, TAlphaColor, bool, bool) override {}
    void GenelMesajProc(const QString &, const QString &, TAlphaColor, uint8_t, bool) override {}
    void JpegResimOkumaProc(uint8_t, TStreamPtr, bool, const QString &, uint8_t, uint8_t, const QString &, int32_t,
                            int32_t, int32_t, int32_t, uint8_t) override
    {
    }
    void GenelAmacListProc(uint8_t, const TMesajListesi &) override {}
    void SikayetGeldiProc(uint8_t, uint8_t, const QString &, const QStringList &) override {}
    void ChatSoruyuGosterProc(const QString &, const QString &, const QString &, const QString &, const QString &,
                              int32_t) override
    {
    }
    void chatCevabiGosterProc(uint8_t, const QString &, const QString &, const QString &, int32_t, int32_t) override {}
    // The game side: the table list is not kept; the game's packets drive this client.
    void MasaAcProc(uint8_t, const QString &, int32_t, uint8_t, uint8_t, const TMasaRec &, bool, bool) override {}
    void YeniPuanlarProc(uint8_t, const TYeniPuanlar &, const TKazanmaDurumlari &, int32_t, const QString &) override
    {
    }
    void PaketIsleProc(bool oyunpaketi, uint8_t kod, TStreamPtr s) override { paket(oyunpaketi, kod, std::move(s)); }
    // No texts and no nick list.
    QString UiText(int) const override { return QString(); }
    std::unique_ptr<INickListesi> NickListesiOlustur(TDMBaglantiIsleri *, TEkranIsleri, TOyunNo, TPlatForm,
                                                     bool) override
    {
        return nullptr;
    }
    // A headless client shows no tiles: another seat's take moves nothing.
    void CekilecekTasinXYsiniBirazYukariAl() override {}
    void SolundakiAtilanTasinXYsiniBirazAsagiAl(uint8_t) override {}
    void TasiKucukIstakaninUstuneKonumlandir(uint8_t, uint8_t) override {}

    TDMBaglantiIsleri &oturum() { return *m_dmb; }
    QString nick() const { return m_dmb->Nickim; }
    bool oyunBitti() const { return m_bitti; }
    void yeniOyunaHazirlan() { m_bitti = false; }
    // What this client shows, for the agreement check.
    std::vector<uint32_t> kayit() const;
    const IstakaModel &raf() const { return m_masa.raf(0); }
    const OyunOrtakModel &ortak() const { return m_ortak; }

    // One line of what the client holds, for a run that got stuck.
    std::string durum() const
    {
        return "seat " + std::to_string(m_yer) + " turn " + std::to_string(m_sira) + " started " +
               std::to_string(m_basladi) + " ended " + std::to_string(m_bitti) + " handEnd " + std::to_string(m_elSonu) +
               " ownEnd " + std::to_string(m_sonBekleniyor) + " drew " + std::to_string(m_cektim) + " moves " +
               std::to_string(m_olay) + " pile " + std::to_string(m_masa.piles().CekilecekTasAdetVer()) + " rack " +
               std::to_string(m_masa.raf(0).TasSayisiVer()) + " hand " + std::to_string(m_ortak.kacinciEl());
    }

    bool sunucuListesi = false, baglandi = false, baglantiHatasi = false, odaListesiBitti = false, odada = false;
    QStringList odalar;

private:
    void paket(bool oyunpaketi, uint8_t kod, TStreamPtr s);
    void adimlariYurut();
    void sonra();
    void oyna();
    bool okeyKurallari() const { return m_tur == OTOkey || m_tur == OTVirovIzud; }
    // Okey and VAT rules: the own indicator show, the own finish, and the end of a hand
    // (finish or empty pile) as the own client counts it.
    void gostergeyiGoster();
    bool bitirmeyiDene();
    void elBittiOkey();
    // 101: the own opening with the computer player's runs and sets (packets 144); 1 when laid.
    uint8_t acilisYap();
    void kontrol(const char *nerede);
    void hata(const std::string &m);

    Masa &m_tablo;
    uint8_t m_yer;
    TOkeyOyunTur m_tur;
    MasaModeli m_masa;
    OyunOrtakModel m_ortak;
    // The table around the client's packet logic: the client's own turn, seat and game fields;
    // the timed local steps run right behind the packet (their pauses left out); a headless
    // client shows no timers, buttons or balloons.
    struct Baglam final : IOnlineMasaBaglami
    {
        Istemci &i;
        explicit Baglam(Istemci &istemci) : i(istemci) {}
        uint8_t getSiraKimde() const override { return i.m_sira; }
        void setSiraKimde(uint8_t s) override { i.m_sira = s; }
        void sirayiGecir() override { i.m_sira = BirSonrasiVer(i.m_sira); }
        uint8_t benimYerim() const override { return i.m_yer; }
        bool oyuncuMuyum() const override { return true; }
        bool oyunBasladi() const override { return i.m_basladi; }
        void setOyunBasladi() override { i.m_basladi = true; }
        void setOyunBitti() override
        {
            i.m_basladi = false;
            i.m_bitti = true;
        }
        void sureliGorevEkle(uint8_t k, int) override { i.m_adimlar.push_back(k); }
        void gorevEkle(uint8_t k) override { i.m_adimlar.push_back(k); }
        void resetTimer(bool) override {}
        void elSonucuGoster(int) override {}
        void yanButonlar(bool) override {}
        void hedefIsikAyarla(uint8_t) override {}
        void balon(const QString &, int) override {}
        void degisti() override {}
        void sifirlandi(bool) override {}
        void yeniEliBekliyorumSureBariniDurdur() override {}
    };
    Baglam m_baglam{*this};
    // The table around the shared frame's rules: the client's turn and game fields; no nicks,
    // balloons, badges or removal.
    struct OrtakBaglam final : IOyunOrtakBaglami
    {
        Istemci &i;
        explicit OrtakBaglam(Istemci &istemci) : i(istemci) {}
        uint8_t getSiraKimde() const override { return i.m_sira; }
        bool oyuncuyumVeSiraBende() const override { return false; }
        bool oyunBasladi() const override { return i.m_basladi; }
        QString nick(uint8_t) const override { return QString(); }
        void balon(const QString &, int) override {}
        void skorlariYaz(const std::array<int32_t, 4> &) override {}
        void isaretGoster(uint8_t, uint8_t) override {}
        void masadanAt() override {}
    };
    OrtakBaglam m_ortakBaglam{*this};
    // The game manager's own moves under the Okey and VAT rules: its packets go out through the
    // session, its badge changes go to the table's badges, the end of the own hand is noted.
    struct YoneticiBaglam final : okeyyonetici::IYoneticiBaglami
    {
        Istemci &i;
        explicit YoneticiBaglam(Istemci &istemci) : i(istemci) {}
        bool hamleYapabilirmiyim() const override { return true; }
        bool yanaAtabilirmiyim(uint8_t, uint8_t, bool) override { return true; }
        bool gostergeli() const override { return true; }
        void balon(const QString &, int) override {}
        void paketGonder(TStreamPtr s) override { i.m_dmb->Gonder(std::move(s)); }
        uint8_t benimYerim() const override { return i.m_yer; }
        void sirayiGecir() override {}
        void elimiActimEkIslemler(uint8_t deger, bool) override { i.m_elSonuDegeri = deger; }
        void yanaAttimEkIslem(int32_t) override {}
        void gostergeEkIslem(uint8_t seat, uint8_t puan) override
        {
            i.m_online->SkorYaz(seat, i.m_ortak.PuanToplamVer(seat) + puan);
        }
        bool esli() const override { return false; }
        int32_t skoruVer(uint8_t seat) const override { return i.m_ortak.PuanToplamVer(seat); }
        void skoraEkle(uint8_t seat, int32_t ek, bool sifirAltinaInmez) override
        {
            int32_t v = i.m_ortak.PuanToplamVer(seat) + ek;
            if (sifirAltinaInmez && v < 0)
                v = 0;
            i.m_online->SkorYaz(seat, v);
        }
        QString nick(uint8_t) const override { return QString(); }
        void oyunBittiIsaretle() override {}
        void skorNickIsiklandir(uint8_t) override {}
        void yeniEliBekliyorumSureBariniDurdur() override {}
        okeyyonetici::DereceBilgisi dereceBilgisi(uint8_t) const override { return {}; }
        uint8_t bitisleIlgili() const override { return uint8_t(std::clamp(i.m_uzunluk, 0, 255)); }
    };
    YoneticiBaglam m_yoneticiBaglam{*this};
    std::unique_ptr<OnlineMasaModeli> m_online;
    std::unique_ptr<TDMBaglantiIsleri> m_dmb;
    std::deque<uint8_t> m_adimlar;
    uint8_t m_sira = 7;
    bool m_basladi = false;
    bool m_bitti = false;
    bool m_cektim = false;
    bool m_sonBekleniyor = false; // the own discard ended the hand: its scores come back
    bool m_oynamaBekliyor = false;
    bool m_bozuk = false;
    bool m_elSonu = false;        // the hand ended; the next deal has not come yet
    int m_dusunmeMs = 0;
    int m_uzunluk = 3;            // the table's game length (Okey: each badge's start points)
    IstakaModel m_bitisRafi;      // the own finisher's rack as the finish packet carries it
    std::optional<uint8_t> m_elSonuDegeri; // the game manager's end of the own hand
    int m_olay = 0;               // moves and deals applied
    bool m_hataVerdi = false;     // a failure of this client is on the list
};

// One table of the service with its four clients.
class Masa
{
public:
    Masa(int indeks, const SimAyarlar &ay, SimSonuc &sonuc) : indeks(indeks), oda(indeks % kOdaSayisi), m_sonuc(sonuc)
    {
        for (uint8_t i = 0; i < 4; ++i)
            istemciler[i] = std::make_unique<Istemci>(*this, i, ay);
    }

    void gonderildi(int olay) { m_gonderim[olay] = simdiNs(); }
    void uygulandi(int olay)
    {
        const auto it = m_gonderim.find(olay);
        if (it != m_gonderim.end())
            m_sonuc.aktarimMs.push_back(double(simdiNs() - it->second) / 1e6);
    }
    void hamleSay() { ++m_sonuc.hamleler; }
    void acilisSay(size_t tas)
    {
        ++m_sonuc.acilislar;
        m_sonuc.acilanTaslar += long(tas);
    }
    void kaydet(int olay, uint8_t yer, std::vector<uint32_t> k)
    {
        auto &e = m_kayitlar[olay];
        e.first[yer] = std::move(k);
        e.second |= 1u << yer;
        if (e.second != 0xF)
            return;
        for (uint8_t i = 1; i < 4; ++i)
            if (e.first[i] != e.first[0] && !m_farkBildirildi) {
                m_farkBildirildi = true; // the first difference only: the later moves differ too
                hata("table " + std::to_string(indeks) + " move " + std::to_string(olay) + ": seat " +
                     std::to_string(i) + " shows another table than seat 0");
                break;
            }
        ++m_sonuc.karsilastirmalar;
        m_kayitlar.erase(olay);
        m_gonderim.erase(olay);
    }
    void hata(const std::string &m)
    {
        if (m_sonuc.hatalar.size() < kHataSiniri)
            m_sonuc.hatalar.push_back(m);
    }
    bool oyunBitti() const
    {
        for (const auto &i : istemciler)
            if (!i->oyunBitti())
                return false;
        return true;
    }
    size_t acikKayit() const { return m_kayitlar.size(); }
    // The moves some but not all four clients have recorded.
    std::vector<int> acikOlaylar() const
    {
        std::vector<int> v;
        for (const auto &[olay, kayit] : m_kayitlar)
            v.push_back(olay);
        return v;
    }
    bool acikMi(int olay) const { return m_kayitlar.count(olay) != 0; }
    void yeniOyun()
    {
        m_kayitlar.clear();
        m_gonderim.clear();
        for (auto &i : istemciler)
            i->yeniOyunaHazirlan();
    }

    int indeks;
    int oda;
    int numara = -1; // the service's table number
    int oynanan = 0;
    bool bitti = false;
    std::array<std::unique_ptr<Istemci>, 4> istemciler;

private:
    SimSonuc &m_sonuc;
    std::map<int, std::pair<std::array<std::vector<uint32_t>, 4>, unsigned>> m_kayitlar;
    std::map<int, int64_t> m_gonderim;
    bool m_farkBildirildi = false; // this table's first difference is on the list
};

Istemci::Istemci(Masa &masa, uint8_t yer, const SimAyarlar &ay)
    : m_tablo(masa), m_yer(yer), m_tur(ay.tur), m_masa(ay.tur, true), m_ortak(ay.tur, true),
      m_bozuk(ay.bozulanMasa == masa.indeks && yer == 3), m_dusunmeMs(std::max(0, ay.dusunmeMs)),
      m_uzunluk(ay.eller), m_bitisRafi(ay.tur, &m_masa.piles())
{
    m_masa.raf(0).yerlesimAyarla(rackGeometrySabit(20));
    m_ortak.setBitisleIlgili(ay.eller);
    m_ortak.setBaglam(&m_ortakBaglam);
    m_online = std::make_unique<OnlineMasaModeli>(m_masa, m_ortak, static_cast<IOnlineTasAnimasyonu &>(*this),
                                                  m_baglam);
    m_masa.alan().setBenimIstakam(&m_masa.raf(0));

    m_masa.yonetici().setBaglam(&m_yoneticiBaglam);

    TOturumAyarlari o;
    o.alinanIPyebaglanMs = 1;
    o.koparttimer2Ms = 1;
    o.waittimer2Ms = 1;
    m_dmb = std::make_unique<TDMBaglantiIsleri>(nullptr, xx101, xxMac, TOturumBaglari{*this, *this, *this},
                                                ay.gonderBeklemeMs, std::move(o));
}

Istemci::~Istemci() { m_dmb.reset(); }

// Only a client's first failure is kept: a client that went wrong repeats it at every later
// check and would crowd out the other clients' and the comparisons' failures.
void Istemci::hata(const std::string &m)
{
    if (m_hataVerdi)
        return;
    m_hataVerdi = true;
    m_tablo.hata("table " + std::to_string(m_tablo.indeks) + " seat " + std::to_string(m_yer) + ": " + m);
}

std::vector<uint32_t> Istemci::kayit() const
{
    std::vector<uint32_t> k;
    const CekilecekVeAtilanTaslarModel &p = m_masa.piles();
    k.push_back(0xD0000000u);
    for (const OkeyTile &t : p.gostergeListesi())
        k.push_back(deger(t.deger()));
    k.push_back(0xD1000000u);
    for (const OkeyTile &t : p.cekilecekler())
        k.push_back(deger(t.deger()));
    for (uint8_t s = 0; s < 4; ++s) {
        k.push_back(0xA0000000u + s);
        for (const OkeyTile &t : p.atilanlar(p.ekranYeri(s)))
            k.push_back(deger(t.deger()));
    }
    std::vector<uint32_t> alan;
    for (const OkeyTile &t : m_masa.alan().tumTaslar()) {
        const TSatirSutun h = m_masa.alan().hucresiniBul(t.id);
        alan.push_back(uint32_t(h.satir & 0xFF) << 24 | uint32_t(h.sutun & 0xFF) << 16 | deger(t.deger()));
    }
    std::sort(alan.begin(), alan.end());
    k.push_back(0xB0000000u);
    k.insert(k.end(), alan.begin(), alan.end());
    k.push_back(0xC0000000u + m_sira);
    k.push_back(uint32_t(m_ortak.kacinciEl()));
    k.push_back(m_basladi ? 1 : 0);
    for (int32_t v : m_ortak.PuanToplamlari())
        k.push_back(uint32_t(v));
    for (uint8_t s = 0; s < 4; ++s)
        k.push_back(m_ortak.getSeriActiCiftActi(s));
    return k;
}

// The offline simulator's invariants, as far as one client sees the table.
void Istemci::kontrol(const char *nerede)
{
    if (m_online->reddedilen() != 0) {
        hata(std::string("the table refused a packet (") + nerede + ")");
        return;
    }
    const int tam = okeyyonetici::elTasSayisi(m_tur) + 1;
    const int raf = m_masa.raf(0).TasSayisiVer();
    if (raf > tam)
        hata("the own rack holds " + std::to_string(raf) + " tiles");
    std::map<uint32_t, int> kopya;
    int gorunen = 0;
    auto say = [&](const std::vector<OkeyTile> &v) {
        for (const OkeyTile &t : v) {
            ++gorunen;
            ++kopya[deger(t.deger())];
        }
    };
    say(m_masa.piles().tumTaslar());
    say(m_masa.alan().tumTaslar());
    say(m_masa.raf(0).TumTaslariVer(false));
    for (const auto &[v, n] : kopya)
        if (n > 2) {
            hata(std::string("three copies of a value in sight (") + nerede + ")");
            break;
        }
    if (!m_basladi)
        return;
    int gizli = 0;
    for (uint8_t s = 0; s < 4; ++s) {
        if (s == m_yer)
            continue;
        const int n = m_online->elTasSayisi(s);
        if (n < 0 || n > tam) {
            hata("seat " + std::to_string(s) + " holds " + std::to_string(n) + " tiles");
            return;
        }
        gizli += n;
    }
    if (gorunen + gizli != kTasToplam)
        hata(std::string("tiles not conserved: ") + std::to_string(gorunen) + " in sight, " + std::to_string(gizli) +
             " hidden (" + nerede + ")");
    if (m_sira > 3)
        hata("nobody has the turn in a running game");
}

void Istemci::adimlariYurut()
{
    for (int n = 0; !m_adimlar.empty() && n < 64; ++n) {
        const uint8_t k = m_adimlar.front();
        m_adimlar.pop_front();
        m_online->PaketIsleProc(false, k, nullptr);
    }
}

void Istemci::paket(bool oyunpaketi, uint8_t kod, TStreamPtr s)
{
    if (!oyunpaketi || !s)
        return;
    const bool okey = okeyKurallari();
    const bool hamle = kod == OkeyPaket::kCekti || kod == OkeyPaket::kYanaAtti ||
                       kod == OkeyPaket::kAcmaAlaninaKoy ||
                       (okey && (kod == OkeyPaket::kBitti || kod == OkeyPaket::kGostergeGoster));
    const bool dagitim = kod == OkeyPaket::kYeniEl;
    if (!hamle && !dagitim)
        return; // room traffic of the table (seats, options): not the game's
    const bool sonum = !okey && m_sonBekleniyor && kod == OkeyPaket::kYanaAtti;
    const bool yeniOlay = !sonum;
    const int olay = yeniOlay ? ++m_olay : m_olay;
    // A discard that ends the hand (its hand-state byte): nobody moves until the next deal.
    if (!okey && kod == OkeyPaket::kYanaAtti) {
        const size_t el = size_t(s->position()) + 3;
        if (el < size_t(s->bytes().size()) && uint8_t(s->bytes()[el]) != 0)
            m_elSonu = true;
    }
    if (dagitim)
        m_elSonu = false;
    const bool oyunVardi = m_basladi;
    if (!m_online->PaketIsleProc(true, kod, s.get())) {
        hata("packet " + std::to_string(kod) + " refused");
        return;
    }
    adimlariYurut();
    // Okey rules: each badge starts a game with the table's start points.
    if (dagitim && !oyunVardi && m_tur == OTOkey)
        for (uint8_t i = 0; i < 4; ++i)
            m_online->SkorYaz(i, m_uzunluk);
    // Okey and VAT rules: a finish, or a discard that emptied the pile, ends the hand.
    if (okey && (kod == OkeyPaket::kBitti ||
                 (kod == OkeyPaket::kYanaAtti && m_masa.piles().CekilecekTasAdetVer() == 0)))
        m_elSonu = true;
    if (dagitim && m_bozuk) {
        m_bozuk = false;
        m_online->PaketIsleProc(false, OnlineAdim::kCekilenTasiSil, nullptr);
        adimlariYurut();
    }
    m_sonBekleniyor = false;
    if (dagitim)
        m_cektim = m_sira == m_yer;
    if (hamle && !sonum)
        m_tablo.uygulandi(olay);
    kontrol(dagitim ? "deal" : kod == OkeyPaket::kCekti ? "relayed draw" : "relayed move");
    m_tablo.kaydet(olay, m_yer, kayit());
    sonra();
}

void Istemci::sonra()
{
    if (!m_basladi || m_sira != m_yer || m_oynamaBekliyor || m_sonBekleniyor || m_elSonu)
        return;
    m_oynamaBekliyor = true;
    QTimer::singleShot(m_dusunmeMs, m_dmb.get(), [this] {
        m_oynamaBekliyor = false;
        oyna();
    });
}

// The own turn: a draw from the pile (unless the seat starts the hand), the rack arranged as
// the computer player arranges it, and its discard.
void Istemci::oyna()
{
    if (!m_basladi || m_sira != m_yer || m_sonBekleniyor || m_elSonu)
        return;
    CekilecekVeAtilanTaslarModel &p = m_masa.piles();
    IstakaModel &raf = m_masa.raf(0);
    if (okeyKurallari())
        gostergeyiGoster();
    if (!m_cektim) {
        if (p.CekilecekTasAdetVer() == 0) {
            hata("the turn came with an empty pile");
            return;
        }
        const int olay = ++m_olay;
        m_tablo.gonderildi(olay);
        m_tablo.hamleSay();
        m_dmb->Gonder(std::make_shared<TMemoryStream>(std::vector<uint8_t>{OkeyPaket::kCekti}));
        if (!p.YerdekiCekilecekTaslardanCikartIstakayaEkle(raf)) {
            hata("the own draw found no tile");
            return;
        }
        m_masa.yonetici().setYerdenCektim(true);
        m_masa.yonetici().setGostergeGostereBilirim(false);
        m_cektim = true;
        kontrol("own draw");
        m_tablo.kaydet(olay, m_yer, kayit());
    }
    if (okeyKurallari() && bitirmeyiDene())
        return;
    const uint8_t acti = m_tur == OT101 && m_ortak.getSeriActiCiftActi(m_yer) == 0 ? acilisYap() : 0;
    bool tamam = false;
    uint8_t eksik = 0;
    std::vector<OkeyTile> artan;
    ArrangeRackBestMelds(raf, p, tamam, artan, eksik);
    std::optional<OkeyTile> at = offline::AticakDuzgunTasKaliyormu(artan, raf, m_masa.alan());
    if (!at)
        at = offline::TumTaslardanUygunOlaniBul(raf, m_masa.alan());
    if (!at) {
        const std::vector<OkeyTile> hepsi = raf.TumTaslariVer(false);
        if (hepsi.empty()) {
            hata("nothing to discard");
            return;
        }
        at = hepsi.front();
    }
    const TRakamRenk v = at->deger();
    const int olay = ++m_olay;
    m_tablo.gonderildi(olay);
    m_tablo.hamleSay();
    if (!okeyKurallari()) {
        std::vector<uint8_t> paket{OkeyPaket::kYanaAtti, v.rakam, v.renk, acti, 0, 0};
        if (m_tur == OT51)
            paket.push_back(0);
        m_dmb->Gonder(std::make_shared<TMemoryStream>(std::move(paket)));
        if (acti != 0)
            m_ortak.SetSeriCiftActi(m_yer, acti); // the others mark it with the discard
    }
    const TSatirSutun h = raf.hucresiniBul(at->id);
    if (h.gecerli())
        raf.BuSatirSutunuNilYap(h.satir, h.sutun);
    p.TasiIstakadanYanaAttim(*at, nullptr);
    // Okey and VAT rules: the game manager sends the discard (VAT: with the rack's penalty).
    if (okeyKurallari())
        m_masa.yonetici().DiscardTileOkey(*at);
    m_online->OnlineSirayiGecir();
    m_cektim = false;
    if (okeyKurallari()) {
        if (p.CekilecekTasAdetVer() == 0)
            elBittiOkey();
        kontrol("own discard");
        m_tablo.kaydet(olay, m_yer, kayit());
        return;
    }
    // The referee ends the hand on an empty rack or pile; the hand's scores come back.
    if (p.CekilecekTasAdetVer() == 0 || raf.TasSayisiVer() == 0) {
        m_sonBekleniyor = true;
        return;
    }
    kontrol("own discard");
    m_tablo.kaydet(olay, m_yer, kayit());
}

// The indicator show in the own first circuit, when the rack holds the indicator's twin: the
// game manager's drop on the pile (packet 32, the badges).
void Istemci::gostergeyiGoster()
{
    okeyyonetici::OkeyYoneticiModel &y = m_masa.yonetici();
    if (!y.getElinIlkturu())
        return;
    IstakaModel &raf = m_masa.raf(0);
    for (const OkeyTile &t : raf.TumTaslariVer(false)) {
        if (!m_masa.piles().BuGostergeMi(t.deger()))
            continue;
        const int olay = ++m_olay;
        m_tablo.gonderildi(olay);
        m_tablo.hamleSay();
        if (y.DropOnPile(m_yer, raf, t) != okeyyonetici::OkeyYoneticiModel::PileDrop::Gosterge) {
            hata("the own indicator show was not taken");
            return;
        }
        kontrol("own indicator show");
        m_tablo.kaydet(olay, m_yer, kayit());
        return;
    }
}

// The own finish when one tile out leaves a rack of melds (runs and sets, else seven pairs):
// the finisher's rack laid out as the packet carries it, then the game manager's drop on the
// pile (packet 30, the badges, the end of the hand).
bool Istemci::bitirmeyiDene()
{
    okeyyonetici::OkeyYoneticiModel &y = m_masa.yonetici();
    IstakaModel &raf = m_masa.raf(0);
    bool tamam = false;
    uint8_t eksik = 0;
    std::vector<OkeyTile> artan;
    ArrangeRackBestMelds(raf, m_masa.piles(), tamam, artan, eksik);
    auto dene = [&]() {
        std::vector<OkeyTile> taslar = raf.TumTaslariVer(false);
        std::stable_sort(taslar.begin(), taslar.end(),
                         [&](const OkeyTile &a, const OkeyTile &b) { return raf.okeyMi(a) < raf.okeyMi(b); });
        for (const OkeyTile &t : taslar) {
            int puan = 0;
            if (!raf.TumPerlerUygunMu(t.id, puan) || !offline::BitisIstakasiDiz(raf, t.id, m_bitisRafi))
                continue;
            const int olay = ++m_olay;
            m_tablo.gonderildi(olay);
            m_tablo.hamleSay();
            m_elSonuDegeri.reset();
            y.setGostergeGostereBilirim(false);
            if (y.DropOnPile(m_yer, m_bitisRafi, t) != okeyyonetici::OkeyYoneticiModel::PileDrop::Bitis) {
                hata("the own finish was not taken");
                return true;
            }
            // Okey: the game ends when a badge is empty; VAT: the finishing points are the own.
            if (m_tur == OTOkey && m_elSonuDegeri.value_or(0) != 0) {
                m_basladi = false;
                m_bitti = true;
            } else {
                if (m_tur == OTVirovIzud)
                    m_online->SkorYaz(m_yer, m_ortak.PuanToplamVer(m_yer) + m_elSonuDegeri.value_or(0));
                elBittiOkey();
            }
            m_cektim = false;
            kontrol("own finish");
            m_tablo.kaydet(olay, m_yer, kayit());
            return true;
        }
        return false;
    };
    return dene() || (offline::CiftDiz(raf) && dene());
}

uint8_t Istemci::acilisYap()
{
    const CekilecekVeAtilanTaslarModel &p = m_masa.piles();
    IstakaModel &raf = m_masa.raf(0);
    acma::AcmaAlaniModel &alan = m_masa.alan();
    offline::BilgisayarGorusu g;
    g.tur = m_tur;
    g.seat = m_yer;
    for (const OkeyTile &t : p.gostergeListesi())
        g.deste.push_back(t.deger());
    for (const OkeyTile &t : p.cekilecekler())
        g.deste.push_back(t.deger());
    for (const OkeyTile &t : raf.TumTaslariVer(false))
        g.raf.push_back(t.deger());
    for (uint8_t s = 0; s < 4; ++s)
        for (const OkeyTile &t : p.atilanlar(p.ekranYeri(s)))
            g.atilanlar[s].push_back(t.deger());
    const auto perler = offline::BilgisayarAcilisi(g);
    if (!perler)
        return 0;
    std::vector<std::pair<uint8_t, uint8_t>> dolu;
    for (const OkeyTile &t : alan.tumTaslar()) {
        const TSatirSutun h = alan.hucresiniBul(t.id);
        dolu.push_back({uint8_t(h.sutun), uint8_t(h.satir)});
    }
    const auto yerler = offline::AcilisYerleri(*perler, dolu);
    if (!yerler)
        return 0;
    // Each tile as the program lays it: packet 144 (one tile, part of this turn's opening),
    // the tile from the rack onto the area, lit as laid this turn.
    for (const offline::AlanTasi &a : *yerler) {
        const OkeyTile *t = raf.BuTastanVer(a.tas);
        if (!t) {
            hata("the opening names a tile the rack does not hold");
            return 0;
        }
        const TileId id = t->id;
        const int olay = ++m_olay;
        m_tablo.gonderildi(olay);
        m_tablo.hamleSay();
        m_dmb->Gonder(std::make_shared<TMemoryStream>(
            std::vector<uint8_t>{OkeyPaket::kAcmaAlaninaKoy, 0, 1, a.satir, a.sutun, a.tas.rakam, a.tas.renk, 0}));
        raf.buTasiIstakadanCikart(id);
        if (const OkeyTile *yeni = alan.AcmaAlaniTasiOlustur(true, a.sutun, a.satir, a.tas, alan.okeyMi(a.tas)))
            alan.OTurAcilanlaraEkle(yeni->id);
        kontrol("own lay");
        m_tablo.kaydet(olay, m_yer, kayit());
    }
    m_tablo.acilisSay(yerler->size());
    return 1;
}

// The end of a hand without a game end under the Okey and VAT rules, as the table counts it:
// VAT ends the game after its hands; otherwise the hand count goes on and the next deal comes.
void Istemci::elBittiOkey()
{
    if (m_tur == OTVirovIzud && m_ortak.kacinciEl() >= m_uzunluk) {
        m_basladi = false;
        m_bitti = true;
        return;
    }
    m_ortak.elArttir();
    m_elSonu = true;
}

// The referee's view of a finished game against each client's.
void referleKarsilastir(localsvc::LocalServiceThread &servis, Masa &m, const SimAyarlar &ay, SimSonuc &sonuc)
{
    struct Hakemden
    {
        bool var = false, bitti = false;
        int el = 0;
        std::array<std::vector<TRakamRenk>, 4> raflar;
        std::vector<std::array<int32_t, 4>> puanlar;
        std::array<int32_t, 4> skorlar{};
        int bitis = 0, gosterge = 0;
    } h;
    servis.call([&](localsvc::LocalService &s) {
        const localsvc::MasaOyunu *g = s.gameServer(kSunucu).tableGame(m.oda, uint8_t(m.numara));
        if (!g)
            return;
        h.var = true;
        h.bitti = g->hakem().oyunBitti();
        h.el = g->hakem().kacinciEl();
        for (uint8_t i = 0; i < 4; ++i)
            h.raflar[i] = g->hakem().raf(i);
        h.puanlar = g->hakem().puanlar();
        h.skorlar = g->hakem().skorlar();
        h.bitis = g->hakem().bitisSayisi();
        h.gosterge = g->hakem().gostergeSayisi();
    });
    auto hata = [&](const std::string &x) {
        if (sonuc.hatalar.size() < kHataSiniri)
            sonuc.hatalar.push_back("table " + std::to_string(m.indeks) + ": " + x);
    };
    if (!h.var || !h.bitti)
        return hata("the referee has no finished game");
    const bool okey = ay.tur == OTOkey || ay.tur == OTVirovIzud;
    // An Okey game runs until a badge is empty, the others for the table's hands.
    if (ay.tur != OTOkey && h.el != ay.eller && h.el != int(m.istemciler[0]->ortak().getBitisleIlgili()))
        hata("the game ended after " + std::to_string(h.el) + " hands");
    sonuc.eller += h.el;
    sonuc.bitisler += h.bitis;
    sonuc.gostergeler += h.gosterge;
    // The score grid has a row per hand up to its last one; a longer Okey game counts on in it.
    const int satir = std::min(h.el, okey ? 11 : h.el);
    for (uint8_t i = 0; i < 4; ++i) {
        const Istemci &c = *m.istemciler[i];
        std::vector<uint32_t> a, b;
        for (const OkeyTile &t : c.raf().TumTaslariVer(false))
            a.push_back(deger(t.deger()));
        for (TRakamRenk v : h.raflar[i])
            b.push_back(deger(v));
        std::sort(a.begin(), a.end());
        std::sort(b.begin(), b.end());
        if (a != b)
            hata("seat " + std::to_string(i) + "'s rack differs from the referee's");
        if (c.ortak().kacinciEl() != satir)
            hata("seat " + std::to_string(i) + " counts " + std::to_string(c.ortak().kacinciEl()) + " hands");
        if (okey) {
            // The badges: Okey from the start points down, VAT the points gathered.
            for (uint8_t s = 0; s < 4; ++s)
                if (c.ortak().PuanToplamVer(s) != h.skorlar[s])
                    hata("seat " + std::to_string(i) + " shows " + std::to_string(c.ortak().PuanToplamVer(s)) +
                         " on badge " + std::to_string(s) + ", the referee " + std::to_string(h.skorlar[s]));
            continue;
        }
        for (int el = 1; el <= int(h.puanlar.size()); ++el)
            for (uint8_t s = 0; s < 4; ++s)
                if (c.ortak().herElPuan(s, el) != h.puanlar[size_t(el - 1)][s]) {
                    hata("seat " + std::to_string(i) + "'s score grid differs from the referee's in hand " +
                         std::to_string(el));
                    el = int(h.puanlar.size()) + 1;
                    break;
                }
    }
}

} // namespace

double SimSonuc::yuzdelik(double p) const
{
    if (aktarimMs.empty())
        return 0;
    std::vector<double> v = aktarimMs;
    std::sort(v.begin(), v.end());
    const size_t i = std::min(v.size() - 1, size_t(p / 100.0 * double(v.size() - 1) + 0.5));
    return v[i];
}

SimSonuc Calistir(const SimAyarlar &ay)
{
    SimSonuc sonuc;
    auto hata = [&](const std::string &m) {
        if (sonuc.hatalar.size() < kHataSiniri)
            sonuc.hatalar.push_back(m);
    };
    const int sinirMs = ay.zamanAsimiSn * 1000;
    localsvc::ServiceOptions o;
    o.seed = ay.tohum;
    o.usersPerServer = 0;
    o.roomCapacity = 255;
    o.keepAliveMs = 60000;
    // Every headless client comes from this one address.
    o.connectionsPerAddress = localsvc::GameServer::kMaxConnections;
    o.waitingPerAddress = localsvc::GameServer::kMaxConnections;
    localsvc::LocalServiceThread servis(o);
    QString neden;
    if (!servis.start(&neden)) {
        hata("the local service did not start: " + neden.toStdString());
        return sonuc;
    }
    servis.endpoints().applyToEnvironment();

    std::vector<std::unique_ptr<Masa>> masalar;
    for (int i = 0; i < ay.masalar; ++i)
        masalar.push_back(std::make_unique<Masa>(i, ay, sonuc));
    auto herkes = [&](const std::function<bool(Istemci &)> &f) {
        for (auto &m : masalar)
            for (auto &c : m->istemciler)
                if (!f(*c))
                    return false;
        return true;
    };
    // Log in as guests and enter the table's room. The address hosts take a few connections at
    // a time: the clients ask them in small groups.
    std::vector<Istemci *> hepsi;
    for (auto &m : masalar)
        for (auto &c : m->istemciler)
            hepsi.push_back(c.get());
    constexpr size_t kGrup = 8;
    for (size_t i = 0; i < hepsi.size(); i += kGrup) {
        const size_t son = std::min(hepsi.size(), i + kGrup);
        for (size_t j = i; j < son; ++j)
            hepsi[j]->oturum().BaglantiBaslangic();
        auto grupHazir = [&] {
            for (size_t j = i; j < son; ++j)
                if (!hepsi[j]->sunucuListesi || hepsi[j]->oturum().AnaClientThreadVarMi())
                    return false;
            return true;
        };
        if (!bekle(grupHazir, sinirMs))
            return hata("no server list reached every client"), sonuc;
    }
    bool listeVar = herkes([](Istemci &c) {
        const TServerlarBilgi l = c.oturum().GetServerlarBilgi();
        if (int(l.size()) <= kSunucu)
            return false;
        c.oturum().BuServerSecildiBaglan(l[kSunucu].Ip, l[kSunucu].Port);
        return true;
    });
    if (!listeVar)
        return hata("the server list is too short"), sonuc;
    if (!bekle([&] { return herkes([](Istemci &c) { return c.baglandi || c.baglantiHatasi; }); }, sinirMs) ||
        !herkes([](Istemci &c) { return c.baglandi; }))
        return hata("a client did not connect"), sonuc;
    herkes([](Istemci &c) {
        MisafirGirisiGonder(c.oturum());
        return true;
    });
    if (!bekle([&] { return herkes([](Istemci &c) { return c.odaListesiBitti; }); }, sinirMs))
        return hata("a login got no room list"), sonuc;
    for (auto &m : masalar)
        for (auto &c : m->istemciler) {
            if (c->odalar.size() <= m->oda)
                return hata("the room list is too short"), sonuc;
            OdayaGirisGonder(c->oturum(), c->odalar.at(m->oda), uint8_t(m->oda));
        }
    if (!bekle([&] { return herkes([](Istemci &c) { return c.odada; }); }, sinirMs))
        return hata("a client did not enter its room"), sonuc;
    // Each table: the first client opens it, the others sit down.
    bool oturdu = true;
    servis.call([&](localsvc::LocalService &s) {
        localsvc::GameServer &gs = s.gameServer(kSunucu);
        for (auto &m : masalar) {
            localsvc::TableOptions to;
            to.length = uint8_t(std::clamp(ay.eller, 1, 255));
            to.game = ay.tur;
            to.penalties = 1; // Okey and VAT: the indicator show
            to.seed = ay.tohum * 1000003ull + uint64_t(m->indeks) * 7919ull + 1;
            m->numara = gs.openTable(m->oda, m->istemciler[0]->nick(), to);
            if (m->numara < 0) {
                oturdu = false;
                continue;
            }
            for (uint8_t i = 1; i < 4; ++i)
                oturdu = gs.sitsAt(m->oda, m->istemciler[i]->nick(), uint8_t(m->numara), i) && oturdu;
            // The owner sits at seat 0 when he opens.
            oturdu = gs.tableSeats(m->oda, uint8_t(m->numara)).value(0) == m->istemciler[0]->nick() && oturdu;
        }
    });
    if (!oturdu)
        return hata("the tables could not be filled"), sonuc;

    // The games: each table starts its next game when the last one ended and was checked.
    const double cpu0 = cpuSn();
    QElapsedTimer saat;
    saat.start();
    for (auto &m : masalar)
        OyunuBaslatGonder(m->istemciler[0]->oturum());
    // A failure ends the run once the moves in flight at that moment have reached all four
    // clients of their table and were compared: what a run reports then does not depend on
    // how the clients' threads were scheduled (one client's own check and the comparison of
    // the same move are both on the list).
    // A client that refused the move never records it: after 10 s the run ends anyway.
    std::optional<std::vector<std::pair<Masa *, int>>> hataAnindaAcik;
    QElapsedTimer hataSaati;
    auto hataSonrasiTamam = [&] {
        if (!hataAnindaAcik) {
            hataSaati.start();
            hataAnindaAcik.emplace();
            for (auto &m : masalar)
                for (int olay : m->acikOlaylar())
                    hataAnindaAcik->emplace_back(m.get(), olay);
        }
        if (hataSaati.elapsed() > 10000)
            return true;
        for (const auto &[m, olay] : *hataAnindaAcik)
            if (m->acikMi(olay) && !m->oyunBitti())
                return false;
        return true;
    };
    const bool bitti = bekle(
        [&] {
            if (!sonuc.hatalar.empty())
                return hataSonrasiTamam();
            bool hepsi = true;
            for (auto &m : masalar) {
                if (m->bitti)
                    continue;
                if (m->oyunBitti()) {
                    if (m->acikKayit() != 0)
                        hata("table " + std::to_string(m->indeks) + ": a move not applied by every client");
                    referleKarsilastir(servis, *m, ay, sonuc);
                    ++m->oynanan;
                    ++sonuc.oyunlar;
                    if (m->oynanan >= ay.oyunlar || !sonuc.hatalar.empty()) {
                        m->bitti = true;
                        continue;
                    }
                    m->yeniOyun();
                    OyunuBaslatGonder(m->istemciler[0]->oturum());
                }
                hepsi = false;
            }
            return hepsi || (!sonuc.hatalar.empty() && hataSonrasiTamam());
        },
        sinirMs);
    sonuc.sureSn = double(saat.nsecsElapsed()) / 1e9;
    sonuc.cpuSn = cpuSn() - cpu0;
    if (!bitti) {
        hata("the games did not finish in time");
        int gosterilen = 0;
        for (auto &m : masalar)
            if (!m->bitti && gosterilen++ < 3)
                for (auto &c : m->istemciler)
                    sonuc.hatalar.push_back("  table " + std::to_string(m->indeks) + " game " +
                                            std::to_string(m->oynanan + 1) + ": " + c->durum());
    }
    masalar.clear();
    servis.stop();
    return sonuc;
}

} // namespace onlinesim
