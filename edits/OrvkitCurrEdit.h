#pragma once

#include <orvkit/core/OrvkitExport.h>

#include <orvkit/core/OrvkitCurrency.h>
#include <orvkit/core/OrvkitExceptions.h>
#include <orvkit/core/OrvkitMath.h>
#include <orvkit/edits/OrvkitCurrEditRules.h>
#include <orvkit/edits/OrvkitNumEdit.h>

#include <cstdint>
#include <exception>

ORVKIT_EXPORT_BEGIN
namespace orv {

/// The message of a decimal count above `maximum`: "Cannot have more than 2 Decimal Places".
QString TooManyDecimalsMessage(int maximum);

/// What the currency edits share: a float amount kept together with the typed money value
/// of the class, a scale, the symbol and formats, separators and bounds. The float and the
/// typed value are converted first and stored together, so an amount the typed value cannot
/// hold (EConvertError "Invalid Value") leaves both as they were. Every display, reading
/// and bound message runs with the edit's format settings and separators in force.
class TOrvBaseCurrEdit : public TOrvDisplayedValueT<TOrvBaseEdit> {
    Q_OBJECT
    // Reading through Qt never raises: a text that does not convert reads as the held amount.
    Q_PROPERTY(double AsFloat READ PeekAsFloat WRITE WriteAsFloat NOTIFY valueChanged USER true)
    Q_PROPERTY(double Scale READ Scale WRITE WriteScale)
    Q_PROPERTY(bool FullAccuracy READ FullAccuracy WRITE WriteFullAccuracy)
    Q_PROPERTY(orv::CurrencyEnums::TOrvCurrencyFormatType FormatType READ FormatType WRITE SetFormatType)
    Q_PROPERTY(QString CurrencyStr READ CurrencyStr WRITE SetCurrencyStr)
    Q_PROPERTY(orv::CurrencyEnums::TCurrencyFormatType CurrencyFormat READ CurrencyFormat WRITE SetCurrencyFormat)
    Q_PROPERTY(orv::CurrencyEnums::TNegativeFormatType NegativeFormat READ NegativeFormat WRITE SetNegativeFormat)
    Q_PROPERTY(int DecimalPlaces READ DecimalPlaces WRITE SetDecimalPlaces)
    Q_PROPERTY(orv::NumEditEnums::TOrvSeparatorStyle ThousandSeparators READ ThousandSeparators WRITE SetThousandSeparators)
    Q_PROPERTY(bool ShowThousandSeparators READ ShowThousandSeparators WRITE SetShowThousandSeparators STORED false)
    Q_PROPERTY(bool CustomSeparators READ CustomSeparators WRITE SetCustomSeparators)
    Q_PROPERTY(QChar CustomThousands READ CustomThousands WRITE SetCustomThousands)
    Q_PROPERTY(QChar CustomDecimal READ CustomDecimal WRITE SetCustomDecimal)
    Q_PROPERTY(bool BlankWhenZero READ BlankWhenZero WRITE SetBlankWhenZero)
    Q_PROPERTY(double BoundLower READ BoundLower WRITE WriteBoundLower)
    Q_PROPERTY(double BoundUpper READ BoundUpper WRITE WriteBoundUpper)
    Q_PROPERTY(bool BoundsEnabled READ BoundsEnabled WRITE SetBoundsEnabled)
public:
    explicit TOrvBaseCurrEdit(QWidget* parent = nullptr);

    /// The amount; reading converts the text first. Setting converts to the typed value
    /// (raising EConvertError when it does not fit), stores both and redisplays, only when
    /// it differs or the edit is null.
    Extended AsFloat();
    void SetAsFloat(Extended value);
    /// The text shows value / Scale. Setting takes the magnitude; zero, an infinity or
    /// NaN is ignored. A scale under which the amount would show as more than the typed
    /// value holds raises EConvertError "Invalid Value" and is not taken: that text could
    /// not be read back.
    Extended Scale() const { return fScale; }
    void SetScale(Extended value);
    /// Keeps the amount while its text is unchanged; off re-reads the text.
    bool FullAccuracy() const { return fFullAccuracy; }
    void SetFullAccuracy(bool value);

