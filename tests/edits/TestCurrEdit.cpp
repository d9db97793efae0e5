/*
 * Typed tests run the same cases on three currency edits, TOrvCurrEdit with 2 decimals,
 * TOrvLongCurrEdit with 6 and TOrvCurrencyEdit with 4. Amounts are compared as integer counts of
 * the smallest unit, and the expected counts and texts come from the local helpers ExactCount and
 * ExpectedText, not from the library. Each typed test replaces the process-wide placement and
 * negative format for its own length through scoped values. Further tests cover one type each:
 * custom and system formats, Scale, FullAccuracy, BlankWhenZero, amounts refused because they
 * could not be shown, and enumeration properties written by key name.
 */
#include <orvkit/core/OrvkitExceptions.h>
#include <orvkit/edits/OrvkitCurrEdit.h>

#include "edits/NumEditFixture.h"
#include "support/EnumProperties.h"

#include <QSignalSpy>
#include <cmath>
#include <cstdlib>
#include <memory>

namespace orv {
namespace {

/// The process-wide placement and negative format for one test.
struct ScopedCurrencyGlobals {
    // Both globals get their old values back when the struct is destroyed.
    TOrvScopedValue<TCurrencyFormatType> placement{GlobalCurrencyFormat, cftSymVal};
    TOrvScopedValue<TNegativeFormatType> negative{GlobalNegativeFormat, nftFront};
};

/// Collects the message boxes instead of showing them.
struct BoxCatcher {
    QStringList boxes;
    // Declared after boxes, so boxes already exists when the hook is installed; the destructor
    // puts the previous hook back.
    TOrvMessageBoxHook saved = SetMessageBoxHook([this](QWidget*, const QString& text, bool) { boxes << text; });
    ~BoxCatcher() { SetMessageBoxHook(saved); }
};

// Exact decimal arithmetic for the expectations: the count of 10^-digits units of a
// decimal text, and the text of such a count, written independently of the library.
int64_t ExactCount(const QString& amount, int digits)
{
    // For example, "-0.10" with 2 digits splits into "0" and "10" and joins to "010", which gives
    // -10; "1234.56" gives 123456.
    const bool negative = amount.startsWith(u'-');
    QString text = negative ? amount.mid(1) : amount;
    QString whole = text.section(u'.', 0, 0), fraction = text.section(u'.', 1);
    // Pads the fraction on the right, so "12.3" with 2 digits reads as 1230.
    fraction = fraction.leftJustified(digits, u'0');
    const QString all = whole + fraction;
    // From the negative side, so that the smallest 64-bit count is reached.
    int64_t n = 0;
    for (const QChar c : all)
        n = n * 10 - (c.unicode() - u'0');
    return negative ? n : -n;
}

// For example, "12.30" with "EUR" gives "EUR12.30", "12.30EUR", "EUR 12.30" or "12.30 EUR" for the
// four placements.
QString Attach(const QString& text, const QString& symbol, TCurrencyFormatType placement)
{
    switch (placement) {
    case cftSymVal: return symbol + text;
    case cftValSym: return text + symbol;
    case cftSymSpaceVal: return symbol + u' ' + text;
    case cftValSpaceSym: return text + u' ' + symbol;
    }
    return text;
}

QString ExpectedText(const QString& amount, const QString& symbol, TCurrencyFormatType placement,
                     TNegativeFormatType negative)
{
    if (!amount.startsWith(u'-'))
        return Attach(amount, symbol, placement);
    const QString bare = amount.mid(1);
    // For "-0.10" with EUR placed first, the formats give "(EUR0.10)", "-EUR0.10", "EUR0.10-",
    // "EUR-0.10" and "EUR0.10-".
    switch (negative) {
    case nftBrackets: return u'(' + Attach(bare, symbol, placement) + u')';
    case nftFront: return u'-' + Attach(bare, symbol, placement);
    case nftBack: return Attach(bare, symbol, placement) + u'-';
    case nftFrontAfter: return Attach(u'-' + bare, symbol, placement);
    case nftBackBefore: return Attach(bare + u'-', symbol, placement);
    }
    return amount;
}

template <class Edit>
class CurrEditTest : public NumEditFixture<Edit> {
protected:
    ScopedCurrencyGlobals globals;
};

/// Amounts written with every decimal the type holds, the ends of its range among them.
template <class Edit>
struct Amounts;
template <>
struct Amounts<TOrvCurrEdit> {
    // kDigits is the decimal count; entries 3 and 4 of each list are the largest and smallest
    // amounts the type holds, for example 21474836.47 = 2^31 - 1 cents.
    static constexpr int kDigits = 2;
    static QStringList List()
    {
        return {QStringLiteral("0.01"), QStringLiteral("1234.56"), QStringLiteral("-0.10"),
                QStringLiteral("21474836.47"), QStringLiteral("-21474836.48"), QStringLiteral("-1000000.05")};
    }
    // Returns the raw count of hundredths held by the edit.
    static int64_t Typed(TOrvCurrEdit& e) { return e.AsOrvCurrency(); }
};
template <>
struct Amounts<TOrvLongCurrEdit> {
    static constexpr int kDigits = 6;
    static QStringList List()
    {
        return {QStringLiteral("0.000001"), QStringLiteral("123456789.123457"), QStringLiteral("-0.500000"),
                QStringLiteral("9223372036854.775807"), QStringLiteral("-9223372036854.775808"),
                QStringLiteral("4611686018427.387905")};
    }
    // Returns the raw count of millionths.
    static int64_t Typed(TOrvLongCurrEdit& e) { return e.AsOrvLongCurrency(); }
};
template <>
struct Amounts<TOrvCurrencyEdit> {
    static constexpr int kDigits = 4;
    static QStringList List()
    {
        return {QStringLiteral("0.0001"), QStringLiteral("1234.5678"), QStringLiteral("-0.0050"),
                QStringLiteral("922337203685477.5807"), QStringLiteral("-922337203685477.5808"),
                QStringLiteral("-100000000000000.0001")};
    }
    // Returns the raw count held in the currency value, in ten-thousandths.
    static int64_t Typed(TOrvCurrencyEdit& e) { return e.AsCurrency().Raw; }
};

using CurrEdits = ::testing::Types<TOrvCurrEdit, TOrvLongCurrEdit, TOrvCurrencyEdit>;
TYPED_TEST_SUITE(CurrEditTest, CurrEdits);

TYPED_TEST(CurrEditTest, MoneyRoundTripsExactlyInEveryFormat)
{
    using A = Amounts<TypeParam>;
    TypeParam& e = *this->edit;
    e.SetFormatType(ecfCustom);
    e.SetCurrencyStr(QStringLiteral("EUR"));
    e.SetDecimalPlaces(A::kDigits);
    // Every placement and negative format between the loop bounds is tried with every amount of
    // the type.
    for (int placement = cftSymVal; placement <= cftValSpaceSym; ++placement) {
        for (int negative = nftBrackets; negative <= nftBackBefore; ++negative) {
            e.SetCurrencyFormat(TCurrencyFormatType(placement));
            e.SetNegativeFormat(TNegativeFormatType(negative));
            for (const QString& amount : A::List()) {
                const QString shown = ExpectedText(amount, QStringLiteral("EUR"), TCurrencyFormatType(placement),
                                                   TNegativeFormatType(negative));
                SCOPED_TRACE(shown.toStdString());
                // The count is checked right after typing, then again after leaving, together with
                // the text the edit shows after leaving.
                this->Type(shown);
                EXPECT_EQ(A::Typed(e), ExactCount(amount, A::kDigits));
                EXPECT_EQ(this->LeaveCatchingBox(), QString());
                EXPECT_EQ(e.text(), shown);
                EXPECT_EQ(A::Typed(e), ExactCount(amount, A::kDigits));
                // Refocuses the edit so that the next Type starts inside it again.
                this->Focus(&e);
            }
        }
    }
}

TYPED_TEST(CurrEditTest, BadInputKeepsTheOldValueAndReportsIt)
{
    TypeParam& e = *this->edit;
    e.SetFormatType(ecfSystem); // the symbol $
    e.SetAsFloat(12.5L);
    QStringList errors;
    e.OnConvertError = [&](QObject*, const QString& text) { errors << text; };
    e.OnConvert = nullptr;
    const QString bad[] = {QStringLiteral("junk"), QStringLiteral("--5"), QStringLiteral("12$3"),
                           QStringLiteral("$12$"), QStringLiteral("123456789012345678901234567890"),
                           QStringLiteral("99999999999999999999"), QStringLiteral("1.2.3")};
    for (const QString& text : bad) {
        SCOPED_TRACE(text.toStdString());
        errors.clear();
        // Set whole: typed key by key, each readable prefix would be read on the way.
        e.SetText(text);
        this->LeaveCatchingBox();
        // Each bad text must raise exactly one convert error, and the value must stay at 12.5.
        ASSERT_EQ(errors.size(), 1);
        EXPECT_EQ(e.PeekAsFloat(), 12.5);
        this->Focus(&e);
    }
}

TYPED_TEST(CurrEditTest, NotANumberFromTheUsersReadingIsAConvertError)
{
    TypeParam& e = *this->edit;
    e.SetAsFloat(3);
    QStringList errors;
    e.OnConvertError = [&](QObject*, const QString& text) { errors << text; };
    // The handler turns every text into NaN, which must count as a convert error.
    e.OnConvert = [](QObject*, const QString&, Extended& v) { v = std::nan(""); };
    this->Type(QStringLiteral("0/0"));
    this->LeaveCatchingBox();
    EXPECT_EQ(errors.size(), 1);
    // With the handler removed, plain text converts normally again.
    e.OnConvert = nullptr;
    e.SetText(QStringLiteral("3"));
    EXPECT_EQ(e.AsFloat(), 3.0L);
}

TYPED_TEST(CurrEditTest, AnAmountThatDoesNotFitChangesNeitherValue)
{
    TypeParam& e = *this->edit;
    e.SetAsFloat(7.25L);
    const int64_t typed = Amounts<TypeParam>::Typed(e);
    // Too large, too small, NaN and infinity each throw and leave both the float value and the raw
    // count unchanged.
    for (const Extended x : {1.0E30L, -1.0E30L, Extended(NAN), Extended(INFINITY)}) {
        EXPECT_THROW(e.SetAsFloat(x), EConvertError);
        EXPECT_EQ(e.AsFloat(), 7.25L);
        EXPECT_EQ(Amounts<TypeParam>::Typed(e), typed);
    }
    // Through Qt the failure is a warning and nothing changes either.
    EXPECT_TRUE(e.setProperty("AsFloat", 1.0E300));
    EXPECT_EQ(e.property("AsFloat").toDouble(), 7.25);
    // A bound that does not fit throws as well, and BoundUpper keeps 0.
    EXPECT_THROW(e.SetBoundUpper(1.0E30L), EConvertError);
    EXPECT_EQ(e.BoundUpper(), 0.0L);
}

// Rounded to fewer decimals, the ends of the range would pass the type's end ("922337203685478"
// for 922337203685477.5807): such an amount shows in full, and every text shown reads back
// to itself with no error.
TYPED_TEST(CurrEditTest, TheEndsOfTheRangeShowTextsThatReadBack)
{
    using A = Amounts<TypeParam>;
    TypeParam& e = *this->edit;
    e.SetFormatType(ecfCustom);
    e.SetCurrencyStr(QStringLiteral("EUR"));
    e.SetCurrencyFormat(cftSymVal);
    e.SetNegativeFormat(nftFront);
    // Only the largest and smallest amounts of each type are tried.
    for (const QString& amount : {A::List()[3], A::List()[4]}) {
        for (int decimals = 0; decimals < A::kDigits; ++decimals) {
            SCOPED_TRACE(amount.toStdString() + " with " + std::to_string(decimals) + " decimals");
            // Full decimals are restored before each typing, so the exact end amount is entered.
            e.SetDecimalPlaces(A::kDigits);
            this->Type(ExpectedText(amount, QStringLiteral("EUR"), cftSymVal, nftFront));
            ASSERT_EQ(this->LeaveCatchingBox(), QString());
            e.SetDecimalPlaces(decimals);
            const QString shown = e.text();
            this->Focus(&e);
            EXPECT_EQ(this->LeaveCatchingBox(), QString());
            EXPECT_EQ(e.text(), shown);
            // The amount is the one the text shows: the full one or a rounding inside the range.
            EXPECT_EQ(A::Typed(e), ExactCount(QString(shown).remove(QStringLiteral("EUR")), A::kDigits));
            const int64_t exact = ExactCount(amount, A::kDigits);
            // Both of one sign, so the difference fits.
            EXPECT_LE(std::llabs(A::Typed(e) - exact), int64_t(std::pow(10, A::kDigits - decimals)));
        }
    }
}

TYPED_TEST(CurrEditTest, TooManyDecimalPlacesShowTheMessageAndKeepTheCount)
{
    TypeParam& e = *this->edit;
    BoxCatcher catcher;
    const int maximum = Amounts<TypeParam>::kDigits;
    e.SetDecimalPlaces(maximum + 1);
    ASSERT_EQ(catcher.boxes.size(), 1);
    EXPECT_EQ(catcher.boxes.front(), QStringLiteral("Cannot have more than %1 Decimal Places").arg(maximum));
    // The refused count leaves DecimalPlaces at 2.
    EXPECT_EQ(e.DecimalPlaces(), 2);
    e.SetDecimalPlaces(maximum);
    EXPECT_EQ(e.DecimalPlaces(), maximum);
}

TYPED_TEST(CurrEditTest, TheDecimalKeyDecidesBeforeTheSelectionGoes)
{
    TypeParam& e = *this->edit;
    e.SetText(QStringLiteral("12.345"));
    e.setSelection(3, 2); // "34"
    // The selection "34" holds no separator and the text already has one, so the key is ignored.
    QTest::keyClick(&e, Qt::Key_Period);
    EXPECT_EQ(e.text(), u"12.345");
    e.setSelection(1, 3); // "2.3": the separator goes with the selection, so the key is taken
    QTest::keyClick(&e, Qt::Key_Period);
    // The key replaces "2.3" with the separator: "1" + "." + "45".
    EXPECT_EQ(e.text(), u"1.45");
    e.setCursorPosition(4);
    // The caret is at the end and the text already has a separator, so the key is ignored.
    QTest::keyClick(&e, Qt::Key_Period);
    EXPECT_EQ(e.text(), u"1.45");
    // The keypad's decimal key gives the edit's separator.
    e.SetNumPadDecimal(true);
    e.SetCustomSeparators(true);
    e.SetCustomDecimal(u',');
    e.SetText(QStringLiteral("7"));
    e.setCursorPosition(1);
    QTest::keyClick(&e, Qt::Key_Period, Qt::KeypadModifier);
    EXPECT_EQ(e.text(), u"7,");
}

TYPED_TEST(CurrEditTest, GroupingWhileTypingKeepsTheCaret)
{
    TypeParam& e = *this->edit;
    e.SetThousandSeparators(essAuto);
    this->Type(QStringLiteral("12345"));
    // With essAuto, grouping is applied while typing: "12345" shows as "12,345".
    EXPECT_EQ(e.text(), u"12,345");
    e.setCursorPosition(2); // after "12"
    QTest::keyClicks(&e, QStringLiteral("9"));
    EXPECT_EQ(e.text(), u"129,345");
    // The caret stays right after the typed 9, even though the separator moved.
    EXPECT_EQ(e.cursorPosition(), 3);
}

// Separators put into a text near the native edit's limit would push its last digits out.
TYPED_TEST(CurrEditTest, GroupingWhileTypingNeverCutsDigitsAtTheNativeLimit)
{
    TypeParam& e = *this->edit;
    e.SetThousandSeparators(essAuto);
    // kMaxTypingLimit - 1 characters; typing one more digit reaches the limit, so any separators
    // added would push the last digits out.
    e.SetText(QString(TOrvCustomEdit::kMaxTypingLimit - 6, u'0') + QStringLiteral("12345"));
    e.setCursorPosition(int(e.text().size()));
    QTest::keyClicks(&e, QStringLiteral("6"));
    EXPECT_TRUE(e.text().endsWith(u"123456")) << e.text().size();
    // The leading zeros add nothing, so the value is 123456.
    EXPECT_EQ(e.AsFloat(), 123456.0L);
}

TYPED_TEST(CurrEditTest, BoundsCompareInTheTypedUnitAndShowTheBoundFormatted)
{
    TypeParam& e = *this->edit;
    e.SetFormatType(ecfCustom);
    e.SetCurrencyStr(QStringLiteral("EUR"));
    e.SetCurrencyFormat(cftValSpaceSym);
    e.SetBoundLower(-1);
    e.SetBoundUpper(1000);
    e.SetBoundsEnabled(true);
    // 1000.00 is exactly the upper bound and is accepted without a box.
    this->Type(QStringLiteral("1000.00"));
    EXPECT_EQ(this->LeaveCatchingBox(), QString());
    this->Focus(&e);
    this->Type(QStringLiteral("1000.01"));
    EXPECT_EQ(this->LeaveCatchingBox(), u"Your entered Value is above the upper limit of 1000.00 EUR");
    this->Focus(&e);
    this->Type(QStringLiteral("-1.01"));
    // The bound in each message is formatted with the edit's own symbol placement and negative
    // format, so -1 shows as "(1.00 EUR)".
    EXPECT_EQ(this->LeaveCatchingBox(), u"Your entered Value is below the lower limit of (1.00 EUR)");
}

TYPED_TEST(CurrEditTest, TheValueSignalFiresOncePerChange)
{
    TypeParam& e = *this->edit;
    QSignalSpy spy(&e, SIGNAL(valueChanged(double)));
    e.SetAsFloat(4.5L);
    // Setting the same amount again emits nothing, so exactly one signal is recorded.
    e.SetAsFloat(4.5L);
    ASSERT_EQ(spy.size(), 1);
    EXPECT_EQ(spy.at(0).at(0).toDouble(), 4.5);
    this->Type(QStringLiteral("6"));
    EXPECT_EQ(spy.back().at(0).toDouble(), 6.0);
}

using CurrEditCases = NumEditFixture<TOrvCurrEdit>;

TEST_F(CurrEditCases, CustomFormatShowsSymbolAfterAndMinusInFront)
{
    ScopedCurrencyGlobals globals;
    edit->SetFormatType(ecfCustom);
    // Surrounding spaces are trimmed from the symbol.
    edit->SetCurrencyStr(QStringLiteral(" EUR "));
    EXPECT_EQ(edit->CurrencyStr(), u"EUR");
    edit->SetCurrencyFormat(cftValSpaceSym);
    edit->SetNegativeFormat(nftFront);
    edit->SetAsFloat(-1234.5L);
    EXPECT_EQ(edit->text(), u"-1234.50 EUR");
    edit->SetShowThousandSeparators(true);
    EXPECT_EQ(edit->text(), u"-1,234.50 EUR");
    // The symbol is typed before the amount here, against the format, and is still read; 12.3
    // becomes 1230 cents and is redisplayed in the edit's format.
    Type(QStringLiteral("EUR 12.3"));
    EXPECT_EQ(LeaveCatchingBox(), QString());
    EXPECT_EQ(edit->AsOrvCurrency(), 1230);
    EXPECT_EQ(edit->text(), u"12.30 EUR");
    // The process-wide settings are untouched.
    EXPECT_EQ(FormatSettings.CurrencyString, u"$");
    EXPECT_FALSE(GlobalShowCurrencySymbol);
}

TEST_F(CurrEditCases, TheFormatsChangeOnlyWithTheCustomType)
{
    edit->SetCurrencyStr(QStringLiteral("EUR"));
    // The symbol can be changed only under ecfCustom, so this call changes nothing.
    EXPECT_EQ(edit->CurrencyStr(), u"$");
    edit->SetFormatType(ecfCustom);
    edit->SetCurrencyStr(QStringLiteral("1EUR")); // could not be read back
    EXPECT_EQ(edit->CurrencyStr(), u"$");
    edit->SetCurrencyStr(QStringLiteral("EUR"));
    // Switching back to ecfSystem replaces "EUR" with the system symbol.
    edit->SetFormatType(ecfSystem); // reloads the system's symbol
    EXPECT_EQ(edit->CurrencyStr(), u"$");
}

TEST_F(CurrEditCases, ScaleDividesTheShownAmount)
{
    edit->SetScale(1000);
    edit->SetAsFloat(2500);
    // Shown amount = value / Scale: 2500 / 1000 = 2.50, that is 250 cents.
    EXPECT_EQ(edit->text(), u"2.50");
    EXPECT_EQ(edit->AsScaledCurrency(), 250);
    edit->SetScale(0);
    // A scale of 0 is refused and 1000 stays.
    EXPECT_EQ(edit->Scale(), 1000.0L);
    Type(QStringLiteral("1.25"));
    // Typing multiplies by the scale: 1.25 · 1000 = 1250.
    EXPECT_EQ(edit->AsFloat(), 1250.0L);
}

TEST_F(CurrEditCases, TheEnglishSystemFormatAndNullState)
{
    ScopedCurrencyGlobals globals;
    edit->SetFormatType(ecfSystem);
    edit->SetAsFloat(12.45L);
    EXPECT_EQ(edit->text(), u"$12.45");
    edit->SetNull(true);
    // A Null edit reads as 0.
    EXPECT_EQ(edit->AsFloat(), 0.0L);
    edit->SetAsOrvCurrency(99);
    // Writing a raw count of 99 cents clears Null and shows $0.99.
    EXPECT_FALSE(edit->Null());
    EXPECT_EQ(edit->text(), u"$0.99");
}

TEST(CurrEditFullAccuracy, KeepsTheAmountWhileItsTextIsUnchanged)
{
    TOrvLongCurrEdit e;
    e.SetFullAccuracy(true);
    e.SetDecimalPlaces(2);
    e.SetAsFloat(1.234567L);
    EXPECT_EQ(e.text(), u"1.23");
    // FullAccuracy keeps all of 1.234567, 1234567 millionths, behind the rounded text "1.23".
    EXPECT_EQ(e.AsOrvLongCurrency(), 1234567);
    e.SetText(QStringLiteral("1.24"));
    // A new text replaces the kept amount with what it shows.
    EXPECT_EQ(e.AsOrvLongCurrency(), 1240000);
    e.SetAsFloat(1.234567L);
    e.SetFullAccuracy(false);
    // With FullAccuracy off, the amount is rounded to the shown text, giving 1230000.
    EXPECT_EQ(e.AsOrvLongCurrency(), 1230000);
}

TEST(CurrEditBlankWhenZero, AnAmountThatRoundsToNothingBlanksLikeZero)
{
    for (const Extended scale : {1.0L, 0.5L}) {
        TOrvLongCurrEdit e;
        e.SetScale(scale);
        e.SetBlankWhenZero(true);
        // At two decimals, -0.00004 rounds to zero and the field is blank; under scale 0.5 it
        // shows as -0.00008, which is blank too.
        e.SetAsFloat(-0.00004L);
        EXPECT_EQ(e.text(), QString()) << double(scale);
        e.SetAsFloat(0.002L);
        EXPECT_EQ(e.text(), QString()) << double(scale);
        // 0.006 shows as 0.01; under scale 0.5 it is 0.012, which still shows as 0.01.
        e.SetAsFloat(0.006L);
        EXPECT_EQ(e.text(), u"0.01") << double(scale);
    }
}

// An amount is shown as value / Scale; one the typed value cannot hold would take the
// exponent form ("-2E+307") and could not be read back. Every way such an amount could
// come in is refused with "Invalid Value" and changes nothing.
struct UnshowableCase {
    const char* name;
    // Builds a fresh edit behind the base type, so that a single table covers all three edit
    // types.
    std::unique_ptr<TOrvBaseCurrEdit> (*make)();
    Extended scale;
    Extended start;
    void (*act)(TOrvBaseCurrEdit&);
    bool typed; // the text stays as typed, as for any text that does not convert
};

template <class E>
std::unique_ptr<TOrvBaseCurrEdit> Make()
{
    return std::make_unique<E>();
}

TEST(CurrEditScale, AnAmountThatWouldShowBeyondTheTypedRangeIsRefused)
{
    const UnshowableCase cases[] = {
        {"cents: a scale that shows 12.50 as 1.25E+301", Make<TOrvCurrEdit>, 1, 12.5L,
         [](TOrvBaseCurrEdit& e) { e.SetScale(1e-300L); }, false},
        {"millionths: a scale that shows 12.5 past 2^63 millionths", Make<TOrvLongCurrEdit>, 1, 12.5L,
         [](TOrvBaseCurrEdit& e) { e.SetScale(1e-12L); }, false},
        {"cents under 1e-300: the typed value", Make<TOrvCurrEdit>, 1e-300L, 0,
         [](TOrvBaseCurrEdit& e) { static_cast<TOrvCurrEdit&>(e).SetAsOrvCurrency(-1613998640); }, false},
        {"cents under 1e-300: AsFloat", Make<TOrvCurrEdit>, 1e-300L, 0,
         [](TOrvBaseCurrEdit& e) { e.SetAsFloat(-2e7L); }, false},
        {"millionths under 1e-300: the typed value", Make<TOrvLongCurrEdit>, 1e-300L, 0,
         [](TOrvBaseCurrEdit& e) { static_cast<TOrvLongCurrEdit&>(e).SetAsOrvLongCurrency(-1000000); }, false},
        {"host currency under 1e-3: AsFloat inside its range", Make<TOrvCurrencyEdit>, 1e-3L, 0,
         [](TOrvBaseCurrEdit& e) { e.SetAsFloat(1e12L); }, false},
        {"cents under 1e-300: a 31-digit amount typed", Make<TOrvCurrEdit>, 1e-300L, 0,
         [](TOrvBaseCurrEdit& e) {
             e.SetText(QStringLiteral("1") + QString(30, u'0'));
             // The typed text is converted only when it is read, so AsFloat is what throws.
             e.AsFloat();
         },
         true},
    };
    for (const UnshowableCase& c : cases) {
        SCOPED_TRACE(c.name);
        const auto e = c.make();
        e->SetDecimalPlaces(2);
        e->SetScale(c.scale);
        e->SetAsFloat(c.start);
        const QString shown = e->text();
        try {
            c.act(*e);
            ADD_FAILURE() << "taken: " << e->text().toStdString();
        } catch (const EConvertError& error) {
            EXPECT_STREQ(error.what(), "Invalid Value");
        }
        EXPECT_EQ(e->Scale(), c.scale);
        // A case that types text leaves that text in place, so only the other cases check that the
        // old text is still shown.
        if (!c.typed) {
            EXPECT_EQ(e->text(), shown);
        }
        // Putting back the recorded text must read back the start value exactly.
        e->SetText(shown);
        EXPECT_EQ(e->AsFloat(), c.start);
    }
}

TEST(CurrEditScale, QtWritesThatWouldShowBeyondTheRangeWarnAndChangeNothing)
{
    TOrvCurrEdit e;
    e.SetAsFloat(12.5L);
    // Through Qt the refused write changes nothing: Scale stays 1 and the text "12.50".
    e.setProperty("Scale", 1e-300);
    EXPECT_EQ(e.Scale(), 1.0L);
    EXPECT_EQ(e.text(), u"12.50");
    e.SetAsFloat(0);
    e.SetScale(1e-300L);
    // Under scale 1e-300, both writes would show an amount past the range and are refused, so the
    // value stays 0.
    e.setProperty("AsOrvCurrency", -1613998640);
    e.setProperty("AsFloat", -2e7);
    EXPECT_EQ(e.AsOrvCurrency(), 0);
    EXPECT_EQ(e.text(), u"0.00");
}

// Rounded to fewer decimals, the end of the type under a scale would pass the end
// ("21474836.5" is more than 2^31 - 1 cents): it shows with all decimals and reads back.
TEST(CurrEditScale, TheEndOfTheRangeUnderAScaleShowsWhatReadsBack)
{
    struct EndCase {
        Extended value;
        int decimals;
        const char16_t* shown;
    };
    // Shown amount = value / 0.5: 10737418.235 gives 21474836.47, the top of the range. At one
    // decimal it would round to 21474836.5, past 2^31 - 1 cents, so all decimals are shown
    // instead. At no decimals 21474836 fits, and so do 21474836.4 and 10000000.0.
    const EndCase cases[] = {
        {10737418.235L, 1, u"21474836.47"},
        {-10737418.24L, 1, u"-21474836.48"},
        {10737418.235L, 0, u"21474836"},
        {10737418.2L, 1, u"21474836.4"},
        {5000000.0L, 1, u"10000000.0"},
    };
    for (const EndCase& c : cases) {
        TOrvCurrEdit e;
        e.SetScale(0.5L);
        e.SetDecimalPlaces(c.decimals);
        e.SetAsFloat(c.value);
        const QString shown = e.text();
        EXPECT_EQ(shown, QString::fromUtf16(c.shown)) << double(c.value) << " with " << c.decimals;
        e.SetText(shown);
        // The shown text must convert back without an error.
        EXPECT_NO_THROW(e.AsFloat()) << shown.toStdString();
    }
}

TEST(CurrEditEnumProperties, ReadAndWriteByKeyName)
{
    TOrvCurrencyEdit edit;
    // Each enumeration property is written and read by its key name; NegativeFormat is then
    // checked through its getter as well.
    orvtest::ExpectEnumPropertiesByKey(edit, {{"FormatType", "ecfCustom"},
                                              {"CurrencyFormat", "cftValSpaceSym"},
                                              {"NegativeFormat", "nftBackBefore"},
                                              {"ThousandSeparators", "essAuto"}});
    EXPECT_EQ(edit.NegativeFormat(), nftBackBefore);
}

} // namespace
} // namespace orv
