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
    ayar.seat0Bilgisayar = false;
    if (AltYapi)
        ayar.dilIndis = AltYapi->DilIndisVer();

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

    offline::OfflineOlaylar ev;
    olaylariBagla(ev);
    // The game drives the table's models; the frame's widgets observe them.
    m_oyun = std::make_unique<offline::OfflineOyun>(*saat, std::move(ayar), std::move(ev), &masa());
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

void TfrOffline::olaylariBagla(offline::OfflineOlaylar &ev)
{
    ev.balon = [this](const QString &m, int ms) {
        m_sonBalon = m;
        if (AltYapi)
            AltYapi->BalonUyariGoster(m, ms);
    };
    ev.animasyon = [this](offline::Animasyon a, uint8_t seat) {
        if (!AltYapi)
            return;
        const uint8_t e = ekranYeri(seat);
        switch (a) {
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
    };
    ev.skorNickIsiklandir = [this](uint8_t seat) {
        if (AltYapi)
            AltYapi->SkorNickIsiklandir(seat <= 3 ? ekranYeri(seat) : seat);
    };
    ev.skorlar = [this](const std::array<int32_t, 4> &s) {
        if (AltYapi)
            for (uint8_t i = 0; i < 4; ++i)
                AltYapi->SkoruYenile(i, QString::number(s[i]));
    };
    ev.isaret = [this](uint8_t seat, uint8_t d) { ShowOpenedMark(ekranYeri(seat), d); };
    ev.yanButonlar = [this](bool g) { SolveSagButonlarGosterGizle(g); };
    ev.cekiyor = [this](uint8_t seat, okeyyonetici::TasKaynak kaynak, int adim) {
        TCekilecekVeAtilanTaslar *yer = Yer();
        const bool soldan = kaynak == okeyyonetici::TasKaynak::Soldaki;
        if (adim == 1) {
            if (soldan)
                yer->SolundakiAtilanTasinXYsiniBirazAsagiAl(seat);
            else
                yer->CekilecekTasinXYsiniBirazYukariAl();
        } else {
            yer->TasiKucukIstakaninUstuneKonumlandir(soldan ? 2 : 1, seat);
        }
    };
    // The widgets let go of their tiles before the game clears the models under them.
    ev.sifirlaniyor = [this](bool skorlar) { HerseyiSifirlaOrtak(skorlar); };
    ev.oyunBitti = [this](const offline::GameResult &g) {
        if (!AltYapi)
            return;
        AltYapi->SetOyunBitti();
        if (g.recordPoints > 0)
            AltYapi->OfflineKazandiDosyayaYaz(g.recordPoints);
        else
            AltYapi->OfflineKaybettiDosyayaYaz(-g.recordPoints);
    };
    ev.degisti = [this] {
        if (!m_oyun)
            return;
        modeldenYenile();
        Yer()->HedefIsikRecAyarla(m_oyun->sirakimde());
        RefreshMeldTotal();
        ElYazisiGuncelle();
    };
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
    modeldenYenile();
}

void TfrOffline::StartOfflineGame()
{
    if (AltYapi && AltYapi->getBitisleIlgili() != 0)
        m_oyun->secenekleriAyarla(AltYapi->getBitisleIlgili(), AltYapi->getEsli(), AltYapi->getCezali());
    m_oyun->StartOfflineGame();
}

void TfrOffline::DiscardTile101(TTas *tas)
{
    if (!tas)
        return;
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
