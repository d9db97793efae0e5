#pragma once

#include "OrvkitDesignerCatalogue.h"

#include <QIcon>
#include <QObject>
#include <QSize>
#include <QtUiPlugin/QDesignerCustomWidgetInterface>

#include <optional>

namespace orv::designer {

/// One control class as Designer and QUiLoader see it, described by its catalogue entry.
/// Controls made after Designer has initialized the interface are marked as designed;
/// those QUiLoader makes at run time are live.
class TOrvDesignerWidget : public QObject, public QDesignerCustomWidgetInterface {
    Q_OBJECT
    Q_INTERFACES(QDesignerCustomWidgetInterface)
public:
    /// `group` is the index of the entry's group among `groupCount`, for the icon's colour.
    TOrvDesignerWidget(const TDesignerEntry& entry, int group, int groupCount, QObject* parent);

    /// "orv::" and the class name, as a generated form names the class.
    QString name() const override;
    QString group() const override;
    QString toolTip() const override;
    QString whatsThis() const override;
    QString includeFile() const override;
    QIcon icon() const override;
    bool isContainer() const override;
    /// Null, with a warning, when the control cannot be made.
    QWidget* createWidget(QWidget* parent) override;
    bool isInitialized() const override;
    void initialize(QDesignerFormEditorInterface* core) override;
    /// The widget box entry: object name and the control's default size.
    QString domXml() const override;

    /// The size a new control takes on a form: the size it gives itself, or else its
    /// size hint. Made once, on first use.
    QSize DefaultSize() const;

private:
    const TDesignerEntry& fEntry;
    int fGroup;
    int fGroupCount;
    bool fInitialized = false;
    mutable QIcon fIcon;
    mutable std::optional<QSize> fDefaultSize;
};

} // namespace orv::designer
