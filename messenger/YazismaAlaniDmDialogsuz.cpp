/*
 * Stacks chat lines on a scrolled layer and keeps layout, scroll position and assistive technology
 * in step. A new line goes through yeniSatir: made hidden, filled, given its m_alan, put in the
 * list, placed by diz, then announced and shown. From then on, a run or icon that changes its row
 * count makes the line call diz through m_alan. Methods that hold the lock call others that take
 * it again, so it has to be recursive. Clicks travel the other way, from a line's Bas, Kaydir and
 * Birak through satirTiklandi to the owner's callback.
 */
#include "messenger/YazismaAlaniDmDialogsuz.h"

#include "common/Rounding.h"
#include "ui/base/ErisimGorunumu.h"
#include "ui/plus/MyKlavyeYokEtFrameDialogsuz.h"

#include <QPainter>
#include <QPaintEvent>
#include <QMouseEvent>
#include <QMutexLocker>
#include <QScrollBar>

#include <algorithm>

namespace UYazismaAlaniDmDialogsuz {

namespace {
// At most this many characters of a run make its name for assistive technology.
constexpr int kErisimKarakterSayisi = 4000;
// The transcript's value: at most this many of its newest lines.
constexpr int kErisimSatirSayisi = 20;

// A-Z only, as the search compares.
QString asciiBuyuk(const QString &s)
{
    QString r = s;
    // Only a to z move, by 32 (a is 97, A is 65); a letter such as ş stays as it is and matches
    // only itself.
    for (QChar &c : r)
        if (c >= QLatin1Char('a') && c <= QLatin1Char('z'))
            c = QChar(c.unicode() - 32);
    return r;
}
} // namespace

// ---------------------------------------------------------------- TYaziSatir

TYaziSatir::TYaziSatir(QWidget *parent, TMyKlavyeYokEtFrameDialogsuz *klavye, double h, double y, double imageH_,
                       TMyclick click, bool klavyeYokEt_)
    : QWidget(parent), Myclick(std::move(click)), klavyeYokEt(klavyeYokEt_), imageH(imageH_), satirH(h),
      MyKlavyeYokEtFrame(klavye)
{
    setObjectName(QStringLiteral("YaziSatir"));
    const int w = parent ? parent->width() : 500;
    setGeometry(0, RoundToInt(y), std::max(w, 1), std::max(1, RoundToInt(h)));
    // Not shown yet: the area shows it once it is filled and announced.
}

TYaziSatir::~TYaziSatir() = default;

void TYaziSatir::YaziEkle(const QString &str, double FontS, ui::AlphaColor renk, bool koyu, bool yatik, bool ekleme)
{
    m_satir.add(ui::ChatRun::of(str, FontS, renk, koyu, yatik, ekleme));
    degisti();
}

void TYaziSatir::ikonEkle(const QImage &bmp)
{
    const int b = RoundToInt(imageH);
    m_satir.add(bmp.scaled(b, b, Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
    degisti();
}

QString TYaziSatir::erisimAdi() const
{
    const QString t = GetText();
    return t.trimmed().isEmpty() ? ui::erisimMetni(ui::ErisimMetni::Simge) : t.left(kErisimKarakterSayisi);
}

void TYaziSatir::setSolBosluk(int px)
{
    solBosluk = std::max(0, px);
    m_dizgi.width = -1;
    degisti();
}

// m_dizgi.width is the cache key: the same width means no work. A new width that needs as many
// rows as before is laid out afresh but returns false, since no line below has to move.
bool TYaziSatir::yerlestir()
{
    if (m_dizgi.width == width())
        return false;
    ui::ChatRowMetrics metrics;
    metrics.rowHeight = satirH;
    metrics.left = solBosluk;
    metrics.iconSize = RoundToInt(imageH);
    metrics.iconMarginX = 2;
    metrics.iconTop = 0;
    const int onceki = m_dizgi.rows;
    m_dizgi = ui::layoutChatLine(m_satir, width(), font(), metrics);
    update();
    return m_dizgi.rows != onceki;
}

void TYaziSatir::degisti()
{
    // -1 never equals a widget's width, so yerlestir has to lay out anew. While yeniSatir fills a
    // line m_alan is still null, so diz is not called per run but once for the finished line.
    m_dizgi.width = -1;
    if (yerlestir() && m_alan)
        m_alan->diz();
}

void TYaziSatir::paintEvent(QPaintEvent *e)
{
    QPainter p(this);
    ui::paintChatLine(p, m_satir, m_dizgi, QPointF(0, 0), font(), e->rect().top(), e->rect().bottom() + 1);
}

// A second press before the first has ended is ignored, so the first one's time and place stay.
// The keyboard is asked to go on the press itself, even if no click comes of it.
void TYaziSatir::Bas(double y)
{
    if (bastim)
        return;
    zaman.start();
    yy = y;
    bastim = true;
    if (klavyeYokEt && MyKlavyeYokEtFrame)
        MyKlavyeYokEtFrame->KlavyeYokEtFrame();
}

// After a press at 100, a move to 107 keeps it and one to 108 drops it. Moving back does not
// revive it: bastim stays false until the next Bas.
void TYaziSatir::Kaydir(double y)
{
    if (bastim && std::abs(y - yy) >= 8)
        bastim = false;
}

// bastim falls before the callback runs, so one press gives at most one click. Exactly 50 ms gives
// none, 51 does.
void TYaziSatir::Birak(qint64 basiliMs)
{
    if (!bastim)
        return;
    bastim = false;
    if (basiliMs > 50 && Myclick)
        Myclick(this);
}

// The base class is not called, so the press stays accepted and does not go on to the area, which
// would take it for a press on empty ground.
void TYaziSatir::mousePressEvent(QMouseEvent *e) { Bas(e->position().y()); }
void TYaziSatir::mouseMoveEvent(QMouseEvent *e) { Kaydir(e->position().y()); }
void TYaziSatir::mouseReleaseEvent(QMouseEvent *) { Birak(zaman.isValid() ? zaman.elapsed() : 0); }
void TYaziSatir::leaveEvent(QEvent *) { bastim = false; }

// ---------------------------------------------------------------- TYazismaAlani

TYazismaAlani::TYazismaAlani(QWidget *parent, TMyKlavyeYokEtFrameDialogsuz *klavye, double xcarpan_,
                             double ycarpan_, TYazmaAlaniClick click, int maxsatir_, bool klavyeYokEt_,
                             bool bosAlan)
    : QScrollArea(parent), xcarpan(xcarpan_), ycarpan(ycarpan_), satirH(27 * ycarpan_),
      maxsatir(std::max(1, maxsatir_)), klavyeYokEt(klavyeYokEt_), bosAlanDowndaDaClickCagir(bosAlan),
      MyKlavyeYokEtFrame(klavye), YazmaAlaniClick(std::move(click))
{
    setObjectName(QStringLiteral("YazismaAlani"));
    setAccessibleName(QStringLiteral("Mesajlar"));
    // A transcript as every chat of the program reads: one read-only text of many lines (its
    // newest lines its value), the lines its children.
    {
        QPointer<TYazismaAlani> ben(this);
        ui::ErisimTanimi t;
        t.rol = ui::kYazismaAlaniRolu;
        t.durum = ui::yazismaAlaniDurumu;
        t.deger = [ben] {
            if (!ben)
                return QString();
            const QStringList hepsi = ben->TumYazilariVer();
            QStringList son;
            qsizetype toplam = 0;
            // Walks back from the newest line and takes whole lines only, each counted with its
            // line break. With lengths 1500 (newest) and 3000, toplam is 1501 after the first,
            // 1501 + 3000 passes 4000, and only the newest is told.
            for (qsizetype i = hepsi.size() - 1; i >= 0 && son.size() < kErisimSatirSayisi; --i) {
                if (toplam + hepsi[i].size() > kErisimKarakterSayisi)
                    break;
                toplam += hepsi[i].size() + 1;
                son.prepend(hepsi[i]);
            }
            return son.join(QLatin1Char('\n'));
        };
        ui::erisimTanimla(this, std::move(t));
    }
    setFrameShape(QFrame::NoFrame);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // With the bar always there, the viewport's width does not change when the lines first outgrow
    // the view, so they need no second layout then.
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    setWidgetResizable(false);
    setBackgroundRole(QPalette::Base);
    Zemin = new QWidget;
    Zemin->setObjectName(QStringLiteral("Zemin"));
    Zemin->setAccessibleName(QStringLiteral("Satırlar"));
    Zemin->resize(700, RoundToInt(satirH));
    setWidget(Zemin);
}

TYazismaAlani::~TYazismaAlani()
{
    YazmaAlaniClick = nullptr;
    // The lines are deleted here, while the list and the lock still exist; left to the base
    // destructor, they would go with Zemin after those members are gone.
    AlanClear();
}

int TYazismaAlani::SolBosluk() const { return RoundToInt(3 * xcarpan); }

double TYazismaAlani::FontBoyu(bool normal) const
{
    const double f = std::min(10 * ycarpan, 24.0);
    return normal ? f : f - 2 * ycarpan;
}

void TYazismaAlani::diz()
{
    QMutexLocker kilit(&m_kilit);
    // From 3 below the top, each line as high as its rows on the view's width.
    const int w = std::max(1, viewport()->width());
    // y stays unrounded and each height is the distance between two rounded tops, so lines meet
    // without gaps and rounding does not add up. With satirH 29.7 and one row each, y runs 3,
    // 32.7, 62.4, 92.1: tops 3, 33, 62 and heights 30, 29, 30.
    double y = 3;
    for (TYaziSatir *s : satirlar) {
        if (s->width() != w)
            s->resize(w, s->height());
        s->yerlestir();
        const int ust = RoundToInt(y);
        y += s->SatirSayisi() * satirH;
        s->setGeometry(0, ust, w, std::max(1, RoundToInt(y) - ust));
    }
    Zemin->resize(w, RoundToInt(y));
}

TYaziSatir *TYazismaAlani::yeniSatir(const std::function<void(TYaziSatir *)> &doldur)
{
    TYaziSatir *s = nullptr;
    {
        QMutexLocker kilit(&m_kilit);
        // The oldest goes before the new one is made, so the count never passes the cap. maxsatir
        // is at least 1, so takeFirst never meets an empty list.
        if (satirlar.size() >= maxsatir)
            delete satirlar.takeFirst();
        s = new TYaziSatir(Zemin, MyKlavyeYokEtFrame, satirH, 0, imageH, [this](TYaziSatir *t) { satirTiklandi(t); },
                           klavyeYokEt);
        s->setSolBosluk(SolBosluk());
        doldur(s);
        s->m_alan = this;
        satirlar.push_back(s);
        // The others move up by the rows of the line that went; the new one goes under them.
        diz();
    }
    satirGoster(s);
    return s;
}

TYaziSatir *TYazismaAlani::YaziEkle(const QString &str, bool normal, ui::AlphaColor renk, bool koyu, bool yatik)
{
    return ekle(false, str, normal, renk, koyu, yatik);
}

// The pointer comes back only when the caller said more will follow; otherwise the result is
// nullptr although the line was added.
TYaziSatir *TYazismaAlani::YaziEkle(bool sonraEklemeYapicam, const QString &str, bool normal, ui::AlphaColor renk,
                                    bool koyu, bool yatik)
{
    TYaziSatir *s = ekle(sonraEklemeYapicam, str, normal, renk, koyu, yatik);
    return sonraEklemeYapicam ? s : nullptr;
}

TYaziSatir *TYazismaAlani::ekle(bool sonraEklemeYapicam, const QString &str, bool normal, ui::AlphaColor renk,
                                bool koyu, bool yatik)
{
    return yeniSatir(
        [&](TYaziSatir *s) { s->YaziEkle(str, FontBoyu(normal), renk, koyu, yatik, sonraEklemeYapicam); });
}

void TYazismaAlani::satirGoster(TYaziSatir *s)
{
    if (GetSatirAdet() > 1)
        SonaKaydir();
    ui::erisimCocuguEklendi(s);
    s->show();
}

void TYazismaAlani::YaziEkle(TYaziSatir *satir, const QString &str, bool normal, ui::AlphaColor renk, bool koyu,
                             bool yatik)
{
    QMutexLocker kilit(&m_kilit);
    // The caller's pointer may belong to a line already dropped at the cap or by a clear; contains
    // compares addresses and does not read through it.
    if (satir && satirlar.contains(satir)) {
        satir->YaziEkle(str, FontBoyu(normal), renk, koyu, yatik, true);
        satirDegisti(satir);
    }
}

// Needs satir to be in the list, as both callers check under the lock; last() must have a line to
// give.
void TYazismaAlani::satirDegisti(TYaziSatir *satir)
{
    ui::erisimAdiDegisti(satir); // the line reads differently now
    // The newest line stays in view however many rows it grew to.
    if (satir == satirlar.last())
        SonaKaydir();
}

TYaziSatir *TYazismaAlani::ikonEkle(const QImage &bmp)
{
    return yeniSatir([&](TYaziSatir *s) { s->ikonEkle(bmp); });
}

void TYazismaAlani::ikonEkle(TYaziSatir *satir, const QImage &bmp)
{
    QMutexLocker kilit(&m_kilit);
    if (satir && satirlar.contains(satir)) {
        satir->ikonEkle(bmp);
        satirDegisti(satir);
    }
}

int TYazismaAlani::GetSatirAdet() const
{
    QMutexLocker kilit(&m_kilit);
    return int(satirlar.size());
}

void TYazismaAlani::SonaKaydir()
{
    QMutexLocker kilit(&m_kilit);
    if (satirlar.size() > 1)
        verticalScrollBar()->setValue(verticalScrollBar()->maximum());
}

void TYazismaAlani::OnceBasaSonraSonaGit()
{
    QMutexLocker kilit(&m_kilit);
    if (satirlar.size() <= 1)
        return;
    // setValue does nothing for a value already set, so going to 0 first makes the jump to the end
    // a real move even when the view already stood there.
    verticalScrollBar()->setValue(0);
    diz();
    SonaKaydir();
}

// i moves on only past a line that stays, since takeAt pulls the next one into its place. A line's
// mark starts at 0, so isaretDeger 0 removes the lines that were never marked.
void TYazismaAlani::isaretlileriSil(uint8_t isaretDeger)
{
    QMutexLocker kilit(&m_kilit);
    for (int i = 0; i < satirlar.size();) {
        if (satirlar[i]->GetIsaretli() == isaretDeger)
            delete satirlar.takeAt(i);
        else
            ++i;
    }
    diz();
}

// Counts lines, not hits: a line that holds the phrase twice adds 1. An empty phrase is turned
// away first, because contains would find it in every line.
int TYazismaAlani::BuifadedenKacSatirdaVar(const QString &ifade) const
{
    QMutexLocker kilit(&m_kilit);
    if (ifade.isEmpty())
        return 0;
    const QString aranan = asciiBuyuk(ifade);
    int n = 0;
    for (const TYaziSatir *s : satirlar)
        if (asciiBuyuk(s->GetText()).contains(aranan))
            ++n;
    return n;
}

QStringList TYazismaAlani::TumYazilariVer() const
{
    QMutexLocker kilit(&m_kilit);
    QStringList l;
    for (const TYaziSatir *s : satirlar)
        l << s->GetText();
    return l;
}

void TYazismaAlani::AlanClear()
{
    QMutexLocker kilit(&m_kilit);
    qDeleteAll(satirlar);
    satirlar.clear();
    if (Zemin)
        Zemin->resize(viewport()->width(), RoundToInt(satirH));
}

void TYazismaAlani::satirTiklandi(TYaziSatir *s)
{
    if (YazmaAlaniClick)
        YazmaAlaniClick(s->GetText());
}

void TYazismaAlani::BosAlanaBasildi()
{
    if (klavyeYokEt && MyKlavyeYokEtFrame)
        MyKlavyeYokEtFrame->KlavyeYokEtFrame();
    // The callback gets an empty text at once, without the 50 ms hold a line asks for.
    if (bosAlanDowndaDaClickCagir && YazmaAlaniClick)
        YazmaAlaniClick(QString());
}

void TYazismaAlani::mousePressEvent(QMouseEvent *e)
{
    BosAlanaBasildi();
    QScrollArea::mousePressEvent(e);
}

void TYazismaAlani::resizeEvent(QResizeEvent *e)
{
    // The lines go on over as many rows as the new width needs, the newest one still in view
    // when it was.
    QScrollArea::resizeEvent(e);
    QMutexLocker kilit(&m_kilit);
    const bool sonda = verticalScrollBar()->value() >= verticalScrollBar()->maximum();
    diz();
    if (sonda)
        SonaKaydir();
}

} // namespace UYazismaAlaniDmDialogsuz
