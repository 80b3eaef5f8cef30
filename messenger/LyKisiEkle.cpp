/*
 * Runs adding a contact by nick and the online search: requests go out as packets through the
 * KelvozTazu interface, and their answers come back into the methods ending in Geldi. A request
 * puts up a wait note under a fixed id, and the answer uses that id to find the surface for its
 * result; if the note is gone, no result is shown. The online path leads from the counts to the
 * search form and then to result pages, with m_otomatikSayfa limiting how many pages are fetched
 * on their own when nobody on a page can be shown.
 */
#include "messenger/LyKisiEkle.h"

#include "common/Rounding.h"
#include "messenger/MessengerLog.h"
#include "messenger/MessengerMetinleri.h"
#include "messenger/MessengerPaketleri.h"
#include "messenger/MsnDugme.h"
#include "messenger/MsnTeklifPaneli.h"
#include "messenger/MsnYuzeyDialogu.h"
#include "messenger/RecTeklifSatir.h"
#include "messenger/frArama.h"
#include "messenger/frAramaSonuclari.h"
#include "ui/plus/DialogYonetici.h"
#include "ui/plus/Ekran.h"
#include "ui/plus/frHintDialogPlus.h"
#include "ui/plus/frInputDialogPlus.h"

namespace {
QString ekleUnlem(int n) { return Msn(n) + QStringLiteral("!"); }
} // namespace

TLyKisiEkle::TLyKisiEkle(QWidget *zemin, TEkran *ekran_, IMsnTeklifPaneli *KelvozTazu_)
    : QWidget(zemin), KelvozTazu(KelvozTazu_), ekran(ekran_)
{
    // Without a screen, or with a scale that is not positive, sizes fall back to a factor of 1.
    m_s = ekran_ && ekran_->getDikeyXCarpan() > 0 ? ekran_->getDikeyXCarpan() : 1.0;
    setObjectName(QStringLiteral("LyKisiEkleSayfasi"));
    setAccessibleName(Msn(2));
    const int font = RoundToInt(14 * m_s);
    m_nickileAra = MsnDugme(this, QStringLiteral("BNickileAra"), Msn(19), font, [this] { NickileAraClick(); });
    m_onlineAra = MsnDugme(this, QStringLiteral("BOnlineAra"), Msn(20), font, [this] { OnlineAraClick(); });
    if (zemin)
        setGeometry(zemin->rect());
    // Qt holds back the resize event of a widget that is not shown yet, so the buttons are placed
    // here at once.
    resizeEvent(nullptr);
}

TLyKisiEkle::~TLyKisiEkle() = default;

void TLyKisiEkle::resizeEvent(QResizeEvent *)
{
    const int x = RoundToInt(10 * m_s), w = RoundToInt(190 * m_s), h = RoundToInt(35 * m_s);
    m_nickileAra->setGeometry(x, RoundToInt(30 * m_s), w, h);
    // QRect's bottom is top + height - 1, hence the + 1: at scale 1 the first button covers 30 to
    // 64 and the second starts at 64 + 1 + 20 = 85.
    m_onlineAra->setGeometry(x, m_nickileAra->geometry().bottom() + 1 + RoundToInt(20 * m_s), w, h);
}

// Cuts characters up to code 32 from both ends and raises only a to z, independent of the locale:
// " ali " reaches SanitizeNick as "ALI", with a plain I. Text made only of blanks leaves an empty
// range.
QString TLyKisiEkle::NickHazirla(const QString &Nick)
{
    qsizetype a = 0, b = Nick.size();
    while (a < b && Nick.at(a).unicode() <= 32)
        ++a;
    while (b > a && Nick.at(b - 1).unicode() <= 32)
        --b;
    QString n = Nick.mid(a, b - a);
    for (QChar &c : n)
        if (c >= QLatin1Char('a') && c <= QLatin1Char('z'))
            c = QChar(c.unicode() - 32);
    return SanitizeNick(n);
}

void TLyKisiEkle::hataHint(const QString &mesaj)
{
    new TfrHintDialogPlus(this, QStringLiteral("BeklenmedikHataHint"), ekran, mesaj, 6000, ztZemineTiklanincaBeniYokEt,
                          KelvozTazu ? KelvozTazu->hintIcinEkranWOran() : 0, ui::colors::Black);
}

void TLyKisiEkle::islemHint(QWidget *zemin, const QString &id, const QString &mesaj)
{
    if (KelvozTazu)
        KelvozTazu->BekleNotuGoster(zemin, id, mesaj);
}

