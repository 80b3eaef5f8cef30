/*
 * Joins the user's own camera controls and up to three player tiles at a table and keeps them in
 * step with the camera manager. Events from the table find their tile by nick and change its
 * state; m_masadakilereAcik tells whether the table may watch the user and decides whether new
 * watchers are taken in. CloseCameraToTable does the closing, whether the button, the table or a
 * camera that went off starts it. Without m_kameramIcin there is no own camera view, and the seat
 * and watch events are ignored.
 */
#include "camera/MasaKameralari.h"

#include "camera/CameraLog.h"
#include "camera/frKameraGosterici.h"
#include "camera/frKarsiKameraGosterici.h"
#include "common/Rounding.h"
#include "common/UiTexts.h"
#include "ui/base/Erisilebilirlik.h"
#include "ui/controls/MyButtonRect.h"
#include "ui/dialogs/DmMyDialog.h"

#include <QScrollArea>
#include <QScrollBar>

#include <algorithm>

namespace {

TMyButtonRect *KameraDugmesi(QWidget *zemin, const QString &yazi, const QString &ad, int fontS,
                             std::function<void()> f)
{
    auto *b = new TMyButtonRect(yazi, ad, 0, TMyButtonRectTur::brtButton, zemin, ui::Align::None, Qt::AlignCenter,
                                fontS, 0, 0xFFD9D8D8, 0xFF36B8E8, 0xFFFFC038,
                                [f = std::move(f)](QObject *, int, const QString &) {
                                    if (f)
                                        f();
                                },
                                false, true, QString());
    b->setAccessibleName(yazi);
    return b;
}

} // namespace

// One tile for each other player: a table of 4 gives 3, sizes of 1 or less give 0 and sizes above
// 4 still give 3. The tiles keep a reference to m_ayar, so they must not outlive this object.
TMasaKameralari::TMasaKameralari(QWidget *kameramIcin, QWidget *solAlt, int kackisilik, TMasaKameraAyar ayar,
                                 IMasaKameraOrtami &ortam)
    : m_kameramIcin(kameramIcin), m_solAlt(solAlt), m_adet(std::clamp(kackisilik - 1, 0, 3)), m_ayar(ayar),
      m_ortam(ortam)
{
    CreateOwnCameraControls();
    CreatePlayerCameraTiles();
    // The strip stands left of the own camera: Tab reaches the tiles first.
    ui::sekmedeArkasina(m_kameramIcin, m_solAlt);
}

TMasaKameralari::~TMasaKameralari()
{
    if (m_kameram)
        m_kameram->GostericiListesindenCikart();
    if (TKameraYonetici *y = m_ayar.yonetici) {
        // Watchers without a tile (the table's spectators) go too: nobody at a table the user
        // left may go on receiving his frames.
        if (m_masadakilereAcik)
            y->Cleariletisimdekiler(iTizleyenler);
        // Must run while the tiles still exist, since the nicks to let go are read from them; free
        // tiles have none.
        for (const QPointer<TKamerasiniGoster> &k : m_kameralar)
            if (k && !k->GetNick().isEmpty())
                y->iletisimdekilerdenCikart(iTikiside, k->GetNick());
    }
    // The tiles hold this object's environment: they go with it, not later with the panel.
    for (QPointer<TKamerasiniGoster> &k : m_kameralar)
        delete k.data();
    delete m_kaydirma.data();
    delete m_kameram.data();
}

void TMasaKameralari::Ipucu(const QString &metin, int sure, int katman)
{
    m_sonIpucu = metin;
    if (m_ayar.dialog)
        m_ayar.dialog->MyShowHint(metin, sure, ztZemineTiklanincaBeniYokEt, katman);
}

