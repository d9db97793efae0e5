/*
 * Runs a random stress session against one control class. The constructor builds a form holding
 * the control, a plain line edit to move focus to, a UI control and a state control, and then Run
 * performs numbered steps. Each step picks an action from a roll of Pick(100): keys, typed text,
 * mouse, wheel, focus, paste, property writes, UI control churn or reading every property. It logs
 * the action into a ring of the last 25 descriptions and is followed by CheckInvariants. Any
 * exception from a step, or a broken invariant, goes through Fail, which throws a TMonkeyFailure
 * whose report Run returns. fStep, fRecent, fConvertErrors and fUICtrlDeleted are shared by the
 * steps, the log and the checks.
 */
#include "MonkeyDriver.h"

#include <orvkit/framework/OrvkitEdit.h>
#include <orvkit/framework/OrvkitStateCtrl.h>
#include <orvkit/framework/OrvkitUICtrl.h>

#include <QApplication>
#include <QClipboard>
#include <QMetaProperty>
#include <QTest>
#include <QTimer>
#include <QWheelEvent>
#include <cmath>
#include <cstdio>
#include <exception>
#include <limits>
#include <sstream>

namespace orv::monkey {

namespace {

// Length of the step log kept for failure reports; Log drops the oldest entry once a 26th arrives.
constexpr size_t kRecentSteps = 25;

// Shortens a text for the log to its first 60 UTF-16 units and shows each character below 32 (tab,
// newline and the like) as '?', so an entry stays on one line, then converts it to UTF-8.
std::string Utf8(const QString& text)
{
    QString shown = text.left(60);
    for (QChar& c : shown)
        if (c.unicode() < 32)
            c = u'?';
    return shown.toStdString();
}

/// The properties the suite's own classes publish, writable ones only.
std::vector<QMetaProperty> SuiteProperties(const QObject& object, bool writableOnly)
{
    std::vector<QMetaProperty> properties;
    // Walks the class chain from the most derived class upward and keeps only classes whose names
    // start with orv::, so Qt's own widget properties are never read or written; with writableOnly
    // false, read-only properties are returned too.
    for (const QMetaObject* mo = object.metaObject(); mo; mo = mo->superClass()) {
        if (!QByteArray(mo->className()).startsWith("orv::"))
            continue;
        // The bound works out to propertyCount(), so i runs from this class's offset to the end;
        // the enclosing check keeps only properties this class declares itself, so none is listed
        // twice.
        for (int i = mo->propertyOffset(); i < mo->propertyOffset() + (mo->propertyCount() - mo->propertyOffset()); ++i) {
            const QMetaProperty p = mo->property(i);
            if (p.enclosingMetaObject() != mo)
                continue;
            if (!writableOnly || p.isWritable())
                properties.push_back(p);
        }
    }
    return properties;
}

// Integer candidates: both ends of int, the value just above the minimum, zero and small
// neighbours, and larger magnitudes of both signs; PropertyStep widens them to qlonglong and lets
// conversion to the property's type decide what is written.
const int kInts[] = {std::numeric_limits<int>::min(), std::numeric_limits<int>::min() + 1, -1000000, -32768, -1, 0, 1, 2, 7,
                     13, 59, 100, 255, 256, 1000, 65535, 65536, 1000000, std::numeric_limits<int>::max()};
// Double candidates: NaN, both infinities, the largest finite magnitudes, signed zero, a value
// very near zero and ordinary amounts.
const double kDoubles[] = {std::numeric_limits<double>::quiet_NaN(), std::numeric_limits<double>::infinity(),
                           -std::numeric_limits<double>::infinity(), std::numeric_limits<double>::max(),
                           -std::numeric_limits<double>::max(), 0.0, -0.0, 1e-300, 0.5, -123.456, 1e15, 45000.25,
                           -693594, 2958465.99, 1e6, 33.533333};
// String candidates: empty and blank text, stray signs and brackets, tab and newline, digits,
// dates, times and format-like patterns a parser may reject, and non-ASCII text that includes a
// surrogate pair.
const char16_t* const kStrings[] = {u"", u" ", u"abc", u"-", u"(", u"1e5000", u"99:99", u"31/02/2024", u"\t\n", u"%USER%",
                                    u"0", u"-0.0001", u"12,34,567", u"10.0.0.256", u"FFFFFFFFF", u"Sa", u"dd/mm/yyyy",
                                    u"hh:nn:ss.zzz ampm", u"&&&", u"\U0001D11E\u00E9\u4E2D"};

// Mostly no modifier: of the rolls 0 to 99, 70 give none, 12 Control, 10 Shift, 4 Alt and the last
// 4 Control with Shift.
Qt::KeyboardModifiers RandomModifiers(std::mt19937& rng)
{
    const int roll = std::uniform_int_distribution<int>(0, 99)(rng);
    if (roll < 70)
        return Qt::NoModifier;
    if (roll < 82)
        return Qt::ControlModifier;
    if (roll < 92)
        return Qt::ShiftModifier;
    if (roll < 96)
        return Qt::AltModifier;
    return Qt::ControlModifier | Qt::ShiftModifier;
}

const Qt::Key kKeys[] = {Qt::Key_0,      Qt::Key_1,        Qt::Key_5,     Qt::Key_9,        Qt::Key_A,      Qt::Key_N,
                         Qt::Key_V,      Qt::Key_Z,        Qt::Key_X,     Qt::Key_C,        Qt::Key_Minus,  Qt::Key_Plus,
                         Qt::Key_Period, Qt::Key_Comma,    Qt::Key_Slash, Qt::Key_Colon,    Qt::Key_Space,  Qt::Key_ParenLeft,
                         Qt::Key_Backspace, Qt::Key_Delete, Qt::Key_Return, Qt::Key_Enter,  Qt::Key_Escape, Qt::Key_Tab,
                         Qt::Key_Backtab, Qt::Key_Up,      Qt::Key_Down,  Qt::Key_Left,     Qt::Key_Right,  Qt::Key_PageUp,
                         Qt::Key_PageDown, Qt::Key_Home,   Qt::Key_End,   Qt::Key_Insert,   Qt::Key_F4,     Qt::Key_T,
                         Qt::Key_P,      Qt::Key_M,        Qt::Key_Percent, Qt::Key_Less,   Qt::Key_Greater, Qt::Key_Equal};

} // namespace

// The control sits at the top left with at least 120 by 22 pixels so clicks have room, and fOther
// sits apart from it as the place focus moves to when leaving.
TMonkey::TMonkey(const TControlClass& controlClass, uint32_t seed)
    : fClass(controlClass), fRng(seed), fForm(std::make_unique<QWidget>())
{
    fForm->resize(480, 360);
    fOther = new QLineEdit(fForm.get());
    fOther->setObjectName(QStringLiteral("other"));
    fOther->setGeometry(300, 320, 100, 22);
    fUICtrl = new TOrvUICtrl(fForm.get());
    fStateCtrl = new TOrvStateCtrl(fForm.get());
    fControl = fClass.make(fForm.get());
    fControl->setGeometry(10, 10, std::max(fControl->width(), 120), std::max(fControl->height(), 22));
    AttachUICtrl();
    fStateCtrl->Controls().Add(fControl);
    // Counts convertError from each TOrvBaseEdit under the form at this moment, the control itself
    // included if it is one; edits created later are not connected, so CheckReadBack sees errors
    // from these only.
    for (TOrvBaseEdit* edit : fForm->findChildren<TOrvBaseEdit*>())
        QObject::connect(edit, &TOrvBaseEdit::convertError, fForm.get(), [this] { ++fConvertErrors; });
    fForm->show();
    fForm->activateWindow();
    // Focus steps and CheckReadBack need an active window; if activation times out, the run still
    // goes on after a warning.
    if (!QTest::qWaitForWindowActive(fForm.get()))
        std::fprintf(stderr, "monkey: the form did not become active\n");
}

TMonkey::~TMonkey() = default;

std::optional<std::string> TMonkey::Run(int steps)
{
    try {
        // With steps at zero or below, no step runs and the result is std::nullopt.
        for (fStep = 1; fStep <= steps; ++fStep) {
            try {
                Step();
            } catch (const TMonkeyFailure&) {
                // A failure already raised inside the step passes through to the outer catch
                // instead of being reported again as an exception.
                throw;
            } catch (const std::exception& e) {
                // Any other exception leaving the control becomes a failure here; Fail throws, so
                // CheckInvariants does not run for that step.
                Fail(std::string("an exception left the control: ") + e.what());
            } catch (...) {
                Fail("an unknown exception left the control");
            }
            // Invariants are checked after every step, so a report names the first step that broke
            // one.
            CheckInvariants();
        }
    } catch (const TMonkeyFailure& failure) {
        return failure.report;
    }
    return std::nullopt;
}

// One indented line per logged step, oldest first; main's sanitizer callback prints this too.
std::string TMonkey::RecentSteps() const
{
    std::ostringstream out;
    for (const std::string& step : fRecent)
        out << "    " << step << '\n';
    return out.str();
}

void TMonkey::Log(std::string step)
{
    // The step number prefixes every entry, so entries made within one step share it, e.g. "#12
    // show again" followed by "#12 wheel 40".
    fRecent.push_back("#" + std::to_string(fStep) + " " + std::move(step));
    if (fRecent.size() > kRecentSteps)
        fRecent.pop_front();
}

// Never returns: builds the report from the class name, the step, the reason, the recent steps and
// every orv:: property of the control with its value, then throws it for Run to catch.
void TMonkey::Fail(const std::string& what)
{
    std::ostringstream out;
    out << fClass.name << ": step " << fStep << ": " << what << "\n  last steps:\n" << RecentSteps();
    out << "  properties:";
    for (const QMetaProperty& p : SuiteProperties(*fControl, false)) {
        // A property read that throws while the report is built shows as <throws>, so the report
        // still completes.
        try {
            out << ' ' << p.name() << '=' << Utf8(p.read(fControl).toString());
        } catch (...) {
            out << ' ' << p.name() << "=<throws>";
        }
    }
    out << '\n';
    throw TMonkeyFailure{out.str()};
}

QWidget* TMonkey::FocusTarget() const
{
    // Input goes where focus already is inside the control, such as an inner editor; otherwise it
    // goes to the focus proxy, or to the control itself when it has none.
    QWidget* focused = QApplication::focusWidget();
    if (focused && (focused == fControl || fControl->isAncestorOf(focused)))
        return focused;
    return fControl->focusProxy() ? fControl->focusProxy() : fControl;
}

QString TMonkey::RandomText(int maxLength)
{
    QString text;
    // Builds 1 + Pick(maxLength) characters, each of one of four kinds: a digit, one of the 14
    // signs in the literal, a lowercase letter, or a character from 0xA0 upward.
    const int length = 1 + Pick(maxLength);
    for (int i = 0; i < length; ++i) {
        switch (Pick(4)) {
        case 0: text += QChar(u'0' + Pick(10)); break;
        case 1: text += QChar(u"+-.,/:()%eE $'"[Pick(14)]); break;
        case 2: text += QChar(u'a' + Pick(26)); break;
        default: text += QChar(char16_t(0xA0 + Pick(0x2F00))); break;
        }
    }
    return text;
}

void TMonkey::Step()
{
    // A window that closed itself (Exit, Esc) is opened again, so the steps keep reaching it.
    if (fControl->isHidden()) {
        Log("show again");
        fControl->show();
    }
    // Thresholds split the roll: below 30 a key, 30 to 39 typed text, 40 to 49 a click, 50 to 53
    // the wheel, 54 to 65 focus, 66 to 70 a paste, 71 to 95 a property write, 96 and 97 UI control
    // churn, and the rest reads every property.
    const int roll = Pick(100);
    // Taken before the action, so key, type and paste steps go to whatever held focus when the
    // step began.
    QWidget* target = FocusTarget();
    if (roll < 30)
        KeyStep(target);
    else if (roll < 40)
        TypeStep(target);
    else if (roll < 50)
        MouseStep();
    else if (roll < 54)
        WheelStep();
    else if (roll < 66)
        FocusStep();
    else if (roll < 71)
        PasteStep(target);
    else if (roll < 96)
        PropertyStep();
    else if (roll < 98)
        UICtrlStep();
    else {
        Log("read every property");
        ReadEverything();
    }
}

void TMonkey::KeyStep(QWidget* target)
{
    const Qt::Key key = kKeys[Pick(std::size(kKeys))];
    const Qt::KeyboardModifiers modifiers = RandomModifiers(fRng);
    // The log shows the key and its modifiers as a QKeySequence string, e.g. Ctrl+V, followed by
    // the class that received it.
    Log("key " + QKeySequence(int(key) | int(modifiers)).toString().toStdString() + " on " +
        target->metaObject()->className());
    QTest::keyClick(target, key, modifiers);
}

void TMonkey::TypeStep(QWidget* target)
{
    const QString text = RandomText(6);
    Log("type \"" + Utf8(text) + "\"");
    for (const QChar c : text) {
        // Printable ASCII goes through QTest, so both the key code and the text arrive.
        if (c.unicode() >= 32 && c.unicode() < 127) {
            QTest::keyClick(target, char(c.unicode()));
            continue;
        }
        // QTest knows keys for ASCII only; other characters come as text without a key.
        QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, QString(c));
        QApplication::sendEvent(target, &press);
        QKeyEvent release(QEvent::KeyRelease, 0, Qt::NoModifier, QString(c));
        QApplication::sendEvent(target, &release);
    }
}

