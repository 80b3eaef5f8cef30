// Friend offers, adding a contact, the online search and the picture viewer on a stand-in panel:
// the packets they send, the toasts they show and the rows they keep, without a connection.

#include "messenger/LyKisiEkle.h"
#include "messenger/LyTeklifler.h"
#include "messenger/MessengerDurumMetinleri.h"
#include "messenger/MessengerMetinleri.h"
#include "messenger/MessengerPaketleri.h"
#include "messenger/MsnTeklifPaneli.h"
#include "messenger/RecTeklifSatir.h"
#include "messenger/frArama.h"
#include "tests/support/ErisimAraclari.h"
#include "messenger/frAramaSonuclari.h"
#include "messenger/frProfilResimGoster.h"
#include "tools/local_service/MessengerService.h"
#include "ui/base/ImageWidget.h"
#include "ui/base/LabelWidget.h"
#include "ui/controls/MyButtonRect.h"
#include "ui/controls/MyEdit.h"
#include "ui/plus/DialogYonetici.h"
#include "ui/plus/Ekran.h"
#include "ui/plus/frHintDialogPlus.h"
#include "ui/plus/frInputDialogPlus.h"

#include <QAccessible>
#include <QCoreApplication>
#include <QMouseEvent>
#include <QTest>

#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace {


// A text goes out as one length byte followed by its Latin-1 bytes, so metin("CAN") gives 03 43 41
// 4E. The length is cut to a single byte, so the texts used here must stay within 255 bytes.
QByteArray metin(const QString &t)
{
    const QByteArray b = t.toLatin1();
    return QByteArray(1, char(b.size())) + b;
}

// The panel as the pages see it: packets and tab calls are recorded.
class SahtePanel : public IMsnTeklifPaneli
{
public:
    double hintIcinEkranWOran() const override { return 0.9; }
    // Each packet is kept whole, its code in the first byte and its fields after it. Tests
    // therefore compare an entry with one code byte joined to the fields they expect.
    void PaketGonder(TStreamPtr stream) override { paketler.push_back(stream->toByteArray()); }
    void ResimIste(const QString &Nicki, uint8_t DonusNo, QWidget *zemin) override
    {
        resimIstekleri.push_back({Nicki, DonusNo, zemin});
    }
    // Case is ignored, so both "ahmet" and "AHMET" match the one nick the list starts with.
    bool ListedeVar(const QString &Nick) const override { return liste.contains(Nick, Qt::CaseInsensitive); }
    int ArkadasSayisi() const override { return arkadas; }
    QString Nickim() const override { return QStringLiteral("DENEME"); }
    bool getParali() const override { return parali; }
    void AramaSonucundaGostermeEkle(const QString &Nick) override { gosterme << Nick; }
    bool AramaSonucundaGosterilmez(const QString &Nick) const override
    {
        // Case is ignored here too: a stored "arda" hides the person the server names "ARDA".
        return gosterme.contains(Nick, Qt::CaseInsensitive);
    }
    void TeklifTabiEkleIsaretle() override { ++tabIsaret; }
    void AnaTabBaslikCikart(int t) override { cikan.push_back(t); }
    void AnaTabSec(int t) override { secilen.push_back(t); }
    TLyTeklifler *Teklifler() const override { return teklifler; }
    TLyKisiEkle *KisiEkle() const override { return kisiEkle; }
    // This opens a real toast instead of recording the call, because the tests look it up by id
    // and because an answer that arrives after its waiting toast has closed must show nothing. It
    // needs ekran, which SetUp fills in.
    void BekleNotuGoster(QWidget *zemin, const QString &id, const QString &metin) override
    {
        new TfrHintDialogPlus(zemin, id, ekran, metin, kIslemHintSuresiMs, ztZeminTiklanamaz, 0.9);
    }

    // One recorded picture request. zemin is kept only to be compared with the page that asked;
    // nothing is drawn on it and it is not owned.
    struct Istek
    {
        QString nick;
        uint8_t no;
        QWidget *zemin;
    };
    // These three are borrowed pointers, null until SetUp fills them. They must not be used after
    // TearDown has released the screen and the form.
    TEkran *ekran = nullptr;
    TLyTeklifler *teklifler = nullptr;
    TLyKisiEkle *kisiEkle = nullptr;
    // Packets stand in sending order, so back() is the newest. A test that counts packets clears
    // this first, to leave out those of its own preparation.
    std::vector<QByteArray> paketler;
    std::vector<Istek> resimIstekleri;
    QStringList liste{QStringLiteral("AHMET")};
    QStringList gosterme;
    // arkadas and parali together decide whether one more offer may go out: 4 friends pass, 5 are
    // refused, and 50 pass when parali is set.
    int arkadas = 0;
    bool parali = false;
    int tabIsaret = 0;
    // The tab numbers the pages asked to take out and to select, in call order. Comparing the
    // whole vector also proves that a call came once and not twice.
    std::vector<int> cikan, secilen;
};

