/*
 * Implements a combo box on top of QComboBox, together with an item delegate that paints and sizes
 * the entries of its drop-down list. Style, read-only state, case, sorting, item height and
 * completion are kept in fields and pushed into Qt's line edit, completer and list view when they
 * change or when Qt first makes those parts. Colours come from a colour set, either the control's
 * own or the UI control's when one is attached, and UpdateColors works them out again on focus,
 * hover and read-only changes. User picks and typing flow through Activated and TextEdited into
 * Change, which keeps fRemembered so that a read-only box can snap back; IndexChanged records
 * changes made by code. Items are filled once, through a queued call after construction, the first
 * Show or ParentChange event, or Loaded.
 */
#include <orvkit/controls/OrvkitComboBox.h>

#include <orvkit/controls/OrvkitComboRules.h>
#include <orvkit/core/OrvkitExceptions.h>
#include <orvkit/core/OrvkitGuards.h>
#include <orvkit/framework/OrvkitEdit.h>
#include <orvkit/framework/OrvkitEditRules.h>

#include <QScreen>
#include <QAbstractItemView>
#include <QApplication>
#include <QCompleter>
#include <QLineEdit>
#include <QStyle>
#include <QStyledItemDelegate>

namespace orv {

namespace {

// Exceptions of the library's own Exception type give their Message(); any other std::exception
// falls back to what(), read as UTF-8.
QString ExceptionText(const std::exception& e)
{
    if (const auto* orvError = dynamic_cast<const Exception*>(&e))
        return orvError->Message();
    return QString::fromUtf8(e.what());
}

// ecNormal leaves the key untouched; only the two case modes convert it.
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

// Only these two styles get a line edit; any other style makes the box non-editable.
bool IsEditableStyle(TOrvComboStyle style)
{
    return style == csDropDown || style == csSimple;
}

} // namespace

/// Paints the items of the list in the combo box's list colours, or hands them to
/// OnDrawItem for the owner-drawn styles.
class TOrvComboItemDelegate : public QStyledItemDelegate {
public:
    explicit TOrvComboItemDelegate(TOrvCustomComboBox& combo) : QStyledItemDelegate(&combo), fCombo(combo) {}

    // Order matters. DrawItem writes the state colours into opt first, so PaintListItem,
    // OnDrawItem and the default painting all see them. A true result from PaintListItem ends
    // painting there.
    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        QStyleOptionViewItem opt(option);
        fCombo.DrawItem(opt, index.row());
        if (fCombo.PaintListItem(*painter, opt, index.row()))
            return;
        const TOrvComboStyle style = fCombo.Style();
        // Owner-drawn styles without an OnDrawItem handler fall through to the default painting.
        if ((style == csOwnerDrawFixed || style == csOwnerDrawVariable) && fCombo.OnDrawItem) {
            fCombo.OnDrawItem(&fCombo, index.row(), *painter, opt.rect, opt.state & QStyle::State_Selected);
            return;
        }
        QStyledItemDelegate::paint(painter, opt, index);
    }

    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        // Starts from EffectiveItemHeight. Only csOwnerDrawVariable lets OnMeasureItem change it
        // per row, and the result is kept at 1 pixel or more, so a handler setting 0 cannot hide a
        // row.
        QSize size = QStyledItemDelegate::sizeHint(option, index);
        int height = fCombo.EffectiveItemHeight();
        if (fCombo.Style() == csOwnerDrawVariable && fCombo.OnMeasureItem)
            fCombo.OnMeasureItem(&fCombo, index.row(), height);
        size.setHeight(std::max(height, 1));
        return size;
    }

private:
    TOrvCustomComboBox& fCombo;
};

// ---- TOrvCustomComboBox

