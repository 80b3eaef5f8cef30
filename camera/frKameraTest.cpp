/*
 * Lets the user try the camera, freeze one frame and hand it on. BBirkareClick copies the preview
 * into `image`, BKaydetClick asks for confirmation, and the answer encodes what `image` holds and
 * sends it by one of two routes, chosen by whether Nick is empty. `birkareAlinmis` bars saving
 * before a capture. After the answer a short timer closes the screen or shows a hint. The room
 * banner is stopped in the constructor and resumed on closing and again on destruction.
 */
#include "camera/frKameraTest.h"

#include "camera/CameraLog.h"
#include "camera/IKameraTestKabuk.h"
#include "camera/KameraKaresi.h"
#include "camera/KameraResmi.h"
#include "camera/KameraYonetici.h"
#include "camera/frKameraGosterici.h"
#include "common/Rounding.h"
#include "common/UiTexts.h"
#include "ui/base/RectWidget.h"
#include "ui/base/TextMetrics.h"
#include "ui/controls/MyButtonRect.h"
#include "ui/dialogs/DmMyDialog.h"
#include "ui/dialogs/DialogKlavyesi.h"

#include <QPainter>
#include <QPointer>

namespace {
// Each button gets its own handler, so the arguments of the control's click callback are dropped.
TMyButtonRect *dugme(QWidget *zemin, const QString &metin, const QString &ad, int font, std::function<void()> tik)
{
    auto *b = new TMyButtonRect(metin, ad, 0, TMyButtonRectTur::brtButton, zemin, ui::Align::None, Qt::AlignCenter,
                                font, 0, 0xFFF8F8F8, 0xFF36B8E8, 0xFFFFC038,
                                [tik](QObject *, int, const QString &) { tik(); }, false, true, QString());
    b->setObjectName(ad);
    b->SetTextFontColor(0xFF000000);
    return b;
}
} // namespace

TfrKameraTest::TfrKameraTest(QWidget *Owner, IKameraTestKabuk &altYapi, const QString &nick, ui::Clock &clock)
    : QWidget(Owner), AltYapi(altYapi), Nick(nick)
{
    setObjectName(QStringLiteral("frKameraTest%1").arg(AltYapi.TekilNumara()));
    setAccessibleName(GetUiText(332)); // the dialog's name: the menu row that opens it
    birkareAlinmis = false;
    xcarpan = AltYapi.XCarpan();
    ycarpan = AltYapi.YCarpan();
    resize(320, 240);
    // The handlers are kept by buttons and a timer, so they hold a guarded pointer and do nothing
    // once the screen is gone.
    QPointer<TfrKameraTest> ben(this);
    auto bagli = [ben](void (TfrKameraTest::*f)()) {
        return [ben, f] {
            if (ben)
                (ben.data()->*f)();
        };
    };
    recAlt = new ui::RectWidget(this);
    recAlt->setObjectName(QStringLiteral("recAlt"));
    recAlt->setFillColor(0xFF507ECA);
    BKapat = dugme(recAlt, GetUiText(319), QStringLiteral("BKapat"), CapFontSize(RoundToInt(14 * ycarpan)),
                   bagli(&TfrKameraTest::BKapatClick));
    ui::iptalTusuAta(this, BKapat); // Escape does what "Kapat" does
    Lysol = new QWidget(this);
    Lysol->setObjectName(QStringLiteral("Lysol"));
    recCizgi1 = new ui::RectWidget(Lysol);
    recCizgi1->setFillColor(0xFF507ECA);
    // No peer nick and no callbacks: opening or closing the camera here is reported to nobody.
    frKameraGosterici = new TfrKameraGosterici(Lysol, QStringLiteral("frKameraGosterici%1").arg(AltYapi.TekilNumara()),
                                               AltYapi.KameraYonetici(), 0xFF000000, 1, QString(), nullptr, nullptr,
                                               false, clock);
    frKameraGosterici->WindowsIcinButonFontRenkAyar();
    LySag = new QWidget(this);
    Lysag_sol = new QWidget(LySag);
    recCizgi2 = new ui::RectWidget(Lysag_sol);
    recCizgi2->setFillColor(0xFF507ECA);
    image = new TKameraResmi(Lysag_sol, 0xFF000000, GetUiText(344));
    // The still has the size of the preview, which is also the size of the captured bitmap, so it
    // is shown without scaling.
    image->resize(frKameraGosterici->size());
    Lysag_sag = new QWidget(LySag);
    BBirkare = dugme(Lysag_sag, GetUiText(344), QStringLiteral("BBirkare"), 14, bagli(&TfrKameraTest::BBirkareClick));
    BKaydet = dugme(Lysag_sag, Nick.isEmpty() ? GetUiText(28) : GetUiText(128), QStringLiteral("BKaydet"), 14,
                    bagli(&TfrKameraTest::BKaydetClick));
    m_mesajTimer = clock.createTimer(this);
    m_mesajTimer->setSingleShot(true);
    m_mesajTimer->setHandler(bagli(&TfrKameraTest::MesajTimerTimer));
    // Opening the camera is what this screen is for: "Aç" stays while the camera is closed, and
    // the keyboard goes from it to "1 Kare", the save button and "Kapat".
    frKameraGosterici->AcKapatHepGorunsun(true);
    QWidget::setTabOrder(frKameraGosterici->BAcKapat, BBirkare);
    QWidget::setTabOrder(BBirkare, BKaydet);
    QWidget::setTabOrder(BKaydet, BKapat);
    // Paired with ResumeRoomBanner. The layout comes last because it moves every child made above.
    AltYapi.BannerDurdur();
    BoyutlariAyarla();
}

