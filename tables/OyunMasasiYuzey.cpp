// The online table surface itself: building it over the game frame (icons, badges, balloons,
// animations, then the panels from the other OyunMasasiYuzey*.cpp files), the helpers they all
// use, the play-area icons the game lays out, the camera part, animations and gifts, leaving the
// table and the background rule, and the table's options. Owned by the game frame it lies on; main
// thread only. The badges and seats, the chat panel, the move timer and warning band and the menus
// live in their own files.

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
#include "tables/MasaListesi.h"
#include "tables/MasaUstKenari.h"
#include "tables/MasaUyarilari.h"
#include "tables/TablesLog.h"
#include "tables/YuzeyParcalari.h"
#include "tables/frHediyeGonder.h"
#include "tables/frMasaOzellikleri.h"
#include "tables/frOyunMasasiNickTik.h"
#include "tables/OfflineOyunMasasiYuzey.h"
#include "tables/frOyunOzellikleriVeMasaAcma.h"
#include "tables/model/NickListesiModel.h"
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
#include <QScopeGuard>
#include <QTimer>
#include <QStandardPaths>
#include <QUrl>

#include <algorithm>
#include <cmath>
#include <utility>

using namespace oyunmasasiyuzey;

// ================================================================ creation

TOyunMasasiYuzey *YeniOyunMasasiYuzey(QObject *AOwner, QWidget *zemin, IAltYapiKabuk *frOyunAltYapi,
                                      IMasaYuzeyBaglantisi *baglanti, const TMasaRec &MasaOzellik, uint8_t Masano,
                                      uint8_t Oyunbasladi, uint8_t SiraKimde, float skorNickBoyutCarpan,
                                      TOyunMasasiYuzeySecenekleri secenekler)
{
    // A missing connection is refused here with a logged warning and a null result, so callers
    // must test the returned pointer before using it. The overload below relies on that null as
    // well.
    if (!baglanti) {
        qCWarning(lcTables) << "online surface asked for without a connection";
        return nullptr;
    }
    return new TOyunMasasiYuzey(AOwner, zemin, frOyunAltYapi, baglanti, MasaOzellik, Masano, Oyunbasladi, SiraKimde,
                                skorNickBoyutCarpan, std::move(secenekler));
}

// Builds the connection adapter over dmb itself. The surface is created with the bare pointer
// first and takes ownership afterwards; if creation returned null, the unique_ptr still holds the
// adapter and frees it on return.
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

// Swaps in a connection that the surface owns from now on. m_baglanti is pointed at the new object
// before the move, because the move empties b and destroys a connection owned earlier. A null
// argument leaves the present connection in place.
void TOyunMasasiYuzey::baglantiyiSahiplen(std::unique_ptr<IMasaYuzeyBaglantisi> b)
{
    if (!b)
        return;
    m_baglanti = b.get();
    m_kendiBaglantim = std::move(b);
}

