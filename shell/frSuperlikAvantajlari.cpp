/*
 * Shows one text page of the service in a read-only box above a close button. The constructor only
 * builds the widgets and queues SonradanAyarla, which sends the request; cevapGeldi then fills M1
 * with the page or a failure text and emits sayfaGeldi. The size check, the close button and the
 * destructor share m_cevap to abort the download, and as a QPointer it turns null once the reply
 * is deleted. The mode given at construction decides the title, the page and whether the banner is
 * touched.
 */
#include "shell/frSuperlikAvantajlari.h"
#include "shell/Yuvarla.h"

#include "common/GameCatalogue.h"
#include "common/Rounding.h"
#include "common/UiTexts.h"
#include "shell/CerceveParcalari.h"
#include "shell/frOyunAltYapi.h"
#include "shell/ServisSayfalari.h"
#include "shell/ShellLog.h"
#include "shell/WebdenAyar.h"
#include "ui/base/DockLayout.h"
#include "ui/base/RectWidget.h"
#include "ui/dialogs/DmMyDialog.h"

#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTimer>

namespace {
using kabukolcu::R;
const QString kYuklenemedi = QStringLiteral("Sayfa yüklenemedi. Bağlantınızı kontrol edip daha sonra tekrar deneyin.");
} // namespace

TfrSuperlikAvantajlari::TfrSuperlikAvantajlari(QWidget *Owner, TfrOyunAltYapi &kabuk, bool nasil)
    : QWidget(Owner), AltYapi(kabuk), NasilOynanirMi(nasil)
{
    setObjectName(QStringLiteral("frSuperlikAvantajlari%1").arg(AltYapi.TekilIsimNumaraVer()));
    // What a screen reader calls the dialog: the question the page answers.
    setWindowTitle(GetUiText(nasil ? 530 : 295));
    const double Y = AltYapi.YCarpanVer();
    kabukparca::ZeminiBoya(this, Qt::white);

    recAlt = kabukparca::SeritEkle(this, "recAlt", 0xFFD9D8D8, R(30 * Y), ui::Align::Bottom);
    Btamam = new QPushButton(GetUiText(10), recAlt);
    Btamam->setObjectName(QStringLiteral("Btamam"));
    QFont f = Btamam->font();
    f.setPixelSize(R(12 * Y));
    Btamam->setFont(f);
    Btamam->resize(80, 20);
    ui::DockLayout::place(Btamam, recAlt, ui::Align::Left, QMarginsF(2 * Y, 2 * Y, 0, 2 * Y));
    connect(Btamam, &QPushButton::clicked, this, [this] { BtamamClick(); });

    M1 = new QPlainTextEdit(this);
    M1->setObjectName(QStringLiteral("M1"));
    M1->setReadOnly(true);
    M1->setAccessibleName(NasilOynanirMi ? QStringLiteral("Nasıl Oynanır") : QStringLiteral("Süperlik Avantajları"));
    QFont mf = M1->font();
    mf.setPixelSize(std::max(R(9 * Y), 11));
    M1->setFont(mf);
    ui::DockLayout::place(M1, this, ui::Align::Client);

    // BtamamClick shows the banner again under this same test, so the two conditions must stay
    // alike.
    if (NasilOynanirMi && AltYapi.frGirisEkrani())
        AltYapi.ReklamGosterGosterme(false, false);
    // The download starts once the frame is in its dialog (the creator may also start it).
    QTimer::singleShot(0, this, [this] { SonradanAyarla(); });
}

TfrSuperlikAvantajlari::~TfrSuperlikAvantajlari()
{
    // abort() emits finished before it returns; without the disconnect first, cevapGeldi would run
    // and emit sayfaGeldi from a frame that is being destroyed.
    if (m_cevap) {
        m_cevap->disconnect(this);
        m_cevap->abort();
    }
}

QString TfrSuperlikAvantajlari::SayfaAdresi(bool nasil, const QString &oyunAdi)
{
    return QStringLiteral("/zqmobil/") + (nasil ? QStringLiteral("nasiloynanir") : QStringLiteral("superlikbilgi"))
        + oyunAdi + QStringLiteral(".htm");
}

void TfrSuperlikAvantajlari::resizeEvent(QResizeEvent *e)
{
    QWidget::resizeEvent(e);
    ui::DockLayout::realign(this);
    Btamam->resize(recAlt->width() / 5, Btamam->height());
    ui::DockLayout::realign(recAlt);
}

void TfrSuperlikAvantajlari::SonradanAyarla()
{
    if (m_basladi)
        return;
    // Set before the request and not cleared afterwards, so a frame makes one attempt, even when
    // that attempt fails.
    m_basladi = true;
    const QString adres = ServisSayfasiAdresi(SayfaAdresi(NasilOynanirMi, GameEnumName(AltYapi.oyunNo())), true);
    m_ag = new QNetworkAccessManager(this);
    QNetworkRequest istek{QUrl(adres)};
    // The timeout counts time without any data, so a slow page that keeps arriving may take longer
    // than this in all.
    istek.setTransferTimeout(kZamanAsimiMs);
    istek.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::NoLessSafeRedirectPolicy);
    m_cevap = m_ag->get(istek);
    connect(m_cevap.data(), &QNetworkReply::downloadProgress, this, [this](qint64 alinan, qint64) {
        // A page of exactly 262144 bytes passes, one byte more aborts. The abort reaches
        // cevapGeldi as an error, so the reader shows the failure text, not half a page.
        if (alinan > kEnBuyukSayfa && m_cevap) {
            qCWarning(lcShell) << "the page" << m_cevap->url().path() << "is larger than allowed";
            m_cevap->abort();
        }
    });
    connect(m_cevap.data(), &QNetworkReply::finished, this, [this] { cevapGeldi(); });
}

void TfrSuperlikAvantajlari::cevapGeldi()
{
    QNetworkReply *c = m_cevap.data();
    if (!c)
        return;
    // The reply is still emitting its signal at this point, so it may only be deleted later, from
    // the event loop.
    c->deleteLater();
    const int durum = c->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    // A reply without a status code gives 0 and fails here, as does an answer such as 204 that Qt
    // does not report as an error.
    if (c->error() != QNetworkReply::NoError || durum != 200) {
        qCWarning(lcShell) << "the page" << c->url().path() << "could not be loaded:" << c->errorString();
        M1->setPlainText(kYuklenemedi);
        emit sayfaGeldi(false);
        return;
    }
    const QByteArray govde = c->read(kEnBuyukSayfa);
    M1->setPlainText(DecodeRemoteSettingsBytes(govde));
    emit sayfaGeldi(true);
}

void TfrSuperlikAvantajlari::BtamamClick()
{
    // Aborting a running download goes through cevapGeldi first, so listeners get
    // sayfaGeldi(false) before the dialog is asked to close; on a finished reply it has no effect.
    if (m_cevap)
        m_cevap->abort();
    if (NasilOynanirMi && AltYapi.frGirisEkrani())
        AltYapi.ReklamGosterGosterme(true, false);
    if (TDmMyDialog *d = AltYapi.MyDialog())
        d->frYokEtTimer(1);
}
