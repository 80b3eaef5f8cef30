// The online table surface's turn and time: whose turn it is, the move timer with its time-out
// rule and the own-turn sound, starting and ending a game, and the warning band's Start / New game
// button; the band and the balloon alert themselves are a TMasaUyarilari the surface owns. Member
// functions of TOyunMasasiYuzey (owned by the game frame); main thread only.

#include "tables/OyunMasasiYuzey.h"

#include "tables/OyunMasasiYuzeyOrtak.h"
#include "common/GameCatalogue.h"
#include "common/Rounding.h"
#include "common/UiTexts.h"
#include "protocol/TableOptions.h"
#include "protocol/session/requests/ExtendedRequests.h"
#include "protocol/session/requests/TableRequests.h"
#include "tables/Animasyonlar.h"
#include "tables/IAltYapiKabuk.h"
#include "tables/MasaArkaPlani.h"
#include "tables/MasaUyarilari.h"
#include "tables/TablesLog.h"
#include "tables/YuzeyParcalari.h"
#include "tables/frHediyeGonder.h"
#include "tables/frOyunMasasiNickTik.h"
#include "tables/OfflineOyunMasasiYuzey.h"
#include "tables/frOyunOzellikleriVeMasaAcma.h"
#include "ui/base/Clock.h"
#include "ui/base/Erisilebilirlik.h"
#include "ui/base/ImageWidget.h"
#include "ui/base/LabelWidget.h"
#include "ui/base/RectWidget.h"
#include "ui/controls/MyAnimImage.h"
#include "ui/controls/MyButtonRect.h"
#include "ui/controls/MyEdit.h"
#include "ui/controls/MyProgressBar.h"
#include "ui/controls/SohbetBalonu.h"
#include "ui/controls/YazismaAlani.h"
#include "ui/dialogs/DmMyDialog.h"
#include "ui/dialogs/OnayOdagi.h"
#include "ui/plus/OrtamEklentisi.h"

#include <QDir>
#include <QEvent>
#include <QFile>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QTimer>
#include <QStandardPaths>
#include <QUrl>

#include <algorithm>
#include <cmath>

using namespace oyunmasasiyuzey;

// ================================================================ balloon alert

// The notices exist from the end of the surface's building until its end.
void TOyunMasasiYuzey::BalonUyariGoster(const QString &mesaj, int sure)
{
    if (m_uyarilar)
        m_uyarilar->BalonGoster(mesaj, sure);
}

void TOyunMasasiYuzey::BalonUyariGizle()
{
    if (m_uyarilar)
        m_uyarilar->BalonGizle();
}

bool TOyunMasasiYuzey::BalonUyariGosterimde() const { return m_uyarilar && m_uyarilar->BalonGosterimde(); }
QString TOyunMasasiYuzey::BalonUyariYazisi() const { return m_uyarilar ? m_uyarilar->BalonYazisi() : QString(); }

// ================================================================ turn, move timer, start

bool TOyunMasasiYuzey::SiraBendeMi(bool oyunBaslamasinaBak) const
{
    if (!m_baglanti || m_baglanti->OyuncuMuyum() != 1 || m_siraKimde != m_baglanti->MasadakiYerim())
        return false;
    return !oyunBaslamasinaBak || GetOyunBasladi();
}

bool TOyunMasasiYuzey::SiraEsimdeMi() const
{
    return m_kabuk && m_siraKimde == m_kabuk->EsiminGercekYerNosunuVer();
}

bool TOyunMasasiYuzey::HamleYapabilirmiyim() const { return SiraBendeMi(true) && OyuncuSayisiTamMi(); }

void TOyunMasasiYuzey::setBatakEsliIhaleyiAlan(int gercekYerNo)
{
    if (m_oyunNo == xxBatak && m_masaOzellik.esli == 1 && m_masaOzellik.ihaleli == 1)
        m_esliBatakIhaleyiAlan = gercekYerNo;
}

