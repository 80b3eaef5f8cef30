/*
 * Receives the table events and calls from the game side, passes each to the part of its concern,
 * and opens and closes the table frame the user sits at. A numbered event is looked up in one
 * ordered table whose entry calls a handler with the event texts; the typed entries go straight to
 * their part. The parts come back through the owner's routines, so they share one environment, one
 * list pointer and one notion of the open table. That table is found through the shell, or is the
 * waiting view held here when there is no online surface. CreateTableList must have run before
 * anything can be read from the list.
 */
#include "tables/MasaOlaylari.h"

#include "protocol/session/DMBaglantiIsleri.h"
#include "protocol/session/requests/TableRequests.h"
#include "tables/IAltYapiKabuk.h"
#include "tables/IMasaOrtami.h"
#include "tables/IMasaYuzeyIslemleri.h"
#include "tables/ITableSurface.h"
#include "tables/MasaBekleme.h"
#include "tables/MasaDavetleri.h"
#include "tables/MasaKameraOlaylari.h"
#include "tables/MasaKisileri.h"
#include "tables/MasaListesi.h"
#include "tables/MasaOyunAkisi.h"
#include "tables/MasaSecenekleri.h"
#include "tables/MasaSohbetOlaylari.h"
#include "tables/MasayaOturma.h"
#include "tables/OfflineOyunMasasiYuzey.h"
#include "tables/OyunAltYapi.h"
#include "tables/OyunMasasiYuzey.h"
#include "tables/TablesLog.h"
#include "ui/base/DockLayout.h"
#include "ui/dialogs/DmMyDialog.h"

#include <QStringList>

#include <algorithm>
#include <array>

// One row of the dispatch table. The handler is a plain function pointer, so its lambda captures
// nothing and gets the dispatcher as an argument; that lets a single static table serve every
// instance.
struct TMasaOlaylari::TOlayGirdisi
{
    // The sort key of the table and the value the search compares, so it must be unique and rising
    // from row to row.
    uint8_t kod;
    // Hands the event to the part of its concern.
    void (*isleyici)(TMasaOlaylari &, const QStringList &);
    const char *ad;
};

