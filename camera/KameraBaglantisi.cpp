/*
 * Ties two camera views to the manager's two lists. No flag here says whether the link is up:
 * BaglantiVar asks the manager each time. Kur fills the lists and then makes or reuses the views;
 * Kopart empties the lists and has ViewlariYokEt free the views, directly or through m_yokEtTimer.
 * QPointers show whether a view still exists. What the user does in a view comes back through
 * callbacks to the hooks in m_ayar, except that a complaint first waits for confirmation.
 */
#include "camera/KameraBaglantisi.h"

#include "camera/CameraLog.h"
#include "camera/KameraYonetici.h"
#include "common/UiTexts.h"
#include "ui/base/ResourceHelpers.h"
#include "ui/dialogs/DmMyDialog.h"

namespace {
constexpr const char *kSikayetId = "Gsikayet";
}

TKameraBaglantisi::TKameraBaglantisi(QWidget *onunYeri, QWidget *benimYerim, const QString &Nick,
                                     TKameraBaglantisiAyar ayar)
    : m_onunYeri(onunYeri), m_benimYerim(benimYerim), m_nick(Nick), m_ayar(std::move(ayar)),
      m_saat(m_ayar.saat ? *m_ayar.saat : ui::systemClock())
{
    m_kesmeTimer = m_saat.createTimer(this);
    m_kesmeTimer->setSingleShot(true);
    m_kesmeTimer->setHandler([this] {
        // He may have left a list by another path before the timer fires; then nothing is cut and
        // sureDoldu stays silent.
        if (!BaglantiVar())
            return;
        qCInfo(lcCamera).noquote() << "The camera link with" << m_nick << "reaches its 40 s limit";
        Kopart(true);
        if (m_ayar.sureDoldu)
            m_ayar.sureDoldu();
    });
    m_yokEtTimer = m_saat.createTimer(this);
    m_yokEtTimer->setSingleShot(true);
    m_yokEtTimer->setHandler([this] { ViewlariYokEt(); });
}

TKameraBaglantisi::~TKameraBaglantisi()
{
    // The conversation goes: he leaves both lists without a packet.
    if (m_ayar.yonetici)
        m_ayar.yonetici->iletisimdekilerdenCikart(iTikiside, m_nick);
    // The views' callbacks capture this object, so the views must not outlive it.
    ViewlariYokEt();
}

bool TKameraBaglantisi::BaglantiVar() const
{
    // Being in just one list counts as no link, so Kur would still go ahead.
    return m_ayar.yonetici && m_ayar.yonetici->GetiletisimdeMiyim(iTizleyenler, m_nick) &&
           m_ayar.yonetici->GetiletisimdeMiyim(iTizlediklerim, m_nick);
}

bool TKameraBaglantisi::Kur()
{
    if (BaglantiVar())
        return false;
    if (m_ayar.yonetici)
        m_ayar.yonetici->iletisimdekilereEkle(iTikiside, m_nick);
    // A Kopart(false) moments earlier may have left this timer pending; it would delete the views
    // this call is about to reuse.
    m_yokEtTimer->stop();
    EnsureRemoteCameraView();
    EnsureOwnCameraPreview();
    if (m_karsi)
        m_karsi->ButonlariGoster(true);
    if (m_benim)
        m_benim->ButonlariGoster(true);
    if (m_ayar.ikisideparalidegil)
        m_kesmeTimer->start(kIkisideParasizMs);
    qCInfo(lcCamera).noquote() << "The camera link with" << m_nick << "is up";
    return true;
}

bool TKameraBaglantisi::Kopart(bool hemenyoket)
{
    // Without a link the result is false, yet the timer is still stopped and the views still
    // freed.
    const bool cikti = m_ayar.yonetici && m_ayar.yonetici->iletisimdekilerdenCikart(iTikiside, m_nick);
    if (cikti)
        qCInfo(lcCamera).noquote() << "The camera link with" << m_nick << "ended";
    m_kesmeTimer->stop();
    if (hemenyoket)
        ViewlariYokEt();
    else
        m_yokEtTimer->start(5);
    return cikti;
}

void TKameraBaglantisi::ViewlariYokEt()
{
    m_yokEtTimer->stop();
    delete m_karsi.data();
    if (m_benim)
        m_benim->GostericiListesindenCikart();
    delete m_benim.data();
}

