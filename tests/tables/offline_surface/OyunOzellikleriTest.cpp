// The game options dialog in its three modes: the offline game's options (written into the
// offline table, a restart only after a confirmed change), an online table's options (sent at
// once, owner only, one change per 3 s) and opening a table (one request on OK, none on Cancel).

#include "tests/support/FacadeFakes.h"
#include "tests/support/GeciciBelgeKlasoru.h"

#include "common/IniFile.h"
#include "common/Rounding.h"
#include "protocol/TableOptions.h"
#include "tables/OfflineOyunMasasiYuzey.h"
#include "tables/frOfflineOyunMenu.h"
#include "tables/frOyunOzellikleriVeMasaAcma.h"
#include "ui/controls/MyButtonRect.h"
#include "ui/dialogs/DmMyDialog.h"

#include <gtest/gtest.h>

#include <QAccessible>
#include <QApplication>
#include <QPointer>
#include <QTest>
#include <QTimer>

namespace {

struct OzellikDialogluKabuk : FakeKabuk
{
    QWidget ana;
    ui::FakeClock saat;
    // The dialog module's screen is the form (720 x 400, landscape).
    TDmMyDialog d{&ana, nullptr, 1.5, 1.25, 400, 720, 1, true, saat};
    OzellikDialogluKabuk()
    {
        ana.resize(720, 400);
        ana.show();
    }
    TDmMyDialog *MyDialog() const override { return const_cast<TDmMyDialog *>(&d); }
};

struct OfflineMasa
{
    GeciciBelgeKlasoru belgeler;
    OzellikDialogluKabuk kabuk;
    QWidget zemin;
    std::unique_ptr<TOfflineOyunMasasiYuzey> y;

    // kayitli: keys of the stored offline options, written into the settings file first.
    OfflineMasa(std::map<QString, int32_t> kayitli = {})
    {
        TIniFile ini(SettingsFilePath(xx101, xxMac));
        for (auto &[k, v] : kayitli)
            EXPECT_TRUE(ini.writeInteger(QString::fromLatin1(kOfflineOptionsSection), k, v));
        zemin.resize(720, 400);
        TOfflineYuzeySecenekleri s;
        s.rastgele = [](uint32_t) { return 0u; };
        y = std::make_unique<TOfflineOyunMasasiYuzey>(&zemin, &zemin, &kabuk, 1.0f, std::move(s));
    }
    TfrOyunOzellikleriVeMasaAcma *dialog(int katman = 7) const
    {
        auto *f = dynamic_cast<TfrMyFrameDialog *>(kabuk.MyDialog()->GetFrame(katman, false));
        return f ? qobject_cast<TfrOyunOzellikleriVeMasaAcma *>(f->frame()) : nullptr;
    }
};

void dokun(QWidget *w)
{
    ASSERT_TRUE(w);
    ASSERT_TRUE(w->isVisible());
    QTest::mouseClick(w, Qt::LeftButton, {}, w->rect().center());
}

// Picks a value of a value row through its list of choices, as a user does.
void sec(TfrOyunOzellikleriVeMasaAcma *d, int satir, const QString &deger)
{
    dokun(d->satir(satir));
    QWidget *p = d->popup(satir);
    ASSERT_TRUE(p);
    ASSERT_TRUE(p->isVisible());
    for (auto *b : p->findChildren<TMyButtonRect *>())
        if (b->GetMyText() == deger) {
            dokun(b);
            return;
        }
    FAIL() << "no choice " << deger.toStdString();
}

} // namespace

