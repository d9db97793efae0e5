/*
 * Builds the edit controls on QLineEdit, and the message boxes they report errors through.
 * TOrvCustomStartEdit turns focus, hover, key and mouse notifications into colour states through
 * UpdateColors, and passes each notification first to its own handler, then to an optional
 * listener. TOrvCustomEdit adds the null state, key and navigation rules, a typing limit and
 * limited paste and cut on top of that. TOrvkitEdit cleans the text on exit. TOrvBaseEdit converts
 * text into a value, runs its exit checks through RunValueExit and tracks whether the shown text
 * still stands for the value. Message boxes go to a replaceable hook when one is set.
 */
#include <orvkit/framework/OrvkitEdit.h>

#include <orvkit/core/OrvkitExceptions.h>
#include <orvkit/core/OrvkitGuards.h>
#include <orvkit/framework/OrvkitPanelCache.h>
#include <orvkit/framework/OrvkitPlatform.h>
#include <orvkit/framework/OrvkitSharedPalette.h>

#include <QCoreApplication>
#include <QStyle>
#include <QStyleOptionFrame>
#include <QWheelEvent>
#include <QGuiApplication>
#include <QMessageBox>
#include <QPainter>
#include <utility>

namespace orv {

namespace {

// Must match the context passed to QT_TRANSLATE_NOOP below, or Message would find no translation
// for the marked strings.
constexpr const char* kContext = "OrvkitEdit";

QString Message(const char* text)
{
    return QCoreApplication::translate(kContext, text);
}

// Only marked here; Message translates it when the box is shown.
constexpr const char* kNotAcceptable = QT_TRANSLATE_NOOP("OrvkitEdit", "Your entered Value is not acceptable!");

/// The arrow cursor for the length of a message box.
class TArrowCursor {
public:
    // Qt keeps override cursors on a stack, so this pair restores any cursor set elsewhere once
    // the box closes.
    TArrowCursor() { QGuiApplication::setOverrideCursor(Qt::ArrowCursor); }
    ~TArrowCursor() { QGuiApplication::restoreOverrideCursor(); }
    TArrowCursor(const TArrowCursor&) = delete;
    TArrowCursor& operator=(const TArrowCursor&) = delete;
};

// A function-local static, so it exists on first use whatever the order of static initialisation
// is.
TOrvMessageBoxHook& BoxHook()
{
    static TOrvMessageBoxHook hook;
    return hook;
}

void ShowBox(QWidget* parent, QMessageBox::Icon icon, const QString& text)
{
    // A hook that tests true takes every box in place of a QMessageBox, and learns only whether it
    // is an error (Critical) or a warning.
    if (const TOrvMessageBoxHook& hook = BoxHook()) {
        hook(parent, text, icon == QMessageBox::Critical);
        return;
    }
    const TArrowCursor cursor;
    QMessageBox box(icon, QCoreApplication::applicationName(), text, QMessageBox::Ok, parent);
    box.exec();
}

// An orv Exception supplies its own message; any other exception gives its what() read as UTF-8.
QString ExceptionText(const std::exception& e)
{
    if (const auto* orvError = dynamic_cast<const Exception*>(&e))
        return orvError->Message();
    return QString::fromUtf8(e.what());
}

} // namespace

void ShowErrorBox(QWidget* parent, const QString& text)
{
    ShowBox(parent, QMessageBox::Critical, text);
}

void ShowWarningBox(QWidget* parent, const QString& text)
{
    ShowBox(parent, QMessageBox::Warning, text);
}

TOrvMessageBoxHook SetMessageBoxHook(TOrvMessageBoxHook hook)
{
    // Returns the hook in place before, so a caller can put it back; a hook that tests false
    // brings back the real boxes.
    return std::exchange(BoxHook(), std::move(hook));
}

// ---- TOrvCustomStartEdit

TOrvCustomStartEdit::TOrvCustomStartEdit(QWidget* parent, const QString& shownText)
    : TOrvWinControlT<QLineEdit>(shownText, parent), fColorSet(std::make_unique<TOrvEditColorSet>())
{
    // The callbacks capture this; the destructor unhooks them so the colour set never calls into
    // an edit being torn down.
    fColorSet->Hook([this] { ColorSetChanged(); }, [this] { FlatChanged(); }, [this] { ParentColorRequested(); },
                    [this] { ParentFontRequested(); });
    // textChanged fires for text set from code as well as typed, so both run Change.
    connect(this, &QLineEdit::textChanged, this, [this] { Change(); });
    // With false, only a flat colour set asks for a repaint.
    UpdateColors(false);
}

TOrvCustomStartEdit::~TOrvCustomStartEdit()
{
    // Dropped first, so no textChanged emitted later in teardown runs Change.
    disconnect(this, &QLineEdit::textChanged, this, nullptr);
    if (fUICtrl)
        fUICtrl->RemoveFromNotifyList(this);
    fColorSet->Unhook();
}

QString TOrvCustomStartEdit::Version() const
{
    return QString::fromLatin1(OrvkitVersion);
}

int TOrvCustomStartEdit::WidthForText(const QString& text) const
{
    const QFontMetrics metrics = fontMetrics();
    // Each digit counts as wide as the widest digit, so a width made for "00" fits any two digits
    // in a proportional font.
    int digit = 0;
    for (char16_t d = u'0'; d <= u'9'; ++d)
        digit = std::max(digit, metrics.horizontalAdvance(QChar(d)));
    int width = 0;
    for (const QChar c : text)
        width += c.isDigit() ? digit : metrics.horizontalAdvance(c);
    // QLineEdit keeps two pixels of margin on each side and one for the cursor.
    constexpr int kLineEditMargins = 2 * 2 + 1;
    const QMargins margins = textMargins();
    QStyleOptionFrame option;
    option.initFrom(this);
    option.lineWidth = hasFrame() ? style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, this) : 0;
    // Example: widest digit 7 px and "-" 4 px make "-12" 18 px; the 5 px of line-edit margins and
    // the text margins follow, and the style adds its frame.
    const QSize contents(width + kLineEditMargins + margins.left() + margins.right(), metrics.height());
    return style()->sizeFromContents(QStyle::CT_LineEdit, &option, contents, this).width();
}