// Builds a real screen and the two real pages on a 320 x 480 form, with SahtePanel in place of the
// messenger's own panel. Clicks, dialogs and timers therefore run as they do in use, while
// whatever would leave through the panel ends in its vectors.
class Teklifler : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The form comes first, because the screen and both pages are constructed with a pointer
        // to it.
        form = std::make_unique<QWidget>();
        form->resize(320, 480);
        TEkranOrtam o;
        o.uygulamaKlavyesi = false;
        ekran = std::make_unique<TEkran>(nullptr, form.get(), ptExeTest, wtXHDPI, 320, 480, nullptr, nullptr, nullptr,
                                         nullptr, false, false, QStringLiteral("KelvozListem"), nullptr, 1, nullptr,
                                         nullptr, o);
        // Set before the pages are built, so that a toast a page asks for through BekleNotuGoster
        // finds its screen.
        panel.ekran = ekran.get();
        panel.teklifler = new TLyTeklifler(form.get(), ekran.get(), &panel);
        panel.teklifler->setGeometry(0, 30, 320, 450);
        panel.kisiEkle = new TLyKisiEkle(form.get(), ekran.get(), &panel);
        panel.kisiEkle->setGeometry(0, 30, 320, 450);
        form->show();
    }
    void TearDown() override
    {
        // The screen was given the form's pointer, so it is released while the form still exists.
        ekran.reset();
        form.reset();
        // Objects handed to deleteLater() die only when their event is delivered. Delivering those
        // events here, for all receivers, keeps leftovers of one test from being destroyed in the
        // middle of the next.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    TDialogYonetici &yon() { return *ekran->getDialogYonetici(); }
    // Gives the text of the open toast with this id. The result is empty when no dialog has the
    // id, when it is another kind of dialog, or when it has no label, so comparing with an empty
    // string means that no such text is shown.
    QString hint(const QString &id)
    {
        auto *h = qobject_cast<TfrHintDialogPlus *>(yon().BuidliyiVer(id));
        return h && h->LMesaj ? h->LMesaj->text() : QString();
    }
    bool acik(const QString &id) { return yon().BuidliyiVer(id) != nullptr; }
    // Packet 72 of a search page.
    static TMessengerOlayi sayfa(int32_t sonraki, bool dahaVar, const QStringList &nickler)
    {
        TMessengerOlayi o;
        o.kod = 72;
        // The first number is the start of the next page and the second tells whether there is
        // one. The client sends the first back: after sayfa(9, true, ...) with nobody to show, it
        // asks for page start 9.
        o.sayilar = {sonraki, dahaVar ? 1 : 0, 1};
        for (const QString &n : nickler)
            o.kisiler.push_back({n, 25, QStringLiteral("Ankara"), 0});
        return o;
    }

    // The pages go on calling the panel after they are built, so the panel has to outlive them. It
    // does, as TearDown resets the form while this fixture and its panel member still exist.
    std::unique_ptr<QWidget> form;
    std::unique_ptr<TEkran> ekran;
    SahtePanel panel;
};

} // namespace

// The first argument is the status and the second the language, 1 for Turkish and 2 for English.
// Both count from 1.
TEST(MessengerDurumMetinleri, TableInBothLanguages)
{
    EXPECT_EQ(GetMessengerStatusText(3, 2), QStringLiteral("Outside"));
    EXPECT_EQ(GetMessengerStatusText(3, 1), QStringLiteral("Dışarıda"));
    EXPECT_EQ(GetMessengerStatusText(5, 1), QStringLiteral("Mesaj Almıyor"));
    EXPECT_EQ(GetMessengerStatusText(9, 2), QStringLiteral("You have got message"));
    // Each pair steps just outside one of the ranges, status 0 and 10, language 0 and 3. The
    // answer has to be an empty text, not a read beyond the table.
    const std::pair<int, int> disarida[] = {{0, 1}, {10, 1}, {1, 0}, {1, 3}};
    for (auto [n, l] : disarida)
        EXPECT_TRUE(GetMessengerStatusText(n, l).isEmpty()) << n << " " << l;
}

