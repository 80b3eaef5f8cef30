// The online table's move timer: the count-down on the badge on turn, the time-out rule and the
// own-turn sound. Owned by the online table surface; main thread only.

#include "tables/MasaHamleSuresi.h"

#include "common/BuildIdentity.h"
#include "common/GameCatalogue.h"
#include "common/IniFile.h"
#include "protocol/TableOptions.h"
#include "tables/IAltYapiKabuk.h"
#include "tables/SkorNick.h"
#include "tables/TablesLog.h"
#include "ui/base/Clock.h"
#include "ui/base/LabelWidget.h"
#include "ui/controls/MyProgressBar.h"
#include "ui/plus/OrtamEklentisi.h"
#include "ui/base/ResourceHelpers.h"

#include <QDir>
#include <QFile>

#include <algorithm>

TMasaHamleSuresi::TMasaHamleSuresi(IMasaHamleSuresiSahibi &sahip, ui::Clock &saat, QObject *context, TOyunNo oyunNo,
                                   IAltYapiKabuk *kabuk, const QString &sesDosyasi)
    : m_sahip(sahip), m_kabuk(kabuk), m_oyunNo(oyunNo)
{
    // Until the user chooses, vibration is on for every game but Pisti and the own-turn sound
    // too, except on Android.
    const TPlatForm platform = m_kabuk ? m_kabuk->MyPlatForm() : BuildIdentity::kPlatform;
    m_titresim = IsNotPistiGame(m_oyunNo);
    m_sesliSira = IsNotPistiNorAndroid(m_oyunNo, platform);
    // The defaults above serve as the fallback values of the read; a stored value other than 1
    // means off.
    if (m_kabuk) {
        m_titresim = m_kabuk->DosyadanOkuInt(QStringLiteral("Titresim"), QStringLiteral("Deger"), m_titresim ? 1 : 0) == 1;
        m_sesliSira =
            m_kabuk->DosyadanOkuInt(QStringLiteral("SesliSira"), QStringLiteral("Deger"), m_sesliSira ? 1 : 0) == 1;
    }
    m_timerHamleSureSay = saat.createTimer(context);
    m_timerHamleSureSay->setHandler([this] { HandleMoveTimer(); });
    SesHazirla(sesDosyasi);
}

TMasaHamleSuresi::~TMasaHamleSuresi()
{
    // The timer goes first because its handler holds this object's pointer.
    m_timerHamleSureSay.reset();
    if (m_ses)
        m_ses->Durdur();
}

// ================================================================ the count-down

void TMasaHamleSuresi::BariSifirla(TSkorNick *r)
{
    if (!r)
        return;
    r->SureBarGoster(true);
    // The bar is asked for after SureBarGoster and may still be missing. Its maximum is the move
    // time in seconds, so one tick is one unit.
    if (r->bar()) {
        r->bar()->setValue(0);
        r->bar()->setMax(float(m_oynamaSuresi));
    }
}

void TMasaHamleSuresi::Baslat(TOynamaSureTur sureTur, ui::LabelWidget *geriSayLabel)
{
    // Clears the bar of the seat that was on turn before. The owner must already have moved the
    // turn, because siradakiRozet() below picks the badge that gets the new bar.
    Durdur(true);
    m_sureTur = sureTur;
    m_geriSayLabel = geriSayLabel;
    m_saniyeSay = 0;
    // The total in m_toplamGecikmeSay is kept from one move to the next; YeniOyun clears it.
    m_sirabendeGecikmeSay = 0;
    // At least one second, so a move time of 0 or less still gets one tick before the rule runs.
    m_oynamaSuresi = std::max(1, MoveTimeSeconds(m_oyunNo, sureTur));
    if (m_geriSayLabel)
        m_geriSayLabel->setText(QString::number(m_oynamaSuresi));
    BariSifirla(m_sahip.siradakiRozet());
    m_timerHamleSureSay->start(1000);
}

void TMasaHamleSuresi::YenidenBaslat()
{
    // Keeps the move kind and length of the last Baslat, and leaves the bars of other badges
    // alone.
    m_saniyeSay = 0;
    m_sirabendeGecikmeSay = 0;
    if (m_geriSayLabel)
        m_geriSayLabel->setText(QString::number(m_oynamaSuresi));
    BariSifirla(m_sahip.siradakiRozet());
    m_timerHamleSureSay->start(1000);
}

void TMasaHamleSuresi::Durdur(bool ekrandanKaldir)
{
    m_timerHamleSureSay->stop();
    // The label keeps its last text and the delay counts keep their values; the count alone is
    // zeroed.
    m_saniyeSay = 0;
    if (ekrandanKaldir)
        m_sahip.sureBarlariniKaldir();
}

void TMasaHamleSuresi::SayaciDurdur()
{
    // m_saniyeSay and the bar stay as they are, but nothing resumes from there: Baslat and
    // YenidenBaslat both begin at zero.
    if (m_timerHamleSureSay)
        m_timerHamleSureSay->stop();
}

