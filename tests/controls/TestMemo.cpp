/*
 * Tests for the memo control: the null state entered with Ctrl+N or SetNull and left by typing,
 * pasting or setting text, read-only behaviour, Enter and Esc staying inside the memo, the length
 * limit, the value signal, state colours from a TOrvUICtrl colour set, the flat border painting,
 * and the load time for large texts. The fixture shows a TCountingMemo in the test window and
 * focuses it. The memo overrides RefuseKey to count refusals, and Type and Key send keystrokes to
 * it.
 */
#include <orvkit/controls/OrvkitMemo.h>
#include <orvkit/framework/OrvkitUICtrl.h>

#include "edits/EditTestWindow.h"

#include <QClipboard>
#include <QElapsedTimer>
#include <QSignalSpy>

namespace orv {
namespace {

/// A memo that counts the keys it refuses instead of beeping.
class TCountingMemo : public TOrvMemo {
public:
    using TOrvMemo::TOrvMemo;
    int refused = 0;

protected:
    void RefuseKey() override { ++refused; }
};

class MemoFixture : public testing::Test {
protected:
    void SetUp() override
    {
        memo = fWindow.Add(new TCountingMemo);
        fWindow.Show();
        test::EditWindow::Focus(memo);
    }
    void Type(const QString& text) { QTest::keyClicks(memo, text); }
    void Key(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) { QTest::keyClick(memo, key, modifiers); }

