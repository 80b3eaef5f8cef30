#pragma once

// The finisher's hand shown to all (Okey rules): a display rack over the table that follows the
// game manager's finisher rack, made when the manager holds one and freed when it holds none;
// the melds lie apart as the manager laid them, the finishing tile smaller in its own cell.
// The display rack is a child of the table frame it lies on; main thread only.

class QWidget;
class TIstaka;
class TIstakaResimler;
class TOkeyYonetici;
class TTasResimler;

// Brings the display rack over `zemin` in line with the manager's finisher rack; returns the
// rack on show (null when none).
TIstaka *BitisIstakasiniYenile(TOkeyYonetici &yonetici, QWidget *zemin, TIstakaResimler *istakaResimler,
                               TTasResimler *tasResimler);
// The display rack on show over `zemin` (null when none).
TIstaka *BitisIstakasiVer(const QWidget *zemin);
