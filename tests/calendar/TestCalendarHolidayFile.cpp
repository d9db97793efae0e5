/*
 * Checks how TOrvCalendar loads and saves its special days through a holiday file. The fixture
 * holds two holidays and redirects QStandardPaths and native QSettings into a temporary directory.
 * It also collects every OnError message. The tests cover missing, bad and unwritable files, the
 * case-insensitive %Default% name and where it resolves with and without an install key, and
 * reloading on Execute.
 */
#include <orvkit/calendar/OrvkitCalendar.h>
#include <orvkit/datetime/OrvkitXML.h>
#include <orvkit/framework/OrvkitRegistry.h>

#include "datetime/PrintQString.h"

#include <QDir>
#include <QFile>
#include <QSettings>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace orv {
namespace {

constexpr TDateTime kMarch10 = 45361;

/// A calendar holding two holidays, with the settings and data folders of a test.
class HolidayFileTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        // Test mode and the redirected settings path keep data-folder and registry access out of
        // the user's real locations.
        QStandardPaths::setTestModeEnabled(true);
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, dir.filePath(QStringLiteral("registry")));
        // Each holiday lists a description, a date and a non-work flag, then a second flag.
        calendar.SetSpecialDays({{QStringLiteral("One"), kMarch10, true, false},
                                 {QStringLiteral("Two"), kMarch10 + 5, false, false}});
        calendar.OnError = [this](QObject*, const QString& message) { errors << message; };
    }
    void TearDown() override { QStandardPaths::setTestModeEnabled(false); }
    QString Path(const char* name) const { return dir.filePath(QLatin1String(name)); }
    void Write(const QString& path, const QByteArray& bytes)
    {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }

    QTemporaryDir dir;
    TOrvCalendar calendar;
    QStringList errors;
};

// A missing file is not an error. Loading fails quietly and keeps both days, and saving creates a
// file that reads back with both.
TEST_F(HolidayFileTest, AMissingFileKeepsTheListAndSavingCreatesIt)
{
    const QString path = Path("new-name.xml");
    calendar.SetSpecialFile(path);
    EXPECT_EQ(calendar.SpecialDayCount(), 2);
    EXPECT_FALSE(calendar.LoadSpecialDays());
    EXPECT_EQ(calendar.SpecialDayCount(), 2);
    ASSERT_TRUE(calendar.SaveSpecialDays());
    TOrvHolidayList back;
    EXPECT_TRUE(LoadHolidays(back, path));
    EXPECT_EQ(back.size(), 2u);
    EXPECT_TRUE(errors.isEmpty());
}

// The file lists Late before Early, and loading replaces the list sorted by date, so Early comes
// first with its non-work flag.
TEST_F(HolidayFileTest, AnExistingFileReplacesTheListSorted)
{
    const QString path = Path("holidays.xml");
    SaveHolidays({{QStringLiteral("Late"), kMarch10 + 40, false, false}, {QStringLiteral("Early"), kMarch10 - 3, true, false}},
                 path);
    calendar.SetSpecialFile(path);
    ASSERT_EQ(calendar.SpecialDayCount(), 2);
    EXPECT_EQ(calendar.GetSpecialDayDesc(0), QStringLiteral("Early"));
    EXPECT_TRUE(calendar.GetSpecialDayNonWork(0));
}

struct BadFileCase {
    const char* name;
    QByteArray content; // empty: a folder stands where the file should be
};

class BadHolidayFileTest : public HolidayFileTest, public ::testing::WithParamInterface<BadFileCase> {};

// Setting the file loads it and fails once, and the explicit load fails again. That gives two
// OnError messages and two signals, while the list keeps its two days and LastError names the
// file.
TEST_P(BadHolidayFileTest, KeepsWhatItHadAndSaysSo)
{
    const BadFileCase& c = GetParam();
    const QString path = Path("bad.xml");
    if (c.content.isEmpty())
        ASSERT_TRUE(QDir(dir.path()).mkdir(QStringLiteral("bad.xml")));
    else
        Write(path, c.content);
    QSignalSpy signalled(&calendar, &TOrvCalendar::errorOccurred);
    calendar.SetSpecialFile(path);
    EXPECT_EQ(calendar.SpecialDayCount(), 2) << c.name;
    EXPECT_EQ(calendar.GetSpecialDayDesc(1), QStringLiteral("Two"));
    EXPECT_FALSE(calendar.LoadSpecialDays());
    ASSERT_EQ(errors.size(), 2) << c.name;
    EXPECT_EQ(signalled.count(), 2);
    EXPECT_FALSE(calendar.LastError().isEmpty());
    EXPECT_TRUE(calendar.LastError().contains(QStringLiteral("bad.xml"))) << calendar.LastError().toStdString();
}

