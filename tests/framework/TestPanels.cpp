/*
 * Checks the button panels: a TOrvEditBtnPanel that holds one inner edit beside a column of
 * TOrvPanelButton. TTestPanel builds either an up/down pair or a single button and records every
 * click. The fixture places a QLineEdit first in tab order, then a pair panel and a single panel,
 * in an active window. Tests cover layout arithmetic, focus and keys passing from the edit to the
 * panel's handlers, edit operations, load-time silence, UI-control attachment, button press,
 * repeat and release, and accessibility. Some tests also grab pixels and compare them against a
 * native QToolButton, or against an edit painted on its own.
 */
#include <orvkit/framework/OrvkitEditBtnPanel.h>

#include <orvkit/framework/OrvkitGlyphs.h>

#include "support/PanelButtons.h"

#include <QAccessible>
#include <QBackingStore>
#include <QLineEdit>
#include <QTest>
#include <QToolButton>
#include <gtest/gtest.h>
#include <memory>

namespace orv {
namespace {

/// The two families of button panel: an up/down pair 16 wide beside a 71-pixel edit,
/// and one 21-pixel button beside a 66-pixel edit.
class TTestPanel : public TOrvEditBtnPanel {
public:
    // Both families are 87 wide: 71 + 16 for the pair and 66 + 21 for the single button.
    TTestPanel(QWidget* parent, bool pair)
        : TOrvEditBtnPanel(parent, &MakeInnerEdit<TOrvBaseEdit>, pair ? 71 : 66, pair ? 16 : 21)
    {
        // A pair adds both glyphs; a single panel stops after the first.
        for (const char* glyph : {"UPGLYPH", "DOWNGLYPH"}) {
            TOrvPanelButton& button = AddButton(QString::fromLatin1(glyph));
            button.setIcon(GlyphBitmap(QString::fromLatin1(glyph)));
            // Records which button clicked. The capture of this and of the button relies on both
            // living as long as the panel.
            button.OnClick = [this, &button] { clicked.push_back(&button); };
            if (!pair)
                break;
        }
    }
    std::vector<const TOrvPanelButton*> clicked;
    QRect EditRect() const { return Edit()->geometry(); }
    QRect ButtonRect(int i) const { return Buttons()[i]->geometry(); }
};

class PanelTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        window.resize(400, 200);
        // Created first, so Tab from it goes to the pair panel.
        other = new QLineEdit(&window);
        other->move(0, 100);
        spin = new TTestPanel(&window, true);
        single = new TTestPanel(&window, false);
        single->move(0, 40);
        window.show();
        window.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    }
    QWidget window;
    QLineEdit* other = nullptr;
    TTestPanel* spin = nullptr;
    TTestPanel* single = nullptr;
};

TEST_F(PanelTest, LayoutOfBothFamilies)
{
    // AutoSize: as high as the edit wants to be in its font.
    const int h = spin->Edit()->sizeHint().height();
    EXPECT_EQ(spin->size(), QSize(87, h));
    EXPECT_EQ(spin->EditRect(), QRect(0, 0, 71, h));
    // The up button gets the odd pixel. With h = 21, it is 11 high and the down button starts at y
    // = 11 with a height of 10.
    EXPECT_EQ(spin->ButtonRect(0), QRect(71, 0, 16, h - h / 2)); // up takes the odd pixel
    EXPECT_EQ(spin->ButtonRect(1), QRect(71, h - h / 2, 16, h / 2));
    EXPECT_EQ(single->size(), QSize(87, h));
    EXPECT_EQ(single->ButtonRect(0), QRect(66, 0, 21, h));

    spin->resize(87, 40);
    // AutoSize puts the height back to the edit's own height even after a resize to 40.
    EXPECT_EQ(spin->height(), h) << "AutoSize keeps the edit's height";
    spin->Edit()->SetAutoSize(false);
    spin->resize(120, 30);
    // The buttons keep their width of 16, so the edit gets 120 - 16 = 104, and the height of 30
    // splits into 15 and 15.
    EXPECT_EQ(spin->EditRect(), QRect(0, 0, 104, 30));
    EXPECT_EQ(spin->ButtonRect(0), QRect(104, 0, 16, 15));
    EXPECT_EQ(spin->ButtonRect(1), QRect(104, 15, 16, 15));

    // A hidden button leaves its room empty.
    single->SetHideButton(true);
    EXPECT_FALSE(single->Buttons()[0]->isVisible());
    // A hidden button keeps its room, so the edit stays 66 wide.
    EXPECT_EQ(single->EditRect().width(), 66);
}

