/*
 * Lists the orvkit controls that show text, each with a name, a factory that builds it sized and
 * filled under a parent, and a function giving the rectangles where its sample text lies in its
 * own coordinates. Valued writes through the control's user property, Captioned sets the Caption
 * property and Grouped fills item lists. Inside and CaptionArea compute the text rectangles. A
 * test can build each control from this list, show it, and look inside the returned areas.
 */
#pragma once

// The controls with visible text, each made showing a sample text, with where that text lies.

#include <orvkit/calculators/OrvkitCalcEdit.h>
#include <orvkit/calendar/OrvkitCalEdit.h>
#include <orvkit/calendar/OrvkitCalPanel.h>
#include <orvkit/controls/OrvkitCheckBox.h>
#include <orvkit/controls/OrvkitComboBox.h>
#include <orvkit/controls/OrvkitDateTimeComboBox.h>
#include <orvkit/controls/OrvkitGroupBox.h>
#include <orvkit/controls/OrvkitGroupCtrls.h>
#include <orvkit/controls/OrvkitLabel.h>
#include <orvkit/controls/OrvkitListBox.h>
#include <orvkit/controls/OrvkitMemo.h>
#include <orvkit/controls/OrvkitRadioBtn.h>
#include <orvkit/controls/OrvkitUrlLabel.h>
#include <orvkit/datetime/OrvkitDateTime.h>
#include <orvkit/edits/OrvkitComplexEdit.h>
#include <orvkit/edits/OrvkitDateEdits.h>
#include <orvkit/edits/OrvkitFloatEdit.h>
#include <orvkit/edits/OrvkitFractionEdit.h>
#include <orvkit/edits/OrvkitNumEdit.h>
#include <orvkit/spin/OrvkitNumSpinEdits.h>
#include <orvkit/spin/OrvkitSpinEdit.h>

#include <QMetaProperty>

#include <functional>
#include <vector>

