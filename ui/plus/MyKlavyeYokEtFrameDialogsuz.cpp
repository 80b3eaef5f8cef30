/*
 * Lifts one control out of the on-screen keyboard's way and puts it back afterwards. Reports reach
 * KlavyeGosterildi and KlavyeGizlendi through m_izleyici; the first calls kaldir, which takes the
 * frame out of its docking, stores its resting y in FSavedY and animates it to the lifted place.
 * Hiding moves it back to FSavedY and restores the docking. KlavyeGosterimde says whether FSavedY
 * is in force, so a new lift must start from the resting place, never from a lifted one.
 */
#include "ui/plus/MyKlavyeYokEtFrameDialogsuz.h"

#include "common/Rounding.h"

#include <QGuiApplication>
#include <QInputMethod>
#include <QPropertyAnimation>

TMyKlavyeYokEtFrameDialogsuz::TMyKlavyeYokEtFrameDialogsuz(QWidget *MainForm, QWidget *mainFrame, double EkranH,
                                                           double ycarpan, TKlavyeGosterimdeGizlendiProc proc,
                                                           QInputMethod *inputMethod, ui::Clock &clock)
    : m_MainForm(MainForm), m_mainFrame(mainFrame), m_ycarpan(ycarpan), m_KlavyeGosterimdeGizlendiProc(std::move(proc))
{
    m_SonraFreeEdici = std::make_unique<TSonradanFreeEdici>(mainFrame, kSupurmeMs, clock);
    // Fills hDegisken along with the height; when it is set, kaldir replaces m_EkranH with the
    // form's current height at each lift.
    m_EkranH = KeyboardAvoid::BaslangicEkranH(MainForm, EkranH, hDegisken);
    // Made last because its handlers capture this and use the members set above.
    m_izleyici = std::make_unique<KeyboardAvoid::TKlavyeIzleyici>(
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
    // Reports are cut off first, so that no handler can start a new lift or call the owner while
    // the object is being taken down.
    m_izleyici->durdur();
    m_KlavyeGosterimdeGizlendiProc = nullptr;
    animasyonuDurdur();
    if (KlavyeGosterimde) { // leave the control where it belongs
        KlavyeGosterimde = false;
        if (QWidget *f = m_mainFrame.data()) {
            f->move(f->x(), FSavedY);
            if (m_hizaKayitli)
                ui::DockLayout::setAlign(f, m_eskiHiza);
        }
    }
}

QWidget *TMyKlavyeYokEtFrameDialogsuz::odaktaki() const
{
    // The form itself is no control to lift for.
    return KeyboardAvoid::OdaktakiKontrol(m_MainForm, true);
}

// Needed before any direct move of the frame, since a running animation would go on writing its
// own positions over it.
void TMyKlavyeYokEtFrameDialogsuz::animasyonuDurdur() { KeyboardAvoid::AnimasyonuDurdur(m_animasyon); }

void TMyKlavyeYokEtFrameDialogsuz::tasi(QWidget *w, int y) { KeyboardAvoid::Kaydir(m_animasyon, w, y, m_animasyonMs); }

void TMyKlavyeYokEtFrameDialogsuz::kaldir(const QRectF &bounds)
{
    QWidget *f = m_mainFrame.data();
    if (!f)
        return;
    // A slide still in progress would change y while it is read below as the resting place.
    animasyonuDurdur();
    // Out of its parent's layout while lifted, so the layout does not pull it back.
    if (f->parentWidget() && qobject_cast<ui::DockLayout *>(f->parentWidget()->layout())) {
        // The docking is read once per keyboard showing. On a second lift the frame already has
        // Align::None, and saving that would lose the real docking that KlavyeGizlendi has to
        // restore.
        if (!m_hizaKayitli) {
            m_eskiHiza = ui::DockLayout::alignOf(f);
            m_hizaKayitli = true;
        }
        ui::DockLayout::setAlign(f, ui::Align::None);
    }
    // Correct only while the frame rests: callers that lift again first move it back to the old
    // FSavedY. If it were read at a lifted y of -80, hiding the keyboard would leave the frame at
    // -80.
    FSavedY = f->y();
    if (hDegisken && m_MainForm)
        m_EkranH = m_MainForm->height();
    const double lift = KeyboardAvoid::OdakIcinKaldirma(m_MainForm, odaktaki(), bounds, m_EkranH);
    // The target counts from the resting y. With FSavedY 40 and a lift of -120 the frame slides to
    // -80.
    tasi(f, FSavedY + RoundToInt(lift));
}

void TMyKlavyeYokEtFrameDialogsuz::KlavyeGosterildi(const QRectF &bounds)
{
    // Kept for sonrakiEditSetFocus, which lifts again without a new report.
    LastBounds = bounds;
    const bool zatenKalkik = KlavyeGosterimde;
    KlavyeGosterimde = true;
    if (zatenKalkik) {
        // A second report while lifted: start again from the resting place.
        if (QWidget *f = m_mainFrame.data()) {
            animasyonuDurdur();
            f->move(f->x(), FSavedY);
        }
    }
    kaldir(bounds);
    if (!ilkdefaKlavyeCikti) {
        ilkdefaKlavyeCikti = true;
        ilkdefaKlavyeControl = odaktaki();
    }
    if (m_KlavyeGosterimdeGizlendiProc) {
        // The local copy keeps the callable alive during the call even if the owner drops or
        // replaces the member, and no member is touched afterwards.
        auto cb = m_KlavyeGosterimdeGizlendiProc;
        cb(true);
    }
}

void TMyKlavyeYokEtFrameDialogsuz::KlavyeGizlendi()
{
    if (KlavyeGosterimde) {
        KlavyeGosterimde = false;
        animasyonuDurdur();
        if (QWidget *f = m_mainFrame.data()) {
            f->move(f->x(), FSavedY);
            if (m_hizaKayitli) {
                ui::DockLayout::setAlign(f, m_eskiHiza);
                m_hizaKayitli = false;
            }
        }
    }
    // Outside the check above, so the owner hears false for every hide report, also when nothing
    // was lifted.
    if (m_KlavyeGosterimdeGizlendiProc) {
        auto cb = m_KlavyeGosterimdeGizlendiProc;
        cb(false);
    }
}

bool TMyKlavyeYokEtFrameDialogsuz::KlavyeYokEtFrame()
{
    if (!KlavyeGosterimde || !m_MainForm)
        return false;
    if (!m_izleyici->OdagiBirak(odaktaki()))
        return false;
    // Puts the frame back at once instead of waiting for the keyboard's own report. If that report
    // still comes, KlavyeGosterimde is already false and the frame is not moved again, though the
    // owner is told once more.
    KlavyeGizlendi();
    return true;
}

// A null edit leaves the focus as it is but still lifts again for whatever has it. The frame
// returns to FSavedY first, because kaldir takes the current y as the resting place.
void TMyKlavyeYokEtFrameDialogsuz::sonrakiEditSetFocus(QWidget *edit)
{
    if (edit)
        edit->setFocus(Qt::OtherFocusReason);
    if (KlavyeGosterimde) {
        if (QWidget *f = m_mainFrame.data()) {
            animasyonuDurdur();
            f->move(f->x(), FSavedY);
        }
        kaldir(LastBounds);
    }
}

void TMyKlavyeYokEtFrameDialogsuz::SonraFreeEt(QWidget *Nesne) { m_SonraFreeEdici->ListeyeEkle(Nesne, kSonraFreeMs); }