const TOrvEditColorSet& TOrvCustomStartEdit::EffectiveColorSet() const
{
    // The controller's colour set wins when UsesUIColorSet allows it for this usage.
    if (UsesUIColorSet(fUICtrl, fUIUsage))
        return *fUICtrl->ColorSet();
    return *fColorSet;
}

void TOrvCustomStartEdit::SetUICtrl(TOrvUICtrl* value)
{
    // Reattach returns false when nothing changed; otherwise native settings, tab stop, null text
    // and colours are re-read, since each may come from the controller.
    if (!Reattach(*this, fUICtrl, value))
        return;
    RecreateWnd();
    ApplyNavigationTabStop();
    // The null text may be another one now.
    DoDisplay();
    UpdateColors(true);
}

void TOrvCustomStartEdit::SetUIUsage(TOrvUIUsageTypes value)
{
    if (value == fUIUsage)
        return;
    fUIUsage = value;
    RecreateWnd();
    DoDisplay();
    ApplyNavigationTabStop();
    UpdateColors(true);
}

void TOrvCustomStartEdit::ApplyNavigationTabStop()
{
    // Only a read-only navigation edit takes its tab stop from the controller; otherwise it stays
    // as SetReadOnly left it.
    if (fUICtrl && fUIUsage.Contains(eutNavigation) && fReadOnly)
        SetTabStop(!fUICtrl->NoTabStopOnReadOnly());
}

void TOrvCustomStartEdit::SetNullStr(const QString& value)
{
    if (value == fNullStr)
        return;
    fNullStr = value;
    DoDisplay();
}

void TOrvCustomStartEdit::SetBlankWhenNull(bool value)
{
    if (value == fBlankWhenNull)
        return;
    fBlankWhenNull = value;
    DoDisplay();
}

void TOrvCustomStartEdit::SetBlankWhenZero(bool value)
{
    if (value == fBlankWhenZero)
        return;
    fBlankWhenZero = value;
    DoDisplay();
}

void TOrvCustomStartEdit::SetReadOnly(bool value)
{
    if (value == fReadOnly)
        return;
    fReadOnly = value;
    setReadOnly(value);
    // Works out to: no tab stop only for a read-only edit whose navigation asks for none; every
    // other case gets a tab stop, so turning read-only off always brings it back.
    const bool noTabStop = EffectiveNavigation().NoTabStopOnReadOnly;
    SetTabStop(noTabStop || !value ? !value : true);
    UpdateColors(true);
}

void TOrvCustomStartEdit::SetMultiLine(bool value)
{
    if (value == fMultiLine)
        return;
    fMultiLine = value;
    // MultiLine and AutoSize exclude each other: turning one on turns the other off.
    if (value)
        fAutoSize = false;
    Invalidate();
}

void TOrvCustomStartEdit::SetAutoSize(bool value)
{
    if (value == fAutoSize)
        return;
    fAutoSize = value;
    if (value)
        fMultiLine = false;
    Invalidate();
}

void TOrvCustomStartEdit::Redraw()
{
    // A flat set paints its border itself, so new colours and a repaint suffice; otherwise the
    // native settings are re-applied.
    if (fColorSet->Flat())
        UpdateColors(true);
    else
        RecreateWnd();
}

