#include "ui/plus/DialogYonetici.h"

#include <QKeyEvent>

#include "ui/base/DockLayout.h"
#include "ui/dialogs/DialogKlavyesi.h"
#include "ui/dialogs/SorulmamisSoru.h"
#include "ui/plus/Ekran.h"
#include "ui/plus/frHintDialogPlus.h"
#include "ui/plus/frYuzeyDialogPlus.h"

#include <QApplication>
#include <QEvent>

// =============================================================================================
// The common dialog part

QString TPlusDialog::erisimAdi() const
{
    if (const QString ad = ui::erisimBasligi(hostedControl()); !ad.isEmpty())
        return ad;
    // A dialog that hosts nothing of its own may carry its title itself.
    if (const QString ad = windowTitle().trimmed(); !ad.isEmpty())
        return ad;
    return ui::erisimMetni(erisimTuru(), ekran ? ekran->getSeciliDilIndis() : 1);
}

QString TPlusDialog::erisimAciklamasi() const
{
    if (QWidget *m = m_erisimMesaji.data())
        if (QAccessibleInterface *i = QAccessible::queryAccessibleInterface(m))
            return i->text(QAccessible::Name);
    return QString();
}

bool TPlusDialog::IptalTusu() { return ui::iptalTusunaBas(this); }

void TPlusDialog::keyPressEvent(QKeyEvent *e)
{
    if (e->key() == Qt::Key_Escape && e->modifiers() == Qt::NoModifier && !isHidden() && IptalTusu()) {
        e->accept();
        return;
    }
    QWidget::keyPressEvent(e);
}

void TPlusDialog::showEvent(QShowEvent *e)
{
    QWidget::showEvent(e);
    // What opened it was taken as it showed (ui::acaninaDonen: the control pressed, else the focus
    // it finds in its window, so a dialog over a window the user is not in keeps that window's);
    // the dialog takes the keyboard once it is built (the dialogs that choose their own first
    // control set it in their constructor).
    QMetaObject::invokeMethod(
            this,
            [this] {
                if (zeminiTutuyor())
                    odagiAl();
            },
            Qt::QueuedConnection);
    if (QAccessible::isActive()) {
        QAccessibleEvent a(this, erisimRolu() == QAccessible::AlertMessage ? QAccessible::Alert
                                                                           : QAccessible::DialogStart);
        QAccessible::updateAccessibility(&a);
    }
}

TPlusDialog::TPlusDialog(TEkran *ekran_, QWidget *zemin_, const QString &id, const QString &onek, double dim)
    : QWidget(nullptr), ekran(ekran_), zemin(zemin_), m_id(id)
{
    Q_ASSERT(ekran_);
    yonetici = ekran_->getDialogYonetici();
    X = ekran_->getDikeyXCarpan();
    setObjectName(onek + QString::number(ekran_->TekilIsimNumaraVer()));
    // Presses the dialog does not use stop here: nothing behind the cover gets them.
    setAttribute(Qt::WA_NoMousePropagation);

    Rect1 = new ui::RectWidget(this);
    Rect1->setObjectName(QStringLiteral("Rect1"));
    Rect1->setFillColor(ui::colors::Black);
    Rect1->setOpacity(dim);
    ui::DockLayout::place(Rect1, this, ui::Align::Contents);
    Rect1->installEventFilter(this);
    // As it shows it takes what opened it; when it goes, the keyboard goes back there by the rule
    // of every screen (ui::acanaDon).
    ui::acaninaDonen(this);

    ui::Clock &saat = yonetici ? yonetici->clock() : ekran_->clock();
    m_timer1 = saat.createTimer(this);
    m_timer1->setSingleShot(true);
    m_timer1->setHandler([this] { Timer1Timer(); });
    m_timerTekrar = saat.createTimer(this);
    m_timerTekrar->setSingleShot(true);
    m_timerTekrar->setHandler([this] {
        m_timerTekrar->stop();
        OrientationChanged(true);
    });
}

