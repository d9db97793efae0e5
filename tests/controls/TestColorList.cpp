/*
 * Exercises the list-building functions behind the colour and font controls without creating
 * widgets. ColorListEntries builds the colour list from group flags plus a selected colour and a
 * custom colour, and FirstColorIndex finds a colour in that list. The custom colour helpers
 * convert between the dialog's text lines and a fixed array. For fonts, lists are filled from
 * hand-made facts and merged for screen and printer by FontListNames, and the shared screen list
 * is checked against QFontDatabase.
 */
#include <orvkit/controls/OrvkitColorList.h>
#include <orvkit/controls/OrvkitFontList.h>
#include <orvkit/framework/OrvkitColors.h>

#include <QColor>
#include <QFontDatabase>
#include <gtest/gtest.h>

namespace orv {
namespace {

TEST(ColorList, GroupsGiveTheCountsInTheirOrder)
{
    const struct {
        TOrvColorGroups groups;
        size_t count;
    } cases[] = {
        {{}, 87},                                             // the defaults: 20 + 34 + 32 + 1
        {{true, true, true, true}, 227},                      // with the HTML colours
        {{false, false, false, false}, 20},
        {{true, false, false, false}, 160},
        {{false, false, true, true}, 53},
    };
    // The 20 base colours always lead; the first flag adds 140 HTML colours, the second 34 more,
    // the third 32 system colours and the fourth the custom entry, in that order: 20 + 140 + 34 +
    // 32 + 1 = 227.
    for (const auto& c : cases) {
        // The two colour arguments, the selected colour and the custom entry's colour, do not
        // change the count.
        const auto entries = ColorListEntries(c.groups, 0, 0);
        ASSERT_EQ(entries.size(), c.count);
        EXPECT_EQ(entries.front().Name, QStringLiteral("Black"));
        EXPECT_EQ(entries.back().Name == QStringLiteral("Custom Colour ..."), c.groups.Custom);
    }
    const auto all = ColorListEntries({true, true, true, true}, 0, 0);
    // With every group on, the table marks the group borders: base 0 to 19, HTML 20 to 159, the 34
    // from 160, system 194 to 225, custom at 226.
    const struct {
        size_t index;
        const char* name;
        TColor color;
    } places[] = {
        {0, "Black", 0x000000},           {4, "Navy Blue", 0x800000},         {9, "Red", 0x0000FF},
        {17, "Sky Blue", 0xF0CAA6},       {19, "Medium Grey", 0xA4A0A0},      {20, "Alice Blue (HTML)", 0xFFF8F0},
        {159, "Yellow Green (HTML)", 0x32CD9A}, {160, "Pink", 0x8080FF},      {171, "Tick Green", 0x21A121},
        {193, "Steel", 0xCCBDB5},         {194, "Desktop Background", clBackground},
        {222, "ScrollBar", clScrollBar},  {223, "HotLight", clHotLight},      {224, "Default", clDefault},
        {225, "No Colour", clNone},       {226, "Custom Colour ...", 0},
    };
    for (const auto& p : places) {
        EXPECT_EQ(all[p.index].Name, QLatin1String(p.name)) << p.index;
        EXPECT_EQ(all[p.index].Color, p.color) << p.name;
    }
}

/// The keyword an HTML entry stands for.
QString Keyword(QString name)
{
    // Drops the " (HTML)" suffix, then lower-cases, removes spaces and spells grey as gray to
    // match the keyword looked up.
    name.chop(int(QStringLiteral(" (HTML)").size()));
    QString keyword = name.toLower().remove(u' ').replace(QStringLiteral("grey"), QStringLiteral("gray"));
    // The entry's name leaves out Yellow, so the full keyword is restored.
    return keyword == u"lightgoldenrod" ? QStringLiteral("lightgoldenrodyellow") : keyword;
}

TEST(ColorList, TheHTMLColoursAreTheKeywordsInTheirOrderWithTheirValues)
{
    // There are exactly 140 entries, each named with the (HTML) suffix, and their keywords rise
    // strictly, which also rules out duplicates.
    ASSERT_EQ(HTMLColors().size(), 140u);
    QString previous;
    for (const TOrvNamedColor& entry : HTMLColors()) {
        const QString name = QLatin1String(entry.Name);
        ASSERT_TRUE(name.endsWith(QLatin1String(" (HTML)"))) << entry.Name;
        const QString keyword = Keyword(name);
        EXPECT_LT(previous, keyword) << entry.Name;
        previous = keyword;
        // Each keyword must be one QColor knows, and its value converted to TColor is what the
        // entry must hold.
        const QColor standard = QColor::fromString(keyword);
        ASSERT_TRUE(standard.isValid()) << entry.Name;
        TColor expected = QColorToColor(standard);
        // For these two keywords the table's value is not QColor's, so the expected value is set
        // directly.
        if (keyword == u"mediumpurple")
            expected = 0xD87093;  // RGB 93 70 D8
        else if (keyword == u"palevioletred")
            expected = 0x9370D8;  // RGB D8 70 93
        EXPECT_EQ(entry.Color, expected) << entry.Name;
    }
    EXPECT_EQ(ColorName(HTMLColors()[8]), QStringLiteral("Blanched Almond (HTML)"));
}

TEST(ColorList, TheFirstEntryOfAColourWinsAndTheCustomEntryCarriesAnUnlistedOne)
{
    // The second argument is the selected colour and the third the custom entry's own; a listed
    // selection leaves the custom entry at 0x111111, while an unlisted one puts itself in the
    // custom entry and is found there at 86.
    const auto entries = ColorListEntries({true, true, true, true}, 0x0000FF, 0x111111);
    EXPECT_EQ(FirstColorIndex(entries, 0x0000FF), 9) << "Red, not Red (HTML)";
    EXPECT_EQ(FirstColorIndex(entries, 0x00FFFF), 11) << "Yellow";
    EXPECT_EQ(entries.back().Color, 0x111111) << "listed: the custom entry keeps its colour";
    const auto unlisted = ColorListEntries({}, 0x123456, 0x111111);
    EXPECT_EQ(unlisted.back().Color, 0x123456);
    EXPECT_EQ(FirstColorIndex(unlisted, 0x123456), 86);
    // Without the custom flag an unlisted colour has no item, so the search gives -1.
    EXPECT_EQ(FirstColorIndex(ColorListEntries({false, true, true, false}, 0x123456, 0), 0x123456), -1);
}

TEST(ColorList, CustomColoursReadAndWriteTheDialogsTextForm)
{
    const struct {
        QStringList text;
        std::vector<std::pair<int, TColor>> colors;
        QStringList written;
    } cases[] = {
        {{QStringLiteral("ColorA=FFFFFF"), QStringLiteral("ColorC=123456")},
         {{0, 0xFFFFFF}, {2, 0x123456}},
         {QStringLiteral("ColorA=FFFFFF"), QStringLiteral("ColorC=123456")}},
        {{QStringLiteral("ColorP=f"), QStringLiteral("ColorQ=1"), QStringLiteral("Colour=1"),
          QStringLiteral("ColorB=xyz"), QStringLiteral("ColorD=1000000"), QStringLiteral("ColorE=")},
         {{15, 0x00000F}},
         {QStringLiteral("ColorP=00000F")}},
        {{}, {}, {}},
    };
    // The letter after Color picks the slot, A for 0 through P for 15. Keys outside that, such as
    // ColorQ or Colour, are skipped, as are values that are not hex, above 0xFFFFFF or empty. Hex
    // may be lower-case, is written back as six upper-case digits, and slots left at clNone are
    // not written.
    for (const auto& c : cases) {
        const TOrvCustomColorArray colors = CustomColorsFromText(c.text);
        TOrvCustomColorArray expected;
        expected.fill(clNone);
        for (const auto& [index, color] : c.colors)
            expected[size_t(index)] = color;
        EXPECT_EQ(colors, expected) << c.text.join(u' ').toStdString();
        EXPECT_EQ(CustomColorsToText(colors), c.written);
    }
}

// Builds facts for a face with an unknown family, which is enough for the list and filter tests.
TOrvFontFacts Facts(const char* name, TOrvFontType type, TOrvFontPitch pitch)
{
    return {QLatin1String(name), type, pitch, effUnknown};
}

TEST(FontList, NamesAreFilteredMergedOnceAndSorted)
{
    TOrvFontList screen;
    // The second Verdana is dropped as a repeat, so the first one's TrueType variable facts stay
    // and the list holds three faces.
    screen.AddFonts({Facts("Verdana", eftTrueType, efpVariable), Facts("Fixed", eftRaster, efpFixed),
                     Facts("DejaVu Sans Mono", eftTrueType, efpFixed), Facts("Verdana", eftRaster, efpFixed)});
    TOrvFontList printer;
    printer.AddFonts({Facts("verdana", eftTrueType, efpVariable), Facts("Courier", eftDevice, efpFixed),
                      Facts("Arial", eftTrueType, efpVariable)});
    ASSERT_EQ(screen.Count(), 3) << "a face name already listed is not added again";
    EXPECT_EQ(screen.Item(0)->FontType(), eftTrueType);
    EXPECT_EQ(screen.FontIndex(QStringLiteral("Fixed")), 1);
    EXPECT_EQ(screen.FontIndex(QStringLiteral("fixed")), -1) << "letter case counts";
    EXPECT_FALSE(screen.IsFontListed(QStringLiteral("Courier")));

    const struct {
        TOrvDevices devices;
        TOrvFontTypes types;
        TOrvFontPitches pitches;
        QStringList names;
    } cases[] = {
        {AllDevices, AllFontTypes, AllFontPitches,
         {QStringLiteral("Arial"), QStringLiteral("Courier"), QStringLiteral("DejaVu Sans Mono"),
          QStringLiteral("Fixed"), QStringLiteral("Verdana")}},
        {AllDevices, AllFontTypes, efpFixed,
         {QStringLiteral("Courier"), QStringLiteral("DejaVu Sans Mono"), QStringLiteral("Fixed")}},
        {edPrinter, AllFontTypes, AllFontPitches,
         {QStringLiteral("Arial"), QStringLiteral("Courier"), QStringLiteral("verdana")}},
        {edScreen, TOrvFontTypes(eftRaster | eftDevice), AllFontPitches, {QStringLiteral("Fixed")}},
        {AllDevices, eftTrueType, efpVariable, {QStringLiteral("Arial"), QStringLiteral("Verdana")}},
        {TOrvDevices(), AllFontTypes, AllFontPitches, {}},
    };
    // FontListNames merges the lists of the chosen devices and drops type and pitch mismatches. It
    // keeps one name per face regardless of letter case, with the screen's spelling winning, and
    // sorts the result; no device gives an empty list.
    for (const auto& c : cases)
        EXPECT_EQ(FontListNames(screen, printer, c.devices, c.types, c.pitches), c.names)
            << c.names.join(u',').toStdString();
}

TEST(FontList, FamiliesAreGuessedFromTheName)
{
    const struct {
        const char* name;
        bool fixed, symbol;
        TOrvFontFamily family;
    } cases[] = {
        {"DejaVu Sans Mono", false, false, effModern}, {"Courier", true, false, effModern},
        {"DejaVu Sans", false, false, effSwiss},       {"Liberation Serif", false, false, effRoman},
        {"Brush Script", false, false, effScript},     {"Standard Symbols PS", false, true, effDecorative},
        {"Verdana", false, false, effUnknown},
    };
    // The name decides the family: Mono or a fixed pitch gives Modern even with Sans in the name,
    // Sans gives Swiss, Serif gives Roman, Script gives Script, the symbol flag gives Decorative,
    // and anything else stays unknown.
    for (const auto& c : cases)
        EXPECT_EQ(FontFamilyOfName(QLatin1String(c.name), c.fixed, c.symbol), c.family) << c.name;
}

TEST(FontList, TheScreenListHoldsTheDatabasesFamiliesEachOnce)
{
    // ScreenFonts is built from the font database once and then shared; each family appears once,
    // so each name finds its own index, and the fixed-pitch flag agrees with QFontDatabase.
    const TOrvFontList& screen = ScreenFonts();
    ASSERT_GT(screen.Count(), 0);
    for (int i = 0; i < screen.Count(); ++i) {
        const TOrvFontItem& font = *screen.Item(i);
        EXPECT_EQ(screen.FontIndex(font.FontName()), i);
        EXPECT_EQ(font.FontPitch() == efpFixed, QFontDatabase::isFixedPitch(font.FontName())) << font.FontName().toStdString();
    }
    EXPECT_EQ(&ScreenFonts(), &screen) << "read once";
}

} // namespace
} // namespace orv
