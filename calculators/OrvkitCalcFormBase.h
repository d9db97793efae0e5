#pragma once

#include <orvkit/core/OrvkitExport.h>

#include <orvkit/calculators/OrvkitCalcKeys.h>

#include <orvkit/framework/OrvkitComponent.h>

#include <QDialog>
#include <QHash>
#include <QString>
#include <vector>

class QFrame;
class QKeyEvent;

ORVKIT_EXPORT_BEGIN
namespace orv {

class TOrvCalcDisplay;
class TOrvSpeedBtn;

/// One button of a calculator window's grid: its name, caption (empty for a picture),
/// operation, place, caption font's pixel size and, in the windows that lay themselves
/// out, the row it sits in (its top is then set by the layout).
struct TOrvCalcButtonSpec {
    const char* name;
    const char* caption;
    TOrvCalcOp op;
    int left, top, width, height;
    int pixelSize;
    int row = -1;
};

/// What the three calculator windows share: a grid of speed buttons on one panel, a value
/// display and a memory display, the keyboard previewed by an event filter on the window
/// and all its children, Exit and Cancel with `Cancelled`, the flat look and the button
/// font. Every button and key runs `Perform`, which a window implements on its engine; a
/// key runs the operation even when its button is hidden or disabled.
class TOrvCalcFormBase : public TOrvComponentT<QDialog> {
    Q_OBJECT
public:
    ~TOrvCalcFormBase() override;

    /// True after Cancel, False after Exit; closing by the close box leaves it as it was.
    bool Cancelled = false;

    QFrame* CalcPanel() const { return fCalcPanel; }
    TOrvCalcDisplay* ValueDisplay() const { return fValueDisplay; }
    TOrvCalcDisplay* MemoryDisplay() const { return fMemoryDisplay; }
    /// The button of that name, or none.
    TOrvSpeedBtn* Button(const QString& name) const { return fButtons.value(name); }
    /// The window's buttons in the order they were made.
    const std::vector<TOrvSpeedBtn*>& Buttons() const { return fButtonList; }
    /// The button that runs the operation, or none.
    TOrvSpeedBtn* ButtonOf(TOrvCalcOp op) const;

    TOrvCalcKind Kind() const { return fKind; }

    /// Runs an operation as its button or key does; errors end in the engine's display.
    void Perform(TOrvCalcOp op);

    /// Every button whose font is not "Symbol" and both displays take the family.
    virtual void SetFontName(const QString& fontName);
    bool Flat() const { return fFlat; }
    /// Flat buttons on a button-face panel; raised buttons on the background colour.
    virtual void SetCalcFlat(bool value);
    /// The button panel's colour, a TColor (clBackground at start).
    void SetPanelColor(int32_t color);
    /// Whether the value display shows the engine's error text.
    virtual bool ShowsError() const = 0;

    /// Exit: Cancelled := False, close. Cancel: Cancelled := True, close.
    void Exit();
    void Cancel();

    virtual void UpdateLanguage() = 0;

protected:
    TOrvCalcFormBase(QWidget* parent, TOrvCalcKind kind);

    /// Makes the buttons of a table on the panel.
    void AddButtons(const TOrvCalcButtonSpec* specs, size_t count);
    /// The row of each button of Buttons(), in the same order (-1 where the table gave none).
    const std::vector<int>& ButtonRows() const { return fButtonRows; }
    void SetHint(const QString& name, const QString& hint);
    void SetCaption(const QString& name, const QString& caption);
    /// Sends every mouse press to the panel and every key to the key handlers, for the
    /// window and each child it has now.
    void InstallPreview();
    /// The operation itself; may raise, Perform reports.
    virtual void Run(TOrvCalcOp op) = 0;
    /// Shows an error raised outside the engine's own handling.
    virtual void ReportFailure(const QString& message);
    void CopyDisplay() const;
    QString ClipboardValue() const;

    bool eventFilter(QObject* watched, QEvent* event) override;
    void changeEvent(QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    bool PreviewKey(const QKeyEvent& event);
    void RefreshIcons();

    TOrvCalcKind fKind;
    QFrame* fCalcPanel = nullptr;
    TOrvCalcDisplay* fValueDisplay = nullptr;
    TOrvCalcDisplay* fMemoryDisplay = nullptr;
    QHash<QString, TOrvSpeedBtn*> fButtons;
    std::vector<TOrvSpeedBtn*> fButtonList;
    std::vector<int> fButtonRows;
    QHash<TOrvSpeedBtn*, TOrvCalcOp> fOps;
    int32_t fPanelColor;
    bool fFlat = false;
};

} // namespace orv
ORVKIT_EXPORT_END