    /// Changing it reloads the symbol and both formats from the system's and redisplays.
    TOrvCurrencyFormatType FormatType() const { return fFormatType; }
    void SetFormatType(TOrvCurrencyFormatType value);
    /// Changeable only with ecfCustom; trimmed. A symbol with a digit, sign, bracket or
    /// separator in it is refused: no amount could be read back beside it.
    const QString& CurrencyStr() const { return fCurrencyStr; }
    void SetCurrencyStr(const QString& value);
    TCurrencyFormatType CurrencyFormat() const { return fCurrencyFormat; }
    void SetCurrencyFormat(TCurrencyFormatType value);
    TNegativeFormatType NegativeFormat() const { return fNegativeFormat; }
    void SetNegativeFormat(TNegativeFormatType value);
    /// At most MaxDecimals(); more shows "Cannot have more than n Decimal Places" and keeps
    /// the old count.
    uint8_t DecimalPlaces() const { return fDecimalPlaces; }
    void SetDecimalPlaces(int value);
    virtual uint8_t MaxDecimals() const = 0;
    /// Western grouping only.
    TOrvSeparatorStyle ThousandSeparators() const { return fThousandSeparators; }
    void SetThousandSeparators(TOrvSeparatorStyle value);
    bool ShowThousandSeparators() const { return fThousandSeparators != essNone; }
    void SetShowThousandSeparators(bool value) { SetThousandSeparators(value ? essExit : essNone); }
    bool CustomSeparators() const { return fCustomSeparators; }
    void SetCustomSeparators(bool value);
    QChar CustomThousands() const { return fCustomThousands; }
    void SetCustomThousands(QChar value);
    QChar CustomDecimal() const { return fCustomDecimal; }
    void SetCustomDecimal(QChar value);
    void SetBlankWhenZero(bool value) override;
    /// Puts the text in as typing would: a text that does not convert stays shown with the
    /// amount as it was, and leaving the edit reports it.
    void SetText(const QString& value) override;
    /// Compared in the typed unit; a bound the typed value cannot hold raises
    /// EConvertError and keeps the old one.
    Extended BoundLower() const { return fBoundLower; }
    void SetBoundLower(Extended value);
    Extended BoundUpper() const { return fBoundUpper; }
    void SetBoundUpper(Extended value);

    /// The writes of the Qt properties: a failure is reported as a warning and changes nothing.
    double PeekAsFloat();
    void WriteAsFloat(double value);
    void WriteScale(double value);
    void WriteFullAccuracy(bool value);
    void WriteBoundLower(double value);
    void WriteBoundUpper(double value);

    /// Replaces the reading of the text (the symbol already cut out), when assigned.
    TOrvConvertFloatEvent OnConvert;
    /// Reads, when assigned, only the texts that are no amount in the edit's own format
    /// (the symbol already cut out), such as expressions; an amount still reads exactly
    /// into the typed value. OnConvert, when assigned, takes precedence.
    TOrvConvertFloatEvent OnConvertOther;

signals:
    /// The amount changed, by typing or by code (see TOrvBaseEdit).
    void valueChanged(double value);

protected:
    /// Converts the amount to the typed value, raising before anything is stored, then
    /// stores both. An amount that would show (value / Scale) as more than the typed
    /// value holds is refused the same way.
    virtual void StoreAmounts(Extended value) = 0;
    /// Raises EConvertError "Invalid Value" when the typed value cannot hold `shown`.
    virtual void CheckShownAmount(Extended shown) const = 0;
    /// The same for `value` shown under the scale in force.
    void CheckShowable(Extended value) const { CheckShownAmount(value / fScale); }
    /// Reads a number text (see CurrencyNumberText) exactly into the typed value and stores
    /// it with its float; with `keepShown`, an amount that shows as the held one keeps it.
    virtual void StoreTypedText(const QString& number, bool keepShown) = 0;
    /// The same for a bound.
    virtual void StoreTypedBound(bool upper, Extended value) = 0;
    virtual TOrvBoundsValidationtype CheckTypedBounds() const = 0;
    /// The exact texts of the typed value and of a bound, in the settings in force.
    virtual QString TypedText(uint8_t decimals) const = 0;
    virtual QString TypedBoundText(bool upper, uint8_t decimals) const = 0;

