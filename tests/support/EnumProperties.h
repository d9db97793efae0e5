#pragma once

#include <QMetaEnum>
#include <QMetaProperty>
#include <QObject>
#include <QString>
#include <QVariant>
#include <gtest/gtest.h>

#include <QtGlobal>
#include <initializer_list>
#include <limits>
#include <string>
#include <vector>

// A control's enumeration properties as a Qt user meets them: through the meta-object
// system, read and written by key name.
namespace orvtest {

struct TEnumWrite {
    const char* Property;
    const char* Key;
};

/// Every property whose type is an enumeration or a set of flags is one to Qt, with keys
/// for its value; each write by key name reads back as that key.
inline void ExpectEnumPropertiesByKey(QObject& object, std::initializer_list<TEnumWrite> writes)
{
    const QMetaObject* meta = object.metaObject();
    for (int i = 0; i < meta->propertyCount(); ++i) {
        const QMetaProperty property = meta->property(i);
        if (!property.metaType().flags().testFlag(QMetaType::IsEnumeration))
            continue;
        const std::string name = std::string(meta->className()) + "::" + property.name();
        EXPECT_TRUE(property.isEnumType()) << name << " of type " << property.typeName();
        const QMetaEnum enumerator = property.enumerator();
        const int value = property.read(&object).toInt();
        if (enumerator.isFlag())
            EXPECT_TRUE(value == 0 || !enumerator.valueToKeys(value).isEmpty()) << name;
        else
            EXPECT_NE(enumerator.valueToKey(value), nullptr) << name;
    }
    for (const TEnumWrite& write : writes) {
        const QMetaProperty property = meta->property(meta->indexOfProperty(write.Property));
        ASSERT_TRUE(property.isValid()) << write.Property;
        EXPECT_TRUE(object.setProperty(write.Property, QString::fromLatin1(write.Key))) << write.Property;
        const char* key = property.enumerator().valueToKey(property.read(&object).toInt());
        EXPECT_STREQ(key, write.Key) << meta->className() << "::" << write.Property;
    }
}

/// Catches the warnings written while it lives, instead of printing them.
class TWarningCatcher {
public:
    TWarningCatcher() : fPrevious(qInstallMessageHandler(&Catch)) { Caught().clear(); }
    ~TWarningCatcher() { qInstallMessageHandler(fPrevious); }
    TWarningCatcher(const TWarningCatcher&) = delete;
    TWarningCatcher& operator=(const TWarningCatcher&) = delete;

    static QStringList& Caught()
    {
        static QStringList caught;
        return caught;
    }

private:
    static void Catch(QtMsgType type, const QMessageLogContext&, const QString& message)
    {
        if (type == QtWarningMsg)
            Caught() << message;
    }
    QtMessageHandler fPrevious;
};

/// Whether a value is one an enumeration (or, for a set, a combination of its flags) holds.
inline bool HoldsEnumValue(const QMetaEnum& enumerator, int value)
{
    if (!enumerator.isFlag())
        return enumerator.valueToKey(value) != nullptr;
    unsigned known = 0;
    for (int i = 0; i < enumerator.keyCount(); ++i)
        known |= unsigned(enumerator.value(i));
    return (unsigned(value) & ~known) == 0;
}

/// Writes through Qt's property system, to every writable enumeration or set property of
/// `object`, numbers that are none of its values (as numbers and as digit texts): each
/// write reports failure, leaves the value and warns naming the property. Returns the
/// count of properties met.
inline int ExpectOutOfRangeEnumWritesRefused(QObject& object)
{
    const QMetaObject* meta = object.metaObject();
    int met = 0;
    for (int i = 0; i < meta->propertyCount(); ++i) {
        const QMetaProperty property = meta->property(i);
        if (!property.isEnumType() || !property.isWritable())
            continue;
        ++met;
        const std::string name = std::string(meta->className()) + "::" + property.name();
        const int before = property.read(&object).toInt();
        for (const int bad : {999, -1, -7, std::numeric_limits<int>::max(), std::numeric_limits<int>::min()}) {
            if (HoldsEnumValue(property.enumerator(), bad))
                continue;
            for (const QVariant& written : {QVariant(bad), QVariant(QString::number(bad))}) {
                const TWarningCatcher warnings;
                EXPECT_FALSE(object.setProperty(property.name(), written)) << name << " = " << bad;
                EXPECT_EQ(property.read(&object).toInt(), before) << name << " = " << bad;
                EXPECT_EQ(warnings.Caught().filter(QString::fromLatin1(property.name())).size(), 1)
                    << name << " = " << bad;
            }
        }
        // The values it holds still go through.
        EXPECT_TRUE(object.setProperty(property.name(), before)) << name;
    }
    return met;
}

} // namespace orvtest
