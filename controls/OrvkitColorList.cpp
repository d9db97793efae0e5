/*
 * Holds the four fixed colour tables used by the colour lists and builds a list of entries from
 * them. Each table pairs a name with a colour value. The name is marked for extraction with
 * QT_TRANSLATE_NOOP but stored untranslated, and ColorName translates it at run time under the
 * same context. ColorListEntries joins the standard table with whichever other groups are asked
 * for and may add a custom entry; FirstColorIndex then finds a colour's place in such a list.
 * CustomColorsFromText and CustomColorsToText convert the 16 custom colours of a colour dialog to
 * and from lines of the form ColorA=hex.
 */
#include <orvkit/controls/OrvkitColorList.h>

#include <orvkit/framework/OrvkitColors.h>

#include <QCoreApplication>

namespace orv {

namespace {

// The first group of every list built by ColorListEntries, which appends it whatever the groups
// say. Each Name is only the untranslated key; users see what ColorName makes of it. Values follow
// the 0x00BBGGRR layout the header describes: Red is 0x000000FF, with red in the lowest byte, and
// Blue is 0x00FF0000.
constexpr TOrvNamedColor kStandard[] = {
    {QT_TRANSLATE_NOOP("OrvkitColorList", "Black"), 0x00000000},
    {QT_TRANSLATE_NOOP("OrvkitColorList", "Maroon"), 0x00000080},
    {QT_TRANSLATE_NOOP("OrvkitColorList", "Green"), 0x00008000},
    {QT_TRANSLATE_NOOP("OrvkitColorList", "Olive"), 0x00008080},
    {QT_TRANSLATE_NOOP("OrvkitColorList", "Navy Blue"), 0x00800000},
    {QT_TRANSLATE_NOOP("OrvkitColorList", "Purple"), 0x00800080},
    {QT_TRANSLATE_NOOP("OrvkitColorList", "Teal"), 0x00808000},
    {QT_TRANSLATE_NOOP("OrvkitColorList", "Grey"), 0x00808080},
    {QT_TRANSLATE_NOOP("OrvkitColorList", "Silver"), 0x00C0C0C0},
    {QT_TRANSLATE_NOOP("OrvkitColorList", "Red"), 0x000000FF},
    {QT_TRANSLATE_NOOP("OrvkitColorList", "Lime"), 0x0000FF00},
    {QT_TRANSLATE_NOOP("OrvkitColorList", "Yellow"), 0x0000FFFF},
    {QT_TRANSLATE_NOOP("OrvkitColorList", "Blue"), 0x00FF0000},
    {QT_TRANSLATE_NOOP("OrvkitColorList", "Fuchsia"), 0x00FF00FF},
    {QT_TRANSLATE_NOOP("OrvkitColorList", "Aqua"), 0x00FFFF00},
    {QT_TRANSLATE_NOOP("OrvkitColorList", "White"), 0x00FFFFFF},
    {QT_TRANSLATE_NOOP("OrvkitColorList", "Money Green"), 0x00C0DCC0},
    {QT_TRANSLATE_NOOP("OrvkitColorList", "Sky Blue"), 0x00F0CAA6},
    {QT_TRANSLATE_NOOP("OrvkitColorList", "Cream"), 0x00F0FBFF},
    {QT_TRANSLATE_NOOP("OrvkitColorList", "Medium Grey"), 0x00A4A0A0},
};

// The keywords' own values, but for Medium Purple and Pale Violet Red.
constexpr TOrvNamedColor kHTML[] = {
    {QT_TRANSLATE_NOOP("OrvkitColorList", "Alice Blue (HTML)"), 0x00FFF8F0},
    {QT_TRANSLATE_NOOP("OrvkitColorList", "Antique White (HTML)"), 0x00D7EBFA},
    {QT_TRANSLATE_NOOP("OrvkitColorList", "Aqua (HTML)"), 0x00FFFF00},
    {QT_TRANSLATE_NOOP("OrvkitColorList", "Aquamarine (HTML)"), 0x00D4FF7F},
    {QT_TRANSLATE_NOOP("OrvkitColorList", "Azure (HTML)"), 0x00FFFFF0},
    {QT_TRANSLATE_NOOP("OrvkitColorList", "Beige (HTML)"), 0x00DCF5F5},
    {QT_TRANSLATE_NOOP("OrvkitColorList", "Bisque (HTML)"), 0x00C4E4FF},
    {QT_TRANSLATE_NOOP("OrvkitColorList", "Black (HTML)"), 0x00000000},
    {QT_TRANSLATE_NOOP("OrvkitColorList", "Blanched Almond (HTML)"), 0x00CDEBFF},
    {QT_TRANSLATE_NOOP("OrvkitColorList", "Blue (HTML)"), 0x00FF0000},
    {QT_TRANSLATE_NOOP("OrvkitColorList", "Blue Violet (HTML)"), 0x00E22B8A},
    {QT_TRANSLATE_NOOP("OrvkitColorList", "Brown (HTML)"), 0x002A2AA5},
    {QT_TRANSLATE_NOOP("OrvkitColorList", "Burly Wood (HTML)"), 0x0087B8DE},
    {QT_TRANSLATE_NOOP("OrvkitColorList", "Cadet Blue (HTML)"), 0x00A09E5F},
    {QT_TRANSLATE_NOOP("OrvkitColorList", "Chartreuse (HTML)"), 0x0000FF7F},
    {QT_TRANSLATE_NOOP("OrvkitColorList", "Chocolate (HTML)"), 0x001E69D2},
    {QT_TRANSLATE_NOOP("OrvkitColorList", "Coral (HTML)"), 0x00507FFF},
    {QT_TRANSLATE_NOOP("OrvkitColorList", "Cornflower Blue (HTML)"), 0x00ED9564},
    {QT_TRANSLATE_NOOP("OrvkitColorList", "Corn Silk (HTML)"), 0x00DCF8FF},
    {QT_TRANSLATE_NOOP("OrvkitColorList", "Crimson (HTML)"), 0x003C14DC},
    {QT_TRANSLATE_NOOP("OrvkitColorList", "Cyan (HTML)"), 0x00FFFF00},
    {QT_TRANSLATE_NOOP("OrvkitColorList", "Dark Blue (HTML)"), 0x008B0000},
    {QT_TRANSLATE_NOOP("OrvkitColorList", "Dark Cyan (HTML)"), 0x008B8B00},
    {QT_TRANSLATE_NOOP("OrvkitColorList", "Dark Golden Rod (HTML)"), 0x000B86B8},
    {QT_TRANSLATE_NOOP("OrvkitColorList", "Dark Grey (HTML)"), 0x00A9A9A9},
    {QT_TRANSLATE_NOOP("OrvkitColorList", "Dark Green (HTML)"), 0x00006400},
    {QT_TRANSLATE_NOOP("OrvkitColorList", "Dark Khaki (HTML)"), 0x006BB7BD},
    {QT_TRANSLATE_NOOP("OrvkitColorList", "Dark Magenta (HTML)"), 0x008B008B},
    {QT_TRANSLATE_NOOP("OrvkitColorList", "Dark Olive Green (HTML)"), 0x002F6B55},
    {QT_TRANSLATE_NOOP("OrvkitColorList", "Dark Orange (HTML)"), 0x00008CFF},
    {QT_TRANSLATE_NOOP("OrvkitColorList", "Dark Orchid (HTML)"), 0x00CC3299},
    {QT_TRANSLATE_NOOP("OrvkitColorList", "Dark Red (HTML)"), 0x0000008B},
    {QT_TRANSLATE_NOOP("OrvkitColorList", "Dark Salmon (HTML)"), 0x007A96E9},
    {QT_TRANSLATE_NOOP("OrvkitColorList", "Dark Sea Green (HTML)"), 0x008FBC8F},
    {QT_TRANSLATE_NOOP("OrvkitColorList", "Dark Slate Blue (HTML)"), 0x008B3D48},
    {QT_TRANSLATE_NOOP("OrvkitColorList", "Dark Slate Grey (HTML)"), 0x004F4F2F},
    {QT_TRANSLATE_NOOP("OrvkitColorList", "Dark Turquoise (HTML)"), 0x00D1CE00},
    {QT_TRANSLATE_NOOP("OrvkitColorList", "Dark Violet (HTML)"), 0x00D30094},
    {QT_TRANSLATE_NOOP("OrvkitColorList", "Deep Pink (HTML)"), 0x009314FF},
    {QT_TRANSLATE_NOOP("OrvkitColorList", "Deep Sky Blue (HTML)"), 0x00FFBF00},
    {QT_TRANSLATE_NOOP("OrvkitColorList", "Dim Grey (HTML)"), 0x00696969},
    {QT_TRANSLATE_NOOP("OrvkitColorList", "Dodger Blue (HTML)"), 0x00FF901E},
    {QT_TRANSLATE_NOOP("OrvkitColorList", "Fire Brick (HTML)"), 0x002222B2},
    {QT_TRANSLATE_NOOP("OrvkitColorList", "Floral White (HTML)"), 0x00F0FAFF},
    {QT_TRANSLATE_NOOP("OrvkitColorList", "Forest Green (HTML)"), 0x00228B22},
    {QT_TRANSLATE_NOOP("OrvkitColorList", "Fuchsia (HTML)"), 0x00FF00FF},
    {QT_TRANSLATE_NOOP("OrvkitColorList", "Gainsboro (HTML)"), 0x00DCDCDC},
    {QT_TRANSLATE_NOOP("OrvkitColorList", "Ghost White (HTML)"), 0x00FFF8F8},
    {QT_TRANSLATE_NOOP("OrvkitColorList", "Gold (HTML)"), 0x0000D7FF},
    {QT_TRANSLATE_NOOP("OrvkitColorList", "Golden Rod (HTML)"), 0x0020A5DA},
    {QT_TRANSLATE_NOOP("OrvkitColorList", "Grey (HTML)"), 0x00808080},
    {QT_TRANSLATE_NOOP("OrvkitColorList", "Green (HTML)"), 0x00008000},
    {QT_TRANSLATE_NOOP("OrvkitColorList", "Green Yellow (HTML)"), 0x002FFFAD},
    {QT_TRANSLATE_NOOP("OrvkitColorList", "Honey Dew (HTML)"), 0x00F0FFF0},
    {QT_TRANSLATE_NOOP("OrvkitColorList", "Hot Pink (HTML)"), 0x00B469FF},
    {QT_TRANSLATE_NOOP("OrvkitColorList", "Indian Red (HTML)"), 0x005C5CCD},
    {QT_TRANSLATE_NOOP("OrvkitColorList", "Indigo (HTML)"), 0x0082004B},
    {QT_TRANSLATE_NOOP("OrvkitColorList", "Ivory (HTML)"), 0x00F0FFFF},
    {QT_TRANSLATE_NOOP("OrvkitColorList", "Khaki (HTML)"), 0x008CE6F0},
    {QT_TRANSLATE_NOOP("OrvkitColorList", "Lavender (HTML)"), 0x00FAE6E6},
    {QT_TRANSLATE_NOOP("OrvkitColorList", "Lavender Blush (HTML)"), 0x00F5F0FF},
    {QT_TRANSLATE_NOOP("OrvkitColorList", "Lawn Green (HTML)"), 0x0000FC7C},
    {QT_TRANSLATE_NOOP("OrvkitColorList", "Lemon Chiffon (HTML)"), 0x00CDFAFF},
    {QT_TRANSLATE_NOOP("OrvkitColorList", "Light Blue (HTML)"), 0x00E6D8AD},
    {QT_TRANSLATE_NOOP("OrvkitColorList", "Light Coral (HTML)"), 0x008080F0},
    {QT_TRANSLATE_NOOP("OrvkitColorList", "Light Cyan (HTML)"), 0x00FFFFE0},
    {QT_TRANSLATE_NOOP("OrvkitColorList", "Light Golden Rod (HTML)"), 0x00D2FAFA},
    {QT_TRANSLATE_NOOP("OrvkitColorList", "Light Grey (HTML)"), 0x00D3D3D3},
    {QT_TRANSLATE_NOOP("OrvkitColorList", "Light Green (HTML)"), 0x0090EE90},
    {QT_TRANSLATE_NOOP("OrvkitColorList", "Light Pink (HTML)"), 0x00C1B6FF},
    {QT_TRANSLATE_NOOP("OrvkitColorList", "Light Salmon (HTML)"), 0x007AA0FF},
    {QT_TRANSLATE_NOOP("OrvkitColorList", "Light Sea Green (HTML)"), 0x00AAB220},
    {QT_TRANSLATE_NOOP("OrvkitColorList", "Light Sky Blue (HTML)"), 0x00FACE87},
    {QT_TRANSLATE_NOOP("OrvkitColorList", "Light Slate Grey (HTML)"), 0x00998877},
    {QT_TRANSLATE_NOOP("OrvkitColorList", "Light Steel Blue (HTML)"), 0x00DEC4B0},
    {QT_TRANSLATE_NOOP("OrvkitColorList", "Light Yellow (HTML)"), 0x00E0FFFF},
    {QT_TRANSLATE_NOOP("OrvkitColorList", "Lime (HTML)"), 0x0000FF00},
    {QT_TRANSLATE_NOOP("OrvkitColorList", "Lime Green (HTML)"), 0x0032CD32},
    {QT_TRANSLATE_NOOP("OrvkitColorList", "Linen (HTML)"), 0x00E6F0FA},
    {QT_TRANSLATE_NOOP("OrvkitColorList", "Magenta (HTML)"), 0x00FF00FF},
    {QT_TRANSLATE_NOOP("OrvkitColorList", "Maroon (HTML)"), 0x00000080},
    {QT_TRANSLATE_NOOP("OrvkitColorList", "Medium Aquamarine (HTML)"), 0x00AACD66},
    {QT_TRANSLATE_NOOP("OrvkitColorList", "Medium Blue (HTML)"), 0x00CD0000},
    {QT_TRANSLATE_NOOP("OrvkitColorList", "Medium Orchid (HTML)"), 0x00D355BA},
    {QT_TRANSLATE_NOOP("OrvkitColorList", "Medium Purple (HTML)"), 0x00D87093},
    {QT_TRANSLATE_NOOP("OrvkitColorList", "Medium Sea Green (HTML)"), 0x0071B33C},
    {QT_TRANSLATE_NOOP("OrvkitColorList", "Medium Slate Blue (HTML)"), 0x00EE687B},
    {QT_TRANSLATE_NOOP("OrvkitColorList", "Medium Spring Green (HTML)"), 0x009AFA00},
    {QT_TRANSLATE_NOOP("OrvkitColorList", "Medium Turquoise (HTML)"), 0x00CCD148},
    {QT_TRANSLATE_NOOP("OrvkitColorList", "Medium Violet Red (HTML)"), 0x008515C7},
    {QT_TRANSLATE_NOOP("OrvkitColorList", "Midnight Blue (HTML)"), 0x00701919},
    {QT_TRANSLATE_NOOP("OrvkitColorList", "Mint Cream (HTML)"), 0x00FAFFF5},
    {QT_TRANSLATE_NOOP("OrvkitColorList", "Misty Rose (HTML)"), 0x00E1E4FF},
    {QT_TRANSLATE_NOOP("OrvkitColorList", "Moccasin (HTML)"), 0x00B5E4FF},
    {QT_TRANSLATE_NOOP("OrvkitColorList", "Navajo White (HTML)"), 0x00ADDEFF},
    {QT_TRANSLATE_NOOP("OrvkitColorList", "Navy (HTML)"), 0x00800000},
    {QT_TRANSLATE_NOOP("OrvkitColorList", "Old Lace (HTML)"), 0x00E6F5FD},
    {QT_TRANSLATE_NOOP("OrvkitColorList", "Olive (HTML)"), 0x00008080},
    {QT_TRANSLATE_NOOP("OrvkitColorList", "Olive Drab (HTML)"), 0x00238E6B},
    {QT_TRANSLATE_NOOP("OrvkitColorList", "Orange (HTML)"), 0x0000A5FF},
    {QT_TRANSLATE_NOOP("OrvkitColorList", "Orange Red (HTML)"), 0x000045FF},
    {QT_TRANSLATE_NOOP("OrvkitColorList", "Orchid (HTML)"), 0x00D670DA},
    {QT_TRANSLATE_NOOP("OrvkitColorList", "Pale Golden Rod (HTML)"), 0x00AAE8EE},
    {QT_TRANSLATE_NOOP("OrvkitColorList", "Pale Green (HTML)"), 0x0098FB98},
    {QT_TRANSLATE_NOOP("OrvkitColorList", "Pale Turquoise (HTML)"), 0x00EEEEAF},
    {QT_TRANSLATE_NOOP("OrvkitColorList", "Pale Violet Red (HTML)"), 0x009370D8},
    {QT_TRANSLATE_NOOP("OrvkitColorList", "Papaya Whip (HTML)"), 0x00D5EFFF},
    {QT_TRANSLATE_NOOP("OrvkitColorList", "Peach Puff (HTML)"), 0x00B9DAFF},
    {QT_TRANSLATE_NOOP("OrvkitColorList", "Peru (HTML)"), 0x003F85CD},
    {QT_TRANSLATE_NOOP("OrvkitColorList", "Pink (HTML)"), 0x00CBC0FF},
    {QT_TRANSLATE_NOOP("OrvkitColorList", "Plum (HTML)"), 0x00DDA0DD},
    {QT_TRANSLATE_NOOP("OrvkitColorList", "Powder Blue (HTML)"), 0x00E6E0B0},
    {QT_TRANSLATE_NOOP("OrvkitColorList", "Purple (HTML)"), 0x00800080},
    {QT_TRANSLATE_NOOP("OrvkitColorList", "Red (HTML)"), 0x000000FF},
    {QT_TRANSLATE_NOOP("OrvkitColorList", "Rosy Brown (HTML)"), 0x008F8FBC},
    {QT_TRANSLATE_NOOP("OrvkitColorList", "Royal Blue (HTML)"), 0x00E16941},
    {QT_TRANSLATE_NOOP("OrvkitColorList", "Saddle Brown (HTML)"), 0x0013458B},
    {QT_TRANSLATE_NOOP("OrvkitColorList", "Salmon (HTML)"), 0x007280FA},
    {QT_TRANSLATE_NOOP("OrvkitColorList", "Sandy Brown (HTML)"), 0x0060A4F4},
    {QT_TRANSLATE_NOOP("OrvkitColorList", "Sea Green (HTML)"), 0x00578B2E},
    {QT_TRANSLATE_NOOP("OrvkitColorList", "Sea Shell (HTML)"), 0x00EEF5FF},
    {QT_TRANSLATE_NOOP("OrvkitColorList", "Sienna (HTML)"), 0x002D52A0},
    {QT_TRANSLATE_NOOP("OrvkitColorList", "Silver (HTML)"), 0x00C0C0C0},
    {QT_TRANSLATE_NOOP("OrvkitColorList", "Sky Blue (HTML)"), 0x00EBCE87},
    {QT_TRANSLATE_NOOP("OrvkitColorList", "Slate Blue (HTML)"), 0x00CD5A6A},
    {QT_TRANSLATE_NOOP("OrvkitColorList", "Slate Grey (HTML)"), 0x00908070},
    {QT_TRANSLATE_NOOP("OrvkitColorList", "Snow (HTML)"), 0x00FAFAFF},
    {QT_TRANSLATE_NOOP("OrvkitColorList", "Spring Green (HTML)"), 0x007FFF00},
    {QT_TRANSLATE_NOOP("OrvkitColorList", "Steel Blue (HTML)"), 0x00B48246},
    {QT_TRANSLATE_NOOP("OrvkitColorList", "Tan (HTML)"), 0x008CB4D2},
    {QT_TRANSLATE_NOOP("OrvkitColorList", "Teal (HTML)"), 0x00808000},
    {QT_TRANSLATE_NOOP("OrvkitColorList", "Thistle (HTML)"), 0x00D8BFD8},
    {QT_TRANSLATE_NOOP("OrvkitColorList", "Tomato (HTML)"), 0x004763FF},
    {QT_TRANSLATE_NOOP("OrvkitColorList", "Turquoise (HTML)"), 0x00D0E040},
    {QT_TRANSLATE_NOOP("OrvkitColorList", "Violet (HTML)"), 0x00EE82EE},
    {QT_TRANSLATE_NOOP("OrvkitColorList", "Wheat (HTML)"), 0x00B3DEF5},
    {QT_TRANSLATE_NOOP("OrvkitColorList", "White (HTML)"), 0x00FFFFFF},
    {QT_TRANSLATE_NOOP("OrvkitColorList", "White Smoke (HTML)"), 0x00F5F5F5},
    {QT_TRANSLATE_NOOP("OrvkitColorList", "Yellow (HTML)"), 0x0000FFFF},
    {QT_TRANSLATE_NOOP("OrvkitColorList", "Yellow Green (HTML)"), 0x0032CD9A},
};

// Appended after the HTML group when groups.Additional is set, which TOrvColorGroups does by
// default. Pink and Orange also appear in the HTML table with other values, but those names end in
// (HTML), so the shown names stay distinct.
constexpr TOrvNamedColor kAdditional[] = {
    {QT_TRANSLATE_NOOP("OrvkitColorList", "Pink"), 0x008080FF},
    {QT_TRANSLATE_NOOP("OrvkitColorList", "Red Clay"), 0x00404080},
    {QT_TRANSLATE_NOOP("OrvkitColorList", "Night Red"), 0x00000040},
    {QT_TRANSLATE_NOOP("OrvkitColorList", "Lemon"), 0x0080FFFF},
    {QT_TRANSLATE_NOOP("OrvkitColorList", "Peach"), 0x004080FF},
    {QT_TRANSLATE_NOOP("OrvkitColorList", "Orange"), 0x000080FF},
    {QT_TRANSLATE_NOOP("OrvkitColorList", "Brown"), 0x00004080},
    {QT_TRANSLATE_NOOP("OrvkitColorList", "Mist Green"), 0x0080FF80},
    {QT_TRANSLATE_NOOP("OrvkitColorList", "Yellow Green"), 0x0000FF80},
    {QT_TRANSLATE_NOOP("OrvkitColorList", "Night Green"), 0x00004000},
    {QT_TRANSLATE_NOOP("OrvkitColorList", "Gold"), 0x00408080},
    {QT_TRANSLATE_NOOP("OrvkitColorList", "Tick Green"), 0x0021A121},
    {QT_TRANSLATE_NOOP("OrvkitColorList", "Sea Green"), 0x0080FF00},
    {QT_TRANSLATE_NOOP("OrvkitColorList", "Green Apple"), 0x0040FF00},
    {QT_TRANSLATE_NOOP("OrvkitColorList", "Blue Green"), 0x00408000},
    {QT_TRANSLATE_NOOP("OrvkitColorList", "Forest Green"), 0x00404000},
    {QT_TRANSLATE_NOOP("OrvkitColorList", "Pale Blue"), 0x00FFFFF0},
    {QT_TRANSLATE_NOOP("OrvkitColorList", "Sky Blue 2"), 0x00FFFF80},
    {QT_TRANSLATE_NOOP("OrvkitColorList", "Deep Blue"), 0x00804000},
    {QT_TRANSLATE_NOOP("OrvkitColorList", "Teal Grey"), 0x00808040},
    {QT_TRANSLATE_NOOP("OrvkitColorList", "Green Blue"), 0x00FF8000},
    {QT_TRANSLATE_NOOP("OrvkitColorList", "Teal Blue"), 0x00C08000},
    {QT_TRANSLATE_NOOP("OrvkitColorList", "Lavender"), 0x00FF8080},
    {QT_TRANSLATE_NOOP("OrvkitColorList", "Royal Blue"), 0x00A00000},
    {QT_TRANSLATE_NOOP("OrvkitColorList", "Night Blue"), 0x00400000},
    {QT_TRANSLATE_NOOP("OrvkitColorList", "Bubble Gum"), 0x00C080FF},
    {QT_TRANSLATE_NOOP("OrvkitColorList", "Periwinkle"), 0x00C08080},
    {QT_TRANSLATE_NOOP("OrvkitColorList", "Plum"), 0x00400080},
    {QT_TRANSLATE_NOOP("OrvkitColorList", "Black Cherry"), 0x00400040},
    {QT_TRANSLATE_NOOP("OrvkitColorList", "Pink Carnation"), 0x00FF80FF},
    {QT_TRANSLATE_NOOP("OrvkitColorList", "Violet Red"), 0x008000FF},
    {QT_TRANSLATE_NOOP("OrvkitColorList", "Light Purple"), 0x00FF0080},
    {QT_TRANSLATE_NOOP("OrvkitColorList", "Dark Purple"), 0x00800040},
    {QT_TRANSLATE_NOOP("OrvkitColorList", "Steel"), 0x00CCBDB5},
};

// Unlike the other tables, the values here are cl constants from the included headers rather than
// literal colours, so they depend on those constants and not on this table. The header counts the
// first 30 as system colours; Default and No Colour close the table with clDefault and clNone.
constexpr TOrvNamedColor kSystem[] = {
    {QT_TRANSLATE_NOOP("OrvkitColorList", "Desktop Background"), clBackground},
    {QT_TRANSLATE_NOOP("OrvkitColorList", "Active Caption"), clActiveCaption},
    {QT_TRANSLATE_NOOP("OrvkitColorList", "Inactive Caption"), clInactiveCaption},
    {QT_TRANSLATE_NOOP("OrvkitColorList", "Gradient Active Caption"), clGradientActiveCaption},
    {QT_TRANSLATE_NOOP("OrvkitColorList", "Gradient Inactive Caption"), clGradientInactiveCaption},
    {QT_TRANSLATE_NOOP("OrvkitColorList", "Caption Text"), clCaptionText},
    {QT_TRANSLATE_NOOP("OrvkitColorList", "Inactive Caption Text"), clInactiveCaptionText},
    {QT_TRANSLATE_NOOP("OrvkitColorList", "Menu Background"), clMenu},
    {QT_TRANSLATE_NOOP("OrvkitColorList", "Menu Text"), clMenuText},
    {QT_TRANSLATE_NOOP("OrvkitColorList", "Menu Selection"), clMenuHighlight},
    {QT_TRANSLATE_NOOP("OrvkitColorList", "Menu Bar Background"), clMenuBar},
    {QT_TRANSLATE_NOOP("OrvkitColorList", "Window Background"), clWindow},
    {QT_TRANSLATE_NOOP("OrvkitColorList", "Window Text"), clWindowText},
    {QT_TRANSLATE_NOOP("OrvkitColorList", "Window Frame"), clWindowFrame},
    {QT_TRANSLATE_NOOP("OrvkitColorList", "Active Border"), clActiveBorder},
    {QT_TRANSLATE_NOOP("OrvkitColorList", "Inactive Border"), clInactiveBorder},
    {QT_TRANSLATE_NOOP("OrvkitColorList", "Application WorkSpace"), clAppWorkSpace},
    {QT_TRANSLATE_NOOP("OrvkitColorList", "Selection Background"), clHighlight},
    {QT_TRANSLATE_NOOP("OrvkitColorList", "Selection Text"), clHighlightText},
    {QT_TRANSLATE_NOOP("OrvkitColorList", "Button Face"), clBtnFace},
    {QT_TRANSLATE_NOOP("OrvkitColorList", "Button Shadow"), clBtnShadow},
    {QT_TRANSLATE_NOOP("OrvkitColorList", "Button Selection"), clBtnHighlight},
    {QT_TRANSLATE_NOOP("OrvkitColorList", "Button Text"), clBtnText},
    {QT_TRANSLATE_NOOP("OrvkitColorList", "Grey Text"), clGrayText},
    {QT_TRANSLATE_NOOP("OrvkitColorList", "3D Dark Shadow"), cl3DDkShadow},
    {QT_TRANSLATE_NOOP("OrvkitColorList", "3D Light"), cl3DLight},
    {QT_TRANSLATE_NOOP("OrvkitColorList", "Tool Tip Text"), clInfoText},
    {QT_TRANSLATE_NOOP("OrvkitColorList", "Tool Tip Background"), clInfoBk},
    {QT_TRANSLATE_NOOP("OrvkitColorList", "ScrollBar"), clScrollBar},
    {QT_TRANSLATE_NOOP("OrvkitColorList", "HotLight"), clHotLight},
    {QT_TRANSLATE_NOOP("OrvkitColorList", "Default"), clDefault},
    {QT_TRANSLATE_NOOP("OrvkitColorList", "No Colour"), clNone},
};

// Ties the table sizes to the counts the header documents. Adding or dropping an entry stops the
// build until both agree. The same counts fix the reserve in ColorListEntries at 227.
static_assert(std::size(kStandard) == 20 && std::size(kHTML) == 140 && std::size(kAdditional) == 34 &&
              std::size(kSystem) == 32);

// Each name is translated at the time of the call. A list built after a language switch shows the
// new names, while a list built earlier keeps the old ones.
void Append(std::vector<TOrvColorEntry>& entries, std::span<const TOrvNamedColor> group)
{
    // One TOrvColorEntry per table entry, so the group's order and any repeated values carry over
    // unchanged.
    for (const TOrvNamedColor& color : group)
        entries.push_back({ColorName(color), color.Color});
}

} // namespace

// Like the three accessors below, this returns a view of a static constexpr array that lives for
// the whole program, so the span can be stored and never dangles.
std::span<const TOrvNamedColor> StandardColors()
{
    return kStandard;
}

// The span covers all 140 entries, as the static_assert above checks.
std::span<const TOrvNamedColor> HTMLColors()
{
    return kHTML;
}

// 34 entries; unlike the HTML table, their names carry no suffix.
std::span<const TOrvNamedColor> AdditionalColors()
{
    return kAdditional;
}

// 32 entries whose values are cl constants, ending with clDefault and clNone.
std::span<const TOrvNamedColor> SystemColors()
{
    return kSystem;
}

QString ColorName(const TOrvNamedColor& color)
{
    // The context must match the one given to QT_TRANSLATE_NOOP in the tables. Otherwise Qt finds
    // no translation and returns Name as it is.
    return QCoreApplication::translate("OrvkitColorList", color.Name);
}

QString CustomColorName()
{
    // Translated under the same context as the table names, so one translation file covers every
    // entry of a list. This entry belongs to no table and is added only by ColorListEntries.
    return QCoreApplication::translate("OrvkitColorList", "Custom Colour ...");
}

// Builds a fresh vector on each call, with names translated at that moment. Group order is
// standard, HTML, additional, system, then custom, so positions shift with the flags. Example:
// with the default groups (HTML off), the additional table's Pink sits at index 20; with HTML on,
// it moves to 20 + 140 = 160.
std::vector<TOrvColorEntry> ColorListEntries(const TOrvColorGroups& groups, TColor selected, TColor custom)
{
    std::vector<TOrvColorEntry> entries;
    // Room for every group plus the custom entry, 20 + 140 + 34 + 32 + 1 = 227, so no reallocation
    // happens whichever groups are chosen.
    entries.reserve(std::size(kStandard) + std::size(kHTML) + std::size(kAdditional) + std::size(kSystem) + 1);
    // TOrvColorGroups has no flag for the standard colours; they always come first.
    Append(entries, kStandard);
    if (groups.HTML)
        Append(entries, kHTML);
    if (groups.Additional)
        Append(entries, kAdditional);
    if (groups.System)
        Append(entries, kSystem);
    // The search runs before the custom entry is appended, so it only covers the fixed groups.
    // Example: if selected is listed nowhere, FirstColorIndex returns -1 and the custom entry
    // carries selected, so a later lookup of selected lands on that last place. If selected is
    // White, the entry carries custom instead and White keeps its standard place.
    if (groups.Custom)
        entries.push_back({CustomColorName(), FirstColorIndex(entries, selected) < 0 ? selected : custom});
    // Returned by value; later language changes do not alter names already in the vector.
    return entries;
}

// Linear scan from the front, so repeated values resolve to the earliest group. Black (0x00000000)
// is at index 0 in the standard table and again in the HTML table, and 0 is returned.
int FirstColorIndex(const std::vector<TOrvColorEntry>& entries, TColor color)
{
    for (size_t i = 0; i < entries.size(); ++i)
        if (entries[i].Color == color)
            return int(i);
    // Also the result for an empty list.
    return -1;
}

// Each line is read on its own. Lines of another form are ignored rather than reported, and a
// letter given twice keeps its last valid value.
TOrvCustomColorArray CustomColorsFromText(const QStringList& text)
{
    TOrvCustomColorArray colors;
    // Every slot starts as clNone, so letters missing from the text, and lines that are skipped,
    // leave their slot unused.
    colors.fill(clNone);
    // Size 8 is the shortest usable line: Color (positions 0 to 4), one letter (5), the = (6) and
    // at least one hex digit (7), e.g. ColorB=0. The check for = at position 6 rejects keys with
    // two letters, such as ColorAB=1.
    for (const QString& entry : text) {
        // "ColorX=hex", X from A to P.
        if (entry.size() < 8 || !entry.startsWith(QLatin1String("Color")) || entry.at(6) != QLatin1Char('='))
            continue;
        // Only upper-case letters land in range: 'A' gives 0 and 'P' gives 15. A lower-case 'a'
        // gives 32 and is dropped by the check below.
        const int index = entry.at(5).unicode() - 'A';
        // colors.size() is 16, so only indexes 0 to 15 are kept.
        if (index < 0 || index >= int(colors.size()))
            continue;
        bool ok = false;
        // Everything after the = is parsed as hexadecimal; a tail with stray characters, such as
        // 12XZ, makes ok false.
        const uint value = entry.mid(7).toUInt(&ok, 16);
        // Values above 0xFFFFFF are refused, so only six-digit colours are read. A failed or
        // too-large value leaves the slot as it was.
        if (ok && value <= 0xFFFFFFu)
            colors[size_t(index)] = TColor(value);
    }
    // Always 16 slots, whatever the input held.
    return colors;
}

QStringList CustomColorsToText(const TOrvCustomColorArray& colors)
{
    // Unused slots produce no line, so an array with every slot clNone gives an empty list.
    QStringList text;
    // Slot i gets letter 'A' + i, so slot 2 is C. Values are written as upper-case hex padded to
    // six digits: 0x80 in slot 0 gives ColorA=000080.
    for (size_t i = 0; i < colors.size(); ++i)
        if (colors[i] != clNone)
            text << QStringLiteral("Color%1=%2")
                        .arg(QChar(char16_t(u'A' + i)))
                        .arg(QString::number(uint(colors[i]), 16).rightJustified(6, QLatin1Char('0')).toUpper());
    // Fed back to CustomColorsFromText, each used slot whose value is at most 0xFFFFFF comes back
    // unchanged in the same letter.
    return text;
}

} // namespace orv
