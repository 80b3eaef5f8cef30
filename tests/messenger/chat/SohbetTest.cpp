// The messenger's chat parts without a connection: the chat text area (line cap, taps, font
// sizes, search), the chat window (state captions, typing notice, sending through its owner,
// the offline message held) and the open-chats set (one window per id, the first one
// selected, closing the last one removes the chats tab, deferred close).

#include "messenger/LyOzel.h"
#include "messenger/LyOzeller.h"
#include "messenger/RecNickimBaslik.h"
#include "messenger/YazismaAlaniDmDialogsuz.h"
#include "messenger/frmOzel.h"
#include "messenger/frmMesajGeldiYanSon.h"
#include "tests/support/ErisimAraclari.h"
#include "tests/support/ErisimDinleyicisi.h"
#include "tests/support/MessengerSahipKayitcilari.h"
#include "tests/support/PikselSayaci.h"
#include "tests/support/UzunSatirDurumlari.h"
#include "ui/controls/MyEdit.h"
#include "ui/controls/frTabBaslik.h"

#include <QGuiApplication>
#include <QScreen>
#include <QScrollBar>
#include <QTest>

#include <gtest/gtest.h>

using UYazismaAlaniDmDialogsuz::TYaziSatir;
using UYazismaAlaniDmDialogsuz::TYazismaAlani;

namespace {

// A phone-style window (no form) with a recording owner.
struct Pencere
{
    explicit Pencere(bool kabul = true)
    {
        zemin.resize(320, 480);
        sahip.gonderimKabul = kabul;
        TLyOzelOrtam o;
        o.mobil = true;
        o.durum = 1;
        ozel = std::make_unique<TLyOzel>(QStringLiteral("ZEYNEP"), QStringLiteral("ZEYNEP"), QStringLiteral("  ZEYNEP"),
                                         &zemin, nullptr, o, 90, sahip);
    }
    int say(TLyOzelGenelProcTur t, int d) const { return sahip.say(t, d); }
    QWidget zemin;
    LyOzellerSahibiKayitci sahip;
    std::unique_ptr<TLyOzel> ozel; // goes first: it still reports to its owner while it goes
};

} // namespace

TEST(MsnYazismaAlani, KeepsSeventyLinesNewestLast)
{
    QWidget z;
    z.resize(300, 200);
    TYazismaAlani a(&z, nullptr, 1, 1, nullptr, 70, false, false);
    for (int i = 1; i <= 71; ++i)
        a.YaziEkle(QString::number(i), true, 0xFF000000, false, false);
    EXPECT_EQ(a.GetSatirAdet(), 70);
    EXPECT_EQ(a.TumYazilariVer().first(), QStringLiteral("2"));
    EXPECT_EQ(a.TumYazilariVer().last(), QStringLiteral("71"));
    // The newest line sits below all others.
    EXPECT_GT(a.Satir(69)->y(), a.Satir(68)->y());
    a.AlanClear();
    EXPECT_EQ(a.GetSatirAdet(), 0);
}

TEST(MsnYazismaAlani, TapsCountOnlyWhenHeldLongerThan50MsAndNotMoved)
{
    QWidget z;
    z.resize(300, 200);
    QStringList tiklanan;
    TYazismaAlani a(&z, nullptr, 1, 1, [&](const QString &t) { tiklanan << t; }, 70, false, true);
    auto *s = a.YaziEkle(QStringLiteral("ayse > selam"), true, 0xFF000000, false, false);
    ASSERT_TRUE(s);
    struct Durum { double kayma; qint64 ms; bool cagrilir; };
    for (const Durum &d : {Durum{0, 50, false}, Durum{0, 51, true}, Durum{7.9, 200, true}, Durum{8, 200, false}}) {
        tiklanan.clear();
        s->Bas(10);
        s->Kaydir(10 + d.kayma);
        s->Birak(d.ms);
        EXPECT_EQ(tiklanan.size(), d.cagrilir ? 1 : 0) << d.kayma << " " << d.ms;
        if (d.cagrilir) {
            EXPECT_EQ(tiklanan.first(), QStringLiteral("ayse > selam"));
        }
    }
    // A press on the empty part reports an empty text.
    tiklanan.clear();
    a.BosAlanaBasildi();
    EXPECT_EQ(tiklanan, QStringList{QString()});
}

