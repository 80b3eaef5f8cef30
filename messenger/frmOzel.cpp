#include "messenger/frmOzel.h"

#include <QApplication>
#include <QCloseEvent>
#include <QRandomGenerator>
#include <QScreen>

TfrmOzel::TfrmOzel(TLyOzel *LyOzel, const QString &captionStr, TLyOzelGenelProc genel)
    : QWidget(nullptr, Qt::Window | Qt::MSWindowsFixedSizeDialogHint), LyOzelGenelProc(std::move(genel)),
      m_lyOzel(LyOzel)
{
    setObjectName(QStringLiteral("frmOzel"));
    setAccessibleName(captionStr);
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(captionStr);
    setFixedWidth(kGenislik);
    resize(kGenislik, kYukseklik);
    if (const QScreen *ekran = QGuiApplication::primaryScreen()) {
        const QRect r = ekran->geometry();
        move(r.center().x() - kGenislik / 2, r.center().y() - kYukseklik / 2);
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
    LyOzelGenelProc = nullptr;
}

void TfrmOzel::LyOzeliBirak()
{
    m_lyOzel = nullptr;
    LyOzelGenelProc = nullptr;
}

bool TfrmOzel::EnUsttekiFormBenMiyim() const
{
    return (m_aktifPencere ? m_aktifPencere() : QApplication::activeWindow()) == this;
}

void TfrmOzel::FormActiveCalistir(bool onformActiveden)
{
    if (!EnUsttekiFormBenMiyim())
        return;
    Timer1.stop();
    if (LyOzelGenelProc && m_lyOzel)
        LyOzelGenelProc(m_lyOzel.data(), TLyOzelGenelProcTur::lyOOzelOnFormActive, onformActiveden ? 1 : 0, QString());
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
        if (LyOzelGenelProc)
            LyOzelGenelProc(l, TLyOzelGenelProcTur::lyOFormOnclose, -1, QString());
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
    const QRect r = ekran->geometry();
    const int W = width(), H = height(), L = x(), T = y();
    auto rnd = [] { return int(QRandomGenerator::global()->bounded(100)); };
    int nx = L + (W + 1) / 2 + rnd() + 30;
    if (nx + W > r.width())
        nx = L + rnd() + 30;
    int ny = T - (H + 1) / 2 + rnd() + 30;
    if (ny + H > r.height())
        ny = T + rnd() + 30;
    move(nx + W < r.width() ? nx : L, ny + H < r.height() ? ny : T);
}

void TfrmOzel::resizeEvent(QResizeEvent *)
{
    if (m_lyOzel)
        m_lyOzel->setGeometry(rect());
}
