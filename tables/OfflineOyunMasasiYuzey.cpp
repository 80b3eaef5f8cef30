#include "tables/OfflineOyunMasasiYuzey.h"

#include "common/GameCatalogue.h"
#include "common/Rounding.h"
#include "common/Sinirli32.h"
#include "protocol/TableOptions.h"
#include "protocol/session/DMBaglantiIsleri.h"
#include "common/UiTexts.h"
#include "tables/Animasyonlar.h"
#include "tables/IAltYapiKabuk.h"
#include "tables/IPuanimDialogu.h"
#include "tables/MasaArkaPlani.h"
#include "tables/frOfflineOyunMenu.h"
#include "tables/frOyunOzellikleriVeMasaAcma.h"
#include "tables/SkorNick.h"
#include "tables/TablesLog.h"
#include "tables/YuzeyParcalari.h"
#include "ui/dialogs/DmMyDialog.h"
#include "ui/base/Erisilebilirlik.h"
#include "ui/base/ImageWidget.h"
#include "ui/base/LabelWidget.h"
#include "ui/base/RectWidget.h"
#include "ui/controls/MyAnimImage.h"

#include <QEvent>
#include <QFont>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QRandomGenerator>

#include <algorithm>
#include <cmath>

// ================================================================ computer players

namespace offlineisimler {
namespace {

// Common Turkish first names: 85 male, then 99 female. Every name starts with a plain Latin
// capital other than 'I', so the badges' lower-casing (which touches A..Z only) turns each of
// them into its proper Turkish lower-case form.
constexpr std::array<const char16_t *, kIsimSayisi> kIsimler{
    // male
    u"Ahmet", u"Mehmet", u"Mustafa", u"Ali", u"Hüseyin", u"Hasan", u"Osman", u"Yusuf", u"Murat",
    u"Ramazan", u"Halil", u"Süleyman", u"Abdullah", u"Mahmut", u"Recep", u"Salih", u"Fatih",
    u"Kadir", u"Emre", u"Hakan", u"Adem", u"Kemal", u"Yaşar", u"Serkan", u"Bayram", u"Metin",
    u"Orhan", u"Burak", u"Cemal", u"Erkan", u"Gökhan", u"Uğur", u"Volkan", u"Yunus", u"Zafer",
    u"Sinan", u"Tolga", u"Onur", u"Selim", u"Kerem", u"Barış", u"Cem", u"Can", u"Engin", u"Ercan",
    u"Erdem", u"Ferhat", u"Gürkan", u"Hamza", u"Harun", u"Kaan", u"Levent", u"Mert", u"Necati",
    u"Oğuz", u"Okan", u"Rıza", u"Sami", u"Sedat", u"Tuncay", u"Ufuk", u"Vedat", u"Yavuz", u"Yiğit",
    u"Zeki", u"Arda", u"Berk", u"Emir", u"Enes", u"Furkan", u"Serdar", u"Tarık", u"Taner",
    u"Cengiz", u"Bülent", u"Erol", u"Nihat", u"Selçuk", u"Turgut", u"Hilmi", u"Kenan", u"Tamer",
    u"Alper", u"Doğan", u"Eren",
    // female
    u"Fatma", u"Ayşe", u"Emine", u"Hatice", u"Zeynep", u"Elif", u"Meryem", u"Zehra", u"Sultan",
    u"Hanife", u"Merve", u"Havva", u"Zeliha", u"Esra", u"Fadime", u"Hacer", u"Melek", u"Yasemin",
    u"Hülya", u"Leyla", u"Gülsüm", u"Dilek", u"Büşra", u"Cemile", u"Sevim", u"Songül", u"Rabia",
    u"Gül", u"Kübra", u"Tuğba", u"Filiz", u"Sibel", u"Aysel", u"Nurcan", u"Emel", u"Serpil",
    u"Sevgi", u"Derya", u"Esma", u"Gamze", u"Hilal", u"Kader", u"Nazlı", u"Pınar", u"Selin",
    u"Seda", u"Tuba", u"Yeliz", u"Zerrin", u"Aslı", u"Ayten", u"Bahar", u"Berna", u"Burcu",
    u"Canan", u"Ceren", u"Damla", u"Ebru", u"Ece", u"Eda", u"Elçin", u"Esin", u"Feride", u"Figen",
    u"Gizem", u"Gülay", u"Gülten", u"Hande", u"Jale", u"Kezban", u"Lale", u"Melike", u"Meltem",
    u"Nesrin", u"Nil", u"Nuray", u"Oya", u"Perihan", u"Reyhan", u"Saadet", u"Semra", u"Sema",
    u"Sevda", u"Tülay", u"Yıldız", u"Zübeyde", u"Arzu", u"Aynur", u"Belgin", u"Cansu", u"Defne",
    u"Dilara", u"Gönül", u"Nermin", u"Nihal", u"Sevil", u"Neslihan", u"Sinem", u"Tuğçe",
};

constexpr std::array<int, 36> kKadinAvatarlari{9,  10,  17,  18,  23,  30,  31,  37,  43,  44,  45,  47,
                                              51, 52,  57,  60,  64,  69,  80,  81,  89,  93,  97,  100,
                                              101, 106, 109, 112, 123, 126, 130, 131, 132, 133, 134, 135};

uint32_t Cek(const TRastgeleKaynak &rastgele, uint32_t sinir)
{
    const uint32_t v = rastgele ? rastgele(sinir) : QRandomGenerator::global()->bounded(sinir);
    return v < sinir ? v : v % sinir; // a source that answers out of range still lands inside
}

} // namespace

QString Isim(int n)
{
    if (n < 1 || n > kIsimSayisi)
        return {};
    return QString::fromUtf16(kIsimler[size_t(n - 1)]);
}

const std::array<int, 36> &KadinAvatarlari() { return kKadinAvatarlari; }

bool KadinAvatariMi(int ikonNo)
{
    return std::binary_search(kKadinAvatarlari.begin(), kKadinAvatarlari.end(), ikonNo);
}

QString RandomMaleName(const TRastgeleKaynak &rastgele)
{
    return Isim(1 + int(Cek(rastgele, kErkekIsimSayisi)));
}

QString RandomFemaleName(const TRastgeleKaynak &rastgele)
{
    return Isim(kErkekIsimSayisi + 1 + int(Cek(rastgele, kKadinIsimSayisi)));
}

int RandomMaleAvatar(const TRastgeleKaynak &rastgele)
{
    // The k-th avatar number that is not in the female list: the same spread as drawing from
    // 1 .. 135 until the number is not a female one, without an open-ended loop.
    int k = int(Cek(rastgele, uint32_t(kAvatarSayisi - int(kKadinAvatarlari.size()))));
    for (int n = 1; n <= kAvatarSayisi; ++n) {
        if (KadinAvatariMi(n))
            continue;
        if (k-- == 0)
            return n;
    }
    return 1;
}

int RandomFemaleAvatar(const TRastgeleKaynak &rastgele)
{
    return kKadinAvatarlari[Cek(rastgele, uint32_t(kKadinAvatarlari.size()))];
}

} // namespace offlineisimler

