#pragma once

#include <orvkit/core/OrvkitExport.h>

#include <orvkit/framework/OrvkitEdit.h>
#include <orvkit/framework/OrvkitPanelButton.h>
#include <orvkit/framework/OrvkitPanels.h>

#include <QBasicTimer>
#include <QPointer>
#include <memory>
#include <vector>

ORVKIT_EXPORT_BEGIN
namespace orv {

class TOrvEditBtnPanel;

/// Makes a panel's inner edit as a child of the panel: a widget made without a parent is
/// made a window first, and moving it into the panel costs as much again.
using TOrvEditMaker = TOrvBaseEdit* (*)(QWidget* panel);

template <typename TEdit>
TOrvBaseEdit* MakeInnerEdit(QWidget* panel)
{
    return new TEdit(panel); // the panel owns it
}

/// A button panel around one value edit: the edit at the left, its buttons in a column
/// at the right (one button at full height, or an up button over a down button that
/// takes half the height rounded down). The panel listens to the edit's notifications and
/// fires its own, passes the focus to the edit, and forwards the edit-like operations,
/// the colour set, the UI control and its usage to it. The panel draws the buttons and
/// handles their mouse itself. Spin edits, calculator edits and the calendar edit stand on it.
class TOrvEditBtnPanel : public TOrvCustomBtnPanel {
    Q_OBJECT
    Q_PROPERTY(orv::EditEnums::TAlignment Alignment READ Alignment WRITE SetAlignment)
    Q_PROPERTY(bool EditorEnabled READ EditorEnabled WRITE SetEditorEnabled)
    Q_PROPERTY(bool ReadOnly READ ReadOnly WRITE SetReadOnly)
    Q_PROPERTY(bool AutoSize READ AutoSize WRITE SetAutoSize)
    Q_PROPERTY(int Height READ Height WRITE SetHeight)
    Q_PROPERTY(bool TabStop READ TabStop WRITE SetTabStop)
    Q_PROPERTY(bool Null READ Null WRITE SetNull)
    Q_PROPERTY(QString NullStr READ NullStr WRITE SetNullStr)
    Q_PROPERTY(bool BlankWhenNull READ BlankWhenNull WRITE SetBlankWhenNull)
    Q_PROPERTY(bool BlankWhenZero READ BlankWhenZero WRITE SetBlankWhenZero)
    Q_PROPERTY(bool BlankIsNull READ BlankIsNull WRITE SetBlankIsNull)
    Q_PROPERTY(bool AllowKbdNull READ AllowKbdNull WRITE SetAllowKbdNull)
    Q_PROPERTY(bool AutoSelect READ AutoSelect WRITE SetAutoSelect)
    Q_PROPERTY(bool AutoSelectClick READ AutoSelectClick WRITE SetAutoSelectClick)
    Q_PROPERTY(int MaxLength READ MaxLength WRITE SetMaxLength)
    Q_PROPERTY(QString Text READ Text WRITE SetText STORED false)
    Q_PROPERTY(QString AsString READ Text WRITE SetText STORED false)
    Q_PROPERTY(bool StoreValue READ StoreValue WRITE SetStoreValue)
public:
    ~TOrvEditBtnPanel() override;

    TOrvBaseEdit* Edit() const { return fEdit; }
    TAlignment Alignment() const { return fEdit->Alignment(); }
    void SetAlignment(TAlignment value) { fEdit->SetAlignment(value); }
    const std::vector<std::unique_ptr<TOrvPanelButton>>& Buttons() const { return fButtons; }
    /// The width of the button column, also while the buttons are hidden.
    int ButtonWidth() const { return fButtonWidth; }

