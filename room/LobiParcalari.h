#pragma once

// The building blocks the room's lobby dialogs share: the blue title strip with its white
// caption, the grey bottom strip, a room-side button, a selectable list row with its tick
// picture ("cins_c_960_640" selected, "cins_unc_960_640" not), and the room's pictures by
// resource name. Sizes come in already scaled. Main thread only.

#include "ui/base/AlphaColor.h"

#include <QImage>
#include <QString>

#include <functional>

class QWidget;
class TIsikliResim;
class TMyButtonRect;
namespace ui {
class LabelWidget;
class RectWidget;
} // namespace ui

namespace lobi {

inline constexpr ui::AlphaColor kBaslikRenk = 0xFF507ECA;
inline constexpr ui::AlphaColor kAltRenk = 0xFFD9D8D8;
inline constexpr ui::AlphaColor kNormalRenk = 0xFFF8F8F8;
inline constexpr ui::AlphaColor kSeciliRenk = 0xFF36B8E8;
inline constexpr ui::AlphaColor kMesajRenk = 0xFFFFC038;
inline const QString kSecili = QStringLiteral("cins_c_960_640");
inline const QString kSecilmemis = QStringLiteral("cins_unc_960_640");

// A picture of the program's resources by name (a resolution suffix is ignored); an empty
// picture when there is none.
QImage Resim(const QString &ad);

// The title strip docked at the top of frm, h high, with its caption (white, plain text).
ui::RectWidget *BaslikSeridi(QWidget *frm, const QString &baslik, int h, int fontS, double solBosluk,
                             ui::LabelWidget **etiket);
// The bottom strip docked at the bottom of frm, h high.
ui::RectWidget *AltSerit(QWidget *frm, int h, ui::AlphaColor renk = kAltRenk);
// A rounded button of the room side (normal, pressed and marked colours) reporting its taps.
TMyButtonRect *Dugme(QWidget *zemin, const QString &yazi, const QString &ad, int fontS,
                     std::function<void()> tiklandi);
// A list row: a picture at the left (w wide) and the caption, of the list-row kind; taps go
// to tiklandi with the row.
TIsikliResim *SecimSatiri(QWidget *zemin, const QString &yazi, const QString &ad, int fontS, int resimW,
                          bool secili, std::function<void(TIsikliResim *)> tiklandi);
// Shows a row's tick picture.
void Isaretle(TIsikliResim *satir, bool secili);

} // namespace lobi
