#pragma once

// The common ground of the shell's fixtures: a temporary documents folder, settings entries that
// point the remote settings at a closed loopback port, a password vault in the temporary folder,
// a form for the shell and the shell itself (deleted at the end of each test, before the folder
// goes). Test thread only; every test gets its own.

#include "common/IniFile.h"
#include "common/ServiceConfig.h"
#include "shell/ParolaKasasi.h"
#include "shell/WebdenAyar.h"
#include "shell/frOyunAltYapi.h"

#include <QPointer>
#include <QTemporaryDir>
#include <QWidget>

#include <gtest/gtest.h>

#include <memory>

class KabukOrtami : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        SetUserDocumentsFolder(dir.path());
        ServiceConfig::clearSettingsEntries();
        // No web site: the remote settings fail fast on a closed loopback port.
        ServiceConfig::setSettingsEntry(QLatin1String(kRemoteSettingsUrlKey), QStringLiteral("http://127.0.0.1:1/x"));
        sec.parolaKasasi = std::make_shared<TDosyaAnahtarliParolaKasasi>(dir.filePath(QStringLiteral("k.key")));
        sec.uzaktanAyarIndir = false;
    }
    void TearDown() override
    {
        delete kabuk.data();
        ServiceConfig::clearSettingsEntries();
        SetUserDocumentsFolder(QString());
    }

    QTemporaryDir dir;
    TKabukSecenekleri sec;
    QWidget form;
    QPointer<TfrOyunAltYapi> kabuk;
};
