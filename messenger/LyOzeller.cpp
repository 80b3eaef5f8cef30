/*
 * Keeps three things in step: the list of open chats, their headers in the tab strip and the chat
 * on screen. Ekle makes the chat window and its header together, and Kapat removes both and tells
 * the panel once no header is left. A selection in the strip comes back through ChatTabSelected,
 * which hides the chat shown before and shows the new one. Incoming lines and notices find their
 * chat by a walk through the list, by id or nick, and are dropped when no chat matches.
 */
#include "messenger/LyOzeller.h"

#include "common/Rounding.h"
#include "messenger/MessengerDurumMetinleri.h"
#include "messenger/MessengerLog.h"
#include "messenger/frmMesajGeldiYanSon.h"
#include "messenger/frmOzel.h"
#include "ui/controls/frTabBaslik.h"
#include "ui/plus/Ekran.h"

#include <QApplication>

const QString &TLyOzeller::MesajinizVar()
{
    static const QString t = GetMessengerStatusText(9, 1);
    return t;
}

TLyOzeller::TLyOzeller(QWidget *zemin, const TLyOzelOrtam &ortam, int anaIndis, int maxBoy, ILyOzellerSahibi &sahip)
    : QWidget(zemin), m_ortam(ortam), anaTabBaslikIndis(anaIndis), maxMesajBoyu(maxBoy), m_sahip(sahip)
{
    setObjectName(QStringLiteral("LyOzeller"));
    setAccessibleName(QStringLiteral("Özeller"));
    const double s = m_ortam.s;
    LyAnaTabBasliklar = new QWidget(this);
    LyAnaTabBasliklar->setObjectName(QStringLiteral("LyAnaTabBasliklar"));
    LyAnaTabBasliklar->setAccessibleName(QStringLiteral("Sohbet sekmeleri"));
    m_govde = new QWidget(this);
    m_govde->setObjectName(QStringLiteral("LyOzellerGovde"));
    m_govde->setAccessibleName(QStringLiteral("Sohbetler"));
    KapatTimer.setSingleShot(true);
    KapatTimer.setInterval(1);
    // GID is read when the timer fires, so KapatTimerdan has to set it before the start.
    connect(&KapatTimer, &QTimer::timeout, this, [this] { Kapat(GID, true); });
    m_tabBaslik = new TfrTabBaslik(QStringLiteral("frTabBOzeller"), LyAnaTabBasliklar, 77 * s, 3 * s, 5 * s, 2 * s,
                                   RoundToInt(13 * s), 10,
                                   [this](QObject *sender, int, const QString &) { ChatTabSelected(sender); });
    m_tabBaslik->setAccessibleName(QStringLiteral("Sohbet sekmeleri"));
    if (!m_ortam.mobil)
        m_tabBaslik->setBasildiProc([this](QObject *sender, int, const QString &) { ChatTabPressed(sender); });
    if (zemin)
        setGeometry(zemin->rect());
    // Qt holds back the resize event of a widget that is not visible yet, so the first layout is
    // made by hand.
    yerlesim();
    hide();
}

TLyOzeller::~TLyOzeller()
{
    ekrandaki = nullptr;
    if (frmMesajGeldiYanSon)
        delete frmMesajGeldiYanSon.data();
    KapatTimer.stop();
    // The chats are deleted here and not left to QWidget's destructor, which runs when members
    // such as liste are already gone. The list is emptied first and a copy is walked, so nothing
    // called while a chat dies can find a half-deleted one in it.
    const QList<TLyOzel *> kopya = liste;
    liste.clear();
    for (TLyOzel *l : kopya) {
        l->setListedenCikarttim();
        delete l;
    }
}

void TLyOzeller::resizeEvent(QResizeEvent *) { yerlesim(); }

void TLyOzeller::yerlesim()
{
    // With a scale of 1.5 and a height of 600 the strip takes 60 and the body 540. A set lower
    // than its strip gets a body of height 0, not a negative one.
    const int h = RoundToInt(40 * m_ortam.s);
    LyAnaTabBasliklar->setGeometry(0, 0, width(), h);
    m_tabBaslik->setGeometry(LyAnaTabBasliklar->rect());
    m_govde->setGeometry(0, h, width(), std::max(0, height() - h));
    for (TLyOzel *l : liste)
        if (!l->FormuVarMi())
            l->setGeometry(m_govde->rect());
}

QWidget *TLyOzeller::AktifPencere() const { return m_aktifPencere ? m_aktifPencere() : QApplication::activeWindow(); }

QWidget *TLyOzeller::ActiveChatForm() const
{
    QWidget *aktif = AktifPencere();
    if (!aktif)
        return nullptr;
    for (TLyOzel *l : liste)
        if (l->Form() && l->Form() == aktif)
            return l->Form();
    return nullptr;
}

