// The rest of the keyboard and the screen reader in the whole program, offscreen, against the
// local service, each reached as a user reaches it from the real window: Escape closes the room's
// dialogs and panels that have a cancel or close key as that key does (the general chat and its
// colour picker, a private panel's colour picker, the friend list and its composer, the
// extra-points conversion, the offline-message list and its reader); the colour picker and the
// composer are read by their titles and the picker's colours by their names; after Escape from a
// top list the keyboard is on the menu row that opened it; the room's tab strip is read in the
// order it shows its tabs; a person who left leaves no row in the nick list's tree; and the saved
// nicks and the page viewer of the login are read by their titles.

#include "tests/shell/online/KalabalikOdaKlavyeTesti.h"
#include "tests/support/TestSabitleri.h"

#include "common/UiTexts.h"
#include "protocol/session/requests/LobbyRequests.h"
#include "room/frEkstraPuanDonustur.h"
#include "room/frEnYuksekPuanlar.h"
#include "room/frGenelMesaj.h"
#include "room/frNickimeTikladim.h"
#include "room/frOfflineMesajBasliklari.h"
#include "room/frOzelMesaj.h"
#include "room/frOzellerTabYonetici.h"
#include "room/frProfil.h"
#include "room/frRenkSecim.h"
#include "shell/frFaceConnectUyelik.h"
#include "shell/frNicklerim.h"
#include "shell/frTabUyeOlGuncelle.h"
#include "tables/OfflineOyunMasasiYuzey.h"
#include "tables/frOyunOzellikleriVeMasaAcma.h"
#include "ui/base/Erisilebilirlik.h"
#include "ui/base/LabelWidget.h"
#include "ui/controls/frTabBaslik.h"
#include "ui/dialogs/DialogKlavyesi.h"
#include "ui/dialogs/frMyFrameDialog.h"
#include "ui/dialogs/frMyMsgDialog.h"
#include "ui/frOfflineMesajYaz.h"
#include "ui/plus/frRenkSecimPlus.h"

#include <QAccessible>
#include <QApplication>
#include <QDateTime>
#include <QTest>

#include <algorithm>
#include <functional>

#include <gtest/gtest.h>

namespace {

class KacisVeBasliklarProgramTest : public KalabalikOdaKlavyeTesti
{
protected:
    // The dialog on a layer hosting a screen of this kind, on show.
    template <class T> TfrMyFrameDialog *dialogu(int k) const
    {
        auto *f = dynamic_cast<TfrMyFrameDialog *>(dialog()->GetFrame(k, false));
        return f && f->isVisible() && f->findChild<T *>() ? f : nullptr;
    }
    // The dialog of that kind comes up on layer k with the keyboard in it; Escape closes it.
    template <class T> void escapeKapatir(const char *ne, int k, const std::function<void(TfrMyFrameDialog *)> &kontrol = {})
    {
        SCOPED_TRACE(ne);
        TfrMyFrameDialog *d = nullptr;
        ASSERT_TRUE(QTest::qWaitFor([&] { return (d = dialogu<T>(k)) != nullptr; }, kBekleme)) << "it did not open";
        ASSERT_TRUE(QTest::qWaitFor([&] { return odak() && d->isAncestorOf(odak()); }, kCap)) << kim(odak());
        EXPECT_NE(adi(d), ui::erisimMetni(ui::ErisimMetni::Pencere));
        if (kontrol)
            kontrol(d);
        const QPointer<TfrMyFrameDialog> p(d);
        QTest::keyClick(odak(), Qt::Key_Escape);
        EXPECT_TRUE(QTest::qWaitFor([&] { return !p || !p->isVisible(); }, kCap)) << "Escape left it open";
    }
    void menu(int tag)
    {
        TMyButtonRect *b = oda()->TagDugmesi(tag);
        ASSERT_TRUE(b && b->isEnabled()) << tag;
        b->activate();
    }
    // The room's colour picker in d: titled, each colour by the messenger picker's name for it.
    static void renkSecimiOkunur(TfrMyFrameDialog *d)
    {
        auto *r = d->findChild<TfrRenkSecim *>();
        ASSERT_TRUE(r);
        EXPECT_EQ(adi(d), ui::erisimMetni(ui::ErisimMetni::RenkSecimi));
        ASSERT_EQ(r->kutular.size(), 12u);
        for (size_t i = 0; i < r->kutular.size(); ++i) {
            const auto *p = std::find(std::begin(TfrRenkSecimPlus::kRenkler), std::end(TfrRenkSecimPlus::kRenkler),
                                      TfrRenkSecim::kRenkler[i + 1]);
            ASSERT_NE(p, std::end(TfrRenkSecimPlus::kRenkler)) << i;
            EXPECT_EQ(adi(r->kutular[i]), TfrRenkSecimPlus::RenkAdi(int(p - TfrRenkSecimPlus::kRenkler) + 1)) << i;
        }
    }
    // Into the first room, whatever dialog the login brings up over it.
    void odayaGirDialogla()
    {
        odaListesineGir();
        if (HasFatalFailure())
            return;
        ASSERT_NO_FATAL_FAILURE(satiraDokun(0));
        ASSERT_TRUE(QTest::qWaitFor([&] { return oda() && oda()->isVisible(); }, kOdaBekleme));
    }
};

} // namespace

