/*
 * Holds the room's table entries in one vector whose order decides everything the user sees: entry
 * i goes to grid cell i, and Tab visits the tables in that same order. Table events arrive with a
 * table number, are matched to an entry by a linear search and passed on to it; a number that is
 * not listed changes nothing. A change to the vector has to be followed by moving the entries to
 * their cells, and by a new scroll height when their count changes. The entries are raw pointers
 * owned here, taken out of the scroll box before they are deleted.
 */
#include "tables/MasaListesi.h"

#include "common/GameCatalogue.h"
#include "common/Rounding.h"
#include "protocol/TableOptions.h"
#include "protocol/session/DMBaglantiIsleri.h"
#include "tables/IMasaOrtami.h"
#include "tables/TablesLog.h"

#include <QHash>
#include <QResizeEvent>

#include <algorithm>

// The callback given to the base holds ortam by reference, so ortam must outlive the list. The gap
// is rounded to whole pixels: a factor of 1.26 gives 12.6, kept as 13.
TMasaListesi::TMasaListesi(QWidget *parent, IMasaOrtami &ortam)
    : TMyVertScrollBox(parent, [&ortam] { ortam.KisiListesiAnaMenuGizle(); }), m_ortam(ortam),
      m_resimler(std::make_unique<TMasaResimleri>(ortam))
{
    setObjectName(QStringLiteral("MasaAlani"));
    setAccessibleName(QStringLiteral("Masa Listesi"));
    masaBosluk = double(RoundToInt(ortam.XCarpanVer() * 10));
    SetYCarpan(ortam.YCarpanVer());
}

TMasaListesi::~TMasaListesi()
{
    // The entries were built with *m_resimler, which is freed only after this body has run, so
    // they are deleted here and not left to the parent widget's destructor, which runs later
    // still.
    for (TLyMasa *m : m_liste) {
        RemoveObj(m, 0);
        delete m;
    }
    m_liste.clear();
}

// The largest c for which c cells and c + 1 gaps fit into W. With w = 150 and g = 10, W = 330
// gives 320 / 160 = 2 columns, while W = 320 gives 310 / 160, cut down to 1. A cell and gap of no
// width would divide by zero, hence the early answer.
int TMasaListesi::SutunSayisi(double W, double w, double g)
{
    if (w + g <= 0)
        return 1;
    // A list narrower than one cell and two gaps still shows one column.
    return std::max(1, int((W - g) / (w + g)));
}

// Cells fill row by row, with a gap before each column and row. Entry 3 in 2 columns of 150 x 100
// cells with gap 10 is column 1, row 1, so it lies at x = 150 + 20 = 170 and y = 100 + 20 = 120.
QPointF TMasaListesi::TableCellPosition(int i, int c, double w, double h, double g)
{
    c = std::max(1, c);
    const int sutun = i % c, satir = i / c;
    return QPointF(sutun * w + (sutun + 1) * g, satir * h + (satir + 1) * g);
}

// A part-filled last row counts as a whole one: 5 entries in 2 columns make 3 rows, and with h =
// 100 and g = 10 the height is 300 + 40 = 340. An empty list still gets one gap.
double TMasaListesi::TableGridHeight(int n, int c, double h, double g)
{
    c = std::max(1, c);
    const int satir = n / c + (n % c != 0 ? 1 : 0);
    return satir * h + (satir + 1) * g;
}

// Before the content area has a width, the list's own width stands in for it. The first entry's
// width is taken for all cells, and the design width when there is no entry yet.
int TMasaListesi::Sutun() const
{
    const double W = GetLyZemin()->width() > 0 ? GetLyZemin()->width() : width();
    const double w = m_liste.empty() ? TLyMasa::kGenislik : m_liste.front()->width();
    return SutunSayisi(W, w, masaBosluk);
}

// i must be a valid index. The column count is worked out anew on each call, so the cell fits the
// width of the moment.
void TMasaListesi::hucreyeKoy(int i)
{
    TLyMasa *m = m_liste[size_t(i)];
    const QPointF p = TableCellPosition(i, Sutun(), m->width(), m->height(), masaBosluk);
    m->move(p.toPoint());
}

// The first match is enough, because MasaOlustur keeps each number to one entry.
int TMasaListesi::bul(uint8_t masano) const
{
    for (size_t i = 0; i < m_liste.size(); ++i)
        if (m_liste[i]->GetMasaNo() == masano)
            return int(i);
    return -1;
}

TLyMasa *TMasaListesi::Masa(uint8_t masano) const
{
    const int i = bul(masano);
    return i < 0 ? nullptr : m_liste[size_t(i)];
}

