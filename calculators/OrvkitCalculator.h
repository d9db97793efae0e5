#pragma once

#include <orvkit/core/OrvkitExport.h>

#include <orvkit/calculators/OrvkitCalcDialogs.h>
#include <orvkit/calculators/OrvkitCalcForm.h>
#include <orvkit/calculators/OrvkitCustomCalculator.h>

ORVKIT_EXPORT_BEGIN
namespace orv {

/// Opens the standard calculator window with chosen settings and takes the result back.
class TOrvCalculator : public TOrvCustomCalculator {
    Q_OBJECT
    Q_PROPERTY(bool ShowThousandsSeparators READ ShowThousandsSeparators WRITE SetShowThousandsSeparators)
    Q_PROPERTY(bool LakhFormatting READ LakhFormatting WRITE SetLakhFormatting)
    Q_PROPERTY(bool SmallCalc READ SmallCalc WRITE SetSmallCalc)
public:
    explicit TOrvCalculator(QObject* owner = nullptr);
    ~TOrvCalculator() override;

    bool ShowThousandsSeparators() const { return fShowThousandsSeparators; }
    void SetShowThousandsSeparators(bool value) { fShowThousandsSeparators = value; }
    bool LakhFormatting() const { return fLakhFormatting; }
    void SetLakhFormatting(bool value) { fLakhFormatting = value; }
    bool SmallCalc() const { return fSmallCalc; }
    void SetSmallCalc(bool value) { fSmallCalc = value; }

    TOrvCalcEngine& CalcEngine() override;

    /// Called with the configured window just before it is shown.
    std::function<void(QObject* sender, TOrvCalcForm& form)> OnStartCalculator;

protected:
    bool RunWindow() override;
    void LoadKeys(TOrvStoreCtrl& store) override;
    void SaveKeys(TOrvStoreCtrl& store) override;

private:
    void Configure(IOrvCalcEngine& engine) const;

    bool fShowThousandsSeparators = true;
    bool fLakhFormatting = false;
    bool fSmallCalc = false;
    bool fStayOnTop = false; // kept in the store as "Stay On Top"
};

} // namespace orv
ORVKIT_EXPORT_END