void TOyunMasasiYuzey::SetKatsayiArttir()
{
    if (m_katsayi < 255)
        ++m_katsayi;
}

bool TOyunMasasiYuzey::SetSiraKimde(uint8_t gercekYerNo, TOynamaSureTur sureTur, ui::LabelWidget *geriSayLabel)
{
    if (gercekYerNo >= m_kackisilik)
        return false;
    m_siraKimde = gercekYerNo;
    if (OyuncuSayisiTamMi() && GetOyunBasladi()) {
        SureBarBaslat(sureTur, geriSayLabel);
        SignalOwnTurn();
    }
    return SiraBendeMi(false);
}

void TOyunMasasiYuzey::AdvanceTurn()
{
    const bool dort = m_kackisilik == 4;
    switch (m_siraKimde) {
    case 0:
        m_siraKimde = dort ? 3 : 1;
        break;
    case 1:
        m_siraKimde = dort ? 2 : 0;
        break;
    case 2:
        m_siraKimde = 0;
        break;
    case 3:
        m_siraKimde = 1;
        break;
    default:
        break;
    }
}

TSiraGecisi TOyunMasasiYuzey::SirayiGecir(TOynamaSureTur sureTur, ui::LabelWidget *geriSayLabel)
{
    AdvanceTurn();
    if (OyuncuSayisiTamMi() && GetOyunBasladi()) {
        SureBarBaslat(sureTur, geriSayLabel);
        SignalOwnTurn();
    }
    return TSiraGecisi{SiraBendeMi(false), m_siraKimde};
}

void TOyunMasasiYuzey::SureBarBaslat(TOynamaSureTur sureTur, ui::LabelWidget *geriSayLabel)
{
    SureBariniDurdur(true);
    m_sureTur = sureTur;
    m_geriSayLabel = geriSayLabel;
    m_saniyeSay = 0;
    m_sirabendeGecikmeSay = 0;
    m_oynamaSuresi = std::max(1, MoveTimeSeconds(m_oyunNo, sureTur));
    if (m_geriSayLabel)
        m_geriSayLabel->setText(QString::number(m_oynamaSuresi));
    if (TSkorNick *r = skorNick(GercekYeriEkranaCevir(m_siraKimde))) {
        r->SureBarGoster(true);
        if (r->bar()) {
            r->bar()->setValue(0);
            r->bar()->setMax(float(m_oynamaSuresi));
        }
    }
    m_timerHamleSureSay->start(1000);
}

void TOyunMasasiYuzey::YarimdiOyuncuGeldiSureBariniBaslat()
{
    m_saniyeSay = 0;
    m_sirabendeGecikmeSay = 0;
    if (m_geriSayLabel)
        m_geriSayLabel->setText(QString::number(m_oynamaSuresi));
    if (TSkorNick *r = skorNick(GercekYeriEkranaCevir(m_siraKimde))) {
        r->SureBarGoster(true);
        if (r->bar()) {
            r->bar()->setValue(0);
            r->bar()->setMax(float(m_oynamaSuresi));
        }
    }
    m_timerHamleSureSay->start(1000);
    SignalOwnTurn();
}

void TOyunMasasiYuzey::SureBariniDurdur(bool ekrandanKaldir)
{
    m_timerHamleSureSay->stop();
    m_saniyeSay = 0;
    if (!ekrandanKaldir)
        return;
    for (int i = 0; i < m_kackisilik; ++i)
        if (TSkorNick *r = m_skorNickler[size_t(i)]; r && r->GetSureBarGosterimde())
            r->SureBarGoster(false);
}

void TOyunMasasiYuzey::TimerlariDurdur()
{
    for (ui::Timer *t : {m_timerHamleSureSay.get(), m_ozelIptalTimer.get()})
        if (t)
            t->stop();
    if (m_uyarilar)
        m_uyarilar->BalonSayaciniDurdur();
}

bool TOyunMasasiYuzey::sureSayiyor() const { return m_timerHamleSureSay && m_timerHamleSureSay->isActive(); }