TOrvCustomComboBox::TOrvCustomComboBox(QWidget* parent, TOrvComboStyle style)
    : TOrvWinControlT<QComboBox>(parent), fColorSet(std::make_unique<TOrvComboColorSet>())
{
    // The parent-font request of the set is not wired for combo boxes.
    fColorSet->Hook([this] { ColorSetChanged(); }, [this] { FlatChanged(); }, [this] { ParentColorRequested(); },
                    [] {});
    // The style is stored before the editable state and the line edit settings are derived from
    // it.
    fStyle = style;
    MakeEditable(IsEditableStyle(style));
    // NoInsert keeps Enter in the line edit from adding the typed text as a new item.
    setInsertPolicy(QComboBox::NoInsert);
    ApplyLineEditSettings();
    // Qt's activations go through Activated. Index changes, including those made by code, go to
    // IndexChanged, which decides whether to record them.
    connect(this, &QComboBox::activated, this, [this] { Guarded([this] { Activated(); }); });
    connect(this, &QComboBox::currentIndexChanged, this, [this](int index) { IndexChanged(index); });
    setMaxVisibleItems(fDropDownCount);
    // Default width of 145 pixels; the height comes from the size hint, which also applies any
    // pending font change.
    resize(145, sizeHint().height());
    UpdateColors(false);
    // The descendants fill their items once they are complete.
    if (parent)
        QMetaObject::invokeMethod(this, [this] { Guarded([this] { InitItemsOnce(); }); }, Qt::QueuedConnection);
}

TOrvCustomComboBox::~TOrvCustomComboBox()
{
    // The control's own connections are removed first, so signals sent while it and its children
    // are torn down reach none of the lambdas that use this.
    disconnect(this, nullptr, this, nullptr);
    if (fUICtrl)
        fUICtrl->RemoveFromNotifyList(this);
    // Drops the callbacks given to the colour set in the constructor, which capture this.
    fColorSet->Unhook();
}

QString TOrvCustomComboBox::Version() const
{
    return QString::fromLatin1(OrvkitVersion);
}

void TOrvCustomComboBox::ReportError(const std::exception& error)
{
    ShowErrorBox(this, ExceptionText(error));
}

// Set and List both come from one colour set; only its source depends on whether a UI control with
// a colour set is attached.
TOrvComboPaintColors TOrvCustomComboBox::PaintColors() const
{
    // Unlike the edits, a combo box takes the UI control's colours whatever its UIUsage.
    if (fUICtrl && fUICtrl->ColorSet()) {
        const TOrvCompleteColorSet& set = *fUICtrl->ColorSet();
        return {set, set};
    }
    return {*fColorSet, *fColorSet};
}

void TOrvCustomComboBox::SetUICtrl(TOrvUICtrl* value)
{
    // A false result from Reattach leaves everything as it is; otherwise the window is rebuilt and
    // recoloured for the new UI control.
    if (!Reattach(*this, fUICtrl, value))
        return;
    RecreateWnd();
    UpdateColors(true);
}

void TOrvCustomComboBox::SetUIUsage(TOrvUIUsageTypes value)
{
    if (value == fUIUsage)
        return;
    fUIUsage = value;
    RecreateWnd();
    UpdateColors(true);
}

void TOrvCustomComboBox::SetReadOnly(bool value)
{
    if (value == fReadOnly)
        return;
    fReadOnly = value;
    // Change uses this index to put the selection back while the box is read-only.
    fRemembered = currentIndex();
    if (QLineEdit* edit = lineEdit())
        edit->setReadOnly(value);
    // The tab stop is dropped only when the box is read-only and the navigation settings ask for
    // it.
    SetTabStop(!value || !EffectiveNavigation().NoTabStopOnReadOnly);
    UpdateColors(true);
    Redraw();
}

void TOrvCustomComboBox::SetCharCase(TEditCharCase value)
{
    if (value == fCharCase)
        return;
    fCharCase = value;
    // The current text is converted once, e.g. abc becomes ABC for ecUpperCase. Switching to
    // ecNormal leaves the text alone and affects only later keys.
    if (QLineEdit* edit = lineEdit(); edit && value != ecNormal)
        edit->setText(value == ecUpperCase ? edit->text().toUpper() : edit->text().toLower());
}

void TOrvCustomComboBox::SetStyle(TOrvComboStyle value)
{
    if (value == fStyle)
        return;
    fStyle = value;
    // The index is read before the editable state changes and set again afterwards, so switching
    // style keeps the selection.
    const int index = currentIndex();
    MakeEditable(IsEditableStyle(value));
    setCurrentIndex(index);
    ApplyLineEditSettings();
    UpdateColors(true);
}

