#pragma once

#include <orvkit/core/OrvkitExport.h>

#include <orvkit/core/OrvkitEvent.h>

#include <orvkit/core/OrvkitComplex.h>
#include <orvkit/edits/OrvkitFloatEdit.h>
#include <orvkit/framework/OrvkitPanels.h>
#include <orvkit/framework/OrvkitValueNotifier.h>

#include <QLabel>

ORVKIT_EXPORT_BEGIN
namespace orv {

inline namespace ComplexEditEnums {
Q_NAMESPACE

/// What the two edits of a complex edit show: real and imaginary part, or modulus and
/// angle (radians).
enum TOrvComplexType { ectXY, ectPolar };
Q_ENUM_NS(TOrvComplexType)
} // namespace ComplexEditEnums

/// A part of a composite edit changed: 0 the first edit, 1 the second.
using TOrvPartChangeEvent = TOrvEvent<void(QObject* sender, uint32_t elementNo)>;

/// A complex number as a pair of float edits between brackets: ( 1.5000 , 2.0000 ). The
/// value is kept by the panel; the edits show it by ComplexDisplay. The value follows an
/// edit only when the user changed its text and leaves it (not null): tabbing through
/// changes nothing, and in the polar form the part not typed keeps its full precision.
class TOrvComplexEdit : public TOrvCustomBtnPanel {
    Q_OBJECT
    Q_PROPERTY(orv::TOrvComplex AsComplex READ AsComplex WRITE SetAsComplex NOTIFY complexChanged USER true STORED false)
    Q_PROPERTY(orv::ComplexEditEnums::TOrvComplexType ComplexDisplay READ ComplexDisplay WRITE SetComplexDisplay)
    Q_PROPERTY(double RealPortion READ RealPortion WRITE WriteRealPortion)
    Q_PROPERTY(double ImaginaryPortion READ ImaginaryPortion WRITE WriteImaginaryPortion)
    Q_PROPERTY(double AbsoluteValue READ AbsoluteValue WRITE WriteAbsoluteValue STORED false)
    Q_PROPERTY(double Amplitude READ Amplitude WRITE WriteAmplitude STORED false)
    Q_PROPERTY(int DecimalPlaces READ DecimalPlaces WRITE SetDecimalPlaces)
    Q_PROPERTY(bool ShowBrackets READ ShowBrackets WRITE SetShowBrackets)
    Q_PROPERTY(bool FullAccuracy READ FullAccuracy WRITE SetFullAccuracy)
    Q_PROPERTY(bool FullAccuracyEdit READ FullAccuracyEdit WRITE SetFullAccuracyEdit)
    Q_PROPERTY(bool TrimTrailingZeroes READ TrimTrailingZeroes WRITE SetTrimTrailingZeroes)
    Q_PROPERTY(bool AutoSize READ AutoSize WRITE SetAutoSize)
    Q_PROPERTY(orv::EditEnums::TAlignment Alignment READ Alignment WRITE SetAlignment)
    Q_PROPERTY(bool ReadOnly READ ReadOnly WRITE SetReadOnly)
    Q_PROPERTY(bool TabStop READ TabStop WRITE SetTabStop)
    Q_PROPERTY(bool Enabled READ Enabled WRITE SetEnabled)
    Q_PROPERTY(bool Null READ Null WRITE SetNull NOTIFY nullChanged)
    Q_PROPERTY(bool BlankWhenZero READ BlankWhenZero WRITE SetBlankWhenZero)
    Q_PROPERTY(bool BlankWhenNull READ BlankWhenNull WRITE SetBlankWhenNull)
    Q_PROPERTY(bool BlankIsNull READ BlankIsNull WRITE SetBlankIsNull)
    Q_PROPERTY(bool AllowKbdNull READ AllowKbdNull WRITE SetAllowKbdNull)
    Q_PROPERTY(bool AutoSelect READ AutoSelect WRITE SetAutoSelect)
    Q_PROPERTY(bool AutoSelectClick READ AutoSelectClick WRITE SetAutoSelectClick)
    Q_PROPERTY(QString NullStr READ NullStr WRITE SetNullStr)
    Q_PROPERTY(bool StoreValue READ StoreValue WRITE SetStoreValue)
public:
    explicit TOrvComplexEdit(QWidget* parent = nullptr);
    ~TOrvComplexEdit() override;

    TOrvFloatEdit* RealEdit() const { return fRealEdit; }
    TOrvFloatEdit* ImaginaryEdit() const { return fImaginaryEdit; }
    QLabel* LeftBracketLabel() const { return fLeftBracket; }
    QLabel* CommaLabel() const { return fComma; }
    QLabel* RightBracketLabel() const { return fRightBracket; }

    TOrvComplexType ComplexDisplay() const { return fComplexDisplay; }
    void SetComplexDisplay(TOrvComplexType value);
    // The value and its parts; setters ignore a value that is not finite.
    const TOrvComplex& AsComplex() const { return fValue; }
    void SetAsComplex(const TOrvComplex& value);
    Extended RealPortion() const { return fValue.Real; }
    void SetRealPortion(Extended value);
    Extended ImaginaryPortion() const { return fValue.Imaginary; }
    void SetImaginaryPortion(Extended value);
    /// The modulus; setting keeps the angle.
    Extended AbsoluteValue() const { return ComplexAbs(fValue); }
    void SetAbsoluteValue(Extended value);
    /// The angle; setting keeps the modulus. "Angle Magnitude Too Large" from 2^63 on.
    Extended Amplitude() const { return ComplexArg(fValue); }
    void SetAmplitude(Extended value);

