/*
 * Builds a scrollable list of players with a send key and a close key, and sends invitations one
 * row at a time. The constructor makes one row for each entry of the list it is given, so a row's
 * index also finds its nick in m_liste; resizeEvent places everything. A tap on a row goes through
 * SatirTiklandi to seciliYap, which moves the single choice held in m_secili. BgonderClick uses up
 * that choice: it clears it, disables the row and, if the environment agrees and a session exists,
 * sends and counts the invitation. BiptalClick closes the form, from its key or when the count
 * reaches the limit.
 */
#include "tables/frDavetEtListe.h"

#include "common/Rounding.h"
#include "common/UiTexts.h"
#include "protocol/session/DMBaglantiIsleri.h"
#include "protocol/session/requests/TableRequests.h"
#include "tables/IAltYapiKabuk.h"
#include "tables/IMasaOrtami.h"
#include "tables/TablesLog.h"
#include "ui/base/Erisilebilirlik.h"
#include "ui/base/ImageWidget.h"
#include "ui/base/LabelWidget.h"
#include "ui/base/RectWidget.h"
#include "ui/controls/MyButtonRect.h"
#include "ui/controls/MyVertScrollBox.h"
#include "ui/dialogs/DmMyDialog.h"

#include <QResizeEvent>

// The children are built first and the form is sized last, because resizeEvent uses the bars, keys
// and scroll box without null checks.
TfrDavetEtListe::TfrDavetEtListe(IMasaOrtami &ortam, std::vector<TOyunNickPuan> liste)
    : QWidget(nullptr), m_ortam(ortam), m_liste(std::move(liste))
{
    setObjectName(QStringLiteral("frDavetEtListe%1").arg(ortam.TekilIsimNumaraVer()));
    xcarpan = ortam.XCarpanVer();
    ycarpan = ortam.YCarpanVer();
    hh = 36 * ycarpan;
    auto *zemin = new ui::RectWidget(this);
    zemin->setObjectName(QStringLiteral("Zemin"));
    zemin->setFillColor(0xFFFFFFFF);
    auto *ust = new ui::RectWidget(this);
    ust->setObjectName(QStringLiteral("RectEnUst"));
    ust->setFillColor(0xFF507ECA);
    m_ust = ust;
    m_baslik = new ui::LabelWidget(GetUiText(489), ust);
    m_baslik->setObjectName(QStringLiteral("LBaslik"));
    m_baslik->setColor(0xFFFFFFFF);
    m_baslik->setFontSize(ortam.Kabuk().CihazaGoreFontVer(14));
    auto *alt = new ui::RectWidget(this);
    alt->setObjectName(QStringLiteral("recAlt"));
    alt->setFillColor(0xFFD9D8D8);
    m_alt = alt;
    const int font = RoundToInt(ortam.Kabuk().CihazaGoreFontVer(14));
    m_gonder = new TMyButtonRect(GetUiText(494), QStringLiteral("Bgonder"), 0, TMyButtonRectTur::brtButton, alt,
                                 ui::Align::None, Qt::AlignCenter, font, 0, 0xFFF8F8F8, 0xFF36B8E8, 0xFFFFC038,
                                 [this](QObject *, int, const QString &) { BgonderClick(); }, false, true, QString());
    m_gonder->setObjectName(QStringLiteral("Bgonder"));
    m_kapat = new TMyButtonRect(GetUiText(319), QStringLiteral("Biptal"), 1, TMyButtonRectTur::brtButton, alt,
                                ui::Align::None, Qt::AlignCenter, font, 0, 0xFFF8F8F8, 0xFF36B8E8, 0xFFFFC038,
                                [this](QObject *, int, const QString &) { BiptalClick(); }, false, true, QString());
    m_kapat->setObjectName(QStringLiteral("Biptal"));
    MySb = new TMyVertScrollBox(this);
    MySb->setAccessibleName(GetUiText(489)); // the invitable players, under the title
    MySb->setObjectName(QStringLiteral("MySb"));
    MySb->SetYCarpan(ycarpan);
    const int satirFont = RoundToInt(ortam.Kabuk().CihazaGoreFontVer(11));
    // The index i is captured by each row's callbacks and stays valid because neither m_liste nor
    // m_satirlar is reordered or shortened afterwards. A player "Ali" with 120 points gets the
    // text "Ali   ( 120 )".
    for (int i = 0; i < int(m_liste.size()); ++i) {
        const TOyunNickPuan &k = m_liste[size_t(i)];
        auto *r = new TIsikliResim(MySb->GetLyZemin(),
                                   k.Nick + QStringLiteral("   ( ") + QString::number(k.Puan) + QStringLiteral(" )"),
                                   QStringLiteral("LbiD%1").arg(i), satirFont, RoundToInt(6 * xcarpan),
                                   TMyButtonRectTur::brtListeElamani, ui::Align::None, 0xFFFFFFFF, 0xFF36B8E8,
                                   0xFFFFC038, 4 * xcarpan, 4 * ycarpan,
                                   [this, i](const QString &, QObject *) { SatirTiklandi(i); }, false, false, i);
        r->setObjectName(QStringLiteral("LbiD%1").arg(i));
        // The chosen row is read as selected, as its ticked picture shows it.
        ui::ErisimTanimi t;
        // The state is worked out when it is asked for, from m_secili at that moment, so no copy
        // in the row has to be kept in step.
        t.durum = [this, i](QAccessible::State &d) {
            d.selectable = true;
            d.selected = i == m_secili;
        };
        ui::erisimTanimla(r, std::move(t));
        r->resize(RoundToInt(200 * xcarpan), RoundToInt(hh));
        // The row must be in m_satirlar before resimKoy below, which finds it through satir(i) and
        // would otherwise do nothing.
        m_satirlar.emplace_back(r);
        MySb->AddObj(r, 1);
        resimKoy(i, false);
    }
    // The first row starts out chosen, so the send key works at once; an empty list starts with
    // -1, no choice.
    seciliYap(m_liste.empty() ? -1 : 0);
    resize(RoundToInt(200 * xcarpan), RoundToInt(400 * ycarpan));
}