// Escape in the room's dialogs and panels, each reached from the room as a user reaches it.
TEST_F(KacisVeBasliklarProgramTest, EscapeClosesTheRoomsDialogsAndPanelsReachedFromTheRoom)
{
    // A message waits for DENEME: the login asks whether to read it.
    servis->call([](localsvc::LocalService &s) {
        s.context().lobby().leave(QStringLiteral("AYSE"), QStringLiteral("DENEME"), S("Yarın akşam oynayalım mı?"),
                                  true, QDateTime::currentDateTime());
    });
    odayaGirDialogla();
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_TRUE(QTest::qWaitFor([&] { return katmanda<TfrMyMsgDialog>(1) != nullptr; }, kBekleme));
    katmanda<TfrMyMsgDialog>(1)->Cevapla(drTamam);
    // The offline-message list, then its reader over it: Escape closes the reader, then the list.
    ASSERT_TRUE(QTest::qWaitFor([&] { return katmanda<TfrOfflineMesajBasliklari>(1) != nullptr; }, kBekleme));
    katmanda<TfrOfflineMesajBasliklari>(1)->BOku->activate();
    escapeKapatir<TfrOfflineMesajOku>("the reader", 2);
    escapeKapatir<TfrOfflineMesajBasliklari>("the offline-message list", 1);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !dialog()->ekrandaDialogVarMi(); }, kBekleme));

    // The general chat from the room menu: its colour picker, then the panel itself.
    ASSERT_NO_FATAL_FAILURE(menu(-18));
    TfrGenelMesaj *g = nullptr;
    ASSERT_TRUE(QTest::qWaitFor([&] { return (g = oda()->GenelMesaj()) != nullptr && g->isVisible(); }, kBekleme));
    ASSERT_TRUE(ui::erisimleBas(g->iRRenk));
    escapeKapatir<TfrRenkSecim>("the general chat's colour picker", 1, renkSecimiOkunur);
    const QPointer<TfrGenelMesaj> genel(g);
    g->EMesaj->setFocus(Qt::TabFocusReason);
    QTest::keyClick(odak(), Qt::Key_Escape);
    EXPECT_TRUE(QTest::qWaitFor([&] { return !genel || !genel->isVisible(); }, kCap)) << "the general chat stayed";

    // A private panel's colour picker.
    QString kisi;
    for (const QString &n : odadakiler(0, 0))
        if (n != QStringLiteral("DENEME") && kisi.isEmpty())
            kisi = n;
    ASSERT_NO_FATAL_FAILURE(nickeDokun(kisi));
    TfrOzelMesaj *ozel = nullptr;
    ASSERT_TRUE(QTest::qWaitFor([&] { return (ozel = oda()->Ozeller()->Panel(kisi)) != nullptr && ozel->isVisible(); },
                                kBekleme));
    ASSERT_TRUE(ui::erisimleBas(ozel->iRRenk));
    escapeKapatir<TfrRenkSecim>("a private panel's colour picker", 1, renkSecimiOkunur);

    // The friend list, and its composer titled "Offline Mesaj".
    ArkadasListemeEkleGonder(*dmb(), QStringLiteral("AYSE"));
    ASSERT_TRUE(QTest::qWaitFor([&] { return dialog()->ekrandaDialogVarMi(); }, kBekleme));
    dialog()->frYokEtHepsi();
    ASSERT_NO_FATAL_FAILURE(menu(-12));
    TfrArkadasListem *a = nullptr;
    ASSERT_TRUE(QTest::qWaitFor([&] { return (a = katmanda<TfrArkadasListem>(1)) != nullptr; }, kBekleme));
    a->MyBRMesajGonder->activate();
    escapeKapatir<TfrOfflineMesajYaz>("the composer", 2,
                                      [](TfrMyFrameDialog *d) { EXPECT_EQ(adi(d), GetUiText(175)); });
    escapeKapatir<TfrArkadasListem>("the friend list", 1);

    // The extra-points conversion from the own profile.
    ASSERT_TRUE(QTest::qWaitFor([&] { return !dialog()->ekrandaDialogVarMi(); }, kBekleme));
    ASSERT_NO_FATAL_FAILURE(menu(-1));
    ASSERT_TRUE(QTest::qWaitFor([&] { return katmanda<TfrNickimeTikladim>(1) != nullptr; }, kBekleme));
    katmanda<TfrNickimeTikladim>(1)->BProfilim->activate();
    TfrProfil *profil = nullptr;
    ASSERT_TRUE(QTest::qWaitFor([&] { return (profil = katmanda<TfrProfil>(1)) != nullptr; }, kBekleme));
    ASSERT_TRUE(profil->BDonustur);
    profil->BDonustur->activate();
    escapeKapatir<TfrEkstraPuanDonustur>("the extra-points conversion", 3);
}

