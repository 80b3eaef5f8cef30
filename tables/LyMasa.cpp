#include "tables/LyMasa.h"

#include "common/AsciiText.h"
#include "common/GameCatalogue.h"
#include "common/Rounding.h"
#include "common/UiTexts.h"
#include "protocol/TableOptions.h"
#include "protocol/session/DMBaglantiIsleri.h"
#include "protocol/session/requests/TableRequests.h"
#include "tables/IAltYapiKabuk.h"
#include "tables/IMasaOrtami.h"
#include "tables/IMasaYuzeyIslemleri.h"
#include "tables/ITableSurface.h"
#include "tables/OyunMasasiYuzey.h"
#include "tables/SkorNick.h"
#include "tables/TablesLog.h"
#include "ui/base/TextMetrics.h"
#include "ui/dialogs/DmMyDialog.h"

#include <QFontMetrics>
#include <QMouseEvent>
#include <QPainter>

#include <algorithm>
#include <atomic>
#include <exception>
#include <optional>
#include <vector>

namespace {

std::atomic<qint64> g_olusmaSayaci{0};

// The factors of the table menus: a horizontal factor above 1.2 becomes 1 (when it exceeds 1
// by less than 0.2) or 1.2, and the vertical one is scaled by the same ratio.
void carpanKucult(double &x, double &y)
{
    if (x <= 1.2)
        return;
    const double yeni = (x - 1.0 < 0.2) ? 1.0 : 1.2;
    y = y * yeni / x;
    x = yeni;
}

IMasaYuzeyIslemleri *acikMasa(IMasaOrtami &o)
{
    return dynamic_cast<IMasaYuzeyIslemleri *>(o.Kabuk().OyunMasasiYuzey());
}

// The key of a seat (indis 0..3) or of the eye (-1) for the keyboard and assistive technology:
// a bare widget over its picture (the pointer goes to the table) that asks the table what it
// says only when it is asked, so a list of many tables builds no names.
class TMasaDugmesi : public QWidget, public ui::IErisilebilir
{
public:
    TMasaDugmesi(TLyMasa *masa, int indis) : QWidget(masa), m_masa(masa), m_indis(indis)
    {
        setObjectName(indis < 0 ? QStringLiteral("Goz") : QStringLiteral("Koltuk%1").arg(indis));
        setAttribute(Qt::WA_TransparentForMouseEvents);
        ui::erisimKlavyesiAc(this);
    }

    QAccessible::Role erisimRolu() const override { return QAccessible::PushButton; }
    QString erisimAdi() const override { return m_masa->DugmeErisimAdi(m_indis); }
    void erisimDurumu(QAccessible::State &s) const override
    {
        if (m_indis < 0 && m_masa->GozKapali())
            s.disabled = true;
    }
    QStringList erisimEylemleri() const override { return {QAccessibleActionInterface::pressAction()}; }
    void erisimEylemiYap(const QString &ad) override
    {
        if (ad == QAccessibleActionInterface::pressAction())
            m_masa->KoltukTiklandi(m_indis);
    }
    bool erisimYapragi() const override { return true; }

private:
    TLyMasa *m_masa;
    int m_indis;
};

} // namespace

// ---------------------------------------------------------------- pictures

