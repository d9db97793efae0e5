/*
 * Builds the demo's main window: a tab widget with eight pages above a fixed-height sunken panel,
 * three style controllers and one state controller that the page builders attach their controls
 * to. The constructor creates the pages and components first, then passes the shared components to
 * each page builder, and only then runs FormCreate. FormCreate sets the start colours, copies the
 * styles into the bottom panel's switches, wires those switches and fills the random values. The
 * bottom panel's handlers change only OrvUICtrl1 or OrvStateCtrl1. OrvUICtrl1's change handler
 * then copies its set onto LineUICtrl and GrpUICtrl and applies each one's own differences again.
 */
#include "ControlsMain.h"

#include "About.h"

#include "CalculatorsPage.h"
#include "CalcPopups.h"
#include "CalendarsPage.h"
#include "ChecksPage.h"
#include "ComboBoxesPage.h"
#include "EditsPage.h"
#include "MiscPage.h"
#include "OtherEditsPage.h"
#include "SpinEditsPage.h"

#include <orvkit/controls/OrvkitCheckBox.h>
#include <orvkit/controls/OrvkitColorComboBox.h>
#include <orvkit/controls/OrvkitTimeStatus.h>

#include <QDateTime>
#include <QPushButton>
#include <QFrame>
#include <QRandomGenerator>
#include <QTabWidget>
#include <QVBoxLayout>

