/*
 * Checks the keyboard handling of the standard, scientific and programmer calculator windows. Each
 * table row types a key into a fresh form, and the row's expected engine call is made on a bare
 * engine, with the same typing before and after. The two states are then compared as one string.
 * StateOf and ProgStateOf turn display, memory, angle mode and history into that string. Further
 * tests cover the locale decimal key, the keys that close a window and set Cancelled, the
 * clipboard keys, and key repeat.
 */
#include "CalcTestSupport.h"

#include <orvkit/calculators/OrvkitCalcForm.h>
#include <orvkit/calculators/OrvkitProgCalcForm.h>
#include <orvkit/calculators/OrvkitSciCalcForm.h>
#include <orvkit/controls/OrvkitComboBox.h>
#include <orvkit/core/OrvkitFormatSettings.h>
#include <orvkit/core/OrvkitGuards.h>
#include <orvkit/engines/OrvkitCalcEngine.h>
#include <orvkit/engines/OrvkitProgCalcEngine.h>
#include <orvkit/framework/OrvkitSpeedBtn.h>

#include <QClipboard>
#include <QFrame>
#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace orv {
namespace {

using orvtest::TypeKey;
using orvtest::TypeText;

/// A key of a float calculator and the engine call it must make.
struct TFloatKey {
    // text is the character the key event carries. expected stands in for the key on the bare
    // engine; an empty lambda means the key must change nothing.
    const char* name;
    Qt::Key key;
    const char* text;
    Qt::KeyboardModifiers modifiers;
    std::function<void(IOrvCalcEngine&)> expected;
};

/// The whole state a key can change, as text to compare.
QString StateOf(IOrvCalcEngine& e)
{
    // '|' separates the fields and ';' separates history entries, so a difference in any part
    // changes the string.
    QString s = e.GetDisplayStr() + u'|' + e.GetMemoryContents() + u'|' + e.GetAngleModeStr() + u'|';
    for (int i = 0; i < e.GetHistoryLength(); ++i)
        s += e.GetHistoryEntry(static_cast<uint16_t>(i)) + u';';
    return s;
}

/// Types the same sequence into a window (preamble, the key, digits after) and into a
/// bare engine (the expected call in the key's place) and compares the outcome.
void ExpectKeyDrivesEngine(TOrvCustomCalcForm& form, const TFloatKey& row)
{
    // The reference engine takes the form's scientific-notation settings so both engines format
    // the display in the same way.
    TOrvCalcEngine reference;
    const IOrvCalcEngine& shown = form.CalcEngine();
    reference.SetSciUsage(shown.GetSciUsage());
    reference.SetSciRange(shown.GetSciRange());
    reference.SetSciMin(shown.GetSciMin());
    reference.SetSciMax(shown.GetSciMax());
    reference.AllClear();
    // The preamble leaves a pending addition and an operand with a fraction, so each key meets
    // both. It uses the current decimal separator, so it still works when a test changes it. For
    // the "+" row both sides then run 7 + 2.5 + 3 and end in the same state.
    TypeText(*form.CalcPanel(), QStringLiteral("7+2") + FormatSettings.DecimalSeparator + u'5');
    reference.InputDigit(7);
    reference.DoAdd();
    reference.InputDigit(2);
    reference.InputDecimalSeparator();
    reference.InputDigit(5);
    TypeKey(*form.CalcPanel(), row.key, QString::fromUtf8(row.text), row.modifiers);
    row.expected(reference);
    // Typing after the key shows whether the key left the entry open or closed, which the state
    // alone might not show.
    TypeText(*form.CalcPanel(), QStringLiteral("3="));
    reference.InputDigit(3);
    reference.DoEquals();
    EXPECT_EQ(StateOf(form.CalcEngine()).toStdString(), StateOf(reference).toStdString()) << row.name;
}

const Qt::KeyboardModifiers kNone = Qt::NoModifier;

std::vector<TFloatKey> CommonFloatKeys()
{
    return {
        {"Backspace", Qt::Key_Backspace, "\b", kNone, [](IOrvCalcEngine& e) { e.InputBackspace(); }},
        {"Enter", Qt::Key_Return, "\r", kNone, [](IOrvCalcEngine& e) { e.DoEquals(); }},
        {"=", Qt::Key_Equal, "=", kNone, [](IOrvCalcEngine& e) { e.DoEquals(); }},
        {"(", Qt::Key_ParenLeft, "(", kNone, [](IOrvCalcEngine& e) { e.InputLeftBracket(); }},
        {")", Qt::Key_ParenRight, ")", kNone, [](IOrvCalcEngine& e) { e.InputRightBracket(); }},
        {"*", Qt::Key_Asterisk, "*", kNone, [](IOrvCalcEngine& e) { e.DoMultiply(); }},
        {"+", Qt::Key_Plus, "+", kNone, [](IOrvCalcEngine& e) { e.DoAdd(); }},
        {"-", Qt::Key_Minus, "-", kNone, [](IOrvCalcEngine& e) { e.DoSubtract(); }},
        {"/", Qt::Key_Slash, "/", kNone, [](IOrvCalcEngine& e) { e.DoDivide(); }},
        {"0", Qt::Key_0, "0", kNone, [](IOrvCalcEngine& e) { e.InputDigit(0); }},
        {"9", Qt::Key_9, "9", kNone, [](IOrvCalcEngine& e) { e.InputDigit(9); }},
        {"@ root", Qt::Key_At, "@", kNone, [](IOrvCalcEngine& e) { e.DoInv(); e.DoPower(); }},
        {"A", Qt::Key_A, "A", kNone, [](IOrvCalcEngine& e) { e.AllClear(); }},
        {"a folded", Qt::Key_A, "a", kNone, [](IOrvCalcEngine& e) { e.AllClear(); }},
        {"C", Qt::Key_C, "c", kNone, [](IOrvCalcEngine& e) { e.ClearDisplay(); }},
        {"I", Qt::Key_I, "i", kNone, [](IOrvCalcEngine& e) { e.DoInvert(); }},
        {"P", Qt::Key_P, "p", kNone, [](IOrvCalcEngine& e) { e.InputPi(); }},
        {"R", Qt::Key_R, "R", kNone, [](IOrvCalcEngine& e) { e.DoSqRoot(); }},
        {"^", Qt::Key_AsciiCircum, "^", kNone, [](IOrvCalcEngine& e) { e.DoPower(); }},
        {"_", Qt::Key_Underscore, "_", kNone, [](IOrvCalcEngine& e) { e.DoChangeSign(); }},
        {"point", Qt::Key_Period, ".", kNone, [](IOrvCalcEngine& e) { e.InputDecimalSeparator(); }},
        {"keypad point", Qt::Key_Period, ".", Qt::KeypadModifier,
         [](IOrvCalcEngine& e) { e.InputDecimalSeparator(); }},
        {"Delete", Qt::Key_Delete, "\x7f", kNone, [](IOrvCalcEngine& e) { e.ClearDisplay(); }},
        {"unmapped Q", Qt::Key_Q, "q", kNone, [](IOrvCalcEngine&) {}},
        {"unmapped %", Qt::Key_Percent, "%", kNone, [](IOrvCalcEngine&) {}},
    };
}

// A new form for each row keeps state from leaking between rows. if constexpr restricts the
// SetHideFnBtns call to TOrvCalcForm.
template <class Form>
void RunFloatTable(const std::vector<TFloatKey>& rows, bool small = false)
{
    for (const TFloatKey& row : rows) {
        Form form;
        if constexpr (std::is_same_v<Form, TOrvCalcForm>)
            form.SetHideFnBtns(small);
        ExpectKeyDrivesEngine(form, row);
    }
}

// In the standard window X multiplies and E does nothing; the scientific table below expects the
// opposite.
TEST(CalcWindowKeys, StandardKeysRunTheirOperations)
{
    std::vector<TFloatKey> rows = CommonFloatKeys();
    rows.push_back({"X", Qt::Key_X, "x", kNone, [](IOrvCalcEngine& e) { e.DoMultiply(); }});
    rows.push_back({"E does nothing", Qt::Key_E, "e", kNone, [](IOrvCalcEngine&) {}});
    RunFloatTable<TOrvCalcForm>(rows);
}

// Picks the rows whose buttons the small layout hides. The size check catches a renamed row that
// would otherwise drop out silently, and the probe confirms PiBtn really is hidden.
TEST(CalcWindowKeys, HiddenFunctionKeysStillWorkInTheSmallLayout)
{
    std::vector<TFloatKey> rows;
    for (const TFloatKey& row : CommonFloatKeys())
        if (std::string(row.name) == "P" || std::string(row.name) == "R" || std::string(row.name) == "@ root" ||
            std::string(row.name) == "I")
            rows.push_back(row);
    ASSERT_EQ(rows.size(), 4u);
    TOrvCalcForm probe;
    probe.SetHideFnBtns(true);
    EXPECT_FALSE(probe.Button(QStringLiteral("PiBtn"))->isVisibleTo(&probe));
    RunFloatTable<TOrvCalcForm>(rows, true);
}

TEST(CalcWindowKeys, ScientificKeysRunTheirOperations)
{
    std::vector<TFloatKey> rows = CommonFloatKeys();
    rows.push_back({"E exp", Qt::Key_E, "e", kNone, [](IOrvCalcEngine& e) { e.DoExp(); }});
    rows.push_back({"X does nothing", Qt::Key_X, "x", kNone, [](IOrvCalcEngine&) {}});
    RunFloatTable<TOrvSciCalcForm>(rows);
}

// With ',' as decimal separator the comma key enters the decimal point and the period does
// nothing. A keypad comma must enter it once, and the point button shows ','.
TEST(CalcWindowKeys, TheLocaleSeparatorIsThePointKey)
{
    const TOrvScopedValue<QChar> decimal(FormatSettings.DecimalSeparator, u',');
    const TOrvScopedValue<QChar> thousand(FormatSettings.ThousandSeparator, u'.');
    const std::vector<TFloatKey> rows = {
        {"comma", Qt::Key_Comma, ",", kNone, [](IOrvCalcEngine& e) { e.InputDecimalSeparator(); }},
        {"period is nothing", Qt::Key_Period, ".", kNone, [](IOrvCalcEngine&) {}},
        {"keypad decimal once", Qt::Key_Comma, ",", Qt::KeypadModifier,
         [](IOrvCalcEngine& e) { e.InputDecimalSeparator(); }},
    };
    RunFloatTable<TOrvCalcForm>(rows);
    TOrvCalcForm form;
    EXPECT_EQ(form.Button(QStringLiteral("PointBtn"))->text(), QStringLiteral(","));
}

/// Keys that close the window or touch the clipboard: what they leave behind.
TEST(CalcWindowKeys, ClosingKeysSetCancelledAsTheirButtons)
{
    // Cancelled starts true, so a key that clears it can be told apart. Esc closes and stays
    // cancelled, Ctrl+X closes and is not cancelled, and F10 closes only the standard window
    // unless Shift is held.
    struct TRow {
        const char* name;
        TOrvCalcKind kind;
        Qt::Key key;
        const char* text;
        Qt::KeyboardModifiers modifiers;
        bool closes;
        bool cancelled;
    };
    const TRow rows[] = {
        {"Esc standard", eckStandard, Qt::Key_Escape, "\x1b", kNone, true, true},
        {"Ctrl+X standard", eckStandard, Qt::Key_X, "\x18", Qt::ControlModifier, true, false},
        {"F10 standard", eckStandard, Qt::Key_F10, "", kNone, true, false},
        {"Shift+F10 standard", eckStandard, Qt::Key_F10, "", Qt::ShiftModifier, false, true},
        {"F10 scientific", eckScientific, Qt::Key_F10, "", kNone, false, true},
        {"Ctrl+X scientific", eckScientific, Qt::Key_X, "\x18", Qt::ControlModifier, true, false},
        {"Esc programmer", eckProgrammer, Qt::Key_Escape, "\x1b", kNone, true, true},
        {"Ctrl+X programmer", eckProgrammer, Qt::Key_X, "\x18", Qt::ControlModifier, true, false},
    };
    for (const TRow& row : rows) {
        // A new form of the row's kind, owned for the loop pass only.
        std::unique_ptr<TOrvCalcFormBase> form;
        if (row.kind == eckStandard)
            form = std::make_unique<TOrvCalcForm>();
        else if (row.kind == eckScientific)
            form = std::make_unique<TOrvSciCalcForm>();
        else
            form = std::make_unique<TOrvProgCalcForm>();
        form->Cancelled = true;
        form->show();
        TypeKey(*form->CalcPanel(), row.key, QString::fromLatin1(row.text), row.modifiers);
        EXPECT_EQ(!form->isVisible(), row.closes) << row.name;
        EXPECT_EQ(form->Cancelled, row.cancelled) << row.name;
    }
}

TEST(CalcWindowKeys, CopyAndPasteKeysUseTheClipboard)
{
    const Qt::KeyboardModifiers ctrl = Qt::ControlModifier;
    struct TRow {
        const char* name;
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
        bool copies;
    };
    const TRow rows[] = {
        {"Ctrl+C", Qt::Key_C, ctrl, true},
        {"Ctrl+Insert", Qt::Key_Insert, ctrl, true},
        {"Ctrl+V", Qt::Key_V, ctrl, false},
        {"Shift+Insert", Qt::Key_Insert, Qt::ShiftModifier, false},
    };
    // The clipboard is set to "42.5" first, so a copy replaces it with the display "1,234" and a
    // paste loads 42.5 into the engine.
    for (const TRow& row : rows) {
        TOrvCalcForm form;
        QApplication::clipboard()->setText(QStringLiteral("42.5"));
        TypeText(*form.CalcPanel(), QStringLiteral("1234"));
        TypeKey(*form.CalcPanel(), row.key, QString(), row.modifiers);
        if (row.copies) {
            EXPECT_EQ(QApplication::clipboard()->text(), QStringLiteral("1,234")) << row.name;
            EXPECT_EQ(form.CalcEngine().GetDisplayStr(), QStringLiteral("1,234")) << row.name;
        } else {
            EXPECT_EQ(form.CalcEngine().GetDisplayValue(), 42.5L) << row.name;
        }
    }
}

struct TProgKey {
    const char* name;
    Qt::Key key;
    const char* text;
    std::function<void(IOrvProgCalcEngine&)> expected;
};

// Same as StateOf without an angle mode, which the programmer engine is not asked for.
QString ProgStateOf(IOrvProgCalcEngine& e)
{
    QString s = e.GetDisplayStr() + u'|' + e.GetMemoryContents() + u'|';
    for (int i = 0; i < e.GetHistoryLength(); ++i)
        s += e.GetHistoryEntry(static_cast<uint16_t>(i)) + u';';
    return s;
}

TEST(CalcWindowKeys, ProgrammerKeysRunTheirOperations)
{
    // Here "C" and "a" are hex digits, while in the float tables they clear the display or clear
    // all. Shifts and rotates move by one bit.
    const std::vector<TProgKey> rows = {
        {"Backspace", Qt::Key_Backspace, "\b", [](IOrvProgCalcEngine& e) { e.InputBackspace(); }},
        {"Enter", Qt::Key_Return, "\r", [](IOrvProgCalcEngine& e) { e.DoEquals(); }},
        {"(", Qt::Key_ParenLeft, "(", [](IOrvProgCalcEngine& e) { e.InputLeftBracket(); }},
        {")", Qt::Key_ParenRight, ")", [](IOrvProgCalcEngine& e) { e.InputRightBracket(); }},
        {"*", Qt::Key_Asterisk, "*", [](IOrvProgCalcEngine& e) { e.DoMultiply(); }},
        {"+", Qt::Key_Plus, "+", [](IOrvProgCalcEngine& e) { e.DoAdd(); }},
        {"-", Qt::Key_Minus, "-", [](IOrvProgCalcEngine& e) { e.DoSubtract(); }},
        {"/", Qt::Key_Slash, "/", [](IOrvProgCalcEngine& e) { e.DoDivide(); }},
        {"7", Qt::Key_7, "7", [](IOrvProgCalcEngine& e) { e.InputDigit(u'7'); }},
        {"A hex", Qt::Key_A, "a", [](IOrvProgCalcEngine& e) { e.InputDigit(u'A'); }},
        {"C hex", Qt::Key_C, "C", [](IOrvProgCalcEngine& e) { e.InputDigit(u'C'); }},
        {"F hex", Qt::Key_F, "f", [](IOrvProgCalcEngine& e) { e.InputDigit(u'F'); }},
        {"^ xor", Qt::Key_AsciiCircum, "^", [](IOrvProgCalcEngine& e) { e.DoXor(); }},
        {"_ neg", Qt::Key_Underscore, "_", [](IOrvProgCalcEngine& e) { e.DoNeg(); }},
        {"% mod", Qt::Key_Percent, "%", [](IOrvProgCalcEngine& e) { e.DoMod(); }},
        {"& and", Qt::Key_Ampersand, "&", [](IOrvProgCalcEngine& e) { e.DoAnd(); }},
        {"| or", Qt::Key_Bar, "|", [](IOrvProgCalcEngine& e) { e.DoOr(); }},
        {"# nand", Qt::Key_NumberSign, "#", [](IOrvProgCalcEngine& e) { e.DoNand(); }},
        {"? nor", Qt::Key_Question, "?", [](IOrvProgCalcEngine& e) { e.DoNor(); }},
        {"! xnor", Qt::Key_Exclam, "!", [](IOrvProgCalcEngine& e) { e.DoXnor(); }},
        {"< shl", Qt::Key_Less, "<", [](IOrvProgCalcEngine& e) { e.DoShl(1); }},
        {"> shr", Qt::Key_Greater, ">", [](IOrvProgCalcEngine& e) { e.DoShr(1); }},
        {"{ rol", Qt::Key_BraceLeft, "{", [](IOrvProgCalcEngine& e) { e.DoRol(1); }},
        {"} ror", Qt::Key_BraceRight, "}", [](IOrvProgCalcEngine& e) { e.DoRor(1); }},
        {"~ not", Qt::Key_AsciiTilde, "~", [](IOrvProgCalcEngine& e) { e.DoNot(); }},
        {"Delete", Qt::Key_Delete, "\x7f", [](IOrvProgCalcEngine& e) { e.ClearDisplay(); }},
        {"@ nothing", Qt::Key_At, "@", [](IOrvProgCalcEngine&) {}},
        {"point nothing", Qt::Key_Period, ".", [](IOrvProgCalcEngine&) {}},
        {"P nothing", Qt::Key_P, "p", [](IOrvProgCalcEngine&) {}},
    };
    for (const TProgKey& row : rows) {
        TOrvProgCalcForm form;
        TOrvProgCalcEngine reference;
        reference.AllClear();
        // Typed on both sides with hex digits, so a pending addition and an operand are open when
        // the key arrives.
        TypeText(*form.CalcPanel(), QStringLiteral("3B+2"));
        reference.InputDigit(u'3');
        reference.InputDigit(u'B');
        reference.DoAdd();
        reference.InputDigit(u'2');
        TypeKey(*form.CalcPanel(), row.key, QString::fromLatin1(row.text));
        row.expected(reference);
        TypeText(*form.CalcPanel(), QStringLiteral("5="));
        reference.InputDigit(u'5');
        reference.DoEquals();
        EXPECT_EQ(ProgStateOf(form.CalcEngine()).toStdString(), ProgStateOf(reference).toStdString()) << row.name;
    }
}

// Twelve presses with one release stand for a held, repeating key; each press adds one 7, giving
// twelve sevens.
TEST(CalcWindowKeys, AHeldKeyRunsOncePerRepeat)
{
    TOrvCalcForm form;
    for (int i = 0; i < 12; ++i)
        QTest::sendKeyEvent(QTest::Press, form.CalcPanel(), Qt::Key_7, QStringLiteral("7"), {});
    QTest::sendKeyEvent(QTest::Release, form.CalcPanel(), Qt::Key_7, QStringLiteral("7"), {});
    EXPECT_EQ(form.CalcEngine().GetDisplayValue(), 777777777777.0L);
}

} // namespace
} // namespace orv
