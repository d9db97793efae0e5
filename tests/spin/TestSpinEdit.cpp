/*
 * Tests the generic spin machinery: the SpinTarget function, which computes where a move lands
 * inside a TOrvSpinRange, and the integer spin edit panel, built from a value edit and two
 * repeatable panel buttons. The SpinTarget cases pin down clamping, wrapping only from an end,
 * page moves and jumps to the bounds, including at the int32 ends and with a negative step. The
 * panel tests cover initial layout and defaults, button and key stepping, the global arrows-as-tab
 * switch tied to focus, and read-only and editor-disabled modes. They also cover bounds that pull
 * each other, null state, and the relaying of inner-edit events to the panel's handlers.
 */
#include <orvkit/spin/OrvkitSpinEdit.h>

#include "spin/SpinEditFixture.h"
#include "support/PanelButtons.h"

#include <QMouseEvent>
#include <QVBoxLayout>
#include <limits>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace orv {
namespace {

// Both are held as int64_t so that range sums near the ends and the beyond-32-bit Max at the
// UnboundedCoversTheWholeRange test do not overflow.
constexpr int64_t kIntMin = std::numeric_limits<int32_t>::min();
constexpr int64_t kIntMax = std::numeric_limits<int32_t>::max();

struct SpinCase {
    const char* name;
    TOrvSpinMove move;
    int64_t from;
    bool wrap;
    int64_t expected;
};

class SpinTargetTest : public ::testing::TestWithParam<SpinCase> {};

// Bounds 0 ... 100, Step 7, PageStep 10.
TEST_P(SpinTargetTest, MovesWithinTheBounds)
{
    const SpinCase& c = GetParam();
    // Only Wrap varies per case; the other four fields come in the order given by the comment
    // above the test.
    const TOrvSpinRange<int64_t> range{0, 100, 7, 10, c.wrap};
    EXPECT_EQ(SpinTarget(c.move, c.from, range), c.expected) << c.name;
}

INSTANTIATE_TEST_SUITE_P(
    Steps, SpinTargetTest,
    ::testing::Values(SpinCase{"up inside", esmUp, 50, false, 57},
                      SpinCase{"first step past the top stops there", esmUp, 98, true, 100},
                      SpinCase{"from the top without wrap", esmUp, 100, false, 100},
                      SpinCase{"from the top with wrap", esmUp, 100, true, 0},
                      SpinCase{"down past the bottom", esmDown, 3, true, 0},
                      SpinCase{"down from the bottom with wrap", esmDown, 0, true, 100},
                      SpinCase{"down from the bottom without wrap", esmDown, 0, false, 0},
                      SpinCase{"page up is no wrap from below the top", esmPageUp, 95, true, 100},
                      SpinCase{"page up from the top wraps", esmPageUp, 100, true, 0},
                      SpinCase{"page down", esmPageDown, 57, false, 47},
                      SpinCase{"page down from the bottom wraps", esmPageDown, 0, true, 100},
                      SpinCase{"to max", esmToMax, 3, false, 100},
                      SpinCase{"to min", esmToMin, 57, true, 0}),
    [](const auto& info) { return "Case" + std::to_string(info.index); });

// Up from the largest int32 and Page Down from the smallest stay put, and with wrap, Up from the
// largest gives the smallest. With step -10, Up from 5 would give -5 and is held at 0, while Down
// from 95 would give 105 and is held at 100.
TEST(SpinTargetRangeTest, TheEndsOfTheTypeNeitherOverflowNorLeaveTheBounds)
{
    const TOrvSpinRange<int64_t> whole{kIntMin, kIntMax, 1, 10, false};
    EXPECT_EQ(SpinTarget(esmUp, kIntMax, whole), kIntMax);
    EXPECT_EQ(SpinTarget(esmPageDown, kIntMin, whole), kIntMin);
    TOrvSpinRange<int64_t> wrapping = whole;
    wrapping.Wrap = true;
    EXPECT_EQ(SpinTarget(esmUp, kIntMax, wrapping), kIntMin);
    // A negative step still lands inside the bounds.
    const TOrvSpinRange<int64_t> backwards{0, 100, -10, 10, false};
    EXPECT_EQ(SpinTarget(esmUp, int64_t{5}, backwards), 0);
    EXPECT_EQ(SpinTarget(esmDown, int64_t{95}, backwards), 100);
}

using IntSpinTest = SpinEditFixture<TOrvIntSpinEdit>;

// An edit 71 wide plus 16 for the buttons makes 87. The up button takes the top h - h/2 rows and
// the down button the lower h/2, so for h = 21 they get 11 and 10. Both buttons repeat at an
// interval of 400 by default.
TEST_F(IntSpinTest, ANewSpinEdit)
{
    const int h = spin->Edit()->sizeHint().height();
    EXPECT_EQ(spin->size(), QSize(87, h));
    EXPECT_EQ(spin->Edit()->geometry(), QRect(0, 0, 71, h));
    EXPECT_EQ(spin->UpBtn()->geometry(), QRect(71, 0, 16, h - h / 2));
    EXPECT_EQ(spin->DownBtn()->geometry(), QRect(71, h - h / 2, 16, h / 2));
    EXPECT_EQ(spin->Alignment(), taRightJustify);
    EXPECT_TRUE(spin->Edit()->alignment() & Qt::AlignRight);
    EXPECT_TRUE(spin->TabStop());
    EXPECT_EQ(spin->focusProxy(), spin->Edit()) << "the focus goes to the value edit";
    for (const TOrvPanelButton* button : {spin->UpBtn(), spin->DownBtn()}) {
        EXPECT_TRUE(button->Repeatable());
        EXPECT_EQ(button->Interval(), 400u);
        EXPECT_FALSE(button->icon().isNull());
    }
    EXPECT_EQ(spin->Value(), 0);
    EXPECT_EQ(spin->Min(), 0);
    EXPECT_EQ(spin->Max(), 100);
    EXPECT_EQ(spin->Step(), 1);
    EXPECT_EQ(spin->PageStep(), 10);
    EXPECT_EQ(spin->Text(), u"0");
    EXPECT_TRUE(spin->Arrows());
    EXPECT_TRUE(spin->EditorEnabled());
    EXPECT_TRUE(spin->Enabled());
    EXPECT_EQ(spin->Version(), u"6.15.1");
}

// OnUpClick sees the value before the step and OnAfterUpClick the value after, so two ups and a
// down record 0 to 1, 1 to 2 and 2 to 1. The first click also pulls the focus from next into the
// edit.
TEST_F(IntSpinTest, ButtonsStepAndReportBeforeAndAfter)
{
    std::vector<QString> calls;
    // Returns a handler that records the label and the sender's current value; calls is captured
    // by reference and the label by value.
    const auto note = [&](const char* what) {
        return [&calls, what](QObject* s) {
            calls.push_back(QStringLiteral("%1 %2").arg(QLatin1String(what)).arg(static_cast<TOrvIntSpinEdit*>(s)->Value()));
        };
    };
    spin->OnUpClick = note("up");
    spin->OnAfterUpClick = note("after up");
    spin->OnDownClick = note("down");
    spin->OnAfterDownClick = note("after down");
    Focus(next);
    test::ClickButton(spin->UpBtn());
    EXPECT_TRUE(spin->Focused()) << "a click focuses the value edit";
    test::ClickButton(spin->UpBtn());
    EXPECT_EQ(spin->Value(), 2);
    test::ClickButton(spin->DownBtn());
    EXPECT_EQ(spin->Value(), 1);
    EXPECT_EQ(spin->Text(), u"1");
    const std::vector<QString> expected{QStringLiteral("up 0"),   QStringLiteral("after up 1"),
                                        QStringLiteral("up 1"),   QStringLiteral("after up 2"),
                                        QStringLiteral("down 2"), QStringLiteral("after down 1")};
    EXPECT_EQ(calls, expected);
}

// While the button is held, repeats at interval 100 raise the value to 2; the release then adds
// the final step.
TEST_F(IntSpinTest, AHeldButtonRepeatsAtItsInterval)
{
    spin->SetInterval(100);
    EXPECT_EQ(spin->DownBtn()->Interval(), 100u);
    test::PressButton(spin->UpBtn());
    QTRY_COMPARE_WITH_TIMEOUT(spin->Value(), 2, 5000);
    test::ReleaseButton(spin->UpBtn());
    EXPECT_EQ(spin->Value(), 3) << "and once more on release";
}

struct KeyCase {
    const char* name;
    Qt::Key key;
    Qt::KeyboardModifiers modifiers;
    int32_t from;
    bool wrap;
    int32_t expected;
};

class IntSpinKeyTest : public SpinEditFixture<TOrvIntSpinEdit>, public ::testing::WithParamInterface<KeyCase> {};

// Step 7 with the default page step 10 and bounds 0 to 100. Each key must step and leave the focus
// in the edit, which shows that the arrows are not taken as Tab.
TEST_P(IntSpinKeyTest, KeysStepTheValue)
{
    const KeyCase& c = GetParam();
    spin->SetStep(7);
    spin->SetWrap(c.wrap);
    spin->SetValue(c.from);
    Key(c.key, c.modifiers);
    EXPECT_EQ(spin->Value(), c.expected) << c.name;
    EXPECT_EQ(spin->Text(), QString::number(c.expected)) << c.name;
    EXPECT_TRUE(spin->Focused()) << c.name << ": the arrows do not move the focus";
}

INSTANTIATE_TEST_SUITE_P(
    Keys, IntSpinKeyTest,
    ::testing::Values(KeyCase{"up", Qt::Key_Up, {}, 40, false, 47},
                      KeyCase{"up stops at the top", Qt::Key_Up, {}, 98, true, 100},
                      KeyCase{"up wraps from the top", Qt::Key_Up, {}, 100, true, 0},
                      KeyCase{"down wraps from the bottom", Qt::Key_Down, {}, 0, true, 100},
                      KeyCase{"down stops at the bottom", Qt::Key_Down, {}, 3, false, 0},
                      KeyCase{"page up", Qt::Key_PageUp, {}, 40, false, 50},
                      KeyCase{"page up stops at the top", Qt::Key_PageUp, {}, 95, true, 100},
                      KeyCase{"page down wraps from the bottom", Qt::Key_PageDown, {}, 0, true, 100},
                      KeyCase{"ctrl page up", Qt::Key_PageUp, Qt::ControlModifier, 3, false, 100},
                      KeyCase{"ctrl page down", Qt::Key_PageDown, Qt::ControlModifier, 57, true, 0}),
    [](const auto& info) { return "Case" + std::to_string(info.index); });

// GlobalArrowsAsTab is off while the edit has the focus and back on once the focus leaves. With
// Arrows false, focusing the edit leaves the global on, so Down moves to next without stepping.
TEST_F(IntSpinTest, TheArrowsDefaultIsOffOnlyWhileTheEditHasTheFocus)
{
    EXPECT_FALSE(GlobalArrowsAsTab);
    Focus(next);
    EXPECT_TRUE(GlobalArrowsAsTab);

    spin->SetArrows(false);
    Focus(spin->Edit());
    EXPECT_TRUE(GlobalArrowsAsTab);
    Key(Qt::Key_Down);
    EXPECT_EQ(Focused(), next) << "without Arrows the arrow acts as Tab";
    EXPECT_EQ(spin->Value(), 0);
}

// With Arrows true, the arrows step even though the UI control's ArrowsAsTab is on (up, up, down
// gives 1), and OnCNKeyDown still sees all three keys. With Arrows false, the UI control's
// navigation moves the focus. SetUICtrl(nullptr) detaches the panel before the local ui goes away.
TEST_F(IntSpinTest, ArrowsStepAlsoUnderAUIControlsNavigation)
{
    TOrvUICtrl ui;
    ASSERT_TRUE(ui.ArrowsAsTab());
    spin->SetUICtrl(&ui);
    int raw = 0;
    spin->OnCNKeyDown = [&](QObject*, uint16_t&, TShiftState) { ++raw; };
    Key(Qt::Key_Up);
    Key(Qt::Key_Up);
    Key(Qt::Key_Down);
    EXPECT_EQ(spin->Value(), 1);
    EXPECT_TRUE(spin->Focused());
    EXPECT_EQ(raw, 3);
    spin->SetArrows(false);
    Key(Qt::Key_Down);
    EXPECT_EQ(Focused(), next) << "without Arrows the UI control's navigation holds";
    EXPECT_EQ(spin->Value(), 1);
    spin->SetUICtrl(nullptr);
}

// Deleting the focused panel must turn GlobalArrowsAsTab back on. spin is cleared after the delete
// so that nothing touches the freed widget.
TEST_F(IntSpinTest, DestroyingAFocusedSpinEditRestoresTheArrowsDefault)
{
    EXPECT_FALSE(GlobalArrowsAsTab);
    delete spin;
    spin = nullptr;
    EXPECT_TRUE(GlobalArrowsAsTab);
}

// Typing fires OnChange at once, but the clamp only happens when the focus leaves: 500 becomes
// 100, and with Min -10, -99999999999 becomes -10.
TEST_F(IntSpinTest, LeavingClampsATypedValue)
{
    int changes = 0;
    spin->OnChange = [&](QObject*) { ++changes; };
    Type(QStringLiteral("500"));
    EXPECT_GT(changes, 0);
    Focus(next);
    EXPECT_EQ(spin->Text(), u"100");
    spin->SetMin(-10);
    Focus(spin->Edit());
    Type(QStringLiteral("-99999999999")); // beyond 32 bits: clamped, not cut to its low bits
    Focus(next);
    EXPECT_EQ(spin->Text(), u"-10");
}

// The cursor is moved to the end so that typing would append. With the editor disabled the digits
// are dropped, yet Up still steps 5 to 6.
TEST_F(IntSpinTest, WithoutTheEditorOnlyStepping)
{
    spin->SetEditorEnabled(false);
    spin->SetValue(5);
    spin->Edit()->end(false);
    QTest::keyClicks(spin->Edit(), QStringLiteral("12"));
    EXPECT_EQ(spin->Text(), u"5");
    Key(Qt::Key_Up);
    EXPECT_EQ(spin->Value(), 6);
}

// Read-only blocks the buttons and every stepping key, and neither OnUpClick nor OnKeyDown is
// called for them.
TEST_F(IntSpinTest, AReadOnlySpinEditDoesNotMove)
{
    int events = 0;
    spin->OnUpClick = [&](QObject*) { ++events; };
    spin->OnKeyDown = [&](QObject*, uint16_t&, TShiftState) { ++events; };
    spin->SetValue(50);
    spin->SetReadOnly(true);
    EXPECT_TRUE(spin->Edit()->ReadOnly());
    test::ClickButton(spin->UpBtn());
    test::ClickButton(spin->DownBtn());
    Focus(spin->Edit());
    for (Qt::Key key : {Qt::Key_Up, Qt::Key_Down, Qt::Key_PageUp, Qt::Key_PageDown})
        Key(key);
    Key(Qt::Key_PageUp, Qt::ControlModifier);
    EXPECT_EQ(spin->Value(), 50);
    EXPECT_EQ(events, 0);
}

// OnKeyDown runs before the step and sees the value prior to each key: 0 for Up and 1 for Page
// Down. Zeroing VK_NEXT cancels the page step, so the value stays 1. OnKeyPress replaces a typed 9
// with 8.
TEST_F(IntSpinTest, TheUsersKeyHandlersRunFirst)
{
    std::vector<int> seen;
    spin->OnKeyDown = [&](QObject* s, uint16_t& key, TShiftState) {
        EXPECT_EQ(s, spin);
        seen.push_back(spin->Value());
        if (key == VK_NEXT)
            key = 0; // swallowed: no step
    };
    spin->OnKeyPress = [&](QObject*, QChar& key) {
        if (key == u'9')
            key = u'8';
    };
    int ups = 0;
    spin->OnKeyUp = [&](QObject*, uint16_t&, TShiftState) { ++ups; };
    Key(Qt::Key_Up);
    Key(Qt::Key_PageDown);
    EXPECT_EQ(seen, (std::vector<int>{0, 1}));
    EXPECT_EQ(spin->Value(), 1);
    spin->OnKeyDown = nullptr;
    Type(QStringLiteral("9"));
    EXPECT_EQ(spin->Text(), u"8");
    EXPECT_GT(ups, 0);
}

// Max -5 below Min 0 drags Min and the value down to -5. Min 20 above Max raises Max and the value
// to 20. Values set outside 20 to 30 clamp to the nearer bound.
TEST_F(IntSpinTest, BoundsPullEachOtherAndTheValue)
{
    spin->SetValue(50);
    spin->SetMax(-5);
    EXPECT_EQ(spin->Min(), -5);
    EXPECT_EQ(spin->Value(), -5);
    spin->SetMin(20);
    EXPECT_EQ(spin->Max(), 20);
    EXPECT_EQ(spin->Value(), 20);
    spin->SetMax(30);
    spin->SetValue(1000);
    EXPECT_EQ(spin->Value(), 30);
    spin->SetValue(-1000);
    EXPECT_EQ(spin->Value(), 20);
}

// Unbounded makes the bounds the int32 range. Up and Page Up from the top stay there, and with
// wrap, Up and Down cross between the ends.
TEST_F(IntSpinTest, UnboundedCoversTheWholeRange)
{
    spin->SetUnbounded(true);
    EXPECT_EQ(spin->Min(), kIntMin);
    EXPECT_EQ(spin->Max(), kIntMax);
    spin->SetValue(int32_t(kIntMax));
    Key(Qt::Key_Up);
    EXPECT_EQ(spin->Value(), kIntMax);
    Key(Qt::Key_PageUp);
    EXPECT_EQ(spin->Value(), kIntMax);
    spin->SetWrap(true);
    Key(Qt::Key_Up);
    EXPECT_EQ(spin->Value(), kIntMin);
    Key(Qt::Key_Down);
    EXPECT_EQ(spin->Value(), kIntMax);

    // A Max beyond 32 bits is held at the type's largest value and keeps Unbounded on. Any bound
    // inside the range, whether Max 1000 or Min 0, turns it off.
    spin->SetMax(kIntMax + 5000000000LL); // beyond 32 bits: the type's largest
    EXPECT_TRUE(spin->Unbounded());
    EXPECT_EQ(spin->Max(), kIntMax);
    spin->SetMax(1000);
    EXPECT_FALSE(spin->Unbounded());
    spin->SetUnbounded(true);
    spin->SetMin(0);
    EXPECT_FALSE(spin->Unbounded());
}

// SetMin(10) pulls the value to 10. Ctrl+N then makes the edit null, firing OnNull and
// OnNullChange once each. Leaving keeps the null state instead of writing the bound. Up leaves
// null, giving 11 and the second null change.
TEST_F(IntSpinTest, NullStateBelongsToTheValueEdit)
{
    int nullChanges = 0, nulls = 0;
    spin->OnNullChange = [&](QObject* s) {
        EXPECT_EQ(s, spin);
        ++nullChanges;
    };
    spin->OnNull = [&](QObject*) { ++nulls; };
    spin->SetMin(10);
    Key(Qt::Key_N, Qt::ControlModifier);
    EXPECT_TRUE(spin->Null());
    EXPECT_EQ(nulls, 1);
    EXPECT_EQ(nullChanges, 1);
    Focus(next);
    EXPECT_TRUE(spin->Null()) << "leaving does not write a bound over the null state";
    Focus(spin->Edit());
    Key(Qt::Key_Up);
    EXPECT_FALSE(spin->Null());
    EXPECT_EQ(spin->Value(), 11);
    EXPECT_EQ(nullChanges, 2);
}

// Enabled, TabStop, NullStr and Alignment are forwarded to the inner edit. With separators,
// 1234567 shows 1,234,567, and lakh grouping shows 12,34,567. Max 40 set through the property
// system pulls that value down to 40.
TEST_F(IntSpinTest, PanelSettingsReachTheValueEdit)
{
    spin->SetEnabled(false);
    EXPECT_FALSE(spin->Edit()->isEnabled());
    EXPECT_FALSE(spin->DownBtn()->isEnabled());
    EXPECT_FALSE(spin->Enabled());
    spin->SetEnabled(true);
    spin->SetTabStop(false);
    EXPECT_FALSE(spin->Edit()->TabStop());
    spin->SetNullStr(QStringLiteral("none"));
    EXPECT_EQ(spin->Edit()->NullStr(), u"none");
    spin->SetAlignment(taCenter);
    EXPECT_EQ(spin->Edit()->Alignment(), taCenter);
    spin->SetShowThousandSeparators(true);
    spin->SetMax(2000000);
    spin->SetValue(1234567);
    EXPECT_EQ(spin->Text(), u"1,234,567");
    spin->SetLakhFormatting(true);
    EXPECT_EQ(spin->Text(), u"12,34,567");

    // Published through the meta-object system.
    EXPECT_TRUE(spin->setProperty("Max", 40));
    EXPECT_EQ(spin->property("Value").toInt(), 40);
    EXPECT_TRUE(spin->setProperty("Wrap", true));
    EXPECT_TRUE(spin->Wrap());
}

// AutoSize holds the panel at the edit's hinted height even after a resize to 40. Without
// AutoSize, 120 by 31 gives the edit 104 and splits 31 into 16 for the up button and 15 for the
// down one. With AutoSize off, a height of 50 survives a font change, and turning AutoSize on
// snaps back to the hint.
TEST_F(IntSpinTest, HeightLaysOutEditAndButtons)
{
    spin->resize(87, 40);
    EXPECT_EQ(spin->Height(), spin->Edit()->sizeHint().height()) << "AutoSize keeps the edit's height";
    spin->SetAutoSize(false);
    spin->SetWidth(120);
    spin->SetHeight(31);
    EXPECT_EQ(spin->Edit()->geometry(), QRect(0, 0, 104, 31));
    EXPECT_EQ(spin->UpBtn()->geometry(), QRect(104, 0, 16, 16));
    EXPECT_EQ(spin->DownBtn()->geometry(), QRect(104, 16, 16, 15));
    spin->SetAutoSize(true);
    QFont big = spin->font();
    big.setPointSize(big.pointSize() * 2);
    spin->setFont(big);
    EXPECT_EQ(spin->Edit()->font().pointSize(), big.pointSize());
    EXPECT_EQ(spin->Height(), spin->Edit()->sizeHint().height()) << "AutoSize follows the font";
    spin->SetAutoSize(false);
    spin->SetHeight(50);
    big.setPointSize(big.pointSize() / 2);
    spin->setFont(big);
    EXPECT_EQ(spin->Height(), 50);
    spin->SetAutoSize(true);
    EXPECT_EQ(spin->Height(), spin->Edit()->sizeHint().height());
    EXPECT_EQ(spin->DownBtn()->geometry().bottom(), spin->Height() - 1);
}

// Inside a box layout with a stretch, the panel keeps the edit's hinted height, and its buttons
// sit 16 wide at the right edge.
TEST(SpinEditLayoutTest, ALayoutKeepsTheSpinEditsHeight)
{
    QWidget window;
    auto* layout = new QVBoxLayout(&window);
    auto* spin = new TOrvIntSpinEdit(&window);
    layout->addWidget(spin);
    layout->addStretch();
    window.resize(300, 200);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    const int h = spin->Edit()->sizeHint().height();
    EXPECT_EQ(spin->height(), h);
    EXPECT_EQ(spin->DownBtn()->geometry().bottom(), h - 1);
    EXPECT_EQ(spin->UpBtn()->x(), spin->width() - 16);
}

// Button autoRaise follows FlatBtns of the colour set in force: first the panel's own set, then
// the attached UI control's set, which is also passed on to the edit.
TEST_F(IntSpinTest, ButtonsFollowTheFlatSwitchOfTheSetInForce)
{
    spin->ColorSet()->SetFlatBtns(false);
    EXPECT_FALSE(spin->UpBtn()->autoRaise()) << "a change of the set redraws the panel";
    auto ui = std::make_unique<TOrvUICtrl>();
    ui->ColorSet()->SetFlatBtns(true);
    spin->SetUICtrl(ui.get());
    EXPECT_TRUE(spin->DownBtn()->autoRaise());
    EXPECT_EQ(spin->Edit()->UICtrl(), ui.get());
}

// Only the left click counts as OnClick, a double click fires OnDblClick once, and the step
// buttons never reach OnClick.
TEST_F(IntSpinTest, ClicksInTheValueEditReachThePanelsHandlers)
{
    int clicks = 0, doubles = 0;
    spin->OnClick = [&](QObject* s) {
        EXPECT_EQ(s, spin);
        ++clicks;
    };
    spin->OnDblClick = [&](QObject*) { ++doubles; };
    QTest::mouseClick(spin->Edit(), Qt::LeftButton);
    QTest::mouseClick(spin->Edit(), Qt::RightButton);
    EXPECT_EQ(clicks, 1);
    QTest::mouseDClick(spin->Edit(), Qt::LeftButton);
    EXPECT_EQ(doubles, 1);
    const int before = clicks;
    test::ClickButton(spin->UpBtn());
    EXPECT_EQ(clicks, before) << "the buttons step, they do not click the edit";
}

// With type escEvent, DecideSpecial asks the panel's handler, which gets the panel as sender, and
// returns its answer of true.
TEST_F(IntSpinTest, TheSpecialColourQuestionReachesThePanelsHandler)
{
    QObject* sender = nullptr;
    spin->OnSpecialColor = [&](QObject* s, bool& use) {
        sender = s;
        use = true;
    };
    spin->ColorSet()->SetSpecialColorType(escEvent);
    EXPECT_TRUE(spin->Edit()->DecideSpecial());
    EXPECT_EQ(sender, spin);
}

/// Every notification of the value edit reaches the panel's handler of the same name,
/// with the panel as the sender.
TEST_F(IntSpinTest, ThePanelRelaysEveryEventOfItsEditAsItsOwn)
{
    std::map<std::string, std::vector<QObject*>> heard;
    // The generic lambda fits any handler signature: it records the sender under the event name
    // and ignores the other arguments.
    const auto note = [&](const char* name) { return [&heard, name](QObject* s, auto&&...) { heard[name].push_back(s); }; };
    spin->OnChange = note("Change");
    spin->OnEnter = note("Enter");
    spin->OnExit = note("Exit");
    spin->OnKeyDown = note("KeyDown");
    spin->OnKeyPress = note("KeyPress");
    spin->OnKeyUp = note("KeyUp");
    spin->OnCNKeyDown = note("CNKeyDown");
    spin->OnColorSetChange = note("ColorSetChange");
    spin->OnSignChange = note("SignChange");
    spin->OnNullChange = note("NullChange");
    spin->OnNull = note("Null");
    spin->OnMouseDown = note("MouseDown");
    spin->OnMouseUp = note("MouseUp");
    spin->OnMouseMove = note("MouseMove");
    spin->OnSpecialColor = note("SpecialColor");

    // Focusing before and then the edit gives exactly one Enter. The key, Ctrl+N, the negative
    // value, the special colour check and the mouse press, move and release raise the remaining
    // events, and leaving raises Exit.
    Focus(before);
    Focus(spin->Edit());
    Key(Qt::Key_5);
    Key(Qt::Key_N, Qt::ControlModifier); // makes the edit null
    spin->Edit()->SetNull(false);
    spin->SetValue(-3);
    spin->Edit()->ColorSet().SetSpecialColorType(escEvent);
    spin->Edit()->DecideSpecial();
    QTest::mousePress(spin->Edit(), Qt::LeftButton, {}, QPoint(5, 5));
    // The move is sent directly with the left button in the buttons state, between the press and
    // the release.
    QMouseEvent move(QEvent::MouseMove, QPointF(8, 5), spin->Edit()->mapToGlobal(QPointF(8, 5)), Qt::NoButton,
                     Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(spin->Edit(), &move);
    QTest::mouseRelease(spin->Edit(), Qt::LeftButton, {}, QPoint(8, 5));
    Focus(next);

    for (const char* name : {"Change", "Enter", "Exit", "KeyDown", "KeyPress", "KeyUp", "CNKeyDown", "ColorSetChange",
                             "SignChange", "NullChange", "Null", "MouseDown", "MouseUp", "MouseMove", "SpecialColor"}) {
        SCOPED_TRACE(name);
        ASSERT_FALSE(heard[name].empty());
        for (QObject* sender : heard[name])
            EXPECT_EQ(sender, spin);
    }
    // Enter and Null must each arrive exactly once, so relaying adds no duplicates.
    EXPECT_EQ(heard["Enter"].size(), 1u);
    EXPECT_EQ(heard["Null"].size(), 1u);
}

/// Handlers set on the value edit itself hear its events first, with the edit as the
/// sender; the panel hears them after and goes on working. A key the edit's handler
/// swallows reaches neither the panel's handler nor its stepping.
TEST_F(IntSpinTest, HandlersOnTheValueEditRunBeforeThePanel)
{
    std::vector<std::pair<std::string, QObject*>> order;
    spin->Edit()->OnKeyDown = [&](QObject* s, uint16_t& key, TShiftState) {
        order.emplace_back("edit", s);
        if (key == VK_NEXT)
            key = 0;
    };
    spin->OnKeyDown = [&](QObject* s, uint16_t&, TShiftState) { order.emplace_back("panel", s); };
    int editChanges = 0, panelChanges = 0;
    // Before each new edit change, the panel's count must equal the edit's, so the panel hears
    // each change right after the edit does.
    spin->Edit()->OnChange = [&](QObject* s) {
        EXPECT_EQ(s, spin->Edit());
        EXPECT_EQ(panelChanges, editChanges);
        ++editChanges;
    };
    spin->OnChange = [&](QObject*) { ++panelChanges; };
    bool special = false;
    spin->Edit()->OnSpecialColor = [&](QObject* s, bool& use) {
        EXPECT_EQ(s, spin->Edit());
        use = true;
    };
    spin->OnSpecialColor = [&](QObject*, bool& use) { special = use; };

    spin->SetValue(5);
    // Page Up runs the edit's handler, then the panel's, then the step. Page Down is swallowed in
    // the edit's handler, so only one entry is recorded and the value stays.
    Key(Qt::Key_PageUp);
    const int32_t paged = spin->Value();
    EXPECT_GT(paged, 5) << "the panel still steps";
    ASSERT_EQ(order.size(), 2u);
    EXPECT_EQ(order[0], std::make_pair(std::string("edit"), static_cast<QObject*>(spin->Edit())));
    EXPECT_EQ(order[1], std::make_pair(std::string("panel"), static_cast<QObject*>(spin)));
    EXPECT_GT(editChanges, 0);
    EXPECT_EQ(panelChanges, editChanges);

    order.clear();
    Key(Qt::Key_PageDown);
    EXPECT_EQ(spin->Value(), paged) << "swallowed by the edit's handler";
    ASSERT_EQ(order.size(), 1u);
    EXPECT_EQ(order[0].first, "edit");

    // The edit's handler answers true, and the panel's handler receives that answer in use.
    spin->ColorSet()->SetSpecialColorType(escEvent);
    EXPECT_TRUE(spin->Edit()->DecideSpecial());
    EXPECT_TRUE(special) << "the panel's handler sees the edit's answer";
}

} // namespace
} // namespace orv
