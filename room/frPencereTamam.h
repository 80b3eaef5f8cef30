#pragma once

// A titled panel with one OK button that hosts another visual: the room screen shows its
// join/leave and notifications transcripts in it, inside a dialog layer. With CikistaParentNil
// the hosted visual is detached before the panel goes, so it outlives the panel. The dialog
// module owns the panel once it is shown; main thread only.

#include "ui/base/AlphaColor.h"

#include <QPointer>
#include <QWidget>

class TDmMyDialog;
class TMyButtonRect;
namespace ui {
class LabelWidget;
class RectWidget;
} // namespace ui

class TfrPencereTamam : public QWidget
{
    Q_OBJECT
public:
    TfrPencereTamam(TDmMyDialog *DmMyDialog, const QString &BaslikStr, const QString &TamamStr, double xcarpan,
                    double ycarpan, uint8_t katmanNo);
    ~TfrPencereTamam() override;
    void AlanaGorseliEkle(QWidget *Gorsel, bool CikistaParentNil);
    void BTamamClick();

    ui::RectWidget *RectEnUst = nullptr;
    ui::LabelWidget *LBaslik = nullptr;
    ui::RectWidget *recAlt = nullptr;
    TMyButtonRect *BTamam = nullptr;
    QWidget *LyAlan = nullptr;

private:
    QPointer<TDmMyDialog> m_dialog;
    uint8_t m_katmanNo;
    QPointer<QWidget> m_eklenen;
    bool m_cikistaParentNil = false;
};
