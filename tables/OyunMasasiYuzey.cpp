#include "tables/OyunMasasiYuzey.h"

#include "common/GameCatalogue.h"
#include "common/Rounding.h"
#include "common/UiTexts.h"
#include "protocol/TableOptions.h"
#include "protocol/session/requests/ExtendedRequests.h"
#include "protocol/session/requests/TableRequests.h"
#include "tables/Animasyonlar.h"
#include "tables/IAltYapiKabuk.h"
#include "tables/MasaArkaPlani.h"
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

namespace {

// The seat map: row = the user's own real seat, entry = the screen seat of each real seat.
constexpr std::array<std::array<uint8_t, 4>, 4> kYerTablosu{{
    {0, 1, 2, 3},
    {1, 0, 3, 2},
    {3, 2, 0, 1},
    {2, 3, 1, 0},
}};

constexpr TAlphaColor kSatirRengi = 0xFFF8F8F8;
constexpr TAlphaColor kSeciliRenk = 0xFF36B8E8;
constexpr TAlphaColor kMesajGeldiRenk = 0xFFFFC038;
constexpr int kSohbetBalonuMs = 6500;
constexpr int kSikayetAraligiMs = 12000;
constexpr int kBaslatBeklemeMs = 14000;
constexpr int kOylamaAraligiMs = 30000;
constexpr int kOzelIptalMs = 20000;
constexpr int kOzelIptalSiniri = 10;
constexpr int kArkaPlanMs = 30000;

// The quick-message rows: UI texts 411 .. 417.
constexpr int kHizliMesajSayisi = 7;

// The chat colours offered in the table's colour menu.
constexpr std::array<TAlphaColor, 10> kRenkler{0xFF000000, 0xFF1E50C8, 0xFFC81E1E, 0xFF1E8C32, 0xFF8C28B4,
                                               0xFFE67814, 0xFF6E6E6E, 0xFF008B8B, 0xFF8B4513, 0xFFDC1478};

// The featured animations first, then the others in order.
std::array<int, animasyonlar::kAnimasyonSayisi> AnimasyonSirasi()
{
    std::array<int, animasyonlar::kAnimasyonSayisi> s{};
    const std::array<int, 4> one{8, 4, 1, 14};
    size_t i = 0;
    for (int n : one)
        s[i++] = n;
    for (int n = 1; n <= animasyonlar::kAnimasyonSayisi; ++n)
        if (std::find(one.begin(), one.end(), n) == one.end())
            s[i++] = n;
    return s;
}

// Text from another user as one plain line: control characters (line breaks included) become
// spaces, and the length is bounded.
QString DuzYazi(const QString &s, int sinir, bool bosluklaDegistir = true)
{
    QString r;
    r.reserve(std::min<qsizetype>(s.size(), sinir));
    for (QChar c : s) {
        if (r.size() >= sinir)
            break;
        const ushort u = c.unicode();
        if (u < 32 || u == 127 || (u >= 0x80 && u < 0xA0) || u == 0x2028 || u == 0x2029) {
            if (bosluklaDegistir)
                r += QLatin1Char(' ');
        }
        else
            r += c;
    }
    return r;
}

// A picture that works as a button.
class TResimDugme : public ui::ImageWidget
{
public:
    TResimDugme(QWidget *parent, const QString &ad, std::function<void()> tiklandi)
        : ui::ImageWidget(parent), m_tiklandi(std::move(tiklandi))
    {
        setObjectName(ad);
        setCursor(Qt::PointingHandCursor);
        setHitTest(true);
        ui::erisimDugmesi(this, ad, [this] { calistir(); });
    }
    void calistir()
    {
        if (m_tiklandi) {
            const std::function<void()> f = m_tiklandi;
            f();
        }
    }

protected:
    void mousePressEvent(QMouseEvent *e) override { e->accept(); }
    void mouseReleaseEvent(QMouseEvent *e) override
    {
        if (e->button() == Qt::LeftButton && rect().contains(e->position().toPoint()))
            calistir();
    }

private:
    std::function<void()> m_tiklandi;
};

} // namespace

// ================================================================ creation

TOyunMasasiYuzey *YeniOyunMasasiYuzey(QObject *AOwner, QWidget *zemin, IAltYapiKabuk *frOyunAltYapi,
                                      IMasaYuzeyBaglantisi *baglanti, const TMasaRec &MasaOzellik, uint8_t Masano,
                                      uint8_t Oyunbasladi, uint8_t SiraKimde, float skorNickBoyutCarpan,
                                      TOyunMasasiYuzeySecenekleri secenekler)
{
    if (!baglanti) {
        qCWarning(lcTables) << "online surface asked for without a connection";
        return nullptr;
    }
    return new TOyunMasasiYuzey(AOwner, zemin, frOyunAltYapi, baglanti, MasaOzellik, Masano, Oyunbasladi, SiraKimde,
                                skorNickBoyutCarpan, std::move(secenekler));
}

TOyunMasasiYuzey *YeniOyunMasasiYuzey(QObject *AOwner, QWidget *zemin, IAltYapiKabuk *frOyunAltYapi,
                                      TDMBaglantiIsleri &dmb, const TMasaRec &MasaOzellik, uint8_t Masano,
                                      uint8_t Oyunbasladi, uint8_t SiraKimde, float skorNickBoyutCarpan,
                                      TOyunMasasiYuzeySecenekleri secenekler)
{
    auto baglanti = std::make_unique<TMasaYuzeyBaglantisi>(dmb);
    TOyunMasasiYuzey *y = YeniOyunMasasiYuzey(AOwner, zemin, frOyunAltYapi, baglanti.get(), MasaOzellik, Masano,
                                              Oyunbasladi, SiraKimde, skorNickBoyutCarpan, std::move(secenekler));
    if (y)
        y->baglantiyiSahiplen(std::move(baglanti));
    return y;
}

void TOyunMasasiYuzey::baglantiyiSahiplen(std::unique_ptr<IMasaYuzeyBaglantisi> b)
{
    if (!b)
        return;
    m_baglanti = b.get();
    m_kendiBaglantim = std::move(b);
}

TOyunMasasiYuzey::TOyunMasasiYuzey(QObject *AOwner, QWidget *zemin, IAltYapiKabuk *frOyunAltYapi,
                                   IMasaYuzeyBaglantisi *baglanti, const TMasaRec &MasaOzellik, uint8_t Masano,
                                   uint8_t Oyunbasladi, uint8_t SiraKimde, float skorNickBoyutCarpan,
                                   TOyunMasasiYuzeySecenekleri secenekler)
    : QWidget(zemin ? zemin : qobject_cast<QWidget *>(AOwner)), m_kabuk(frOyunAltYapi), m_baglanti(baglanti),
      m_secenek(std::move(secenekler))
{
    setObjectName(QStringLiteral("OyunMasasiYuzey"));
    // A see-through layer over the game: presses reach the game; the surface's own controls sit
    // on the zemin above it.
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setAttribute(Qt::WA_NoSystemBackground);
    m_saat = m_secenek.saat ? m_secenek.saat : &ui::systemClock();
    m_zemin = parentWidget();
    m_skorNickBoyutCarpan = skorNickBoyutCarpan > 0 ? skorNickBoyutCarpan : 1.0f;
    if (m_kabuk) {
        XCarpan = m_kabuk->XCarpanVer() > 0 ? m_kabuk->XCarpanVer() : 1.0;
        YCarpan = m_kabuk->YCarpanVer() > 0 ? m_kabuk->YCarpanVer() : 1.0;
        m_kaynakstr = m_kabuk->KaynakStrVer();
        m_oyunNo = m_kabuk->oyunNo();
        m_ekrW = float(m_kabuk->DikeyEkranHVer(false));
        m_ekrH = float(m_kabuk->DikeyEkranWVer(false));
        m_yazirengim = TAlphaColor(uint32_t(m_kabuk->DosyadanOkuInt(QStringLiteral("Renkler"), QStringLiteral("Masa"),
                                                                     int32_t(0xFF000000u))));
        m_titresim = m_kabuk->DosyadanOkuInt(QStringLiteral("Titresim"), QStringLiteral("Deger"), 1) == 1;
        m_sesliSira = m_kabuk->DosyadanOkuInt(QStringLiteral("SesliSira"), QStringLiteral("Deger"), 1) == 1;
    }
    if ((m_ekrW <= 0 || m_ekrH <= 0) && m_zemin) {
        m_ekrW = float(m_zemin->width());
        m_ekrH = float(m_zemin->height());
    }
    if (m_ekrW <= 0 || m_ekrH <= 0) {
        m_ekrW = float(480 * XCarpan);
        m_ekrH = float(320 * YCarpan);
    }
    m_kackisilik = std::clamp(SeatCount(m_oyunNo), 0, 4);
    m_masaOzellik = MasaOzellik;
    m_masaOzellik.oyunbasladi = Oyunbasladi;
    m_masano = Masano;
    m_siraKimde = SiraKimde;

    m_timerHamleSureSay = m_saat->createTimer(this);
    m_timerHamleSureSay->setHandler([this] { HandleMoveTimer(); });
    m_timerBalonUyari = m_saat->createTimer(this);
    m_timerBalonUyari->setSingleShot(true);
    m_timerBalonUyari->setHandler([this] { BalonUyariGizle(); });
    m_backgroundaGectiTimer = m_saat->createTimer(this);
    m_backgroundaGectiTimer->setSingleShot(true);
    m_backgroundaGectiTimer->setHandler([this] { HandleBackgroundTimer(); });
    m_ozelIptalTimer = m_saat->createTimer(this);
    m_ozelIptalTimer->setHandler([this] { HandlePrivateCancelTimer(); });
    if (m_kackisilik == 4)
        m_ozelIptalTimer->start(kOzelIptalMs);

    SesHazirla();

    if (m_zemin) {
        m_zemin->installEventFilter(this);
        setGeometry(m_zemin->rect());
    } else {
        resize(RoundToInt(m_ekrW), RoundToInt(m_ekrH));
    }
    QWidget *kz = kontrolZemini();

    // The patterned table background under everything on the game frame.
    if (m_kabuk && m_zemin && UsesPatternTableBackground(m_oyunNo))
        m_arkaPlan = AddTableBackgroundLayer(m_zemin, m_kabuk);

    // Top-left menu icon and the play-area settings icon (top right).
    const int ikon = RoundToInt(42 * XCarpan);
    auto *solUst = new TResimDugme(kz, QStringLiteral("solUstImage"), [this] { ToggleRoomTabBar(); });
    solUst->setAccessibleName(QStringLiteral("Menü"));
    solUst->setGeometry(0, 0, ikon, ikon);
    m_solUstImage = solUst;
    auto *ayar = new TResimDugme(kz, QStringLiteral("iROyunAlaniAyar"), [this] { ToggleTableMenu(); });
    ayar->setAccessibleName(GetUiText(405));
    ayar->setImage(Resim(QStringLiteral("ayar") + m_kaynakstr, QSize(ikon, ikon)));
    ayar->setGeometry(RoundToInt(m_ekrW) - ikon, 0, ikon, ikon);
    m_lyOyunAlaniAyar = ayar;

    // Badges, by screen seat, at default places until the game lays the table out.
    const std::array<QPointF, 4> yerler = yuzeyparcalari::VarsayilanRozetYerleri(
            XCarpan, YCarpan, m_ekrW, m_ekrH, m_skorNickBoyutCarpan, float(ikon));
    for (int i = 0; i < m_kackisilik; ++i) {
        TSkorNick *r = RozetKur(kz, uint8_t(i), m_skorNickBoyutCarpan, yerler[size_t(i)]);
        r->AdamiKaldir(false);
        r->SureBarGoster(false);
        m_skorNickler[size_t(i)] = r;
    }

    // Open-chat icon.
    const int sw = RoundToInt(48 * XCarpan);
    auto *sohbetegec = new TResimDugme(kz, QStringLiteral("isohbeteGec"), [this] { OpenTableChat(); });
    sohbetegec->setAccessibleName(QStringLiteral("Masa Sohbeti"));
    sohbetegec->setImage(Resim(QStringLiteral("sohbetegec") + m_kaynakstr, QSize(sw, sw * 40 / 48)));
    sohbetegec->setGeometry(RoundToInt(m_ekrW) - ikon - sw - RoundToInt(4 * XCarpan), RoundToInt(YCarpan), sw,
                            sw * 40 / 48);
    m_isohbeteGec = sohbetegec;

    // Speech balloons: 0 the watchers' (beside the top-left icon), s + 1 screen seat s.
    const auto golge = [this](QWidget *w) {
        if (m_kabuk)
            m_kabuk->GolgeYap(w, 45, 5, 0.6f, 0.2f);
    };
    for (int b = 0; b <= m_kackisilik; ++b) {
        auto *balon = new ui::TSohbetBalonu(kz, XCarpan, YCarpan, b == 0 ? float(ikon + XCarpan) : 0.0f,
                                            b == 0 ? float(YCarpan) : 0.0f, [this](QObject *) { OpenTableChat(); },
                                            0, golge, *m_saat);
        balon->setObjectName(QStringLiteral("SohbetBalonu%1").arg(b));
        m_balonlar[size_t(b)] = balon;
    }
    // Animations and gift pictures.
    for (int i = 0; i < m_kackisilik; ++i) {
        auto *a = new ui::TMyAnimImage(
            kz, 0, 0, QString(), animasyonlar::kKareMs, animasyonlar::kToplamMs, 0, true, XCarpan,
            animasyonlar::kBuyumeSiniri,
            [this](const QString &ad) {
                auto it = m_kareler.constFind(ad);
                if (it != m_kareler.constEnd())
                    return *it;
                const int k = RoundToInt(28 * XCarpan);
                QImage r = Resim(ad + m_kaynakstr, QSize(k, k));
                if (m_kareler.size() < 256)
                    m_kareler.insert(ad, r);
                return r;
            },
            *m_saat);
        a->setObjectName(QStringLiteral("Animasyon%1").arg(i));
        a->setAttribute(Qt::WA_TransparentForMouseEvents);
        m_animasyonlar[size_t(i)] = a;
        auto *h = new ui::ImageWidget(kz);
        h->setObjectName(QStringLiteral("HediyeImage%1").arg(i));
        h->setAttribute(Qt::WA_TransparentForMouseEvents);
        const int hk = RoundToInt(18 * XCarpan);
        h->resize(hk, hk);
        h->hide();
        m_hediyeler[size_t(i)] = h;
        AnimasyonYeriniKoy(uint8_t(i));
        BalonYeriniKoy(uint8_t(i));
    }

    BuildChatPanel();
    BuildTableMenu();
    BuildWarningBand();
    BuildBalloonAlert();

    for (auto &b : m_balonlar)
        if (b)
            b->raise();
    if (m_lyBalonUyari)
        m_lyBalonUyari->raise();
    if (m_lyUyariBandi)
        m_lyUyariBandi->raise();
    if (m_sohbet)
        m_sohbet->raise();
    if (m_lyAyarlarMenusu)
        m_lyAyarlarMenusu->raise();
    m_sohbet->hide();
    SolUstImageAyarla();
    konusmaOzeligiAyarla();
    show();
}