// ================================================================ exit icon

namespace {

// A two-state picture: the second picture while pressed; a release over it is a click.
class TCikisIkonu : public QWidget
{
public:
    TCikisIkonu(QWidget *parent, QImage duz, QImage basili, std::function<void()> tiklandi)
        : QWidget(parent), m_duz(std::move(duz)), m_basili(std::move(basili)), m_tiklandi(std::move(tiklandi))
    {
        setCursor(Qt::PointingHandCursor);
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        const QImage &r = m_basiliyor && !m_basili.isNull() ? m_basili : m_duz;
        if (r.isNull())
            return;
        QPainter p(this);
        p.setRenderHint(QPainter::SmoothPixmapTransform);
        p.drawImage(QRectF(rect()), r);
    }
    void mousePressEvent(QMouseEvent *e) override
    {
        if (e->button() != Qt::LeftButton)
            return QWidget::mousePressEvent(e);
        m_basiliyor = true;
        update();
    }
    void mouseReleaseEvent(QMouseEvent *e) override
    {
        const bool tikladi = m_basiliyor && rect().contains(e->position().toPoint());
        m_basiliyor = false;
        update();
        if (tikladi && m_tiklandi) {
            const std::function<void()> f = m_tiklandi;
            f(); // nothing of the icon is touched after this
        }
    }

private:
    QImage m_duz;
    QImage m_basili;
    std::function<void()> m_tiklandi;
    bool m_basiliyor = false;
};

constexpr const char kKayitBolumu[] = "offlineOyun";
constexpr const char kPuan[] = "puan";
constexpr const char kOynanan[] = "oynanan";
constexpr const char kKazanilan[] = "kazanilan";
constexpr const char kKacilan[] = "kacilan";
constexpr int32_t kIlkPuan = 1000;
constexpr int32_t kKacmaCezasi = 3;


} // namespace

// ================================================================ the surface

