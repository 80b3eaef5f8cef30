/*
 * Keeps a small model of one table (nicks by seat, options, chat lines) and paints it with labels,
 * a warning band and three buttons. The event methods change the model and then call yenile, which
 * rewrites the texts from it, so the labels hold no state of their own. The band stands apart: it
 * is shown and hidden directly and yenile leaves it alone. Positions are set in resizeEvent alone,
 * while the buttons pass presses to callbacks supplied from outside.
 */
#include "tables/MasaBekleme.h"

#include "common/AsciiText.h"
#include "common/GameCatalogue.h"
#include "common/Rounding.h"
#include "common/UiTexts.h"
#include "protocol/TableOptions.h"
#include "ui/base/LabelWidget.h"
#include "ui/base/RectWidget.h"
#include "ui/controls/MyButtonRect.h"

#include <QResizeEvent>

namespace {
constexpr int kSohbetSiniri = 200; // lines kept
}

TMasaBekleme::TMasaBekleme(QWidget *parent, TOyunNo oyun, uint8_t masano, const TMasaRec &ozellik, double xcarpan,
                           double ycarpan, std::function<void()> ayril)
    : QWidget(parent), m_oyun(oyun), m_masano(masano), m_ozellik(ozellik), xc(xcarpan), yc(ycarpan),
      m_ayrilProc(std::move(ayril))
{
    setObjectName(QStringLiteral("MasaBekleme"));
    // Made first so that it lies under its siblings, since Qt stacks later children above earlier
    // ones.
    m_zemin = new ui::RectWidget(this);
    m_zemin->setFillColor(0xFF0B4D2A);
    m_zemin->setObjectName(QStringLiteral("MasaBeklemeZemin"));
    auto etiket = [this](const QString &ad, int font, ui::AlphaColor renk, bool koyu) {
        auto *l = new ui::LabelWidget(this);
        l->setObjectName(ad);
        l->setFontSize(font * yc);
        l->setColor(renk);
        l->setBold(koyu);
        l->setElide(true);
        return l;
    };
    m_baslik = etiket(QStringLiteral("LMasaNo"), 20, 0xFFFFFFFF, true);
    m_ozellikYazi = etiket(QStringLiteral("LMasaOzellik"), 13, 0xFFE0E0E0, false);
    for (int i = 0; i < 4; ++i) {
        m_koltuklar[size_t(i)] = etiket(QStringLiteral("LKoltuk%1").arg(i), 15, 0xFFFFFFFF, false);
        m_koltuklar[size_t(i)]->setAlignment(Qt::AlignCenter);
    }
    m_bant = new ui::RectWidget(this);
    m_bant->setObjectName(QStringLiteral("UyariBandi"));
    m_bant->setFillColor(0xE0FFC038);
    // A child of the band, so hiding or raising the band takes its text along.
    m_bantYazi = new ui::LabelWidget(m_bant);
    m_bantYazi->setObjectName(QStringLiteral("LUyariBandi"));
    m_bantYazi->setFontSize(14 * yc);
    m_bantYazi->setBold(true);
    m_bantYazi->setAlignment(Qt::AlignCenter);
    m_bant->hide();
    m_sohbet = etiket(QStringLiteral("LMasaSohbet"), 12, 0xFFFFFFFF, false);
    m_sohbet->setElide(false);
    m_sohbet->setWordWrap(true);
    m_sohbet->setAlignment(Qt::AlignLeft | Qt::AlignBottom);
    m_ayril = new TMyButtonRect(GetUiText(402), QStringLiteral("BMasadanAyril"), 0, TMyButtonRectTur::brtButton, this,
                                ui::Align::None, Qt::AlignCenter, RoundToInt(14 * yc), 0, 0xFFF8F8F8, 0xFF36B8E8,
                                0xFFFFC038, [this](QObject *, int, const QString &) { Ayril(); }, false, true,
                                QString());
    m_ayril->setObjectName(QStringLiteral("BMasadanAyril"));
    m_davet = new TMyButtonRect(GetUiText(489), QStringLiteral("BMasaDaveti"), 1, TMyButtonRectTur::brtButton, this,
                                ui::Align::None, Qt::AlignCenter, RoundToInt(14 * yc), 0, 0xFFF8F8F8, 0xFF36B8E8,
                                0xFFFFC038, [this](QObject *, int, const QString &) {
                                    if (m_davetEt)
                                        m_davetEt();
                                },
                                false, true, QString());
    m_davet->setObjectName(QStringLiteral("BMasaDaveti"));
    m_davet->hide();
    m_ozellik_ = new TMyButtonRect(GetUiText(425), QStringLiteral("BMasaOzellikleri"), 2, TMyButtonRectTur::brtButton,
                                   this, ui::Align::None, Qt::AlignCenter, RoundToInt(14 * yc), 0, 0xFFF8F8F8,
                                   0xFF36B8E8, 0xFFFFC038,
                                   [this](QObject *, int, const QString &) {
                                       // The callback is looked up at the press, so setOzellikler
                                       // may be called after construction; until then a press does
                                       // nothing.
                                       if (m_ozelliklerProc)
                                           m_ozelliklerProc();
                                   },
                                   false, true, QString());
    m_ozellik_->setObjectName(QStringLiteral("BMasaOzellikleri"));
    yenile();
}

