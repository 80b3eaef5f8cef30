/*
 * Draws a tile as a ground picture painted by the tile itself, with a child widget on top for the
 * face; both are looked up by resource name in a shared picture set. setTuru and SetTers change
 * the tile's record, redraw where needed and then report the record to the owner's callback.
 * Updates that come from the model redraw without reporting, so the two directions do not loop.
 * Positions stay in floats and are rounded only when handed to Qt.
 */
#include "okey/Tas.h"

#include "okey/Istaka.h"
#include "okey/ResimKutusu.h"
#include "okey/TasAdlari.h"
#include "common/Rounding.h"

#include <QPainter>

TTasResimler::TTasResimler(IOkeyFacade *altYapi, bool acmaAlani_) : acmaAlani(acmaAlani_)
{
    const auto q = [](const std::string &s) { return QString::fromStdString(s); };
    if (!acmaAlani) {
        for (int c = 1; c <= 4; ++c)
            tasZeminler[size_t(c)] = OkeyResim(altYapi, q(tasZeminAdi(c)));
    }
    TersTas = OkeyResim(altYapi, q(tersTasAdi(acmaAlani)));
    SahteTas = OkeyResim(altYapi, q(sahteTasAdi(acmaAlani)));
    for (int c = 1; c <= 4; ++c)
        for (int n = 1; n <= 13; ++n)
            Taslar[size_t(c)][size_t(n)] = OkeyResim(altYapi, q(tasYuzuAdi(acmaAlani, c, n)));
    if (!acmaAlani)
        islerZemin = OkeyResim(altYapi, q(islerZeminAdi()));
}

const OkeyResim *TTasResimler::adlaBul(const std::string &ad) const
{
    if (ad.empty())
        return nullptr;
    const QString a = QString::fromStdString(ad);
    // Slot 0, and in the small set every ground, was never given a picture, so empty entries are
    // passed over.
    for (const auto &z : tasZeminler)
        if (!z.bos() && z.ad() == a)
            return &z;
    if (!islerZemin.bos() && islerZemin.ad() == a)
        return &islerZemin;
    if (TersTas.ad() == a)
        return &TersTas;
    if (SahteTas.ad() == a)
        return &SahteTas;
    for (int c = 1; c <= 4; ++c)
        for (int n = 1; n <= 13; ++n)
            if (Taslar[size_t(c)][size_t(n)].ad() == a)
                return &Taslar[size_t(c)][size_t(n)];
    return nullptr;
}

TTas::TTas(QWidget *PParent, TTasTuru turu, float H, float X, float Y, uint8_t rakam, uint8_t renk, bool ters,
           TTasResimler *tasResimler, float w, TileId id)
    : QWidget(PParent), TasResimler(tasResimler)
{
    // Made before anything else because BastanCiz and resizeEvent use it without a null check.
    ustResim = new ResimKutusu(this);
    m_tas = OkeyTile::make({rakam, renk}, turu, ters, id);
    oncekiX = X;
    oncekiY = Y;
    m_x = X;
    m_y = Y;
    setAttribute(Qt::WA_TransparentForMouseEvents);
    const bool kucuk = TasResimler && TasResimler->acmaAlani;
    // With H = 49 the full-size set gives a width of 34; with H = 39 the small set gives 32.
    // Without a picture set the full-size proportion applies.
    m_w = w != 0 ? w : (kucuk ? H * 32.0f / 39.0f : H * 34.0f / 49.0f);
    m_h = H;
    geometriUygula();
    BastanCiz();
    acmaIsikli = false;
    rec = nullptr;
}

QAccessible::Role TTas::erisimRolu() const
{
    return m_tas.turu == TTIstaka ? QAccessible::ListItem : QAccessible::Graphic;
}

QString TTas::erisimAdi() const
{
    const QString deger = TasAdi(m_tas.rakam, m_tas.renk, m_tas.ters, m_tas.turu);
    if (m_tas.turu != TTIstaka || !m_istaka)
        return deger;
    // The rack works out the place on each request, so the name follows the tile when it moves to
    // another cell.
    const QString yer = m_istaka->tasYeriAdi(*this);
    return yer.isEmpty() ? deger : deger + QStringLiteral(", ") + yer;
}

QString TTas::erisimAciklamasi() const { return TasYeriAdi(m_tas.turu); }

TTas::~TTas()
{
    if (rec) {
        rec->setParent(nullptr);
        delete rec;
        rec = nullptr;
    }
}

// Rounds the two edges instead of the width, so tiles that share a float edge also share a pixel
// edge. With x 10.4 and width 5.4 the edges are 10 and 16, which makes 6 pixels; rounding the
// width alone would give 5.
void TTas::geometriUygula()
{
    const int x0 = RoundToInt(m_x);
    const int y0 = RoundToInt(m_y);
    const int x1 = RoundToInt(m_x + m_w);
    const int y1 = RoundToInt(m_y + m_h);
    setGeometry(x0, y0, qMax(0, x1 - x0), qMax(0, y1 - y0));
}

void TTas::resizeEvent(QResizeEvent *)
{
    ustResim->setGeometry(rect());
    if (rec)
        rec->setGeometry(rect());
}