bool TOrvCustomStartEdit::DecideSpecial()
{
    bool special = DecideSpecialColor(fUICtrl, fUIUsage, *fColorSet, OnSpecialColor, PopupMenu() != nullptr,
                                      PopupMenuAutoPopup(), this);
    // The listener is asked where the own handler is.
    if (fListener && fColorSet->SpecialColorType() == escEvent && !UsesUIColorSet(fUICtrl, fUIUsage))
        fListener->SpecialColor(*this, special);
    return special;
}

void TOrvCustomStartEdit::EndUpdate()
{
    // UpdateColors returns early while fInUpdate is set, so a whole batch's colours are applied
    // here once.
    fInUpdate = false;
    UpdateColors(true);
}

void TOrvCustomStartEdit::ColorSetChanged()
{
    // While loading, neither handler nor listener hears of it, but the colours still follow.
    if (!Loading()) {
        if (OnColorSetChange)
            OnColorSetChange(this);
        if (fListener)
            fListener->ColorSetChange(*this);
    }
    UpdateColors(true);
}

void TOrvCustomStartEdit::ParentColorRequested()
{
    if (Designing() || Loading())
        return;
    // Off then on makes SetParentColor re-read the parent's background; setting it on while on
    // does nothing.
    SetParentColor(false);
    SetParentColor(true);
}

void TOrvCustomStartEdit::ParentFontRequested()
{
    if (!Designing() && !Loading())
        SetParentFont(true);
}

void TOrvCustomStartEdit::SetSign(int value)
{
    if (value == fSign)
        return;
    fSign = value;
    SignChanged();
}

void TOrvCustomStartEdit::Change()
{
    // Order: own handler, listener, then the Qt signal.
    if (OnChange)
        OnChange(this);
    if (fListener)
        fListener->Change(*this);
    emit changed();
}

void TOrvCustomStartEdit::UpdateColors(bool invalidate)
{
    // Skipped during an update batch; EndUpdate catches up.
    if (fInUpdate)
        return;
    const TOrvEditColorSet& set = EffectiveColorSet();
    // clNone as read-write colour stands for the parent's background: off then on re-reads it, so
    // Color() below starts from it.
    if (set.RWColor() == clNone) {
        SetParentColor(false);
        SetParentColor(true);
    }
    TColor color = Color();
    TColor fontColor = FontColor();
    TFontStyles fontStyle = FontStyle();
    const bool special = DecideSpecial();
    // The state (enabled, read-only, sign, special, hover, focus) may replace the three in-out
    // values; any it leaves keep the current colour or style.
    set.GetNumericColorStates(isEnabled(), fReadOnly, fSign, special, fMouseOver, fFocused, fontStyle, fontColor,
                              color);
    // A background may be moved for contrast only when it is a fixed default; text also when it is
    // a system colour, so colours a program chose stay exact.
    SetStateColors(color, fontColor, IsFixedDefaultColor(color),
                   IsSystemColor(fontColor) || IsFixedDefaultColor(fontColor));
    if (fontStyle != FontStyle())
        SetFontStyle(fontStyle);
    // The flat border is painted after each paint of the edit.
    if (set.Flat() || invalidate)
        Invalidate();
}

TOrvBlankSettings TOrvCustomStartEdit::EffectiveBlanks() const
{
    // The edit's own blank settings; orv::EffectiveBlanks decides how far the controller's replace
    // them for this usage and data type.
    const TOrvBlankSettings own{fNullStr, BlankWhenNull(), BlankWhenZero(), OwnBlankIsNull(), OwnAllowKbdNull()};
    return orv::EffectiveBlanks(fUICtrl, fUIUsage, fDataType, own);
}

TOrvNavigation TOrvCustomStartEdit::EffectiveNavigation() const
{
    return orv::EffectiveNavigation(fUICtrl, fUIUsage);
}

void TOrvCustomStartEdit::DoEnter()
{
    // DoExit compares against fEnterText to set the modified flag, so the flag is cleared here to
    // cover only this visit.
    fEnterText = text();
    fFocused = true;
    setModified(false);
    UpdateColors(true);
    // Selected before the base DoEnter, so OnEnter and the listener see the selection.
    if (fAutoSelect)
        selectAll();
    TOrvWinControlT::DoEnter();
}

void TOrvCustomStartEdit::DoExit()
{
    fFocused = false;
    // Reset so the first left mouse-up of the next visit can auto-select again.
    fFirstMouseUp = false;
    UpdateColors(true);
    // Text changed during the visit marks a writable edit modified.
    if (!fReadOnly && text() != fEnterText)
        setModified(true);
    TOrvWinControlT::DoExit();
}