TEST(MsnYazismaAlani, FontSizesSearchAndMarkedLines)
{
    QWidget z;
    TYazismaAlani a(&z, nullptr, 3, 3, nullptr, 10, false, false);
    EXPECT_DOUBLE_EQ(a.FontBoyu(true), 24);
    EXPECT_DOUBLE_EQ(a.FontBoyu(false), 18);
    TYazismaAlani b(&z, nullptr, 1, 1, nullptr, 10, false, false);
    EXPECT_DOUBLE_EQ(b.FontBoyu(true), 10);
    a.YaziEkle(QStringLiteral("AYSE > Oyun"), true, 0xFF000000, false, false);
    a.YaziEkle(QStringLiteral("mehmet > oyun?"), true, 0xFF000000, false, false);
    a.YaziEkle(QStringLiteral("yok"), true, 0xFF000000, false, false);
    EXPECT_EQ(a.BuifadedenKacSatirdaVar(QStringLiteral("oyun")), 2);
    EXPECT_EQ(a.BuifadedenKacSatirdaVar(QString()), 0);
    // Turkish letters compare as they are.
    a.YaziEkle(QString::fromUtf8("İzmir"), true, 0xFF000000, false, false);
    EXPECT_EQ(a.BuifadedenKacSatirdaVar(QString::fromUtf8("izmir")), 0);
    a.Satir(0)->SetIsaretli(7);
    a.isaretlileriSil(7);
    EXPECT_EQ(a.GetSatirAdet(), 3);
    EXPECT_EQ(a.Satir(0)->y(), 3);
    // A six-argument addition returns the line only when more runs follow.
    EXPECT_EQ(a.YaziEkle(false, QStringLiteral("x"), true, 0xFF000000, false, false), nullptr);
    TYaziSatir *s = a.YaziEkle(true, QStringLiteral("bir"), true, 0xFF000000, true, false);
    ASSERT_TRUE(s);
    a.YaziEkle(s, QStringLiteral("iki"), false, 0xFFFF0000, false, true);
    EXPECT_EQ(s->GetText(), QStringLiteral("bir iki"));
}

TEST(MsnYazismaAlani, TheTextStandsInFromTheLeftEdge)
{
    // The desktop chat's factor: 1.3 x the panel's 1.5. Its lines start 3 x 1.95 = 6 px in, a
    // lone run and the runs of a line of several alike; the first run keeps the line's width.
    QWidget z;
    z.resize(445, 300);
    TYazismaAlani a(&z, nullptr, 1.95, 1.95, nullptr, 70, false, false);
    a.setGeometry(z.rect());
    TYaziSatir *tek = a.YaziEkle(QStringLiteral("ZEYNEP > Merhaba"), true, 0xFF000000, false, false);
    TYaziSatir *cok = a.YaziEkle(true, QStringLiteral("DENEME : "), true, 0xFF000000, true, false);
    ASSERT_TRUE(tek && cok);
    a.YaziEkle(cok, QStringLiteral("selam"), true, 0xFF000000, false, false);
    for (TYaziSatir *s : {tek, cok}) {
        ASSERT_TRUE(s->GetilkLabel());
        ASSERT_FALSE(s->Dizgi().fragments.isEmpty());
        const QRectF ilk = s->Dizgi().fragments.first().rect; // where the first run is drawn
        EXPECT_EQ(s->x(), 0);
        EXPECT_EQ(s->mapTo(a.viewport(), ilk.topLeft().toPoint()).x(), 6) << s->GetText().toStdString();
    }
    EXPECT_EQ(tek->Dizgi().fragments.first().rect.right(), tek->width());
}

