/*
 * Keeps contact rows inside groups together with a nick index, member and online counts and a
 * running total of waiting chat lines, which must all move in step. Groups own their rows; the
 * index and the pointers handed out are plain pointers that end with the row. Adding, removing and
 * state changes go through the model, which updates counts and index, restores the order where
 * needed and then raises the change callback. Lookups start from the upper-cased nick, and layout
 * is worked out from row counts on request, so no positions are stored.
 */
#include "messenger/model/MsnListeModel.h"

#include "common/AsciiText.h"
#include "common/UyariSiniri.h"
#include "messenger/MessengerLog.h"
#include "messenger/MessengerMetinleri.h"

#include <QLocale>

#include <algorithm>

// ---------------------------------------------------------------- TMsnListeSatir

TMsnListeSatir::TMsnListeSatir(int tekilno, const QString &Nick_, const QString &id_, bool koyu_, uint8_t parali_,
                               uint8_t onlineDurum_, uint8_t gercekoffline_, uint8_t osNo, std::unique_ptr<TKisiNesne> ek,
                               bool menuikonuVar)
    : Nick(Nick_),
      id(id_),
      m_gosterilen(CapitalizeFirstLetter(Nick_)),
      m_anahtar(AsciiUpperCase(Nick_)),
      parali(parali_),
      onlineDurum(onlineDurum_),
      gercekoffline(gercekoffline_),
      koyu(koyu_),
      OsNo(osNo),
      m_menuVar(menuikonuVar),
      m_tekilNo(tekilno),
      EkNesne(std::move(ek))
{
}

int TMsnListeSatir::getUstBaslikID() const { return UstBaslik ? UstBaslik->getId() : -1; }

// Called directly, this leaves the group's online count and order as they were; OnlineYap wraps it
// and brings both up to date. States 3 and 4 keep both flags.
void TMsnListeSatir::setOnlineDurum(uint8_t n)
{
    onlineDurum = n;
    if (n == kDurumOffline || n == kDurumMesajAlma)
        banaMesajYazdiMi = false;
    if (n == kDurumOffline)
        kameraTeklifiCevabiBekliyorum = false;
}

// Visibility is a flag apart from the numbers, so a badge pair of 0 and 0 can still show. Rows
// cannot reach the model's change callback, so neither this nor SayaclariBosalt raises it.
void TMsnListeSatir::SayaclariGoster(int mavi, int kirmizi)
{
    m_mavi = mavi;
    m_kirmizi = kirmizi;
    m_sayaclarGorunur = true;
}

void TMsnListeSatir::SayaclariBosalt()
{
    m_mavi = 0;
    m_kirmizi = 0;
    m_sayaclarGorunur = false;
}

// ---------------------------------------------------------------- TMsnListeBaslik

TMsnListeBaslik::TMsnListeBaslik(int id, uint8_t tur, const QString &Baslikstr, bool menuVar)
    : Id(id), Tur(tur), BaslikStr(Baslikstr), m_menuVar(menuVar)
{
}

// For a title "Friends" with 12 members, 5 of them online, this gives "Friends (12) (5)"; a group
// with Tur 3 gets "FRIENDS (12) (5)".
QString TMsnListeBaslik::Baslik() const
{
    QString s = BaslikStr + QStringLiteral(" (") + QString::number(m_kisiSayisi) + QStringLiteral(")") +
                QStringLiteral(" (") + QString::number(m_onlineSayisi) + QStringLiteral(")");
    return Tur == 3 ? AsciiUpperCase(s) : s;
}

// ---------------------------------------------------------------- TMsnListeModel

TMsnListeModel::TMsnListeModel(double s) : m_s(s), m_collator(QLocale(QLocale::Turkish, QLocale::Turkey))
{
    // Set before any key is made: rows cache their keys, and keys made under different collator
    // settings do not compare meaningfully.
    m_collator.setCaseSensitivity(Qt::CaseInsensitive);
}

TMsnListeModel::~TMsnListeModel() = default;

// The scale must be above zero, since GorunenElemanlar divides by the row height. Sizes are
// computed from it when asked, so nothing else needs refreshing.
void TMsnListeModel::setOlcek(double s)
{
    m_s = s;
    degisti();
}

// Runs the callback directly, inside the changing call. Callers raise it once counts, index and
// order are settled, so the callback can read the model.
void TMsnListeModel::degisti()
{
    if (m_degisti)
        m_degisti();
}

