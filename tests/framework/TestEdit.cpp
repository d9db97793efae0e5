/*
 * Runs the edit controls under a live Qt event loop with gtest. The fixture shows an active window
 * that holds three plain TOrvkitEdit and one TLogEdit, in that tab order. Each test drives them
 * with QTest keys or sent events, then checks focus, text, null state, hook order or grabbed
 * pixels. TLogEdit writes its ConvertText and ValidateBounds calls into a vector the test owns, so
 * the exit sequence can be compared entry by entry. TCountingEdit counts what an attached
 * TOrvUICtrl sends it. Colours are TColor values whose low byte is red, as the rgb lambda in the
 * rendering test shows.
 */
#include <orvkit/framework/OrvkitEdit.h>

#include <orvkit/core/OrvkitExceptions.h>
#include <orvkit/core/OrvkitGuards.h>

#include <QApplication>
#include <QClipboard>
#include <QEnterEvent>
#include <QMessageBox>
#include <QTimer>
#include <QTest>
#include <QVBoxLayout>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace orv {
namespace {

/// A value edit that logs its hooks; "bad" does not convert, a leading "-" is negative.
class TLogEdit : public TOrvBaseEdit {
public:
    using TOrvBaseEdit::TOrvBaseEdit;
    // The test owns this vector. While it is null, ConvertText returns at once without throwing,
    // so the edit acts as a plain value edit outside the exit-sequence tests.
    std::vector<std::string>* log = nullptr;
    using TOrvBaseEdit::CheckForErrors;
    using TOrvBaseEdit::SetSign;

protected:
    void ConvertText() override
    {
        if (!log)
            return;
        const QString t = GetText();
        log->push_back("ConvertText " + t.toStdString());
        // The throw also depends on CheckForErrors. The exception is what the exit sequence turns
        // into OnConvertError or, with no handler, a message box.
        if (t == QStringLiteral("bad") && CheckForErrors())
            throw EConvertError(QStringLiteral("Not a value"));
    }
    void ValidateBounds() override
    {
        if (log)
            log->push_back("ValidateBounds");
        // The log entry comes first so the test sees ValidateBounds after ConvertText. The base
        // call still runs the real bounds check that raises OnBoundsError.
        TOrvBaseEdit::ValidateBounds();
    }
};

/// A shown, active window with three plain edits and one value edit in tab order.
class EditFixture : public ::testing::Test {
protected:
    void SetUp() override
    {
        auto* layout = new QVBoxLayout(&window);
        // Creation order is tab order, edits[0..2] then value. Tests rely on Tab, Enter and the
        // arrows from one edit reaching the next one.
        for (auto*& e : edits) {
            e = new TOrvkitEdit(&window);
            layout->addWidget(e);
        }
        value = new TLogEdit(&window);
        layout->addWidget(value);
        window.show();
        window.activateWindow();
        // Key presses only move the focus in an active window, so every focus assertion depends on
        // this wait succeeding.
        ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
        Focus(edits[0]);
    }
    static void Focus(QWidget* w)
    {
        w->setFocus(Qt::OtherFocusReason);
        // Runs the focus-in handling, such as clearing the modified flag, before the caller checks
        // anything.
        QApplication::processEvents();
    }
    QWidget* Focused() const { return QApplication::focusWidget(); }

