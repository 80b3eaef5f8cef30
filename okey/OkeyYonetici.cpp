/*
 * Runs the local player's side of the table: it turns mouse events on the parent widget into
 * taking, discarding, sliding and dropping tiles. A press in RackMouseDown picks a pile tile, a
 * rack tile or an empty cell, RackMouseMove moves the tile and its highlight, and DropDraggedTile
 * decides what the release means. Rules and records stay in the table model, which calls back
 * through this object as its context. Screen data comes from the facade and further steps from the
 * callbacks in m_geri, each checked for presence before use. m_basili, m_tasinan and m_boslukHucre
 * carry the gesture from press to release.
 */
#include "okey/OkeyYonetici.h"

#include "common/GameCatalogue.h"

#include "okey/CekilecekVeAtilanTaslar.h"
#include "okey_core/HandEvaluator.h"
#include "okey/IOkeyFacade.h"
#include "okey/Istaka.h"
#include "okey/ResimKutusu.h"
#include "okey/Tas.h"
#include "common/Rounding.h"

#include <QEvent>
#include <QMouseEvent>
#include <QWidget>

using namespace okeyyonetici;

namespace {
bool mobilMi(const IOkeyFacade *f)
{
    // Without a facade the platform counts as not mobile, so a drag keeps the real grab point.
    if (!f)
        return false;
    const TPlatForm p = f->getPlatForm();
    return p == xxIOS || p == xxAndroid || p == xxWinPhone;
}
} // namespace

TOkeyYonetici::TOkeyYonetici(bool onlineMi, TOkeyOyunTur oyunTur, IOkeyFacade *altYapi, QWidget *pParent,
                             TIstakaResimler *IstakaResimler, TCekilecekVeAtilanZeminler *zeminler,
                             TTasResimler *tasResimler, Geriyeonusler geri, ui::Clock &saat, MasaModeli *masa)
    : AltYapi(altYapi), PParent(pParent), TasResimler(tasResimler), m_saat(saat), m_geri(std::move(geri))
{
    // With no table model given, the manager makes and owns one. Either way m_masa is set before
    // the rack and the piles are built, because both take references into it.
    if (!masa) {
        m_kendiMasa = std::make_unique<MasaModeli>(oyunTur, onlineMi);
        masa = m_kendiMasa.get();
    }
    m_masa = masa;
    m_istaka = std::make_unique<TIstaka>(oyunTur, pParent, IstakaResimler, AltYapi, false, &m_masa->piles(),
                                         &m_masa->raf(0));
    m_istaka->hide();
    // Under the rules isPuanliTur accepts, pile tiles are drawn at 0.8 of the rack's size: a rack
    // tile 50 wide is 40 on the piles. TakeTile therefore has to resize a tile that moves to the
    // rack.
    const float s = isPuanliTur(oyunTur) ? 0.8f : 1.0f;
    m_yer = std::make_unique<TCekilecekVeAtilanTaslar>(oyunTur, pParent, AltYapi, m_istaka->getTasW() * s,
                                                       m_istaka->getTasH() * s, zeminler, s, &m_masa->piles());
    m_istaka->setPiles(&m_yer->model());
    m_yer->setYerelIstaka(m_istaka.get());

    m_model = &m_masa->yonetici();
    // From here the model can call this object, so the rack and the piles have to exist already.
    // The destructor withdraws the pointer before it releases them.
    m_model->setBaglam(this);
    m_yer->cektimMi = [this] { return m_model->cektimMi(); };
    m_yer->benimTasSayim = [this] { return m_istaka->TasSayisiVer(); };

    if (pParent) {
        pParent->installEventFilter(this);
        // Tracking makes Qt send move events with no button held too, so RackMouseMove must cope
        // with moves that belong to no drag.
        pParent->setMouseTracking(true);
    }
    TasGosterici = new CerceveKutusu(pParent, QColor(0x49, 0xE5, 0x64), 0, 0.6f, true);
    // The frame is raised above other widgets while shown; letting the mouse through keeps it from
    // catching events meant for what lies under it.
    TasGosterici->setAttribute(Qt::WA_TransparentForMouseEvents);
    TasGosterici->resize(m_istaka->getTasW(), m_istaka->getTasH());
    TasGosterici->hide();
    m_dilindis = AltYapi ? AltYapi->DilIndisVer() : 1;
}

