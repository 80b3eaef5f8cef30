/*
 * Builds the widget frame that the 101 tables share and keeps it in step with the table's models.
 * Clicks and drags come in through callbacks given to the game manager, the opening area and the
 * side buttons; the rules behind ortakModel() decide on discards, and accepted moves leave as
 * packets through AltYapi and as a turn change through m_kancalar. After changes to the models,
 * modeldenYenile() brings the piles, the opening area and the finishing rack up to date and frees
 * tiles that nothing holds. AltYapi and the hooks may be absent, so their uses are guarded. A
 * derived class supplies ortakModel() and may fill the hooks after this constructor has run.
 */
#include "okey/table/frOyunOrtak.h"

#include "okey/AcmaAlani.h"
#include "okey/BitisIstakasi.h"
#include "okey/CekilecekVeAtilanTaslar.h"
#include "okey_core/HandEvaluator.h"
#include "okey/IOkeyFacade.h"
#include "okey/Istaka.h"
#include "okey/IstakaDegerGosterici.h"
#include "okey_core/OkeyTexts.h"
#include "okey/OkeyYonetici.h"
#include "okey/OzelResimler.h"
#include "okey/Tas.h"
#include "okey/TasAdlari.h"
#include "okey_core/model/MovePackets.h"
#include "okey/table/frPuanTablosu.h"
#include "common/Rounding.h"
#include "ui/base/ImageWidget.h"
#include "ui/controls/ImageButtons.h"
#include "ui/dialogs/DmMyDialog.h"

#include <QLabel>
#include <QMouseEvent>

namespace {

// Sizes of the opened marks in design units. ShowOpenedMark multiplies width and height alike by
// m_xc, so a picture keeps its proportions on screens whose two scale factors differ.
constexpr double kIsaretTasarimH = 16.66;
constexpr double kSeriIsaretW = 32;
constexpr double kCiftIsaretW = 21.33;

// Turns a size in widget units into device pixels, so that pictures are drawn sharp on scaled
// screens. The 0.5 rounds to nearest: 60 x 35 at a ratio of 1.5 gives 90 x 53. The lower bound of
// 1 keeps a tiny layout from asking for an empty image.
QSize pikselBoyutu(const QWidget *w, QSizeF boyut)
{
    const qreal dpr = w ? w->devicePixelRatioF() : 1.0;
    return QSize(qMax(1, int(boyut.width() * dpr + 0.5)), qMax(1, int(boyut.height() * dpr + 0.5)));
}

} // namespace

