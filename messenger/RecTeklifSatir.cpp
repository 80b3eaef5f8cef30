/*
 * Shows one person as a row with a title line above and three buttons below, in two forms chosen
 * by aramaSonucuMu: a received offer or a search answer. The row takes the mouse itself, finds the
 * button below the pointer and passes press, release or leave on to it. A completed tap comes back
 * through the button's callback as a tag to ButonTiklandi, which turns it into a picture request,
 * a packet or a call to the page that holds the row. Actions that finish with the person hand the
 * row to that page for removal.
 */
#include "messenger/RecTeklifSatir.h"

#include "common/Rounding.h"
#include "messenger/LyKisiEkle.h"
#include "messenger/LyTeklifler.h"
#include "messenger/MessengerLog.h"
#include "messenger/MessengerMetinleri.h"
#include "messenger/MessengerPaketleri.h"
#include "messenger/MsnIkonlari.h"
#include "messenger/MsnTeklifPaneli.h"
#include "ui/base/Erisilebilirlik.h"
#include "ui/base/ImageWidget.h"
#include "ui/base/LabelWidget.h"
#include "ui/controls/MyButtonRect.h"
#include "ui/plus/Ekran.h"
#include "ui/plus/frHintDialogPlus.h"

#include <QMouseEvent>

#include <cmath>

namespace {


// Describes one button of a row. A text number of 0 means a plain "x", and the tag is what
// ButonTiklandi chooses the action by.
struct TButonTanimi
{
    int metin;
    const char *ad;
    int tag;
    double offset;
    ui::AlphaColor renk;
};

} // namespace

