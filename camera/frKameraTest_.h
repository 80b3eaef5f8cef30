#pragma once

// The messenger's camera test: a title, a local preview of the messenger's camera manager and a
// close button. The messenger panel hosts it in a Plus surface dialog; it closes through the
// given close callback. Main thread only.

#include <QWidget>

#include <functional>

class TKameraYonetici;
class TMyButtonRect;
class TfrKameraGosterici;
namespace ui {
class LabelWidget;
class RectWidget;
} // namespace ui

class TfrKameraTest_ : public QWidget
{
    Q_OBJECT
public:
    // w: the screen context's portrait width; f: its scale factor; kapat: closes the host dialog.
    TfrKameraTest_(QWidget *Owner, int w, double f, TKameraYonetici *KameraYonetici, std::function<void()> kapat);
    ~TfrKameraTest_() override;

    void OrientationChanged() {}
    // Centred in its host (the surface dialog), as the panel's other dialogs.
    void Ortala();
    void BKapatClick();

    ui::RectWidget *RecUst = nullptr;
    QWidget *LyNick = nullptr;
    ui::LabelWidget *LBaslik = nullptr;
    QWidget *LyKamera = nullptr;
    ui::RectWidget *RecAlt = nullptr;
    TMyButtonRect *BKapat = nullptr;
    TfrKameraGosterici *frKameraGosterici = nullptr;

private:
    std::function<void()> m_kapat;
};
