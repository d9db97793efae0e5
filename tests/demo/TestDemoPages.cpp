/*
 * Builds the demo main window with the clock pinned to kNow and a scripted random source, then
 * checks its pages against expected results. The tables kPlaced and kStyled drive row-by-row
 * checks of parent page, geometry, shown text, caption label placement, UI-control wiring and
 * state-control membership. Further tests drive radio groups, buttons, toggles and popups, then
 * read back what changed. The helpers MakeForm, Control, ShownText, CaptionOf and UICtrlOf are
 * shared by all tests. Each test builds its own form, so no state passes from one test to the
 * next.
 */
#include <orvkit/calendar/OrvkitCalEdit.h>
#include <orvkit/calculators/OrvkitCalcEdit.h>
#include <orvkit/calculators/OrvkitCurrCalcEdit.h>
#include <orvkit/calculators/OrvkitSciCalcEdit.h>
#include <orvkit/calendar/OrvkitCalPanel.h>
#include <orvkit/calendar/OrvkitCalendar.h>
#include <orvkit/calendar/OrvkitCalendarForm.h>
#include <orvkit/controls/OrvkitCheckBox.h>
#include <orvkit/controls/OrvkitDateTimeComboBox.h>
#include <orvkit/controls/OrvkitFontComboBox.h>
#include <orvkit/controls/OrvkitGroupCtrls.h>
#include <orvkit/controls/OrvkitLabel.h>
#include <orvkit/controls/OrvkitLine.h>
#include <orvkit/controls/OrvkitListBox.h>
#include <orvkit/controls/OrvkitMemo.h>
#include <orvkit/controls/OrvkitStateComboBox.h>
#include <orvkit/core/OrvkitConvert.h>
#include <orvkit/core/OrvkitMath.h>
#include <orvkit/datetime/OrvkitDateTime.h>
#include <orvkit/demo/About.h>
#include <orvkit/demo/ControlsMain.h>
#include <orvkit/demo/MiscPage.h>
#include <orvkit/edits/OrvkitCurrEdit.h>
#include <orvkit/edits/OrvkitDMSEdit.h>
#include <orvkit/edits/OrvkitComplexEdit.h>
#include <orvkit/edits/OrvkitDateTimeEdit.h>
#include <orvkit/edits/OrvkitExprEdit.h>
#include <orvkit/edits/OrvkitMathLabel.h>
#include <orvkit/edits/OrvkitFloatEdit.h>
#include <orvkit/edits/OrvkitFractEdit.h>
#include <orvkit/edits/OrvkitFractionEdit.h>
#include <orvkit/edits/OrvkitMatrixEdit.h>
#include <orvkit/edits/OrvkitVectorEdit.h>
#include <orvkit/framework/OrvkitEdit.h>
#include <orvkit/spin/OrvkitDateTimeSpinEdit.h>
#include <orvkit/spin/OrvkitDurationSpinEdit.h>
#include <orvkit/spin/OrvkitCurrSpinEdit.h>
#include <orvkit/spin/OrvkitSpinEdit.h>

#include "calculators/CalcTestSupport.h"

#include <QFile>
#include <QGuiApplication>
#include <QScreen>
#include <QAbstractButton>
#include <QLabel>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTabWidget>
#include <QTest>
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <set>
#include <vector>