// Number 0 is refused with a null result. With xyElleme the entry is not put into its cell here,
// though tekrarsirala still places the whole list. The returned entry stays owned by the list, so
// the pointer dies when the table is replaced or removed.
TLyMasa *TMasaListesi::MasaOlustur(uint8_t Masano, const QString &Nick, int32_t puan, uint8_t masadakiYeri,
                                   uint8_t ikonNo, const TMasaRec &MasaOzellik, bool tekrarsirala, bool odayaGiris,
                                   bool xyElleme)
{
    if (Masano == 0)
        return nullptr;
    auto *m = new TLyMasa(GetLyZemin(), m_ortam, *m_resimler, MasaOzellik, Masano, Nick, puan, masadakiYeri, ikonNo,
                          odayaGiris);
    connect(m, &TLyMasa::koltukTutmasiDegisti, this, [this, Masano] { emit koltukTutmasiDegisti(Masano); });
    // A table number names one table: a second "opened" for a number already listed is that
    // table opened anew, so its entry is replaced in place (the list never holds two entries
    // of one number, and a flood of such packets cannot grow it).
    const int eski = bul(Masano);
    // The new entry takes over the old one's slot, so the count and the other entries' cells stay
    // as they are. The old one leaves the scroll box before it is deleted.
    if (eski >= 0) {
        TLyMasa *onceki = m_liste[size_t(eski)];
        m_liste[size_t(eski)] = m;
        RemoveObj(onceki, TableGridHeight(int(m_liste.size()), Sutun(), m->height(), masaBosluk));
        delete onceki;
        qCDebug(lcTables) << "Table" << Masano << "opened again; its entry is replaced";
        if (!xyElleme)
            hucreyeKoy(eski);
        AddObj(m, TableGridHeight(int(m_liste.size()), Sutun(), m->height(), masaBosluk));
        m->show();
        if (tekrarsirala)
            MasalariSiraliDiz(false);
        else
            sekmeSirasinaKoy(eski);
        return m;
    }
    m_liste.push_back(m);
    if (!xyElleme)
        hucreyeKoy(int(m_liste.size()) - 1);
    AddObj(m, TableGridHeight(int(m_liste.size()), Sutun(), m->height(), masaBosluk));
    m->show();
    if (tekrarsirala)
        MasalariSiraliDiz(false);
    else
        sekmeSirasinaKoy(int(m_liste.size()) - 1);
    return m;
}

// True means the entry itself is gone, and pointers to it with it. False covers both an unlisted
// number and a table that stays after the player has left it.
bool TMasaListesi::OyuncuMasadanKalkti(const QString &mesaj, bool sistemdenCikti, uint8_t Masano, const QString &Nick,
                                       bool yarimkaldi, const QString &yenimasaSahibi)
{
    const int i = bul(Masano);
    if (i < 0)
        return false;
    TLyMasa *m = m_liste[size_t(i)];
    if (!m->AdamiMasadanKaldir(mesaj, sistemdenCikti, Nick, yarimkaldi, yenimasaSahibi))
        return false;
    m_ortam.AtildigimMasalardanCikart(Masano);
    // Erasing comes first so that the height is computed from the new count. Index i then names
    // the entry that slid into the gap: with entry 2 of five removed, the old 3 and 4 move to
    // cells 2 and 3, while 0 and 1 stay put.
    m_liste.erase(m_liste.begin() + i);
    RemoveObj(m, TableGridHeight(int(m_liste.size()), Sutun(), m->height(), masaBosluk));
    delete m;
    MasalariYenidenDiz(i);
    return true;
}

void TMasaListesi::AdamiMasayaKoy(uint8_t Masano, const QString &Nick, int32_t puan, uint8_t masadakiYeri,
                                  uint8_t ikonNo, bool renkAyar, bool simdiOyuncuOldu)
{
    if (TLyMasa *m = Masa(Masano)) {
        m->AdamiMasayaKoy(Nick, puan, masadakiYeri, ikonNo, renkAyar);
        if (simdiOyuncuOldu)
            m->MasaRenkAyarlaOyuncuSayisiTamamlandiysa();
    }
}

void TMasaListesi::AdamiYerindenKaldirBurayaKoy(uint8_t Masano, const QString &Nick, int32_t puan, uint8_t yerno,
                                                uint8_t ikonNo)
{
    if (TLyMasa *m = Masa(Masano)) {
        m->AdamiYerindenKaldirBurayaKoy(Nick, puan, yerno, ikonNo);
        m->MasaRenkAyarlaOyuncuSayisiTamamlandiysa();
    }
}