TEST_F(PanelTest, RightAndBottomMoveWithoutResizing)
{
    spin->SetRight(300);
    spin->SetBottom(90);
    const int h = spin->height();
    // The width and height are kept: left = 300 - 87 = 213 and top = 90 - h.
    EXPECT_EQ(spin->geometry(), QRect(213, 90 - h, 87, h));
    EXPECT_EQ(spin->Right(), 300);
}

TEST_F(PanelTest, FocusGoesToTheEditAndItsEventsBecomeThePanels)
{
    int changes = 0, enters = 0, exits = 0, keys = 0;
    QObject* sender = nullptr;
    spin->OnChange = [&](QObject* s) { ++changes; sender = s; };
    spin->OnEnter = [&](QObject*) { ++enters; };
    spin->OnExit = [&](QObject*) { ++exits; };
    spin->OnKeyPress = [&](QObject*, QChar&) { ++keys; };
    other->setFocus();
    QTest::keyClick(other, Qt::Key_Tab);
    // Tab enters the panel through its edit, and this counts as one OnEnter on the panel.
    EXPECT_TRUE(spin->Edit()->hasFocus());
    EXPECT_EQ(enters, 1);
    QTest::keyClicks(spin->Edit(), "12");
    EXPECT_EQ(spin->Text(), u"12");
    // Each typed key fires OnKeyPress and OnChange once, with the panel, not the edit, as the
    // sender.
    EXPECT_EQ(keys, 2);
    EXPECT_EQ(changes, 2);
    EXPECT_EQ(sender, spin);
    other->setFocus();
    EXPECT_EQ(exits, 1);

    // Focusing the panel passes the focus to its edit.
    spin->setFocus();
    EXPECT_TRUE(spin->Edit()->hasFocus());
}

TEST_F(PanelTest, KeysTheEditLeavesAloneReachThePanelsHandlersOnce)
{
    int downs = 0, raw = 0, ups = 0;
    spin->OnKeyDown = [&](QObject*, uint16_t&, TShiftState) { ++downs; };
    spin->OnCNKeyDown = [&](QObject*, uint16_t&, TShiftState) { ++raw; };
    spin->OnKeyUp = [&](QObject* s, uint16_t&, TShiftState) {
        EXPECT_EQ(s, spin);
        ++ups;
    };
    spin->Edit()->setFocus();
    // The native edit ignores PageDown, so the key reaches each of the panel's handlers exactly
    // once.
    QTest::keyClick(spin->Edit(), Qt::Key_PageDown); // the native edit ignores it
    EXPECT_EQ(downs, 1);
    EXPECT_EQ(raw, 1);
    EXPECT_EQ(ups, 1);
}

TEST_F(PanelTest, EditOperationsReachTheEdit)
{
    spin->SetText(QStringLiteral("12345"));
    spin->SetSelStart(1);
    spin->SetSelLength(3);
    EXPECT_EQ(spin->SelText(), u"234");
    QChar buffer[3];
    // The buffer holds 3 characters, so only "23" of "234" fits beside the terminator, and 2 is
    // returned.
    EXPECT_EQ(spin->GetSelTextBuf(buffer, 3), 2); // room for two and the terminator
    EXPECT_EQ(QString(buffer, 2), u"23");
    EXPECT_EQ(buffer[2], QChar());
    // A null buffer copies nothing and returns 0.
    EXPECT_EQ(spin->GetSelTextBuf(nullptr, 5), 0);
    // Replaces the selected "234" with "x", leaving "1x5".
    spin->SetSelTextBuf(QStringLiteral("x"));
    EXPECT_EQ(spin->Text(), u"1x5");
    spin->SetModified(true);
    // ClearUndo keeps both the text and the modified flag; it only empties the undo history.
    spin->ClearUndo();
    EXPECT_EQ(spin->Text(), u"1x5");
    EXPECT_TRUE(spin->Modified());
    spin->Undo(); // nothing left to undo
    EXPECT_EQ(spin->Text(), u"1x5");
    spin->Clear();
    EXPECT_EQ(spin->Text(), u"");

    // The plain base has no edit: everything is empty, and Text is the caption.
    TOrvCustomBtnPanel plain;
    // The plain base has no edit: Text is the caption, there is no colour set and there is no
    // selection.
    EXPECT_EQ(plain.Text(), u" ");
    EXPECT_EQ(plain.ColorSet(), nullptr);
    EXPECT_EQ(plain.SelLength(), 0);
}

