// The room's dialogs and panels on the keyboard and to a screen reader, on the real room screen
// and dialog module (OdaOrtami): Escape closes each that has a cancel or close key as its key
// does (the colour picker of the general chat and of a private panel, the general chat and the
// complaint panels, the friend list, the extra-points conversion, the offline-message list, reader
// and composer, the notifications window); the colour picker, the notifications window and the
// composer are read by their titles; the room's colour picker reads its colours by their names,
// the messenger picker's; and a person who left leaves no row in the nick list's tree.

#include "tests/support/OdaOrtami.h"

#include "common/UiTexts.h"
#include "room/frEkstraPuanDonustur.h"
#include "room/frGenelMesaj.h"
#include "room/frOfflineMesajBasliklari.h"
#include "room/frOzelMesaj.h"
#include "room/frOzellerTabYonetici.h"
#include "room/frPencereTamam.h"
#include "room/frRenkSecim.h"
#include "room/frSikayetler.h"
#include "tables/NickListesi.h"
#include "ui/base/Erisilebilirlik.h"
#include "ui/controls/ImageButtons.h"
#include "ui/controls/MyButtonRect.h"
#include "ui/controls/MyEdit.h"
#include "ui/dialogs/MyDialogFrame.h"
#include "ui/dialogs/frMyFrameDialog.h"
#include "ui/frOfflineMesajYaz.h"
#include "ui/plus/frRenkSecimPlus.h"

#include <QAccessible>
#include <QApplication>
#include <QPointer>
#include <QRegularExpression>
#include <QTest>

#include <functional>

#include <gtest/gtest.h>

namespace {

using odaortami::OdaOrtami;

constexpr int kCap = 5000;

QString adi(QWidget *w)
{
    QAccessibleInterface *i = w ? QAccessible::queryAccessibleInterface(w) : nullptr;
    return i ? i->text(QAccessible::Name) : QString();
}

QWidget *odak() { return QApplication::focusWidget(); }

class KacisVeBaslikTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ui::erisilebilirligiKur();
        std::vector<odaortami::Bytes> p;
        for (const char *n : {"AYSE", "MEHMET", "CAGLA", "SENOL"})
            p.push_back(odaortami::kisiPaketi(QLatin1String(n), 1200));
        o.doldur(p);
        QApplication::setActiveWindow(&o.pencere);
    }
    // The dialog on a layer, hosting a screen, on show.
    TfrMyFrameDialog *katman(int k) const
    {
        auto *f = dynamic_cast<TfrMyFrameDialog *>(o.dialog->GetFrame(k, false));
        return f && f->isVisible() ? f : nullptr;
    }
    // Escape where the keyboard is; true when what `acik` says is open went.
    bool escapeKapatir(const std::function<bool()> &acik)
    {
        EXPECT_TRUE(odak()) << "nothing has the keyboard";
        if (!odak())
            return false;
        QTest::keyClick(odak(), Qt::Key_Escape);
        return QTest::qWaitFor([&] { return !acik(); }, kCap);
    }

    OdaOrtami o;
};

} // namespace

// The room's colour picker, from the general chat and from a private panel: read as "Renk seçimi"
// (as the messenger's picker is), each colour by its name, the messenger picker's name for that
// colour; Escape closes it as "İptal" does: no colour chosen.
TEST_F(KacisVeBaslikTest, TheRoomsColourPickerIsNamedItsColoursAreNamedAndEscapeCancelsIt)
{
    const auto picker = [&](const char *ne, const std::function<void()> &ac, const std::function<uint32_t()> &renk) {
        SCOPED_TRACE(ne);
        const uint32_t once = renk();
        ac();
        TfrMyFrameDialog *d = nullptr;
        ASSERT_TRUE(QTest::qWaitFor([&] { return (d = katman(1)) != nullptr; }, kCap));
        auto *r = d->findChild<TfrRenkSecim *>();
        ASSERT_TRUE(r);
        EXPECT_EQ(adi(d), ui::erisimMetni(ui::ErisimMetni::RenkSecimi));
        EXPECT_NE(adi(d), ui::erisimMetni(ui::ErisimMetni::Pencere));
        ASSERT_EQ(r->kutular.size(), 12u);
        for (size_t i = 0; i < r->kutular.size(); ++i) {
            const ui::AlphaColor c = TfrRenkSecim::kRenkler[i + 1];
            int plusSirasi = 0;
            for (int j = 0; j < 12; ++j)
                if (TfrRenkSecimPlus::kRenkler[j] == c)
                    plusSirasi = j + 1;
            ASSERT_NE(plusSirasi, 0) << i;
            EXPECT_EQ(adi(r->kutular[i]), TfrRenkSecimPlus::RenkAdi(plusSirasi)) << i;
            EXPECT_FALSE(QRegularExpression(QStringLiteral("^Renk \\d+$")).match(adi(r->kutular[i])).hasMatch());
        }
        ASSERT_TRUE(odak() && d->isAncestorOf(odak()));
        const QPointer<TfrMyFrameDialog> p(d);
        EXPECT_TRUE(escapeKapatir([&] { return p && p->isVisible(); }));
        EXPECT_EQ(renk(), once);
    };

    o.oda->HandleRoomMenuClick(o.oda->TagDugmesi(-18), -18);
    TfrGenelMesaj *g = o.oda->GenelMesaj();
    ASSERT_TRUE(g);
    picker("the general chat", [&] { ASSERT_TRUE(ui::erisimleBas(g->iRRenk)); },
           [&] { return uint32_t(g->EMesaj->palette().color(QPalette::Text).rgba()); });

    o.oda->OzelMesajAc(QStringLiteral("AYSE"), 1);
    TfrOzelMesaj *ozel = nullptr;
    ASSERT_TRUE(QTest::qWaitFor([&] { return (ozel = o.oda->Ozeller()->Panel(QStringLiteral("AYSE"))) != nullptr; }, kCap));
    ASSERT_TRUE(ozel->iRRenk);
    picker("a private panel", [&] { ASSERT_TRUE(ui::erisimleBas(ozel->iRRenk)); },
           [&] { return uint32_t(ozel->EMesaj->palette().color(QPalette::Text).rgba()); });
}

