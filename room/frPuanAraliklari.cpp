/*
 * Builds two fixed legends on a common base and opens them in the dialog module. The derived
 * constructors fill the rows through satirKur, while the base supplies the OK strip and the
 * layout. Sizes set during construction are provisional: once the panel has a height,
 * BoyutlariAyarla derives the rows, strip and button from it. The row count given to the base
 * bounds the layout loops, so it has to match the rows filled in.
 */
#include "room/frPuanAraliklari.h"

#include "common/GameCatalogue.h"
#include "common/Rounding.h"
#include "common/UiTexts.h"
#include "room/IOdaKabuk.h"
#include "room/LobiParcalari.h"
#include "ui/base/DockLayout.h"
#include "ui/base/Erisilebilirlik.h"
#include "ui/base/ImageWidget.h"
#include "ui/base/LabelWidget.h"
#include "ui/base/RectWidget.h"
#include "ui/base/TextMetrics.h"
#include "ui/controls/MyButtonRect.h"
#include "ui/dialogs/DmMyDialog.h"
#include "ui/dialogs/DialogKlavyesi.h"

#include <QPointer>

using ui::Align;
using ui::DockLayout;

// The count is capped at 8, the size of m_satirlar, because the layout loops reach the rows with
// at(), which throws past the end. No row exists yet when this returns.
TfrLejant::TfrLejant(IOdaKabuk &kabuk, const QString &ad, int satirSayisi, double bolen, double altOran,
                     double dugmeOran)
    : AltYapi(kabuk), xcarpan(kabuk.XCarpanVer()), ycarpan(kabuk.YCarpanVer()),
      m_satirSayisi(std::min(satirSayisi, 8)), m_bolen(bolen), m_altOran(altOran), m_dugmeOran(dugmeOran)
{
    setObjectName(ad + QString::number(AltYapi.TekilIsimNumaraVer()));
    recAlt = lobi::AltSerit(this, RoundToInt(30 * ycarpan), lobi::kBaslikRenk);
    QPointer<TfrLejant> ben(this);
    BTamam = lobi::Dugme(recAlt, GetUiText(10), QStringLiteral("BTamam"), CapFontSize(RoundToInt(14 * ycarpan)), [ben] {
        if (ben)
            ben->BTamamClick();
    });
    BTamam->SetTextFontColor(0xFF000000);
    BTamam->resize(RoundToInt(60 * xcarpan), BTamam->height());
    DockLayout::place(BTamam, recAlt, Align::HorzCenter, QMarginsF(0, 3 * ycarpan, 0, 3 * ycarpan));
    ui::iptalTusuAta(this, BTamam); // Escape does what "Tamam" does
}

// Call it once for each index from 0; a second call for the same row would overwrite the pointers
// while the first widget stayed on the panel.
void TfrLejant::satirKur(int i, const QString &resim, const QString &yazi)
{
    TLejantSatiri &s = m_satirlar.at(size_t(i));
    s.Ly = new QWidget(this);
    s.Ly->setObjectName(QStringLiteral("Ly%1").arg(i + 1));
    s.Ly->resize(10, RoundToInt(30 * ycarpan));
    // Rows stand top to bottom in their order.
    s.Ly->move(0, i * s.Ly->height());
    DockLayout::place(s.Ly, this, Align::Top);
    // The row is one line to assistive technology, read by its text once: the picture beside it
    // stands for the same range or symbol (the separator before a symbol's text is not read).
    ui::ErisimTanimi t;
    t.rol = QAccessible::StaticText;
    t.yaprak = true;
    ui::erisimTanimla(s.Ly, std::move(t));
    QString okunan = yazi.trimmed();
    // For " :  Text" the first trim gives ":  Text", and the loop then drops the colon and the
    // spaces after it, leaving "Text".
    while (okunan.startsWith(QLatin1Char(':')))
        okunan = okunan.mid(1).trimmed();
    s.Ly->setAccessibleName(okunan);
    s.i = new ui::ImageWidget(s.Ly);
    s.i->setObjectName(QStringLiteral("i%1").arg(i + 1));
    s.i->setImage(lobi::Resim(resim));
    s.i->resize(s.Ly->height(), s.Ly->height());
    DockLayout::place(s.i, s.Ly, Align::Left, QMarginsF(4 * xcarpan, 0, 0, 0));
    s.L = new ui::LabelWidget(yazi, s.Ly);
    s.L->setObjectName(QStringLiteral("L%1").arg(i + 1));
    s.L->setFontSize(CapFontSize(RoundToInt(12 * ycarpan)));
    s.L->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    s.L->setElide(true);
    DockLayout::place(s.L, s.Ly, Align::Client, QMarginsF(4 * xcarpan, 0, 0, 0));
}

