#pragma once

#include <orvkit/core/OrvkitExport.h>

#include <orvkit/controls/OrvkitLine.h>
#include <orvkit/core/OrvkitFractions.h>
#include <orvkit/edits/OrvkitDateEditBase.h>
#include <orvkit/edits/OrvkitNumEdit.h>
#include <orvkit/framework/OrvkitPanels.h>
#include <orvkit/framework/OrvkitValueNotifier.h>

ORVKIT_EXPORT_BEGIN
namespace orv {

/// A fraction drawn as written by hand: a numerator edit above a horizontal line above a
/// denominator edit, on a borderless panel that takes no focus itself. The numerator is a
/// 32-bit integer, the denominator a positive one; leaving an edit with a number outside
/// its range reports it as the numeric edits report a bound. The panel's settings go to
/// both edits and are read back from the numerator edit.
class TOrvFractionEdit : public TOrvCustomPanel, public IOrvUIClient {
    Q_OBJECT
    Q_PROPERTY(int Numerator READ Numerator WRITE SetNumerator)
    Q_PROPERTY(int Denominator READ Denominator WRITE SetDenominator)
    Q_PROPERTY(double AsFloat READ ReadAsFloat WRITE WriteAsFloat NOTIFY valueChanged USER true STORED false)
    Q_PROPERTY(bool AutoSize READ AutoSize WRITE SetAutoSize)
    Q_PROPERTY(int LineWidth READ LineWidth WRITE SetLineWidth)
    Q_PROPERTY(orv::TColor ColorLine READ ColorLine WRITE SetColorLine)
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
    Q_PROPERTY(orv::TOrvUICtrl* UICtrl READ UICtrl WRITE SetUICtrl)
    Q_PROPERTY(orv::TOrvUIUsageTypes UIUsage READ UIUsage WRITE SetUIUsage)
    // The numerator edit's set, edited in place (the denominator edit follows it); not a QObject.
    Q_PROPERTY(orv::TOrvEditColorSet* ColorSet READ ColorSetPtr CONSTANT)
public:
    explicit TOrvFractionEdit(QWidget* parent = nullptr);
    ~TOrvFractionEdit() override;

    TOrvIntEdit* NumeratorEdit() const { return fNumeratorEdit; }
    TOrvHLine* SepLine() const { return fSepLine; }
    TOrvPosEdit* DenominatorEdit() const { return fDenominatorEdit; }

    /// The numerator edit's value (a typed number beyond 32 bits reads as the nearest
    /// 32-bit one). Setting clears Null first.
    int32_t Numerator() const;
    void SetNumerator(int32_t value);
    /// The denominator edit's value, read as Numerator is. Setting 0 or less is ignored;
    /// any other value clears Null and is stored.
    int32_t Denominator() const;
    void SetDenominator(int32_t value);
    /// Numerator / denominator in extended precision; a zero denominator raises EZeroDivide
    /// (EInvalidOp for 0/0). Setting takes FloatToFittingFraction, then AsFraction.
    Extended AsFloat() const;
    void SetAsFloat(Extended value);
    /// The same for Qt's property system, which is never raised at: reading gives 0 while
    /// the value has none, a write that fails is a warning.
    double ReadAsFloat() const;
    void WriteAsFloat(double value) { WriteFromQt(*this, "AsFloat", [&] { SetAsFloat(value); }); }
    /// MakeFraction(numerator, denominator): a denominator of 0 raises "Denominator cannot
    /// be 0", a part beyond its range the bounds message. Setting does nothing when both
    /// parts match and Null is clear; a zero denominator raises as reading does, and one
    /// above the denominator edit's range raises the bounds message.
    TOrvFraction AsFraction() const;
    void SetAsFraction(const TOrvFraction& value);
    /// FractionToText / TextToFraction of AsFraction.
    QString AsString() const;
    void SetAsString(const QString& value);

