#include "ui/plus/MyKlavyeYokEtFrameDialogsuz.h"

#include "common/Rounding.h"

#include <QGuiApplication>
#include <QInputMethod>
#include <QPropertyAnimation>

TMyKlavyeYokEtFrameDialogsuz::TMyKlavyeYokEtFrameDialogsuz(QWidget *MainForm, QWidget *mainFrame, double EkranH,
                                                           double ycarpan, TKlavyeGosterimdeGizlendiProc proc,
                                                           QInputMethod *inputMethod, ui::Clock &clock)
    : MainForm_(MainForm), mainFrame_(mainFrame), ycarpan_(ycarpan), KlavyeGosterimdeGizlendiProc_(std::move(proc))
{
    SonraFreeEdici_ = std::make_unique<TSonradanFreeEdici>(mainFrame, kSupurmeMs, clock);
    EkranH_ = KeyboardAvoid::BaslangicEkranH(MainForm, EkranH, hDegisken);
    izleyici_ = std::make_unique<KeyboardAvoid::TKlavyeIzleyici>(
        inputMethod, [this](const QRectF &bounds) { KlavyeGosterildi(bounds); }, [this] { KlavyeGizlendi(); });
}

TMyKlavyeYokEtFrameDialogsuz::TMyKlavyeYokEtFrameDialogsuz(QWidget *MainForm, QWidget *mainFrame, double EkranH,
                                                           double ycarpan, TKlavyeGosterimdeGizlendiProc proc)
    : TMyKlavyeYokEtFrameDialogsuz(MainForm, mainFrame, EkranH, ycarpan, std::move(proc),
                                   QGuiApplication::inputMethod())
{
}

TMyKlavyeYokEtFrameDialogsuz::~TMyKlavyeYokEtFrameDialogsuz()
{
    izleyici_->durdur();
    KlavyeGosterimdeGizlendiProc_ = nullptr;
    animasyonuDurdur();
    if (KlavyeGosterimde) { // leave the control where it belongs
        KlavyeGosterimde = false;
        if (QWidget *f = mainFrame_.data()) {
            f->move(f->x(), FSavedY);
            if (hizaKayitli_)
                ui::DockLayout::setAlign(f, eskiHiza_);
        }
    }
}

QWidget *TMyKlavyeYokEtFrameDialogsuz::odaktaki() const
{
    // The form itself is no control to lift for.
    return KeyboardAvoid::OdaktakiKontrol(MainForm_, true);
}

void TMyKlavyeYokEtFrameDialogsuz::animasyonuDurdur() { KeyboardAvoid::AnimasyonuDurdur(animasyon_); }

void TMyKlavyeYokEtFrameDialogsuz::tasi(QWidget *w, int y) { KeyboardAvoid::Kaydir(animasyon_, w, y, animasyonMs_); }

void TMyKlavyeYokEtFrameDialogsuz::kaldir(const QRectF &bounds)
{
    QWidget *f = mainFrame_.data();
    if (!f)
        return;
    animasyonuDurdur();
    // Out of its parent's layout while lifted, so the layout does not pull it back.
    if (f->parentWidget() && qobject_cast<ui::DockLayout *>(f->parentWidget()->layout())) {
        if (!hizaKayitli_) {
            eskiHiza_ = ui::DockLayout::alignOf(f);
            hizaKayitli_ = true;
        }
        ui::DockLayout::setAlign(f, ui::Align::None);
    }
    FSavedY = f->y();
    if (hDegisken && MainForm_)
        EkranH_ = MainForm_->height();
    const double lift = KeyboardAvoid::OdakIcinKaldirma(MainForm_, odaktaki(), bounds, EkranH_);
    tasi(f, FSavedY + RoundToInt(lift));
}

void TMyKlavyeYokEtFrameDialogsuz::KlavyeGosterildi(const QRectF &bounds)
{
    LastBounds = bounds;
    const bool zatenKalkik = KlavyeGosterimde;
    KlavyeGosterimde = true;
    if (zatenKalkik) {
        // A second report while lifted: start again from the resting place.
        if (QWidget *f = mainFrame_.data()) {
            animasyonuDurdur();
            f->move(f->x(), FSavedY);
        }
    }
    kaldir(bounds);
    if (!ilkdefaKlavyeCikti) {
        ilkdefaKlavyeCikti = true;
        ilkdefaKlavyeControl = odaktaki();
    }
    if (KlavyeGosterimdeGizlendiProc_) {
        auto cb = KlavyeGosterimdeGizlendiProc_;
        cb(true);
    }
}

void TMyKlavyeYokEtFrameDialogsuz::KlavyeGizlendi()
{
    if (KlavyeGosterimde) {
        KlavyeGosterimde = false;
        animasyonuDurdur();
        if (QWidget *f = mainFrame_.data()) {
            f->move(f->x(), FSavedY);
            if (hizaKayitli_) {
                ui::DockLayout::setAlign(f, eskiHiza_);
                hizaKayitli_ = false;
            }
        }
    }
    if (KlavyeGosterimdeGizlendiProc_) {
        auto cb = KlavyeGosterimdeGizlendiProc_;
        cb(false);
    }
}

bool TMyKlavyeYokEtFrameDialogsuz::KlavyeYokEtFrame()
{
    if (!KlavyeGosterimde || !MainForm_)
        return false;
    if (!izleyici_->OdagiBirak(odaktaki()))
        return false;
    KlavyeGizlendi();
    return true;
}

void TMyKlavyeYokEtFrameDialogsuz::sonrakiEditSetFocus(QWidget *edit)
{
    if (edit)
        edit->setFocus(Qt::OtherFocusReason);
    if (KlavyeGosterimde) {
        if (QWidget *f = mainFrame_.data()) {
            animasyonuDurdur();
            f->move(f->x(), FSavedY);
        }
        kaldir(LastBounds);
    }
}

void TMyKlavyeYokEtFrameDialogsuz::SonraFreeEt(QWidget *Nesne) { SonraFreeEdici_->ListeyeEkle(Nesne, kSonraFreeMs); }