TOyunMasasiYuzey::~TOyunMasasiYuzey()
{
    m_kameralar.reset();
    m_timerHamleSureSay.reset();
    m_timerBalonUyari.reset();
    m_backgroundaGectiTimer.reset();
    m_ozelIptalTimer.reset();
    if (m_zemin)
        m_zemin->removeEventFilter(this);
    if (m_eMesaj)
        m_eMesaj->removeEventFilter(this);
    if (m_ses)
        m_ses->Durdur();
    // The player menu and the gift picker of this table go with it.
    if (TDmMyDialog *d = dialogModulu()) {
        for (int katman : {1, 3}) {
            auto *f = dynamic_cast<TfrMyFrameDialog *>(d->GetFrame(katman, false));
            QWidget *w = f ? f->frame() : nullptr;
            if (qobject_cast<TfrOyunMasasiNickTik *>(w) || qobject_cast<TfrHediyeGonder *>(w))
                d->frYokEt(katman);
        }
    }
    const auto sil = [](auto &p) {
        delete p.data();
        p = nullptr;
    };
    for (auto &a : m_animasyonlar) {
        if (a)
            a->Durdur();
        sil(a);
    }
    for (auto &b : m_balonlar)
        sil(b);
    for (auto &h : m_hediyeler)
        sil(h);
    for (auto &r : m_skorNickler)
        sil(r);
    sil(m_sohbet);
    sil(m_lyAyarlarMenusu);
    sil(m_lyUyariBandi);
    sil(m_lyBalonUyari);
    sil(m_solUstImage);
    sil(m_isohbeteGec);
    sil(m_lyOyunAlaniAyar);
}

// ---------------------------------------------------------------- helpers

QImage TOyunMasasiYuzey::Resim(const QString &ad, const QSize &boyut) const
{
    const qreal dpr = devicePixelRatioF() > 0 ? devicePixelRatioF() : 1.0;
    const QSize piksel = boyut.isValid() ? QSize(std::max(1, RoundToInt(boyut.width() * dpr)),
                                                 std::max(1, RoundToInt(boyut.height() * dpr)))
                                         : boyut;
    if (m_secenek.resimYukle)
        return m_secenek.resimYukle(ad, piksel);
    return m_kabuk ? m_kabuk->KaynakResmiVer(ad, piksel) : QImage();
}

qint64 TOyunMasasiYuzey::Simdi() const { return m_saat->nowMs(); }

TDmMyDialog *TOyunMasasiYuzey::dialogModulu() const { return m_kabuk ? m_kabuk->MyDialog() : nullptr; }

void TOyunMasasiYuzey::Gonder(TStreamPtr s)
{
    if (m_baglanti && s)
        m_baglanti->Gonder(std::move(s));
}

void TOyunMasasiYuzey::Ipucu(const QString &mesaj, int sure, int katman)
{
    m_sonIpucu = mesaj;
    if (TDmMyDialog *d = dialogModulu())
        d->MyShowHint(mesaj, sure, ztZemineTiklanincaBeniYokEt, katman);
}

void TOyunMasasiYuzey::Onayla(const QString &mesaj, int sure, const QString &id, int katman)
{
    m_sonOnay = id;
    if (TDmMyDialog *d = dialogModulu()) {
        d->MyMsgdialog(mesaj, sure, id, this,
                       [this](const QString &i, TDialogResult_ sonuc) { HandleSurfaceDialogResult(i, sonuc == drTamam); },
                       katman);
        if (id == QLatin1String("mdCikis")) // leaving the table: Cancel first
            IptalOdakli(d, katman);
    }
}

bool TOyunMasasiYuzey::eventFilter(QObject *nesne, QEvent *olay)
{
    if (nesne == m_zemin && olay->type() == QEvent::Resize) {
        setGeometry(m_zemin->rect());
        if (m_sohbet)
            m_sohbet->setGeometry(m_zemin->rect());
    }
    if (olay->type() == QEvent::KeyPress && m_eMesaj && nesne == static_cast<QObject *>(m_eMesaj.data())) {
        auto *k = static_cast<QKeyEvent *>(olay);
        if (k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter) {
            SendTableChatLine(m_eMesaj->text());
            return true;
        }
    }
    return QWidget::eventFilter(nesne, olay);
}

// ================================================================ seats and players

void TOyunMasasiYuzey::YerDonusumDizisiAyarla(uint8_t benimYerNo)
{
    if (benimYerNo != 0 && benimYerNo < 4)
        m_yerDonusum = kYerTablosu[benimYerNo];
}

uint8_t TOyunMasasiYuzey::GercekYeriEkranaCevir(uint8_t gercekYer) const
{
    return gercekYer < 4 ? m_yerDonusum[gercekYer] : 0;
}

uint8_t TOyunMasasiYuzey::EkraniGercekYereCevir(uint8_t EkranYerNo) const
{
    if (EkranYerNo > 3)
        return 0;
    for (uint8_t r = 0; r < 4; ++r)
        if (m_yerDonusum[r] == EkranYerNo)
            return r;
    return 0;
}

QWidget *TOyunMasasiYuzey::kontrolZemini() { return m_zemin ? m_zemin.data() : static_cast<QWidget *>(this); }

TSkorNick *TOyunMasasiYuzey::RozetKur(QWidget *zemin, uint8_t ekranYerNo, float boyutCarpan, QPointF yer)
{
    return yuzeyparcalari::RozetKur(
            zemin, m_kabuk, ekranYerNo, [this](TSkorNick *, const QString &, uint8_t s) { HandleBadgeClick(s); },
            boyutCarpan, m_secenek.resimYukle, yer);
}

TSkorNick *TOyunMasasiYuzey::skorNick(uint8_t EkranYerNo) const
{
    return EkranYerNo < m_kackisilik ? m_skorNickler[EkranYerNo].data() : nullptr;
}

void TOyunMasasiYuzey::AdamiOturt(uint8_t GercekYerNo, const QString &Nick, int ikonNo)
{
    if (GercekYerNo >= m_kackisilik)
        return;
    TSkorNick *r = skorNick(GercekYeriEkranaCevir(GercekYerNo));
    if (!r)
        return;
    const QString skor = GetOyunBasladi() ? QString::number(r->getSkor()) : QStringLiteral("0");
    r->AdamiOturt(Nick, ikonNo, skor);
}

void TOyunMasasiYuzey::AdamiKaldir(const QString &Nick, bool skoraElleme)
{
    for (int i = 0; i < m_kackisilik; ++i) {
        TSkorNick *r = m_skorNickler[size_t(i)];
        if (r && r->GetNick() == Nick) {
            r->AdamiKaldir(skoraElleme);
            return;
        }
    }
}

void TOyunMasasiYuzey::IkonunuDegistir(const QString &Nick, int ikonNo)
{
    for (int i = 0; i < m_kackisilik; ++i) {
        TSkorNick *r = m_skorNickler[size_t(i)];
        if (r && r->GetNick() == Nick) {
            r->IkonunuDegistir(ikonNo);
            return;
        }
    }
}

QString TOyunMasasiYuzey::NickVer(uint8_t gercekYerNo) const
{
    if (gercekYerNo >= m_kackisilik)
        return {};
    TSkorNick *r = skorNick(GercekYeriEkranaCevir(gercekYerNo));
    return r ? r->GetNick() : QString();
}

uint8_t TOyunMasasiYuzey::NickEkranYerNoVer(const QString &Nicki) const
{
    if (Nicki.isEmpty())
        return kYerYok;
    for (int i = 0; i < m_kackisilik; ++i) {
        TSkorNick *r = m_skorNickler[size_t(i)];
        if (r && r->GetNick() == Nicki)
            return uint8_t(i);
    }
    return kYerYok;
}

int TOyunMasasiYuzey::OyuncuSayisiVer() const
{
    int n = 0;
    for (int i = 0; i < m_kackisilik; ++i)
        if (m_skorNickler[size_t(i)] && !m_skorNickler[size_t(i)]->GetNick().isEmpty())
            ++n;
    return n;
}

bool TOyunMasasiYuzey::OyuncuMuyum() const { return m_baglanti && m_baglanti->OyuncuMuyum() == 1; }

uint8_t TOyunMasasiYuzey::BenimYerNoyuVer() const
{
    return m_baglanti && m_baglanti->OyuncuMuyum() != 0 ? m_baglanti->MasadakiYerim() : kYerYok;
}

void TOyunMasasiYuzey::MasaNickleriniAyarla(const QStringList &nickler)
{
    m_masaNickleri.clear();
    for (const QString &n : nickler)
        MasayaNickEkle(n);
    NickListesiniCiz();
}

void TOyunMasasiYuzey::MasayaNickEkle(const QString &nick)
{
    const QString n = DuzYazi(nick, 32, false);
    if (n.isEmpty() || m_masaNickleri.contains(n) || (m_baglanti && n == m_baglanti->Nickim()) ||
        m_masaNickleri.size() >= 64)
        return;
    m_masaNickleri << n;
    NickListesiniCiz();
}

void TOyunMasasiYuzey::MasadanNickCikar(const QString &nick)
{
    m_masaNickleri.removeAll(nick);
    NickListesiniCiz();
}

int32_t TOyunMasasiYuzey::MasaKisisininPuani(const QString &nick) const
{
    if (m_baglanti && nick == m_baglanti->Nickim())
        return m_baglanti->Puanim();
    const IOyunOturumu *o = m_kabuk ? m_kabuk->DMBaglantiIsleri() : nullptr;
    return o ? o->NickListesiPuanVer(nick) : 0;
}

QStringList TOyunMasasiYuzey::masaKisileriSirali() const
{
    QStringList l;
    if (m_baglanti && !m_baglanti->Nickim().isEmpty())
        l << m_baglanti->Nickim();
    l << m_masaNickleri;
    l.removeDuplicates();
    // As in the room: by points (highest first) or by nick, ties by nick.
    std::stable_sort(l.begin(), l.end(), [this](const QString &a, const QString &b) {
        if (m_nickSirasi == TNickSirasi::Puan) {
            const int32_t pa = MasaKisisininPuani(a), pb = MasaKisisininPuani(b);
            if (pa != pb)
                return pa > pb;
        }
        return QString::localeAwareCompare(a, b) < 0;
    });
    return l;
}

void TOyunMasasiYuzey::MasaNickListesiniSirala(TNickSirasi sira)
{
    m_nickSirasi = sira;
    NickListesiniCiz();
}

void TOyunMasasiYuzey::NickListesiniCiz()
{
    if (!m_nickListesi)
        return;
    // A row of the two sort buttons, then one row per person with his points; a tap on a person
    // opens his player menu.
    for (QObject *o : m_nickListesi->children())
        if (auto *w = qobject_cast<QWidget *>(o)) {
            w->hide();
            w->deleteLater();
        }
    const QStringList satirlar = masaKisileriSirali();
    // Rows of 26 units, smaller (down to 14 pixels) when the people would not fit otherwise.
    const int satirSayisi = int(satirlar.size()) + 1;
    const int h = std::clamp(m_nickListesi->height() / std::max(1, satirSayisi), std::min(14, RoundToInt(26 * YCarpan)),
                             std::max(8, RoundToInt(26 * YCarpan)));
    const int W = m_nickListesi->width();
    const int font = std::min(RoundToInt(12 * YCarpan), std::max(8, h * 2 / 3));
    const int puanW = std::max(1, RoundToInt(46 * XCarpan));
    const auto siraDugmesi = [&](const QString &baslik, const QString &ad, TNickSirasi sira, int x, int w) {
        auto *b = new TMyButtonRect(baslik, ad, 0, TMyButtonRectTur::brtButton, m_nickListesi, ui::Align::None,
                                    Qt::AlignCenter, font, 0, kSatirRengi, kSeciliRenk, kMesajGeldiRenk,
                                    [this, sira](QObject *, int, const QString &) { MasaNickListesiniSirala(sira); },
                                    false, false, QString());
        b->setAccessibleName(baslik);
        b->SetSeciliyim(m_nickSirasi == sira);
        b->setGeometry(x, 0, w, h);
        b->show();
    };
    siraDugmesi(QStringLiteral("Nick"), QStringLiteral("NickSirala"), TNickSirasi::Nick, 0, W - puanW - 1);
    siraDugmesi(QStringLiteral("Puan"), QStringLiteral("PuanSirala"), TNickSirasi::Puan, W - puanW, puanW);
    const int sigan = std::max(0, m_nickListesi->height() / h - 1);
    for (int i = 0; i < satirlar.size() && i < sigan; ++i) {
        const QString nick = satirlar[i];
        const QString puan = QString::number(MasaKisisininPuani(nick));
        auto *b = new TMyButtonRect(nick, QStringLiteral("NickSatir%1").arg(i), i, TMyButtonRectTur::brtListeElamani,
                                    m_nickListesi, ui::Align::None, Qt::AlignLeft | Qt::AlignVCenter, font,
                                    RoundToInt(4 * XCarpan), kSatirRengi, kSeciliRenk, kMesajGeldiRenk,
                                    [this, nick](QObject *, int, const QString &) { HandleTableNickListAction(nick); },
                                    false, false, QString());
        b->setAccessibleName(nick + QStringLiteral(", ") + puan + QStringLiteral(" puan"));
        b->setGeometry(0, (i + 1) * h, W, h);
        b->show();
        auto *p = new ui::LabelWidget(b);
        p->setObjectName(QStringLiteral("NickPuan%1").arg(i));
        p->setText(puan);
        p->setFontSize(font);
        p->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        p->setGeometry(W - puanW - RoundToInt(4 * XCarpan), 0, puanW, h);
        p->setAttribute(Qt::WA_TransparentForMouseEvents);
        p->show();
    }
}

