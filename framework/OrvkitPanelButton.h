#pragma once

#include <orvkit/core/OrvkitExport.h>

#include <QIcon>
#include <QPixmap>
#include <QRect>
#include <QString>
#include <functional>

class QPainter;
class QStyleOption;
class QWidget;

ORVKIT_EXPORT_BEGIN
namespace orv {

/// One button of a button panel: the arrows of a spin edit, the button of a calculator or
/// calendar edit. The panel draws it through the style and hands it the mouse; it is no
/// widget of its own, because forms hold hundreds of panels and a widget per button doubled
/// what each costs. The names follow Qt's buttons.
class TOrvPanelButton {
public:
    explicit TOrvPanelButton(QWidget& panel) : fPanel(panel) {}
    TOrvPanelButton(const TOrvPanelButton&) = delete;
    TOrvPanelButton& operator=(const TOrvPanelButton&) = delete;

    QWidget& panel() const { return fPanel; }
    /// Where the panel placed it, in the panel's coordinates.
    QRect geometry() const { return fGeometry; }
    int x() const { return fGeometry.x(); }
    /// Not hidden, and the panel is visible.
    bool isVisible() const;
    /// Its own switch and the panel's.
    bool isEnabled() const;
    /// Its own switch: off keeps the button off however the panel is switched.
    bool isEnabledToPanel() const { return fEnabled; }
    void setEnabled(bool value);
    bool isDown() const { return fDown; }
    /// Flat: the bevel only while the mouse is over it.
    bool autoRaise() const { return fAutoRaise; }
    void setAutoRaise(bool value);
    QIcon icon() const { return QIcon(fGlyph); }
    QSize iconSize() const { return fGlyph.size(); }
    /// The picture, shown at its own size.
    void setIcon(const QPixmap& glyph);
    /// The picture is one colour on nothing (an arrow): an enabled button draws it in its
    /// palette's button text colour, as the style draws its own arrows, so that it reads on
    /// a dark face too. A disabled one hands it to the style as it is, to be greyed.
    bool InkGlyph() const { return fInkGlyph; }
    void SetInkGlyph(bool value);
    const QString& accessibleName() const { return fAccessibleName; }
    void setAccessibleName(const QString& value) { fAccessibleName = value; }

    /// Held down over the button, it clicks again every Interval milliseconds: held for
    /// 1 s at 400 ms it clicks at 400 and 800 ms, and once more on release over it.
    bool Repeatable() const { return fRepeatable; }
    void SetRepeatable(bool value) { fRepeatable = value; }
    unsigned Interval() const { return fInterval; }
    void SetInterval(unsigned value) { fInterval = value; }

    /// Clicks as a user would: nothing while it is disabled.
    void click();
    /// Runs on every click.
    std::function<void()> OnClick;

    /// Draws it as the style draws a tool button in this state; `panelOption` is the
    /// panel's own, made once for all of its buttons.
    void Paint(QPainter& painter, const QStyleOption& panelOption, bool hot) const;

private:
    friend class TOrvEditBtnPanel; // places it, shows and hides it, presses it

    void Update() const;

    QWidget& fPanel; // its owner
    QRect fGeometry;
    // The picture only: an icon is made when the style must draw it, which the shared
    // cache spares all but the first of a form's buttons.
    QPixmap fGlyph;
    QString fAccessibleName;
    unsigned fInterval = 400;
    bool fRepeatable = false;
    bool fEnabled = true;
    bool fHidden = false;
    bool fDown = false;
    bool fAutoRaise = false;
    bool fInkGlyph = false;
};

} // namespace orv
ORVKIT_EXPORT_END
