#pragma once

// The local service's messenger on loopback for the connection's tests that log in to it: no
// scripted comings and goings (the test drives who is online), the address server's fault the
// test asks for, and the program's messenger address pointed at it until TearDown. The
// fixtures derive from it and start it from their SetUp or their test. Test code, main thread.

#include "tools/local_service/Accounts.h"
#include "tools/local_service/MessengerService.h"
#include "tools/local_service/Scheduler.h"

#include <QByteArray>
#include <QString>

#include <gtest/gtest.h>

#include <memory>

class YerelMessengerTesti : public ::testing::Test
{
protected:
    void baslat(localsvc::MessengerAddressFault hata = localsvc::MessengerAddressFault::None)
    {
        localsvc::MessengerOptions o;
        o.fault = hata;
        o.book.steps.clear(); // presence is driven by the tests
        servis = std::make_unique<localsvc::MessengerService>(o, hesaplar, zamanlayici);
        QString neden;
        ASSERT_TRUE(servis->start(&neden)) << neden.toStdString();
        qputenv("DEDO_MESSENGER_ADDRESS_HOST", "127.0.0.1");
        qputenv("DEDO_MESSENGER_ADDRESS_PORT", QByteArray::number(servis->addressPort()));
    }
    void TearDown() override
    {
        qunsetenv("DEDO_MESSENGER_ADDRESS_HOST");
        qunsetenv("DEDO_MESSENGER_ADDRESS_PORT");
    }

    localsvc::Accounts hesaplar;
    localsvc::QtScheduler zamanlayici;
    std::unique_ptr<localsvc::MessengerService> servis;
};