TEST(OyunOzellikleri, OfflineFromTheLeaveMenuRestartsOnlyAfterAConfirmedChange)
{
    OfflineMasa m;
    m.y->SetOyunBasladi();
    m.y->ShowOfflineMenu(2);
    TfrOfflineOyunMenu *menu = m.y->acikMenu();
    ASSERT_TRUE(menu);
    dokun(menu->buton(TfrOfflineOyunMenu::Ayarlar));
    TfrOyunOzellikleriVeMasaAcma *d = m.dialog();
    ASSERT_TRUE(d);
    EXPECT_EQ(d->mod(), TfrOyunOzellikleriVeMasaAcma::Mod::Offline);
    EXPECT_EQ(d->baslik(), QStringLiteral("Oyun Özellikleri"));
    EXPECT_EQ(d->size(), QSize(RoundToInt(1.5 * 180), RoundToInt(1.25 * (4 * 37 + 70))));
    EXPECT_FALSE(d->iptalButonu()->isVisible());
    // Puanlı, Eşli, Cezalı, Bitiş; the points row cannot be changed offline.
    ASSERT_EQ(d->Liste().size(), 4u);
    EXPECT_EQ(d->satir(0)->objectName(), QStringLiteral("iRCb0"));
    EXPECT_FALSE(d->satir(0)->GetEnabled());
    EXPECT_TRUE(d->satir(1)->GetEnabled());
    EXPECT_EQ(d->satir(3)->GetMyText(), QStringLiteral("Bitiş: 3"));

    // OK with nothing changed: no restart.
    QTimer &yeniden = menu->OtomatikYenidenBaslatTimer();
    dokun(d->tamamButonu());
    EXPECT_FALSE(yeniden.isActive());
    m.kabuk.saat.advance(40);
    EXPECT_FALSE(m.dialog());

    // "Bitiş" 3 -> 5 and "Eşli": written into the next game's options and stored; OK restarts.
    dokun(menu->buton(TfrOfflineOyunMenu::Ayarlar));
    d = m.dialog();
    ASSERT_TRUE(d);
    sec(d, 3, QStringLiteral("5"));
    EXPECT_EQ(d->satir(3)->GetMyText(), QStringLiteral("Bitiş: 5"));
    // "Eşli" is an on/off switch: a check box with its state to assistive technology.
    QAccessibleInterface *esli = QAccessible::queryAccessibleInterface(d->satir(1));
    ASSERT_TRUE(esli);
    EXPECT_EQ(esli->role(), QAccessible::CheckBox);
    EXPECT_TRUE(esli->state().checkable);
    EXPECT_FALSE(esli->state().checked);
    dokun(d->satir(1));
    EXPECT_TRUE(esli->state().checked);
    EXPECT_EQ(m.y->DuzenlenenMasaOzellik().bitisleIlgili, 5);
    EXPECT_EQ(m.y->DuzenlenenMasaOzellik().esli, 1);
    EXPECT_EQ(m.y->MasaOzellik().bitisleIlgili, 3); // the running game keeps its options
    TMasaRec kayitli = DefaultTableOptions(xx101, false);
    LoadLastTableOptions(kayitli, QString::fromLatin1(kOfflineOptionsSection), xx101, xxMac);
    EXPECT_EQ(kayitli, m.y->DuzenlenenMasaOzellik());
    dokun(d->tamamButonu());
    EXPECT_TRUE(yeniden.isActive());
    EXPECT_TRUE(m.y->GetOyunOzellikDegisti());
    // The restart follows (no abandoned game counted) and the new game has the new options.
    ASSERT_TRUE(QTest::qWaitFor([&] { return !yeniden.isActive(); }, 2000));
    EXPECT_EQ(m.y->MasaOzellik().bitisleIlgili, 5);
    EXPECT_EQ(m.y->MasaOzellik().esli, 1);
    EXPECT_EQ(m.kabuk.ayarlar.count(QStringLiteral("offlineOyun/puan")), 0u);
}

TEST(OyunOzellikleri, OfflineFromTheEndMenuWritesTheOptionsWithoutARestart)
{
    OfflineMasa m;
    m.y->SetOyunBasladi();
    m.y->SetOyunBitti();
    m.y->ShowOfflineMenu(3);
    dokun(m.y->acikMenu()->buton(TfrOfflineOyunMenu::Ayarlar));
    TfrOyunOzellikleriVeMasaAcma *d = m.dialog();
    ASSERT_TRUE(d);
    sec(d, 3, QStringLiteral("11"));
    dokun(d->tamamButonu());
    EXPECT_EQ(m.y->DuzenlenenMasaOzellik().bitisleIlgili, 11);
    m.y->SetOyunBasladi();
    EXPECT_EQ(m.y->MasaOzellik().bitisleIlgili, 11);
}

