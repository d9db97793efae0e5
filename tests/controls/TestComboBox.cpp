/*
 * Exercises the combo box control through a fixture that puts a TOrvComboBox and then a QLineEdit
 * in a shown test window, fills the combo with ten items, selects the first and counts OnChange
 * calls. Tests drive it with simulated keys, clipboard pastes and direct setter calls, then check
 * ItemIndex, the shown text, the change count and the signals. Read-only mode, ItemIndexChange and
 * auto-complete are the main switches under test. Later tests build their own windows to check
 * when items are filled and when the drop-down list view is made. They also check how font, style,
 * delegate and size limits reach that list.
 */
#include <orvkit/controls/OrvkitComboBox.h>
#include <orvkit/framework/OrvkitUICtrl.h>

#include "edits/EditTestWindow.h"

#include <QAbstractItemView>
#include <QAccessible>
#include <QClipboard>
#include <QLabel>
#include <QLineEdit>
#include <QScreen>
#include <QSignalSpy>
#include <QStyledItemDelegate>
#include <stdexcept>
#include <tuple>

namespace orv {
namespace {

// Returns "Item 1" to "Item n", so the label "Item k" sits at index k-1; an n of zero gives an
// empty list.
QStringList Items(int n)
{
    QStringList items;
    for (int i = 1; i <= n; ++i)
        items << QStringLiteral("Item %1").arg(i);
    return items;
}

// Each test gets a fresh fixture, so the combo, the line edit and the change count start over
// every time.
class ComboFixture : public testing::Test {
protected:
    // OnChange is attached only after SetItemIndex(0), so the initial selection is not counted and
    // every test starts with changes at 0. The line edit is added after the combo, and it is the
    // control that Enter reaches in EnterMovesToTheNextControl.
    void SetUp() override
    {
        combo = fWindow.Add(new TOrvComboBox);
        after = fWindow.Add(new QLineEdit);
        combo->SetItems(Items(10));
        combo->SetItemIndex(0);
        combo->OnChange = [this](QObject*) { ++changes; };
        fWindow.Show();
    }
    // Focusing first matters when an earlier key moved focus away, as Return does; the next key
    // then still goes to a focused combo.
    void Press(Qt::Key key)
    {
        test::EditWindow::Focus(combo);
        QTest::keyClick(combo, key);
    }

