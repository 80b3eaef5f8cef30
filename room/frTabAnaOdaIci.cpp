#include "room/frTabAnaOdaIci.h"

#include "common/AsciiText.h"
#include "common/Rounding.h"
#include "common/UiTexts.h"
#include "protocol/session/DMBaglantiIsleri.h"
#include "protocol/session/requests/ExtendedRequests.h"
#include "protocol/session/requests/LobbyRequests.h"
#include "protocol/session/requests/RoomRequests.h"
#include "room/IOdaKabuk.h"
#include "room/RoomLog.h"
#include "room/frGenelMesaj.h"
#include "room/frNickimeTikladim.h"
#include "room/frOzelMesaj.h"
#include "room/frOzellerTabYonetici.h"
#include "room/frSikayetler.h"
#include "tables/model/NickListesiModel.h"
#include "tables/IOyunAltYapiIsleri.h"
#include "tables/IAltYapiKabuk.h"
#include "tables/MasaUstKenari.h"
#include "tables/NickListesi.h"
#include "ui/base/DockLayout.h"
#include "ui/base/Erisilebilirlik.h"
#include "ui/base/TextMetrics.h"
#include "ui/controls/MyButtonRect.h"
#include "ui/controls/MyEdit.h"
#include "ui/controls/frTabBaslik.h"
#include "ui/dialogs/DmMyDialog.h"
#include "ui/dialogs/DialogKlavyesi.h"

#include <QApplication>
#include <QLineEdit>
#include <QPointer>
#include <QResizeEvent>
#include <QTimer>

#include <algorithm>

using ui::Align;
using ui::DockLayout;

// ---------------------------------------------------------------- creation

TfrTabAnaOdaIci::TfrTabAnaOdaIci(IOdaKabuk &altYapi, IOdaEkranlari &ekranlar, QWidget *zemin, ui::Clock &saat)
    : QWidget(zemin), frAltYapi(altYapi), m_ekranlar(ekranlar), xcarpan(altYapi.XCarpanVer()),
      ycarpan(altYapi.YCarpanVer())
{
    setObjectName(QStringLiteral("frTabAnaOdaIci%1").arg(frAltYapi.TekilIsimNumaraVer()));
    setAttribute(Qt::WA_StyledBackground, true);
    setStyleSheet(QStringLiteral("#%1 { background: #DDE6EC; }").arg(objectName()));
    masadanAtilmaStr.clear();

    LyAnaTabBasliklar = new QWidget(this);
    LyAnaTabBasliklar->hide();
    // Over the table the strip covers the table's top edge: what it covers there is as out of
    // reach of assistive technology as of the pointer.
    // The rule lives as long as the screen itself: its owner goes first when the screen goes, so
    // nothing asks a screen that is being freed (its children are freed after its own part).
    auto *ortuSahibi = new QObject(this);
    ortuSahibi->setObjectName(QStringLiteral("SeritOrtusu"));
    ui::erisimOrtusuKur(ortuSahibi, [this](const QWidget *w) { return SeritAltinda(w); });
    LyTabAlan = new QWidget(this);
    SanalTablar[0] = new QWidget(LyTabAlan);
    SanalTablar[0]->setObjectName(QStringLiteral("LyMasalar"));
    for (int i = 1; i < 8; ++i) {
        SanalTablar[size_t(i)] = new QWidget(LyTabAlan);
        SanalTablar[size_t(i)]->hide();
    }
    for (QWidget *t : SanalTablar)
        DockLayout::place(t, LyTabAlan, Align::Client);
    for (QWidget *t : SanalTablar)
        t->hide();
    // The pages past the room's own and the table hold panels that close with a key of their own
    // (the general chat's and the complaints' "Kapat", a private panel's): Escape inside one does
    // what its key does. The table answers Escape itself.
    for (size_t i = 2; i < SanalTablar.size(); ++i)
        ui::iptalAlani(SanalTablar[i]);
    ShowRoomVirtualTab(0);

    QWidget *masalar = SanalTablar[0];
    LyOdaAlan = new QWidget(masalar);
    LyOdaAlan->setObjectName(QStringLiteral("LyOdaAlan"));
    if (IsTableGame(frAltYapi.oyunNo()))
        MasaAlani = frAltYapi.OyunIsleri().CreateTableList(this, LyOdaAlan);
    RecKayanYazi = new TOdaKayanYazi(masalar, frAltYapi, *this, ycarpan);
    RecKisiListesi = new TOdaKisiPaneli(masalar, frAltYapi, *this);
    RecAnaMenu = new TOdaAnaMenu(masalar, frAltYapi, *this, ycarpan, saat);
    RecAltMenuBar = new TOdaAltBar(masalar, frAltYapi, *this, xcarpan, ycarpan, UyelikTeklifiGizli());
    RecKisiListesi->hide();
    RecAnaMenu->hide();

    // The nick list of the session module, shown here.
    m_xc = xcarpan;
    m_yc = ycarpan;
    if (frAltYapi.oyunNo() != xxChat) // game rooms: the shell's desktop cap
        m_carpanKucuk = frAltYapi.ExeMasaMenuCarpanKucult(m_xc, m_yc, false);
    RecKisiListesi->ListeyiKur(m_xc, m_yc);

    RecAltMenuBar->Kur();
    RecKisiListesi->Kur();
    RecAnaMenu->Kur(m_xc, m_yc, UyelikTeklifiGizli());
    OzelMesajEngel = RecAnaMenu->OzelMesajEngel();
    DavetIptal = RecAnaMenu->DavetIptal();
    // Escape in the menu closes it, as its "Menü" key does.
    ui::iptalTusuAta(RecAnaMenu, ResimDugmesi(QStringLiteral("iRMenu")));
    // The bar lies under the room's content: Tab reaches it after them.
    ui::sekmedeArkasina(RecAltMenuBar, masalar);

    // The banner.
    RecKayanYazi->DevralinanMetin(frAltYapi.OdadegistirReklamAl());
    OzelKapaliTimer.setInterval(3000);
    OzelKapaliTimer.setSingleShot(true);
    connect(&OzelKapaliTimer, &QTimer::timeout, this, [this] { ozelKapaliBitti(); });
    if (RecKayanYazi->Metin().isEmpty() || !frAltYapi.KayanYaziOlsun() || !RecKayanYazi->Baslat(width()))
        RecKayanYazi->hide();
    // In store-review mode the menus' build stops the banner and hides it; it stays so over a
    // text carried from the previous room screen too.
    if (frAltYapi.UygulamaOnaybekliyor()) {
        RecKayanYazi->Durdur();
        RecKayanYazi->hide();
    }

    // The tab strip.
    QPointer<TfrTabAnaOdaIci> ben(this);
    frTabBaslik = new TfrTabBaslik(QStringLiteral("frTabBOdaIci%1").arg(frAltYapi.TekilIsimNumaraVer()),
                                   LyAnaTabBasliklar, 77 * xcarpan, 3 * xcarpan, 5 * ycarpan, 2 * xcarpan,
                                   CapFontSize(13 * ycarpan), 10, [ben](QObject *, int indis, const QString &) {
                                       if (ben)
                                           ben->HandleRoomTabClick(indis);
                                   });
    frTabBaslik->setAccessibleName(QStringLiteral("Oda sekmeleri"));
    DockLayout::place(frTabBaslik, LyAnaTabBasliklar, Align::Client);

    // The private conversations' tab manager.
    {
        TOzelOdaBaglantisi b;
        b.ozelMesajAc = [ben](const QString &nick, uint8_t tur) {
            if (ben)
                ben->OzelMesajAc(nick, tur);
        };
        b.ozelSekmesiniKaldir = [ben] {
            if (ben)
                ben->AnaTabBaslikCikartOrtak(3);
        };
        b.ozelSekmesiGorunuyor = [ben] { return ben && ben->AktifSanalTab() == 2; };
        b.ozelKapali = [ben] { return ben && ben->OzelMesajEngel && ben->OzelMesajEngel->Checked; };
        b.istatistikAc = [ben](const QString &nick) {
            if (ben)
                ben->NickimeTikladimOrtak(nick);
        };
        b.kameraTest = [ben](const QString &nick) {
            if (ben)
                ben->m_ekranlar.KameraTest(nick);
        };
        frOzeller = new TfrOzellerTabYonetici(SanalTablar[2], frAltYapi, std::move(b), saat);
    }

    if (zemin)
        DockLayout::place(this, zemin, Align::Client);
    yerlesimAyarla();
}

