#pragma once

// The table frames of the 101 game as widgets. TfrOyunOrtak carries what both tables share
// (hand label, score image and score table, the six side buttons, the opened marks); its rules
// live in OyunOrtakModel. TfrOffline is the offline table: the human at seat 0 against three
// computer seats, driven by the plain offline game (okey/offline/OfflineOyun.h) on Qt timers or
// on an injected clock. The table is painted from the models: the own rack, the hidden racks
// as face-down rows, the piles and the opening area.

#include "okey/offline/OfflineOyun.h"
#include "okey/table/OyunOrtakModel.h"

#include <QElapsedTimer>
#include <QPointer>
#include <QWidget>

#include <array>
#include <functional>
#include <memory>

class QLabel;
class QPushButton;
class TfrPuanTablosu;

// The offline game's clock on Qt timers (main thread; a call never outlives its context).
class QtOfflineSaat : public offline::OfflineSaat
{
public:
    explicit QtOfflineSaat(QObject *baglam) : m_baglam(baglam) { m_t.start(); }
    int64_t simdiMs() const override { return m_t.elapsed(); }
    void sonra(int ms, std::function<void()> f) override;

private:
    QObject *m_baglam;
    QElapsedTimer m_t;
};

class TfrOyunOrtak : public QWidget
{
public:
    explicit TfrOyunOrtak(QWidget *parent, double xc = 1.0, double yc = 1.0);
    ~TfrOyunOrtak() override;

    virtual OyunOrtakModel &ortakModel() = 0;

    // Side buttons 1..6: collect back, take back one, put back the left tile, open runs,
    // open pairs, add to melds.
    QPushButton *buton(int indis) const;
    void SolveSagButonlarGosterGizle(bool goster);
    bool yanButonlarGorunur() const { return m_yanGorunur; }
    void ElYazisiGuncelle();
    QString elYazisi() const;
    // The score table for the current grid (the caller shows it as a frame dialog).
    TfrPuanTablosu *ScoreImageClick();
    std::array<QString, 4> nickler{QStringLiteral("Sen"), QStringLiteral("Bilgisayar1"),
                                   QStringLiteral("Bilgisayar2"), QStringLiteral("Bilgisayar3")};

protected:
    virtual void SideButtonClick(int indis) = 0;
    void resizeEvent(QResizeEvent *) override;
    void SolsagButonlarKonumAyarla(const QRectF &alan);

    double m_xc, m_yc;
    QLabel *m_elYazi = nullptr;
    QPushButton *m_yazBoz = nullptr;
    std::array<QPushButton *, 7> m_butonlar{};
    bool m_yanGorunur = false;
    QPointer<TfrPuanTablosu> m_puanTablosu;
};

class TfrOffline : public TfrOyunOrtak
{
public:
    // saat: the clock to run on (none: Qt timers). ayar: options, seed and pauses.
    TfrOffline(QWidget *parent, offline::OfflineAyarlar ayar = {}, offline::OfflineSaat *saat = nullptr);
    ~TfrOffline() override;

    offline::OfflineOyun &oyun() { return *m_oyun; }
    OyunOrtakModel &ortakModel() override { return m_oyun->ortak(); }

    void StartOfflineGame() { m_oyun->StartOfflineGame(); }
    QString sonBalon() const { return m_sonBalon; }

    // Layout rectangles (device-independent pixels of this widget).
    QRectF acmaAlaniRect() const;
    QRectF rafRect() const;
    QRectF cekilecekRect() const;

protected:
    void paintEvent(QPaintEvent *) override;
    void mousePressEvent(QMouseEvent *e) override;
    void SideButtonClick(int indis) override;

private:
    void cizTas(QPainter &p, const OkeyTile &t, const QRectF &r, bool kucuk);
    TileId rafTasiNoktada(QPointF p) const;

    std::unique_ptr<QtOfflineSaat> m_qtSaat;
    std::unique_ptr<offline::OfflineOyun> m_oyun;
    QString m_sonBalon;
    uint8_t m_isikli = 5;
};