TOkeyYonetici::~TOkeyYonetici()
{
    // The filter goes first, so no event reaches a half-destroyed manager. The context is cleared
    // next, then the piles go before the rack because they were given a pointer to it. A table
    // model owned here outlasts both, since members are destroyed after this body.
    if (PParent)
        PParent->removeEventFilter(this);
    delete TasGosterici.data();
    m_model->setBaglam(nullptr);
    m_yer.reset();
    m_istaka.reset();
}

bool TOkeyYonetici::hamleYapabilirmiyim() const
{
    // An unset callback means permission: a move is refused only when the callback exists and says
    // no. yanaAtabilirmiyim follows the same rule.
    return !m_geri.HamleYapabilirmiyimProc || m_geri.HamleYapabilirmiyimProc();
}

bool TOkeyYonetici::yanaAtabilirmiyim(uint8_t rakam, uint8_t renk, bool mousemove)
{
    return !m_geri.YanaAtabilirmiyimProc || m_geri.YanaAtabilirmiyimProc(rakam, renk, mousemove);
}

void TOkeyYonetici::balon(const QString &mesaj, int ms)
{
    if (AltYapi)
        AltYapi->BalonUyariGoster(mesaj, ms);
}

void TOkeyYonetici::paketGonder(TStreamPtr paket)
{
    if (AltYapi)
        AltYapi->paketiGonder(std::move(paket));
}

uint8_t TOkeyYonetici::benimYerim() const { return AltYapi ? AltYapi->BenimYerNoyuVer() : uint8_t(0); }

void TOkeyYonetici::sirayiGecir()
{
    if (m_geri.sirayiGecir)
        m_geri.sirayiGecir();
}

bool TOkeyYonetici::gostergeli() const { return AltYapi && AltYapi->getGostergeli(); }

bool TOkeyYonetici::esli() const { return AltYapi && AltYapi->getEsli(); }

int32_t TOkeyYonetici::skoruVer(uint8_t seat) const { return AltYapi ? AltYapi->SkoruVer(seat) : 0; }

void TOkeyYonetici::skoraEkle(uint8_t seat, int32_t ek, bool sifirAltinaInmez)
{
    if (AltYapi)
        AltYapi->SkoraEkle(seat, ek, sifirAltinaInmez);
}

QString TOkeyYonetici::nick(uint8_t seat) const { return AltYapi ? AltYapi->NickVer(seat) : QString(); }

void TOkeyYonetici::oyunBittiIsaretle()
{
    if (AltYapi)
        AltYapi->SetOyunBitti();
}

void TOkeyYonetici::skorNickIsiklandir(uint8_t seat)
{
    // The facade lights a badge by its place on screen; a seat without one puts every light out.
    if (AltYapi)
        AltYapi->SkorNickIsiklandir(seat < 4 ? AltYapi->GercekYeriEkranaCevir(seat) : uint8_t(5));
}

void TOkeyYonetici::yeniEliBekliyorumSureBariniDurdur()
{
    if (AltYapi)
        AltYapi->yeniEliBekliyorumSureBariniDurdur();
}

okeyyonetici::DereceBilgisi TOkeyYonetici::dereceBilgisi(uint8_t seat) const
{
    // Without a facade the caller gets the struct as it is initialised by default.
    okeyyonetici::DereceBilgisi d;
    if (!AltYapi)
        return d;
    d.misafir = IsGuestNick(AltYapi->NickVer(seat));
    d.puan = AltYapi->NickPuaniVer(seat);
    d.ucretliUye = AltYapi->ParaliMi(seat);
    return d;
}

uint8_t TOkeyYonetici::bitisleIlgili() const { return AltYapi ? AltYapi->getBitisleIlgili() : uint8_t(0); }

