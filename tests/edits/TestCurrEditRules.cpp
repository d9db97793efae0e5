/*
 * Checks the currency text rules. CurrencyNumberText turns a typed amount carrying the symbol in
 * FormatSettings.CurrencyString into a plain signed number, or raises EConvertError.
 * ReadCurrencyText gives the amount's value, DecimalKeyRefused decides whether a decimal key may
 * be typed, and RegroupCurrencyText regroups the units while moving the caret.
 * TOrvCurrencyFormatScope is checked to put a whole currency format into the process-wide settings
 * and to give the old values back even when an exception leaves its scope.
 */
#include <orvkit/core/OrvkitExceptions.h>
#include <orvkit/core/OrvkitFormatSettings.h>
#include <orvkit/edits/OrvkitCurrEditRules.h>
#include <orvkit/edits/OrvkitNumEditRules.h>

#include "datetime/PrintQString.h"

#include <gtest/gtest.h>

namespace orv {
namespace {

// One table row holds the symbol to put in force, the typed text and the plain number expected
// back. In that number a minus replaces brackets, a trailing sign or a sign next to the symbol,
// and grouping separators are dropped.
struct NumberCase {
    const char* symbol;
    const char* text;
    const char* number; // nullptr: refused
};

// Accepted rows carry at most one sign, in any of the four places around the symbol or as
// brackets. Refused rows have two signs, unbalanced brackets, the symbol between digits or twice,
// an exponent, a second decimal separator, grouping after the decimals, or only a symbol, sign or
// point. With an empty symbol in force, "12$" is refused.
const NumberCase kNumberCases[] = {
    {"$", "", ""},
    {"$", "12.5", "12.5"},
    {"$", "$12.50", "12.50"},
    {"$", "12.50$", "12.50"},
    {"$", "$ 1,234.50", "1234.50"},
    {"EUR", "1,234.50 eur", "1234.50"},     // the symbol in any letter case
    {"EUR", "(1,234.50 EUR)", "-1234.50"},  // brackets
    {"$", "-$12.50", "-12.50"},            // front
    {"$", "$12.50-", "-12.50"},            // back
    {"$", "$-12.50", "-12.50"},            // front after the symbol
    {"$", "12.50-$", "-12.50"},            // back before the symbol
    {"$", "12.50 $-", "-12.50"},
    {"$", "+7", "7"},
    {"$", "12.", "12."},
    {"$", "--5", nullptr},
    {"$", "-5-", nullptr},
    {"$", "(-5)", nullptr},
    {"$", "((5))", nullptr},
    {"$", "(5", nullptr},
    {"$", "12$3", nullptr},                // the symbol inside the amount
    {"$", "$$12", nullptr},
    {"EUR", "12 EUR 3", nullptr},
    {"$", "junk", nullptr},
    {"$", "1e5", nullptr},
    {"$", "1.2.3", nullptr},
    {"$", "12.3,4", nullptr},              // grouping after the decimal separator
    {"$", "$", nullptr},
    {"$", "-", nullptr},
    {"$", ".", nullptr},
    {"", "12$", nullptr},
};

TEST(CurrencyNumberText, ReadsEveryPlacementAndRefusesTheRest)
{
    for (const NumberCase& c : kNumberCases) {
        // The symbol is set inside the loop body, so each row runs with its own symbol.
        const TOrvScopedValue symbol(FormatSettings.CurrencyString, QString::fromLatin1(c.symbol));
        const QString text = QString::fromLatin1(c.text);
        if (c.number) {
            EXPECT_EQ(CurrencyNumberText(text), QString::fromLatin1(c.number)) << c.text;
        } else {
            EXPECT_THROW(CurrencyNumberText(text), EConvertError) << c.text;
        }
    }
}

TEST(ReadCurrencyText, HugeAndEmptyAmounts)
{
    EXPECT_EQ(ReadCurrencyText(QString()), 0.0L);
    // Thirty digits are beyond a double's exact range, so the expected value is a long double
    // literal compared exactly.
    EXPECT_EQ(ReadCurrencyText(QStringLiteral("123456789012345678901234567890")), 1.2345678901234567890123456789E29L);
    // Past the extended range the reading raises instead of giving an infinity.
    EXPECT_THROW(ReadCurrencyText(QString(6000, u'9')), EConvertError);
}

// The text, the selection start and length as the edit would give them, and whether a
// decimal-separator key would be refused.
struct DecimalKeyCase {
    const char* text;
    int selStart;
    int selLength;
    bool refused;
};

TEST(DecimalKeyRefused, DecidesOnTheTextOutsideTheSelection)
{
    // The key is refused only when a separator remains outside the selection. In "12.345", start 3
    // length 2 leaves the separator at index 2, while start 1 length 3 covers it. A caret at 6
    // with no selection keeps it too.
    const DecimalKeyCase cases[] = {
        {"12345", 2, 0, false},
        {"12.345", 6, 0, true},
        {"12.345", 3, 2, true},   // "34" selected: the separator stays, the key is refused
        {"12.345", 1, 3, false},  // "2.3" selected: the separator goes with it
        {"12.345", 0, 6, false},
        {"", 0, 0, false},
        {"1.5", 9, 4, true},      // a selection past the end is cut to the text
    };
    for (const DecimalKeyCase& c : cases)
        EXPECT_EQ(DecimalKeyRefused(QString::fromLatin1(c.text), c.selStart, c.selLength, u'.'), c.refused)
            << c.text << " " << c.selStart << "+" << c.selLength;
}

// The text and caret before regrouping, then the expected text and caret after.
struct RegroupCase {
    const char* text;
    int cursor;
    const char* result;
    int newCursor;
};

TEST(RegroupCurrencyText, GroupsTheUnitsAndKeepsTheCaretAmongTheSameCharacters)
{
    // Worked cases: in "$12345.67" caret 6 sits after the five unit digits, and one comma is
    // inserted before it, so it moves to 7. In "1,234,5" at 7 one comma is dropped, giving 6. In
    // "(1234567.5 $)" caret 3 is after "(12", which becomes index 4 in "(1,2".
    const RegroupCase cases[] = {
        {"1234", 4, "1,234", 5},
        {"$12345.67", 6, "$12,345.67", 7},
        {"1,2345", 6, "12,345", 6},
        {"1,234,5", 7, "12,345", 6},
        {"12345 EUR", 2, "12,345 EUR", 2},     // typed in the middle: the caret stays after "12"
        {"(1234567.5 $)", 3, "(1,234,567.5 $)", 4},
        {"-1234", 1, "-1,234", 1},
        {"12.3456", 7, "12.3456", 7},          // the decimals are not grouped
    };
    for (const RegroupCase& c : cases) {
        QString result;
        int cursor = -1;
        ASSERT_TRUE(RegroupCurrencyText(QString::fromLatin1(c.text), c.cursor, u',', u'.', result, cursor)) << c.text;
        EXPECT_EQ(result, QString::fromLatin1(c.result)) << c.text;
        EXPECT_EQ(cursor, c.newCursor) << c.text;
    }
    QString result;
    int cursor = 0;
    // A text with no digits makes the call return false.
    EXPECT_FALSE(RegroupCurrencyText(QStringLiteral("$"), 1, u',', u'.', result, cursor));
}

TEST(RegroupCurrencyText, ASpaceSeparatorDoesNotSwallowTheSpaceAfterTheSymbol)
{
    QString result;
    int cursor = 0;
    // With a space as group separator and a comma as decimal, caret 7 at the end of "$ 12345" ends
    // at 8 after one space goes in among the digits. The space after "$" stays as it was.
    ASSERT_TRUE(RegroupCurrencyText(QStringLiteral("$ 12345"), 7, u' ', u',', result, cursor));
    EXPECT_EQ(result, u"$ 12 345");
    EXPECT_EQ(cursor, 8);
}

TEST(CurrencyFormatScope, RestoresEverySettingAlsoWhenAStepRaises)
{
    // The current globals are taken first, so the checks after the try block compare against them.
    const QString symbol = FormatSettings.CurrencyString;
    const TCurrencyFormatType placement = GlobalCurrencyFormat;
    const TNegativeFormatType negative = GlobalNegativeFormat;
    const bool show = GlobalShowCurrencySymbol, thousands = GlobalCurrencyThousands, blank = GlobalBlankWhenZero;
    TOrvCurrencyFormat format;
    format.FormatType = ecfCustom;
    format.Symbol = QStringLiteral("EUR");
    format.Placement = cftValSpaceSym;
    format.Negative = nftBackBefore;
    // Grouped and BlankWhenZero take the opposite of the current globals, so a restore shows
    // whichever way they started.
    format.Grouped = !thousands;
    format.BlankWhenZero = !blank;
    try {
        const TOrvCurrencyFormatScope scope(format);
        EXPECT_EQ(FormatSettings.CurrencyString, u"EUR");
        EXPECT_TRUE(GlobalShowCurrencySymbol);
        EXPECT_EQ(GlobalCurrencyFormat, cftValSpaceSym);
        // Raising inside the scope checks the restore on the exception path, not only at the
        // normal end of the scope.
        throw EConvertError(QStringLiteral("x"));
    } catch (const EConvertError&) {
    }
    EXPECT_EQ(FormatSettings.CurrencyString, symbol);
    EXPECT_EQ(GlobalCurrencyFormat, placement);
    EXPECT_EQ(GlobalNegativeFormat, negative);
    EXPECT_EQ(GlobalShowCurrencySymbol, show);
    EXPECT_EQ(GlobalCurrencyThousands, thousands);
    EXPECT_EQ(GlobalBlankWhenZero, blank);
}

TEST(IsUsableCurrencySymbol, RefusesCharactersOfANumber)
{
    // A symbol of letters and a space is usable, and so is an empty one. Each refused symbol holds
    // a digit, a sign, a bracket, or the given group or decimal character.
    EXPECT_TRUE(IsUsableCurrencySymbol(QStringLiteral("$ USD"), u',', u'.'));
    EXPECT_TRUE(IsUsableCurrencySymbol(QString(), u',', u'.'));
    for (const char* bad : {"1$", "-", "(", ")", "+", ".", ",", "E.U"})
        EXPECT_FALSE(IsUsableCurrencySymbol(QString::fromLatin1(bad), u',', u'.')) << bad;
}

} // namespace
} // namespace orv