namespace {

using namespace orv;

// Tuesday, 10 March 2026, 14:30: every "today" and "now" of the pages.
const TDateTime kNow = MakeDate(2026, 3, 10) + MakeTime(14, 30, 0, 0);

/// The random numbers the pages ask for, in turn; the last repeats.
TDemoRandom Sequence(std::vector<double> values)
{
    // The lambda owns the moved vector and a counter, and is mutable so next advances between
    // calls. The index is clamped to the last element, so {0.25, 0.5} yields 0.25, 0.5, 0.5, 0.5
    // and so on. The vector must hold at least one value.
    return [values = std::move(values), next = size_t(0)]() mutable {
        const double value = values[std::min(next, values.size() - 1)];
        ++next;
        return value;
    };
}

/// The elements of the vector (20) and the matrix (10 x 8), then the left, centre and right
/// edits take the first random numbers.
constexpr size_t kGridRandoms = 20 + 10 * 8 + 3;

/// The grid's numbers (0.5 each), then the edits' ones.
std::vector<double> AfterGrids(std::vector<double> values)
{
    // Puts kGridRandoms (103) copies of 0.5 in front. With the default list, the 104th call
    // returns 0.25, the 105th 0.5, and so on.
    values.insert(values.begin(), kGridRandoms, 0.5);
    return values;
}

/// A shown main window with the clock pinned while it is made.
std::unique_ptr<TForm1> MakeForm(const TDemoRandom& random = Sequence(AfterGrids({0.25, 0.5, 0.125, 0.75})))
{
    // The override is a local that is destroyed when MakeForm returns, so it spans construction
    // and show(). Tests that need the pinned clock later, such as the calendar popup, create their
    // own.
    const TOrvClockOverride clock(kNow);
    auto form = std::make_unique<TForm1>(nullptr, random);
    form->show();
    return form;
}

// findChild searches all descendants recursively, so a control on any tab page is found. It
// returns nullptr when no object of that name exists, which the callers assert against.
QWidget* Control(const TForm1& form, const char* name)
{
    return form.findChild<QWidget*>(QLatin1String(name));
}

/// What the control shows as its value or caption.
QString ShownText(const QWidget& control)
{
    // The first cast that succeeds decides the text, so the order matters for controls that match
    // several of these types. Widgets matching none, such as lines and grids, give an empty
    // string; that is why those kPlaced rows expect "".
    if (auto* panel = qobject_cast<const TOrvEditBtnPanel*>(&control))
        return panel->Edit()->text();
    if (auto* dateTime = qobject_cast<const TOrvBaseDateTimeEdit*>(&control))
        return dateTime->DateTimeStr();
    if (auto* fraction = qobject_cast<const TOrvFractionEdit*>(&control))
        return fraction->NumeratorEdit()->text() + u'/' + fraction->DenominatorEdit()->text();
    if (auto* item = qobject_cast<const TOrvItemControlBase*>(&control))
        return item->Caption();
    if (auto* combo = qobject_cast<const QComboBox*>(&control))
        return combo->currentText();
    if (auto* list = qobject_cast<const TOrvCustomListBox*>(&control))
        return list->Text();
    if (auto* memo = qobject_cast<const TOrvCustomMemo*>(&control))
        return memo->Text();
    if (auto* edit = qobject_cast<const QLineEdit*>(&control))
        return edit->text();
    if (auto* label = qobject_cast<const QLabel*>(&control))
        return label->text();
    if (auto* button = qobject_cast<const QAbstractButton*>(&control))
        return button->text();
    return {};
}

/// The caption label attached to the control.
TOrvkitLabel* CaptionOf(const TForm1& form, const QWidget& control)
{
    // Scans every suite label of the form and returns the first one whose attach target is this
    // control. It returns nullptr when no caption is attached.
    for (TOrvkitLabel* label : form.findChildren<TOrvkitLabel*>())
        if (label->AttachToControl() == &control)
            return label;
    return nullptr;
}

// csLeft and csLeftCentred expect an elaLeft attachment; csAbove and csAboveCentred expect elaTop.
// csNone rows are skipped by the caption test.
enum TCaptionSide { csNone, csLeft, csLeftCentred, csAbove, csAboveCentred };

// One expected control. page is the objectName of its direct parent; place is its geometry in
// parent coordinates; shown is its ShownText, in UTF-8; caption is the attached label text with
// ampersands undoubled, or nullptr for none.
struct TPlacedControl {
    const char* page;
    const char* name;
    QRect place;
    const char* shown;
    const char* caption;
    TCaptionSide side;
};

// With the clock at kNow, the English settings of the test main and the random numbers
// 0.25, 0.5, 0.125, 0.75.
const TPlacedControl kPlaced[] = {
    {"Edits", "OrvkitEdit1", {156, 11, 200, 22}, "Just a lot of letters", "String Edit:", csLeft},
    {"Edits", "OrvPosEdit1", {156, 38, 87, 22}, "123456", "Positive Integer Edit:", csLeft},
    {"Edits", "OrvIntEdit1", {156, 65, 87, 22}, "-123,456", "Integer Edit:", csLeft},
    {"Edits", "OrvPosFloatEdit1", {156, 92, 87, 22}, "2500.000000", "Positive Float Edit:", csLeft},
    {"Edits", "OrvFloatEdit1", {156, 118, 87, 22}, "-5000.0000", "Float Edit:", csLeft},
    {"Edits", "OrvSciFloatEdit1", {156, 145, 87, 22}, "1.2500E+11", "Scientific Float Edit:", csLeft},
    {"Edits", "OrvPercentEdit1", {156, 172, 87, 22}, "75.0%", "Precentage Edit:", csLeft},
    {"Edits", "OrvHexEdit1", {156, 199, 87, 22}, "075BCD15", "Hexadecimal Edit:", csLeft},
    {"Edits", "OrvIPEdit1", {156, 226, 87, 22}, "10.0.0.25", "IP Address Edit:", csLeft},
    {"Edits", "OrvYearEdit1", {156, 253, 50, 22}, "2026", "Year Edit:", csLeft},
    {"Edits", "OrvDateEdit1", {156, 280, 77, 22}, "10/03/2026", "Date Edit:", csLeft},
    {"Edits", "OrvDateEdit2", {160, 306, 130, 22}, "10-March-2026", "Date Edit with Months:", csLeft},
    {"Edits", "OrvTimeEdit1", {156, 334, 76, 22}, "14:30", "Time Edit:", csLeft},
    {"Edits", "OrvDOWEdit1", {573, 11, 98, 22}, "Tuesday", "Day of Week Edit:", csLeft},
    {"Edits", "OrvMonthEdit1", {573, 38, 98, 22}, "March", "Month Edit:", csLeft},
    {"Edits", "OrvDateTimeEdit1", {577, 64, 147, 22}, "10/03/2026 14:30", "Date & Time Edit", csLeft},
    {"Edits", "OrvFloatEdit2", {573, 280, 87, 22}, "0.0000", "Float Edit with Auto Thousands Separators:", csLeft},
    {"Edits", "OrvFloatEdit3", {573, 307, 87, 22}, "0.00", "Float Edit with Forced 2 Decimal Places", csLeft},
    {"Edits", "OrvFractionEdit1", {573, 199, 76, 48}, "71/125", "Fraction Edit:", csLeftCentred},
    {"Edits", "OrvFractEdit1", {573, 253, 87, 22}, "5 4/7", "Mixed Fraction Edit:", csLeft},
    {"Edits", "OrvDMSEdit1", {573, 334, 87, 22}, "123\u00B0 4' 1.20\"", "Degree/Minute/Second Edit:", csLeft},
    {"Edits", "OrvComplexEdit1", {573, 172, 130, 22}, "", "Complex Number Edit:", csLeft},
    // The grids take the size of their cells.
    {"OtherEdits", "LeftEdit", {118, 27, 130, 22}, "5,000.0000", "Left", csAboveCentred},
    {"OtherEdits", "CenterEdit", {258, 27, 130, 22}, "5,000.0000", "Centre", csAboveCentred},
    {"OtherEdits", "RightEdit", {404, 27, 129, 22}, "5,000.0000", "Right", csAboveCentred},
    {"OtherEdits", "LineEdit1", {118, 64, 131, 22}, "Just an Edit Box", "Line Edit Mode:", csLeft},
    {"OtherEdits", "FSEdit1", {118, 112, 131, 23}, "Toggle Font Size", "Change Font Size:", csLeft},
    {"OtherEdits", "OrvLabelledVectorEdit1", {59, 179, 179, 168}, "", "Labelled Vector Edit", csAboveCentred},
    {"OtherEdits", "OrvMatrixEdit1", {361, 179, 340, 100}, "", "Matrix Edit", csAboveCentred},
    {"ComboBoxes", "Combo1", {105, 22, 135, 22}, "Item 1", "csDropDown:", csLeft},
    {"ComboBoxes", "Combo2", {365, 22, 136, 22}, "Item 4", "csDropDownList:", csLeft},
    {"ComboBoxes", "FSCombo", {167, 296, 136, 22}, "Item 3", "Change Font Size:", csLeft},
    {"ComboBoxes", "OrvMonthComboBox1", {105, 59, 135, 22}, "March", "Month Combo:", csLeft},
    {"ComboBoxes", "OrvDOWComboBox1", {105, 97, 135, 22}, "Tuesday", "Day of Week:", csLeft},
    {"ComboBoxes", "OrvTimeComboBox1", {105, 172, 103, 22}, "14:30", "Time Combo:", csLeft},
    {"ComboBoxes", "OrvStateComboBox1", {105, 205, 173, 22}, "Unknown", "State Combo:", csLeft},
    {"ComboBoxes", "OrvFontComboBox1", {111, 240, 276, 26}, "", "Font Combo:", csLeft},
    {"ComboBoxes", "DisplayRG", {285, 65, 265, 44}, "", nullptr, csNone},
    {"ComboBoxes", "StateRG", {291, 201, 265, 28}, "", nullptr, csNone},
    {"SpinEdits", "LeftSE", {156, 38, 94, 22}, "25", "Left", csAbove},
    {"SpinEdits", "CentreSE", {283, 38, 94, 22}, "46", "Centre", csAbove},
    {"SpinEdits", "RightSE", {409, 38, 94, 22}, "78", "Right", csAbove},
    {"SpinEdits", "OrvFloatSpinEdit1", {156, 70, 94, 22}, "0.00", "Float SpinEdit:", csLeft},
    {"SpinEdits", "OrvCurrencySpinEdit1", {156, 102, 94, 22}, "$0.00", "Currency SpinEdit:", csLeft},
    {"SpinEdits", "FlatSpinBtnsCB", {156, 346, 152, 18}, "Flat Spin Edit Btns?", nullptr, csNone},
    {"SpinEdits", "OrvDurationSpinEdit1", {156, 135, 125, 22}, "0.00 days", "Duration SpinEdit:", csLeft},
    {"SpinEdits", "OrvMonthSpinEdit1", {156, 172, 125, 22}, "March", "Month SpinEdit:", csLeft},
    {"SpinEdits", "OrvDOWSpinEdit1", {156, 205, 125, 22}, "Tuesday", "DOW SpinEdit:", csLeft},
    {"SpinEdits", "LineSpinEdit", {156, 242, 125, 22}, "Tuesday", "Line Mode:", csLeft},
    {"SpinEdits", "DisplayRG2", {291, 201, 265, 28}, "", nullptr, csNone},
    {"SpinEdits", "OrvYearSpinEdit1", {474, 134, 97, 22}, "2026", "Year SpinEdit:", csLeft},
    {"SpinEdits", "Toggle3Btn", {587, 134, 81, 27}, "Toggle Size", nullptr, csNone},
    {"SpinEdits", "DateSpinEdit", {156, 289, 125, 22}, "10/03/2026", "Date SpinEdit:", csLeft},
    {"SpinEdits", "DatePortionRG", {291, 283, 130, 28}, "", nullptr, csNone},
    {"TabSheet1", "OrvCalEdit1", {59, 43, 109, 22}, "10/03/2026", "Left", csAbove},
    {"TabSheet1", "OrvCalEdit2", {188, 43, 109, 22}, "10-Mar-26", "Center", csAbove},
    {"TabSheet1", "OrvCalEdit3", {312, 43, 174, 22}, "10-March-2026", "Right", csAbove},
    {"TabSheet1", "PopCalBtn", {102, 86, 248, 27}, "Popup Centred Calendar", nullptr, csNone},
    {"Edits", "OrvCurrencyEdit1", {573, 145, 108, 22}, "DM 12,345.67", "Currency Edit:", csLeft},
    {"Calculators", "OrvCalcEdit1", {140, 27, 109, 22}, "750.0000", "CalcEdit:", csLeft},
    {"Calculators", "OrvSciCalcEdit1", {140, 92, 109, 22}, "7.500E+8", "Scientific CalcEdit:", csLeft},
    {"Calculators", "PopCalcBtn", {431, 27, 247, 27}, "Popup Centred Calculator", nullptr, csNone},
    {"Calculators", "PopSciCalcBtn", {431, 65, 247, 27}, "Popup Centred Scientific Calculator", nullptr, csNone},
    {"Calculators", "PopProgCalcBtn", {431, 102, 247, 27}, "Popup Centred Programmers Calculator", nullptr, csNone},
    {"TabSheet1", "OrvCalPanel1", {59, 156, 315, 216}, "", "Calendar Panel", csAbove},
    {"TabSheet3", "OrvCheckBox1", {65, 16, 107, 18}, "Cross Box", nullptr, csNone},
    {"TabSheet3", "OrvCheckBox4", {188, 16, 184, 18}, "Another CheckBox", nullptr, csNone},
    {"TabSheet3", "OrvCheckBox5", {65, 59, 107, 34}, "Simple Frame", nullptr, csNone},
    {"TabSheet3", "OrvCheckBox6", {210, 59, 114, 28}, "Raised Frame?", nullptr, csNone},
    {"TabSheet3", "OrvCheckBox7", {382, 59, 114, 30}, "Round Frame?", nullptr, csNone},
    {"TabSheet3", "OrvCheckBox8", {533, 59, 125, 28}, "Sunken Frame", nullptr, csNone},
    {"TabSheet3", "OrvCheckGroup2", {65, 145, 215, 108}, "OrvCheckGroup", nullptr, csNone},
    {"Calculators", "OrvExpressEdit1", {140, 167, 647, 22}, "5 + 4 * PI / 3 + Sin(1.2)", "Expression Edit:", csLeft},
    {"Calculators", "EvalBtn", {140, 205, 81, 27}, "Evaluate", nullptr, csNone},
    {"Calculators", "OrvExpressEdit2", {140, 242, 222, 22}, "0.00000000", "Result:", csLeft},
    {"Calculators", "OrvExpressEdit3", {140, 302, 146, 22}, "0.00000000", "Expression Edit:", csLeft},
    // The tests run without About.Txt beside them: the memo starts empty.
    {"TabSheet2", "OrvListBox1", {16, 27, 222, 168}, "", "Orv ListBox", csAbove},
    {"TabSheet2", "OrvMemo1", {16, 237, 405, 141}, "", "Orv Memo", csAbove},
    {"TabSheet2", "OrvMathLabel1", {253, 11, 198, 26}, "A = B ^- ^m ^* ^s ^/ ^p", nullptr, csNone},
    {"TabSheet2", "OrvMathLabel2", {253, 48, 610, 22},
     "If X ^< Y and Y < ^& then k1, ^, , kn are all such that ki ^8 B ^1 C", nullptr, csNone},
    {"TabSheet2", "OrvHLine1", {275, 120, 238, 4}, "", nullptr, csNone},
    {"TabSheet2", "OrvVLine1", {563, 99, 1, 195}, "", nullptr, csNone},
    {"TabSheet2", "OrvDLine1", {666, 116, 70, 70}, "", nullptr, csNone},
    {"TabSheet2", "OrvDLine3", {456, 153, 70, 70}, "", nullptr, csNone},
    {"TabSheet2", "OrvDLine4", {590, 246, 146, 49}, "", nullptr, csNone},
};

// Walks kPlaced and checks that each control exists, sits directly on its page, has exactly its
// geometry and shows the expected text.
TEST(DemoPages, ControlsSitOnTheirPagesAtTheirPlacesShowingTheirValues)
{
    const auto form = MakeForm();
    for (const TPlacedControl& row : kPlaced) {
        // SCOPED_TRACE adds the control name to every failure inside this iteration.
        SCOPED_TRACE(row.name);
        QWidget* control = Control(*form, row.name);
        ASSERT_NE(control, nullptr);
        // parentWidget() is the direct parent, so a control nested inside a group box or panel
        // would fail here even if it lies on the right page.
        EXPECT_EQ(control->parentWidget()->objectName(), QLatin1String(row.page));
        // Exact pixel comparison of position and size. Any layout change must update the table.
        EXPECT_EQ(control->geometry(), row.place);
        // Decoded from UTF-8, so the degree sign in the DMS row compares correctly.
        EXPECT_EQ(ShownText(*control), QString::fromUtf8(row.shown));
    }
}

// For every captioned row, checks that the label shares the control's parent and has the control
// as its buddy (so its mnemonic moves focus there). It also checks attach side, text, a bold
// 12-pixel font and the position rule for the side.
TEST(DemoPages, CaptionsSitBesideTheirControlsAndFocusThem)
{
    const auto form = MakeForm();
    for (const TPlacedControl& row : kPlaced) {
        // Rows without a caption have no label to check.
        if (row.side == csNone)
            continue;
        SCOPED_TRACE(row.name);
        QWidget* control = Control(*form, row.name);
        ASSERT_NE(control, nullptr);
        const TOrvkitLabel* label = CaptionOf(*form, *control);
        ASSERT_NE(label, nullptr);
        EXPECT_EQ(label->parentWidget(), control->parentWidget());
        EXPECT_EQ(label->buddy(), control);
        // Both left variants map to elaLeft; both above variants map to elaTop.
        EXPECT_EQ(label->AttachType(), row.side == csLeft || row.side == csLeftCentred ? elaLeft : elaTop);
        // Undoing the doubled ampersand lets the "Date & Time Edit" row match a label whose text
        // holds "&&" to show a literal ampersand.
        EXPECT_EQ(label->text().replace(QStringLiteral("&&"), QStringLiteral("&")), QString::fromUtf8(row.caption));
        EXPECT_TRUE(label->font().bold());
        EXPECT_EQ(label->font().pixelSize(), 12);
        const QRect c = control->geometry();
        const QRect l = label->geometry();
        if (row.side == csLeft) {
            // QRect::right() is left + width - 1, so right() + 1 is the first column past the
            // label, and + 2 is the gap. For OrvkitEdit1 at left 156, the label must end at column
            // 153.
            EXPECT_EQ(l.right() + 1 + 2, c.left());
            // On the left side, the label's top is 2 pixels below the control's top.
            EXPECT_EQ(l.top(), c.top() + 2);
        } else if (row.side == csLeftCentred) {
            EXPECT_EQ(l.right() + 1 + 2, c.left());
            // Integer-centred vertically. For the 48-pixel fraction edit and a label of height h,
            // top is c.top() + (48 - h) / 2, with the division truncated.
            EXPECT_EQ(l.top(), c.top() + (c.height() - l.height()) / 2);
        } else if (row.side == csAboveCentred) {
            // A one-pixel tolerance allows for QRect's integer centre when the two widths differ
            // in parity.
            EXPECT_LE(std::abs(l.center().x() - c.center().x()), 1);
            // The same 2-pixel gap as on the left side, here between the label's bottom and the
            // control's top.
            EXPECT_EQ(l.bottom() + 1 + 2, c.top());
        } else {
            // This is the csAbove case: the label is indented 2 pixels from the control's left
            // edge and sits 2 pixels above it.
            EXPECT_EQ(l.left(), c.left() + 2);
            EXPECT_EQ(l.bottom() + 1 + 2, c.top());
        }
    }
}

// For each listed page, every direct child must lie within the page rectangle and no two may
// overlap.
TEST(DemoPages, NothingOnAFilledPageOverlapsAnotherWidgetOrLeavesThePage)
{
    const auto form = MakeForm();
    for (const char* pageName : {"Edits", "OtherEdits", "ComboBoxes", "SpinEdits", "TabSheet1", "TabSheet3"}) {
        QWidget* page = Control(*form, pageName);
        ASSERT_NE(page, nullptr);
        // The page is made current before its rectangle and children's geometries are read.
        form->PC()->setCurrentWidget(page);
        // Only direct children are taken, so captions and controls are compared with one another,
        // while the inner parts of composite controls are not.
        const QList<QWidget*> widgets = page->findChildren<QWidget*>(Qt::FindDirectChildrenOnly);
        for (const QWidget* a : widgets) {
            // rect() starts at (0, 0), matching the children's parent-relative geometry.
            EXPECT_TRUE(page->rect().contains(a->geometry()))
                << pageName << ": " << a->objectName().toStdString() << " " << ShownText(*a).toStdString();
            for (const QWidget* b : widgets) {
                // Comparing pointers visits each unordered pair once and skips a widget paired
                // with itself, which would always intersect.
                if (a < b) {
                    // QRect::intersects is false for rectangles that only share an edge, so
                    // controls placed flush side by side pass.
                    EXPECT_FALSE(a->geometry().intersects(b->geometry()))
                        << pageName << ": " << ShownText(*a).toStdString() << " / " << ShownText(*b).toStdString();
                }
            }
        }
    }
}

// Moving the control must carry its caption along, and moving the caption alone must put it back.
TEST(DemoPages, CaptionFollowsItsControl)
{
    const auto form = MakeForm();
    QWidget* control = Control(*form, "OrvDateEdit1");
    ASSERT_NE(control, nullptr);
    TOrvkitLabel* label = CaptionOf(*form, *control);
    ASSERT_NE(label, nullptr);
    // Moving the control to (300, 200) should put the label's right edge at 297 and its top at
    // 202, following the csLeft rule.
    control->move(300, 200);
    EXPECT_EQ(label->geometry().right() + 1 + 2, 300);
    EXPECT_EQ(label->y(), 202);
    // Dragged away, the caption snaps back beside its control.
    label->move(0, 0);
    // The label's own move to (0, 0) has been undone, back to the same place beside the control.
    EXPECT_EQ(label->geometry().right() + 1 + 2, 300);
    EXPECT_EQ(label->y(), 202);
}

// Finds two free hint labels by the start of their caption, then checks their sunken style,
// position and that they have no attach target.
TEST(DemoPages, TheHintsUnderTheEditsAreSunkenFreeLabels)
{
    const auto form = MakeForm();
    const struct {
        const char* start;
        QPoint place;
    } hints[] = {{"Try Entering", {48, 366}}, {"Above displays Float", {140, 330}}};
    for (const auto& hint : hints) {
        const TOrvkitLabel* found = nullptr;
        // found is overwritten on each match, so if several labels share the prefix, the last one
        // found is the one checked.
        for (const TOrvkitLabel* label : form->findChildren<TOrvkitLabel*>())
            if (label->Caption().startsWith(QLatin1String(hint.start)))
                found = label;
        ASSERT_NE(found, nullptr) << hint.start;
        EXPECT_EQ(found->LabelStyle(), elsSunken) << hint.start;
        EXPECT_EQ(found->pos(), hint.place) << hint.start;
        // A free label has no control, which is also why CaptionOf never returns these hints.
        EXPECT_EQ(found->AttachToControl(), nullptr) << hint.start;
    }
}

// Checks the initial checked state of each check box, then the check group's value, column count
// and items.
TEST(DemoPages, CheckStatesAndTheGroupsValue)
{
    const auto form = MakeForm();
    const struct {
        const char* name;
        bool checked;
    } boxes[] = {
        {"OrvCheckBox1", true}, {"OrvCheckBox4", false}, {"OrvCheckBox5", false}, {"OrvCheckBox6", false},
        {"OrvCheckBox7", false}, {"OrvCheckBox8", false}, {"FlatSpinBtnsCB", true},
    };
    for (const auto& row : boxes) {
        auto* box = form->findChild<TOrvCheckBox*>(QLatin1String(row.name));
        ASSERT_NE(box, nullptr) << row.name;
        EXPECT_EQ(box->Checked(), row.checked) << row.name;
    }
    auto* group = form->findChild<TOrvCheckGroup*>(QStringLiteral("OrvCheckGroup2"));
    ASSERT_NE(group, nullptr);
    // 6 is 0b110, so the group's bit list has exactly two bits set.
    EXPECT_EQ(group->AsBitList(), 6u);
    EXPECT_EQ(group->Columns(), 2);
    // ASSERT rather than EXPECT, so ItemControl(3) is only reached when four items exist.
    ASSERT_EQ(group->ItemCount(), 4);
    EXPECT_EQ(group->ItemControl(3)->Caption(), QStringLiteral("Item 4"));
}

// The calendar panel starts on kNow's date, with Sunday and Saturday as the weekend days.
TEST(DemoPages, CalendarShowsTodayWithTheWeekend)
{
    const auto form = MakeForm();
    auto* calendar = form->findChild<TOrvCalPanel*>(QStringLiteral("OrvCalPanel1"));
    ASSERT_NE(calendar, nullptr);
    EXPECT_EQ(calendar->Date(), MakeDate(2026, 3, 10));
    // Extra parentheses keep the braced initializer's comma from being read as a macro argument
    // separator.
    EXPECT_EQ(calendar->WeekEndDays(), (TOrvDOWSet{dowSunday, dowSaturday}));
}

TEST(DemoPages, CurrencyAndCalculatorEditsInTheirFormats)
{
    const auto form = MakeForm();
    // The system's format depends on the machine's locale; the amount does not.
    auto* currEdit = form->findChild<TOrvCurrEdit*>(QStringLiteral("OrvCurrEdit1"));
    // The raw amount 1245 goes with text containing 12.45, so this edit's raw value counts
    // hundredths.
    EXPECT_EQ(currEdit->AsOrvCurrency(), 1245);
    EXPECT_EQ(currEdit->FormatType(), ecfSystem);
    EXPECT_TRUE(currEdit->text().contains(u"12.45"));
    // Only the top-left corner is checked, because the width follows the system's currency format.
    EXPECT_EQ(currEdit->geometry().topLeft(), QPoint(573, 92));
    // The long amount does not fit the measured width in this font: the edit grows.
    auto* longEdit = form->findChild<TOrvLongCurrEdit*>(QStringLiteral("OrvLongCurrEdit1"));
    EXPECT_EQ(longEdit->text(), u"-12,342.4556 $ USD");
    // The raw value counts millionths: -12,342.4556 × 1,000,000 = -12,342,455,600.
    EXPECT_EQ(longEdit->AsOrvLongCurrency(), -12342455600);
    EXPECT_EQ(longEdit->geometry().topLeft(), QPoint(573, 118));
    // The width must reach both 108 pixels and the width the edit measures for its own text,
    // whichever is larger.
    EXPECT_GE(longEdit->width(), std::max(108, longEdit->WidthForText(longEdit->text())));
    EXPECT_EQ(CaptionOf(*form, *longEdit)->text(), u"OrvLongCurrency Edit:");

    auto* spin = form->findChild<TOrvCurrencySpinEdit*>(QStringLiteral("OrvCurrencySpinEdit1"));
    // TCurrency raw units are ten-thousandths: -500000, 500000 and 50000 are -50, 50 and 5.
    EXPECT_EQ(spin->Min().Raw, -500000);
    EXPECT_EQ(spin->Max().Raw, 500000);
    EXPECT_EQ(spin->Step().Raw, 50000);
    EXPECT_FALSE(spin->Arrows());
    // -50000 raw is -5.00, which this edit shows as negative in parentheses.
    spin->SetValue(TCurrency::FromRaw(-50000));
    EXPECT_EQ(spin->Edit()->text(), u"($5.00)");

    auto* calc = form->findChild<TOrvCalcEdit*>(QStringLiteral("OrvCalcEdit1"));
    auto* money = form->findChild<TOrvCurrencyCalcEdit*>(QStringLiteral("OrvCurrencyCalcEdit1"));
    auto* sci = form->findChild<TOrvSciCalcEdit*>(QStringLiteral("OrvSciCalcEdit1"));
    auto* calculator = form->findChild<TOrvCalculator*>(QStringLiteral("OrvCalculator1"));
    // Both plain calculator edits share one calculator component; the scientific edit uses its
    // own.
    EXPECT_EQ(calc->CalculatorControl(), calculator);
    EXPECT_EQ(money->CalculatorControl(), calculator);
    EXPECT_EQ(sci->CalculatorControl(), form->findChild<TOrvSciCalculator*>(QStringLiteral("OrvSciCalculator1")));
    // 7500000 raw at 10000 per unit is 750.
    EXPECT_EQ(money->AsCurrency().Raw, 7500000);
    EXPECT_EQ(money->geometry(), QRect(140, 59, 109, 22));
    EXPECT_EQ(CaptionOf(*form, *money)->text(), u"Currency CalcEdit:");
    EXPECT_EQ(sci->SciMin(), 1.0L);
    EXPECT_FALSE(calc->StoreValue());
}

// One value returned for every call, grids included, so each start value below depends only on its
// own scale. From 0.5 this gives 5000, -5000, 5.0E11 and 50. The default sequence 0.25, 0.5,
// 0.125, 0.75 gives the kPlaced texts 2500, -5000, 1.25E+11 and 75%.
TEST(DemoPages, StartValuesComeFromTheRandomNumbers)
{
    const auto form = MakeForm(Sequence({0.5}));
    EXPECT_EQ(form->findChild<TOrvPosFloatEdit*>(QStringLiteral("OrvPosFloatEdit1"))->AsFloat(), 5000);
    EXPECT_EQ(form->findChild<TOrvFloatEdit*>(QStringLiteral("OrvFloatEdit1"))->AsFloat(), -5000);
    auto* sci = form->findChild<TOrvSciFloatEdit*>(QStringLiteral("OrvSciFloatEdit1"));
    EXPECT_EQ(sci->AsFloat(), 5.0E11L);
    EXPECT_EQ(sci->SciMin(), 0.0001L);
    EXPECT_EQ(sci->SciMax(), 1000000);
    EXPECT_EQ(form->findChild<TOrvPercentEdit*>(QStringLiteral("OrvPercentEdit1"))->AsPercentage(), 50);
}

// Without a random argument, the form is built and left hidden; only each value's range is
// checked.
TEST(DemoPages, WithoutARandomSourceTheStartValuesStayInTheirRanges)
{
    const TOrvClockOverride clock(kNow);
    TForm1 form;
    // Between 0 and under 10000, matching the 0.5 → 5000 scaling above.
    const Extended positive = form.findChild<TOrvPosFloatEdit*>(QStringLiteral("OrvPosFloatEdit1"))->AsFloat();
    EXPECT_GE(positive, 0);
    EXPECT_LT(positive, 10000);
    const Extended negative = form.findChild<TOrvFloatEdit*>(QStringLiteral("OrvFloatEdit1"))->AsFloat();
    EXPECT_LE(negative, 0);
    EXPECT_GT(negative, -10000);
    // Between 0 and under 100.
    const Extended percent = form.findChild<TOrvPercentEdit*>(QStringLiteral("OrvPercentEdit1"))->AsPercentage();
    EXPECT_GE(percent, 0);
    EXPECT_LT(percent, 100);
}

// Every placed suite control but the calendar panel, with the UI control it takes its style from.
const struct {
    // The control's objectName, looked up with Control().
    const char* name;
    // True when the control should take its style from GrpUICtrl rather than OrvUICtrl1.
    bool group;
    // True when the control should appear among the state control's items.
    bool stateItem;
} kStyled[] = {
    {"OrvkitEdit1", false, true},      {"OrvPosEdit1", false, true},      {"OrvIntEdit1", false, true},
    {"OrvPosFloatEdit1", false, true}, {"OrvFloatEdit1", false, true},    {"OrvSciFloatEdit1", false, true},
    {"OrvPercentEdit1", false, true},  {"OrvHexEdit1", false, true},      {"OrvIPEdit1", false, true},
    {"OrvYearEdit1", false, true},     {"OrvDateEdit1", false, true},     {"OrvDateEdit2", false, true},
    {"OrvTimeEdit1", false, true},     {"OrvDOWEdit1", false, true},      {"OrvMonthEdit1", false, true},
    {"OrvDateTimeEdit1", false, true}, {"OrvFloatEdit2", false, true},    {"OrvFloatEdit3", true, true},
    {"OrvFractionEdit1", false, true}, {"OrvFractEdit1", false, true},    {"OrvDMSEdit1", true, true},
    {"LeftSE", false, true},           {"CentreSE", false, true},         {"RightSE", false, true},
    {"OrvFloatSpinEdit1", false, true}, {"FlatSpinBtnsCB", false, false}, {"OrvCheckBox1", false, true},
    {"OrvCurrEdit1", false, true},     {"OrvLongCurrEdit1", false, true}, {"OrvCurrencyEdit1", false, true},
    {"OrvCurrencySpinEdit1", false, true}, {"OrvCalcEdit1", false, true}, {"OrvCurrencyCalcEdit1", false, true},
    {"OrvSciCalcEdit1", false, true},
    {"OrvCheckBox4", false, true},     {"OrvCheckBox5", false, true},     {"OrvCheckBox6", false, true},
    {"OrvCheckBox7", false, true},     {"OrvCheckBox8", false, true},     {"OrvCheckGroup2", true, true},
    {"Combo1", false, true},           {"Combo2", false, true},           {"FSCombo", false, true},
    {"OrvMonthComboBox1", false, true}, {"OrvDOWComboBox1", false, true}, {"OrvTZComboBox1", false, true},
    {"OrvTimeComboBox1", false, true}, {"OrvStateComboBox1", false, true}, {"OrvFontComboBox1", false, true},
    {"DisplayRG", true, false},
    {"StateRG", true, false},          {"OrvExpressEdit1", false, true},  {"OrvExpressEdit2", false, false},
    {"OrvExpressEdit3", false, true},  {"OrvListBox1", false, true},      {"OrvMemo1", false, true},
    {"OrvComplexEdit1", false, true},  {"OrvLabelledVectorEdit1", false, true}, {"OrvMatrixEdit1", false, true},
    {"LeftEdit", false, true},         {"CenterEdit", false, true},       {"RightEdit", false, true},
    {"FSEdit1", false, true},
    {"OrvDurationSpinEdit1", false, true}, {"OrvMonthSpinEdit1", false, true}, {"OrvDOWSpinEdit1", false, true},
    {"OrvYearSpinEdit1", false, true}, {"DateSpinEdit", false, true},     {"DisplayRG2", true, false},
    {"DatePortionRG", true, false},    {"OrvCalEdit1", false, true},      {"OrvCalEdit2", false, true},
    {"OrvCalEdit3", false, true},
};

/// The UI control a control takes its style from; the date-time edit's children carry it.
TOrvUICtrl* UICtrlOf(QWidget& control)
{
    // Checks before returning that each inner edit of a composite uses the same UI control as the
    // outer one. EXPECT rather than ASSERT is used because an ASSERT cannot return from a function
    // with a value.
    if (auto* dateTime = qobject_cast<TOrvBaseDateTimeEdit*>(&control)) {
        EXPECT_EQ(dateTime->TimeEdit()->UICtrl(), dateTime->UICtrl());
        return dateTime->UICtrl();
    }
    if (auto* fraction = qobject_cast<TOrvFractionEdit*>(&control)) {
        EXPECT_EQ(fraction->NumeratorEdit()->UICtrl(), fraction->UICtrl());
        EXPECT_EQ(fraction->DenominatorEdit()->UICtrl(), fraction->UICtrl());
        return fraction->UICtrl();
    }
    // For a button panel, the style is read from its inner edit.
    if (auto* panel = qobject_cast<TOrvEditBtnPanel*>(&control))
        return panel->Edit()->UICtrl();
    if (auto* complex = qobject_cast<TOrvComplexEdit*>(&control)) {
        EXPECT_EQ(complex->ImaginaryEdit()->UICtrl(), complex->UICtrl());
        // Returns the real part's UI control after checking that the imaginary part matches the
        // composite's.
        return complex->RealEdit()->UICtrl();
    }
    if (auto* grid = qobject_cast<TOrvCellGridEdit*>(&control)) {
        // Only the first cell is compared against the grid's own UI control.
        EXPECT_EQ(grid->Cell(0, 0)->UICtrl(), grid->UICtrl());
        return grid->UICtrl();
    }
    if (auto* edit = qobject_cast<TOrvCustomStartEdit*>(&control))
        return edit->UICtrl();
    if (auto* item = qobject_cast<TOrvItemControlBase*>(&control))
        return item->UICtrl();
    if (auto* memo = qobject_cast<TOrvCustomStartMemo*>(&control))
        return memo->UICtrl();
    if (auto* list = qobject_cast<TOrvCustomListBox*>(&control))
        return list->UICtrl();
    if (auto* combo = qobject_cast<TOrvCustomComboBox*>(&control))
        return combo->UICtrl();
    // No match gives nullptr; the calendar panel is expected to end up here.
    return nullptr;
}

// Checks every control's UI control against the group flag and collects the expected state items.
// The line-mode controls are handled apart, then the collected set must equal the state control's
// items exactly.
TEST(DemoPages, ControlsAreAttachedToTheirUIControlsAndTheStateControl)
{
    const auto form = MakeForm();
    std::set<QWidget*> items;
    // The state control's registered controls, collected into a set so the order of registration
    // does not matter.
    const TOrvStateControls& stateItems = form->OrvStateCtrl1()->Controls();
    for (int i = 0; i < stateItems.Count(); ++i)
        items.insert(stateItems.Items(i).Control());

    std::set<QWidget*> expected;
    for (const auto& row : kStyled) {
        SCOPED_TRACE(row.name);
        QWidget* control = Control(*form, row.name);
        ASSERT_NE(control, nullptr);
        // A group row expects GrpUICtrl; all others expect OrvUICtrl1.
        EXPECT_EQ(UICtrlOf(*control), row.group ? form->GrpUICtrl() : form->OrvUICtrl1());
        if (row.stateItem)
            expected.insert(control);
    }
    // The two line-mode controls are not in kStyled; they use LineUICtrl and are also state items.
    for (const char* name : {"LineSpinEdit", "LineEdit1"}) {
        QWidget* line = Control(*form, name);
        ASSERT_NE(line, nullptr);
        EXPECT_EQ(UICtrlOf(*line), form->LineUICtrl()) << name;
        expected.insert(line);
    }
    // Set equality fails on any missing item and on any extra one.
    EXPECT_EQ(items, expected);
    EXPECT_EQ(UICtrlOf(*Control(*form, "OrvCalPanel1")), nullptr);
}

TEST(DemoPages, UIControlsHaveTheirStyles)
{
    const auto form = MakeForm();
    // The main set: flat, focus shown, no hot tracking, bold read-only items and hot headings, and
    // set colour values.
    const TOrvCompleteColorSet& main = *form->OrvUICtrl1()->ColorSet();
    EXPECT_TRUE(main.Flat());
    EXPECT_TRUE(main.ShowFocus());
    EXPECT_FALSE(main.HotTracking());
    EXPECT_EQ(main.ItemROFontStyle(), TFontStyles(fsBold));
    EXPECT_EQ(main.HeadingHotFontStyle(), TFontStyles(fsBold));
    EXPECT_EQ(main.FocusColor(), 0x0080FFFF);
    EXPECT_EQ(main.HotColor(), 0x00FFFF00);
    EXPECT_EQ(main.ROColor(), 0x00FFFFF0);
    EXPECT_EQ(form->OrvUICtrl1()->NullStr(), QStringLiteral("<empty>"));
    EXPECT_EQ(form->OrvUICtrl1()->StoreSection(), QStringLiteral("Defaults"));

    // The group set keeps its own font styles, round frame and the same null text.
    const TOrvCompleteColorSet& group = *form->GrpUICtrl()->ColorSet();
    EXPECT_TRUE(group.Flat());
    EXPECT_EQ(group.ItemRWFontStyle(), TFontStyles(fsBold));
    EXPECT_EQ(group.ItemROFontStyle(), TFontStyles());
    EXPECT_EQ(group.GroupFrameStyle(), egfsRound);
    EXPECT_EQ(form->GrpUICtrl()->NullStr(), QStringLiteral("<empty>"));
}

// The form's Controls setters change the main style, and each change must also appear in the
// group's set.
TEST(DemoPages, AChangeOfTheMainStyleReachesTheGroupStyle)
{
    const auto form = MakeForm();
    form->SetControlsHotTracking(true);
    form->SetControlsROColor(0x00C0C0C0);
    // Taken by reference, so each later read sees the current state of the set.
    const TOrvCompleteColorSet& group = *form->GrpUICtrl()->ColorSet();
    EXPECT_TRUE(group.HotTracking());
    EXPECT_EQ(group.ROColor(), 0x00C0C0C0);
    // After these calls, headings are still bold and the frame is still round, but the read-write
    // item style is now empty where it was bold at start.
    EXPECT_EQ(group.HeadingFontStyle(), TFontStyles(fsBold));
    EXPECT_EQ(group.ItemRWFontStyle(), TFontStyles());
    EXPECT_EQ(group.ItemHotFontStyle(), TFontStyles());
    EXPECT_EQ(group.GroupFrameStyle(), egfsRound);

    form->SetControlsFlat(false);
    // The flat setting reaches the group as well; the focus and hot colours are checked the same
    // way below.
    EXPECT_FALSE(group.Flat());
    form->SetControlsFocusColor(0x00123456);
    form->SetControlsHotColor(0x00654321);
    EXPECT_EQ(group.FocusColor(), 0x00123456);
    EXPECT_EQ(group.HotColor(), 0x00654321);
}

// Read-only leaves items enabled; disabling turns them all off; clearing both restores each one.
TEST(DemoPages, ReadOnlyAndDisabledReachEveryStateItem)
{
    const auto form = MakeForm();
    const TOrvStateControls& items = form->OrvStateCtrl1()->Controls();
    ASSERT_GT(items.Count(), 0);

    form->SetControlsReadOnly(true);
    for (int i = 0; i < items.Count(); ++i) {
        QWidget* control = items.Items(i).Control();
        // Read as a dynamic property, so any item type exposing "ReadOnly" is covered.
        EXPECT_TRUE(control->property("ReadOnly").toBool()) << control->objectName().toStdString();
        EXPECT_TRUE(control->isEnabled()) << control->objectName().toStdString();
    }
    form->SetControlsDisabled(true);
    for (int i = 0; i < items.Count(); ++i)
        EXPECT_FALSE(items.Items(i).Control()->isEnabled()) << items.Items(i).Control()->objectName().toStdString();
    // Both switches are cleared before the final pass, so every item must be writable and enabled
    // again.
    form->SetControlsReadOnly(false);
    form->SetControlsDisabled(false);
    for (int i = 0; i < items.Count(); ++i) {
        QWidget* control = items.Items(i).Control();
        EXPECT_FALSE(control->property("ReadOnly").toBool()) << control->objectName().toStdString();
        EXPECT_TRUE(control->isEnabled()) << control->objectName().toStdString();
    }
    // The flat-buttons switch is no item, so it stays as it was.
    EXPECT_TRUE(Control(*form, "FlatSpinBtnsCB")->isEnabled());
}

// Toggling the check box turns flat spin buttons off in the main set and the group set, and
// toggling again turns them back on.
TEST(DemoPages, FlatSpinButtonsSwitchActsOnTheMainStyle)
{
    const auto form = MakeForm();
    auto* box = form->findChild<TOrvCheckBox*>(QStringLiteral("FlatSpinBtnsCB"));
    ASSERT_NE(box, nullptr);
    const TOrvCompleteColorSet& set = *form->OrvUICtrl1()->ColorSet();
    // The switch starts checked, and the main set starts with flat buttons.
    ASSERT_TRUE(set.FlatBtns());
    // What a click or Space on the box does.
    box->ToggleState();
    EXPECT_FALSE(box->Checked());
    EXPECT_FALSE(set.FlatBtns());
    // The group's set follows the same change.
    EXPECT_FALSE(form->GrpUICtrl()->ColorSet()->FlatBtns());
    box->ToggleState();
    EXPECT_TRUE(set.FlatBtns());
}

// The random source returns its call count divided by 1000, so each value shows which call it came
// from. The vector's 20 elements take calls 0–19 and show them times 100: call 19 gives 1.9. The
// 10 × 8 matrix takes calls 20–99 row by row: (0, 7) is call 27, giving 2.7, and (1, 0) is call
// 28, giving 2.8.
TEST(DemoPages, TheGridsTakeTheirRandomNumbersFirstRowByRow)
{
    size_t next = 0;
    const auto form = MakeForm([&next] { return double(next++) / 1000; });
    auto* vector = form->findChild<TOrvLabelledVectorEdit*>(QStringLiteral("OrvLabelledVectorEdit1"));
    auto* matrix = form->findChild<TOrvMatrixEdit*>(QStringLiteral("OrvMatrixEdit1"));
    ASSERT_NE(vector, nullptr);
    ASSERT_NE(matrix, nullptr);
    // The vector shows 8 edits over 20 rows; the matrix shows a 4 × 6 window over 10 × 8 elements.
    EXPECT_EQ(vector->NoOfEdits(), 8u);
    EXPECT_EQ(vector->NoOfRows(), 20u);
    EXPECT_EQ(matrix->NoOfRowEdits(), 4u);
    EXPECT_EQ(matrix->NoOfColEdits(), 6u);
    EXPECT_EQ(matrix->NoOfRows(), 10u);
    EXPECT_EQ(matrix->NoOfCols(), 8u);
    EXPECT_NEAR(double(vector->GetElement(0)), 0.0, 1e-12);
    EXPECT_NEAR(double(vector->GetElement(19)), 1.9, 1e-12);
    EXPECT_NEAR(double(matrix->GetElement(0, 0)), 2.0, 1e-12);
    EXPECT_NEAR(double(matrix->GetElement(0, 7)), 2.7, 1e-12);
    EXPECT_NEAR(double(matrix->GetElement(1, 0)), 2.8, 1e-12);
    EXPECT_NEAR(double(matrix->GetElement(9, 7)), 9.9, 1e-12);
    // Row labels count from 1, so the eighth label reads "8".
    EXPECT_EQ(vector->LabelEdit(7)->text(), QStringLiteral("8"));
    // The element from call 1 is 0.001 × 100 = 0.1, shown with four decimals.
    EXPECT_EQ(vector->Cell(1, 0)->text(), QStringLiteral("0.1000"));
    // Then the left, centre and right edits, the edits of the "Edits" page, the complex edit last.
    EXPECT_NEAR(double(form->findChild<TOrvFloatEdit*>(QStringLiteral("LeftEdit"))->AsFloat()), 1000, 1e-9);
    EXPECT_NEAR(double(form->findChild<TOrvFloatEdit*>(QStringLiteral("RightEdit"))->AsFloat()), 1020, 1e-9);
    // The next edit takes call 103 → 1030, so the edits of the "Edits" page come after the three
    // row edits.
    EXPECT_NEAR(double(form->findChild<TOrvPosFloatEdit*>(QStringLiteral("OrvPosFloatEdit1"))->AsFloat()), 1030, 1e-9);
    auto* complex = form->findChild<TOrvComplexEdit*>(QStringLiteral("OrvComplexEdit1"));
    ASSERT_NE(complex, nullptr);
    // The complex edit takes calls 107 and 108, scaled by 100, with the imaginary part negated.
    EXPECT_NEAR(double(complex->RealPortion()), 10.7, 1e-12);
    EXPECT_NEAR(double(complex->ImaginaryPortion()), -10.8, 1e-12);
    EXPECT_FALSE(complex->StoreValue());

    // The hint label is found by object name and must sit on the OtherEdits page.
    const TOrvkitLabel* hint = form->findChild<TOrvkitLabel*>(QStringLiteral("NavigationHint"));
    ASSERT_NE(hint, nullptr);
    EXPECT_EQ(hint->text(), QStringLiteral("Use Ctrl + Arrow Keys to Navigate inside Vectors and Matrices"));
    EXPECT_EQ(hint->LabelStyle(), elsSunken);
    EXPECT_EQ(hint->parentWidget()->objectName(), QStringLiteral("OtherEdits"));
}

// Checks settings of single edits: the forced-decimals edit, IP alignment, which edits store their
// value, and the fraction, mixed-fraction and angle values.
TEST(DemoPages, SettingsOfTheEditsPage)
{
    const auto form = MakeForm();
    auto* forced = form->findChild<TOrvFloatEdit*>(QStringLiteral("OrvFloatEdit3"));
    ASSERT_NE(forced, nullptr);
    EXPECT_EQ(forced->toolTip(), QStringLiteral("Try entering more than 2 decimal places"));
    EXPECT_TRUE(forced->ForceDecimals());
    EXPECT_EQ(forced->ThousandSeparators(), essAuto);
    auto* ip = form->findChild<TOrvCustomEdit*>(QStringLiteral("OrvIPEdit1"));
    EXPECT_EQ(ip->Alignment(), taCenter);
    EXPECT_FALSE(form->findChild<TOrvCustomEdit*>(QStringLiteral("OrvTimeEdit1"))->StoreValue());
    EXPECT_TRUE(form->findChild<TOrvCustomEdit*>(QStringLiteral("OrvPosEdit1"))->StoreValue());
    auto* fraction = form->findChild<TOrvFractionEdit*>(QStringLiteral("OrvFractionEdit1"));
    ASSERT_NE(fraction, nullptr);
    // 71/125 matches the "71/125" text in kPlaced.
    EXPECT_EQ(fraction->AsFraction(), (TOrvFraction{71, 125}));
    auto* mixed = form->findChild<TOrvFractEdit*>(QStringLiteral("OrvFractEdit1"));
    ASSERT_NE(mixed, nullptr);
    // Whole part 5 and 4/7, matching "5 4/7".
    EXPECT_EQ(mixed->AsFraction(), (TOrvMixedFraction{5, 4, 7, false}));
    auto* angle = form->findChild<TOrvDMSEdit*>(QStringLiteral("OrvDMSEdit1"));
    ASSERT_NE(angle, nullptr);
    // 123° 4' 1.20" is 123 + 4/60 + 1.2/3600 = 123 + 0.066667 + 0.000333 = 123.067.
    EXPECT_NEAR(angle->AsDegrees(), 123.067, 1e-12);
}

} // namespace

