/*
 * Builds the offline-message form in code and handles its two buttons. The constructor docks a
 * title strip, two edit rows, a note and a button strip, sizing them by the two scale factors. On
 * each resize, SonradanAyarla then recomputes the strip heights and button widths from the real
 * size. BgonderClick passes both texts to the injected send function and picks the next step from
 * the string it returns, while BIptalClick asks the dialog to close the form's layer.
 */
#include "ui/frOfflineMesajYaz.h"

#include "common/Rounding.h"
#include "common/UiTexts.h"
#include "ui/base/DockLayout.h"
#include "ui/base/LabelWidget.h"
#include "ui/base/RectWidget.h"
#include "ui/base/TextMetrics.h"
#include "ui/controls/MyButtonRect.h"
#include "ui/controls/MyEdit.h"
#include "ui/dialogs/DmMyDialog.h"

#include <QPointer>

using ui::Align;
using ui::DockLayout;

TfrOfflineMesajYaz::TfrOfflineMesajYaz(TDmMyDialog *dialog, TGonder gonder, double x, double y, int tekilNo,
                                       const QString &KimeStr, uint8_t katman)
    : m_dialog(dialog), m_gonder(std::move(gonder)), xcarpan(x), ycarpan(y), katmanNumarasi(katman)
{
    setObjectName(QStringLiteral("frOfflineMesajYaz%1").arg(tekilNo));
    // Nothing is shown yet, so Qt holds the resize event back until show; resizeEvent therefore
    // does not reach child pointers that are still null.
    resize(339, 238);
    RectEnUst = new ui::RectWidget(this);
    RectEnUst->setFillColor(0xFF507ECA);
    // Only a starting height: the first SonradanAyarla replaces it with a fifth of the form's
    // height, as it does for recAlt.
    RectEnUst->resize(10, RoundToInt(40 * ycarpan));
    DockLayout::place(RectEnUst, this, Align::Top);
    LBaslik = new ui::LabelWidget(GetUiText(175), RectEnUst);
    LBaslik->setObjectName(QStringLiteral("LBaslik")); // the dialog's name for assistive technology
    LBaslik->setColor(0xFFFFFFFF);
    LBaslik->setFontSize(CapFontSize(RoundToInt(16 * ycarpan)));
    LBaslik->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    DockLayout::place(LBaslik, RectEnUst, Align::Client, QMarginsF(5 * xcarpan, 0, 0, 0));

    recAlt = new ui::RectWidget(this);
    recAlt->setFillColor(0xFFD9D8D8);
    recAlt->resize(10, RoundToInt(40 * ycarpan));
    DockLayout::place(recAlt, this, Align::Bottom);
    // The button and edit callbacks hold this guarded pointer, so one that fires after the form is
    // gone does nothing.
    QPointer<TfrOfflineMesajYaz> ben(this);
    auto dugme = [&](int metin, const char *ad, void (TfrOfflineMesajYaz::*isle)()) {
        auto *b = new TMyButtonRect(GetUiText(metin), QLatin1String(ad), 0, TMyButtonRectTur::brtButton, recAlt,
                                    Align::Left, Qt::AlignCenter, CapFontSize(RoundToInt(12 * ycarpan)), 0, 0xFFF8F8F8,
                                    0xFF36B8E8, 0xFFFFC038,
                                    [ben, isle](QObject *, int, const QString &) {
                                        if (ben)
                                            (ben.data()->*isle)();
                                    },
                                    false, true, QString());
        b->setAccessibleName(GetUiText(metin));
        b->resize(RoundToInt(100 * xcarpan), b->height());
        DockLayout::setMargins(b, QMarginsF(4 * xcarpan, 4 * ycarpan, 0, 4 * ycarpan));
        return b;
    };
    Bgonder = dugme(128, "Bgonder", &TfrOfflineMesajYaz::BgonderClick);
    BIptal = dugme(29, "BIptal", &TfrOfflineMesajYaz::BIptalClick);

    // Row heights scale with ycarpan only, so 34 at a factor of 1.5 gives 51; unlike the strips,
    // they are not recomputed on resize.
    auto satir = [&](int h) {
        auto *ly = new QWidget(this);
        ly->resize(10, RoundToInt(h * ycarpan));
        return ly;
    };
    LyNicki = satir(34);
    LyMesaj = satir(34);
    DockLayout::place(LyNicki, this, Align::Top, QMarginsF(0, 5 * ycarpan, 0, 0));
    DockLayout::place(LyMesaj, this, Align::Top, QMarginsF(0, 5 * ycarpan, 0, 0));
    LyAciklama = satir(13);
    DockLayout::place(LyAciklama, this, Align::Bottom, QMarginsF(0, 5 * ycarpan, 0, 5 * ycarpan));
    LAciklama = new ui::LabelWidget(GetUiText(311), LyAciklama);
    LAciklama->setFontSize(CapFontSize(RoundToInt(10 * ycarpan)));
    LAciklama->setElide(true);
    DockLayout::place(LAciklama, LyAciklama, Align::Client, QMarginsF(2 * xcarpan, 0, 0, 0));

    const int fs = CapFontSize(RoundToInt(14 * ycarpan));
    EKime = new TMyEdit(LyNicki, Align::Client, true, GetUiText(312), kKimeEnFazla, fs);
    EKime->setObjectName(QStringLiteral("EKime"));
    EKime->setAccessibleName(GetUiText(312));
    // A longer name is cut here to its first 15 characters.
    EKime->setText(KimeStr.left(kKimeEnFazla));
    DockLayout::setMargins(EKime, QMarginsF(2 * xcarpan, 0, 2 * xcarpan, 0));
    EMesaj = new TMyEdit(LyMesaj, Align::Client, true, GetUiText(313), kMesajEnFazla, fs);
    EMesaj->setObjectName(QStringLiteral("EMesaj"));
    EMesaj->setAccessibleName(GetUiText(313));
    DockLayout::setMargins(EMesaj, QMarginsF(2 * xcarpan, 0, 2 * xcarpan, 0));
    connect(EKime, &QLineEdit::returnPressed, this, [ben] {
        if (ben && ben->EKime->hasFocus())
            ben->EMesaj->setFocus();
    });
    // Enter in the message only drops the focus; sending takes a press of Bgonder.
    connect(EMesaj, &QLineEdit::returnPressed, this, [ben] {
        if (ben)
            ben->EMesaj->clearFocus();
    });
}