TPlusDialog::~TPlusDialog()
{
    oncekiOdagaDon();
    m_timer1->stop();
    m_timerTekrar->stop();
    if (zemin)
        zemin->removeEventFilter(this);
    if (yonetici)
        yonetici->CikartBeni(this);
}

std::function<void()> TPlusDialog::takeReport()
{
    if (m_raporAlindi)
        return {};
    m_raporAlindi = true;
    return raporHazirla();
}

void TPlusDialog::raporuTeslimEt()
{
    if (m_raporAlindi)
        return;
    m_raporAlindi = true;
    auto r = raporHazirla();
    if (r && yonetici)
        yonetici->RaporBirak(this, std::move(r));
}

void TPlusDialog::kaydol()
{
    if (yonetici)
        yonetici->EkleBeni(m_id, this);
}

void TPlusDialog::zemineYerles()
{
    if (QWidget *z = zemin.data()) {
        setParent(z);
        z->installEventFilter(this);
    }
    yerlesim();
    show();
    raise();
}

void TPlusDialog::yerlesim()
{
    if (QWidget *z = zemin.data())
        setGeometry(z->rect());
}

void TPlusDialog::yokEtBeni()
{
    hide();
    oncekiOdagaDon();
    if (yonetici)
        yonetici->YokEtBeni(this);
}

void TPlusDialog::tekrarAyarlaBaslat() { m_timerTekrar->start(kTekrarAyarlaMs); }

bool TPlusDialog::eventFilter(QObject *o, QEvent *e)
{
    if (o == zemin.data() && e->type() == QEvent::Resize) {
        yerlesim();
    } else if (e->type() == QEvent::MouseButtonPress || e->type() == QEvent::MouseButtonDblClick) {
        if (o == Rect1)
            ZemineBasildi();
        else if (m_kutu && o == m_kutu)
            KutuyaBasildi();
    }
    return QWidget::eventFilter(o, e);
}

bool TPlusDialog::zeminiTutuyor() const
{
    QWidget *z = zemin.data();
    return z && !isHidden() && parentWidget() == z && geometry().contains(z->rect()) && mask().isEmpty();
}

void TPlusDialog::odagiAl()
{
    if (!isVisible())
        return;
    QWidget *odak = window()->focusWidget();
    if (odak && (odak == this || isAncestorOf(odak)))
        return;
    if (odak && !m_oncekiOdak && !(yonetici && yonetici->arkadaMi(odak)))
        m_oncekiOdak = odak;
    // The first control, or the text of a question that arrived unasked (never one of its keys).
    const QList<QWidget *> l = ui::dialogTabKontrolleri(this);
    ui::soruyaGoreOdak(this, l.isEmpty() ? static_cast<QWidget *>(this) : l.first())->setFocus(Qt::OtherFocusReason);
}

bool TPlusDialog::focusNextPrevChild(bool next)
{
    // Hidden with the focus inside (Qt moves it on from here): it goes back where it was.
    if (isHidden() && oncekiOdagaDon())
        return true;
    if (!zeminiTutuyor())
        return QWidget::focusNextPrevChild(next);
    ui::dialogdaTab(this, next);
    return true;
}

bool TPlusDialog::oncekiOdagaDon()
{
    // Taken as the dialog took the keyboard, when nothing had it as the dialog showed.
    const QPointer<QWidget> gec = m_oncekiOdak;
    m_oncekiOdak.clear();
    QWidget *odak = window()->focusWidget();
    if (odak && odak != this && !isAncestorOf(odak))
        return false; // the focus went elsewhere meanwhile
    // The rule of every screen: back to what opened it, else the nearest on show where it stood.
    if (ui::acaninaDonenGidiyor(this))
        return true;
    if (!gec || gec->window() != window() || !gec->isVisible() || !gec->isEnabled() || ui::erisimdeOrtulu(gec))
        return false;
    gec->setFocus(Qt::OtherFocusReason);
    return true;
}

// =============================================================================================
// The registry