void TMonkey::MouseStep()
{
    QList<QWidget*> widgets = fControl->findChildren<QWidget*>();
    widgets.prepend(fControl);
    // The control and every widget beneath it are candidates; a hidden one makes the step do
    // nothing, not even log.
    QWidget* target = widgets[Pick(int(widgets.size()))];
    if (!target->isVisible())
        return;
    // max(1, ...) keeps the Pick bound positive for a widget of zero width or height.
    const QPoint at(Pick(std::max(1, target->width())), Pick(std::max(1, target->height())));
    // Left button on Chance(80); otherwise right or middle, split by Chance(50).
    const Qt::MouseButton button = Chance(80) ? Qt::LeftButton : (Chance(50) ? Qt::RightButton : Qt::MiddleButton);
    const bool twice = Chance(15);
    Log(std::string(twice ? "double click" : "click") + " at " + std::to_string(at.x()) + "," +
        std::to_string(at.y()) + " on " + target->metaObject()->className());
    if (button == Qt::RightButton) {
        // The context menu that opens would wait for a user: it closes as soon as it shows.
        QTimer::singleShot(0, [] {
            if (QWidget* popup = QApplication::activePopupWidget())
                popup->close();
        });
        QTest::mousePress(target, button, Qt::NoModifier, at);
        QTest::mouseRelease(target, button, Qt::NoModifier, at);
        return;
    }
    if (twice)
        QTest::mouseDClick(target, button, Qt::NoModifier, at);
    else
        QTest::mouseClick(target, button, RandomModifiers(fRng) & ~Qt::AltModifier, at);
}

