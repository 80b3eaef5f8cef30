/*
 * Mirrors a piles model into tile widgets in the middle of the table. Calls that change a pile
 * alter the model first, then adjust which widgets this view holds, and end in senkronla, which
 * places, updates and releases them. A widget is moved only when its container differs from the
 * one noted in m_yer or its note was dropped, so the layout setters clear m_yer to force a new
 * placement. senkronla skips model tiles that have no widget; modeldenYenile creates those. The
 * calls that lift a tile or put it at a badge move the widget alone and leave the model and m_yer
 * as they are.
 */
#include "okey/CekilecekVeAtilanTaslar.h"

#include "okey/IOkeyFacade.h"
#include "okey/Istaka.h"
#include "okey/ResimKutusu.h"
#include "okey/Tas.h"
#include "okey/TasAdlari.h"
#include "okey_core/model/TurnOrder.h"
#include "common/Rounding.h"
#include "ui/base/Erisilebilirlik.h"

#include <QLabel>
#include <QSet>

#include <algorithm>

namespace {
// m_yer stores the discard piles as 0 to 3 beside these codes, so both have to stay outside that
// range, and -1 is taken as "not placed yet".
constexpr int kGosterge = 10;  // container codes of the tile positions
constexpr int kCekilecek = 11;

// A place of the table's middle is a picture to assistive technology, read by the place it is.
void alanAdiVer(QWidget *alan, const QString &ad)
{
    alan->setAccessibleName(ad);
    ui::erisimTanimla(alan, {.rol = QAccessible::Graphic});
}
}

TCekilecekVeAtilanZeminler::TCekilecekVeAtilanZeminler(IOkeyFacade *altYapi)
    : cekilenBack(altYapi, QStringLiteral("orta_alan_back_960_640")),
      atilanBack(altYapi, QStringLiteral("tas_atma_alan_back_960_640"))
{
}

// All boxes start hidden at the origin; the position setters and AtilanlarCekilenlerAlanSetVisible
// bring them into view later. m_kendiModel is declared before m_model, so the reference can bind
// to a model that already exists.
TCekilecekVeAtilanTaslar::TCekilecekVeAtilanTaslar(TOkeyOyunTur oyunTur, QWidget *pParent, IOkeyFacade *altYapi,
                                                   float tasW, float tasH, TCekilecekVeAtilanZeminler *zeminler,
                                                   float fontCarpan, CekilecekVeAtilanTaslarModel *model)
    : m_tur(oyunTur), PParent(pParent), AltYapi(altYapi),
      m_kendiModel(model ? nullptr : std::make_unique<CekilecekVeAtilanTaslarModel>(oyunTur)),
      m_model(model ? *model : *m_kendiModel), TasW(tasW), TasH(tasH)
{
    // GercekYeriEkranaCevir uses AltYapi unchecked, so this view registers as converter only when
    // there is a facade.
    if (AltYapi)
        m_model.setEkranYeriCevirici(this);
    for (int i = 0; i < 4; ++i) {
        auto *a = new ResimKutusu(PParent);
        if (zeminler)
            a->setResim(&zeminler->atilanBack);
        // A discard area is slightly larger than a tile: for a tile of 34 by 49 it is 37 by 52,
        // which leaves 1.5 on each side when senkronla centres the tile.
        m_alan[size_t(i)] = {0, 0, TasW * 37 / 34, TasH * 52 / 49};
        kutuYerlestir(a, 0, 0, m_alan[size_t(i)].w, m_alan[size_t(i)].h);
        a->hide();
        alanAdiVer(a, AtilanlarAlaniAdi(i));
        m_AtilanlarAlan[size_t(i)] = a;
    }
    for (int i = 0; i < 2; ++i) {
        auto *s = new ResimKutusu(PParent);
        if (zeminler)
            s->setResim(&zeminler->cekilenBack);
        m_slot[size_t(i)] = {0, 0, TasW, TasH};
        kutuYerlestir(s, 0, 0, TasW, TasH);
        s->hide();
        alanAdiVer(s, CekilenlerAlaniAdi(i));
        m_CekilenlerAlan[size_t(i)] = s;
    }
    LyAdet = new QWidget(PParent);
    // The count covers a whole tile on top of the draw pile, so the mouse has to pass through it
    // to reach the tile below.
    LyAdet->setAttribute(Qt::WA_TransparentForMouseEvents);
    kutuYerlestir(LyAdet, 0, 0, TasW, TasH);
    LAdet = new QLabel(QStringLiteral("0"), LyAdet);
    LAdet->setTextFormat(Qt::PlainText);
    LAdet->setAlignment(Qt::AlignCenter);
    // The label ends a sixth of a tile early, which lifts the centred number: for TasH 48 it is 40
    // high and its middle lies at 20 instead of 24.
    LAdet->setGeometry(0, 0, LyAdet->width(), qMax(0, LyAdet->height() - RoundToInt(TasH / 6)));
    QFont f = LAdet->font();
    const double boyut = (AltYapi ? AltYapi->CihazaGoreFontVer(13) : 13.0) * fontCarpan;
    // Qt accepts only positive font sizes, so a very small fontCarpan ends at 1 point.
    f.setPointSizeF(boyut > 1 ? boyut : 1);
    f.setBold(false);
    LAdet->setFont(f);
    QPalette pal = LAdet->palette();
    pal.setColor(QPalette::WindowText, QColor(0, 0, 0));
    LAdet->setPalette(pal);
    LyAdet->hide();

    const double xc = AltYapi ? AltYapi->XCarpanVer() : 1.0;
    const bool puanli = isPuanliTur(m_tur);
    // This width is also the margin by which the frames stand out from their areas, and
    // getMaxHeight counts it. With xc 1.5 it is 3 or 4.5.
    m_cizgi = float((puanli ? 2 : 3) * xc);
    // Index 0 stays null, so the index is the frame's number: 1 surrounds discard area 2, 2 the
    // two slots and 3 discard area 0.
    for (int i = 1; i <= 3; ++i) {
        auto *r = new CerceveKutusu(PParent, puanli ? QColor(0xFF, 0, 0) : QColor(0x50, 0xEA, 0x50), m_cizgi,
                                    puanli ? 0.5f : 0.3f, false);
        kutuYerlestir(r, 0, 0, TasW, TasH);
        r->hide();
        HedefIsikRec[size_t(i)] = r;
    }
}

