/*
 * Creates the three calculator components of the "Calculators" page and a button for each that
 * pops it up centred. MakeCalculator gives every kind the same UI control, display font,
 * translated title and exit hint. The returned TCalcPopups lets the calculator edits be linked to
 * these components.
 */
#include "CalcPopups.h"

#include <orvkit/calculators/OrvkitCalculator.h>
#include <orvkit/calculators/OrvkitProgCalculator.h>
#include <orvkit/calculators/OrvkitSciCalculator.h>

#include <QCoreApplication>
#include <QPushButton>

namespace orv {

namespace {

// Translates under the "CalcPopups" context, which the QT_TRANSLATE_NOOP marks in this file also
// use.
QString Text(const char* text)
{
    return QCoreApplication::translate("CalcPopups", text);
}

// T must offer the setters used below; the component is parented to `page` and owned by it.
template <class T>
T* MakeCalculator(QWidget& page, const char* name, const TDemoShared& shared)
{
    auto* calc = new T(&page);
    calc->setObjectName(QLatin1String(name));
    calc->SetUICtrl(&shared.OrvUICtrl1);
    calc->SetDispFont(QStringLiteral("Arial"));
    calc->SetTitle(Text(QT_TRANSLATE_NOOP("CalcPopups", "Calculator")));
    calc->SetExitHint(Text(QT_TRANSLATE_NOOP("CalcPopups", "Exit and Transfer Result")));
    calc->SetPosition(poScreenCenter);
    return calc;
}

// With `calc` as the connection's context, the connection is dropped once the component is
// destroyed, so the lambda never runs on a deleted calculator.
void PopupButton(QWidget& page, const char* name, int top, const QString& caption, TOrvCalcComponent* calc)
{
    // Every button sits at x 431 with width 247; only its top differs.
    auto* button = PlaceControl<QPushButton>(page, name, QRect(431, top, 247, 27));
    button->setText(caption);
    QObject::connect(button, &QPushButton::clicked, calc, [calc] { calc->Execute(); });
}

} // namespace

TCalcPopups BuildCalcPopups(QWidget& page, const TDemoShared& shared)
{
    // Value-initialised, so every pointer starts null before it is assigned.
    TCalcPopups calcs{};
    calcs.OrvCalculator1 = MakeCalculator<TOrvCalculator>(page, "OrvCalculator1", shared);
    calcs.OrvSciCalculator1 = MakeCalculator<TOrvSciCalculator>(page, "OrvSciCalculator1", shared);
    // Only the scientific calculator gets the binary percent mode, the 0.0001 to 1000000 range and
    // radians.
    calcs.OrvSciCalculator1->SetBinaryPercent(true);
    calcs.OrvSciCalculator1->SetSciMax(1000000);
    calcs.OrvSciCalculator1->SetSciMin(0.0001L);
    calcs.OrvSciCalculator1->SetRadians(true);
    calcs.OrvProgCalculator1 = MakeCalculator<TOrvProgCalculator>(page, "OrvProgCalculator1", shared);
    calcs.OrvProgCalculator1->SetValue(0);
    calcs.OrvProgCalculator1->SetMemory(0);

    PopupButton(page, "PopCalcBtn", 27, Text(QT_TRANSLATE_NOOP("CalcPopups", "Popup Centred Calculator")),
                calcs.OrvCalculator1);
    PopupButton(page, "PopSciCalcBtn", 65,
                Text(QT_TRANSLATE_NOOP("CalcPopups", "Popup Centred Scientific Calculator")),
                calcs.OrvSciCalculator1);
    PopupButton(page, "PopProgCalcBtn", 102,
                Text(QT_TRANSLATE_NOOP("CalcPopups", "Popup Centred Programmers Calculator")),
                calcs.OrvProgCalculator1);
    return calcs;
}

} // namespace orv
