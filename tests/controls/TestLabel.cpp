/*
 * Tests for the label control: the free function AttachedPlace that computes where a label sits
 * beside a control, the live attachment that moves, reparents and releases the label as its
 * control changes, the buddy and accelerator link, hot tracking on mouse enter and leave, click
 * counting, auto-sizing, painting styles and colours, and the accessible name. The attachment
 * tests share TAttachedLabel, a shown window whose label has a fixed 40 by 13 size so positions
 * can be checked as exact numbers. Painting tests reparent the label into a temporary coloured
 * window through Drawn and look for exact pixel colours with HasColour.
 */
#include <orvkit/controls/OrvkitLabel.h>
#include <orvkit/core/OrvkitExceptions.h>
#include <orvkit/framework/OrvkitContrast.h>

#include <QAccessible>
#include <QApplication>
#include <QEnterEvent>
#include <QLineEdit>
#include <QSignalSpy>
#include <QTest>
#include <gtest/gtest.h>

#include <limits>
#include <memory>

namespace orv {
namespace {

TEST(LabelPlace, FollowsTheRulesForEverySideAndAlignment)
{
    // The control spans x 100 to 180 and y 50 to 71. For example, "left, top" gives x = 100 - 40 -
    // 2 = 58 and y = 50 + 2 = 52, and "bottom, centred with a margin" gives x = 100 + (80 - 40) /
    // 2 + 5 = 125 and y = 50 + 21 + 2 = 73.
    const QRect control(100, 50, 80, 21);
    const QSize label(40, 13);
    // Each row holds the side, horizontal alignment, vertical alignment, horizontal margin and
    // vertical margin, followed by the expected top-left corner of the label.
    const struct {
        const char* name;
        TOrvLabelAttachment attachment;
        QPoint place;
    } rows[] = {
        {"left, top", {elaLeft, elhLeft, elvTop, 2, 2}, {58, 52}},
        {"left, centred", {elaLeft, elhLeft, elvCenter, 2, 0}, {58, 54}},
        {"left, bottom", {elaLeft, elhLeft, elvBottom, 2, 0}, {58, 58}},
        {"left, centred with a margin", {elaLeft, elhLeft, elvCenter, 2, 3}, {58, 57}},
        {"right, top", {elaRight, elhLeft, elvTop, 3, 1}, {183, 51}},
        {"right, bottom", {elaRight, elhRight, elvBottom, 0, -1}, {180, 57}},
        {"top, left", {elaTop, elhLeft, elvTop, 2, 2}, {102, 35}},
        {"top, centred", {elaTop, elhCenter, elvTop, 0, 2}, {120, 35}},
        {"top, right", {elaTop, elhRight, elvTop, 0, 2}, {140, 35}},
        {"bottom, centred with a margin", {elaBottom, elhCenter, elvTop, 5, 2}, {125, 73}},
        {"bottom, right", {elaBottom, elhRight, elvCenter, 1, 0}, {141, 71}},
    };
    // The row name is streamed into each failure message so a broken case can be identified
    // without counting rows.
    for (const auto& row : rows)
        EXPECT_EQ(AttachedPlace(control, label, row.attachment), row.place) << row.name;
}

TEST(LabelPlace, CentringTruncatesTowardsZero)
{
    // (10 - 13) / 2 is -1 when truncated, -2 when floored.
    EXPECT_EQ(AttachedPlace({0, 100, 30, 10}, {20, 13}, {elaRight, elhLeft, elvCenter, 0, 0}).y(), 99);
    // (15 - 20) / 2 truncates to -2, so x = 100 - 2 = 98. Flooring would give -3 and x = 97.
    EXPECT_EQ(AttachedPlace({100, 0, 15, 10}, {20, 10}, {elaTop, elhCenter, elvTop, 0, 0}).x(), 98);
    // (21 - 12) / 2 truncates to 4, which is the same as the floored value for positive halves.
    // This row guards against rounding up to 5.
    EXPECT_EQ(AttachedPlace({0, 0, 21, 21}, {12, 12}, {elaLeft, elhLeft, elvCenter, 0, 0}).y(), 4);
}

// Margins of INT_MAX would overflow plain int arithmetic. The result must clamp to the range Qt
// widgets accept rather than wrapping around to the opposite side.
TEST(LabelPlace, ExtremeMarginsSaturate)
{
    // To the right: (QWIDGETSIZE_MAX - 5) + 10 + INT_MAX is far past the limit, so x stops at
    // QWIDGETSIZE_MAX.
    const QPoint far = AttachedPlace({QWIDGETSIZE_MAX - 5, 0, 10, 10}, {20, 10},
                                     {elaRight, elhLeft, elvTop, std::numeric_limits<int>::max(), 0});
    EXPECT_EQ(far.x(), QWIDGETSIZE_MAX);
    // Above: 0 - 10 - INT_MAX is far below the limit, so y stops at -QWIDGETSIZE_MAX.
    const QPoint near = AttachedPlace({0, 0, 10, 10}, {20, 10},
                                      {elaTop, elhLeft, elvTop, 0, std::numeric_limits<int>::max()});
    EXPECT_EQ(near.y(), -QWIDGETSIZE_MAX);
}

/// A shown window with an edit and a label of fixed size (13 pixels high) beside it.
struct TAttachedLabel {
    QWidget window;
    // The edit and the label are owned by window, so they are destroyed along with the fixture.
    QLineEdit* edit = new QLineEdit(&window);
    TOrvkitLabel* label = new TOrvkitLabel(QStringLiteral("&Name"), &window);

