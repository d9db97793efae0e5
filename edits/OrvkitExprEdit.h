#pragma once

#include <orvkit/core/OrvkitExport.h>

#include <orvkit/core/OrvkitGlobals.h>
#include <orvkit/framework/OrvkitEdit.h>

ORVKIT_EXPORT_BEGIN
namespace orv {

inline namespace ExprEditEnums {
Q_NAMESPACE
/// What an expression edit shows: the value or the expression text.
enum TOrvExpressionDisplay { eedFloat, eedExpr };
Q_ENUM_NS(TOrvExpressionDisplay)
/// Which evaluator reads the expression: the simple or the advanced level.
enum TOrvExpressionType { eetSimple, eetAdvanced };
Q_ENUM_NS(TOrvExpressionType)
} // namespace ExprEditEnums

/// The value of an expression text at an evaluator level (advanced in radians). Never
/// raises: text the evaluator cannot compute gives what it ends with, 0 after an error.
Extended EvaluateExpressionText(const QString& text, TOrvExpressionType type);

/// A text for `value` that the evaluator at `type` reads back as `value` where 18
/// significant digits hold it: plain decimals, or the exponent form where only the
/// advanced level reads it.
QString ExpressionTextOf(Extended value, TOrvExpressionType type);

/// An edit whose text is an arithmetic expression: it keeps the expression and its value,
/// evaluates the expression whenever it reads its text, and shows the value or the
/// expression. Bad text never raises; it evaluates to 0. A text equal to a non-empty null
/// string (any letter case) makes the edit null. While the text is the one shown for the value,
/// reading keeps the value and the expression as they are.
class TOrvExpressEdit : public TOrvBaseEdit {
    Q_OBJECT
    Q_PROPERTY(double AsFloat READ AsFloat WRITE SetAsFloat NOTIFY valueChanged USER true STORED false)
    Q_PROPERTY(QString AsExpression READ AsExpression WRITE SetAsExpression)
    Q_PROPERTY(int DecimalPlaces READ DecimalPlaces WRITE SetDecimalPlaces)
    Q_PROPERTY(bool TrimTrailingZeroes READ TrimTrailingZeroes WRITE SetTrimTrailingZeroes)
    Q_PROPERTY(orv::ExprEditEnums::TOrvExpressionDisplay ExpressionDisplay READ ExpressionDisplay WRITE SetExpressionDisplay)
    Q_PROPERTY(orv::ExprEditEnums::TOrvExpressionType ExpressionType READ ExpressionType WRITE SetExpressionType)
    Q_PROPERTY(bool BlankWhenZero READ BlankWhenZero WRITE SetBlankWhenZero)
    Q_PROPERTY(double BoundLower READ BoundLower WRITE SetBoundLower)
    Q_PROPERTY(double BoundUpper READ BoundUpper WRITE SetBoundUpper)
    Q_PROPERTY(bool BoundsEnabled READ BoundsEnabled WRITE SetBoundsEnabled)
public:
    explicit TOrvExpressEdit(QWidget* parent = nullptr);

    /// The value; reading converts the text first.
    Extended AsFloat();
    /// A finite value other than the current one (or any while null) is stored, the
    /// expression becomes its text, and the edit leaves the null state. Infinities and
    /// NaN are ignored.
    void SetAsFloat(Extended value);
    const QString& AsExpression() const { return fExpression; }
    /// A different text (or any while null) is stored, evaluated and shown.
    void SetAsExpression(const QString& value);

    uint8_t DecimalPlaces() const { return fDecimalPlaces; }
    void SetDecimalPlaces(int value);
    bool TrimTrailingZeroes() const { return fTrimTrailingZeroes; }
    void SetTrimTrailingZeroes(bool value);
    TOrvExpressionDisplay ExpressionDisplay() const { return fExpressionDisplay; }
    void SetExpressionDisplay(TOrvExpressionDisplay value);
    /// A change evaluates the stored expression again.
    TOrvExpressionType ExpressionType() const { return fExpressionType; }
    void SetExpressionType(TOrvExpressionType value);
    void SetBlankWhenZero(bool value) override;
    Extended BoundLower() const { return fBoundLower; }
    void SetBoundLower(Extended value) { fBoundLower = value; }
    Extended BoundUpper() const { return fBoundUpper; }
    void SetBoundUpper(Extended value) { fBoundUpper = value; }

signals:
    /// The value changed, by typing or by code (see TOrvBaseEdit).
    void valueChanged(double value);

protected:
    void ConvertText() override;
    void DoDisplay() override;
    void ValidateBounds() override;

private:
    /// Evaluates the stored expression into the value; true when it is the null string.
    bool Evaluate();

    QString fExpression = QStringLiteral("0");
    Extended fValue = 0;
    Extended fBoundLower = 0;
    Extended fBoundUpper = 0;
    uint8_t fDecimalPlaces = 4;
    bool fTrimTrailingZeroes = false;
    TOrvExpressionDisplay fExpressionDisplay = eedFloat;
    TOrvExpressionType fExpressionType = eetSimple;
};

} // namespace orv
ORVKIT_EXPORT_END
