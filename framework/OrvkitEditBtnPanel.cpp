#include <orvkit/framework/OrvkitEditBtnPanel.h>

#include <orvkit/core/OrvkitGuards.h>
#include <orvkit/framework/OrvkitGeometry.h>
#include <orvkit/framework/OrvkitPanelAccessible.h>
#include <orvkit/framework/OrvkitValueNotifier.h>

#include <QMouseEvent>
#include <QPainter>
#include <QResizeEvent>
#include <QStyleOption>
#include <QSignalBlocker>
#include <QTimerEvent>
#include <algorithm>

namespace orv {

namespace {
constexpr int kInitialHeight = 21;
}

TOrvEditBtnPanel::TOrvEditBtnPanel(QWidget* parent, TOrvEditMaker makeEdit, int editWidth, int buttonWidth)
    : TOrvCustomBtnPanel(parent), fButtonWidth(buttonWidth), fHintWidth(editWidth + buttonWidth)
{
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    InstallPanelAccessibility();
    fEdit = makeEdit(this);
    fEdit->SetParentFont(true);
    fEdit->setGeometry(0, 0, editWidth, kInitialHeight);
    setFocusProxy(fEdit);
    // A buddy label gives the focus only to a widget that takes it; the proxy passes it
    // on, and Tab skips widgets with a proxy.
    setFocusPolicy(Qt::StrongFocus);
    // Hover events tell which button is under the mouse without mouse tracking, which
    // would report every move to the panel's handlers.
    setAttribute(Qt::WA_Hover);
    fEdit->SetListener(&fRelay);
    resize(editWidth + buttonWidth, fEdit->AutoSize() ? AutoHeight() : kInitialHeight);
    Redraw();
}

TOrvEditBtnPanel::~TOrvEditBtnPanel()
{
    // The edit and the buttons outlive this part of the panel while Qt deletes the
    // children; nothing they report may reach it any more.
    if (fEdit)
        fEdit->SetListener(nullptr);
}

void TOrvEditBtnPanel::TEditRelay::Change(TOrvCustomStartEdit&)
{
    fPanel.EditChange();
}

void TOrvEditBtnPanel::TEditRelay::Enter(TOrvCustomStartEdit&)
{
    fPanel.EditEnter();
}

void TOrvEditBtnPanel::TEditRelay::Exit(TOrvCustomStartEdit&)
{
    fPanel.EditExit();
}

void TOrvEditBtnPanel::TEditRelay::KeyDown(TOrvCustomStartEdit&, uint16_t& key, TShiftState shift)
{
    fPanel.EditKeyDown(key, shift);
}

void TOrvEditBtnPanel::TEditRelay::KeyPress(TOrvCustomStartEdit&, QChar& key)
{
    fPanel.EditKeyPress(key);
}

void TOrvEditBtnPanel::TEditRelay::KeyUp(TOrvCustomStartEdit&, uint16_t& key, TShiftState shift)
{
    if (fPanel.OnKeyUp)
        fPanel.OnKeyUp(&fPanel, key, shift);
}

void TOrvEditBtnPanel::TEditRelay::CNKeyDown(TOrvCustomStartEdit&, uint16_t& key, TShiftState shift)
{
    fPanel.EditRawKeyDown(key, shift);
}

void TOrvEditBtnPanel::TEditRelay::ColorSetChange(TOrvCustomStartEdit&)
{
    fPanel.ColorSetChangeRelay();
}

void TOrvEditBtnPanel::TEditRelay::SignChange(TOrvCustomStartEdit&)
{
    fPanel.SignChangeRelay();
}

void TOrvEditBtnPanel::TEditRelay::NullChange(TOrvCustomStartEdit&)
{
    fPanel.NullChangeRelay();
}

void TOrvEditBtnPanel::TEditRelay::Null(TOrvCustomStartEdit&)
{
    if (fPanel.OnNull)
        fPanel.OnNull(&fPanel);
}

void TOrvEditBtnPanel::TEditRelay::MouseDown(TOrvCustomStartEdit&, Qt::MouseButton button, TShiftState shift, int x,
                                             int y)
{
    if (fPanel.OnMouseDown)
        fPanel.OnMouseDown(&fPanel, button, shift, x, y);
}

void TOrvEditBtnPanel::TEditRelay::MouseUp(TOrvCustomStartEdit&, Qt::MouseButton button, TShiftState shift, int x,
                                           int y)
{
    if (fPanel.OnMouseUp)
        fPanel.OnMouseUp(&fPanel, button, shift, x, y);
}

void TOrvEditBtnPanel::TEditRelay::MouseMove(TOrvCustomStartEdit&, TShiftState shift, int x, int y)
{
    if (fPanel.OnMouseMove)
        fPanel.OnMouseMove(&fPanel, shift, x, y);
}

void TOrvEditBtnPanel::TEditRelay::SpecialColor(TOrvCustomStartEdit&, bool& useSpecialColor)
{
    if (fPanel.OnSpecialColor)
        fPanel.OnSpecialColor(&fPanel, useSpecialColor);
}

void TOrvEditBtnPanel::TEditRelay::Click(TOrvCustomStartEdit&)
{
    fPanel.EditClick();
}

void TOrvEditBtnPanel::TEditRelay::DblClick(TOrvCustomStartEdit&)
{
    fPanel.EditDblClick();
}

bool TOrvEditBtnPanel::TEditRelay::Wheel(TOrvCustomStartEdit&, QWheelEvent& event)
{
    return fPanel.EditWheel(event);
}

bool TOrvEditBtnPanel::EditWheel(QWheelEvent& event)
{
    Q_UNUSED(event);
    return false;
}

TOrvPanelButton& TOrvEditBtnPanel::AddButton(const QString& accessibleName)
{
    auto& button = *fButtons.emplace_back(std::make_unique<TOrvPanelButton>(*this));
    button.setAccessibleName(accessibleName);
    button.fHidden = HideButton();
    Layout();
    Redraw();
    return button;
}

TOrvPanelButton* TOrvEditBtnPanel::ButtonAt(const QPoint& pos) const
{
    for (const auto& button : fButtons)
        if (!button->fHidden && button->fGeometry.contains(pos))
            return button.get();
    return nullptr;
}

void TOrvEditBtnPanel::SetHot(TOrvPanelButton* button)
{
    if (button == fHot)
        return;
    if (fHot)
        fHot->Update();
    fHot = button;
    if (fHot)
        fHot->Update();
}

void TOrvEditBtnPanel::ReleaseHeld()
{
    fRepeat.stop();
    if (!fHeld)
        return;
    fHeld->fDown = false;
    fHeld->Update();
    fHeld = nullptr;
}

bool TOrvEditBtnPanel::event(QEvent* e)
{
    switch (e->type()) {
    case QEvent::HoverEnter:
    case QEvent::HoverMove:
        SetHot(ButtonAt(static_cast<QHoverEvent*>(e)->position().toPoint()));
        break;
    case QEvent::HoverLeave:
        SetHot(nullptr);
        break;
    default:
        break;
    }
    return TOrvCustomBtnPanel::event(e);
}

void TOrvEditBtnPanel::paintEvent(QPaintEvent* e)
{
    if (frameShape() != QFrame::NoFrame)
        TOrvCustomBtnPanel::paintEvent(e);
    // The panel is painted under its edit whenever the edit is, so it draws the edit's frame:
    // one painter for both, as a spin box draws its line edit's. A painter costs more than
    // the rest, so none is made for nothing to draw.
    const bool underEdit = fEdit && e->region().intersects(fEdit->geometry());
    const auto needsPaint = [e](const std::unique_ptr<TOrvPanelButton>& button) {
        return !button->fHidden && e->rect().intersects(button->fGeometry);
    };
    const bool underButtons = std::any_of(fButtons.begin(), fButtons.end(), needsPaint);
    if (!underEdit && !underButtons)
        return;
    QPainter painter(this);
    if (underEdit)
        fEdit->PaintPanelUnder(painter, redirected(nullptr));
    if (!underButtons)
        return; // the edit alone: a typed key, the cursor
    QStyleOption panelOption;
    panelOption.initFrom(this);
    for (const auto& button : fButtons)
        if (needsPaint(button))
            button->Paint(painter, panelOption, button.get() == fHot);
}

// Only the left button presses a button; the others reach the panel's handlers as before.
void TOrvEditBtnPanel::mousePressEvent(QMouseEvent* e)
{
    TOrvPanelButton* button = e->button() == Qt::LeftButton ? ButtonAt(e->position().toPoint()) : nullptr;
    if (!button || !button->isEnabled()) {
        TOrvCustomBtnPanel::mousePressEvent(e);
        return;
    }
    e->accept();
    ReleaseHeld();
    fHeld = button;
    button->fDown = true;
    button->Update();
    if (button->Repeatable())
        fRepeat.start(static_cast<int>(std::clamp(button->Interval(), 1u, 24u * 3600 * 1000)), this);
}

void TOrvEditBtnPanel::mouseMoveEvent(QMouseEvent* e)
{
    if (!fHeld) {
        TOrvCustomBtnPanel::mouseMoveEvent(e);
        return;
    }
    e->accept();
    // Moved off the button it looks released and does not repeat until it is back.
    const bool over = fHeld->fGeometry.contains(e->position().toPoint());
    if (over != fHeld->fDown) {
        fHeld->fDown = over;
        fHeld->Update();
    }
}

void TOrvEditBtnPanel::mouseReleaseEvent(QMouseEvent* e)
{
    if (!fHeld || e->button() != Qt::LeftButton) {
        TOrvCustomBtnPanel::mouseReleaseEvent(e);
        return;
    }
    e->accept();
    TOrvPanelButton* button = fHeld;
    const bool over = button->fDown;
    ReleaseHeld(); // before the click, whose handler may take a while or delete the panel
    if (over)
        button->click();
}

void TOrvEditBtnPanel::timerEvent(QTimerEvent* e)
{
    if (e->timerId() != fRepeat.timerId()) {
        TOrvCustomBtnPanel::timerEvent(e);
        return;
    }
    if (!fHeld || !fHeld->isEnabled()) {
        ReleaseHeld();
        return;
    }
    if (fHeld->fDown)
        fHeld->click();
}

void TOrvEditBtnPanel::hideEvent(QHideEvent* e)
{
    ReleaseHeld();
    SetHot(nullptr);
    TOrvCustomBtnPanel::hideEvent(e);
}

void TOrvEditBtnPanel::EnabledChanged()
{
    TOrvCustomBtnPanel::EnabledChanged();
    if (!isEnabled())
        ReleaseHeld();
}

void TOrvEditBtnPanel::SetUICtrl(TOrvUICtrl* value)
{
    TOrvCustomBtnPanel::SetUICtrl(value);
    fEdit->SetUICtrl(value);
    Redraw();
}

void TOrvEditBtnPanel::SetUIUsage(TOrvUIUsageTypes value)
{
    TOrvCustomBtnPanel::SetUIUsage(value);
    fEdit->SetUIUsage(value);
    Redraw();
}

TOrvEditColorSet* TOrvEditBtnPanel::ColorSet() const
{
    return &fEdit->ColorSet();
}

void TOrvEditBtnPanel::SetColorSet(const TOrvEditColorSet& value)
{
    fEdit->ColorSet().Assign(value);
    Redraw();
}

void TOrvEditBtnPanel::SetHideButton(bool value)
{
    TOrvCustomBtnPanel::SetHideButton(value);
    if (value) {
        ReleaseHeld();
        SetHot(nullptr);
    }
    for (const auto& button : fButtons)
        button->fHidden = value;
    Layout();
    update();
}

void TOrvEditBtnPanel::SetAutoSize(bool value)
{
    if (value == AutoSize())
        return;
    fEdit->SetAutoSize(value);
    if (value)
        resize(width(), AutoHeight());
}

void TOrvEditBtnPanel::SetSelLength(int value)
{
    fEdit->setSelection(SelStart(), value);
}

int TOrvEditBtnPanel::SelStart() const
{
    return fEdit->hasSelectedText() ? fEdit->selectionStart() : fEdit->cursorPosition();
}

void TOrvEditBtnPanel::SetSelStart(int value)
{
    fEdit->setCursorPosition(value);
}

void TOrvEditBtnPanel::ClearUndo()
{
    // Setting the text is the native edit's only way to forget its undo steps; the
    // text, the modified flag and the cursor stay as they were and nobody hears of it.
    const bool modified = fEdit->isModified();
    const int cursor = fEdit->cursorPosition();
    const QSignalBlocker blocker(fEdit.data());
    fEdit->setText(fEdit->text());
    fEdit->setModified(modified);
    fEdit->setCursorPosition(cursor);
}

void TOrvEditBtnPanel::Redraw()
{
    const TOrvUICtrl* ui = UICtrl();
    const bool flat = ui && ui->ColorSet() ? ui->ColorSet()->FlatBtns() : fEdit->ColorSet().FlatBtns();
    for (const auto& button : fButtons)
        button->setAutoRaise(flat);
    fEdit->Redraw();
}

void TOrvEditBtnPanel::EditChange()
{
    if (OnChange)
        OnChange(this);
    emit changed();
    ValueMayHaveChanged();
}

void TOrvEditBtnPanel::NullChangeRelay()
{
    TOrvCustomBtnPanel::NullChangeRelay();
    if (Loading())
        return;
    emit nullChanged(fEdit->Null());
    ValueMayHaveChanged();
}

void TOrvEditBtnPanel::ValueMayHaveChanged()
{
    if (!Loading())
        fValueNotifier.Check(*this);
}

void TOrvEditBtnPanel::connectNotify(const QMetaMethod& signal)
{
    TOrvCustomBtnPanel::connectNotify(signal);
    fValueNotifier.Watch(*this, signal);
}

void TOrvEditBtnPanel::EditEnter()
{
    if (OnEnter)
        OnEnter(this);
}

void TOrvEditBtnPanel::EditExit()
{
    if (OnExit)
        OnExit(this);
}

void TOrvEditBtnPanel::EditKeyDown(uint16_t& key, TShiftState shift)
{
    if (OnKeyDown)
        OnKeyDown(this, key, shift);
}

void TOrvEditBtnPanel::EditKeyPress(QChar& key)
{
    if (OnKeyPress)
        OnKeyPress(this, key);
    if (!fEditorEnabled && key.unicode() >= 32)
        key = QChar();
}

void TOrvEditBtnPanel::EditRawKeyDown(uint16_t& key, TShiftState shift)
{
    TOrvCustomBtnPanel::RawKeyDown(key, shift);
}

void TOrvEditBtnPanel::RawKeyDown(uint16_t& key, TShiftState shift)
{
    Q_UNUSED(key);
    Q_UNUSED(shift);
}

void TOrvEditBtnPanel::KeyDown(uint16_t& key, TShiftState shift)
{
    Q_UNUSED(key);
    Q_UNUSED(shift);
}

void TOrvEditBtnPanel::KeyPress(QChar& key)
{
    Q_UNUSED(key);
}

void TOrvEditBtnPanel::KeyUp(uint16_t& key, TShiftState shift)
{
    Q_UNUSED(key);
    Q_UNUSED(shift);
}

void TOrvEditBtnPanel::PanelFontChanged()
{
    TOrvCustomPanel::PanelFontChanged();
    fEdit->setFont(font());
    if (fEdit->AutoSize())
        resize(width(), AutoHeight());
}

void TOrvEditBtnPanel::resizeEvent(QResizeEvent* e)
{
    TOrvCustomBtnPanel::resizeEvent(e);
    // A resize made while the panel is being shown stays pending and may never arrive, so
    // the children are placed now as well.
    if (fEdit->AutoSize() && !Loading() && height() != AutoHeight())
        resize(width(), AutoHeight());
    Layout();
}

void TOrvEditBtnPanel::Loaded()
{
    TOrvCustomBtnPanel::Loaded();
    Layout();
}

void TOrvEditBtnPanel::Layout()
{
    if (Loading() || fInLayout)
        return;
    const TOrvScopedValue inLayout(fInLayout, true);
    const int h = height();
    // Laid out left to right; right-to-left reading mirrors it, buttons on the left.
    // The edit does not grow into the room of a hidden button.
    const int left = std::max(0, width() - fButtonWidth);
    PlaceChild(*fEdit, QRect(0, 0, left, h));
    const auto place = [this](TOrvPanelButton& button, const QRect& logical) {
        const QRect at = QStyle::visualRect(layoutDirection(), rect(), logical);
        if (at == button.fGeometry)
            return;
        button.Update();
        button.fGeometry = at;
        button.Update();
    };
    if (fButtons.size() == 1) {
        place(*fButtons[0], QRect(left, 0, fButtonWidth, h));
    } else if (fButtons.size() == 2) {
        const int down = h / 2;
        place(*fButtons[0], QRect(left, 0, fButtonWidth, h - down));
        place(*fButtons[1], QRect(left, h - down, fButtonWidth, down));
    }
}

} // namespace orv