void TOyunMasasiYuzey::HandleTableNickListAction(const QString &nick)
{
    if (m_eMesaj && m_eMesaj->hasFocus())
        m_eMesaj->clearFocus();
    if (m_baglanti && nick == m_baglanti->Nickim() && m_baglanti->BenMisafirmiyim())
        return;
    ShowNickMenu(nick);
}

// ================================================================ scores and badges

void TOyunMasasiYuzey::SkoruYenile(uint8_t gercekYerNo, const QString &skor)
{
    if (gercekYerNo >= m_kackisilik)
        return;
    if (TSkorNick *r = skorNick(GercekYeriEkranaCevir(gercekYerNo)))
        r->setSkor(skor);
}

int32_t TOyunMasasiYuzey::SkoruVer(uint8_t gercekYerNo) const
{
    if (gercekYerNo >= m_kackisilik)
        return kSkorYok;
    TSkorNick *r = skorNick(GercekYeriEkranaCevir(gercekYerNo));
    return r ? r->getSkor() : kSkorYok;
}

void TOyunMasasiYuzey::SkoraEkle(uint8_t gercekYerNo, int32_t eklenecek, bool sifirdanKucukOlmasin)
{
    if (gercekYerNo >= m_kackisilik)
        return;
    if (TSkorNick *r = skorNick(GercekYeriEkranaCevir(gercekYerNo)))
        r->skoraEkle(eklenecek, sifirdanKucukOlmasin);
}

float TOyunMasasiYuzey::SkorNickBoyutunuVer(bool yatayMi, bool barliMi, bool genislikMi) const
{
    TSkorNick *r = skorNick(0);
    return r ? r->boyutunuVer(yatayMi, barliMi, genislikMi) : 0.0f;
}

float TOyunMasasiYuzey::SkorNickGetPosX(uint8_t e) const
{
    TSkorNick *r = skorNick(e);
    return r ? r->GetPosX() : 0.0f;
}

float TOyunMasasiYuzey::SkorNickGetPosY(uint8_t e) const
{
    TSkorNick *r = skorNick(e);
    return r ? r->GetPosY() : 0.0f;
}

void TOyunMasasiYuzey::SkorNickSetPosX(uint8_t e, float X)
{
    if (TSkorNick *r = skorNick(e)) {
        r->SetPosX(X);
        BalonYeriniKoy(e);
        AnimasyonYeriniKoy(e);
    }
}

void TOyunMasasiYuzey::SkorNickSetPosY(uint8_t e, float Y)
{
    if (TSkorNick *r = skorNick(e)) {
        r->SetPosY(Y);
        BalonYeriniKoy(e);
        AnimasyonYeriniKoy(e);
    }
}

void TOyunMasasiYuzey::SkorNickSetPosXY(uint8_t e, float X, float Y)
{
    if (TSkorNick *r = skorNick(e)) {
        r->SetPosXY(X, Y);
        BalonYeriniKoy(e);
        AnimasyonYeriniKoy(e);
    }
}

void TOyunMasasiYuzey::SkorNickSetVisible(uint8_t e, bool gorunur)
{
    TSkorNick *r = skorNick(e);
    if (!r)
        return;
    r->setVisible(gorunur);
    if (!gorunur && m_balonlar[size_t(e) + 1])
        m_balonlar[size_t(e) + 1]->hide();
}

void TOyunMasasiYuzey::SkorNickIsiklandir(uint8_t e)
{
    for (int i = 0; i < m_kackisilik; ++i)
        if (TSkorNick *r = m_skorNickler[size_t(i)])
            r->SiraIsigiGoster(i == e);
}

void TOyunMasasiYuzey::SetHitTestElemanlar(bool deger)
{
    for (auto &r : m_skorNickler)
        if (r)
            r->SetHitTest(deger);
    for (auto &b : m_balonlar)
        if (b)
            b->setAttribute(Qt::WA_TransparentForMouseEvents, !deger);
    for (QWidget *w : {static_cast<QWidget *>(m_solUstImage.data()), m_isohbeteGec.data(), m_lyOyunAlaniAyar.data()})
        if (w)
            w->setAttribute(Qt::WA_TransparentForMouseEvents, !deger);
}

bool TOyunMasasiYuzey::SkorNickBariGosterimdeMi(uint8_t e) const
{
    TSkorNick *r = skorNick(e);
    return r && r->GetSureBarGosterimde();
}

void TOyunMasasiYuzey::SetSkorNickNickFontColor(TAlphaColor renk)
{
    for (auto &r : m_skorNickler)
        if (r)
            r->SetNickFontColor(renk);
}

void TOyunMasasiYuzey::SetSkorNickSkorFontColor(TAlphaColor renk)
{
    for (auto &r : m_skorNickler)
        if (r)
            r->SetSkorFontColor(renk);
}

void TOyunMasasiYuzey::SkorNickleriYeniCarpanlaBastanCiz(float boyutCarpan)
{
    // Badges are built at their size factor once; a factor of 1 given at creation is replaced.
    if (boyutCarpan <= 0 || m_skorNickBoyutCarpan != 1.0f)
        return;
    m_skorNickBoyutCarpan = boyutCarpan;
    QWidget *kz = kontrolZemini();
    for (int i = 0; i < m_kackisilik; ++i) {
        TSkorNick *eski = m_skorNickler[size_t(i)];
        if (!eski)
            continue;
        TSkorNick *r = RozetKur(kz, uint8_t(i), boyutCarpan, QPointF(eski->GetPosX(), eski->GetPosY()));
        if (eski->GetNick().isEmpty())
            r->AdamiKaldir(false);
        else
            r->AdamiOturt(eski->GetNick(), eski->ikonNo(), eski->skorYazisi());
        r->SureBarGoster(eski->GetSureBarGosterimde());
        r->SiraIsigiGoster(eski->SiraIsigiGosterimde());
        r->setVisible(!eski->isHidden());
        delete eski;
        m_skorNickler[size_t(i)] = r;
    }
}

// ---------------------------------------------------------------- places of balloons and pictures

void TOyunMasasiYuzey::BalonYeriniKoy(uint8_t s)
{
    TSkorNick *r = skorNick(s);
    ui::TSohbetBalonu *b = s < 4 ? m_balonlar[size_t(s) + 1].data() : nullptr;
    if (!r || !b)
        return;
    const float W = float(85 * XCarpan);
    const float H = float(27 * YCarpan);
    const float bx = r->GetPosX();
    const float by = r->GetPosY();
    const float bw = r->boyutunuVer(true, false, true);
    const float bh = r->boyutunuVer(true, false, false);
    float x = 0, y = 0;
    if (s <= 1) {
        x = bx + (bw - W) / 2;
        y = by + (bh - H) / 2;
    } else if (s == 2) {
        x = bx + float(XCarpan);
        y = by + (bw - H) / 2;
    } else {
        x = bx + bh - W - float(XCarpan);
        y = by + (bw - H) / 2;
    }
    b->move(RoundToInt(x), RoundToInt(y));
}

void TOyunMasasiYuzey::AnimasyonYeriniKoy(uint8_t s)
{
    TSkorNick *r = skorNick(s);
    if (!r)
        return;
    const float bx = r->GetPosX();
    const float by = r->GetPosY();
    const float bw = r->boyutunuVer(true, false, true);
    const float vh = r->boyutunuVer(false, false, false);
    float x = 0, y = 0;
    switch (s) {
    case 0:
        x = bx + bw + float(XCarpan);
        y = by - float(19 * YCarpan);
        break;
    case 1:
        x = bx + bw + float(XCarpan);
        y = by + float(2 * YCarpan);
        break;
    case 2:
        x = bx;
        y = by + vh + float(YCarpan);
        break;
    default:
        x = bx - float(28 * XCarpan);
        y = by + vh + float(YCarpan);
        break;
    }
    if (ui::TMyAnimImage *a = m_animasyonlar[s])
        a->move(RoundToInt(x), RoundToInt(y));
    if (ui::ImageWidget *h = m_hediyeler[s])
        h->move(RoundToInt(x), RoundToInt(y));
}

void TOyunMasasiYuzey::AnimasyonSetPosX(uint8_t e, float X)
{
    if (e >= m_kackisilik)
        return;
    if (ui::TMyAnimImage *a = m_animasyonlar[e])
        a->move(RoundToInt(X), a->y());
    if (ui::ImageWidget *h = m_hediyeler[e])
        h->move(RoundToInt(X), h->y());
}

void TOyunMasasiYuzey::AnimasyonSetPosY(uint8_t e, float Y)
{
    if (e >= m_kackisilik)
        return;
    if (ui::TMyAnimImage *a = m_animasyonlar[e])
        a->move(a->x(), RoundToInt(Y));
    if (ui::ImageWidget *h = m_hediyeler[e])
        h->move(h->x(), RoundToInt(Y));
}

void TOyunMasasiYuzey::SetMisafirSohbetBalonuX(float X)
{
    if (m_balonlar[0])
        m_balonlar[0]->move(RoundToInt(X), m_balonlar[0]->y());
}

void TOyunMasasiYuzey::SetMisafirSohbetBalonuY(float Y)
{
    if (m_balonlar[0])
        m_balonlar[0]->move(m_balonlar[0]->x(), RoundToInt(Y));
}

void TOyunMasasiYuzey::SetOyuncuSohbetBalonuX(uint8_t e, float X)
{
    if (e < m_kackisilik && m_balonlar[size_t(e) + 1])
        m_balonlar[size_t(e) + 1]->move(RoundToInt(X), m_balonlar[size_t(e) + 1]->y());
}

void TOyunMasasiYuzey::SetOyuncuSohbetBalonuY(uint8_t e, float Y)
{
    if (e < m_kackisilik && m_balonlar[size_t(e) + 1])
        m_balonlar[size_t(e) + 1]->move(m_balonlar[size_t(e) + 1]->x(), RoundToInt(Y));
}

float TOyunMasasiYuzey::GetSohbetBalonuDeger(uint8_t e, uint8_t Tur) const
{
    if (e >= m_kackisilik || !m_balonlar[size_t(e) + 1])
        return 0;
    const QWidget *b = m_balonlar[size_t(e) + 1];
    switch (Tur) {
    case 1:
        return float(b->x());
    case 2:
        return float(b->y());
    case 3:
        return float(b->width());
    case 4:
        return float(b->height());
    default:
        return 0;
    }
}

ui::TSohbetBalonu *TOyunMasasiYuzey::sohbetBalonu(uint8_t balonNo) const
{
    return balonNo <= m_kackisilik && balonNo < 5 ? m_balonlar[balonNo].data() : nullptr;
}

void TOyunMasasiYuzey::SohbetBalonuGoster(uint8_t balonNo, const QString &mesaj, int sure)
{
    if (balonNo > m_kackisilik || balonNo > 4 || sohbetAcik())
        return;
    if (balonNo != 0) {
        TSkorNick *r = skorNick(uint8_t(balonNo - 1));
        if (!r || r->isHidden())
            return;
    }
    if (ui::TSohbetBalonu *b = m_balonlar[balonNo]) {
        b->SohbetBalonuGoster(DuzYazi(mesaj, 200), std::max(0, sure));
        b->raise();
    }
}

// ---------------------------------------------------------------- icons

float TOyunMasasiYuzey::GetSolUstResimWidth() const { return m_solUstImage ? float(m_solUstImage->width()) : 0; }
float TOyunMasasiYuzey::GetSolUstResimHeight() const { return m_solUstImage ? float(m_solUstImage->height()) : 0; }

void TOyunMasasiYuzey::SolUstImageKucult(float k)
{
    if (!m_solUstImage || k <= 0)
        return;
    const int w = std::max(1, RoundToInt(m_solUstImage->width() * k));
    m_solUstImage->resize(w, w);
}

void TOyunMasasiYuzey::SetSolUstResimXY(float X, float Y)
{
    if (m_solUstImage)
        m_solUstImage->move(RoundToInt(X), RoundToInt(Y));
}

void TOyunMasasiYuzey::OyunAlaniAyarlarImageKucult(float k)
{
    if (!m_lyOyunAlaniAyar || k <= 0)
        return;
    const int w = std::max(1, RoundToInt(m_lyOyunAlaniAyar->width() * k));
    m_lyOyunAlaniAyar->resize(w, w);
}

float TOyunMasasiYuzey::GetSohbetIkonuWidth() const { return m_isohbeteGec ? float(m_isohbeteGec->width()) : 0; }
float TOyunMasasiYuzey::GetSohbetIkonuHeight() const { return m_isohbeteGec ? float(m_isohbeteGec->height()) : 0; }

void TOyunMasasiYuzey::SetSohbetIkonuXY(float X, float Y)
{
    if (!m_isohbeteGec)
        return;
    m_isohbeteGec->move(RoundToInt(X), RoundToInt(Y));
    AltRozetiSohbetIkonundanAyir();
}

