/*
 * Shows a model's people as a scrolling list, with row widgets made for the stretch in view plus a
 * margin and reused as the list scrolls. A change in the model reaches degisti, which gathers the
 * changes of one event-loop turn into one Yenile; that, like scrolling and resizing, ends in
 * yerlestir, which works out the range, makes or drops rows and fills each through its Goster. The
 * model keeps the people and their order, while the list keeps two parallel vectors, the rows and
 * the view index each one shows. The model is not owned and may go first, so it is reached through
 * Model(), which gives null once its life token has expired. A click travels back from the row to
 * satirTiklandi and on to the set handler or the model.
 */
#include "tables/NickListesi.h"

#include "common/AsciiText.h"
#include "common/Rounding.h"
#include "common/UiTexts.h"
#include "tables/TablesLog.h"
#include "ui/base/DockLayout.h"
#include "ui/base/Erisilebilirlik.h"
#include "ui/base/ErisimGorunumu.h"
#include "ui/base/ImageWidget.h"
#include "ui/base/LabelWidget.h"
#include "ui/base/TextMetrics.h"

#include <QApplication>
#include <QEvent>
#include <QFontMetrics>
#include <QTimer>

#include <algorithm>
#include <cmath>

namespace {

constexpr ui::AlphaColor kNormal = 0xFFF8F8F8;
constexpr ui::AlphaColor kSecili = 0xFF36B8E8;
constexpr ui::AlphaColor kMesaj = 0xFFFFC038;

// Rows are refilled at every layout, so the font is set again only when bold or underline really
// differs.
void fontStili(ui::LabelWidget *l, bool koyu, bool alti)
{
    QFont f = l->labelFont();
    if (f.bold() == koyu && f.underline() == alti)
        return;
    f.setBold(koyu);
    f.setUnderline(alti);
    l->setLabelFont(f);
}

// The label lets the mouse through, so a click on the text lands on the row's button beneath it.
// Text too long for the label is elided, not wrapped.
ui::LabelWidget *etiket(QWidget *parent, int fontS, Qt::Alignment a)
{
    auto *l = new ui::LabelWidget(parent);
    l->setFontSize(fontS);
    l->setAlignment(a | Qt::AlignVCenter);
    l->setWordWrap(false);
    l->setElide(true);
    l->setHitTest(false);
    l->setAttribute(Qt::WA_TransparentForMouseEvents);
    return l;
}

} // namespace

// A guest gets band 1 whatever his score. Other bands are held to 1 to 9, the range
// NickPuanIkonAdi has names for.
uint8_t NickPuanBandi(TOyunNo oyun, const QString &nick, int32_t puan)
{
    if (IsGuestNick(nick))
        return 1;
    const int b = ScoreRankBand(oyun, puan);
    return uint8_t(std::clamp(b, 1, 9));
}

// Band 1 is the first name, so band 4 reads index 3 and gives "color_point_darkorange". 0 and
// anything above 9 fall back to band 1, gray, which keeps the index inside the nine names.
QString NickPuanIkonAdi(uint8_t ikonNo)
{
    static const char *const kAdlar[] = {"gray", "blue", "green", "darkorange", "orange",
                                         "darkpurple", "purple", "darkred", "red"};
    const int n = ikonNo == 0 || ikonNo > 9 ? 1 : ikonNo;
    return QStringLiteral("color_point_") + QLatin1String(kAdlar[n - 1]);
}

QString ChatIkonAdi(int numara)
{
    // Index 0 is a filler so that the icon number is the index itself; the check below lets 1 to 7
    // through, and other numbers give an empty name.
    static const char *const kAdlar[] = {"", "chatkamera", "chatses", "chatmesagul", "chatdisarida", "chatperkek",
                                         "chatpbayan", "color_point_red"};
    if (numara <= 0 || numara >= 8)
        return QString();
    return QLatin1String(kAdlar[numara]);
}

