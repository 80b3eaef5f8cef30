/*
 * Keeps three things in step for the private conversations: m_liste, which owns the panels, the
 * title strip, and m_ekrandakiFr, a guarded pointer to the panel on screen. Ekle builds a panel,
 * lists it and then adds its title. A title selection comes back through
 * HandlePrivatePanelTabSelected, which swaps the visible panel. Kapat undoes this in the opposite
 * order, title first and panel last, and drops the room's private tab once no title remains.
 * Events from the room are looked up by nick and handed to the matching panel.
 */
#include "room/frOzellerTabYonetici.h"

#include "common/Rounding.h"
#include "common/UiTexts.h"
#include "common/UyariSiniri.h"
#include "protocol/session/DMBaglantiIsleri.h"
#include "room/IOdaKabuk.h"
#include "room/RoomLog.h"
#include "room/frOzelMesaj.h"
#include "tables/model/NickListesiModel.h"
#include "ui/base/DockLayout.h"
#include "ui/base/TextMetrics.h"
#include "ui/controls/MyButtonRect.h"
#include "ui/controls/frTabBaslik.h"
#include "ui/dialogs/DmMyDialog.h"

#include <QApplication>
#include <QResizeEvent>
#include <QTimer>

using ui::Align;
using ui::DockLayout;

// The strip is built before this widget is docked into zemin, because a resize runs yerlesim,
// which uses LyTabBasliklar without a null test. A null zemin is accepted and leaves the manager
// undocked.
TfrOzellerTabYonetici::TfrOzellerTabYonetici(QWidget *zemin, IOdaKabuk &altYapi, TOzelOdaBaglantisi oda,
                                             ui::Clock &clock)
    : QWidget(zemin), AltYapi(altYapi), m_oda(std::move(oda)), m_clock(clock), xcarpan(altYapi.XCarpanVer()),
      ycarpan(altYapi.YCarpanVer())
{
    setObjectName(QStringLiteral("frOzellerTabYonetici%1").arg(AltYapi.TekilIsimNumaraVer()));
    LyTabBasliklar = new QWidget(this);
    LyTabBasliklar->setObjectName(QStringLiteral("LyTabBasliklar"));
    // The strip's callback holds a guarded pointer, so a selection reported after the manager is
    // gone does nothing.
    QPointer<TfrOzellerTabYonetici> ben(this);
    frTabBaslik = new TfrTabBaslik(QStringLiteral("frTabBOzeller%1").arg(AltYapi.TekilIsimNumaraVer()),
                                   LyTabBasliklar, 77 * xcarpan, 3 * xcarpan, 5 * ycarpan, 2 * xcarpan,
                                   CapFontSize(12 * ycarpan), 10, [ben](QObject *, int, const QString &str) {
                                       if (ben)
                                           ben->HandlePrivatePanelTabSelected(str);
                                   });
    frTabBaslik->setAccessibleName(QStringLiteral("Özel mesaj sekmeleri"));
    DockLayout::place(frTabBaslik, LyTabBasliklar, Align::Client);
    if (zemin)
        DockLayout::place(this, zemin, Align::Client);
    yerlesim();
}

TfrOzellerTabYonetici::~TfrOzellerTabYonetici()
{
    m_kapatilacaklar.clear();
    m_ekrandakiFr = nullptr;
    // Panels go first, while the strip and the shell they may reach are still here.
    while (!m_liste.empty()) {
        std::unique_ptr<TfrOzelMesaj> p = std::move(m_liste.front());
        // Each panel leaves the list before it is destroyed at the end of the turn, so a lookup
        // made during its destruction cannot find it.
        m_liste.erase(m_liste.begin());
        p->setParent(nullptr);
    }
}

void TfrOzellerTabYonetici::resizeEvent(QResizeEvent *e)
{
    QWidget::resizeEvent(e);
    yerlesim();
}

// Hidden panels are sized too, not just the one shown. With ycarpan 1.5 the strip takes 60 pixels;
// a window only 50 high would leave -10 for the panels, which is raised to 0.
void TfrOzellerTabYonetici::yerlesim()
{
    const int ustH = RoundToInt(40 * ycarpan);
    LyTabBasliklar->setGeometry(0, 0, width(), ustH);
    DockLayout::realign(LyTabBasliklar);
    for (const auto &p : m_liste)
        p->setGeometry(0, ustH, width(), std::max(0, height() - ustH));
}

