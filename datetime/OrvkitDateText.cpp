/*
 * Turns typed date and time text into TDateTime values, leniently. Date text is trimmed and
 * upper-cased. It is then split by fixed digit widths, or at separators once a month name has
 * become its number and a day name a space. The result is read as up to three numbers, placed by
 * the date order taken from a picture, with missing month and year taken from the clock. Time text
 * has its AM/PM markers cut out and its separators turned into the locale's time and decimal
 * separators before ReadClock reads it. Both parsers report a TOrvParse outcome, which the public
 * wrappers map to the result, the caller's default, 0 or a raised error, following
 * GlobalRaiseDateErrors.
 */
#include <orvkit/datetime/OrvkitDateText.h>

#include <orvkit/core/OrvkitConvert.h>
#include <orvkit/core/OrvkitExceptions.h>
#include <orvkit/core/OrvkitFormatSettings.h>
#include <orvkit/datetime/OrvkitDateTime.h>

#include <algorithm>
#include <array>
#include <cmath>

namespace orv {

namespace {

// The values match what DateOrderOf returns and what SplitDigits and ParseDate switch on.
enum TOrvDateOrder : uint16_t { doDMY = 0, doMDY = 1, doYMD = 2 };

bool IsDigit(QChar c)
{
    return c >= u'0' && c <= u'9';
}

bool AllDigits(QStringView text)
{
    for (const QChar c : text)
        if (!IsDigit(c))
            return false;
    // Empty text is not counted as all digits, so the digit-only paths never accept it.
    return !text.isEmpty();
}

bool HasLetter(QStringView text)
{
    for (const QChar c : text)
        if (c.isLetter())
            return true;
    return false;
}

// A run of at most nine ASCII digits.
bool ReadNumber(QStringView text, int64_t& value)
{
    // Longer runs fail instead of being read, which keeps every value below 10^9.
    if (!AllDigits(text) || text.size() > 9)
        return false;
    value = 0;
    for (const QChar c : text)
        value = value * 10 + (c.unicode() - u'0');
    return true;
}

template <size_t N>
uint16_t MatchName(const QString& text, const std::array<QString, N>& shortNames, const std::array<QString, N>& longNames)
{
    if (text.isEmpty())
        return 0;
    // The short list is tried before the long one, and the text must be a prefix of a name. With
    // English short names, "JU" first matches "Jun" at index 5, giving 6.
    for (const auto* names : {&shortNames, &longNames})
        for (size_t i = 0; i < N; ++i)
            if (QStringView((*names)[i]).left(text.size()).compare(text, Qt::CaseInsensitive) == 0
                && (*names)[i].size() >= text.size())
                return uint16_t(i + 1);
    return 0;
}

// Replaces the first name of the long list found in the text, else of the short list.
template <size_t N, typename R>
void ReplaceFirstName(QString& text, const std::array<QString, N>& longNames, const std::array<QString, N>& shortNames,
                      R&& replacement)
{
    // Long names are tried first so that "MARCH" is replaced whole, not just its "MAR" prefix with
    // "CH" left over. Empty names are skipped because an empty string would match at position 0.
    for (const auto* names : {&longNames, &shortNames})
        for (size_t i = 0; i < N; ++i) {
            const QString& name = (*names)[i];
            const qsizetype at = name.isEmpty() ? -1 : text.indexOf(name, 0, Qt::CaseInsensitive);
            if (at >= 0) {
                // Only the first match is replaced. For months the replacement is the month's
                // number, so "25 DEC 24" becomes "25 12 24".
                text.replace(at, name.size(), replacement(i));
                return;
            }
        }
}

bool IsDateSeparator(QChar c)
{
    switch (c.unicode()) {
    case u'-':
    case u'/':
    case u'\\':
    case u' ':
    case u'.':
    case u',':
        return true;
    default:
        // The locale's own date separator also splits a date.
        return c == FormatSettings.DateSeparator;
    }
}

int64_t CompleteYear(int64_t year)
{
    // A year of three or more digits is taken as written.
    if (year >= 100)
        return year;
    const int64_t thisYear = TodayYear();
    switch (GlobalTwoDigitYearMode) {
    case edyCutOff:
        // With cut-off 1950, year 49 gives 1949 < 1950, so 2049; year 50 gives 1950.
        return 1900 + year >= GlobalTwoDigitYearCutOff ? 1900 + year : 2000 + year;
    case edyHistoric:
        // A completed year never lies in the future. If this year is 2024, 30 gives 2030 > 2024,
        // so 1930, while 24 gives 2024.
        return 2000 + year > thisYear ? 1900 + year : 2000 + year;
    case edyNone:
        break;
    }
    // The conversion's own rule: the century that puts the year at most 50 years back.
    const int64_t threshold = thisYear - 50;
    // If this year is 2024, the threshold is 1974 and the base is 1900. Year 30 gives 1930 < 1974,
    // so 2030; year 80 gives 1980.
    int64_t full = year + threshold / 100 * 100;
    if (full < threshold)
        full += 100;
    return full;
}

// The pieces of a date text, at most three; `tooMany` when there are more.
struct TOrvDateParts {
    std::array<QStringView, 3> fParts;
    int fCount = 0;
    bool fTooMany = false;

