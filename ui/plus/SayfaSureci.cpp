#include "ui/plus/SayfaSureci.h"
#include "ui/plus/EklentiKlasoru.h"

#include "ui/UiLog.h"

#include "common/KesinTimer.h"
#include "common/UyariSiniri.h"
#include "common/WebAdresi.h"

#include <QCoreApplication>
#include <QDir>
#include <QEvent>
#include <QFileInfo>
#include <QGuiApplication>
#include <QLabel>
#include <QPointer>
#include <QProcess>
#include <QVBoxLayout>

namespace {

// An event line longer than this is dropped whole; the viewer's lines are short.
constexpr qsizetype kEnUzunSatir = 64 * 1024;
// The viewer's output is read in pieces of this size, so one read never holds more.
constexpr qsizetype kOkumaParcasi = 16 * 1024;

// A viewer that is let go: told to quit, killed when it has not quit after `payMs`, and freed once
// it has ended (QProcess reaps it then, so no zombie is left). Its signals reach only itself: the
// view that started it may be gone. What it still writes is read and thrown away. It lives under
// the application object, so a viewer still running when the program ends is ended with it.
void GostericiyiBirak(QProcess *surec, int payMs)
{
    surec->disconnect();
    surec->setParent(QCoreApplication::instance());
    QObject::connect(surec, &QProcess::readyReadStandardOutput, surec, [surec] { surec->readAllStandardOutput(); });
    QObject::connect(surec, &QProcess::finished, surec, [surec] { surec->deleteLater(); });
    QObject::connect(surec, &QProcess::errorOccurred, surec, [surec](QProcess::ProcessError e) {
        // Killed (after the grace) is the expected end of one that hangs.
        if (e != QProcess::Crashed)
            qCWarningSinirli(lcUi) << "the page viewer being ended reported:" << surec->errorString();
    });
    auto *sure = new TKesinTimer(surec);
    sure->setSingleShot(true);
    QObject::connect(sure, &QTimer::timeout, surec, [surec] {
        qCWarning(lcUi) << "the page viewer did not quit; ending it";
        surec->kill();
    });
    surec->write("son\n");
    surec->closeWriteChannel(); // the viewer quits at the end of its input too
    sure->start(payMs);
}

} // namespace

QString TSayfaSureci::GostericiYolu()
{
    return EklentiDosyasiBul(QStringLiteral("dedo_sayfa"), true);
}

TSayfaSureci::TSayfaSureci(const QString &program, QWidget *parent, int kapanmaPayiMs)
    : QWidget(parent), m_cerceve(kEnUzunSatir), m_kapanmaPayiMs(kapanmaPayiMs)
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
    connect(m_surec, &QProcess::finished, this, [this] {
        // What still waited for the viewer is freed (nothing waits on a process that has ended).
        m_surec->close();
        bitti();
    });
    m_surec->start(program, {});
}

TSayfaSureci::~TSayfaSureci()
{
    // Never waited for here: a viewer that hangs must not hold the window.
    if (m_surec->state() != QProcess::NotRunning)
        GostericiyiBirak(m_surec, m_kapanmaPayiMs);
}

bool TSayfaSureci::calisiyor() const { return m_surec->state() != QProcess::NotRunning; }

qint64 TSayfaSureci::surecNo() const { return m_surec->processId(); }

qint64 TSayfaSureci::bekleyenYazi() const { return m_surec->bytesToWrite(); }

void TSayfaSureci::gonder(const QByteArray &satir)
{
    if (m_surec->state() == QProcess::NotRunning)
        return;
    if (m_surec->bytesToWrite() + satir.size() + 1 > kEnCokBekleyenYazi) {
        // Its pipe is full and stays full: it has stopped reading. Ended; once it has, what
        // waited is freed and the notice shows.
        qCWarningSinirli(lcUi) << "the page viewer stopped reading its commands; ending it";
        m_surec->kill();
        return;
    }
    m_surec->write(satir + '\n');
}

void TSayfaSureci::setUrl(const QUrl &adres)
{
    if (!AcilabilirWebAdresi(adres)) {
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
    // The lines are taken first and acted on after: a receiver of loadFinished may free the view.
    QList<QByteArray> satirlar;
    char parca[kOkumaParcasi];
    for (;;) {
        const qint64 n = m_surec->read(parca, sizeof parca);
        if (n <= 0)
            break;
        const int dusen = m_cerceve.ekle(parca, qsizetype(n), [&](const QByteArray &satir) { satirlar.append(satir); });
        if (dusen > 0) {
            m_dusenSatir += uint64_t(dusen);
            qCWarningSinirli(lcUi) << "the page viewer sent an over-long line; dropped";
        }
    }
    // The loads that ended in these lines give one loadFinished, after all of them (the last
    // one's result): a viewer that repeats its lines cannot make the signal repeat with them.
    std::optional<bool> sonuc;
    const QPointer<TSayfaSureci> ben(this);
    for (const QByteArray &satir : std::as_const(satirlar)) {
        if (!ben)
            return;
        if (const std::optional<bool> s = olay(satir))
            sonuc = s;
    }
    if (ben && sonuc)
        emit loadFinished(*sonuc);
}

std::optional<bool> TSayfaSureci::olay(const QByteArray &satir)
{
    if (satir == "hazir") {
        // Once a viewer: each would cost commands the viewer may never read.
        if (m_hazir) {
            qCWarningSinirli(lcUi) << "the page viewer said it was ready again; ignored";
            return std::nullopt;
        }
        m_hazir = true;
        // The viewer's window goes over the main form, where this widget is.
        // On X the form is its transient parent, so the window manager keeps it above the form.
        QWidget *w = window();
        if (w && w != this && QGuiApplication::platformName() == QLatin1String("xcb"))
            gonder("ust " + QByteArray::number(qulonglong(w->winId())));
        m_sonYer.clear();
        yerlestir();
        return std::nullopt;
    }
    const qsizetype bosluk = satir.indexOf(' ');
    const QByteArray ad = bosluk < 0 ? satir : satir.left(bosluk);
    const QByteArray arg = bosluk < 0 ? QByteArray() : satir.mid(bosluk + 1);
    if (ad == "adres") {
        adresAl(arg);
    } else if (satir == "basladi") {
        m_yukleniyor = true; // the page's own load (a link, a redirect, a form)
    } else if (ad == "bitti" && arg.size() >= 1) {
        adresAl(arg.mid(2));
        if (!m_yukleniyor) {
            qCWarningSinirli(lcUi) << "the page viewer ended a load that had not begun; ignored";
            return std::nullopt;
        }
        m_yukleniyor = false;
        return arg.startsWith('1');
    }
    return std::nullopt;
}

void TSayfaSureci::adresAl(const QByteArray &metin)
{
    // Only a web address is the page's; anything else the viewer names is not taken.
    const QUrl u = QUrl::fromEncoded(metin, QUrl::StrictMode);
    if (AcilabilirWebAdresi(u))
        m_adres = u;
    else if (!metin.isEmpty())
        qCWarningSinirli(lcUi) << "the page viewer named an address that is not http or https; not taken";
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