// The order of construction matters: the scale factors come first because sizes below use them,
// then the picture sets, the models, the manager on those models, and the opening area on the
// manager. ortakModel() is not called directly here, because the derived object that overrides it
// does not exist yet; that is why a derived constructor has to call ElYazisiGuncelle() itself to
// fill the hand label.
TfrOyunOrtak::TfrOyunOrtak(QWidget *AOwner, IOkeyFacade *altYapi, const TOyunFormResimleri &form, bool onlineMi,
                           TOkeyOyunTur tur, Kancalar kancalar, ui::Clock &saat)
    : QWidget(AOwner), AltYapi(altYapi), m_form(form), m_onlineMi(onlineMi), oyunTur(tur),
      m_kancalar(std::move(kancalar))
{
    // Without a facade the language and scale members keep their initial values and the frame is
    // not resized here.
    if (AltYapi) {
        m_dilIndis = AltYapi->DilIndisVer();
        m_xc = AltYapi->XCarpanVer();
        m_yc = AltYapi->YCarpanVer();
        resize(AltYapi->YatayEkranWVer(false), AltYapi->YatayEkranHVer(false));
    }
    // Has to run before the manager and the opening area are made, since both are handed the
    // picture set pointers out of m_form.
    kendiResimleriniHazirla();

    // The table's models, then the game manager on them, with the 101 rules of this frame.
    m_masa = std::make_unique<MasaModeli>(tur, onlineMi);
    TOkeyYonetici::Geriyeonusler g;
    // The callbacks look into m_kancalar when they are called, not now. TfrOnline passes an empty
    // set and fills it in its own constructor, so copying a hook here would keep the empty one for
    // good. A missing hook counts as "no move allowed".
    g.HamleYapabilirmiyimProc = [this] { return m_kancalar.HamleYapabilirmiyimProc && m_kancalar.HamleYapabilirmiyimProc(); };
    g.sirayiGecir = [this] {
        if (m_kancalar.sirayiGecir)
            m_kancalar.sirayiGecir();
    };
    g.HitTestDegisim = [this](bool d) { SetScoreImageHitTest(d); };
    g.YanaAtabilirmiyimProc = [this](uint8_t r, uint8_t c, bool mm) { return CanDiscardTile101(r, c, mm); };
    g.YanaAtProc = [this](TTas *t) { DiscardTile101(t); };
    g.PerToplamProc = [this] { RefreshMeldTotal(); };
    // The opening area is created after the manager, so the callbacks that reach it directly test
    // the pointer first and answer false until it exists.
    g.AcmaAlaniIsikProc = [this](TTas *t, uint8_t k) { return m_AcmaAlani && m_AcmaAlani->AcmaAlaniIsikProc(t, k); };
    g.AcmaAlaniOkeyMouseDownMu = [this](float x, float y) {
        return m_AcmaAlani && m_AcmaAlani->AcmaAlaniOkeyMouseDownMu(x, y);
    };
    m_OkeyYonetici = std::make_unique<TOkeyYonetici>(onlineMi, tur, AltYapi, this, m_form.IstakaResimler,
                                                     m_form.CekilecekVeAtilanZeminler, m_form.TasResimler, g, saat,
                                                     m_masa.get());

    // The opening area.
    TAcmaAlani::Islevler is;
    is.getBenimSeriActiCiftActi = [this] { return getBenimSeriActiCiftActi(); };
    is.klasikCezaYediProc = [this] { KlasikCezaYendi(); };
    is.ciftAcmisBiriVarMi = [this] { return ciftAcmisBiriVarMi(); };
    is.seriAcmisBiriVarMi = [this] { return seriAcmisBiriVarMi(); };
    is.OyuncuyumVeSiraBendeFunc = [this] {
        return m_kancalar.OyuncuyumVeSiraBendeFunc && m_kancalar.OyuncuyumVeSiraBendeFunc();
    };
    is.getCezali = [this] { return cezaliMi(); };
    is.soruSor = [this](const QString &mesaj, int sure, const QString &id) {
        TDmMyDialog *d = AltYapi ? AltYapi->dialogModulu() : nullptr;
        if (!d)
            return; // no dialog module: the question is not asked (the okey stays on the rack)
        // The answer can arrive after the table has been closed. The guarded pointer turns null
        // with the area, and a late answer is then dropped instead of reaching a freed object.
        QPointer<TAcmaAlani> alan = m_AcmaAlani.get();
        d->MyMsgdialog(mesaj, sure, id, this, [alan](const QString &cevapId, TDialogResult_ sonuc) {
            if (alan)
                alan->OkeyAddConfirmed(sonuc == drTamam, cevapId);
        }, 8);
    };
    is.balonunAcikTutacagi = [this] {
        // The rectangle of the mark at screen position 1, which the total balloon has to avoid, or
        // an empty one when there is no mark. isHidden() is asked instead of isVisible(), because
        // the latter is also false while the frame itself is not on screen yet.
        return m_seriCiftDeger[1] != 0 && !SeriCiftImageler[1]->isHidden() ? SeriCiftImageler[1]->geometry() : QRect();
    };
    m_AcmaAlani = std::make_unique<TAcmaAlani>(m_OkeyYonetici.get(), this, tur, AltYapi, m_form.TasResimler,
                                               m_form.AcmaAlaniTasResimler, is, saat, &m_masa->alan());

    // The hand label.
    LyElGosterici = new QWidget(this);
    LyElGosterici->setGeometry(RoundToInt(1 * m_xc), 0, RoundToInt(74 * m_xc), RoundToInt(20 * m_yc));
    LyElGosterici->setAttribute(Qt::WA_TransparentForMouseEvents);
    LElYazi = new QLabel(QStringLiteral(" - / -"), LyElGosterici);
    LElYazi->setTextFormat(Qt::PlainText);
    LElYazi->setGeometry(LyElGosterici->rect());
    QFont f = LElYazi->font();
    // setPixelSize() needs a positive size, so a very small scaled font is held at 6 pixels.
    f.setPixelSize(qMax(6, int(AltYapi ? AltYapi->CihazaGoreFontVer(12) : 12)));
    f.setBold(true);
    LElYazi->setFont(f);
    LElYazi->setStyleSheet(QStringLiteral("color:#002600;"));
    LyElGosterici->hide();

    // The score image.
    YazBoz = new ui::ImageWidget(this);
    // Both sides follow m_yc, which keeps the picture's 40:43 ratio: with m_yc at 2 the image is
    // 80 x 86.
    const double yazBozH = 43 * m_yc;
    YazBoz->resize(RoundToInt(yazBozH * 40 / 43), RoundToInt(yazBozH));
    YazBoz->setImage(AltYapi ? AltYapi->KaynaktanBitmapeYukle(QStringLiteral("puandurumu"), pikselBoyutu(this, YazBoz->size()))
                             : QImage());
    YazBoz->setCursor(Qt::PointingHandCursor);
    YazBoz->installEventFilter(this);
    ui::erisimDugmesi(YazBoz, PuanTablosuAdi(), [this] { ScoreImageClick(); });
    YazBoz->hide();

    // The value display over the rack.
    IstakaDegerGosterici = new TIstakaDegerGosterici(this, AltYapi, 0.75f);
    IstakaDegerGosterici->hide();

    // Opened marks.
    for (auto &m : SeriCiftImageler) {
        m = new ui::ImageWidget(this);
        // The marks are decoration only, so a press on one goes through to whatever lies below.
        m->setHitTest(false);
        m->setAttribute(Qt::WA_TransparentForMouseEvents);
        m->hide();
    }

    // The two button columns and the six side buttons.
    lySolButonlar = new QWidget(this);
    lySagButonlar = new QWidget(this);
    lySolButonlar->hide();
    lySagButonlar->hide();
    const QSizeF bb(60 * m_yc, 35 * m_yc);
    for (int n = 1; n <= kButonSayisi; ++n) {
        // Buttons 1 to 3 stand in the left column and 4 to 6 in the right one. The number is also
        // the index into butonlar, the id handed to SideButtonClick and the key of the button's
        // two pictures, so all four have to change together.
        QWidget *sutun = n <= 3 ? lySolButonlar : lySagButonlar;
        auto *b = new TikidurumluResim(n, sutun, false, QString(), QString(), bb.width(), bb.height(), 0, 0,
                                       [this](int i, bool basili) { SideButtonClick(i, basili); }, nullptr,
                                       ozelResim(n, 1, pikselBoyutu(this, bb)), ozelResim(n, 2, pikselBoyutu(this, bb)),
                                       QString(), 0, false, nullptr);
        b->setAccessibleName(YanButonAdi(n)); // the picture carries the caption
        butonlar[size_t(n)] = b;
    }
}