TfrTabAnaOdaIci::~TfrTabAnaOdaIci()
{
    delete findChild<QObject *>(QStringLiteral("SeritOrtusu"), Qt::FindDirectChildrenOnly);
    DestroyOrtak(false);
}

bool TfrTabAnaOdaIci::UyelikTeklifiGizli() const
{
    // The star and the "Süper Kullanıcı" row: not in the Mac store build, not for a free account,
    // not where the catalogue hides the offer, not while the store reviews the client.
    TDMBaglantiIsleri *dmb = frAltYapi.Dmb();
    return frAltYapi.exeSurumu() == TExeSGercekMacStore || (dmb && dmb->Beles)
           || MembershipOfferHidden(frAltYapi.oyunNo(), frAltYapi.MyPlatForm(), frAltYapi.exeSurumu())
           || frAltYapi.UygulamaOnaybekliyor();
}

void TfrTabAnaOdaIci::ipucu(const QString &metin, int ms, int katman)
{
    if (TDmMyDialog *d = frAltYapi.MyDialog())
        d->MyShowHint(metin, ms, ztZemineTiklanincaBeniYokEt, katman);
}

// ---------------------------------------------------------------- layout

void TfrTabAnaOdaIci::resizeEvent(QResizeEvent *e)
{
    QWidget::resizeEvent(e);
    yerlesimAyarla();
}