TOfflineOyunMasasiYuzey::TOfflineOyunMasasiYuzey(QObject *AOwner, QWidget *zemin, IAltYapiKabuk *frOyunAltYapi,
                                                 float skorNickBoyutCarpan, TOfflineYuzeySecenekleri secenekler)
    : QWidget(zemin ? zemin : qobject_cast<QWidget *>(AOwner)), m_kabuk(frOyunAltYapi),
      m_secenek(std::move(secenekler)), m_oturum(m_secenek.oturum)
{
    setObjectName(QStringLiteral("OfflineOyunMasasiYuzey"));
    // A see-through layer: it draws only the balloon and the reactions and lets every press
    // reach the game below it.
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setAttribute(Qt::WA_NoSystemBackground);
    setAutoFillBackground(false);

    m_bekledenCikFalseTimer.setSingleShot(true);
    m_bekledenCikFalseTimer.setInterval(std::max(0, m_secenek.bekledenCikMs));
    connect(&m_bekledenCikFalseTimer, &QTimer::timeout, this, [this] { HandleWaitReleaseTimer(); });
    m_oyunBittiMenuCikartTimer.setSingleShot(true);
    m_oyunBittiMenuCikartTimer.setInterval(std::max(0, m_secenek.oyunBittiMenuMs));
    connect(&m_oyunBittiMenuCikartTimer, &QTimer::timeout, this, [this] { HandleGameOverMenuTimer(); });

    // The shell's factors and the table's size in layout units.
    m_zemin = parentWidget();
    const float rozetCarpani = skorNickBoyutCarpan > 0 ? skorNickBoyutCarpan : 1.0f;
    TOyunNo oyun = xx101;
    if (m_kabuk) {
        XCarpan = m_kabuk->XCarpanVer() > 0 ? m_kabuk->XCarpanVer() : 1.0;
        YCarpan = m_kabuk->YCarpanVer() > 0 ? m_kabuk->YCarpanVer() : 1.0;
        m_kaynakstr = m_kabuk->KaynakStrVer();
        oyun = m_kabuk->oyunNo();
        m_ekrW = float(m_kabuk->DikeyEkranHVer(false)); // landscape width = portrait height
        m_ekrH = float(m_kabuk->DikeyEkranWVer(false));
    }
    m_kackisilik = std::clamp(SeatCount(oyun), 0, 4);
    if ((m_ekrW <= 0 || m_ekrH <= 0) && m_zemin) {
        m_ekrW = float(m_zemin->width());
        m_ekrH = float(m_zemin->height());
    }
    if (m_ekrW <= 0 || m_ekrH <= 0) {
        m_ekrW = float(480 * XCarpan);
        m_ekrH = float(320 * YCarpan);
    }
    if (m_zemin) {
        m_zemin->installEventFilter(this);
        setGeometry(m_zemin->rect());
    } else {
        resize(RoundToInt(m_ekrW), RoundToInt(m_ekrH));
    }
    // The controls that take presses sit on the zemin itself, above the game (a press never
    // reaches the children of a see-through layer).
    QWidget *kontrolZemini = m_zemin ? m_zemin.data() : static_cast<QWidget *>(this);

    // Exit icon, top left.
    const int cikisKenar = RoundToInt(42 * XCarpan);
    const QSize cikisBoyut(cikisKenar, cikisKenar);
    m_lyCikis = new TCikisIkonu(kontrolZemini, Resim(QStringLiteral("kapat") + m_kaynakstr, cikisBoyut),
                                Resim(QStringLiteral("kapat_p") + m_kaynakstr, cikisBoyut),
                                [this] { HandleExitIconClick(); });
    m_lyCikis->setObjectName(QStringLiteral("lyCikis"));
    m_lyCikis->setGeometry(0, 0, cikisKenar, cikisKenar);
    // A picture-only button: named by what it does (it opens the exit menu, whose own "Çıkış"
    // leaves); its press is a tap.
    QPointer<TOfflineOyunMasasiYuzey> yuzey(this);
    ui::erisimDugmesi(m_lyCikis, GetUiText(296) + QStringLiteral(" Menüsü"), [yuzey] {
        if (yuzey)
            yuzey->HandleExitIconClick();
    });
    m_lyCikis->show();

    // The patterned table background under everything on the zemin.
    if (m_kabuk && m_zemin && UsesPatternTableBackground(oyun))
        m_arkaPlan = AddTableBackgroundLayer(m_zemin, m_kabuk);

    // Badges: the user ("Siz") at seat 0, a computer player with a random name at the others.
    // The game moves the badges to their exact places when it lays the table out; until then the
    // side badges are centred in the band between the exit icon and the rack.
    const std::array<QPointF, 4> yerler = yuzeyparcalari::VarsayilanRozetYerleri(
            XCarpan, YCarpan, m_ekrW, m_ekrH, rozetCarpani, float(cikisKenar));
    m_rozetler = std::make_unique<TMasaRozetleri>(kontrolZemini, static_cast<IMasaRozetleriSahibi &>(*this), m_kabuk,
                                                  m_kackisilik, rozetCarpani, m_secenek.resimYukle, yerler);
    for (int i = 0; i < m_kackisilik; ++i) {
        QString isim;
        int ikon = offlineisimler::kKendiAvatarim;
        if (i == 0) {
            isim = GetUiText(516);
        } else {
            // A coin for the sex; another draw when the name already sits at the table.
            const bool erkek = Rastgele(2) == 0;
            for (int deneme = 0; deneme < 8; ++deneme) {
                isim = erkek ? offlineisimler::RandomMaleName(m_secenek.rastgele)
                             : offlineisimler::RandomFemaleName(m_secenek.rastgele);
                bool var = false;
                for (int j = 0; j < i; ++j)
                    var = var || m_rozetler->NickVer(uint8_t(j)) == isim;
                if (!var)
                    break;
            }
            ikon = erkek ? offlineisimler::RandomMaleAvatar(m_secenek.rastgele)
                         : offlineisimler::RandomFemaleAvatar(m_secenek.rastgele);
        }
        m_rozetler->rozet(uint8_t(i))->AdamiOturt(isim, ikon, QStringLiteral("0"));
    }
    // Tab goes over the table as it is seen: the red cross in the top-left corner first, the top
    // badge beside it, then the game's own keys (made before these: the score table at the top
    // right, the columns of keys at the sides), the side badges (shown where those columns are
    // not) and the user's own badge at the bottom. The table that comes in place of the start
    // screen gives the keyboard to its first control, so it starts on the red cross.
    {
        QList<QWidget *> oyununkiler;
        for (QWidget *w : ui::sekmeDuraklari(kontrolZemini)) {
            if (w == m_lyCikis)
                break;
            if (w != kontrolZemini)
                oyununkiler << w;
        }
        ui::sekmeSirasi(QList<QWidget *>{m_lyCikis, m_rozetler->rozet(1)} + oyununkiler
                        + QList<QWidget *>{m_rozetler->rozet(2), m_rozetler->rozet(3), m_rozetler->rozet(0)});
    }

    // The offline identity: whoever was logged in before (a guest, a member) is not the player
    // here.
    KimligiOturumaYaz();

    // Table options: the game's offline defaults, then the stored ones.
    MasaOzellikOku();
    m_gecerliMasaOlzellik = m_masaOzellik;

    // Balloon alert: a white rounded box centred on the table, hidden.
    const yuzeyparcalari::TBalonUyari balon = yuzeyparcalari::BalonUyariKur(this, XCarpan, YCarpan, m_kabuk);
    m_lyBalonUyari = balon.kutu;
    m_lBalonUyari = balon.yazi;
    m_timerBalonUyari.setSingleShot(true);
    m_timerBalonUyari.setInterval(kBalonSuresiMs);
    connect(&m_timerBalonUyari, &QTimer::timeout, this, [this] { BalonUyariGizle(); });

    // Reaction animations, one per seat, hidden until a reaction plays: 200 ms a frame, 10 s in
    // all, no wait at the end, stretched from the frames' own size, growing at most 1.8 times.
    for (int i = 0; i < m_kackisilik; ++i) {
        auto *a = new ui::TMyAnimImage(this, 0, 0, QString(), animasyonlar::kKareMs,
                                       std::max(1, m_secenek.tepkiSuresiMs), 0, true, XCarpan,
                                       animasyonlar::kBuyumeSiniri, [this](const QString &ad) { return Kare(ad); },
                                       m_secenek.saat ? *m_secenek.saat : ui::systemClock());
        a->setObjectName(QStringLiteral("Animasyon%1").arg(i));
        m_animasyonlar[size_t(i)] = a;
    }
    BalonuOrtala();
    show();
    raise();
    // The start menu.
    ShowOfflineMenu(1);
}

