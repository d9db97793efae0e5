/*
 * Exercises the plain, scientific and currency calculator edits from end to end. It covers where
 * the popup opens, how a value goes into the calculator and comes back, and what a cancel, a
 * raising handler or an overflowing result leaves behind. It also covers how texts, expressions
 * and 64-bit currency amounts read back. The fixture shows one edit of each kind in an active
 * window. Each test either answers the modal dialog through WhenModal, or sets OnPopupCalc so that
 * DoPopup runs the handler with no window. The last tests check the Qt properties and enum keys
 * each edit publishes, on edits that are never shown.
 */
#include <orvkit/calculators/OrvkitCalcEdit.h>
#include <orvkit/calculators/OrvkitCalcSettings.h>
#include <orvkit/calculators/OrvkitCurrCalcEdit.h>
#include <orvkit/calculators/OrvkitCustomCalcForm.h>
#include <orvkit/calculators/OrvkitSciCalcEdit.h>
#include <orvkit/core/OrvkitExceptions.h>
#include <orvkit/core/OrvkitFormatSettings.h>
#include <orvkit/core/OrvkitGuards.h>
#include <orvkit/engines/OrvkitCalcEngine.h>

#include "calculators/CalcTestSupport.h"
#include "support/EnumProperties.h"

#include <QScreen>
#include <QSignalSpy>
#include <QVBoxLayout>
#include <gtest/gtest.h>
#include <limits>

namespace orv {
namespace {

using orvtest::TypeText;
using orvtest::WhenModal;

// Valid only for a dialog that WhenModal hands over while a calculator edit's DoPopup is running,
// which these tests treat as a TOrvCustomCalcForm.
TOrvCustomCalcForm& Form(QDialog& d)
{
    return static_cast<TOrvCustomCalcForm&>(d);
}

// below is the global point under the edit's bottom-left corner, screen is the geometry of the
// screen holding it, and expected is the top-left corner the popup must get.
struct PlacementCase {
    const char* name;
    QPoint below;
    QRect screen;
    QPoint expected;
};

TEST(CalcPopupPosition, BelowTheEditAboveItNearTheBottomInsideTheRightEdge)
{
    // The size of the standard calculator dialog, the same QSize the dialog tests below pass for
    // the plain edit.
    const QSize window(216, 289);
    // With an edit height of 21, 479 + 289 = 768 still ends on the screen's bottom, but 480 + 289
    // = 769 does not, so the popup goes above the edit's top: 480 - 21 - 289 = 170. Likewise 900 +
    // 216 passes 1024, so left becomes 1024 - 216 = 808. On the second screen the right edge is
    // 1920 + 1280 = 3200, giving 2984 and a top of 690.
    const PlacementCase cases[] = {
        {"room below", {100, 121}, {0, 0, 1024, 768}, {100, 121}},
        {"just fits", {100, 479}, {0, 0, 1024, 768}, {100, 479}},
        {"near the bottom: top 289 above the edit's top", {100, 480}, {0, 0, 1024, 768}, {100, 480 - 21 - 289}},
        {"near the right edge", {900, 121}, {0, 0, 1024, 768}, {1024 - 216, 121}},
        {"second screen to the right", {1950, 500}, {1920, 0, 1280, 1024}, {1950, 500}},
        {"second screen, its own bottom and right", {3100, 1000}, {1920, 0, 1280, 1024}, {3200 - 216, 1000 - 21 - 289}},
    };
    // Each case is checked with its name attached, so a failure shows which placement broke.
    for (const PlacementCase& c : cases)
        EXPECT_EQ(CalcPopupPosition(c.below, 21, window, c.screen), c.expected) << c.name;
}

/// A shown window with the three calculator edits and no stored calculator settings.
class CalcEditTest : public ::testing::Test {
protected:
    // The edits are children of window, which deletes them; the raw pointers below do not own
    // them.
    void SetUp() override
    {
        auto* layout = new QVBoxLayout(&window);
        edit = new TOrvCalcEdit(&window);
        sci = new TOrvSciCalcEdit(&window);
        money = new TOrvCurrencyCalcEdit(&window);
        layout->addWidget(edit);
        layout->addWidget(sci);
        layout->addWidget(money);
        window.show();
        window.activateWindow();
        // ASSERT here stops the test if the window never becomes active, because key and focus
        // tests would otherwise fail for an unrelated reason.
        ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    }

