#include <orvkit/core/OrvkitTranslator.h>

#include <QCoreApplication>
#include <QDir>
#include <QPointer>
#include <QTranslator>
#include <memory>

// The catalogues are compiled into the library; in a static library nothing else refers to
// their object file, so the linker would drop it without this call.
static void InitOrvkitTranslations()
{
    Q_INIT_RESOURCE(orvkit_translations);
}

namespace orv {

namespace {

const QString kCatalogueDir = QStringLiteral(":/orvkit/translations");

// The application owns the translator; this only remembers which one is ours.
QPointer<QTranslator>& Installed()
{
    static QPointer<QTranslator> translator;
    return translator;
}

} // namespace

void RemoveOrvkitTranslator()
{
    if (QTranslator* old = Installed().data()) {
        QCoreApplication::removeTranslator(old);
        delete old;
    }
}

bool InstallOrvkitTranslator(const QLocale& locale)
{
    // A locale without a catalogue falls back to the English source texts, not to whatever
    // language an earlier call chose.
    RemoveOrvkitTranslator();
    QCoreApplication* app = QCoreApplication::instance();
    if (!app)
        return false;
    InitOrvkitTranslations();
    auto translator = std::make_unique<QTranslator>(app);
    if (!translator->load(locale, QStringLiteral("orvkit"), QStringLiteral("_"), kCatalogueDir))
        return locale.language() == QLocale::English; // the texts of the sources
    if (!QCoreApplication::installTranslator(translator.get()))
        return false;
    Installed() = translator.release();
    return true;
}

QStringList OrvkitTranslationLanguages()
{
    InitOrvkitTranslations();
    QStringList languages{QStringLiteral("en")};
    const QStringList files = QDir(kCatalogueDir).entryList({QStringLiteral("orvkit_*.qm")}, QDir::Files, QDir::Name);
    for (const QString& file : files)
        languages << file.mid(7, file.size() - 10);
    languages.sort();
    return languages;
}

} // namespace orv