void TMasaKameralari::CreateOwnCameraControls()
{
    if (!m_kameramIcin)
        return;
    const double xs = m_ayar.XCarpan, ys = m_ayar.YCarpan;
    const int no = m_ortam.TekilNumara();
    // No peer's nick and no "İletişimi Kapat": the table's watchers are let go through
    // "Masadakilere Kapat", which closes the camera to all of them at once.
    m_kameram = new TfrKameraGosterici(
        m_kameramIcin, QStringLiteral("frKameraGosterici%1").arg(no), m_ayar.yonetici, 0xFF000000, m_ayar.dilindis,
        QString(), [](const QString &) {}, [this](bool actim) { HandleOwnCameraSwitched(actim); }, true,
        m_ayar.saat ? *m_ayar.saat : ui::systemClock());
    if (m_ayar.masaustu)
        m_kameram->WindowsIcinButonFontRenkAyar();
    const int W = m_kameramIcin->width();
    m_kameram->move((W - m_kameram->width()) / 2, RoundToInt(5 * ys));
    // 130 rather than 115 units: "Masadakilere Kapat" does not fit 115 at the desktop font.
    const int bw = RoundToInt(130 * xs), bh = RoundToInt(30 * ys);
    // The view and both buttons are centred and stacked downwards with 5 scaled units between
    // them: at factor 1 the second button starts 35 below the top of the first.
    int y = m_kameram->y() + m_kameram->height() + RoundToInt(5 * ys);
    const int font = std::max(1, RoundToInt(12 * ys));
    m_brMasadakilere =
        KameraDugmesi(m_kameramIcin, GetUiText(498), QStringLiteral("MyBRMasadakilere"), font,
                      [this] { HandleOpenCameraToTable(); });
    m_brMasadakilere->setGeometry((W - bw) / 2, y, bw, bh);
    y += bh + RoundToInt(5 * ys);
    m_brResimEkle = KameraDugmesi(m_kameramIcin, GetUiText(500), QStringLiteral("MyBRResimEkle"), font,
                                  [this] { KameraTestClick(); });
    m_brResimEkle->setGeometry((W - bw) / 2, y, bw, bh);
}

void TMasaKameralari::CreatePlayerCameraTiles()
{
    if (!m_solAlt)
        return;
    m_kaydirma = new QScrollArea(m_solAlt);
    m_kaydirma->setObjectName(QStringLiteral("KameraSeridi"));
    m_kaydirma->setAccessibleName(QStringLiteral("Kameralar"));
    m_kaydirma->setFrameShape(QFrame::NoFrame);
    m_kaydirma->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_kaydirma->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_kaydirma->setGeometry(m_solAlt->rect());
    // Made without a parent because setWidget at the end hands it to the scroll area, which then
    // owns it.
    auto *ic = new QWidget;
    ic->setObjectName(QStringLiteral("KameraSeridiIci"));
    int sag = 0;
    for (int i = 0; i < m_adet; ++i) {
        // The array counts from 0, the tiles and Kamera() from 1. An empty nick marks a tile as
        // free.
        m_kameralar[size_t(i)] = new TKamerasiniGoster(ic, m_ayar, m_ortam, uint8_t(i + 1), QString(), 0);
        sag = m_kameralar[size_t(i)]->geometry().right() + 1;
    }
    // The strip has no scroll bars a mouse could move: when the tiles with their gaps are wider
    // than it (three tiles under the chat of the desktop window), the gaps narrow so that every
    // tile is whole.
    const int stripW = m_solAlt->width();
    int icW = sag + RoundToInt(5 * m_ayar.XCarpan) + 1;
    if (m_adet > 0 && sag > stripW) {
        const int tileW = m_kameralar[0]->width();
        // At factor 1 three tiles reach 495. A strip of 488 leaves 8 for 4 gaps, so the gap is 2
        // and the tiles start at 2, 164 and 326. A strip of 400 would give -20, so the gap becomes
        // 0 and the tiles run past the edge to 480.
        const int bosluk = std::max(0, (stripW - m_adet * tileW) / (m_adet + 1));
        for (int i = 0; i < m_adet; ++i) {
            TKamerasiniGoster *k = m_kameralar[size_t(i)];
            k->move(i * tileW + (i + 1) * bosluk, k->y());
            sag = k->geometry().right() + 1;
        }
        icW = std::max(sag, stripW);
    }
    // Unless narrowed, the strip scrolls a little past the last tile.
    ic->resize(icW, std::max(1, m_solAlt->height()));
    m_kaydirma->setWidget(ic);
}

TKamerasiniGoster *TMasaKameralari::Kamera(int i) const
{
    // Seats count from 1; an index outside 1 to m_adet gives null.
    return (i >= 1 && i <= m_adet) ? m_kameralar[size_t(i - 1)].data() : nullptr;
}

TKamerasiniGoster *TMasaKameralari::FindCameraTileByNick(const QString &nick) const
{
    // Free tiles have an empty nick, so an empty search would find a free seat as if it were a
    // player.
    if (nick.isEmpty())
        return nullptr;
    for (int i = 1; i <= m_adet; ++i)
        if (TKamerasiniGoster *k = Kamera(i); k && k->GetNick() == nick)
            return k;
    return nullptr;
}

