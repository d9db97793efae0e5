/*
 * Builds and lays out the standard calculator window from one button table. The constructor makes
 * every button with its row, and RedrawCalc then sets the window's size and the tops of the rows
 * from the value display's height and the Seven key's size. The layout either includes the two
 * function rows or, in the small layout, moves the digit rows up into their place. SetHideFnBtns
 * and StayOnTop act only on a change, and the stay-on-top switch keeps the window's place and
 * visibility. Showing the window gives the button panel the keyboard focus.
 */
#include <orvkit/calculators/OrvkitCalcForm.h>

#include <orvkit/calculators/OrvkitCalcDisplay.h>
#include <orvkit/calculators/OrvkitCalcSettings.h>
#include <orvkit/core/OrvkitFormatSettings.h>
#include <orvkit/framework/OrvkitSpeedBtn.h>
#include <orvkit/spin/OrvkitNumSpinEdits.h>

#include <QShowEvent>
#include <array>

namespace orv {

namespace {

// Every button is kW by kH, and the lefts in the table step by kW from 5, so the six columns fill
// 5 to 185.
constexpr int kW = 30;
constexpr int kH = 22;
// Pixel sizes of the caption fonts: kDigit for digits and operators, kSmall for two-letter keys,
// kLarge for the e and = keys.
constexpr int kDigit = 16;
constexpr int kSmall = 13;
constexpr int kLarge = 19;
// kText is for word captions such as sin and log; every top in the table below is 0 because
// RedrawCalc sets the tops by row.
constexpr int kText = 11;

// Rows: 0 tools, 1 and 2 functions, 3 to 6 digits, 7 brackets and "=".
constexpr TOrvCalcButtonSpec kButtons[] = {
    {"CopyBtn", "", copCopy, 5, 0, kW, kH, kDigit, 0},
    {"PasteBtn", "", copPaste, 35, 0, kW, kH, kDigit, 0},
    {"CancelBtn", "", copCancel, 125, 0, kW, kH, kDigit, 0},
    {"ExitBtn", "", copExit, 155, 0, kW, kH, kDigit, 0},
    {"SinBtn", "sin", copSin, 5, 0, kW, kH, kText, 1},
    {"CosBtn", "cos", copCos, 35, 0, kW, kH, kText, 1},
    {"TanBtn", "tan", copTan, 65, 0, kW, kH, kText, 1},
    {"PercentBtn", "%", copPercent, 95, 0, kW, kH, kSmall, 1},
    {"RadBtn", "rad", copRad, 125, 0, kW, kH, kText, 1},
    {"InvBtn", "inv", copInv, 155, 0, kW, kH, kText, 1},
    {"PowerBtn", "x\u02b8", copPower, 5, 0, kW, kH, kSmall, 2},
    {"SquareBtn", "x\u00b2", copSquare, 35, 0, kW, kH, kSmall, 2},
    {"SqRootBtn", "\u221a", copSqRoot, 65, 0, kW, kH, kDigit, 2},
    {"InvertBtn", "1/x", copInvert, 95, 0, kW, kH, kText, 2},
    {"LogBtn", "log", copLog, 125, 0, kW, kH, kText, 2},
    {"LNBtn", "ln", copLN, 155, 0, kW, kH, kText, 2},
    {"SevenBtn", "7", copDigit7, 5, 0, kW, kH, kDigit, 3},
    {"EightBtn", "8", copDigit8, 35, 0, kW, kH, kDigit, 3},
    {"NineBtn", "9", copDigit9, 65, 0, kW, kH, kDigit, 3},
    {"MultiplyBtn", "\u00d7", copMultiply, 95, 0, kW, kH, kDigit, 3},
    {"AllClearBtn", "AC", copAllClear, 125, 0, kW, kH, kSmall, 3},
    {"MemoryClearBtn", "MC", copMemoryClear, 155, 0, kW, kH, kSmall, 3},
    {"FourBtn", "4", copDigit4, 5, 0, kW, kH, kDigit, 4},
    {"FiveBtn", "5", copDigit5, 35, 0, kW, kH, kDigit, 4},
    {"SixBtn", "6", copDigit6, 65, 0, kW, kH, kDigit, 4},
    {"DivideBtn", "\u00f7", copDivide, 95, 0, kW, kH, kDigit, 4},
    {"ClearBtn", "C", copClear, 125, 0, kW, kH, kSmall, 4},
    {"MemoryAddBtn", "M+", copMemoryAdd, 155, 0, kW, kH, kSmall, 4},
    {"OneBtn", "1", copDigit1, 5, 0, kW, kH, kDigit, 5},
    {"TwoBtn", "2", copDigit2, 35, 0, kW, kH, kDigit, 5},
    {"ThreeBtn", "3", copDigit3, 65, 0, kW, kH, kDigit, 5},
    {"AddBtn", "+", copAdd, 95, 0, kW, kH, kDigit, 5},
    {"PiBtn", "\u03c0", copPi, 125, 0, kW, kH, kDigit, 5},
    {"MemorySubtractBtn", "M-", copMemorySubtract, 155, 0, kW, kH, kSmall, 5},
    {"ZeroBtn", "0", copDigit0, 5, 0, kW, kH, kDigit, 6},
    {"PointBtn", ".", copPoint, 35, 0, kW, kH, kDigit, 6},
    {"ChangeSignBtn", "\u00b1", copChangeSign, 65, 0, kW, kH, kDigit, 6},
    {"SubtractBtn", "\u2212", copSubtract, 95, 0, kW, kH, kDigit, 6},
    {"EBtn", "e", copE, 125, 0, kW, kH, kLarge, 6},
    {"MemoryRecallBtn", "MR", copMemoryRecall, 155, 0, kW, kH, kSmall, 6},
    {"LeftBracketBtn", "(", copLeftBracket, 5, 0, kW, kH, kDigit, 7},
    {"RightBracketBtn", ")", copRightBracket, 35, 0, kW, kH, kDigit, 7},
    {"BackSpaceBtn", "", copBackspace, 65, 0, kW, kH, kDigit, 7},
    {"EqualsBtn", "=", copEquals, 95, 0, 3 * kW, kH, kLarge, 7},
};

// These are exactly the keys hidden in the small layout; PercentBtn is not among them, as it stays
// visible and moves into PiBtn's place.
constexpr std::array kFunctionButtons = {"PiBtn",    "EBtn",      "SinBtn",    "CosBtn",    "TanBtn",
                                         "RadBtn",   "InvBtn",    "PowerBtn",  "SquareBtn", "SqRootBtn",
                                         "InvertBtn", "LogBtn",   "LNBtn"};

} // namespace

TOrvCalcForm::TOrvCalcForm(QWidget* parent) : TOrvCustomCalcForm(parent, eckStandard)
{
    setObjectName(QStringLiteral("OrvCalcForm"));
    AddButtons(kButtons, std::size(kButtons));
    // The decimal-places spin sits in the tool row, in the gap between PasteBtn (which ends at 65)
    // and CancelBtn (which starts at 125).
    DPSpin()->setGeometry(66, 0, 56, kH);
    ValueDisplay()->setGeometry(5, 5, 180, 24);
    MemoryDisplay()->setGeometry(5, 0, 180, 24);
    // The point key shows the locale's decimal separator instead of the table's '.'.
    SetCaption(QStringLiteral("PointBtn"), QString(FormatSettings.DecimalSeparator));
    setWhatsThis(QString());
    setProperty("HelpContext", CalcHelpContext);
    CreateEngine(true);
    // Lays the rows out; until then every button has the table's top of 0.
    RedrawCalc();
}

void TOrvCalcForm::SetHideFnBtns(bool value)
{
    // An unchanged value causes no relayout and adds nothing to RedrawCount.
    if (value == fHideFnBtns)
        return;
    fHideFnBtns = value;
    RedrawCalc();
}

void TOrvCalcForm::RedrawCalc()
{
    // Counts every layout, including calls where nothing changed.
    ++fRedrawCount;
    TOrvSpeedBtn* seven = Button(QStringLiteral("SevenBtn"));
    // With the 24-pixel display, v is 34; with the 30 by 22 Seven key the window is 190 wide and
    // both displays get 180.
    const int v = ValueDisplay()->height() + 10;
    const int h = seven->height();
    const int w = seven->width();
    const auto button = [this](const char* name) { return Button(QLatin1String(name)); };

    ValueDisplay()->move(ValueDisplay()->x(), 5);
    const int clientWidth = 6 * w + 10;
    ValueDisplay()->resize(clientWidth - 10, ValueDisplay()->height());
    MemoryDisplay()->resize(ValueDisplay()->width(), MemoryDisplay()->height());

    int clientHeight = 0;
    int digitTop = 0;
    // The function rows start below the tool row: 22 + 34 + 3 = 59.
    const int functionTop = h + v + 3;
    if (fHideFnBtns) {
        setProperty("HelpContext", SmallCalcHelpContext);
        // Small layout: 2*34 + 6*22 + 3 = 203 high, and the digit rows take the function rows' top
        // of 59.
        clientHeight = 2 * v + 6 * h + 3;
        digitTop = h + v + 3;
    } else {
        setProperty("HelpContext", CalcHelpContext);
        // Full layout: 2*34 + 8*22 + 5 = 249 high, with the digits starting at 59 + 2*22 + 2 =
        // 105.
        clientHeight = 2 * v + 8 * h + 5;
        digitTop = functionTop + 2 * h + 2;
    }
    for (const char* name : kFunctionButtons)
        button(name)->setVisible(!fHideFnBtns);
    PlaceRows(v, functionTop, digitTop, h);
    // The memory display goes below the five rows from the digits to the brackets; in the full
    // layout that is 105 + 110 + 5 = 220, ending at 244 of 249.
    MemoryDisplay()->move(MemoryDisplay()->x(), digitTop + 5 * h + 5);

    // The percent key takes the place of the hidden pi key in the small layout.
    TOrvSpeedBtn* percent = button("PercentBtn");
    // This runs after PlaceRows, so this place is the last one set; the full layout puts the key
    // back at its table place, left 95 in row 1.
    if (fHideFnBtns)
        percent->move(button("ClearBtn")->x(), button("AddBtn")->y());
    else
        percent->move(button("InvertBtn")->x(), button("SinBtn")->y());
    setFixedSize(clientWidth, clientHeight);
}

void TOrvCalcForm::StayOnTop(bool value)
{
    if (value == fStayOnTop)
        return;
    fStayOnTop = value;
    ApplyStayOnTop();
}

void TOrvCalcForm::ApplyStayOnTop()
{
    // Nothing to do when the window flag already matches the wanted state.
    if (windowFlags().testFlag(Qt::WindowStaysOnTopHint) == fStayOnTop)
        return;
    // Changing window flags hides the window and may move it, so its place and visibility are put
    // back; WA_ShowWithoutActivating keeps the re-show from taking activation and is cleared right
    // after.
    const QPoint place = pos();
    const bool wasVisible = isVisible();
    setAttribute(Qt::WA_ShowWithoutActivating, true);
    setWindowFlag(Qt::WindowStaysOnTopHint, fStayOnTop);
    move(place);
    if (wasVisible)
        show();
    setAttribute(Qt::WA_ShowWithoutActivating, false);
}

void TOrvCalcForm::showEvent(QShowEvent* event)
{
    TOrvCustomCalcForm::showEvent(event);
    // Focus starts on the button panel, which is the window's only focus holder besides the spin.
    CalcPanel()->setFocus();
}

} // namespace orv
