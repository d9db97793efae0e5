#pragma once

#include <orvkit/core/OrvkitExport.h>

#include <orvkit/core/OrvkitEvent.h>

#include <orvkit/core/OrvkitVector.h>
#include <orvkit/edits/OrvkitCellGrid.h>

#include <QStringList>

ORVKIT_EXPORT_BEGIN
namespace orv {

inline namespace VectorEditEnums {
Q_NAMESPACE

/// Where the labels of a labelled vector edit come from: its own list, the element
/// numbers, or the program (OnGetLabel).
enum TOrvLabelType { eltCustom, eltNumeric, eltVirtual };
Q_ENUM_NS(TOrvLabelType)
} // namespace VectorEditEnums

/// A cell of a vector edit changed: the element's index.
using TOrvVectorChangeEvent = TOrvEvent<void(QObject* sender, uint32_t elementNo)>;
/// ... with the cell number and the text.
using TOrvVectorChangeTextEvent =
    std::function<void(QObject* sender, uint32_t elementNo, uint32_t editNo, const QString& value)>;
/// Virtual mode: the program gives element `index` ...
using TOrvVectorGetElementEvent = TOrvEvent<void(QObject* sender, uint32_t index, Extended& value)>;
/// ... and takes it.
using TOrvVectorSetElementEvent = TOrvEvent<void(QObject* sender, uint32_t index, Extended value)>;
/// The program gives (takes) the label of element `index`.
using TOrvGetLabelEvent = TOrvEvent<void(QObject* sender, uint32_t index, QString& label)>;
using TOrvSetLabelEvent = TOrvEvent<void(QObject* sender, uint32_t index, const QString& label)>;

/// A column of NoOfEdits float cells over a vector of NoOfRows elements, with a vertical
/// scroll bar. The vector lives in the control or, in virtual mode, with the program.
class TOrvVectorEdit : public TOrvCellGridEdit {
    Q_OBJECT
    Q_PROPERTY(orv::TOrvFloatVector AsVector READ AsVector WRITE WriteVector NOTIFY vectorChanged USER true STORED false)
    Q_PROPERTY(uint NoOfEdits READ NoOfEdits WRITE SetNoOfEdits)
    Q_PROPERTY(uint CurrentRow READ CurrentRow STORED false)
public:
    explicit TOrvVectorEdit(QWidget* parent = nullptr);

    void SetNoOfRows(uint32_t value) override { SetCounts(value, 1); }
    uint32_t NoOfEdits() const { return RowEdits(); }
    void SetNoOfEdits(uint32_t value) { SetEditCounts(value, 0); }
    uint32_t CurrentRow() const { return DisplayTopRow() + CurRowEdit(); }

    /// "Vector is Empty", "Invalid Row Number" (orv::Exception).
    Extended GetElement(uint32_t index);
    void SetElement(uint32_t index, Extended value);
    TOrvFloatVector AsVector();
    /// Ignored in virtual mode; stores a copy and takes its length.
    void SetAsVector(const TOrvFloatVector& value);
    void MakeVector(uint32_t noOfRows) { SetNoOfRows(noOfRows); }

    // Operations on the stored vector (nothing in virtual mode); errors of the vector
    // routines reach the caller with the vector unchanged.
    void SwapElements(uint32_t index1, uint32_t index2);
    void LinearTransform(Extended b, Extended a);
    void Sqr();
    void Sqrt();
    void Invert();
    void Ln();
    void Log10();
    void Fill(Extended value);
    void Sort(bool ascending = true);

