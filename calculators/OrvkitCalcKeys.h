#pragma once

#include <orvkit/core/OrvkitExport.h>

#include <QChar>
#include <QtCore/qnamespace.h>
#include <QtCore/qobjectdefs.h>

ORVKIT_EXPORT_BEGIN
namespace orv {

inline namespace CalcKeyEnums {
Q_NAMESPACE

/// Which calculator window a key map belongs to.
enum TOrvCalcKind { eckStandard, eckScientific, eckProgrammer };
Q_ENUM_NS(TOrvCalcKind)

/// What a button or key of a calculator window does; the window runs it on its engine.
enum TOrvCalcOp {
    copNone,
    copDigit0, copDigit1, copDigit2, copDigit3, copDigit4,
    copDigit5, copDigit6, copDigit7, copDigit8, copDigit9,
    copDigitA, copDigitB, copDigitC, copDigitD, copDigitE, copDigitF,
    copPoint,
    copAdd, copSubtract, copMultiply, copDivide, copEquals,
    copChangeSign, copLeftBracket, copRightBracket,
    copAllClear, copClear, copBackspace,
    copPower, copRoot, copSquare, copSqRoot, copInvert,
    copPi, copE, copLog, copLN, copLg2, copSin, copCos, copTan, copInv, copHyp, copExp,
    copPercent,
    copMemoryClear, copMemoryAdd, copMemorySubtract, copMemoryRecall,
    copRad, copCopy, copPaste, copExit, copCancel,
    copMod, copAnd, copOr, copXor, copNand, copNor, copXnor, copNot, copNeg,
    copShl, copShr, copRol, copRor,
};
Q_ENUM_NS(TOrvCalcOp)
} // namespace CalcKeyEnums

/// The digit operation of a digit value 0 to 15.
TOrvCalcOp DigitOp(int digit);
/// The digit value of a digit operation, -1 for any other.
int OpDigit(TOrvCalcOp op);

/// What a typed character does in a window (lower-case letters count as upper case);
/// copNone when it does nothing. Backspace, Enter and Escape come as their control
/// characters 8, 13 and 27. `decimalSeparator` is the locale's.
TOrvCalcOp CalcCharOp(TOrvCalcKind kind, QChar ch, QChar decimalSeparator);

/// What a key does before its character is looked at (F10, the keypad's decimal key,
/// Delete and the clipboard shortcuts); copNone leaves the key to CalcCharOp.
TOrvCalcOp CalcKeyOp(TOrvCalcKind kind, int key, Qt::KeyboardModifiers modifiers);

} // namespace orv
ORVKIT_EXPORT_END
