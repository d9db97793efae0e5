#pragma once

#include <orvkit/core/OrvkitExport.h>

#include <orvkit/core/OrvkitGlobals.h>

#include <QString>
#include <cstdint>

ORVKIT_EXPORT_BEGIN
namespace orv {

// The settings the standard and scientific calculators keep between dialogs (one set shared
// by both dialog routines and the calculator components), and the programmer's memory.
// They live for the program run; ReadCalcSettings and WriteCalcSettings bring them in from
// and out to the store around each dialog.

/// Where the settings are kept: 0 nowhere, 1 the registry, 2 an INI file; any other value
/// keeps nothing.
extern int32_t CalcStoreKind;
extern QString CalcRegPath;    ///< "\Software\Orvworks", below the current user's root
extern QString CalcRegSection; ///< "Defaults"
/// "%AppDir%\orvkit.ini"; the path macros are expanded when the file is opened.
extern QString CalcIniFile;
extern QString CalcIniSection; ///< "Defaults"; also a new component's StoreSection
extern bool CalcRadians;       ///< True: amRadians, False: amDegrees
extern Extended CalcMemory;
/// The font of the displays and buttons of windows created from now on ("Arial").
extern QString CalcDispFont;
extern int64_t ProgCalcMemory;

inline constexpr int32_t kCalcStoreNone = 0;
inline constexpr int32_t kCalcStoreRegistry = 1;
inline constexpr int32_t kCalcStoreIniFile = 2;

inline constexpr int CalcHelpContext = 40100;
inline constexpr int SmallCalcHelpContext = 40200;
inline constexpr int SciCalcHelpContext = 40300;

/// Reads "Radians", "Memory" and "DispFont", the current values serving as defaults; a
/// stored value that cannot be read keeps the current one.
void ReadCalcSettings();
/// Writes all three; false when the store could not take them.
bool WriteCalcSettings();

/// A float as stored text: the shortest text that reads back to the same extended value,
/// with "." before the decimals ("1e-20", "0.1", "-3.5").
QString StoredFloatText(Extended value);
/// Reads StoredFloatText's form (and plain decimals, "," accepted when no "." is there);
/// text that is empty, unreadable, or beyond the extended range gives the default.
Extended StoredTextToFloat(const QString& text, Extended defaultValue);

} // namespace orv
ORVKIT_EXPORT_END