void TfrTabAnaOdaIci::yerlesimAyarla()
{
    const int W = width(), H = height();
    const int ustH = LyAnaTabBasliklar->isHidden() ? 0 : RoundToInt(40 * ycarpan);
    if (ustH > 0 && m_aktifSanalTab == 1) {
        // Over the table the strip lies on the table's top edge, between its top-left icon and
        // its menu, instead of pushing the table down: the table never moves under the pointer.
        const int sol = RoundToInt(masaustkenari::kSolUstIkon * xcarpan);
        const int sag = RoundToInt(masaustkenari::kMasaMenusu * xcarpan);
        LyTabAlan->setGeometry(0, 0, W, H);
        LyAnaTabBasliklar->setGeometry(sol, 0, std::max(0, W - sol - sag), ustH);
        LyAnaTabBasliklar->raise();
    } else {
        LyAnaTabBasliklar->setGeometry(0, 0, W, ustH);
        LyTabAlan->setGeometry(0, ustH, W, std::max(0, H - ustH));
    }
    DockLayout::realign(LyTabAlan);
    QWidget *masalar = SanalTablar[0];
    masalar->setGeometry(LyTabAlan->rect()); // also while another tab hides it
    const int mw = masalar->width() > 0 ? masalar->width() : W;
    const int mh = masalar->height() > 0 ? masalar->height() : H - ustH;
    const int barH = RoundToInt(40 * ycarpan);
    const int kenar = 3;
    RecAltMenuBar->setGeometry(1, mh - barH - 1, mw - 2, barH);
    int ust = 0;
    if (!RecKayanYazi->isHidden()) {
        const int bh = RoundToInt(20 * ycarpan);
        RecKayanYazi->setGeometry(0, 0, mw, bh);
        RecKayanYazi->Yerlesim();
        ust = bh;
    }
    const int alanH = std::max(0, mh - barH - 2 - ust);
    const int listeW = RoundToInt((m_carpanKucuk ? 205 : 188) * m_xc);
    const int menuW = RoundToInt(188 * m_xc);
    int sag = mw;
    RecKisiListesi->setGeometry(mw - listeW + kenar, ust + kenar, listeW - 2 * kenar, alanH - 2 * kenar);
    if (!RecKisiListesi->isHidden())
        sag = mw - listeW;
    if (!RecAnaMenu->isHidden()) {
        RecAnaMenu->setGeometry(mw - menuW + kenar, ust + kenar, menuW - 2 * kenar, alanH - 2 * kenar);
        sag = mw - menuW;
    }
    LyOdaAlan->setGeometry(0, ust, sag, alanH);
    if (MasaAlani)
        MasaAlani->setGeometry(LyOdaAlan->rect());
    RecKisiListesi->Yerlesim();
    RecAnaMenu->Yerlesim();
    RecAltMenuBar->Yerlesim();
    // What the room shows since (its menu, its people, its tables) comes before the bar.
    ui::sekmedeArkasina(RecAltMenuBar, masalar);
}

// ---------------------------------------------------------------- parts

TMyButtonRect *TfrTabAnaOdaIci::TagDugmesi(int tag) const
{
    if (TMyButtonRect *b = RecAltMenuBar->TagDugmesi(tag))
        return b;
    if (TMyButtonRect *b = RecKisiListesi->TagDugmesi(tag))
        return b;
    return RecAnaMenu->TagDugmesi(tag);
}

TIsikliResim *TfrTabAnaOdaIci::ResimDugmesi(const QString &ad) const
{
    if (TIsikliResim *b = RecAltMenuBar->ResimDugmesi(ad))
        return b;
    return RecAnaMenu->ResimDugmesi(ad);
}

// ---------------------------------------------------------------- header

void TfrTabAnaOdaIci::ServerOdaBilgiStrGuncelle() { RecKisiListesi->ServerOdaBilgiGuncelle(); }

void TfrTabAnaOdaIci::KisiSayisiStrGuncelle(bool birEksigi) { RecKisiListesi->KisiSayisiGuncelle(birEksigi); }

// ---------------------------------------------------------------- timers, banner

void TfrTabAnaOdaIci::OzelKapaliTimerBaslat() { OzelKapaliTimer.start(); }

void TfrTabAnaOdaIci::ozelKapaliBitti()
{
    OzelKapaliTimer.stop();
    if (frAltYapi.OzelKapaliTut() || !OzelMesajEngel || !OzelMesajEngel->Checked)
        return;
    TOdaAnaMenu::AnahtarCevir(OzelMesajEngel);
    if (TDMBaglantiIsleri *dmb = frAltYapi.Dmb())
        OzelIstemiyorumGonder(*dmb, 0);
}

QString TfrTabAnaOdaIci::KayanYazi() const { return RecKayanYazi->Metin(); }

void TfrTabAnaOdaIci::SetKayanYazi(const QString &yazi)
{
    RecKayanYazi->SetMetin(yazi);
    yerlesimAyarla();
}

void TfrTabAnaOdaIci::KayanYaziBaslat()
{
    if (RecKayanYazi->Metin().isEmpty())
        return;
    RecKayanYazi->show();
    RecKayanYazi->Baslat(width());
    yerlesimAyarla();
}

// ---------------------------------------------------------------- tabs

void TfrTabAnaOdaIci::AnaTabBaslikEkle(uint8_t seciliyap, int Tekilindex, const QString &baslikstr)
{
    if (frTabBaslik->GetBaslikAdet() > 0) {
        if (!frTabBaslik->BuBaslikVarMi(Tekilindex, seciliyap))
            frTabBaslik->BaslikEkle(baslikstr, seciliyap, -1, Tekilindex, true);
    } else {
        LyAnaTabBasliklar->show();
        frTabBaslik->BaslikEkle(GetUiText(329), seciliyap == 1 ? 0 : 1, -1, 1);
        frTabBaslik->BaslikEkle(baslikstr, seciliyap, -1, Tekilindex, true);
    }
    if (seciliyap == 1)
        HandleRoomTabClick(Tekilindex);
    yerlesimAyarla();
    MasaIciSolUstImageYenile(Tekilindex);
}