bool TMasaHamleSuresi::sayiyor() const { return m_timerHamleSureSay && m_timerHamleSureSay->isActive(); }

void TMasaHamleSuresi::YeniOyun()
{
    m_sirabendeGecikmeSay = 0;
    m_toplamGecikmeSay = 0;
}

void TMasaHamleSuresi::HandleMoveTimer()
{
    ++m_saniyeSay;
    // With a move time of 10 the first tick shows 9 and the tenth shows 0, and on that tenth tick
    // the rule below is asked.
    if (m_geriSayLabel)
        m_geriSayLabel->setText(QString::number(m_oynamaSuresi - m_saniyeSay));
    // Asked again on each tick, so the bar that moves is that of the seat on turn now.
    TSkorNick *r = m_sahip.siradakiRozet();
    if (r && r->bar())
        r->bar()->setValue(r->bar()->Value() + 1);
    if (m_saniyeSay < m_oynamaSuresi)
        return;
    QString mesaj;
    bool diyalog = false;
    // The rule gets both delay counts and fills in the message; this class itself only ever zeroes
    // the counts.
    const int karar = DecideMoveTimeout(m_oyunNo, m_sureTur, m_sahip.hamleSirasiBende(), m_sirabendeGecikmeSay,
                                        m_toplamGecikmeSay, mesaj, diyalog, false);
    switch (karar) {
    case mtStopBar:
        Durdur(true);
        break;
    case mtExtraTime:
        // Durdur zeroes the seconds and removes the bars, so the bar of r has to be put back after
        // it. Unlike YenidenBaslat, this keeps m_sirabendeGecikmeSay, so the rule still knows of
        // the earlier delay at its next time-out. With a move time of 10, ten more ticks pass
        // before then.
        Durdur(true);
        BariSifirla(r);
        if (m_geriSayLabel)
            m_geriSayLabel->setText(QString::number(m_oynamaSuresi));
        m_timerHamleSureSay->start(1000);
        break;
    case mtPlayAutomatically:
        // Stopped before the game plays: the move may start the next count-down, which a later
        // stop would kill.
        Durdur(true);
        m_sahip.hamleSuresiOtomatikOyna(m_sureTur);
        break;
    case mtRemoveFromTable:
        Durdur(true);
        m_sahip.hamleSuresiMasadanCikar();
        // The user is leaving the table, so nothing of this object is touched after the call and a
        // message from the rule is not shown.
        return;
    default:
        // Any other decision leaves the timer running with the count at its limit, so the rule is
        // asked again each second.
        break;
    }
    if (!mesaj.isEmpty())
        m_sahip.hamleSuresiUyarisi(mesaj, diyalog);
}

// ================================================================ the own-turn sound

void TMasaHamleSuresi::SiraSinyali(bool siraBende)
{
    if (!siraBende)
        return;
    // Vibration is an empty operation on this platform.
    if (m_sesliSira)
        SesliSiraCal();
}

void TMasaHamleSuresi::SesliSirayiAyarla(bool deger)
{
    m_sesliSira = deger;
    // Without settings the choice lasts as long as this object.
    if (m_kabuk)
        m_kabuk->DosyayaYazInt(QStringLiteral("SesliSira"), QStringLiteral("Deger"), m_sesliSira ? 1 : 0);
}

void TMasaHamleSuresi::SesHazirla(const QString &sesDosyasi)
{
    QString yol = sesDosyasi;
    if (yol == QLatin1String("-"))
        return;
    if (yol.isEmpty()) {
        // The program's documents folder (DEDO_DOCUMENTS_DIR or the one the settings use).
        const QString klasor = UserDocumentsFolder();
        if (klasor.isEmpty())
            return;
        yol = QDir(klasor).filePath(QStringLiteral("start.wav"));
        // An existing start.wav is kept and played as it is; the resource is written when the file
        // is missing, and if that fails there is no sound.
        if (!QFile::exists(yol)) {
            QDir().mkpath(klasor);
            if (!SaveResourceToFile(QStringLiteral("sirases.wav"), yol))
                return;
        }
    }
    if (!QFile::exists(yol))
        return;
    // Without the media module m_ses stays empty and SesliSiraCal does no more than count.
    if (IOrtamEklentisi *ortam = OrtamEklentisi())
        m_ses = ortam->SesOlustur(yol);
}

void TMasaHamleSuresi::SesliSiraCal()
{
    // Counted before the checks, so sesCalmaSayisi() tells how often the sound was asked for,
    // including times when nothing was heard.
    ++m_sesCalmaSayisi;
    if (!m_ses)
        return;
    // A sound that cannot be played (no audio device, a file it cannot decode) is skipped.
    if (m_ses->Hatali())
        return;
    m_ses->Cal();
}
