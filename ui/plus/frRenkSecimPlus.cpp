/*
 * Shows twelve colour swatches above a Cancel button and reports the chosen colour through a
 * callback. The constructor builds the widgets, but the swatches get their positions only in
 * SonradanAyarla, which therefore has to run after it. A swatch press, Cancel, the time-out and a
 * permitted background press all end in kapat, which records in metodCagir whether a colour is to
 * be reported and then gives the dialog up with yokEtBeni. raporHazirla turns that record and
 * secilenRenk into the actual call.
 */
#include "ui/plus/frRenkSecimPlus.h"

#include "common/Rounding.h"
#include "ui/base/DockLayout.h"
#include "ui/controls/MyButtonRect.h"
#include "ui/controls/MyVertScrollBox.h"
#include "ui/plus/Ekran.h"
#include "ui/plus/PlusDialogParcalari.h"

#include <QPushButton>

using namespace plusparca;

// Swatch numbers start at 1 and this table at 0, so swatch 3 is kRenkler[2], 0xFF2A6F8A. The order
// has to match the names in RenkAdi.
const ui::AlphaColor TfrRenkSecimPlus::kRenkler[12] = {
    0xFF000000, 0xFF834300, 0xFF2A6F8A, 0xFF6D1A6F, 0xFF676914, 0xFF0657B0,
    0xFF04840D, 0xFFD1200B, 0xFFAC16B8, 0xFF565E5B, 0xFF9F2324, 0xFFBD2475,
};

TfrRenkSecimPlus::TfrRenkSecimPlus(QWidget *zemin_, const QString &id, TEkran *ekran_, int sure,
                                   TRenkSonucProc proc, bool zemineBasinca, double EkrHOran, double EkrWOran,
                                   QObject *baglam)
    : TPlusDialog(ekran_, zemin_, id, QStringLiteral("TfrRenkSecimPlus"), 0.5), zemineBasincaYokEt(zemineBasinca),
      RenkSonucProc(baglam, std::move(proc))
{
    Rect2 = kutuYap(this, ekran_);
    m_kutu = Rect2;
    Rect2->installEventFilter(this);
    kaydol();

    // A ratio of 0 selects the default from PlusMetrics.
    wOran = EkrWOran != 0 ? EkrWOran : PlusMetrics::kRenkWOran;
    hOran = EkrHOran != 0 ? EkrHOran : PlusMetrics::kRenkHOran;
    kutuBoyutu();

    recAlt = new ui::RectWidget(Rect2);
    recAlt->setObjectName(QStringLiteral("recAlt"));
    recAlt->setFillColor(kRenkAltBar);
    recAlt->setCornerRadius(6, 6, ui::RectWidget::BottomLeft | ui::RectWidget::BottomRight);
    recAlt->resize(recAlt->width(), RoundToInt(40 * X));
    ui::DockLayout::place(recAlt, Rect2, ui::Align::Bottom);

    BIptal = dugme(recAlt, "BIptal", altyazi(ekran_, 2), ekran_->CihazaGoreFontVer(13, true), 70 * X);
    ui::DockLayout::place(BIptal, recAlt, ui::Align::HorzCenter, QMarginsF(0, 4 * X, 0, 4 * X));
    connect(BIptal, &QPushButton::clicked, this, [this] { Iptal(); });

    Sb = new TMyVertScrollBox(Rect2, nullptr, yonetici ? yonetici->clock() : ekran_->clock());
    Sb->setObjectName(QStringLiteral("Sb"));
    Sb->setAccessibleName(ui::erisimMetni(ui::ErisimMetni::RenkSecimi, ekran_->getSeciliDilIndis())); // as its picker
    Sb->SetYCarpan(X);
    ui::DockLayout::place(Sb, Rect2, ui::Align::Client);

    kutuw = 60 * X;
    // n counts from 1 because RenkSec and RenkAdi take swatch numbers, not table indexes.
    for (int n = 1; n <= 12; ++n) {
        auto *k = new TMyButtonRect(false, QString(), QStringLiteral("MyBRRenk%1").arg(n), n,
                                    TMyButtonRectTur::brtListeElamani, Sb->GetLyZemin(), ui::Align::None,
                                    Qt::AlignCenter, 10, 0, kRenkler[n - 1], kSeciliRenk, kSeciliRenk,
                                    [this](QObject *, int indis, const QString &) { RenkSec(indis); }, false, false,
                                    QString());
        k->resize(RoundToInt(kutuw), RoundToInt(kutuw));
        k->setAccessibleName(RenkAdi(n)); // a swatch shows only its colour
        kutular.push_back(k);
    }

    zemineYerles();
    // With sure at 0 the timer stays off and the dialog waits for an answer.
    if (sure != 0)
        Timer1().start(sure);
}

TfrRenkSecimPlus::~TfrRenkSecimPlus()
{
    // Done here because raporHazirla's override and RenkSonucProc no longer exist once the base
    // destructor runs.
    raporuTeslimEt();
    kutular.clear(); // the swatches belong to Sb
}