// The room's panels on its tab strip: Escape in the general chat or the complaint list closes it
// as its "Kapat" does (its tab goes).
TEST_F(KacisVeBaslikTest, EscapeClosesTheGeneralChatAndTheComplaintPanels)
{
    o.oda->HandleRoomMenuClick(o.oda->TagDugmesi(-18), -18);
    QPointer<TfrGenelMesaj> g = o.oda->GenelMesaj();
    ASSERT_TRUE(g && g->isVisible());
    g->EMesaj->setFocus(Qt::TabFocusReason);
    EXPECT_TRUE(escapeKapatir([&] { return g && g->isVisible(); }));
    EXPECT_TRUE(QTest::qWaitFor([&] { return !o.oda->GenelMesaj(); }, kCap));

    o.dmb->OpNom = 1;
    o.oda->SikayetleriGoster({QStringLiteral("Şikayet Eden: AYSE"), QStringLiteral("0 1 MEHMET > kaba bir söz")});
    o.oda->TabSec(6);
    QPointer<TfrSikayetler> s = o.oda->Sikayetler();
    ASSERT_TRUE(s && s->isVisible());
    ui::ilkKontroleOdaklan(s);
    ASSERT_TRUE(odak() && s->isAncestorOf(odak()));
    EXPECT_TRUE(escapeKapatir([&] { return s && s->isVisible(); }));
}

// The lobby dialogs with a cancel or close key: Escape closes each as its key does; the composer
// is read as "Offline Mesaj".
TEST_F(KacisVeBaslikTest, EscapeClosesTheLobbyDialogsAndTheirTitlesAreRead)
{
    const auto dialog = [&](const char *ne, int k, const std::function<void()> &ac, const QString &baslik = {}) {
        SCOPED_TRACE(ne);
        ac();
        TfrMyFrameDialog *d = nullptr;
        ASSERT_TRUE(QTest::qWaitFor([&] { return (d = katman(k)) != nullptr; }, kCap));
        if (!baslik.isEmpty()) {
            EXPECT_EQ(adi(d), baslik);
        }
        EXPECT_NE(adi(d), ui::erisimMetni(ui::ErisimMetni::Pencere));
        ASSERT_TRUE(odak() && d->isAncestorOf(odak()));
        const QPointer<TfrMyFrameDialog> p(d);
        EXPECT_TRUE(escapeKapatir([&] { return p && p->isVisible(); }));
    };
    dialog("the friend list", 1, [&] {
        auto *a = new TfrArkadasListem(o.kabuk);
        o.dialog->MyFrameDialog(a, 0, 12.0 / 13, false, 1, 0, 0, 0, true);
        a->SonradanAyarla();
        a->Ekle(QStringLiteral("AYSE"));
    });
    dialog("the extra points", 3, [&] {
        o.dmb->KacilanSayim = 2;
        TfrEkstraPuanDonustur::ProfildenAc(o.kabuk, 30);
    });
    dialog("the offline-message list", 1, [&] {
        auto *b = new TfrOfflineMesajBasliklari(o.kabuk);
        b->Ekle(TMesaj{QStringLiteral("AYSE"), QDateTime(QDate(2026, 12, 14), QTime(20, 40)), QString()});
        o.dialog->MyFrameDialog(b, 0, 12.0 / 13, false, 1, 0, 0, 0, true);
        b->SonradanAyarla();
    });
    dialog("the reader", 2, [&] {
        auto *r = new TfrOfflineMesajOku(o.kabuk, QStringLiteral("Gönderen   : AYSE"), QStringLiteral("Mesaj Tarihi"),
                                         QStringLiteral("Merhaba"));
        o.dialog->MyFrameDialog(r, 0, 12.0 / 13, false, 2, 0, 0, 0, true);
        r->SonradanAyarla();
    });
    dialog("the composer", 2, [&] {
        auto *y = new TfrOfflineMesajYaz(o.dialog.get(), [](const QString &, const QString &) { return QString(); },
                                         o.kabuk.xc, o.kabuk.yc, 1, QStringLiteral("AYSE"), 2);
        o.dialog->MyFrameDialog(y, 0, 0, false, 2, 0, 300, 192, true);
        y->SonradanAyarla();
    }, GetUiText(175));
}

