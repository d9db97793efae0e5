#pragma once

#include <orvkit/core/OrvkitExport.h>

#include <orvkit/controls/OrvkitComboBox.h>
#include <orvkit/controls/OrvkitScrollCtrl.h>
#include <orvkit/framework/OrvkitEdit.h>

#include <QPlainTextEdit>
#include <QStringList>

ORVKIT_EXPORT_BEGIN
namespace orv {

inline namespace MemoEnums {
Q_NAMESPACE
/// Which scroll bars a memo or list box shows.
enum TScrollStyle { ssNone, ssHorizontal, ssVertical, ssBoth };
Q_ENUM_NS(TScrollStyle)
} // namespace MemoEnums

/// The multi-line edit's colour-set behaviour: state colours, flat border, hot tracking,
/// the UI control protocol and the bookkeeping of entering and leaving.
class TOrvCustomStartMemo : public TOrvScrollCtrlT<QPlainTextEdit> {
    Q_OBJECT
    Q_PROPERTY(QString Version READ Version STORED false)
    Q_PROPERTY(orv::TOrvUICtrl* UICtrl READ UICtrl WRITE SetUICtrl)
    Q_PROPERTY(orv::TOrvUIUsageTypes UIUsage READ UIUsage WRITE SetUIUsage)
    Q_PROPERTY(orv::TOrvEditColorSet* ColorSet READ ColorSetPtr CONSTANT)
    Q_PROPERTY(bool AutoSelect READ AutoSelect WRITE SetAutoSelect)
    Q_PROPERTY(int Right READ Right WRITE SetRight STORED false)
    Q_PROPERTY(int Bottom READ Bottom WRITE SetBottom STORED false)
public:
    explicit TOrvCustomStartMemo(QWidget* parent = nullptr);

    /// Entering selects the whole text; off for a new memo.
    bool AutoSelect() const { return fAutoSelect; }
    void SetAutoSelect(bool value) { fAutoSelect = value; }

    // IOrvUIClient
    TOrvUIClientKind UIClientKind() const override { return eukMemo; }
    /// A flat own set recolours; otherwise the native settings are applied again.
    void Redraw() override;
    void Display() override { DoDisplay(); }

protected:
    /// Shows the value; here nothing.
    virtual void DoDisplay() {}
    void DoEnter() override;

private:
    bool fAutoSelect = false;
};

/// A memo with a null state, read-only rules and the host memo's settings. Enter and Esc
/// reach the memo itself: no Enter-as-Tab, no Esc-as-undo. OnChange and changed() fire
/// for every change of the text (not while loading); valueChanged carries the new text.
class TOrvCustomMemo : public TOrvCustomStartMemo {
    Q_OBJECT
    Q_PROPERTY(QString Text READ Text WRITE SetText NOTIFY valueChanged USER true)
    Q_PROPERTY(bool Null READ Null WRITE SetNull NOTIFY nullChanged)
    Q_PROPERTY(bool AllowKbdNull READ AllowKbdNull WRITE SetAllowKbdNull)
    Q_PROPERTY(bool ReadOnly READ ReadOnly WRITE SetReadOnly)
    Q_PROPERTY(orv::EditEnums::TAlignment Alignment READ Alignment WRITE SetAlignment)
    Q_PROPERTY(orv::MemoEnums::TScrollStyle ScrollBars READ ScrollBars WRITE SetScrollBars)
    Q_PROPERTY(bool WantReturns READ WantReturns WRITE SetWantReturns)
    Q_PROPERTY(bool WantTabs READ WantTabs WRITE SetWantTabs)
    Q_PROPERTY(bool WordWrap READ WordWrap WRITE SetWordWrap)
    Q_PROPERTY(orv::ComboBoxEnums::TEditCharCase CharCase READ CharCase WRITE SetCharCase)
    Q_PROPERTY(int MaxLength READ MaxLength WRITE SetMaxLength)
public:
    explicit TOrvCustomMemo(QWidget* parent = nullptr);

