#pragma once

#include <orvkit/core/OrvkitExport.h>

#include <orvkit/core/OrvkitFractions.h>
#include <orvkit/edits/OrvkitNumEdit.h>
#include <orvkit/framework/OrvkitComponent.h>

#include <QString>
#include <cstdint>

ORVKIT_EXPORT_BEGIN
namespace orv {

inline namespace FractEditEnums {
Q_NAMESPACE

/// What the mixed-fraction edit shows: its expression, or its float value.
enum TOrvFractionDisplay { eftExpr, eftFloat };
Q_ENUM_NS(TOrvFractionDisplay)
} // namespace FractEditEnums

/// A single-line edit for a mixed fraction such as 2 3/4. It keeps three forms of one value
/// in step: the expression text, the float value and the mixed fraction. Typed text is a
/// fraction, or a decimal number when it holds the decimal separator, which becomes a
/// fraction of DecimalsFract digits. The getters read the text first; text that cannot be
/// read leaves the value as it was and is reported when the edit is left.
class TOrvFractEdit : public TOrvDisplayedValueT<TOrvBaseEdit> {
    Q_OBJECT
    Q_PROPERTY(double AsFloat READ AsFloat WRITE SetAsFloat NOTIFY valueChanged USER true)
    Q_PROPERTY(QString AsExpr READ AsExpr WRITE WriteAsExpr)
    Q_PROPERTY(orv::FractEditEnums::TOrvFractionDisplay FractionDisplay READ FractionDisplay WRITE SetFractionDisplay)
    Q_PROPERTY(int DecimalPlaces READ DecimalPlaces WRITE SetDecimalPlaces)
    Q_PROPERTY(int DecimalsFract READ DecimalsFract WRITE SetDecimalsFract)
    Q_PROPERTY(bool TrimTrailingZeroes READ TrimTrailingZeroes WRITE SetTrimTrailingZeroes)
    Q_PROPERTY(bool FullAccuracy READ FullAccuracy WRITE SetFullAccuracy)
    Q_PROPERTY(bool AllowNegInput READ AllowNegInput WRITE SetAllowNegInput)
    Q_PROPERTY(bool BlankWhenZero READ BlankWhenZero WRITE SetBlankWhenZero)
    Q_PROPERTY(double BoundLower READ BoundLower WRITE SetBoundLower)
    Q_PROPERTY(double BoundUpper READ BoundUpper WRITE SetBoundUpper)
    Q_PROPERTY(bool BoundsEnabled READ BoundsEnabled WRITE SetBoundsEnabled)
public:
    explicit TOrvFractEdit(QWidget* parent = nullptr);

    /// The float value. Setting takes the fraction of DecimalsFract digits; a value without
    /// a mixed fraction (not finite, or a whole part beyond 32 bits) is ignored.
    Extended AsFloat();
    void SetAsFloat(Extended value);
    /// The expression, in the form MixedToText writes. Setting reads the text as typed text
    /// is read and raises as ReadFractText does, leaving the value as it was.
    QString AsExpr();
    void SetAsExpr(const QString& value);
    /// The same for writes through Qt's property system, which never raise.
    void WriteAsExpr(const QString& value) { WriteFromQt(*this, "AsExpr", [&] { SetAsExpr(value); }); }
    /// The mixed fraction. Setting compares exactly (MixedDiffer); a zero denominator raises
    /// "Denominator cannot be 0".
    TOrvMixedFraction AsFraction();
    void SetAsFraction(const TOrvMixedFraction& value);

    TOrvFractionDisplay FractionDisplay() const { return fFractionDisplay; }
    void SetFractionDisplay(TOrvFractionDisplay value);
    /// Decimals of the float display and of bound messages.
    uint8_t DecimalPlaces() const { return fDecimalPlaces; }
    void SetDecimalPlaces(int value);
    /// Digits of the fraction a float becomes (at most 9 count); changing it derives the
    /// fraction from the float again.
    uint8_t DecimalsFract() const { return fDecimalsFract; }
    void SetDecimalsFract(int value);
    bool TrimTrailingZeroes() const { return fTrimTrailingZeroes; }
    void SetTrimTrailingZeroes(bool value);
    /// Keeps the float while the text shows it unchanged (in the float display); switching
    /// it off reads the text again.
    bool FullAccuracy() const { return fFullAccuracy; }
    void SetFullAccuracy(bool value);
    bool AllowNegInput() const { return fAllowNegInput; }
    void SetAllowNegInput(bool value) { fAllowNegInput = value; }
    /// Compared with the float value on exit; setting does not redisplay.
    Extended BoundLower() const { return fBoundLower; }
    void SetBoundLower(Extended value) { fBoundLower = value; }
    Extended BoundUpper() const { return fBoundUpper; }
    void SetBoundUpper(Extended value) { fBoundUpper = value; }

    // Arithmetic on the value, each through AsFraction; the routines' errors pass on.
    void Add(const TOrvMixedFraction& m);
    void Subtract(const TOrvMixedFraction& m);
    void Multiply(const TOrvMixedFraction& m);
    void Divide(const TOrvMixedFraction& m);
    /// Zero has no inverse: "Denominator cannot be 0".
    void Invert();
    void Reduce();

signals:
    /// AsFloat changed, by typing or by code (see TOrvBaseEdit).
    void valueChanged(double value);

protected:
    bool IsValidChar(QChar key) override;
    void ConvertText() override;
    void DoDisplay() override;
    void ValidateBounds() override;
    int ValueSign() const override;

private:
    /// The float as the float display writes it.
    QString FloatText(Extended value) const;
    /// Takes a new fraction and its float and expression; leaves the null state and shows it.
    void StoreForms(const TOrvMixedFraction& fraction, Extended value);

    QString fExpr = QStringLiteral("0");
    Extended fFloat = 0;
    TOrvMixedFraction fFraction;
    TOrvFractionDisplay fFractionDisplay = eftExpr;
    uint8_t fDecimalPlaces = 4;
    uint8_t fDecimalsFract = 9;
    bool fTrimTrailingZeroes = false;
    bool fFullAccuracy = true;
    bool fAllowNegInput = true;
    Extended fBoundLower = 0;
    Extended fBoundUpper = 0;
};

} // namespace orv
ORVKIT_EXPORT_END
