/*
 * Implements the colour and font list objects that fill a combo box and paint a box beside each
 * item's text. BoxRect, Placed and SkipBox share one geometry: the box sits at the item's left
 * edge, or is mirrored to the right edge for right-to-left items, and the text rectangle is then
 * narrowed past it. The colour object keeps each colour as int item data under Qt::UserRole, and
 * with the custom group on it treats the last item as the custom entry. The font object lists font
 * names and draws a sample text in each font.
 */
#include <orvkit/controls/OrvkitListObjects.h>

#include <orvkit/framework/OrvkitColors.h>
#include <orvkit/framework/OrvkitDrawing.h>

#include <QComboBox>
#include <QPainter>
#include <QStandardItemModel>
#include <QStyle>
#include <QStringListModel>

namespace orv {

namespace {

// The width SetShowBox gives a box that it turns on.
constexpr int kDefaultBoxWidth = 40;
constexpr int kWidestBox = 10000;

/// A rectangle given by its edges, the right and bottom ones outside it.
QRect Edges(int left, int top, int right, int bottom)
{
    // QRect's two-point constructor includes both corners, so each outer edge is stepped back by
    // one: Edges(0, 0, 40, 20) covers x 0..39 and y 0..19, which is 40 by 20 pixels.
    return QRect(QPoint(left, top), QPoint(right - 1, bottom - 1));
}

} // namespace

TOrvPainterState::TOrvPainterState(QPainter& canvas) : fCanvas(canvas)
{
    // The destructor restores this saved state, so clip, font and pen changes made inside the
    // scope are undone at its end.
    fCanvas.save();
}

TOrvPainterState::~TOrvPainterState()
{
    fCanvas.restore();
}

// ---- TOrvGenListObject

void TOrvGenListObject::SetShowBoxWidth(int value)
{
    // For example, -5 becomes 0 and 20000 becomes 10000.
    fShowBoxWidth = std::clamp(value, 0, kWidestBox);
}

void TOrvGenListObject::SetShowBox(bool value)
{
    // Only a change of the flag resets the width, so a width of 25 survives SetShowBox(true).
    if (value != ShowBox())
        fShowBoxWidth = value ? kDefaultBoxWidth : 0;
}

QRect TOrvGenListObject::Placed(const TOrvListItemPaint& item, const QRect& fromLeft)
{
    // visualRect mirrors fromLeft inside item.Rect, which moves a box measured from the left edge
    // over to the right edge.
    return item.RightToLeft ? QStyle::visualRect(Qt::RightToLeft, item.Rect, fromLeft) : fromLeft;
}

QRect TOrvGenListObject::BoxRect(const TOrvListItemPaint& item, bool toEdge) const
{
    const QRect& r = item.Rect;
    const int left = r.left();
    // One past the last row, so Edges can treat it as an outer edge.
    const int bottom = r.bottom() + 1;
    if (fShowBoxBorder)
        return Placed(item, Edges(left + 2, r.top() + 2, left + fShowBoxWidth - 1, bottom - 2));
    // Without a border the inset is 1 pixel; toEdge takes the box up to the full width, x 1..39
    // instead of 1..38.
    return Placed(item, Edges(left + 1, r.top() + 1, left + fShowBoxWidth - (toEdge ? 0 : 1), bottom - 1));
}

void TOrvGenListObject::SkipBox(TOrvListItemPaint& item) const
{
    // The text loses the box width on the side where the box sits.
    if (item.RightToLeft)
        item.Rect.setRight(item.Rect.right() - fShowBoxWidth);
    else
        item.Rect.setLeft(item.Rect.left() + fShowBoxWidth);
}

void TOrvGenListObject::DrawBoxOutLine(QPainter& canvas, const TOrvListItemPaint& item) const
{
    if (!fShowBoxBorder || !ShowBox())
        return;
    // The outline contrasts with the row: the window colour on a selected row, the window text
    // colour otherwise.
    const QColor pen = ColorToQColor(item.Selected ? clWindow : clWindowText, item.Palette);
    const QRect& r = item.Rect;
    // Same example: the frame rectangle is x 1..39 and y 1..18, and it encloses the bordered box
    // at 2..38 and 2..17.
    FrameRect(canvas, Placed(item, Edges(r.left() + 1, r.top() + 1, r.left() + fShowBoxWidth, r.bottom())), pen);
}

// ---- TOrvColorListObject

void TOrvColorListObject::SetCustomColor(TColor value)
{
    fCustomColor = value;
    const int last = Items().count() - 1;
    // Only an item that is already listed as the custom entry is updated; otherwise just the field
    // changes.
    if (IsCustomIndex(last))
        Items().setItemData(last, int(value), Qt::UserRole);
}

TColor TOrvColorListObject::ItemColor(int index) const
{
    // Also covers -1 when there is no current item.
    if (index < 0 || index >= Items().count())
        return fSelectColor;
    return TColor(Items().itemData(index, Qt::UserRole).toInt());
}

int TOrvColorListObject::IndexOfColor(TColor color) const
{
    return Items().findData(int(color), Qt::UserRole, Qt::MatchExactly);
}

bool TOrvColorListObject::IsCustomIndex(int index) const
{
    // The index >= 0 test matters for an empty combo, where count - 1 is -1 and would otherwise
    // match.
    return fGroups.Custom && index >= 0 && index == Items().count() - 1;
}

void TOrvColorListObject::PopulateComboBox()
{
    const std::vector<TOrvColorEntry> entries = ColorListEntries(fGroups, fSelectColor, fCustomColor);
    QComboBox& items = Items();
    items.clear();
    auto* model = qobject_cast<QStandardItemModel*>(items.model());
    // The bulk path applies only when rows appended to the model's invisible root become the
    // combo's items: a standard item model, shown at column 0 from the root.
    if (model && items.modelColumn() == 0 && !items.rootModelIndex().isValid()) {
        // In one insertion: a list of two hundred colours added item by item tells the
        // combo box and its views of each.
        QList<QStandardItem*> rows;
        rows.reserve(qsizetype(entries.size()));
        for (const TOrvColorEntry& entry : entries) {
            auto* row = new QStandardItem(entry.Name);
            row->setData(int(entry.Color), Qt::UserRole);
            rows.append(row);
        }
        model->invisibleRootItem()->appendRows(rows);
    } else {
        for (const TOrvColorEntry& entry : entries)
            items.addItem(entry.Name, int(entry.Color));
    }
    if (fGroups.Custom)
        fCustomColor = entries.back().Color;
}

void TOrvColorListObject::DrawBox(QPainter& canvas, int index, TOrvListItemPaint& item) const
{
    const QColor color = ColorToQColor(ItemColor(index), item.Palette);
    // clNone and clDefault have no colour of their own and leave the background.
    const bool opaque = color.alpha() == 255;
    if (fTextOnColorBackground && opaque) {
        FillRect(canvas, item.Rect, color);
        // The owner then draws the text on the colour rather than on the row's background.
        item.Background = color;
    }
    DrawBoxOutLine(canvas, item);
    if (ShowBox()) {
        if (opaque)
            FillRect(canvas, BoxRect(item, false), color);
        // The text moves past the box even when no colour was filled, so texts line up across
        // rows.
        SkipBox(item);
    }
    if (ShowStyledText())
        StyleItemText(index, item);
}

void TOrvColorListObject::StyleItemText(int index, TOrvListItemPaint& item) const
{
    const QColor color = ColorToQColor(ItemColor(index), item.Palette);
    if (color.alpha() == 255)
        item.TextColor = color;
}

// ---- TOrvFontListObject

void TOrvFontListObject::PopulateComboBox()
{
    QStringList names = FontListNames(ScreenFonts(), PrinterFonts(), fDevices, fFontTypes, fFontPitches);
    QComboBox& items = Items();
    // Names alone need no item objects: a string list model takes them in one reset.
    if (auto* model = qobject_cast<QStringListModel*>(items.model())) {
        // setStringList replaces all rows in a single model reset; the move spares a copy of the
        // list.
        model->setStringList(std::move(names));
        return;
    }
    items.clear();
    items.addItems(names);
}

QFont TOrvFontListObject::ItemFont(int index, const QFont& textFont) const
{
    QFont font(textFont);
    // Only the family changes; the size, weight and style stay those of the text's font.
    font.setFamilies({Items().itemText(index)});
    return font;
}

void TOrvFontListObject::DrawBox(QPainter& canvas, int index, TOrvListItemPaint& item) const
{
    if (!ShowBox())
        return;
    DrawBoxOutLine(canvas, item);
    {
        const TOrvPainterState kept(canvas);
        const QRect box = BoxRect(item, true);
        // IntersectClip keeps any clip already set, so the sample stays inside both the box and
        // the painted area.
        canvas.setClipRect(box, Qt::IntersectClip);
        canvas.setFont(ItemFont(index, item.TextFont));
        canvas.setPen(item.TextColor);
        canvas.drawText(box, Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine, fFontSample);
    }
    SkipBox(item);
    if (ShowStyledText())
        StyleItemText(index, item);
}

void TOrvFontListObject::StyleItemText(int index, TOrvListItemPaint& item) const
{
    // With styled text on, each name is drawn in its own font.
    item.TextFont = ItemFont(index, item.TextFont);
}

} // namespace orv
