#pragma once

// What a test of the whole program sets up around it: a settings folder of its own and the
// remote settings served on loopback (the client's address points there); undone afterwards.

#include "tests/support/LoopbackHttpServer.h"
#include "tests/support/ProgramCerceveleri.h"

#include "common/IniFile.h"
#include "common/ServiceConfig.h"
#include "shell/WebdenAyar.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

class ProgramOrtamiTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        SetUserDocumentsFolder(dir.path());
        ServiceConfig::clearSettingsEntries();
        ASSERT_TRUE(http.baslat());
        http.setGovde(QString::fromLatin1(kRemoteSettingsPath), "OSD xxMac xx101 1\n");
        ServiceConfig::setSettingsEntry(QLatin1String(kRemoteSettingsUrlKey),
                                        http.adres(QString::fromLatin1(kRemoteSettingsPath)));
    }
    void TearDown() override
    {
        ServiceConfig::clearSettingsEntries();
        SetUserDocumentsFolder(QString());
    }

    QTemporaryDir dir;
    LoopbackHttpServer http;
};