// The table events the game side handles, in code order; other codes are ignored.
const TMasaOlaylari::TOlayGirdisi *TMasaOlaylari::Girdi(uint8_t islemNo)
{
    using T = TMasaOlaylari;
    using L = QStringList;
    // A new row goes in at the place of its code and the array size grows with it. More rows than
    // the size do not compile, but fewer leave rows with code 0 at the end, which breaks the
    // rising order that the binary search relies on.
    static const std::array<TOlayGirdisi, 39> kTablo{{
        {18, [](T &o, const L &s) { o.m_kisiler->Ol18OdayaGirildi(s); }, "room entered"},
        {19, [](T &o, const L &s) { o.m_kisiler->Ol19KisiGeldi(s); }, "a user joined the room"},
        {20, [](T &o, const L &s) { o.m_kisiler->Ol20KisiAyrildi(s); }, "a user left the room"},
        {33, [](T &o, const L &s) { o.m_kameralar->Ol33KameraDurumu(s); }, "camera state of a nick"},
        {37, [](T &o, const L &s) { o.m_sohbet->Ol37Teklif(s); }, "a chat offer"},
        {43, [](T &o, const L &s) { o.m_kisiler->Ol43IkonDegisti(s); }, "avatar changed"},
        {45, [](T &o, const L &s) { o.m_kisiler->Ol45YenidenDiz(s); }, "relayout"},
        {46, [](T &o, const L &s) { o.m_kisiler->Ol46OyuncuAyrildi(s); }, "a player left a table"},
        {47, [](T &o, const L &s) { o.m_secenekler->Ol47OzellikDegisti(s); }, "a table property changed"},
        {48, [](T &o, const L &s) { o.m_kisiler->Ol48IzleyiciGeldi(s); }, "a spectator came"},
        {49, [](T &o, const L &s) { o.m_kisiler->Ol49Oturdu(s); }, "a player sat down"},
        {50, [](T &o, const L &s) { o.m_kisiler->Ol50YerDegistirdi(s); }, "a player changed seat"},
        {51, [](T &o, const L &s) { o.m_oyunAkisi->Ol51Puanim(s); }, "my score changed"},
        {52, [](T &o, const L &s) { o.m_oyunAkisi->Ol52SolUstResim(s); }, "top-left image"},
        {53, [](T &o, const L &s) { o.m_oturma->Ol53MasaYuzeyi(s); }, "my table"},
        {54, [](T &o, const L &s) { o.m_oturma->Ol54MasadanAyrildim(s); }, "I left the table"},
        {55, [](T &o, const L &s) { o.m_oturma->Ol55MasadanAtildim(s); }, "I was put off the table"},
        {57, [](T &o, const L &s) { o.m_oturma->Ol57MasaAcildi(s); }, "a table opened for me"},
        {58, [](T &o, const L &s) { o.m_oyunAkisi->Ol58OylamaSorusu(s); }, "vote-kick question"},
        {59, [](T &o, const L &s) { o.m_oyunAkisi->Ol59OylamaCevabi(s); }, "vote-kick answer"},
        {60, [](T &o, const L &s) { o.m_oturma->Ol60NickinMasasiniIzle(s); }, "watch a nick's table"},
        {61, [](T &o, const L &s) { o.m_oturma->Ol61HemenOyna(s); }, "quick play"},
        {62, [](T &o, const L &s) { o.m_oyunAkisi->Ol62Animasyon(s); }, "table animation"},
        {63, [](T &o, const L &s) { o.m_davetler->Ol63Davet(s); }, "table invitation"},
        {64, [](T &o, const L &s) { o.m_davetler->Ol64DavetKabul(s); }, "invitation accepted"},
        {65, [](T &o, const L &s) { o.m_davetler->Ol65DavetRed(s); }, "invitation refused"},
        {66, [](T &o, const L &s) { o.m_kameralar->Ol66KamerasiniAcKapa(s); }, "a camera opened or closed to watchers"},
        {67, [](T &o, const L &s) { o.m_kameralar->Ol67IzlemeKabul(s); }, "watching accepted"},
        {68, [](T &o, const L &s) { o.m_kameralar->Ol68BeniIzliyor(s); }, "a nick watches me"},
        {69, [](T &o, const L &s) { o.m_kameralar->Ol69BeniIzlemiyor(s); }, "a nick stopped watching me"},
        {70, [](T &o, const L &s) { o.m_kameralar->Ol70KameramiKapat(s); }, "close my camera to the table"},
        {71, [](T &o, const L &s) { o.m_oyunAkisi->Ol71GeriTusu(s); }, "back key"},
        {72, [](T &o, const L &s) { o.m_oyunAkisi->Ol72OfflineGeriTusu(s); }, "back key at the offline table"},
        {73, [](T &o, const L &s) { o.m_oturma->Ol73HemenOynaOdasi(s); }, "quick play found a room"},
        {74, [](T &o, const L &s) { o.m_oyunAkisi->Ol74TimerlariDurdur(s); }, "stop the table's timers"},
        {76, [](T &o, const L &s) { o.m_oyunAkisi->Ol76PencereKapat(s); }, "window close"},
        {80, [](T &o, const L &s) { o.m_sohbet->Ol80Hediye(s); }, "gift"},
        {81, [](T &o, const L &s) { o.m_sohbet->Ol81MasaBildirimi(s); }, "table chat notice"},
        {82, [](T &o, const L &s) { o.m_oyunAkisi->Ol82SayilarDegisti(s); }, "a seated nick's counts"},
    }};
    // Finds the first row whose code is not below the wanted one, which is not yet a match. For 56
    // it stops at the row of 57, and for 83 it runs to the end.
    const auto it = std::lower_bound(kTablo.begin(), kTablo.end(), islemNo,
                                     [](const TOlayGirdisi &g, uint8_t k) { return g.kod < k; });
    // The end has to be ruled out before the code is read. With 56 the row found holds 57, so the
    // answer is null, while 57 gives its own row. The pointer stays valid because the table is
    // static.
    return (it != kTablo.end() && it->kod == islemNo) ? &*it : nullptr;
}