void TOyunMasasiYuzey::HandleMoveTimer()
{
    ++m_saniyeSay;
    if (m_geriSayLabel)
        m_geriSayLabel->setText(QString::number(m_oynamaSuresi - m_saniyeSay));
    TSkorNick *r = skorNick(GercekYeriEkranaCevir(m_siraKimde));
    if (r && r->bar())
        r->bar()->setValue(r->bar()->Value() + 1);
    if (m_saniyeSay < m_oynamaSuresi)
        return;
    QString mesaj;
    bool diyalog = false;
    const int karar = DecideMoveTimeout(m_oyunNo, m_sureTur, SiraBendeMi(true), m_sirabendeGecikmeSay,
                                        m_toplamGecikmeSay, mesaj, diyalog, false);
    switch (karar) {
    case mtStopBar:
        SureBariniDurdur(true);
        break;
    case mtExtraTime:
        SureBariniDurdur(true);
        if (r) {
            r->SureBarGoster(true);
            if (r->bar()) {
                r->bar()->setValue(0);
                r->bar()->setMax(float(m_oynamaSuresi));
            }
        }
        if (m_geriSayLabel)
            m_geriSayLabel->setText(QString::number(m_oynamaSuresi));
        m_timerHamleSureSay->start(1000);
        break;
    case mtPlayAutomatically:
        SureBariniDurdur(true);
        if (m_kabuk)
            m_kabuk->OyunIsleri().RaiseGameEvent(aeOtomatikOyna, MoveTimeKindName(m_sureTur), QString());
        break;
    case mtRemoveFromTable:
        SureBariniDurdur(true);
        if (IOyunMasasiYuzeyKancalari *o = oda())
            o->masadanAtildiklarimaEkle(m_masano);
        MasadanAyril(false, GetUiText(462));
        return;
    default:
        break;
    }
    if (!mesaj.isEmpty()) {
        if (diyalog)
            Ipucu(mesaj, 4000, 2);
        else
            BalonUyariGoster(mesaj, 3000);
    }
}

bool TOyunMasasiYuzey::KalanSureGeldi(uint8_t gercekYerNo, int kalanSaniye)
{
    if (gercekYerNo >= m_kackisilik || gercekYerNo != m_siraKimde || !sureSayiyor() || kalanSaniye < 0 ||
        kalanSaniye > m_oynamaSuresi) {
        qCDebug(lcTables) << "move time for seat" << gercekYerNo << "ignored";
        return false;
    }
    m_saniyeSay = m_oynamaSuresi - kalanSaniye;
    if (m_geriSayLabel)
        m_geriSayLabel->setText(QString::number(kalanSaniye));
    TSkorNick *r = skorNick(GercekYeriEkranaCevir(m_siraKimde));
    if (r && r->bar())
        r->bar()->setValue(float(m_saniyeSay));
    return true;
}

void TOyunMasasiYuzey::SignalOwnTurn()
{
    if (!SiraBendeMi(false))
        return;
    // Vibration is an empty operation on this platform.
    if (m_sesliSira)
        SesliSiraCal();
}

void TOyunMasasiYuzey::SesHazirla()
{
    QString yol = m_secenek.sesDosyasi;
    if (yol == QLatin1String("-"))
        return;
    if (yol.isEmpty()) {
        const QString klasor = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
        if (klasor.isEmpty())
            return;
        yol = QDir(klasor).filePath(QStringLiteral("start.wav"));
        if (!QFile::exists(yol)) {
            QDir().mkpath(klasor);
            QFile kaynak(QStringLiteral(":/data/sirases.wav"));
            QFile hedef(yol);
            if (!kaynak.open(QIODevice::ReadOnly) || !hedef.open(QIODevice::WriteOnly)) {
                qCWarning(lcTables) << "turn sound not written:" << hedef.errorString();
                return;
            }
            const QByteArray veri = kaynak.read(4 * 1024 * 1024);
            if (hedef.write(veri) != veri.size()) {
                qCWarning(lcTables) << "turn sound not written:" << hedef.errorString();
                hedef.remove();
                return;
            }
        }
    }
    if (!QFile::exists(yol))
        return;
    if (IOrtamEklentisi *ortam = OrtamEklentisi())
        m_ses = ortam->SesOlustur(yol);
}

