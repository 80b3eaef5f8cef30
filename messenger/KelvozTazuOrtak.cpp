/*
 * Builds the messenger panel and keeps its pages in step with the session. The session's Degisti
 * signal leads to guncelle, which shows either the status screen or the page chosen in m_tab;
 * OlayGeldi leads to olay, which passes each event to the chats' and offers' handlers before the
 * panel's own cases. Clicks go the other way, through the tab headers and the own-nick menu to the
 * session or the shell. Several answers are matched to their request by a waiting toast or a
 * running clock, so those must be set before the request goes out.
 */
#include "messenger/KelvozTazuOrtak.h"

#include "common/Rounding.h"
#include "common/UyariSiniri.h"
#include "messenger/LyBaglantiMesajlari.h"
#include "messenger/LyOzeller.h"
#include "messenger/LyKisiEkle.h"
#include "messenger/LyTeklifler.h"
#include "messenger/MessengerLog.h"
#include "messenger/MessengerMetinleri.h"
#include "messenger/MsnListe.h"
#include "messenger/MsnYuzeyDialogu.h"
#include "ui/controls/PlatformServices.h"
#include "messenger/MyPopUp.h"
#include "messenger/RecNickimBaslik.h"
#include "messenger/frGizlilik.h"
#include "ui/plus/DialogYonetici.h"
#include "ui/plus/Ekran.h"
#include "ui/base/Erisilebilirlik.h"
#include "ui/base/LabelWidget.h"
#include "ui/base/RectWidget.h"
#include "ui/controls/frTabBaslik.h"
#include "ui/plus/frShowMsgDialogPlus.h"

#include <QRandomGenerator>
#include <QTimer>

#include <cmath>

// The index given to the header is the page number that a click hands to HandleMainTabSelected.
// The caption is cut to 10 characters; the object name is not.
TMyButtonRect *TKelvozTazuOrtak::anaSekme(const QString &ad, const QString &yazi, int indis)
{
    auto *t = new TMyButtonRect(yazi.left(10), ad, indis, TMyButtonRectTur::brtTabBaslik, LyAnaTabBasliklar,
                                ui::Align::None, Qt::AlignCenter, RoundToInt(13 * m_ayar.s), 0,
                                TfrTabBaslik::BaslikRenk, TfrTabBaslik::BaslikSeciliRenk, TfrTabBaslik::BaslikMesajRenk,
                                [this](QObject *, int i, const QString &) { HandleMainTabSelected(i); }, false, true,
                                QString());
    if (m_sekmeCizgisi)
        m_sekmeCizgisi->raise(); // the underline lies over the headers' feet
    return t;
}