uint8_t TMasaKameralari::SitDurumu(const QString &nick) const
{
    return m_ortam.KamerasiVarMi(nick) ? 1 : 0;
}

// Tiles are filled without holes: i moves on only for a named player, so the nicks "", "A", "B"
// put A in tile 1 and B in tile 2. Players beyond the last tile are left out, and tiles not
// reached keep their content. Passing the nick also resets the counters of each filled tile.
void TMasaKameralari::KameralarininDurumlariniAyarla(const QList<TMasaKameraOyuncusu> &oyuncular)
{
    if (!m_kameram)
        return;
    int i = 1;
    for (const TMasaKameraOyuncusu &o : oyuncular) {
        TKamerasiniGoster *k = Kamera(i);
        if (!k)
            break;
        if (o.nick.isEmpty())
            continue;
        // Without a camera the state is 0 even if the player is marked as open for watching.
        const uint8_t durum = SitDurumu(o.nick) == 0 ? 0 : (o.izlemeyeAcik ? 2 : 1);
        k->SetKameraDurum(durum, o.nick);
        ++i;
    }
}

void TMasaKameralari::OyuncuOlduKameraDurumAyarla(const QString &Nicki)
{
    // A nick that already has a tile (the seat events of a table being opened) keeps it.
    if (!m_kameram || Nicki.isEmpty() || FindCameraTileByNick(Nicki))
        return;
    // The first free tile takes the player; with none free the event has no effect.
    for (int i = 1; i <= m_adet; ++i) {
        TKamerasiniGoster *k = Kamera(i);
        if (k && k->GetNick().isEmpty()) {
            k->SetKameraDurum(SitDurumu(Nicki), Nicki);
            return;
        }
    }
}

// Answers true when the nick had a tile. A leaving player frees his tile; otherwise only the state
// changes, and the "." keeps the tile's counters.
bool TMasaKameralari::BuNickKameraDurumAyarla(const QString &Nicki, uint8_t deger, bool nickCikti)
{
    if (!m_kameram)
        return false;
    TKamerasiniGoster *k = FindCameraTileByNick(Nicki);
    if (!k)
        return false;
    if (nickCikti) {
        k->SetKameraDurum(0, QString());
        k->SetBeniIzliyor(false);
        k->Kamerasi()->ZeminRengineGec(true);
        if (m_ayar.yonetici)
            m_ayar.yonetici->iletisimdekilerdenCikart(iTikiside, Nicki);
        return true;
    }
    // States 0 and 1 cannot be watched, so the nick is taken off the watched list; the view is
    // reset only if that removal returns true.
    if (deger <= 1 && m_ayar.yonetici && m_ayar.yonetici->iletisimdekilerdenCikart(iTizlediklerim, Nicki))
        k->Kamerasi()->ZeminRengineGec(true);
    k->SetKameraDurum(deger, QStringLiteral("."));
    return true;
}

void TMasaKameralari::IzleCevapTamamGeldi(const QString &Nicki)
{
    TKamerasiniGoster *k = FindCameraTileByNick(Nicki);
    // An answer may come after the player's tile was given up; it must then not add him to the
    // manager.
    if (!m_kameram || !k) {
        qCWarning(lcCamera) << "a watch acceptance for a nick without a tile ignored";
        return;
    }
    if (m_ayar.yonetici)
        m_ayar.yonetici->iletisimdekilereEkle(iTizlediklerim, Nicki);
    k->IzlemeKabulEdildi();
}

void TMasaKameralari::BeniIzleyeveyaIptaleBasti(const QString &Nicki, bool izle)
{
    if (!m_kameram || Nicki.isEmpty())
        return;
    TKamerasiniGoster *k = FindCameraTileByNick(Nicki);
    // Ending is accepted at any time, starting only while the camera is open to the table. A
    // spectator has no tile, so the manager is told even if k is null.
    if (!izle) {
        if (m_ayar.yonetici)
            m_ayar.yonetici->iletisimdekilerdenCikart(iTizleyenler, Nicki);
        if (k)
            k->SetBeniIzliyor(false);
        return;
    }
    if (!m_masadakilereAcik)
        return;
    if (m_ayar.yonetici)
        m_ayar.yonetici->iletisimdekilereEkle(iTizleyenler, Nicki);
    if (k)
        k->SetBeniIzliyor(true);
}

