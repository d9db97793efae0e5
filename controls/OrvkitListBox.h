#pragma once

#include <orvkit/core/OrvkitExport.h>

#include <orvkit/controls/OrvkitScrollCtrl.h>

#include <QListWidget>
#include <QStringList>

ORVKIT_EXPORT_BEGIN
namespace orv {

/// A list box with the suite's colour-set behaviour: state colours, flat border, hot
/// tracking, Enter as Tab, a read-only mode that refuses typed characters (selection by
/// mouse and arrow keys stays), a filling hook that runs once, the UI control protocol.
/// The value signal itemIndexChanged fires once per change of the current item, whoever
/// made it, never while loading.
class TOrvCustomListBox : public TOrvScrollCtrlT<QListWidget> {
    Q_OBJECT
    Q_PROPERTY(QString Version READ Version STORED false)
    Q_PROPERTY(orv::TOrvUICtrl* UICtrl READ UICtrl WRITE SetUICtrl)
    Q_PROPERTY(orv::TOrvUIUsageTypes UIUsage READ UIUsage WRITE SetUIUsage)
    Q_PROPERTY(orv::TOrvEditColorSet* ColorSet READ ColorSetPtr CONSTANT)
    Q_PROPERTY(bool StoreValue READ StoreValue WRITE SetStoreValue)
    Q_PROPERTY(bool ReadOnly READ ReadOnly WRITE SetReadOnly)
    Q_PROPERTY(int ItemIndex READ ItemIndex WRITE SetItemIndex NOTIFY itemIndexChanged USER true)
    Q_PROPERTY(int Right READ Right WRITE SetRight STORED false)
    Q_PROPERTY(int Bottom READ Bottom WRITE SetBottom STORED false)
public:
    explicit TOrvCustomListBox(QWidget* parent = nullptr);

    /// The text belongs in a stored layout only while on.
    bool StoreValue() const { return fStoreValue; }
    void SetStoreValue(bool value) { fStoreValue = value; }
    void SetReadOnly(bool value);

    /// The current item, -1 for none; an index outside the items selects none.
    int ItemIndex() const { return currentRow(); }
    void SetItemIndex(int value);
    /// The current item's text; empty without one.
    QString Text() const;

    // The text trimmed, then lower-cased, unchanged, upper-cased or proper-cased.
    QString LowerText() const { return Text().trimmed().toLower(); }
    QString TrimmedText() const { return Text().trimmed(); }
    QString UpperText() const { return Text().trimmed().toUpper(); }
    QString ProperText() const;

    /// Whether the vertical (horizontal) scroll bar shows, and its width (height) then, else 0.
    bool HasScrollBar() const;
    int ScrollBarWidth() const;
    bool HasHScrollBar() const;
    int HScrollBarWidth() const;

    /// Whether the items have been filled (InitItems has run).
    bool LoadedOnce() const { return fLoadedOnce; }

    // IOrvUIClient
    TOrvUIClientKind UIClientKind() const override { return eukListBox; }
    void Redraw() override;
    void Display() override { Invalidate(); }

    TNotifyEvent OnClick;
    TNotifyEvent OnDblClick;

signals:
    /// The current item changed, whoever changed it.
    void itemIndexChanged(int index);
    /// Right after OnClick: a click on an item.
    void clicked();

protected:
    /// Fills the items; nothing here.
    virtual void FillItems() {}
    /// Fills the items once: after loading, or on getting a parent.
    void InitItems();
    /// The selection remembered when the items were filled.
    int RememberedIndex() const { return fRemembered; }

    void Loaded() override;
    void KeyPress(QChar& key) override;
    void DoEnter() override;
    void MouseUp(Qt::MouseButton button, TShiftState shift, int x, int y) override;
    void mouseDoubleClickEvent(QMouseEvent* e) override;
    bool event(QEvent* e) override;

private:
    void InitItemsOnce();

    int fRemembered = -1;
    bool fStoreValue = true;
    bool fLoadedOnce = false;
};

/// The list box with its items and text.
class TOrvListBox : public TOrvCustomListBox {
    Q_OBJECT
    Q_PROPERTY(QStringList Items READ Items WRITE SetItems)
    Q_PROPERTY(QString Text READ Text WRITE SetText)
    Q_PROPERTY(bool ExtendedSelect READ ExtendedSelect WRITE SetExtendedSelect)
    Q_PROPERTY(bool MultiSelect READ MultiSelect WRITE SetMultiSelect)
    Q_PROPERTY(int ItemHeight READ ItemHeight WRITE SetItemHeight)
    Q_PROPERTY(bool Sorted READ Sorted WRITE SetSorted)
    Q_PROPERTY(bool AutoComplete READ AutoComplete WRITE SetAutoComplete)
    Q_PROPERTY(int Columns READ Columns WRITE SetColumns)
public:
    explicit TOrvListBox(QWidget* parent = nullptr);

    QStringList Items() const;
    /// Replaces the items (sorted with Sorted on); none is current afterwards.
    void SetItems(const QStringList& value);
    /// A text other than the current one makes the first item equal to it current,
    /// letter case ignored, or none.
    void SetText(const QString& value);

    /// With MultiSelect: Shift and Ctrl extend the selection (on) or each click toggles (off).
    bool ExtendedSelect() const { return fExtendedSelect; }
    void SetExtendedSelect(bool value);
    bool MultiSelect() const { return fMultiSelect; }
    void SetMultiSelect(bool value);
    /// Item height in pixels; never less than the font needs.
    int ItemHeight() const { return fItemHeight; }
    void SetItemHeight(int value);
    bool Sorted() const { return fSorted; }
    void SetSorted(bool value);
    /// Typing selects the item the typed letters begin.
    bool AutoComplete() const { return fAutoComplete; }
    void SetAutoComplete(bool value) { fAutoComplete = value; }
    /// More than 0 lays the items out in columns that scroll sideways.
    int Columns() const { return fColumns; }
    void SetColumns(int value);

    /// The height an item takes: ItemHeight, or the font's height when that is more.
    int EffectiveItemHeight() const;

protected:
    void keyboardSearch(const QString& search) override;
    void FontChanged() override;

private:
    void ApplySelectionMode();
    void ApplyItemHeight();

    int fItemHeight = 16;
    int fColumns = 0;
    bool fExtendedSelect = true;
    bool fMultiSelect = false;
    bool fSorted = false;
    bool fAutoComplete = true;
};

} // namespace orv
ORVKIT_EXPORT_END