void TOyunMasasiYuzey::SetSohbetIkonuWH(float W, float H)
{
    if (!m_isohbeteGec)
        return;
    m_isohbeteGec->resize(std::max(1, RoundToInt(W)), std::max(1, RoundToInt(H)));
    AltRozetiSohbetIkonundanAyir();
}

void TOyunMasasiYuzey::AltRozetiSohbetIkonundanAyir()
{
    // A watcher's chat icon sits in the bottom-left corner, where the bottom badge waits at its
    // first place: the badge moves right of the icon rather than lie under it.
    TSkorNick *r = skorNick(0);
    if (!r || !m_isohbeteGec || !m_isohbeteGec->geometry().intersects(r->geometry()))
        return;
    SkorNickSetPosX(0, r->GetPosX() + float(m_isohbeteGec->geometry().right() + 1 - r->x()) + float(4 * XCarpan));
}

float TOyunMasasiYuzey::GetAyarlarButonuWidth() const
{
    return m_lyOyunAlaniAyar ? float(m_lyOyunAlaniAyar->width()) : 0;
}

float TOyunMasasiYuzey::GetAyarlarButonuHeight() const
{
    return m_lyOyunAlaniAyar ? float(m_lyOyunAlaniAyar->height()) : 0;
}

void TOyunMasasiYuzey::SetAyarlarButonuXY(float X, float Y)
{
    if (m_lyOyunAlaniAyar)
        m_lyOyunAlaniAyar->move(RoundToInt(X), RoundToInt(Y));
}

void TOyunMasasiYuzey::SetVisibleAyarlarButonu(bool deger) { SetAyarlarIkonuVisible(deger); }

void TOyunMasasiYuzey::SetAyarlarButonuOpacity(float deger)
{
    if (auto *w = qobject_cast<ui::ImageWidget *>(m_lyOyunAlaniAyar.data()))
        w->setOpacity(deger);
}

void TOyunMasasiYuzey::SetSohbetButonuOpacity(float deger)
{
    if (auto *w = qobject_cast<ui::ImageWidget *>(m_isohbeteGec.data()))
        w->setOpacity(deger);
}

void TOyunMasasiYuzey::SetSohbetIkonuVisible(bool deger)
{
    if (m_isohbeteGec)
        m_isohbeteGec->setVisible(deger);
}

void TOyunMasasiYuzey::SetAyarlarIkonuVisible(bool deger)
{
    if (m_lyOyunAlaniAyar)
        m_lyOyunAlaniAyar->setVisible(deger);
}

void TOyunMasasiYuzey::OyunKameraIzlemeProc(const QString &Nick, TStreamPtr stream)
{
    if (m_kameralar && stream)
        m_kameralar->OyunKameraIzlemeProc(Nick, *stream);
}

// ---------------------------------------------------------------- cameras

void TOyunMasasiYuzey::KameralarininDurumlariniAyarla(const TKameraIzlemeIzinleri &kameraizinleri)
{
    if (!m_kameralar)
        return;
    const QString ben = m_baglanti ? m_baglanti->Nickim() : QString();
    QList<TMasaKameraOyuncusu> oyuncular;
    for (int s = 0; s < m_kackisilik; ++s) {
        const uint8_t gercek = EkraniGercekYereCevir(uint8_t(s));
        const QString nick = NickVer(gercek);
        if (nick.isEmpty() || nick == ben)
            continue;
        oyuncular.append({nick, gercek < kameraizinleri.size() && kameraizinleri[gercek] == 1});
    }
    m_kameralar->KameralarininDurumlariniAyarla(oyuncular);
}

void TOyunMasasiYuzey::OyuncuOlduKameraDurumAyarla(const QString &Nicki)
{
    if (m_kameralar)
        m_kameralar->OyuncuOlduKameraDurumAyarla(Nicki);
}

void TOyunMasasiYuzey::BuNickKameraDurumAyarla(const QString &Nicki, uint8_t deger, bool nickCikti,
                                               const QString &Mesaj, TAlphaColor renk)
{
    if (!m_kameralar || !m_kameralar->BuNickKameraDurumAyarla(Nicki, deger, nickCikti) || Mesaj.isEmpty())
        return;
    const QString yazi = Nicki + QStringLiteral(" ") + Mesaj;
    BalonUyariGoster(yazi, 3000);
    SohbetAlaninaYaz(yazi, renk);
}

void TOyunMasasiYuzey::IzleCevapTamamGeldi(const QString &Nicki)
{
    if (m_kameralar)
        m_kameralar->IzleCevapTamamGeldi(Nicki);
}

void TOyunMasasiYuzey::BeniIzleyeveyaIptaleBasti(const QString &Nicki, bool izle)
{
    if (m_kameralar)
        m_kameralar->BeniIzleyeveyaIptaleBasti(Nicki, izle);
}

void TOyunMasasiYuzey::MasadakilereAciksaKapat(bool kameraAciksaKapat)
{
    if (m_kameralar)
        m_kameralar->MasadakilereAciksaKapat(kameraAciksaKapat);
}

void TOyunMasasiYuzey::SonradanMasaSahibiKameraGorunurlukAyarla()
{
    if (m_kameralar)
        m_kameralar->GorunurlukAyarla(true);
}

void TOyunMasasiYuzey::SolUstImageAyarla()
{
    if (!m_solUstImage)
        return;
    const bool sekmeler = odaSekmeleriGosterimde();
    const bool mesaj = !sekmeler && oda() && oda()->odaSekmesindeMesajVar();
    QString ad;
    if (sekmeler)
        ad = QStringLiteral("menu_icon_b");
    else if (mesaj && m_kabuk && !m_kabuk->MasaGorunumu().solUstIkonMesajGeldiFarkliKaynakIsmi.isEmpty())
        ad = m_kabuk->MasaGorunumu().solUstIkonMesajGeldiFarkliKaynakIsmi + m_kabuk->KaynakStrVer2();
    else if (mesaj)
        ad = QStringLiteral("menu_icon_r");
    else if (m_kabuk && !m_kabuk->MasaGorunumu().solUstIkonDuzFarkliKaynakIsmi.isEmpty())
        ad = m_kabuk->MasaGorunumu().solUstIkonDuzFarkliKaynakIsmi + m_kabuk->KaynakStrVer2();
    else
        ad = QStringLiteral("menu_icon_g");
    if (ad == m_solUstKaynakStr)
        return;
    const int w = std::max(1, m_solUstImage->width());
    m_solUstImage->setImage(Resim(ad + (ad.startsWith(QLatin1String("menu_icon")) ? m_kaynakstr : QString()),
                                  QSize(w, w)));
    m_solUstImage->setVisible(true);
    const bool ilk = m_solUstKaynakStr.isEmpty();
    // A message arriving on another tab only turns the icon red; the menu stays as it is.
    const bool sadeceMesaj = !sekmeler && mesaj && !m_solUstKaynakStr.startsWith(QLatin1String("menu_icon_b"));
    m_solUstKaynakStr = ad;
    if (ilk || sadeceMesaj)
        return;
    if (sekmeler)
        ShowTableMenu(1);
    else if (m_lyAyarlarMenusu)
        m_lyAyarlarMenusu->hide();
}

IOyunMasasiYuzeyKancalari *TOyunMasasiYuzey::oda() const { return m_secenek.kancalar.get(); }

bool TOyunMasasiYuzey::odaSekmeleriGosterimde() const
{
    IOyunMasasiYuzeyKancalari *o = oda();
    return o && o->odaSekmeleriGosterimde();
}

void TOyunMasasiYuzey::OdaYokIpucu()
{
    // A table without a room screen around it (nothing in the program opens one; tests and
    // pictures do): the action is refused in words.
    Ipucu(QStringLiteral("Bu işlem için oda ekranı gerekli; masa bir odanın içinde açık değil."), 4000, 1);
}

void TOyunMasasiYuzey::OpenPrivateChatFromTable(const QString &nick)
{
    if (IOyunMasasiYuzeyKancalari *o = oda())
        o->ozelSohbetAc(nick);
    else
        OdaYokIpucu();
}

void TOyunMasasiYuzey::ToggleRoomTabBar()
{
    if (IOyunMasasiYuzeyKancalari *o = oda())
        o->odaSekmeleriniAcKapa();
    SolUstImageAyarla();
}

// ================================================================ balloon alert

void TOyunMasasiYuzey::BuildBalloonAlert()
{
    const yuzeyparcalari::TBalonUyari b = yuzeyparcalari::BalonUyariKur(kontrolZemini(), XCarpan, YCarpan, m_kabuk);
    m_lyBalonUyari = b.kutu;
    m_lBalonUyari = b.yazi;
}

void TOyunMasasiYuzey::BalonuYerlestir()
{
    if (!m_lyBalonUyari)
        return;
    const int x = RoundToInt((m_ekrW - m_lyBalonUyari->width()) / 2);
    int y = 0;
    if (m_lyUyariBandi && !m_lyUyariBandi->isHidden())
        y = m_lyUyariBandi->y() + m_lyUyariBandi->height() + RoundToInt(3 * YCarpan);
    else
        y = RoundToInt((m_ekrH - m_lyBalonUyari->height()) / 2);
    m_lyBalonUyari->move(x, y);
}

void TOyunMasasiYuzey::BalonUyariGoster(const QString &mesaj, int sure)
{
    if (!m_lyBalonUyari)
        return;
    m_timerBalonUyari->stop();
    m_lBalonUyari->setText(DuzYazi(mesaj, 300));
    m_lyBalonUyari->show();
    m_lyBalonUyari->raise();
    BalonuYerlestir();
    m_timerBalonUyari->start(std::max(1, sure));
}

void TOyunMasasiYuzey::BalonUyariGizle()
{
    m_timerBalonUyari->stop();
    if (m_lBalonUyari)
        m_lBalonUyari->setText(QString());
    if (m_lyBalonUyari)
        m_lyBalonUyari->hide();
}

bool TOyunMasasiYuzey::BalonUyariGosterimde() const { return m_lyBalonUyari && !m_lyBalonUyari->isHidden(); }
QString TOyunMasasiYuzey::BalonUyariYazisi() const { return m_lBalonUyari ? m_lBalonUyari->text() : QString(); }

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
    for (ui::Timer *t : {m_timerHamleSureSay.get(), m_timerBalonUyari.get(), m_ozelIptalTimer.get()})
        if (t)
            t->stop();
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
        if (m_kabuk && m_kabuk->Kancalar().ilaveAltYapiEventProc)
            m_kabuk->Kancalar().ilaveAltYapiEventProc(aeOtomatikOyna, MoveTimeKindName(m_sureTur), QString());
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
    m_masaOzellik.oyunbasladi = 1;
    m_sirabendeGecikmeSay = 0;
    m_toplamGecikmeSay = 0;
    if (!onceden)
        UyariBandiGizle();
}

void TOyunMasasiYuzey::SetOyunBitti()
{
    m_esliBatakIhaleyiAlan = -1;
    m_masaOzellik.oyunbasladi = 0;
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
    m_masaOzellik.oyunbasladi = 0;
    m_esliBatakIhaleyiAlan = -1;
    HediyeleriSifirla();
    UyariBandiGizle();
}

void TOyunMasasiYuzey::OyunOzellikDegistirmeZamaniniIsaretle() { m_oyunOzellikDegistirmeZaman = Simdi(); }

// ---------------------------------------------------------------- warning band

void TOyunMasasiYuzey::BuildWarningBand()
{
    m_lyUyariBandi = yuzeyparcalari::DuzPanel(kontrolZemini(), QStringLiteral("LyUyariBandi"), 0xFFE0E0E0,
                                              10 * XCarpan, m_kabuk, 5, 0.2f);
    const int w = RoundToInt(280 * XCarpan);
    const int h = RoundToInt(50 * YCarpan);
    m_lyUyariBandi->setGeometry(RoundToInt((m_ekrW - w) / 2), RoundToInt((m_ekrH - h) / 2), w, h);
    const int bw = RoundToInt(70 * XCarpan);
    m_bUyariBandi = new TMyButtonRect(GetUiText(452), QStringLiteral("BUyariBandi"), 0, TMyButtonRectTur::brtButton,
                                      m_lyUyariBandi, ui::Align::None, Qt::AlignCenter, RoundToInt(11 * YCarpan), 0,
                                      0xFFFFFFFF, kSeciliRenk, kMesajGeldiRenk,
                                      [this](QObject *, int, const QString &) { HandleWarningBandButton(); }, false,
                                      true, QString());
    m_bUyariBandi->SetTextFontColor(0xFF0000FF);
    m_bUyariBandi->setGeometry(RoundToInt(2 * XCarpan), (h - RoundToInt(20 * YCarpan)) / 2,
                               bw - RoundToInt(4 * XCarpan), RoundToInt(20 * YCarpan));
    m_bUyariBandi->hide();
    m_lUyariBandi = new ui::LabelWidget(m_lyUyariBandi);
    m_lUyariBandi->setObjectName(QStringLiteral("LUyariBandi"));
    m_lUyariBandi->setFontSize(RoundToInt(11 * YCarpan));
    m_lUyariBandi->setColor(ui::colors::Black);
    m_lUyariBandi->setWordWrap(true);
    m_lUyariBandi->setAlignment(Qt::AlignCenter);
    m_lUyariBandi->setText(GetUiText(453));
    m_lyUyariBandi->hide();
}

