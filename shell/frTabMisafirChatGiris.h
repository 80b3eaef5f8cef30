#pragma once

// The guest tab of the chat game's login host: gender, age and city, then the guest login. A
// game client (this 101 client among them) never shows it: its guest login is one fixed packet
// that the shell sends at once. Created afresh each time; owned by the login host. Main thread
// only.

#include <QString>
#include <QStringList>
#include <QWidget>

#include <cstdint>

class QComboBox;
class TfrGriZemin;
class TfrOyunAltYapi;
class TMyEdit;
class TMyImageButton;
namespace ui {
class ImageWidget;
class LabelWidget;
} // namespace ui

class TfrTabMisafirChatGiris : public QWidget
{
    Q_OBJECT
public:
    TfrTabMisafirChatGiris(TfrGriZemin &frGriZ, TfrOyunAltYapi &frAltYapi, QWidget *zemin);
    ~TfrTabMisafirChatGiris() override;

    // The 84 entries of the city list, in the order the list shows them.
    static QStringList SehirListesi();

    void iBayClick();
    void iBayanClick();
    void CbSehirgizliChange(int indis);
    // A released touch on the city field: opens the city list.
    void ESehirlerMouseUp();
    void FrameMouseDown();
    // Checks the form and sends the guest login; true when sent.
    bool TamamaBas();

    TfrGriZemin &frGriZ;
    TfrOyunAltYapi &frAltYapi;
    uint8_t cinsiyet = 2; // 0 Bay, 1 Bayan, 2 not chosen
    TMyEdit *EYas = nullptr;
    TMyEdit *ESehirler = nullptr;
    TMyImageButton *iTamam = nullptr;
    QComboBox *CbSehirgizli = nullptr;
    ui::ImageWidget *iBay = nullptr;
    ui::ImageWidget *iBayan = nullptr;
    ui::LabelWidget *LBay = nullptr;
    ui::LabelWidget *Lbayan = nullptr;
    QWidget *LayoutUst = nullptr;
    QWidget *LayoutSol = nullptr;
    QWidget *LayoutSag = nullptr;
    QWidget *LyZemin = nullptr;
    QWidget *LyCinsiyet = nullptr;
    QWidget *Lycinsiyetsol = nullptr;
    QWidget *lycinsiyetsag = nullptr;
    QWidget *LyYas = nullptr;
    QWidget *LySehir = nullptr;
    QWidget *LayoutTamam = nullptr;

protected:
    bool eventFilter(QObject *o, QEvent *e) override;
    void mousePressEvent(QMouseEvent *e) override;
    void resizeEvent(QResizeEvent *e) override;

private:
    void cinsiyetSec(uint8_t secim);
    void erisimiTanimla();
    void ipucu(const QString &metin);
};
