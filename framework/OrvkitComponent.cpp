/*
 * Enumeration and set properties are checked on writes made through Qt's meta-object system.
 * RefuseEnumWrite reads the incoming value from args[0] at the property's storage width and tests
 * it against the enumerator's keys, or against the union of its flag bits. It refuses the write
 * when neither reading matches. TOrvComponentT::qt_metacall calls it before any base class sees
 * the call.
 */
#include <orvkit/framework/OrvkitComponent.h>

#include <QMetaEnum>
#include <QMetaProperty>
#include <QtDebug>
#include <cstdint>
#include <cstring>
#include <limits>

namespace orv {

namespace {
/// The value an enumeration or set property's storage holds, whatever its width; a narrow
/// storage may be signed or not, so it gives both readings.
void StoredEnumValues(const void* data, qsizetype size, int64_t& asSigned, int64_t& asUnsigned)
{
    // A narrow storage gets both readings, e.g. one byte 0xFF gives -1 and 255, and either one may
    // be a key.
    switch (size) {
    case 1:
        asSigned = *static_cast<const int8_t*>(data);
        asUnsigned = *static_cast<const uint8_t*>(data);
        return;
    case 2:
        asSigned = *static_cast<const int16_t*>(data);
        asUnsigned = *static_cast<const uint16_t*>(data);
        return;
    case 4:
        asSigned = *static_cast<const int32_t*>(data);
        asUnsigned = asSigned;
        return;
    default:
        std::memcpy(&asSigned, data, sizeof asSigned);
        asUnsigned = asSigned;
    }
}

bool IsEnumValue(const QMetaEnum& enumerator, int64_t value)
{
    // QMetaEnum values are int, so anything outside int's range cannot match a key.
    if (value < std::numeric_limits<int>::min() || value > std::numeric_limits<int>::max())
        return false;
    if (!enumerator.isFlag())
        return enumerator.valueToKey(int(value)) != nullptr;
    // For flags, e.g. keys 1 and 4 give known = 5, so the value 6 has bit 2 outside and is
    // refused.
    int64_t known = 0;
    for (int i = 0; i < enumerator.keyCount(); ++i)
        known |= uint32_t(enumerator.value(i));
    return (uint32_t(value) & ~uint64_t(known)) == 0;
}
} // namespace

bool RefuseEnumWrite(const QObject& object, QMetaObject::Call call, int index, void** args)
{
    if (call != QMetaObject::WriteProperty || !args || !args[0])
        return false;
    const QMetaObject* meta = object.metaObject();
    if (index < 0 || index >= meta->propertyCount())
        return false;
    const QMetaProperty property = meta->property(index);
    if (!property.isEnumType())
        return false;
    int64_t value = 0, unsignedValue = 0;
    StoredEnumValues(args[0], property.metaType().sizeOf(), value, unsignedValue);
    if (IsEnumValue(property.enumerator(), value) || IsEnumValue(property.enumerator(), unsignedValue))
        return false;
    qWarning("%s.%s: %lld is no value of %s", meta->className(), property.name(), static_cast<long long>(value),
             property.enumerator().name());
    // Tells QMetaProperty::write, and so setProperty, that nothing was written.
    if (args[2])
        *static_cast<int*>(args[2]) = 0;
    // True makes qt_metacall return -1 without passing the call to the base class.
    return true;
}

TOrvComponent::TOrvComponent(QObject* owner) : TOrvComponentT<QObject>(owner) {}

QString TOrvComponent::Version() const
{
    return QString::fromLatin1(OrvkitVersion);
}

} // namespace orv