TEST_F(PanelTest, RelaysAreSilentWhileLoading)
{
    int nullChanges = 0, colorChanges = 0;
    spin->OnNullChange = [&](QObject*) { ++nullChanges; };
    spin->OnColorSetChange = [&](QObject*) { ++colorChanges; };
    spin->Edit()->SetNull(true);
    EXPECT_EQ(nullChanges, 1);
    // Between BeginLoad and EndLoad, the relayed events are dropped, and EndLoad does not report
    // them afterwards.
    spin->BeginLoad();
    spin->Edit()->SetNull(false);
    spin->EndLoad();
    EXPECT_EQ(nullChanges, 1);
    TOrvEditColorSet set;
    set.SetFlatBtns(false);
    // The set is copied into the edit's own set, which then restyles the buttons.
    spin->SetColorSet(set);
    EXPECT_FALSE(spin->ColorSet()->FlatBtns()); // copied into the edit's own set
    EXPECT_NE(spin->ColorSet(), &set);
    EXPECT_FALSE(spin->Buttons()[0]->autoRaise());
}

TEST_F(PanelTest, UIControlStylesPanelEditAndButtons)
{
    auto ui = std::make_unique<TOrvUICtrl>();
    ui->ColorSet()->SetFlatBtns(false);
    // Attaching the panel also attaches its edit, and both count as attached to the control.
    spin->SetUICtrl(ui.get());
    EXPECT_EQ(spin->Edit()->UICtrl(), ui.get());
    EXPECT_TRUE(ui->IsAttached(spin));
    EXPECT_TRUE(ui->IsAttached(spin->Edit()));
    EXPECT_FALSE(spin->Buttons()[0]->autoRaise());
    // A later change to the control's set restyles the buttons already attached.
    ui->ColorSet()->SetFlatBtns(true); // a change of the set restyles what is attached
    EXPECT_TRUE(spin->Buttons()[1]->autoRaise());

    // The panel's usage is passed on to its edit.
    spin->SetUIUsage(TOrvUIUsageTypes{eutNavigation});
    EXPECT_EQ(spin->Edit()->UIUsage(), TOrvUIUsageTypes{eutNavigation});
    // Destroying the control detaches the panel and its edit alike.
    ui.reset();
    EXPECT_EQ(spin->UICtrl(), nullptr);
    EXPECT_EQ(spin->Edit()->UICtrl(), nullptr);
}

TEST_F(PanelTest, DestroyingAFocusedPanelReachesNoHandler)
{
    bool exited = false;
    spin->OnExit = [&](QObject*) { exited = true; };
    spin->Edit()->setFocus();
    // Destroying the panel while its edit has focus must not reach OnExit.
    delete spin;
    spin = nullptr;
    EXPECT_FALSE(exited);
}

using test::ClickButton;
using test::PressButton;
using test::ReleaseButton;

TEST_F(PanelTest, AButtonClicksOnReleaseOverItAndRepeatsWhileHeld)
{
    TOrvPanelButton* up = spin->Buttons()[0].get();
    up->SetRepeatable(true);
    up->SetInterval(50);
    // Presses without releasing. The first repeat comes only after the interval of 50 ms.
    PressButton(up);
    EXPECT_TRUE(up->isDown());
    EXPECT_TRUE(spin->clicked.empty()) << "nothing before the first interval";
    // Waits up to 5 seconds for the repeats to produce at least two clicks.
    QTRY_VERIFY_WITH_TIMEOUT(spin->clicked.size() >= 2, 5000);
    // Moved off, it looks released and stops repeating until it is back.
    QTest::mouseMove(spin, spin->Edit()->geometry().center());
    EXPECT_FALSE(up->isDown());
    const size_t off = spin->clicked.size();
    QTest::qWait(150);
    EXPECT_EQ(spin->clicked.size(), off);
    QTest::mouseMove(spin, up->geometry().center());
    EXPECT_TRUE(up->isDown());
    ReleaseButton(up);
    EXPECT_FALSE(up->isDown());
    EXPECT_GT(spin->clicked.size(), off) << "and once more on release";
    const size_t released = spin->clicked.size();
    QTest::qWait(150);
    EXPECT_EQ(spin->clicked.size(), released);

    // Released away from it: no click at all.
    spin->clicked.clear();
    TOrvPanelButton* down = spin->Buttons()[1].get();
    PressButton(down);
    QTest::mouseMove(spin, spin->Edit()->geometry().center());
    // A release away from the button gives no click.
    QTest::mouseRelease(spin, Qt::LeftButton, {}, spin->Edit()->geometry().center());
    EXPECT_TRUE(spin->clicked.empty());
    ClickButton(down);
    ASSERT_EQ(spin->clicked.size(), 1u);
    EXPECT_EQ(spin->clicked[0], down);
}