    int DecimalPlaces() const { return fRealEdit->DecimalPlaces(); }
    void SetDecimalPlaces(int value);
    bool ShowBrackets() const { return fShowBrackets; }
    void SetShowBrackets(bool value);
    bool FullAccuracy() const { return fRealEdit->FullAccuracy(); }
    void SetFullAccuracy(bool value);
    bool FullAccuracyEdit() const { return fRealEdit->FullAccuracyEdit(); }
    void SetFullAccuracyEdit(bool value);
    bool TrimTrailingZeroes() const { return fRealEdit->TrimTrailingZeroes(); }
    void SetTrimTrailingZeroes(bool value);
    bool AutoSize() const { return fAutoSize; }
    void SetAutoSize(bool value);
    TAlignment Alignment() const { return fRealEdit->Alignment(); }
    void SetAlignment(TAlignment value);
    bool ReadOnly() const { return fRealEdit->ReadOnly(); }
    void SetReadOnly(bool value);
    bool TabStop() const { return fRealEdit->TabStop(); }
    void SetTabStop(bool value);
    bool Enabled() const { return isEnabled(); }
    void SetEnabled(bool value) { setEnabled(value); }
    /// True while either edit is null; setting sets both.
    bool Null() const { return fNull; }
    void SetNull(bool value);
    bool BlankWhenZero() const { return fRealEdit->BlankWhenZero(); }
    void SetBlankWhenZero(bool value);
    bool BlankWhenNull() const { return fRealEdit->BlankWhenNull(); }
    void SetBlankWhenNull(bool value);
    bool BlankIsNull() const { return fRealEdit->BlankIsNull(); }
    void SetBlankIsNull(bool value);
    bool AllowKbdNull() const { return fRealEdit->AllowKbdNull(); }
    void SetAllowKbdNull(bool value);
    bool AutoSelect() const { return fRealEdit->AutoSelect(); }
    void SetAutoSelect(bool value);
    bool AutoSelectClick() const { return fRealEdit->AutoSelectClick(); }
    void SetAutoSelectClick(bool value);
    const QString& NullStr() const { return fRealEdit->NullStr(); }
    void SetNullStr(const QString& value);
    bool StoreValue() const { return fStoreValue; }
    void SetStoreValue(bool value) { fStoreValue = value; }

    // The colour set is the real edit's; the imaginary edit follows it.
    TOrvEditColorSet* ColorSet() const override { return &fRealEdit->ColorSet(); }
    void SetColorSet(const TOrvEditColorSet& value) override { fRealEdit->ColorSet().Assign(value); }
    void SetUICtrl(TOrvUICtrl* value) override;
    void SetUIUsage(TOrvUIUsageTypes value) override;
    void Redraw() override;
    void Display() override { ShowValue(); }

    // Arithmetic on the value; errors reach the caller with the value unchanged
    // ("Complex Division by Zero", overflow).
    void Add(const TOrvComplex& w);
    void Subtract(const TOrvComplex& w);
    void Multiply(const TOrvComplex& w);
    void Divide(const TOrvComplex& w);
    void Conjugate();
    void Zero() { SetAsComplex({0, 0}); }
    void Unity() { SetAsComplex({1, 0}); }
    void ImaginaryUnit() { SetAsComplex({0, 1}); }
    QString XYStr() const { return ComplexToXYText(fValue, uint8_t(DecimalPlaces())); }
    QString PairStr() const { return ComplexToPairText(fValue, uint8_t(DecimalPlaces())); }
    QString PolarPairStr() const { return ComplexToPolarPairText(fValue, uint8_t(DecimalPlaces())); }
    /// Empties both edits; the value stays.
    void Clear() override;
    /// Either edit has the focus.
    bool Focused() const { return fRealEdit->hasFocus() || fImaginaryEdit->hasFocus(); }

    /// ElementNo 0 when the first edit changed, 1 the second.
    TOrvPartChangeEvent OnChange;
    TNotifyEvent OnNull;
    TOrvSpecialColorEvent OnSpecialColor;
    TNotifyEvent OnClick;
    TNotifyEvent OnDblClick;

signals:
    /// Right after OnChange, with the edit that changed.
    void changed(uint elementNo);
    /// AsComplex changed, by the user or by code.
    void complexChanged(orv::TOrvComplex value);
    /// Right after OnNullChange.
    void nullChanged(bool null);
    /// Right after OnClick.
    void clicked();

protected:
    void resizeEvent(QResizeEvent* e) override;
    void PanelFontChanged() override;
    void connectNotify(const QMetaMethod& signal) override;

private:
    void Connect(TOrvFloatEdit* edit, uint32_t elementNo);
    /// Stores a new value (not null any more) and shows it.
    void Store(const TOrvComplex& value);
    void ShowValue();
    /// The user left edit `elementNo` after changing its text.
    void ReadBack(uint32_t elementNo);
    void ChildNullChanged();
    void Layout();
    template <typename F>
    void ForBoth(F&& f)
    {
        f(*fRealEdit);
        f(*fImaginaryEdit);
    }
    // The property writes, which never raise.
    void WriteRealPortion(double value);
    void WriteImaginaryPortion(double value);
    void WriteAbsoluteValue(double value);
    void WriteAmplitude(double value);

    TOrvFloatEdit* fRealEdit;
    TOrvFloatEdit* fImaginaryEdit;
    QLabel* fLeftBracket;
    QLabel* fComma;
    QLabel* fRightBracket;
    TOrvComplex fValue;
    TOrvComplexType fComplexDisplay = ectXY;
    bool fTyped[2] = {false, false};
    bool fShowing = false;
    bool fShowBrackets = true;
    bool fAutoSize = true;
    bool fNull = false;
    bool fSettingNull = false;
    bool fStoreValue = true;
    TOrvValueNotifier fValueNotifier;
};

} // namespace orv
ORVKIT_EXPORT_END