uint8_t TCekilecekVeAtilanTaslar::GercekYeriEkranaCevir(uint8_t gercekYer) const
{
    return AltYapi->GercekYeriEkranaCevir(gercekYer);
}

TCekilecekVeAtilanTaslar::~TCekilecekVeAtilanTaslar()
{
    // The model can outlive this view or already hold another converter, so only this view's own
    // registration is withdrawn.
    if (m_model.ekranYeriCevirici() == this)
        m_model.setEkranYeriCevirici(nullptr);
    // This empties the model's piles too, even when the model was handed in from outside.
    TasListeleriniTemizle(true);
    for (auto &a : m_AtilanlarAlan)
        delete a.data();
    for (auto &s : m_CekilenlerAlan)
        delete s.data();
    // LAdet is a child of LyAdet and is destroyed with it.
    delete LyAdet.data();
    for (auto &r : HedefIsikRec)
        delete r.data();
}

void TCekilecekVeAtilanTaslar::kutuYerlestir(QWidget *w, float x, float y, float ww, float hh)
{
    if (!w)
        return;
    // Both edges are rounded and the size is their difference, so boxes that touch in float
    // coordinates also touch in pixels. For x 10.4 and width 20.4 the edges are 10 and 31, which
    // gives 21; rounding the width alone would give 20 and leave a gap.
    const int x0 = RoundToInt(x), y0 = RoundToInt(y);
    w->setGeometry(x0, y0, qMax(0, RoundToInt(x + ww) - x0), qMax(0, RoundToInt(y + hh) - y0));
}

QWidget *TCekilecekVeAtilanTaslar::AtilanlarAlan(int i) const
{
    return (i >= 0 && i <= 3) ? m_AtilanlarAlan[size_t(i)].data() : nullptr;
}

QWidget *TCekilecekVeAtilanTaslar::CekilenlerAlan(int i) const
{
    return (i >= 0 && i <= 1) ? m_CekilenlerAlan[size_t(i)].data() : nullptr;
}

