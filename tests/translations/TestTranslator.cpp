/*
 * Checks the library's translator functions: the German catalogue's texts for messages, captions,
 * unit words and colours; the English texts after removal or for a language without a catalogue;
 * reinstalling without stacking; regional locales; the list of catalogues; and German unit words
 * typed into a duration edit. The translator is process-wide state shared by all tests, so each
 * test leaves it removed. GermanTexts does this on scope exit; the tests that install directly end
 * with RemoveOrvkitTranslator.
 */
#include <orvkit/core/OrvkitMathErrors.h>
#include <orvkit/core/OrvkitTranslator.h>
#include <orvkit/calendar/OrvkitCalGrid.h>
#include <orvkit/calendar/OrvkitCalendarForm.h>
#include <orvkit/controls/OrvkitColorList.h>
#include <orvkit/edits/OrvkitDurationEdit.h>

#include "edits/EditTestWindow.h"

#include <QPushButton>

namespace orv {
namespace {

/// The suite's German texts for one test; English again afterwards.
class GermanTexts {
public:
    // Installing in the member initializer means German is active before any test code that relies
    // on the object runs.
    GermanTexts() : fInstalled(InstallOrvkitTranslator(QLocale(QLocale::German, QLocale::Germany))) {}
    // Removes whether or not installation succeeded, so a failed ASSERT on Installed() still
    // leaves English for the next test.
    ~GermanTexts() { RemoveOrvkitTranslator(); }
    GermanTexts(const GermanTexts&) = delete;
    GermanTexts& operator=(const GermanTexts&) = delete;
    bool Installed() const { return fInstalled; }

private:
    bool fInstalled;
};

// Finds the colour by its untranslated name and returns the name the current translator gives it.
// A miss returns a marker text, so the comparison fails readably.
QString StandardColorName(const char* englishName)
{
    for (const TOrvNamedColor& color : StandardColors())
        if (qstrcmp(color.Name, englishName) == 0)
            return ColorName(color);
    return QStringLiteral("<no such colour>");
}

TEST(Translator, GermanCatalogueTranslatesMessagesCaptionsHintsUnitsAndColours)
{
    const GermanTexts german;
    ASSERT_TRUE(german.Installed());
    EXPECT_EQ(MathMessageText(emmDivisionByZero), QStringLiteral("Division durch Null"));
    EXPECT_EQ(CalMessageText(ecmWeekNumber), QStringLiteral("Kalenderwoche"));
    EXPECT_EQ(CalMessageText(ecmWeekNoHeading), QStringLiteral("KW"));
    EXPECT_EQ(StandardColorName("Black"), QStringLiteral("Schwarz"));
    EXPECT_EQ(CustomColorName(), QStringLiteral("Eigene Farbe ..."));

    // Controls made after the installation carry the German captions and unit words.
    TOrvCalendarForm form;
    EXPECT_EQ(form.windowTitle(), QStringLiteral("Datum wählen"));
    EXPECT_EQ(form.CancelBtn()->text(), QStringLiteral("Abbrechen"));
    TOrvDurationEdit duration;
    EXPECT_EQ(duration.SuffixDays(), QStringLiteral("Tage"));
    EXPECT_EQ(duration.SuffixWeeks(), QStringLiteral("Wochen"));
}

TEST(Translator, RemovingOrAnUnknownLanguageGivesTheEnglishTexts)
{
    {
        const GermanTexts german;
        ASSERT_TRUE(german.Installed());
    }
    // The GermanTexts destructor ran at the closing brace, so this checks that removal brings back
    // the English text.
    EXPECT_EQ(MathMessageText(emmDivisionByZero), QStringLiteral("Division by Zero"));

    // A language without a catalogue replaces an earlier German one with the source texts.
    ASSERT_TRUE(InstallOrvkitTranslator(QLocale(QLocale::German)));
    EXPECT_FALSE(InstallOrvkitTranslator(QLocale(QLocale::Japanese, QLocale::Japan)));
    EXPECT_EQ(MathMessageText(emmDivisionByZero), QStringLiteral("Division by Zero"));
    // Clears the German catalogue installed just before, so later tests start in English.
    RemoveOrvkitTranslator();
}

TEST(Translator, InstallingAgainReplacesInsteadOfStacking)
{
    ASSERT_TRUE(InstallOrvkitTranslator(QLocale(QLocale::German)));
    ASSERT_TRUE(InstallOrvkitTranslator(QLocale(QLocale::German)));
    RemoveOrvkitTranslator();
    // One removal takes out every catalogue the suite installed.
    EXPECT_EQ(MathMessageText(emmDivisionByZero), QStringLiteral("Division by Zero"));
    // Called again with nothing installed, so the test ends in the same English state as the
    // others.
    RemoveOrvkitTranslator();
}

TEST(Translator, RegionalAndEnglishLocalesFindTheirLanguage)
{
    struct Case {
        QLocale locale;
        const char* expected;
    } const cases[] = {
        {QLocale(QLocale::German, QLocale::Austria), "Division durch Null"},
        {QLocale(QLocale::German, QLocale::Switzerland), "Division durch Null"},
        {QLocale(QLocale::English, QLocale::UnitedKingdom), "Division by Zero"},
        {QLocale(QLocale::English, QLocale::UnitedStates), "Division by Zero"},
    };
    // Each install replaces the previous locale's catalogue without a removal in between. Austria
    // and Switzerland must fall back to the German catalogue.
    for (const Case& c : cases) {
        EXPECT_TRUE(InstallOrvkitTranslator(c.locale)) << c.locale.name().toStdString();
        EXPECT_EQ(MathMessageText(emmDivisionByZero), QString::fromUtf8(c.expected)) << c.locale.name().toStdString();
    }
    RemoveOrvkitTranslator();
}

TEST(Translator, LanguagesListsTheEmbeddedCatalogues)
{
    // Compared as an ordered list, so the order "de" then "en" matters.
    EXPECT_EQ(OrvkitTranslationLanguages(), (QStringList{QStringLiteral("de"), QStringLiteral("en")}));
}

// The German unit words are read back as well as shown, so a German user types "2 Wochen".
class GermanDurationTest : public test::DateEditTest {
protected:
    void SetUp() override
    {
        // fGerman is a member, so it is built before SetUp runs. The edit created below therefore
        // gets German suffixes.
        ASSERT_TRUE(fGerman.Installed());
        edit = fWindow.Add(new TOrvDurationEdit(&fWindow.Window()));
        fWindow.Show();
    }
    GermanTexts fGerman;
    TOrvDurationEdit* edit = nullptr;
};

TEST_F(GermanDurationTest, GermanUnitWordsAreShownAndRead)
{
    edit->SetAsDays(1.5);
    // 1.5 days is shown with two decimals and the plural German day word.
    EXPECT_EQ(edit->text(), QStringLiteral("1.50 Tage"));
    struct Case {
        const char* typed;
        double days;
    } const cases[] = {{"2 Wochen", 14}, {"36 Stunden", 1.5}, {"90 Minuten", 90.0 / 1440}, {"3600 Sekunden", 1.0 / 24}};
    for (const Case& c : cases) {
        // An empty result from Enter means the text was accepted.
        EXPECT_EQ(fWindow.Enter(edit, QString::fromUtf8(c.typed)), QString()) << c.typed;
        EXPECT_NEAR(edit->AsDays(), c.days, 1e-12) << c.typed;
    }
}

} // namespace
} // namespace orv
