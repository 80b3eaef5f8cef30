#pragma once

// The become-a-member prompt: the membership gate shows it when a user without a paid
// membership picks a members-only option. "Bilgi Al" leads to the membership screen, "Vazgeç"
// closes the prompt. Created afresh for each showing; the layered dialog module owns and frees
// it. Main thread only.

#include <QWidget>

class QPushButton;
class TfrOyunAltYapi;
namespace ui {
class LabelWidget;
class RectWidget;
} // namespace ui

class TfrSuperOlun : public QWidget
{
    Q_OBJECT
public:
    TfrSuperOlun(QWidget *Owner, TfrOyunAltYapi &AltYapi);

    // Lays the frame out for its present height (also on every resize).
    void SonradanAyarla();
    void BbilgiClick();
    void BiptalClick();

    TfrOyunAltYapi &AltYapi;
    double xcarpan = 1;
    double ycarpan = 1;
    ui::RectWidget *RectEnUst = nullptr;
    ui::LabelWidget *LBaslik = nullptr;
    ui::LabelWidget *LYazi1 = nullptr;
    ui::LabelWidget *LYazi2 = nullptr;
    ui::RectWidget *recAlt = nullptr;
    QPushButton *Bbilgi = nullptr;
    QPushButton *Biptal = nullptr;

protected:
    void resizeEvent(QResizeEvent *e) override;
};
