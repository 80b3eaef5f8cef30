/*
 * Moves one seat's tile between camera states 0 to 3 and enforces the limits on watching and
 * complaining. A click in the remote view comes in through HandleTileWatchButton, an acceptance
 * through IzlemeKabulEdildi and the pictures through KareGeldi; they share the start time and the
 * limit flag. StopWatchingTilePlayer serves both the close button and a confirmed complaint.
 * SetKameraDurum with a nick other than "." starts the limits afresh.
 */
#include "camera/KamerasiniGoster.h"

#include "camera/CameraLog.h"
#include "camera/frKarsiKameraGosterici.h"
#include "common/Rounding.h"
#include "common/UiTexts.h"
#include "ui/base/LabelWidget.h"
#include "ui/base/RectWidget.h"
#include "ui/base/ResourceHelpers.h"
#include "ui/controls/MyButtonRect.h"
#include "ui/dialogs/DmMyDialog.h"

#include <QMarginsF>

#include <algorithm>

namespace {
// The dialog's answer carries this id back, and SendTileImageComplaint drops an answer with
// another one.
constexpr const char *kGostericiSikayetId = "Gsikayet";

// The accepted states are exactly the indices of kDurumRengi, so a state that passes can pick a
// colour.
bool kameraDurumu(uint8_t d) { return d <= 3; }
} // namespace

TKamerasiniGoster::TKamerasiniGoster(QWidget *zemin, const TMasaKameraAyar &ayar, IMasaKameraOrtami &ortam,
                                     uint8_t sira, const QString &Nick, uint8_t KameraDurum)
    : QWidget(zemin), m_ayar(ayar), m_ortam(ortam), m_saat(ayar.saat ? *ayar.saat : ui::systemClock())
{
    setObjectName(QStringLiteral("Kamerasi%1").arg(sira));
    setAccessibleName(QStringLiteral("Kamera %1").arg(sira));
    // The state is stored as given, while the colour index falls back to 0 for an empty nick or
    // for a state above 3, which would read past the four colours.
    m_kameraDurum = KameraDurum;
    const uint8_t renkDurumu = (Nick.isEmpty() || KameraDurum > 3) ? 0 : KameraDurum;
    const double xs = ayar.XCarpan, ys = ayar.YCarpan;
    // The width stays 160 and only the gaps scale: with both factors at 1 the tiles start at x 5,
    // 170 and 335 and are 145 high, which leaves 120 for the picture after a header of 13 and a
    // footer of 12.
    setGeometry(RoundToInt(160 * (sira - 1) + 5 * xs * sira), RoundToInt(5 * ys), 160, 120 + RoundToInt(25 * ys));

    m_recUst = new ui::RectWidget(this);
    m_recUst->setObjectName(QStringLiteral("RecUst"));
    m_recUst->setStroke(ui::colors::Null, 0);
    m_recUst->setFillColor(kDurumRengi[renkDurumu]);
    m_lNick = new ui::LabelWidget(Nick, m_recUst);
    m_lNick->setObjectName(QStringLiteral("LNick"));
    m_lNick->setColor(0xFFFFFFFF);
    m_lNick->setFontSize(std::min(18, RoundToInt(10 * ys)));
    m_lNick->setPadding(QMarginsF(2 * xs, 0, 0, 0));
    m_lNick->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    m_lNick->setElide(true);

    m_recAlt = new ui::RectWidget(this);
    m_recAlt->setObjectName(QStringLiteral("RecAlt"));
    m_recAlt->setStroke(ui::colors::Null, 0);
    m_recAlt->setFillColor(kAltRengi);
    m_lizliyor = new ui::LabelWidget(QString(), m_recAlt);
    m_lizliyor->setObjectName(QStringLiteral("Lizliyor"));
    m_lizliyor->setColor(0xFFFFFFFF);
    m_lizliyor->setFontSize(std::min(20, RoundToInt(9 * ys)));
    m_lizliyor->setPadding(QMarginsF(2 * xs, 0, 0, 0));
    m_lizliyor->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);

    const int no = ortam.TekilNumara();
    m_kamerasi = new TfrKarsiKameraGosterici(
        this, QStringLiteral("frKarsiKamera%1").arg(no), ayar.yonetici, 160, 120, 0xFF000000, ayar.dilindis, Nick,
        QString(), [this](const QString &n, bool kopart) { HandleTileWatchButton(n, kopart); },
        [this](const QString &n, const QImage &bmp) { HandleTileImageComplaint(n, bmp); }, true, true, true, m_saat);
    if (ayar.masaustu)
        m_kamerasi->WindowsIcinButonFontRenkAyar();
    yerlestir();
}

