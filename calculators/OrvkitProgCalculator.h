/*
 * Declares the integer calculator component. Its value and memory are 64-bit integers, published
 * as qlonglong Qt properties, and Value is the user property with change notification. It owns a
 * programmer's engine and offers a hook that runs with the prepared window just before it shows.
 */
#pragma once

#include <orvkit/core/OrvkitExport.h>

#include <orvkit/calculators/OrvkitCalcComponent.h>
#include <orvkit/calculators/OrvkitProgCalcForm.h>

#include <memory>

ORVKIT_EXPORT_BEGIN
namespace orv {

class TOrvProgCalcEngine;

/// Opens the programmer's calculator window with chosen settings and takes the result back.
class TOrvProgCalculator : public TOrvCalcComponent {
    Q_OBJECT
    Q_PROPERTY(qlonglong Value READ ValueAsLongLong WRITE SetValueAsLongLong NOTIFY valueChanged USER true)
    Q_PROPERTY(qlonglong Memory READ MemoryAsLongLong WRITE SetMemoryAsLongLong)
public:
    explicit TOrvProgCalculator(QObject* owner = nullptr);
    ~TOrvProgCalculator() override;

    int64_t Value() const { return fValue; }
    void SetValue(int64_t value);
    int64_t Memory() const { return fMemory; }
    /// Also sets ProgCalcMemory.
    void SetMemory(int64_t value);
    qlonglong ValueAsLongLong() const { return fValue; }
    void SetValueAsLongLong(qlonglong value) { SetValue(value); }
    qlonglong MemoryAsLongLong() const { return fMemory; }
    void SetMemoryAsLongLong(qlonglong value) { SetMemory(value); }

    /// The component's own engine with Precedence, PrefixFunctions, Value and Memory.
    TOrvProgCalcEngine& CalcEngine();

    // RunWindow calls this, when set, with the component and the form after all settings are
    // applied and before the window shows.
    std::function<void(QObject* sender, TOrvProgCalcForm& form)> OnStartCalculator;

signals:
    void valueChanged(qlonglong value);

protected:
    bool RunWindow() override;
    void LoadKeys(TOrvStoreCtrl& store) override;
    void SaveKeys(TOrvStoreCtrl& store) override;

private:
    std::unique_ptr<TOrvProgCalcEngine> fEngine;
    int64_t fValue = 0;
    int64_t fMemory = 0;
};

} // namespace orv
ORVKIT_EXPORT_END
