/*
 * Shows a ranking as a scrolling list of two-column rows that arrive one at a time. SatirEkle
 * makes a TSatir for each pair: its widgets go into the scroll box Lb, while the vector keeps the
 * row objects for counting and lookup. Whether that vector is empty also decides if the empty-list
 * label is visible. The label is not placed by the layout, so BosYaziyiAyarla copies the list's
 * geometry onto it, and SonradanAyarla does this after each new layout, on every resize as well.
 */
#include "room/frEnYuksekPuanlar.h"

#include "common/Rounding.h"
#include "common/UiTexts.h"
#include "room/IOdaKabuk.h"
#include "room/LobiParcalari.h"
#include "room/RoomLog.h"
#include "ui/base/DockLayout.h"
#include "ui/base/LabelWidget.h"
#include "ui/base/RectWidget.h"
#include "ui/base/TextMetrics.h"
#include "ui/controls/MyButtonRect.h"
#include "ui/controls/MyVertScrollBox.h"
#include "ui/controls/SatirKlavyesi.h"
#include "ui/base/Erisilebilirlik.h"
#include "ui/dialogs/DmMyDialog.h"
#include "ui/dialogs/DialogKlavyesi.h"

#include <QPointer>

using ui::Align;
using ui::DockLayout;

namespace {
// A row's ground: its left half stays half of its width.
class TSatirZemini : public QWidget
{
public:
    // Set by TSatir once the left half exists; while it is null a resize moves nothing.
    QWidget *sol = nullptr;

protected:
    void resizeEvent(QResizeEvent *e) override
    {
        QWidget::resizeEvent(e);
        // Integer half: a row 301 wide gives 150 to the left and the rest to the right. When the
        // half stays the same, as from 300 to 301, no new layout is asked for here.
        if (sol && sol->width() != width() / 2) {
            sol->resize(width() / 2, sol->height());
            DockLayout::realign(this);
        }
    }
};
} // namespace

TSatir::TSatir(const QString &s1, const QString &s2, double LeftMargin, int fonS, double h, TMyVertScrollBox *Lb)
{
    auto *zemin = new TSatirZemini;
    Ly = zemin;
    Ly->setObjectName(QStringLiteral("Ly"));
    // The scroll bar's width is taken off so that the bar has room beside the row. The lower
    // bounds keep the size positive while the list is still narrow.
    Ly->resize(std::max(10, Lb->width() - TMyVertScrollBox::BarWidth), std::max(1, RoundToInt(h)));
    LyL1 = new QWidget(Ly);
    LyL2 = new QWidget(Ly);
    LyL1->resize(Ly->width() / 2, Ly->height());
    zemin->sol = LyL1;
    DockLayout::place(LyL1, Ly, Align::Left);
    DockLayout::place(LyL2, Ly, Align::Client);
    L1 = new ui::LabelWidget(s1, LyL1);
    L2 = new ui::LabelWidget(s2, LyL2);
    for (ui::LabelWidget *l : {L1, L2}) {
        l->setFontSize(fonS);
        l->setElide(true);
        l->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    }
    L1->setAccessibleName(s1);
    L2->setAccessibleName(s2);
    // The row is the list's control: the keyboard moves over the rows (ui::satirlarTekDurak).
    Ly->setFocusPolicy(Qt::StrongFocus);
    Ly->setAccessibleName(s1 + QLatin1Char(' ') + s2);
    ui::ErisimTanimi t;
    t.rol = QAccessible::ListItem;
    t.yaprak = true;
    ui::erisimTanimla(Ly, std::move(t));
    DockLayout::place(L1, LyL1, Align::Client, QMarginsF(LeftMargin, 0, 0, 0));
    DockLayout::place(L2, LyL2, Align::Client);
    Lb->AddObj(Ly, 1, QMarginsF(0, 0, 0, 0));
}

// The list owns the row's widgets; they go with it.
TSatir::~TSatir() = default;