TEST(OyunOzellikleri, StoredOptionsOutOfRangeShowValidValues)
{
    // A game length of 99 and a flag of 7 or -4 in the settings: the nearest valid ones.
    OfflineMasa m({{QStringLiteral("O3"), 99}, {QStringLiteral("O2"), 7}, {QStringLiteral("O5"), -4}});
    const TMasaRec &r = m.y->DuzenlenenMasaOzellik();
    EXPECT_EQ(r.bitisleIlgili, 11);
    EXPECT_EQ(r.esli, 1);
    EXPECT_EQ(r.cezali, 0);
    m.y->OyunOzellikleriGoster(7, nullptr);
    TfrOyunOzellikleriVeMasaAcma *d = m.dialog();
    ASSERT_TRUE(d);
    EXPECT_EQ(d->satir(3)->GetMyText(), QStringLiteral("Bitiş: 11"));
    m.y->SetOyunBasladi();
    EXPECT_EQ(m.y->MasaOzellik().bitisleIlgili, 11);
}

TEST(OyunOzellikleri, OnlineOptionsOwnerSendsOneChangePerThreeSeconds)
{
    OzellikDialogluKabuk kabuk;
    std::vector<std::pair<int, int>> gonderilen;
    bool unutuldu = false;
    TOnlineOzellikBaglami o;
    o.MasaOzellik = DefaultTableOptions(xx101, true);
    o.GonderimVeSetEtmeOrtak = [&](uint8_t p, uint8_t v) { gonderilen.emplace_back(p, v); };
    o.unut = [&] { unutuldu = true; };
    auto *d = new TfrOyunOzellikleriVeMasaAcma(&kabuk, nullptr, false, 1, nullptr, o, kabuk.saat);
    kabuk.d.MyFrameDialog(d, 0, 0, false, 1, 0, d->width(), d->height(), true);
    EXPECT_EQ(d->mod(), TfrOyunOzellikleriVeMasaAcma::Mod::Online);
    EXPECT_TRUE(d->satirlarAcik());
    dokun(d->satir(1)); // Eşli, flipped from the table's
    ASSERT_EQ(gonderilen.size(), 1u);
    EXPECT_EQ(gonderilen[0], (std::pair<int, int>{2, o.MasaOzellik.esli == 1 ? 0 : 1}));
    EXPECT_FALSE(d->satirlarAcik());
    kabuk.saat.advance(2999);
    EXPECT_FALSE(d->satirlarAcik());
    kabuk.saat.advance(1);
    EXPECT_TRUE(d->satirlarAcik());
    // The value already shown sends nothing.
    sec(d, 3, d->Liste()[3].ekrandakiYazi.section(QStringLiteral(": "), 1));
    EXPECT_EQ(gonderilen.size(), 1u);
    sec(d, 3, QStringLiteral("9"));
    ASSERT_EQ(gonderilen.size(), 2u);
    EXPECT_EQ(gonderilen[1], (std::pair<int, int>{4, 9}));
    // The server's report of a change shows in the row.
    d->DegisenOzelligiGoster(4, 7);
    EXPECT_EQ(d->satir(3)->GetMyText(), QStringLiteral("Bitiş: 7"));
    d->DegisenOzelligiGoster(99, 1); // no such option: nothing
    kabuk.saat.advance(3000);
    dokun(d->tamamButonu());
    EXPECT_TRUE(unutuldu);
    kabuk.saat.advance(40);
    EXPECT_FALSE(kabuk.d.ekrandaDialogVarMi());

    // Not the owner: every row disabled.
    TOnlineOzellikBaglami sahipDegil;
    sahipDegil.degistirebilir = false;
    auto *e = new TfrOyunOzellikleriVeMasaAcma(&kabuk, nullptr, false, 1, nullptr, sahipDegil, kabuk.saat);
    kabuk.d.MyFrameDialog(e, 0, 0, false, 1, 0, e->width(), e->height(), true);
    EXPECT_FALSE(e->satirlarAcik());
    for (int i = 0; i < 4; ++i)
        EXPECT_FALSE(e->satir(i)->GetEnabled());
}