void TfrRenkSecimPlus::kutuBoyutu()
{
    const double h = zeminH(zemin) * hOran;
    m_yanBosluk = PlusMetrics::YanBosluk(zeminW(zemin), wOran);
    Rect2->resize(Rect2->width(), RoundToInt(h));
    ui::DockLayout::place(Rect2, this, ui::Align::VertCenter, QMarginsF(m_yanBosluk, 0, m_yanBosluk, 0));
}

void TfrRenkSecimPlus::SonradanAyarla()
{
    // Relies on the margin kutuBoyutu computed, since the end of this method overwrites it with
    // the grid's margin. Before a repeated layout kutuBoyutu must run again, or the grid is
    // measured in the already narrowed box. With 400 of width and margins of 50, kutuW is 300 and
    // Cancel becomes 75 wide.
    const double kutuW = zeminW(zemin) - 2 * m_yanBosluk; // Sb spans the box
    BIptal->resize(RoundToInt(kutuW / 4), BIptal->height());
    izgara = PlusMetrics::RenkIzgarasiOlc(kutuW, X, int(kutular.size()));
    for (int i = 0; i < kutular.size(); ++i)
        kutular[i]->setGeometry(RoundToInt(izgara.x[i]), RoundToInt(izgara.y[i]), RoundToInt(kutuw),
                                RoundToInt(kutuw));
    // Each row takes a swatch and a gap, and one more gap closes the column: 4 rows of 60 with
    // gaps of 10 give 4 * 70 + 10 = 290.
    const double icerikH = izgara.satir * (izgara.kutuw + izgara.bosluk) + izgara.bosluk;
    Sb->GetLyZemin()->resize(Sb->GetLyZemin()->width(), RoundToInt(icerikH));
    // The layout runs more than once, so swatches already in the scroll box are not added again.
    for (TMyButtonRect *k : kutular)
        if (!Sb->rows().contains(k))
            Sb->AddObj(k, icerikH);
    Sb->ZeminYukseklikYenidenSetEt(icerikH);
    // The box becomes exactly as wide as the grid.
    m_yanBosluk = (zeminW(zemin) - izgara.izgaraW) / 2;
    ui::DockLayout::setMargins(Rect2, QMarginsF(m_yanBosluk, 0, m_yanBosluk, 0));
    // The dialog is aligned first so that Rect2 has its new width before its own children are
    // fitted into it.
    ui::DockLayout::realign(this);
    ui::DockLayout::realign(Rect2);
    Sb->GorunurOlduBarlariAyarla();
}

void TfrRenkSecimPlus::OrientationChanged(bool ilk)
{
    kutuBoyutu();
    if (!ilk) {
        SonradanAyarla();
        // The 50 ms timer runs the re-layout with ilk true, then lays out the grid again.
        TimertekrarAyarla().setHandler([this] {
            // Stopping first makes this a single pass, and passing true below keeps it from arming
            // the timer again.
            TimertekrarAyarla().stop();
            OrientationChanged(true);
            SonradanAyarla();
        });
        tekrarAyarlaBaslat();
    }
}

void TfrRenkSecimPlus::RenkSec(int n)
{
    // A disabled Cancel button marks a closed dialog, so a late press cannot replace the colour
    // already chosen.
    if (n < 1 || n > 12 || metodCagir || !BIptal->isEnabled())
        return;
    secilenRenk = kRenkler[n - 1];
    kapat(true);
}

void TfrRenkSecimPlus::Iptal() { kapat(false); }

bool TfrRenkSecimPlus::IptalTusu()
{
    Iptal();
    return true;
}

QString TfrRenkSecimPlus::RenkAdi(int n)
{
    static const char16_t *const adlar[12] = {
        u"Siyah", u"Kahverengi", u"Petrol mavisi", u"Mor",  u"Zeytin yeşili", u"Mavi",
        u"Yeşil", u"Kırmızı",    u"Eflatun",       u"Gri",  u"Bordo",         u"Pembe",
    };
    return n >= 1 && n <= 12 ? QString::fromUtf16(adlar[n - 1]) : QString();
}

void TfrRenkSecimPlus::ZemineBasildi()
{
    if (zemineBasincaYokEt)
        kapat(false);
}

// Closes once: disabling BIptal makes later calls return at the top. metodCagir has to be set
// before yokEtBeni, as raporHazirla reads it, and it stays false for a cancel or an unset
// callback, so neither reports anything.
void TfrRenkSecimPlus::kapat(bool raporla)
{
    if (!BIptal->isEnabled())
        return; // closed already
    Timer1().stop();
    BIptal->setEnabled(false);
    hide();
    metodCagir = raporla && RenkSonucProc.atanmis();
    yokEtBeni();
}

// The returned function holds copies of the callback, id and colour, so it does not touch the
// dialog when it runs. An empty function means there is nothing to report.
std::function<void()> TfrRenkSecimPlus::raporHazirla()
{
    if (!metodCagir)
        return {};
    return [p = RenkSonucProc, id = m_id, r = secilenRenk] {
        if (p.calisabilir())
            p.proc()(id, r);
    };
}