    /// Off refuses every typed character (code 32 and up); the buttons still work.
    bool EditorEnabled() const { return fEditorEnabled; }
    void SetEditorEnabled(bool value) { fEditorEnabled = value; }
    bool ReadOnly() const { return fEdit->ReadOnly(); }
    void SetReadOnly(bool value) { fEdit->SetReadOnly(value); }
    /// On makes the panel as high as the edit wants to be for its font; the height
    /// follows the font from then on.
    bool AutoSize() const { return fEdit->AutoSize(); }
    void SetAutoSize(bool value);
    /// Whether Tab stops at the edit; the panel itself never takes a tab stop.
    bool TabStop() const { return fEdit->TabStop(); }
    void SetTabStop(bool value) { fEdit->SetTabStop(value); }
    bool Null() const { return fEdit->Null(); }
    void SetNull(bool value) { fEdit->SetNull(value); }
    QString NullStr() const { return fEdit->NullStr(); }
    void SetNullStr(const QString& value) { fEdit->SetNullStr(value); }
    bool BlankWhenNull() const { return fEdit->BlankWhenNull(); }
    void SetBlankWhenNull(bool value) { fEdit->SetBlankWhenNull(value); }
    bool BlankWhenZero() const { return fEdit->BlankWhenZero(); }
    void SetBlankWhenZero(bool value) { fEdit->SetBlankWhenZero(value); }
    bool BlankIsNull() const { return fEdit->BlankIsNull(); }
    void SetBlankIsNull(bool value) { fEdit->SetBlankIsNull(value); }
    bool AllowKbdNull() const { return fEdit->AllowKbdNull(); }
    void SetAllowKbdNull(bool value) { fEdit->SetAllowKbdNull(value); }
    bool AutoSelect() const { return fEdit->AutoSelect(); }
    void SetAutoSelect(bool value) { fEdit->SetAutoSelect(value); }
    bool AutoSelectClick() const { return fEdit->AutoSelectClick(); }
    void SetAutoSelectClick(bool value) { fEdit->SetAutoSelectClick(value); }
    int MaxLength() const { return fEdit->MaxLength(); }
    void SetMaxLength(int value) { fEdit->SetMaxLength(value); }
    bool StoreValue() const { return fEdit->StoreValue(); }
    void SetStoreValue(bool value) { fEdit->SetStoreValue(value); }
    bool IsClear() const { return fEdit->IsClear(); }
    void SelectNone() { fEdit->SelectNone(); }
    /// The edit has the focus.
    bool Focused() const { return fEdit->hasFocus(); }

    void SetUICtrl(TOrvUICtrl* value) override;
    void SetUIUsage(TOrvUIUsageTypes value) override;
    TOrvEditColorSet* ColorSet() const override;
    void SetColorSet(const TOrvEditColorSet& value) override;
    void SetHideButton(bool value) override;

    int SelLength() const override { return fEdit->selectionLength(); }
    void SetSelLength(int value) override;
    int SelStart() const override;
    void SetSelStart(int value) override;
    QString SelText() const override { return fEdit->selectedText(); }
    void SetSelText(const QString& value) override { fEdit->insert(value); }
    bool Modified() const override { return fEdit->isModified(); }
    void SetModified(bool value) override { fEdit->setModified(value); }
    QString Text() const override { return fEdit->GetText(); }
    void SetText(const QString& value) override { fEdit->SetText(value); }

    void Clear() override { fEdit->Clear(); }
    void ClearSelection() override { fEdit->del(); }
    void CopyToClipboard() override { fEdit->copy(); }
    void CutToClipboard() override { fEdit->cut(); }
    void PasteFromClipboard() override { fEdit->paste(); }
    void Undo() override { fEdit->undo(); }
    void ClearUndo() override;
    void SelectAll() override { fEdit->selectAll(); }
    void SetSelTextBuf(const QString& text) override { fEdit->insert(text); }

    /// The buttons' flat look from the UI control's set when one with a set is attached,
    /// else from the panel's own set; then the edit's redraw.
    void Redraw() override;
    void Display() override { fEdit->Display(); }

    /// The width at creation and the current height, so that a layout keeps the panel
    /// as high as it was made.
    QSize sizeHint() const override { return QSize(fHintWidth, height()); }

    /// The edit's null and special-colour events, with the panel as the sender.
    TNotifyEvent OnNull;
    TOrvSpecialColorEvent OnSpecialColor;

signals:
    /// Right after OnChange.
    void changed();
    /// Right after OnNullChange.
    void nullChanged(bool null);

protected:
    /// `makeEdit` makes the inner edit (the panel's child, at 0, 0, the panel's height and
    /// font) and `editWidth` is its width; the panel is `editWidth + buttonWidth` wide and
    /// 21 high. Descendants add their buttons with AddButton.
    TOrvEditBtnPanel(QWidget* parent, TOrvEditMaker makeEdit, int editWidth, int buttonWidth);
    /// A new button right of the edit, below the ones added before.
    TOrvPanelButton& AddButton(const QString& accessibleName);