// alan and slot wrap the index instead of rejecting it as AtilanlarAlan does: alan(5) is area 1.
TCekilecekVeAtilanTaslar::Alan TCekilecekVeAtilanTaslar::alan(int i) const { return m_alan[size_t(i & 3)]; }
TCekilecekVeAtilanTaslar::Alan TCekilecekVeAtilanTaslar::slot(int i) const { return m_slot[size_t(i & 1)]; }

void TCekilecekVeAtilanTaslar::CekilenlerAlanSetX(int indis, float X)
{
    if (indis < 0 || indis > 1)
        return;
    // The count label moves along with slot 1 only. Since all of m_yer is cleared below, the
    // discards are placed again as well, and a lifted tile returns to its resting position.
    m_slot[size_t(indis)].x = X;
    const Alan &s = m_slot[size_t(indis)];
    kutuYerlestir(m_CekilenlerAlan[size_t(indis)], s.x, s.y, s.w, s.h);
    if (indis == 1)
        kutuYerlestir(LyAdet, s.x, s.y, TasW, TasH);
    m_yer.clear(); // every pile tile goes to its slot again
    senkronla();
}

void TCekilecekVeAtilanTaslar::CekilenlerAlanSetY(int indis, float Y)
{
    if (indis < 0 || indis > 1)
        return;
    m_slot[size_t(indis)].y = Y;
    const Alan &s = m_slot[size_t(indis)];
    kutuYerlestir(m_CekilenlerAlan[size_t(indis)], s.x, s.y, s.w, s.h);
    if (indis == 1)
        kutuYerlestir(LyAdet, s.x, s.y, TasW, TasH);
    m_yer.clear();
    senkronla();
}

void TCekilecekVeAtilanTaslar::AtilanlarAlanSetXY(int indis, float X, float Y)
{
    if (indis < 0 || indis > 3)
        return;
    Alan &a = m_alan[size_t(indis)];
    a.x = X;
    a.y = Y;
    kutuYerlestir(m_AtilanlarAlan[size_t(indis)], a.x, a.y, a.w, a.h);
    m_yer.clear();
    senkronla();
}

void TCekilecekVeAtilanTaslar::AtilanlarCekilenlerAlanSetVisible()
{
    // Tiles and backgrounds are siblings on the surface, so each box is lowered to keep it beneath
    // the tiles.
    for (auto &a : m_AtilanlarAlan)
        if (a) {
            a->show();
            a->lower();
        }
    for (auto &s : m_CekilenlerAlan)
        if (s) {
            s->show();
            s->lower();
        }
}

void TCekilecekVeAtilanTaslar::HedefIsikRecBoyutKonumAyarla()
{
    const float t = m_cizgi;
    const Alan a2 = alan(2), a0 = alan(0), s0 = slot(0), s1 = slot(1);
    kutuYerlestir(HedefIsikRec[1], a2.x - t, a2.y - t, a2.w + 2 * t, a2.h + 2 * t);
    // The two slots side by side, whichever of them stands on the left.
    const float sol = std::min(s0.x, s1.x);
    const float sag = std::max(s0.x + s0.w, s1.x + s1.w);
    // The top comes from slot 0 and the height from slot 1, which relies on both slots standing at
    // the same y.
    kutuYerlestir(HedefIsikRec[2], sol - t, s0.y - t, (sag - sol) + 2 * t, s1.h + 2 * t);
    kutuYerlestir(HedefIsikRec[3], a0.x - t, a0.y - t, a0.w + 2 * t, a0.h + 2 * t);
}

void TCekilecekVeAtilanTaslar::HedefIsikRecAyarla(uint8_t sirakimde)
{
    // Hiding every frame first means that the early return below leaves none lit from an earlier
    // turn.
    for (int i = 1; i <= 3; ++i)
        if (HedefIsikRec[size_t(i)])
            HedefIsikRec[size_t(i)]->hide();
    if (!AltYapi || !AltYapi->GetOyunBasladi() || !AltYapi->OyuncuMuyum() || sirakimde != AltYapi->BenimYerNoyuVer())
        return;
    const int adet = benimTasSayim ? benimTasSayim() : 0;
    // The tile count serves as a second sign of a draw: a rack of 22 tiles in OT101, or 15 in the
    // other types, already includes the drawn tile. The player is then shown where to discard,
    // otherwise the two places to draw from.
    const bool cekti = (cektimMi && cektimMi()) || (m_tur == OT101 && adet == 22) || (m_tur != OT101 && adet == 15);
    const auto goster = [&](int i) {
        if (HedefIsikRec[size_t(i)]) {
            HedefIsikRec[size_t(i)]->show();
            HedefIsikRec[size_t(i)]->raise();
        }
    };
    if (cekti) {
        goster(3);
    } else {
        goster(1);
        goster(2);
    }
}