// A top list opened with Space from its row of the room menu: after Escape the keyboard is on
// that row again (on the next row, Space would open another list).
TEST_F(KacisVeBasliklarProgramTest, AfterEscapeFromATopListTheKeyboardIsOnItsRow)
{
    odayaGir();
    ASSERT_FALSE(HasFatalFailure());
    TIsikliResim *menuTusu = oda()->ResimDugmesi(QStringLiteral("iRMenu"));
    ASSERT_TRUE(menuTusu);
    ASSERT_TRUE(ui::erisimleBas(menuTusu));
    for (int tag : {-14, -23, -24}) {
        SCOPED_TRACE(tag);
        TMyButtonRect *satir = oda()->TagDugmesi(tag);
        if (!satir || satir->isHidden())
            continue;
        // Tab from where the keyboard is in the menu to the row, as a user goes there.
        ASSERT_TRUE(QTest::qWaitFor([&] { return satir->isEnabled() && odak(); }, kBekleme));
        for (int i = 0; i < 60 && odak() != satir; ++i)
            QTest::keyClick(odak(), Qt::Key_Tab);
        ASSERT_EQ(odak(), satir) << kim(odak());
        ASSERT_TRUE(ui::gosterimdeOdaklanabilir(satir));
        QTest::keyClick(satir, Qt::Key_Space);
        escapeKapatir<TfrEnYuksekPuanlar>("the top list", 1);
        EXPECT_TRUE(QTest::qWaitFor([&] { return odak() == satir; }, kCap)) << kim(odak());
    }
}