TfrDavetEtListe::~TfrDavetEtListe() = default;

// Gives null for an index outside the list, -1 included, and for a row that has already been
// destroyed, since the QPointer clears itself. Callers rely on this instead of checking ranges
// themselves.
TIsikliResim *TfrDavetEtListe::satir(int i) const
{
    return (i >= 0 && i < int(m_satirlar.size())) ? m_satirlar[size_t(i)].data() : nullptr;
}

void TfrDavetEtListe::resimKoy(int i, bool secili)
{
    TIsikliResim *r = satir(i);
    if (!r || !r->image)
        return;
    r->image->setImage(m_ortam.Resim(secili ? QStringLiteral("cins_c_960_640") : QStringLiteral("cins_unc_960_640")));
}

// With i = -1 the choice is just cleared, as satir(-1) is null and both the picture and the notice
// are skipped for it. If i equals the old choice the row still ends up ticked, because the
// unticked picture is set before the ticked one.
void TfrDavetEtListe::seciliYap(int i)
{
    const int onceki = m_secili;
    m_secili = i;
    // The pictures, then assistive technology, which reads the rows' states as they are now.
    resimKoy(onceki, false);
    resimKoy(i, true);
    QAccessible::State degisen;
    degisen.selected = true;
    for (int k : {onceki, i})
        if (TIsikliResim *r = satir(k))
            ui::erisimDurumuDegisti(r, degisen);
}

void TfrDavetEtListe::SonradanAyarCek()
{
    if (MySb)
        MySb->GorunurOlduBarlariAyarla();
}