void TOrvCustomComboBox::MakeEditable(bool editable)
{
    // Qt's way to an editable combo box makes its list first; a list not yet made is made
    // for the editable state when it is first needed.
    if (editable && !isEditable() && !MadeList()) {
        auto* edit = new QLineEdit(this);
        edit->setPalette(palette());
        // Qt gives a line edit without a completer one bound to the model at once, which
        // costs more than the line edit; this one gets the model when typing begins.
        edit->setCompleter(NewCompleter(edit));
        setLineEdit(edit);
        // The combo box adopts the line edit's completer, so ReadyCompleter finds it later and
        // gives it the model.
        setCompleter(edit->completer());
    } else {
        // Turning editing off, or on once the list exists, goes through Qt's own path.
        setEditable(editable);
    }
}

QCompleter* TOrvCustomComboBox::NewCompleter(QObject* owner)
{
    // Case-insensitive inline completion without a model; ReadyCompleter supplies the model on the
    // first focus or key press.
    auto* complete = new QCompleter(owner);
    complete->setCaseSensitivity(Qt::CaseInsensitive);
    complete->setCompletionMode(QCompleter::InlineCompletion);
    return complete;
}

void TOrvCustomComboBox::ReadyCompleter()
{
    QCompleter* complete = completer();
    // Returns at once with no completer or once it has a model, so later focus and key events cost
    // only this check.
    if (!complete || complete->model())
        return;
    complete->setModel(model());
    complete->setCompletionColumn(modelColumn());
}

QAbstractItemView* TOrvCustomComboBox::List()
{
    // Pending font changes are applied first, so the list uses the current font.
    TakeFontChange();
    QAbstractItemView* list = view();
    // Qt puts its own painter of items into a list it makes; one the program set stays.
    const QAbstractItemDelegate* painter = list->itemDelegate();
    // Qt's own delegates are recognised by class name; a delegate of any other class is left in
    // place.
    if (!painter || painter->inherits("QComboBoxDelegate") || painter->inherits("QComboMenuDelegate")) {
        list->setItemDelegate(new TOrvComboItemDelegate(*this));
        // Whichever state Qt made it in, a long list shows its scroll bar.
        list->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    }
    return list;
}

QAbstractItemView* TOrvCustomComboBox::MadeList() const
{
    // Null until Qt has made the list view; the font and editable paths test this to avoid making
    // it.
    return findChild<QAbstractItemView*>();
}

void TOrvCustomComboBox::BaseChangeEvent(QEvent* e)
{
    // Qt makes the list to hand it a new font. Without a list the change waits until the
    // size hint is asked for or the list is made; both renew what Qt keeps of the font.
    if (e->type() == QEvent::FontChange && !MadeList()) {
        fFontChangePending = true;
        // QWidget's handler is called directly instead of QComboBox's, which would make the list;
        // the flag records that QComboBox still has to see the change.
        QWidget::changeEvent(e);
        return;
    }
    TOrvWinControlT::BaseChangeEvent(e);
}

void TOrvCustomComboBox::TakeFontChange() const
{
    if (!fFontChangePending)
        return;
    // The flag is cleared before the event is sent, so a sizeHint or List call made while Qt
    // handles it does not send it again. The const_cast lets the const sizeHint apply it.
    fFontChangePending = false;
    QEvent change(QEvent::FontChange);
    const_cast<TOrvCustomComboBox*>(this)->QComboBox::changeEvent(&change);
}

QSize TOrvCustomComboBox::sizeHint() const
{
    TakeFontChange();
    return TOrvWinControlT::sizeHint();
}

void TOrvCustomComboBox::ApplyLineEditSettings()
{
    QLineEdit* edit = lineEdit();
    if (!edit)
        return;
    edit->setReadOnly(fReadOnly);
    // A max length of 0 means no limit was given; 32767 is used in its place.
    edit->setMaxLength(fMaxLength > 0 ? fMaxLength : 32767);
    // Turning auto-complete off drops the completer; turning it on makes one without a model,
    // which ReadyCompleter completes.
    if (!fAutoComplete) {
        setCompleter(nullptr);
    } else if (!completer()) {
        setCompleter(NewCompleter(this));
    }
    // Connected once per line edit; a new style may bring a new one.
    if (fConnectedEdit == edit)
        return;
    fConnectedEdit = edit;
    connect(edit, &QLineEdit::textEdited, this, [this](const QString& text) { Guarded([&] { TextEdited(text); }); });
}

