/*
 * Joins the offline game to the shared table frame and forwards its events to the widgets and the
 * facade. The game works directly on the frame's models, and after a change degisti makes the
 * widgets read them again. In the other direction the frame asks the game about turns and moves
 * through the hooks in m_kancalar, and DiscardTile101 reports the human's discard. The facade is
 * optional: without it, its calls are skipped and seat numbers serve as screen positions.
 */
#include "okey/table/frOffline.h"

#include "okey/AcmaAlani.h"
#include "okey/CekilecekVeAtilanTaslar.h"
#include "okey/IOkeyFacade.h"
#include "okey/Istaka.h"
#include "okey/OkeyYonetici.h"
#include "okey/Tas.h"

#include <QPainter>
#include <QTimer>

void QtOfflineSaat::sonra(int ms, std::function<void()> f)
{
    // Precise timing keeps long pauses exact: Qt's coarse timers may be off by 5 percent, which is
    // 500 ms on a 10000 ms wait.
    QTimer::singleShot(ms < 0 ? 0 : ms, Qt::PreciseTimer, m_baglam, std::move(f));
}

TfrOffline::TfrOffline(QWidget *AOwner, IOkeyFacade *altYapi, const TOyunFormResimleri &form,
                       offline::OfflineAyarlar ayar, offline::OfflineSaat *saat, ui::Clock &uiSaat)
    : TfrOyunOrtak(AOwner, altYapi, form, false, OT101, {}, uiSaat)
{
    if (!saat) {
        m_qtSaat = std::make_unique<QtOfflineSaat>(this);
        saat = m_qtSaat.get();
    }
    // Overrides whatever the caller passed: at this table seat 0 is played by the human.
    ayar.seat0Bilgisayar = false;
    if (AltYapi)
        ayar.dilIndis = AltYapi->DilIndisVer();

    // The hooks are set before the game exists, so each one tests m_oyun when it is called. Until
    // then no move is allowed and getSiraKimde answers kNoSeat.
    m_kancalar.HamleYapabilirmiyimProc = [this] { return m_oyun && m_oyun->hamleYapabilirmiyim(); };
    m_kancalar.sirayiGecir = [this] {
        if (m_oyun)
            m_oyun->sirayiGecir();
    };
    m_kancalar.ElOyunBittiProc = [this](uint8_t d) {
        if (m_oyun)
            m_oyun->ElOyunBittiProc(d);
    };
    m_kancalar.OyuncuyumVeSiraBendeFunc = [this] { return m_oyun && m_oyun->insanSirada(); };
    m_kancalar.getSiraKimde = [this] { return m_oyun ? m_oyun->sirakimde() : uint8_t(offline::kNoSeat); };

    // The game drives the table's models; the frame's widgets observe them.
    offline::IOfflineOlaylar &olaylar = *this;
    // The game is handed the frame's own models instead of separate ones, so a tile it moves is
    // the same tile the widgets show.
    m_oyun = std::make_unique<offline::OfflineOyun>(*saat, olaylar, std::move(ayar), &masa());
    masa().alan().setBenimIstakam(&masa().raf(0));
    ElYazisiGuncelle();
}

TfrOffline::~TfrOffline()
{
    // The game goes first: every call still waiting on the clock finds its token gone.
    m_oyun.reset();
}

uint8_t TfrOffline::ekranYeri(uint8_t seat) const
{
    return AltYapi ? AltYapi->GercekYeriEkranaCevir(seat) : seat;
}

// ------------------------------------------------------------------------ the game's events

void TfrOffline::balon(const QString &metin, int ms)
{
    m_sonBalon = metin;
    if (AltYapi)
        AltYapi->BalonUyariGoster(metin, ms);
}

void TfrOffline::animasyon(offline::Animasyon tur, uint8_t seat)
{
    if (!AltYapi)
        return;
    const uint8_t e = ekranYeri(seat);
    switch (tur) {
    case offline::Animasyon::Sevin:
        AltYapi->OfflineGifSevin(e);
        break;
    case offline::Animasyon::Alkisla:
        AltYapi->OfflineGifAlkisla(e);
        break;
    case offline::Animasyon::Uzul:
        AltYapi->OfflineGifUzul(e);
        break;
    }
}

void TfrOffline::skorNickIsiklandir(uint8_t seat)
{
    // Only real seats 0 to 3 are turned into screen positions; a higher value names no seat and
    // goes to the facade unchanged.
    if (AltYapi)
        AltYapi->SkorNickIsiklandir(seat <= 3 ? ekranYeri(seat) : seat);
}