// A line wider than the area goes on over more rows of the same line, as high as its rows, at
// the desktop chat's factors of scale 1 and 1.25 (1.3 and 1.625): its last characters (red) or
// the icon after them (green) are drawn on its last row inside the view, the line under it
// starts where it ends, a press on its second row is the line's and reports its whole text, a
// screen reader reads it once, whole; the cap counts lines.
TEST(MsnYazismaAlani, ALongLineGoesOnOverMoreRows)
{
    using namespace uzun_satir;
    // The messenger's chat is drawn at 1.3 times the desktop's scale.
    constexpr double kMsnCarpan = 1.3;
    const QString satir = QString::fromUtf8("ZEYNEP > Merhaba, bu akşam oyuna gelecek misin? Kamerayı açabilir "
                                            "misin, seni göremiyorum; ben dokuzda buradayım.");
    const QColor kirmizi(0xFF, 0, 0), yesil(0, 0xC0, 0);
    for (const Durum &d : kDurumlar) {
        SCOPED_TRACE(d.ad);
        const double olcek = kMsnCarpan * d.olcek;
        QWidget z;
        z.resize(445, 300);
        QStringList tiklanan;
        TYazismaAlani a(&z, nullptr, olcek, olcek, [&](const QString &t) { tiklanan << t; }, 3, false, true);
        a.setGeometry(z.rect());
        z.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&z));
        a.YaziEkle(QStringLiteral("AYSE > selam"), true, 0xFF000000, false, false);
        TYaziSatir *s = nullptr;
        QString beklenen;
        if (d.tur == Ikonlu) {
            s = a.YaziEkle(true, QStringLiteral("ZEYNEP >"), true, 0xFF0000FF, true, false);
            a.YaziEkle(s, satir.mid(9), true, 0xFF000000, false, false);
            QImage ikon(19, 19, QImage::Format_ARGB32);
            ikon.fill(yesil);
            a.ikonEkle(s, ikon);
            beklenen = QStringLiteral("ZEYNEP > ") + satir.mid(9);
        } else {
            beklenen = d.tur == Metin ? satir : QString(70, QLatin1Char('m'));
            s = a.YaziEkle(beklenen, true, 0xFFFF0000, false, false);
        }
        ASSERT_TRUE(s);
        const double h = 27 * olcek;
        const int satirlar = qRound(s->height() / h);
        EXPECT_GE(satirlar, 2);

        // Drawn: the end of the line on its last row, inside the view.
        const QRect son(s->mapTo(&a, QPoint(0, qRound((satirlar - 1) * h))), QSize(a.viewport()->width(), int(h)));
        EXPECT_GT(piksel_sayaci::yakinPikselSayisi(a.grab().toImage(), d.tur == Ikonlu ? yesil : kirmizi, son, 60), 20);

        // A press on its second row is the line's: its whole text.
        const QPoint ikinci = s->mapTo(a.ZeminKatmani(), QPoint(30, qRound(1.5 * h)));
        EXPECT_EQ(a.ZeminKatmani()->childAt(ikinci), s);
        s->Bas(ikinci.y());
        s->Birak(80);
        EXPECT_EQ(tiklanan, QStringList{beklenen});
        EXPECT_EQ(QAccessible::queryAccessibleInterface(s)->text(QAccessible::Name), beklenen);

        // The line under it starts where it ends; the cap counts lines, not rows.
        TYaziSatir *sonraki = a.YaziEkle(QStringLiteral("AYSE > sonraki"), true, 0xFF000000, false, false);
        EXPECT_EQ(sonraki->y(), s->y() + s->height());
        a.YaziEkle(QStringLiteral("AYSE > en son"), true, 0xFF000000, false, false);
        EXPECT_EQ(a.TumYazilariVer(), (QStringList{beklenen, QStringLiteral("AYSE > sonraki"),
                                                   QStringLiteral("AYSE > en son")}));
        EXPECT_EQ(a.Satir(0), s);
        EXPECT_EQ(s->y(), 3);
        EXPECT_EQ(sonraki->y(), s->y() + s->height());
        // The newest line in view.
        EXPECT_EQ(a.verticalScrollBar()->value(), a.verticalScrollBar()->maximum());
    }
}