QCollatorSortKey TMsnListeModel::SiraAnahtari(const QString &gosterilen) const { return m_collator.sortKey(gosterilen); }

// Ids are not checked for duplicates; getBaslik returns the first group with an id. The returned
// pointer stays good as more groups are added, because the vector moves only the owning pointers.
TMsnListeBaslik *TMsnListeModel::BaslikEkle(int id, uint8_t tur, const QString &Baslikstr, bool menuVar)
{
    m_basliklar.push_back(std::make_unique<TMsnListeBaslik>(id, tur, Baslikstr, menuVar));
    degisti();
    return m_basliklar.back().get();
}

TMsnListeBaslik *TMsnListeModel::getBaslik(int id) const
{
    for (const auto &b : m_basliklar)
        if (b->Id == id)
            return b.get();
    return nullptr;
}

// Only state 2 counts as unavailable here, so 1, 3, 4 and 5 mix freely by name. Both rows need
// their sort key set, which KulaniciEkle does before the first comparison.
bool TMsnListeModel::once(const TMsnListeSatir &a, const TMsnListeSatir &b)
{
    const bool ao = a.onlineDurum == kDurumOffline;
    const bool bo = b.onlineDurum == kDurumOffline;
    if (ao != bo)
        return !ao;
    const int r = a.m_siraAnahtari->compare(*b.m_siraAnahtari);
    if (r != 0)
        return r < 0;
    // Names that collate alike, such as "ALI" and "ali", fall back to the raw nick, so their order
    // does not depend on when they were added.
    return a.Nick < b.Nick;
}

TMsnListeSatir *TMsnListeModel::KulaniciEkle(int BabagrupID, const QString &Nick, const QString &id, bool koyu,
                                             uint8_t parali, uint8_t onlineDurum, uint8_t gercekoffline, uint8_t osNo,
                                             std::unique_ptr<TKisiNesne> EkNesne, bool sirala, bool menuikonuVar)
{
    // -1 means no group, matching what getUstBaslikID returns for a row without one.
    TMsnListeBaslik *b = BabagrupID == -1 ? nullptr : getBaslik(BabagrupID);
    if (!b || Nick.isEmpty())
        return nullptr;
    if (KisiAdet() >= kEnFazlaKisi) {
        qCWarningSinirli(lcMessenger) << "A contact past the contact list's bound of" << kEnFazlaKisi
                                      << "contacts was dropped";
        return nullptr;
    }
    // A nick already listed is not refused: it gets a second row, and the index counts both. On
    // the refusals above, EkNesne is destroyed with the call.
    auto satir = std::make_unique<TMsnListeSatir>(TekilNoVer(), Nick, id, koyu, parali, onlineDurum, gercekoffline,
                                                  osNo, std::move(EkNesne), menuikonuVar);
    satir->m_siraAnahtari.emplace(SiraAnahtari(satir->m_gosterilen));
    satir->UstBaslik = b;
    TMsnListeSatir *p = satir.get();
    dizineEkle(p);
    // Appending keeps a sorted group sorted unless the new row belongs before the last one, for
    // example an online contact after an offline one. The flag then makes the next state change
    // sort the whole group.
    if (b->m_sirali && !b->SatirListe.empty() && once(*p, *b->SatirListe.back()))
        b->m_sirali = false;
    b->SatirListe.push_back(std::move(satir));
    b->m_kisiSayisi += 1;
    b->m_onlineSayisi += onlineDurum == kDurumOffline ? 0 : 1;
    if (sirala)
        BaslikSirala(*b);
    degisti();
    return p;
}

// The first row with a key stores {1, row}; a second turns it into {2, null}, which sends bul to
// the list walk.
void TMsnListeModel::dizineEkle(TMsnListeSatir *s)
{
    auto &d = m_dizin[s->m_anahtar];
    d.first += 1;
    d.second = d.first == 1 ? s : nullptr;
}

// Must run while the row is still alive, as it reads the row's key. The row may still stand in its
// group, so the scan below skips it.
void TMsnListeModel::dizindenCikar(TMsnListeSatir *s)
{
    auto it = m_dizin.find(s->m_anahtar);
    if (it == m_dizin.end())
        return;
    it->first -= 1;
    if (it->first <= 0) {
        m_dizin.erase(it);
        return;
    }
    // With three rows going to two the pointer stays null; with two going to one the scan finds
    // the remaining row and direct lookup works again.
    it->second = nullptr;
    if (it->first == 1) {
        // The one row left with this key.
        for (const auto &b : m_basliklar)
            for (const auto &r : b->SatirListe)
                if (r.get() != s && r->m_anahtar == s->m_anahtar)
                    it->second = r.get();
    }
}