void TMasaListesi::IkonunuDegistir(uint8_t masano, const QString &Nick, uint8_t ikonNo)
{
    if (TLyMasa *m = Masa(masano))
        m->IkonunuDegistir(Nick, ikonNo);
}

void TMasaListesi::SetMasaOzellik(uint8_t masano, uint8_t ozellikNo, uint8_t deger)
{
    if (TLyMasa *m = Masa(masano))
        m->SetMasaOzellik(ozellikNo, deger);
}

bool TMasaListesi::MasaOzellikVer(uint8_t masano, TMasaRec &MOzellik) const
{
    // Set before the lookup, so a caller that ignores a false result still reads puanli as 1. A
    // listed table overwrites the whole record.
    MOzellik.puanli = 1;
    if (TLyMasa *m = Masa(masano)) {
        MOzellik = m->MasaOzellikVer();
        return true;
    }
    return false;
}

void TMasaListesi::SetOyunBasladi(uint8_t masano, uint8_t deger, bool renkAyar)
{
    if (TLyMasa *m = Masa(masano))
        m->SetOyunBasladi(deger, renkAyar);
}

TMasaNickler TMasaListesi::MasaNickleriVer(uint8_t masano) const
{
    if (TLyMasa *m = Masa(masano))
        return m->MasaNickleriVer();
    return {};
}

void TMasaListesi::MasayaGirisSayimiArttir(uint8_t masano)
{
    if (TLyMasa *m = Masa(masano))
        m->MasayaGirisimiArttir();
}

bool TMasaListesi::izleyeBas(uint8_t masano, bool &izleyiciyeKapali, bool davetle)
{
    // Cleared first, so the caller never reads an old value when the table is not listed.
    izleyiciyeKapali = false;
    if (TLyMasa *m = Masa(masano))
        return m->izleyeBas(izleyiciyeKapali, davetle);
    return false;
}

bool TMasaListesi::BumasaVeYereOtomatikOtur(uint8_t masano, uint8_t yerno)
{
    if (TLyMasa *m = Masa(masano))
        return m->OturaBasOrtak(yerno);
    return false;
}

// Chooses the fullest table the user may join and sits at its free seat. With 1, 3 and 3 people at
// tables of four, the second wins: the comparison is strict, so a tie stays with the table shown
// first. Starting from 0 also means an empty table is never chosen.
bool TMasaListesi::EnUygunMasayaOtur()
{
    const int koltuk = SeatCount(m_ortam.oyunNo());
    TDMBaglantiIsleri *dmb = m_ortam.Dmb();
    const int32_t puanim = dmb ? dmb->Puanim : 0;
    TLyMasa *enIyi = nullptr;
    int enIyiSayi = 0;
    for (TLyMasa *m : m_liste) {
        const TMasaRec o = m->MasaOzellikVer();
        const int kisi = m->KisiSayisiVer();
        if (o.ozelmasa != 0 || kisi >= koltuk || o.oyunbasladi != 0)
            continue;
        QString ret;
        // A limit of 0 means none. Without a connection the user's points count as 0 here.
        if (o.puansinir != 0 && !CheckPointLimit(puanim, ret, o.puansinir))
            continue;
        // Up to three counted entries leave a table eligible; from the fourth on it is passed
        // over.
        if (m_ortam.BuMasadanAtilmismiyim(m->GetMasaNo()) || m->GetBumasayaKacKereGirdim() > 3)
            continue;
        if (kisi > enIyiSayi) {
            enIyi = m;
            enIyiSayi = kisi;
        }
    }
    if (!enIyi)
        return false;
    const int yer = enIyi->BosYerNoVer();
    return yer >= 0 && enIyi->OturaBasOrtak(yer);
}

// zeminRenkAyariYap selects the sort key as well as the recolouring. Take public table 4 made
// first, private 2 second and public 7 third: true gives 4, 7, 2 and false gives 7, 4, 2. The
// scroll height is not touched, since sorting keeps the count.
void TMasaListesi::MasalariSiraliDiz(bool zeminRenkAyariYap)
{
    if (m_liste.size() >= 2) {
        // Public tables first; then, once the room is complete, by number; otherwise the newer
        // entry first. The order is total, so a stable sort gives the exchange sort's result.
        std::stable_sort(m_liste.begin(), m_liste.end(), [zeminRenkAyariYap](const TLyMasa *a, const TLyMasa *b) {
            if (a->OzelMasaMi() != b->OzelMasaMi())
                return !a->OzelMasaMi();
            if (zeminRenkAyariYap && a->GetMasaNo() != b->GetMasaNo())
                return a->GetMasaNo() < b->GetMasaNo();
            return a->OlusmaSirasi() > b->OlusmaSirasi();
        });
    }
    for (int i = 0; i < int(m_liste.size()); ++i) {
        hucreyeKoy(i);
        if (zeminRenkAyariYap) {
            m_liste[size_t(i)]->MasaRenkAyarla();
            m_liste[size_t(i)]->BosYerlereOturResmiKoy();
        }
    }
    sekmeSirasiniDiz();
}

