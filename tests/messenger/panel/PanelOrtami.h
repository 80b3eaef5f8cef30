#pragma once

// The messenger panel of the panel's tests on an 800 x 480 window, its messenger address one
// where nothing answers: the tests hand it the server's packets through its own dispatcher, and
// the address goes again with the panel. AktifPanelOrtami is the same panel logged in as BORA
// (who may close it) on an active window, his own details given. Test code, main thread.

#include "common/MemoryStream.h"
#include "messenger/KelvozTazuOrtak.h"
#include "tests/support/MessengerKabukDublor.h"

#include <QApplication>
#include <QTest>
#include <QWidget>

#include <gtest/gtest.h>

#include <memory>

struct PanelOrtami
{
    explicit PanelOrtami(TKelvozTazuOrtak::Ayarlar a,
                         std::unique_ptr<SahteMessengerKabuk> k = std::make_unique<SahteMessengerKabuk>())
    {
        qputenv("DEDO_MESSENGER_ADDRESS_HOST", "127.0.0.1");
        qputenv("DEDO_MESSENGER_ADDRESS_PORT", "9");
        pencere.resize(800, 480);
        kabuk = k.get();
        panel = std::make_unique<TKelvozTazuOrtak>(&pencere, std::move(a), std::move(k));
        panel->setGeometry(pencere.rect());
        pencere.show();
    }
    ~PanelOrtami()
    {
        panel.reset();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        qunsetenv("DEDO_MESSENGER_ADDRESS_HOST");
        qunsetenv("DEDO_MESSENGER_ADDRESS_PORT");
    }
    PanelOrtami(const PanelOrtami &) = delete;
    PanelOrtami &operator=(const PanelOrtami &) = delete;

    // One packet of the messenger's server, through the panel's own dispatcher.
    void ver(uint8_t kod, const QByteArray &g)
    {
        TMemoryStream s(g);
        panel->Oturum().SocketIsle().PaketIsle(kod, s);
    }

    QWidget pencere;
    SahteMessengerKabuk *kabuk = nullptr; // the panel's
    std::unique_ptr<TKelvozTazuOrtak> panel;
};

struct AktifPanelOrtami : PanelOrtami
{
    AktifPanelOrtami() : PanelOrtami(ayarlar())
    {
        pencere.activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(&pencere));
        // The server's packet of his own details.
        ver(54, QByteArray("\x1E\x00\x06" "Ankara" "\x00\x00", 11));
    }

private:
    static TKelvozTazuOrtak::Ayarlar ayarlar()
    {
        TKelvozTazuOrtak::Ayarlar a;
        a.nick = QStringLiteral("BORA");
        a.parola = QStringLiteral("x");
        a.kapatilabilir = true;
        return a;
    }
};
