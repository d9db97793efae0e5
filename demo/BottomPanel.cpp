#include "BottomPanel.h"

#include "About.h"
#include "DemoLabels.h"
#include "DemoPage.h"

#include <orvkit/controls/OrvkitCheckBox.h>
#include <orvkit/controls/OrvkitColorComboBox.h>
#include <orvkit/controls/OrvkitTimeStatus.h>
#include <orvkit/framework/OrvkitUICtrl.h>

#include <QCoreApplication>
#include <QFrame>
#include <QPushButton>
#include <QStyle>

namespace orv {

namespace {

// The texts of the page, under the context lupdate records them in.
struct Page {
    // Gives Page::tr the translation context "BottomPanel", the same context the QT_TRANSLATE_NOOP
    // marks below use, so the marked source texts are found again when they are translated at run
    // time.
    Q_DECLARE_TR_FUNCTIONS(BottomPanel)
};

// `caption` and `hint` are untranslated source texts; they are translated here. The switch is
// attached to the UI control only, never to a state control.
TOrvCheckBox* AddSwitch(QFrame& panel, TOrvUICtrl& uiCtrl, const char* name, const QRect& place, const char* caption,
                        const char* hint)
{
    auto* box = PlaceControl<TOrvCheckBox>(panel, name, place);
    box->SetCaption(Page::tr(caption));
    box->setToolTip(Page::tr(hint));
    box->SetUICtrl(&uiCtrl);
    return box;
}

// All pickers share top 22 and width 152; the given lefts 328, 495 and 662 leave a 15-pixel gap
// between them (328 + 152 + 15 = 495).
TOrvColorComboBox* AddColorPicker(QFrame& panel, TOrvUICtrl& uiCtrl, const char* name, int left, const char* caption,
                                  const char* hint)
{
    auto* combo = PlaceControl<TOrvColorComboBox>(panel, name, {left, 22, 152, 21});
    combo->SetShowHTMLColors(true);
    combo->SetStoreValue(false);
    combo->SetItemHeight(15);
    combo->setToolTip(Page::tr(hint));
    combo->SetUICtrl(&uiCtrl);
    // The caption is centred above the picker, which is why the pickers start at top 22 while the
    // switches start at 6.
    AttachCaption(*combo, Page::tr(caption), edcAboveCentred);
    return combo;
}

} // namespace

TBottomPanel BuildBottomPanel(QFrame& panel, TOrvUICtrl& uiCtrl)
{
    TBottomPanel p;
    // Two columns of switches: x 11 and x 151, rows at y 6 and y 30.
    p.ROCB = AddSwitch(panel, uiCtrl, "ROCB", {11, 6, 118, 19}, QT_TRANSLATE_NOOP("BottomPanel", "ReadOnly?"),
                       QT_TRANSLATE_NOOP("BottomPanel", "When checked, controls above are made ReadOnly"));
    p.HotCB = AddSwitch(panel, uiCtrl, "HotCB", {151, 6, 118, 19}, QT_TRANSLATE_NOOP("BottomPanel", "Hot Tracking?"),
                        QT_TRANSLATE_NOOP("BottomPanel", "When Checked all Orv Controls allow Hot Tracking"));
    p.DisabledCB = AddSwitch(panel, uiCtrl, "DisabledCB", {11, 30, 118, 18}, QT_TRANSLATE_NOOP("BottomPanel", "Disabled?"),
                             QT_TRANSLATE_NOOP("BottomPanel", "When Checked, controls above are disabled"));
    p.FlatCB = AddSwitch(panel, uiCtrl, "FlatCB", {151, 30, 118, 18}, QT_TRANSLATE_NOOP("BottomPanel", "Flat?"),
                         QT_TRANSLATE_NOOP("BottomPanel", "When Checked, all Orv Controls are Flat."));

    p.ROCCB = AddColorPicker(panel, uiCtrl, "ROCCB", 328, QT_TRANSLATE_NOOP("BottomPanel", "ReadOnly Colour"),
                             QT_TRANSLATE_NOOP("BottomPanel", "Colour to display when controls are Read Only"));
    p.FocusCCB = AddColorPicker(
        panel, uiCtrl, "FocusCCB", 495, QT_TRANSLATE_NOOP("BottomPanel", "OnFocus Colour"),
        QT_TRANSLATE_NOOP("BottomPanel", "Colour to Display when control receives focus and is not Read Only"));
    p.HotCCB = AddColorPicker(panel, uiCtrl, "HotCCB", 662, QT_TRANSLATE_NOOP("BottomPanel", "Hot Colour"),
                              QT_TRANSLATE_NOOP("BottomPanel",
                                                "Colour to Display when the Mouse passes over the Control and it is "
                                                "not Read Only nor does it have the Focus"));

    auto* notice = new TOrvkitLabel(Page::tr("\u00A9 2026 The Orvkit developers"), &panel);
    notice->setObjectName(QStringLiteral("Label9"));
    notice->move(4, 54);
    // The links go at the notice's height, to its right, in 12-pixel bold Arial.
    AddMakerLinks(panel, {197, 55}, {414, 55}, 12);

    // The timer label shows one decimal, space-separated units, each suffixed with h, ' or ", in a
    // sunken frame; its left of 662 lines it up under the HotCCB picker.
    p.OrvTimerLabel1 = new TOrvTimerLabel(&panel);
    p.OrvTimerLabel1->setObjectName(QStringLiteral("OrvTimerLabel1"));
    p.OrvTimerLabel1->setFont(BoldArial(12));
    p.OrvTimerLabel1->SetLabelStyle(elsSunken);
    p.OrvTimerLabel1->SetDecimalPlaces(1);
    p.OrvTimerLabel1->SetDurationSeparator(QLatin1Char(' '));
    p.OrvTimerLabel1->SetShowUnitsAll(true);
    p.OrvTimerLabel1->SetSuffixHrs(QStringLiteral("h"));
    p.OrvTimerLabel1->SetSuffixMins(QStringLiteral("'"));
    p.OrvTimerLabel1->SetSuffixSecs(QStringLiteral("\""));
    p.OrvTimerLabel1->setToolTip(Page::tr("OrvTimerLabel Example"));
    p.OrvTimerLabel1->move(662, 56);

    // Only the button is made here; opening the About dialog on click is left to the caller.
    p.AboutBtn = PlaceControl<QPushButton>(panel, "AboutBtn", {765, 50, 80, 24});
    p.AboutBtn->setText(Page::tr("&About"));
    p.AboutBtn->setToolTip(Page::tr("About Orvkit"));
    p.AboutBtn->setFont(BoldArial(12));
    // The information icon is taken from the button's own style, so it matches the current
    // platform style.
    p.AboutBtn->setIcon(p.AboutBtn->style()->standardIcon(QStyle::SP_MessageBoxInformation));
    return p;
}

} // namespace orv
