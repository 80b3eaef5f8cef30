/*
 * Draws the opening area's grid and keeps a tile widget for each occupied cell of the area model.
 * Player actions come in as calls that turn screen points into cells, hand the work to the model
 * and then run senkronla, which brings the widgets on the area and on the own rack back in line
 * with it. The model in turn calls back into the private overrides for turn state, penalties,
 * packets and balloons. Sizes must be set through WHAyarla or alanAyarla before cells can be
 * located, because the cell size is zero until then.
 */
#include "okey/AcmaAlani.h"

#include "okey/CekilecekVeAtilanTaslar.h"
#include "okey/IOkeyFacade.h"
#include "okey/IstakaDegerGosterici.h"
#include "okey_core/manager/RozetYerlesimi.h"
#include "okey/Istaka.h"
#include "okey_core/OkeyTexts.h"
#include "okey/OkeyYonetici.h"
#include "okey/ResimKutusu.h"
#include "ui/controls/SohbetBalonu.h"
#include "okey/Tas.h"
#include "okey/TasAdlari.h"
#include "ui/base/Erisilebilirlik.h"
#include "common/Rounding.h"

#include <QPainter>
#include <QSet>

// With no model passed in, the area builds its own, fed by the manager's pile model if there is a
// manager. m_kendiModel must stay declared before m_model: members are initialized in declaration
// order, and the reference may bind to the object the pointer has just created.
TAcmaAlani::TAcmaAlani(TOkeyYonetici *okeyYonetici, QWidget *pParent, TOkeyOyunTur oyunTur, IOkeyFacade *altYapi,
                       TTasResimler *buyuk, TTasResimler *kucuk, Islevler islevler, ui::Clock &saat,
                       acma::AcmaAlaniModel *model)
    : QWidget(pParent), OkeyYonetici(okeyYonetici), PParent(pParent), AltYapi(altYapi), BuyukTasResimler(buyuk),
      KucukTasResimler(kucuk), m_islev(std::move(islevler)),
      m_kendiModel(model ? nullptr
                         : std::make_unique<acma::AcmaAlaniModel>(
                               oyunTur, okeyYonetici ? &okeyYonetici->CekilecekVeAtilanTaslar()->model() : nullptr)),
      m_model(model ? *model : *m_kendiModel)
{
    // Mouse events pass through to whatever lies beneath, so drags and clicks are handled
    // elsewhere and reach the area as method calls with coordinates.
    setAttribute(Qt::WA_TransparentForMouseEvents);
    // Where the melds are laid: a picture to assistive technology, read by its place.
    setAccessibleName(AcmaAlaniAdi());
    ui::erisimTanimla(this, {.rol = QAccessible::Graphic});
    const float xf = AltYapi ? float(AltYapi->XCarpanVer()) : 1.0f;
    m_isikRect[1] = new CerceveKutusu(this, QColor(0x50, 0xEA, 0x50), 2 * xf, 1.0f, false);
    m_isikRect[2] = new CerceveKutusu(this, QColor(0x50, 0xDA, 0xEA), 2 * xf, 1.0f, false);
    for (int i = 1; i <= 2; ++i) {
        m_isikRect[size_t(i)]->setAttribute(Qt::WA_TransparentForMouseEvents);
        m_isikRect[size_t(i)]->hide();
    }
    // The opening total: a speech balloon above the area's left half.
    const float yfb = AltYapi ? float(AltYapi->YCarpanVer()) : 1.0f;
    // The balloon is a child of the surrounding frame, not of the area, so that it can stand above
    // the area's top edge. The destructor therefore has to delete it explicitly.
    KacActiGosterici = new ui::TSohbetBalonu(pParent, xf, yfb, 0, 0, nullptr, 40 * xf, {}, saat);
    KacActiGosterici->setObjectName(QStringLiteral("KacActiGosterici"));
    // Under the 51 rules the area shows the opening target of runs (51, or the total of the
    // previous opener) in its own small plaque.
    if (oyunTur == OT51 && pParent) {
        degerGosterici = new TIstakaDegerGosterici(pParent, AltYapi, 0.55f);
        degerGosterici->setObjectName(QStringLiteral("AcmaLimitiGosterici"));
        degerGosterici->setAccessibleName(QStringLiteral("Açma sınırı"));
        degerGosterici->hide();
        degerGosterici->RakamYaz(51);
    }

    m_model.baglan(*this);
    if (OkeyYonetici)
        m_model.setBenimIstakam(&OkeyYonetici->Istaka()->model());
}

