#include "tables/frMasaDavetiGelen.h"

#include "common/Rounding.h"
#include "common/UiTexts.h"
#include "protocol/session/DMBaglantiIsleri.h"
#include "protocol/session/requests/TableRequests.h"
#include "tables/IAltYapiKabuk.h"
#include "tables/IMasaOrtami.h"
#include "tables/TablesLog.h"
#include "ui/base/LabelWidget.h"
#include "ui/base/RectWidget.h"
#include "ui/controls/MyButtonRect.h"
#include "ui/dialogs/DmMyDialog.h"
#include "ui/dialogs/SorulmamisSoru.h"

#include <QResizeEvent>

TfrMasaDavetiGelen::TfrMasaDavetiGelen(IMasaOrtami &ortam, uint8_t masano_, const QString &nick, const QString &str1,
                                       const QString &str2, ui::Clock &saat)
    : QWidget(nullptr), m_ortam(ortam), Nick(nick), masano(masano_)
{
    setObjectName(QStringLiteral("frMasaDavetiGelen%1").arg(ortam.TekilIsimNumaraVer()));
    xcarpan = ortam.XCarpanVer();
    ycarpan = ortam.YCarpanVer();
    auto *zemin = new ui::RectWidget(this);
    zemin->setObjectName(QStringLiteral("Zemin"));
    zemin->setFillColor(0xFFFFFFFF);
    zemin->lower();
    auto *ust = new ui::RectWidget(this);
    ust->setObjectName(QStringLiteral("RectEnUst"));
    ust->setFillColor(0xFF3D904B);
    m_ust = ust;
    m_baslik = new ui::LabelWidget(GetUiText(489), ust);
    m_baslik->setObjectName(QStringLiteral("LBaslik"));
    m_baslik->setColor(0xFFFFFFFF);
    m_baslik->setFontSize(ortam.Kabuk().CihazaGoreFontVer(14));
    L1 = new ui::LabelWidget(str1, this);
    L1->setObjectName(QStringLiteral("L1"));
    L2 = new ui::LabelWidget(str2, this);
    L2->setObjectName(QStringLiteral("L2"));
    for (ui::LabelWidget *l : {L1, L2}) {
        l->setFontSize(ortam.Kabuk().CihazaGoreFontVer(12));
        l->setColor(0xFF000000);
        l->setElide(true);
    }
    // Each line is one band as high as the title bar; a description too long for its band is
    // drawn smaller (see resizeEvent) before it is cut.
    m_l2Boyut = ortam.Kabuk().CihazaGoreFontVer(12);
    auto *alt = new ui::RectWidget(this);
    alt->setObjectName(QStringLiteral("recAlt"));
    alt->setFillColor(0xFFD9D8D8);
    m_alt = alt;
    const int font = RoundToInt(ortam.Kabuk().CihazaGoreFontVer(14));
    m_tamam = new TMyButtonRect(GetUiText(10), QStringLiteral("BTamam"), 0, TMyButtonRectTur::brtButton, alt,
                                ui::Align::None, Qt::AlignCenter, font, 0, 0xFFF8F8F8, 0xFF36B8E8, 0xFFFFC038,
                                [this](QObject *, int, const QString &) { BTamamClick(); }, false, true, QString());
    m_tamam->setObjectName(QStringLiteral("BTamam"));
    m_iptal = new TMyButtonRect(GetUiText(29), QStringLiteral("Biptal"), 1, TMyButtonRectTur::brtButton, alt,
                                ui::Align::None, Qt::AlignCenter, font, 0, 0xFFF8F8F8, 0xFF36B8E8, 0xFFFFC038,
                                [this](QObject *, int, const QString &) { BiptalClick(); }, false, true, QString());
    m_iptal->setObjectName(QStringLiteral("Biptal"));
    resize(RoundToInt(240 * xcarpan), RoundToInt(159 * ycarpan));
    // It arrives while the user is busy elsewhere: the keyboard lands on the invitation's text,
    // read out whole, and only a step to one of its keys answers it.
    L1->setAccessibleName(str1 + QStringLiteral("  ") + str2);
    ui::sorulmamisSoru(this, L1);
    Timer1 = saat.createTimer(this);
    Timer1->setSingleShot(true);
    Timer1->setHandler([this] { Timer1Timer(); });
    Timer1->start(kZamanAsimiMs);
}