void TMonkey::WheelStep()
{
    QWidget* target = FocusTarget();
    // Deltas are multiples of 40 around zero: a Pick of 5 gives (5 - 3) * 40 = 80, and a Pick of 3
    // gives 0.
    const int delta = (Pick(7) - 3) * 40;
    Log("wheel " + std::to_string(delta));
    const QPointF at(2, 2);
    // Only the vertical angle delta is set, and the event goes straight to the target at a point
    // near its top left corner.
    QWheelEvent event(at, target->mapToGlobal(at), QPoint(), QPoint(0, delta), Qt::NoButton, Qt::NoModifier,
                      Qt::NoScrollPhase, false);
    QApplication::sendEvent(target, &event);
}

void TMonkey::FocusStep()
{
    if (Chance(50)) {
        Log("focus the control");
        FocusTarget()->setFocus(Qt::TabFocusReason);
    } else {
        Log("focus elsewhere");
        fOther->setFocus(Qt::TabFocusReason);
    }
    // Processing events lets the focus-in and focus-out handlers, where an edit may convert its
    // text, run before the next step.
    QApplication::processEvents();
}

void TMonkey::PasteStep(QWidget* target)
{
    // Chance(20) yields a run of 2000 + Pick(3000) nines, else short random text; a second
    // Chance(20) appends a newline and another part, so multi-line pastes are tried.
    QString junk = Chance(20) ? QString(2000 + Pick(3000), QChar(u'9')) : RandomText(12);
    if (Chance(20))
        junk += u'\n' + RandomText(5);
    // The size counts UTF-16 units of the whole text, while the quoted part shows at most 60 of
    // them.
    Log("paste \"" + Utf8(junk) + "\" (" + std::to_string(junk.size()) + " chars)");
    QApplication::clipboard()->setText(junk);
    QTest::keyClick(target, Qt::Key_V, Qt::ControlModifier);
}