bool TCekilecekVeAtilanTaslar::hedefGorunur(int i) const
{
    // isHidden asks for the frame's own state, so the answer holds even while the surface itself
    // is not on screen.
    return i >= 1 && i <= 3 && HedefIsikRec[size_t(i)] && !HedefIsikRec[size_t(i)]->isHidden();
}

float TCekilecekVeAtilanTaslar::getMaxHeight(bool alttakiler) const
{
    return alttakiler ? alan(2).h + 2 * m_cizgi : alan(2).h;
}

bool TCekilecekVeAtilanTaslar::adetGorunur() const { return LyAdet && !LyAdet->isHidden(); }
QString TCekilecekVeAtilanTaslar::adetMetni() const { return LAdet ? LAdet->text() : QString(); }

void TCekilecekVeAtilanTaslar::AdetiUsteAl()
{
    if (LyAdet && !LyAdet->isHidden())
        LyAdet->raise();
}

bool TCekilecekVeAtilanTaslar::adetUstte() const
{
    if (!LyAdet || !LyAdet->parentWidget())
        return false;
    // Qt keeps sibling widgets in children() from bottom to top and raise() moves one to the end,
    // so a higher index lies above. Tiles with another parent cannot be compared this way and are
    // skipped.
    const QObjectList &sira = LyAdet->parentWidget()->children();
    const qsizetype adetSirasi = sira.indexOf(LyAdet.data());
    for (const OkeyTile &t : m_model.cekilecekler())
        if (TTas *v = tasById(t.id); v && v->parentWidget() == LyAdet->parentWidget() && sira.indexOf(v) > adetSirasi)
            return false;
    return true;
}

// ------------------------------------------------------------------------------- values

TTas *TCekilecekVeAtilanTaslar::GostergeTasiniVer() const
{
    const OkeyTile *t = m_model.GostergeTasiniVer();
    return t ? tasById(t->id) : nullptr;
}

TTas *TCekilecekVeAtilanTaslar::tasById(TileId id) const
{
    auto it = m_taslar.constFind(id);
    // Null can also mean that the entry exists but its widget was destroyed elsewhere; senkronla
    // removes such entries.
    return it == m_taslar.constEnd() ? nullptr : it->data();
}

// ------------------------------------------------------------------------------- mirroring

TTas *TCekilecekVeAtilanTaslar::tasOlustur(const OkeyTile &t, TTasResimler *resimler)
{
    // The widget starts at 0,0 without an entry in m_yer, so the next senkronla puts it in its
    // place.
    auto *v = new TTas(PParent, t.turu, TasH, 0, 0, t.rakam, t.renk, t.ters, resimler, 0, t.id);
    m_taslar.insert(t.id, v);
    // The callback carries tile data from the widget into the model, the opposite direction to
    // modeldenGuncelle in senkronla.
    v->setSahip(this, [this](const OkeyTile &x) { m_model.tasiGuncelle(x); });
    v->show();
    return v;
}

// Takes over an existing widget, for example one from the rack. The model must already hold the
// tile, because senkronla releases widgets whose id is in no pile.
void TCekilecekVeAtilanTaslar::sahiplen(TTas *tas)
{
    if (!tas)
        return;
    m_taslar.insert(tas->id(), tas);
    // Without a note of its place the tile is positioned and shown again by senkronla, which
    // matters because setParent hides a widget.
    m_yer.remove(tas->id());
    if (tas->parentWidget() != PParent)
        tas->setParent(PParent);
    tas->setSahip(this, [this](const OkeyTile &x) { m_model.tasiGuncelle(x); });
}

