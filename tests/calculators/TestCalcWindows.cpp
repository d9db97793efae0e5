/*
 * Checks the standard, scientific and programmer calculator windows from outside the form. It
 * covers their client sizes and button rectangles in each layout, and how they behave when keys
 * are typed, bases chosen, the clipboard pasted, or the window closed or flattened. Each test
 * builds a fresh form and drives it through TypeText on its CalcPanel or through Perform with an
 * operation code. It then compares the window's widgets with the state of the form's CalcEngine.
 * Table-driven tests keep their cases in a local TRow array and stream each row's name into the
 * expectations, so a failure names its case.
 */
#include "CalcTestSupport.h"

#include <orvkit/calculators/OrvkitCalcDisplay.h>
#include <orvkit/calculators/OrvkitCalcForm.h>
#include <orvkit/calculators/OrvkitCalcSettings.h>
#include <orvkit/calculators/OrvkitProgCalcForm.h>
#include <orvkit/calculators/OrvkitSciCalcForm.h>
#include <orvkit/controls/OrvkitComboBox.h>
#include <orvkit/core/OrvkitGuards.h>
#include <orvkit/engines/OrvkitCalcEngine.h>
#include <orvkit/engines/OrvkitCalcEngineTexts.h>
#include <orvkit/engines/OrvkitProgCalcEngine.h>
#include <orvkit/framework/OrvkitSpeedBtn.h>
#include <orvkit/spin/OrvkitNumSpinEdits.h>

#include <QClipboard>
#include <QFrame>
#include <gtest/gtest.h>

