#pragma once

#include <orvkit/core/OrvkitExport.h>

#include <QLabel>

ORVKIT_EXPORT_BEGIN
namespace orv {

/// A calculator's value or memory display: a sunken panel with right-aligned text in the
/// palette's base colours. Text wider than the panel is drawn in a smaller font, down to
/// 7 pixels, so that a long number shows whole instead of being cut.
class TOrvCalcDisplay : public QLabel {
    Q_OBJECT
public:
    explicit TOrvCalcDisplay(QWidget* parent = nullptr);

    /// The pixel size the text is drawn at now (the font's own unless the text is too wide).
    int ShownPixelSize() const;

protected:
    void paintEvent(QPaintEvent* event) override;
};

} // namespace orv
ORVKIT_EXPORT_END