TKamerasiniGoster::~TKamerasiniGoster()
{
    // The view's callbacks point at this tile: the view goes first.
    delete m_kamerasi.data();
}

void TKamerasiniGoster::resizeEvent(QResizeEvent *) { yerlestir(); }

void TKamerasiniGoster::yerlestir()
{
    const int ust = RoundToInt(13 * m_ayar.YCarpan);
    const int alt = RoundToInt(12 * m_ayar.YCarpan);
    m_recUst->setGeometry(0, 0, width(), ust);
    m_lNick->setGeometry(m_recUst->rect());
    m_recAlt->setGeometry(0, height() - alt, width(), alt);
    m_lizliyor->setGeometry(m_recAlt->rect());
    if (m_kamerasi)
        m_kamerasi->setGeometry(0, ust, width(), std::max(1, height() - ust - alt));
}

qint64 TKamerasiniGoster::Simdi() const { return m_saat.nowMs(); }

void TKamerasiniGoster::Ipucu(const QString &metin, int sure)
{
    m_sonIpucu = metin;
    if (m_ayar.dialog)
        m_ayar.dialog->MyShowHint(metin, sure, ztZemineTiklanincaBeniYokEt, 1);
}

QString TKamerasiniGoster::GetNick() const { return m_lNick->text(); }

void TKamerasiniGoster::SetKameraDurum(uint8_t deger, const QString &yeniNicki)
{
    // Any text but "." counts as a new occupant, even the same nick again, so the counters and the
    // time limit start from zero.
    if (yeniNicki != QLatin1String(".")) {
        m_lNick->setText(yeniNicki);
        m_kamerasi->SetKarsininNicki(yeniNicki);
        m_gsikayetSay = 0;
        m_ackapatSay = 0;
        m_izlemeZamanLimit = false;
    }
    if (!kameraDurumu(m_kameraDurum) || !kameraDurumu(deger))
        return;
    m_kameraDurum = deger;
    m_recUst->setFillColor(kDurumRengi[deger]);
    // State 3 matches neither branch, so the view keeps what it was last told.
    if (deger == 2)
        m_kamerasi->SetIzlemeyeActim(true);
    else if (deger <= 1)
        m_kamerasi->SetIzlemeyeActim(false);
    if (deger == 0 && !GetNick().isEmpty())
        m_kamerasi->SetAciklama(GetUiText(504));
    else if (!m_kamerasi->LAciklama->text().isEmpty())
        m_kamerasi->SetAciklama(QString());
}

void TKamerasiniGoster::SetBeniIzliyor(bool deger)
{
    m_beniizliyor = deger;
    m_lizliyor->setText(deger ? GetUiText(501) : QString());
    m_recAlt->setFillColor(deger ? kIzliyorRengi : kAltRengi);
}

void TKamerasiniGoster::HandleTileWatchButton(const QString &Nick, bool kopart)
{
    if (kopart) {
        StopWatchingTilePlayer(Nick, false);
        return;
    }
    const bool parali = m_ortam.ParaliCesitNom() != 0;
    // A paid user passes even with the limit flag set; others are sent to SuperOlun once it is on.
    if (parali || !m_izlemeZamanLimit) {
        m_kamerasi->SetIzleIstegiBekliyor(true);
        m_izlemeBaslamaZaman = Simdi();
        m_ortam.IzleyeBastiGonder(Nick, m_ortam.YerNo(Nick));
        return;
    }
    m_ortam.SuperOlun();
}