// The environment must not be null, since it is dereferenced for every part. It is declared before
// the parts in the class, so it is ready when they are made and outlives them on the way down. The
// parts take m_liste by reference while it is still empty and so see each list made later. A
// part's constructor must not call an owner routine that leads to another part, which may not
// exist yet.
TMasaOlaylari::TMasaOlaylari(TOyunAltYapi &altYapi, std::unique_ptr<IMasaOrtami> ortam,
                             TYuzeyFabrikasi yuzeyFabrikasi)
    : m_altYapi(altYapi), m_ortam(std::move(ortam)), m_yuzeyFabrikasi(std::move(yuzeyFabrikasi)),
      m_kisiler(std::make_unique<TMasaKisileri>(*this, *m_ortam, m_liste)),
      m_oturma(std::make_unique<TMasayaOturma>(*this, *m_ortam, m_liste, altYapi)),
      m_davetler(std::make_unique<TMasaDavetleri>(*this, *m_ortam, m_liste)),
      m_secenekler(std::make_unique<TMasaSecenekleri>(*this, *m_ortam, m_liste)),
      m_oyunAkisi(std::make_unique<TMasaOyunAkisi>(*this, *m_ortam, m_liste)),
      m_sohbet(std::make_unique<TMasaSohbetOlaylari>(*this, *m_ortam, m_liste)),
      m_kameralar(std::make_unique<TMasaKameraOlaylari>(*this, *m_ortam, m_liste))
{
}

// This body runs before the members are destroyed, so the environment and the parts are still
// there while the two widgets go. If the room screen has already deleted a widget, its QPointer is
// null and the delete does nothing.
TMasaOlaylari::~TMasaOlaylari()
{
    // The list and the waiting view lie on the room screen but hold this object's environment.
    delete m_bekleme.data();
    delete m_liste.data();
}

bool TMasaOlaylari::MasamdaOyunBasladi(uint8_t masano) const
{
    // The open online table knows its game best (the list learns of a start only from the room).
    if (TOyunMasasiYuzey *y = OnlineYuzey(); y && benimMasam(masano))
        return y->GetOyunBasladi();
    // For any other table, or with no online surface open, the answer comes from a copy of the
    // list's record. Without a list, or when the list gives no record, the game counts as not
    // started.
    TMasaRec o;
    return m_liste && m_liste->MasaOzellikVer(masano, o) && o.oyunbasladi != 0;
}

bool TMasaOlaylari::OlayKoduVar(uint8_t islemNo) { return Girdi(islemNo) != nullptr; }

// ---------------------------------------------------------------- helpers

TMasaListesi *TMasaOlaylari::Liste() const { return m_liste.data(); }
TMasaBekleme *TMasaOlaylari::Bekleme() const { return m_bekleme.data(); }

// Null both when nothing is open and when the shell's surface is of another class. Callers must
// therefore test the result each time, and a null here does not mean that no table is open.
TOyunMasasiYuzey *TMasaOlaylari::OnlineYuzey() const
{
    return dynamic_cast<TOyunMasasiYuzey *>(m_ortam->Kabuk().OyunMasasiYuzey());
}

IMasaYuzeyIslemleri *TMasaOlaylari::Yuzey() const
{
    // A cast to the interface, not to the concrete surface, so a surface of another class that
    // implements it is found too, even where OnlineYuzey() gives null.
    if (auto *y = dynamic_cast<IMasaYuzeyIslemleri *>(m_ortam->Kabuk().OyunMasasiYuzey()))
        return y;
    // Null when there is no waiting view either, so callers have to check.
    return m_bekleme.data();
}

// Asks for the frame and not for the surface, so an open game frame counts whatever class of
// surface lies on it.
bool TMasaOlaylari::MasaAcik() const { return m_ortam->OyunCercevesiVar() || m_bekleme; }

