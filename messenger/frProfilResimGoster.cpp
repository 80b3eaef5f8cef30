/*
 * Shows one received picture under a nick, or a short text when the bytes cannot be turned into a
 * picture. Goster is the way in: it builds the viewer, puts it in a surface dialog and then loads
 * the bytes. The picture and the error text share one place, and ResimYukle switches between them.
 * The layout is worked out once, in the constructor.
 */
#include "messenger/frProfilResimGoster.h"

#include "common/UyariSiniri.h"
#include "common/MemoryStream.h"
#include "common/Rounding.h"
#include "messenger/MessengerLog.h"
#include "messenger/MessengerMetinleri.h"
#include "messenger/MsnDugme.h"
#include "messenger/MsnYuzeyDialogu.h"
#include "ui/base/AgResmi.h"
#include "ui/base/ImageWidget.h"
#include "ui/base/LabelWidget.h"
#include "ui/base/RectWidget.h"
#include "ui/plus/Ekran.h"

TfrProfilResimGoster::TfrProfilResimGoster(TEkran *ekran_, const QString &Nick) : ekran(ekran_)
{
    m_s = ekran_ && ekran_->getDikeyXCarpan() > 0 ? ekran_->getDikeyXCarpan() : 1.0;
    setObjectName(QStringLiteral("frProfilResimGoster"));
    setAccessibleName(GetMessengerText(40) + QStringLiteral(": ") + Nick);
    RecUst = new ui::RectWidget(this);
    RecUst->setObjectName(QStringLiteral("RecUst"));
    RecUst->setFillColor(0xFFF3F8FE);
    RecUst->setStroke(0, 0);
    RecAlt = new ui::RectWidget(this);
    RecAlt->setObjectName(QStringLiteral("RecAlt"));
    RecAlt->setFillColor(0xFFF3F8FE);
    RecAlt->setStroke(0, 0);
    const int font = RoundToInt(14 * m_s);
    LNick = new ui::LabelWidget(Nick, RecUst);
    LNick->setObjectName(QStringLiteral("LNick"));
    LNick->setAccessibleName(QStringLiteral("Nick"));
    LNick->setFontSize(font);
    LNick->setAlignment(Qt::AlignHCenter | Qt::AlignVCenter);
    image = new ui::ImageWidget(RecUst);
    image->setObjectName(QStringLiteral("image"));
    image->setAccessibleName(GetMessengerText(40));
    image->setWrapMode(ui::ImageWidget::WrapMode::Stretch);
    LHata = new ui::LabelWidget(QStringLiteral("Resim açılamadı"), RecUst);
    LHata->setObjectName(QStringLiteral("LHata"));
    LHata->setAccessibleName(QStringLiteral("Resim açılamadı"));
    LHata->setFontSize(RoundToInt(12 * m_s));
    LHata->setAlignment(Qt::AlignCenter);
    LHata->hide();
    Bkapat = MsnDugme(RecAlt, QStringLiteral("Bkapat"), GetMessengerText(56), font, [this] { BkapatClick(); });
    const int w = ekran_ ? ekran_->getDikeyEkranW() : RoundToInt(320 * m_s);
    // Two bars of 36 and two margins of 3, scaled, plus the picture's fixed 120: at scale 1 that
    // is 72 + 6 + 120 = 198.
    resize(w, RoundToInt(2 * 36 * m_s + 2 * 3 * m_s) + 120);
    // No resize handler repeats this, so code that resizes the viewer later must call it again.
    yerlesim();
}

TfrProfilResimGoster::~TfrProfilResimGoster() { ekran = nullptr; }

bool TfrProfilResimGoster::ResimVar() const { return image->hasImage(); }

void TfrProfilResimGoster::yerlesim()
{
    const int bar = RoundToInt(36 * m_s), m3 = RoundToInt(3 * m_s);
    RecAlt->setGeometry(0, height() - bar, width(), bar);
    RecUst->setGeometry(0, 0, width(), height() - bar);
    LNick->setGeometry(0, 0, width(), bar);
    // The picture keeps 160 x 120 pixels at any scale; only the bar and margin above it grow. At
    // scale 1 and a width of 320 it stands at (80, 39) and ends at 159, 3 above the button bar.
    image->setGeometry((width() - 160) / 2, bar + m3, 160, 120);
    LHata->setGeometry(image->geometry());
    const int bw = RoundToInt(70 * m_s);
    // Relative to RecAlt, the button's parent, hence the 0 for y.
    Bkapat->setGeometry((width() - bw) / 2, 0, bw, bar);
}

bool TfrProfilResimGoster::ResimYukle(const QByteArray &jpeg)
{
    TAgResmiSinirlari sinir;
    // Both limits travel with the bytes into the decoder. At four bytes a pixel a picture of 1024
    // x 1024 needs 4 MB, well within the 16 allowed.
    sinir.enBuyuk = QSize(kEnBuyukKenar, kEnBuyukKenar);
    sinir.bellekMb = kBellekMb;
    const QImage resim = AgResminiCoz(TMemoryStream(jpeg), sinir);
    if (resim.isNull()) {
        qCWarningSinirli(lcMessenger) << "A profile picture that does not decode was refused;" << jpeg.size() << "bytes";
        // Drops a picture loaded earlier, so that the error text does not share its place with it
        // and ResimVar() agrees with the false returned here.
        image->clear();
        LHata->show();
        return false;
    }
    LHata->hide();
    image->setImage(resim);
    return true;
}

void TfrProfilResimGoster::BkapatClick()
{
    // ekran is a QPointer and turns null if the screen is destroyed first; the click then does
    // nothing.
    if (ekran)
        ekran->YuzeyDialogPlusKapat(this);
}

void TfrProfilResimGoster::Ortala()
{
    if (QWidget *p = parentWidget())
        move((p->width() - width()) / 2, (p->height() - height()) / 2);
}

TfrProfilResimGoster *TfrProfilResimGoster::Goster(TEkran *ekran, QWidget *zemin, const QString &Nick,
                                                   const QByteArray &jpeg)
{
    // Checked before the viewer is made, so there is nothing to free on this path.
    if (!ekran || !zemin)
        return nullptr;
    // Like the other answers' dialogs it holds its ground: only its close button ends it.
    auto *v = MsnYuzeyeKoy(zemin, QStringLiteral("frYuzeyDialogPlus"), ekran, new TfrProfilResimGoster(ekran, Nick),
                           ztZeminTiklanamaz);
    // The result can be ignored because a failure shows its own text. A viewer returned from here
    // may therefore hold no picture; ResimVar() tells.
    v->ResimYukle(jpeg);
    return v;
}
