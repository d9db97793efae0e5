/*
 * Provides a text label that can size itself to its caption, paint it with a raised or sunken
 * shadow, and attach itself beside another control. Attaching moves the label onto the control's
 * parent and installs an event filter on the control. The control's moves, resizes and parent
 * changes then call PlaceAttached, which positions the label through AttachedPlace. AdjustBounds
 * fits the geometry to sizeHint, which measures the text with TextFlags and caches the result. Hot
 * tracking swaps the colour and underline while the pointer is over the label and restores the
 * saved values on leave.
 */
#include <orvkit/controls/OrvkitLabel.h>

#include <orvkit/controls/OrvkitItemDrawing.h>
#include <orvkit/core/OrvkitExceptions.h>
#include <orvkit/core/OrvkitGlobals.h>
#include <orvkit/framework/OrvkitContrast.h>
#include <orvkit/framework/OrvkitGeometry.h>

#include <QCoreApplication>
#include <QFontMetrics>
#include <QMouseEvent>
#include <QPainter>
#include <QStyle>

#include <algorithm>

namespace orv {

namespace {

// Big enough for any caption, small enough that Qt's text layout does no overflowing sums.
constexpr int kUnboundedExtent = 1 << 22;


QString AttachRefusedMessage()
{
    return QCoreApplication::translate("OrvkitLabel",
                                       "A label can only be attached to another control inside a window");
}

int64_t CentredOffset(int64_t outer, int64_t inner)
{
    // Truncates towards zero, as the placement rules ask.
    return (outer - inner) / 2;
}

} // namespace

QPoint AttachedPlace(const QRect& control, QSize label, const TOrvLabelAttachment& a)
{
    // The sums are done in 64 bits so coordinates near the int limits cannot overflow before
    // ClampCoordinate. The margin pushes the label away from the control on the attached side.
    // Example: a control at (100, 50) sized 80 x 20 and a 30 x 14 label, with elaLeft, centred,
    // MarginH 4, give left 100 - 30 - 4 = 66 and top 50 + 3 = 53.
    const int64_t cl = control.x();
    const int64_t ct = control.y();
    const int64_t cw = control.width();
    const int64_t ch = control.height();
    const int64_t lw = label.width();
    const int64_t lh = label.height();
    const int64_t mh = a.MarginH;
    const int64_t mv = a.MarginV;
    auto beside = [&]() -> int64_t {
        switch (a.AlignV) {
        case elvCenter: return ct + CentredOffset(ch, lh) + mv;
        case elvBottom: return ct + ch + mv - lh;
        case elvTop: break;
        }
        return ct + mv;
    };
    auto along = [&]() -> int64_t {
        switch (a.AlignH) {
        case elhCenter: return cl + CentredOffset(cw, lw) + mh;
        case elhRight: return cl + cw + mh - lw;
        case elhLeft: break;
        }
        return cl + mh;
    };
    int64_t left = 0;
    int64_t top = 0;
    switch (a.Type) {
    case elaLeft:
        left = cl - lw - mh;
        top = beside();
        break;
    case elaRight:
        left = cl + cw + mh;
        top = beside();
        break;
    case elaTop:
        top = ct - lh - mv;
        left = along();
        break;
    case elaBottom:
        top = ct + ch + mv;
        left = along();
        break;
    }
    return {ClampCoordinate(left), ClampCoordinate(top)};
}

TOrvCustomLabel::TOrvCustomLabel(QWidget* parent) : TOrvWinControlT<QLabel>(parent)
{
    // Captions are never markup: "<b>" is shown as written.
    setTextFormat(Qt::PlainText);
    // Does nothing unless AutoSize is already on.
    AdjustBounds();
}

TOrvCustomLabel::~TOrvCustomLabel()
{
    // Removes the filter so the attached control stops sending its events to a destroyed label.
    Detach();
}

QString TOrvCustomLabel::Version() const
{
    return QString::fromLatin1(OrvkitVersion);
}

void TOrvCustomLabel::SetLabelStyle(TOrvLabelStyle value)
{
    if (value == fLabelStyle)
        return;
    fLabelStyle = value;
    update();
}

void TOrvCustomLabel::SetHotTrack(bool value)
{
    if (value == fHotTrack)
        return;
    fHotTrack = value;
    // Turning tracking off restores the font at once. Turning it on while the pointer is already
    // over the label applies the hot look without waiting for the next enter.
    if (!value)
        RemoveHot();
    else if (fMouseOver)
        ApplyHot();
}

void TOrvCustomLabel::SetHotUnderline(bool value)
{
    if (value == fHotUnderline)
        return;
    fHotUnderline = value;
    // While the hot look shows, only the live font changes and the saved underline stays, so
    // leaving still restores the state from before.
    if (fHotApplied) {
        QFont f = font();
        f.setUnderline(value);
        setFont(f);
    }
}

void TOrvCustomLabel::SetHotColor(TColor value)
{
    if (value == fHotColor)
        return;
    fHotColor = value;
    if (fHotApplied)
        SetFontColor(value);
}

void TOrvCustomLabel::ApplyHot()
{
    // The guard keeps a second call from saving the hot colour and underline as the values to
    // restore.
    if (fHotApplied)
        return;
    fSavedFontColor = FontColor();
    fSavedUnderline = font().underline();
    fHotApplied = true;
    SetFontColor(fHotColor);
    QFont f = font();
    f.setUnderline(fHotUnderline);
    setFont(f);
}

void TOrvCustomLabel::RemoveHot()
{
    // Whatever switched hot tracking off meanwhile, what was changed is put back.
    if (!fHotApplied)
        return;
    fHotApplied = false;
    SetFontColor(fSavedFontColor);
    QFont f = font();
    f.setUnderline(fSavedUnderline);
    setFont(f);
}

void TOrvCustomLabel::MouseEnter()
{
    if (Designing())
        return;
    // The pointer state is kept even without hot tracking, so SetHotTrack can apply the look
    // later. The callback runs before the signal.
    fMouseOver = true;
    if (fHotTrack)
        ApplyHot();
    if (OnMouseEnter)
        OnMouseEnter(this);
    emit mouseEntered();
}

void TOrvCustomLabel::MouseLeave()
{
    if (Designing())
        return;
    fMouseOver = false;
    RemoveHot();
    if (OnMouseExit)
        OnMouseExit(this);
    emit mouseExited();
}

void TOrvCustomLabel::WriteAttachToControl(QWidget* value)
{
    WriteFromQt(*this, "AttachToControl", [&] { SetAttachToControl(value); });
}

void TOrvCustomLabel::SetAttachToControl(QWidget* value)
{
    if (value == fAttachTo)
        return;
    // These are refused before anything changes, so the old attachment stays: the label itself, a
    // window, or a widget inside the label.
    if (value && (value == this || value->isWindow() || isAncestorOf(value)))
        throw Exception(AttachRefusedMessage());
    Detach();
    if (value) {
        // The label takes the control's parent because PlaceAttached works in that parent's
        // coordinates; the filter then reports the control's moves, resizes and reparenting.
        ShareParentWith(*value);
        // The guarded pointer lets go of a control that is destroyed.
        fAttachTo = value;
        value->installEventFilter(this);
        PlaceAttached();
    }
    // A null value detaches and also clears the focus control.
    SetFocusControl(value);
}

void TOrvCustomLabel::Detach()
{
    if (!fAttachTo)
        return;
    fAttachTo->removeEventFilter(this);
    fAttachTo = nullptr;
}

void TOrvCustomLabel::ShareParentWith(QWidget& control)
{
    QWidget* parent = control.parentWidget();
    if (!parent || parent == parentWidget())
        return;
    // setParent hides a widget, so the label is shown again unless it had been hidden on purpose
    // or the new parent is not visible.
    const bool explicitlyHidden = isHidden() && testAttribute(Qt::WA_WState_ExplicitShowHide);
    setParent(parent);
    if (!explicitlyHidden && parent->isVisible())
        show();
}

void TOrvCustomLabel::SetAttachType(TOrvLabelAttachType value)
{
    if (value == fAttachment.Type)
        return;
    fAttachment.Type = value;
    PlaceAttached();
}

void TOrvCustomLabel::SetAttachAlignH(TOrvLabelAttachAlignH value)
{
    if (value == fAttachment.AlignH)
        return;
    fAttachment.AlignH = value;
    // The margin is reset along with the alignment, so an offset chosen for one alignment is not
    // carried over to another.
    fAttachment.MarginH = 0;
    PlaceAttached();
}

void TOrvCustomLabel::SetAttachAlignV(TOrvLabelAttachAlignV value)
{
    if (value == fAttachment.AlignV)
        return;
    fAttachment.AlignV = value;
    fAttachment.MarginV = 0;
    PlaceAttached();
}

void TOrvCustomLabel::SetAttachMarginH(int value)
{
    if (value == fAttachment.MarginH)
        return;
    fAttachment.MarginH = value;
    PlaceAttached();
}

void TOrvCustomLabel::SetAttachMarginV(int value)
{
    if (value == fAttachment.MarginV)
        return;
    fAttachment.MarginV = value;
    PlaceAttached();
}

void TOrvCustomLabel::PlaceAttached()
{
    // geometry() is relative to the control's parent, so a label on a different parent is left
    // where it is.
    if (!fAttachTo || fAttachTo->parentWidget() != parentWidget())
        return;
    const QPoint place = AttachedPlace(fAttachTo->geometry(), size(), fAttachment);
    if (place == pos())
        return;
    // fPlacing tells moveEvent and resizeEvent that this move is the label's own, so they do not
    // place it again.
    fPlacing = true;
    move(place);
    fPlacing = false;
}

bool TOrvCustomLabel::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == fAttachTo) {
        switch (event->type()) {
        case QEvent::Move:
        case QEvent::Resize:
            PlaceAttached();
            break;
        case QEvent::ParentChange:
            // The label goes where its control goes, or lets go of a control that became a
            // window of its own or went inside the label.
            if (QWidget* parent = fAttachTo->parentWidget(); parent && parent != this && !isAncestorOf(parent)) {
                ShareParentWith(*fAttachTo);
                PlaceAttached();
            } else {
                Detach();
            }
            break;
        default:
            break;
        }
    }
    // The base class decides whether the event is filtered; this method filters nothing itself.
    return TOrvWinControlT<QLabel>::eventFilter(watched, event);
}

