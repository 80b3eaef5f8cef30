#pragma once

// A numbered series of pictures played as a timed frame animation over a table seat (the
// reactions players send each other: frames "gg3_0", "gg3_1", ...). Created hidden once per seat
// and reused for every run; a run ends by its total time, by Durdur or by a new baslat. Each
// frame is drawn from the cached picture at the widget's size, so an idle frame costs nothing
// between ticks. Timers come from an injectable clock. Main thread only.

#include "ui/base/Clock.h"

#include <QImage>
#include <QString>
#include <QWidget>

#include <functional>
#include <memory>

namespace ui {

class TMyAnimImage : public QWidget
{
    Q_OBJECT
public:
    // Loads a frame by its resource name (a null image when missing).
    using TKaynaktanYukleProc = std::function<QImage(const QString &ad)>;

    TMyAnimImage(QWidget *parent, float X, float Y, const QString &kaynakBasiStr, int frameGecisSuresi,
                 int animSuresi, int sonundaBeklemeZamani, bool Stretch, double xcarpan, float maxbuyutmeOrani,
                 TKaynaktanYukleProc KaynaktanYukleProc, Clock &saat = systemClock());
    ~TMyAnimImage() override;

    // Starts a run over frames ilkNo..sonNo. A non-zero frame time and a non-empty prefix replace
    // the ones given before; an end wait of 1 keeps the one given before.
    void baslat(int ilkNo, int sonNo, const QString &kaynakBStr, int frameGecisSure, int sonundaBZamani);
    void Durdur();
    bool gosterimdeMi() const { return !isHidden(); }

    int mevcutKare() const { return m_arttirNo; }
    bool bekliyor() const { return m_beklemeModu; }
    QString mevcutKareAdi() const { return m_kaynakBasiStr + QString::number(m_arttirNo); }
    int sonundaBeklemeZamani() const { return m_sonundaBeklemeZamani; }
    // How many frames were drawn since creation (measurements).
    int cizimSayisi() const { return m_cizimSayisi; }

protected:
    void paintEvent(QPaintEvent *) override;

private:
    void tik();
    void kareyiGoster();

    QString m_kaynakBasiStr;
    int m_animSuresi;
    int m_ilkNo = 0;
    int m_sonNo = 0;
    int m_arttirNo = 0;
    int m_frameGecisSuresi;
    bool m_stretch;
    double m_xcarpan;
    float m_maxbuyutmeOrani;
    bool m_beklemeModu = false;
    qint64 m_bekleZaman = 0;
    qint64 m_baslamaZaman = 0;
    int m_sonundaBeklemeZamani;
    TKaynaktanYukleProc m_yukle;
    Clock &m_saat;
    std::unique_ptr<Timer> m_timer;
    QImage m_kare;
    int m_cizimSayisi = 0;
};

} // namespace ui
