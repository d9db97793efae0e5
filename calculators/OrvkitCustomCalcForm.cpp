/*
 * Adds a decimal places spin and a calculator engine to the calculator form base and routes every
 * operation to that engine. CreateEngine must run before RefreshDisplays or Run. It makes the
 * engine, wires its display, memory and optional decimal callbacks into the widgets, and seeds
 * them. Run turns each TOrvCalcOp from buttons, keys or the clipboard into engine calls. When the
 * form is destroyed without being cancelled, the engine's angle mode and memory go back into
 * CalcRadians and CalcMemory, which WriteCalcSettings can then store.
 */
#include <orvkit/calculators/OrvkitCustomCalcForm.h>

#include <orvkit/calculators/OrvkitCalcDisplay.h>
#include <orvkit/calculators/OrvkitCalcSettings.h>
#include <orvkit/core/OrvkitGuards.h>
#include <orvkit/engines/OrvkitCalcEngine.h>
#include <orvkit/framework/OrvkitColorSets.h>
#include <orvkit/framework/OrvkitSpeedBtn.h>
#include <orvkit/spin/OrvkitNumSpinEdits.h>

namespace orv {

namespace {
// Row 0 is the tool row, rows 1 and 2 are the function rows, and rows from 3 on are the digit
// rows; PlaceRows relies on this split.
constexpr int kFirstDigitRow = 3;
}

TOrvCustomCalcForm::TOrvCustomCalcForm(QWidget* parent, TOrvCalcKind kind) : TOrvCalcFormBase(parent, kind)
{
    fDPSpin = new TOrvPosSpinEdit(CalcPanel());
    fDPSpin->setObjectName(QStringLiteral("DPSpin"));
    // A maximum of 18 keeps the value inside the uint8_t that DPSpinChange casts it to; typing is
    // off, so only the arrows change it.
    fDPSpin->SetMax(18);
    fDPSpin->SetAlignment(taCenter);
    fDPSpin->SetEditorEnabled(false);
    fDPSpin->ColorSet()->SetFlat(true);
    fDPSpin->setFont(font());
    connect(fDPSpin, &TOrvPosSpinEdit::valueChanged, this, [this] { DPSpinChange(); });
}

TOrvCustomCalcForm::~TOrvCustomCalcForm()
{
    // No engine means CreateEngine never ran; a cancelled window leaves the globals as they were.
    if (fCalcEngine && !Cancelled) {
        CalcRadians = fCalcEngine->GetAngleMode() == amRadians;
        CalcMemory = fCalcEngine->GetMemoryValue();
    }
}

void TOrvCustomCalcForm::CreateEngine(bool listenToDecimals)
{
    SetFontName(CalcDispFont);
    UpdateLanguage();
    // Each call replaces any earlier engine.
    fCalcEngine = std::make_shared<TOrvCalcEngine>();
    IOrvCalcEngine& e = *fCalcEngine;
    e.AllClear();
    // From here on the engine itself pushes its display and memory text into the two displays.
    e.SetOnDisplayChange([this](IOrvCalcEngine& sender) { ValueDisplay()->setText(sender.GetDisplayStr()); });
    e.SetOnMemoryChange([this](IOrvCalcEngine& sender) { MemoryDisplay()->setText(sender.GetMemoryContents()); });
    // Without this callback the spin only catches up through RefreshDisplays.
    if (listenToDecimals)
        e.SetOnDecimalPlacesChange([this](IOrvCalcEngine& sender) { fDPSpin->SetValue(sender.GetDecimalPlaces()); });
    // Seeds the spin, the displays and the angle caption from the fresh engine's state.
    fDPSpin->SetValue(e.GetDecimalPlaces());
    ValueDisplay()->setText(e.GetDisplayStr());
    MemoryDisplay()->setText(e.GetMemoryContents());
    SetCaption(QStringLiteral("RadBtn"), e.GetAngleModeStr());
    InstallPreview();
}

void TOrvCustomCalcForm::RefreshDisplays()
{
    fDPSpin->SetValue(fCalcEngine->GetDecimalPlaces());
    MemoryDisplay()->setText(fCalcEngine->GetMemoryContents());
    ValueDisplay()->setText(fCalcEngine->GetDisplayStr());
    SetCaption(QStringLiteral("RadBtn"), fCalcEngine->GetAngleModeStr());
}

void TOrvCustomCalcForm::DPSpinChange()
{
    // Equal values return early, so when the engine's own change moves the spin, valueChanged does
    // not set the engine again; a null engine means CreateEngine has not run.
    if (!fCalcEngine || fCalcEngine->GetDecimalPlaces() == fDPSpin->Value())
        return;
    fCalcEngine->SetDecimalPlaces(static_cast<uint8_t>(fDPSpin->Value()));
    // Both displays are redrawn with the engine's text for the new number of places.
    ValueDisplay()->setText(fCalcEngine->GetDisplayStr());
    MemoryDisplay()->setText(fCalcEngine->GetMemoryContents());
}

bool TOrvCustomCalcForm::FlatSpin() const
{
    return fDPSpin->ColorSet()->Flat();
}

void TOrvCustomCalcForm::SetFlatSpin(bool value)
{
    fDPSpin->ColorSet()->SetFlat(value);
    // This also flattens the spin buttons, though FlatSpin reads only Flat.
    fDPSpin->ColorSet()->SetFlatBtns(value);
}

void TOrvCustomCalcForm::SetFontName(const QString& fontName)
{
    TOrvCalcFormBase::SetFontName(fontName);
    QFont f = fDPSpin->font();
    f.setFamily(fontName);
    fDPSpin->setFont(f);
}

void TOrvCustomCalcForm::SetCalcFlat(bool value)
{
    // With no change there is nothing to do; otherwise the base restyles the form and the spin
    // follows.
    if (value == Flat())
        return;
    TOrvCalcFormBase::SetCalcFlat(value);
    fDPSpin->ColorSet()->SetFlat(value);
}

bool TOrvCustomCalcForm::ShowsError() const
{
    // Compares the display text with the error text; false before an engine exists.
    return fCalcEngine && fCalcEngine->GetDisplayStr() == CalcText(ectError);
}

void TOrvCustomCalcForm::PlaceRows(int toolTop, int functionTop, int digitTop, int h)
{
    const std::vector<TOrvSpeedBtn*>& buttons = Buttons();
    for (size_t i = 0; i < buttons.size(); ++i) {
        TOrvSpeedBtn* button = buttons[i];
        const int row = ButtonRows()[i];
        // Buttons and ButtonRows are parallel lists. Row 0 goes to toolTop, rows 1 and 2 to
        // functionTop plus (row - 1) * h, and later rows to digitTop plus (row - 3) * h. With h at
        // 30, row 2 lands at functionTop + 30 and row 5 at digitTop + 60. Only the vertical
        // position changes.
        const int top = row == 0 ? toolTop : row < kFirstDigitRow ? functionTop + (row - 1) * h
                                                                  : digitTop + (row - kFirstDigitRow) * h;
        button->move(button->x(), top);
    }
    // The spin sits on the tool row too.
    fDPSpin->move(fDPSpin->x(), toolTop);
}

void TOrvCustomCalcForm::UpdateLanguage()
{
    setWindowTitle(tr("Calculator"));
    struct TText {
        const char* name;
        const char* caption;
        const char* hint;
    };
    // QT_TR_NOOP only marks the texts for translation; tr looks them up when the loop runs. A null
    // caption leaves the button's caption alone and sets only its hint.
    static constexpr TText kTexts[] = {
        {"SinBtn", QT_TR_NOOP("sin"), QT_TR_NOOP("Sine of Value")},
        {"CosBtn", QT_TR_NOOP("cos"), QT_TR_NOOP("Cosine of Value")},
        {"TanBtn", QT_TR_NOOP("tan"), QT_TR_NOOP("Tangent of Value")},
        {"InvBtn", QT_TR_NOOP("inv"), QT_TR_NOOP("Inverse Operation")},
        {"HypBtn", QT_TR_NOOP("hyp"), QT_TR_NOOP("Hyperbolic Operation")},
        {"LogBtn", QT_TR_NOOP("log"), QT_TR_NOOP("Logarithm to Base 10")},
        {"LNBtn", QT_TR_NOOP("ln"), QT_TR_NOOP("Natural Logarithm")},
        {"Lg2btn", QT_TR_NOOP("lg2"), QT_TR_NOOP("Logarithm to Base 2")},
        {"ExpBtn", QT_TR_NOOP("exp"), QT_TR_NOOP("Exponent")},
        {"AllClearBtn", QT_TR_NOOP("AC"), QT_TR_NOOP("All Clear")},
        {"ClearBtn", QT_TR_NOOP("C"), QT_TR_NOOP("Clear")},
        {"MemoryClearBtn", QT_TR_NOOP("MC"), QT_TR_NOOP("Clear Memory")},
        {"MemoryAddBtn", QT_TR_NOOP("M+"), QT_TR_NOOP("Add To Memory")},
        {"MemorySubtractBtn", QT_TR_NOOP("M-"), QT_TR_NOOP("Subtract From Memory")},
        {"MemoryRecallBtn", QT_TR_NOOP("MR"), QT_TR_NOOP("Memory Recall")},
        {"ChangeSignBtn", nullptr, QT_TR_NOOP("Change Sign")},
        {"AddBtn", nullptr, QT_TR_NOOP("Add")},
        {"SubtractBtn", nullptr, QT_TR_NOOP("Subtract")},
        {"MultiplyBtn", nullptr, QT_TR_NOOP("Multiply")},
        {"DivideBtn", nullptr, QT_TR_NOOP("Divide")},
        {"PowerBtn", nullptr, QT_TR_NOOP("Raised to the Power of")},
        {"PiBtn", nullptr, QT_TR_NOOP("Pi (Constant)")},
        {"EBtn", nullptr, QT_TR_NOOP("Natural Constant")},
        {"SquareBtn", nullptr, QT_TR_NOOP("Squares the Value")},
        {"SqRootBtn", nullptr, QT_TR_NOOP("Square Roots the Value")},
        {"InvertBtn", nullptr, QT_TR_NOOP("Inverts the Value")},
        {"ExitBtn", nullptr, QT_TR_NOOP("Exit and Transfer Result")},
        {"CancelBtn", nullptr, QT_TR_NOOP("Exit and Do Not Transfer Result")},
        {"CopyBtn", nullptr, QT_TR_NOOP("Copy Value to ClipBoard")},
        {"PasteBtn", nullptr, QT_TR_NOOP("Paste Value from Clipboard")},
        {"BackSpaceBtn", nullptr, QT_TR_NOOP("BackSpace")},
        {"RadBtn", nullptr, QT_TR_NOOP("Radians or Degrees")},
        {"PercentBtn", nullptr, QT_TR_NOOP("x Percent of y")},
    };
    for (const TText& t : kTexts) {
        const QString name = QLatin1String(t.name);
        if (t.caption)
            SetCaption(name, tr(t.caption));
        SetHint(name, tr(t.hint));
    }
    ValueDisplay()->setToolTip(tr("Value"));
    MemoryDisplay()->setToolTip(tr("Memory"));
    fDPSpin->setToolTip(tr("Decimal Places"));
}

void TOrvCustomCalcForm::Run(TOrvCalcOp op)
{
    IOrvCalcEngine& e = *fCalcEngine;
    // Only 0 to 9 are entered; the hex digits 10 to 15 fall through to the switch and do nothing.
    if (const int digit = OpDigit(op); digit >= 0 && digit <= 9) {
        e.InputDigit(static_cast<TOrvZeroToNine>(digit));
        return;
    }
    switch (op) {
    case copPoint: e.InputDecimalSeparator(); break;
    case copAdd: e.DoAdd(); break;
    case copSubtract: e.DoSubtract(); break;
    case copMultiply: e.DoMultiply(); break;
    case copDivide: e.DoDivide(); break;
    case copEquals: e.DoEquals(); break;
    case copChangeSign: e.DoChangeSign(); break;
    case copLeftBracket: e.InputLeftBracket(); break;
    case copRightBracket: e.InputRightBracket(); break;
    case copAllClear: e.AllClear(); break;
    case copClear: e.ClearDisplay(); break;
    case copBackspace: e.InputBackspace(); break;
    case copPower: e.DoPower(); break;
    // Root has no engine call of its own and runs as DoInv followed by DoPower.
    case copRoot: e.DoInv(); e.DoPower(); break;
    case copSquare: e.DoSquare(); break;
    case copSqRoot: e.DoSqRoot(); break;
    case copInvert: e.DoInvert(); break;
    case copPi: e.InputPi(); break;
    case copE: e.InputNaturalConstant(); break;
    case copLog: e.DoLog(); break;
    case copLN: e.DoLN(); break;
    case copLg2: e.DoLg2(); break;
    case copSin: e.DoSin(); break;
    case copCos: e.DoCos(); break;
    case copTan: e.DoTan(); break;
    case copInv: e.DoInv(); break;
    case copHyp: e.DoHyp(); break;
    case copExp: e.DoExp(); break;
    case copPercent: e.DoPercent(); break;
    case copMemoryClear: e.MemoryClear(); break;
    case copMemoryAdd: e.MemoryAdd(); break;
    case copMemorySubtract: e.MemorySubtract(); break;
    case copMemoryRecall: e.MemoryRecall(); break;
    case copRad:
        e.ToggleAngleMode();
        // No callback set in CreateEngine covers the angle mode, so the caption is refreshed here.
        SetCaption(QStringLiteral("RadBtn"), e.GetAngleModeStr());
        break;
    case copCopy: CopyDisplay(); break;
    case copPaste:
        // An empty clipboard does nothing. Error raising is forced on only while the trimmed text
        // is entered, then restored.
        if (const QString text = ClipboardValue(); !text.isEmpty()) {
            // Pasted junk is an error to see, not a silent 0.
            const TOrvScopedValue<bool> raise(GlobalRaiseFloatErrors, true);
            e.InputString(text.trimmed());
        }
        break;
    case copExit: Exit(); break;
    case copCancel: Cancel(); break;
    default: break;
    }
}

} // namespace orv
