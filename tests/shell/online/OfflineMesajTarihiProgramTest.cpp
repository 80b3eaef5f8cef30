// The whole program against the local service, offscreen: an offline message stamped in an hour
// the reader's local zone skips (the first hour of summer time) shows its date and time as they
// were sent, in the header list and in the reader. The question of the messages waiting, which
// the service sends as the room opens, is answered only by a deliberate step.

#include "tests/support/CanliProgramTesti.h"
#include "tests/support/TestOutput.h"
#include "tests/support/TestSabitleri.h"

#include "room/frOfflineMesajBasliklari.h"
#include "tools/local_service/LobbyStore.h"
#include "tools/local_service/LocalServiceThread.h"
#include "tools/local_service/ServiceContext.h"
#include "ui/base/LabelWidget.h"
#include "ui/controls/MyButtonRect.h"
#include "ui/dialogs/SorulmamisSoru.h"
#include "ui/dialogs/frMyMsgDialog.h"

#include <QAccessible>
#include <QAccessibleInterface>
#include <QApplication>
#include <QPushButton>
#include <QTest>

#include <ctime>

#include <gtest/gtest.h>

namespace {

// The process's local zone for the life of the guard (the one before comes back after).
class OfflineSaatDilimi
{
public:
    explicit OfflineSaatDilimi(const char *tz) : m_vardi(qEnvironmentVariableIsSet("TZ")), m_eski(qgetenv("TZ"))
    {
        ayarla(tz);
    }
    ~OfflineSaatDilimi()
    {
        if (m_vardi)
            qputenv("TZ", m_eski);
        else
            qunsetenv("TZ");
        tzset();
    }
    static void ayarla(const char *tz)
    {
        qputenv("TZ", tz);
        tzset();
    }

private:
    bool m_vardi;
    QByteArray m_eski;
};

class OfflineMesajTarihiProgramTest : public CanliProgramTesti
{
protected:
    void hazirla() override { servisBaslat(); }
};

} // namespace

TEST_F(OfflineMesajTarihiProgramTest, AMessageStampedInAnHourTheLocalZoneSkipsShowsItsDate)
{
    OfflineSaatDilimi dilim("UTC");
    // DENEME left AYSE a message at 02:30 on 31 March 2024 (the service's clock reads it so).
    localsvc::LobbyStore::SendResult sonuc = localsvc::LobbyStore::SendResult::NoSuchNick;
    servis->call([&](localsvc::LocalService &s) {
        sonuc = s.context().lobby().leave(QStringLiteral("DENEME"), QStringLiteral("AYSE"), QStringLiteral("merhaba"),
                                          true, QDateTime(QDate(2024, 3, 31), QTime(2, 30)));
    });
    ASSERT_EQ(sonuc, localsvc::LobbyStore::SendResult::Stored);
    // AYSE reads it where that hour does not exist.
    OfflineSaatDilimi::ayarla("Europe/Berlin");
    ASSERT_FALSE(QDateTime(QDate(2024, 3, 31), QTime(2, 30)).isValid()) << "the zone has no 02:30 that day";
    ASSERT_NO_FATAL_FAILURE(ac());
    odaListesineGir(QStringLiteral("ayse"), QStringLiteral("ayse2024"));
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_NO_FATAL_FAILURE(satiraDokun(0));
    ASSERT_TRUE(QTest::qWaitFor([&] { return katmanda<TfrMyMsgDialog>(1) != nullptr; }, kBekleme));
    katmanda<TfrMyMsgDialog>(1)->Cevapla(drTamam);
    TfrOfflineMesajBasliklari *b = nullptr;
    ASSERT_TRUE(QTest::qWaitFor([&] { return (b = katmanda<TfrOfflineMesajBasliklari>(1)) != nullptr; }, kCap));
    ASSERT_EQ(b->SatirAdet(), 1);
    EXPECT_EQ(b->SatirVer(0)->GetMyText(), QStringLiteral("DENEME     02:30 31\\03\\24"));
    b->BOkuClick();
    TfrOfflineMesajOku *o = nullptr;
    ASSERT_TRUE(QTest::qWaitFor([&] { return (o = katmanda<TfrOfflineMesajOku>(2)) != nullptr; }, kCap));
    const QStringList satirlar = o->Metin().split(QLatin1Char('\n'));
    ASSERT_GE(satirlar.size(), 2);
    EXPECT_EQ(satirlar[1], QStringLiteral("Mesaj Tarihi: 02:30  31\\03\\2024"));
    EXPECT_TRUE(form->grab().toImage().save(testOutputPath("offline_message_summer_time_gap.png")));
    o->BTamamClick();
}

