#pragma once

// The messenger panel on an 800 x 480 window, logged in as "deneme" to a messenger server on
// loopback that the test drives (DusmanMessengerSunucusu): the fixtures of the connection's
// tests against such a server derive from it, log the panel in from their SetUp with their own
// settings and learn through a state change that the server's packets so far have been played.
// Test code, main thread.

#include "messenger/KelvozTazuOrtak.h"
#include "messenger/MsnKameraBaglantisi.h"
#include "messenger/model/MsnListeModel.h"
#include "tests/support/DusmanMessengerSunucusu.h"
#include "tests/support/MessengerKabukDublor.h"

#include <QApplication>
#include <QTest>
#include <QWidget>

#include <gtest/gtest.h>

#include <memory>

class SunucuyaBagliPanelTesti : public ::testing::Test
{
public: // the tables of cases of the fixtures reach them too
    static constexpr int kGirisBekleme = 20000;

    // Makes the panel with these settings as "deneme" (and with that camera link, if any), shows
    // it and waits until the server has logged it in.
    void girisYap(TKelvozTazuOrtak::Ayarlar a, std::unique_ptr<IMsnKameraBaglantisi> kamera = nullptr)
    {
        ASSERT_TRUE(sunucu.dinliyor());
        pencere.resize(800, 480);
        a.nick = QStringLiteral("deneme");
        a.parola = QStringLiteral("x");
        panel = std::make_unique<TKelvozTazuOrtak>(&pencere, std::move(a), std::make_unique<SahteMessengerKabuk>());
        if (kamera)
            panel->setKameraBaglantisi(std::move(kamera));
        panel->setGeometry(pencere.rect());
        pencere.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&pencere));
        ASSERT_TRUE(sunucu.girisYaptir());
        ASSERT_TRUE(QTest::qWaitFor([&] { return panel->Oturum().GirisYapildi(); }, kGirisBekleme));
    }
    void TearDown() override
    {
        panel.reset();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    // The server's packets so far have been played once this one has: the listed nick's state
    // changed to durum (waited for up to ms).
    void oynandi(const QString &nick, uint8_t durum, int ms = 60000)
    {
        sunucu.gonder(QByteArray(1, char(77)) + DusmanMessengerSunucusu::yazi(nick) + QByteArray(1, char(durum)));
        ASSERT_TRUE(QTest::qWaitFor(
            [&] {
                const TMsnListeSatir *r = panel->Oturum().Liste().BuKullaniciyiBul(nick);
                return r && r->getOnlineDurum() == durum;
            },
            ms))
            << nick.toStdString();
    }
    // The same through ZEKI, a listed nick there only to mark the packets played: his state goes
    // from one value to the other at each call.
    void oynandi()
    {
        m_zekiDurumu = m_zekiDurumu == 3 ? 4 : 3;
        oynandi(QStringLiteral("ZEKI"), m_zekiDurumu, kGirisBekleme);
    }

    DusmanMessengerSunucusu sunucu; // first: the panel connects to it as it is made
    QWidget pencere;
    std::unique_ptr<TKelvozTazuOrtak> panel;

private:
    uint8_t m_zekiDurumu = 1;
};
