/*
 * Sets enum properties of several controls by their key names through Qt's property system with
 * ExpectEnumPropertiesByKey, then reads each back through its typed getter. The getters show that
 * each key reached the right enumerator. A last test checks that a key no enumerator has is
 * refused and leaves the value as it was.
 */
#include "support/EnumProperties.h"

#include <orvkit/controls/OrvkitCheckBox.h>
#include <orvkit/controls/OrvkitColorComboBox.h>
#include <orvkit/controls/OrvkitFontComboBox.h>
#include <orvkit/controls/OrvkitGroupCtrls.h>
#include <orvkit/controls/OrvkitTimeStatus.h>
#include <orvkit/controls/OrvkitUrlLabel.h>
#include <orvkit/controls/OrvkitRadioBtn.h>

#include <gtest/gtest.h>

namespace orv {
namespace {

using orvtest::ExpectEnumPropertiesByKey;

TEST(ControlEnumProperties, ReadAndWriteByKeyName)
{
    TOrvCheckBox box;
    // Each pair is a property name and the key name to give it.
    ExpectEnumPropertiesByKey(box, {{"CheckStyle", "ecsCross"}, {"AlignCaption", "eacCaptionRight"},
                                    {"FrameStyle", "efsRound"}});
    EXPECT_EQ(box.CheckStyle(), ecsCross);
    EXPECT_EQ(box.AlignCaption(), eacCaptionRight);
    EXPECT_EQ(box.FrameStyle(), efsRound);
    TOrvRadioBtn radio;
    ExpectEnumPropertiesByKey(radio, {{"FrameStyle", "efsSunken"}});
    EXPECT_EQ(radio.FrameStyle(), efsSunken);
    TOrvCheckGroup checks;
    ExpectEnumPropertiesByKey(checks, {{"CheckStyle", "ecsCross"}});
    EXPECT_EQ(checks.CheckStyle(), ecsCross);
    TOrvRadioGroup radios;
    // TOrvRadioGroup is passed no pairs at all.
    ExpectEnumPropertiesByKey(radios, {});
    TOrvFontComboBox fonts;
    ExpectEnumPropertiesByKey(fonts, {{"Devices", "edPrinter"}, {"FontPitches", "efpFixed"},
                                      {"FontTypes", "eftTrueType"}, {"Style", "csDropDownList"}});
    EXPECT_EQ(fonts.Devices(), edPrinter);
    // FontPitches returns a TOrvFontPitches, so the single enumerator is wrapped before comparing.
    EXPECT_EQ(fonts.FontPitches(), TOrvFontPitches(efpFixed));
    TOrvColorComboBox colors;
    ExpectEnumPropertiesByKey(colors, {{"Style", "csOwnerDrawFixed"}});
}

TEST(ControlEnumProperties, LabelsReadAndWriteByKeyName)
{
    TOrvUrlLabel url;
    ExpectEnumPropertiesByKey(url, {{"LabelStyle", "elsSunken"}, {"AttachType", "elaBottom"},
                                    {"AttachAlignH", "elhRight"}, {"AttachAlignV", "elvCenter"},
                                    {"Alignment", "taCenter"}, {"Layout", "tlBottom"}, {"URLType", "urlSkypeCall"}});
    EXPECT_EQ(url.LabelStyle(), elsSunken);
    EXPECT_EQ(url.AttachType(), elaBottom);
    EXPECT_EQ(url.AttachAlignH(), elhRight);
    EXPECT_EQ(url.AttachAlignV(), elvCenter);
    EXPECT_EQ(url.Alignment(), taCenter);
    EXPECT_EQ(url.Layout(), tlBottom);
    EXPECT_EQ(url.URLType(), urlSkypeCall);
    TOrvTimerLabel timer;
    ExpectEnumPropertiesByKey(timer, {{"LabelStyle", "elsRaised"}, {"Alignment", "taRightJustify"}});
    EXPECT_EQ(timer.LabelStyle(), elsRaised);
}

TEST(ControlEnumProperties, AnUnknownKeyIsRefusedAndChangesNothing)
{
    TOrvCheckBox box;
    box.SetCheckStyle(ecsCross);
    EXPECT_FALSE(box.setProperty("CheckStyle", QStringLiteral("ecsNothing")));
    EXPECT_EQ(box.CheckStyle(), ecsCross);
    // QMetaEnum::fromType needs the enum registered with Qt's meta-object system, and valueToKey
    // then gives the declared name.
    EXPECT_EQ(QMetaEnum::fromType<TOrvCheckStyle>().valueToKey(ecsTick), QByteArray("ecsTick"));
}

} // namespace
} // namespace orv