// Watches the score image for a released left button. The release has to lie inside the image, so
// a finger that slides off it cancels the tap; returning true ends the event here.
bool TfrOyunOrtak::eventFilter(QObject *o, QEvent *e)
{
    // A tap on the score image opens the score table.
    if (o == YazBoz && e->type() == QEvent::MouseButtonRelease) {
        auto *me = static_cast<QMouseEvent *>(e);
        if (me->button() == Qt::LeftButton && YazBoz->rect().contains(me->position().toPoint())) {
            ScoreImageClick();
            return true;
        }
    }
    return QWidget::eventFilter(o, e);
}

TfrOyunOrtak::~TfrOyunOrtak()
{
    // An open score table holds a row source that captures this frame, so it goes before anything
    // that source reads. When the table was already closed the guarded pointer is null and the
    // delete does nothing.
    delete m_puanTablosu.data();
    // The manager first (it owns the rack and the piles widgets), then the area; the models
    // they observe go last.
    m_OkeyYonetici.reset();
    m_AcmaAlani.reset();
    m_masa.reset();
}

// Fills the gaps in m_form: a picture set the caller left null is made here and owned by the
// frame, while a given set is only pointed at and stays the caller's to keep alive. Afterwards no
// set pointer in m_form is null.
void TfrOyunOrtak::kendiResimleriniHazirla()
{
    if (!m_form.TasResimler) {
        m_kendiTas = std::make_unique<TTasResimler>(AltYapi, false);
        m_form.TasResimler = m_kendiTas.get();
    }
    if (!m_form.AcmaAlaniTasResimler) {
        m_kendiAcmaTas = std::make_unique<TTasResimler>(AltYapi, true);
        m_form.AcmaAlaniTasResimler = m_kendiAcmaTas.get();
    }
    if (!m_form.IstakaResimler) {
        m_kendiIstaka = std::make_unique<TIstakaResimler>(AltYapi);
        m_form.IstakaResimler = m_kendiIstaka.get();
    }
    if (!m_form.CekilecekVeAtilanZeminler) {
        m_kendiZemin = std::make_unique<TCekilecekVeAtilanZeminler>(AltYapi);
        m_form.CekilecekVeAtilanZeminler = m_kendiZemin.get();
    }
    if (!m_form.ozelResimler) {
        m_kendiOzel = std::make_unique<T101_51_OzelResimler>(AltYapi);
        m_form.ozelResimler = m_kendiOzel.get();
    }
}

// Draws picture n in the state durum (1 or 2) at a size in device pixels, so callers pass the
// result of pikselBoyutu().
QImage TfrOyunOrtak::ozelResim(int n, int durum, QSize boyut) const
{
    return m_form.ozelResimler ? m_form.ozelResimler->buton(n, durum).ciz(boyut) : QImage();
}

