/*
 * Runs the 101 table as a self-painted widget: the game object holds the tiles, and the frame
 * turns clicks into calls on it and paints from its models. The game answers through callbacks set
 * in the constructor, which keep the last balloon text and the lit seat, toggle the side buttons,
 * and refresh the hand label and request a repaint. Layout rectangles are computed afresh from the
 * widget size and shared by painting and hit testing. The offsets inside them are written out in
 * both places and have to stay equal.
 */
#include "okey/table/TfrOffline.h"

#include "okey/HandEvaluator.h"
#include "okey/OkeyResources.h"
#include "okey/OkeyTexts.h"
#include "okey/table/PuanTablosu.h"

#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QTimer>

void QtOfflineSaat::sonra(int ms, std::function<void()> f)
{
    // m_baglam is the timer's context object: Qt drops the call when that object is destroyed
    // first. A negative wait becomes 0, so f still runs from the event loop and not inside this
    // call.
    QTimer::singleShot(ms < 0 ? 0 : ms, m_baglam, std::move(f));
}

// ------------------------------------------------------------------------------ shared frame

TfrOyunOrtak::TfrOyunOrtak(QWidget *parent, double xc, double yc) : QWidget(parent), m_xc(xc), m_yc(yc)
{
    m_elYazi = new QLabel(QStringLiteral(" - / -"), this);
    m_elYazi->setTextFormat(Qt::PlainText);
    m_elYazi->setGeometry(int(1 * xc), int(4 * yc), int(74 * xc), int(20 * yc));
    m_elYazi->setStyleSheet(QStringLiteral("color:#002600;"));
    m_yazBoz = new QPushButton(QStringLiteral("Puan"), this);
    m_yazBoz->setFixedSize(int(40 * yc), int(43 * yc));
    connect(m_yazBoz, &QPushButton::clicked, this, [this] { ScoreImageClick(); });
    static const char *const adlar[7] = {"", "Geri Topla", "Geri Al", "Geri Bırak", "Seri Aç", "Çift Aç", "İşle"};
    for (int i = 1; i <= 6; ++i) {
        m_butonlar[size_t(i)] = new QPushButton(QString::fromUtf8(adlar[i]), this);
        m_butonlar[size_t(i)]->setFixedSize(int(60 * yc), int(35 * yc));
        m_butonlar[size_t(i)]->hide();
        connect(m_butonlar[size_t(i)], &QPushButton::clicked, this, [this, i] { SideButtonClick(i); });
    }
}

// The score table may already have deleted itself through katmanKapat; the QPointer is null by
// then, and deleting null does nothing.
TfrOyunOrtak::~TfrOyunOrtak() { delete m_puanTablosu; }

QPushButton *TfrOyunOrtak::buton(int i) const { return i >= 1 && i <= 6 ? m_butonlar[size_t(i)] : nullptr; }

void TfrOyunOrtak::SolveSagButonlarGosterGizle(bool goster)
{
    m_yanGorunur = goster;
    for (int i = 1; i <= 6; ++i)
        m_butonlar[size_t(i)]->setVisible(goster);
    m_elYazi->setVisible(!goster);
}

void TfrOyunOrtak::ElYazisiGuncelle() { m_elYazi->setText(ortakModel().ElYazisi()); }
QString TfrOyunOrtak::elYazisi() const { return m_elYazi->text(); }

TfrPuanTablosu *TfrOyunOrtak::ScoreImageClick()
{
    // A second click replaces the open table, so this frame keeps at most one, and its rows are
    // built from the present scores.
    delete m_puanTablosu;
    auto *t = new TfrPuanTablosu(m_xc, m_yc, 6, true, this);
    t->satirlariEkle(PuanTablosuSatirlari(ortakModel(), nickler));
    // deleteLater lets the table finish the call it is in before it is destroyed; deleting it at
    // once could free it under its own running code.
    t->katmanKapat = [t](int) { t->deleteLater(); };
    t->move((width() - t->width()) / 2, (height() - t->height()) / 2);
    t->show();
    t->raise();
    m_puanTablosu = t;
    return t;
}

void TfrOyunOrtak::resizeEvent(QResizeEvent *)
{
    m_yazBoz->move(width() - m_yazBoz->width() - int(1 * m_xc), int(1 * m_xc));
}

