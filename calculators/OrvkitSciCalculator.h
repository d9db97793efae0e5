/*
 * Declares the scientific calculator component. It adds a scientific-notation range to the custom
 * calculator: a SciRange flag and SciMin and SciMax limits, kept as Extended. Qt properties reach
 * the limits through double accessors. A start hook receives the prepared form before it shows.
 */
#pragma once

#include <orvkit/core/OrvkitExport.h>

#include <orvkit/calculators/OrvkitCalcDialogs.h>
#include <orvkit/calculators/OrvkitCustomCalculator.h>
#include <orvkit/calculators/OrvkitSciCalcForm.h>

ORVKIT_EXPORT_BEGIN
namespace orv {

/// Opens the scientific calculator window with chosen settings and takes the result back.
class TOrvSciCalculator : public TOrvCustomCalculator {
    Q_OBJECT
    Q_PROPERTY(bool SciRange READ SciRange WRITE SetSciRange)
    Q_PROPERTY(double SciMin READ SciMinAsDouble WRITE SetSciMinAsDouble)
    Q_PROPERTY(double SciMax READ SciMaxAsDouble WRITE SetSciMaxAsDouble)
    Q_PROPERTY(bool OverrideSciRange READ OverrideSciRange WRITE SetOverrideSciRange)
public:
    explicit TOrvSciCalculator(QObject* owner = nullptr);
    ~TOrvSciCalculator() override;

    bool SciRange() const { return fSciRange; }
    void SetSciRange(bool value) { fSciRange = value; }
    Extended SciMin() const { return fSciMin; }
    /// Kept unchanged when within the float tolerance of the current value.
    void SetSciMin(Extended value);
    Extended SciMax() const { return fSciMax; }
    void SetSciMax(Extended value);
    /// Kept for the calculator edits; nothing here reads it.
    bool OverrideSciRange() const { return fOverrideSciRange; }
    void SetOverrideSciRange(bool value) { fOverrideSciRange = value; }

    // Qt properties cannot carry Extended, so the property reads a value narrowed to double. Its
    // setter goes through SetSciMin, and the tolerance check there keeps the stored value when the
    // round trip changed only the last digits.
    double SciMinAsDouble() const { return static_cast<double>(fSciMin); }
    void SetSciMinAsDouble(double value) { SetSciMin(value); }
    double SciMaxAsDouble() const { return static_cast<double>(fSciMax); }
    void SetSciMaxAsDouble(double value) { SetSciMax(value); }

    TOrvCalcEngine& CalcEngine() override;

    // Called by RunWindow with this component as sender, after the form has its settings, font,
    // spin and dressing, and just before it shows.
    std::function<void(QObject* sender, TOrvSciCalcForm& form)> OnStartCalculator;

protected:
    bool RunWindow() override;
    void LoadKeys(TOrvStoreCtrl& store) override;
    void SaveKeys(TOrvStoreCtrl& store) override;

private:
    bool fSciRange = false;
    // The default limits, 0.0001 and 1000000, are the range outside which the form shows
    // scientific notation.
    Extended fSciMin = 0.0001L;
    Extended fSciMax = 1000000.0L;
    bool fOverrideSciRange = false;
};

} // namespace orv
ORVKIT_EXPORT_END