// A player at table 12 gives "12 o", anybody else there "12 i". Table 0 means he is at no table
// and gives an empty text.
QString MasaEtiketi(const TOyunKisi &k)
{
    if (k.MasaNo == 0)
        return QString();
    return QString::number(k.MasaNo) + QLatin1Char(' ') + QLatin1Char(k.OyuncuMu == 1 ? 'o' : 'i');
}

// ---------------------------------------------------------------- game row

TOyunSatir::TOyunSatir(QWidget *zemin, TOyunNo oyun, const TNickSatirOlcusu &olcu, const INickListesiKabuk *kabuk,
                       TLbChange tiklama)
    : TMyButtonRect(false, QString(), QStringLiteral("fonls"), 0, TMyButtonRectTur::brtListeElamani, zemin,
                    ui::Align::None, Qt::AlignLeft | Qt::AlignVCenter, olcu.font, 0, kNormal, kSecili, kMesaj,
                    std::move(tiklama), false, false, QString()),
      m_oyun(oyun),
      m_x(olcu.x),
      m_y(olcu.y),
      m_fontS(olcu.font),
      m_kabuk(kabuk)
{
    LNick = etiket(this, m_fontS, Qt::AlignLeft);
    LPuan = etiket(this, m_fontS, Qt::AlignLeft);
    LMasa = etiket(this, m_fontS, Qt::AlignHCenter);
    iPuan = new ui::ImageWidget(this);
    iPuan->setObjectName(QStringLiteral("iPuan"));
    iPuan->setAttribute(Qt::WA_TransparentForMouseEvents);
    // 0 stands for no icon. Goster compares this number with the new band, and as bands start at 1
    // the first fill asks for a picture.
    iPuan->setProperty("ikonNo", 0);
    iPuan->hide();
    LMasa->setVisible(IsTableGame(oyun));
}

void TOyunSatir::Goster(const TOyunSatirVeri &veri)
{
    const TOyunKisi &k = veri.Kisi;
    // Compared before m_kisi is overwritten on the next line; after that the old nick and OpNo are
    // gone and a change could not be seen.
    const bool nickDegisti = k.Nick != m_kisi.Nick || k.OpNo != m_kisi.OpNo;
    m_kisi = k;
    if (nickDegisti) {
        LNick->setText(AsciiLowerCase(k.Nick));
        fontStili(LNick, k.OpNo == 1, k.OpNo == 1 || k.OpNo == 2);
    }
    LPuan->setText(QString::number(k.Puan));
    // The fit depends on the text just set, so it is worked out again here as well as after a
    // resize.
    puanSigdir();
    // The band's icon, as the room screen's loader gives it (none without a shell or room).
    const uint8_t band = NickPuanBandi(m_oyun, k.Nick, k.Puan);
    // The shell is asked for a picture only when the band differs from the one shown. If it gives
    // none the number goes back to 0, so the next fill asks again.
    if (iPuan->property("ikonNo").toInt() != band) {
        const QImage img = m_kabuk ? m_kabuk->NickPuanIkonu(band) : QImage();
        if (img.isNull()) {
            iPuan->clear();
            iPuan->setProperty("ikonNo", 0);
            iPuan->hide();
        } else {
            iPuan->setImage(img);
            iPuan->setProperty("ikonNo", int(band));
            iPuan->show();
        }
    }
    LMasa->setText(MasaEtiketi(k));
    fontStili(LMasa, false, k.MasaNo != 0 && k.MasaSahibimi == 1);
    setTekilID(k.Nick);
}

// Built from the stored person, so the nick is spoken with its own letter case although the label
// shows it in lower case.
QString TOyunSatir::erisimAdi() const
{
    QString s = m_kisi.Nick + QStringLiteral(", ") + QString::number(m_kisi.Puan);
    // The row's short "o" and "i" are said as the words they stand for.
    if (m_kisi.MasaNo != 0)
        s += QStringLiteral(", ") + GetUiText(287) + QLatin1Char(' ') + QString::number(m_kisi.MasaNo)
            + (m_kisi.OyuncuMu == 1 ? QStringLiteral(", oyuncu") : QStringLiteral(", izleyici"));
    return s;
}