void TfrOyunOrtak::SolsagButonlarKonumAyarla(const QRectF &alan)
{
    const double colW = alan.x();
    double bw = 60 * m_yc, bh = 35 * m_yc;
    if (bw > colW && colW > 0) {
        bw = colW;
        bh = colW * 35 / 60;
    }
    // Three buttons leave four equal gaps: above, between and below. With an area 300 high and
    // buttons 35 high the gap is (300 - 105) / 4 = 48.75, so the tops lie 48.75, 132.5 and 216.25
    // below the area's top.
    const double gap = (alan.height() - 3 * bh) / 4;
    for (int j = 1; j <= 3; ++j) {
        const double y = alan.y() + j * gap + (j - 1) * bh;
        m_butonlar[size_t(j)]->setGeometry(int((colW - bw) / 2), int(y), int(bw), int(bh));
        m_butonlar[size_t(j + 3)]->setGeometry(int(alan.right() + (colW - bw) / 2), int(y), int(bw), int(bh));
    }
}

// ----------------------------------------------------------------------------- offline table

TfrOffline::TfrOffline(QWidget *parent, offline::OfflineAyarlar ayar, offline::OfflineSaat *saat)
    : TfrOyunOrtak(parent)
{
    // The game gets the clock by reference. The own clock is a member declared before m_oyun and
    // so outlives it; an injected clock stays the caller's and must outlive this widget.
    if (!saat) {
        m_qtSaat = std::make_unique<QtOfflineSaat>(this);
        saat = m_qtSaat.get();
    }
    offline::OfflineOlaylar ev;
    ev.balon = [this](const QString &m, int) { m_sonBalon = m; };
    ev.skorNickIsiklandir = [this](uint8_t s) { m_isikli = s; };
    ev.yanButonlar = [this](bool g) { SolveSagButonlarGosterGizle(g); };
    ev.degisti = [this] {
        ElYazisiGuncelle();
        update();
    };
    m_oyun = std::make_unique<offline::OfflineOyun>(*saat, std::move(ayar), std::move(ev));
    resize(1088, 640);
}

TfrOffline::~TfrOffline()
{
    // The game goes first: every call still waiting on the clock finds its token gone.
    m_oyun.reset();
}

QRectF TfrOffline::acmaAlaniRect() const
{
    // The area keeps the 1088:507 shape whatever the window's proportions. At 1088 x 640 it is
    // 674.56 wide and about 314.3 high, and starts at x 206.72, y 76.8.
    const double w = width() * 0.62, h = w * 507.0 / 1088.0;
    return {(width() - w) / 2, height() * 0.12, w, h};
}

QRectF TfrOffline::rafRect() const
{
    const double w = width() * 0.74, h = height() * 0.2;
    return {(width() - w) / 2, height() - h - 4, w, h};
}

QRectF TfrOffline::cekilecekRect() const
{
    const QRectF a = acmaAlaniRect();
    return {a.right() - 60, a.bottom() + 6, 34, 49};
}

void TfrOffline::cizTas(QPainter &p, const OkeyTile &t, const QRectF &r, bool kucuk)
{
    const TasGorunumu g = tasGorunumuVer(t, kucuk);
    const QSize px = r.size().toSize();
    bool cizdi = false;
    for (const std::string &ad : {g.zemin, g.ust}) {
        if (ad.empty())
            continue;
        const QImage img = okeyKaynakResmi(QString::fromStdString(ad), px);
        if (!img.isNull()) {
            p.drawImage(r, img);
            cizdi = true;
        }
    }
    // Drawn by hand only when neither picture could be loaded; a face-down tile then stays blank,
    // so its value does not show.
    if (!cizdi) {
        p.setPen(Qt::black);
        p.setBrush(QColor(0xFFF8F0D8));
        p.drawRoundedRect(r, 3, 3);
        if (!t.ters) {
            static const QColor renkler[5] = {Qt::gray, Qt::red, Qt::black, Qt::blue, QColor(0xFFC8A000)};
            // A colour number above 4 uses entry 0, grey, instead of reading past the array.
            p.setPen(renkler[t.renk <= 4 ? t.renk : 0]);
            p.drawText(r, Qt::AlignCenter, QString::number(t.rakam));
        }
    }
}

