/*
 * Plays a numbered series of pictures on a repeating timer. baslat resets the counters, shows the
 * widget and starts the timer; each tick then moves m_arttirNo on or sits out the wait after the
 * last frame, and kareyiGoster turns that number into the picture paintEvent draws. The series
 * loops until the total time set at construction has passed, which is tested on ticks alone.
 */
#include "ui/controls/MyAnimImage.h"

#include "common/Rounding.h"
#include "ui/base/ImageSource.h"

#include <QPainter>

#include <algorithm>

namespace ui {

TMyAnimImage::TMyAnimImage(QWidget *parent, float X, float Y, const QString &kaynakBasiStr, int frameGecisSuresi,
                           int animSuresi, int sonundaBeklemeZamani, bool Stretch, double xcarpan,
                           float maxbuyutmeOrani, TKaynaktanYukleProc KaynaktanYukleProc, Clock &saat)
    : QWidget(parent), m_kaynakBasiStr(kaynakBasiStr), m_animSuresi(std::max(0, animSuresi)),
      m_frameGecisSuresi(std::max(1, frameGecisSuresi)), m_stretch(Stretch), m_xcarpan(xcarpan),
      m_maxbuyutmeOrani(maxbuyutmeOrani), m_sonundaBeklemeZamani(std::max(0, sonundaBeklemeZamani)),
      m_yukle(std::move(KaynaktanYukleProc)), m_saat(saat)
{
    setObjectName(QStringLiteral("MyAnimImage"));
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setAttribute(Qt::WA_NoSystemBackground);
    move(RoundToInt(X), RoundToInt(Y));
    m_timer = m_saat.createTimer(this);
    m_timer->setSingleShot(false);
    m_timer->setHandler([this] { tik(); });
    hide();
}

TMyAnimImage::~TMyAnimImage()
{
    m_yukle = nullptr;
    m_timer->stop();
}

void TMyAnimImage::baslat(int ilkNo, int sonNo, const QString &kaynakBStr, int frameGecisSure, int sonundaBZamani)
{
    m_timer->stop();
    if (frameGecisSure != 0)
        m_frameGecisSuresi = std::max(1, frameGecisSure);
    if (!kaynakBStr.isEmpty())
        m_kaynakBasiStr = kaynakBStr;
    // 1 means keep, so 0 switches the end wait off and a negative value counts as 0.
    if (sonundaBZamani != 1)
        m_sonundaBeklemeZamani = std::max(0, sonundaBZamani);
    m_beklemeModu = false;
    m_ilkNo = std::max(0, ilkNo);
    m_sonNo = std::max(m_ilkNo, sonNo);
    m_arttirNo = m_ilkNo;
    kareyiGoster();
    show();
    raise();
    // Taken after the first frame is loaded, so its loading time does not shorten the run.
    m_baslamaZaman = m_saat.nowMs();
    m_timer->start(m_frameGecisSuresi);
}

void TMyAnimImage::Durdur()
{
    m_timer->stop();
    hide();
}

void TMyAnimImage::tik()
{
    const qint64 simdi = m_saat.nowMs();
    if (m_beklemeModu) {
        // Tested on ticks: with a frame time of 100, a wait of 250 ends on the third tick.
        if (simdi - m_bekleZaman >= m_sonundaBeklemeZamani) {
            m_beklemeModu = false;
            kareyiGoster();
        }
    } else {
        ++m_arttirNo;
        bool beklemeBasladi = false;
        if (m_arttirNo > m_sonNo) {
            // The number wraps before the wait, so mevcutKare already gives the first frame while
            // the last picture is still shown.
            m_arttirNo = m_ilkNo;
            if (m_sonundaBeklemeZamani > 0) {
                // The last frame stays on screen during the wait.
                m_beklemeModu = true;
                m_bekleZaman = simdi;
                beklemeBasladi = true;
            }
        }
        if (!beklemeBasladi)
            kareyiGoster();
    }
    if (simdi - m_baslamaZaman >= m_animSuresi)
        Durdur();
}

void TMyAnimImage::kareyiGoster()
{
    const QString ad = mevcutKareAdi();
    QImage kare = m_yukle ? m_yukle(ad) : QImage();
    // The default source stands in for a missing loader, not for a loader that finds no picture.
    if (kare.isNull() && !m_yukle)
        kare = defaultImageSource().image(ad, true);
    const QSizeF dogal = kare.deviceIndependentSize();
    if (m_stretch && !kare.isNull() && dogal.width() > 0) {
        // The frame's own size, enlarged by the factor but never beyond the limit.
        const double f = std::min(m_xcarpan, double(m_maxbuyutmeOrani));
        // With a factor of 3 and a limit of 2, a 50x40 frame gives a 100x80 widget.
        const double w = dogal.width() * f;
        resize(std::max(1, RoundToInt(w)), std::max(1, RoundToInt(w * dogal.height() / dogal.width())));
    }
    m_kare = std::move(kare);
    update();
}

void TMyAnimImage::paintEvent(QPaintEvent *)
{
    ++m_cizimSayisi;
    if (m_kare.isNull())
        return;
    QPainter p(this);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    if (m_stretch) {
        p.drawImage(rect(), m_kare);
        return;
    }
    // Kept whole, centred.
    const QSize s = m_kare.size().scaled(size(), Qt::KeepAspectRatio);
    p.drawImage(QRect(QPoint((width() - s.width()) / 2, (height() - s.height()) / 2), s), m_kare);
}

} // namespace ui
