#include "okey/table/frOnline.h"

#include <QMouseEvent>
#include <QResizeEvent>

#include "okey/AcmaAlani.h"
#include "okey/CekilecekVeAtilanTaslar.h"
#include "okey/Istaka.h"
#include "okey/IOkeyFacade.h"
#include "okey/OkeyYonetici.h"
#include "okey/Tas.h"

TfrOnline::TfrOnline(QWidget *AOwner, IOkeyFacade &altYapi, const TOyunFormResimleri &form, TOkeyOyunTur oyunTur,
                     ui::Clock &uiSaat)
    : TfrOyunOrtak(AOwner, &altYapi, form, true, oyunTur == OT51 ? OT51 : OT101, {}, uiSaat),
      m_ortak(oyunTur == OT51 ? OT51 : OT101, altYapi.masaSecenekleri(), static_cast<IOyunOrtakBaglami *>(this))
{
    m_kancalar.HamleYapabilirmiyimProc = [this] { return AltYapi && AltYapi->HamleYapabilirmiyim(); };
    m_kancalar.sirayiGecir = [this] { m_online->OnlineSirayiGecir(); };
    m_kancalar.OyuncuyumVeSiraBendeFunc = [this] { return oyuncuyumVeSiraBende(); };
    m_kancalar.getSiraKimde = [this] { return AltYapi ? AltYapi->GetSiraKimde() : uint8_t(7); };

    // The table's options are the table state's (m_ortak reads them at each use): the frame
    // is made before the table's surface, and the owner may change them until the game starts.
    if (AltYapi)
        m_ortak.setDilIndis(AltYapi->DilIndisVer());

    m_online = std::make_unique<OnlineMasaModeli>(masa(), m_ortak, static_cast<IOnlineTasAnimasyonu &>(*this),
                                                  static_cast<IOnlineMasaBaglami &>(*this));
    masa().alan().setBenimIstakam(&masa().raf(0));

    m_elSonucuTimer.setSingleShot(true);
    QObject::connect(&m_elSonucuTimer, &QTimer::timeout, this, [this] { kuyruguBeklet(); });
    m_resetTimer.setSingleShot(true);
    m_resetTimer.setInterval(OnlineAdim::kSifirlaMs);
    QObject::connect(&m_resetTimer, &QTimer::timeout, this, [this] { m_online->ResetTimerTick(); });
    ElYazisiGuncelle();
}

TfrOnline::~TfrOnline()
{
    m_resetTimer.stop();
    m_elSonucuTimer.stop();
    // The shared frame frees the score table later, when this part is gone.
    if (m_sonPuanTablosu)
        QObject::disconnect(m_sonPuanTablosu, nullptr, this, nullptr);
}

bool TfrOnline::PaketIsleProc(bool oyunpaketi, uint8_t baslik, TMemoryStream *stream)
{
    m_hedefSira.reset();
    const bool r = m_online->PaketIsleProc(oyunpaketi, baslik, stream);
    if (r) {
        ElYazisiniGoster();
        modeldenYenile();
        // The frames lie over the tiles the packet brought onto the piles.
        if (m_hedefSira)
            Yer()->HedefIsikRecAyarla(*m_hedefSira);
        RefreshMeldTotal();
    }
    m_hedefSira.reset();
    return r;
}

// The table's events, the deal of a new hand or game and the reset step after a game all reset
// through the packet logic, which has the shared frame reset the widgets (sifirlandi).
void TfrOnline::ResetTable(bool skorlariSifirla) { m_online->ResetTable(skorlariSifirla); }

// IOnlineMasaBaglami: the facade holds the turn, the seats and the game's state and queues the
// table's local steps; without a facade nobody has the turn, the own seat is 0, the user counts
// as a player and nothing is queued.
bool TfrOnline::oyuncuyumVeSiraBende() const
{
    return AltYapi && AltYapi->OyuncuMuyum() && AltYapi->GetSiraKimde() == AltYapi->BenimYerNoyuVer();
}

QString TfrOnline::nick(uint8_t seat) const { return AltYapi ? AltYapi->NickVer(seat) : QString(); }