bool TOkeyYonetici::eventFilter(QObject *o, QEvent *e)
{
    // Only events of the parent widget itself are handled. The filter returns false on every path,
    // so it observes the events and the parent still receives them.
    if (o != PParent.data())
        return false;
    switch (e->type()) {
    // A mouse's second press of a double click comes as a double-click event: it is the second
    // press of the double tap.
    case QEvent::MouseButtonDblClick:
    case QEvent::MouseButtonPress: {
        auto *me = static_cast<QMouseEvent *>(e);
        if (me->button() == Qt::LeftButton)
            RackMouseDown(float(me->position().x()), float(me->position().y()));
        break;
    }
    case QEvent::MouseMove: {
        auto *me = static_cast<QMouseEvent *>(e);
        RackMouseMove(float(me->position().x()), float(me->position().y()));
        break;
    }
    case QEvent::MouseButtonRelease: {
        auto *me = static_cast<QMouseEvent *>(e);
        if (me->button() == Qt::LeftButton)
            RackMouseUp(float(me->position().x()), float(me->position().y()));
        break;
    }
    case QEvent::Leave:
        RackMouseLeave();
        break;
    default:
        break;
    }
    return false;
}

void TOkeyYonetici::SifirlamadanOnceTasinanTasVarsaBirak()
{
    // The drag is forgotten, not dropped: the tile is not moved here, so whoever resets the table
    // has to place it anew.
    m_basili = false;
    m_tasinan = nullptr;
    // A drag cut short by a reset must not leave the badges deaf to the pointer.
    if (m_hitTestKapali)
        hitTestGeriAc();
    if (m_geri.AcmaAlaniIsikProc)
        m_geri.AcmaAlaniIsikProc(nullptr, 0);
}

void TOkeyYonetici::hitTestKapat()
{
    // The two receivers take opposite flags: the facade is told true while a drag runs, the
    // callback false, meaning that hit testing is off. hitTestGeriAc sends the reverse of both.
    if (AltYapi)
        AltYapi->TasimaIsleriSetSkorNickButonlarHitTest(true);
    m_hitTestKapali = true;
    if (m_geri.HitTestDegisim)
        m_geri.HitTestDegisim(false);
}

void TOkeyYonetici::hitTestGeriAc()
{
    if (AltYapi)
        AltYapi->TasimaIsleriSetSkorNickButonlarHitTest(false);
    m_hitTestKapali = false;
    if (m_geri.HitTestDegisim)
        m_geri.HitTestDegisim(true);
}

// ------------------------------------------------------------------------------------ layout

RozetGirdisi TOkeyYonetici::rozetGirdisi(bool oyuncuMu) const
{
    // AltYapi is dereferenced here and in rozetleriYerlestir without a check, so both callers test
    // it first.
    RozetGirdisi g;
    g.ekranW = float(AltYapi->YatayEkranWVer(false));
    g.ekranH = float(AltYapi->YatayEkranHVer(false));
    g.xf = float(AltYapi->XCarpanVer());
    g.yf = float(AltYapi->YCarpanVer());
    // A viewer has no rack on screen, so the bottom of the screen stands in for the rack's top
    // edge.
    g.rafUst = oyuncuMu ? m_istaka->geometri().Y : g.ekranH;
    g.yatayRozetW = AltYapi->SkorNickBoyutunuVer(true, false, true);
    g.yatayRozetH = AltYapi->SkorNickBoyutunuVer(true, false, false);
    g.dikeyRozetH = AltYapi->SkorNickBoyutunuVer(false, false, false);
    g.golgeH = float(AltYapi->SkorNickGolgeHVer());
    g.solUstH = AltYapi->GetSolUstResimHeight();
    g.ustRozetX = AltYapi->SkorNickGetPosX(1);
    g.altRozetX = AltYapi->SkorNickGetPosX(0);
    g.sohbetW = AltYapi->GetSohbetIkonuWidth();
    g.sohbetH = AltYapi->GetSohbetIkonuHeight();
    g.sohbetRafMesafe = GetSohbetIstakaVeyaAltMesafe();
    return g;
}

void TOkeyYonetici::rozetleriYerlestir(const RozetYerleri &r)
{
    AltYapi->SkorNickSetPosY(0, r.altY);
    AltYapi->SkorNickSetPosY(2, r.yanY);
    AltYapi->SkorNickSetPosY(3, r.yanY);
    if (r.sohbetYerlesir)
        AltYapi->SetSohbetIkonuXY(r.sohbetX, r.sohbetY);
}

void TOkeyYonetici::OyuncuIsemCiz()
{
    // The rack is shown or hidden here, but the layout does not read its visibility; the flag
    // passed on must agree with it.
    m_istaka->show();
    if (AltYapi)
        rozetleriYerlestir(OyuncuRozetYerleri(rozetGirdisi(true), getOyunTur(), onlineMi()));
    CekilecekVeAtilanTaslarYerlestir(true);
}