TEST_F(Teklifler, RowCaptionStarAndButtons)
{
    // The nick is shown with only its first letter large, and the gender as one letter, 0 giving E
    // and 1 giving B.
    EXPECT_EQ(TRecTeklifSatir::Baslik(QStringLiteral("AHMET"), 30, 0, QStringLiteral("Ankara")),
              QStringLiteral("Ahmet  ( E 30 Ankara )"));
    EXPECT_EQ(TRecTeklifSatir::Baslik(QStringLiteral("AYSE"), 22, 1, QStringLiteral("İzmir")),
              QStringLiteral("Ayse  ( B 22 İzmir )"));
    // Without a city the whole bracket goes, even though age and gender are known.
    EXPECT_EQ(TRecTeklifSatir::Baslik(QStringLiteral("AYSE"), 22, 1, QString()), QStringLiteral("Ayse"));
    // The last two arguments are the picture flag and the star flag: 0 and 1 here, so the star
    // shows and the picture button does not.
    panel.teklifler->TeklifEkle(QStringLiteral("CAN"), 30, 0, QStringLiteral("Bursa"), 0, 1);
    TRecTeklifSatir *r = panel.teklifler->Satir(0);
    ASSERT_TRUE(r);
    // The row and its caption are read with all the caption shows, the gender said in full.
    for (QWidget *w : {static_cast<QWidget *>(r), r->findChild<QWidget *>(QStringLiteral("LBaslik"))})
        EXPECT_EQ(QAccessible::queryAccessibleInterface(w)->text(QAccessible::Name),
                  QStringLiteral("Can, Erkek, 30, Bursa"));
    EXPECT_EQ(r->height(), 72);
    EXPECT_TRUE(r->YildizGorunur());
    // The holder around the button is what gets hidden, so the parent is asked. isHidden() reports
    // an explicit hide and does not depend on whether the form is on the screen.
    EXPECT_TRUE(r->Buton(1)->parentWidget()->isHidden()); // no picture, no "Resmi"
    EXPECT_EQ(r->Buton(2)->GetMyText(), QStringLiteral("Kabul"));
    EXPECT_EQ(r->Buton(3)->GetMyText(), QStringLiteral("İptal"));
    // The holders stand at 132 and 196 although the first button is hidden, so the remaining two
    // do not slide to the left.
    EXPECT_EQ(r->Buton(2)->parentWidget()->x(), 22 + 110);
    EXPECT_EQ(r->Buton(3)->parentWidget()->x(), 22 + 174);
}

TEST_F(Teklifler, AcceptRefuseAndTheTabGoesWithTheLastRow)
{
    panel.teklifler->TeklifEkle(QStringLiteral("CAN"), 30, 0, QStringLiteral("Bursa"), 1, 0);
    panel.teklifler->TeklifEkle(QStringLiteral("CEM"), 30, 0, QStringLiteral("Bursa"), 1, 0);
    // Every added offer marks the tab again, not only the first one, hence 2 after two offers.
    EXPECT_EQ(panel.tabIsaret, 2);
    EXPECT_EQ(panel.teklifler->SatirSayisi(), 2);
    panel.teklifler->Satir(0)->Buton(2)->activate();
    // Accepting sends code 65 and refusing sends code 63, each followed by the nick exactly as the
    // offer brought it.
    EXPECT_EQ(panel.paketler.back(), QByteArray(1, char(65)) + metin(QStringLiteral("CAN")));
    EXPECT_TRUE(acik(QStringLiteral("TeklifKabulHint")));
    EXPECT_EQ(panel.teklifler->SatirSayisi(), 2); // removed on the timer's turn, not in the click
    // The removal hangs on a timer, which fires only while events are processed, and qWaitFor
    // processes them. The 5000 ms are an upper limit; the wait ends as soon as the row is gone.
    ASSERT_TRUE(QTest::qWaitFor([&] { return panel.teklifler->SatirSayisi() == 1; }, 5000));
    // CEM's row is still there, so the tab has to stay.
    EXPECT_TRUE(panel.cikan.empty());
    panel.teklifler->Satir(0)->Buton(3)->activate();
    EXPECT_EQ(panel.paketler.back(), QByteArray(1, char(63)) + metin(QStringLiteral("CEM")));
    ASSERT_TRUE(QTest::qWaitFor([&] { return panel.teklifler->SatirSayisi() == 0; }, 5000));
    // With the last row gone tab 4 is taken out and tab 1 is selected, each exactly once.
    EXPECT_EQ(panel.cikan, std::vector<int>{4});
    EXPECT_EQ(panel.secilen, std::vector<int>{1});
    // "Resmi" asks with number 3 on the offers page.
    panel.teklifler->TeklifEkle(QStringLiteral("DERYA"), 22, 1, QString(), 1, 0);
    panel.teklifler->Satir(0)->Buton(1)->activate();
    ASSERT_EQ(panel.resimIstekleri.size(), 1u);
    EXPECT_EQ(panel.resimIstekleri[0].no, 3);
    // The page passes itself as the ground on which the picture is to be shown.
    EXPECT_EQ(panel.resimIstekleri[0].zemin, panel.teklifler);
    // Clearing takes effect at once, unlike the button path: the count is read with no wait in
    // between.
    panel.teklifler->HepsiniTemizle();
    EXPECT_EQ(panel.teklifler->SatirSayisi(), 0);
}

