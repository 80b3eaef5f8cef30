#pragma once

// The message area of a messenger chat window: a vertical scroll box that stacks chat lines
// (TYaziSatir: coloured text runs and small icons) under each other, keeps at most a fixed
// number of lines (the oldest goes when a new one would pass the cap), follows the newest line,
// and turns a press held longer than 50 ms on a line (without a vertical move of 8 units) into a
// callback with the line's text. Works with the keyboard-avoidance object of the screens without
// layered dialogs, which it asks to hide the on-screen keyboard on presses. Kept apart from the
// room side's text area of the same name by its namespace. To assistive technology each line is
// one read-only text named by what it says; a new line is announced as added to the area (and
// shown, by Qt, when it really comes on show), as the room side's areas announce theirs. Owned by
// its parent; main thread (the lines' lock only guards the list).

#include "ui/base/AlphaColor.h"
#include "ui/base/Erisilebilirlik.h"

#include <QElapsedTimer>
#include <QImage>
#include <QList>
#include <QPointer>
#include <QRecursiveMutex>
#include <QScrollArea>
#include <QStringList>
#include <QWidget>

#include <functional>

class QLabel;
class TMyKlavyeYokEtFrameDialogsuz;

namespace UYazismaAlaniDmDialogsuz {

class TYaziSatir;
using TYazmaAlaniClick = std::function<void(const QString &txt)>;
using TMyclick = std::function<void(TYaziSatir *sender)>;

// One line; made hidden, the area shows it once it is filled and announced.
class TYaziSatir : public QWidget, public ui::IErisilebilir
{
    Q_OBJECT
public:
    TYaziSatir(QWidget *parent, TMyKlavyeYokEtFrameDialogsuz *klavye, double h, double y, double imageH,
               TMyclick Myclick, bool klavyeYokEt);
    ~TYaziSatir() override;

    void YaziEkle(const QString &str, double FontS, ui::AlphaColor renk, bool koyu, bool yatik, bool ekleme);
    void ikonEkle(const QImage &bmp);
    // The runs' texts joined with single blanks.
    QString GetText() const;
    QLabel *GetilkLabel() const { return yazilar.isEmpty() ? nullptr : yazilar.first(); }
    uint8_t GetIsaretli() const { return isaretli; }
    void SetIsaretli(uint8_t deger) { isaretli = deger; }
    // Where the first run starts, in from the line's left edge.
    void setSolBosluk(int px);

    // Press handling with the time of the press given (tests).
    void Bas(double y);
    void Kaydir(double y);
    void Birak(qint64 basiliMs);

    // Read as one text: its runs' texts, or "Simge" for a line of icons only; its runs are no
    // objects of their own.
    QAccessible::Role erisimRolu() const override { return QAccessible::StaticText; }
    QString erisimAdi() const override;
    void erisimDurumu(QAccessible::State &s) const override { s.readOnly = true; }
    bool erisimYapragi() const override { return true; }

protected:
    void mousePressEvent(QMouseEvent *e) override;
    void mouseMoveEvent(QMouseEvent *e) override;
    void mouseReleaseEvent(QMouseEvent *e) override;
    void leaveEvent(QEvent *e) override;
    void resizeEvent(QResizeEvent *e) override;

private:
    void yerlestir();

    QList<QLabel *> yazilar;
    QList<QLabel *> ikonlar;
    bool bastim = false;
    QElapsedTimer zaman;
    TMyclick Myclick;
    bool klavyeYokEt;
    double imageH;
    double satirH;
    uint8_t isaretli = 0;
    double yy = 0;
    int solBosluk = 0;
    QPointer<TMyKlavyeYokEtFrameDialogsuz> MyKlavyeYokEtFrame;
};

class TYazismaAlani : public QScrollArea
{
    Q_OBJECT
public:
    // maxsatir: 1 or more (a smaller value counts as 1).
    TYazismaAlani(QWidget *parent, TMyKlavyeYokEtFrameDialogsuz *klavye, double xcarpan, double ycarpan,
                  TYazmaAlaniClick YazmaAlaniClick, int maxsatir, bool klavyeYokEt, bool bosAlanDowndaDaClickCagir);
    ~TYazismaAlani() override;

    TYaziSatir *YaziEkle(const QString &str, bool normal, ui::AlphaColor renk, bool koyu, bool yatik);
    TYaziSatir *YaziEkle(bool sonraEklemeYapicam, const QString &str, bool normal, ui::AlphaColor renk, bool koyu,
                         bool yatik);
    void YaziEkle(TYaziSatir *satir, const QString &str, bool normal, ui::AlphaColor renk, bool koyu, bool yatik);
    TYaziSatir *ikonEkle(const QImage &bmp);
    void ikonEkle(TYaziSatir *satir, const QImage &bmp);
    int GetSatirAdet() const;
    void SonaKaydir();
    void OnceBasaSonraSonaGit();
    void isaretlileriSil(uint8_t isaretDeger);
    int BuifadedenKacSatirdaVar(const QString &ifade) const;
    QStringList TumYazilariVer() const;
    void AlanClear();

    // The lines' text starts 3 x xcarpan in from the area's left edge, not on it.
    int SolBosluk() const;
    // The font size of a run: 10 x ycarpan at most 24, 2 x ycarpan less for the small size.
    double FontBoyu(bool normal) const;
    TYaziSatir *Satir(int i) const { return satirlar.value(i); }
    // The layer that holds the lines, their parent (tests of what assistive technology is told).
    QWidget *ZeminKatmani() const { return Zemin; }
    // A press on the empty part (tests).
    void BosAlanaBasildi();

protected:
    void mousePressEvent(QMouseEvent *e) override;
    void resizeEvent(QResizeEvent *e) override;

private:
    TYaziSatir *yeniSatir();
    // Tells assistive technology of a new, filled line and shows it.
    void satirGoster(TYaziSatir *s);
    TYaziSatir *ekle(bool sonraEklemeYapicam, const QString &str, bool normal, ui::AlphaColor renk, bool koyu,
                     bool yatik);
    void satirTiklandi(TYaziSatir *s);
    void zeminBoyu();

    mutable QRecursiveMutex m_kilit;
    QList<TYaziSatir *> satirlar;
    double xcarpan;
    double ycarpan;
    double satirH;
    double imageH = 19;
    int maxsatir;
    bool klavyeYokEt;
    QWidget *Zemin = nullptr;
    bool bosAlanDowndaDaClickCagir;
    QPointer<TMyKlavyeYokEtFrameDialogsuz> MyKlavyeYokEtFrame;
    TYazmaAlaniClick YazmaAlaniClick;
};

} // namespace UYazismaAlaniDmDialogsuz
