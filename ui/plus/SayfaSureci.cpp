#include "ui/plus/SayfaSureci.h"
#include "ui/plus/EklentiKlasoru.h"

#include "ui/UiLog.h"

#include <QCoreApplication>
#include <QDir>
#include <QEvent>
#include <QFileInfo>
#include <QGuiApplication>
#include <QLabel>
#include <QProcess>
#include <QVBoxLayout>

namespace {

// An event line longer than this is dropped with the rest of it; the viewer's lines are short.
constexpr qsizetype kEnUzunSatir = 64 * 1024;

bool acilabilir(const QUrl &adres)
{
    return adres.isValid() && (adres.scheme() == QLatin1String("http") || adres.scheme() == QLatin1String("https"))
           && !adres.host().isEmpty();
}

} // namespace

QString TSayfaSureci::GostericiYolu()
{
    return EklentiDosyasiBul(QStringLiteral("dedo_sayfa"), true);
}

TSayfaSureci::TSayfaSureci(const QString &program, QWidget *parent) : QWidget(parent)
{
    auto *duzen = new QVBoxLayout(this);
    duzen->setContentsMargins(0, 0, 0, 0);
    m_uyari = new QLabel(QStringLiteral("Sayfa gösterilemiyor."), this);
    m_uyari->setTextFormat(Qt::PlainText);
    m_uyari->setAlignment(Qt::AlignCenter);
    m_uyari->hide();
    duzen->addWidget(m_uyari);

    m_surec = new QProcess(this);
    m_surec->setProcessChannelMode(QProcess::ForwardedErrorChannel);
    connect(m_surec, &QProcess::readyReadStandardOutput, this, [this] { oku(); });
    connect(m_surec, &QProcess::errorOccurred, this, [this](QProcess::ProcessError e) {
        if (e == QProcess::FailedToStart || e == QProcess::Crashed) {
            qCWarning(lcUi) << "the page viewer stopped:" << m_surec->errorString();
            bitti();
        }
    });
    connect(m_surec, &QProcess::finished, this, [this] { bitti(); });
    m_surec->start(program, {});
}

TSayfaSureci::~TSayfaSureci()
{
    if (m_surec->state() != QProcess::NotRunning) {
        m_surec->disconnect(this);
        gonder("son");
        m_surec->closeWriteChannel();
        // The viewer quits at the end of its input; one that does not is ended.
        if (!m_surec->waitForFinished(3000)) {
            qCWarning(lcUi) << "the page viewer did not quit; ending it";
            m_surec->kill();
            m_surec->waitForFinished(1000);
        }
    }
}

bool TSayfaSureci::calisiyor() const { return m_surec->state() != QProcess::NotRunning; }

void TSayfaSureci::gonder(const QByteArray &satir)
{
    if (m_surec->state() == QProcess::NotRunning)
        return;
    m_surec->write(satir + '\n');
}

void TSayfaSureci::setUrl(const QUrl &adres)
{
    if (!acilabilir(adres)) {
        qCWarning(lcUi) << "a page that is not http or https was not loaded";
        return;
    }
    m_adres = adres;
    if (!calisiyor()) {
        QMetaObject::invokeMethod(this, [this] { emit loadFinished(false); }, Qt::QueuedConnection);
        return;
    }
    m_yukleniyor = true;
    gonder("yukle " + adres.toEncoded());
}

void TSayfaSureci::temizle() { gonder("temizle"); }

void TSayfaSureci::oku()
{
    m_tampon.append(m_surec->readAllStandardOutput());
    for (;;) {
        const qsizetype son = m_tampon.indexOf('\n');
        if (son < 0)
            break;
        const QByteArray satir = m_tampon.left(son);
        m_tampon.remove(0, son + 1);
        olay(satir);
    }
    if (m_tampon.size() > kEnUzunSatir) {
        qCWarning(lcUi) << "the page viewer sent an over-long line; dropped";
        m_tampon.clear();
    }
}

void TSayfaSureci::olay(const QByteArray &satir)
{
    if (satir == "hazir") {
        // The viewer's window goes over the main form, where this widget is.
        // On X the form is its transient parent, so the window manager keeps it above the form.
        QWidget *w = window();
        if (w && w != this && QGuiApplication::platformName() == QLatin1String("xcb"))
            gonder("ust " + QByteArray::number(qulonglong(w->winId())));
        m_sonYer.clear();
        yerlestir();
        return;
    }
    const qsizetype bosluk = satir.indexOf(' ');
    const QByteArray ad = bosluk < 0 ? satir : satir.left(bosluk);
    const QByteArray arg = bosluk < 0 ? QByteArray() : satir.mid(bosluk + 1);
    if (ad == "adres") {
        const QUrl u = QUrl::fromEncoded(arg);
        if (u.isValid())
            m_adres = u;
    } else if (ad == "bitti" && arg.size() >= 1) {
        const bool ok = arg.startsWith('1');
        const QUrl u = QUrl::fromEncoded(arg.mid(2));
        if (u.isValid() && !u.isEmpty())
            m_adres = u;
        m_yukleniyor = false;
        emit loadFinished(ok);
    }
}

void TSayfaSureci::bitti()
{
    m_uyari->show();
    if (m_yukleniyor) {
        m_yukleniyor = false;
        emit loadFinished(false);
    }
}

void TSayfaSureci::yerlestir()
{
    QWidget *w = window();
    if (w != m_pencere) {
        if (m_pencere)
            m_pencere->removeEventFilter(this);
        m_pencere = w;
        if (w && w != this)
            w->installEventFilter(this);
    }
    const bool gorunur = isVisible() && !m_uyari->isVisible();
    if (gorunur) {
        const QRect r(mapToGlobal(QPoint(0, 0)), size());
        const QByteArray yer = "yer " + QByteArray::number(r.x()) + ' ' + QByteArray::number(r.y()) + ' '
                               + QByteArray::number(r.width()) + ' ' + QByteArray::number(r.height());
        if (yer != m_sonYer) {
            m_sonYer = yer;
            gonder(yer);
        }
    }
    if (gorunur != m_gorunur) {
        m_gorunur = gorunur;
        gonder(gorunur ? "goster" : "gizle");
    }
}

bool TSayfaSureci::eventFilter(QObject *nesne, QEvent *olay)
{
    if (nesne == m_pencere) {
        switch (olay->type()) {
        case QEvent::Move:
        case QEvent::Resize:
        case QEvent::Show:
        case QEvent::Hide:
        case QEvent::WindowStateChange:
            yerlestir();
            break;
        default:
            break;
        }
    }
    return QWidget::eventFilter(nesne, olay);
}

void TSayfaSureci::moveEvent(QMoveEvent *olay)
{
    QWidget::moveEvent(olay);
    yerlestir();
}

void TSayfaSureci::resizeEvent(QResizeEvent *olay)
{
    QWidget::resizeEvent(olay);
    yerlestir();
}

void TSayfaSureci::showEvent(QShowEvent *olay)
{
    QWidget::showEvent(olay);
    yerlestir();
}

void TSayfaSureci::hideEvent(QHideEvent *olay)
{
    QWidget::hideEvent(olay);
    yerlestir();
}
