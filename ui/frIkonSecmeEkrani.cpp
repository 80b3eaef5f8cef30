/*
 * Shows a scrolling grid of numbered icon boxes above a bar of keys, and reports the chosen number
 * through the callbacks in m_baglam. The constructor creates the boxes once; ButonGenislikAyarla
 * places them again on each resize, in as many columns as fit. A tap only moves the mark held in
 * secili: nothing is reported before BTamamClick, which compares the marked number with
 * m_baglam.ImageNom. OK and Cancel both end by calling the dialog module's frYokEtTimer.
 */
#include "ui/frIkonSecmeEkrani.h"

#include "common/Rounding.h"
#include "common/UiTexts.h"
#include "ui/base/DockLayout.h"
#include "ui/base/ImageWidget.h"
#include "ui/base/RectWidget.h"
#include "ui/base/TextMetrics.h"
#include "ui/controls/MyButtonRect.h"
#include "ui/dialogs/DmMyDialog.h"

#include <QPointer>
#include <QScrollArea>
#include <QScrollBar>

using ui::Align;
using ui::DockLayout;

namespace {
// Prefix of each box's object name; the constructor appends the icon number and KutuNumarasi reads
// it back.
const QString kKutuAdi = QStringLiteral("iRIkonSec");
constexpr int kEnBuyukResim = 72;
} // namespace

// Takes the number from the object name: "iRIkonSec12" gives 12. A null box, another name or a
// tail that is no number gives 0, which is never an icon, as numbering starts at 1.
int TfrIkonSecmeEkrani::KutuNumarasi(const TIsikliResim *kutu)
{
    if (!kutu || !kutu->objectName().startsWith(kKutuAdi))
        return 0;
    bool ok = false;
    const int n = kutu->objectName().mid(kKutuAdi.size()).toInt(&ok);
    return ok ? n : 0;
}