TIstaka *TfrOyunOrtak::Istaka() const { return m_OkeyYonetici->Istaka(); }
TCekilecekVeAtilanTaslar *TfrOyunOrtak::Yer() const { return m_OkeyYonetici->CekilecekVeAtilanTaslar(); }

// ------------------------------------------------------------------------------------ rules

bool TfrOyunOrtak::CanDiscardTile101(uint8_t rakam, uint8_t renk, bool mousemove)
{
    // The decision is taken on the models alone; mousemove is passed on so that the rules can tell
    // a hover during a drag from a real drop.
    return ortakModel().CanDiscardTile101(rakam, renk, mousemove, m_AcmaAlani->model(), m_OkeyYonetici->model(),
                                          Istaka()->model());
}

// Carries out the own discard: the rules update the models and return what has to follow, and this
// method sends it, passes the turn and refreshes the display. A null tile changes nothing, not
// even the side buttons.
void TfrOyunOrtak::DiscardTile101(TTas *tas)
{
    if (!tas)
        return;
    SolveSagButonlarGosterGizle(false);
    // A copy, so the rules work on the tile's values as they were at the drop, whatever happens to
    // the widget's model during the call.
    const OkeyTile atilan = tas->model();
    const DiscardSonucu r = ortakModel().DiscardTile101(atilan, m_AcmaAlani->model(), m_OkeyYonetici->model(),
                                                        Istaka()->model(), Yer()->model());
    // The packet goes out before the turn is passed, so the discard is sent ahead of anything the
    // turn change sets off.
    if (r.paket && AltYapi)
        AltYapi->paketiGonder(r.paket);
    if (m_kancalar.sirayiGecir)
        m_kancalar.sirayiGecir();
    if (r.elDurumu == 1 && AltYapi)
        AltYapi->yeniEliBekliyorumSureBariniDurdur();
    RefreshMeldTotal();
    m_AcmaAlani->AcmaAlaniIsikProc(nullptr, 0);
    // A total of 0 means that this discard sets no new limit, and the one in force stays.
    if (r.seriToplam != 0)
        m_AcmaAlani->model().SetSeriAcmaLimit(r.seriToplam);
}

// Rearranges the own rack into its best melds in the model and then lets the widgets follow. The
// three output values are required by the call but not needed here.
void TfrOyunOrtak::BenimIstakayiDiz()
{
    bool tamam = false;
    uint8_t eksik = 0;
    std::vector<OkeyTile> artanlar;
    ArrangeRackBestMelds(Istaka()->model(), Yer()->model(), tamam, artanlar, eksik);
    Istaka()->modeldenYenile();
}

// Clears the table for a new hand, or with skorlariSifirla for a new game, in which case the
// points, the hand count and the countdown go too. TfrOnline reaches it through sifirlandi(),
// after its packet logic has started the reset.
void TfrOyunOrtak::HerseyiSifirlaOrtak(bool skorlariSifirla)
{
    if (AltYapi)
        AltYapi->SkorNickIsiklandir(5);
    // A tile still being dragged is let go first, while the rack and the piles it belongs to have
    // not been emptied yet.
    m_OkeyYonetici->SifirlamadanOnceTasinanTasVarsaBirak();
    Yer()->TasListeleriniTemizle(false);
    Istaka()->TaslariTemizle();
    m_OkeyYonetici->degiskenleriSifirla();
    m_OkeyYonetici->model().BitisGosterenIstakayiYokEt();
    BitisIstakasiniYenile(*m_OkeyYonetici, this, m_form.IstakaResimler, m_form.TasResimler);
    SeriCiftActilariSagSolButonlariGizle();
    if (skorlariSifirla) {
        if (AltYapi)
            AltYapi->SkorlariSifirla();
        ortakModel().PuanlarVeEliSifirla();
        PerToplamGoster(0);
        ortakModel().geriSayiSifirla();
    }
    // Comes after the scores and the hand count were reset, so the label is built from the new
    // values.
    ElYazisiGuncelle();
    m_AcmaAlani->AlaniTemizle();
    m_AcmaAlani->KacActiBalonunuGizle();
    m_AcmaAlani->OTurAcilanlarListesiniTemizle();
    m_AcmaAlani->model().SeriAcmaLimitiniSifirla();
}

// ------------------------------------------------------------------------ marks and buttons