void TOyunMasasiYuzey::UyariBandiGoster(uint8_t butonTur, const QString &Mesaj)
{
    if (!m_lyUyariBandi)
        return;
    m_uyariBandiTur = butonTur;
    const int h = m_lyUyariBandi->height();
    const int pad = RoundToInt(2 * XCarpan);
    const int bw = RoundToInt(70 * XCarpan);
    if (butonTur == 1) {
        m_bUyariBandi->SetMyText(GetUiText(451));
        m_lUyariBandi->setText(GetUiText(453));
    } else if (butonTur == 2) {
        m_bUyariBandi->SetMyText(GetUiText(452));
        m_lUyariBandi->setText(GetUiText(454));
    } else if (butonTur == 0) {
        m_lUyariBandi->setText(DuzYazi(Mesaj, 300));
    }
    m_bUyariBandi->setAccessibleName(m_bUyariBandi->GetMyText());
    m_bUyariBandi->setVisible(butonTur != 0);
    const int sol = butonTur != 0 ? bw : 0;
    m_lUyariBandi->setGeometry(sol + pad, pad, m_lyUyariBandi->width() - sol - 2 * pad, h - 2 * pad);
    m_lyUyariBandi->show();
    m_lyUyariBandi->raise();
    if (BalonUyariGosterimde())
        BalonuYerlestir();
}

void TOyunMasasiYuzey::UyariBandiGizle()
{
    if (m_lyUyariBandi)
        m_lyUyariBandi->hide();
    m_uyariBandiTur = 0;
    if (m_bUyariBandi)
        m_bUyariBandi->hide();
}

bool TOyunMasasiYuzey::uyariBandiGosterimde() const { return m_lyUyariBandi && !m_lyUyariBandi->isHidden(); }
QString TOyunMasasiYuzey::uyariBandiYazisi() const { return m_lUyariBandi ? m_lUyariBandi->text() : QString(); }

void TOyunMasasiYuzey::HandleWarningBandButton()
{
    if (m_uyariBandiTur == 1) {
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
            if (m_kabuk && m_kabuk->Kancalar().ilaveAltYapiEventProc)
                m_kabuk->Kancalar().ilaveAltYapiEventProc(aeOyunuBaslataBastim, QString(), QString());
        }
        Gonder(OyunuBaslatPaketi());
    } else if (m_uyariBandiTur == 2) {
        if (OyuncuSayisiTamMi()) {
            UyariBandiGoster(0, GetUiText(466));
            Gonder(YeniOyunaBastimPaketi());
        } else {
            UyariBandiGizle();
        }
    }
}

// ================================================================ table chat

namespace {

TMyButtonRect *Dugme(QWidget *zemin, const QString &yazi, const QString &ad, int fontS, std::function<void()> f)
{
    auto *b = new TMyButtonRect(yazi, ad, 0, TMyButtonRectTur::brtButton, zemin, ui::Align::None, Qt::AlignCenter,
                                fontS, 0, kSatirRengi, kSeciliRenk, kMesajGeldiRenk,
                                [f = std::move(f)](QObject *, int, const QString &) {
                                    if (f)
                                        f();
                                },
                                false, true, QString());
    b->setAccessibleName(yazi.trimmed().isEmpty() ? ad : yazi.trimmed());
    return b;
}

} // namespace

void TOyunMasasiYuzey::BuildChatPanel()
{
    m_sohbet = yuzeyparcalari::DuzPanel(kontrolZemini(), QStringLiteral("Sohbet"), 0xFFF8F8F8, 0, nullptr, 0, 0);
    m_sohbet->setGeometry(0, 0, RoundToInt(m_ekrW), RoundToInt(m_ekrH));
    const int W = RoundToInt(m_ekrW);
    const int H = RoundToInt(m_ekrH);
    const int font = RoundToInt(12 * YCarpan);

    // Input row.
    const int satirY = RoundToInt(2 * YCarpan);
    const int satirH = RoundToInt(38 * YCarpan);
    const int slmW = satirH * 28 / 25;
    m_brSlm = Dugme(m_sohbet, GetUiText(400), QStringLiteral("MyBRSlm"), font, [this] { ToggleQuickMessageMenu(); });
    m_brSlm->setGeometry(RoundToInt(XCarpan), satirY, slmW, satirH);
    const int kare = satirH;
    auto *kapat = new TResimDugme(m_sohbet, QStringLiteral("iRCikis"), [this] { CloseTableChat(true); });
    kapat->setAccessibleName(GetUiText(319));
    kapat->setImage(Resim(QStringLiteral("kapat") + m_kaynakstr, QSize(kare, kare)));
    kapat->setGeometry(W - kare, satirY, kare, kare);
    m_brRenk = Dugme(m_sohbet, QString(), QStringLiteral("iRRenk"), font, [this] { ToggleColourMenu(); });
    m_brRenk->setAccessibleName(QStringLiteral("Renk"));
    m_brRenk->setGeometry(W - 2 * kare - RoundToInt(2 * XCarpan), satirY, kare, kare);
    m_brRenk->setRenk(m_yazirengim);
    m_brGonder = Dugme(m_sohbet, QStringLiteral("➤"), QStringLiteral("iRGonder"), RoundToInt(16 * YCarpan),
                       [this] {
                           if (m_eMesaj)
                               SendTableChatLine(m_eMesaj->text());
                       });
    m_brGonder->setAccessibleName(QStringLiteral("Gönder"));
    m_brGonder->setGeometry(W - 3 * kare - RoundToInt(4 * XCarpan), satirY, kare, kare);
    const int editX = RoundToInt(XCarpan) + slmW + RoundToInt(2 * XCarpan);
    m_eMesaj = new TMyEdit(m_sohbet, ui::Align::None, true, QString(), kMesajUzunlugu, RoundToInt(16 * YCarpan));
    m_eMesaj->setObjectName(QStringLiteral("EMesaj"));
    m_eMesaj->setAccessibleName(QStringLiteral("Masa mesajı"));
    m_eMesaj->setGeometry(editX, satirY, m_brGonder->x() - editX - RoundToInt(2 * XCarpan), satirH);
    m_eMesaj->installEventFilter(this);
    SetKoyu(false);
    HandleChatColourChosen(m_yazirengim);

    // Options row.
    const int secY = satirY + satirH + RoundToInt(2 * YCarpan);
    const int secH = RoundToInt(36 * YCarpan);
    int x = RoundToInt(XCarpan);
    m_brAnimasyon = Dugme(m_sohbet, QString(), QStringLiteral("iRAnimasyon"), font, [this] { ToggleAnimationMenu(); });
    m_brAnimasyon->setAccessibleName(QStringLiteral("Animasyon"));
    m_brAnimasyon->setGeometry(x, secY, secH * 28 / 25, secH);
    {
        auto *r = new ui::ImageWidget(m_brAnimasyon);
        r->setAttribute(Qt::WA_TransparentForMouseEvents);
        const int k = secH - RoundToInt(6 * YCarpan);
        r->setImage(Resim(QStringLiteral("gg8_0") + m_kaynakstr, QSize(k, k)));
        r->setGeometry((m_brAnimasyon->width() - k) / 2, (secH - k) / 2, k, k);
    }
    x += secH * 28 / 25 + RoundToInt(2 * XCarpan);
    const int genis = RoundToInt(70 * XCarpan);
    m_brKoyu = Dugme(m_sohbet, GetUiText(123), QStringLiteral("iRKoyu"), font, [this] { SetKoyu(!m_koyu); });
    m_brKoyu->setGeometry(x, secY, genis - RoundToInt(2 * XCarpan), secH);
    x += genis;
    m_brYatik = Dugme(m_sohbet, GetUiText(124), QStringLiteral("iRYatik"), font, [this] { SetYatik(!m_yatik); });
    m_brYatik->setGeometry(x, secY, genis - RoundToInt(2 * XCarpan), secH);
    x += genis;
    m_brFiltresiz = Dugme(m_sohbet, GetUiText(399), QStringLiteral("MyBRFiltresiz"), font,
                          [this] { HandleSurfaceButtonClick(2); });
    m_brFiltresiz->setGeometry(x, secY, genis - RoundToInt(2 * XCarpan), secH);
    x += genis;
    m_brSikayet = Dugme(m_sohbet, GetUiText(133), QStringLiteral("MyBRSikayet"), font,
                        [this] { HandleSurfaceButtonClick(3); });
    m_brSikayet->setGeometry(x, secY, genis - RoundToInt(2 * XCarpan), secH);
    auto *ayar = new TResimDugme(m_sohbet, QStringLiteral("iRSohbetAlaniAyar"), [this] { ShowTableMenu(0); });
    ayar->setAccessibleName(GetUiText(405));
    ayar->setImage(Resim(QStringLiteral("ayar") + m_kaynakstr, QSize(secH, secH)));
    ayar->setGeometry(W - secH, secY, secH, secH);

    // Content: the chat area on the left, the people at the table on the right; with cameras the
    // tile strip lies under the chat area and the own camera above the people.
    const int icY = secY + secH + RoundToInt(2 * YCarpan);
    const int sagW = RoundToInt(184 * XCarpan);
    const bool kameraVar = bool(m_secenek.kameralar);
    const int solAltH = kameraVar ? RoundToInt(35 * YCarpan) + 120 : 0;
    const int kameramH = kameraVar ? RoundToInt(80 * YCarpan) + 120 : 0;
    auto *solCerceve = new ui::RectWidget(m_sohbet);
    solCerceve->setFillColor(0xFFF8F8F8);
    solCerceve->setStroke(0xFF808080, 1);
    solCerceve->setGeometry(RoundToInt(XCarpan), icY, W - sagW - RoundToInt(3 * XCarpan),
                            H - icY - RoundToInt(YCarpan) - solAltH);
    if (kameraVar) {
        m_lySolAlt = new QWidget(m_sohbet);
        m_lySolAlt->setObjectName(QStringLiteral("LySolAlt"));
        m_lySolAlt->setGeometry(solCerceve->x(), solCerceve->geometry().bottom() + 1, solCerceve->width(), solAltH);
        m_lyKameramIcin = new QWidget(m_sohbet);
        m_lyKameramIcin->setObjectName(QStringLiteral("LyKameramIcin"));
        m_lyKameramIcin->setGeometry(W - sagW - RoundToInt(XCarpan), icY, sagW, kameramH);
    }
    m_yazismaAlani = new TYazismaAlani(
        solCerceve, nullptr, XCarpan, YCarpan, [this](const QString &) { CloseTableChat(false); }, kSohbetSatirSiniri,
        false, false);
    m_yazismaAlani->setObjectName(QStringLiteral("YazismaAlani"));
    m_yazismaAlani->setGeometry(solCerceve->rect().adjusted(1, 1, -1, -1));
    auto *sagCerceve = new ui::RectWidget(m_sohbet);
    sagCerceve->setFillColor(0xFFF8F8F8);
    sagCerceve->setStroke(0xFF808080, 1);
    sagCerceve->setGeometry(W - sagW - RoundToInt(XCarpan), icY + kameramH, sagW, H - icY - RoundToInt(YCarpan) - kameramH);
    m_nickListesi = new QWidget(sagCerceve);
    m_nickListesi->setObjectName(QStringLiteral("NickListesi"));
    m_nickListesi->setGeometry(sagCerceve->rect().adjusted(1, 1, -1, -1));
    NickListesiniCiz();

    BuildQuickMessageMenu();
    BuildAnimationMenu();
    BuildColourMenu();

    if (kameraVar) {
        m_kameralar = m_secenek.kameralar(*this, m_lyKameramIcin, m_lySolAlt);
        // Both camera areas show for players only (they appear when the user becomes one).
        if (m_kameralar)
            m_kameralar->GorunurlukAyarla(OyuncuMuyum());
    }
}

void TOyunMasasiYuzey::BuildQuickMessageMenu()
{
    m_lyMesajKisaYolMenu = yuzeyparcalari::DuzPanel(m_sohbet, QStringLiteral("LyMesajKisaYolMenu"), ui::colors::White, 0, m_kabuk, 3, 0.3f);
    const int satirH = RoundToInt(36 * YCarpan);
    const int ara = RoundToInt(YCarpan);
    const int pad = RoundToInt(2 * XCarpan);
    const int w = RoundToInt(90 * XCarpan);
    const int y0 = m_brKoyu ? m_brKoyu->y() : RoundToInt(42 * YCarpan);
    int h = kHizliMesajSayisi * (satirH + ara) + 2 * RoundToInt(2 * YCarpan);
    if (h > RoundToInt(m_ekrH) - y0)
        h = RoundToInt(m_ekrH) - y0 - RoundToInt(2 * YCarpan);
    const int sH = std::max(1, (h - 2 * RoundToInt(2 * YCarpan)) / kHizliMesajSayisi - ara);
    m_lyMesajKisaYolMenu->setGeometry(0, y0, w, h);
    for (int n = 1; n <= kHizliMesajSayisi; ++n) {
        auto *b = Dugme(m_lyMesajKisaYolMenu, GetUiText(410 + n), QStringLiteral("MyBRMesajKisa%1").arg(n),
                        RoundToInt(12 * YCarpan), [this, n] { HandleSurfaceButtonClick(9 + n); });
        b->SetTextAlign(Qt::AlignLeft | Qt::AlignVCenter, RoundToInt(5 * XCarpan));
        b->setGeometry(pad, RoundToInt(2 * YCarpan) + (n - 1) * (sH + ara), w - 2 * pad, sH);
    }
    m_lyMesajKisaYolMenu->hide();
}

void TOyunMasasiYuzey::BuildAnimationMenu()
{
    // A grid of the 27 animations (the featured ones first) under the options row.
    m_lyAnimasyonSecmeMenu = yuzeyparcalari::DuzPanel(m_sohbet, QStringLiteral("LyAnimasyonSecmeMenu"), ui::colors::White, 0, m_kabuk, 3, 0.3f);
    const int y0 = m_brKoyu ? m_brKoyu->y() + m_brKoyu->height() : RoundToInt(78 * YCarpan);
    const int pad = RoundToInt(2 * XCarpan);
    const int kolon = 9;
    const int satir = (animasyonlar::kAnimasyonSayisi + kolon - 1) / kolon;
    const int hucre = std::max(8, std::min(RoundToInt(44 * XCarpan),
                                           (RoundToInt(m_ekrH) - y0 - 2 * pad) / satir - pad));
    m_lyAnimasyonSecmeMenu->setGeometry(0, y0, 2 * pad + kolon * (hucre + pad), 2 * pad + satir * (hucre + pad));
    const auto sira = AnimasyonSirasi();
    for (size_t i = 0; i < sira.size(); ++i) {
        const int n = sira[i];
        auto *b = new TResimDugme(m_lyAnimasyonSecmeMenu, QStringLiteral("iRXAnm%1").arg(n),
                                  [this, n] { AnimasyonSecildi(n); });
        b->setAccessibleName(QStringLiteral("Animasyon %1").arg(n));
        b->setImage(Resim(animasyonlar::KareOneki(n) + QLatin1Char('0') + m_kaynakstr, QSize(hucre, hucre)));
        const int k = int(i) % kolon;
        const int s = int(i) / kolon;
        b->setGeometry(pad + k * (hucre + pad), pad + s * (hucre + pad), hucre, hucre);
    }
    m_lyAnimasyonSecmeMenu->hide();
}

