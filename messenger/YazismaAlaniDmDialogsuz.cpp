#include "messenger/YazismaAlaniDmDialogsuz.h"

#include "common/Rounding.h"
#include "ui/plus/MyKlavyeYokEtFrameDialogsuz.h"

#include <QLabel>
#include <QMouseEvent>
#include <QMutexLocker>
#include <QScrollBar>

#include <algorithm>

namespace UYazismaAlaniDmDialogsuz {

namespace {
// At most this many characters of a run make its name for assistive technology.
constexpr int kErisimKarakterSayisi = 4000;

// A-Z only, as the search compares.
QString asciiBuyuk(const QString &s)
{
    QString r = s;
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

TYaziSatir::~TYaziSatir() = default; // the labels are children

void TYaziSatir::YaziEkle(const QString &str, double FontS, ui::AlphaColor renk, bool koyu, bool yatik, bool)
{
    auto *l = new QLabel(this);
    l->setObjectName(QStringLiteral("yazi%1").arg(yazilar.size()));
    l->setTextFormat(Qt::PlainText);
    l->setText(str);
    // The whole run is read (a line is bounded by the message's own limit).
    l->setAccessibleName(str.trimmed().isEmpty() ? QStringLiteral("Yazı") : str.left(kErisimKarakterSayisi));
    l->setAttribute(Qt::WA_TransparentForMouseEvents);
    QFont f = l->font();
    f.setPixelSize(std::max(1, RoundToInt(FontS)));
    f.setBold(koyu);
    f.setItalic(yatik);
    l->setFont(f);
    // The run's own colour. A style sheet of an ancestor (the main form carries the edits'
    // style) overrides palettes, so the colour is the label's own style sheet as well.
    const QColor c = ui::toQColor(renk);
    QPalette p = l->palette();
    p.setColor(QPalette::WindowText, c);
    l->setPalette(p);
    l->setStyleSheet(QStringLiteral("color: rgba(%1, %2, %3, %4);").arg(c.red()).arg(c.green()).arg(c.blue()).arg(c.alpha()));
    l->show();
    yazilar.push_back(l);
    yerlestir();
}

void TYaziSatir::ikonEkle(const QImage &bmp)
{
    auto *l = new QLabel(this);
    l->setObjectName(QStringLiteral("ikon%1").arg(ikonlar.size()));
    l->setAccessibleName(QStringLiteral("Simge"));
    l->setAttribute(Qt::WA_TransparentForMouseEvents);
    const int b = RoundToInt(imageH);
    l->setPixmap(QPixmap::fromImage(bmp.scaled(b, b, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)));
    l->show();
    ikonlar.push_back(l);
    yerlestir();
}

QString TYaziSatir::GetText() const
{
    QStringList l;
    for (const QLabel *y : yazilar)
        l << y->text();
    return l.join(QLatin1Char(' '));
}

QString TYaziSatir::erisimAdi() const
{
    const QString t = GetText();
    return t.trimmed().isEmpty() ? ui::erisimMetni(ui::ErisimMetni::Simge) : t.left(kErisimKarakterSayisi);
}

void TYaziSatir::setSolBosluk(int px)
{
    solBosluk = std::max(0, px);
    yerlestir();
}

void TYaziSatir::yerlestir()
{
    // Runs and icons left to right in the order they came, from the left inset; a lone run fills
    // the rest of the line.
    int x = solBosluk;
    const int h = height();
    for (QLabel *y : yazilar) {
        const int w = yazilar.size() == 1 && ikonlar.isEmpty() ? std::max(1, width() - solBosluk)
                                                                 : y->sizeHint().width();
        y->setGeometry(x, 0, w, h);
        x += w;
    }
    const int b = RoundToInt(imageH);
    for (QLabel *i : ikonlar) {
        i->setGeometry(x + 2, 0, b, b);
        x += b + 4;
    }
}

void TYaziSatir::resizeEvent(QResizeEvent *) { yerlestir(); }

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

void TYaziSatir::Kaydir(double y)
{
    if (bastim && std::abs(y - yy) >= 8)
        bastim = false;
}

void TYaziSatir::Birak(qint64 basiliMs)
{
    if (!bastim)
        return;
    bastim = false;
    if (basiliMs > 50 && Myclick)
        Myclick(this);
}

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
    setFrameShape(QFrame::NoFrame);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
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
    AlanClear();
}

int TYazismaAlani::SolBosluk() const { return RoundToInt(3 * xcarpan); }

double TYazismaAlani::FontBoyu(bool normal) const
{
    const double f = std::min(10 * ycarpan, 24.0);
    return normal ? f : f - 2 * ycarpan;
}

void TYazismaAlani::zeminBoyu()
{
    const int n = int(satirlar.size());
    Zemin->resize(viewport()->width(), RoundToInt(n * satirH + 3 + satirH));
    for (TYaziSatir *s : satirlar)
        s->resize(viewport()->width(), s->height());
}

TYaziSatir *TYazismaAlani::yeniSatir()
{
    if (satirlar.size() >= maxsatir) {
        TYaziSatir *eski = satirlar.takeFirst();
        delete eski;
        // The others move up one row.
        for (int i = 0; i < satirlar.size(); ++i)
            satirlar[i]->move(0, RoundToInt(i * satirH + 3));
    }
    const double y = double(satirlar.size()) * satirH + 3;
    Zemin->resize(viewport()->width(), RoundToInt(y + satirH));
    auto *s = new TYaziSatir(Zemin, MyKlavyeYokEtFrame, satirH, y, imageH,
                             [this](TYaziSatir *t) { satirTiklandi(t); }, klavyeYokEt);
    s->setSolBosluk(SolBosluk());
    return s;
}

TYaziSatir *TYazismaAlani::YaziEkle(const QString &str, bool normal, ui::AlphaColor renk, bool koyu, bool yatik)
{
    return ekle(false, str, normal, renk, koyu, yatik);
}

TYaziSatir *TYazismaAlani::YaziEkle(bool sonraEklemeYapicam, const QString &str, bool normal, ui::AlphaColor renk,
                                    bool koyu, bool yatik)
{
    TYaziSatir *s = ekle(sonraEklemeYapicam, str, normal, renk, koyu, yatik);
    return sonraEklemeYapicam ? s : nullptr;
}

TYaziSatir *TYazismaAlani::ekle(bool sonraEklemeYapicam, const QString &str, bool normal, ui::AlphaColor renk,
                                bool koyu, bool yatik)
{
    TYaziSatir *s = nullptr;
    {
        QMutexLocker kilit(&m_kilit);
        s = yeniSatir();
        s->YaziEkle(str, FontBoyu(normal), renk, koyu, yatik, sonraEklemeYapicam);
        satirlar.push_back(s);
    }
    satirGoster(s);
    return s;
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
    if (satir && satirlar.contains(satir)) {
        satir->YaziEkle(str, FontBoyu(normal), renk, koyu, yatik, true);
        ui::erisimAdiDegisti(satir); // the line reads differently now
    }
}

TYaziSatir *TYazismaAlani::ikonEkle(const QImage &bmp)
{
    TYaziSatir *s = nullptr;
    {
        QMutexLocker kilit(&m_kilit);
        s = yeniSatir();
        s->ikonEkle(bmp);
        satirlar.push_back(s);
    }
    satirGoster(s);
    return s;
}

void TYazismaAlani::ikonEkle(TYaziSatir *satir, const QImage &bmp)
{
    QMutexLocker kilit(&m_kilit);
    if (satir && satirlar.contains(satir)) {
        satir->ikonEkle(bmp);
        ui::erisimAdiDegisti(satir);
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
    verticalScrollBar()->setValue(0);
    zeminBoyu();
    SonaKaydir();
}

void TYazismaAlani::isaretlileriSil(uint8_t isaretDeger)
{
    QMutexLocker kilit(&m_kilit);
    for (int i = 0; i < satirlar.size();) {
        if (satirlar[i]->GetIsaretli() == isaretDeger)
            delete satirlar.takeAt(i);
        else
            ++i;
    }
    for (int i = 0; i < satirlar.size(); ++i)
        satirlar[i]->move(0, RoundToInt(i * satirH + 3));
    Zemin->resize(viewport()->width(), RoundToInt(satirlar.size() * satirH + 3));
}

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
    QScrollArea::resizeEvent(e);
    QMutexLocker kilit(&m_kilit);
    zeminBoyu();
}

} // namespace UYazismaAlaniDmDialogsuz
