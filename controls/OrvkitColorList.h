#pragma once

#include <orvkit/core/OrvkitExport.h>

#include <orvkit/core/OrvkitGlobals.h>

#include <QString>
#include <QStringList>
#include <array>
#include <span>
#include <vector>

ORVKIT_EXPORT_BEGIN
namespace orv {

/// A colour of the colour lists: its name (untranslated) and its value, 0x00BBGGRR or a
/// system colour 0xFF0000nn.
struct TOrvNamedColor {
    const char* Name;
    TColor Color;
};

// The groups of the colour list, each in its own order.
/// The 20 standard colours, always listed.
std::span<const TOrvNamedColor> StandardColors();
/// The 140 colour keywords of HTML, alphabetical, each named "... (HTML)".
std::span<const TOrvNamedColor> HTMLColors();
/// The 34 additional colours.
std::span<const TOrvNamedColor> AdditionalColors();
/// The 30 system colours, then "Default" (clDefault) and "No Colour" (clNone).
std::span<const TOrvNamedColor> SystemColors();

/// A colour's name as the user reads it (through the translations).
QString ColorName(const TOrvNamedColor& color);
/// The name of the last entry, which opens the colour dialog: "Custom Colour ...".
QString CustomColorName();

/// An entry of a colour list.
struct TOrvColorEntry {
    QString Name;
    TColor Color;
};

/// Which groups a colour list holds.
struct TOrvColorGroups {
    bool HTML = false;
    bool Additional = true;
    bool System = true;
    bool Custom = true;
};

/// The colour list: the standard colours, then the HTML, additional and system colours
/// and the custom entry as `groups` asks. The custom entry carries `selected` when no
/// other entry does, else `custom` (the colour it was given last).
std::vector<TOrvColorEntry> ColorListEntries(const TOrvColorGroups& groups, TColor selected, TColor custom);
/// The first entry with the colour, -1 for none; a colour listed twice selects its
/// first place.
int FirstColorIndex(const std::vector<TOrvColorEntry>& entries, TColor color);

/// The 16 custom colours of a colour dialog; clNone marks an unused one.
using TOrvCustomColorArray = std::array<TColor, 16>;
/// Reads the dialogs' text form ("ColorA=BBGGRR" ... "ColorP=..."); entries of another
/// form, letters beyond P and values that are not hexadecimal colours are skipped.
TOrvCustomColorArray CustomColorsFromText(const QStringList& text);
/// The text form of the used custom colours, in letter order.
QStringList CustomColorsToText(const TOrvCustomColorArray& colors);

} // namespace orv
ORVKIT_EXPORT_END
