/*
 * Runs a whole 101 or 51 game on the table's models: deal, turns, hand scoring and result, with
 * seat 0 played by a person or by the computer. Nothing blocks: a timer tick raises a flag, a poll
 * picks it up, and the computer's turn then runs as a chain of short steps (b1 to b8), each
 * booking the next on the clock. The steps share member state such as the turn's seat, the
 * leftovers and the chosen tile, so their order matters. Generation counters and a life token make
 * calls from an abandoned turn or a destroyed game fall through. The same chain can play one turn
 * on a seat's view, recording its packets.
 */
#include "okey_core/offline/OfflineOyun.h"

#include "okey_core/HandEvaluator.h"
#include "okey_core/OkeyCoreLog.h"
#include "okey_core/OkeyTexts.h"
#include "okey_core/model/TurnOrder.h"

#include <QRandomGenerator>

#include <algorithm>

namespace offline {

using okeyyonetici::TasKaynak;

namespace {
// The game plays the point variants only; anything else is played as 101.
TOkeyOyunTur puanliTurVer(TOkeyOyunTur t) { return t == OT51 ? OT51 : OT101; }
} // namespace

// ------------------------------------------------------------------------------- the table

// The shared frame's rules ask this game: its turn, whether it runs, the balloon, and the
// badges' totals and opened marks go to the game's events. No nicks, no removal offline.
class OfflineOyun::OrtakBaglami final : public IOyunOrtakBaglami
{
public:
    explicit OrtakBaglami(OfflineOyun &oyun) : m_oyun(oyun) {}
    uint8_t getSiraKimde() const override { return m_oyun.m_sirakimde; }
    bool oyuncuyumVeSiraBende() const override { return m_oyun.insanSirada(); }
    bool oyunBasladi() const override { return m_oyun.m_basladi; }
    QString nick(uint8_t) const override { return QString(); }
    void balon(const QString &mesaj, int ms) override { m_oyun.balon(mesaj, ms); }
    void skorlariYaz(const std::array<int32_t, 4> &skorlar) override
    {
        m_oyun.m_olay->skorlar(skorlar);
    }
    void isaretGoster(uint8_t seat, uint8_t durum) override
    {
        m_oyun.m_olay->isaret(seat, durum);
    }
    void masadanAt() override {}

private:
    OfflineOyun &m_oyun;
};

// The game manager of a game without a table frame asks this game whether the player may move
// and discard, and shows its balloon; the 101 game has no Okey or VAT end of a hand.
class OfflineOyun::YoneticiBaglami final : public okeyyonetici::MasasizYonetici
{
public:
    explicit YoneticiBaglami(OfflineOyun &oyun) : m_oyun(oyun) {}
    bool hamleYapabilirmiyim() const override { return m_oyun.hamleYapabilirmiyim(); }
    bool yanaAtabilirmiyim(uint8_t rakam, uint8_t renk, bool mousemove) override
    {
        return m_oyun.yanaAtabilirmiyim(rakam, renk, mousemove);
    }
    void balon(const QString &mesaj, int ms) override { m_oyun.balon(mesaj, ms); }

private:
    OfflineOyun &m_oyun;
};

// Plays on the caller's table when `masa` is given, otherwise on one it creates. m_kendiMasa stays
// empty for a caller's table, and the destructor and gorusleOyna test it to tell the two cases
// apart. Deal and computer moves have separate generators, so the number of random choices in play
// does not shift the next deal.
OfflineOyun::OfflineOyun(OfflineSaat &saat, IOfflineOlaylar &olaylar, OfflineAyarlar ayar, MasaModeli *masa)
    : m_saat(saat), m_ayar(std::move(ayar)), m_olay(&olaylar), m_canli(std::make_shared<int>(0)),
      m_dagitRnd(m_ayar.tohum.value_or(0)), m_rnd(m_ayar.tohum.value_or(0) ^ 0x5EA75EA7ull),
      m_sonTohum(m_ayar.tohum.value_or(0)),
      m_kendiMasa(masa ? nullptr : std::make_unique<MasaModeli>(puanliTurVer(m_ayar.tur), false)),
      m_masa(masa ? *masa : *m_kendiMasa), m_piles(m_masa.piles()), m_raf(m_masa.raflar()),
      m_ortakBaglami(std::make_unique<OrtakBaglami>(*this)),
      m_yoneticiBaglami(std::make_unique<YoneticiBaglami>(*this)),
      m_ortak(m_masa.getOyunTur(), false, m_ortakBaglami.get()), m_alan(&m_masa.alan()),
      m_yonetici(&m_masa.yonetici())
{
    // The own rack of a table frame keeps the layout its widget gave it.
    for (uint8_t seat = masa ? 1 : 0; seat < 4; ++seat)
        m_raf[seat]->yerlesimAyarla(rackGeometrySabit(m_ayar.rafHucre));
    m_ortak.setBitisleIlgili(m_ayar.bitisleIlgili);
    m_ortak.setEsli(m_ayar.esli);
    m_ortak.setCezali(m_ayar.cezali);
    m_ortak.setDilIndis(m_ayar.dilIndis);
    // A table frame's models keep the hooks the frame gave them; the frame routes those to this
    // game (see the public rule answers below).
    if (!masa) {
        m_alan->baglan(*this);
        // Only a person's rack is registered as the own rack; with the computer in seat 0 the area
        // gets none.
        if (!m_ayar.seat0Bilgisayar)
            m_alan->setBenimIstakam(m_raf[0]);

        m_yonetici->setBaglam(m_yoneticiBaglami.get());
    }
}

uint8_t OfflineOyun::seriCiftActi() const { return m_ortak.getBenimSeriActiCiftActi(); }
bool OfflineOyun::ciftAcmisBiriVarMi() const { return m_ortak.ciftAcmisBiriVarMi(); }
bool OfflineOyun::cektimMi() const { return m_yonetici->cektimMi(); }
TRakamRenk OfflineOyun::soldanAlinan() const { return m_yonetici->getSoldanAlinan(); }
void OfflineOyun::klasikCezaYedi() { m_ortak.KlasikCezaYendi(); }

// Asked only while a seat's turn on its view is recorded (onlineMi).
void OfflineOyun::paketGonder(TStreamPtr paket)
{
    // gorusleOyna sets m_kayit, and the packets are kept in the order in which the moves were
    // made. Without a recording there is no receiver.
    if (m_kayit && paket) {
        m_kayit->alanPaketleri.push_back(paket->bytes());
        return;
    }
    qCWarning(lcOkeyCore) << "offline game: a move packet of the opening area was dropped";
}

// A game without a frame has nobody to ask (the simulator's seats add their okeys themselves).
void OfflineOyun::okeyIsleSor() { qCDebug(lcOkeyCore) << "offline game without a table: the okey question is not asked"; }

bool OfflineOyun::hamleYapabilirmiyim() const { return m_basladi && !m_bitti && insanSirada(); }

bool OfflineOyun::yanaAtabilirmiyim(uint8_t rakam, uint8_t renk, bool mousemove)
{
    // Rack 0 is passed whatever seat is on turn, because the question concerns the person's seat;
    // computer seats ask DiscardRefusal101 with their own rack.
    return m_ortak.CanDiscardTile101(rakam, renk, mousemove, *m_alan, *m_yonetici, *m_raf[0]);
}

// The options live twice: m_ayar is read by this game's scoring, result and penalty steps, m_ortak
// by the shared rules. Both copies must change together.
void OfflineOyun::secenekleriAyarla(int bitisleIlgili, bool esli, bool cezali)
{
    m_ayar.bitisleIlgili = bitisleIlgili;
    m_ayar.esli = esli;
    m_ayar.cezali = cezali;
    m_ortak.setBitisleIlgili(bitisleIlgili);
    m_ortak.setEsli(esli);
    m_ortak.setCezali(cezali);
}

OfflineOyun::~OfflineOyun()
{
    // Every pending call of the clock checks this token first.
    m_canli.reset();
    // Only a table of its own was given this game's context in the constructor. It is detached
    // here because the context object goes away with the game; a caller's table keeps the context
    // it had.
    if (m_kendiMasa)
        m_yonetici->setBaglam(nullptr);
}

// The pause of a turn step in milliseconds, scaled by the speed factor. An index outside 1 to 11
// gives 0, as does a factor of 0, and the step is then booked without a pause.
int OfflineOyun::gecikme(int indis) const
{
    if (indis < 1 || indis > 11)
        return 0;
    return kComputerStepDelays[size_t(indis)] * m_ayar.gecikmeCarpani;
}

// Draws from 0 to n - 1, so rndAlti(4) can name a seat. rnd(5, 4) is true for one of the five
// values. Every call advances m_rnd, so with a fixed seed an added or dropped draw changes all
// computer choices after it.
int OfflineOyun::rndAlti(int n) { return m_rnd.between(0, n - 1); }
bool OfflineOyun::rnd(int n, int esit) { return rndAlti(n) == esit; }

void OfflineOyun::balon(const QString &m, int ms)
{
    m_olay->balon(m, ms);
}

void OfflineOyun::anim(Animasyon a, uint8_t seat)
{
    m_olay->animasyon(a, seat);
}

void OfflineOyun::skorNick(uint8_t seat)
{
    m_olay->skorNickIsiklandir(seat);
}

void OfflineOyun::bildir()
{
    m_olay->adim();
    m_olay->degisti();
}

// Arming the timer raises the generation, which makes a tick armed earlier do nothing: one tick at
// most is live. The token must be tested before m_timerNesil, since the game may be gone when the
// clock calls.
void OfflineOyun::hamleTimerAc(int ms)
{
    const uint64_t nesil = ++m_timerNesil;
    std::weak_ptr<int> canli = m_canli;
    m_saat.sonra(ms, [this, canli, nesil] {
        if (canli.expired() || nesil != m_timerNesil)
            return;
        HamleYapsinTimerTimer();
        bildir();
    });
}

void OfflineOyun::HamleYapsinTimerTimer()
{
    // The timer is closed before the work, because StartNextOfflineHand arms it again and a later
    // close would drop that new tick.
    hamleTimerKapat();
    if (m_hamleTur == 2)
        StartNextOfflineHand();
    else
        setHamleYap();
    // The tick that dealt a new hand goes back to mode 1, so the one armed by StartNextOfflineHand
    // starts a turn instead of dealing again.
    m_hamleTur = 1;
}

// Empties the table for a new hand. With true the scores, the hand number and the countdown start
// over as well (a new game); with false they carry on to the next hand. The listener is told
// before any model is emptied.
void OfflineOyun::ResetOfflineTable(bool skorlariSifirla)
{
    m_olay->sifirlaniyor(skorlariSifirla);
    skorNick(5);
    m_piles.TasListeleriniTemizle();
    for (IstakaModel *r : m_raf)
        r->TaslariTemizle();
    m_yonetici->degiskenleriSifirla();
    m_ortak.SeriCiftActilariSifirla();
    m_olay->yanButonlar(false);
    if (skorlariSifirla) {
        m_ortak.skorlariSifirla();
        m_ortak.PuanlarVeEliSifirla();
        m_ortak.geriSayiSifirla();
        // Written after the zeroing, so that the badges show the cleared totals.
        m_ortak.PuanToplamlariSkorNicklereYaz();
    }
    m_alan->AlaniTemizle();
    m_alan->OTurAcilanlarListesiniTemizle();
    m_alan->SeriAcmaLimitiniSifirla();
    m_turSayisi = 0;
}

void OfflineOyun::StartOfflineGame()
{
    // A turn under way is abandoned at its next step; a pending tick is dropped.
    ++m_turNesil;
    m_turAktif = false;
    m_hamleyap = false;
    hamleTimerKapat();
    m_basladi = true;
    m_bitti = false;
    m_hamleTur = 1;
    // With a fixed seed the generators are not seeded again: a second game on this object
    // continues both streams where the first one left them.
    if (!m_ayar.tohum) {
        // Each game its own deal and its own computer moves.
        const uint64_t tohum = QRandomGenerator::system()->generate64();
        m_dagitRnd.seed(tohum);
        m_rnd.seed(tohum ^ 0x5EA75EA7ull);
        m_sonTohum = tohum;
    }
    ResetOfflineTable(true);
    // The first starter is drawn and remembered; later hands move on from m_eleKimBaslamisti, not
    // from whoever played last.
    m_sirakimde = uint8_t(rndAlti(4));
    m_eleKimBaslamisti = m_sirakimde;
    skorNick(m_sirakimde);
    DealOfflineHand();
    hamleTimerAc(m_ayar.hamleTimerMs + gecikme(1));
    bildir();
}

void OfflineOyun::DealOfflineHand()
{
    okeyyonetici::OfflineTaslariDagit(m_dagitRnd, m_sirakimde, m_piles,
                                      {m_raf[0], m_raf[1], m_raf[2], m_raf[3]}, m_masa.getOyunTur(), true);
    if (const OkeyTile *g = m_piles.GostergeTasiniVer())
        m_piles.cikanTaslaraEkle(*g);
    // The starting seat counts as having drawn, so b2Cek skips the taking and goes straight to
    // arranging the rack.
    m_yonetici->setYerdenCektim(true);
    if (m_sirakimde == 0 && !m_ayar.seat0Bilgisayar)
        m_olay->yanButonlar(true);
}

void OfflineOyun::PassTurnToNextSeat()
{
    m_sirakimde = BirSonrasiVer(m_sirakimde);
    skorNick(m_sirakimde);
}

// Ends one seat's turn and begins the next. One manager serves all four seats, so its turn state
// is reset here; take flags left standing would make b2Cek skip the next seat's draw. A computer
// seat is started by the timer, a person's seat only gets its buttons.
void OfflineOyun::sirayiGecir()
{
    m_yonetici->setGostergeGostereBilirim(false);
    m_yonetici->siraGecinceDegiskenleriSifirla();
    m_alan->OTurAcilanlarListesiniTemizle();
    PassTurnToNextSeat();
    ++m_turSayisi;
    if (bilgisayarMi(m_sirakimde))
        hamleTimerAc(m_ayar.hamleTimerMs);
    else
        m_olay->yanButonlar(true);
    m_alan->IsikliOlanTaslariSondur();
}

// The hand number rises before the deal. The starter follows the previous hand's starter, which
// overwrites the seat that ElOyunBittiProc had passed the turn to.
void OfflineOyun::StartNextOfflineHand()
{
    m_ortak.elArttir();
    ResetOfflineTable(false);
    m_eleKimBaslamisti = BirSonrasiVer(m_eleKimBaslamisti);
    m_sirakimde = m_eleKimBaslamisti;
    skorNick(m_sirakimde);
    DealOfflineHand();
    // Armed even when the person starts; poll then uses up the flag without playing.
    hamleTimerAc(m_ayar.hamleTimerMs);
}

// Must run while m_sirakimde is still the seat that played last: the last seat and its last
// discard are read from it. One loop fills both the input of the scoring and the record for the
// listener.
void OfflineOyun::ScoreOfflineHandEnd101()
{
    HandEndInput in;
    in.tur = m_masa.getOyunTur();
    in.partners = m_ayar.esli;
    in.lastSeat = m_sirakimde;
    ElSonuKaydi kayit;
    kayit.el = m_ortak.kacinciEl();
    kayit.sonSeat = m_sirakimde;
    kayit.okey = m_piles.OkeyRakamRenkVer();
    kayit.cekilecekKalan = m_piles.CekilecekTasAdetVer();
    kayit.turSayisi = m_turSayisi;
    for (uint8_t i = 0; i < 4; ++i) {
        const IstakaModel &r = raf(i);
        SeatHandState &st = in.seats[i];
        st.rackSum = r.TumTaslarinRakamDegerleriToplaminiVer();
        st.tileCount = r.TasSayisiVer();
        st.opened = m_ortak.getSeriActiCiftActi(i);
        st.holdsOkey = r.BuldugunIlkOkeyiVer() != nullptr;
        for (const OkeyTile &t : r.TumTaslariVer(false))
            kayit.raflar[i].push_back(t.deger());
        kayit.acti[i] = st.opened;
    }
    // If the last seat has no discard, lastDiscardWasOkey keeps its initial value.
    if (const OkeyTile *son = m_piles.BuOyuncununYanaEnSonAttigiTasiVer(m_sirakimde))
        in.lastDiscardWasOkey = m_piles.BuOkeyMi(son->deger());
    kayit.sonAtilanOkey = in.lastDiscardWasOkey;
    const std::array<int32_t, 4> skor = ScoreOfflineHandEnd(in);
    // Booked under the current hand number, so this has to come before StartNextOfflineHand raises
    // it.
    for (uint8_t i = 0; i < 4; ++i)
        m_ortak.herElPuanEkle(i, m_ortak.kacinciEl(), skor[i]);
    m_ortak.PuanToplamlariSkorNicklereYaz();
    kayit.skor = skor;
    m_olay->elBitti(kayit);
}

// Acts on the end code: 1 scores the hand and has the timer deal another, 2 scores it and ends the
// game, any other value does nothing. Scoring comes before the turn passes because it reads the
// last seat.
void OfflineOyun::ElOyunBittiProc(uint8_t deger)
{
    if (deger == 1) {
        ScoreOfflineHandEnd101();
        PassTurnToNextSeat();
        balon(OkeyMessageText(14, m_ayar.dilIndis), kNewHandBalloonMs);
        m_hamleTur = 2;
        hamleTimerAc(gecikme(5));
        return;
    }
    if (deger != 2)
        return;
    ScoreOfflineHandEnd101();
    // From here poll starts no computer turn and hamleYapabilirmiyim refuses the person's moves.
    m_bitti = true;
    hamleTimerKapat();
    const GameResult g = OfflineGameResult(m_ortak.skorlar(), m_ayar.esli, m_ayar.dilIndis);
    balon(g.balloon, kResultBalloonMs);
    if (m_ayar.esli) {
        if (g.won) {
            // The second draw happens only when the first fails: joy has a chance of 1 in 3,
            // applause 2/3 of the rest, which is 4 in 9, and in 2 of 9 cases seat 1 does nothing.
            if (rnd(3, 2))
                anim(Animasyon::Sevin, 1);
            else if (rndAlti(3) <= 1)
                anim(Animasyon::Alkisla, 1);
            if (rndAlti(3) <= 1)
                anim(Animasyon::Alkisla, uint8_t(2 + rndAlti(2)));
            else
                anim(Animasyon::Uzul, uint8_t(2 + rndAlti(2)));
        } else {
            if (rndAlti(3) <= 1)
                anim(Animasyon::Uzul, 1);
            if (rndAlti(3) <= 1)
                anim(Animasyon::Sevin, 2);
            if (rndAlti(3) <= 1)
                anim(Animasyon::Sevin, 3);
        }
    } else {
        const Ranking &r = g.ranking;
        // Seat 0 is given no gesture, so its neighbour in the ranking stands in. With the ranking
        // 0, 2, 1, 3 seat 2 applauds and seat 3 is sorry; with 2, 1, 3, 0 seat 2 rejoices and seat
        // 3 is sorry.
        if (r.seat[0] != 0)
            anim(Animasyon::Sevin, r.seat[0]);
        else
            anim(Animasyon::Alkisla, r.seat[1]);
        if (r.seat[3] != 0)
            anim(Animasyon::Uzul, r.seat[3]);
        else
            anim(Animasyon::Uzul, r.seat[2]);
    }
    m_olay->oyunBitti(g);
}

// ---------------------------------------------------------------------------- the human

bool OfflineOyun::insanCek(TasKaynak kaynak)
{
    if (m_ayar.seat0Bilgisayar || !m_yonetici->CanTakeTile())
        return false;
    const OkeyTile *p = kaynak == TasKaynak::Cekilecek ? m_piles.cekilecekUstTas() : m_piles.SolundakiAtilanTasiVer(0);
    if (!p)
        return false;
    const OkeyTile t = m_yonetici->TakeTile(kaynak, *p);
    if (!raf(0).BosYereTasEkle(t).gecerli())
        return false;
    m_olay->aldi(0, t, kaynak == TasKaynak::Soldaki);
    bildir();
    return true;
}

// False, with the rack untouched, when the tile is not on rack 0 or the manager refuses the
// discard. The tile is copied out of its cell before the move empties that cell.
bool OfflineOyun::insanAt(TileId id, bool mousemove)
{
    if (m_ayar.seat0Bilgisayar)
        return false;
    const TSatirSutun h = raf(0).hucresiniBul(id);
    if (!h.gecerli())
        return false;
    const OkeyTile tas = *raf(0).TasVer(h.satir, h.sutun);
    if (!m_yonetici->CanDiscardTile(tas, mousemove))
        return false;
    insanAtisiniBitir(m_piles.TasiIstakasindanYanaAtti(0, raf(0), tas), false);
    return true;
}

// Everything that follows the person's discard. With `kaydet` the tile is booked here as seen and
// as seat 0's discard; insanAt passes false because its move on the piles comes first.
void OfflineOyun::insanAtisiniBitir(const OkeyTile &atilan, bool kaydet)
{
    if (kaydet) {
        m_piles.cikanTaslaraEkle(atilan);
        m_piles.yanaAttigiTaslaraEkle(0, atilan.deger());
    }
    m_olay->yanButonlar(false);
    const DiscardSonucu r = m_ortak.DiscardTile101(atilan, *m_alan, *m_yonetici, raf(0), m_piles);
    m_olay->atti(0, atilan);
    // 0 means the hand goes on and the turn passes; any other value goes to the hand's end.
    if (r.elDurumu != 0)
        ElOyunBittiProc(r.elDurumu);
    else
        sirayiGecir();
    if (r.seriToplam != 0)
        m_alan->SetSeriAcmaLimit(r.seriToplam);
    bildir();
}

// --------------------------------------------------------------------- the computer player

bool OfflineOyun::gorusleOyna(const BilgisayarGorusu &g, BilgisayarTuru &kayit)
{
    if (!m_kendiMasa || g.seat > 3)
        return false;
    ++m_turNesil;
    m_turAktif = false;
    m_hamleyap = false;
    hamleTimerKapat();
    m_kayit = nullptr;
    ResetOfflineTable(true);
    if (!GorusuKur(m_masa, g)) {
        qCWarning(lcOkeyCore) << "computer turn on a view: the view is no table";
        return false;
    }
    // The opening marks go in after the reset, which clears them. Setting them earlier would make
    // every seat look unopened.
    for (uint8_t s = 0; s < 4; ++s)
        m_ortak.SetSeriCiftActi(s, g.actilar[s]);
    m_ortak.setCezali(g.cezali);
    m_ayar.cezali = g.cezali;
    m_basladi = true;
    m_bitti = false;
    m_hamleTur = 1;
    m_sirakimde = g.seat;
    m_eleKimBaslamisti = g.seat;
    // Recording begins only when the view has been laid in completely.
    m_kayit = &kayit;
    b1Basla();
    return true;
}

// During a turn the flag is just left standing; turBitir sees it and plans the poll.
void OfflineOyun::setHamleYap()
{
    m_hamleyap = true;
    if (!m_turAktif)
        pollPlanla();
}

void OfflineOyun::pollPlanla()
{
    // One poll in waiting is enough, as it reads the flag only when it runs.
    if (m_pollBekliyor)
        return;
    m_pollBekliyor = true;
    std::weak_ptr<int> canli = m_canli;
    m_saat.sonra(m_ayar.pollMs, [this, canli] {
        if (canli.expired())
            return;
        poll();
    });
}

void OfflineOyun::poll()
{
    m_pollBekliyor = false;
    if (m_turAktif)
        return; // the flag stays for the poll after the turn
    const bool f = m_hamleyap;
    m_hamleyap = false; // consumed even on the human's turn
    if (!f || !m_basladi || m_bitti || !bilgisayarMi(m_sirakimde))
        return;
    b1Basla();
}

void OfflineOyun::sonraki(int indis, void (OfflineOyun::*adim)()) { sonrakiMs(gecikme(indis), adim); }

// Books the next step of the current turn. It is dropped when the game is gone, the turn was
// abandoned (m_turNesil moved on) or the turn has ended. Steps that call each other directly count
// as one step and share one notice to the listener.
void OfflineOyun::sonrakiMs(int ms, void (OfflineOyun::*adim)())
{
    std::weak_ptr<int> canli = m_canli;
    const uint64_t nesil = m_turNesil;
    m_saat.sonra(ms, [this, canli, nesil, adim] {
        if (canli.expired() || nesil != m_turNesil || !m_turAktif)
            return;
        (this->*adim)();
        bildir();
    });
}

// m_turAktif has to fall before a poll runs, or the poll would return without starting the next
// turn.
void OfflineOyun::turBitir()
{
    m_turAktif = false;
    m_artan1.clear();
    if (m_hamleyap)
        pollPlanla();
}

// Rearranges the seat's rack and refreshes the complete flag, the incomplete melds and the
// leftovers together. Callers pass an emptied list.
void OfflineOyun::dizRaf(std::vector<OkeyTile> &artanlar)
{
    ArrangeRackBestMelds(raf(m_turSeat), m_piles, m_tamam1, artanlar, m_eksik1);
}

namespace {
// Adding to laid melds as such a move, with the okey flag `okeyiIsle`; the out flag of the move
// goes to `okeyiSordumVeyaIsledim` (the move made on the table writes it last).
AlanHamlesi isle(bool &okeyiSordumVeyaIsledim, bool okeyiIsle)
{
    // The flag is held by reference and the move can run twice, on the copies and on the table, so
    // the caller's variable must outlive both runs.
    return [&okeyiSordumVeyaIsledim, okeyiIsle](IstakaModel &raf, acma::AcmaAlaniModel &alan) {
        int hata = 0;
        return alan.IsleProc(raf, hata, okeyiSordumVeyaIsledim, okeyiIsle);
    };
}
} // namespace

// The move reaches the real rack only after its trial passed. False therefore means either that
// the trial refused it or that the real move did nothing. Since `hamle` may run twice, it should
// change nothing beyond its arguments and its out flag.
bool OfflineOyun::izinliyseYap(const AlanHamlesi &hamle)
{
    IstakaModel &raf = this->raf(m_turSeat);
    return AtisIzniKalir(raf, *m_alan, m_ortak.getSeriActiCiftActi(m_turSeat), alisDurumuVer(*m_yonetici), hamle) &&
           hamle(raf, *m_alan);
}

void OfflineOyun::b1Basla()
{
    m_turAktif = true;
    // The seat is fixed for the whole turn; the later steps go by m_turSeat.
    m_turSeat = m_sirakimde;
    m_artan1.clear();
    m_tas.reset();
    m_acilanToplam = 0;
    sonraki(2, &OfflineOyun::b2Cek);
}

// Decides where the tile comes from, or goes on to arranging when one was already taken, as for a
// hand's starter. The decision stays in m_karar for the two pauses that follow.
void OfflineOyun::b2Cek()
{
    if (m_yonetici->getYandanCektim() || m_yonetici->getYerdenCektim()) {
        b3Diz();
        return;
    }
    m_artan1.clear();
    IstakaModel &raf = this->raf(m_turSeat);
    m_karar = DecideTakeLeftDiscard(raf, m_piles, *m_alan, m_turSeat, m_ortak.getSeriActiCiftActi(m_turSeat), m_artan1);
    // The tile is lifted, moved over the seat's small rack, then taken: a pause of step 3 each.
    m_olay->cekiyor(m_turSeat, m_karar.alinsin() ? TasKaynak::Soldaki : TasKaynak::Cekilecek, 1);
    sonraki(3, &OfflineOyun::b2Tasi);
}

void OfflineOyun::b2Tasi()
{
    m_olay->cekiyor(m_turSeat, m_karar.alinsin() ? TasKaynak::Soldaki : TasKaynak::Cekilecek, 2);
    sonraki(3, m_karar.alinsin() ? &OfflineOyun::b2SolAl : &OfflineOyun::b2YerdenCek);
}

void OfflineOyun::b2SolAl()
{
    IstakaModel &raf = this->raf(m_turSeat);
    const std::optional<OkeyTile> t = m_piles.SolundakiAtilanTaslardanCikartIstakayaEkle(m_turSeat, raf);
    // If no tile could be taken from the left, the seat draws from the pile instead.
    if (!t) {
        b2YerdenCek();
        return;
    }
    m_yonetici->setYandanCektim(true);
    // b3Diz demands this tile in an opening, and yasakAtis asks whether it may be discarded.
    m_yonetici->setSoldanAlinan(t->deger());
    m_olay->aldi(m_turSeat, *t, true);
    m_artan1.clear();
    sonraki(4, &OfflineOyun::b3Diz);
}

void OfflineOyun::b2YerdenCek()
{
    IstakaModel &raf = this->raf(m_turSeat);
    const std::optional<OkeyTile> t = m_piles.YerdekiCekilecekTaslardanCikartIstakayaEkle(raf);
    // Set even when the pile gave no tile, so the turn still goes on to its discard.
    m_yonetici->setYerdenCektim(true);
    if (t)
        m_olay->aldi(m_turSeat, *t, false);
    m_artan1.clear();
    sonraki(4, &OfflineOyun::b3Diz);
}

// Arranges the rack and lays runs where it may. An unopened seat tries to open, a seat opened with
// runs (1) lays more if a suitable discard remains, and a seat opened with pairs (2) lays nothing
// here.
void OfflineOyun::b3Diz()
{
    IstakaModel &raf = this->raf(m_turSeat);
    m_yeniSeriActim = false;
    m_tekrarDizicez = false;
    dizRaf(m_artan1);
    m_sericift = m_ortak.getSeriActiCiftActi(m_turSeat);
    if (m_sericift == 0) {
        // A tile taken from the left must be in the opening (the discard permission's rule).
        const TRakamRenk soldan = m_yonetici->getYandanCektim() ? m_yonetici->getSoldanAlinan() : kTasYok;
        if (SeriAcmaKarari(raf, *m_alan, m_tamam1, m_eksik1, m_artan1, soldan) && izinliyseYap(SeriAcHamlesi)) {
            // The opening is not yet booked in the shared rules; until b8Acildi does so, the steps
            // between rely on this flag. m_sericift keeps the state from the start of the turn.
            m_yeniSeriActim = true;
            m_alan->KacActiBalonundaGoster(true);
            m_tekrarDizicez = true;
            sonraki(6, &OfflineOyun::b5SeriSonrasi);
            return;
        }
    } else if (m_sericift == 1) {
        if (AticakDuzgunTasKaliyormu(m_artan1, raf, *m_alan)) {
            izinliyseYap(SeriAcHamlesi);
            m_tekrarDizicez = true;
            sonraki(6, &OfflineOyun::b5SeriSonrasi);
            return;
        }
    }
    b5SeriSonrasi();
}

// Only a seat that has opened with runs, before or in this turn, goes on to the floor okey, the
// adding and the pairs; the others choose their discard at once.
void OfflineOyun::b5SeriSonrasi()
{
    if (m_sericift == 1 || m_yeniSeriActim)
        b6Okey();
    else
        b7Sec();
}

// A floor okey that was taken changes the rack, so after a pause it is arranged again and may
// yield new runs. Otherwise the adding follows without a pause.
void OfflineOyun::b6Okey()
{
    if (izinliyseYap([](IstakaModel &r, acma::AcmaAlaniModel &a) {
            int hata = 0;
            return a.YerdekiOkeyiAl(r, hata);
        })) {
        sonraki(7, &OfflineOyun::b6OkeySonrasi);
        return;
    }
    b6Isle();
}

void OfflineOyun::b6OkeySonrasi()
{
    IstakaModel &raf = this->raf(m_turSeat);
    m_artan1.clear();
    dizRaf(m_artan1);
    if (AticakDuzgunTasKaliyormu(m_artan1, raf, *m_alan)) {
        izinliyseYap(SeriAcHamlesi);
        m_tekrarDizicez = true;
        sonraki(6, &OfflineOyun::b6Isle);
        return;
    }
    b6Isle();
}

void OfflineOyun::b6Isle()
{
    IstakaModel &raf = this->raf(m_turSeat);
    m_ciftacmisVar = m_ortak.ciftAcmisBiriVarMi();
    // Okeys are held back from adding while somebody has opened with pairs and the rack has 4
    // tiles or more. With 3 tiles, or when nobody opened with pairs, the flag is true.
    const bool okeyiIsle = !(m_ciftacmisVar && raf.TasSayisiVer() >= 4);
    m_gokeyiIsle = okeyiIsle;
    if (izinliyseYap(isle(m_okeyisordum, m_gokeyiIsle))) {
        sonraki(8, &OfflineOyun::b6IsleSonrasi);
        return;
    }
    b6Cift();
}

void OfflineOyun::b6IsleSonrasi()
{
    IstakaModel &raf = this->raf(m_turSeat);
    m_tekrarDizicez = true;
    // A second round of adding, now with okeys allowed, when the first round set its flag and at
    // least 2 tiles are left. The answer in `sordum` is not read: there is no third round.
    if (m_okeyisordum && raf.TasSayisiVer() >= 2) {
        m_gokeyiIsle = true;
        bool sordum = false;
        if (izinliyseYap(isle(sordum, m_gokeyiIsle))) {
            sonraki(8, &OfflineOyun::b6Cift);
            return;
        }
    }
    b6Cift();
}

void OfflineOyun::b6Cift()
{
    IstakaModel &raf = this->raf(m_turSeat);
    // Three tiles are the least that can give a pair and still leave one to discard.
    if (m_ciftacmisVar && raf.TasSayisiVer() >= 3) {
        izinliyseYap([](IstakaModel &r, acma::AcmaAlaniModel &a) { return CiftDiz(r) && a.CiftAcProc(r); });
        m_tekrarDizicez = true;
    }
    b7Sec();
}

void OfflineOyun::b7Sec()
{
    IstakaModel &raf = this->raf(m_turSeat);
    // A single tile leaves nothing to choose, so arranging and the choice are skipped.
    if (raf.TasSayisiVer() == 1) {
        if (const OkeyTile *t = raf.BuldugunIlkTasiVer())
            m_tas = *t;
        b8Acildi();
        return;
    }
    if (m_tekrarDizicez) {
        sonraki(9, &OfflineOyun::b7SecDiz);
        return;
    }
    b7SecDiz();
}

void OfflineOyun::b7SecDiz()
{
    IstakaModel &raf = this->raf(m_turSeat);
    // The leftovers from b3Diz still hold if nothing was tried since; after a laying step they may
    // name tiles that left the rack.
    if (m_tekrarDizicez) {
        m_artan1.clear();
        dizRaf(m_artan1);
    }
    const bool acmamis = m_ortak.getSeriActiCiftActi(m_turSeat) == 0 && !m_yeniSeriActim;
    const AtisSecimi secim = AtilacakTasiSec(m_artan1, raf, *m_alan, yasakAtis());
    m_tas = secim.tas;
    // The seat that has not opened is sorry when no leftover will do (the random draws as
    // before: one when the choice fell past the leftovers, another when past every safe tile).
    if (secim.kademe >= 1 && acmamis && rnd(5, 4))
        anim(Animasyon::Uzul, m_turSeat);
    if (secim.kademe >= 2 && acmamis && rndAlti(3) <= 1)
        anim(Animasyon::Uzul, m_turSeat);
    b8Acildi();
}

TRakamRenk OfflineOyun::yasakAtis() const
{
    // The permission refuses the tile taken from the left (text 17) only for its own value.
    const TRakamRenk soldan = m_yonetici->getSoldanAlinan();
    if (soldan == kTasYok)
        return kTasYok;
    const IstakaModel &raf = *m_raf[m_turSeat & 3];
    return m_ortak.DiscardRefusal101(soldan.rakam, soldan.renk, *m_alan, *m_yonetici, raf) == 17 ? soldan : kTasYok;
}

// The number of the refusal text, where 0 means the chosen tile may go. It is also 0 when no tile
// was chosen, so callers test m_tas separately.
int OfflineOyun::atisRetMetni() const
{
    if (!m_tas)
        return 0;
    return m_ortak.DiscardRefusal101(m_tas->rakam, m_tas->renk, *m_alan, *m_yonetici, *m_raf[m_turSeat & 3]);
}

// Settles the turn before the discard, in a fixed order: check what was laid, replace a forbidden
// tile, then book the opening. An opening that was collected back has lost its flag by then and is
// not booked.
void OfflineOyun::b8Acildi()
{
    IstakaModel &raf = this->raf(m_turSeat);
    if (m_ayar.acmaDogrula && m_alan->OTurAcilanlarinSayisi() != 0 && !m_alan->YereActigimTaslarUygunmu(false, raf)) {
        // An opening or a laid run the rules refuse goes back to the rack, without the
        // collect-back penalty (the rules never let it stand). The seat lays only what its trial
        // lets stand (izinliyseYap): this guard never acts, and is told and counted if it does.
        qCWarning(lcOkeyCore) << "computer seat" << m_turSeat << "laid tiles the rules refuse: collected back";
        m_sessizTopla = true;
        m_alan->GeriToplaOrtak(raf);
        m_sessizTopla = false;
        ++m_gecersizAcma;
        m_yeniSeriActim = false;
        if (!m_tas || !raf.hucresiniBul(m_tas->id).gecerli()) {
            m_tas.reset();
            if (const OkeyTile *t = raf.BuldugunIlkTasiVer())
                m_tas = *t;
        }
    }
    // The computer's discard goes through the permission a person's goes through: the tile
    // taken from the left stays when it must (text 17); any other refusal is a fault of the
    // decisions before, told and counted.
    if (atisRetMetni() == 17)
        m_tas = AtilacakTasiSec({}, raf, *m_alan, yasakAtis()).tas;
    // The refusal is only counted and logged; the discard still goes ahead, so the turn cannot
    // stall.
    if (const int metin = atisRetMetni(); metin != 0) {
        ++m_kuralDisiAtis;
        qCWarning(lcOkeyCore) << "computer seat" << m_turSeat << "discards what the rules refuse a person, text" << metin;
    }
    if (!m_tas) {
        // Nothing left to discard (the laying steps emptied the rack): the hand ends here.
        ++m_atacakYok;
        m_eloyunbitti = m_ortak.elOyunBittiMi(raf, m_piles);
        b8Son();
        return;
    }
    if (m_yeniSeriActim) {
        m_ortak.SetSeriCiftActi(m_turSeat, 1);
        m_acilanToplam = m_alan->KacActiBalonundaGoster(false);
        if (m_kayit) {
            m_kayit->acti = 1;
            m_kayit->seriToplam = m_acilanToplam;
        }
        sonraki(10, &OfflineOyun::b8At);
        return;
    }
    b8At();
}

// Makes the discard. If the chosen tile is no longer on the rack, the first tile found replaces
// it; an empty rack goes straight to the end check.
void OfflineOyun::b8At()
{
    IstakaModel &raf = this->raf(m_turSeat);
    if (m_yeniSeriActim && m_acilanToplam != 0)
        m_alan->SetSeriAcmaLimit(m_acilanToplam);
    const TSatirSutun h = raf.hucresiniBul(m_tas->id);
    if (!h.gecerli()) {
        m_tas.reset();
        if (const OkeyTile *t = raf.BuldugunIlkTasiVer())
            m_tas = *t;
        if (!m_tas) {
            ++m_atacakYok;
            m_eloyunbitti = m_ortak.elOyunBittiMi(raf, m_piles);
            b8Son();
            return;
        }
    }
    const OkeyTile tas = *m_tas;
    // A discard that fits a laid meld costs the penalty, unless it is the last tile.
    if (m_ayar.cezali && raf.TasSayisiVer() > 1) {
        int tassay = 0, bolge = 0, satir = 0;
        if (m_alan->BuTasislertasti(tas.deger(), tassay, bolge, satir, 0)) {
            if (m_kayit)
                m_kayit->ceza = true;
            m_ortak.KlasikCezaYendi();
            anim(Animasyon::Uzul, m_turSeat);
        }
    }
    const OkeyTile atilan = m_piles.TasiIstakasindanYanaAtti(m_turSeat, raf, tas);
    m_olay->atti(m_turSeat, atilan);
    // Asked after the tile has left the rack, so that an emptied rack is seen. The answer waits in
    // m_eloyunbitti through the pause until b8Son acts on it.
    m_eloyunbitti = m_ortak.elOyunBittiMi(raf, m_piles);
    sonraki(11, &OfflineOyun::b8Son);
}

void OfflineOyun::b8Son()
{
    IstakaModel &raf = this->raf(m_turSeat);
    const uint8_t son = m_eloyunbitti;
    m_olay->islerTaslariGoster();
    // The turn is closed before the seat passes or the hand ends, because both may arm the timer
    // for the next turn.
    turBitir();
    if (son == 0) {
        sirayiGecir();
        return;
    }
    // The hand can also end with tiles on this rack; the seat rejoices only when it has emptied
    // it.
    if (raf.TasSayisiVer() == 0)
        anim(Animasyon::Sevin, m_turSeat);
    ElOyunBittiProc(son);
}

} // namespace offline
