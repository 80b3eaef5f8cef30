/*
 * Builds a prompt with a title band, two texts and a bar of two buttons, and passes the user's
 * choice to the shell. The constructor creates and docks the widgets with provisional sizes; each
 * resize then runs SonradanAyarla, which derives the working sizes from the frame's height. One
 * button asks the shell for the ekrSuperlikBilgi screen, the other asks the dialog module to
 * remove the prompt. The frame keeps a reference to the shell, so the shell must outlive it.
 */
#include "shell/frSuperOlun.h"

#include "common/UiTexts.h"
#include "shell/CerceveParcalari.h"
#include "shell/frOyunAltYapi.h"
#include "ui/base/DockLayout.h"
#include "ui/base/LabelWidget.h"
#include "ui/base/RectWidget.h"
#include "ui/base/TextMetrics.h"
#include "ui/dialogs/DmMyDialog.h"

#include <QPushButton>

TfrSuperOlun::TfrSuperOlun(QWidget *Owner, TfrOyunAltYapi &kabuk) : QWidget(Owner), AltYapi(kabuk)
{
    setObjectName(QStringLiteral("frSuperOlun%1").arg(AltYapi.TekilIsimNumaraVer()));
    xcarpan = AltYapi.XCarpanVer();
    ycarpan = AltYapi.YCarpanVer();
    kabukparca::ZeminiBoya(this, Qt::white);

    RectEnUst = kabukparca::SeritEkle(this, "RectEnUst", 0xFF507ECA, 30, ui::Align::Top);
    const int yazi = CapFontSize(16 * ycarpan);
    LBaslik = new ui::LabelWidget(GetUiText(177), RectEnUst);
    LBaslik->setObjectName(QStringLiteral("LBaslik"));
    LBaslik->setFontSize(yazi);
    LBaslik->setColor(0xFFFFFFFF);
    ui::DockLayout::place(LBaslik, RectEnUst, ui::Align::Client, QMarginsF(5 * xcarpan, 0, 0, 0));

    recAlt = kabukparca::SeritEkle(this, "recAlt", 0xFFD9D8D8, 30, ui::Align::Bottom);

    LYazi1 = new ui::LabelWidget(GetUiText(243), this);
    LYazi1->setObjectName(QStringLiteral("LYazi1"));
    LYazi1->setFontSize(yazi);
    LYazi1->setWordWrap(true);
    LYazi1->setColor(0xFF202020);
    LYazi1->resize(10, 40);
    ui::DockLayout::place(LYazi1, this, ui::Align::Top, QMarginsF(5 * xcarpan, 0, 0, 0));
    LYazi2 = new ui::LabelWidget(GetUiText(178), this);
    LYazi2->setObjectName(QStringLiteral("LYazi2"));
    LYazi2->setFontSize(yazi);
    LYazi2->setWordWrap(true);
    LYazi2->setColor(0xFF202020);
    ui::DockLayout::place(LYazi2, this, ui::Align::Client, QMarginsF(5 * xcarpan, 0, 0, 0));

    const int butonYazi = CapFontSize(12 * ycarpan);
    auto buton = [&](const QString &metin, const char *ad, const QMarginsF &kenar) {
        auto *b = new QPushButton(metin, recAlt);
        b->setObjectName(QLatin1String(ad));
        QFont f = b->font();
        f.setPixelSize(butonYazi);
        b->setFont(f);
        b->resize(60, 20);
        ui::DockLayout::place(b, recAlt, ui::Align::Left, kenar);
        return b;
    };
    Bbilgi = buton(GetUiText(179), "Bbilgi", QMarginsF(4 * xcarpan, 4 * ycarpan, 0, 4 * ycarpan));
    Biptal = buton(GetUiText(180), "Biptal", QMarginsF(4 * xcarpan, 4 * ycarpan, 4 * xcarpan, 4 * ycarpan));
    connect(Bbilgi, &QPushButton::clicked, this, [this] { BbilgiClick(); });
    connect(Biptal, &QPushButton::clicked, this, [this] { BiptalClick(); });
}

// The bands get a quarter of the height but at most 32 * ycarpan, the texts the full quarter: at
// height 200 and ycarpan 1 the bands are 32 high and the texts 50.
void TfrSuperOlun::SonradanAyarla()
{
    const double b = height() / 4.0;
    const int bant = int(std::min(b, 32 * ycarpan));
    RectEnUst->resize(RectEnUst->width(), bant);
    recAlt->resize(recAlt->width(), bant);
    LYazi1->resize(LYazi1->width(), int(b));
    LYazi2->resize(LYazi2->width(), int(b));
    ui::DockLayout::realign(this);
    // The three gaps are the left margins of both buttons and the right margin of Biptal, so a
    // change to those margins belongs here too. A bar 300 wide with xcarpan 1 gives each button
    // (300 - 12) / 2 = 144. The frame is realigned before this because recAlt's width is read
    // here.
    const int w = int((recAlt->width() - 3 * 4 * xcarpan) / 2);
    Bbilgi->resize(w, Bbilgi->height());
    Biptal->resize(w, Biptal->height());
    ui::DockLayout::realign(recAlt);
}

void TfrSuperOlun::resizeEvent(QResizeEvent *e)
{
    QWidget::resizeEvent(e);
    SonradanAyarla();
}

void TfrSuperOlun::BbilgiClick()
{
    // The shell switches screens on a timer, after this handler has returned; with both buttons
    // disabled, no second click can ask again in between.
    Bbilgi->setEnabled(false);
    Biptal->setEnabled(false);
    AltYapi.AmaclananEkranaGitTimer(ekrSuperlikBilgi);
}

void TfrSuperOlun::BiptalClick()
{
    if (TDmMyDialog *d = AltYapi.MyDialog())
        d->frYokEtTimer(1);
}