TMsnListeSatir *TMsnListeModel::bul(const QString &anahtar) const
{
    auto it = m_dizin.constFind(anahtar);
    if (it == m_dizin.constEnd())
        return nullptr;
    if (it->second)
        return it->second;
    for (const auto &b : m_basliklar)
        for (const auto &s : b->SatirListe)
            if (s->m_anahtar == anahtar)
                return s.get();
    return nullptr;
}

TMsnListeSatir *TMsnListeModel::BuKullaniciyiBul(const QString &Nick) const { return bul(AsciiUpperCase(Nick)); }

// Ids have no index, so this walks every row until the first match in group order.
TMsnListeSatir *TMsnListeModel::BuKullaniciyiIddenBul(const QString &id) const
{
    const QString a = AsciiUpperCase(id);
    for (const auto &b : m_basliklar)
        for (const auto &s : b->SatirListe)
            if (AsciiUpperCase(s->id) == a)
                return s.get();
    return nullptr;
}

// An empty Nick in the result means nothing was removed, since KulaniciEkle takes no empty nick.
// Other pointers to the removed row dangle afterwards.
TElemanBilgileri TMsnListeModel::KisisilNick(const QString &Nick, int GID, int UGID)
{
    TElemanBilgileri sonuc;
    if (UGID != -1)
        return sonuc; // no sub-groups in this client
    TMsnListeBaslik *b = getBaslik(GID);
    if (!b)
        return sonuc;
    const QString anahtar = AsciiUpperCase(Nick);
    for (auto it = b->SatirListe.begin(); it != b->SatirListe.end(); ++it) {
        TMsnListeSatir &s = **it;
        if (s.m_anahtar != anahtar)
            continue;
        // Copied out first, because the erase below destroys the row along with its person object
        // and waiting lines.
        sonuc.HID = s.id;
        sonuc.Nick = s.Nick;
        sonuc.KullaniciAdi = anahtar;
        sonuc.Online = s.onlineDurum;
        sonuc.parali = s.parali;
        sonuc.koyu = s.koyu;
        sonuc.OsNo = s.OsNo;
        sonuc.gercekOffline = s.gercekoffline;
        b->m_kisiSayisi -= 1;
        b->m_onlineSayisi -= s.onlineDurum == kDurumOffline ? 0 : 1;
        // The index and the waiting-line total are settled before the erase, as both read the row.
        dizindenCikar(&s);
        bekleyenleriBirak(s);
        b->SatirListe.erase(it);
        degisti();
        return sonuc;
    }
    return sonuc;
}

void TMsnListeModel::satirYerlestir(TMsnListeBaslik &b, TMsnListeSatir *s)
{
    // The group stands sorted: the row moves to its place alone.
    auto &v = b.SatirListe;
    auto it = std::find_if(v.begin(), v.end(), [s](const auto &p) { return p.get() == s; });
    if (it == v.end())
        return;
    // Ownership is taken out first; erasing the slot while it still held the row would delete it.
    std::unique_ptr<TMsnListeSatir> tut = std::move(*it);
    v.erase(it);
    // The search needs the remaining rows in order, which holds only with the changed row removed.
    // It lands after any row that compares equal.
    auto yer = std::upper_bound(v.begin(), v.end(), tut,
                                [](const auto &a, const auto &b) { return once(*a, *b); });
    v.insert(yer, std::move(tut));
}

TMsnListeSatir *TMsnListeModel::OnlineYap(uint8_t Onlineno, const QString &Nick, uint8_t gercekoffline)
{
    TMsnListeSatir *s = BuKullaniciyiBul(Nick);
    if (!s)
        return nullptr;
    // The old state is kept because the online count changes only when the offline border is
    // crossed: 1 to 4 leaves it alone, 2 to 4 adds one, 4 to 2 takes one away.
    const uint8_t o = s->onlineDurum;
    s->setOnlineDurum(Onlineno);
    s->gercekoffline = gercekoffline;
    if (TMsnListeBaslik *b = s->UstBaslik) {
        if (o == kDurumOffline && Onlineno != kDurumOffline)
            b->m_onlineSayisi += 1;
        else if (o != kDurumOffline && Onlineno == kDurumOffline)
            b->m_onlineSayisi -= 1;
        if (Onlineno == kDurumOffline && gercekoffline == 1)
            s->SayaclariBosalt();
        // Moving one row is enough only if the others are in order; after unsorted additions the
        // whole group is sorted, which also sets the flag again.
        if (b->m_sirali)
            satirYerlestir(*b, s);
        else
            BaslikSirala(*b);
    }
    degisti();
    return s;
}