// To assistive technology each line of the messenger's chat is one text named by what it says
// (a line of icons only: "Simge"), announced as added to the area as the room's areas announce
// theirs, and shown only when it really is; a new line costs the same whatever the area holds.
TEST(MsnYazismaAlani, LinesAreNamedByTheirTextAndAnnouncedAsAdded)
{
    QWidget z;
    z.resize(445, 300);
    TYazismaAlani a(&z, nullptr, 1, 1, nullptr, 70, false, false);
    a.setGeometry(z.rect());
    z.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&z));
    const auto ad = [](QWidget *w) { return QAccessible::queryAccessibleInterface(w)->text(QAccessible::Name); };

    struct Durum
    {
        const char *ne;
        int onceki; // lines already there
        bool gizli; // the area's window hidden
    };
    const Durum durumlar[] = {{"one line there", 1, false}, {"sixty lines there", 60, false}, {"hidden", 10, true}};
    QList<int> sinyaller;
    for (const Durum &d : durumlar) {
        SCOPED_TRACE(d.ne);
        a.AlanClear();
        for (int k = 0; k < d.onceki; ++k)
            a.YaziEkle(QStringLiteral("AYSE > %1").arg(k), true, 0xFF000000, false, false);
        if (d.gizli)
            z.hide();
        ErisimDinleyicisi dinleyici;
        TYaziSatir *s = a.YaziEkle(QStringLiteral("ZEYNEP > Merhaba"), true, 0xFF000000, false, false);
        ASSERT_TRUE(s);
        ASSERT_EQ(dinleyici.say(QAccessible::ObjectCreated), 1);
        const ErisimDinleyicisi::Olay &o = dinleyici.olaylar().first();
        EXPECT_EQ(o.nesne, s);
        EXPECT_EQ(o.ad, QStringLiteral("ZEYNEP > Merhaba"));
        EXPECT_EQ(o.ebeveyn, a.ZeminKatmani());
        if (!d.gizli)
            sinyaller << dinleyici.sinyaller();
        QAccessibleInterface *i = QAccessible::queryAccessibleInterface(s);
        EXPECT_EQ(i->role(), QAccessible::StaticText);
        EXPECT_EQ(i->childCount(), 0); // its runs are parts of it
        EXPECT_EQ(i->state().invisible, d.gizli);
        EXPECT_TRUE(QAccessible::queryAccessibleInterface(a.ZeminKatmani())->indexOfChild(i) >= 0);
        z.show();
    }
    EXPECT_EQ(sinyaller.size(), 2);
    EXPECT_EQ(sinyaller.value(0), sinyaller.value(1));

    // A line of several runs reads them all; a line of icons only is named as one.
    TYaziSatir *cok = a.YaziEkle(true, QStringLiteral("DENEME :"), true, 0xFF000000, true, false);
    a.YaziEkle(cok, QStringLiteral("selam"), true, 0xFF000000, false, false);
    EXPECT_EQ(ad(cok), QStringLiteral("DENEME : selam"));
    TYaziSatir *ikon = a.ikonEkle(QImage(8, 8, QImage::Format_ARGB32));
    EXPECT_EQ(ad(ikon), QStringLiteral("Simge"));
    for (int k = 0; k < a.GetSatirAdet(); ++k)
        EXPECT_NE(ad(a.Satir(k)), QStringLiteral("Satır")) << k;
}

TEST(MsnLyOzel, StateCaptions)
{
    const std::pair<int, const char *> durumlar[] = {{1, "[Online]"},   {2, "[Offline]"}, {3, "[Dışarıda]"},
                                                     {4, "[Meşgul]"},   {5, "[Mesaj Almıyor]"},
                                                     {0, "[ ]"},        {6, "[ ]"}};
    for (const auto &[n, yazi] : durumlar)
        EXPECT_EQ(TLyOzel::StatusCaption(n), QString::fromUtf8(yazi)) << n;
}

TEST(MsnLyOzel, TypingNoticeStartsOnTheTickAfterTypingAndSendingClearsIt)
{
    Pencere p;
    TLyOzel &o = *p.ozel;
    // A key with an empty input or a single blank starts nothing.
    o.NoteTyping();
    o.Edit()->setText(QStringLiteral(" "));
    o.NoteTyping();
    o.TypingTimerTick();
    EXPECT_TRUE(p.sahip.olaylar.empty());
    o.Edit()->setText(QStringLiteral("me"));
    o.NoteTyping();
    EXPECT_TRUE(o.Yaziyorum());
    o.TypingTimerTick();
    EXPECT_EQ(p.say(TLyOzelGenelProcTur::lyOIletiDurumGonder, 1), 1);
    o.TypingTimerTick(); // less than 3 s since the last key: nothing
    EXPECT_EQ(p.say(TLyOzelGenelProcTur::lyOIletiDurumGonder, 0), 0);
    // Accepted: the own line, the input emptied, no stop event.
    o.Edit()->setText(QStringLiteral("merhaba"));
    o.SendTypedMessage();
    EXPECT_EQ(p.sahip.giden, QStringList{QStringLiteral("merhaba")});
    EXPECT_EQ(o.YazismaAlani()->TumYazilariVer(), QStringList{QStringLiteral("DENEME : merhaba")});
    EXPECT_TRUE(o.Edit()->text().isEmpty());
    EXPECT_FALSE(o.Yaziyorum());
    EXPECT_EQ(p.say(TLyOzelGenelProcTur::lyOIletiDurumGonder, 0), 0);
    // Enter on an empty input sends nothing.
    o.SendTypedMessage();
    EXPECT_EQ(p.sahip.giden.size(), 1);
}

