#pragma once

// The base of the Plus frames that centre themselves in a new surface dialog registered under the
// caller's id (multiple choice, memo, search and pick) and close by closing that surface; none of
// them re-lays itself out on rotation. The surface dialog owns the frame; main thread.

#include "ui/controls/MyButtonRect.h"
#include "ui/plus/DialogYonetici.h"
#include "ui/plus/PlusTypes.h"

#include <QPointer>

class TPlusOrtaliCerceve : public QWidget
{
    Q_OBJECT
public:
    void ortala();
    // What Escape does: false when the frame has no cancel. By default the key of the frame whose
    // name says cancel or close (ui::iptalTusunaBas), unless the frame opted out.
    virtual bool IptalTusu();
    double istenenH() const { return m_h; }

protected:
    TPlusOrtaliCerceve(TEkran *ekran, const QString &dlgID);
    void istenenBoyut(double w, double h);
    // Puts the frame into a new surface dialog over anaFormZemin under dlgID.
    void yuzeyeKoy(QWidget *anaFormZemin);
    // Closes the surface dialog that hosts the frame.
    void kapat();
    bool eventFilter(QObject *o, QEvent *e) override;
    void keyPressEvent(QKeyEvent *e) override;

    QPointer<TEkran> ekran;
    QString dlgID;
    double X = 1;

private:
    double m_w = 0, m_h = 0;
};