    TAttachedLabel()
    {
        window.resize(400, 300);
        edit->setGeometry(150, 100, 120, 21);
        // Auto-size is turned off so the 40 by 13 size set on the next line holds and does not
        // change with the caption.
        label->SetAutoSize(false);
        label->resize(40, 13);
        // The window is shown before attaching, so the label is placed while its control already
        // has its final geometry.
        window.show();
        label->SetAttachToControl(edit);
    }
};

TEST(LabelAttach, CentredBesideAnEditAfterTheAlignmentResetsTheMargin)
{
    TAttachedLabel t;
    // The default attachment places the label on the left with a 2 pixel gap and 2 pixels down
    // from the edit's top edge: 150 - 40 - 2 = 108 and 100 + 2 = 102.
    EXPECT_EQ(t.label->pos(), QPoint(150 - 40 - 2, 102));
    t.label->SetAttachAlignV(elvCenter);
    EXPECT_EQ(t.label->AttachMarginV(), 0);
    // Centring resets the vertical margin to 0, so y = 100 + (21 - 13) / 2 = 104.
    EXPECT_EQ(t.label->pos(), QPoint(150 - 40 - 2, 104));
    t.label->SetAttachAlignH(elhCenter);
    EXPECT_EQ(t.label->AttachMarginH(), 0);
    EXPECT_EQ(t.label->x(), 150 - 40);
    t.label->SetAttachType(elaBottom);
    // Below the edit, centred: x = 150 + 40 = 190 and y = 121. Changing the side keeps the margins
    // that were already reset to zero.
    EXPECT_EQ(t.label->pos(), QPoint(150 + (120 - 40) / 2, 100 + 21 + 0));
    t.label->SetAttachMarginV(6);
    // The new margin is added below the edit: 121 + 6 = 127.
    EXPECT_EQ(t.label->y(), 127);
}

TEST(LabelAttach, FollowsItsControlAndSnapsBack)
{
    TAttachedLabel t;
    t.label->SetAttachType(elaRight);
    t.edit->move(20, 40);
    // The label moves with its control. The 2 pixel gap and the 2 pixel vertical offset from the
    // default attachment are kept.
    EXPECT_EQ(t.label->pos(), QPoint(20 + 120 + 2, 42));
    t.edit->resize(200, 30);
    // With top alignment a taller edit does not move the label down. Only the new width, 200,
    // shifts x.
    EXPECT_EQ(t.label->pos(), QPoint(20 + 200 + 2, 42));
    t.label->move(5, 5);
    // A direct move of an attached label is undone, and the label snaps back beside its control.
    EXPECT_EQ(t.label->pos(), QPoint(222, 42));
    t.label->SetRight(390);
    // SetRight is also overridden by the attachment.
    EXPECT_EQ(t.label->pos(), QPoint(222, 42));
    t.label->SetAttachType(elaLeft);
    t.label->resize(60, 13);
    // On the left side the label's own width matters, so resizing the label to 60 moves it: 20 -
    // 60 - 2 = -42.
    EXPECT_EQ(t.label->pos(), QPoint(20 - 60 - 2, 42));
}

TEST(LabelAttach, TheControlIsTheBuddyAndTheAcceleratorFocusesIt)
{
    TAttachedLabel t;
    // A second edit is given the focus first, so the accelerator has to move the focus onto the
    // attached edit instead of finding it already there.
    QLineEdit other(&t.window);
    other.move(10, 250);
    other.show();
    EXPECT_EQ(t.label->buddy(), t.edit);
    EXPECT_EQ(t.label->FocusControl(), t.edit);
    t.window.activateWindow();
    // The Alt+N accelerator is only delivered to an active window, so the test stops here if the
    // window cannot be activated.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&t.window));
    other.setFocus();
    // Alt+N matches the "&N" in the caption "&Name".
    QTest::keyClick(&t.window, Qt::Key_N, Qt::AltModifier);
    EXPECT_TRUE(t.edit->hasFocus());
    // Without accelerators the "&" is a plain character and no key focuses the control.
    t.label->SetShowAccelChar(false);
    EXPECT_EQ(t.label->buddy(), nullptr);
    // FocusControl stays set even when the buddy is cleared. It follows the attachment, not the
    // accelerator.
    EXPECT_EQ(t.label->FocusControl(), t.edit);
    t.label->SetShowAccelChar(true);
    t.label->SetAttachToControl(nullptr);
    EXPECT_EQ(t.label->buddy(), nullptr);
    EXPECT_EQ(t.label->FocusControl(), nullptr);
}

TEST(LabelAttach, TheLabelLetsGoOfADestroyedControl)
{
    TAttachedLabel t;
    const QPoint place = t.label->pos();
    delete t.edit;
    // Deleting the control detaches the label at once. No dangling pointer is left in the
    // attachment, buddy or focus control.
    EXPECT_EQ(t.label->AttachToControl(), nullptr);
    EXPECT_EQ(t.label->FocusControl(), nullptr);
    EXPECT_EQ(t.label->buddy(), nullptr);
    EXPECT_EQ(t.label->pos(), place);
    t.label->move(7, 8);
    t.label->SetAttachType(elaTop);
    // Once detached, the label keeps its own position. Changing the side no longer moves it.
    EXPECT_EQ(t.label->pos(), QPoint(7, 8));
}

TEST(LabelAttach, TheLabelSharesItsControlsParent)
{
    QWidget window;
    window.resize(400, 300);
    auto* panel = new QWidget(&window);
    panel->setGeometry(0, 0, 300, 200);
    auto* edit = new QLineEdit(panel);
    edit->setGeometry(100, 50, 80, 21);
    window.show();
    // The label is created under window, while its future control lives inside panel.
    auto* label = new TOrvkitLabel(QStringLiteral("Caption"), &window);
    label->show();
    label->SetAttachToControl(edit);
    // Attaching moves the label under the control's parent. The label stays visible even though
    // reparenting would normally hide a widget.
    EXPECT_EQ(label->parentWidget(), panel);
    EXPECT_TRUE(label->isVisible());
    // geometry().right() is the last pixel column, so right() + 1 is the label's right edge, and
    // the gap to the edit's x is 2.
    EXPECT_EQ(label->geometry().right() + 1 + 2, 100);
    // The control moves to another parent: the label goes with it.
    edit->setParent(&window);
    edit->show();
    EXPECT_EQ(label->parentWidget(), &window);
    EXPECT_EQ(label->geometry().right() + 1 + 2, edit->x());
    // A control that becomes a window of its own is let go.
    edit->setParent(nullptr);
    EXPECT_EQ(label->AttachToControl(), nullptr);
    // After being released, the edit has no parent, so the test deletes it itself.
    delete edit;
}

TEST(LabelAttach, NoSideOfItselfOrOfAWindow)
{
    QWidget window;
    auto* label = new TOrvkitLabel(QStringLiteral("Caption"), &window);
    QLineEdit loose;
    // A label cannot attach to itself, to its own top-level window, or to a widget with no parent.
    // Each attempt throws and leaves the attachment empty.
    EXPECT_THROW(label->SetAttachToControl(label), Exception);
    EXPECT_THROW(label->SetAttachToControl(&window), Exception);
    EXPECT_THROW(label->SetAttachToControl(&loose), Exception);
    EXPECT_EQ(label->AttachToControl(), nullptr);
    // A refused attach does not reparent the label.
    EXPECT_EQ(label->parentWidget(), &window);
    // Through Qt's property system the refusal is a warning, and nothing changes.
    EXPECT_TRUE(label->setProperty("AttachToControl", QVariant::fromValue<QWidget*>(label)));
    EXPECT_EQ(label->AttachToControl(), nullptr);
}

void Enter(QWidget& widget)
{
    // Sending a synthetic enter event drives the hover logic without moving the real mouse cursor.
    // The position (1, 1) is inside any non-empty widget.
    QEnterEvent enter(QPointF(1, 1), QPointF(1, 1), widget.mapToGlobal(QPointF(1, 1)));
    QApplication::sendEvent(&widget, &enter);
}

void Leave(QWidget& widget)
{
    QEvent leave(QEvent::Leave);
    QApplication::sendEvent(&widget, &leave);
}

TEST(LabelHot, TheFontTakesTheHotColourAndUnderlineAndGetsThemBack)
{
    TOrvkitLabel label(QStringLiteral("Hot"), nullptr);
    // As shown by the Lines tests, a TColor keeps red in its lowest byte, and 0x00FF00 is plain
    // green.
    constexpr TColor kRed = 0x0000FF;
    label.SetFontColor(0x00FF00);
    label.SetHotColor(kRed);
    label.SetHotTrack(true);
    int entered = 0;
    int exited = 0;
    // Each callback counts only calls whose sender is this label, so the totals also check that
    // the label passes itself as the sender.
    label.OnMouseEnter = [&](QObject* sender) { entered += sender == &label; };
    label.OnMouseExit = [&](QObject* sender) { exited += sender == &label; };
    QSignalSpy enterSpy(&label, &TOrvCustomLabel::mouseEntered);
    QSignalSpy exitSpy(&label, &TOrvCustomLabel::mouseExited);
    Enter(label);
    EXPECT_TRUE(label.MouseOver());
    EXPECT_EQ(label.FontColor(), kRed);
    EXPECT_TRUE(label.font().underline());
    Leave(label);
    EXPECT_FALSE(label.MouseOver());
    // Leaving restores the font colour set before the hover and removes the underline the hover
    // added.
    EXPECT_EQ(label.FontColor(), 0x00FF00);
    EXPECT_FALSE(label.font().underline());
    EXPECT_EQ(entered, 1);
    EXPECT_EQ(exited, 1);
    // The callbacks and the signals fire once each per enter and once each per leave.
    EXPECT_EQ(enterSpy.count(), 1);
    EXPECT_EQ(exitSpy.count(), 1);

    // Without HotUnderline an underlined font loses its underline while hot.
    QFont underlined = label.font();
    underlined.setUnderline(true);
    label.setFont(underlined);
    // With HotUnderline off, the hot state forces the underline off even when the font was
    // underlined before.
    label.SetHotUnderline(false);
    Enter(label);
    EXPECT_FALSE(label.font().underline());
    // Switching hot tracking off while hot puts the font back at once.
    label.SetHotTrack(false);
    // Turning hot tracking off while the mouse is over the label restores the saved font
    // immediately, including its underline and its colour.
    EXPECT_TRUE(label.font().underline());
    EXPECT_EQ(label.FontColor(), 0x00FF00);
    Leave(label);
    // The later leave changes nothing, because the hot state was already undone.
    EXPECT_EQ(label.FontColor(), 0x00FF00);
}

TEST(LabelHot, WithoutHotTrackingTheFontStays)
{
    TOrvkitLabel label(QStringLiteral("Cold"), nullptr);
    const TColor before = label.FontColor();
    Enter(label);
    EXPECT_TRUE(label.MouseOver());
    EXPECT_EQ(label.FontColor(), before);
    EXPECT_FALSE(label.font().underline());
}

/// A double click as the desktop delivers it: press, release, double-click press, release.
void DoubleClick(QWidget& widget, QPoint at)
{
    // mouseClick supplies the first press and release. mouseDClick supplies the double-click
    // press, and the last call adds its release.
    QTest::mouseClick(&widget, Qt::LeftButton, Qt::NoModifier, at);
    QTest::mouseDClick(&widget, Qt::LeftButton, Qt::NoModifier, at);
    QTest::mouseRelease(&widget, Qt::LeftButton, Qt::NoModifier, at);
}

TEST(LabelClicks, ADoubleClickIsOneClickAndOneDoubleClick)
{
    QWidget window;
    auto* label = new TOrvkitLabel(QStringLiteral("Click me"), &window);
    window.show();
    int clicks = 0;
    int doubles = 0;
    label->OnClick = [&](QObject*) { ++clicks; };
    label->OnDblClick = [&](QObject*) { ++doubles; };
    QSignalSpy clicked(label, &TOrvCustomLabel::clicked);
    QSignalSpy doubled(label, &TOrvCustomLabel::doubleClicked);
    QTest::mouseClick(label, Qt::LeftButton, Qt::NoModifier, QPoint(3, 3));
    EXPECT_EQ(clicks, 1);
    DoubleClick(*label, QPoint(3, 3));
    // The first press and release of a double click count as a click. The double-click press adds
    // a double click and no second click.
    EXPECT_EQ(clicks, 2);
    EXPECT_EQ(doubles, 1);
    EXPECT_EQ(clicked.count(), 2);
    EXPECT_EQ(doubled.count(), 1);
    // Released outside the label, or another button: no click.
    QTest::mousePress(label, Qt::LeftButton, Qt::NoModifier, QPoint(3, 3));
    // Releasing at x = -5 is outside the label, so the press is not turned into a click.
    QTest::mouseRelease(label, Qt::LeftButton, Qt::NoModifier, QPoint(-5, 3));
    // Only the left button clicks.
    QTest::mouseClick(label, Qt::RightButton, Qt::NoModifier, QPoint(3, 3));
    EXPECT_EQ(clicks, 2);
}

TEST(LabelSize, AutoSizeFitsTheCaption)
{
    QWidget window;
    TOrvkitLabel* label = new TOrvkitLabel(&window);
    ASSERT_TRUE(label->AutoSize());
    const QSize empty = label->size();
    // An empty caption still gets a positive size, so an auto-sized label without text does not
    // collapse to nothing.
    EXPECT_GT(empty.height(), 0);
    EXPECT_GT(empty.width(), 0);
    label->SetCaption(QStringLiteral("A longer caption"));
    EXPECT_GT(label->width(), empty.width());
    // A longer single-line caption only widens the label. The height stays one line.
    EXPECT_EQ(label->height(), empty.height());
    // "&&" is one ampersand; a lone "&" measures as a blank.
    label->SetCaption(QStringLiteral("&&"));
    const int ampersand = label->width();
    label->SetShowAccelChar(false);
    label->SetCaption(QStringLiteral("&"));
    // With accelerators off, "&" is drawn literally and has the same width as "&&" has with
    // accelerators on.
    EXPECT_EQ(label->width(), ampersand);
    label->SetShowAccelChar(true);
    // With accelerators on, a lone "&" shows nothing, so the label returns to exactly its
    // empty-caption size.
    EXPECT_EQ(label->size(), empty);
}

TEST(LabelSize, ARightAlignedLabelKeepsItsRightEdgeAndAWrappingOneItsWidth)
{
    QWidget window;
    TOrvkitLabel* label = new TOrvkitLabel(QStringLiteral("Short"), &window);
    label->SetAlignment(taRightJustify);
    label->move(100, 10);
    const int right = label->Right();
    label->SetCaption(QStringLiteral("Rather longer"));
    // A right-justified auto-size label grows to the left, so its right edge stays fixed while its
    // caption gets longer.
    EXPECT_EQ(label->Right(), right);
    label->SetWordWrap(true);
    label->resize(60, label->height());
    const int oneLine = QFontMetrics(label->font()).height();
    label->SetCaption(QStringLiteral("words that wrap over several lines"));
    // Once word wrap is on, auto-size keeps the width set by hand and grows only the height to fit
    // the wrapped lines.
    EXPECT_EQ(label->width(), 60);
    EXPECT_GE(label->height(), 3 * oneLine);
    label->SetAutoSize(false);
    label->SetCaption(QStringLiteral("x"));
    // With auto-size off, a shorter caption leaves the size as it was.
    EXPECT_EQ(label->width(), 60);
}

/// The label drawn on a page of the given colour.
QImage Drawn(TOrvkitLabel& label, QColor page)
{
    // The window's background fill provides the page colour, which shows through wherever the
    // label itself does not paint.
    QWidget window;
    QPalette palette = window.palette();
    palette.setColor(QPalette::Window, page);
    window.setPalette(palette);
    window.setAutoFillBackground(true);
    window.resize(label.width() + 20, label.height() + 20);
    label.setParent(&window);
    label.move(10, 10);
    // grab copies only the label's rectangle, so the image's coordinates match the label's own.
    const QImage image = window.grab(label.geometry()).toImage();
    // The label is detached again before window is destroyed. Otherwise the window's destructor
    // would delete a label that the caller owns, often on the stack.
    label.setParent(nullptr);
    return image;
}

bool HasColour(const QImage& image, const QColor& colour)
{
    // Pixels are compared as exact ARGB values, so the drawing tests turn antialiasing off to keep
    // blended edge pixels from hiding the colours they look for.
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (image.pixel(x, y) == colour.rgba())
                return true;
    return false;
}

TEST(LabelPaint, RaisedAndSunkenTextAddTheButtonEdgeColours)
{
    TOrvkitLabel label(QStringLiteral("MMMM"), nullptr);
    QFont font = label.font();
    font.setPixelSize(30);
    font.setBold(true);
    // Without antialiasing, the edge pixels take the exact shadow and highlight colours that
    // HasColour compares against.
    font.setStyleStrategy(QFont::NoAntialias);
    label.setFont(font);
    // The label is transparent so that the page colour, not the label's own fill, surrounds the
    // text.
    label.SetTransparent(true);
    const QPalette palette = label.palette();
    const QColor shadow = ColorToQColor(clBtnShadow, palette);
    const QColor highlight = ColorToQColor(clBtnHighlight, palette);
    const QColor page(0x40, 0x80, 0xC0);
    // Plain style draws no button shadow, so the colours found below come only from the raised and
    // sunken styles.
    EXPECT_FALSE(HasColour(Drawn(label, page), shadow));
    label.SetLabelStyle(elsRaised);
    const QImage raised = Drawn(label, page);
    EXPECT_TRUE(HasColour(raised, shadow));
    EXPECT_TRUE(HasColour(raised, highlight));
    label.SetLabelStyle(elsSunken);
    const QImage sunken = Drawn(label, page);
    EXPECT_TRUE(HasColour(sunken, shadow));
    // Sunken and raised styles use the same colours in swapped places, so the two images differ.
    EXPECT_NE(raised, sunken);
}

TEST(LabelPaint, AnOpaqueLabelWithAColourOfItsOwnFillsItsArea)
{
    // The single letter "x" sits at the top left, so pixel (38, 18) in the 40 by 20 label shows
    // only the background.
    TOrvkitLabel label(QStringLiteral("x"), nullptr);
    label.SetAutoSize(false);
    label.resize(40, 20);
    const QColor page(Qt::red);
    ASSERT_TRUE(label.ParentColor());
    EXPECT_EQ(Drawn(label, page).pixelColor(38, 18), page);
    label.SetColor(0x00FF00);
    // Setting a colour of its own turns ParentColor off.
    EXPECT_FALSE(label.ParentColor());
    EXPECT_EQ(Drawn(label, page).pixelColor(38, 18), QColor(Qt::green));
    label.SetTransparent(true);
    // A transparent label lets the page show through even when it has its own colour.
    EXPECT_EQ(Drawn(label, page).pixelColor(38, 18), page);
    label.SetTransparent(false);
    label.SetParentColor(true);
    // Turning ParentColor back on takes the page colour instead of the green.
    EXPECT_EQ(Drawn(label, page).pixelColor(38, 18), page);
}

TEST(LabelPaint, SystemTextColoursStayReadableOnADarkPage)
{
    TOrvkitLabel label(QStringLiteral("MMMM"), nullptr);
    QFont font = label.font();
    font.setPixelSize(30);
    font.setStyleStrategy(QFont::NoAntialias);
    label.setFont(font);
    QPalette dark = label.palette();
    dark.setColor(QPalette::Window, QColor(20, 20, 20));
    dark.setColor(QPalette::WindowText, QColor(30, 30, 30));
    label.setPalette(dark);
    const QImage image = Drawn(label, QColor(20, 20, 20));
    // The palette's window text (30, 30, 30) hardly differs from the dark page, so that system
    // colour is not drawn as it is.
    EXPECT_FALSE(HasColour(image, QColor(30, 30, 30)));
    // A plain colour is drawn as set.
    label.SetFontColor(0x1E1E1E);
    // 0x1E1E1E is 30, 30, 30 in each channel. As an explicit colour it is drawn unchanged even
    // though it is hard to read.
    EXPECT_TRUE(HasColour(Drawn(label, QColor(20, 20, 20)), QColor(30, 30, 30)));
}

TEST(LabelAccess, ScreenReadersReadTheCaptionWithoutItsAcceleratorMark)
{
    QWidget window;
    auto* edit = new QLineEdit(&window);
    edit->move(100, 0);
    auto* label = new TOrvkitLabel(QStringLiteral("&Amount"), &window);
    // Attaching makes the edit the label's buddy, so the edit's accessible name comes from the
    // caption.
    label->SetAttachToControl(edit);
    QAccessibleInterface* face = QAccessible::queryAccessibleInterface(label);
    ASSERT_NE(face, nullptr);
    EXPECT_EQ(face->role(), QAccessible::StaticText);
    // The accelerator mark is removed, so "&Amount" reads as "Amount".
    EXPECT_EQ(face->text(QAccessible::Name), QStringLiteral("Amount"));
    QAccessibleInterface* editFace = QAccessible::queryAccessibleInterface(edit);
    ASSERT_NE(editFace, nullptr);
    EXPECT_EQ(editFace->text(QAccessible::Name), QStringLiteral("Amount"));
}

TEST(LabelVersion, IsTheSuitesVersion)
{
    TOrvkitLabel label;
    // The Version getter and the Qt property give the same string.
    EXPECT_EQ(label.Version(), QStringLiteral("6.15.1"));
    EXPECT_EQ(label.property("Version").toString(), QStringLiteral("6.15.1"));
}

} // namespace
} // namespace orv
