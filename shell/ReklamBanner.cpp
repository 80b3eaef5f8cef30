/*
 * Shows one advert, chosen from a list of applications, as a picture with text beside it, and
 * opens its address on a click. Yukle announces the load, picks the entry, fills the widgets and
 * then reports success or failure; showing or hiding the banner is left to whoever handles those
 * signals. m_icerik holds the current entry and also serves as the loaded flag. Sizes follow the
 * two scale factors given at construction.
 */
#include "shell/ReklamBanner.h"
#include "shell/Yuvarla.h"

#include "common/Rounding.h"
#include "shell/CerceveParcalari.h"
#include "shell/KabukKaynaklari.h"
#include "shell/ShellLog.h"
#include "ui/base/ImageWidget.h"
#include "ui/base/LabelWidget.h"
#include "ui/controls/PlatformServices.h"

#include <QMouseEvent>

namespace {
using kabukolcu::R;
} // namespace

TReklamBanner::TReklamBanner(QWidget *ebeveyn, double xcarpan, double ycarpan)
    : QWidget(ebeveyn), m_x(xcarpan), m_y(ycarpan)
{
    setObjectName(QStringLiteral("ReklamBanner"));
    adresAc = [](const QString &a) { return OpenUrlInBrowser(a); };
    kabukparca::ZeminiBoya(this, QColor(0xFF, 0xF8, 0xE1));
    setCursor(Qt::PointingHandCursor);
    m_resim = new ui::ImageWidget(this);
    m_resim->setObjectName(QStringLiteral("ReklamResmi"));
    m_resim->setWrapMode(ui::ImageWidget::WrapMode::Fit);
    // The picture lets the mouse through, as the text label does, so a click on either reaches the
    // banner's own release handler.
    m_resim->setAttribute(Qt::WA_TransparentForMouseEvents);
    // The text label is made when the first advert arrives: a label sizes itself by its font
    // when shown, and that would load the font database before the first window.
    setBoyut(Boyut::Small);
    hide();
}

void TReklamBanner::setBoyut(Boyut b)
{
    m_boyut = b;
    QSize s(320, 50);
    // Auto has no case of its own and takes the small size.
    if (b == Boyut::Medium)
        s = QSize(468, 60);
    else if (b == Boyut::Large)
        s = QSize(728, 90);
    // At scale 1.5 both ways, 320 x 50 becomes 480 x 75.
    resize(R(s.width() * m_x), R(s.height() * m_y));
}

void TReklamBanner::resizeEvent(QResizeEvent *e)
{
    QWidget::resizeEvent(e);
    const int h = height();
    // A square with a margin of 2: a height of 50 gives a 46 x 46 picture.
    m_resim->setGeometry(2, 2, h - 4, h - 4);
    yaziyiYerlestir();
}

void TReklamBanner::yaziyiYerlestir()
{
    if (!m_yazi)
        return;
    const int h = height();
    // At 320 x 50 the text starts at x 54 and is 262 wide, in font size 13. The lower limits keep
    // the width from going negative and the font from falling below 9.
    m_yazi->setGeometry(h + 4, 0, std::max(0, width() - h - 8), h);
    m_yazi->setFontSize(std::max(9, R(h * 0.26)));
}

ui::LabelWidget &TReklamBanner::yazi()
{
    if (!m_yazi) {
        m_yazi = new ui::LabelWidget(this);
        m_yazi->setObjectName(QStringLiteral("ReklamYazisi"));
        m_yazi->setColor(0xFF202020);
        m_yazi->setWordWrap(true);
        m_yazi->setAttribute(Qt::WA_TransparentForMouseEvents);
        // The banner already has its size by now, so the new label cannot wait for the next
        // resize.
        yaziyiYerlestir();
    }
    return *m_yazi;
}

void TReklamBanner::Yukle(const QList<TDigerUygulamalar> &uygulamalar, const std::optional<TDigerUygulamalar> &yeni)
{
    emit willLoad();
    // Dropped before the search, so that after a failed load a click has no old address to open.
    m_icerik.reset();
    QList<TDigerUygulamalar> adaylar = uygulamalar;
    // The new application goes first and wins over the list if it passes the checks below.
    if (yeni)
        adaylar.prepend(*yeni);
    for (const TDigerUygulamalar &u : adaylar) {
        // The name is checked as well as the address, because it becomes part of the picture's
        // resource name.
        if (IsOpenableWebAddress(u.Adres) && IsSafeAppName(u.Adi)) {
            m_icerik = u;
            break;
        }
    }
    if (!m_icerik) {
        emit didFail();
        return;
    }
    m_resim->setImage(KabukKaynakResmi(QStringLiteral("DigerO") + m_icerik->Adi, QSize(96, 96)));
    yazi().setText(m_icerik->Yazi);
    // Sent last, because the handler may show the banner at once.
    emit didLoad();
}

void TReklamBanner::Tiklandi()
{
    if (!m_icerik)
        return;
    if (!adresAc || !adresAc(m_icerik->Adres))
        qCWarning(lcShell) << "the banner's address could not be opened";
}

void TReklamBanner::mouseReleaseEvent(QMouseEvent *e)
{
    // Letting go outside the banner cancels the click.
    if (rect().contains(e->position().toPoint()))
        Tiklandi();
}
