// A full disk under the program's own files: the user is told once, in Turkish, that his
// settings could not be saved; the password store's key file is never left empty or half
// written, and no password is remembered under a key that is not on the disk.

#include "common/DosyaYazici.h"
#include "common/IniFile.h"
#include "common/ServiceConfig.h"
#include "shell/frOyunAltYapi.h"
#include "shell/ParolaKasasi.h"
#include "ui/base/LabelWidget.h"
#include "ui/dialogs/DmMyDialog.h"
#include "ui/dialogs/frMyShowMsgDialog.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QWidget>

#include <gtest/gtest.h>

#include <cerrno>

namespace {

// A disk that takes no byte: the write (or the sync) fails with "no space left".
class TDoluDisk : public TDosyaYazici
{
public:
    explicit TDoluDisk(bool senkronda) : m_senkronda(senkronda) {}
    ssize_t yaz(int fd, const char *veri, size_t n) override
    {
        if (m_senkronda)
            return TDosyaYazici::yaz(fd, veri, n);
        errno = ENOSPC;
        return -1;
    }
    int esitle(int fd) override
    {
        if (!m_senkronda)
            return TDosyaYazici::esitle(fd);
        errno = ENOSPC;
        return -1;
    }

private:
    bool m_senkronda;
};

struct YaziciYerlestir
{
    explicit YaziciYerlestir(TDosyaYazici *y) { SetDosyaYazici(y); }
    ~YaziciYerlestir() { SetDosyaYazici(nullptr); }
};

QStringList ayarMesajlari(QWidget &form)
{
    QStringList out;
    for (TfrMyShowMsgDialog *m : form.findChildren<TfrMyShowMsgDialog *>()) {
        if (m->LMesaj && m->LMesaj->text() == TfrOyunAltYapi::AyarKaydiHatasiMetni())
            out.append(m->LMesaj->text());
    }
    return out;
}

} // namespace

TEST(AyarKaydiHatasi, TheUserIsToldOnceInTurkishThatTheSettingsWereNotSaved)
{
    QTemporaryDir dir;
    SetUserDocumentsFolder(dir.path());
    ServiceConfig::clearSettingsEntries();
    TKabukSecenekleri sec;
    sec.saat = [] { return QDateTime(QDate(2024, 5, 1), QTime(10, 0)); };
    sec.onbellekIsParcacigi = 1;
    sec.uzaktanAyarIndir = false;
    sec.parolaKasasi = std::make_shared<TDosyaAnahtarliParolaKasasi>(dir.filePath(QStringLiteral("k.key")));
    QWidget form;
    auto *kabuk = new TfrOyunAltYapi(&form, xx101, xxMac, wtHDPI, TExeSDegil, {}, sec);
    QCoreApplication::processEvents();
    kabuk->Ayarlar().IniyeNickListesiniYaz({TNickIni{QStringLiteral("AYSE"), QString(), 1}});
    const QByteArray once = [&] {
        QFile f(kabuk->Ayarlar().dosya());
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }();
    ASSERT_FALSE(once.isEmpty());
    EXPECT_TRUE(ayarMesajlari(form).isEmpty());
    {
        TDoluDisk dolu(false);
        YaziciYerlestir y(&dolu);
        kabuk->Ayarlar().IniyeNickListesiniYaz({TNickIni{QStringLiteral("MEHMET"), QString(), 1}});
        kabuk->DosyayaYazInt(QStringLiteral("Ses"), QStringLiteral("Acik"), 0);
        QCoreApplication::processEvents();
        kabuk->Ayarlar().DosyayaYazStr(QStringLiteral("Giris"), QStringLiteral("Son"), QStringLiteral("x"));
        QCoreApplication::processEvents();
    }
    EXPECT_EQ(ayarMesajlari(form).size(), 1);
    EXPECT_TRUE(TfrOyunAltYapi::AyarKaydiHatasiMetni().contains(QStringLiteral("kaydedilemedi")));
    QFile f(kabuk->Ayarlar().dosya());
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), once); // the saved login of before is still there
    QList<TNickIni> liste;
    kabuk->Ayarlar().InidenNickListeOku(liste);
    ASSERT_EQ(liste.size(), 1);
    EXPECT_EQ(liste.first().Nick, QStringLiteral("AYSE"));
    delete kabuk;
    SetUserDocumentsFolder(QString());
}

TEST(AyarKaydiHatasi, TheKeyFileIsNeverLeftEmptyOnAFullDisk)
{
    for (bool senkronda : {false, true}) {
        SCOPED_TRACE(senkronda ? "the sync fails" : "the write fails");
        QTemporaryDir dir;
        const QString anahtar = dir.filePath(QStringLiteral("parola.key"));
        {
            TDoluDisk dolu(senkronda);
            YaziciYerlestir y(&dolu);
            TDosyaAnahtarliParolaKasasi kasa(anahtar);
            EXPECT_TRUE(kasa.Sakla(QStringLiteral("ALI"), QStringLiteral("parola")).isEmpty());
        }
        // No key file, no temporary file: nothing that would read as a damaged key later.
        EXPECT_TRUE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot).isEmpty());
        // With room on the disk the store works.
        TDosyaAnahtarliParolaKasasi kasa(anahtar);
        const QString deger = kasa.Sakla(QStringLiteral("ALI"), QStringLiteral("parola"));
        ASSERT_FALSE(deger.isEmpty());
        EXPECT_EQ(TDosyaAnahtarliParolaKasasi(anahtar).Ac(QStringLiteral("ALI"), deger), QStringLiteral("parola"));
    }
}