TAcmaAlani::~TAcmaAlani()
{
    // The tiles are children of the frame, so destroying the area alone would leave them on the
    // table. The QPointers turn null if the frame has already deleted them, which makes these
    // deletes harmless in either order of destruction.
    for (const QPointer<TTas> &t : std::as_const(m_taslar))
        delete t.data();
    m_taslar.clear();
    delete KacActiGosterici.data();
    delete degerGosterici.data();
    // A table's model outlives the area: it keeps no hook into it.
    if (!m_kendiModel) {
        m_model.baglantiyiKes();
        m_model.setBenimIstakam(nullptr);
    }
}

// ------------------------------------------------------------------------ the model's table

uint8_t TAcmaAlani::seriCiftActi() const
{
    // An unset function answers 0 here, and the yes/no queries below answer false in the same
    // case. The turn check differs and answers true.
    return m_islev.getBenimSeriActiCiftActi ? m_islev.getBenimSeriActiCiftActi() : uint8_t(0);
}

bool TAcmaAlani::ciftAcmisBiriVarMi() const { return m_islev.ciftAcmisBiriVarMi && m_islev.ciftAcmisBiriVarMi(); }

// Without the frame's function there is no turn check.
bool TAcmaAlani::oyuncuyumVeSiraBende() const
{
    return !m_islev.OyuncuyumVeSiraBendeFunc || m_islev.OyuncuyumVeSiraBendeFunc();
}

bool TAcmaAlani::cektimMi() const { return OkeyYonetici && OkeyYonetici->model().cektimMi(); }

TRakamRenk TAcmaAlani::soldanAlinan() const { return OkeyYonetici ? OkeyYonetici->getSoldanAlinan() : kTasYok; }

bool TAcmaAlani::cezaliMi() const { return m_islev.getCezali && m_islev.getCezali(); }

bool TAcmaAlani::onlineMi() const { return OkeyYonetici && OkeyYonetici->onlineMi(); }

void TAcmaAlani::klasikCezaYedi()
{
    if (m_islev.klasikCezaYediProc)
        m_islev.klasikCezaYediProc();
}

void TAcmaAlani::paketGonder(TStreamPtr paket)
{
    if (AltYapi)
        AltYapi->paketiGonder(std::move(paket));
}

void TAcmaAlani::balon(const QString &metin, int ms)
{
    if (AltYapi)
        AltYapi->BalonUyariGoster(metin, ms);
}

void TAcmaAlani::kacActiBalonu(const QString &metin, int ms)
{
    if (!KacActiGosterici)
        return;
    KacActiGosterici->SohbetBalonuGoster(metin, ms);
    KacActiBalonunuYerlestir(); // its height follows the text
}

void TAcmaAlani::KacActiBalonunuYerlestir()
{
    if (!KacActiGosterici || !AltYapi)
        return;
    const float xf = float(AltYapi->XCarpanVer()), yf = float(AltYapi->YCarpanVer());
    const int w = KacActiGosterici->width(), h = KacActiGosterici->height();
    // The balloon's right edge ends 3 scaled pixels before the border after column 13, and its
    // bottom 2 above the area. With x = 100, TW = 20, w = 120 and a scale of 1, the left edge is
    // 100 + 260 - 120 - 3 = 237 and the right edge 357, against a border at 360.
    QRect r(RoundToInt(x() + 13 * TW - w - 3 * xf), RoundToInt(y() - h - 2 * yf), w, h);
    // Drawn under the top badge's opened mark its number could not be read: it goes to the
    // mark's left, at the same height.
    const QRect engel = m_islev.balonunAcikTutacagi ? m_islev.balonunAcikTutacagi() : QRect();
    if (engel.isValid() && engel.intersects(r))
        r.moveLeft(engel.left() - w - RoundToInt(3 * xf));
    KacActiGosterici->move(r.topLeft());
}

