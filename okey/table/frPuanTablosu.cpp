#include "okey/table/frPuanTablosu.h"

#include "okey_core/table/OyunOrtakModel.h"
#include "common/AsciiText.h"
#include "common/Rounding.h"
#include "common/UiTexts.h"
#include "ui/base/TextMetrics.h"
#include "ui/dialogs/DialogKlavyesi.h"

#include <QFontMetricsF>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPainter>
#include <QPushButton>
#include <QScrollBar>
#include <QVBoxLayout>

#include <algorithm>

namespace {

// One cell: its text centred in the cell's frame. A header cell (a nick) first takes a smaller
// font, down to two thirds of the row's, so that a long nick fits its column; only a nick that is
// still too long is cut with an ellipsis, never clipped at the frame. The whole text stays the
// cell's text and accessible name (read out, and shown as its tooltip when cut). It asks for no
// width of its own, so the four columns share the row equally.
class THucre : public QLabel
{
public:
    THucre(const QString &metin, QColor renk, int fontPx, bool kuculebilir, QWidget *parent)
        : QLabel(metin, parent), m_renk(renk), m_fontPx(fontPx), m_kuculebilir(kuculebilir)
    {
        setTextFormat(Qt::PlainText); // nicks come from the network
        setAlignment(Qt::AlignCenter);
        QFont f = font();
        f.setPixelSize(m_fontPx);
        setFont(f);
        setAccessibleName(metin);
    }
    QSize sizeHint() const override { return QSize(0, QLabel::sizeHint().height()); }
    QSize minimumSizeHint() const override { return QSize(0, QLabel::minimumSizeHint().height()); }
    // The text as the cell shows it at its present width.
    QString gosterilen() const { return fontMetrics().elidedText(text(), Qt::ElideRight, contentsRect().width()); }

protected:
    void paintEvent(QPaintEvent *e) override
    {
        QFrame::paintEvent(e); // the frame's sides from the style sheet
        QPainter p(this);
        p.setFont(font());
        p.setPen(m_renk);
        p.drawText(contentsRect(), Qt::AlignCenter, gosterilen());
    }
    void resizeEvent(QResizeEvent *e) override
    {
        QLabel::resizeEvent(e);
        if (m_kuculebilir)
            fontuSigdir();
        setToolTip(gosterilen() == text() ? QString() : text());
    }

private:
    // The largest size from the row's down to two thirds of it at which the text fits the cell.
    void fontuSigdir()
    {
        const int enKucuk = std::max(1, m_fontPx * 2 / 3);
        QFont f = font();
        // Whole pixels, as the ellipsis counts them.
        f.setPixelSize(FittingPixelSize(f, text(), contentsRect().width() - 1, m_fontPx, enKucuk));
        if (f != font())
            setFont(f);
    }

    QColor m_renk;
    int m_fontPx;
    bool m_kuculebilir;
};

} // namespace

std::vector<PuanSatiri> PuanTablosuSatirlari(const OyunOrtakModel &m, const std::array<QString, 4> &nick)
{
    std::vector<PuanSatiri> r;
    r.push_back({TStBaslik,
                 {AsciiLowerCase(nick[0]), AsciiLowerCase(nick[1]), AsciiLowerCase(nick[2]), AsciiLowerCase(nick[3])},
                 0xFF000000,
                 false});
    for (int el = 1; el <= m.kacinciEl(); ++el) {
        QStringList h;
        for (uint8_t s = 0; s < 4; ++s)
            h << QString::number(m.herElPuan(s, el));
        r.push_back({TStSatir, h, 0xFF000000, false});
    }
    const auto t = m.PuanToplamlari();
    r.push_back({TStAltBaslik,
                 {QString::number(t[0]), QString::number(t[1]), QString::number(t[2]), QString::number(t[3])},
                 0xFF000080,
                 false});
    if (m.getEsli())
        r.push_back({TStAltBaslik,
                     {QString::number(int64_t(t[0]) + t[1]), QString::number(int64_t(t[2]) + t[3])},
                     0xFF800000,
                     true});
    return r;
}

PuanSatiri KazananSatiri(const OyunOrtakModel &m, const std::array<QString, 4> &nick)
{
    const auto t = m.PuanToplamlari();
    // The sides: each seat alone, or seats 0+1 and 2+3 with partners.
    std::vector<std::pair<int64_t, QString>> taraflar;
    if (m.getEsli()) {
        taraflar.push_back({int64_t(t[0]) + t[1], AsciiLowerCase(nick[0]) + QStringLiteral(" - ") + AsciiLowerCase(nick[1])});
        taraflar.push_back({int64_t(t[2]) + t[3], AsciiLowerCase(nick[2]) + QStringLiteral(" - ") + AsciiLowerCase(nick[3])});
    } else {
        for (size_t s = 0; s < 4; ++s)
            taraflar.push_back({t[s], AsciiLowerCase(nick[s])});
    }
    int64_t enAz = taraflar.front().first;
    for (const auto &x : taraflar)
        enAz = std::min(enAz, x.first);
    QStringList kazanan;
    for (const auto &x : taraflar)
        if (x.first == enAz)
            kazanan << x.second;
    return {TStAltBaslik, {QStringLiteral("Kazanan"), kazanan.join(QStringLiteral(", "))}, 0xFF006400, true};
}