TOfflineOyunMasasiYuzey::~TOfflineOyunMasasiYuzey()
{
    // Every wait ends; timers stop; the controls placed on the zemin go with the surface.
    m_kapaniyorum = true;
    m_bekledenCik = true;
    // The offline identity goes with the table.
    if (m_oturum)
        m_oturum->NickpuanDefaultYap();
    m_bekledenCikFalseTimer.stop();
    m_oyunBittiMenuCikartTimer.stop();
    m_timerBalonUyari.stop();
    for (const QPointer<ui::TMyAnimImage> &a : m_animasyonlar)
        if (a)
            a->Durdur();
    // The menus and dialogs of this table go with it.
    if (TDmMyDialog *d = dialogModulu()) {
        const auto bizim = [&](int katman) {
            auto *f = dynamic_cast<TfrMyFrameDialog *>(d->GetFrame(katman, false));
            QWidget *w = f ? f->frame() : nullptr;
            if (auto *m = qobject_cast<TfrOfflineOyunMenu *>(w))
                return m->yuzey() == this;
            if (auto *o = qobject_cast<TfrOyunOzellikleriVeMasaAcma *>(w))
                return o->offlineYuzey() == this;
            return w && w == m_puanimDialogu;
        };
        for (int katman : {1, TfrOfflineOyunMenu::kKatman, TfrOfflineOyunMenu::kKatman + 1})
            if (bizim(katman))
                d->frYokEt(katman);
    }
    if (m_zemin)
        m_zemin->removeEventFilter(this);
    m_rozetler.reset();
    delete m_lyCikis.data();
    delete m_arkaPlan.data();
}

ui::ImageWidget *TOfflineOyunMasasiYuzey::arkaPlan() const { return m_arkaPlan.data(); }

// ---------------------------------------------------------------- helpers

QImage TOfflineOyunMasasiYuzey::Resim(const QString &ad, const QSize &boyut) const
{
    const qreal dpr = devicePixelRatioF() > 0 ? devicePixelRatioF() : 1.0;
    const QSize piksel = boyut.isValid() ? QSize(std::max(1, RoundToInt(boyut.width() * dpr)),
                                                 std::max(1, RoundToInt(boyut.height() * dpr)))
                                         : boyut;
    if (m_secenek.resimYukle)
        return m_secenek.resimYukle(ad, piksel);
    return m_kabuk ? m_kabuk->KaynakResmiVer(ad, piksel) : QImage();
}

uint32_t TOfflineOyunMasasiYuzey::Rastgele(uint32_t sinir) const
{
    if (sinir == 0)
        return 0;
    const uint32_t v = m_secenek.rastgele ? m_secenek.rastgele(sinir) : QRandomGenerator::global()->bounded(sinir);
    return v < sinir ? v : v % sinir;
}

bool TOfflineOyunMasasiYuzey::eventFilter(QObject *nesne, QEvent *olay)
{
    if (nesne == m_zemin && olay->type() == QEvent::Resize)
        ZemineYay();
    return QWidget::eventFilter(nesne, olay);
}

void TOfflineOyunMasasiYuzey::ZemineYay()
{
    if (!m_zemin)
        return;
    setGeometry(m_zemin->rect());
    BalonuOrtala();
}

void TOfflineOyunMasasiYuzey::BalonuOrtala()
{
    if (!m_lyBalonUyari)
        return;
    m_lyBalonUyari->move((width() - m_lyBalonUyari->width()) / 2, (height() - m_lyBalonUyari->height()) / 2);
}

// ---------------------------------------------------------------- game state

void TOfflineOyunMasasiYuzey::SetOyunBasladi()
{
    m_oyunBasladi = true;
    m_oyunBitti = false;
    m_oyunBittiMenusuSirada = false;
    m_oyunOzellikDegisti = false;
    m_gecerliMasaOlzellik = m_masaOzellik;
}

void TOfflineOyunMasasiYuzey::SetOyunBitti()
{
    m_oyunBasladi = false;
    m_oyunBitti = true;
    m_oyunBittiMenusuSirada = false;
    m_oyunBittiMenuCikartTimer.start();
}

void TOfflineOyunMasasiYuzey::HandleGameOverMenuTimer()
{
    m_oyunBittiMenuCikartTimer.stop();
    if (!m_oyunBitti || m_kapaniyorum)
        return;
    // Never over another dialog (the score table the user is reading, his points): the menu
    // waits and comes as soon as the last dialog on screen has gone.
    m_oyunBittiMenusuSirada = true;
    OyunBittiMenusunuGoster();
}