void TOrvCustomComboBox::SetItemIndex(int value)
{
    // Anything outside -1 to count()-1 means no selection: with 3 items, both 5 and -7 become -1.
    if (value < -1 || value >= count())
        value = -1;
    if (value == currentIndex())
        return;
    SelectIndex(value);
    // OnChange and changed fire only when fItemIndexChange is set; otherwise only the value
    // notifier learns of the change.
    if (fItemIndexChange)
        Change();
}

void TOrvCustomComboBox::SelectIndex(int index)
{
    // An index past the end clears the selection. fRemembered follows, so a read-only box keeps
    // this value.
    setCurrentIndex(index < count() ? index : -1);
    fRemembered = currentIndex();
    ValueMayHaveChanged();
}

void TOrvCustomComboBox::ShowText(const QString& text)
{
    QLineEdit* edit = lineEdit();
    // Setting only on a difference keeps the cursor and selection of a line edit that already
    // shows the text.
    if (edit && edit->text() != text)
        edit->setText(text);
}

QStringList TOrvCustomComboBox::Items() const
{
    QStringList items;
    items.reserve(count());
    for (int i = 0; i < count(); ++i)
        items.append(itemText(i));
    return items;
}

void TOrvCustomComboBox::SetItems(const QStringList& value)
{
    QStringList items = value;
    // Case-insensitive, so apple sorts before Banana.
    if (fSorted)
        items.sort(Qt::CaseInsensitive);
    ReplaceItems(items);
}

void TOrvCustomComboBox::SetSorted(bool value)
{
    if (value == fSorted)
        return;
    fSorted = value;
    // Turning sorting on re-sorts the current items; turning it off keeps their order.
    if (value)
        SetItems(Items());
}

void TOrvCustomComboBox::ReplaceItems(const QStringList& items)
{
    // The text shown before the change is shown again afterwards, with no item selected, whatever
    // the new items are.
    const QString shown = currentText();
    {
        // Qt selects the first item of a list filled from empty; the caller selects.
        const TOrvScopedValue restoring(fRestoring, true);
        clear();
        addItems(items);
        setCurrentIndex(-1);
    }
    ShowText(shown);
    fRemembered = currentIndex();
    ValueMayHaveChanged();
}

void TOrvCustomComboBox::SetItemHeight(int value)
{
    // Values below 1 and the current value are ignored. A list already made is laid out again, so
    // the delegate's sizeHint is asked anew.
    if (value == fItemHeight || value < 1)
        return;
    fItemHeight = value;
    if (QAbstractItemView* list = MadeList())
        list->doItemsLayout();
}

int TOrvCustomComboBox::EffectiveItemHeight() const
{
    // The height was measured for a smaller font; the item keeps its text whole.
    // Not taller than a screen, which no list could show.
    const QScreen* shownOn = screen();
    const int tallest = shownOn ? shownOn->availableGeometry().height() : 4096;
    // Example: with a 16-pixel font line, fItemHeight 12 gives 18, and 5000 on a 1040-pixel screen
    // gives 1040. The std::max keeps the upper bound at or above the lower one, as std::clamp
    // requires, when the screen is shorter than a line. Without a screen, the upper bound is 4096.
    return std::clamp(fItemHeight, fontMetrics().height() + 2, std::max(tallest, fontMetrics().height() + 2));
}

void TOrvCustomComboBox::SetMaxLength(int value)
{
    // Negative values become 0, which ApplyLineEditSettings treats as no limit.
    fMaxLength = std::max(value, 0);
    ApplyLineEditSettings();
}

void TOrvCustomComboBox::SetAutoComplete(bool value)
{
    if (value == fAutoComplete)
        return;
    fAutoComplete = value;
    ApplyLineEditSettings();
}

