/*
 * Builds its widgets at fixed positions in the constructor: an upper panel with the title and a
 * 160 x 120 viewer, and a lower panel with the button. A press of the button goes to BKapatClick,
 * which first deals with the viewer and then calls the callback given at construction. The
 * destructor takes the viewer off its list too, for the case that the widget goes away without a
 * press.
 */
#include "camera/frKameraTest_.h"

#include "camera/frKameraGosterici.h"
#include "common/Rounding.h"
#include "ui/base/LabelWidget.h"
#include "ui/base/RectWidget.h"
#include "ui/controls/MyButtonRect.h"

#include <QPointer>

TfrKameraTest_::TfrKameraTest_(QWidget *Owner, int w, double f, TKameraYonetici *KameraYonetici,
                               std::function<void()> kapat)
    : QWidget(Owner), m_kapat(std::move(kapat))
{
    setObjectName(QStringLiteral("frKameraTest_"));
    const int H = RoundToInt(36 * f), m = RoundToInt(3 * f);
    // Title row, picture and button row with three margins: at f = 1 this is 2 * 36 + 3 * 3 + 120
    // = 201. RecUst takes 162 of it and RecAlt the other 39, so a change here must be made in both
    // panels.
    resize(w, 2 * H + 3 * m + 120);
    RecUst = new ui::RectWidget(this);
    RecUst->setFillColor(0xFFF3F8FE);
    RecUst->setGeometry(0, 0, w, H + 2 * m + 120);
    LyNick = new QWidget(RecUst);
    LyNick->setGeometry(0, 0, w, H);
    LBaslik = new ui::LabelWidget(QStringLiteral("Kamera Testi"), LyNick);
    LBaslik->setObjectName(QStringLiteral("LBaslik"));
    LBaslik->setFontSize(14 * f);
    LBaslik->setAlignment(Qt::AlignCenter);
    LBaslik->setColor(0xFF000000);
    LBaslik->setGeometry(0, 0, w, H);
    LyKamera = new QWidget(RecUst);
    LyKamera->setGeometry((w - 160) / 2, H + m, 160, 120);
    frKameraGosterici = new TfrKameraGosterici(LyKamera, QStringLiteral("frKameraGosterici"), KameraYonetici,
                                               0xFF000000, 1, QString(), nullptr, nullptr, false);
    frKameraGosterici->move(0, 0);
    frKameraGosterici->WindowsIcinButonFontRenkAyar();
    RecAlt = new ui::RectWidget(this);
    RecAlt->setFillColor(0xFFF3F8FE);
    RecAlt->setGeometry(0, H + 2 * m + 120, w, H + m);
    // The button's callback holds this guarded pointer rather than a bare this, so a press
    // delivered after the widget is gone finds null and does nothing.
    QPointer<TfrKameraTest_> ben(this);
    BKapat = new TMyButtonRect(QStringLiteral("Kapat"), QStringLiteral("BKapat"), 0, TMyButtonRectTur::brtButton, RecAlt,
                               ui::Align::None, Qt::AlignCenter, RoundToInt(14 * f), 0, 0xFFF8F8F8, 0xFF36B8E8,
                               0xFFFFC038,
                               [ben](QObject *, int, const QString &) {
                                   if (ben)
                                       ben->BKapatClick();
                               },
                               false, true, QString());
    BKapat->setObjectName(QStringLiteral("BKapat"));
    BKapat->SetTextFontColor(0xFF000000);
    BKapat->setGeometry((w - RoundToInt(70 * f)) / 2, 0, RoundToInt(70 * f), H);
    frKameraGosterici->ButonlariGoster(true);
}

TfrKameraTest_::~TfrKameraTest_()
{
    // Child widgets are deleted later, by the QWidget base destructor, so the viewer still exists
    // here.
    if (frKameraGosterici)
        frKameraGosterici->GostericiListesindenCikart();
}

void TfrKameraTest_::Ortala()
{
    if (QWidget *p = parentWidget())
        move((p->width() - width()) / 2, (p->height() - height()) / 2);
}

void TfrKameraTest_::BKapatClick()
{
    frKameraGosterici->AciksaOtomatikKapat();
    frKameraGosterici->GostericiListesindenCikart();
    // Comes last because closing the host may destroy this widget; no member is used after the
    // call.
    if (m_kapat)
        m_kapat();
}