TRecTeklifSatir::TRecTeklifSatir(QWidget *zemin, TEkran *ekran_, IMsnTeklifPaneli *KelvozTazu_, const QString &Nick_,
                                 uint8_t Yas, uint8_t cinsiyet, const QString &sehir, uint8_t profilVarMi,
                                 uint8_t superMi, bool aramaSonucuMu_)
    : ui::RectWidget(zemin), Nick(Nick_), KelvozTazu(KelvozTazu_), ekran(ekran_), aramaSonucuMu(aramaSonucuMu_)
{
    // Without a screen context, or with a scale that is not positive, the row is laid out at scale
    // 1, so that no size collapses to zero.
    m_s = ekran && ekran->getDikeyXCarpan() > 0 ? ekran->getDikeyXCarpan() : 1.0;
    const double s = m_s;
    setObjectName(aramaSonucuMu ? QStringLiteral("RecAramaSatir") : QStringLiteral("RecTeklifSatir"));
    setAccessibleName(ErisimAdi(Nick, Yas, cinsiyet, sehir));
    setFillColor(0xFFF7FAFE);
    setStroke(0xFFBED6F7, 2 * s);
    resize(width(), RoundToInt(72 * s));
    // The height of the title line, and so the top of LyAlt. The mouse handlers subtract it to get
    // from row coordinates to those of the button grounds.
    farkY = RoundToInt(36 * s);

    LyUst = new QWidget(this);
    LyUst->setObjectName(QStringLiteral("LyUst"));
    // Presses on the title pass through to the row itself.
    LyUst->setAttribute(Qt::WA_TransparentForMouseEvents);
    LyAlt = new QWidget(this);
    LyAlt->setObjectName(QStringLiteral("LyAlt"));

    // The star sits in a box of its own; the box is what is shown or hidden, and YildizGorunur
    // reads its state.
    m_yildizKutusu = new QWidget(LyUst);
    m_yildizKutusu->setObjectName(QStringLiteral("LyYildiz"));
    m_yildiz = new ui::ImageWidget(m_yildizKutusu);
    m_yildiz->setObjectName(QStringLiteral("iYildiz"));
    m_yildiz->setAccessibleName(QStringLiteral("Süper"));
    m_yildiz->setWrapMode(ui::ImageWidget::WrapMode::Stretch);
    m_yildiz->setHitTest(false);
    const int yildiz = RoundToInt(12 * s);
    m_yildiz->setImage(MsnIkonlari::Ikon(QStringLiteral("msnyildiz"), std::max(1, yildiz)));

    LBaslik = new ui::LabelWidget(Baslik(Nick, Yas, cinsiyet, sehir), LyUst);
    LBaslik->setObjectName(QStringLiteral("LBaslik"));
    LBaslik->setAccessibleName(ErisimAdi(Nick, Yas, cinsiyet, sehir));
    LBaslik->setFontSize(RoundToInt(14 * s));
    LBaslik->setColor(ui::colors::Black);
    LBaslik->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);

    const TButonTanimi offer[3] = {
        {40, "mRResmi", 1, 0, 0xFFA9C4F8},
        {38, "mRKabul", 2, 110, 0xFFB1F8B6},
        {39, "mRIptal", 3, 174, 0xFFF8C2B1},
    };
    const TButonTanimi search[3] = {
        {40, "mRResmi", 1, 0, 0xFFA9C4F8},
        {79, "mRTeklif", 22, 110, 0xFFB1F8B6},
        {0, "mRGosterme", 33, 224, 0xFFEAF2FC},
    };
    // Both tables keep the picture button first, so the code below can hide index 0 in either
    // form. Index 1 is the accept button in an offer and the offer button in a search answer.
    const TButonTanimi *t = aramaSonucuMu ? search : offer;
    const int font = RoundToInt(13 * s);
    for (int i = 0; i < 3; ++i) {
        auto *ly = new QWidget(LyAlt);
        ly->setObjectName(QStringLiteral("LyButon%1").arg(i + 1));
        const QString yazi = t[i].metin ? Msn(t[i].metin) : QStringLiteral("x");
        const int tag = t[i].tag;
        auto *b = new TMyButtonRect(yazi, QString::fromLatin1(t[i].ad), tag, TMyButtonRectTur::brtListeElamani, ly,
                                    ui::Align::Client, Qt::AlignCenter, font, 0, t[i].renk, 0xFF36B8E8, 0xFFFFC038,
                                    [this](QObject *, int indis, const QString &) { ButonTiklandi(indis); }, false,
                                    true, QString());
        // Every row has the same three buttons: each is named by its nick as well.
        b->setAccessibleName((t[i].metin ? yazi : QStringLiteral("Gösterme")) + QStringLiteral(": ") + Nick);
        // Keys of the row, not items of a list.
        ui::ErisimTanimi tus;
        tus.rol = QAccessible::PushButton;
        ui::erisimTanimla(b, std::move(tus));
        Butonlar[size_t(i)] = b;
        m_butonZeminleri[size_t(i)] = ly;
    }
    // Rows are made inside lists that are on screen already: every part is shown explicitly.
    for (QWidget *w : {LyUst, LyAlt, static_cast<QWidget *>(LBaslik), static_cast<QWidget *>(m_yildiz)})
        w->show();
    for (int i = 0; i < 3; ++i) {
        Butonlar[size_t(i)]->show();
        m_butonZeminleri[size_t(i)]->show();
    }
    // A hidden part keeps its place: the title and the other buttons do not move up when the star
    // or the picture button is missing.
    m_yildizKutusu->setVisible(superMi != 0);
    m_butonZeminleri[0]->setVisible(profilVarMi != 0);
    // Lays the parts out now that all of them exist; earlier calls return at the check for the
    // last button ground.
    resizeEvent(nullptr);
}

TRecTeklifSatir::~TRecTeklifSatir() = default;

QString TRecTeklifSatir::Baslik(const QString &Nick, uint8_t Yas, uint8_t cinsiyet, const QString &sehir)
{
    // The details appear only with a city. Gender 0 takes text 41, any other value 42; age 25 and
    // city Ankara give "( ", that text, "25 Ankara )" after the nick.
    QString b = CapitalizeFirstLetter(Nick);
    if (!sehir.isEmpty())
        b += QStringLiteral("  ( ") + Msn(cinsiyet == 0 ? 41 : 42) + QLatin1Char(' ') + QString::number(Yas) +
             QLatin1Char(' ') + sehir + QStringLiteral(" )");
    return b;
}

