#include "looks/LooksParts.h"
#include "looks/LooksStates.h"
#include "monkey/MonkeyControls.h"
#include "support/TextContrast.h"

#include <orvkit/controls/OrvkitDateTimeComboBox.h>
#include <orvkit/controls/OrvkitFontComboBox.h>
#include <orvkit/framework/OrvkitEdit.h>

#include <QApplication>
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>
#include <string>

namespace orv::test {
namespace {

/// Control classes that draw no text at all: nothing to measure.
const std::set<std::string> kWithoutText = {"TOrvHLine", "TOrvVLine", "TOrvDLine"};

/// Classes that show their text only once loaded (a designed form loads them), or whose
/// first text cannot be measured: a lone curved digit has no three pixels of one colour.
const std::map<std::string, std::function<void(QWidget*)>> kPrepare = {
    {"TOrvTZComboBox", [](QWidget* w) { static_cast<TOrvTZComboBox*>(w)->SetUseLocal(true); }},
    {"TOrvFontComboBox",
     [](QWidget* w) {
         auto* fonts = static_cast<TOrvFontComboBox*>(w);
         fonts->RefreshFonts();
         fonts->SetItemIndex(0);
     }},
    {"TOrvLabelledVectorEdit", [](QWidget* w) { w->setProperty("LabelNumOffSet", 1001); }},
};

/// Collects the texts of message boxes for the length of a scope instead of showing them.
class TCapturedBoxes {
public:
    TCapturedBoxes() : fSaved(SetMessageBoxHook([this](QWidget*, const QString& text, bool) { fTexts << text; })) {}
    ~TCapturedBoxes() { SetMessageBoxHook(fSaved); }
    const QStringList& Texts() const { return fTexts; }

private:
    QStringList fTexts;
    TOrvMessageBoxHook fSaved;
};

// Every control class of the suite, as a program makes it, keeps each of its texts readable
// (its own and its children's: edits, buttons, captions, headings) under the light, dark and
// high-contrast palettes, enabled, disabled and hot.
TEST(Contrast, EveryControlClassIsReadableUnderEveryPalette)
{
    const TCapturedBoxes boxes;
    std::set<std::string> classesMeasured;
    int hot = 0;
    for (const monkey::TControlClass& c : monkey::ControlClasses()) {
        if (kWithoutText.count(c.name))
            continue;
        for (const TNamedPalette& palette : LooksPalettes())
            for (const TLooksState state : {TLooksState::Enabled, TLooksState::Disabled, TLooksState::Hot}) {
                QWidget window;
                auto* elsewhere = new QWidget(&window);
                elsewhere->setFocusPolicy(Qt::StrongFocus);
                QWidget* control = c.make(&window);
                if (const auto prepare = kPrepare.find(c.name); prepare != kPrepare.end())
                    prepare->second(control);
                GiveSampleText(control);
                control->move(10, 10);
                window.resize(std::max(320, control->width() + 20), std::max(200, control->height() + 20));
                if (!ShowInState(window, *control, *elsewhere, palette.Palette, state))
                    continue;
                const std::vector<QRect> areas = TextAreasOf(control);
                EXPECT_FALSE(areas.empty()) << c.name << " shows no text";
                const QImage image = control->grab().toImage();
                const std::string where = std::string(c.name) + ", " + palette.Name + ", " + StateName(state);
                const double needed = TextContrastFor(state != TLooksState::Disabled);
                double worst = 21;
                QString worstPair;
                for (const QRect& area : areas) {
                    const TMeasuredContrast m = MeasureTextContrast(image, area);
                    if (m.Ratio < worst) {
                        worst = m.Ratio;
                        worstPair = m.Text.name() + " on " + m.Background.name() + " at " +
                                    QStringLiteral("%1,%2 %3x%4").arg(area.x()).arg(area.y()).arg(area.width()).arg(area.height());
                    }
                }
                EXPECT_GE(worst, needed) << where << ": " << worstPair.toStdString();
                classesMeasured.insert(c.name);
                hot += state == TLooksState::Hot;
            }
    }
    EXPECT_EQ(classesMeasured.size() + kWithoutText.size(), monkey::ControlClasses().size()) << "every class was measured";
    EXPECT_GT(hot, 3 * 40) << "most classes were measured hot";
    EXPECT_TRUE(boxes.Texts().isEmpty()) << boxes.Texts().join(u'\n').toStdString();
}

} // namespace
} // namespace orv::test
