#pragma once

// A plain-text label that keeps its font size unless the text would not fit its area; then it
// takes the largest smaller size at which every line and every word fits (never below 6 px).
// The Plus dialogs' font rule (1.2 x X x the design size) gives 42 px text on an 800 x 480
// window, which cuts a two-line message off in the boxes' fixed message areas.

#include "ui/base/LabelWidget.h"

class TSigenEtiket : public ui::LabelWidget
{
    Q_OBJECT
public:
    TSigenEtiket(const QString &text, int enBuyukFont, QWidget *parent = nullptr);

    void setMetin(const QString &text); // sets the text and fits it again
    // Fits the font to the present size.
    void sigdir();

    static constexpr int kEnKucukFont = 6;

protected:
    void resizeEvent(QResizeEvent *e) override;

private:
    bool sigiyor(int px) const;
    int m_enBuyuk;
};
