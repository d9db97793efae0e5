/*
 * Draws style-painted line-edit panels and icon-only tool buttons from pixmaps kept in
 * QPixmapCache, so the style need not paint them on every paint. Each public function first checks
 * whether a pixmap can stand in: the size must be within the cap and the fill one solid colour. It
 * then builds a TKey from the option, the style's address, the device pixel ratio and fields of
 * its own. It hands that key and a drawing lambda to DrawThroughCache, which paints into a fresh
 * pixmap only when the key misses the cache.
 */
#include <orvkit/framework/OrvkitPanelCache.h>

#include <orvkit/framework/OrvkitGlyphs.h>

#include <QIcon>
#include <QPainter>
#include <QPixmap>
#include <QPixmapCache>
#include <QStyleOptionFrame>
#include <QStyleOptionToolButton>
#include <QWidget>
#include <array>
#include <cstdint>
#include <iterator>

namespace orv {

namespace {

// Larger panels are rare and would crowd the shared cache out.
constexpr int kMaxCachedSide = 512;

bool CacheableSize(const QSize& size)
{
    // Empty sizes are refused. A 600x20 panel fails the 512 width cap, so the caller draws it
    // uncached.
    return !size.isEmpty() && size.width() <= kMaxCachedSide && size.height() <= kMaxCachedSide;
}

// Styles derive outlines, shadows, bevels and focus rings from these roles.
constexpr QPalette::ColorRole kRoles[] = {QPalette::Base,      QPalette::Window, QPalette::Button,
                                          QPalette::ButtonText, QPalette::Highlight, QPalette::Shadow,
                                          QPalette::Dark,      QPalette::Light,  QPalette::Mid,
                                          QPalette::Midlight};

/// A cache key built as raw numbers rather than formatted text: it is made on every paint.
class TKey {
public:
    TKey(uint32_t tag, const QStyleOption& option, const QStyle& style, qreal scale)
    {
        const auto styleId = quintptr(&style);
        // The style's address is split into low and high halves so a 64-bit pointer fits. Scale is
        // kept in thousandths, so a ratio of 1.25 becomes 1250 and 1.5 becomes 1500.
        for (const uint32_t field : {tag, uint32_t(styleId), uint32_t(uint64_t(styleId) >> 32),
                                     uint32_t(option.rect.width()), uint32_t(option.rect.height()),
                                     uint32_t(option.state), uint32_t(option.direction),
                                     uint32_t(qRound(scale * 1000))})
            Push(field);
        // Disabled takes precedence over active, so only the colours of the group the style will
        // paint with enter the key.
        const QPalette::ColorGroup group = !(option.state & QStyle::State_Enabled) ? QPalette::Disabled
                                           : option.state & QStyle::State_Active   ? QPalette::Active
                                                                                   : QPalette::Inactive;
        // There are 8 fixed fields plus 10 role colours, 18 slots in all. That leaves 14 of the 32
        // for Add calls, each taking two: the line panel reaches 20 and the tool button 26.
        for (const QPalette::ColorRole role : kRoles)
            Push(option.palette.color(group, role).rgba());
    }
    void Add(uint64_t value)
    {
        Push(uint32_t(value));
        Push(uint32_t(value >> 32));
    }
    QString Text() const
    {
        // Each 32-bit field is read as two QChars, so 20 fields give a 40-character key.
        return QString(reinterpret_cast<const QChar*>(fFields.data()), qsizetype(fCount * 2));
    }

private:
    void Push(uint32_t field)
    {
        // Only debug builds check the 32-slot capacity.
        Q_ASSERT(fCount < fFields.size());
        fFields[fCount++] = field;
    }

    std::array<uint32_t, 32> fFields{};
    size_t fCount = 0;
};

/// Draws `draw` (which paints at the option's rect moved to 0, 0) through a cached pixmap.
template <typename Option, typename Draw>
void DrawThroughCache(QPainter& painter, const Option& option, const QString& key, Draw draw)
{
    // The pixmap is sized in device pixels: a 100x20 rect at ratio 2.0 gives 200x40.
    // setDevicePixelRatio then makes it draw back at 100x20 logical pixels.
    const qreal scale = painter.device()->devicePixelRatio();
    QPixmap pixmap;
    if (!QPixmapCache::find(key, &pixmap)) {
        pixmap = QPixmap(option.rect.size() * scale);
        pixmap.setDevicePixelRatio(scale);
        // Corners the style leaves unpainted stay transparent, so the background shows through.
        pixmap.fill(Qt::transparent);
        Option at = option;
        // The copy's rect starts at the pixmap's origin; the finished pixmap is placed at the real
        // top-left below.
        at.rect.moveTopLeft(QPoint(0, 0));
        QPainter cache(&pixmap);
        draw(at, cache);
        // Painting is finished before the pixmap is stored.
        cache.end();
        QPixmapCache::insert(key, pixmap);
    }
    painter.drawPixmap(option.rect.topLeft(), pixmap);
}

} // namespace

bool DrawCachedLinePanel(QPainter& painter, const QStyleOptionFrame& option, const QWidget& widget)
{
    // With no frame width, or a gradient or textured base, false tells the caller to let the style
    // draw.
    if (option.lineWidth <= 0 || !CacheableSize(option.rect.size()) ||
        option.palette.base().style() != Qt::SolidPattern)
        return false;
    QStyle& style = *widget.style();
    TKey key(0x4f6c5000u, option, style, painter.device()->devicePixelRatio());
    // lineWidth sits in bits 0-15, midLineWidth from bit 16 and features from bit 32.
    key.Add(uint64_t(option.lineWidth) | uint64_t(option.midLineWidth) << 16 | uint64_t(option.features) << 32);
    DrawThroughCache(painter, option, key.Text(), [&](const QStyleOptionFrame& at, QPainter& cache) {
        style.drawPrimitive(QStyle::PE_PanelLineEdit, &at, &cache, &widget);
    });
    return true;
}

void DrawCachedToolButton(QPainter& painter, const QStyleOptionToolButton& option, const QPixmap& glyph,
                          const QWidget& widget, bool inked)
{
    QStyle& style = *widget.style();
    // The inked copy is made only when the face is drawn anew; the key holds the text colour.
    const auto draw = [&](QStyleOptionToolButton at, QPainter& on) {
        // The option is taken by value, so setting the icon leaves the caller's option untouched.
        at.icon = QIcon(inked ? InkedGlyph(glyph, at.palette.buttonText().color()) : glyph);
        style.drawComplexControl(QStyle::CC_ToolButton, &at, &on, &widget);
    };
    // Only an icon button is drawn from the cache: text would bring the font into the key.
    if (!CacheableSize(option.rect.size()) || option.palette.button().style() != Qt::SolidPattern ||
        option.toolButtonStyle != Qt::ToolButtonIconOnly || option.features != QStyleOptionToolButton::None) {
        // This uncached path paints straight onto the target at the option's real rect.
        draw(option, painter);
        return;
    }
    TKey key(0x4f6c5400u, option, style, painter.device()->devicePixelRatio());
    // The glyph's cacheKey identifies its pixel data. Icon size, sub-controls and the inked flag
    // follow, so an inked and a plain face never share a pixmap.
    key.Add(uint64_t(glyph.cacheKey()));
    key.Add(uint64_t(uint32_t(option.iconSize.width())) | uint64_t(uint32_t(option.iconSize.height())) << 32);
    key.Add(uint64_t(option.subControls) | uint64_t(option.activeSubControls) << 32);
    key.Add(uint64_t(inked));
    DrawThroughCache(painter, option, key.Text(), draw);
}

} // namespace orv