TEST_F(PanelTest, OnlyAnEnabledShownButtonTakesTheLeftButton)
{
    int panelPresses = 0;
    spin->OnMouseDown = [&](QObject* sender, Qt::MouseButton, TShiftState, int, int) {
        EXPECT_EQ(sender, spin);
        ++panelPresses;
    };
    TOrvPanelButton* up = spin->Buttons()[0].get();
    // A right click does not press the button and goes to the panel's OnMouseDown instead.
    ClickButton(up, Qt::RightButton);
    EXPECT_EQ(panelPresses, 1) << "other mouse buttons reach the panel's handlers";
    up->setEnabled(false);
    // A disabled button ignores both a mouse click and click().
    ClickButton(up);
    up->click();
    EXPECT_FALSE(up->isEnabled());
    up->setEnabled(true);
    // Disabling the panel disables its buttons too.
    spin->setEnabled(false);
    EXPECT_FALSE(up->isEnabled()) << "a disabled panel disables its buttons";
    up->click();
    spin->setEnabled(true);
    // A hidden button ignores clicks, so none are recorded until it is shown again.
    spin->SetHideButton(true);
    ClickButton(up);
    EXPECT_TRUE(spin->clicked.empty());
    spin->SetHideButton(false);
    ClickButton(up);
    EXPECT_EQ(spin->clicked.size(), 1u);

    // Disabled while held, a repeating button lets go.
    up->SetRepeatable(true);
    up->SetInterval(20);
    PressButton(up);
    // Disabling a held repeating button releases it. The timed wait shows that no repeat fires,
    // and the later release adds no click.
    up->setEnabled(false);
    QTest::qWait(100);
    EXPECT_FALSE(up->isDown());
    up->setEnabled(true);
    ReleaseButton(up);
    EXPECT_EQ(spin->clicked.size(), 1u);
}

/// The panel's buttons against a tool button given the same icon, size, palette and state.
TEST_F(PanelTest, ButtonsLookLikeToolButtons)
{
    struct TLook {
        const char* name;
        bool flat, enabled, down, hot;
    };
    const TLook looks[] = {
        {"raised", false, true, false, false}, {"flat", true, true, false, false},
        {"flat, hot", true, true, false, true}, {"down", false, true, true, false},
        {"disabled", false, false, false, false}, {"flat, disabled", true, false, false, false},
    };
    TOrvPanelButton* up = spin->Buttons()[0].get();
    QToolButton native(&window);
    native.setIcon(up->icon());
    native.setIconSize(up->iconSize());
    native.setGeometry(200, 0, up->geometry().width(), up->geometry().height());
    native.show();
    for (const TLook& look : looks) {
        // Each look is applied to both buttons. Ours is pressed or hovered with real mouse events;
        // the tool button has its state set directly.
        up->setAutoRaise(look.flat);
        native.setAutoRaise(look.flat);
        up->setEnabled(look.enabled);
        native.setEnabled(look.enabled);
        native.setDown(look.down);
        native.setAttribute(Qt::WA_UnderMouse, look.hot || look.down); // pressed where the mouse is
        if (look.down)
            PressButton(up);
        if (look.hot)
            QTest::mouseMove(spin, up->geometry().center());
        const QImage ours = spin->grab(up->geometry()).toImage().convertToFormat(QImage::Format_ARGB32);
        const QImage theirs = native.grab().toImage().convertToFormat(QImage::Format_ARGB32);
        EXPECT_EQ(ours, theirs) << look.name;
        if (look.down)
            ReleaseButton(up);
        // Moves the mouse to a far corner so no hot state carries over into the next look.
        QTest::mouseMove(&window, QPoint(390, 190));
    }
}

