/*
 * Tests parsing and formatting of dates and times as text: TextToDate and TextToTime with their
 * Def and Fmt variants, the name lookups, and the picture-driven formatters. The expectations
 * assume the fixture's clock reads 18 March 2026 and that the short date format is day-month-year.
 * Global settings are changed through TOrvScopedValue, so they are restored when each scope ends.
 * Bad input gives 0, gives a default, or raises, depending on GlobalRaiseDateErrors. Round-trip
 * loops tie the writers to the readers from 1601 to 2400.
 */
#include <orvkit/datetime/OrvkitDateFormat.h>
#include <orvkit/datetime/OrvkitDateText.h>

#include "DateTextFixture.h"

#include <cmath>
#include <random>

using namespace orv;

namespace {

// One date text and the year, month and day it must parse to.
struct DateCase {
    const char* text;
    uint16_t y, m, d;
};

// allowFirstLetter is passed to TextToTime; with it, a lone first letter of a designator, as in
// 3p, counts as pm.
struct TimeCase {
    const char* text;
    bool allowFirstLetter;
    uint16_t h, n, s, ms;
};

} // namespace

TEST_F(DateTextTest, DatesInDayMonthYearOrder)
{
    // Missing parts come from today: 25 alone is 25 March 2026, and 2512 is 25 December 2026. Six
    // digits read as ddmmyy and eight as ddmmyyyy. Two-digit 49 lands in 2049 and 50 in 1950,
    // four-digit 0099 stays year 99, and repeated, leading or trailing separators are skipped.
    const DateCase cases[] = {
        {"25", 2026, 3, 25},
        {"2512", 2026, 12, 25},
        {"25122024", 2024, 12, 25},
        {"251224", 2024, 12, 25},
        {"25 dec 24", 2024, 12, 25},
        {"25 DECEMBER 2024", 2024, 12, 25},
        {"1 sep 2025", 2025, 9, 1},
        {"Tuesday, 12 March 2024", 2024, 3, 12},
        {"tue 12/3/2024", 2024, 3, 12},
        {"24-12-49", 2049, 12, 24},
        {"24-12-50", 1950, 12, 24},
        {"24-12-00", 2000, 12, 24},
        {"24-12-0099", 99, 12, 24},
        {"  12.3.2024 ", 2024, 3, 12},
        {"12\\3\\2024", 2024, 3, 12},
        {"12, 3, 2024", 2024, 3, 12},
        {"12//3//2024", 2024, 3, 12},
        {"/12/3/2024/", 2024, 3, 12},
        {"15/3", 2026, 3, 15},
        {"1/4", 2026, 4, 1},
        {"29/2/2024", 2024, 2, 29},
        {"31/12/9999", 9999, 12, 31},
        {"1/1/1", 2001, 1, 1},
    };
    for (const DateCase& c : cases)
        EXPECT_EQ(TextToDate(QString::fromUtf8(c.text), false), D(c.y, c.m, c.d)) << c.text;
}

// A leading sign counts days from today, and a fraction adds part of a day, so +1.5 is tomorrow at
// noon.
TEST_F(DateTextTest, RelativeDatesCountFromToday)
{
    EXPECT_EQ(TextToDate(QStringLiteral("+1"), false), D(2026, 3, 19));
    EXPECT_EQ(TextToDate(QStringLiteral("-7"), false), D(2026, 3, 11));
    EXPECT_DOUBLE_EQ(TextToDate(QStringLiteral("+1.5"), false), D(2026, 3, 19) + 0.5);
    EXPECT_EQ(TextToDate(QStringLiteral(" +0 "), false), D(2026, 3, 18));
}