void TOrvCustomStartEdit::NotifyKeyDown(uint16_t& key, TShiftState shift)
{
    // The own handler runs first and may zero the key; a zeroed key is not passed to the listener,
    // and the same holds for KeyPress and KeyUp below.
    TOrvWinControlT::NotifyKeyDown(key, shift);
    if (fListener && key != 0)
        fListener->KeyDown(*this, key, shift);
}

void TOrvCustomStartEdit::NotifyKeyPress(QChar& key)
{
    TOrvWinControlT::NotifyKeyPress(key);
    if (fListener && !key.isNull())
        fListener->KeyPress(*this, key);
}

void TOrvCustomStartEdit::NotifyKeyUp(uint16_t& key, TShiftState shift)
{
    TOrvWinControlT::NotifyKeyUp(key, shift);
    if (fListener && key != 0)
        fListener->KeyUp(*this, key, shift);
}

void TOrvCustomStartEdit::NotifyEnter()
{
    TOrvWinControlT::NotifyEnter();
    if (fListener)
        fListener->Enter(*this);
}

void TOrvCustomStartEdit::NotifyExit()
{
    TOrvWinControlT::NotifyExit();
    if (fListener)
        fListener->Exit(*this);
}

void TOrvCustomStartEdit::NotifyMouseDown(Qt::MouseButton button, TShiftState shift, int x, int y)
{
    TOrvWinControlT::NotifyMouseDown(button, shift, x, y);
    if (fListener)
        fListener->MouseDown(*this, button, shift, x, y);
}

void TOrvCustomStartEdit::NotifyMouseUp(Qt::MouseButton button, TShiftState shift, int x, int y)
{
    TOrvWinControlT::NotifyMouseUp(button, shift, x, y);
    if (fListener)
        fListener->MouseUp(*this, button, shift, x, y);
}

void TOrvCustomStartEdit::NotifyMouseMove(TShiftState shift, int x, int y)
{
    TOrvWinControlT::NotifyMouseMove(shift, x, y);
    if (fListener)
        fListener->MouseMove(*this, shift, x, y);
}

bool TOrvCustomStartEdit::event(QEvent* e)
{
    // Click and double-click reach the listener here, before the base handling; a listener's Wheel
    // returning true consumes the wheel event.
    if (fListener) {
        switch (e->type()) {
        case QEvent::MouseButtonRelease: {
            const auto* mouse = static_cast<QMouseEvent*>(e);
            // A left release outside the edit, as after dragging out, is no click.
            if (mouse->button() == Qt::LeftButton && rect().contains(mouse->position().toPoint()))
                fListener->Click(*this);
            break;
        }
        case QEvent::MouseButtonDblClick:
            if (static_cast<QMouseEvent*>(e)->button() == Qt::LeftButton)
                fListener->DblClick(*this);
            break;
        case QEvent::Wheel:
            if (fListener->Wheel(*this, *static_cast<QWheelEvent*>(e)))
                return true;
            break;
        default:
            break;
        }
    }
    return TOrvWinControlT::event(e);
}

void TOrvCustomStartEdit::MouseEnter()
{
    // Hover is tracked outside design mode only, and repaints only with hot tracking, since only
    // then do colours depend on it; OnMouseEnter fires either way.
    if (!Designing()) {
        fMouseOver = true;
        if (EffectiveColorSet().HotTracking())
            UpdateColors(true);
    }
    if (OnMouseEnter)
        OnMouseEnter(this);
}

void TOrvCustomStartEdit::MouseLeave()
{
    if (!Designing()) {
        fMouseOver = false;
        if (EffectiveColorSet().HotTracking())
            UpdateColors(true);
    }
    if (OnMouseExit)
        OnMouseExit(this);
}

void TOrvCustomStartEdit::MouseUp(Qt::MouseButton button, TShiftState shift, int x, int y)
{
    TOrvWinControlT::MouseUp(button, shift, x, y);
    // A left release inside the edit is a click: OnClick, then clicked().
    if (button == Qt::LeftButton && rect().contains(x, y)) {
        if (OnClick)
            OnClick(this);
        emit clicked();
    }
    // Only the first left mouse-up after entering selects all, so later clicks can place the
    // cursor.
    if (button != Qt::LeftButton || fFirstMouseUp)
        return;
    fFirstMouseUp = true;
    if (fAutoSelectClick)
        selectAll();
}

void TOrvCustomStartEdit::mouseDoubleClickEvent(QMouseEvent* e)
{
    TOrvWinControlT::mouseDoubleClickEvent(e);
    if (e->button() == Qt::LeftButton && OnDblClick)
        OnDblClick(this);
}

