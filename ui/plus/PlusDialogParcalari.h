#pragma once

// Building blocks the Plus dialog files share: the box and button styles, the bands, the message
// label and the captions of the box dialogs (plusparca), and the bars, buttons and captions of the
// frames centred in a surface dialog (cerceveparca). Free functions; main thread.

#include "ui/base/AlphaColor.h"
#include "ui/base/DockLayout.h"

#include <QString>

class QPushButton;
class QWidget;
class TEkran;
namespace ui {
class LabelWidget;
class RectWidget;
} // namespace ui

namespace plusparca {

constexpr ui::AlphaColor kKutuUst = 0xFFF7F7F7; // the box: light grey at the top
constexpr ui::AlphaColor kKutuAlt = 0xFFC0C0C0; // silver at the bottom
constexpr ui::AlphaColor kRenkAltBar = 0xFF507ECA;

QString dugmeStili(int px);
// Caption n of the Plus dialogs in the context's language.
QString altyazi(TEkran *e, int n);
// The box of a dialog: a rounded vertical gradient with a drop shadow.
ui::RectWidget *kutuYap(QWidget *parent, TEkran *ekran);
// A band of height h docked in parent.
QWidget *bant(QWidget *parent, const char *ad, double h, ui::Align hiza);
QPushButton *dugme(QWidget *parent, const char *ad, const QString &yazi, int fontSize, double w);
// The message label: plain text only, at the dialogs' font size unless the text would not fit.
ui::LabelWidget *etiket(QWidget *parent, const QString &mesaj, int fontSize, bool ortali);
// The width ratio given, or the default for the screen's orientation when it is 0.
double varsayilanWOran(TEkran *e, double verilen);
double zeminW(const QWidget *z);
double zeminH(const QWidget *z);

} // namespace plusparca

namespace cerceveparca {

constexpr ui::AlphaColor kZemin = 0xFF93CCFC;
constexpr ui::AlphaColor kBaslik = 0xFF507ECA;
constexpr ui::AlphaColor kAltBar = 0xFF7297D4;
constexpr ui::AlphaColor kSatirSecili = 0xFF1376EF;
constexpr ui::AlphaColor kSatirMesaj = 0xFF36B8E8;

QPushButton *dugme(QWidget *parent, const char *ad, const QString &yazi, int px, double w);
// A coloured bar of height h docked in parent.
ui::RectWidget *serit(QWidget *parent, const char *ad, ui::AlphaColor renk, double h, ui::Align hiza);
// Caption n of the Plus dialogs in the context's language.
QString altyazi(TEkran *e, int n);

} // namespace cerceveparca
