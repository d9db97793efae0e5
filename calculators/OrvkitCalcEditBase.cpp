/*
 * Implements the shared calculator edit: a panel with one button that pops up either an attached
 * calculator component or the class's own RunDialog, and that copies the accepted value back into
 * the edit. Popup is the single path. It fires the start handlers and emits popupOpened, keeps the
 * button and the edit disabled while RunCalculator runs, and emits popupClosed through a guard
 * even when the run throws. The button and Alt+Down both go through SafePopup, which turns
 * exceptions into an error box. The edit follows its attached calculator through that calculator's
 * destroyed signal and its glyph notifications.
 */
#include <orvkit/calculators/OrvkitCalcEditBase.h>

#include <orvkit/core/OrvkitConvert.h>
#include <orvkit/core/OrvkitExceptions.h>
#include <orvkit/core/OrvkitMathErrors.h>
#include <orvkit/engines/OrvkitExpressions.h>
#include <orvkit/framework/OrvkitDisabledWhile.h>
#include <orvkit/framework/OrvkitKeys.h>

#include <QCoreApplication>
#include <QScreen>
#include <QtDebug>
#include <cmath>

namespace orv {

namespace {
constexpr int kEditWidth = 66;
constexpr int kButtonWidth = 21;
constexpr const char* kCalculatorTitle = QT_TRANSLATE_NOOP("OrvkitCalcEdit", "Calculator");

QString DefaultTitle()
{
    return QCoreApplication::translate("OrvkitCalcEdit", kCalculatorTitle);
}

QString ErrorText(const std::exception& e)
{
    if (const auto* error = dynamic_cast<const Exception*>(&e))
        return error->Message();
    return QString::fromUtf8(e.what());
}

} // namespace

// Flips the window above the edit when it would cross the screen's bottom, and pulls it left so
// that it ends at the screen's right edge. For example, with below (1800, 900), an edit height of
// 21, a window of 216×289 and a 1920×1080 screen, y becomes 900-310=590 and x becomes
// 1920-216=1704. Overflow past the top or left edge is not checked.
QPoint CalcPopupPosition(QPoint below, int editHeight, QSize window, const QRect& screen)
{
    QPoint p = below;
    const int screenBottom = screen.y() + screen.height();
    const int screenRight = screen.x() + screen.width();
    if (screenBottom < p.y() + window.height())
        p.setY(p.y() - (editHeight + window.height()));
    if (screenRight < p.x() + window.width())
        p.setX(screenRight - window.width());
    return p;
}

// The button's click handler starts the popup with the panel itself as the starter.
TOrvCustomCalcEdit::TOrvCustomCalcEdit(QWidget* parent, TOrvEditMaker makeEdit)
    : TOrvEditBtnPanel(parent, makeEdit, kEditWidth, kButtonWidth), fCalcTitle(DefaultTitle())
{
    Edit()->SetAlignment(taRightJustify);
    fCalcBtn = &AddButton(DefaultTitle());
    RedrawGlyph();
    // The button is no object of its own: the panel starts the popup on its behalf.
    fCalcBtn->OnClick = [this] { SafePopup(this); };
}

// fCalculator is cleared by the destroyed handler, so a calculator that is already gone is
// skipped.
TOrvCustomCalcEdit::~TOrvCustomCalcEdit()
{
    if (fCalculator)
        fCalculator->RemoveFromNotifyGlyphChanges(this);
}

// The old calculator's destroyed connection is cut, so its later destruction cannot clear or
// redraw over the new attachment.
void TOrvCustomCalcEdit::AttachCalculator(TOrvCustomCalculator* value)
{
    if (value == fCalculator)
        return;
    if (fCalculator) {
        fCalculator->RemoveFromNotifyGlyphChanges(this);
        disconnect(fCalculator, &QObject::destroyed, this, nullptr);
    }
    fCalculator = value;
    if (value) {
        // When the calculator dies, the edit drops it and falls back to its built-in glyph.
        connect(value, &QObject::destroyed, this, [this] {
            fCalculator = nullptr;
            RedrawGlyph();
        });
        value->AddToNotifyGlyphChanges(this);
    }
    RedrawGlyph();
}

void TOrvCustomCalcEdit::RedrawGlyph()
{
    QPixmap glyph;
    if (fCalculator && fCalculator->UseGlyph()) {
        // Several images side by side: the first is the normal one.
        const QPixmap& own = fCalculator->CalcEditGlyph();
        // The picture is split by GlyphImageCount and the leftmost part is taken. For example, a
        // 64-pixel picture with a count of 4 yields its first 16 pixels.
        const int width = own.width() / GlyphImageCount(own);
        glyph = own.copy(0, 0, width, own.height());
    } else {
        glyph = GlyphBitmap(CalcGlyphName(fCalcGlyphType));
    }
    fCalcBtn->setIcon(glyph);
}

void TOrvCustomCalcEdit::SetCalcGlyphType(TOrvCalcGlyphType value)
{
    if (value == fCalcGlyphType)
        return;
    fCalcGlyphType = value;
    RedrawGlyph();
}

// The title is stored only when it differs from the translated default.
bool TOrvCustomCalcEdit::StoreCalcTitle() const
{
    return fCalcTitle != DefaultTitle();
}

// Allowing all characters lets operators be typed. Turning the option off removes the reader, so
// the text is parsed as a plain number again.
void TOrvCustomCalcEdit::SetAllowExpressions(bool value)
{
    if (value == fAllowExpressions)
        return;
    fAllowExpressions = value;
    Edit()->SetAllowAllChars(value);
    if (!value) {
        SetExpressionReading(nullptr);
        return;
    }
    SetExpressionReading([](QObject*, const QString& text, Extended& result) {
        // A number as the edit writes it reads as that number: an expression would take
        // the brackets of a negative one for grouping. Only other texts are expressions.
        bool isNumber = false;
        try {
            ParseFloatText(text, result, isNumber);
        } catch (const EConvertError&) {
            isNumber = false;
        }
        if (isNumber)
            return;
        // Expressions are always evaluated in radians, whatever angle mode the calculator uses.
        result = EvaluateExpression(text, amRadians);
        // No amount stands for "not a number": the edit reports it and keeps its value.
        if (!std::isfinite(result))
            throw EConvertError(MathMessageText(emmInvalidValue));
    });
}

// Both setters keep the rule that the button is enabled only while the edit is enabled and not
// read-only.
void TOrvCustomCalcEdit::SetReadOnly(bool value)
{
    Edit()->SetReadOnly(value);
    fCalcBtn->setEnabled(Edit()->isEnabled() && !value);
}

void TOrvCustomCalcEdit::SetEnabled(bool value)
{
    Edit()->setEnabled(value);
    fCalcBtn->setEnabled(value && !ReadOnly());
}

// NullChangeRelay keeps fNull in step when the edit changes its own null state.
void TOrvCustomCalcEdit::SetNull(bool value)
{
    if (value == fNull)
        return;
    fNull = value;
    Edit()->SetNull(value);
}

void TOrvCustomCalcEdit::SetText(const QString& value)
{
    try {
        TOrvEditBtnPanel::SetText(value);
    } catch (const std::exception&) {
        // Reported on leaving, as for a typed text.
    }
}

double TOrvCustomCalcEdit::PeekAsFloat()
{
    try {
        fLastValue = double(AsFloat());
    } catch (const std::exception&) {
        // A half-typed text reads as the last value; leaving the edit reports it.
    }
    return fLastValue;
}

// A value that cannot be written is logged with the class and object name instead of being thrown.
void TOrvCustomCalcEdit::WriteAsFloat(double value)
{
    try {
        SetAsFloat(value);
    } catch (const std::exception& e) {
        qWarning("%s %s: %s", metaObject()->className(), qPrintable(objectName()), e.what());
    }
}

// Unlike the button and Alt+Down, this path lets exceptions from Popup reach the caller.
void TOrvCustomCalcEdit::DoPopup()
{
    setFocus(Qt::OtherFocusReason);
    Popup(this);
}

// Exception subclasses report their own Message, and other exceptions report what().
void TOrvCustomCalcEdit::SafePopup(QObject* starter)
{
    try {
        Popup(starter);
    } catch (const std::exception& e) {
        ShowErrorBox(Edit(), ErrorText(e));
    }
}

void TOrvCustomCalcEdit::Popup(QObject* starter)
{
    // A read-only edit opens nothing and emits no signals.
    if (ReadOnly())
        return;
    if (OnCalcClick)
        OnCalcClick(starter);
    fPopupCancelled = false;
    // AsFloat can throw before popupOpened is emitted, and in that case neither signal fires.
    Extended value = AsFloat();
    if (OnStartPopup)
        OnStartPopup(starter, value);
    emit popupOpened();
    bool accepted = false;
    // accepted stays false when the run throws, so listeners still get popupClosed(false).
    struct TClosed {
        TOrvCustomCalcEdit& edit;
        bool& accepted;
        ~TClosed() { emit edit.popupClosed(accepted); }
    } closed{*this, accepted};
    {
        // The inner block limits both guards to the calculator run, which ends before the end
        // handlers.
        const TOrvDisabledWhile button(*fCalcBtn);
        const TOrvDisabledWhile edit(*Edit());
        accepted = RunCalculator(starter, value);
    }
    // This also runs after a cancel, and whatever value the handler leaves is written to the edit.
    if (OnEndPopup) {
        OnEndPopup(starter, value);
        SetAsFloat(value);
    }
    if (OnCalcClickEnd)
        OnCalcClickEnd(starter);
    Edit()->setFocus(Qt::OtherFocusReason);
}

bool TOrvCustomCalcEdit::RunCalculator(QObject* starter, Extended& value)
{
    // Held until the function returns, so it covers the whole run of the calculator.
    const auto separators = PopupSeparators();
    // An OnPopupCalc handler replaces the calculator and always counts as accepted.
    if (OnPopupCalc) {
        OnPopupCalc(starter, value);
        SetAsFloat(value);
        return true;
    }
    TOrvCustomCalculator* calculator = fCalculator;
    // The calculator is seeded with the edit's value, and it receives the edit's decimals unless
    // it overrides them itself.
    if (calculator) {
        calculator->SetValue(value);
        if (!calculator->OverrideDecimalPlaces())
            HandDecimals(*calculator);
    }
    bool result = false;
    // A component centres by its own Position, while RunDialog with -1, -1 keeps the form's
    // default place.
    if (fCalcCenter) {
        result = calculator ? calculator->Execute() : RunDialog(value, -1, -1);
    } else {
        // The screen that holds the edit, so the window opens beside it.
        const QScreen* screen = this->screen();
        // With no screen, the area is just the window's size at the origin.
        const QRect area = screen ? screen->geometry() : QRect(QPoint(0, 0), CalcWindowSize());
        const QPoint p = CalcPopupPosition(mapToGlobal(QPoint(0, height())), height(), CalcWindowSize(), area);
        result = calculator ? calculator->ExecutePos(p.x(), p.y()) : RunDialog(value, p.x(), p.y());
    }
    // A cancel sets fPopupCancelled and leaves the edit's value untouched.
    if (!result) {
        fPopupCancelled = true;
        return false;
    }
    // The component's value, and its decimal places when ReturnDecimalPlaces is set, replace the
    // edit's.
    if (calculator) {
        if (calculator->ReturnDecimalPlaces())
            SetDecimalPlaces(calculator->DecimalPlaces());
        value = calculator->Value();
    }
    SetAsFloat(value);
    return true;
}

void TOrvCustomCalcEdit::EditKeyDown(uint16_t& key, TShiftState shift)
{
    if (ReadOnly())
        return;
    TOrvEditBtnPanel::EditKeyDown(key, shift);
    // Only Alt+Down, without Shift or Ctrl, opens the popup, and it does so after the base handler
    // has run. The key is zeroed so the edit ignores it.
    if (key == VK_DOWN && (shift & (ssShift | ssAlt | ssCtrl)) == TShiftState(ssAlt)) {
        key = 0;
        SafePopup(Edit());
    }
}

void TOrvCustomCalcEdit::NullChangeRelay()
{
    fNull = Edit()->Null();
    TOrvEditBtnPanel::NullChangeRelay();
}

void TOrvCustomCalcEdit::ColorSetChangeRelay()
{
    TOrvEditBtnPanel::ColorSetChangeRelay();
    // Repaints after the base relay has applied the new colour set.
    Redraw();
}

} // namespace orv