// Returns true only when an offer packet was handed over. A short nick or the user's own is
// refused silently, while a listed nick or a full friend list is explained with a hint.
bool TLyKisiEkle::NickeTeklifOrtak(const QString &Nick)
{
    if (!KelvozTazu)
        return false;
    const QString n = NickHazirla(Nick);
    if (n.size() <= 2)
        return false;
    // Both nicks go through the same preparation, so the user's own is recognised whatever its
    // ASCII case.
    if (n == NickHazirla(KelvozTazu->Nickim()))
        return false;
    if (KelvozTazu->ListedeVar(n)) {
        hataHint(ekleUnlem(23));
        return false;
    }
    // The limit binds only users for whom getParali is false, and it is exclusive: a count equal
    // to kUcretsizArkadasSiniri is already refused.
    if (KelvozTazu->getParali() || KelvozTazu->ArkadasSayisi() < kUcretsizArkadasSiniri) {
        KelvozTazu->PaketGonder(MsnPaket::NickliPaket(MsnPaket::kTeklif, n));
        islemHint(this, QStringLiteral("NickEklemeHint"), Msn(22) + QStringLiteral("..."));
        return true;
    }
    hataHint(ekleUnlem(34));
    return false;
}

void TLyKisiEkle::NickileAraClick()
{
    // The dialog answers later, so the callback holds a QPointer, which turns null if this page is
    // destroyed first.
    QPointer<TLyKisiEkle> ben(this);
    new TfrInputDialogPlus(this, QStringLiteral("nickileara"), ekran, Msn(21) + QStringLiteral(":"), 0,
                           [ben](const QString &id, TDialogResult sonuc, const QString &deger) {
                               if (ben && sonuc == drTamam && id == QLatin1String("nickileara"))
                                   ben->NickeTeklifOrtak(deger);
                           },
                           17, false, true, KelvozTazu ? KelvozTazu->hintIcinEkranWOran() : 0, false, QString(), this);
}

void TLyKisiEkle::OnlineAraClick()
{
    if (!KelvozTazu)
        return;
    islemHint(this, QStringLiteral("OnlineBilgiHint"), Msn(22) + QStringLiteral("..."));
    KelvozTazu->PaketGonder(MsnPaket::YalnizKod(MsnPaket::kOnlineSayilar));
}

void TLyKisiEkle::aramaPaketi(int32_t kacinciBlok, uint8_t cinsiyet)
{
    if (KelvozTazu)
        KelvozTazu->PaketGonder(MsnPaket::Arama(kacinciBlok, cinsiyet));
}

// Starts a search with a fresh count of automatic pages. AramaSonucuGeldi continues through
// aramaPaketi instead, because a reset there would defeat its limit.
void TLyKisiEkle::AramaPaketiGonder(int32_t kacinciBlok, uint8_t cinsiyet)
{
    m_otomatikSayfa = 0;
    islemHint(this, QStringLiteral("AramaYapHint"), Msn(22) + QStringLiteral("..."));
    aramaPaketi(kacinciBlok, cinsiyet);
}

void TLyKisiEkle::beniYokEt(TRecTeklifSatir *Satir)
{
    if (!ekran)
        return;
    // The results form is looked up by its surface's id and not kept as a pointer, so a closed
    // form cannot leave a stale one; the cast then yields null and the row is not touched.
    QWidget *w = ekran->getDialogYonetici()->YuzeyDialogUzerindekiNesneyiVer(QStringLiteral("frOASonucYuzeyDialogPlus"));
    if (auto *d = qobject_cast<TfrAramaSonuclari *>(w))
        d->BeniYokEt(Satir);
}

void TLyKisiEkle::OnlineSayilarGeldi(const TMessengerOlayi &o)
{
    if (!ekran || o.sayilar.size() != 5)
        return;
    TDialogYonetici *y = ekran->getDialogYonetici();
    // The surface is read before the note is destroyed, since it is found through the note.
    QWidget *zemin = y->getParent(QStringLiteral("OnlineBilgiHint"));
    y->BuIdliyiYokEt(QStringLiteral("OnlineBilgiHint"));
    if (!zemin)
        return;
    MsnYuzeyeKoy(zemin, QStringLiteral("frOAraYuzeyDialogPlus"), ekran,
                 new TfrArama(KelvozTazu, ekran, int(o.sayilar[0]), int(o.sayilar[1]), int(o.sayilar[2]),
                              int(o.sayilar[3]), int(o.sayilar[4])),
                 ztZeminTiklanamaz);
}