// One row per offering nick: a second offer of a nick takes the place of his first (the newest
// last, with what it says now), and a nick who takes his offer back takes his row away; the tab
// goes with the last row. The rows are freed, not only hidden.
TEST_F(Teklifler, OneRowPerOfferingNick)
{
    // Reads the nicks from the first row to the last, so the comparisons below check the order as
    // well as the content.
    const auto nickler = [&] {
        QStringList l;
        for (int i = 0; i < panel.teklifler->SatirSayisi(); ++i)
            l << panel.teklifler->Satir(i)->getNick();
        return l;
    };
    // Counts the row objects under the form instead of asking the page, so a row that was dropped
    // from the page's list but still exists is noticed.
    const auto satirNesneleri = [&] { return form->findChildren<TRecTeklifSatir *>().size(); };
    panel.teklifler->TeklifEkle(QStringLiteral("DENEME"), 30, 0, QStringLiteral("Bursa"), 1, 0);
    panel.teklifler->TeklifEkle(QStringLiteral("CAN"), 30, 0, QStringLiteral("Bursa"), 1, 0);
    for (int i = 0; i < 200; ++i)
        panel.teklifler->TeklifEkle(QStringLiteral("DENEME"), 31, 0, QStringLiteral("Ankara"), 1, 0);
    EXPECT_EQ(nickler(), (QStringList{QStringLiteral("CAN"), QStringLiteral("DENEME")}));
    // No events are processed between the 200 repeats and this count, so replaced rows may not
    // stay under the form waiting for a later deletion. DENEME was added first and now stands
    // last, because every repeat puts the new row at the end.
    EXPECT_EQ(satirNesneleri(), 2);
    // The caption has to carry the age and city of the newest offer, 31 and Ankara, not the 30 and
    // Bursa of the first.
    EXPECT_EQ(panel.teklifler->Satir(1)->findChild<ui::LabelWidget *>()->text(),
              TRecTeklifSatir::Baslik(QStringLiteral("DENEME"), 31, 0, QStringLiteral("Ankara")));
    // The same nick in another case is another nick, as the server sends it.
    panel.teklifler->TeklifEkle(QStringLiteral("Can"), 30, 0, QString(), 0, 0);
    EXPECT_EQ(panel.teklifler->SatirSayisi(), 3);

    // Taken back: his row goes at once; a nick with no row changes nothing.
    panel.teklifler->TeklifGeriAlindi(QStringLiteral("DENEME"));
    panel.teklifler->TeklifGeriAlindi(QStringLiteral("YOK"));
    EXPECT_EQ(nickler(), (QStringList{QStringLiteral("CAN"), QStringLiteral("Can")}));
    EXPECT_TRUE(panel.cikan.empty());
    // A row waiting for its removal after a click, replaced before its turn: removed once.
    panel.teklifler->Satir(0)->Buton(3)->activate();
    panel.teklifler->TeklifEkle(QStringLiteral("CAN"), 30, 0, QStringLiteral("Bursa"), 1, 0);
    EXPECT_EQ(nickler(), (QStringList{QStringLiteral("Can"), QStringLiteral("CAN")}));
    // CAN's new row remains after this, so the tab must still be there.
    panel.teklifler->TeklifGeriAlindi(QStringLiteral("Can"));
    EXPECT_TRUE(panel.cikan.empty());
    panel.teklifler->TeklifGeriAlindi(QStringLiteral("CAN"));
    EXPECT_EQ(panel.teklifler->SatirSayisi(), 0);
    // A single 4 shows that the pending click, the replacement and the withdrawal together took
    // the tab out only once.
    EXPECT_EQ(panel.cikan, std::vector<int>{4});
    // Withdrawn rows may still be waiting for their deferred deletion. It is delivered here, so
    // that the next count speaks of objects really freed.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(satirNesneleri(), 0);
}