    Extended Value() const { return fValue; }
    void SetValueField(Extended value) { fValue = value; }
    /// Runs a write from Qt, reporting a failure as a warning.
    template <typename F>
    void Guarded(F&& write)
    {
        try {
            write();
        } catch (const std::exception& e) {
            ReportWriteFailure(e);
        }
    }

    QChar ThousandsChar() const { return fCustomSeparators ? fCustomThousands : FormatSettings.ThousandSeparator; }
    QChar DecimalChar() const { return fCustomSeparators ? fCustomDecimal : FormatSettings.DecimalSeparator; }
    TOrvSeparatorScope Separators() const { return TOrvSeparatorScope(fCustomSeparators, fCustomThousands, fCustomDecimal); }
    TOrvCurrencyFormat CurrentFormat() const;

    int ValueSign() const override { return FloatSign(fValue); }
    void DoDisplay() override;
    void ConvertText() override;
    void ValidateBounds() override;
    void KeyDown(uint16_t& key, TShiftState shift) override;
    void KeyPress(QChar& key) override;
    void KeyUp(uint16_t& key, TShiftState shift) override;
    void DoEnter() override;

private:
    QString DisplayText();
    /// The amount of the scaled display text, `shown` with `decimals`.
    QString ScaledText(Extended shown, uint8_t decimals) const;
    /// The decimal separator typed: decided first, the selection deleted only when it is taken.
    void DecimalKey(QChar& key);
    void RegroupText();
    void ReportWriteFailure(const std::exception& e) const;

    Extended fValue = 0;
    Extended fScale = 1;
    bool fFullAccuracy = false;
    TOrvCurrencyFormatType fFormatType = ecfFloat;
    QString fCurrencyStr;
    TCurrencyFormatType fCurrencyFormat = cftSymVal;
    TNegativeFormatType fNegativeFormat = nftFront;
    uint8_t fDecimalPlaces = 2;
    TOrvSeparatorStyle fThousandSeparators = essNone;
    bool fCustomSeparators = false;
    QChar fCustomThousands;
    QChar fCustomDecimal;
    Extended fBoundLower = 0;
    Extended fBoundUpper = 0;
    QString fHeldText;
};

/// One money type as a currency edit holds it.
struct TOrvCentsMoney {
    using TMoney = TOrvCurrency;
    static constexpr uint8_t kDecimals = 2;
    static TMoney FromFloat(Extended x) { return FloatToCents(x); }
    static TMoney FromCount(int64_t n);
    static Extended ToFloat(TMoney n) { return CentsToFloat(n); }
    static QString Text(TMoney n, uint8_t decimals) { return CentsToCurrencyText(n, decimals); }
};
/// Money in millionths of a unit (TOrvLongCurrency), for amounts such as exchange rates.
struct TOrvMillionthsMoney {
    using TMoney = TOrvLongCurrency;
    static constexpr uint8_t kDecimals = 6;
    static TMoney FromFloat(Extended x) { return FloatToLongCurrency(x); }
    static TMoney FromCount(int64_t n) { return n; }
    static Extended ToFloat(TMoney n) { return LongCurrencyToFloat(n); }
    static QString Text(TMoney n, uint8_t decimals) { return LongCurrencyToCurrencyText(n, decimals); }
};
/// Money in the host toolkit's currency type (TCurrency, four decimals).
struct TOrvHostMoney {
    using TMoney = TCurrency;
    static constexpr uint8_t kDecimals = 4;
    static TMoney FromFloat(Extended x) { return TCurrency::FromFloat(x); }
    static TMoney FromCount(int64_t n) { return TCurrency::FromRaw(n); }
    static Extended ToFloat(TMoney n) { return CurrencyToFloat(n); }
    static QString Text(TMoney n, uint8_t decimals) { return CurrencyToCurrencyText(n, decimals); }
};

/// A currency edit over one money type: the typed value and the typed bounds.
template <class Money>
class TOrvCurrValueT : public TOrvBaseCurrEdit {
public:
    using TMoney = typename Money::TMoney;