void TfrTabAnaOdaIci::AnaTabBaslikCikartOrtak(int tekilindis)
{
    const bool seciliydi = frTabBaslik->selectedHeader()
                           && frTabBaslik->selectedHeader() == [&]() -> TMyButtonRect * {
                                  for (TMyButtonRect *h : frTabBaslik->headers())
                                      if (h->GetIndex() == tekilindis)
                                          return h;
                                  return nullptr;
                              }();
    frTabBaslik->BaslikCikart(tekilindis);
    if (frTabBaslik->GetBaslikAdet() <= 1) {
        frTabBaslik->basliklariTemizle();
        LyAnaTabBasliklar->hide();
        ShowRoomVirtualTab(0);
    } else {
        // The removed tab's page goes first (the room), so that the strip comes back when the
        // table was the page shown.
        if (seciliydi || (tekilindis == 2 && m_aktifSanalTab == 1))
            frTabBaslik->BuBasligaGercektenBasilmisGibiYap(1);
        if (LyAnaTabBasliklar->isHidden() && m_aktifSanalTab != 1)
            LyAnaTabBasliklar->show();
    }
    yerlesimAyarla();
    MasaIciSolUstImageYenile(tekilindis);
}

bool TfrTabAnaOdaIci::OdaSekmeleriGosterimde() const { return LyAnaTabBasliklar && !LyAnaTabBasliklar->isHidden(); }

bool TfrTabAnaOdaIci::SeritAltinda(const QWidget *w) const
{
    QWidget *s = LyAnaTabBasliklar;
    if (!w || !s || s->isHidden() || !isVisible() || w == s || s->isAncestorOf(w) || w->isAncestorOf(s)
        || w->window() != window())
        return false;
    const QRect gorunen = ui::gorunenAlan(w);
    if (gorunen.isEmpty())
        return false;
    QWidget *pencere = window();
    const QPoint orta = w->mapTo(pencere, gorunen.center());
    if (!QRect(s->mapTo(pencere, QPoint(0, 0)), s->size()).contains(orta))
        return false;
    // The strip is stacked over w there: the pointer meets the strip, not w.
    QWidget *basilan = pencere->childAt(orta);
    return basilan && (basilan == s || s->isAncestorOf(basilan));
}

void TfrTabAnaOdaIci::OdaSekmeleriniAcKapa()
{
    if (frTabBaslik->GetBaslikAdet() == 0)
        return;
    LyAnaTabBasliklar->setVisible(LyAnaTabBasliklar->isHidden());
    yerlesimAyarla();
}

void TfrTabAnaOdaIci::KisiListesiAnaMenuGizle()
{
    if (RecKisiListesi->isHidden() && RecAnaMenu->isHidden())
        return;
    RecKisiListesi->hide();
    RecAnaMenu->hide();
    yerlesimAyarla();
    frAltYapi.OyunIsleri().HandleTableEvent(45, QString(), QString(), QString(), QString(), QString());
}

void TfrTabAnaOdaIci::MasaIciSolUstImageYenile(int Tekilindex)
{
    // The table's top-left icon follows the strip (shown, a message mark); the table's own tab
    // changes nothing there.
    if (Tekilindex == 2 || !IsTableGame(frAltYapi.oyunNo()))
        return;
    frAltYapi.OyunIsleri().HandleTableEvent(52, QString(), QString(), QString(), QString(), QString());
}

void TfrTabAnaOdaIci::HandleRoomTabClick(int id)
{
    frAltYapi.KlavyeYokEtOrtak();
    if (id != 3 && frOzeller && frOzeller->MesajGelenVarMi())
        frTabBaslik->SetBaslikMesajGeldi(3, true);
    // Every page but the table's shows the strip (the way back to the table).
    if (id != 2 && LyAnaTabBasliklar->isHidden() && frTabBaslik->GetBaslikAdet() > 0) {
        LyAnaTabBasliklar->show();
        yerlesimAyarla();
    }
    switch (id) {
    case 1:
        ShowRoomVirtualTab(0);
        break;
    case 2:
        ShowRoomVirtualTab(1);
        LyAnaTabBasliklar->hide();
        yerlesimAyarla();
        MasaIciSolUstImageYenile(1);
        break;
    case 3:
        ShowRoomVirtualTab(2);
        if (frOzeller)
            frOzeller->EkrandakiYaziAlaniSonaKaydir();
        break;
    case 4:
    case 5:
    case 6:
    case 7:
    case 8:
        ShowRoomVirtualTab(id - 1);
        break;
    default:
        break;
    }
}

void TfrTabAnaOdaIci::TabSec(int tekilIndis)
{
    if (!frTabBaslik->BuBasligaGercektenBasilmisGibiYap(tekilIndis))
        HandleRoomTabClick(tekilIndis);
}

void TfrTabAnaOdaIci::ShowRoomVirtualTab(int i)
{
    if (i < 0 || i > 7)
        return;
    // The page on show stays as it is (a tab added or removed by what arrived selects it again):
    // hidden for a moment, it would take the keyboard away from the control that has it.
    if (m_aktifSanalTab >= 0 && m_aktifSanalTab != i)
        SanalTablar[size_t(m_aktifSanalTab)]->hide();
    SanalTablar[size_t(i)]->show();
    SanalTablar[size_t(i)]->raise();
    const bool masaDegisti = (m_aktifSanalTab == 1) != (i == 1);
    m_aktifSanalTab = i;
    // The strip lies over the table but above every other page: the pages change places.
    if (masaDegisti && !LyAnaTabBasliklar->isHidden())
        yerlesimAyarla();
}

