#pragma once

// The rate-the-app prompt: asks the user to rate the client in its store, with "5 Yıldız Ver"
// (opens the store page), "İlgilenmiyorum" and "Daha Sonra Sor". The choice is written to the
// settings file so that the prompt keeps to its schedule. Shown by the start screen on mobile
// platforms as a frame dialog on layer 1; the layered dialog module owns and frees it.
// Main thread only.

#include <QList>
#include <QWidget>

#include <functional>

class MyRoundRect;
class TfrOyunAltYapi;
namespace ui {
class LabelWidget;
class RectWidget;
} // namespace ui

class TfrBesYildizTesvik : public QWidget
{
    Q_OBJECT
public:
    explicit TfrBesYildizTesvik(TfrOyunAltYapi &AltYapi);

    // Whether the prompt is due (mobile only, a store address, and the schedule of the choices).
    static bool GosterilmeliMi(TfrOyunAltYapi &AltYapi);
    // Item i (1 to 3) was chosen.
    void Secildi(int i);

    std::function<bool(const QString &)> adresAc;

    TfrOyunAltYapi &AltYapi;
    ui::RectWidget *RectEnUst = nullptr;
    ui::LabelWidget *LBaslik = nullptr;
    QWidget *LB = nullptr;
    QList<MyRoundRect *> secenekler;
};