void TMasaKameralari::MasadakilereAciksaKapat(bool kameraAciksaKapat)
{
    if (!m_kameram)
        return;
    // The argument matters only when the table cannot watch: closing to the table asks the camera
    // to switch off anyway.
    if (m_masadakilereAcik)
        CloseCameraToTable(true);
    else if (kameraAciksaKapat)
        m_kameram->AciksaOtomatikKapat();
}

void TMasaKameralari::OyunKameraIzlemeProc(const QString &Nick, const TMemoryStream &stream)
{
    if (TKamerasiniGoster *k = FindCameraTileByNick(Nick))
        k->KareGeldi(stream);
}

void TMasaKameralari::HandleOpenCameraToTable()
{
    if (m_ortam.MisafirMiyim()) {
        Ipucu(GetUiText(170), 3000);
        return;
    }
    if (!m_ortam.OyuncuMuyum()) {
        Ipucu(GetUiText(418), 3000);
        return;
    }
    if (m_ortam.ParaliCesitNom() != 0) {
        const bool hizlandirma = m_ortam.DonanimHizlandirma();
        // Only opening depends on hizlandirma; an open camera can be closed without it.
        if (m_masadakilereAcik || hizlandirma)
            ToggleCameraToTable();
        else
            Ipucu(GetUiText(536), 3000);
        return;
    }
    m_ortam.SuperOlun();
}

void TMasaKameralari::ToggleCameraToTable()
{
    if (!m_kameram || !m_brMasadakilere)
        return;
    // Disabled while the change runs, so a second click cannot start another one halfway.
    m_brMasadakilere->SetEnable(false);
    if (m_masadakilereAcik) {
        CloseCameraToTable(true);
    } else if (m_kameram->AcikMi() && !m_kameram->GetBmpSetEdildi()) {
        // A camera that is on but for which GetBmpSetEdildi is still false is not opened to the
        // table; the user has to click again.
        Ipucu(GetUiText(349), 4000);
    } else if (m_kameram->KapaliiseOtomatikAc()) {
        m_ortam.IzlemeyeAcKapaGonder(1);
        m_brMasadakilere->SetMyText(GetUiText(499));
        m_brMasadakilere->setAccessibleName(GetUiText(499));
        // Set only once the camera came on; from here BeniIzleyeveyaIptaleBasti takes watchers in.
        m_masadakilereAcik = true;
    } else {
        Ipucu(GetUiText(505), 3000);
    }
    if (m_brMasadakilere)
        m_brMasadakilere->SetEnable(true);
}

void TMasaKameralari::CloseCameraToTable(bool alsoSwitchOff)
{
    m_ortam.IzlemeyeAcKapaGonder(0);
    if (m_brMasadakilere) {
        m_brMasadakilere->SetMyText(GetUiText(498));
        m_brMasadakilere->setAccessibleName(GetUiText(498));
    }
    // Cleared before the camera is switched off: if that reports back through
    // HandleOwnCameraSwitched, the flag is already false and this method is not entered a second
    // time.
    m_masadakilereAcik = false;
    if (alsoSwitchOff && m_kameram)
        m_kameram->AciksaOtomatikKapat();
    if (m_ayar.yonetici)
        m_ayar.yonetici->Cleariletisimdekiler(iTizleyenler);
    for (int i = 1; i <= m_adet; ++i)
        if (TKamerasiniGoster *k = Kamera(i))
            k->SetBeniIzliyor(false);
}

void TMasaKameralari::HandleOwnCameraSwitched(bool actim)
{
    // Covers a camera that went off by other means: the table is closed too, with false because
    // there is nothing left to switch off.
    if (!actim && m_masadakilereAcik)
        CloseCameraToTable(false);
}

void TMasaKameralari::KameraTestClick() { m_ortam.KameraTesti(); }

void TMasaKameralari::KameraAcikDegilseButonlariGoster()
{
    if (m_kameram)
        m_kameram->KameraAcikDegilseButonlariGoster();
}

void TMasaKameralari::GorunurlukAyarla(bool gorunur)
{
    if (m_kameramIcin)
        m_kameramIcin->setVisible(gorunur);
    if (m_solAlt)
        m_solAlt->setVisible(gorunur);
}

bool TMasaKameralari::IzledigimveyaIzleyenVarMi() const
{
    // Without a manager no watch is recorded, so the answer is false.
    return m_ayar.yonetici && m_ayar.yonetici->IzledigimveyaIzleyenVarMi();
}
