/*
 * Adapts a catalogue entry to Designer's custom widget interface. Name, group, tool tip and header
 * come straight from the entry's strings. The icon and the default size are made on first use and
 * cached in mutable members. createWidget calls the entry's factory and passes it whether
 * initialize has run, so the controls Designer makes are marked as designed.
 */
#include "OrvkitDesignerWidget.h"

#include "OrvkitDesignerIcon.h"

#include <QtGlobal>

#include <exception>
#include <memory>

namespace orv::designer {

TOrvDesignerWidget::TOrvDesignerWidget(const TDesignerEntry& entry, int group, int groupCount,
                                       QObject* parent)
    : QObject(parent)
    , fEntry(entry)
    , fGroup(group)
    , fGroupCount(groupCount)
{
}

QString TOrvDesignerWidget::name() const
{
    // Designer sees the namespaced class. domXml uses this same name as the widget class.
    return QStringLiteral("orv::") + QLatin1StringView(fEntry.ClassName);
}

QString TOrvDesignerWidget::group() const
{
    return QLatin1StringView(fEntry.Group);
}

QString TOrvDesignerWidget::toolTip() const
{
    // The tool tip is read as UTF-8, while the entry's other strings are read as Latin-1.
    return QString::fromUtf8(fEntry.ToolTip);
}

QString TOrvDesignerWidget::whatsThis() const
{
    return toolTip();
}

QString TOrvDesignerWidget::includeFile() const
{
    return QLatin1StringView(fEntry.Header);
}

QIcon TOrvDesignerWidget::icon() const
{
    // A null QIcon means the icon is not drawn yet. Drawing waits for first use because painting
    // needs a running QGuiApplication.
    if (fIcon.isNull())
        fIcon = DesignerIcon(name(), fGroup, fGroupCount);
    return fIcon;
}

bool TOrvDesignerWidget::isContainer() const
{
    return fEntry.Container;
}

QWidget* TOrvDesignerWidget::createWidget(QWidget* parent)
{
    try {
        // Exceptions from the factory must not escape into Designer or QUiLoader. Each one is
        // logged with the class name, and null is returned.
        return fEntry.Make(parent, fInitialized);
    } catch (const std::exception& e) {
        qWarning("%s: cannot be made: %s", fEntry.ClassName, e.what());
    } catch (...) {
        qWarning("%s: cannot be made", fEntry.ClassName);
    }
    return nullptr;
}

bool TOrvDesignerWidget::isInitialized() const
{
    return fInitialized;
}

void TOrvDesignerWidget::initialize(QDesignerFormEditorInterface* core)
{
    Q_UNUSED(core);
    // core is not used. The flag alone decides whether controls made later are marked as designed.
    fInitialized = true;
}

QSize TOrvDesignerWidget::DefaultSize() const
{
    if (!fDefaultSize) {
        // Used when no sample can be made.
        QSize size(100, 21);
        try {
            // A throwaway sample is made as designed and with no parent. The unique_ptr deletes it
            // when this block ends.
            const std::unique_ptr<QWidget> sample(fEntry.Make(nullptr, true));
            // WA_Resized is set when the control resized itself while being made. That size wins
            // over the size hint.
            size = sample->testAttribute(Qt::WA_Resized) ? sample->size() : sample->sizeHint();
        } catch (const std::exception& e) {
            qWarning("%s: cannot be made: %s", fEntry.ClassName, e.what());
        }
        // Floors the size at 8x8, so an empty hint such as 0x0 or an invalid (-1,-1) still gives a
        // control that can be placed.
        fDefaultSize = size.expandedTo(QSize(8, 8));
    }
    return *fDefaultSize;
}

QString TOrvDesignerWidget::domXml() const
{
    // Designer derives the object names of new controls from this one ("orvFloatEdit",
    // "orvFloatEdit_2", ...).
    QString objectName = QLatin1StringView(fEntry.ClassName).mid(1);
    // mid(1) has dropped the class name's first letter. This line lowers the letter that now
    // leads.
    objectName[0] = objectName[0].toLower();
    const QSize size = DefaultSize();
    // A minimal .ui fragment holding the class, the default object name and the default geometry.
    // %1 and %2 are filled together, then the width and the height.
    return QStringLiteral(
               "<ui language=\"c++\">\n"
               " <widget class=\"%1\" name=\"%2\">\n"
               "  <property name=\"geometry\">\n"
               "   <rect><x>0</x><y>0</y><width>%3</width><height>%4</height></rect>\n"
               "  </property>\n"
               " </widget>\n"
               "</ui>\n")
        .arg(name(), objectName)
        .arg(size.width())
        .arg(size.height());
}

} // namespace orv::designer
