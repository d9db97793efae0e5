#pragma once

#include <orvkit/core/OrvkitExport.h>

#include <orvkit/core/OrvkitGlobals.h>
#include <orvkit/framework/OrvkitComponent.h>
#include <orvkit/framework/OrvkitStoreCtrl.h>
#include <orvkit/framework/OrvkitUICtrl.h>

#include <QList>
#include <QPixmap>
#include <QPoint>
#include <QWidget>
#include <QPointer>
#include <functional>
#include <memory>
#include <optional>

ORVKIT_EXPORT_BEGIN
namespace orv {

class TOrvCalcFormBase;
class TOrvCustomBtnPanel;
class TOrvEditColorSet;

inline namespace CalcComponentEnums {
Q_NAMESPACE
/// Where a window is placed when it opens.
enum TOrvPosition {
    poDesigned, poDefault, poDefaultPosOnly, poDefaultSizeOnly,
    poScreenCenter, poDesktopCenter, poMainFormCenter, poOwnerFormCenter,
};
Q_ENUM_NS(TOrvPosition)
} // namespace CalcComponentEnums

/// Moves a window about to open as `position` asks: centred on the screen or on the active
/// window; the other positions leave it where it is.
void PlaceWindow(QWidget& window, TOrvPosition position);

/// What the three calculator components share: the window's looks (title, font, flat,
/// panel colour, the exit, cancel, copy and paste pictures, the exit hint, placement),
/// the spin edit's colours or UI control, the button picture of the calculator edits, the
/// storage control, and the outcome of the last Execute. A fresh window is made for each
/// Execute and freed afterwards, on every path.
class TOrvCalcComponent : public TOrvComponent, public IOrvStoreClient {
    Q_OBJECT
    Q_PROPERTY(QString StoreSection READ StoreSection WRITE SetStoreSection)
    Q_PROPERTY(bool Precedence READ Precedence WRITE SetPrecedence)
    Q_PROPERTY(bool PrefixFunctions READ PrefixFunctions WRITE SetPrefixFunctions)
    Q_PROPERTY(bool Flat READ Flat WRITE SetFlat)
    Q_PROPERTY(QString DispFont READ DispFont WRITE SetDispFont)
    Q_PROPERTY(bool LoadMemoryAtStart READ LoadMemoryAtStart WRITE SetLoadMemoryAtStart)
    Q_PROPERTY(QString Title READ Title WRITE SetTitle)
    Q_PROPERTY(bool HiColorOnly READ HiColorOnly WRITE SetHiColorOnly)
    Q_PROPERTY(int ColorBackground READ ColorBackground WRITE SetColorBackground)
    Q_PROPERTY(QString ExitHint READ ExitHint WRITE SetExitHint)
    Q_PROPERTY(orv::CalcComponentEnums::TOrvPosition Position READ Position WRITE SetPosition)
    Q_PROPERTY(orv::StoreCtrlEnums::TOrvRegIniType RegIni READ RegIni WRITE SetRegIni STORED false)
    Q_PROPERTY(bool FlatSpin READ FlatSpin WRITE SetFlatSpin STORED false)
    Q_PROPERTY(QString ValueDisp READ ValueDisp STORED false)
    Q_PROPERTY(QString LastError READ LastError STORED false)
public:
    ~TOrvCalcComponent() override;

    TOrvUICtrl* UICtrl() const { return fUICtrl; }
    void SetUICtrl(TOrvUICtrl* value);
    TOrvEditColorSet* ColorSet() const { return fColorSet.get(); }
    TOrvStoreCtrl* StoreCtrl() const { return fStoreCtrl; }
    void SetStoreCtrl(TOrvStoreCtrl* value);
    const QString& StoreSection() const { return fStoreSection; }
    void SetStoreSection(const QString& value) { fStoreSection = value; }

    bool Precedence() const { return fPrecedence; }
    void SetPrecedence(bool value) { fPrecedence = value; }
    bool PrefixFunctions() const { return fPrefixFunctions; }
    void SetPrefixFunctions(bool value) { fPrefixFunctions = value; }
    bool Flat() const { return fFlat; }
    void SetFlat(bool value) { fFlat = value; }
    const QString& DispFont() const { return fDispFont; }
    void SetDispFont(const QString& value) { fDispFont = value; }
    bool LoadMemoryAtStart() const { return fLoadMemoryAtStart; }
    void SetLoadMemoryAtStart(bool value) { fLoadMemoryAtStart = value; }
    const QString& Title() const { return fTitle; }
    void SetTitle(const QString& value) { fTitle = value; }
    bool HiColorOnly() const { return fHiColorOnly; }
    void SetHiColorOnly(bool value);
    TColor ColorBackground() const { return fColorBackground; }
    void SetColorBackground(TColor value) { fColorBackground = value; }
    const QString& ExitHint() const { return fExitHint; }
    void SetExitHint(const QString& value) { fExitHint = value; }
    TOrvPosition Position() const { return fPosition; }
    void SetPosition(TOrvPosition value) { fPosition = value; }
    /// The attached storage control's kind; eriNeither without one.
    TOrvRegIniType RegIni() const;
    void SetRegIni(TOrvRegIniType value);
    bool FlatSpin() const;
    void SetFlatSpin(bool value);

