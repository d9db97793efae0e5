/*
 * Checks that enum-typed properties of the calendar panel, the calendar component and the date
 * edit can be written and read back by key name through the test helper. It also checks that the
 * day-of-week enum is known to Qt's meta-object system with seven keys.
 */
#include "support/EnumProperties.h"

#include <orvkit/calendar/OrvkitCalEdit.h>
#include <orvkit/calendar/OrvkitCalPanel.h>
#include <orvkit/calendar/OrvkitCalendar.h>

#include <gtest/gtest.h>

namespace orv {
namespace {

TEST(CalendarEnumProperties, ReadAndWriteByKeyName)
{
    TOrvCalPanel panel;
    orvtest::ExpectEnumPropertiesByKey(panel, {{"FrameStyle", "ecfsSimple"}});
    EXPECT_EQ(panel.FrameStyle(), ecfsSimple);
    const QMetaEnum days = QMetaEnum::fromType<TOrvDayOfWeek>();
    EXPECT_EQ(days.keyCount(), 7);
    EXPECT_STREQ(days.valueToKey(dowSaturday), "dowSaturday");
}

TEST(CalendarEnumProperties, TheComponentAndTheEditReadAndWriteByKeyName)
{
    TOrvCalendar calendar;
    orvtest::ExpectEnumPropertiesByKey(calendar, {{"Position", "poDesigned"}});
    EXPECT_EQ(calendar.Position(), poDesigned);
    TOrvCalEdit edit;
    orvtest::ExpectEnumPropertiesByKey(edit, {{"FormatType", "edfLongDate"}, {"YearDigitType", "edyHistoric"}});
    EXPECT_EQ(edit.YearDigitType(), edyHistoric);
}

} // namespace
} // namespace orv