TEST_F(Teklifler, ADragOfMoreThanFiveCancelsThePress)
{
    panel.teklifler->TeklifEkle(QStringLiteral("CAN"), 30, 0, QStringLiteral("Bursa"), 1, 0);
    TRecTeklifSatir *r = panel.teklifler->Satir(0);
    // geometry() is relative to the holder's own parent. The 36 moves the point down into the
    // coordinates of the row, which is 72 high and receives the events directly.
    const QPoint p = r->Buton(3)->parentWidget()->geometry().center() + QPoint(0, 36);
    // Sends the event straight to the row, which keeps track of the pressed button itself. On
    // release the set of held buttons is empty, as Qt reports it for a real mouse.
    auto olay = [&](QEvent::Type t, QPoint at) {
        QMouseEvent e(t, at, r->mapToGlobal(at), Qt::LeftButton, t == QEvent::MouseButtonRelease ? Qt::NoButton :
                                                                                           Qt::LeftButton,
                      Qt::NoModifier);
        QCoreApplication::sendEvent(r, &e);
    };
    olay(QEvent::MouseButtonPress, p);
    EXPECT_EQ(r->BasiliButon(), r->Buton(3));
    // Six is the first distance that cancels. The press is forgotten at once, so the release that
    // follows finds no button and sends no packet.
    olay(QEvent::MouseMove, p + QPoint(0, 6));
    EXPECT_EQ(r->BasiliButon(), nullptr);
    olay(QEvent::MouseButtonRelease, p + QPoint(0, 6));
    EXPECT_TRUE(panel.paketler.empty());
    // A press that moved 5 and came back is still a tap.
    olay(QEvent::MouseButtonPress, p);
    // Exactly 5 is still allowed, and the distance counts from where the press began: positions 5
    // and 2 both lie within the limit.
    olay(QEvent::MouseMove, p + QPoint(0, 5));
    EXPECT_EQ(r->BasiliButon(), r->Buton(3));
    olay(QEvent::MouseMove, p + QPoint(0, 2));
    olay(QEvent::MouseButtonRelease, p + QPoint(0, 2));
    ASSERT_EQ(panel.paketler.size(), 1u);
    EXPECT_EQ(uint8_t(panel.paketler[0].at(0)), 63);
}

TEST_F(Teklifler, OfferByNickChecks)
{
    // One case of the check. An empty hata means that BeklenmedikHataHint must not show any text,
    // which also holds for offers that are dropped without an error message.
    struct Durum
    {
        const char *nick;
        int arkadas;
        bool parali;
        bool gonderildi;
        QString hata;
    };
    // "deneme" is the user's own nick and "ahmet" is already listed; only the second gets a
    // message. The two cases with 4 and 5 friends sit on both sides of the limit, and the last
    // shows that parali lifts it.
    const Durum durumlar[] = {
        {"  ab  ", 0, false, false, {}},
        {"deneme", 0, false, false, {}},
        {"ahmet", 0, false, false, Msn(23) + QStringLiteral("!")},
        {" mehmet ", 4, false, true, {}},
        {"mehmet", 5, false, false, Msn(34) + QStringLiteral("!")},
        {"mehmet", 50, true, true, {}},
    };
    for (const Durum &d : durumlar) {
        // Toasts of the previous case would otherwise still be open and be read as the result of
        // this one.
        yon().TumunuYokEt();
        panel.paketler.clear();
        panel.arkadas = d.arkadas;
        panel.parali = d.parali;
        EXPECT_EQ(panel.kisiEkle->NickeTeklifOrtak(QString::fromLatin1(d.nick)), d.gonderildi) << d.nick;
        EXPECT_EQ(panel.paketler.size(), d.gonderildi ? 1u : 0u) << d.nick;
        if (d.gonderildi) {
            // The nick is trimmed and put in capitals before it is sent: " mehmet " goes out as
            // MEHMET.
            EXPECT_EQ(panel.paketler[0], QByteArray(1, char(61)) + metin(QStringLiteral("MEHMET")));
            EXPECT_TRUE(acik(QStringLiteral("NickEklemeHint")));
        }
        EXPECT_EQ(hint(QStringLiteral("BeklenmedikHataHint")), d.hata) << d.nick;
    }
    // The answer closes the waiting toast and shows its text; after it closed, nothing.
    yon().TumunuYokEt();
    // The last case of the table left arkadas at 50 and parali set, so this offer passes the
    // checks and opens the waiting toast that the answer needs.
    panel.kisiEkle->NickeTeklifOrtak(QStringLiteral("MEHMET"));
    TMessengerOlayi o;
    o.kod = 53;
    o.tur = 4;
    o.metin = Msn(31) + QStringLiteral("!");
    panel.kisiEkle->TeklifCevabiGeldi(o);
    EXPECT_FALSE(acik(QStringLiteral("NickEklemeHint")));
    EXPECT_EQ(hint(QStringLiteral("BHHint")), Msn(31) + QStringLiteral("!"));
    yon().TumunuYokEt();
    // The same answer again, now with no waiting toast open, must be dropped without opening
    // BHHint.
    panel.kisiEkle->TeklifCevabiGeldi(o);
    EXPECT_FALSE(acik(QStringLiteral("BHHint")));
}

TEST_F(Teklifler, TheNickInputBoxSendsTheOffer)
{
    panel.kisiEkle->NickileAraButonu()->activate();
    auto *d = qobject_cast<TfrInputDialogPlus *>(yon().BuidliyiVer(QStringLiteral("nickileara")));
    ASSERT_TRUE(d);
    d->getEdit()->setText(QStringLiteral("kaan"));
    d->Cevapla(drTamam);
    // The answer of the box need not reach the page within Cevapla, so the test waits for the
    // packet instead of reading it straight away.
    ASSERT_TRUE(QTest::qWaitFor([&] { return !panel.paketler.empty(); }, 5000));
    EXPECT_EQ(panel.paketler[0], QByteArray(1, char(61)) + metin(QStringLiteral("KAAN")));
}

