#pragma once

#include <orvkit/core/OrvkitExport.h>

#include <orvkit/calculators/OrvkitCalcFormBase.h>

#include <memory>

ORVKIT_EXPORT_BEGIN
namespace orv {

class IOrvProgCalcEngine;
class TOrvComboBox;

/// The programmer's calculator window: integers of 8 to 64 bits in four bases, with logic,
/// shift and rotate keys. Choosing a base enables the digit keys of that base; the keyboard
/// reaches every digit key, enabled or not, and the engine ignores digits its base lacks.
class TOrvProgCalcForm : public TOrvCalcFormBase {
    Q_OBJECT
public:
    explicit TOrvProgCalcForm(QWidget* parent = nullptr);
    /// Updates ProgCalcMemory unless cancelled.
    ~TOrvProgCalcForm() override;

    IOrvProgCalcEngine& CalcEngine() const { return *fCalcEngine; }
    TOrvComboBox* BaseCombo() const { return fBaseCombo; }
    TOrvComboBox* BitsCombo() const { return fBitsCombo; }

    bool ShowsError() const override;
    void UpdateLanguage() override;
    /// Both displays from the engine.
    void RefreshDisplays();
    /// What choosing a base in BaseCombo does: the engine's base, then the digit keys.
    void BaseComboChange();
    void BitsComboChange();

protected:
    void Run(TOrvCalcOp op) override;
    void showEvent(QShowEvent* event) override;

private:
    void EnableDigits(int base);

    std::shared_ptr<IOrvProgCalcEngine> fCalcEngine;
    TOrvComboBox* fBaseCombo = nullptr;
    TOrvComboBox* fBitsCombo = nullptr;
};

} // namespace orv
ORVKIT_EXPORT_END
