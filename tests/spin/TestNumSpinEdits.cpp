/*
 * Checks the unsigned, floating-point and zero-padded spin edits at their numeric edges. The
 * unsigned cases cover the whole 32-bit range, bounds clamped into it and custom steps. The float
 * cases cover displayed rounding of bounds, wrapping, bracketed negatives, NaN input and text that
 * does not parse. The padded cases check that a step on text filling the native length limit keeps
 * its last digits.
 */
#include <orvkit/spin/OrvkitNumSpinEdits.h>

#include <orvkit/core/OrvkitExceptions.h>
#include <orvkit/core/OrvkitGlobals.h>

#include "spin/SpinEditFixture.h"
#include "support/PanelButtons.h"

#include <cmath>
#include <limits>

namespace orv {
namespace {

constexpr uint32_t kPosMax = std::numeric_limits<uint32_t>::max();

using PosSpinTest = SpinEditFixture<TOrvPosSpinEdit>;

// Unbounded sets the bounds to 0 and 4294967295. Page Up from max-3 lands on max rather than
// carrying past it. With wrap, Up from max gives 0 and Down from 0 gives max; without wrap, Down
// from 0 stays at 0.
TEST_F(PosSpinTest, UnboundedCoversTheUnsignedRangeWithoutCarry)
{
    spin->SetUnbounded(true);
    EXPECT_EQ(spin->Min(), 0u);
    EXPECT_EQ(spin->Max(), kPosMax);
    spin->SetValue(kPosMax - 3);
    QTest::keyClick(spin->Edit(), Qt::Key_PageUp);
    EXPECT_EQ(spin->Value(), kPosMax);
    EXPECT_EQ(spin->Text(), QStringLiteral("4294967295"));
    spin->SetWrap(true);
    QTest::keyClick(spin->Edit(), Qt::Key_Up);
    EXPECT_EQ(spin->Value(), 0u);
    QTest::keyClick(spin->Edit(), Qt::Key_Down);
    EXPECT_EQ(spin->Value(), kPosMax);
    spin->SetWrap(false);
    spin->SetValue(0);
    QTest::keyClick(spin->Edit(), Qt::Key_Down);
    EXPECT_EQ(spin->Value(), 0u);
    EXPECT_TRUE(spin->Unbounded());
}

// SetMin(-5) and a Max beyond 32 bits are clamped into the unsigned range, and reaching the top
// this way leaves Unbounded off. A typed number wider than 32 bits is clamped to Max 100 on
// leaving rather than cut to its low bits.
TEST_F(PosSpinTest, BoundsStayInsideTheUnsignedRange)
{
    spin->SetMin(-5);
    EXPECT_EQ(spin->Min(), 0u);
    spin->SetMax(int64_t(kPosMax) + 10);
    EXPECT_EQ(spin->Max(), kPosMax);
    EXPECT_FALSE(spin->Unbounded()) << "only setting Unbounded turns it on";
    spin->SetMax(100);
    Type(QStringLiteral("99999999999")); // beyond 32 bits
    Focus(next);
    EXPECT_EQ(spin->Text(), QStringLiteral("100"));
    EXPECT_EQ(spin->AsLongWord(), 100u);
}

// Two clicks with step 25 give 50. Page Down by 60 would reach -10 and stops at 0. Ctrl+Page Up
// jumps to the default Max of 100.
TEST_F(PosSpinTest, StepsAndPageSteps)
{
    spin->SetStep(25);
    spin->SetPageStep(60);
    test::ClickButton(spin->UpBtn());
    test::ClickButton(spin->UpBtn());
    EXPECT_EQ(spin->Value(), 50u);
    QTest::keyClick(spin->Edit(), Qt::Key_PageDown);
    EXPECT_EQ(spin->Value(), 0u);
    QTest::keyClick(spin->Edit(), Qt::Key_PageUp, Qt::ControlModifier);
    EXPECT_EQ(spin->Value(), 100u);
}

using FloatSpinTest = SpinEditFixture<TOrvFloatSpinEdit>;

// At the default four decimals, ten steps of 0.1 must show exactly 1.0000, although 0.1 has no
// exact binary form. The value itself is only checked to within 1e-4.
TEST_F(FloatSpinTest, TenTenthsMakeOne)
{
    EXPECT_EQ(spin->Text(), QStringLiteral("0.0000"));
    EXPECT_EQ(spin->DecimalPlaces(), 4);
    spin->SetStep(0.1L);
    for (int i = 0; i < 10; ++i)
        test::ClickButton(spin->UpBtn());
    EXPECT_EQ(spin->Text(), QStringLiteral("1.0000"));
    EXPECT_NEAR(double(spin->Value()), 1.0, 1e-4);
}

// Trace with bounds ±1.5 and step 0.75: Up from 1.0 would reach 1.75 and stops at 1.5. With wrap,
// Up from 1.5 gives -1.5. Page step 2 then moves -1.5 up to 0.5, and Page Down from 0.5 is held at
// -1.5, shown as (1.5000). A typed 7.25 is clamped to 1.5 on leaving.
TEST_F(FloatSpinTest, StepsStopAtAndWrapFromTheBounds)
{
    spin->SetMin(-1.5L);
    spin->SetMax(1.5L);
    spin->SetStep(0.75L);
    spin->SetPageStep(2);
    spin->SetValue(1.0L);
    QTest::keyClick(spin->Edit(), Qt::Key_Up);
    EXPECT_EQ(spin->Text(), QStringLiteral("1.5000"));
    spin->SetWrap(true);
    QTest::keyClick(spin->Edit(), Qt::Key_Up);
    EXPECT_EQ(spin->Text(), QStringLiteral("-1.5000"));
    spin->SetWrap(false);
    QTest::keyClick(spin->Edit(), Qt::Key_PageUp);
    EXPECT_EQ(spin->Text(), QStringLiteral("0.5000"));
    spin->SetNegAsBrackets(true);
    QTest::keyClick(spin->Edit(), Qt::Key_PageDown);
    EXPECT_EQ(spin->Text(), QStringLiteral("(1.5000)"));
    Type(QStringLiteral("7.25"));
    Focus(next);
    EXPECT_EQ(spin->Text(), QStringLiteral("1.5000"));
}

// Max 0.12344 displays as 0.1234, which reads back below the bound. A value at that bound must
// still count as at the top, so Up wraps to -1, and Down from -1 wraps back to it.
TEST_F(FloatSpinTest, ABoundThatShowsRoundedStillWraps)
{
    spin->SetWrap(true);
    spin->SetMin(-1);
    spin->SetMax(0.12344L); // shows as 0.1234 and reads back below the bound
    spin->SetValue(spin->Max());
    EXPECT_EQ(spin->Text(), QStringLiteral("0.1234"));
    QTest::keyClick(spin->Edit(), Qt::Key_Up);
    EXPECT_EQ(spin->Text(), QStringLiteral("-1.0000"));
    QTest::keyClick(spin->Edit(), Qt::Key_Down);
    EXPECT_EQ(spin->Text(), QStringLiteral("0.1234"));

    // When the bound arrives through the property system, the value set from it must still wrap on
    // Up.
    EXPECT_TRUE(spin->setProperty("Max", 0.1)); // a double, not the nearest extended
    spin->SetValue(spin->Max());
    QTest::keyClick(spin->Edit(), Qt::Key_Up);
    EXPECT_EQ(spin->Text(), QStringLiteral("-1.0000"));
}

// Down from 0 with Min -10 gives -1 and crosses zero, so OnSignChange fires once, with the panel
// as sender.
TEST_F(FloatSpinTest, TheSignOfTheValueIsReported)
{
    int signChanges = 0;
    spin->OnSignChange = [&](QObject* s) {
        EXPECT_EQ(s, spin);
        ++signChanges;
    };
    spin->SetMin(-10);
    QTest::keyClick(spin->Edit(), Qt::Key_Down);
    EXPECT_EQ(spin->Value(), -1);
    EXPECT_EQ(signChanges, 1);
}

// Each NaN setter is ignored: the bounds keep their defaults of 0 and 100, the value stays 3 and
// the step stays 1, so Up gives 4.
TEST_F(FloatSpinTest, ANaNIsNeverABoundAmountOrValue)
{
    const Extended nan = std::numeric_limits<Extended>::quiet_NaN();
    spin->SetValue(3);
    spin->SetMax(nan);
    spin->SetMin(nan);
    spin->SetValue(nan);
    spin->SetStep(nan);
    EXPECT_EQ(spin->Max(), 100);
    EXPECT_EQ(spin->Min(), 0);
    EXPECT_EQ(spin->Value(), 3);
    QTest::keyClick(spin->Edit(), Qt::Key_Up);
    EXPECT_EQ(spin->Value(), 4);
}

// With float errors raised, reading 1.2.3 throws, yet StepUp and Page Up neither throw nor change
// the text. Across the two steps, exactly one after-up notification is counted.
TEST_F(FloatSpinTest, AStepOverATextThatDoesNotConvertNeitherThrowsNorMoves)
{
    int after = 0;
    spin->OnAfterUpClick = [&](QObject*) { ++after; };
    {
        const TOrvScopedValue raising(GlobalRaiseFloatErrors, true);
        spin->Edit()->setText(QStringLiteral("1.2.3"));
        EXPECT_THROW(spin->ValueEdit().AsFloat(), Exception) << "reading the text raises";
        EXPECT_NO_THROW(spin->StepUp());
        EXPECT_NO_THROW(QTest::keyClick(spin->Edit(), Qt::Key_PageUp));
        EXPECT_EQ(spin->Edit()->text(), QStringLiteral("1.2.3"));
        EXPECT_EQ(after, 1);
    }
    spin->SetValue(2);
}

// Each panel display setting reaches the inner value edit: trimming shows 12.5, two decimals show
// 12.50, and Step accepts a double through its property.
TEST_F(FloatSpinTest, DisplaySwitchesReachTheValueEdit)
{
    spin->SetValue(12.5L);
    spin->SetTrimTrailingZeroes(true);
    EXPECT_EQ(spin->Text(), QStringLiteral("12.5"));
    spin->SetTrimTrailingZeroes(false);
    spin->SetDecimalPlaces(2);
    EXPECT_EQ(spin->Text(), QStringLiteral("12.50"));
    EXPECT_TRUE(spin->setProperty("Step", 0.25));
    EXPECT_EQ(spin->Step(), 0.25L);
    spin->SetFullAccuracy(true);
    EXPECT_TRUE(spin->ValueEdit().FullAccuracy());
}

// Regrouping while typing (essAuto) a text padded to the native edit's limit would put
// separators into the padding and make it longer than the native edit holds, which cuts
// the digits at its end: the step's value would turn into a run of zeros.
struct PaddedCase {
    // make builds and configures the spin edit on the given parent. tail is the ending the text
    // must keep after the step, which shows that no digits were cut.
    const char* name;
    TOrvCustomSpinEdit* (*make)(QWidget* parent);
    Qt::Key key;
    double expected;
    const char16_t* tail;
};

TEST(PaddedSpinEdits, AStepAtTheNativeLimitKeepsEveryDigit)
{
    const PaddedCase cases[] = {
        {"integer, lakh, up from the smallest", [](QWidget* parent) -> TOrvCustomSpinEdit* {
             auto* s = new TOrvIntSpinEdit(parent);
             s->SetUnbounded(true);
             s->SetLakhFormatting(true);
             s->SetValue(std::numeric_limits<int32_t>::min());
             return s;
         },
         Qt::Key_Up, double(std::numeric_limits<int32_t>::min()) + 1, u"647"},
        {"integer, thousands, up from the smallest", [](QWidget* parent) -> TOrvCustomSpinEdit* {
             auto* s = new TOrvIntSpinEdit(parent);
             s->SetUnbounded(true);
             s->SetValue(std::numeric_limits<int32_t>::min());
             return s;
         },
         Qt::Key_Up, double(std::numeric_limits<int32_t>::min()) + 1, u"647"},
        {"integer, lakh, down from the largest", [](QWidget* parent) -> TOrvCustomSpinEdit* {
             auto* s = new TOrvIntSpinEdit(parent);
             s->SetUnbounded(true);
             s->SetLakhFormatting(true);
             s->SetValue(std::numeric_limits<int32_t>::max());
             return s;
         },
         Qt::Key_Down, double(std::numeric_limits<int32_t>::max()) - 1, u"646"},
        {"float, thousands, up from -5", [](QWidget* parent) -> TOrvCustomSpinEdit* {
             auto* s = new TOrvFloatSpinEdit(parent);
             s->SetMin(-100);
             s->SetValue(-5);
             return s;
         },
         Qt::Key_Up, -4, u"04.0000"},
    };
    // Each case gets its own window with a second edit to take the focus, so moving the focus
    // there commits the stepped text.
    for (const PaddedCase& c : cases) {
        SCOPED_TRACE(c.name);
        QWidget window;
        window.resize(200, 120);
        TOrvCustomSpinEdit* spin = c.make(&window);
        auto* next = new TOrvkitEdit(&window);
        next->move(10, 80);
        // Auto separators and zero padding are set through the panel's properties. The inner
        // edit's length is capped at the native typing limit that the padding fills.
        spin->setProperty("ThousandSeparators", QVariant::fromValue(essAuto));
        spin->setProperty("ZeroPad", true);
        spin->Edit()->SetMaxLength(TOrvCustomEdit::kMaxTypingLimit);
        window.show();
        window.activateWindow();
        // The key reaches the edit only once the window is active and the edit has the focus.
        ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
        spin->Edit()->setFocus(Qt::OtherFocusReason);
        QApplication::processEvents();
        // Right after the step, before leaving, the text must already keep its tail.
        QTest::keyClick(spin->Edit(), c.key);
        EXPECT_TRUE(spin->Edit()->text().endsWith(QStringView(c.tail))) << "cut to " << spin->Edit()->text().size();
        next->setFocus(Qt::OtherFocusReason);
        QApplication::processEvents();
        // After leaving, the value must be the exact stepped number and the text must still fill
        // the limit with the same tail.
        EXPECT_EQ(spin->property("Value").toDouble(), c.expected);
        EXPECT_EQ(spin->Edit()->text().size(), TOrvCustomEdit::kMaxTypingLimit);
        EXPECT_TRUE(spin->Edit()->text().endsWith(QStringView(c.tail)));
    }
}

} // namespace
} // namespace orv
