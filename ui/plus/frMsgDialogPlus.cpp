/*
 * Asks a question with two buttons and reports the choice once the dialog is being destroyed.
 * Buttons, cancel key and time-out lead to Cevapla(), which keeps the first result, hides the box
 * and requests its removal; the destructor then hands over what raporHazirla() builds. If
 * secilmediyseDestroydaMetodCagir is set, a dialog freed without an answer reports Cancel too, so
 * a caller waiting for a result still gets one.
 */
#include "ui/plus/frMsgDialogPlus.h"

#include "common/Rounding.h"
#include "ui/base/DockLayout.h"
#include "ui/base/LabelWidget.h"
#include "ui/plus/Ekran.h"
#include "ui/plus/PlusDialogParcalari.h"

#include <QPushButton>

using namespace plusparca;

TfrMsgDialogPlus::TfrMsgDialogPlus(QWidget *zemin_, const QString &id, TEkran *ekran_, const QString &mesaj, int sure,
                                   TDialogResultProc MyDialogResult_, double ekrWOran, double mdpiMesajAlaniH,
                                   const QString &B1Text, const QString &B2Text, double B1Width, double B2Width,
                                   quint8 sureDolunca, bool secilmediyse, QObject *baglam)
    : TPlusDialog(ekran_, zemin_, id, QStringLiteral("frMsgDialogPlus"), 0.5),
      sureDoluncaHangiButonaBassin(sureDolunca), secilmediyseDestroydaMetodCagir(secilmediyse),
      MyDialogResult(baglam, std::move(MyDialogResult_))
{
    Rect2 = kutuYap(this, ekran_);
    m_kutu = Rect2;
    Rect2->installEventFilter(this);
    kaydol();

    const int font = ekran_->CihazaGoreFontVer(14, true);
    bantlar = PlusMetrics::Onay(X, mdpiMesajAlaniH, B1Width, B2Width);
    const auto &b = bantlar;
    Rect2->resize(Rect2->width(), RoundToInt(b.kutuH));
    bant(Rect2, "LyUst", b.ust, ui::Align::MostTop);
    QWidget *lyMesaj = bant(Rect2, "LyMesaj", b.mesaj, ui::Align::Top);
    bant(Rect2, "Lyalt", b.alt, ui::Align::MostBottom);
    QWidget *lyButon = bant(Rect2, "LyButon", b.buton, ui::Align::Bottom);
    bant(Rect2, "LyAra", b.ara, ui::Align::Bottom);

    LMesaj = etiket(lyMesaj, mesaj, font, true);

    m_erisimMesaji = LMesaj;
    ui::DockLayout::place(LMesaj, lyMesaj, ui::Align::Client, QMarginsF(7 * X, 0, 7 * X, 0));

    LyButonIc = new QWidget(lyButon);
    LyButonIc->setObjectName(QStringLiteral("LyButonIc"));
    LyButonIc->resize(RoundToInt(b.grupW), LyButonIc->height());
    ui::DockLayout::place(LyButonIc, lyButon, ui::Align::HorzCenter);
    BTamam = dugme(LyButonIc, "BTamam", B1Text.isEmpty() ? altyazi(ekran_, 1) : B1Text, font, b.okW);
    ui::DockLayout::place(BTamam, LyButonIc, ui::Align::Left);
    BIptal = dugme(LyButonIc, "BIptal", B2Text.isEmpty() ? altyazi(ekran_, 2) : B2Text, font, b.iptalW);
    ui::DockLayout::place(BIptal, LyButonIc, ui::Align::Right);
    connect(BTamam, &QPushButton::clicked, this, [this] { Cevapla(drTamam); });
    connect(BIptal, &QPushButton::clicked, this, [this] { Cevapla(drIptal); });

    // An ekrWOran of 0 means the caller has no wish about the width.
    WOran = ekrWOran != 0 ? ekrWOran : PlusMetrics::kDarWOran;
    OrientationChanged(true);
    zemineYerles();
    // With the focus on OK, pressing Space straight away answers drTamam.
    BTamam->setFocus(Qt::OtherFocusReason);
    if (sure != 0)
        Timer1().start(sure);
}

// The report is delivered while this class is still whole; in the base destructor the
// raporHazirla() override and the stored result would be gone.
TfrMsgDialogPlus::~TfrMsgDialogPlus() { raporuTeslimEt(); }

void TfrMsgDialogPlus::OrientationChanged(bool timerKullanma)
{
    const double m = PlusMetrics::YanBosluk(zeminW(zemin), WOran);
    ui::DockLayout::place(Rect2, this, ui::Align::VertCenter, QMarginsF(m, 0, m, 0));
    if (!timerKullanma)
        tekrarAyarlaBaslat();
}

void TfrMsgDialogPlus::Timer1Timer()
{
    // 1 answers OK and 2 Cancel; another value, such as 0, stops the timer and leaves the question
    // open for the user.
    switch (sureDoluncaHangiButonaBassin) {
    case 1:
        Cevapla(drTamam);
        break;
    case 2:
        Cevapla(drIptal);
        break;
    default:
        Timer1().stop(); // stays open
        break;
    }
}

bool TfrMsgDialogPlus::IptalTusu()
{
    Cevapla(drIptal);
    return true;
}

void TfrMsgDialogPlus::Cevapla(TDialogResult sonuc)
{
    // The button state covers the case without a procedure, where metodCagir never becomes true.
    if (metodCagir || !BTamam->isEnabled())
        return; // answered already
    Timer1().stop();
    BTamam->setEnabled(false);
    BIptal->setEnabled(false);
    m_Gsonuc = sonuc;
    hide();
    // Stays false without a procedure, and raporHazirla() then returns an empty function whatever
    // the destroy flag says.
    metodCagir = MyDialogResult.atanmis();
    yokEtBeni();
}

std::function<void()> TfrMsgDialogPlus::raporHazirla()
{
    TDialogResult s;
    // A real answer is looked at first: with the destroy flag set and OK pressed, s becomes
    // drTamam, and the Cancel branch is not reached.
    if (metodCagir)
        s = m_Gsonuc;
    else if (secilmediyseDestroydaMetodCagir && MyDialogResult.atanmis())
        s = drIptal; // freed unanswered: Cancel, reported once, after it is gone
    else
        return {};
    // Holds copies and no pointer to the dialog, so it can run after the dialog is gone.
    return [p = MyDialogResult, id = m_id, s] {
        if (p.calisabilir())
            p.proc()(id, s);
    };
}