    TOrvVectorChangeEvent OnChange;
    TOrvVectorChangeTextEvent OnChangeText;
    TOrvVectorGetElementEvent OnGetElement;
    TOrvVectorSetElementEvent OnSetElement;
    TOrvGridValueChangeEvent OnTopChange;
    TNotifyEvent OnAfterTopChange;
    TOrvGridValueChangeEvent OnRowNoChange;
    TNotifyEvent OnCurrRowChange;

signals:
    /// Right after OnChange.
    void changed(uint elementNo);
    /// The vector changed, by typing or by code.
    void vectorChanged();

protected:
    Extended ReadElement(uint32_t row, uint32_t col) override;
    void WriteElement(uint32_t row, uint32_t col, Extended value) override;
    void ResizeStore(uint32_t rows, uint32_t cols) override;
    void DiscardStore() override { fVector.clear(); }
    void CellTextChanged(TOrvGridCell& cell, uint32_t row, uint32_t col) override;
    void OriginChanged(bool rows, uint32_t oldValue, uint32_t newValue) override;
    void AfterOriginChange(bool rows) override;
    void CountChanged(bool rows, uint32_t oldValue, uint32_t newValue) override;
    void CurrentChanged(bool rows) override;
    /// Checks an index: "Vector is Empty", "Invalid Row Number".
    void CheckIndex(uint32_t index) const;

private:
    void WriteVector(const TOrvFloatVector& value);
    template <typename F>
    void Operate(F&& operation);

    TOrvFloatVector fVector;
};

/// A vector edit with a column of label edits left of the cells.
class TOrvLabelledVectorEdit : public TOrvVectorEdit {
    Q_OBJECT
    Q_PROPERTY(orv::VectorEditEnums::TOrvLabelType LabelType READ LabelType WRITE SetLabelType)
    Q_PROPERTY(int LabelNumOffSet READ LabelNumOffSet WRITE SetLabelNumOffSet)
    Q_PROPERTY(int LabelWidth READ LabelWidth WRITE SetLabelWidth)
    Q_PROPERTY(orv::EditEnums::TAlignment LabelAlignment READ LabelAlignment WRITE SetLabelAlignment)
    Q_PROPERTY(bool LabelsEditable READ LabelsEditable WRITE SetLabelsEditable)
    Q_PROPERTY(QStringList Labels READ Labels WRITE SetLabels)
public:
    explicit TOrvLabelledVectorEdit(QWidget* parent = nullptr);
    ~TOrvLabelledVectorEdit() override;

    TOrvLabelType LabelType() const { return fLabelType; }
    /// eltNumeric makes the labels read-only.
    void SetLabelType(TOrvLabelType value);
    int LabelNumOffSet() const { return fLabelNumOffSet; }
    void SetLabelNumOffSet(int value);
    int LabelWidth() const { return fLabelWidth; }
    void SetLabelWidth(int value);
    TAlignment LabelAlignment() const { return fLabelAlignment; }
    void SetLabelAlignment(TAlignment value);
    bool LabelsEditable() const { return fLabelsEditable; }
    /// Refused with eltNumeric.
    void SetLabelsEditable(bool value);
    /// The list of eltCustom.
    const QStringList& Labels() const { return fLabels; }
    void SetLabels(const QStringList& value);
    /// The label edit of a visible row.
    TOrvkitEdit* LabelEdit(uint32_t rowEdit) const;

    /// "Vector is Empty", "Invalid Row Number" (orv::Exception).
    QString GetLabel(uint32_t index);
    void SetLabel(uint32_t index, const QString& value);
    void SetUICtrl(TOrvUICtrl* value) override;

    TOrvGetLabelEvent OnGetLabel;
    TOrvSetLabelEvent OnSetLabel;
    /// A label edit's text changed (left); Sender is the label edit.
    TNotifyEvent OnLabelChange;
    TNotifyEvent OnLabelExit;

protected:
    int CellsLeft() const override { return fLabelWidth; }
    void LayoutExtras() override;
    void RefreshExtras() override;

private:
    void BuildLabels();
    void LabelLeft(TOrvkitEdit& edit, uint32_t rowEdit);

    std::vector<TOrvkitEdit*> fLabelEdits;
    QStringList fLabels;
    TOrvLabelType fLabelType = eltNumeric;
    int fLabelNumOffSet = 1;
    int fLabelWidth = 81;
    TAlignment fLabelAlignment = taCenter;
    bool fLabelsEditable = false;
    bool fShowingLabels = false;
};

} // namespace orv
ORVKIT_EXPORT_END