TDialogYonetici::TDialogYonetici(ui::Clock &clock) : m_clock(clock)
{
    m_timer = m_clock.createTimer(this);
    m_timer->setSingleShot(true);
    m_timer->setHandler([this] { FlushPlusDialogQueue(); });
    // Assistive technology, too, reaches nothing behind a dialog that holds its surface, a toast
    // included: what the pointer cannot reach is neither shown to it nor pressed by it.
    ui::erisimOrtusuKur(this, [this](const QWidget *w) { return arkadaMi(w); });
    // Nor the keyboard: the focus that lands behind such a dialog moves into it.
    if (auto *app = qobject_cast<QApplication *>(QCoreApplication::instance()))
        connect(app, &QApplication::focusChanged, this, [this](QWidget *, QWidget *simdi) {
            if (TPlusDialog *d = ortenDialog(simdi))
                d->odagiAl();
        });
}

TPlusDialog *TDialogYonetici::ortenDialog(const QWidget *w) const
{
    if (!w)
        return nullptr;
    for (TPlusDialog *d : dialoglar) {
        QWidget *z = d->getZemin();
        if (!z || w == z || !d->zeminiTutuyor() || !z->isAncestorOf(w))
            continue;
        // The child of the surface that holds w: the dialog itself, or a part stacked in front of
        // it (a later dialog), is not behind it.
        const QWidget *c = w;
        while (c->parentWidget() != z)
            c = c->parentWidget();
        if (c == d || z->children().indexOf(const_cast<QWidget *>(c)) > z->children().indexOf(d))
            continue;
        return d;
    }
    return nullptr;
}

TDialogYonetici::~TDialogYonetici()
{
    m_kapaniyor = true;
    m_timer->stop();
    TumunuYokEt();
    yokEtListe.clear();
}

void TDialogYonetici::zamanla()
{
    if (!m_kapaniyor)
        m_timer->start(1);
}

TPlusDialog *TDialogYonetici::ilkIdli(const QString &id) const
{
    for (TPlusDialog *d : dialoglar)
        if (d->id() == id)
            return d;
    return nullptr;
}

void TDialogYonetici::EkleBeni(const QString &id, TPlusDialog *nesne)
{
    if (!nesne)
        return;
    BuIdliyiYokEt(id);
    if (!dialoglar.contains(nesne))
        dialoglar.push_back(nesne);
}

void TDialogYonetici::CikartBeni(TPlusDialog *nesne)
{
    dialoglar.removeAll(nesne);
    for (auto it = yokEtListe.begin(); it != yokEtListe.end();) {
        if (it->dlg == nesne) {
            if (it->rapor) {
                it->dlg = nullptr; // its report keeps its place
                ++it;
            } else {
                it = yokEtListe.erase(it);
            }
        } else {
            ++it;
        }
    }
}

void TDialogYonetici::YokEtBeni(TPlusDialog *nesne)
{
    if (!nesne)
        return;
    bool var = false;
    for (const Bekleyen &b : yokEtListe)
        var = var || b.dlg == nesne;
    if (!var)
        yokEtListe.push_back({nesne, {}});
    zamanla();
}

void TDialogYonetici::RaporBirak(TPlusDialog *nesne, std::function<void()> rapor)
{
    if (!rapor || m_kapaniyor)
        return;
    for (Bekleyen &b : yokEtListe)
        if (b.dlg == nesne) {
            b.rapor = std::move(rapor);
            b.dlg = nullptr;
            zamanla();
            return;
        }
    yokEtListe.push_back({nullptr, std::move(rapor)});
    zamanla();
}

std::function<void()> TDialogYonetici::serbestBirak(TPlusDialog *d)
{
    auto r = d->takeReport();
    dialoglar.removeAll(d);
    for (auto it = yokEtListe.begin(); it != yokEtListe.end();)
        it = it->dlg == d ? yokEtListe.erase(it) : it + 1;
    delete d;
    return r;
}