// The order matters: the session comes before the widgets that show its model, and the connection
// starts only when everything that listens to it is in place.
TKelvozTazuOrtak::TKelvozTazuOrtak(QWidget *zemin, Ayarlar ayarlar, std::unique_ptr<IMessengerKabuk> kabuk)
    : QWidget(zemin), m_ayar(std::move(ayarlar)), m_kabuk(std::move(kabuk))
{
    setObjectName(QStringLiteral("KelvozTazuOrtak"));
    setAccessibleName(Msn(1));
    const double s = m_ayar.s;
    // The session keeps a reference to the shell object, which this panel owns, so m_kabuk has to
    // outlive it.
    m_oturum = std::make_unique<TMessengerOturumu>(m_ayar.nick, m_ayar.parola, m_ayar.kamera, m_ayar.platform,
                                                   *m_kabuk, m_ayar.sureler);
    m_oturum->Liste().setOlcek(s);

    LyAnaTabBasliklar = new QWidget(this);
    LyAnaTabBasliklar->setObjectName(QStringLiteral("frmsnTabBaslik"));
    // The messenger's own pages reach assistive technology as a page tab list of their own.
    LyAnaTabBasliklar->setAccessibleName(QStringLiteral("Daduzi sekmeleri"));
    {
        ui::ErisimTanimi t;
        t.rol = QAccessible::PageTabList;
        ui::erisimTanimla(LyAnaTabBasliklar, std::move(t));
    }
    m_sekmeZemini = new ui::RectWidget(LyAnaTabBasliklar);
    m_sekmeZemini->setObjectName(QStringLiteral("RecZemin"));
    m_sekmeZemini->setFillColor(TfrTabBaslik::ZeminRenk);
    m_sekmeCizgisi = new ui::RectWidget(LyAnaTabBasliklar);
    m_sekmeCizgisi->setObjectName(QStringLiteral("RecAltCizgi"));
    m_sekmeCizgisi->setFillColor(TfrTabBaslik::CizgiRenk);
    m_tab1 = anaSekme(QStringLiteral("msnTab1"), Msn(1), 1);
    m_tab2 = anaSekme(QStringLiteral("msnTab2"), Msn(2), 2);
    m_tab1->SetSeciliyim(true);
    // The room's tab of the messenger carries "Daduzi" as well: this one is named by its page.
    m_tab1->setAccessibleName(Msn(1) + QLatin1Char(' ') + Msn(62));

    LyListemTabi = new QWidget(this);
    LyListemTabi->setObjectName(QStringLiteral("LyListemTabi"));
    LyListemTabi->setAccessibleName(Msn(1));
    // Left empty when the panel may not be closed, and handed to the header like that. The raw
    // pointer in the callback is good for as long as the panel lives, since the panel owns the
    // shell object.
    std::function<void()> kapat;
    if (m_ayar.kapatilabilir)
        kapat = [k = m_kabuk.get()] { k->PaneliKapat(); };
    RecNickimBaslik = new TRecNickimBaslik(LyListemTabi, s, [this] { KendiMenuAc(); }, std::move(kapat));
    RecNickimBaslik->setNick(m_oturum->Nickim());
    MsnListe = new TMsnListe(LyListemTabi, m_oturum->Liste(), *this, !m_ayar.mobil);

    LyKisiEkle = new QWidget(this);
    LyKisiEkle->setObjectName(QStringLiteral("LyKisiEkle"));
    LyKisiEkle->setAccessibleName(Msn(2));
    LyKisiEkle->hide();
    // The chats' context and tab first: the offers' pages keep the context's pointer.
    eylemleriKur();
    tekliflerKur();
    LyBaglantiMesajlari = new TLyBaglantiMesajlari(this, s, [this] { m_oturum->TekrarBaglan(); });

    // Connected once all the pages exist, because guncelle touches them without asking, and before
    // the connection starts, so that its first status is not missed.
    connect(m_oturum.get(), &TMessengerOturumu::Degisti, this, [this] { guncelle(); });
    connect(m_oturum.get(), &TMessengerOturumu::OlayGeldi, this, [this](const TMessengerOlayi &o) { olay(o); });
    if (zemin)
        setGeometry(zemin->rect());
    // Called directly because Qt holds back the resize event of a widget that is not shown yet,
    // and without a parent no geometry was set at all.
    yerlesim();
    m_oturum->BaglanmayaBasla();
}

// Qt frees child widgets only in the base class's destructor, after members such as the session
// are gone. The children that still need the session or the dialogs are therefore deleted here by
// hand, and the order of the steps is part of the design.
TKelvozTazuOrtak::~TKelvozTazuOrtak()
{
    // The connection goes first: no report reaches the widgets below.
    disconnect(m_oturum.get(), nullptr, this, nullptr);
    m_beklemeler.clear(); // no wait ends on a panel going down
    delete LyOzeller; // the chats tell the contacts they stopped typing while the connection is up
    // Cleared at once, since other methods test this pointer before they use the chats, and some
    // could still be called by the steps below.
    LyOzeller = nullptr;
    m_kamera = nullptr;
    // From here on the module reports nothing more and its connect threads have been joined.
    m_oturum->Yonetici().destroyProc();
    m_ekran.reset(); // the Plus dialogs go before the pages they lie on
    m_kameraSahibi.reset(); // after the chats and the camera test, which take their views off it
    delete MsnListe; // detaches from the model before the model goes
    MsnListe = nullptr;
}

bool TKelvozTazuOrtak::DurumEkraniGorunur() const { return !LyBaglantiMesajlari->isHidden(); }

TfrGizlilik *TKelvozTazuOrtak::Gizlilik() const { return m_gizlilik.data(); }

void TKelvozTazuOrtak::BaslikTiklandi(TMsnListeBaslik &baslik) { m_oturum->GrupTiklandi(baslik); }

bool TKelvozTazuOrtak::MsnDisiPopupYokEt() { return RecNickimBaslik && RecNickimBaslik->popUpYokEt(); }

void TKelvozTazuOrtak::resizeEvent(QResizeEvent *) { yerlesim(); }