// Ends the ownership but leaves the widget alive; the caller decides what becomes of it.
void TCekilecekVeAtilanTaslar::birak(TileId id)
{
    if (TTas *t = tasById(id))
        t->sahiplikBirak(this);
    m_taslar.remove(id);
    m_yer.remove(id);
}

void TCekilecekVeAtilanTaslar::modeldenYenile(TTasResimler *resimler)
{
    // resimler is used only for the widgets created here; tiles that already have one keep it.
    const auto olustur = [&](const OkeyTile &t) {
        if (!tasById(t.id))
            tasOlustur(t, resimler);
    };
    for (const OkeyTile &t : m_model.gostergeListesi())
        olustur(t);
    for (const OkeyTile &t : m_model.cekilecekler())
        olustur(t);
    for (int k = 0; k < 4; ++k)
        for (const OkeyTile &t : m_model.atilanlar(k))
            olustur(t);
    senkronla();
}

void TCekilecekVeAtilanTaslar::senkronla()
{
    // Collects the ids found in the model during placement; whatever is left in m_taslar
    // afterwards has left the piles. Tiles are raised in list order as they are placed, so the
    // last of a pile ends up on top.
    QSet<TileId> burada;
    const auto yerlestir = [&](const OkeyTile &t, int kod, float x, float y) {
        TTas *v = tasById(t.id);
        if (!v)
            return;
        burada.insert(t.id);
        v->modeldenGuncelle(t);
        auto it = m_yer.constFind(t.id);
        // A tile noted under 11 and now found in discard pile 2 is moved once and noted as 2. On
        // the next run both agree and it stays put, even if a lift has shifted it meanwhile.
        if (it == m_yer.constEnd() || *it != kod) {
            v->SetPozisyon(x, y, false);
            v->show();
            v->raise();
            m_yer.insert(t.id, kod);
        }
    };
    for (const OkeyTile &t : m_model.gostergeListesi())
        yerlestir(t, kGosterge, slot(0).x, slot(0).y);
    for (const OkeyTile &t : m_model.cekilecekler())
        yerlestir(t, kCekilecek, slot(1).x, slot(1).y);
    for (int k = 0; k < 4; ++k) {
        const Alan a = alan(k);
        for (const OkeyTile &t : m_model.atilanlar(k)) {
            TTas *v = tasById(t.id);
            // The size is set only on arrival, as a tile from the rack can have the rack's tile
            // size. This must come before yerlestir, which notes the new place and would make the
            // test false.
            if (v && m_yer.value(t.id, -1) != k)
                v->boyutAyarla(TasW, TasH);
            yerlestir(t, k, a.x + (a.w - TasW) / 2, a.y + (a.h - TasH) / 2);
        }
    }
    for (auto it = m_taslar.begin(); it != m_taslar.end();) {
        if (!burada.contains(it.key()) || it->isNull()) {
            // The widget is released and not deleted, since another holder such as the rack may be
            // using it. erase returns the next entry, so the iterator advances in just one of the
            // two branches.
            if (!it->isNull())
                (*it)->sahiplikBirak(this);
            m_yer.remove(it.key());
            it = m_taslar.erase(it);
        } else {
            ++it;
        }
    }
    if (LyAdet && LAdet) {
        LAdet->setText(QString::number(m_model.adetDegeri()));
        // The label is raised last because a pile tile placed above may just have been raised over
        // it.
        if (m_model.adetGorunur()) {
            LyAdet->show();
            LyAdet->raise();
        } else {
            LyAdet->hide();
        }
    }
}

// ------------------------------------------------------------------------------- draw pile

void TCekilecekVeAtilanTaslar::YerdekiCekilecekTaslardanCikart(TTas *Tas)
{
    // With a null Tas the model receives kNoTileId and its answer tells which tile was removed; an
    // empty answer means nothing changed.
    auto t = m_model.YerdekiCekilecekTaslardanCikart(Tas ? Tas->id() : kNoTileId);
    if (!t)
        return;
    // The widget is looked up before birak, which removes its entry from the map.
    TTas *v = tasById(t->id);
    birak(t->id);
    // A caller who passed no tile has no hold on the widget, so it is deleted here. A tile that
    // was passed in stays alive for the caller.
    if (!Tas && v) {
        v->setParent(nullptr);
        delete v;
    }
    senkronla();
}

