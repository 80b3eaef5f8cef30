#pragma once

// The Plus web page dialog: the page in a box over the caller's surface, with a close button. The
// view comes from a factory (a web engine view by default, a plain widget in tests). A Plus dialog,
// owned by the registry of the screen context (TEkran), which frees it on the next turn after it
// closes; main thread.

#include "ui/controls/MyButtonRect.h"
#include "ui/plus/DialogYonetici.h"
#include "ui/plus/PlusTypes.h"

#include <QUrl>

#include <functional>

class QPushButton;
namespace ui {
class RectWidget;
} // namespace ui

// Where the web page dialog gets its view from: a widget and a way to load an address into it.
// The default makes a Qt WebEngine view; tests hand in a plain widget and record the loads.
struct TWebGorunumFabrikasi {
    std::function<QWidget *(QWidget *parent)> olustur;
    std::function<void(QWidget *gorunum, const QUrl &adres)> yukle;
};
TWebGorunumFabrikasi VarsayilanWebGorunumFabrikasi();

// Web page dialog: the page in a box over the surface, with a close button.
class TfrBrowserDialog : public TPlusDialog
{
    Q_OBJECT
public:
    // Only http and https addresses are loaded; anything else leaves the view empty.
    TfrBrowserDialog(QWidget *zemin, const QString &id, TEkran *ekran, const QString &webAdres,
                     TWebGorunumFabrikasi fabrika = VarsayilanWebGorunumFabrikasi());
    ~TfrBrowserDialog() override;

    void BKapatClick();
    bool adresYuklendi() const { return m_yuklendi; }
    bool IptalTusu() override
    {
        BKapatClick();
        return true;
    }

    ui::RectWidget *Rect2 = nullptr;
    ui::RectWidget *recAlt = nullptr;
    QPushButton *BKapat = nullptr;
    QWidget *LyBrowser = nullptr;
    QWidget *WEbB = nullptr;

private:
    bool m_yuklendi = false;
};
