#pragma once

#include <orvkit/core/OrvkitExport.h>

#include <orvkit/core/OrvkitEvent.h>

#include <orvkit/framework/OrvkitColors.h>
#include <orvkit/framework/OrvkitComponent.h>
#include <orvkit/framework/OrvkitContrast.h>
#include <orvkit/framework/OrvkitDrawing.h>
#include <orvkit/framework/OrvkitGeometry.h>
#include <orvkit/framework/OrvkitKeys.h>

#include <QContextMenuEvent>
#include <QCoreApplication>
#include <QEnterEvent>
#include <QFocusEvent>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QPointer>
#include <QResizeEvent>
#include <QWidget>
#include <memory>
#include <type_traits>

ORVKIT_EXPORT_BEGIN
namespace orv {

/// A popup menu for a control's PopupMenu; with AutoPopup off the control's context menu
/// request shows nothing and the program opens the menu itself.
class TOrvPopupMenu : public QMenu {
    Q_OBJECT
    Q_PROPERTY(bool AutoPopup READ AutoPopup WRITE SetAutoPopup)
public:
    using QMenu::QMenu;
    bool AutoPopup() const { return fAutoPopup; }
    void SetAutoPopup(bool value) { fAutoPopup = value; }

private:
    bool fAutoPopup = true;
};

/// A mouse button went down or up over a control; x and y in the control's coordinates.
using TMouseEvent = TOrvEvent<void(QObject* sender, Qt::MouseButton button, TShiftState shift, int x, int y)>;
/// The mouse moved over a control (while a button is held, or always with mouse tracking).
using TMouseMoveEvent = TOrvEvent<void(QObject* sender, TShiftState shift, int x, int y)>;

namespace detail {
/// The paste and cut actions of a standard context menu, re-routed to the control's own
/// handlers so a control sees every paste and cut request; false when the menu has none.
bool RouteEditActions(QMenu& menu, const std::function<void()>& paste, const std::function<void()>& cut);
/// Focus moves the control takes part in (not popups, not window switches).
bool IsControlFocusChange(Qt::FocusReason reason);
} // namespace detail

/// A windowed control on top of a QWidget class (QLineEdit, QFrame ...). It turns Qt's
/// input into the notifications the controls are written against:
/// - each key press runs RawKeyDown, KeyDown (virtual key and shift state), then KeyPress
///   (the character typed); a handler that sets the key or character to 0 swallows it, one
///   that replaces the character gets the replacement typed instead; a key release runs KeyUp.
///   A key changed to another non-zero key in KeyDown reaches the native edit unchanged.
/// - paste and cut requests (keys and the context menu) go through DoPaste and DoCut;
/// - DoEnter and DoExit when the focus enters and leaves the control (a popup or a switch
///   to another window neither enters nor leaves);
/// - MouseEnter and MouseLeave, MouseUp, EnabledChanged, FontChanged, ContextMenuDone;
/// - OnMouseDown, OnMouseUp and OnMouseMove after Qt's own handling of the mouse;
/// - BorderPainted after each paint, with a painter on the whole window.
template <class Base>
class TOrvWinControlT : public TOrvComponentT<Base> {
    static_assert(std::is_base_of_v<QWidget, Base>, "a control stands on a widget class");

public:
    using TOrvComponentT<Base>::TOrvComponentT;

    TKeyEvent OnKeyDown;
    TKeyPressEvent OnKeyPress;
    TKeyEvent OnKeyUp;
    TNotifyEvent OnEnter;
    TNotifyEvent OnExit;
    TMouseEvent OnMouseDown;
    TMouseEvent OnMouseUp;
    TMouseMoveEvent OnMouseMove;

    /// Background colour (a colour value, system colours through the palette).
    TColor Color() const { return fColor; }
    void SetColor(TColor value)
    {
        fParentColor = false;
        fBackgroundMoves = false;
        ApplyColor(value);
    }
    /// Where the drawn background and text colours go in the own palette (an invalid colour:
    /// the role was never coloured); a control that paints through more roles writes them all.
    virtual void WriteColors(QPalette& palette, const TOrvTextColors& colors) const
    {
        if (colors.Background.isValid())
            palette.setColor(this->backgroundRole(), colors.Background);
        if (colors.Text.isValid())
            palette.setColor(this->foregroundRole(), colors.Text);
    }