void TOyunMasasiYuzey::BuildColourMenu()
{
    m_lyRenkMenu = new ui::RectWidget(m_sohbet);
    m_lyRenkMenu->setObjectName(QStringLiteral("LyRenkMenu"));
    m_lyRenkMenu->setFillColor(ui::colors::White);
    m_lyRenkMenu->setStroke(0xFF808080, 1);
    const int k = RoundToInt(26 * XCarpan);
    const int pad = RoundToInt(3 * XCarpan);
    const int w = int(kRenkler.size()) * (k + pad) + pad;
    const int x = m_brRenk ? std::max(0, m_brRenk->x() + m_brRenk->width() - w) : 0;
    const int y = m_brRenk ? m_brRenk->y() + m_brRenk->height() + RoundToInt(2 * YCarpan) : 0;
    m_lyRenkMenu->setGeometry(x, y, w, k + 2 * pad);
    for (size_t i = 0; i < kRenkler.size(); ++i) {
        const TAlphaColor renk = kRenkler[i];
        auto *b = Dugme(m_lyRenkMenu, QString(), QStringLiteral("Renk%1").arg(i), 10, [this, renk] {
            HandleChatColourChosen(renk);
            if (m_lyRenkMenu)
                m_lyRenkMenu->hide();
        });
        b->setAccessibleName(QStringLiteral("Renk %1").arg(i + 1));
        b->setRenk(renk);
        b->setGeometry(pad + int(i) * (k + pad), pad, k, k);
    }
    m_lyRenkMenu->hide();
}

void TOyunMasasiYuzey::ToggleColourMenu()
{
    if (!m_yazabilir)
        return;
    // In the program the room's 12-colour picker opens as a dialog; without a room around the
    // table the surface's own colour row does.
    if (IOyunMasasiYuzeyKancalari *o = oda()) {
        HideSurfacePopupsExcept(nullptr);
        QPointer<TOyunMasasiYuzey> ben(this);
        o->renkSec([ben](TAlphaColor renk) {
            if (ben)
                ben->HandleChatColourChosen(renk);
        });
        return;
    }
    if (!m_lyRenkMenu)
        return;
    HideSurfacePopupsExcept(m_lyRenkMenu);
    m_lyRenkMenu->setVisible(m_lyRenkMenu->isHidden());
    if (!m_lyRenkMenu->isHidden())
        m_lyRenkMenu->raise();
}

void TOyunMasasiYuzey::HandleChatColourChosen(TAlphaColor renk)
{
    m_yazirengim = renk | 0xFF000000u;
    if (m_brRenk)
        m_brRenk->setRenk(m_yazirengim);
    if (m_eMesaj) {
        QPalette p = m_eMesaj->palette();
        p.setColor(QPalette::Text, QColor::fromRgba(m_yazirengim));
        m_eMesaj->setPalette(p);
    }
    if (m_kabuk)
        m_kabuk->DosyayaYazInt(QStringLiteral("Renkler"), QStringLiteral("Masa"), int32_t(m_yazirengim));
}

void TOyunMasasiYuzey::SetKoyu(bool deger)
{
    m_koyu = deger;
    if (m_brKoyu)
        m_brKoyu->SetSeciliyim(deger);
    if (m_eMesaj) {
        QFont f = m_eMesaj->font();
        f.setBold(m_koyu);
        f.setItalic(m_yatik);
        m_eMesaj->setFont(f);
    }
}

void TOyunMasasiYuzey::SetYatik(bool deger)
{
    m_yatik = deger;
    if (m_brYatik)
        m_brYatik->SetSeciliyim(deger);
    SetKoyu(m_koyu);
}

bool TOyunMasasiYuzey::sohbetAcik() const { return m_sohbet && !m_sohbet->isHidden(); }

void TOyunMasasiYuzey::OpenTableChat()
{
    if (odaSekmeleriGosterimde()) {
        oda()->odaSekmeleriniAcKapa();
        SolUstImageAyarla();
    }
    if (m_lyAyarlarMenusu)
        m_lyAyarlarMenusu->hide();
    if (!m_sohbet)
        return;
    for (auto &b : m_balonlar)
        if (b)
            b->hide();
    m_sohbet->show();
    m_sohbet->raise();
    if (m_eMesaj && m_eMesaj->isEnabled())
        m_eMesaj->setFocus();
}

void TOyunMasasiYuzey::CloseTableChat(bool paneliKapat)
{
    if (m_eMesaj && m_eMesaj->hasFocus())
        m_eMesaj->clearFocus();
    HideSurfacePopupsExcept(nullptr);
    if (paneliKapat && m_sohbet)
        m_sohbet->hide();
}

void TOyunMasasiYuzey::HideSurfacePopupsExcept(QWidget *kalan)
{
    for (ui::RectWidget *w : {m_lyAnimasyonSecmeMenu.data(), m_lyMesajKisaYolMenu.data(), m_lyAyarlarMenusu.data(),
                              m_lyRenkMenu.data()})
        if (w && w != kalan)
            w->hide();
}

void TOyunMasasiYuzey::konusmaOzeligiAyarla()
{
    QString red;
    if (m_masaOzellik.konusmayok == 1)
        red = GetUiText(398);
    else if (OyuncuMuyum())
        red.clear();
    else if (m_masaOzellik.sessizIzleyici == 1)
        red = GetUiText(397);
    m_yazabilir = red.isEmpty();
    if (m_eMesaj) {
        m_eMesaj->setText(red);
        m_eMesaj->setEnabled(m_yazabilir);
    }
    for (TMyButtonRect *b : {m_brGonder.data(), m_brRenk.data(), m_brSlm.data()})
        if (b)
            b->SetEnable(m_yazabilir);
    if (!m_yazabilir) {
        if (m_lyMesajKisaYolMenu)
            m_lyMesajKisaYolMenu->hide();
        if (m_lyRenkMenu)
            m_lyRenkMenu->hide();
    }
}

void TOyunMasasiYuzey::SendTableChatLine(const QString &text)
{
    // A line the program refuses stays in the edit for the user to change; a line sent goes
    // from it (the server's echo of it clears it again).
    if (!m_yazabilir)
        return;
    const QString mesaj = DuzYazi(text, kMesajUzunlugu).trimmed();
    if (mesaj.isEmpty()) {
        if (m_eMesaj)
            m_eMesaj->clear();
        return;
    }
    if (m_masaNickleri.isEmpty()) {
        Ipucu(GetUiText(409) + QLatin1Char('!'), 4000, 1);
        return;
    }
    if (!m_baglanti || m_baglanti->BenMisafirmiyim()) {
        Ipucu(GetUiText(410) + QLatin1Char('!'), 4000, 1);
        return;
    }
    QString hata;
    if (m_baglanti->MasayaMesajGonder(mesaj, m_koyu ? 1 : 0, m_yatik ? 1 : 0, m_yazirengim, hata)) {
        if (m_eMesaj)
            m_eMesaj->clear();
    } else if (!hata.isEmpty()) {
        Ipucu(hata, 4000, 1);
    }
}

void TOyunMasasiYuzey::MasaSohbetSatiriGeldi(const QString &mesaj, const QString &balonYazisi, uint8_t balonNo,
                                             TAlphaColor renk, bool koyu, bool yatik, bool benim)
{
    if (m_yazismaAlani && !mesaj.isEmpty())
        m_yazismaAlani->YaziEkle(DuzYazi(mesaj, 300), true, renk | 0xFF000000u, koyu, yatik);
    if (benim && m_eMesaj)
        m_eMesaj->clear();
    const QString b = DuzYazi(balonYazisi, 300);
    if (!b.trimmed().isEmpty())
        SohbetBalonuGoster(balonNo, b, kSohbetBalonuMs);
}

void TOyunMasasiYuzey::MasaSohbetSatiriEkle(const QString &nick, const QString &mesaj, TAlphaColor renk, bool koyu,
                                            bool yatik)
{
    const QString n = DuzYazi(nick, 32, false);
    const QString m = DuzYazi(mesaj, 300);
    if (m.trimmed().isEmpty())
        return;
    if (m_yazismaAlani) {
        TYaziSatir satir = m_yazismaAlani->YaziEkle(true, n + QLatin1Char('>'), true, 0xFF000000, true, false);
        m_yazismaAlani->YaziEkle(satir, m, true, renk | 0xFF000000u, koyu, yatik);
    }
    const uint8_t e = NickEkranYerNoVer(n);
    SohbetBalonuGoster(e == kYerYok ? 0 : uint8_t(e + 1), n + QStringLiteral(": ") + m, kSohbetBalonuMs);
}

void TOyunMasasiYuzey::SohbetAlaninaYaz(const QString &yazi, TAlphaColor renk)
{
    if (m_yazismaAlani)
        m_yazismaAlani->YaziEkle(DuzYazi(yazi, 300), true, renk, false, false);
}

void TOyunMasasiYuzey::SohbetSatiriEkle(const QString &yazi, TAlphaColor renk, bool, bool koyu)
{
    if (m_yazismaAlani && !yazi.isEmpty())
        m_yazismaAlani->YaziEkle(DuzYazi(yazi, 300), 1.0, renk, koyu, false);
}

bool TOyunMasasiYuzey::hizliMesajMenusuAcik() const
{
    return m_lyMesajKisaYolMenu && !m_lyMesajKisaYolMenu->isHidden();
}

void TOyunMasasiYuzey::ToggleQuickMessageMenu()
{
    if (!m_lyMesajKisaYolMenu || !m_yazabilir)
        return;
    HideSurfacePopupsExcept(m_lyMesajKisaYolMenu);
    m_lyMesajKisaYolMenu->setVisible(m_lyMesajKisaYolMenu->isHidden());
    if (!m_lyMesajKisaYolMenu->isHidden())
        m_lyMesajKisaYolMenu->raise();
}

void TOyunMasasiYuzey::QuickMessageChosen(int n)
{
    if (n < 1 || n > kHizliMesajSayisi)
        return;
    if (m_lyMesajKisaYolMenu)
        m_lyMesajKisaYolMenu->hide();
    SendTableChatLine(GetUiText(410 + n));
}

void TOyunMasasiYuzey::FiltresizTiklandi()
{
    if (OyuncuMuyum()) {
        Gonder(MasaFiltresizOlsunPaketi(m_oyunNo));
        if (m_brFiltresiz)
            m_brFiltresiz->hide();
        Ipucu(GetUiText(GetOyunBasladi() ? 420 : 419), 5000, 1);
    } else {
        Ipucu(GetUiText(418), 4000, 1);
    }
}

void TOyunMasasiYuzey::SikayetTiklandi()
{
    if (!m_baglanti || m_baglanti->BenMisafirmiyim()) {
        Ipucu(GetUiText(170), 4000, 1);
        return;
    }
    if (!m_yazismaAlani || m_yazismaAlani->BuifadedenKacSatirdaVar(QStringLiteral(">")) < 1) {
        Ipucu(GetUiText(205), 4000, 1);
        return;
    }
    if (m_sikayetSay >= 3) {
        Ipucu(GetUiText(207), 4000, 1);
        return;
    }
    if (m_sikayetZaman && Simdi() - *m_sikayetZaman < kSikayetAraligiMs) {
        Ipucu(GetUiText(478), 4000, 1);
        return;
    }
    Onayla(GetUiText(206), 8000, QStringLiteral("MyBROSikayet"), 1);
}

// ================================================================ animations and gifts

ui::TMyAnimImage *TOyunMasasiYuzey::animasyon(uint8_t e) const
{
    return e < m_kackisilik ? m_animasyonlar[e].data() : nullptr;
}

bool TOyunMasasiYuzey::animasyonMenusuAcik() const
{
    return m_lyAnimasyonSecmeMenu && !m_lyAnimasyonSecmeMenu->isHidden();
}

void TOyunMasasiYuzey::AnimasyonGoster(uint8_t ekranYerNo, int AnimNo)
{
    if (ekranYerNo >= m_kackisilik)
        return;
    const animasyonlar::Animasyon a = animasyonlar::Bilgi(AnimNo);
    ui::TMyAnimImage *img = m_animasyonlar[ekranYerNo];
    if (!img || a.kareSayisi <= 0)
        return;
    if (m_baglanti && m_baglanti->ArkaPlandaMi() && !m_baglanti->ArkaPlandaCalismayaDevamEtsin())
        return;
    img->baslat(0, a.kareSayisi - 1, animasyonlar::KareOneki(AnimNo), a.kareMs, a.sonundaBekleMs);
    img->raise();
}

void TOyunMasasiYuzey::AnimasyonGeldi(const QString &nick, int AnimNo)
{
    const uint8_t e = NickEkranYerNoVer(nick);
    if (e == kYerYok || animasyonlar::Bilgi(AnimNo).kareSayisi <= 0) {
        qCDebug(lcTables) << "animation ignored: seat" << e << "number" << AnimNo;
        return;
    }
    AnimasyonGoster(e, AnimNo);
}

void TOyunMasasiYuzey::AnimasyonlariDurdur()
{
    for (auto &a : m_animasyonlar)
        if (a)
            a->Durdur();
}

