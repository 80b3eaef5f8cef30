/*
 * Frames a widget supplied by the caller between a title bar and a bar with one confirm button.
 * AlanaGorseliEkle docks the widget into LyAlan, the area between the bars, and the button asks
 * the dialog to remove layer m_katmanNo. The CikistaParentNil flag decides whether the widget is
 * detached on the way out or dies with the frame as its Qt child.
 */
#include "room/frPencereTamam.h"

#include "common/Rounding.h"
#include "ui/base/DockLayout.h"
#include "ui/base/LabelWidget.h"
#include "ui/base/RectWidget.h"
#include "ui/base/TextMetrics.h"
#include "ui/controls/MyButtonRect.h"
#include "ui/dialogs/DmMyDialog.h"

using ui::Align;
using ui::DockLayout;

// A null dialog is tolerated: the object name then ends in 0 and the button has no layer to
// remove. Both bars scale with ycarpan, so a factor of 2 makes each 66 pixels high.
TfrPencereTamam::TfrPencereTamam(TDmMyDialog *DmMyDialog, const QString &BaslikStr, const QString &TamamStr,
                                 double xcarpan, double ycarpan, uint8_t katmanNo)
    : m_dialog(DmMyDialog), m_katmanNo(katmanNo)
{
    setObjectName(QStringLiteral("frPencereTamam%1").arg(DmMyDialog ? DmMyDialog->TekilisimNumaraVer() : 0));
    RectEnUst = new ui::RectWidget(this);
    RectEnUst->setFillColor(0xFF507ECA);
    RectEnUst->resize(10, RoundToInt(33 * ycarpan));
    DockLayout::place(RectEnUst, this, Align::Top);
    LBaslik = new ui::LabelWidget(BaslikStr, RectEnUst);
    LBaslik->setObjectName(QStringLiteral("LBaslik")); // the dialog's name for assistive technology
    LBaslik->setColor(0xFFFFFFFF);
    LBaslik->setFontSize(CapFontSize(RoundToInt(ycarpan * 14)));
    DockLayout::place(LBaslik, RectEnUst, Align::Client, QMarginsF(4 * xcarpan, 0, 0, 0));
    recAlt = new ui::RectWidget(this);
    recAlt->setFillColor(0xFFD9D8D8);
    recAlt->resize(10, RoundToInt(33 * ycarpan));
    DockLayout::place(recAlt, this, Align::Bottom);
    QPointer<TfrPencereTamam> ben(this);
    BTamam = new TMyButtonRect(TamamStr, QStringLiteral("BTamam"), 0, TMyButtonRectTur::brtButton, recAlt,
                               Align::None, Qt::AlignCenter, CapFontSize(RoundToInt(ycarpan * 12)), 0, 0xFFF8F8F8,
                               0xFF36B8E8, 0xFFFFC038,
                               [ben](QObject *, int, const QString &) {
                                   if (ben)
                                       ben->BTamamClick();
                               },
                               false, true, QString());
    BTamam->resize(RoundToInt(55 * xcarpan), RoundToInt(29 * ycarpan));
    DockLayout::place(BTamam, recAlt, Align::Center, QMarginsF(0, 2 * ycarpan, 0, 2 * ycarpan));
    LyAlan = new QWidget(this);
    DockLayout::place(LyAlan, this, Align::Client);
}

// Detaching must happen here, before the QWidget base destructor deletes the children. The parent
// test leaves alone a widget that the button already released or that someone has since placed
// elsewhere.
TfrPencereTamam::~TfrPencereTamam()
{
    if (m_cikistaParentNil && m_eklenen && m_eklenen->parentWidget() == LyAlan) {
        m_eklenen->hide();
        m_eklenen->setParent(nullptr);
    }
}

void TfrPencereTamam::AlanaGorseliEkle(QWidget *Gorsel, bool CikistaParentNil)
{
    m_eklenen = Gorsel;
    m_cikistaParentNil = CikistaParentNil;
    if (Gorsel) {
        // The widget's own margins are read back and passed on, so docking keeps them.
        DockLayout::place(Gorsel, LyAlan, Align::Client, DockLayout::marginsOf(Gorsel));
        Gorsel->show();
    }
}

void TfrPencereTamam::BTamamClick()
{
    // The widget is released before the dialog is asked to remove the layer, so the frame's
    // removal cannot delete it.
    if (m_cikistaParentNil && m_eklenen) {
        m_eklenen->hide();
        m_eklenen->setParent(nullptr);
    }
    if (m_dialog)
        m_dialog->frYokEtTimer(m_katmanNo);
}