int TOrvCustomComboBox::MaxItemWidth() const
{
    const QFontMetrics metrics = fontMetrics();
    int widest = 0;
    for (int i = 0; i < count(); ++i)
        widest = std::max(widest, metrics.horizontalAdvance(itemText(i)));
    // Measured with the control's font, with 8 pixels added to the widest item text: a widest text
    // of 92 gives 100.
    return widest + 8;
}

int TOrvCustomComboBox::ScrollBarWidth() const
{
    return style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, this);
}

QString TOrvCustomComboBox::LowerText() const
{
    return currentText().trimmed().toLower();
}

QString TOrvCustomComboBox::TrimmedText() const
{
    return currentText().trimmed();
}

QString TOrvCustomComboBox::UpperText() const
{
    return currentText().trimmed().toUpper();
}

QString TOrvCustomComboBox::ProperText() const
{
    return ProperCase(currentText().trimmed());
}

void TOrvCustomComboBox::Redraw()
{
    // A flat box is repainted through the invalidate in UpdateColors, so only a non-flat one is
    // rebuilt.
    if (!fColorSet->Flat())
        RecreateWnd();
}

bool TOrvCustomComboBox::DecideSpecial()
{
    return DecideSpecialColor(fUICtrl, fUIUsage, *fColorSet, OnSpecialColor, PopupMenu() != nullptr,
                              PopupMenuAutoPopup(), this);
}

void TOrvCustomComboBox::EndUpdate()
{
    // Clears the hold that UpdateColors checks, then applies the colour changes skipped meanwhile.
    fInUpdate = false;
    UpdateColors(true);
    Redraw();
}

void TOrvCustomComboBox::ColorSetChanged()
{
    if (!Loading() && OnColorSetChange)
        OnColorSetChange(this);
    UpdateColors(true);
}

void TOrvCustomComboBox::ParentColorRequested()
{
    // Turning ParentColor off and on again makes the control take its parent's colour anew; this
    // is skipped while designing or loading.
    if (Designing() || Loading())
        return;
    SetParentColor(false);
    SetParentColor(true);
}

void TOrvCustomComboBox::UpdateColors(bool invalidate)
{
    // Skipped during an update; EndUpdate applies the colours once at its end.
    if (fInUpdate)
        return;
    const TOrvBaseEditColorSet& set = PaintColors().Set;
    // A read-write colour of clNone takes the parent's colour, fetched again the same way as in
    // ParentColorRequested.
    if (set.RWColor() == clNone) {
        SetParentColor(false);
        SetParentColor(true);
    }
    TColor color = Color();
    TColor fontColor = FontColor();
    TFontStyles fontStyle = FontStyle();
    const bool special = DecideSpecial();
    // The control's colour, font colour and font style go in and come back adjusted for the
    // current enabled, read-only, special, hover and focus state.
    set.GetColorStates(isEnabled(), fReadOnly, special, fMouseOver, fFocused, fontStyle, fontColor, color);
    ApplyColors(color, fontColor, fontStyle);
    // The flat border is painted after each paint.
    if (set.Flat() || invalidate)
        Invalidate();
}

void TOrvCustomComboBox::ApplyColors(TColor color, TColor fontColor, TFontStyles fontStyle)
{
    SetStateColors(color, fontColor, IsFixedDefaultColor(color), IsSystemColor(fontColor) || IsFixedDefaultColor(fontColor));
    // The font style is set only when it differs from the current one.
    if (fontStyle != FontStyle())
        SetFontStyle(fontStyle);
}

// An invalid Background or Text leaves the palette's own colours for those roles.
void TOrvCustomComboBox::WriteColors(QPalette& palette, const TOrvTextColors& colors) const
{
    // The edit part, the button face and the text all take the state colours.
    for (const QPalette::ColorRole role : {QPalette::Base, QPalette::Button, QPalette::Window})
        if (colors.Background.isValid())
            palette.setColor(role, colors.Background);
    for (const QPalette::ColorRole role : {QPalette::Text, QPalette::ButtonText, QPalette::WindowText})
        if (colors.Text.isValid())
            palette.setColor(role, colors.Text);
}