void TOyunMasasiYuzey::ToggleAnimationMenu()
{
    if (!OyuncuMuyum()) {
        Ipucu(GetUiText(418), 4000, 1);
        return;
    }
    if (!m_lyAnimasyonSecmeMenu)
        return;
    HideSurfacePopupsExcept(m_lyAnimasyonSecmeMenu);
    m_lyAnimasyonSecmeMenu->setVisible(m_lyAnimasyonSecmeMenu->isHidden());
    if (!m_lyAnimasyonSecmeMenu->isHidden())
        m_lyAnimasyonSecmeMenu->raise();
}

void TOyunMasasiYuzey::AnimasyonSecildi(int n)
{
    if (animasyonlar::Bilgi(n).kareSayisi <= 0)
        return;
    const bool baskalariVar = !m_masaNickleri.isEmpty();
    if (baskalariVar && m_animasyonlar[0] && m_animasyonlar[0]->gosterimdeMi()) {
        Ipucu(GetUiText(488), 3000, 1);
        return;
    }
    AnimasyonGoster(0, n);
    CloseTableChat(true);
    if (baskalariVar)
        Gonder(AnimasyonPaketi(uint8_t(n)));
}

QWidget *TOyunMasasiYuzey::hediyeResmi(uint8_t e) const { return e < m_kackisilik ? m_hediyeler[e].data() : nullptr; }

uint8_t TOyunMasasiYuzey::gosterilenHediye(uint8_t e) const
{
    return e < m_kackisilik && m_hediyeler[e] && !m_hediyeler[e]->isHidden() ? m_gosterilenHediye[e] : 0;
}

bool TOyunMasasiYuzey::SeatHasGift(uint8_t gercekYerNo) const
{
    return m_baglanti && gercekYerNo < 4 && m_baglanti->Hediye(gercekYerNo) != 0;
}

void TOyunMasasiYuzey::HediyeImageleriDiziyeGoreAyarla()
{
    static const std::array<const char *, 5> adlar{"", "cay", "simit", "kahve", "hamburger"};
    for (int s = 0; s < m_kackisilik; ++s) {
        ui::ImageWidget *h = m_hediyeler[size_t(s)];
        if (!h || !m_baglanti)
            continue;
        const uint8_t tur = m_baglanti->Hediye(EkraniGercekYereCevir(uint8_t(s)));
        if (tur == 0) {
            h->hide();
            m_gosterilenHediye[size_t(s)] = 0;
        } else if (tur <= 4) {
            h->setImage(Resim(QString::fromLatin1(adlar[tur]), h->size()));
            m_gosterilenHediye[size_t(s)] = tur;
            h->show();
            h->raise();
        }
    }
}

void TOyunMasasiYuzey::HediyeleriSifirla()
{
    if (m_baglanti)
        m_baglanti->HediyeleriSifirla();
    HediyeImageleriDiziyeGoreAyarla();
}

// ================================================================ table menu

void TOyunMasasiYuzey::BuildTableMenu()
{
    m_lyAyarlarMenusu = yuzeyparcalari::DuzPanel(kontrolZemini(), QStringLiteral("lyAyarlarMenusu"), ui::colors::White,
                                                 15, m_kabuk, 3, 0.3f);
    const int w = RoundToInt(140 * XCarpan);
    m_lyAyarlarMenusu->setGeometry(RoundToInt(m_ekrW) - w, 0, w, 10);
    const int font = m_kabuk ? RoundToInt(m_kabuk->CihazaGoreFontVer(12)) : 12;
    const int marj = RoundToInt(7 * XCarpan);
    struct Satir
    {
        QString yazi;
        const char *ad;
        int indis;
        TAlphaColor renk;
    };
    const std::array<Satir, 6> satirlar{{
        {QStringLiteral("-   ") + GetUiText(401), "MyBRGizle", 5, 0xFF000043},
        {QStringLiteral("     ") + GetUiText(402), "MyBRAyril", 6, 0xFF430000},
        {GetUiText(527), "iRSesliSira", 0, 0xFF000000},
        {GetUiText(405), "MyBROyunOzellikleri", 8, 0xFF000000},
        {GetUiText(406), "MyBRMasaOzellikleri", 9, 0xFF000000},
        {GetUiText(403), "MyBRDavetEt", 7, 0xFF000000},
    }};
    for (const Satir &s : satirlar) {
        const int indis = s.indis;
        auto *b = Dugme(m_lyAyarlarMenusu, s.yazi, QString::fromLatin1(s.ad), font, [this, indis] {
            if (indis == 0) {
                m_sesliSira = !m_sesliSira;
                if (m_brSesliSira)
                    m_brSesliSira->SetMyText((m_sesliSira ? QStringLiteral("☑ ") : QStringLiteral("☐ ")) +
                                             GetUiText(527));
                if (m_kabuk)
                    m_kabuk->DosyayaYazInt(QStringLiteral("SesliSira"), QStringLiteral("Deger"), m_sesliSira ? 1 : 0);
            } else {
                HandleSurfaceButtonClick(indis);
            }
        });
        b->SetTextAlign(Qt::AlignLeft | Qt::AlignVCenter, marj);
        b->SetTextFontColor(s.renk);
        if (s.indis == 5)
            m_brGizle = b;
        if (s.indis == 0) {
            m_brSesliSira = b;
            b->SetMyText((m_sesliSira ? QStringLiteral("☑ ") : QStringLiteral("☐ ")) + GetUiText(527));
            // An on/off switch: a check box with its state to assistive technology.
            ui::ErisimTanimi t;
            t.rol = QAccessible::CheckBox;
            t.ad = [] { return GetUiText(527); };
            t.durum = [this](QAccessible::State &d) {
                d.checkable = true;
                d.checked = m_sesliSira;
            };
            t.degistir = [b] { b->activate(); };
            ui::erisimTanimla(b, std::move(t));
            b->setAccessibleName(GetUiText(527));
        }
    }
    m_lyAyarlarMenusu->hide();
}

void TOyunMasasiYuzey::SetTableMenuHeight()
{
    if (!m_lyAyarlarMenusu)
        return;
    const int satirH = RoundToInt(36 * YCarpan);
    const int ara = RoundToInt(YCarpan);
    const int pad = 4;
    int y = pad;
    for (QObject *o : m_lyAyarlarMenusu->children()) {
        auto *b = qobject_cast<TMyButtonRect *>(o);
        if (!b)
            continue;
        const bool gorunur = b != m_brGizle || m_gizleSatiri;
        b->setVisible(gorunur);
        if (!gorunur)
            continue;
        b->setGeometry(pad, y, m_lyAyarlarMenusu->width() - 2 * pad, satirH);
        y += satirH + ara;
    }
    m_lyAyarlarMenusu->resize(m_lyAyarlarMenusu->width(), y + pad);
}

void TOyunMasasiYuzey::ShowTableMenu(int withHide)
{
    if (!m_lyAyarlarMenusu)
        return;
    if (m_eMesaj && m_eMesaj->hasFocus())
        m_eMesaj->clearFocus();
    m_gizleSatiri = withHide == 0;
    SetTableMenuHeight();
    HideSurfacePopupsExcept(m_lyAyarlarMenusu);
    m_lyAyarlarMenusu->show();
    m_lyAyarlarMenusu->raise();
}

void TOyunMasasiYuzey::ToggleTableMenu()
{
    if (!m_lyAyarlarMenusu)
        return;
    if (m_lyAyarlarMenusu->isHidden()) {
        ShowTableMenu(0);
    } else {
        MenuyuKapat(false);
        m_lyAyarlarMenusu->hide();
    }
}

bool TOyunMasasiYuzey::masaMenusuAcik() const { return m_lyAyarlarMenusu && !m_lyAyarlarMenusu->isHidden(); }
bool TOyunMasasiYuzey::masaMenusuGizleSatiriVar() const { return m_gizleSatiri && m_brGizle && !m_brGizle->isHidden(); }

void TOyunMasasiYuzey::MenuyuKapat(bool hepsi)
{
    if (hepsi && sohbetAcik())
        CloseTableChat(true);
    if (odaSekmeleriGosterimde()) {
        oda()->odaSekmeleriniAcKapa();
        SolUstImageAyarla();
    }
    if (m_lyAyarlarMenusu)
        m_lyAyarlarMenusu->hide();
}

void TOyunMasasiYuzey::HandleSurfaceButtonClick(int index)
{
    switch (index) {
    case 2:
        FiltresizTiklandi();
        break;
    case 20:
        if (m_kameralar)
            m_kameralar->HandleOpenCameraToTable();
        break;
    case 21:
        if (m_kameralar)
            m_kameralar->KameraTestClick();
        break;
    case 3:
        SikayetTiklandi();
        break;
    case 4:
        ToggleQuickMessageMenu();
        break;
    case 5:
        if (m_lyAyarlarMenusu)
            m_lyAyarlarMenusu->hide();
        break;
    case 6:
        MasadanAyril(true, QString());
        break;
    case 7:
        MenuyuKapat(false);
        if (!m_baglanti || m_baglanti->MasaSahibimiyim() == 0)
            Ipucu(GetUiText(496), 3000, 1);
        else if (m_baglanti->BenMisafirmiyim())
            Ipucu(GetUiText(170), 3000, 1);
        else if (IOyunMasasiYuzeyKancalari *o = oda())
            o->davetEt();
        else
            OdaYokIpucu();
        break;
    case 8:
        MenuyuKapat(false);
        if (IOyunMasasiYuzeyKancalari *o = oda())
            o->oyunOzellikleriAc();
        else
            OyunOzellikleriGoster();
        break;
    case 9:
        MenuyuKapat(false);
        if (IOyunMasasiYuzeyKancalari *o = oda())
            o->masaOzellikleriAc();
        else
            OdaYokIpucu();
        break;
    default:
        if (index >= 10 && index <= 16)
            QuickMessageChosen(index - 9);
        break;
    }
}

void TOyunMasasiYuzey::BackTusunaBasildi()
{
    const bool sekmeler = odaSekmeleriGosterimde();
    if (sohbetAcik())
        CloseTableChat(true);
    else if (masaMenusuAcik() && m_gizleSatiri && !sekmeler)
        m_lyAyarlarMenusu->hide();
    else
        ToggleRoomTabBar();
}

void TOyunMasasiYuzey::WindowsKapataBasildi()
{
    if (sohbetAcik())
        CloseTableChat(true);
    else
        ToggleTableMenu();
}

// ================================================================ leaving

void TOyunMasasiYuzey::MasadanAyril(bool Sor, const QString &mesaj)
{
    if (!Sor || !GetOyunBasladi() || !OyuncuMuyum()) {
        SendLeaveTable(mesaj);
        return;
    }
    const bool misafir = !m_baglanti || m_baglanti->BenMisafirmiyim();
    if (misafir && OyuncuSayisiTamMi()) {
        Ipucu(GetUiText(471), 4000, 1);
        return;
    }
    QString soru = GetUiText(469);
    if (!misafir) {
        const int n = OyuncuSayisiVer();
        const bool duser = (m_kackisilik == 4 && n > 2) || (m_kackisilik == 2 && n == 2);
        soru = (duser ? QStringLiteral("( ") + GetUiText(470) + QStringLiteral("! ) ")
                      : QStringLiteral("( ") + GetUiText(528) + QStringLiteral(" ) ")) +
               soru;
    }
    m_gMesaj = mesaj;
    m_sonIpucu = soru;
    Onayla(soru, 10000, QStringLiteral("mdCikis"), 4);
}

void TOyunMasasiYuzey::SendLeaveTable(const QString &mesaj)
{
    if (m_eMesaj && m_eMesaj->hasFocus())
        m_eMesaj->clearFocus();
    m_sonIpucu = GetUiText(271);
    if (TDmMyDialog *d = dialogModulu())
        d->MyShowHint(GetUiText(271), 1);
    if (m_baglanti)
        m_baglanti->AyrilmaBilgisiVer(m_katsayi, mesaj);
    Gonder(masadanAyriliyorumPaketi());
}

void TOyunMasasiYuzey::MasadanAtBeni(const QString &Mesaj)
{
    if (IOyunMasasiYuzeyKancalari *o = oda())
        o->masadanAtildiklarimaEkle(m_masano);
    MasadanAyril(false, Mesaj);
}

void TOyunMasasiYuzey::HandleSurfaceDialogResult(const QString &id, bool tamam)
{
    if (id == QLatin1String("mdCikis")) {
        const QString m = m_gMesaj;
        m_gMesaj.clear();
        if (tamam)
            SendLeaveTable(m);
    } else if (id == QLatin1String("oylamaIleAt")) {
        Gonder(MasadanAtOylamaCevapPaketi(tamam ? 1 : 0));
    } else if (id == QLatin1String("MyBROSikayet")) {
        if (!tamam || !m_baglanti || !m_yazismaAlani)
            return;
        ++m_sikayetSay;
        m_sikayetZaman = Simdi();
        m_baglanti->MasaSikayetiGonder(m_yazismaAlani->TumYazilariVer());
        m_yazismaAlani->AlanClear();
    }
}

void TOyunMasasiYuzey::UygulamaArkaPlanaGecti()
{
    AnimasyonlariDurdur();
    m_backgroundaGectiTimer->start(kArkaPlanMs);
}

void TOyunMasasiYuzey::UygulamaOnePlanaGeldi() { m_backgroundaGectiTimer->stop(); }

void TOyunMasasiYuzey::HandleBackgroundTimer()
{
    m_backgroundaGectiTimer->stop();
    if (!m_baglanti || m_baglanti->ArkaPlandaCalismayaDevamEtsin() || !m_baglanti->ArkaPlandaMi())
        return;
    if (m_baglanti->MasaSahibimiyim() != 0 && GetOyunBasladi())
        return;
    if (IOyunMasasiYuzeyKancalari *o = oda())
        o->masadanAtildiklarimaEkle(m_masano);
    SendLeaveTable(QString());
}

// ================================================================ badges, player menu, actions

