// The online table surface's menus: the top-left icon and the room around the table (tab strip,
// private chat), opening and closing the table menu (the menu itself is a TMasaMenusu the surface
// owns) with the back and close keys, the table menu's rows, the badges' taps, and what the player
// menu (a TMasaOyuncuMenusu: private chat, kick, vote-kick, gift) asks of the table. Member
// functions of TOyunMasasiYuzey (owned by the game frame); main thread only.

#include "tables/OyunMasasiYuzey.h"

#include "tables/OyunMasasiYuzeyOrtak.h"
#include "common/GameCatalogue.h"
#include "common/Rounding.h"
#include "common/UiTexts.h"
#include "protocol/TableOptions.h"
#include "protocol/session/requests/ExtendedRequests.h"
#include "protocol/session/requests/TableRequests.h"
#include "tables/Animasyonlar.h"
#include "tables/IAltYapiKabuk.h"
#include "tables/MasaArkaPlani.h"
#include "tables/TablesLog.h"
#include "tables/YuzeyParcalari.h"
#include "tables/frHediyeGonder.h"
#include "tables/frOyunMasasiNickTik.h"
#include "tables/OfflineOyunMasasiYuzey.h"
#include "tables/frOyunOzellikleriVeMasaAcma.h"
#include "ui/base/Clock.h"
#include "ui/base/Erisilebilirlik.h"
#include "ui/base/ImageWidget.h"
#include "ui/base/LabelWidget.h"
#include "ui/base/RectWidget.h"
#include "ui/controls/MyAnimImage.h"
#include "ui/controls/MyButtonRect.h"
#include "ui/controls/MyEdit.h"
#include "ui/controls/MyProgressBar.h"
#include "ui/controls/SohbetBalonu.h"
#include "ui/controls/YazismaAlani.h"
#include "ui/dialogs/DmMyDialog.h"
#include "ui/dialogs/OnayOdagi.h"

#include <QDir>
#include <QEvent>
#include <QFile>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QTimer>
#include <QStandardPaths>
#include <QUrl>

#include <algorithm>
#include <cmath>

using namespace oyunmasasiyuzey;

void TOyunMasasiYuzey::SolUstImageAyarla()
{
    if (!m_solUstImage)
        return;
    const bool sekmeler = odaSekmeleriGosterimde();
    const bool mesaj = !sekmeler && oda() && oda()->odaSekmesindeMesajVar();
    QString ad;
    if (sekmeler)
        ad = QStringLiteral("menu_icon_b");
    else if (mesaj && m_kabuk && !m_kabuk->MasaGorunumu().solUstIkonMesajGeldiFarkliKaynakIsmi.isEmpty())
        ad = m_kabuk->MasaGorunumu().solUstIkonMesajGeldiFarkliKaynakIsmi + m_kabuk->KaynakStrVer2();
    else if (mesaj)
        ad = QStringLiteral("menu_icon_r");
    else if (m_kabuk && !m_kabuk->MasaGorunumu().solUstIkonDuzFarkliKaynakIsmi.isEmpty())
        ad = m_kabuk->MasaGorunumu().solUstIkonDuzFarkliKaynakIsmi + m_kabuk->KaynakStrVer2();
    else
        ad = QStringLiteral("menu_icon_g");
    if (ad == m_solUstKaynakStr)
        return;
    const int w = std::max(1, m_solUstImage->width());
    m_solUstImage->setImage(Resim(ad + (ad.startsWith(QLatin1String("menu_icon")) ? m_kaynakstr : QString()),
                                  QSize(w, w)));
    m_solUstImage->setVisible(true);
    const bool ilk = m_solUstKaynakStr.isEmpty();
    // A message arriving on another tab only turns the icon red; the menu stays as it is.
    const bool sadeceMesaj = !sekmeler && mesaj && !m_solUstKaynakStr.startsWith(QLatin1String("menu_icon_b"));
    m_solUstKaynakStr = ad;
    if (ilk || sadeceMesaj)
        return;
    if (sekmeler)
        ShowTableMenu(1);
    else if (m_masaMenusu)
        m_masaMenusu->Gizle();
}

IOyunMasasiYuzeyKancalari *TOyunMasasiYuzey::oda() const { return m_secenek.kancalar.get(); }

bool TOyunMasasiYuzey::odaSekmeleriGosterimde() const
{
    IOyunMasasiYuzeyKancalari *o = oda();
    return o && o->odaSekmeleriGosterimde();
}

