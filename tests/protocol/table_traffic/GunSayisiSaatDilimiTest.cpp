// A wire date (days since 1899-12-30) read in a local zone that skips the hour it names (the
// first hour of summer time) still gives its wall-clock time, as the wire carries no zone.

#include "protocol/session/requests/LobbyRequests.h"

#include <QDateTime>

#include <ctime>

#include <gtest/gtest.h>

namespace {

// The process's local zone for the life of the guard (the one before comes back after).
class SaatDilimi
{
public:
    explicit SaatDilimi(const char *tz) : m_vardi(qEnvironmentVariableIsSet("TZ")), m_eski(qgetenv("TZ"))
    {
        qputenv("TZ", tz);
        tzset();
    }
    ~SaatDilimi()
    {
        if (m_vardi)
            qputenv("TZ", m_eski);
        else
            qunsetenv("TZ");
        tzset();
    }

private:
    bool m_vardi;
    QByteArray m_eski;
};

} // namespace

TEST(DaysSince1899, AnHourTheLocalZoneSkipsKeepsItsWallClockTime)
{
    const struct
    {
        const char *tz;
        double gun;
        const char *beklenen;
    } durumlar[] = {
        {"Europe/Berlin", 45382.104166666664, "02:30  31\\03\\2024"}, // skipped: 02:00 -> 03:00
        {"Europe/Berlin", 45382.0625, "01:30  31\\03\\2024"},         // just before the skip
        {"Europe/Berlin", 45382.145833333336, "03:30  31\\03\\2024"}, // just after it
        {"America/New_York", 45361.104166666664, "02:30  10\\03\\2024"},
        {"UTC", 45382.104166666664, "02:30  31\\03\\2024"},
    };
    for (const auto &d : durumlar) {
        SCOPED_TRACE(d.tz);
        SaatDilimi dilim(d.tz);
        const QDateTime t = DaysSince1899ToQDateTime(d.gun);
        ASSERT_TRUE(t.isValid()) << d.gun;
        EXPECT_EQ(t.toString(QStringLiteral("hh:mm  dd\\MM\\yyyy")), QLatin1String(d.beklenen)) << d.gun;
    }
    // In a zone that skips it, the time is a moment that exists: an hour before the skip's end.
    SaatDilimi dilim("Europe/Berlin");
    EXPECT_EQ(DaysSince1899ToQDateTime(45382.104166666664).toUTC(),
              QDateTime(QDate(2024, 3, 31), QTime(1, 30), Qt::UTC));
}