// Builds the controls in dependency order, with the ones that must lie on top raised at the end.
// Members are initialised in declaration order, so m_secenek has to be declared before m_durum,
// which reads it, and m_durum before m_masaOzellik, which reads that. The parent is zemin, or
// AOwner when zemin is null and AOwner is a widget.
TOyunMasasiYuzey::TOyunMasasiYuzey(QObject *AOwner, QWidget *zemin, IAltYapiKabuk *frOyunAltYapi,
                                   IMasaYuzeyBaglantisi *baglanti, const TMasaRec &MasaOzellik, uint8_t Masano,
                                   uint8_t Oyunbasladi, uint8_t SiraKimde, float skorNickBoyutCarpan,
                                   TOyunMasasiYuzeySecenekleri secenekler)
    : QWidget(zemin ? zemin : qobject_cast<QWidget *>(AOwner)), m_kabuk(frOyunAltYapi), m_baglanti(baglanti),
      m_secenek(std::move(secenekler)),
      m_durum(m_secenek.masaDurumu ? m_secenek.masaDurumu : std::make_shared<TMasaDurumu>()),
      m_masaOzellik(m_durum->Secenekler())
{
    setObjectName(QStringLiteral("OyunMasasiYuzey"));
    // A see-through layer over the game: presses reach the game; the surface's own controls sit
    // on the zemin above it.
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setAttribute(Qt::WA_NoSystemBackground);
    // Every timer and time reading of the surface goes through m_saat, so a clock given in the
    // options drives them all; without one the system clock is used.
    m_saat = m_secenek.saat ? m_secenek.saat : &ui::systemClock();
    m_zemin = parentWidget();
    const float rozetCarpani = skorNickBoyutCarpan > 0 ? skorNickBoyutCarpan : 1.0f;
    if (m_kabuk) {
        // A scale that is zero or negative falls back to 1.0, since sizes and positions are
        // multiplied by it and would otherwise collapse or turn negative.
        XCarpan = m_kabuk->XCarpanVer() > 0 ? m_kabuk->XCarpanVer() : 1.0;
        YCarpan = m_kabuk->YCarpanVer() > 0 ? m_kabuk->YCarpanVer() : 1.0;
        m_kaynakstr = m_kabuk->KaynakStrVer();
        m_oyunNo = m_kabuk->oyunNo();
        // The two getters are read crosswise: the one named H gives the width and the one named W
        // the height. Everything placed from the right edge depends on this pairing.
        m_ekrW = float(m_kabuk->DikeyEkranHVer(false));
        m_ekrH = float(m_kabuk->DikeyEkranWVer(false));
    }
    // The size falls back in two steps: first to the zemin's own size, then to 480 by 320 units
    // times the scale. With both scales at 2 the last step gives 960 by 640.
    if ((m_ekrW <= 0 || m_ekrH <= 0) && m_zemin) {
        m_ekrW = float(m_zemin->width());
        m_ekrH = float(m_zemin->height());
    }
    if (m_ekrW <= 0 || m_ekrH <= 0) {
        m_ekrW = float(480 * XCarpan);
        m_ekrH = float(320 * YCarpan);
    }
    // The seat count is held to 0..4 because it bounds the loops over the per-seat arrays. The
    // balloons use one index more, so four seats reach balloon 4.
    m_kackisilik = std::clamp(SeatCount(m_oyunNo), 0, 4);
    // The table's events have written the facade's table state already; a surface of its own
    // starts from the options it was given.
    if (!m_secenek.masaDurumu)
        m_durum->MasaAcildi(m_oyunNo, Masano, MasaOzellik, Oyunbasladi, SiraKimde);
    m_masano = Masano;

    // The move timer and the own-turn sound.
    m_sure = std::make_unique<TMasaHamleSuresi>(static_cast<IMasaHamleSuresiSahibi &>(*this), *m_saat, this, m_oyunNo,
                                                m_kabuk, m_secenek.sesDosyasi);
    // Single-shot: started when the application goes to the background and stopped when it
    // returns, so it fires just after an unbroken stay there.
    m_backgroundaGectiTimer = m_saat->createTimer(this);
    m_backgroundaGectiTimer->setSingleShot(true);
    m_backgroundaGectiTimer->setHandler([this] { HandleBackgroundTimer(); });
    // A repeating timer whose ticks HandlePrivateCancelTimer counts. It runs at four-seat tables
    // alone; at the others it is created but not started.
    m_ozelIptalTimer = m_saat->createTimer(this);
    m_ozelIptalTimer->setHandler([this] { HandlePrivateCancelTimer(); });
    if (m_kackisilik == 4)
        m_ozelIptalTimer->start(kOzelIptalMs);

    // The event filter keeps the surface as large as the zemin after each resize. Without a zemin
    // there is nothing to follow, so the size worked out above is set once.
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
    const int ikon = RoundToInt(masaustkenari::kSolUstIkon * XCarpan);
    // m_masaMenusuAcan names the icon behind the call just while that call runs; it is cleared
    // straight after, so a later opening from elsewhere doesn't inherit it. The settings icon
    // below does the same. The lambda reads m_solUstImage at press time, which is why it may be
    // assigned after the button is made.
    auto *solUst = new TResimDugme(kz, QStringLiteral("solUstImage"), [this] {
        m_masaMenusuAcan = m_solUstImage;
        ToggleRoomTabBar();
        m_masaMenusuAcan = nullptr;
    });
    solUst->setAccessibleName(QStringLiteral("Menü"));
    solUst->setGeometry(0, 0, ikon, ikon);
    m_solUstImage = solUst;
    auto *ayar = new TResimDugme(kz, QStringLiteral("iROyunAlaniAyar"), [this] {
        m_masaMenusuAcan = m_lyOyunAlaniAyar;
        ToggleTableMenu();
        m_masaMenusuAcan = nullptr;
    });
    ayar->setAccessibleName(GetUiText(405));
    ayar->setImage(Resim(QStringLiteral("ayar") + m_kaynakstr, QSize(ikon, ikon)));
    // Placed flush with the right edge: its left side is the screen width less the icon's own
    // width.
    ayar->setGeometry(RoundToInt(m_ekrW) - ikon, 0, ikon, ikon);
    m_lyOyunAlaniAyar = ayar;

    // Badges, by screen seat, at default places until the game lays the table out.
    const std::array<QPointF, 4> yerler = yuzeyparcalari::VarsayilanRozetYerleri(
            XCarpan, YCarpan, m_ekrW, m_ekrH, rozetCarpani, float(ikon));
    m_rozetler = std::make_unique<TMasaRozetleri>(kz, static_cast<IMasaRozetleriSahibi &>(*this), m_kabuk, m_kackisilik,
                                                  rozetCarpani, m_secenek.resimYukle, yerler);
    // A seat's badge starts with nobody in it and no time bar, whatever the table state holds;
    // players are put in later.
    for (int i = 0; i < m_kackisilik; ++i) {
        TSkorNick *r = m_rozetler->rozet(uint8_t(i));
        r->AdamiKaldir(false);
        r->SureBarGoster(false);
    }

    // Open-chat icon.
    const int sw = RoundToInt(48 * XCarpan);
    auto *sohbetegec = new TResimDugme(kz, QStringLiteral("isohbeteGec"), [this] { OpenTableChat(); });
    sohbetegec->setAccessibleName(QStringLiteral("Masa Sohbeti"));
    // The picture keeps a 48 to 40 shape in whole pixels: at scale 1 it is 48 by 40, and at 1.5 sw
    // is 72 and the height 72 * 40 / 48 = 60. Multiplying before dividing matters, as 40 / 48
    // alone would be 0.
    sohbetegec->setImage(Resim(QStringLiteral("sohbetegec") + m_kaynakstr, QSize(sw, sw * 40 / 48)));
    // Sits left of the settings icon with a gap of 4 units. At a width of 480, scale 1 and an icon
    // of 40 pixels, the left edge is 480 - 40 - 48 - 4 = 388.
    sohbetegec->setGeometry(RoundToInt(m_ekrW) - ikon - sw - RoundToInt(4 * XCarpan), RoundToInt(YCarpan), sw,
                            sw * 40 / 48);
    m_isohbeteGec = sohbetegec;
    // The game's own keys on the frame (its score table at the top right) were made before these:
    // Tab reaches them after the top row's icons, as they are seen.
    {
        QList<QWidget *> oyununkiler;
        // The tab stops are listed in order, so all those met before solUst belong to the game.
        // The loop must stop there, or the surface's own icons would be moved behind sohbetegec
        // too.
        for (QWidget *w : ui::sekmeDuraklari(kz)) {
            if (w == solUst)
                break;
            oyununkiler << w;
        }
        ui::sekmeSirasi(QList<QWidget *>{sohbetegec} + oyununkiler);
    }

    // Speech balloons: 0 the watchers' (beside the top-left icon), s + 1 screen seat s.
    const auto golge = [this](QWidget *w) {
        // The balloons get their shadow from the shell; with no shell they are drawn without one.
        if (m_kabuk)
            m_kabuk->GolgeYap(w, 45, 5, 0.6f, 0.2f);
    };
    // The loop includes m_kackisilik itself, as balloon 0 is not a seat: two seats make balloons
    // 0, 1 and 2, and a table with no seats still gets the watchers' one.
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
                // Frames are looked up by name before being loaded, so a repeated animation
                // doesn't decode its pictures again.
                auto it = m_kareler.constFind(ad);
                if (it != m_kareler.constEnd())
                    return *it;
                const int k = RoundToInt(28 * XCarpan);
                QImage r = Resim(ad + m_kaynakstr, QSize(k, k));
                // The cache stops growing at 256 frames. Nothing is evicted: later frames are
                // loaded afresh each time they are shown. A picture that failed to load is stored
                // like the others and isn't tried again.
                if (m_kareler.size() < 256)
                    m_kareler.insert(ad, r);
                return r;
            },
            *m_saat);
        a->setObjectName(QStringLiteral("Animasyon%1").arg(i));
        // Animations and gifts lie over the play area, so they must let presses through to what is
        // below them.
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

    // The chat panel with the people at the table, then the camera part in its two areas.
    TMasaSohbetPaneli::TOlcu olcu;
    olcu.XCarpan = XCarpan;
    olcu.YCarpan = YCarpan;
    olcu.ekrW = m_ekrW;
    olcu.ekrH = m_ekrH;
    olcu.kaynakstr = m_kaynakstr;
    olcu.masano = m_masano;
    olcu.oyunNo = m_oyunNo;
    olcu.kameraVar = bool(m_secenek.kameralar);
    m_sohbetPaneli = std::make_unique<TMasaSohbetPaneli>(kz, static_cast<IMasaSohbetPaneliSahibi &>(*this), m_kabuk,
                                                         oda(), *m_saat, olcu);
    // The camera part is made after the chat panel because it is given two areas that belong to
    // that panel. Without a factory, or if the factory returns null, m_kameralar stays empty and
    // the camera methods do nothing.
    if (m_secenek.kameralar) {
        m_kameralar =
                m_secenek.kameralar(*this, m_sohbetPaneli->kameramIcinAlani(), m_sohbetPaneli->kameraSeridiAlani());
        // Both camera areas show for players only (they appear when the user becomes one).
        if (m_kameralar)
            m_kameralar->GorunurlukAyarla(OyuncuMuyum());
    }
    m_masaMenusu = std::make_unique<TMasaMenusu>(kz, static_cast<IMasaMenusuSahibi &>(*this), m_kabuk, XCarpan, YCarpan,
                                                 m_ekrW);
    m_oyuncuMenusu = std::make_unique<TMasaOyuncuMenusu>(static_cast<IMasaOyuncuMenusuSahibi &>(*this), m_oyunNo,
                                                         m_kackisilik, XCarpan, YCarpan, m_ekrH);
    m_uyarilar = std::make_unique<TMasaUyarilari>(kz, XCarpan, YCarpan, m_ekrW, m_ekrH, m_kabuk, *m_saat,
                                                  [this] { HandleWarningBandButton(); });

    // The order of these calls sets the stacking, as the last one raised ends on top: balloons,
    // then warnings, then the chat panel, then the table menu.
    for (auto &b : m_balonlar)
        if (b)
            b->raise();
    m_uyarilar->OneGetir();
    m_sohbetPaneli->panel()->raise();
    m_masaMenusu->panel()->raise();
    // From here on the panels stay above whatever the game brings to the front.
    m_panelKatmani = new yuzeyparcalari::TPanelKatmani(kz, this);
    for (auto &b : m_balonlar)
        m_panelKatmani->ekle(b);
    for (QWidget *p : {m_uyarilar->balon(), m_uyarilar->bant()})
        m_panelKatmani->ekle(p);
    // Escape closes each of them as its close key does.
    m_panelKatmani->ortenPanelEkle(m_sohbetPaneli->panel(), [this] { CloseTableChat(true); });
    m_panelKatmani->ortenPanelEkle(m_masaMenusu->panel(), [this] { ToggleTableMenu(); });
    // The chat panel is built visible and registered with the layer first, then hidden, so a new
    // table opens with its chat closed.
    m_sohbetPaneli->panel()->hide();
    SolUstImageAyarla();
    konusmaOzeligiAyarla();
    show();
}

