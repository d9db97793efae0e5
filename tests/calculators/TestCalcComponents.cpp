/*
 * Tests the calculator components by opening their modal windows for real. WhenModal schedules
 * what the user would do, typing keys into the calc panel and performing operations, before
 * Execute or ExecutePos blocks. Once the window closes, each test checks what the component kept:
 * value, memory, decimal places, LastError and signal counts. The CalcStoreTest fixture points a
 * TOrvStoreCtrl at an INI file in a temporary directory, so the load and save tests never touch
 * shared settings. The last test reads and writes enumeration properties through their key names.
 */
#include "CalcTestSupport.h"
#include "support/EnumProperties.h"

#include <orvkit/calculators/OrvkitCalcSettings.h>
#include <orvkit/calculators/OrvkitCalculator.h>
#include <orvkit/calculators/OrvkitProgCalculator.h>
#include <orvkit/calculators/OrvkitSciCalculator.h>
#include <orvkit/controls/OrvkitComboBox.h>
#include <orvkit/core/OrvkitGuards.h>
#include <orvkit/engines/OrvkitCalcEngine.h>
#include <orvkit/engines/OrvkitProgCalcEngine.h>
#include <orvkit/framework/OrvkitColors.h>
#include <orvkit/framework/OrvkitSpeedBtn.h>
#include <orvkit/spin/OrvkitNumSpinEdits.h>