void TOkeyYonetici::IzleyiciIsemCiz()
{
    m_istaka->hide();
    if (AltYapi)
        rozetleriYerlestir(IzleyiciRozetYerleri(rozetGirdisi(false)));
    CekilecekVeAtilanTaslarYerlestir(false);
}

void TOkeyYonetici::CekilecekVeAtilanTaslarYerlestir(bool oyuncuMu)
{
    if (!AltYapi)
        return;
    const float xf = float(AltYapi->XCarpanVer()), yf = float(AltYapi->YCarpanVer());
    const float W = float(AltYapi->YatayEkranWVer(false)), H = float(AltYapi->YatayEkranHVer(false));
    const float rafUst = oyuncuMu ? m_istaka->geometri().Y : H;
    const float rafH = oyuncuMu ? m_istaka->geometri().Height : 0;
    m_yer->AtilanlarCekilenlerAlanSetVisible();
    // All four discard areas are placed with the size of area 0. They go to the corners: 1 top
    // left, 3 top right, 2 bottom left and 0 bottom right, the lower two kept above the rack.
    const float aw = float(m_yer->AtilanlarAlan(0)->width()), ah = float(m_yer->AtilanlarAlan(0)->height());
    m_yer->AtilanlarAlanSetXY(1, 80 * xf, 14 * yf);
    m_yer->AtilanlarAlanSetXY(3, W - 80 * xf - aw, 14 * yf);
    m_yer->AtilanlarAlanSetXY(2, 80 * xf, rafUst - 14 * yf - ah);
    m_yer->AtilanlarAlanSetXY(0, W - 80 * xf - aw, rafUst - 14 * yf - ah);
    const float tw = m_yer->getTasW(), th = m_yer->getTasH();
    // The two draw areas sit side by side around the middle with a gap of 10 units. With W 960, xf
    // 1 and tiles 40 wide, area 1 starts at 435 and area 0 at 485, so the pair spans 435 to 525
    // around 480.
    const float cx = W / 2 - 5 * xf - tw;
    // Centred in the height left above the rack: H 640, a rack 140 high and a tile 60 high give
    // 250 - 30 = 220.
    const float cy = (H - rafH) / 2 - th / 2;
    m_yer->CekilenlerAlanSetX(1, cx);
    m_yer->CekilenlerAlanSetY(1, cy);
    m_yer->CekilenlerAlanSetX(0, cx + tw + 10 * xf);
    m_yer->CekilenlerAlanSetY(0, cy);
    m_yer->HedefIsikRecBoyutKonumAyarla();
}

// ------------------------------------------------------------------------------ permissions

bool TOkeyYonetici::CanTouchRack() const
{
    // A finisher's rack on the table (Okey and VAT rules) freezes the own rack until the reset.
    return (!AltYapi || AltYapi->OyuncuMuyum()) && !m_model->BitisiGosterenIstakaEkrandaMi();
}

// The tile is not looked at: the model's answer holds for whichever pile tile was touched.
bool TOkeyYonetici::CanTakeTile(TTas *) const { return m_model->CanTakeTile(); }

bool TOkeyYonetici::CanDiscardTile(TTas *tas, bool mousemove)
{
    // A null tile is refused before the model is asked. mousemove is true for the checks made
    // while dragging and false for the one that precedes the real move.
    return tas && m_model->CanDiscardTile(tas->model(), mousemove);
}

bool TOkeyYonetici::CanDropOnPile(TTas *tas, bool mousemove)
{
    return tas && m_model->CanDropOnPile(tas->model(), mousemove);
}

// ------------------------------------------------------------------------------------ moves