void TfrOffline::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.fillRect(rect(), QColor(0xFF1E6B3A));
    offline::OfflineOyun &g = *m_oyun;

    // Opening area: the 34 x 13 grid.
    const QRectF a = acmaAlaniRect();
    p.setPen(QColor::fromRgba(0x60FFFFFF));
    p.setBrush(QColor::fromRgba(0x30000000));
    p.drawRect(a);
    const double cw = a.width() / acma::kSutun, ch = a.height() / acma::kSatir;
    for (int c = 1; c <= acma::kSutun; ++c)
        for (int r = 1; r <= acma::kSatir; ++r)
            if (const OkeyTile *t = g.alan().TasVer(c, r)) {
                // Grid columns and rows count from 1, so cell 1,1 starts at the area's corner. The
                // size is one pixel short to keep neighbours apart.
                cizTas(p, *t, QRectF(a.x() + (c - 1) * cw, a.y() + (r - 1) * ch, cw - 1, ch - 1), true);
            }
    p.setPen(QColor::fromRgba(0x80FFFFFF));
    p.drawLine(QPointF(a.x() + 13 * cw, a.y()), QPointF(a.x() + 13 * cw, a.bottom()));
    p.drawLine(QPointF(a.x() + 26 * cw, a.y()), QPointF(a.x() + 26 * cw, a.bottom()));

    // Own rack (seat 0), two rows.
    const QRectF rr = rafRect();
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0xFF8B5A2B));
    p.drawRoundedRect(rr, 8, 8);
    const RackModel &raf = g.raf(0);
    const int n = raf.hucreSayisi();
    // A rack without cells still divides by 1. The 10 pixel side margins are repeated in
    // rafTasiNoktada; if they differ, clicks land on the wrong tile.
    const double tw = (rr.width() - 20) / std::max(1, n), th = rr.height() / 2 - 4;
    for (int s = 1; s <= 2; ++s)
        for (int c = 0; c < n; ++c)
            if (const OkeyTile *t = raf.TasVer(s, c)) {
                // A copy is turned face up; the tile in the model keeps its own ters flag.
                OkeyTile gorunen = *t;
                gorunen.ters = false; // the own rack shows its faces
                cizTas(p, gorunen, QRectF(rr.x() + 10 + c * tw, rr.y() + 3 + (s - 1) * (th + 2), tw - 2, th), false);
            }

    // Hidden racks of seats 1 (top), 2 (left), 3 (right): face-down rows.
    auto gizli = [&](uint8_t seat, QPointF bas, bool dikey) {
        // Only the number of tiles is read from the other racks, so a hidden hand shows its size
        // and nothing else.
        const int adet = g.raf(seat).TasSayisiVer();
        OkeyTile ters = OkeyTile::make({1, 1});
        ters.ters = true;
        for (int i = 0; i < adet; ++i) {
            const QPointF o = dikey ? QPointF(bas.x(), bas.y() + i * 14) : QPointF(bas.x() + i * 16, bas.y());
            cizTas(p, ters, QRectF(o, QSizeF(16, 22)), true);
        }
    };
    // Starting 11 tiles left of the middle centres a row of 22 tiles at 16 pixels each: the row is
    // 352 wide, half of it 176.
    gizli(1, QPointF(width() / 2.0 - 11 * 16, 6), false);
    gizli(2, QPointF(8, height() * 0.12), true);
    gizli(3, QPointF(width() - 26, height() * 0.12), true);

    // Draw pile and indicator.
    const QRectF cr = cekilecekRect();
    if (const OkeyTile *gs = g.piles().GostergeTasiniVer())
        cizTas(p, *gs, cr.translated(-40, 0), false);
    if (g.piles().cekilecekUstTas()) {
        OkeyTile ters = OkeyTile::make({1, 1});
        ters.ters = true;
        cizTas(p, ters, cr, false);
        p.setPen(Qt::white);
        p.drawText(cr.translated(0, 50), Qt::AlignHCenter | Qt::AlignTop, QString::number(g.piles().CekilecekTasAdetVer()));
    }
    // Discard piles by screen position: own (bottom right), top, left, right.
    const std::array<QPointF, 4> yer = {QPointF(rr.right() - 40, rr.y() - 56), QPointF(a.x() - 40, 6),
                                        QPointF(34, a.bottom() + 10), QPointF(width() - 80, a.bottom() + 10)};
    // Only the last tile of a pile is drawn. The spot for index 2, at x 34, is the one
    // mousePressEvent tests for taking the left tile, so both must move together.
    for (int s = 0; s < 4; ++s) {
        const auto &pile = g.piles().atilanlar(s);
        if (!pile.empty())
            cizTas(p, pile.back(), QRectF(yer[size_t(s)], QSizeF(34, 49)), false);
    }
    // Score badges.
    const auto skor = g.ortak().skorlar();
    const std::array<QPointF, 4> rozet = {QPointF(rr.x(), rr.y() - 26), QPointF(width() / 2.0 + 11 * 16 + 10, 8),
                                          QPointF(30, height() * 0.12 + 22 * 14 + 8),
                                          QPointF(width() - 150, height() * 0.12 + 22 * 14 + 8)};
    for (uint8_t s = 0; s < 4; ++s) {
        const QRectF b(rozet[s], QSizeF(120, 22));
        p.setPen(Qt::NoPen);
        // m_isikli starts at 5, which matches no seat, so no badge is lit before the game names
        // one.
        p.setBrush(s == m_isikli ? QColor(0xFFFFD24A) : QColor::fromRgba(0xE0FFFFFF));
        p.drawRoundedRect(b, 6, 6);
        p.setPen(Qt::black);
        QString m = nickler[s] + QStringLiteral(": ") + QString::number(skor[s]);
        const uint8_t acti = g.ortak().getSeriActiCiftActi(s);
        if (acti)
            m += acti == 1 ? QStringLiteral(" (seri)") : QStringLiteral(" (çift)");
        p.drawText(b, Qt::AlignCenter, m);
    }
    if (!m_sonBalon.isEmpty()) {
        p.setPen(Qt::white);
        p.drawText(QRectF(a.x(), a.bottom() + 60, a.width(), 20), Qt::AlignCenter, m_sonBalon);
    }
}