TTas *TCekilecekVeAtilanTaslar::CekilecekTasinXYsiniBirazYukariAl()
{
    const OkeyTile *t = m_model.cekilecekUstTas();
    TTas *v = t ? tasById(t->id) : nullptr;
    if (!v)
        return nullptr;
    // Shifts the top tile by a third of its size: 10 in x and 15 in y for a tile of 30 by 45.
    // m_yer still names the draw pile, so a plain senkronla does not undo this.
    v->SetPozisyon(v->posX() + TasW / 3, v->posY() + TasH / 3, true);
    v->raise();
    return v;
}

// ------------------------------------------------------------------------------- discards

void TCekilecekVeAtilanTaslar::TasiIstakadanYanaAttim(TTas *Tas)
{
    if (!Tas)
        return;
    m_model.TasiIstakadanYanaAttim(Tas->model(), m_yerelIstaka ? &m_yerelIstaka->model() : nullptr);
    // The rack goes first: its own sync releases widgets whose tile has left its cells, and
    // sahiplen then makes this view the owner.
    if (m_yerelIstaka)
        m_yerelIstaka->modeldenYenile();
    sahiplen(Tas);
    senkronla();
}

void TCekilecekVeAtilanTaslar::TasiSolYanaGeriBirak(TTas *Tas)
{
    if (!Tas)
        return;
    if (m_yerelIstaka) {
        // The cell is worked out from the tile's previous position, so it has to be read before
        // senkronla places the tile in the discard area.
        const TSatirSutun h = m_yerelIstaka->model().TasOncekiKonumdanSatirSutunVer(Tas->model());
        if (h.gecerli())
            m_yerelIstaka->BuSatirSutunuNilYap(h.satir, h.sutun);
    }
    m_model.TasiSolYanaGeriBirak(Tas->model());
    sahiplen(Tas);
    senkronla();
}

TTas *TCekilecekVeAtilanTaslar::SolundakiAtilanTasiVer(uint8_t seat) const
{
    const OkeyTile *t = m_model.SolundakiAtilanTasiVer(seat);
    return t ? tasById(t->id) : nullptr;
}

void TCekilecekVeAtilanTaslar::SolumdakiAtilanTaslardanCikart(TTas *Tas)
{
    if (!Tas)
        return;
    // Without a facade the local player counts as seat 0. The widget of a removed tile is only
    // released, so Tas remains valid for the caller.
    const uint8_t ben = AltYapi ? AltYapi->BenimYerNoyuVer() : 0;
    m_model.SolumdakiAtilanTaslardanCikart(Tas->model(), ben);
    senkronla(); // a tile no longer in the piles is no longer theirs
}

TTas *TCekilecekVeAtilanTaslar::BuOyuncununYanaEnSonAttigiTasiVer(uint8_t gercekYerNo) const
{
    const OkeyTile *t = m_model.BuOyuncununYanaEnSonAttigiTasiVer(gercekYerNo);
    return t ? tasById(t->id) : nullptr;
}

TTas *TCekilecekVeAtilanTaslar::SolundakiAtilanTasinXYsiniBirazAsagiAl(uint8_t seat)
{
    TTas *v = SolundakiAtilanTasiVer(seat);
    if (!v)
        return nullptr;
    // The tile lies in the area of the seat before this one, so that seat's screen position sets
    // the direction. At the top and on the right (1 and 3) it moves down, otherwise up: +15 or -15
    // for TasH 45.
    const uint8_t p = m_model.ekranYeri(BirOncesiVer(seat));
    const float dy = (p == 1 || p == 3) ? TasH / 3 : -TasH / 3;
    v->SetPozisyon(v->posX() + TasW / 3, v->posY() + dy, true);
    v->raise();
    return v;
}