// With both factors 1 and a row of 200 by 26, sol is 82, sag 46 and m 3: the nick takes 3 to 82,
// the 10 pixel icon stands at 86, the score starts at 97 and is 56 wide, and the table column
// takes the last 46.
void TOyunSatir::resizeEvent(QResizeEvent *e)
{
    TMyButtonRect::resizeEvent(e);
    const int w = width(), h = height();
    int sol = RoundToInt(82 * m_x);
    const int sag = IsTableGame(m_oyun) ? RoundToInt(46 * m_x) : 0;
    // Without a table column sag is 0, and the nick's part grows to at least half the row.
    if (!IsTableGame(m_oyun) && sol < w / 2)
        sol = w / 2;
    const int m = RoundToInt(3 * m_x);
    LNick->setGeometry(m, 0, std::max(0, sol - m), h);
    const int ikon = std::max(2, h - RoundToInt(16 * m_y));
    iPuan->setGeometry(sol + 1 + m, (h - ikon) / 2, ikon, ikon);
    const int puanX = sol + 1 + m + ikon + RoundToInt(m_x);
    LPuan->setGeometry(puanX, 0, std::max(0, w - sag - 1 - puanX), h);
    LMasa->setGeometry(w - sag, 0, sag, h);
    puanSigdir();
}

void TOyunSatir::puanSigdir()
{
    // The score shows whole: a number wider than its column takes a smaller font instead of
    // being cut.
    if (LPuan->width() <= 0)
        return;
    // The search starts from the row's full size, not from the label's present one, so a score
    // that was shrunk grows back when its text gets shorter or its column wider. It stops at 6
    // pixels without measuring that size.
    int f = m_fontS;
    QFont font = LPuan->labelFont();
    for (; f > 6; --f) {
        font.setPixelSize(f);
        if (QFontMetrics(font).horizontalAdvance(LPuan->text()) <= LPuan->width())
            break;
    }
    if (LPuan->fontSize() != f)
        LPuan->setFontSize(f);
}

// ---------------------------------------------------------------- chat row

TChatSatir::TChatSatir(QWidget *zemin, const TNickSatirOlcusu &olcu, const INickListesiKabuk *kabuk,
                       TLbChange tiklama)
    : TMyButtonRect(false, QString(), QStringLiteral("fcnls"), 0, TMyButtonRectTur::brtListeElamani, zemin,
                    ui::Align::None, Qt::AlignLeft | Qt::AlignVCenter, olcu.font, 0, kNormal, kSecili, kMesaj,
                    std::move(tiklama), false, false, QString()),
      m_x(olcu.x),
      m_y(olcu.y),
      m_kabuk(kabuk)
{
    LNick = etiket(this, olcu.font, Qt::AlignLeft);
    LCinsiyet = etiket(this, olcu.font, Qt::AlignHCenter);
    LYas = etiket(this, olcu.font, Qt::AlignHCenter);
    const char *adlar[] = {"iParali", "iKamera", "iProfil", "iDurum"};
    // The addresses of the four members, in the same order as the names above, so the loop can
    // fill each member with its own widget.
    ui::ImageWidget **resimler[] = {&iParali, &iKamera, &iProfil, &iDurum};
    for (int i = 0; i < 4; ++i) {
        auto *r = new ui::ImageWidget(this);
        r->setObjectName(QLatin1String(adlar[i]));
        r->setAttribute(Qt::WA_TransparentForMouseEvents);
        r->setProperty("ikonNo", 0);
        r->hide();
        *resimler[i] = r;
    }
}

