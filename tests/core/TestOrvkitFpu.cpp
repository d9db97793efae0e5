/*
 * Checks the floating-point guard TOrvFpuCheck. Each scope starts with some flags already set by
 * the caller, raises some of its own, and then ends with Check() or CheckLast(). The table gives
 * the exception each mix of flags must produce. After the scope, the caller's trapped flags must
 * be back exactly as they were.
 */
#include <orvkit/core/OrvkitFpu.h>

#include <orvkit/core/OrvkitExceptions.h>

#include <gtest/gtest.h>

#include <cfenv>
#include <string>

using namespace orv;

namespace {

enum class Raised { none, invalid, zeroDivide, overflow };

// These are the flags the rows expect to become exceptions; inexact and underflow give none. When
// invalid and overflow are raised together, invalid is reported.
constexpr int kTrapped = FE_INVALID | FE_DIVBYZERO | FE_OVERFLOW;

// Leaves the scope's check as it ends: by Check() or CheckLast(); returns what it raised.
Raised RunScope(int raiseInside, bool last)
{
    try {
        TOrvFpuCheck fpu;
        if (raiseInside != 0)
            std::feraiseexcept(raiseInside);
        if (last)
            fpu.CheckLast();
        else
            fpu.Check();
    } catch (const EInvalidOp&) {
        return Raised::invalid;
    } catch (const EZeroDivide&) {
        return Raised::zeroDivide;
    } catch (const EOverflow&) {
        return Raised::overflow;
    }
    return Raised::none;
}

} // namespace

TEST(FpuCheck, RaisesWhatTheScopeSetAndGivesBackTheCallersFlags)
{
    struct Row {
        int before;
        int inside;
        Raised raised;
    };
    const Row rows[] = {
        {0, 0, Raised::none},
        {0, FE_INEXACT | FE_UNDERFLOW, Raised::none}, // masked on the unit too
        {0, FE_INVALID, Raised::invalid},
        {0, FE_DIVBYZERO, Raised::zeroDivide},
        {0, FE_OVERFLOW, Raised::overflow},
        {0, FE_INVALID | FE_OVERFLOW, Raised::invalid},
        {FE_OVERFLOW, 0, Raised::none}, // the caller's flag is not the scope's error
        {FE_INVALID, FE_DIVBYZERO, Raised::zeroDivide},
        {FE_DIVBYZERO | FE_OVERFLOW, FE_DIVBYZERO, Raised::zeroDivide},
    };
    for (const bool last : {false, true}) {
        for (const Row& row : rows) {
            const std::string name = std::to_string(row.before) + "/" + std::to_string(row.inside)
                                     + (last ? " CheckLast" : " Check");
            // Every row starts from a clear unit, so only row.before is set when the scope opens.
            std::feclearexcept(FE_ALL_EXCEPT);
            if (row.before != 0)
                std::feraiseexcept(row.before);
            EXPECT_EQ(RunScope(row.inside, last), row.raised) << name;
            // A caller's flag must survive even when the scope raised the same one, as
            // divide-by-zero does in the last row.
            EXPECT_EQ(std::fetestexcept(kTrapped), row.before) << name;
        }
    }
    // Leaves no flags set for the tests that run after this one.
    std::feclearexcept(FE_ALL_EXCEPT);
}
