/*
 * Turns keyboard input into calculator operations for the three window kinds. A window asks
 * CalcKeyOp first with the Qt key and modifiers. On copNone it asks CalcCharOp, which folds ASCII
 * lower case to upper case and tries the characters all windows share. After that it tries either
 * the programmer's hex digits and bit operators or the decimal separator and the float set.
 * DigitOp and OpDigit rely on copDigit0 to copDigitF being consecutive.
 */
#include <orvkit/calculators/OrvkitCalcKeys.h>

namespace orv {

TOrvCalcOp DigitOp(int digit)
{
    // For example 12 gives copDigit0 + 12, which is copDigitC; -1 or 16 gives copNone.
    return digit >= 0 && digit <= 15 ? static_cast<TOrvCalcOp>(copDigit0 + digit) : copNone;
}

int OpDigit(TOrvCalcOp op)
{
    return op >= copDigit0 && op <= copDigitF ? op - copDigit0 : -1;
}

namespace {

/// The characters every window reads alike.
TOrvCalcOp CommonCharOp(char16_t c)
{
    switch (c) {
    case 8: return copBackspace;
    case 13: case u'=': return copEquals;
    case 27: return copCancel;
    case u'(': return copLeftBracket;
    case u')': return copRightBracket;
    case u'*': return copMultiply;
    case u'+': return copAdd;
    case u'-': return copSubtract;
    case u'/': return copDivide;
    default: break;
    }
    if (c >= u'0' && c <= u'9')
        return DigitOp(c - u'0');
    return copNone;
}

TOrvCalcOp FloatCharOp(TOrvCalcKind kind, char16_t c)
{
    switch (c) {
    case u'@': return copRoot;
    case u'A': return copAllClear;
    case u'C': return copClear;
    case u'I': return copInvert;
    case u'P': return copPi;
    case u'R': return copSqRoot;
    case u'^': return copPower;
    case u'_': return copChangeSign;
    case u'X': return kind == eckStandard ? copMultiply : copNone;
    case u'E': return kind == eckScientific ? copExp : copNone;
    default: return copNone;
    }
}

TOrvCalcOp ProgCharOp(char16_t c)
{
    // Hex letters win here, so in the programmer window 'c' is digit 12, not Clear.
    if (c >= u'A' && c <= u'F')
        return DigitOp(10 + (c - u'A'));
    switch (c) {
    case u'^': return copXor;
    case u'_': return copNeg;
    case u'%': return copMod;
    case u'&': return copAnd;
    case u'|': return copOr;
    case u'#': return copNand;
    case u'?': return copNor;
    case u'!': return copXnor;
    case u'<': return copShl;
    case u'>': return copShr;
    case u'{': return copRol;
    case u'}': return copRor;
    case u'~': return copNot;
    default: return copNone;
    }
}

} // namespace

TOrvCalcOp CalcCharOp(TOrvCalcKind kind, QChar ch, QChar decimalSeparator)
{
    char16_t c = ch.unicode();
    if (c >= u'a' && c <= u'z')
        c = static_cast<char16_t>(c - u'a' + u'A');
    // Shared characters are tried first, so a decimal separator equal to one of them never yields
    // copPoint.
    if (const TOrvCalcOp op = CommonCharOp(c); op != copNone)
        return op;
    // The programmer window has no decimal point, so its separator is not checked.
    if (kind == eckProgrammer)
        return ProgCharOp(c);
    if (c == decimalSeparator.unicode())
        return copPoint;
    return FloatCharOp(kind, c);
}

TOrvCalcOp CalcKeyOp(TOrvCalcKind kind, int key, Qt::KeyboardModifiers modifiers)
{
    const bool keypad = modifiers.testFlag(Qt::KeypadModifier);
    const Qt::KeyboardModifiers mods = modifiers & ~Qt::KeypadModifier;
    // Exactly Control, so Ctrl+Shift+C is not a copy; the keypad flag was stripped above so keypad
    // keys compare like main keys.
    const bool ctrl = mods == Qt::ControlModifier;
    if (key == Qt::Key_F10 && mods == Qt::NoModifier)
        return kind == eckStandard ? copExit : copNone;
    // The keypad's decimal key means point whatever the locale's separator is.
    if (keypad && kind != eckProgrammer && (key == Qt::Key_Period || key == Qt::Key_Comma))
        return copPoint;
    if (key == Qt::Key_Delete)
        return copClear;
    if ((ctrl && key == Qt::Key_Insert) || (ctrl && key == Qt::Key_C))
        return copCopy;
    if ((ctrl && key == Qt::Key_V) || (mods == Qt::ShiftModifier && key == Qt::Key_Insert))
        return copPaste;
    if (ctrl && key == Qt::Key_X)
        return copExit;
    return copNone;
}

} // namespace orv
