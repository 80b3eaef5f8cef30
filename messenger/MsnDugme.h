#pragma once

// The buttons and option rows of the messenger's small screens: a plain button on the toolkit's
// pressable rectangle, and a row with a radio or check box icon and a wrapped caption. Owned by
// their parent; main thread.

#include "ui/controls/MyButtonRect.h"

#include <QAbstractButton>
#include <QString>

#include <functional>

// A button with a caption (rounded, light grey, pressed blue).
TMyButtonRect *MsnDugme(QWidget *parent, const QString &ad, const QString &yazi, int fontPx,
                        std::function<void()> tiklandi);

// One row of a choice: the icon "rb0"/"rb1" (radio) or "cb0"/"cb1" (check box) and the caption.
class TMsnSecimSatiri : public QAbstractButton
{
    Q_OBJECT
public:
    TMsnSecimSatiri(QWidget *parent, const QString &ad, const QString &yazi, bool radyo, double s);
    bool Secili() const { return m_secili; }
    void setSecili(bool v);

protected:
    void paintEvent(QPaintEvent *e) override;

private:
    bool m_radyo;
    bool m_secili = false;
    double m_s;
};