// ---------------------------------------------------------------- lookups

TfrOzelMesaj *TfrOzellerTabYonetici::Panel(const QString &Nick) const
{
    // The pointer returned is borrowed: the list stays the owner, and the pointer dies when Kapat
    // removes that nick.
    for (const auto &p : m_liste)
        if (p->Nick() == Nick)
            return p.get();
    return nullptr;
}

TfrOzelMesaj *TfrOzellerTabYonetici::EkrandakiFr() const { return m_ekrandakiFr.data(); }

QStringList TfrOzellerTabYonetici::Nickler() const
{
    QStringList l;
    for (const auto &p : m_liste)
        l << p->Nick();
    return l;
}

bool TfrOzellerTabYonetici::BuHaricMesajGelenVarmi(const QString &nick) const
{
    return frTabBaslik->BuHaricMesajGelenVarmi(nick);
}

bool TfrOzellerTabYonetici::MesajGelenVarMi() const { return frTabBaslik->MesajGelenVarMi(); }

void TfrOzellerTabYonetici::BaslikIsaretle(const QString &Nick) { frTabBaslik->BuBaslikVarMi(Nick, 2); }

void TfrOzellerTabYonetici::IstatistikAc(const QString &Nick)
{
    if (m_oda.istatistikAc)
        m_oda.istatistikAc(Nick);
}

// ---------------------------------------------------------------- opening and closing

void TfrOzellerTabYonetici::Ekle(const QString &Nick, uint8_t SeciliYap)
{
    // For a nick that already has a title, the lookup itself applies SeciliYap (select or mark)
    // and no second panel is made. It comes before the limit test, so an open conversation can
    // still be selected when 40 are open.
    if (Nick.isEmpty() || frTabBaslik->BuBaslikVarMi(Nick, SeciliYap))
        return;
    if (int(m_liste.size()) >= kEnFazlaPanel) {
        // A server can name any number of nicks: the warning is rate-limited as the others are.
        qCWarningSinirli(lcRoom) << "a private conversation was not opened: too many are open";
        if (TDmMyDialog *d = AltYapi.MyDialog())
            d->MyShowHint(QStringLiteral("En fazla %1 özel yazışma açık olabilir; önce birini kapatınız.")
                                  .arg(kEnFazlaPanel),
                          4000, ztZemineTiklanincaBeniYokEt, 1);
        return;
    }
    // The icon stays -1 when there is no session or no nick list to ask.
    int ikon = -1;
    if (TDMBaglantiIsleri *d = AltYapi.Dmb(); d && d->NickListesi())
        ikon = d->NickListesi()->GetIkonNo(Nick);
    auto panel = std::make_unique<TfrOzelMesaj>(nullptr, AltYapi, this, Nick, ikon, m_clock);
    panel->setParent(this);
    panel->hide();
    m_liste.push_back(std::move(panel));
    // The first conversation is selected whatever was asked, so the tab does not come up with a
    // title but no panel. Ekle with 2 on an empty list therefore acts as 1.
    if (m_liste.size() == 1)
        SeciliYap = 1;
    yerlesim();
    // The title comes last: selecting it leads to a search for the panel by nick, which must
    // already be in m_liste and laid out.
    frTabBaslik->BaslikEkle(Nick, SeciliYap);
}

