// The parts of reading calendars on the network that need no server: addresses, .netrc
// entries, multistatus answers and the one calendar made of a collection's resources.

#include "calendar/ical/icalendar.h"
#include "calendar/ical/icsreader.h"
#include "sources/caldav.h"
#include "sources/calendaraddress.h"
#include "sources/credentials.h"

#include <gtest/gtest.h>

using namespace std::chrono;

namespace {

struct AddressRow
{
    const char *name;
    const char *written;
    const char *fetched;   // empty when refused
    bool calDav;
    bool plainHttp;
    const char *shown;
};

TEST(CalendarAddressTest, schemesAreReadAsWritten)
{
    const AddressRow rows[] = {
        {"https_file", "https://example.org/school.ics", "https://example.org/school.ics", false, false, "https://example.org/school.ics"},
        {"webcal_is_https", "webcal://example.org/club.ics", "https://example.org/club.ics", false, false, "webcal://example.org/club.ics"},
        {"http_written", "http://example.org/a.ics", "http://example.org/a.ics", false, true, "http://example.org/a.ics"},
        {"caldav_https", "caldav+https://dav.example.org/cal/anna/family/", "https://dav.example.org/cal/anna/family/", true, false,
         "caldav+https://dav.example.org/cal/anna/family/"},
        {"caldav_http_port", "CalDAV+HTTP://127.0.0.1:5232/anna/x/", "http://127.0.0.1:5232/anna/x/", true, true,
         "caldav+http://127.0.0.1:5232/anna/x/"},
        {"user_kept_unshown", "https://anna@example.org/a.ics", "https://anna@example.org/a.ics", false, false, "https://example.org/a.ics"},
        {"password_refused", "https://anna:hunter2@example.org/a.ics", "", false, false, "https://example.org/a.ics"},
        {"ftp_refused", "ftp://example.org/a.ics", "", false, false, "ftp://example.org/a.ics"},
        {"no_host", "https:///a.ics", "", false, false, "https:///a.ics"},
    };
    for (const AddressRow &row : rows) {
        SCOPED_TRACE(row.name);
        const CalendarAddress address = parseCalendarAddress(QString::fromLatin1(row.written));
        EXPECT_EQ(address.url.toString(), QString::fromLatin1(row.fetched));
        EXPECT_EQ(address.problem.isEmpty(), *row.fetched != '\0') << qPrintable(address.problem);
        EXPECT_FALSE(address.problem.contains(QLatin1String("hunter2")));
        EXPECT_EQ(address.shown, QString::fromLatin1(row.shown));
        if (address.problem.isEmpty()) {
            EXPECT_EQ(address.kind == CalendarAddress::Kind::CalDav, row.calDav);
            EXPECT_EQ(address.plainHttp, row.plainHttp);
        }
    }
}

TEST(CalendarAddressTest, onlyAddressesAreFetched)
{
    for (const char *address : {"https://a.b/c.ics", "WEBCAL://a.b/c", "http://a.b/", "caldav+https://a.b/c/", "caldav+http://a.b/c/"})
        EXPECT_TRUE(isCalendarAddress(QString::fromLatin1(address))) << address;
    for (const char *file : {"school.ics", "/home/anna/https/school.ics", "C:/cal.ics", "file:///tmp/a.ics", "https:/a.b/c.ics"})
        EXPECT_FALSE(isCalendarAddress(QString::fromLatin1(file))) << file;
}

TEST(NetrcTest, entryOfTheServerOrTheDefault)
{
    const QByteArray netrc = "machine a.example login anna password one\n"
                             "machine b.example\n  login bob\n  password two\n"
                             "machine b.example login carl password three\n"
                             "default login guest password anonymous\n";
    struct Row
    {
        const char *host;
        const char *user;
        const char *expected;  // "user/password", or empty for none
    } rows[] = {{"a.example", "", "anna/one"},      {"B.EXAMPLE", "", "bob/two"},   {"b.example", "carl", "carl/three"},
                {"c.example", "", "guest/anonymous"}, {"a.example", "zoe", ""}};
    for (const Row &row : rows) {
        SCOPED_TRACE(row.host);
        const std::optional<Credentials> found = netrcCredentials(netrc, QString::fromLatin1(row.host), QString::fromLatin1(row.user));
        EXPECT_EQ(found ? found->user + QLatin1Char('/') + found->password : QString(), QString::fromLatin1(row.expected));
    }
    EXPECT_FALSE(netrcCredentials("machine a.example login anna password one", QStringLiteral("b.example"), {}));
}

TEST(CommandLineCredentialsTest, environmentIsForTheWrittenServerOnly)
{
    CommandLineCredentials credentials({}, QStringLiteral("anna"), QStringLiteral("pw"));
    const QUrl written(QStringLiteral("https://dav.example.org/cal/"));
    EXPECT_TRUE(credentials.credentialsFor(QUrl(QStringLiteral("https://dav.example.org/other/")), written));
    EXPECT_FALSE(credentials.credentialsFor(QUrl(QStringLiteral("https://elsewhere.example/cal/")), written));
    EXPECT_FALSE(credentials.credentialsFor(QUrl(QStringLiteral("https://dav.example.org:8443/cal/")), written));
}

TEST(MultistatusTest, propertiesOfSuccessfulPropstatsOnly)
{
    const QByteArray xml = R"(<?xml version="1.0"?>
<d:multistatus xmlns:d="DAV:" xmlns:c="urn:ietf:params:xml:ns:caldav" xmlns:cs="http://calendarserver.org/ns/">
 <d:response><d:href>/dav/anna/family/</d:href>
  <d:propstat><d:prop><d:resourcetype><d:collection/><c:calendar/></d:resourcetype>
   <d:displayname>Family &amp; friends</d:displayname><cs:getctag>"42"</cs:getctag></d:prop>
   <d:status>HTTP/1.1 200 OK</d:status></d:propstat>
  <d:propstat><d:prop><d:current-user-principal><d:href>/wrong/</d:href></d:current-user-principal></d:prop>
   <d:status>HTTP/1.1 404 Not Found</d:status></d:propstat>
 </d:response>
 <d:response><d:href>/dav/anna/family/a%20b.ics</d:href>
  <d:propstat><d:prop><c:calendar-data>BEGIN:VCALENDAR&#13;
END:VCALENDAR&#13;
</c:calendar-data></d:prop><d:status>HTTP/1.1 200 OK</d:status></d:propstat>
 </d:response>
</d:multistatus>)";
    const Multistatus parsed = parseMultistatus(xml, QUrl(QStringLiteral("https://dav.example.org/dav/anna/family/")));
    ASSERT_TRUE(parsed.problem.isEmpty()) << qPrintable(parsed.problem);
    ASSERT_EQ(parsed.resources.size(), 2);
    EXPECT_EQ(parsed.resources[0].href, QStringLiteral("https://dav.example.org/dav/anna/family/"));
    EXPECT_TRUE(parsed.resources[0].isCalendar);
    EXPECT_EQ(parsed.resources[0].displayName, QStringLiteral("Family & friends"));
    EXPECT_EQ(parsed.resources[0].collectionTag, QByteArray("\"42\""));
    EXPECT_TRUE(parsed.resources[0].principal.isEmpty());
    EXPECT_EQ(parsed.resources[1].href, QStringLiteral("https://dav.example.org/dav/anna/family/a%20b.ics"));
    EXPECT_EQ(parsed.resources[1].calendarData, QByteArray("BEGIN:VCALENDAR\r\nEND:VCALENDAR\r\n"));
}