TEST(OyunOzellikleri, OpenATableSendsOneRequestOnOkAndNothingOnCancel)
{
    OzellikDialogluKabuk kabuk;
    auto *d = new TfrOyunOzellikleriVeMasaAcma(&kabuk, nullptr, true, 1, nullptr, {}, kabuk.saat);
    kabuk.d.MyFrameDialog(d, 0, 0, false, 1, 0, d->width(), d->height(), true);
    EXPECT_EQ(d->baslik(), QStringLiteral("Masa Aç"));
    EXPECT_TRUE(d->iptalButonu()->isVisible());
    dokun(d->satir(2)); // Cezalı: only the item changes
    dokun(d->iptalButonu());
    kabuk.saat.advance(40);
    EXPECT_TRUE(kabuk.oturum.gonderilen.empty());

    d = new TfrOyunOzellikleriVeMasaAcma(&kabuk, nullptr, true, 1, nullptr, {}, kabuk.saat);
    kabuk.d.MyFrameDialog(d, 0, 0, false, 1, 0, d->width(), d->height(), true);
    dokun(d->satir(2));
    sec(d, 3, QStringLiteral("7"));
    EXPECT_TRUE(kabuk.oturum.gonderilen.empty());
    dokun(d->tamamButonu());
    ASSERT_EQ(kabuk.oturum.gonderilen.size(), 1u);
    const QByteArray b = kabuk.oturum.gonderilen[0]->toByteArray();
    ASSERT_EQ(b.size(), 10);
    EXPECT_EQ(uint8_t(b[0]), 0x01);
    EXPECT_EQ(uint8_t(b[3]), DefaultTableOptions(xx101, true).cezali == 1 ? 0 : 1); // cezali, flipped
    EXPECT_EQ(uint8_t(b[4]), 7); // bitisleIlgili
    kabuk.saat.advance(40);
    // The waiting toast replaced the dialog on its layer.
    EXPECT_TRUE(dynamic_cast<TfrHintDialog *>(kabuk.d.GetFrame(1, false)));
}

TEST(OyunOzellikleri, TheValueListOpensAtTheLeftEdgeUnderItsRowOrAboveItAtTheScreensBottom)
{
    // "Bitiş", the last row: under it the list would pass the screen's bottom, so it opens above
    // the row, at the dialog's left edge, whole inside the dialog.
    OfflineMasa m;
    m.y->ShowOfflineMenu(1);
    dokun(m.y->acikMenu()->buton(TfrOfflineOyunMenu::Ayarlar));
    TfrOyunOzellikleriVeMasaAcma *d = m.dialog();
    ASSERT_TRUE(d);
    dokun(d->satir(3));
    QWidget *p = d->popup(3);
    ASSERT_TRUE(p);
    ASSERT_TRUE(p->isVisible());
    EXPECT_EQ(p->x(), 0);
    EXPECT_TRUE(d->rect().contains(p->geometry()));
    const QRect satir(d->satir(3)->mapTo(d, QPoint(0, 0)), d->satir(3)->size());
    const int ekranH = m.kabuk.DikeyEkranWVer(false);
    const int oy = d->mapTo(d->window(), QPoint(0, 0)).y();
    const int alti = satir.bottom() + 1 + RoundToInt(1.25);
    ASSERT_GT(oy + alti + p->height(), ekranH);
    EXPECT_LE(p->geometry().bottom(), satir.top() + 1); // above the row (to the rounding)
    // A tap on the row again closes it.
    dokun(d->satir(3));
    EXPECT_FALSE(p->isVisible());
}

