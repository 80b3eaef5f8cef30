#include "ui/dialogs/DmMyDialog.h"

#include "ui/dialogs/DialogKlavyesi.h"
#include "ui/dialogs/SorulmamisSoru.h"
#include "ui/dialogs/frMyInputDialog.h"
#include "ui/dialogs/frMyMsgDialog.h"
#include "ui/dialogs/frMyShowMsgDialog.h"
#include "ui/UiLog.h"
#include "ui/base/Erisilebilirlik.h"

#include "ui/MyKlavyeYokEtFrame.h"
#include "ui/controls/MyButtonRect.h"
#include "ui/controls/MyVertScrollBox.h"
#include "ui/controls/PlatformServices.h"

#include <QApplication>
#include <QEvent>
#include <QShortcutEvent>
#include <QThread>


namespace {

// Kept as a child of the dialog module: where the control the keyboard goes back to stood when the
// first blocking dialog came (ui::acanKaydi), for the rule of every screen (ui::acanaDon).
class TOncekiKayit : public QObject
{
public:
    static constexpr const char *kAd = "dedo_onceki_odak";
    explicit TOncekiKayit(QObject *sahibi) : QObject(sahibi) { setObjectName(QLatin1String(kAd)); }
    ui::AcanKaydi kayit;
};

TOncekiKayit &oncekiKayit(QObject *modul)
{
    auto *k = modul->findChild<TOncekiKayit *>(QLatin1String(TOncekiKayit::kAd), Qt::FindDirectChildrenOnly);
    return k ? *k : *new TOncekiKayit(modul);
}

} // namespace

TDmMyDialog::TDmMyDialog(QWidget *mainFrm, TMyKlavyeYokEtFrame *klavye, double xcarpan, double ycarpan,
                         int DikeyScW, int DikeyScH, quint8 dilindis, bool yataycalis, ui::Clock &clock,
                         TPlatForm platform)
    : m_mainFrm(mainFrm), m_klavye(klavye), m_dilindis(dilindis), m_clock(clock), m_platform(platform)
{
    Q_ASSERT(QThread::currentThread() == thread());
    m_ekran.xcarpan = xcarpan;
    m_ekran.ycarpan = ycarpan;
    m_ekran.DikeyEkranW = DikeyScW;
    m_ekran.DikeyEkranH = DikeyScH;
    m_ekran.yataycalis = yataycalis;

    ProcGorevTimer = m_clock.createTimer(this);
    ProcGorevTimer->setHandler([this] { ProcGorevTimerTimer(); });
    YokEtTimer = m_clock.createTimer(this);
    YokEtTimer->setSingleShot(true);
    YokEtTimer->setHandler([this] { YokEtTimerTimer(); });
    HintTimer = m_clock.createTimer(this);
    HintTimer->setSingleShot(true);
    HintTimer->setHandler([this] { HintTimerTimer(); });

    // Resizes of the main form and key events of the whole application pass through here.
    if (QCoreApplication *app = QCoreApplication::instance())
        app->installEventFilter(this);
    if (auto *app = qobject_cast<QApplication *>(QCoreApplication::instance()))
        connect(app, &QApplication::focusChanged, this, [this](QWidget *eski, QWidget *simdi) {
            // A control that lost the keyboard by being disabled (a menu row that waits for the
            // list it asked for): remembered with the control that took it on, until the focus
            // moves again.
            if (eski && simdi && !eski->isEnabled() && formda(eski)) {
                m_devredenOdak = eski;
                m_devralanOdak = simdi;
            } else {
                m_devredenOdak.clear();
                m_devralanOdak.clear();
            }
            TMyDialogFrame *ust = kilitleyenUstFrame();
            if (ust && simdi && formda(simdi) && !dialogIcinde(simdi, ust))
                ui::soruyaGoreOdak(ust, ust->OdakHedefi())->setFocus(Qt::OtherFocusReason);
            // The control with the keyboard went (its screen was replaced or freed) and left the
            // keyboard to nothing: on the next turn, once the screen that came is in place, its
            // first control takes it. A control that only let the keyboard go (the on-screen
            // keyboard put away) is still on show, and nothing takes it then.
            if (!simdi && eski && formda(eski))
                QMetaObject::invokeMethod(
                        this,
                        [this, eski = QPointer<QWidget>(eski)] {
                            if (!eski || !eski->isVisible())
                                odagiGosterimdekineVer();
                        },
                        Qt::QueuedConnection);
        });
    // Assistive technology, too, reaches nothing behind a dialog that holds the form.
    ui::erisimOrtusuKur(this, [this](const QWidget *w) { return arkadaMi(w); });
}