namespace orv::test {

// Each entry's Make builds a new control owned by the parent it is given, so it can be called
// again for each test.
struct TLooksControl {
    const char* Name;
    std::function<QWidget*(QWidget* parent)> Make;
    /// Where the sample text lies, in the control's own coordinates.
    std::function<std::vector<QRect>(QWidget*)> TextAreas;
};

// Writes through whichever property the class marks as USER, so what the value means depends on
// the class; with no user property, nothing is written.
inline void WriteValue(QWidget* w, const QVariant& value)
{
    w->metaObject()->userProperty().write(w, value);
}

// Captures the value and size by copy, so the factory can be called any number of times.
template <class T>
std::function<QWidget*(QWidget*)> Valued(QVariant value, QSize size = QSize(120, 23))
{
    return [value, size](QWidget* parent) -> QWidget* {
        auto* w = new T(parent);
        w->resize(size);
        WriteValue(w, value);
        return w;
    };
}

template <class T>
std::function<QWidget*(QWidget*)> Captioned(QString caption, QSize size = QSize(120, 21))
{
    return [caption, size](QWidget* parent) -> QWidget* {
        auto* w = new T(parent);
        w->resize(size);
        // Set by name: a class without a Caption property gets a dynamic property instead, which
        // draws nothing.
        w->setProperty("Caption", caption);
        // if constexpr compiles the member call only for check-box and radio-button classes, so
        // their marks are drawn set.
        if constexpr (std::is_base_of_v<TOrvCustomCheckBox, T>)
            w->SetState(cbChecked);
        if constexpr (std::is_base_of_v<TOrvRadioBtn, T>)
            w->SetChecked(true);
        return w;
    };
}

template <class T>
std::function<QWidget*(QWidget*)> Grouped()
{
    return [](QWidget* parent) -> QWidget* {
        auto* w = new T(parent);
        w->resize(200, 80);
        w->setProperty("Caption", QStringLiteral("Heading"));
        w->SetItems({QStringLiteral("One"), QStringLiteral("Two"), QStringLiteral("Three"), QStringLiteral("Four")});
        // Four items in two columns give two rows; radio groups also select the first item.
        w->SetColumns(2);
        if constexpr (std::is_base_of_v<TOrvCustomRadioGroup, T>)
            w->SetItemIndex(0);
        return w;
    };
}

/// The inside of an edit's frame, without the buttons at its right.
inline std::function<std::vector<QRect>(QWidget*)> Inside(int right = 0)
{
    // For a 120×23 edit with right 20, the result is QRect(4, 4, 92, 15): 4 off each side, plus 20
    // off the right for the buttons.
    return [right](QWidget* w) { return std::vector<QRect>{w->rect().adjusted(4, 4, -4 - right, -4)}; };
}

/// Right of a check box's or radio button's mark.
inline std::vector<QRect> CaptionArea(QWidget* w)
{
    // Leaves 20 pixels for the mark: a 120×21 control gives QRect(20, 1, 99, 19).
    return {w->rect().adjusted(20, 1, -1, -1)};
}

inline std::vector<TLooksControl> LooksControls()
{
    // One date shared by every date control, so their texts come from the same value.
    const double date = MakeDate(2024, 3, 9);
    return {
        {"TOrvIntEdit", Valued<TOrvIntEdit>(qint64(-123456)), Inside()},
        {"TOrvFloatEdit", Valued<TOrvFloatEdit>(7524.8995), Inside()},
        {"TOrvDateEdit", Valued<TOrvDateEdit>(date), Inside()},
        {"TOrvIntSpinEdit", Valued<TOrvIntSpinEdit>(4711), Inside(20)},
        {"TOrvFloatSpinEdit", Valued<TOrvFloatSpinEdit>(12.5), Inside(20)},
        {"TOrvComboBox",
         [](QWidget* parent) -> QWidget* {
             auto* w = new TOrvComboBox(parent);
             w->resize(120, 23);
             // The items go in before the value is written through the user property.
             w->SetItems({QStringLiteral("Alpha"), QStringLiteral("Beta")});
             WriteValue(w, 0);
             return w;
         },
         Inside(20)},
        {"TOrvMonthComboBox", Valued<TOrvMonthComboBox>(3), Inside(20)},
        {"TOrvCheckBox", Captioned<TOrvCheckBox>(QStringLiteral("Checked")), CaptionArea},
        {"TOrvRadioBtn", Captioned<TOrvRadioBtn>(QStringLiteral("Chosen")), CaptionArea},
        {"TOrvRadioGroup", Grouped<TOrvRadioGroup>(), [](QWidget* w) { return std::vector<QRect>{w->rect().adjusted(4, 1, -4, -4)}; }},
        {"TOrvCheckGroup", Grouped<TOrvCheckGroup>(), [](QWidget* w) { return std::vector<QRect>{w->rect().adjusted(4, 1, -4, -4)}; }},
        {"TOrvGroupBox", Captioned<TOrvGroupBox>(QStringLiteral("Group heading"), QSize(160, 60)),
         [](QWidget* w) { return std::vector<QRect>{QRect(4, 0, w->width() - 8, 14)}; }},
        {"TOrvkitLabel", Captioned<TOrvkitLabel>(QStringLiteral("A label")), [](QWidget* w) { return std::vector<QRect>{w->rect()}; }},
        {"TOrvUrlLabel", Captioned<TOrvUrlLabel>(QStringLiteral("www.example.org")),
         [](QWidget* w) { return std::vector<QRect>{w->rect()}; }},
        {"TOrvMemo", Valued<TOrvMemo>(QStringLiteral("First line\nSecond line"), QSize(140, 50)), Inside()},
        {"TOrvListBox",
         [](QWidget* parent) -> QWidget* {
             // Nothing is written; the two items are the text.
             auto* w = new TOrvListBox(parent);
             w->resize(140, 60);
             w->SetItems({QStringLiteral("Apples"), QStringLiteral("Pears")});
             return w;
         },
         Inside()},
        {"TOrvCalPanel", Valued<TOrvCalPanel>(date, QSize(244, 158)),
         [](QWidget* w) {
             // The areas come from the panel's own geometry, so they follow its cell layout.
             const TOrvCalGeometry g = static_cast<TOrvCalPanel*>(w)->Geometry();
             // The week-number column, a weekend heading and a plain day.
             return std::vector<QRect>{g.CellRect(0, 2).adjusted(1, 1, -2, -2), g.CellRect(7, 0).adjusted(1, 1, -2, -2),
                                       g.CellRect(3, 3).adjusted(1, 1, -2, -2)};
         }},
        {"TOrvCalEdit", Valued<TOrvCalEdit>(date), Inside(20)},
        {"TOrvCalcEdit", Valued<TOrvCalcEdit>(42.5), Inside(20)},
        {"TOrvComplexEdit",
         [](QWidget* parent) -> QWidget* {
             // No value is written; the edit shows what it starts with.
             auto* w = new TOrvComplexEdit(parent);
             w->resize(160, 23);
             return w;
         },
         Inside()},
        {"TOrvFractionEdit",
         [](QWidget* parent) -> QWidget* {
             auto* w = new TOrvFractionEdit(parent);
             // Taller than the other edits, 80×50.
             w->resize(80, 50);
             WriteValue(w, 0.75);
             return w;
         },
         Inside()},
    };
}

} // namespace orv::test
