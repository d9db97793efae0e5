/*
 * Tests the calculator dialog functions, the unit-wide calculator settings, and the text form used
 * to store floating-point values. The CalcDialogTest fixture saves the setting variables in scoped
 * members and points storage at an INI file in a temporary directory. WhenModal drives each dialog
 * the way a user would, and the checks then look at the returned flag, the value passed by
 * reference, the globals and the INI text. The last tests cover StoredFloatText and
 * StoredTextToFloat directly.
 */
#include "CalcTestSupport.h"

#include <orvkit/calculators/OrvkitCalcDialogs.h>
#include <orvkit/calculators/OrvkitCalcDisplay.h>
#include <orvkit/calculators/OrvkitCalcForm.h>
#include <orvkit/calculators/OrvkitCalcSettings.h>
#include <orvkit/calculators/OrvkitSciCalcForm.h>
#include <orvkit/core/OrvkitGuards.h>
#include <orvkit/engines/OrvkitCalcEngine.h>
#include <orvkit/framework/OrvkitSpeedBtn.h>

#include <QDir>
#include <QFile>
#include <QFrame>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace orv {
namespace {

using orvtest::TypeText;
using orvtest::WhenModal;

/// The unit settings of one test, stored in an INI file of its own and put back afterwards.
class CalcDialogTest : public ::testing::Test {
protected:
    // The scoped members are constructed before SetUp runs, so they hold the values from before
    // the test. The assignments here are undone when the fixture is destroyed.
    void SetUp() override
    {
        ASSERT_TRUE(fDir.isValid());
        CalcStoreKind = kCalcStoreIniFile;
        CalcIniFile = IniPath();
        CalcRadians = true;
        CalcMemory = 0;
        CalcDispFont = QStringLiteral("Arial");
    }
    QString IniPath() const { return fDir.filePath(QStringLiteral("calc.ini")); }
    // An absent file reads as an empty string, so a contains() check on it simply fails.
    QString IniText() const
    {
        QFile f(IniPath());
        return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
    }
    // ASSERT_TRUE only returns from this helper, so a test that calls it keeps running after a
    // failed open.
    void WriteIni(const QByteArray& text) const
    {
        QFile f(IniPath());
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(text);
    }
    static TOrvCustomCalcForm& Form(QDialog& d) { return static_cast<TOrvCustomCalcForm&>(d); }