    const QPixmap& CalcEditGlyph() const { return fCalcEditGlyph; }
    /// Redraws the button of every registered calculator edit.
    void SetCalcEditGlyph(const QPixmap& value);
    const QPixmap& CloseGlyph() const { return fCloseGlyph; }
    void SetCloseGlyph(const QPixmap& value) { fCloseGlyph = value; }
    const QPixmap& CancelGlyph() const { return fCancelGlyph; }
    void SetCancelGlyph(const QPixmap& value) { fCancelGlyph = value; }
    const QPixmap& CopyGlyph() const { return fCopyGlyph; }
    void SetCopyGlyph(const QPixmap& value) { fCopyGlyph = value; }
    const QPixmap& PasteGlyph() const { return fPasteGlyph; }
    void SetPasteGlyph(const QPixmap& value) { fPasteGlyph = value; }
    /// CalcEditGlyph is set and the screen has the colours HiColorOnly asks for.
    bool UseGlyph() const;
    void AddToNotifyGlyphChanges(TOrvCustomBtnPanel* value);
    void RemoveFromNotifyGlyphChanges(TOrvCustomBtnPanel* value);

    /// The display's text after the last Exit.
    const QString& ValueDisp() const { return fValueDisp; }
    /// The engine's last error message after the last Execute, on either path.
    const QString& LastError() const { return fLastError; }

    /// Shows the window modally: True when the user left other than by Cancel (and the
    /// display showed no error), the results then copied back. OnExecute, when set, is
    /// called instead.
    bool Execute();
    /// Execute with the window's top-left corner at (leftPos, topPos), whatever Position
    /// holds; OnExecutePos, when set, is called instead.
    bool ExecutePos(int32_t leftPos, int32_t topPos);

    void LoadFromStore() override;
    void SaveToStore() override;

    std::function<void(QObject* sender, bool& result)> OnExecute;
    std::function<void(QObject* sender, int32_t leftPos, int32_t topPos, bool& result)> OnExecutePos;

signals:
    void popupOpened();
    void popupClosed(bool accepted);

protected:
    explicit TOrvCalcComponent(QObject* owner);

    /// Makes the window, runs it and copies back: the class's own steps.
    virtual bool RunWindow() = 0;
    /// The steps every window shares before it is shown: exit hint, placement, caption.
    void PrepareWindow(TOrvCalcFormBase& form) const;
    /// Panel colour, flat look and the four pictures.
    void DressWindow(TOrvCalcFormBase& form) const;
    /// Shows the window modally; the result as Execute gives it.
    bool ShowWindow(TOrvCalcFormBase& form);
    void SetLastError(const QString& value) { fLastError = value; }
    void SetValueDisp(const QString& value) { fValueDisp = value; }

    /// The class's keys; the storage is open on the component's section.
    virtual void LoadKeys(TOrvStoreCtrl& store) = 0;
    virtual void SaveKeys(TOrvStoreCtrl& store) = 0;
    /// The keys every component keeps: "Use Memory", "DispFont", "Prefix Functions",
    /// "Precedence", "Position".
    void LoadCommonKeys(TOrvStoreCtrl& store);
    void SaveCommonKeys(TOrvStoreCtrl& store);

private:
    void WithStore(const std::function<void(TOrvStoreCtrl&)>& body);
    void RedrawGlyphs();

    QPointer<TOrvUICtrl> fUICtrl;
    std::unique_ptr<TOrvEditColorSet> fColorSet;
    QPointer<TOrvStoreCtrl> fStoreCtrl;
    QString fStoreSection;
    bool fPrecedence = true;
    bool fPrefixFunctions = false;
    bool fFlat = false;
    QString fDispFont;
    bool fLoadMemoryAtStart = true;
    QString fTitle;
    bool fHiColorOnly = false;
    TColor fColorBackground;
    QString fExitHint;
    TOrvPosition fPosition = poScreenCenter;
    QPixmap fCalcEditGlyph, fCloseGlyph, fCancelGlyph, fCopyGlyph, fPasteGlyph;
    QList<QPointer<TOrvCustomBtnPanel>> fGlyphNotify;
    QString fValueDisp = QStringLiteral("0");
    QString fLastError;
    std::optional<QPoint> fUsePosition;
};

} // namespace orv
ORVKIT_EXPORT_END