    /// The typed value; reading converts the text first. Setting stores it with its float,
    /// leaves the null state and redisplays, only when it differs or the edit is null; under
    /// a scale that would show it as more than the type holds, it raises EConvertError.
    TMoney Typed()
    {
        ConvertText();
        return fTyped;
    }
    void SetTyped(TMoney value)
    {
        if (value == fTyped && !Null())
            return;
        CheckShowable(Money::ToFloat(value));
        fTyped = value;
        SetValueField(Money::ToFloat(value));
        SetNull(false);
        DoDisplay();
    }
    /// The typed value of AsFloat / Scale; setting makes AsFloat the amount times Scale.
    /// Raises EConvertError when the amount does not fit.
    TMoney ScaledTyped()
    {
        ConvertText();
        return FloatIsZero(Scale()) ? TMoney{} : Money::FromFloat(Value() / Scale());
    }
    void SetScaledTyped(TMoney value) { SetAsFloat(Money::ToFloat(value) * Scale()); }

    /// The typed value as the Qt properties read it: a text that does not convert reads
    /// as the held value.
    TMoney PeekTyped()
    {
        Guarded([this] { ConvertText(); });
        return fTyped;
    }
    void WriteTyped(TMoney value)
    {
        Guarded([&] { SetTyped(value); });
    }
    TMoney PeekScaledTyped()
    {
        TMoney result = fTyped;
        Guarded([&] { result = ScaledTyped(); });
        return result;
    }

    uint8_t MaxDecimals() const override { return Money::kDecimals; }

protected:
    explicit TOrvCurrValueT(QWidget* parent) : TOrvBaseCurrEdit(parent) { DoDisplay(); }

    void StoreAmounts(Extended value) override
    {
        const TMoney typed = Money::FromFloat(value);
        CheckShowable(value);
        fTyped = typed;
        SetValueField(value);
    }
    void StoreTypedText(const QString& number, bool keepShown) override
    {
        const TMoney typed = ReadTyped(number);
        const uint8_t decimals = DecimalPlaces();
        if (keepShown && ReadableText(typed, decimals) == ReadableText(fTyped, decimals))
            return;
        fTyped = typed;
        SetValueField(Money::ToFloat(typed));
    }
    void CheckShownAmount(Extended shown) const override { Money::FromFloat(shown); }
    void StoreTypedBound(bool upper, Extended value) override { (upper ? fUpper : fLower) = Money::FromFloat(value); }
    TOrvBoundsValidationtype CheckTypedBounds() const override { return BoundsCheck(fTyped, fLower, fUpper); }
    QString TypedText(uint8_t decimals) const override { return ReadableText(fTyped, decimals); }
    QString TypedBoundText(bool upper, uint8_t decimals) const override
    {
        return Money::Text(upper ? fUpper : fLower, decimals);
    }

private:
    static TMoney ReadTyped(const QString& number)
    {
        return Money::FromCount(DecimalTextToCount(number, Money::kDecimals));
    }
    /// The amount with `decimals` of its decimals, or with all of them where the rounded
    /// text would pass the end of the type's range and could not be read back.
    static QString ReadableText(TMoney n, uint8_t decimals)
    {
        const QString rounded = Money::Text(n, decimals);
        if (decimals >= Money::kDecimals)
            return rounded;
        try {
            ReadTyped(CurrencyNumberText(rounded));
            return rounded;
        } catch (const EConvertError&) {
            return Money::Text(n, Money::kDecimals);
        }
    }

    TMoney fTyped{};
    TMoney fLower{};
    TMoney fUpper{};
};

/// A currency edit holding hundredths (TOrvCurrency).
class TOrvCurrEdit : public TOrvCurrValueT<TOrvCentsMoney> {
    Q_OBJECT
    Q_PROPERTY(int AsOrvCurrency READ PeekTyped WRITE WriteTyped STORED false)
    Q_PROPERTY(int AsScaledCurrency READ PeekScaledTyped WRITE WriteScaledCurrency STORED false)
public:
    explicit TOrvCurrEdit(QWidget* parent = nullptr) : TOrvCurrValueT(parent) {}

