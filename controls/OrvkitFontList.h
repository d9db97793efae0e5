#pragma once

#include <orvkit/core/OrvkitExport.h>

#include <orvkit/framework/OrvkitCollection.h>

#include <QFlags>
#include <QObject>
#include <QStringList>

ORVKIT_EXPORT_BEGIN
namespace orv {

inline namespace FontListEnums {
Q_NAMESPACE

/// Where fonts are listed from.
enum TOrvDevice { edScreen = 0x1, edPrinter = 0x2 };
Q_DECLARE_FLAGS(TOrvDevices, TOrvDevice)
Q_FLAG_NS(TOrvDevices)
/// How a font is built: scalable outlines are eftTrueType, bitmaps eftRaster.
enum TOrvFontType { eftDevice = 0x1, eftRaster = 0x2, eftTrueType = 0x4, eftOther = 0x8 };
Q_DECLARE_FLAGS(TOrvFontTypes, TOrvFontType)
Q_FLAG_NS(TOrvFontTypes)
enum TOrvFontPitch { efpFixed = 0x1, efpVariable = 0x2, efpDefault = 0x4 };
Q_DECLARE_FLAGS(TOrvFontPitches, TOrvFontPitch)
Q_FLAG_NS(TOrvFontPitches)
enum TOrvFontFamily { effDecorative, effUnknown, effModern, effRoman, effScript, effSwiss };
Q_ENUM_NS(TOrvFontFamily)
} // namespace FontListEnums

Q_DECLARE_OPERATORS_FOR_FLAGS(TOrvDevices)
Q_DECLARE_OPERATORS_FOR_FLAGS(TOrvFontTypes)
Q_DECLARE_OPERATORS_FOR_FLAGS(TOrvFontPitches)

inline constexpr TOrvDevices AllDevices = TOrvDevices(edScreen | edPrinter);
inline constexpr TOrvFontTypes AllFontTypes = TOrvFontTypes(eftDevice | eftRaster | eftTrueType | eftOther);
inline constexpr TOrvFontPitches AllFontPitches = TOrvFontPitches(efpFixed | efpVariable | efpDefault);

/// What the font database tells of a family.
struct TOrvFontFacts {
    QString FaceName;
    TOrvFontType FontType = eftOther;
    TOrvFontPitch FontPitch = efpDefault;
    TOrvFontFamily FontFamily = effUnknown;
};

/// The facts of a family of the font database: scalable outlines are eftTrueType, fonts
/// only of bitmaps eftRaster; the pitch is fixed or variable; the family is guessed from
/// the name and the writing systems (symbol fonts are decorative).
TOrvFontFacts FontFactsOf(const QString& family);
/// The family a face name suggests: "Mono"/fixed pitch modern, "Sans" Swiss, "Serif"
/// Roman, "Script" and "Hand" script, effUnknown otherwise.
TOrvFontFamily FontFamilyOfName(const QString& faceName, bool fixedPitch, bool symbol);

/// A font of a font list. The face name is kept whole: the family name is what Qt
/// finds the font by, so it is not cut to the 31 characters of other platforms' records.
class TOrvFontItem : public TOrvCollectionItem {
public:
    using TOrvCollectionItem::TOrvCollectionItem;

    const QString& FontName() const { return fFacts.FaceName; }
    TOrvFontType FontType() const { return fFacts.FontType; }
    TOrvFontPitch FontPitch() const { return fFacts.FontPitch; }
    TOrvFontFamily FontFamily() const { return fFacts.FontFamily; }
    const TOrvFontFacts& Facts() const { return fFacts; }
    void SetFacts(const TOrvFontFacts& value);
    QString DisplayName() const override { return fFacts.FaceName; }

private:
    TOrvFontFacts fFacts;
};

/// A list of fonts, each face name once.
class TOrvFontList : public TOrvCollectionOf<TOrvFontItem> {
public:
    TOrvFontList() = default;

    /// The index of the first font named exactly so (letter case counts), -1 for none.
    int FontIndex(const QString& name) const;
    bool IsFontListed(const QString& name) const { return FontIndex(name) >= 0; }
    /// Appends the fonts whose face name is not listed yet (exact comparison).
    void AddFonts(const std::vector<TOrvFontFacts>& fonts);
};

/// The fonts of the screen and of the default printer (none without one), read from the
/// font database on first use, or at FillFontLists; fonts installed later do not appear.
TOrvFontList& ScreenFonts();
TOrvFontList& PrinterFonts();
/// Reads both lists now, when they have not been read (at program start).
void FillFontLists();

/// The names a font combo box lists: the fonts of the devices that pass both filters,
/// a name once even when screen and printer both have it (letter case ignored),
/// sorted alphabetically.
QStringList FontListNames(const TOrvFontList& screen, const TOrvFontList& printer, TOrvDevices devices,
                          TOrvFontTypes types, TOrvFontPitches pitches);

} // namespace orv
ORVKIT_EXPORT_END
