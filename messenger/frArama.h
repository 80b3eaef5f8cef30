#pragma once

// The online search dialog of the add-contact page: the counts of users online (men, women,
// hidden from searches, refusing offers), the gender choice and the "Ara" and "Kapat" buttons.
// Hosted by the page in a Plus surface dialog, which owns it; main thread.

#include <QPointer>
#include <QWidget>

#include <cstdint>

class IMsnTeklifPaneli;
class TEkran;
class TMyButtonRect;
namespace ui {
class ImageWidget;
class LabelWidget;
} // namespace ui

class TfrArama : public QWidget
{
    Q_OBJECT
public:
    TfrArama(IMsnTeklifPaneli *KelvozTazu, TEkran *ekran, int online, int erkek, int bayan, int gorunmuyor,
             int gonderemez);
    ~TfrArama() override;

    void BAraClick();
    void BKapatClick();
    void iBayClick() { sec(0); }
    void LBayClick() { sec(0); }
    void iBayanClick() { sec(1); }
    void LbayanClick() { sec(1); }
    void OrientationChanged() {}
    void Ortala();

    uint8_t secili = 2; // 0 male, 1 female, 2 none yet
    ui::LabelWidget *L1 = nullptr;
    ui::LabelWidget *L2 = nullptr;
    ui::LabelWidget *L3 = nullptr;
    ui::ImageWidget *iBay = nullptr;
    ui::ImageWidget *iBayan = nullptr;
    ui::LabelWidget *LBay = nullptr;
    ui::LabelWidget *Lbayan = nullptr;
    TMyButtonRect *BAra = nullptr;
    TMyButtonRect *BKapat = nullptr;

protected:
    void resizeEvent(QResizeEvent *e) override;

private:
    void sec(uint8_t c);
    IMsnTeklifPaneli *KelvozTazu;
    QPointer<TEkran> ekran;
    double m_s = 1;
    QWidget *RecZemin = nullptr;
};