bool TDmMyDialog::arkadaMi(const QWidget *w) const
{
    TMyDialogFrame *ust = kilitleyenUstFrame();
    if (!ust || !w || !formda(w) || dialogIcinde(w, ust) || w->isAncestorOf(ust))
        return false;
    // A frame stacked in front of the one that holds the form (a toast over it) is not behind it.
    const QObjectList &cocuklar = m_mainFrm->children();
    const qsizetype ustSira = cocuklar.indexOf(ust);
    for (int i = 1; i <= kKatmanSayisi; ++i) {
        TMyDialogFrame *f = frameler[i].data();
        if (f && f != ust && !f->isHidden() && dialogIcinde(w, f) && cocuklar.indexOf(f) > ustSira)
            return false;
    }
    return true;
}

TDmMyDialog::~TDmMyDialog()
{
    if (QCoreApplication *app = QCoreApplication::instance())
        app->removeEventFilter(this);
    frYokEtHepsi();
    ProcGorevTimer->stop();
    YokEtTimer->stop();
    HintTimer->stop();
    bekleyenKapanislar.clear();
    bekleyenIpuclari.clear();
    // Queued callbacks never run once the module is gone.
    ProcGorevList.clear();
}

bool TDmMyDialog::mobilMi() const { return m_platform >= xxIOS; }

TMyKlavyeYokEtFrame *TDmMyDialog::klavye() const { return m_klavye.data(); }

// ---------------------------------------------------------------------------------------------
// Showing

template <class F>
F *TDmMyDialog::goster(int katmanNumarasi, F *frame)
{
    PlaceFrameOnLayer(frame, katmanNumarasi);
    if (frame->parentWidget())
        frame->show(); // never as a window of its own when the form is gone
    odakGuncelle();
    return frame;
}

void TDmMyDialog::MyShowMessage(const QString &Mesaj, int Sure, int katmanNumarasi, bool ortali, double ekrWOran,
                                double ekrHOran)
{
    MyShowMessage(QString(), nullptr, nullptr, Mesaj, Sure, katmanNumarasi, ortali, ekrWOran, ekrHOran);
}

void TDmMyDialog::MyShowMessage(const QString &Id, QObject *baglam, TMyShowOkProc_ MyShowOk, const QString &Mesaj,
                                int Sure, int katmanNumarasi, bool ortali, double ekrWOran, double ekrHOran)
{
    const int k = DialogMetrics::ClampDialogLayer(katmanNumarasi);
    frYokEt(k);
    goster(k, new TfrMyShowMsgDialog(this, Mesaj, Sure, Id, TBagliProc<TMyShowOkProc_>(baglam, std::move(MyShowOk)),
                                     k, ortali, ekrWOran, ekrHOran));
}

void TDmMyDialog::MyShowHint(const QString &Mesaj, int Sure, TZeminTiklamaTur_ ZeminTiklama, int katmanNumarasi,
                             double ekrWOran)
{
    MyShowHint(QString(), nullptr, nullptr, Mesaj, Sure, ZeminTiklama, katmanNumarasi, ekrWOran);
}

TfrHintDialog *TDmMyDialog::MyShowHint(const QString &Mesaj, int katmanNumarasi, double ekrWOran)
{
    return MyShowHint(QString(), nullptr, nullptr, Mesaj, 0, ztZeminTiklanamaz, katmanNumarasi, ekrWOran);
}

TfrHintDialog *TDmMyDialog::MyShowHint(const QString &Id, QObject *baglam, TMyShowOkProc_ MyShowOk,
                                       const QString &Mesaj, int Sure, TZeminTiklamaTur_ ZeminTiklama,
                                       int katmanNumarasi, double ekrWOran)
{
    const int k = DialogMetrics::ClampDialogLayer(katmanNumarasi);
    frYokEt(k);
    return goster(k, new TfrHintDialog(this, Mesaj, Sure, Id, TBagliProc<TMyShowOkProc_>(baglam, std::move(MyShowOk)),
                                       ZeminTiklama, k, ekrWOran));
}