void TTas::boyutAyarla(float w, float h)
{
    m_w = w;
    m_h = h;
    geometriUygula();
}

void TTas::BastanCiz()
{
    ++m_cizimSayisi;
    // Hidden first, so that a tile whose new look has no face, or a face name outside the set,
    // does not go on showing the old one.
    ustResim->hide();
    m_zemin = nullptr;
    if (!TasResimler) {
        update();
        return;
    }
    const TasGorunumu g = tasGorunumuVer(m_tas, TasResimler->acmaAlani);
    m_zemin = TasResimler->adlaBul(g.zemin);
    if (const OkeyResim *u = TasResimler->adlaBul(g.ust)) {
        ustResim->setResim(u);
        ustResim->setGeometry(rect());
        ustResim->show();
    }
    update();
}

void TTas::paintEvent(QPaintEvent *)
{
    if (!m_zemin || width() <= 0 || height() <= 0)
        return;
    const qreal dpr = devicePixelRatioF();
    const QImage img = m_zemin->ciz(QSize(qMax(1, int(width() * dpr + 0.5)), qMax(1, int(height() * dpr + 0.5))));
    if (img.isNull())
        return;
    QPainter p(this);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    p.drawImage(rect(), img);
}

void TTas::setSahip(const void *sahip, std::function<void(const OkeyTile &)> f)
{
    m_sahip = sahip;
    m_bildir = std::move(f);
}

void TTas::sahiplikBirak(const void *sahip)
{
    // The rack link and the callback are released separately, each only for a matching owner. When
    // a tile has already passed to a new container, a late release by the old one leaves the new
    // callback in place.
    if (m_istaka.data() == sahip)
        m_istaka = nullptr;
    if (m_sahip != sahip)
        return;
    m_sahip = nullptr;
    m_bildir = nullptr;
}

void TTas::setIstaka(TIstaka *istaka) { m_istaka = istaka; }

void TTas::bildir()
{
    if (m_bildir)
        m_bildir(m_tas);
}

void TTas::setTuru(TTasTuru deger)
{
    const bool islerVardi = m_tas.isler;
    m_tas.setTuru(deger);
    // Changing the kind can clear the warning flag inside the record, and only then is a redraw
    // made here. The owner is told in either case.
    if (islerVardi && !m_tas.isler)
        BastanCiz();
    bildir();
}

void TTas::SetTers(bool deger)
{
    m_tas.ters = deger;
    BastanCiz();
    bildir();
}

void TTas::modeldenGuncelle(const OkeyTile &t)
{
    if (t.id != m_tas.id)
        return;
    // Kind is not compared: a record that differs only in kind is still stored below, but without
    // a redraw.
    const bool degisti = t.rakam != m_tas.rakam || t.renk != m_tas.renk || t.ters != m_tas.ters ||
                         t.isler != m_tas.isler;
    m_tas = t;
    if (degisti)
        BastanCiz();
}

void TTas::SetPozisyon(float X, float Y, bool tasiyorum)
{
    m_x = X;
    m_y = Y;
    // While a tile is carried its remembered home stays put. From home (100, 20), a move to (300,
    // 50) with tasiyorum true changes only the current position, and OncekiKonumunaGit brings the
    // tile back to (100, 20).
    if (!tasiyorum) {
        oncekiX = X;
        oncekiY = Y;
    }
    geometriUygula();
}

void TTas::OncekiKonumunaGit() { SetPozisyon(oncekiX, oncekiY, true); }

bool TTas::IcindeMi(float EkrX, float EkrY) const
{
    // Both edges count as inside, so a point on the common edge of two touching tiles lies in
    // both.
    return m_x <= EkrX && EkrX <= m_x + m_w && m_y <= EkrY && EkrY <= m_y + m_h;
}

void TTas::EkranaGoreOrtaNoktaVer(float &EkrX, float &EkrY) const
{
    EkrX = m_x + m_w / 2;
    EkrY = m_y + m_h / 2;
}

void TTas::setAcmaIsikli(bool deger)
{
    acmaIsikli = deger;
    // The flag is stored for every kind, but the overlay is changed only on opening-area tiles, so
    // getAcmaIsikli can be true while acmaIsikVar is false.
    if (m_tas.turu != TTAcmaAlani)
        return;
    if (deger) {
        if (!rec) {
            // The thickness of 0 has no effect, because a filled box never reaches the pen.
            rec = new CerceveKutusu(this, QColor(0xFF, 0, 0), 0, 0.3f, true);
            rec->setGeometry(rect());
            rec->show();
        }
    } else if (rec) {
        rec->setParent(nullptr);
        delete rec;
        rec = nullptr;
    }
}

QString TTas::zeminAdi() const { return m_zemin ? m_zemin->ad() : QString(); }
// The box keeps its last picture while hidden, so its visibility is tested too. isHidden reads the
// box's own state, so the answer holds even when the parent surface is not on screen.
QString TTas::ustAdi() const { return ustResim->resim() && !ustResim->isHidden() ? ustResim->resim()->ad() : QString(); }
bool TTas::ustGorunur() const { return !ustResim->isHidden(); }
