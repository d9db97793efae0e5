/*
 * Checks the two-part fraction editor: a numerator edit over a separator line over a denominator
 * edit, with the panel keeping one fraction in step with both. Tests drive it through code
 * setters, arithmetic methods, typed text and Qt's property system. They check the layout, the
 * signed 32-bit limits, the zero-denominator rule and the combined Null state, and that settings,
 * colours, events and the UI control reach both edits. Each fixture test builds a fresh edit in
 * the fixture's window and shows it, so no state carries from one test to the next.
 */
#include <orvkit/edits/OrvkitFractionEdit.h>

#include <orvkit/framework/OrvkitUICtrl.h>

#include "EditTestWindow.h"
#include "core/ErrorMessage.h"

#include <QSignalSpy>
#include <vector>

namespace orv {
namespace {

using orvtest::RaisedMessage;

// Fixture whose edit is parented to the inherited window and shown before each test, so typed keys
// and focus changes reach live widgets.
class FractionEditTest : public test::DateEditTest {
protected:
    void SetUp() override
    {
        edit = fWindow.Add(new TOrvFractionEdit(&fWindow.Window()));
        fWindow.Show();
    }
    /// "numerator over denominator" as the two edits show it.
    QString Shown() const { return edit->NumeratorEdit()->text() + u'|' + edit->DenominatorEdit()->text(); }

