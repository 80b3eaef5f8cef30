#pragma once

#include "ui/base/Clock.h"
#include "ui/base/Erisilebilirlik.h"
#include "ui/base/ErisimGorunumu.h"
#include "ui/controls/ChatLineLayout.h"
#include "ui/controls/ChatModel.h"
#include "ui/controls/TapClassifier.h"

#include <QAbstractScrollArea>
#include <QFont>
#include <QHash>
#include <QPointer>

#include <functional>

class TMyKlavyeYokEtFrame;
class TYazismaAlani;

using TYazmaAlaniClick = std::function<void(const QString &txt)>;

// A handle to one line of a chat text area. The area may drop the line (line limit, marked
// lines deleted, cleared) or be destroyed; the handle then stays safe: appending does nothing,
// reading gives empty values.
class TYaziSatir
{
public:
    TYaziSatir() = default;
    TYaziSatir(TYazismaAlani *area, quint64 id);

    bool isValid() const;
    explicit operator bool() const { return isValid(); }

    // Appends a run; ekleme is implied for an existing line (runs follow each other).
    void YaziEkle(const QString &str, double FontS, ui::AlphaColor renk, bool koyu, bool yatik, bool ekleme = true);
    void ikonEkle(const QImage &bmp);
    quint8 GetIsaretli() const;
    void SetIsaretli(quint8 deger);
    // The first run, or nullptr (also for a line that is gone).
    const ui::ChatRun *GetilkLabel() const;
    QString GetText() const;

private:
    QPointer<TYazismaAlani> m_area;
    quint64 m_id = 0;
};

// The scrolling text area of every conversation on the room and game side: one line per
// message, each coloured plain-text runs and small icons from left to right, going on over more
// rows when it is wider than the area (ChatLineLayout); at most maxsatir lines (the oldest go
// first), always scrolled to the newest line; a tap on any row of a line reports its text.
// Painted from a ChatModel; the sizes are a ChatMetrics so other text areas can reuse it.
// Read-only text to assistive technology: each line is an item of its own that a screen reader
// reads (its runs' texts, all its rows as one; a line scrolled out of the view reports so), keyed
// by its serial id; a new line is announced as it comes (made, and shown when the area is on
// show), the line it pushes out as gone, at the same cost whatever the area holds; the area's
// value is the newest lines.
class TYazismaAlani : public QAbstractScrollArea, public ui::IErisilebilir
{
    Q_OBJECT
public:
    TYazismaAlani(QWidget *parent, TMyKlavyeYokEtFrame *MyKlavyeYokEtFrame, double xcarpan, double ycarpan,
                  TYazmaAlaniClick YazmaAlaniClick, int maxsatir, bool klavyeYokEt = false,
                  bool bosAlanDowndaDaClickCagir = false, const ui::ChatMetrics &metrics = {},
                  const ui::Clock &clock = ui::systemClock());
    ~TYazismaAlani() override;

    TYaziSatir YaziEkle(const QString &str, bool normal, ui::AlphaColor renk, bool koyu, bool yatik);
    // With sonraEklemeYapicam the first run is laid out as the first of several and the line is
    // returned; otherwise the run fills the line and no line is returned.
    TYaziSatir YaziEkle(bool sonraEklemeYapicam, const QString &str, bool normal, ui::AlphaColor renk, bool koyu,
                        bool yatik);
    void YaziEkle(const TYaziSatir &satir, const QString &str, bool normal, ui::AlphaColor renk, bool koyu,
                  bool yatik);
    TYaziSatir ikonEkle(const QImage &bmp);
    void ikonEkle(const TYaziSatir &satir, const QImage &bmp);

    void SonaKaydir();
    void OnceBasaSonraSonaGit();
    void isaretlileriSil(quint8 isaretDeger);
    int GetSatirAdet() const { return m_model.count(); }
    int BuifadedenKacSatirdaVar(const QString &ifade) const { return m_model.countContaining(ifade); }
    void AlanClear();
    QStringList TumYazilariVer() const { return m_model.allTexts(); }

    ui::ChatModel &model() { return m_model; }
    double satirH() const { return m_model.satirH(); }
    double imageH() const { return m_model.imageH(); }
    double ZeminHeight() const { return m_model.contentHeight(); }
    int scrollY() const;

    // The view's own pointer handling (viewport coordinates).
    void pointerDown(QPointF p);
    void pointerMove(QPointF p);
    void pointerUp(QPointF p);
    void pointerLeave();

    // For handles.
    void lineChanged(quint64 id);

    // At most this many of the newest lines, and this many characters, make the value.
    static constexpr int kErisimSatirSayisi = 20;
    static constexpr int kErisimKarakterSayisi = 4000;
    QAccessible::Role erisimRolu() const override { return ui::kYazismaAlaniRolu; }
    QString erisimAdi() const override { return ui::erisimMetni(ui::ErisimMetni::YazismaAlani); }
    QString erisimDegeri() const override;
    void erisimDurumu(QAccessible::State &s) const override { ui::yazismaAlaniDurumu(s); }
    bool erisimYalnizCocuklari() const override { return true; }
    int erisimOgeSayisi() const override { return m_model.count(); }
    ui::ErisimOgesi erisimOgesi(int i) const override;
    quint64 erisimOgeAnahtari(int i) const override;
    int erisimOgeSirasi(quint64 anahtar) const override;

protected:
    void paintEvent(QPaintEvent *e) override;
    void resizeEvent(QResizeEvent *e) override;
    void mousePressEvent(QMouseEvent *e) override;
    void mouseMoveEvent(QMouseEvent *e) override;
    void mouseReleaseEvent(QMouseEvent *e) override;
    void leaveEvent(QEvent *e) override;
    void scrollContentsBy(int dx, int dy) override;

private:
    void yerAc();
    void afterAdd();
    void updateRange();
    void hideKeyboard();
    ui::ChatRowMetrics rowMetrics() const;
    // Lays line i out on the view's width when it is not laid out for it.
    void layoutLine(int i);

    ui::ChatModel m_model;
    QPointer<TMyKlavyeYokEtFrame> MyKlavyeYokEtFrame;
    TYazmaAlaniClick YazmaAlaniClick;
    bool klavyeYokEt;
    bool bosAlanDowndaDaClickCagir;
    ui::TapClassifier m_tap;
    const ui::Clock &m_clock;
    quint64 m_pressedLine = 0;
    bool m_rangeDirty = false;
};
