// The online 101 table frame (TfrOnline) on its real widgets, fed the way the program feeds it:
// the local service's table game (the referee and its computer seats) deals and relays, the
// frame's own moves go back to it, and every timed local step runs through a queue at once.
// Pictures: mid-hand from the own seat (the draw targets framed), right after the own draw (the
// own discard area framed), a computer seat's turn (no frame), a computer seat that opened (its
// mark beside its badge), the opening area with the melds of several players, the score table
// between hands and the end of the game.

#include "tools/screenshots/ShotAreas.h"

#include "tests/support/FakeManagerFacade.h"

#include "okey/CekilecekVeAtilanTaslar.h"
#include "okey/Istaka.h"
#include "okey/OkeyYonetici.h"
#include "okey/Tas.h"
#include "okey/table/frOnline.h"
#include "okey/table/frPuanTablosu.h"
#include "okey_core/model/TurnOrder.h"
#include "tools/local_service/MasaOyunu.h"

#include <deque>
#include <memory>

namespace screenshots {

namespace {

class OnlineOyunFacade : public FakeManagerFacade
{
public:
    uint8_t sira = 7;
    std::deque<uint8_t> gorevler;
    std::array<int32_t, 4> skor{};
    OnlineOyunFacade()
    {
        basladi = false;
        W = 960;
        H = 640;
    }
    uint8_t GetSiraKimde() const override { return sira; }
    void SetSiraKimde(uint8_t s) override { sira = s; }
    void SirayiGecir() override { sira = BirSonrasiVer(sira); }
    void SetOyunBasladi() override { basladi = true; }
    void SetOyunBitti() override { basladi = false; }
    bool HamleYapabilirmiyim() const override { return sira == benimYerim && basladi; }
    void SureliGorevEkle(uint8_t k, int) override { gorevler.push_back(k); }
    void GorevEkle(uint8_t k) override { gorevler.push_back(k); }
    uint8_t getBitisleIlgili() const override { return 3; }
    void SkoruYenile(uint8_t s, const QString &v) override
    {
        if (s < 4)
            skor[s] = v.toInt();
    }
    int32_t SkoruVer(uint8_t s) const override { return s < 4 ? skor[s] : 0; }
    QString NickVer(uint8_t s) const override
    {
        static const char *const n[] = {"Ali", "Bilgisayar13", "Bilgisayar14", "Ayşe"}; // the service's computer nicks among them
        return s < 4 ? QString::fromUtf8(n[s]) : QString();
    }
};

// The frame at seat 0 of a table of the service's game with three computer seats.
struct OnlineOyunSahnesi
{
    OnlineOyunFacade f;
    std::unique_ptr<TfrOnline> fr;
    localsvc::MasaOyunu oyun{{OT101, 7, 3, true}, {false, true, true, true}};

    OnlineOyunSahnesi()
    {
        fr = std::make_unique<TfrOnline>(nullptr, f);
        fr->resize(f.W, f.H);
        fr->show();
        fr->AltYapiEvent(aeOyunYuzeyOlustu, {}, {});
        ulastir(oyun.baslat());
    }

