/*
 * Asks for one line of text and reports the answer after the box has closed. OK, Cancel, the
 * cancel key, a background press and the time-out all end in Cevapla(), which accepts the first
 * answer, stores the result and the text, hides the box and asks for its removal. The destructor
 * then delivers the report, which raporHazirla() builds from the stored values. Focus on the edit
 * matters throughout: it decides whether the keyboard is put away and whether a background press
 * cancels.
 */
#include "ui/plus/frInputDialogPlus.h"

#include "common/Rounding.h"
#include "ui/base/DockLayout.h"
#include "ui/base/LabelWidget.h"
#include "ui/controls/MyEdit.h"
#include "ui/plus/Ekran.h"
#include "ui/plus/MyKlavyeYokEtFrameDialogsuz.h"
#include "ui/plus/PlusDialogParcalari.h"

#include <QEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>

using namespace plusparca;

TfrInputDialogPlus::TfrInputDialogPlus(QWidget *zemin_, const QString &id, TEkran *ekran_, const QString &mesaj,
                                       int sure, TMyInputDialogResultProc proc, int maxlen, bool sifreli,
                                       bool baslikortali, double ekrWOran, bool yazilamaz, const QString &txt,
                                       QObject *baglam)
    : TPlusDialog(ekran_, zemin_, id, QStringLiteral("frInputDialogPlus"), 0.5),
      InputDialogResultProc(baglam, std::move(proc))
{
    Rect2 = kutuYap(this, ekran_);
    m_kutu = Rect2;
    Rect2->installEventFilter(this);

    const int font = ekran_->CihazaGoreFontVer(14, true);
    // A read-only box is measured for one button, matching the Cancel button hidden further down.
    bantlar = PlusMetrics::Girdi(X, !yazilamaz);
    const auto &b = bantlar;
    Rect2->resize(Rect2->width(), RoundToInt(b.kutuH));
    bant(Rect2, "Lyust", b.ust, ui::Align::MostTop);
    QWidget *lyMesaj = bant(Rect2, "LyMesaj", b.mesaj, ui::Align::Top);
    QWidget *lyEdit = bant(Rect2, "Lyedit", b.edit, ui::Align::Top);
    bant(Rect2, "LyAlt", b.alt, ui::Align::MostBottom);
    QWidget *lyButon = bant(Rect2, "LyButton", b.buton, ui::Align::Bottom);
    bant(Rect2, "LyAra", b.ara, ui::Align::Bottom);

    // The client's edit with its style switched off, no prompt, the length limit.
    EMesaj = new TMyEdit(lyEdit, ui::Align::Client, true, QString(), maxlen, ekran_->CihazaGoreFontVerInt(16, true));
    EMesaj->setAccessibleName(mesaj); // the question names the answer
    EMesaj->setObjectName(QStringLiteral("EMesaj"));
    ui::DockLayout::setMargins(EMesaj, QMarginsF(10 * X, 1 * X, 10 * X, 1 * X));
    if (!txt.isEmpty())
        EMesaj->setText(txt);
    if (sifreli)
        EMesaj->setEchoMode(QLineEdit::Password);
    EMesaj->installEventFilter(this);
    // The return key takes the focus away (on the desktop it answers OK, see eventFilter).
    connect(EMesaj, &QLineEdit::returnPressed, this, [this] { setFocus(Qt::OtherFocusReason); });

    kaydol();

    LMesaj = etiket(lyMesaj, mesaj, font, baslikortali);

    m_erisimMesaji = LMesaj;
    ui::DockLayout::place(LMesaj, lyMesaj, ui::Align::Client, QMarginsF(10 * X, 0, 10 * X, 0));

    LyButonIc = new QWidget(lyButon);
    LyButonIc->setObjectName(QStringLiteral("LyButonIc"));
    LyButonIc->resize(RoundToInt(b.grupW), LyButonIc->height());
    ui::DockLayout::place(LyButonIc, lyButon, ui::Align::HorzCenter);
    BTamam = dugme(LyButonIc, "BTamam", altyazi(ekran_, 1), font, b.okW);
    ui::DockLayout::place(BTamam, LyButonIc, ui::Align::Left);
    BIptal = dugme(LyButonIc, "BIptal", altyazi(ekran_, 2), font, b.iptalW);
    ui::DockLayout::place(BIptal, LyButonIc, ui::Align::Right);
    connect(BTamam, &QPushButton::clicked, this, [this] { Cevapla(drTamam); });
    connect(BIptal, &QPushButton::clicked, this, [this] { Cevapla(drIptal); });
    // Only the Cancel button goes away: the cancel key, a background press and the time-out still
    // answer drIptal.
    if (yazilamaz) {
        EMesaj->setReadOnly(true);
        BIptal->hide();
    }

    WOran = ekrWOran != 0 ? ekrWOran : PlusMetrics::kInputWOran;
    OrientationChanged(true);
    zemineYerles();
    // On a mobile platform the edit starts without the focus, so a background press before the
    // user enters it cancels at once.
    if (!ekran_->PlatFormMobilMi())
        EMesaj->setFocus(Qt::OtherFocusReason);
    if (sure != 0)
        Timer1().start(sure);
}