void TOfflineOyunMasasiYuzey::OyunBittiMenusunuGoster()
{
    TDmMyDialog *d = dialogModulu();
    if (!m_oyunBittiMenusuSirada || !d)
        return;
    if (!m_oyunBitti || m_kapaniyorum) {
        m_oyunBittiMenusuSirada = false;
        return;
    }
    if (d->ekrandaDialogVarMi()) {
        DialoglariIzle();
        return;
    }
    ShowOfflineMenu(3);
}

void TOfflineOyunMasasiYuzey::DialoglariIzle()
{
    TDmMyDialog *d = dialogModulu();
    if (!d)
        return;
    for (int katman = 1; katman <= TDmMyDialog::kKatmanSayisi; ++katman)
        if (TMyDialogFrame *f = d->GetFrame(katman, false))
            connect(f, &QObject::destroyed, this, &TOfflineOyunMasasiYuzey::IzlenenDialogGitti,
                    Qt::UniqueConnection);
}

void TOfflineOyunMasasiYuzey::IzlenenDialogGitti()
{
    // On the next turn: the dialog is still being taken down, and a dialog shown in its place
    // is in its layer by then.
    QMetaObject::invokeMethod(this, [this] { OyunBittiMenusunuGoster(); }, Qt::QueuedConnection);
}

void TOfflineOyunMasasiYuzey::SetOyunOzellikDegisti(bool deger)
{
    m_oyunOzellikDegisti = deger;
    if (deger)
        MasaOzellikYaz();
}

void TOfflineOyunMasasiYuzey::MasaOzellikOku()
{
    const TOyunNo oyun = m_kabuk ? m_kabuk->oyunNo() : xx101;
    m_masaOzellik = DefaultTableOptions(oyun, false);
    if (m_kabuk)
        LoadLastTableOptions(m_masaOzellik, QString::fromLatin1(kOfflineOptionsSection), oyun, m_kabuk->MyPlatForm());
}

void TOfflineOyunMasasiYuzey::MasaOzellikYaz()
{
    if (!m_kabuk)
        return;
    // All eight options in one write of the settings file; a failed write is also told to the
    // user by the settings file's failure handler.
    if (!SaveLastTableOptions(m_masaOzellik, QString::fromLatin1(kOfflineOptionsSection), m_kabuk->oyunNo(),
                              m_kabuk->MyPlatForm()))
        qCWarning(lcTables) << "the offline table options could not be saved";
}

// ---------------------------------------------------------------- waiting

bool TOfflineOyunMasasiYuzey::BekleProc(uint32_t sure)
{
    // No nested event loop runs in this client: the game's pacing comes from its own timers,
    // so a wait returns at once. It answers false once the waits were interrupted (a restart or
    // a new game was asked for) or the surface is closing, so the caller stops.
    (void)sure;
    return !m_kapaniyorum && !m_bekledenCik;
}

void TOfflineOyunMasasiYuzey::bekledenCikProc(uint8_t gorevNo, bool kapanmaOlayi)
{
    m_bekledenCikSonraBunuYap = gorevNo;
    m_bekledenCik = true;
    if (kapanmaOlayi)
        m_kapaniyorum = true;
    else
        m_bekledenCikFalseTimer.start();
}

void TOfflineOyunMasasiYuzey::HandleWaitReleaseTimer()
{
    m_bekledenCikFalseTimer.stop();
    m_bekledenCik = false;
    const uint8_t gorev = m_bekledenCikSonraBunuYap;
    m_bekledenCikSonraBunuYap = 0;
    if (!m_kabuk || (gorev != 1 && gorev != 2))
        return;
    m_kabuk->OyunIsleri().RaiseGameEvent(gorev == 1 ? aeOfflineYenidenBaslat : aeOfflineYeniOyun, QString(),
                                         QString());
}

// ---------------------------------------------------------------- stored record

int32_t TOfflineOyunMasasiYuzey::KayitOku(const char *anahtar, int32_t varsayilan) const
{
    return m_kabuk ? m_kabuk->DosyadanOkuInt(QString::fromLatin1(kKayitBolumu), QString::fromLatin1(anahtar), varsayilan)
                   : varsayilan;
}

void TOfflineOyunMasasiYuzey::KayitYaz(const char *anahtar, int32_t deger)
{
    if (m_kabuk)
        m_kabuk->DosyayaYazInt(QString::fromLatin1(kKayitBolumu), QString::fromLatin1(anahtar), deger);
}

void TOfflineOyunMasasiYuzey::KimligiOturumaYaz()
{
    if (!m_oturum)
        return;
    m_oturum->NickpuanDefaultYap();
    m_oturum->Nickim = GetUiText(516);
    m_oturum->Puanim = Puanim();
    m_oturum->OynananSayim = uint32_t(std::max<int32_t>(0, OynananSayim()));
    m_oturum->KazanilanSayim = uint32_t(std::max<int32_t>(0, KazanilanSayim()));
    m_oturum->KacilanSayim = uint32_t(std::max<int32_t>(0, KacilanSayim()));
}

int32_t TOfflineOyunMasasiYuzey::Puanim() const { return KayitOku(kPuan, kIlkPuan); }
int32_t TOfflineOyunMasasiYuzey::OynananSayim() const { return KayitOku(kOynanan, 0); }
int32_t TOfflineOyunMasasiYuzey::KazanilanSayim() const { return KayitOku(kKazanilan, 0); }
int32_t TOfflineOyunMasasiYuzey::KacilanSayim() const { return KayitOku(kKacilan, 0); }

