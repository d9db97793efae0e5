#pragma once

#include <QApplication>
#include <QDialog>
#include <QTimer>
#include <QtTest/QTest>

#include <functional>

namespace orvtest {

/// Runs `act` on the modal window once it shows; a window still open afterwards is
/// cancelled with Escape so that no test hangs.
inline void WhenModal(std::function<void(QDialog&)> act)
{
    QTimer::singleShot(0, [act = std::move(act)] {
        auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        if (!dialog)
            return;
        act(*dialog);
        if (dialog->isVisible())
            dialog->reject();
    });
}

/// A key as the user types it: the key and the character it produces.
inline void TypeKey(QWidget& target, Qt::Key key, const QString& text, Qt::KeyboardModifiers modifiers = {})
{
    QTest::sendKeyEvent(QTest::Press, &target, key, text, modifiers);
    QTest::sendKeyEvent(QTest::Release, &target, key, text, modifiers);
}

/// Characters typed one by one (no special keys).
inline void TypeText(QWidget& target, const QString& text)
{
    for (const QChar c : text)
        TypeKey(target, Qt::Key(c.toUpper().unicode()), QString(c));
}

} // namespace orvtest