// The room screen's chat icons by number; 0 and 8 or more clear the picture, as does a list
// without a shell or a room screen.
void TChatSatir::ikon(ui::ImageWidget *i, int numara)
{
    // The number is checked before the shell is asked, so a non-null picture means numara is 1 to
    // 7. The text table below relies on that for its index.
    const QImage img = numara > 0 && numara < 8 && m_kabuk ? m_kabuk->ChatIkonu(numara) : QImage();
    if (img.isNull()) {
        // An empty place: nothing to see or to name.
        i->clear();
        i->setProperty("ikonNo", 0);
        i->setAccessibleName(QString());
        i->hide();
        return;
    }
    i->setImage(img);
    i->setProperty("ikonNo", numara);
    i->show();
    static const int kMetinler[] = {0, 341, 343, 108, 109, 342, 342, 337};
    i->setAccessibleName(GetUiText(kMetinler[numara]));
}

// The number of the icon on show, as ikon() stored it; 0 for an empty place and for a null
// pointer.
int TChatSatir::IkonNo(const ui::ImageWidget *i) const { return i ? i->property("ikonNo").toInt() : 0; }

void TChatSatir::Goster(const TChatSatirVeri &veri)
{
    const TChatKisi &k = veri.Kisi;
    m_kisi = k;
    LNick->setText(AsciiLowerCase(k.Nick));
    // The later test wins: OpNo 1 or 2 replaces the colour chosen by gender.
    ui::AlphaColor renk = 0xFF000000;
    if (k.Cinsiyet == 1)
        renk = 0xFFFF0000;
    if (k.OpNo == 1 || k.OpNo == 2)
        renk = 0xFF000080;
    LNick->setColor(renk);
    fontStili(LNick, k.OpNo == 1, k.OpNo == 1 || k.OpNo == 2);
    LCinsiyet->setText(GetUiText(k.Cinsiyet != 0 ? 289 : 288));
    LYas->setText(QString::number(k.Yas));
    // The icons: paid member, state (1 busy, 2 out, 0 none; others leave it), camera or sound
    // card, registered picture by gender.
    ikon(iParali, k.ParaliCesitNo == 1 ? 7 : 0);
    if (k.Durum <= 2)
        ikon(iDurum, k.Durum == 1 ? 3 : k.Durum == 2 ? 4 : 0);
    // One place serves both: the camera icon comes first, and the sound icon shows only when
    // Kamera is not 1.
    ikon(iKamera, k.Kamera == 1 ? 1 : k.Ses == 1 ? 2 : 0);
    ikon(iProfil, k.ProfiliVarMi == 1 ? (k.Cinsiyet != 0 ? 6 : 5) : 0);
    setTekilID(k.Nick);
}

QString TChatSatir::erisimAdi() const
{
    return m_kisi.Nick + QStringLiteral(", ") + LCinsiyet->text() + QStringLiteral(", ") + LYas->text();
}

// With both factors 1 and a row of 220 by 26, sol is 104, sag 38, m 2 and an icon 10 wide: the
// icons stand at 2, 14, 26 and 38, the nick at 50 with 54 pixels, the gender at 105 with 76, and
// the age takes the last 38.
void TChatSatir::resizeEvent(QResizeEvent *e)
{
    TMyButtonRect::resizeEvent(e);
    const int w = width(), h = height();
    const int sol = RoundToInt(104 * m_x), sag = RoundToInt(38 * m_x);
    const int m = RoundToInt(2 * m_y);
    // Four square icons, then the nick in the rest of the left block; an empty icon keeps its
    // place, as the row's layout does.
    const int ikonH = std::max(2, h - RoundToInt(16 * m_y));
    int x = 0;
    for (ui::ImageWidget *i : {iParali, iKamera, iProfil, iDurum}) {
        x += m;
        i->setGeometry(x, (h - ikonH) / 2, ikonH, ikonH);
        x += ikonH;
    }
    LNick->setGeometry(x + m, 0, std::max(0, sol - x - m), h);
    LCinsiyet->setGeometry(sol + 1, 0, std::max(0, w - sag - sol - 2), h);
    LYas->setGeometry(w - sag, 0, sag, h);
}

// ---------------------------------------------------------------- the list