// The keyboard's road over a list of choices, in "Masa Aç" and in the offline game's options:
// Tab to "Bitiş: 3", Space opens its list with the keyboard on the value shown, Escape closes the
// list alone (the dialog stays, the value is as it was) and the keyboard is on the row again.
// With the keyboard elsewhere in the dialog while the list is open, Escape closes the list alone
// too; a choice made with Tab and Enter gives the keyboard back to the row; the next Escape closes
// the dialog.
TEST(OyunOzellikleri, EscapeOverAnOpenListClosesTheListAlone)
{
    struct Durum
    {
        const char *ad;
        bool masaAcma;
    };
    for (const Durum &durum : {Durum{"Masa Aç", true}, Durum{"offline options", false}}) {
        SCOPED_TRACE(durum.ad);
        OfflineMasa m;
        OzellikDialogluKabuk &kabuk = m.kabuk;
        QPointer<TfrOyunOzellikleriVeMasaAcma> d;
        int katman = 1;
        if (durum.masaAcma) {
            d = new TfrOyunOzellikleriVeMasaAcma(&kabuk, nullptr, true, 1, nullptr, {}, kabuk.saat);
            kabuk.d.MyFrameDialog(d, 0, 0, false, 1, 0, d->width(), d->height(), true);
        } else {
            m.y->ShowOfflineMenu(1);
            TfrOfflineOyunMenu *menu = m.y->acikMenu();
            ASSERT_TRUE(menu);
            dokun(menu->buton(TfrOfflineOyunMenu::Ayarlar));
            katman = 7;
            d = m.dialog(katman);
        }
        ASSERT_TRUE(d);
        kabuk.ana.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&kabuk.ana));
        const auto odak = [] { return QApplication::focusWidget(); };
        const auto tus = [&](Qt::Key k) { QTest::keyClick(odak() ? odak() : &kabuk.ana, k); };
        const auto deger = [&] {
            return durum.masaAcma ? int(d->Liste()[3].seciliPopUpDeger)
                                  : int(m.y->DuzenlenenMasaOzellik().bitisleIlgili);
        };
        TMyButtonRect *bitis = d->satir(3);
        ASSERT_EQ(bitis->GetMyText(), QStringLiteral("Bitiş: 3"));
        for (int i = 0; i < 20 && odak() != bitis; ++i)
            tus(Qt::Key_Tab);
        ASSERT_EQ(odak(), bitis);

        tus(Qt::Key_Space);
        QWidget *liste = d->popup(3);
        ASSERT_TRUE(liste);
        ASSERT_TRUE(liste->isVisible());
        EXPECT_TRUE(liste->isAncestorOf(odak()));
        EXPECT_EQ(qobject_cast<TMyButtonRect *>(odak()) ? static_cast<TMyButtonRect *>(odak())->GetMyText() : QString(),
                  QStringLiteral("3")); // the value shown
        tus(Qt::Key_Escape);
        kabuk.saat.advance(40);
        EXPECT_FALSE(liste->isVisible());
        ASSERT_TRUE(d);
        EXPECT_TRUE(d->isVisible());
        EXPECT_TRUE(kabuk.d.GetFrame(katman, false));
        EXPECT_EQ(bitis->GetMyText(), QStringLiteral("Bitiş: 3"));
        EXPECT_EQ(deger(), 3);
        EXPECT_EQ(odak(), bitis);

        // Open again, the keyboard on "Tamam" beside it: Escape closes the list, not the dialog.
        tus(Qt::Key_Space);
        ASSERT_TRUE(liste->isVisible());
        d->tamamButonu()->setFocus(Qt::TabFocusReason);
        tus(Qt::Key_Escape);
        kabuk.saat.advance(40);
        EXPECT_FALSE(liste->isVisible());
        ASSERT_TRUE(d);
        EXPECT_TRUE(d->isVisible());
        EXPECT_EQ(deger(), 3);
        // A choice made with the keys: the keyboard is on the row again, which shows it.
        bitis->setFocus(Qt::TabFocusReason);
        tus(Qt::Key_Space);
        ASSERT_TRUE(liste->isVisible());
        tus(Qt::Key_Tab);
        ASSERT_TRUE(qobject_cast<TMyButtonRect *>(odak()));
        EXPECT_EQ(static_cast<TMyButtonRect *>(odak())->GetMyText(), QStringLiteral("5"));
        tus(Qt::Key_Return);
        EXPECT_FALSE(liste->isVisible());
        EXPECT_EQ(bitis->GetMyText(), QStringLiteral("Bitiş: 5"));
        EXPECT_EQ(deger(), 5);
        EXPECT_EQ(odak(), bitis);
        // The dialog's own Escape after it.
        tus(Qt::Key_Escape);
        kabuk.saat.advance(40);
        EXPECT_FALSE(d && d->isVisible());
        EXPECT_TRUE(kabuk.oturum.gonderilen.empty());
    }
}
