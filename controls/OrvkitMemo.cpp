/*
 * Implements the memo controls on QPlainTextEdit. Each text change runs from textChanged through
 * Change, which fires OnChange and changed(), ends the null state and feeds the value notifier.
 * fClearing, set by scoped guards around every clear() the code makes itself, tells these internal
 * empties apart from user edits, so they do not end the null state. KeyPress filters characters
 * for Ctrl+N, Ctrl+A, WantReturns, read-only mode, the typing limit and letter case, and DoPaste
 * trims pasted text to the limit. TOrvMemo exposes the text as lines.
 */
#include <orvkit/controls/OrvkitMemo.h>

#include <orvkit/core/OrvkitGuards.h>

#include <QTextBlock>
#include <QTextDocument>
#include <QTextOption>

namespace orv {

namespace {

// The characters produced by Ctrl+A and Ctrl+N.
constexpr char16_t kCtrlA = 1;
constexpr char16_t kCtrlN = 14;

QChar CasedChar(QChar key, TEditCharCase charCase)
{
    switch (charCase) {
    case ecUpperCase:
        return key.toUpper();
    case ecLowerCase:
        return key.toLower();
    case ecNormal:
        break;
    }
    return key;
}

} // namespace

// ---- TOrvCustomStartMemo

TOrvCustomStartMemo::TOrvCustomStartMemo(QWidget* parent) : TOrvScrollCtrlT(parent)
{
    UpdateColors(false);
}

void TOrvCustomStartMemo::Redraw()
{
    if (ColorSet().Flat())
        UpdateColors(true);
    else
        RecreateWnd();
}

void TOrvCustomStartMemo::DoEnter()
{
    // Clearing the modified flag lets later code tell whether edits were made since entering.
    document()->setModified(false);
    if (fAutoSelect)
        selectAll();
    TOrvScrollCtrlT::DoEnter();
}

// ---- TOrvCustomMemo

TOrvCustomMemo::TOrvCustomMemo(QWidget* parent) : TOrvCustomStartMemo(parent)
{
    SetScrollBars(ssNone);
    SetWantTabs(false);
    SetWordWrap(true);
    // Every text change, whether from code or from the user, goes through Change.
    connect(this, &QPlainTextEdit::textChanged, this, [this] { Change(); });
}

void TOrvCustomMemo::SetText(const QString& value)
{
    // Skipping equal text avoids a textChanged, and avoids setPlainText clearing the undo history.
    if (value != toPlainText())
        setPlainText(value);
}

void TOrvCustomMemo::SetNull(bool value)
{
    if (value == fNull)
        return;
    if (value) {
        // Emptying a null memo must not end the null state it is entering.
        const TOrvScopedValue clearing(fClearing, true);
        clear();
    }
    // The text is emptied before nullChanged(true) fires, so listeners see an empty null memo.
    ChangeNull(value);
}

void TOrvCustomMemo::ChangeNull(bool value)
{
    fNull = value;
    emit nullChanged(value);
}

void TOrvCustomMemo::LeaveNull()
{
    ChangeNull(false);
    const TOrvScopedValue clearing(fClearing, true);
    clear();
}

void TOrvCustomMemo::SetReadOnly(bool value)
{
    if (value == ReadOnly())
        return;
    // setReadOnly resets the interaction flags, so the selection flags must be applied after it.
    setReadOnly(value);
    // A read-only memo still lets the keyboard move the caret and select.
    if (value)
        setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    StoreReadOnly(value);
}

void TOrvCustomMemo::SetAlignment(TAlignment value)
{
    if (value == fAlignment)
        return;
    fAlignment = value;
    static constexpr Qt::Alignment kAlign[] = {Qt::AlignLeft, Qt::AlignRight, Qt::AlignHCenter};
    QTextOption option = document()->defaultTextOption();
    option.setAlignment(kAlign[value]);
    document()->setDefaultTextOption(option);
}

void TOrvCustomMemo::SetScrollBars(TScrollStyle value)
{
    fScrollBars = value;
    const bool vertical = value == ssVertical || value == ssBoth;
    const bool horizontal = value == ssHorizontal || value == ssBoth;
    setVerticalScrollBarPolicy(vertical ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff);
    setHorizontalScrollBarPolicy(horizontal ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff);
}

void TOrvCustomMemo::SetCharCase(TEditCharCase value)
{
    if (value == fCharCase)
        return;
    fCharCase = value;
    // Text already present is converted; switching back to ecNormal keeps the converted text.
    if (value != ecNormal)
        SetText(value == ecUpperCase ? toPlainText().toUpper() : toPlainText().toLower());
}

void TOrvCustomMemo::SelectNone()
{
    QTextCursor cursor = textCursor();
    // Setting a position without keeping the anchor collapses any selection.
    cursor.setPosition(0);
    setTextCursor(cursor);
}

void TOrvCustomMemo::CaretToStart()
{
    SelectNone();
    ensureCursorVisible();
}

void TOrvCustomMemo::CaretToEnd()
{
    QTextCursor cursor = textCursor();
    cursor.movePosition(QTextCursor::End);
    setTextCursor(cursor);
    ensureCursorVisible();
}

void TOrvCustomMemo::Change()
{
    // While loading, nothing fires and the null state is left alone.
    if (Loading())
        return;
    if (OnChange)
        OnChange(this);
    emit changed();
    // Clearing done by the code under the guard keeps the memo null; any other change ends it.
    if (fNull && !fClearing)
        ChangeNull(false);
    fValueNotifier.Check(*this);
}

void TOrvCustomMemo::DoDisplay()
{
    if (!fNull)
        return;
    const TOrvScopedValue clearing(fClearing, true);
    clear();
}

bool TOrvCustomMemo::EffectiveAllowKbdNull() const
{
    TOrvBlankSettings own;
    own.AllowKbdNull = fAllowKbdNull;
    return EffectiveBlanks(own).AllowKbdNull;
}

bool TOrvCustomMemo::TypingLimitReached() const
{
    if (fMaxLength == 0)
        return false;
    const QTextCursor cursor = textCursor();
    // characterCount includes the final paragraph separator, so an empty document gives 1 - 1 = 0.
    const int length = document()->characterCount() - 1;
    // Selected characters will be replaced, so they do not count: with MaxLength 10, 10 characters
    // and 3 selected, 7 >= 10 is false and typing goes on.
    return length - (cursor.selectionEnd() - cursor.selectionStart()) >= fMaxLength;
}

void TOrvCustomMemo::RawKeyDown(uint16_t& key, TShiftState shift)
{
    if (OnCNKeyDown)
        OnCNKeyDown(this, key, shift);
}

void TOrvCustomMemo::KeyDown(uint16_t& key, TShiftState shift)
{
    TOrvCustomStartMemo::KeyDown(key, shift);
    if (!ReadOnly())
        return;
    // Setting key to 0 drops Delete without modifiers and Shift+Insert in read-only mode.
    if ((key == VK_DELETE && shift == TShiftState()) || (key == VK_INSERT && shift == TShiftState(ssShift)))
        key = 0;
}

void TOrvCustomMemo::KeyPress(QChar& key)
{
    TOrvCustomStartMemo::KeyPress(key);
    const char16_t c = key.unicode();
    if (key.isNull())
        return;
    if (c == kCtrlN) {
        if (EffectiveAllowKbdNull()) {
            key = QChar();
            SetNull(true);
            if (OnNull)
                OnNull(this);
        }
        return;
    }
    if (c == kCtrlA) {
        key = QChar();
        selectAll();
        return;
    }
    // Printable characters and Enter count as typing; other control characters pass through
    // untouched.
    const bool typed = c >= 32 || c == u'\r';
    if (c == u'\r' && !fWantReturns) {
        key = QChar();
        return;
    }
    if (!typed)
        return;
    if (ReadOnly()) {
        key = QChar();
        // Only printable characters are refused audibly; Enter is dropped without a signal.
        if (c >= 32)
            RefuseKey();
        return;
    }
    if (TypingLimitReached()) {
        key = QChar();
        return;
    }
    if (fNull)
        LeaveNull();
    if (c >= 32)
        key = CasedChar(key, fCharCase);
}

void TOrvCustomMemo::DoPaste()
{
    if (ReadOnly())
        return;
    if (fNull)
        LeaveNull();
    if (fMaxLength == 0) {
        paste();
        return;
    }
    const QTextCursor cursor = textCursor();
    // For example, with MaxLength 10, 8 characters and 2 selected, room is 10 - (8 - 2) = 4, so
    // pasting "abcdefg" inserts "abcd".
    const int room =
        fMaxLength - (document()->characterCount() - 1 - (cursor.selectionEnd() - cursor.selectionStart()));
    if (room > 0)
        insertPlainText(ClipboardText().left(room));
}

void TOrvCustomMemo::DoCut()
{
    if (!ReadOnly())
        cut();
}

void TOrvCustomMemo::connectNotify(const QMetaMethod& signal)
{
    TOrvCustomStartMemo::connectNotify(signal);
    // Tells the value notifier which signals now have connections.
    fValueNotifier.Watch(*this, signal);
}

// ---- TOrvMemo

QStringList TOrvMemo::Lines() const
{
    if (document()->isEmpty())
        return {};
    return toPlainText().split(QLatin1Char('\n'));
}

int TOrvMemo::LineCount() const
{
    // An empty document still has one block, so it is reported as 0 lines.
    return document()->isEmpty() ? 0 : document()->blockCount();
}

QString TOrvMemo::Line(int index) const
{
    if (index < 0 || index >= LineCount())
        return {};
    // Blocks are the text's paragraphs, not its wrapped screen rows, and so match the lines Lines
    // returns.
    return document()->findBlockByNumber(index).text();
}

} // namespace orv
