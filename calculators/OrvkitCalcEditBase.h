#pragma once

#include <orvkit/core/OrvkitExport.h>

#include <orvkit/core/OrvkitEvent.h>

#include <orvkit/calculators/OrvkitCustomCalculator.h>
#include <orvkit/core/OrvkitCurrency.h>
#include <orvkit/edits/OrvkitNumEditRules.h>
#include <orvkit/framework/OrvkitEditBtnPanel.h>
#include <orvkit/framework/OrvkitGlyphs.h>

#include <QPoint>
#include <QPointer>
#include <QRect>
#include <QSize>
#include <functional>
#include <memory>

ORVKIT_EXPORT_BEGIN
namespace orv {

/// A value handed to or taken from a calculator; the handler may change it.
using TOrvFloatEvent = TOrvEvent<void(QObject* sender, Extended& value)>;
/// Replaces the calculator: the handler computes the new value.
using TOrvCalcEvent = TOrvEvent<void(QObject* sender, Extended& value)>;

/// The top-left corner of a calculator window of `window` size opened below an edit whose
/// bottom-left corner is `below` (screen coordinates) on `screen`: above the edit when it
/// would pass the screen's bottom, moved left to end at the screen's right edge.
QPoint CalcPopupPosition(QPoint below, int editHeight, QSize window, const QRect& screen);

/// What the three calculator edits share: a value edit with a button that pops up a
/// calculator seeded with the edit's value and writes the result back when the user
/// leaves the calculator with Exit. The calculator is the attached component or, without
/// one, the class's dialog routine; OnPopupCalc replaces both. The button and the edit are
/// disabled while the calculator shows and get back the states they had before, on every
/// path out of the popup.
class TOrvCustomCalcEdit : public TOrvEditBtnPanel {
    Q_OBJECT
    Q_PROPERTY(double AsFloat READ PeekAsFloat WRITE WriteAsFloat NOTIFY valueChanged USER true)
    Q_PROPERTY(bool CalcCenter READ CalcCenter WRITE SetCalcCenter)
    Q_PROPERTY(QString CalcTitle READ CalcTitle WRITE SetCalcTitle)
    Q_PROPERTY(orv::GlyphEnums::TOrvCalcGlyphType CalcGlyphType READ CalcGlyphType WRITE SetCalcGlyphType)
    Q_PROPERTY(bool FlatCalc READ FlatCalc WRITE SetFlatCalc)
    Q_PROPERTY(bool AllowExpressions READ AllowExpressions WRITE SetAllowExpressions)
    Q_PROPERTY(bool ReadOnly READ ReadOnly WRITE SetReadOnly)
    Q_PROPERTY(bool Enabled READ Enabled WRITE SetEnabled)
    Q_PROPERTY(bool Null READ Null WRITE SetNull)
    Q_PROPERTY(int DecimalPlaces READ DecimalPlaces WRITE SetDecimalPlaces)
    Q_PROPERTY(bool AutoAdvance READ AutoAdvance WRITE SetAutoAdvance)
    Q_PROPERTY(bool PopupCancelled READ PopupCancelled STORED false)
public:
    ~TOrvCustomCalcEdit() override;

    TOrvPanelButton* CalcBtn() const { return fCalcBtn; }

    /// Focuses the control, then pops the calculator up with the control as the sender.
    /// What a step raises reaches the caller, after the states are restored.
    void DoPopup();

    /// The value of the inner edit; reading converts its text. Setting also copies the
    /// inner edit's null state.
    virtual Extended AsFloat() = 0;
    virtual void SetAsFloat(Extended value) = 0;
    virtual uint8_t DecimalPlaces() const = 0;
    virtual void SetDecimalPlaces(int value) = 0;
    /// The Qt property's reading and writing: a failure reads the last value and writes nothing.
    double PeekAsFloat();
    void WriteAsFloat(double value);

    bool CalcCenter() const { return fCalcCenter; }
    void SetCalcCenter(bool value) { fCalcCenter = value; }
    const QString& CalcTitle() const { return fCalcTitle; }
    void SetCalcTitle(const QString& value) { fCalcTitle = value; }
    /// Whether CalcTitle belongs in a stored layout: only when it is not the default text.
    /// (Qt 6 takes no function for STORED, so a layout writer asks these two.)
    bool StoreCalcTitle() const;
    /// Whether AsFloat belongs in a stored layout: only with StoreValue.
    bool ValueStored() const { return StoreValue(); }
    TOrvCalcGlyphType CalcGlyphType() const { return fCalcGlyphType; }
    void SetCalcGlyphType(TOrvCalcGlyphType value);
    bool FlatCalc() const { return fFlatCalc; }
    void SetFlatCalc(bool value) { fFlatCalc = value; }
    /// Texts read as expressions ("4+5" reads as 9); the inner edit takes every character.
    bool AllowExpressions() const { return fAllowExpressions; }
    void SetAllowExpressions(bool value);
    bool ReadOnly() const { return Edit()->ReadOnly(); }
    void SetReadOnly(bool value);
    bool Enabled() const { return Edit()->isEnabled(); }
    void SetEnabled(bool value);
    bool Null() const { return fNull; }
    void SetNull(bool value);
    bool PopupCancelled() const { return fPopupCancelled; }

