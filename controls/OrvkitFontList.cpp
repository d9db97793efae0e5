/*
 * Builds the screen and printer font lists from the Qt font database and merges them into the
 * names a font combo box shows. Both lists live in one function-local static, filled on the first
 * call to Lists() and not read again afterwards. FontFactsOf classifies each family by
 * scalability, pitch and writing systems, and FontFamilyOfName guesses the family from words in
 * the name. FontListNames filters each device's fonts by type and pitch flags, drops printer names
 * already seen (letter case ignored), then sorts the result.
 */
#include <orvkit/controls/OrvkitFontList.h>

#include <orvkit/framework/OrvkitPlatform.h>

#include <QFontDatabase>
#include <QSet>

namespace orv {

namespace {

std::vector<TOrvFontFacts> FactsOf(const QStringList& families)
{
    std::vector<TOrvFontFacts> facts;
    facts.reserve(size_t(families.size()));
    for (const QString& family : families)
        facts.push_back(FontFactsOf(family));
    return facts;
}

struct TFontLists {
    TOrvFontList Screen;
    TOrvFontList Printer;
    bool Filled = false;
};

TFontLists& Lists()
{
    static TFontLists lists;
    // Filled is set before the database is read, so later calls never read it again, even when
    // both lists came out empty.
    if (!lists.Filled) {
        lists.Filled = true;
        lists.Screen.AddFonts(FactsOf(ScreenFontFamilies()));
        lists.Printer.AddFonts(FactsOf(PrinterFontFamilies()));
    }
    return lists;
}

bool Passes(const TOrvFontItem& font, TOrvFontTypes types, TOrvFontPitches pitches)
{
    // A font carries one type bit and one pitch bit, and both must be in the filters. For example,
    // a fixed-pitch TrueType font is dropped when pitches holds only efpVariable.
    return types.testFlag(font.FontType()) && pitches.testFlag(font.FontPitch());
}

} // namespace

TOrvFontFamily FontFamilyOfName(const QString& faceName, bool fixedPitch, bool symbol)
{
    // The order settles overlaps: a symbol font is always decorative, and the pitch and "Mono"
    // test comes before "Sans". So a fixed-pitch name such as "X Sans Mono" is effModern, not
    // effSwiss.
    if (symbol)
        return effDecorative;
    if (fixedPitch || faceName.contains(QLatin1String("Mono"), Qt::CaseInsensitive))
        return effModern;
    if (faceName.contains(QLatin1String("Sans"), Qt::CaseInsensitive))
        return effSwiss;
    if (faceName.contains(QLatin1String("Serif"), Qt::CaseInsensitive))
        return effRoman;
    if (faceName.contains(QLatin1String("Script"), Qt::CaseInsensitive) ||
        faceName.contains(QLatin1String("Hand"), Qt::CaseInsensitive))
        return effScript;
    return effUnknown;
}

TOrvFontFacts FontFactsOf(const QString& family)
{
    TOrvFontFacts facts;
    facts.FaceName = family;
    // Smooth scalability is tested first, so a family that is both smoothly and bitmap scalable
    // counts as eftTrueType. A family that is scalable but neither of the two keeps the default
    // eftOther.
    if (QFontDatabase::isSmoothlyScalable(family))
        facts.FontType = eftTrueType;
    else if (QFontDatabase::isBitmapScalable(family) || !QFontDatabase::isScalable(family))
        facts.FontType = eftRaster;
    const bool fixed = QFontDatabase::isFixedPitch(family);
    facts.FontPitch = fixed ? efpFixed : efpVariable;
    const QList<QFontDatabase::WritingSystem> systems = QFontDatabase::writingSystems(family);
    // Only a family whose sole writing system is Symbol counts as a symbol font; one that lists
    // Latin as well does not.
    const bool symbol = systems.size() == 1 && systems.front() == QFontDatabase::Symbol;
    facts.FontFamily = FontFamilyOfName(family, fixed, symbol);
    return facts;
}

void TOrvFontItem::SetFacts(const TOrvFontFacts& value)
{
    fFacts = value;
    Changed();
}

int TOrvFontList::FontIndex(const QString& name) const
{
    // A linear scan with exact, case-sensitive comparison, so "arial" does not find "Arial".
    for (int i = 0; i < Count(); ++i)
        if (Item(i)->FontName() == name)
            return i;
    return -1;
}

void TOrvFontList::AddFonts(const std::vector<TOrvFontFacts>& fonts)
{
    // The set is seeded with the names already listed. A face name is then added once, whether it
    // repeats across calls or within fonts itself.
    QSet<QString> listed;
    for (int i = 0; i < Count(); ++i)
        listed.insert(Item(i)->FontName());
    BeginUpdate();
    for (const TOrvFontFacts& font : fonts)
        if (!listed.contains(font.FaceName)) {
            listed.insert(font.FaceName);
            Add()->SetFacts(font);
        }
    EndUpdate();
}

TOrvFontList& ScreenFonts()
{
    return Lists().Screen;
}

TOrvFontList& PrinterFonts()
{
    return Lists().Printer;
}

void FillFontLists()
{
    Lists();
}

QStringList FontListNames(const TOrvFontList& screen, const TOrvFontList& printer, TOrvDevices devices,
                          TOrvFontTypes types, TOrvFontPitches pitches)
{
    QStringList names;
    if (devices.testFlag(edScreen)) {
        // The screen's names are unique already.
        names.reserve(screen.Count());
        for (int i = 0; i < screen.Count(); ++i)
            if (Passes(*screen.Item(i), types, pitches))
                names.append(screen.Item(i)->FontName());
    }
    // Printer names are compared case-folded against the screen names and against each other. A
    // printer "ARIAL" is dropped when the screen lists "Arial", and the screen's spelling stays.
    if (devices.testFlag(edPrinter) && printer.Count() > 0) {
        QSet<QString> listed;
        for (const QString& name : std::as_const(names))
            listed.insert(name.toCaseFolded());
        for (int i = 0; i < printer.Count(); ++i) {
            const TOrvFontItem& font = *printer.Item(i);
            if (!Passes(font, types, pitches))
                continue;
            const QString key = font.FontName().toCaseFolded();
            if (listed.contains(key))
                continue;
            listed.insert(key);
            names.append(font.FontName());
        }
    }
    // The sort ignores letter case, so "arial" and "Arial" sort together and lowercase names are
    // not pushed after all capitals.
    names.sort(Qt::CaseInsensitive);
    return names;
}

} // namespace orv
