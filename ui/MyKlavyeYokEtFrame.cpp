#include "ui/MyKlavyeYokEtFrame.h"

#include "common/Rounding.h"
#include "ui/dialogs/DmMyDialog.h"

#include <QGuiApplication>
#include <QInputMethod>
#include <QPropertyAnimation>

TMyKlavyeYokEtFrame::TMyKlavyeYokEtFrame(QWidget *MainForm, QWidget *mainFrame, double EkranH, double ycarpan,
                                         QInputMethod *inputMethod, ui::Clock &clock)
    : MainForm_(MainForm), mainFrame_(mainFrame), ycarpan_(ycarpan)
{
    SonraFreeEdici_ = std::make_unique<TSonradanFreeEdici>(mainFrame, kSupurmeMs, clock);
    EkranH_ = KeyboardAvoid::BaslangicEkranH(MainForm, EkranH, hDegisken);
    izleyici_ = std::make_unique<KeyboardAvoid::TKlavyeIzleyici>(
        inputMethod, [this](const QRectF &bounds) { KlavyeGosterildi(bounds); }, [this] { KlavyeGizlendi(); });
}

TMyKlavyeYokEtFrame::TMyKlavyeYokEtFrame(QWidget *MainForm, QWidget *mainFrame, double EkranH, double ycarpan)
    : TMyKlavyeYokEtFrame(MainForm, mainFrame, EkranH, ycarpan, QGuiApplication::inputMethod())
{
}

TMyKlavyeYokEtFrame::~TMyKlavyeYokEtFrame()
{
    izleyici_->durdur();
    if (KlavyeGosterimde)
        RestoreLayerAfterKeyboard();
    KeyboardAvoid::AnimasyonuDurdur(animasyon_);
}

void TMyKlavyeYokEtFrame::SetDmMyDialog(TDmMyDialog *MyDialog) { DmMyDialog_ = MyDialog; }

QWidget *TMyKlavyeYokEtFrame::odaktaki() const { return KeyboardAvoid::OdaktakiKontrol(MainForm_, false); }

void TMyKlavyeYokEtFrame::tasi(QWidget *w, int y) { KeyboardAvoid::Kaydir(animasyon_, w, y, animasyonMs_); }

void TMyKlavyeYokEtFrame::KlavyeGosterildi(const QRectF &bounds)
{
    LastBounds = bounds;
    MoveLayerAboveKeyboard(bounds);
}

void TMyKlavyeYokEtFrame::MoveLayerAboveKeyboard(const QRectF &bounds)
{
    KlavyeGosterimde = true;
    QWidget *frame = DmMyDialog_ ? DmMyDialog_->GetEnUstFrame() : nullptr;
    QWidget *yeniHedef = frame ? frame : mainFrame_.data();
    if (!yeniHedef)
        return;
    if (hedef_ && hedef_ != yeniHedef)
        hedefiBirak(); // a different control was lifted: put it back first
    if (!hedef_) {
        hedef_ = yeniHedef;
        FSavedY = yeniHedef->y();
        KlavyeOlanfrMiTut = frame != nullptr;
    }
    if (hDegisken && MainForm_)
        EkranH_ = MainForm_->height();
    const double lift = KeyboardAvoid::OdakIcinKaldirma(MainForm_, odaktaki(), bounds, EkranH_);
    // A second report while lifted lifts on from where the control is now.
    tasi(yeniHedef, yeniHedef->y() + RoundToInt(lift));
}

void TMyKlavyeYokEtFrame::hedefiBirak()
{
    KeyboardAvoid::AnimasyonuDurdur(animasyon_);
    if (QWidget *h = hedef_.data())
        h->move(h->x(), FSavedY);
    hedef_.clear();
    KlavyeOlanfrMiTut = false;
}

void TMyKlavyeYokEtFrame::KlavyeGizlendi() { RestoreLayerAfterKeyboard(); }

void TMyKlavyeYokEtFrame::RestoreLayerAfterKeyboard()
{
    if (!KlavyeGosterimde)
        return;
    KlavyeGosterimde = false;
    hedefiBirak();
}

bool TMyKlavyeYokEtFrame::KlavyeYokEtFrame()
{
    if (!KlavyeGosterimde)
        return false;
    if (!izleyici_->OdagiBirak(odaktaki()))
        return false;
    RestoreLayerAfterKeyboard();
    return true;
}

void TMyKlavyeYokEtFrame::sonrakiEditSetFocus(QWidget *edit)
{
    const bool gosterimde = KlavyeGosterimde;
    if (edit)
        edit->setFocus(Qt::OtherFocusReason);
    if (gosterimde)
        MoveLayerAboveKeyboard(LastBounds);
}

void TMyKlavyeYokEtFrame::EditSonraFree(QWidget *edit) { SonraFreeEdici_->ListeyeEkle(edit, kSonraFreeMs); }

void TMyKlavyeYokEtFrame::SonraFreeEt(QWidget *Nesne) { SonraFreeEdici_->ListeyeEkle(Nesne, kSonraFreeMs); }