// With the implied-historic flag, a date later than today moves back a year. 19/3 is tomorrow and
// becomes 2025, while today's 18/3 stays in 2026.
TEST_F(DateTextTest, ImpliedHistoricMovesLaterDaysToLastYear)
{
    EXPECT_EQ(TextToDate(QStringLiteral("19/3"), true), D(2025, 3, 19));
    EXPECT_EQ(TextToDate(QStringLiteral("18/3"), true), D(2026, 3, 18));
    EXPECT_EQ(TextToDate(QStringLiteral("1/4"), true), D(2025, 4, 1));
    EXPECT_EQ(TextToDate(QStringLiteral("28/2"), true), D(2026, 2, 28));
    EXPECT_EQ(TextToDate(QStringLiteral("19/3"), false), D(2026, 3, 19));
    // TextToDateDef with these arguments leaves 19/3 in the current year.
    EXPECT_EQ(TextToDateDef(QStringLiteral("19/3"), -1), D(2026, 3, 19));
}

TEST_F(DateTextTest, TwoDigitYearModes)
{
    {
        // Historic mode allows no two-digit year after the current one: 26 stays 2026, while 27
        // becomes 1927.
        const TOrvScopedValue mode(GlobalTwoDigitYearMode, edyHistoric);
        EXPECT_EQ(TextToDate(QStringLiteral("1/1/26"), false), D(2026, 1, 1));
        EXPECT_EQ(TextToDate(QStringLiteral("1/1/27"), false), D(1927, 1, 1));
    }
    {
        const TOrvScopedValue mode(GlobalTwoDigitYearMode, edyCutOff);
        // The cut-off is the first year of the hundred-year window, so 30 maps to 1930 and 29 to
        // 2029.
        const TOrvScopedValue cutOff(GlobalTwoDigitYearCutOff, uint16_t(1930));
        EXPECT_EQ(TextToDate(QStringLiteral("1/1/30"), false), D(1930, 1, 1));
        EXPECT_EQ(TextToDate(QStringLiteral("1/1/29"), false), D(2029, 1, 1));
        EXPECT_EQ(TextToDate(QStringLiteral("30/12/0007"), false), D(7, 12, 30)) << "four digits are meant as written";
        EXPECT_EQ(TextToDate(QStringLiteral("30120007"), false), D(7, 12, 30));
        // Three digits, like four, are taken as written; only 07 goes through the window.
        EXPECT_EQ(TextToDate(QStringLiteral("30/12/007"), false), D(7, 12, 30));
        EXPECT_EQ(TextToDate(QStringLiteral("30/12/07"), false), D(2007, 12, 30));
    }
    {
        // Left to the conversion: the century that keeps the year within 50 years back.
        const TOrvScopedValue mode(GlobalTwoDigitYearMode, edyNone);
        EXPECT_EQ(TextToDate(QStringLiteral("1/1/76"), false), D(1976, 1, 1));
        EXPECT_EQ(TextToDate(QStringLiteral("1/1/75"), false), D(2075, 1, 1));
        EXPECT_EQ(TextToDate(QStringLiteral("1/1/1976"), false), D(1976, 1, 1));
    }
}

TEST_F(DateTextTest, OtherDateOrders)
{
    // From here on the order is month first, so 1225 reads as 25 December this year, and a month
    // name may lead the text.
    const TOrvScopedValue us(FormatSettings.ShortDateFormat, QStringLiteral("mm/dd/yyyy"));
    EXPECT_EQ(TextToDate(QStringLiteral("12/25/2024"), false), D(2024, 12, 25));
    EXPECT_EQ(TextToDate(QStringLiteral("1225"), false), D(2026, 12, 25));
    EXPECT_EQ(TextToDate(QStringLiteral("12252024"), false), D(2024, 12, 25));
    EXPECT_EQ(TextToDate(QStringLiteral("Dec 25, 2024"), false), D(2024, 12, 25));
    EXPECT_EQ(TextToDate(QStringLiteral("3/19"), true), D(2025, 3, 19));
    // TextToDateFmt follows its own picture rather than the short date format. This includes the
    // eight-digit form and a text with no year.
    EXPECT_EQ(TextToDateFmt(QStringLiteral("2024-12-25"), QStringLiteral("yyyy-mm-dd")), D(2024, 12, 25));
    EXPECT_EQ(TextToDateFmt(QStringLiteral("20241225"), QStringLiteral("yyyy-mm-dd")), D(2024, 12, 25));
    EXPECT_EQ(TextToDateFmt(QStringLiteral("12-25"), QStringLiteral("yyyy-mm-dd")), D(2026, 12, 25));
    EXPECT_EQ(TextToDateFmt(QStringLiteral("25.12.2024"), QStringLiteral("dd.mm.yyyy")), D(2024, 12, 25));
    EXPECT_EQ(TextToDateFmtDef(QStringLiteral(""), QStringLiteral("dd.mm.yyyy"), 7), 7);
    // The Fmt calls must leave the global short date format as it was set.
    EXPECT_EQ(FormatSettings.ShortDateFormat, QStringLiteral("mm/dd/yyyy"));
}

