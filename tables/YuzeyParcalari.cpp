#include "tables/YuzeyParcalari.h"

#include "common/Rounding.h"
#include "tables/IAltYapiKabuk.h"
#include "ui/base/Erisilebilirlik.h"
#include "ui/base/LabelWidget.h"
#include "ui/base/RectWidget.h"

#include <algorithm>

namespace yuzeyparcalari {

std::array<QPointF, 4> VarsayilanRozetYerleri(double XCarpan, double YCarpan, float ekrW, float ekrH,
                                              float skorNickBoyutCarpan, float ustKenar)
{
    const double c = XCarpan * skorNickBoyutCarpan;
    const float L = float(100 * c);
    const float T = float(29 * c);
    const float rafUst = ekrH - ekrH / 3.89f;
    const float yanY = ustKenar + std::max(0.0f, rafUst - ustKenar - L) / 2;
    return {QPointF(std::max(2.0, 80 * XCarpan - L - 4 * XCarpan), rafUst - T - 4 * YCarpan),
            QPointF((ekrW - L) / 2, 0), QPointF(0, yanY), QPointF(ekrW - T, yanY)};
}

TSkorNick *RozetKur(QWidget *zemin, IAltYapiKabuk *kabuk, uint8_t ekranYerNo, TSkorNickClicked tiklandi,
                    float skorNickBoyutCarpan, TSkorNickResimYukle resimYukle, QPointF yer)
{
    auto *r = new TSkorNick(zemin, kabuk, ekranYerNo, std::move(tiklandi), skorNickBoyutCarpan, std::move(resimYukle));
    r->SetPosXY(float(yer.x()), float(yer.y()));
    r->show();
    return r;
}

ui::RectWidget *DuzPanel(QWidget *ebeveyn, const QString &ad, TAlphaColor dolgu, double kose, IAltYapiKabuk *kabuk,
                         float golgeUzaklik, float golgeYumusaklik)
{
    auto *p = new ui::RectWidget(ebeveyn);
    p->setObjectName(ad);
    p->setFillColor(dolgu);
    p->setStroke(ui::colors::Null, 0);
    if (kose > 0)
        p->setCornerRadius(kose, kose);
    if (kabuk && golgeUzaklik > 0)
        kabuk->GolgeYap(p, 45, golgeUzaklik, 0.6f, golgeYumusaklik);
    return p;
}

TBalonUyari BalonUyariKur(QWidget *ebeveyn, double XCarpan, double YCarpan, IAltYapiKabuk *kabuk)
{
    TBalonUyari b;
    b.kutu = DuzPanel(ebeveyn, QStringLiteral("LyBalonUyari"), ui::colors::White, 10 * XCarpan, kabuk, 5, 0.2f);
    b.kutu->setAttribute(Qt::WA_TransparentForMouseEvents);
    b.kutu->resize(RoundToInt(230 * XCarpan), RoundToInt(25 * YCarpan));
    b.yazi = new ui::LabelWidget(b.kutu);
    b.yazi->setObjectName(QStringLiteral("LBalonUyari"));
    b.yazi->setFontSize(RoundToInt(YCarpan * 9));
    b.yazi->setColor(ui::colors::Black);
    b.yazi->setAlignment(Qt::AlignCenter);
    b.yazi->setElide(true);
    b.yazi->setPadding(QMarginsF(2 * XCarpan, 0, 2 * XCarpan, 0));
    b.yazi->setGeometry(b.kutu->rect());
    ui::ErisimTanimi erisim; // the balloon is status text
    erisim.rol = QAccessible::StatusBar;
    ui::erisimTanimla(b.kutu, erisim);
    b.kutu->hide();
    return b;
}

} // namespace yuzeyparcalari