TNickListesi::TNickListesi(QWidget *parent, TNickListesiModel *model, double xcarpan, double ycarpan, ui::Clock &clock)
    : TMyVertScrollBox(parent, nullptr, clock),
      m_model(model)
{
    setObjectName(QStringLiteral("NickListesi"));
    setAccessibleName(QStringLiteral("Odadakiler"));
    SetYCarpan(ycarpan);
    (void)xcarpan;
    m_satirH = 26 * ycarpan;
    if (m_model) {
        // The token is taken while the model is surely alive; from here on its expiry is how the
        // list learns that the pointer may no longer be used.
        m_modelYasam = m_model->YasamBelirteci();
        m_model->satirH = float(m_satirH);
        m_model->SetDegisiklikBildirimi([this] { degisti(); });
        // The count so far is taken as already seen, so only a later request of the model sends
        // the list to the top.
        m_basaKaydirma = m_model->BasaKaydirmaSayisi();
    }
    // Scrolling moves the ground widget that holds the rows; its move event, caught in
    // eventFilter, is what brings the rows for the new position.
    GetLyZemin()->installEventFilter(this);
    yerlestir();
}

// The notice set in the constructor holds this list's pointer, so a model that outlives the list
// must drop it.
TNickListesi::~TNickListesi()
{
    if (TNickListesiModel *m = Model())
        m->SetDegisiklikBildirimi(nullptr);
}

TNickListesiModel *TNickListesi::Model() const
{
    return m_modelYasam.expired() ? nullptr : m_model;
}

void TNickListesi::SetOyunAltYapi(const INickListesiKabuk *kabuk)
{
    if (m_kabuk == kabuk)
        return;
    m_kabuk = kabuk;
    // The rows take their sizes and icons when they are made: make them again.
    satirlariBirak();
    yerlestir();
}

// Without a shell the struct's own defaults stand. In a game list the font may come from the
// vertical factor, which is read after the shell call that is handed both factors, so that order
// matters.
TNickSatirOlcusu TNickListesi::SatirOlcusu() const
{
    TNickSatirOlcusu o;
    if (!m_kabuk)
        return o;
    o.x = m_kabuk->XCarpanVer();
    o.y = m_kabuk->YCarpanVer();
    const TNickListesiModel *m = Model();
    int f = 0;
    if (m && m->ChatListesiMi()) {
        f = RoundToInt(m_kabuk->CihazaGoreFontVer(11));
    } else {
        // Outside a table's list the desktop cap applies on every platform.
        const bool oyunici = m && m->oyuniciListemi();
        if (m_kabuk->ExeMasaMenuCarpanKucult(o.x, o.y, !oyunici))
            f = RoundToInt(12 * o.y);
        else
            f = RoundToInt(m_kabuk->CihazaGoreFontVer(11));
    }
    // A size that came out as 0 is replaced by 11 times the vertical factor, 22 for a factor of 2,
    // before the cap is applied.
    if (f == 0)
        f = RoundToInt(11 * o.y);
    o.font = CapFontSize(f);
    return o;
}

// The rows are deleted at once, not on a later turn as in yerlestir, so this must not run from
// inside a row's own click. Both vectors are emptied together because they share their indexes.
void TNickListesi::satirlariBirak()
{
    for (QWidget *w : m_satirlar) {
        RemoveObj(w, contentHeight());
        delete w;
    }
    m_satirlar.clear();
    m_gosterilen.clear();
}

void TNickListesi::SetSatirH(double h)
{
    // yerlestir divides by the row height, so a zero or negative value is raised to 1.
    m_satirH = std::max(1.0, h);
    if (TNickListesiModel *m = Model())
        m->satirH = float(m_satirH);
    for (QWidget *w : m_satirlar)
        w->resize(w->width(), RoundToInt(m_satirH));
    yerlestir();
}