TfrMasaDavetiGelen::~TfrMasaDavetiGelen() = default;

QString TfrMasaDavetiGelen::satir1() const { return L1->text(); }
QString TfrMasaDavetiGelen::satir2() const { return L2->text(); }
bool TfrMasaDavetiGelen::zamanlayiciCalisiyor() const { return Timer1 && Timer1->isActive(); }

void TfrMasaDavetiGelen::resizeEvent(QResizeEvent *e)
{
    QWidget::resizeEvent(e);
    const double X = xcarpan, Y = ycarpan;
    const int W = width(), H = height();
    if (QWidget *z = findChild<QWidget *>(QStringLiteral("Zemin")))
        z->setGeometry(rect());
    const int ustH = RoundToInt(32 * Y), altH = RoundToInt(34 * Y);
    m_ust->setGeometry(0, 0, W, ustH);
    m_baslik->setGeometry(RoundToInt(5 * X), 0, W - RoundToInt(5 * X), ustH);
    L1->setGeometry(RoundToInt(7 * X), ustH + RoundToInt(5 * Y), W - RoundToInt(14 * X), ustH);
    m_alt->setGeometry(0, H - altH, W, altH);
    const int l2y = ustH + RoundToInt(5 * Y) + ustH + RoundToInt(5 * Y);
    L2->setGeometry(RoundToInt(7 * X), l2y, W - RoundToInt(14 * X), ustH);
    // The whole description on its one line: the font shrinks (to two thirds at most) until
    // it fits; past that the line ends in an ellipsis.
    const double enKucuk = m_l2Boyut * 2.0 / 3.0;
    for (double boyut = m_l2Boyut;; boyut -= 0.5) {
        L2->setFontSize(std::max(boyut, enKucuk));
        if (L2->metinSigiyor() || boyut <= enKucuk)
            break;
    }
    const int bw = RoundToInt(70 * X), bm = RoundToInt(43 * X), by = RoundToInt(2 * Y);
    m_tamam->setGeometry(bm, by, bw, altH - 2 * by);
    m_iptal->setGeometry(W - bm - bw, by, bw, altH - 2 * by);
}

void TfrMasaDavetiGelen::BTamamClick()
{
    if (m_cevaplandi)
        return;
    m_cevaplandi = true;
    Timer1->stop();
    setEnabled(false);
    // Nothing is sent here: the shell closes the dialogs and the table side asks to watch.
    m_ortam.DavetKabulEt(masano);
}

void TfrMasaDavetiGelen::BiptalClick()
{
    if (m_cevaplandi)
        return;
    m_cevaplandi = true;
    Timer1->stop();
    setEnabled(false);
    if (TDMBaglantiIsleri *dmb = m_ortam.Dmb())
        DavetRedGonder(*dmb, Nick);
    else
        qCWarning(lcTables) << "an invitation refusal without a session";
    if (TDmMyDialog *d = m_ortam.Dialog())
        d->frYokEtTimer(1);
}

void TfrMasaDavetiGelen::Timer1Timer()
{
    // "Tamam" held down when the time runs out is the user's answer under way: its release
    // accepts. The time is looked at again shortly; a press that slid off the key by then
    // refuses as the time-out does.
    if (m_tamam && m_tamam->isPressed() && !m_cevaplandi) {
        qCInfo(lcTables) << "the invitation's time ran out while its acceptance was pressed: waiting for the release";
        Timer1->start(kBasiliBeklemeMs);
        return;
    }
    BiptalClick();
}