TEST_F(Teklifler, SearchCountsDialogAndGenderChoice)
{
    panel.kisiEkle->OnlineAraButonu()->activate();
    // The request for the counts is the bare code 71 with no fields. The dialog is expected only
    // after the counts have come.
    EXPECT_EQ(panel.paketler.back(), QByteArray(1, char(71)));
    TMessengerOlayi c;
    c.kod = 71;
    // The first three numbers appear in L1 as total, Erkek and Bayan, and the fourth in L2.
    c.sayilar = {20, 10, 10, 3, 2};
    panel.kisiEkle->OnlineSayilarGeldi(c);
    QWidget *w = yon().YuzeyDialogUzerindekiNesneyiVer(QStringLiteral("frOAraYuzeyDialogPlus"));
    auto *a = qobject_cast<TfrArama *>(w);
    ASSERT_TRUE(a);
    EXPECT_EQ(a->height(), 206);
    EXPECT_EQ(a->L1->text(), QStringLiteral("Online: 20   Erkek: 10   Bayan: 10"));
    EXPECT_EQ(a->L2->text(), Msn(73) + QStringLiteral(": 3"));
    // No gender: a toast, the dialog stays.
    a->BAraClick();
    EXPECT_EQ(hint(QStringLiteral("AramaHataHint")), Msn(75));
    EXPECT_TRUE(acik(QStringLiteral("frOAraYuzeyDialogPlus")));
    // The toast holds the page as it holds the pointer: the dialog under it is out of reach of
    // assistive technology until a tap puts the toast away.
    EXPECT_EQ(erisimdeBul(QAccessible::queryAccessibleInterface(a), Msn(4), QAccessible::RadioButton), nullptr);
    auto *toast = qobject_cast<TfrHintDialogPlus *>(yon().BuidliyiVer(QStringLiteral("AramaHataHint")));
    ASSERT_TRUE(toast);
    // While this toast is open the radio buttons cannot be found, so it has to close before the
    // lookups below.
    toast->Kapat();
    // The choice is a pair of radio buttons to assistive technology, pressed as a tap does; the
    // pictures beside them are no second object of the same name.
    QAccessibleInterface *bay = erisimdeBul(QAccessible::queryAccessibleInterface(a), Msn(4), QAccessible::RadioButton);
    QAccessibleInterface *bayan = erisimdeBul(QAccessible::queryAccessibleInterface(a), Msn(5), QAccessible::RadioButton);
    ASSERT_TRUE(bay && bayan);
    EXPECT_FALSE(bay->state().checked);
    ASSERT_TRUE(bay->actionInterface());
    // Pressing through the accessibility interface takes the way a screen reader takes. secili
    // must follow, 0 for Msn(4) and 1 for Msn(5), and the other button must lose its check.
    bay->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    EXPECT_EQ(a->secili, 0);
    EXPECT_TRUE(bay->state().checked);
    EXPECT_FALSE(bayan->state().checked);
    EXPECT_EQ(erisimdeBul(QAccessible::queryAccessibleInterface(a), Msn(4), QAccessible::Graphic), nullptr);
    EXPECT_EQ(erisimdeBul(QAccessible::queryAccessibleInterface(a), Msn(4), QAccessible::StaticText), nullptr);
    // Each choice is named once: the picture beside a radio button is a bare picture, never a
    // second name of the choice ("Erkek: seçili" beside "Erkek"), before and after it changes.
    const auto adlari = [&] {
        QStringList l;
        // The walk calls itself, which a lambda held in an auto variable cannot do by its own
        // name; std::function makes that possible.
        std::function<void(QAccessibleInterface *)> yuru = [&](QAccessibleInterface *i) {
            if (!i)
                return;
            if (i->object() == a->iBay || i->object() == a->iBayan) {
                EXPECT_EQ(i->role(), QAccessible::Graphic);
                EXPECT_EQ(i->text(QAccessible::Name), QString());
                EXPECT_FALSE(i->state().focusable);
            }
            const QString ad = i->text(QAccessible::Name);
            // Matching the beginning and not the whole name also catches a second object whose
            // name only adds something to the choice.
            if (ad.startsWith(Msn(4)) || ad.startsWith(Msn(5)))
                l << ad;
            for (int k = 0; k < i->childCount(); ++k)
                yuru(i->child(k));
        };
        yuru(QAccessible::queryAccessibleInterface(a));
        l.sort();
        return l;
    };
    EXPECT_EQ(adlari(), QStringList({Msn(5), Msn(4)}));
    EXPECT_EQ(ui::isimsizKontroller(a).size(), 0);
    bayan->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    EXPECT_EQ(a->secili, 1);
    EXPECT_TRUE(bayan->state().checked);
    EXPECT_FALSE(bay->state().checked);
    EXPECT_EQ(adlari(), QStringList({Msn(5), Msn(4)}));
    // Choosing the selected gender again keeps it; the click does not toggle.
    a->LbayanClick();
    EXPECT_EQ(a->secili, 1);
    a->BAraClick();
    QByteArray p72(1, char(72));
    // The size is given because the bytes contain zeros, at which a plain C string would end. They
    // are page start 1 as four bytes, lowest first, and then the chosen gender 1.
    p72 += QByteArray("\x01\x00\x00\x00\x01", 5);
    EXPECT_EQ(panel.paketler.back(), p72);
    EXPECT_TRUE(acik(QStringLiteral("AramaYapHint")));
}

