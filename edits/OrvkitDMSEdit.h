#pragma once

#include <orvkit/core/OrvkitExport.h>

#include <orvkit/core/OrvkitGlobals.h>
#include <orvkit/edits/OrvkitNumEdit.h>

#include <QChar>
#include <QString>
#include <cstdint>

ORVKIT_EXPORT_BEGIN
namespace orv {

/// A single-line edit for an angle, shown in degrees, minutes and seconds or as decimal
/// degrees with the edit's own unit texts and decimal separator, and read back from any form
/// DMSTextToDegrees reads. The angle is held in degrees; the edit reports no sign, so it
/// takes no sign colours. Unit texts and a decimal separator that the text could not be read
/// back with are refused.
class TOrvDMSEdit : public TOrvDisplayedValueT<TOrvBaseEdit> {
    Q_OBJECT
    Q_PROPERTY(double AsDegrees READ AsDegrees WRITE SetAsDegrees NOTIFY valueChanged USER true)
    Q_PROPERTY(double AsMins READ AsMins WRITE SetAsMins STORED false)
    Q_PROPERTY(double AsSecs READ AsSecs WRITE SetAsSecs STORED false)
    Q_PROPERTY(QString AsDMS READ AsDMS WRITE SetAsDMS STORED false)
    Q_PROPERTY(orv::SharedEnums::TOrvDMSType DMSType READ DMSType WRITE SetDMSType)
    Q_PROPERTY(int DecimalPlaces READ DecimalPlaces WRITE SetDecimalPlaces)
    Q_PROPERTY(int DecimalPlacesFloat READ DecimalPlacesFloat WRITE SetDecimalPlacesFloat)
    Q_PROPERTY(bool TrimTrailingZeroes READ TrimTrailingZeroes WRITE SetTrimTrailingZeroes)
    Q_PROPERTY(bool LeadingZeroes READ LeadingZeroes WRITE SetLeadingZeroes)
    Q_PROPERTY(bool SpaceUnits READ SpaceUnits WRITE SetSpaceUnits)
    Q_PROPERTY(QString SuffixDegrees READ SuffixDegrees WRITE SetSuffixDegrees)
    Q_PROPERTY(QString SuffixMins READ SuffixMins WRITE SetSuffixMins)
    Q_PROPERTY(QString SuffixSecs READ SuffixSecs WRITE SetSuffixSecs)
    Q_PROPERTY(bool CustomSeparators READ CustomSeparators WRITE SetCustomSeparators)
    Q_PROPERTY(QChar CustomDecimal READ CustomDecimal WRITE SetCustomDecimal)
    Q_PROPERTY(bool FullAccuracy READ FullAccuracy WRITE SetFullAccuracy)
    Q_PROPERTY(bool BlankWhenZero READ BlankWhenZero WRITE SetBlankWhenZero)
public:
    explicit TOrvDMSEdit(QWidget* parent = nullptr);

    /// The held angle rounded to double. Writing stores it, leaves the null state and
    /// redisplays, only when it differs or the edit is null. Angles run to 1e15 degrees
    /// either way (beyond, the text would take exponent form); a value past that or not a
    /// number is ignored, and a typed one is "Angle Magnitude Too Large".
    double AsDegrees() const { return double(fDegrees); }
    void SetAsDegrees(double value);
    double AsMins() const { return double(fDegrees * 60); }
    void SetAsMins(double value) { SetAsDegrees(value * (1.0 / 60)); }
    double AsSecs() const { return double(fDegrees * 3600); }
    void SetAsSecs(double value) { SetAsDegrees(value * (1.0 / 3600)); }
    /// The text; writing it reads it as typed text is read.
    QString AsDMS() { return GetText(); }
    void SetAsDMS(const QString& value) { SetText(value); }

