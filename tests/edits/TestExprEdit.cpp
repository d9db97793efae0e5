/*
 * Tests the expression edit and its two text functions. EvaluateExpressionText turns text into an
 * Extended at the simple or advanced level, and ExpressionTextOf writes a value as text that reads
 * back. The fixture's Type, Focus and LeaveCatchingBox helpers drive the widget the way a user
 * would; LeaveCatchingBox returns the text of any message box raised on leaving, or an empty
 * string. The edit holds an expression together with its value. SetExpressionDisplay chooses
 * whether the text shows the expression or the formatted float. The tests check that setters, the
 * null string, bounds and display settings keep these forms in step.
 */
#include <orvkit/edits/OrvkitExprEdit.h>

#include <orvkit/core/OrvkitMath.h>

#include "edits/NumEditFixture.h"

#include <QElapsedTimer>
#include <QSignalSpy>
#include <cmath>

namespace orv {
namespace {

using ExprEditTest = NumEditFixture<TOrvExpressEdit>;

TEST(ExprEditText, LevelsEvaluateAndBadTextGivesAValue)
{
    // The expected value for the advanced row is built in long double from the same terms: 5 +
    // 4π/3 + sin 1.2, about 10.1208.
    const Extended advanced = 5 + 4 * PiValue / 3 + std::sin(1.2L);
    // Each row pairs a text and a level with its expected value. An unfinished call, an unknown
    // function and 1/0 all expect 0, so bad text yields a number rather than an error.
    const struct {
        const char* text;
        TOrvExpressionType type;
        Extended value;
    } rows[] = {
        {"2 + 3 * 4", eetSimple, 14},
        {"pi", eetSimple, PiValue},
        {"5 + 4 * PI / 3 + Sin(1.2)", eetAdvanced, advanced},
        {"2 ^ 10", eetAdvanced, 1024},
        {"sin(", eetAdvanced, 0},
        {"frobnicate(3)", eetAdvanced, 0},
        {"1 / 0", eetSimple, 0},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.text);
        const Extended value = EvaluateExpressionText(QString::fromLatin1(row.text), row.type);
        // The comparison goes through double with a 1e-12 tolerance, so long-double rounding in
        // the constants cannot fail a row.
        EXPECT_NEAR(double(value), double(row.value), 1e-12);
    }
}

TEST(ExprEditText, AValuesTextReadsBackAsTheValue)
{
    // Each value is written at each level and must read back exactly. The set mixes binary-exact
    // values (2.5, 0.125), values that are not exact (0.1, 1e-7), a large value with a fraction,
    // and zero.
    for (const Extended value : {2.5L, -1234.5678L, 0.1L, 0.125L, 123456789012.25L, 1e-7L, 0.0L})
        for (const TOrvExpressionType type : {eetSimple, eetAdvanced}) {
            const QString text = ExpressionTextOf(value, type);
            EXPECT_EQ(EvaluateExpressionText(text, type), value) << text.toStdString();
        }
    // A value that needs more digits reads back as close as 18 significant digits come.
    const Extended third = 1.0L / 3;
    EXPECT_NEAR(double(EvaluateExpressionText(ExpressionTextOf(third, eetSimple), eetSimple) - third), 0, 1e-18);
    // Beyond plain decimals only the advanced level reads the exponent form.
    const QString huge = ExpressionTextOf(1.5e30L, eetAdvanced);
    EXPECT_EQ(EvaluateExpressionText(huge, eetAdvanced), 1.5e30L) << huge.toStdString();
}

TEST_F(ExprEditTest, TypedExpressionShowsItsValueOrStaysAsTyped)
{
    // Under the default display, leaving replaces the typed expression with its value at four
    // decimals: 2 + 3 * 4 shows as "14.0000". An empty LeaveCatchingBox result means no message
    // was raised.
    Type(QStringLiteral("2 + 3 * 4"));
    EXPECT_TRUE(LeaveCatchingBox().isEmpty());
    EXPECT_EQ(edit->text(), QStringLiteral("14.0000"));
    EXPECT_EQ(edit->AsFloat(), 14);

    Focus(edit);
    // With eedExpr the text keeps the expression as typed. The advanced level is chosen before
    // typing because sqrt is a function; AsFloat evaluates it to 4 + 1 = 5.
    edit->SetExpressionDisplay(eedExpr);
    edit->SetExpressionType(eetAdvanced);
    Type(QStringLiteral("sqrt(16) + 1"));
    LeaveCatchingBox();
    EXPECT_EQ(edit->text(), QStringLiteral("sqrt(16) + 1"));
    EXPECT_EQ(edit->AsFloat(), 5);
    EXPECT_EQ(edit->AsExpression(), QStringLiteral("sqrt(16) + 1"));
}

TEST_F(ExprEditTest, ReadingTheShownValueKeepsTheExpression)
{
    // The text shows 1/3 at four decimals, yet AsFloat returns the exact 1.0L/3. Reading the value
    // evaluates the kept expression, not the shown text.
    edit->SetAsExpression(QStringLiteral("1/3"));
    EXPECT_EQ(edit->text(), QStringLiteral("0.3333"));
    EXPECT_EQ(edit->AsFloat(), 1.0L / 3);
    EXPECT_EQ(edit->AsExpression(), QStringLiteral("1/3"));
}

TEST_F(ExprEditTest, WritingAValueMakesItTheExpression)
{
    edit->SetExpressionDisplay(eedExpr);
    edit->SetAsExpression(QStringLiteral("1+1"));
    ASSERT_EQ(edit->AsFloat(), 2);
    // SetAsFloat replaces the expression with the value's own text "2.5". The eedExpr display
    // shows that text, and evaluating it at either level gives 2.5 again.
    edit->SetAsFloat(2.5L);
    EXPECT_EQ(edit->AsFloat(), 2.5L);
    EXPECT_EQ(edit->AsExpression(), QStringLiteral("2.5"));
    EXPECT_EQ(edit->text(), QStringLiteral("2.5"));
    // Evaluating the expression again gives the value written.
    edit->SetExpressionType(eetAdvanced);
    EXPECT_EQ(edit->AsFloat(), 2.5L);

    // Switching to the float display formats the same value at four decimals. A NaN written
    // afterwards is ignored, and the value stays 2.5.
    edit->SetExpressionDisplay(eedFloat);
    EXPECT_EQ(edit->text(), QStringLiteral("2.5000"));
    edit->SetAsFloat(std::nan(""));
    EXPECT_EQ(edit->AsFloat(), 2.5L);
}

TEST_F(ExprEditTest, TheNullStringInAnyCaseMakesTheEditNull)
{
    // The null string is matched ignoring case and surrounding spaces. Entering null raises
    // nullChanged exactly once, and a null edit reads as 0.
    edit->SetNullStr(QStringLiteral("none"));
    QSignalSpy nulls(edit, &TOrvCustomEdit::nullChanged);
    edit->SetAsExpression(QStringLiteral("  NoNe "));
    EXPECT_TRUE(edit->Null());
    EXPECT_EQ(edit->AsFloat(), 0);
    EXPECT_EQ(nulls.count(), 1);
    // Setting a real expression leaves the null state. Typed text on leaving goes through the same
    // case-blind match as the setter.
    edit->SetAsExpression(QStringLiteral("7"));
    EXPECT_FALSE(edit->Null());
    EXPECT_EQ(edit->AsFloat(), 7);
    Type(QStringLiteral("NONE"));
    LeaveCatchingBox();
    EXPECT_TRUE(edit->Null());
}

TEST_F(ExprEditTest, DisplaySettingsRedisplay)
{
    edit->SetAsFloat(2.5L);
    EXPECT_EQ(edit->text(), QStringLiteral("2.5000"));
    // Each display setter redisplays at once: 2.5 shows as "2.50" at two places and "2.5" when
    // trimmed. BlankWhenZero then empties the text for 0.
    edit->SetDecimalPlaces(2);
    EXPECT_EQ(edit->text(), QStringLiteral("2.50"));
    edit->SetTrimTrailingZeroes(true);
    EXPECT_EQ(edit->text(), QStringLiteral("2.5"));
    edit->SetAsFloat(0);
    edit->SetBlankWhenZero(true);
    EXPECT_EQ(edit->text(), QString());
}

TEST_F(ExprEditTest, BoundsAreCheckedOnLeaving)
{
    edit->SetBoundsEnabled(true);
    edit->SetBoundLower(1);
    edit->SetBoundUpper(10);
    std::vector<TOrvBoundsValidationtype> reported;
    // While a handler is set, each bounds failure is passed to it with its type. Traced per typed
    // text: 0.5 is below 1; 20/2 is 10, which equals the upper bound and is accepted; 3*4 is 12,
    // above 10; "(bad" evaluates to 0, below 1. That gives three reports for four entries.
    edit->OnBoundsError = [&](QObject*, const QString&, TOrvBoundsValidationtype type) { reported.push_back(type); };
    for (const char* typed : {"0.5", "20/2", "3*4", "(bad"}) {
        Focus(edit);
        Type(QString::fromLatin1(typed));
        LeaveCatchingBox();
    }
    EXPECT_EQ(reported, (std::vector<TOrvBoundsValidationtype>{evtBelowLower, evtAboveUpper, evtBelowLower}));

    // Without a handler the failure appears in a message box, with the bound formatted at the
    // edit's four decimals.
    edit->OnBoundsError = nullptr;
    Focus(edit);
    Type(QStringLiteral("11"));
    EXPECT_EQ(LeaveCatchingBox(), QStringLiteral("Your entered Value is above the upper limit of 10.0000"));
}

TEST_F(ExprEditTest, AHugeExpressionEvaluatesInLinearTime)
{
    // Builds "1+1+…+1" with terms ones, which is 2·terms−1 characters: 50000 terms give 99999.
    auto sum = [](int terms) {
        QString text = QStringLiteral("1");
        text.reserve(terms * 2);
        for (int i = 1; i < terms; ++i)
            text += QStringLiteral("+1");
        return text;
    };
    QElapsedTimer timer;
    timer.start();
    edit->SetAsExpression(sum(5000));
    // A floor of 5 ms keeps a very fast small run from making the limit tiny. Ten times the input
    // must take under 40 times as long, which work growing with the square (about 100 times) would
    // exceed.
    const qint64 smallTime = std::max<qint64>(timer.elapsed(), 5);
    EXPECT_EQ(edit->AsFloat(), 5000);
    const QString huge = sum(50000);
    ASSERT_EQ(huge.size(), 99999);
    timer.restart();
    edit->SetAsExpression(huge);
    EXPECT_EQ(edit->AsFloat(), 50000);
    EXPECT_LT(timer.elapsed(), smallTime * 40);
    // The long expression is kept verbatim, not replaced by its value.
    EXPECT_EQ(edit->AsExpression(), huge);
}

} // namespace
} // namespace orv