#include <QFrame>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace orv {
namespace {

using orvtest::TypeText;
using orvtest::WhenModal;

// Valid only inside a WhenModal action, where the active modal window is a calculator form of one
// of the three kinds.
TOrvCalcFormBase& Base(QDialog& d)
{
    return static_cast<TOrvCalcFormBase&>(d);
}

TEST(CalcComponents, ExitCopiesBackAndCancelKeepsAllButLastError)
{
    // The same session runs once per way out, so the two branches below compare Exit and Cancel on
    // identical input.
    for (const TOrvCalcOp leave : {copExit, copCancel}) {
        TOrvCalculator calc;
        calc.SetValue(10);
        calc.SetMemory(3);
        calc.SetDecimalPlaces(2);
        QSignalSpy values(&calc, &TOrvCustomCalculator::valueChanged);
        WhenModal([&](QDialog& d) {
            auto& form = static_cast<TOrvCalcForm&>(d);
            EXPECT_EQ(form.CalcEngine().GetDisplayStr(), QStringLiteral("10.00"));
            EXPECT_EQ(form.CalcEngine().GetMemoryValue(), 3.0L);
            // "*3=" turns the shown 10 into 30, and MemoryAdd then makes the memory 3 + 30 = 33,
            // the value checked after Exit.
            TypeText(*form.CalcPanel(), QStringLiteral("*3="));
            form.Perform(copMemoryAdd);
            form.DPSpin()->SetValue(3);
            // The division by zero records an error. Typing 5 afterwards replaces the display, so
            // Exit still has a value to hand back. Only the error survives Cancel.
            TypeText(*form.CalcPanel(), QStringLiteral("/0"));
            form.Perform(copEquals);
            TypeText(*form.CalcPanel(), QStringLiteral("5"));
            form.Perform(leave);
        });
        const bool result = calc.Execute();
        EXPECT_EQ(result, leave == copExit);
        EXPECT_FALSE(calc.LastError().isEmpty()) << "both paths";
        if (leave == copExit) {
            EXPECT_EQ(calc.Value(), 5.0L);
            EXPECT_EQ(calc.ValueDisp(), QStringLiteral("5"));
            EXPECT_EQ(calc.Memory(), 33.0L);
            EXPECT_EQ(calc.DecimalPlaces(), 3);
            // Exactly one valueChanged, although the display went through 30, an error and 5: only
            // the transfer on Exit emits it.
            EXPECT_EQ(values.count(), 1);
        } else {
            EXPECT_EQ(calc.Value(), 10.0L);
            EXPECT_EQ(calc.Memory(), 3.0L);
            EXPECT_EQ(calc.DecimalPlaces(), 2);
            EXPECT_EQ(values.count(), 0);
        }
    }
}

// Exit while the display shows an error returns false and leaves the component's value at 4.
TEST(CalcComponents, ExitWhileTheDisplayShowsAnErrorTransfersNothing)
{
    TOrvSciCalculator calc;
    calc.SetValue(4);
    WhenModal([](QDialog& d) {
        TypeText(*Base(d).CalcPanel(), QStringLiteral("/0="));
        Base(d).Perform(copExit);
    });
    EXPECT_FALSE(calc.Execute());
    EXPECT_EQ(calc.Value(), 4.0L);
}

// No WhenModal is scheduled. The handler's result becomes Execute's result, and the value stays 9
// because nothing was computed.
TEST(CalcComponents, OnExecuteReplacesTheWindow)
{
    TOrvProgCalculator calc;
    calc.SetValue(9);
    bool called = false;
    calc.OnExecute = [&](QObject* sender, bool& result) {
        called = sender == &calc;
        result = true;
    };
    EXPECT_TRUE(calc.Execute());
    EXPECT_TRUE(called);
    EXPECT_EQ(calc.Value(), 9);
}

TEST(CalcComponents, ExecutePosPlacesTheWindowOnceOnly)
{
    TOrvCalculator calc;
    calc.SetPosition(poScreenCenter);
    QPoint first, second;
    WhenModal([&](QDialog& d) {
        first = d.pos();
        Base(d).Perform(copExit);
    });
    // The explicit position applies to this call only. The plain Execute that follows goes back to
    // poScreenCenter.
    calc.ExecutePos(100, 200);
    WhenModal([&](QDialog& d) {
        second = d.pos();
        Base(d).Perform(copExit);
    });
    calc.Execute();
    EXPECT_EQ(first, QPoint(100, 200));
    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    // The window is centred in the available screen area. 190 by 249 is the full calculator's
    // size.
    EXPECT_EQ(second, screen.center() - QRect(QPoint(), QSize(190, 249)).center());
}

// Flat makes the panel take the application's Button colour even though a red background is set.
// SmallCalc shortens the window from 249 to 203 pixels.
TEST(CalcComponents, FlatWinsOverACustomBackground)
{
    TOrvCalculator calc;
    calc.SetFlat(true);
    calc.SetColorBackground(clRed);
    calc.SetSmallCalc(true);
    QColor panel;
    QSize size;
    calc.OnStartCalculator = [&](QObject*, TOrvCalcForm& form) {
        panel = form.CalcPanel()->palette().color(QPalette::Window);
        size = form.size();
    };
    WhenModal([](QDialog& d) { Base(d).Perform(copCancel); });
    calc.Execute();
    EXPECT_EQ(panel, QApplication::palette().color(QPalette::Button));
    EXPECT_EQ(size, QSize(190, 203));
}

// The programmer window opens in Hex with 64 bits and all sixteen digit buttons enabled. "+1="
// takes 255 to 256, and the memory of -2 is not touched.
TEST(CalcComponents, ProgrammerWindowStartsFromTheEngineWithAllDigitsEnabled)
{
    TOrvProgCalculator calc;
    calc.SetValue(255);
    calc.SetMemory(-2);
    bool allEnabled = true;
    QString base, bits;
    WhenModal([&](QDialog& d) {
        auto& form = static_cast<TOrvProgCalcForm&>(d);
        base = form.BaseCombo()->Text();
        bits = form.BitsCombo()->Text();
        for (int digit = 0; digit <= 15; ++digit)
            allEnabled = allEnabled && form.ButtonOf(DigitOp(digit))->isEnabled();
        TypeText(*form.CalcPanel(), QStringLiteral("+1="));
        form.Perform(copExit);
    });
    ASSERT_TRUE(calc.Execute());
    EXPECT_EQ(base, QStringLiteral("Hex"));
    EXPECT_EQ(bits, QStringLiteral("64 bits"));
    EXPECT_TRUE(allEnabled);
    EXPECT_EQ(calc.Value(), 256);
    EXPECT_EQ(calc.Memory(), -2);
}

// Each CalcEngine() call reflects the current settings. 2.5 with one decimal shows "2.5", Radians
// off gives degrees, 1e9 switches scientific notation on, and the programmer engine holds 31 as an
// integer.
TEST(CalcComponents, CalcEngineIsConfiguredOnEveryRead)
{
    TOrvCalculator calc;
    calc.SetValue(2.5L);
    calc.SetMemory(4);
    calc.SetRadians(false);
    calc.SetDecimalPlaces(1);
    TOrvCalcEngine& e = calc.CalcEngine();
    EXPECT_EQ(e.GetDisplayStr(), QStringLiteral("2.5"));
    EXPECT_EQ(e.GetMemoryValue(), 4.0L);
    EXPECT_EQ(e.GetAngleMode(), amDegrees);
    TOrvSciCalculator sci;
    sci.SetValue(1e9L);
    EXPECT_TRUE(sci.CalcEngine().GetSciUsage());
    TOrvProgCalculator prog;
    prog.SetValue(31);
    EXPECT_EQ(prog.CalcEngine().GetDisplayValue(), 31);
}

// A change within a relative 1e-15 of the current SciMin is ignored, so the first setter keeps
// 0.0001. Setting 1 does take effect.
TEST(CalcComponents, SciRangeChangesBeyondTheToleranceOnly)
{
    TOrvSciCalculator calc;
    calc.SetSciMin(0.0001L * (1 + 1e-15L));
    EXPECT_EQ(calc.SciMin(), 0.0001L);
    calc.SetSciMin(1);
    EXPECT_EQ(calc.SciMin(), 1.0L);
}

class CalcStoreTest : public ::testing::Test {
protected:
    // A fresh temporary directory per test keeps c.ini from leaking between tests.
    void SetUp() override
    {
        ASSERT_TRUE(fDir.isValid());
        fStore.SetIniFile(fDir.filePath(QStringLiteral("c.ini")));
        fStore.SetRegIniType(eriIniFile);
    }
    QTemporaryDir fDir;
    TOrvStoreCtrl fStore;
};

// Both 1e-20 and 1e-30 must come back exactly, so no digits may be lost on the way into the INI
// text.
TEST_F(CalcStoreTest, SettingsRoundTripWithTinyFloats)
{
    TOrvSciCalculator saved;
    saved.SetStoreCtrl(&fStore);
    saved.SetMemory(1e-20L);
    saved.SetSciMin(1e-30L);
    saved.SetDecimalPlaces(7);
    saved.SetRadians(false);
    saved.SetPosition(poDesigned);
    saved.SaveToStore();
    TOrvSciCalculator loaded;
    loaded.SetStoreCtrl(&fStore);
    loaded.LoadFromStore();
    EXPECT_EQ(loaded.Memory(), 1e-20L);
    EXPECT_EQ(loaded.SciMin(), 1e-30L);
    EXPECT_EQ(loaded.DecimalPlaces(), 7);
    EXPECT_FALSE(loaded.Radians());
    EXPECT_EQ(loaded.Position(), poDesigned);
    // Saving and loading switch sections internally, and the store must end on "Defaults" again.
    EXPECT_EQ(fStore.IniSection(), QStringLiteral("Defaults")) << "sections put back";
}

// With LoadMemoryAtStart off, the memory loads as 0 rather than the saved 6. The programmer
// calculator, in its own section, still round-trips a 64-bit memory exactly.
TEST_F(CalcStoreTest, WithoutUseMemoryTheMemoryLoadsAsZero)
{
    TOrvCalculator calc;
    calc.SetStoreCtrl(&fStore);
    calc.SetMemory(6);
    calc.SetLoadMemoryAtStart(false);
    calc.SaveToStore();
    calc.SetMemory(9);
    calc.LoadFromStore();
    EXPECT_EQ(calc.Memory(), 0.0L);
    TOrvProgCalculator prog;
    prog.SetStoreCtrl(&fStore);
    prog.SetStoreSection(QStringLiteral("Prog"));
    prog.SetMemory(-123456789012345LL);
    prog.SaveToStore();
    prog.SetMemory(0);
    prog.LoadFromStore();
    EXPECT_EQ(prog.Memory(), -123456789012345LL);
}

// Destroying the storage control clears the calculator's pointer, so the later SaveToStore must
// run without it. RegIni goes through to the store's RegIniType.
TEST_F(CalcStoreTest, AStorageControlThatGoesAwayIsCleared)
{
    TOrvCalculator calc;
    {
        TOrvStoreCtrl store;
        calc.SetStoreCtrl(&store);
        EXPECT_EQ(calc.RegIni(), eriNeither);
        calc.SetRegIni(eriIniFile);
        EXPECT_EQ(store.RegIniType(), eriIniFile);
    }
    EXPECT_EQ(calc.StoreCtrl(), nullptr);
    calc.SaveToStore();
}

// Position is written by its key name and must read back as the matching enumerator.
TEST(CalcComponents, EnumerationsReadAndWriteByKeyName)
{
    TOrvCalculator calc;
    orvtest::ExpectEnumPropertiesByKey(calc, {{"Position", "poDesktopCenter"}});
    EXPECT_EQ(calc.Position(), poDesktopCenter);
    TOrvProgCalculator prog;
    orvtest::ExpectEnumPropertiesByKey(prog, {{"Position", "poDesigned"}});
}

} // namespace
} // namespace orv
