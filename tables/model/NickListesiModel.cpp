/*
 * Keeps the people of one room, either game rows or chat rows as ChatListesiMi() decides, and
 * answers questions about them by nick. Each list owns its rows in satirlar, finds them through
 * the indeks hash and shows them in the order of gorunum; the three change together under the
 * list's kilit. Joins and leaves pass through Ekle and Cikart, while getters and setters reach a
 * row through oyunda, chatte or herhangi, which run a small function on it with the lock held.
 * Changes that a view should redraw end in bildir(). Sirala rebuilds the shown order, and the
 * block list is kept apart from the rows.
 */
#include "tables/model/NickListesiModel.h"

#include "common/AsciiText.h"
#include "common/Sinirli32.h"
#include "common/UiTexts.h"
#include "tables/TablesLog.h"

#include <QLocale>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <limits>
#include <optional>

namespace {

// A new row's invitation time lies this far before its creation, so everybody is invitable.
constexpr int64_t kCokEskiMs = int64_t(40000) * 24 * 60 * 60 * 1000;
// A new chat row's offer times lie this far before its creation.
constexpr int64_t kTeklifGeriMs = 70000;

// BuNickListedeMi and OpNoVer look a nick up in this form; the other row lookups use the nick as
// given. The index compares exactly, so a match needs the stored nick to have the same form.
QString normalNick(const QString &nick)
{
    return AsciiUpperCase(TrimControl(nick));
}

} // namespace

TNickListesiModel::TNickListesiModel(TDMBaglantiIsleri *DMB, TEkranIsleri EkranIsleri, TOyunNo OyunNo,
                                     TPlatForm MyPlatForm, bool oyuniciListemi, TNickListesiSaatleri saatler)
    : m_dmb(DMB),
      m_ekranIsleri(std::move(EkranIsleri)),
      m_oyunNo(OyunNo),
      m_platform(MyPlatForm),
      m_oyunici(oyuniciListemi),
      m_saatler(std::move(saatler)),
      m_goyunNo(OyunNo),
      m_collator(QLocale(QLocale::Turkish, QLocale::Turkey))
{
    // Concerns sorting by nick alone. Finding a row goes through the hash, where case does count.
    m_collator.setCaseSensitivity(Qt::CaseInsensitive);
}

TNickListesiModel::~TNickListesiModel()
{
    // Both callbacks go before Clear(), because Clear() ends in bildir() and would otherwise call
    // into an owner that may itself be half destroyed.
    m_ekranIsleri = nullptr;
    m_bildirim = nullptr;
    Clear();
}