// No sorting is needed, since the paid kind plays no part in the row order.
void TMsnListeModel::ProKullaniciYap(const QString &Nick, uint8_t parali)
{
    if (TMsnListeSatir *s = BuKullaniciyiBul(Nick)) {
        s->parali = parali;
        degisti();
    }
}

void TMsnListeModel::SatirBeklet(TMsnListeSatir &s, TBekleyenSatir satir)
{
    // Dropping the row's oldest line also frees a place in the shared total, so a full row can
    // always take the new line: at 70 and 1000, the total goes to 999 and back to 1000.
    if (int(s.m_bekleyenler.size()) >= kSatirBasinaBekleyen) {
        s.m_bekleyenler.pop_front();
        --m_bekleyenAdet;
    }
    if (m_bekleyenAdet < kEnFazlaBekleyenSatir) {
        s.m_bekleyenler.push_back(std::move(satir));
        ++m_bekleyenAdet;
    } else {
        qCWarningSinirli(lcMessenger) << "A chat line past the" << kEnFazlaBekleyenSatir
                                      << "lines waiting on contact rows was dropped";
    }
    // The mark is set even when the line was dropped, and the change is raised only the first
    // time.
    if (!s.m_mesajGeldi) {
        s.m_mesajGeldi = true;
        degisti();
    }
}

std::deque<TBekleyenSatir> TMsnListeModel::BekleyenleriAl(TMsnListeSatir &s)
{
    // Must come before the move, because it subtracts the size of the row's queue from the shared
    // total.
    bekleyenleriBirak(s);
    std::deque<TBekleyenSatir> l = std::move(s.m_bekleyenler);
    s.m_bekleyenler.clear();
    if (s.m_mesajGeldi) {
        s.m_mesajGeldi = false;
        degisti();
    }
    return l;
}

int TMsnListeModel::KisiAdet() const
{
    int n = 0;
    for (const auto &b : m_basliklar)
        n += int(b->SatirListe.size());
    return n;
}

// When the nick is not listed, the output arguments are left untouched.
bool TMsnListeModel::OnlineDurumBilgileriniVer(const QString &nick, uint8_t &onlineDurum, uint8_t &gercekOffline,
                                               bool &banaMesajYazdi, int &ustID) const
{
    TMsnListeSatir *s = BuKullaniciyiBul(nick);
    if (!s)
        return false;
    onlineDurum = s->onlineDurum;
    gercekOffline = s->gercekoffline;
    banaMesajYazdi = s->banaMesajYazdiMi;
    ustID = s->getUstBaslikID();
    return true;
}

int TMsnListeModel::AnaGrupKullaniciSayisiVer(int AnaGrupID, bool anakullaniciharic) const
{
    TMsnListeBaslik *b = getBaslik(AnaGrupID);
    if (!b)
        return 0;
    int n = int(b->SatirListe.size());
    // The exclusion applies to group -2 alone: 4 rows there give 3, and an empty group stays at 0.
    if (n != 0 && anakullaniciharic && AnaGrupID == -2)
        --n;
    return n;
}

int TMsnListeModel::ToplamOnlineSayisiVer() const
{
    int n = 0;
    for (const auto &b : m_basliklar)
        n += b->m_onlineSayisi;
    return n;
}

// Raises no change itself; its callers in the model do. The flag it sets is what allows
// satirYerlestir to move a single row later.
void TMsnListeModel::BaslikSirala(TMsnListeBaslik &b)
{
    auto &v = b.SatirListe;
    std::stable_sort(v.begin(), v.end(), [](const auto &x, const auto &y) { return once(*x, *y); });
    b.m_sirali = true;
}

void TMsnListeModel::sirala()
{
    for (auto &b : m_basliklar)
        BaslikSirala(*b);
    degisti();
}

void TMsnListeModel::BasliklarAcikKapaliAyarla(const std::function<int(const QString &, const QString &, int)> &oku)
{
    for (auto &b : m_basliklar) {
        if (!oku)
            break;
        // Only a stored 0 acts, closing the group; 1 or a missing value leaves it as it stands.
        // Section and key must match those written by baslikClickOrtak, such as "GrOpen7" and
        // "value".
        const int v = oku(QStringLiteral("GrOpen") + QString::number(b->Id), QStringLiteral("value"), 1);
        if (v == 0 && b->okYonAsagi)
            b->okYonAsagi = false;
    }
    degisti();
}