    /// Takes the parent's background colour while on.
    bool ParentColor() const { return fParentColor; }
    void SetParentColor(bool value)
    {
        if (value == fParentColor)
            return;
        fParentColor = value;
        if (value)
            ApplyColor(ParentBackground());
    }
    TColor FontColor() const { return fFontColor; }
    void SetFontColor(TColor value)
    {
        fFontColor = value;
        fTextMoves = IsSystemColor(value);
        fTextWritten = true;
        ApplyPaletteColors();
    }
    /// Background and text colours of a state together, with whether each may be drawn moved
    /// (same hue) where the palette leaves the text short of its contrast: defaults may, colours
    /// a program or user set may not.
    void SetStateColors(TColor color, TColor fontColor, bool backgroundMoves, bool textMoves)
    {
        fParentColor = false;
        fColor = color;
        fFontColor = fontColor;
        fBackgroundMoves = backgroundMoves;
        fTextMoves = textMoves;
        fBackgroundWritten = fTextWritten = true;
        ApplyPaletteColors();
    }
    TFontStyles FontStyle() const { return FontStyleOf(this->font()); }
    void SetFontStyle(TFontStyles value)
    {
        QFont f = this->font();
        ApplyFontStyle(f, value);
        this->setFont(f);
    }
    /// Takes the parent's font while on (Qt's own font inheritance).
    bool ParentFont() const { return !this->testAttribute(Qt::WA_SetFont); }
    void SetParentFont(bool value)
    {
        if (value)
            this->setFont(QFont());
    }

    QMenu* PopupMenu() const { return fPopupMenu; }
    void SetPopupMenu(QMenu* value) { fPopupMenu = value; }
    /// Whether the popup menu opens on a context-menu request by itself.
    bool PopupMenuAutoPopup() const
    {
        const auto* menu = qobject_cast<const TOrvPopupMenu*>(fPopupMenu.data());
        return fPopupMenu && (!menu || menu->AutoPopup());
    }

    /// Whether Tab stops at the control; a control without a tab stop still takes the
    /// focus from a click.
    bool TabStop() const { return this->focusPolicy() & Qt::TabFocus; }
    void SetTabStop(bool value) { this->setFocusPolicy(value ? Qt::StrongFocus : Qt::ClickFocus); }

    // Bounds in the parent's coordinates; Right and Bottom are one past the last pixel.
    int Left() const { return this->x(); }
    int Top() const { return this->y(); }
    int Width() const { return this->width(); }
    int Height() const { return this->height(); }
    int Right() const { return SaturatedAdd(this->x(), this->width()); }
    int Bottom() const { return SaturatedAdd(this->y(), this->height()); }
    /// Moves the control so that its right (bottom) edge lies there, without resizing it.
    virtual void SetRight(int value) { MoveRightTo(*this, value); }
    virtual void SetBottom(int value) { MoveBottomTo(*this, value); }
    void SetLeft(int value) { this->move(value, this->y()); }
    void SetTop(int value) { this->move(this->x(), value); }
    void SetWidth(int value) { this->resize(value, this->height()); }
    void SetHeight(int value) { this->resize(this->width(), value); }
    void SetBounds(int left, int top, int width, int height) { this->setGeometry(left, top, width, height); }

    /// Schedules a repaint.
    void Invalidate() { this->update(); }

    /// The top-level window the control sits on.
    QWidget* ParentForm() const { return this->window(); }
    /// Moves the focus to the next (or previous) control in tab order.
    void SelectNextControl(bool forward = true) { this->focusNextPrevChild(forward); }
    /// Re-applies the native settings of the control; controls that keep settings Qt takes
    /// at creation override it.
    virtual void RecreateWnd() { this->update(); }

protected:
    virtual void RawKeyDown(uint16_t& key, TShiftState shift)
    {
        Q_UNUSED(key);
        Q_UNUSED(shift);
    }
    virtual void KeyDown(uint16_t& key, TShiftState shift) { NotifyKeyDown(key, shift); }
    virtual void KeyPress(QChar& key) { NotifyKeyPress(key); }
    virtual void KeyUp(uint16_t& key, TShiftState shift) { NotifyKeyUp(key, shift); }
    virtual void DoEnter() { NotifyEnter(); }
    virtual void DoExit() { NotifyExit(); }
    // Where the events of the handlers above go: to the control's own handlers. A control
    // whose events someone else hears as well overrides these.
    virtual void NotifyKeyDown(uint16_t& key, TShiftState shift)
    {
        if (OnKeyDown)
            OnKeyDown(this, key, shift);
    }
    virtual void NotifyKeyPress(QChar& key)
    {
        if (OnKeyPress)
            OnKeyPress(this, key);
    }
    virtual void NotifyKeyUp(uint16_t& key, TShiftState shift)
    {
        if (OnKeyUp)
            OnKeyUp(this, key, shift);
    }
    virtual void NotifyEnter()
    {
        if (OnEnter)
            OnEnter(this);
    }
    virtual void NotifyExit()
    {
        if (OnExit)
            OnExit(this);
    }
    virtual void NotifyMouseDown(Qt::MouseButton button, TShiftState shift, int x, int y)
    {
        if (OnMouseDown)
            OnMouseDown(this, button, shift, x, y);
    }
    virtual void NotifyMouseUp(Qt::MouseButton button, TShiftState shift, int x, int y)
    {
        if (OnMouseUp)
            OnMouseUp(this, button, shift, x, y);
    }
    virtual void NotifyMouseMove(TShiftState shift, int x, int y)
    {
        if (OnMouseMove)
            OnMouseMove(this, shift, x, y);
    }
    virtual void MouseEnter() {}
    virtual void MouseLeave() {}
    virtual void MouseUp(Qt::MouseButton button, TShiftState shift, int x, int y)
    {
        Q_UNUSED(button);
        Q_UNUSED(shift);
        Q_UNUSED(x);
        Q_UNUSED(y);
    }
    virtual void EnabledChanged() {}
    virtual void FontChanged() {}
    /// A paste request; the host's paste by default.
    virtual void DoPaste()
    {
        if constexpr (requires(Base& b) { b.paste(); })
            Base::paste();
    }
    /// A cut request; the host's cut by default.
    virtual void DoCut()
    {
        if constexpr (requires(Base& b) { b.cut(); })
            Base::cut();
    }
    /// After the context menu has been shown.
    virtual void ContextMenuDone() {}
    /// After each paint; `canvas` covers the whole window, border included.
    virtual void BorderPainted(QPainter& canvas) { Q_UNUSED(canvas); }
    /// Whether BorderPainted draws anything now; a second painter per paint costs as much
    /// as a small control's whole paint, so it is made only when needed.
    virtual bool PaintsBorder() const { return true; }