bool TMasaOlaylari::benimMasam(uint8_t masano) const
{
    TDMBaglantiIsleri *dmb = m_ortam->Dmb();
    // Table 0 is refused first; otherwise a session whose own table number is 0 would make 0 count
    // as the user's table.
    return dmb && masano != 0 && dmb->BenimMasaNo == masano;
}

void TMasaOlaylari::MasaNickleriniYenile(uint8_t masano, const QString &haric)
{
    TOyunMasasiYuzey *online = OnlineYuzey();
    TDMBaglantiIsleri *dmb = m_ortam->Dmb();
    if (!online || !dmb || masano == 0)
        return;
    // Built anew each time from the room's people, so the surface gets a whole list and not a
    // change. With the user A and people A, B and C at the table, leaving out B gives just C; an
    // empty haric leaves out no named player.
    QStringList nickler;
    for (const TOyunKisi &k : m_ortam->BuMasadakiKisiler(masano))
        if (k.Nick != dmb->Nickim && k.Nick != haric)
            nickler << k.Nick;
    online->MasaNickleriniAyarla(nickler);
}

void TMasaOlaylari::ipucu(const QString &metin)
{
    // Without a dialog layer the hint is dropped, not kept for later.
    if (TDmMyDialog *d = m_ortam->Dialog())
        d->MyShowHint(metin, 4000, ztZemineTiklanincaBeniYokEt, 1);
}

void TMasaOlaylari::sohbet(const QString &metin, TAlphaColor renk, bool normal, bool koyu)
{
    // The line goes to the waiting view's chat as well when that is what is open; with no table
    // open it is lost.
    if (IMasaYuzeyIslemleri *y = Yuzey())
        y->SohbetSatiriEkle(metin, renk, normal, koyu);
}

// ---------------------------------------------------------------- dispatcher

void TMasaOlaylari::HandleTableEvent(uint8_t islemNo, const QString &str1, const QString &str2, const QString &str3,
                                     const QString &str4, const QString &str5)
{
    // An unknown code is an ordinary case, because not every event is meant for this side, so it
    // is only noted at debug level.
    const TOlayGirdisi *g = Girdi(islemNo);
    if (!g) {
        qCDebug(lcTables) << "table event" << islemNo << "is not the table list's";
        return;
    }
    // The list has five entries whatever the event carries, which is why handlers may index s[0]
    // to s[4] without checking the size. They still have to check the content, since a text can be
    // empty or not a number.
    g->isleyici(*this, QStringList{str1, str2, str3, str4, str5});
}

// ---------------------------------------------------------------- the parts' entries

void TMasaOlaylari::HandleTableChatLine(const QString &Nick, uint8_t durum, const QString &mesaj,
                                        const QString &safmesaj, TAlphaColor renk, uint8_t koyu, uint8_t yatik)
{
    m_sohbet->HandleTableChatLine(Nick, durum, mesaj, safmesaj, renk, koyu, yatik);
}

void TMasaOlaylari::HandleSatAtTable(bool disaridanmi, uint8_t masano, uint8_t yerno, uint8_t oyunbasladi,
                                     uint8_t sirakimde, uint8_t katsayi, const TKameraIzlemeIzinleri &kameraizinleri,
                                     int32_t puanartis)
{
    m_oturma->HandleSatAtTable(disaridanmi, masano, yerno, oyunbasladi, sirakimde, katsayi, kameraizinleri,
                               puanartis);
}

void TMasaOlaylari::ShowOpenTableForm() { m_secenekler->ShowOpenTableForm(); }

void TMasaOlaylari::HandleNewScores(uint8_t masano, const TYeniPuanlar &YP, const TKazanmaDurumlari &KD,
                                    int32_t puan, const QString &kelime)
{
    m_oyunAkisi->HandleNewScores(masano, YP, KD, puan, kelime);
}

void TMasaOlaylari::MasaOlustur(uint8_t Masano, const QString &Nick, int32_t puan, uint8_t MasadakiYeri,
                                uint8_t ikonNo, const TMasaRec &MasaOzellik, bool tekrarsirala, bool odayaGiris)
{
    m_kisiler->MasaOlustur(Masano, Nick, puan, MasadakiYeri, ikonNo, MasaOzellik, tekrarsirala, odayaGiris);
}