void TDmMyDialog::MyMsgdialog(const QString &mesaj, int sure, const QString &Id, QObject *baglam,
                              TMyDialogResultProc_ MyDialogResult, int katmanNumarasi, double ekrWOran)
{
    const int k = DialogMetrics::ClampDialogLayer(katmanNumarasi);
    frYokEt(k);
    goster(k, new TfrMyMsgDialog(this, mesaj, sure, Id,
                                 TBagliProc<TMyDialogResultProc_>(baglam, std::move(MyDialogResult)), k, ekrWOran));
}

void TDmMyDialog::MyInputDialog(const QString &mesaj, int sure, const QString &Id, int maxlen, bool sifreli,
                                bool baslikortali, QObject *baglam, TMyInputDialogResultProc_ InputDialogResultProc,
                                int katmanNumarasi, double ekrWOran)
{
    const int k = DialogMetrics::ClampDialogLayer(katmanNumarasi);
    frYokEt(k);
    goster(k, new TfrMyInputDialog(this, mesaj, sure, Id,
                                   TBagliProc<TMyInputDialogResultProc_>(baglam, std::move(InputDialogResultProc)),
                                   maxlen, sifreli, baslikortali, k, ekrWOran));
}

TfrMyFrameDialog *TDmMyDialog::MyFrameDialog(QWidget *frame, int sure, double yukseklikorani, bool zemineBasincaYokEt,
                                             int katmanNumarasi, double ekrWOran, int sabitW, int sabitH,
                                             bool RectUzerineKoy)
{
    const int k = DialogMetrics::ClampDialogLayer(katmanNumarasi);
    frYokEt(k);
    return goster(k, new TfrMyFrameDialog(this, frame, sure, DialogMetrics::NormalizeHeightRatio(yukseklikorani),
                                          zemineBasincaYokEt, k, ekrWOran, sabitW, sabitH, RectUzerineKoy));
}

void TDmMyDialog::TimerMyShowHint(const QString &Mesaj, int Sure, TZeminTiklamaTur_ ZeminTiklama, int katmanNumarasi)
{
    bekleyenIpuclari.push_back({Mesaj, Sure, ZeminTiklama, DialogMetrics::ClampDialogLayer(katmanNumarasi)});
    if (!HintTimer->isActive())
        HintTimer->start(0);
}

void TDmMyDialog::HintTimerTimer()
{
    std::vector<BekleyenIpucu> liste;
    liste.swap(bekleyenIpuclari);
    QPointer<TDmMyDialog> self(this);
    for (const BekleyenIpucu &b : liste) {
        if (!self)
            return;
        MyShowHint(b.GMesaj, b.GSure, b.GZeminTiklama, b.GkatmanNumarasi, 0);
    }
}

void TDmMyDialog::PlaceFrameOnLayer(TMyDialogFrame *frame, int katmanNumarasi)
{
    const int k = DialogMetrics::ClampDialogLayer(katmanNumarasi);
    if (frameler[k] != frame)
        frYokEt(k);
    m_EnUsttekiKatmanNo = k;
    frameler[k] = frame;
    // A toast still parked for this layer is older than what is shown now: shown on its turn it
    // would cover the newer dialog (a "sending" toast over the server's answer that came first).
    std::erase_if(bekleyenIpuclari, [k](const BekleyenIpucu &b) { return b.GkatmanNumarasi == k; });
}

// ---------------------------------------------------------------------------------------------
// Closing

void TDmMyDialog::frYokEtTimer(int katmanNumarasi)
{
    const int k = DialogMetrics::ClampDialogLayer(katmanNumarasi);
    // The dialog goes from show at once (a key that closes it closes it as it is pressed, the
    // same for the user, a screen reader and Escape); it is freed on the next turn.
    if (TMyDialogFrame *f = frameler[k].data())
        f->hide();
    // Remember which dialog is meant: one shown on the layer before the close is carried out
    // survives it.
    bekleyenKapanislar.push_back({k, frameler[k]});
    if (!YokEtTimer->isActive())
        YokEtTimer->start(0);
    odakGuncelle(); // the dialog has hidden itself: the keyboard goes to the next one
}

