/*
 * Builds the saved-login list once, in the constructor, and turns one tap into one change of the
 * login tab. A press reaches a row widget, which picks the part under it and forwards the pointer
 * events; that part's callbacks carry the row index back to SatirTiklandi or IkonTiklandi. The
 * index addresses both liste and m_satirlar, so the two must keep the same order and length while
 * the frame lives. Both handlers share secildi and end by asking the dialog module to take the
 * frame away.
 */
#include "shell/frNicklerim.h"
#include "shell/Yuvarla.h"

#include "common/Rounding.h"
#include "shell/frGriZemin.h"
#include "shell/frOyunAltYapi.h"
#include "shell/ShellLog.h"
#include "shell/frTabKayitliGiris.h"
#include "ui/base/DockLayout.h"
#include "ui/base/OlayIletici.h"
#include "ui/controls/ImageButtons.h"
#include "ui/controls/MyEdit.h"
#include "ui/controls/MyVertScrollBox.h"
#include "ui/dialogs/DmMyDialog.h"

#include <QMouseEvent>
#include <QPointer>

namespace {

using kabukolcu::R;

// One row of the list: the rounded nick and its delete icon side by side. The list hands the
// pointer to the row; the row hands it on to the part under the press (what the part leaves stops
// there: a move the icon does not take never comes back to the row).
class TNickSatiri : public QWidget
{
public:
    explicit TNickSatiri(QWidget *parent = nullptr) : QWidget(parent), m_iletici(new ui::OlayIletici(this)) {}

protected:
    void mousePressEvent(QMouseEvent *e) override
    {
        // The target is fixed at the press, so later moves and the release go to the part pressed
        // first, even when the pointer has left it.
        m_hedef = hedefBul(e->position().toPoint());
        ilet(e);
    }
    void mouseMoveEvent(QMouseEvent *e) override { ilet(e); }
    void mouseReleaseEvent(QMouseEvent *e) override
    {
        ilet(e);
        // Cleared only after the release is forwarded, since ilet drops events without a target
        // and the part would miss its release.
        m_hedef = nullptr;
    }
    void leaveEvent(QEvent *e) override
    {
        if (m_hedef)
            m_iletici->ayrilmaIlet(m_hedef);
        QWidget::leaveEvent(e);
    }

private:
    QWidget *hedefBul(const QPoint &p) const
    {
        // childAt returns the deepest child, so the loop climbs to the row's direct child, whose
        // pos() is the offset ilet subtracts. A press beside the parts gives null.
        QWidget *w = childAt(p);
        while (w && w->parentWidget() != this)
            w = w->parentWidget();
        return w;
    }
    void ilet(QMouseEvent *e)
    {
        if (!m_hedef)
            return;
        // Local coordinates are shifted into the part: with the part at x = 200, a press at x =
        // 250 arrives as 50. The global position stays as it is.
        m_iletici->fareIlet(m_hedef, e->type(), e->position() - QPointF(m_hedef->pos()), e->globalPosition(),
                            e->button(), e->buttons(), e->modifiers());
    }
    ui::OlayIletici *m_iletici;
    QPointer<QWidget> m_hedef;
};

} // namespace