bool TLyOzeller::Ekle(const QString &kullaniciadi, const QString &id, const QString &aciklama, int SeciliYap)
{
    bool sonuc = false;
    // The strip decides by id whether the chat is already open. For an open one no window is made
    // and the result is false, but the marking at the end still runs.
    if (!m_tabBaslik->BuBaslikVarMiTekilID(id, quint8(SeciliYap))) {
        sonuc = true;
        // Taken before the new window exists, because opening that window can change which form is
        // active.
        QPointer<QWidget> oncekiAktif;
        if (!m_ortam.mobil)
            oncekiAktif = ActiveChatForm();
        TLyOzelOrtam o = m_ortam;
        o.etkinlestirmeden = SeciliYap == 2;
        const auto [parali, durum] = m_sahip.SatirBilgisi(id);
        o.parali = parali;
        o.durum = durum;
        auto *l = new TLyOzel(id, kullaniciadi, aciklama, m_govde, this, o, maxMesajBoyu, m_sahip);
        // The chat has to be in the list before its header is added: ChatTabSelected looks it up
        // there when the strip reports a selection.
        liste.push_back(l);
        // The first chat is selected whatever was asked, so the two later tests for 2 fail for it.
        // etkinlestirmeden was set from the value asked for, so a first chat opened with 2 still
        // carries it.
        if (liste.size() == 1)
            SeciliYap = 1;
        m_tabBaslik->BaslikEkle(kullaniciadi, quint8(SeciliYap), -1, TfrTabBaslik::NoNumber, false, id);
        if (SeciliYap == 2 && oncekiAktif) {
            // The chat the user was reading keeps the focus.
            oncekiAktif->show();
            oncekiAktif->raise();
            oncekiAktif->activateWindow();
        }
    }
    if (SeciliYap == 2 && !m_ortam.mobil) {
        // Only a chat whose form is not the active window gets its header marked. The panel's main
        // tab is marked as well, but only while another main tab is on screen.
        if (TLyOzel *l = BuOzeliBul(id); l && l->Form() && l->Form() != AktifPencere()) {
            m_tabBaslik->SetBaslikMesajGeldiId(id, true);
            if (m_sahip.TabEkranIndis() != anaTabBaslikIndis)
                m_sahip.AnaTabMesajGeldi(anaTabBaslikIndis, true);
        }
    }
    return sonuc;
}

TLyOzel *TLyOzeller::BuOzeliBul(const QString &id) const
{
    for (TLyOzel *l : liste)
        if (l->Id() == id)
            return l;
    return nullptr;
}

TLyOzel *TLyOzeller::BuOzeliBulKullaniciAdi(const QString &kullaniciAdi) const
{
    // Nicks are compared exactly, case included; if two chats had the same nick, the one opened
    // first would be returned.
    for (TLyOzel *l : liste)
        if (l->KullaniciAdi() == kullaniciAdi)
            return l;
    return nullptr;
}

TLyOzel *TLyOzeller::gelenMesajiEkle(const QString &id, const QString &mesaj, ui::AlphaColor renk,
                                     bool kullaniciOlsun)
{
    TLyOzel *l = BuOzeliBul(id);
    // The line is not kept for later, so a caller who wants it shown must open the chat with Ekle
    // first.
    if (!l)
        return nullptr;
    l->gelenMesajiEkle(mesaj, renk, kullaniciOlsun);
    l->FormActiveCalistir();
    if (kullaniciOlsun)
        YanipSonmeUyarisiCikart(MesajinizVar(), kMesajRengi, true);
    return l;
}

void TLyOzeller::setIletiYazmaStrKullaniciAdi(const QString &kullaniciAdi, const QString &str, int durum)
{
    if (TLyOzel *l = BuOzeliBulKullaniciAdi(kullaniciAdi))
        l->setIletiYazmaStr(str, durum);
}

TLyOzel *TLyOzeller::OnlineIkonDegistirKAdi(const QString &kullaniciAdi, uint8_t Onlineno, const QString &aciklama,
                                            bool mesajKutuEnableDegis)
{
    TLyOzel *l = BuOzeliBulKullaniciAdi(kullaniciAdi);
    if (!l)
        return nullptr;
    l->OnlineIkonDegistir(Onlineno, aciklama);
    // State 2 greys the input line and all other values make it usable. Without the flag the line
    // stays as it was.
    if (mesajKutuEnableDegis)
        l->setEMesajEnabled(Onlineno != 2);
    return l;
}

void TLyOzeller::EkrandakiYaziAlaniSonaKaydir()
{
    if (ekrandaki)
        ekrandaki->yazismaAlaniSonaKaydir();
}

void TLyOzeller::EkrandaFormVarIseGoster()
{
    if (ekrandaki && ekrandaki->FormuVarMi())
        ekrandaki->OneGetir();
}

void TLyOzeller::PopupYokEt()
{
    if (ekrandaki)
        ekrandaki->PopUpYokEt();
}

