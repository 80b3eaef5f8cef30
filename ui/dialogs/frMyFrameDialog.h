#pragma once

// A caller's frame hosted as a modal layered dialog; the hosted frame is freed with it, and a
// hosted frame its owner frees first takes the dialog with it (its layer is emptied on the next
// turn), so no empty dialog is left holding the layer. Created and freed by the dialog module
// (TDmMyDialog) on the main thread.

#include "ui/dialogs/MyDialogFrame.h"

#include <QPointer>

namespace ui {
class LabelWidget;
} // namespace ui

class TfrMyFrameDialog : public TMyDialogFrame
{
    Q_OBJECT
public:
    TfrMyFrameDialog(TDmMyDialog *dm, QWidget *frame, int sure, double yukseklikorani, bool zemineBasincaYokEt,
                     int katman, double ekrWOran, int sabitW, int sabitH, bool RectUzerineKoy);
    ~TfrMyFrameDialog() override;
    bool KlavyeyiKapatir() const override { return true; }
    QWidget *OdakHedefi() override;
    QWidget *frame() const { return m_frame.data(); }
    DialogMetrics::FrameBox kutu;
    bool IptalTusu() override;
    QString erisimAdi() const override;

protected:
    void ZemineBasildi() override;
    void Timer1Timer() override;

private:
    QPointer<QWidget> m_frame;
    bool m_zemineBasincaYokEt;
};
