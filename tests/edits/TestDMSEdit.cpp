/*
 * Drives a TOrvDMSEdit in a shown test window to check how it reads typed angles in degrees,
 * minutes and seconds, shows them in each form, and keeps the angle across form, accuracy and
 * separator changes. Tests either write through the setters or type text and leave with Tab, then
 * compare AsDegrees and text. The edit puts its own unit texts and separators into process-wide
 * settings during a call, so ExpectSettingsRestored checks that the defaults are back afterwards,
 * on raising paths too. GlobalRaiseFloatErrors decides whether unreadable text is reported or read
 * as zero.
 */
#include <orvkit/edits/OrvkitDMSEdit.h>

#include <orvkit/core/OrvkitPositionConversions.h>

#include "EditTestWindow.h"

#include <QSignalSpy>
#include <cmath>

namespace orv {
namespace {

// The degree sign is the default degrees unit text.
const QString kDeg = QStringLiteral("\u00B0");

/// An angle text with the default unit marks: D, M and S stand for them.
QString Marks(const char* text)
{
    // Only capital D, M and S are replaced, so lower-case letters pass through as typed unit
    // letters, as in "10d 30m 15s" or "15sec".
    QString t = QString::fromLatin1(text);
    t.replace(u'D', kDeg);
    t.replace(u'M', u'\'');
    t.replace(u'S', u'"');
    return t;
}

class DMSEditTest : public test::DateEditTest {
protected:
    void SetUp() override
    {
        edit = fWindow.Add(new TOrvDMSEdit(&fWindow.Window()));
        // The window is shown before each test, since Qt gives focus only to visible widgets and
        // the tests focus and Tab out of the edit.
        fWindow.Show();
    }
    /// The process-wide settings the edit puts its own into for each call.
    void ExpectSettingsRestored() const
    {
        EXPECT_EQ(DegreesSuffix, kDeg);
        EXPECT_EQ(MinutesSuffix, QStringLiteral("'"));
        EXPECT_EQ(SecondsSuffix, QStringLiteral("\""));
        EXPECT_EQ(FormatSettings.DecimalSeparator, u'.');
        EXPECT_EQ(FormatSettings.ThousandSeparator, u',');
        EXPECT_FALSE(GlobalBlankWhenZero);
    }
    // GlobalRaiseFloatErrors is wrapped in a scoped value for each test, because two tests below
    // switch it on.
    TOrvScopedValue<bool> fRaiseFloat{GlobalRaiseFloatErrors};
    TOrvDMSEdit* edit = nullptr;
};

TEST_F(DMSEditTest, ANewEditShowsZeroInDegreesMinutesAndSeconds)
{
    // A new edit shows the seconds with two decimals.
    EXPECT_EQ(edit->text(), Marks("0D 0M 0.00S"));
    EXPECT_EQ(edit->DMSType(), ddDMS);
    EXPECT_EQ(edit->Sign(), 0);
    EXPECT_FALSE(edit->StoreSuffixDegrees());
    EXPECT_FALSE(edit->StoreSuffixMins());
    EXPECT_FALSE(edit->StoreSuffixSecs());
    EXPECT_FALSE(edit->StoreCustomDecimal());
}

TEST_F(DMSEditTest, TypedAnglesShowInTheEditsForm)
{
    // Typed parts may be split by spaces, colons, letter units or the default marks, and a single
    // number such as "10.5" reads as decimal degrees. "-0 30" keeps the minus on a zero degree
    // part, giving -0.5.
    struct Case {
        const char* typed;
        const char* shown;
        double degrees;
    } const cases[] = {
        {"10 30 15", "10D 30M 15.00S", 10 + 30 / 60.0 + 15 / 3600.0},
        {"10:30:15", "10D 30M 15.00S", 10 + 30 / 60.0 + 15 / 3600.0},
        {"10d 30m 15s", "10D 30M 15.00S", 10 + 30 / 60.0 + 15 / 3600.0},
        {"-10D 30M", "-10D 30M 0.00S", -10.5},
        {"30M", "0D 30M 0.00S", 0.5},
        {"-0 30", "-0D 30M 0.00S", -0.5},
        {"10.5", "10D 30M 0.00S", 10.5},
        {"", "0D 0M 0.00S", 0},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(fWindow.Enter(edit, Marks(c.typed)), QString()) << c.typed;
        EXPECT_EQ(edit->text(), Marks(c.shown)) << c.typed;
        EXPECT_NEAR(edit->AsDegrees(), c.degrees, 1e-12) << c.typed;
        EXPECT_EQ(edit->Sign(), 0) << "no sign colours";
    }
    ExpectSettingsRestored();
}

TEST_F(DMSEditTest, EachFormKeepsTheAngle)
{
    // Fifteen seconds are 0.25 minutes, so ddDM shows 30.25M. ddD and ddFloat round 10.504166… to
    // 10.50 at two decimals.
    const double angle = 10 + 30 / 60.0 + 15 / 3600.0;
    edit->SetFullAccuracy(true);
    edit->SetAsDegrees(angle);
    struct Case {
        TOrvDMSType form;
        const char* shown;
    } const cases[] = {{ddDM, "10D 30.25M"}, {ddD, "10.50D"}, {ddFloat, "10.50"}, {ddDMS, "10D 30M 15.00S"}};
    for (const Case& c : cases) {
        edit->SetDMSType(c.form);
        EXPECT_EQ(edit->text(), Marks(c.shown));
    }
    // With full accuracy, the four form changes leave the stored angle exact.
    EXPECT_EQ(edit->AsDegrees(), angle);
    edit->SetFullAccuracy(false);
    // Without full accuracy, the switch to ddD stores the shown 10.50.
    edit->SetDMSType(ddD);
    EXPECT_EQ(edit->AsDegrees(), 10.5) << "without full accuracy the angle is the one shown";
    edit->SetNull(true);
    edit->SetDMSType(ddDM);
    EXPECT_FALSE(edit->Null()) << "a new form leaves the null state";
}

TEST_F(DMSEditTest, MinutesSecondsAndAdding)
{
    // Worked values: 90 minutes are 1.5 degrees and 30 more make 2; 3600 seconds are 1 degree or
    // 60 minutes, and taking 7200 seconds leaves -1.
    edit->SetAsMins(90);
    EXPECT_EQ(edit->AsDegrees(), 1.5);
    edit->AddMinutes(30);
    EXPECT_EQ(edit->AsDegrees(), 2.0);
    edit->SetAsSecs(3600);
    EXPECT_EQ(edit->AsDegrees(), 1.0);
    EXPECT_EQ(edit->AsMins(), 60);
    edit->AddSeconds(-7200);
    EXPECT_EQ(edit->AsDegrees(), -1.0);
    // 1e400 fits only a long double, above the double maximum near 1.8e308.
    edit->AddDegrees(1e400L);
    EXPECT_EQ(edit->AsDegrees(), -1.0) << "an angle beyond the double range is ignored";
    edit->SetAsDegrees(NAN);
    // Neither NaN nor 1e300 replaces the stored angle.
    edit->SetAsDegrees(1e300);
    EXPECT_EQ(edit->AsDegrees(), -1.0);
    QString reported;
    edit->OnConvertError = [&](QObject*, const QString& text) { reported = text; };
    fWindow.Focus(edit);
    // 2e15 degrees is refused on leaving, while the round-trip test below still accepts -1e15. The
    // handler receives the text, and the text stays in the edit.
    edit->setText(QStringLiteral("2000000000000000"));
    fWindow.LeaveWithTab(edit);
    EXPECT_EQ(reported, QStringLiteral("2000000000000000")) << "Angle Magnitude Too Large";
    EXPECT_EQ(edit->text(), QStringLiteral("2000000000000000"));
    EXPECT_EQ(edit->AsDegrees(), -1.0);
}

TEST_F(DMSEditTest, OwnDecimalSeparatorAndUnitTexts)
{
    const double angle = 10 + 30 / 60.0 + 15 / 3600.0;
    edit->SetAsDegrees(angle);
    // The '_' decimal takes effect only once custom separators are switched on.
    edit->SetCustomSeparators(true);
    edit->SetCustomDecimal(u'_');
    EXPECT_EQ(edit->text(), Marks("10D 30M 15_00S"));
    fWindow.Focus(edit);
    fWindow.LeaveWithTab(edit);
    EXPECT_NEAR(edit->AsDegrees(), angle, 1e-12) << "leaving keeps the angle";
    // A comma, the thousands separator in force here, is taken as the decimal and read back on
    // entry: 15,5 seconds adds 0.5/3600 degrees.
    edit->SetCustomDecimal(u',');
    EXPECT_EQ(edit->text(), Marks("10D 30M 15,00S")) << "the locale's thousands separator as decimal";
    fWindow.Enter(edit, Marks("10D 30M 15,5S"));
    EXPECT_NEAR(edit->AsDegrees(), angle + 0.5 / 3600, 1e-12);
    edit->SetCustomSeparators(false);

    edit->SetAsDegrees(angle);
    // A unit text other than the default is flagged to be stored, and a typed "sec" reads back as
    // the seconds unit.
    edit->SetSuffixSecs(QStringLiteral("sec"));
    EXPECT_TRUE(edit->StoreSuffixSecs());
    EXPECT_EQ(edit->text(), Marks("10D 30M 15.00sec"));
    edit->SetAsDegrees(0);
    fWindow.Enter(edit, Marks("10D 30M 15sec"));
    EXPECT_NEAR(edit->AsDegrees(), angle, 1e-12);
    ExpectSettingsRestored();
}

TEST_F(DMSEditTest, UnitTextsAndSeparatorsThatCouldNotBeReadBackAreRefused)
{
    // Each refused degrees text is a digit, a sign or a separator, or holds a digit, so the degree
    // sign stays.
    for (const char* refused : {"2", "-", "+", ".", ",", "m1"}) {
        edit->SetSuffixDegrees(QString::fromLatin1(refused));
        EXPECT_EQ(edit->SuffixDegrees(), kDeg) << refused;
    }
    edit->SetSuffixMins(QStringLiteral("min"));
    edit->SetCustomSeparators(true);
    // The refused decimals are none, a digit, a letter, a space, ':', '/', '-', the minutes mark,
    // the degree sign, and 'n', a letter of the minutes text "min" set above. In each case the
    // decimal stays '.'.
    for (const QChar refused : {QChar(), QChar(u'5'), QChar(u'a'), QChar(u' '), QChar(u':'), QChar(u'/'), QChar(u'-'),
                                QChar(u'\''), QChar(0x00B0), QChar(u'n')}) {
        edit->SetCustomDecimal(refused);
        EXPECT_EQ(edit->CustomDecimal(), u'.') << int(refused.unicode());
    }
}

TEST_F(DMSEditTest, NullAndBlankZero)
{
    edit->SetNullStr(QStringLiteral("(none)"));
    edit->SetAsDegrees(12.5);
    // A null edit shows NullStr and reads 0, whatever angle was set before.
    edit->SetNull(true);
    EXPECT_EQ(edit->text(), QStringLiteral("(none)"));
    EXPECT_EQ(edit->AsDegrees(), 0);
    edit->SetAsDegrees(0);
    EXPECT_FALSE(edit->Null()) << "writing the angle leaves the null state";
    // With BlankWhenZero a zero angle shows as empty text, and empty typed text reads back as 0.
    edit->SetBlankWhenZero(true);
    EXPECT_EQ(edit->text(), QString());
    edit->SetAsDegrees(3);
    fWindow.Enter(edit, QString());
    EXPECT_EQ(edit->AsDegrees(), 0);
    EXPECT_EQ(edit->text(), QString());
}

TEST_F(DMSEditTest, WithoutFullAccuracyTheAngleIsTheShownText)
{
    // Worked value: 0.123456789 degrees is 7.4074 minutes, and 0.4074 minutes is 24.444 seconds,
    // shown as 24.44. Without full accuracy, AsDegrees is that shown angle, not the one written.
    edit->SetAsDegrees(10.123456789);
    EXPECT_EQ(edit->text(), Marks("10D 7M 24.44S"));
    EXPECT_NEAR(edit->AsDegrees(), 10 + 7 / 60.0 + 24.44 / 3600, 1e-14);
    edit->SetFullAccuracy(true);
    // With full accuracy the written angle is kept until the text is changed by typing.
    edit->SetAsDegrees(10.123456789);
    EXPECT_EQ(edit->AsDegrees(), 10.123456789);
    fWindow.Focus(edit);
    fWindow.LeaveWithTab(edit);
    EXPECT_EQ(edit->AsDegrees(), 10.123456789) << "leaving without typing";
    fWindow.Enter(edit, Marks("10D 7M 24.45S"));
    EXPECT_NEAR(edit->AsDegrees(), 10 + 7 / 60.0 + 24.45 / 3600, 1e-14) << "a typed change is read";
    edit->SetAsDegrees(10.123456789);
    edit->SetFullAccuracy(false);
    EXPECT_NEAR(edit->AsDegrees(), 10 + 7 / 60.0 + 24.44 / 3600, 1e-14) << "switching it off reads the text";
}

// Every text the edit shows reads back as the angle it shows, which shows as the same text.
TEST_F(DMSEditTest, RoundTripsAreExact)
{
    // Each case sets the form, both decimal counts, trimming and leading zeroes, then the angle. A
    // null shown text means only the round trip is checked.
    struct Case {
        double degrees;
        TOrvDMSType form;
        int decimals;
        bool trim;
        bool leading;
        const char* shown;
    } const cases[] = {
        {359 + 59 / 60.0 + 59.999 / 3600, ddDMS, 2, false, false, "360D 0M 0.00S"},
        {-(359 + 59 / 60.0 + 59.999 / 3600), ddDMS, 2, false, false, "-360D 0M 0.00S"},
        {-0.000001, ddDMS, 2, false, false, "0D 0M 0.00S"},
        {-0.0001, ddDM, 2, false, false, "-0D 0.01M"},
        {-0.0001, ddDM, 1, false, false, "0D 0.0M"},
        {-0.001, ddD, 2, false, false, "0.00D"},
        {59.9999999, ddDM, 3, true, true, "60D 00M"},
        {1.0 / 3, ddDMS, 9, false, true, "0D 20M 00.000000000S"},
        {1e15 + 0.5, ddDMS, 0, false, false, nullptr},
        {-123.456789, ddFloat, 6, false, false, "-123.456789"},
        {-123.456789, ddDMS, 18, false, false, nullptr},
        {-1e15, ddDMS, 2, false, false, "-1000000000000000D 0M 0.00S"},
        {999999999999999.9, ddD, 0, false, false, "1000000000000000D"},
    };
    // Carry examples: 59.999 seconds rounds to 60.00 at two decimals and carries into 0M and then
    // 360D. -0.000001 degrees rounds to 0.00 seconds and loses its sign. -0.0001 degrees is -0.006
    // minutes, which keeps its sign as -0.01 at two decimals but loses it as 0.0 at one.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.degrees);
        edit->SetDMSType(c.form);
        edit->SetDecimalPlaces(c.decimals);
        edit->SetDecimalPlacesFloat(c.decimals);
        edit->SetTrimTrailingZeroes(c.trim);
        edit->SetLeadingZeroes(c.leading);
        // 59.9999999 in ddDM is 59.999994 minutes, which rounds to 60.000 at three decimals and
        // carries to 60D. Trimming drops the zero decimals, and leading zeroes give "00M".
        edit->SetAsDegrees(c.degrees);
        const QString shown = edit->text();
        if (c.shown) {
            EXPECT_EQ(shown, Marks(c.shown));
        }
        const double read = edit->AsDegrees();
        fWindow.Focus(edit);
        // Clearing first makes setting the shown text a real change, so leaving with Tab reads it
        // back as typed input.
        edit->setText(QString());
        edit->setText(shown);
        EXPECT_EQ(fWindow.LeaveWithTab(edit), QString());
        EXPECT_EQ(edit->text(), shown) << "text to angle to text";
        EXPECT_EQ(edit->AsDegrees(), read) << "angle to text to angle";
        // Writing 0 first makes the next write a change of angle, so the angle-to-text path runs
        // again.
        edit->SetAsDegrees(0);
        edit->SetAsDegrees(read);
        EXPECT_EQ(edit->text(), shown);
        EXPECT_EQ(edit->AsDegrees(), read);
    }
    ExpectSettingsRestored();
}

TEST_F(DMSEditTest, AGapStaysBetweenPartsWithoutUnitTexts)
{
    // Without unit spacing the marks join the parts. With all unit texts empty, a space still
    // separates the parts, and "10 30 36" reads as 10 + 0.5 + 0.01 = 10.51.
    edit->SetSpaceUnits(false);
    edit->SetAsDegrees(10.5);
    EXPECT_EQ(edit->text(), Marks("10D30M0.00S"));
    edit->SetSuffixDegrees(QString());
    edit->SetSuffixMins(QString());
    edit->SetSuffixSecs(QString());
    EXPECT_EQ(edit->text(), QStringLiteral("10 30 0.00"));
    fWindow.Enter(edit, QStringLiteral("10 30 36"));
    EXPECT_EQ(edit->AsDegrees(), 10.51);
}

TEST_F(DMSEditTest, UnreadableNumbersAreZeroOrAnErrorAsTheSwitchSays)
{
    // GlobalRaiseFloatErrors is still false here, so junk gives no report.
    fWindow.Enter(edit, QStringLiteral("abc"));
    EXPECT_EQ(edit->AsDegrees(), 0) << "junk reads as 0 by default";
    edit->SetAsDegrees(5);
    GlobalRaiseFloatErrors = true;
    QString reported;
    edit->OnConvertError = [&](QObject*, const QString& text) { reported = text; };
    fWindow.Focus(edit);
    // The two decimal points make the degrees unreadable.
    edit->setText(Marks("10.5.5D"));
    fWindow.LeaveWithTab(edit);
    EXPECT_EQ(reported, Marks("10.5.5D"));
    EXPECT_EQ(edit->text(), Marks("10.5.5D")) << "the text stays to be put right";
    EXPECT_EQ(edit->AsDegrees(), 5) << "the angle stays";
    EXPECT_TRUE(edit->setProperty("AsDMS", QStringLiteral("1.2.3")));
    EXPECT_EQ(edit->AsDegrees(), 5) << "writes through Qt never raise";
    GlobalRaiseFloatErrors = false;
    ExpectSettingsRestored();
}

TEST_F(DMSEditTest, TheSettingsInForceAreRestoredWhenReadingRaises)
{
    // A non-default degrees text and the '_' decimal are what the edit puts into the globals while
    // it reads.
    edit->SetSuffixDegrees(QStringLiteral("deg"));
    edit->SetCustomSeparators(true);
    edit->SetCustomDecimal(u'_');
    GlobalRaiseFloatErrors = true;
    edit->OnConvertError = [](QObject*, const QString&) {};
    // "1_2_3deg" has two '_' decimals, so reading raises. The empty handler takes the report, and
    // focus stays in the edit.
    fWindow.Enter(edit, QStringLiteral("1_2_3deg"));
    EXPECT_TRUE(edit->hasFocus());
    GlobalRaiseFloatErrors = false;
    ExpectSettingsRestored();
}

TEST_F(DMSEditTest, ValueSignalOncePerChange)
{
    QSignalSpy spy(edit, &TOrvDMSEdit::valueChanged);
    edit->SetAsDegrees(1.5);
    // The repeated equal write and the form change emit nothing more, since the angle stays 1.5.
    edit->SetAsDegrees(1.5);
    edit->SetDMSType(ddD);
    ASSERT_EQ(spy.size(), 1);
    EXPECT_EQ(spy.at(0).at(0).toDouble(), 1.5);
    // AsDegrees is the user property, the one Qt's item delegates and QDataWidgetMapper use by
    // default.
    EXPECT_STREQ(edit->metaObject()->userProperty().name(), "AsDegrees");
}

} // namespace
} // namespace orv
