#pragma once

// The Plus memo dialog: a read-only text with a title and one or two buttons. A centred frame in
// its own surface dialog, which owns it; main thread.

#include "ui/controls/MyButtonRect.h"
#include "ui/plus/DialogYonetici.h"
#include "ui/plus/PlusOrtaliCerceve.h"
#include "ui/plus/PlusTypes.h"

class QPlainTextEdit;
class QPushButton;
namespace ui {
class LabelWidget;
class RectWidget;
} // namespace ui

class TfrMemoDialog : public TPlusOrtaliCerceve
{
    Q_OBJECT
public:
    TfrMemoDialog(const QString &dlgID, QWidget *anaFormZemin, TEkran *ekran, const QString &baslikStr,
                  const QString &buton1Str, const QString &buton2Str, TMemoButtonProc MemoButtonProc);
    ~TfrMemoDialog() override;

    void ButonClick(bool ilkbuton);
    bool IptalTusu() override;

    ui::RectWidget *recZemin = nullptr;
    ui::RectWidget *RectEnUst = nullptr;
    ui::LabelWidget *LBaslik = nullptr;
    QWidget *Lyalt = nullptr;
    QPushButton *BTamam = nullptr;
    QPushButton *BKapat = nullptr;
    QPlainTextEdit *M1 = nullptr;

private:
    TMemoButtonProc MemoButtonProc;
};