// The notifications window from the bottom bar: read as "Bildirimler", closed by Escape as by its
// "Tamam" (its transcript stays for the next time).
TEST_F(KacisVeBaslikTest, TheNotificationsWindowIsReadByItsTitleAndEscapeClosesIt)
{
    o.oda->BildirimYaz(QStringLiteral("AYSE sizi arkadaş listesine ekledi"), 0xFF0000FF);
    o.oda->BildirimButonunuIsaretle();
    TMyButtonRect *b = o.oda->TagDugmesi(-25);
    ASSERT_TRUE(b && b->isVisible());
    ASSERT_TRUE(ui::erisimleBas(b));
    TfrMyFrameDialog *d = nullptr;
    ASSERT_TRUE(QTest::qWaitFor([&] { return (d = katman(4)) != nullptr; }, kCap));
    ASSERT_TRUE(d->findChild<TfrPencereTamam *>());
    EXPECT_EQ(adi(d), GetUiText(550));
    ASSERT_TRUE(odak() && d->isAncestorOf(odak()));
    const QPointer<TfrMyFrameDialog> p(d);
    EXPECT_TRUE(escapeKapatir([&] { return p && p->isVisible(); }));
    // Again: the same transcript, the same title.
    ASSERT_TRUE(ui::erisimleBas(b));
    ASSERT_TRUE(QTest::qWaitFor([&] { return (d = katman(4)) != nullptr; }, kCap));
    EXPECT_EQ(adi(d), GetUiText(550));
}

namespace {

// The rows of a list as assistive technology has them (every child, on show or not).
QStringList satirAdlari(QWidget *liste)
{
    QStringList l;
    std::function<void(QAccessibleInterface *, int)> yuru = [&](QAccessibleInterface *i, int derinlik) {
        if (!i || derinlik > 12)
            return;
        for (int k = 0; k < i->childCount(); ++k) {
            QAccessibleInterface *c = i->child(k);
            if (!c)
                continue;
            if (qobject_cast<TOyunSatir *>(c->object()) || qobject_cast<TChatSatir *>(c->object()))
                l << c->text(QAccessible::Name);
            else
                yuru(c, derinlik + 1);
        }
    };
    yuru(QAccessible::queryAccessibleInterface(liste), 0);
    return l;
}

} // namespace

// A person who leaves the room leaves no row in the nick list's tree: neither on show nor hidden
// under his name.
TEST_F(KacisVeBaslikTest, APersonWhoLeftLeavesNoRowInTheNickListsTree)
{
    TNickListesi *n = o.oda->NickListesi();
    n->Yenile();
    ASSERT_EQ(n->ListeAdetVer(), 4);
    auto iceren = [](const QStringList &l, const char *nick) {
        int k = 0;
        for (const QString &s : l)
            k += s.contains(QString::fromLatin1(nick), Qt::CaseInsensitive) ? 1 : 0;
        return k;
    };
    ASSERT_EQ(iceren(satirAdlari(n), "CAGLA"), 1);
    o.ver(odaortami::ayrildiPaketi(QStringLiteral("CAGLA")));
    n->Yenile();
    ASSERT_EQ(n->ListeAdetVer(), 3);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    const QStringList l = satirAdlari(n);
    EXPECT_EQ(iceren(l, "CAGLA"), 0) << l.join(QStringLiteral(" | ")).toStdString();
    EXPECT_EQ(l.size(), 3) << l.join(QStringLiteral(" | ")).toStdString();
    for (const char *k : {"AYSE", "MEHMET", "SENOL"})
        EXPECT_EQ(iceren(l, k), 1) << k;
    // Everybody gone: no row at all.
    for (const char *k : {"AYSE", "MEHMET", "SENOL"})
        o.ver(odaortami::ayrildiPaketi(QLatin1String(k)));
    n->Yenile();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(satirAdlari(n).isEmpty()) << satirAdlari(n).join(QStringLiteral(" | ")).toStdString();
}