void TOkeyYonetici::TakeTile(TTas *tas)
{
    if (!tas)
        return;
    // The source has to be read before the tile leaves its pile, because removing it changes which
    // tile is on top. A tile that is not the top of the draw pile is taken to come from the left
    // neighbour's discards.
    const OkeyTile *ust = m_yer->model().cekilecekUstTas();
    const bool yerden = ust && ust->id == tas->id();
    tas->boyutAyarla(float(m_istaka->getTasW()), float(m_istaka->getTasH()));
    if (yerden)
        m_yer->YerdekiCekilecekTaslardanCikart(tas);
    else
        m_yer->SolumdakiAtilanTaslardanCikart(tas);
    tas->setTuru(TTIstaka);
    // An okey tile is turned face down when it comes to the rack.
    tas->SetTers(m_yer->model().BuOkeyMi(tas->deger()));
    // Both callers have already put the tile into a rack cell; this records where it came from,
    // and the rack then lines its tiles up with the model.
    m_model->TakeTileKayit(yerden ? TasKaynak::Cekilecek : TasKaynak::Soldaki, tas->model());
    m_istaka->modeldenYenile();
    m_yer->HedefIsikRecAyarla(AltYapi ? AltYapi->BenimYerNoyuVer() : 0);
    if (m_geri.PerToplamProc)
        m_geri.PerToplamProc();
}

void TOkeyYonetici::DiscardTile(TTas *tas)
{
    if (!tas)
        return;
    m_yer->TasiIstakadanYanaAttim(tas);
    // Under these rules the callback carries the discard on and the model is not told here. The
    // other rules go straight to the model below.
    if (isPuanliTur(getOyunTur())) {
        if (m_geri.YanaAtProc)
            m_geri.YanaAtProc(tas);
        return;
    }
    // Okey rules: the model records the discard (or sends it) and passes the turn at once.
    m_model->DiscardTileOkey(tas->model());
}

void TOkeyYonetici::SnapTileBack(TTas *tas)
{
    if (tas)
        tas->OncekiKonumunaGit();
}

void TOkeyYonetici::ShowDropHighlight(float x, float y, float w, float h)
{
    if (!TasGosterici)
        return;
    // This only moves and sizes the frame; showing or hiding it is left to the callers.
    TasGosterici->setGeometry(RoundToInt(x), RoundToInt(y), RoundToInt(w), RoundToInt(h));
}

bool TOkeyYonetici::highlightGorunur() const { return TasGosterici && TasGosterici->isVisible(); }

// ------------------------------------------------------------------------------------ input

void TOkeyYonetici::suruklemeyeBasla(TTas *tas, float X, float Y, bool yerdenMi)
{
    // On mobile the grab point is replaced by the tile's middle, five sixths of the way down, so
    // most of the tile shows above the finger. A tile 60 high at y 100 gives Y 150 and an offset
    // of 50: with the finger at 130 its top is drawn at 80.
    if (mobilMi(AltYapi)) {
        X = tas->posX() + tas->genislik() / 2;
        Y = tas->posY() + tas->yukseklik() * 5 / 6;
    }
    (void)yerdenMi;
    m_tasinan = tas;
    tutFarkX = X - tas->posX();
    tutFarkY = Y - tas->posY();
    m_basili = true;
    tas->CanvasSorunuVarsaBastanCiz();
    hitTestKapat();
    // The frame is raised first and the tile second, so the dragged tile stays above its own
    // highlight.
    if (TasGosterici)
        TasGosterici->raise();
    tas->raise();
    if (AltYapi)
        AltYapi->BalonUyariGizle();
}