void TOfflineOyunMasasiYuzey::KazandiDosyayaYaz(int32_t PuanArtisi)
{
    KayitYaz(kPuan, Topla32(Puanim(), PuanArtisi));
    KayitYaz(kOynanan, Topla32(OynananSayim(), 1));
    KayitYaz(kKazanilan, Topla32(KazanilanSayim(), 1));
    KimligiOturumaYaz();
}

void TOfflineOyunMasasiYuzey::KaybettiDosyayaYaz(int32_t PuanDususu)
{
    KayitYaz(kPuan, Topla32(Puanim(), -int64_t(PuanDususu))); // may go below zero
    KayitYaz(kOynanan, Topla32(OynananSayim(), 1));
    KimligiOturumaYaz();
}

void TOfflineOyunMasasiYuzey::KactiKontrol()
{
    if (!m_oyunBasladi)
        return;
    KayitYaz(kPuan, Topla32(Puanim(), -int64_t(kKacmaCezasi)));
    KayitYaz(kOynanan, Topla32(OynananSayim(), 1));
    KayitYaz(kKacilan, Topla32(KacilanSayim(), 1));
    KimligiOturumaYaz();
}

// ---------------------------------------------------------------- badges

void TOfflineOyunMasasiYuzey::HandleBadgeClick(uint8_t ekranYerNo)
{
    HandleOfflineBadgeClick(ekranYerNo);
}

void TOfflineOyunMasasiYuzey::HandleOfflineBadgeClick(uint8_t ekranYerNo)
{
    if (ekranYerNo == 0 && !m_kapaniyorum)
        PuanimGoster();
}

TSkorNick *TOfflineOyunMasasiYuzey::skorNick(uint8_t EkranYerNo) const
{
    return m_rozetler ? m_rozetler->rozet(EkranYerNo) : nullptr;
}

void TOfflineOyunMasasiYuzey::SkoruYenile(uint8_t EkranYerNo, const QString &skor)
{
    m_rozetler->SkoruYenile(EkranYerNo, skor);
}

int32_t TOfflineOyunMasasiYuzey::SkoruVer(uint8_t EkranYerNo) const { return m_rozetler->SkoruVer(EkranYerNo); }

void TOfflineOyunMasasiYuzey::SkoraEkle(uint8_t EkranYerNo, int32_t eklenecek, bool sifirdanKucukOlmasin)
{
    m_rozetler->SkoraEkle(EkranYerNo, eklenecek, sifirdanKucukOlmasin);
}

QString TOfflineOyunMasasiYuzey::NickVer(uint8_t EkranYerNo) const { return m_rozetler->NickVer(EkranYerNo); }

float TOfflineOyunMasasiYuzey::SkorNickBoyutunuVer(bool yatayMi, bool barliMi, bool genislikMi) const
{
    return m_rozetler->BoyutunuVer(yatayMi, barliMi, genislikMi);
}

float TOfflineOyunMasasiYuzey::SkorNickGetPosX(uint8_t EkranYerno) const { return m_rozetler->PosX(EkranYerno); }
float TOfflineOyunMasasiYuzey::SkorNickGetPosY(uint8_t EkranYerno) const { return m_rozetler->PosY(EkranYerno); }
void TOfflineOyunMasasiYuzey::SkorNickSetPosX(uint8_t EkranYerno, float X) { m_rozetler->SetPosX(EkranYerno, X); }
void TOfflineOyunMasasiYuzey::SkorNickSetPosY(uint8_t EkranYerno, float Y) { m_rozetler->SetPosY(EkranYerno, Y); }

void TOfflineOyunMasasiYuzey::SkorNickSetPosXY(uint8_t EkranYerno, float X, float Y)
{
    m_rozetler->SetPosXY(EkranYerno, X, Y);
}

void TOfflineOyunMasasiYuzey::SkorNickSetVisible(uint8_t EkranYerno, bool gorunur)
{
    m_rozetler->SetGorunur(EkranYerno, gorunur);
}

// A seat without a badge dims them all.
void TOfflineOyunMasasiYuzey::SkorNickIsiklandir(uint8_t EkranYerno) { m_rozetler->Isiklandir(EkranYerno); }

void TOfflineOyunMasasiYuzey::SetHitTestElemanlar(bool deger)
{
    m_rozetler->SetHitTest(deger);
    if (m_lyCikis)
        m_lyCikis->setAttribute(Qt::WA_TransparentForMouseEvents, !deger);
}

// ---------------------------------------------------------------- balloon

void TOfflineOyunMasasiYuzey::BalonUyariGoster(const QString &mesaj, int sure)
{
    m_timerBalonUyari.stop();
    yuzeyparcalari::BalonUyariYaz({m_lyBalonUyari, m_lBalonUyari}, mesaj, XCarpan, YCarpan,
                                  width() - RoundToInt(16 * XCarpan));
    BalonuOrtala();
    m_lyBalonUyari->show();
    m_lyBalonUyari->raise();
    raise(); // the layer above whatever the game raised since
    if (sure > 0) {
        m_timerBalonUyari.setInterval(sure);
        m_timerBalonUyari.start();
    }
}

void TOfflineOyunMasasiYuzey::BalonUyariGizle()
{
    m_timerBalonUyari.stop();
    m_lBalonUyari->setText(QString());
    m_lyBalonUyari->hide();
}

bool TOfflineOyunMasasiYuzey::BalonUyariGosterimde() const
{
    return m_lyBalonUyari && !m_lyBalonUyari->isHidden();
}

QString TOfflineOyunMasasiYuzey::BalonUyariYazisi() const
{
    return m_lBalonUyari ? m_lBalonUyari->text() : QString();
}