void TOrvCustomStartEdit::ContextMenuDone()
{
    if (AfterContextMenu)
        AfterContextMenu(this);
}

bool TOrvCustomStartEdit::Opaque() const
{
    // An opaque edit fills every pixel itself, so no panel needs drawing under it.
    return autoFillBackground() || testAttribute(Qt::WA_OpaquePaintEvent);
}

void TOrvCustomStartEdit::PaintPanelUnder(QPainter& canvas, const QPaintDevice* device)
{
    // Cleared first, so a skipped or failed draw leaves paintEvent to draw the panel itself.
    fPanelDrawnOn = nullptr;
    // An opaque edit paints its own background over what lies under it, a hidden one nothing.
    if (isHidden() || !updatesEnabled() || Opaque())
        return;
    QStyleOptionFrame panel;
    initStyleOption(&panel);
    // Drawn onto the parent's canvas, so the rectangle moves to the edit's position in the parent.
    panel.rect.translate(pos());
    // Remembers the device, which paintEvent trusts only when it paints onto that same device.
    if (DrawCachedLinePanel(canvas, panel, *this))
        fPanelDrawnOn = device;
}

void TOrvCustomStartEdit::paintEvent(QPaintEvent* e)
{
    // Painted alone (a grab of the edit) the parent's drawing is not under it.
    const QPaintDevice* drawnOn = std::exchange(fPanelDrawnOn, nullptr);
    // redirected(nullptr) is the device this paint is redirected to, if any; a panel drawn
    // beforehand counts only if it went there.
    bool drawn = drawnOn && drawnOn == redirected(nullptr) && !Opaque();
    if (!drawn) {
        QStyleOptionFrame panel;
        initStyleOption(&panel);
        QPainter canvas(this);
        drawn = DrawCachedLinePanel(canvas, panel, *this);
    }
    // fPanelDrawn is on only during the base paint, so initStyleOption strips frame and base just
    // for it.
    const TOrvScopedValue panelDrawn(fPanelDrawn, drawn);
    TOrvWinControlT<QLineEdit>::paintEvent(e);
}

void TOrvCustomStartEdit::initStyleOption(QStyleOptionFrame* option) const
{
    TOrvWinControlT<QLineEdit>::initStyleOption(option);
    if (!fPanelDrawn)
        return;
    // Frame and base are drawn (a style may draw part of its frame inside the line width,
    // so nothing may be filled over them); the native painting lays the text out in the
    // very rectangle it would use inside its own frame.
    const int width = option->lineWidth;
    // Example: line width 2 on a 100×24 frame leaves a 96×20 rectangle with no frame lines.
    option->rect.adjust(width, width, -width, -width);
    option->lineWidth = 0;
    option->midLineWidth = 0;
    option->palette = PaletteWithoutBase(option->palette);
}

void TOrvCustomStartEdit::BorderPainted(QPainter& canvas)
{
    const TOrvEditColorSet& set = EffectiveColorSet();
    // Only a flat colour set draws over the native border.
    if (!set.Flat())
        return;
    // In design mode the border never shows hover or focus.
    const bool live = !Designing();
    set.FlattenControl(canvas, WindowRect(*this), palette(), fReadOnly, Color(), live && fMouseOver,
                       live && fFocused, isEnabled());
}

// ---- TOrvCustomEdit

TOrvCustomEdit::TOrvCustomEdit(QWidget* parent, const QString& shownText) : TOrvCustomStartEdit(parent, shownText)
{
}

void TOrvCustomEdit::SetAlignment(TAlignment value)
{
    if (value == fAlignment)
        return;
    fAlignment = value;
    // Index 0 left, 1 right, 2 centred; always vertically centred.
    static constexpr Qt::Alignment kAlign[] = {Qt::AlignLeft, Qt::AlignRight, Qt::AlignHCenter};
    setAlignment(kAlign[value] | Qt::AlignVCenter);
    RecreateWnd();
}

void TOrvCustomEdit::SetPasswordChar(QChar value)
{
    fPasswordChar = value;
    // Any non-null character switches to Password echo; QLineEdit draws its mask from the style.
    setEchoMode(value.isNull() ? QLineEdit::Normal : QLineEdit::Password);
}

void TOrvCustomEdit::SetNull(bool value)
{
    if (value == fNull)
        return;
    fNull = value;
    // A change of null marks a writable edit modified, shows the null text, then tells handler,
    // listener and signal in that order.
    if (!ReadOnly())
        setModified(true);
    DoDisplay();
    if (OnNullChange)
        OnNullChange(this);
    if (Listener())
        Listener()->NullChange(*this);
    emit nullChanged(fNull);
}