    bool AutoAdvance() const { return Edit()->AutoAdvance(); }
    void SetAutoAdvance(bool value) { Edit()->SetAutoAdvance(value); }

    /// Puts the text in as typing would: a text that does not convert (an expression that
    /// gives no number) stays shown with the value as it was, and leaving reports it.
    void SetText(const QString& value) override;

    /// The attached component's picture when it has one, else the built-in one.
    void RedrawGlyph() override;

    TNotifyEvent OnCalcClick;
    TNotifyEvent OnCalcClickEnd;
    TOrvFloatEvent OnStartPopup;
    TOrvFloatEvent OnEndPopup;
    TOrvCalcEvent OnPopupCalc;
    TNotifyEvent OnNull;
    /// Asked by the inner edit, with the calculator edit as the sender.
    TOrvSpecialColorEvent OnSpecialColor;

signals:
    /// The value changed, by typing, the calculator or code.
    void valueChanged(double value);
    /// Right before the calculator (or OnPopupCalc) runs; popupClosed after it, true
    /// when a value was taken back.
    void popupOpened();
    void popupClosed(bool accepted);

protected:
    TOrvCustomCalcEdit(QWidget* parent, TOrvEditMaker makeEdit);

    /// The attached component, if any.
    TOrvCustomCalculator* Calculator() const { return fCalculator; }
    void AttachCalculator(TOrvCustomCalculator* value);
    /// The dialog routine of the class; `left` and `top` are -1 for a centred window.
    virtual bool RunDialog(Extended& value, int32_t left, int32_t top) = 0;
    /// The window size the placement reckons with.
    virtual QSize CalcWindowSize() const = 0;
    /// The custom separators put in force while the calculator shows.
    virtual TOrvSeparatorScope PopupSeparators() const = 0;
    /// What the edit hands to a component that does not override its decimal places.
    virtual void HandDecimals(TOrvCustomCalculator& calculator) const = 0;
    /// Sets or removes the inner edit's reading routine.
    virtual void SetExpressionReading(const TOrvConvertFloatEvent& reading) = 0;

    void EditKeyDown(uint16_t& key, TShiftState shift) override;
    void NullChangeRelay() override;
    void ColorSetChangeRelay() override;

private:
    /// The ten steps of a popup with `starter` as the sender.
    void Popup(QObject* starter);
    /// The calculator itself: component, dialog routine or OnPopupCalc; true when a
    /// value was taken back.
    bool RunCalculator(QObject* starter, Extended& value);
    /// A popup from the button or Alt+Down, where nothing may be thrown.
    void SafePopup(QObject* starter);

    TOrvPanelButton* fCalcBtn = nullptr;
    QPointer<TOrvCustomCalculator> fCalculator;
    bool fCalcCenter = false;
    QString fCalcTitle;
    TOrvCalcGlyphType fCalcGlyphType = ecgCalcGlyFX;
    bool fFlatCalc = false;
    bool fAllowExpressions = false;
    bool fNull = false;
    bool fPopupCancelled = false;
    double fLastValue = 0;
};

/// The calculator edit over one inner edit type and component type, with the inner edit's
/// members each edit publishes read and written there. A member is made only for the
/// classes that publish it, so one list serves the float, scientific and currency edits.
template <class ValueEditT, class Calc>
class TOrvCalcEditT : public TOrvCustomCalcEdit {
public:
    ValueEditT& ValueEdit() const { return static_cast<ValueEditT&>(*Edit()); }

    Calc* CalculatorControl() const { return static_cast<Calc*>(Calculator()); }
    void SetCalculatorControl(Calc* value) { AttachCalculator(value); }