void TOyunMasasiYuzey::HandleBadgeClick(uint8_t s)
{
    TSkorNick *r = skorNick(s);
    if (!r || !m_baglanti)
        return;
    const QString nick = r->GetNick();
    const uint8_t gercek = EkraniGercekYereCevir(s);
    if (nick.isEmpty()) {
        // No seat change in the middle of a camera conversation: someone the player watches or
        // who watches him would lose the picture.
        if (OyuncuMuyum() && m_kameralar && m_kameralar->IzledigimveyaIzleyenVarMi()) {
            Ipucu(GetUiText(506), 3000, 1);
            return;
        }
        const bool geriGelme = m_baglanti->DusupGeriGelmeVar(m_masano, gercek);
        if (GetOyunBasladi() && OyuncuMuyum()) {
            Ipucu(GetUiText(449) + QLatin1Char('!'), 4000, 1);
            return;
        }
        QString red;
        if (geriGelme || CheckPointLimit(m_baglanti->Puanim(), red, m_masaOzellik.puansinir)) {
            m_sonIpucu = GetUiText(271);
            if (TDmMyDialog *d = dialogModulu())
                d->MyShowHint(GetUiText(271), 1);
            m_baglanti->OturmaIstegiGonder(m_masano, gercek);
        } else {
            Ipucu(red + QLatin1Char('!'), 4000, 1);
        }
        return;
    }
    if (nick == m_baglanti->Nickim()) {
        if (!m_baglanti->BenMisafirmiyim())
            ShowNickMenu(nick);
        return;
    }
    const bool menu = m_baglanti->MasaSahibimiyim() != 0 ||
                      (!m_baglanti->BenMisafirmiyim() && OyuncuMuyum() && GameProtocolLevel(m_oyunNo) > 1 &&
                       !SeatHasGift(gercek));
    if (menu) {
        ShowNickMenu(nick);
    } else {
        CloseTableChat(true);
        OpenPrivateChatFromTable(nick);
    }
}

void TOyunMasasiYuzey::ShowNickMenu(const QString &nick)
{
    if (!m_baglanti)
        return;
    const uint8_t e = NickEkranYerNoVer(nick);
    const bool oturuyor = e != kYerYok;
    const bool kendim = nick == m_baglanti->Nickim();
    const bool hediye = !kendim && !m_baglanti->BenMisafirmiyim() && OyuncuMuyum() &&
                        GameProtocolLevel(m_oyunNo) >= 2 && oturuyor && !SeatHasGift(EkraniGercekYereCevir(e));
    auto *menu = new TfrOyunMasasiNickTik(this, nick, kendim, m_baglanti->MasaSahibimiyim() != 0, GetOyunBasladi(),
                                          m_kackisilik, hediye, XCarpan, YCarpan,
                                          [this](uint8_t no, const QString &n) { NickMenuSecildi(no, n); });
    TDmMyDialog *d = dialogModulu();
    if (!d) {
        delete menu;
        return;
    }
    const int n = (!kendim && m_kackisilik > 2 ? 5 : 4) + (hediye ? 1 : 0);
    const double ekrH = d->ekran().DikeyEkranW > 0 ? double(d->ekran().DikeyEkranW) : double(m_ekrH);
    const double oran = (2.0 * (n - 1) + 36.0 * n) * YCarpan / ekrH;
    d->MyFrameDialog(menu, 0, oran, true, 1, 0, RoundToInt(180 * XCarpan), RoundToInt((2.0 * (n - 1) + 36.0 * n) * YCarpan));
    menu->SonradanAyarla();
}

void TOyunMasasiYuzey::NickMenuSecildi(uint8_t seciliNo, const QString &nick)
{
    m_gSeciliNo = seciliNo;
    m_gNick = nick;
    QTimer::singleShot(0, this, [this] { RunNickMenuAction(); });
}

void TOyunMasasiYuzey::RunNickMenuAction()
{
    if (TDmMyDialog *d = dialogModulu())
        d->frYokEt(1);
    const QString nick = m_gNick;
    switch (m_gSeciliNo) {
    case 1:
        CloseTableChat(true);
        OpenPrivateChatFromTable(nick);
        break;
    case 2:
        KickNick(nick);
        break;
    case 3:
        OylamaBaslat(nick);
        break;
    case 4:
        if (IOyunMasasiYuzeyKancalari *o = oda())
            o->puanimGoster();
        else
            OdaYokIpucu();
        break;
    case 5:
        if (IOyunMasasiYuzeyKancalari *o = oda())
            o->ikonDegistir();
        else
            OdaYokIpucu();
        break;
    case 6:
        GiftDialogAc(nick);
        break;
    default:
        break;
    }
    m_gSeciliNo = 0;
}

void TOyunMasasiYuzey::KickNick(const QString &nick)
{
    if (!m_baglanti)
        return;
    if (m_baglanti->BenMisafirmiyim()) {
        Ipucu(GetUiText(170), 4000, 1);
        return;
    }
    if (m_baglanti->MasaSahibimiyim() == 0)
        return;
    if (GetOyunBasladi() && NickEkranYerNoVer(nick) != kYerYok) {
        Ipucu(GetUiText(474), 4000, 1);
        return;
    }
    const uint8_t op = m_baglanti->OpNoVer(nick);
    if (op == 1 || op == 2) {
        Ipucu(GetUiText(475), 4000, 1);
        return;
    }
    Gonder(MasadanAtPaketi(nick));
}

void TOyunMasasiYuzey::OylamaBaslat(const QString &nick)
{
    if (m_kackisilik < 4 || !m_baglanti)
        return;
    if (m_baglanti->BenMisafirmiyim()) {
        Ipucu(GetUiText(170), 4000, 1);
        return;
    }
    if (m_baglanti->MasaSahibimiyim() == 0)
        return;
    if (!GetOyunBasladi() || NickEkranYerNoVer(nick) == kYerYok) {
        Ipucu(GetUiText(476), 4000, 1);
        return;
    }
    if (!OyuncuSayisiTamMi()) {
        Ipucu(GetUiText(477), 4000, 1);
        return;
    }
    if (m_baglanti->ParaliCesitNom() == 0) {
        if (IOyunMasasiYuzeyKancalari *o = oda())
            o->superOlunGoster();
        else
            Ipucu(GetUiText(162), 4000, 3);
        return;
    }
    if (m_oylamaZaman && Simdi() - *m_oylamaZaman < kOylamaAraligiMs) {
        Ipucu(GetUiText(478), 4000, 1);
        return;
    }
    m_oylamaZaman = Simdi();
    m_oylamaAtilsinSay = 0;
    m_oylamaNick = nick;
    Gonder(OylamaileMasadanAtPaketi(nick));
}

void TOyunMasasiYuzey::OylamaileAtSor(const QString &Nick)
{
    if (NickEkranYerNoVer(Nick) == kYerYok)
        return;
    Onayla(GetUiText(479) + QStringLiteral(": ") + DuzYazi(Nick, 32) + QStringLiteral("  ") + GetUiText(480), 10000,
           QStringLiteral("oylamaIleAt"), 4);
}

void TOyunMasasiYuzey::OylamaileAtCevapGeldi(const QString &cevapstr)
{
    // Answers carry no vote id: only those within the 30 s of the user's own vote count.
    if (!m_oylamaZaman || Simdi() - *m_oylamaZaman >= kOylamaAraligiMs || m_oylamaNick.isEmpty())
        return;
    if (cevapstr != QLatin1String("1")) {
        BalonUyariGoster(GetUiText(481), 5000);
        return;
    }
    ++m_oylamaAtilsinSay;
    if (m_oylamaAtilsinSay == 2 && NickEkranYerNoVer(m_oylamaNick) != kYerYok) {
        BalonUyariGoster(GetUiText(482), 4000);
        Gonder(OylamaylaMasadanAtildinPaketi(m_oylamaNick));
    }
}

void TOyunMasasiYuzey::GiftDialogAc(const QString &nick)
{
    const uint8_t e = NickEkranYerNoVer(nick);
    TDmMyDialog *d = dialogModulu();
    if (e == kYerYok || !d || !m_baglanti)
        return;
    const uint8_t gercek = EkraniGercekYereCevir(e);
    QPointer<TOyunMasasiYuzey> ben(this);
    auto *f = new TfrHediyeGonder(nullptr, 3, nick, gercek, m_baglanti->OzelPuanim(), XCarpan, YCarpan,
                                  [this, ben](uint8_t tur, uint8_t yer, const QString &hedef) {
                                      if (!ben || NickVer(yer) != hedef)
                                          return;
                                      Gonder(HediyeyiPaketi(tur, yer));
                                  },
                                  [d](const QString &m, int katman) {
                                      d->MyShowHint(m, 4000, ztZemineTiklanincaBeniYokEt, katman);
                                  },
                                  [d] { d->frYokEtTimer(3); },
                                  [this](const QString &ad, const QSize &b) { return Resim(ad, b); });
    d->MyFrameDialog(f, 0, 0, true, 3, 0, RoundToInt(170 * XCarpan), RoundToInt(190 * YCarpan));
}

// ================================================================ table options

void TOyunMasasiYuzey::GonderimVeSetEtmeOrtak(uint8_t ozellikNo, uint8_t deger)
{
    Gonder(MasaOzellikDegistirPaketi(ozellikNo, deger));
    bool kural = false, degisti = false;
    ApplyTableOptionChange(m_oyunNo, ozellikNo, deger, m_masaOzellik, kural, degisti, false);
    konusmaOzeligiAyarla();
}

void TOyunMasasiYuzey::OyunOzellikleriGoster()
{
    TDmMyDialog *d = dialogModulu();
    if (!d || !m_kabuk)
        return;
    TOnlineOzellikBaglami b;
    b.MasaOzellik = m_masaOzellik;
    b.degistirebilir = m_baglanti && m_baglanti->MasaSahibimiyim() != 0 && !GetOyunBasladi();
    QPointer<TOyunMasasiYuzey> ben(this);
    b.GonderimVeSetEtmeOrtak = [ben](uint8_t no, uint8_t deger) {
        if (!ben)
            return;
        ben->OyunOzellikDegistirmeZamaniniIsaretle();
        ben->GonderimVeSetEtmeOrtak(no, deger);
    };
    b.unut = [ben] {
        if (ben)
            ben->m_frOyunOzellikleri = nullptr;
    };
    auto *f = new TfrOyunOzellikleriVeMasaAcma(m_kabuk, nullptr, false, 1, nullptr, std::move(b), *m_saat);
    m_frOyunOzellikleri = f;
    d->MyFrameDialog(f, 0, 0, false, 1, 0, f->width(), f->height(), true);
}

QWidget *TOyunMasasiYuzey::oyunOzellikleriDialogu() const { return m_frOyunOzellikleri.data(); }

void TOyunMasasiYuzey::MasaOzellikDegisti(uint8_t ozellikno, uint8_t deger)
{
    if (ozellikno == 0 || ozellikno > 10)
        return;
    bool kural = false, degisti = false;
    ApplyTableOptionChange(m_oyunNo, ozellikno, deger, m_masaOzellik, kural, degisti, false);
    konusmaOzeligiAyarla();
    if (m_frOyunOzellikleri)
        m_frOyunOzellikleri->DegisenOzelligiGoster(ozellikno, deger);
    // The game's own rules are announced; the table's options change silently.
    if (ozellikno <= 4 || ozellikno == 10)
        BalonUyariGoster(GetUiText(467) + QStringLiteral(": ") + DescribeTableOptions(m_oyunNo, m_masaOzellik, false),
                         8000);
}

void TOyunMasasiYuzey::HandlePrivateCancelTimer()
{
    const bool kosul = m_baglanti && m_baglanti->MasaSahibimiyim() != 0 && GetOyunBasladi() &&
                       m_masaOzellik.ozelmasa == 1 && !OyuncuSayisiTamMi();
    m_ozelIptalSay = kosul ? m_ozelIptalSay + 1 : 0;
    if (m_ozelIptalSay >= kOzelIptalSiniri) {
        m_ozelIptalTimer->stop();
        m_ozelIptalSay = 0;
        m_ozelMasaSecenegiIptal = true;
        GonderimVeSetEtmeOrtak(7, 0);
    }
}

void TOyunMasasiYuzey::ParaliDegilimParaliOzelliklerIptal()
{
    if (!m_baglanti || m_baglanti->ParaliCesitNom() != 0)
        return;
    if (m_masaOzellik.puansinir != 0)
        GonderimVeSetEtmeOrtak(8, 0);
    if (m_masaOzellik.ozelmasa != 0)
        GonderimVeSetEtmeOrtak(7, 0);
    if (m_masaOzellik.konusmayok != 0)
        GonderimVeSetEtmeOrtak(9, 0);
    if (m_kackisilik == 2 && m_masaOzellik.izleyiciyeAcik == 0)
        GonderimVeSetEtmeOrtak(6, 1);
}

// ---------------------------------------------------------------- controls

QWidget *TOyunMasasiYuzey::sohbetPaneli() const { return m_sohbet.data(); }
ui::ImageWidget *TOyunMasasiYuzey::arkaPlan() const { return m_arkaPlan.data(); }
QWidget *TOyunMasasiYuzey::masaMenusu() const { return m_lyAyarlarMenusu.data(); }
QWidget *TOyunMasasiYuzey::uyariBandi() const { return m_lyUyariBandi.data(); }
QWidget *TOyunMasasiYuzey::solUstIkon() const { return m_solUstImage.data(); }
QWidget *TOyunMasasiYuzey::sohbeteGecIkonu() const { return m_isohbeteGec.data(); }
QWidget *TOyunMasasiYuzey::oyunAlaniAyarIkonu() const { return m_lyOyunAlaniAyar.data(); }
TMyEdit *TOyunMasasiYuzey::mesajKutusu() const { return m_eMesaj.data(); }
TYazismaAlani *TOyunMasasiYuzey::yazismaAlani() const { return m_yazismaAlani.data(); }