QPixmap TMasaResimleri::ver(const QString &ad, const QSize &boyut)
{
    if (ad.isEmpty() || boyut.isEmpty())
        return {};
    const QString anahtar = ad + QLatin1Char('@') + QString::number(boyut.width()) + QLatin1Char('x') +
                            QString::number(boyut.height());
    auto it = m_onbellek.constFind(anahtar);
    if (it != m_onbellek.constEnd())
        return *it;
    auto k = m_kaynak.find(ad);
    if (k == m_kaynak.end()) {
        // "ikon#" + n names avatar n.
        const bool ikon = ad.startsWith(QLatin1String("ikon#"));
        k = m_kaynak.insert(ad, ikon ? m_ortam.NickIkonu(ad.mid(5).toInt()) : m_ortam.Resim(ad));
    }
    QPixmap p;
    if (!k->isNull())
        p = QPixmap::fromImage(k->scaled(boyut, Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
    else
        qCDebug(lcTables) << "table picture" << ad << "is missing";
    m_onbellek.insert(anahtar, p);
    return p;
}

// ---------------------------------------------------------------- entry

TLyMasa::TLyMasa(QWidget *parent, IMasaOrtami &ortam, TMasaResimleri &resimler, const TMasaRec &ozellik,
                 uint8_t masano, const QString &Nick, int32_t puan, uint8_t masadakiYeri, uint8_t ikonNo,
                 bool odayaGiris)
    : QWidget(parent), m_ortam(ortam), m_resimler(resimler), MasaOzellik(ozellik), Masano(masano)
{
    m_olusmaSirasi = ++g_olusmaSayaci;
    kackisilik = uint8_t(std::clamp(SeatCount(ortam.oyunNo()), 1, 4));
    XCarpan = ortam.XCarpanVer();
    YCarpan = ortam.YCarpanVer();
    carpanKucult(XCarpan, YCarpan);
    MasaAltMesafe = 18 * YCarpan;
    kaynakstr = ortam.KaynakStrVer();
    setObjectName(QStringLiteral("LyMasa%1").arg(masano));
    for (int i = 0; i < 4; ++i) {
        if (i == masadakiYeri && i < kackisilik)
            m_koltuklar[size_t(i)] = TKoltuk(i, Nick, puan, ikonNo);
        else
            m_koltuklar[size_t(i)] = TKoltuk(i);
    }
    yeniMasaH = kYukseklik * XCarpan;
    resize(RoundToInt(kGenislik * XCarpan), RoundToInt(yeniMasaH));
    // The seats' keys for the keyboard and assistive technology; the pointer goes to the table.
    // The eye's key is made when it is first needed (GozDugmesi); the number is an item the
    // table paints (erisimOgesi).
    for (int i = 0; i < kackisilik; ++i) {
        auto *d = new TMasaDugmesi(this, i);
        d->installEventFilter(this);
        m_koltukDugmeleri[size_t(i)] = d;
    }
    yerlestir();
    // Tab goes round the seats as they are seen: from the top down, left to right.
    std::vector<QWidget *> sira(m_koltukDugmeleri.begin(), m_koltukDugmeleri.begin() + kackisilik);
    std::stable_sort(sira.begin(), sira.end(), [](const QWidget *a, const QWidget *b) {
        return a->y() != b->y() ? a->y() < b->y() : a->x() < b->x();
    });
    for (size_t i = 1; i < sira.size(); ++i)
        QWidget::setTabOrder(sira[i - 1], sira[i]);
    if (!odayaGiris) {
        MasaRenkAyarla();
        m_resimlerVar = true;
    }
    setAttribute(Qt::WA_OpaquePaintEvent, false);
    m_tutmaBitti.setSingleShot(true);
    connect(&m_tutmaBitti, &QTimer::timeout, this, [this] {
        tutmaDegisti();
        tutmaBitisiniKur();
    });
}

void TLyMasa::tutmaBitisiniKur()
{
    const TDMBaglantiIsleri *dmb = m_ortam.Dmb();
    const int64_t simdi = dmb ? dmb->Simdi() : 0;
    std::optional<int64_t> ilk;
    for (int i = 0; i < kackisilik; ++i) {
        const TKoltuk &k = m_koltuklar[size_t(i)];
        if (k.tutuluyor(simdi))
            ilk = std::min(ilk.value_or(k.tutulanBitis()), k.tutulanBitis());
    }
    if (!ilk) {
        m_tutmaBitti.stop();
        return;
    }
    m_tutmaBitti.start(int(std::clamp<int64_t>(*ilk - simdi, 0, 24 * 3600 * 1000)));
}

void TLyMasa::tutmaDegisti()
{
    update();
    for (int i = 0; i < kackisilik; ++i)
        ui::erisimAdiDegisti(m_koltukDugmeleri[size_t(i)]);
    emit koltukTutmasiDegisti();
}

TLyMasa::~TLyMasa() = default;

void TLyMasa::yerlestir()
{
    const double X = XCarpan, Y = YCarpan;
    const double W = kGenislik * X;
    m_numara = QRectF(7 * X, 0, 32 * X, 32 * X);
    m_goz = QRectF(W - 7 * X - 32 * X, 0, 32 * X, 32 * X);
    const double ikon = 26 * X;
    m_konusmaYok = QRectF((W - ikon) / 2, (yeniMasaH - MasaAltMesafe - ikon) / 2, ikon, ikon);
    m_ozellikSeridi = QRectF(13 * X, yeniMasaH * 143 / 163, 154 * X / 1.3, 10 * Y);
    const double kw = 41 * X, kh = 54 * X + 8 * Y;
    const double x0 = (W - kw) / 2;
    const double ortaY = (yeniMasaH - MasaAltMesafe - kh) / 2;
    m_koltuklar[0].rect = QRectF(x0, m_konusmaYok.bottom() + 1, kw, kh);
    m_koltuklar[1].rect = QRectF(x0, m_konusmaYok.top() - kh - 1, kw, kh);
    m_koltuklar[2].rect = QRectF(x0 - kw - 1, ortaY, kw, kh);
    m_koltuklar[3].rect = QRectF(x0 + kw + 1, ortaY, kw, kh);
    if (kackisilik == 2) {
        // Two seats face each other across the table.
        m_koltuklar[0].rect.moveTop(std::min(m_konusmaYok.bottom() + 1, yeniMasaH - MasaAltMesafe - kh));
        m_koltuklar[1].rect.moveTop(std::max(0.0, m_konusmaYok.top() - kh - 1));
    }
    for (int i = 0; i < kackisilik; ++i)
        if (QWidget *d = m_koltukDugmeleri[size_t(i)])
            d->setGeometry(m_koltuklar[size_t(i)].rect.toRect());
    if (m_gozDugmesi)
        m_gozDugmesi->setGeometry(m_goz.toRect());
}

uint8_t TLyMasa::KisiSayisiVer() const
{
    uint8_t n = 0;
    for (int i = 0; i < kackisilik; ++i)
        if (!m_koltuklar[size_t(i)].bos())
            ++n;
    return n;
}

int TLyMasa::BosYerNoVer() const
{
    for (int i = 0; i < kackisilik; ++i)
        if (m_koltuklar[size_t(i)].bos())
            return i;
    return -1;
}

QString TLyMasa::GosterilenNick(int i) const
{
    const TKoltuk *k = Koltuk(i);
    return k ? AsciiLowerCase(k->getNick()) : QString();
}

bool TLyMasa::KoltukTutuluyor(int i) const
{
    const TKoltuk *k = Koltuk(i);
    const TDMBaglantiIsleri *dmb = m_ortam.Dmb();
    return k && dmb && MasaOzellik.oyunbasladi == 1 && k->tutuluyor(dmb->Simdi());
}

QString TLyMasa::TutulanNick(int i) const { return KoltukTutuluyor(i) ? Koltuk(i)->tutulanNick() : QString(); }

TLyMasa::TNickYazisi TLyMasa::NickYazisi(int i) const
{
    TNickYazisi n;
    const TKoltuk *k = Koltuk(i);
    if (!k || (k->bos() && !KoltukTutuluyor(i)))
        return n;
    const double Y = YCarpan;
    // Under the ring, down to the seat's bottom; the bottom seat's reaches below the option
    // strip's top, which lies in front of it, so its nick stops there.
    const double ust = Halka(i).bottom();
    double alt = k->rect.bottom();
    if (m_ozellikSeridi.intersects(k->rect))
        alt = std::min(alt, m_ozellikSeridi.top());
    n.kutu = QRectF(k->rect.left(), ust, k->rect.width(), std::max(0.0, alt - ust));
    const QString nick = k->bos() ? AsciiLowerCase(k->tutulanNick()) : GosterilenNick(i);
    // A long nick takes a smaller font, down to seven tenths of the usual size, before it is cut.
    const int tam = std::max(1, RoundToInt(10 * Y));
    const int enAz = std::max(1, RoundToInt(7 * Y));
    QFont f = font();
    n.piksel = FittingPixelSize(f, nick, n.kutu.width(), tam, enAz);
    // Its line fits the box's height too.
    for (f.setPixelSize(n.piksel); n.piksel > enAz && QFontMetricsF(f).height() > n.kutu.height();)
        f.setPixelSize(--n.piksel);
    f.setPixelSize(n.piksel);
    n.yazi = QFontMetrics(f).elidedText(nick, Qt::ElideRight, int(n.kutu.width()));
    return n;
}

QRectF TLyMasa::kosEtiketi(bool sag) const
{
    const double w = 42 * XCarpan, h = 69 * XCarpan;
    return QRectF(sag ? width() - w : 0, 0, w, h);
}

QRectF TLyMasa::HalkaKaresi(int i) const
{
    const TKoltuk *k = Koltuk(i);
    if (!k)
        return {};
    // Centred on the avatar, which lies between 7 units below the button's top and 15 above its
    // bottom; the ring's picture keeps its square shape.
    const double X = XCarpan, Y = YCarpan;
    const double butonUst = k->rect.top(), butonAlt = butonUst + 54 * X;
    const double merkez = (butonUst + 7 * Y + butonAlt - 15 * Y) / 2;
    const double kenar = k->rect.width();
    return QRectF(k->rect.left(), merkez - kenar / 2, kenar, kenar);
}

QRectF TLyMasa::Halka(int i) const
{
    // The score pictures draw their circle (white edge included) on nine tenths of their square.
    const QRectF r = HalkaKaresi(i);
    const double pay = r.width() * 0.05;
    return r.adjusted(pay, pay, -pay, -pay);
}

TMasaNickler TLyMasa::MasaNickleriVer() const
{
    TMasaNickler n;
    for (int i = 0; i < kackisilik; ++i)
        n[size_t(i)] = m_koltuklar[size_t(i)].getNick();
    return n;
}

void TLyMasa::AdamiMasayaKoy(const QString &Nick, int32_t puan, uint8_t masadakiYeri, uint8_t ikonNo, bool renkAyar)
{
    if (masadakiYeri >= kackisilik)
        return;
    m_koltuklar[masadakiYeri].AdamiMasayaKoy(Nick, puan, ikonNo);
    if (renkAyar)
        MasaRenkAyarla();
    update();
}

void TLyMasa::AdamiYerindenKaldirBurayaKoy(const QString &Nick, int32_t puan, uint8_t yerno, uint8_t ikonNo)
{
    for (int i = 0; i < kackisilik; ++i)
        if (m_koltuklar[size_t(i)].getNick() == Nick) {
            m_koltuklar[size_t(i)].AdamiMasadanKaldir();
            break;
        }
    if (yerno < kackisilik)
        m_koltuklar[yerno].AdamiMasayaKoy(Nick, puan, ikonNo);
    update();
}

bool TLyMasa::AdamiMasadanKaldir(const QString &mesaj, bool sistemdenCikti, const QString &Nick, bool yarimkaldi,
                                 const QString &yenimasaSahibi)
{
    TDMBaglantiIsleri *dmb = m_ortam.Dmb();
    const QString ben = dmb ? dmb->Nickim : QString();
    const bool benimMasam = dmb && dmb->BenimMasaNo != 0 && dmb->BenimMasaNo == Masano;
    IMasaYuzeyIslemleri *yuzey = benimMasam ? acikMasa(m_ortam) : nullptr;
    bool kaldir = false;
    bool izleyiciSahipOldu = false;
    bool yarimBasladi = MasaOzellik.oyunbasladi == 1; // the list's word on the game, as it goes on
    int koltuk = -1;
    for (int i = 0; i < kackisilik; ++i)
        if (!Nick.isEmpty() && m_koltuklar[size_t(i)].getNick() == Nick) {
            koltuk = i;
            break;
        }
    if (koltuk >= 0) {
        m_koltuklar[size_t(koltuk)].AdamiMasadanKaldir();
        // A player whose connection dropped from the running game (he left the room with the
        // game half-played) keeps his seat for the return window while others play on.
        if (sistemdenCikti && yarimkaldi && dmb && Nick != ben && KisiSayisiVer() > (kackisilik == 4 ? 1 : 0)) {
            // Its own time: another seat kept earlier still frees at the end of its own.
            m_koltuklar[size_t(koltuk)].Tut(Nick, dmb->Simdi() + dmb->DusupGeriGelmeSuresi());
            tutmaBitisiniKur();
            tutmaDegisti();
        }
        if (KisiSayisiVer() == 0 && (yenimasaSahibi.isEmpty() || yenimasaSahibi == Nick)) {
            kaldir = true;
        } else {
            if (yuzey && Nick != ben) {
                try {
                    yuzey->AdamiKaldir(Nick, true);
                    yuzey->SohbetSatiriEkle(mesaj, 0xFFFF0000, false, false);
                } catch (const std::exception &e) {
                    qCWarning(lcTables) << "the open table refused a leave:" << e.what();
                }
            }
            if (!yenimasaSahibi.isEmpty()) {
                int sahipKoltuk = -1;
                for (int i = 0; i < kackisilik; ++i)
                    if (m_koltuklar[size_t(i)].getNick() == yenimasaSahibi)
                        sahipKoltuk = i;
                if (sahipKoltuk >= 0) {
                    if (benimMasam && yenimasaSahibi == ben) {
                        if (dmb->MasaSahibimiyim == 0) {
                            dmb->MasaSahibimiyim = 1;
                            if (yuzey)
                                yuzey->SohbetSatiriEkle(GetUiText(407), 0xFF008000, false, false);
                            // A non-member owner's paid options go.
                            if (auto *o = dynamic_cast<TOyunMasasiYuzey *>(yuzey))
                                o->ParaliDegilimParaliOzelliklerIptal();
                            m_ortam.Kabuk().OyunIsleri().RaiseGameEvent(aeOyuncuIkenMasaSahibiOldum, QString(),
                                                                        QString());
                            if (yuzey)
                                yuzey->UyariGoster(GetUiText(407), 3000);
                        }
                    } else {
                        m_ortam.SetMasaSahibi(yenimasaSahibi);
                    }
                } else {
                    izleyiciSahipOldu = true;
                    int32_t p = 0;
                    uint8_t ikon = 1;
                    if (benimMasam && yenimasaSahibi == ben) {
                        dmb->MasaSahibimiyim = 1;
                        dmb->OyuncuMuyum = 1;
                        dmb->MasadakiYerim = 0;
                        p = dmb->Puanim;
                        ikon = dmb->ImageNom;
                        auto *o = dynamic_cast<TOyunMasasiYuzey *>(yuzey);
                        if (o)
                            o->konusmaOzeligiAyarla();
                        if (yuzey)
                            yuzey->SohbetSatiriEkle(GetUiText(407), 0xFF008000, false, false);
                        if (o) {
                            o->ParaliDegilimParaliOzelliklerIptal();
                            o->SonradanMasaSahibiKameraGorunurlukAyarla();
                        }
                        m_ortam.Kabuk().OyunIsleri().RaiseGameEvent(aeIzleyiciIkenMasaSahibiOldum, QString(),
                                                                    QString());
                        if (yuzey)
                            yuzey->UyariGoster(GetUiText(407), 3000);
                    } else {
                        m_ortam.IzleyiciyiMasaSahibiYap(yenimasaSahibi, p, ikon);
                    }
                    m_koltuklar[0].AdamiMasayaKoy(yenimasaSahibi, p, ikon);
                    if (yuzey)
                        yuzey->AdamiOturt(0, yenimasaSahibi, ikon);
                }
            }
            // A running game of four left with one player is reset (at the service as at its
            // tables): no seat is kept for anybody any more.
            yarimBasladi = yarimkaldi;
            const bool sifirlandi = yarimkaldi && kackisilik == 4 && KisiSayisiVer() == 1;
            SetOyunBasladi(yarimkaldi && !sifirlandi ? 1 : 0, true);
        }
    }
    if (!sistemdenCikti && dmb && Nick == ben) {
        dmb->BenimMasaNo = 0;
        dmb->MasaSahibimiyim = 0;
        dmb->OyuncuMuyum = 0;
        dmb->MasadakiYerim = 0;
    }
    // Whoever left the user's table, a player or a watcher, by the table or by the room, leaves
    // its people page.
    if (yuzey && Nick != ben)
        if (auto *online = dynamic_cast<TOyunMasasiYuzey *>(yuzey))
            online->MasadanNickCikar(Nick);
    if (yuzey && Nick != ben && koltuk >= 0 && !kaldir) {
        // A player left the user's running game: with one player left (or a watcher made owner
        // at a two-seat table) the game is reset; otherwise it waits for a player.
        auto *online = dynamic_cast<TOyunMasasiYuzey *>(yuzey);
        const bool basladi = online ? online->GetOyunBasladi() : yarimBasladi;
        const auto olay = [this](TAltYapiEventTur e) {
            m_ortam.Kabuk().OyunIsleri().RaiseGameEvent(e, QString(), QString());
        };
        if (!basladi) {
            yuzey->UyariBandiGizle();
        } else if ((kackisilik == 4 && KisiSayisiVer() == 1) || (kackisilik == 2 && izleyiciSahipOldu)) {
            if (online)
                online->YarimOyunuSifirla();
            else
                yuzey->UyariBandiGizle();
            MasaOzellik.oyunbasladi = 0;
            MasaRenkAyarla();
            olay(aeYarimdiOyunSifirlandi);
        } else {
            if (online)
                online->SureBariniDurdur(false);
            yuzey->UyariBandiGoster(0, GetUiText(455));
            if (online && online->SiraBendeMi(true) && online->AdamKalktiYeniYarimKaldi())
                olay(aeSirabendeykenYarimKaldi);
        }
    }
    update();
    return kaldir;
}

void TLyMasa::IkonunuDegistir(const QString &Nick, uint8_t ikonNo)
{
    for (int i = 0; i < kackisilik; ++i)
        if (m_koltuklar[size_t(i)].getNick() == Nick)
            m_koltuklar[size_t(i)].IkonunuDegistir(ikonNo);
    update();
}

void TLyMasa::SetOyunBasladi(uint8_t deger, bool renkAyar)
{
    MasaOzellik.oyunbasladi = deger;
    if (deger == 0) { // no game waits for a dropped player any more
        bool tutuluyordu = false;
        for (TKoltuk &k : m_koltuklar) {
            tutuluyordu = tutuluyordu || !k.tutulanNick().isEmpty();
            k.TutmayiBirak();
        }
        if (tutuluyordu) {
            m_tutmaBitti.stop();
            tutmaDegisti();
        }
    }
    if (renkAyar)
        MasaRenkAyarla();
}

void TLyMasa::SetMasaOzellik(uint8_t ozellikNo, uint8_t deger)
{
    const uint8_t eskiOzel = MasaOzellik.ozelmasa;
    bool kural = false, degisti = false;
    const bool yazi = ApplyTableOptionChange(m_ortam.oyunNo(), ozellikNo, deger, MasaOzellik, kural, degisti, true);
    if (eskiOzel != MasaOzellik.ozelmasa && !oncekiMasaRenkStr.isEmpty()) {
        // The picture shown switches to its counterpart.
        static const QStringList acik{QStringLiteral("mg_1"), QStringLiteral("mg_2")};
        static const QStringList ozel{QStringLiteral("mg_3"), QStringLiteral("mg_4")};
        const QString ad = oncekiMasaRenkStr.left(oncekiMasaRenkStr.size() - kaynakstr.size());
        const QStringList &kaynak = MasaOzellik.ozelmasa == 1 ? acik : ozel;
        const QStringList &hedef = MasaOzellik.ozelmasa == 1 ? ozel : acik;
        const int i = kaynak.indexOf(ad);
        if (i >= 0)
            oncekiMasaRenkStr = hedef[i] + kaynakstr;
    }
    if (yazi)
        m_ozellikYazisiVar = false;
    update();
}

QString TLyMasa::durumResmi() const
{
    const bool ozel = MasaOzellik.ozelmasa == 1;
    const bool bosYer = KisiSayisiVer() < kackisilik;
    const bool yarim = MasaOzellik.oyunbasladi == 1 && bosYer;
    if (ozel)
        return yarim ? QStringLiteral("mg_4") : QStringLiteral("mg_3");
    return yarim ? QStringLiteral("mg_2") : QStringLiteral("mg_1");
}

void TLyMasa::MasaRenkAyarla()
{
    const QString ad = durumResmi() + kaynakstr;
    if (ad != oncekiMasaRenkStr) {
        oncekiMasaRenkStr = ad;
        update();
    }
}

void TLyMasa::MasaRenkAyarlaOyuncuSayisiTamamlandiysa()
{
    if (KisiSayisiVer() < kackisilik)
        return;
    const QString ad = (OzelMasaMi() ? QStringLiteral("mg_3") : QStringLiteral("mg_1")) + kaynakstr;
    if (ad != oncekiMasaRenkStr) {
        oncekiMasaRenkStr = ad;
        update();
    }
}

void TLyMasa::BosYerlereOturResmiKoy()
{
    m_resimlerVar = true;
    update();
}

// ---------------------------------------------------------------- entry rules

void TLyMasa::ipucu(const QString &metin, int sure, bool zemin)
{
    if (TDmMyDialog *d = m_ortam.Dialog())
        d->MyShowHint(metin, sure, zemin ? ztZemineTiklanincaBeniYokEt : ztZeminTiklanamaz, 1);
}

bool TLyMasa::CheckTableEntry(bool devam, bool davetli)
{
    QString metin;
    if (m_ortam.OyunCercevesiVar())
        metin = GetUiText(390);
    else if (OzelMasaMi() && !devam)
        metin = GetUiText(389);
    else if (!davetli && m_ortam.BuMasadanAtilmismiyim(Masano))
        metin = GetUiText(391);
    else if (!devam && buMasayaKackereGirdim > 3)
        metin = GetUiText(486);
    if (metin.isEmpty())
        return true;
    ipucu(metin + QStringLiteral("!"), 4000, true);
    return false;
}

bool TLyMasa::OturaBasOrtak(int yerno)
{
    if (yerno < 0 || yerno >= kackisilik || !m_koltuklar[size_t(yerno)].bos())
        return false;
    TDMBaglantiIsleri *dmb = m_ortam.Dmb();
    if (!dmb)
        return false;
    if (const QString tutulan = TutulanNick(yerno); !tutulan.isEmpty() && tutulan != dmb->Nickim) {
        ipucu(GetUiText(445), 4000, true); // the service would refuse it in the same words
        return false;
    }
    const bool devam = dmb->DusupKaldigiYerdenDevamEtmeDurumuVarmi();
    if (!CheckTableEntry(devam, false))
        return false;
    if (devam && (dmb->tutDusupGeriGelmeYerNo != yerno || dmb->tutDusupGeriGelmeMasano != Masano)) {
        ipucu(GetUiText(468), 4000, true);
        return false;
    }
    if (!devam) {
        QString ret;
        if (!CheckPointLimit(dmb->Puanim, ret, MasaOzellik.puansinir)) {
            ipucu(ret + QStringLiteral("!"), 4000, true);
            return false;
        }
    }
    ipucu(GetUiText(271), 0, false);
    MasayaOturmaPaketiGonder(*dmb, Masano, uint8_t(yerno));
    return true;
}

bool TLyMasa::RequestTableWatch(bool davetle)
{
    if (!CheckTableEntry(davetle, davetle))
        return false;
    TDMBaglantiIsleri *dmb = m_ortam.Dmb();
    if (!dmb)
        return false;
    ipucu(GetUiText(271), 0, false);
    izleyeBastimGonder(*dmb, Masano);
    return true;
}

bool TLyMasa::izleyeBas(bool &izleyiciyeKapali, bool davetle)
{
    izleyiciyeKapali = GozKapali();
    if (izleyiciyeKapali && !davetle)
        return false;
    return RequestTableWatch(davetle);
}

void TLyMasa::KoltukTiklandi(int indis)
{
    if (indis == -1) {
        if (!GozKapali())
            RequestTableWatch(false);
        return;
    }
    if (indis < 0 || indis >= kackisilik)
        return;
    const TKoltuk &k = m_koltuklar[size_t(indis)];
    if (!k.bos()) {
        TDMBaglantiIsleri *dmb = m_ortam.Dmb();
        if (!dmb || k.getNick() != dmb->Nickim)
            m_ortam.OzelMesajAc(k.getNick());
        return;
    }
    OturaBasOrtak(indis);
}

// ---------------------------------------------------------------- pointer

int TLyMasa::koltukAt(const QPointF &p) const
{
    auto icinde = [&p](const QRectF &r) {
        return p.x() >= r.left() && p.x() <= r.right() && p.y() >= r.top() && p.y() <= r.bottom();
    };
    if (icinde(m_goz))
        return -1;
    for (int i = 0; i < kackisilik; ++i) {
        const QRectF &r = m_koltuklar[size_t(i)].rect;
        if (icinde(QRectF(r.topLeft(), QSizeF(r.width(), 54 * XCarpan))))
            return i;
    }
    return -2;
}

void TLyMasa::mousePressEvent(QMouseEvent *e)
{
    if (m_basili != -2)
        return;
    const int k = koltukAt(e->position());
    if (k == -2)
        return;
    m_basili = k;
    m_dokunus.press(e->position());
    update();
}

void TLyMasa::mouseMoveEvent(QMouseEvent *e)
{
    if (m_basili == -2)
        return;
    if (koltukAt(e->position()) != m_basili || m_dokunus.move(e->position()))
        leaveEvent(nullptr);
}

void TLyMasa::mouseReleaseEvent(QMouseEvent *e)
{
    const int k = m_basili;
    m_basili = -2;
    const bool dokunus = m_dokunus.release(e->position()) == ui::TapResult::Tap;
    if (k != -2 && dokunus && koltukAt(e->position()) == k) {
        update();
        KoltukTiklandi(k);
    }
}

void TLyMasa::leaveEvent(QEvent *)
{
    if (m_basili != -2) {
        m_basili = -2;
        update();
    }
    m_dokunus.cancel();
}

// ---------------------------------------------------------------- painting

void TLyMasa::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    const double X = XCarpan, Y = YCarpan;
    const double W = width();
    auto resim = [&](const QString &ad, const QRectF &r) {
        const QPixmap pm = m_resimler.ver(ad, r.size().toSize());
        if (!pm.isNull())
            p.drawPixmap(r.topLeft(), pm);
    };
    if (!oncekiMasaRenkStr.isEmpty())
        resim(oncekiMasaRenkStr, QRectF(7 * X, 0, W - 14 * X, height()));
    // The corner labels, at their full height: the number stands on the left one, the eye on the
    // right one.
    resim(QStringLiteral("masa_sol_etiket") + kaynakstr, kosEtiketi(false));
    resim(QStringLiteral("masa_sag_etiket") + kaynakstr, kosEtiketi(true));
    QFont f = font();
    f.setPixelSize(std::max(1, RoundToInt(16 * Y)));
    f.setBold(true);
    p.setFont(f);
    p.setPen(Qt::black);
    p.drawText(m_numara, Qt::AlignCenter, QString::number(Masano));
    resim(GozKapali() ? QStringLiteral("izleyici_p_960_640") : QStringLiteral("izleyici_960_640"), m_goz);
    if (MasaOzellik.konusmayok == 1)
        resim(QStringLiteral("konusma_yok"), m_konusmaYok);
    QFont nf = font();
    for (int i = 0; i < kackisilik; ++i) {
        const TKoltuk &k = m_koltuklar[size_t(i)];
        const QRectF b(k.rect.topLeft(), QSizeF(k.rect.width(), 54 * X));
        if (k.bos() && KoltukTutuluyor(i)) {
            // Kept for its dropped player: his nick, faded, where "otur" would stand.
            const TNickYazisi n = NickYazisi(i);
            nf.setPixelSize(n.piksel);
            p.setFont(nf);
            p.setPen(Qt::gray);
            p.drawText(n.kutu, Qt::AlignCenter, n.yazi);
            continue;
        }
        if (k.bos()) {
            if (m_resimlerVar)
                resim((m_basili == i ? QStringLiteral("masa_otur_p") : QStringLiteral("masa_otur")) + kaynakstr, b);
            continue;
        }
        // The score ring round the avatar, square as drawn (stretched over the whole button it
        // reached down into the nick's place).
        resim(ScoreRankImageName(m_ortam.oyunNo(), k.getPuan()) + kaynakstr, HalkaKaresi(i));
        const double ik = 28 * X;
        const double ust = b.top() + 7 * Y, alt = b.bottom() - 15 * Y;
        resim(QStringLiteral("ikon#%1").arg(k.getIkonNo()), QRectF(b.left() + (b.width() - ik) / 2, ust + (alt - ust - ik) / 2, ik, ik));
        const TNickYazisi n = NickYazisi(i);
        nf.setPixelSize(n.piksel);
        p.setFont(nf);
        p.setPen(Qt::black);
        p.drawText(n.kutu, Qt::AlignCenter, n.yazi);
    }
    // The option strip: a light band under the option text (our art for "masa_bilgi").
    p.setOpacity(0.8);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 255, 255));
    p.drawRoundedRect(m_ozellikSeridi, 3 * Y, 3 * Y);
    p.setOpacity(1);
    QFont of = font();
    of.setPixelSize(std::max(1, RoundToInt(9 * Y)));
    p.setFont(of);
    p.setPen(Qt::black);
    p.drawText(m_ozellikSeridi.adjusted(2 * X, 0, 0, 0), Qt::AlignLeft | Qt::AlignVCenter, OzellikYazisi());
}