void TOkeyYonetici::RackMouseDown(float X, float Y)
{
    // m_icinde is set while DropDraggedTile runs, so a press that arrives in the middle of a drop
    // is ignored.
    if (!CanTouchRack() || m_icinde)
        return;
    const float yw = m_istaka->getTasW() / 2.0f, yh = m_istaka->getTasH() / 2.0f;
    // The double tap detector sees the press before the m_basili check below, so it also learns of
    // a press that comes during a drag. Half a tile each way is passed as its distance limit.
    m_ciftTik.basildi(m_basili, X, Y, m_saat.nowMs(), yw, yh);
    // DoubleTapMove looks for its tile at this point, not at the place of the release.
    m_ciftTik.setSonNokta(X, Y);
    if (m_basili)
        return;
    // A callback that answers true takes the press over, and no drag starts.
    if (m_geri.AcmaAlaniOkeyMouseDownMu && m_geri.AcmaAlaniOkeyMouseDownMu(X, Y))
        return;
    // Piles are tested before the rack. A pile tile that may not be taken ends the press here, so
    // nothing behind it reacts.
    if (TTas *yerdeki = m_yer->EkranXYdenTasVer(X, Y)) {
        if (!CanTakeTile(yerdeki))
            return;
        const OkeyTile *ust = m_yer->model().cekilecekUstTas();
        // The press can hit the draw area without being on the top tile's picture. The tile is
        // then centred under the pointer sideways: 40 wide, pressed at x 200, it moves to 180 and
        // keeps its y.
        if (ust && ust->id == yerdeki->id() && !yerdeki->IcindeMi(X, Y))
            yerdeki->SetPozisyon(X - yerdeki->genislik() / 2, yerdeki->posY(), true);
        suruklemeyeBasla(yerdeki, X, Y, true);
        return;
    }
    TSatirSutun ss;
    // Rearranging the own rack needs no turn check; CanTouchRack above is the only condition.
    if (TTas *raftaki = m_istaka->EkranXYdenTasVer(X, Y, ss)) {
        OncekiSatirSutun = ss;
        suruklemeyeBasla(raftaki, X, Y, false);
        return;
    }
    const TSatirSutun bos = m_istaka->EkranToSatirSutun(X, Y);
    if (!bos.gecerli())
        return;
    const TBasSonIndis g = m_istaka->BoslugaTikladimKaydirilacagiBul(bos.satir, bos.sutun);
    const TNoktaSingle p = m_istaka->SatirSutunToEkranTasXY(bos.satir, bos.sutun);
    const float tw = float(m_istaka->getTasW()), th = float(m_istaka->getTasH());
    // No group to slide: only the pressed cell is outlined, and the negative index keeps the
    // release from sliding anything.
    if (g.bas < 0 || g.son < 0) {
        ShowDropHighlight(p.X, p.Y, tw, th);
    } else {
        // The outline covers the pressed cell and the group up to son. Pressing column 2 with bas
        // 4 and son 6 starts at 2 and is |6 - 2| + 1 = 5 cells wide. Pressing column 7 with son 4
        // starts at 4 and is 4 cells wide.
        const int bas = bos.sutun < g.bas ? bos.sutun : g.son;
        const TNoktaSingle q = m_istaka->SatirSutunToEkranTasXY(bos.satir, bas);
        ShowDropHighlight(q.X, q.Y, float(std::abs(g.son - bos.sutun) + 1) * tw, th);
    }
    // Nothing slides yet: cell and group are kept for the release, and RackMouseMove drops them if
    // the pointer leaves the cell.
    m_boslukHucre = bos;
    m_boslukGrup = g;
    if (TasGosterici) {
        TasGosterici->raise();
        TasGosterici->show();
    }
}

