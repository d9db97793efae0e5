/*
 * Gives button panels an accessible face through a factory that Qt asks for each panel object. The
 * panel's interface reports the inner edit as child 0 and one light interface per button after it.
 * Button interfaces are registered with QAccessible when first asked for, kept by id and deleted
 * with the panel's interface; each holds only a guarded panel pointer and an index.
 */
#include <orvkit/framework/OrvkitPanelAccessible.h>

#include <orvkit/framework/OrvkitEditBtnPanel.h>

#include <QPointer>

namespace orv {

namespace {

/// One of a panel's buttons. It finds its button through the panel each time, so that it
/// says "invalid" rather than touching a button whose panel is gone.
class TButtonAccessible final : public QAccessibleInterface, public QAccessibleActionInterface {
public:
    TButtonAccessible(TOrvEditBtnPanel* panel, size_t index) : fPanel(panel), fIndex(index) {}

    bool isValid() const override { return Button() != nullptr; }
    QObject* object() const override { return nullptr; }
    QWindow* window() const override { return fPanel ? fPanel->window()->windowHandle() : nullptr; }
    QAccessibleInterface* parent() const override { return QAccessible::queryAccessibleInterface(fPanel.data()); }
    QAccessibleInterface* child(int) const override { return nullptr; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QAccessibleInterface* focusChild() const override { return nullptr; }
    void setText(QAccessible::Text, const QString&) override {}
    QAccessible::Role role() const override { return QAccessible::Button; }

    QString text(QAccessible::Text t) const override
    {
        const TOrvPanelButton* button = Button();
        return button && t == QAccessible::Name ? button->accessibleName() : QString();
    }

    QRect rect() const override
    {
        const TOrvPanelButton* button = Button();
        if (!button)
            return QRect();
        // Button geometry is in panel coordinates, while accessible rects are in screen
        // coordinates, so the top-left corner is mapped through the panel.
        return QRect(fPanel->mapToGlobal(button->geometry().topLeft()), button->geometry().size());
    }

    QAccessible::State state() const override
    {
        QAccessible::State s;
        const TOrvPanelButton* button = Button();
        if (!button) {
            s.invalid = true;
            return s;
        }
        s.invisible = !button->isVisible();
        s.disabled = !button->isEnabled();
        s.pressed = button->isDown();
        return s;
    }

    void* interface_cast(QAccessible::InterfaceType type) override
    {
        return type == QAccessible::ActionInterface ? static_cast<QAccessibleActionInterface*>(this) : nullptr;
    }

    QStringList actionNames() const override { return {pressAction()}; }
    QStringList keyBindingsForAction(const QString&) const override { return {}; }
    void doAction(const QString& name) override
    {
        // Goes through click(), so a disabled button ignores the press.
        if (TOrvPanelButton* button = Button(); button && name == pressAction())
            button->click();
    }

private:
    // Null once the panel is destroyed or its list has shrunk below this index, which turns every
    // other answer empty or invalid.
    TOrvPanelButton* Button() const
    {
        return fPanel && fIndex < fPanel->Buttons().size() ? fPanel->Buttons()[fIndex].get() : nullptr;
    }

    QPointer<TOrvEditBtnPanel> fPanel;
    size_t fIndex;
};

QAccessibleInterface* PanelAccessibleFactory(const QString& className, QObject* object)
{
    // Qt tries the class names of the object's hierarchy from its own upward, so a subclass gets
    // this face only when no factory answers for its own class name first.
    if (className == QLatin1String(TOrvEditBtnPanel::staticMetaObject.className())) {
        if (auto* panel = qobject_cast<TOrvEditBtnPanel*>(object))
            return new TOrvPanelAccessible(panel, QAccessible::Grouping);
    }
    return nullptr;
}

} // namespace

TOrvPanelAccessible::TOrvPanelAccessible(TOrvEditBtnPanel* panel, QAccessible::Role role)
    : QAccessibleWidget(panel, role)
{
}

TOrvPanelAccessible::~TOrvPanelAccessible()
{
    // The button interfaces were handed to QAccessible by child(), so they are released here by
    // their ids.
    for (const QAccessible::Id id : fButtonIds)
        QAccessible::deleteAccessibleInterface(id);
}

TOrvEditBtnPanel* TOrvPanelAccessible::Panel() const
{
    return static_cast<TOrvEditBtnPanel*>(widget());
}

int TOrvPanelAccessible::childCount() const
{
    return 1 + int(Panel()->Buttons().size());
}

QAccessibleInterface* TOrvPanelAccessible::child(int index) const
{
    if (index == 0)
        return QAccessible::queryAccessibleInterface(Panel()->Edit());
    const auto button = size_t(index - 1);
    if (index < 0 || button >= Panel()->Buttons().size())
        return nullptr;
    // Registers interfaces for every button up to the one asked for, so the id of button n always
    // sits at fButtonIds[n]; asking for child 3 first registers buttons 0, 1 and 2.
    while (fButtonIds.size() <= button)
        fButtonIds.push_back(
            QAccessible::registerAccessibleInterface(new TButtonAccessible(Panel(), fButtonIds.size())));
    return QAccessible::accessibleInterface(fButtonIds[button]);
}

int TOrvPanelAccessible::indexOfChild(const QAccessibleInterface* child) const
{
    // Walks child(), which registers the interfaces of any buttons not asked for yet.
    for (int i = 0; i < childCount(); ++i)
        if (this->child(i) == child)
            return i;
    return -1;
}

QAccessibleInterface* TOrvPanelAccessible::childAt(int x, int y) const
{
    // The point is in screen coordinates, as the children's rects are; the edit is tried before
    // the buttons, and the first child containing the point wins.
    for (int i = 0; i < childCount(); ++i)
        if (QAccessibleInterface* c = child(i); c && c->rect().contains(x, y))
            return c;
    return nullptr;
}

void InstallPanelAccessibility()
{
    // A function-local static runs its initializer once, so repeated calls never install the
    // factory again.
    static const bool installed = [] {
        QAccessible::installFactory(PanelAccessibleFactory);
        return true;
    }();
    Q_UNUSED(installed);
}

} // namespace orv
