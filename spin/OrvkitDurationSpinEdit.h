#pragma once

#include <orvkit/core/OrvkitExport.h>

#include <orvkit/edits/OrvkitDurationEdit.h>
#include <orvkit/spin/OrvkitDateTimeSpinEdit.h>
#include <orvkit/spin/OrvkitSpinEdit.h>

ORVKIT_EXPORT_BEGIN
namespace orv {

/// The duration spin edit steps in DurationType units of its edit.
struct TOrvDurationSpinTraits {
    using TEdit = TOrvDurationEdit;
    using TValue = double;
    using TWide = double;
    using TStep = double;
    static constexpr TWide kLowest = std::numeric_limits<double>::lowest();
    static constexpr TWide kHighest = std::numeric_limits<double>::max();
    static TWide Read(TEdit& edit) { return edit.AsDuration(); }
    static void Write(TEdit& edit, TWide value) { edit.SetAsDuration(value); }
    /// A value in hours or minutes comes back from days with a rounding error.
    static bool AtBound(const TEdit& edit, TWide value, TWide bound);
};

/// A duration within [Min, Max] (0 and 100 at start) in DurationType units, stepped by Step
/// (1) and PageStep (3), wrapping from an end with Wrap (on at start). Reading Value clamps
/// and writes the bound back; Max below the value pulls it down, Min above pushes it up.
class TOrvDurationSpinEdit : public TOrvSpinValueT<TOrvDurationSpinTraits> {
    Q_OBJECT
    Q_PROPERTY(double Value READ PeekValue WRITE SetValue NOTIFY valueChanged USER true)
    Q_PROPERTY(double AsDuration READ Value WRITE SetValue STORED false)
    Q_PROPERTY(double AsDays READ AsDays WRITE SetAsDays STORED false)
    Q_PROPERTY(double AsWeeks READ AsWeeks WRITE SetAsWeeks STORED false)
    Q_PROPERTY(double AsHrs READ AsHrs WRITE SetAsHrs STORED false)
    Q_PROPERTY(double AsMins READ AsMins WRITE SetAsMins STORED false)
    Q_PROPERTY(double AsSecs READ AsSecs WRITE SetAsSecs STORED false)
    Q_PROPERTY(double Min READ Min WRITE SetMin)
    Q_PROPERTY(double Max READ Max WRITE SetMax)
    Q_PROPERTY(double Step READ Step WRITE SetStep)
    Q_PROPERTY(double PageStep READ PageStep WRITE SetPageStep)
    Q_PROPERTY(bool Wrap READ Wrap WRITE SetWrap)
    Q_PROPERTY(orv::SharedEnums::TOrvDurationType DurationType READ DurationType WRITE SetDurationType)
    Q_PROPERTY(orv::SharedEnums::TOrvDurationType LastDurationType READ LastDurationType WRITE SetLastDurationType)
    Q_PROPERTY(QChar DurationSeparator READ DurationSeparator WRITE SetDurationSeparator)
    Q_PROPERTY(bool ShowDurationSeparators READ ShowDurationSeparators WRITE SetShowDurationSeparators)
    Q_PROPERTY(bool ShowUnits READ ShowUnits WRITE SetShowUnits)
    Q_PROPERTY(QString SuffixDays READ SuffixDays WRITE SetSuffixDays)
    Q_PROPERTY(QString SuffixWeeks READ SuffixWeeks WRITE SetSuffixWeeks)
    Q_PROPERTY(QString SuffixHrs READ SuffixHrs WRITE SetSuffixHrs)
    Q_PROPERTY(QString SuffixMins READ SuffixMins WRITE SetSuffixMins)
    Q_PROPERTY(QString SuffixSecs READ SuffixSecs WRITE SetSuffixSecs)
public:
    explicit TOrvDurationSpinEdit(QWidget* parent = nullptr);

    double AsDuration() { return Value(); }
    void SetAsDuration(double value) { SetValue(value); }
    // The value in other units: passed to the edit, then clamped into the bounds.
    double AsDays() const { return ValueEdit().AsDays(); }
    void SetAsDays(double value) { PassThenClamp([&] { ValueEdit().SetAsDays(value); }); }
    double AsWeeks() const { return ValueEdit().AsWeeks(); }
    void SetAsWeeks(double value) { PassThenClamp([&] { ValueEdit().SetAsWeeks(value); }); }
    double AsHrs() const { return ValueEdit().AsHrs(); }
    void SetAsHrs(double value) { PassThenClamp([&] { ValueEdit().SetAsHrs(value); }); }
    double AsMins() const { return ValueEdit().AsMins(); }
    void SetAsMins(double value) { PassThenClamp([&] { ValueEdit().SetAsMins(value); }); }
    double AsSecs() const { return ValueEdit().AsSecs(); }
    void SetAsSecs(double value) { PassThenClamp([&] { ValueEdit().SetAsSecs(value); }); }

    TOrvDurationType DurationType() const { return ValueEdit().DurationType(); }
    /// Keeps the value in days; the bounds stay numbers in the new unit.
    void SetDurationType(TOrvDurationType value) { ValueEdit().SetDurationType(value); }
    TOrvDurationType LastDurationType() const { return ValueEdit().LastDurationType(); }
    void SetLastDurationType(TOrvDurationType value) { ValueEdit().SetLastDurationType(value); }
    QChar DurationSeparator() const { return ValueEdit().DurationSeparator(); }
    void SetDurationSeparator(QChar value) { ValueEdit().SetDurationSeparator(value); }
    bool ShowDurationSeparators() const { return ValueEdit().ShowDurationSeparators(); }
    void SetShowDurationSeparators(bool value) { ValueEdit().SetShowDurationSeparators(value); }
    bool ShowUnits() const { return ValueEdit().ShowUnits(); }
    void SetShowUnits(bool value) { ValueEdit().SetShowUnits(value); }
    QString SuffixDays() const { return ValueEdit().SuffixDays(); }
    void SetSuffixDays(const QString& value) { ValueEdit().SetSuffixDays(value); }
    QString SuffixWeeks() const { return ValueEdit().SuffixWeeks(); }
    void SetSuffixWeeks(const QString& value) { ValueEdit().SetSuffixWeeks(value); }
    QString SuffixHrs() const { return ValueEdit().SuffixHrs(); }
    void SetSuffixHrs(const QString& value) { ValueEdit().SetSuffixHrs(value); }
    QString SuffixMins() const { return ValueEdit().SuffixMins(); }
    void SetSuffixMins(const QString& value) { ValueEdit().SetSuffixMins(value); }
    QString SuffixSecs() const { return ValueEdit().SuffixSecs(); }
    void SetSuffixSecs(const QString& value) { ValueEdit().SetSuffixSecs(value); }

signals:
    /// The value changed, by stepping, typing or code; typed values come clamped.
    void valueChanged(double value);

private:
    template <class Pass>
    void PassThenClamp(Pass pass)
    {
        pass();
        ClampValue();
    }
};

} // namespace orv
ORVKIT_EXPORT_END