// For the score bands at a height of 400, a row is 400 / 10 = 40, its picture 20 by 20 with
// margins of 10 above and below, and the strip 1.4 * 40 = 56. Eight rows and the strip take 376,
// so they fit.
void TfrLejant::BoyutlariAyarla()
{
    if (height() <= 0)
        return;
    const int r = std::max(1, RoundToInt(height() / m_bolen));
    for (int i = 0; i < m_satirSayisi; ++i) {
        TLejantSatiri &s = m_satirlar.at(size_t(i));
        // A row that was counted but never filled has no widgets to place.
        if (!s.Ly)
            continue;
        s.Ly->resize(s.Ly->width(), r);
        s.Ly->move(0, i * r);
        const double m = r / 4.0;
        const QMarginsF eski = DockLayout::marginsOf(s.i);
        DockLayout::setMargins(s.i, QMarginsF(eski.left(), m, 0, m));
        s.i->resize(std::max(1, RoundToInt(r - 2 * m)), s.i->height());
    }
    recAlt->resize(recAlt->width(), std::max(1, RoundToInt(m_altOran * r)));
    // The order matters: this pass gives the strip its width, from which the button's width is
    // taken, and only then can the strip and the rows place their own children.
    DockLayout::realign(this);
    BTamam->resize(std::max(1, RoundToInt(recAlt->width() * m_dugmeOran)), BTamam->height());
    DockLayout::realign(recAlt);
    for (int i = 0; i < m_satirSayisi; ++i)
        if (m_satirlar.at(size_t(i)).Ly)
            DockLayout::realign(m_satirlar.at(size_t(i)).Ly);
}

void TfrLejant::resizeEvent(QResizeEvent *e)
{
    QWidget::resizeEvent(e);
    BoyutlariAyarla();
}

void TfrLejant::BTamamClick()
{
    if (TDmMyDialog *d = AltYapi.MyDialog())
        d->frYokEtTimer(1);
}

QString TfrPuanAraliklari::BantResmi(int bant)
{
    static const char *const adlar[] = {"blue", "green", "darkorange", "orange", "darkpurple", "purple", "darkred", "red"};
    // Outside 2 to 9 the index would leave the table, so an empty name is returned. Band 2 gives
    // "color_point_blue" and band 9 "color_point_red".
    if (bant < 2 || bant > 9)
        return QString();
    return QStringLiteral("color_point_") + QLatin1String(adlar[bant - 2]);
}

// Eight rows and a strip of 1.4 rows need 9.4 of the 10 row heights the panel is divided into.
TfrPuanAraliklari::TfrPuanAraliklari(IOdaKabuk &kabuk)
    : TfrLejant(kabuk, QStringLiteral("frPuanAraliklari"), 8, 10, 1.4, 0.5)
{
    setAccessibleName(GetUiText(310)); // the dialog's name: the menu row that opens it

    for (int bant = 2; bant <= 9; ++bant) {
        QString yazi = ScoreRankRangeText(AltYapi.oyunNo(), bant);
        satirKur(bant - 2, BantResmi(bant), yazi);
    }
}

TfrSembollerChat::TfrSembollerChat(IOdaKabuk &kabuk)
    : TfrLejant(kabuk, QStringLiteral("frSembollerChat"), 6, 8, 1.6, 1.0 / 3)
{
    setAccessibleName(GetUiText(340)); // the dialog's name: the menu row that opens it

    struct TSembol
    {
        const char *resim;
        int metin;
    };
    // The table order is the row order, and its six entries match the count passed to the base. A
    // further symbol needs that count raised too, or its row is left out of the layout.
    static const TSembol kSemboller[] = {{"yildiz", 337}, {"chatkamera", 341}, {"chatpbayan", 342},
                                         {"chatses", 343}, {"chatmesagul", 108}, {"chatdisarida", 109}};
    int i = 0;
    for (const TSembol &s : kSemboller)
        satirKur(i++, QLatin1String(s.resim), QStringLiteral(" :  ") + GetUiText(s.metin));
}

void PuanAraliklariniGoster(IOdaKabuk &AltYapi)
{
    TDmMyDialog *d = AltYapi.MyDialog();
    // Checked before the panel is made, since without the dialog module nothing would own it.
    if (!d)
        return;
    auto *f = new TfrPuanAraliklari(AltYapi);
    d->MyFrameDialog(f, 0, 0.9, false, 1, 0, RoundToInt(144 * AltYapi.XCarpanVer()), 0, true);
    f->BoyutlariAyarla();
}

void SembolleriGoster(IOdaKabuk &AltYapi)
{
    TDmMyDialog *d = AltYapi.MyDialog();
    if (!d)
        return;
    auto *f = new TfrSembollerChat(AltYapi);
    d->MyFrameDialog(f, 0, 0.5, false, 1, 0.5, 0, 0, true);
    // Lays out at once from the size the dialog module gave, because Qt holds back the resize
    // event of a widget that is not visible yet.
    f->BoyutlariAyarla();
}