TfrPuanTablosu::TfrPuanTablosu(double xc, double yc, int katmanNo, bool ceza, QWidget *parent)
    : QWidget(parent), m_katman(katmanNo), m_xc(xc), m_yc(yc), m_fontPx(std::max(1, RoundToInt(12 * yc)))
{
    resize(RoundToInt(320 * xc), RoundToInt(240 * yc));
    auto *v = new QVBoxLayout(this);
    v->setContentsMargins(0, 0, 0, 0);
    v->setSpacing(0);
    auto *ust = new QFrame(this);
    ust->setFixedHeight(RoundToInt(32 * yc));
    ust->setStyleSheet(QStringLiteral("background-color:#507ECA;"));
    auto *uh = new QHBoxLayout(ust);
    uh->setContentsMargins(RoundToInt(5 * xc), 0, 0, 0);
    m_baslik = new QLabel(GetUiText(ceza ? 537 : 531), ust);
    m_baslik->setTextFormat(Qt::PlainText);
    QFont f = m_baslik->font();
    f.setPixelSize(std::max(1, RoundToInt(16 * yc)));
    m_baslik->setFont(f);
    m_baslik->setStyleSheet(QStringLiteral("color:white;"));
    uh->addWidget(m_baslik);
    setAccessibleName(m_baslik->text()); // the dialog that hosts the table takes this name
    v->addWidget(ust);

    m_liste = new QListWidget(this);
    m_liste->setAccessibleName(m_baslik->text() + QStringLiteral(" Listesi"));
    m_liste->setFocusPolicy(Qt::NoFocus);
    m_liste->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    v->addWidget(m_liste, 1);

    auto *alt = new QFrame(this);
    alt->setFixedHeight(RoundToInt(32 * yc));
    alt->setStyleSheet(QStringLiteral("background-color:#D9D8D8;"));
    auto *ah = new QHBoxLayout(alt);
    ah->setContentsMargins(0, RoundToInt(2 * yc), 0, RoundToInt(2 * yc));
    m_tamam = new QPushButton(GetUiText(10), alt);
    m_tamam->setFixedWidth(RoundToInt(100 * xc));
    QFont bf = m_tamam->font();
    bf.setPixelSize(m_fontPx);
    m_tamam->setFont(bf);
    ah->addStretch();
    ah->addWidget(m_tamam);
    ah->addStretch();
    v->addWidget(alt);
    connect(m_tamam, &QPushButton::clicked, this, [this] {
        if (katmanKapat)
            katmanKapat(m_katman);
    });
    ui::iptalTusuAta(this, m_tamam); // Escape does what "Tamam" does
}

void TfrPuanTablosu::satirEkle(TSatirTur tur, const QString &s1, const QString &s2, const QString &s3,
                               const QString &s4, QRgb renk, bool ikiSutun)
{
    auto *item = new QListWidgetItem(m_liste);
    auto *ly = new QWidget;
    auto *h = new QHBoxLayout(ly);
    h->setContentsMargins(1, tur == TStBaslik ? 1 : 0, 1, 0);
    h->setSpacing(0);
    QStringList metin = ikiSutun ? QStringList{s1, s2} : QStringList{s1, s2, s3, s4};
    QList<QLabel *> hucreler;
    for (const QString &s : metin) {
        // The button's font size, in the row's colour.
        auto *l = new THucre(s, QColor::fromRgba(renk), m_fontPx, tur == TStBaslik, ly);
        const QString kenar = tur == TStSatir ? QStringLiteral("border-left:1px solid #808080;border-right:1px solid #808080;")
                                              : QStringLiteral("border:1px solid #808080;");
        l->setStyleSheet(kenar + QStringLiteral("color:%1;").arg(QColor::fromRgba(renk).name()));
        h->addWidget(l, 1);
        hucreler << l;
    }
    item->setData(Qt::AccessibleTextRole, metin.join(QStringLiteral(", "))); // the row as it is read out
    // The item height, and no less than the text needs with the header's top margin and frame.
    QFont hf = ly->font();
    hf.setPixelSize(m_fontPx);
    item->setSizeHint(QSize(0, std::max(RoundToInt(18 * m_yc), QFontMetrics(hf).height() + 3)));
    m_liste->setItemWidget(item, ly);
    m_satirlar.push_back({tur, metin, renk, ikiSutun});
    m_metinler.push_back(metin);
    m_hucreler.push_back(hucreler);
}

void TfrPuanTablosu::yenile()
{
    if (!satirKaynagi)
        return;
    const std::vector<PuanSatiri> yeni = satirKaynagi();
    if (yeni == m_satirlar)
        return;
    // The rows built again; the list keeps where it was scrolled to.
    const int kaydirma = m_liste->verticalScrollBar() ? m_liste->verticalScrollBar()->value() : 0;
    m_liste->clear();
    m_satirlar.clear();
    m_metinler.clear();
    m_hucreler.clear();
    satirlariEkle(yeni);
    if (m_liste->verticalScrollBar())
        m_liste->verticalScrollBar()->setValue(kaydirma);
}

void TfrPuanTablosu::satirlariEkle(const std::vector<PuanSatiri> &satirlar)
{
    for (const PuanSatiri &s : satirlar) {
        const QStringList &h = s.hucreler;
        satirEkle(s.tur, h.value(0), h.value(1), h.value(2), h.value(3), s.renk, s.ikiSutun);
    }
}

QString TfrPuanTablosu::baslik() const { return m_baslik->text(); }
int TfrPuanTablosu::satirSayisi() const { return int(m_metinler.size()); }
QStringList TfrPuanTablosu::satirMetinleri(int i) const
{
    return i >= 0 && i < int(m_metinler.size()) ? m_metinler[size_t(i)] : QStringList();
}

QStringList TfrPuanTablosu::gosterilenMetinler(int i) const
{
    QStringList l;
    if (i < 0 || i >= int(m_hucreler.size()))
        return l;
    for (const QLabel *h : m_hucreler[size_t(i)])
        l << static_cast<const THucre *>(h)->gosterilen();
    return l;
}
