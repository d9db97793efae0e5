// Loads the installed Designer plugin from the folder given, as Designer does through
// QT_PLUGIN_PATH, and makes every control it lists.
#include <QApplication>
#include <QPluginLoader>
#include <QWidget>
#include <QtUiPlugin/QDesignerCustomWidgetCollectionInterface>
#include <cstdio>

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    if (argc < 2)
        return 2;
    QPluginLoader loader(QString::fromLocal8Bit(argv[1]));
    auto* collection = qobject_cast<QDesignerCustomWidgetCollectionInterface*>(loader.instance());
    if (!collection) {
        std::fprintf(stderr, "%s\n", qPrintable(loader.errorString()));
        return 1;
    }
    QWidget form;
    int made = 0;
    for (QDesignerCustomWidgetInterface* widget : collection->customWidgets())
        made += widget->createWidget(&form) != nullptr;
    std::printf("%d of %d controls made\n", made, static_cast<int>(collection->customWidgets().size()));
    return made > 0 && made == collection->customWidgets().size() ? 0 : 1;
}