void TfrTabAnaOdaIci::TabYokEt(int tabNo)
{
    QPointer<TfrTabAnaOdaIci> ben(this);
    QTimer::singleShot(0, this, [ben, tabNo] {
        if (!ben)
            return;
        bool silindi = false;
        if (tabNo == 6 && ben->frSikayetler) {
            ben->frSikayetler->deleteLater();
            ben->frSikayetler = nullptr;
            silindi = true;
        } else if (tabNo == 7 && ben->frGenelMesaj) {
            ben->frGenelMesaj->deleteLater();
            ben->frGenelMesaj = nullptr;
            silindi = true;
        }
        if (silindi)
            ben->AnaTabBaslikCikartOrtak(tabNo);
    });
}

// ---------------------------------------------------------------- panels

void TfrTabAnaOdaIci::KisiListesiGoster()
{
    RecAnaMenu->hide();
    RecKisiListesi->show();
    yerlesimAyarla();
    RecKisiListesi->GorunurOldu();
}

// The list's own vertical scale (its flick threshold); the rows keep the height the screen gave
// them when it was built.
void TfrTabAnaOdaIci::NickListesiYCarpanAyarla(double yc) { NickListesi()->SetYCarpan(yc); }

bool TfrTabAnaOdaIci::KelvozIkonClickOrtak(bool uyarivar)
{
    if (m_ekranlar.DigerUygulamalarGoster())
        return true;
    if (uyarivar && frAltYapi.exeSurumu() == TExeSDegil)
        ipucu(GetUiText(358), 5000);
    return false;
}

bool TfrTabAnaOdaIci::GenelMesajPaneliVar() const { return frGenelMesaj != nullptr; }

void TfrTabAnaOdaIci::GenelMesajaEkle(const QString &yazi, TAlphaColor renk, bool koyu)
{
    if (frGenelMesaj)
        frGenelMesaj->SatirEkle(yazi, renk, true, koyu);
}

void TfrTabAnaOdaIci::GenelSatirGeldi(const QString &nick, const QString &yazi, TAlphaColor renk, bool normal)
{
    if (!frGenelMesaj)
        return;
    frGenelMesaj->SatirEkle(yazi, renk, normal, false);
    TDMBaglantiIsleri *dmb = frAltYapi.Dmb();
    if (normal && (!dmb || nick != dmb->Nickim)) {
        if (m_aktifSanalTab != 6)
            frTabBaslik->SetBaslikMesajGeldi(7, true);
        // The table's top-left icon tells of the line while the strip is put away.
        MasaIciSolUstImageYenile(7);
    }
}

IOzelPaneller *TfrTabAnaOdaIci::OzelPaneller() { return frOzeller; }

void TfrTabAnaOdaIci::KlavyeyiVer(QWidget *satir, int deneme)
{
    // Once the tab has come up (its page may show a few turns later); never away from another
    // line the user is typing in.
    QPointer<QWidget> hedef(satir);
    QPointer<TfrTabAnaOdaIci> ben(this);
    QTimer::singleShot(0, this, [ben, hedef, deneme] {
        if (!ben || !hedef)
            return;
        if (!hedef->isVisible() || !hedef->isEnabled()) {
            if (deneme < kKlavyeDenemesi)
                ben->KlavyeyiVer(hedef, deneme + 1);
            return;
        }
        QWidget *odak = QApplication::focusWidget();
        if (odak && odak != hedef && qobject_cast<QLineEdit *>(odak) && odak->isVisible())
            return;
        hedef->setFocus(Qt::OtherFocusReason);
    });
}

void TfrTabAnaOdaIci::OzelMesajAc(const QString &nick, uint8_t seciliyap)
{
    if (!frOzeller || nick.isEmpty())
        return;
    // The unread mark of the one other conversation survives the switch.
    if (seciliyap == 1 && frTabBaslik->GetBaslikMesajGeldi(3) && frOzeller->PanelAdet() == 1
        && frOzeller->Nickler().value(0) != nick)
        frOzeller->BaslikIsaretle(frOzeller->Nickler().value(0));
    AnaTabBaslikEkle(seciliyap, 3, GetUiText(328));
    frOzeller->Ekle(nick, seciliyap);
    // The conversation brought to the front takes the keyboard in its message line.
    if (seciliyap == 1)
        if (TfrOzelMesaj *p = frOzeller->Panel(nick))
            KlavyeyiVer(p->EMesaj);
    // In chat rooms a conversation opened counts for the shell's advert rule.
    if (frAltYapi.oyunNo() == xxChat)
        frAltYapi.ReklamSayaciniArtir();
}