    void isle(const std::vector<uint8_t> &p)
    {
        if (p.empty())
            return;
        TMemoryStream s(std::vector<uint8_t>(p.begin() + 1, p.end()));
        fr->PaketIsleProc(true, p[0], &s);
        while (!f.gorevler.empty()) {
            const uint8_t k = f.gorevler.front();
            f.gorevler.pop_front();
            fr->PaketIsleProc(false, k, nullptr);
        }
    }
    void ulastir(const std::vector<hakem::Giden> &out)
    {
        for (const hakem::Giden &g : out)
            if (g.seat == 0)
                isle(g.paket);
    }
    // What the frame sent goes to the game; its answers come back.
    void gonderilenleriIlet()
    {
        for (const TStreamPtr &s : f.gonderilenler) {
            const auto r = oyun.hamle(0, s->bytes());
            if (r)
                ulastir(*r);
        }
        f.gonderilenler.clear();
    }
    // A few circuits into the first hand, until the own seat is to draw.
    void elinOrtasi()
    {
        int turlar = 0;
        while (turlar < 200 && adim()) {
            ++turlar;
            if (turlar >= 9 && f.sira == 0 && fr->OkeyYonetici()->model().CanTakeTile())
                break;
        }
    }
    // One turn of the table: a computer seat, or the own seat through the frame's manager (only
    // its draw when sadeceCek).
    bool adim(bool sadeceCek = false)
    {
        if (oyun.hakem().oyunBitti())
            return false;
        if (oyun.bilgisayarSirada()) {
            ulastir(oyun.bilgisayarOyna());
            return true;
        }
        TOkeyYonetici *m = fr->OkeyYonetici();
        if (sadeceCek && !m->model().CanTakeTile())
            return false;
        if (m->model().CanTakeTile()) {
            const OkeyTile *ust = fr->masa().piles().cekilecekUstTas();
            TTas *tas = ust ? fr->Yer()->tasById(ust->id) : nullptr;
            int satir = 0, sutun = 0;
            if (!tas || !fr->Istaka()->PerIcinBosYerVer(1, false, false, satir, sutun))
                return false;
            fr->Istaka()->BuSatirSutunaTasiKoy(satir, sutun, tas);
            m->TakeTile(tas);
            gonderilenleriIlet();
            if (sadeceCek)
                return true;
        }
        for (TTas *t : fr->Istaka()->TumTaslariVer(false, false))
            if (m->CanDiscardTile(t, true)) {
                m->DiscardTile(t);
                gonderilenleriIlet();
                return true;
            }
        return false;
    }
    QImage resim(const ShotContext &ctx)
    {
        ctx.gezin(fr.get());
        return fr->grab().toImage();
    }
};

} // namespace

// The seat across finished under the Okey rules: his hand lies open over the table for all.
// The online frame carries the 101 table this build offers; the manager's finisher rack is the
// same for every variant.
QImage renderOnlineFinisherRack(const ShotContext &ctx)
{
    OnlineOyunFacade f;
    TfrOnline fr(nullptr, f);
    fr.resize(f.W, f.H);
    fr.show();
    fr.AltYapiEvent(aeOyunYuzeyOlustu, {}, {});
    IstakaModel raf(OT101, &fr.masa().piles());
    raf.yerlesimAyarla(fr.Istaka()->model().geometri());
    // Row 1: a run of red 1 to 4 and four sevens; row 2: a run of black 9 to 12 (the 12 is the
    // finishing tile) and three fives.
    struct Hucre
    {
        int satir, sutun;
        uint8_t rakam, renk;
    };
    const Hucre el[] = {{1, 0, 1, 1},  {1, 1, 2, 1},  {1, 2, 3, 1},  {1, 3, 4, 1}, {1, 5, 7, 1},
                        {1, 6, 7, 2},  {1, 7, 7, 3},  {2, 0, 9, 2},  {2, 1, 10, 2}, {2, 2, 11, 2},
                        {2, 3, 12, 2}, {2, 5, 5, 1},  {2, 6, 5, 2},  {2, 7, 5, 4}, {1, 8, 7, 4}};
    OkeyTile bitilen;
    for (const Hucre &h : el) {
        const OkeyTile t = OkeyTile::make({h.rakam, h.renk});
        raf.BuSatirSutunaTasiKoy(h.satir, h.sutun, t);
        if (h.satir == 2 && h.sutun == 3)
            bitilen = t;
    }
    fr.OkeyYonetici()->model().BitisiGoster(2, raf, bitilen);
    fr.modeldenYenile();
    ctx.gezin(&fr);
    return fr.grab().toImage();
}

QImage renderOnlineGame(const ShotContext &ctx, OnlineGameShot tur)
{
    OnlineOyunSahnesi s;
    switch (tur) {
    case OnlineGameShot::MidHand:
        // A few circuits into the first hand, the own seat on turn: the left discard and the
        // draw pile are framed.
        s.elinOrtasi();
        break;
    case OnlineGameShot::OwnDraw:
        // The same, after the own draw: the own discard area is framed.
        s.elinOrtasi();
        s.adim(true);
        break;
    case OnlineGameShot::ComputerTurn:
        // The same, after the own discard: the next computer seat is to move, no frame shows.
        s.elinOrtasi();
        s.adim();
        break;
    case OnlineGameShot::ComputerOpened: {
        // Play goes on until a computer seat has opened, and stops at a computer seat's turn
        // (the side badges uncovered): the mark stands beside the opener's badge.
        auto acanVar = [&] {
            for (uint8_t seat = 1; seat < 4; ++seat)
                if (s.fr->ortakModel().getSeriActiCiftActi(seat) != 0)
                    return true;
            return false;
        };
        int n = 0;
        while (++n < 5000 && s.adim() && !(acanVar() && s.f.sira != 0)) {
        }
        break;
    }
    case OnlineGameShot::Melds: {
        // Three seats lay their melds (relayed lays) in the first circuit; the user is to move.
        OnlineOyunFacade &f = s.f;
        TfrOnline &fr = *s.fr;
        // A table of its own: a hand dealt by hand so that the melds are known.
        fr.ResetTable(true);
        f.basladi = false;
        std::vector<uint8_t> yeni{3, 21};
        const uint8_t raf[21][2] = {{1, 1}, {2, 1}, {3, 1}, {4, 1}, {9, 2}, {9, 3}, {9, 4}, {5, 2}, {6, 2}, {7, 2}, {8, 2},
                                    {11, 3}, {12, 3}, {13, 3}, {2, 4}, {3, 4}, {10, 1}, {10, 2}, {12, 1}, {1, 4}, {6, 3}};
        for (const auto &t : raf)
            yeni.insert(yeni.end(), {t[0], t[1]});
        const uint8_t deste[] = {3, 2, 7, 4, 8, 4, 9, 1, 5, 3, 4, 4, 11, 2};
        yeni.push_back(uint8_t(sizeof deste / 2));
        yeni.insert(yeni.end(), std::begin(deste), std::end(deste));
        TMemoryStream d(yeni);
        fr.PaketIsleProc(true, 22, &d);
        auto isle = [&](const std::vector<uint8_t> &p) { s.isle(p); };
        // The turn goes 3, 1, 2, then the user (seat 0). Seat 3 (the starter) lays a run in
        // row 1 and discards having opened.
        for (uint8_t i = 0; i < 4; ++i)
            isle({144, 0, 0, 1, uint8_t(2 + i), uint8_t(3 + i), 3, 0});
        isle({24, 13, 4, 1, 0, 0});
        // Seat 1 draws, lays three sevens in row 4 and discards having opened.
        isle({23});
        for (uint8_t i = 0; i < 3; ++i)
            isle({144, 0, 0, 4, uint8_t(2 + i), 7, uint8_t(i == 0 ? 1 : i == 1 ? 3 : 4), 0});
        isle({24, 12, 2, 1, 0, 0});
        // Seat 2 draws, lays a run of 11 to 13 in row 7 and discards having opened.
        isle({23});
        for (uint8_t i = 0; i < 3; ++i)
            isle({144, 0, 0, 7, uint8_t(2 + i), uint8_t(11 + i), 3, 0});
        isle({24, 1, 2, 1, 0, 0});
        break;
    }
    case OnlineGameShot::ScoresBetweenHands: {
        while (s.oyun.hakem().kacinciEl() < 2 && s.adim()) {
        }
        s.fr->ScoreImageClick();
        break;
    }
    case OnlineGameShot::GameEnd: {
        int n = 0;
        while (++n < 5000 && s.adim()) {
        }
        s.fr->ScoreImageClick();
        break;
    }
    }
    return s.resim(ctx);
}

} // namespace screenshots
