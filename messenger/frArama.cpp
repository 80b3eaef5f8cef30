/*
 * Builds a small search panel on RecZemin: three lines of counts, a choice of two shown as picture
 * and label, and two buttons, all sized by the screen's scale. Taps reach the choice through event
 * filters, assistive technology through the labels' bas. sec moves the choice and keeps secili,
 * the pictures and the announced state together. BAraClick reads secili: at 2, no choice made, it
 * asks for one with a hint and the panel stays open; otherwise it sends the search and closes.
 */
#include "messenger/frArama.h"

#include "common/Rounding.h"
#include "messenger/LyKisiEkle.h"
#include "messenger/MessengerMetinleri.h"
#include "messenger/MsnDugme.h"
#include "messenger/MsnIkonlari.h"
#include "messenger/MsnTeklifPaneli.h"
#include "ui/base/Erisilebilirlik.h"
#include "ui/base/ImageWidget.h"
#include "ui/base/LabelWidget.h"
#include "ui/base/RectWidget.h"
#include "ui/plus/Ekran.h"
#include "ui/plus/frHintDialogPlus.h"

#include <QEvent>
#include <QMouseEvent>

#include <functional>

namespace {

// Taps on the gender images and labels.
class TTiklamaFiltresi : public QObject
{
public:
    TTiklamaFiltresi(QObject *parent, std::function<void()> f) : QObject(parent), m_f(std::move(f)) {}
    bool eventFilter(QObject *, QEvent *e) override
    {
        // A release of any mouse button counts. Returning true eats the event, so the picture or
        // label does not see it.
        if (e->type() == QEvent::MouseButtonRelease) {
            m_f();
            return true;
        }
        return false;
    }

private:
    std::function<void()> m_f;
};
} // namespace

TfrArama::TfrArama(IMsnTeklifPaneli *KelvozTazu_, TEkran *ekran_, int online, int erkek, int bayan, int gorunmuyor,
                   int gonderemez)
    : KelvozTazu(KelvozTazu_), ekran(ekran_)
{
    // Without a screen, or with a factor of 0 or less, the scale is 1, so the sizes below do not
    // collapse to 0.
    m_s = ekran_ && ekran_->getDikeyXCarpan() > 0 ? ekran_->getDikeyXCarpan() : 1.0;
    setObjectName(QStringLiteral("frArama"));
    setAccessibleName(Msn(20));
    auto *zemin = new ui::RectWidget(this);
    zemin->setObjectName(QStringLiteral("RecZemin"));
    zemin->setFillColor(0xFFF8F8F8);
    zemin->setStroke(0, 0);
    RecZemin = zemin;
    const int font = RoundToInt(14 * m_s);
    auto etiket = [&](const QString &ad, const QString &yazi) {
        auto *l = new ui::LabelWidget(yazi, RecZemin);
        l->setObjectName(ad);
        l->setAccessibleName(yazi);
        l->setFontSize(font);
        l->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
        return l;
    };
    L1 = etiket(QStringLiteral("L1"), QStringLiteral("Online: ") + QString::number(online) + QStringLiteral("   ") +
                                          Msn(4) + QStringLiteral(": ") + QString::number(erkek) +
                                          QStringLiteral("   ") + Msn(5) + QStringLiteral(": ") +
                                          QString::number(bayan));
    L2 = etiket(QStringLiteral("L2"), Msn(73) + QStringLiteral(": ") + QString::number(gorunmuyor));
    L3 = etiket(QStringLiteral("L3"), Msn(74) + QStringLiteral(": ") + QString::number(gonderemez));
    LBay = etiket(QStringLiteral("LBay"), Msn(4));
    Lbayan = etiket(QStringLiteral("Lbayan"), Msn(5));
    auto resim = [&](const QString &ad) {
        auto *i = new ui::ImageWidget(RecZemin);
        i->setObjectName(ad);
        i->setWrapMode(ui::ImageWidget::WrapMode::Center);
        i->setImage(MsnIkonlari::Ikon(QStringLiteral("rb0"), RoundToInt(20 * m_s)));
        return i;
    };
    iBay = resim(QStringLiteral("iBay"));
    iBayan = resim(QStringLiteral("iBayan"));
    // The choice is one radio button each to assistive technology: the caption, named by its
    // text, with the picture's state; the picture beside it is a bare picture without a name
    // (named "Erkek: seçili" beside the button, it read the same choice twice).
    for (ui::LabelWidget *l : {LBay, Lbayan}) {
        const bool bay = l == LBay;
        // The callbacks hold the panel by QPointer: once it is gone, the state reads unchecked and
        // bas does nothing.
        QPointer<TfrArama> ben(this);
        ui::ErisimTanimi t;
        t.rol = QAccessible::RadioButton;
        t.yaprak = true;
        t.durum = [ben, bay](QAccessible::State &s) {
            s.checkable = true;
            s.checked = ben && ben->secili == (bay ? 0 : 1);
        };
        t.bas = [ben, bay] {
            if (ben)
                bay ? ben->LBayClick() : ben->LbayanClick();
        };
        ui::erisimTanimla(l, std::move(t));
    }
    // The filters are children of the panel, which frees them; installEventFilter takes no
    // ownership.
    iBay->installEventFilter(new TTiklamaFiltresi(this, [this] { iBayClick(); }));
    LBay->installEventFilter(new TTiklamaFiltresi(this, [this] { LBayClick(); }));
    iBayan->installEventFilter(new TTiklamaFiltresi(this, [this] { iBayanClick(); }));
    Lbayan->installEventFilter(new TTiklamaFiltresi(this, [this] { LbayanClick(); }));
    BAra = MsnDugme(RecZemin, QStringLiteral("BAra"), Msn(72), font, [this] { BAraClick(); });
    BKapat = MsnDugme(RecZemin, QStringLiteral("BKapat"), Msn(56), font, [this] { BKapatClick(); });
    const int w = ekran_ && ekran_->getDikeyEkranW() > 0 ? ekran_->getDikeyEkranW() : RoundToInt(320 * m_s);
    // Has to come after the children are made, since resizeEvent uses them unchecked. At scale 1
    // the height is 8 + 180 + 18 = 206, in step with resizeEvent: rows start at 4, 40, 76, 121 and
    // 166, the last ends at 202, and 4 is left below.
    resize(w, RoundToInt((2 * 4 + 5 * 36 + 2 * 9) * m_s));
}