// A conversation whose nick left the room closes: a nick who comes back gets a new one. The
// private tab keeps its mark only while a conversation left open has one; the mark of another
// conversation the close brought to the front moves to the private tab while its page is away.
void TfrTabAnaOdaIci::KisiAyrildiOzelKapat(const QString &nick)
{
    if (!frOzeller)
        return;
    const bool baskasindaIsaretVardi = frOzeller->BuHaricMesajGelenVarmi(nick);
    if (!frOzeller->Kapat(nick))
        return;
    const bool isaretKaldi = frOzeller->MesajGelenVarMi();
    if (baskasindaIsaretVardi && !isaretKaldi && m_aktifSanalTab != 2)
        frTabBaslik->SetBaslikMesajGeldi(3, true);
    else if (frTabBaslik->GetBaslikMesajGeldi(3) && !isaretKaldi)
        frTabBaslik->SetBaslikMesajGeldi(3, false);
    MasaIciSolUstImageYenile(3);
}

void TfrTabAnaOdaIci::OzelSekmeleriIsaretle(const QString &nick)
{
    if (!frOzeller)
        return;
    if (m_aktifSanalTab != 2)
        frTabBaslik->SetBaslikMesajGeldi(3, true);
    if (frOzeller->EkrandakiFr() == nullptr || frOzeller->EkrandakiFr()->Nick() != nick)
        frOzeller->BaslikIsaretle(nick);
    MasaIciSolUstImageYenile(3);
}

void TfrTabAnaOdaIci::OzelMesajiBulMesajEkle(const QString &nick, const QString &yazi, TAlphaColor renk, uint8_t tur,
                                             uint8_t isaret)
{
    if (!frOzeller)
        return;
    frOzeller->OzelMesajiBulMesajEkle(nick, yazi, renk, false, false, isaret);
    frOzeller->TeklifSonucuGeldi(nick, tur);
}

void TfrTabAnaOdaIci::EnIyilerButonunuAc(int tur)
{
    const int tag = tur == 1 ? -14 : (tur == 2 ? -23 : -24);
    if (TMyButtonRect *b = TagDugmesi(tag))
        b->SetEnable(true);
}

void TfrTabAnaOdaIci::ProfilimButonunuAc()
{
    if (TMyButtonRect *b = TagDugmesi(-11))
        b->SetEnable(true);
}

void TfrTabAnaOdaIci::ArkadasListemButonunuAc()
{
    if (TMyButtonRect *b = TagDugmesi(-12))
        b->SetEnable(true);
}

bool TfrTabAnaOdaIci::FotoKabulAcik() const
{
    TIsikliResim *f = ResimDugmesi(QStringLiteral("iRFotokabul"));
    return f && f->Checked;
}

void TfrTabAnaOdaIci::BildirimYaz(const QString &satir, TAlphaColor renk) { RecAltMenuBar->BildirimYaz(satir, renk); }

void TfrTabAnaOdaIci::BildirimButonunuIsaretle()
{
    if (RecAltMenuBar->BildirimButonunuIsaretle())
        yerlesimAyarla();
}

void TfrTabAnaOdaIci::SikayetleriGoster(const QStringList &satirlar)
{
    if (!frSikayetler) {
        QPointer<TfrTabAnaOdaIci> ben(this);
        frSikayetler = new TfrSikayetler(SanalTablar[5], frAltYapi, [ben] {
            if (ben)
                ben->TabYokEt(6);
        });
    }
    frSikayetler->SatirlariEkle(satirlar);
    AnaTabBaslikEkle(2, 6, GetUiText(355));
}

// ---------------------------------------------------------------- teardown

bool TfrTabAnaOdaIci::DestroyOrtak(bool)
{
    if (dahaoncegirdim)
        return true;
    dahaoncegirdim = true;
    RecKayanYazi->Durdur();
    OzelKapaliTimer.stop();
    RecKisiListesi->ListeyiBirak();
    delete frOzeller;
    frOzeller = nullptr;
    delete frGenelMesaj;
    frGenelMesaj = nullptr;
    delete frSikayetler;
    frSikayetler = nullptr;
    RecAltMenuBar->BildirimleriBirak();
    return true;
}

// ---------------------------------------------------------------- room and server change

bool TfrTabAnaOdaIci::MasadaOlmaDurumuVarMi() const
{
    TDMBaglantiIsleri *dmb = frAltYapi.Dmb();
    return IsTableGame(frAltYapi.oyunNo()) && dmb && dmb->BenimMasaNo != 0 && SanalTablar[1]->children().size() > 0;
}

bool TfrTabAnaOdaIci::OdaSunucuDegistirmeOrtakKontrol(bool sadecemasakontrolu)
{
    auto red = [&](int metin) {
        ipucu(GetUiText(metin), 4000, 2);
        return false;
    };
    if (MasadaOlmaDurumuVarMi())
        return red(396);
    if (sadecemasakontrolu)
        return true;
    TDMBaglantiIsleri *dmb = frAltYapi.Dmb();
    const bool uye = dmb && dmb->ParaliCesitNom != 0;
    if (!uye && !frAltYapi.odaSunucuDegistirebilir())
        return red(162);
    if (frAltYapi.CanliKameraBaglantisi() != 0)
        return red(354);
    if (!uye) {
        uint8_t &say = frAltYapi.odaSunucuDegistirebilirsay();
        if (say < 3) {
            ++say;
            return true;
        }
        return red(253);
    }
    return true;
}

// ---------------------------------------------------------------- dispatchers

