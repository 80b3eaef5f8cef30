#include "shell/MyImageLayout.h"

#include "common/GameCatalogue.h"
#include "common/Rounding.h"
#include "shell/KabukKaynaklari.h"
#include "ui/base/Erisilebilirlik.h"
#include "ui/base/ImageWidget.h"

#include <QMouseEvent>

namespace {

// The game's name as its tile's picture writes it.
QString KutucukAdi(TOyunNo no)
{
    switch (no) {
    case xxChat:
        return QStringLiteral("Sohbet");
    case xxPisti:
        return QStringLiteral("Pişti");
    case xxVirovIzud:
        return QStringLiteral("Virov");
    default:
        return GameEnumName(no).mid(2); // "xxBatak" -> "Batak"
    }
}

} // namespace

TMyImageLayout::TMyImageLayout(QWidget *AOwner, TOyunNo no, double X, double Y, TImageClickProc proc, double xcarpan)
    : QWidget(AOwner), oyunNo(no), ImageClickProc(std::move(proc))
{
    const int kenar = RoundToInt(45 * xcarpan);
    setGeometry(RoundToInt(X), RoundToInt(Y), kenar, kenar);
    setObjectName(QStringLiteral("DigerO") + GameEnumName(oyunNo));
    setCursor(Qt::PointingHandCursor);
    image = new ui::ImageWidget(this);
    image->setObjectName(QStringLiteral("image"));
    image->setWrapMode(ui::ImageWidget::WrapMode::Fit);
    image->setGeometry(0, 0, kenar, kenar);
    image->setAttribute(Qt::WA_TransparentForMouseEvents);
    // The picture comes from the resources, not from the cache.
    image->setImage(KabukKaynakResmi(QStringLiteral("DigerO") + GameEnumName(oyunNo), QSize(kenar * 2, kenar * 2)));
    // To assistive technology the tile is one button named as its picture reads; pressing it
    // does what a tap does.
    ui::erisimDugmesi(this, KutucukAdi(oyunNo), [this] {
        if (ImageClickProc) {
            const TImageClickProc proc = ImageClickProc;
            proc(oyunNo);
        }
    });
    ui::erisimTanimla(image, {.yaprak = true});
}

TMyImageLayout::~TMyImageLayout()
{
    ImageClickProc = nullptr;
    image = nullptr;
}

void TMyImageLayout::mouseReleaseEvent(QMouseEvent *e)
{
    if (rect().contains(e->position().toPoint()) && ImageClickProc) {
        const TImageClickProc proc = ImageClickProc;
        proc(oyunNo);
    }
}