TfrKameraTest::~TfrKameraTest()
{
    // Covers a screen destroyed without "Kapat". The child widgets still exist here, as the
    // QWidget base deletes them later. After a normal close the banner is resumed a second time,
    // so BannerDevam has to bear a repeat, and AltYapi must outlive this widget.
    if (frKameraGosterici)
        frKameraGosterici->GostericiListesindenCikart();
    ResumeRoomBanner();
}

void TfrKameraTest::resizeEvent(QResizeEvent *) { BoyutlariAyarla(); }

void TfrKameraTest::BoyutlariAyarla()
{
    // Guards against a resize event that comes before the children are built.
    if (!recAlt)
        return;
    const int W = width(), H = height();
    // A fifth of the height goes to the bottom bar; the width is split 2/5 for the preview, 2/5
    // for the still and the rest for the buttons. At 800 x 480 the bar is 96 high, the columns are
    // 320, 320 and 160 wide, and a 160 x 120 preview stands at x = (320 - 2 - 160) / 2 = 79, y =
    // (384 - 120) / 2 = 132. The 2 is the dividing line's width.
    const int altH = H / 5;
    recAlt->setGeometry(0, H - altH, W, altH);
    const int m = RoundToInt(3 * ycarpan);
    BKapat->setGeometry(W / 2 - (W / 3) / 2, m, W / 3, qMax(10, altH - 2 * m));
    const int solW = (W * 2) / 5;
    const int ustH = H - altH;
    Lysol->setGeometry(0, 0, solW, ustH);
    recCizgi1->setGeometry(solW - 2, 0, 2, ustH);
    frKameraGosterici->move((solW - 2 - frKameraGosterici->width()) / 2, (ustH - frKameraGosterici->height()) / 2);
    LySag->setGeometry(solW, 0, W - solW, ustH);
    Lysag_sol->setGeometry(0, 0, solW, ustH);
    recCizgi2->setGeometry(solW - 2, 0, 2, ustH);
    image->move((solW - 2 - image->width()) / 2, (ustH - image->height()) / 2);
    const int sagW = qMax(0, W - 2 * solW);
    Lysag_sag->setGeometry(solW, 0, sagW, ustH);
    const int bw = qMax(10, sagW - 2 * m);
    BBirkare->setGeometry(m, RoundToInt(15 * ycarpan), bw, 33);
    BKaydet->setGeometry(m, RoundToInt(15 * ycarpan) + 33 + RoundToInt(5 * ycarpan), bw, 33);
    // Each layout brings the preview's keys up and restarts their hide countdown.
    frKameraGosterici->ButonlariGoster(true);
}

void TfrKameraTest::ipucu(const QString &metin)
{
    // The test stays usable under its hints: a press on "Kaydet" while the last refusal still
    // shows is the user's next step, not a tap to close that hint (which then said nothing).
    if (TDmMyDialog *d = AltYapi.MyDialog())
        d->MyShowHint(metin, 4000, ztZeminTiklanabilir, 2);
}