void TOrvCustomLabel::SetGlowSize(int value)
{
    // Negative sizes become 0.
    value = std::max(value, 0);
    if (value == fGlowSize)
        return;
    fGlowSize = value;
    update();
}

void TOrvCustomLabel::SetRight(int value)
{
    TOrvWinControlT<QLabel>::SetRight(value);
    PlaceAttached();
}

void TOrvCustomLabel::SetBottom(int value)
{
    TOrvWinControlT<QLabel>::SetBottom(value);
    PlaceAttached();
}

void TOrvCustomLabel::SetCaption(const QString& value)
{
    if (value == text())
        return;
    setText(value);
    // An auto-sized label is fitted to the new text before it repaints.
    AdjustBounds();
    update();
}

void TOrvCustomLabel::SetAlignment(TAlignment value)
{
    if (value == fAlignment)
        return;
    fAlignment = value;
    update();
}

void TOrvCustomLabel::SetLayout(TTextLayout value)
{
    if (value == fLayout)
        return;
    fLayout = value;
    update();
}

void TOrvCustomLabel::SetAutoSize(bool value)
{
    if (value == fAutoSize)
        return;
    fAutoSize = value;
    AdjustBounds();
}

void TOrvCustomLabel::SetWordWrap(bool value)
{
    if (value == fWordWrap)
        return;
    fWordWrap = value;
    AdjustBounds();
    update();
}

