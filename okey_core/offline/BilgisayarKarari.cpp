#include "okey_core/offline/BilgisayarKarari.h"

#include "okey_core/HandEvaluator.h"
#include "okey_core/OkeyCoreLog.h"
#include "okey_core/manager/OkeyYoneticiModel.h"
#include "okey_core/manager/AcmaAlaniModel.h"
#include "okey_core/model/RackLayout.h"
#include "okey_core/offline/OfflineOyun.h"
#include "okey_core/table/MasaModeli.h"

#include <algorithm>

namespace offline {

namespace {

constexpr int kBitisHucre = 14; // cells a row of the finish packet's rack

TOkeyOyunTur turu(TOkeyOyunTur t)
{
    return t == OT51 || t == OTOkey || t == OTVirovIzud ? t : OT101;
}

// The seat's rack arranged by the hand evaluator; its leftovers to `artanlar`, the complete
// flag and the incomplete melds to `tamam` and `eksik`.
void diz(MasaModeli &m, uint8_t seat, std::vector<OkeyTile> &artanlar, bool &tamam, uint8_t &eksik)
{
    ArrangeRackBestMelds(m.raf(seat), m.piles(), tamam, artanlar, eksik);
}

void diz(MasaModeli &m, uint8_t seat, std::vector<OkeyTile> &artanlar)
{
    bool tamam = false;
    uint8_t eksik = 0;
    diz(m, seat, artanlar, tamam, eksik);
}

bool okeyKurallari(TOkeyOyunTur t) { return t == OTOkey || t == OTVirovIzud; }

// A group of the rack that the opening with runs lays (SeriAcProc: three cells or more, a run or
// a set) holds a tile of the value.
bool acilistaLanir(const IstakaModel &raf, TRakamRenk v)
{
    for (const TPerlerBaslangicBitis &g : raf.TumPerleriBaslangicBitisListeOlarakVer()) {
        int xx = 0;
        if (g.bitis - g.baslangic + 1 < 3 || !raf.GrupMu2(g.kat, g.baslangic, g.bitis, xx) || xx < 4 || xx > 6)
            continue;
        for (int c = g.baslangic; c <= g.bitis; ++c)
            if (const OkeyTile *t = raf.TasVer(g.kat, c); t && t->deger() == v)
                return true;
    }
    return false;
}

// The table of a computer seat's trial of a move (AtisIzniKalir): it answers as the seat's own
// table and shows, sends and books nothing.
class DenemeMasasi final : public acma::IAcmaAlaniBaglam
{
public:
    DenemeMasasi(const acma::IAcmaAlaniBaglam *masa, uint8_t acti, const AlisDurumu &alis)
        : m_ciftAcanVar(masa && masa->ciftAcmisBiriVarMi()), m_acti(acti), m_alis(alis)
    {
    }
    uint8_t seriCiftActi() const override { return m_acti; }
    bool ciftAcmisBiriVarMi() const override { return m_ciftAcanVar; }
    bool oyuncuyumVeSiraBende() const override { return true; }
    bool cektimMi() const override { return m_alis.cekti(); }
    TRakamRenk soldanAlinan() const override { return m_alis.soldan; }
    bool cezaliMi() const override { return false; }
    bool onlineMi() const override { return false; }
    void klasikCezaYedi() override {}
    void paketGonder(TStreamPtr) override {}
    void balon(const QString &, int) override {}
    void kacActiBalonu(const QString &, int) override {}
    void okeyIsleSor() override {}

private:
    bool m_ciftAcanVar;
    uint8_t m_acti;
    AlisDurumu m_alis;
};

// The table a computer turn on a view is played at: nothing is shown, only the turn's take and
// discard are noted (the opening area's moves come as packets).
class GorusMasasi final : public IOfflineOlaylar
{
public:
    explicit GorusMasasi(BilgisayarTuru &kayit) : m_kayit(kayit) {}
    void balon(const QString &, int) override {}
    void animasyon(Animasyon, uint8_t) override {}
    void skorNickIsiklandir(uint8_t) override {}
    void skorlar(const std::array<int32_t, 4> &) override {}
    void isaret(uint8_t, uint8_t) override {}
    void adim() override {}
    void aldi(uint8_t, const OkeyTile &, bool soldan) override
    {
        m_kayit.alis = soldan ? BilgisayarTuru::Alis::Sol : BilgisayarTuru::Alis::Deste;
    }
    void atti(uint8_t, const OkeyTile &tas) override { m_kayit.atilan = tas.deger(); }
    void elBitti(const ElSonuKaydi &) override {}
    void oyunBitti(const GameResult &) override {}
    void degisti() override {}
    void yanButonlar(bool) override {}
    void cekiyor(uint8_t, okeyyonetici::TasKaynak, int) override {}
    void sifirlaniyor(bool) override {}
    void islerTaslariGoster() override {}

private:
    BilgisayarTuru &m_kayit;
};

} // namespace

bool GorusuKur(MasaModeli &m, const BilgisayarGorusu &g)
{
    if (g.seat > 3)
        return false;
    CekilecekVeAtilanTaslarModel &p = m.piles();
    for (size_t i = 0; i < g.deste.size(); ++i)
        if (!p.YerdekiCekilecekTaslaraEkle(g.deste[i], i + 1 == g.deste.size()))
            return false;
    for (uint8_t s = 0; s < 4; ++s)
        for (TRakamRenk v : g.atilanlar[s])
            if (!p.OlusturAtilanTaslaraEkle(s, v))
                return false;
    IstakaModel &raf = m.raf(g.seat);
    raf.yerlesimAyarla(rackGeometrySabit(kBilgisayarRafHucre));
    const TRakamRenk okey = p.OkeyRakamRenkVer();
    // The rack's tiles taken from the left are among the seen ones (the same tiles).
    std::vector<OkeyTile> soldanAlinan;
    std::vector<TRakamRenk> soldan = g.soldanAlinanlar;
    std::vector<OkeyTile> taslar;
    for (TRakamRenk v : g.raf) {
        taslar.push_back(OkeyTile::make(v, TTIstaka, buOkeyMi(v, okey)));
        if (const auto it = std::find(soldan.begin(), soldan.end(), v); it != soldan.end()) {
            soldan.erase(it);
            soldanAlinan.push_back(taslar.back());
        }
    }
    std::vector<bool> kondu(taslar.size(), false);
    for (const AlanTasi &h : g.rafDuzeni) {
        if (h.satir < 1 || h.satir > 2 || h.sutun >= raf.hucreSayisi() || raf.TasVer(h.satir, h.sutun))
            continue;
        for (size_t i = 0; i < taslar.size(); ++i)
            if (!kondu[i] && taslar[i].deger() == h.tas) {
                kondu[i] = raf.BuSatirSutunaTasiKoy(h.satir, h.sutun, taslar[i]);
                break;
            }
    }
    for (size_t i = 0; i < taslar.size(); ++i)
        if (!kondu[i] && !raf.BosYereTasEkle(taslar[i]).gecerli())
            return false;
    // The seen tiles are the tiles themselves where they still lie: the indicator, the discard
    // piles and the rack's tiles taken from the left.
    std::vector<OkeyTile> yerde;
    for (uint8_t s = 0; s < 4; ++s)
        for (const OkeyTile &t : p.atilanlar(p.ekranYeri(s)))
            yerde.push_back(t);
    yerde.insert(yerde.end(), soldanAlinan.begin(), soldanAlinan.end());
    for (size_t i = 0; i < g.gorulenler.size(); ++i) {
        const TRakamRenk v = g.gorulenler[i];
        if (!isGecerliTas(v))
            return false;
        const OkeyTile *gosterge = p.GostergeTasiniVer();
        if (i == 0 && gosterge && gosterge->deger() == v) {
            p.cikanTaslaraEkle(*gosterge);
            continue;
        }
        const auto it = std::find_if(yerde.begin(), yerde.end(), [&](const OkeyTile &t) { return t.deger() == v; });
        if (it != yerde.end()) {
            p.cikanTaslaraEkle(*it);
            yerde.erase(it);
        } else {
            p.cikanTaslaraEkle(OkeyTile::make(v, TTYereAtilan));
        }
    }
    acma::AcmaAlaniModel &alan = m.alan();
    for (const AlanTasi &a : g.alan) {
        const bool buTur = std::find(g.buTurAcilanlar.begin(), g.buTurAcilanlar.end(), a) != g.buTurAcilanlar.end();
        const OkeyTile *t = alan.AcmaAlaniTasiOlustur(buTur, a.sutun, a.satir, a.tas, buOkeyMi(a.tas, okey));
        if (!t)
            return false;
        if (buTur)
            alan.OTurAcilanlaraEkle(t->id);
    }
    alan.SetSeriAcmaLimit(g.seriLimit);
    if (g.cekti) {
        okeyyonetici::OkeyYoneticiModel &y = m.yonetici();
        if (isGecerliTas(g.soldan)) {
            y.setYandanCektim(true);
            y.setSoldanAlinan(g.soldan);
        } else {
            y.setYerdenCektim(true);
        }
    }
    return true;
}

BilgisayarTuru BilgisayarTuruOyna(const BilgisayarGorusu &g)
{
    BilgisayarTuru kayit;
    if (g.seat > 3 || okeyKurallari(g.tur))
        return kayit;
    SanalSaat saat;
    GorusMasasi masa(kayit);
    OfflineAyarlar a;
    a.tur = g.tur;
    a.cezali = g.cezali;
    a.tohum = 0; // the draws only pick the animations
    a.gecikmeCarpani = 0;
    a.hamleTimerMs = 0;
    a.pollMs = 0;
    a.seat0Bilgisayar = true;
    OfflineOyun oyun(saat, masa, a);
    if (!oyun.gorusleOyna(g, kayit))
        return kayit;
    // The turn's steps at zero pauses; the clock stops with the turn (the next seat's move
    // timer is never run).
    constexpr int kEnFazlaAdim = 1000;
    for (int i = 0; i < kEnFazlaAdim && oyun.turSuruyor() && saat.adim(); ++i) {
    }
    if (oyun.turSuruyor())
        qCWarning(lcOkeyCore) << "computer turn on a view: the turn did not end";
    const IstakaModel &raf = oyun.raf(g.seat);
    for (int satir = 1; satir <= 2; ++satir)
        for (int sutun = 0; sutun < raf.hucreSayisi(); ++sutun)
            if (const OkeyTile *t = raf.TasVer(satir, sutun))
                kayit.raf.push_back({uint8_t(sutun), uint8_t(satir), t->deger()});
    return kayit;
}

// ---- the decisions on a table's models (the offline game plays these)

std::optional<OkeyTile> HighestSafeDiscard(const std::vector<OkeyTile> &liste, const IstakaModel &raf,
                                           const acma::AcmaAlaniModel &alan)
{
    std::optional<OkeyTile> en;
    int enRakam = -1;
    for (const OkeyTile &t : liste) {
        if (t.bos() || raf.okeyMi(t))
            continue;
        int tassay = 0, bolge = 0, satir = 0;
        if (alan.BuTasislertasti(t.deger(), tassay, bolge, satir, 3))
            continue;
        const int rakam = raf.degerVer(t).rakam;
        if (rakam > enRakam) {
            enRakam = rakam;
            en = t;
        }
    }
    return en;
}

namespace {
std::vector<OkeyTile> yasakDisinda(std::vector<OkeyTile> v, TRakamRenk yasak)
{
    v.erase(std::remove_if(v.begin(), v.end(), [yasak](const OkeyTile &t) { return t.deger() == yasak; }), v.end());
    return v;
}
} // namespace

std::optional<OkeyTile> AticakDuzgunTasKaliyormu(const std::vector<OkeyTile> &artanlar, const IstakaModel &raf,
                                                 const acma::AcmaAlaniModel &alan, TRakamRenk yasak)
{
    if (auto t = HighestSafeDiscard(yasakDisinda(artanlar, yasak), raf, alan))
        return t;
    return HighestSafeDiscard(yasakDisinda(raf.UctenKucukPerleriVer(), yasak), raf, alan);
}

std::optional<OkeyTile> TumTaslardanUygunOlaniBul(const IstakaModel &raf, const acma::AcmaAlaniModel &alan,
                                                  TRakamRenk yasak)
{
    return HighestSafeDiscard(yasakDisinda(raf.TumTaslariVer(false), yasak), raf, alan);
}

AtisSecimi AtilacakTasiSec(const std::vector<OkeyTile> &artanlar, const IstakaModel &raf, const acma::AcmaAlaniModel &alan,
                           TRakamRenk yasak)
{
    AtisSecimi r;
    r.tas = AticakDuzgunTasKaliyormu(artanlar, raf, alan, yasak);
    // A leftover that is no longer on the rack (laid since the arrangement) is no choice.
    if (r.tas && !raf.hucresiniBul(r.tas->id).gecerli())
        r.tas.reset();
    if (r.tas)
        return r;
    r.kademe = 1;
    r.tas = TumTaslardanUygunOlaniBul(raf, alan, yasak);
    if (r.tas)
        return r;
    r.kademe = 2;
    if (const std::vector<OkeyTile> izinli = yasakDisinda(raf.TumTaslariVer(false), yasak); !izinli.empty()) {
        r.tas = izinli.front();
        return r;
    }
    if (const OkeyTile *t = raf.BuldugunIlkTasiVer())
        r.tas = *t;
    return r;
}

bool BuTastanBuListedeBaskaVarMi(const OkeyTile &tas, const std::vector<OkeyTile> &liste)
{
    for (const OkeyTile &t : liste)
        if (t.id != tas.id && t.rakam == tas.rakam && t.renk == tas.renk)
            return true;
    return false;
}

bool CiftDiz(IstakaModel &raf)
{
    std::vector<OkeyTile> kalan = raf.TumTaslariVer(true, false);
    std::vector<OkeyTile> okeyler, tekler;
    std::vector<TileId> ciftTaslari; // the tiles laid as pairs
    bool sonuc = false;
    auto ikiliKoy = [&](const OkeyTile &a, const OkeyTile &b) {
        int satir = 0, sutun = 0;
        if (!raf.PerIcinBosYerVer(2, true, true, satir, sutun))
            return false;
        raf.BuSatirSutunaTasiKoy(satir, sutun, a);
        raf.BuSatirSutunaTasiKoy(satir, sutun + 1, b);
        ciftTaslari.push_back(a.id);
        ciftTaslari.push_back(b.id);
        return true;
    };
    // A tile of no pair goes into the first free cell that no pair tile stands beside, so that
    // each pair stays a group of two that the pairs' laying takes; the first free cell when the
    // rack has no such cell.
    auto ciftTasiMi = [&](int satir, int sutun) {
        const OkeyTile *t = sutun >= 0 && sutun < raf.hucreSayisi() ? raf.TasVer(satir, sutun) : nullptr;
        return t && std::find(ciftTaslari.begin(), ciftTaslari.end(), t->id) != ciftTaslari.end();
    };
    auto ciftlerdenAyriKoy = [&](const OkeyTile &t) {
        for (int satir = 1; satir <= 2; ++satir)
            for (int sutun = 0; sutun < raf.hucreSayisi(); ++sutun)
                if (!raf.TasVer(satir, sutun) && !ciftTasiMi(satir, sutun - 1) && !ciftTasiMi(satir, sutun + 1) &&
                    raf.BuSatirSutunaTasiKoy(satir, sutun, t))
                    return;
        raf.BosYereTasEkle(t);
    };
    while (!kalan.empty()) {
        const OkeyTile t = kalan.front();
        kalan.erase(kalan.begin());
        if (raf.okeyMi(t)) {
            okeyler.push_back(t);
            continue;
        }
        bool kondu = false;
        for (size_t i = 0; i < kalan.size(); ++i) {
            const OkeyTile &u = kalan[i];
            if (raf.okeyMi(u) || !(raf.degerVer(u) == raf.degerVer(t)))
                continue;
            if (ikiliKoy(t, u)) {
                kalan.erase(kalan.begin() + std::ptrdiff_t(i));
                kondu = true;
                sonuc = true;
                break;
            }
        }
        if (!kondu)
            tekler.push_back(t);
    }
    if (tekler.empty() && okeyler.size() == 2) {
        if (ikiliKoy(okeyler[0], okeyler[1])) {
            okeyler.clear();
            sonuc = true;
        }
    } else {
        while (!tekler.empty() && !okeyler.empty()) {
            if (!ikiliKoy(okeyler.front(), tekler.front()))
                break;
            okeyler.erase(okeyler.begin());
            tekler.erase(tekler.begin());
            sonuc = true;
        }
    }
    if (tekler.empty() && okeyler.empty() && !ciftTaslari.empty()) {
        // Every tile stands in a pair: the rack keeps one pair, its tiles apart, for the discard
        // (the pairs' laying leaves the last tile of a rack on it, and a pair laid in half is no
        // pair). A pair of two plain tiles is kept before one with an okey.
        size_t tut = ciftTaslari.size() - 2;
        for (size_t i = ciftTaslari.size(); i >= 2; i -= 2) {
            const TSatirSutun a = raf.hucresiniBul(ciftTaslari[i - 2]), b = raf.hucresiniBul(ciftTaslari[i - 1]);
            if (a.gecerli() && b.gecerli() && !raf.okeyMi(*raf.TasVer(a.satir, a.sutun)) &&
                !raf.okeyMi(*raf.TasVer(b.satir, b.sutun))) {
                tut = i - 2;
                break;
            }
        }
        std::vector<OkeyTile> ayri;
        for (size_t i = tut; i < tut + 2; ++i) {
            const TSatirSutun h = raf.hucresiniBul(ciftTaslari[i]);
            if (!h.gecerli())
                continue;
            ayri.push_back(*raf.TasVer(h.satir, h.sutun));
            raf.buTasiIstakadanCikart(ciftTaslari[i]);
        }
        ciftTaslari.erase(ciftTaslari.begin() + std::ptrdiff_t(tut), ciftTaslari.begin() + std::ptrdiff_t(tut + 2));
        sonuc = !ciftTaslari.empty();
        for (const OkeyTile &t : ayri)
            if (!raf.SoluSagiBosYereTasEkle(t).gecerli())
                ciftlerdenAyriKoy(t);
    }
    for (const OkeyTile &o : okeyler)
        if (!raf.SoluSagiBosYereTasEkle(o).gecerli())
            ciftlerdenAyriKoy(o);
    // The singles side by side in one free stretch with a free cell on each side: never right
    // after the last pair, where they would make one group with it and keep it on the rack.
    int satir = 0, sutun = 0;
    if (!tekler.empty() && raf.PerIcinBosYerVer(int(tekler.size()), true, true, satir, sutun)) {
        for (size_t i = 0; i < tekler.size(); ++i)
            raf.BuSatirSutunaTasiKoy(satir, sutun + int(i), tekler[i]);
    } else {
        for (const OkeyTile &t : tekler)
            ciftlerdenAyriKoy(t);
    }
    return sonuc;
}

bool AtisIzniKalir(const IstakaModel &raf, const acma::AcmaAlaniModel &alan, uint8_t acti, const AlisDurumu &alis,
                   const AlanHamlesi &hamle)
{
    IstakaModel denemeRafi = raf;
    acma::AcmaAlaniModel denemeAlani = alan;
    DenemeMasasi masa(alan.baglam(), acti, alis);
    denemeAlani.baglan(masa);
    denemeAlani.setBenimIstakam(nullptr);
    hamle(denemeRafi, denemeAlani);
    for (const OkeyTile &t : denemeRafi.TumTaslariVer(false))
        if (OyunOrtakModel::DiscardRefusal101(t.deger(), acti, alis, denemeAlani, denemeRafi) == 0)
            return true;
    return false;
}

bool SeriAcHamlesi(IstakaModel &raf, acma::AcmaAlaniModel &alan)
{
    const int once = alan.OTurAcilanlarinSayisi();
    const bool hepsi = alan.SeriAcProc(raf);
    return hepsi || alan.OTurAcilanlarinSayisi() > once;
}

SolKarari DecideTakeLeftDiscard(IstakaModel &raf, CekilecekVeAtilanTaslarModel &piles, acma::AcmaAlaniModel &alan, uint8_t seat,
                                uint8_t opened, std::vector<OkeyTile> &artanlar1)
{
    SolKarari k;
    bool tamam1 = false, tamam2 = false;
    uint8_t eksik1 = 0, eksik2 = 0;
    std::vector<OkeyTile> artanlar2;
    k.puan1 = ArrangeRackBestMelds(raf, piles, tamam1, artanlar1, eksik1);
    k.puan2 = 0;
    const OkeyTile *sol = piles.SolundakiAtilanTasiVer(seat);
    if (!sol)
        return k;
    const OkeyTile soldaki = *sol;
    // The trial copy: a new tile of the same face, never the pile's own tile.
    OkeyTile ilave = OkeyTile::make(soldaki.deger(), TTIstaka, false);
    auto denemeyiKaldir = [&] {
        if (raf.hucresiniBul(ilave.id).gecerli())
            raf.buTasiIstakadanCikart(ilave.id);
    };
    if (opened != 0) {
        if (piles.BuOkeyMi(soldaki.deger())) {
            k.puan2 = k.puan1 + 1;
            return k;
        }
        if (BuTastanBuListedeBaskaVarMi(soldaki, artanlar1))
            return k;
        k.puan2 = ArrangeRackBestMelds(raf, piles, tamam2, artanlar2, eksik2, &ilave);
        if (k.puan2 > k.puan1 && eksik1 < eksik2)
            k.puan2 = k.puan1 - 1;
        else if (k.puan2 == k.puan1 && eksik2 < eksik1)
            k.puan2 = k.puan1 + 1;
        denemeyiKaldir();
        return k;
    }
    k.puan1 = alan.PerToplamHesapla(raf);
    ArrangeRackBestMelds(raf, piles, tamam2, artanlar2, eksik2, &ilave);
    const int bb = alan.PerToplamHesapla(raf);
    k.puan2 = bb;
    const bool acar = alan.AcmaLimitineUygunMu(bb, false) || (tamam2 && eksik2 == 0 && artanlar2.size() == 1);
    // The discard that must remain is looked for on the rack as arranged with the trial tile;
    // only then does the trial tile go.
    if (k.puan2 > k.puan1 && acar && AticakDuzgunTasKaliyormu(artanlar2, raf, alan))
        k.puan2 = k.puan1 + 1;
    else
        k.puan2 = 0;
    denemeyiKaldir();
    if (k.alinsin() && !SoldanAlipAcar(raf, piles, alan, soldaki))
        k.puan2 = 0;
    return k;
}

bool SoldanAlipAcar(IstakaModel &raf, const CekilecekVeAtilanTaslarModel &piles, acma::AcmaAlaniModel &alan,
                    const OkeyTile &soldaki)
{
    // The rack as it stands now comes back afterwards, cell for cell.
    std::vector<std::pair<TSatirSutun, OkeyTile>> duzen;
    for (int satir = 1; satir <= 2; ++satir)
        for (int sutun = 0; sutun < raf.hucreSayisi(); ++sutun)
            if (const OkeyTile *t = raf.TasVer(satir, sutun))
                duzen.push_back({TSatirSutun{satir, sutun}, *t});
    // The take as the turn makes it (the pile's own tile into the first free cell), then the
    // turn's arrangement and its opening decision.
    OkeyTile alinan = soldaki;
    alinan.setTuru(TTIstaka);
    bool acar = false;
    if (raf.BosYereTasEkle(alinan).gecerli()) {
        bool tamam = false;
        uint8_t eksik = 0;
        std::vector<OkeyTile> artanlar;
        ArrangeRackBestMelds(raf, piles, tamam, artanlar, eksik);
        acar = SeriAcmaKarari(raf, alan, tamam, eksik, artanlar, soldaki.deger()) &&
               AtisIzniKalir(raf, alan, 0, AlisDurumu{true, false, soldaki.deger()},
                             SeriAcHamlesi);
    }
    raf.TaslariTemizle();
    for (const auto &[h, t] : duzen)
        raf.BuSatirSutunaTasiKoy(h.satir, h.sutun, t);
    return acar;
}


bool SeriAcmaKarari(IstakaModel &raf, acma::AcmaAlaniModel &alan, bool tamam, uint8_t eksik,
                    const std::vector<OkeyTile> &artanlar, TRakamRenk soldan)
{
    // The meld total as a plain int (a byte would wrap at 256 and refuse a legal opening).
    const int bb = alan.PerToplamHesapla(raf);
    const bool yeter = alan.AcmaLimitineUygunMu(bb, false) || (tamam && eksik == 0 && artanlar.size() == 1);
    if (!(soldan == kTasYok) && !acilistaLanir(raf, soldan))
        return false;
    return yeter && AticakDuzgunTasKaliyormu(artanlar, raf, alan).has_value();
}

// ---- the decisions on a seat's view

std::optional<TRakamRenk> BilgisayarAtacagiTas(const BilgisayarGorusu &g)
{
    if (g.seat > 3 || g.raf.empty())
        return std::nullopt;
    MasaModeli m(turu(g.tur), false);
    if (!GorusuKur(m, g))
        return g.raf.front();
    std::vector<OkeyTile> artanlar;
    diz(m, g.seat, artanlar);
    const AtisSecimi s = AtilacakTasiSec(artanlar, m.raf(g.seat), m.alan());
    if (!s.tas)
        return g.raf.front();
    return s.tas->deger();
}

std::optional<std::vector<std::vector<TRakamRenk>>> BilgisayarAcilisi(const BilgisayarGorusu &g)
{
    if (g.tur != OT101 || g.acti != 0 || g.seat > 3 || g.raf.size() < 4)
        return std::nullopt;
    MasaModeli m(OT101, false);
    if (!GorusuKur(m, g))
        return std::nullopt;
    IstakaModel &raf = m.raf(g.seat);
    std::vector<OkeyTile> artanlar;
    bool tamam = false;
    uint8_t eksik = 0;
    diz(m, g.seat, artanlar, tamam, eksik);
    // The offline seat's decision; the online simulator's player lays only what reaches the
    // limit (it has no collecting back of a refused opening).
    if (!SeriAcmaKarari(raf, m.alan(), tamam, eksik, artanlar) ||
        !m.alan().AcmaLimitineUygunMu(m.alan().PerToplamHesapla(raf), false))
        return std::nullopt;
    const TRakamRenk okey = m.piles().OkeyRakamRenkVer();
    std::vector<std::vector<TRakamRenk>> perler;
    size_t kalan = g.raf.size();
    for (const TPerlerBaslangicBitis &b : raf.TumPerleriBaslangicBitisListeOlarakVer()) {
        const int uzunluk = b.bitis - b.baslangic + 1;
        int xx = 0;
        // Runs and sets only (kinds 4 to 6), short enough for a run half.
        if (uzunluk < 3 || uzunluk > acma::kIlkYariSon || !raf.GrupMu2(b.kat, b.baslangic, b.bitis, xx) || xx < 4 ||
            xx > 6)
            continue;
        std::vector<TRakamRenk> per;
        for (int c = b.baslangic; c <= b.bitis; ++c)
            if (const OkeyTile *t = raf.TasVer(b.kat, c))
                per.push_back(t->deger());
        if (int(per.size()) != uzunluk ||
            std::all_of(per.begin(), per.end(), [&](TRakamRenk v) { return buOkeyMi(v, okey); }))
            continue;
        kalan -= per.size();
        perler.push_back(std::move(per));
    }
    if (perler.empty() || kalan < 1)
        return std::nullopt;
    return perler;
}

std::optional<std::vector<AlanTasi>> AcilisYerleri(const std::vector<std::vector<TRakamRenk>> &perler,
                                                   std::vector<std::pair<uint8_t, uint8_t>> dolu)
{
    std::vector<AlanTasi> r;
    for (const std::vector<TRakamRenk> &per : perler) {
        if (per.empty() || per.size() > size_t(acma::kIlkYariSon))
            return std::nullopt;
        std::optional<std::pair<uint8_t, uint8_t>> yer;
        for (int satir = 1; satir <= acma::kSatir && !yer; ++satir)
            for (const auto &yari : {std::pair{acma::kIlkYariBas, acma::kIlkYariSon},
                                     std::pair{acma::kIkinciYariBas, acma::kIkinciYariSon}}) {
                // Plain copies: a lambda may not capture a structured binding before C++20's
                // fix, which clang 14 lacks.
                const auto ilk = yari.first;
                const auto son = yari.second;
                const bool bos = std::none_of(dolu.begin(), dolu.end(), [&](const auto &h) {
                    return h.second == satir && h.first >= ilk && h.first <= son;
                });
                if (bos) {
                    yer = std::pair{uint8_t(ilk), uint8_t(satir)};
                    break;
                }
            }
        if (!yer)
            return std::nullopt;
        for (size_t i = 0; i < per.size(); ++i) {
            r.push_back({uint8_t(yer->first + i), yer->second, per[i]});
            dolu.push_back({uint8_t(yer->first + i), yer->second});
        }
    }
    return r;
}

bool BilgisayarSoldanAlsinMi(const BilgisayarGorusu &g)
{
    if (!okeyKurallari(g.tur) || g.seat > 3)
        return false;
    MasaModeli m(g.tur, false);
    if (!GorusuKur(m, g) || !m.piles().SolundakiAtilanTasiVer(g.seat))
        return false;
    std::vector<OkeyTile> artan;
    return DecideTakeLeftDiscard(m.raf(g.seat), m.piles(), m.alan(), g.seat, 1, artan).alinsin();
}

bool BilgisayarGostergeGostersinMi(const BilgisayarGorusu &g, bool gostergeli, bool ilkTur)
{
    if (!okeyKurallari(g.tur) || !gostergeli || !ilkTur || g.deste.empty())
        return false;
    return std::find(g.raf.begin(), g.raf.end(), g.deste.front()) != g.raf.end();
}

bool BitisIstakasiDiz(const IstakaModel &kaynak, TileId bitisTasi, IstakaModel &hedef)
{
    if (hedef.hucreSayisi() != kBitisHucre)
        hedef.yerlesimAyarla(rackGeometrySabit(kBitisHucre));
    hedef.TaslariTemizle();
    std::optional<OkeyTile> son;
    int satir = 1, sutun = 0;
    for (const TPerlerBaslangicBitis &p : kaynak.TumPerleriBaslangicBitisListeOlarakVer(bitisTasi)) {
        std::vector<OkeyTile> grup;
        for (int c = p.baslangic; c <= p.bitis; ++c) {
            const OkeyTile *t = kaynak.TasVer(p.kat, c);
            if (t && t->id != bitisTasi)
                grup.push_back(*t);
        }
        if (grup.empty())
            continue;
        if (sutun + int(grup.size()) > kBitisHucre) {
            ++satir;
            sutun = 0;
        }
        if (satir > 2 || sutun + int(grup.size()) > kBitisHucre)
            return false;
        for (const OkeyTile &t : grup)
            hedef.BuSatirSutunaTasiKoy(satir, sutun++, t);
        ++sutun; // the empty cell after a meld
    }
    for (int s = 1; s <= 2; ++s)
        for (int c = 0; c < kaynak.hucreSayisi(); ++c)
            if (const OkeyTile *t = kaynak.TasVer(s, c); t && t->id == bitisTasi)
                son = *t;
    // The finishing tile apart from the melds where there is room, else in any free cell (the
    // packet leaves it out either way).
    return son && (hedef.SoluSagiBosYereTasEkle(*son).gecerli() || hedef.BosYereTasEkle(*son).gecerli());
}

std::optional<Bitis> BilgisayarBitisi(const BilgisayarGorusu &g)
{
    if (!okeyKurallari(g.tur) || g.seat > 3 || int(g.raf.size()) != okeyyonetici::tamElTasSayisi(g.tur))
        return std::nullopt;
    MasaModeli m(g.tur, false);
    if (!GorusuKur(m, g))
        return std::nullopt;
    IstakaModel &raf = m.raf(g.seat);
    std::vector<OkeyTile> artanlar;
    diz(m, g.seat, artanlar);
    IstakaModel gosterilen(g.tur, &m.piles());
    auto dene = [&]() -> std::optional<Bitis> {
        std::vector<OkeyTile> taslar = raf.TumTaslariVer(false);
        std::stable_sort(taslar.begin(), taslar.end(),
                         [&](const OkeyTile &a, const OkeyTile &b) { return raf.okeyMi(a) < raf.okeyMi(b); });
        for (const OkeyTile &t : taslar) {
            int puan = 0;
            if (!raf.TumPerlerUygunMu(t.id, puan) || !BitisIstakasiDiz(raf, t.id, gosterilen))
                continue;
            // The rack as the packet shows it must finish the same way.
            int puan2 = 0;
            if (!gosterilen.TumPerlerUygunMu(t.id, puan2))
                continue;
            if (g.tur == OTVirovIzud && m.piles().gostergeRenkliMi())
                puan2 *= 2;
            return Bitis{t.deger(), puan2, gosterilen.IstakayiServeraGoreBaytlar(t.id)};
        }
        return std::nullopt;
    };
    if (auto b = dene())
        return b;
    // Seven pairs: lay the rack out as pairs and look again.
    if (CiftDiz(raf))
        return dene();
    return std::nullopt;
}

int32_t BilgisayarKdvCezasi(const BilgisayarGorusu &g, TRakamRenk atilan)
{
    if (g.tur != OTVirovIzud || g.seat > 3)
        return 0;
    MasaModeli m(OTVirovIzud, false);
    if (!GorusuKur(m, g))
        return 0;
    IstakaModel &raf = m.raf(g.seat);
    std::vector<OkeyTile> artanlar;
    diz(m, g.seat, artanlar);
    const OkeyTile *t = raf.BuTastanVer(atilan);
    if (!t)
        return 0;
    raf.buTasiIstakadanCikart(t->id);
    return raf.KdvliCezaHesapla();
}

} // namespace offline
