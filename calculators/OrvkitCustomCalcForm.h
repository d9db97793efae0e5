#pragma once

#include <orvkit/core/OrvkitExport.h>

#include <orvkit/calculators/OrvkitCalcFormBase.h>

#include <memory>

ORVKIT_EXPORT_BEGIN
namespace orv {

class IOrvCalcEngine;
class TOrvPosSpinEdit;

/// What the standard and scientific windows share: a TOrvCalcEngine behind the buttons,
/// the decimal-places spin edit, and the angle mode and memory handed to the unit settings
/// when the window goes without Cancel.
class TOrvCustomCalcForm : public TOrvCalcFormBase {
    Q_OBJECT
    Q_PROPERTY(bool FlatSpin READ FlatSpin WRITE SetFlatSpin)
public:
    /// Updates CalcRadians and CalcMemory unless cancelled.
    ~TOrvCustomCalcForm() override;

    IOrvCalcEngine& CalcEngine() const { return *fCalcEngine; }
    TOrvPosSpinEdit* DPSpin() const { return fDPSpin; }

    bool FlatSpin() const;
    /// Flat and FlatBtns of the spin edit's colour set.
    void SetFlatSpin(bool value);

    void SetFontName(const QString& fontName) override;
    void SetCalcFlat(bool value) override;
    bool ShowsError() const override;
    void UpdateLanguage() override;

    /// Both displays and the angle button from the engine.
    void RefreshDisplays();
    /// Lays out the window.
    virtual void RedrawCalc() = 0;

protected:
    TOrvCustomCalcForm(QWidget* parent, TOrvCalcKind kind);
    /// The part of FormCreate after the buttons exist.
    void CreateEngine(bool listenToDecimals);
    void Run(TOrvCalcOp op) override;
    /// Puts the tool row at `toolTop`, the function rows from `functionTop` and the digit
    /// rows from `digitTop`, h apart.
    void PlaceRows(int toolTop, int functionTop, int digitTop, int h);

private:
    void DPSpinChange();

    std::shared_ptr<IOrvCalcEngine> fCalcEngine;
    TOrvPosSpinEdit* fDPSpin = nullptr;
};

} // namespace orv
ORVKIT_EXPORT_END
