#include <orvkit/framework/OrvkitPanelCache.h>

#include <QPainter>
#include <QPixmap>
#include <QPixmapCache>
#include <QStyleOptionFrame>
#include <QWidget>
#include <cstdint>
#include <iterator>

namespace orv {

namespace {

// Larger panels are rare and would crowd the shared cache out.
constexpr int kMaxCachedSide = 512;

bool Cacheable(const QStyleOptionFrame& option)
{
    const QSize size = option.rect.size();
    return option.lineWidth > 0 && !size.isEmpty() && size.width() <= kMaxCachedSide &&
           size.height() <= kMaxCachedSide && option.palette.base().style() == Qt::SolidPattern;
}

// Built as raw numbers rather than formatted text: the key is made on every paint.
QString CacheKey(const QStyleOptionFrame& option, const QStyle& style, qreal scale)
{
    const QPalette& p = option.palette;
    const QPalette::ColorGroup group = option.state & QStyle::State_Enabled ? QPalette::Active : QPalette::Disabled;
    const auto styleId = quintptr(&style);
    // Styles derive the outline, the shadow and the focus ring from these roles.
    const QPalette::ColorRole roles[] = {QPalette::Base,   QPalette::Window, QPalette::Button, QPalette::Highlight,
                                         QPalette::Shadow, QPalette::Dark,   QPalette::Light,  QPalette::Mid};
    uint32_t fields[11 + std::size(roles)] = {0x4f6c5000u, // a tag of its own in the shared cache
                                             uint32_t(styleId),
                                             uint32_t(uint64_t(styleId) >> 32),
                                             uint32_t(option.rect.width()),
                                             uint32_t(option.rect.height()),
                                             uint32_t(option.state),
                                             uint32_t(option.direction),
                                             uint32_t(option.lineWidth),
                                             uint32_t(option.midLineWidth),
                                             uint32_t(option.features),
                                             uint32_t(qRound(scale * 1000))};
    for (size_t i = 0; i < std::size(roles); ++i)
        fields[11 + i] = p.color(group, roles[i]).rgba();
    return QString(reinterpret_cast<const QChar*>(fields), int(std::size(fields) * 2));
}

} // namespace

bool DrawCachedLinePanel(QPainter& painter, const QStyleOptionFrame& option, const QWidget& widget)
{
    if (!Cacheable(option))
        return false;
    QStyle& style = *widget.style();
    const qreal scale = painter.device()->devicePixelRatio();
    const QString key = CacheKey(option, style, scale);
    QPixmap pixmap;
    if (!QPixmapCache::find(key, &pixmap)) {
        pixmap = QPixmap(option.rect.size() * scale);
        pixmap.setDevicePixelRatio(scale);
        pixmap.fill(Qt::transparent);
        QStyleOptionFrame at = option;
        at.rect.moveTopLeft(QPoint(0, 0));
        QPainter cache(&pixmap);
        style.drawPrimitive(QStyle::PE_PanelLineEdit, &at, &cache, &widget);
        cache.end();
        QPixmapCache::insert(key, pixmap);
    }
    painter.drawPixmap(option.rect.topLeft(), pixmap);
    return true;
}

} // namespace orv
