#pragma once

// The text colour picker: twelve fixed colours and a cancel button, hosted in a frame dialog
// on layer 1. A colour tap hands that colour back and closes the layer; cancel closes it
// without a result. Used by the general chat panel (and later the private panels and the
// table chat). The dialog module owns it once it is shown; main thread only.

#include "ui/base/AlphaColor.h"

#include <QPointer>
#include <QWidget>

#include <array>
#include <functional>
#include <vector>

class TDmMyDialog;
class TMyButtonRect;
class TMyVertScrollBox;
namespace ui {
class RectWidget;
} // namespace ui

class TfrRenkSecim : public QWidget
{
    Q_OBJECT
public:
    // The chosen colour's answer (a class's own name: the Plus dialogs' answer of the same name
    // also carries the dialog's id).
    using TRenkSonucProc = std::function<void(ui::AlphaColor secilenRenk)>;

    // The colours by index 1..12 (index 0 unused).
    static const std::array<ui::AlphaColor, 13> kRenkler;

    TfrRenkSecim(double xcarpan, double ycarpan, TDmMyDialog *MyDialog, uint8_t dilindis,
                 TRenkSonucProc RenkSonucProc);
    ~TfrRenkSecim() override;
    // Lays the colour grid out once the dialog has given the picker its size.
    void SonradanAyarla();
    void HandleColourButtonClick(int indis);
    void BIptalClick();
    // Columns of the grid at the scroll box's present width (at least 1).
    int SutunSayisi() const;

    ui::RectWidget *recAlt = nullptr;
    TMyButtonRect *BIptal = nullptr;
    TMyVertScrollBox *Sb = nullptr;
    std::vector<TMyButtonRect *> kutular;

protected:
    void resizeEvent(QResizeEvent *e) override;

private:
    double m_x, m_y, m_kutuw;
    bool m_eklendi = false;
    QPointer<TDmMyDialog> m_dialog;
    TRenkSonucProc m_sonuc;
};