void TOrvCustomComboBox::DrawItem(QStyleOptionViewItem& option, int index) const
{
    Q_UNUSED(index);
    // Colours such as clInactiveCaption are resolved against the palette the control inherits.
    const QPalette system = InheritedPalette(*this);
    if (!isEnabled()) {
        const QColor inactive = ColorToQColor(clInactiveCaption, system);
        option.palette.setColor(QPalette::Text, inactive);
        option.palette.setColor(QPalette::HighlightedText, inactive);
        return;
    }
    // An item with focus counts as selected, so the item under the keyboard cursor also gets the
    // highlight colours.
    const bool selected = option.state & (QStyle::State_Selected | QStyle::State_HasFocus);
    // Unselected items of a read-only box keep the style's own colours.
    if (!selected && fReadOnly)
        return;
    const TOrvComboColors& list = PaintColors().List;
    if (selected) {
        option.palette.setColor(QPalette::Highlight, ColorToQColor(list.ListHighlightColor(), system));
        option.palette.setColor(QPalette::HighlightedText, ColorToQColor(list.ListHighlightFontColor(), system));
    } else {
        option.backgroundBrush = ColorToQColor(list.ListColor(), system);
        option.palette.setColor(QPalette::Text, ColorToQColor(list.ListFontColor(), system));
    }
}

void TOrvCustomComboBox::Change()
{
    // A read-only box undoes any change by putting back fRemembered, with fRestoring set so
    // IndexChanged ignores the reset. An editable box records the new index instead. The handlers
    // run in both cases.
    if (fReadOnly) {
        if (currentIndex() != fRemembered) {
            const TOrvScopedValue restoring(fRestoring, true);
            setCurrentIndex(fRemembered);
        }
    } else {
        fRemembered = currentIndex();
    }
    SelectionTaken();
    if (OnChange)
        OnChange(this);
    emit changed();
    ValueMayHaveChanged();
}

void TOrvCustomComboBox::Activated()
{
    // Qt reports a pick from the list after hidePopup, so a pending popup close marks the pick as
    // made from the list.
    if (fPopupClosing)
        fPickedFromPopup = true;
    // Order: OnSelect, then Change with OnChange and changed, then OnClick and clicked.
    if (OnSelect)
        OnSelect(this);
    Change();
    if (OnClick)
        OnClick(this);
    emit clicked();
}

void TOrvCustomComboBox::TextEdited(const QString& text)
{
    Q_UNUSED(text);
    QLineEdit* edit = lineEdit();
    if (!edit)
        return;
    // fUserInput is raised for the rest of this call and restored on return.
    const TOrvScopedValue typing(fUserInput, fUserInput + 1);
    // The typed text selects the item it names, or none, as the text stays as typed
    // (an inline completion included).
    const int match = findText(edit->text(), Qt::MatchFixedString);
    // findText with MatchFixedString matches case-insensitively and gives -1 when no item has the
    // text.
    if (match != currentIndex()) {
        const QString shown = edit->text();
        const int cursor = edit->cursorPosition();
        const int selStart = edit->selectionStart();
        const int selLength = edit->selectionLength();
        setCurrentIndex(match);
        // setCurrentIndex may replace the line edit's text; when it did, the typed text is put
        // back with its cursor and selection.
        if (edit->text() != shown) {
            edit->setText(shown);
            // A selection whose cursor sits at its start is restored backwards, with a negative
            // length, so the cursor stays at the start. Example: Ab completed inline to Abc with c
            // selected has start 2, length 1 and cursor 3, and takes the second branch.
            if (selLength > 0 && cursor == selStart)
                edit->setSelection(selStart + selLength, -selLength);
            else if (selLength > 0)
                edit->setSelection(selStart, selLength);
            else
                edit->setCursorPosition(cursor);
        }
    }
    Change();
}

void TOrvCustomComboBox::IndexChanged(int index)
{
    // Changes made while restoring, or while UserSelecting() is true, are not recorded here.
    if (fRestoring || UserSelecting())
        return;
    fRemembered = index;
    ValueMayHaveChanged();
}

void TOrvCustomComboBox::ValueMayHaveChanged()
{
    // Nothing is reported while loading or while fHoldValueSignal is set; Loaded checks once
    // loading ends.
    if (!Loading() && !fHoldValueSignal)
        fValueNotifier.Check(*this);
}