void TDmMyDialog::YokEtTimerTimer()
{
    std::vector<BekleyenKapanis> liste;
    liste.swap(bekleyenKapanislar);
    QPointer<TDmMyDialog> self(this);
    for (const BekleyenKapanis &b : liste) {
        if (!self)
            return;
        if (b.frame && frameler[b.katman] == b.frame)
            frYokEt(b.katman);
    }
}

void TDmMyDialog::frYokEt(int katmanNumarasi)
{
    const int k = DialogMetrics::ClampDialogLayer(katmanNumarasi);
    if (TMyDialogFrame *frame = frameler[k].data()) {
        TProcGorev gorev;
        const bool gorevVar = frame->SonucGorevi(gorev);
        if (frame->KlavyeyiKapatir() && m_klavye && m_klavye->KlavyeGosterimdeMi())
            m_klavye->KlavyeYokEtFrame();
        frameler[k].clear();
        // Hidden and silenced now, deleted when control returns to the event loop (this may
        // run inside a handler of the very frame); the callback waits until it is gone.
        frame->Ayir();
        frame->deleteLater();
        if (gorevVar) {
            gorev.frame = frame;
            QueueDialogResultTask(std::move(gorev));
        }
    }
    frameler[k].clear();
    m_katmanOdagi[k].clear();
    if (k == m_EnUsttekiKatmanNo) {
        m_EnUsttekiKatmanNo = 0;
        for (int i = kKatmanSayisi; i >= 1; --i)
            if (frameler[i]) {
                m_EnUsttekiKatmanNo = i;
                break;
            }
    }
    odakGuncelle();
}

void TDmMyDialog::frYokEtHepsi()
{
    // A toast parked for the next turn goes too: shown after the close-all (a server notice that
    // came before its turn) it would stay over the screen with nothing left to remove it.
    bekleyenIpuclari.clear();
    HintTimer->stop();
    for (int i = 1; i <= kKatmanSayisi; ++i)
        frYokEt(i);
}

// ---------------------------------------------------------------------------------------------
// Result queue

void TDmMyDialog::QueueDialogResultTask(TProcGorev &&g)
{
    ProcGorevList.push_back(std::move(g));
    if (!ProcGorevTimer->isActive())
        ProcGorevTimer->start(kProcGorevMs);
}

void TDmMyDialog::ProcGorevTimerTimer()
{
    ProcGorevTimer->stop();
    if (ProcGorevList.empty())
        return;
    TProcGorev g = std::move(ProcGorevList.front());
    ProcGorevList.pop_front();
    // The dialog is freed before its callback runs. Normally the event loop has deleted it
    // long ago; a timer tick is never inside one of its handlers, so deleting it here is safe.
    if (QWidget *f = g.frame.data())
        delete f;
    QPointer<TDmMyDialog> self(this);
    try {
        switch (g.Tur) {
        case 1:
            if (g.MyShowOkProc.calisabilir())
                g.MyShowOkProc.proc()(g.id);
            break;
        case 2:
            if (g.MyDialogResultProc.calisabilir())
                g.MyDialogResultProc.proc()(g.id, g.sonuc);
            break;
        case 3:
            if (g.MyInputDialogResultProc.calisabilir())
                g.MyInputDialogResultProc.proc()(g.id, g.sonuc, g.deger);
            break;
        default:
            break;
        }
    } catch (const std::exception &e) {
        // A failing callback does not stop the queue.
        qCWarning(lcUi) << "A dialog's result callback failed:" << e.what();
    } catch (...) {
        qCWarning(lcUi) << "A dialog's result callback failed with an unknown error";
    }
    if (!self)
        return; // the callback took the module down
    if (!ProcGorevList.empty() && !ProcGorevTimer->isActive())
        ProcGorevTimer->start(kProcGorevMs);
}

// ---------------------------------------------------------------------------------------------
// Queries and services

TMyDialogFrame *TDmMyDialog::GetEnUstFrame() const
{
    if (m_EnUsttekiKatmanNo < 1 || m_EnUsttekiKatmanNo > kKatmanSayisi)
        return nullptr;
    return frameler[m_EnUsttekiKatmanNo].data();
}