void TMonkey::PropertyStep()
{
    // Only writable orv:: properties; a control with none makes the step a no-op.
    const std::vector<QMetaProperty> properties = SuiteProperties(*fControl, true);
    if (properties.empty())
        return;
    const QMetaProperty p = properties[size_t(Pick(int(properties.size())))];
    const QMetaType type = p.metaType();
    QVariant value;
    if (p.isEnumType()) {
        // Values of the enumeration only: its setters take what its type can hold.
        const QMetaEnum e = p.enumerator();
        if (e.keyCount() == 0)
            return;
        value = QVariant(e.value(Pick(e.keyCount())));
    } else if (type.flags() & QMetaType::IsEnumeration) {
        return;
    } else {
        switch (type.id()) {
        case QMetaType::Bool:
            value = Chance(50);
            break;
        case QMetaType::Int:
        case QMetaType::UInt:
        case QMetaType::LongLong:
        case QMetaType::ULongLong:
        case QMetaType::Short:
        case QMetaType::UShort:
        case QMetaType::Char:
        case QMetaType::SChar:
        case QMetaType::UChar:
            // Every integer width gets a 64-bit value, mostly from kInts and sometimes any 64-bit
            // number; the conversion below must fit it to the property's type.
            value = Chance(80) ? QVariant(qlonglong(kInts[Pick(std::size(kInts))]))
                               : QVariant(qlonglong(std::uniform_int_distribution<qlonglong>()(fRng)));
            break;
        case QMetaType::Double:
        case QMetaType::Float:
            // Mostly a table value, else a uniform value in [-1e6, 1e6).
            value = Chance(85) ? kDoubles[Pick(std::size(kDoubles))] : std::uniform_real_distribution<double>(-1e6, 1e6)(fRng);
            break;
        case QMetaType::QString:
            // Chance(10) gives a 5000-character string, else mostly a table string, else random
            // text of up to 20 characters.
            value = Chance(10) ? QString(5000, QChar(u'x'))
                               : (Chance(70) ? QString::fromUtf16(kStrings[Pick(std::size(kStrings))]) : RandomText(20));
            break;
        case QMetaType::QChar:
            value = QChar(std::array<char16_t, 7>{0, u' ', u'.', u',', u'x', 0x2028, 0xD800}[size_t(Pick(7))]);
            break;
        case QMetaType::QStringList: {
            QStringList list;
            // Empty whenever Pick(3) is 0, else Pick(40) items, which can also be none; Chance(10)
            // makes an item 500 characters long.
            const int count = Pick(3) == 0 ? 0 : Pick(40);
            for (int i = 0; i < count; ++i)
                list << (Chance(10) ? QString(500, QChar(u'W')) : RandomText(10));
            value = list;
            break;
        }
        default:
            if ((type.flags() & QMetaType::PointerToQObject) && type.metaObject() &&
                type.metaObject()->inherits(&QWidget::staticMetaObject)) {
                // A control to refer to: another one, the form, the control itself or none.
                QWidget* const choices[] = {fOther, fForm.get(), fControl, nullptr};
                value = QVariant::fromValue(choices[Pick(4)]);
            } else if (type.flags() & QMetaType::PointerToQObject) {
                // Any other QObject pointer property gets the current UI control or null.
                value = QVariant::fromValue(Chance(50) ? static_cast<QObject*>(fUICtrl.data()) : nullptr);
            } else
                return; // sets, colour-set addresses, fonts: not written here
        }
    }
    // A value that cannot take the property's type ends the step unlogged, so the log lists only
    // writes that were made.
    if (value.metaType() != type && !value.convert(type))
        return;
    Log(std::string("write ") + p.name() + " = " + Utf8(value.toString()));
    p.write(fControl, value);
}

