/*
 * Lays out one message in a strip and sizes that strip to its text. The tap mode given at
 * construction decides whether the dialog covers the whole form or only the strip, and whether a
 * background press or the cancel key closes it. Time-out, press and key all meet in Kapan, while
 * SonucGorevi hands over the callback unless Kapat has cleared it.
 */
#include "ui/dialogs/frHintDialog.h"

#include "common/Rounding.h"
#include "ui/base/DockLayout.h"
#include "ui/base/LabelWidget.h"
#include "ui/base/RectWidget.h"
#include "ui/dialogs/DmMyDialog.h"

#include <algorithm>

TfrHintDialog::TfrHintDialog(TDmMyDialog *dm, const QString &mesaj, int sure, const QString &Id,
                             TBagliProc<TMyShowOkProc_> MyShowOk, TZeminTiklamaTur_ ZeminTikTur, int katman,
                             double ekrWOran)
    : TMyDialogFrame(dm, QStringLiteral("frHintDialog"), katman), m_Id(Id), m_MyShowOk(std::move(MyShowOk)),
      m_zemin(ZeminTikTur)
{
    bantlar = DialogMetrics::Hint(m_ekran, ekrWOran);
    const auto &b = bantlar;

    Rect1->setOpacity(m_zemin == ztZeminTiklanabilir ? 0.0 : 0.2);
    Rect2->clearGradient();
    Rect2->setFillColor(kPanelUst);
    Rect2->resize(Rect2->width(), RoundToInt(b.panelH));
    // A pass-through toast owns only its strip (the frame carries the side margins).
    const double m = m_zemin == ztZeminTiklanabilir ? 0.0 : b.sideMargin;
    ui::DockLayout::place(Rect2, this, ui::Align::VertCenter, QMarginsF(m, 0, m, 0));

    LMesaj = mesajEtiketi(Rect2, mesaj, b.fontSize, true);
    ui::DockLayout::place(LMesaj, Rect2, ui::Align::Client, QMarginsF(b.labelMargin, 0, b.labelMargin, 0));

    kurulumuBitir(sure);
}

void TfrHintDialog::YerineYerles()
{
    QWidget *form = parentWidget();
    if (!form)
        return;
    // The strip as tall as the message needs on its lines (never lower than the usual strip, never
    // taller than the form), so a long message reads to its end.
    const int m = RoundToInt(bantlar.sideMargin);
    const int yaziW = form->width() - 2 * m - 2 * RoundToInt(bantlar.labelMargin);
    const int gereken = LMesaj->heightForWidth(std::max(1, yaziW)) + RoundToInt(bantlar.fontSize);
    // The upper bound is itself kept at or above the lower one, as std::clamp requires: with a
    // usual strip of 60 and a form only 50 high, the bounds are 60 and 60, not 60 and 30.
    const int panelH = std::clamp(gereken, RoundToInt(bantlar.panelH), std::max(RoundToInt(bantlar.panelH), form->height() - 20));
    if (panelH != Rect2->height())
        Rect2->resize(Rect2->width(), panelH);
    if (m_zemin != ztZeminTiklanabilir) {
        setGeometry(form->rect());
        return;
    }
    // The widget itself shrinks to the strip plus 10 pixels, centred: a panel of 50 in a form 600
    // high gives h = 60 at y = 270.
    const int h = panelH + 10;
    setGeometry(m, (form->height() - h) / 2, form->width() - 2 * m, h);
}

void TfrHintDialog::ZemineBasildi()
{
    if (m_zemin == ztZemineTiklanincaBeniYokEt)
        Kapan();
}

void TfrHintDialog::Kapan()
{
    // A dialog already hidden is left alone, so a late press or time-out asks for no second close.
    if (isHidden())
        return;
    m_timer1->stop();
    kapanisIste();
}

void TfrHintDialog::Kapat()
{
    // Cleared before the close is asked for, so that SonucGorevi has no callback left to report
    // to.
    m_MyShowOk.temizle();
    Kapan();
}

bool TfrHintDialog::IptalTusu()
{
    if (m_zemin != ztZemineTiklanincaBeniYokEt)
        return false;
    Kapan();
    return true;
}

bool TfrHintDialog::SonucGorevi(TProcGorev &g)
{
    return g.kur(1, m_Id, m_MyShowOk, &TProcGorev::MyShowOkProc);
}