void TDialogYonetici::hemenSerbestBirak(TPlusDialog *d)
{
    auto r = d->takeReport();
    dialoglar.removeAll(d);
    bool yerinde = false;
    for (auto it = yokEtListe.begin(); it != yokEtListe.end();) {
        if (it->dlg == d) {
            if (r && !yerinde) {
                it->dlg = nullptr;
                it->rapor = std::move(r);
                r = nullptr;
                yerinde = true;
                ++it;
            } else {
                it = yokEtListe.erase(it);
            }
        } else {
            ++it;
        }
    }
    if (r && !m_kapaniyor)
        yokEtListe.push_back({nullptr, std::move(r)});
    delete d;
    if (!yokEtListe.empty())
        zamanla();
}

bool TDialogYonetici::BuIdliyiYokEt(const QString &id)
{
    TPlusDialog *d = ilkIdli(id);
    if (!d)
        return false;
    hemenSerbestBirak(d);
    return true;
}

TPlusDialog *TDialogYonetici::BuidliyiVer(const QString &id) const { return ilkIdli(id); }

QWidget *TDialogYonetici::getParent(const QString &id) const
{
    TPlusDialog *d = ilkIdli(id);
    return d ? d->parentWidget() : nullptr;
}

QWidget *TDialogYonetici::YuzeyDialogUzerindekiNesneyiVer(const QString &id) const
{
    for (TPlusDialog *d : dialoglar)
        if (d->id() == id)
            if (auto *y = qobject_cast<TfrYuzeyDialogPlus *>(d))
                return y->getGorselNesne();
    return nullptr;
}

void TDialogYonetici::YuzeyDialogPlusKapat(QWidget *uzerindeki)
{
    if (!uzerindeki)
        return;
    if (auto *y = qobject_cast<TfrYuzeyDialogPlus *>(uzerindeki->parentWidget()))
        y->Kapat();
}

bool TDialogYonetici::ZeminiBuOlanHintiYokEt(QWidget *zemin)
{
    for (TPlusDialog *d : dialoglar)
        if (d->toastMu() && d->getZemin() == zemin) {
            hemenSerbestBirak(d);
            return true;
        }
    return false;
}

void TDialogYonetici::ZeminiBuOlanHintSetText(QWidget *zemin, const QString &mesaj)
{
    for (TPlusDialog *d : dialoglar)
        if (d->toastMu() && d->getZemin() == zemin) {
            if (auto *h = qobject_cast<TfrHintDialogPlus *>(d))
                h->setMesaj(mesaj);
            return;
        }
}

void TDialogYonetici::FlushPlusDialogQueue()
{
    m_timer->stop();
    while (!yokEtListe.empty()) {
        Bekleyen b = std::move(yokEtListe.front());
        yokEtListe.pop_front();
        std::function<void()> r = std::move(b.rapor);
        if (b.dlg) {
            auto r2 = serbestBirak(b.dlg);
            if (!r)
                r = std::move(r2);
        }
        if (!m_kapaniyor)
            calistir(r); // after the dialog is gone
    }
}

void TDialogYonetici::TumunuYokEt()
{
    m_timer->stop();
    // Callbacks may open new dialogs; the same flush frees them. The bound only stops a
    // callback that opens a reporting dialog every time from looping for ever.
    for (int tur = 0; !dialoglar.isEmpty() && tur < 100000; ++tur) {
        auto r = serbestBirak(dialoglar.front());
        if (!m_kapaniyor)
            calistir(r);
    }
    FlushPlusDialogQueue();
}

void TDialogYonetici::OrientationChanged()
{
    QVector<QPointer<TPlusDialog>> kopya;
    for (TPlusDialog *d : dialoglar)
        kopya.push_back(d);
    for (const auto &d : kopya)
        if (d)
            d->OrientationChanged(false);
}

int TDialogYonetici::acikSayisi() const { return int(dialoglar.size()); }

QVector<TPlusDialog *> TDialogYonetici::dialogListesi() const { return dialoglar; }