QString TLyMasa::OzellikYazisi() const
{
    if (!m_ozellikYazisiVar) {
        m_ozellikYazisi = DescribeTableOptions(m_ortam.oyunNo(), MasaOzellik, true);
        m_ozellikYazisiVar = true;
    }
    return m_ozellikYazisi;
}

QString TLyMasa::erisimAdi() const
{
    return GetUiText(492) + QStringLiteral(": ") + QString::number(Masano);
}

QWidget *TLyMasa::GozDugmesi() const
{
    if (!m_gozDugmesi) {
        // A room holds up to 255 tables and most are never visited with the keyboard or read by
        // a screen reader: the eye's key is made on the first visit to a seat's key or the first
        // reading of the table's parts, and stands after the seats in Tab order.
        auto *masa = const_cast<TLyMasa *>(this);
        m_gozDugmesi = new TMasaDugmesi(masa, -1);
        m_gozDugmesi->setGeometry(m_goz.toRect());
        QWidget *son = nullptr;
        for (QWidget *d : m_koltukDugmeleri)
            if (d && (!son || d->y() > son->y() || (d->y() == son->y() && d->x() > son->x())))
                son = d;
        if (son)
            QWidget::setTabOrder(son, m_gozDugmesi);
        m_gozDugmesi->show();
    }
    return m_gozDugmesi;
}

