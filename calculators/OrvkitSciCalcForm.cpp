/*
 * Builds the scientific calculator window. Its button table gives each key a row index rather than
 * a top, and RedrawCalc works out the row tops, the memory display's place and the window size
 * from the value display and the SinBtn key. The constructor creates the engine and sets fixed
 * notation between 0.0001 and 1000000.
 */
#include <orvkit/calculators/OrvkitSciCalcForm.h>

#include <orvkit/calculators/OrvkitCalcDisplay.h>
#include <orvkit/calculators/OrvkitCalcSettings.h>
#include <orvkit/core/OrvkitFormatSettings.h>
#include <orvkit/engines/OrvkitCalcEngine.h>
#include <orvkit/framework/OrvkitSpeedBtn.h>
#include <orvkit/spin/OrvkitNumSpinEdits.h>

namespace orv {

namespace {

constexpr int kW = 30;
// Digit keys are 40 wide against 30 for the rest, so three digits span the same width as four
// ordinary keys (5 to 125).
constexpr int kD = 40; // the digit keys
constexpr int kH = 22;
constexpr int kDigit = 16;
constexpr int kSmall = 13;
constexpr int kLarge = 19;
constexpr int kText = 11;

// Tops are all 0; the last column is the row. Row 0 is the tool row, rows 1 and 2 are functions,
// and rows 3 to 7 are digits. PlaceRows turns these into tops. Operator columns start at 126, and
// Equals spans 126 to 216.
constexpr TOrvCalcButtonSpec kButtons[] = {
    {"CopyBtn", "", copCopy, 5, 0, kW, kH, kDigit, 0},
    {"PasteBtn", "", copPaste, 35, 0, kW, kH, kDigit, 0},
    {"CancelBtn", "", copCancel, 155, 0, kW, kH, kDigit, 0},
    {"ExitBtn", "", copExit, 185, 0, kW, kH, kDigit, 0},
    {"SinBtn", "sin", copSin, 5, 0, kW, kH, kText, 1},
    {"CosBtn", "cos", copCos, 35, 0, kW, kH, kText, 1},
    {"TanBtn", "tan", copTan, 65, 0, kW, kH, kText, 1},
    {"PercentBtn", "%", copPercent, 95, 0, kW, kH, kSmall, 1},
    {"RadBtn", "rad", copRad, 125, 0, kW, kH, kText, 1},
    {"InvBtn", "inv", copInv, 155, 0, kW, kH, kText, 1},
    {"HypBtn", "hyp", copHyp, 185, 0, kW, kH, kText, 1},
    {"PowerBtn", "x\u02b8", copPower, 5, 0, kW, kH, kSmall, 2},
    {"SquareBtn", "x\u00b2", copSquare, 35, 0, kW, kH, kSmall, 2},
    {"SqRootBtn", "\u221a", copSqRoot, 65, 0, kW, kH, kDigit, 2},
    {"InvertBtn", "1/x", copInvert, 95, 0, kW, kH, kText, 2},
    {"LogBtn", "log", copLog, 125, 0, kW, kH, kText, 2},
    {"LNBtn", "ln", copLN, 155, 0, kW, kH, kText, 2},
    {"Lg2btn", "lg2", copLg2, 185, 0, kW, kH, kText, 2},
    {"SevenBtn", "7", copDigit7, 5, 0, kD, kH, kDigit, 3},
    {"EightBtn", "8", copDigit8, 45, 0, kD, kH, kDigit, 3},
    {"NineBtn", "9", copDigit9, 85, 0, kD, kH, kDigit, 3},
    {"MultiplyBtn", "\u00d7", copMultiply, 126, 0, kW, kH, kDigit, 3},
    {"AllClearBtn", "AC", copAllClear, 156, 0, kW, kH, kSmall, 3},
    {"MemoryClearBtn", "MC", copMemoryClear, 186, 0, kW, kH, kSmall, 3},
    {"FourBtn", "4", copDigit4, 5, 0, kD, kH, kDigit, 4},
    {"FiveBtn", "5", copDigit5, 45, 0, kD, kH, kDigit, 4},
    {"SixBtn", "6", copDigit6, 85, 0, kD, kH, kDigit, 4},
    {"DivideBtn", "\u00f7", copDivide, 126, 0, kW, kH, kDigit, 4},
    {"ClearBtn", "C", copClear, 156, 0, kW, kH, kSmall, 4},
    {"MemoryAddBtn", "M+", copMemoryAdd, 186, 0, kW, kH, kSmall, 4},
    {"OneBtn", "1", copDigit1, 5, 0, kD, kH, kDigit, 5},
    {"TwoBtn", "2", copDigit2, 45, 0, kD, kH, kDigit, 5},
    {"ThreeBtn", "3", copDigit3, 85, 0, kD, kH, kDigit, 5},
    {"AddBtn", "+", copAdd, 126, 0, kW, kH, kDigit, 5},
    {"PiBtn", "\u03c0", copPi, 156, 0, kW, kH, kDigit, 5},
    {"MemorySubtractBtn", "M-", copMemorySubtract, 186, 0, kW, kH, kSmall, 5},
    {"ZeroBtn", "0", copDigit0, 5, 0, kD, kH, kDigit, 6},
    {"PointBtn", ".", copPoint, 45, 0, kD, kH, kDigit, 6},
    {"ChangeSignBtn", "\u00b1", copChangeSign, 85, 0, kD, kH, kDigit, 6},
    {"SubtractBtn", "\u2212", copSubtract, 126, 0, kW, kH, kDigit, 6},
    {"EBtn", "e", copE, 156, 0, kW, kH, kLarge, 6},
    {"MemoryRecallBtn", "MR", copMemoryRecall, 186, 0, kW, kH, kSmall, 6},
    {"LeftBracketBtn", "(", copLeftBracket, 5, 0, kW, kH, kDigit, 7},
    {"RightBracketBtn", ")", copRightBracket, 35, 0, kW, kH, kDigit, 7},
    {"BackSpaceBtn", "", copBackspace, 65, 0, kW, kH, kDigit, 7},
    {"ExpBtn", "exp", copExp, 95, 0, kW, kH, kText, 7},
    {"EqualsBtn", "=", copEquals, 126, 0, 3 * kW, kH, kLarge, 7},
};

} // namespace

TOrvSciCalcForm::TOrvSciCalcForm(QWidget* parent) : TOrvCustomCalcForm(parent, eckScientific)
{
    setObjectName(QStringLiteral("OrvSciCalcForm"));
    AddButtons(kButtons, std::size(kButtons));
    // The spin fits the tool row's gap between Paste (35 to 65) and Cancel (155), running from 75
    // to 141.
    DPSpin()->setGeometry(75, 0, 66, kH);
    ValueDisplay()->setGeometry(5, 5, 210, 24);
    // Top 0 is temporary; RedrawCalc moves the memory display below the digit rows.
    MemoryDisplay()->setGeometry(5, 0, 210, 24);
    // The point key shows the locale's decimal separator.
    SetCaption(QStringLiteral("PointBtn"), QString(FormatSettings.DecimalSeparator));
    setProperty("HelpContext", SciCalcHelpContext);
    // CreateEngine needs the buttons to exist, so it comes after AddButtons.
    CreateEngine(false);
    CalcEngine().SetSciUsage(true);
    // Fixed notation inside the range, exponent form outside it: a window that showed 2 as
    // "2.0000E+0" would read like an error.
    CalcEngine().SetSciRange(true);
    // With these limits, 2 shows as fixed text, while 0.00005 or 5000000 fall outside the range
    // and take exponent form.
    CalcEngine().SetSciMin(0.0001L);
    CalcEngine().SetSciMax(1000000.0L);
    // The layout runs last, once every widget has its size.
    RedrawCalc();
}

void TOrvSciCalcForm::RedrawCalc()
{
    TOrvSpeedBtn* sine = Button(QStringLiteral("SinBtn"));
    // With a value display 24 high and 30 by 22 keys: v = 34, functionTop = 22 + 34 + 3 = 59,
    // digitTop = 59 + 44 + 2 = 105.
    const int v = ValueDisplay()->height() + 10;
    const int h = sine->height();
    // Seven key widths plus 10 gives 220; the value display takes 210 of that.
    const int clientWidth = 7 * sine->width() + 10;
    ValueDisplay()->setGeometry(ValueDisplay()->x(), 5, clientWidth - 10, ValueDisplay()->height());
    MemoryDisplay()->resize(ValueDisplay()->width(), MemoryDisplay()->height());
    const int functionTop = h + v + 3;
    const int digitTop = functionTop + 2 * h + 2;
    PlaceRows(v, functionTop, digitTop, h);
    // The memory display goes 4 px below the five digit rows: 105 + 110 + 4 = 219.
    MemoryDisplay()->move(MemoryDisplay()->x(), digitTop + 5 * h + 4);
    // The height is 68 + 176 + 4 = 248, which leaves 5 px under a memory display ending at 243.
    setFixedSize(clientWidth, 2 * v + 8 * h + 4);
}

} // namespace orv