    QTemporaryDir fDir;
    TOrvScopedValue<int32_t> fKind{CalcStoreKind};
    TOrvScopedValue<QString> fFile{CalcIniFile};
    TOrvScopedValue<bool> fRadians{CalcRadians};
    TOrvScopedValue<Extended> fMemory{CalcMemory};
    TOrvScopedValue<QString> fFont{CalcDispFont};
};

TEST_F(CalcDialogTest, TheValueGoesInAndTheResultComesOutOnExit)
{
    struct TRow {
        const char* name;
        bool scientific;
        const char* keys;
        TOrvCalcOp leave;
        bool result;
        Extended value;
    };
    // Each row starts at 12.25. Exit with "+1=" gives 13.25, "*2=" gives 24.5, and Cancel or an
    // error display returns false and leaves 12.25.
    const TRow rows[] = {
        {"exit", false, "+1=", copExit, true, 13.25L},
        {"cancel", false, "+1=", copCancel, false, 12.25L},
        {"scientific exit", true, "*2=", copExit, true, 24.5L},
        {"error exit keeps the value", false, "/0=", copExit, false, 12.25L},
        {"error scientific", true, "/0=", copExit, false, 12.25L},
    };
    for (const TRow& row : rows) {
        Extended value = 12.25L;
        bool shown = false;
        WhenModal([&](QDialog& d) {
            shown = true;
            // The value must reach the engine unrounded, since 12.25 is compared exactly.
            EXPECT_EQ(Form(d).CalcEngine().GetDisplayValue(), 12.25L) << row.name;
            TypeText(*Form(d).CalcPanel(), QString::fromLatin1(row.keys));
            Form(d).Perform(row.leave);
        });
        const bool result = row.scientific ? ExecuteSciCalcDialog(QStringLiteral("T"), value, 4, false)
                                           : ExecuteCalcDialog(QStringLiteral("T"), value, 4, false);
        EXPECT_TRUE(shown) << row.name;
        EXPECT_EQ(result, row.result) << row.name;
        EXPECT_EQ(value, row.value) << row.name;
    }
}

TEST_F(CalcDialogTest, AValueKeepsAllItsDigitsOnTheWayIn)
{
    // Exiting without typing must hand back exactly the start value, including 1/3 and 1e-20 with
    // all of their long double digits.
    for (const Extended start : {0.1L, 1.0L / 3.0L, -1e-20L, 123456789.123456789L}) {
        Extended value = start;
        WhenModal([](QDialog& d) { Form(d).Perform(copExit); });
        ASSERT_TRUE(ExecuteCalcDialog(QString(), value, 18, false));
        EXPECT_EQ(value, start);
    }
}

TEST_F(CalcDialogTest, AngleModeAndMemoryAreRememberedEitherWayAndStored)
{
    for (const bool scientific : {false, true}) {
        for (const TOrvCalcOp leave : {copExit, copCancel}) {
            // Removing the file makes each pass prove that this dialog wrote it.
            QFile::remove(IniPath());
            CalcRadians = false;
            CalcMemory = 5;
            Extended value = 3;
            WhenModal([&](QDialog& d) {
                IOrvCalcEngine& e = Form(d).CalcEngine();
                EXPECT_EQ(e.GetAngleMode(), amDegrees) << scientific;
                EXPECT_EQ(e.GetMemoryValue(), 5.0L) << scientific;
                // MemoryAdd adds the shown 3 to the memory of 5, giving 8. Rad switches to
                // radians. Both are kept and stored on Cancel as well as on Exit.
                Form(d).Perform(copMemoryAdd);
                Form(d).Perform(copRad);
                Form(d).Perform(leave);
            });
            if (scientific)
                ExecuteSciCalcDialog(QString(), value, 4, false);
            else
                ExecuteCalcDialog(QString(), value, 4, false);
            EXPECT_TRUE(CalcRadians) << scientific << leave;
            EXPECT_EQ(CalcMemory, 8.0L) << scientific << leave;
            EXPECT_TRUE(IniText().contains(QStringLiteral("Memory=8"))) << IniText().toStdString();
            EXPECT_TRUE(IniText().contains(QStringLiteral("Radians=1"))) << IniText().toStdString();
        }
    }
}

TEST_F(CalcDialogTest, TheDisplayFontIsRestoredOnEveryPath)
{
    for (const TOrvCalcOp leave : {copExit, copCancel}) {
        Extended value = 1;
        QString shownFont;
        WhenModal([&](QDialog& d) {
            shownFont = Form(d).ValueDisplay()->font().family();
            Form(d).Perform(leave);
        });
        // The font passed in is shown only for this call. CalcDispFont must still be Arial
        // afterwards.
        ExecuteCalcDialog(QString(), value, -1, -1, QStringLiteral("Courier"), 4, false);
        EXPECT_EQ(shownFont, QStringLiteral("Courier"));
        EXPECT_EQ(CalcDispFont, QStringLiteral("Arial"));
    }
}

TEST_F(CalcDialogTest, PositionAndTitleAreApplied)
{
    Extended value = 1;
    QPoint place;
    QString title;
    WhenModal([&](QDialog& d) {
        place = d.pos();
        title = d.windowTitle();
        Form(d).Perform(copExit);
    });
    ExecuteCalcDialog(QStringLiteral("Sum"), value, 100, 200, 4, false);
    EXPECT_EQ(place, QPoint(100, 200));
    EXPECT_EQ(title, QStringLiteral("Sum"));
}

TEST_F(CalcDialogTest, ADamagedSettingsFileGivesDefaultsAndKeepsItsOtherKeys)
{
    // Radians and Memory have unreadable values and DispFont is empty. Each must keep its current
    // value: false, 2 and Arial.
    WriteIni("[Other]\nKeep=yes\n[Defaults]\nRadians=perhaps\nMemory=1e99999\nDispFont=\nStray line\n");
    CalcRadians = false;
    CalcMemory = 2;
    ReadCalcSettings();
    EXPECT_FALSE(CalcRadians);
    EXPECT_EQ(CalcMemory, 2.0L);
    EXPECT_EQ(CalcDispFont, QStringLiteral("Arial"));
    // Writing rewrites only its own keys. The other section and the unparsed line must survive.
    ASSERT_TRUE(WriteCalcSettings());
    ReadCalcSettings();
    EXPECT_EQ(CalcMemory, 2.0L);
    EXPECT_TRUE(IniText().contains(QStringLiteral("Keep=yes")));
    EXPECT_TRUE(IniText().contains(QStringLiteral("Stray line")));
}

TEST_F(CalcDialogTest, TheDefaultIniFileNameIsExpanded)
{
    // The path the unexpanded name would give. The file must not appear there.
    const QString literal = QDir::current().filePath(QStringLiteral("%AppDir%\\orvkit.ini"));
    const QString expanded = QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("orvkit.ini"));
    const bool existed = QFile::exists(expanded);
    CalcIniFile = QStringLiteral("%AppDir%\\orvkit.ini");
    CalcMemory = 7;
    ASSERT_TRUE(WriteCalcSettings());
    EXPECT_FALSE(QFile::exists(literal));
    EXPECT_TRUE(QFile::exists(expanded));
    // A file this test created is deleted, while one that was already there is left alone.
    if (!existed)
        QFile::remove(expanded);
}

TEST(CalcStoredFloats, ReadBackToTheSameValue)
{
    // Each value must survive the trip through text unchanged, down to the denormal minimum and up
    // to the type's maximum. -99 is a default that must never come back.
    const Extended values[] = {0,     1e-20L, -1e-20L, 0.1L, 1.0L / 3.0L, 1e300L * 1e300L,
                               std::numeric_limits<Extended>::max(), std::numeric_limits<Extended>::denorm_min(),
                               -123456.789L};
    for (const Extended v : values)
        EXPECT_EQ(StoredTextToFloat(StoredFloatText(v), -99), v) << StoredFloatText(v).toStdString();
}

TEST(CalcStoredFloats, UnreadableTextGivesTheDefault)
{
    // Empty, garbage, overflowing, "inf" and "nan" texts all fall back to the default of 42.
    for (const char* text : {"", "abc", "1e99999", "inf", "nan", "1.5x", "--1"})
        EXPECT_EQ(StoredTextToFloat(QString::fromLatin1(text), 42), 42.0L) << text;
    // Surrounding spaces are skipped and a comma is read as the decimal separator, so " 1,5 "
    // gives 1.5.
    EXPECT_EQ(StoredTextToFloat(QStringLiteral(" 1,5 "), 0), 1.5L);
}

} // namespace
} // namespace orv
