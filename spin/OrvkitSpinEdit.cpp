/*
 * Base spin edit: a panel holding a value edit and Up and Down buttons. Buttons, keys and the
 * wheel all go through StepUp, StepDown or SafeSpin to the virtual Spin that subclasses implement.
 * Leaving the edit calls the virtual ClampValue. While the edit has focus and fArrows is set,
 * GlobalArrowsAsTab is held off so the arrow keys step.
 */
#include <orvkit/spin/OrvkitSpinEdit.h>

#include <orvkit/core/OrvkitExceptions.h>
#include <orvkit/framework/OrvkitGlyphs.h>
#include <orvkit/framework/OrvkitUICtrl.h>
#include <orvkit/spin/OrvkitSpinAccessible.h>

#include <QCoreApplication>
#include <QWheelEvent>

namespace orv {

namespace {
constexpr int kButtonWidth = 16;

void SetUpSpinButton(TOrvPanelButton& button, const char* glyph, unsigned interval)
{
    // The buttons repeat while held, at the spin edit's interval.
    button.setIcon(GlyphBitmap(QString::fromLatin1(glyph)));
    button.SetInkGlyph(true);
    button.SetRepeatable(true);
    button.SetInterval(interval);
}
} // namespace

TOrvCustomSpinEdit::TOrvCustomSpinEdit(QWidget* parent, TOrvEditMaker makeEdit, int editWidth)
    : TOrvEditBtnPanel(parent, makeEdit, editWidth, kButtonWidth)
{
    // Called in every constructor; it installs the factory only once.
    InstallSpinAccessibility();
    Edit()->SetAlignment(taRightJustify);
    fUpBtn = &AddButton(QCoreApplication::translate("OrvkitSpinEdit", "Up"));
    fDownBtn = &AddButton(QCoreApplication::translate("OrvkitSpinEdit", "Down"));
    // Both buttons start with the same interval; SetInterval keeps them in step.
    SetUpSpinButton(*fUpBtn, "UPGLYPH", fInterval);
    SetUpSpinButton(*fDownBtn, "DOWNGLYPH", fInterval);
    fUpBtn->OnClick = [this] { StepUp(); };
    fDownBtn->OnClick = [this] { StepDown(); };
}

TOrvCustomSpinEdit::~TOrvCustomSpinEdit() = default;

void TOrvCustomSpinEdit::StepUp()
{
    Click(esmUp, OnUpClick, OnAfterUpClick);
}

void TOrvCustomSpinEdit::StepDown()
{
    Click(esmDown, OnDownClick, OnAfterDownClick);
}

void TOrvCustomSpinEdit::Click(TOrvSpinMove move, const TNotifyEvent& before, const TNotifyEvent& after)
{
    if (ReadOnly())
        return;
    // Focus moves to the edit first, so a click on a button leaves the edit focused, and leaving
    // it later runs ClampValue.
    if (!Edit()->hasFocus())
        Edit()->setFocus(Qt::OtherFocusReason);
    if (before)
        before(this);
    // The before and after handlers run even when Spin throws, because SafeSpin absorbs the
    // exception.
    SafeSpin(move);
    if (after)
        after(this);
}

void TOrvCustomSpinEdit::SafeSpin(TOrvSpinMove move)
{
    // Button clicks and keys come from the event loop, where nothing may be thrown.
    try {
        // Only Exception is caught; other exception types pass through.
        Spin(move);
    } catch (const Exception&) {
    }
}

void TOrvCustomSpinEdit::SetInterval(unsigned value)
{
    if (value == fInterval)
        return;
    fInterval = value;
    fUpBtn->SetInterval(value);
    fDownBtn->SetInterval(value);
}

void TOrvCustomSpinEdit::EditEnter()
{
    // The override is made only once per entry; fArrowsOff then holds the setting of
    // GlobalArrowsAsTab to false until EditExit resets it.
    if (fArrows && !fArrowsOff)
        fArrowsOff.emplace(GlobalArrowsAsTab, false);
    TOrvEditBtnPanel::EditEnter();
}

void TOrvCustomSpinEdit::EditExit()
{
    // The edit has converted its text before it reports leaving, so reading cannot fail
    // on the text; the default is restored whatever happens.
    try {
        ClampValue();
    } catch (const Exception&) {
    }
    fArrowsOff.reset();
    TOrvEditBtnPanel::EditExit();
}

void TOrvCustomSpinEdit::EditKeyDown(uint16_t& key, TShiftState shift)
{
    if (ReadOnly())
        return;
    // The base handler sees the key first and may change it through the reference before it is
    // tested below.
    TOrvEditBtnPanel::EditKeyDown(key, shift);
    const bool ctrl = shift.testFlag(ssCtrl);
    switch (key) {
    case VK_PRIOR:
        // Ctrl+Page Up asks for the maximum, and Ctrl+Page Down below asks for the minimum.
        SafeSpin(ctrl ? esmToMax : esmPageUp);
        break;
    case VK_NEXT:
        SafeSpin(ctrl ? esmToMin : esmPageDown);
        break;
    case VK_UP:
        // Ctrl with an arrow steps only when a subclass's CtrlArrowsStep says so; the named and
        // date edits return false.
        if (!ctrl || CtrlArrowsStep())
            StepUp();
        break;
    case VK_DOWN:
        if (!ctrl || CtrlArrowsStep())
            StepDown();
        break;
    default:
        break;
    }
}

void TOrvCustomSpinEdit::EditRawKeyDown(uint16_t& key, TShiftState shift)
{
    TOrvEditBtnPanel::EditRawKeyDown(key, shift);
    // A UI control's navigation would still send plain arrows on as Tab; they step here
    // and the edit never sees them.
    const bool plain = !(shift & (ssShift | ssAlt | ssCtrl));
    if (fArrows && plain && (key == VK_UP || key == VK_DOWN)) {
        EditKeyDown(key, shift);
        // Setting key to 0 consumes it.
        key = 0;
    }
}

void TOrvCustomSpinEdit::EditClick()
{
    if (OnClick)
        OnClick(this);
    emit clicked();
}

void TOrvCustomSpinEdit::EditDblClick()
{
    if (OnDblClick)
        OnDblClick(this);
}

bool TOrvCustomSpinEdit::EditWheel(QWheelEvent& event)
{
    // Without focus, false is returned so the wheel event can go to another widget, such as a
    // scrolling parent.
    if (!Edit()->hasFocus())
        return false;
    WheelStep(event);
    return true;
}

void TOrvCustomSpinEdit::WheelStep(QWheelEvent& event)
{
    event.accept();
    // Whole notches only: a touchpad's small deltas add up to one.
    fWheelDelta += event.angleDelta().y();
    constexpr int kNotch = QWheelEvent::DefaultDeltasPerStep;
    while (fWheelDelta >= kNotch) {
        fWheelDelta -= kNotch;
        StepUp();
    }
    while (fWheelDelta <= -kNotch) {
        fWheelDelta += kNotch;
        StepDown();
    }
}

void TOrvCustomSpinEdit::ColorSetChangeRelay()
{
    // Redraws before the base class passes the change on.
    Redraw();
    TOrvEditBtnPanel::ColorSetChangeRelay();
}

} // namespace orv