    // Parent of every edit and layout, so they are all destroyed with the fixture.
    QWidget window;
    TOrvkitEdit* edits[3] = {};
    TLogEdit* value = nullptr;
};

TEST_F(EditFixture, EnterMovesToTheNextControlAndTypesNothing)
{
    edits[0]->SetText(QStringLiteral("abc"));
    QTest::keyClick(edits[0], Qt::Key_Return);
    EXPECT_EQ(Focused(), edits[1]);
    EXPECT_EQ(edits[0]->text(), QStringLiteral("abc"));

    // Once multi-line, Return is left to the native edit, which keeps the focus.
    edits[1]->SetMultiLine(true);
    QTest::keyClick(edits[1], Qt::Key_Return);
    EXPECT_EQ(Focused(), edits[1]) << "multi-line: Enter goes to the native edit";
}

/// Counts what a UI control tells it.
class TCountingEdit : public TOrvkitEdit {
public:
    using TOrvkitEdit::TOrvkitEdit;
    // Incremented by the overrides below before each one calls the base method.
    int displays = 0, colorUpdates = 0, redraws = 0;
    void Display() override { ++displays; TOrvkitEdit::Display(); }
    void UpdateColorSet() override { ++colorUpdates; TOrvkitEdit::UpdateColorSet(); }
    void Redraw() override { ++redraws; TOrvkitEdit::Redraw(); }
};

TEST_F(EditFixture, EnterAsTabOfTheUIControlIsReadAtTheNextKey)
{
    TOrvUICtrl ui;
    auto* listener = new TCountingEdit(&window);
    listener->SetUICtrl(&ui);
    edits[0]->SetUICtrl(&ui);
    ui.SetEnterAsTab(false);
    ui.SetArrowsAsTab(false);
    ui.SetBlankIsNull(true);
    // The navigation and blank switches change no appearance, so none of the three hooks fire for
    // them.
    EXPECT_EQ(listener->displays + listener->colorUpdates + listener->redraws, 0) << "nobody is notified";
    // With EnterAsTab off and the default usage, the UI control's setting applies, so Return
    // leaves the focus in place.
    QTest::keyClick(edits[0], Qt::Key_Return);
    EXPECT_EQ(Focused(), edits[0]);
    edits[0]->SetUIUsage({eutColorSet, eutBlank_Null});
    QTest::keyClick(edits[0], Qt::Key_Return);
    EXPECT_EQ(Focused(), edits[1]) << "without eutNavigation the library default holds";

    // Sign display goes through Display, a colour-set colour through UpdateColorSet, and Flat
    // alone through Redraw.
    ui.SetNegAsBrackets(true);
    EXPECT_EQ(listener->displays, 1);
    ui.ColorSet()->SetHotColor(clRed);
    EXPECT_EQ(listener->colorUpdates, 1);
    EXPECT_EQ(listener->redraws, 0);
    ui.ColorSet()->SetFlat(true);
    EXPECT_EQ(listener->redraws, 1);
}

TEST_F(EditFixture, EscUndoesTheLastChange)
{
    edits[0]->SetText(QStringLiteral("start"));
    // Puts the cursor at the end without selecting, so the typed keys append instead of replacing.
    edits[0]->end(false);
    QTest::keyClicks(edits[0], QStringLiteral("xy"));
    EXPECT_EQ(edits[0]->text(), QStringLiteral("startxy"));
    // Both typed characters are undone together, back to the text set before typing.
    QTest::keyClick(edits[0], Qt::Key_Escape);
    EXPECT_EQ(edits[0]->text(), QStringLiteral("start"));
}

TEST_F(EditFixture, CtrlNMakesTheEditNullAndShowsNullStr)
{
    TOrvkitEdit& e = *edits[0];
    e.SetNullStr(QStringLiteral("(none)"));
    e.SetText(QStringLiteral("abc"));
    int nulls = 0, nullChanges = 0;
    e.OnNull = [&](QObject*) { ++nulls; };
    e.OnNullChange = [&](QObject*) { ++nullChanges; };
    // Ctrl+N makes the edit null. text() then shows the null string while GetText returns empty,
    // and each null handler fires once.
    QTest::keyClick(&e, Qt::Key_N, Qt::ControlModifier);
    EXPECT_TRUE(e.Null());
    EXPECT_EQ(e.text(), QStringLiteral("(none)"));
    EXPECT_EQ(e.GetText(), QString());
    EXPECT_EQ(nulls, 1);
    EXPECT_EQ(nullChanges, 1);

    // A typed character replaces the null text.
    QTest::keyClick(&e, Qt::Key_Q);
    EXPECT_FALSE(e.Null());
    EXPECT_EQ(e.text(), QStringLiteral("q"));

    // With BlankWhenNull, the null state shows empty text instead of the null string.
    e.SetBlankWhenNull(true);
    QTest::keyClick(&e, Qt::Key_N, Qt::ControlModifier);
    EXPECT_TRUE(e.Null());
    EXPECT_EQ(e.text(), QString());
}

TEST_F(EditFixture, CtrlNDoesNothingInAReadOnlyEdit)
{
    TOrvkitEdit& e = *edits[0];
    e.SetNullStr(QStringLiteral("(none)"));
    e.SetText(QStringLiteral("abc"));
    // With the edit read-only, Ctrl+N must change neither the null state nor the text.
    e.SetReadOnly(true);
    QTest::keyClick(&e, Qt::Key_N, Qt::ControlModifier);
    EXPECT_FALSE(e.Null());
    EXPECT_EQ(e.text(), QStringLiteral("abc"));
}

TEST_F(EditFixture, NullTextProtocol)
{
    TOrvkitEdit& e = *edits[0];
    e.SetNullStr(QStringLiteral("(none)"));
    e.SetNull(true);
    // Setting the text to the null string itself is read as null rather than as the literal text.
    e.SetText(QStringLiteral("(none)"));
    EXPECT_TRUE(e.Null()) << "the null string keeps the edit null";
    e.SetText(QStringLiteral("x"));
    EXPECT_FALSE(e.Null());
    EXPECT_EQ(e.GetText(), QStringLiteral("x"));

    e.SetBlankIsNull(true);
    // With BlankIsNull, empty text makes the edit null, and it then displays the null string.
    e.SetText(QString());
    EXPECT_TRUE(e.Null());
    EXPECT_EQ(e.text(), QStringLiteral("(none)"));

    // Clear empties the edit without making it null, so IsClear and Null disagree.
    e.Clear();
    EXPECT_FALSE(e.Null());
    EXPECT_TRUE(e.IsClear());
}

TEST_F(EditFixture, UIControlSuppliesTheNullStringAndReDisplays)
{
    TOrvUICtrl ui;
    ui.SetNullStr(QStringLiteral("<n>"));
    edits[0]->SetUICtrl(&ui);
    edits[0]->SetNull(true);
    EXPECT_EQ(edits[0]->text(), QStringLiteral("<n>"));
    // Changing the control's null string re-displays an attached null edit at once; BlankWhenNull
    // then replaces it with empty text.
    ui.SetNullStr(QStringLiteral("--"));
    EXPECT_EQ(edits[0]->text(), QStringLiteral("--"));
    ui.SetBlankWhenNull(true);
    EXPECT_EQ(edits[0]->text(), QString());
}

TEST_F(EditFixture, TypedBlankSwitchesFollowTheDataType)
{
    TOrvUICtrl ui;
    ui.SetBlankWhenNull(true);
    ui.SetDateBlankWhenNull(false);
    // Without UseTypesInBlanks, the date switch is ignored and every type reads the plain switch.
    EXPECT_TRUE(ui.Blanks(btDate).BlankWhenNull) << "plain switches without UseTypesInBlanks";
    ui.SetUseTypesInBlanks(true);
    EXPECT_FALSE(ui.Blanks(btDate).BlankWhenNull);
    EXPECT_TRUE(ui.Blanks(btAll).BlankWhenNull);
    // Once types are used, each typed switch affects only its own type, and btAll keeps the plain
    // one.
    ui.SetCurrBlankIsNull(true);
    EXPECT_TRUE(ui.Blanks(btCurrency).BlankIsNull);
    EXPECT_FALSE(ui.Blanks(btAll).BlankIsNull);
}

TEST_F(EditFixture, ArrowsMoveTheFocus)
{
    // Starts in the middle edit so Down and Up both have a neighbour.
    Focus(edits[1]);
    QTest::keyClick(edits[1], Qt::Key_Down);
    EXPECT_EQ(Focused(), edits[2]);
    QTest::keyClick(edits[2], Qt::Key_Up);
    EXPECT_EQ(Focused(), edits[1]);

    // Restores GlobalArrowsAsTab when the test ends, so the other tests keep arrow navigation.
    const TOrvScopedValue arrows(GlobalArrowsAsTab, false);
    QTest::keyClick(edits[1], Qt::Key_Down);
    EXPECT_EQ(Focused(), edits[1]);
}

TEST_F(EditFixture, ReadOnlyRefusesTypingDeleteAndPasteButLetsCopyThrough)
{
    TOrvkitEdit& e = *edits[0];
    e.SetText(QStringLiteral("keep"));
    e.SetReadOnly(true);
    std::vector<uint16_t> downs;
    // Records the key as the handler receives it. A 0 means the edit swallowed that key; QTest
    // also reports the modifier presses, and those are filtered out.
    e.OnKeyDown = [&](QObject*, uint16_t& key, TShiftState) {
        if (key != VK_SHIFT && key != VK_CONTROL) // QTest presses the modifiers too
            downs.push_back(key);
    };
    QApplication::clipboard()->setText(QStringLiteral("pasted"));

    QTest::keyClick(&e, Qt::Key_X);
    // Moves the cursor to the start so Delete would have a character to remove.
    e.home(false);
    QTest::keyClick(&e, Qt::Key_Delete);
    QTest::keyClick(&e, Qt::Key_Insert, Qt::ShiftModifier);
    EXPECT_EQ(e.text(), QStringLiteral("keep"));
    ASSERT_EQ(downs.size(), 3u);
    EXPECT_EQ(downs[0], 'X') << "printable keys are refused in the key press";
    EXPECT_EQ(downs[1], 0) << "Delete is swallowed";
    EXPECT_EQ(downs[2], 0) << "Shift+Insert is swallowed";

    e.selectAll();
    // Copying only reads the selection, so it still works in a read-only edit.
    QTest::keyClick(&e, Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(QApplication::clipboard()->text(), QStringLiteral("keep"));
}

TEST_F(EditFixture, NumbersOnlyRefusesOtherCharacters)
{
    TOrvkitEdit& e = *edits[0];
    e.SetNumbersOnly(true);
    // With NumbersOnly, the letter and the space are dropped and "1a2 3" leaves "123".
    QTest::keyClicks(&e, QStringLiteral("1a2 3"));
    EXPECT_EQ(e.text(), QStringLiteral("123"));
    QTest::keyClick(&e, Qt::Key_Backspace);
    EXPECT_EQ(e.text(), QStringLiteral("12")) << "control keys pass";
}

TEST_F(EditFixture, PasteIntoANullEditReplacesTheNullText)
{
    TOrvkitEdit& e = *edits[0];
    e.SetNullStr(QStringLiteral("(none)"));
    e.SetNull(true);
    QApplication::clipboard()->setText(QStringLiteral("pasted"));
    // Pasting into a null edit replaces the null string instead of inserting into it, and counts
    // as a change.
    QTest::keyClick(&e, Qt::Key_V, Qt::ControlModifier);
    EXPECT_FALSE(e.Null());
    EXPECT_EQ(e.text(), QStringLiteral("pasted"));
    EXPECT_TRUE(e.isModified());
}

TEST_F(EditFixture, AutoAdvanceAtMaxLength)
{
    TOrvkitEdit& e = *edits[0];
    e.SetMaxLength(3);
    e.SetAutoAdvance(true);
    QTest::keyClicks(&e, QStringLiteral("ab"));
    // At length 2, below the maximum of 3, Left just moves the cursor.
    QTest::keyClick(&e, Qt::Key_Left);
    EXPECT_EQ(Focused(), &e);
    e.end(false);
    // The third character fills the edit to its maximum length and sends the focus on.
    QTest::keyClick(&e, Qt::Key_C);
    EXPECT_EQ(Focused(), edits[1]);
    Focus(&e);
    e.end(false);
    // Left at full length stays in the edit even though the length is at the maximum.
    QTest::keyClick(&e, Qt::Key_Left);
    EXPECT_EQ(Focused(), &e) << "Left at full length stays";
}

TEST_F(EditFixture, LeavingSetsModifiedEnteringClearsIt)
{
    TOrvkitEdit& e = *edits[0];
    QTest::keyClicks(&e, QStringLiteral("new"));
    // Clearing the flag here shows that leaving the edit sets it again, and that the next focus-in
    // clears it.
    e.setModified(false);
    QTest::keyClick(&e, Qt::Key_Tab);
    EXPECT_TRUE(e.isModified());
    Focus(&e);
    EXPECT_FALSE(e.isModified());
}

TEST_F(EditFixture, PlainEditTrimsAndProperCasesOnExit)
{
    TOrvkitEdit& e = *edits[0];
    e.SetProperAdjust(true);
    e.SetTrimLeading(true);
    // Proper case capitalises after the hyphen and the apostrophe. Both outer spaces are gone on
    // exit: "  mary-ann o'brien  " becomes "Mary-Ann O'Brien".
    e.SetText(QStringLiteral("  mary-ann o'brien  "));
    QTest::keyClick(&e, Qt::Key_Tab);
    EXPECT_EQ(e.text(), QStringLiteral("Mary-Ann O'Brien"));
    EXPECT_EQ(e.UpperText(), QStringLiteral("MARY-ANN O'BRIEN"));

    Focus(&e);
    e.SetBlankIsNull(true);
    e.SetNullStr(QStringLiteral("(none)"));
    // Three spaces trim to empty text, which BlankIsNull then turns into null.
    e.SetText(QStringLiteral("   "));
    QTest::keyClick(&e, Qt::Key_Tab);
    EXPECT_TRUE(e.Null()) << "blank after trimming is null";
    EXPECT_EQ(e.text(), QStringLiteral("(none)"));
}

TEST_F(EditFixture, ExitSequenceStopsAtAConvertErrorAndKeepsTheFocus)
{
    std::vector<std::string> log;
    value->log = &log;
    // With bounds on, ValidateBounds runs once the text has converted.
    value->SetBoundsEnabled(true);
    value->OnExitStart = [&](QObject* sender, QString& text, bool&) {
        EXPECT_EQ(sender, value);
        log.push_back("OnExitStart " + text.toStdString());
    };
    value->OnConvertError = [&](QObject*, const QString& text) { log.push_back("OnConvertError " + text.toStdString()); };
    value->OnBoundsError = [&](QObject*, const QString& text, TOrvBoundsValidationtype) {
        log.push_back("OnBoundsError " + text.toStdString());
    };
    int exits = 0;
    value->OnExit = [&](QObject*) { ++exits; };

    Focus(value);
    value->SetText(QStringLiteral("bad"));
    // Cleared after SetText so that only entries made by the exit sequence are compared.
    log.clear();
    QTest::keyClick(value, Qt::Key_Tab);
    // The conversion error ends the sequence: no ValidateBounds, no OnExit, and the focus stays in
    // the edit.
    EXPECT_EQ(log, (std::vector<std::string>{"OnExitStart bad", "ConvertText bad", "OnConvertError bad"}));
    EXPECT_EQ(Focused(), value) << "the focus stays in the edit";
    EXPECT_FALSE(value->ConvertOK());
    EXPECT_EQ(exits, 0);

    value->SetText(QStringLiteral("12"));
    log.clear();
    QTest::keyClick(value, Qt::Key_Tab);
    // The entries between the conversion and ValidateBounds are not checked. A bounds error is
    // reported last, yet the focus still leaves and OnExit fires once.
    ASSERT_GE(log.size(), 4u);
    EXPECT_EQ(log[0], "OnExitStart 12");
    EXPECT_EQ(log[1], "ConvertText 12");
    EXPECT_EQ(log[log.size() - 2], "ValidateBounds");
    EXPECT_EQ(log.back(), "OnBoundsError 12");
    EXPECT_NE(Focused(), value);
    EXPECT_TRUE(value->ConvertOK());
    EXPECT_EQ(exits, 1);
}

TEST_F(EditFixture, AnUnhandledConvertErrorIsShownAndKeepsTheFocus)
{
    std::vector<std::string> log;
    value->log = &log;
    Focus(value);
    value->SetText(QStringLiteral("bad"));
    QString shown;
    // A zero-delay timer runs inside the modal box's own event loop. It records the text and
    // accepts the box so keyClick can return.
    QTimer::singleShot(0, [&] {
        if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
            shown = box->text();
            box->accept();
        }
    });
    QTest::keyClick(value, Qt::Key_Tab);
    EXPECT_EQ(shown, QStringLiteral("Not a value"));
    // The focus waits in the edit until the window is active again (the offscreen
    // platform does not re-activate it by itself).
    EXPECT_EQ(window.focusWidget(), value);
    // The focus stays in the edit until the window is active again.
    window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    EXPECT_EQ(Focused(), value);
}

TEST_F(EditFixture, SignChangesRecolourWithNumDiff)
{
    // With NumDiff, the font colour follows the sign the edit is given.
    value->ColorSet().SetNumDiff(true);
    int signChanges = 0;
    value->OnSignChange = [&](QObject*) { ++signChanges; };
    value->SetSign(-1);
    EXPECT_EQ(value->FontColor(), 0x000000FF);
    value->SetSign(1);
    EXPECT_EQ(value->FontColor(), 0x00800000);
    // Setting the same sign again fires nothing, so two changes are counted, not three.
    value->SetSign(1);
    EXPECT_EQ(signChanges, 2);
}

TEST_F(EditFixture, ReadOnlyEditOfAUIControlIsSkippedByTab)
{
    TOrvUICtrl ui;
    edits[1]->SetUICtrl(&ui);
    // A read-only edit attached to a UI control is left out of the tab order by default, so Tab
    // from edits[0] lands on edits[2].
    edits[1]->SetReadOnly(true);
    QTest::keyClick(edits[0], Qt::Key_Tab);
    EXPECT_EQ(Focused(), edits[2]);
    ui.SetNoTabStopOnReadOnly(false);
    edits[1]->SetUIUsage({eutColorSet, eutBlank_Null, eutNavigation});
    // Re-applying the usage after turning NoTabStopOnReadOnly off brings the tab stop back.
    edits[1]->SetUIUsage(TOrvUIUsageTypes::All());
    EXPECT_TRUE(edits[1]->TabStop());
}

TEST_F(EditFixture, RightMovesWithoutResizing)
{
    auto* loose = new TOrvBaseEdit(&window);
    EXPECT_EQ(loose->Width(), 81);
    loose->SetRight(200);
    // SetRight keeps the width of 81, so Left becomes 200 - 81 = 119.
    EXPECT_EQ(loose->Left(), 119);
    EXPECT_EQ(loose->Width(), 81);
}

// ---- colours on screen

QColor BackgroundPixel(QWidget& w)
{
    const QImage image = w.grab().toImage();
    // Samples six pixels in from the right edge at mid height: inside the frame and clear of the
    // left-aligned text.
    return image.pixelColor(image.width() - 6, image.height() / 2);
}

void SendEnter(QWidget& w)
{
    // Sends the enter event directly, so hot tracking sees the mouse without a real cursor.
    QEnterEvent enter(QPointF(5, 5), QPointF(5, 5), w.mapToGlobal(QPointF(5, 5)));
    QApplication::sendEvent(&w, &enter);
}

TEST_F(EditFixture, RenderedBackgroundFollowsTheState)
{
    TOrvkitEdit& e = *edits[1];
    TOrvEditColorSet& set = e.ColorSet();
    set.SetShowFocus(true);
    set.SetHotTracking(true);
    set.SetRWColor(0x00EEDDCC);
    set.SetROColor(0x0000CCFF);
    set.SetFocusColor(0x00CCFFCC);
    set.SetHotColor(0x00FFCCCC);
    set.SetDisabledColor(0x00999999);
    // TColor keeps red in the low byte. For example, 0x00EEDDCC becomes QColor(0xCC, 0xDD, 0xEE).
    auto rgb = [](TColor c) { return QColor(c & 0xFF, (c >> 8) & 0xFF, (c >> 16) & 0xFF); };

    // Each step adds a state with a higher priority: hot over read-write, then focused, read-only
    // and disabled.
    EXPECT_EQ(BackgroundPixel(e), rgb(0x00EEDDCC)) << "read-write";
    SendEnter(e);
    EXPECT_EQ(BackgroundPixel(e), rgb(0x00FFCCCC)) << "hot";
    Focus(&e);
    EXPECT_EQ(BackgroundPixel(e), rgb(0x00CCFFCC)) << "focused beats hot";
    e.SetReadOnly(true);
    EXPECT_EQ(BackgroundPixel(e), rgb(0x0000CCFF)) << "read-only beats focused";
    e.setEnabled(false);
    EXPECT_EQ(BackgroundPixel(e), rgb(0x00999999)) << "disabled beats all";
}

TEST_F(EditFixture, SystemColoursComeBackAfterAnotherStateOverwroteThem)
{
    // The default colours are system colours; a state's colour must not stay in the
    // palette they are resolved through.
    TOrvkitEdit& e = *edits[1];
    const QColor before = BackgroundPixel(e);
    e.setEnabled(false);
    // Disabling must show a different colour, and re-enabling must show the pixel from before, not
    // a colour left behind in the palette.
    EXPECT_NE(BackgroundPixel(e), before);
    e.setEnabled(true);
    EXPECT_EQ(BackgroundPixel(e), before);
    e.SetReadOnly(true);
    e.SetReadOnly(false);
    EXPECT_EQ(BackgroundPixel(e), before);
}

TEST_F(EditFixture, DefaultSetShowsNeitherFocusNorHot)
{
    TOrvkitEdit& e = *edits[1];
    const QColor before = BackgroundPixel(e);
    SendEnter(e);
    Focus(&e);
    // The default set has focus and hot colours turned off, so neither entering nor focusing
    // changes the background.
    EXPECT_EQ(BackgroundPixel(e), before);
    e.SetReadOnly(true);
    EXPECT_EQ(BackgroundPixel(e), QColor(0xF0, 0xFF, 0xFF));
}

TEST_F(EditFixture, FlatEditPaintsItsBorder)
{
    TOrvkitEdit& e = *edits[1];
    e.ColorSet().SetBorderColor(clRed);
    e.ColorSet().SetFlat(true);
    const QImage image = e.grab().toImage();
    // The left column and the top row are both sampled to check the flat frame's colour on two
    // sides.
    EXPECT_EQ(image.pixelColor(0, image.height() / 2), QColor(Qt::red));
    EXPECT_EQ(image.pixelColor(image.width() / 2, 0), QColor(Qt::red));
}

// ---- UI control

TEST_F(EditFixture, OneUIControlRestylesEveryAttachedEdit)
{
    TOrvUICtrl ui;
    int setChanges = 0;
    ui.OnColorSetChange = [&](QObject*) { ++setChanges; };
    for (TOrvkitEdit* e : edits)
        e->SetUICtrl(&ui);
    // Each edit attaches once, so three are counted.
    EXPECT_EQ(ui.NotifyCount(), 3);
    ui.ColorSet()->SetRWColor(0x00AABBCC);
    // One change to the shared set fires OnColorSetChange once and restyles all three. For
    // example, 0x00AABBCC shows as QColor(0xCC, 0xBB, 0xAA).
    EXPECT_EQ(setChanges, 1);
    for (TOrvkitEdit* e : edits) {
        EXPECT_EQ(e->Color(), 0x00AABBCC);
        EXPECT_EQ(BackgroundPixel(*e), QColor(0xCC, 0xBB, 0xAA));
    }
    edits[2]->SetUIUsage({eutBlank_Null});
    // Without eutColorSet, edits[2] falls back to its own set, whose read-write colour is
    // clWindow.
    EXPECT_EQ(edits[2]->Color(), clWindow) << "without eutColorSet the own set";

    QObject stranger;
    // A plain QObject is not taken into the list.
    ui.AddToNotifyList(&stranger);
    EXPECT_EQ(ui.NotifyCount(), 3) << "only the suite's controls";
}

TEST_F(EditFixture, DestroyedUIControlLeavesNoDanglingReference)
{
    auto ui = std::make_unique<TOrvUICtrl>();
    ui->ColorSet()->SetRWColor(0x00AABBCC);
    edits[0]->ColorSet().SetRWColor(0x00112233);
    edits[0]->SetUICtrl(ui.get());
    EXPECT_EQ(edits[0]->Color(), 0x00AABBCC);
    // Destroying the control detaches the edit. The edit must then use its own colour and
    // navigation without touching the freed control.
    ui.reset();
    EXPECT_EQ(edits[0]->UICtrl(), nullptr);
    EXPECT_EQ(edits[0]->Color(), 0x00112233) << "back to the own set";
    edits[0]->UpdateColorSet();
    QTest::keyClick(edits[0], Qt::Key_Return);
    EXPECT_EQ(Focused(), edits[1]);
}

TEST_F(EditFixture, DestroyedEditLeavesTheUIControlList)
{
    TOrvUICtrl ui;
    auto* extra = new TOrvkitEdit(&window);
    extra->SetUICtrl(&ui);
    edits[0]->SetUICtrl(&ui);
    EXPECT_EQ(ui.NotifyCount(), 2);
    delete extra;
    // Deleting an edit removes it from the list, and a later set change still reaches the
    // remaining edit.
    EXPECT_EQ(ui.NotifyCount(), 1);
    ui.ColorSet()->SetFlat(true);
    EXPECT_TRUE(edits[0]->EffectiveColorSet().Flat());
}

TEST_F(EditFixture, SpecialColourByEvent)
{
    TOrvkitEdit& e = *edits[2];
    e.ColorSet().SetRWSpecialColor(0x00010203);
    e.ColorSet().SetSpecialColorType(escEvent);
    // With escEvent, the special colour is used only when OnSpecialColor says so, so with no
    // handler the colour is not special.
    EXPECT_NE(e.Color(), 0x00010203) << "no handler: not special";
    e.OnSpecialColor = [](QObject*, bool& use) { use = true; };
    e.UpdateColorSet();
    EXPECT_EQ(e.Color(), 0x00010203);

    TOrvUICtrl ui;
    ui.ColorSet()->SetSpecialColorType(escEvent);
    // Once attached, the UI control's special-colour type applies and its own handler is asked. It
    // has none, so the colour stays clWindow.
    e.SetUICtrl(&ui);
    EXPECT_EQ(e.Color(), clWindow) << "the UI control's event is asked, and it has none";
}

} // namespace
} // namespace orv
