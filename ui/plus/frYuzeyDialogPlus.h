#pragma once

// A modal Plus surface that hosts any control; the control is freed with the dialog. A Plus dialog,
// owned by the registry of the screen context (TEkran), which frees it on the next turn after it
// closes; main thread.

#include "ui/plus/DialogYonetici.h"
#include "ui/plus/PlusMetrics.h"
#include "ui/plus/PlusTypes.h"

#include <QPointer>

class TfrYuzeyDialogPlus : public TPlusDialog
{
    Q_OBJECT
public:
    TfrYuzeyDialogPlus(QWidget *zemin, const QString &id, TEkran *ekran, QWidget *GorselNesne,
                       TOrientationChangedProc OrientationChangedProc, TZeminTiklamaTur ZeminTikTur);
    ~TfrYuzeyDialogPlus() override;

    QWidget *getGorselNesne() const { return GorselNesne.data(); }
    QWidget *hostedControl() const override { return GorselNesne.data(); }
    // Hide and hand over to the registry; no report.
    void Kapat();
    void OrientationChanged(bool timerKullanma) override;
    bool IptalTusu() override;

    TZeminTiklamaTur ZeminTikTur;

protected:
    void yerlesim() override;
    void ZemineBasildi() override;
    bool eventFilter(QObject *o, QEvent *e) override;

private:
    void maskeGuncelle();
    TOrientationChangedProc OChangedProc;
    QPointer<QWidget> GorselNesne;
};