QString TRecTeklifSatir::ErisimAdi(const QString &Nick, uint8_t Yas, uint8_t cinsiyet, const QString &sehir)
{
    // The same facts as Baslik for assistive technology, parted by commas instead of brackets and
    // with texts 4 and 5 for the gender.
    QString a = CapitalizeFirstLetter(Nick);
    if (!sehir.isEmpty())
        a += QStringLiteral(", ") + Msn(cinsiyet == 0 ? 4 : 5) + QStringLiteral(", ") + QString::number(Yas) +
             QStringLiteral(", ") + sehir;
    return a;
}

// Asks whether the box itself was hidden, so the answer is also right while the row or its page is
// not on the screen.
bool TRecTeklifSatir::YildizGorunur() const { return !m_yildizKutusu->isHidden(); }

void TRecTeklifSatir::setTeklifEtEnabledFalse()
{
    // Index 1 is the offer button only in a search answer; in an offer row it accepts, and must
    // stay usable.
    if (aramaSonucuMu)
        Butonlar[1]->SetEnable(false);
}

void TRecTeklifSatir::resizeEvent(QResizeEvent *)
{
    // The last ground is the last part the constructor stores, so once it is set all the others
    // are there too.
    if (!m_butonZeminleri[2])
        return; // still being built
    const double s = m_s;
    const int bar = RoundToInt(36 * s);
    LyUst->setGeometry(0, 0, width(), bar);
    LyAlt->setGeometry(0, bar, width(), std::max(0, height() - bar));
    const int m12 = RoundToInt(12 * s), m5 = RoundToInt(5 * s);
    m_yildizKutusu->setGeometry(m5, m12, RoundToInt(12 * s), bar - 2 * m12);
    m_yildiz->setGeometry(m_yildizKutusu->rect());
    // At scale 1 the title starts at 5 + 12 + 5 = 22, the same 22 units from which the buttons
    // start below it.
    const int lx = m5 + RoundToInt(12 * s) + m5;
    LBaslik->setGeometry(lx, 0, std::max(0, width() - lx), bar);
    const double base = 22 * s;
    const int m2 = RoundToInt(2 * s), h = RoundToInt(32 * s);
    // At scale 1 an offer row has its buttons at 22, 132 and 196, each 55 wide; a search row has
    // them at 22, 132 and 246, the last one a square of 32.
    const double offsets[3] = {0, 110, aramaSonucuMu ? 224.0 : 174.0};
    for (int i = 0; i < 3; ++i) {
        const int w = (aramaSonucuMu && i == 2) ? h : RoundToInt(55 * s);
        m_butonZeminleri[size_t(i)]->setGeometry(RoundToInt(base + offsets[i] * s), m2, w, h);
    }
}

QWidget *TRecTeklifSatir::butonZemini(int i) const { return m_butonZeminleri[size_t(i)]; }

void TRecTeklifSatir::mousePressEvent(QMouseEvent *e)
{
    e->accept();
    // While one button is held, a further press is ignored, so each press has one button to end
    // at.
    if (m_basili)
        return;
    const QPointF p = e->position();
    // The test runs in the coordinates of LyAlt. At scale 1 a press at 140, 50 becomes y 14, falls
    // in the second ground (from 132, 2) and reaches the button as 8, 12.
    const double y = p.y() - farkY;
    for (int i = 0; i < 3; ++i) {
        QWidget *ly = butonZemini(i);
        // A hidden picture button leaves an empty place that must not react.
        if (ly->isHidden())
            continue;
        const QRect g = ly->geometry();
        if (p.x() >= g.left() && p.x() <= g.left() + g.width() && y >= g.top() && y <= g.top() + g.height()) {
            m_basili = Butonlar[size_t(i)];
            ilkY = y;
            m_basili->MyMouseDown(e->button(), e->modifiers(), p.x() - g.left(), y - g.top());
            return;
        }
    }
}