    TOrvFractionEdit* edit = nullptr;
};

// Uses a standalone edit outside the fixture; with AutoSize on, the panel height follows the edit
// height h and the line width.
TEST(FractionEditLayout, TheLineSitsBetweenTwoEditsOfOneHeight)
{
    TOrvFractionEdit e;
    e.show();
    const int h = e.NumeratorEdit()->height();
    EXPECT_GE(h, 21);
    EXPECT_EQ(e.width(), 71);
    // The 2-pixel line has a 1-pixel gap on each side, so an edit height of 21 gives 2 * 21 + 2 +
    // 2 = 46.
    EXPECT_EQ(e.height(), 2 * h + 2 + 2);
    // The line starts one pixel below the numerator at h + 1, and the denominator one pixel below
    // the line at h + 1 + 2 + 1 = h + 4.
    EXPECT_EQ(e.SepLine()->geometry(), QRect(0, h + 1, 71, 2));
    EXPECT_EQ(e.DenominatorEdit()->geometry(), QRect(0, h + 4, 71, h));
    EXPECT_EQ(e.NumeratorEdit()->Alignment(), taRightJustify);
    EXPECT_EQ(e.DenominatorEdit()->Alignment(), taRightJustify);
    EXPECT_EQ(e.focusPolicy(), Qt::NoFocus);
    EXPECT_EQ(e.focusProxy(), e.NumeratorEdit());
    EXPECT_EQ(e.Numerator(), 0);
    EXPECT_EQ(e.Denominator(), 1);
    EXPECT_EQ(e.ColorLine(), kDefaultLineColor);
    EXPECT_EQ(e.SepLine()->LineColor(), kDefaultLineColor);

    // A 5-pixel line moves the denominator to h + 1 + 5 + 1 = h + 7 and grows the auto-sized
    // height by 3.
    e.SetLineWidth(5);
    EXPECT_EQ(e.height(), 2 * h + 5 + 2);
    EXPECT_EQ(e.SepLine()->geometry(), QRect(0, h + 1, 71, 5));
    EXPECT_EQ(e.DenominatorEdit()->y(), h + 7);
    // With AutoSize off the edits share what is left: 80 minus the 5-pixel line and two 1-pixel
    // gaps is 73, and 73 / 2 gives each edit 36 by integer division.
    e.SetAutoSize(false);
    e.resize(90, 80);
    EXPECT_EQ(e.NumeratorEdit()->geometry(), QRect(0, 0, 90, (80 - 7) / 2));
    // Without AutoSize the height moves by the change in line width: 1 - 5 = -4, so 80 becomes 76.
    e.SetLineWidth(1);
    EXPECT_EQ(e.height(), 76) << "the height changes by the difference";
    // Line widths are clamped to 0..100, and at width 0 the height must still not go negative.
    e.SetLineWidth(1000000);
    EXPECT_EQ(e.LineWidth(), 100);
    e.SetLineWidth(-5);
    EXPECT_EQ(e.LineWidth(), 0);
    EXPECT_GE(e.height(), 0);
}

TEST_F(FractionEditTest, ValuesFromCodeShowAsNumeratorOverDenominator)
{
    // A float is stored with a power-of-ten denominator, so 0.5 shows as 1 over 2.
    edit->SetAsFloat(0.5);
    EXPECT_EQ(Shown(), QStringLiteral("1|2"));
    // One third keeps nine decimal digits: 333333333 over 10^9.
    edit->SetAsFloat(1.0L / 3);
    EXPECT_EQ(Shown(), QStringLiteral("333333333|1000000000"));
    // Nine digits of -3.123456789 would need the numerator -3123456789, which is past 2147483647,
    // so one digit is dropped and the rest rounded: -312345679 over 10^8.
    edit->SetAsFloat(-3.123456789L);
    EXPECT_EQ(edit->AsFraction(), (TOrvFraction{-312345679, 100000000})) << "fewer digits when nine do not fit";
    // Reduce turns 6/8 into 3/4. The arithmetic after it runs 3/4 + 1/4 = 1, shown without a
    // denominator, then 1 - 1/2 = 1/2, times 3 = 3/2, divided by -1/2 = -3. Invert makes that
    // -1/3, with the sign kept on the numerator.
    edit->SetAsFraction({6, 8});
    edit->Reduce();
    EXPECT_EQ(Shown(), QStringLiteral("3|4"));
    edit->Add({1, 4});
    EXPECT_EQ(edit->AsString(), QStringLiteral("1"));
    edit->Subtract({1, 2});
    edit->Multiply({3, 1});
    edit->Divide({-1, 2});
    EXPECT_EQ(edit->AsString(), QStringLiteral("-3"));
    edit->Invert();
    EXPECT_EQ(edit->AsString(), QStringLiteral("-1/3"));
    EXPECT_EQ(edit->AsFloat(), -1.0L / 3);
    edit->SetAsString(QStringLiteral("22/7"));
    EXPECT_EQ(Shown(), QStringLiteral("22|7"));
    edit->SetNumerator(-5);
    edit->SetDenominator(9);
    EXPECT_EQ(edit->AsFraction(), (TOrvFraction{-5, 9}));
}

// The part setter ignores a zero denominator, while whole-value setters and Invert raise; every
// raising call leaves the shown 0/5 in place.
TEST_F(FractionEditTest, AZeroDenominatorIsIgnoredOrRaised)
{
    edit->SetAsFraction({0, 5});
    // The part setter drops 0 and negatives alike, so the sign stays on the numerator.
    edit->SetDenominator(0);
    edit->SetDenominator(-3);
    EXPECT_EQ(edit->Denominator(), 5) << "0 and less leave the denominator";
    // Inverting 0/5 would give 5/0, so it raises instead.
    EXPECT_EQ(RaisedMessage([&] { edit->Invert(); }), "Denominator cannot be 0");
    EXPECT_EQ(RaisedMessage([&] { edit->SetAsFraction({1, 0}); }), "Denominator cannot be 0");
    EXPECT_EQ(RaisedMessage([&] { edit->SetAsString(QStringLiteral("1/0")); }), "Denominator cannot be 0");
    // 3000000000 does not fit a signed 32-bit part, so it is reported against the upper limit of
    // 2147483647, as is 5e9 coming from a float.
    EXPECT_EQ(RaisedMessage([&] { edit->SetAsFraction({1, 3000000000u}); }),
              "Your entered Value is above the upper limit of 2147483647");
    EXPECT_EQ(RaisedMessage([&] { edit->SetAsFloat(5e9); }), "Your entered Value is above the upper limit of 2147483647");
    EXPECT_EQ(Shown(), QStringLiteral("0|5")) << "nothing is lost";
}

TEST_F(FractionEditTest, TypedPartsOutsideTheirRangeAreReportedOnLeaving)
{
    // Message boxes are routed into a list so range errors can be read without a modal dialog. The
    // local struct's destructor restores the previous hook however the test leaves.
    QStringList boxes;
    const TOrvMessageBoxHook saved =
        SetMessageBoxHook([&](QWidget*, const QString& text, bool) { boxes << text; });
    struct TRestore {
        TOrvMessageBoxHook hook;
        ~TRestore() { SetMessageBoxHook(hook); }
    } restore{saved};
    QSignalSpy denominatorBounds(edit->DenominatorEdit(), &TOrvBaseEdit::boundsError);
    // Leaving the denominator with 0 reports the lower limit of 1 once, both by box and by
    // boundsError. The focus and the typed text stay so the user can correct it.
    fWindow.Enter(edit->DenominatorEdit(), QStringLiteral("0"));
    EXPECT_EQ(boxes, QStringList{QStringLiteral("Your entered Value is below the lower limit of 1")});
    EXPECT_EQ(denominatorBounds.size(), 1);
    EXPECT_TRUE(edit->DenominatorEdit()->hasFocus()) << "the focus stays to put it right";
    EXPECT_EQ(edit->DenominatorEdit()->text(), QStringLiteral("0"));
    // While the typed 0 stands, AsFraction raises. AsFloat raises EInvalidOp for 0/0 and a
    // zero-divide error once the numerator is 3, yet reading the AsFloat property through Qt
    // returns 0 without raising.
    EXPECT_EQ(RaisedMessage([&] { (void)edit->AsFraction(); }), "Denominator cannot be 0");
    EXPECT_EQ(RaisedMessage<EInvalidOp>([&] { (void)edit->AsFloat(); }), "Invalid floating point operation")
        << "0/0";
    EXPECT_EQ(edit->property("AsFloat").toDouble(), 0) << "Qt reads no error";
    edit->SetNumerator(3);
    EXPECT_NE(RaisedMessage<EZeroDivide>([&] { (void)edit->AsFloat(); }), orvtest::kNoError);
    // A valid denominator is restored so the later numerator checks stay apart from the zero case.
    edit->SetDenominator(2);

    boxes.clear();
    // Eleven nines exceed 32 bits: the box reports the upper limit, Numerator reads INT32_MAX, and
    // AsFraction keeps raising until the part is set again.
    fWindow.Enter(edit->NumeratorEdit(), QStringLiteral("99999999999"));
    EXPECT_EQ(boxes, QStringList{QStringLiteral("Your entered Value is above the upper limit of 2147483647")});
    EXPECT_EQ(edit->Numerator(), INT32_MAX) << "a part beyond 32 bits reads as the nearest";
    EXPECT_EQ(RaisedMessage([&] { (void)edit->AsFraction(); }), "Your entered Value is above the upper limit of 2147483647");
    edit->SetNumerator(1);
}

// The panel is Null while either edit is. OnNullChange and nullChanged fire only when that
// combined state flips, hence two entries for four part changes.
TEST_F(FractionEditTest, NullFollowsEitherEdit)
{
    std::vector<bool> changes;
    edit->OnNullChange = [&](QObject* sender) {
        EXPECT_EQ(sender, edit);
        changes.push_back(edit->Null());
    };
    QSignalSpy spy(edit, &TOrvFractionEdit::nullChanged);
    edit->DenominatorEdit()->SetNull(true);
    EXPECT_TRUE(edit->Null());
    edit->NumeratorEdit()->SetNull(true);
    edit->NumeratorEdit()->SetNull(false);
    EXPECT_TRUE(edit->Null()) << "still null while the denominator is";
    edit->DenominatorEdit()->SetNull(false);
    EXPECT_FALSE(edit->Null());
    EXPECT_EQ(changes, (std::vector<bool>{true, false}));
    EXPECT_EQ(spy.size(), 2);
    // Setting Null on the panel pushes it to both edits, and setting either part's value clears it
    // for both.
    edit->SetNull(true);
    EXPECT_TRUE(edit->NumeratorEdit()->Null());
    EXPECT_TRUE(edit->DenominatorEdit()->Null());
    edit->SetNumerator(4);
    EXPECT_FALSE(edit->Null()) << "setting a part clears Null";
    EXPECT_FALSE(edit->DenominatorEdit()->Null());
}

// Each edit's events are forwarded with the panel as sender, and OnChange's element number tells
// them apart: 0 for the numerator, 1 for the denominator.
TEST_F(FractionEditTest, EventsOfBothEditsReachThePanel)
{
    std::vector<uint32_t> elements;
    edit->OnChange = [&](QObject* sender, uint32_t elementNo) {
        EXPECT_EQ(sender, edit);
        elements.push_back(elementNo);
    };
    std::vector<QObject*> keySenders;
    edit->OnKeyDown = [&](QObject* sender, uint16_t&, TShiftState) { keySenders.push_back(sender); };
    int clicks = 0;
    edit->OnClick = [&](QObject*) { ++clicks; };
    int signs = 0;
    edit->OnSignChange = [&](QObject*) { ++signs; };
    QSignalSpy values(edit, &TOrvFractionEdit::valueChanged);

    fWindow.Enter(edit->NumeratorEdit(), QStringLiteral("-3"));
    fWindow.Enter(edit->DenominatorEdit(), QStringLiteral("4"));
    ASSERT_FALSE(elements.empty());
    EXPECT_EQ(elements.front(), 0u);
    EXPECT_EQ(elements.back(), 1u);
    EXPECT_TRUE(std::count(keySenders.begin(), keySenders.end(), edit->NumeratorEdit()) > 0);
    EXPECT_TRUE(std::count(keySenders.begin(), keySenders.end(), edit->DenominatorEdit()) > 0);
    // Only the minus typed in -3 changes a sign, and the final value is -3/4 = -0.75.
    EXPECT_EQ(signs, 1) << "the numerator's sign";
    EXPECT_EQ(values.last().at(0).toDouble(), -0.75);
    QTest::mouseClick(edit->DenominatorEdit(), Qt::LeftButton);
    EXPECT_EQ(clicks, 1);
}

TEST_F(FractionEditTest, SettingsGoToBothEdits)
{
    // Each setter on the panel is copied to both edits, as the loop checks edit by edit.
    edit->SetReadOnly(true);
    edit->SetAlignment(taCenter);
    edit->SetNullStr(QStringLiteral("?"));
    edit->SetBlankWhenZero(true);
    edit->SetTabStop(false);
    for (TOrvPosEdit* e : {static_cast<TOrvPosEdit*>(edit->NumeratorEdit()), edit->DenominatorEdit()}) {
        EXPECT_TRUE(e->ReadOnly());
        EXPECT_EQ(e->Alignment(), taCenter);
        EXPECT_EQ(e->NullStr(), QStringLiteral("?"));
        EXPECT_TRUE(e->BlankWhenZero());
        EXPECT_FALSE(e->TabStop());
    }
    int setChanges = 0;
    edit->OnColorSetChange = [&](QObject*) { ++setChanges; };
    // A change to the panel's colour set is passed to the denominator and reported through
    // OnColorSetChange.
    edit->ColorSet().SetRWColor(0x00123456);
    EXPECT_EQ(edit->DenominatorEdit()->ColorSet().RWColor(), 0x00123456) << "the denominator follows";
    EXPECT_GE(setChanges, 1);

    // The line takes its own colour while enabled and the numerator's disabled border colour while
    // disabled, and gets its own colour back on enable.
    edit->SetColorLine(0x000000FF);
    EXPECT_EQ(edit->SepLine()->LineColor(), 0x000000FF);
    edit->SetEnabled(false);
    EXPECT_EQ(edit->SepLine()->LineColor(), edit->NumeratorEdit()->EffectiveColorSet().BorderDisabledColor());
    edit->SetEnabled(true);
    EXPECT_EQ(edit->SepLine()->LineColor(), 0x000000FF);
}

TEST_F(FractionEditTest, TheUIControlListsThePanelAndStylesBothEdits)
{
    // Attaching registers the panel with the control and hands the control to both edits. Deleting
    // the control clears the pointer in the panel and in its edits.
    auto* ui = new TOrvUICtrl(&fWindow.Window());
    edit->SetUICtrl(ui);
    EXPECT_TRUE(ui->IsAttached(edit));
    EXPECT_EQ(edit->NumeratorEdit()->UICtrl(), ui);
    EXPECT_EQ(edit->DenominatorEdit()->UICtrl(), ui);
    delete ui;
    EXPECT_EQ(edit->UICtrl(), nullptr);
    EXPECT_EQ(edit->NumeratorEdit()->UICtrl(), nullptr);
}

TEST_F(FractionEditTest, ValueBindsThroughItsUserProperty)
{
    // AsFloat is the user property, so generic binding code reads and writes the value through it.
    const QMetaProperty user = edit->metaObject()->userProperty();
    ASSERT_TRUE(user.isValid());
    EXPECT_STREQ(user.name(), "AsFloat");
    QSignalSpy spy(edit, &TOrvFractionEdit::valueChanged);
    EXPECT_TRUE(user.write(edit, 0.25));
    EXPECT_EQ(edit->AsFraction(), (TOrvFraction{1, 4}));
    // 1e12 cannot be held in 32-bit parts; the write still reports success and leaves 1/4.
    EXPECT_TRUE(user.write(edit, 1e12)) << "a failed write is a warning";
    EXPECT_EQ(edit->AsFraction(), (TOrvFraction{1, 4}));
    // Setting the same 1/4 again emits nothing, so the spy holds only the first write's 0.25.
    edit->SetAsFraction({1, 4});
    EXPECT_EQ(spy.size(), 1);
    EXPECT_EQ(spy.last().at(0).toDouble(), 0.25);
}

} // namespace
} // namespace orv
