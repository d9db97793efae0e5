#pragma once

#include <orvkit/core/OrvkitExport.h>

#include <orvkit/controls/OrvkitComboBox.h>
#include <orvkit/controls/OrvkitListObjects.h>

ORVKIT_EXPORT_BEGIN
namespace orv {

/// The base of the colour and font combo boxes: owner-drawn items, each with a box left
/// of its text, drawn by the descendant's list object, in the open list and in the closed
/// control alike. The items' colours are the list colours of the colour set, or the
/// read-only colour; default texts stay readable on them under any palette.
class TOrvPickerComboBox : public TOrvCustomComboBox {
    Q_OBJECT
    Q_PROPERTY(int ShowBoxWidth READ ShowBoxWidth WRITE SetShowBoxWidth)
    Q_PROPERTY(bool ShowBoxBorder READ ShowBoxBorder WRITE SetShowBoxBorder)
    Q_PROPERTY(bool ShowBox READ ShowBox WRITE SetShowBox)
    Q_PROPERTY(bool ShowStyledText READ ShowStyledText WRITE SetShowStyledText)
public:
    /// The box's width in pixels, 0 for none.
    int ShowBoxWidth() const { return ListObject().ShowBoxWidth(); }
    void SetShowBoxWidth(int value);
    bool ShowBoxBorder() const { return ListObject().ShowBoxBorder(); }
    void SetShowBoxBorder(bool value);
    /// ShowBoxWidth > 0; turning it on sets 40, off 0, unless it already agrees.
    bool ShowBox() const { return ListObject().ShowBox(); }
    void SetShowBox(bool value);
    /// Draws each item's text in its own colour or font.
    bool ShowStyledText() const { return ListObject().ShowStyledText(); }
    void SetShowStyledText(bool value);

protected:
    explicit TOrvPickerComboBox(QWidget* parent);

    virtual TOrvGenListObject& ListObject() const = 0;
    /// Whether the item's background is filled before its box is drawn.
    virtual bool FillsItemBackground() const { return true; }
    /// Fills the items anew with the list object, keeping the signals quiet meanwhile;
    /// the caller selects.
    void Populate();
    /// Repaints after a change of the looks, not while loading.
    void LooksChanged();

    bool PaintListItem(QPainter& canvas, const QStyleOptionViewItem& option, int index) const override;
    void paintEvent(QPaintEvent* e) override;

private:
    /// Background, box, then the text (or OnDrawItem) of item `index`.
    void PaintItem(QPainter& canvas, int index, TOrvListItemPaint& item) const;
};

} // namespace orv
ORVKIT_EXPORT_END