bool TOyunMasasiYuzey::masaSekmesiAktif() const
{
    IOyunMasasiYuzeyKancalari *o = oda();
    return !o || o->masaSekmesiAktif();
}

void TOyunMasasiYuzey::MasaSekmesineGec()
{
    if (!masaSekmesiAktif())
        oda()->masaSekmesiniSec();
}

void TOyunMasasiYuzey::OdaYokIpucu()
{
    // A table without a room screen around it (nothing in the program opens one; tests and
    // pictures do): the action is refused in words.
    Ipucu(QStringLiteral("Bu işlem için oda ekranı gerekli; masa bir odanın içinde açık değil."), 4000, 1);
}

void TOyunMasasiYuzey::OpenPrivateChatFromTable(const QString &nick)
{
    if (IOyunMasasiYuzeyKancalari *o = oda())
        o->ozelSohbetAc(nick);
    else
        OdaYokIpucu();
}

void TOyunMasasiYuzey::ToggleRoomTabBar()
{
    if (IOyunMasasiYuzeyKancalari *o = oda())
        o->odaSekmeleriniAcKapa();
    SolUstImageAyarla();
}

// ================================================================ table menu

void TOyunMasasiYuzey::ShowTableMenu(int withHide)
{
    if (!m_masaMenusu)
        return;
    m_sohbetPaneli->OdagiBirak();
    HideSurfacePopupsExcept(m_masaMenusu->panel());
    m_masaMenusu->Goster(withHide == 0);
    // The room's tab headers shown with the menu are in its Tab round: from them the keyboard
    // reaches the room, its private chats and the messenger. The key whose press opened the menu
    // gets the keyboard back when it closes, also when a row's dialog closed it.
    if (m_panelKatmani) {
        m_panelKatmani->ortenPanelinYanindakiler(m_masaMenusu->panel(), oda() ? oda()->odaSekmeSeridi() : nullptr);
        m_panelKatmani->ortenPaneliAcan(m_masaMenusu->panel(), m_masaMenusuAcan);
    }
}

void TOyunMasasiYuzey::ToggleTableMenu()
{
    if (!m_masaMenusu)
        return;
    if (!m_masaMenusu->acik()) {
        ShowTableMenu(0);
    } else {
        MenuyuKapat(false);
        m_masaMenusu->Gizle();
    }
}

bool TOyunMasasiYuzey::masaMenusuAcik() const { return m_masaMenusu && m_masaMenusu->acik(); }
bool TOyunMasasiYuzey::masaMenusuGizleSatiriVar() const { return m_masaMenusu && m_masaMenusu->gizleSatiriVar(); }

void TOyunMasasiYuzey::MenuyuKapat(bool hepsi)
{
    // Closing everything brings the table up first; while another page of the room lies over
    // the table, nothing of it is touched.
    if (hepsi)
        MasaSekmesineGec();
    if (!masaSekmesiAktif())
        return;
    if (hepsi && sohbetAcik())
        CloseTableChat(true);
    if (odaSekmeleriGosterimde()) {
        oda()->odaSekmeleriniAcKapa();
        SolUstImageAyarla();
    }
    if (m_masaMenusu)
        m_masaMenusu->Gizle();
}

void TOyunMasasiYuzey::HandleSurfaceButtonClick(int index)
{
    switch (index) {
    case 2:
        m_sohbetPaneli->FiltresizTiklandi();
        break;
    case 20:
        if (m_kameralar)
            m_kameralar->HandleOpenCameraToTable();
        break;
    case 21:
        if (m_kameralar)
            m_kameralar->KameraTestClick();
        break;
    case 3:
        m_sohbetPaneli->SikayetTiklandi();
        break;
    case 4:
        ToggleQuickMessageMenu();
        break;
    case 5:
        m_masaMenusu->Gizle();
        break;
    case 6:
        MasadanAyril(true, QString());
        break;
    case 7:
        MenuyuKapat(false);
        if (!m_baglanti || m_baglanti->MasaSahibimiyim() == 0)
            Ipucu(GetUiText(496), 3000, 1);
        else if (m_baglanti->BenMisafirmiyim())
            Ipucu(GetUiText(170), 3000, 1);
        else if (IOyunMasasiYuzeyKancalari *o = oda())
            o->davetEt();
        else
            OdaYokIpucu();
        break;
    case 8:
        MenuyuKapat(false);
        if (IOyunMasasiYuzeyKancalari *o = oda())
            o->oyunOzellikleriAc();
        else
            OyunOzellikleriGoster();
        break;
    case 9:
        MenuyuKapat(false);
        if (IOyunMasasiYuzeyKancalari *o = oda())
            o->masaOzellikleriAc();
        else
            OdaYokIpucu();
        break;
    default:
        if (index >= 10 && index <= 16)
            QuickMessageChosen(index - 9);
        break;
    }
}