QRect TAcmaAlani::kacActiRect() const { return KacActiGosterici ? KacActiGosterici->geometry() : QRect(); }

void TAcmaAlani::okeyIsleSor()
{
    // Nothing is decided here: the answer arrives later through OkeyAddConfirmed, which carries
    // the id given with the question.
    if (m_islev.soruSor)
        m_islev.soruSor(OkeyMessageText(51, 1), acma::kOkeyIsleSoruMs, QStringLiteral("okeyiisle"));
}

// ------------------------------------------------------------------------------------ layout

QImage TAcmaAlani::DrawAreaGrid(int w, int h)
{
    // At least one pixel each way, so that the painter gets a usable image even for an empty
    // rectangle.
    QImage img(qMax(1, w), qMax(1, h), QImage::Format_ARGB32_Premultiplied);
    img.fill(QColor(0x25, 0x49, 0x09));
    const float tw = float(w) / acma::kSutun, th = float(h) / acma::kSatir;
    QPainter p(&img);
    p.setPen(QPen(QColor(0x2E, 0x5A, 0x0A), 1));
    for (int i = 1; i <= 13; ++i)
        p.drawLine(QPointF(1, i * th + 1), QPointF(w - 1, i * th + 1));
    for (int i = 1; i <= 33; ++i) {
        // These borders split the columns into two run halves of 13 (1 to 13 and 14 to 26) and
        // four pair slots of two columns each, from 27 to 34. ShowHighlightAt computes its
        // segments from the same division, so both have to change together.
        const bool sinir = i == 13 || i == 26 || i == 28 || i == 30 || i == 32;
        // The zone borders in light grey, the other lines in the felt's darker green.
        p.setPen(QPen(sinir ? QColor(kBolgeSiniri) : QColor(0x2E, 0x5A, 0x0A), 1));
        p.drawLine(QPointF(i * tw + 1, 1), QPointF(i * tw + 1, h - 1));
    }
    p.setPen(QPen(QColor(0x23, 0x45, 0x08), 2));
    p.setBrush(Qt::NoBrush);
    p.drawRect(QRectF(1, 1, w - 2, h - 2));
    return img;
}

void TAcmaAlani::alanAyarla(float X, float Y, float W, float H)
{
    // The cell size is taken from the rounded widget width, not from W, so that tiles line up with
    // the painted grid. A W of 543.6 becomes 544 pixels, which gives 544 / 34 = 16 per column.
    setGeometry(RoundToInt(X), RoundToInt(Y), RoundToInt(W), RoundToInt(H));
    m_izgara = DrawAreaGrid(width(), height());
    TW = float(m_izgara.width()) / acma::kSutun;
    TH = float(m_izgara.height()) / acma::kSatir;
    // A tile gets its size when it is constructed, and senkronla merely moves and updates existing
    // ones. After a change of cell size they are all dropped here and built again by the call
    // below.
    for (const QPointer<TTas> &t : std::as_const(m_taslar))
        delete t.data();
    m_taslar.clear();
    senkronla();
    update();
}

void TAcmaAlani::paintEvent(QPaintEvent *)
{
    if (m_izgara.isNull())
        return;
    QPainter p(this);
    p.drawImage(0, 0, m_izgara);
}