void TOrvCustomLabel::SetShowAccelChar(bool value)
{
    if (value == fShowAccelChar)
        return;
    fShowAccelChar = value;
    // Showing or hiding accelerators changes both the buddy and the measured size, since "&" is
    // then hidden or printed.
    ApplyBuddy();
    AdjustBounds();
    update();
}

void TOrvCustomLabel::SetColor(TColor value)
{
    // An explicit colour ends the use of the parent's colour.
    fParentColor = false;
    TOrvWinControlT<QLabel>::SetColor(value);
    update();
}

void TOrvCustomLabel::SetParentColor(bool value)
{
    if (value == fParentColor)
        return;
    fParentColor = value;
    update();
}

void TOrvCustomLabel::SetTransparent(bool value)
{
    if (value == fTransparent)
        return;
    fTransparent = value;
    update();
}

void TOrvCustomLabel::SetFocusControl(QWidget* value)
{
    // A label cannot be its own buddy.
    if (value == this)
        value = nullptr;
    fFocusControl = value;
    ApplyBuddy();
}

void TOrvCustomLabel::ApplyBuddy()
{
    // Without accelerators "&" is a plain character, so no key may focus the control.
    setBuddy(fShowAccelChar ? fFocusControl.data() : nullptr);
}

int TOrvCustomLabel::TextFlags() const
{
    int align = Qt::AlignLeft;
    if (fAlignment == taRightJustify)
        align = Qt::AlignRight;
    else if (fAlignment == taCenter)
        align = Qt::AlignHCenter;
    // visualAlignment swaps left and right for right-to-left layout, so taLeftJustify becomes
    // AlignRight there and AdjustBounds keeps the right edge.
    int flags = int(QStyle::visualAlignment(layoutDirection(), Qt::Alignment(align)));
    if (fLayout == tlCenter)
        flags |= Qt::AlignVCenter;
    else if (fLayout == tlBottom)
        flags |= Qt::AlignBottom;
    else
        flags |= Qt::AlignTop;
    flags |= Qt::TextExpandTabs | (fWordWrap ? Qt::TextWordWrap : Qt::TextSingleLine);
    if (fShowAccelChar)
        flags |= Qt::TextShowMnemonic;
    return flags;
}