void TOrvCustomEdit::SetMaxLength(int value)
{
    // 0 means no limit, as TypingLimitReached shows.
    fMaxLength = std::clamp(value, 0, kMaxTypingLimit);
}

bool TOrvCustomEdit::TypingLimitReached() const
{
    // Selected text counts as room because typing replaces it: limit 5, "abcde" with "cd" selected
    // gives 5 - 2 = 3 < 5, so typing goes on.
    return fMaxLength > 0 && text().size() - selectedText().size() >= fMaxLength;
}

QString TOrvCustomEdit::GetText()
{
    // fLastText keeps the native text even while null, so SetText can tell a real change; callers
    // get an empty string while null.
    fLastText = text();
    return fNull ? QString() : fLastText;
}

void TOrvCustomEdit::SetText(const QString& value)
{
    // PlanSetText decides from the blank settings whether the value makes the edit null, in which
    // case only the null text is shown.
    const TOrvSetTextPlan plan = PlanSetText(EffectiveBlanks(), fNull, value);
    if (plan.BecomeNull) {
        SetNull(true);
        DoDisplay();
        return;
    }
    if (fNull)
        SetNull(plan.StaysNull);
    SetNativeText(value);
    // Leaving null converts and redisplays even when the value equals the last text.
    if (value != fLastText || plan.LeavesNull) {
        fLastText = value;
        ConvertText();
        // Suppresses only the redisplay, not the conversion.
        if (!fNoDisplayUpdate)
            DoDisplay();
    }
}

void TOrvCustomEdit::SetNativeText(const QString& value)
{
    if (value != text())
        setText(value);
}

void TOrvCustomEdit::Clear()
{
    // Drops null without SetNull, so no null-change notification fires.
    clear();
    fLastText.clear();
    fNull = false;
}

void TOrvCustomEdit::SelectNone()
{
    setSelection(0, 0);
    setCursorPosition(0);
}

void TOrvCustomEdit::DoDisplay()
{
    // Only a null edit shows anything other than its own text: the effective null text.
    if (fNull)
        SetNativeText(NullDisplayText(EffectiveBlanks()));
}

TOrvKeyContext TOrvCustomEdit::KeyContext()
{
    const TOrvNavigation nav = EffectiveNavigation();
    TOrvKeyContext context;
    context.MultiLine = MultiLine();
    context.EnterAsTab = nav.EnterAsTab;
    context.ESCAsUndo = nav.ESCAsUndo;
    context.AllowKbdNull = EffectiveBlanks().AllowKbdNull;
    context.ReadOnly = ReadOnly();
    context.Null = fNull;
    // Captures this, so the context must not outlive the edit.
    context.IsValidChar = [this](QChar c) { return IsValidChar(c); };
    return context;
}

void TOrvCustomEdit::RunKeyAction(TOrvKeyAction action)
{
    switch (action) {
    case ekaNone:
        break;
    case ekaNextControl:
        SelectNextControl(true);
        break;
    case ekaUndo:
        undo();
        break;
    case ekaMakeNull:
        SetNull(true);
        if (OnNull)
            OnNull(this);
        if (Listener())
            Listener()->Null(*this);
        break;
    case ekaSelectAll:
        selectAll();
        break;
    case ekaLeaveNull:
        // The typed character replaces the null text.
        SetNull(false);
        SetNativeText(QString());
        break;
    }
}

void TOrvCustomEdit::ProcessKey(QChar& key)
{
    // The key rule may consume or change the key; the typing limit checks what is left.
    RunKeyAction(ProcessKeyRule(key, KeyContext()));
    LimitTyping(key);
}

void TOrvCustomEdit::LimitTyping(QChar& key) const
{
    // Characters below space, such as backspace, still pass at the limit, so the text can shrink.
    if (key.unicode() >= 32 && TypingLimitReached())
        key = QChar();
}

void TOrvCustomEdit::RawKeyDown(uint16_t& key, TShiftState shift)
{
    if (OnCNKeyDown)
        OnCNKeyDown(this, key, shift);
    // The listener hears a raw key only if OnCNKeyDown left it non-zero.
    if (Listener() && key != 0)
        Listener()->CNKeyDown(*this, key, shift);
}

void TOrvCustomEdit::KeyDown(uint16_t& key, TShiftState shift)
{
    // Navigation moves happen first; the base KeyDown then runs the handlers with the key as
    // KeyDownRule left it.
    switch (KeyDownRule(key, shift, ReadOnly(), fNumPadDecimal, EffectiveNavigation().ArrowsAsTab)) {
    case ekdNone:
        break;
    case ekdPrevControl:
        SelectNextControl(false);
        break;
    case ekdNextControl:
        SelectNextControl(true);
        break;
    case ekdKeypadDecimal:
        fKeypadDecimalPressed = true;
        break;
    }
    TOrvCustomStartEdit::KeyDown(key, shift);
}