void TfrKameraTest::BBirkareClick()
{
    // Two separate refusals: the preview is closed, or it is open but has no frame yet. Either one
    // leaves an earlier still in place; a successful capture replaces it.
    if (!frKameraGosterici->AcikMi()) {
        ipucu(GetUiText(346));
        return;
    }
    if (!frKameraGosterici->GetBmpSetEdildi()) {
        ipucu(GetUiText(349));
        return;
    }
    QImage bmp;
    if (frKameraGosterici->BirKareBuBmpyeCiz(bmp)) {
        image->setResim(bmp);
        birkareAlinmis = true;
    }
}

void TfrKameraTest::BKaydetClick()
{
    // Checks run from the cheapest to the question itself: a still must exist, then the shell must
    // allow the save, and only then is the user asked. If the shell refuses, no hint is added
    // here.
    if (!birkareAlinmis) {
        ipucu(GetUiText(347));
        return;
    }
    if (!AltYapi.SuperlikVeMisafirKontrol(2, true))
        return;
    const QString metin = Nick.isEmpty() ? GetUiText(348) : QStringLiteral("Nick:") + Nick + QLatin1Char(' ') + GetUiText(352);
    TDmMyDialog *d = AltYapi.MyDialog();
    if (!d)
        return;
    // The answer comes later, perhaps after the screen has gone, hence the guarded pointer. Any
    // result but drTamam counts as no.
    QPointer<TfrKameraTest> ben(this);
    d->MyMsgdialog(metin, 6000, QStringLiteral("profilkaydet"), this,
                   [ben](const QString &Id, TDialogResult_ sonuc) {
                       if (ben)
                           ben->HandleCameraTestSaveAnswer(Id, sonuc == drTamam ? 1 : 0);
                   },
                   2);
}

void TfrKameraTest::HandleCameraTestSaveAnswer(const QString &Id, int sonuc)
{
    // Both the question's id and a yes are required; anything else leaves the screen as it was,
    // ready for another try.
    if (Id != QLatin1String("profilkaydet") || sonuc != 1)
        return;
    // Encodes the still, not the live preview, so the camera may already be closed by now. If the
    // still was retaken before the answer, the newer one goes out.
    const QByteArray jpg = KareJpegKodla(image->resim(), image->resim().width(), image->resim().height(),
                                         kamera::kJpegKalite);
    if (jpg.isEmpty())
        qCWarning(lcCamera) << "the captured picture could not be encoded";
    if (Nick.isEmpty()) {
        if (!jpg.isEmpty())
            AltYapi.ResimKaydetGonder(jpg);
    } else if (AltYapi.ChatFotoGonderilirmi(Nick)) {
        if (!jpg.isEmpty())
            AltYapi.FotoTeklifiGonder(Nick, jpg);
    } else {
        ipucu(GetUiText(255));
    }
    // Nothing in this class shows the button again, so one opening of the screen takes one
    // confirmed save.
    BKaydet->hide();
    m_mesajTimer->start(kMesajMs);
}

void TfrKameraTest::MesajTimerTimer()
{
    m_mesajTimer->stop();
    // A screen opened for a nick has done its job and closes kMesajMs after the answer; the
    // profile picture screen stays open and shows a hint.
    if (!Nick.isEmpty())
        BKapatClick();
    else
        ipucu(GetUiText(217));
}

void TfrKameraTest::BKapatClick()
{
    // The button, Escape and the timer can all ask to close, for instance "Kapat" pressed within
    // the second before the timer fires. Only the first request runs.
    if (m_kapaniyor)
        return;
    m_kapaniyor = true;
    BKapat->SetEnable(false);
    // The camera is released and the banner resumed before the dialog is told to go. Leaving the
    // list is asked for separately because AciksaOtomatikKapat does nothing when the preview is
    // already closed.
    frKameraGosterici->AciksaOtomatikKapat();
    frKameraGosterici->GostericiListesindenCikart();
    ResumeRoomBanner();
    if (TDmMyDialog *d = AltYapi.MyDialog())
        d->frYokEtTimer(1);
}

void TfrKameraTest::ResumeRoomBanner() { AltYapi.BannerDevam(); }