TileId TfrOffline::rafTasiNoktada(QPointF pt) const
{
    const QRectF rr = rafRect();
    const RackModel &raf = m_oyun->raf(0);
    const int n = raf.hucreSayisi();
    // A rack without cells is refused here, before the division by n.
    if (!rr.contains(pt) || n <= 0)
        return kNoTileId;
    const double tw = (rr.width() - 20) / n, th = rr.height() / 2;
    // Undoes the placing in paintEvent: with cells 36 wide, a press 100 pixels from the rack's
    // left edge gives (100 - 10) / 36 = 2.5, which is cut to cell 2.
    const int c = int((pt.x() - rr.x() - 10) / tw);
    const int s = pt.y() < rr.y() + th ? 1 : 2;
    const OkeyTile *t = raf.TasVer(s, c);
    return t ? t->id : kNoTileId;
}

void TfrOffline::mousePressEvent(QMouseEvent *e)
{
    const QPointF pt = e->position();
    if (cekilecekRect().contains(pt)) {
        m_oyun->insanCek(okeyyonetici::TasKaynak::Cekilecek);
        return;
    }
    if (QRectF(QPointF(34, acmaAlaniRect().bottom() + 10), QSizeF(34, 49)).contains(pt)) {
        m_oyun->insanCek(okeyyonetici::TasKaynak::Soldaki);
        return;
    }
    // A right press on an own tile discards it.
    if (e->button() == Qt::RightButton) {
        const TileId id = rafTasiNoktada(pt);
        if (id != kNoTileId)
            m_oyun->insanAt(id);
    }
}

void TfrOffline::SideButtonClick(int indis)
{
    offline::OfflineOyun &g = *m_oyun;
    // The buttons act on seat 0's rack, so they do nothing outside that seat's turn or when the
    // computer plays it.
    if (g.sirakimde() != 0 || g.ayarlar().seat0Bilgisayar)
        return;
    RackModel &raf = g.raf(0);
    auto tazele = [this] { update(); };
    switch (indis) {
    case 1:
        if (g.ortak().CountTakeBack())
            return;
        if (g.alan().GeriToplaOrtak(raf)) {
            bool tamam = false;
            uint8_t eksik = 0;
            std::vector<OkeyTile> artan;
            // After a successful collect the rack is arranged into melds again; the call needs the
            // three result variables, but their values are not used here.
            ArrangeRackBestMelds(raf, g.piles(), tamam, artan, eksik);
        } else {
            m_sonBalon = OkeyMessageText(33, 1);
        }
        break;
    case 2: {
        bool gosterdi = false;
        // The message is set only when the call failed and did not report through gosterdi that it
        // had shown something itself.
        if (!g.alan().GeriAlProc(raf, gosterdi) && !gosterdi)
            m_sonBalon = OkeyMessageText(34, 1);
        break;
    }
    case 3:
        if (g.yonetici().getSoldanAlinan().rakam == 15)
            m_sonBalon = OkeyMessageText(35, 1);
        break;
    case 4:
        if (g.alan().SeriAcProc(raf) && g.ortak().getSeriActiCiftActi(0) == 0)
            g.alan().KacActiBalonundaGoster(true);
        break;
    case 5:
        g.alan().CiftAcProc(raf);
        break;
    case 6:
        g.alan().IsleButonu();
        break;
    default:
        return;
    }
    // The cases change models or the balloon text, which reach the screen through paintEvent; an
    // unknown number has returned without a repaint.
    tazele();
}