void TOrvCustomEdit::KeyPress(QChar& key)
{
    // Handlers go first; the key rules run only on a character left non-null. The base KeyPress is
    // not called, since it would notify again.
    NotifyKeyPress(key);
    if (!key.isNull())
        ProcessKey(key);
}

void TOrvCustomEdit::KeyUp(uint16_t& key, TShiftState shift)
{
    TOrvCustomStartEdit::KeyUp(key, shift);
    if (Loading() || !fAutoAdvance || key == 0)
        return;
    // GetText is empty while null, so a null edit counts as length 0; on advance the key is zeroed
    // so its release goes no further.
    if (AutoAdvanceRule(key, shift, fMaxLength, int(GetText().size()))) {
        SelectNextControl(true);
        key = 0;
    }
}

void TOrvCustomEdit::DoPaste()
{
    if (ReadOnly())
        return;
    // Pasting into a null edit first drops the null text.
    if (fNull)
        Clear();
    setModified(true);
    // With no limit the host's paste runs unchanged.
    if (fMaxLength == 0) {
        TOrvCustomStartEdit::DoPaste();
        return;
    }
    // Only what fits goes in: limit 10, text of 8 with 2 selected gives room 10 - 6 = 4, so the
    // first 4 clipboard characters.
    const qsizetype room = fMaxLength - (text().size() - selectedText().size());
    if (room > 0)
        insert(ClipboardText().left(room));
}

void TOrvCustomEdit::DoCut()
{
    if (ReadOnly())
        return;
    setModified(true);
    TOrvCustomStartEdit::DoCut();
}

// ---- TOrvkitEdit

TOrvkitEdit::TOrvkitEdit(QWidget* parent) : TOrvCustomEdit(parent) {}

bool TOrvkitEdit::IsValidChar(QChar key)
{
    // With NumbersOnly only ASCII digits pass, no sign or separator.
    if (fNumbersOnly)
        return key >= u'0' && key <= u'9';
    return TOrvCustomEdit::IsValidChar(key);
}

void TOrvkitEdit::DoExit()
{
    if (!Null()) {
        const QString current = GetText();
        // Non-null text only; a changed result goes through SetText, so the usual null rules
        // apply.
        const QString cleaned = CleanUpText(current, fCleanup);
        if (cleaned != current) {
            SetText(cleaned);
            if (!ReadOnly())
                setModified(true);
        }
        // Text cleaned down to nothing becomes null where blank counts as null.
        if (EffectiveBlanks().BlankIsNull && cleaned.isEmpty())
            SetNull(true);
    }
    TOrvCustomEdit::DoExit();
}

// ---- TOrvBaseEdit

/// The exit steps of a value edit, for RunValueExit.
class TOrvBaseEditExit final : public IOrvExitSteps {
public:
    // Lets RunValueExit reach the edit's private state; each step maps onto one edit call.
    explicit TOrvBaseEditExit(TOrvBaseEdit& edit) : fEdit(edit) {}

    bool HasExitStart() const override { return bool(fEdit.OnExitStart); }
    void FireExitStart(QString& text, bool& furtherChecking) override
    {
        fEdit.OnExitStart(&fEdit, text, furtherChecking);
    }
    QString LastText() const override
    {
        // Brings fLastText in step with the native text first.
        fEdit.GetText();
        return fEdit.LastText();
    }
    void SetText(const QString& text) override { fEdit.SetText(text); }
    QString GetText() override { return fEdit.GetText(); }
    bool BlankIsNull() const override { return fEdit.EffectiveBlanks().BlankIsNull; }
    void MakeNull() override { fEdit.SetNull(true); }
    bool IgnoreConvertError() const override { return fEdit.fIgnoreConvertError; }
    void SetCheckForErrors(bool value) override { fEdit.fCheckForErrors = value; }
    void ConvertText() override { fEdit.ConvertText(); }
    bool HasConvertErrorHandler() const override { return bool(fEdit.OnConvertError); }
    void FireConvertError(const QString& text) override
    {
        fEdit.OnConvertError(&fEdit, text);
        // The handler first, then the convertError signal.
        emit fEdit.convertError(text);
    }
    void Refocus() override { fEdit.setFocus(Qt::OtherFocusReason); }
    void DoDisplay() override { fEdit.DoDisplay(); }
    bool ValidationOn() const override { return fEdit.fBoundsEnabled || fEdit.fValidateYear; }
    void ValidateBounds() override { fEdit.ValidateBounds(); }

private:
    TOrvBaseEdit& fEdit;
};