void TOkeyYonetici::RackMouseMove(float X, float Y)
{
    if (m_icinde)
        return;
    if (m_basili && m_tasinan) {
        TTas *tas = m_tasinan.data();
        float x = X - tutFarkX, y = Y - tutFarkY;
        if (PParent) {
            // The upper limit is held at 0 or more because std::clamp needs its limits in order,
            // even when the parent is narrower than the tile. With a parent 960 wide and a tile of
            // 40, x stays within 0 to 920.
            x = std::clamp(x, 0.0f, std::max(0.0f, float(PParent->width()) - tas->genislik()));
            y = std::clamp(y, 0.0f, std::max(0.0f, float(PParent->height()) - tas->yukseklik()));
        }
        tas->SetPozisyon(x, y, true);
        // The shell keeps the tile inside its visible area; when it moved the picture, the
        // tile takes over the corrected place on the side that was corrected.
        if (AltYapi && AltYapi->TasimaDisaridaIseIceriAl(tas, false, true, true, true, true)) {
            // Each side is compared with its rounded value, so an uncorrected side keeps its
            // fraction: x 100.4 stays when the picture is at 100, but becomes 90 if the facade
            // moved it there.
            const float nx = tas->x() != RoundToInt(x) ? float(tas->x()) : x;
            const float ny = tas->y() != RoundToInt(y) ? float(tas->y()) : y;
            tas->SetPozisyon(nx, ny, true);
        }
        float cx, cy;
        // The tile's centre, not the pointer, picks the target, here and at the release, so the
        // highlight and the drop use the same point.
        tas->EkranaGoreOrtaNoktaVer(cx, cy);
        bool isik = false;
        // The callback gets 1 while the tile moves, 2 when it is released, and a null tile with 0
        // to put its light out. True means it claims the tile, so the rack and pile highlights are
        // skipped.
        if (m_geri.AcmaAlaniIsikProc && m_geri.AcmaAlaniIsikProc(tas, 1)) {
            if (TasGosterici)
                TasGosterici->hide();
            return;
        }
        const float tw = float(m_istaka->getTasW()), th = float(m_istaka->getTasH());
        if (m_yer->XYCekilenlerAlanIcindeMi(cx, cy) && CanDropOnPile(tas, true)) {
            const QWidget *s = m_yer->CekilenlerAlan(1);
            ShowDropHighlight(float(s->x()), float(s->y()), m_yer->getTasW(), m_yer->getTasH());
            isik = true;
        } else if (m_yer->YanaAtilanAlanIcindeMi(cx, cy) && CanDiscardTile(tas, true)) {
            const QWidget *a = m_yer->AtilanlarAlan(0);
            ShowDropHighlight(float(a->x()), float(a->y()), m_yer->getTasW(), m_yer->getTasH());
            isik = true;
        } else {
            const TSatirSutun ss = m_istaka->EkranToSatirSutun(cx, cy);
            if (ss.gecerli()) {
                const TNoktaSingle p = m_istaka->SatirSutunToEkranTasXY(ss.satir, ss.sutun);
                ShowDropHighlight(p.X, p.Y, tw, th);
                isik = true;
            }
            if (m_geri.AcmaAlaniIsikProc)
                m_geri.AcmaAlaniIsikProc(nullptr, 0);
        }
        if (TasGosterici) {
            TasGosterici->setVisible(isik);
            if (isik) {
                TasGosterici->raise();
                tas->raise();
            }
        }
        return;
    }
    // The press is still on record but its tile is gone: the drag state is closed so that later
    // moves are not taken for a drag.
    if (m_basili && !m_tasinan) {
        m_basili = false;
        if (m_hitTestKapali)
            hitTestGeriAc();
        return;
    }
    // Leaving the pressed empty cell cancels the slide, even if the pointer comes back before the
    // release.
    if (m_boslukHucre.gecerli() && m_istaka->EkranToSatirSutun(X, Y) != m_boslukHucre) {
        m_boslukHucre = {};
        m_boslukGrup = {};
        if (TasGosterici)
            TasGosterici->hide();
    }
}

void TOkeyYonetici::RackMouseUp(float X, float Y)
{
    if (!m_icinde)
        DropDraggedTile(X, Y);
}

void TOkeyYonetici::RackMouseLeave()
{
    if (m_icinde || !m_basili || !m_tasinan)
        return;
    // Leaving the widget ends the drag as a drop. The tile's own position is passed because X and
    // Y serve only the double tap check; the target comes from the tile's centre.
    DropDraggedTile(m_tasinan->posX(), m_tasinan->posY());
}

void TOkeyYonetici::suruklemeyiBitir()
{
    hitTestGeriAc();
    if (m_geri.AcmaAlaniIsikProc)
        m_geri.AcmaAlaniIsikProc(nullptr, 0);
    m_tasinan = nullptr;
}