// The controls are children of the control ground and not of the surface, so they must be deleted
// by hand. The cameras go first because their areas are inside the chat panel, which is deleted
// further down.
TOyunMasasiYuzey::~TOyunMasasiYuzey()
{
    m_kameralar.reset();
    // The move timer goes first and stops the own-turn sound.
    m_sure.reset();
    m_backgroundaGectiTimer.reset();
    m_ozelIptalTimer.reset();
    if (m_zemin)
        m_zemin->removeEventFilter(this);
    // The player menu and the gift picker of this table go with it.
    if (TDmMyDialog *d = dialogModulu()) {
        // Looks at the frames on layers 1 and 3 and closes one just when it is the player menu or
        // the gift picker. Another dialog open on those layers is left alone.
        for (int katman : {1, 3}) {
            auto *f = dynamic_cast<TfrMyFrameDialog *>(d->GetFrame(katman, false));
            QWidget *w = f ? f->frame() : nullptr;
            if (qobject_cast<TfrOyunMasasiNickTik *>(w) || qobject_cast<TfrHediyeGonder *>(w))
                d->frYokEt(katman);
        }
    }
    // The pointers are guarded: if Qt has already destroyed the widget with its parent, data() is
    // null and the delete does nothing.
    const auto sil = [](auto &p) {
        delete p.data();
        p = nullptr;
    };
    for (auto &a : m_animasyonlar) {
        // A running animation is stopped before its widget is deleted.
        if (a)
            a->Durdur();
        sil(a);
    }
    for (auto &b : m_balonlar)
        sil(b);
    for (auto &h : m_hediyeler)
        sil(h);
    m_rozetler.reset();
    m_sohbetPaneli.reset();
    m_masaMenusu.reset();
    m_uyarilar.reset();
    sil(m_solUstImage);
    sil(m_isohbeteGec);
    sil(m_lyOyunAlaniAyar);
}