TMasaBekleme::~TMasaBekleme() = default;

void TMasaBekleme::Ayril()
{
    if (m_ayrilProc)
        m_ayrilProc();
}

void TMasaBekleme::setDavetEt(std::function<void()> davetEt)
{
    m_davetEt = std::move(davetEt);
    // An empty function hides the button again.
    m_davet->setVisible(bool(m_davetEt));
}

void TMasaBekleme::resizeEvent(QResizeEvent *e)
{
    QWidget::resizeEvent(e);
    const int W = width(), H = height();
    m_zemin->setGeometry(rect());
    // The title stops short of the button column: with xc 1 and a width of 400 it covers 10 to
    // 260, and the buttons start at 270.
    m_baslik->setGeometry(RoundToInt(10 * xc), RoundToInt(6 * yc), W - RoundToInt(150 * xc), RoundToInt(28 * yc));
    m_ozellikYazi->setGeometry(RoundToInt(10 * xc), RoundToInt(34 * yc), W - RoundToInt(20 * xc), RoundToInt(20 * yc));
    m_ayril->setGeometry(W - RoundToInt(130 * xc), RoundToInt(6 * yc), RoundToInt(120 * xc), RoundToInt(30 * yc));
    m_davet->setGeometry(W - RoundToInt(130 * xc), RoundToInt(42 * yc), RoundToInt(120 * xc), RoundToInt(30 * yc));
    m_ozellik_->setGeometry(W - RoundToInt(130 * xc), RoundToInt(78 * yc), RoundToInt(120 * xc), RoundToInt(30 * yc));
    // Seats: bottom (0), top (1), left (2), right (3) around the middle.
    const int kw = RoundToInt(150 * xc), kh = RoundToInt(24 * yc);
    // The seats' centre lies 20 units above the middle, leaving room for the band and chat. With
    // both factors 1 and a 400 x 400 widget, oy is 180: seat 1 covers 96 to 120 down the page,
    // seat 0 240 to 264, and the band starts at 276.
    const int ox = W / 2, oy = H / 2 - RoundToInt(20 * yc);
    m_koltuklar[0]->setGeometry(ox - kw / 2, oy + RoundToInt(60 * yc), kw, kh);
    m_koltuklar[1]->setGeometry(ox - kw / 2, oy - RoundToInt(60 * yc) - kh, kw, kh);
    m_koltuklar[2]->setGeometry(ox - RoundToInt(40 * xc) - kw, oy - kh / 2, kw, kh);
    m_koltuklar[3]->setGeometry(ox + RoundToInt(40 * xc), oy - kh / 2, kw, kh);
    m_bant->setGeometry(0, oy + RoundToInt(96 * yc), W, RoundToInt(32 * yc)); // below the seats
    m_bantYazi->setGeometry(m_bant->rect());
    m_sohbet->setGeometry(RoundToInt(10 * xc), H - RoundToInt(90 * yc), W - RoundToInt(20 * xc), RoundToInt(84 * yc));
}