TEST_F(DateTextTest, DateOrderOfPictures)
{
    const struct {
        const char* picture;
        uint16_t order;
    } cases[] = {{"dd/mm/yyyy", 0}, {"mm/dd/yyyy", 1}, {"yyyy-mm-dd", 2}, {"dddd, d mmmm yyyy", 0},
                 {"ddd mm/dd", 1},   {"dddd yyyy", 2},  {"ee/mm/dd", 2},   {"hh:nn", 0}, {"", 0}, {"M/d/y", 1}};
    // Orders are 0 for day first, 1 for month first and 2 for year first. Runs of ddd or dddd name
    // the weekday and do not count, so ddd mm/dd is month first. A picture with no date letters
    // gives 0, and upper-case letters count like lower-case ones.
    for (const auto& c : cases)
        EXPECT_EQ(DateOrderOf(QString::fromLatin1(c.picture)), c.order) << c.picture;
}

TEST_F(DateTextTest, BadDatesGiveZeroOrRaise)
{
    const char* bad[] = {"32/1/2024", "29/2/2023", "1/13/2024", "0/1/2024", "abc", "1/2/3/4", "12/ab/2024",
                         "25 foo 2024", "123", "99999999999", "1/1/100000", "+1e9", "-1e300", "12:30",
                         "\xd9\xa3/\xd9\xa3/\xd9\xa2\xd9\xa0\xd9\xa2\xd9\xa4", "0/0", "31/4"};
    for (const char* text : bad) {
        // The leading space is part of the typed text, so the error message must quote it
        // unchanged.
        const QString typed = QStringLiteral(" ") + QString::fromUtf8(text);
        {
            const TOrvScopedValue raise(GlobalRaiseDateErrors, false);
            EXPECT_EQ(TextToDate(typed, false), 0) << text;
            EXPECT_EQ(TextToDateDef(typed, 42), 42) << text;
        }
        const TOrvScopedValue raise(GlobalRaiseDateErrors, true);
        EXPECT_EQ(ErrorOf([&] { TextToDate(typed, true); }), QStringLiteral("Invalid Date - ") + typed) << text;
        // With raising on, even the Def variant raises instead of returning its default.
        EXPECT_EQ(ErrorOf([&] { TextToDateDef(typed, 42); }), QStringLiteral("Invalid Date - ") + typed) << text;
    }
}

TEST_F(DateTextTest, EmptyDatesGiveZeroOrTheDefault)
{
    const TOrvScopedValue raise(GlobalRaiseDateErrors, true);
    // Empty or blank text is no error even with raising on. It gives 0, or the default from
    // TextToDateDef.
    EXPECT_EQ(TextToDate(QString(), false), 0);
    EXPECT_EQ(TextToDate(QStringLiteral("   "), true), 0);
    EXPECT_EQ(TextToDate(QStringLiteral("//"), false), 0);
    EXPECT_EQ(TextToDateDef(QStringLiteral(" "), 42), 42);
    EXPECT_EQ(TextToDateDef(QStringLiteral("./,"), 42), 0); // separators only: nothing to read
}