QList<QWidget *> TLyMasa::erisimCocuklari() const { return {GozDugmesi()}; }

bool TLyMasa::eventFilter(QObject *o, QEvent *e)
{
    if (e->type() == QEvent::FocusIn && o->isWidgetType() && static_cast<QWidget *>(o)->parentWidget() == this)
        GozDugmesi(); // the keyboard is at the table: its eye follows the seats
    return QWidget::eventFilter(o, e);
}

QString TLyMasa::DugmeErisimAdi(int indis) const
{
    if (indis < 0) // the eye: watching the table (named by the table, as every table has one)
        return QStringLiteral("İzle: %1 %2").arg(GetUiText(492)).arg(Masano);
    const TKoltuk *k = Koltuk(indis);
    if (!k)
        return {};
    // An empty seat names its table and place, so each one reads apart from the others.
    if (KoltukTutuluyor(indis))
        return TSkorNick::KoltukBeklemeAdi(k->tutulanNick());
    return k->bos() ? QStringLiteral("Otur: %1 %2, %3. yer").arg(GetUiText(492)).arg(Masano).arg(indis + 1)
                    : k->getNick();
}

ui::ErisimOgesi TLyMasa::erisimOgesi(int i) const
{
    // The table's number, read as the picture shows it.
    ui::ErisimOgesi o;
    if (i != 0)
        return o;
    o.rol = QAccessible::StaticText;
    o.ad = QStringLiteral("%1 %2").arg(GetUiText(492)).arg(Masano);
    o.durum.readOnly = true;
    o.alan = m_numara.toRect();
    return o;
}

QString TLyMasa::erisimAciklamasi() const
{
    QStringList l;
    for (int i = 0; i < kackisilik; ++i)
        l << (m_koltuklar[size_t(i)].bos() ? QStringLiteral("-") : m_koltuklar[size_t(i)].getNick());
    return l.join(QStringLiteral(", ")) + QStringLiteral(" (") + OzellikYazisi() + QLatin1Char(')');
}