void TfrOyunOrtak::ShowOpenedMark(uint8_t ekranYer, uint8_t durum)
{
    if (ekranYer > 3)
        return;
    // The state is remembered even while the mark is hidden, so that it can come back later: 1 is
    // a series opening, 2 a pairs opening, and a value above 2 is stored as 0 and hides the mark.
    m_seriCiftDeger[ekranYer] = durum <= 2 ? durum : 0;
    ui::ImageWidget *m = SeriCiftImageler[ekranYer];
    if (m_seriCiftDeger[ekranYer] == 0) {
        m->hide();
        return;
    }
    const double w = (durum == 1 ? kSeriIsaretW : kCiftIsaretW) * m_xc;
    const double h = kIsaretTasarimH * m_xc;
    m->resize(RoundToInt(w), RoundToInt(h));
    if (m_form.ozelResimler) {
        const OkeyResim &r = durum == 1 ? m_form.ozelResimler->seriActi : m_form.ozelResimler->ciftActi;
        m->setImage(r.ciz(pikselBoyutu(this, QSizeF(w, h))));
    }
    isaretYerlestir(ekranYer);
    // The side marks stay hidden while the button columns cover the side badges.
    const bool yanlar = (ekranYer == 2 || ekranYer == 3) && yanButonlarGorunur();
    m->setVisible(!yanlar);
    m->raise();
    if (ekranYer == 1 && m_AcmaAlani)
        m_AcmaAlani->KacActiBalonunuYerlestir(); // the total balloon stays clear of the top mark
}

// Runs the remembered marks through ShowOpenedMark again after a layout change, because their
// places depend on the badges and the frame's width.
void TfrOyunOrtak::IsaretleriYerlestir()
{
    for (uint8_t e = 0; e < 4; ++e)
        if (m_seriCiftDeger[e] != 0)
            ShowOpenedMark(e, m_seriCiftDeger[e]);
}

// Places a mark by screen position. Positions 0 and 1 put it left of the badge, 2 below its badge
// at the left edge and 3 above its badge at the right edge. With m_xc at 1, a badge at x 100 and a
// mark 32 wide, position 0 gives x = 100 - 2 - 32 = 66. Without a facade there are no badges to
// measure, and the mark stays where it is.
void TfrOyunOrtak::isaretYerlestir(uint8_t e)
{
    ui::ImageWidget *m = SeriCiftImageler[e];
    if (!AltYapi)
        return;
    const double w = m->width(), h = m->height();
    const double bx = AltYapi->SkorNickGetPosX(e), by = AltYapi->SkorNickGetPosY(e);
    const bool yatay = e <= 1;
    const double bh = AltYapi->SkorNickBoyutunuVer(yatay, false, false);
    const double W = width();
    double x = 0, y = 0;
    switch (e) {
    case 0:
        x = bx - 2 * m_xc - w;
        y = by + bh - h;
        break;
    case 1:
        x = bx - 2 * m_xc - w;
        y = 2 * m_yc;
        break;
    case 2:
        x = 2 * m_xc;
        y = by + bh + 2 * m_yc;
        break;
    default:
        x = W - 2 * m_xc - w;
        y = by - 2 * m_yc - h;
        break;
    }
    m->move(RoundToInt(x), RoundToInt(y));
}

bool TfrOyunOrtak::isaretGorunur(uint8_t e) const { return e < 4 && SeriCiftImageler[e]->isVisible(); }
QRect TfrOyunOrtak::isaretRect(uint8_t e) const { return e < 4 ? SeriCiftImageler[e]->geometry() : QRect(); }

// The states are zeroed before the buttons are hidden, because SolveSagButonlarGosterGizle(false)
// shows the marks at positions 2 and 3 again wherever a state is still set.
void TfrOyunOrtak::SeriCiftActilariSagSolButonlariGizle()
{
    for (uint8_t e = 0; e < 4; ++e) {
        SeriCiftImageler[e]->hide();
        m_seriCiftDeger[e] = 0;
    }
    SolveSagButonlarGosterGizle(false);
}

// The button columns share their space with the hand label, the side badges and the marks at
// positions 2 and 3, so showing one group hides the other. A mark returns only if its seat has
// opened.
void TfrOyunOrtak::SolveSagButonlarGosterGizle(bool goster)
{
    lySolButonlar->setVisible(goster);
    lySagButonlar->setVisible(goster);
    if (goster) {
        lySolButonlar->raise();
        lySagButonlar->raise();
    }
    LyElGosterici->setVisible(!goster);
    if (AltYapi) {
        AltYapi->SkorNickSetVisible(2, !goster);
        AltYapi->SkorNickSetVisible(3, !goster);
    }
    for (uint8_t e = 2; e <= 3; ++e)
        SeriCiftImageler[e]->setVisible(!goster && m_seriCiftDeger[e] != 0);
}