void TCekilecekVeAtilanTaslar::TasiKucukIstakaninUstuneKonumlandir(uint8_t tur, uint8_t seat)
{
    TTas *v = nullptr;
    // Type 1 takes the top of the draw pile, every other value the discard that this seat can pick
    // up.
    if (tur == 1) {
        const OkeyTile *t = m_model.cekilecekUstTas();
        v = t ? tasById(t->id) : nullptr;
    } else {
        v = SolundakiAtilanTasiVer(seat);
    }
    if (!v || !AltYapi)
        return;
    const uint8_t b = m_model.ekranYeri(seat);
    float X = AltYapi->SkorNickGetPosX(b);
    float Y = AltYapi->SkorNickGetPosY(b);
    // lw and lh measure the horizontal badge used at positions 0 and 1, pw and ph the vertical one
    // at 2 and 3.
    const float lw = AltYapi->SkorNickBoyutunuVer(true, true, true);
    const float lh = AltYapi->SkorNickBoyutunuVer(true, true, false);
    const float pw = AltYapi->SkorNickBoyutunuVer(false, true, true);
    const float ph = AltYapi->SkorNickBoyutunuVer(false, true, false);
    // At the top and bottom the tile is centred across the badge: X 100, lw 120 and TasW 30 give
    // 100 + 60 - 15 = 145. At the sides it is centred along the badge's height.
    switch (b) {
    case 0: X = X + lw / 2 - TasW / 2; Y = Y + lh - TasH; break;
    case 1: X = X + lw / 2 - TasW / 2; break;
    case 2: X = pw - TasW; Y = Y + ph / 2 - TasH / 2; break;
    default: Y = Y + ph / 2 - TasH / 2; break;
    }
    v->SetPozisyon(X, Y, true);
    v->raise();
}

// ------------------------------------------------------------------------------- hit tests

bool TCekilecekVeAtilanTaslar::XYCekilenlerAlanIcindeMi(float EkrX, float EkrY) const
{
    const Alan s0 = slot(0), s1 = slot(1);
    // The two slots and half a tile around them, whichever of them stands on the left.
    const float sol = std::min(s0.x, s1.x) - TasW / 2;
    const float sag = std::max(s0.x + s0.w, s1.x + s1.w) + TasW / 2;
    const float ust = s0.y - TasH / 2;
    // The zone starts half a tile above the slots. In the types isPuanliTur accepts it ends at
    // their lower edge, otherwise half a tile below: with TasH 40 and the slots at y 100 it runs
    // from 80 to 140 or to 160.
    const float h = s1.h + (isPuanliTur(m_tur) ? TasH / 2 : TasH);
    return icinde({sol, ust, sag - sol, h}, EkrX, EkrY);
}

bool TCekilecekVeAtilanTaslar::YanaAtilanAlanIcindeMi(float EkrX, float EkrY) const
{
    const Alan a = alan(0);
    // The area grows by half a tile to the left, right and top. The added height only makes up for
    // the raised top, so the lower edge stays that of the area.
    return icinde({a.x - TasW / 2, a.y - TasH / 2, a.w + TasW, a.h + TasH / 2}, EkrX, EkrY);
}

TTas *TCekilecekVeAtilanTaslar::EkranXYdenTasVer(float EkrX, float EkrY) const
{
    // The discard pile is tested first, so it wins where its area overlaps the widened zone of the
    // draw pile. When it is empty the point can still hit the draw pile.
    const auto &p2 = m_model.atilanlar(2);
    if (!p2.empty() && icinde(alan(2), EkrX, EkrY))
        return tasById(p2.back().id);
    const OkeyTile *t = m_model.cekilecekUstTas();
    if (t && XYCekilenlerAlanIcindeMi(EkrX, EkrY))
        return tasById(t->id);
    return nullptr;
}

// ------------------------------------------------------------------------------- seen / last

void TCekilecekVeAtilanTaslar::TasListeleriniTemizle(bool)
{
    m_model.TasListeleriniTemizle();
    for (int i = 1; i <= 3; ++i)
        if (HedefIsikRec[size_t(i)])
            HedefIsikRec[size_t(i)]->hide();
    // These widgets are deleted, not released, so a tile that is to live on must have been taken
    // out of the piles before.
    for (const QPointer<TTas> &t : std::as_const(m_taslar))
        if (t) {
            t->setParent(nullptr);
            delete t.data();
        }
    m_taslar.clear();
    m_yer.clear();
    if (LyAdet)
        LyAdet->hide();
}
