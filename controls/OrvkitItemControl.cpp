/*
 * Implements the typed-key and arrow-key rules shared by the selection controls, the base
 * control's state, colour and event handling, and the frame, mark and caption painting of check
 * boxes and radio buttons. The base reaches its colours through its own set, or through an
 * attached UI control's set when that has one. Setters change a field and repaint. Qt events reach
 * the base's mouse, shortcut and paint handlers. Painting fills the background in paintEvent, then
 * hands the canvas to PaintControl, which subclasses refine.
 */
#include <orvkit/controls/OrvkitItemControl.h>

#include <orvkit/controls/OrvkitItemAccessible.h>

#include <QEvent>
#include <QKeySequence>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QShortcutEvent>
#include <algorithm>

namespace orv {

TOrvItemKeyAction ItemKeyRule(QChar& key, const TOrvItemKeyContext& context)
{
    // The character codes are Enter (13), Esc (27), Space (32) and Ctrl+N (14); e.g. Space with
    // Toggle false stays eikNone and the key is left alone.
    TOrvItemKeyAction action = eikNone;
    switch (key.unicode()) {
    case 13:
        action = context.EnterAsTab ? eikNextControl : eikNone;
        break;
    case 27:
        action = context.ESCAsUndo ? eikUndo : eikNone;
        break;
    case 32:
        action = context.Toggle ? eikToggle : eikNone;
        break;
    case 14: // Ctrl+N
        action = context.AllowKbdNull ? eikMakeNull : eikNone;
        break;
    default:
        break;
    }
    // A chosen action swallows the key, so later handlers see a null character.
    if (action != eikNone)
        key = QChar();
    return action;
}

int ArrowStep(uint16_t key, TShiftState shift, bool rightToLeft)
{
    // Any modifier cancels the step, so Shift+Down moves nothing here.
    if (shift & (ssShift | ssCtrl | ssAlt))
        return 0;
    switch (key) {
    case VK_UP:
        return -1;
    case VK_DOWN:
        return 1;
    case VK_LEFT:
        return rightToLeft ? 1 : -1;
    case VK_RIGHT:
        return rightToLeft ? -1 : 1;
    default:
        return 0;
    }
}

QWidget* StepInRing(const std::vector<QWidget*>& ring, const QWidget* current, int step)
{
    const auto n = std::ssize(ring);
    const auto at = std::find(ring.begin(), ring.end(), current) - ring.begin();
    // An empty ring also returns here, since `at` is 0 and so is n.
    if (at == n || step == 0)
        return nullptr;
    // Starting at 1 and stopping before n means `current` itself is never returned.
    for (qsizetype i = 1; i < n; ++i) {
        // The double modulo keeps negative steps in range: n=4, at=0, step=−1 gives ((−1 % 4) + 4)
        // % 4 = 3, the last button.
        QWidget* candidate = ring[size_t(((at + step * i) % n + n) % n)];
        if (candidate->isEnabled() && candidate->isVisible())
            return candidate;
    }
    return nullptr;
}

// ---- TOrvItemControlBase

TOrvItemControlBase::TOrvItemControlBase(std::unique_ptr<TOrvItemColorSet> colorSet, QWidget* parent)
    : TOrvWinControlT<QWidget>(parent), fColorSet(std::move(colorSet))
{
    // The set calls back on a change, a redraw, a request for the parent's colour and a request
    // for the parent's font.
    fColorSet->Hook([this] { ColorSetChanged(); }, [this] { Redraw(); }, [this] { ParentColorRequested(); },
                    [this] { SetParentFont(true); });
    InstallItemAccessibleFactory();
    SetTabStop(true);
    // OnMouseMove reports moves without a button too.
    setMouseTracking(true);
}

TOrvItemControlBase::~TOrvItemControlBase()
{
    // Leaves the UI control's notify list before the set is unhooked, so neither calls back into a
    // control being destroyed.
    if (fUICtrl)
        fUICtrl->RemoveFromNotifyList(this);
    fColorSet->Unhook();
}

void TOrvItemControlBase::ParentColorRequested()
{
    // While designing or loading the parent colour is left as it is.
    if (Designing() || Loading())
        return;
    // Off and on again: the parent's colour is read anew.
    SetParentColor(false);
    SetParentColor(true);
}

QString TOrvItemControlBase::Version() const
{
    return QString::fromLatin1(OrvkitVersion);
}

void TOrvItemControlBase::SetUICtrl(TOrvUICtrl* value)
{
    // Nothing further happens when Reattach returns false.
    if (!Reattach(*this, fUICtrl, value))
        return;
    UICtrlChanged();
    RecreateWnd();
}

void TOrvItemControlBase::SetUIUsage(TOrvUIUsageTypes value)
{
    if (value == fUIUsage)
        return;
    fUIUsage = value;
    RecreateWnd();
}

void TOrvItemControlBase::Notification(QObject* component, TOperation operation)
{
    TOrvWinControlT::Notification(component, operation);
    // The pointer clears itself; the control only needs repainting in its own colours.
    if (operation == opRemove && component == fUICtrl.data())
        Invalidate();
}

void TOrvItemControlBase::SetCaption(const QString& value)
{
    if (value == fCaption)
        return;
    const QString old = fCaption;
    fCaption = value;
    // The old accelerator is released first, so a caption without "&" leaves no stale shortcut; an
    // id of 0 means none.
    if (fShortcutId != 0)
        releaseShortcut(fShortcutId);
    const QKeySequence mnemonic = QKeySequence::mnemonic(value);
    fShortcutId = mnemonic.isEmpty() ? 0 : grabShortcut(mnemonic);
    Invalidate();
    CaptionChanged(old);
}

void TOrvItemControlBase::SetReadOnly(bool value)
{
    if (value == fReadOnly)
        return;
    fReadOnly = value;
    const bool noTabStop = EffectiveNavigation().NoTabStopOnReadOnly;
    // Works out as: the tab stop is lost only when read-only and NoTabStopOnReadOnly are both on;
    // leaving read-only always restores it.
    SetTabStop(noTabStop || !value ? !value : true);
    Invalidate();
    QAccessible::State changed;
    changed.readOnly = true;
    NotifyAccessibleState(changed);
    ReadOnlyChanged();
}

void TOrvItemControlBase::NotifyAccessibleState(const QAccessible::State& changed)
{
    if (!QAccessible::isActive())
        return;
    QAccessibleStateChangeEvent event(this, changed);
    QAccessible::updateAccessibility(&event);
}

void TOrvItemControlBase::SetTransparent(bool value)
{
    if (value == fTransparent)
        return;
    fTransparent = value;
    Invalidate();
}

void TOrvItemControlBase::SetAlignCaption(TOrvAlignCaption value)
{
    if (value == fAlignCaption)
        return;
    fAlignCaption = value;
    Invalidate();
}

TOrvItemPaintColors TOrvItemControlBase::PaintColors() const
{
    if (PaintsWithUISet()) {
        const TOrvCompleteColorSet& set = *fUICtrl->ColorSet();
        return {set, set};
    }
    return {*fColorSet, *fColorSet};
}

bool TOrvItemControlBase::EffectiveAllowKbdNull(bool own) const
{
    TOrvBlankSettings blanks;
    blanks.AllowKbdNull = own;
    // The UI control and usage may override the control's own setting; `own` is only the starting
    // value.
    return orv::EffectiveBlanks(fUICtrl, fUIUsage, btAll, blanks).AllowKbdNull;
}

TOrvItemKeyAction TOrvItemControlBase::ItemKeyPress(QChar& key, bool undo, bool toggle, bool allowKbdNull)
{
    // OnKeyPress runs first and may change or clear the key before the rule sees it.
    if (OnKeyPress)
        OnKeyPress(this, key);
    const TOrvNavigation nav = EffectiveNavigation();
    // Esc undoes only when the caller allows it and the navigation in use has ESCAsUndo.
    const TOrvItemKeyAction action = ItemKeyRule(key, {nav.EnterAsTab, undo && nav.ESCAsUndo, toggle, allowKbdNull});
    if (action == eikNextControl)
        SelectNextControl(true);
    return action;
}

bool TOrvItemControlBase::DecideSpecial()
{
    return DecideSpecialColor(fUICtrl, fUIUsage, *fColorSet, OnSpecialColor, PopupMenu() != nullptr,
                              PopupMenuAutoPopup(), this);
}

void TOrvItemControlBase::EndUpdate()
{
    // Updates do not nest: one EndUpdate resumes painting after any number of BeginUpdate calls.
    fInUpdate = false;
    Invalidate();
}

void TOrvItemControlBase::ColorSetChanged()
{
    if (!Loading() && OnColorSetChange)
        OnColorSetChange(this);
    Invalidate();
}

void TOrvItemControlBase::SetMouseOver(bool value)
{
    if (value == fMouseOver)
        return;
    fMouseOver = value;
    // Without hot tracking the look does not depend on the mouse, so no repaint is needed.
    if (PaintColors().Set.HotTracking())
        Invalidate();
}

void TOrvItemControlBase::DoEnter()
{
    // The flag is set before the base's enter handling runs.
    fFocused = true;
    Invalidate();
    TOrvWinControlT::DoEnter();
}

void TOrvItemControlBase::DoExit()
{
    fFocused = false;
    Invalidate();
    TOrvWinControlT::DoExit();
}

void TOrvItemControlBase::MouseEnter()
{
    // Mouse-over stays off while designing; the event handlers still run.
    if (!Designing())
        SetMouseOver(true);
    if (OnMouseEnter)
        OnMouseEnter(this);
}

void TOrvItemControlBase::MouseLeave()
{
    if (!Designing())
        SetMouseOver(false);
    if (OnMouseExit)
        OnMouseExit(this);
}

bool TOrvItemControlBase::event(QEvent* e)
{
    // Only the control's own accelerator is taken; when disabled it is still consumed but does
    // nothing.
    if (e->type() == QEvent::Shortcut && static_cast<QShortcutEvent*>(e)->shortcutId() == fShortcutId) {
        if (isEnabled())
            Accelerator();
        e->accept();
        return true;
    }
    return TOrvWinControlT::event(e);
}

void TOrvItemControlBase::changeEvent(QEvent* e)
{
    TOrvWinControlT::changeEvent(e);
    switch (e->type()) {
    // Both change the painting: the palette gives the colours, the direction decides CaptionLeft.
    case QEvent::PaletteChange:
    case QEvent::LayoutDirectionChange:
        Invalidate();
        break;
    default:
        break;
    }
}

void TOrvItemControlBase::mousePressEvent(QMouseEvent* e)
{
    // Focus comes before the base's handling, so OnMouseDown already finds the control focused.
    if (e->button() == Qt::LeftButton && isEnabled() && FocusOnPress())
        setFocus(Qt::MouseFocusReason);
    TOrvWinControlT::mousePressEvent(e);
    e->accept();
}

void TOrvItemControlBase::mouseReleaseEvent(QMouseEvent* e)
{
    TOrvWinControlT::mouseReleaseEvent(e);
    e->accept();
}

// The base's double-click handling is not called; this handler reports the second press itself,
// with ssDouble.
void TOrvItemControlBase::mouseDoubleClickEvent(QMouseEvent* e)
{
    if (e->button() == Qt::LeftButton && OnDblClick)
        OnDblClick(this);
    if (e->button() == Qt::LeftButton && isEnabled() && FocusOnPress())
        setFocus(Qt::MouseFocusReason);
    if (OnMouseDown) {
        const QPoint p = e->position().toPoint();
        OnMouseDown(this, e->button(), ShiftStateOf(e->modifiers(), e->buttons()) | ssDouble, p.x(), p.y());
    }
    e->accept();
}

void TOrvItemControlBase::mouseMoveEvent(QMouseEvent* e)
{
    TOrvWinControlT::mouseMoveEvent(e);
    e->accept();
}

void TOrvItemControlBase::paintEvent(QPaintEvent*)
{
    QPainter canvas(this);
    // The background is filled even while in update, so an updating control shows its plain
    // colour.
    if (!fTransparent)
        canvas.fillRect(rect(), ColorToQColor(Color(), palette()));
    if (!fInUpdate)
        PaintControl(canvas);
}

QColor TOrvItemControlBase::DrawnBackground() const
{
    if (!fTransparent)
        return ColorToQColor(Color(), palette());
    const QWidget* parent = parentWidget();
    // A transparent control shows its parent's background role; with no parent, its own window
    // colour.
    return parent ? parent->palette().color(parent->backgroundRole()) : palette().color(QPalette::Window);
}

void TOrvItemControlBase::resizeEvent(QResizeEvent* e)
{
    TOrvWinControlT::resizeEvent(e);
    Invalidate();
}

// ---- TOrvCustomSelectBtn

TOrvCustomSelectBtn::TOrvCustomSelectBtn(QWidget* parent, bool groupItem)
    : TOrvItemControlBase(std::make_unique<TOrvItemColorSet>(), parent), fGroupItem(groupItem)
{
    // The starting size of a new button, before any layout or caption sizing.
    resize(100, 17);
}

TOrvItemGeometry TOrvCustomSelectBtn::Geometry() const
{
    // Each part within what Qt's geometry holds, so no sum of them can overflow.
    TOrvItemGeometry g;
    g.ClientWidth = width();
    g.ClientHeight = height();
    g.MarkWidth = ClampCoordinate(MarkWidth());
    g.MarkMargin = ClampCoordinate(fMarkMargin);
    g.CaptionGap = ClampCoordinate(fCaptionGap);
    // The sum is taken in 64 bits before clamping, so a huge gap plus the border cannot overflow;
    // without a frame there is no inset.
    g.Inset = fFrameStyle != efsNone ? ClampCoordinate(int64_t(fFrameGap) + OwnColorSet().BorderSize()) : 0;
    g.CaptionLeft = CaptionLeft();
    g.WordWrap = fWordWrap;
    return g;
}

void TOrvCustomSelectBtn::Click()
{
    if (Loading())
        return;
    if (OnClick)
        OnClick(this);
    emit clicked();
}

void TOrvCustomSelectBtn::FireStateChange()
{
    if (OnStateChange)
        OnStateChange(this);
    emit changed();
}

void TOrvCustomSelectBtn::PaintControl(QPainter& canvas)
{
    const TOrvItemPaintColors colors = PaintColors();
    const TOrvItemGeometry g = Geometry();
    const QPalette& pal = palette();
    // Group items leave the frame to their group.
    if (!fGroupItem && fFrameStyle != efsNone) {
        const TColor frame = colors.Set.GetFrameColor(ReadOnly(), isEnabled(), PaintHot(), PaintFocused());
        DrawControlFrame(canvas, rect(), fFrameStyle, OwnColorSet().BorderSize(), ColorToQColor(frame, pal),
                         ColorToQColor(Color(), pal), pal);
    }
    PaintMark(canvas, ItemMarkRect(g), colors);
    if (!Caption().isEmpty())
        PaintCaption(canvas, g, colors);
}

void TOrvCustomSelectBtn::PaintCaption(QPainter& canvas, const TOrvItemGeometry& g, const TOrvItemPaintColors& colors)
{
    // The item colours may replace the font colour and style for the current state.
    TColor color = FontColor();
    TFontStyles style = FontStyle();
    colors.Items.GetItemColor(ReadOnly(), isEnabled(), PaintHot(), PaintFocused(), color, style);
    const QPalette& pal = palette();
    const QRect captionRect = ItemCaptionRect(g);
    const int flags = ItemCaptionFlags(g);
    // The disabled caption colour defaults to the window colour, which is also the
    // control's own: such a default moves until it reads.
    const QColor textColor = DrawnTextColor(color, DrawnBackground(), pal, isEnabled());
    DrawStyledText(canvas, captionRect, Caption(), style, textColor, colors.Items.ItemStyle(), flags, pal);
    // The focus rectangle appears only while the control has the focus and a pen style is set.
    if (!hasFocus() || fFocusPenStyle == Qt::NoPen)
        return;
    QFont font = canvas.font();
    ApplyFontStyle(font, style);
    // Measured with the painted style applied, so a bold caption gets a wider rectangle.
    const QSize text = QFontMetrics(font).boundingRect(captionRect, flags, Caption()).size();
    const QRect focus = ItemFocusRect(g, text);
    canvas.save();
    canvas.setPen(QPen(ColorToQColor(colors.Set.GetFocusFrameColor(), pal), 1, fFocusPenStyle));
    canvas.setBrush(Qt::NoBrush);
    // Shrunk by one pixel because a one-pixel pen draws on the far edges, which would otherwise
    // fall outside the rectangle.
    canvas.drawRect(focus.adjusted(0, 0, -1, -1));
    canvas.restore();
}

} // namespace orv