// ---------------------------------------------------------------- exit icon

void TOfflineOyunMasasiYuzey::HandleExitIconClick()
{
    ShowExitMenu();
}

void TOfflineOyunMasasiYuzey::OfflineMasadanCik()
{
    KactiKontrol();
    bekledenCikProc(0, true);
    if (!m_kabuk) {
        qCInfo(lcTables) << "offline table left without a shell: nothing takes it down";
        return;
    }
    m_kabuk->OfflineOyunFrameUcurBaslat(); // on a later turn of the event loop
}

// ---------------------------------------------------------------- menus

TDmMyDialog *TOfflineOyunMasasiYuzey::dialogModulu() const
{
    return m_kabuk ? m_kabuk->MyDialog() : nullptr;
}

void TOfflineOyunMasasiYuzey::ShowOfflineMenu(uint8_t tur)
{
    m_oyunOzellikDegisti = false;
    m_oyunBittiMenuCikartTimer.stop();
    m_oyunBittiMenusuSirada = false;
    TDmMyDialog *d = dialogModulu();
    if (!d || m_kapaniyorum)
        return;
    auto *menu = new TfrOfflineOyunMenu(this, m_kabuk, tur);
    d->MyFrameDialog(menu, 0, 0, false, TfrOfflineOyunMenu::kKatman, 0, menu->width(), menu->height(), true);
    // The banner advert comes with the menu, without its close bar; the menu's items that go
    // (back) to the game hide it.
    m_kabuk->ReklamGosterGosterme(true, false);
}

void TOfflineOyunMasasiYuzey::ShowExitMenu()
{
    ShowOfflineMenu(m_oyunBitti ? 3 : 2);
    if (m_kabuk)
        m_kabuk->OyunIsleri().RaiseGameEvent(aeOfflineCikisMenusuEkranaGeldi, QString(), QString());
}

TfrOfflineOyunMenu *TOfflineOyunMasasiYuzey::acikMenu() const
{
    const TDmMyDialog *d = dialogModulu();
    const auto *f = d ? dynamic_cast<TfrMyFrameDialog *>(d->GetEnUstFrame()) : nullptr;
    return f ? qobject_cast<TfrOfflineOyunMenu *>(f->frame()) : nullptr;
}

void TOfflineOyunMasasiYuzey::BackTusunaBasildi()
{
    const TDmMyDialog *d = dialogModulu();
    if (!d)
        return;
    if (!d->GetEnUstFrame()) {
        ShowExitMenu();
        return;
    }
    if (TfrOfflineOyunMenu *m = acikMenu()) {
        if (m->turNo() == 2)
            m->OyunaDonOrtak();
        else
            m->CikisOrtak();
    }
}

void TOfflineOyunMasasiYuzey::PuanimGoster()
{
    TDmMyDialog *d = dialogModulu();
    if (!d || !m_kabuk)
        return;
    IPuanimDialogu *yapici = m_kabuk->PuanimDialogu();
    if (!yapici || !m_oturum) {
        qCWarning(lcTables) << "the offline points cannot be shown:" << (yapici ? "no session" : "no statistics dialog");
        return;
    }
    // The dialog reads the session, which holds the offline identity with the stored record.
    KimligiOturumaYaz();
    QWidget *f = yapici->OfflinePuanimDialogu(*m_kabuk, *m_oturum);
    if (!f)
        return;
    m_puanimDialogu = f;
    // 20 s, a tap beside it closes it, layer 1; always 200 units high offline.
    d->MyFrameDialog(f, 20000, 0, true, 1, 0, f->width(), f->height(), true);
}

void TOfflineOyunMasasiYuzey::OyunOzellikleriGoster(int katman, QTimer *yenidenBaslat)
{
    TDmMyDialog *d = dialogModulu();
    if (!d)
        return;
    auto *f = new TfrOyunOzellikleriVeMasaAcma(m_kabuk, this, false, katman, yenidenBaslat);
    d->MyFrameDialog(f, 0, 0, false, katman, 0, f->width(), f->height(), true);
}

float TOfflineOyunMasasiYuzey::cikisIkonuWidth() const
{
    return m_lyCikis ? float(m_lyCikis->width()) : 0.0f;
}

float TOfflineOyunMasasiYuzey::cikisIkonuHeight() const
{
    return m_lyCikis ? float(m_lyCikis->height()) : 0.0f;
}

void TOfflineOyunMasasiYuzey::cikisIkonuKucult(float kucultmeCarpani)
{
    if (!m_lyCikis)
        return;
    const int w = std::max(0, RoundToInt(m_lyCikis->width() * double(kucultmeCarpani)));
    m_lyCikis->resize(w, w);
}

QWidget *TOfflineOyunMasasiYuzey::cikisIkonu() const
{
    return m_lyCikis.data();
}

// ---------------------------------------------------------------- reactions

void TOfflineOyunMasasiYuzey::GifAlkisla(uint8_t ekranYerNo)
{
    TepkiOynat(ekranYerNo, 8);
}

void TOfflineOyunMasasiYuzey::GifDalgaGec(uint8_t ekranYerNo)
{
    static constexpr std::array<int, 6> kSecenek{7, 9, 10, 12, 22, 23};
    TepkiOynat(ekranYerNo, kSecenek[Rastgele(kSecenek.size())]);
}

void TOfflineOyunMasasiYuzey::GifUzul(uint8_t ekranYerNo)
{
    static constexpr std::array<int, 5> kSecenek{1, 3, 13, 15, 21};
    TepkiOynat(ekranYerNo, kSecenek[Rastgele(kSecenek.size())]);
}