bool TfrOzellerTabYonetici::Kapat(const QString &Nick)
{
    // The keyboard in the conversation that closes goes on in the one shown after it, not to
    // whatever control follows in the window's chain.
    const TfrOzelMesaj *kapanan = Panel(Nick);
    // Focus is read before the title is removed, since hiding or destroying the panel moves the
    // focus and the answer would be lost.
    const QWidget *odak = QApplication::focusWidget();
    const bool odakIcinde = kapanan && odak && (odak == kapanan || kapanan->isAncestorOf(odak));
    // Removing the title can make the strip select another one, which changes m_ekrandakiFr while
    // the closing panel is still alive and listed. The loop below then clears the pointer only if
    // it still names the closing panel.
    const bool kaldirildi = frTabBaslik->BaslikCikart(Nick);
    for (auto it = m_liste.begin(); it != m_liste.end(); ++it) {
        if ((*it)->Nick() != Nick)
            continue;
        if (m_ekrandakiFr == it->get()) {
            AltYapi.KlavyeYokEtOrtak();
            m_ekrandakiFr = nullptr;
        }
        // Ownership moves to a local first, so the list no longer holds the panel when it is
        // destroyed on leaving this block.
        std::unique_ptr<TfrOzelMesaj> p = std::move(*it);
        m_liste.erase(it);
        p->hide();
        p->setParent(nullptr);
        break;
    }
    if (frTabBaslik->GetBaslikAdet() == 0) {
        m_ekrandakiFr = nullptr;
        // Requires that a title was really removed, so closing an unknown nick while nothing is
        // open does not take the tab away.
        if (kaldirildi && m_oda.ozelSekmesiniKaldir)
            m_oda.ozelSekmesiniKaldir();
    }
    if (odakIcinde && m_ekrandakiFr)
        m_ekrandakiFr->OdagiAl();
    return kaldirildi;
}

// A direct Kapat would destroy the panel while its own row's click handler is still running. The
// nick is copied into the queue, so it outlives the panel it came from.
void TfrOzellerTabYonetici::KapatTimerdan(const QString &Nick)
{
    if (!m_kapatilacaklar.contains(Nick))
        m_kapatilacaklar << Nick;
    QPointer<TfrOzellerTabYonetici> ben(this);
    QTimer::singleShot(0, this, [ben] {
        if (!ben)
            return;
        // The queue is emptied before closing starts. If two nicks are asked in one turn, two
        // timers are set: the first closes both and the second finds nothing to do.
        const QStringList l = std::exchange(ben->m_kapatilacaklar, {});
        for (const QString &n : l)
            ben->Kapat(n);
    });
}

void TfrOzellerTabYonetici::OzelMesajiBulMesajEkle(const QString &Nick, const QString &Mesaj, TAlphaColor renk,
                                                   bool bold, bool showyap, uint8_t)
{
    TfrOzelMesaj *p = Panel(Nick);
    if (!p)
        return;
    p->SatirEkle(Mesaj, renk, bold);
    // The title is also marked when showyap is set but the room supplied no ozelMesajAc, so the
    // line does not go unnoticed.
    if (showyap && m_oda.ozelMesajAc)
        m_oda.ozelMesajAc(Nick, 1);
    else
        frTabBaslik->BuBaslikVarMi(Nick, 2);
}

void TfrOzellerTabYonetici::EkrandakiYaziAlaniSonaKaydir()
{
    if (m_ekrandakiFr)
        m_ekrandakiFr->SonaKaydir();
}

// A title with no panel behind it leaves m_ekrandakiFr null and nothing on screen.
void TfrOzellerTabYonetici::HandlePrivatePanelTabSelected(const QString &str)
{
    if (m_ekrandakiFr) {
        // The keyboard is dismissed only while the private tab is in view; a selection made behind
        // another tab must not disturb typing there.
        if (m_oda.ozelSekmesiGorunuyor && m_oda.ozelSekmesiGorunuyor())
            AltYapi.KlavyeYokEtOrtak();
        m_ekrandakiFr->hide();
    }
    m_ekrandakiFr = Panel(str);
    if (m_ekrandakiFr) {
        // Geometry is set before show, so the panel appears at its final size, and scrolling to
        // the end follows once it is visible.
        yerlesim();
        m_ekrandakiFr->show();
        m_ekrandakiFr->raise();
        m_ekrandakiFr->SonaKaydir();
    }
}

// ---------------------------------------------------------------- IOzelPaneller

bool TfrOzellerTabYonetici::PanelVarMi(const QString &nick) { return Panel(nick) != nullptr; }

void TfrOzellerTabYonetici::YazmaIzinIsleriAyarla(const QString &nick)
{
    if (TfrOzelMesaj *p = Panel(nick))
        p->YazmaIzinIsleriAyarla();
}

void TfrOzellerTabYonetici::YaziyorGoster(const QString &nick, const QString &yazi)
{
    if (TfrOzelMesaj *p = Panel(nick))
        p->YaziyorGoster(yazi);
}

void TfrOzellerTabYonetici::SatirEkle(const QString &nick, const QString &yazi, TAlphaColor renk)
{
    if (TfrOzelMesaj *p = Panel(nick))
        p->SatirEkle(yazi, renk);
}

