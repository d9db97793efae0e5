#pragma once

#include <orvkit/core/OrvkitExport.h>

#include <orvkit/core/OrvkitGlobals.h>

#include <QString>
#include <cstdint>

ORVKIT_EXPORT_BEGIN
namespace orv {

/// Shows the standard calculator modally with Value entered, at (Left, Top) unless -1,
/// and with the angle mode and memory of the unit settings; an empty DispFont keeps
/// CalcDispFont. True, with Value taken from the display, when the user leaves other than
/// by Cancel and the display shows no error. The angle mode and memory are remembered (and
/// written with WriteCalcSettings) either way; CalcDispFont is restored on every path.
bool ExecuteCalcDialog(const QString& title, Extended& value, int32_t left, int32_t top, const QString& dispFont,
                       uint8_t decimals, bool flat);
bool ExecuteCalcDialog(const QString& title, Extended& value, uint8_t decimals, bool flat);
bool ExecuteCalcDialog(const QString& title, Extended& value, int32_t left, int32_t top, uint8_t decimals, bool flat);

/// The same with the scientific calculator; the settings are read before the window is
/// made, so a stored font applies to it.
bool ExecuteSciCalcDialog(const QString& title, Extended& value, int32_t left, int32_t top, const QString& dispFont,
                          uint8_t decimals, bool flat);
bool ExecuteSciCalcDialog(const QString& title, Extended& value, uint8_t decimals, bool flat);
bool ExecuteSciCalcDialog(const QString& title, Extended& value, int32_t left, int32_t top, uint8_t decimals,
                          bool flat);

/// A value as the calculator takes it typed: every digit that tells it apart from its
/// neighbours, with the locale's decimal separator and no grouping.
QString CalcInputText(Extended value);

} // namespace orv
ORVKIT_EXPORT_END
