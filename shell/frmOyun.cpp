#include "shell/frmOyun.h"

#include "okey/CekilecekVeAtilanTaslar.h"
#include "okey/Istaka.h"
#include "okey/OzelResimler.h"
#include "okey/Tas.h"
#include "common/BuildIdentity.h"
#include "shell/MasaOrtamiAdaptoru.h"
#include "tables/MasaOlaylari.h"
#include "tables/OyunAltYapi.h"

#include <QCloseEvent>
#include <QKeyEvent>
#include <QShowEvent>
#include <QCoreApplication>
#include <QTimer>

TfrmOyun::TfrmOyun(TfrmOyunAyarlari ayarlar)
    : QWidget(nullptr), m_cerceveler(std::move(ayarlar.cerceveler)), m_sonlandir(std::move(ayarlar.uygulamayiSonlandir))
{
    if (!m_sonlandir)
        m_sonlandir = [] { QCoreApplication::quit(); };
    TOyunAltYapi::TOyunCallbacks cb;
    cb.OnFrameCreate = [this](QObject *owner) { return CreateOnlineFrame(owner); };
    cb.oyun = this; // the facade goes before this form (see the destructor)
    cb.OnOfflineFrameCreate = [this](QObject *owner) { return CreateOfflineFrame(owner); };
    TKabukServisleri servisler = std::move(ayarlar.servisler);
    TKabukSecenekleri secenekler = std::move(ayarlar.secenekler);
    // This form shows the shell: the start's remote settings wait for its first expose.
    secenekler.uzaktanAyarPencereyleBaslat = true;
    // So does the image cache: the start screen does not draw from it.
    secenekler.onbellekPencereyleDoldur = true;
    const TPlatForm platform = ayarlar.platform;
    const TOyunNo oyun = ayarlar.oyun;
    m_oyunAltYapi = std::make_unique<TOyunAltYapi>(std::move(cb), [&, platform, oyun](TOyunAltYapi &) -> IAltYapiKabuk * {
        m_kabuk = new TfrOyunAltYapi(this, oyun, platform, wtHDPI,
                                     BuildIdentity::kExeSurumu, std::move(servisler), std::move(secenekler));
        return m_kabuk;
    });
    m_oyunAltYapi->setSkorNickBoyutCarpan(0.75f);
    m_masaParcalari = std::make_unique<TMasaOlaylari>(*m_oyunAltYapi, std::make_unique<TMasaOrtamiAdaptoru>(*m_kabuk),
                                                      m_cerceveler.masaYuzeyi);
    m_oyunAltYapi->setMasaParcalari(m_masaParcalari.get());
    m_zeminler = std::make_unique<TCekilecekVeAtilanZeminler>(m_oyunAltYapi.get());
    m_istakaResimler = std::make_unique<TIstakaResimler>(m_oyunAltYapi.get());
    m_tasResimler = std::make_unique<TTasResimler>(m_oyunAltYapi.get(), false);
    m_acmaAlaniTasResimler = std::make_unique<TTasResimler>(m_oyunAltYapi.get(), true);
    m_ozelResimler = std::make_unique<T101_51_OzelResimler>(m_oyunAltYapi.get());

    // The closing path: the form is freed on the next turn of the event loop, outside every
    // handler of the shell it owns, and then the application ends.
    QPointer<TfrmOyun> ben(this);
    m_kabuk->setKapatmaProc([ben, sonlandir = m_sonlandir] {
        QTimer::singleShot(0, QCoreApplication::instance(), [ben, sonlandir] {
            delete ben.data();
            if (sonlandir)
                sonlandir();
        });
    });
}

TfrmOyun::~TfrmOyun()
{
    // The facade first (it only unbinds itself from the shell), then the bitmap sets, then the shell
    // with every service it owns, while this form is still whole.
    if (m_oyunAltYapi)
        m_oyunAltYapi->setMasaParcalari(nullptr);
    m_oyunAltYapi.reset();
    m_masaParcalari.reset();
    m_zeminler.reset();
    m_istakaResimler.reset();
    m_tasResimler.reset();
    m_acmaAlaniTasResimler.reset();
    m_ozelResimler.reset();
    delete m_kabuk;
    m_kabuk = nullptr;
}

QWidget *TfrmOyun::CreateOnlineFrame(QObject *AOwner)
{
    m_frOnline = m_cerceveler.online ? m_cerceveler.online(AOwner, *m_oyunAltYapi, *this) : nullptr;
    return m_frOnline;
}

QWidget *TfrmOyun::CreateOfflineFrame(QObject *AOwner)
{
    m_frOffline = m_cerceveler.offline ? m_cerceveler.offline(AOwner, *m_oyunAltYapi, *this) : nullptr;
    return m_frOffline;
}

void TfrmOyun::ForwardFacadeEvent(TAltYapiEventTur eventTur, const QString &str1, const QString &str2)
{
    if (eventTur == aeOyunMasasiDegiskeniNullOldu) {
        m_frOnline = nullptr;
        return;
    }
    if (eventTur == aeOfflineFrameNullOldu) {
        m_frOffline = nullptr;
        return;
    }
    // The offline frame takes precedence while both exist.
    if (auto *off = dynamic_cast<IOkeyMasaCercevesi *>(m_frOffline.data())) {
        off->AltYapiEvent(eventTur, str1, str2);
        return;
    }
    if (auto *on = dynamic_cast<IOkeyMasaCercevesi *>(m_frOnline.data()))
        on->AltYapiEvent(eventTur, str1, str2);
}

void TfrmOyun::ForwardGamePacket(bool serverPacket, uint8_t firstByte, TStreamPtr stream)
{
    if (auto *on = dynamic_cast<IOkeyMasaCercevesi *>(m_frOnline.data()))
        on->PaketIsleProc(serverPacket, firstByte, std::move(stream));
}

void TfrmOyun::closeEvent(QCloseEvent *e)
{
    if (m_kabuk && !m_kabuk->programKapaniyor()) {
        // The form is freed by the closing path (or stays while the game asks).
        e->ignore();
        m_kabuk->MainFormClose();
        return;
    }
    e->accept();
}

void TfrmOyun::showEvent(QShowEvent *e)
{
    QWidget::showEvent(e);
    if (m_kabuk)
        m_kabuk->MainFormFirstShow();
}

void TfrmOyun::keyReleaseEvent(QKeyEvent *e)
{
    if (m_kabuk && !e->isAutoRepeat() && m_kabuk->MainFormKeyUp(e->key())) {
        e->accept();
        return;
    }
    QWidget::keyReleaseEvent(e);
}

void TfrmOyun::changeEvent(QEvent *e)
{
    QWidget::changeEvent(e);
    if (e->type() == QEvent::ActivationChange && isActiveWindow() && m_kabuk)
        m_kabuk->MainFormActivate();
}