namespace orv {
namespace {

using orvtest::TypeKey;
using orvtest::TypeText;

// Hiding the function buttons shrinks the standard window from 249 to 203 pixels high, 46 less,
// and showing them again gives back exactly 249.
TEST(CalcWindowLayout, WindowsHaveTheirClientSizes)
{
    TOrvCalcForm standard;
    EXPECT_EQ(standard.size(), QSize(190, 249));
    // The count is sampled after construction, so the later check sees only relayouts caused by
    // SetHideFnBtns.
    const int laidOut = standard.RedrawCount();
    standard.SetHideFnBtns(true);
    EXPECT_EQ(standard.size(), QSize(190, 203));
    // A second call with the value already set must not relayout, so the count stays one above the
    // sample taken before the first change.
    standard.SetHideFnBtns(true);
    EXPECT_EQ(standard.RedrawCount(), laidOut + 1) << "the same value relays nothing";
    standard.SetHideFnBtns(false);
    EXPECT_EQ(standard.size(), QSize(190, 249));
    // The scientific and programmer forms are built as temporaries, because only their default
    // size is of interest here.
    EXPECT_EQ(TOrvSciCalcForm().size(), QSize(220, 248));
    EXPECT_EQ(TOrvProgCalcForm().size(), QSize(417, 152));
}

// Each row names a layout, a button's object name and its exact rectangle. The small layout keeps
// the full layout's columns but moves every row up by the 46 pixels the window loses: SevenBtn
// goes from y 105 to 59 and EqualsBtn from 193 to 147.
TEST(CalcWindowLayout, ButtonsStandWhereTheLayoutPutsThem)
{
    struct TRow {
        const char* layout;
        const char* name;
        QRect place;
    };
    const TRow rows[] = {
        {"full", "CopyBtn", {5, 34, 30, 22}},      {"full", "SinBtn", {5, 59, 30, 22}},
        {"full", "PercentBtn", {95, 59, 30, 22}},  {"full", "PowerBtn", {5, 81, 30, 22}},
        {"full", "SevenBtn", {5, 105, 30, 22}},    {"full", "PiBtn", {125, 149, 30, 22}},
        {"full", "EBtn", {125, 171, 30, 22}},      {"full", "EqualsBtn", {95, 193, 90, 22}},
        {"small", "SevenBtn", {5, 59, 30, 22}},    {"small", "PercentBtn", {125, 103, 30, 22}},
        {"small", "EqualsBtn", {95, 147, 90, 22}}, {"sci", "HypBtn", {185, 59, 30, 22}},
        {"sci", "SevenBtn", {5, 105, 40, 22}},     {"sci", "ExpBtn", {95, 193, 30, 22}},
        {"sci", "EqualsBtn", {126, 193, 90, 22}},  {"prog", "EqualsBtn", {35, 97, 60, 22}},
        {"prog", "XNORBtn", {275, 97, 35, 22}},    {"prog", "PasteBtn", {380, 53, 30, 22}},
    };
    TOrvCalcForm full;
    TOrvCalcForm small;
    small.SetHideFnBtns(true);
    TOrvSciCalcForm sci;
    TOrvProgCalcForm prog;
    for (const TRow& row : rows) {
        const std::string layout = row.layout;
        // The layout string chooses the form to search, and any name other than full, small or sci
        // falls through to the programmer form.
        const TOrvCalcFormBase& form = layout == "full" ? static_cast<TOrvCalcFormBase&>(full)
                                       : layout == "small" ? static_cast<TOrvCalcFormBase&>(small)
                                       : layout == "sci"   ? static_cast<TOrvCalcFormBase&>(sci)
                                                           : static_cast<TOrvCalcFormBase&>(prog);
        // Buttons are found by object name. ASSERT_NE ends the test before a null button is
        // dereferenced and reports which name was missing.
        const TOrvSpeedBtn* button = form.Button(QLatin1String(row.name));
        ASSERT_NE(button, nullptr) << row.name;
        EXPECT_EQ(button->geometry(), row.place) << row.layout << " " << row.name;
    }
    // The memory display starts 5 pixels below the EqualsBtn row; in the full layout that row ends
    // at 193 + 22 = 215, so the display starts at 220.
    EXPECT_EQ(full.MemoryDisplay()->geometry(), QRect(5, 220, 180, 24));
    EXPECT_EQ(small.MemoryDisplay()->geometry(), QRect(5, 174, 180, 24));
    EXPECT_EQ(sci.MemoryDisplay()->geometry(), QRect(5, 219, 210, 24));
    EXPECT_EQ(full.DPSpin()->geometry(), QRect(66, 34, 56, 22));
}

// The Exit button clears Cancelled and the Cancel button sets it. Closing the window any other way
// leaves the flag as it was, so both starting values are tried for close.
TEST(CalcWindowBehaviour, CancelledTransfersAsTheButtonsSay)
{
    struct TRow {
        const char* name;
        bool cancelledBefore;
        std::function<void(TOrvCalcFormBase&)> leave;
        bool cancelledAfter;
    };
    const TRow rows[] = {
        {"exit clears", true, [](TOrvCalcFormBase& f) { f.ButtonOf(copExit)->click(); }, false},
        {"cancel sets", false, [](TOrvCalcFormBase& f) { f.ButtonOf(copCancel)->click(); }, true},
        {"close box keeps false", false, [](TOrvCalcFormBase& f) { f.close(); }, false},
        {"close box keeps true", true, [](TOrvCalcFormBase& f) { f.close(); }, true},
    };
    for (const TRow& row : rows) {
        // A new form per row keeps one row's Cancelled flag or visibility from carrying into the
        // next.
        TOrvCalcForm form;
        form.Cancelled = row.cancelledBefore;
        form.show();
        row.leave(form);
        // Every way of leaving must hide the window, whatever it does to Cancelled.
        EXPECT_FALSE(form.isVisible()) << row.name;
        EXPECT_EQ(form.Cancelled, row.cancelledAfter) << row.name;
    }
}

// Digits 0 to 15 cover hexadecimal. Each base keeps enabled only the digits up to its highest
// value; octal, for example, keeps 0 to 7 and disables 8 to 15.
TEST(CalcWindowBehaviour, ChoosingABaseEnablesItsDigits)
{
    struct TRow {
        TOrvBaseDisplay base;
        int highestEnabled;
    };
    const TRow rows[] = {{bdBin, 1}, {bdOct, 7}, {bdDec, 9}, {bdHex, 15}};
    TOrvProgCalcForm form;
    // Before a base is chosen, all sixteen digit buttons are enabled, even though the combo reads
    // Dec.
    for (int digit = 0; digit <= 15; ++digit)
        EXPECT_TRUE(form.ButtonOf(DigitOp(digit))->isEnabled()) << "new window, digit " << digit;
    EXPECT_EQ(form.BaseCombo()->Text(), QStringLiteral("Dec"));
    EXPECT_EQ(form.BitsCombo()->Text(), QStringLiteral("64 bits"));
    for (const TRow& row : rows) {
        // SetItemIndex alone does not notify the form, so activated is emitted as well. The base
        // value doubles as the combo index.
        form.BaseCombo()->SetItemIndex(row.base);
        emit form.BaseCombo()->activated(row.base);
        EXPECT_EQ(form.CalcEngine().GetBaseDisplay(), row.base);
        for (int digit = 0; digit <= 15; ++digit)
            EXPECT_EQ(form.ButtonOf(DigitOp(digit))->isEnabled(), digit <= row.highestEnabled)
                << "base " << row.base << " digit " << digit;
    }
}

// Setting the index from code without activated must leave the keys and the engine alone: digit 9
// stays enabled and the engine does not switch to binary.
TEST(CalcWindowBehaviour, AnIndexSetByCodeLeavesTheKeysAlone)
{
    TOrvProgCalcForm form;
    form.BaseCombo()->SetItemIndex(bdBin);
    EXPECT_TRUE(form.ButtonOf(copDigit9)->isEnabled());
    EXPECT_EQ(form.CalcEngine().GetBaseDisplay(), bdHex);
}

// Disabling a button only greys it, and typed keys still reach the engine. The display is
// therefore compared with a separate engine fed the same digits in binary, not with a fixed
// string.
TEST(CalcWindowBehaviour, ADigitKeyReachesTheEngineThroughADisabledButton)
{
    TOrvProgCalcForm form;
    form.BaseCombo()->SetItemIndex(bdBin);
    emit form.BaseCombo()->activated(bdBin);
    ASSERT_FALSE(form.ButtonOf(copDigit9)->isEnabled());
    TypeText(*form.CalcPanel(), QStringLiteral("19"));
    // The reference engine is cleared and switched to binary before the digits, so whatever a
    // base-2 engine does with a 9 is matched.
    TOrvProgCalcEngine reference;
    reference.AllClear();
    reference.SetBaseDisplay(bdBin);
    reference.InputDigit(u'1');
    reference.InputDigit(u'9');
    EXPECT_EQ(form.CalcEngine().GetDisplayStr(), reference.GetDisplayStr());
    TypeText(*form.CalcPanel(), QStringLiteral("1"));
    // Typing another 1 gives 3, binary 11, so in base 2 the engine left no trace of the 9 between
    // the two ones.
    EXPECT_EQ(form.CalcEngine().GetDisplayValue(), 3);
}

// Each clipboard text is pasted into a fresh standard window and then into a programmer window.
// Junk, ten thousand nines and an exponent beyond Extended must show an error, while an empty
// clipboard and 2.5 must not. Afterwards every window must still work out 2+2.
TEST(CalcWindowBehaviour, BadPastesEndClearlyAndTheWindowGoesOn)
{
    struct TRow {
        const char* name;
        QString clipboard;
        bool error;
    };
    const TRow rows[] = {
        {"junk", QStringLiteral("12abc!?"), true},
        {"ten thousand digits", QString(10000, u'9'), true},
        {"beyond extended", QStringLiteral("1e99999"), true},
        {"empty clipboard", QString(), false},
        {"a number", QStringLiteral("2.5"), false},
    };
    for (const TRow& row : rows) {
        TOrvCalcForm form;
        QApplication::clipboard()->setText(row.clipboard);
        form.Perform(copPaste);
        EXPECT_EQ(form.ShowsError(), row.error) << row.name;
        // Whatever the paste did, the label must hold exactly the engine's display string, so an
        // error cannot leave the two out of step.
        EXPECT_EQ(form.ValueDisplay()->text(), form.CalcEngine().GetDisplayStr()) << row.name;
        TypeText(*form.CalcPanel(), QStringLiteral("A2+2="));
        EXPECT_EQ(form.CalcEngine().GetDisplayValue(), 4.0L) << row.name;
    }
    // The programmer window is not asked about an error flag, only that its label follows the
    // engine. It is cleared with Perform(copAllClear) before the sum is typed.
    for (const TRow& row : rows) {
        TOrvProgCalcForm prog;
        QApplication::clipboard()->setText(row.clipboard);
        prog.Perform(copPaste);
        EXPECT_EQ(prog.ValueDisplay()->text(), prog.CalcEngine().GetDisplayStr()) << row.name;
        prog.Perform(copAllClear);
        TypeText(*prog.CalcPanel(), QStringLiteral("2+2="));
        EXPECT_EQ(prog.CalcEngine().GetDisplayValue(), 4) << row.name;
    }
}

// In binary with the default 64 bits, -1 shows as 64 ones, too wide for the normal font. The
// display must shrink the pixel size until the text's advance fits its contents rectangle.
TEST(CalcWindowBehaviour, TheDisplayShowsALongNumberWhole)
{
    TOrvProgCalcForm form;
    form.BaseCombo()->SetItemIndex(bdBin);
    emit form.BaseCombo()->activated(bdBin);
    form.CalcEngine().InputValue(-1);
    const TOrvCalcDisplay& display = *form.ValueDisplay();
    // ASSERT, because measuring the width means nothing if the text is not the full 64 ones.
    ASSERT_EQ(display.text().count(u'1'), 64);
    // The font is rebuilt at ShownPixelSize because display.font() still holds the larger unshrunk
    // size, as the last check confirms.
    QFont f = display.font();
    f.setPixelSize(display.ShownPixelSize());
    EXPECT_LE(QFontMetrics(f).horizontalAdvance(display.text()), display.contentsRect().width());
    EXPECT_LT(display.ShownPixelSize(), display.font().pixelSize());
}

// The link runs both ways. Setting the spin to 2 reaches the engine, and the shown result of 2/3
// is redrawn rounded as 0.67. Setting the engine to 6 then appears in the spin.
TEST(CalcWindowBehaviour, DecimalPlacesFollowTheSpinEdit)
{
    TOrvCalcForm form;
    TypeText(*form.CalcPanel(), QStringLiteral("2/3="));
    form.DPSpin()->SetValue(2);
    EXPECT_EQ(form.CalcEngine().GetDecimalPlaces(), 2);
    EXPECT_EQ(form.ValueDisplay()->text(), QStringLiteral("0.67"));
    form.CalcEngine().SetDecimalPlaces(6);
    EXPECT_EQ(form.DPSpin()->Value(), 6u);
}

// CalcRadians and CalcMemory are globals. TOrvScopedValue restores them after the test, and each
// pass resets them so one pass cannot leak into the other.
TEST(CalcWindowBehaviour, ClosingTheWindowUpdatesTheSettingsUnlessCancelled)
{
    const TOrvScopedValue<bool> radians(CalcRadians, true);
    const TOrvScopedValue<Extended> memory(CalcMemory, 0);
    for (const bool cancel : {true, false}) {
        CalcRadians = true;
        CalcMemory = 0;
        {
            // The form lives only in this block, so its destruction at the closing brace is the
            // point where the settings are or are not written back.
            TOrvSciCalcForm form;
            TypeText(*form.CalcPanel(), QStringLiteral("8"));
            form.Perform(copMemoryAdd);
            // copRad flips the angle mode: starting from radians, a kept change leaves CalcRadians
            // false.
            form.Perform(copRad);
            form.Cancelled = cancel;
        }
        // When cancelled, the globals keep true and 0; otherwise they become false and 8, the
        // typed value added to memory.
        EXPECT_EQ(CalcRadians, cancel) << cancel;
        EXPECT_EQ(CalcMemory, cancel ? 0.0L : 8.0L) << cancel;
    }
}

// Four decimals are always shown. Only the rows outside the fixed range switch to exponent form:
// 10,000,000 and 0.00001 appear as 1.0000E+7 and 1.0000E-5, while 999999 stays grouped and 0 stays
// 0.0000.
TEST(CalcWindowBehaviour, TheScientificWindowTakesExponentsOutsideItsRangeOnly)
{
    struct TRow {
        const char* keys;
        const char* shown;
    };
    const TRow rows[] = {{"2=", "2.0000"},     {"0=", "0.0000"},       {"1000*10000=", "1.0000E+7"},
                         {"1/100000=", "1.0000E-5"}, {"999999=", "999,999.0000"}};
    for (const TRow& row : rows) {
        TOrvSciCalcForm form;
        TypeText(*form.CalcPanel(), QString::fromLatin1(row.keys));
        EXPECT_EQ(form.ValueDisplay()->text(), QString::fromLatin1(row.shown)) << row.keys;
    }
}

// Changing window flags hides a Qt widget and may move it. Turning StayOnTop off on a shown window
// must therefore still leave it visible at 120,80.
TEST(CalcWindowBehaviour, StayOnTopKeepsThePlace)
{
    TOrvCalcForm form;
    form.StayOnTop(true);
    EXPECT_TRUE(form.windowFlags().testFlag(Qt::WindowStaysOnTopHint));
    form.move(120, 80);
    form.show();
    form.StayOnTop(false);
    EXPECT_FALSE(form.windowFlags().testFlag(Qt::WindowStaysOnTopHint));
    EXPECT_TRUE(form.isVisible());
    EXPECT_EQ(form.pos(), QPoint(120, 80));
}

// Buttons captioned with a picture or a symbol get an accessible name. A button whose caption
// already reads as text, like Sin, gets none and carries its hint as the accessible description
// instead.
TEST(CalcWindowBehaviour, PictureAndSymbolKeysAreNamedForScreenReaders)
{
    TOrvCalcForm form;
    EXPECT_EQ(form.ButtonOf(copExit)->accessibleName(), QStringLiteral("Exit and Transfer Result"));
    EXPECT_EQ(form.ButtonOf(copMultiply)->accessibleName(), QStringLiteral("Multiply"));
    EXPECT_EQ(form.ButtonOf(copSin)->accessibleName(), QString()) << "its caption says it";
    EXPECT_EQ(form.ButtonOf(copSin)->accessibleDescription(), QStringLiteral("Sine of Value"));
}

// SetCalcFlat reaches the panel's buttons and the spin's colour set, and paints the panel in the
// form's button colour. The spin can then be unflattened on its own.
TEST(CalcWindowBehaviour, FlatSwitchesPanelButtonsAndSpin)
{
    TOrvCalcForm form;
    form.SetCalcFlat(true);
    EXPECT_TRUE(form.Button(QStringLiteral("SevenBtn"))->Flat());
    EXPECT_TRUE(form.DPSpin()->ColorSet()->Flat());
    EXPECT_EQ(form.CalcPanel()->palette().color(QPalette::Window), form.palette().color(QPalette::Button));
    form.SetFlatSpin(false);
    EXPECT_FALSE(form.FlatSpin());
}

} // namespace
} // namespace orv