// Milliseconds for the invitation and offer intervals. The steady clock has no fixed epoch but
// does not jump when the system time is changed; a time passed as zNow must come from the same
// base as this one.
int64_t TNickListesiModel::simdi() const
{
    if (m_saatler.saat)
        return m_saatler.saat();
    return std::chrono::duration_cast<std::chrono::milliseconds>(
               std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

QDateTime TNickListesiModel::duvarSimdi() const
{
    return m_saatler.duvarSaati ? m_saatler.duvarSaati() : QDateTime::currentDateTime();
}

// ---- Row list primitives (called with the list's lock held) ----

template <class Satir>
Satir *TNickListesiModel::bul(const TSatirListesi<Satir> &l, const QString &Nick) const
{
    // A nick can stand for several rows when it was added without the check for an existing one.
    // The front of the vector is the oldest of them, and that is the row the lookups by nick work
    // on.
    auto it = l.indeks.constFind(Nick);
    if (it == l.indeks.constEnd() || it->empty())
        return nullptr;
    return it->front();
}

// Removes one row, the oldest with this nick. If the index holds two rows for it, the second
// becomes the one that bul finds from then on.
template <class Satir>
void TNickListesiModel::cikart(TSatirListesi<Satir> &l, const QString &Nick)
{
    auto it = l.indeks.find(Nick);
    if (it == l.indeks.end() || it->empty())
        return;
    Satir *satir = it->front();
    it->erase(it->begin());
    // An emptied key is dropped so that the hash does not collect the nicks of everybody who ever
    // left. The iterator is dead after this.
    if (it->empty())
        l.indeks.erase(it);
    auto g = std::find(l.gorunum.begin(), l.gorunum.end(), satir);
    if (g != l.gorunum.end())
        l.gorunum.erase(g);
    // The owning pointer goes last: erasing it frees the row, and by then neither the index nor
    // the shown order points to it any more.
    auto s = std::find_if(l.satirlar.begin(), l.satirlar.end(),
                          [satir](const std::unique_ptr<Satir> &p) { return p.get() == satir; });
    if (s != l.satirlar.end())
        l.satirlar.erase(s);
    kucult(l);
}

template <class Satir>
void TNickListesiModel::kucult(TSatirListesi<Satir> &l)
{
    // A list that has shrunk to a quarter of its storage gives the rest back (a crowd, or a
    // flood, that has left); halving the storage at a time keeps a steady coming and going cheap.
    auto azMi = [](size_t adet, size_t kapasite) { return kapasite > size_t(kKucultmeEsigi) && adet * 4 < kapasite; };
    // With storage for 4000 rows, 999 rows shrink it (3996 < 4000) while 1000 do not. Storage up
    // to kKucultmeEsigi is left alone, so small lists do not keep reallocating.
    if (azMi(l.satirlar.size(), l.satirlar.capacity()))
        l.satirlar.shrink_to_fit();
    if (azMi(l.gorunum.size(), l.gorunum.capacity()))
        l.gorunum.shrink_to_fit();
    if (azMi(size_t(l.indeks.size()), size_t(l.indeks.capacity())))
        l.indeks.squeeze();
}

// Unlike the other primitives here this one takes the lock itself. Row pointers obtained earlier
// are dead afterwards.
template <class Satir>
void TNickListesiModel::clear(TSatirListesi<Satir> &l)
{
    std::lock_guard lock(l.kilit);
    // The storage goes with the rows (clear() alone would keep the room's largest crowd).
    std::vector<Satir *>().swap(l.gorunum);
    // Assigning a fresh hash releases the buckets as well, for the same reason as the vector swaps
    // around it.
    l.indeks = QHash<QString, std::vector<Satir *>>();
    std::vector<std::unique_ptr<Satir>>().swap(l.satirlar);
}

// The caller has already asked yerVar and holds the lock. The raw pointer stays good while
// satirlar grows, since the vector moves the owning pointers and not the rows themselves.
template <class Satir>
void TNickListesiModel::ekle(TSatirListesi<Satir> &l, std::unique_ptr<Satir> satir)
{
    Satir *p = satir.get();
    l.indeks[p->Kisi.Nick].push_back(p);
    l.gorunum.push_back(p); // below the rows already shown
    l.satirlar.push_back(std::move(satir));
}

// Keeps a list at kEnFazlaKisi rows at most. The warning is logged once per filling; Clear() arms
// it again, so a flood of joins cannot flood the log too.
template <class Satir>
bool TNickListesiModel::yerVar(const TSatirListesi<Satir> &l)
{
    if (l.satirlar.size() < size_t(kEnFazlaKisi))
        return true;
    if (!m_doluBildirildi) {
        m_doluBildirildi = true;
        qCWarning(lcTables) << "The nick list holds" << kEnFazlaKisi << "people; further entries are dropped";
    }
    return false;
}

// Runs fn on the row under the lock and returns true; on a chat list or for an unknown nick it
// returns false without calling fn, so whatever default the caller has set stands. Although this
// method is const, fn gets a changeable row, which lets setters and getters share it.
template <class Fn>
bool TNickListesiModel::oyunda(const QString &Nick, Fn fn) const
{
    if (ChatListesiMi())
        return false;
    std::lock_guard lock(m_oyunListe.kilit);
    TOyunSatirVeri *s = bul(m_oyunListe, Nick);
    if (!s)
        return false;
    fn(*s);
    return true;
}

// The chat counterpart of oyunda, with the same contract: false on a game list or for an unknown
// nick, and fn not called.
template <class Fn>
bool TNickListesiModel::chatte(const QString &Nick, Fn fn) const
{
    if (!ChatListesiMi())
        return false;
    std::lock_guard lock(m_chatListe.kilit);
    TChatSatirVeri *s = bul(m_chatListe, Nick);
    if (!s)
        return false;
    fn(*s);
    return true;
}

// fn receives the row's flags common to both kinds through a generic lambda.
template <class Fn>
bool TNickListesiModel::herhangi(const QString &Nick, Fn fn) const
{
    // The lambda is compiled for both row types, so it may name just those fields that are spelled
    // alike in both.
    if (ChatListesiMi())
        return chatte(Nick, fn);
    return oyunda(Nick, fn);
}

// ---- Rows ----

void TNickListesiModel::Ekle(const TOyunKisi &Kisi, bool varmikontrolu, uint8_t /*eklemeTuru*/, int64_t zNow)
{
    // A game record offered to a chat list is ignored; the overload for chat records does the
    // reverse.
    if (ChatListesiMi())
        return;
    // Held until the method returns. Cikart below locks the same mutex again and bildir() runs its
    // callback inside the lock, so the mutex has to allow repeated locking by one thread.
    std::lock_guard lock(m_oyunListe.kilit);
    // A join of a listed nick replaces his row (the new one below the rows shown). The join's
    // table number and player flag are the server's word; its short record carries neither his
    // seat nor his owner flag, so those of the old row stay when the join names the same table.
    // The row's own flags and times stay.
    std::optional<TOyunSatirVeri> eski;
    if (varmikontrolu) {
        // A copy and not a pointer, because Cikart frees the row before its values are carried
        // over.
        if (const TOyunSatirVeri *s = bul(m_oyunListe, Kisi.Nick))
            eski = *s;
        // Cikart notifies by itself, even when nobody was removed. A join with the check therefore
        // signals twice, the first time while the person is not in the list.
        Cikart(Kisi.Nick);
    }
    // Asked after the removal: in a full list the replaced row has just made room for its
    // successor, so a repeated join does not drop a person already listed.
    if (!yerVar(m_oyunListe))
        return;
    auto satir = std::make_unique<TOyunSatirVeri>();
    satir->Kisi = Kisi;
    // These two flags belong to the row and not to the incoming record. They start cleared and are
    // restored below if an older row existed.
    satir->Kisi.yazmaIstegiYolladim = false;
    satir->Kisi.begenBegenmeYaptim = false;
    // zNow of 0 means that the caller gives no time and the clock is read here.
    const int64_t olusma = zNow != 0 ? zNow : simdi();
    satir->DavetEdildiZaman = olusma - kCokEskiMs;
    if (eski) {
        // Example: the old row has table 5, seat 2 and the owner flag. A join naming table 5 keeps
        // seat and flag; one naming table 6, or 0 for no table, takes both from the new record.
        if (Kisi.MasaNo != 0 && eski->Kisi.MasaNo == Kisi.MasaNo) {
            satir->Kisi.MasadakiYeri = eski->Kisi.MasadakiYeri;
            satir->Kisi.MasaSahibimi = eski->Kisi.MasaSahibimi;
        }
        satir->Kisi.yazmaIstegiYolladim = eski->Kisi.yazmaIstegiYolladim;
        satir->Kisi.begenBegenmeYaptim = eski->Kisi.begenBegenmeYaptim;
        satir->DavetEdildiZaman = eski->DavetEdildiZaman;
        satir->benengelli = eski->benengelli;
        satir->yazmasinaizinverdim = eski->yazmasinaizinverdim;
        satir->SoniletiZamani = eski->SoniletiZamani;
    }
    ekle(m_oyunListe, std::move(satir));
    bildir();
}

void TNickListesiModel::Ekle(const TChatKisi &Kisi, bool varmikontrolu, uint8_t /*eklemeTuru*/, int64_t zNow)
{
    if (!ChatListesiMi())
        return;
    std::lock_guard lock(m_chatListe.kilit);
    // As for a game row: a repeated join replaces the row and keeps its own flags and times.
    std::optional<TChatSatirVeri> eski;
    if (varmikontrolu) {
        if (const TChatSatirVeri *s = bul(m_chatListe, Kisi.Nick))
            eski = *s;
        Cikart(Kisi.Nick);
    }
    if (!yerVar(m_chatListe))
        return;
    auto satir = std::make_unique<TChatSatirVeri>();
    // The chat record is taken whole; the flags restored below lie in the row beside it and not in
    // Kisi.
    satir->Kisi = Kisi;
    const int64_t olusma = zNow != 0 ? zNow : simdi();
    // As a result GetChatZamanDegisken answers 70000 right after a first join and not 0, which
    // would look like an offer made just now.
    satir->ozelteklifzaman = olusma - kTeklifGeriMs;
    satir->kamerasesteklifzaman = olusma - kTeklifGeriMs;
    satir->resimgondermezaman = olusma - kTeklifGeriMs;
    if (eski) {
        satir->benengelli = eski->benengelli;
        satir->yazmasinaizinverdim = eski->yazmasinaizinverdim;
        satir->SoniletiZamani = eski->SoniletiZamani;
        satir->ozelteklifzaman = eski->ozelteklifzaman;
        satir->kamerasesteklifzaman = eski->kamerasesteklifzaman;
        satir->resimgondermezaman = eski->resimgondermezaman;
        satir->artikteklifedemez = eski->artikteklifedemez;
    }
    ekle(m_chatListe, std::move(satir));
    bildir();
}

// Here the lock is released before the notification, unless the caller holds it as well, as Ekle
// does.
void TNickListesiModel::Cikart(const QString &Nick)
{
    if (ChatListesiMi()) {
        std::lock_guard lock(m_chatListe.kilit);
        cikart(m_chatListe, Nick);
    } else {
        std::lock_guard lock(m_oyunListe.kilit);
        cikart(m_oyunListe, Nick);
    }
    bildir();
}

void TNickListesiModel::Clear()
{
    if (ChatListesiMi())
        clear(m_chatListe);
    else
        clear(m_oyunListe);
    // An emptied list may fill up again, and that is worth a new warning.
    m_doluBildirildi = false;
    bildir();
}

// Sorts by one key and then flips that key's direction, so repeated calls with the same key
// alternate: nicks from A first, then from Z. An empty list returns early, without a flip, without
// a notification and without touching the visible flag.
void TNickListesiModel::Sirala(TSiralamaNo SiralamaNo)
{
    m_gsiralamaNo = SiralamaNo;
    m_goyunNo = m_oyunNo;
    // The direction is copied so that the whole sort uses one value; the member is flipped after
    // sorting.
    const TGYon yon = m_gyon;
    int n = 0;
    if (ChatListesiMi()) {
        std::lock_guard lock(m_chatListe.kilit);
        n = int(m_chatListe.satirlar.size());
        if (n == 0)
            return;
        std::vector<TChatSatirVeri *> kopya;
        kopya.reserve(size_t(n));
        // The copy starts from satirlar, which is in order of arrival, and not from the order
        // shown. Equal rows thus fall back to arrival order and not to the previous sort.
        for (auto &s : m_chatListe.satirlar)
            kopya.push_back(s.get());
        auto karsilastir = [&](const TChatSatirVeri *a, const TChatSatirVeri *b) -> int {
            switch (SiralamaNo) {
            case ssNick: {
                const int c = m_collator.compare(a->Kisi.Nick, b->Kisi.Nick);
                return yon.nick ? -c : c;
            }
            case ssYas: {
                // Both ages are widened to int first, so 18 - 40 gives -22 and does not wrap.
                const int c = int(a->Kisi.Yas) - int(b->Kisi.Yas);
                return yon.ikinci ? -c : c;
            }
            case sscinsiyet: {
                // Higher value (female) first while the flag is false.
                const int c = int(b->Kisi.Cinsiyet) - int(a->Kisi.Cinsiyet);
                return yon.ucuncu ? -c : c;
            }
            // A key that has no meaning for this kind of list makes all rows equal, which puts
            // them back in order of arrival.
            default:
                return 0;
            }
        };
        std::stable_sort(kopya.begin(), kopya.end(), [&](auto *a, auto *b) { return karsilastir(a, b) < 0; });
        m_chatListe.gorunum = std::move(kopya);
        if (SiralamaNo == ssNick)
            m_gyon.nick = !m_gyon.nick;
        else if (SiralamaNo == ssYas)
            m_gyon.ikinci = !m_gyon.ikinci;
        else
            m_gyon.ucuncu = !m_gyon.ucuncu;
    } else {
        std::lock_guard lock(m_oyunListe.kilit);
        n = int(m_oyunListe.satirlar.size());
        if (n == 0)
            return;
        std::vector<TOyunSatirVeri *> kopya;
        kopya.reserve(size_t(n));
        for (auto &s : m_oyunListe.satirlar)
            kopya.push_back(s.get());
        auto karsilastir = [&](const TOyunSatirVeri *a, const TOyunSatirVeri *b) -> int {
            switch (SiralamaNo) {
            case ssNick: {
                const int c = m_collator.compare(a->Kisi.Nick, b->Kisi.Nick);
                return yon.nick ? -c : c;
            }
            case ssMasa: {
                const int c = int(a->Kisi.MasaNo) - int(b->Kisi.MasaNo);
                return yon.ikinci ? -c : c;
            }
            case ssPuan: {
                // Compared and not subtracted: the difference of two large scores with opposite
                // signs would not fit in 32 bits.
                const int c = a->Kisi.Puan < b->Kisi.Puan ? -1 : (a->Kisi.Puan > b->Kisi.Puan ? 1 : 0);
                return yon.ucuncu ? -c : c;
            }
            default:
                return 0;
            }
        };
        std::stable_sort(kopya.begin(), kopya.end(), [&](auto *a, auto *b) { return karsilastir(a, b) < 0; });
        m_oyunListe.gorunum = std::move(kopya);
        if (SiralamaNo == ssNick)
            m_gyon.nick = !m_gyon.nick;
        else if (SiralamaNo == ssMasa)
            m_gyon.ikinci = !m_gyon.ikinci;
        else
            m_gyon.ucuncu = !m_gyon.ucuncu;
    }
    // A sort also makes the list count as visible.
    m_gorunur = true;
    // With a single row nothing can have moved, so the counter stays as it is.
    if (n >= 2)
        ++m_basaKaydirma;
    bildir();
}

// Sorts in a given direction by setting the key's flag first. The sort flips the flag afterwards,
// so a following call without a direction gives the opposite order. On an empty list the flag
// keeps the value set here and applies to the next sort.
void TNickListesiModel::Sirala(TSiralamaNo SiralamaNo, bool azalan)
{
    // Each key's flag reverses its natural order (A first, lowest first; for gender the female
    // first).
    bool &yon = SiralamaNo == ssNick                           ? m_gyon.nick
                : (SiralamaNo == ssMasa || SiralamaNo == ssYas) ? m_gyon.ikinci
                                                                : m_gyon.ucuncu;
    yon = azalan;
    Sirala(SiralamaNo);
}

int TNickListesiModel::ListeAdetVer() const
{
    if (ChatListesiMi()) {
        std::lock_guard lock(m_chatListe.kilit);
        return int(m_chatListe.satirlar.size());
    }
    std::lock_guard lock(m_oyunListe.kilit);
    return int(m_oyunListe.satirlar.size());
}

// The lock travels with the result, also when the nick was not found and the row is null. The row
// pointer may be used as long as the result lives; keep that short, since other threads wait for
// the list meanwhile.
TNickSatirKilidi TNickListesiModel::KitleVeBul(const QString &Nick)
{
    if (ChatListesiMi()) {
        std::unique_lock lock(m_chatListe.kilit);
        TChatSatirVeri *s = bul(m_chatListe, Nick);
        return TNickSatirKilidi(std::move(lock), nullptr, s);
    }
    std::unique_lock lock(m_oyunListe.kilit);
    TOyunSatirVeri *s = bul(m_oyunListe, Nick);
    return TNickSatirKilidi(std::move(lock), s, nullptr);
}

// Gives pointers to the game rows in order of arrival, together with the lock that keeps them
// alive. On a chat list the result holds the lock but no rows.
TNickSatirKilidi TNickListesiModel::KitleOyunListesiniVer()
{
    std::unique_lock lock(m_oyunListe.kilit);
    std::vector<TOyunSatirVeri *> hepsi;
    if (!ChatListesiMi()) {
        hepsi.reserve(m_oyunListe.satirlar.size());
        for (auto &s : m_oyunListe.satirlar)
            hepsi.push_back(s.get());
    }
    return TNickSatirKilidi(std::move(lock), nullptr, nullptr, std::move(hepsi));
}

void TNickListesiModel::SetGorunur(bool gorunur)
{
    m_gorunur = gorunur;
}

bool TNickListesiModel::Gorunur() const
{
    return m_gorunur;
}

void TNickListesiModel::DoubleClickYap(const QString &Nick)
{
    QString nick;
    // The nick is copied out under the lock and the screen callback called after it is released,
    // so the callback may use the list freely. Unknown nicks do nothing.
    if (!herhangi(Nick, [&](auto &s) { nick = s.Kisi.Nick; }))
        return;
    if (m_ekranIsleri)
        m_ekranIsleri(23, nick, QString(), QString(), QString(), QString());
}

// Most setters call this without asking whether the nick was found, so a notification does not
// prove that a row changed. After the destructor has cleared the callback it does nothing.
void TNickListesiModel::bildir()
{
    if (m_bildirim)
        m_bildirim();
}

// The largest of the three storages, counted in reserved places and not in people. It shows
// whether kucult and clear have given memory back.
size_t TNickListesiModel::Kapasite() const
{
    auto kapasite = [](const auto &l) {
        std::lock_guard lock(l.kilit);
        return std::max({l.satirlar.capacity(), l.gorunum.capacity(), size_t(l.indeks.capacity())});
    };
    return ChatListesiMi() ? kapasite(m_chatListe) : kapasite(m_oyunListe);
}

int TNickListesiModel::GorunenAdet() const
{
    if (ChatListesiMi()) {
        std::lock_guard lock(m_chatListe.kilit);
        return int(m_chatListe.gorunum.size());
    }
    std::lock_guard lock(m_oyunListe.kilit);
    return int(m_oyunListe.gorunum.size());
}

bool TNickListesiModel::GorunenOyunSatiri(int i, TOyunSatirVeri &satir) const
{
    // The negative test must come before the cast to size_t, which would turn -1 into a huge
    // index.
    if (ChatListesiMi() || i < 0)
        return false;
    std::lock_guard lock(m_oyunListe.kilit);
    // Tested under the lock, because the list may have shrunk since the caller asked for the
    // number of rows.
    if (size_t(i) >= m_oyunListe.gorunum.size())
        return false;
    // The row is copied out, so the caller can draw it without holding the lock.
    satir = *m_oyunListe.gorunum[size_t(i)];
    return true;
}

bool TNickListesiModel::GorunenChatSatiri(int i, TChatSatirVeri &satir) const
{
    if (!ChatListesiMi() || i < 0)
        return false;
    std::lock_guard lock(m_chatListe.kilit);
    if (size_t(i) >= m_chatListe.gorunum.size())
        return false;
    satir = *m_chatListe.gorunum[size_t(i)];
    return true;
}

// Finds the row by hash, then its place by walking the shown order, so the cost grows with the
// list. Returns -1 for an unknown nick; with a doubled nick it is the place of the oldest row.
int TNickListesiModel::GorunumIndeksi(const QString &Nick) const
{
    auto ara = [&](const auto &l) -> int {
        std::lock_guard lock(l.kilit);
        auto it = l.indeks.constFind(Nick);
        if (it == l.indeks.constEnd() || it->empty())
            return -1;
        const auto *p = it->front();
        for (size_t k = 0; k < l.gorunum.size(); ++k)
            if (l.gorunum[k] == p)
                return int(k);
        return -1;
    };
    return ChatListesiMi() ? ara(m_chatListe) : ara(m_oyunListe);
}

QStringList TNickListesiModel::GorunumSirasi() const
{
    QStringList r;
    if (ChatListesiMi()) {
        std::lock_guard lock(m_chatListe.kilit);
        for (auto *s : m_chatListe.gorunum)
            r << s->Kisi.Nick;
    } else {
        std::lock_guard lock(m_oyunListe.kilit);
        for (auto *s : m_oyunListe.gorunum)
            r << s->Kisi.Nick;
    }
    return r;
}

// ---- Block list ----

void TNickListesiModel::blokladiklarimaEkle(const QString &Nick)
{
    // The test ignores case, so one nick cannot enter twice in different spellings. Clear() does
    // not touch this list: blocks outlive a change of the people in the room.
    if (!blokladiklarimIcindeMi(Nick))
        m_blokladiklarim << Nick;
}

// Stops at the first match, which is enough because blokladiklarimaEkle lets no second spelling
// in.
void TNickListesiModel::blokladiklarimdanCikart(const QString &Nick)
{
    for (qsizetype i = 0; i < m_blokladiklarim.size(); ++i)
        if (QString::compare(m_blokladiklarim[i], Nick, Qt::CaseInsensitive) == 0) {
            m_blokladiklarim.removeAt(i);
            return;
        }
}

bool TNickListesiModel::blokladiklarimIcindeMi(const QString &Nick) const
{
    return m_blokladiklarim.contains(Nick, Qt::CaseInsensitive);
}

// ---- Both room kinds ----

bool TNickListesiModel::BuNickListedeMi(const QString &Nick) const
{
    return herhangi(normalNick(Nick), [](auto &) {});
}

uint8_t TNickListesiModel::OpNoVer(const QString &Nick) const
{
    uint8_t r = 0;
    herhangi(normalNick(Nick), [&](auto &s) { r = s.Kisi.OpNo; });
    return r;
}

bool TNickListesiModel::GetOzelMesajIstemiyor(const QString &Nick) const
{
    // Somebody who is not listed counts as refusing private messages, unlike the other yes/no
    // questions here, which answer false for him.
    bool r = true;
    herhangi(Nick, [&](auto &s) { r = s.Kisi.Ozelmesajistemiyor == 1; });
    return r;
}

void TNickListesiModel::SetOzelMesajIstemiyor(const QString &Nick, uint8_t deger)
{
    herhangi(Nick, [&](auto &s) { s.Kisi.Ozelmesajistemiyor = deger; });
}

void TNickListesiModel::SetBenEngelli(const QString &Nick, uint8_t deger)
{
    herhangi(Nick, [&](auto &s) { s.benengelli = deger; });
}

bool TNickListesiModel::GetBenEngelli(const QString &Nick) const
{
    bool r = false;
    herhangi(Nick, [&](auto &s) { r = s.benengelli == 1; });
    return r;
}

// Uses the calendar time and not simdi(), so this value cannot be compared with the invitation and
// offer times. It is read before the list is locked.
void TNickListesiModel::SetSonIletiZamani(const QString &Nick)
{
    const QDateTime simdiZaman = duvarSimdi();
    herhangi(Nick, [&](auto &s) { s.SoniletiZamani = simdiZaman; });
}

void TNickListesiModel::KameraDegerSet(const QString &Nick, uint8_t deger)
{
    herhangi(Nick, [&](auto &s) { s.Kisi.Kamera = deger; });
    bildir();
}

bool TNickListesiModel::GetKamerasiVarMi(const QString &Nick) const
{
    bool r = false;
    herhangi(Nick, [&](auto &s) { r = s.Kisi.Kamera == 1; });
    return r;
}

bool TNickListesiModel::GetSeskartiVarMi(const QString &Nick) const
{
    bool r = false;
    // Two calls because the field is spelled differently in the two records, which a shared lambda
    // could not handle. One of them does nothing, depending on the kind of list.
    oyunda(Nick, [&](const TOyunSatirVeri &s) { r = s.Kisi.ses == 1; });
    chatte(Nick, [&](const TChatSatirVeri &s) { r = s.Kisi.Ses == 1; });
    return r;
}

bool TNickListesiModel::GetParaliMi(const QString &Nick) const
{
    bool r = false;
    herhangi(Nick, [&](auto &s) { r = s.Kisi.ParaliCesitNo == 1; });
    return r;
}

// ---- Game rooms ----

TOyunKisi TNickListesiModel::GetOyunKisi(const QString &Nick) const
{
    // An unknown nick gives a default record, so the caller has to look at its content to tell the
    // difference.
    TOyunKisi r;
    oyunda(Nick, [&](const TOyunSatirVeri &s) { r = s.Kisi; });
    return r;
}

// Returns copies in order of arrival, players and watchers alike. Table 0 gives the people who sit
// at no table.
std::vector<TOyunKisi> TNickListesiModel::BuMasadakiKisileriListeOlarakVer(uint8_t masano) const
{
    std::vector<TOyunKisi> r;
    if (ChatListesiMi())
        return r;
    std::lock_guard lock(m_oyunListe.kilit);
    for (auto &s : m_oyunListe.satirlar)
        if (s->Kisi.MasaNo == masano)
            r.push_back(s->Kisi);
    return r;
}

// Seat 0 is a real seat, as IzleyiciyiMasaSahibiYap shows, so a result of 0 says nothing by
// itself. masano stays 0 for an unknown nick or a person without a table.
uint8_t TNickListesiModel::GetYerNo(const QString &Nick, bool &oyuncuMu, uint8_t &masano) const
{
    oyuncuMu = false;
    masano = 0;
    uint8_t r = 0;
    oyunda(Nick, [&](const TOyunSatirVeri &s) {
        r = s.Kisi.MasadakiYeri;
        masano = s.Kisi.MasaNo;
        oyuncuMu = s.Kisi.OyuncuMu == 1;
    });
    return r;
}

int TNickListesiModel::GetIkonNo(const QString &Nick) const
{
    int r = -1;
    oyunda(Nick, [&](const TOyunSatirVeri &s) { r = s.Kisi.ImageNo; });
    return r;
}

void TNickListesiModel::SetIkonNo(const QString &Nick, uint8_t ikonno)
{
    oyunda(Nick, [&](TOyunSatirVeri &s) { s.Kisi.ImageNo = ikonno; });
    bildir();
}

int32_t TNickListesiModel::GetPuan(const QString &Nick) const
{
    int32_t r = 0;
    oyunda(Nick, [&](const TOyunSatirVeri &s) { r = s.Kisi.Puan; });
    return r;
}

// On false both outputs keep what the caller had in them.
bool TNickListesiModel::GetIkonNoPuan(const QString &Nick, int32_t &puan, uint8_t &ikonNo) const
{
    return oyunda(Nick, [&](const TOyunSatirVeri &s) {
        puan = s.Kisi.Puan;
        ikonNo = s.Kisi.ImageNo;
    });
}

uint8_t TNickListesiModel::GetMasaNo(const QString &Nick, bool &oyuncuMu) const
{
    oyuncuMu = false;
    uint8_t r = 0;
    oyunda(Nick, [&](const TOyunSatirVeri &s) {
        r = s.Kisi.MasaNo;
        oyuncuMu = s.Kisi.OyuncuMu == 1;
    });
    return r;
}

void TNickListesiModel::SetMasadakiDurumu(const QString &Nick, uint8_t Masano, uint8_t oyuncumu,
                                          uint8_t MasaSahibimi, uint8_t yerno)
{
    // All four fields change within one lock, so a reader cannot see the new table together with
    // the old seat.
    oyunda(Nick, [&](TOyunSatirVeri &s) {
        s.Kisi.MasaNo = Masano;
        s.Kisi.OyuncuMu = oyuncumu;
        s.Kisi.MasaSahibimi = MasaSahibimi;
        s.Kisi.MasadakiYeri = yerno;
    });
    bildir();
}

void TNickListesiModel::SetMasaSahibi(const QString &Nick)
{
    // Marks this row alone; the owner flag of another person at the same table is not cleared
    // here.
    oyunda(Nick, [&](TOyunSatirVeri &s) { s.Kisi.MasaSahibimi = 1; });
    bildir();
}

bool TNickListesiModel::GetMasaSahibiMi(const QString &Nick) const
{
    bool r = false;
    oyunda(Nick, [&](const TOyunSatirVeri &s) { r = s.Kisi.MasaSahibimi == 1; });
    return r;
}

// Turns a watcher into the player on seat 0 and the owner, and hands back his score and icon from
// the same locked step. His table number stays; on false the outputs are untouched.
bool TNickListesiModel::IzleyiciyiMasaSahibiYap(const QString &Nick, int32_t &puan, uint8_t &ikonNo)
{
    const bool bulundu = oyunda(Nick, [&](TOyunSatirVeri &s) {
        puan = s.Kisi.Puan;
        ikonNo = s.Kisi.ImageNo;
        s.Kisi.MasaSahibimi = 1;
        s.Kisi.OyuncuMu = 1;
        s.Kisi.MasadakiYeri = 0;
    });
    bildir();
    return bulundu;
}

void TNickListesiModel::MasadanKactiPuaniniDusur(const QString &Nick, int32_t dusecekPuan)
{
    oyunda(Nick, [&](TOyunSatirVeri &s) {
        // The counters stop at their maximum and do not wrap to 0.
        if (s.Kisi.OynananSayisi < std::numeric_limits<uint32_t>::max())
            ++s.Kisi.OynananSayisi;
        if (s.Kisi.KacilanSayisi < std::numeric_limits<uint32_t>::max())
            ++s.Kisi.KacilanSayisi;
        // Widened before the sign is turned, because the negative of the lowest 32-bit value does
        // not fit in 32 bits. Example: 1000 points and a penalty of 50 give 950.
        s.Kisi.Puan = Topla32(s.Kisi.Puan, -int64_t(dusecekPuan));
    });
    bildir();
}

void TNickListesiModel::MasasinaGeriGeldiPuaniniArttir(const QString &Nick, int32_t eklenecekPuan)
{
    oyunda(Nick, [&](TOyunSatirVeri &s) {
        // Undoes an earlier abandon; counters that are already 0 stay 0.
        if (s.Kisi.OynananSayisi > 0)
            --s.Kisi.OynananSayisi;
        if (s.Kisi.KacilanSayisi > 0)
            --s.Kisi.KacilanSayisi;
        // The mirror of MasadanKactiPuaniniDusur: 950 points and 50 to add give 1000 again.
        s.Kisi.Puan = Topla32(s.Kisi.Puan, eklenecekPuan);
    });
    bildir();
}

// Yenipuan is the new total and not a difference. Example: 10 played and 4 won become 11 and 5
// after a win, 11 and 4 after a loss; with sadecePuan both counters stay.
void TNickListesiModel::SetPuanOynamaKazanmaSayisi(const QString &Nick, int32_t Yenipuan, bool kazandi,
                                                   bool sadecePuan)
{
    oyunda(Nick, [&](TOyunSatirVeri &s) {
        if (!sadecePuan) {
            if (s.Kisi.OynananSayisi < std::numeric_limits<uint32_t>::max())
                ++s.Kisi.OynananSayisi;
            if (kazandi && s.Kisi.KazanilanSayisi < std::numeric_limits<uint32_t>::max())
                ++s.Kisi.KazanilanSayisi;
        }
        s.Kisi.Puan = Yenipuan;
    });
    bildir();
}

// Does not notify, so a view shows the new count at its next redraw for another reason.
void TNickListesiModel::SetKacilanSayisi(const QString &Nick, int32_t Kacilan)
{
    // A negative count from the wire is taken as 0.
    oyunda(Nick, [&](TOyunSatirVeri &s) { s.Kisi.KacilanSayisi = Kacilan < 0 ? 0u : uint32_t(Kacilan); });
}

bool TNickListesiModel::OyunKisiBilgiVer(const QString &Nick, int32_t &Puan, uint32_t &OynananSayi,
                                         uint32_t &KazanilanSayi, uint32_t &KacilanSayi) const
{
    return oyunda(Nick, [&](const TOyunSatirVeri &s) {
        Puan = s.Kisi.Puan;
        OynananSayi = s.Kisi.OynananSayisi;
        KazanilanSayi = s.Kisi.KazanilanSayisi;
        KacilanSayi = s.Kisi.KacilanSayisi;
    });
}

// Answers 1 for invitable, 2 for sitting at a table and 3 for invited too recently. The table is
// tested first, so a seated person gives 2 however recent his invitation is.
uint8_t TNickListesiModel::oyunDavetKurali(const TOyunSatirVeri &s, int64_t simdiMs)
{
    if (s.Kisi.MasaNo != 0)
        return 2;
    // The distance counts in both directions, so a time slightly ahead of simdiMs also blocks. At
    // exactly kDavetAraligiMs the person is invitable again.
    if (std::llabs(s.DavetEdildiZaman - simdiMs) < kDavetAraligiMs)
        return 3;
    return 1;
}

uint8_t TNickListesiModel::DavetEdilebilirMi(const QString &Nick, bool edilebilirseSureSet)
{
    // 4 stands for a nick that is not listed, or for a chat list.
    uint8_t r = 4;
    const int64_t simdiMs = simdi();
    oyunda(Nick, [&](TOyunSatirVeri &s) {
        r = oyunDavetKurali(s, simdiMs);
        // Test and stamp happen under one lock, so two quick invitations cannot both get 1: the
        // second finds the fresh time and gets 3.
        if (r == 1 && edilebilirseSureSet)
            s.DavetEdildiZaman = simdiMs;
    });
    return r;
}

// Lists invitable people in order of arrival, up to maxadet or without a limit for 0. It does not
// stamp the invitation times; that is left to DavetEdilebilirMi with edilebilirseSureSet. Nobody
// to invite gives nullopt and not an empty list.
std::optional<std::vector<TOyunNickPuan>> TNickListesiModel::OyunDavetEdilebilenleriVer(int maxadet) const
{
    std::vector<TOyunNickPuan> r;
    if (!ChatListesiMi()) {
        // One time for the whole pass, so all rows are judged by the same moment.
        const int64_t simdiMs = simdi();
        std::lock_guard lock(m_oyunListe.kilit);
        for (auto &s : m_oyunListe.satirlar) {
            if (oyunDavetKurali(*s, simdiMs) != 1)
                continue;
            r.push_back(TOyunNickPuan{s->Kisi.Nick, s->Kisi.Puan});
            if (maxadet != 0 && int(r.size()) >= maxadet)
                break;
        }
    }
    if (r.empty())
        return std::nullopt;
    return r;
}

// ---- Chat rooms ----

bool TNickListesiModel::ChatKisiBilgiVer(const QString &Nick, uint8_t &cinsiyet, uint8_t &yas, QString &sehir,
                                         uint8_t &kamera) const
{
    // The outputs are written when the row exists; otherwise they keep the caller's values.
    return chatte(Nick, [&](const TChatSatirVeri &s) {
        cinsiyet = s.Kisi.Cinsiyet;
        yas = s.Kisi.Yas;
        sehir = s.Kisi.Sehir;
        kamera = s.Kisi.Kamera;
    });
}

// 0 is also a valid stored value, the one ChatHintVer tests for, so an unknown nick cannot be told
// from it here.
uint8_t TNickListesiModel::ChatCinsiyet(const QString &Nick) const
{
    uint8_t r = 0;
    chatte(Nick, [&](const TChatSatirVeri &s) { r = s.Kisi.Cinsiyet; });
    return r;
}

void TNickListesiModel::ChatDurumDegisti(const QString &Nick, uint8_t deger)
{
    chatte(Nick, [&](TChatSatirVeri &s) { s.Kisi.Durum = deger; });
    bildir();
}

bool TNickListesiModel::ChatFotoGonderilirmi(const QString &Nick) const
{
    bool r = false;
    chatte(Nick, [&](const TChatSatirVeri &s) { r = s.Kisi.fotogonderilir == 1; });
    return r;
}

void TNickListesiModel::SetChatFotoGonderebilir(const QString &Nick, uint8_t deger)
{
    chatte(Nick, [&](TChatSatirVeri &s) { s.Kisi.fotogonderilir = deger; });
}

// Starts one of three intervals anew: 1 for ozelteklifzaman, 2 for kamerasesteklifzaman, 3 for
// resimgondermezaman. Other numbers change nothing.
void TNickListesiModel::SetChatZamanDegisken(uint8_t nosu, const QString &Nick)
{
    const int64_t simdiMs = simdi();
    chatte(Nick, [&](TChatSatirVeri &s) {
        if (nosu == 1)
            s.ozelteklifzaman = simdiMs;
        else if (nosu == 2)
            s.kamerasesteklifzaman = simdiMs;
        else if (nosu == 3)
            s.resimgondermezaman = simdiMs;
    });
}

// Returns the milliseconds passed and not the stored time: set at 10000 and asked at 25000 gives
// 15000. An unknown nick or number gives 0, which reads as an offer made just now.
double TNickListesiModel::GetChatZamanDegisken(uint8_t nosu, const QString &Nick) const
{
    double r = 0;
    const int64_t simdiMs = simdi();
    chatte(Nick, [&](const TChatSatirVeri &s) {
        if (nosu == 1)
            r = double(std::llabs(simdiMs - s.ozelteklifzaman));
        else if (nosu == 2)
            r = double(std::llabs(simdiMs - s.kamerasesteklifzaman));
        else if (nosu == 3)
            r = double(std::llabs(simdiMs - s.resimgondermezaman));
    });
    return r;
}

void TNickListesiModel::SetChatArtikTeklifGonderemez(const QString &Nick, bool deger)
{
    chatte(Nick, [&](TChatSatirVeri &s) { s.artikteklifedemez = deger; });
}

bool TNickListesiModel::GetChatArtikTeklifGonderemez(const QString &Nick) const
{
    bool r = false;
    chatte(Nick, [&](const TChatSatirVeri &s) { r = s.artikteklifedemez; });
    return r;
}

// Builds the hint from its arguments alone, without looking at a row, so it needs no lock.
QString TNickListesiModel::ChatHintVer(const QString &sehir, uint8_t yas, uint8_t profilvarmi,
                                       uint8_t kameravarmi, uint8_t seskartivarmi, uint8_t cinsiyet,
                                       uint8_t onlinedurum)
{
    // Values other than 1 and 2 fall to the text for the remaining state.
    const QString durum = onlinedurum == 1 ? GetUiText(108) : (onlinedurum == 2 ? GetUiText(109) : GetUiText(107));
    const QString cins = cinsiyet == 0 ? GetUiText(14) : GetUiText(15);
    auto varYok = [](uint8_t b) { return b == 1 ? GetUiText(105) : GetUiText(106); };
    // Lines are parted by a lone carriage return, so whatever shows the hint has to treat it as a
    // line break.
    const QString cr = QStringLiteral("\r");
    // The runs of spaces before the colons pad labels of different length. Camera, sound card and
    // profile appear in this order although the profile flag comes first among the arguments.
    return GetUiText(110) + QStringLiteral(" : ") + durum + cr + cr + GetUiText(13) + QStringLiteral(" : ") +
           cins + cr + GetUiText(16) + QStringLiteral("        : ") + QString::number(yas) + cr +
           GetUiText(17) + QStringLiteral("      : ") + sehir + cr + cr + GetUiText(111) +
           QStringLiteral("  : ") + varYok(kameravarmi) + cr + GetUiText(112) + QStringLiteral(" : ") +
           varYok(seskartivarmi) + cr + GetUiText(113) + QStringLiteral(" : ") + varYok(profilvarmi);
}
