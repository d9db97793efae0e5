/*
 * Checks that enumeration properties of the suite's edits, calculators, calendar and components
 * can be written and read through Qt's property system by enumerator key name. It also checks that
 * numbers outside an enumeration are refused. The first test passes property and key pairs to a
 * shared helper, then reads the typed getters to see each write land. The second builds one object
 * of each control class plus six components under one parent widget and sums how many enumeration
 * properties the refusal helper met.
 */
#include "monkey/MonkeyControls.h"
#include "support/EnumProperties.h"

#include <orvkit/calculators/OrvkitCalculator.h>
#include <orvkit/calculators/OrvkitProgCalculator.h>
#include <orvkit/calculators/OrvkitSciCalculator.h>
#include <orvkit/calendar/OrvkitCalendar.h>
#include <orvkit/framework/OrvkitStoreCtrl.h>
#include <orvkit/framework/OrvkitUICtrl.h>

#include <orvkit/edits/OrvkitComplexEdit.h>
#include <orvkit/edits/OrvkitDateEdits.h>
#include <orvkit/edits/OrvkitDMSEdit.h>
#include <orvkit/edits/OrvkitDateTimeEdit.h>
#include <orvkit/edits/OrvkitDurationEdit.h>
#include <orvkit/edits/OrvkitFloatEdit.h>
#include <orvkit/edits/OrvkitFractEdit.h>
#include <orvkit/edits/OrvkitFractionEdit.h>
#include <orvkit/edits/OrvkitMathLabel.h>
#include <orvkit/edits/OrvkitMonthDOWEdits.h>
#include <orvkit/edits/OrvkitNumEdit.h>
#include <orvkit/edits/OrvkitMatrixEdit.h>
#include <orvkit/edits/OrvkitTimeEdits.h>
#include <orvkit/edits/OrvkitVectorEdit.h>

#include <gtest/gtest.h>

namespace orv {
namespace {

using orvtest::ExpectEnumPropertiesByKey;

TEST(EditEnumProperties, ReadAndWriteByKeyName)
{
    // Each pair is a property name and an enumerator key. The getter checks that follow confirm
    // the key reached the typed value, not only the property.
    TOrvFloatEdit floatEdit;
    ExpectEnumPropertiesByKey(floatEdit, {{"ThousandSeparators", "essAuto"}, {"ComparisonType", "ecGreaterEq"}});
    EXPECT_EQ(floatEdit.ThousandSeparators(), essAuto);
    EXPECT_EQ(floatEdit.ComparisonType(), ecGreaterEq);
    TOrvIntEdit intEdit;
    ExpectEnumPropertiesByKey(intEdit, {{"ThousandSeparators", "essExit"}});
    TOrvDurationEdit duration;
    ExpectEnumPropertiesByKey(duration, {{"DurationType", "dtMins"}, {"LastDurationType", "dtSecs"}});
    EXPECT_EQ(duration.DurationType(), dtMins);
    EXPECT_EQ(duration.LastDurationType(), dtSecs);
    TOrvDateEdit date;
    ExpectEnumPropertiesByKey(date, {{"YearDigitType", "edyHistoric"}, {"FormatType", "edfLongDate"}});
    EXPECT_EQ(date.YearDigitType(), edyHistoric);
    EXPECT_EQ(date.FormatType(), edfLongDate);
    TOrvTimeEdit time;
    ExpectEnumPropertiesByKey(time, {{"FormatType", "etfLongTime"}});
    TOrvDateTimeEdit dateTime;
    ExpectEnumPropertiesByKey(dateTime, {{"Alignment", "taCenter"}, {"FormatDateType", "edfCustom"},
                                         {"FormatTimeType", "etfCustom"}});
    EXPECT_EQ(dateTime.Alignment(), taCenter);
    TOrvMonthEdit month;
    ExpectEnumPropertiesByKey(month, {{"MonthFormat", "emfLongMonth"}});
    TOrvDOWEdit dow;
    ExpectEnumPropertiesByKey(dow, {{"DOWFormat", "edfLongDOW"}});
    EXPECT_EQ(dow.DOWFormat(), edfLongDOW);
    TOrvFractEdit fract;
    ExpectEnumPropertiesByKey(fract, {{"FractionDisplay", "eftFloat"}});
    EXPECT_EQ(fract.FractionDisplay(), eftFloat);
    TOrvFractionEdit fraction;
    ExpectEnumPropertiesByKey(fraction, {{"Alignment", "taLeftJustify"}});
    // The fraction edit's Alignment is read back from its denominator edit, so the property is
    // passed on to that inner edit.
    EXPECT_EQ(fraction.DenominatorEdit()->Alignment(), taLeftJustify);
    TOrvDMSEdit dms;
    ExpectEnumPropertiesByKey(dms, {{"DMSType", "ddDM"}});
    EXPECT_EQ(dms.DMSType(), ddDM);
    TOrvComplexEdit complex;
    ExpectEnumPropertiesByKey(complex, {{"ComplexDisplay", "ectPolar"}, {"Alignment", "taCenter"}});
    EXPECT_EQ(complex.ComplexDisplay(), ectPolar);
    TOrvMatrixEdit matrix;
    ExpectEnumPropertiesByKey(matrix, {{"Alignment", "taLeftJustify"}});
    TOrvLabelledVectorEdit vector;
    ExpectEnumPropertiesByKey(vector, {{"LabelType", "eltCustom"}, {"LabelAlignment", "taRightJustify"}});
    EXPECT_EQ(vector.LabelType(), eltCustom);
    TOrvMathLabel math;
    ExpectEnumPropertiesByKey(math, {{"LabelStyle", "elsSunken"}});
    EXPECT_EQ(math.LabelStyle(), elsSunken);
}

// setProperty("X", 999) or a negative number on an enumeration property, as Designer, a
// style sheet or a data mapper could write it, reaches no setter: one guard on the way
// refuses it for every class of the suite, the visual controls and the components alike.
TEST(EnumPropertyWrites, ValuesOutsideTheEnumerationAreRefusedByEveryClass)
{
    // Every object is created with form as parent, so Qt deletes them all when form goes out of
    // scope.
    QWidget form;
    std::vector<std::pair<std::string, QObject*>> objects;
    // The monkey list gives a name and a factory for each visual control class.
    for (const monkey::TControlClass& control : monkey::ControlClasses())
        objects.emplace_back(control.name, control.make(&form));
    // The calculators, the calendar and the two components are added by hand alongside the monkey
    // list.
    objects.emplace_back("TOrvCalculator", new TOrvCalculator(&form));
    objects.emplace_back("TOrvSciCalculator", new TOrvSciCalculator(&form));
    objects.emplace_back("TOrvProgCalculator", new TOrvProgCalculator(&form));
    objects.emplace_back("TOrvCalendar", new TOrvCalendar(&form));
    objects.emplace_back("TOrvStoreCtrl", new TOrvStoreCtrl(&form));
    objects.emplace_back("TOrvUICtrl", new TOrvUICtrl(&form));
    // This sums the enumeration properties each object's check reports, so a class publishing none
    // adds zero while the total must still clear the bound below.
    int met = 0;
    for (const auto& [name, object] : objects) {
        // The class name tags any failure raised inside the helper.
        SCOPED_TRACE(name);
        met += orvtest::ExpectOutOfRangeEnumWritesRefused(*object);
    }
    // Not a vacuous pass: the suite's classes publish well over a hundred of them.
    EXPECT_GT(met, 100);
}

} // namespace
} // namespace orv
