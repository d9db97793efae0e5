// The calculator engine's functions, toggles, angle modes, memory, constants and
// history reading.
#include <orvkit/engines/OrvkitCalcEngine.h>

#include <orvkit/core/OrvkitConvert.h>
#include <orvkit/core/OrvkitExceptions.h>
#include <orvkit/core/OrvkitFpu.h>
#include <orvkit/core/OrvkitMath.h>
#include <orvkit/engines/OrvkitCalcEngineTexts.h>
#include <orvkit/engines/OrvkitCodeSet.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <cmath>
#include <iterator>

namespace orv {

namespace {

struct TFunctionCode {
    char16_t code;
    TOrvCalcText history;
};

// Each key code appears once. FindFunctionCode and kFunctionCodeSet are both built from this
// table, and the codes match the cases of the switch in ComputeFunction.
constexpr TFunctionCode kFunctionCodes[] = {
    {u'S', ectSin},   {u's', ectArcSin},   {u'R', ectSinh},    {u'r', ectArSinh},
    {u'C', ectCos},   {u'c', ectArcCos},   {u'D', ectCosh},    {u'd', ectArCosh},
    {u'T', ectTan},   {u't', ectArcTan},   {u'U', ectTanh},    {u'u', ectArTanh},
    {u'L', ectLog},   {u'l', ectTenPower}, {u'N', ectLn},      {u'n', ectExp},
    {u'W', ectLog2},  {u'w', ectTwoPower}, {u'Q', ectSqrt},    {u'q', ectSquare},
    {u'a', ectAbs},   {u'f', ectFloor},    {u'i', ectCeiling}, {u'g', ectSign},
    {u'G', ectGamma}, {u'A', ectLnGamma},
};

// Built at compile time by a lambda that runs once. Add drops codes beyond ASCII, but every code
// in the table is ASCII.
constexpr TOrvCodeSet kFunctionCodeSet = [] {
    TOrvCodeSet set;
    for (const TFunctionCode& f : kFunctionCodes)
        set.Add(f.code);
    return set;
}();

// A linear walk over the table. It returns null for a code not in the table, and
// AddFunctionHistory then writes an empty tape line.
const TFunctionCode* FindFunctionCode(char16_t code)
{
    const auto* found = std::find_if(std::begin(kFunctionCodes), std::end(kFunctionCodes),
                                     [code](const TFunctionCode& f) { return f.code == code; });
    return found == std::end(kFunctionCodes) ? nullptr : found;
}


// The slot is (Inv ? 1 : 0) + (Hyp ? 2 : 0): plain, inverse, hyperbolic, both. Log, ln and lg2
// repeat their first pair, so Hyp has no effect on them.
constexpr std::array<char16_t, 4> kSin{u'S', u's', u'R', u'r'};
constexpr std::array<char16_t, 4> kCos{u'C', u'c', u'D', u'd'};
constexpr std::array<char16_t, 4> kTan{u'T', u't', u'U', u'u'};
constexpr std::array<char16_t, 4> kLog{u'L', u'l', u'L', u'l'};
constexpr std::array<char16_t, 4> kLn{u'N', u'n', u'N', u'n'};
constexpr std::array<char16_t, 4> kLg2{u'W', u'w', u'W', u'w'};

/// A fresh seed for every random number, as the clock gives it.
uint64_t ClockSeed()
{
    return static_cast<uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count());
}

/// splitmix64: small state, good spread, so the engine stays cheap to build.
uint64_t NextRandom(uint64_t& state)
{
    // The state steps by a fixed odd constant on each call. The two xor-shift-multiply rounds and
    // the final xor-shift spread its bits into the returned value.
    uint64_t z = (state += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}

} // namespace

// A single table load. Codes outside ASCII or outside kFunctionCodes give false.
bool TOrvCalcEngine::IsFunctionCode(char16_t code)
{
    return kFunctionCodeSet.Contains(code);
}

// --- toggles -------------------------------------------------------------------------

void TOrvCalcEngine::DoInv()
{
    // The event follows the new state: OnSetToggles when Inv turns on, OnClearToggles when it
    // turns off.
    fInv = !fInv;
    Fire(fInv ? OnSetToggles : OnClearToggles);
}

void TOrvCalcEngine::DoHyp()
{
    fHyp = !fHyp;
    Fire(fHyp ? OnSetToggles : OnClearToggles);
}

char16_t TOrvCalcEngine::SelectCode(const TFunctionKey& key) const
{
    // Example: Inv on and Hyp off gives slot 1, so kSin yields 's' (arcsin). With both on, slot 3
    // yields 'r' (arsinh).
    return key[(fInv ? 1 : 0) + (fHyp ? 2 : 0)];
}

// --- computing -----------------------------------------------------------------------

Extended TOrvCalcEngine::ComputeFunction(char16_t code, Extended x)
{
    // Only the arguments of sin, cos and tan go through toRadians, and only the results of their
    // inverses go through fromRadians. The hyperbolic functions take and return plain numbers.
    const auto toRadians = [this](Extended a) {
        return fAngleMode == amDegrees ? a * RadPerDeg : fAngleMode == amGradiants ? GradToRad(a) : a;
    };
    const auto fromRadians = [this](Extended a) {
        return fAngleMode == amDegrees ? a * DegPerRad : fAngleMode == amGradiants ? RadToGrad(a) : a;
    };
    // If Computed throws, ClearToggles below is skipped, so the toggles stay as they were after an
    // error.
    const Extended r = Computed([&]() -> Extended {
        switch (code) {
        case u'S': return std::sin(toRadians(x));
        case u's': return fromRadians(SafeArcSin(x));
        case u'R': return HypSin(x);
        case u'r': return HypArcSin(x);
        case u'C': return std::cos(toRadians(x));
        case u'c': return fromRadians(SafeArcCos(x));
        case u'D': return HypCos(x);
        case u'd': return HypArcCos(x);
        case u'T': return SafeTan(toRadians(x));
        case u't': return fromRadians(std::atan(x));
        case u'U': return HypTan(x);
        case u'u': return HypArcTan(x);
        case u'L': return SafeLog10(x);
        case u'l': return FloatPower(10, x);
        case u'N': return std::log(x);
        case u'n': return std::exp(x);
        case u'W': return SafeLog2(x);
        case u'w': return Pow2(x);
        case u'Q':
            // A negative argument raises the sqrt-of-negative text instead of returning NaN.
            if (x < 0)
                RaiseCalcError(ectSqrtOfNegative);
            return std::sqrt(x);
        case u'q': return x * x;
        case u'a': return std::fabs(x);
        case u'f': return FloatFloor(x);
        case u'i': return FloatCeil(x);
        case u'g': return FloatSign(x);
        case u'G': return GammaOf(x);
        case u'A': return LnGammaOf(x);
        // A code with no case here returns its argument unchanged.
        default: return x;
        }
    });
    ClearToggles();
    return r;
}

void TOrvCalcEngine::AddFunctionHistory(char16_t code)
{
    // An unknown code still adds a line to the tape, an empty one.
    if (const TFunctionCode* f = FindFunctionCode(code))
        AddHistory(f->history, false);
    else
        AddHistory(QString(), false);
}

void TOrvCalcEngine::PushFunction(char16_t code, bool clearToggles)
{
    // The entry is cleared first so that the digits typed next become the function's argument.
    ClearEntry();
    fOperators.Push(code);
    AddFunctionHistory(code);
    if (clearToggles)
        ClearToggles();
    ShowTopOperand();
    // The function waits for its operand, as after an operator: "+" or "-" is its sign.
    fLastCh = code;
}

bool TOrvCalcEngine::TakeArgument(Extended& x)
{
    // The argument comes from the typed entry first, and only that case records it on the tape.
    // Otherwise the top operand is read without popping it. With neither, the result is 0 and
    // false.
    if (!fValue.isEmpty()) {
        x = EntryValue();
        AddHistoryValue(x);
        return true;
    }
    if (!fOperands.IsEmpty()) {
        x = fOperands.Top();
        return true;
    }
    x = 0;
    return false;
}

void TOrvCalcEngine::ShowResult(Extended r)
{
    // The result becomes the new top operand, so a following function with nothing typed takes it
    // as its argument.
    SetDisplayValue(r);
    ClearEntry();
    fOperands.Push(r);
}

// --- the function keys ---------------------------------------------------------------

void TOrvCalcEngine::DoFunctionA(const TFunctionKey& key)
{
    const char16_t code = SelectCode(key);
    if (fPrefixFunctions) {
        PushFunction(code, false); // the toggles stay until the next digit
        return;
    }
    try {
        Extended x = 0;
        // The result of TakeArgument is ignored. With nothing typed and an empty stack, the
        // function runs on 0, so cos shows 1.
        TakeArgument(x);
        // The name goes on the tape before computing, so after an error it stands above the error
        // line. DoFunctionB writes it after.
        AddFunctionHistory(code);
        ShowResult(ComputeFunction(code, x));
    } catch (const std::exception& error) {
        ReportError(error);
    }
    fLastCh = u' ';
}

void TOrvCalcEngine::DoFunctionB(char16_t code)
{
    if (fPrefixFunctions) {
        // The fixed-code keys take no toggles, so prefix mode clears them here, unlike
        // DoFunctionA.
        PushFunction(code, true);
        return;
    }
    try {
        Extended x = 0;
        // Without an argument the result is 0 and nothing is computed. Gamma with nothing typed
        // therefore shows 0.
        ShowResult(TakeArgument(x) ? ComputeFunction(code, x) : 0);
    } catch (const std::exception& error) {
        ReportError(error);
    }
    // The name follows its argument on the tape, and the error line after an error.
    AddFunctionHistory(code);
    fLastCh = u' ';
}

// The six trig and log keys pick their code from the toggles. The remaining keys always pass one
// fixed code.
void TOrvCalcEngine::DoSin() { DoFunctionA(kSin); }
void TOrvCalcEngine::DoCos() { DoFunctionA(kCos); }
void TOrvCalcEngine::DoTan() { DoFunctionA(kTan); }
void TOrvCalcEngine::DoLog() { DoFunctionA(kLog); }
void TOrvCalcEngine::DoLN() { DoFunctionA(kLn); }
void TOrvCalcEngine::DoLg2() { DoFunctionA(kLg2); }
void TOrvCalcEngine::DoAbs() { DoFunctionB(u'a'); }
void TOrvCalcEngine::DoFloor() { DoFunctionB(u'f'); }
void TOrvCalcEngine::DoCeiling() { DoFunctionB(u'i'); }
void TOrvCalcEngine::DoSign() { DoFunctionB(u'g'); }
void TOrvCalcEngine::DoGamma() { DoFunctionB(u'G'); }
void TOrvCalcEngine::DoLnGamma() { DoFunctionB(u'A'); }

void TOrvCalcEngine::DoSqRoot()
{
    if (fPrefixFunctions) {
        // In prefix mode, Inv turns the root into a pushed square, code 'q'.
        PushFunction(fInv ? u'q' : u'Q', true);
        return;
    }
    if (fInv) {
        // The toggles must be cleared before DoSquare runs. DoSquare bounces back here while fInv
        // is set, so the order keeps the two from calling each other in a loop.
        ClearToggles();
        DoSquare();
        return;
    }
    try {
        Extended x = 0;
        TakeArgument(x);
        ShowResult(ComputeFunction(u'Q', x));
        // The tape word is added only on success. On error the word goes to ReportError instead.
        AddHistory(ectSqrt, false);
    } catch (const std::exception& error) {
        ReportError(error, Text(ectSqrt));
    }
    fLastCh = u' ';
}

void TOrvCalcEngine::DoSquare()
{
    // This clears the toggles so that DoSqRoot takes its plain path. In prefix mode DoSqRoot then
    // pushes 'Q'.
    if (fInv) {
        ClearToggles();
        DoSqRoot();
        fLastCh = u' ';
        return;
    }
    try {
        Extended x = 0;
        if (!fValue.isEmpty()) {
            x = EntryValue();
            AddHistoryValue(x);
        } else if (!fOperands.IsEmpty()) {
            // The square replaces the value it was taken of.
            x = fOperands.Top();
            fOperands.Pop();
        }
        // With neither an entry nor an operand, x stays 0 and 0 is shown.
        ShowResult(Computed([x] { return x * x; }));
    } catch (const std::exception& error) {
        ReportError(error);
    }
    // The square's word is added on both paths, so after an error it follows the error line.
    AddHistory(ectSquare, false);
    fLastCh = u' ';
}

void TOrvCalcEngine::DoInvert()
{
    ClearToggles();
    try {
        Extended x = 0;
        // Having no argument is reported the same way as dividing by zero, rather than showing 0.
        if (!TakeArgument(x) || x == 0)
            RaiseMathError(emmDivisionByZero);
        ShowResult(Computed([x] { return 1 / x; }));
    } catch (const std::exception& error) {
        ReportError(error);
    }
    AddHistory(ectInvert, false);
    fLastCh = u' ';
}

void TOrvCalcEngine::DoRound(int32_t places)
{
    ClearToggles();
    // Places are clamped to 0..255 so they fit uint8_t. Example: -3 becomes 0 and 300 becomes 255.
    const auto decimals = static_cast<uint8_t>(std::clamp(places, 0, 255));
    try {
        Extended x = 0;
        ShowResult(TakeArgument(x) ? Computed([x, decimals] { return RoundToDecimals(x, decimals); }) : 0);
    } catch (const std::exception& error) {
        ReportError(error);
    }
    // Zero places writes the Round word alone. Two places writes the word, a space and "2".
    AddHistory(decimals == 0 ? Text(ectRound) : Text(ectRound) + u' ' + QString::number(decimals), false);
    fLastCh = u' ';
}

void TOrvCalcEngine::DoPower()
{
    // Inv selects '@' instead of '^'. The toggles are cleared only after DoOperator has taken the
    // code.
    DoOperator(fInv ? u'@' : u'^');
    ClearToggles();
}

// --- angle modes ---------------------------------------------------------------------

void TOrvCalcEngine::SetAngleMode(TOrvAngleMode mode)
{
    // Values outside amDegrees..amGradiants are ignored. An unchanged mode fires no event.
    if (mode == fAngleMode || mode < amDegrees || mode > amGradiants)
        return;
    fAngleMode = mode;
    Fire(OnAngleModeChange);
}

void TOrvCalcEngine::ToggleAngleMode()
{
    // The cycle is degrees, radians, then gradians only when fEnableGrads is set, then degrees
    // again. The tape and the event follow every press.
    switch (fAngleMode) {
    case amDegrees: fAngleMode = amRadians; break;
    case amRadians: fAngleMode = fEnableGrads ? amGradiants : amDegrees; break;
    case amGradiants: fAngleMode = amDegrees; break;
    }
    AddHistory(GetAngleModeStr(), false);
    Fire(OnAngleModeChange);
}

QString TOrvCalcEngine::GetAngleModeStr() const
{
    // Radians, and any value outside the three cases, fall through to the radians text.
    switch (fAngleMode) {
    case amDegrees: return CalcText(ectDegrees);
    case amGradiants: return CalcText(ectGradians);
    case amRadians: break;
    }
    return CalcText(ectRadians);
}

// --- memory --------------------------------------------------------------------------

void TOrvCalcEngine::AddMemoryLine()
{
    // The line is written only when fMemoryHistory is set: "[" followed by the label, the
    // formatted memory and " ]".
    if (fMemoryHistory)
        AddHistory(u'[' + Text(ectMemoryLabel) + FormatValue(fMemory) + QStringLiteral(" ]"), false);
}

void TOrvCalcEngine::MemoryClear()
{
    fMemory = 0;
    ClearToggles();
    AddHistory(ectMemoryClear, false);
    AddMemoryLine();
    Fire(OnMemoryChange);
}

void TOrvCalcEngine::ApplyMemory(Extended sign, TOrvCalcText historyWord)
{
    // DoResult runs first, so the value added or subtracted is whatever is on top afterwards.
    DoResult();
    // With an empty stack the memory stays unchanged, but the tape word, the memory line and the
    // event still follow.
    if (!fOperands.IsEmpty()) {
        try {
            const Extended top = fOperands.Top();
            fMemory = Computed([this, sign, top] { return fMemory + sign * top; });
        } catch (const std::exception& error) {
            ReportError(error); // the memory keeps its value
        }
    }
    ClearToggles();
    AddHistory(historyWord, false);
    AddMemoryLine();
    Fire(OnMemoryChange);
}

void TOrvCalcEngine::MemoryAdd()
{
    ApplyMemory(1, ectMemoryAdd);
}

void TOrvCalcEngine::MemorySubtract()
{
    ApplyMemory(-1, ectMemorySubtract);
}

void TOrvCalcEngine::MemoryRecall()
{
    // Recall pushes the memory like a computed result. The memory itself is unchanged, so no
    // memory event fires.
    SetDisplayValue(fMemory);
    ClearEntry();
    fOperands.Push(fMemory);
    ClearToggles();
    AddHistory(ectMemoryRecall, false);
    AddMemoryLine();
    fLastCh = u' ';
}

void TOrvCalcEngine::SetMemory(Extended value)
{
    // NaN and infinities raise before anything is stored or fired.
    if (!std::isfinite(value))
        RaiseMathError(emmInvalidValue);
    fMemory = value;
    Fire(OnMemoryChange);
}

// --- constants -----------------------------------------------------------------------

void TOrvCalcEngine::InputPi() { InputConstant(PiValue); }
void TOrvCalcEngine::InputNaturalConstant() { InputConstant(EulerE); }
void TOrvCalcEngine::InputGamma() { InputConstant(EulerGamma); }
void TOrvCalcEngine::InputGoldenRatio() { InputConstant(GoldenRatio); }
void TOrvCalcEngine::InputSpeedOfLight() { InputConstant(LightSpeed); }
void TOrvCalcEngine::InputGravity() { InputConstant(9.80665L); }

void TOrvCalcEngine::InputRandom()
{
    // A set seed source takes the clock's place. Either seed is xor-ed into the running state
    // rather than replacing it.
    fRandomState ^= fRandomSeedSource ? fRandomSeedSource() : ClockSeed();
    // 64 random bits fill the 80-bit mantissa exactly: the value is below 1.
    InputConstant(std::ldexp(static_cast<Extended>(NextRandom(fRandomState)), -64));
}

// --- history reading -----------------------------------------------------------------

void TOrvCalcEngine::ClearHistory()
{
    fHistoryStack.clear();
    fUnwrittenFrom = 0;
    // A position of -1 makes the next GetNextHistoryEntry read index 0.
    fLastHistoryAccess = -1;
}

QString TOrvCalcEngine::GetNextHistoryEntry()
{
    const int32_t length = GetHistoryLength();
    // At the end of the list this returns an empty string instead of throwing, unlike the two
    // readers below. Example: with length 3 and position 2, the result is empty.
    if (length == 0 || fLastHistoryAccess >= length - 1)
        return QString();
    // A position set below -1 reads from the start rather than outside the list.
    fLastHistoryAccess = std::max(fLastHistoryAccess, int32_t{-1}) + 1;
    return HistoryText(static_cast<size_t>(fLastHistoryAccess));
}

QString TOrvCalcEngine::GetHistoryEntry(uint16_t index) const
{
    // An index at or past the size throws std::out_of_range. The uint16_t type limits the reach to
    // 65535.
    if (index >= fHistoryStack.size())
        throw std::out_of_range("history index out of range");
    return HistoryText(index);
}

QString TOrvCalcEngine::GetLastHistoryEntry() const
{
    if (fHistoryStack.empty())
        throw std::out_of_range("the history is empty");
    // The last line is read without moving the position used by GetNextHistoryEntry.
    return HistoryText(fHistoryStack.size() - 1);
}

void TOrvCalcEngine::PaperLine()
{
    // The line goes on the tape as a word.
    AddHistory(ectPaperLine, false);
}

} // namespace orv
