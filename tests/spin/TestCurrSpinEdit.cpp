/*
 * Tests TOrvCurrencySpinEdit through SpinEditFixture, which supplies a spin member and a next
 * widget that Focus moves to. Amounts are TCurrency values in raw units; Units scales whole
 * amounts by TCurrency::Scale, and the 12.5 to Raw(125000) check shows that one unit is 10000 raw.
 * The cases cover defaults, clamping and wrapping of steps and keys, bounds that push each other,
 * sums at the int64 ends, clamping of typed text, read-only behaviour, custom formats with the Qt
 * property bridge, and enum properties by key name.
 */
#include <orvkit/spin/OrvkitCurrSpinEdit.h>

#include "spin/SpinEditFixture.h"
#include "support/EnumProperties.h"

#include <QSignalSpy>

namespace orv {
namespace {

// An amount given directly in raw units, with no scaling.
TCurrency Raw(int64_t raw)
{
    return TCurrency::FromRaw(raw);
}
// Whole amounts: Units(100) is 100 * Scale raw.
TCurrency Units(int64_t units)
{
    return TCurrency::FromRaw(units * TCurrency::Scale);
}

using CurrSpinTest = SpinEditFixture<TOrvCurrencySpinEdit>;

TEST_F(CurrSpinTest, DefaultsAreWholeAmounts)
{
    EXPECT_EQ(spin->Min(), Units(0));
    EXPECT_EQ(spin->Max(), Units(100));
    EXPECT_EQ(spin->Step(), Units(1));
    EXPECT_EQ(spin->PageStep(), Units(10));
    EXPECT_EQ(spin->DecimalPlaces(), 2);
    EXPECT_EQ(spin->Edit()->width(), 71);
    EXPECT_EQ(spin->width(), 87);
}

TEST_F(CurrSpinTest, ClicksStopAtMaxAndWrapOnlyFromIt)
{
    spin->SetValue(Units(95));
    // Ten steps of 1 from 95 would pass 100, but the value stops at Max; wrap turns only a step
    // taken from Max itself into Min.
    for (int i = 0; i < 10; ++i)
        spin->StepUp();
    EXPECT_EQ(spin->Value(), Units(100));
    EXPECT_EQ(spin->Edit()->text(), u"100.00");
    spin->SetWrap(true);
    spin->StepUp();
    EXPECT_EQ(spin->Value(), Units(0));
}

TEST_F(CurrSpinTest, HundredthsAddUpExactly)
{
    spin->SetDecimalPlaces(4);
    // A step of 100 raw is one hundredth at 4 places, so three steps give exactly 300 raw, shown
    // as 0.0300, with no rounding drift.
    spin->SetStep(Raw(100));
    for (int i = 0; i < 3; ++i)
        spin->StepUp();
    EXPECT_EQ(spin->Value(), Raw(300));
    EXPECT_EQ(spin->Edit()->text(), u"0.0300");
}

// One key press case: from and expected are whole units, and wrap is set before the press.
struct PageCase {
    const char* name;
    int64_t from;
    Qt::Key key;
    Qt::KeyboardModifiers modifiers;
    bool wrap;
    int64_t expected;
};

TEST_F(CurrSpinTest, PageAndBoundKeysWithoutClickEvents)
{
    // Page keys move by PageStep 10 and stop at the bounds unless wrap is on and the value already
    // sits on a bound; Control with a page key jumps to Min or Max, e.g. 37 to 100.
    const PageCase cases[] = {
        {"page down to the bound", 5, Qt::Key_PageDown, Qt::NoModifier, false, 0},
        {"page down from the bound wraps", 0, Qt::Key_PageDown, Qt::NoModifier, true, 100},
        {"page up", 5, Qt::Key_PageUp, Qt::NoModifier, false, 15},
        {"ctrl page up", 37, Qt::Key_PageUp, Qt::ControlModifier, false, 100},
        {"ctrl page down", 37, Qt::Key_PageDown, Qt::ControlModifier, false, 0},
        {"ctrl up does not step", 37, Qt::Key_Up, Qt::ControlModifier, false, 37},
        {"up", 37, Qt::Key_Up, Qt::NoModifier, false, 38},
    };
    int clicks = 0;
    spin->OnUpClick = [&](QObject*) { ++clicks; };
    spin->OnDownClick = [&](QObject*) { ++clicks; };
    for (const PageCase& c : cases) {
        spin->SetWrap(c.wrap);
        spin->SetValue(Units(c.from));
        clicks = 0;
        QTest::keyClick(spin->Edit(), c.key, c.modifiers);
        EXPECT_EQ(spin->Value(), Units(c.expected)) << c.name;
        // Only a plain Up fires a click handler; page keys and Control keys count none.
        EXPECT_EQ(clicks, c.key == Qt::Key_Up && c.modifiers == Qt::NoModifier ? 1 : 0) << c.name;
    }
}

TEST_F(CurrSpinTest, BoundsDragEachOtherAndTheAmount)
{
    spin->SetValue(Units(50));
    // A Max below Min drags Min and the value down to -5; a Min above Max then drags both up to
    // 20.
    spin->SetMax(Units(-5));
    EXPECT_EQ(spin->Min(), Units(-5));
    EXPECT_EQ(spin->Value(), Units(-5));
    spin->SetMin(Units(20));
    EXPECT_EQ(spin->Max(), Units(20));
    EXPECT_EQ(spin->Value(), Units(20));
}

TEST_F(CurrSpinTest, SumsAtTheEndsOfTheRangeDoNotOverflow)
{
    const int64_t top = std::numeric_limits<int64_t>::max(), bottom = std::numeric_limits<int64_t>::min();
    spin->SetDecimalPlaces(4); // every amount shows whole, so the text reads back exactly
    spin->SetMax(Raw(top));
    spin->SetMin(Raw(bottom));
    // A step of the largest int64 taken from top - 1 would overflow; the value must stop at Max,
    // and likewise at Min from bottom + 1.
    spin->SetStep(Raw(top));
    spin->SetValue(Raw(top - 1));
    spin->StepUp();
    EXPECT_EQ(spin->Value(), Raw(top));
    spin->SetValue(Raw(bottom + 1));
    spin->StepDown();
    EXPECT_EQ(spin->Value(), Raw(bottom));
    // With wrap on, a step down from Min lands on Max.
    spin->SetWrap(true);
    spin->StepDown();
    EXPECT_EQ(spin->Value(), Raw(top));
}

TEST_F(CurrSpinTest, ATypedAmountOutsideTheBoundsIsClampedOnLeaving)
{
    // Ctrl+A selects the shown text so that 500 replaces it; leaving for next clamps it to Max
    // 100.
    QTest::keyClick(spin->Edit(), Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(spin->Edit(), QStringLiteral("500"));
    Focus(next);
    EXPECT_EQ(spin->Edit()->text(), u"100.00");
    EXPECT_EQ(spin->Value(), Units(100));
}

TEST_F(CurrSpinTest, AReadOnlySpinEditDoesNotMove)
{
    spin->SetValue(Units(10));
    spin->SetReadOnly(true);
    spin->StepUp();
    // Neither StepUp, the up button, nor the arrow and page keys change a read-only value.
    spin->UpBtn()->click();
    for (Qt::Key key : {Qt::Key_Up, Qt::Key_Down, Qt::Key_PageUp, Qt::Key_PageDown})
        QTest::keyClick(spin->Edit(), key);
    EXPECT_EQ(spin->Value(), Units(10));
}

TEST_F(CurrSpinTest, CustomFormatAndQtProperties)
{
    spin->SetFormatType(ecfCustom);
    spin->SetCurrencyStr(QStringLiteral("$"));
    spin->SetCurrencyFormat(cftSymVal);
    spin->SetNegativeFormat(nftBrackets);
    spin->SetMin(Units(-50));
    spin->SetValue(Units(-5));
    EXPECT_EQ(spin->Edit()->text(), u"($5.00)");
    // Setting Value as a double through Qt turns 12.5 into Raw(125000) and emits
    // valueChanged(double) once with the same number.
    QSignalSpy spy(spin, SIGNAL(valueChanged(double)));
    EXPECT_TRUE(spin->setProperty("Value", 12.5));
    EXPECT_EQ(spin->Value(), Raw(125000));
    ASSERT_EQ(spy.size(), 1);
    EXPECT_EQ(spy.at(0).at(0).toDouble(), 12.5);
    // Amounts that are no currency change nothing.
    spin->setProperty("Value", 1.0E300);
    spin->setProperty("Max", std::nan(""));
    EXPECT_EQ(spin->Value(), Raw(125000));
    EXPECT_EQ(spin->Max(), Units(100));
    // A text that does not convert reads as the held amount through Qt.
    spin->Edit()->setText(QStringLiteral("junk"));
    EXPECT_EQ(spin->property("Value").toDouble(), 12.5);
    spin->Edit()->setText(QStringLiteral("1")); // leaving with junk would open the error box
}

TEST(CurrSpinEnumProperties, ReadAndWriteByKeyName)
{
    TOrvCurrencySpinEdit spin;
    // The helper works on the named properties by key name; the check after it shows that
    // NegativeFormat is left at nftBack.
    orvtest::ExpectEnumPropertiesByKey(spin, {{"FormatType", "ecfCustom"}, {"NegativeFormat", "nftBack"}});
    EXPECT_EQ(spin.NegativeFormat(), nftBack);
}

} // namespace
} // namespace orv
