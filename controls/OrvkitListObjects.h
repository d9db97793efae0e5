#pragma once

#include <orvkit/core/OrvkitExport.h>

#include <orvkit/controls/OrvkitColorList.h>
#include <orvkit/controls/OrvkitFontList.h>

#include <QColor>
#include <QFont>
#include <QPalette>
#include <QRect>

class QComboBox;
class QPainter;

ORVKIT_EXPORT_BEGIN
namespace orv {

/// Keeps a painter's settings for the length of a scope.
class [[nodiscard]] TOrvPainterState {
public:
    explicit TOrvPainterState(QPainter& canvas);
    ~TOrvPainterState();
    TOrvPainterState(const TOrvPainterState&) = delete;
    TOrvPainterState& operator=(const TOrvPainterState&) = delete;

private:
    QPainter& fCanvas;
};

/// One item being painted. The owner fills the background and sets the text's colour and
/// font; the list object's DrawBox paints its box and may restyle the text; the owner then
/// draws the text in Rect on Background.
struct TOrvListItemPaint {
    /// In: the whole item. Out: where the text goes.
    QRect Rect;
    QColor Background;
    QColor TextColor;
    QFont TextFont;
    bool Selected = false;
    /// The box on the right, the text left of it.
    bool RightToLeft = false;
    /// Resolves system colours.
    QPalette Palette;
};

/// What the colour and font combo boxes share: a box drawn left of each item's text,
/// ShowBoxWidth pixels wide (none at 0), its outline, and the text optionally styled by
/// the item. Works on the items of a combo box it does not own.
class TOrvGenListObject {
public:
    explicit TOrvGenListObject(QComboBox& items) : fItems(items) {}
    virtual ~TOrvGenListObject() = default;
    TOrvGenListObject(const TOrvGenListObject&) = delete;
    TOrvGenListObject& operator=(const TOrvGenListObject&) = delete;

    int ShowBoxWidth() const { return fShowBoxWidth; }
    /// Never negative, nor wider than any screen.
    void SetShowBoxWidth(int value);
    bool ShowBoxBorder() const { return fShowBoxBorder; }
    void SetShowBoxBorder(bool value) { fShowBoxBorder = value; }
    bool ShowStyledText() const { return fShowStyledText; }
    void SetShowStyledText(bool value) { fShowStyledText = value; }
    /// Whether there is a box: ShowBoxWidth > 0. Turning it on or off sets the width to 40
    /// or 0 unless it already agrees.
    virtual bool ShowBox() const { return fShowBoxWidth > 0; }
    virtual void SetShowBox(bool value);

    /// Fills the combo box's items.
    virtual void PopulateComboBox() = 0;
    /// The outline of the box, when ShowBoxBorder and ShowBox.
    virtual void DrawBoxOutLine(QPainter& canvas, const TOrvListItemPaint& item) const;
    /// Paints item `index`'s box and moves the text's place right of it.
    virtual void DrawBox(QPainter& canvas, int index, TOrvListItemPaint& item) const = 0;

protected:
    /// The text's colour and font with ShowStyledText on.
    virtual void StyleItemText(int index, TOrvListItemPaint& item) const = 0;
    /// The box inside the item: within the outline when there is one.
    QRect BoxRect(const TOrvListItemPaint& item, bool toEdge) const;
    /// A place measured from the item's left edge, mirrored for right-to-left items.
    static QRect Placed(const TOrvListItemPaint& item, const QRect& fromLeft);
    /// Moves the text's place past the box.
    void SkipBox(TOrvListItemPaint& item) const;
    QComboBox& Items() const { return fItems; }

private:
    QComboBox& fItems;
    int fShowBoxWidth = 40;
    bool fShowBoxBorder = true;
    bool fShowStyledText = false;
};

/// The named colours, each item carrying its colour (item data), and the custom entry.
class TOrvColorListObject : public TOrvGenListObject {
public:
    explicit TOrvColorListObject(QComboBox& items) : TOrvGenListObject(items) {}

    TColor SelectColor() const { return fSelectColor; }
    void SetSelectColor(TColor value) { fSelectColor = value; }
    const TOrvColorGroups& Groups() const { return fGroups; }
    TOrvColorGroups& Groups() { return fGroups; }
    bool TextOnColorBackground() const { return fTextOnColorBackground; }
    void SetTextOnColorBackground(bool value) { fTextOnColorBackground = value; }
    /// The colour the custom entry carries.
    TColor CustomColor() const { return fCustomColor; }
    /// Gives the custom entry (the last item, when listed) a colour.
    void SetCustomColor(TColor value);

    /// The colour of item `index`; SelectColor outside the items.
    TColor ItemColor(int index) const;
    /// The first item carrying the colour, -1 for none.
    int IndexOfColor(TColor color) const;
    /// Whether item `index` is the custom entry.
    bool IsCustomIndex(int index) const;

    void PopulateComboBox() override;
    void DrawBox(QPainter& canvas, int index, TOrvListItemPaint& item) const override;

protected:
    void StyleItemText(int index, TOrvListItemPaint& item) const override;

private:
    TOrvColorGroups fGroups;
    TColor fSelectColor = 0;
    TColor fCustomColor = 0;
    bool fTextOnColorBackground = false;
};

/// The fonts of the screen and the printer, filtered by type and pitch, sorted.
class TOrvFontListObject : public TOrvGenListObject {
public:
    explicit TOrvFontListObject(QComboBox& items) : TOrvGenListObject(items) {}

    TOrvDevices Devices() const { return fDevices; }
    void SetDevices(TOrvDevices value) { fDevices = value; }
    TOrvFontTypes FontTypes() const { return fFontTypes; }
    void SetFontTypes(TOrvFontTypes value) { fFontTypes = value; }
    TOrvFontPitches FontPitches() const { return fFontPitches; }
    void SetFontPitches(TOrvFontPitches value) { fFontPitches = value; }
    const QString& SelectedFont() const { return fSelectedFont; }
    void SetSelectedFont(const QString& value) { fSelectedFont = value; }
    /// The text drawn in each font in its box.
    const QString& FontSample() const { return fFontSample; }
    void SetFontSample(const QString& value) { fFontSample = value; }

    void PopulateComboBox() override;
    void DrawBox(QPainter& canvas, int index, TOrvListItemPaint& item) const override;

protected:
    void StyleItemText(int index, TOrvListItemPaint& item) const override;

private:
    /// Item `index`'s font at the size of the text's font.
    QFont ItemFont(int index, const QFont& textFont) const;

    TOrvDevices fDevices = AllDevices;
    TOrvFontTypes fFontTypes = AllFontTypes;
    TOrvFontPitches fFontPitches = AllFontPitches;
    QString fSelectedFont;
    QString fFontSample = QStringLiteral("AaBb");
};

} // namespace orv
ORVKIT_EXPORT_END