TMyDialogFrame *TDmMyDialog::GetFrame(int katmanNumarasi, bool gizle)
{
    TMyDialogFrame *f = frameler[DialogMetrics::ClampDialogLayer(katmanNumarasi)].data();
    if (f && gizle) {
        f->hide();
        odakGuncelle();
    }
    return f;
}

bool TDmMyDialog::ekrandaDialogVarMi() const
{
    for (int i = 1; i <= kKatmanSayisi; ++i)
        if (frameler[i])
            return true;
    return false;
}

int TDmMyDialog::TekilisimNumaraVer()
{
    ++TekilisimNumara;
    if (TekilisimNumara > 100000)
        TekilisimNumara = 0;
    return TekilisimNumara;
}

void TDmMyDialog::DialogGolge(QWidget *eklenecekNesne)
{
    // Direction 45 degrees, distance 5, opacity 0.6, softness 0.2.
    AddShadowEffect(eklenecekNesne, 45, 5, 0.6, 0.2);
}

void TDmMyDialog::BringToFrontMe(QWidget *frm)
{
    if (frm)
        frm->raise();
}

void TDmMyDialog::katmanNilYap(int katmanNumarasi, QWidget *frm)
{
    if (katmanNumarasi >= 1 && katmanNumarasi <= kKatmanSayisi && frameler[katmanNumarasi] == frm)
        frameler[katmanNumarasi].clear();
}

// ---------------------------------------------------------------------------------------------
// Keyboard modality

bool TDmMyDialog::dialogIcinde(const QWidget *w, const QWidget *frame) const
{
    return w && frame && (w == frame || frame->isAncestorOf(w));
}

bool TDmMyDialog::formda(const QWidget *w) const
{
    QWidget *form = m_mainFrm.data();
    if (!w || !form)
        return false;
    return w == form || form->isAncestorOf(w) || w == form->window();
}

bool TDmMyDialog::birDialogda(const QWidget *w) const
{
    for (int i = 1; i <= kKatmanSayisi; ++i)
        if (dialogIcinde(w, frameler[i].data()))
            return true;
    return false;
}

TMyDialogFrame *TDmMyDialog::kilitleyenUstFrame() const
{
    QWidget *form = m_mainFrm.data();
    if (!form)
        return nullptr;
    TMyDialogFrame *en = nullptr;
    qsizetype enSira = -1;
    const QObjectList &cocuklar = form->children();
    for (int i = 1; i <= kKatmanSayisi; ++i) {
        TMyDialogFrame *f = frameler[i].data();
        if (!f || f->isHidden() || !f->ZeminiKilitler())
            continue;
        const qsizetype sira = cocuklar.indexOf(f); // stacking order: later is in front
        if (sira > enSira) {
            enSira = sira;
            en = f;
        }
    }
    return en;
}

