/*
 * Builds one TOrvDesignerWidget per catalogue entry and hands Designer that list. Each group's
 * index comes from the order in which its name first appears, so every control of a group gets the
 * same tile colour.
 */
#include "OrvkitDesignerPlugin.h"

#include "OrvkitDesignerCatalogue.h"
#include "OrvkitDesignerWidget.h"

#include <QStringList>

namespace orv::designer {

TOrvDesignerPlugin::TOrvDesignerPlugin(QObject* parent)
    : QObject(parent)
{
    // The first pass collects the distinct group names in first-appearance order. The second pass
    // needs the final count of groups to spread the hues.
    QStringList groups;
    for (const TDesignerEntry& entry : DesignerCatalogue()) {
        if (!groups.contains(QLatin1StringView(entry.Group)))
            groups << QLatin1StringView(entry.Group);
    }
    for (const TDesignerEntry& entry : DesignerCatalogue()) {
        fWidgets << new TOrvDesignerWidget(entry, static_cast<int>(groups.indexOf(QLatin1StringView(entry.Group))),
                                           static_cast<int>(groups.size()), this);
    }
}

QList<QDesignerCustomWidgetInterface*> TOrvDesignerPlugin::customWidgets() const
{
    return fWidgets;
}

} // namespace orv::designer