TfrArama::~TfrArama() = default;

void TfrArama::resizeEvent(QResizeEvent *)
{
    const double s = m_s;
    RecZemin->setGeometry(rect());
    const int row = RoundToInt(36 * s), m4 = RoundToInt(4 * s), m9 = RoundToInt(9 * s), m5 = RoundToInt(5 * s);
    const int w = width() - m4;
    int y = m4;
    L1->setGeometry(m4, y, w, row);
    y += row;
    L2->setGeometry(m4, y, w, row);
    y += row;
    L3->setGeometry(m4, y, w, row);
    y += row + m9;
    // At scale 1 the first choice takes 4 to 104, its label from 40 on; the second starts at 109,
    // its label at 145 running to the right edge. The max keeps that label's width from going
    // negative on a narrow panel.
    const int img = row, sol = RoundToInt(100 * s);
    iBay->setGeometry(m4, y, img, row);
    LBay->setGeometry(m4 + img, y, sol - img, row);
    iBayan->setGeometry(m4 + sol + m5, y, img, row);
    Lbayan->setGeometry(m4 + sol + m5 + img, y, std::max(0, width() - (m4 + sol + m5 + img)), row);
    y += row + m9;
    const int bw = RoundToInt(70 * s);
    BAra->setGeometry(m5, y, bw, row);
    BKapat->setGeometry(m5 + bw + RoundToInt(50 * s), y, bw, row);
}

// c has to be 0 (iBay) or 1 (iBayan), as any value but 0 lights iBayan. Choosing the same one
// again changes and announces nothing.
void TfrArama::sec(uint8_t c)
{
    if (c == secili)
        return;
    const int boyut = RoundToInt(20 * m_s);
    // The old picture is put out while secili still holds the old choice; coming from 2 there is
    // none to put out.
    if (secili == 0)
        iBay->setImage(MsnIkonlari::Ikon(QStringLiteral("rb0"), boyut));
    else if (secili == 1)
        iBayan->setImage(MsnIkonlari::Ikon(QStringLiteral("rb0"), boyut));
    secili = c;
    (c == 0 ? iBay : iBayan)->setImage(MsnIkonlari::Ikon(QStringLiteral("rb1"), boyut));
    // Names the flag that moved, not its new value, so both labels get the same state; their durum
    // reads the value from secili, which has to be set by now.
    QAccessible::State degisen;
    degisen.checked = true;
    ui::erisimDurumuDegisti(LBay, degisen);
    ui::erisimDurumuDegisti(Lbayan, degisen);
}

void TfrArama::BAraClick()
{
    // sayfa can be non-null only when KelvozTazu is, so the hint below uses KelvozTazu without a
    // check of its own.
    TLyKisiEkle *sayfa = KelvozTazu ? KelvozTazu->KisiEkle() : nullptr;
    if (secili == 2) {
        if (sayfa)
            new TfrHintDialogPlus(sayfa, QStringLiteral("AramaHataHint"), ekran, Msn(75), 4000,
                                  ztZemineTiklanincaBeniYokEt, KelvozTazu->hintIcinEkranWOran(), ui::colors::Black);
        return;
    }
    if (sayfa)
        sayfa->AramaPaketiGonder(1, secili);
    BKapatClick();
}

void TfrArama::BKapatClick()
{
    if (ekran)
        ekran->YuzeyDialogPlusKapat(this);
}

void TfrArama::Ortala()
{
    // A parent of 400 x 700 and a panel of 320 x 206 give (40, 247); without a parent the panel
    // stays where it is.
    if (QWidget *p = parentWidget())
        move((p->width() - width()) / 2, (p->height() - height()) / 2);
}