// Reads the column's own hidden flag, so the answer is right even while the frame is not shown.
bool TfrOyunOrtak::yanButonlarGorunur() const { return !lySolButonlar->isHidden(); }

TikidurumluResim *TfrOyunOrtak::buton(int indis) const
{
    return indis >= 1 && indis <= kButonSayisi ? butonlar[size_t(indis)] : nullptr;
}

// Runs one of the six table actions. The button reports its pressed state as well, and that call
// is ignored, so an action runs once per click. Actions that change the opening area refresh the
// meld total, and the area's highlight is switched off at the end.
void TfrOyunOrtak::SideButtonClick(int indis, bool basilihalinde)
{
    if (basilihalinde || indis < 1 || indis > kButonSayisi)
        return;
    TAcmaAlani &alan = *m_AcmaAlani;
    auto balon = [this](int metin) {
        if (AltYapi)
            AltYapi->BalonUyariGoster(OkeyMessageText(metin, m_dilIndis), kCezaliBalonMs);
    };
    switch (indis) {
    case 1:
        // CountTakeBack() returning true means the player has just been removed from the table, so
        // nothing more may be done with it, not even the closing highlight step.
        if (CountTakeBack())
            return; // removed from the table
        if (alan.GeriToplaOrtak()) {
            BenimIstakayiDiz();
            RefreshMeldTotal();
        } else {
            balon(33);
        }
        break;
    case 2: {
        // gosterdi tells whether GeriAlProc() has already explained its refusal; the general
        // message is shown only when it has not, so the player never gets two for one click.
        bool gosterdi = false;
        if (alan.GeriAlProc(gosterdi))
            RefreshMeldTotal();
        else if (!gosterdi)
            balon(34);
        break;
    }
    case 3: {
        const TRakamRenk alinan = m_OkeyYonetici->getSoldanAlinan();
        // A number of 15 stands for "no tile taken from the left". The test comes before
        // CountTakeBack(), so a click with nothing to give back is not counted.
        if (alinan.rakam == 15) {
            balon(35);
            break;
        }
        if (CountTakeBack())
            return;
        // The taken tile may already lie in the opening area. Collecting the area first brings it
        // back to the rack, where the search below looks for it; with nothing to collect the
        // result does not matter.
        alan.GeriToplaOrtak();
        const OkeyTile *t = Istaka()->model().BuTastanVer(alinan);
        TTas *tas = t ? Istaka()->tasById(t->id) : nullptr;
        if (tas) {
            Yer()->TasiSolYanaGeriBirak(tas);
            // alinan is a copy, so the packet below can still name the tile after the turn's
            // variables have been reset.
            m_OkeyYonetici->siraGecinceDegiskenleriSifirla();
            if (m_onlineMi && AltYapi)
                AltYapi->paketiGonder(OkeyPaket::SolaGeriKoy(alinan, ortakModel().getCezali() ? 1 : 0));
            BenimIstakayiDiz();
            RefreshMeldTotal();
            Yer()->HedefIsikRecAyarla(AltYapi ? AltYapi->BenimYerNoyuVer() : 0);
        }
        break;
    }
    case 4: {
        // Read before SeriAcProc(), which may itself make the player an opener. The balloon with
        // the total is meant for the first opening, not for melds laid down later.
        const bool acmamisti = getBenimSeriActiCiftActi() == 0;
        if (alan.SeriAcProc()) {
            RefreshMeldTotal();
            if (acmamisti)
                alan.KacActiBalonundaGoster(true);
        }
        break;
    }
    case 5:
        if (alan.CiftAcProc())
            RefreshMeldTotal();
        break;
    case 6:
        if (alan.IsleButonu())
            RefreshMeldTotal();
        break;
    default:
        break;
    }
    alan.AcmaAlaniIsikProc(nullptr, 0);
}

void TfrOyunOrtak::PerToplamGoster(int toplam) { IstakaDegerGosterici->RakamYaz(toplam); }

// The total is worked out afresh from the opening area each time and not adjusted step by step, so
// a call too many does no harm.
void TfrOyunOrtak::RefreshMeldTotal() { PerToplamGoster(m_AcmaAlani->PerToplamHesapla()); }

// Sets the display on the rack's top edge, one unit in from its right end: a rack at x 100 and 600
// wide with a display 80 wide gives x = 619 at scale 1. The rack must have its final geometry
// before this is called.
void TfrOyunOrtak::IstakaDegerGostericiGoster()
{
    const RackGeometry &g = Istaka()->geometri();
    const float x = g.X + g.Width - IstakaDegerGosterici->genislik() - float(1 * m_xc);
    const float y = g.Y - IstakaDegerGosterici->yukseklik();
    IstakaDegerGosterici->SetPozisyon(x, y);
    IstakaDegerGosterici->show();
    IstakaDegerGosterici->raise();
}