void TfrTabAnaOdaIci::HandleRoomMenuClick(QObject *sender, int tag)
{
    auto *b = qobject_cast<TMyButtonRect *>(sender);
    if (!b || qobject_cast<TIsikliResim *>(sender))
        return;
    frAltYapi.KlavyeYokEtOrtak();
    TDMBaglantiIsleri *dmb = frAltYapi.Dmb();
    switch (tag) {
    case -1:
    case -10:
        NickimeTikladimOrtak(dmb ? dmb->Nickim : QString());
        break;
    case -2:
        break;
    case -3:
        NickListesi()->Sirala(ssNick);
        break;
    case -4:
        NickListesi()->Sirala(ssPuan);
        break;
    case -5:
        NickListesi()->Sirala(ssMasa);
        break;
    case -6:
        NickListesi()->Sirala(sscinsiyet);
        break;
    case -7:
        NickListesi()->Sirala(ssYas);
        break;
    case -8:
        frAltYapi.OyunIsleri().ShowOpenTableForm();
        break;
    case -9:
        frAltYapi.OyunIsleri().HandleTableEvent(61, QString(), QString(), QString(), QString(), QString());
        break;
    case -11:
        profilimOrtak();
        break;
    case -12:
        if (!dmb || !frAltYapi.SuperlikVeMisafirKontrol(1, false))
            break;
        b->SetEnable(false);
        ArkadasListemiGonderDe(*dmb);
        break;
    case -13:
        if (!OdaSunucuDegistirmeOrtakKontrol(false))
            break;
        if (!IsOkeyFamily(frAltYapi.oyunNo()) || (dmb && dmb->TekSunucuVarmis))
            frAltYapi.OdaDegistirIste();
        else
            frAltYapi.DegistirCikisMenusu(2);
        break;
    case -14:
    case -23:
    case -24:
        if (!dmb)
            break;
        b->SetEnable(false);
        if (tag == -14)
            EnYuksekPuanlilariIsteGonder(*dmb);
        else if (tag == -23)
            EnCokKazananlariIsteGonder(*dmb);
        else
            EnPopulerleriIsteGonder(*dmb);
        break;
    case -16: {
        if (!frAltYapi.SuperlikVeMisafirKontrol(1, false))
            break;
        TDmMyDialog *d = frAltYapi.MyDialog();
        if (!d)
            break;
        QPointer<TfrTabAnaOdaIci> ben(this);
        d->MyInputDialog(QStringLiteral("Nick"), 0, QStringLiteral("NezamanGirdi"), 15, false, true, this,
                         [ben](const QString &id, TDialogResult_ r, const QString &metin) {
                             if (ben)
                                 ben->HandleLastSeenAnswer(id, r == drTamam, metin);
                         },
                         1);
        break;
    }
    case -18:
        if (IsOkeyOr101(frAltYapi.oyunNo())) {
            if (!frGenelMesaj) {
                QPointer<TfrTabAnaOdaIci> ben(this);
                frGenelMesaj = new TfrGenelMesaj(
                    SanalTablar[6], frAltYapi,
                    [ben](const QString &nick) {
                        if (ben)
                            ben->OzelMesajAc(nick, 1);
                    },
                    [ben] {
                        if (ben)
                            ben->TabYokEt(7);
                    });
                if (IsOkeyOr101ForPublicChat(frAltYapi.oyunNo()) && dmb)
                    GenelAcKapatPaketiGonder(*dmb, true);
            }
            AnaTabBaslikEkle(1, 7, GetUiText(583));
            if (frGenelMesaj)
                KlavyeyiVer(frGenelMesaj->EMesaj);
        }
        break;
    case -19:
        m_ekranlar.PuanAraliklariGoster();
        break;
    case -20:
        m_ekranlar.KameraTest(QString());
        break;
    case -21:
        m_ekranlar.SembollerGoster();
        break;
    case -22:
        frAltYapi.SuperlikBilgiGoster();
        break;
    case -25:
        RecAltMenuBar->BildirimleriGoster();
        break;
    case -26:
        if (dmb && dmb->BenMisafirmiyim()) {
            ipucu(GetUiText(170));
            break;
        }
        // The tab and its page come first, laid out in the window (the panel takes its scale
        // from the page's size), then the panel on it; with no panel to show the tab goes again
        // before it is ever drawn. The panel's close removes the tab and selects the room.
        AnaTabBaslikEkle(1, 8, GetUiText(590));
        if (!m_ekranlar.MessengerAc(SanalTablar[7], [ben = QPointer<TfrTabAnaOdaIci>(this)] {
                if (ben)
                    ben->AnaTabBaslikCikartOrtak(8);
            }))
            AnaTabBaslikCikartOrtak(8);
        else
            MessengerKacisiniKur();
        break;
    default:
        break;
    }
}

