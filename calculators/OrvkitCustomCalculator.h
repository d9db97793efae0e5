#pragma once

#include <orvkit/core/OrvkitExport.h>

#include <orvkit/calculators/OrvkitCalcComponent.h>

#include <algorithm>
#include <memory>

ORVKIT_EXPORT_BEGIN
namespace orv {

class IOrvCalcEngine;
class TOrvCalcEngine;
class TOrvCustomCalcForm;

/// What the standard and scientific calculator components share: the engine settings,
/// the value, memory and angle mode put into the window and taken back after Exit, and
/// the spin edit's settings.
class TOrvCustomCalculator : public TOrvCalcComponent {
    Q_OBJECT
    Q_PROPERTY(int DecimalPlaces READ DecimalPlaces WRITE SetDecimalPlaces)
    Q_PROPERTY(bool TrimTrailingZeroes READ TrimTrailingZeroes WRITE SetTrimTrailingZeroes)
    Q_PROPERTY(bool OperatorSameLine READ OperatorSameLine WRITE SetOperatorSameLine)
    Q_PROPERTY(bool BinaryPercent READ BinaryPercent WRITE SetBinaryPercent)
    Q_PROPERTY(bool OverrideDecimalPlaces READ OverrideDecimalPlaces WRITE SetOverrideDecimalPlaces)
    Q_PROPERTY(bool ReturnDecimalPlaces READ ReturnDecimalPlaces WRITE SetReturnDecimalPlaces)
    Q_PROPERTY(bool ReadOnlyDecimalPlaces READ ReadOnlyDecimalPlaces WRITE SetReadOnlyDecimalPlaces)
    Q_PROPERTY(double Value READ ValueAsDouble WRITE SetValueAsDouble NOTIFY valueChanged USER true)
    Q_PROPERTY(double Memory READ MemoryAsDouble WRITE SetMemoryAsDouble)
    Q_PROPERTY(bool Radians READ Radians WRITE SetRadians)
public:
    ~TOrvCustomCalculator() override;

    uint8_t DecimalPlaces() const { return fDecimalPlaces; }
    void SetDecimalPlaces(int value) { fDecimalPlaces = static_cast<uint8_t>(std::clamp(value, 0, 255)); }
    bool TrimTrailingZeroes() const { return fTrimTrailingZeroes; }
    void SetTrimTrailingZeroes(bool value) { fTrimTrailingZeroes = value; }
    bool OperatorSameLine() const { return fOperatorSameLine; }
    void SetOperatorSameLine(bool value) { fOperatorSameLine = value; }
    bool BinaryPercent() const { return fBinaryPercent; }
    void SetBinaryPercent(bool value) { fBinaryPercent = value; }
    bool OverrideDecimalPlaces() const { return fOverrideDecimalPlaces; }
    void SetOverrideDecimalPlaces(bool value) { fOverrideDecimalPlaces = value; }
    bool ReturnDecimalPlaces() const { return fReturnDecimalPlaces; }
    void SetReturnDecimalPlaces(bool value) { fReturnDecimalPlaces = value; }
    bool ReadOnlyDecimalPlaces() const { return fReadOnlyDecimalPlaces; }
    void SetReadOnlyDecimalPlaces(bool value) { fReadOnlyDecimalPlaces = value; }
    Extended Value() const { return fValue; }
    void SetValue(Extended value);
    Extended Memory() const { return fMemory; }
    /// Also sets CalcMemory.
    void SetMemory(Extended value);
    bool Radians() const { return fRadians; }
    void SetRadians(bool value) { fRadians = value; }

    double ValueAsDouble() const { return static_cast<double>(fValue); }
    void SetValueAsDouble(double value) { SetValue(value); }
    double MemoryAsDouble() const { return static_cast<double>(fMemory); }
    void SetMemoryAsDouble(double value) { SetMemory(value); }

    /// The component's own engine, configured from the properties on every read (Value
    /// is entered again, as if typed).
    virtual TOrvCalcEngine& CalcEngine() = 0;

signals:
    void valueChanged(double value);

protected:
    explicit TOrvCustomCalculator(QObject* owner);

    /// The spin edit's colours or UI control, its value and read-only switch, the displays.
    void PrepareSpin(TOrvCustomCalcForm& form) const;
    /// What both components take back after Exit.
    void CopyBack(TOrvCustomCalcForm& form);
    /// The keys both components keep, the common ones included.
    void LoadFloatKeys(TOrvStoreCtrl& store);
    void SaveFloatKeys(TOrvStoreCtrl& store);
    TOrvCalcEngine& OwnEngine() const { return *fEngine; }

private:
    std::unique_ptr<TOrvCalcEngine> fEngine;
    uint8_t fDecimalPlaces = 4;
    bool fTrimTrailingZeroes = false;
    bool fOperatorSameLine = false;
    bool fBinaryPercent = true;
    bool fOverrideDecimalPlaces = false;
    bool fReturnDecimalPlaces = false;
    bool fReadOnlyDecimalPlaces = false;
    Extended fValue = 0;
    Extended fMemory = 0;
    bool fRadians = true;
};

} // namespace orv
ORVKIT_EXPORT_END