void TMonkey::UICtrlStep()
{
    if (fUICtrl && Chance(60)) {
        Log("delete the UI control");
        // Deleting sets fUICtrlDeleted, which makes CheckInvariants require that the control's
        // UICtrl property then reads null.
        delete fUICtrl.data();
        fUICtrlDeleted = true;
        return;
    }
    Log("make a UI control and attach it");
    // A new UI control is made only when none is held; an existing one is reused with fresh Flat
    // and HotTracking settings and attached again.
    if (!fUICtrl)
        fUICtrl = new TOrvUICtrl(fForm.get());
    fUICtrl->ColorSet()->SetFlat(Chance(50));
    fUICtrl->ColorSet()->SetHotTracking(Chance(50));
    AttachUICtrl();
    fUICtrlDeleted = false;
}

void TMonkey::AttachUICtrl()
{
    // Only a published UICtrl: setProperty would add a dynamic one that outlives the UI control.
    const int index = fControl->metaObject()->indexOfProperty("UICtrl");
    if (index >= 0)
        fControl->metaObject()->property(index).write(fControl, QVariant::fromValue(fUICtrl.data()));
}

void TMonkey::ReadEverything()
{
    // Reads every orv:: property, read-only ones too, and drops the values; a std exception thrown
    // here reaches Run's catch and becomes a failure.
    for (const QMetaProperty& p : SuiteProperties(*fControl, false))
        (void)p.read(fControl);
}

