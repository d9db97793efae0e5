#pragma once

#include <orvkit/core/OrvkitExport.h>

#include <orvkit/calculators/OrvkitCustomCalcForm.h>

ORVKIT_EXPORT_BEGIN
namespace orv {

/// The standard calculator window: six columns of buttons, with function buttons or, in
/// its small layout, without them. F10 leaves it as Exit does.
class TOrvCalcForm : public TOrvCustomCalcForm {
    Q_OBJECT
public:
    explicit TOrvCalcForm(QWidget* parent = nullptr);

    bool HideFnBtns() const { return fHideFnBtns; }
    /// The small layout without the function buttons.
    void SetHideFnBtns(bool value);
    bool IsStayOnTop() const { return fStayOnTop; }
    /// Keeps the window above all others.
    void StayOnTop(bool value);
    void RedrawCalc() override;
    /// How many times the window was laid out.
    int RedrawCount() const { return fRedrawCount; }

protected:
    void showEvent(QShowEvent* event) override;

private:
    void ApplyStayOnTop();

    bool fHideFnBtns = false;
    bool fStayOnTop = false;
    int fRedrawCount = 0;
};

} // namespace orv
ORVKIT_EXPORT_END
