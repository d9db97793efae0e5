#pragma once

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QTest>

namespace orv::test {

/// Picks item `index` as a user does: opens the list, moves there and presses Enter;
/// then lets the queued work after the list's closing run.
inline void PickFromList(QComboBox& combo, int index)
{
    combo.showPopup();
    QAbstractItemView* list = combo.view();
    list->setCurrentIndex(combo.model()->index(index, 0));
    QTest::keyClick(list, Qt::Key_Return);
    for (int i = 0; i < 3; ++i)
        QApplication::processEvents();
}

} // namespace orv::test
