/*
 * Implements the shared calculator window. The constructor builds one sunken panel that fills the
 * window and puts both displays on it. AddButtons makes speed buttons from a table and files each
 * one under its name, its creation order, its row and its operation. Every click or previewed key
 * ends in Perform, which runs the window's Run and turns a std::exception into the error text. The
 * event filter set up by InstallPreview sees the keys and mouse presses of the window and its
 * widget children, keeps the focus on the panel and installs itself on children added later.
 */
#include <orvkit/calculators/OrvkitCalcFormBase.h>

#include <orvkit/calculators/OrvkitCalcDisplay.h>
#include <orvkit/calculators/OrvkitCalcGlyphs.h>
#include <orvkit/calculators/OrvkitCalcSettings.h>
#include <orvkit/core/OrvkitFormatSettings.h>
#include <orvkit/engines/OrvkitCalcEngineTexts.h>
#include <orvkit/framework/OrvkitColors.h>
#include <orvkit/framework/OrvkitPlatform.h>
#include <orvkit/framework/OrvkitReadablePalette.h>
#include <orvkit/framework/OrvkitSpeedBtn.h>

#include <QApplication>
#include <QCloseEvent>
#include <QFrame>
#include <QKeyEvent>
#include <QVBoxLayout>
#include <exception>