// A refused line leaves no line and ends the typing: the stop is raised once when the start went
// out, and not at all when it had not (a stop without a start).
TEST(MsnLyOzel, RefusedSendLeavesNoLineAndStopsTyping)
{
    for (const bool basladi : {false, true}) {
        SCOPED_TRACE(basladi ? "the start went out" : "no start yet");
        Pencere p(false);
        TLyOzel &o = *p.ozel;
        o.Edit()->setText(QStringLiteral("se"));
        o.NoteTyping();
        if (basladi)
            o.TypingTimerTick();
        o.Edit()->setText(QStringLiteral("selam"));
        o.SendTypedMessage();
        EXPECT_TRUE(o.YazismaAlani()->TumYazilariVer().isEmpty());
        EXPECT_TRUE(o.Edit()->text().isEmpty());
        EXPECT_FALSE(o.Yaziyorum());
        EXPECT_EQ(p.say(TLyOzelGenelProcTur::lyOIletiDurumGonder, 1), basladi ? 1 : 0);
        EXPECT_EQ(p.say(TLyOzelGenelProcTur::lyOIletiDurumGonder, 0), basladi ? 1 : 0);
        // Nothing more follows: no later check and no close sends a second stop.
        o.TypingTimerTick();
        p.ozel.reset();
        EXPECT_EQ(p.say(TLyOzelGenelProcTur::lyOIletiDurumGonder, 0), basladi ? 1 : 0);
    }
    Pencere p(false);
    TLyOzel &o = *p.ozel;
    // The offline message held, written when confirmed.
    o.OfflineMesajiTut(QStringLiteral("sonra"));
    o.setEMesajEnabled(false);
    EXPECT_FALSE(o.Edit()->isEnabled());
    o.setEMesajEnabled(true);
    o.TuttugunOfflineYaz(QStringLiteral("DENEME"));
    EXPECT_EQ(o.YazismaAlani()->TumYazilariVer().last(), QStringLiteral("DENEME : sonra"));
    EXPECT_TRUE(o.TutulanOfflineMesaj().isEmpty());
}

TEST(MsnLyOzel, ReceivedLinesAndTheContactsTypingNotice)
{
    Pencere p;
    TLyOzel &o = *p.ozel;
    EXPECT_EQ(o.IletiYaziyorYazisi(), QStringLiteral(" "));
    o.setIletiYazmaStr(QStringLiteral("Mesaj yazıyor..."), 1);
    EXPECT_EQ(o.IletiYaziyorYazisi(), QStringLiteral("Mesaj yazıyor..."));
    o.gelenMesajiEkle(QStringLiteral("naber"), 0xFF102030, true);
    EXPECT_EQ(o.YazismaAlani()->TumYazilariVer().last(), QStringLiteral("ZEYNEP > naber"));
    EXPECT_EQ(o.IletiYaziyorYazisi().size(), 8); // the time of the last line
    o.OnlineIkonDegistir(2, QStringLiteral("  ZEYNEP"));
    EXPECT_EQ(o.DurumYazisi(), QStringLiteral("[Offline]"));
    EXPECT_EQ(o.AciklamaYazisi(), QStringLiteral("  ZEYNEP"));
}