// ---------------------------------------------------------------- helpers

QImage TOyunMasasiYuzey::Resim(const QString &ad, const QSize &boyut) const
{
    // Turns a size in widget units into device pixels so pictures stay sharp on dense screens: 48
    // by 40 at a ratio of 2 asks for 96 by 80. Each side is at least 1 pixel, and an invalid size
    // is passed on unchanged.
    const qreal dpr = devicePixelRatioF() > 0 ? devicePixelRatioF() : 1.0;
    const QSize piksel = boyut.isValid() ? QSize(std::max(1, RoundToInt(boyut.width() * dpr)),
                                                 std::max(1, RoundToInt(boyut.height() * dpr)))
                                         : boyut;
    // The loader from the options wins over the shell's resources. With neither, the result is an
    // empty image, which callers must accept.
    if (m_secenek.resimYukle)
        return m_secenek.resimYukle(ad, piksel);
    return m_kabuk ? m_kabuk->KaynakResmiVer(ad, piksel) : QImage();
}

qint64 TOyunMasasiYuzey::Simdi() const { return m_saat->nowMs(); }

TDmMyDialog *TOyunMasasiYuzey::dialogModulu() const { return m_kabuk ? m_kabuk->MyDialog() : nullptr; }

void TOyunMasasiYuzey::Ipucu(const QString &mesaj, int sure, int katman)
{
    // The text is remembered even when there is no dialog module to show it.
    m_sonIpucu = mesaj;
    if (TDmMyDialog *d = dialogModulu())
        d->MyShowHint(mesaj, sure, ztZemineTiklanincaBeniYokEt, katman);
}

void TOyunMasasiYuzey::Onayla(const QString &mesaj, int sure, const QString &id, int katman)
{
    // Asks a question whose answer comes back to HandleSurfaceDialogResult under the same id, so a
    // new id needs a branch there.
    m_sonOnay = id;
    if (TDmMyDialog *d = dialogModulu()) {
        d->MyMsgdialog(mesaj, sure, id, this,
                       [this](const QString &i, TDialogResult_ sonuc) { HandleSurfaceDialogResult(i, sonuc == drTamam); },
                       katman);
        if (id == QLatin1String("mdCikis")) { // leaving the table: Cancel first
            // Set just when a dialog was really opened. Without a dialog module it stays false,
            // and MasadanAyril then tells its caller at once that no request went out.
            m_cikisSoruluyor = true;
            IptalOdakli(d, katman);
        }
    }
}