// Places everything by hand from the scale. At scale 1 the header strip is 30 high and the tabs
// are 77 wide with gaps of 3 and a margin of 2, so the first starts at x 2, the second at 82 and
// the next slot at 162.
void TKelvozTazuOrtak::yerlesim()
{
    const double s = m_ayar.s;
    const int tabH = RoundToInt(30 * s);
    LyAnaTabBasliklar->setGeometry(0, 0, width(), tabH);
    const int tw = RoundToInt(77 * s), gap = RoundToInt(3 * s), m = RoundToInt(2 * s);
    m_tab1->setGeometry(m, m, tw, tabH - m);
    m_tab2->setGeometry(m + tw + gap, m, tw, tabH - m);
    m_sekmeZemini->setGeometry(LyAnaTabBasliklar->rect());
    const int cizgi = RoundToInt(5 * s);
    m_sekmeCizgisi->setGeometry(0, tabH - cizgi, width(), cizgi);
    // The body is what the strip leaves, never below zero, so that a panel smaller than its
    // headers gives an empty page and not a negative size.
    const QRect govde(0, tabH, width(), std::max(0, height() - tabH));
    LyListemTabi->setGeometry(govde);
    LyKisiEkle->setGeometry(govde);
    if (LyOzeller)
        LyOzeller->setGeometry(govde);
    // The chats' tab takes the third slot while it shows; the offers' tab follows it.
    int slot = 2;
    // The slot is used and then raised, so with the chats' tab shown the offers' tab lands at x
    // 242 at scale 1. With it hidden the offers' tab moves up to 162.
    if (m_tab3 && !m_tab3->isHidden())
        m_tab3->setGeometry(m + slot++ * (tw + gap), m, tw, tabH - m);
    if (m_kisiEkleSayfasi)
        m_kisiEkleSayfasi->setGeometry(LyKisiEkle->rect());
    if (LyTeklifler)
        LyTeklifler->setGeometry(govde);
    if (m_tab4)
        m_tab4->setGeometry(m + slot * (tw + gap), m, tw, tabH - m);
    // The status screen covers the whole panel, header strip included, because no page can be used
    // while it shows.
    LyBaglantiMesajlari->setGeometry(rect());
    const int nh = RoundToInt(36 * s);
    RecNickimBaslik->setGeometry(0, 0, LyListemTabi->width(), nh);
    MsnListe->setGeometry(0, nh, LyListemTabi->width(), std::max(0, LyListemTabi->height() - nh));
}

// Only this method decides which page is seen. Outside the main screen every page and the strip
// are hidden, but m_tab keeps its value, so the chosen page returns with the main screen.
void TKelvozTazuOrtak::guncelle()
{
    const bool ana = m_oturum->Ekran() == TMessengerOturumu::TEkranTuru::Ana;
    LyBaglantiMesajlari->Goster(m_oturum->DurumYazisi(), m_oturum->TekrarBaglanGorunur());
    LyBaglantiMesajlari->setVisible(!ana);
    LyAnaTabBasliklar->setVisible(ana);
    LyListemTabi->setVisible(ana && m_tab == 1);
    LyKisiEkle->setVisible(ana && m_tab == 2);
    if (LyOzeller)
        LyOzeller->setVisible(ana && m_tab == 3);
    if (LyTeklifler)
        LyTeklifler->setVisible(ana && m_tab == 4 && m_tab4);
    // The own-nick header is filled only on the main screen; until then it keeps what it showed
    // last.
    if (ana) {
        const TKendiBilgim &k = m_oturum->KendiBilgim();
        RecNickimBaslik->setNick(m_oturum->Nickim());
        RecNickimBaslik->setYasCinsiyetResimSehir(k.yas, k.cinsiyet, k.resmiVar, k.sehir);
        RecNickimBaslik->setParali(k.parali);
        RecNickimBaslik->setOnlineDurum(m_oturum->getOnlineDurum());
    }
}