void TNickListesi::Sirala(TSiralamaNo anahtar)
{
    if (TNickListesiModel *m = Model())
        m->Sirala(anahtar);
    // Lays out at once instead of waiting for the timer; Yenile also clears m_bekliyor, so a
    // notice still waiting then does nothing.
    Yenile();
}

int TNickListesi::ListeAdetVer() const
{
    const TNickListesiModel *m = Model();
    return m ? m->ListeAdetVer() : 0;
}

// Fifty changes in one turn set one timer and cause one layout. The list is the timer's context
// object, so the call is dropped if the list is destroyed first. The flag is tested again inside
// because Yenile may have run in the meantime.
void TNickListesi::degisti()
{
    if (m_bekliyor)
        return;
    m_bekliyor = true;
    QTimer::singleShot(0, this, [this] {
        if (m_bekliyor)
            Yenile();
    });
}

void TNickListesi::Yenile()
{
    m_bekliyor = false;
    yerlestir();
}

// i is a position in the view as the model now orders it, not an index into the row widgets. The
// nick is empty where the model has no such row.
QString TNickListesi::GorunenNick(int i) const
{
    const TNickListesiModel *m = Model();
    if (!m)
        return QString();
    if (m->ChatListesiMi()) {
        TChatSatirVeri v;
        return m->GorunenChatSatiri(i, v) ? v.Kisi.Nick : QString();
    }
    TOyunSatirVeri v;
    return m->GorunenOyunSatiri(i, v) ? v.Kisi.Nick : QString();
}

int TNickListesi::NickSirasi(const QString &nick) const
{
    const TNickListesiModel *m = Model();
    return m ? m->GorunumIndeksi(nick) : -1;
}

// The scroll position is negative going down. With rows of 26, content of 520 and a height of 200,
// row 10 gives -260, while row 19 would need 494 and is held at 320, the furthest the list can go.
void TNickListesi::SatiraKaydir(int i)
{
    const double icerik = contentHeight();
    const double maxKaydir = std::max(0.0, icerik - height());
    physics().setPosition(-std::clamp(i * m_satirH, 0.0, maxKaydir));
    GorunurOlduBarlariAyarla();
    yerlestir();
}

// Looks through the rows laid out now, so it gives null for someone scrolled out of range even
// though he is in the model. The nick must match the stored one exactly, case included.
QWidget *TNickListesi::NickSatiri(const QString &nick) const
{
    for (size_t k = 0; k < m_satirlar.size(); ++k) {
        if (m_gosterilen[k] < 0)
            continue;
        if (auto *o = qobject_cast<TOyunSatir *>(m_satirlar[k]); o && o->Kisi().Nick == nick)
            return o;
        if (auto *c = qobject_cast<TChatSatir *>(m_satirlar[k]); c && c->Kisi().Nick == nick)
            return c;
    }
    return nullptr;
}

bool TNickListesi::eventFilter(QObject *o, QEvent *e)
{
    // A move during a waiting refresh is skipped, as that refresh lays the rows out anyway. The
    // event is passed on to the base class either way.
    if (o == GetLyZemin() && e->type() == QEvent::Move && !m_bekliyor)
        yerlestir();
    return TMyVertScrollBox::eventFilter(o, e);
}

void TNickListesi::resizeEvent(QResizeEvent *e)
{
    TMyVertScrollBox::resizeEvent(e);
    yerlestir();
}

QWidget *TNickListesi::yeniSatir()
{
    TNickListesiModel *m = Model();
    // The click handler lives in the row, so it holds a guarded pointer and does nothing once the
    // list is gone.
    QPointer<TNickListesi> ben(this);
    TLbChange tik = [ben](QObject *sender, int, const QString &) {
        if (ben)
            ben->satirTiklandi(sender);
    };
    QWidget *w;
    const TNickSatirOlcusu olcu = SatirOlcusu();
    if (m && m->ChatListesiMi())
        w = new TChatSatir(GetLyZemin(), olcu, m_kabuk, std::move(tik));
    else
        w = new TOyunSatir(GetLyZemin(), m ? m->OyunNo() : xx101, olcu, m_kabuk, std::move(tik));
    AddObj(w, contentHeight());
    // Tab goes down the rows as they are seen: a new row, made after the rest of the window, comes
    // right after the row above it.
    const QObjectList &satirlar = GetLyZemin()->children();
    // The new row is itself among these children, having been made with this parent, and must be
    // passed over.
    for (qsizetype i = satirlar.size() - 1; i >= 0; --i) {
        auto *onceki = qobject_cast<QWidget *>(satirlar[i]);
        if (onceki && onceki != w && (onceki->focusPolicy() & Qt::TabFocus)) {
            ui::sekmeSirasi({onceki, w});
            break;
        }
    }
    return w;
}

