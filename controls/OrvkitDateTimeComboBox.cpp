/*
 * Provides combo boxes that pick a number from 1 to a count, shown as digits or as month or
 * weekday names, and a combo box that picks a time zone from a list read from a directory. Until
 * the items are filled (LoadedOnce false), the value lives in a field and only its text is shown
 * through ShowText. Once filled, the selection is the value, and SelectionTaken copies a user's
 * pick back into the field. Each value setter stores the value, shows it and then calls
 * ValueMayHaveChanged, so the value signal fires only when the value really changed.
 */
#include <orvkit/controls/OrvkitDateTimeComboBox.h>

#include <orvkit/core/OrvkitConvert.h>
#include <orvkit/core/OrvkitFormatSettings.h>
#include <orvkit/datetime/OrvkitDateText.h>
#include <orvkit/datetime/OrvkitDateTime.h>

#include <QCoreApplication>

namespace orv {

namespace {

// Copies a fixed array of names into a list, keeping their order.
template <size_t N>
QStringList ListOf(const std::array<QString, N>& names)
{
    return QStringList(names.begin(), names.end());
}

// The translated text given for the transition dates of a zone without daylight time.
QString NotApplicable()
{
    return QCoreApplication::translate("OrvkitDateTimeComboBox", "N/A");
}

} // namespace

// ---- TOrvNumberNameComboBox

TOrvNumberNameComboBox::TOrvNumberNameComboBox(QWidget* parent, uint16_t count, uint16_t initial)
    : TOrvCustomComboBox(parent), fCount(count), fNumber(initial <= count ? initial : 0)
{
    // The open list shows every number without scrolling, for example all 12 months;
    // SetDropDownCount raises a count of 0 to 1.
    SetDropDownCount(count);
}

uint16_t TOrvNumberNameComboBox::Number() const
{
    // Before filling, the stored number is the value; afterwards it is the selection plus one, so
    // index 0 gives 1 and no selection (-1) gives 0.
    if (!LoadedOnce())
        return fNumber;
    return uint16_t(currentIndex() + 1);
}

void TOrvNumberNameComboBox::SetNumber(uint16_t value)
{
    // Comparing with Number() rather than fNumber means a value equal to the current selection
    // returns at once, with no signal.
    if (value == Number())
        return;
    // A value above the count leaves the number unchanged but still reshows it; 0 selects none
    // (index -1).
    if (value <= fCount) {
        fNumber = value;
        if (LoadedOnce())
            SelectIndex(int(value) - 1);
    }
    ShowNumber();
    ValueMayHaveChanged();
}

void TOrvNumberNameComboBox::SetNameFormat(int value)
{
    // Only formats 0 (digits), 1 (short names) and 2 (long names) are taken.
    if (value == fFormat || value < 0 || value > 2)
        return;
    // The number is captured before the format changes, because Refresh replaces the items.
    fNumber = Number();
    fFormat = value;
    Refresh();
}

void TOrvNumberNameComboBox::Refresh()
{
    fNumber = Number();
    if (LoadedOnce())
        FillItems();
    else
        ShowNumber();
}

QString TOrvNumberNameComboBox::CurrentName(bool longName) const
{
    const uint16_t number = Number();
    return number == 0 ? QString() : NameOf(number, longName);
}

QString TOrvNumberNameComboBox::ShownText() const
{
    const uint16_t number = Number();
    if (number == 0)
        return QString();
    // For example, number 3 in format 1 shows the third short name, and in format 0 shows "3".
    return fFormat == 0 ? Int32ToText(number) : NameOf(number, fFormat == 2);
}

void TOrvNumberNameComboBox::ShowNumber()
{
    ShowText(ShownText());
}

void TOrvNumberNameComboBox::FillItems()
{
    QStringList items;
    // Digit items run "1" to the count, so item i holds number i+1.
    if (fFormat == 0) {
        for (uint16_t i = 1; i <= fCount; ++i)
            items.append(Int32ToText(i));
    } else {
        items = NamedItems(fFormat == 2);
    }
    ReplaceItems(items);
    // A stored number of 0 gives index -1, which selects none.
    SelectIndex(int(fNumber) - 1);
    ShowNumber();
}

void TOrvNumberNameComboBox::SelectionTaken()
{
    // No selection (-1) maps to 0, which means no number.
    fNumber = uint16_t(std::max(currentIndex() + 1, 0));
}

void TOrvNumberNameComboBox::DoExit()
{
    const QString text = currentText();
    // When focus leaves, typed digits between 1 and the count become the number; any other typed
    // text leaves the value as it was.
    if (IsDigitText(text)) {
        const int32_t typed = TextToInt32(text);
        if (typed >= 1 && typed <= fCount)
            SetNumber(uint16_t(typed));
    }
    TOrvCustomComboBox::DoExit();
}

// ---- TOrvMonthComboBox

TOrvMonthComboBox::TOrvMonthComboBox(QWidget* parent) : TOrvNumberNameComboBox(parent, 12, TodayMonth())
{
    ShowNumber();
}

void TOrvMonthComboBox::SetMonthShort(const QString& value)
{
    SetMonth(MonthFromName(value));
}

void TOrvMonthComboBox::Today()
{
    SetMonth(TodayMonth());
}

QString TOrvMonthComboBox::NameOf(uint16_t value, bool longName) const
{
    const auto& names = longName ? FormatSettings.LongMonthNames : FormatSettings.ShortMonthNames;
    // Number 1 reads index 0; callers pass only nonzero numbers.
    return names.at(value - 1);
}

QStringList TOrvMonthComboBox::NamedItems(bool longNames) const
{
    return ListOf(longNames ? FormatSettings.LongMonthNames : FormatSettings.ShortMonthNames);
}

// ---- TOrvDOWComboBox

TOrvDOWComboBox::TOrvDOWComboBox(QWidget* parent) : TOrvNumberNameComboBox(parent, 7, TodayDayOfWeek())
{
    ShowNumber();
}

void TOrvDOWComboBox::SetISO8601(bool value)
{
    if (value == fISO8601)
        return;
    fISO8601 = value;
    Refresh();
}

void TOrvDOWComboBox::SetDOWShort(const QString& value)
{
    const uint16_t host = DayFromName(value);
    // HostToISODayOfWeek takes "no day" beyond 7, which leaves the number as it is.
    SetDOW(fISO8601 ? HostToISODayOfWeek(host) : host);
}

void TOrvDOWComboBox::Today()
{
    SetDOW(fISO8601 ? TodayISODayOfWeek() : TodayDayOfWeek());
}

QString TOrvDOWComboBox::NameOf(uint16_t value, bool longName) const
{
    const auto& names = longName ? FormatSettings.LongDayNames : FormatSettings.ShortDayNames;
    // An ISO number is turned into the host numbering before the name is looked up.
    const uint16_t host = fISO8601 ? ISOToHostDayOfWeek(value) : value;
    return names.at(host - 1);
}

QStringList TOrvDOWComboBox::NamedItems(bool longNames) const
{
    QStringList items = ListOf(longNames ? FormatSettings.LongDayNames : FormatSettings.ShortDayNames);
    // The first host name moves to the end, so ISO item i holds host name i+1, and host name 1
    // comes last.
    if (fISO8601)
        items.move(0, items.size() - 1);
    return items;
}

// ---- TOrvTZComboBox

TOrvTZComboBox::TOrvTZComboBox(QWidget* parent)
    : TOrvCustomComboBox(parent), fZoneInfoDir(DefaultZoneInfoDir()), fGMTStr(QStringLiteral("GMT"))
{
    SetWidth(200);
    // Zones are read now, so names and fields can be read before the items are filled.
    ReadZones();
}

void TOrvTZComboBox::ReadZones()
{
    fZones = SharedTimeZones(fZoneInfoDir);
    // With the default label, the display names stay exactly as read.
    if (fGMTStr == u"GMT")
        return;
    for (TOrvTimeZoneInfo& zone : fZones) {
        // Replaces the first "GMT", or else the first "UTC", with the label; for example,
        // "(UTC+01:00) X" with label "Z" becomes "(Z+01:00) X".
        qsizetype at = zone.DisplayName.indexOf(u"GMT");
        if (at < 0)
            at = zone.DisplayName.indexOf(u"UTC");
        if (at >= 0)
            zone.DisplayName = zone.DisplayName.left(at) + fGMTStr + zone.DisplayName.mid(at + 3);
    }
}

void TOrvTZComboBox::SetZoneInfoDir(const QString& value)
{
    fZoneInfoDir = value;
    ReadZones();
    // An index past the new list becomes none; the signal check follows, since the zone under the
    // same index may now differ.
    if (fCurrent >= int32_t(fZones.size()))
        fCurrent = -1;
    if (LoadedOnce())
        FillItems();
    else
        ShowZone();
    ValueMayHaveChanged();
}

void TOrvTZComboBox::SetGMTStr(const QString& value)
{
    // Only the names are rewritten; the current index is kept.
    if (value == fGMTStr)
        return;
    fGMTStr = value;
    ReadZones();
    if (LoadedOnce())
        FillItems();
    else
        ShowZone();
}

void TOrvTZComboBox::SetUseLocal(bool value)
{
    if (value == fUseLocal)
        return;
    fUseLocal = value;
    // Turning this on selects the local zone; turning it off keeps the current zone and just shows
    // it again.
    if (value)
        SetCurrent(LocalTimeZoneIndex(fZones));
    else
        ShowZone();
}

const TOrvTimeZoneInfo* TOrvTZComboBox::Current() const
{
    // Null for -1 or any index past the list.
    if (fCurrent < 0 || fCurrent >= int32_t(fZones.size()))
        return nullptr;
    return &fZones[size_t(fCurrent)];
}

void TOrvTZComboBox::SetCurrent(int32_t index)
{
    // The index is not range-checked; an index outside the list shows an empty text, because
    // Current returns null for it.
    fCurrent = index;
    ShowZone();
    ValueMayHaveChanged();
}

void TOrvTZComboBox::ShowZone()
{
    // Before filling there is no list to select in, so only the text is shown.
    if (LoadedOnce())
        SelectIndex(fCurrent);
    const TOrvTimeZoneInfo* zone = Current();
    ShowText(zone ? zone->DisplayName : QString());
}

void TOrvTZComboBox::FillItems()
{
    QStringList names;
    TimeZoneDisplayNames(fZones, names);
    ReplaceItems(names);
    ShowZone();
}

void TOrvTZComboBox::SelectionTaken()
{
    fCurrent = currentIndex();
}

QString TOrvTZComboBox::DisplayName() const
{
    const TOrvTimeZoneInfo* zone = Current();
    return zone ? zone->DisplayName : QString();
}

void TOrvTZComboBox::SetDisplayName(const QString& value)
{
    // The result of each name lookup becomes the current index through SetCurrent, so it is shown
    // and signalled like any other change.
    SetCurrent(FindTimeZoneByDisplayName(fZones, value));
}

QString TOrvTZComboBox::KeyName() const
{
    const TOrvTimeZoneInfo* zone = Current();
    return zone ? zone->KeyName : QString();
}

void TOrvTZComboBox::SetKeyName(const QString& value)
{
    SetCurrent(FindTimeZoneByKeyName(fZones, value));
}

QString TOrvTZComboBox::StandardName() const
{
    const TOrvTimeZoneInfo* zone = Current();
    return zone ? zone->StandardName : QString();
}

void TOrvTZComboBox::SetStandardName(const QString& value)
{
    SetCurrent(FindTimeZoneByStandardName(fZones, value));
}

QString TOrvTZComboBox::DaylightName() const
{
    const TOrvTimeZoneInfo* zone = Current();
    return zone ? zone->DaylightName : QString();
}

void TOrvTZComboBox::SetDaylightName(const QString& value)
{
    SetCurrent(FindTimeZoneByDaylightName(fZones, value));
}

int32_t TOrvTZComboBox::BIAS() const
{
    const TOrvTimeZoneInfo* zone = Current();
    return zone ? zone->Bias : 0;
}

int32_t TOrvTZComboBox::StandardBIAS() const
{
    const TOrvTimeZoneInfo* zone = Current();
    return zone ? zone->StandardBias : 0;
}

int32_t TOrvTZComboBox::DaylightBIAS() const
{
    const TOrvTimeZoneInfo* zone = Current();
    return zone ? zone->DaylightBias : 0;
}

QString TOrvTZComboBox::StandardDate() const
{
    const TOrvTimeZoneInfo* zone = Current();
    if (!zone)
        return QString();
    // A zone without daylight time has no transition dates and gives the translated N/A.
    return zone->UseDaylightTime ? TimeZoneTransitionText(zone->StandardDate) : NotApplicable();
}

QString TOrvTZComboBox::DaylightDate() const
{
    const TOrvTimeZoneInfo* zone = Current();
    if (!zone)
        return QString();
    return zone->UseDaylightTime ? TimeZoneTransitionText(zone->DaylightDate) : NotApplicable();
}

bool TOrvTZComboBox::UseDaylightTime() const
{
    const TOrvTimeZoneInfo* zone = Current();
    return zone && zone->UseDaylightTime;
}

TOrvTimeZoneInfo TOrvTZComboBox::AsTimeZoneInfo() const
{
    const TOrvTimeZoneInfo* zone = Current();
    // With no zone selected, a default-built info is returned.
    return zone ? *zone : TOrvTimeZoneInfo();
}

SYSTEMTIME TOrvTZComboBox::StandardSystemTime() const
{
    const TOrvTimeZoneInfo* zone = Current();
    return zone ? zone->StandardDate : SYSTEMTIME();
}

SYSTEMTIME TOrvTZComboBox::DaylightSystemTime() const
{
    const TOrvTimeZoneInfo* zone = Current();
    return zone ? zone->DaylightDate : SYSTEMTIME();
}

} // namespace orv