void TOyunMasasiYuzey::BackTusunaBasildi()
{
    const bool sekmeler = odaSekmeleriGosterimde();
    if (sohbetAcik())
        CloseTableChat(true);
    else if (masaMenusuAcik() && m_masaMenusu->gizleSatiri() && !sekmeler)
        m_masaMenusu->Gizle();
    else
        ToggleRoomTabBar();
}

void TOyunMasasiYuzey::WindowsKapataBasildi()
{
    MasaSekmesineGec();
    if (sohbetAcik())
        CloseTableChat(true);
    else
        ToggleTableMenu();
}

// ================================================================ badges, player menu, actions

void TOyunMasasiYuzey::HandleBadgeClick(uint8_t s)
{
    TSkorNick *r = skorNick(s);
    if (!r || !m_baglanti)
        return;
    const uint8_t gercek = EkraniGercekYereCevir(s);
    const QString nick = NickVer(gercek);
    if (nick.isEmpty()) {
        // A seat the running game keeps for its dropped player: the service would refuse any
        // other sitter in these words, so nothing is asked of it.
        if (const QString tutulan = RozetinTutulanNicki(s); !tutulan.isEmpty() && tutulan != m_baglanti->Nickim()) {
            Ipucu(GetUiText(445), 4000, 1);
            return;
        }
        // No seat change in the middle of a camera conversation: someone the player watches or
        // who watches him would lose the picture.
        if (OyuncuMuyum() && m_kameralar && m_kameralar->IzledigimveyaIzleyenVarMi()) {
            Ipucu(GetUiText(506), 3000, 1);
            return;
        }
        const bool geriGelme = m_baglanti->DusupGeriGelmeVar(m_masano, gercek);
        if (GetOyunBasladi() && OyuncuMuyum()) {
            Ipucu(GetUiText(449) + QLatin1Char('!'), 4000, 1);
            return;
        }
        QString red;
        if (geriGelme || CheckPointLimit(m_baglanti->Puanim(), red, m_masaOzellik.puansinir)) {
            m_sonIpucu = GetUiText(271);
            if (TDmMyDialog *d = dialogModulu())
                d->MyShowHint(GetUiText(271), 1);
            m_baglanti->OturmaIstegiGonder(m_masano, gercek);
        } else {
            Ipucu(red + QLatin1Char('!'), 4000, 1);
        }
        return;
    }
    if (nick == m_baglanti->Nickim()) {
        if (!m_baglanti->BenMisafirmiyim())
            ShowNickMenu(nick);
        return;
    }
    const bool menu = m_baglanti->MasaSahibimiyim() != 0 ||
                      (!m_baglanti->BenMisafirmiyim() && OyuncuMuyum() && GameProtocolLevel(m_oyunNo) > 1 &&
                       !SeatHasGift(gercek));
    if (menu) {
        ShowNickMenu(nick);
    } else {
        CloseTableChat(true);
        OpenPrivateChatFromTable(nick);
    }
}

void TOyunMasasiYuzey::ShowNickMenu(const QString &nick) { m_oyuncuMenusu->Goster(nick); }

void TOyunMasasiYuzey::OylamaileAtSor(const QString &Nick) { m_oyuncuMenusu->OylamaSor(Nick); }

void TOyunMasasiYuzey::OylamaileAtCevapGeldi(const QString &cevapstr) { m_oyuncuMenusu->OylamaCevabiGeldi(cevapstr); }

void TOyunMasasiYuzey::oyuncuMenusuOzelSohbet(const QString &nick)
{
    CloseTableChat(true);
    OpenPrivateChatFromTable(nick);
}

void TOyunMasasiYuzey::oyuncuMenusuPuanim()
{
    if (IOyunMasasiYuzeyKancalari *o = oda())
        o->puanimGoster();
    else
        OdaYokIpucu();
}

void TOyunMasasiYuzey::oyuncuMenusuIkon()
{
    if (IOyunMasasiYuzeyKancalari *o = oda())
        o->ikonDegistir();
    else
        OdaYokIpucu();
}

void TOyunMasasiYuzey::oyuncuMenusuSuperOl()
{
    if (IOyunMasasiYuzeyKancalari *o = oda())
        o->superOlunGoster();
    else
        Ipucu(GetUiText(162), 4000, 3);
}