void TRecTeklifSatir::mouseMoveEvent(QMouseEvent *e)
{
    e->accept();
    if (!m_basili)
        return;
    const QPointF p = e->position();
    const double y = p.y() - farkY;
    const QRect g = m_basili->parentWidget()->geometry();
    const bool disarida =
        !(p.x() >= g.left() && p.x() <= g.left() + g.width() && y >= g.top() && y <= g.top() + g.height());
    // Leaving the ground, or moving more than 5 pixels up or down since the press, gives the press
    // up; from y 14, 19 still holds and 20 lets go. Sideways movement inside the button is
    // allowed.
    if (disarida || std::abs(y - ilkY) > 5)
        basiliBirak(true);
}

void TRecTeklifSatir::mouseReleaseEvent(QMouseEvent *e)
{
    e->accept();
    if (!m_basili)
        return;
    // The held button is forgotten before it is told of the release, because the action that
    // follows can hand this row over for removal; no member of the row is read after the call.
    TMyButtonRect *b = m_basili;
    m_basili = nullptr;
    const QRect g = b->parentWidget()->geometry();
    b->MyMouseUp(e->button(), e->modifiers(), e->position().x() - g.left(), e->position().y() - farkY - g.top());
}

void TRecTeklifSatir::leaveEvent(QEvent *) { basiliBirak(true); }

// Ends a press without a choice: the button gets a leave instead of a release. The release that
// comes later finds m_basili null and does nothing.
void TRecTeklifSatir::basiliBirak(bool)
{
    if (!m_basili)
        return;
    TMyButtonRect *b = m_basili;
    m_basili = nullptr;
    b->MyMouseLeave();
}

void TRecTeklifSatir::ButonTiklandi(int tag)
{
    // Without a panel the buttons have no effect.
    if (!KelvozTazu)
        return;
    switch (tag) {
    case 1:
        // The number and the page go together: 5 with the add-contact page for a search answer, 3
        // with the offers page for an offer. The page is the ground of the waiting toast.
        if (aramaSonucuMu)
            KelvozTazu->ResimIste(Nick, 5, KelvozTazu->KisiEkle());
        else
            KelvozTazu->ResimIste(Nick, 3, KelvozTazu->Teklifler());
        break;
    case 2:
        // Accepting puts up the waiting toast before the packet leaves, so it is there for the
        // answer to close. The row is given up last, after its nick was used. Without an offers
        // page nothing is sent.
        if (TLyTeklifler *t = KelvozTazu->Teklifler()) {
            KelvozTazu->BekleNotuGoster(t, QStringLiteral("TeklifKabulHint"), Msn(22) + QStringLiteral("..."));
            KelvozTazu->PaketGonder(MsnPaket::NickliPaket(MsnPaket::kTeklifKabul, Nick));
            t->BeniYokEt(this);
        }
        break;
    case 3:
        // Refusing sends its packet and removes the row without a waiting toast.
        if (TLyTeklifler *t = KelvozTazu->Teklifler()) {
            KelvozTazu->PaketGonder(MsnPaket::NickliPaket(MsnPaket::kTeklifRed, Nick));
            t->BeniYokEt(this);
        }
        break;
    case 22:
        // The offer itself is left to the page, which gets the nick before the row is handed over
        // for removal.
        if (TLyKisiEkle *k = KelvozTazu->KisiEkle()) {
            k->NickeTeklifOrtak(Nick);
            k->beniYokEt(this);
        }
        break;
    case 33:
        if (TLyKisiEkle *k = KelvozTazu->KisiEkle()) {
            // The nick joins the do-not-show list before its row goes; the note is then laid on
            // the page, not on the row that is leaving.
            KelvozTazu->AramaSonucundaGostermeEkle(Nick);
            k->beniYokEt(this);
            new TfrHintDialogPlus(k, QStringLiteral("GostermeHint"), ekran, Msn(111), 4000,
                                  ztZemineTiklanincaBeniYokEt, KelvozTazu->hintIcinEkranWOran(), ui::colors::Black);
        }
        break;
    default:
        qCInfo(lcMessenger) << "An offer row button without an action:" << tag;
        break;
    }
}
