#include "messenger/frmMesajGeldiYanSon.h"

#include "ui/base/Erisilebilirlik.h"

#include <QAccessible>
#include <QBackingStore>
#include <QGuiApplication>
#include <QLabel>
#include <QPainter>
#include <QScreen>
#include <QWindow>

TfrmMesajGeldiYanSon::TfrmMesajGeldiYanSon(const QString &mesaj, ui::AlphaColor renk, QWidget *anaForm,
                                           std::function<void()> gitti, ui::Clock &saat)
    : QWidget(nullptr, Qt::Window | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint | Qt::Tool),
      timerYanson(saat.createTimer(this)), timerKapan(saat.createTimer(this)), m_anaForm(anaForm),
      m_gitti(std::move(gitti))
{
    setObjectName(QStringLiteral("frmMesajGeldiYanSon"));
    // An alert to assistive technology, named by its line (YanSonBasla); the label reads the same
    // line.
    ui::ErisimTanimi erisim;
    erisim.rol = QAccessible::AlertMessage;
    ui::erisimTanimla(this, std::move(erisim));
    setAttribute(Qt::WA_DeleteOnClose);
    setAttribute(Qt::WA_ShowWithoutActivating);
    resize(kGenislik, kYukseklik);
    LMesaj = new QLabel(this);
    LMesaj->setObjectName(QStringLiteral("LMesaj"));
    LMesaj->setTextFormat(Qt::PlainText);
    LMesaj->setAlignment(Qt::AlignCenter);
    LMesaj->setGeometry(rect());
    LMesaj->setAttribute(Qt::WA_TransparentForMouseEvents);
    QFont f = LMesaj->font();
    f.setPixelSize(15);
    f.setBold(true);
    LMesaj->setFont(f);
    timerYanson->setHandler([this] { YansonAdim(); });
    timerKapan->setSingleShot(true);
    // close() frees the notice on a later turn, never inside the timer's own handler.
    timerKapan->setHandler([this] { close(); });
    konumla();
    YanSonBasla(mesaj, renk, false);
}

TfrmMesajGeldiYanSon::~TfrmMesajGeldiYanSon()
{
    timerYanson->stop();
    timerKapan->stop();
    if (m_gitti)
        m_gitti();
}

void TfrmMesajGeldiYanSon::konumla()
{
    const QScreen *ekran = QGuiApplication::primaryScreen();
    if (!ekran)
        return;
    const QRect r = ekran->geometry();
    move(r.width() - kGenislik - 3, r.height() - 2 * kYukseklik - 5);
}

QString TfrmMesajGeldiYanSon::Mesaj() const { return LMesaj->text(); }

void TfrmMesajGeldiYanSon::YanSonBasla(const QString &mesaj, ui::AlphaColor renk, bool zatenYanipSonuyor)
{
    // Announced once per line: when it shows, or now when it is up already. The same line again
    // is no news.
    if (mesaj != LMesaj->text() || accessibleName() != mesaj) {
        LMesaj->setText(mesaj);
        setAccessibleName(mesaj);
        m_duyurulacak = true;
        if (isVisible())
            duyur();
    }
    m_renk = renk;
    adet = 0;
    update();
    if (!zatenYanipSonuyor) {
        timerKapan->stop();
        timerYanson->start(kYansonMs);
    } else {
        timerYanson->stop();
        timerKapan->start(kKapanMs);
        sondur(false);
    }
}

void TfrmMesajGeldiYanSon::sondur(bool sonuk)
{
    // The window stays on show for assistive technology (one notice, told once); a dark step
    // shapes it down to no pixel at all (a rectangle beside it), so the eye sees it blink.
    if (sonuk)
        setMask(QRegion(-1, -1, 1, 1));
    else
        clearMask();
    if (!isVisible() || !windowHandle())
        return;
    // Drawn now when it comes back; and the window system takes the shape now (a flush of the
    // window's drawing sends whatever waits for the server).
    if (!sonuk)
        repaint();
    if (QBackingStore *b = backingStore())
        b->flush(QRegion(0, 0, 1, 1), windowHandle());
}

void TfrmMesajGeldiYanSon::YansonAdim()
{
    ++adet;
    sondur(adet % 2 == 1 && adet < 4); // from the fourth step on it stays drawn
    if (adet >= 4) {
        adet = 0;
        timerYanson->stop();
        timerKapan->start(kKapanMs);
    }
}

void TfrmMesajGeldiYanSon::Tiklandi()
{
    if (m_anaForm) {
        m_anaForm->show();
        m_anaForm->raise();
        m_anaForm->activateWindow();
    }
    close();
}

void TfrmMesajGeldiYanSon::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.fillRect(rect(), ui::toQColor(m_renk));
}

void TfrmMesajGeldiYanSon::mousePressEvent(QMouseEvent *) { Tiklandi(); }

void TfrmMesajGeldiYanSon::showEvent(QShowEvent *e)
{
    QWidget::showEvent(e);
    konumla();
    if (m_duyurulacak)
        duyur(); // the blinking shows it again and again; the line is told once
}

void TfrmMesajGeldiYanSon::duyur()
{
    m_duyurulacak = false;
    if (!QAccessible::isActive())
        return;
    QAccessibleEvent a(this, QAccessible::Alert);
    QAccessible::updateAccessibility(&a);
}
