#pragma once

// Positioning the view of an inertial scroll box from code: to the top, or to a vertical
// position. A running fling stops first; the content is realigned afterwards (scroll bar and
// content layer). No state of its own. Main thread only.

class TMyVertScrollBox;

// The view at vertical position 0; the horizontal position stays. Nothing for no box.
void ScrollBoxToTop(TMyVertScrollBox *box);
// The view at vertical position y (content pixels from the top), kept within the content: a
// negative y is the top, a y beyond the last page the last page. Nothing for no box.
void ScrollBoxToY(TMyVertScrollBox *box, double y);
