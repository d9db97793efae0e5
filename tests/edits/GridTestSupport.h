#pragma once

#include <orvkit/framework/OrvkitEdit.h>

#include "EditTestWindow.h"

#include <QStringList>
#include <QWheelEvent>

namespace orv::test {

/// Collects the texts of error boxes instead of showing them, for the length of a scope.
class CapturedBoxes {
public:
    CapturedBoxes()
        : fSaved(SetMessageBoxHook([this](QWidget*, const QString& text, bool) { fTexts << text; }))
    {
    }
    ~CapturedBoxes() { SetMessageBoxHook(fSaved); }
    const QStringList& Texts() const { return fTexts; }

private:
    QStringList fTexts;
    TOrvMessageBoxHook fSaved;
};

/// A wheel turn of `delta` eighths of a degree over a widget.
inline void Wheel(QWidget* w, int delta)
{
    const QPointF at(2, 2);
    QWheelEvent e(at, w->mapToGlobal(at), QPoint(), QPoint(0, delta), Qt::NoButton, Qt::NoModifier,
                  Qt::NoScrollPhase, false);
    QApplication::sendEvent(w, &e);
}

} // namespace orv::test