TEST_F(Teklifler, SearchPagesHiddenPeopleAndTheCap)
{
    // All hidden with more pages: the next page is asked for at once with text 78.
    panel.gosterme = {QStringLiteral("arda"), QStringLiteral("CAN")};
    // Opens the waiting toast AramaYapHint, without which the answers below would be ignored. The
    // packet it sends is cleared next, so that only the automatic request is counted.
    panel.kisiEkle->AramaPaketiGonder(1, 1);
    panel.paketler.clear();
    panel.kisiEkle->AramaSonucuGeldi(sayfa(9, true, {QStringLiteral("ARDA"), QStringLiteral("CAN")}));
    ASSERT_EQ(panel.paketler.size(), 1u);
    // The start 9 comes from the answer, and the gender 1 is carried over from the first request.
    EXPECT_EQ(panel.paketler[0], QByteArray(1, char(72)) + QByteArray("\x09\x00\x00\x00\x01", 5));
    EXPECT_EQ(hint(QStringLiteral("AramaYapHint")), Msn(78) + QStringLiteral(" - 9 ..."));
    // The last page all hidden: text 77.
    panel.kisiEkle->AramaSonucuGeldi(sayfa(17, false, {QStringLiteral("ARDA")}));
    EXPECT_EQ(hint(QStringLiteral("OAHHint")), Msn(77));
    // An error byte: text 76.
    panel.kisiEkle->AramaPaketiGonder(1, 1);
    TMessengerOlayi e;
    e.kod = 72;
    e.tur = 1;
    panel.kisiEkle->AramaSonucuGeldi(e);
    EXPECT_EQ(hint(QStringLiteral("OAHHint")), Msn(76));
    // A server that sends hidden pages for ever: the client stops after its cap.
    panel.kisiEkle->AramaPaketiGonder(1, 1);
    panel.paketler.clear();
    // The loop ends when the client gives up and its waiting toast closes. The bound of 100 only
    // keeps a client without a cap from looping for ever; the packet count below would then fail.
    for (int i = 0; i < 100 && acik(QStringLiteral("AramaYapHint")); ++i)
        panel.kisiEkle->AramaSonucuGeldi(sayfa(9 + i, true, {QStringLiteral("ARDA")}));
    EXPECT_EQ(int(panel.paketler.size()), TLyKisiEkle::kEnFazlaOtomatikSayfa);
    EXPECT_EQ(hint(QStringLiteral("OAHHint")), Msn(77));
    // An answer after its toast closed shows nothing.
    yon().TumunuYokEt();
    panel.kisiEkle->AramaSonucuGeldi(sayfa(9, false, {QStringLiteral("EFE")}));
    EXPECT_EQ(yon().acikSayisi(), 0);
}