QSize TOrvCustomLabel::sizeHint() const
{
    QString shown = text();
    // An empty caption keeps the height of a line.
    if (shown.isEmpty() || (fShowAccelChar && shown == QStringLiteral("&")))
        shown = QStringLiteral(" ");
    const QMargins margins = contentsMargins();
    // A wrapping caption is measured at the current content width, at least 1, so its height
    // follows the width. Otherwise the width is unbounded and the caption stays on one line.
    const int width = fWordWrap ? std::max(1, this->width() - margins.left() - margins.right()) : kUnboundedExtent;
    // Vertical alignment does not change the size, so it is masked out and cannot spoil the cache.
    const int flags = TextFlags() & ~Qt::AlignVertical_Mask;
    // The text is measured again only when the text, font, width or flags differ from the cached
    // ones.
    if (fMeasured.width != width || fMeasured.flags != flags || fMeasured.text != shown || fMeasured.font != font()) {
        fMeasured = {shown, font(), width, flags,
                     QFontMetrics(font()).boundingRect(QRect(0, 0, width, kUnboundedExtent), flags, shown)};
    }
    const QRect& bounds = fMeasured.bounds;
    return {bounds.width() + margins.left() + margins.right(), bounds.height() + margins.top() + margins.bottom()};
}

void TOrvCustomLabel::AdjustBounds()
{
    // fAdjusting stops the resize made here from re-entering through resizeEvent.
    if (!fAutoSize || fAdjusting)
        return;
    fAdjusting = true;
    const QSize hint = sizeHint();
    // A wrapping label keeps its width. A right-aligned label keeps its right edge: x 100, width
    // 80 and a new width of 50 give left 130.
    const QSize next(fWordWrap ? width() : hint.width(), hint.height());
    int left = x();
    if (TextFlags() & Qt::AlignRight)
        left = ClampCoordinate(int64_t(x()) + width() - next.width());
    setGeometry(left, y(), next.width(), next.height());
    fAdjusting = false;
    // The label is placed again because its new size changes the result of AttachedPlace.
    updateGeometry();
    PlaceAttached();
}

QColor TOrvCustomLabel::BackgroundColor() const
{
    const QWidget* parent = parentWidget();
    if (fParentColor && parent)
        return parent->palette().color(parent->backgroundRole());
    return palette().color(backgroundRole());
}