    Extended AsFloat() override { return ValueEdit().AsFloat(); }
    void SetAsFloat(Extended value) override
    {
        ValueEdit().SetAsFloat(value);
        SetNull(ValueEdit().Null());
    }
    uint8_t DecimalPlaces() const override { return ValueEdit().DecimalPlaces(); }
    void SetDecimalPlaces(int value) override { ValueEdit().SetDecimalPlaces(value); }
    bool FullAccuracy() const { return ValueEdit().FullAccuracy(); }
    void SetFullAccuracy(bool value) { ValueEdit().SetFullAccuracy(value); }
    /// The write through Qt: switching re-reads the text, which may not convert; that is a
    /// warning there, never an exception.
    void WriteFullAccuracy(bool value)
    {
        WriteFromQt(*this, "FullAccuracy", [&] { SetFullAccuracy(value); });
    }
    bool ShowThousandSeparators() const { return ValueEdit().ShowThousandSeparators(); }
    void SetShowThousandSeparators(bool value) { ValueEdit().SetShowThousandSeparators(value); }

    // The float edits.
    bool FullAccuracyEdit() const { return ValueEdit().FullAccuracyEdit(); }
    void SetFullAccuracyEdit(bool value) { ValueEdit().SetFullAccuracyEdit(value); }
    bool TrimTrailingZeroes() const { return ValueEdit().TrimTrailingZeroes(); }
    void SetTrimTrailingZeroes(bool value) { ValueEdit().SetTrimTrailingZeroes(value); }
    bool ZeroPad() const { return ValueEdit().ZeroPad(); }
    void SetZeroPad(bool value) { ValueEdit().SetZeroPad(value); }
    bool AllowNegInput() const { return ValueEdit().AllowNegInput(); }
    void SetAllowNegInput(bool value) { ValueEdit().SetAllowNegInput(value); }
    bool NegAsBrackets() const { return ValueEdit().NegAsBrackets(); }
    void SetNegAsBrackets(bool value) { ValueEdit().SetNegAsBrackets(value); }
    bool LakhFormatting() const { return ValueEdit().LakhFormatting(); }
    void SetLakhFormatting(bool value) { ValueEdit().SetLakhFormatting(value); }
    // The scientific edit.
    bool SciRange() const { return ValueEdit().SciRange(); }
    void SetSciRange(bool value) { ValueEdit().SetSciRange(value); }
    Extended SciMin() const { return ValueEdit().SciMin(); }
    void SetSciMin(Extended value) { ValueEdit().SetSciMin(value); }
    Extended SciMax() const { return ValueEdit().SciMax(); }
    void SetSciMax(Extended value) { ValueEdit().SetSciMax(value); }
    // The float and currency edits; their custom separators come with TOrvCustomSeparatorsOfT.
    TOrvSeparatorStyle ThousandSeparators() const { return ValueEdit().ThousandSeparators(); }
    void SetThousandSeparators(TOrvSeparatorStyle value) { ValueEdit().SetThousandSeparators(value); }
    // The currency edit.
    TCurrency AsCurrency() { return ValueEdit().AsCurrency(); }
    void SetAsCurrency(TCurrency value) { ValueEdit().SetAsCurrency(value); }
    qint64 PeekCurrencyRaw() { return ValueEdit().PeekCurrencyRaw(); }
    void WriteCurrencyRaw(qint64 value) { ValueEdit().WriteCurrencyRaw(value); }

protected:
    explicit TOrvCalcEditT(QWidget* parent) : TOrvCustomCalcEdit(parent, &MakeInnerEdit<ValueEditT>) {}

    /// A currency edit keeps reading its own amounts exactly and hands only the other texts
    /// over; through a float, the far ends of the 64-bit amounts would lose digits.
    void SetExpressionReading(const TOrvConvertFloatEvent& reading) override
    {
        ValueEditT& edit = ValueEdit();
        if constexpr (requires { edit.OnConvertOther; })
            edit.OnConvertOther = reading;
        else
            edit.OnConvert = reading;
    }
    /// The inner edit's own separators while the calculator shows; the scientific edit has
    /// none and keeps the locale's.
    TOrvSeparatorScope PopupSeparators() const override
    {
        const ValueEditT& edit = ValueEdit();
        if constexpr (requires { edit.CustomSeparators(); })
            return TOrvSeparatorScope(edit.CustomSeparators(), edit.CustomThousands(), edit.CustomDecimal());
        else
            return TOrvSeparatorScope(false, QChar(), QChar());
    }
    /// The decimal places (and, for an edit that trims them, the trailing-zero setting) a
    /// component gets unless it keeps its own.
    void HandDecimals(TOrvCustomCalculator& calculator) const override
    {
        calculator.SetDecimalPlaces(DecimalPlaces());
        if constexpr (requires(const ValueEditT& e) { e.TrimTrailingZeroes(); })
            calculator.SetTrimTrailingZeroes(TrimTrailingZeroes());
    }
};

} // namespace orv
ORVKIT_EXPORT_END
