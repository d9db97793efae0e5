/*
 * Builds the date-picking dialog and keeps its month combo box, year spin edit and date label in
 * step with the calendar panel. The constructor creates the controls, then the Fast Dates menu,
 * then the texts, and moves the panel to today before the first display refresh. Changes flow both
 * ways. The panel's dateChanged runs UpdateDisplay, which writes the month and year into the
 * editors. The editors' signals run MonthPicked and YearChanged, which move the panel. The shared
 * fUpdating flag keeps the writes made by UpdateDisplay from being read back as user picks.
 */
#include <orvkit/calendar/OrvkitCalendarForm.h>

#include <orvkit/calendar/OrvkitCalPanel.h>
#include <orvkit/controls/OrvkitDateTimeComboBox.h>
#include <orvkit/controls/OrvkitLabel.h>
#include <orvkit/core/OrvkitGuards.h>
#include <orvkit/datetime/OrvkitDateFormat.h>
#include <orvkit/datetime/OrvkitDateTime.h>
#include <orvkit/framework/OrvkitColorSets.h>
#include <orvkit/framework/OrvkitReadablePalette.h>
#include <orvkit/spin/OrvkitDateTimeSpinEdit.h>

#include <QAction>
#include <QMenu>
#include <QPushButton>

namespace orv {

TOrvCalendarForm::TOrvCalendarForm(QWidget* parent) : TOrvComponentT(parent)
{
    setObjectName(QStringLiteral("OrvCalendarForm"));
    setWindowFlags(Qt::Dialog | Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint | Qt::WindowTitleHint |
                   Qt::WindowCloseButtonHint);
    setFixedSize(272, 290);
    setBackgroundRole(QPalette::Button);
    setAutoFillBackground(true);
    QFont font(QStringLiteral("Arial"));
    font.setPointSize(8);
    setFont(font);
    // The order matters: AddFastDates uses fCalPanel and fFastBtn from AddControls, and
    // UpdateLanguage sets texts on the menu actions that AddFastDates creates.
    AddControls();
    AddFastDates();
    UpdateLanguage();
    fCalPanel->Today();
    // Called explicitly so the editors and label are filled whether or not Today emits
    // dateChanged.
    UpdateDisplay();
    fCalPanel->setFocus(Qt::OtherFocusReason);
    KeepDisabledTextReadable(*this);
}

// Places each control inside the fixed 272 by 290 form; the OK and Cancel row ends at x 265 and y
// 283. It then chains the tab order and wires the signals that keep the editors and the panel in
// step.
void TOrvCalendarForm::AddControls()
{
    fMonthCB = new TOrvMonthComboBox(this);
    fMonthCB->setObjectName(QStringLiteral("MonthCB"));
    fMonthCB->setGeometry(5, 7, 91, 22);
    fMonthCB->ColorSet().SetFlat(true);
    fMonthCB->SetStoreValue(false);
    fMonthCB->SetDropDownCount(12);

    fFastBtn = new QPushButton(this);
    fFastBtn->setObjectName(QStringLiteral("FastBtn"));
    fFastBtn->setGeometry(102, 4, 90, 26);

    fYearSE = new TOrvYearSpinEdit(this);
    fYearSE->setObjectName(QStringLiteral("YearSE"));
    fYearSE->setGeometry(198, 7, 67, 22);
    fYearSE->ColorSet()->SetFlat(true);
    fYearSE->SetStoreValue(false);
    fYearSE->SetMin(1);
    fYearSE->SetMax(9999);
    fYearSE->SetYearCutOff(1920);
    fYearSE->SetYearDigitType(edyCutOff);

    fCalPanel = new TOrvCalPanel(this);
    fCalPanel->setObjectName(QStringLiteral("CalPanel"));
    fCalPanel->setGeometry(5, 39, 260, 172);
    fCalPanel->SetFrameStyle(ecfsSimple);
    fCalPanel->SetWeekEndDays({dowSunday, dowSaturday});

    fDateLbl = new TOrvkitLabel(this);
    fDateLbl->setObjectName(QStringLiteral("DateLbl"));
    fDateLbl->SetAutoSize(false);
    fDateLbl->setGeometry(5, 214, 260, 36);
    fDateLbl->SetAlignment(taCenter);
    fDateLbl->SetWordWrap(true);

    fOkBtn = new QPushButton(this);
    fOkBtn->setObjectName(QStringLiteral("OkBtn"));
    fOkBtn->setGeometry(115, 257, 75, 26);
    // As the default button, OK is pressed by Enter anywhere in the dialog.
    fOkBtn->setDefault(true);
    fCancelBtn = new QPushButton(this);
    fCancelBtn->setObjectName(QStringLiteral("CancelBtn"));
    fCancelBtn->setGeometry(190, 257, 75, 26);

    setTabOrder(fMonthCB, fFastBtn);
    setTabOrder(fFastBtn, fYearSE);
    setTabOrder(fYearSE, fCalPanel);
    setTabOrder(fCalPanel, fOkBtn);
    setTabOrder(fOkBtn, fCancelBtn);

    connect(fOkBtn, &QPushButton::clicked, this, &QDialog::accept);
    connect(fCancelBtn, &QPushButton::clicked, this, &QDialog::reject);
    connect(fMonthCB, &TOrvMonthComboBox::monthChanged, this, &TOrvCalendarForm::MonthPicked);
    connect(fYearSE, &TOrvYearSpinEdit::valueChanged, this, &TOrvCalendarForm::YearChanged);
    connect(fCalPanel, &TOrvCalPanel::dateChanged, this, &TOrvCalendarForm::UpdateDisplay);
    // DblClickSelect is read on each double click, so changing it after construction takes effect.
    // Clicking fOkBtn goes through its clicked signal to accept, so a double click acts exactly
    // like pressing OK.
    fCalPanel->OnDblClick = [this](QObject*) {
        if (DblClickSelect)
            fOkBtn->click();
    };
}

void TOrvCalendarForm::AddFastDates()
{
    fCalPM = new QMenu(this);
    fCalPM->setObjectName(QStringLiteral("CalPM"));
    // Each action belongs to the menu, and the order of the calls below is the menu order. The
    // panel pointer is captured when the action is connected, and triggering the action calls the
    // given panel member, such as Today.
    const auto add = [this](void (TOrvCalPanel::*jump)()) {
        auto* action = new QAction(fCalPM);
        fCalPM->addAction(action);
        connect(action, &QAction::triggered, this, [panel = fCalPanel, jump] { (panel->*jump)(); });
        return action;
    };
    fTodayItem = add(&TOrvCalPanel::Today);
    fNextMonthItem = add(&TOrvCalPanel::NextMonth);
    fPrevMonthItem = add(&TOrvCalPanel::PrevMonth);
    fYearStartItem = add(&TOrvCalPanel::YearStart);
    fYearEndItem = add(&TOrvCalPanel::YearEnd);
    connect(fFastBtn, &QPushButton::clicked, this, [this] { fCalPM->popup(FastDatesMenuPos()); });
}

QPoint TOrvCalendarForm::FastDatesMenuPos() const
{
    // Maps the button's bottom-left corner to the screen. For a button 26 pixels high the local
    // point is (0, 26), which is just below the button at the form's x 102.
    return fFastBtn->mapToGlobal(QPoint(0, fFastBtn->height()));
}

void TOrvCalendarForm::UpdateLanguage()
{
    setWindowTitle(tr("Choose Date"));
    fMonthCB->setToolTip(tr("Choose Desired Month"));
    fYearSE->setToolTip(tr("Choose Desired Year"));
    fFastBtn->setText(tr("&Fast Dates"));
    fOkBtn->setText(tr("OK"));
    fCancelBtn->setText(tr("Cancel"));
    fTodayItem->setText(tr("&Today"));
    fNextMonthItem->setText(tr("&Next Month"));
    fPrevMonthItem->setText(tr("&Previous Month"));
    fYearStartItem->setText(tr("Start of the &Year"));
    fYearEndItem->setText(tr("End &of the Year"));
}

TDateTime TOrvCalendarForm::Date() const
{
    return fCalPanel->Date();
}

void TOrvCalendarForm::SetDate(TDateTime value)
{
    fCalPanel->SetDate(value);
}

void TOrvCalendarForm::SetHideFastDates(bool value)
{
    fFastBtn->setVisible(!value);
}

void TOrvCalendarForm::UpdateDisplay()
{
    // fUpdating is true while this body runs. So the monthChanged and valueChanged signals fired
    // by SetMonth and SetYear return early in MonthPicked and YearChanged instead of pushing
    // values back to the panel.
    const TOrvScopedValue updating(fUpdating, true);
    // Only a value that differs is written, so a year being typed is not completed early.
    if (fMonthCB->Month() != fCalPanel->Month())
        fMonthCB->SetMonth(fCalPanel->Month());
    if (fYearSE->property("Value").toInt() != fCalPanel->Year())
        fYearSE->SetYear(fCalPanel->Year());
    // SpecialDesc also reports through nonWork whether the day is a non-working one; only its text
    // is used. The label gets two lines: the spelled-out date, then that text.
    bool nonWork = false;
    const QString holiday = fCalPanel->SpecialDesc(nonWork);
    fDateLbl->SetCaption(DateToFormatText(QStringLiteral("dddd, d mmmm yyyy"), fCalPanel->Date()) + u'\n' + holiday);
}

// Month 0 is ignored and never sent to the panel. UpdateDisplay then re-syncs both editors and the
// label with whatever date the panel ends up on.
void TOrvCalendarForm::MonthPicked()
{
    if (fUpdating)
        return;
    const uint16_t month = fMonthCB->Month();
    if (month != 0 && month != fCalPanel->Month())
        fCalPanel->SetMonth(month);
    UpdateDisplay();
}

// The spin edit's value is read through its "Value" property. Year 0 is ignored, and the range 1
// to 9999 set in AddControls fits the uint16_t cast.
void TOrvCalendarForm::YearChanged()
{
    if (fUpdating)
        return;
    const int year = fYearSE->property("Value").toInt();
    if (year != 0 && year != fCalPanel->Year())
        fCalPanel->SetYear(uint16_t(year));
    UpdateDisplay();
}

} // namespace orv