TEST_F(DateTextTest, EightDigitDates)
{
    EXPECT_EQ(YYYYMMDDToDate(QStringLiteral("20240315")), D(2024, 3, 15));
    EXPECT_EQ(YYYYMMDDToDate(QStringLiteral(" 20240315 ")), D(2024, 3, 15));
    // Only exactly eight digits, after trimming, are read. Every failure raises with the bare
    // message, without the text.
    for (const char* text : {"2024031", "", "20241301", "20230229", "abcdefgh", "00000000", "-2024-01"})
        EXPECT_EQ(ErrorOf([&] { YYYYMMDDToDate(QString::fromLatin1(text)); }), QStringLiteral("Invalid Date")) << text;
    // A step of 53 days cycles through every weekday and many days of the month, checking that the
    // writer and reader agree from 1601 to 2400.
    for (TDateTime day = D(1601, 1, 1); day <= D(2400, 12, 31); day += 53)
        ASSERT_EQ(YYYYMMDDToDate(DateToYYYYMMDD(day)), day);
}

TEST_F(DateTextTest, DatesReadBackWhatTheyWrite)
{
    // Each day, written as short, long and abbreviated-month text, must parse back to the same
    // day, so the parser accepts whatever these formatters produce.
    for (TDateTime day = D(1601, 1, 1); day <= D(2400, 12, 31); day += 37) {
        ASSERT_EQ(TextToDate(DateToText(day), false), day) << DateToText(day).toStdString();
        ASSERT_EQ(TextToDate(DateToFormatText(QStringLiteral("dddd, d mmmm yyyy"), day), false), day);
        ASSERT_EQ(TextToDate(DateToFormatText(QStringLiteral("d mmm yyyy"), day), false), day);
    }
}

TEST_F(DateTextTest, MonthAndDayNames)
{
    const struct {
        const char* text;
        uint16_t month, day;
    } cases[] = {{"J", 1, 0},      {"Ju", 6, 0},     {"jul", 7, 0},  {"S", 9, 1},   {"sept", 9, 0},
                 {"SEPTEMBER", 9, 0}, {"Januaryx", 0, 0}, {"", 0, 0}, {"x", 0, 0},    {"T", 0, 3},
                 {"Th", 0, 5},     {"sunday", 0, 1}, {"sat", 0, 7}, {"M", 3, 2},   {"Mo", 0, 2}};
    // Names match by prefix and the earliest match wins: J is January, Ju June, M both March and
    // Monday, T Tuesday. A text longer than any name, such as Januaryx, matches nothing. Days
    // count from Sunday as 1 to Saturday as 7.
    for (const auto& c : cases) {
        EXPECT_EQ(MonthFromName(QString::fromLatin1(c.text)), c.month) << c.text;
        EXPECT_EQ(DayFromName(QString::fromLatin1(c.text)), c.day) << c.text;
    }
}

TEST_F(DateTextTest, TimesInEveryTypedForm)
{
    // Four digits read as hhmm and six as hhmmss, and hour 24 wraps to 0. A fourth field or a dot
    // gives a fraction of a second, cut to milliseconds: .9999 gives 999 and :5 gives 500. 12 am
    // is midnight and 12 pm is noon.
    const TimeCase cases[] = {
        {"1030", false, 10, 30, 0, 0},       {"103045", false, 10, 30, 45, 0},    {"24:15", false, 0, 15, 0, 0},
        {"24", false, 0, 0, 0, 0},           {"2430", false, 0, 30, 0, 0},        {"3 pm", false, 15, 0, 0, 0},
        {"3 p.m.", false, 15, 0, 0, 0},      {"3 p.m", false, 15, 0, 0, 0},       {"3PM", false, 15, 0, 0, 0},
        {"3p", true, 15, 0, 0, 0},           {"3 p.m.", true, 15, 0, 0, 0},       {"3 a.m.", true, 3, 0, 0, 0},
        {"3a", true, 3, 0, 0, 0},            {"12 am", false, 0, 0, 0, 0},        {"12 pm", false, 12, 0, 0, 0},
        {"12:30 AM", false, 0, 30, 0, 0},    {"10.30", false, 10, 30, 0, 0},      {"10,30", false, 10, 30, 0, 0},
        {"9:5", false, 9, 5, 0, 0},          {"10:", false, 10, 0, 0, 0},         {"10:30:45:5", false, 10, 30, 45, 500},
        {"10:30:45.25", false, 10, 30, 45, 250}, {"10:30:45.", false, 10, 30, 45, 0}, {" 7 : 05 ", false, 7, 5, 0, 0},
        {"23:59:59.9999", false, 23, 59, 59, 999}, {"0", false, 0, 0, 0, 0},
    };
    for (const TimeCase& c : cases)
        EXPECT_DOUBLE_EQ(TextToTime(QString::fromLatin1(c.text), c.allowFirstLetter), MakeTime(c.h, c.n, c.s, c.ms))
            << c.text;
}