void TfrOzellerTabYonetici::OnunAdinaGonder(const QString &nick, const QString &yazi)
{
    if (TfrOzelMesaj *p = Panel(nick))
        p->OnunAdinaGonder(yazi);
}

void TfrOzellerTabYonetici::MesajAtabilsin(const QString &nick)
{
    if (TfrOzelMesaj *p = Panel(nick))
        p->MesajAtabilsinProc();
}

void TfrOzellerTabYonetici::IkonYukle(const QString &nick, int ikonNo)
{
    if (TfrOzelMesaj *p = Panel(nick))
        p->IkonYukle(ikonNo);
}

void TfrOzellerTabYonetici::ProfilButonunuAc(const QString &nick)
{
    if (TfrOzelMesaj *p = Panel(nick))
        p->ProfilButonunuAc();
}

// The photo is taken down for a line from either side, but the title is marked only for his lines,
// so the echo of the user's own line does not count as news.
void TfrOzellerTabYonetici::OzelMesajGeldi(const QString &nick, const QString &mesaj, TAlphaColor renk,
                                           bool onunMesaji)
{
    TfrOzelMesaj *p = Panel(nick);
    if (!p)
        return;
    p->OzelMesajGeldi(mesaj, renk, onunMesaji);
    p->FotoyuKaldir();
    if (onunMesaji)
        frTabBaslik->BuBaslikVarMi(nick, 2);
}

// ---------------------------------------------------------------- camera link (chat rooms)

void TfrOzellerTabYonetici::KameraOlmaDurumuDegisti(const QString &nick, uint8_t deger)
{
    if (TfrOzelMesaj *p = Panel(nick))
        p->KameraOlmaDurumuDegisti(deger);
}

void TfrOzellerTabYonetici::KameraKopartOrtakChat(const QString &nick)
{
    // The arguments are, in order, hemenyoket on, paketgonder off and yaziekle on.
    if (TfrOzelMesaj *p = Panel(nick))
        p->KameraKopartOrtakChat(true, false, true);
}

void TfrOzellerTabYonetici::KameraZemineGec(const QString &nick)
{
    if (TfrOzelMesaj *p = Panel(nick))
        p->KameraZemineGec();
}

void TfrOzellerTabYonetici::KameraTeklifiKabulEdildi(const QString &nick)
{
    if (TfrOzelMesaj *p = Panel(nick)) {
        // The offer row is enabled again before the link is set up, as the offer has been
        // answered. The row is tested for null because Satir may have none for this tag.
        if (TMyButtonRect *b = p->Satir(TfrOzelMesaj::tgKameraTeklif))
            b->SetEnable(true);
        p->KameraliIletisimKurulsunOrtak(false);
    }
}

bool TfrOzellerTabYonetici::JpgStreamGoster(const QString &nick, const TMemoryStream &jpg, bool izleme)
{
    TfrOzelMesaj *p = Panel(nick);
    return p && p->JpgStreamGoster(jpg, izleme);
}

void TfrOzellerTabYonetici::TeklifSonucuGeldi(const QString &Nick, uint8_t tur)
{
    // This range test also guards the two tables below, which are indexed by tur; their slot 0 is
    // only filler.
    if (AltYapi.oyunNo() != xxChat || tur < 1 || tur > 3)
        return;
    // The answer's kind 1 is the camera offer (the list's stamp 2), 2 the private-chat offer
    // (stamp 1), 3 the photo (stamp 3).
    static constexpr uint8_t kDamga[] = {0, 2, 1, 3};
    // The stamp is set even when the nick has no open panel, since it belongs to the nick list;
    // only the row needs a panel.
    if (TDMBaglantiIsleri *d = AltYapi.Dmb())
        if (auto *l = dynamic_cast<TNickListesiModel *>(d->NickListesi()))
            l->SetChatZamanDegisken(kDamga[tur], Nick);
    static constexpr int kSatir[] = {0, TfrOzelMesaj::tgKameraTeklif, TfrOzelMesaj::tgYazismaTeklif,
                                     TfrOzelMesaj::tgFotoGonder};
    if (TfrOzelMesaj *p = Panel(Nick))
        if (TMyButtonRect *b = p->Satir(kSatir[tur]))
            b->SetEnable(true);
}