// The panel draws its edit's frame and base under the edit, with the painter it paints its
// buttons with; the edit must look as an edit drawing them itself does, and keep them when
// it alone is repainted (a typed key, the cursor), also where it paints its own background.
TEST_F(PanelTest, TheEditLooksTheSameUnderItsPanelAsAlone)
{
    // The raster backing store is read directly to see what a partial repaint leaves in the
    // window.
    QImage* store = dynamic_cast<QImage*>(window.backingStore()->paintDevice());
    ASSERT_NE(store, nullptr);
    const auto argb = [](const QPixmap& pixmap) { return pixmap.toImage().convertToFormat(QImage::Format_ARGB32); };
    TOrvBaseEdit* edit = spin->Edit();
    edit->SetText(QStringLiteral("12.50"));
    other->setFocus();

    QWidget host;
    TOrvBaseEdit alone(&host);
    alone.SetText(edit->Text());
    alone.resize(edit->size());
    host.resize(edit->size());
    // With no focus, the edit under its panel matches an edit painted alone in a bare host.
    EXPECT_EQ(argb(spin->grab(spin->EditRect())), argb(host.grab()));

    // Checked with and without the edit filling its own background.
    for (const bool opaque : {false, true}) {
        edit->setAutoFillBackground(opaque);
        edit->setFocus(); // the style draws a focused frame differently
        window.repaint();
        const QImage whole = store->copy(spin->geometry());
        // Repainting only the edit must leave the panel's region in the store unchanged.
        edit->repaint();
        EXPECT_EQ(store->copy(spin->geometry()), whole) << (opaque ? "opaque" : "plain");
        // Compares a 20 by 10 area inside the frame, offset by 2 pixels, between the edit grabbed
        // alone and the same area grabbed through the panel.
        EXPECT_EQ(argb(edit->grab()).copy(2, 2, 20, 10), argb(spin->grab(spin->EditRect())).copy(2, 2, 20, 10))
            << (opaque ? "opaque" : "plain") << ": the edit grabbed alone draws its own frame";
    }
}

// An inked glyph (an arrow) takes the palette's button text colour, so it reads on a dark
// face as the style's own arrows do; a disabled button's glyph is left to the style to grey.
TEST_F(PanelTest, InkedGlyphsTakeTheButtonText)
{
    TOrvPanelButton* up = spin->Buttons()[0].get();
    const auto pixelsOf = [&](const QColor& color) {
        const QImage image = spin->grab(up->geometry()).toImage().convertToFormat(QImage::Format_RGB32);
        int count = 0;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                count += image.pixelColor(x, y) == color;
        return count;
    };
    // The expected number of glyph pixels of a single colour, 25 in all.
    constexpr int kArrowPixels = 9 + 7 + 5 + 3 + 1;
    QPalette dark = spin->palette();
    dark.setColor(QPalette::Button, QColor(60, 60, 64));
    dark.setColor(QPalette::Window, QColor(45, 45, 48));
    const QColor ink(230, 230, 230);
    dark.setColor(QPalette::ButtonText, ink);
    // With a dark face and a light ButtonText, the plain glyph keeps its black pixels and none are
    // drawn in the ink colour.
    spin->setPalette(dark);
    EXPECT_EQ(pixelsOf(ink), 0);
    EXPECT_EQ(pixelsOf(Qt::black), kArrowPixels) << "a plain glyph is drawn as it is";
    // Inking moves all 25 glyph pixels from black to the ButtonText colour.
    up->SetInkGlyph(true);
    EXPECT_EQ(pixelsOf(ink), kArrowPixels);
    EXPECT_EQ(pixelsOf(Qt::black), 0);

    up->setEnabled(false);
    const QImage inkedDisabled = spin->grab(up->geometry()).toImage();
    up->SetInkGlyph(false);
    // When the button is disabled, the ink switch makes no difference to the grabbed image.
    EXPECT_EQ(spin->grab(up->geometry()).toImage(), inkedDisabled);
}

TEST_F(PanelTest, ButtonsAreNamedPressableAccessibleChildren)
{
    QAccessibleInterface* panel = QAccessible::queryAccessibleInterface(spin);
    ASSERT_NE(panel, nullptr);
    // Three children: the edit first, then the two buttons in order, so the down button is child
    // 2.
    ASSERT_EQ(panel->childCount(), 3);
    EXPECT_EQ(panel->child(0)->object(), spin->Edit());
    QAccessibleInterface* down = panel->child(2);
    EXPECT_EQ(down->text(QAccessible::Name), u"DOWNGLYPH");
    EXPECT_EQ(down->role(), QAccessible::Button);
    EXPECT_EQ(panel->indexOfChild(down), 2);
    EXPECT_EQ(down->parent(), panel);
    EXPECT_EQ(panel->childAt(down->rect().center().x(), down->rect().center().y()), down);
    // The press action clicks the button like a mouse click and is recorded once.
    down->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    ASSERT_EQ(spin->clicked.size(), 1u);
    EXPECT_EQ(spin->clicked[0], spin->Buttons()[1].get());
    spin->Buttons()[1]->setEnabled(false);
    // The disabled state is read from the button each time, so the interface obtained earlier
    // reflects it.
    EXPECT_TRUE(down->state().disabled);
}

} // namespace
} // namespace orv