    /// The panel keeps twice the numerator edit's height plus LineWidth plus 2.
    bool AutoSize() const { return fAutoSize; }
    void SetAutoSize(bool value);
    /// The line's thickness, 0 to 100; a change changes the panel's height by the difference.
    int LineWidth() const { return fLineWidth; }
    void SetLineWidth(int value);
    /// The line's colour while enabled; disabled, the colour set's disabled border colour.
    TColor ColorLine() const { return fColorLine; }
    void SetColorLine(TColor value);
    TAlignment Alignment() const { return fNumeratorEdit->Alignment(); }
    void SetAlignment(TAlignment value);
    bool ReadOnly() const { return fNumeratorEdit->ReadOnly(); }
    void SetReadOnly(bool value);
    /// Applied to both edits; the panel itself is no tab stop.
    bool TabStop() const { return fNumeratorEdit->TabStop(); }
    void SetTabStop(bool value);
    bool Enabled() const { return isEnabled(); }
    void SetEnabled(bool value) { setEnabled(value); }
    /// True while either edit is null; setting it sets both.
    bool Null() const { return fNull; }
    void SetNull(bool value);
    bool BlankWhenZero() const { return fNumeratorEdit->BlankWhenZero(); }
    void SetBlankWhenZero(bool value);
    bool BlankWhenNull() const { return fNumeratorEdit->BlankWhenNull(); }
    void SetBlankWhenNull(bool value);
    bool BlankIsNull() const { return fNumeratorEdit->BlankIsNull(); }
    void SetBlankIsNull(bool value);
    bool AllowKbdNull() const { return fNumeratorEdit->AllowKbdNull(); }
    void SetAllowKbdNull(bool value);
    bool AutoSelect() const { return fNumeratorEdit->AutoSelect(); }
    void SetAutoSelect(bool value);
    bool AutoSelectClick() const { return fNumeratorEdit->AutoSelectClick(); }
    void SetAutoSelectClick(bool value);
    const QString& NullStr() const { return fNumeratorEdit->NullStr(); }
    void SetNullStr(const QString& value);
    bool StoreValue() const { return fStoreValue; }
    void SetStoreValue(bool value) { fStoreValue = value; }

    /// The panel is in the UI control's list, and both edits follow it.
    TOrvUICtrl* UICtrl() const { return fUICtrl; }
    void SetUICtrl(TOrvUICtrl* value);
    TOrvUIUsageTypes UIUsage() const { return fNumeratorEdit->UIUsage(); }
    void SetUIUsage(TOrvUIUsageTypes value);
    /// The numerator edit's set; the denominator edit's is kept a copy of it.
    TOrvEditColorSet& ColorSet() const { return fNumeratorEdit->ColorSet(); }
    TOrvEditColorSet* ColorSetPtr() const { return &fNumeratorEdit->ColorSet(); }
    void SetColorSet(const TOrvEditColorSet& value);

    // Arithmetic on AsFraction with the fraction routines; their errors pass on.
    void Add(const TOrvFraction& f);
    void Subtract(const TOrvFraction& f);
    void Multiply(const TOrvFraction& f);
    void Divide(const TOrvFraction& f);
    /// 0 over anything raises "Denominator cannot be 0".
    void Invert();
    void Reduce();
    /// Empties both edits.
    void Clear();
    /// Either edit has the focus.
    bool Focused() const;

    // IOrvUIClient
    TOrvUIClientKind UIClientKind() const override { return eukPanel; }
    void UpdateColorSet() override;
    void Redraw() override;
    void Display() override;

private:
    // Created first: the handlers below are set on them.
    TOrvIntEdit* fNumeratorEdit;
    TOrvHLine* fSepLine;
    TOrvPosEdit* fDenominatorEdit;

public:
    /// ElementNo 0 when the numerator edit changed, 1 when the denominator edit did.
    TOrvChangeEvent OnChange;
    TNotifyEvent OnSignChange;
    TNotifyEvent OnNullChange;
    TNotifyEvent OnColorSetChange;
    TNotifyEvent OnNull;
    TOrvSpecialColorEvent OnSpecialColor;
    /// A left click (double click) in either edit; Sender is the edit. The key and mouse
    /// events inherited from the panel fire for both edits as well, with the edit as Sender.
    TNotifyEvent OnClick;
    TNotifyEvent OnDblClick;

signals:
    /// Right after OnChange, with the part that changed.
    void changed(uint elementNo);
    /// AsFloat changed, by typing or by code.
    void valueChanged(double value);
    /// Right after OnNullChange.
    void nullChanged(bool null);
    /// Right after OnClick.
    void clicked();

protected:
    void resizeEvent(QResizeEvent* e) override;
    void changeEvent(QEvent* e) override;
    void PanelFontChanged() override;
    void Loaded() override;
    void connectNotify(const QMetaMethod& signal) override;
    void Notification(QObject* component, TOperation operation) override;

private:
    void Connect(TOrvPosEdit& edit, uint32_t elementNo);
    void EditNullChanged();
    void Layout();
    void UpdateLineColor();
    void ValueMayHaveChanged();
    template <typename F>
    void ForBoth(F&& f)
    {
        f(*fNumeratorEdit);
        f(*fDenominatorEdit);
    }

    QPointer<TOrvUICtrl> fUICtrl;
    int fLineWidth = 2;
    TColor fColorLine = kDefaultLineColor;
    bool fAutoSize = true;
    bool fNull = false;
    bool fSettingNull = false;
    bool fSettingValue = false;
    bool fStoreValue = true;
    bool fInLayout = false;
    TOrvValueNotifier fValueNotifier;
};

} // namespace orv
ORVKIT_EXPORT_END
