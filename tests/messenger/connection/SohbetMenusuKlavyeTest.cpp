// The keyboard through a chat's "Menü" against a messenger server the test drives: whatever the
// user chooses there with the keyboard, once what it opened in the conversation is over, the
// keyboard is back on the chat's line, ready for the next line.
#include "messenger/KelvozTazuOrtak.h"
#include "messenger/LyOzel.h"
#include "messenger/LyOzeller.h"
#include "messenger/MessengerMetinleri.h"
#include "messenger/MsnDugme.h"
#include "messenger/RecNickimBaslik.h"
#include "messenger/MsnKameraBaglantisi.h"
#include "messenger/MsnTeklifPaneli.h"
#include "messenger/MyPopUp.h"
#include "messenger/frmOzel.h"
#include "tests/messenger/KayitliKamera.h"
#include "tests/messenger/connection/SunucuyaBagliPanelTesti.h"
#include "tests/support/DusmanMessengerSunucusu.h"
#include "ui/base/Clock.h"
#include "ui/controls/MyButtonRect.h"
#include "ui/controls/MyEdit.h"
#include "ui/plus/DialogYonetici.h"
#include "ui/plus/Ekran.h"

#include <QApplication>
#include <QTest>

#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace {

using MS = DusmanMessengerSunucusu;
constexpr int kMenuBekleme = 20000;

class SohbetMenusuKlavye : public SunucuyaBagliPanelTesti
{
public: // the table of choices below ends them on the fixture
    void SetUp() override
    {
        TKelvozTazuOrtak::Ayarlar a;
        a.saat = &saat;
        a.kamera = 1; // a camera here: the offer is allowed
        ASSERT_NO_FATAL_FAILURE(girisYap(std::move(a), std::make_unique<KayitliKamera>()));
        // ALI online with a camera; ZEKI only to mark the server's packets played.
        sunucu.gonder(MS::nickListesi(60, {QStringLiteral("ALI"), QStringLiteral("ZEKI")}));
        sunucu.gonder(QByteArray(1, char(56)) + MS::yazi(QStringLiteral("ALI")) + QByteArray("\x1E\x00", 2) +
                      MS::yazi(QStringLiteral("Ankara")) + QByteArray("\x00\x00\x01\x00\x02", 5));
        oynandi();
        ASSERT_EQ(panel->Oturum().Liste().BuKullaniciyiBul(QStringLiteral("ALI"))->getOnlineDurum(), kDurumOnline);
    }

    TPlusDialog *dialog(const QString &id) const { return panel->Ekran()->getDialogYonetici()->BuidliyiVer(id); }
    TLyOzel *sohbet() const
    {
        return panel->Ozeller() ? panel->Ozeller()->BuOzeliBulKullaniciAdi(QStringLiteral("ALI")) : nullptr;
    }
    static QWidget *odak() { return QApplication::focusWidget(); }
    static QString odakAdi()
    {
        QWidget *w = odak();
        return w ? QString::fromLatin1(w->metaObject()->className()) + QLatin1Char(':') + w->objectName()
                 : QStringLiteral("(none)");
    }

    ui::FakeClock saat;
};

// One entry of the chat's "Menü": how what it opened ends.
struct Secim
{
    const char *ad;
    int metin; // the entry's text
    std::function<void(SohbetMenusuKlavye &)> bitir;
};

} // namespace