TEST_F(DateTextTest, TimesWithTheLocalesOwnDesignators)
{
    // This copy of the settings has other designators. English am and pm are still accepted beside
    // them. With both designators cleared, 3 pm still reads when the first-letter flag is set.
    TOrvFormatSettings german = FormatSettings;
    german.TimeAMString = QStringLiteral("vorm.");
    german.TimePMString = QStringLiteral("nachm.");
    const TOrvScopedValue settings(FormatSettings, german);
    EXPECT_DOUBLE_EQ(TextToTime(QStringLiteral("3 nachm."), false), MakeTime(15, 0, 0, 0));
    EXPECT_DOUBLE_EQ(TextToTime(QStringLiteral("3 n"), true), MakeTime(15, 0, 0, 0));
    EXPECT_DOUBLE_EQ(TextToTime(QStringLiteral("3 pm"), false), MakeTime(15, 0, 0, 0));
    german.TimeAMString.clear();
    german.TimePMString.clear();
    const TOrvScopedValue none(FormatSettings, german);
    EXPECT_DOUBLE_EQ(TextToTime(QStringLiteral("3 pm"), true), MakeTime(15, 0, 0, 0));
}

TEST_F(DateTextTest, BadTimesGiveZeroTheDefaultOrRaise)
{
    // The bad times include hour 25, minute and second 60, 13 with pm, three bare digits, and 3p
    // without the first-letter flag.
    for (const char* text : {"25:00", "10:60", "10:30:60", "13 pm", "abc", "10::30", "245", "1:2:3:4:5", "3p",
                             "-1:00", "10:30 xyz", "99999999999:00", "10:30:45.x"}) {
        const QString typed = QString::fromLatin1(text);
        {
            const TOrvScopedValue raise(GlobalRaiseDateErrors, false);
            EXPECT_EQ(TextToTime(typed, false), 0) << text;
            EXPECT_EQ(TextToTimeDef(typed, false, 0.25), 0.25) << text;
        }
        const TOrvScopedValue raise(GlobalRaiseDateErrors, true);
        EXPECT_EQ(ErrorOf([&] { TextToTime(typed, false); }), QStringLiteral("Invalid Time - ") + typed) << text;
    }
    const TOrvScopedValue raise(GlobalRaiseDateErrors, true);
    // Blank text is no error even with raising on, and TextToTimeDef gives its default for it.
    EXPECT_EQ(TextToTime(QStringLiteral("  "), false), 0);
    EXPECT_EQ(TextToTimeDef(QString(), false, 0.25), 0.25);
    EXPECT_EQ(TextToTimeDef(QStringLiteral("pm"), false, 0.25), 0); // nothing left to read
}