void TAcmaAlani::WHAyarla(bool oyuncuMu)
{
    if (!AltYapi || !OkeyYonetici)
        return;
    raise();
    const float xf = float(AltYapi->XCarpanVer()), yf = float(AltYapi->YCarpanVer());
    const float ekW = float(AltYapi->YatayEkranWVer(false)), ekH = float(AltYapi->YatayEkranHVer(false));
    TCekilecekVeAtilanTaslar *yer = OkeyYonetici->CekilecekVeAtilanTaslar();
    TIstaka *raf = OkeyYonetici->Istaka();
    // The height is what remains between the upper and lower piles, less the rack for a player, or
    // less two nick heights for someone who watches.
    float H = ekH - yer->getMaxHeight(true) - yer->getMaxHeight(false) - 2 * yf;
    if (oyuncuMu)
        H -= raf->geometri().Height + 2 * yf;
    else
        H -= 2 * AltYapi->SkorNickBoyutunuVer(true, false, false);
    const float Wmax = ekW - AltYapi->GetSolUstResimWidth() - 59 * 0.75f * xf - xf;
    // The ratio 1088:507 gives each of the 34 x 13 cells a 32:39 shape. If the width is the
    // tighter limit, the height follows from it: a Wmax of 816 gives 816 * 507 / 1088 = 380.25, so
    // the shape is kept.
    float W = H * 1088 / 507;
    if (W > Wmax) {
        W = Wmax;
        H = Wmax * 507 / 1088;
    }
    const float X = (ekW - W) / 2;
    const float Y = oyuncuMu ? (ekH - raf->geometri().Height - H) / 2 : (ekH - H) / 2;
    // The geometry is set ahead of alanAyarla because PlacePilesAroundArea reads the widget's
    // position and size. The balloon comes after alanAyarla, since its place depends on the new
    // TW.
    setGeometry(RoundToInt(X), RoundToInt(Y), RoundToInt(W), RoundToInt(H));
    PlacePilesAroundArea(oyuncuMu);
    alanAyarla(X, Y, W, H);
    KacActiBalonunuYerlestir();
    if (degerGosterici) {
        // Read after the piles have moved, because the plaque stands just right of pile 1 and
        // above the area.
        const QRect sol = yer->AtilanlarAlan(1)->geometry();
        degerGosterici->SetPozisyon(float(sol.x()) + float(sol.width()) + 2 * xf, float(y()) - degerGosterici->yukseklik());
        degerGosterici->show();
        degerGosterici->raise();
        if (m_model.sonAcilanToplam() == 0)
            m_model.SeriAcmaLimitiniSifirla();
        limitGostericiYenile();
    }
}

void TAcmaAlani::limitGostericiYenile()
{
    if (!degerGosterici)
        return;
    // A total of 0 means that there is no earlier opening to beat, so the base target of 51
    // applies.
    const int limit = m_model.sonAcilanToplam() != 0 ? m_model.sonAcilanToplam() : 51;
    // The plaque's text is compared in its three-digit form, 51 as "051", so that an unchanged
    // number is not written again on every senkronla.
    if (degerGosterici->gosterilen() != QString::number(limit).rightJustified(3, QLatin1Char('0')))
        degerGosterici->RakamYaz(limit);
}