    TOrvCurrency AsOrvCurrency() { return Typed(); }
    void SetAsOrvCurrency(TOrvCurrency value) { SetTyped(value); }
    TOrvCurrency AsScaledCurrency() { return ScaledTyped(); }
    void SetAsScaledCurrency(TOrvCurrency value) { SetScaledTyped(value); }
    void WriteScaledCurrency(int value) { Guarded([&] { SetScaledTyped(value); }); }
};

/// A currency edit holding millionths (TOrvLongCurrency).
class TOrvLongCurrEdit : public TOrvCurrValueT<TOrvMillionthsMoney> {
    Q_OBJECT
    Q_PROPERTY(qint64 AsOrvLongCurrency READ PeekTyped WRITE WriteTyped STORED false)
    Q_PROPERTY(qint64 AsScaledCurrency READ PeekScaledTyped WRITE WriteScaledCurrency STORED false)
public:
    explicit TOrvLongCurrEdit(QWidget* parent = nullptr) : TOrvCurrValueT(parent) {}

    TOrvLongCurrency AsOrvLongCurrency() { return Typed(); }
    void SetAsOrvLongCurrency(TOrvLongCurrency value) { SetTyped(value); }
    TOrvLongCurrency AsScaledCurrency() { return ScaledTyped(); }
    void SetAsScaledCurrency(TOrvLongCurrency value) { SetScaledTyped(value); }
    void WriteScaledCurrency(qint64 value) { Guarded([&] { SetScaledTyped(value); }); }
};

/// A currency edit holding the host's currency (ten-thousandths). The Qt properties
/// AsCurrency and AsScaledCurrency give the count of ten-thousandths.
class TOrvCurrencyEdit : public TOrvCurrValueT<TOrvHostMoney> {
    Q_OBJECT
    Q_PROPERTY(qint64 AsCurrency READ PeekCurrencyRaw WRITE WriteCurrencyRaw STORED false)
    Q_PROPERTY(qint64 AsScaledCurrency READ PeekScaledRaw WRITE WriteScaledRaw STORED false)
public:
    explicit TOrvCurrencyEdit(QWidget* parent = nullptr) : TOrvCurrValueT(parent) {}

    TCurrency AsCurrency() { return Typed(); }
    void SetAsCurrency(TCurrency value) { SetTyped(value); }
    TCurrency AsScaledCurrency() { return ScaledTyped(); }
    void SetAsScaledCurrency(TCurrency value) { SetScaledTyped(value); }

    qint64 PeekCurrencyRaw() { return PeekTyped().Raw; }
    void WriteCurrencyRaw(qint64 value) { WriteTyped(TCurrency::FromRaw(value)); }
    qint64 PeekScaledRaw() { return PeekScaledTyped().Raw; }
    void WriteScaledRaw(qint64 value) { Guarded([&] { SetScaledTyped(TCurrency::FromRaw(value)); }); }
};

/// The symbol and formats of the currency edit a control owns (Owner::ValueEdit()), read
/// and written there: one list for the controls built around a currency edit.
template <class Owner>
class TOrvCurrencyFormatsOfT {
public:
    TOrvCurrencyFormatType FormatType() const { return CurrencyEdit().FormatType(); }
    void SetFormatType(TOrvCurrencyFormatType value) { CurrencyEdit().SetFormatType(value); }
    QString CurrencyStr() const { return CurrencyEdit().CurrencyStr(); }
    void SetCurrencyStr(const QString& value) { CurrencyEdit().SetCurrencyStr(value); }
    /// Whether the symbol and formats belong in a stored layout: only with ecfCustom.
    bool StoreCurrencyFormats() const { return FormatType() == ecfCustom; }
    TCurrencyFormatType CurrencyFormat() const { return CurrencyEdit().CurrencyFormat(); }
    void SetCurrencyFormat(TCurrencyFormatType value) { CurrencyEdit().SetCurrencyFormat(value); }
    TNegativeFormatType NegativeFormat() const { return CurrencyEdit().NegativeFormat(); }
    void SetNegativeFormat(TNegativeFormatType value) { CurrencyEdit().SetNegativeFormat(value); }

private:
    auto& CurrencyEdit() const { return static_cast<const Owner*>(this)->ValueEdit(); }
};

} // namespace orv
ORVKIT_EXPORT_END
