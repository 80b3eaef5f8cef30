#include "messenger/frmMesajGeldiYanSon.h"

#include "ui/base/Erisilebilirlik.h"

#include <QAccessible>
#include <QGuiApplication>
#include <QLabel>
#include <QPainter>
#include <QScreen>

TfrmMesajGeldiYanSon::TfrmMesajGeldiYanSon(const QString &mesaj, ui::AlphaColor renk, QWidget *anaForm,
                                           std::function<void()> gitti)
    : QWidget(nullptr, Qt::Window | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint | Qt::Tool),
      m_anaForm(anaForm), m_gitti(std::move(gitti))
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
    timerYanson.setInterval(1000);
    connect(&timerYanson, &QTimer::timeout, this, [this] { YansonAdim(); });
    timerKapan.setInterval(5000);
    timerKapan.setSingleShot(true);
    connect(&timerKapan, &QTimer::timeout, this, [this] { close(); });
    konumla();
    YanSonBasla(mesaj, renk, false);
}

TfrmMesajGeldiYanSon::~TfrmMesajGeldiYanSon()
{
    timerYanson.stop();
    timerKapan.stop();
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
        timerKapan.stop();
        timerYanson.start();
    } else {
        timerYanson.stop();
        timerKapan.start();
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
}

void TfrmMesajGeldiYanSon::YansonAdim()
{
    ++adet;
    sondur(adet % 2 == 1);
    if (adet >= 4) {
        sondur(false);
        adet = 0;
        timerYanson.stop();
        timerKapan.start();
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