void TMonkey::CheckInvariants()
{
    try {
        // Reading the user property and, for custom edits, the text must not throw; a
        // std::exception becomes a failure.
        const QMetaProperty user = fControl->metaObject()->userProperty();
        if (user.isValid())
            (void)user.read(fControl);
        if (auto* edit = qobject_cast<TOrvCustomEdit*>(fControl))
            (void)edit->GetText();
    } catch (const std::exception& e) {
        Fail(std::string("reading the value threw: ") + e.what());
    }
    QList<QWidget*> widgets = fControl->findChildren<QWidget*>();
    widgets.prepend(fControl);
    // Neither the control nor any child may have a negative width or height.
    for (const QWidget* w : widgets)
        if (w->width() < 0 || w->height() < 0)
            Fail(std::string("negative size of ") + w->metaObject()->className());
    if (fUICtrlDeleted) {
        const int index = fControl->metaObject()->indexOfProperty("UICtrl");
        if (index >= 0 && fControl->metaObject()->property(index).read(fControl).value<QObject*>() != nullptr)
            Fail("the deleted UI control is still attached");
    }
    // The read-back check moves focus and rewrites text, so it runs only on every 50th step, e.g.
    // steps 50, 100 and 150.
    if (fStep % 50 == 0) {
        try {
            for (TOrvBaseEdit* edit : fControl->findChildren<TOrvBaseEdit*>())
                CheckReadBack(*edit);
            if (auto* edit = qobject_cast<TOrvBaseEdit*>(fControl))
                CheckReadBack(*edit);
        } catch (const TMonkeyFailure&) {
            // Failures raised by CheckReadBack pass through as they are; other std exceptions are
            // reported with their message.
            throw;
        } catch (const std::exception& e) {
            Fail(std::string("checking the read-back threw: ") + e.what());
        }
    }
}

// Checks that an edit's shown text survives focus round trips. Leaving without typing must keep
// both the text and the convert-error count, and typing the shown text back must read as the same
// text. Hidden, disabled and read-only edits are skipped.
void TMonkey::CheckReadBack(TOrvBaseEdit& edit)
{
    if (!edit.isVisible() || !edit.isEnabled() || edit.ReadOnly())
        return;
    // Start from a left edit whose text converted, and so did its neighbours' in a panel
    // (a junk text typed there is kept and reported again on every exit).
    const int before = fConvertErrors;
    edit.setFocus(Qt::TabFocusReason);
    fOther->setFocus(Qt::TabFocusReason);
    QApplication::processEvents();
    // If focus did not leave, the edit is null, or settling raised an error, there is no converted
    // text to compare, so the check ends.
    if (edit.hasFocus() || edit.Null() || fConvertErrors != before)
        return;
    const QString shown = edit.text();
    if (shown.isEmpty())
        return;
    // The error count after settling is the baseline that both following round trips must keep.
    const int errors = fConvertErrors;
    // Enter and leave without typing: nothing changes.
    edit.setFocus(Qt::TabFocusReason);
    fOther->setFocus(Qt::TabFocusReason);
    QApplication::processEvents();
    const std::string which = std::string(edit.metaObject()->className()) + " " + Utf8(edit.objectName());
    if (fConvertErrors != errors)
        Fail("entering and leaving " + which + " without typing raised a convert error on \"" + Utf8(shown) + "\"");
    if (edit.text() != shown)
        Fail("entering and leaving " + which + " without typing changed \"" + Utf8(shown) + "\" to \"" +
             Utf8(edit.text()) + "\"");
    // The shown text typed back reads as itself.
    edit.setFocus(Qt::TabFocusReason);
    // Clearing first makes the shown text arrive as new text rather than as the text already
    // there.
    edit.setText(QString());
    edit.setText(shown);
    fOther->setFocus(Qt::TabFocusReason);
    QApplication::processEvents();
    if (fConvertErrors != errors)
        Fail("the edit's own text \"" + Utf8(shown) + "\" does not convert");
    if (edit.text() != shown)
        Fail("the edit's own text \"" + Utf8(shown) + "\" reads back as \"" + Utf8(edit.text()) + "\"");
}

} // namespace orv::monkey