namespace {

// The two radio groups on the combo boxes page switch the month and day display and the state
// combo's country. The page also holds a time-zone combo and a font combo, whose settings are
// checked.
TEST(DemoPages, TheComboBoxesPageRadioGroupsSwitchTheirCombos)
{
    const auto form = MakeForm();
    auto* month = form->findChild<TOrvMonthComboBox*>(QStringLiteral("OrvMonthComboBox1"));
    auto* dow = form->findChild<TOrvDOWComboBox*>(QStringLiteral("OrvDOWComboBox1"));
    auto* state = form->findChild<TOrvStateComboBox*>(QStringLiteral("OrvStateComboBox1"));
    auto* display = form->findChild<TOrvRadioGroup*>(QStringLiteral("DisplayRG"));
    auto* country = form->findChild<TOrvRadioGroup*>(QStringLiteral("StateRG"));
    auto* zone = form->findChild<TOrvTZComboBox*>(QStringLiteral("OrvTZComboBox1"));
    ASSERT_TRUE(month && dow && state && display && country && zone);
    form->PC()->setCurrentWidget(month->parentWidget());
    // Lets events queued by switching the tab run before the checks.
    QApplication::processEvents();
    EXPECT_EQ(display->ItemIndex(), 2);
    EXPECT_EQ(country->ItemIndex(), 0);
    // The time-zone combo is filled with more than 300 zones and starts on the local one.
    EXPECT_GT(zone->count(), 300);
    EXPECT_TRUE(zone->UseLocal());
    EXPECT_EQ(zone->currentText(), zone->DisplayName());
    EXPECT_EQ(month->DropDownCount(), 12);
    auto* fonts = form->findChild<TOrvFontComboBox*>(QStringLiteral("OrvFontComboBox1"));
    ASSERT_NE(fonts, nullptr);
    EXPECT_EQ(fonts->FontSample(), QStringLiteral("AaBb"));
    EXPECT_EQ(fonts->ItemHeight(), 20);
    EXPECT_GT(fonts->count(), 0);

    // The first display item switches to numeric names: March reads "3", and the day combo also
    // reads "3".
    QTest::mouseClick(display->ItemControl(0), Qt::LeftButton);
    EXPECT_EQ(month->MonthFormat(), emfNumeric);
    EXPECT_EQ(month->currentText(), QStringLiteral("3"));
    EXPECT_EQ(dow->currentText(), QStringLiteral("3"));
    // The second country item selects stUSA, which fills 63 states and selects the first.
    QTest::mouseClick(country->ItemControl(1), Qt::LeftButton);
    EXPECT_EQ(state->StateCountry(), stUSA);
    EXPECT_EQ(state->count(), 63);
    EXPECT_EQ(state->ItemIndex(), 0);

    // The state control switches the combo boxes with the other controls.
    form->SetControlsReadOnly(true);
    // The combo boxes are state items, so the form's read-only switch reaches them too.
    EXPECT_TRUE(month->ReadOnly());
    EXPECT_TRUE(state->ReadOnly());
}

} // namespace