void TfrDavetEtListe::resizeEvent(QResizeEvent *e)
{
    QWidget::resizeEvent(e);
    const double X = xcarpan, Y = ycarpan;
    const int W = width(), H = height();
    // The search stops at direct children, so a widget named "Zemin" deeper inside a row or key
    // cannot be taken for the background.
    if (QWidget *z = findChild<QWidget *>(QStringLiteral("Zemin"), Qt::FindDirectChildrenOnly))
        z->setGeometry(rect());
    const int ustH = RoundToInt(32 * Y), altH = RoundToInt(36 * Y);
    m_ust->setGeometry(0, 0, W, ustH);
    m_baslik->setGeometry(RoundToInt(5 * X), 0, W - RoundToInt(5 * X), ustH);
    m_alt->setGeometry(0, H - altH, W, altH);
    const int bw = RoundToInt(90 * X);
    // The width left beside the two keys is split into three gaps. At scale 1 and width 200 that
    // is (200 - 180) / 3 = 6: the keys start at 6 and 104, and the rounding remainder widens the
    // middle gap to 8. A form too narrow for both keys gets gaps of 0.
    const int bosluk = std::max(0, (W - 2 * bw) / 3);
    const int by = RoundToInt(Y);
    m_gonder->setGeometry(bosluk, by, bw, altH - 2 * by);
    m_kapat->setGeometry(W - bosluk - bw, by, bw, altH - 2 * by);
    // The list takes what the two bars leave: 400 - 32 - 36 = 332 units high at scale 1.
    MySb->setGeometry(0, ustH, W, std::max(0, H - ustH - altH));
    // Rows are narrowed by the width of the scroll bar so that it does not cover them; their
    // height stays as the constructor set it.
    for (const auto &r : m_satirlar)
        if (r)
            r->resize(std::max(0, W - TMyVertScrollBox::BarWidth), r->height());
}

// Ignores a tap on the row already chosen and on a disabled one, so a player whose row has been
// used cannot be chosen again.
void TfrDavetEtListe::SatirTiklandi(int i)
{
    TIsikliResim *r = satir(i);
    if (!r || i == m_secili || !r->isEnabled())
        return;
    seciliYap(i);
}

void TfrDavetEtListe::BgonderClick()
{
    // No row is found when nothing is chosen, which is also the state after each send; the user
    // then gets a hint and the list stays open.
    TIsikliResim *r = satir(m_secili);
    if (!r || !r->isEnabled()) {
        if (TDmMyDialog *d = m_ortam.Dialog())
            d->MyShowHint(GetUiText(495), 3000, ztZemineTiklanincaBeniYokEt, 7);
        return;
    }
    // The index is saved first because seciliYap(-1) overwrites m_secili, which is then no longer
    // usable to look up the nick.
    const int i = m_secili;
    seciliYap(-1);
    // Greyed as a disabled row of the toolkit is, so the user sees whom he has invited.
    r->SetEnable(false);
    const QString nick = m_liste[size_t(i)].Nick;
    // Only a result of 1 lets the invitation go out, and the count rises only when there is also a
    // session to send it through.
    if (m_ortam.DavetEdilebilirMi(nick, true) == 1) {
        if (TDMBaglantiIsleri *dmb = m_ortam.Dmb()) {
            ++m_davetSay;
            DavetTeklifGonder(*dmb, nick);
        }
    }
    // The tenth counted invitation brings m_davetSay to 10 and closes the list by the same path as
    // the close key.
    if (m_davetSay >= kEnCokDavet)
        BiptalClick();
}

void TfrDavetEtListe::BiptalClick()
{
    // Closing is asked for once: later calls return here, and the disabled form takes no more
    // presses while it waits for the dialog module to remove it.
    if (m_kapandi)
        return;
    m_kapandi = true;
    setEnabled(false);
    if (TDmMyDialog *d = m_ortam.Dialog())
        d->frYokEtTimer(1);
}