void TMasaListesi::sekmeSirasiniDiz()
{
    std::vector<QWidget *> sira;
    for (TLyMasa *m : m_liste) {
        const std::vector<QWidget *> tuslar = masaTuslari(m);
        sira.insert(sira.end(), tuslar.begin(), tuslar.end());
    }
    // Each call puts the second key right after the first, so the pairs must be linked from front
    // to back.
    for (size_t i = 1; i < sira.size(); ++i)
        QWidget::setTabOrder(sira[i - 1], sira[i]);
}

void TMasaListesi::sekmeSirasinaKoy(int i)
{
    // The first shown table has no table before it to follow: the whole list is chained from it.
    if (i <= 0 || i >= int(m_liste.size())) {
        sekmeSirasiniDiz();
        return;
    }
    const std::vector<QWidget *> onceki = masaTuslari(m_liste[size_t(i - 1)]);
    std::vector<QWidget *> sira = masaTuslari(m_liste[size_t(i)]);
    if (onceki.empty()) {
        sekmeSirasiniDiz();
        return;
    }
    // After the previous table's last key; whatever followed that key (the next shown table's
    // keys) follows this table's last one.
    sira.insert(sira.begin(), onceki.back());
    for (size_t k = 1; k < sira.size(); ++k)
        QWidget::setTabOrder(sira[k - 1], sira[k]);
}

// The child search returns keys in object-tree order, which need not be Tab order, so they are
// sorted by the focus chain. Hidden or disabled controls count too, since only the focus policy is
// looked at.
std::vector<QWidget *> TMasaListesi::masaTuslari(const TLyMasa *m)
{
    std::vector<QWidget *> tuslar;
    for (QWidget *c : m->findChildren<QWidget *>())
        if (c->focusPolicy() & Qt::TabFocus)
            tuslar.push_back(c);
    if (tuslar.size() < 2)
        return tuslar;
    // The table chains its own keys, so they stand together in the focus chain: the walk starts
    // at the key no other key of the table precedes.
    const auto tusu = [&tuslar](const QWidget *w) { return std::find(tuslar.begin(), tuslar.end(), w) != tuslar.end(); };
    std::vector<QWidget *> sira;
    for (QWidget *t : tuslar) {
        if (tusu(t->previousInFocusChain()))
            continue;
        for (QWidget *w = t; w && tusu(w) && sira.size() < tuslar.size(); w = w->nextInFocusChain())
            sira.push_back(w);
        break;
    }
    if (sira.size() == tuslar.size())
        return sira;
    // Keys apart from one another: in the order of one walk of the window's whole chain.
    QWidget *pencere = m->window();
    QHash<const QWidget *, int> zincirde;
    int n = 0;
    // The chain is a ring, so the walk ends on coming back to the window. A key it did not meet
    // gets position n and sorts last.
    for (QWidget *w = pencere->nextInFocusChain(); w && w != pencere && n < 1000000; w = w->nextInFocusChain())
        zincirde.insert(w, n++);
    std::stable_sort(tuslar.begin(), tuslar.end(), [&zincirde, n](const QWidget *a, const QWidget *b) {
        return zincirde.value(a, n) < zincirde.value(b, n);
    });
    return tuslar;
}

// A bas above 0 is right only while the column count is the one the earlier entries were placed
// with. The count used is remembered for resizeEvent.
void TMasaListesi::MasalariYenidenDiz(int bas)
{
    const double h = m_liste.empty() ? 0 : m_liste.front()->height();
    ZeminYukseklikYenidenSetEt(TableGridHeight(int(m_liste.size()), Sutun(), h, masaBosluk));
    for (int i = std::max(0, bas); i < int(m_liste.size()); ++i)
        hucreyeKoy(i);
    m_sonSutun = Sutun();
}

void TMasaListesi::resizeEvent(QResizeEvent *e)
{
    // The base goes first, so the columns are counted after it has handled the new size. Entries
    // move only when that count changes; m_sonSutun starts at 0, below any real count, so the
    // first resize lays the list out.
    TMyVertScrollBox::resizeEvent(e);
    if (Sutun() != m_sonSutun)
        MasalariYenidenDiz();
}
