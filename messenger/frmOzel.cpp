#include "messenger/frmOzel.h"

#include "common/Rounding.h"
#include "messenger/LyOzeller.h"
#include "ui/base/Erisilebilirlik.h"
#include "ui/dialogs/DialogKlavyesi.h"

#include <QApplication>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QRandomGenerator>
#include <QScreen>

TfrmOzel::TfrmOzel(TLyOzel *LyOzel, const QString &captionStr)
    : QWidget(nullptr, Qt::Window | Qt::MSWindowsFixedSizeDialogHint), m_lyOzel(LyOzel)
{
    setObjectName(QStringLiteral("frmOzel"));
    // A window of its own to assistive technology, named by the contact.
    setAccessibleName(captionStr);
    ui::ErisimTanimi erisim;
    erisim.rol = QAccessible::Window;
    ui::erisimTanimla(this, std::move(erisim));
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(captionStr);
    // Escape closes the menu on show in the chat, alone; else it does what the window's close
    // button does.
    ui::iptalIslemiAta(this, [this] { close(); });
    // Not resizable, in both directions (a window manager reads the equal least and most sizes);
    // the chat window changes the height itself while its camera strip shows.
    setFixedSize(kGenislik, kYukseklik);
    // Centred on the desktop; the first show moves it off the centre (below).
    if (const QScreen *ekran = QGuiApplication::primaryScreen()) {
        const QRect r = ekran->geometry();
        move(r.x() + (r.width() - kGenislik) / 2, r.y() + (r.height() - kYukseklik) / 2);
    }
    if (LyOzel) {
        LyOzel->setParent(this);
        LyOzel->setGeometry(rect());
        LyOzel->show();
    }
    Timer1.setInterval(600);
    connect(&Timer1, &QTimer::timeout, this, [this] {
        if (EnUsttekiFormBenMiyim())
            FormActiveCalistir(false);
    });
    Timer1.start();
}

TfrmOzel::~TfrmOzel()
{
    Timer1.stop();
    if (TLyOzel *l = m_lyOzel.data()) {
        m_lyOzel = nullptr;
        l->setForm(nullptr);
        delete l;
    }
}

void TfrmOzel::LyOzeliBirak()
{
    m_lyOzel = nullptr;
}

bool TfrmOzel::EnUsttekiFormBenMiyim() const
{
    return (m_ozeller ? m_ozeller->AktifPencere() : QApplication::activeWindow()) == this;
}

void TfrmOzel::FormActiveCalistir(bool onformActiveden)
{
    if (!EnUsttekiFormBenMiyim())
        return;
    Timer1.stop();
    if (TLyOzel *l = m_lyOzel.data())
        l->FormOlayi(TLyOzelGenelProcTur::lyOOzelOnFormActive, onformActiveden ? 1 : 0);
}

bool TfrmOzel::event(QEvent *e)
{
    if (e->type() == QEvent::WindowActivate) {
        if (!Timer1.isActive())
            Timer1.start();
        FormActiveCalistir(true);
    }
    return QWidget::event(e);
}

void TfrmOzel::closeEvent(QCloseEvent *e)
{
    Timer1.stop();
    if (TLyOzel *l = m_lyOzel.data()) {
        l->FormOlayi(TLyOzelGenelProcTur::lyOFormOnclose, -1);
        l->KameraKopartOrtak(true, false);
    }
    e->accept();
}

void TfrmOzel::showEvent(QShowEvent *e)
{
    QWidget::showEvent(e);
    if (!ilkShow)
        return;
    ilkShow = false;
    const QScreen *ekran = screen();
    if (!ekran)
        return;
    YerDegistir(ekran->geometry(), [] { return int(QRandomGenerator::global()->bounded(100)); });
}

void TfrmOzel::YerDegistir(const QRect &r, const std::function<int()> &rnd)
{
    // Half a form to the right and up from the centre plus a random step, kept on the screen.
    const int W = width(), H = height(), L = x(), T = y();
    const int sag = r.x() + r.width(), alt = r.y() + r.height();
    int nx = L + RoundToInt(W / 2.0) + rnd() + 30;
    if (nx + W > sag)
        nx = L + rnd() + 30;
    int ny = T - RoundToInt(H / 2.0) + rnd() + 30;
    if (ny + H > alt)
        ny = T + rnd() + 30;
    move(nx + W < sag ? nx : L, ny + H < alt ? ny : T);
}

void TfrmOzel::resizeEvent(QResizeEvent *)
{
    if (m_lyOzel)
        m_lyOzel->setGeometry(rect());
}