void TfrOffline::skorlar(const std::array<int32_t, 4> &skor)
{
    if (AltYapi)
        for (uint8_t i = 0; i < 4; ++i)
            AltYapi->SkoruYenile(i, QString::number(skor[i]));
    PuanTablosunuYenile();
}

void TfrOffline::isaret(uint8_t seat, uint8_t durum) { ShowOpenedMark(ekranYeri(seat), durum); }

void TfrOffline::islerTaslariGoster()
{
    if (TAcmaAlani *alan = AcmaAlani())
        alan->SadeceIslerTaslariGoster();
}

void TfrOffline::cekiyor(uint8_t seat, okeyyonetici::TasKaynak kaynak, int asama)
{
    TCekilecekVeAtilanTaslar *yer = Yer();
    const bool soldan = kaynak == okeyyonetici::TasKaynak::Soldaki;
    if (asama == 1) {
        if (soldan)
            yer->SolundakiAtilanTasinXYsiniBirazAsagiAl(seat);
        else
            yer->CekilecekTasinXYsiniBirazYukariAl();
    } else {
        // Stage 1 shifts the tile at its pile, and any other stage places it over the small rack
        // of the drawing seat; 2 stands for the left discard, 1 for the draw pile.
        yer->TasiKucukIstakaninUstuneKonumlandir(soldan ? 2 : 1, seat);
    }
}

void TfrOffline::oyunBitti(const offline::GameResult &sonuc)
{
    if (!AltYapi)
        return;
    AltYapi->SetOyunBitti();
    // The loss record takes a positive amount, hence the sign change: -3 is written as a loss of
    // 3. A result of 0 also goes down as a loss, of 0.
    if (sonuc.recordPoints > 0)
        AltYapi->OfflineKazandiDosyayaYaz(sonuc.recordPoints);
    else
        AltYapi->OfflineKaybettiDosyayaYaz(-sonuc.recordPoints);
}

void TfrOffline::degisti()
{
    // m_oyun is assigned only after the game's constructor has returned, so an event raised during
    // construction ends here.
    if (!m_oyun)
        return;
    modeldenYenile();
    Yer()->HedefIsikRecAyarla(m_oyun->sirakimde());
    RefreshMeldTotal();
    ElYazisiGuncelle();
}

void TfrOffline::AltYapiEvent(TAltYapiEventTur eventTur, const QString &, const QString &)
{
    switch (eventTur) {
    case aeOfflineOyunYuzeyOlustu:
        MasayiYerlestir();
        break;
    case aeOfflineOyunuBaslat:
    case aeOfflineYenidenBaslat:
    case aeOfflineYeniOyun:
        StartOfflineGame();
        break;
    default:
        break;
    }
}

void TfrOffline::MasayiYerlestir()
{
    OkeyYonetici()->OyuncuIsemCiz();
    IstakaDegerGostericiGoster();
    SagSolGifAyarla();
    ElGostericiYazBozKonumlandir();
    AcmaAlani()->WHAyarla(true);
    SolsagButonlarKonumAyarla();
    // Comes last, so the widgets take up the models' tiles after the areas have been laid out.
    modeldenYenile();
}

void TfrOffline::StartOfflineGame()
{
    // When getBitisleIlgili gives 0, the game keeps the options it already has, from the
    // constructor or an earlier start.
    if (AltYapi && AltYapi->getBitisleIlgili() != 0)
        m_oyun->secenekleriAyarla(AltYapi->getBitisleIlgili(), AltYapi->getEsli(), AltYapi->getCezali());
    m_oyun->StartOfflineGame();
}

void TfrOffline::DiscardTile101(TTas *tas)
{
    if (!tas)
        return;
    // The turn is over for the human, so the side buttons go before the game moves on to the next
    // step.
    SolveSagButonlarGosterGizle(false);
    // The tile lies on the own pile already; the game records it and ends the turn or the hand.
    m_oyun->insanAtisiniBitir(tas->model(), true);
    RefreshMeldTotal();
    AcmaAlani()->AcmaAlaniIsikProc(nullptr, 0);
}

void TfrOffline::paintEvent(QPaintEvent *)
{
    // The felt of the table, under the surface's background layer when the game has one (the
    // surface draws its badges over both).
    QPainter p(this);
    QLinearGradient g(0, 0, 0, height());
    g.setColorAt(0, QColor(0xFF2F8A4E));
    g.setColorAt(1, QColor(0xFF1C6238));
    p.fillRect(rect(), g);
}
