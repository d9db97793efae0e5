/*
 * Implements the shared base of the calculator components: it holds the window's looks and storage
 * settings, runs a modal calculator window through Execute, and reads or writes its keys through
 * an attached storage control. Execute hands over to OnExecute when that is set; otherwise it
 * emits popupOpened, calls the subclass's RunWindow, and emits popupClosed on both the normal and
 * the exception path. A subclass builds its window in RunWindow and calls PrepareWindow,
 * DressWindow and ShowWindow on it. Calculator edits registered through AddToNotifyGlyphChanges
 * are told to redraw whenever the edit glyph or HiColorOnly changes.
 */
#include <orvkit/calculators/OrvkitCalcComponent.h>

#include <orvkit/calculators/OrvkitCalcFormBase.h>
#include <orvkit/calculators/OrvkitCalcSettings.h>
#include <orvkit/framework/OrvkitColorSets.h>
#include <orvkit/framework/OrvkitColors.h>
#include <orvkit/framework/OrvkitPanels.h>
#include <orvkit/framework/OrvkitPlatform.h>
#include <orvkit/framework/OrvkitSpeedBtn.h>
#include <orvkit/framework/OrvkitUICtrl.h>

#include <QApplication>
#include <QScreen>

namespace orv {

// Centres by moving the window so that its rect centre lands on the target's centre. For example,
// a window whose rect centre is (100, 50), over an active window centred at (500, 400), moves to
// (400, 350). Main-form and owner-form centring both use the active window. The window is not
// moved when there is no active window or no primary screen, or for any other position.
void PlaceWindow(QWidget& window, TOrvPosition position)
{
    QWidget* owner = QApplication::activeWindow();
    const QScreen* screen = QGuiApplication::primaryScreen();
    if ((position == poMainFormCenter || position == poOwnerFormCenter) && owner)
        window.move(owner->frameGeometry().center() - window.rect().center());
    else if ((position == poScreenCenter || position == poDesktopCenter) && screen)
        window.move(screen->availableGeometry().center() - window.rect().center());
}

// The colour set is owned by the component. The store section, display font and background start
// from CalcIniSection, CalcDispFont and clBackground.
TOrvCalcComponent::TOrvCalcComponent(QObject* owner)
    : TOrvComponent(owner), fColorSet(std::make_unique<TOrvEditColorSet>()), fStoreSection(CalcIniSection),
      fDispFont(CalcDispFont), fTitle(tr("Calculator")), fColorBackground(clBackground),
      fExitHint(tr("Exit and Transfer Result"))
{
}

// fStoreCtrl is a QPointer, so a storage control that was already deleted reads as null and is
// skipped.
TOrvCalcComponent::~TOrvCalcComponent()
{
    // The edits redraw their buttons when `destroyed` tells them the component is gone; by
    // now the object is no longer the class they point to, so they must not be called here.
    if (fStoreCtrl)
        fStoreCtrl->RemoveFromNotifyList(this);
}

// Moves the free notification from the old control to the new one, so the component hears when the
// attached control is freed. Setting the same control again does nothing.
void TOrvCalcComponent::SetUICtrl(TOrvUICtrl* value)
{
    if (value == fUICtrl)
        return;
    if (fUICtrl)
        RemoveFreeNotification(fUICtrl);
    fUICtrl = value;
    if (value)
        FreeNotification(value);
}

void TOrvCalcComponent::SetStoreCtrl(TOrvStoreCtrl* value)
{
    Reattach(*this, fStoreCtrl, value);
}

// Only a change redraws the registered edits, because HiColorOnly is part of what UseGlyph
// decides.
void TOrvCalcComponent::SetHiColorOnly(bool value)
{
    if (value == fHiColorOnly)
        return;
    fHiColorOnly = value;
    RedrawGlyphs();
}

TOrvRegIniType TOrvCalcComponent::RegIni() const
{
    return fStoreCtrl ? fStoreCtrl->RegIniType() : eriNeither;
}

// Without a storage control the value is dropped, and RegIni keeps returning eriNeither.
void TOrvCalcComponent::SetRegIni(TOrvRegIniType value)
{
    if (fStoreCtrl)
        fStoreCtrl->SetRegIniType(value);
}

// The flat look of the spin edit is held by the colour set, not by a field of this class.
bool TOrvCalcComponent::FlatSpin() const
{
    return fColorSet->Flat();
}

void TOrvCalcComponent::SetFlatSpin(bool value)
{
    fColorSet->SetFlat(value);
}

// Every assignment redraws the edits, even when the new picture equals the old one.
void TOrvCalcComponent::SetCalcEditGlyph(const QPixmap& value)
{
    fCalcEditGlyph = value;
    RedrawGlyphs();
}

// With HiColorOnly set, a screen of 16 colour bits or fewer makes this false, so the edits fall
// back to their built-in glyph.
bool TOrvCalcComponent::UseGlyph() const
{
    return !fCalcEditGlyph.isNull() && !(fHiColorOnly && ScreenColourBits() <= 16);
}

// Null edits are ignored. The same edit can be added twice, and one removal then leaves one entry
// behind.
void TOrvCalcComponent::AddToNotifyGlyphChanges(TOrvCustomBtnPanel* value)
{
    if (value)
        fGlyphNotify.append(value);
}

// Removes only the first matching entry.
void TOrvCalcComponent::RemoveFromNotifyGlyphChanges(TOrvCustomBtnPanel* value)
{
    for (qsizetype i = 0; i < fGlyphNotify.size(); ++i)
        if (fGlyphNotify.at(i) == value) {
            fGlyphNotify.removeAt(i);
            return;
        }
}

// Entries are QPointers, so edits that were already destroyed read as null and are skipped.
void TOrvCalcComponent::RedrawGlyphs()
{
    for (const QPointer<TOrvCustomBtnPanel>& edit : std::as_const(fGlyphNotify))
        if (edit)
            edit->RedrawGlyph();
}

bool TOrvCalcComponent::Execute()
{
    // An OnExecute handler replaces the whole run: no signals are emitted, and the result stays
    // false unless the handler sets it.
    if (OnExecute) {
        bool result = false;
        OnExecute(this, result);
        return result;
    }
    emit popupOpened();
    bool result = false;
    try {
        result = RunWindow();
    } catch (...) {
        emit popupClosed(false);
        throw;
    }
    emit popupClosed(result);
    return result;
}

bool TOrvCalcComponent::ExecutePos(int32_t leftPos, int32_t topPos)
{
    if (OnExecutePos) {
        bool result = false;
        OnExecutePos(this, leftPos, topPos, result);
        return result;
    }
    // The guard clears fUsePosition when this method returns or throws, so a later plain Execute
    // places the window by Position again.
    struct TClearPosition {
        std::optional<QPoint>& flag;
        ~TClearPosition() { flag.reset(); }
    } clear{fUsePosition};
    fUsePosition = QPoint(leftPos, topPos);
    return Execute();
}

void TOrvCalcComponent::PrepareWindow(TOrvCalcFormBase& form) const
{
    if (TOrvSpeedBtn* exit = form.ButtonOf(copExit))
        exit->setToolTip(fExitHint);
    // A fixed corner set by ExecutePos wins over Position. Centring uses the form's current size,
    // so the form should be sized before this is called.
    if (fUsePosition)
        form.move(*fUsePosition);
    else
        PlaceWindow(form, fPosition);
    form.setWindowTitle(fTitle);
}

void TOrvCalcComponent::DressWindow(TOrvCalcFormBase& form) const
{
    form.SetPanelColor(fColorBackground);
    form.SetCalcFlat(fFlat);
    const std::pair<TOrvCalcOp, const QPixmap*> glyphs[] = {
        {copExit, &fCloseGlyph}, {copCopy, &fCopyGlyph}, {copPaste, &fPasteGlyph}, {copCancel, &fCancelGlyph}};
    // A null picture keeps the button's own icon, and operations the form has no button for are
    // skipped.
    for (const auto& [op, glyph] : glyphs)
        if (TOrvSpeedBtn* button = form.ButtonOf(op); button && !glyph->isNull())
            button->setIcon(QIcon(*glyph));
}

// exec blocks until the window closes. A cancel, or an error on the display, counts as not
// accepted.
bool TOrvCalcComponent::ShowWindow(TOrvCalcFormBase& form)
{
    form.exec();
    return !form.Cancelled && !form.ShowsError();
}

void TOrvCalcComponent::WithStore(const std::function<void(TOrvStoreCtrl&)>& body)
{
    // Does nothing without a storage control, or when the control is of kind eriNeither.
    if (!fStoreCtrl || fStoreCtrl->RegIniType() == eriNeither)
        return;
    TOrvStoreCtrl& store = *fStoreCtrl;
    // The guard closes the storage and puts back the control's own ini and registry sections even
    // if body throws, so the sections of a shared control are left as they were.
    struct TRestore {
        TOrvStoreCtrl& store;
        QString ini, reg;
        ~TRestore()
        {
            store.CloseStorage();
            store.SetIniSection(ini);
            store.SetRegSection(reg);
        }
    } restore{store, store.IniSection(), store.RegSection()};
    store.SetIniSection(fStoreSection);
    store.SetRegSection(fStoreSection);
    store.OpenStorage();
    body(store);
}

void TOrvCalcComponent::LoadFromStore()
{
    WithStore([this](TOrvStoreCtrl& store) { LoadKeys(store); });
}

void TOrvCalcComponent::SaveToStore()
{
    WithStore([this](TOrvStoreCtrl& store) { SaveKeys(store); });
}

// Each key is read with the current value as its default, so a missing key keeps that value. A
// font that is blank after trimming is ignored.
void TOrvCalcComponent::LoadCommonKeys(TOrvStoreCtrl& store)
{
    fLoadMemoryAtStart = store.ReadBool(QStringLiteral("Use Memory"), fLoadMemoryAtStart);
    if (const QString font = store.ReadString(QStringLiteral("DispFont"), fDispFont).trimmed(); !font.isEmpty())
        fDispFont = font;
    fPrefixFunctions = store.ReadBool(QStringLiteral("Prefix Functions"), fPrefixFunctions);
    fPrecedence = store.ReadBool(QStringLiteral("Precedence"), fPrecedence);
    const int32_t position = store.ReadInteger(QStringLiteral("Position"), fPosition);
    // Only 0 through 7, the range of TOrvPosition, is taken. A stored 8 or -1 leaves fPosition
    // unchanged.
    if (position >= poDesigned && position <= poOwnerFormCenter)
        fPosition = static_cast<TOrvPosition>(position);
}

// Writes the same five keys that LoadCommonKeys reads.
void TOrvCalcComponent::SaveCommonKeys(TOrvStoreCtrl& store)
{
    store.WriteBool(QStringLiteral("Use Memory"), fLoadMemoryAtStart);
    store.WriteString(QStringLiteral("DispFont"), fDispFont);
    store.WriteBool(QStringLiteral("Prefix Functions"), fPrefixFunctions);
    store.WriteBool(QStringLiteral("Precedence"), fPrecedence);
    store.WriteInteger(QStringLiteral("Position"), fPosition);
}

} // namespace orv