INSTANTIATE_TEST_SUITE_P(
    Files, BadHolidayFileTest,
    ::testing::Values(BadFileCase{"unreadable (a folder)", QByteArray()},
                      BadFileCase{"binary junk", QByteArray("\x00\xff\xfe junk \x01<<<", 14)},
                      BadFileCase{"XML of something else", QByteArray("<?xml version=\"1.0\"?>\n<Other><A>1</A></Other>\n")}),
    [](const auto& info) { return "Case" + std::to_string(info.index); });

// The folders in the path do not exist, so saving fails, reports one error and leaves the list
// untouched.
TEST_F(HolidayFileTest, AnUnwritableFileIsReported)
{
    calendar.SetSpecialFile(Path("nowhere/at/all.xml"));
    EXPECT_FALSE(calendar.SaveSpecialDays());
    EXPECT_EQ(errors.size(), 1);
    EXPECT_EQ(calendar.SpecialDayCount(), 2);
}

// Any spelling of %default% is stored as %Default%. SetSpecialFile_Default(false) cannot clear the
// flag while that name is set; only a real path clears it, and an empty name empties the list.
TEST_F(HolidayFileTest, DefaultInAnyCaseIsStoredAsDefault)
{
    for (const char* name : {"%default%", "%DEFAULT%", "%Default%"}) {
        TOrvCalendar fresh;
        fresh.SetSpecialFile(QLatin1String(name));
        EXPECT_EQ(fresh.SpecialFile(), QStringLiteral("%Default%"));
        EXPECT_TRUE(fresh.SpecialFile_Default());
        fresh.SetSpecialFile_Default(false);
        EXPECT_TRUE(fresh.SpecialFile_Default());
    }
    calendar.SetSpecialFile_Default(true);
    EXPECT_EQ(calendar.SpecialFile(), QStringLiteral("%Default%"));
    calendar.SetSpecialFile(Path("other.xml"));
    EXPECT_FALSE(calendar.SpecialFile_Default());
    calendar.SetSpecialFile(QString());
    EXPECT_EQ(calendar.SpecialDayCount(), 0);
}

TEST_F(HolidayFileTest, DefaultWithoutAnInstallKeyIsInTheApplicationsDataFolder)
{
    calendar.SetSpecialFile(QStringLiteral("%Default%"));
    const QString data = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    ASSERT_FALSE(data.isEmpty());
    EXPECT_EQ(calendar.SpecialFileName(), data + QStringLiteral("/orvholiday.xml"));
}

TEST_F(HolidayFileTest, DefaultWithAnInstallKeyIsInTheRecordedFolder)
{
    {
        // The registry object lives only in this block, so it is gone before the calendar reads
        // the key.
        TOrvRegistry key(QStringLiteral("\\Software\\Orvworks\\Orvkit2"));
        ASSERT_TRUE(key.WriteValue(QStringLiteral("Install"), QStringLiteral("XMLDir"), dir.path()));
    }
    const QString path = Path("orvholiday.xml");
    SaveHolidays({{QStringLiteral("Installed"), kMarch10, false, false}}, path);
    calendar.SetSpecialFile(QStringLiteral("%default%"));
    EXPECT_EQ(calendar.SpecialFileName(), path);
    ASSERT_EQ(calendar.SpecialDayCount(), 1);
    EXPECT_EQ(calendar.GetSpecialDayDesc(0), QStringLiteral("Installed"));
}

// The file gains a second day after the first load. Execute reloads it only once RefreshSpecial is
// on.
TEST_F(HolidayFileTest, RefreshSpecialReloadsOnEachExecute)
{
    const QString path = Path("refresh.xml");
    SaveHolidays({{QStringLiteral("First"), kMarch10, false, false}}, path);
    calendar.SetSpecialFile(path);
    SaveHolidays({{QStringLiteral("First"), kMarch10, false, false}, {QStringLiteral("Second"), kMarch10 + 1, false, false}},
                 path);
    calendar.OnExecute = [](QObject*, bool& result) { result = true; };
    calendar.Execute();
    EXPECT_EQ(calendar.SpecialDayCount(), 1);
    calendar.SetRefreshSpecial(true);
    calendar.Execute();
    EXPECT_EQ(calendar.SpecialDayCount(), 2);
}

} // namespace
} // namespace orv