// Uses the manager and the facade without checking them, so the caller must have done so, as
// WHAyarla does. Piles 1 and 3 go above the area at its left and right, piles 2 and 0 below it at
// its left and right.
void TAcmaAlani::PlacePilesAroundArea(bool oyuncuMu)
{
    TCekilecekVeAtilanTaslar *yer = OkeyYonetici->CekilecekVeAtilanTaslar();
    const float xf = float(AltYapi->XCarpanVer()), yf = float(AltYapi->YCarpanVer());
    yer->AtilanlarCekilenlerAlanSetVisible();
    const float ax = float(x()), ay = float(y()), aw = float(width()), ah = float(height());
    const float w3 = float(yer->AtilanlarAlan(3)->width());
    const float ustY = ay - yf - yer->getMaxHeight(false);
    const float altY = ay + ah + yf + yer->cizgiKalinligi();
    float x0 = ax + aw - w3, x1 = ax, x2 = ax, x3 = ax + aw - w3;
    const float L = float(AltYapi->YatayEkranWVer(false)) - 59 * 0.75f * xf - xf;
    // The free width between pile 0 and the right-hand limit has to be at least 15 scaled pixels.
    // If it is 5 at a scale of 1, d is 10: the right piles move 10 left and the left piles 10
    // right, which keeps the layout symmetric about the area.
    const float oda = L - x0 - float(yer->AtilanlarAlan(0)->width());
    if (oda < 15 * xf) {
        const float d = 15 * xf - oda;
        x0 -= d;
        x3 -= d;
        x1 += d;
        x2 += d;
    }
    yer->AtilanlarAlanSetXY(1, x1, ustY);
    yer->AtilanlarAlanSetXY(3, x3, ustY);
    yer->AtilanlarAlanSetXY(2, x2, altY);
    yer->AtilanlarAlanSetXY(0, x0, altY);
    yer->CekilenlerAlanSetY(0, altY);
    yer->CekilenlerAlanSetY(1, altY);
    const float G = 2 * yer->getTasW() + 10 * xf;
    const float B = AltYapi->SkorNickGetPosX(0) + AltYapi->SkorNickBoyutunuVer(true, false, true);
    // Centres the two draw places between the nick and pile 0. With B = 200, x0 = 500 and a tile
    // width of 45 at scale 1, G is 100 and s0 is 300; the second place starts at 355 and ends at
    // 400, which leaves 100 on both sides.
    const float s0 = B + (x0 - B - G) / 2;
    yer->CekilenlerAlanSetX(0, s0);
    yer->CekilenlerAlanSetX(1, s0 + yer->getTasW() + 10 * xf);
    yer->HedefIsikRecBoyutKonumAyarla();
    // A player: the chat icon at the top edge stays above the bottom of the upper-left pile.
    if (oyuncuMu) {
        // A negative result leaves the icon's height as it is.
        const float h = okeyyonetici::SohbetIkonuSinirliYukseklik(
            AltYapi->GetSohbetIkonuHeight(), float(yer->AtilanlarAlan(1)->geometry().bottom() + 1), yf);
        if (h >= 0)
            AltYapi->SetSohbetIkonuHeight(h);
    }
}

// ---------------------------------------------------------------------------------- geometry

bool TAcmaAlani::AcmaAlaniIcindeMi(float EkrX, float EkrY) const
{
    // Both edges count as inside, including the one at x() + width().
    return float(x()) <= EkrX && EkrX <= float(x() + width()) && float(y()) <= EkrY && EkrY <= float(y() + height());
}

TNoktaSingle TAcmaAlani::EkranToAcmaAlani(float EkrX, float EkrY) const { return {EkrX - float(x()), EkrY - float(y())}; }

TNoktaSingle TAcmaAlani::AcmaAlaniToEkran(float AAX, float AAY) const { return {AAX + float(x()), AAY + float(y())}; }

// Gives a 1-based row and column, or an empty result for a point outside or before the layout is
// set. A point exactly on the right edge passes the inside test yet divides to column 35, so the
// drag and click handlers also ask hucreGecerli.
TSatirSutun TAcmaAlani::EkranToSatirSutun(float EkrX, float EkrY, bool biraziceriden) const
{
    // Moves the point 3 pixels right and down, so that a tile corner lying a little short of a
    // cell's border still counts for that cell.
    if (biraziceriden) {
        EkrX += 3;
        EkrY += 3;
    }
    if (!AcmaAlaniIcindeMi(EkrX, EkrY) || TW <= 0 || TH <= 0)
        return {};
    const TNoktaSingle a = EkranToAcmaAlani(EkrX, EkrY);
    if (a.X < 0 || a.Y < 0)
        return {};
    return {int(a.Y / TH) + 1, int(a.X / TW) + 1};
}

// Gives a cell's upper-left corner, relative to the area or, with AlanaGore false, in the frame's
// coordinates. With TW = 16 and TH = 20, row 3 and column 5 give (64, 40) within the area.
TNoktaSingle TAcmaAlani::SatirSutunToEkranTasXY(int satir, int sutun, bool AlanaGore) const
{
    TNoktaSingle p{(sutun - 1) * TW, (satir - 1) * TH};
    if (!AlanaGore) {
        p.X += float(x());
        p.Y += float(y());
    }
    return p;
}

