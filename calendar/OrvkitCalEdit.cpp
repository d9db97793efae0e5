/*
 * Builds the calendar date edit: a panel made of an inner date edit and a calendar button, with an
 * optional attached calendar component. Attaching registers for removal notices and glyph changes
 * and hands over the component's convert handler. Popup runs the popup sequence: the click and
 * start hooks, then RunPopup. RunPopup picks a handler, the component, or the built-in dialog,
 * centred or placed by PopupPos. Popup then writes the date back and runs the end hooks.
 * TTitleWhile and QPointer guards keep the component's title and this object's state consistent
 * when either is destroyed while the window shows.
 */
#include <orvkit/calendar/OrvkitCalEdit.h>

#include <orvkit/calendar/OrvkitCalendar.h>
#include <orvkit/datetime/OrvkitDateTime.h>
#include <orvkit/framework/OrvkitGlyphs.h>
#include <orvkit/framework/OrvkitKeys.h>
#include <orvkit/framework/OrvkitDisabledWhile.h>

#include <QScreen>
#include <cmath>

namespace orv {

namespace {
constexpr int kEditWidth = 79;
constexpr int kButtonWidth = 21;

/// The component's title replaced for one popup, restored if the component still exists.
class TTitleWhile {
public:
    // Saves the current title before replacing it, so the destructor can put it back on every path
    // out of RunComponent.
    TTitleWhile(TOrvCalendar& calendar, const QString& title) : fCalendar(&calendar), fSaved(calendar.Title())
    {
        calendar.SetTitle(title);
    }
    ~TTitleWhile()
    {
        if (fCalendar)
            fCalendar->SetTitle(fSaved);
    }
    TTitleWhile(const TTitleWhile&) = delete;
    TTitleWhile& operator=(const TTitleWhile&) = delete;

private:
    // A guarded pointer, so that if the component is destroyed while the popup shows, the
    // destructor skips restoring the title.
    QPointer<TOrvCalendar> fCalendar;
    QString fSaved;
};
} // namespace

// OnConvertError binds to the inner edit's event. That works because the base class, and with it
// the inner edit, is fully built before members initialize.
TOrvCalEdit::TOrvCalEdit(QWidget* parent)
    : TOrvEditBtnPanel(parent, &MakeInnerEdit<TOrvDateEdit>, kEditWidth, kButtonWidth),
      OnConvertError(static_cast<TOrvDateEdit&>(*Edit()).OnConvertError), fCalTitle(tr("Choose Date"))
{
    Edit()->SetAlignment(taLeftJustify);
    Edit()->SetStoreValue(false);
    // fCalBtn must be set before RedrawGlyph, which writes the icon through it.
    fCalBtn = &AddButton(tr("Calendar"));
    RedrawGlyph();
    fCalBtn->OnClick = [this] { Popup(); };
}

TOrvCalEdit::~TOrvCalEdit()
{
    // On destruction, the edit's convert handler is cleared only when the component currently has
    // one.
    if (fCalendar) {
        fCalendar->RemoveFromNotifyGlyphChanges(this);
        if (fCalendar->OnCalEditConvert)
            ValueEdit().OnBeforeConvert = nullptr;
    }
}

void TOrvCalEdit::SetCalendarControl(TOrvCalendar* value)
{
    // Setting the same component again returns early, so notifications are not registered twice.
    if (value == fCalendar)
        return;
    if (fCalendar) {
        fCalendar->RemoveFromNotifyGlyphChanges(this);
        RemoveFreeNotification(fCalendar);
        // The old component's handler is dropped before the new one is handed over, so a component
        // without a handler leaves none behind.
        ValueEdit().OnBeforeConvert = nullptr;
    }
    fCalendar = value;
    if (value) {
        FreeNotification(value);
        value->AddToNotifyGlyphChanges(this);
        // The component's handler at the time of attaching, as it is handed over once.
        ValueEdit().OnBeforeConvert = value->OnCalEditConvert;
    }
    RedrawGlyph();
}

void TOrvCalEdit::Notification(QObject* component, TOperation operation)
{
    TOrvEditBtnPanel::Notification(component, operation);
    // When the attached component is removed, the pointer and its handler are cleared so the edit
    // never calls into a destroyed calendar.
    if (operation == opRemove && component == fCalendar.data()) {
        fCalendar = nullptr;
        ValueEdit().OnBeforeConvert = nullptr;
        RedrawGlyph();
    }
}

void TOrvCalEdit::RedrawGlyph()
{
    QPixmap glyph;
    if (fCalendar && fCalendar->UseGlyph()) {
        const QPixmap& own = fCalendar->CalEditGlyph();
        // A strip of several images gives its first square, its height on each side. For example,
        // a 48×16 strip of three gives the 16×16 image at the left.
        glyph = GlyphImageCount(own) > 1 ? own.copy(0, 0, own.height(), own.height()) : own;
    } else {
        glyph = GlyphBitmap(QStringLiteral("CALGLYPH"));
    }
    fCalBtn->setIcon(glyph);
}

QPoint TOrvCalEdit::PopupPos() const
{
    // Starts at the edit's bottom-left corner in screen coordinates. For example, on a 1024×768
    // area at the origin with a 21-pixel-high edit whose bottom is at y 600: 600+339 passes 768,
    // so y becomes 600−21−339 = 240, above the edit. At x 900, 900+298 passes 1024, so x becomes
    // 1024−298 = 726.
    QPoint pos = mapToGlobal(QPoint(0, height()));
    const QScreen* on = screen();
    // With no screen, the position below the edit is returned unadjusted.
    if (!on)
        return pos;
    const QRect area = on->availableGeometry();
    if (area.y() + area.height() < pos.y() + kPopupHeight)
        pos.ry() = pos.y() - height() - kPopupHeight;
    if (area.x() + area.width() < pos.x() + kPopupWidth)
        pos.rx() = area.x() + area.width() - kPopupWidth;
    return pos;
}

void TOrvCalEdit::DoPopup()
{
    Edit()->setFocus(Qt::OtherFocusReason);
    Popup();
}

void TOrvCalEdit::EditKeyDown(uint16_t& key, TShiftState shift)
{
    TOrvEditBtnPanel::EditKeyDown(key, shift);
    // The base class handles the key first. Alt+Down without Ctrl opens the popup, and key is
    // zeroed so nothing else acts on it.
    if (key == VK_DOWN && shift.testFlag(ssAlt) && !shift.testFlag(ssCtrl)) {
        key = 0;
        Popup();
    }
}

void TOrvCalEdit::Popup()
{
    // A read-only edit never pops up, and a popup already showing blocks a second one.
    if (ReadOnly() || fPoppedUp)
        return;
    // Handlers and the window run from the event loop: nothing may leave this function,
    // and the edit may be gone when the window closes.
    const QPointer<TOrvCalEdit> self(this);
    try {
        if (OnCalClick)
            OnCalClick(this);
        fCancelled = false;
        TDateTime value = AsDateTime();
        if (OnStartPopup)
            OnStartPopup(this, value);
        bool accepted = false;
        {
            // PoppedUp is already true when popupOpened is emitted.
            fPoppedUp = true;
            emit popupOpened();
            const TOrvDisabledWhile button(*fCalBtn);
            const TOrvDisabledWhile edit(*Edit());
            accepted = RunPopup(value);
            // If this edit was destroyed while the window showed, it returns at once and no member
            // is touched.
            if (!self)
                return;
            fPoppedUp = false;
            if (accepted)
                ValueEdit().SetDate(value);
            else
                fCancelled = true;
        }
        // popupClosed is emitted after the disabling guards end, so listeners find the button and
        // edit back in their earlier state.
        emit popupClosed(accepted);
        // OnEndPopup receives the edit's date after write-back (unchanged on Cancel). Whatever the
        // handler leaves is written back into the edit.
        value = AsDateTime();
        if (OnEndPopup) {
            OnEndPopup(this, value);
            ValueEdit().SetDate(value);
        }
        if (OnCalClickEnd)
            OnCalClickEnd(this);
        if (Edit()->isEnabled())
            Edit()->setFocus(Qt::OtherFocusReason);
    } catch (const std::exception& e) {
        // The exception is logged, not passed on. The popup flag is reset only if the edit still
        // exists.
        if (self)
            fPoppedUp = false;
        qWarning("TOrvCalEdit popup: %s", e.what());
    }
}

bool TOrvCalEdit::RunPopup(TDateTime& value)
{
    // A handler takes precedence over everything and always counts as accepted. Next come the
    // attached component, then the centred dialog with CalCenter, then the dialog placed by
    // PopupPos.
    if (OnPopupCalendar) {
        OnPopupCalendar(this, value);
        return true;
    }
    if (fCalendar)
        return RunComponent(*fCalendar, value);
    if (fCalCenter)
        return ShowCalendar(fCalTitle, value);
    const QPoint pos = PopupPos();
    return ShowCalendarAt(fCalTitle, value, pos.x(), pos.y());
}

bool TOrvCalEdit::RunComponent(TOrvCalendar& calendar, TDateTime& value)
{
    const QPointer<TOrvCalendar> alive(&calendar);
    const TTitleWhile title(calendar, fCalTitle);
    bool accepted = false;
    if (fCalCenter) {
        // In the centred case, a value below 1 opens on today; the placed window receives the
        // value as it is.
        calendar.SetAsDateTime(value >= 1 ? value : TodayDate());
        accepted = calendar.Execute();
    } else {
        calendar.SetAsDateTime(value);
        const QPoint pos = PopupPos();
        accepted = calendar.ExecutePos(pos.x(), pos.y());
    }
    // A component destroyed while its window showed has no date to give.
    if (!alive)
        return false;
    if (accepted)
        value = calendar.AsDateTime();
    return accepted;
}

} // namespace orv