    test::EditWindow fWindow;
    TOrvComboBox* combo = nullptr;
    QLineEdit* after = nullptr;
    int changes = 0;
};

// A read-only list undoes the user's move but still runs OnChange: Down from index 3 comes back to
// 3 with one change. The same key after read-only is cleared moves to 4 and brings the count to 2.
TEST_F(ComboFixture, AReadOnlyListSnapsBackToItsItemAndStillReportsTheChange)
{
    combo->SetStyle(csDropDownList);
    combo->SetItemIndex(3);
    combo->SetReadOnly(true);
    Press(Qt::Key_Down);
    EXPECT_EQ(combo->ItemIndex(), 3);
    EXPECT_EQ(combo->currentText(), QStringLiteral("Item 4"));
    EXPECT_EQ(changes, 1);

    combo->SetReadOnly(false);
    Press(Qt::Key_Down);
    EXPECT_EQ(combo->ItemIndex(), 4);
    EXPECT_EQ(changes, 2);
}

// Every editing path is tried on a read-only combo: typing, both delete keys and a Ctrl+V paste.
// The text stays "Item 1" at index 0 and OnChange never runs.
TEST_F(ComboFixture, TypingIntoAReadOnlyComboChangesNothing)
{
    combo->SetReadOnly(true);
    test::EditWindow::Focus(combo);
    QTest::keyClicks(combo, QStringLiteral("xyz"));
    QTest::keyClick(combo, Qt::Key_Backspace);
    QTest::keyClick(combo, Qt::Key_Delete);
    // Filling the clipboard first means a refused paste cannot be mistaken for a paste of nothing.
    QApplication::clipboard()->setText(QStringLiteral("pasted"));
    QTest::keyClick(combo, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(combo->currentText(), QStringLiteral("Item 1"));
    EXPECT_EQ(combo->ItemIndex(), 0);
    EXPECT_EQ(changes, 0);
}

TEST_F(ComboFixture, AWritableComboTakesTypingAndPasteAndSelectsTheNamedItem)
{
    // Auto-complete is off so the text stays exactly as typed and the index follows from the whole
    // text alone.
    combo->SetAutoComplete(false);
    test::EditWindow::Focus(combo);
    // Selecting all first makes the typing replace "Item 1" rather than add to it.
    combo->lineEdit()->selectAll();
    QTest::keyClicks(combo, QStringLiteral("item 7"));
    EXPECT_EQ(combo->currentText(), QStringLiteral("item 7"));
    // "item 7" names Item 7 without regard to letter case, so index 6 is selected while the typed
    // spelling stays shown.
    EXPECT_EQ(combo->ItemIndex(), 6);
    QTest::keyClick(combo, Qt::Key_X);
    EXPECT_EQ(combo->currentText(), QStringLiteral("item 7x"));
    // "item 7x" names no item, so nothing is selected.
    EXPECT_EQ(combo->ItemIndex(), -1);
    combo->lineEdit()->selectAll();
    QApplication::clipboard()->setText(QStringLiteral("Item 2"));
    QTest::keyClick(combo, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(combo->currentText(), QStringLiteral("Item 2"));
    // Each typed key may report a change, so the test checks only that some change was reported.
    EXPECT_GT(changes, 0);
}

TEST_F(ComboFixture, AutoCompleteFinishesTypedTextFromTheItemsInline)
{
    // Made editable from the start, and made editable after its list was made.
    for (const bool listFirst : {false, true}) {
        // Tags failures with the pass that failed, the fresh one or the switched one.
        SCOPED_TRACE(listFirst);
        if (listFirst) {
            combo->SetStyle(csDropDownList);
            // List() is called while the style is csDropDownList, so the list exists before the
            // switch to the editable csDropDown.
            combo->List();
            combo->SetStyle(csDropDown);
        }
        // Replaces the fixture's ten items on each pass. "b" alone fits both Banana and Blueberry,
        // so "bl" must complete to the second.
        combo->SetItems({QStringLiteral("Apple"), QStringLiteral("Banana"), QStringLiteral("Blueberry")});
        test::EditWindow::Focus(combo);
        combo->lineEdit()->selectAll();
        QTest::keyClicks(combo, QStringLiteral("bl"));
        EXPECT_EQ(combo->currentText(), QStringLiteral("blueberry")) << "what was typed, then the rest of the item";
        // The completed tail is left selected, so the next key replaces it instead of adding to
        // it.
        EXPECT_EQ(combo->lineEdit()->selectedText(), QStringLiteral("ueberry"));

        combo->SetAutoComplete(false);
        combo->lineEdit()->selectAll();
        QTest::keyClicks(combo, QStringLiteral("ba"));
        // Without auto-complete the same kind of prefix is left as typed.
        EXPECT_EQ(combo->currentText(), QStringLiteral("ba"));
        combo->SetAutoComplete(true);
        combo->lineEdit()->selectAll();
        QTest::keyClicks(combo, QStringLiteral("ba"));
        EXPECT_EQ(combo->currentText(), QStringLiteral("banana"));
    }
}

TEST_F(ComboFixture, CodeSelectionsAreKeptByTheReadOnlySnapBack)
{
    // With ItemIndexChange on, the change handling used to put the old item back at once.
    combo->SetReadOnly(true);
    combo->SetItemIndexChange(true);
    // Read-only does not stop code from selecting: index 5 is kept and, with ItemIndexChange on,
    // OnChange runs once.
    combo->SetItemIndex(5);
    EXPECT_EQ(combo->ItemIndex(), 5);
    EXPECT_EQ(changes, 1);

    // Without it, the user's next key restored a stale selection.
    combo->SetItemIndexChange(false);
    combo->SetItemIndex(2);
    // Down is undone back to index 2, the last selection made in code, not the 5 chosen earlier.
    Press(Qt::Key_Down);
    EXPECT_EQ(combo->ItemIndex(), 2);
    // Qt's own selection calls count as code too.
    combo->setCurrentIndex(7);
    Press(Qt::Key_Up);
    // A selection made through Qt's setCurrentIndex is likewise what Up snaps back to.
    EXPECT_EQ(combo->ItemIndex(), 7);
}

// SetItemIndex called from code runs OnChange only when ItemIndexChange is on. The index steps
// from 0 to 1, then from 1 to 2, so each case is a real change.
TEST_F(ComboFixture, ItemIndexChangeDecidesWhetherCodeRunsOnChange)
{
    const struct {
        bool itemIndexChange;
        int changes;
    } cases[] = {{false, 0}, {true, 1}};
    for (const auto& c : cases) {
        // Reset per case so each count covers only its own SetItemIndex.
        changes = 0;
        combo->SetItemIndexChange(c.itemIndexChange);
        combo->SetItemIndex(combo->ItemIndex() + 1);
        EXPECT_EQ(changes, c.changes) << c.itemIndexChange;
    }
}

TEST_F(ComboFixture, AnIndexOutOfRangeSelectsNone)
{
    // With ten items the valid indexes are 0 to 9: 10 is one past the end, 99 is far past it and
    // -2 is below the -1 that means none.
    for (const int index : {10, 99, -2}) {
        // Selecting 3 first shows that the -1 comes from the bad index and not from an earlier
        // selection.
        combo->SetItemIndex(3);
        combo->SetItemIndex(index);
        EXPECT_EQ(combo->ItemIndex(), -1) << index;
    }
}

// SetText matches items without regard to letter case: "ITEM 5" selects index 4, yet Text keeps
// the given spelling. Unmatched text clears the selection but is still shown, and neither call
// runs OnChange.
TEST_F(ComboFixture, TextSelectsTheItemItNamesOrShowsItWithNone)
{
    combo->SetText(QStringLiteral("ITEM 5"));
    EXPECT_EQ(combo->ItemIndex(), 4);
    EXPECT_EQ(combo->Text(), QStringLiteral("ITEM 5"));
    combo->SetText(QStringLiteral("Something else"));
    EXPECT_EQ(combo->ItemIndex(), -1);
    EXPECT_EQ(combo->Text(), QStringLiteral("Something else"));
    EXPECT_EQ(changes, 0);
}

TEST_F(ComboFixture, EnterMovesToTheNextControl)
{
    // GlobalEnterAsTab is on at this point, so Return passes focus to the line edit added after
    // the combo.
    Press(Qt::Key_Return);
    EXPECT_TRUE(after->hasFocus());
    // enterAsTab holds GlobalEnterAsTab at false while it is in scope. Press refocuses the combo
    // first, so focus staying there shows that Return did nothing.
    const TOrvScopedValue enterAsTab(GlobalEnterAsTab, false);
    Press(Qt::Key_Return);
    EXPECT_TRUE(combo->hasFocus());
}

TEST_F(ComboFixture, TheAutoWidthListFitsItsWidestItemAndTheScrollBar)
{
    // Grows a run of W's until it is at least 200 pixels wide, wider than the 145 pixel combo, so
    // only auto width can make the list fit it.
    QString wide = QStringLiteral("W");
    while (combo->fontMetrics().horizontalAdvance(wide) < 200)
        wide += u'W';
    const int textWidth = combo->fontMetrics().horizontalAdvance(wide);
    const struct {
        int items;
        bool scrollBar;
    } cases[] = {{5, false}, {12, true}};
    // With the wide string as the last item, five items fit without a scroll bar and twelve need
    // one.
    for (const auto& c : cases) {
        QStringList items = Items(c.items - 1);
        items << wide;
        combo->SetItems(items);
        combo->resize(145, combo->height());
        combo->SetDropDownAutoWidth(true);
        combo->showPopup();
        // For example, a 203 pixel string and a 16 pixel scroll bar make the twelve-item list at
        // least 227 wide and the five-item list at least 211.
        const int expected = textWidth + 8 + (c.scrollBar ? combo->ScrollBarWidth() : 0);
        EXPECT_GE(combo->view()->window()->width(), expected) << c.items;
        EXPECT_EQ(combo->ScrollBarNeeded(), c.scrollBar);
        combo->hidePopup();
        // Lets the closed popup settle before the next case opens it again.
        QApplication::processEvents();
    }
    combo->SetDropDownAutoWidth(false);
    // With auto width off, the set width becomes the lower bound instead.
    combo->SetDropDownWidth(300);
    combo->showPopup();
    EXPECT_GE(combo->view()->window()->width(), 300);
    combo->hidePopup();
}

TEST_F(ComboFixture, TheListStaysWithinTheScreenHoweverLargeItsRowsAndCount)
{
    // Six hundred rows, a count of 65535 and rows up to 100000 pixels high ask for far more than
    // any screen: 600 rows of 5000 is 3,000,000 pixels. The popup must still fit the available
    // height.
    combo->SetItems(Items(600));
    combo->SetDropDownCount(65535);
    const int screenHeight = combo->screen()->availableGeometry().height();
    for (const int itemHeight : {1, 5000, 100000}) {
        combo->SetItemHeight(itemHeight);
        combo->showPopup();
        EXPECT_LE(combo->view()->window()->height(), screenHeight) << itemHeight;
        combo->hidePopup();
        QApplication::processEvents();
    }
    // Only the popup is limited; the property itself is not clamped.
    EXPECT_EQ(combo->DropDownCount(), 65535) << "the property keeps what was set";
}

// The UI control's colours apply even with eutColorSet excluded from the usage, and read-only
// switches to its read-only colour.
TEST_F(ComboFixture, AUIControlsColoursApplyWhateverItsUsage)
{
    TOrvUICtrl ui;
    // The colour int holds red in its low byte, as the Base check shows: 0x00336699 reads as red
    // 0x99, green 0x66 and blue 0x33.
    ui.ColorSet()->SetRWColor(0x00336699);
    ui.ColorSet()->SetRWFontColor(0x00FFFFFF);
    TOrvUIUsageTypes usage = TOrvUIUsageTypes::All();
    usage.Exclude(eutColorSet);
    combo->SetUIUsage(usage);
    combo->SetUICtrl(&ui);
    EXPECT_EQ(combo->Color(), 0x00336699);
    EXPECT_EQ(combo->palette().color(QPalette::Base), QColor(0x99, 0x66, 0x33));
    EXPECT_EQ(combo->palette().color(QPalette::Text), QColor(Qt::white));
    combo->SetReadOnly(true);
    EXPECT_EQ(combo->Color(), ui.ColorSet()->ROColor());
}

// itemIndexChanged fires once for each real change, whether from code or from a key, and not at
// all for a read-only pick that is undone.
TEST_F(ComboFixture, TheValueSignalFiresOncePerChangeAndNotForAReadOnlyPick)
{
    QSignalSpy spy(combo, &TOrvCustomComboBox::itemIndexChanged);
    QSignalSpy changed(combo, &TOrvCustomComboBox::changed);
    combo->SetItemIndex(2);
    // ASSERT stops the test before takeFirst could run on an empty spy.
    ASSERT_EQ(spy.size(), 1);
    EXPECT_EQ(spy.takeFirst().at(0).toInt(), 2);
    Press(Qt::Key_Down);
    ASSERT_EQ(spy.size(), 1);
    EXPECT_EQ(spy.takeFirst().at(0).toInt(), 3);
    combo->SetReadOnly(true);
    Press(Qt::Key_Down);
    // The read-only pick is undone, so no new index is emitted.
    EXPECT_EQ(spy.size(), 0);
    // changed is counted apart from itemIndexChanged and reaches two over the whole sequence.
    EXPECT_EQ(changed.size(), 2);
    // Generic Qt consumers such as QDataWidgetMapper bind to the user property, so they see
    // ItemIndex.
    EXPECT_EQ(combo->metaObject()->userProperty().name(), QByteArray("ItemIndex"));
}

TEST_F(ComboFixture, AFailingHandlerIsReportedNotPassedToQt)
{
    // Replaces the fixture's counter with a handler that throws on every change.
    combo->OnChange = [](QObject*) { throw std::runtime_error("handler failed"); };
    test::EditWindow::Focus(combo);
    QString shown;
    // The zero-delay timer runs the next time events are processed. By then the reporting box is
    // expected to be the active modal widget, and accepting it lets the key click return.
    QTimer::singleShot(0, [&] {
        if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
            shown = box->text();
            box->accept();
        }
    });
    QTest::keyClick(combo, Qt::Key_Down);
    // The box shows the exception's message text, and the Down move to index 1 still stands.
    EXPECT_EQ(shown, QStringLiteral("handler failed"));
    EXPECT_EQ(combo->ItemIndex(), 1);
}

TEST_F(ComboFixture, AssistiveTechnologyReadsTheBuddysNameAndTheShownText)
{
    // The ampersand marks a mnemonic, so the accessible name read from the label is "Choice:"
    // without it. The label is a child of the window and goes with it.
    auto* label = new QLabel(QStringLiteral("&Choice:"), &fWindow.Window());
    label->setBuddy(combo);
    combo->SetItemIndex(4);
    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(combo);
    ASSERT_NE(accessible, nullptr);
    // On Linux assistive technology names a combo box by its label relation.
    const auto labels = accessible->relations(QAccessible::Label);
    ASSERT_EQ(labels.size(), 1);
    EXPECT_EQ(labels.first().first->text(QAccessible::Name), QStringLiteral("Choice:"));
    EXPECT_EQ(accessible->text(QAccessible::Value), QStringLiteral("Item 5"));
}

/// Counts its fillings.
class CountingCombo : public TOrvCustomComboBox {
public:
    using TOrvCustomComboBox::TOrvCustomComboBox;
    // Counts FillItems calls, so the test can tell when and how often items are filled.
    int fills = 0;

protected:
    // Each fill replaces the items with two, so count() is 2 after any number of fills.
    void FillItems() override
    {
        ++fills;
        ReplaceItems({QStringLiteral("a"), QStringLiteral("b")});
    }
};

TEST(ComboItems, AreFilledOnceOnFirstShowingOrAfterLoading)
{
    QWidget window;
    auto* shown = new CountingCombo(&window);
    auto* loaded = new CountingCombo;
    // BeginLoad runs before the parent is set, so parenting during loading does not fill; EndLoad
    // then fills once.
    loaded->BeginLoad();
    loaded->setParent(&window);
    EXPECT_EQ(loaded->fills, 0);
    loaded->EndLoad();
    EXPECT_EQ(loaded->fills, 1);
    // A combo created outside loading has not filled yet; its first showing fills it.
    EXPECT_EQ(shown->fills, 0);
    window.show();
    QApplication::processEvents();
    // Hiding and showing again must neither fill a second time nor refill the loaded combo.
    window.hide();
    window.show();
    QApplication::processEvents();
    EXPECT_EQ(shown->fills, 1);
    EXPECT_EQ(loaded->fills, 1);
    EXPECT_EQ(shown->count(), 2);
}

// Qt's list is six widgets; a combo box makes it when it is first opened, painted by the
// control whatever state it is made in, and a painter the program set stays.
TEST(ComboList, IsMadeWhenFirstOpenedAndPaintedByTheControl)
{
    // Each style gets its own window. No list view exists before the first showPopup, and once
    // made, its rows take the 40 pixel item height and its scroll bar appears as needed.
    for (const TOrvComboStyle style : {csDropDown, csDropDownList, csOwnerDrawFixed}) {
        test::EditWindow window;
        auto* combo = window.Add(new TOrvComboBox(nullptr, style));
        combo->SetItems(Items(3));
        combo->SetItemHeight(40);
        window.Show();
        EXPECT_EQ(combo->findChild<QAbstractItemView*>(), nullptr) << int(style);
        combo->showPopup();
        EXPECT_EQ(combo->view()->sizeHintForRow(0), 40) << int(style);
        EXPECT_EQ(combo->view()->verticalScrollBarPolicy(), Qt::ScrollBarAsNeeded) << int(style);
        combo->hidePopup();
    }
    test::EditWindow window;
    auto* combo = window.Add(new TOrvComboBox);
    auto* own = new QStyledItemDelegate(combo);
    // A delegate the program sets before the first showing is still the view's delegate after
    // opening.
    combo->view()->setItemDelegate(own);
    window.Show();
    combo->showPopup();
    EXPECT_EQ(combo->view()->itemDelegate(), own);
    combo->hidePopup();
}

// A font set before the list is made still sizes the box and reaches the list.
TEST(ComboList, TakesAFontSetBeforeItIsMade)
{
    // The font grows to a 40 pixel height before any list exists. The size hint must grow by more
    // than 10 pixels at once, and the list made on opening takes the same size.
    for (const TOrvComboStyle style : {csDropDown, csDropDownList}) {
        test::EditWindow window;
        auto* combo = window.Add(new TOrvComboBox(nullptr, style));
        combo->SetItems(Items(3));
        window.Show();
        const QSize small = combo->sizeHint();
        QFont large = combo->font();
        large.setPixelSize(40);
        combo->setFont(large);
        EXPECT_EQ(combo->findChild<QAbstractItemView*>(), nullptr) << int(style);
        EXPECT_GT(combo->sizeHint().height(), small.height() + 10) << int(style);
        combo->showPopup();
        EXPECT_EQ(combo->view()->font().pixelSize(), 40) << int(style);
        combo->hidePopup();
    }
}

// A list made as a list is the list a drop-down combo box becomes when switched to one.
TEST(ComboStyle, AListMadeAsAListIsTheSwitchedOne)
{
    test::EditWindow window;
    auto* made = window.Add(new TOrvComboBox(nullptr, csDropDownList));
    auto* switched = window.Add(new TOrvComboBox);
    // switched starts in the default csDropDown style and is turned into a list.
    switched->SetStyle(csDropDownList);
    for (TOrvComboBox* combo : {made, switched}) {
        combo->SetItems(Items(30));
        combo->SetItemIndex(2);
        // Both get the same items, index and width, so their images can be compared pixel for
        // pixel.
        combo->resize(120, combo->height());
    }
    window.Show();
    EXPECT_EQ(made->Style(), csDropDownList);
    EXPECT_FALSE(made->isEditable());
    EXPECT_EQ(made->lineEdit(), nullptr);
    EXPECT_EQ(made->Text(), u"Item 3");
    EXPECT_EQ(made->grab().toImage(), switched->grab().toImage());
    for (TOrvComboBox* combo : {made, switched})
        combo->showPopup();
    EXPECT_EQ(made->view()->verticalScrollBarPolicy(), switched->view()->verticalScrollBarPolicy());
    EXPECT_EQ(made->view()->isVisible(), switched->view()->isVisible());
    for (TOrvComboBox* combo : {made, switched})
        combo->hidePopup();
    // A combo made as a list gains a line edit when switched to csDropDown and keeps its text.
    made->SetStyle(csDropDown);
    EXPECT_NE(made->lineEdit(), nullptr) << "and it can still become editable";
    EXPECT_EQ(made->Text(), u"Item 3");
}

// A window of combo boxes in fixed places (a calculator's) opens without making their
// drop-down lists; a font given before a list is made reaches its size hint, its list and
// its rows as it does once the list is there (Qt's own path).
TEST(ComboList, IsMadeWhenNeededAndFollowsAFontGivenBefore)
{
    QWidget window;
    auto* late = new TOrvComboBox(&window, csDropDownList);
    // early is opened and closed before the font change, so its list already exists; late has none
    // until it is opened.
    auto* early = new TOrvComboBox(&window, csDropDownList);
    QFont big = late->font();
    // Tripling the point size makes both hints exceed a plain QComboBox's, as checked below.
    big.setPointSize(big.pointSize() * 3);
    for (TOrvComboBox* combo : {late, early}) {
        combo->SetItems(Items(5));
        combo->SetItemIndex(1);
    }
    late->setGeometry(0, 0, 150, 60);
    early->setGeometry(0, 70, 150, 60);
    early->showPopup();
    early->hidePopup();
    for (TOrvComboBox* combo : {late, early})
        combo->setFont(big);
    window.show();
    // Waits until the window is on screen before the hints are compared.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    // Showing the window did not make late's list.
    EXPECT_EQ(late->findChild<QAbstractItemView*>(), nullptr);
    EXPECT_EQ(late->sizeHint(), early->sizeHint());
    EXPECT_EQ(late->minimumSizeHint(), early->minimumSizeHint());
    EXPECT_GT(late->sizeHint().height(), QComboBox().sizeHint().height());
    // One list open at a time, as a user opens them.
    const auto opened = [](TOrvComboBox* combo) {
        combo->showPopup();
        QApplication::processEvents(); // the list lays its rows out
        const QAbstractItemView* list = combo->view();
        const auto shown = std::make_tuple(list->font(), list->visualRect(combo->model()->index(0, 0)).size(),
                                           list->window()->size());
        combo->hidePopup();
        QApplication::processEvents();
        return shown;
    };
    // opened returns the list's font, the first row's size and the popup window's size, and closes
    // the popup again so that only one is ever open.
    const auto lateList = opened(late);
    ASSERT_NE(late->findChild<QAbstractItemView*>(), nullptr);
    EXPECT_EQ(std::get<0>(lateList), big);
    // The first row is taller than the big font's line height, so the rows follow the font too.
    EXPECT_GT(std::get<1>(lateList).height(), QFontMetrics(big).height());
    // late, whose list is made only now, must open exactly as early's does.
    EXPECT_EQ(lateList, opened(early));
}

} // namespace
} // namespace orv
