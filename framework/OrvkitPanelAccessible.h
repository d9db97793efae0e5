#pragma once

#include <orvkit/core/OrvkitExport.h>

#include <QAccessibleWidget>
#include <vector>

ORVKIT_EXPORT_BEGIN
namespace orv {

class TOrvEditBtnPanel;

/// The accessible face of a button panel: its inner edit and its buttons as children, each
/// button named and pressable, though the panel draws them itself.
class TOrvPanelAccessible : public QAccessibleWidget {
public:
    TOrvPanelAccessible(TOrvEditBtnPanel* panel, QAccessible::Role role);
    ~TOrvPanelAccessible() override;

    int childCount() const override;
    QAccessibleInterface* child(int index) const override;
    int indexOfChild(const QAccessibleInterface* child) const override;
    QAccessibleInterface* childAt(int x, int y) const override;

protected:
    TOrvEditBtnPanel* Panel() const;

private:
    mutable std::vector<QAccessible::Id> fButtonIds; // made when first asked for
};

/// Makes every button panel known to assistive technology as a group of its edit and
/// buttons; panels with a face of their own (the spin edits) come first. Installing twice
/// does nothing more.
void InstallPanelAccessibility();

} // namespace orv
ORVKIT_EXPORT_END