TfrInputDialogPlus::~TfrInputDialogPlus()
{
    // Has to run here, not in the base destructor: by then virtual calls no longer reach this
    // class's raporHazirla(), and m_Gdeger is destroyed.
    raporuTeslimEt();
    KlavyeKapat();
}

void TfrInputDialogPlus::OrientationChanged(bool timerKullanma)
{
    const double m = PlusMetrics::YanBosluk(zeminW(zemin), WOran);
    ui::DockLayout::place(Rect2, this, ui::Align::VertCenter, QMarginsF(m, 0, m, 0));
    if (!timerKullanma)
        tekrarAyarlaBaslat();
}

void TfrInputDialogPlus::SetKeyKeyBoradTypeNumber() { EMesaj->setInputMethodHints(Qt::ImhDigitsOnly); }

bool TfrInputDialogPlus::editOdakta() const { return EMesaj && EMesaj->hasFocus(); }

bool TfrInputDialogPlus::KlavyeKapat()
{
    // The result says whether the edit had the focus, not whether a keyboard was really hidden.
    if (!editOdakta())
        return false;
    if (ekran)
        ekran->KlavyeYokEtOrtak();
    return true;
}

bool TfrInputDialogPlus::IptalTusu()
{
    Cevapla(drIptal);
    return true;
}

void TfrInputDialogPlus::Cevapla(TDialogResult sonuc)
{
    // Two marks are needed: metodCagir stays false when no result procedure was given, and then
    // the disabled OK button is what stops a second answer.
    if (metodCagir || !BTamam->isEnabled())
        return;
    Timer1().stop();
    BTamam->setEnabled(false);
    BIptal->setEnabled(false);
    m_Gsonuc = sonuc;
    // Copied for both results, so a cancelled box also reports what was typed.
    m_Gdeger = EMesaj->text();
    KlavyeKapat();
    hide();
    // Tells raporHazirla() that an answer is waiting and that there is a procedure to receive it.
    metodCagir = InputDialogResultProc.atanmis();
    yokEtBeni();
}

void TfrInputDialogPlus::ZemineBasildi()
{
    if (editOdakta()) {
        // The first press lets go of the edit (on a phone it hides the keyboard); with the
        // edit let go, a press cancels. Without this the desktop box could never be cancelled
        // from the background, since the edit has the focus from the start.
        KlavyeKapat();
        setFocus(Qt::OtherFocusReason);
        return;
    }
    Cevapla(drIptal);
}

// A press on the box beside the edit puts the keyboard away but answers nothing.
void TfrInputDialogPlus::KutuyaBasildi() { KlavyeKapat(); }

bool TfrInputDialogPlus::eventFilter(QObject *o, QEvent *e)
{
    // The filter sees the key before the edit does, so on the desktop returnPressed is not emitted
    // for it. On mobile the key passes through and that signal moves the focus instead.
    if (o == EMesaj && e->type() == QEvent::KeyPress && ekran && !ekran->PlatFormMobilMi()) {
        auto *k = static_cast<QKeyEvent *>(e);
        if (k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter) {
            // Enter answers OK: the key is swallowed and the edit lets go of the focus first.
            EMesaj->setEnabled(false);
            // Qt takes the focus from a widget when it is disabled and does not hand it back on
            // enabling, so KlavyeKapat() inside Cevapla() finds nothing to do.
            EMesaj->setEnabled(true);
            Cevapla(drTamam);
            return true;
        }
    }
    return TPlusDialog::eventFilter(o, e);
}

std::function<void()> TfrInputDialogPlus::raporHazirla()
{
    // Freed without an answer, for example with its surface, the box reports nothing.
    if (!metodCagir)
        return {};
    // Everything is captured by value because the report may run when the dialog no longer exists;
    // calisabilir() is asked at that moment, not now.
    return [p = InputDialogResultProc, id = m_id, s = m_Gsonuc, d = m_Gdeger] {
        if (p.calisabilir())
            p.proc()(id, s, d);
    };
}
