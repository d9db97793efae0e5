/*
 * Resolves the colours, font styles and border thickness that flat-styled controls paint in each
 * state (disabled, read-only, focused, hot), and paints their flat borders. Each set exposes its
 * property blocks through the virtual Blocks(), and each override extends its base's result, so
 * Assign and SetColor_Defaults reach every block a set holds without knowing its class. Setters go
 * through Change, which stores the value, clears Set_Defaults and fires OnChange, and also
 * OnFlatChange for flat-style properties, unless the set is between BeginUpdate and EndUpdate. The
 * combo, item and group parts forward their changes and their focus and hot checks to the owning
 * set.
 */
#include <orvkit/framework/OrvkitColorSets.h>

#include <orvkit/framework/OrvkitContrast.h>
#include <orvkit/framework/OrvkitSystem.h>

#include <algorithm>

namespace orv {

namespace {

/// clNone keeps `current`, clDefault gives `fallback`, any other value is taken.
TColor Resolve(TColor value, TColor fallback, TColor current)
{
    // Example: Resolve(clNone, clHighlight, clWindowFrame) is clWindowFrame, and
    // Resolve(clDefault, clHighlight, x) is clHighlight.
    if (value == clNone)
        return current;
    return value == clDefault ? fallback : value;
}

// A null pointer on either side skips the copy, so a block held by only one of the two sets keeps
// its value.
template <class Block>
void CopyBlock(Block* target, const Block* source)
{
    if (target && source)
        *target = *source;
}

// Value-initialising a block applies its member initialisers, which are that block's defaults.
template <class Block>
void ResetBlock(Block* block)
{
    if (block)
        *block = Block{};
}

/// A rectangle from the host's edges, right and bottom outside it.
QRect EdgeRect(int left, int top, int right, int bottom)
{
    // The two-point QRect constructor includes both corners, hence the -1. EdgeRect(0, 0, 10, 5)
    // spans x 0..9 and y 0..4.
    return QRect(QPoint(left, top), QPoint(right - 1, bottom - 1));
}

/// Frames the rectangle and returns it shrunk by one pixel.
QRect FrameAndShrink(QPainter& canvas, const QRect& rect, const QColor& color)
{
    FrameRect(canvas, rect, color);
    // Calling this repeatedly paints concentric one-pixel rings, working inwards.
    return InflateRect(rect, -1, -1);
}

// The `d.` lookups below read these value-initialised blocks, so clDefault always resolves to a
// block's declared default and never to the set's current value.
const detail::TOrvBackgroundProps kBackgroundDefaults{};
const detail::TOrvTextProps kTextDefaults{};
const detail::TOrvEditProps kEditDefaults{};
const detail::TOrvItemProps kItemDefaults{};
const detail::TOrvGroupProps kGroupDefaults{};

} // namespace

// Compares only against the declared defaults, not against what a set currently holds. A default
// that is a system colour is skipped here.
bool IsFixedDefaultColor(TColor color)
{
    const detail::TOrvBackgroundProps& b = kBackgroundDefaults;
    const detail::TOrvEditProps& e = kEditDefaults;
    for (const TColor fixed : {b.fROColor, b.fROSpecialColor, b.fFocusColor, b.fFocusSpecialColor, b.fHotColor,
                               b.fHotSpecialColor, e.fNumPosFontColor, e.fNumNegFontColor})
        if (color == fixed && !IsSystemColor(fixed))
            return true;
    return false;
}

// Only system colours and fixed defaults drawn on an opaque background (alpha 255) are adjusted.
// Any other colour, or any background with alpha below 255, is returned as converted.
QColor DrawnTextColor(TColor color, const QColor& background, const QPalette& palette, bool enabled)
{
    const QColor drawn = ColorToQColor(color, palette);
    if (!(IsSystemColor(color) || IsFixedDefaultColor(color)) || background.alpha() != 255)
        return drawn;
    return ReadableOn(drawn, background, TextContrastFor(enabled));
}

namespace detail {

TColor ResolveFrameColor(TColor border, TColor focus, TColor hot, TColor disabled, bool readOnly,
                         bool enabled, bool isHot, bool isFocused)
{
    // With no border colour, the focus colour becomes the base. Example: border clNone and focus
    // clDefault give a base of clHighlight; if focus is also clNone, the base is clWindowFrame.
    const TColor base = border == clNone ? Resolve(focus, clHighlight, clWindowFrame)
                                         : Resolve(border, clWindowFrame, clWindowFrame);
    // Disabled takes precedence over every other state; clNone here falls back to the base colour.
    if (!enabled)
        return Resolve(disabled, clWindow, base);
    // Read-only controls ignore focus and hot entirely.
    if (readOnly)
        return base;
    // Focus is checked before hot, so a control that is both focused and hot takes the focus
    // colour.
    if (isFocused)
        return Resolve(focus, clHighlight, base);
    if (isHot)
        return Resolve(hot, clHighlight, base);
    return base;
}

// Parts delegate to the owner, so the owner's ShowFocus and HotTracking switches also gate the
// part colours.
bool TOrvColorSetPart::ShowsFocus(bool focused) const
{
    return fOwner.ShowsFocus(focused);
}

bool TOrvColorSetPart::ShowsHot(bool hot) const
{
    return fOwner.ShowsHot(hot);
}

} // namespace detail

// ---- TOrvColorSet

TOrvColorSet::TOrvColorSet() = default;

void TOrvColorSet::Assign(const TOrvColorSet& source)
{
    // Guards against self-assignment, which would only produce a pointless notification.
    if (&source == this)
        return;
    const detail::TOrvColorSetBlocks mine = Blocks();
    // Blocks() only hands out the addresses; the source is not changed.
    const detail::TOrvColorSetBlocks theirs = const_cast<TOrvColorSet&>(source).Blocks();
    // The blocks are copied directly and bypass Change, so no notification fires per property; the
    // single notification comes at the end.
    CopyBlock(mine.frame, theirs.frame);
    CopyBlock(mine.background, theirs.background);
    CopyBlock(mine.text, theirs.text);
    CopyBlock(mine.edit, theirs.edit);
    CopyBlock(mine.combo, theirs.combo);
    CopyBlock(mine.item, theirs.item);
    CopyBlock(mine.group, theirs.group);
    CopyBlock(mine.line, theirs.line);
    // Cleared whatever the source's Set_Defaults is.
    fSetDefaults = false;
    DoFlatChange();
}

void TOrvColorSet::SetFlat(bool value)
{
    // Flat is a flat-style change, so OnFlatChange fires as well as OnChange.
    Change(fFrame.fFlat, value, true);
}

void TOrvColorSet::SetBorderSize(int value)
{
    // Example: 0 is stored as 1 and 5 as 2. The value is compared after clamping, so setting 3
    // when the size is already 2 does nothing.
    Change(fFrame.fBorderSize, std::clamp(value, 1, 2));
}

void TOrvColorSet::SetSet_Defaults(bool value)
{
    // Writing true resets and notifies even when every property is already at its default. Writing
    // false only clears the flag and leaves the properties as they are.
    if (value)
        SetColor_Defaults();
    else
        fSetDefaults = false;
}

void TOrvColorSet::PropertyChanged(bool flat)
{
    // Every stored change clears the flag, even one that sets a property back to its default
    // value.
    fSetDefaults = false;
    if (flat)
        DoFlatChange();
    else
        DoChange();
}

void TOrvColorSet::DoChange()
{
    // Suppressed notifications are not queued; EndUpdate fires one flat change instead.
    if (!fUpdating && OnChange)
        OnChange(this);
}

void TOrvColorSet::DoFlatChange()
{
    // A flat change always fires OnChange first, then OnFlatChange.
    DoChange();
    if (!fUpdating && OnFlatChange)
        OnFlatChange(this);
}

void TOrvColorSet::DoParentColor()
{
    // Not gated by fUpdating, unlike DoChange and DoFlatChange.
    if (OnParentColor)
        OnParentColor(this);
}

void TOrvColorSet::DoParentFont()
{
    if (OnParentFont)
        OnParentFont(this);
}

void TOrvColorSet::Hook(std::function<void()> change, std::function<void()> flatChange,
                        std::function<void()> parentColor, std::function<void()> parentFont)
{
    // The wrappers drop the sender and are installed unconditionally, so every function passed in
    // must be callable when its event fires.
    OnChange = [f = std::move(change)](TOrvColorSet*) { f(); };
    OnFlatChange = [f = std::move(flatChange)](TOrvColorSet*) { f(); };
    OnParentColor = [f = std::move(parentColor)](TOrvColorSet*) { f(); };
    OnParentFont = [f = std::move(parentFont)](TOrvColorSet*) { f(); };
}

void TOrvColorSet::Unhook()
{
    // Leaves all four events empty, so later notifications do nothing.
    OnChange = nullptr;
    OnFlatChange = nullptr;
    OnParentColor = nullptr;
    OnParentFont = nullptr;
}

void TOrvColorSet::BeginUpdate()
{
    // A flag, not a counter: with nested Begin/End pairs, updating ends at the first EndUpdate.
    fUpdating = true;
}

void TOrvColorSet::EndUpdate()
{
    // The flag is cleared before firing; otherwise DoChange would suppress this notification too.
    fUpdating = false;
    DoFlatChange();
}

void TOrvColorSet::SetColor_Defaults()
{
    const detail::TOrvColorSetBlocks blocks = Blocks();
    ResetBlock(blocks.frame);
    ResetBlock(blocks.background);
    ResetBlock(blocks.text);
    ResetBlock(blocks.edit);
    ResetBlock(blocks.combo);
    ResetBlock(blocks.item);
    ResetBlock(blocks.group);
    ResetBlock(blocks.line);
    // Set only after the resets, which bypass Change and so never clear it.
    fSetDefaults = true;
    DoFlatChange();
}

TColor TOrvColorSet::GetFrameColor(bool readOnly, bool enabled, bool hot, bool focused) const
{
    // Hot and focused are filtered through HotTracking and ShowFocus first. A focused control with
    // ShowFocus off is coloured as hot or as base.
    return detail::ResolveFrameColor(fFrame.fBorderColor, fFrame.fBorderFocusColor, fFrame.fBorderHotColor,
                                     fFrame.fBorderDisabledColor, readOnly, enabled, ShowsHot(hot),
                                     ShowsFocus(focused));
}

TColor TOrvColorSet::GetFocusFrameColor() const
{
    // Independent of the control's state and of the ShowFocus switch. A clNone focus colour falls
    // back to the border colour, then to clWindowFrame.
    if (fFrame.fBorderFocusColor != clNone)
        return Resolve(fFrame.fBorderFocusColor, clHighlight, clHighlight);
    return Resolve(fFrame.fBorderColor, clWindowFrame, clWindowFrame);
}

void TOrvColorSet::FlattenControl(QPainter& canvas, const QRect& rect, const QPalette& palette, bool readOnly,
                                  TColor color, bool hot, bool focused, bool enabled) const
{
    const QColor border = ColorToQColor(GetFrameColor(readOnly, enabled, hot, focused), palette);
    const QColor background = ColorToQColor(color, palette);
    QRect r = rect;
    // In line-edit style, two rings in the background colour overpaint the box border, and only an
    // underline is drawn in the border colour.
    if (LineEditStyle()) {
        r = FrameAndShrink(canvas, r, background);
        r = FrameAndShrink(canvas, r, background);
        // One pixel below the shrunk rectangle is the window's last row.
        const int y = r.bottom() + 2;
        DrawLine(canvas, QPoint(r.left() - 2, y), QPoint(r.right() + 2, y), border, fFrame.fBorderSize);
        FrameRect(canvas, r, background);
        return;
    }
    // One or two border rings, as BorderSize says, then one background ring inside them.
    r = FrameAndShrink(canvas, r, border);
    if (fFrame.fBorderSize == 2)
        r = FrameAndShrink(canvas, r, border);
    FrameRect(canvas, r, background);
}

void TOrvColorSet::FlattenComboControl(QPainter& canvas, const QRect& rect, const QPalette& palette,
                                       TOrvComboStyle style, int scrollBarWidth, bool readOnly, TColor color,
                                       bool hot, bool focused, bool enabled) const
{
    // Paints nothing at all, so the themed look is left untouched.
    if (ThemedCombos() && IsThemeActive())
        return;
    const QColor border = ColorToQColor(GetFrameColor(readOnly, enabled, hot, focused), palette);
    const QColor background = ColorToQColor(color, palette);
    // Exclusive edges: right is one past rect.right().
    const int right = rect.left() + rect.width();
    const int bottom = rect.top() + rect.height();
    // Simple combos have no drop-down button.
    if (style != csSimple) {
        // Example: a rect with left 0 and width 100, and scrollBarWidth 17, give a button area
        // with x 81..97. It is cleared with three clBtnFace rings.
        QRect button = EdgeRect(right - scrollBarWidth - 2, rect.top() + 2, right - 2, bottom - 2);
        const QColor face = ColorToQColor(clBtnFace, palette);
        for (int i = 0; i < 3; ++i)
            button = FrameAndShrink(canvas, button, face);
    }
    QRect r = FrameAndShrink(canvas, rect, border);
    if (fFrame.fBorderSize == 2)
        r = FrameAndShrink(canvas, r, border);
    r = FrameAndShrink(canvas, r, background);
    // Growing back by 2 undoes the border and background rings when BorderSize is 1; with 2, r
    // sits one pixel inside the outer ring.
    r = InflateRect(r, 2, 2);
    // The frame's right side is the separator before the button.
    r.setRight(r.right() - scrollBarWidth - 2);
    FrameRect(canvas, r, border);
}

// ---- TOrvBaseStartEditColorSet

TOrvBaseStartEditColorSet::TOrvBaseStartEditColorSet() = default;

detail::TOrvColorSetBlocks TOrvBaseStartEditColorSet::Blocks()
{
    // Each override calls its base first, so the result holds every block along the class chain.
    detail::TOrvColorSetBlocks blocks = TOrvColorSet::Blocks();
    blocks.background = &fBackground;
    return blocks;
}

TColor TOrvBaseStartEditColorSet::GetEditColor(bool readOnly, bool enabled, TColor current, bool special,
                                               bool hot, bool focused) const
{
    const detail::TOrvBackgroundProps& b = fBackground;
    const detail::TOrvBackgroundProps& d = kBackgroundDefaults;
    // The read-write colour is the baseline that every later state falls back to through clNone. A
    // clDefault value here gives clWindow.
    const TColor result = Resolve(special ? b.fRWSpecialColor : b.fRWColor, clWindow, current);
    if (!enabled)
        return Resolve(b.fDisabledColor, d.fDisabledColor, result);
    if (readOnly)
        return Resolve(special ? b.fROSpecialColor : b.fROColor, d.fROColor, result);
    if (ShowsFocus(focused))
        return Resolve(special ? b.fFocusSpecialColor : b.fFocusColor, d.fFocusColor, result);
    if (ShowsHot(hot))
        return Resolve(special ? b.fHotSpecialColor : b.fHotColor, d.fHotColor, result);
    return result;
}

// ---- TOrvBaseEditColorSet

TOrvBaseEditColorSet::TOrvBaseEditColorSet() = default;

detail::TOrvColorSetBlocks TOrvBaseEditColorSet::Blocks()
{
    detail::TOrvColorSetBlocks blocks = TOrvBaseStartEditColorSet::Blocks();
    blocks.text = &fText;
    return blocks;
}

void TOrvBaseEditColorSet::GetColorStates(bool enabled, bool readOnly, bool special, bool hot, bool focused,
                                          TFontStyles& fontStyle, TColor& fontColor, TColor& color) const
{
    // The background is always resolved. When disabled, it returns before the font colour and
    // style are touched, leaving both as they came in.
    color = GetEditColor(readOnly, enabled, color, special, hot, focused);
    if (!enabled)
        return;
    const detail::TOrvTextProps& t = fText;
    if (readOnly) {
        // A read-only font colour of clNone falls back to the read-write one before falling back
        // to the current colour. Focus and hot are ignored.
        TColor ro = special ? t.fROSpecialFontColor : t.fROFontColor;
        if (ro == clNone)
            ro = special ? t.fRWSpecialFontColor : t.fRWFontColor;
        fontColor = Resolve(ro, clWindowText, fontColor);
        fontStyle = special ? t.fROSpecialFontStyle : t.fROFontStyle;
        return;
    }
    const detail::TOrvTextProps& d = kTextDefaults;
    if (ShowsFocus(focused)) {
        fontColor = Resolve(special ? t.fFocusSpecialFontColor : t.fFocusFontColor, d.fFocusFontColor, fontColor);
        fontStyle = special ? t.fFocusSpecialFontStyle : t.fFocusFontStyle;
    } else if (ShowsHot(hot)) {
        fontColor = Resolve(special ? t.fHotSpecialFontColor : t.fHotFontColor, d.fHotFontColor, fontColor);
        fontStyle = special ? t.fHotSpecialFontStyle : t.fHotFontStyle;
    } else {
        fontColor = Resolve(special ? t.fRWSpecialFontColor : t.fRWFontColor, d.fRWFontColor, fontColor);
        fontStyle = special ? t.fRWSpecialFontStyle : t.fRWFontStyle;
    }
}

// ---- TOrvEditColorSet

TOrvEditColorSet::TOrvEditColorSet() = default;

detail::TOrvColorSetBlocks TOrvEditColorSet::Blocks()
{
    detail::TOrvColorSetBlocks blocks = TOrvBaseEditColorSet::Blocks();
    blocks.edit = &fEdit;
    return blocks;
}

// Returning when nothing changes avoids clearing Set_Defaults. LineEdit is cleared directly, so
// the base's single flat change covers both properties.
void TOrvEditColorSet::SetFlat(bool value)
{
    if (value == fFrame.fFlat)
        return;
    if (!value)
        fEdit.fLineEdit = false;
    TOrvBaseEditColorSet::SetFlat(value);
}

void TOrvEditColorSet::SetFlatBtns(bool value)
{
    Change(fEdit.fFlatBtns, value, true);
}

void TOrvEditColorSet::SetLineEdit(bool value)
{
    if (value == fEdit.fLineEdit)
        return;
    fEdit.fLineEdit = value;
    // Written directly rather than through SetFlat, so only one flat change fires.
    if (value && !fFrame.fFlat)
        fFrame.fFlat = true;
    PropertyChanged(true);
}

void TOrvEditColorSet::GetNumericColorStates(bool enabled, bool readOnly, int sign, bool special, bool hot,
                                             bool focused, TFontStyles& fontStyle, TColor& fontColor,
                                             TColor& color) const
{
    GetColorStates(enabled, readOnly, special, hot, focused, fontStyle, fontColor, color);
    // Only the sign of `sign` matters. Zero, or NumDiff off, keeps the GetColorStates result.
    if (!fEdit.fNumDiff || sign == 0)
        return;
    // Applies even to disabled controls, overriding the font colour and style that GetColorStates
    // left alone. Example: disabled with sign -1 takes the negative colour.
    if (sign < 0) {
        fontColor = Resolve(fEdit.fNumNegFontColor, kEditDefaults.fNumNegFontColor, fontColor);
        fontStyle = fEdit.fNumNegFontStyle;
    } else {
        fontColor = Resolve(fEdit.fNumPosFontColor, kEditDefaults.fNumPosFontColor, fontColor);
        fontStyle = fEdit.fNumPosFontStyle;
    }
}

// ---- the parts

void TOrvItemColors::SetBoxFrameSize(int value)
{
    Change(fItem.fBoxFrameSize, std::clamp(value, 1, 2));
}

TColor TOrvItemColors::GetBoxFrameColor(bool readOnly, bool enabled, bool hot, bool focused) const
{
    // Uses the same precedence as the edit border: disabled, read-only, focused, hot.
    return detail::ResolveFrameColor(fItem.fBoxFrameColor, fItem.fBoxFrameFocusColor, fItem.fBoxFrameHotColor,
                                     fItem.fBoxFrameDisabledColor, readOnly, enabled, ShowsHot(hot),
                                     ShowsFocus(focused));
}

TColor TOrvItemColors::GetMarkColor(bool readOnly, bool enabled, bool hot, bool focused, TColor current) const
{
    const detail::TOrvItemProps& i = fItem;
    const detail::TOrvItemProps& d = kItemDefaults;
    // This follows the same chain as GetEditColor, with clNone falling back to the read-write
    // result.
    const TColor result = Resolve(i.fMarkRWColor, d.fMarkRWColor, current);
    if (!enabled)
        return Resolve(i.fMarkDisabledColor, d.fMarkDisabledColor, result);
    if (readOnly)
        return Resolve(i.fMarkROColor, d.fMarkROColor, result);
    if (ShowsFocus(focused))
        return Resolve(i.fMarkFocusColor, d.fMarkFocusColor, result);
    if (ShowsHot(hot))
        return Resolve(i.fMarkHotColor, d.fMarkHotColor, result);
    return result;
}

void TOrvItemColors::GetItemColor(bool readOnly, bool enabled, bool hot, bool focused, TColor& color,
                                  TFontStyles& fontStyle) const
{
    const detail::TOrvItemProps& i = fItem;
    const detail::TOrvItemProps& d = kItemDefaults;
    color = Resolve(i.fItemRWColor, d.fItemRWColor, color);
    // Font styles are not resolved; each state overwrites the incoming style, except the disabled
    // state, which keeps the read-write style.
    fontStyle = i.fItemRWFontStyle;
    if (!enabled) {
        color = Resolve(i.fItemDisabledColor, d.fItemDisabledColor, color);
    } else if (readOnly) {
        color = Resolve(i.fItemROColor, d.fItemROColor, color);
        fontStyle = i.fItemROFontStyle;
    } else if (ShowsFocus(focused)) {
        color = Resolve(i.fItemFocusColor, d.fItemFocusColor, color);
        fontStyle = i.fItemFocusFontStyle;
    } else if (ShowsHot(hot)) {
        color = Resolve(i.fItemHotColor, d.fItemHotColor, color);
        fontStyle = i.fItemHotFontStyle;
    }
}

void TOrvGroupColors::GetHeadingColors(bool enabled, bool focused, bool hot, TFontStyles& headFontStyle,
                                       TColor& headBkColor, TColor& headColor) const
{
    const detail::TOrvGroupProps& g = fGroup;
    const detail::TOrvGroupProps& d = kGroupDefaults;
    // Group headings have no read-only state. The text and background colours are resolved
    // independently.
    headColor = Resolve(g.fHeadingColor, d.fHeadingColor, headColor);
    headBkColor = Resolve(g.fHeadingBkColor, d.fHeadingBkColor, headBkColor);
    headFontStyle = g.fHeadingFontStyle;
    if (!enabled) {
        headColor = Resolve(g.fHeadingDisabledColor, d.fHeadingDisabledColor, headColor);
        headBkColor = Resolve(g.fHeadingDisabledBkColor, d.fHeadingDisabledBkColor, headBkColor);
    } else if (ShowsFocus(focused)) {
        headColor = Resolve(g.fHeadingFocusColor, d.fHeadingFocusColor, headColor);
        headBkColor = Resolve(g.fHeadingFocusBkColor, d.fHeadingFocusBkColor, headBkColor);
        headFontStyle = g.fHeadingFocusFontStyle;
    } else if (ShowsHot(hot)) {
        headColor = Resolve(g.fHeadingHotColor, d.fHeadingHotColor, headColor);
        headBkColor = Resolve(g.fHeadingHotBkColor, d.fHeadingHotBkColor, headBkColor);
        headFontStyle = g.fHeadingHotFontStyle;
    }
}

// ---- the sets that carry parts

TOrvComboColorSet::TOrvComboColorSet() : TOrvComboColors(static_cast<TOrvColorSet&>(*this)) {}

detail::TOrvColorSetBlocks TOrvComboColorSet::Blocks()
{
    detail::TOrvColorSetBlocks blocks = TOrvBaseEditColorSet::Blocks();
    blocks.combo = &fCombo;
    return blocks;
}

// The part's owner is this same object, so part changes and the focus and hot checks go through
// this set.
TOrvItemColorSet::TOrvItemColorSet() : TOrvItemColors(static_cast<TOrvColorSet&>(*this)) {}

detail::TOrvColorSetBlocks TOrvItemColorSet::Blocks()
{
    // Starts from the background chain, so an item set holds no text block.
    detail::TOrvColorSetBlocks blocks = TOrvBaseStartEditColorSet::Blocks();
    blocks.item = &fItem;
    return blocks;
}

TOrvGroupColorSet::TOrvGroupColorSet() : TOrvGroupColors(static_cast<TOrvColorSet&>(*this)) {}

detail::TOrvColorSetBlocks TOrvGroupColorSet::Blocks()
{
    // Adds the group block to the item set's chain.
    detail::TOrvColorSetBlocks blocks = TOrvItemColorSet::Blocks();
    blocks.group = &fGroup;
    return blocks;
}

// All three parts share this one object as their owner.
TOrvCompleteColorSet::TOrvCompleteColorSet()
    : TOrvComboColors(static_cast<TOrvColorSet&>(*this)),
      TOrvItemColors(static_cast<TOrvColorSet&>(*this)),
      TOrvGroupColors(static_cast<TOrvColorSet&>(*this))
{
}

detail::TOrvColorSetBlocks TOrvCompleteColorSet::Blocks()
{
    // Starting from the edit chain, this adds every remaining block, so Assign between complete
    // sets copies all of them.
    detail::TOrvColorSetBlocks blocks = TOrvEditColorSet::Blocks();
    blocks.combo = &fCombo;
    blocks.item = &fItem;
    blocks.group = &fGroup;
    blocks.line = &fLine;
    return blocks;
}

} // namespace orv