void TDmMyDialog::odakGuncelle()
{
    QWidget *form = m_mainFrm.data();
    if (!form)
        return;
    QWidget *pencere = form->window();
    TMyDialogFrame *ust = kilitleyenUstFrame();
    if (ust) {
        QWidget *odak = pencere->focusWidget();
        int odagiTutan = 0; // the layer whose dialog holds the focus now
        for (int i = 1; i <= kKatmanSayisi; ++i)
            if (dialogIcinde(odak, frameler[i].data()))
                odagiTutan = i;
        if (!m_odakKayitli) {
            m_odakKayitli = true;
            m_oncekiOdak = odagiTutan != 0 ? nullptr : odak;
            // The control whose press opens the dialog takes the keyboard back when it goes
            // (a menu row pressed with the pointer or through assistive technology while the
            // keyboard was on another row).
            // A control hidden with its screen by the press (a screen that came in its place, not a
            // dialog that went, nor a menu or panel that closed as its row ran, which leaves the
            // keyboard where its holder put it) counts as well: it takes the keyboard back when its
            // screen comes again.
            const auto ekranlaGizli = [](const QWidget *w) {
                if (w->isHidden())
                    return false;
                for (const QWidget *p = w->parentWidget(); p && !p->isWindow(); p = p->parentWidget()) {
                    if (dynamic_cast<const TMyDialogFrame *>(p))
                        return false;
                    if (p->isHidden())
                        return p->parentWidget() && p->geometry().contains(p->parentWidget()->rect());
                }
                return true;
            };
            if (QWidget *acan = TMyButtonRect::SimdiBasilan(); acan && odagiTutan == 0 && formda(acan)
                && acan->window() == pencere
                && (acan->isVisible() || ekranlaGizli(acan))
                && (acan->focusPolicy() & Qt::TabFocus) && !birDialogda(acan))
                m_oncekiOdak = acan;
            m_oncekiOdakSahibi = m_oncekiOdak && m_oncekiOdak == m_devralanOdak ? m_devredenOdak : nullptr;
            oncekiKayit(this).kayit = ui::acanKaydi(m_oncekiOdak);
        }
        // A dialog that is covered keeps the control the user was on; on top again it gets it
        // back (else the keyboard goes to its first control when it is elsewhere).
        const int k = ust->katmanNumarasi();
        if (odagiTutan != 0 && odagiTutan != k && !frameler[odagiTutan]->isHidden())
            m_katmanOdagi[odagiTutan] = odak;
        QWidget *geri = k >= 1 && k <= kKatmanSayisi ? m_katmanOdagi[k].data() : nullptr;
        if (geri)
            m_katmanOdagi[k].clear();
        if (geri && dialogIcinde(geri, ust) && geri->isVisible() && geri->isEnabled()) {
            if (odak != geri)
                geri->setFocus(Qt::OtherFocusReason);
        } else if (!dialogIcinde(odak, ust)) {
            ui::soruyaGoreOdak(ust, ust->OdakHedefi())->setFocus(Qt::OtherFocusReason);
        }
    } else if (m_odakKayitli) {
        m_odakKayitli = false;
        // The row that opened the dialog when it only passed the keyboard on by waiting disabled
        // and is on show again (a list bringing it back into view); else where the keyboard was, by the rule of every screen (ui::acanaDon);
        // with the keyboard nowhere before, the screen's first control on show.
        const auto gosterimde = [](QWidget *k) {
            TMyVertScrollBox::GorunumeGetir(k);
            return ui::gosterimdeOdaklanabilir(k);
        };
        QWidget *sahibi = m_oncekiOdakSahibi.data();
        const ui::AcanKaydi kayit = oncekiKayit(this).kayit;
        m_oncekiOdak.clear();
        m_oncekiOdakSahibi.clear();
        oncekiKayit(this).kayit = {};
        if (sahibi && gosterimde(sahibi))
            sahibi->setFocus(Qt::OtherFocusReason);
        else if ((kayit.acan || kayit.yuva) && pencere->isActiveWindow())
            ui::acanaDon(kayit); // the one rule of every screen
        else
            odagiGosterimdekineVer();
    }
}

void TDmMyDialog::odagiGosterimdekineVer()
{
    QWidget *form = m_mainFrm.data();
    if (!form || !form->window()->isActiveWindow() || kilitleyenUstFrame())
        return;
    QWidget *odak = QApplication::focusWidget();
    if (odak && odak->window() == form->window() && ui::gosterimdeOdaklanabilir(odak))
        return;
    if (QWidget *w = ui::gosterimdekiIlkKontrol(form->window()); w && w != odak)
        w->setFocus(Qt::OtherFocusReason);
}

bool TDmMyDialog::eventFilter(QObject *o, QEvent *e)
{
    switch (e->type()) {
    case QEvent::Resize:
        if (o == m_mainFrm.data())
            for (int i = 1; i <= kKatmanSayisi; ++i)
                if (TMyDialogFrame *f = frameler[i].data())
                    f->YerineYerles();
        return false;
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
    case QEvent::ShortcutOverride:
    case QEvent::Shortcut:
    case QEvent::InputMethod: {
        TMyDialogFrame *ust = kilitleyenUstFrame();
        if (!ust)
            return false;
        // The widget the event is for (a shortcut's owner for shortcut events).
        QObject *p = o;
        while (p && !p->isWidgetType())
            p = p->parent();
        auto *w = static_cast<QWidget *>(p);
        if (!w || !formda(w) || dialogIcinde(w, ust))
            return false;
        if (e->type() == QEvent::ShortcutOverride)
            e->accept(); // no shortcut of the screen behind fires either
        return true;
    }
    default:
        return false;
    }
}