// The count of messages waiting arrives as the room opens, while the user may still be pressing
// the keys that took him there: the question takes the keyboard on its text, Return and Space
// sent to the window answer nothing, and Tab to "Tamam" with Return there opens the list.
TEST_F(OfflineMesajTarihiProgramTest, TheQuestionOfMessagesWaitingIsAnsweredOnlyByADeliberateStep)
{
    localsvc::LobbyStore::SendResult sonuc = localsvc::LobbyStore::SendResult::NoSuchNick;
    servis->call([&](localsvc::LocalService &s) {
        sonuc = s.context().lobby().leave(QStringLiteral("DENEME"), QStringLiteral("AYSE"), QStringLiteral("merhaba"),
                                          true, QDateTime::currentDateTime());
    });
    ASSERT_EQ(sonuc, localsvc::LobbyStore::SendResult::Stored);
    ASSERT_NO_FATAL_FAILURE(ac());
    QApplication::setActiveWindow(form->window());
    odaListesineGir(QStringLiteral("ayse"), QStringLiteral("ayse2024"));
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_NO_FATAL_FAILURE(satiraDokun(0));
    QPointer<TfrMyMsgDialog> onay;
    ASSERT_TRUE(QTest::qWaitFor([&] { return (onay = katmanda<TfrMyMsgDialog>(1)) != nullptr; }, kBekleme));
    QWidget *metin = ui::sorulmamisSoruMetni(onay);
    ASSERT_EQ(metin, static_cast<QWidget *>(onay->LMesaj));
    ASSERT_TRUE(QTest::qWaitFor([&] { return QApplication::focusWidget() == metin; }, kCap));
    QAccessibleInterface *a = QAccessible::queryAccessibleInterface(metin);
    ASSERT_TRUE(a);
    EXPECT_TRUE(a->state().focused);
    EXPECT_EQ(a->text(QAccessible::Name), onay->LMesaj->text());
    EXPECT_EQ(a->text(QAccessible::Description), ui::sorulmamisSoruIpucu());
    for (const Qt::Key k : {Qt::Key_Return, Qt::Key_Space, Qt::Key_Down, Qt::Key_Return}) {
        QTest::keyClick(form->windowHandle(), k);
        for (int i = 0; i < 5; ++i)
            QCoreApplication::processEvents();
    }
    ASSERT_TRUE(onay);
    EXPECT_TRUE(onay->isVisible());
    EXPECT_TRUE(onay->BTamam->isEnabled()) << "answered";
    EXPECT_EQ(QApplication::focusWidget(), metin);
    EXPECT_EQ(katmanda<TfrOfflineMesajBasliklari>(1), nullptr);
    QTest::keyClick(form->windowHandle(), Qt::Key_Tab);
    ASSERT_EQ(QApplication::focusWidget(), static_cast<QWidget *>(onay->BTamam));
    QTest::keyClick(form->windowHandle(), Qt::Key_Return);
    TfrOfflineMesajBasliklari *b = nullptr;
    ASSERT_TRUE(QTest::qWaitFor([&] { return (b = katmanda<TfrOfflineMesajBasliklari>(1)) != nullptr; }, kCap));
    EXPECT_EQ(b->SatirAdet(), 1);
}
