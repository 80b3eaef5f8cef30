#pragma once

// The list of logins saved on this device, shown as a frame dialog from the registered-login
// tab: one rounded row per saved nick with a delete icon at its right. A row fills the login
// tab's nick (and password, unless it is an update login); the icon removes that login from the
// settings file and refills the login tab from the login used last. Either closes the list. Up,
// Down, Page Up/Down, Home and End move the keyboard between the rows (ui::satirKlavyesiKur).
// The dialog module owns the frame. Main thread only.

#include "shell/AyarDosyasi.h"

#include <QImage>
#include <QList>
#include <QPointer>
#include <QWidget>

class TfrGriZemin;
class TfrOyunAltYapi;
class TMyVertScrollBox;
class MyRoundRectImageli;

class TfrNicklerim : public QWidget
{
    Q_OBJECT
public:
    TfrNicklerim(QWidget *Owner, TfrOyunAltYapi &frOyunAltYapi, TfrGriZemin &frGriZ);
    ~TfrNicklerim() override;
    // What the list is called: the name of the login tab's key that opens it, and its title.
    static QString Baslik();

    // A tap on row i / on its delete icon (only the first of either counts).
    void SatirTiklandi(int indis);
    void IkonTiklandi(int indis);

    int SatirAdet() const { return int(m_satirlar.size()); }
    MyRoundRectImageli *Satir(int indis) const { return m_satirlar.value(indis); }

    TMyVertScrollBox *LB = nullptr;
    QList<TNickIni> liste; // passwords in memory only, wiped when the frame goes
    QImage Bmp;
    int imageW = 0;

private:
    TfrOyunAltYapi &frOyunAltYapi;
    QPointer<TfrGriZemin> frGriZ; // the login host may go while the list is open
    QList<MyRoundRectImageli *> m_satirlar;
    bool secildi = false;
};
