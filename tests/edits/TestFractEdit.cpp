/*
 * Tests the fraction edit and the text rules beneath it. The rules are checked without a window
 * under English separators. ReadFractText reads a mixed fraction, or a decimal as a float;
 * MixedExpression writes a fraction back; FloatToMixedChecked, FloatToMixedOrRaise and
 * FloatToFittingFraction turn floats into fractions within 32-bit limits. The edit tests then
 * check that its text, float and fraction forms stay in step through typing, setters, arithmetic,
 * bad input, Qt property writes and the valueChanged signal. RaisedMessage runs a callable and
 * returns the message it raised, so errors are compared as plain text.
 */
#include <orvkit/edits/OrvkitFractEdit.h>
#include <orvkit/edits/OrvkitFractEditRules.h>

#include "EditTestWindow.h"
#include "core/ErrorMessage.h"

#include <QSignalSpy>
#include <cmath>
#include <limits>

namespace orv {
namespace {

using orvtest::kNoError;
using orvtest::RaisedMessage;

} // namespace

// gtest calls this to print a mixed fraction in failure output as "-W N/D", with the sign taken
// from the flag.
void PrintTo(const TOrvMixedFraction& m, std::ostream* os)
{
    *os << (m.Negative ? "-" : "") << m.WholePart << ' ' << m.Numerator << '/' << m.Denominator;
}

namespace {

// The parts are unsigned and the sign is a separate flag, so −2 1/2 is M(2, 1, 2, true).
TOrvMixedFraction M(uint32_t whole, uint32_t n, uint32_t d, bool negative = false)
{
    return {whole, n, d, negative};
}

// ---- Reading the text, without a window

class FractRules : public testing::Test {
protected:
    // Fixes FormatSettings to English for each rule test, so ',' groups and '.' is the decimal
    // point; the previous settings are restored afterwards.
    TOrvScopedValue<TOrvFormatSettings> fSettings{FormatSettings, EnglishFormatSettings()};
};

// Each text reads as the fraction shown, including edge cases. "5 4" and "5 4/" take 4 as a
// numerator over 1. Improper fractions such as 9/4 are kept as typed. "-0" drops its sign, but "-0
// 1/2" keeps it. Empty text reads as 0 0/1. Each part may reach 4294967295.
TEST_F(FractRules, FractionTextsReadAsWritten)
{
    struct Case {
        const char* text;
        TOrvMixedFraction read;
    } const cases[] = {
        {"5 4/7", M(5, 4, 7)},          {"-2 1/2", M(2, 1, 2, true)},   {"3/4", M(0, 3, 4)},
        {"5", M(5, 0, 1)},              {"5 4", M(5, 4, 1)},            {"5 4/", M(5, 4, 1)},
        {"  +7 / 8 ", M(0, 7, 8)},      {"1,234 1/2", M(1234, 1, 2)},   {"9/4", M(0, 9, 4)},
        {"-0", M(0, 0, 1)},             {"-0 1/2", M(0, 1, 2, true)},   {"", M(0, 0, 1)},
        {"4294967295 4294967295/4294967295", M(4294967295u, 4294967295u, 4294967295u)},
        {"3000000000/7", M(0, 3000000000u, 7)},
    };
    for (const Case& c : cases) {
        const TOrvFractReading r = ReadFractText(QString::fromLatin1(c.text));
        EXPECT_FALSE(r.Decimal) << c.text;
        EXPECT_EQ(r.Fraction, c.read) << c.text;
    }
    // Text with a decimal point is flagged Decimal and read as a float, with its grouping comma
    // accepted.
    const TOrvFractReading decimal = ReadFractText(QStringLiteral("-1,234.75"));
    EXPECT_TRUE(decimal.Decimal);
    EXPECT_EQ(decimal.Float, -1234.75L);
}

// A part beyond 32 bits is reported as a bounds message with the limit ±4294967295, whether it
// sits in the whole part, in the numerator or in a decimal. A malformed decimal gets the
// floating-point message instead of the fraction one.
TEST_F(FractRules, BadTextRaisesAClearMessage)
{
    struct Case {
        const char* text;
        const char* message;
    } const cases[] = {
        {"1/0", "Denominator cannot be 0"},
        {"5 4/0", "Denominator cannot be 0"},
        {"abc", "'abc' is not a valid fraction"},
        {"1/2/3", "'1/2/3' is not a valid fraction"},
        {"/7", "'/7' is not a valid fraction"},
        {"5 4 3", "'5 4 3' is not a valid fraction"},
        {"- ", "'- ' is not a valid fraction"},
        {"4294967296", "Your entered Value is above the upper limit of 4294967295"},
        {"-4294967296 1/2", "Your entered Value is below the lower limit of -4294967295"},
        {"1 99999999999999999999999/2", "Your entered Value is above the upper limit of 4294967295"},
        {"9999999999.5", "Your entered Value is above the upper limit of 4294967295"},
        {"1.5.5", "'1.5.5' is not a valid floating point value"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(RaisedMessage([&] { (void)ReadFractText(QString::fromLatin1(c.text)); }), c.message) << c.text;
}

// Each fraction written by MixedExpression reads back unchanged, up to the 32-bit extremes. The
// global plus-sign and blank-zero switches do not change these texts.
TEST_F(FractRules, EveryExpressionReadsBackAsItsFraction)
{
    const TOrvMixedFraction cases[] = {
        M(0, 0, 1),          M(5, 4, 7),       M(2, 1, 2, true), M(0, 9, 4, true), M(7, 0, 1, true),
        M(5, 4, 1),          M(0, 1, 4294967295u), M(4294967295u, 4294967294u, 4294967295u, true),
        M(0, 4294967295u, 3), M(2147483648u, 0, 1, true),
    };
    for (const TOrvMixedFraction& m : cases) {
        const QString text = MixedExpression(m);
        EXPECT_EQ(ReadFractText(text).Fraction, m) << text.toStdString();
    }
    const TOrvScopedValue plus(GlobalShowPosSign, true);
    const TOrvScopedValue blank(GlobalBlankWhenZero, true);
    EXPECT_EQ(MixedExpression(M(0, 0, 1)), QStringLiteral("0")) << "the switches do not reach the expression";
    EXPECT_EQ(MixedExpression(M(1, 1, 2)), QStringLiteral("1 1/2"));
}

TEST_F(FractRules, AFloatHasAMixedFractionOnlyWithinThe32BitWholePart)
{
    TOrvMixedFraction m;
    // Nine is the number of fraction digits. −0.75 becomes 3/4 with the sign set, and 4294967295
    // still fits as a whole part.
    ASSERT_TRUE(FloatToMixedChecked(-0.75L, 9, m));
    EXPECT_EQ(m, M(0, 3, 4, true));
    ASSERT_TRUE(FloatToMixedChecked(4294967295.0L, 9, m));
    EXPECT_EQ(m, M(4294967295u, 0, 1));
    // −1e-10 rounds to zero at nine digits and loses its sign. A whole part over 32 bits, NaN and
    // infinity are refused.
    ASSERT_TRUE(FloatToMixedChecked(-0.0000000001L, 9, m));
    EXPECT_EQ(m, M(0, 0, 1)) << "a fraction that rounds to zero has no sign";
    for (const Extended x : {4294967295.5L, 4294967296.0L, -1e30L, Extended(NAN), Extended(INFINITY)})
        EXPECT_FALSE(FloatToMixedChecked(x, 9, m)) << double(x);
    EXPECT_EQ(RaisedMessage([] { (void)FloatToMixedOrRaise(-5e9L, 9); }),
              "Your entered Value is below the lower limit of -4294967295");
}

// The fraction uses nine decimal digits where they fit in a signed 32-bit numerator: 1/3 gives
// 333333333/1000000000. For 3.123456789, nine digits would need 3123456789, which is above
// 2147483647, so eight are used: 312345678.9 rounds to 312345679/100000000. Exact fractions come
// out reduced, as in 1/2.
TEST_F(FractRules, TheFittingFractionTakesNineDigitsWhenTheyFit)
{
    struct Case {
        Extended x;
        TOrvFraction f;
    } const cases[] = {
        {1.0L / 3, {333333333, 1000000000}}, {0.5L, {1, 2}},           {-0.75L, {-3, 4}},
        {3.123456789L, {312345679, 100000000}}, {2147483647.0L, {2147483647, 1}}, {0, {0, 1}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(FloatToFittingFraction(c.x), c.f) << double(c.x);
    // 2147483648 and larger, or NaN, have no such fraction, and the call raises.
    for (const Extended x : {2147483648.0L, 1e20L, Extended(NAN)})
        EXPECT_NE(RaisedMessage([&] { (void)FloatToFittingFraction(x); }), kNoError) << double(x);
}

// ---- The edit

class FractEditTest : public test::DateEditTest {
protected:
    void SetUp() override
    {
        edit = fWindow.Add(new TOrvFractEdit(&fWindow.Window()));
        fWindow.Show();
    }
    TOrvFractEdit* edit = nullptr;
};

TEST_F(FractEditTest, StartsAtZeroInItsThreeForms)
{
    // A new edit starts at zero, with the expression display, four places for the float display,
    // nine fraction digits for floats, and full accuracy on.
    EXPECT_EQ(edit->text(), QStringLiteral("0"));
    EXPECT_EQ(edit->AsExpr(), QStringLiteral("0"));
    EXPECT_EQ(edit->AsFloat(), 0);
    EXPECT_EQ(edit->AsFraction(), M(0, 0, 1));
    EXPECT_EQ(edit->FractionDisplay(), eftExpr);
    EXPECT_EQ(edit->DecimalPlaces(), 4);
    EXPECT_EQ(edit->DecimalsFract(), 9);
    EXPECT_TRUE(edit->FullAccuracy());
}

// Each typed text passes without a message and shows its normal form. "0.75" becomes 3/4, "6/8" is
// kept unreduced, extra spaces collapse, "5 4/" shows "5 4/1" with value 9, "1,234.5" becomes
// "1234 1/2", and "-0" becomes "0". Sign follows the value.
TEST_F(FractEditTest, TypedTextKeepsTheFormsInStep)
{
    struct Case {
        const char* typed;
        const char* shown;
        Extended value;
        TOrvMixedFraction fraction;
    } const cases[] = {
        {"-2 1/2", "-2 1/2", -2.5L, M(2, 1, 2, true)},
        {"0.75", "3/4", 0.75L, M(0, 3, 4)},
        {"1 1/3", "1 1/3", 1 + 1.0L / 3, M(1, 1, 3)},
        {"6/8", "6/8", 0.75L, M(0, 6, 8)},
        {"  5   4/7", "5 4/7", 5 + 4.0L / 7, M(5, 4, 7)},
        {"5 4/", "5 4/1", 9, M(5, 4, 1)},
        {"1,234.5", "1234 1/2", 1234.5L, M(1234, 1, 2)},
        {"-0", "0", 0, M(0, 0, 1)},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(fWindow.Enter(edit, QString::fromLatin1(c.typed)), QString()) << c.typed;
        EXPECT_EQ(edit->text(), QString::fromLatin1(c.shown)) << c.typed;
        EXPECT_EQ(edit->AsFloat(), c.value) << c.typed;
        EXPECT_EQ(edit->AsFraction(), c.fraction) << c.typed;
        EXPECT_EQ(edit->AsExpr(), QString::fromLatin1(c.shown)) << c.typed;
        EXPECT_EQ(edit->Sign(), c.value < 0 ? -1 : (c.value > 0 ? 1 : 0)) << c.typed;
    }
}

TEST_F(FractEditTest, FloatDisplayAndItsDecimals)
{
    fWindow.Enter(edit, QStringLiteral("-2 1/2"));
    // The float display shows −2.5 at four places, or trimmed. The fraction itself is unchanged.
    edit->SetFractionDisplay(eftFloat);
    EXPECT_EQ(edit->text(), QStringLiteral("-2.5000"));
    edit->SetTrimTrailingZeroes(true);
    EXPECT_EQ(edit->text(), QStringLiteral("-2.5"));
    EXPECT_EQ(edit->AsFraction(), M(2, 1, 2, true)) << "showing the float changes no form";
}

TEST_F(FractEditTest, AFloatBecomesAFractionOfDecimalsFractDigits)
{
    // A float is written as a fraction of DecimalsFract digits. Lowering the count to 2 redisplays
    // 1/3 as 33/100. 0.875 at two digits rounds to 0.88, which is 88/100 reduced to 22/25.
    edit->SetAsFloat(1.0L / 3);
    EXPECT_EQ(edit->text(), QStringLiteral("333333333/1000000000"));
    edit->SetDecimalsFract(2);
    EXPECT_EQ(edit->text(), QStringLiteral("33/100"));
    edit->SetAsFloat(0.875L);
    EXPECT_EQ(edit->AsFraction(), M(0, 22, 25)) << "0.88 with two digits";
    // A float with no 32-bit mixed fraction is ignored, and the text stays "22/25".
    for (const Extended ignored : {Extended(NAN), Extended(INFINITY), 5e9L, -4294967296.0L}) {
        edit->SetAsFloat(ignored);
        EXPECT_EQ(edit->text(), QStringLiteral("22/25")) << double(ignored);
    }
}

TEST_F(FractEditTest, ArithmeticGoesThroughTheFraction)
{
    // Each step works on the fraction: 1/4 + 1/4 = 1/2; times 3 is 3/2, shown as 1 1/2; minus 2 is
    // −1/2; divided by −1/4 is 2; the inverse is 1/2. Reduce turns 12/8 into 1 1/2.
    edit->SetAsExpr(QStringLiteral("1/4"));
    edit->Add(M(0, 1, 4));
    EXPECT_EQ(edit->text(), QStringLiteral("1/2"));
    edit->Multiply(M(3, 0, 1));
    EXPECT_EQ(edit->text(), QStringLiteral("1 1/2"));
    edit->Subtract(M(2, 0, 1));
    EXPECT_EQ(edit->text(), QStringLiteral("-1/2"));
    edit->Divide(M(0, 1, 4, true));
    EXPECT_EQ(edit->text(), QStringLiteral("2"));
    edit->Invert();
    EXPECT_EQ(edit->text(), QStringLiteral("1/2"));
    edit->SetAsExpr(QStringLiteral("12/8"));
    edit->Reduce();
    EXPECT_EQ(edit->text(), QStringLiteral("1 1/2"));
}

TEST_F(FractEditTest, ZeroHasNoInverseAndNothingIsLost)
{
    // Each zero case raises its own message and leaves both the text and the fraction at 0.
    edit->SetAsExpr(QStringLiteral("0"));
    EXPECT_EQ(RaisedMessage([&] { edit->Invert(); }), "Denominator cannot be 0");
    EXPECT_EQ(RaisedMessage([&] { edit->Divide(M(0, 0, 1)); }), "Division by zero");
    EXPECT_EQ(RaisedMessage([&] { edit->SetAsFraction(M(1, 1, 0)); }), "Denominator cannot be 0");
    EXPECT_EQ(edit->text(), QStringLiteral("0"));
    EXPECT_EQ(edit->AsFraction(), M(0, 0, 1));
}

TEST_F(FractEditTest, BlankWhenZeroAndNull)
{
    // A zero shows blank, and entering empty text reads as 0.
    edit->SetBlankWhenZero(true);
    edit->SetAsFraction(M(0, 0, 1));
    EXPECT_EQ(edit->text(), QString());
    fWindow.Enter(edit, QString());
    EXPECT_EQ(edit->AsFraction(), M(0, 0, 1));
    edit->SetAsExpr(QStringLiteral("2/3"));
    edit->SetNullStr(QStringLiteral("(none)"));
    // A null edit shows the null string but reads as 0 in every form. Any setter, even one with an
    // unchanged value, ends the null state.
    edit->SetNull(true);
    EXPECT_EQ(edit->text(), QStringLiteral("(none)"));
    EXPECT_EQ(edit->AsExpr(), QStringLiteral("0"));
    EXPECT_EQ(edit->AsFloat(), 0);
    edit->SetAsExpr(QStringLiteral("2/3"));
    EXPECT_FALSE(edit->Null()) << "a setter leaves the null state even for the same value";
    EXPECT_EQ(edit->text(), QStringLiteral("2/3"));
}

TEST_F(FractEditTest, BadTextIsReportedKeptAndLeavesTheValue)
{
    QString reported;
    edit->OnConvertError = [&](QObject*, const QString& text) { reported = text; };
    QSignalSpy errors(edit, &TOrvBaseEdit::convertError);
    // For each bad text, the handler receives the text and convertError fires once. The text
    // stays, focus stays, and the fraction and float keep 5 4/7.
    for (const char* bad : {"1/0", "1/2/3", "4294967296", "5 /0", "+-3", "99999999999/2", "1.5/2"}) {
        edit->SetAsExpr(QStringLiteral("5 4/7"));
        reported.clear();
        const int before = int(errors.size());
        fWindow.Focus(edit);
        edit->setText(QString::fromLatin1(bad));
        fWindow.LeaveWithTab(edit);
        EXPECT_EQ(reported, QString::fromLatin1(bad));
        EXPECT_EQ(int(errors.size()), before + 1) << bad;
        EXPECT_EQ(edit->text(), QString::fromLatin1(bad)) << "the text stays to be put right";
        EXPECT_TRUE(edit->hasFocus()) << bad;
        EXPECT_EQ(edit->AsFraction(), M(5, 4, 7)) << bad;
        EXPECT_EQ(edit->AsFloat(), 5 + 4.0L / 7) << bad;
    }
}

TEST_F(FractEditTest, WithoutAHandlerTheErrorShowsInABox)
{
    // Without a handler, the message appears in a box, whose text Enter returns, and the bad text
    // is kept.
    EXPECT_EQ(fWindow.Enter(edit, QStringLiteral("1/0")), QStringLiteral("Denominator cannot be 0"));
    EXPECT_EQ(edit->text(), QStringLiteral("1/0"));
}

TEST_F(FractEditTest, WritesThroughQtNeverRaise)
{
    // Writes through Qt properties swallow errors: the bad texts leave 1/2, so AsFloat still reads
    // 0.5. A float of 0.25 becomes "1/4", and an enum given by name switches to the float display.
    edit->SetAsExpr(QStringLiteral("1/2"));
    EXPECT_TRUE(edit->setProperty("AsExpr", QStringLiteral("1/0")));
    EXPECT_TRUE(edit->setProperty("AsExpr", QStringLiteral("junk")));
    EXPECT_TRUE(edit->setProperty("AsString", QStringLiteral("7/0")));
    EXPECT_EQ(edit->property("AsFloat").toDouble(), 0.5);
    EXPECT_TRUE(edit->setProperty("AsFloat", 0.25));
    EXPECT_EQ(edit->text(), QStringLiteral("1/4"));
    EXPECT_TRUE(edit->setProperty("FractionDisplay", QStringLiteral("eftFloat")));
    EXPECT_EQ(edit->text(), QStringLiteral("0.2500"));
}

// Full accuracy keeps the float while the text shows it; the float display is where a text
// drops digits of the float.
TEST_F(FractEditTest, FullAccuracyKeepsTheFloatItsTextShows)
{
    // In the float display, 1/3 shows as 0.3333. Visiting the edit without typing keeps the exact
    // float and its nine-digit fraction.
    const Extended third = 1.0L / 3;
    edit->SetFractionDisplay(eftFloat);
    edit->SetAsFloat(third);
    EXPECT_EQ(edit->text(), QStringLiteral("0.3333"));
    fWindow.Focus(edit);
    fWindow.LeaveWithTab(edit);
    EXPECT_EQ(edit->AsFloat(), third) << "entering and leaving";
    EXPECT_EQ(edit->AsFraction(), M(0, 333333333, 1000000000));
    // Even the trimmed "0.5" stands for 0.50001 while the text is untouched.
    edit->SetTrimTrailingZeroes(true);
    edit->SetAsFloat(0.50001L);
    EXPECT_EQ(edit->text(), QStringLiteral("0.5"));
    EXPECT_EQ(edit->AsFloat(), 0.50001L) << "the trimmed text stands for the float as well";
    fWindow.Enter(edit, QStringLiteral("0.25"));
    EXPECT_EQ(edit->AsFloat(), 0.25L) << "another text is read";
    // With full accuracy off, the float is read from the four-decimal text, both at the switch and
    // on later writes.
    edit->SetAsFloat(third);
    edit->SetFullAccuracy(false);
    EXPECT_EQ(edit->AsFloat(), 0.3333L) << "switching it off reads the text";
    edit->SetAsFloat(third);
    EXPECT_EQ(edit->AsFloat(), 0.3333L) << "without it the float is the text's";
}

TEST_F(FractEditTest, EveryShownTextReadsBackAsItself)
{
    struct Case {
        const char* expr;
        TOrvFractionDisplay display;
        int decimals;
    } const cases[] = {
        {"4294967295 4294967294/4294967295", eftExpr, 4}, {"-4294967295 1/4294967295", eftExpr, 4},
        {"3000000000/7", eftExpr, 4},                   {"-1/3", eftFloat, 0},
        {"4294967294 99999/100000", eftFloat, 4},        {"-2 1/7", eftFloat, 30},
        {"1/3", eftFloat, 18},
    };
    // Each shown text is cleared and set again so it counts as typed, and it must leave without a
    // message and come back unchanged. Only expression rows compare the float, because a float
    // text can drop digits.
    for (const Case& c : cases) {
        edit->SetFractionDisplay(c.display);
        edit->SetDecimalPlaces(c.decimals);
        edit->SetAsExpr(QString::fromLatin1(c.expr));
        const QString shown = edit->text();
        const Extended value = edit->AsFloat();
        fWindow.Focus(edit);
        edit->setText(QString());
        edit->setText(shown);
        EXPECT_EQ(fWindow.LeaveWithTab(edit), QString()) << c.expr;
        EXPECT_EQ(edit->text(), shown) << c.expr;
        if (c.display == eftExpr) {
            EXPECT_EQ(edit->AsFloat(), value) << c.expr;
        }
    }
}

TEST_F(FractEditTest, BoundsAreCheckedOnTheFloat)
{
    // Bounds are checked on the float: 3/2 = 1.5 is above 1. The message uses four places, and the
    // signal's second argument carries the validation type. −1 equals the lower bound and passes.
    edit->SetBoundsEnabled(true);
    edit->SetBoundLower(-1);
    edit->SetBoundUpper(1);
    QSignalSpy bounds(edit, &TOrvBaseEdit::boundsError);
    EXPECT_EQ(fWindow.Enter(edit, QStringLiteral("3/2")), QStringLiteral("Your entered Value is above the upper limit of 1.0000"));
    ASSERT_EQ(bounds.size(), 1);
    EXPECT_EQ(bounds.at(0).at(1).value<TOrvBoundsValidationtype>(), evtAboveUpper);
    EXPECT_EQ(fWindow.Enter(edit, QStringLiteral("-1")), QString());
}

TEST_F(FractEditTest, OnlyFractionCharactersCanBeTyped)
{
    // With negative input off, '-', 'a' and 'x' are filtered. Digits, spaces, '/', '.' and ',' are
    // accepted, giving "1 2/3.5,".
    edit->SetAllowNegInput(false);
    fWindow.Focus(edit);
    edit->selectAll();
    fWindow.Type(edit, QStringLiteral("-1a 2x/3.5,"));
    EXPECT_EQ(edit->text(), QStringLiteral("1 2/3.5,"));
}

TEST_F(FractEditTest, ValueSignalOncePerChange)
{
    // A repeated expression, or the same fraction set directly, emits nothing more, so a single
    // signal carries 0.5. Typing emits on each change, ending at 0.75. A visit without changes
    // emits nothing. The user property has a notify signal.
    QSignalSpy spy(edit, &TOrvFractEdit::valueChanged);
    edit->SetAsExpr(QStringLiteral("1/2"));
    edit->SetAsExpr(QStringLiteral("1/2"));
    edit->SetAsFraction(M(0, 1, 2));
    ASSERT_EQ(spy.size(), 1);
    EXPECT_EQ(spy.at(0).at(0).toDouble(), 0.5);
    fWindow.Enter(edit, QStringLiteral("3/4"));
    EXPECT_EQ(spy.last().at(0).toDouble(), 0.75) << "typing reports each value on the way";
    const qsizetype typed = spy.size();
    fWindow.Focus(edit);
    fWindow.LeaveWithTab(edit);
    EXPECT_EQ(spy.size(), typed) << "entering and leaving changes nothing";
    EXPECT_TRUE(edit->metaObject()->userProperty().hasNotifySignal());
}

} // namespace
} // namespace orv
