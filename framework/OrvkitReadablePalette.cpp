#include <orvkit/framework/OrvkitReadablePalette.h>

#include <orvkit/core/OrvkitGuards.h>
#include <orvkit/framework/OrvkitContrast.h>

#include <QApplication>
#include <QEvent>
#include <QWidget>

#include <iterator>

namespace orv {

namespace {

struct TTextOn {
    QPalette::ColorRole Text;
    QPalette::ColorRole Background;
    /// A second colour the text can stand on: the light end of a button's face.
    QPalette::ColorRole AlsoOn;
};

constexpr TTextOn kDisabledTexts[] = {
    {QPalette::WindowText, QPalette::Window, QPalette::Window},
    {QPalette::ButtonText, QPalette::Button, QPalette::Light},
    {QPalette::Text, QPalette::Base, QPalette::Base},
};

// The buttons and labels of the suite's windows have small texts, whose smoothed glyphs
// lose more of their colour than the usual margin allows for.
constexpr double kSmallTextContrast = kDisabledTextContrast + kSmoothingMargin;

QColor MovedText(const QPalette& palette, const TTextOn& t)
{
    const QColor text = palette.color(QPalette::Disabled, t.Text);
    return ReadableOn(ReadableOn(text, palette.color(QPalette::Disabled, t.Background), kSmallTextContrast),
                      palette.color(QPalette::Disabled, t.AlsoOn), kSmallTextContrast);
}

/// Moves the disabled texts of the widget's palette whenever the palette it takes changes.
/// Each move starts from the colour the widget inherits; a colour set on the widget itself
/// (not by this) is drawn as set.
class TDisabledTextKeeper : public QObject {
public:
    explicit TDisabledTextKeeper(QWidget& widget) : QObject(&widget), fWidget(widget)
    {
        widget.installEventFilter(this);
        Apply();
    }

protected:
    bool eventFilter(QObject* watched, QEvent* e) override
    {
        if (watched == &fWidget && e->type() == QEvent::PaletteChange && !fApplying)
            Apply();
        return false;
    }

private:
    void Apply()
    {
        const QWidget* parent = fWidget.isWindow() ? nullptr : fWidget.parentWidget();
        const QPalette inherited = parent ? parent->palette() : QApplication::palette(&fWidget);
        const QPalette current = fWidget.palette();
        QPalette readable = current;
        for (size_t i = 0; i < std::size(kDisabledTexts); ++i) {
            const TTextOn& t = kDisabledTexts[i];
            const QColor now = current.color(QPalette::Disabled, t.Text);
            if (current.isBrushSet(QPalette::Disabled, t.Text) && now != fSet[i])
                continue;
            QPalette from = current;
            from.setColor(QPalette::Disabled, t.Text, inherited.color(QPalette::Disabled, t.Text));
            fSet[i] = MovedText(from, t);
            readable.setColor(QPalette::Disabled, t.Text, fSet[i]);
        }
        if (readable == current)
            return;
        // Its own PaletteChange comes back through the filter while this runs.
        const TOrvScopedValue applying(fApplying, true);
        fWidget.setPalette(readable);
    }

    QWidget& fWidget;
    QColor fSet[std::size(kDisabledTexts)];
    bool fApplying = false;
};

} // namespace

QPalette WithReadableDisabledText(const QPalette& palette)
{
    QPalette result = palette;
    for (const TTextOn& t : kDisabledTexts)
        if (const QColor text = MovedText(palette, t); text != palette.color(QPalette::Disabled, t.Text))
            result.setColor(QPalette::Disabled, t.Text, text);
    return result;
}

void KeepDisabledTextReadable(QWidget& widget)
{
    new TDisabledTextKeeper(widget);
}

} // namespace orv