    /// Whether the focus is inside the control as far as DoEnter and DoExit go.
    bool Entered() const { return fEntered; }

    bool event(QEvent* e) override
    {
        // Raw key-down comes first, before Qt's own use of Tab and shortcuts.
        if (e->type() == QEvent::KeyPress) {
            auto* key = static_cast<QKeyEvent*>(e);
            uint16_t vk = VirtualKeyOf(*key);
            if (vk != 0) {
                RawKeyDown(vk, ShiftStateOf(key->modifiers()));
                if (vk == 0) {
                    e->accept();
                    return true;
                }
            }
        }
        return Base::event(e);
    }

    void keyPressEvent(QKeyEvent* e) override
    {
        uint16_t key = VirtualKeyOf(*e);
        if (key != 0) {
            KeyDown(key, ShiftStateOf(e->modifiers()));
            if (key == 0) {
                e->accept();
                return;
            }
        }
        QChar ch = KeyPressCharOf(*e);
        if (!ch.isNull()) {
            const QChar typed = ch;
            KeyPress(ch);
            if (ch.isNull()) {
                e->accept();
                return;
            }
            if (ch != typed) {
                const std::unique_ptr<QKeyEvent> replacement = KeyEventForChar(ch, e->modifiers());
                NativeKeyPress(replacement.get());
                e->setAccepted(replacement->isAccepted());
                return;
            }
        }
        NativeKeyPress(e);
    }

    void keyReleaseEvent(QKeyEvent* e) override
    {
        uint16_t key = e->isAutoRepeat() ? 0 : VirtualKeyOf(*e);
        if (key != 0) {
            KeyUp(key, ShiftStateOf(e->modifiers()));
            if (key == 0) {
                e->accept();
                return;
            }
        }
        Base::keyReleaseEvent(e);
    }

    void focusInEvent(QFocusEvent* e) override
    {
        Base::focusInEvent(e);
        if (!fEntered && this->hasFocus()) {
            fEntered = true;
            DoEnter();
        }
    }

    void focusOutEvent(QFocusEvent* e) override
    {
        Base::focusOutEvent(e);
        if (fEntered && detail::IsControlFocusChange(e->reason())) {
            fEntered = false;
            DoExit();
        }
    }

    void enterEvent(QEnterEvent* e) override
    {
        Base::enterEvent(e);
        MouseEnter();
    }

    void leaveEvent(QEvent* e) override
    {
        Base::leaveEvent(e);
        MouseLeave();
    }

    void mousePressEvent(QMouseEvent* e) override
    {
        Base::mousePressEvent(e);
        const QPoint p = e->position().toPoint();
        NotifyMouseDown(e->button(), ShiftStateOf(e->modifiers(), e->buttons()), p.x(), p.y());
    }

    void mouseReleaseEvent(QMouseEvent* e) override
    {
        Base::mouseReleaseEvent(e);
        const QPoint p = e->position().toPoint();
        const TShiftState shift = ShiftStateOf(e->modifiers(), e->buttons() | e->button());
        MouseUp(e->button(), shift, p.x(), p.y());
        NotifyMouseUp(e->button(), shift, p.x(), p.y());
    }