void TLyKisiEkle::AramaSonucuGeldi(const TMessengerOlayi &o)
{
    if (!ekran)
        return;
    TDialogYonetici *y = ekran->getDialogYonetici();
    const QString hintId = QStringLiteral("AramaYapHint");
    QWidget *zemin = y->getParent(hintId);
    const double wOran = KelvozTazu ? KelvozTazu->hintIcinEkranWOran() : 0;
    // A nonzero kind ends the search with a message, before the numbers or the people are looked
    // at.
    if (o.tur != 0) {
        y->BuIdliyiYokEt(hintId);
        if (zemin)
            new TfrHintDialogPlus(zemin, QStringLiteral("OAHHint"), ekran, Msn(76), 6000, ztZemineTiklanincaBeniYokEt,
                                  wOran, ui::colors::Black);
        return;
    }
    if (o.sayilar.size() != 3)
        return;
    std::vector<TAramaKisi> kalan;
    bool atlandi = false;
    for (const TAramaKisi &k : o.kisiler) {
        // People on the panel's hide list are left out, and atlandi remembers it so that the later
        // texts can tell a filtered page from an empty one.
        if (KelvozTazu && KelvozTazu->AramaSonucundaGosterilmez(k.nick)) {
            atlandi = true;
            continue;
        }
        kalan.push_back(k);
    }
    y->BuIdliyiYokEt(hintId);
    if (!zemin)
        return;
    // The numbers are the next block to ask for, whether more follow, and the gender that the next
    // request must repeat.
    const int32_t sonraki = int32_t(o.sayilar[0]);
    const bool dahaVar = o.sayilar[1] == 1;
    const uint8_t cinsiyet = uint8_t(o.sayilar[2]);
    if (!kalan.empty()) {
        // A page with somebody to show ends the automatic run, so the next run has the full
        // allowance again.
        m_otomatikSayfa = 0;
        auto *f = MsnYuzeyeKoy(zemin, QStringLiteral("frOASonucYuzeyDialogPlus"), ekran,
                               new TfrAramaSonuclari(KelvozTazu, ekran, dahaVar, sonraki, cinsiyet), ztZeminTiklanamaz);
        for (const TAramaKisi &k : kalan)
            f->Ekle(k.nick, k.yas, k.sehir, k.resmiVar, KelvozTazu && KelvozTazu->ListedeVar(k.nick));
        return;
    }
    // Nobody is left on this page but more follow, so the next block is requested without the
    // user. If two people came and both are hidden, with sonraki 3, the note reads Msn(78)
    // followed by " - 3 ...".
    if (o.sayilar[1] != 0 && m_otomatikSayfa < kEnFazlaOtomatikSayfa) {
        ++m_otomatikSayfa;
        const QString mesaj = atlandi ? Msn(78) + QStringLiteral(" - ") + QString::number(sonraki) + QStringLiteral(" ...")
                                      : Msn(22) + QStringLiteral("...");
        // The note goes up again on the same surface under the same id, because the next answer
        // finds its place through it.
        islemHint(zemin, hintId, mesaj);
        aramaPaketi(sonraki, cinsiyet);
        return;
    }
    if (o.sayilar[1] != 0)
        qCWarning(lcMessenger) << "The search stopped after" << m_otomatikSayfa << "pages of hidden people";
    m_otomatikSayfa = 0;
    // Only the last page decides the text: Msn(77) if somebody on it was hidden, Msn(76) if it
    // came empty.
    new TfrHintDialogPlus(zemin, QStringLiteral("OAHHint"), ekran, atlandi ? Msn(77) : Msn(76), 6000,
                          ztZemineTiklanincaBeniYokEt, wOran, ui::colors::Black);
}

void TLyKisiEkle::TeklifCevabiGeldi(const TMessengerOlayi &o)
{
    if (!ekran)
        return;
    TDialogYonetici *y = ekran->getDialogYonetici();
    const QString hintId = QStringLiteral("NickEklemeHint");
    QWidget *zemin = y->getParent(hintId);
    y->BuIdliyiYokEt(hintId);
    if (!zemin || o.metin.isEmpty())
        return;
    // A colour of three zeros selects the named black; others are packed as opaque ARGB, so 255,
    // 128, 0 becomes 0xFFFF8000.
    const ui::AlphaColor renk =
        (o.renk.r || o.renk.g || o.renk.b) ? ui::AlphaColor(0xFF000000u | (uint32_t(o.renk.r) << 16) |
                                                            (uint32_t(o.renk.g) << 8) | o.renk.b)
                                           : ui::colors::Black;
    new TfrHintDialogPlus(zemin, QStringLiteral("BHHint"), ekran, o.metin, 6000, ztZemineTiklanincaBeniYokEt,
                          KelvozTazu ? KelvozTazu->hintIcinEkranWOran() : 0, renk);
}