TfrNicklerim::TfrNicklerim(QWidget *Owner, TfrOyunAltYapi &kabuk, TfrGriZemin &griZ)
    : QWidget(Owner), frOyunAltYapi(kabuk), frGriZ(&griZ)
{
    setObjectName(QStringLiteral("frNicklerim%1").arg(frOyunAltYapi.TekilIsimNumaraVer()));
    setWindowTitle(Baslik()); // what a screen reader calls the dialog
    const int W = frOyunAltYapi.DikeyEkranWVer();
    const int H = frOyunAltYapi.DikeyEkranHVer();
    secildi = false;

    auto *ust = new QWidget(this);
    ust->setObjectName(QStringLiteral("LayoutUst"));
    ust->resize(10, 17);
    ui::DockLayout::place(ust, this, ui::Align::Top);
    auto *alt = new QWidget(this);
    alt->setObjectName(QStringLiteral("LayoutAlt"));
    alt->resize(10, 16);
    ui::DockLayout::place(alt, this, ui::Align::Bottom);
    LB = new TMyVertScrollBox(this);
    LB->setAccessibleName(Baslik()); // the saved nicks, named as their dialog
    LB->setObjectName(QStringLiteral("LB"));
    LB->SetYCarpan(frOyunAltYapi.YCarpanVer());
    ui::DockLayout::place(LB, this, ui::Align::Client, QMarginsF(8, 0, 8, 0));

    const int font = R(W * 12.0 / 320.0);
    Bmp = frOyunAltYapi.KaynaktanBitmapeYukle(QStringLiteral("delete_960_640"), true);
    imageW = R(H * 113.0 / 960.0);
    // Sizes follow the portrait width: W = 320 gives font 12, row height 45 and gap 3.
    const int satirH = R(W * 90.0 / 640.0);
    const int bosluk = R(W * 3.0 / 320.0);
    frOyunAltYapi.Ayarlar().InidenNickListeOku(liste);
    for (int i = 0; i < liste.size(); ++i) {
        auto *satir = new TNickSatiri;
        satir->setObjectName(QStringLiteral("ListBoxItem%1").arg(i));
        satir->resize(LB->width(), satirH);
        auto *r = new MyRoundRectImageli(
            liste[i].Nick, i, satir, font, [this](QObject *, int indis, const QString &) { SatirTiklandi(indis); },
            [this](QObject *, int indis, const QString &) { IkonTiklandi(indis); }, Bmp, imageW);
        r->setObjectName(QStringLiteral("nick%1").arg(i));
        r->SetResimEylemAdi(QStringLiteral("Sil")); // the delete icon reads "<nick>: Sil"
        m_satirlar.append(r);
        LB->AddObj(satir, 1, QMarginsF(0, 0, 0, bosluk));
    }
    ui::DockLayout::realign(this);
}

QString TfrNicklerim::Baslik() { return QStringLiteral("Cihaza Kayıtlı Nickler"); }

TfrNicklerim::~TfrNicklerim()
{
    // clear() alone could release the buffer with the characters still in it, so they are
    // overwritten first. Text already put into EParola is not changed by this.
    for (TNickIni &n : liste) {
        n.Pw.fill(QLatin1Char(' '));
        n.Pw.clear();
    }
}

void TfrNicklerim::SatirTiklandi(int indis)
{
    // An index out of range leaves secildi false, so the next valid tap still counts.
    if (secildi || indis < 0 || indis >= liste.size())
        return;
    secildi = true;
    // With the host gone or another tab shown, nothing is filled but the dialog still closes.
    if (TfrTabKayitliGiris *giris = frGriZ ? frGriZ->KayitliGiris() : nullptr) {
        giris->ENick->setText(liste[indis].Nick);
        if (!giris->kayitGucellemeGirisiMi())
            giris->EParola->setText(liste[indis].Pw);
    }
    if (TDmMyDialog *d = frOyunAltYapi.MyDialog())
        d->frYokEtTimer(1);
}

void TfrNicklerim::IkonTiklandi(int indis)
{
    if (secildi || indis < 0 || indis >= liste.size())
        return;
    secildi = true;
    // Both remember flags false make this call a removal.
    frOyunAltYapi.Ayarlar().NickIniyeKaydedilecekVeyasilinecekMi(false, false, liste[indis].Nick, liste[indis].Pw);
    qCInfo(lcShell) << "a saved login was removed from this device";
    // Refilled after the removal, so that the tab reads the settings without the removed login.
    if (TfrTabKayitliGiris *giris = frGriZ ? frGriZ->KayitliGiris() : nullptr)
        giris->SonGirilenleDoldur();
    if (TDmMyDialog *d = frOyunAltYapi.MyDialog())
        d->frYokEtTimer(1);
}
