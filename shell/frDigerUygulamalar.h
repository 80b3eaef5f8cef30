#pragma once

// The frame that lists the service's other games (a tile each, the store page opens on a tap)
// or, in its new-app mode, announces one new application with a button to its store page.
// Shown as a frame dialog on layer 1; the layered dialog module owns and frees it. Addresses
// come from the remote settings (http and https only). Main thread only.

#include "common/GameTypes.h"

#include <QList>
#include <QWidget>

#include <functional>

class MyRoundRect;
class QPushButton;
class TfrOyunAltYapi;
class TMyImageLayout;
struct TWebdenAyar;
namespace ui {
class LabelWidget;
class RectWidget;
} // namespace ui

class TfrDigerUygulamalar : public QWidget
{
    Q_OBJECT
public:
    // digeruygulamalar: true lists the other games, false announces the new app.
    TfrDigerUygulamalar(QWidget *Owner, TfrOyunAltYapi &AltYapi, bool digeruygulamalar);

    // The games of the tiles, in order (this client's own game left out).
    static QList<TOyunNo> KutucukOyunlari(TOyunNo kendiOyunu);
    // The store address of the first other-apps entry of this game (empty when none).
    static QString DigerUygulamalarOyunNodanAdresVer(const TWebdenAyar &ayar, TOyunNo oNo);

    void SonradanAyarla();
    void BKapatClick();
    void KutucukTiklandi(TOyunNo oyun);
    void YeniUygulamaTiklandi();

    // Opens an address (the browser by default; tests replace it).
    std::function<bool(const QString &)> adresAc;

    TfrOyunAltYapi &AltYapi;
    double xcarpan = 1;
    double ycarpan = 1;
    bool digeruygulamalar = true;
    double hh = 36;
    ui::RectWidget *RectEnUst = nullptr;
    ui::LabelWidget *LBaslik = nullptr;
    ui::RectWidget *recAlt = nullptr;
    QPushButton *BKapat = nullptr;
    QWidget *LyZemin = nullptr;
    MyRoundRect *YeniButon = nullptr;
    QList<TMyImageLayout *> kutucuklar;

protected:
    void resizeEvent(QResizeEvent *e) override;

private:
    void kapat();
    bool m_ayarlandi = false;
};
