// The room's lobby dialogs on their own: the extra-points arithmetic and its dialog's refusals,
// the rankings dialog (titles, order, a list longer than one packet carries), the offline-message
// headers and reader, the friend list, the icon picker and the offline-message composer. A real
// session module without a connection, the real dialog module and a shell double (OdaOrtami).

#include "tests/support/OdaOrtami.h"
#include "tests/support/ErisimAraclari.h"

#include "common/UiTexts.h"
#include "room/EkstraPuanHesabi.h"
#include "room/frEkstraPuanDonustur.h"
#include "room/frEnYuksekPuanlar.h"
#include "room/frOfflineMesajBasliklari.h"
#include "room/frPuanAraliklari.h"
#include "ui/base/Erisilebilirlik.h"
#include "ui/base/LabelWidget.h"
#include "ui/controls/MyButtonRect.h"
#include "ui/controls/MyEdit.h"
#include "ui/controls/MyVertScrollBox.h"
#include "ui/dialogs/frHintDialog.h"
#include "ui/dialogs/frMyMsgDialog.h"
#include "ui/dialogs/MyDialogFrame.h"
#include "ui/frIkonSecmeEkrani.h"
#include "ui/frOfflineMesajYaz.h"

#include <QAccessible>
#include <QApplication>
#include <QPlainTextEdit>
#include <QPointer>
#include <QScrollArea>
#include <QTest>

#include <functional>

#include <gtest/gtest.h>

inline void PrintTo(const QString &s, std::ostream *os) { *os << '"' << s.toStdString() << '"'; }