void TOrvCustomComboBox::connectNotify(const QMetaMethod& signal)
{
    TOrvWinControlT::connectNotify(signal);
    // The value notifier learns of each new connection to a signal.
    fValueNotifier.Watch(*this, signal);
}

void TOrvCustomComboBox::showPopup()
{
    Guarded([this] {
        // Never wider or taller than the screen: a list as large as the properties allow
        // cannot be drawn.
        const QScreen* shownOn = screen();
        const QSize room = shownOn ? shownOn->availableGeometry().size() : QSize(4096, 4096);
        // Example: a 1040-pixel screen and 18-pixel items allow 57 rows, which an fDropDownCount
        // of 8 cuts to 8; a screen shorter than one item still shows 1.
        setMaxVisibleItems(std::clamp(room.height() / EffectiveItemHeight(), 1, fDropDownCount));
        TOrvDropDownGeometry geometry;
        geometry.AutoWidth = fDropDownAutoWidth;
        geometry.MaxItemWidth = fDropDownAutoWidth ? MaxItemWidth() : 0;
        geometry.ScrollBarWidth = ScrollBarWidth();
        geometry.ScrollBarNeeded = ScrollBarNeeded();
        geometry.DropDownWidth = fDropDownWidth;
        geometry.ControlWidth = width();
        QAbstractItemView* list = List();
        // The minimum width is capped at the screen width.
        list->setMinimumWidth(std::min(DropDownListWidth(geometry), room.width()));
        // Remembers the index at opening, so a read-only box returns to it.
        fRemembered = currentIndex();
        if (OnDropDown)
            OnDropDown(this);
        emit popupOpened();
    });
    // Set after the guarded block, before Qt opens the list; each opening starts with
    // fPickedFromPopup false.
    fPopupShown = true;
    fPickedFromPopup = false;
    QComboBox::showPopup();
}

void TOrvCustomComboBox::hidePopup()
{
    QComboBox::hidePopup();
    // Acts once per shown popup; a second hidePopup, or one without a showPopup, does nothing
    // more.
    if (!fPopupShown || fPopupClosing)
        return;
    // Qt reports the picked item after closing the list; the pick still counts as the user's.
    fPopupClosing = true;
    QMetaObject::invokeMethod(this, [this] { Guarded([this] { FinishPopup(); }); }, Qt::QueuedConnection);
}

void TOrvCustomComboBox::FinishPopup()
{
    // Both flags are cleared before the handlers run, so a handler can open the list again.
    fPopupShown = false;
    fPopupClosing = false;
    if (OnCloseUp)
        OnCloseUp(this);
    emit popupClosed(fPickedFromPopup);
}

void TOrvCustomComboBox::InitItems()
{
    // Set before FillItems, so a Show or Loaded arriving during the fill does not fill again.
    fLoadedOnce = true;
    FillItems();
    fRemembered = currentIndex();
}

void TOrvCustomComboBox::Loaded()
{
    // InitItemsOnce skips the first fill while Loading() is true; it runs here instead.
    if (!fLoadedOnce)
        Guarded([this] { InitItems(); });
    ValueMayHaveChanged();
}

void TOrvCustomComboBox::InitItemsOnce()
{
    if (!fLoadedOnce && !Loading())
        InitItems();
}

bool TOrvCustomComboBox::event(QEvent* e)
{
    // Covers a combo box made without a parent, for which the constructor queued no fill;
    // fLoadedOnce keeps later events from filling again.
    if (e->type() == QEvent::Show || e->type() == QEvent::ParentChange)
        Guarded([this] { InitItemsOnce(); });
    return TOrvWinControlT::event(e);
}

void TOrvCustomComboBox::focusInEvent(QFocusEvent* e)
{
    ReadyCompleter();
    TOrvWinControlT::focusInEvent(e);
}

void TOrvCustomComboBox::keyPressEvent(QKeyEvent* e)
{
    // The model is attached before Qt handles the key, so the first typed character already
    // completes.
    ReadyCompleter();
    const TOrvScopedValue user(fUserInput, fUserInput + 1);
    Guarded([&] { TOrvWinControlT::keyPressEvent(e); });
}

void TOrvCustomComboBox::wheelEvent(QWheelEvent* e)
{
    const TOrvScopedValue user(fUserInput, fUserInput + 1);
    TOrvWinControlT::wheelEvent(e);
}