    /// Changing the form keeps the angle (and leaves the null state).
    TOrvDMSType DMSType() const { return fDMSType; }
    void SetDMSType(TOrvDMSType value);
    /// Decimals of the last part in ddDMS (seconds) and ddDM (minutes).
    uint8_t DecimalPlaces() const { return fDecimalPlaces; }
    void SetDecimalPlaces(int value);
    /// Decimals of the angle in ddFloat and ddD.
    uint8_t DecimalPlacesFloat() const { return fDecimalPlacesFloat; }
    void SetDecimalPlacesFloat(int value);
    bool TrimTrailingZeroes() const { return fTrimTrailingZeroes; }
    void SetTrimTrailingZeroes(bool value) { Update(fTrimTrailingZeroes, value); }
    bool LeadingZeroes() const { return fLeadingZeroes; }
    void SetLeadingZeroes(bool value) { Update(fLeadingZeroes, value); }
    /// One space between the parts. A part without a unit text is followed by a space in
    /// any case, so that the parts read back apart.
    bool SpaceUnits() const { return fSpaceUnits; }
    void SetSpaceUnits(bool value) { Update(fSpaceUnits, value); }
    /// The unit texts. A text with a character of a number in it (a digit, a sign or a
    /// separator) is refused: the text could not be read back.
    const QString& SuffixDegrees() const { return fSuffixDegrees; }
    void SetSuffixDegrees(const QString& value) { SetSuffix(fSuffixDegrees, value); }
    const QString& SuffixMins() const { return fSuffixMins; }
    void SetSuffixMins(const QString& value) { SetSuffix(fSuffixMins, value); }
    const QString& SuffixSecs() const { return fSuffixSecs; }
    void SetSuffixSecs(const QString& value) { SetSuffix(fSuffixSecs, value); }
    /// Whether a unit text belongs in a stored layout: only when it differs from the
    /// string table's. (Qt 6 properties cannot make STORED depend on a value.)
    bool StoreSuffixDegrees() const { return fSuffixDegrees != fDefaultSuffixes[0]; }
    bool StoreSuffixMins() const { return fSuffixMins != fDefaultSuffixes[1]; }
    bool StoreSuffixSecs() const { return fSuffixSecs != fDefaultSuffixes[2]; }
    /// CustomDecimal instead of the locale's decimal separator.
    bool CustomSeparators() const { return fCustomSeparators; }
    void SetCustomSeparators(bool value) { Update(fCustomSeparators, value); }
    /// Refused: a digit, a letter, a space, a sign, a bracket, a part separator (/ :), a
    /// unit mark, or a character of a unit text.
    QChar CustomDecimal() const { return fCustomDecimal; }
    void SetCustomDecimal(QChar value);
    bool StoreCustomDecimal() const { return fCustomSeparators; }
    /// Keeps the held angle while the text shows it unchanged; switching it off reads the
    /// text at once.
    bool FullAccuracy() const { return fFullAccuracy; }
    void SetFullAccuracy(bool value);

    /// Each moves the held angle and redisplays, leaving the null state as it is; a result
    /// beyond 1e15 degrees is ignored.
    void AddDegrees(Extended value);
    void AddMinutes(Extended value) { AddDegrees(value / 60); }
    void AddSeconds(Extended value) { AddDegrees(value / 3600); }

signals:
    /// AsDegrees changed, by typing or by code (see TOrvBaseEdit).
    void valueChanged(double degrees);

protected:
    void ConvertText() override;
    void DoDisplay() override;
    int ValueSign() const override { return 0; }

private:
    class TFormatScope;
    /// The angle as text under the edit's settings; empty for a blank zero.
    QString FormatAngle(Extended degrees) const;
    /// A text read under the edit's settings; raises as DMSTextToDegrees does, and "Angle
    /// Magnitude Too Large" for an angle beyond 1e15 degrees.
    Extended ReadAngle(const QString& text) const;
    bool BlanksZero() const { return EffectiveBlanks().BlankWhenZero; }
    bool ValidSuffix(const QString& value) const;
    void SetSuffix(QString& field, const QString& value);
    template <typename T>
    void Update(T& field, const T& value)
    {
        if (AssignChanged(field, value))
            DoDisplay();
    }

    Extended fDegrees = 0;
    TOrvDMSType fDMSType = ddDMS;
    uint8_t fDecimalPlaces = 2;
    uint8_t fDecimalPlacesFloat = 2;
    bool fTrimTrailingZeroes = false;
    bool fLeadingZeroes = false;
    bool fSpaceUnits = true;
    QString fDefaultSuffixes[3];
    QString fSuffixDegrees;
    QString fSuffixMins;
    QString fSuffixSecs;
    bool fCustomSeparators = false;
    QChar fCustomDecimal;
    bool fFullAccuracy = false;
};

} // namespace orv
ORVKIT_EXPORT_END
