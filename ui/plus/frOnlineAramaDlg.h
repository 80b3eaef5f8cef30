#pragma once

// The Plus search-and-pick dialog: a search edit whose text the caller answers by filling the list
// below it. A centred frame in its own surface dialog, which owns it; main thread.

#include "ui/controls/MyButtonRect.h"
#include "ui/plus/DialogYonetici.h"
#include "ui/plus/PlusOrtaliCerceve.h"
#include "ui/plus/PlusTypes.h"

class QListWidget;
class QPushButton;
class TikidurumluResim;
class TMyEdit;
namespace ui {
class RectWidget;
} // namespace ui

class TfrOnlineAramaDlg : public TPlusOrtaliCerceve
{
    Q_OBJECT
public:
    TfrOnlineAramaDlg(const QString &dlgID, QWidget *anaFormZemin, TEkran *ekran, const QString &aramaTextPrompt,
                      int aramaMaxLen, const QString &kaynakKapatStr, const QString &kaynakKapatBasilistr,
                      TOnlineAramaAcClicked OnlineAramaAcClicked, TOnlineAramaOnTyping OnlineAramaOnTyping);
    ~TfrOnlineAramaDlg() override;

    void setText(const QString &yazi);
    void BAcClick();
    void KapatBasildi();
    bool IptalTusu() override;

    ui::RectWidget *recZemin = nullptr;
    QWidget *LyAramaZemin = nullptr;
    QWidget *Lyalt = nullptr;
    QPushButton *BAc = nullptr;
    QListWidget *Lbsonuc = nullptr;
    TMyEdit *EAra = nullptr;
    TikidurumluResim *iDRKapat = nullptr;

private:
    void yaziDegisti();
    bool klavyeKapat();
    TOnlineAramaAcClicked OnlineAramaAcClicked;
    TOnlineAramaOnTyping OnlineAramaOnTyping;
};