    void mouseMoveEvent(QMouseEvent* e) override
    {
        Base::mouseMoveEvent(e);
        const QPoint p = e->position().toPoint();
        NotifyMouseMove(ShiftStateOf(e->modifiers(), e->buttons()), p.x(), p.y());
    }

    /// The wrapped widget's own handling of a change; a control may put part of it off.
    virtual void BaseChangeEvent(QEvent* e) { Base::changeEvent(e); }

    void changeEvent(QEvent* e) override
    {
        BaseChangeEvent(e);
        if (e->type() == QEvent::EnabledChange)
            EnabledChanged();
        else if (e->type() == QEvent::FontChange)
            FontChanged();
        else if (e->type() == QEvent::ParentChange && fParentColor)
            ApplyColor(ParentBackground());
        if (e->type() == QEvent::LayoutDirectionChange) {
            // Every control lays out its children on resizing; mirrored, they lie elsewhere.
            QResizeEvent resize(this->size(), this->size());
            QCoreApplication::sendEvent(this, &resize);
            this->update();
        }
        // System colours follow the palette they resolve through; the guard in
        // ApplyPaletteColors ends the round its own setPalette starts.
        if ((e->type() == QEvent::PaletteChange || e->type() == QEvent::EnabledChange) &&
            (fBackgroundWritten || fTextWritten))
            fParentColor ? ApplyColor(ParentBackground()) : ApplyPaletteColors();
    }

    void contextMenuEvent(QContextMenuEvent* e) override
    {
        if (fPopupMenu) {
            if (PopupMenuAutoPopup())
                fPopupMenu->exec(e->globalPos());
        } else if constexpr (requires(Base& b) { b.createStandardContextMenu(); }) {
            const std::unique_ptr<QMenu> menu(Base::createStandardContextMenu());
            if (menu) {
                detail::RouteEditActions(*menu, [this] { DoPaste(); }, [this] { DoCut(); });
                menu->exec(e->globalPos());
            }
        } else {
            Base::contextMenuEvent(e);
        }
        e->accept();
        ContextMenuDone();
    }

    void paintEvent(QPaintEvent* e) override
    {
        Base::paintEvent(e);
        if (PaintsBorder()) {
            QPainter canvas(this);
            BorderPainted(canvas);
        }
    }

private:
    void NativeKeyPress(QKeyEvent* e)
    {
        if (e->matches(QKeySequence::Paste)) {
            e->accept();
            DoPaste();
        } else if (e->matches(QKeySequence::Cut)) {
            e->accept();
            DoCut();
        } else {
            Base::keyPressEvent(e);
        }
    }

    TColor ParentBackground() const
    {
        const QWidget* parent = this->parentWidget();
        if (!parent)
            return clBtnFace;
        return QColorToColor(parent->palette().color(parent->backgroundRole()));
    }

    void ApplyColor(TColor value)
    {
        fColor = value;
        fBackgroundWritten = true;
        ApplyPaletteColors();
    }

    void ApplyPaletteColors()
    {
        // A role the control never coloured stays inherited; it still counts for the contrast.
        const QPalette inherited = InheritedPalette(*this);
        const QColor background = fBackgroundWritten ? ColorToQColor(fColor, inherited)
                                                     : inherited.color(this->backgroundRole());
        const QColor text = fTextWritten ? ColorToQColor(fFontColor, inherited) : inherited.color(this->foregroundRole());
        TOrvTextColors colors = ReadablePair({background, text}, TextContrastFor(this->isEnabled()),
                                             fBackgroundWritten && fBackgroundMoves, fTextWritten && fTextMoves);
        if (!fBackgroundWritten)
            colors.Background = QColor();
        if (!fTextWritten)
            colors.Text = QColor();
        QPalette pal = this->palette();
        WriteColors(pal, colors);
        // Selected text is text too: a highlight that leaves it short moves (same hue).
        const TOrvTextColors selection = ReadablePair(
            {inherited.color(QPalette::Highlight), inherited.color(QPalette::HighlightedText)}, kTextContrast, true, false);
        pal.setColor(QPalette::Highlight, selection.Background);
        if (pal == this->palette() && pal.resolveMask() == this->palette().resolveMask())
            return;
        this->setPalette(pal);
    }

    QPointer<QMenu> fPopupMenu;
    TColor fColor = clWindow;
    TColor fFontColor = clWindowText;
    bool fParentColor = false;
    bool fBackgroundMoves = false;
    bool fTextMoves = true;
    bool fBackgroundWritten = false;
    bool fTextWritten = false;
    bool fEntered = false;
};

} // namespace orv
ORVKIT_EXPORT_END