TOrvBaseEdit::TOrvBaseEdit(QWidget* parent, const QString& shownText) : TOrvCustomEdit(parent, shownText)
{
    SetWidth(81);
}

void TOrvBaseEdit::SetMaxLength(int value)
{
    // Compared after clamping, so a value that clamps to the current limit changes nothing.
    if (std::clamp(value, 0, kMaxTypingLimit) == MaxLength())
        return;
    TOrvCustomEdit::SetMaxLength(value);
    DoDisplay();
}

void TOrvBaseEdit::SetNull(bool value)
{
    if (value == Null())
        return;
    TOrvCustomEdit::SetNull(value);
    // A null edit no longer shows a value; ShowValueText sets this again.
    if (value)
        fValueShown = false;
    // Reading the value converts the text, which matches the value only once shown.
    ValueMayHaveChanged();
}

void TOrvBaseEdit::ValidateBounds()
{
    if (!fBoundsEnabled)
        return;
    // A handler replaces the default error box; boundsError is emitted either way.
    if (OnBoundsError)
        OnBoundsError(this, GetText(), fBoundsValidationType);
    else
        ShowErrorBox(this, Message(kNotAcceptable));
    emit boundsError(GetText(), fBoundsValidationType);
}

void TOrvBaseEdit::ReportBoundsViolation(TOrvBoundsValidationtype type, const QString& message)
{
    if (type == evtNone)
        return;
    if (OnBoundsError) {
        OnBoundsError(this, GetText(), type);
    } else {
        ShowErrorBox(this, message);
        setFocus(Qt::OtherFocusReason);
    }
    emit boundsError(GetText(), type);
}

void TOrvBaseEdit::ShowValueText(const QString& text)
{
    {
        // fDisplaying keeps Change from clearing fValueShown for the text set here.
        const TOrvScopedValue displaying(fDisplaying, true);
        SetNativeText(text);
        // Keeps the record of the last text in step with what is shown.
        GetText();
    }
    // The native text as it stands after setting, which Change compares against.
    fShownText = this->text();
    fValueShown = true;
    ValueMayHaveChanged();
}

void TOrvBaseEdit::ValueMayHaveChanged()
{
    if (!Loading())
        fValueNotifier.Check(*this);
}

void TOrvBaseEdit::connectNotify(const QMetaMethod& signal)
{
    TOrvCustomEdit::connectNotify(signal);
    fValueNotifier.Watch(*this, signal);
}

void TOrvBaseEdit::DoDisplay()
{
    // Pushes the current text, or the null text, back through SetText, so conversion and null
    // rules run again.
    if (!Null())
        SetText(GetText());
    else
        SetText(NullDisplayText(EffectiveBlanks()));
}

void TOrvBaseEdit::SignChanged()
{
    if (!Loading()) {
        if (OnSignChange)
            OnSignChange(this);
        if (Listener())
            Listener()->SignChange(*this);
    }
    UpdateColors(true);
}

void TOrvBaseEdit::Change()
{
    // Once the text leaves the shown one, the value comes from the text, even when the
    // text later reads as the shown one again.
    if (!fDisplaying && text() != fShownText)
        fValueShown = false;
    // While loading, neither conversion nor notifications run, but fValueShown is still kept up
    // above.
    if (Loading())
        return;
    try {
        ConvertText();
    } catch (const std::exception&) {
        // Half-typed text need not convert; leaving the edit checks it.
    }
    TOrvCustomEdit::Change();
    ValueMayHaveChanged();
}

void TOrvBaseEdit::DoEnter()
{
    TOrvCustomEdit::DoEnter();
    // Cleared on entry; set again only by an exit whose checks pass.
    fConvertOK = false;
}

void TOrvBaseEdit::DoExit()
{
    TOrvBaseEditExit steps(*this);
    try {
        // False stops the exit here: no colour update, no modified flag and no OnExit this time.
        if (!RunValueExit(steps))
            return;
    } catch (const std::exception& e) {
        // Nobody handles the failure: report it as the application reports an unhandled
        // error, and keep the focus in the edit so the text can be put right.
        ShowErrorBox(this, ExceptionText(e));
        setFocus(Qt::OtherFocusReason);
        emit convertError(text());
        return;
    }
    fConvertOK = true;
    TOrvCustomEdit::DoExit();
}

void TOrvBaseEdit::ProcessKey(QChar& key)
{
    TOrvKeyContext context = KeyContext();
    // As the base ProcessKey, except that AllowAllChars comes from this edit.
    context.AllowAllChars = fAllowAllChars;
    RunKeyAction(ProcessKeyRule(key, context));
    LimitTyping(key);
}

} // namespace orv