void TfrOnline::skorlariYaz(const std::array<int32_t, 4> &s)
{
    if (AltYapi)
        for (uint8_t i = 0; i < 4; ++i)
            AltYapi->SkoruYenile(i, QString::number(s[i]));
    PuanTablosunuYenile();
}

void TfrOnline::isaretGoster(uint8_t seat, uint8_t durum)
{
    ShowOpenedMark(AltYapi ? AltYapi->GercekYeriEkranaCevir(seat) : seat, durum);
}

void TfrOnline::masadanAt()
{
    if (AltYapi)
        AltYapi->MasadanAtBeni(QStringLiteral("Masadan otomatik atıldınız"));
}

uint8_t TfrOnline::getSiraKimde() const { return AltYapi ? AltYapi->GetSiraKimde() : uint8_t(7); }

void TfrOnline::setSiraKimde(uint8_t gercekYerNo)
{
    if (AltYapi)
        AltYapi->SetSiraKimde(gercekYerNo);
}

void TfrOnline::sirayiGecir()
{
    if (AltYapi)
        AltYapi->SirayiGecir();
}

uint8_t TfrOnline::benimYerim() const { return AltYapi ? AltYapi->BenimYerNoyuVer() : uint8_t(0); }

bool TfrOnline::oyuncuMuyum() const { return !AltYapi || AltYapi->OyuncuMuyum(); }

bool TfrOnline::oyunBasladi() const { return AltYapi && AltYapi->GetOyunBasladi(); }

void TfrOnline::setOyunBasladi()
{
    if (AltYapi)
        AltYapi->SetOyunBasladi();
}

void TfrOnline::setOyunBitti()
{
    if (AltYapi)
        AltYapi->SetOyunBitti();
    SonPuanTablosunuGoster();
}

void TfrOnline::sureliGorevEkle(uint8_t adim, int ms)
{
    if (AltYapi)
        AltYapi->SureliGorevEkle(adim, ms * m_adimYuzde / 100);
}

void TfrOnline::gorevEkle(uint8_t adim)
{
    if (AltYapi)
        AltYapi->GorevEkle(adim);
}

void TfrOnline::resetTimer(bool ac)
{
    if (ac)
        m_resetTimer.start();
    else
        m_resetTimer.stop();
}

void TfrOnline::elSonucuGoster(int ms)
{
    m_elSonucuTimer.start(ms);
    kuyruguBeklet();
}

void TfrOnline::yanButonlar(bool goster) { SolveSagButonlarGosterGizle(goster); }

void TfrOnline::hedefIsikAyarla(uint8_t sirakimde)
{
    m_hedefSira = sirakimde;
    Yer()->HedefIsikRecAyarla(sirakimde);
}

void TfrOnline::balon(const QString &mesaj, int ms)
{
    if (AltYapi)
        AltYapi->BalonUyariGoster(mesaj, ms);
}

// The widgets follow the models after each applied packet (PaketIsleProc), not at each change.
void TfrOnline::degisti() {}

// What no model holds goes with the reset too: the piles' target frames, the badge highlight,
// the marks, the side buttons and the opening total's balloon of the last hand.
void TfrOnline::sifirlandi(bool skorlariSifirla) { HerseyiSifirlaOrtak(skorlariSifirla); }

void TfrOnline::yeniEliBekliyorumSureBariniDurdur()
{
    if (AltYapi)
        AltYapi->yeniEliBekliyorumSureBariniDurdur();
}

void TfrOnline::CekilecekTasinXYsiniBirazYukariAl() { Yer()->CekilecekTasinXYsiniBirazYukariAl(); }

void TfrOnline::SolundakiAtilanTasinXYsiniBirazAsagiAl(uint8_t seat) { Yer()->SolundakiAtilanTasinXYsiniBirazAsagiAl(seat); }

void TfrOnline::TasiKucukIstakaninUstuneKonumlandir(uint8_t tur, uint8_t seat)
{
    Yer()->TasiKucukIstakaninUstuneKonumlandir(tur, seat);
}