// The chats and the offers see every event first, also the ones handled below, so a case here adds
// to their work and does not replace it.
void TKelvozTazuOrtak::olay(const TMessengerOlayi &o)
{
    ozelOlay(o);
    teklifOlayi(o);
    switch (o.kod) {
    case 0: // the drop: the boxes went with every Plus dialog, and the ones waiting go too
        m_beklemeler.clear(); // the notes went with the dialogs; the status screen tells the drop
        m_zamaniGecenler.clear();
        m_bekleyenOffline.clear();
        // The text of the shown box goes as well, so no message of the old connection is left for
        // a later one to show.
        m_offlineMesaji.clear();
        RecNickimBaslik->popUpYokEt();
        MsnListe->PopUpYokEt();
        // A line check still open is forgotten, so its answer cannot be measured across a
        // reconnect.
        m_hatKontrolZaman.invalidate();
        HandleMainTabSelected(1);
        break;
    case 68: {
        // Only while its waiting toast still shows; the page goes on the toast's surface.
        TDialogYonetici *y = m_ekran->getDialogYonetici();
        // The surface is looked up while the toast still exists; after BuIdliyiYokEt its id would
        // lead nowhere. That call comes first in the test below, so an answer without exactly
        // three numbers still takes the waiting toast away.
        QWidget *zemin = y->getParent(QStringLiteral("GizlilikHint"));
        if (!y->BuIdliyiYokEt(QStringLiteral("GizlilikHint")) || !zemin || o.sayilar.size() != 3)
            break;
        // The page knows nothing of the session: its three values come back through this callback
        // and are sent from here.
        auto *g = new TfrGizlilik(nullptr, m_ayar.s, uint8_t(o.sayilar[0]), uint8_t(o.sayilar[1]),
                                  uint8_t(o.sayilar[2]), [this](uint8_t gg, uint8_t a, uint8_t h) {
                                      m_oturum->Gonder(MsnPaket::GizlilikKaydet(gg, a, h));
                                  });
        yuzeydeGoster(zemin, QStringLiteral("frGYuzeyDialogPlus"), g);
        m_gizlilik = g;
        break;
    }
    case 85: {
        // The line check's answer replaces its waiting toast (same id); an answer nobody asked
        // for is dropped.
        if (!m_hatKontrolZaman.isValid())
            break;
        // Nanoseconds turned into rounded milliseconds: 12600000 ns is 12.6 and shows as 13.
        const qint64 ms = std::llround(double(m_hatKontrolZaman.nsecsElapsed()) / 1e6);
        // Ends the check, so a second answer to the same request is dropped by the test above.
        m_hatKontrolZaman.invalidate();
        toast(LyListemTabi, QStringLiteral("HatKontrol"),
              Msn(109) + QLatin1Char(':') + QString::number(ms) + QLatin1Char(' ') + Msn(110), 7000);
        break;
    }
    case 74: {
        // An offline message from someone who is not a friend: a message box on the list tab, one
        // at a time.
        const TMsnListeSatir *satir = m_oturum->Liste().BuKullaniciyiBul(o.nick);
        // A sender whose row lies under header 1 gets no box here. One under another header, or
        // without a row at all, does; an empty nick is ignored.
        if ((satir && satir->getUstBaslikID() == 1) || o.nick.isEmpty())
            break;
        // Gives "nick : text", two spaces and the event's first extra text. value(0) yields an
        // empty string when there is none.
        offlineMesajiBeklet(o.nick + QStringLiteral(" : ") + o.metin + QStringLiteral("  ") + o.metinler.value(0));
        break;
    }
    default:
        break;
    }
}

TfrShowMsgDialogPlus *TKelvozTazuOrtak::OfflineKutusu() const { return m_offlineKutusu.data(); }

// With 2 waiting, the line "(2 mesaj daha var)" follows the message; with none, the message stands
// alone.
QString TKelvozTazuOrtak::OfflineKutuYazisi(const QString &mesaj, int bekleyen)
{
    if (bekleyen <= 0)
        return mesaj;
    return mesaj + QStringLiteral("\n(") + QString::number(bekleyen) + QStringLiteral(" mesaj daha var)");
}

void TKelvozTazuOrtak::offlineMesajiBeklet(const QString &mesaj)
{
    // The limit counts the waiting messages only, not the one on screen. Past it the newest is
    // dropped, so the earlier ones keep their turn.
    if (int(m_bekleyenOffline.size()) >= kEnFazlaBekleyenOffline) {
        qCWarningSinirli(lcMessenger) << "A stranger's offline message past the" << kEnFazlaBekleyenOffline
                                      << "waiting ones was dropped";
        return;
    }
    m_bekleyenOffline.push_back(mesaj);
    // With no box up, the message just queued is shown at once, through the same path as all the
    // others. Otherwise only the count in the open box changes.
    if (!m_offlineKutusu) {
        offlineKutusuGoster();
        return;
    }
    offlineSayisiniYaz();
}

