#pragma once

#include <orvkit/controls/OrvkitLabel.h>

#include <QFont>
#include <QPoint>
#include <QString>

class QWidget;

namespace orv {

/// Where a caption sits beside its control.
enum TDemoCaptionPlace {
    edcLeft,          // left of the control, its top 2 pixels below the control's
    edcLeftCentred,   // left of the control, centred on its height
    edcAbove,         // above the control, 2 pixels in from its left edge
    edcAboveCentred   // above the control, centred on it
};

/// Arial in `pixelSize` pixels, bold: the demo's captions, links and buttons.
QFont BoldArial(int pixelSize);

/// A caption in Arial 12 pixels bold attached to `control` (which its accelerator
/// focuses), so it stays beside the control when the control moves or resizes; "&&"
/// shows one ampersand.
TOrvkitLabel* AttachCaption(QWidget& control, const QString& caption, TDemoCaptionPlace place = edcLeft);

/// A free label on a page at `topLeft`, in the page's font unless a pixel size is given.
TOrvkitLabel* AddFreeLabel(QWidget& page, const QString& text, QPoint topLeft, int pixelSize = 0, bool bold = false,
                           TOrvLabelStyle style = elsNormal);

} // namespace orv