TEST_F(DateTextTest, PicturesUseTheConventionalLetters)
{
    const TDateTime value = D(2024, 3, 5) + MakeTime(14, 7, 9, 45); // a Tuesday
    // mm right after an hour means minutes; otherwise it means the month. z gives milliseconds
    // unpadded and zzz pads them to three digits. AM/PM switches to a 12-hour clock, and the
    // picture's case sets the designator's case. Quoted text is copied as is, and an unclosed
    // quote copies the rest. ddddd, dddddd, c, t and tt expand to the short and long date and time
    // forms.
    const struct {
        const char* picture;
        const char* text;
    } cases[] = {
        {"d/m/yy", "5/3/24"},
        {"dd/mm/yyyy", "05/03/2024"},
        {"DD/MM/YYYY", "05/03/2024"},
        {"ddd dddd", "Tue Tuesday"},
        {"mmm mmmm", "Mar March"},
        {"hh:mm:ss", "14:07:09"},
        {"h:m", "14:7"},
        {"mm/dd hh:mm", "03/05 14:07"},
        {"h:n:s.z", "14:7:9.45"},
        {"zzz", "045"},
        {"hh:nn AM/PM", "02:07 PM"},
        {"h:nn am/pm", "2:07 pm"},
        {"h A/P", "2 P"},
        {"h ampm", "2 PM"},
        {"yyyy-mm-dd'T'hh:nn", "2024-03-05T14:07"},
        {"\"day\" d", "day 5"},
        {"'unclosed d", "unclosed d"},
        {"ddddd", "05/03/2024"},
        {"dddddd", "Tuesday, 5 March 2024"},
        {"c", "05/03/2024 14:07:09"},
        {"t", "14:07"},
        {"tt", "14:07:09"},
        {"yyyymmdd", "20240305"},
        {"dd.mm.yyyy", "05.03.2024"},
        {"[dd]", "[05]"},
        {"", ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(DateToFormatText(QString::fromLatin1(c.picture), value), QString::fromLatin1(c.text)) << c.picture;
    // With no time part, c gives only the date.
    EXPECT_EQ(DateToFormatText(QStringLiteral("c"), D(2024, 3, 5)), QStringLiteral("05/03/2024"));
    // On the 12-hour clock, half past midnight is 12:30 AM and noon is 12:00 PM.
    EXPECT_EQ(TimeToFormatText(QStringLiteral("h:nn AM/PM"), MakeTime(0, 30, 0, 0)), QStringLiteral("12:30 AM"));
    EXPECT_EQ(TimeToFormatText(QStringLiteral("h:nn AM/PM"), MakeTime(12, 0, 0, 0)), QStringLiteral("12:00 PM"));
    // A designator placed before the hour leaves the hour in 24-hour form.
    EXPECT_EQ(TimeToFormatText(QStringLiteral("AM/PM h:nn"), MakeTime(13, 0, 0, 0)), QStringLiteral("PM 13:00"));

    // The slash and colon in a picture stand for the locale's date and time separators.
    TOrvFormatSettings dashed = FormatSettings;
    dashed.DateSeparator = u'-';
    dashed.TimeSeparator = u'.';
    const TOrvScopedValue settings(FormatSettings, dashed);
    EXPECT_EQ(DateToFormatText(QStringLiteral("dd/mm hh:nn"), value), QStringLiteral("05-03 14.07"));
}

TEST_F(DateTextTest, ShortTextsAndBlanks)
{
    const TDateTime value = D(2024, 3, 5) + MakeTime(9, 5, 0, 0);
    EXPECT_EQ(DateToText(value), QStringLiteral("05/03/2024"));
    EXPECT_EQ(TimeToShortText(value), QStringLiteral("9:05"));
    EXPECT_EQ(DateTimeToText(value), QStringLiteral("05/03/2024 9:05"));
    EXPECT_EQ(DateToYYYYMMDD(value), QStringLiteral("20240305"));
    EXPECT_EQ(TimeToShortText(0), QStringLiteral("0:00"));
    EXPECT_EQ(TimeToShortText(0.99999999999), QStringLiteral("0:00")); // rounds to the next midnight
    // Day 0 is 30 December 1899, and -1.25 shows the day before, 29 December.
    EXPECT_EQ(DateToText(0), QStringLiteral("30/12/1899"));
    EXPECT_EQ(DateToText(-1.25), QStringLiteral("29/12/1899"));

    // With blanking on, values at or very near zero give empty text: 1e-9 counts as zero, but one
    // whole day does not.
    const TOrvScopedValue blank(GlobalBlankWhenZero, true);
    EXPECT_EQ(DateToText(0), QString());
    EXPECT_EQ(DateToText(1e-9), QString());
    EXPECT_EQ(DateToText(1), QStringLiteral("31/12/1899"));
    EXPECT_EQ(TimeToShortText(0), QString());
    EXPECT_EQ(TimeToShortText(1), QStringLiteral("0:00"));
    EXPECT_EQ(DateTimeToText(0), QString());
    // 0.0000005 of a day is about 43 ms and gives empty text. 0.000002 is about 173 ms and shows
    // as 00:00.
    EXPECT_EQ(TimeToFormatText(QStringLiteral("hh:nn"), 0.0000005), QString());
    EXPECT_EQ(TimeToFormatText(QStringLiteral("hh:nn"), 0.000002), QStringLiteral("00:00"));
}

TEST_F(DateTextTest, ValuesThatAreNoDateFormatAsEmptyOrRaise)
{
    // NaN, infinity and day numbers of ten million either way are no date. They give empty text,
    // or raise when GlobalRaiseDateErrors is on.
    for (const double bad : {std::nan(""), 1e7, -1e7, double(INFINITY)}) {
        {
            const TOrvScopedValue raise(GlobalRaiseDateErrors, false);
            EXPECT_EQ(DateToText(bad), QString()) << bad;
            EXPECT_EQ(TimeToShortText(bad), QString()) << bad;
            EXPECT_EQ(TimeToFormatText(QStringLiteral("hh:nn"), bad), QString()) << bad;
        }
        const TOrvScopedValue raise(GlobalRaiseDateErrors, true);
        EXPECT_EQ(ErrorOf([&] { DateToText(bad); }), QStringLiteral("Invalid Date/Time")) << bad;
        EXPECT_EQ(ErrorOf([&] { DateToYYYYMMDD(bad); }), QStringLiteral("Invalid Date/Time")) << bad;
    }
    // A short date format that names itself stops instead of recursing for ever.
    const TOrvScopedValue picture(FormatSettings.ShortDateFormat, QStringLiteral("ddddd"));
    EXPECT_EQ(DateToText(D(2024, 3, 5)), QString());
}

TEST_F(DateTextTest, RandomTextGivesADateTheFallbackOrTheDocumentedError)
{
    // The alphabet holds digits, separators, and fragments of designators and names, plus three
    // non-ASCII characters. One of these lies outside the basic plane and takes two UTF-16 units,
    // which random picks can split.
    const QString alphabet = QStringLiteral("0123456789//--..,, :+apmAPMdecDECsepTuesdayMarch\\x\u00e9\u0663\U0001F600");
    // A fixed seed makes any failure repeatable.
    std::mt19937 random(2026);
    for (int round = 0; round < 20000; ++round) {
        QString text;
        // Each text has 0 to 13 characters.
        for (int n = int(random() % 14); n > 0; --n)
            text += alphabet.at(qsizetype(random() % uint32_t(alphabet.size())));
        {
            const TOrvScopedValue raise(GlobalRaiseDateErrors, false);
            const TDateTime date = TextToDate(text, round % 2 == 0);
            // A date is either 0 or a day in the supported range. The bound MaxDateDay + 1 leaves
            // room for a time of day on the last day.
            ASSERT_TRUE(date == 0 || (date >= MinDateDay && date < MaxDateDay + 1)) << text.toStdString();
            const TDateTime time = TextToTime(text, round % 3 == 0);
            ASSERT_TRUE(time >= 0 && time < 1) << text.toStdString();
        }
        const TOrvScopedValue raise(GlobalRaiseDateErrors, true);
        const std::optional<QString> dateError = ErrorOf([&] { TextToDate(text, false); });
        // value_or turns "no error" into the expected message, so only an error with a different
        // message fails.
        ASSERT_EQ(dateError.value_or(QStringLiteral("Invalid Date - ") + text), QStringLiteral("Invalid Date - ") + text);
        const std::optional<QString> timeError = ErrorOf([&] { TextToTime(text, true); });
        ASSERT_EQ(timeError.value_or(QStringLiteral("Invalid Time - ") + text), QStringLiteral("Invalid Time - ") + text);
    }
}