QColor TOrvCustomLabel::TextColor() const
{
    // Disabled text is drawn in clGrayText whatever FontColor is.
    const TColor colour = isEnabled() ? FontColor() : clGrayText;
    const QColor pen = isEnabled() ? palette().color(foregroundRole()) : ColorToQColor(clGrayText, palette());
    // System colours assume the desktop's palette: they are kept readable on any background.
    if (!IsSystemColor(colour))
        return pen;
    return ReadableOn(pen, BackgroundColor(), TextContrastFor(isEnabled()));
}

void TOrvCustomLabel::DoDrawText(QPainter& canvas, const QRect& rect, const QString& text, int flags)
{
    // The text goes through fLaidOut, so its layout is kept from one paint to the next.
    DrawStyledText(canvas, rect, text, FontStyleOf(font()), TextColor(), fLabelStyle, flags, palette(), &fLaidOut);
}

void TOrvCustomLabel::paintEvent(QPaintEvent*)
{
    QPainter canvas(this);
    // The parent's colour is on screen already, drawn the parent's way (a tab page's
    // is not its palette's).
    if (!fTransparent && !fParentColor)
        FillRect(canvas, rect(), BackgroundColor());
    // The text is drawn inside contentsRect with the flags sizeHint measured with, plus vertical
    // alignment, so the drawn text fits the fitted size.
    DoDrawText(canvas, contentsRect(), text(), TextFlags());
}

void TOrvCustomLabel::moveEvent(QMoveEvent* e)
{
    TOrvWinControlT<QLabel>::moveEvent(e);
    // A move made from outside snaps the label back beside its control; the label's own move from
    // PlaceAttached is skipped.
    if (!fPlacing)
        PlaceAttached();
}

void TOrvCustomLabel::resizeEvent(QResizeEvent* e)
{
    TOrvWinControlT<QLabel>::resizeEvent(e);
    // A wrapping label's height follows its width.
    if (fWordWrap)
        AdjustBounds();
    if (!fPlacing)
        PlaceAttached();
}

void TOrvCustomLabel::changeEvent(QEvent* e)
{
    TOrvWinControlT<QLabel>::changeEvent(e);
    // TextFlags mirror with the layout direction, which changes the edge AdjustBounds keeps.
    if (e->type() == QEvent::LayoutDirectionChange)
        AdjustBounds();
}

void TOrvCustomLabel::FontChanged()
{
    // A new font changes the measured size.
    AdjustBounds();
    update();
}

void TOrvCustomLabel::Click()
{
    // The callback runs before the signal, here and in DblClick.
    if (OnClick)
        OnClick(this);
    emit clicked();
}

void TOrvCustomLabel::DblClick()
{
    if (OnDblClick)
        OnDblClick(this);
    emit doubleClicked();
}

void TOrvCustomLabel::mousePressEvent(QMouseEvent* e)
{
    // The press of a double click comes here too (Qt's default double-click handling);
    // only a plain press starts a click.
    if (e->button() == Qt::LeftButton)
        fClickPending = e->type() == QEvent::MouseButtonPress;
    TOrvWinControlT<QLabel>::mousePressEvent(e);
}

void TOrvCustomLabel::mouseReleaseEvent(QMouseEvent* e)
{
    if (e->button() == Qt::LeftButton && fClickPending) {
        fClickPending = false;
        // A release outside the label clears the pending click without firing it.
        if (rect().contains(e->position().toPoint()))
            Click();
    }
    TOrvWinControlT<QLabel>::mouseReleaseEvent(e);
}

void TOrvCustomLabel::mouseDoubleClickEvent(QMouseEvent* e)
{
    if (e->button() == Qt::LeftButton)
        DblClick();
    TOrvWinControlT<QLabel>::mouseDoubleClickEvent(e);
}

TOrvkitLabel::TOrvkitLabel(QWidget* parent) : TOrvCustomLabel(parent) {}

TOrvkitLabel::TOrvkitLabel(const QString& caption, QWidget* parent) : TOrvCustomLabel(parent)
{
    // An empty caption changes nothing, since SetCaption skips a text equal to the current one.
    SetCaption(caption);
}

} // namespace orv
