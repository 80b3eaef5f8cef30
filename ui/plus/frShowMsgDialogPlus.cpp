/*
 * Shows a message with a single OK button in a box built from stacked bands. A click and the
 * time-out both go through BTamamClick, which closes the dialog once and notes in metodCagir
 * whether a callback is set; raporHazirla then wraps that callback with the dialog's id. boyutla
 * holds the sizing and is repeated on every layout and orientation change.
 */
#include "ui/plus/frShowMsgDialogPlus.h"

#include "common/Rounding.h"
#include "ui/base/DockLayout.h"
#include "ui/base/LabelWidget.h"
#include "ui/plus/Ekran.h"
#include "ui/plus/PlusDialogParcalari.h"

#include <QPushButton>

using namespace plusparca;

TfrShowMsgDialogPlus::TfrShowMsgDialogPlus(QWidget *zemin_, const QString &id, TEkran *ekran_, const QString &mesaj,
                                           int sure, TMyShowOkProc MyShowOk_, bool txtortali, double ekrWOran,
                                           double EkrHOran, QObject *baglam)
    : TPlusDialog(ekran_, zemin_, id, QStringLiteral("frShowMsgDialogPlus"), 0.4),
      MyShowOk(baglam, std::move(MyShowOk_))
{
    Rect2 = kutuYap(this, ekran_);
    m_kutu = Rect2;
    Rect2->installEventFilter(this);
    kaydol();

    const int font = ekran_->CihazaGoreFontVer(14, true);
    const PlusMetrics::Bantlar b = PlusMetrics::MesajBantlari(X);
    bant(Rect2, "LyUst", b.ust, ui::Align::MostTop);
    LyMesaj = bant(Rect2, "LyMesaj", 0, ui::Align::Top);
    bant(Rect2, "Lyalt", b.alt, ui::Align::MostBottom);
    QWidget *lyButton = bant(Rect2, "LyButton", b.buton, ui::Align::Bottom);
    bant(Rect2, "LyAra", b.ara, ui::Align::Bottom);

    LMesaj = etiket(LyMesaj, mesaj, font, txtortali);

    m_erisimMesaji = LMesaj;
    ui::DockLayout::place(LMesaj, LyMesaj, ui::Align::Client, QMarginsF(7 * X, 0, 7 * X, 0));

    BTamam = dugme(lyButton, "BTamam", altyazi(ekran_, 1), font, b.okW);
    ui::DockLayout::place(BTamam, lyButton, ui::Align::HorzCenter);
    connect(BTamam, &QPushButton::clicked, this, [this] { BTamamClick(); });

    WOran = varsayilanWOran(ekran_, ekrWOran);
    hOran = EkrHOran != 0 ? EkrHOran : PlusMetrics::kMesajHOran;
    boyutla();
    zemineYerles();
    // Focus starts on OK so that the message can be answered from the keyboard.
    BTamam->setFocus(Qt::OtherFocusReason);
    if (sure != 0)
        Timer1().start(sure);
}

TfrShowMsgDialogPlus::~TfrShowMsgDialogPlus() { raporuTeslimEt(); }

void TfrShowMsgDialogPlus::boyutla()
{
    // The last argument is true off mobile, and also when ekran is null.
    kutu = PlusMetrics::MesajKutusuOlc(zeminW(zemin), zeminH(zemin), WOran, hOran,
                                       !(ekran && ekran->PlatFormMobilMi()));
    Rect2->resize(Rect2->width(), RoundToInt(kutu.h));
    ui::DockLayout::place(Rect2, this, ui::Align::VertCenter, QMarginsF(kutu.yanBosluk, 0, kutu.yanBosluk, 0));
    // LyMesaj is created with height 0 and gets its real height here, so the bands must be
    // realigned afterwards.
    LyMesaj->resize(LyMesaj->width(), RoundToInt(kutu.mesajH));
    ui::DockLayout::realign(Rect2);
}

void TfrShowMsgDialogPlus::yerlesim()
{
    TPlusDialog::yerlesim();
    boyutla();
}

// Passing true resizes the box without starting the repeat timer.
void TfrShowMsgDialogPlus::OrientationChanged(bool timerKullanma)
{
    boyutla();
    if (!timerKullanma)
        tekrarAyarlaBaslat();
}

void TfrShowMsgDialogPlus::BTamamClick()
{
    // The button's enabled state doubles as the open flag, so a click and a time-out cannot both
    // answer.
    if (!BTamam->isEnabled())
        return; // answered already
    Timer1().stop();
    hide();
    BTamam->setEnabled(false);
    metodCagir = MyShowOk.atanmis();
    yokEtBeni();
}

std::function<void()> TfrShowMsgDialogPlus::raporHazirla()
{
    if (!metodCagir)
        return {};
    // Copies are captured so that the call does not depend on the dialog, and calisabilir is asked
    // when the report runs, not when it is prepared.
    return [p = MyShowOk, id = m_id] {
        if (p.calisabilir())
            p.proc()(id);
    };
}
