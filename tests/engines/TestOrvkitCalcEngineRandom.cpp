/*
 * Drives calculator engines with random key sequences drawn from a weighted pool, under random
 * display and calculation settings. One test checks three things for every key: no key throws,
 * every error text is a known message, and the history tape reads back within its bounds. The
 * other tests compare pairs of engines given the same keys and settings: one read eagerly against
 * one read at the end, and one with a tape against one without. The last test lets change handlers
 * press keys from inside an operation. Each sequence's keys build a trace string that is printed
 * with any failed assertion, so the run can be replayed.
 */
#include <orvkit/engines/OrvkitCalcEngine.h>

#include <orvkit/core/OrvkitGuards.h>
#include <orvkit/core/OrvkitMathErrors.h>

#include "engines/CalcEngineKeys.h"

#include <gtest/gtest.h>

#include <QSet>
#include <cmath>
#include <random>
#include <string>
#include <vector>

using namespace orv;

namespace {

// Collects the fixed error texts plus the text of each math message whose enum value lies from
// emmDivisionByZero to emmInvalidBaseChar; the loop walks the enum by its integer value.
QSet<QString> KnownMessages()
{
    QSet<QString> known = {
        QStringLiteral("Invalid Equation"),
        QStringLiteral("Square Root of Negative"),
        QStringLiteral("Invalid floating point operation"),
        QStringLiteral("Floating point division by zero"),
        QStringLiteral("Floating point overflow"),
    };
    for (int m = emmDivisionByZero; m <= emmInvalidBaseChar; ++m)
        known.insert(MathMessageText(static_cast<TOrvMathMessage>(m)));
    return known;
}

// Starts from every key of the shared key list and adds two more copies of each listed digit,
// operator and bracket. Because the brackets are listed twice, "(" and ")" each gain four copies,
// which favours sequences that evaluate to something.
std::vector<std::string> KeyPool()
{
    std::vector<std::string> pool = orvtest::AllKeys();
    // More digits and operators than rare keys, so that sequences calculate.
    for (const char* k : {"0", "1", "2", "3", "5", "9", ".", "+", "-", "*", "/", "^", "(", ")", "=", "(", ")"})
        pool.insert(pool.end(), 2, k);
    return pool;
}

// Draws every setting from rng in a fixed order, so two generators seeded alike give two engines
// identical settings; each flag is one low bit of a draw.
void RandomSettings(TOrvCalcEngine& engine, std::mt19937& rng)
{
    const auto flip = [&rng] { return (rng() & 1u) != 0; };
    engine.SetPrefixFunctions(flip());
    engine.SetPrecedence(flip());
    engine.SetBinaryPercent(flip());
    engine.SetThousandsSeparators(flip());
    engine.SetLakhFormatting(flip());
    engine.SetOperatorSameLine(flip());
    engine.SetTrimTrailingZeroes(flip());
    engine.SetSciUsage(flip());
    engine.SetSciRange(flip());
    engine.SetMemoryHistory(flip());
    engine.SetEnableGrads(flip());
    engine.SetAngleMode(static_cast<TOrvAngleMode>(rng() % 3));
    // One draw in eight asks for 60 decimal places; otherwise a second draw picks 0 to 18.
    engine.SetDecimalPlaces(static_cast<uint8_t>(rng() % 8 == 0 ? 60 : rng() % 19));
    // One draw in eight gives a very short display of 0 to 5 characters, otherwise 26.
    engine.SetMaxDisplayLength(static_cast<uint8_t>(rng() % 8 == 0 ? rng() % 6 : 26));
}

TEST(CalcEngineRandomKeys, NoSequenceEscapesOrLeavesItsStacks)
{
    const QSet<QString> known = KnownMessages();
    const std::vector<std::string> pool = KeyPool();
    // A fixed seed makes the sequences, and so any failing trace, repeat from run to run.
    std::mt19937 rng(20261210u);
    int errors = 0;
    int results = 0;
    for (int sequence = 0; sequence < 4000; ++sequence) {
        // About one sequence in four runs with floating-point errors raised, which lets converter
        // messages through the check below.
        const bool raise = rng() % 4 == 0;
        TOrvScopedValue raiseErrors(GlobalRaiseFloatErrors, raise);
        TOrvCalcEngine engine;
        // A constant seed source keeps the random-number key deterministic.
        engine.SetRandomSeedSource([] { return uint64_t{7}; });
        RandomSettings(engine, rng);
        // Sequences are 1 to 60 keys long.
        const int length = 1 + static_cast<int>(rng() % 60);
        std::string trace;
        for (int k = 0; k < length; ++k) {
            const std::string& key = pool[rng() % pool.size()];
            trace += '[' + key + ']';
            ASSERT_NO_THROW(orvtest::Press(engine, '[' + key + ']')) << trace;
            // After each key the last error must be empty, a known message, or, only while errors
            // are raised, any text that does not mention a range.
            const QString error = engine.GetLastError();
            // Unreadable entries raise the converter's own messages when asked to.
            ASSERT_TRUE(error.isEmpty() || known.contains(error) || (raise && !error.contains(u"range")))
                << trace << " -> " << error.toStdString();
            // Reading the value must not throw even from an error state.
            ASSERT_NO_THROW(engine.GetDisplayValue()) << trace;
        }
        // Counts sequences that end in an error and those whose display ends in a zero digit, such
        // as 4.0000; the totals show that the pool reaches both outcomes.
        errors += engine.GetLastError().isEmpty() ? 0 : 1;
        results += engine.GetDisplayStr().endsWith(u'0') ? 1 : 0;
        // Reading the whole tape stays inside it.
        engine.HistoryStart();
        // Walks the tape with the cursor set by HistoryStart and matches each entry to the indexed
        // read. One more call past the last entry must give an empty text.
        for (int32_t i = 0; i < engine.GetHistoryLength(); ++i)
            ASSERT_EQ(engine.GetNextHistoryEntry(), engine.GetHistoryEntry(static_cast<uint16_t>(i))) << trace;
        ASSERT_TRUE(engine.GetNextHistoryEntry().isEmpty()) << trace;
    }
    // The pool must reach both the error state and ordinary results.
    EXPECT_GT(errors, 100);
    EXPECT_GT(results, 100);
}

// Copies every tape line by index, so two engines' tapes compare as whole lists.
QStringList Tape(const IOrvCalcEngine& engine)
{
    QStringList lines;
    for (int32_t i = 0; i < engine.GetHistoryLength(); ++i)
        lines.append(engine.GetHistoryEntry(static_cast<uint16_t>(i)));
    return lines;
}

TEST(CalcEngineRandomKeys, TextsReadLateMatchTextsReadAtOnce)
{
    // The engine writes out its display and tape only when they are read; one engine
    // whose handlers read everything at once must show the same as one read at the end,
    // with settings that change how numbers look altered between the keys.
    const std::vector<std::string> pool = KeyPool();
    std::mt19937 rng(4242u);
    for (int sequence = 0; sequence < 1500; ++sequence) {
        TOrvCalcEngine eager;
        TOrvCalcEngine late;
        eager.SetRandomSeedSource([] { return uint64_t{3}; });
        late.SetRandomSeedSource([] { return uint64_t{3}; });
        // Both engines take their settings from separate generators seeded with one value drawn
        // from the main stream. They get identical settings, and neither consumes the other's
        // draws.
        const uint32_t settingsSeed = rng();
        std::mt19937 settingsA(settingsSeed), settingsB(settingsSeed);
        RandomSettings(eager, settingsA);
        RandomSettings(late, settingsB);
        QStringList eagerShown;
        // The eager engine's handlers read the display and every tape line at each change, forcing
        // the texts to be written out as they change. The tape lines read are discarded; only the
        // displays are collected.
        const auto readAll = [&eagerShown](IOrvCalcEngine& sender) {
            eagerShown.append(sender.GetDisplayStr());
            for (int32_t i = 0; i < sender.GetHistoryLength(); ++i)
                sender.GetHistoryEntry(static_cast<uint16_t>(i));
        };
        eager.OnDisplayChange = readAll;
        eager.OnHistoryChange = readAll;
        std::string trace;
        const int length = 1 + static_cast<int>(rng() % 40);
        for (int k = 0; k < length; ++k) {
            // About one key in six is preceded by a fresh set of settings, applied identically to
            // both engines.
            if (rng() % 6 == 0) {
                const uint32_t seed = rng();
                std::mt19937 a(seed), b(seed);
                RandomSettings(eager, a);
                RandomSettings(late, b);
                trace += "[settings]";
            }
            const std::string key = '[' + pool[rng() % pool.size()] + ']';
            trace += key;
            orvtest::Press(eager, key);
            orvtest::Press(late, key);
        }
        // Display, tape and memory must agree once all keys are pressed.
        ASSERT_EQ(late.GetDisplayStr(), eager.GetDisplayStr()) << trace;
        ASSERT_EQ(Tape(late), Tape(eager)) << trace;
        ASSERT_EQ(late.GetMemoryContents(), eager.GetMemoryContents()) << trace;
    }
}

TEST(CalcEngineRandomKeys, AnEngineWithoutTapeCalculatesAlike)
{
    // The evaluator's engines keep no tape; everything but the tape must be as with one.
    const std::vector<std::string> pool = KeyPool();
    std::mt19937 rng(9090u);
    for (int sequence = 0; sequence < 1500; ++sequence) {
        TOrvCalcEngine taped;
        TOrvCalcEngine tapeless;
        // Only one engine drops its tape; both share the same seed source and settings.
        tapeless.SetKeepTape(false);
        taped.SetRandomSeedSource([] { return uint64_t{5}; });
        tapeless.SetRandomSeedSource([] { return uint64_t{5}; });
        const uint32_t settingsSeed = rng();
        std::mt19937 settingsA(settingsSeed), settingsB(settingsSeed);
        RandomSettings(taped, settingsA);
        RandomSettings(tapeless, settingsB);
        int lines = 0;
        // Counts history-change events on the tapeless engine, which must stay at zero.
        tapeless.OnHistoryChange = [&lines](IOrvCalcEngine&) { ++lines; };
        std::string trace;
        const int length = 1 + static_cast<int>(rng() % 40);
        for (int k = 0; k < length; ++k) {
            const std::string key = '[' + pool[rng() % pool.size()] + ']';
            trace += key;
            orvtest::Press(taped, key);
            orvtest::Press(tapeless, key);
            // Errors are compared after every key, not only at the end.
            ASSERT_EQ(tapeless.GetLastError(), taped.GetLastError()) << trace;
        }
        ASSERT_EQ(tapeless.GetDisplayStr(), taped.GetDisplayStr()) << trace;
        const Extended a = tapeless.GetDisplayValue();
        const Extended b = taped.GetDisplayValue();
        // NaN never equals itself, so two NaN display values count as equal.
        ASSERT_TRUE(a == b || (std::isnan(a) && std::isnan(b))) << trace;
        ASSERT_EQ(tapeless.GetMemoryContents(), taped.GetMemoryContents()) << trace;
        ASSERT_EQ(tapeless.GetHistoryLength(), 0) << trace;
        ASSERT_EQ(lines, 0) << trace;
    }
}

TEST(CalcEngineRandomKeys, HandlersThatPressKeysDoNotBreakTheEngine)
{
    // A window's handler may call back into the engine from inside an operation.
    const std::vector<std::string> pool = KeyPool();
    std::mt19937 rng(77u);
    for (int sequence = 0; sequence < 1500; ++sequence) {
        TOrvCalcEngine engine;
        RandomSettings(engine, rng);
        // depth limits re-entry to one level: a key pressed from a handler cannot start another
        // press.
        int depth = 0;
        const auto pressFromHandler = [&](IOrvCalcEngine& sender) {
            // Only about one event in three presses a key. The draw uses the same generator as the
            // outer keys, so handler presses shift the rest of the sequence; the trace records
            // only the outer keys.
            if (depth > 0 || rng() % 3 != 0)
                return;
            ++depth;
            orvtest::Press(sender, '[' + pool[rng() % pool.size()] + ']');
            --depth;
        };
        // Every handler the test sets, including the error handler, fires the same re-entrant
        // press.
        engine.OnDisplayChange = pressFromHandler;
        engine.OnHistoryChange = pressFromHandler;
        engine.OnClearToggles = pressFromHandler;
        engine.OnError = pressFromHandler;
        std::string trace;
        const int length = 1 + static_cast<int>(rng() % 40);
        for (int k = 0; k < length; ++k) {
            const std::string& key = pool[rng() % pool.size()];
            trace += '[' + key + ']';
            ASSERT_NO_THROW(orvtest::Press(engine, '[' + key + ']')) << trace;
        }
        // A final equals must also survive handlers that press keys.
        ASSERT_NO_THROW(engine.DoEquals()) << trace;
    }
}

} // namespace
