/*
 * Builds the programmer's calculator window from a fixed button table laid out in four rows, two
 * displays, and base and bit-size combo boxes. A TOrvProgCalcEngine is created in the constructor,
 * and its change callbacks keep both displays in step. Run turns each button op into one engine
 * call. The combo handlers pass only the user's choices to the engine, and the base handler also
 * enables the digit keys that base allows. Unless the window was cancelled, the destructor copies
 * the engine's memory into ProgCalcMemory.
 */
#include <orvkit/calculators/OrvkitProgCalcForm.h>

#include <orvkit/calculators/OrvkitCalcDisplay.h>
#include <orvkit/calculators/OrvkitCalcSettings.h>
#include <orvkit/controls/OrvkitComboBox.h>
#include <orvkit/engines/OrvkitCalcEngineTexts.h>
#include <orvkit/engines/OrvkitProgCalcEngine.h>
#include <orvkit/framework/OrvkitSpeedBtn.h>

#include <QShowEvent>

namespace orv {

namespace {

constexpr int kW = 30;
// The last column, with the four-letter keys, is 5 px wider than the rest.
constexpr int kWide = 35;
constexpr int kH = 22;
constexpr int kDigit = 16;
constexpr int kSmall = 13;
constexpr int kLarge = 19;
constexpr int kText = 11;
// Row tops are kH apart, so the rows sit edge to edge: 31 + 22 = 53.
constexpr int kRow1 = 31, kRow2 = 53, kRow3 = 75, kRow4 = 97;

// Each entry gives name, caption, op, left, top, width, height, and a size picked by caption kind.
// Equals spans two columns, 35 to 95. The empty captions stay empty, because UpdateLanguage sets
// hints only for those keys.
constexpr TOrvCalcButtonSpec kButtons[] = {
    {"SevenBtn", "7", copDigit7, 5, kRow1, kW, kH, kDigit},
    {"FourBtn", "4", copDigit4, 5, kRow2, kW, kH, kDigit},
    {"OneBtn", "1", copDigit1, 5, kRow3, kW, kH, kDigit},
    {"ZeroBtn", "0", copDigit0, 5, kRow4, kW, kH, kDigit},
    {"EightBtn", "8", copDigit8, 35, kRow1, kW, kH, kDigit},
    {"FiveBtn", "5", copDigit5, 35, kRow2, kW, kH, kDigit},
    {"TwoBtn", "2", copDigit2, 35, kRow3, kW, kH, kDigit},
    {"EqualsBtn", "=", copEquals, 35, kRow4, 2 * kW, kH, kLarge},
    {"NineBtn", "9", copDigit9, 65, kRow1, kW, kH, kDigit},
    {"SixBtn", "6", copDigit6, 65, kRow2, kW, kH, kDigit},
    {"ThreeBtn", "3", copDigit3, 65, kRow3, kW, kH, kDigit},
    {"BackSpaceBtn", "", copBackspace, 95, kRow1, kW, kH, kDigit},
    {"DBtn", "D", copDigitD, 95, kRow2, kW, kH, kDigit},
    {"ABtn", "A", copDigitA, 95, kRow3, kW, kH, kDigit},
    {"LeftBracketBtn", "(", copLeftBracket, 95, kRow4, kW, kH, kDigit},
    {"ClearBtn", "Cl", copClear, 125, kRow1, kW, kH, kSmall},
    {"EBtn", "E", copDigitE, 125, kRow2, kW, kH, kDigit},
    {"BBtn", "B", copDigitB, 125, kRow3, kW, kH, kDigit},
    {"RightBracketBtn", ")", copRightBracket, 125, kRow4, kW, kH, kDigit},
    {"AllClearBtn", "AC", copAllClear, 155, kRow1, kW, kH, kSmall},
    {"FBtn", "F", copDigitF, 155, kRow2, kW, kH, kDigit},
    {"CBtn", "C", copDigitC, 155, kRow3, kW, kH, kDigit},
    {"ModBtn", "mod", copMod, 155, kRow4, kW, kH, kText},
    {"MultiplyBtn", "\u00d7", copMultiply, 185, kRow1, kW, kH, kDigit},
    {"DivideBtn", "\u00f7", copDivide, 185, kRow2, kW, kH, kDigit},
    {"AddBtn", "+", copAdd, 185, kRow3, kW, kH, kDigit},
    {"SubtractBtn", "\u2212", copSubtract, 185, kRow4, kW, kH, kDigit},
    {"SHLBtn", "shl", copShl, 215, kRow1, kW, kH, kText},
    {"SHRBtn", "shr", copShr, 215, kRow2, kW, kH, kText},
    {"RORBtn", "ror", copRor, 215, kRow3, kW, kH, kText},
    {"ROLBtn", "rol", copRol, 215, kRow4, kW, kH, kText},
    {"NotBtn", "not", copNot, 245, kRow1, kW, kH, kText},
    {"ANDBtn", "and", copAnd, 245, kRow2, kW, kH, kText},
    {"ORBtn", "or", copOr, 245, kRow3, kW, kH, kText},
    {"XORBtn", "xor", copXor, 245, kRow4, kW, kH, kText},
    {"NEGBtn", "neg", copNeg, 275, kRow1, kWide, kH, kText},
    {"NANDBtn", "nand", copNand, 275, kRow2, kWide, kH, kText},
    {"NORBtn", "nor", copNor, 275, kRow3, kWide, kH, kText},
    {"XNORBtn", "xnor", copXnor, 275, kRow4, kWide, kH, kText},
    {"MemoryClearBtn", "MC", copMemoryClear, 310, kRow1, kW, kH, kSmall},
    {"MemoryAddBtn", "M+", copMemoryAdd, 310, kRow2, kW, kH, kSmall},
    {"MemorySubtractBtn", "M-", copMemorySubtract, 310, kRow3, kW, kH, kSmall},
    {"MemoryRecallBtn", "MR", copMemoryRecall, 310, kRow4, kW, kH, kSmall},
    {"CancelBtn", "", copCancel, 350, kRow1, kW, kH, kDigit},
    {"CopyBtn", "", copCopy, 350, kRow2, kW, kH, kDigit},
    {"ExitBtn", "", copExit, 380, kRow1, kW, kH, kDigit},
    {"PasteBtn", "", copPaste, 380, kRow2, kW, kH, kDigit},
};

/// The highest digit of a base (TOrvBaseDisplay order: binary, decimal, hexadecimal, octal).
int HighestDigit(int base)
{
    // bdHex, and any value not listed, falls to the default of 15.
    switch (base) {
    case bdBin: return 1;
    case bdDec: return 9;
    case bdOct: return 7;
    default: return 15;
    }
}

} // namespace

TOrvProgCalcForm::TOrvProgCalcForm(QWidget* parent) : TOrvCalcFormBase(parent, eckProgrammer)
{
    setObjectName(QStringLiteral("OrvProgCalcForm"));
    AddButtons(kButtons, std::size(kButtons));
    ValueDisplay()->setGeometry(5, 5, 406, 24);
    MemoryDisplay()->setGeometry(5, 123, 406, 24);
    // Both combos are drop-down lists on the calc panel. They take focus only on a click, so typed
    // keys still reach the panel. Each gets a copy of the form's font with bold cleared.
    for (TOrvComboBox** combo : {&fBaseCombo, &fBitsCombo}) {
        *combo = new TOrvComboBox(CalcPanel(), csDropDownList);
        (*combo)->setFocusPolicy(Qt::ClickFocus);
        QFont f = font();
        f.setBold(false);
        (*combo)->setFont(f);
    }
    fBaseCombo->setObjectName(QStringLiteral("BaseCombo"));
    fBitsCombo->setObjectName(QStringLiteral("BitsCombo"));
    // The combos sit at x 340 on rows 3 and 4, below Cancel, Copy, Exit and Paste, which fill rows
    // 1 and 2.
    fBaseCombo->setGeometry(340, kRow3, 70, kH);
    fBitsCombo->setGeometry(340, kRow4, 70, kH);
    // Only the user's choice runs the handlers: indexes set by code leave the keys as they are.
    connect(fBaseCombo, &QComboBox::activated, this, [this] { BaseComboChange(); });
    connect(fBitsCombo, &QComboBox::activated, this, [this] { BitsComboChange(); });
    setProperty("HelpContext", CalcHelpContext);
    // 417 by 152 holds the value display at 5 to 29 and the memory display at 123 to 147, with a 5
    // px margin.
    setFixedSize(417, 152);

    SetFontName(CalcDispFont);
    // UpdateLanguage fills the combos here, set to Dec and 64 bits. It touches only widgets, so it
    // can run before the engine exists.
    UpdateLanguage();
    fCalcEngine = std::make_shared<TOrvProgCalcEngine>();
    // The engine is cleared before the callbacks are attached, so this first clear does not pass
    // through them. The two setText calls below then fill the displays by hand.
    fCalcEngine->AllClear();
    fCalcEngine->SetOnDisplayChange(
        [this](IOrvProgCalcEngine* sender) { ValueDisplay()->setText(sender->GetDisplayStr()); });
    fCalcEngine->SetOnMemoryChange(
        [this](IOrvProgCalcEngine* sender) { MemoryDisplay()->setText(sender->GetMemoryContents()); });
    ValueDisplay()->setText(fCalcEngine->GetDisplayStr());
    MemoryDisplay()->setText(fCalcEngine->GetMemoryContents());
    InstallPreview();
}

TOrvProgCalcForm::~TOrvProgCalcForm()
{
    // A cancelled window leaves ProgCalcMemory as it was.
    if (fCalcEngine && !Cancelled)
        ProgCalcMemory = fCalcEngine->GetMemoryValue();
}

bool TOrvProgCalcForm::ShowsError() const
{
    // An error is detected only by text equal to the translated error string; any other text
    // counts as no error.
    return ValueDisplay()->text() == CalcText(ectError);
}

void TOrvProgCalcForm::RefreshDisplays()
{
    MemoryDisplay()->setText(fCalcEngine->GetMemoryContents());
    // This is for engine changes made outside the callbacks' reach, such as settings applied
    // before the window shows.
    ValueDisplay()->setText(fCalcEngine->GetDisplayStr());
}

void TOrvProgCalcForm::UpdateLanguage()
{
    setWindowTitle(tr("Calculator"));
    // A null caption keeps the caption from kButtons and sets only the hint.
    struct TText {
        const char* name;
        const char* caption;
        const char* hint;
    };
    static constexpr TText kTexts[] = {
        {"AllClearBtn", QT_TR_NOOP("AC"), QT_TR_NOOP("All Clear")},
        {"ClearBtn", QT_TR_NOOP("Cl"), QT_TR_NOOP("Clear")},
        {"MemoryClearBtn", QT_TR_NOOP("MC"), QT_TR_NOOP("Clear Memory")},
        {"MemoryAddBtn", QT_TR_NOOP("M+"), QT_TR_NOOP("Add To Memory")},
        {"MemorySubtractBtn", QT_TR_NOOP("M-"), QT_TR_NOOP("Subtract From Memory")},
        {"MemoryRecallBtn", QT_TR_NOOP("MR"), QT_TR_NOOP("Memory Recall")},
        {"ANDBtn", QT_TR_NOOP("and"), QT_TR_NOOP("and")},
        {"ORBtn", QT_TR_NOOP("or"), QT_TR_NOOP("or")},
        {"XORBtn", QT_TR_NOOP("xor"), QT_TR_NOOP("exclusive or")},
        {"NANDBtn", QT_TR_NOOP("nand"), QT_TR_NOOP("not and")},
        {"NORBtn", QT_TR_NOOP("nor"), QT_TR_NOOP("not or")},
        {"XNORBtn", QT_TR_NOOP("xnor"), QT_TR_NOOP("not exclusive or")},
        {"NotBtn", QT_TR_NOOP("not"), QT_TR_NOOP("not")},
        {"NEGBtn", QT_TR_NOOP("neg"), QT_TR_NOOP("negate")},
        {"SHLBtn", QT_TR_NOOP("shl"), QT_TR_NOOP("shift left")},
        {"SHRBtn", QT_TR_NOOP("shr"), QT_TR_NOOP("shift right")},
        {"ROLBtn", QT_TR_NOOP("rol"), QT_TR_NOOP("rotate left")},
        {"RORBtn", QT_TR_NOOP("ror"), QT_TR_NOOP("rotate right")},
        {"ModBtn", QT_TR_NOOP("mod"), QT_TR_NOOP("mod")},
        {"AddBtn", nullptr, QT_TR_NOOP("Add")},
        {"SubtractBtn", nullptr, QT_TR_NOOP("Subtract")},
        {"MultiplyBtn", nullptr, QT_TR_NOOP("Multiply")},
        {"DivideBtn", nullptr, QT_TR_NOOP("Divide")},
        {"ExitBtn", nullptr, QT_TR_NOOP("Exit and Transfer Result")},
        {"CancelBtn", nullptr, QT_TR_NOOP("Exit and Do Not Transfer Result")},
        {"CopyBtn", nullptr, QT_TR_NOOP("Copy Value to ClipBoard")},
        {"PasteBtn", nullptr, QT_TR_NOOP("Paste Value from Clipboard")},
        {"BackSpaceBtn", nullptr, QT_TR_NOOP("BackSpace")},
    };
    // QT_TR_NOOP only marks the strings; tr translates them here, at run time.
    for (const TText& t : kTexts) {
        const QString name = QLatin1String(t.name);
        if (t.caption)
            SetCaption(name, tr(t.caption));
        SetHint(name, tr(t.hint));
    }
    ValueDisplay()->setToolTip(tr("Value"));
    MemoryDisplay()->setToolTip(tr("Memory"));
    // Every signal of the combos is blocked while their items and indexes are reset, so no
    // index-change listener reacts to the refill.
    const QSignalBlocker baseBlock(fBaseCombo);
    const QSignalBlocker bitsBlock(fBitsCombo);
    fBaseCombo->SetItems({tr("Bin"), tr("Dec"), tr("Hex"), tr("Oct")});
    // Each language update puts the combos back to Dec and 64 bits without calling the handlers,
    // so neither the engine nor the digit keys change.
    fBaseCombo->SetItemIndex(bdDec);
    fBaseCombo->setToolTip(tr("choose desired base"));
    fBitsCombo->SetItems({tr("8 bits"), tr("16 bits"), tr("32 bits"), tr("64 bits")});
    fBitsCombo->SetItemIndex(eb64Bits);
    fBitsCombo->setToolTip(tr("choose desired bit length"));
}

void TOrvProgCalcForm::BaseComboChange()
{
    // An index of -1, meaning no selection, or one past Oct returns without touching the engine or
    // the keys.
    const int base = fBaseCombo->ItemIndex();
    if (base < bdBin || base > bdOct)
        return;
    try {
        fCalcEngine->SetBaseDisplay(static_cast<TOrvBaseDisplay>(base));
    } catch (const std::exception& e) {
        // A failure is reported, and the digit keys are still set for the chosen base.
        ReportFailure(QString::fromUtf8(e.what()));
    }
    EnableDigits(base);
}

void TOrvProgCalcForm::BitsComboChange()
{
    const int bits = fBitsCombo->ItemIndex();
    // The same range guard as for the base, here from eb8Bits to eb64Bits.
    if (bits < eb8Bits || bits > eb64Bits)
        return;
    try {
        fCalcEngine->SetBitSize(static_cast<TOrvBitSize>(bits));
    } catch (const std::exception& e) {
        ReportFailure(QString::fromUtf8(e.what()));
    }
}

void TOrvProgCalcForm::EnableDigits(int base)
{
    const int highest = HighestDigit(base);
    // Digits 0 and 1 are never touched. Digits 2 to 15 are enabled up to the base's highest digit:
    // octal (7) enables 2 to 7 and disables 8, 9 and A to F.
    for (int digit = 2; digit <= 15; ++digit)
        if (QWidget* button = ButtonOf(DigitOp(digit)))
            button->setEnabled(digit <= highest);
}

void TOrvProgCalcForm::showEvent(QShowEvent* event)
{
    TOrvCalcFormBase::showEvent(event);
    // Focus goes back to the panel after the base show event, so key presses reach the buttons
    // rather than a combo.
    CalcPanel()->setFocus();
}

void TOrvProgCalcForm::Run(TOrvCalcOp op)
{
    IOrvProgCalcEngine& e = *fCalcEngine;
    if (const int digit = OpDigit(op); digit >= 0) {
        // Digits map to characters 0 to 9, then A onward: 5 gives '5' and 11 gives 'A' + 1 = 'B'.
        e.InputDigit(QChar(digit < 10 ? u'0' + digit : u'A' + digit - 10));
        return;
    }
    switch (op) {
    case copAdd: e.DoAdd(); break;
    case copSubtract: e.DoSubtract(); break;
    case copMultiply: e.DoMultiply(); break;
    case copDivide: e.DoDivide(); break;
    case copMod: e.DoMod(); break;
    case copAnd: e.DoAnd(); break;
    case copOr: e.DoOr(); break;
    case copXor: e.DoXor(); break;
    case copNand: e.DoNand(); break;
    case copNor: e.DoNor(); break;
    case copXnor: e.DoXnor(); break;
    case copNot: e.DoNot(); break;
    case copNeg: e.DoNeg(); break;
    // Shifts and rotates move one bit per press.
    case copShl: e.DoShl(1); break;
    case copShr: e.DoShr(1); break;
    case copRol: e.DoRol(1); break;
    case copRor: e.DoRor(1); break;
    case copEquals: e.DoEquals(); break;
    case copLeftBracket: e.InputLeftBracket(); break;
    case copRightBracket: e.InputRightBracket(); break;
    case copAllClear: e.AllClear(); break;
    case copClear: e.ClearDisplay(); break;
    case copBackspace: e.InputBackspace(); break;
    case copMemoryClear: e.MemoryClear(); break;
    case copMemoryAdd: e.MemoryAdd(); break;
    case copMemorySubtract: e.MemorySubtract(); break;
    case copMemoryRecall: e.MemoryRecall(); break;
    case copCopy: CopyDisplay(); break;
    case copPaste:
        // Empty clipboard text is ignored rather than passed to the engine.
        if (const QString text = ClipboardValue(); !text.isEmpty())
            e.InputString(text);
        break;
    case copExit: Exit(); break;
    case copCancel: Cancel(); break;
    // Ops this window has no key for do nothing.
    default: break;
    }
}

} // namespace orv
