#pragma once

// The message area of a messenger chat window: a vertical scroll box that stacks chat lines
// (TYaziSatir: coloured text runs and small icons) under each other, keeps at most a fixed
// number of lines (the oldest goes when a new one would pass the cap), follows the newest line,
// and turns a press held longer than 50 ms on a line (without a vertical move of 8 units) into a
// callback with the line's text. A line wider than the area goes on over more rows of the same
// line (the room side's rule, ui/controls/ChatLineLayout.h) and is as high as its rows. Works
// with the keyboard-avoidance object of the screens without layered dialogs, which it asks to
// hide the on-screen keyboard on presses. Kept apart from the room side's text area of the same
// name by its namespace. To assistive technology each line is one read-only text named by what
// it says, whatever rows it takes; a new line is announced as added to the area (and shown, by
// Qt, when it really comes on show), as the room side's areas announce theirs. Owned by its
// parent; main thread (the lines' lock only guards the list).

#include "ui/base/AlphaColor.h"
#include "ui/base/Erisilebilirlik.h"
#include "ui/controls/ChatLineLayout.h"

#include <QElapsedTimer>
#include <QImage>
#include <QList>
#include <QPointer>
#include <QRecursiveMutex>
#include <QScrollArea>
#include <QStringList>
#include <QWidget>

#include <functional>

class TMyKlavyeYokEtFrameDialogsuz;

namespace UYazismaAlaniDmDialogsuz {

class TYaziSatir;
class TYazismaAlani;
using TYazmaAlaniClick = std::function<void(const QString &txt)>;
using TMyclick = std::function<void(TYaziSatir *sender)>;

// One line, painted: its runs and icons fall on its width row by row. Made hidden, the area shows
// it once it is filled and announced; the area gives it its width and place.
class TYaziSatir : public QWidget, public ui::IErisilebilir
{
    Q_OBJECT
public:
    TYaziSatir(QWidget *parent, TMyKlavyeYokEtFrameDialogsuz *klavye, double h, double y, double imageH,
               TMyclick Myclick, bool klavyeYokEt);
    ~TYaziSatir() override;

    // A run or an icon after the others (a run without ekleme fills the rest of the line); the
    // lines under it move when it takes more rows.
    void YaziEkle(const QString &str, double FontS, ui::AlphaColor renk, bool koyu, bool yatik, bool ekleme);
    void ikonEkle(const QImage &bmp);
    // The runs' texts joined with single blanks.
    QString GetText() const { return m_satir.text(); }
    // The first run, or nullptr.
    const ui::ChatRun *GetilkLabel() const { return m_satir.runs.isEmpty() ? nullptr : &m_satir.runs.first(); }
    uint8_t GetIsaretli() const { return isaretli; }
    void SetIsaretli(uint8_t deger) { isaretli = deger; }
    // Where every row starts, in from the line's left edge.
    void setSolBosluk(int px);
    // The rows the line takes on its width, and where its fragments fall on them.
    int SatirSayisi() const { return m_dizgi.rows; }
    const ui::ChatLineLayout &Dizgi() const { return m_dizgi; }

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
    void paintEvent(QPaintEvent *e) override;

private:
    friend class TYazismaAlani;
    // Lays the line out on its width when it is not laid out for it; whether its rows changed.
    bool yerlestir();
    // Laid out again, and the area told when its rows changed.
    void degisti();

    ui::ChatLine m_satir;
    ui::ChatLineLayout m_dizgi;
    QPointer<TYazismaAlani> m_alan;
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
    friend class TYaziSatir; // tells the area when it takes more or fewer rows
    // A new line filled by doldur, under the others (the oldest goes at the cap), then shown.
    TYaziSatir *yeniSatir(const std::function<void(TYaziSatir *)> &doldur);
    // After a run or an icon was added to satir.
    void satirDegisti(TYaziSatir *satir);
    // The lines under each other on the view's width, each as high as its rows.
    void diz();
    // Tells assistive technology of a new, filled line and shows it.
    void satirGoster(TYaziSatir *s);
    TYaziSatir *ekle(bool sonraEklemeYapicam, const QString &str, bool normal, ui::AlphaColor renk, bool koyu,
                     bool yatik);
    void satirTiklandi(TYaziSatir *s);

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