void TMasaBekleme::yenile()
{
    m_baslik->setText(GetUiText(492) + QStringLiteral(": ") + QString::number(m_masano));
    m_ozellikYazi->setText(DescribeTableOptions(m_oyun, m_ozellik, true));
    // Clamped so that the count fits the four labels. A two-seat game shows seats 0 and 1; labels
    // 2 and 3 are still filled but stay hidden.
    const int koltuk = std::clamp(SeatCount(m_oyun), 1, 4);
    for (int i = 0; i < 4; ++i) {
        m_koltuklar[size_t(i)]->setVisible(i < koltuk);
        // Lower case is for display; m_nickler keeps the nick as it came, which the comparisons
        // below rely on.
        m_koltuklar[size_t(i)]->setText(m_nickler[size_t(i)].isEmpty() ? QStringLiteral("-")
                                                                        : AsciiLowerCase(m_nickler[size_t(i)]));
    }
    // Shows the five newest entries: of 12, bas is 7 and entries 7 to 11 appear; with 3, bas is 0
    // and all appear. A long entry may wrap over several rows.
    const int bas = std::max(0, int(m_satirlar.size()) - 5);
    m_sohbet->setText(m_satirlar.mid(bas).join(QLatin1Char('\n')));
}

void TMasaBekleme::AdamiOturt(uint8_t gercekYer, const QString &Nick, uint8_t)
{
    if (gercekYer >= 4)
        return;
    // A nick holds one seat at a time, so moving from seat 0 to 2 empties seat 0 first. The match
    // is case-sensitive, and whoever was recorded at the target seat is replaced.
    for (QString &n : m_nickler)
        if (n == Nick)
            n.clear();
    m_nickler[gercekYer] = Nick;
    yenile();
}

// A nick that sits nowhere here changes nothing.
void TMasaBekleme::AdamiKaldir(const QString &Nick, bool)
{
    for (QString &n : m_nickler)
        if (n == Nick)
            n.clear();
    yenile();
}

void TMasaBekleme::SohbetSatiriEkle(const QString &yazi, TAlphaColor, bool, bool)
{
    if (yazi.isEmpty())
        return;
    // Each entry is cut to 500 characters, and the 201st pushes out the oldest. Colour and weight
    // are ignored, as one label shows all the lines.
    m_satirlar << yazi.left(500);
    while (m_satirlar.size() > kSohbetSiniri)
        m_satirlar.removeFirst();
    yenile();
}

void TMasaBekleme::UyariBandiGoster(uint8_t tur, const QString &yazi)
{
    // Type 1 has a fixed text of its own and ignores yazi; other types show yazi as given.
    m_bantYazi->setText(tur == 1 ? GetUiText(513) : yazi);
    m_bant->show();
    // The chat label and the buttons were made after the band and would otherwise cover it where
    // they overlap.
    m_bant->raise();
}

void TMasaBekleme::UyariBandiGizle() { m_bant->hide(); }

QString TMasaBekleme::BantYazisi() const { return m_bantYazi->text(); }

// Asks whether the band itself was hidden, so the answer stays true while a parent, such as a tab
// not in front, is out of sight.
bool TMasaBekleme::BantGorunur() const { return !m_bant->isHidden(); }

void TMasaBekleme::MasaOzellikDegisti(uint8_t ozellikNo, uint8_t deger)
{
    bool kural = false, degisti = false;
    // The two result flags are not used here; the texts are rebuilt whether or not the option
    // changed.
    ApplyTableOptionChange(m_oyun, ozellikNo, deger, m_ozellik, kural, degisti, true);
    yenile();
}

bool TMasaBekleme::OyuncuSayisiTamMi() const
{
    // Uses the same clamped count as yenile, so just the seats on show must be filled: two nicks
    // at seats 0 and 1 complete a two-seat game.
    const int koltuk = std::clamp(SeatCount(m_oyun), 1, 4);
    for (int i = 0; i < koltuk; ++i)
        if (m_nickler[size_t(i)].isEmpty())
            return false;
    return true;
}

// A notice becomes an ordinary chat line, so its duration has no effect and it stays until newer
// lines displace it.
void TMasaBekleme::UyariGoster(const QString &yazi, int) { SohbetSatiriEkle(yazi, 0xFF008000, true, false); }