void TOyunMasasiYuzey::SesliSiraCal()
{
    ++m_sesCalmaSayisi;
    if (!m_ses)
        return;
    // A sound that cannot be played (no audio device, a file it cannot decode) is skipped.
    if (m_ses->Hatali())
        return;
    m_ses->Cal();
}

void TOyunMasasiYuzey::SetOyunBasladi()
{
    m_esliBatakIhaleyiAlan = -1;
    const bool onceden = m_masaOzellik.oyunbasladi == 1;
    m_durum->SetOyunBasladi(true);
    m_sirabendeGecikmeSay = 0;
    m_toplamGecikmeSay = 0;
    if (!onceden)
        UyariBandiGizle();
}

void TOyunMasasiYuzey::SetOyunBitti()
{
    m_esliBatakIhaleyiAlan = -1;
    m_durum->SetOyunBasladi(false);
    HediyeleriSifirla();
    SureBariniDurdur(true);
    UyariBandiGizle();
    if (!OyuncuMuyum())
        BalonUyariGoster(GetUiText(529), 2500);
    else if (OyuncuSayisiTamMi())
        UyariBandiGoster(2, QString());
}

void TOyunMasasiYuzey::YarimOyunuSifirla()
{
    SureBariniDurdur(true);
    m_durum->SetOyunBasladi(false);
    m_esliBatakIhaleyiAlan = -1;
    HediyeleriSifirla();
    UyariBandiGizle();
}

void TOyunMasasiYuzey::OyunOzellikDegistirmeZamaniniIsaretle() { m_oyunOzellikDegistirmeZaman = Simdi(); }

// ---------------------------------------------------------------- warning band

void TOyunMasasiYuzey::UyariBandiGoster(uint8_t butonTur, const QString &Mesaj)
{
    if (m_uyarilar)
        m_uyarilar->BantGoster(butonTur, Mesaj);
}

void TOyunMasasiYuzey::UyariBandiGizle()
{
    if (m_uyarilar)
        m_uyarilar->BantGizle();
}

bool TOyunMasasiYuzey::uyariBandiGosterimde() const { return m_uyarilar && m_uyarilar->BantGosterimde(); }
QString TOyunMasasiYuzey::uyariBandiYazisi() const { return m_uyarilar ? m_uyarilar->BantYazisi() : QString(); }
uint8_t TOyunMasasiYuzey::uyariBandiButonTur() const { return m_uyarilar ? m_uyarilar->BantButonTur() : 0; }

void TOyunMasasiYuzey::HandleWarningBandButton()
{
    const uint8_t tur = uyariBandiButonTur();
    if (tur == 1) {
        if (m_oyunOzellikDegistirmeZaman && Simdi() - *m_oyunOzellikDegistirmeZaman < kBaslatBeklemeMs) {
            Ipucu(GetUiText(487), 4000, 1);
            return;
        }
        UyariBandiGizle();
        if (!OyuncuSayisiTamMi())
            return;
        if (IsTavlaOrDama(m_oyunNo)) {
            SetSiraKimde(0, osHamle, nullptr);
            SetOyunBasladi();
            if (m_kabuk)
                m_kabuk->OyunIsleri().RaiseGameEvent(aeOyunuBaslataBastim, QString(), QString());
        }
        Gonder(OyunuBaslatPaketi());
    } else if (tur == 2) {
        if (OyuncuSayisiTamMi()) {
            UyariBandiGoster(0, GetUiText(466));
            Gonder(YeniOyunaBastimPaketi());
        } else {
            UyariBandiGizle();
        }
    }
}
