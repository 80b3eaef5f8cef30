#pragma once

// The membership screen: a member of the first membership kind may ask the server for the end
// date of the membership (the answer comes as a server message); everyone may open the page of
// the membership's advantages. Created afresh for each showing; the layered dialog module owns
// and frees it. Main thread only.

#include <QWidget>

class QPushButton;
class TfrOyunAltYapi;
class TMyButtonRect;
namespace ui {
class LabelWidget;
class RectWidget;
} // namespace ui

class TfrSuperlikBilgi : public QWidget
{
    Q_OBJECT
public:
    TfrSuperlikBilgi(QWidget *Owner, TfrOyunAltYapi &AltYapi);

    void SonradanAyarla();
    // A row button: 0 asks for the end date, 2 opens the advantages page.
    void SatirTiklandi(int indis);
    void BtamamClick();

    TfrOyunAltYapi &AltYapi;
    ui::RectWidget *RectEnUst = nullptr;
    ui::LabelWidget *LBaslik = nullptr;
    ui::RectWidget *recAlt = nullptr;
    QPushButton *Btamam = nullptr;
    QWidget *Ly0 = nullptr;
    QWidget *Ly2 = nullptr;
    TMyButtonRect *bitistarihi = nullptr; // only for the first membership kind
    TMyButtonRect *bilgial = nullptr;

protected:
    void resizeEvent(QResizeEvent *e) override;
};