// -------------------------------------------------------------------------------- mirroring

TTas *TAcmaAlani::tasVer(int sutun, int satir) const
{
    // The model takes the column first, while SatirSutunToEkranTasXY and TSatirSutun put the row
    // first; mixing them up compiles without complaint.
    const OkeyTile *t = m_model.TasVer(sutun, satir);
    if (!t)
        return nullptr;
    auto it = m_taslar.constFind(t->id);
    return it == m_taslar.constEnd() ? nullptr : it->data();
}

// Works in two passes: the first creates or updates a widget for each occupied cell and notes its
// tile id, the second frees widgets whose id was not seen. Matching by id means that a tile moved
// to another cell keeps its widget.
void TAcmaAlani::senkronla()
{
    limitGostericiYenile();
    QSet<TileId> burada;
    for (int c = 1; c <= acma::kSutun; ++c)
        for (int r = 1; r <= acma::kSatir; ++r) {
            const acma::AlanHucre *h = m_model.hucre(c, r);
            if (h->tas.bos())
                continue;
            burada.insert(h->tas.id);
            // Frame coordinates are needed because the tiles are children of the frame, as
            // siblings of the area.
            const TNoktaSingle p = SatirSutunToEkranTasXY(r, c, false);
            TTas *v = m_taslar.value(h->tas.id).data();
            if (!v) {
                v = new TTas(PParent, TTAcmaAlani, TH, p.X, p.Y, h->tas.rakam, h->tas.renk, h->tas.ters,
                             KucukTasResimler, TW, h->tas.id);
                v->setAttribute(Qt::WA_TransparentForMouseEvents);
                m_taslar.insert(h->tas.id, v);
                v->show();
            } else {
                v->modeldenGuncelle(h->tas);
                if (v->posX() != p.X || v->posY() != p.Y)
                    v->SetPozisyon(p.X, p.Y, false);
            }
            if (v->getAcmaIsikli() != h->isikli)
                v->setAcmaIsikli(h->isikli);
            v->raise();
        }
    // Erasing returns the next iterator, so the loop advances by itself only when an entry is
    // kept. Entries whose widget was deleted elsewhere are dropped too.
    for (auto it = m_taslar.begin(); it != m_taslar.end();) {
        if (!burada.contains(it.key()) || it->isNull()) {
            delete it->data();
            it = m_taslar.erase(it);
        } else {
            ++it;
        }
    }
    rafiSenkronla();
}

void TAcmaAlani::rafiSenkronla()
{
    if (!OkeyYonetici)
        return;
    TIstaka *raf = OkeyYonetici->Istaka();
    // Tile objects whose tiles left the rack model (laid on the area) are freed; tiles that
    // came back (collected, taken back, the floor okey) get new objects.
    const IstakaModel &m = raf->model();
    QList<TTas *> eskiler;
    // The frame's children also include tiles of the area and possibly of other racks. Asking for
    // the rack type, an id gone from the model and the very object the rack holds under that id
    // limits the deletion to this rack's own tiles. They are gathered first because deleting a
    // child changes the list being walked.
    for (QObject *o : PParent->children()) {
        auto *t = dynamic_cast<TTas *>(o);
        if (t && t->getTuru() == TTIstaka && !m.hucresiniBul(t->id()).gecerli() && raf->tasById(t->id()) == t)
            eskiler << t;
    }
    raf->modeldenYenile();
    for (TTas *t : eskiler)
        delete t;
    // Rack rows count from 1 but rack columns from 0, unlike the area, where both start at 1.
    for (int s = 1; s <= 2; ++s)
        for (int c = 0; c < m.hucreSayisi(); ++c) {
            const OkeyTile *t = m.TasVer(s, c);
            if (!t || raf->tasById(t->id))
                continue;
            auto *v = new TTas(PParent, TTIstaka, float(raf->getTasH()), 0, 0, t->rakam, t->renk, t->ters,
                               BuyukTasResimler, 0, t->id);
            v->show();
            raf->tasiSahiplen(v);
        }
    // The new objects were created at (0, 0); this second refresh brings them to their cells.
    raf->modeldenYenile();
}