    // The notifications of the edit; each fires the panel's own event. The mouse events of
    // the edit fire the panel's, with the panel as the sender. Handlers set on the edit
    // itself still hear its events, before the panel does.
    virtual void EditChange();
    virtual void EditEnter();
    virtual void EditExit();
    virtual void EditKeyDown(uint16_t& key, TShiftState shift);
    virtual void EditKeyPress(QChar& key);
    /// The edit's raw key-down, before the edit's own key handling; fires OnCNKeyDown.
    virtual void EditRawKeyDown(uint16_t& key, TShiftState shift);
    /// A left click (double click) in the edit and a wheel turn over it, before the edit's
    /// own handling; nothing here. True from EditWheel takes the turn from the edit.
    virtual void EditClick() {}
    virtual void EditDblClick() {}
    virtual bool EditWheel(QWheelEvent& event);

    // Keys the inner edit leaves alone travel on to the panel; its handlers have heard of
    // them already through the edit's notifications.
    void RawKeyDown(uint16_t& key, TShiftState shift) override;
    void KeyDown(uint16_t& key, TShiftState shift) override;
    void KeyPress(QChar& key) override;
    void KeyUp(uint16_t& key, TShiftState shift) override;

    void NullChangeRelay() override;
    void PanelFontChanged() override;
    /// With the edit's AutoSize on, the panel keeps the height the edit wants for its font.
    void resizeEvent(QResizeEvent* e) override;
    void Loaded() override;
    void connectNotify(const QMetaMethod& signal) override;
    bool event(QEvent* e) override;
    void paintEvent(QPaintEvent* e) override;
    void mousePressEvent(QMouseEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;
    void hideEvent(QHideEvent* e) override;
    void timerEvent(QTimerEvent* e) override;
    void EnabledChanged() override;
    /// Places the edit and the buttons for the panel's size.
    virtual void Layout();
    /// The value signal fires if the panel's value changed (not while loading).
    void ValueMayHaveChanged();

private:
    int AutoHeight() const { return fEdit->sizeHint().height(); }

    /// The visible button at `pos`, if any.
    TOrvPanelButton* ButtonAt(const QPoint& pos) const;
    void SetHot(TOrvPanelButton* button);
    /// Lets go of a held button without a click.
    void ReleaseHeld();

    /// Hears the edit for the panel; a member rather than a base, so that its methods stay
    /// apart from the panel's own of the same names.
    class TEditRelay final : public TOrvEditListener {
    public:
        explicit TEditRelay(TOrvEditBtnPanel& panel) : fPanel(panel) {}
        void Change(TOrvCustomStartEdit& edit) override;
        void Enter(TOrvCustomStartEdit& edit) override;
        void Exit(TOrvCustomStartEdit& edit) override;
        void KeyDown(TOrvCustomStartEdit& edit, uint16_t& key, TShiftState shift) override;
        void KeyPress(TOrvCustomStartEdit& edit, QChar& key) override;
        void KeyUp(TOrvCustomStartEdit& edit, uint16_t& key, TShiftState shift) override;
        void CNKeyDown(TOrvCustomStartEdit& edit, uint16_t& key, TShiftState shift) override;
        void ColorSetChange(TOrvCustomStartEdit& edit) override;
        void SignChange(TOrvCustomStartEdit& edit) override;
        void NullChange(TOrvCustomStartEdit& edit) override;
        void Null(TOrvCustomStartEdit& edit) override;
        void MouseDown(TOrvCustomStartEdit& edit, Qt::MouseButton button, TShiftState shift, int x, int y) override;
        void MouseUp(TOrvCustomStartEdit& edit, Qt::MouseButton button, TShiftState shift, int x, int y) override;
        void MouseMove(TOrvCustomStartEdit& edit, TShiftState shift, int x, int y) override;
        void SpecialColor(TOrvCustomStartEdit& edit, bool& useSpecialColor) override;
        void Click(TOrvCustomStartEdit& edit) override;
        void DblClick(TOrvCustomStartEdit& edit) override;
        bool Wheel(TOrvCustomStartEdit& edit, QWheelEvent& event) override;

    private:
        TOrvEditBtnPanel& fPanel;
    };

    TEditRelay fRelay{*this};
    QPointer<TOrvBaseEdit> fEdit;
    std::vector<std::unique_ptr<TOrvPanelButton>> fButtons;
    TOrvPanelButton* fHeld = nullptr; // pressed with the mouse and not yet released
    TOrvPanelButton* fHot = nullptr;  // under the mouse
    // A basic timer rather than a QTimer: one object fewer for each of hundreds of panels.
    QBasicTimer fRepeat;
    int fButtonWidth;
    int fHintWidth;
    bool fInLayout = false;
    bool fEditorEnabled = true;
    TOrvValueNotifier fValueNotifier;
};

} // namespace orv
ORVKIT_EXPORT_END
