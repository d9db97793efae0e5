/*
 * Tests a complex number edit made of a real and an imaginary number edit between bracket and
 * comma labels, each test on a fresh edit in a shown window under English format settings. The
 * tests cover the XY and polar displays, polar setters, arithmetic that raises math errors without
 * changing the value, and typed text that is committed only on leaving a part. They also check the
 * layout when the brackets are hidden, and the complexChanged and nullChanged signals together
 * with Null.
 */
#include <orvkit/core/OrvkitExceptions.h>
#include <orvkit/edits/OrvkitComplexEdit.h>

#include "GridTestSupport.h"

#include <QMetaProperty>
#include <QSignalSpy>
#include <cmath>

namespace orv {
namespace {

// fSettings is declared first, so the English settings are in place before the window and edit are
// built and are restored only after the window is destroyed, since members are destroyed in
// reverse order.
class ComplexEditTest : public testing::Test {
protected:
    void SetUp() override
    {
        edit = fWindow.Add(new TOrvComplexEdit(&fWindow.Window()));
        fWindow.Show();
    }
    // Joins the two part texts with '|', for example "0.0000|0.0000" for a new edit.
    QString Texts() const { return edit->RealEdit()->text() + u'|' + edit->ImaginaryEdit()->text(); }

    TOrvScopedValue<TOrvFormatSettings> fSettings{FormatSettings, EnglishFormatSettings()};
    test::EditWindow fWindow;
    TOrvComplexEdit* edit = nullptr;
};

TEST_F(ComplexEditTest, ANewEditShowsZerosBetweenBrackets)
{
    EXPECT_EQ(Texts(), QStringLiteral("0.0000|0.0000"));
    EXPECT_EQ(edit->LeftBracketLabel()->text(), QStringLiteral("("));
    EXPECT_EQ(edit->CommaLabel()->text(), QStringLiteral(","));
    EXPECT_EQ(edit->RightBracketLabel()->text(), QStringLiteral(")"));
    EXPECT_TRUE(edit->LeftBracketLabel()->isVisible());
    EXPECT_EQ(edit->focusPolicy(), Qt::NoFocus);
    EXPECT_EQ(edit->RealEdit()->Alignment(), taRightJustify);
}

TEST_F(ComplexEditTest, ThePolarFormShowsModulusAndAngle)
{
    // i in polar form has modulus 1 and angle pi/2, shown as 1.5708 with four decimals.
    edit->SetAsComplex({0, 1});
    edit->SetComplexDisplay(ectPolar);
    EXPECT_EQ(Texts(), QStringLiteral("1.0000|1.5708"));
    edit->SetComplexDisplay(ectXY);
    EXPECT_EQ(Texts(), QStringLiteral("0.0000|1.0000"));
}

TEST_F(ComplexEditTest, PolarSettersKeepTheOtherPart)
{
    edit->SetAsComplex({1, 1});
    // (1, 1) has angle pi/4; with the modulus set to 2, each part becomes 2·cos(pi/4) = sqrt(2).
    edit->SetAbsoluteValue(2);
    EXPECT_NEAR(double(edit->RealPortion()), std::sqrt(2.0), 1e-15);
    EXPECT_NEAR(double(edit->ImaginaryPortion()), std::sqrt(2.0), 1e-15);
    // An angle of pi/2 with modulus 2 gives (0, 2).
    edit->SetAmplitude(PiValue / 2);
    EXPECT_NEAR(double(edit->RealPortion()), 0, 1e-15);
    EXPECT_NEAR(double(edit->ImaginaryPortion()), 2, 1e-15);
    EXPECT_THROW(edit->SetAmplitude(1e30L), EMathError) << "Angle Magnitude Too Large";
    // The failed angle write leaves the value at (0, 2).
    EXPECT_NEAR(double(edit->ImaginaryPortion()), 2, 1e-15);
    EXPECT_TRUE(edit->setProperty("Amplitude", 1e30)) << "the property write raises nothing";
}

TEST_F(ComplexEditTest, Arithmetic)
{
    // 1 times i is i; adding (2, 3) gives (2, 4); the conjugate is (2, -4).
    edit->Unity();
    edit->Multiply({0, 1});
    EXPECT_EQ(edit->AsComplex(), (TOrvComplex{0, 1}));
    edit->Add({2, 3});
    edit->Conjugate();
    EXPECT_EQ(edit->AsComplex(), (TOrvComplex{2, -4}));
    EXPECT_EQ(edit->PairStr(), QStringLiteral("(2.0000, -4.0000)"));
    // try/catch instead of EXPECT_THROW, so that the exception's message can be checked as well.
    try {
        edit->Divide({0, 0});
        ADD_FAILURE() << "division by zero raised nothing";
    } catch (const EMathError& e) {
        EXPECT_EQ(e.Message(), QStringLiteral("Complex Division by Zero"));
    }
    // The failed division leaves both the value and the texts unchanged.
    EXPECT_EQ(edit->AsComplex(), (TOrvComplex{2, -4}));
    EXPECT_EQ(Texts(), QStringLiteral("2.0000|-4.0000"));
}

TEST_F(ComplexEditTest, TypingChangesTheValueOnlyWhenTheEditIsLeft)
{
    std::vector<uint32_t> parts;
    edit->OnChange = [&](QObject*, uint32_t n) { parts.push_back(n); };
    test::EditWindow::Focus(edit->RealEdit());
    QTest::keyClick(edit->RealEdit(), Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(edit->RealEdit(), QStringLiteral("3"));
    // The typed "3" is not yet the value, although OnChange has already fired, last with 0.
    EXPECT_EQ(edit->RealPortion(), 0);
    EXPECT_FALSE(parts.empty());
    EXPECT_EQ(parts.back(), 0u);
    fWindow.LeaveWithTab(edit->RealEdit());
    EXPECT_EQ(edit->AsComplex(), (TOrvComplex{3, 0}));
}

// Leaving an edit once rebuilt the value from the two rounded texts.
TEST_F(ComplexEditTest, TabbingThroughAnUntouchedEditNeverChangesTheValue)
{
    // Every value has more digits than the four shown, so rebuilding it from the texts would
    // change it.
    const TOrvComplex values[] = {{0, 1}, {1.0L / 3, -2.0L / 7}, {-12345.678901L, 0.000012345L}};
    for (TOrvComplexType display : {ectPolar, ectXY}) {
        edit->SetComplexDisplay(display);
        for (const TOrvComplex& z : values) {
            edit->SetAsComplex(z);
            test::EditWindow::Focus(edit->RealEdit());
            // Tab from the real part into the imaginary part, then out of it, without typing
            // anything.
            QTest::keyClick(edit->RealEdit(), Qt::Key_Tab);
            QTest::keyClick(edit->ImaginaryEdit(), Qt::Key_Tab);
            EXPECT_EQ(edit->AsComplex(), z) << int(display);
        }
    }
    // A typed modulus keeps the angle at full precision.
    edit->SetComplexDisplay(ectPolar);
    edit->SetAsComplex({1, 1});
    // The angle of (1, 1) is pi/4, which is shown rounded as 0.7854.
    const Extended angle = edit->Amplitude();
    fWindow.Enter(edit->RealEdit(), QStringLiteral("2"));
    EXPECT_NEAR(double(edit->AbsoluteValue()), 2, 1e-15);
    EXPECT_NEAR(double(edit->Amplitude()), double(angle), 1e-16) << "not the rounded 0.7854";
}

TEST_F(ComplexEditTest, HidingTheBracketsWidensBothEdits)
{
    // AutoSize is switched off so that the resize to 121 x 21 is kept.
    edit->SetAutoSize(false);
    edit->resize(121, 21);
    const int before = edit->RealEdit()->width();
    // (121 - 5 - 14) / 2 = 51 per edit, with the real edit starting at x = 7.
    EXPECT_EQ(before, (121 - 5 - 14) / 2);
    EXPECT_EQ(edit->RealEdit()->x(), 7);
    edit->SetShowBrackets(false);
    // With the brackets hidden, each edit gains 7 and the imaginary edit starts at 51 + 7 + 5 =
    // 63.
    EXPECT_EQ(edit->RealEdit()->width(), before + 7);
    EXPECT_EQ(edit->RealEdit()->x(), 0);
    EXPECT_EQ(edit->ImaginaryEdit()->x(), before + 7 + 5);
    EXPECT_FALSE(edit->LeftBracketLabel()->isVisible());
}

TEST_F(ComplexEditTest, TheValueSignalAndNull)
{
    QSignalSpy values(edit, &TOrvComplexEdit::complexChanged);
    QSignalSpy nulls(edit, &TOrvComplexEdit::nullChanged);
    // AsComplex is the user property, the one Qt's item views and mappers read and write.
    EXPECT_STREQ(edit->metaObject()->userProperty().name(), "AsComplex");
    edit->SetRealPortion(2);
    // Setting the same part value a second time emits no further complexChanged.
    edit->SetRealPortion(2);
    EXPECT_EQ(values.count(), 1);
    EXPECT_EQ(values.at(0).at(0).value<TOrvComplex>(), (TOrvComplex{2, 0}));
    // Nulling a single part makes the whole edit Null and emits nullChanged once.
    edit->ImaginaryEdit()->SetNull(true);
    EXPECT_TRUE(edit->Null());
    EXPECT_EQ(nulls.count(), 1);
    edit->SetRealPortion(2);
    EXPECT_FALSE(edit->Null()) << "setting a part clears Null even when it is unchanged";
    EXPECT_EQ(Texts(), QStringLiteral("2.0000|0.0000"));
    // setProperty still returns true for NaN while the value stays unchanged.
    EXPECT_TRUE(edit->setProperty("RealPortion", std::nan("")));
    EXPECT_EQ(edit->RealPortion(), 2) << "not a number is ignored";
}

} // namespace
} // namespace orv