namespace {

// Checks the list box contents, the memo's settings, the two math labels' style and font, and the
// colour, width and direction of the lines.
TEST(DemoPages, TheMiscellaneousPageSettings)
{
    const auto form = MakeForm();
    auto* list = form->findChild<TOrvListBox*>(QStringLiteral("OrvListBox1"));
    auto* memo = form->findChild<TOrvMemo*>(QStringLiteral("OrvMemo1"));
    ASSERT_TRUE(list && memo);
    // Items are named from 1, so index 28 is "Item 29".
    EXPECT_EQ(list->count(), 29);
    EXPECT_EQ(list->item(28)->text(), QStringLiteral("Item 29"));
    EXPECT_EQ(list->ItemHeight(), 14);
    EXPECT_FALSE(memo->AutoSelect());
    EXPECT_EQ(memo->ScrollBars(), ssVertical);
    const struct {
        const char* name;
        TOrvLabelStyle style;
        int pixelSize;
        bool bold;
    } labels[] = {{"OrvMathLabel1", elsRaised, 20, false}, {"OrvMathLabel2", elsSunken, 17, true}};
    // Each math label has its own style, pixel size and weight, but both share one tooltip.
    for (const auto& row : labels) {
        auto* label = form->findChild<TOrvMathLabel*>(QLatin1String(row.name));
        ASSERT_NE(label, nullptr) << row.name;
        EXPECT_EQ(label->LabelStyle(), row.style);
        EXPECT_EQ(label->font().pixelSize(), row.pixelSize);
        EXPECT_EQ(label->font().bold(), row.bold);
        EXPECT_EQ(label->toolTip(), QStringLiteral("Check the labels caption field to see how this is done"));
    }
    const struct {
        const char* name;
        TColor color;
        int width;
    } lines[] = {{"OrvHLine1", 0x00800080, 4}, {"OrvVLine1", 0x00008080, 1}, {"OrvDLine1", 0x00008000, 1},
                 {"OrvDLine3", clWindowText, 1}, {"OrvDLine4", 0x00000080, 1}};
    // Colours are compared as stored values; OrvDLine3 uses clWindowText.
    for (const auto& row : lines) {
        auto* line = form->findChild<TOrvCustomLine*>(QLatin1String(row.name));
        ASSERT_NE(line, nullptr) << row.name;
        EXPECT_EQ(line->LineColor(), row.color) << row.name;
        EXPECT_EQ(line->LineWidth(), row.width) << row.name;
    }
    // The two diagonal lines run in opposite directions.
    EXPECT_EQ(form->findChild<TOrvDLine*>(QStringLiteral("OrvDLine1"))->LineDirection(), eldDeclining);
    EXPECT_EQ(form->findChild<TOrvDLine*>(QStringLiteral("OrvDLine4"))->LineDirection(), eldInclining);
}

// ReadAboutText returns an optional: empty when no file of the exact name exists, otherwise the
// file's text unchanged.
TEST(DemoPages, AboutTxtIsReadByItsExactName)
{
    const QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    // An empty directory gives no value.
    EXPECT_FALSE(ReadAboutText(dir.path()));
    auto write = [&](const char* name, const char* text) {
        QFile file(dir.filePath(QLatin1String(name)));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        // The QFile is destroyed as the lambda returns, which closes and flushes it before
        // ReadAboutText reads it.
        file.write(text);
    };
    write("about.txt", "wrong name");
    // The name must match in case as well, so a lower-case about.txt gives no value.
    EXPECT_FALSE(ReadAboutText(dir.path()));
    write("About.Txt", "first line\nsecond line\n");
    // The text is returned as written, trailing newline included.
    EXPECT_EQ(ReadAboutText(dir.path()), QStringLiteral("first line\nsecond line\n"));
    // The program's own copy ships beside it.
    EXPECT_TRUE(ReadAboutText(QStringLiteral(ORVKIT_DEMO_DIR)).value_or(QString()).contains(QLatin1String("Orvkit")));
}

// Checks the expression edits' settings, then that Evaluate puts the first edit's expression into
// the result edit, and that the result's value and 8-decimal text match the directly computed
// value.
TEST(DemoPages, EvaluateCopiesTheExpressionIntoTheResult)
{
    const auto form = MakeForm();
    auto* expression = form->findChild<TOrvExpressEdit*>(QStringLiteral("OrvExpressEdit1"));
    auto* result = form->findChild<TOrvExpressEdit*>(QStringLiteral("OrvExpressEdit2"));
    auto* typed = form->findChild<TOrvExpressEdit*>(QStringLiteral("OrvExpressEdit3"));
    auto* evaluate = form->findChild<QPushButton*>(QStringLiteral("EvalBtn"));
    ASSERT_TRUE(expression && result && typed && evaluate);
    EXPECT_EQ(evaluate->text(), QStringLiteral("Evaluate"));
    EXPECT_EQ(expression->ExpressionDisplay(), eedExpr);
    for (const TOrvExpressEdit* edit : {expression, result, typed})
        EXPECT_EQ(edit->ExpressionType(), eetAdvanced);
    EXPECT_TRUE(result->ReadOnly());
    // The result edit is read-only and left out of the tab order.
    EXPECT_FALSE(result->TabStop());
    EXPECT_EQ(typed->Alignment(), taRightJustify);

    evaluate->click();
    EXPECT_EQ(result->AsExpression(), expression->AsExpression());
    // Worked out in Extended, with a long-double sine, so precision matches the edit's value.
    const Extended value = 5 + 4 * PiValue / 3 + std::sin(1.2L);
    EXPECT_NEAR(double(result->AsFloat()), double(value), 1e-12);
    // Eight decimals, the same format as the "0.00000000" that kPlaced shows before Evaluate.
    EXPECT_EQ(result->text(), FloatToFixedText(value, 8));
}

// The group starts on item 2 (the full names, "March" and "Tuesday"). Item 1 gives short names and
// item 0 gives numbers.
TEST(DemoPages, TheNameGroupSwitchesTheMonthAndDaySpinEdits)
{
    const auto form = MakeForm();
    auto* group = form->findChild<TOrvRadioGroup*>(QStringLiteral("DisplayRG2"));
    ASSERT_NE(group, nullptr);
    EXPECT_EQ(group->ItemIndex(), 2);
    group->SetItemIndex(1);
    // The handler is called directly after the index is set, so the spin edits update before the
    // checks.
    group->OnClick(group);
    EXPECT_EQ(ShownText(*Control(*form, "OrvMonthSpinEdit1")), QStringLiteral("Mar"));
    EXPECT_EQ(ShownText(*Control(*form, "OrvDOWSpinEdit1")), QStringLiteral("Tue"));
    // The line-mode day spin edit follows the same group.
    EXPECT_EQ(ShownText(*Control(*form, "LineSpinEdit")), QStringLiteral("Tue"));
    group->SetItemIndex(0);
    group->OnClick(group);
    EXPECT_EQ(ShownText(*Control(*form, "OrvMonthSpinEdit1")), QStringLiteral("3"));
}

// The group's item index equals the spin type's enum value, so item 2 steps years and item 1 steps
// months.
TEST(DemoPages, ThePortionGroupChoosesWhatTheDateSpinEditSteps)
{
    const auto form = MakeForm();
    auto* group = form->findChild<TOrvRadioGroup*>(QStringLiteral("DatePortionRG"));
    auto* date = form->findChild<TOrvDateSpinEdit*>(QStringLiteral("DateSpinEdit"));
    ASSERT_NE(group, nullptr);
    ASSERT_NE(date, nullptr);
    EXPECT_EQ(group->ItemIndex(), int(date->SpinType()));
    EXPECT_EQ(group->toolTip(), QStringLiteral("Select the portion of the Date to Spin in the Date SpinEdit"));
    group->SetItemIndex(2);
    EXPECT_EQ(date->SpinType(), edstYear);
    // With year stepping, one step up moves kNow's 2026 to 2027.
    date->StepUp();
    EXPECT_EQ(date->Year(), 2027);
    group->SetItemIndex(1);
    EXPECT_EQ(date->SpinType(), edstMonth);
}

// Checks the duration spin edit's suffix, range, page step and that it doesn't store its value,
// then the year cut-off and the line-mode and flat styles.
TEST(DemoPages, SettingsOfTheDateSpinEdits)
{
    const auto form = MakeForm();
    auto* duration = form->findChild<TOrvDurationSpinEdit*>(QStringLiteral("OrvDurationSpinEdit1"));
    ASSERT_NE(duration, nullptr);
    EXPECT_EQ(duration->SuffixHrs(), QStringLiteral("hours"));
    EXPECT_DOUBLE_EQ(duration->Max(), 100);
    EXPECT_DOUBLE_EQ(duration->PageStep(), 3);
    EXPECT_FALSE(duration->StoreValue());
    auto* year = form->findChild<TOrvYearSpinEdit*>(QStringLiteral("OrvYearSpinEdit1"));
    ASSERT_NE(year, nullptr);
    EXPECT_EQ(year->YearCutOff(), 1920);
    auto* line = form->findChild<TOrvDOWSpinEdit*>(QStringLiteral("LineSpinEdit"));
    ASSERT_NE(line, nullptr);
    EXPECT_TRUE(line->ColorSet()->LineEdit());
    EXPECT_TRUE(form->findChild<TOrvDOWSpinEdit*>(QStringLiteral("OrvDOWSpinEdit1"))->ColorSet()->Flat());
}

// The toggle button switches the year spin edit between 20-point and 8-point fonts on each click.
TEST(DemoPages, TheYearToggleButtonEnlargesThenShrinks)
{
    const auto form = MakeForm();
    auto* toggle = form->findChild<QPushButton*>(QStringLiteral("Toggle3Btn"));
    QWidget* year = Control(*form, "OrvYearSpinEdit1");
    ASSERT_NE(toggle, nullptr);
    ASSERT_NE(year, nullptr);
    toggle->click();
    EXPECT_EQ(year->font().pointSize(), 20);
    toggle->click();
    EXPECT_EQ(year->font().pointSize(), 8);
}

// All three calendar edits use one calendar component with the main UI control, and share their
// bounds and year settings.
TEST(DemoPages, TheCalendarEditsShareTheCalendarComponent)
{
    const auto form = MakeForm();
    auto* calendar = form->findChild<TOrvCalendar*>(QStringLiteral("OrvCalendar1"));
    ASSERT_NE(calendar, nullptr);
    EXPECT_EQ(calendar->UICtrl(), form->OrvUICtrl1());
    EXPECT_EQ(calendar->Title(), QStringLiteral("Enter Desired Date"));
    EXPECT_EQ(calendar->DispFont(), QStringLiteral("Arial"));
    EXPECT_FALSE(calendar->HideWeekNos());
    for (const char* name : {"OrvCalEdit1", "OrvCalEdit2", "OrvCalEdit3"}) {
        auto* edit = form->findChild<TOrvCalEdit*>(QLatin1String(name));
        ASSERT_NE(edit, nullptr) << name;
        EXPECT_EQ(edit->CalendarControl(), calendar) << name;
        EXPECT_FALSE(edit->BoundsEnabled()) << name;
        EXPECT_EQ(edit->BoundLower(), MakeDate(2003, 1, 30)) << name;
        // All three edits share the same lower bound, upper-bound year and year cut-off.
        EXPECT_EQ(edit->BoundUpperYear(), 2001) << name;
        EXPECT_EQ(edit->YearCutOff(), 1950) << name;
    }
    // The first edit keeps its default alignment; the other two are centred and right-justified.
    EXPECT_EQ(form->findChild<TOrvCalEdit*>(QStringLiteral("OrvCalEdit2"))->Alignment(), taCenter);
    EXPECT_EQ(form->findChild<TOrvCalEdit*>(QStringLiteral("OrvCalEdit3"))->Alignment(), taRightJustify);
}

// The popup button opens a modal calendar form titled for the date, showing kNow's date, styled by
// the main UI control and centred on the primary screen.
TEST(DemoPages, ThePopupButtonShowsTheCalendarCentredOnToday)
{
    const auto form = MakeForm();
    auto* button = form->findChild<QPushButton*>(QStringLiteral("PopCalBtn"));
    ASSERT_NE(button, nullptr);
    // The clock is pinned again, because MakeForm's override ended when it returned, and the popup
    // reads today when it opens.
    const TOrvClockOverride clock(kNow);
    QString title;
    TDateTime shown = 0;
    QPoint centre;
    TOrvUICtrl* monthStyle = nullptr;
    // The callback reads the modal dialog's state and rejects it, which ends its modal loop so
    // that click() returns.
    orvtest::WhenModal([&](QDialog& dialog) {
        auto* window = qobject_cast<TOrvCalendarForm*>(&dialog);
        ASSERT_NE(window, nullptr);
        title = window->windowTitle();
        shown = window->Date();
        // pos() plus the centre of rect() is the window's centre in screen coordinates, compared
        // exactly with the screen centre below.
        centre = window->pos() + window->rect().center();
        // Shows that the popup's month combo takes the main UI control.
        monthStyle = window->MonthCB()->UICtrl();
        dialog.reject();
    });
    button->click();
    EXPECT_EQ(title, QStringLiteral("Enter Desired Date"));
    EXPECT_EQ(shown, MakeDate(2026, 3, 10));
    EXPECT_EQ(monthStyle, form->OrvUICtrl1());
    const QPoint screenCentre = QGuiApplication::primaryScreen()->availableGeometry().center();
    EXPECT_EQ(centre, screenCentre);
}

} // namespace
