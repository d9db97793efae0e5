/*
 * Accessibility support for the spin edits: a factory wraps each TOrvCustomSpinEdit in an
 * accessible spin box with a value interface. The value and the step are read from the control's
 * own properties by name. The value is read and written through the class's USER property, such as
 * Month, DOW, AsDateTime or Value.
 */
#include <orvkit/spin/OrvkitSpinAccessible.h>

#include <orvkit/framework/OrvkitPanelAccessible.h>
#include <orvkit/spin/OrvkitSpinEdit.h>

#include <QMetaProperty>

namespace orv {

namespace {

class TOrvSpinAccessible final : public TOrvPanelAccessible, public QAccessibleValueInterface {
public:
    explicit TOrvSpinAccessible(TOrvCustomSpinEdit* spin) : TOrvPanelAccessible(spin, QAccessible::SpinBox) {}

    void* interface_cast(QAccessible::InterfaceType type) override
    {
        // Only the value interface is answered here; every other interface type comes from the
        // panel's implementation.
        if (type == QAccessible::ValueInterface)
            return static_cast<QAccessibleValueInterface*>(this);
        return TOrvPanelAccessible::interface_cast(type);
    }

    QString text(QAccessible::Text t) const override
    {
        if (t == QAccessible::Value)
            return Spin()->Edit()->text();
        return TOrvPanelAccessible::text(t);
    }

    QAccessible::State state() const override
    {
        QAccessible::State s = TOrvPanelAccessible::state();
        // Focus is reported from the inner edit, which holds the keyboard focus rather than the
        // panel.
        s.focused = Spin()->Edit()->hasFocus();
        s.readOnly = Spin()->ReadOnly();
        return s;
    }

    QVariant currentValue() const override
    {
        const QMetaProperty user = Spin()->metaObject()->userProperty();
        // An invalid QVariant is returned when the class declares no USER property.
        return user.isValid() ? user.read(Spin()) : QVariant();
    }
    void setCurrentValue(const QVariant& value) override
    {
        const QMetaProperty user = Spin()->metaObject()->userProperty();
        // A read-only spin edit ignores values set through assistive technology.
        if (user.isValid() && !Spin()->ReadOnly())
            user.write(Spin(), value);
    }
    // QObject::property returns an invalid QVariant for a class without a Max, Min or Step
    // property, such as the month or date spin edit.
    QVariant maximumValue() const override { return Spin()->property("Max"); }
    QVariant minimumValue() const override { return Spin()->property("Min"); }
    QVariant minimumStepSize() const override { return Spin()->property("Step"); }

private:
    TOrvCustomSpinEdit* Spin() const { return static_cast<TOrvCustomSpinEdit*>(widget()); }
};

QAccessibleInterface* SpinAccessibleFactory(const QString& className, QObject* object)
{
    // Qt queries factories with each superclass name in turn, so matching the base class name
    // covers every spin edit subclass.
    if (className == QLatin1String(TOrvCustomSpinEdit::staticMetaObject.className())) {
        if (auto* spin = qobject_cast<TOrvCustomSpinEdit*>(object))
            return new TOrvSpinAccessible(spin);
    }
    return nullptr;
}

} // namespace

void InstallSpinAccessibility()
{
    // A function-local static initialiser runs once, so repeated calls from every spin edit
    // constructor install the factory only once.
    static const bool installed = [] {
        QAccessible::installFactory(SpinAccessibleFactory);
        return true;
    }();
    Q_UNUSED(installed);
}

} // namespace orv