    test::EditWindow fWindow;
    TCountingMemo* memo = nullptr;
};

TEST_F(MemoFixture, CtrlNMakesTheMemoNullAndTypingStartsAfresh)
{
    QSignalSpy nulls(memo, &TOrvCustomMemo::nullChanged);
    int onNull = 0;
    memo->OnNull = [&](QObject*) { ++onNull; };
    Type(QStringLiteral("old text"));
    Key(Qt::Key_N, Qt::ControlModifier);
    EXPECT_TRUE(memo->Null());
    // Ctrl+N empties the memo and marks it null, and OnNull runs once.
    EXPECT_TRUE(memo->Text().isEmpty());
    EXPECT_TRUE(memo->IsClear());
    EXPECT_EQ(onNull, 1);
    Type(QStringLiteral("x"));
    EXPECT_FALSE(memo->Null());
    EXPECT_EQ(memo->Text(), QStringLiteral("x"));
    // nullChanged fires true on Ctrl+N and false on the first typed character.
    ASSERT_EQ(nulls.count(), 2);
    EXPECT_TRUE(nulls.at(0).at(0).toBool());
    EXPECT_FALSE(nulls.at(1).at(0).toBool());
}

TEST_F(MemoFixture, CtrlNDoesNothingWhenTheUIControlForbidsIt)
{
    TOrvUICtrl ui;
    // With keyboard null disallowed, Ctrl+N leaves both the text and the null state unchanged.
    ui.SetAllowKbdNull(false);
    memo->SetUICtrl(&ui);
    Type(QStringLiteral("kept"));
    Key(Qt::Key_N, Qt::ControlModifier);
    EXPECT_FALSE(memo->Null());
    EXPECT_EQ(memo->Text(), QStringLiteral("kept"));
}

TEST_F(MemoFixture, NullByCodeEmptiesAndStaysNullUntilTextArrives)
{
    memo->SetText(QStringLiteral("a\nb"));
    memo->SetNull(true);
    EXPECT_TRUE(memo->Null());
    EXPECT_TRUE(memo->Text().isEmpty());
    // Redisplaying a null memo does not clear the null state. Only new text does.
    memo->Display();
    EXPECT_TRUE(memo->Null());
    memo->SetText(QStringLiteral("c"));
    EXPECT_FALSE(memo->Null());
}

TEST_F(MemoFixture, PastingIntoANullMemoReplacesTheNullState)
{
    memo->SetNull(true);
    QApplication::clipboard()->setText(QStringLiteral("pasted"));
    Key(Qt::Key_V, Qt::ControlModifier);
    EXPECT_FALSE(memo->Null());
    EXPECT_EQ(memo->Text(), QStringLiteral("pasted"));
}

TEST_F(MemoFixture, AReadOnlyMemoRefusesEditingButSelectsAndCopies)
{
    memo->SetText(QStringLiteral("fixed text"));
    memo->SetReadOnly(true);
    memo->CaretToStart();
    QApplication::clipboard()->setText(QStringLiteral("clip"));
    Type(QStringLiteral("ab"));
    Key(Qt::Key_Delete);
    Key(Qt::Key_Backspace);
    Key(Qt::Key_Insert, Qt::ShiftModifier);
    Key(Qt::Key_V, Qt::ControlModifier);
    Key(Qt::Key_Return);
    EXPECT_EQ(memo->Text(), QStringLiteral("fixed text"));
    // Only the two typed characters go through RefuseKey. Delete, Backspace, both paste keys and
    // Return leave the text as it is without adding to the count.
    EXPECT_EQ(memo->refused, 2);

    Key(Qt::Key_Right, Qt::ShiftModifier);
    Key(Qt::Key_Right, Qt::ShiftModifier);
    Key(Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(QApplication::clipboard()->text(), QStringLiteral("fi"));
    Key(Qt::Key_X, Qt::ControlModifier);
    // Cutting from a read-only memo copies the selection but removes nothing.
    EXPECT_EQ(memo->Text(), QStringLiteral("fixed text"));
    Key(Qt::Key_A, Qt::ControlModifier);
    EXPECT_EQ(memo->textCursor().selectedText(), QStringLiteral("fixed text"));

    memo->SetReadOnly(false);
    Key(Qt::Key_End);
    Type(QStringLiteral("!"));
    EXPECT_EQ(memo->Text(), QStringLiteral("fixed text!"));
    // After read-only is turned off, the typed "!" is accepted and nothing more is refused.
    EXPECT_EQ(memo->refused, 2);
}

TEST_F(MemoFixture, EnterAndEscStayInTheMemoWhateverTheNavigationSwitches)
{
    TOrvUICtrl ui;
    // Both navigation switches are on, but inside a memo Return still starts a new line and Esc
    // neither undoes nor moves the focus.
    ui.SetEnterAsTab(true);
    ui.SetESCAsUndo(true);
    memo->SetUICtrl(&ui);
    Type(QStringLiteral("one"));
    Key(Qt::Key_Return);
    Type(QStringLiteral("two"));
    Key(Qt::Key_Escape);
    EXPECT_TRUE(memo->hasFocus());
    EXPECT_EQ(memo->Lines(), (QStringList{QStringLiteral("one"), QStringLiteral("two")}));
}

TEST_F(MemoFixture, TypingStopsAtMaxLength)
{
    memo->SetMaxLength(3);
    Type(QStringLiteral("abcdef"));
    EXPECT_EQ(memo->Text(), QStringLiteral("abc"));
    Key(Qt::Key_A, Qt::ControlModifier);
    // Ctrl+A selects "abc", so the typed "xy" replaces it within the 3 character limit.
    Type(QStringLiteral("xy"));
    EXPECT_EQ(memo->Text(), QStringLiteral("xy"));
}

TEST_F(MemoFixture, ValueSignalCarriesTheTextOncePerChange)
{
    QSignalSpy values(memo, &TOrvCustomMemo::valueChanged);
    Type(QStringLiteral("ab"));
    memo->SetText(QStringLiteral("ab"));
    memo->SetText(QStringLiteral("c"));
    // Typing "ab" emits twice. Setting the same "ab" emits nothing, and "c" emits a third time.
    ASSERT_EQ(values.count(), 3);
    EXPECT_EQ(values.at(1).at(0).toString(), QStringLiteral("ab"));
    EXPECT_EQ(values.at(2).at(0).toString(), QStringLiteral("c"));
    EXPECT_EQ(memo->property("Text").toString(), QStringLiteral("c"));
}

TEST_F(MemoFixture, StateColoursFollowFocusAndReadOnly)
{
    TOrvUICtrl ui;
    ui.ColorSet()->SetShowFocus(true);
    // 0x0000FFFF sets the red and green bytes, which gives the yellow (255, 255, 0) checked below.
    ui.ColorSet()->SetFocusColor(0x0000FFFF);
    ui.ColorSet()->SetROColor(0x00C0C0C0);
    memo->SetUICtrl(&ui);
    EXPECT_EQ(memo->palette().color(QPalette::Base), QColor(255, 255, 0));
    fWindow.LeaveWithTab(memo);
    ASSERT_FALSE(memo->hasFocus());
    // Once the focus leaves, the base colour returns to the application palette's.
    EXPECT_EQ(memo->palette().color(QPalette::Base), QApplication::palette().color(QPalette::Base));
    memo->SetReadOnly(true);
    // Read-only colouring applies without focus: 0x00C0C0C0 is grey 192.
    EXPECT_EQ(memo->palette().color(QPalette::Base), QColor(192, 192, 192));
}

TEST_F(MemoFixture, TheFlatBorderIsPaintedWithoutPainterWarnings)
{
    // A QtMessageHandler is a plain function pointer, so the lambda cannot capture anything and
    // counts through a static variable instead. The variable is reset because statics keep their
    // value between runs.
    static int painterWarnings = 0;
    painterWarnings = 0;
    const QtMessageHandler previous = qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString& m) {
        if (m.contains(QLatin1String("QPainter")))
            ++painterWarnings;
    });
    memo->ColorSet().SetFlat(true);
    memo->ColorSet().SetBorderColor(0x000000FF);
    memo->ColorSet().SetBorderFocusColor(0x000000FF);
    memo->SetText(QStringLiteral("text"));
    const QImage image = memo->grab().toImage();
    // The previous handler is restored before the checks, so the counter does not outlive the
    // grab.
    qInstallMessageHandler(previous);
    EXPECT_EQ(painterWarnings, 0);
    // The flat red border is painted on the memo's left edge, so the middle pixel of column 0 is
    // red.
    EXPECT_EQ(image.pixelColor(0, image.height() / 2), QColor(255, 0, 0));
}

TEST(Memo, HugeTextsLoadInLinearTime)
{
    auto lines = [](int n) {
        QStringList list;
        list.reserve(n);
        for (int i = 0; i < n; ++i)
            list << QStringLiteral("Line number %1 of the text").arg(i);
        return list;
    };
    const QStringList small = lines(10000);
    const QStringList large = lines(100000);
    TOrvMemo memo;
    memo.resize(300, 200);
    QElapsedTimer timer;
    timer.start();
    memo.SetLines(small);
    // The small time is at least 5 ms, so a very fast run does not make the bound too tight.
    const qint64 smallTime = std::max<qint64>(timer.elapsed(), 5);
    memo.clear();
    timer.restart();
    memo.SetLines(large);
    const qint64 largeTime = timer.elapsed();
    EXPECT_EQ(memo.LineCount(), 100000);
    EXPECT_EQ(memo.Line(99999), large.last());
    // An index past the last line gives an empty string.
    EXPECT_EQ(memo.Line(100000), QString());
    // Ten times the lines may take ten times as long, with room for noise, not a hundred.
    EXPECT_LT(largeTime, smallTime * 40);
    memo.CaretToEnd();
    // Moving the caret to the end reaches the last block, numbered 99999, so every line became its
    // own block.
    EXPECT_EQ(memo.textCursor().blockNumber(), 99999);
}

} // namespace
} // namespace orv
