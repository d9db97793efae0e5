/*
 * Checks that the text an edit widget displays can be typed back without change. Each case builds
 * one edit as a child of the test window, combining separators, padding, signs, comparison
 * prefixes, units or blanking, and sets a value. The parameterised test records the shown text,
 * enters and leaves the edit, then retypes that text and leaves again. Both times it expects the
 * same text and no convertError signal. The remaining tests cover several things: setters refuse
 * separators, pictures and unit words that would make the text unreadable; a long null string
 * shows whole; Qt property writes do not raise; and Right and Bottom saturate.
 */
#include <orvkit/edits/OrvkitDMSEdit.h>
#include <orvkit/edits/OrvkitDateEdits.h>
#include <orvkit/edits/OrvkitDurationEdit.h>
#include <orvkit/edits/OrvkitFloatEdit.h>
#include <orvkit/edits/OrvkitFractEdit.h>
#include <orvkit/edits/OrvkitNumEdit.h>
#include <orvkit/edits/OrvkitTimeEdits.h>

#include "EditTestWindow.h"

#include <orvkit/core/OrvkitExceptions.h>

#include <QSignalSpy>
#include <limits>

namespace orv {
namespace {

using test::DateEditTest;

// Whatever an edit shows for a value reads back as the same text: the shown text typed in
// again and the edit left must neither fail nor show something else.

struct ReadBackCase {
    // Becomes the test name suffix through the name generator of INSTANTIATE_TEST_SUITE_P, so each
    // entry needs a distinct name made only of letters.
    const char* name;
    // Builds the configured edit under the given parent; the test passes it straight to
    // fWindow.Add before the window is shown.
    TOrvBaseEdit* (*make)(QWidget* parent);
};

// Zero padding up to 30 characters, with a space as the custom thousands character under essExit,
// so the padding around 202 must survive being read back.
TOrvBaseEdit* PaddedInteger(QWidget* parent)
{
    auto* e = new TOrvIntEdit(parent);
    e->SetCustomSeparators(true);
    e->SetCustomThousands(u' ');
    e->SetThousandSeparators(essExit);
    e->SetZeroPad(true);
    e->SetMaxLength(30);
    e->SetAsInt64(202);
    return e;
}
// Lakh grouping, an apostrophe as thousands character and a forced plus sign, all on a
// twelve-digit value.
TOrvBaseEdit* LakhWithSign(QWidget* parent)
{
    auto* e = new TOrvPosEdit(parent);
    e->SetCustomSeparators(true);
    e->SetCustomThousands(u'\'');
    e->SetThousandSeparators(essExit);
    e->SetLakhFormatting(true);
    e->SetShowPosSign(true);
    e->SetAsInt64(390000536870LL);
    return e;
}
// Puts both a comparison prefix and a plus sign in front of the number.
TOrvBaseEdit* ComparisonWithSign(QWidget* parent)
{
    auto* e = new TOrvPosFloatEdit(parent);
    e->SetShowComparisonType(true);
    e->SetComparisonType(ecGreater);
    e->SetShowPosSign(true);
    e->SetAsFloat(8000);
    return e;
}
// Pads to kMaxTypingLimit with '?' as the thousands character.
// PaddingToTheNativeLimitKeepsEveryDigit reuses this case and expects exactly that length, ending
// in "01?000.0000".
TOrvBaseEdit* ComparisonPaddedToTheNativeLimit(QWidget* parent)
{
    auto* e = new TOrvPosFloatEdit(parent);
    e->SetShowComparisonType(true);
    e->SetComparisonType(ecGreaterEq);
    e->SetCustomSeparators(true);
    e->SetCustomThousands(u'?');
    e->SetThousandSeparators(essAuto);
    e->SetZeroPad(true);
    e->SetMaxLength(TOrvCustomEdit::kMaxTypingLimit);
    e->SetAsFloat(1000);
    return e;
}
// Padding to 12 characters with a plus sign, so the sign and the leading zeros share the width.
TOrvBaseEdit* PaddedFloatWithSign(QWidget* parent)
{
    auto* e = new TOrvFloatEdit(parent);
    e->SetZeroPad(true);
    e->SetMaxLength(12);
    e->SetShowPosSign(true);
    e->SetAsFloat(3.25);
    return e;
}
// A day count with a fractional part shown at six decimal places.
TOrvBaseEdit* DurationThird(QWidget* parent)
{
    auto* e = new TOrvDurationEdit(parent);
    e->SetDecimalPlaces(6);
    e->SetAsDays(33.533333);
    return e;
}
// A comma as the part separator alongside essAuto grouping, on a negative seconds value whose
// fraction is rounded away at zero decimals.
TOrvBaseEdit* GroupedSecondsWithACommaBetweenParts(QWidget* parent)
{
    auto* e = new TOrvDurationEdit(parent);
    e->SetDurationType(dtSecs);
    e->SetDecimalPlaces(0);
    e->SetThousandSeparators(essAuto);
    e->SetDurationSeparator(u',');
    e->SetAsSecs(-510225.6);
    return e;
}
// The largest double as a day count shown in seconds, where the conversion can reach the top of
// the range.
TOrvBaseEdit* LargestDuration(QWidget* parent)
{
    auto* e = new TOrvDurationEdit(parent);
    e->SetDurationType(dtSecs);
    e->SetDecimalPlaces(0);
    e->SetBlankWhenZero(true);
    e->SetAsDays(std::numeric_limits<double>::max());
    return e;
}
// Date 0 under BlankWhenZero, with a custom picture that includes a weekday part.
TOrvBaseEdit* BlankZeroCustomDate(QWidget* parent)
{
    auto* e = new TOrvDateEdit(parent);
    e->SetFormatType(edfCustom);
    e->SetFormat(QStringLiteral("ddd dd/mm/yyyy"));
    e->SetBlankWhenZero(true);
    e->SetDate(0);
    return e;
}

// A mixed-number expression shown in float form at seven decimals, with trailing zeros trimmed.
TOrvBaseEdit* TrimmedFractionFloat(QWidget* parent)
{
    auto* e = new TOrvFractEdit(parent);
    e->SetFractionDisplay(eftFloat);
    e->SetTrimTrailingZeroes(true);
    e->SetDecimalPlaces(7);
    e->SetAsExpr(QStringLiteral("-4294967294 2/3"));
    return e;
}
// A tiny negative angle with a comma decimal, leading zeros, trimmed zeros and a custom minutes
// suffix.
TOrvBaseEdit* AngleWithCommaAndLeadingZeroes(QWidget* parent)
{
    auto* e = new TOrvDMSEdit(parent);
    e->SetCustomSeparators(true);
    e->SetCustomDecimal(u',');
    e->SetLeadingZeroes(true);
    e->SetTrimTrailingZeroes(true);
    e->SetDecimalPlaces(5);
    e->SetSuffixMins(QStringLiteral("min"));
    e->SetAsDegrees(-0.0004);
    return e;
}
// 359 degrees 59 minutes 59.999 seconds, one thousandth of an arc second below 360, shown at full
// accuracy.
TOrvBaseEdit* AngleCarriedTo360(QWidget* parent)
{
    auto* e = new TOrvDMSEdit(parent);
    e->SetFullAccuracy(true);
    e->SetAsDegrees(359 + 59 / 60.0 + 59.999 / 3600);
    return e;
}

const ReadBackCase kCases[] = {
    {"trimmedFractionFloat", TrimmedFractionFloat}, {"angleWithCommaAndLeadingZeroes", AngleWithCommaAndLeadingZeroes},
    {"angleCarriedTo360", AngleCarriedTo360},
    {"paddedIntegerWithSpaces", PaddedInteger},   {"lakhWithCustomSeparatorAndSign", LakhWithSign},
    {"comparisonPrefixWithSign", ComparisonWithSign}, {"paddedFloatWithSign", PaddedFloatWithSign},
    {"comparisonPaddedToTheNativeLimit", ComparisonPaddedToTheNativeLimit},
    {"durationOfSixDecimals", DurationThird},     {"groupedSecondsWithACommaBetweenParts", GroupedSecondsWithACommaBetweenParts},
    {"largestDuration", LargestDuration},     {"blankZeroDateInACustomFormat", BlankZeroCustomDate},
};

class ReadBack : public DateEditTest, public testing::WithParamInterface<ReadBackCase> {};

TEST_P(ReadBack, TheShownTextTypedAgainReadsAsItself)
{
    TOrvBaseEdit* edit = fWindow.Add(GetParam().make(&fWindow.Window()));
    fWindow.Show();
    // Attached before the first focus so that conversion errors from both passes are counted.
    QSignalSpy errors(edit, &TOrvBaseEdit::convertError);
    const QString shown = edit->text();
    // First pass: entering and leaving without typing must not reformat the text.
    fWindow.Focus(edit);
    fWindow.LeaveWithTab(edit);
    EXPECT_EQ(edit->text(), shown) << "entering and leaving changes nothing";
    fWindow.Focus(edit);
    // Clearing first means the second setText replaces an empty text, so shown arrives as new
    // input rather than as the same text.
    edit->setText(QString());
    edit->setText(shown);
    // LeaveWithTab's result is expected to be empty when leaving succeeds.
    EXPECT_EQ(fWindow.LeaveWithTab(edit), QString());
    EXPECT_EQ(edit->text(), shown);
    EXPECT_EQ(errors.size(), 0);
}

INSTANTIATE_TEST_SUITE_P(Edits, ReadBack, testing::ValuesIn(kCases),
                         [](const testing::TestParamInfo<ReadBackCase>& info) { return std::string(info.param.name); });

// Each separator must stay readable. Setting one custom separator to the other's character swaps
// the pair. A null, a digit, a minus or E is refused as a decimal. A duration part separator may
// not be a thousands or decimal character, a digit or null, and the thousands character may not
// become ':'.
TEST(ReadBack, SeparatorsThatWouldMakeTheTextAmbiguousAreRefused)
{
    TOrvFloatEdit e;
    e.SetCustomSeparators(true);
    e.SetDecimalPlaces(2);
    e.SetThousandSeparators(essExit);
    e.SetAsFloat(1234.5);
    e.SetCustomDecimal(u',');
    EXPECT_EQ(e.CustomThousands(), u'.') << "taking the other's character swaps the two";
    EXPECT_EQ(e.text(), QStringLiteral("1.234,50"));
    e.SetCustomThousands(u',');
    EXPECT_EQ(e.CustomDecimal(), u'.');
    for (const QChar refused : {QChar(), QChar(u'7'), QChar(u'-'), QChar(u'E')}) {
        e.SetCustomDecimal(refused);
        EXPECT_EQ(e.CustomDecimal(), u'.');
    }
    // The duration edit's own defaults are used, so a decimal equal to its thousands character
    // must still end up different.
    TOrvDurationEdit d;
    d.SetCustomDecimal(d.CustomThousands());
    EXPECT_NE(d.CustomDecimal(), d.CustomThousands());
    for (const QChar refused : {d.CustomThousands(), d.CustomDecimal(), QChar(u'5'), QChar()}) {
        d.SetDurationSeparator(refused);
        EXPECT_EQ(d.DurationSeparator(), u':') << "a part separator the numbers are made of";
    }
    d.SetCustomSeparators(true);
    d.SetCustomThousands(u':');
    EXPECT_NE(d.CustomThousands(), u':');
}

// Setters keep their previous value when handed something unreadable. For the time picture that
// means an unparsable picture, a date picture or an empty string. The date picture refuses a
// time-only picture. A unit word may neither repeat another unit's word nor be numeric.
TEST(ReadBack, PicturesAndUnitWordsThatCannotBeReadBackAreRefused)
{
    // English settings are scoped here so that the default weeks word is "weeks" and is restored
    // afterwards.
    const TOrvScopedValue settings(FormatSettings, EnglishFormatSettings());
    TOrvTimeEdit t;
    t.SetFormatType(etfCustom);
    t.SetFormat(QStringLiteral("hh.nn"));
    for (const char* unreadable : {"(", "dd/mm/yyyy", ""}) {
        t.SetFormat(QString::fromLatin1(unreadable));
        EXPECT_EQ(t.Format(), QStringLiteral("hh.nn")) << unreadable;
    }
    TOrvDateEdit d;
    d.SetFormatType(edfCustom);
    d.SetFormat(QStringLiteral("yyyy-mm-dd"));
    d.SetFormat(QStringLiteral("hh:nn"));
    EXPECT_EQ(d.Format(), QStringLiteral("yyyy-mm-dd"));
    TOrvDurationEdit u;
    u.SetSuffixWeeks(u.SuffixHrs());
    EXPECT_EQ(u.SuffixWeeks(), QStringLiteral("weeks")) << "a word names one unit only";
    u.SetSuffixWeeks(QStringLiteral("12"));
    EXPECT_EQ(u.SuffixWeeks(), QStringLiteral("weeks"));
    u.SetSuffixWeeks(QStringLiteral("wk"));
    EXPECT_EQ(u.SuffixWeeks(), QStringLiteral("wk"));
}

// With MaxLength 2, each of the three float kinds still shows the whole three-character null
// string.
TEST(Robustness, ANullTextLongerThanMaxLengthShowsWhole)
{
    TOrvFloatEdit f;
    TOrvPercentEdit p;
    TOrvSciFloatEdit s;
    for (TOrvBaseEdit* e : {static_cast<TOrvBaseEdit*>(&f), static_cast<TOrvBaseEdit*>(&p), static_cast<TOrvBaseEdit*>(&s)}) {
        e->SetNullStr(QStringLiteral("abc"));
        e->SetMaxLength(2);
        e->SetNull(true);
        EXPECT_EQ(e->text(), QStringLiteral("abc"));
    }
}

// The text fills exactly kMaxTypingLimit characters and keeps its final digits. Leaving the edit
// reads back 1000, so the padding does not change the value.
TEST_F(DateEditTest, PaddingToTheNativeLimitKeepsEveryDigit)
{
    auto* e = static_cast<TOrvPosFloatEdit*>(fWindow.Add(ComparisonPaddedToTheNativeLimit(&fWindow.Window())));
    fWindow.Show();
    EXPECT_EQ(e->text().size(), TOrvCustomEdit::kMaxTypingLimit);
    EXPECT_TRUE(e->text().endsWith(QStringLiteral("01?000.0000"))) << "the native edit cut nothing: " << e->text().right(20).toStdString();
    fWindow.Focus(e);
    fWindow.LeaveWithTab(e);
    EXPECT_EQ(e->AsFloat(), 1000);
}

// At zero decimals, 0.5 hours is about 0.02 days and rounds to 0, so it must show blank like a
// true zero. 12 hours is 0.5 days and rounds to 1.
TEST(ReadBack, ADurationShownAsZeroIsBlankAsZeroIs)
{
    TOrvDurationEdit e;
    e.SetDecimalPlaces(0);
    e.SetBlankWhenZero(true);
    e.SetAsHrs(0.5);
    EXPECT_EQ(e.text(), QString()) << "\"0\" would read back as a blank zero";
    e.SetAsHrs(12);
    EXPECT_EQ(e.text(), QStringLiteral("1 days"));
}

// An out-of-range hour written through setProperty leaves Hour at 10 without throwing, while
// SetHour(2000) throws Exception. The largest quint64 written to AsFileTime must not throw either.
TEST(Robustness, WritesThroughQtNeverRaise)
{
    TOrvTimeEdit t;
    t.SetTime(MakeTime(10, 30, 0, 0));
    EXPECT_NO_THROW(t.setProperty("Hour", 2000));
    EXPECT_EQ(t.Hour(), 10) << "the value stays as it was";
    EXPECT_THROW(t.SetHour(2000), Exception) << "the C++ setter raises as documented";
    TOrvDateEdit d;
    EXPECT_NO_THROW(d.setProperty("AsFileTime", QVariant::fromValue(std::numeric_limits<quint64>::max())));
}

// Setting Right near int's minimum clamps x to -QWIDGETSIZE_MAX, and setting Bottom to int's
// maximum clamps y to QWIDGETSIZE_MAX, so Bottom reads back as y plus the height of 22.
// SetRight(200) with a width of 81 gives x = 200 - 81 = 119.
TEST(Robustness, RightAndBottomSaturate)
{
    TOrvFloatEdit e;
    e.resize(81, 22);
    e.setProperty("Right", std::numeric_limits<int>::min() + 1);
    e.setProperty("Bottom", std::numeric_limits<int>::max());
    EXPECT_EQ(e.x(), -QWIDGETSIZE_MAX);
    EXPECT_EQ(e.y(), QWIDGETSIZE_MAX);
    EXPECT_EQ(e.Bottom(), QWIDGETSIZE_MAX + 22);
    e.SetRight(200);
    EXPECT_EQ(e.x(), 119);
}

} // namespace
} // namespace orv