    QString Text() const { return toPlainText(); }
    void SetText(const QString& value);

    /// True empties the text, which stays null until typed into, pasted into or set.
    bool Null() const { return fNull; }
    void SetNull(bool value);
    /// Ctrl+N makes the memo null (the UI control's switch with eutBlank_Null).
    bool AllowKbdNull() const { return fAllowKbdNull; }
    void SetAllowKbdNull(bool value) { fAllowKbdNull = value; }
    /// Typing, Delete, cutting and pasting are refused; selecting and copying are not.
    void SetReadOnly(bool value);

    TAlignment Alignment() const { return fAlignment; }
    void SetAlignment(TAlignment value);
    TScrollStyle ScrollBars() const { return fScrollBars; }
    void SetScrollBars(TScrollStyle value);
    /// Enter starts a new line; off, it goes to the window (its default button).
    bool WantReturns() const { return fWantReturns; }
    void SetWantReturns(bool value) { fWantReturns = value; }
    /// Tab is typed; off, it moves the focus on.
    bool WantTabs() const { return !tabChangesFocus(); }
    void SetWantTabs(bool value) { setTabChangesFocus(!value); }
    bool WordWrap() const { return lineWrapMode() != NoWrap; }
    void SetWordWrap(bool value) { setLineWrapMode(value ? WidgetWidth : NoWrap); }
    TEditCharCase CharCase() const { return fCharCase; }
    void SetCharCase(TEditCharCase value);
    /// The typing limit in characters, 0 for none; text set by code is kept whole.
    int MaxLength() const { return fMaxLength; }
    void SetMaxLength(int value) { fMaxLength = std::max(value, 0); }

    /// The text is empty or the memo is null.
    bool IsClear() const { return fNull || document()->isEmpty(); }
    /// No selection, the caret at the start.
    void SelectNone();
    void CaretToStart();
    /// The caret after the last character of the last line.
    void CaretToEnd();

    TNotifyEvent OnChange;
    /// Ctrl+N made the memo null.
    TNotifyEvent OnNull;
    /// A key went down, before the memo's own key handling.
    TKeyEvent OnCNKeyDown;

signals:
    /// Right after OnChange.
    void changed();
    void nullChanged(bool null);
    void valueChanged(const QString& text);

protected:
    /// The text changed: OnChange, changed(), then a null memo stops being null.
    virtual void Change();
    void DoDisplay() override;
    bool EffectiveAllowKbdNull() const;

    void RawKeyDown(uint16_t& key, TShiftState shift) override;
    void KeyDown(uint16_t& key, TShiftState shift) override;
    void KeyPress(QChar& key) override;
    void DoPaste() override;
    void DoCut() override;
    void connectNotify(const QMetaMethod& signal) override;

private:
    void ChangeNull(bool value);
    /// Leaves the null state with an empty text, before typing or pasting.
    void LeaveNull();
    bool TypingLimitReached() const;

    TOrvValueNotifier fValueNotifier;
    TAlignment fAlignment = taLeftJustify;
    TScrollStyle fScrollBars = ssNone;
    TEditCharCase fCharCase = ecNormal;
    int fMaxLength = 0;
    bool fNull = false;
    bool fAllowKbdNull = true;
    bool fWantReturns = true;
    bool fClearing = false;
};

/// The memo with its lines.
class TOrvMemo : public TOrvCustomMemo {
    Q_OBJECT
    Q_PROPERTY(QStringList Lines READ Lines WRITE SetLines STORED false)
public:
    explicit TOrvMemo(QWidget* parent = nullptr) : TOrvCustomMemo(parent) {}

    /// The text split at line breaks; an empty memo has no lines.
    QStringList Lines() const;
    void SetLines(const QStringList& value) { SetText(value.join(QLatin1Char('\n'))); }
    int LineCount() const;
    /// One line, 0-based; empty outside the lines.
    QString Line(int index) const;
};

} // namespace orv
ORVKIT_EXPORT_END