bool TOyunMasasiYuzey::eventFilter(QObject *nesne, QEvent *olay)
{
    if (nesne == m_zemin && olay->type() == QEvent::Resize) {
        // The chat panel is adjusted together with the surface. At other times the event just
        // passes on to the base class, so the zemin still gets its resize.
        setGeometry(m_zemin->rect());
        if (m_sohbetPaneli)
            m_sohbetPaneli->ZemineUy(m_zemin->rect());
    }
    return QWidget::eventFilter(nesne, olay);
}

float TOyunMasasiYuzey::GetSolUstResimWidth() const { return m_solUstImage ? float(m_solUstImage->width()) : 0; }
float TOyunMasasiYuzey::GetSolUstResimHeight() const { return m_solUstImage ? float(m_solUstImage->height()) : 0; }

void TOyunMasasiYuzey::SolUstImageKucult(float k)
{
    if (!m_solUstImage || k <= 0)
        return;
    // Both sides come from the width, so the icon stays square. The factor applies to the present
    // size and repeated calls add up: a width of 40 with k = 0.5 becomes 20, and with a second
    // call 10.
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
    // Works as SolUstImageKucult does: square, at least 1 pixel, and scaled from the current size
    // rather than the first one.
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
    // Moving or resizing the icon can bring it over the bottom badge, so both setters finish with
    // this check.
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
    // The badge is shifted by the distance still missing, added to its own position value. With an
    // icon spanning 0 to 47, right() + 1 is 48; a badge whose left edge is at 10 moves by 38, plus
    // 4 at scale 1, and ends at 52.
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
    // The opacity is applied just if the icon really is an ImageWidget; a deleted icon or another
    // widget type makes the call do nothing.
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
    // A frame that arrives without a camera part or with an empty stream is dropped.
    if (m_kameralar && stream)
        m_kameralar->OyunKameraIzlemeProc(Nick, *stream);
}

// ---------------------------------------------------------------- cameras