namespace orv {

namespace {

// Used when the caller passes no generator: the seed is the current milliseconds since the epoch
// cut to 32 bits, so each run gets different start values. The generator is captured in a mutable
// lambda, so each call advances the same state.
TDemoRandom ClockSeededRandom()
{
    return [generator = QRandomGenerator(quint32(QDateTime::currentMSecsSinceEpoch()))]() mutable {
        return generator.generateDouble();
    };
}

/// The style OrvUICtrl1 and GrpUICtrl share: flat, focus shown, bold item captions.
void SetSharedStyle(TOrvCompleteColorSet& set)
{
    set.SetFlat(true);
    set.SetShowFocus(true);
    set.SetItemRWFontStyle(fsBold);
    set.SetItemFocusFontStyle(fsBold);
    set.SetItemHotFontStyle(fsBold);
}

} // namespace

TForm1::TForm1(QWidget* parent, const TDemoRandom& random) : QWidget(parent)
{
    setObjectName(QStringLiteral("Form1"));
    setWindowTitle(tr("Controls Demo for Orvkit for VCL v6.15.1"));
    // The window cannot be resized, since the pages place their controls at fixed coordinates.
    setFixedSize(ClientWidth, ClientHeight);
    QFont font(QStringLiteral("Arial"));
    font.setPixelSize(11);
    setFont(font);

    fPC = new QTabWidget(this);
    fPC->setObjectName(QStringLiteral("PC"));
    // The object names matter: Calculators and TabSheet2 get no local pointer and are found again
    // later with findChild, so renaming either breaks those lookups.
    QWidget* edits = AddPage(tr("Edits"), QStringLiteral("Edits"));
    QWidget* otherEdits = AddPage(tr("Other Edits"), QStringLiteral("OtherEdits"));
    QWidget* comboBoxes = AddPage(tr("ComboBoxes"), QStringLiteral("ComboBoxes"));
    QWidget* spinEdits = AddPage(tr("SpinEdits"), QStringLiteral("SpinEdits"));
    AddPage(tr("Calculators"), QStringLiteral("Calculators"));
    QWidget* calendars = AddPage(tr("Calendars"), QStringLiteral("TabSheet1"));
    QWidget* checks = AddPage(tr("Checks"), QStringLiteral("TabSheet3"));
    AddPage(tr("Miscellaneous"), QStringLiteral("TabSheet2"));

    // Raised inner and lowered outer bevel.
    fPanel1 = new QFrame(this);
    fPanel1->setObjectName(QStringLiteral("Panel1"));
    fPanel1->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    fPanel1->setLineWidth(1);
    fPanel1->setMidLineWidth(1);
    fPanel1->setFixedHeight(PanelHeight);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    // The tab widget takes all spare height, while the panel keeps its fixed PanelHeight.
    layout->addWidget(fPC, 1);
    layout->addWidget(fPanel1);

    // The components must exist before BuildBottomPanel and TDemoShared dereference them, because
    // their pointers stay null until this call.
    CreateComponents();
    fBottom = BuildBottomPanel(*fPanel1, *fOrvUICtrl1);
    const TDemoShared shared{*fOrvUICtrl1, *fGrpUICtrl, *fOrvStateCtrl1, *fLineUICtrl};
    const TEditsPage editsPage = BuildEditsPage(*edits, shared);
    const TOtherEditsPage otherEditsPage = BuildOtherEditsPage(*otherEdits, shared);
    BuildComboBoxesPage(*comboBoxes, shared);
    BuildSpinEditsPage(*spinEdits, shared);
    // The calculator popups are built before the Calculators page, which takes them as an
    // argument.
    const TCalcPopups calcs = BuildCalcPopups(*fPC->findChild<QWidget*>(QStringLiteral("Calculators")), shared);
    BuildCalendarsPage(*calendars, shared);
    BuildChecksPage(*checks, shared);
    const TCalcEditsPage calcEdits =
        BuildCalculatorsPage(*fPC->findChild<QWidget*>(QStringLiteral("Calculators")), shared, calcs);
    BuildMiscPage(*fPC->findChild<QWidget*>(QStringLiteral("TabSheet2")), shared);
    // An empty std::function tests false, so a default-constructed random falls back to the
    // clock-seeded generator.
    FormCreate(editsPage, otherEditsPage, calcEdits, random ? random : ClockSeededRandom());
}

// Parents the page to the tab widget and appends it as the last tab, so the tab order is the order
// of the calls.
QWidget* TForm1::AddPage(const QString& caption, const QString& objectName)
{
    auto* page = new QWidget(fPC);
    page->setObjectName(objectName);
    fPC->addTab(page, caption);
    return page;
}

// Only OrvUICtrl1 gets a store section and bold read-only item and heading styles. GrpUICtrl adds
// round group frames to the shared style, and LineUICtrl adds line-edit mode on button-face
// colours.
void TForm1::CreateComponents()
{
    fOrvStateCtrl1 = new TOrvStateCtrl(this);
    fOrvStateCtrl1->setObjectName(QStringLiteral("OrvStateCtrl1"));

    fOrvUICtrl1 = new TOrvUICtrl(this);
    fOrvUICtrl1->setObjectName(QStringLiteral("OrvUICtrl1"));
    fOrvUICtrl1->SetStoreSection(QStringLiteral("Defaults"));
    fOrvUICtrl1->SetNullStr(QStringLiteral("<empty>"));
    TOrvCompleteColorSet& set = *fOrvUICtrl1->ColorSet();
    SetSharedStyle(set);
    set.SetItemROFontStyle(fsBold);
    set.SetHeadingFontStyle(fsBold);
    set.SetHeadingFocusFontStyle(fsBold);
    set.SetHeadingHotFontStyle(fsBold);

    fGrpUICtrl = new TOrvUICtrl(this);
    fGrpUICtrl->setObjectName(QStringLiteral("GrpUICtrl"));
    fGrpUICtrl->SetNullStr(QStringLiteral("<empty>"));
    SetSharedStyle(*fGrpUICtrl->ColorSet());
    fGrpUICtrl->ColorSet()->SetGroupFrameStyle(egfsRound);

    fLineUICtrl = new TOrvUICtrl(this);
    fLineUICtrl->setObjectName(QStringLiteral("LineUICtrl"));
    fLineUICtrl->SetNullStr(QStringLiteral("<empty>"));
    TOrvCompleteColorSet& line = *fLineUICtrl->ColorSet();
    SetSharedStyle(line);
    line.SetLineEdit(true);
    line.SetRWColor(clBtnFace);
    line.SetROColor(clBtnFace);

    // Wired after the stored styles are in place, as loading a layout fires no handler.
    fOrvUICtrl1->OnColorSetChange = [this](QObject*) { OrvUICtrl1ColorSetChange(); };
}

void TForm1::FormCreate(const TEditsPage& edits, const TOtherEditsPage& otherEdits, const TCalcEditsPage& calcEdits,
                        const TDemoRandom& random)
{
    fPC->setCurrentIndex(0);
    TOrvCompleteColorSet& set = *fOrvUICtrl1->ColorSet();
    // These colours are set before MirrorStateIntoPanel reads the set, so the colour pickers show
    // them.
    set.SetFocusColor(0x0080FFFF);
    set.SetHotColor(0x00FFFF00);
    set.SetROColor(0x00FFFFF0);
    // The switches are set before WireBottomPanel assigns their handlers, so setting them calls
    // none of the SetControls methods.
    MirrorStateIntoPanel();
    WireBottomPanel();
    // The vector and the matrix take their random numbers first, then the edits.
    PrepareOtherEditsPage(otherEdits, random);
    PrepareEditsPage(edits, random);
    PrepareCalculatorsPage(calcEdits, random);
    fBottom.OrvTimerLabel1->StartTimer();
}

void TForm1::MirrorStateIntoPanel()
{
    const TOrvCompleteColorSet& set = *fOrvUICtrl1->ColorSet();
    fBottom.FlatCB->SetChecked(set.Flat());
    fBottom.HotCB->SetChecked(set.HotTracking());
    fBottom.ROCB->SetChecked(fOrvStateCtrl1->ReadOnly());
    // The panel's switch means disabled, so it shows the inverse of Enabled.
    fBottom.DisabledCB->SetChecked(!fOrvStateCtrl1->Enabled());
    fBottom.ROCCB->SetSelectColor(set.ROColor());
    fBottom.HotCCB->SetSelectColor(set.HotColor());
    fBottom.FocusCCB->SetSelectColor(set.FocusColor());
}

void TForm1::WireBottomPanel()
{
    // Each handler reads its control's state when it runs, not a value captured at wiring time.
    fBottom.FlatCB->OnClick = [this](QObject*) { SetControlsFlat(fBottom.FlatCB->Checked()); };
    fBottom.HotCB->OnClick = [this](QObject*) { SetControlsHotTracking(fBottom.HotCB->Checked()); };
    fBottom.ROCB->OnClick = [this](QObject*) { SetControlsReadOnly(fBottom.ROCB->Checked()); };
    fBottom.DisabledCB->OnClick = [this](QObject*) { SetControlsDisabled(fBottom.DisabledCB->Checked()); };
    fBottom.ROCCB->OnChange = [this](QObject*) { SetControlsROColor(fBottom.ROCCB->SelectColor()); };
    fBottom.FocusCCB->OnChange = [this](QObject*) { SetControlsFocusColor(fBottom.FocusCCB->SelectColor()); };
    fBottom.HotCCB->OnChange = [this](QObject*) { SetControlsHotColor(fBottom.HotCCB->SelectColor()); };
    // The About button is a QPushButton, so it uses a Qt signal instead of an OnClick member.
    connect(fBottom.AboutBtn, &QPushButton::clicked, this, &TForm1::AboutBtnClick);
}

void TForm1::AboutBtnClick()
{
    // The dialog is allocated on the stack, so it is destroyed when exec returns.
    TAboutForm about(this);
    about.exec();
}

// Assign overwrites each whole set, which would erase its own differences, so every difference is
// applied again after the copy. BeginUpdate and EndUpdate bracket the copy and the overrides
// together.
void TForm1::OrvUICtrl1ColorSetChange()
{
    TOrvCompleteColorSet& line = *fLineUICtrl->ColorSet();
    line.BeginUpdate();
    line.Assign(*fOrvUICtrl1->ColorSet());
    line.SetLineEdit(true);
    line.SetRWColor(clBtnFace);
    line.SetROColor(clBtnFace);
    line.EndUpdate();

    TOrvCompleteColorSet& group = *fGrpUICtrl->ColorSet();
    group.BeginUpdate();
    group.Assign(*fOrvUICtrl1->ColorSet());
    // The empty style clears the bold item styles copied from OrvUICtrl1, so group captions go
    // back to plain.
    group.SetItemRWFontStyle({});
    group.SetItemROFontStyle({});
    group.SetItemFocusFontStyle({});
    group.SetItemHotFontStyle({});
    group.SetGroupFrameStyle(egfsRound);
    group.EndUpdate();
}

// These setters change only OrvUICtrl1; GrpUICtrl and LineUICtrl follow it through
// OrvUICtrl1ColorSetChange.
void TForm1::SetControlsFlat(bool value)
{
    fOrvUICtrl1->ColorSet()->SetFlat(value);
}

void TForm1::SetControlsHotTracking(bool value)
{
    fOrvUICtrl1->ColorSet()->SetHotTracking(value);
}

void TForm1::SetControlsReadOnly(bool value)
{
    fOrvStateCtrl1->SetReadOnly(value);
}

void TForm1::SetControlsDisabled(bool value)
{
    // A value of true here sets Enabled to false.
    fOrvStateCtrl1->SetEnabled(!value);
}

void TForm1::SetControlsROColor(TColor value)
{
    fOrvUICtrl1->ColorSet()->SetROColor(value);
}

void TForm1::SetControlsFocusColor(TColor value)
{
    fOrvUICtrl1->ColorSet()->SetFocusColor(value);
}

void TForm1::SetControlsHotColor(TColor value)
{
    fOrvUICtrl1->ColorSet()->SetHotColor(value);
}

} // namespace orv