// The room's tab strip with a private chat opened before a table: it shows "Oda", the table,
// the private chat, and a screen reader reads its tabs in that order.
TEST_F(KacisVeBasliklarProgramTest, TheRoomsTabStripIsReadInTheOrderItShows)
{
    odayaGir();
    ASSERT_FALSE(HasFatalFailure());
    QString kisi;
    for (const QString &n : odadakiler(0, 0))
        if (n != QStringLiteral("DENEME") && kisi.isEmpty())
            kisi = n;
    ASSERT_NO_FATAL_FAILURE(nickeDokun(kisi));
    ASSERT_TRUE(QTest::qWaitFor([&] { return oda()->Ozeller()->Panel(kisi) != nullptr; }, kBekleme));
    ASSERT_NO_FATAL_FAILURE(menu(-8));
    TfrOyunOzellikleriVeMasaAcma *acma = nullptr;
    ASSERT_TRUE(QTest::qWaitFor([&] { return (acma = katmanda<TfrOyunOzellikleriVeMasaAcma>(1)) != nullptr; }, kBekleme));
    acma->tamamButonu()->activate();
    ASSERT_TRUE(QTest::qWaitFor([&] { return dmb()->BenimMasaNo != 0 && oda()->frTabBaslik->GetBaslikAdet() == 3; },
                                kBekleme));
    TfrTabBaslik *serit = oda()->frTabBaslik;
    QList<TMyButtonRect *> h = serit->headers();
    std::sort(h.begin(), h.end(), [](TMyButtonRect *x, TMyButtonRect *y) { return x->x() < y->x(); });
    QStringList gorunen;
    for (TMyButtonRect *b : h)
        gorunen << b->GetMyText();
    ASSERT_EQ(gorunen.size(), 3);
    EXPECT_EQ(gorunen.value(0), GetUiText(329));
    EXPECT_TRUE(gorunen.value(1).startsWith(QStringLiteral("Masa"))) << gorunen.join(QStringLiteral(", ")).toStdString();
    QStringList okunan;
    std::function<void(QAccessibleInterface *, int)> yuru = [&](QAccessibleInterface *i, int derinlik) {
        for (int k = 0; i && derinlik < 20 && k < i->childCount(); ++k) {
            QAccessibleInterface *c = i->child(k);
            if (c && c->role() == QAccessible::PageTab)
                okunan << c->text(QAccessible::Name);
            else
                yuru(c, derinlik + 1);
        }
    };
    yuru(QAccessible::queryAccessibleInterface(serit), 0);
    EXPECT_EQ(okunan, gorunen) << okunan.join(QStringLiteral(", ")).toStdString();
}

// A person who leaves the room leaves no row in the nick list's tree (on show or hidden).
TEST_F(KacisVeBasliklarProgramTest, APersonWhoLeftTheRoomLeavesNoRowInTheTree)
{
    odayaGir();
    ASSERT_FALSE(HasFatalFailure());
    TNickListesi *n = oda()->NickListesi();
    const int once = n->ListeAdetVer();
    sunucuda([](localsvc::GameServer &g) { ASSERT_TRUE(g.crowdArrives(0, QStringLiteral("GIDENKISI"), 1000)); });
    ASSERT_TRUE(QTest::qWaitFor([&] { n->Yenile(); return n->ListeAdetVer() == once + 1; }, kBekleme));
    const auto satirlar = [&] {
        QStringList l;
        std::function<void(QAccessibleInterface *, int)> yuru = [&](QAccessibleInterface *i, int derinlik) {
            for (int k = 0; i && derinlik < 12 && k < i->childCount(); ++k) {
                QAccessibleInterface *c = i->child(k);
                if (c && (qobject_cast<TOyunSatir *>(c->object()) || qobject_cast<TChatSatir *>(c->object())))
                    l << c->text(QAccessible::Name);
                else
                    yuru(c, derinlik + 1);
            }
        };
        yuru(QAccessible::queryAccessibleInterface(n), 0);
        return l;
    };
    const auto sayisi = [](const QStringList &l) {
        return std::count_if(l.begin(), l.end(), [](const QString &s) { return s.contains(QStringLiteral("gidenkisi"), Qt::CaseInsensitive); });
    };
    n->SatiraKaydir(std::max(0, n->NickSirasi(QStringLiteral("GIDENKISI"))));
    n->Yenile();
    ASSERT_EQ(sayisi(satirlar()), 1);
    sunucuda([](localsvc::GameServer &g) { ASSERT_TRUE(g.crowdLeaves(QStringLiteral("GIDENKISI"))); });
    ASSERT_TRUE(QTest::qWaitFor([&] { n->Yenile(); return n->ListeAdetVer() == once; }, kBekleme));
    EXPECT_TRUE(QTest::qWaitFor([&] { return sayisi(satirlar()) == 0; }, kCap))
            << satirlar().join(QStringLiteral(" | ")).toStdString();
    // Every row left stands for somebody in the room, once.
    const QStringList l = satirlar();
    EXPECT_LE(l.size(), n->ListeAdetVer());
    EXPECT_EQ(l.size(), QSet<QString>(l.begin(), l.end()).size());
}