// The box edge comes from the vertical scale alone, so boxes stay square when the two scales
// differ: y = 1.5 gives 60 for both width and height.
TfrIkonSecmeEkrani::TfrIkonSecmeEkrani(TIkonSecmeBaglami baglam, double x, double y)
    : m_baglam(std::move(baglam)), xcarpan(x), ycarpan(y), kutuw(40 * y)
{
    setObjectName(QStringLiteral("frIkonSecmeEkrani%1").arg(m_baglam.tekilNo));
    setAccessibleName(GetUiText(440)); // the dialog's name for assistive technology
    resize(361, 311);
    recAlt = new ui::RectWidget(this);
    recAlt->setFillColor(0xFF507ECA);
    recAlt->resize(10, RoundToInt(40 * ycarpan));
    DockLayout::place(recAlt, this, Align::Bottom);
    // The click callbacks hold this pointer, which turns null when the screen is destroyed, so a
    // late click does nothing.
    QPointer<TfrIkonSecmeEkrani> ben(this);
    const int fs = CapFontSize(RoundToInt(14 * ycarpan));
    auto dugme = [&](int metin, const char *ad, void (TfrIkonSecmeEkrani::*isle)()) {
        auto *b = new TMyButtonRect(GetUiText(metin), QLatin1String(ad), 0, TMyButtonRectTur::brtButton, recAlt,
                                    Align::Left, Qt::AlignCenter, fs, 0, 0xFFF8F8F8, 0xFF36B8E8, 0xFFFFC038,
                                    [ben, isle](QObject *, int, const QString &) {
                                        if (ben)
                                            (ben.data()->*isle)();
                                    },
                                    false, true, QString());
        b->SetTextFontColor(0xFF000000);
        b->setAccessibleName(GetUiText(metin));
        b->resize(RoundToInt(90 * xcarpan), b->height());
        DockLayout::setMargins(b, QMarginsF(4 * xcarpan, 2 * ycarpan, 0, 2 * ycarpan));
        return b;
    };
    BTamam = dugme(10, "BTamam", &TfrIkonSecmeEkrani::BTamamClick);
    Bdahafazlasi = dugme(293, "Bdahafazlasi", &TfrIkonSecmeEkrani::BdahafazlasiClick);
    BIptal = dugme(29, "BIptal", &TfrIkonSecmeEkrani::BIptalClick);

    Sb = new QScrollArea(this);
    Sb->setObjectName(QStringLiteral("Sb"));
    // The grid of avatars is read by what it is for ("İkon Değiştir"), not by a button's caption.
    Sb->setAccessibleName(GetUiText(440));
    Sb->setFrameShape(QFrame::NoFrame);
    Sb->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // The content keeps the size ButonGenislikAyarla gives it; a resizable widget would be sized
    // by the scroll area instead.
    Sb->setWidgetResizable(false);
    DockLayout::place(Sb, this, Align::Client);
    m_icerik = new QWidget;
    m_icerik->setObjectName(QStringLiteral("SbIcerik"));
    Sb->setWidget(m_icerik);

    const bool hepsi = m_baglam.ParaliCesitNom == 1;
    const int adet = hepsi ? kTumIkonlar : kUyeOlmayanIkonlar;
    // With the full set there is nothing more to offer, so that key goes and Cancel, now last in
    // the bar, gets a right margin equal to its left one.
    if (hepsi) {
        Bdahafazlasi->hide();
        const QMarginsF m = DockLayout::marginsOf(BIptal);
        DockLayout::setMargins(BIptal, QMarginsF(m.left(), m.top(), m.left(), m.bottom()));
    }
    const int w = std::max(1, RoundToInt(kutuw));
    // At scale 1 a box of 40 holds a picture of 32, leaving 4 on each side; a box of 80 holds one
    // of 72.
    const int resimKenar = kutuw > kEnBuyukResim ? kEnBuyukResim : std::max(1, RoundToInt(kutuw - 8 * xcarpan));
    kutular.reserve(size_t(adet));
    for (int i = 1; i <= adet; ++i) {
        auto *k = new TIsikliResim(m_icerik, kKutuAdi + QString::number(i), TMyButtonRectTur::brtButton, Align::None,
                                   0xFFF8F8F8, 0xFF36B8E8, 0xFF36B8E8, 4 * xcarpan, 4 * xcarpan, nullptr, true, false, i);
        k->resize(w, w);
        k->setAccessibleName(QStringLiteral("İkon %1").arg(i));
        k->setClickEvent([ben, k](const QString &, QObject *) {
            if (ben)
                ben->IkonTiklandi(k);
        });
        if (k->image) {
            if (kutuw > kEnBuyukResim) {
                // Not stretched over a large box: 72 x 72 in its middle.
                DockLayout::setAlign(k->image, Align::Center);
                DockLayout::setMargins(k->image, QMarginsF());
                k->image->resize(kEnBuyukResim, kEnBuyukResim);
            }
            if (m_baglam.ikon)
                k->image->setImage(m_baglam.ikon(i).scaled(resimKenar, resimKenar, Qt::KeepAspectRatio,
                                                           Qt::SmoothTransformation));
        }
        // The current icon is marked from the start; when ImageNom matches no box, none is marked
        // and OK has nothing to report.
        if (m_baglam.ImageNom == i) {
            secili = k;
            k->SetSeciliyim(true);
        }
        kutular.push_back(k);
    }
    if (m_baglam.uyelikTeklifiGizli)
        Bdahafazlasi->hide();
}

TfrIkonSecmeEkrani::~TfrIkonSecmeEkrani() = default;

