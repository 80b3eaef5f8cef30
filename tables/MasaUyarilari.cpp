/*
 * Builds two notices on the table's surface, a band and a balloon, and moves each between hidden,
 * shown and, for the balloon, held back. Both are created once, hidden, and later calls only
 * change their text, place and visibility. A balloon request either goes on screen and starts the
 * timer, or is stored while the hold flag is set and replayed through the same path on release.
 * The band affects the balloon only through its position, so showing the band moves a balloon that
 * is already up.
 */
#include "tables/MasaUyarilari.h"

#include "common/Rounding.h"
#include "common/UiTexts.h"
#include "tables/OyunMasasiYuzeyOrtak.h"
#include "tables/YuzeyParcalari.h"
#include "ui/base/Clock.h"
#include "ui/base/LabelWidget.h"
#include "ui/base/RectWidget.h"
#include "ui/controls/MyButtonRect.h"

#include <algorithm>
#include <utility>

using namespace oyunmasasiyuzey;

TMasaUyarilari::TMasaUyarilari(QWidget *zemin, double XCarpan, double YCarpan, float ekrW, float ekrH,
                               IAltYapiKabuk *kabuk, ui::Clock &saat, std::function<void()> bantDugmesi)
    : m_x(XCarpan), m_y(YCarpan), m_ekrW(ekrW), m_ekrH(ekrH)
{
    // The handler captures this, so the timer must not outlive the object; the destructor drops it
    // first.
    m_timerBalonUyari = saat.createTimer(zemin);
    m_timerBalonUyari->setSingleShot(true);
    m_timerBalonUyari->setHandler([this] { BalonGizle(); });

    // The band.
    m_lyUyariBandi =
        yuzeyparcalari::DuzPanel(zemin, QStringLiteral("LyUyariBandi"), 0xFFE0E0E0, 10 * m_x, kabuk, 5, 0.2f);
    const int w = RoundToInt(280 * m_x);
    const int h = RoundToInt(50 * m_y);
    m_lyUyariBandi->setGeometry(RoundToInt((m_ekrW - w) / 2), RoundToInt((m_ekrH - h) / 2), w, h);
    const int bw = RoundToInt(70 * m_x);
    // The action is moved into the button's own callback and tested before the call, so an empty
    // bantDugmesi makes a tap do nothing.
    m_bUyariBandi = new TMyButtonRect(GetUiText(452), QStringLiteral("BUyariBandi"), 0, TMyButtonRectTur::brtButton,
                                      m_lyUyariBandi, ui::Align::None, Qt::AlignCenter, RoundToInt(11 * m_y), 0,
                                      0xFFFFFFFF, kSeciliRenk, kMesajGeldiRenk,
                                      [f = std::move(bantDugmesi)](QObject *, int, const QString &) {
                                          if (f)
                                              f();
                                      },
                                      false, true, QString());
    m_bUyariBandi->SetTextFontColor(0xFF0000FF);
    // Centred vertically in the band: with both factors at 1 the button is 66 x 20 at (2, 15) in a
    // band 50 high.
    m_bUyariBandi->setGeometry(RoundToInt(2 * m_x), (h - RoundToInt(20 * m_y)) / 2, bw - RoundToInt(4 * m_x),
                               RoundToInt(20 * m_y));
    m_bUyariBandi->hide();
    m_lUyariBandi = new ui::LabelWidget(m_lyUyariBandi);
    m_lUyariBandi->setObjectName(QStringLiteral("LUyariBandi"));
    m_lUyariBandi->setFontSize(RoundToInt(11 * m_y));
    m_lUyariBandi->setColor(ui::colors::Black);
    m_lUyariBandi->setWordWrap(true);
    m_lUyariBandi->setAlignment(Qt::AlignCenter);
    m_lUyariBandi->setText(GetUiText(453));
    m_lyUyariBandi->hide();

    // The balloon alert.
    const yuzeyparcalari::TBalonUyari b = yuzeyparcalari::BalonUyariKur(zemin, m_x, m_y, kabuk);
    m_lyBalonUyari = b.kutu;
    m_lBalonUyari = b.yazi;
}

TMasaUyarilari::~TMasaUyarilari()
{
    // The timer goes before the controls so that BalonGizle cannot fire during teardown. The
    // QPointers are null if the zemin has already destroyed the controls, and deleting null does
    // nothing.
    m_timerBalonUyari.reset();
    delete m_lyUyariBandi.data();
    delete m_lyBalonUyari.data();
}

QWidget *TMasaUyarilari::bant() const { return m_lyUyariBandi.data(); }
QWidget *TMasaUyarilari::balon() const { return m_lyBalonUyari.data(); }

void TMasaUyarilari::OneGetir()
{
    if (m_lyBalonUyari)
        m_lyBalonUyari->raise();
    if (m_lyUyariBandi)
        m_lyUyariBandi->raise();
}

// ---------------------------------------------------------------- balloon alert