TEST_F(Teklifler, SearchResultsRowsOfferHideAndClose)
{
    panel.kisiEkle->AramaPaketiGonder(1, 0);
    panel.kisiEkle->AramaSonucuGeldi(sayfa(4, false, {QStringLiteral("EFE"), QStringLiteral("AHMET"),
                                                      QStringLiteral("ONUR")}));
    auto *d = qobject_cast<TfrAramaSonuclari *>(
        yon().YuzeyDialogUzerindekiNesneyiVer(QStringLiteral("frOASonucYuzeyDialogPlus")));
    ASSERT_TRUE(d);
    ASSERT_EQ(d->SatirSayisi(), 3);
    // The page was marked as the last one, so there is no next page to offer.
    EXPECT_TRUE(d->Bsonraki->isHidden());
    EXPECT_FALSE(d->Satir(1)->Buton(2)->GetEnabled()); // AHMET is listed already
    EXPECT_EQ(d->Satir(0)->Buton(3)->GetMyText(), QStringLiteral("x"));
    // Every row's buttons are told apart by its nick; the row reads what its caption shows.
    const auto ad = [](QWidget *w) { return QAccessible::queryAccessibleInterface(w)->text(QAccessible::Name); };
    // The caption writes the nick as Efe, and the gender word between nick and age is left open
    // here.
    for (const QString &satir : {ad(d->Satir(0)), ad(d->Satir(0)->findChild<QWidget *>(QStringLiteral("LBaslik")))}) {
        EXPECT_TRUE(satir.startsWith(QStringLiteral("Efe, ")) && satir.endsWith(QStringLiteral(", 25, Ankara")))
            << satir.toStdString();
    }
    EXPECT_EQ(ad(d->Satir(0)->Buton(2)), QStringLiteral("Teklif Et: EFE"));
    EXPECT_EQ(ad(d->Satir(1)->Buton(2)), QStringLiteral("Teklif Et: AHMET"));
    EXPECT_EQ(ad(d->Satir(0)->Buton(3)), QString::fromUtf8("Gösterme: EFE"));
    EXPECT_EQ(ad(d->Satir(2)->Buton(3)), QString::fromUtf8("Gösterme: ONUR"));
    // The row's keys read as keys, not as items of a list.
    for (int satir = 0; satir < 3; ++satir)
        for (int tus = 1; tus <= 3; ++tus)
            EXPECT_EQ(QAccessible::queryAccessibleInterface(d->Satir(satir)->Buton(tus))->role(),
                      QAccessible::PushButton)
                << satir << " " << tus;
    panel.paketler.clear();
    d->Satir(0)->Buton(2)->activate(); // "Teklif Et"
    ASSERT_EQ(panel.paketler.size(), 1u);
    // An offer made from a row sends the same packet as one made by typing the nick: code 61 and
    // the nick.
    EXPECT_EQ(panel.paketler[0], QByteArray(1, char(61)) + metin(QStringLiteral("EFE")));
    ASSERT_TRUE(QTest::qWaitFor([&] { return d->SatirSayisi() == 2; }, 5000));
    // EFE's row has gone, leaving AHMET and ONUR, so index 1 now means ONUR.
    d->Satir(1)->Buton(3)->activate(); // "x"
    EXPECT_TRUE(panel.gosterme.contains(QStringLiteral("ONUR")));
    EXPECT_EQ(hint(QStringLiteral("GostermeHint")), Msn(111));
    ASSERT_TRUE(QTest::qWaitFor([&] { return d->SatirSayisi() == 1; }, 5000));
    QPointer<TfrAramaSonuclari> dp(d);
    d->Satir(0)->Buton(3)->activate();
    // The last row of the last page closes the dialog and selects the contact list.
    ASSERT_TRUE(QTest::qWaitFor([&] { return !acik(QStringLiteral("frOASonucYuzeyDialogPlus")); }, 5000));
    EXPECT_EQ(panel.secilen, std::vector<int>{1});
}

TEST_F(Teklifler, PictureViewerSizesAndBadPictures)
{
    const QByteArray jpeg = localsvc::MessengerService::samplePicture(0x3C8DBC);
    TfrProfilResimGoster *v = TfrProfilResimGoster::Goster(ekran.get(), form.get(), QStringLiteral("ZEYNEP"), jpeg);
    ASSERT_TRUE(v);
    // The height is a fixed 78 plus the height of the picture, 120 here, which makes 198.
    EXPECT_EQ(v->height(), 78 + 120);
    EXPECT_TRUE(v->ResimVar());
    EXPECT_EQ(v->image->size(), QSize(160, 120));
    EXPECT_EQ(v->LNick->text(), QStringLiteral("ZEYNEP"));
    // Not a JPEG, a truncated one, and one whose declared size is far too large.
    QByteArray dev = jpeg;
    // In a JPEG the marker FF C0 is followed by two length bytes and one precision byte, then two
    // bytes of height and two of width, so the size lies at offsets 5 to 8. Both become 0xFFF0,
    // which is 65520. The loop condition keeps offset 8 inside the data.
    for (int i = 0; i + 8 < dev.size(); ++i)
        if (uchar(dev[i]) == 0xFF && uchar(dev[i + 1]) == 0xC0) { // frame header: height, width
            dev[i + 5] = char(0xFF);
            dev[i + 6] = char(0xF0);
            dev[i + 7] = char(0xFF);
            dev[i + 8] = char(0xF0);
            break;
        }
    for (const QByteArray &kotu : {QByteArray("GIF89a not a jpeg"), jpeg.left(40), dev, QByteArray()}) {
        // A good picture was loaded before, so each failure must also drop what was there and show
        // the error label instead of leaving the old picture up.
        EXPECT_FALSE(v->ResimYukle(kotu));
        EXPECT_FALSE(v->ResimVar());
        EXPECT_FALSE(v->LHata->isHidden());
    }
    // A failed load does not spoil the viewer: the next good picture is shown and hides the error
    // again.
    EXPECT_TRUE(v->ResimYukle(jpeg));
    EXPECT_TRUE(v->LHata->isHidden());
    v->Bkapat->activate();
    ASSERT_TRUE(QTest::qWaitFor([&] { return !acik(QStringLiteral("frYuzeyDialogPlus")); }, 5000));
}