TfrOfflineMesajYaz::~TfrOfflineMesajYaz() = default;

void TfrOfflineMesajYaz::SonradanAyarla()
{
    const int h = std::max(1, RoundToInt(height() / 5.0));
    RectEnUst->resize(RectEnUst->width(), h);
    recAlt->resize(recAlt->width(), h);
    // Must run before the widths are worked out, because it gives recAlt the current width that
    // the next lines read.
    DockLayout::realign(this);
    const double m = DockLayout::marginsOf(Bgonder).left();
    // Three equal gaps and two equal buttons share the strip: width 340 with margin 4 gives (340 -
    // 12) / 2 = 164 each. The lower bound of 1 covers strips narrower than their gaps.
    const int w = std::max(1, RoundToInt((recAlt->width() - 3 * m) / 2));
    Bgonder->resize(w, Bgonder->height());
    BIptal->resize(w, BIptal->height());
    DockLayout::realign(recAlt);
}

void TfrOfflineMesajYaz::resizeEvent(QResizeEvent *e)
{
    QWidget::resizeEvent(e);
    SonradanAyarla();
}

void TfrOfflineMesajYaz::BgonderClick()
{
    // A sent message leaves Bgonder disabled, so a further call stops here and the text is not
    // sent twice.
    if (!m_gonder || !Bgonder->GetEnabled())
        return;
    // Must return with this form still alive, since its members are used below. An empty result
    // means sent; other text is the refusal to show.
    const QString hata = m_gonder(EKime->text(), EMesaj->text());
    if (!hata.isEmpty()) {
        // Above the composer, so what was typed stays for a second try.
        if (m_dialog)
            m_dialog->TimerMyShowHint(hata, 3000, ztZemineTiklanincaBeniYokEt, std::min(katmanNumarasi + 1, 10));
        return;
    }
    Bgonder->SetEnable(false);
    BIptal->SetEnable(false);
    if (m_dialog)
        m_dialog->TimerMyShowHint(GetUiText(191), 3000, ztZemineTiklanincaBeniYokEt, katmanNumarasi);
}

void TfrOfflineMesajYaz::BIptalClick()
{
    if (m_dialog)
        m_dialog->frYokEtTimer(katmanNumarasi);
}