// A part that wants the user seated calls this through its base class, and the call is passed on
// to the sitting part; this keeps the parts unaware of each other.
void TMasaOlaylari::SeatAtBestTable() { m_oturma->SeatAtBestTable(); }

void TMasaOlaylari::CheckFullTableAfterSit() { m_oturma->CheckFullTableAfterSit(); }

void TMasaOlaylari::DavetListesiniGoster() { m_davetler->DavetListesiniGoster(); }

void TMasaOlaylari::MasaOzellikleriniGoster() { m_secenekler->MasaOzellikleriniGoster(); }

TfrMasaOzellikleri *TMasaOlaylari::OzellikDialogu() const { return m_secenekler->OzellikDialogu(); }

// ---------------------------------------------------------------- the table frame

bool TMasaOlaylari::OyunMasasiOlustur(const TMasaRec &ozellik, uint8_t masano, uint8_t oyunbasladi,
                                      uint8_t sirakimde)
{
    // A missing table tab is the one case that returns false. A surface that cannot be made still
    // ends in a waiting view and returns true.
    QWidget *sekme = m_ortam->MasaSekmesi();
    if (!sekme)
        return false;
    // Must come before the new table is made: the closing routine acts on whatever is open and
    // would take the new one down. It also hides the table tab, which is shown again further down.
    if (MasaAcik())
        OyunMasasiUcur();
    // The online table surface when the program has one, else the table's waiting view.
    // The surface lies on the game's table frame (made through the shell's frame factory), or on
    // a frame of its own when the program has no game frame: its badges, balloons and icons are
    // the frame's children and go with it when the table closes.
    QWidget *yuzey = nullptr;
    QWidget *cerceve = nullptr;
    // Remembers where the frame came from, because a plain frame made here has no packet thread to
    // end if the surface fails.
    bool oyunCercevesi = false;
    if (m_yuzeyFabrikasi) {
        cerceve = m_altYapi.CreateOnlineGameFrame(nullptr);
        oyunCercevesi = cerceve != nullptr;
        if (cerceve)
            cerceve->setParent(sekme);
        else
            cerceve = new QWidget(sekme);
        cerceve->setObjectName(QStringLiteral("OnlineMasaCercevesi"));
        cerceve->setAccessibleName(QStringLiteral("Masa"));
        cerceve->setGeometry(sekme->rect());
        try {
            // Through the shell's surface hook, which the bound facade answers: it first writes the
            // table's options as the table's events gave them into the table state that the
            // surface and the game read.
            yuzey = m_ortam->Kabuk().OyunIsleri().CreateOnlineSurface(nullptr, cerceve, ozellik, masano,
                                                                      oyunbasladi, sirakimde);
        } catch (const std::exception &e) {
            qCWarning(lcTables) << "the online table surface could not be made:" << e.what();
            yuzey = nullptr;
        }
        // Reached both when the surface threw and when null came back. The packet thread is dealt
        // with before the frame is deleted, and the null surface then leads to the waiting view
        // below.
        if (!yuzey) {
            if (oyunCercevesi && m_altYapi.WaitForPacketThread(false))
                m_altYapi.DisposePacketThread(false);
            delete cerceve;
            cerceve = nullptr;
        }
    }
    if (yuzey) {
        yuzey->setParent(cerceve);
        yuzey->setGeometry(cerceve->rect());
        yuzey->show();
        cerceve->show();
        // The environment takes note of the frame and the surface; this class keeps no pointer to
        // them and finds them again through OyunCercevesiVar() and the shell.
        m_ortam->OyunCercevesiniKoy(cerceve, yuzey);
    } else {
        // The callbacks capture this object, so the view must not outlive it; the destructor
        // deletes the view for that reason.
        auto *b = new TMasaBekleme(sekme, m_ortam->oyunNo(), masano, ozellik, m_ortam->XCarpanVer(),
                                   m_ortam->YCarpanVer(), [this] {
                                       // The session is asked for when the user leaves, not when
                                       // the view is made, as it may have gone or changed in
                                       // between.
                                       if (TDMBaglantiIsleri *dmb = m_ortam->Dmb())
                                           masadanAyriliyorumGonder(*dmb);
                                   });
        b->setDavetEt([this] { DavetListesiniGoster(); });
        b->setOzellikler([this] { MasaOzellikleriniGoster(); });
        b->show();
        // From here on MasaAcik() is true and Yuzey() falls back to this view.
        m_bekleme = b;
    }
    m_ortam->MasaSekmesiniGoster(true, masano);
    // The table fills the table tab, now and when the tab is laid out again.
    QWidget *acik = yuzey ? cerceve : m_bekleme.data();
    ui::DockLayout::place(acik, sekme, ui::Align::Client);
    ui::DockLayout::realign(sekme);
    return true;
}