void TKelvozTazuOrtak::offlineSayisiniYaz()
{
    TfrShowMsgDialogPlus *k = m_offlineKutusu.data();
    if (!k || !k->LMesaj)
        return;
    k->LMesaj->setText(OfflineKutuYazisi(m_offlineMesaji, BekleyenOfflineAdet()));
    // The count's line needs a taller box than the message box's own.
    if (BekleyenOfflineAdet() > 0 && k->hOran < kOfflineKutuHOran) {
        // Done once for a box: after this the test above fails, and further messages change only
        // the text.
        k->hOran = kOfflineKutuHOran;
        k->OrientationChanged(true);
    }
}

void TKelvozTazuOrtak::offlineKutusuGoster()
{
    if (m_offlineKutusu || m_bekleyenOffline.empty() || !m_ekran)
        return;
    // Taken off the queue before the count is written, so the number shown covers only the
    // messages still to come.
    m_offlineMesaji = m_bekleyenOffline.front();
    m_bekleyenOffline.pop_front();
    // A changing id, from xHint0 to xHint9999, makes it unlikely that a new box shares one with a
    // box still on its way out.
    const QString id = QStringLiteral("xHint") + QString::number(QRandomGenerator::global()->bounded(10000));
    // Answered or timed out: the next one shows on the next turn, once this box is on its way out.
    QPointer<TKelvozTazuOrtak> ben(this);
    // The callback and the timer it starts may both run after the panel is gone, so each tests the
    // weak pointer for itself.
    m_offlineKutusu = new TfrShowMsgDialogPlus(
        LyListemTabi, id, m_ekran.get(), m_offlineMesaji, 29000,
        [ben](const QString &) {
            if (ben)
                QTimer::singleShot(0, ben, [ben] {
                    if (ben)
                        ben->offlineKutusuGoster();
                });
        },
        true, hintIcinEkranWOran(), 0, this);
    offlineSayisiniYaz();
}

// The one way to change the page, for clicks and for the drop alike. An index outside 1 to 4, or
// one whose tab is hidden or was not made, leaves everything as it is.
void TKelvozTazuOrtak::HandleMainTabSelected(int indis)
{
    if (indis < 1 || indis > 4 || (indis == 3 && m_tab3->isHidden()) || (indis == 4 && !m_tab4))
        return;
    // The keyboard and the open popups belong to the page being left, so they go before the
    // change.
    if (m_ekran)
        m_ekran->KlavyeYokEtOrtak();
    RecNickimBaslik->popUpYokEt();
    MsnListe->PopUpYokEt();
    if (LyOzeller)
        LyOzeller->PopupYokEt();
    // Must be set before guncelle below, which reads it to choose the visible page.
    m_tab = indis;
    m_tab1->SetSeciliyim(indis == 1);
    m_tab2->SetSeciliyim(indis == 2);
    m_tab3->SetSeciliyim(indis == 3);
    if (m_tab4) {
        m_tab4->SetSeciliyim(indis == 4);
        if (indis == 4) {
            // Opening the offers counts as having seen them, so the header's mark for something
            // new is taken off.
            m_tab4->SetMesajGeldi(false);
            LyTeklifler->GorunurOlduBarlariAyarla();
        }
    }
    guncelle();
    if (indis == 1)
        MsnListe->GorunurOlduBarlariAyarla();
    // After guncelle, so that the chats' page has its visibility set before it scrolls and brings
    // up its form.
    if (indis == 3 && LyOzeller) {
        LyOzeller->EkrandakiYaziAlaniSonaKaydir();
        LyOzeller->EkrandaFormVarIseGoster();
    }
}

// The entries depend on the platform: seven on a Windows desktop, five on a mobile system other
// than Windows. Their positions shift with that, so KendiMenuSecildi compares texts, not indexes.
QStringList TKelvozTazuOrtak::KendiMenuSecenekleri() const
{
    QStringList l{Msn(47), Msn(95), Msn(48), Msn(50)};
    if (m_ayar.windows)
        l << Msn(70);
    l << Msn(108);
    if (!m_ayar.mobil)
        l << Msn(93);
    return l;
}

void TKelvozTazuOrtak::KendiMenuAc()
{
    // When this closes a popup of the list, the click is used up and the menu stays shut until the
    // next one.
    if (MsnListe->PopUpYokEt())
        return;
    RecNickimBaslik->popUpOlusturGoster(
        [this](QObject *, int indis, const QString &yazi) {
            // The entries of these popups are numbered from 800, so other indexes are not a choice
            // from the menu.
            if (indis < 800 || indis > 829)
                return;
            KendiMenuSecildi(yazi);
        },
        KendiMenuSecenekleri(), -1);
}

