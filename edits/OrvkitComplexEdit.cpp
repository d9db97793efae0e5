/*
 * Shows one complex number as two float edits, with optional brackets and a comma drawn as labels
 * between them, either as real and imaginary parts or as modulus and angle. fValue and fNull hold
 * the value; the edits only display it. Typing is noticed through textEdited and read back into
 * fValue only when the edit is left. Every change goes through Store or SetNull, which redisplay
 * both edits and notify watchers. fShowing keeps the panel's own redisplay from raising OnChange,
 * and fSettingNull keeps null pushed down to the edits from coming back up through
 * ChildNullChanged.
 */
#include <orvkit/edits/OrvkitComplexEdit.h>

#include <orvkit/core/OrvkitGuards.h>
#include <orvkit/framework/OrvkitGeometry.h>
#include <orvkit/framework/OrvkitReadablePalette.h>

#include <QResizeEvent>
#include <cmath>

namespace orv {

namespace {

constexpr int kBracketWidth = 7;
constexpr int kCommaWidth = 5;

QLabel* MakeLabel(QWidget* parent, const QString& caption, const char* name)
{
    auto* label = new QLabel(caption, parent);
    label->setObjectName(QString::fromLatin1(name));
    label->setAlignment(Qt::AlignCenter);
    QFont f = label->font();
    // The bracket and comma glyphs get a fixed pixel size, so they do not follow the panel font.
    f.setPixelSize(21);
    label->setFont(f);
    KeepDisabledTextReadable(*label);
    return label;
}

bool Finite(const TOrvComplex& z)
{
    // A value with an infinite or NaN part fails this test, and Store then drops it.
    return std::isfinite(z.Real) && std::isfinite(z.Imaginary);
}

} // namespace

TOrvComplexEdit::TOrvComplexEdit(QWidget* parent)
    : TOrvCustomBtnPanel(parent), fRealEdit(new TOrvFloatEdit(this)), fImaginaryEdit(new TOrvFloatEdit(this)),
      fLeftBracket(MakeLabel(this, QStringLiteral("("), "LeftBracketLabel")),
      fComma(MakeLabel(this, QStringLiteral(","), "CommaLabel")),
      fRightBracket(MakeLabel(this, QStringLiteral(")"), "RightBracketLabel"))
{
    fRealEdit->setObjectName(QStringLiteral("RealEdit"));
    fImaginaryEdit->setObjectName(QStringLiteral("ImaginaryEdit"));
    ForBoth([](TOrvFloatEdit& e) {
        e.SetParentFont(true);
        e.SetAlignment(taRightJustify);
    });
    setTabOrder(fRealEdit, fImaginaryEdit);
    setFocusProxy(fRealEdit);
    Connect(fRealEdit, 0);
    Connect(fImaginaryEdit, 1);
    // Only the real edit's colour set is watched; the imaginary edit gets a copy of it, so the two
    // always look alike.
    fRealEdit->OnColorSetChange = [this](QObject*) {
        fImaginaryEdit->ColorSet().Assign(fRealEdit->ColorSet());
        ColorSetChangeRelay();
    };
    // The default size is set before the first layout, so Layout has a width to split.
    resize(121, 21);
    ShowValue();
    Layout();
}

TOrvComplexEdit::~TOrvComplexEdit()
{
    // The edits go with the panel; their events must not reach it on the way.
    fRealEdit->OnColorSetChange = nullptr;
    ForBoth([this](TOrvFloatEdit& e) {
        e.OnChange = nullptr;
        e.OnExit = nullptr;
        e.OnEnter = nullptr;
        e.OnNullChange = nullptr;
        disconnect(&e, nullptr, this, nullptr);
    });
}

void TOrvComplexEdit::Connect(TOrvFloatEdit* edit, uint32_t elementNo)
{
    // textEdited comes only from user editing, never from SetAsFloat, so fTyped marks typing alone
    // and ReadBack leaves untouched text alone.
    connect(edit, &QLineEdit::textEdited, this, [this, elementNo] { fTyped[elementNo] = true; });
    edit->OnChange = [this, elementNo](QObject*) {
        // While ShowValue, Clear or SetNull rewrite the edits, or while loading, the text changes
        // are not reported as user changes.
        if (fShowing || Loading())
            return;
        if (OnChange)
            OnChange(this, elementNo);
        emit changed(elementNo);
    };
    // Leaving an edit is the only point where typed text reaches fValue.
    edit->OnExit = [this, elementNo](QObject*) { ReadBack(elementNo); };
    edit->OnNullChange = [this](QObject*) { ChildNullChanged(); };
    // The remaining events are passed on unchanged, so their sender is the edit, not the panel.
    edit->OnNull = [this](QObject* sender) {
        if (OnNull)
            OnNull(sender);
    };
    edit->OnClick = [this](QObject* sender) {
        if (OnClick)
            OnClick(sender);
        emit clicked();
    };
    edit->OnDblClick = [this](QObject* sender) {
        if (OnDblClick)
            OnDblClick(sender);
    };
    edit->OnSpecialColor = [this](QObject* sender, bool& useSpecial) {
        if (OnSpecialColor)
            OnSpecialColor(sender, useSpecial);
    };
    edit->OnKeyDown = [this](QObject* sender, uint16_t& key, TShiftState shift) {
        if (OnKeyDown)
            OnKeyDown(sender, key, shift);
    };
    edit->OnKeyPress = [this](QObject* sender, QChar& key) {
        if (OnKeyPress)
            OnKeyPress(sender, key);
    };
    edit->OnKeyUp = [this](QObject* sender, uint16_t& key, TShiftState shift) {
        if (OnKeyUp)
            OnKeyUp(sender, key, shift);
    };
    edit->OnMouseDown = [this](QObject* sender, Qt::MouseButton button, TShiftState shift, int x, int y) {
        if (OnMouseDown)
            OnMouseDown(sender, button, shift, x, y);
    };
    edit->OnMouseUp = [this](QObject* sender, Qt::MouseButton button, TShiftState shift, int x, int y) {
        if (OnMouseUp)
            OnMouseUp(sender, button, shift, x, y);
    };
    edit->OnMouseMove = [this](QObject* sender, TShiftState shift, int x, int y) {
        if (OnMouseMove)
            OnMouseMove(sender, shift, x, y);
    };
}

void TOrvComplexEdit::ReadBack(uint32_t elementNo)
{
    TOrvFloatEdit* edit = elementNo == 0 ? fRealEdit : fImaginaryEdit;
    // An edit made null by the keyboard is left to ChildNullChanged, not converted here.
    if (!fTyped[elementNo] || edit->Null())
        return;
    // The flag is cleared before converting, so a failed read is not tried again on the next exit.
    fTyped[elementNo] = false;
    try {
        const Extended typed = edit->AsFloat();
        TOrvComplex z = fValue;
        // In polar form the other coordinate comes from the old value: typing a modulus of 2 over
        // 1+1i keeps its angle, giving about 1.414+1.414i.
        if (fComplexDisplay == ectXY)
            (elementNo == 0 ? z.Real : z.Imaginary) = typed;
        else
            z = elementNo == 0 ? PolarToComplex(typed, ComplexArg(fValue)) : PolarToComplex(ComplexAbs(fValue), typed);
        Store(z);
    } catch (const std::exception& e) {
        // An angle too large for the polar form: the value stays, the edits show it again.
        ShowErrorBox(edit, QString::fromUtf8(e.what()));
        ShowValue();
    }
}

void TOrvComplexEdit::Store(const TOrvComplex& value)
{
    if (!Finite(value))
        return;
    // A value equal to the old one while not null needs no redisplay, so the edit keeps the text
    // as typed.
    const bool same = value == fValue && !fNull;
    fValue = value;
    // Storing any finite value ends the null state.
    SetNull(false);
    if (!same)
        ShowValue();
    if (!Loading())
        fValueNotifier.Check(*this);
}

void TOrvComplexEdit::ShowValue()
{
    // fShowing stays set until this function returns, so the edits' OnChange calls caused here are
    // dropped.
    const TOrvScopedValue showing(fShowing, true);
    if (fComplexDisplay == ectXY) {
        fRealEdit->SetAsFloat(fValue.Real);
        fImaginaryEdit->SetAsFloat(fValue.Imaginary);
    } else {
        fRealEdit->SetAsFloat(ComplexAbs(fValue));
        fImaginaryEdit->SetAsFloat(ComplexArg(fValue));
    }
    // A text the edits kept from before (the same number, or null) is shown anew.
    ForBoth([](TOrvFloatEdit& e) { e.Display(); });
    // The edits now match fValue, so earlier typing must not be written back on exit.
    fTyped[0] = fTyped[1] = false;
}

void TOrvComplexEdit::SetAsComplex(const TOrvComplex& value)
{
    // A value equal to the current one still goes through Store when null, which clears the null
    // state.
    if (ComplexEqual(value, fValue) && !fNull)
        return;
    Store(value);
}

void TOrvComplexEdit::SetRealPortion(Extended value)
{
    if (value == fValue.Real && !fNull)
        return;
    Store({value, fValue.Imaginary});
}

void TOrvComplexEdit::SetImaginaryPortion(Extended value)
{
    if (value == fValue.Imaginary && !fNull)
        return;
    Store({fValue.Real, value});
}

void TOrvComplexEdit::SetAbsoluteValue(Extended value)
{
    if (value == AbsoluteValue() && !fNull)
        return;
    Store(PolarToComplex(value, ComplexArg(fValue)));
}

void TOrvComplexEdit::SetAmplitude(Extended value)
{
    if (value == Amplitude() && !fNull)
        return;
    Store(PolarToComplex(ComplexAbs(fValue), value));
}

void TOrvComplexEdit::WriteRealPortion(double value)
{
    SetRealPortion(value);
}

void TOrvComplexEdit::WriteImaginaryPortion(double value)
{
    SetImaginaryPortion(value);
}

// Unlike the Cartesian writers, the polar ones log a failure through qWarning instead of letting
// it escape.
void TOrvComplexEdit::WriteAbsoluteValue(double value)
{
    try {
        SetAbsoluteValue(value);
    } catch (const std::exception& e) {
        qWarning("TOrvComplexEdit: %s", e.what());
    }
}

void TOrvComplexEdit::WriteAmplitude(double value)
{
    try {
        SetAmplitude(value);
    } catch (const std::exception& e) {
        qWarning("TOrvComplexEdit: %s", e.what());
    }
}

void TOrvComplexEdit::Add(const TOrvComplex& w)
{
    // Results are not checked here; Store drops a result with an infinite or NaN part, leaving the
    // value as it was.
    Store(ComplexAdd(fValue, w));
}

void TOrvComplexEdit::Subtract(const TOrvComplex& w)
{
    Store(ComplexSubtract(fValue, w));
}

void TOrvComplexEdit::Multiply(const TOrvComplex& w)
{
    Store(ComplexMultiply(fValue, w));
}

void TOrvComplexEdit::Divide(const TOrvComplex& w)
{
    Store(ComplexDivide(fValue, w));
}

void TOrvComplexEdit::Conjugate()
{
    Store(ComplexConjugate(fValue));
}

// Only the texts are emptied; fValue and fNull are not set here.
void TOrvComplexEdit::Clear()
{
    const TOrvScopedValue showing(fShowing, true);
    ForBoth([](TOrvFloatEdit& e) { e.Clear(); });
    fTyped[0] = fTyped[1] = false;
}

void TOrvComplexEdit::SetComplexDisplay(TOrvComplexType value)
{
    if (value == fComplexDisplay)
        return;
    fComplexDisplay = value;
    // The same value is shown again, in the new form.
    ShowValue();
}

void TOrvComplexEdit::ChildNullChanged()
{
    // SetNull is pushing its value to both edits; their null changes must not change fNull back
    // midway.
    if (fSettingNull)
        return;
    // The panel counts as null when either edit is null.
    const bool null = fRealEdit->Null() || fImaginaryEdit->Null();
    if (null != fNull)
        SetNull(null);
}

void TOrvComplexEdit::SetNull(bool value)
{
    // The early return needs the panel and both edits to agree, so a call also brings a differing
    // edit back in line.
    if (value == fNull && fRealEdit->Null() == value && fImaginaryEdit->Null() == value)
        return;
    const bool changed = value != fNull;
    {
        const TOrvScopedValue setting(fSettingNull, true);
        const TOrvScopedValue showing(fShowing, true);
        fNull = value;
        ForBoth([value](TOrvFloatEdit& e) { e.SetNull(value); });
    }
    // Watchers hear only of a change of the panel's own flag, and not while loading; the relay,
    // the signal and the value check come in that order.
    if (changed && !Loading()) {
        NullChangeRelay();
        emit nullChanged(value);
        fValueNotifier.Check(*this);
    }
}

void TOrvComplexEdit::connectNotify(const QMetaMethod& signal)
{
    TOrvCustomBtnPanel::connectNotify(signal);
    // The notifier is told of each connection so it knows which value signals are watched.
    fValueNotifier.Watch(*this, signal);
}

void TOrvComplexEdit::Layout()
{
    if (fAutoSize) {
        const int h = fRealEdit->sizeHint().height();
        // With AutoSize the panel takes the height of its edits; SetAutoSize undoes this fixed
        // height when switched off.
        if (h != height())
            setFixedHeight(h);
    }
    const int brackets = fShowBrackets ? 2 * kBracketWidth : 0;
    // The width left after the comma and brackets is shared by the edits: at the default width 121
    // with brackets, (121 - 5 - 14) / 2 = 51, giving bracket 0–7, real 7–58, comma 58–63,
    // imaginary 63–114, bracket 114–121.
    const int editWidth = std::max(0, (width() - kCommaWidth - brackets) / 2);
    const int h = height();
    int x = 0;
    fLeftBracket->setVisible(fShowBrackets);
    fRightBracket->setVisible(fShowBrackets);
    if (fShowBrackets) {
        // The brackets are placed 4 pixels higher and taller than the edits.
        PlaceChild(*fLeftBracket, QRect(0, -4, kBracketWidth, h + 4));
        x = kBracketWidth;
    }
    PlaceChild(*fRealEdit, QRect(x, 0, editWidth, h));
    x += editWidth;
    PlaceChild(*fComma, QRect(x, 0, kCommaWidth, h));
    x += kCommaWidth;
    PlaceChild(*fImaginaryEdit, QRect(x, 0, editWidth, h));
    x += editWidth;
    // Without brackets this rectangle lies at the right edge but the label is hidden.
    PlaceChild(*fRightBracket, QRect(x, -4, kBracketWidth, h + 4));
}

void TOrvComplexEdit::resizeEvent(QResizeEvent* e)
{
    TOrvCustomBtnPanel::resizeEvent(e);
    Layout();
}

void TOrvComplexEdit::PanelFontChanged()
{
    TOrvCustomBtnPanel::PanelFontChanged();
    // The edits take up the new panel font again, and their height may change with it.
    ForBoth([](TOrvFloatEdit& e) { e.SetParentFont(true); });
    Layout();
}

void TOrvComplexEdit::SetShowBrackets(bool value)
{
    if (value == fShowBrackets)
        return;
    fShowBrackets = value;
    Layout();
}

void TOrvComplexEdit::SetAutoSize(bool value)
{
    if (value == fAutoSize)
        return;
    fAutoSize = value;
    ForBoth([value](TOrvFloatEdit& e) { e.SetAutoSize(value); });
    if (!value) {
        setMinimumHeight(0);
        setMaximumHeight(QWIDGETSIZE_MAX);
    }
    Layout();
}

void TOrvComplexEdit::SetDecimalPlaces(int value)
{
    // This and the setters that follow only pass the value to both edits.
    ForBoth([value](TOrvFloatEdit& e) { e.SetDecimalPlaces(value); });
}

void TOrvComplexEdit::SetFullAccuracy(bool value)
{
    ForBoth([value](TOrvFloatEdit& e) { e.SetFullAccuracy(value); });
}

void TOrvComplexEdit::SetFullAccuracyEdit(bool value)
{
    ForBoth([value](TOrvFloatEdit& e) { e.SetFullAccuracyEdit(value); });
}

void TOrvComplexEdit::SetTrimTrailingZeroes(bool value)
{
    ForBoth([value](TOrvFloatEdit& e) { e.SetTrimTrailingZeroes(value); });
}

void TOrvComplexEdit::SetAlignment(TAlignment value)
{
    ForBoth([value](TOrvFloatEdit& e) { e.SetAlignment(value); });
}

void TOrvComplexEdit::SetReadOnly(bool value)
{
    ForBoth([value](TOrvFloatEdit& e) { e.SetReadOnly(value); });
}

void TOrvComplexEdit::SetTabStop(bool value)
{
    ForBoth([value](TOrvFloatEdit& e) { e.SetTabStop(value); });
}

void TOrvComplexEdit::SetBlankWhenZero(bool value)
{
    ForBoth([value](TOrvFloatEdit& e) { e.SetBlankWhenZero(value); });
}

void TOrvComplexEdit::SetBlankWhenNull(bool value)
{
    ForBoth([value](TOrvFloatEdit& e) { e.SetBlankWhenNull(value); });
}

void TOrvComplexEdit::SetBlankIsNull(bool value)
{
    ForBoth([value](TOrvFloatEdit& e) { e.SetBlankIsNull(value); });
}

void TOrvComplexEdit::SetAllowKbdNull(bool value)
{
    ForBoth([value](TOrvFloatEdit& e) { e.SetAllowKbdNull(value); });
}

void TOrvComplexEdit::SetAutoSelect(bool value)
{
    ForBoth([value](TOrvFloatEdit& e) { e.SetAutoSelect(value); });
}

void TOrvComplexEdit::SetAutoSelectClick(bool value)
{
    ForBoth([value](TOrvFloatEdit& e) { e.SetAutoSelectClick(value); });
}

void TOrvComplexEdit::SetNullStr(const QString& value)
{
    ForBoth([&value](TOrvFloatEdit& e) { e.SetNullStr(value); });
}

void TOrvComplexEdit::SetUICtrl(TOrvUICtrl* value)
{
    // The panel's own setting comes first, then each edit gets the same control.
    TOrvCustomBtnPanel::SetUICtrl(value);
    ForBoth([value](TOrvFloatEdit& e) { e.SetUICtrl(value); });
}

void TOrvComplexEdit::SetUIUsage(TOrvUIUsageTypes value)
{
    TOrvCustomBtnPanel::SetUIUsage(value);
    ForBoth([value](TOrvFloatEdit& e) { e.SetUIUsage(value); });
}

void TOrvComplexEdit::Redraw()
{
    // Only the two edits are redrawn; the labels are left as they are.
    ForBoth([](TOrvFloatEdit& e) { e.Redraw(); });
}

} // namespace orv