void TOyunMasasiYuzey::KameralarininDurumlariniAyarla(const TKameraIzlemeIzinleri &kameraizinleri)
{
    if (!m_kameralar)
        return;
    // With no connection this name is empty, so nobody is left out as being the user; empty seats
    // are still skipped below.
    const QString ben = m_baglanti ? m_baglanti->Nickim() : QString();
    QList<TMasaKameraOyuncusu> oyuncular;
    for (int s = 0; s < m_kackisilik; ++s) {
        // The loop goes by screen seat, but names and permissions are kept by real seat, so the
        // number is translated first. The result lists the other players in screen order.
        const uint8_t gercek = EkraniGercekYereCevir(uint8_t(s));
        const QString nick = NickVer(gercek);
        if (nick.isEmpty() || nick == ben)
            continue;
        // A seat beyond the end of the permission list counts as not permitted, as does any value
        // other than 1.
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
    // The order of the tests matters: the camera part is updated before the message is looked at,
    // so an empty message suppresses the announcement and not the change of state. A false answer
    // from the camera part also means nothing is announced.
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
    // Applies to games that have a table owner's camera; for the others the call changes nothing.
    if (m_kameralar && HasTableOwnerCamera(m_oyunNo))
        m_kameralar->GorunurlukAyarla(true);
}

// ================================================================ animations and gifts

ui::TMyAnimImage *TOyunMasasiYuzey::animasyon(uint8_t e) const
{
    // The seat is checked against the table's own seat count, so a two-player table gives null for
    // seats 2 and 3.
    return e < m_kackisilik ? m_animasyonlar[e].data() : nullptr;
}

void TOyunMasasiYuzey::AnimasyonGoster(uint8_t ekranYerNo, int AnimNo)
{
    if (ekranYerNo >= m_kackisilik)
        return;
    // An unknown animation number has no frames, and the kareSayisi test below turns it away.
    const animasyonlar::Animasyon a = animasyonlar::Bilgi(AnimNo);
    ui::TMyAnimImage *img = m_animasyonlar[ekranYerNo];
    if (!img || a.kareSayisi <= 0)
        return;
    // While the application is in the background no animation is started, unless it is set to go
    // on working there.
    if (m_baglanti && m_baglanti->ArkaPlandaMi() && !m_baglanti->ArkaPlandaCalismayaDevamEtsin())
        return;
    // Frames are numbered from 0, so an animation of 12 frames runs from 0 to 11.
    img->baslat(0, a.kareSayisi - 1, animasyonlar::KareOneki(AnimNo), a.kareMs, a.sonundaBekleMs);
    img->raise();
}

void TOyunMasasiYuzey::AnimasyonGeldi(const QString &nick, int AnimNo)
{
    const uint8_t e = NickEkranYerNoVer(nick);
    // A sender who has no seat at this table, or a number without frames, is logged and ignored.
    // The check must come before the call, as kYerYok is not a seat.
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

void TOyunMasasiYuzey::AnimasyonSecildi(int n)
{
    if (animasyonlar::Bilgi(n).kareSayisi <= 0)
        return;
    // With others at the table, a new choice is refused with a hint while the user's own animation
    // is still running, which limits how often packets go out. Alone at the table, the choice
    // simply restarts it.
    const bool baskalariVar = !m_sohbetPaneli->masaNickleri().isEmpty();
    if (baskalariVar && m_animasyonlar[0] && m_animasyonlar[0]->gosterimdeMi()) {
        Ipucu(GetUiText(488), 3000, 1);
        return;
    }
    // The user's own seat is screen seat 0. The animation is shown here directly rather than on
    // word from the server, and the chat panel is closed so that it can be seen.
    AnimasyonGoster(0, n);
    CloseTableChat(true);
    if (baskalariVar)
        if (m_baglanti)
            AnimasyonPaketiGonder(*m_baglanti, uint8_t(n));
}

uint8_t TOyunMasasiYuzey::gosterilenHediye(uint8_t e) const
{
    // isHidden() asks whether the picture itself was hidden, so a gift still counts as shown while
    // a parent window is not visible. A bad seat number gives 0, the same as no gift.
    return e < m_kackisilik && m_hediyeler[e] && !m_hediyeler[e]->isHidden() ? m_gosterilenHediye[e] : 0;
}

bool TOyunMasasiYuzey::SeatHasGift(uint8_t gercekYerNo) const
{
    // Takes a real seat number, unlike gosterilenHediye, which takes a screen seat.
    return m_baglanti && gercekYerNo < 4 && m_baglanti->Hediye(gercekYerNo) != 0;
}

void TOyunMasasiYuzey::HediyeImageleriDiziyeGoreAyarla()
{
    static const std::array<const char *, 5> adlar{"", "cay", "simit", "kahve", "hamburger"};
    for (int s = 0; s < m_kackisilik; ++s) {
        ui::ImageWidget *h = m_hediyeler[size_t(s)];
        if (!h || !m_baglanti)
            continue;
        // Gifts are stored by real seat and drawn by screen seat, hence the translation.
        const uint8_t tur = m_baglanti->Hediye(EkraniGercekYereCevir(uint8_t(s)));
        if (tur == 0) {
            h->hide();
            m_gosterilenHediye[size_t(s)] = 0;
        } else if (tur <= 4) {
            // The gift's number is its place in adlar, so 2 loads "simit". A number above 4 enters
            // neither branch, and the seat keeps the picture it had.
            h->setImage(Resim(QString::fromLatin1(adlar[tur]), h->size()));
            m_gosterilenHediye[size_t(s)] = tur;
            h->show();
            h->raise();
        }
    }
}

void TOyunMasasiYuzey::HediyeleriSifirla()
{
    // The stored gifts are cleared first, because the redraw reads them back from the connection.
    if (m_baglanti)
        m_baglanti->HediyeleriSifirla();
    HediyeImageleriDiziyeGoreAyarla();
}

// ================================================================ leaving

bool TOyunMasasiYuzey::AyrilirkenSorulur() const { return GetOyunBasladi() && OyuncuMuyum(); }

// Leaves at once, or asks first when Sor is set and a running game would lose a player. sonuc is
// called with true if the leave request was handed to the connection and false if the attempt
// ended without one; while a question is open the call waits for the answer.
void TOyunMasasiYuzey::MasadanAyril(bool Sor, const QString &mesaj, std::function<void(bool)> sonuc)
{
    if (sonuc) {
        AyrilmaSonucunuBildir(false); // an earlier caller's wait ends here
        m_ayrilmaSonucu = std::move(sonuc);
    }
    // Whichever way it goes below, a caller hears whether the request went out; a question
    // still open answers later.
    const auto bildir = qScopeGuard([this] {
        // Runs on every return below. After SendLeaveTable the callback has been used up already,
        // so this second report finds nothing to call.
        if (!m_cikisSoruluyor)
            AyrilmaSonucunuBildir(false);
    });
    if (!Sor || !AyrilirkenSorulur()) {
        SendLeaveTable(mesaj);
        return;
    }
    // A repeated request keeps the first one's farewell message, since m_gMesaj is set further
    // down, but its sonuc has already replaced the earlier caller's.
    if (m_cikisSoruluyor)
        return; // the question is on screen already: its answer counts
    // A guest may not leave a full table during a game and gets a hint instead of a question.
    // Having no connection counts as being a guest.
    const bool misafir = !m_baglanti || m_baglanti->BenMisafirmiyim();
    if (misafir && OyuncuSayisiTamMi()) {
        Ipucu(GetUiText(471), 4000, 1);
        return;
    }
    QString soru = GetUiText(469);
    if (!misafir) {
        const int n = OyuncuSayisiVer();
        // True when leaving would break up the game as counted here: three or four players at a
        // four-seat table, or both at a two-seat one. Four seats with two players give false and
        // the other wording.
        const bool duser = (m_kackisilik == 4 && n > 2) || (m_kackisilik == 2 && n == 2);
        soru = (duser ? QStringLiteral("( ") + GetUiText(470) + QStringLiteral("! ) ")
                      : QStringLiteral("( ") + GetUiText(528) + QStringLiteral(" ) ")) +
               soru;
    }
    // Kept until the dialog is answered, as the answer carries just the id and the button.
    m_gMesaj = mesaj;
    m_sonIpucu = soru;
    Onayla(soru, 10000, QStringLiteral("mdCikis"), 4);
}

void TOyunMasasiYuzey::SendLeaveTable(const QString &mesaj)
{
    m_sohbetPaneli->OdagiBirak();
    m_sonIpucu = GetUiText(271);
    if (TDmMyDialog *d = dialogModulu())
        d->MyShowHint(GetUiText(271), 1);
    // The details of the leaving are handed over before the request itself is sent.
    if (m_baglanti)
        m_baglanti->AyrilmaBilgisiVer(m_katsayi, mesaj);
    if (m_baglanti)
        masadanAyriliyorumGonder(*m_baglanti);
    // True means that there was a connection to send through, not that the server has agreed.
    AyrilmaSonucunuBildir(m_baglanti != nullptr);
}

void TOyunMasasiYuzey::AyrilmaSonucunuBildir(bool gitti)
{
    // The callback is taken out of the member before it runs. It is thus called once at most, and
    // may itself call MasadanAyril with a new callback without that one being wiped out.
    if (std::function<void(bool)> f = std::exchange(m_ayrilmaSonucu, nullptr))
        f(gitti);
}

void TOyunMasasiYuzey::MasadanAtBeni(const QString &Mesaj)
{
    // The table is noted among those the user was put out of before leaving, and no question is
    // asked.
    if (IOyunMasasiYuzeyKancalari *o = oda())
        o->masadanAtildiklarimaEkle(m_masano);
    MasadanAyril(false, Mesaj);
}

void TOyunMasasiYuzey::HandleSurfaceDialogResult(const QString &id, bool tamam)
{
    if (id == QLatin1String("mdCikis")) {
        // The message and the flag are cleared before anything is sent, so a callback that starts
        // a new leave finds no question pending.
        const QString m = m_gMesaj;
        m_gMesaj.clear();
        m_cikisSoruluyor = false;
        // Any answer other than OK keeps the user at the table and tells the waiting caller false.
        if (tamam)
            SendLeaveTable(m);
        else
            AyrilmaSonucunuBildir(false);
    } else if (id == QLatin1String("oylamaIleAt")) {
        m_oyuncuMenusu->OylamaOnayi(tamam);
    } else if (id == QLatin1String("MyBROSikayet")) {
        m_sohbetPaneli->SikayetCevabi(tamam);
    }
}

void TOyunMasasiYuzey::UygulamaArkaPlanaGecti()
{
    // Running animations stop at once, while leaving the table waits for the timer.
    AnimasyonlariDurdur();
    m_backgroundaGectiTimer->start(kArkaPlanMs);
}

void TOyunMasasiYuzey::UygulamaOnePlanaGeldi() { m_backgroundaGectiTimer->stop(); }

void TOyunMasasiYuzey::HandleBackgroundTimer()
{
    m_backgroundaGectiTimer->stop();
    // The state is read again when the time is up: nothing happens if the application has come
    // back or is allowed to go on in the background.
    if (!m_baglanti || m_baglanti->ArkaPlandaCalismayaDevamEtsin() || !m_baglanti->ArkaPlandaMi())
        return;
    // The table's owner is not taken out of a game that is running.
    if (m_baglanti->MasaSahibimiyim() != 0 && GetOyunBasladi())
        return;
    // Leaving this way marks the table just as being put out of it does, and no question is asked
    // since nobody is there to answer.
    if (IOyunMasasiYuzeyKancalari *o = oda())
        o->masadanAtildiklarimaEkle(m_masano);
    SendLeaveTable(QString());
}

// ================================================================ table options

void TOyunMasasiYuzey::GonderimVeSetEtmeOrtak(uint8_t ozellikNo, uint8_t deger)
{
    // Sends one option change and applies it locally in the same step, without waiting for an
    // answer. Without a connection the local part still runs.
    if (m_baglanti)
        MasaOzellikDegistirGonder(*m_baglanti, ozellikNo, deger);
    // The room's list keeps the table's options as they are now, whether or not the server
    // echoes the change to its sender.
    if (m_masaListesi)
        m_masaListesi->SetMasaOzellik(m_masano, ozellikNo, deger);
    // The two results are required by the call but not used here; MasaOzellikDegisti, which
    // handles changes coming in, does the announcing.
    bool kural = false, degisti = false;
    m_durum->SecenekDegistir(ozellikNo, deger, kural, degisti);
    konusmaOzeligiAyarla();
}

void TOyunMasasiYuzey::MasaListesiniBagla(TMasaListesi *liste)
{
    // The old list's signals are cut first, or binding a second list would leave the badges
    // answering to both. Passing null just unbinds.
    if (m_masaListesi)
        disconnect(m_masaListesi, nullptr, this, nullptr);
    m_masaListesi = liste;
    if (liste)
        connect(liste, &TMasaListesi::koltukTutmasiDegisti, this, [this](uint8_t masano) {
            // The list reports on all its tables, so those with another number are ignored.
            if (masano == m_masano && m_rozetler)
                m_rozetler->TutmaDegisti();
        });
}

TfrMasaOzellikleri *TOyunMasasiYuzey::acikMasaOzellikleri() const
{
    TDmMyDialog *d = dialogModulu();
    // Layer 1 may hold some other dialog; the casts then fail and the result is null, so callers
    // can use it as a test for an open properties dialog.
    auto *f = d ? dynamic_cast<TfrMyFrameDialog *>(d->GetFrame(1, false)) : nullptr;
    return f ? qobject_cast<TfrMasaOzellikleri *>(f->frame()) : nullptr;
}

void TOyunMasasiYuzey::OyunOzellikleriGoster()
{
    TDmMyDialog *d = dialogModulu();
    if (!d || !m_kabuk)
        return;
    TOnlineOzellikBaglami b;
    b.MasaOzellik = m_masaOzellik;
    // Decided once, when the dialog opens: the user must own the table and the game must not have
    // started. If ownership comes later, ParaliDegilimParaliOzelliklerIptal updates the open
    // dialog.
    b.degistirebilir = m_baglanti && m_baglanti->MasaSahibimiyim() != 0 && !GetOyunBasladi();
    // The dialog may outlive the surface, so both callbacks hold a guarded pointer and do nothing
    // once the table is gone.
    QPointer<TOyunMasasiYuzey> ben(this);
    b.GonderimVeSetEtmeOrtak = [ben](uint8_t no, uint8_t deger) {
        if (!ben)
            return;
        ben->OyunOzellikDegistirmeZamaniniIsaretle();
        ben->GonderimVeSetEtmeOrtak(no, deger);
    };
    // Called by the dialog to be forgotten; without it later option changes would be passed to a
    // dialog that is closing.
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
    // Options are numbered 1 to 10; anything else is dropped before it reaches the table state.
    if (ozellikno == 0 || ozellikno > 10)
        return;
    bool kural = false, degisti = false;
    // The state must change before the announcement below, which describes the options from
    // m_masaOzellik. For option 3, say, the open dialog is updated and the balloon shows the whole
    // new set; for option 7 the balloon is left out.
    m_durum->SecenekDegistir(ozellikno, deger, kural, degisti);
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
    // Holds while the user owns a private table whose game is running with a seat empty.
    const bool kosul = m_baglanti && m_baglanti->MasaSahibimiyim() != 0 && GetOyunBasladi() &&
                       m_masaOzellik.ozelmasa == 1 && !OyuncuSayisiTamMi();
    // Counts ticks in a row. One tick on which the condition fails sets the count back to 0, so a
    // player who fills the seat in time starts the wait over.
    m_ozelIptalSay = kosul ? m_ozelIptalSay + 1 : 0;
    if (m_ozelIptalSay >= kOzelIptalSiniri) {
        // Stopped before the option is changed, so the cancelling happens once. The flag is passed
        // later to the properties dialog through SahipOldu.
        m_ozelIptalTimer->stop();
        m_ozelIptalSay = 0;
        m_ozelMasaSecenegiIptal = true;
        GonderimVeSetEtmeOrtak(7, 0);
    }
}

void TOyunMasasiYuzey::ParaliDegilimParaliOzelliklerIptal()
{
    if (!m_baglanti)
        return;
    // Runs for an owner without a paid kind of membership, where the count read here is 0. Options
    // already off are skipped, so no needless packet is sent for them.
    if (m_baglanti->ParaliCesitNom() == 0) {
        // Each paid option that is on goes off, and an open properties dialog shows it.
        const auto kapat = [this](uint8_t no, uint8_t deger) {
            // Sends and stores the change first, then looks the dialog up again for each option,
            // as it may not be open.
            GonderimVeSetEtmeOrtak(no, deger);
            if (TfrMasaOzellikleri *f = acikMasaOzellikleri())
                f->DegisenOzelligiGoster(no, deger);
        };
        if (m_masaOzellik.puansinir != 0)
            kapat(8, 0);
        if (m_masaOzellik.ozelmasa != 0)
            kapat(7, 0);
        if (m_masaOzellik.konusmayok != 0)
            kapat(9, 0);
        // This option works the other way round: 1 opens the table to watchers, so switching the
        // paid state off means sending 1. It is checked at two-seat tables alone.
        if (m_kackisilik == 2 && m_masaOzellik.izleyiciyeAcik == 0)
            kapat(6, 1);
    }
    // The new owner may change the table's properties now, and its game options until the game
    // starts: an open dialog of either opens its rows.
    if (TfrMasaOzellikleri *f = acikMasaOzellikleri())
        f->SahipOldu(m_baglanti->ParaliCesitNom() != 0, m_ozelMasaSecenegiIptal);
    // The game options stay locked once the game has started, so their dialog is told of the new
    // owner just before that.
    if (m_frOyunOzellikleri && !GetOyunBasladi())
        m_frOyunOzellikleri->SahipOldu();
}

// ---------------------------------------------------------------- controls

QWidget *TOyunMasasiYuzey::sohbetPaneli() const { return m_sohbetPaneli ? m_sohbetPaneli->panel() : nullptr; }
// A guarded pointer: null when the game uses no patterned background or the layer has been
// destroyed.
ui::ImageWidget *TOyunMasasiYuzey::arkaPlan() const { return m_arkaPlan.data(); }
// These getters give null when the part behind them does not exist, so callers must check the
// result.
QWidget *TOyunMasasiYuzey::masaMenusu() const { return m_masaMenusu ? m_masaMenusu->panel() : nullptr; }
QWidget *TOyunMasasiYuzey::uyariBandi() const { return m_uyarilar ? m_uyarilar->bant() : nullptr; }
QWidget *TOyunMasasiYuzey::solUstIkon() const { return m_solUstImage.data(); }
QWidget *TOyunMasasiYuzey::sohbeteGecIkonu() const { return m_isohbeteGec.data(); }
