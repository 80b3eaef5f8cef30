/*
 * Shows a short message and closes it by timer, cancel key or tap, as ZeminTikTur allows. The
 * constructor builds the box, lays it out, places it on the surface and then starts the timer. The
 * ways out meet in Kapat(), where m_kapandi lets only the first one through. ZeminTikTur also
 * decides the geometry: ztZeminTiklanabilir gets a narrow strip, the other kinds cover the whole
 * surface.
 */
#include "ui/plus/frHintDialogPlus.h"

#include "common/Rounding.h"
#include "ui/base/DockLayout.h"
#include "ui/base/LabelWidget.h"
#include "ui/plus/Ekran.h"
#include "ui/plus/PlusDialogParcalari.h"
#include "ui/plus/SigenEtiket.h"

#include <QEvent>

using namespace plusparca;

TfrHintDialogPlus::TfrHintDialogPlus(QWidget *zemin_, const QString &id, TEkran *ekran_, const QString &mesaj,
                                     int sure, TZeminTiklamaTur ZeminTikTur_, double ekrWOran,
                                     ui::AlphaColor yaziRenk)
    : TPlusDialog(ekran_, zemin_, id, QStringLiteral("frHintDialogPlus"),
                  ZeminTikTur_ == ztZeminTiklanabilir ? 0.0 : 0.2),
      ZeminTikTur(ZeminTikTur_)
{
    kaydol();

    Rect2 = kutuYap(this, ekran_);
    m_kutu = Rect2;
    m_kutuH = 65 * X;
    Rect2->resize(Rect2->width(), RoundToInt(m_kutuH));
    Rect2->installEventFilter(this);

    LMesaj = etiket(Rect2, mesaj, ekran_->CihazaGoreFontVer(13, true), true);

    m_erisimMesaji = LMesaj;
    LMesaj->setColor(yaziRenk);
    ui::DockLayout::place(LMesaj, Rect2, ui::Align::Client, QMarginsF(10, 0, 10, 0));

    WOran = varsayilanWOran(ekran_, ekrWOran);
    if (ZeminTikTur == ztZemineTiklanincaBeniYokEt) {
        LMesaj->setHitTest(true); // a press on the text closes too
        LMesaj->installEventFilter(this);
    }
    OrientationChanged(true);
    zemineYerles();
    // With sure at 0 no timer runs, so the hint stays until a tap, the cancel key or the caller
    // closes it.
    if (sure != 0)
        Timer1().start(sure);
}

TfrHintDialogPlus::~TfrHintDialogPlus() { raporuTeslimEt(); }

// The cast is unchecked: LMesaj must stay the label that etiket() made in the constructor.
void TfrHintDialogPlus::setMesaj(const QString &mesaj) { static_cast<TSigenEtiket *>(LMesaj)->setMetin(mesaj); }

void TfrHintDialogPlus::yerlesim()
{
    QWidget *z = zemin.data();
    if (!z)
        return;
    if (ZeminTikTur != ztZeminTiklanabilir) {
        setGeometry(z->rect());
        return;
    }
    // Only the strip: the rest of the surface stays usable.
    const double m = PlusMetrics::YanBosluk(z->width(), WOran);
    // With X = 1 the box is 65 high and the strip 75; on a surface 675 high its top lands at (675
    // - 75) / 2 = 300.
    const int h = RoundToInt(m_kutuH + 10);
    setGeometry(RoundToInt(m), (z->height() - h) / 2, z->width() - 2 * RoundToInt(m), h);
}

void TfrHintDialogPlus::OrientationChanged(bool timerKullanma)
{
    // The strip is already inset by yerlesim(), so a margin here as well would narrow the box
    // twice.
    const double m = ZeminTikTur == ztZeminTiklanabilir ? 0.0 : PlusMetrics::YanBosluk(zeminW(zemin), WOran);
    ui::DockLayout::place(Rect2, this, ui::Align::VertCenter, QMarginsF(m, 0, m, 0));
    if (parentWidget())
        yerlesim();
    if (!timerKullanma)
        tekrarAyarlaBaslat();
}

void TfrHintDialogPlus::ZemineBasildi()
{
    if (ZeminTikTur == ztZemineTiklanincaBeniYokEt)
        Kapat();
}

bool TfrHintDialogPlus::eventFilter(QObject *o, QEvent *e)
{
    if (o == LMesaj && e->type() == QEvent::MouseButtonPress && ZeminTikTur == ztZemineTiklanincaBeniYokEt) {
        Kapat();
        return true;
    }
    return TPlusDialog::eventFilter(o, e);
}

bool TfrHintDialogPlus::IptalTusu()
{
    // False leaves the key unused, since this kind of hint is not closed by the user.
    if (ZeminTikTur != ztZemineTiklanincaBeniYokEt)
        return false;
    Kapat();
    return true;
}

void TfrHintDialogPlus::Kapat()
{
    if (m_kapandi)
        return; // closed already
    // Set before the rest, because the dialog lives on for a moment after yokEtBeni() and a tap
    // may still arrive.
    m_kapandi = true;
    Timer1().stop();
    yokEtBeni();
}
