#include <orvkit/edits/OrvkitDMSEdit.h>

#include <orvkit/core/OrvkitFormatSettings.h>
#include <orvkit/core/OrvkitGuards.h>
#include <orvkit/core/OrvkitMath.h>
#include <orvkit/core/OrvkitMathErrors.h>
#include <orvkit/core/OrvkitPositionConversions.h>

#include <algorithm>
#include <cmath>
#include <limits>

namespace orv {

namespace {

// Beyond it the whole degrees would be written in exponent form, which does not read back.
constexpr Extended kMaxAngle = 1e15L;

bool WithinRange(Extended degrees)
{
    return std::fabs(degrees) <= kMaxAngle;
}

/// The locale's thousands separator, or its decimal separator when the custom decimal
/// separator takes the thousands separator's character, so the two never coincide.
QChar ThousandsBeside(QChar decimal)
{
    return decimal == FormatSettings.ThousandSeparator ? FormatSettings.DecimalSeparator
                                                       : FormatSettings.ThousandSeparator;
}

bool IsNumberChar(QChar c, QChar decimal)
{
    return c.isDigit() || c == u'+' || c == u'-' || c == decimal || c == FormatSettings.DecimalSeparator ||
           c == FormatSettings.ThousandSeparator;
}

} // namespace

/// The edit's unit texts and decimal separator, in the process-wide settings for one call.
class TOrvDMSEdit::TFormatScope {
public:
    explicit TFormatScope(const TOrvDMSEdit& edit)
        : fDegrees(DegreesSuffix, edit.fSuffixDegrees), fMinutes(MinutesSuffix, edit.fSuffixMins),
          fSeconds(SecondsSuffix, edit.fSuffixSecs),
          fSeparators(edit.fCustomSeparators, ThousandsBeside(edit.fCustomDecimal), edit.fCustomDecimal)
    {
    }

private:
    TOrvScopedValue<QString> fDegrees;
    TOrvScopedValue<QString> fMinutes;
    TOrvScopedValue<QString> fSeconds;
    TOrvSeparatorScope fSeparators;
};

TOrvDMSEdit::TOrvDMSEdit(QWidget* parent)
    : TOrvDisplayedValueT(parent), fCustomDecimal(FormatSettings.DecimalSeparator)
{
    {
        // The string table's unit texts, without disturbing the ones in force.
        const TOrvScopedValue degrees(DegreesSuffix);
        const TOrvScopedValue minutes(MinutesSuffix);
        const TOrvScopedValue seconds(SecondsSuffix);
        LoadAngleUnitTexts();
        fDefaultSuffixes[0] = DegreesSuffix;
        fDefaultSuffixes[1] = MinutesSuffix;
        fDefaultSuffixes[2] = SecondsSuffix;
    }
    fSuffixDegrees = fDefaultSuffixes[0];
    fSuffixMins = fDefaultSuffixes[1];
    fSuffixSecs = fDefaultSuffixes[2];
    DoDisplay();
}

void TOrvDMSEdit::SetAsDegrees(double value)
{
    if (!WithinRange(value))
        return;
    if (Extended(value) == fDegrees && !Null())
        return;
    fDegrees = value;
    SetNull(false);
    DoDisplay();
}

void TOrvDMSEdit::SetDMSType(TOrvDMSType value)
{
    if (value == fDMSType || value < ddFloat || value > ddD)
        return;
    const double angle = AsDegrees();
    fDMSType = value;
    SetNull(false);
    fDegrees = angle;
    DoDisplay();
}

void TOrvDMSEdit::SetDecimalPlaces(int value)
{
    Update(fDecimalPlaces, uint8_t(std::clamp(value, 0, 255)));
}

void TOrvDMSEdit::SetDecimalPlacesFloat(int value)
{
    Update(fDecimalPlacesFloat, uint8_t(std::clamp(value, 0, 255)));
}

bool TOrvDMSEdit::ValidSuffix(const QString& value) const
{
    return std::none_of(value.begin(), value.end(), [this](QChar c) { return IsNumberChar(c, fCustomDecimal); });
}

void TOrvDMSEdit::SetSuffix(QString& field, const QString& value)
{
    if (ValidSuffix(value))
        Update(field, value);
}

void TOrvDMSEdit::SetCustomDecimal(QChar value)
{
    static const QString kTaken = QStringLiteral("+-()/:'\"\u00B0");
    if (value.isNull() || value.isDigit() || value.isLetter() || value.isSpace() || kTaken.contains(value) ||
        !value.isPrint())
        return;
    for (const QString* suffix : {&fSuffixDegrees, &fSuffixMins, &fSuffixSecs})
        if (suffix->contains(value))
            return;
    Update(fCustomDecimal, value);
}

void TOrvDMSEdit::SetFullAccuracy(bool value)
{
    if (!AssignChanged(fFullAccuracy, value))
        return;
    if (!value)
        ConvertText();
    DoDisplay();
}

void TOrvDMSEdit::AddDegrees(Extended value)
{
    const Extended angle = fDegrees + value;
    if (!WithinRange(angle))
        return;
    fDegrees = angle;
    DoDisplay();
}

QString TOrvDMSEdit::FormatAngle(Extended degrees) const
{
    if (BlanksZero() && FloatIsZero(degrees))
        return QString();
    const TFormatScope scope(*this);
    const TOrvScopedValue blank(GlobalBlankWhenZero, false);
    const bool lastIsSeconds = fDMSType == ddDMS || fDMSType == ddDM;
    // A part without a unit text needs the space to stay apart from the next one.
    const bool spaced = fSpaceUnits || (fDMSType == ddDMS && (fSuffixDegrees.isEmpty() || fSuffixMins.isEmpty())) ||
                        (fDMSType == ddDM && fSuffixDegrees.isEmpty());
    return DegreesToDMSText(fDMSType, lastIsSeconds ? fDecimalPlaces : fDecimalPlacesFloat, fTrimTrailingZeroes,
                            fLeadingZeroes, spaced, degrees);
}

Extended TOrvDMSEdit::ReadAngle(const QString& text) const
{
    Extended angle = 0;
    {
        const TFormatScope scope(*this);
        angle = DMSTextToDegrees(text);
    }
    if (!WithinRange(angle))
        RaiseMathError(emmAngleTooLarge);
    return angle;
}

void TOrvDMSEdit::ConvertText()
{
    if (Displaying())
        return;
    const QString text = GetText();
    if (Null() || (text.isEmpty() && BlanksZero())) {
        fDegrees = 0;
        return;
    }
    try {
        const Extended angle = fFullAccuracy && FormatAngle(fDegrees) == text ? fDegrees : ReadAngle(text);
        // The held angle takes the precision of AsDegrees.
        fDegrees = double(angle);
    } catch (const std::exception&) {
        // Half-typed text leaves the angle as it was; leaving the edit reports it.
        if (CheckForErrors())
            throw;
    }
}

void TOrvDMSEdit::DoDisplay()
{
    if (Null()) {
        TOrvDisplayedValueT::DoDisplay();
        return;
    }
    const QString shown = FormatAngle(fDegrees);
    // Without FullAccuracy the angle is the one its text shows.
    if (!fFullAccuracy && !shown.isEmpty()) {
        try {
            fDegrees = double(ReadAngle(shown));
        } catch (const std::exception&) {
            // A text the edit wrote reads back; should it not, the angle stays as held.
        }
    }
    ShowText(shown);
}

} // namespace orv
