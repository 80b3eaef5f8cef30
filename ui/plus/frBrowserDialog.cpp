/*
 * Builds a boxed web page dialog: a rounded box inside a margin, a bottom bar with the close
 * button, and an area for a view made by the caller's factory. The constructor lays all of it out,
 * settles the dialog on its surface and only then hands the address to the factory's loader. The
 * button and the cancel key both close through BKapatClick().
 */
#include "common/Rounding.h"
#include "ui/base/DockLayout.h"
#include "ui/base/RectWidget.h"
#include "ui/controls/PlatformServices.h"
#include "ui/plus/Ekran.h"
#include "ui/plus/frBrowserDialog.h"
#include "ui/plus/PlusMetrics.h"

#include <QPushButton>
#include <QUrl>

TfrBrowserDialog::TfrBrowserDialog(QWidget *zemin_, const QString &id, TEkran *ekran_, const QString &webAdres,
                                   TWebGorunumFabrikasi fabrika)
    : TPlusDialog(ekran_, zemin_, id, QStringLiteral("TfrBrowserDialog"), 0.5)
{
    // Read by the site it shows (never as a bare "Pencere").
    setWindowTitle(QUrl(webAdres).host().isEmpty() ? webAdres.left(80) : QUrl(webAdres).host());
    kaydol();

    Rect2 = new ui::RectWidget(this);
    Rect2->setObjectName(QStringLiteral("Rect2"));
    Rect2->setGradient(0xFFF7F7F7, 0xFFC0C0C0);
    Rect2->setCornerRadius(6, 6);
    Rect2->setStroke(ui::colors::Black, 0);
    m_kutu = Rect2;
    const double m = 5 * X;
    ui::DockLayout::place(Rect2, this, ui::Align::Client, QMarginsF(m, m, m, m));

    recAlt = new ui::RectWidget(Rect2);
    recAlt->setObjectName(QStringLiteral("recAlt"));
    recAlt->setFillColor(0xFF507ECA);
    recAlt->setCornerRadius(6, 6, ui::RectWidget::BottomLeft | ui::RectWidget::BottomRight);
    recAlt->resize(recAlt->width(), RoundToInt(35 * X));
    ui::DockLayout::place(recAlt, Rect2, ui::Align::Bottom);

    const int font = ekran_->CihazaGoreFontVer(14, true);
    BKapat = new QPushButton(PlusMetrics::GetPlusDialogCaption(3, ekran_->getSeciliDilIndis()), recAlt);
    BKapat->setObjectName(QStringLiteral("BKapat"));
    BKapat->setStyleSheet(QStringLiteral("QPushButton { font-size: %1px; color: #000000; border: 1px solid #6A6A6A;"
                                         " border-radius: 4px; padding: 0px 8px; background: #F2F2F2; }"
                                         "QPushButton:disabled { color: #909090; }")
                              .arg(font));
    BKapat->resize(RoundToInt(80 * X), BKapat->height());
    ui::DockLayout::place(BKapat, recAlt, ui::Align::HorzCenter, QMarginsF(0, 2 * X, 0, 2 * X));
    connect(BKapat, &QPushButton::clicked, this, [this] { BKapatClick(); });

    LyBrowser = new QWidget(Rect2);
    LyBrowser->setObjectName(QStringLiteral("LyBrowser"));
    ui::DockLayout::place(LyBrowser, Rect2, ui::Align::Client);
    // A factory without olustur, or one that returns null, leaves WEbB null; the dialog still
    // opens, with its bar and close button around an empty area.
    if (fabrika.olustur)
        WEbB = fabrika.olustur(LyBrowser);
    if (WEbB) {
        WEbB->setObjectName(QStringLiteral("WEbB"));
        ui::DockLayout::place(WEbB, LyBrowser, ui::Align::Client);
    }

    zemineYerles();

    // Only http and https pages are opened; any other address leaves the view empty.
    if (WEbB && fabrika.yukle && IsBrowsableUrl(webAdres)) {
        // Strict parsing does not forgive stray blanks around the address, hence the trim.
        fabrika.yukle(WEbB, QUrl(webAdres.trimmed(), QUrl::StrictMode));
        // Records that the address was handed to the view, not that the page arrived.
        m_yuklendi = true;
    }
}

TfrBrowserDialog::~TfrBrowserDialog() { raporuTeslimEt(); }

void TfrBrowserDialog::BKapatClick()
{
    // The button's enabled state doubles as the closing flag: a second click, or the cancel key
    // after a click, returns here, so yokEtBeni() is not called twice.
    if (!BKapat->isEnabled())
        return;
    BKapat->setEnabled(false);
    yokEtBeni();
}
