// The Designer plugin as Designer and QUiLoader use it: loaded from its file, every control
// it lists made on a form, and a saved form read back with its properties.

#include "monkey/MonkeyControls.h"
#include "support/EnumProperties.h"

#include <QtUiPlugin/QDesignerCustomWidgetCollectionInterface>
#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QPluginLoader>
#include <QSet>
#include <QUiLoader>
#include <QWidget>
#include <QXmlStreamReader>
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

namespace {

// Loads the plugin file named by ORVKIT_DESIGNER_PLUGIN and returns the widget interfaces its
// collection lists. If the load fails, the function records a nonfatal failure with the loader's
// error text and returns an empty list, so the calling test goes on with nothing to check. The
// loader object is destroyed on return, but Qt keeps the library loaded, so the returned interface
// pointers stay usable.
QList<QDesignerCustomWidgetInterface*> PluginWidgets()
{
    QPluginLoader loader(QStringLiteral(ORVKIT_DESIGNER_PLUGIN));
    auto* collection = qobject_cast<QDesignerCustomWidgetCollectionInterface*>(loader.instance());
    // EXPECT rather than ASSERT, because gtest's ASSERT macros can only be used in functions
    // returning void.
    EXPECT_NE(collection, nullptr) << loader.errorString().toStdString();
    return collection ? collection->customWidgets() : QList<QDesignerCustomWidgetInterface*>();
}

// Gives gtest a printable std::string for a QString, both in failure messages and in EXPECT_EQ
// against string literals.
std::string Str(const QString& text)
{
    return text.toStdString();
}

/// The class, object name and geometry size of the widget box entry.
struct TDomWidget {
    QString ClassName;
    QString ObjectName;
    // QSize defaults to (-1, -1), so an entry with no width or height element fails the size
    // checks of the widget box test.
    QSize Size;
};

// Only the first widget element sets ClassName and ObjectName, because a later one is skipped
// while ClassName is no longer empty. Every width and height element overwrites Size, so the last
// ones in the text win. For example, <widget class="orv::X" name="x"><property
// name="geometry"><rect><width>100</width><height>21</height></rect></property></widget> gives
// {orv::X, x, 100x21}.
TDomWidget ReadDomXml(const QString& xml)
{
    TDomWidget dom;
    QXmlStreamReader reader(xml);
    while (!reader.atEnd()) {
        // readNext advances one token; attributes and names are read only on start elements.
        if (reader.readNext() != QXmlStreamReader::StartElement)
            continue;
        if (reader.name() == u"widget" && dom.ClassName.isEmpty()) {
            dom.ClassName = reader.attributes().value(QLatin1StringView("class")).toString();
            dom.ObjectName = reader.attributes().value(QLatin1StringView("name")).toString();
        } else if (reader.name() == u"width") {
            // readElementText consumes up to the matching end element; non-numeric text turns into
            // 0, which the lower bound of 8 then rejects.
            dom.Size.setWidth(reader.readElementText().toInt());
        } else if (reader.name() == u"height") {
            dom.Size.setHeight(reader.readElementText().toInt());
        }
    }
    // Parse errors are checked once, after the loop, and the whole XML is printed with them.
    EXPECT_FALSE(reader.hasError()) << Str(reader.errorString()) << "\n" << Str(xml);
    return dom;
}

// QSet iteration order is unspecified, so the names are sorted to make failure messages stable and
// comparable.
QStringList Sorted(const QSet<QString>& names)
{
    QStringList list(names.cbegin(), names.cend());
    list.sort();
    return list;
}

TEST(DesignerPlugin, OffersEveryControlClassOfTheSuiteOnce)
{
    QSet<QString> expected;
    // The expected Designer class name is "orv::" followed by each control's name in the suite's
    // list.
    for (const auto& control : orv::monkey::ControlClasses())
        expected.insert(QStringLiteral("orv::") + QLatin1StringView(control.name));
    QSet<QString> offered;
    for (const QDesignerCustomWidgetInterface* widget : PluginWidgets()) {
        // A name already in the set means the plugin lists that class more than once.
        EXPECT_FALSE(offered.contains(widget->name())) << "offered twice: " << Str(widget->name());
        offered.insert(widget->name());
    }
    // Subtraction happens on copies, because QSet::subtract changes its receiver in place. The
    // leftover names are joined into one string, so an empty string means none are missing, and
    // any failure prints the names.
    EXPECT_EQ(Str(Sorted(QSet(expected).subtract(offered)).join(u' ')), "") << "missing from the plugin";
    EXPECT_EQ(Str(Sorted(QSet(offered).subtract(expected)).join(u' ')), "") << "not a control class of the suite";
}

TEST(DesignerPlugin, DescribesEachControlForTheWidgetBox)
{
    QSet<QString> groups;
    for (const QDesignerCustomWidgetInterface* widget : PluginWidgets()) {
        const std::string name = Str(widget->name());
        EXPECT_TRUE(widget->group().startsWith(u"Orvkit ")) << name << ": " << Str(widget->group());
        groups.insert(widget->group());
        EXPECT_FALSE(widget->toolTip().isEmpty()) << name;
        EXPECT_FALSE(widget->icon().isNull()) << name;
        // The header a generated form includes exists, and declares the class.
        const QString header = widget->includeFile();
        // ASSERT stops the test here, since the file path below is built only for headers under
        // "orvkit/".
        ASSERT_TRUE(header.startsWith(u"orvkit/")) << name;
        // mid(7) drops the 7 characters of "orvkit/", so "orvkit/edits/X.h" is looked up as
        // ORVKIT_SOURCE_DIR/edits/X.h.
        QFile file(QStringLiteral(ORVKIT_SOURCE_DIR "/") + header.mid(7));
        ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << name << ": " << Str(header);
        // mid(5) drops "orv::", so "orv::TOrvListBox" becomes "TOrvListBox".
        const QString className = widget->name().mid(5);
        // The leading newline requires the declaration to start a line. The trailing space rules
        // out a forward declaration ("class X;") and longer names that begin with the same text.
        EXPECT_TRUE(QString::fromUtf8(file.readAll()).contains(QStringLiteral("\nclass ") + className + u' '))
            << name << " in " << Str(header);
        const TDomWidget dom = ReadDomXml(widget->domXml());
        EXPECT_EQ(Str(dom.ClassName), name);
        EXPECT_FALSE(dom.ObjectName.isEmpty()) << name;
        // Each dimension of the widget box size must lie from 8 to 1000.
        EXPECT_GE(dom.Size.width(), 8) << name;
        EXPECT_GE(dom.Size.height(), 8) << name;
        EXPECT_LE(dom.Size.width(), 1000) << name;
        EXPECT_LE(dom.Size.height(), 1000) << name;
    }
    // At least six distinct groups, each beginning with "Orvkit ", must appear across all the
    // entries.
    EXPECT_GE(groups.size(), 6) << Str(Sorted(groups).join(u", "));
}

TEST(DesignerPlugin, MakesEveryControlItListsOnAForm)
{
    QWidget form;
    form.resize(800, 600);
    for (QDesignerCustomWidgetInterface* widget : PluginWidgets()) {
        const std::string name = Str(widget->name());
        // The form is the parent, so Qt deletes every control when the form goes out of scope.
        QWidget* control = widget->createWidget(&form);
        ASSERT_NE(control, nullptr) << name;
        EXPECT_EQ(control->metaObject()->className(), name);
        EXPECT_EQ(control->parentWidget(), &form) << name;
        // A window of the suite sits on the form instead of opening beside it.
        EXPECT_FALSE(control->isWindow()) << name;
        // Designer's property editor offers enumerations by key name.
        orvtest::ExpectEnumPropertiesByKey(*control, {});
    }
    // Showing, processing events and grabbing render every created control at least once; the step
    // has no assertion of its own, so only a crash or a reported error would fail it.
    form.show();
    QCoreApplication::processEvents();
    form.grab();
}

TEST(DesignerPlugin, TheDefaultSizeIsTheOneTheControlGivesItself)
{
    const QList<QDesignerCustomWidgetInterface*> widgets = PluginWidgets();
    QWidget form;
    for (const char* className : {"orv::TOrvGroupBox", "orv::TOrvCalPanel", "orv::TOrvListBox"}) {
        const auto it = std::find_if(widgets.cbegin(), widgets.cend(),
                                     [&](const auto* widget) { return widget->name() == QLatin1StringView(className); });
        ASSERT_NE(it, widgets.cend()) << className;
        // The unique_ptr is destroyed at the end of each loop pass, before the form. A QWidget
        // removes itself from its parent when deleted, so the form never deletes it a second time.
        const std::unique_ptr<QWidget> control((*it)->createWidget(&form));
        // The size in the widget box XML must equal the size the control has right after
        // construction.
        EXPECT_EQ(ReadDomXml((*it)->domXml()).Size, control->size()) << className;
    }
}

// Clearing the plugin paths first means QUiLoader finds only plugins in the directory of the built
// plugin file. On failure it records nonfatal failures and returns null; the caller asserts on
// that.
std::unique_ptr<QWidget> LoadForm(const QString& path)
{
    QUiLoader loader;
    loader.clearPluginPaths();
    loader.addPluginPath(QFileInfo(QStringLiteral(ORVKIT_DESIGNER_PLUGIN)).absolutePath());
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << Str(path);
    // load is given no parent, so the returned form is owned only by the unique_ptr.
    std::unique_ptr<QWidget> form(loader.load(&file));
    EXPECT_NE(form, nullptr) << Str(loader.errorString());
    return form;
}

TEST(DesignerPlugin, AFormSavedWithSeveralControlsLoadsWithItsProperties)
{
    const std::unique_ptr<QWidget> form = LoadForm(QStringLiteral(ORVKIT_TEST_DATA_DIR "/form.ui"));
    ASSERT_NE(form, nullptr);
    struct TExpected {
        const char* Object;
        const char* ClassName;
        const char* Property;
        QVariant Value;
    };
    // Enumeration values are listed by key name, because the loop turns enum property values into
    // their key strings before comparing.
    const TExpected rows[] = {
        {"price", "orv::TOrvFloatEdit", "AsFloat", 2.5},
        {"price", "orv::TOrvFloatEdit", "BoundUpper", 1000.0},
        {"price", "orv::TOrvFloatEdit", "ShowComparisonType", true},
        {"price", "orv::TOrvFloatEdit", "ComparisonType", QStringLiteral("ecGreaterEq")},
        {"count", "orv::TOrvIntSpinEdit", "Max", 9},
        {"count", "orv::TOrvIntSpinEdit", "Value", 7},
        {"count", "orv::TOrvIntSpinEdit", "ThousandSeparators", QStringLiteral("essExit")},
        {"agree", "orv::TOrvCheckBox", "Caption", QStringLiteral("I agree")},
        {"agree", "orv::TOrvCheckBox", "Checked", true},
        {"agree", "orv::TOrvCheckBox", "CheckStyle", QStringLiteral("ecsCross")},
        {"delivery", "orv::TOrvRadioGroup", "Items",
         QStringList{QStringLiteral("Post"), QStringLiteral("Courier"), QStringLiteral("Pick-up")}},
        {"delivery", "orv::TOrvRadioGroup", "ItemIndex", 2},
    };
    for (const TExpected& row : rows) {
        const auto* object = form->findChild<QWidget*>(QLatin1StringView(row.Object));
        ASSERT_NE(object, nullptr) << row.Object;
        EXPECT_STREQ(object->metaObject()->className(), row.ClassName);
        // indexOfProperty returns -1 for an unknown name, and property(-1) is an invalid
        // QMetaProperty, which the next assertion reports.
        const QMetaProperty property = object->metaObject()->property(object->metaObject()->indexOfProperty(row.Property));
        ASSERT_TRUE(property.isValid()) << row.Object << "." << row.Property;
        QVariant value = property.read(object);
        if (property.isEnumType())
            value = QString::fromLatin1(property.enumerator().valueToKey(value.toInt()));
        EXPECT_EQ(value, row.Value) << row.Object << "." << row.Property << " is " << Str(value.toString());
    }
    // The check box was placed inside the group box.
    EXPECT_EQ(form->findChild<QWidget*>(QStringLiteral("agree"))->parentWidget()->objectName(), u"terms");
}

} // namespace