void TfrOnline::resizeEvent(QResizeEvent *e)
{
    TfrOyunOrtak::resizeEvent(e);
    if (m_yerlesti && e->size() != e->oldSize()) {
        if (Istaka())
            Istaka()->yerlesimiYenile();
        masayiYerlestir(m_oyuncuOlarak);
    }
}

void TfrOnline::SonPuanTablosunuGoster()
{
    TfrPuanTablosu *t = ScoreImageClick();
    if (!t)
        return;
    // The grid's rows and the winner under them, also when the table shows them again.
    t->satirKaynagi = [this, tablo = t->satirKaynagi] {
        std::vector<PuanSatiri> r = tablo ? tablo() : std::vector<PuanSatiri>{};
        r.push_back(KazananSatiri(ortakModel(), nickler()));
        return r;
    };
    t->yenile();
    m_sonPuanTablosu = t;
    // The next game (its deal resets the scores) and the reset step wait in the queue, in
    // order, until the player closes the table. The balloon alert (the points won or lost)
    // would lie under the table unseen: it waits too and shows for its whole time afterwards.
    kuyruguBeklet();
    if (AltYapi)
        AltYapi->BalonUyariBeklet(true);
    QObject::connect(t, &QObject::destroyed, this, [this] {
        m_sonPuanTablosu = nullptr;
        kuyruguBeklet();
        if (AltYapi)
            AltYapi->BalonUyariBeklet(false);
    });
}

void TfrOnline::kuyruguBeklet()
{
    if (AltYapi)
        AltYapi->GorevleriBeklet(m_elSonucuTimer.isActive() || m_sonPuanTablosu);
}

void TfrOnline::masayiYerlestir(bool oyuncu)
{
    m_yerlesti = true;
    m_oyuncuOlarak = oyuncu;
    if (oyuncu) {
        OkeyYonetici()->OyuncuIsemCiz();
        IstakaDegerGostericiGoster();
    } else {
        OkeyYonetici()->IzleyiciIsemCiz();
    }
    SagSolGifAyarla();
    ElGostericiYazBozKonumlandir();
    AcmaAlani()->WHAyarla(oyuncu);
    SolsagButonlarKonumAyarla();
    IsaretleriYerlestir();
    misafirBalonunuYerlestir();
    modeldenYenile();
}

void TfrOnline::misafirBalonunuYerlestir()
{
    if (!AltYapi)
        return;
    AltYapi->SetMisafirSohbetBalonuX(AltYapi->GetSolUstResimWidth() + 1.2f * Yer()->getTasW());
    AltYapi->SetMisafirSohbetBalonuY(AltYapi->SkorNickGetPosY(2));
}

void TfrOnline::mousePressEvent(QMouseEvent *e)
{
    // Taken, so that the release comes to the frame too.
    m_dokunmaBasladi = e->button() == Qt::LeftButton;
    e->accept();
}

void TfrOnline::mouseReleaseEvent(QMouseEvent *e)
{
    const bool dokunma = m_dokunmaBasladi && e->button() == Qt::LeftButton && rect().contains(e->position().toPoint());
    m_dokunmaBasladi = false;
    e->accept();
    if (dokunma && AltYapi)
        AltYapi->MenuyuKapat();
}

void TfrOnline::AltYapiEvent(TAltYapiEventTur eventTur, const QString &, const QString &)
{
    switch (eventTur) {
    case aeOyunYuzeyOlustu:
        if (AltYapi)
            AltYapi->AyarButonunuGizle();
        masayiYerlestir(!AltYapi || AltYapi->OyuncuMuyum());
        break;
    case aeYarimdiOyunSifirlandi:
        ResetTable(true);
        break;
    case aeIzleyiciIkenMasaSahibiOldum:
        ResetTable(true);
        masayiYerlestir(true);
        break;
    case aeSirabendeykenYarimKaldi:
        SolveSagButonlarGosterGizle(false);
        break;
    case aeYarimdiOyuncuGeldiSirabende:
        SolveSagButonlarGosterGizle(true);
        break;
    default:
        break;
    }
}