void TNickListesi::satirTiklandi(QObject *sender)
{
    TNickListesiModel *m = Model();
    if (!m)
        return;
    // The stored nick, not the lower-cased one on screen.
    QString nick;
    if (auto *o = qobject_cast<TOyunSatir *>(sender))
        nick = o->Kisi().Nick;
    else if (auto *c = qobject_cast<TChatSatir *>(sender))
        nick = c->Kisi().Nick;
    else
        return;
    if (m_tiklama) {
        // The handler is copied because it may call SetTiklama while it runs, which would
        // otherwise destroy the function being executed. While one is set, the model's own
        // DoubleClickYap is not called.
        const auto f = m_tiklama;
        f(nick);
    } else {
        m->DoubleClickYap(nick);
    }
}

void TNickListesi::SetTiklama(std::function<void(const QString &nick)> tiklama) { m_tiklama = std::move(tiklama); }

void TNickListesi::yerlestir()
{
    // Setting the position or the height below can move the ground widget, and eventFilter would
    // then call back in here with the rows half arranged. Bitir clears the flag on every way out.
    if (m_yerlestiriyor)
        return;
    m_yerlestiriyor = true;
    struct Bitir {
        bool &b;
        ~Bitir() { b = false; }
    } bitir{m_yerlestiriyor};
    TNickListesiModel *m = Model();
    const int n = m ? m->GorunenAdet() : 0;
    const double h = m_satirH;
    const double icerik = n * h;
    // The model asks for the top by changing a counter. Remembering the last value acts on each
    // change once, so other refreshes leave the user's scroll position alone.
    if (m && m->BasaKaydirmaSayisi() != m_basaKaydirma) {
        m_basaKaydirma = m->BasaKaydirmaSayisi();
        physics().setPosition(0);
    }
    if (std::abs(icerik - contentHeight()) > 0.5) {
        // A shorter list: keep the position within it.
        const double maxKaydir = std::max(0.0, icerik - height());
        if (-physics().position() > maxKaydir)
            physics().setPosition(-maxKaydir);
        // The position is pulled in before the height is set. If 20 rows of 26 at a height of 200
        // are scrolled to 320 and the list falls to 10 rows, the content is 260 and the position
        // becomes -60.
        ZeminYukseklikYenidenSetEt(icerik);
    }
    const double kayma = -physics().position();
    // The extra row covers one cut at both the top and the bottom edge. Scrolled by 150 with rows
    // of 26 and a height of 200, this gives 9 rows from row 5, so 5 to 13, and the last of them
    // does show at the bottom. The margin is added on both sides, within 0 and n.
    const int gorunurAdet = int(std::ceil(height() / h)) + 1;
    const int ilk = std::max(0, int(std::floor(kayma / h)) - kKenarSatir);
    const int son = std::min(n, int(std::floor(kayma / h)) + gorunurAdet + kKenarSatir);
    const int gereken = std::max(0, son - ilk);
    while (int(m_satirlar.size()) < gereken) {
        m_satirlar.push_back(yeniSatir());
        // -1 marks a row that shows nobody yet; NickSatiri and the keyboard step below pass over
        // its person.
        m_gosterilen.push_back(-1);
    }
    bool yerDegisti = false;
    // The row with the keyboard keeps it, and shows the same person where he is still in the
    // rows laid out, else stays among the rows kept: what arrives (someone leaving, the list
    // made shorter by the page) never hides it and so never moves the keyboard.
    {
        QWidget *odak = QApplication::focusWidget();
        // The vector's size stands for no row having the keyboard.
        size_t odakK = m_satirlar.size();
        for (size_t k = 0; k < m_satirlar.size() && odak; ++k)
            if (m_satirlar[k] == odak || m_satirlar[k]->isAncestorOf(odak))
                odakK = k;
        if (odakK < m_satirlar.size() && gereken > 0) {
            QString nick;
            if (auto *o = qobject_cast<TOyunSatir *>(m_satirlar[odakK]))
                nick = o->Kisi().Nick;
            else if (auto *c = qobject_cast<TChatSatir *>(m_satirlar[odakK]))
                nick = c->Kisi().Nick;
            const int sira = m && !nick.isEmpty() && m_gosterilen[odakK] >= 0 ? m->GorunumIndeksi(nick) : -1;
            size_t hedef = odakK;
            // If ilk is 3 and the person in the focused row 4 is now at view index 5, his place is
            // row 2, so the two rows change places in both vectors. The second case moves a row
            // that is about to be dropped to the last one kept. This has to come before the loop
            // that removes rows from the end.
            if (sira >= ilk && sira < son)
                hedef = size_t(sira - ilk);
            else if (odakK >= size_t(gereken))
                hedef = size_t(gereken - 1);
            if (hedef != odakK) {
                std::swap(m_satirlar[hedef], m_satirlar[odakK]);
                std::swap(m_gosterilen[hedef], m_gosterilen[odakK]);
                // Tab still goes down the rows as they are seen, and so does a screen reader.
                ui::sekmeSirasi(QList<QWidget *>(m_satirlar.cbegin(), m_satirlar.cend()));
                yerDegisti = true;
            }
        }
    }
    // A row that shows nobody goes: hidden, it would still stand in the accessibility tree under
    // the name of the person it showed last (one who left, or one shown by another row). It
    // leaves the list at once and is freed on the next turn (a tap's handler may still run in it).
    while (int(m_satirlar.size()) > gereken) {
        QWidget *r = m_satirlar.back();
        m_satirlar.pop_back();
        m_gosterilen.pop_back();
        RemoveObj(r, contentHeight()); // hidden and out of the list
        r->deleteLater();
    }
    const int w = GetLyZemin()->width();
    const int satirH = RoundToInt(h);
    TOyunSatirVeri ov;
    TChatSatirVeri cv;
    for (size_t k = 0; k < m_satirlar.size(); ++k) {
        QWidget *r = m_satirlar[k];
        const int i = ilk + int(k);
        // Without a model n is 0 and gereken with it, so the first test keeps m from being used
        // when it is null.
        const bool var = int(k) < gereken
                         && (m->ChatListesiMi() ? m->GorunenChatSatiri(i, cv) : m->GorunenOyunSatiri(i, ov));
        // The model can still refuse a row it counted. The widget then stays in the vector, hidden
        // and marked -1, ready for the next layout.
        if (!var) {
            m_gosterilen[k] = -1;
            if (!r->isHidden())
                r->hide();
            continue;
        }
        m_gosterilen[k] = i;
        if (auto *o = qobject_cast<TOyunSatir *>(r))
            o->Goster(ov);
        else if (auto *c = qobject_cast<TChatSatir *>(r))
            c->Goster(cv);
        // Each top is rounded from i * h and not added up from rounded heights: with h 28.6, row
        // 10 stands at 286, where steps of 29 would have put it at 290.
        r->setGeometry(0, RoundToInt(i * h), w, satirH);
        if (r->isHidden())
            r->show();
    }
    // Told after the rows are filled and placed, so a screen reader that asks again finds the new
    // order with the right people in it.
    if (yerDegisti)
        ui::erisimSirasiDegisti(GetLyZemin());
}