void TAcmaAlani::AlaniTemizle()
{
    m_model.AlaniTemizle();
    senkronla();
}

// ------------------------------------------------------------------------------- highlight

void TAcmaAlani::ShowHighlightAt(const TSatirSutun &h)
{
    const float s = m_isikRect[1] ? m_isikRect[1]->kalinlik() : 2;
    // The highlight frames are children of the area, so area-relative coordinates are used. Each
    // rectangle is widened by the line thickness on every side, which puts the line around the
    // cells rather than over them.
    const TNoktaSingle p = SatirSutunToEkranTasXY(h.satir, h.sutun, true);
    m_isikRect[2]->setGeometry(RoundToInt(p.X - s), RoundToInt(p.Y - s), RoundToInt(TW + 2 * s), RoundToInt(TH + 2 * s));
    float segX;
    float segW = 13 * TW + 2 * s;
    if (h.sutun <= 13) {
        segX = -s;
    } else if (h.sutun <= 26) {
        segX = 13 * TW - s;
    } else {
        // Integer division finds the pair slot: column 30 gives 26 + (3 / 2) * 2 = 28, so the
        // segment starts after column 28 and covers 29 and 30.
        const int k = 26 + ((h.sutun - 27) / 2) * 2;
        segX = k * TW - s;
        segW = 2 * TW + 2 * s;
    }
    m_isikRect[1]->setGeometry(RoundToInt(segX), RoundToInt(p.Y - s), RoundToInt(segW), RoundToInt(TH + 2 * s));
    m_isikRect[1]->show();
    m_isikRect[2]->show();
    m_isikRect[1]->raise();
    m_isikRect[2]->raise();
}

bool TAcmaAlani::isikGorunur(int i) const
{
    return i >= 1 && i <= 2 && m_isikRect[size_t(i)] && m_isikRect[size_t(i)]->isVisible();
}

QRect TAcmaAlani::isikRect(int i) const
{
    return i >= 1 && i <= 2 && m_isikRect[size_t(i)] ? m_isikRect[size_t(i)]->geometry() : QRect();
}

// Serves a whole drag: tur 0 hides the highlight, 1 shows the target under the tile and 2 tries to
// lay the tile there. The result says whether the place or the move was accepted; hiding counts as
// accepted even without a tile.
bool TAcmaAlani::AcmaAlaniIsikProc(TTas *Tas, uint8_t tur)
{
    if (tur == 0 || !Tas) {
        for (int i = 1; i <= 2; ++i)
            if (m_isikRect[size_t(i)])
                m_isikRect[size_t(i)]->hide();
        return tur == 0;
    }
    if (Tas->getTuru() != TTIstaka)
        return false;
    const TSatirSutun h = EkranToSatirSutun(Tas->posX(), Tas->posY(), false);
    // Besides points off the grid, the last two rows of columns 31 to 34 take no tile, so the
    // highlight goes out there and a drop is refused.
    if (!h.gecerli() || !acma::hucreGecerli(h.sutun, h.satir) ||
        (h.sutun >= 31 && h.satir >= 12)) {
        for (int i = 1; i <= 2; ++i)
            m_isikRect[size_t(i)]->hide();
        return false;
    }
    if (tur == 1) {
        ShowHighlightAt(h);
        return true;
    }
    if (tur != 2 || !OkeyYonetici || !OkeyYonetici->HamleYapabilirmiyim())
        return false;
    QString hata;
    // On success the tile has left the rack and Tas may already be deleted by senkronla, so it
    // must not be used after this call.
    if (AcmaAlaninaAtProc(Tas, hata)) {
        PerToplamHesapla();
        return true;
    }
    // A refusal without a message number leaves the text empty and shows no balloon.
    if (!hata.isEmpty() && AltYapi)
        AltYapi->BalonUyariGoster(hata, acma::kBalonRet);
    return false;
}