TfrEnYuksekPuanlar::TfrEnYuksekPuanlar(IOdaKabuk &AltYapi, const QString &tur)
    : m_kabuk(AltYapi), xcarpan(AltYapi.XCarpanVer()), ycarpan(AltYapi.YCarpanVer())
{
    setObjectName(QStringLiteral("frEnYuksekPuanlar%1").arg(m_kabuk.TekilIsimNumaraVer()));
    // Any value other than "2" and "3" gets the title of the top scores.
    const int baslik = tur == QLatin1String("2") ? 547 : tur == QLatin1String("3") ? 548 : 307;
    m_fontS = CapFontSize(RoundToInt(12 * ycarpan));
    RectEnUst = lobi::BaslikSeridi(this, GetUiText(baslik), RoundToInt(27 * ycarpan),
                                   CapFontSize(RoundToInt(16 * ycarpan)), 5 * xcarpan, &LBaslik);
    recAlt = lobi::AltSerit(this, RoundToInt(30 * ycarpan));
    QPointer<TfrEnYuksekPuanlar> ben(this);
    Btamam = lobi::Dugme(recAlt, GetUiText(10), QStringLiteral("Btamam"), m_fontS, [ben] {
        if (ben)
            ben->BtamamClick();
    });
    Btamam->resize(RoundToInt(55 * xcarpan), RoundToInt(22 * ycarpan));
    ui::iptalTusuAta(this, Btamam); // Escape does what "Tamam" does
    DockLayout::place(Btamam, recAlt, Align::HorzCenter, QMarginsF(0, 4 * ycarpan, 0, 4 * ycarpan));
    Lb = new TMyVertScrollBox(this);
    Lb->setObjectName(QStringLiteral("Lb"));
    Lb->setAccessibleName(GetUiText(baslik));
    Lb->SetYCarpan(ycarpan);
    ui::satirlarTekDurak(Lb); // Tab reaches the list once, the arrows move over its rows
    DockLayout::place(Lb, this, Align::Client);
    // Shown over the list until the first row: an empty answer says so instead of a blank box.
    LBos = new ui::LabelWidget(BosListeMetni(), this);
    LBos->setObjectName(QStringLiteral("LBos"));
    LBos->setAccessibleName(BosListeMetni());
    LBos->setFontSize(m_fontS);
    LBos->setAlignment(Qt::AlignCenter);
    LBos->setWordWrap(true);
    // The label lies over the list, so the mouse has to reach the list through it.
    LBos->setAttribute(Qt::WA_TransparentForMouseEvents);
    BosYaziyiAyarla();
}

QString TfrEnYuksekPuanlar::BosListeMetni() { return QString::fromUtf8("Liste boş."); }

// isHidden looks at the label's own flag, so the answer is right even before the dialog is on
// screen, when isVisible would still be false.
bool TfrEnYuksekPuanlar::BosYaziGorunur() const { return LBos && !LBos->isHidden(); }

void TfrEnYuksekPuanlar::BosYaziyiAyarla()
{
    if (!LBos)
        return;
    LBos->setGeometry(Lb->geometry());
    LBos->setVisible(satirlar.empty());
    // The label and the list are overlapping siblings; the label must be on top to be seen.
    LBos->raise();
}

TfrEnYuksekPuanlar::~TfrEnYuksekPuanlar() { satirlar.clear(); }

QString TfrEnYuksekPuanlar::Baslik() const { return LBaslik ? LBaslik->text() : QString(); }

void TfrEnYuksekPuanlar::SatirEkle(const QString &Nick, const QString &puan)
{
    // The 256th row is the first one refused. m_kesildi keeps the warning to one for each dialog,
    // however many rows follow.
    if (int(satirlar.size()) >= kEnFazlaSatir) {
        if (!m_kesildi)
            qCWarning(lcRoom) << "a ranking list longer than" << kEnFazlaSatir << "rows; the rest is left out";
        m_kesildi = true;
        return;
    }
    // The texts are bounded here, to 64 characters of nick and 16 of value; the labels then elide
    // what does not fit their half.
    satirlar.push_back(std::make_unique<TSatir>(Nick.left(64), puan.left(16), 5 * xcarpan, m_fontS, 28 * ycarpan, Lb));
    // Only the first row can change the label from shown to hidden, so later rows skip the call.
    if (satirlar.size() == 1)
        BosYaziyiAyarla();
}

void TfrEnYuksekPuanlar::SonradanAyarla()
{
    // The layout comes first, because the bars and the label both depend on the list's new
    // geometry.
    DockLayout::realign(this);
    Lb->GorunurOlduBarlariAyarla();
    BosYaziyiAyarla();
}

void TfrEnYuksekPuanlar::resizeEvent(QResizeEvent *e)
{
    QWidget::resizeEvent(e);
    SonradanAyarla();
}

void TfrEnYuksekPuanlar::BtamamClick()
{
    if (TDmMyDialog *d = m_kabuk.MyDialog())
        d->frYokEtTimer(1);
}