namespace {

using odaortami::OdaOrtami;

QString S(const char *s) { return QString::fromUtf8(s); }

QString uiText(int i) { return GetUiText(i); }

template <class T> T *katmanda(OdaOrtami &o, int katman)
{
    TMyDialogFrame *f = o.dialog->GetFrame(katman, false);
    if (!f)
        return nullptr;
    if (auto *t = dynamic_cast<T *>(f))
        return t;
    return f->findChild<T *>();
}

QString ipucu(OdaOrtami &o, int katman)
{
    auto *h = katmanda<TfrHintDialog>(o, katman);
    return h ? h->LMesaj->text() : QString();
}

// ---------------------------------------------------------------- extra points

struct Donusum
{
    int32_t bakiye;
    bool tamami, puana;
    uint32_t kacilan;
    bool mumkun;
    int32_t deger, kullanilan;
};

TEST(EkstraPuanHesabi, TheWorkedExamplesAndEdges)
{
    const Donusum tablo[] = {
        {30, true, true, 0, true, 7, 28},   {30, false, true, 0, true, 3, 12}, {30, true, false, 2, true, 2, 16},
        {8, true, true, 0, true, 2, 8},     {8, false, true, 0, true, 1, 4},   {9, false, true, 0, true, 1, 4},
        {12, false, true, 0, true, 1, 4},   {15, true, false, 5, true, 1, 8},  {15, true, false, 0, false, 0, 0},
        {15, false, false, 5, true, 0, 0},  {0, true, true, 0, true, 0, 0},    {-9, true, true, 0, true, -2, -8},
    };
    for (const Donusum &d : tablo) {
        const TEkstraPuanSonucu s = ComputeExtraPointsConversion(d.bakiye, d.tamami, d.puana, d.kacilan);
        EXPECT_EQ(s.mumkun, d.mumkun) << d.bakiye << d.tamami << d.puana << d.kacilan;
        EXPECT_EQ(s.deger, d.deger) << d.bakiye << d.tamami << d.puana << d.kacilan;
        EXPECT_EQ(s.kullanilan, d.kullanilan) << d.bakiye << d.tamami << d.puana << d.kacilan;
    }
    EXPECT_EQ(EkstraPuanOnizleme(30, ComputeExtraPointsConversion(30, true, true, 0), uiText),
              S("Ekstra P.: 30  Dönüşüm Değeri: 7  Kalan Ekstra P.: 2"));
    EXPECT_EQ(EkstraPuanOnizleme(30, ComputeExtraPointsConversion(30, true, false, 2), uiText),
              S("Ekstra P.: 30  Dönüşüm Değeri: 2  Kalan Ekstra P.: 14"));
    EXPECT_EQ(EkstraPuanOnizleme(15, ComputeExtraPointsConversion(15, true, false, 0), uiText), QStringLiteral("--"));
}

TEST(EkstraPuanDialogu, RefusalsSendNothingAndKeepTheBalance)
{
    OdaOrtami o;
    o.dmb->OzelPuanim = 15;
    o.dmb->KacilanSayim = 5;
    // Not a paid member: the membership hint comes before any arithmetic.
    o.dmb->ParaliCesitNom = 0;
    QPointer<TfrEkstraPuanDonustur> e = TfrEkstraPuanDonustur::ProfildenAc(o.kabuk, 15);
    ASSERT_TRUE(e);
    EXPECT_EQ(e->LBaslik->text(), S("Ekstra Puan Dönüştür"));
    EXPECT_EQ(e->iR1->GetMyText(), S("Tamamını Dönüştür"));
    EXPECT_EQ(e->iR4->GetMyText(), S("Kaçılan Sayısından Eksilt(Ekstra P./8)"));
    e->BdonusturClick();
    EXPECT_EQ(ipucu(o, 4), S("Bu Seçeneği Kullanabilmeniz İçin Süper Kullanıcı Olmanız Gerekiyor!"));
    // Half of 15 into fewer abandoned games: 7 / 8 = 0.
    o.dmb->ParaliCesitNom = 1;
    e->iR2->activate();
    e->iR4->activate();
    EXPECT_EQ(e->Onizleme(), S("Ekstra P.: 15  Dönüşüm Değeri: 0  Kalan Ekstra P.: 15"));
    e->BdonusturClick();
    EXPECT_EQ(ipucu(o, 4), S("Dönüşüm değeri sıfır"));
    EXPECT_EQ(o.dmb->OzelPuanim, 15);
    // A tap on the selected choice changes nothing.
    e->iR4->activate();
    EXPECT_TRUE(e->iR4->Checked);
    EXPECT_FALSE(e->iR3->Checked);
    // The whole of 15 into fewer abandoned games: 8 used, the balance drops at once.
    e->iR1->activate();
    EXPECT_EQ(e->Onizleme(), S("Ekstra P.: 15  Dönüşüm Değeri: 1  Kalan Ekstra P.: 7"));
    e->BdonusturClick();
    EXPECT_EQ(o.dmb->OzelPuanim, 7);
    EXPECT_TRUE(QTest::qWaitFor([&] { return e.isNull(); }, 5000));
    // Too small a balance never opens the dialog.
    EXPECT_EQ(TfrEkstraPuanDonustur::ProfildenAc(o.kabuk, 7), nullptr);
    EXPECT_EQ(ipucu(o, 2), S("Ekstra puan dönüşüm için yeterli değil"));
}

// The four choices are two groups of radio buttons to assistive technology: each reads whether
// it is the group's choice, and pressing one chooses it as a tap does.
TEST(EkstraPuanDialogu, TheChoicesAreRadioButtons)
{
    OdaOrtami o;
    o.dmb->OzelPuanim = 30;
    o.dmb->ParaliCesitNom = 1;
    QPointer<TfrEkstraPuanDonustur> e = TfrEkstraPuanDonustur::ProfildenAc(o.kabuk, 30);
    ASSERT_TRUE(e);
    auto erisim = [](TIsikliResim *r) { return QAccessible::queryAccessibleInterface(r); };
    auto secili = [&](TIsikliResim *r) { return erisim(r)->state().checked; };
    for (TIsikliResim *r : {e->iR1, e->iR2, e->iR3, e->iR4}) {
        QAccessibleInterface *i = erisim(r);
        ASSERT_TRUE(i);
        EXPECT_EQ(i->role(), QAccessible::RadioButton) << r->GetMyText().toStdString();
        EXPECT_TRUE(i->state().checkable);
        EXPECT_EQ(i->text(QAccessible::Name), r->GetMyText());
        EXPECT_EQ(i->childCount(), 0);
    }
    EXPECT_TRUE(secili(e->iR1));
    EXPECT_FALSE(secili(e->iR2));
    EXPECT_TRUE(secili(e->iR3));
    EXPECT_FALSE(secili(e->iR4));
    QAccessibleInterface *ikinci = erisim(e->iR2);
    ASSERT_TRUE(ikinci->actionInterface());
    ikinci->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    EXPECT_TRUE(secili(e->iR2));
    EXPECT_FALSE(secili(e->iR1));
    EXPECT_TRUE(secili(e->iR3)); // the other group keeps its choice
    EXPECT_EQ(e->Onizleme(), S("Ekstra P.: 30  Dönüşüm Değeri: 3  Kalan Ekstra P.: 18"));
}

// ---------------------------------------------------------------- rankings

TEST(EnYuksekPuanlar, TitlesOrderAndAListLongerThanOnePacket)
{
    OdaOrtami o;
    const std::pair<const char *, const char *> basliklar[] = {
        {"1", "En Yüksek Puanlar"}, {"2", "Bugün En Çok Kazananlar"}, {"3", "En Popülerler"}};
    for (const auto &[tur, baslik] : basliklar) {
        TfrEnYuksekPuanlar p(o.kabuk, QLatin1String(tur));
        EXPECT_EQ(p.Baslik(), S(baslik));
    }
    auto *p = new TfrEnYuksekPuanlar(o.kabuk, QStringLiteral("1"));
    o.dialog->MyFrameDialog(p, 0, 12.0 / 13, false, 1, 0, 0, 0, true);
    for (int i = 0; i < 400; ++i)
        p->SatirEkle(QStringLiteral("NICK%1").arg(i), QString::number(1000000 - i));
    EXPECT_EQ(p->SatirAdet(), TfrEnYuksekPuanlar::kEnFazlaSatir);
    // Shown as given: no sorting, no numbering, no separators; a nick with markup stays text.
    p->SonradanAyarla();
    EXPECT_EQ(p->Satir(0).L1->text(), QStringLiteral("NICK0"));
    EXPECT_EQ(p->Satir(0).L2->text(), QStringLiteral("1000000"));
    EXPECT_EQ(p->Satir(254).L1->text(), QStringLiteral("NICK254"));
    EXPECT_TRUE(QTest::qWaitFor([&] { return p->Lb->barShown(); }, 5000));
    EXPECT_LE(p->height(), o.pencere.height());
    EXPECT_GT(p->Satir(0).LyL2->x(), p->Satir(0).LyL1->x());
}

// An empty list says so in place of the rows; the first row takes the text away.
TEST(EnYuksekPuanlar, AnEmptyListSaysSo)
{
    OdaOrtami o;
    auto *p = new TfrEnYuksekPuanlar(o.kabuk, QStringLiteral("2"));
    o.dialog->MyFrameDialog(p, 0, 12.0 / 13, false, 1, 0, 0, 0, true);
    p->SonradanAyarla();
    ASSERT_TRUE(p->LBos);
    EXPECT_TRUE(p->BosYaziGorunur());
    EXPECT_EQ(p->LBos->text(), S("Liste boş."));
    EXPECT_EQ(p->LBos->geometry(), p->Lb->geometry());
    p->SatirEkle(QStringLiteral("ALI"), QStringLiteral("5"));
    EXPECT_FALSE(p->BosYaziGorunur());
}

// In each kind of ranking, the list as its rows arrive: Tab from "Tamam" reaches the list once
// (its first row) and the next Tab goes back to "Tamam"; Down, Up, Page Down, End and Home move
// over the rows, the row reached in view.
TEST(EnYuksekPuanlar, TabReachesTheListAndTheArrowsMoveOverItsRows)
{
    for (const char *tur : {"1", "2", "3"}) {
        SCOPED_TRACE(tur);
        OdaOrtami o;
        auto *p = new TfrEnYuksekPuanlar(o.kabuk, QLatin1String(tur));
        o.dialog->MyFrameDialog(p, 0, 12.0 / 13, false, 1, 0, 0, 0, true);
        for (int i = 0; i < 40; ++i)
            p->SatirEkle(QStringLiteral("NICK%1").arg(i), QString::number(1000 - i));
        p->SonradanAyarla();
        QCoreApplication::sendPostedEvents(); // the rows are laid out
        auto odak = [] { return QApplication::focusWidget(); };
        auto tus = [&](Qt::Key k) { QTest::keyClick(odak(), k); };
        ASSERT_EQ(odak(), p->Btamam);
        tus(Qt::Key_Tab);
        ASSERT_EQ(odak(), p->Satir(0).Ly);
        EXPECT_EQ(QAccessible::queryAccessibleInterface(odak())->text(QAccessible::Name),
                  QStringLiteral("NICK0 1000"));
        tus(Qt::Key_Tab);
        EXPECT_EQ(odak(), p->Btamam);
        tus(Qt::Key_Backtab);
        ASSERT_EQ(odak(), p->Satir(0).Ly);
        tus(Qt::Key_Down);
        tus(Qt::Key_Down);
        EXPECT_EQ(odak(), p->Satir(2).Ly);
        tus(Qt::Key_Up);
        EXPECT_EQ(odak(), p->Satir(1).Ly);
        tus(Qt::Key_PageDown);
        EXPECT_GT(p->Lb->rows().indexOf(odak()), 2);
        tus(Qt::Key_End);
        ASSERT_EQ(odak(), p->Satir(39).Ly);
        // The last row is in view.
        EXPECT_FALSE(ui::gorunenAlan(p->Satir(39).Ly).isEmpty());
        EXPECT_TRUE(ui::gorunenAlan(p->Satir(0).Ly).isEmpty());
        // Tab leaves the list and comes back to the row it left.
        tus(Qt::Key_Tab);
        EXPECT_EQ(odak(), p->Btamam);
        tus(Qt::Key_Tab);
        EXPECT_EQ(odak(), p->Satir(39).Ly);
        tus(Qt::Key_Home);
        EXPECT_EQ(odak(), p->Satir(0).Ly);
    }
}

// ---------------------------------------------------------------- offline messages and friends

TEST(OfflineMesajlar, HeadersSelectReadAndTheReader)
{
    OdaOrtami o;
    auto *b = new TfrOfflineMesajBasliklari(o.kabuk);
    o.dialog->MyFrameDialog(b, 0, 12.0 / 13, false, 1, 0, 0, 0, true);
    const QDateTime t(QDate(2026, 2, 3), QTime(14, 5));
    for (const char *n : {"ALI", "VELI", "AYSE"})
        b->Ekle(TMesaj{QLatin1String(n), t, QString()});
    ASSERT_EQ(b->SatirAdet(), 3);
    EXPECT_EQ(b->SatirVer(0)->GetMyText(), QStringLiteral("ALI     14:05 03\\02\\26"));
    EXPECT_EQ(b->Secili(), b->SatirVer(0));
    EXPECT_TRUE(b->SatirVer(0)->Checked);
    b->SatirVer(2)->activate();
    EXPECT_EQ(b->Secili(), b->SatirVer(2));
    EXPECT_FALSE(b->SatirVer(0)->Checked);
    b->BOkuClick();
    EXPECT_FALSE(b->SatirVer(2)->GetEnabled());
    EXPECT_EQ(b->Secili(), nullptr);
    // Read again with nothing selected: nothing happens; a greyed row cannot be chosen.
    b->BOkuClick();
    b->SatirVer(2)->activate();
    EXPECT_EQ(b->Secili(), nullptr);
    EXPECT_EQ(OfflineBaslikMetni(TMesaj{QStringLiteral("X"), QDateTime(QDate(2026, 12, 31), QTime(9, 7)), {}}),
              QStringLiteral("X     09:07 31\\12\\26"));

    TfrOfflineMesajOku r(o.kabuk, QStringLiteral("Gönderen   : ALI"), QStringLiteral("Mesaj Tarihi: 14:05  03\\02\\2026"),
                         QStringLiteral("<i>selam</i>"));
    EXPECT_EQ(r.Metin(), S("Gönderen   : ALI\nMesaj Tarihi: 14:05  03\\02\\2026\n\n\n<i>selam</i>"));
    EXPECT_TRUE(r.M1->isReadOnly());
}

TEST(ArkadasListem, SelectionTheLastLoginButtonAndRemoval)
{
    OdaOrtami o;
    int birakildi = 0;
    auto *a = new TfrArkadasListem(o.kabuk, [&] { ++birakildi; });
    o.dialog->MyFrameDialog(a, 0, 12.0 / 13, false, 1, 0, 0, 0, true);
    a->SonradanAyarla();
    for (const char *n : {"ALI", "VELI"})
        a->Ekle(QLatin1String(n));
    EXPECT_EQ(a->Secili(), a->SatirVer(0));
    EXPECT_EQ(a->MyBRMesajGonder->GetMyText(), S("Mesaj Gönder"));
    EXPECT_EQ(a->MyBRCikart->GetMyText(), S("Çıkart"));
    // Twice quickly: one request; the button waits for a notice.
    a->MyBRNeZamanGirmis->activate();
    a->MyBRNeZamanGirmis->activate();
    EXPECT_FALSE(a->MyBRNeZamanGirmis->GetEnabled());
    a->NeZamanGirmisAc();
    EXPECT_TRUE(a->MyBRNeZamanGirmis->GetEnabled());
    // Removal: the confirmation's Cancel keeps the row, OK removes it and selects nothing.
    a->MyBRCikart->activate();
    auto *onay = katmanda<TfrMyMsgDialog>(o, 2);
    ASSERT_TRUE(onay);
    EXPECT_EQ(onay->LMesaj->text(), QStringLiteral("ALI ") + GetUiText(201));
    a->CikartOnaylandi(QStringLiteral("1"), false);
    EXPECT_EQ(a->SatirAdet(), 2);
    a->CikartOnaylandi(QStringLiteral("1"), true);
    EXPECT_EQ(a->SatirAdet(), 1);
    EXPECT_EQ(a->Secili(), nullptr);
    // Without a selection the buttons do nothing.
    a->MyBRCikart->activate();
    a->MyBRMesajGonder->activate();
    EXPECT_EQ(a->SatirAdet(), 1);
    EXPECT_TRUE(katmanda<TfrMyMsgDialog>(o, 2) == onay || !katmanda<TfrMyMsgDialog>(o, 2));
    EXPECT_FALSE(katmanda<TfrOfflineMesajYaz>(o, 2));
    // "Mesaj Gönder" for the selected friend opens the composer above the list.
    a->SatirVer(0)->activate();
    a->MyBRMesajGonder->activate();
    ASSERT_TRUE(katmanda<TfrOfflineMesajYaz>(o, 2));
    EXPECT_EQ(katmanda<TfrOfflineMesajYaz>(o, 2)->EKime->text(), QStringLiteral("VELI"));
    o.dialog->frYokEtHepsi();
    EXPECT_TRUE(QTest::qWaitFor([&] { return birakildi == 1; }, 5000));
}

// ---------------------------------------------------------------- composer

TEST(OfflineMesajYaz, LimitsRefusalAndSent)
{
    OdaOrtami o;
    QStringList gonderilen;
    QString cevap = S("Mesaj Kısmını Boş Bırakmayın!");
    auto *y = new TfrOfflineMesajYaz(
            o.dialog.get(),
            [&](const QString &k, const QString &m) {
                gonderilen << k + QLatin1Char('|') + m;
                return cevap;
            },
            1.0, 1.0, 1, QStringLiteral("ABCDEFGHIJKLMNOPQRST"), 2);
    o.dialog->MyFrameDialog(y, 0, 0, false, 2, 0, 300, 192, true);
    EXPECT_EQ(y->EKime->text(), QStringLiteral("ABCDEFGHIJKLMNO"));
    y->EMesaj->setText(QString(300, QLatin1Char('x')));
    EXPECT_EQ(y->EMesaj->text().size(), TfrOfflineMesajYaz::kMesajEnFazla);
    EXPECT_EQ(y->LAciklama->text(), S("Gönderdiğiniz mesaj okunmazsa 3 gün saklanır"));
    // A refusal comes above the composer, which keeps what was typed.
    y->BgonderClick();
    ASSERT_TRUE(QTest::qWaitFor([&] { return !ipucu(o, 3).isEmpty(); }, 5000));
    EXPECT_EQ(ipucu(o, 3), S("Mesaj Kısmını Boş Bırakmayın!"));
    EXPECT_EQ(katmanda<TfrOfflineMesajYaz>(o, 2), y);
    // Sent: both buttons off, the note takes the composer's layer.
    cevap.clear();
    y->BgonderClick();
    EXPECT_FALSE(y->Bgonder->GetEnabled());
    EXPECT_FALSE(y->BIptal->GetEnabled());
    y->BgonderClick();
    EXPECT_EQ(gonderilen.size(), 2);
    ASSERT_TRUE(QTest::qWaitFor([&] { return ipucu(o, 2) == S("Mesajınız sunucuya gönderildi"); }, 5000));
}

// ---------------------------------------------------------------- icon picker

TEST(IkonSecmeEkrani, OfferedIconsGridAndOk)
{
    OdaOrtami o;
    int gonderilen = 0, super = 0;
    QStringList masa;
    auto baglam = [&](uint8_t paraliCesit, int ikon) {
        TIkonSecmeBaglami b;
        b.dialog = o.dialog.get();
        b.ParaliCesitNom = paraliCesit;
        b.ImageNom = ikon;
        b.Nickim = QStringLiteral("DENEME");
        b.masadaMi = [] { return true; };
        b.ikonDegistirdimGonder = [&](int) { ++gonderilen; };
        b.masayaBildir = [&](const QString &n, const QString &i) { masa << n + QLatin1Char(' ') + i; };
        b.superOlun = [&] { ++super; };
        return b;
    };
    {
        TfrIkonSecmeEkrani s(baglam(0, 5), 1.0, 1.0);
        EXPECT_EQ(s.KutuAdet(), 22);
        EXPECT_FALSE(s.Bdahafazlasi->isHidden());
        EXPECT_EQ(TfrIkonSecmeEkrani::KutuNumarasi(s.Secili()), 5);
        s.BdahafazlasiClick();
        EXPECT_EQ(super, 1);
        EXPECT_FALSE(s.BTamam->GetEnabled());
    }
    {
        // The current icon outside the offered range: nothing selected, OK only closes.
        TfrIkonSecmeEkrani s(baglam(0, 80), 1.0, 1.0);
        EXPECT_EQ(s.Secili(), nullptr);
        s.BTamamClick();
        EXPECT_EQ(gonderilen, 0);
    }
    // Six columns in a box 400 wide with boxes of 60: the seventh starts the second row.
    auto *s = new TfrIkonSecmeEkrani(baglam(1, 3), 1.0, 1.5);
    EXPECT_EQ(s->KutuAdet(), 135);
    EXPECT_TRUE(s->Bdahafazlasi->isHidden());
    s->Sb->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    s->resize(400, 400);
    s->ButonGenislikAyarla();
    ASSERT_EQ(s->Sb->width(), 400);
    EXPECT_EQ(s->Kutu(5)->pos(), QPoint(5 * 60 + 6 * 4, 4));
    EXPECT_EQ(s->Kutu(6)->pos(), QPoint(4, 68));
    EXPECT_EQ(s->Kutu(0)->size(), QSize(60, 60));
    // OK with the current icon sends nothing; another one is sent and the table is told.
    o.dialog->MyFrameDialog(s, 0, 0.8, false, 1, 0, 361, 0, true);
    s->BTamamClick();
    EXPECT_EQ(gonderilen, 0);
    auto *t = new TfrIkonSecmeEkrani(baglam(1, 3), 1.0, 1.0);
    o.dialog->MyFrameDialog(t, 0, 0.8, false, 1, 0, 361, 0, true);
    EXPECT_EQ(QAccessible::queryAccessibleInterface(o.dialog->GetFrame(1, false))->text(QAccessible::Name),
              GetUiText(440));
    t->Kutu(100)->activate();
    EXPECT_EQ(TfrIkonSecmeEkrani::KutuNumarasi(t->Secili()), 101);
    // Assistive technology finds every avatar inside the scrolling grid, named by its number,
    // and the grid is not named after the OK button.
    QAccessibleInterface *izgara = QAccessible::queryAccessibleInterface(t->Sb);
    ASSERT_TRUE(izgara);
    EXPECT_NE(izgara->text(QAccessible::Name), GetUiText(10));
    EXPECT_FALSE(izgara->text(QAccessible::Name).isEmpty());
    QAccessibleInterface *pencereKoku = QAccessible::queryAccessibleInterface(t);
    for (int n : {1, 50, 135}) {
        const QString ad = QStringLiteral("İkon %1").arg(n);
        QAccessibleInterface *kutu = erisimdeBul(izgara, ad, QAccessible::PushButton);
        if (!kutu)
            kutu = erisimdeBul(izgara, ad, QAccessible::RadioButton);
        ASSERT_TRUE(kutu) << n;
        EXPECT_TRUE(erisimdeBul(pencereKoku, ad, kutu->role())) << n;
    }
    EXPECT_EQ(erisimdeBul(pencereKoku, GetUiText(10), QAccessible::PushButton),
              QAccessible::queryAccessibleInterface(t->BTamam));
    t->BTamamClick();
    EXPECT_EQ(gonderilen, 1);
    EXPECT_EQ(masa, QStringList{QStringLiteral("DENEME 101")});
}

// ---------------------------------------------------------------- legends

TEST(Lejantlar, BandsAndSymbols)
{
    OdaOrtami o;
    PuanAraliklariniGoster(o.kabuk);
    auto *p = katmanda<TfrPuanAraliklari>(o, 1);
    ASSERT_TRUE(p);
    const char *yazilar[] = {"0 - 1500", "1501 - 4500", "4501 - 7000", "7001 - 50.000", "50.001 - 150.000",
                             "150.001 - 500.000", "500.001 - 1 milyon", "1 milyon +"};
    for (int i = 0; i < 8; ++i) {
        EXPECT_EQ(p->Satir(i).L->text(), QLatin1String(yazilar[i])) << i;
        EXPECT_TRUE(p->Satir(i).i->hasImage()) << i;
        if (i > 0) {
            EXPECT_GT(p->Satir(i).Ly->y(), p->Satir(i - 1).Ly->y());
        }
    }
    // The dialogs are named by the menu rows that open them, not by the word for any window.
    const auto dialogAdi = [&] { return QAccessible::queryAccessibleInterface(o.dialog->GetFrame(1, false))->text(QAccessible::Name); };
    EXPECT_EQ(dialogAdi(), GetUiText(310));
    SembolleriGoster(o.kabuk);
    auto *s = katmanda<TfrSembollerChat>(o, 1);
    ASSERT_TRUE(s);
    EXPECT_EQ(dialogAdi(), GetUiText(340));
    ASSERT_EQ(s->SatirAdet(), 6);
    EXPECT_EQ(s->Satir(0).L->text(), S(" :  Süper Kullanıcı"));
    EXPECT_EQ(s->Satir(5).L->text(), S(" :  Dışarıda"));
}

// A screen reader reads each range of the score-band legend once, as a line of text (the band's
// picture beside it stands for the same range and is no object of its own); each symbol of the
// chat rooms' legend likewise, by its meaning without the separator before it.
TEST(Lejantlar, EachRowIsReadOnceByItsText)
{
    OdaOrtami o;
    const auto okunanlar = [](QWidget *kok) {
        QStringList adlar;
        QList<QAccessible::Role> roller;
        const std::function<void(QAccessibleInterface *, int)> yuru = [&](QAccessibleInterface *i, int derinlik) {
            if (!i || derinlik > 60 || i->state().invisible)
                return;
            const QString ad = i->text(QAccessible::Name).trimmed();
            if (!ad.isEmpty()) {
                adlar << ad;
                roller << i->role();
            }
            for (int k = 0; k < i->childCount(); ++k)
                yuru(i->child(k), derinlik + 1);
        };
        yuru(QAccessible::queryAccessibleInterface(kok), 0);
        return std::make_pair(adlar, roller);
    };
    PuanAraliklariniGoster(o.kabuk);
    auto *p = katmanda<TfrPuanAraliklari>(o, 1);
    ASSERT_TRUE(p);
    const auto [adlar, roller] = okunanlar(p);
    for (int i = 0; i < p->SatirAdet(); ++i) {
        const QString aralik = p->Satir(i).L->text();
        EXPECT_EQ(adlar.count(aralik), 1) << aralik.toStdString() << " in " << adlar.join(QStringLiteral(" | ")).toStdString();
        const qsizetype k = adlar.indexOf(aralik);
        if (k >= 0) {
            EXPECT_EQ(roller.at(k), QAccessible::StaticText) << aralik.toStdString();
        }
    }
    EXPECT_FALSE(roller.contains(QAccessible::Graphic)) << adlar.join(QStringLiteral(" | ")).toStdString();

    SembolleriGoster(o.kabuk);
    auto *s = katmanda<TfrSembollerChat>(o, 1);
    ASSERT_TRUE(s);
    const auto [semboller, sembolRolleri] = okunanlar(s);
    for (const char *anlam : {"Süper Kullanıcı", "Dışarıda"}) {
        EXPECT_EQ(semboller.count(QString::fromUtf8(anlam)), 1) << anlam << " in "
                                                                << semboller.join(QStringLiteral(" | ")).toStdString();
    }
    EXPECT_FALSE(sembolRolleri.contains(QAccessible::Graphic)) << semboller.join(QStringLiteral(" | ")).toStdString();
}

} // namespace