void TMasaOlaylari::OyunMasasiUcur()
{
    // Whatever the dialog layers hold goes with the table (the table's menus, a refusal, a
    // notice): none of it may stay over the room. A reason for the leave is shown afterwards.
    if (MasaAcik())
        if (TDmMyDialog *d = m_ortam->Dialog())
            d->frYokEtHepsi();
    // The dialog layers had to be cleared before this, as MasaAcik() no longer holds once the
    // frame and the view are gone.
    if (m_ortam->OyunCercevesiVar())
        m_ortam->Kabuk().OyunMasasiUcurmaOrtak(false);
    if (m_bekleme) {
        TMasaBekleme *b = m_bekleme.data();
        // Cleared at once so that the table counts as closed straight away, although the widget
        // lives on until the event loop deletes it. The late deletion matters when the close is
        // reached from one of the view's own callbacks, which would otherwise return into a
        // destroyed object.
        m_bekleme = nullptr;
        b->hide();
        b->deleteLater();
    }
    // Runs even when no table was open, so a repeated close just shows the room's tables again.
    m_ortam->MasaSekmesiniGoster(false, 0);
}

// ---------------------------------------------------------------- the list and the surfaces

QWidget *TMasaOlaylari::CreateTableList(QObject *, QWidget *Pparent)
{
    // A new room screen starts without the old list and waiting view; an open game frame is not
    // touched. The parts need no notice of the new list, since they hold a reference to this very
    // pointer.
    delete m_liste.data();
    delete m_bekleme.data();
    m_liste = new TMasaListesi(Pparent, *m_ortam);
    return m_liste;
}

QWidget *TMasaOlaylari::CreateOnlineSurface(QObject *AOwner, QWidget *zemin, const TMasaRec &MasaOzellik,
                                            uint8_t Masano, uint8_t Oyunbasladi, uint8_t SiraKimde,
                                            float skorNickBoyutCarpan)
{
    // Null is a valid answer: OyunMasasiOlustur() then shows the waiting view.
    if (!m_yuzeyFabrikasi)
        return nullptr;
    QWidget *yuzey = m_yuzeyFabrikasi(AOwner, zemin, MasaOzellik, Masano, Oyunbasladi, SiraKimde, skorNickBoyutCarpan);
    // The table's entry in the room's list follows what happens at the table.
    if (auto *o = qobject_cast<TOyunMasasiYuzey *>(yuzey))
        o->MasaListesiniBagla(m_liste.data());
    return yuzey;
}

// Does not depend on the online surface's factory, so it works without one. The new surface is
// handed to the caller and not kept here; the back-key handler finds it through the shell.
QWidget *TMasaOlaylari::CreateOfflineSurface(QObject *AOwner, QWidget *zemin, float skorNickBoyutCarpan)
{
    TOfflineYuzeySecenekleri secenek;
    // The session is read once, at the time the surface is made.
    secenek.oturum = m_ortam->Dmb();
    return new TOfflineOyunMasasiYuzey(AOwner, zemin, &m_ortam->Kabuk(), skorNickBoyutCarpan, std::move(secenek));
}