void TMsnListeModel::baslikClickOrtak(TMsnListeBaslik &b,
                                      const std::function<void(const QString &, const QString &, int)> &yaz)
{
    b.okYonAsagi = !b.okYonAsagi;
    if (yaz)
        yaz(QStringLiteral("GrOpen") + QString::number(b.Id), QStringLiteral("value"), b.okYonAsagi ? 1 : 0);
    degisti();
}

// Row numbers are not restarted, so a number from before the clearing never comes back on a new
// row.
void TMsnListeModel::TumKisileriVeAltBasliklariYokEt(bool anaBasliklariDaSil)
{
    for (auto &b : m_basliklar) {
        b->SatirListe.clear();
        b->m_kisiSayisi = 0;
        b->m_onlineSayisi = 0;
        b->m_sirali = true;
    }
    if (anaBasliklariDaSil)
        m_basliklar.clear();
    // The index holds plain pointers to the rows just destroyed, so it must be emptied before the
    // callback can look anything up.
    m_dizin.clear();
    m_bekleyenAdet = 0;
    degisti();
}

// At scale 1 a closed or empty group is 36 + 2 + 2 = 40 high, and an open one with 3 rows is 40 +
// 108 = 148.
double TMsnListeModel::BaslikYuksekligi(const TMsnListeBaslik &b) const
{
    double h = KapaliBaslikH();
    if (b.okYonAsagi)
        h += double(b.SatirListe.size()) * SatirH();
    return h;
}

double TMsnListeModel::ToplamYukseklik() const
{
    double h = 0;
    for (const auto &b : m_basliklar)
        h += BaslikYuksekligi(*b);
    return h;
}

double TMsnListeModel::BaslikY(const TMsnListeBaslik &hedef) const
{
    double y = 0;
    for (const auto &b : m_basliklar) {
        if (b.get() == &hedef)
            return y;
        y += BaslikYuksekligi(*b);
    }
    return -1;
}

// -1 stands for a row that has no position, as in a closed group. At scale 1 the rows of a group
// at 0 start at 38, 74 and 110.
double TMsnListeModel::SatirY(const TMsnListeSatir &s) const
{
    const TMsnListeBaslik *b = s.UstBaslik;
    if (!b || !b->okYonAsagi)
        return -1;
    const auto &v = b->SatirListe;
    for (size_t i = 0; i < v.size(); ++i)
        if (v[i].get() == &s)
            return BaslikY(*b) + SatirH() + 2 * m_s + double(i) * SatirH();
    return -1;
}

// Asks for a very thin strip at y, then checks that the element really contains y. A point in the
// gap under a title bar, such as 37 at scale 1, gives no element.
std::optional<TListeElemani> TMsnListeModel::ElemanBul(double y) const
{
    std::optional<TListeElemani> sonuc;
    GorunenElemanlar(y, y + 0.001, [&](const TListeElemani &e) {
        if (y >= e.y && y < e.y + e.h)
            sonuc = e;
    });
    return sonuc;
}

void TMsnListeModel::GorunenElemanlar(double y0, double y1, const std::function<void(const TListeElemani &)> &ziyaret) const
{
    const double H = SatirH();
    const double bosluk = 2 * m_s;
    double y = 0;
    for (const auto &b : m_basliklar) {
        const double bh = BaslikYuksekligi(*b);
        if (y >= y1)
            return;
        if (y + bh > y0) {
            if (y + H > y0)
                ziyaret(TListeElemani{b.get(), nullptr, y, H});
            if (b->okYonAsagi && !b->SatirListe.empty()) {
                const double ilk = y + H + bosluk;
                const long n = long(b->SatirListe.size());
                // Jumps straight to the first row that can meet the range. With y0 = 100 and rows
                // from 38, 62 / 36 gives row 1, which spans 74 to 110. A range starting above the
                // rows gives zero or less and is held at 0.
                long bas = std::max(0L, long((y0 - ilk) / H));
                for (long i = bas; i < n; ++i) {
                    const double sy = ilk + double(i) * H;
                    if (sy >= y1)
                        break;
                    if (sy + H > y0)
                        ziyaret(TListeElemani{b.get(), b->SatirListe[size_t(i)].get(), sy, H});
                }
            }
        }
        // Added for groups above the range too, since each group's top is the sum of the heights
        // before it.
        y += bh;
    }
}