// The login's saved nicks and the sign-up's page viewer are read by their titles.
TEST_F(KacisVeBasliklarProgramTest, TheSavedNicksAndThePageViewerAreReadByTheirTitles)
{
    TMyButtonRect *online = giris()->SutunButonu(1);
    ASSERT_TRUE(online);
    ASSERT_NO_FATAL_FAILURE(dokun(online->mapTo(form.data(), online->rect().center())));
    ASSERT_TRUE(QTest::qWaitFor([&] { return cevrimiciYuz(); }, kBekleme));
    ASSERT_NO_FATAL_FAILURE(dokun(giris()->isag()->mapTo(form.data(), giris()->Kutu(1).center())));
    ASSERT_TRUE(QTest::qWaitFor([&] { return liste() && liste()->turno == 1 && liste()->SatirAdet() > 0; }, kBekleme));
    ASSERT_NO_FATAL_FAILURE(satiraDokun(0));
    ASSERT_TRUE(QTest::qWaitFor([&] { return kayitliGiris() != nullptr && kayitliGiris()->isVisible(); }, kBekleme));
    kabuk()->Ayarlar().NickIniyeKaydedilecekVeyasilinecekMi(true, true, QStringLiteral("zeynep"), QStringLiteral("GIZLI1"));
    QWidget *digerNickler = kayitliGiris()->findChild<QWidget *>(QStringLiteral("iDigerNickler"));
    ASSERT_TRUE(digerNickler);
    EXPECT_EQ(adi(digerNickler), TfrNicklerim::Baslik());
    ASSERT_TRUE(ui::erisimleBas(digerNickler));
    escapeKapatir<TfrNicklerim>("the saved nicks", 1, [](TfrMyFrameDialog *d) { EXPECT_EQ(adi(d), TfrNicklerim::Baslik()); });
}

// The sign-up's "Genel Kullanım" opens the page viewer, read by that title.
TEST_F(KacisVeBasliklarProgramTest, ThePageViewerIsReadByTheTitleOfWhatOpenedIt)
{
    TMyButtonRect *online = giris()->SutunButonu(1);
    ASSERT_TRUE(online);
    ASSERT_NO_FATAL_FAILURE(dokun(online->mapTo(form.data(), online->rect().center())));
    ASSERT_TRUE(QTest::qWaitFor([&] { return cevrimiciYuz(); }, kBekleme));
    ASSERT_NO_FATAL_FAILURE(dokun(giris()->isag()->mapTo(form.data(), giris()->Kutu(2).center())));
    TfrTabUyeOlGuncelle *t = nullptr;
    ASSERT_TRUE(QTest::qWaitFor([&] { return griZemin() && (t = griZemin()->UyeOlGuncelle()) != nullptr && t->isVisible(); },
                                kBekleme));
    QTest::mouseClick(t->L2, Qt::LeftButton, {}, t->L2->rect().center());
    escapeKapatir<TfrFaceConnectUyelik>("the page viewer", TfrFaceConnectUyelik::kKatman,
                                        [&](TfrMyFrameDialog *d) { EXPECT_EQ(adi(d), t->L2->text()); });
}
