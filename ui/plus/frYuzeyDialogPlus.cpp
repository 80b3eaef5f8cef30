#include "ui/plus/frYuzeyDialogPlus.h"

#include "ui/dialogs/DialogKlavyesi.h"
#include "ui/plus/Ekran.h"
#include "ui/plus/MyKlavyeYokEtFrameDialogsuz.h"
#include "ui/plus/PlusDialogParcalari.h"

#include <QEvent>

using namespace plusparca;

TfrYuzeyDialogPlus::TfrYuzeyDialogPlus(QWidget *zemin_, const QString &id, TEkran *ekran_, QWidget *gorsel,
                                       TOrientationChangedProc OrientationChangedProc, TZeminTiklamaTur tur)
    : TPlusDialog(ekran_, zemin_, id, QStringLiteral("frYuzeyDialogPlus"), tur == ztZeminTiklanabilir ? 0.0 : 0.4),
      ZeminTikTur(tur), OChangedProc(std::move(OrientationChangedProc)), GorselNesne(gorsel)
{
    kaydol();
    if (gorsel) {
        gorsel->setParent(this);
        gorsel->installEventFilter(this);
    }
    zemineYerles();
    if (gorsel) {
        gorsel->show();
        gorsel->raise();
    }
    maskeGuncelle();
}

TfrYuzeyDialogPlus::~TfrYuzeyDialogPlus()
{
    raporuTeslimEt();
    TimertekrarAyarla().stop();
    OChangedProc = nullptr;
    if (ekran)
        ekran->KlavyeYokEtOrtak();
    if (QWidget *g = GorselNesne.data()) {
        g->removeEventFilter(this);
        GorselNesne.clear();
        delete g; // the hosted control goes with the dialog
    }
}

void TfrYuzeyDialogPlus::maskeGuncelle()
{
    if (ZeminTikTur != ztZeminTiklanabilir)
        return;
    // Presses outside the hosted control reach whatever lies under the surface dialog.
    if (QWidget *g = GorselNesne.data())
        setMask(QRegion(g->geometry()));
    else
        setMask(QRegion(0, 0, 1, 1));
}

void TfrYuzeyDialogPlus::yerlesim()
{
    TPlusDialog::yerlesim();
    maskeGuncelle();
}

void TfrYuzeyDialogPlus::ZemineBasildi()
{
    if (ZeminTikTur == ztZeminTiklanabilir)
        return;
    if (ekran)
        ekran->KlavyeYokEtOrtak();
    if (ZeminTikTur == ztZemineTiklanincaBeniYokEt)
        Kapat();
}

bool TfrYuzeyDialogPlus::eventFilter(QObject *o, QEvent *e)
{
    if (o == GorselNesne.data() && (e->type() == QEvent::Move || e->type() == QEvent::Resize))
        maskeGuncelle();
    return TPlusDialog::eventFilter(o, e);
}

bool TfrYuzeyDialogPlus::IptalTusu()
{
    // The hosted control's own cancel or close key first (it closes the dialog its own way); else
    // the background tap that closes it; else the key of the control whose name says cancel or
    // close.
    if (ui::iptalTusunaBas(GorselNesne.data(), ui::IptalArama::Adli))
        return true;
    if (ZeminTikTur != ztZemineTiklanincaBeniYokEt)
        return ui::iptalTusunaBas(GorselNesne.data());
    Kapat();
    return true;
}

void TfrYuzeyDialogPlus::Kapat()
{
    hide();
    yokEtBeni();
}

void TfrYuzeyDialogPlus::OrientationChanged(bool timerKullanma)
{
    if (OChangedProc) {
        auto cb = OChangedProc;
        cb();
    }
    if (!timerKullanma)
        tekrarAyarlaBaslat();
}