void TOrvCustomComboBox::mouseDoubleClickEvent(QMouseEvent* e)
{
    TOrvWinControlT::mouseDoubleClickEvent(e);
    // Only a left-button double click reaches OnDblClick, and only after the base handling.
    if (e->button() == Qt::LeftButton && OnDblClick)
        OnDblClick(this);
}

void TOrvCustomComboBox::KeyPress(QChar& key)
{
    TOrvWinControlT::KeyPress(key);
    ProcessKey(key);
    // A printable key that survived ProcessKey opens the list when fAutoDropDown is set and the
    // list is not already open.
    if (!key.isNull() && key.unicode() >= 32 && fAutoDropDown && !fPopupShown)
        showPopup();
}

void TOrvCustomComboBox::ProcessKey(QChar& key)
{
    // Enter (13) is swallowed and moves focus only with EnterAsTab; otherwise it passes unchanged.
    if (key.unicode() == 13) {
        if (EffectiveNavigation().EnterAsTab) {
            key = QChar();
            SelectNextControl();
        }
        return;
    }
    // Other control characters, such as backspace (8), pass untouched.
    if (key.unicode() < 32)
        return;
    // A null key drops the character, so a read-only box, or a character IsValidChar refuses,
    // takes no input.
    if (fReadOnly || !IsValidChar(key))
        key = QChar();
    else
        key = CasedChar(key, fCharCase);
}

void TOrvCustomComboBox::DoEnter()
{
    // The focus flag is set before the colours are worked out, since UpdateColors reads it.
    fFocused = true;
    UpdateColors(true);
    TOrvWinControlT::DoEnter();
}

void TOrvCustomComboBox::DoExit()
{
    fFocused = false;
    UpdateColors(true);
    TOrvWinControlT::DoExit();
}

void TOrvCustomComboBox::MouseEnter()
{
    if (!Designing()) {
        fMouseOver = true;
        // Colours depend on hover only with hot tracking, so only then are they worked out again.
        if (PaintColors().Set.HotTracking())
            UpdateColors(true);
    }
    if (OnMouseEnter)
        OnMouseEnter(this);
}

void TOrvCustomComboBox::MouseLeave()
{
    if (!Designing()) {
        fMouseOver = false;
        if (PaintColors().Set.HotTracking())
            UpdateColors(true);
    }
    if (OnMouseExit)
        OnMouseExit(this);
}

void TOrvCustomComboBox::FontChanged()
{
    UpdateColors(true);
    Redraw();
}

void TOrvCustomComboBox::DoPaste()
{
    // Paste and cut do nothing without a line edit or when read-only.
    if (QLineEdit* edit = lineEdit(); edit && !fReadOnly)
        edit->paste();
}

void TOrvCustomComboBox::DoCut()
{
    if (QLineEdit* edit = lineEdit(); edit && !fReadOnly)
        edit->cut();
}

bool TOrvCustomComboBox::PaintsBorder() const
{
    return PaintColors().Set.Flat();
}

void TOrvCustomComboBox::BorderPainted(QPainter& canvas)
{
    const TOrvBaseEditColorSet& set = PaintColors().Set;
    if (!set.Flat())
        return;
    // While designing, hover and focus are drawn as off.
    const bool live = !Designing();
    set.FlattenComboControl(canvas, WindowRect(*this), InheritedPalette(*this), fStyle, ScrollBarWidth(),
                            fReadOnly, Color(), live && fMouseOver, live && fFocused, isEnabled());
}

// ---- TOrvComboBox

TOrvComboBox::TOrvComboBox(QWidget* parent) : TOrvCustomComboBox(parent) {}

TOrvComboBox::TOrvComboBox(QWidget* parent, TOrvComboStyle style) : TOrvCustomComboBox(parent, style) {}

void TOrvComboBox::SetText(const QString& value)
{
    if (value == currentText())
        return;
    // The item whose text matches case-insensitively is selected, or none, and an editable box
    // then shows the text as given: SetText("RED") with an item Red selects Red and shows RED.
    SelectIndex(findText(value, Qt::MatchFixedString));
    ShowText(value);
}

} // namespace orv