bool TAcmaAlani::AcmaAlaniOkeyMouseDownMu(float X, float Y)
{
    const TSatirSutun h = EkranToSatirSutun(X, Y, false);
    if (!h.gecerli() || !acma::hucreGecerli(h.sutun, h.satir))
        return false;
    return m_model.AcmaAlaniOkeyMouseDownMu(h.sutun, h.satir);
}

// ------------------------------------------------------------------------------ operations

bool TAcmaAlani::AcmaAlaninaAtProc(TTas *Tas, QString &hatastr)
{
    hatastr.clear();
    if (!Tas || !OkeyYonetici)
        return false;
    // The target cell is the one under the tile's upper-left corner, not under the mouse pointer.
    // The drag highlight uses the same point, so the tile lands where the frame was shown.
    TSatirSutun h = EkranToSatirSutun(Tas->posX(), Tas->posY(), false);
    int hata = 0;
    const bool ok = m_model.AcmaAlaninaAtProc(OkeyYonetici->Istaka()->model(), Tas->id(), h.sutun, h.satir, hata);
    if (hata)
        hatastr = OkeyMessageText(hata, 1);
    // Runs after a refusal as well, so the widgets match whatever the model has left behind. The
    // operations below follow the same pattern.
    senkronla();
    return ok;
}

bool TAcmaAlani::SeriAcProc()
{
    // Without a manager there is no rack to work on: the model is not called and the result is
    // false.
    const bool r = OkeyYonetici && m_model.SeriAcProc(OkeyYonetici->Istaka()->model());
    senkronla();
    return r;
}

bool TAcmaAlani::CiftAcProc()
{
    const bool r = OkeyYonetici && m_model.CiftAcProc(OkeyYonetici->Istaka()->model());
    senkronla();
    return r;
}

bool TAcmaAlani::IsleButonu()
{
    const bool r = m_model.IsleButonu();
    senkronla();
    return r;
}

bool TAcmaAlani::GeriToplaOrtak()
{
    const bool r = OkeyYonetici && m_model.GeriToplaOrtak(OkeyYonetici->Istaka()->model());
    senkronla();
    return r;
}

bool TAcmaAlani::GeriAlProc(bool &mesajgosterdi)
{
    // Cleared first, so the caller reads a defined value even when the model is not reached.
    mesajgosterdi = false;
    const bool r = OkeyYonetici && m_model.GeriAlProc(OkeyYonetici->Istaka()->model(), mesajgosterdi);
    senkronla();
    return r;
}

int TAcmaAlani::PerToplamHesapla()
{
    if (!OkeyYonetici)
        return 0;
    const int t = m_model.PerToplamHesapla(OkeyYonetici->Istaka()->model());
    // A plain rack refresh is enough here, because counting does not need tile objects to be
    // created or freed.
    OkeyYonetici->Istaka()->modeldenYenile();
    return t;
}

void TAcmaAlani::SadeceIslerTaslariGoster()
{
    if (!OkeyYonetici)
        return;
    m_model.MarkAddableRackTiles(OkeyYonetici->Istaka()->model());
    OkeyYonetici->Istaka()->modeldenYenile();
}

int TAcmaAlani::KacActiBalonundaGoster(bool limitKontrol) { return m_model.KacActiBalonundaGoster(limitKontrol); }

void TAcmaAlani::OkeyAddConfirmed(bool tamam, const QString &id)
{
    // The totals are counted again only if the model reports true, while the widgets are
    // synchronized for either answer.
    if (m_model.OkeyAddConfirmed(tamam, id))
        PerToplamHesapla();
    senkronla();
}

QString TAcmaAlani::kacActiMetni() const { return KacActiGosterici ? KacActiGosterici->yazi() : QString(); }
bool TAcmaAlani::kacActiGorunur() const { return KacActiGosterici && KacActiGosterici->isVisible(); }

void TAcmaAlani::KacActiBalonunuGizle()
{
    if (KacActiGosterici)
        KacActiGosterici->gizle();
}
