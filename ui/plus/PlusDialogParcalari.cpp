/*
 * Creates and styles the small widgets that dialogs are put together from. The makers give each
 * widget its object name, and its parent owns it. bant and serit also dock what they make; the
 * boxes, buttons and labels come back undocked for the caller to place. A null TEkran is accepted
 * where one is taken: captions, shadow and width ratio then fall back to defaults.
 */
#include "ui/plus/PlusDialogParcalari.h"

#include "common/Rounding.h"
#include "ui/base/LabelWidget.h"
#include "ui/base/RectWidget.h"
#include "ui/plus/Ekran.h"
#include "ui/plus/PlusMetrics.h"
#include "ui/plus/SigenEtiket.h"

#include <QPushButton>

namespace plusparca {

// px replaces the %1 and sets only the font size; borders and corners keep their pixel sizes at
// every scale.
QString dugmeStili(int px)
{
    return QStringLiteral(
               "QPushButton { font-size: %1px; color: #000000; border: 1px solid #8A8A8A; border-radius: 5px;"
               " padding: 0px; background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 #FFFFFF, stop:1 #DCDCDC); }"
               "QPushButton:focus { border: 1px solid #3A78C8; }"
               "QPushButton:pressed { background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 #D0D0D0,"
               " stop:1 #EDEDED); }"
               "QPushButton:disabled { color: #909090; }")
        .arg(px);
}

// Without a context the caption is taken for language index 1.
QString altyazi(TEkran *e, int n) { return PlusMetrics::GetPlusDialogCaption(n, e ? e->getSeciliDilIndis() : 1); }

// The box of a dialog: a rounded vertical gradient with a drop shadow.
ui::RectWidget *kutuYap(QWidget *parent, TEkran *ekran)
{
    auto *r = new ui::RectWidget(parent);
    r->setObjectName(QStringLiteral("Rect2"));
    r->setGradient(kKutuUst, kKutuAlt);
    r->setCornerRadius(6, 6);
    // A width of 0 means no outline, whatever the colour.
    r->setStroke(ui::colors::Black, 0);
    if (ekran)
        ekran->DialogGolge(r);
    return r;
}

QWidget *bant(QWidget *parent, const char *ad, double h, ui::Align hiza)
{
    auto *w = new QWidget(parent);
    w->setObjectName(QLatin1String(ad));
    // Only the height matters for a band docked to the top or bottom; the docking then gives it
    // the parent's width.
    w->resize(w->width(), RoundToInt(h));
    ui::DockLayout::place(w, parent, hiza);
    return w;
}

// The caller docks the button and connects its click. Only the width is set here, the height being
// left to the docking.
QPushButton *dugme(QWidget *parent, const char *ad, const QString &yazi, int fontSize, double w)
{
    auto *b = new QPushButton(yazi, parent);
    b->setObjectName(QLatin1String(ad));
    b->setStyleSheet(dugmeStili(fontSize));
    b->setAutoDefault(true);
    b->setFocusPolicy(Qt::StrongFocus);
    b->resize(RoundToInt(w), b->height());
    return b;
}

// The message label: plain text only, at the dialogs' font size unless the text would not fit.
ui::LabelWidget *etiket(QWidget *parent, const QString &mesaj, int fontSize, bool ortali)
{
    auto *l = new TSigenEtiket(mesaj, fontSize, parent);
    l->setObjectName(QStringLiteral("LMesaj"));
    l->setWordWrap(true);
    l->setAlignment((ortali ? Qt::AlignHCenter : Qt::AlignLeft) | Qt::AlignVCenter);
    return l;
}

// Zero stands for "not given", so a ratio of 0 cannot be asked for. A null context counts as not
// upright and gets kDarWOran.
double varsayilanWOran(TEkran *e, double verilen)
{
    if (verilen != 0)
        return verilen;
    return e && e->ekranDikeyMi() ? PlusMetrics::kDikeyWOran : PlusMetrics::kDarWOran;
}

// A surface that is already gone measures 0 instead of crashing the layout. The result is a
// double, so ratios worked out from it are not cut to whole numbers.
double zeminW(const QWidget *z) { return z ? z->width() : 0; }
double zeminH(const QWidget *z) { return z ? z->height() : 0; }


} // namespace plusparca

namespace cerceveparca {

// Differs from plusparca::dugme in its style, which has no rule for the focused state, and in
// leaving the focus policy and auto-default at Qt's own settings.
QPushButton *dugme(QWidget *parent, const char *ad, const QString &yazi, int px, double w)
{
    auto *b = new QPushButton(yazi, parent);
    b->setObjectName(QLatin1String(ad));
    b->setStyleSheet(QStringLiteral(
                         "QPushButton { font-size: %1px; color: #000000; border: 1px solid #6A6A6A; border-radius: 4px;"
                         " padding: 0px; background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 #FFFFFF,"
                         " stop:1 #DCDCDC); }"
                         "QPushButton:pressed { background: #C8C8C8; } QPushButton:disabled { color: #909090; }")
                         .arg(px));
    b->resize(RoundToInt(w), b->height());
    return b;
}

// A RectWidget rather than the plain QWidget of bant, because the bar paints its own fill colour.
ui::RectWidget *serit(QWidget *parent, const char *ad, ui::AlphaColor renk, double h, ui::Align hiza)
{
    auto *r = new ui::RectWidget(parent);
    r->setObjectName(QLatin1String(ad));
    r->setFillColor(renk);
    r->resize(r->width(), RoundToInt(h));
    ui::DockLayout::place(r, parent, hiza);
    return r;
}

QString altyazi(TEkran *e, int n) { return PlusMetrics::GetPlusDialogCaption(n, e ? e->getSeciliDilIndis() : 1); }


} // namespace cerceveparca
