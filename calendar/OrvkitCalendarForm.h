#pragma once

#include <orvkit/core/OrvkitExport.h>

#include <orvkit/core/OrvkitGlobals.h>

#include <orvkit/framework/OrvkitComponent.h>

#include <QDialog>

class QAction;
class QMenu;
class QPushButton;

ORVKIT_EXPORT_BEGIN
namespace orv {

class TOrvCalPanel;
class TOrvkitLabel;
class TOrvMonthComboBox;
class TOrvYearSpinEdit;

/// The modal calendar window: a month combo box, the "Fast Dates" button with its menu of
/// quick jumps, a year spin edit, the month calendar, a label spelling out the chosen date
/// and its holiday, and OK and Cancel. The combo box and the spin edit follow the calendar
/// and the calendar follows them; a double click on a day is OK while DblClickSelect is set.
class TOrvCalendarForm : public TOrvComponentT<QDialog> {
    Q_OBJECT
public:
    explicit TOrvCalendarForm(QWidget* parent = nullptr);

    TOrvMonthComboBox* MonthCB() const { return fMonthCB; }
    QPushButton* FastBtn() const { return fFastBtn; }
    TOrvYearSpinEdit* YearSE() const { return fYearSE; }
    TOrvCalPanel* CalPanel() const { return fCalPanel; }
    QPushButton* OkBtn() const { return fOkBtn; }
    QPushButton* CancelBtn() const { return fCancelBtn; }
    TOrvkitLabel* DateLbl() const { return fDateLbl; }
    /// The Fast Dates menu: the five jumps, then any items a calendar component appends.
    QMenu* CalPM() const { return fCalPM; }

    bool DblClickSelect = true;

    TDateTime Date() const;
    /// Nothing happens for a value on the calendar's current day.
    void SetDate(TDateTime value);
    /// Hides the Fast Dates button.
    void SetHideFastDates(bool value);
    /// Where the Fast Dates menu opens: the button's bottom-left corner on the screen.
    QPoint FastDatesMenuPos() const;

    /// The captions, hints and menu texts from the translation system.
    void UpdateLanguage();
    /// The combo box, the spin edit and the label shown for the calendar's date.
    void UpdateDisplay();

private:
    void AddControls();
    void AddFastDates();
    void MonthPicked();
    void YearChanged();

    TOrvMonthComboBox* fMonthCB = nullptr;
    QPushButton* fFastBtn = nullptr;
    TOrvYearSpinEdit* fYearSE = nullptr;
    TOrvCalPanel* fCalPanel = nullptr;
    QPushButton* fOkBtn = nullptr;
    QPushButton* fCancelBtn = nullptr;
    TOrvkitLabel* fDateLbl = nullptr;
    QMenu* fCalPM = nullptr;
    QAction* fTodayItem = nullptr;
    QAction* fNextMonthItem = nullptr;
    QAction* fPrevMonthItem = nullptr;
    QAction* fYearStartItem = nullptr;
    QAction* fYearEndItem = nullptr;
    bool fUpdating = false;
};

} // namespace orv
ORVKIT_EXPORT_END
