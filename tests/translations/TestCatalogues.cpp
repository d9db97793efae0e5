// The .ts files against the texts lupdate finds in the sources now (orvkit_scan.ts, made at
// build time): a text added without its German translation, or a translation that lost a
// placeholder, an accelerator or the spaces it is joined by, fails here.

#include "datetime/PrintQString.h"

#include <QFile>
#include <QMap>
#include <QRegularExpression>
#include <QXmlStreamReader>
#include <gtest/gtest.h>

namespace {

struct TMessage {
    QString Translation;
    bool Finished = false;
};

// (context, source) -> translation, as read from a .ts file.
using TCatalogue = QMap<QPair<QString, QString>, TMessage>;

TCatalogue ReadCatalogue(const QString& path)
{
    TCatalogue catalogue;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        ADD_FAILURE() << "cannot open " << path.toStdString();
        return catalogue;
    }
    QXmlStreamReader xml(&file);
    QString context;
    QString source;
    while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        if (xml.name() == QLatin1String("name")) {
            context = xml.readElementText();
        } else if (xml.name() == QLatin1String("source")) {
            source = xml.readElementText();
        } else if (xml.name() == QLatin1String("translation")) {
            const QString type = xml.attributes().value(QLatin1String("type")).toString();
            TMessage message;
            message.Finished = type.isEmpty();
            message.Translation = xml.readElementText();
            catalogue.insert({context, source}, message);
        }
    }
    EXPECT_FALSE(xml.hasError()) << path.toStdString() << ": " << xml.errorString().toStdString();
    return catalogue;
}

QString TsPath(const char* name)
{
    return QStringLiteral(ORVKIT_TS_DIR "/") + QLatin1String(name);
}

std::string Where(const QPair<QString, QString>& key)
{
    return (key.first + QStringLiteral(": \"") + key.second + u'"').toStdString();
}

QStringList Placeholders(const QString& text)
{
    static const QRegularExpression placeholder(QStringLiteral("%\\d"));
    QStringList found;
    for (auto it = placeholder.globalMatch(text); it.hasNext();)
        found << it.next().captured();
    found.sort();
    return found;
}

// The accelerator letters a text marks ("&Today"), not counting a doubled "&&".
int Accelerators(const QString& text)
{
    return int(QString(text).remove(QStringLiteral("&&")).count(u'&'));
}

class CatalogueTest : public testing::Test {
protected:
    static void SetUpTestSuite()
    {
        fScan = new TCatalogue(ReadCatalogue(QStringLiteral(ORVKIT_SCAN_TS)));
        fEnglish = new TCatalogue(ReadCatalogue(TsPath("orvkit_en.ts")));
        fGerman = new TCatalogue(ReadCatalogue(TsPath("orvkit_de.ts")));
    }
    static void TearDownTestSuite()
    {
        delete fScan;
        delete fEnglish;
        delete fGerman;
    }
    static inline TCatalogue* fScan = nullptr;
    static inline TCatalogue* fEnglish = nullptr;
    static inline TCatalogue* fGerman = nullptr;
};

TEST_F(CatalogueTest, TheSourcesHaveTexts)
{
    // A scan that found nothing (a wrong include path, a moved folder) would pass the rest.
    EXPECT_GT(fScan->size(), 700);
}

TEST_F(CatalogueTest, EveryTextOfTheSourcesIsInBothCataloguesAndNothingElse)
{
    for (auto it = fScan->cbegin(); it != fScan->cend(); ++it) {
        EXPECT_TRUE(fEnglish->contains(it.key())) << "orvkit_en.ts lacks " << Where(it.key());
        EXPECT_TRUE(fGerman->contains(it.key())) << "orvkit_de.ts lacks " << Where(it.key());
    }
    for (const TCatalogue* catalogue : {fEnglish, fGerman})
        for (auto it = catalogue->cbegin(); it != catalogue->cend(); ++it)
            EXPECT_TRUE(fScan->contains(it.key())) << "no longer in the sources: " << Where(it.key());
}

TEST_F(CatalogueTest, EveryGermanTranslationIsFinishedAndKeepsPlaceholdersAcceleratorsAndSpaces)
{
    for (auto it = fGerman->cbegin(); it != fGerman->cend(); ++it) {
        const QString& source = it.key().second;
        const QString& german = it->Translation;
        EXPECT_TRUE(it->Finished && !german.isEmpty()) << "untranslated " << Where(it.key());
        EXPECT_EQ(Placeholders(german), Placeholders(source)) << Where(it.key());
        EXPECT_EQ(Accelerators(german), Accelerators(source)) << Where(it.key());
        // Texts joined to others (" at ", " Decimal Places") keep their spaces at the ends.
        EXPECT_EQ(german.startsWith(u' '), source.startsWith(u' ')) << Where(it.key());
        EXPECT_EQ(german.endsWith(u' '), source.endsWith(u' ')) << Where(it.key());
    }
}

TEST_F(CatalogueTest, DifferentTextsOfOneContextStayDifferentInGerman)
{
    // A colour list or a menu with two entries of the same name leaves the user guessing.
    QMap<QPair<QString, QString>, QString> seen;
    for (auto it = fGerman->cbegin(); it != fGerman->cend(); ++it) {
        const QPair<QString, QString> key{it.key().first, it->Translation};
        const auto earlier = seen.constFind(key);
        EXPECT_TRUE(earlier == seen.cend()) << Where(it.key()) << " and \"" << earlier->toStdString()
                                            << "\" are both \"" << it->Translation.toStdString() << '"';
        seen.insert(key, it.key().second);
    }
}

} // namespace