int TKameraBaglantisi::tekilNumara() const
{
    if (m_ayar.tekilNumara)
        return m_ayar.tekilNumara->TekilNumara();
    qCDebug(lcCamera) << "a camera view of" << m_nick << "is numbered 0: the link has no unique numbers";
    return 0;
}

void TKameraBaglantisi::EnsureRemoteCameraView()
{
    // An existing view is kept, so one already showing a photo serves the new link too.
    if (m_karsi || !m_onunYeri)
        return;
    const int no = tekilNumara();
    m_karsi = new TfrKarsiKameraGosterici(
        m_onunYeri, QStringLiteral("frKarsiKamera%1").arg(no), m_ayar.yonetici, 160, 120, 0xFF000000, m_ayar.dilindis,
        m_nick, QString(),
        [this](const QString &, bool kopart) {
            if (kopart && m_ayar.kopartIstendi)
                m_ayar.kopartIstendi();
        },
        [this](const QString &, const QImage &) { HandleRemoteViewComplaint(); }, true, true, false, m_saat);
    m_karsi->setGeometry(m_onunYeri->rect());
    if (m_ayar.masaustu)
        m_karsi->WindowsIcinButonFontRenkAyar();
    m_karsi->show();
}

void TKameraBaglantisi::EnsureOwnCameraPreview()
{
    if (!m_benimYerim)
        return;
    if (!m_benim) {
        const int no = tekilNumara();
        m_benim = new TfrKameraGosterici(
            m_benimYerim, QStringLiteral("frKameraGosterici%1").arg(no), m_ayar.yonetici, 0xFF000000,
            m_ayar.dilindis, m_nick,
            [this](const QString &) {
                if (m_ayar.kopartIstendi)
                    m_ayar.kopartIstendi();
            },
            [this](bool acik) {
                if (m_ayar.kameraActiKapatti)
                    m_ayar.kameraActiKapatti(acik);
            },
            false, m_saat);
        m_benim->setGeometry(m_benimYerim->rect());
        if (m_ayar.masaustu)
            m_benim->WindowsIcinButonFontRenkAyar();
        m_benim->show();
    }
    // Outside the block above, so a preview kept from an earlier link goes through it as well.
    m_benim->KapaliiseOtomatikAc();
}

bool TKameraBaglantisi::JpgStreamGoster(const TMemoryStream &stream, bool iletisimde)
{
    // Only live frames are checked against the list; a photo skips this and may create the view
    // below.
    if (iletisimde && !(m_ayar.yonetici && m_ayar.yonetici->GetiletisimdeMiyim(iTizlediklerim, m_nick)))
        return false;
    EnsureRemoteCameraView();
    if (!m_karsi)
        return false;
    m_karsi->JpgStreamGoster(stream);
    return true;
}

bool TKameraBaglantisi::FotoGosteriliyor() const { return m_karsi && !m_karsi->Getiletisimde(); }

void TKameraBaglantisi::FotoyuKaldir()
{
    // A view that belongs to a live link stays.
    if (FotoGosteriliyor())
        delete m_karsi.data();
}

void TKameraBaglantisi::HandleRemoteViewComplaint()
{
    if (!m_karsi)
        return;
    if (m_ayar.misafirim) {
        m_sonIpucu = GetUiText(170);
        if (m_ayar.dialog)
            m_ayar.dialog->MyShowHint(m_sonIpucu, 4000, ztZemineTiklanincaBeniYokEt, 1);
        return;
    }
    // Stays set while the question is open; ConfirmRemoteViewComplaint clears it.
    m_karsi->GoruntuSikayeti = true;
    m_sonIpucu = GetUiText(353);
    if (m_ayar.dialog)
        m_ayar.dialog->MyMsgdialog(
            GetUiText(353), kSikayetOnayMs, QString::fromLatin1(kSikayetId), this,
            [this](const QString &id, TDialogResult_ sonuc) { ConfirmRemoteViewComplaint(id, sonuc == drTamam); }, 1);
}

void TKameraBaglantisi::ConfirmRemoteViewComplaint(const QString &Id, bool tamam)
{
    // The view can disappear while the question is open, and then the answer is dropped.
    if (!m_karsi || Id != QLatin1String(kSikayetId))
        return;
    // Cleared before the answer is looked at, so a refusal resets it too.
    m_karsi->GoruntuSikayeti = false;
    if (!tamam)
        return;
    if (m_ayar.sikayetOnaylandi)
        m_ayar.sikayetOnaylandi(ImageToPng(m_karsi->BirKareBmpVer()));
}