    // Declared before window, so it is set before any edit exists and is destroyed after the
    // window is gone.
    TOrvScopedValue<int32_t> store{CalcStoreKind, kCalcStoreNone};
    QWidget window;
    TOrvCalcEdit* edit = nullptr;
    TOrvSciCalcEdit* sci = nullptr;
    TOrvCurrencyCalcEdit* money = nullptr;
};

// 12.25 goes into the engine, "+1=" makes it 13.25, and exit writes that back. Both controls are
// disabled only while the dialog is up, and popupClosed carries true for an exit.
TEST_F(CalcEditTest, TheDialogTakesTheValueInAndGivesTheResultBackOnExit)
{
    edit->SetAsFloat(12.25L);
    QSignalSpy opened(edit, &TOrvCustomCalcEdit::popupOpened);
    QSignalSpy closed(edit, &TOrvCustomCalcEdit::popupClosed);
    QPoint shownAt;
    // Registered before DoPopup, because DoPopup blocks until the modal dialog closes.
    WhenModal([&](QDialog& d) {
        shownAt = d.pos();
        EXPECT_EQ(Form(d).CalcEngine().GetDisplayValue(), 12.25L);
        EXPECT_FALSE(edit->Edit()->isEnabled());
        EXPECT_FALSE(edit->CalcBtn()->isEnabled());
        TypeText(*Form(d).CalcPanel(), QStringLiteral("+1="));
        Form(d).Perform(copExit);
    });
    edit->DoPopup();
    EXPECT_EQ(edit->AsFloat(), 13.25L);
    EXPECT_FALSE(edit->PopupCancelled());
    EXPECT_TRUE(edit->Edit()->isEnabled());
    EXPECT_TRUE(edit->CalcBtn()->isEnabled());
    ASSERT_EQ(opened.size(), 1);
    ASSERT_EQ(closed.size(), 1);
    EXPECT_TRUE(closed.at(0).at(0).toBool());
    // Below the edit, on the edit's own screen.
    const QRect screen = edit->screen()->geometry();
    // The expected point is worked out the same way as in the table above: the edit's bottom-left
    // corner in global coordinates, its height, and the dialog size.
    EXPECT_EQ(shownAt, CalcPopupPosition(edit->mapToGlobal(QPoint(0, edit->height())), edit->height(),
                                         QSize(216, 289), screen));
}

// "*3=" would give 15, but the cancel keeps 5. OnEndPopup still runs and sees 5, and popupClosed
// carries false.
TEST_F(CalcEditTest, CancelKeepsTheValueAndEndPopupStillRuns)
{
    edit->SetAsFloat(5);
    QList<Extended> ended;
    edit->OnEndPopup = [&](QObject*, Extended& v) { ended << v; };
    QSignalSpy closed(edit, &TOrvCustomCalcEdit::popupClosed);
    WhenModal([&](QDialog& d) {
        TypeText(*Form(d).CalcPanel(), QStringLiteral("*3="));
        Form(d).Perform(copCancel);
    });
    edit->DoPopup();
    EXPECT_TRUE(edit->PopupCancelled());
    EXPECT_EQ(edit->AsFloat(), 5.0L);
    ASSERT_EQ(ended.size(), 1);
    EXPECT_EQ(ended.front(), 5.0L);
    ASSERT_EQ(closed.size(), 1);
    EXPECT_FALSE(closed.at(0).at(0).toBool());
}

// Each row sets the starting states, and the handler checks that both controls are disabled while
// it runs. Afterwards each control must be back to its own earlier state, also when the handler
// throws.
TEST_F(CalcEditTest, ThePopupGivesBackTheEnabledStatesAsTheyWere)
{
    struct Row {
        const char* name;
        bool editEnabled;
        bool buttonEnabled;
        bool raises;
    };
    const Row rows[] = {
        {"both enabled", true, true, false},
        {"edit disabled", false, true, false},
        {"button disabled", true, false, false},
        {"both enabled, handler raises", true, true, true},
        {"edit disabled, handler raises", false, true, true},
    };
    // The rows share one edit, so each row sets both states itself rather than relying on what the
    // previous row left.
    for (const Row& row : rows) {
        edit->Edit()->setEnabled(row.editEnabled);
        edit->CalcBtn()->setEnabled(row.buttonEnabled);
        bool ran = false;
        edit->OnPopupCalc = [&](QObject*, Extended& v) {
            ran = true;
            EXPECT_FALSE(edit->Edit()->isEnabled()) << row.name;
            EXPECT_FALSE(edit->CalcBtn()->isEnabled()) << row.name;
            if (row.raises)
                throw EMathError(QStringLiteral("fails"));
            v = 42;
        };
        if (row.raises)
            EXPECT_THROW(edit->DoPopup(), EMathError) << row.name;
        else
            edit->DoPopup();
        EXPECT_TRUE(ran) << row.name;
        EXPECT_EQ(edit->Edit()->isEnabled(), row.editEnabled) << row.name;
        EXPECT_EQ(edit->CalcBtn()->isEnabled(), row.buttonEnabled) << row.name;
    }
}

// OnStartPopup runs before OnPopupCalc: 2 * 10 = 20, then + 1 = 21. The other order would give (2
// + 1) * 10 = 30.
TEST_F(CalcEditTest, OnPopupCalcReplacesTheCalculator)
{
    edit->SetAsFloat(2);
    edit->OnStartPopup = [](QObject*, Extended& v) { v *= 10; };
    edit->OnPopupCalc = [](QObject*, Extended& v) { v += 1; };
    edit->DoPopup(); // no window: the test would hang on one
    EXPECT_EQ(edit->AsFloat(), 21.0L);
    EXPECT_FALSE(edit->PopupCancelled());
}

// The edit hands its value and decimals to the component and opens it at the same point as the
// dialog. Without OverrideDecimalPlaces, the component's change to 3 places does not reach the
// edit, which keeps 2.
TEST_F(CalcEditTest, TheComponentOpensBelowTheEditWithTheEditsDecimals)
{
    TOrvCalculator calculator(&window);
    edit->SetCalculatorControl(&calculator);
    edit->SetDecimalPlaces(2);
    edit->SetTrimTrailingZeroes(true);
    edit->SetAsFloat(3.5L);
    QPoint at;
    calculator.OnExecutePos = [&](QObject*, int32_t left, int32_t top, bool& result) {
        at = QPoint(left, top);
        EXPECT_EQ(calculator.Value(), 3.5L);
        EXPECT_EQ(calculator.DecimalPlaces(), 2);
        EXPECT_TRUE(calculator.TrimTrailingZeroes());
        calculator.SetValue(7.25L);
        calculator.SetDecimalPlaces(3);
        result = true;
    };
    edit->DoPopup();
    EXPECT_EQ(edit->AsFloat(), 7.25L);
    EXPECT_EQ(edit->DecimalPlaces(), 2);
    EXPECT_EQ(at, CalcPopupPosition(edit->mapToGlobal(QPoint(0, edit->height())), edit->height(), QSize(216, 289),
                                    edit->screen()->geometry()));
    // The component's own decimals with OverrideDecimalPlaces, and back with ReturnDecimalPlaces.
    calculator.SetOverrideDecimalPlaces(true);
    // With both switches on, the component's 6 places are used during the popup and are copied
    // back to the edit afterwards.
    calculator.SetReturnDecimalPlaces(true);
    calculator.SetDecimalPlaces(6);
    calculator.OnExecutePos = [&](QObject*, int32_t, int32_t, bool& result) {
        EXPECT_EQ(calculator.DecimalPlaces(), 6);
        result = true;
    };
    edit->DoPopup();
    EXPECT_EQ(edit->DecimalPlaces(), 6);
    // Centred: Execute instead of ExecutePos.
    bool centred = false;
    // CalcCenter routes the popup through OnExecute. A false result marks the popup as cancelled.
    edit->SetCalcCenter(true);
    calculator.OnExecute = [&](QObject*, bool& result) {
        centred = true;
        result = false;
    };
    edit->DoPopup();
    EXPECT_TRUE(centred);
    EXPECT_TRUE(edit->PopupCancelled());
}

// A 64x16 glyph yields 16x16 button icons. Once the component is deleted the edit drops its
// pointer, and DoPopup falls back to OnPopupCalc.
TEST_F(CalcEditTest, AComponentDestroyedIsForgotten)
{
    auto* calculator = new TOrvCalculator(&window);
    calculator->SetCalcEditGlyph(QPixmap(64, 16));
    edit->SetCalculatorControl(calculator);
    EXPECT_EQ(edit->CalcBtn()->iconSize(), QSize(16, 16)); // one of four images
    delete calculator;
    EXPECT_EQ(edit->CalculatorControl(), nullptr);
    edit->OnPopupCalc = [](QObject*, Extended& v) { v = 1; };
    edit->DoPopup();
    EXPECT_EQ(edit->AsFloat(), 1.0L);
}

// During the popup FormatSettings takes the edit's custom decimal ','; afterwards the global '.'
// is back. The scientific edit keeps the global separator.
TEST_F(CalcEditTest, CustomSeparatorsHoldForThePopupOnly)
{
    edit->SetCustomSeparators(true);
    edit->SetCustomThousands(u'.');
    edit->SetCustomDecimal(u',');
    QChar during;
    edit->OnPopupCalc = [&](QObject*, Extended&) { during = FormatSettings.DecimalSeparator; };
    edit->DoPopup();
    EXPECT_EQ(during, u',');
    EXPECT_EQ(FormatSettings.DecimalSeparator, u'.');
    // The scientific edit has none of its own.
    sci->OnPopupCalc = [&](QObject*, Extended&) { during = FormatSettings.DecimalSeparator; };
    sci->DoPopup();
    EXPECT_EQ(during, u'.');
}

// Alt+Down opens the popup. With EditorEnabled off, typing "5" is ignored but Backspace still
// deletes ("12" becomes "1"). ReadOnly disables the button and blocks both Alt+Down and DoPopup,
// so the count stays 1.
TEST_F(CalcEditTest, KeysEditorEnabledAndReadOnly)
{
    int popups = 0;
    edit->OnPopupCalc = [&](QObject*, Extended&) { ++popups; };
    edit->Edit()->setFocus();
    QTest::keyClick(edit->Edit(), Qt::Key_Down, Qt::AltModifier);
    EXPECT_EQ(popups, 1);
    edit->SetEditorEnabled(false);
    edit->SetText(QStringLiteral("12"));
    edit->Edit()->setCursorPosition(2);
    QTest::keyClicks(edit->Edit(), QStringLiteral("5"));
    EXPECT_EQ(edit->Text(), u"12");
    QTest::keyClick(edit->Edit(), Qt::Key_Backspace);
    EXPECT_EQ(edit->Text(), u"1");
    edit->SetReadOnly(true);
    EXPECT_FALSE(edit->CalcBtn()->isEnabled());
    QTest::keyClick(edit->Edit(), Qt::Key_Down, Qt::AltModifier);
    edit->DoPopup();
    EXPECT_EQ(popups, 1);
    edit->SetReadOnly(false);
    EXPECT_TRUE(edit->CalcBtn()->isEnabled());
}

// Runs on all three kinds through the common base. With expressions off, a plain number still
// reads.
TEST_F(CalcEditTest, ExpressionsReadAsTheirValue)
{
    for (TOrvCustomCalcEdit* e : {static_cast<TOrvCustomCalcEdit*>(edit), static_cast<TOrvCustomCalcEdit*>(sci),
                                  static_cast<TOrvCustomCalcEdit*>(money)}) {
        e->SetAllowExpressions(true);
        e->SetText(QStringLiteral("4+5"));
        EXPECT_EQ(e->AsFloat(), 9.0L) << e->metaObject()->className();
        e->SetText(QStringLiteral("2*(3+4)"));
        EXPECT_EQ(e->AsFloat(), 14.0L) << e->metaObject()->className();
        e->SetAllowExpressions(false);
        e->SetText(QStringLiteral("7"));
        EXPECT_EQ(e->AsFloat(), 7.0L);
    }
}

// With expressions on, what the edit shows for a value reads back as that value, left
// untouched or typed in again: a blank custom decimal separator ("1 5000" for 1.5) and a
// negative in brackets ("(12,345 2500)") are numbers, not an expression.
TEST_F(CalcEditTest, ExpressionsReadTheEditsOwnTextsBackAsThemselves)
{
    // A blank decimal separator and negatives in brackets make the shown texts look like
    // expressions, which is the case under test.
    edit->SetAllowExpressions(true);
    edit->SetCustomSeparators(true);
    edit->SetCustomThousands(u',');
    edit->SetCustomDecimal(u' ');
    edit->SetThousandSeparators(essAuto);
    edit->SetNegAsBrackets(true);
    // Moves focus into the edit and then out to another edit, processing events each time, so
    // whatever the edit does on focus-out runs before its text is compared.
    const auto leave = [this] {
        edit->Edit()->setFocus();
        QApplication::processEvents();
        sci->Edit()->setFocus();
        QApplication::processEvents();
    };
    // These values are exact in binary, so the exact equality checks below are meaningful.
    for (const Extended value : {1.5L, -12345.25L, 0.0625L, -3.0L}) {
        edit->SetAsFloat(value);
        const QString shown = edit->Text();
        SCOPED_TRACE(shown.toStdString());
        leave();
        EXPECT_EQ(edit->Text(), shown);
        EXPECT_EQ(edit->AsFloat(), value);
        edit->SetText(shown);
        leave();
        EXPECT_EQ(edit->Text(), shown);
        EXPECT_EQ(edit->AsFloat(), value);
    }
    // Texts that are no number stay expressions.
    edit->SetText(QStringLiteral("(2+3)*2"));
    EXPECT_EQ(edit->AsFloat(), 10.0L);
}

// With expressions on, an amount in the edit's own format reads straight into the 64-bit
// currency, not through a float that cannot hold nineteen digits; other texts are still
// expressions.
TEST_F(CalcEditTest, CurrencyAmountsWithExpressionsOnReadExactlyToTheEndsOfTheRange)
{
    // With 4 decimal places the raw value is the amount times 10000: 922337203685477.5807 gives
    // 9223372036854775807, the largest int64.
    constexpr int64_t kMax = std::numeric_limits<int64_t>::max();
    constexpr int64_t kMin = std::numeric_limits<int64_t>::min();
    money->SetAllowExpressions(true);
    money->SetDecimalPlaces(4);
    struct Typed {
        const char* text;
        int64_t raw;
    };
    const Typed typed[] = {
        {"922337203685477.5807", kMax},
        {"-922337203685477.5808", kMin},
        {"922,337,203,685,477.5806", kMax - 1},
        {"(922337203685477.5807)", -kMax},
        {"-922337203685477.5807", kMin + 1},
        {"922337203685477.5795", kMax - 12}, // through a float: ...5796
        {"-922,337,203,685,477.5787", kMin + 21},
        {"0.0001", 1},
    };
    for (const Typed& t : typed) {
        // Covers grouped amounts, a bracketed negative (which gives -kMax, not kMin) and the
        // smallest step, 0.0001, which gives raw 1.
        money->SetText(QString::fromLatin1(t.text));
        EXPECT_EQ(money->AsCurrency().Raw, t.raw) << t.text;
    }
    // Shown and read back, left untouched or typed in again, with and without grouping.
    for (const TOrvSeparatorStyle grouping : {essNone, essExit}) {
        money->SetThousandSeparators(grouping);
        for (const int64_t raw : {kMax, kMin, kMax - 12, kMin + 13, int64_t(-123456789012345678)}) {
            money->SetAsCurrency(TCurrency::FromRaw(raw));
            const QString shown = money->Text();
            // Clearing first makes the next SetText a change from empty rather than a repeat of
            // the text already there.
            money->SetText(QString());
            money->SetText(shown);
            EXPECT_EQ(money->AsCurrency().Raw, raw) << shown.toStdString();
            EXPECT_EQ(money->Text(), shown);
        }
    }
    money->SetText(QStringLiteral("4+5"));
    // Not in the edit's format, so it is evaluated as an expression: 9, or raw 90000.
    EXPECT_EQ(money->AsCurrency().Raw, 90000);
    money->SetText(QStringLiteral("922337203685477.5808"));
    // Raw 9223372036854775808 would not fit in an int64, so reading it throws.
    EXPECT_THROW(money->AsCurrency(), EConvertError) << "one past the end";
}

// 1e300 cannot become a currency amount, so DoPopup throws. 12.5 stays (raw 125000), and both
// controls are enabled again.
TEST_F(CalcEditTest, ACurrencyResultThatDoesNotFitKeepsTheAmount)
{
    money->SetAsFloat(12.5L);
    money->OnPopupCalc = [](QObject*, Extended& v) { v = 1.0E300L; };
    EXPECT_THROW(money->DoPopup(), EConvertError);
    EXPECT_EQ(money->AsCurrency().Raw, 125000);
    EXPECT_TRUE(money->Edit()->isEnabled());
    EXPECT_TRUE(money->CalcBtn()->isEnabled());
}

// Same placement rule as the plain edit, with the scientific dialog's larger size.
TEST_F(CalcEditTest, TheScientificDialogOpensBelowItsEdit)
{
    sci->SetAsFloat(2);
    QPoint shownAt;
    WhenModal([&](QDialog& d) {
        shownAt = d.pos();
        TypeText(*Form(d).CalcPanel(), QStringLiteral("*4="));
        Form(d).Perform(copExit);
    });
    sci->DoPopup();
    EXPECT_EQ(sci->AsFloat(), 8.0L);
    EXPECT_EQ(shownAt, CalcPopupPosition(sci->mapToGlobal(QPoint(0, sci->height())), sci->height(), QSize(246, 293),
                                         sci->screen()->geometry()));
}

// What each calculator edit publishes to Qt: its own members, those of the panel and the
// inner edit's it forwards, read and written through the meta-object system.
TEST(CalcEditPublished, EveryMemberOfTheThreeEditsIsAQtProperty)
{
    // Splits a space-separated list of property names.
    const auto names = [](const char* list) { return QString::fromLatin1(list).split(u' '); };
    const QStringList shared = names(
        "CalculatorControl CalcCenter CalcTitle CalcGlyphType FlatCalc AllowExpressions EditorEnabled ReadOnly "
        "TabStop Alignment AutoSize Height StoreValue Null PopupCancelled DecimalPlaces AsFloat Text AsString "
        "FullAccuracy ShowThousandSeparators");
    const QStringList edit = names(
        "FullAccuracyEdit TrimTrailingZeroes ThousandSeparators ZeroPad AllowNegInput NegAsBrackets LakhFormatting "
        "CustomSeparators CustomThousands CustomDecimal AutoSelect AutoSelectClick AllowKbdNull AutoAdvance "
        "MaxLength BlankWhenZero BlankWhenNull BlankIsNull NullStr");
    const QStringList sci = names("SciRange SciMin SciMax FullAccuracyEdit TrimTrailingZeroes");
    const QStringList money = names("AsCurrency CurrencyFormat NegativeFormat FormatType CurrencyStr ThousandSeparators "
                                    "CustomSeparators CustomThousands CustomDecimal");
    TOrvCalcEdit calc;
    TOrvSciCalcEdit sciEdit;
    TOrvCurrencyCalcEdit moneyEdit;
    const std::pair<QObject*, QStringList> rows[] = {
        {&calc, shared + edit}, {&sciEdit, shared + sci}, {&moneyEdit, shared + money}};
    for (const auto& [object, published] : rows) {
        const QMetaObject* meta = object->metaObject();
        for (const QString& name : published) {
            // An unknown name gives index -1, and property(-1) is an invalid QMetaProperty, so a
            // missing property fails this check.
            const QMetaProperty property = meta->property(meta->indexOfProperty(name.toLatin1().constData()));
            EXPECT_TRUE(property.isValid() && property.isReadable()) << meta->className() << "::" << name.toStdString();
        }
        // The currency edit has no trailing zeroes to trim.
        EXPECT_EQ(meta->indexOfProperty("TrimTrailingZeroes") < 0, object == &moneyEdit);
    }
    // Written through Qt, a forwarded member reaches the inner edit.
    EXPECT_TRUE(calc.setProperty("ZeroPad", true));
    // ZeroPad written on the outer edit is read back on the inner ValueEdit.
    EXPECT_TRUE(calc.ValueEdit().ZeroPad());
    EXPECT_TRUE(sciEdit.setProperty("SciRange", true));
    EXPECT_TRUE(sciEdit.ValueEdit().SciRange());
    // Enum properties are written by their key names as strings; CurrencyFormat is then checked on
    // the inner edit.
    EXPECT_TRUE(moneyEdit.setProperty("FormatType", QStringLiteral("ecfCustom")));
    EXPECT_TRUE(moneyEdit.setProperty("CurrencyFormat", QStringLiteral("cftValSpaceSym")));
    EXPECT_EQ(moneyEdit.ValueEdit().CurrencyFormat(), cftValSpaceSym);
}

// AsFloat goes into a stored layout only with StoreValue, CalcTitle only when it is not
// the default text; StoreValue itself is the inner edit's.
TEST(CalcEditPublished, StoreValueDecidesWhetherAsFloatIsStored)
{
    // Each kind stores its value by default. Writing StoreValue false through Qt turns storing off
    // on the edit and on its inner edit. CalcTitle is stored only once it is changed to "Sums".
    TOrvCalcEdit calc;
    TOrvSciCalcEdit sciEdit;
    TOrvCurrencyCalcEdit moneyEdit;
    for (TOrvCustomCalcEdit* e : {static_cast<TOrvCustomCalcEdit*>(&calc), static_cast<TOrvCustomCalcEdit*>(&sciEdit),
                                  static_cast<TOrvCustomCalcEdit*>(&moneyEdit)}) {
        const char* name = e->metaObject()->className();
        EXPECT_TRUE(e->ValueStored()) << name;
        EXPECT_TRUE(e->setProperty("StoreValue", false)) << name;
        EXPECT_FALSE(e->ValueStored()) << name;
        EXPECT_FALSE(e->Edit()->ValueStored()) << name;
        EXPECT_FALSE(e->StoreCalcTitle()) << name;
        e->SetCalcTitle(QStringLiteral("Sums"));
        EXPECT_TRUE(e->StoreCalcTitle()) << name;
    }
}

// "1$2$3" does not convert. The C++ setter throws and keeps FullAccuracy on, while the Qt property
// write throws nothing and leaves both the switch and the text as they were.
TEST_F(CalcEditTest, FullAccuracyWrittenThroughQtOverATextThatDoesNotConvertRaisesNothing)
{
    money->SetAsFloat(12.5L);
    money->SetFullAccuracy(true);
    money->ValueEdit().setText(QStringLiteral("1$2$3"));
    // Leaving full accuracy reads the text again.
    EXPECT_THROW(money->SetFullAccuracy(false), Exception) << "the C++ setter reports the text";
    EXPECT_TRUE(money->FullAccuracy()) << "and leaves the switch as it was";
    EXPECT_NO_THROW(money->setProperty("FullAccuracy", false));
    EXPECT_TRUE(money->FullAccuracy());
    EXPECT_EQ(money->ValueEdit().text(), QStringLiteral("1$2$3"));
}

// CalcGlyphType reads back as ecgCalc2 after being written by key name.
TEST(CalcEditEnumProperties, ReadAndWriteByKeyName)
{
    TOrvCalcEdit calc;
    orvtest::ExpectEnumPropertiesByKey(calc, {{"CalcGlyphType", "ecgCalc2"}, {"ThousandSeparators", "essExit"}});
    EXPECT_EQ(calc.CalcGlyphType(), ecgCalc2);
    TOrvCurrencyCalcEdit money;
    orvtest::ExpectEnumPropertiesByKey(money, {{"FormatType", "ecfCustom"}, {"CurrencyFormat", "cftValSym"}});
    TOrvSciCalcEdit sci;
    orvtest::ExpectEnumPropertiesByKey(sci, {{"CalcGlyphType", "ecgCalc1"}});
}

} // namespace
} // namespace orv
