#pragma once

// The Plus multiple-choice list: texts with a picture each, one of which may be selected, with OK
// and Cancel. A centred frame in its own surface dialog, which owns it; main thread.

#include "ui/controls/MyButtonRect.h"
#include "ui/plus/DialogYonetici.h"
#include "ui/plus/PlusOrtaliCerceve.h"
#include "ui/plus/PlusTypes.h"

#include <QImage>
#include <QPointer>
#include <QStringList>
#include <QVector>

class QPushButton;
class TMyVertScrollBox;
namespace ui {
class LabelWidget;
class RectWidget;
class Timer;
} // namespace ui

class TfrCoktanSecimDialog : public TPlusOrtaliCerceve
{
    Q_OBJECT
public:
    // ImageList: pictures by index (nullptr: pictures from the resources kaynakIsmiSecili and
    // kaynakIsmiSeciliDegil).
    TfrCoktanSecimDialog(const QString &dlgID, QWidget *anaFormZemin, TEkran *ekran, const QString &seciliOlanYazi,
                         const QStringList &Liste, const QString &BaslikStr, const QString &kaynakIsmiSecili,
                         const QString &kaynakIsmiSeciliDegil, TCoktanSecimTamamProc CoktanSecimTamamProc,
                         const QVector<QImage> *ImageList = nullptr, int seciliIndex = 0, int seciliDegilIndex = 0,
                         const QString &Bilgi = {});
    ~TfrCoktanSecimDialog() override;

    void setIptalProc(TcontanSecimIptalProc iptalProc) { coktanSecimIptalProc = std::move(iptalProc); }
    void SatirSec(int index);
    void BTamamClick();
    void BiptalClick();
    bool IptalTusu() override;
    TIsikliResim *seciliSatir() const { return secili.data(); }
    const QVector<TIsikliResim *> &satirlar() const { return m_satirlar; }

    ui::RectWidget *recZemin = nullptr;
    ui::RectWidget *RectEnUst = nullptr;
    ui::LabelWidget *LBaslik = nullptr;
    ui::RectWidget *recAlt = nullptr;
    QPushButton *BTamam = nullptr;
    QPushButton *Biptal = nullptr;
    QWidget *LyZemin = nullptr;
    TMyVertScrollBox *MySb = nullptr;
    double hh = 0;

private:
    void resimVer(TIsikliResim *satir, bool seciliMi);

    QPointer<TIsikliResim> secili;
    QVector<TIsikliResim *> m_satirlar;
    QString kaynakIsmiSecili, kaynakIsmiSeciliDegil, Bilgi;
    QVector<QImage> ImageList;
    bool imageListVar = false;
    int seciliIndex = 0, seciliDegilIndex = 0;
    TCoktanSecimTamamProc CoktanSecimTamamProc;
    TcontanSecimIptalProc coktanSecimIptalProc;
    std::unique_ptr<ui::Timer> Timer1;
};