namespace orv {

// A dialog with a title bar, system menu, minimise and close boxes, but no maximise box.
TOrvCalcFormBase::TOrvCalcFormBase(QWidget* parent, TOrvCalcKind kind)
    : TOrvComponentT(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                          Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint),
      fKind(kind), fPanelColor(clBackground)
{
    QFont formFont(QStringLiteral("Arial"));
    formFont.setPixelSize(11);
    formFont.setBold(true);
    setFont(formFont);
    setWindowTitle(tr("Calculator"));

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    fCalcPanel = new QFrame(this);
    fCalcPanel->setObjectName(QStringLiteral("CalcPanel"));
    fCalcPanel->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    fCalcPanel->setLineWidth(1);
    fCalcPanel->setAutoFillBackground(true);
    // The panel holds the focus: the buttons take none, and presses move the focus here.
    fCalcPanel->setFocusPolicy(Qt::StrongFocus);
    layout->addWidget(fCalcPanel);

    QFont displayFont(QStringLiteral("Arial"));
    displayFont.setPixelSize(14);
    fValueDisplay = new TOrvCalcDisplay(fCalcPanel);
    fValueDisplay->setObjectName(QStringLiteral("ValueDisplay"));
    fValueDisplay->setFont(displayFont);
    fMemoryDisplay = new TOrvCalcDisplay(fCalcPanel);
    fMemoryDisplay->setObjectName(QStringLiteral("MemoryDisplay"));
    // The memory display gets the same family at 12 pixels; the value display keeps 14 because
    // setFont took a copy.
    displayFont.setPixelSize(12);
    fMemoryDisplay->setFont(displayFont);
    // Needs fCalcPanel, so it comes after the panel is made.
    SetPanelColor(clBackground);
    // Last: its palette change reaches the panel colour, which needs the panel.
    KeepDisabledTextReadable(*this);
}

TOrvCalcFormBase::~TOrvCalcFormBase() = default;

void TOrvCalcFormBase::AddButtons(const TOrvCalcButtonSpec* specs, size_t count)
{
    // Reserves room for this batch on top of any earlier ones, since AddButtons may be called more
    // than once.
    fButtonList.reserve(fButtonList.size() + count);
    fButtonRows.reserve(fButtonRows.size() + count);
    for (size_t i = 0; i < count; ++i) {
        const TOrvCalcButtonSpec& entry = specs[i];
        auto* button = new TOrvSpeedBtn(fCalcPanel);
        const QString name = QLatin1String(entry.name);
        button->setObjectName(name);
        button->setGeometry(entry.left, entry.top, entry.width, entry.height);
        button->setFocusPolicy(Qt::NoFocus);
        button->setText(QString::fromUtf8(entry.caption));
        button->setToolButtonStyle(Qt::ToolButtonTextOnly);
        // Made in the display font the window sets next, which then changes nothing.
        QFont f = font();
        f.setFamily(CalcDispFont);
        f.setPixelSize(entry.pixelSize);
        button->setFont(f);
        const TOrvCalcOp op = entry.op;
        // The operation is captured by value, so each button runs its own table entry through
        // Perform.
        connect(button, &QToolButton::clicked, this, [this, op] { Perform(op); });
        // A repeated name replaces the earlier entry here, so Button(name) finds the later button,
        // while the list, rows and operations keep both.
        fButtons.insert(name, button);
        fButtonList.push_back(button);
        // fButtonRows stays index-parallel to fButtonList; anything that adds to one must add to
        // the other.
        fButtonRows.push_back(entry.row);
        fOps.insert(button, op);
    }
    // Covers all buttons, earlier batches included.
    RefreshIcons();
}

TOrvSpeedBtn* TOrvCalcFormBase::ButtonOf(TOrvCalcOp op) const
{
    // Linear search in creation order, so the first button with the operation wins.
    for (TOrvSpeedBtn* button : fButtonList)
        if (fOps.value(button) == op)
            return button;
    return nullptr;
}

void TOrvCalcFormBase::SetHint(const QString& name, const QString& hint)
{
    // An unknown name is ignored, as it is in SetCaption.
    if (TOrvSpeedBtn* b = fButtons.value(name)) {
        b->setToolTip(hint);
        b->setAccessibleDescription(hint);
        // A picture or a symbol says little to a screen reader: the hint names the key.
        const QString text = b->text();
        // For example '×', '√' or a picture key with no text get the hint as their name, while
        // 'sin' or '1/x' keep their caption.
        if (text.isEmpty() || !text.front().isLetterOrNumber())
            b->setAccessibleName(hint);
    }
}

void TOrvCalcFormBase::SetCaption(const QString& name, const QString& caption)
{
    if (TOrvSpeedBtn* b = fButtons.value(name))
        b->setText(caption);
}

void TOrvCalcFormBase::RefreshIcons()
{
    for (TOrvSpeedBtn* button : fButtonList) {
        const QIcon icon = CalcOpIcon(fOps.value(button), button->palette());
        // Without an icon the button keeps its text caption; a button already switched to
        // icon-only stays that way.
        if (icon.isNull())
            continue;
        button->setIcon(icon);
        button->setIconSize(QSize(16, 16));
        button->setToolButtonStyle(Qt::ToolButtonIconOnly);
    }
}

void TOrvCalcFormBase::InstallPreview()
{
    // Only widgets present now get the filter here; later ones are covered by the ChildAdded case
    // of eventFilter.
    installEventFilter(this);
    for (QObject* child : findChildren<QObject*>())
        if (child->isWidgetType())
            child->installEventFilter(this);
}

void TOrvCalcFormBase::Perform(TOrvCalcOp op)
{
    // Only std::exception is caught; anything else leaves Perform.
    try {
        Run(op);
    } catch (const std::exception& e) {
        ReportFailure(QString::fromUtf8(e.what()));
    }
}

void TOrvCalcFormBase::ReportFailure(const QString& message)
{
    // The full message stays reachable as the display's tooltip.
    fValueDisplay->setText(CalcText(ectError));
    fValueDisplay->setToolTip(message);
}

void TOrvCalcFormBase::SetFontName(const QString& fontName)
{
    for (TOrvSpeedBtn* button : fButtonList) {
        // Buttons drawn in the Symbol font keep that family.
        if (button->font().family() == QLatin1String("Symbol"))
            continue;
        QFont f = button->font();
        f.setFamily(fontName);
        button->setFont(f);
    }
    for (TOrvCalcDisplay* display : {fValueDisplay, fMemoryDisplay}) {
        QFont f = display->font();
        f.setFamily(fontName);
        display->setFont(f);
    }
}

void TOrvCalcFormBase::SetCalcFlat(bool value)
{
    if (value == fFlat)
        return;
    SetPanelColor(value ? clBtnFace : clBackground);
    // Applies to every speed button under the window, not only those made by AddButtons.
    for (TOrvSpeedBtn* button : findChildren<TOrvSpeedBtn*>())
        button->SetFlat(value);
    fFlat = value;
}

void TOrvCalcFormBase::SetPanelColor(int32_t color)
{
    // The TColor is kept as given, so a palette change can resolve it again.
    fPanelColor = color;
    QPalette p = fCalcPanel->palette();
    // clBackground means the window palette's Mid colour, so it follows palette changes; any other
    // TColor is converted against the window's palette.
    const QColor c = color == clBackground ? palette().color(QPalette::Mid) : ColorToQColor(color, palette());
    p.setColor(QPalette::Window, c);
    fCalcPanel->setPalette(p);
}

void TOrvCalcFormBase::Exit()
{
    // Cancelled is set before the dialog ends, so code reacting to its result sees the final
    // value.
    Cancelled = false;
    accept();
}

void TOrvCalcFormBase::Cancel()
{
    Cancelled = true;
    reject();
}

void TOrvCalcFormBase::CopyDisplay() const
{
    // Copies whatever the display shows, including the error text.
    SetClipboardText(fValueDisplay->text());
}

QString TOrvCalcFormBase::ClipboardValue() const
{
    return ClipboardText();
}

bool TOrvCalcFormBase::PreviewKey(const QKeyEvent& event)
{
    // The key and its modifiers are tried first; only an unmatched key with exactly one character
    // of text is then tried as a character, together with the locale's decimal separator.
    TOrvCalcOp op = CalcKeyOp(fKind, event.key(), event.modifiers());
    if (op == copNone && event.text().size() == 1)
        op = CalcCharOp(fKind, event.text().front(), FormatSettings.DecimalSeparator);
    if (op == copNone)
        return false;
    // A matched key is consumed, so the focused child never gets it.
    Perform(op);
    return true;
}

bool TOrvCalcFormBase::eventFilter(QObject* watched, QEvent* event)
{
    switch (event->type()) {
    case QEvent::KeyPress:
        return PreviewKey(static_cast<const QKeyEvent&>(*event));
    case QEvent::ShortcutOverride:
        // The clipboard keys belong to the calculator, not to an edit that has the focus.
        if (CalcKeyOp(fKind, static_cast<QKeyEvent*>(event)->key(), static_cast<QKeyEvent*>(event)->modifiers()) !=
            copNone) {
            // Accepting the override and returning true makes Qt deliver the key as a KeyPress,
            // which the case above previews, instead of triggering a shortcut.
            event->accept();
            return true;
        }
        break;
    case QEvent::MouseButtonPress:
        // Presses on the panel, a display or one of this window's own buttons pull the focus to
        // the panel; the press is not consumed, so a button still clicks.
        if (watched == fCalcPanel || watched == fValueDisplay || watched == fMemoryDisplay ||
            (qobject_cast<TOrvSpeedBtn*>(watched) && fOps.contains(static_cast<TOrvSpeedBtn*>(watched))))
            fCalcPanel->setFocus(Qt::MouseFocusReason);
        break;
    case QEvent::ChildAdded:
        // Each new widget child gets the filter too, so the preview reaches widgets added later
        // and, in turn, their children.
        if (auto* child = static_cast<QChildEvent*>(event)->child(); child && child->isWidgetType())
            child->installEventFilter(this);
        break;
    default:
        break;
    }
    return QDialog::eventFilter(watched, event);
}

void TOrvCalcFormBase::changeEvent(QEvent* event)
{
    QDialog::changeEvent(event);
    // Acts only on a change into the minimised state; restoring does nothing to the other windows.
    if (event->type() == QEvent::WindowStateChange && isMinimized()) {
        // Minimising the calculator minimises the program, as the window's owner would be left
        // behind a modal window it cannot reach otherwise.
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w != this && w->isVisible() && w->isWindow() && !w->isMinimized() &&
                !w->windowFlags().testFlag(Qt::Popup) && !w->windowFlags().testFlag(Qt::ToolTip))
                w->showMinimized();
    } else if (event->type() == QEvent::PaletteChange) {
        // The icons are drawn again from the new palette, and the stored panel colour is resolved
        // again, so clBackground takes the new Mid colour.
        RefreshIcons();
        SetPanelColor(fPanelColor);
    }
}

void TOrvCalcFormBase::closeEvent(QCloseEvent* event)
{
    // Cancelled stays as it was: closing an untouched window hands its result over.
    QDialog::closeEvent(event);
}

} // namespace orv