void TMasaUyarilari::BalonuYerlestir()
{
    if (!m_lyBalonUyari)
        return;
    // Reads the box's current size, so it must run after the text has been written.
    const int x = RoundToInt((m_ekrW - m_lyBalonUyari->width()) / 2);
    int y = 0;
    // With a factor of 1 and a table 600 high, the band lies at y 275 and is 50 high, so the
    // balloon goes to 275 + 50 + 3 = 328. Without the band, a balloon 40 high goes to 280.
    if (m_lyUyariBandi && !m_lyUyariBandi->isHidden())
        y = m_lyUyariBandi->y() + m_lyUyariBandi->height() + RoundToInt(3 * m_y);
    else
        y = RoundToInt((m_ekrH - m_lyBalonUyari->height()) / 2);
    m_lyBalonUyari->move(x, y);
}

void TMasaUyarilari::BalonGoster(const QString &mesaj, int sure)
{
    if (!m_lyBalonUyari)
        return;
    // While held, only the latest request is kept; an earlier waiting text and its time are
    // overwritten.
    if (m_balonBeklet) {
        m_bekleyenBalon = mesaj.left(1000);
        m_bekleyenSure = sure;
        return;
    }
    m_timerBalonUyari->stop();
    // The text is kept apart from the label's shortened one, so that BalonuBeklet can pass it
    // through BalonGoster again.
    m_balonMesaj = mesaj.left(1000);
    m_balonSure = sure;
    yuzeyparcalari::BalonUyariYaz({m_lyBalonUyari, m_lBalonUyari}, DuzYazi(mesaj, 300), m_x, m_y,
                                  RoundToInt(m_ekrW - 16 * m_x));
    m_lyBalonUyari->show();
    m_lyBalonUyari->raise();
    BalonuYerlestir();
    // A zero or negative time becomes 1 ms, so the balloon still closes through the timer.
    m_timerBalonUyari->start(std::max(1, sure));
}

void TMasaUyarilari::BalonGizle()
{
    m_timerBalonUyari->stop();
    m_balonMesaj.clear();
    // Hiding also drops a waiting balloon, so a later release shows nothing.
    m_bekleyenBalon.clear();
    if (m_lBalonUyari)
        m_lBalonUyari->setText(QString());
    if (m_lyBalonUyari)
        m_lyBalonUyari->hide();
}

// isHidden tells only whether the control itself was hidden, so the answer does not depend on the
// zemin being on screen.
bool TMasaUyarilari::BalonGosterimde() const { return m_lyBalonUyari && !m_lyBalonUyari->isHidden(); }
QString TMasaUyarilari::BalonYazisi() const { return m_lBalonUyari ? m_lBalonUyari->text() : QString(); }
void TMasaUyarilari::BalonSayaciniDurdur() { m_timerBalonUyari->stop(); }

void TMasaUyarilari::BalonuBeklet(bool beklet)
{
    // A second hold must stop here: it would find no balloon on screen and replace the waiting
    // text with an empty one.
    if (beklet == m_balonBeklet)
        return;
    if (beklet) {
        // The balloon on screen waits with its whole time.
        const QString mesaj = BalonGosterimde() ? m_balonMesaj : QString();
        // Text and time are copied before BalonGizle, which clears the text. The full time is
        // kept: a 3000 ms balloon held after 2000 ms gets 3000 ms again.
        const int sure = m_balonSure;
        BalonGizle();
        m_balonBeklet = true;
        m_bekleyenBalon = mesaj;
        m_bekleyenSure = sure;
        return;
    }
    // The flag is cleared first, otherwise BalonGoster would put the text back to waiting.
    m_balonBeklet = false;
    const QString mesaj = std::exchange(m_bekleyenBalon, QString());
    if (!mesaj.isEmpty())
        BalonGoster(mesaj, m_bekleyenSure);
}

// ---------------------------------------------------------------- warning band

void TMasaUyarilari::BantGoster(uint8_t butonTur, const QString &Mesaj)
{
    if (!m_lyUyariBandi)
        return;
    m_bantTur = butonTur;
    const int h = m_lyUyariBandi->height();
    const int pad = RoundToInt(2 * m_x);
    const int bw = RoundToInt(70 * m_x);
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
    // The label gives up the button's width only when there is a button. With a factor of 1 and a
    // band 280 wide, it starts at 72 and is 206 wide, or starts at 2 and is 276 wide without one.
    const int sol = butonTur != 0 ? bw : 0;
    m_lUyariBandi->setGeometry(sol + pad, pad, m_lyUyariBandi->width() - sol - 2 * pad, h - 2 * pad);
    // Shown where it was made to lie: under the table chat page and the table menu, which
    // cover it while they are open, and over the table's pieces (the panel layer keeps it so).
    m_lyUyariBandi->show();
    if (BalonGosterimde())
        BalonuYerlestir();
}

void TMasaUyarilari::BantGizle()
{
    if (m_lyUyariBandi)
        m_lyUyariBandi->hide();
    // Kind 0 also stands for a shown band without a button, so BantGosterimde is what tells
    // whether the band is up.
    m_bantTur = 0;
    if (m_bUyariBandi)
        m_bUyariBandi->hide();
}

bool TMasaUyarilari::BantGosterimde() const { return m_lyUyariBandi && !m_lyUyariBandi->isHidden(); }
QString TMasaUyarilari::BantYazisi() const { return m_lUyariBandi ? m_lUyariBandi->text() : QString(); }
