#pragma once

// Four more frames of the Plus family: a web page dialog (a Plus dialog of its own), and a
// multiple-choice list, a text (memo) dialog and a search-and-pick dialog, each of which centres
// itself in a new surface dialog registered under the caller's id and closes by closing that
// surface. None of them re-lays itself out on rotation.

#include "ui/controls/MyButtonRect.h"
#include "ui/plus/DialogYonetici.h"
#include "ui/plus/PlusTypes.h"

#include <QImage>
#include <QPointer>
#include <QStringList>
#include <QUrl>
#include <QVector>

#include <functional>

class QListWidget;
class QPlainTextEdit;
class QPushButton;
class TikidurumluResim;
class TMyEdit;
class TMyVertScrollBox;
namespace ui {
class LabelWidget;
class RectWidget;
class Timer;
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
    bool adresYuklendi() const { return yuklendi_; }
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
    bool yuklendi_ = false;
};

// A frame that sits centred in its parent (the surface dialog), never larger than it.
class TPlusOrtaliCerceve : public QWidget
{
    Q_OBJECT
public:
    void ortala();
    // What Escape does: false when the frame has no cancel.
    virtual bool IptalTusu() { return false; }
    double istenenW() const { return w_; }
    double istenenH() const { return h_; }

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
    double w_ = 0, h_ = 0;
};

// Multiple choice: a list of texts with a picture each; one may be selected.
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
    const QVector<TIsikliResim *> &satirlar() const { return satirlar_; }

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
    QVector<TIsikliResim *> satirlar_;
    QString kaynakIsmiSecili, kaynakIsmiSeciliDegil, Bilgi;
    QVector<QImage> ImageList;
    bool imageListVar = false;
    int seciliIndex = 0, seciliDegilIndex = 0;
    TCoktanSecimTamamProc CoktanSecimTamamProc;
    TcontanSecimIptalProc coktanSecimIptalProc;
    std::unique_ptr<ui::Timer> Timer1;
};

// A read-only text with a title and one or two buttons.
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

// Search and pick: a search edit whose text the caller answers by filling the list.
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