    void Add(QStringView part)
    {
        // A fourth or later part is dropped but flagged, so ParseDate can still read the first
        // three before failing.
        if (fCount < 3)
            fParts[size_t(fCount++)] = part;
        else
            fTooMany = true;
    }
};

TOrvDateParts SplitDigits(QStringView digits, uint16_t order)
{
    TOrvDateParts parts;
    // Four digits make two two-digit parts, six make three, and eight put the four-digit year
    // first only for year-month-day order. Any other length stays one part, read as a day: "123"
    // becomes day 123, which TryMakeDate rejects.
    switch (digits.size()) {
    case 4:
        parts.Add(digits.mid(0, 2));
        parts.Add(digits.mid(2, 2));
        break;
    case 6:
        parts.Add(digits.mid(0, 2));
        parts.Add(digits.mid(2, 2));
        parts.Add(digits.mid(4, 2));
        break;
    case 8:
        if (order == doYMD) {
            parts.Add(digits.mid(0, 4));
            parts.Add(digits.mid(4, 2));
            parts.Add(digits.mid(6, 2));
        } else {
            parts.Add(digits.mid(0, 2));
            parts.Add(digits.mid(2, 2));
            parts.Add(digits.mid(4, 4));
        }
        break;
    default:
        parts.Add(digits);
    }
    return parts;
}

// Separators of every kind split the text; runs of them and ones at the ends count once.
TOrvDateParts SplitSeparated(QStringView text)
{
    TOrvDateParts parts;
    qsizetype start = -1;
    // The loop runs one step past the end so that the last part is closed as if by a separator.
    for (qsizetype i = 0; i <= text.size(); ++i) {
        const bool separator = i == text.size() || IsDateSeparator(text.at(i));
        if (separator && start >= 0) {
            parts.Add(text.mid(start, i - start));
            start = -1;
        } else if (!separator && start < 0) {
            start = i;
        }
    }
    return parts;
}

// Empty text takes the caller's default; text that leaves nothing to read is 0.
enum TOrvParse { epEmpty, epNothing, epDate, epFailed };

TOrvParse ParseDate(const QString& original, uint16_t order, bool impliedHistoric, TDateTime& result)
{
    QString text = original.trimmed().toUpper();
    if (text.isEmpty())
        return epEmpty;
    // A signed number is an offset in days from today: "+1" is tomorrow and "-7" a week ago. A
    // fraction stays in the result, and a result outside the date range fails.
    if (text.front() == u'+' || text.front() == u'-') {
        Extended days = 0;
        try {
            days = TextToExtended(text.mid(1));
        } catch (const Exception&) {
            return epFailed;
        }
        result = TodayDate() + double(text.front() == u'+' ? days : -days);
        return result >= MinDateDay && result < MaxDateDay + 1.0 ? epDate : epFailed;
    }
    TOrvDateParts parts;
    if (AllDigits(text)) {
        parts = SplitDigits(text, order);
    } else {
        if (HasLetter(text)) {
            const TOrvFormatSettings& fs = FormatSettings;
            // Month names become their number so they read like typed months, and day names become
            // a space so they act as separators. "TUESDAY, 12 MARCH 2024" becomes " , 12 3 2024",
            // whose parts are 12, 3 and 2024. Any other letters make ReadNumber fail.
            ReplaceFirstName(text, fs.LongMonthNames, fs.ShortMonthNames, [](size_t i) { return QString::number(i + 1); });
            ReplaceFirstName(text, fs.LongDayNames, fs.ShortDayNames, [](size_t) { return QStringLiteral(" "); });
        }
        parts = SplitSeparated(text);
    }
    // Text made only of separators, such as ",", leaves no parts and gives 0.
    if (parts.fCount == 0)
        return epNothing;
    std::array<int64_t, 3> numbers{};
    for (int i = 0; i < parts.fCount; ++i)
        if (!ReadNumber(parts.fParts[size_t(i)], numbers[size_t(i)]))
            return epFailed;
    if (parts.fTooMany)
        return epFailed;

    // One reading of the clock serves the whole text.
    uint16_t thisYear = 0, thisMonth = 0, today = 0;
    // The clock is read only when month or year must come from it, and a single SplitDate keeps
    // year, month and day consistent.
    if (parts.fCount < 3)
        SplitDate(NowDateTime(), thisYear, thisMonth, today);
    int64_t year = thisYear, month = thisMonth, day = 0;
    switch (parts.fCount) {
    case 1:
        day = numbers[0];
        break;
    case 2:
        // Day-month order reads the day first; both other orders read the month first. "12 3" is
        // 12 March in day-month order.
        day = numbers[order == doDMY ? 0 : 1];
        month = numbers[order == doDMY ? 1 : 0];
        // If today is 10 March, "12 3" has the same month and a later day, so it falls in last
        // year.
        if (impliedHistoric && (month > thisMonth || (month == thisMonth && day > today)))
            --year;
        break;
    default:
        switch (order) {
        case doMDY:
            month = numbers[0];
            day = numbers[1];
            year = numbers[2];
            break;
        case doYMD:
            year = numbers[0];
            month = numbers[1];
            day = numbers[2];
            break;
        default:
            day = numbers[0];
            month = numbers[1];
            year = numbers[2];
        }
        // A year written with more than two digits ("0007") is meant as written.
        const QStringView yearPart = parts.fParts[order == doYMD ? 0 : 2];
        // Only the digits of the year part are counted: "24" is completed, while "0024" stays year
        // 24, which TryMakeDate accepts.
        if (std::count_if(yearPart.begin(), yearPart.end(), [](QChar c) { return c.isDigit(); }) <= 2)
            year = CompleteYear(year);
    }
    // TryMakeDate rejects a month outside 1..12, a day past the month's end and a year outside
    // 1..9999.
    return TryMakeDate(year, month, day, result) ? epDate : epFailed;
}

TDateTime DateOrFallback(const QString& text, uint16_t order, bool impliedHistoric, TDateTime fallback)
{
    TDateTime result = 0;
    switch (ParseDate(text, order, impliedHistoric, result)) {
    case epDate:
        return result;
    case epEmpty:
        return fallback;
    case epNothing:
        return 0;
    case epFailed:
        break;
    }
    // With raising off, a failed text gives the fallback, just as empty text does.
    if (GlobalRaiseDateErrors)
        RaiseDateError(edmInvalidDate, text);
    return fallback;
}

// Cuts the first designator, written-out form or (if allowed and neither was there)
// the designator's first letter out of the text; true when one was cut.
bool CutMarker(QString& text, const QString& designator, const std::array<QLatin1StringView, 3>& forms,
               bool allowFirstLetter)
{
    bool found = false;
    if (!designator.isEmpty()) {
        const qsizetype at = text.indexOf(designator, 0, Qt::CaseInsensitive);
        if (at >= 0) {
            text.remove(at, designator.size());
            found = true;
        }
    }
    // The English forms are searched even after the locale designator was cut, and "am" is tried
    // before "a.m.". So "3 a.m." is matched by the second form and leaves "3 ".
    for (const QLatin1StringView form : forms) {
        const qsizetype at = text.indexOf(form, 0, Qt::CaseInsensitive);
        if (at >= 0) {
            text.remove(at, form.size());
            found = true;
            break;
        }
    }
    // The lone letter is tried only when neither a designator nor a form was found: with "PM" as
    // designator, "3P" loses its "P".
    if (!found && allowFirstLetter && !designator.isEmpty()) {
        const qsizetype at = text.indexOf(designator.front(), 0, Qt::CaseInsensitive);
        if (at >= 0) {
            text.remove(at, 1);
            found = true;
        }
    }
    return found;
}

// Reads "h[:m[:s[.f]]]" with the locale's separators, spaces allowed around them.
bool ReadClock(QStringView text, bool am, bool pm, TDateTime& result)
{
    const QChar timeSep = FormatSettings.TimeSeparator;
    const QChar decimal = FormatSettings.DecimalSeparator;
    qsizetype i = 0;
    auto skipSpaces = [&] {
        while (i < text.size() && text.at(i).isSpace())
            ++i;
    };
    auto number = [&](int64_t& value) {
        skipSpaces();
        const qsizetype start = i;
        while (i < text.size() && IsDigit(text.at(i)))
            ++i;
        return ReadNumber(text.mid(start, i - start), value);
    };
    auto take = [&](QChar c) {
        skipSpaces();
        if (i < text.size() && text.at(i) == c) {
            ++i;
            return true;
        }
        return false;
    };
    std::array<int64_t, 3> parts{};
    double fraction = 0;
    if (!number(parts[0]))
        return false;
    // At most hour, minute and second are read; the missing ones stay 0.
    for (size_t k = 1; k < 3 && take(timeSep); ++k)
        if (!number(parts[k]))
            return false;
    if (take(decimal)) {
        const qsizetype start = i;
        while (i < text.size() && IsDigit(text.at(i)))
            ++i;
        if (i == start)
            return false;
        double scale = 0.1;
        // Only the first nine fraction digits add to the value; any further digits are consumed
        // but ignored.
        for (qsizetype k = start; k < i && k < start + 9; ++k, scale /= 10)
            fraction += (text.at(k).unicode() - u'0') * scale;
    }
    skipSpaces();
    if (i != text.size())
        return false;
    int64_t hour = parts[0];
    // With a marker, "12 am" becomes hour 0, "3 pm" becomes 15 and "12 pm" stays 12, while hours
    // above 12 fail. When both markers were cut, pm wins.
    if (am || pm) {
        if (hour > 12)
            return false;
        if (pm && hour < 12)
            hour += 12;
        else if (!pm && hour == 12)
            hour = 0;
    }
    // The cap stops a fraction such as .9996 from rounding to 1000 milliseconds, which MakeTime
    // would reject.
    const auto milli = std::min<int64_t>(std::llround(fraction * 1000), 999);
    if (hour > 23 || parts[1] > 59 || parts[2] > 59)
        return false;
    result = MakeTime(uint16_t(hour), uint16_t(parts[1]), uint16_t(parts[2]), uint16_t(milli));
    return true;
}

TOrvParse ParseTime(const QString& original, bool allowFirstLetter, TDateTime& result)
{
    const TOrvFormatSettings& fs = FormatSettings;
    QString text = original.trimmed();
    if (text.isEmpty())
        return epEmpty;
    const QChar sep = fs.TimeSeparator;
    // "1030" gets only the insert at 2, giving "10:30". "103045" becomes "1030:45" and then
    // "10:30:45"; inserting at 4 first keeps the later insert from shifting it.
    if (AllDigits(text) && (text.size() == 4 || text.size() == 6)) {
        for (const qsizetype at : {qsizetype(4), qsizetype(2)})
            if (at < text.size())
                text.insert(at, sep);
    }
    static constexpr std::array<QLatin1StringView, 3> kAmForms{QLatin1StringView("am"), QLatin1StringView("a.m."),
                                                               QLatin1StringView("a.m")};
    static constexpr std::array<QLatin1StringView, 3> kPmForms{QLatin1StringView("pm"), QLatin1StringView("p.m."),
                                                               QLatin1StringView("p.m")};
    const bool am = CutMarker(text, fs.TimeAMString, kAmForms, allowFirstLetter);
    const bool pm = CutMarker(text, fs.TimePMString, kPmForms, allowFirstLetter);
    text = text.trimmed();
    int separators = 0;
    for (QChar& c : text) {
        if (c == u'.' || c == u',' || c == u':' || c == sep) {
            c = ++separators == 3 ? fs.DecimalSeparator : sep;
        }
    }
    // A trailing separator, as in "10:", is dropped before reading.
    if (!text.isEmpty() && (text.back() == sep || text.back() == fs.DecimalSeparator))
        text.chop(1);
    if (text.isEmpty())
        return epNothing;
    // 24 o'clock is midnight; "245" is not.
    if (text.startsWith(u"24") && (text.size() == 2 || !IsDigit(text.at(2))))
        text.replace(0, 2, QStringLiteral("0"));
    TDateTime time = 0;
    if (!ReadClock(text, am, pm, time))
        return epFailed;
    result = time;
    return epDate;
}

} // namespace

uint16_t DateOrderOf(const QString& picture)
{
    QString text = picture.toUpper();
    // Day-name tokens are removed first so their D does not decide the order: "DDDD, MMMM D, YYYY"
    // leaves ", MMMM D, YYYY", whose first letter M gives month-day-year.
    for (const QStringView token : {QStringView(u"DDDD"), QStringView(u"DDD")}) {
        const qsizetype at = text.indexOf(token);
        if (at >= 0)
            text.remove(at, token.size());
    }
    for (const QChar c : text) {
        switch (c.unicode()) {
        case u'D':
            return doDMY;
        case u'M':
            return doMDY;
        case u'Y':
        case u'E':
            return doYMD;
        default:
            break;
        }
    }
    return doDMY;
}

uint16_t MonthFromName(const QString& text)
{
    return MatchName(text, FormatSettings.ShortMonthNames, FormatSettings.LongMonthNames);
}

uint16_t DayFromName(const QString& text)
{
    return MatchName(text, FormatSettings.ShortDayNames, FormatSettings.LongDayNames);
}

uint16_t CompleteTwoDigitYear(uint16_t year)
{
    // Years of 100 and above come back unchanged.
    return uint16_t(CompleteYear(year));
}

TDateTime TextToDate(const QString& text, bool impliedHistoric)
{
    // The order is taken from ShortDateFormat at each call, and empty text gives 0.
    return DateOrFallback(text, DateOrderOf(FormatSettings.ShortDateFormat), impliedHistoric, 0);
}

TDateTime TextToDateDef(const QString& text, TDateTime defaultValue)
{
    return DateOrFallback(text, DateOrderOf(FormatSettings.ShortDateFormat), false, defaultValue);
}

TDateTime TextToDateFmt(const QString& text, const QString& picture)
{
    return DateOrFallback(text, DateOrderOf(picture), false, 0);
}

TDateTime TextToDateFmtDef(const QString& text, const QString& picture, TDateTime defaultValue)
{
    return DateOrFallback(text, DateOrderOf(picture), false, defaultValue);
}

// The length is tested on the untrimmed text. The trimmed text is then read at fixed positions:
// characters 0-3 as the year, 4-5 as the month and 6-7 as the day; anything after the eighth
// character is not read.
TDateTime YYYYMMDDToDate(const QString& text)
{
    if (text.size() < 8)
        RaiseDateError(edmInvalidDate);
    const QString digits = text.trimmed();
    TDateTime result = 0;
    if (!TryMakeDate(TextToInt32(digits.mid(0, 4)), TextToInt32(digits.mid(4, 2)), TextToInt32(digits.mid(6, 2)),
                     result))
        RaiseDateError(edmInvalidDate);
    return result;
}

TDateTime TextToTime(const QString& text, bool allowFirstLetter)
{
    // Empty text, text with nothing to read and, unless raising is on, a failed text all give 0.
    return TextToTimeDef(text, allowFirstLetter, 0);
}

TDateTime TextToTimeDef(const QString& text, bool allowFirstLetter, TDateTime defaultValue)
{
    TDateTime result = 0;
    switch (ParseTime(text, allowFirstLetter, result)) {
    case epDate:
        return result;
    case epEmpty:
        return defaultValue;
    case epNothing:
        return 0;
    case epFailed:
        break;
    }
    // Failures are handled as for dates, but with the "Invalid Time" message.
    if (GlobalRaiseDateErrors)
        RaiseDateError(edmInvalidTime, text);
    return defaultValue;
}

} // namespace orv