// "Menü" pressed with the keyboard or the pointer (either leaves the keyboard on it), an entry
// chosen the same way, and what it opened ended: the keyboard is on the chat's line, whatever the
// entry was (it stayed on "Menü", where the next line could not be typed).
TEST_F(SohbetMenusuKlavye, AfterAnEntryOfTheMenuTheKeyboardIsBackOnTheChatsLine)
{
    const auto cevap = [](char kabul) {
        return [kabul](SohbetMenusuKlavye &t) {
            t.sunucu.gonder(QByteArray(1, char(80)) + MS::yazi(QStringLiteral("ALI")) + QByteArray(1, kabul));
            t.oynandi();
            ASSERT_FALSE(t.dialog(QStringLiteral("camTeklifGonderALI")));
            ASSERT_EQ(t.sohbet()->KameraSeridiGorunur(), kabul == 1);
        };
    };
    const Secim secimler[] = {
        {"his picture, refused", 45, [](SohbetMenusuKlavye &t) { t.saat.advance(6000 + 1); }},
        {"the nick to copy",
         107,
         [](SohbetMenusuKlavye &t) {
             ASSERT_TRUE(t.dialog(QStringLiteral("nickcopyALI")));
             QTest::keyClick(odak(), Qt::Key_Escape);
             t.saat.advance(1);
             ASSERT_FALSE(t.dialog(QStringLiteral("nickcopyALI")));
         }},
        {"camera offer, refused", 96, cevap(0)},
        {"camera offer, unanswered", 96,
         [](SohbetMenusuKlavye &t) {
             t.saat.advance(kIslemHintSuresiMs);
             ASSERT_FALSE(t.dialog(QStringLiteral("camTeklifGonderALI")));
             t.saat.advance(6000 + 1);
         }},
        {"camera offer, accepted", 96, cevap(1)},
    };
    for (const bool klavye : {true, false}) {
        SCOPED_TRACE(klavye ? "keyboard" : "pointer");
        for (const Secim &s : secimler) {
            SCOPED_TRACE(s.ad);
            const TMsnListeSatir *r = panel->Oturum().Liste().BuKullaniciyiBul(QStringLiteral("ALI"));
            panel->OpenChat(r->getNick(), r->getId(), panel->AciklamaYazisiVer(*r), 1, true);
            TLyOzel *c = sohbet();
            ASSERT_TRUE(c);
            if (c->KameraSeridiGorunur())
                c->KameraKopartOrtak(true, false); // the last round's link: the offer comes again
            ASSERT_TRUE(c->Form());
            c->Form()->activateWindow();
            ASSERT_TRUE(QTest::qWaitForWindowActive(c->Form()));
            c->Edit()->setFocus(Qt::OtherFocusReason);
            if (klavye) {
                c->MenuDugmesi()->setFocus(Qt::BacktabFocusReason);
                QTest::keyClick(c->MenuDugmesi(), Qt::Key_Space);
            } else {
                QTest::mouseClick(c->MenuDugmesi(), Qt::LeftButton);
            }
            ASSERT_TRUE(c->Popup());
            ASSERT_EQ(odak(), c->MenuDugmesi());
            TMyButtonRect *secenek = nullptr;
            for (int id = 0; id <= c->Popup()->SonId(); ++id)
                if (TMyButtonRect *e = c->Popup()->Eleman(id); e && e->GetMyText() == Msn(s.metin))
                    secenek = e;
            ASSERT_TRUE(secenek);
            if (klavye) {
                c->Popup()->OdakVer(); // into the list, then Tab down to the entry
                while (odak() != secenek) {
                    QWidget *once = odak();
                    QTest::keyClick(odak(), Qt::Key_Tab);
                    ASSERT_NE(odak(), once) << odakAdi().toStdString();
                }
                QTest::keyClick(secenek, Qt::Key_Return);
            } else {
                QTest::mouseClick(secenek, Qt::LeftButton);
            }
            // The list goes a moment after the choice.
            ASSERT_TRUE(QTest::qWaitFor([&] { return !c->Popup(); }, kMenuBekleme));
            s.bitir(*this);
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            EXPECT_EQ(odak(), c->Edit()) << odakAdi().toStdString();
            // The next line is typed there.
            QTest::keyClicks(odak(), QStringLiteral("ok"));
            EXPECT_EQ(c->Edit()->text(), QStringLiteral("ok"));
            c->Edit()->clear();
        }
    }
}
