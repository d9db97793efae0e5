/*
 * Tests the float edit family. For the plain float edit they cover key filtering, sign toggling,
 * display switches, scale, full accuracy, custom separators, auto-advance and bounds messages;
 * further tests cover a positive-only edit that reads a comparison prefix, a percent edit and a
 * scientific-notation edit. Widget tests use NumEditFixture to focus, type and leave. The
 * parameterised suites build a bare edit, apply one row of settings, then set the value and
 * compare the text. Several tests check that an edit's custom separators never reach the global
 * FormatSettings, and that per-edit options leave the global sign and blank-zero switches
 * untouched.
 */
#include <orvkit/edits/OrvkitFloatEdit.h>

#include <orvkit/core/OrvkitFormatSettings.h>

#include "edits/NumEditFixture.h"

namespace orv {
namespace {

using FloatEditTest = NumEditFixture<TOrvFloatEdit>;

TEST_F(FloatEditTest, ASecondDecimalSeparatorIsRefused)
{
    // Once "1.5" holds a separator, typing ".2" drops the second '.' and keeps the digit, giving
    // "1.52".
    Type(QStringLiteral("1.5"));
    QTest::keyClicks(edit, QStringLiteral(".2"));
    EXPECT_EQ(edit->text(), QStringLiteral("1.52"));
    // A selection holding the separator is replaced.
    edit->selectAll();
    QTest::keyClicks(edit, QStringLiteral(".7"));
    EXPECT_EQ(edit->text(), QStringLiteral(".7"));
    // A refused separator leaves a selection without one as it was.
    Type(QStringLiteral("12.345"));
    // Selection (3, 2) covers "34" in "12.345". The separator at index 2 stays outside it, so the
    // typed '.' is refused and the text is left unchanged.
    edit->setSelection(3, 2);
    QTest::keyClicks(edit, QStringLiteral("."));
    EXPECT_EQ(edit->text(), QStringLiteral("12.345"));
}

TEST_F(FloatEditTest, ForceDecimalsRefusesDigitsAfterTheLastPlace)
{
    // With two places forced, the third decimal digit '3' is dropped. Digits before the separator
    // are still accepted, so '9' typed at the start gives "91.25".
    edit->SetDecimalPlaces(2);
    edit->SetForceDecimals(true);
    Type(QStringLiteral("1.253"));
    EXPECT_EQ(edit->text(), QStringLiteral("1.25"));
    edit->home(false);
    QTest::keyClicks(edit, QStringLiteral("9"));
    EXPECT_EQ(edit->text(), QStringLiteral("91.25")) << "before the separator digits go in";
}

TEST_F(FloatEditTest, SignTogglingKeepsBracketsWhenAsked)
{
    // The minus key toggles the sign wherever the cursor is. Turning NegAsBrackets on redisplays
    // the same value in brackets, and the plus key clears the sign.
    edit->SetAsFloat(3.25L);
    edit->end(false);
    QTest::keyClick(edit, Qt::Key_Minus);
    EXPECT_EQ(edit->text(), QStringLiteral("-3.2500"));
    edit->SetNegAsBrackets(true);
    EXPECT_EQ(edit->text(), QStringLiteral("(3.2500)"));
    QTest::keyClick(edit, Qt::Key_Plus);
    EXPECT_EQ(edit->text(), QStringLiteral("3.2500"));
    EXPECT_EQ(edit->AsFloat(), 3.25L);
}

TEST_F(FloatEditTest, BracketsAreTypedOnlyWithNegAsBrackets)
{
    // With sign toggling off, brackets are typed as characters. Without NegAsBrackets they are
    // filtered out, leaving "2"; with it, "(2)" is kept and reads as −2.
    edit->SetUseSignToggling(false);
    Type(QStringLiteral("(2)"));
    EXPECT_EQ(edit->text(), QStringLiteral("2"));
    edit->SetNegAsBrackets(true);
    Type(QStringLiteral("(2)"));
    EXPECT_EQ(edit->text(), QStringLiteral("(2)"));
    EXPECT_EQ(edit->AsFloat(), -2.0L);
}

TEST_F(FloatEditTest, KeypadDecimalTypesTheSeparatorInForce)
{
    // With custom separators on, the keypad period types the custom ';', which reads as the
    // decimal point: "4;5" is 4.5. The global decimal separator stays '.'.
    edit->SetNumPadDecimal(true);
    edit->SetCustomDecimal(u';');
    edit->SetCustomSeparators(true);
    Type(QStringLiteral("4"));
    QTest::keyClick(edit, Qt::Key_Period, Qt::KeypadModifier);
    QTest::keyClicks(edit, QStringLiteral("5"));
    EXPECT_EQ(edit->text(), QStringLiteral("4;5"));
    EXPECT_EQ(edit->AsFloat(), 4.5L);
    EXPECT_EQ(FormatSettings.DecimalSeparator, u'.');
}

// One row of the display suite: a name, the value, the settings, and the text expected after all
// of them are applied.
struct FloatDisplayCase {
    const char* name;
    Extended value;
    int decimals;
    bool brackets;
    bool zeroPad;
    int maxLength;
    bool showPosSign;
    TOrvSeparatorStyle grouping;
    bool trim;
    bool blankWhenZero;
    const char16_t* expected;
};

class FloatDisplayTest : public ::testing::TestWithParam<FloatDisplayCase> {};

TEST_P(FloatDisplayTest, ShowsTheValue)
{
    const FloatDisplayCase& c = GetParam();
    TOrvFloatEdit e;
    e.SetDecimalPlaces(c.decimals);
    e.SetNegAsBrackets(c.brackets);
    e.SetZeroPad(c.zeroPad);
    e.SetMaxLength(c.maxLength);
    e.SetShowPosSign(c.showPosSign);
    e.SetThousandSeparators(c.grouping);
    e.SetTrimTrailingZeroes(c.trim);
    e.SetBlankWhenZero(c.blankWhenZero);
    // The value is set last, so the text reflects every setting. The test also checks that each
    // shown text reads back as the value, and that the global show-sign and blank-zero switches
    // stay off.
    e.SetAsFloat(c.value);
    EXPECT_EQ(e.text(), QString::fromUtf16(c.expected));
    EXPECT_EQ(e.AsFloat(), c.value) << "the shown text reads back";
    EXPECT_FALSE(GlobalShowPosSign);
    EXPECT_FALSE(GlobalBlankWhenZero);
}

// ZeroPad fills with zeros until the text reaches MaxLength, with the sign counted: −3.25 at
// length 8 gives "-0003.25", and 5 at length 6 with a plus sign gives "+005.0". Zero takes no plus
// sign ("0.00"), and BlankWhenZero wins over both padding and the sign.
const FloatDisplayCase kFloatDisplayCases[] = {
    {"brackets", -3.25L, 2, true, false, 0, false, essNone, false, false, u"(3.25)"},
    {"padMinus", -3.25L, 2, false, true, 8, false, essNone, false, false, u"-0003.25"},
    // Brackets count as one sign; MaxLength limits typing, not a value set by code.
    {"padBrackets", -3.25L, 2, true, true, 8, false, essNone, false, false, u"(0003.25)"},
    {"longerThanMaxLength", 123.25L, 2, false, false, 5, false, essNone, false, false, u"123.25"},
    {"onePlus", 5, 4, false, false, 0, true, essNone, false, false, u"+5.0000"},
    {"padPlus", 5, 1, false, true, 6, true, essNone, false, false, u"+005.0"},
    {"grouped", -1234567.5L, 2, false, false, 0, false, essExit, false, false, u"-1,234,567.50"},
    {"trimmed", 2.5L, 4, false, false, 0, false, essNone, true, false, u"2.5"},
    {"blankZero", 0, 4, false, true, 8, true, essNone, false, true, u""},
    {"zero", 0, 2, false, false, 0, true, essNone, false, false, u"0.00"},
};

// The name lambda turns each row's name into the test's suffix, so failures are reported as
// …/brackets, …/padMinus and so on.
INSTANTIATE_TEST_SUITE_P(Float, FloatDisplayTest, ::testing::ValuesIn(kFloatDisplayCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(FloatEditValues, ScaleSeparatesTheStoredFromTheShownNumber)
{
    TOrvFloatEdit e;
    // The scale keeps only its magnitude. The shown number is the stored one divided by it: 250
    // shows as 2.5000. Writing 3 scaled stores 300, and the typed text 1.25 reads as 125.
    e.SetScale(-100);
    EXPECT_EQ(e.Scale(), 100.0L) << "the magnitude is taken";
    e.SetAsFloat(250);
    EXPECT_EQ(e.text(), QStringLiteral("2.5000"));
    EXPECT_EQ(e.AsScaledFloat(), 2.5L);
    e.SetAsScaledFloat(3);
    EXPECT_EQ(e.AsFloat(), 300.0L);
    e.setText(QStringLiteral("1.25"));
    EXPECT_EQ(e.AsFloat(), 125.0L);
    e.SetScale(0);
    EXPECT_EQ(e.Scale(), 1.0L) << "a zero scale becomes 1";
}

TEST(FloatEditValues, WithoutFullAccuracyTheValueFollowsTheText)
{
    TOrvFloatEdit e;
    // Without full accuracy, AsFloat re-reads the shown text, so 1/3 comes back as 0.3333.
    e.SetAsFloat(1.0L / 3);
    EXPECT_EQ(e.text(), QStringLiteral("0.3333"));
    EXPECT_EQ(e.AsFloat(), 0.3333L);
}

TEST(FloatEditValues, FullAccuracyKeepsTheValueWhileTheTextIsUnchanged)
{
    TOrvFloatEdit e;
    // Full accuracy keeps the exact value until the text changes. setText replaces the value, and
    // switching the option off re-reads the text, giving 2/3 rounded to 0.6667.
    e.SetFullAccuracy(true);
    e.SetAsFloat(1.0L / 3);
    EXPECT_EQ(e.AsFloat(), 1.0L / 3);
    e.setText(QStringLiteral("0.5"));
    EXPECT_EQ(e.AsFloat(), 0.5L);
    e.SetAsFloat(2.0L / 3);
    e.SetFullAccuracy(false);
    EXPECT_EQ(e.AsFloat(), 0.6667L) << "turning it off re-reads the text";
}

TEST(FloatEditValues, OnConvertReplacesTheReading)
{
    TOrvFloatEdit e;
    QString seen;
    // The OnConvert handler receives the sender and the raw text, and the value it assigns becomes
    // AsFloat, even for text that is not a number.
    e.OnConvert = [&](QObject* sender, const QString& text, Extended& value) {
        EXPECT_EQ(sender, &e);
        seen = text;
        value = 42;
    };
    e.setText(QStringLiteral("anything"));
    EXPECT_EQ(e.AsFloat(), 42.0L);
    EXPECT_EQ(seen, QStringLiteral("anything"));
}

TEST(FloatEditValues, CustomSeparators)
{
    TOrvFloatEdit e;
    // With '.' for thousands and ',' for decimals, 1234.5 at two places shows as "1.234,50", and
    // "2.000,25" reads as 2000.25. The global separators stay '.' and ','.
    e.SetCustomThousands(u'.');
    e.SetCustomDecimal(u',');
    e.SetCustomSeparators(true);
    e.SetShowThousandSeparators(true);
    e.SetDecimalPlaces(2);
    e.SetAsFloat(1234.5L);
    EXPECT_EQ(e.text(), QStringLiteral("1.234,50"));
    e.setText(QStringLiteral("2.000,25"));
    EXPECT_EQ(e.AsFloat(), 2000.25L);
    EXPECT_EQ(FormatSettings.DecimalSeparator, u'.');
    EXPECT_EQ(FormatSettings.ThousandSeparator, u',');
}

TEST(FloatEditValues, UIControlDecidesOnBrackets)
{
    // Attaching a UI control that has NegAsBrackets redisplays −2 in brackets, although the edit's
    // own setting is off. Limiting UIUsage to eutColorSet brings the minus form back.
    TOrvUICtrl ui;
    ui.SetNegAsBrackets(true);
    TOrvFloatEdit e;
    e.SetDecimalPlaces(1);
    e.SetAsFloat(-2);
    EXPECT_EQ(e.text(), QStringLiteral("-2.0"));
    e.SetUICtrl(&ui);
    EXPECT_EQ(e.text(), QStringLiteral("(2.0)"));
    e.SetUIUsage({eutColorSet});
    EXPECT_EQ(e.text(), QStringLiteral("-2.0"));
}

TEST_F(FloatEditTest, FullAccuracyEditShowsAllDecimalsWhileFocused)
{
    // Focus starts on the next control, so setting the value shows the four-decimal display.
    // Entering the edit shows all 18 significant digits, and Tab restores the short form without
    // losing the value.
    Focus(next);
    edit->SetFullAccuracy(true);
    edit->SetFullAccuracyEdit(true);
    edit->SetAsFloat(1.0L / 3);
    EXPECT_EQ(edit->text(), QStringLiteral("0.3333"));
    Focus(edit);
    EXPECT_EQ(edit->text(), QStringLiteral("0.333333333333333333"));
    QTest::keyClick(edit, Qt::Key_Tab);
    EXPECT_EQ(edit->text(), QStringLiteral("0.3333"));
    EXPECT_EQ(edit->AsFloat(), 1.0L / 3) << "the full value survives a visit";
}

using PosFloatEditTest = NumEditFixture<TOrvPosFloatEdit>;

TEST_F(PosFloatEditTest, ComparisonPrefixIsReadAndShown)
{
    // The prefix ">=" is taken as the comparison type and stripped from the value. On leaving, the
    // text is redisplayed with the prefix and a space in front of the formatted number.
    edit->SetShowComparisonType(true);
    Type(QStringLiteral(">=10"));
    QTest::keyClick(edit, Qt::Key_Tab);
    EXPECT_EQ(edit->AsFloat(), 10.0L);
    EXPECT_EQ(edit->ComparisonType(), ecGreaterEq);
    EXPECT_EQ(edit->text(), QStringLiteral(">= 10.0000"));

    // Text without a prefix keeps the previous comparison type, and "<>" sets it to not-equal.
    edit->setText(QStringLiteral("7"));
    EXPECT_EQ(edit->ComparisonType(), ecGreaterEq) << "no prefix keeps the type";
    edit->setText(QStringLiteral("<>7"));
    EXPECT_EQ(edit->ComparisonType(), ecNotEqual);
}

TEST_F(PosFloatEditTest, RefusesTheMinusSign)
{
    // With sign toggling off, '-' is filtered like any other refused character; '<' is refused
    // here as well, leaving "1".
    edit->SetUseSignToggling(false);
    Type(QStringLiteral("-1<"));
    EXPECT_EQ(edit->text(), QStringLiteral("1"));
}

TEST_F(FloatEditTest, BoundsMessageShowsTheBoundWithTheDecimals)
{
    // The bound in each message uses the edit's two decimals ("10.00", "-1.00"). A value equal to
    // the upper bound passes and resets BoundsValidationType to evtNone.
    edit->SetDecimalPlaces(2);
    edit->SetBoundsEnabled(true);
    edit->SetBoundLower(-1);
    edit->SetBoundUpper(10);
    Type(QStringLiteral("12"));
    EXPECT_EQ(LeaveCatchingBox(), QStringLiteral("Your entered Value is above the upper limit of 10.00"));
    EXPECT_EQ(edit->BoundsValidationType(), evtAboveUpper);
    Focus(edit);
    Type(QStringLiteral("-1.5"));
    EXPECT_EQ(LeaveCatchingBox(), QStringLiteral("Your entered Value is below the lower limit of -1.00"));
    Focus(edit);
    Type(QStringLiteral("10"));
    EXPECT_EQ(LeaveCatchingBox(), QString());
    EXPECT_EQ(edit->BoundsValidationType(), evtNone);
}

// ---- percent

TEST(PercentEditTest, ScaledAsFloatIsAHundredthOfTheShownValue)
{
    // The default text is 0 at two decimals. In scaled mode the stored 0.125 shows as 12.50 and
    // AsPercentage is 12.5; ShowPercent appends '%' without changing the stored value.
    TOrvPercentEdit e;
    EXPECT_EQ(e.text(), QStringLiteral("0.00"));
    e.SetAsFloat(0.125L);
    EXPECT_EQ(e.text(), QStringLiteral("12.50"));
    EXPECT_EQ(e.AsPercentage(), 12.5L);
    e.SetShowPercent(true);
    EXPECT_EQ(e.text(), QStringLiteral("12.50%"));
    EXPECT_EQ(e.AsFloat(), 0.125L);
    // Once scaling is off, AsPercentage equals the value set: writing 7 reads back as 7.
    e.SetScaled(false);
    EXPECT_EQ(e.text(), QStringLiteral("0.13%")) << "switching divides the stored value";
    e.SetAsFloat(7);
    EXPECT_EQ(e.AsPercentage(), 7.0L);
}

TEST(PercentEditTest, SignAndPaddingAroundThePercent)
{
    // Zero padding counts the sign and the '%' toward MaxLength 8: "-005.00%" and "+005.00%" are
    // both eight characters.
    TOrvPercentEdit e;
    e.SetShowPercent(true);
    e.SetZeroPad(true);
    e.SetMaxLength(8);
    e.SetAsPercentage(-5);
    EXPECT_EQ(e.text(), QStringLiteral("-005.00%"));
    e.SetShowPosSign(true);
    e.SetAsPercentage(5);
    EXPECT_EQ(e.text(), QStringLiteral("+005.00%"));
    EXPECT_EQ(e.AsPercentage(), 5.0L);
}

TEST(PercentEditTest, KeyFilterTakesThePercentSign)
{
    // The key filter drops 'x' and accepts '%', and "12%" reads as 12 percent.
    TOrvPercentEdit e;
    e.SetText(QString());
    QTest::keyClicks(&e, QStringLiteral("1x2%"));
    EXPECT_EQ(e.text(), QStringLiteral("12%"));
    EXPECT_EQ(e.AsPercentage(), 12.0L);
}

// ---- scientific

struct SciCase {
    // One row of the scientific display suite: whether the fixed-notation range is used, whether
    // zeros are trimmed, and the expected text.
    const char* name;
    Extended value;
    bool range;
    bool trim;
    const char16_t* expected;
};

class SciDisplayTest : public ::testing::TestWithParam<SciCase> {};

TEST_P(SciDisplayTest, ShowsTheValue)
{
    const SciCase& c = GetParam();
    TOrvSciFloatEdit e;
    e.SetSciRange(c.range);
    e.SetTrimTrailingZeroes(c.trim);
    e.SetAsFloat(c.value);
    EXPECT_EQ(e.text(), QString::fromUtf16(c.expected));
}

// With the range on, 0.5 and 0 show in fixed notation, while 1E+6 already takes the exponent form
// under the default range. Without the range, every value uses the exponent. The exponent is
// written with its sign and no padding, and trimming drops the zeros together with the separator
// ("1E+7").
const SciCase kSciCases[] = {
    {"fixedInRange", 0.5L, true, false, u"0.5000"},
    {"aboveRange", 1.0E7L, true, false, u"1.0000E+7"},
    {"zeroFixed", 0, true, false, u"0.0000"},
    {"rangeIsOpen", 1.0E6L, true, false, u"1.0000E+6"},
    {"withoutRange", 0.5L, false, false, u"5.0000E-1"},
    {"trimmed", 1.0E7L, false, true, u"1E+7"},
};

INSTANTIATE_TEST_SUITE_P(Sci, SciDisplayTest, ::testing::ValuesIn(kSciCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(SciFloatEditTest, ReadsExponentTextAndFilters)
{
    // The filter drops 'x' and keeps 'E' and '-'. A new scale changes only the scaled reading
    // (1.5E-3 / 10 = 1.5E-4). Typed text is the shown number, so "2" at scale 10 stores 20.
    TOrvSciFloatEdit e;
    e.SetText(QString());
    QTest::keyClicks(&e, QStringLiteral("1.5xE-3"));
    EXPECT_EQ(e.text(), QStringLiteral("1.5E-3"));
    EXPECT_EQ(e.AsFloat(), 1.5E-3L);
    e.SetScale(10);
    EXPECT_EQ(e.AsFloat(), 1.5E-3L) << "a new scale keeps the stored value";
    EXPECT_EQ(e.AsScaledFloat(), 1.5E-4L);
    e.setText(QStringLiteral("2"));
    EXPECT_EQ(e.AsFloat(), 20.0L) << "the text is the shown number";
}

TEST(SciFloatEditTest, RangeSettersIgnoreTinyChanges)
{
    // Raising SciMax to 1E+7 brings 5E+6 into the fixed range, and the value redisplays as
    // "5000000.0000". A relative change of 1E-19 is ignored, so SciMax stays exactly 1E+7.
    TOrvSciFloatEdit e;
    e.SetSciRange(true);
    e.SetAsFloat(5.0E6L);
    EXPECT_EQ(e.text(), QStringLiteral("5.0000E+6"));
    e.SetSciMax(1.0E7L);
    EXPECT_EQ(e.text(), QStringLiteral("5000000.0000"));
    e.SetSciMax(1.0E7L * (1 + 1.0E-19L));
    EXPECT_EQ(e.SciMax(), 1.0E7L);
}

} // namespace
} // namespace orv

namespace orv {
namespace {

using FloatAdvanceTest = NumEditFixture<TOrvFloatEdit>;

// Turning on AutoAdvDecimals makes AutoAdvance report true. "12.3" still leaves room for one more
// decimal, so focus stays; the '4' that fills the second place moves focus to the next control.
TEST_F(FloatAdvanceTest, AutoAdvDecimalsMovesOnAfterTheLastPlace)
{
    edit->SetDecimalPlaces(2);
    edit->SetAutoAdvDecimals(true);
    EXPECT_TRUE(edit->AutoAdvance());
    Type(QStringLiteral("12.3"));
    EXPECT_EQ(Focused(), edit);
    QTest::keyClick(edit, Qt::Key_4);
    EXPECT_EQ(Focused(), next);
    EXPECT_EQ(edit->AsFloat(), 12.34L);
}

// The text "1.5" already fills its single place, yet Left and End count as navigation and do not
// move focus on.
TEST_F(FloatAdvanceTest, NavigationKeysDoNotAdvance)
{
    edit->SetDecimalPlaces(1);
    edit->SetAutoAdvDecimals(true);
    edit->SetText(QStringLiteral("1.5"));
    QTest::keyClick(edit, Qt::Key_Left);
    QTest::keyClick(edit, Qt::Key_End);
    EXPECT_EQ(Focused(), edit);
}

// On a null edit the minus key starts a fresh text "-" rather than toggling the null string, and
// it clears the null state. The period likewise starts ".".
TEST_F(FloatAdvanceTest, SignKeyOnANullEditStartsAFreshText)
{
    edit->SetNullStr(QStringLiteral("none"));
    edit->SetNull(true);
    EXPECT_EQ(edit->text(), QStringLiteral("none"));
    QTest::keyClick(edit, Qt::Key_Minus);
    EXPECT_FALSE(edit->Null());
    EXPECT_EQ(edit->text(), QStringLiteral("-"));
    QTest::keyClicks(edit, QStringLiteral("2.5"));
    EXPECT_EQ(edit->AsFloat(), -2.5L);

    edit->SetNull(true);
    QTest::keyClick(edit, Qt::Key_Period);
    EXPECT_EQ(edit->text(), QStringLiteral("."));
}

TEST_F(FloatAdvanceTest, ReadOnlyEditIgnoresTheSignKeys)
{
    // A read-only edit ignores the sign keys, so the value stays 4.
    edit->SetAsFloat(4);
    edit->SetReadOnly(true);
    QTest::keyClick(edit, Qt::Key_Minus);
    EXPECT_EQ(edit->AsFloat(), 4.0L);
}

} // namespace
} // namespace orv

namespace orv {
namespace {

using FloatGroupingTest = NumEditFixture<TOrvFloatEdit>;

TEST_F(FloatGroupingTest, RegroupsOnlyTheIntegerDigitsWhileTyping)
{
    // essAuto regroups while typing, and only the integer part: "5678" after the point is not
    // grouped. The grouped text stays the same after Tab.
    edit->SetThousandSeparators(essAuto);
    Type(QStringLiteral("-1234.5678"));
    EXPECT_EQ(edit->text(), QStringLiteral("-1,234.5678"));
    EXPECT_EQ(edit->AsFloat(), -1234.5678L);
    QTest::keyClick(edit, Qt::Key_Tab);
    EXPECT_EQ(edit->text(), QStringLiteral("-1,234.5678"));
}

TEST_F(FloatGroupingTest, TheNextControlSeesTheLocaleSeparators)
{
    // Return moves focus to the next control. That control's OnEnter already sees the global
    // decimal '.', not the edit's ';', while the edit goes on showing its value with ';' at four
    // places.
    edit->SetCustomDecimal(u';');
    edit->SetCustomSeparators(true);
    QChar seen;
    next->OnEnter = [&](QObject*) { seen = FormatSettings.DecimalSeparator; };
    Type(QStringLiteral("1;5"));
    QTest::keyClick(edit, Qt::Key_Return);
    EXPECT_EQ(Focused(), next);
    EXPECT_EQ(seen, u'.');
    EXPECT_EQ(edit->text(), QStringLiteral("1;5000"));
}

TEST(PercentEditValues, FullAccuracyKeepsThePercentage)
{
    // Full accuracy keeps 100/3 exactly although the text shows "33.33". Typed text with '%'
    // replaces it with 12.5.
    TOrvPercentEdit e;
    e.SetFullAccuracy(true);
    e.SetAsPercentage(100.0L / 3);
    EXPECT_EQ(e.text(), QStringLiteral("33.33"));
    EXPECT_EQ(e.AsPercentage(), 100.0L / 3);
    e.setText(QStringLiteral("12.5%"));
    EXPECT_EQ(e.AsPercentage(), 12.5L);
}

} // namespace
} // namespace orv