TEST(MultistatusTest, brokenAnswersSayWhere)
{
    const struct
    {
        const char *name;
        QByteArray xml;
        const char *problem;
    } rows[] = {
        {"unclosed", "<multistatus xmlns=\"DAV:\"><response>\n<href>/a</href>", "line 2, column 15: "},
        {"mismatched", "<multistatus xmlns=\"DAV:\"></response>", "line 1, column 37: Opening and ending tag mismatch"},
        {"html", "<html><body>Server error</body></html>", "the answer is not a WebDAV multistatus"},
        {"empty", " \r\n", "the answer is empty"},
    };
    for (const auto &row : rows) {
        SCOPED_TRACE(row.name);
        const Multistatus parsed = parseMultistatus(row.xml, QUrl(QStringLiteral("https://h/")));
        EXPECT_TRUE(parsed.problem.startsWith(QString::fromLatin1(row.problem))) << qPrintable(parsed.problem);
        EXPECT_TRUE(parsed.resources.isEmpty());
    }
}

TEST(EventQueryTest, asksForTheDaysGivenInUtc)
{
    // A page from August 2027 to July 2028: the end is the midnight after the last day.
    const QByteArray query = eventQuery(sys_days{2027y / August / 1}, sys_days{2028y / July / 31});
    EXPECT_TRUE(query.contains("<C:time-range start=\"20270801T000000Z\" end=\"20280801T000000Z\"/>")) << query.constData();
    EXPECT_TRUE(query.contains("<C:comp-filter name=\"VEVENT\">"));
}

TEST(MergeCalendarsTest, oneCalendarWithEachZoneOnce)
{
    const QByteArray zone = "BEGIN:VTIMEZONE\nTZID:Europe/Paris\nBEGIN:STANDARD\nDTSTART:19701025T030000\n"
                            "TZOFFSETFROM:+0200\nTZOFFSETTO:+0100\nEND:STANDARD\nEND:VTIMEZONE\n";
    const auto resource = [&](const char *uid, const char *date, const QByteArray &extra) {
        DavResource r;
        r.calendarData = "BEGIN:VCALENDAR\nVERSION:2.0\nPRODID:x\n" + extra + zone + "BEGIN:VEVENT\nUID:" + uid +
                         "\nDTSTAMP:20260101T000000Z\nDTSTART;TZID=Europe/Paris:" + date + "T100000\nSUMMARY:Long summary folded\n"
                         " over two lines\nEND:VEVENT\nEND:VCALENDAR\n";
        return r;
    };
    DavResource notCalendar;
    notCalendar.calendarData = "Nothing here";
    int skipped = -1;
    const QByteArray merged = mergeCalendars({resource("a", "20270310", {}), resource("b", "20270411", "X-OTHER:1\n"), DavResource{}, notCalendar},
                                             QStringLiteral("Anna; work, home"), &skipped);
    EXPECT_EQ(skipped, 1);
    EXPECT_EQ(merged.count("BEGIN:VTIMEZONE"), 1);
    EXPECT_EQ(merged.count("BEGIN:VEVENT"), 2);
    EXPECT_FALSE(merged.contains("X-OTHER"));
    EXPECT_TRUE(merged.contains("X-WR-CALNAME:Anna\\; work\\, home\r\n"));
    EXPECT_TRUE(merged.contains("SUMMARY:Long summary folded\r\n over two lines\r\n"));

    // The independent check: the reader takes it as one calendar of both events.
    const IcsReadResult read = parseIcsDays(merged, QStringLiteral("merged"), 2027);
    ASSERT_TRUE(read.ok) << qPrintable(read.error);
    EXPECT_EQ(read.calendarName, QStringLiteral("Anna; work, home"));
    ASSERT_EQ(read.days.size(), 2u);
    EXPECT_EQ(read.days[0].date, 2027y / March / 10);
    EXPECT_EQ(read.days[1].summary, QStringLiteral("Long summary foldedover two lines"));
}

} // namespace