void TfrTabAnaOdaIci::HandleRoomBarImageClick(const QString &ad, QObject *)
{
    TDMBaglantiIsleri *dmb = frAltYapi.Dmb();
    if (ad == QLatin1String("iRIkonum")) {
        if (!IsTableGameForRoomMenu(frAltYapi.oyunNo()))
            return;
        if (dmb && dmb->BenMisafirmiyim())
            ipucu(GetUiText(170));
        else
            m_ekranlar.IkonSecmeGoster();
    } else if (ad == QLatin1String("iRCikis")) {
        CikisaBasildiOrtak();
    } else if (ad == QLatin1String("iRKisiListesi")) {
        RecAnaMenu->hide();
        RecKisiListesi->setVisible(RecKisiListesi->isHidden());
        yerlesimAyarla();
        if (!RecKisiListesi->isHidden())
            RecKisiListesi->GorunurOldu();
        if (dmb)
            dmb->EkranOlayi(45);
    } else if (ad == QLatin1String("iRMenu")) {
        RecKisiListesi->hide();
        RecAnaMenu->setVisible(RecAnaMenu->isHidden());
        yerlesimAyarla();
        if (!RecAnaMenu->isHidden()) {
            RecAnaMenu->EnBasaKaydir();
            // The menu that opened has the keyboard, on its first row.
            ui::ilkKontroleOdaklan(RecAnaMenu);
        }
        if (dmb)
            dmb->EkranOlayi(45);
    } else if (ad == QLatin1String("iROzelEngel")) {
        if (frAltYapi.GizliOpMuyum())
            return;
        TOdaAnaMenu::AnahtarCevir(OzelMesajEngel);
        if (frAltYapi.oyunNo() != xxChat) {
            OzelKapaliTimer.stop();
            frAltYapi.SetOzelKapaliTut(OzelMesajEngel->Checked);
        }
        if (dmb)
            OzelIstemiyorumGonder(*dmb, OzelMesajEngel->Checked ? 1 : 0);
        // A tap beside this note does not close it.
        if (TDmMyDialog *d = frAltYapi.MyDialog())
            d->MyShowHint(GetUiText(OzelMesajEngel->Checked ? 165 : 164), 4000, ztZeminTiklanamaz, 1);
    } else if (ad == QLatin1String("iRDavetIptal")) {
        TOdaAnaMenu::AnahtarCevir(DavetIptal);
        frAltYapi.SetDavetiptalTut(DavetIptal->Checked);
    } else if (ad == QLatin1String("iRTeklifIptal")) {
        // Chat rooms: no offers panel exists in this version, so only the switch flips.
        TOdaAnaMenu::AnahtarCevir(ResimDugmesi(ad));
    } else if (ad == QLatin1String("iRFotokabul")) {
        if (frAltYapi.GizliOpMuyum())
            return;
        TIsikliResim *f = ResimDugmesi(ad);
        TOdaAnaMenu::AnahtarCevir(f);
        if (dmb && f) {
            ChatFotoGonderebilirGonder(*dmb, f->Checked ? 1 : 0);
            if (!dmb->BenMisafirmiyim())
                ipucu(GetUiText(f->Checked ? 248 : 249));
        }
    } else if (ad == QLatin1String("iRYildiz")) {
        frAltYapi.SuperlikBilgiGoster();
    }
}

// Escape on the messenger's page takes the user back to the room, as a tap on the room's tab does:
// the messenger stays connected, with its chats and camera links, and its tab brings it back. Its
// own "Kapat", which ends the session, is never pressed by a key.
void TfrTabAnaOdaIci::MessengerKacisiniKur()
{
    for (TMyButtonRect *h : frTabBaslik->headers())
        if (h->GetIndex() == 1)
            ui::iptalTusuAta(SanalTablar[7], h);
}

// ---------------------------------------------------------------- command routines

void TfrTabAnaOdaIci::CikisaBasildiOrtak()
{
    if (MasadaOlmaDurumuVarMi()) {
        ipucu(GetUiText(511));
        return;
    }
    frAltYapi.DegistirCikisMenusu(1);
}

void TfrTabAnaOdaIci::NickimeTikladimOrtak(const QString &nick)
{
    TDmMyDialog *d = frAltYapi.MyDialog();
    if (!d || nick.isEmpty())
        return;
    QPointer<TfrTabAnaOdaIci> ben(this);
    auto *f = new TfrNickimeTikladim(
            frAltYapi, nick, false,
            [ben] {
                if (ben)
                    ben->profilimOrtak();
            },
            RecKisiListesi);
    const QSize boyut = f->DialogBoyutu();
    d->MyFrameDialog(f, 20000, 0, true, 1, 0, boyut.width(), boyut.height());
}

void TfrTabAnaOdaIci::profilimOrtak()
{
    TDMBaglantiIsleri *dmb = frAltYapi.Dmb();
    if (!dmb)
        return;
    if (dmb->BenMisafirmiyim()) {
        ipucu(GetUiText(170));
        return;
    }
    if (TMyButtonRect *b = TagDugmesi(-11))
        b->SetEnable(false);
    if (frAltYapi.oyunNo() != xxChat)
        ProfilInceleGonder(*dmb, dmb->Nickim);
    else
        KayitliResmimiVerGonder(*dmb);
}

void TfrTabAnaOdaIci::HandleLastSeenAnswer(const QString &id, bool tamam, const QString &metin)
{
    if (!tamam || id != QLatin1String("NezamanGirdi"))
        return;
    const QString nick = AsciiUpperCase(TrimControl(metin));
    if (nick.isEmpty() || nick.size() > 15)
        return;
    if (TDMBaglantiIsleri *dmb = frAltYapi.Dmb())
        NezamanGirmisGonder(*dmb, nick);
}

void TfrTabAnaOdaIci::OpenPrivateFromNotice(const QString &satir)
{
    const qsizetype p = satir.indexOf(QStringLiteral(" > "));
    if (p < 0)
        return;
    const QString nick = satir.left(p);
    if (nick.size() > 2)
        OzelMesajAc(nick, 1);
}