void TKamerasiniGoster::StopWatchingTilePlayer(const QString &Nick, bool temizle)
{
    m_ortam.IzlemeIptalGonder(Nick);
    if (m_ayar.yonetici)
        m_ayar.yonetici->iletisimdekilerdenCikart(iTizlediklerim, Nick);
    // Only a running watch steps back to 2. The "." keeps the nick and with it the counters, so
    // stopping and asking again does not renew the limits.
    if (m_kameraDurum == 3)
        SetKameraDurum(2, QStringLiteral("."));
    if (temizle)
        m_kamerasi->ZeminRengineGec(true);
}

void TKamerasiniGoster::HandleTileImageComplaint(const QString &Nicki, const QImage &)
{
    if (Nicki.isEmpty())
        return;
    if (m_ortam.MisafirMiyim()) {
        Ipucu(GetUiText(170), 4000);
        return;
    }
    // Only confirmed complaints count: with 0 or 1 filed the question opens, with 2 the hint at
    // the end shows instead.
    if (m_gsikayetSay < kSikayetSiniri) {
        // Set before the question opens and cleared by its answer, so the view stays frozen
        // meanwhile.
        m_kamerasi->GoruntuSikayeti = true;
        m_sonIpucu = GetUiText(353);
        if (m_ayar.dialog)
            m_ayar.dialog->MyMsgdialog(
                GetUiText(353), kSikayetOnayMs, QString::fromLatin1(kGostericiSikayetId), this,
                [this](const QString &id, TDialogResult_ sonuc) { SendTileImageComplaint(id, sonuc == drTamam); }, 1);
        return;
    }
    Ipucu(GetUiText(507), 3000);
}

void TKamerasiniGoster::SendTileImageComplaint(const QString &Id, bool sonuc)
{
    // A player who left while the question was open leaves the tile without a nick; the view is
    // unfrozen all the same so that the next player's frames show.
    if (Id != QLatin1String(kGostericiSikayetId))
        return;
    m_kamerasi->GoruntuSikayeti = false;
    const QString nick = GetNick();
    if (nick.isEmpty() || !sonuc)
        return;
    // The picture must be taken before StopWatchingTilePlayer, whose true argument resets the
    // view.
    m_ortam.GoruntuSikayetiGonder(nick, ImageToPng(m_kamerasi->BirKareBmpVer()));
    ++m_gsikayetSay;
    StopWatchingTilePlayer(nick, true);
}

void TKamerasiniGoster::IzlemeKabulEdildi()
{
    // The clock restarts here, so waiting for the answer does not use up watching time.
    m_izlemeBaslamaZaman = Simdi();
    ++m_ackapatSay;
    // The fourth acceptance, 4 > 3, sets the flag: this watch goes on, but the next request of an
    // unpaid user is refused.
    if (m_ackapatSay > kKabulSiniri)
        m_izlemeZamanLimit = true;
    m_kamerasi->SetIzleIstegiBekliyor(false);
    m_kamerasi->BiletisimiKapat->SetMyText(GetUiText(319));
    SetKameraDurum(3, QStringLiteral("."));
}

bool TKamerasiniGoster::KareGeldi(const TMemoryStream &stream)
{
    if (!m_kamerasi->Getiletisimde())
        return false;
    const bool cizildi = m_kamerasi->JpgStreamGoster(stream);
    const bool parali = m_ortam.ParaliCesitNom() != 0;
    // Time is checked only when a frame arrives, after it was handed to the view. At exactly 20000
    // ms the watch goes on, at 20001 it ends, and the flag then blocks new requests until a nick
    // is set again.
    if (!parali && m_izlemeBaslamaZaman && Simdi() - *m_izlemeBaslamaZaman > kParasizIzlemeMs) {
        m_izlemeZamanLimit = true;
        m_kamerasi->BiletisimiKapatClick();
    }
    return cizildi;
}
