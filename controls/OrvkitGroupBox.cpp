/*
 * A group box that draws a frame and an optional caption heading, and hands keyboard focus to its
 * first focusable child. It follows the application's focus widget through
 * QApplication::focusChanged. When that widget moves between inside and outside the box or its
 * descendants, it calls DoEnter or DoExit, so entering and leaving concern the whole group.
 * Painting takes its colours from the UI control's colour set when one is in use, otherwise from
 * its own. It draws the frame at half the heading height, then the caption band over the frame's
 * top edge.
 */
#include <orvkit/controls/OrvkitGroupBox.h>

#include <QApplication>
#include <QFocusEvent>
#include <QFontMetrics>

namespace orv {

namespace {

bool IsControlInside(const QWidget* widget, const QWidget* container)
{
    // A null widget is never inside; the container counts as inside itself.
    return widget && (widget == container || container->isAncestorOf(widget));
}

} // namespace

TOrvGroupBox::TOrvGroupBox(QWidget* parent)
    : TOrvItemControlBase(std::make_unique<TOrvGroupColorSet>(), parent), fCaptionFont(font())
{
    resize(200, 100);
    SetAlignCaption(eacCaptionLeft);
    UpdateClientMargins();
    fFocusWatch = connect(qApp, &QApplication::focusChanged, this, &TOrvGroupBox::FocusChanged);
}

TOrvGroupBox::~TOrvGroupBox()
{
    disconnect(fFocusWatch);
}

void TOrvGroupBox::SetCaptionFont(const QFont& value)
{
    // The control's font no longer follows its parent.
    QFont own = font();
    // The font is pinned before the equality check, so even a call with the unchanged caption font
    // stops the control font from following its parent.
    own.setResolveMask(QFont::AllPropertiesResolved);
    setFont(own);
    if (value == fCaptionFont)
        return;
    fCaptionFont = value;
    Invalidate();
}

void TOrvGroupBox::SetCaptionMargin(int value)
{
    value = ClampCoordinate(value);
    if (value == fCaptionMargin)
        return;
    fCaptionMargin = value;
    Invalidate();
}

void TOrvGroupBox::FontChanged()
{
    // Only while ParentFont() holds does the caption font track the control font; otherwise it
    // keeps the font set through SetCaptionFont.
    if (ParentFont())
        fCaptionFont = font();
    UpdateClientMargins();
    TOrvItemControlBase::FontChanged();
}

void TOrvGroupBox::UpdateClientMargins()
{
    // The top margin reserves one line of the control font plus 2 pixels for the caption. For
    // example, a font 16 pixels high gives margins of 2, 18, 2, 2.
    const int top = QFontMetrics(font()).height();
    setContentsMargins(2, top + 2, 2, 2);
}

QWidget* TOrvGroupBox::FocusTarget() const
{
    // Only direct children are searched, in the order findChildren returns them. A focusable
    // widget nested inside another child is never the target.
    for (QWidget* child : findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        if (child->isVisibleTo(this) && child->isEnabled() && child->focusPolicy() != Qt::NoFocus)
            return child;
    return nullptr;
}

void TOrvGroupBox::Accelerator()
{
    // Without a focusable child, the box takes the shortcut focus itself.
    if (QWidget* target = FocusTarget())
        target->setFocus(Qt::ShortcutFocusReason);
    else
        setFocus(Qt::ShortcutFocusReason);
}

void TOrvGroupBox::focusInEvent(QFocusEvent* e)
{
    // Entering and leaving follow the focus of the whole group (FocusChanged), which
    // has not heard of this move yet: Shift+Tab from inside goes on past the group, from
    // outside it enters.
    QWidget::focusInEvent(e);
    if (e->reason() == Qt::BacktabFocusReason && fWithin) {
        focusNextPrevChild(false);
        return;
    }
    // Any other arrival of focus is passed straight on to the first focusable child, keeping the
    // original reason.
    if (QWidget* target = FocusTarget())
        target->setFocus(e->reason());
}

void TOrvGroupBox::focusOutEvent(QFocusEvent* e)
{
    QWidget::focusOutEvent(e);
}

void TOrvGroupBox::FocusChanged(QWidget* old, QWidget* now)
{
    Q_UNUSED(old);
    // No focus widget: another window or application is active, which neither enters nor leaves.
    if (!now)
        return;
    const bool inside = IsControlInside(now, this);
    // Focus moving between two children of the group leaves inside unchanged and triggers nothing.
    // Only crossing the group's edge calls DoEnter or DoExit.
    if (inside == fWithin)
        return;
    fWithin = inside;
    if (inside)
        DoEnter();
    else
        DoExit();
}

const TOrvGroupColors& TOrvGroupBox::PaintGroupColors() const
{
    if (PaintsWithUISet())
        return *UICtrl()->ColorSet();
    return ColorSet();
}

void TOrvGroupBox::PaintControl(QPainter& canvas)
{
    // Without a caption, the frame top is at 1 (2 / 2). With one, it is at half the caption font's
    // height, so the heading band straddles the frame line.
    const int headingHeight =
        Caption().isEmpty() ? 2 : QFontMetrics(fCaptionFont).height();
    PaintFrame(canvas, headingHeight);
    if (!Caption().isEmpty())
        PaintHeading(canvas);
}

void TOrvGroupBox::PaintFrame(QPainter& canvas, int headingHeight)
{
    const TOrvGroupColors& group = PaintGroupColors();
    const QPalette& pal = palette();
    const int top = headingHeight / 2;
    const QRect frame = EdgeRectOf(0, top, width(), height());
    const int penWidth = group.GroupFrameWidth();
    const QColor pen =
        ColorToQColor(PaintColors().Set.GetFrameColor(ReadOnly(), isEnabled(), PaintHot(), PaintFocused()), pal);
    switch (group.GroupFrameStyle()) {
    case egfsNone:
        break;
    case egfsNormal: {
        // Two rectangles, the shadow one drawn a pixel up and left of the highlight one, give the
        // etched look.
        const QRect etched = EdgeRectOf(1, top, width(), height());
        FrameRect(canvas, etched, ColorToQColor(clBtnHighlight, pal));
        FrameRect(canvas, etched.translated(-1, -1), ColorToQColor(clBtnShadow, pal));
        break;
    }
    case egfsSimple:
        Frame3D(canvas, frame, pen, pen, penWidth);
        break;
    case egfsRound:
        DrawControlFrame(canvas, frame, efsRound, penWidth, pen,
                         Transparent() ? QColor(Qt::transparent) : ColorToQColor(Color(), pal), pal);
        break;
    }
}

void TOrvGroupBox::PaintHeading(QPainter& canvas)
{
    TFontStyles style;
    TColor background = clBtnFace;
    TColor color = clBtnText;
    const TOrvGroupColors& group = PaintGroupColors();
    group.GetHeadingColors(isEnabled(), PaintFocused(), PaintHot(), style, background, color);
    QFont font = fCaptionFont;
    ApplyFontStyle(font, style);
    const QFontMetrics metrics(font);
    const int th = metrics.height();
    // Measuring the caption with a trailing space widens the band by one space, so the fill over
    // the frame line extends past the text.
    const int tw = metrics.boundingRect(QRect(), Qt::TextShowMnemonic, Caption() + QLatin1Char(' ')).width();
    const int w = width();
    const int m = fCaptionMargin;
    QRect heading;
    int flags = Qt::TextShowMnemonic | Qt::TextSingleLine | Qt::AlignVCenter | Qt::AlignAbsolute;
    // The comparison is an exclusive or. A right caption in left-to-right layout, or a left
    // caption in right-to-left layout, goes on the right. AlignAbsolute stops Qt from mirroring
    // the flags a second time.
    if ((AlignCaption() == eacCaptionRight) != (layoutDirection() == Qt::RightToLeft)) {
        // For example, with width 200, margin 8 and text width 50, the band starts at 141. The max
        // keeps a caption wider than the box from starting before the margin.
        heading = EdgeRectOf(std::max(m, w - m - tw) - 1, 0, w - m + 1, th);
        flags |= Qt::AlignRight;
    } else {
        heading = EdgeRectOf(m - 1, 0, std::min(m + tw, w) + 1, th);
        flags |= Qt::AlignLeft;
    }
    const QPalette& pal = palette();
    const QColor fill = ColorToQColor(background, pal);
    FillRect(canvas, heading, fill);
    // The text is drawn one pixel inside the filled band on each side.
    heading.adjust(1, 0, -1, 0);
    // Saving and restoring the painter keeps the caption font from reaching anything painted
    // afterwards.
    canvas.save();
    canvas.setFont(font);
    DrawStyledText(canvas, heading, Caption(), style, DrawnTextColor(color, fill, pal, isEnabled()),
                   group.HeadingStyle(), flags, pal);
    canvas.restore();
}

} // namespace orv