void TfrOyunOrtak::SagSolGifAyarla()
{
    if (!AltYapi)
        return;
    // The last flag of SkorNickBoyutunuVer chooses between the badge's width (true) and its height
    // (false).
    const float bw = AltYapi->SkorNickBoyutunuVer(false, false, true);
    const float bh = AltYapi->SkorNickBoyutunuVer(false, false, false);
    float aw = 0, ah = 0;
    AltYapi->AnimasyonlarMaxWHVer(aw, ah);
    // Beside the inner edge of the left and right badges, 2 units away, bottoms level.
    const float gap = float(2 * m_xc);
    AltYapi->AnimasyonSetPosX(2, AltYapi->SkorNickGetPosX(2) + bw + gap);
    AltYapi->AnimasyonSetPosY(2, AltYapi->SkorNickGetPosY(2) + bh - ah);
    AltYapi->AnimasyonSetPosX(3, AltYapi->SkorNickGetPosX(3) - gap - aw);
    AltYapi->AnimasyonSetPosY(3, AltYapi->SkorNickGetPosY(3) + bh - ah);
}

void TfrOyunOrtak::ElGostericiYazBozKonumlandir()
{
    const double solUstH = AltYapi ? AltYapi->GetSolUstResimHeight() : 0;
    if (m_onlineMi && AltYapi && !AltYapi->OyuncuMuyum()) {
        // A watcher's opening area has no rack under it: it grows up to the top-left picture's
        // column, with the upper left pile above it, and both would cover the label under the
        // picture. The label stands beside the picture instead, in the band above the piles.
        LyElGosterici->move(RoundToInt(AltYapi->GetSolUstResimWidth() + 1 * m_xc), RoundToInt(1 * m_yc));
    } else {
        // Online the label starts one unit below the picture, otherwise three units higher than
        // its lower edge. Without a picture the second case gives -3 units, which the lower bound
        // turns into 0.
        const double y = m_onlineMi ? solUstH + 1 * m_yc : solUstH - 3 * m_yc;
        LyElGosterici->move(RoundToInt(1 * m_xc), RoundToInt(std::max(0.0, y)));
    }
    // The side buttons' columns take the label's corner while they show (a relayout in the own
    // turn must not bring it back over "Geri Topla").
    LyElGosterici->setVisible(!yanButonlarGorunur());
    LyElGosterici->raise();
    yazBozYerlestir();
    YazBoz->show();
    YazBoz->raise();
}

void TfrOyunOrtak::yazBozYerlestir()
{
    // The top-right corner, one unit in from the top and from the right edge.
    YazBoz->move(RoundToInt(width() - YazBoz->width() - 1 * m_xc), RoundToInt(1 * m_xc));
}

// Has the model build the label's text anew and then shows it. ElYazisiniGoster() alone is enough
// when the model has already been updated, as after a packet.
void TfrOyunOrtak::ElYazisiGuncelle()
{
    ortakModel().ElYazisiGuncelle();
    ElYazisiniGoster();
}

void TfrOyunOrtak::ElYazisiniGoster() { LElYazi->setText(ortakModel().gosterilenElYazisi()); }
QString TfrOyunOrtak::elYazisi() const { return LElYazi->text(); }
bool TfrOyunOrtak::elYazisiGorunur() const { return !LyElGosterici->isHidden(); }

// Fits the button columns to the left and right of the opening area, so the area must have been
// sized first; TfrOnline calls WHAyarla() before this.
void TfrOyunOrtak::SolsagButonlarKonumAyarla()
{
    const QRect a = m_AcmaAlani->geometry();
    const int colW = a.x();
    // QRect::right() is the last column inside the rectangle, so the next free one is one further.
    lySolButonlar->setGeometry(0, a.y(), colW, a.height());
    lySagButonlar->setGeometry(a.right() + 1, a.y(), colW, a.height());
    double bw = 60 * m_yc, bh = 35 * m_yc;
    // A column narrower than a button shrinks it in its 60:35 ratio: a width of 48 gives a height
    // of 28.
    if (bw > colW && colW > 0) {
        bw = colW;
        bh = colW * 35.0 / 60.0;
    }
    // Three buttons leave four equal gaps. With an area 300 high and buttons 28 high the gap is
    // 54, and the buttons start at 54, 136 and 218.
    const double gap = (a.height() - 3 * bh) / 4;
    for (int j = 1; j <= 3; ++j) {
        const double y = j * gap + (j - 1) * bh;
        const QRect r(RoundToInt((colW - bw) / 2), RoundToInt(y), RoundToInt(bw), RoundToInt(bh));
        for (int n : {j, j + 3}) {
            TikidurumluResim *b = butonlar[size_t(n)];
            // Compared before setGeometry() changes the size; the pictures are drawn again only
            // when the size really differs.
            if (b->size() != r.size())
                b->bitmapleriAyarla(ozelResim(n, 1, pikselBoyutu(this, r.size())),
                                    ozelResim(n, 2, pikselBoyutu(this, r.size())));
            b->setGeometry(r);
        }
    }
}

