#pragma once

#include <orvkit/demo/DemoPage.h>

#include <QWidget>

namespace orv {

class TOrvCalendar;

/// Fills the "Calendars" page: the three calendar edits on the shared calendar component
/// OrvCalendar1, the button that pops the component up centred, and the calendar panel,
/// which has no UI control. Gives the component, which the page owns.
TOrvCalendar* BuildCalendarsPage(QWidget& page, const TDemoShared& shared);

} // namespace orv