void TKelvozTazuOrtak::KendiMenuSecildi(const QString &secim)
{
    RecNickimBaslik->popUpGizle();
    if (secim == Msn(47)) {
        // The status list uses the header's popup as well, so it is handed over as a callback for
        // when the old menu has been dealt with, and not opened on top of it.
        RecNickimBaslik->PopupYokEtTimerdan([this](int) { DurumListesiAc(); }, 1);
        return;
    }
    RecNickimBaslik->PopupYokEtTimerdan(nullptr, 0);
    if (secim == Msn(50)) {
        // The toast must be up before the request goes out: event 68 opens the privacy page only
        // if it finds this id, and on the surface that the toast lay on.
        bekleToast(LyListemTabi, QStringLiteral("GizlilikHint"), Msn(22) + QStringLiteral("..."));
        m_oturum->GizlilikIste();
    } else if (secim == Msn(70)) {
        yuzeydeGoster(LyListemTabi, QStringLiteral("frBAYuzeyDialogPlus"),
                      new TfrBaslatmaAyari(nullptr, m_ayar.s,
                                           m_ayar.mobil ? QString() : TfrBaslatmaAyari::BaslatmaDosyasi()));
    } else if (secim == Msn(108)) {
        // Unanswered, no check waits any more: a late answer is dropped.
        bekleToast(LyListemTabi, QStringLiteral("HatKontrol"), Msn(22) + QStringLiteral("..."),
                   [this] { m_hatKontrolZaman.invalidate(); });
        // Started right before the request, so the time shown is that of the round trip. A running
        // clock is also what lets event 85 through.
        m_hatKontrolZaman.start();
        m_oturum->HatKontrol();
    } else if (secim == Msn(95)) {
        m_kabuk->KameraTestiAc(LyListemTabi);
    } else if (secim == Msn(48)) {
        if (m_oturum->getParali())
            ResimIste(m_oturum->Nickim(), 1, LyListemTabi);
        else
            toast(LyListemTabi, QStringLiteral("ResmimYokHint"), Msn(52), 6000);
    } else if (secim == Msn(93)) {
        if (!m_kabuk->AdresAc(YardimAdresi()))
            toast(LyListemTabi, QStringLiteral("AdresAcilamadi"), AdresAcilamadiMetni(), 6000);
    }
}

// Places a frame as a dialog on the given surface and lets it close itself. The closing callback
// tests both sides, since the frame may be freed first and the destructor resets m_ekran while
// frames may still be open.
template <class T> void TKelvozTazuOrtak::yuzeydeGoster(QWidget *zemin, const QString &id, T *cerceve)
{
    QPointer<T> p(cerceve);
    cerceve->setKapatProc([this, p] {
        if (m_ekran && p)
            m_ekran->YuzeyDialogPlusKapat(p);
    });
    MsnYuzeyeKoy(zemin, id, m_ekran.get(), cerceve, ztZeminTiklanamaz);
    cerceve->show();
}

void TKelvozTazuOrtak::DurumListesiAc()
{
    const uint8_t d = m_oturum->getOnlineDurum();
    // Finds the entry to mark, the reverse of the table in DurumSecildi: status 3, 4 and 5 mark
    // entries 1, 2 and 3, while 2 and below mark entry 0.
    const int isaret = d <= 2 ? 0 : d - 2;
    RecNickimBaslik->popUpOlusturGoster(
        [this](QObject *, int indis, const QString &) {
            if (indis < 800 || indis > 803)
                return;
            DurumSecildi(indis - 800);
        },
        {Msn(85), Msn(86), Msn(87), Msn(88)}, isaret);
}

void TKelvozTazuOrtak::DurumSecildi(int indis)
{
    // Status sent for each entry of the list. It is not index plus one: 2 is left out, so entry 1
    // sends 3.
    static const uint8_t durumlar[] = {1, 3, 4, 5};
    if (indis < 0 || indis > 3)
        return;
    RecNickimBaslik->popUpGizle();
    RecNickimBaslik->PopupYokEtTimerdan(nullptr, 0);
    m_oturum->DurumSec(durumlar[indis]);
    // Read back from the session and not taken from the table, so the header shows the status the
    // session really holds.
    RecNickimBaslik->setOnlineDurum(m_oturum->getOnlineDurum());
}