void TfrIkonSecmeEkrani::ButonGenislikAyarla()
{
    // Docking must be settled first, because the widths of the bar and of the scroll box are
    // measured below.
    DockLayout::realign(this);
    const double m = DockLayout::marginsOf(BTamam).left();
    // isHidden tells whether the key itself was hidden; isVisible would also be false while the
    // screen is not yet shown.
    const bool uc = !Bdahafazlasi->isHidden();
    // There is one gap more than there are keys: a bar of 360 with m = 4 gives three keys 115
    // each, or two keys 174 each.
    const int bw = std::max(1, RoundToInt(uc ? (recAlt->width() - 4 * m) / 3 : (recAlt->width() - 3 * m) / 2));
    for (TMyButtonRect *b : {BTamam, Bdahafazlasi, BIptal})
        b->resize(bw, b->height());
    DockLayout::realign(recAlt);

    const double mm = 4 * xcarpan;
    // The width the boxes have: the scroll box less its frame, less the bar when one will show.
    int genislik = Sb->maximumViewportSize().width();
    // Each column takes a box and a gap, after one leading gap: width 361, gap 4 and box 40 give
    // 357 / 44, so 8 columns.
    int sutunlar = std::max(1, int((genislik - mm) / (mm + kutuw)));
    const int satirSayisi = (int(kutular.size()) + sutunlar - 1) / sutunlar;
    // Rows are first counted without the bar. If they are too tall, the bar's width is taken off
    // and the columns are counted again; fewer columns only add rows, so the bar stays needed.
    // With 50 boxes, 8 columns make 7 rows, 312 high; in a view of 271 a bar 17 wide leaves 7
    // columns.
    if (Sb->verticalScrollBarPolicy() != Qt::ScrollBarAlwaysOff
        && satirSayisi * kutuw + (satirSayisi + 1) * mm > Sb->maximumViewportSize().height()) {
        genislik -= Sb->verticalScrollBar()->sizeHint().width();
        sutunlar = std::max(1, int((genislik - mm) / (mm + kutuw)));
    }
    int c = 1, r = 1;
    for (TIsikliResim *k : kutular) {
        // Column 3 starts at 2 * 40 + 3 * 4 = 92 at scale 1.
        k->move(RoundToInt((c - 1) * kutuw + c * mm), RoundToInt((r - 1) * kutuw + r * mm));
        if (++c > sutunlar) {
            c = 1;
            ++r;
        }
    }
    // Counted again, since the columns may have changed: 50 boxes in 7 columns need 8 rows, 356
    // high.
    const int satirlar = (int(kutular.size()) + sutunlar - 1) / sutunlar;
    m_icerik->resize(std::max(1, genislik), RoundToInt(satirlar * kutuw + (satirlar + 1) * mm));
}

void TfrIkonSecmeEkrani::resizeEvent(QResizeEvent *e)
{
    QWidget::resizeEvent(e);
    ButonGenislikAyarla();
}

void TfrIkonSecmeEkrani::IkonTiklandi(TIsikliResim *kutu)
{
    // A tap on the marked box keeps it marked, so a choice can be changed but not taken back to
    // none.
    if (!kutu || kutu == secili)
        return;
    if (secili)
        secili->SetSeciliyim(false);
    secili = kutu;
    secili->SetSeciliyim(true);
}

void TfrIkonSecmeEkrani::BTamamClick()
{
    const int n = KutuNumarasi(secili);
    // No mark, or the icon already in use, reports nothing; the screen is still dismissed below.
    if (n >= 1 && n <= kTumIkonlar && n != m_baglam.ImageNom) {
        if (m_baglam.kendiIkonunuGoster)
            m_baglam.kendiIkonunuGoster(n);
        if (m_baglam.ikonDegistirdimGonder)
            m_baglam.ikonDegistirdimGonder(n);
        // Stored so that another press of OK with the same box marked counts as no change.
        m_baglam.ImageNom = n;
        if (m_baglam.masadaMi && m_baglam.masadaMi() && m_baglam.masayaBildir)
            m_baglam.masayaBildir(m_baglam.Nickim, QString::number(n));
    }
    if (m_baglam.dialog)
        m_baglam.dialog->frYokEtTimer(1);
}

void TfrIkonSecmeEkrani::BIptalClick()
{
    if (m_baglam.dialog)
        m_baglam.dialog->frYokEtTimer(1);
}

void TfrIkonSecmeEkrani::BdahafazlasiClick()
{
    // All three keys are locked before superOlun runs, so no further press can act on this screen
    // meanwhile.
    for (TMyButtonRect *b : {BTamam, Bdahafazlasi, BIptal})
        b->SetEnable(false);
    if (m_baglam.superOlun)
        m_baglam.superOlun();
}
