/*
 * Keeps the focused control above the keyboard by moving one layer at a time, the top dialog frame
 * or else the main layout. The watcher's callbacks enter through KlavyeGosterildi and
 * KlavyeGizlendi; the first remembers the bounds and lifts, the second restores. m_hedef and
 * FSavedY are set together on the first lift and stay unchanged until hedefiBirak, so repeated
 * reports still return to the original y.
 */
#include "ui/MyKlavyeYokEtFrame.h"

#include "common/Rounding.h"
#include "ui/dialogs/DmMyDialog.h"

#include <QGuiApplication>
#include <QInputMethod>
#include <QPropertyAnimation>

TMyKlavyeYokEtFrame::TMyKlavyeYokEtFrame(QWidget *MainForm, QWidget *mainFrame, double EkranH, double ycarpan,
                                         QInputMethod *inputMethod, ui::Clock &clock)
    : m_MainForm(MainForm), m_mainFrame(mainFrame), m_ycarpan(ycarpan)
{
    m_SonraFreeEdici = std::make_unique<TSonradanFreeEdici>(mainFrame, kSupurmeMs, clock);
    m_EkranH = KeyboardAvoid::BaslangicEkranH(MainForm, EkranH, hDegisken);
    m_izleyici = std::make_unique<KeyboardAvoid::TKlavyeIzleyici>(
        inputMethod, [this](const QRectF &bounds) { KlavyeGosterildi(bounds); }, [this] { KlavyeGizlendi(); });
}

TMyKlavyeYokEtFrame::TMyKlavyeYokEtFrame(QWidget *MainForm, QWidget *mainFrame, double EkranH, double ycarpan)
    : TMyKlavyeYokEtFrame(MainForm, mainFrame, EkranH, ycarpan, QGuiApplication::inputMethod())
{
}

TMyKlavyeYokEtFrame::~TMyKlavyeYokEtFrame()
{
    // Stop the callbacks first, or a late report could lift the control again during teardown.
    m_izleyici->durdur();
    if (KlavyeGosterimde)
        RestoreLayerAfterKeyboard();
    KeyboardAvoid::AnimasyonuDurdur(m_animasyon);
}

void TMyKlavyeYokEtFrame::SetDmMyDialog(TDmMyDialog *MyDialog) { m_DmMyDialog = MyDialog; }

QWidget *TMyKlavyeYokEtFrame::odaktaki() const { return KeyboardAvoid::OdaktakiKontrol(m_MainForm, false); }

void TMyKlavyeYokEtFrame::tasi(QWidget *w, int y) { KeyboardAvoid::Kaydir(m_animasyon, w, y, m_animasyonMs); }

void TMyKlavyeYokEtFrame::KlavyeGosterildi(const QRectF &bounds)
{
    LastBounds = bounds;
    MoveLayerAboveKeyboard(bounds);
}

void TMyKlavyeYokEtFrame::MoveLayerAboveKeyboard(const QRectF &bounds)
{
    KlavyeGosterimde = true;
    QWidget *frame = m_DmMyDialog ? m_DmMyDialog->GetEnUstFrame() : nullptr;
    QWidget *yeniHedef = frame ? frame : m_mainFrame.data();
    if (!yeniHedef)
        return;
    // This happens, for example, when a dialog opens while the main layout is raised.
    if (m_hedef && m_hedef != yeniHedef)
        hedefiBirak(); // a different control was lifted: put it back first
    if (!m_hedef) {
        m_hedef = yeniHedef;
        FSavedY = yeniHedef->y();
        KlavyeOlanfrMiTut = frame != nullptr;
    }
    if (hDegisken && m_MainForm)
        m_EkranH = m_MainForm->height();
    // The lift is what remains from the current position. If -98 is needed and a slide has covered
    // -40, this gives -58, ending at the same height.
    const double lift = KeyboardAvoid::OdakIcinKaldirma(m_MainForm, odaktaki(), bounds, m_EkranH);
    // A second report while lifted lifts on from where the control is now.
    tasi(yeniHedef, yeniHedef->y() + RoundToInt(lift));
}

void TMyKlavyeYokEtFrame::hedefiBirak()
{
    KeyboardAvoid::AnimasyonuDurdur(m_animasyon);
    if (QWidget *h = m_hedef.data())
        h->move(h->x(), FSavedY);
    m_hedef.clear();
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
    // With no visible focused control, the keyboard and the lift both stay as they are.
    if (!m_izleyici->OdagiBirak(odaktaki()))
        return false;
    RestoreLayerAfterKeyboard();
    return true;
}

void TMyKlavyeYokEtFrame::sonrakiEditSetFocus(QWidget *edit)
{
    const bool gosterimde = KlavyeGosterimde;
    if (edit)
        edit->setFocus(Qt::OtherFocusReason);
    // Uses the flag from before the focus change and the last known bounds, as moving between
    // edits need not produce a new report.
    if (gosterimde)
        MoveLayerAboveKeyboard(LastBounds);
}

// The queue owns the control from here, so the caller must not delete it. Queued at 1000 ms with
// sweeps at multiples of 5000, it is freed at 20000: 14000 had passed at the sweep before.
void TMyKlavyeYokEtFrame::EditSonraFree(QWidget *edit) { m_SonraFreeEdici->ListeyeEkle(edit, kSonraFreeMs); }

void TMyKlavyeYokEtFrame::SonraFreeEt(QWidget *Nesne) { m_SonraFreeEdici->ListeyeEkle(Nesne, kSonraFreeMs); }