void TOkeyYonetici::DropDraggedTile(float X, float Y)
{
    // Set for the whole drop to keep the mouse handlers out, and cleared on both ways out of this
    // method.
    m_icinde = true;
    const float yw = m_istaka->getTasW() / 2.0f, yh = m_istaka->getTasH() / 2.0f;
    if (m_ciftTik.birakildi(m_basili, X, Y, m_saat.nowMs(), yw, yh)) {
        // DoubleTapMove clears m_tasinan even when it moves nothing, so the tile is remembered
        // here to be put back into the drag.
        QPointer<TTas> tas = m_tasinan;
        if (DoubleTapMove()) {
            m_basili = false;
            m_tasinan = nullptr;
            m_yer->AdetiUsteAl();
            m_icinde = false;
            return;
        }
        // Nothing moved: the drag ends as a normal drop, so the tile does not stay off its cell.
        if (tas) {
            m_basili = true;
            m_tasinan = tas;
        }
    }
    // Read only after the double tap branch, which may have restored m_basili for a normal drop.
    const bool suruklemeVardi = m_basili;
    m_basili = false;
    if (suruklemeVardi && m_tasinan) {
        TTas *tas = m_tasinan.data();
        // If the callback claims the released tile, the piles and the rack are not tried; the drag
        // state is still closed below.
        if (!(m_geri.AcmaAlaniIsikProc && m_geri.AcmaAlaniIsikProc(tas, 2))) {
            float cx, cy;
            tas->EkranaGoreOrtaNoktaVer(cx, cy);
            if (m_yer->XYCekilenlerAlanIcindeMi(cx, cy)) {
                // Under the 101 rules every drop on the draw pile is refused. Under the Okey
                // and VAT rules the model shows the indicator or finishes; the tile goes back
                // to its cell either way (the finisher's rack shows the hand).
                SnapTileBack(tas);
                if (CanDropOnPile(tas, false))
                    m_model->DropOnPile(tas->model());
            } else if (m_yer->YanaAtilanAlanIcindeMi(cx, cy)) {
                if (CanDiscardTile(tas, false))
                    DiscardTile(tas);
                else
                    SnapTileBack(tas);
            } else {
                // The origin is read before the rack takes the tile over. A tile from a pile still
                // needs TakeTile to leave the pile and be recorded, while one from the rack only
                // changes the melds' total.
                const bool raftanMi = tas->getTuru() == TTIstaka;
                if (m_istaka->TasinanTasiBiraktimIstakayaKoy(tas, cx, cy)) {
                    if (!raftanMi)
                        TakeTile(tas);
                    else if (m_geri.PerToplamProc)
                        m_geri.PerToplamProc();
                } else {
                    SnapTileBack(tas);
                }
            }
        }
        suruklemeyiBitir();
    } else if (!suruklemeVardi && m_boslukHucre.gecerli() && m_boslukGrup.bas >= 0 && m_boslukGrup.son >= 0) {
        if (m_istaka->BasilanBoslugaKaydir(m_boslukHucre.satir, m_boslukHucre.sutun, m_boslukGrup.bas,
                                           m_boslukGrup.son) &&
            m_geri.PerToplamProc)
            m_geri.PerToplamProc();
    }
    // A drag whose tile vanished meanwhile still gives the badges back their pointer.
    if (m_hitTestKapali)
        hitTestGeriAc();
    m_tasinan = nullptr;
    m_boslukHucre = {};
    m_boslukGrup = {};
    if (TasGosterici)
        TasGosterici->hide();
    // A pile tile lifted for the drag went back under the pile's count.
    m_yer->AdetiUsteAl();
    m_icinde = false;
}

bool TOkeyYonetici::DoubleTapMove()
{
    if (!CanTouchRack())
        return false;
    // The drag is closed before anything is looked up, and the local copy keeps its tile for the
    // comparisons below.
    QPointer<TTas> surukle = m_tasinan;
    m_basili = false;
    m_tasinan = nullptr;
    hitTestGeriAc();
    if (TasGosterici)
        TasGosterici->hide();
    const float X = m_ciftTik.sonX(), Y = m_ciftTik.sonY();
    if (TTas *yerdeki = m_yer->EkranXYdenTasVer(X, Y)) {
        int satir = 0, sutun = 0;
        // One free place is requested, with the cells on its left and right empty too. If there is
        // none, the double tap fails and the caller finishes it as a drop.
        if (CanTakeTile(yerdeki) && m_istaka->PerIcinBosYerVer(1, true, true, satir, sutun)) {
            if (surukle == yerdeki)
                yerdeki->OncekiKonumunaGit();
            m_istaka->BuSatirSutunaTasiKoy(satir, sutun, yerdeki);
            TakeTile(yerdeki);
            if (m_geri.AcmaAlaniIsikProc)
                m_geri.AcmaAlaniIsikProc(nullptr, 0);
            if (AltYapi)
                AltYapi->BalonUyariGizle();
            return true;
        }
        // A pile tile under the press ends the search, so a refused take never turns into a
        // discard from the rack.
        return false;
    }
    TSatirSutun ss;
    TTas *raftaki = m_istaka->EkranXYdenTasVer(X, Y, ss);
    if (!raftaki && surukle && surukle->getTuru() == TTIstaka)
        raftaki = surukle; // the tile under the press moved with the pointer
    if (raftaki && CanDiscardTile(raftaki, false)) {
        if (AltYapi)
            AltYapi->BalonUyariGizle();
        DiscardTile(raftaki);
        return true;
    }
    return false;
}