// Called by the manager through HitTestDegisim. While switched off, the image lets mouse events
// through to what lies beneath it.
void TfrOyunOrtak::SetScoreImageHitTest(bool deger)
{
    YazBoz->setHitTest(deger);
    YazBoz->setAttribute(Qt::WA_TransparentForMouseEvents, !deger);
}

// ------------------------------------------------------------------------------ score table

std::array<QString, 4> TfrOyunOrtak::nickler() const
{
    // Fallback names, indexed by seat; a seat whose name is empty at the facade keeps its
    // fallback.
    std::array<QString, 4> n{QStringLiteral("Siz"), QStringLiteral("Oyuncu 2"), QStringLiteral("Oyuncu 3"),
                             QStringLiteral("Oyuncu 4")};
    if (AltYapi)
        for (uint8_t s = 0; s < 4; ++s) {
            const QString v = AltYapi->NickVer(s);
            if (!v.isEmpty())
                n[s] = v;
        }
    return n;
}

// Opens a new score table and returns it, so that a caller can extend it, as TfrOnline does with
// the winner's row. The rows are fetched through satirKaynagi at each yenile(), so an open table
// can follow later scores.
TfrPuanTablosu *TfrOyunOrtak::ScoreImageClick()
{
    auto *t = new TfrPuanTablosu(m_xc, m_yc, 6, true);
    // The frame frees an open table before it goes, so the source never outlives it.
    t->satirKaynagi = [this] { return PuanTablosuSatirlari(ortakModel(), nickler()); };
    t->yenile();
    TDmMyDialog *d = AltYapi ? AltYapi->dialogModulu() : nullptr;
    if (d) {
        t->katmanKapat = [d](int katman) { d->frYokEtTimer(katman); };
        d->MyFrameDialog(t, 0, 12.0 / 13.0, false, 6, 0, RoundToInt(320 * m_xc), 0, true);
    } else {
        // No dialog module (a table on its own): the table lies over the frame.
        delete m_puanTablosu.data();
        t->setParent(this);
        // Deletion is put off to the event loop, because the request to close may come from a
        // handler of the table itself.
        t->katmanKapat = [t](int) { t->deleteLater(); };
        t->move((width() - t->width()) / 2, (height() - t->height()) / 2);
        t->show();
        t->raise();
    }
    m_puanTablosu = t;
    return t;
}

void TfrOyunOrtak::PuanTablosunuYenile()
{
    if (m_puanTablosu)
        m_puanTablosu->yenile();
}

// ------------------------------------------------------------------------------- mirroring

void TfrOyunOrtak::modeldenYenile()
{
    // The piles and the opening area are synchronised before the sweep below, which must judge the
    // tiles by their new owners and not by the old ones.
    Yer()->modeldenYenile(m_form.TasResimler);
    m_AcmaAlani->senkronla();
    BitisIstakasiniYenile(*m_OkeyYonetici, this, m_form.IstakaResimler, m_form.TasResimler);
    // Tiles that no container holds any more (taken into a hidden rack, or the piles and
    // racks emptied by a reset) are freed; the dragged tile and the area's own tiles stay. The
    // walk goes over a copy of the children: each tile taken off the frame leaves the list.
    TTas *tasinan = m_OkeyYonetici->TasinanTas();
    const QObjectList cocuklar = children();
    for (QObject *o : cocuklar) {
        auto *t = dynamic_cast<TTas *>(o);
        if (!t || t == tasinan || t->sahipliMi() || t->getTuru() == TTAcmaAlani || t->property("animasyon").toBool())
            continue;
        // Taken off the frame at once, so the next sweep does not meet the tile again, but freed
        // later, since one of its own event handlers may still be running.
        t->hide();
        t->setParent(nullptr);
        t->deleteLater();
    }
}

// Only the score image is moved here; a derived frame calls this first and then lays out the rest,
// as TfrOnline does.
void TfrOyunOrtak::resizeEvent(QResizeEvent *)
{
    if (YazBoz && !YazBoz->isHidden())
        yazBozYerlestir();
}
