/*
 * Builds TOrvTimeZoneInfo records from the POSIX TZ rules in the footers of the system's zone
 * files, then formats, sorts and looks them up. ReadTimeZone reads a footer with ReadTZifFooter,
 * parses it with ParsePosixTZ and hands it to TimeZoneFromPosixRule. That function rounds the
 * offsets to minute biases and turns each rule date into a SYSTEMTIME through RuleDate and
 * PlaceMovedDate. ReadTimeZones does this for each id that ZoneInfoIds lists and sorts the result
 * by Bias. SharedTimeZones keeps that list under a mutex, keyed by folder and modification time.
 */
#include <orvkit/datetime/OrvkitTimeZones.h>

#include <orvkit/core/OrvkitFormatSettings.h>
#include <orvkit/datetime/OrvkitDateTime.h>
#include <orvkit/datetime/OrvkitPosixTZ.h>

#include <QCoreApplication>
#include <QDateTime>
#include <QFileInfo>
#include <QMutex>
#include <algorithm>
#include <cstdlib>
#include <iterator>
#include <utility>

namespace orv {

namespace {

// Indexed by a yearly rule's week 1..4; the fifth entry, "Last", stands for week 5 and for any
// other value in TimeZoneTransitionText, and the static_assert keeps that index in range.
constexpr const char* kOrdinals[] = {
    QT_TRANSLATE_NOOP("OrvkitTimeZones", "1st"),
    QT_TRANSLATE_NOOP("OrvkitTimeZones", "2nd"),
    QT_TRANSLATE_NOOP("OrvkitTimeZones", "3rd"),
    QT_TRANSLATE_NOOP("OrvkitTimeZones", "4th"),
    QT_TRANSLATE_NOOP("OrvkitTimeZones", "Last"),
};
static_assert(std::size(kOrdinals) == 5);
// The spaces are part of the translatable text, so a translation can change them.
constexpr const char* kAt = QT_TRANSLATE_NOOP("OrvkitTimeZones", " at ");
constexpr const char* kOf = QT_TRANSLATE_NOOP("OrvkitTimeZones", " of ");

QString Tr(const char* text)
{
    return QCoreApplication::translate("OrvkitTimeZones", text);
}

QString TwoDigits(int value)
{
    return QStringLiteral("%1").arg(value, 2, 10, QLatin1Char('0'));
}

// Rounds toward minus infinity for a positive b, where C++ division truncates toward zero:
// FloorDiv(-1, 60) is -((1 + 59) / 60) = -1, not 0.
int32_t FloorDiv(int32_t a, int32_t b)
{
    return a >= 0 ? a / b : -((-a + b - 1) / b);
}

// Minutes of an offset in seconds, to the nearest minute.
int32_t Minutes(int32_t seconds)
{
    // Half a minute rounds up: 3630 s gives 3660 / 60 = 61, and -16200 s gives FloorDiv(-16170,
    // 60) = -270.
    return FloorDiv(seconds + 30, 60);
}

// The `week`-th (1..4, 5 the last) `weekDay` (0 = Sunday) of a month.
TDateTime NthWeekDayDate(uint16_t year, uint16_t month, int32_t week, int32_t weekDay)
{
    const TDateTime first = MakeDate(year, month, 1);
    // The minus one takes DateDayOfWeek as counting from 1 on Sunday, to match weekDay.
    const int32_t firstWeekDay = DateDayOfWeek(first) - 1;
    // March 2024 starts on a Friday (5); the second Sunday is 1 + ((0 - 5) % 7 + 7) % 7 + 7 = 10,
    // and the fifth is 31.
    int32_t day = 1 + ((weekDay - firstWeekDay) % 7 + 7) % 7 + 7 * (week - 1);
    // Week 5 means the last one, so a fifth occurrence past the month's end falls back a week to
    // the fourth.
    if (day > DaysInMonthOf(month, year))
        day -= 7;
    return first + day - 1;
}

// A time outside 0..24 hours moves a Mm.w.d date to another weekday and, in some years,
// to another week or month: Gaza's "M10.4.4/50", the Saturday after the fourth Thursday,
// is the last Saturday in six years of seven and the fourth in five. The record takes the
// week and month that name the real date most often over 28 years, a whole cycle of
// weekdays and leap years; the rule's own week and month win a tie.
void PlaceMovedDate(const TOrvPosixDate& date, int32_t dayShift, SYSTEMTIME& st)
{
    constexpr int32_t kYears = 28;
    // The weekday after the shift, kept in 0..6 for a negative shift: Thursday (4) moved two days
    // gives 6, Saturday.
    const int32_t weekDay = ((date.fWeekDay + dayShift) % 7 + 7) % 7;
    // Clamped so that every one of the 28 years, up to firstYear + 27, stays inside the calendar.
    const auto firstYear = uint16_t(std::clamp<int32_t>(TodayYear(), 2, 9999 - kYears - 1));
    TDateTime real[kYears];
    for (int32_t i = 0; i < kYears; ++i)
        real[i] = NthWeekDayDate(uint16_t(firstYear + i), uint16_t(date.fMonth), date.fWeek, date.fWeekDay) + dayShift;
    int32_t bestCount = -1;
    // The rule's own month is tried first, then the month before and the month after; because the
    // test uses a strict >, a tie between two other candidates keeps the one found first.
    for (const int32_t monthStep : {0, -1, 1}) {
        // Wraps round the year: January with a step of -1 gives (0 - 1 + 12) % 12 + 1 = 12.
        const int32_t month = (date.fMonth - 1 + monthStep + 12) % 12 + 1;
        for (int32_t week = 1; week <= 5; ++week) {
            int32_t count = 0;
            for (const TDateTime day : real)
                count += NthWeekDayDate(DateYear(day), uint16_t(month), week, weekDay) == day ? 1 : 0;
            const bool own = monthStep == 0 && week == date.fWeek;
            if (count > bestCount || (count == bestCount && own)) {
                bestCount = count;
                st.wMonth = uint16_t(month);
                st.wDay = uint16_t(week);
            }
        }
    }
    st.wDayOfWeek = uint16_t(weekDay);
}

// The SYSTEMTIME nearest to a POSIX date. Jn and n dates become this year's date.
SYSTEMTIME RuleDate(const TOrvPosixDate& date)
{
    SYSTEMTIME st;
    // Floor division keeps the remaining seconds in 0..86399: 180000 s (50 hours) gives dayShift 2
    // and 02:00:00, and -3600 s gives dayShift -1 and 23:00:00.
    const int32_t dayShift = FloorDiv(date.fTime, 86400);
    const int32_t seconds = date.fTime - dayShift * 86400;
    st.wHour = uint16_t(seconds / 3600);
    st.wMinute = uint16_t(seconds / 60 % 60);
    st.wSecond = uint16_t(seconds % 60);
    if (date.fKind == TOrvPosixDate::pdMonthWeekDay) {
        // With no day shift, the Mm.w.d fields map straight onto a yearly record, and wYear stays
        // 0.
        if (dayShift == 0) {
            st.wMonth = uint16_t(date.fMonth);
            st.wDay = uint16_t(date.fWeek);
            st.wDayOfWeek = uint16_t(date.fWeekDay);
        } else {
            PlaceMovedDate(date, dayShift, st);
        }
        return st;
    }
    // Jn and n dates get the current year and a nonzero wYear, which marks a fixed date.
    const uint16_t year = TodayYear();
    TDateTime jan1 = 0;
    if (!TryMakeDate(year, 1, 1, jan1))
        return SYSTEMTIME();
    int32_t offset = date.fDayOfYear; // days after 1 January
    if (date.fKind == TOrvPosixDate::pdJulianNoLeap)
        offset = date.fDayOfYear - 1 + (YearIsLeap(year) && date.fDayOfYear >= 60 ? 1 : 0);
    uint16_t y = 0, m = 0, d = 0;
    SplitDate(jan1 + offset + dayShift, y, m, d);
    st.wYear = y;
    st.wMonth = m;
    st.wDay = d;
    st.wDayOfWeek = uint16_t(DateDayOfWeek(jan1 + offset + dayShift) - 1);
    return st;
}

QString OffsetText(int32_t bias)
{
    // bias counts minutes west of UTC, so the text shows its negation: -600 gives "(UTC+10:00)"
    // and 210 gives "(UTC-03:30)".
    const int32_t east = -bias;
    const int32_t magnitude = std::abs(east);
    return QStringLiteral("(UTC%1%2:%3)")
        .arg(QChar(east < 0 ? u'-' : u'+'))
        .arg(TwoDigits(magnitude / 60), TwoDigits(magnitude % 60));
}

// The member pointer chooses which QString to compare; both sides are upper-cased, and the first
// match in array order wins.
int32_t FindBy(const TOrvTimeZoneArray& zones, const QString& text, QString TOrvTimeZoneInfo::*field)
{
    const QString wanted = text.toUpper();
    for (size_t i = 0; i < zones.size(); ++i)
        if ((zones[i].*field).toUpper() == wanted)
            return int32_t(i);
    return -1;
}

void Sort(TOrvTimeZoneArray& zones)
{
    // A quicksort on 1-based positions with an explicit stack of ranges, so that zones of
    // equal Bias always end up in the same order.
    auto bias = [&zones](int64_t position) { return zones[size_t(position - 1)].Bias; };
    // Starts with the single range 1..size; a range of fewer than two positions is never pushed.
    std::vector<std::pair<int64_t, int64_t>> pending{{1, int64_t(zones.size())}};
    while (!pending.empty()) {
        auto [low, high] = pending.back();
        pending.pop_back();
        do {
            int64_t i = low, j = high;
            const int32_t pivot = bias((low + high) / 2);
            do {
                // A larger Bias moves left, so the order runs from west to east.
                while (bias(i) > pivot)
                    ++i;
                while (bias(j) < pivot)
                    --j;
                if (i <= j) {
                    std::swap(zones[size_t(i - 1)], zones[size_t(j - 1)]);
                    ++i;
                    --j;
                }
            } while (i <= j);
            // The larger part is pushed and the smaller one is sorted next in this loop, which
            // keeps the stack of pending ranges shallow.
            if (j - low < high - i) {
                if (i < high)
                    pending.emplace_back(i, high);
                high = j;
            } else {
                if (low < j)
                    pending.emplace_back(low, j);
                low = i;
            }
        } while (low < high);
    }
}

} // namespace

void TimeZoneKeyNames(QStringList& names, const QString& zoneInfoDir)
{
    const QStringList ids = ZoneInfoIds(zoneInfoDir);
    if (!ids.isEmpty())
        names = ids;
}

TOrvTimeZoneInfo TimeZoneFromPosixRule(const QString& keyName, const TOrvPosixTZ& rule)
{
    TOrvTimeZoneInfo zone;
    zone.KeyName = keyName;
    // Offsets here are seconds west of UTC, as POSIX writes them, since Minutes of them becomes
    // Bias. A daylight offset larger than the standard one is therefore behind standard time:
    // "IST-1GMT0" has -3600 and 0, so it is reversed and Bias becomes 0.
    const bool reversed = rule.fHasDst && rule.fDstOffset > rule.fStdOffset;
    const int32_t winter = reversed ? rule.fDstOffset : rule.fStdOffset;
    zone.Bias = Minutes(winter);
    zone.StandardName = reversed ? rule.fDstName : rule.fStdName;
    zone.DisplayName = OffsetText(zone.Bias) + u' ' + keyName;
    if (rule.fHasDst) {
        zone.DaylightName = reversed ? rule.fStdName : rule.fDstName;
        const int32_t summer = reversed ? rule.fStdOffset : rule.fDstOffset;
        // The difference in minutes: for AEST-10AEDT, a Bias of -600 and a daylight offset of
        // -39600 s (-660 minutes) give -60.
        zone.DaylightBias = Minutes(summer) - zone.Bias;
        // When the rule is reversed, summer begins where the POSIX daylight time ends, so the two
        // dates swap as well.
        zone.DaylightDate = RuleDate(reversed ? rule.fDstEnd : rule.fDstStart);
        zone.StandardDate = RuleDate(reversed ? rule.fDstStart : rule.fDstEnd);
    }
    // The record uses daylight time only when the standard date names a month; a date that
    // RuleDate could not place leaves month 0.
    zone.UseDaylightTime = zone.StandardDate.wMonth != 0;
    return zone;
}

bool ReadTimeZone(const QString& keyName, TOrvTimeZoneInfo& zone, const QString& zoneInfoDir)
{
    // Cleared first, so that every failure leaves an empty record.
    zone = TOrvTimeZoneInfo();
    QString text;
    bool ok = false;
    ReadTZifFooter(zoneInfoDir + u'/' + keyName, text, ok);
    TOrvPosixTZ rule;
    if (!ok || !ParsePosixTZ(text, rule))
        return false;
    zone = TimeZoneFromPosixRule(keyName, rule);
    return true;
}

void ReadTimeZones(TOrvTimeZoneArray& zones, const QString& zoneInfoDir)
{
    QStringList names;
    TimeZoneKeyNames(names, zoneInfoDir);
    if (!names.isEmpty()) {
        // Each slot starts empty and stays empty when its zone cannot be read. When no ids can be
        // read, zones keeps what it held and is only sorted.
        zones.assign(size_t(names.size()), TOrvTimeZoneInfo());
        for (qsizetype i = 0; i < names.size(); ++i) {
            ReadTimeZone(names[i], zones[size_t(i)], zoneInfoDir);
        }
    }
    SortTimeZones(zones);
}

TOrvTimeZoneArray SharedTimeZones(const QString& zoneInfoDir)
{
    struct TShared {
        QMutex lock;
        QString dir;
        QDateTime stamp;
        TOrvTimeZoneArray zones;
    };
    static TShared shared;
    // A tzdata update renames its files into the folder, which moves the folder's time.
    const QDateTime stamp = QFileInfo(zoneInfoDir).lastModified();
    const QMutexLocker locker(&shared.lock);
    // An invalid time, from a missing folder or one whose time cannot be read, always forces a new
    // reading.
    if (shared.dir != zoneInfoDir || shared.stamp != stamp || !stamp.isValid()) {
        TOrvTimeZoneArray zones;
        ReadTimeZones(zones, zoneInfoDir);
        shared.zones = std::move(zones);
        shared.dir = zoneInfoDir;
        shared.stamp = stamp;
    }
    // A copy is made while the lock is held, so no caller shares the cached array.
    return shared.zones;
}

TOrvTimeZoneInfo LocalTimeZone(const QString& zoneInfoDir)
{
    QString id, text;
    SystemLocalZone(zoneInfoDir, id, text);
    TOrvPosixTZ rule;
    // A rule the parser rejects, or no rule at all, is read as UTC0.
    if (!ParsePosixTZ(text, rule))
        ParsePosixTZ(QStringLiteral("UTC0"), rule); // glibc's reading of a rule it cannot use
    // The id may be empty, and then so is KeyName.
    return TimeZoneFromPosixRule(id, rule);
}

void SortTimeZones(TOrvTimeZoneArray& zones)
{
    if (zones.size() >= 2)
        Sort(zones);
}

void TimeZoneDisplayNames(const TOrvTimeZoneArray& zones, QStringList& names)
{
    for (const TOrvTimeZoneInfo& zone : zones)
        names.append(zone.DisplayName);
}

QString TimeZoneTransitionText(const SYSTEMTIME& rule)
{
    // Keeps the month and weekday indexes into FormatSettings' name lists in range.
    if (rule.wMonth == 0 || rule.wMonth > 12 || rule.wDayOfWeek > 6)
        return QString();
    const QChar sep = FormatSettings.TimeSeparator;
    const QString time = TwoDigits(rule.wHour) + sep + TwoDigits(rule.wMinute) + sep + TwoDigits(rule.wSecond);
    const QString& month = FormatSettings.LongMonthNames[rule.wMonth - 1];
    // A nonzero year marks a fixed date, which is written as day and month.
    if (rule.wYear != 0)
        return QString::number(rule.wDay) + u' ' + month + Tr(kAt) + time;
    // wDay 2, wDayOfWeek 0 and month 3 give "2nd Sunday of March at 02:00:00"; a wDay of 5, 0 or 9
    // gives "Last".
    const QString ordinal = Tr(kOrdinals[rule.wDay >= 1 && rule.wDay <= 4 ? rule.wDay - 1 : 4]);
    return ordinal + u' ' + FormatSettings.LongDayNames[rule.wDayOfWeek] + Tr(kOf) + month + Tr(kAt) + time;
}

int32_t LocalTimeZoneIndex(const TOrvTimeZoneArray& zones)
{
    // Compares only Bias and StandardName, because the local zone's KeyName may be empty; the
    // local zone is read from the default folder.
    const TOrvTimeZoneInfo local = LocalTimeZone();
    for (size_t i = 0; i < zones.size(); ++i)
        if (zones[i].Bias == local.Bias && zones[i].StandardName == local.StandardName)
            return int32_t(i);
    return -1;
}

int32_t FindTimeZoneByKeyName(const TOrvTimeZoneArray& zones, const QString& text)
{
    return FindBy(zones, text, &TOrvTimeZoneInfo::KeyName);
}

int32_t FindTimeZoneByDisplayName(const TOrvTimeZoneArray& zones, const QString& text)
{
    return FindBy(zones, text, &TOrvTimeZoneInfo::DisplayName);
}

int32_t FindTimeZoneByStandardName(const TOrvTimeZoneArray& zones, const QString& text)
{
    return FindBy(zones, text, &TOrvTimeZoneInfo::StandardName);
}

int32_t FindTimeZoneByDaylightName(const TOrvTimeZoneArray& zones, const QString& text)
{
    return FindBy(zones, text, &TOrvTimeZoneInfo::DaylightName);
}

} // namespace orv