void TLyOzeller::BuIdliFormuGoster(const QString &id)
{
    if (TLyOzel *l = BuOzeliBul(id); l && l->FormuVarMi())
        l->OneGetir();
}

void TLyOzeller::ChatTabPressed(QObject *sender)
{
    // On the desktop the chat lives in its form: a press on its header brings the form up, also
    // when the header was already the selected one (the strip then reports no selection).
    auto *b = qobject_cast<TMyButtonRect *>(sender);
    TLyOzel *l = b ? BuOzeliBul(b->getTekilID()) : nullptr;
    if (!l || !l->FormuVarMi())
        return;
    ekrandaki = l;
    l->OneGetir();
    l->yazismaAlaniSonaKaydir();
}

void TLyOzeller::ChatTabSelected(QObject *sender)
{
    if (ekrandaki) {
        // The keyboard is dismissed only while the chats' own main tab is on screen, so a
        // selection made in the background does not take it from another page.
        if (m_sahip.TabEkranIndis() == anaTabBaslikIndis && m_ortam.ekran)
            m_ortam.ekran->KlavyeYokEtOrtak();
        ekrandaki->PopUpYokEt();
        ekrandaki->GosterGizle(false);
    }
    // Cleared before the sender is checked, so a sender that is no header, or one without a chat,
    // leaves no chat on screen.
    ekrandaki = nullptr;
    auto *b = qobject_cast<TMyButtonRect *>(sender);
    if (!b)
        return;
    for (TLyOzel *l : liste) {
        if (l->Id() == b->getTekilID()) {
            ekrandaki = l;
            l->GosterGizle(true);
            l->yazismaAlaniSonaKaydir();
            break;
        }
    }
}

bool TLyOzeller::Kapat(const QString &ID, bool freeEt)
{
    const bool cikti = m_tabBaslik->BaslikCikartTekilID(ID);
    for (int i = 0; i < liste.size(); ++i) {
        TLyOzel *l = liste[i];
        if (l->Id() != ID)
            continue;
        if (ekrandaki == l) {
            if (m_ortam.ekran)
                m_ortam.ekran->KlavyeYokEtOrtak();
            ekrandaki = nullptr;
        }
        // Told before the delete, so that the chat knows while it is destroyed that it has already
        // left the list.
        l->setListedenCikarttim();
        liste.removeAt(i);
        // ID may be a reference to the id inside this very chat, as HepsiniKapat passes it, so it
        // must not be read after the delete. With freeEt false the object only leaves the list.
        if (freeEt)
            delete l;
        break;
    }
    if (m_tabBaslik->GetBaslikAdet() == 0) {
        ekrandaki = nullptr;
        // Reported only when this call took a header away, so closing an unknown id on an empty
        // set does not report the last chat again.
        if (cikti)
            m_sahip.OzellerSekmesiniKaldir(anaTabBaslikIndis);
    }
    return cikti;
}

void TLyOzeller::KapatTimerdan(const QString &Id)
{
    GID = Id;
    KapatTimer.start();
}

void TLyOzeller::HepsiniKapat()
{
    // The first entry is read anew on each turn because Kapat shrinks the list; its id is always
    // found, so the loop ends.
    while (!liste.isEmpty())
        Kapat(liste.first()->Id(), true);
}

void TLyOzeller::HepsiniMinimizeEt()
{
    for (TLyOzel *l : liste)
        l->MinimizeEt();
}

void TLyOzeller::baslikTekilIDDegistir(const QString &ETekilID, const QString &YTekilID)
{
    m_tabBaslik->TekilIdsiniDegistir(ETekilID, YTekilID);
}

void TLyOzeller::YanipSonmeUyarisiCikart(const QString &Mesaj, ui::AlphaColor renk, bool aktifKosulunaBak)
{
    if (m_ortam.mobil)
        return;
    if (aktifKosulunaBak) {
        QWidget *aktif = AktifPencere();
        // No notice while the user is in a chat form or in the window that holds this set. With
        // aktifKosulunaBak false the notice comes regardless.
        if (ActiveChatForm() || (aktif && aktif == window()))
            return;
    }
    // One notice at a time: a further call restarts the one shown with the new text and colour.
    if (frmMesajGeldiYanSon) {
        frmMesajGeldiYanSon->YanSonBasla(Mesaj, renk, true);
        return;
    }
    QPointer<TLyOzeller> ben(this);
    auto *f = new TfrmMesajGeldiYanSon(
        Mesaj, renk, window(),
        [ben] {
            // The notice may outlive the set, hence the guarded pointer. Clearing the member lets
            // the next line make a new notice even if the old object is not deleted yet.
            if (ben)
                ben->frmMesajGeldiYanSon = nullptr;
        },
        m_ortam.ekran ? m_ortam.ekran->clock() : ui::systemClock());
    frmMesajGeldiYanSon = f;
    f->show();
}