void TOfflineOyunMasasiYuzey::GifSevin(uint8_t ekranYerNo)
{
    static constexpr std::array<int, 3> kSecenek{2, 4, 27};
    TepkiOynat(ekranYerNo, kSecenek[Rastgele(kSecenek.size())]);
}

void TOfflineOyunMasasiYuzey::GifCokBekledim(uint8_t ekranYerNo)
{
    static constexpr std::array<int, 2> kSecenek{17, 18};
    TepkiOynat(ekranYerNo, kSecenek[Rastgele(kSecenek.size())]);
}

void TOfflineOyunMasasiYuzey::TepkiOynat(uint8_t ekranYerNo, int n)
{
    if (ekranYerNo >= m_kackisilik || ekranYerNo > 3 || !m_animasyonlar[ekranYerNo])
        return;
    // A number without frames plays nothing.
    const animasyonlar::Animasyon bilgi = animasyonlar::Bilgi(n);
    if (bilgi.kareSayisi <= 0 || Kare(animasyonlar::KareOneki(n) + QLatin1Char('0')).isNull()) {
        qCDebug(lcTables) << "reaction" << n << "has no pictures";
        return;
    }
    ui::TMyAnimImage *a = m_animasyonlar[ekranYerNo];
    m_tepkiNo[ekranYerNo] = n;
    a->baslat(0, bilgi.kareSayisi - 1, animasyonlar::KareOneki(n), bilgi.kareMs, bilgi.sonundaBekleMs);
    TepkiYeriniKoy(ekranYerNo);
    raise();
}

QImage TOfflineOyunMasasiYuzey::Kare(const QString &ad) const
{
    // The frame drawn once at the size it is shown (its own size times the growth, on this
    // screen's pixels), then kept; its logical size stays the picture's own.
    auto it = m_kareler.constFind(ad);
    if (it != m_kareler.constEnd())
        return *it;
    QImage kare;
    const QImage dogal = Resim(ad, QSize());
    if (!dogal.isNull() && dogal.width() > 0 && dogal.height() > 0) {
        const qreal dpr = devicePixelRatioF() > 0 ? devicePixelRatioF() : 1.0;
        const double f = std::min(XCarpan, double(animasyonlar::kBuyumeSiniri)) * dpr;
        const QSize hedef(std::max(1, RoundToInt(dogal.width() * f)), std::max(1, RoundToInt(dogal.height() * f)));
        kare = m_secenek.resimYukle ? m_secenek.resimYukle(ad, hedef)
                                    : (m_kabuk ? m_kabuk->KaynakResmiVer(ad, hedef) : QImage());
        if (!kare.isNull() && kare.size() == hedef)
            kare.setDevicePixelRatio(f);
        else
            kare = dogal;
    }
    if (m_kareler.size() > 256)
        m_kareler.clear();
    m_kareler.insert(ad, kare);
    return kare;
}

void TOfflineOyunMasasiYuzey::TepkiYeriniKoy(uint8_t ekranYerNo)
{
    ui::TMyAnimImage *a = m_animasyonlar[ekranYerNo];
    if (!a)
        return;
    // Beside the seat's badge, where the badge is now, unless the game placed it.
    float x = float(a->x()), y = float(a->y());
    if (const TSkorNick *r = skorNick(ekranYerNo)) {
        const float X = r->GetPosX(), Y = r->GetPosY();
        const float W = SkorNickBoyutunuVer(true, false, true);
        const float H = SkorNickBoyutunuVer(false, false, false);
        switch (ekranYerNo) {
        case 0: x = float(X + W + XCarpan); y = float(Y - 5 * YCarpan); break;
        case 1: x = float(X + W + XCarpan); y = float(Y + 2 * YCarpan); break;
        case 2: x = X; y = float(Y + H + YCarpan); break;
        default: x = float(X - 28 * XCarpan); y = float(Y + H + YCarpan); break;
        }
    }
    a->move(RoundToInt(m_animX[ekranYerNo].value_or(x)), RoundToInt(m_animY[ekranYerNo].value_or(y)));
}

void TOfflineOyunMasasiYuzey::AnimasyonlariDurdur()
{
    for (int i = 0; i < 4; ++i) {
        m_tepkiNo[size_t(i)] = 0;
        if (m_animasyonlar[size_t(i)])
            m_animasyonlar[size_t(i)]->Durdur();
    }
}

void TOfflineOyunMasasiYuzey::AnimasyonSetPosX(uint8_t EkranYerno, float X)
{
    if (EkranYerno >= m_kackisilik || EkranYerno > 3 || !m_animasyonlar[EkranYerno])
        return;
    m_animX[EkranYerno] = X;
    TepkiYeriniKoy(EkranYerno);
}

void TOfflineOyunMasasiYuzey::AnimasyonSetPosY(uint8_t EkranYerno, float Y)
{
    if (EkranYerno >= m_kackisilik || EkranYerno > 3 || !m_animasyonlar[EkranYerno])
        return;
    m_animY[EkranYerno] = Y;
    TepkiYeriniKoy(EkranYerno);
}

int TOfflineOyunMasasiYuzey::GosterilenTepki(uint8_t ekranYerNo) const
{
    const ui::TMyAnimImage *a = animasyon(ekranYerNo);
    return a && a->gosterimdeMi() ? m_tepkiNo[ekranYerNo] : 0;
}

ui::TMyAnimImage *TOfflineOyunMasasiYuzey::animasyon(uint8_t ekranYerNo) const
{
    return ekranYerNo <= 3 ? m_animasyonlar[ekranYerNo].data() : nullptr;
}