// The chat window's "Menü" as assistive technology presses it: the default action is a press
// that asks the panel for the menu, as a tap does (it only flipped the icon's checked state),
// and the icon reads whether its menu is open.
TEST(MsnLyOzel, TheMenuIconIsPressedAsATapDoes)
{
    // The desktop's chat window (its own form, shown).
    struct
    {
        QWidget zemin;
        LyOzellerSahibiKayitci sahip;
        std::unique_ptr<TLyOzel> ozel;
        int say(TLyOzelGenelProcTur t, int d) const { return sahip.say(t, d); }
    } p;
    p.zemin.resize(445, 427);
    TLyOzelOrtam o;
    o.mobil = false;
    o.durum = 1;
    o.etkinlestirmeden = true;
    p.ozel = std::make_unique<TLyOzel>(QStringLiteral("ZEYNEP"), QStringLiteral("ZEYNEP"), QStringLiteral("  ZEYNEP"),
                                       &p.zemin, nullptr, o, 90, p.sahip);
    p.ozel->window()->show();
    TMsnIkonDugmesi *menu = p.ozel->MenuDugmesi();
    ASSERT_TRUE(menu);
    ASSERT_TRUE(menu->isVisible());
    QAccessibleInterface *i = QAccessible::queryAccessibleInterface(menu);
    ASSERT_TRUE(i && i->actionInterface());
    EXPECT_EQ(i->text(QAccessible::Name), QStringLiteral("Menü"));
    ASSERT_FALSE(i->actionInterface()->actionNames().isEmpty());
    EXPECT_EQ(i->actionInterface()->actionNames().first(), QAccessibleActionInterface::pressAction());
    EXPECT_TRUE(i->state().hasPopup);
    EXPECT_FALSE(i->state().expanded);
    i->actionInterface()->doAction(i->actionInterface()->actionNames().first());
    EXPECT_EQ(p.say(TLyOzelGenelProcTur::lyOPopUpGoster, -1), 1);
    p.ozel->popUpOlusturGoster({QStringLiteral("Engelle"), QStringLiteral("Sil")});
    ASSERT_TRUE(p.ozel->Popup());
    EXPECT_TRUE(i->state().expanded);
    // Pressed again, the open menu closes.
    i->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    EXPECT_FALSE(p.ozel->Popup());
    EXPECT_FALSE(i->state().expanded);
    EXPECT_EQ(p.say(TLyOzelGenelProcTur::lyOPopUpGoster, -1), 1);
    p.ozel.reset(); // closes its form
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

TEST(MsnLyOzeller, OneWindowPerIdFirstSelectedLastCloseRemovesTheTab)
{
    QWidget zemin;
    zemin.resize(320, 480);
    TLyOzelOrtam o;
    o.mobil = true;
    LyOzellerSahibiKayitci sahip;
    const std::vector<int> &cikartilan = sahip.kaldirilanSekmeler;
    TLyOzeller set(&zemin, o, 3, 90, sahip);
    EXPECT_TRUE(set.Ekle(QStringLiteral("AYSE"), QStringLiteral("AYSE"), QString(), 0));
    EXPECT_FALSE(set.Ekle(QStringLiteral("AYSE"), QStringLiteral("AYSE"), QString(), 1));
    EXPECT_TRUE(set.Ekle(QStringLiteral("EMRE"), QStringLiteral("EMRE"), QString(), 0));
    EXPECT_EQ(set.Adet(), 2);
    // Each new chat started from its contact's row facts, asked of the owner.
    EXPECT_EQ(sahip.sorulanSatirlar, QStringList({QStringLiteral("AYSE"), QStringLiteral("EMRE")}));
    // The first chat was selected whatever mode was asked.
    ASSERT_TRUE(set.TabBaslik()->selectedHeader());
    EXPECT_EQ(set.TabBaslik()->selectedHeader()->getTekilID(), QStringLiteral("AYSE"));
    // The tab list is named by what it holds.
    QAccessibleInterface *liste = QAccessible::queryAccessibleInterface(set.TabBaslik());
    EXPECT_EQ(liste->role(), QAccessible::PageTabList);
    EXPECT_EQ(liste->text(QAccessible::Name), QStringLiteral("Sohbet sekmeleri"));
    EXPECT_EQ(set.Ekrandaki(), set.BuOzeliBul(QStringLiteral("AYSE")));
    EXPECT_EQ(set.gelenMesajiEkle(QStringLiteral("YOK"), QStringLiteral("x"), 0xFF000000, true), nullptr);
    EXPECT_FALSE(set.Kapat(QStringLiteral("YOK"), true));
    EXPECT_TRUE(set.Kapat(QStringLiteral("AYSE"), true));
    EXPECT_TRUE(cikartilan.empty());
    set.KapatTimerdan(QStringLiteral("EMRE"));
    EXPECT_EQ(set.Adet(), 1);
    ASSERT_TRUE(QTest::qWaitFor([&] { return set.Adet() == 0; }, 5000));
    EXPECT_EQ(cikartilan, std::vector<int>{3});
    EXPECT_EQ(set.Ekrandaki(), nullptr);
}

// The desktop chat form opens centred on the desktop; its first show moves it half a form to the
// right and up plus a random step, and keeps it on the screen.
TEST(frmOzel, CentredThenMovedOffTheCentreWithinTheScreen)
{
    TfrmOzel f(nullptr, QStringLiteral("ZEYNEP"));
    if (const QScreen *e = QGuiApplication::primaryScreen()) {
        const QRect r = e->geometry();
        EXPECT_EQ(f.pos(), QPoint(r.x() + (r.width() - TfrmOzel::kGenislik) / 2,
                                  r.y() + (r.height() - TfrmOzel::kYukseklik) / 2));
    }
    const QRect ekran(0, 0, 1920, 1080);
    auto on = [] { return 10; };
    struct Durum
    {
        QPoint once, sonra;
    };
    // Half of 445 is 222 and half of 427 is 214 (halves to even).
    const Durum durumlar[] = {
        {{737, 326}, {737 + 222 + 40, 326 - 214 + 40}},  // from the centre
        {{1400, 600}, {1400 + 40, 600 - 214 + 40}},     // too far right: a step only
        {{1460, 700}, {1460, 700 - 214 + 40}},          // even the step leaves the screen: x stays
        {{100, 700}, {100 + 222 + 40, 700 - 214 + 40}}, // the lower part still fits
    };
    for (const Durum &d : durumlar) {
        f.move(d.once);
        f.YerDegistir(ekran, on);
        EXPECT_EQ(f.pos(), d.sonra) << d.once.x() << "," << d.once.y();
    }
}

// The desktop chat window as a screen reader reads it: its parts carry what they show (the
// state "[Online]", the typing notice, the contact's line) or no name at all, never the code
// names of the window's parts ("LDurumYazi", "LiletiYaziyor", "LyMesajYaz"...).
TEST(frmOzel, TheChatWindowReadsNoCodeNames)
{
    QWidget zemin;
    zemin.resize(445, 427);
    LyOzellerSahibiKayitci sahip;
    TLyOzelOrtam o;
    o.mobil = false;
    o.durum = 1;
    o.etkinlestirmeden = true;
    auto ozel = std::make_unique<TLyOzel>(QStringLiteral("ZEYNEP"), QStringLiteral("ZEYNEP"),
                                          QStringLiteral("  ZEYNEP"), &zemin, nullptr, o, 90, sahip);
    ozel->setIletiYazmaStr(QStringLiteral("Mesaj yazıyor..."), 1);
    QWidget *pencere = ozel->window();
    ASSERT_TRUE(pencere);
    EXPECT_NE(pencere, &zemin); // the desktop's own chat form
    EXPECT_EQ(kodAdlari(pencere), "");
    EXPECT_EQ(adsizlar(pencere), "");
    // The status strip reads what it shows.
    EXPECT_TRUE(erisimdeBul(QAccessible::queryAccessibleInterface(pencere), QStringLiteral("[Online]"),
                            QAccessible::StaticText));
    EXPECT_TRUE(erisimdeBul(QAccessible::queryAccessibleInterface(pencere), QStringLiteral("Mesaj yazıyor..."),
                            QAccessible::StaticText));
    ozel.reset(); // closes its form
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// The desktop chat form is a window to assistive technology, and the arrival notice an alert
// whose line its label reads (not a code word such as "Mesaj"), the new line after a change too.
TEST(frmOzel, TheChatFormIsAWindowAndTheNoticeAnAlertThatReadsItsLine)
{
    TfrmOzel f(nullptr, QStringLiteral("ZEYNEP"));
    QAccessibleInterface *fi = QAccessible::queryAccessibleInterface(&f);
    EXPECT_EQ(fi->role(), QAccessible::Window);
    EXPECT_EQ(fi->text(QAccessible::Name), QStringLiteral("ZEYNEP"));

    auto *t = new TfrmMesajGeldiYanSon(QStringLiteral("Mesajınız var"), 0xFF36B8E8, nullptr, {});
    t->show();
    QAccessibleInterface *ti = QAccessible::queryAccessibleInterface(t);
    EXPECT_EQ(ti->role(), QAccessible::AlertMessage);
    EXPECT_TRUE(erisimdeBul(ti, QStringLiteral("Mesajınız var"), QAccessible::StaticText));
    EXPECT_FALSE(erisimdeBul(ti, QStringLiteral("Mesaj"), QAccessible::StaticText));
    t->YanSonBasla(QStringLiteral("EMRE bağlandı"), 0xFF36B8E8, true);
    EXPECT_TRUE(erisimdeBul(ti, QStringLiteral("EMRE bağlandı"), QAccessible::StaticText));
    EXPECT_EQ(ti->text(QAccessible::Name), QStringLiteral("EMRE bağlandı"));
    delete t;
}
