/*
 * Holds the calculator settings as program-wide globals and moves three of them (Radians, Memory
 * and DispFont) to and from a registry key or INI section chosen by CalcStoreKind. OpenCalcStore
 * builds a new store for each read or write, and the store is let go on return. Memory travels as
 * text: StoredFloatText writes it and StoredTextToFloat reads it back. When the standard reader
 * reports a value out of range, StoredTextToFloat falls back on the suite's own parser.
 */
#include <orvkit/calculators/OrvkitCalcSettings.h>

#include <orvkit/core/OrvkitConvert.h>
#include <orvkit/core/OrvkitFormatSettings.h>
#include <orvkit/core/OrvkitGuards.h>
#include <orvkit/framework/OrvkitIniFile.h>
#include <orvkit/framework/OrvkitPathMacros.h>
#include <orvkit/framework/OrvkitRegistry.h>
#include <orvkit/framework/OrvkitStoreCtrl.h>

#include <charconv>
#include <cmath>
#include <memory>

namespace orv {

int32_t CalcStoreKind = kCalcStoreNone;
QString CalcRegPath = QStringLiteral("\\Software\\Orvworks");
QString CalcRegSection = QStringLiteral("Defaults");
QString CalcIniFile = QStringLiteral("%AppDir%\\orvkit.ini");
QString CalcIniSection = QStringLiteral("Defaults");
bool CalcRadians = true;
Extended CalcMemory = 0;
QString CalcDispFont = QStringLiteral("Arial");
int64_t ProgCalcMemory = 0;

namespace {

const QString kRadiansKey = QStringLiteral("Radians");
const QString kMemoryKey = QStringLiteral("Memory");
const QString kDispFontKey = QStringLiteral("DispFont");

// A null store means no place is configured, and callers then do nothing.
struct TCalcStore {
    std::unique_ptr<IOrvValueStore> store;
    QString section;
};

/// The store the settings kind names, or none. The INI file's name goes through the path
/// macros: the default "%AppDir%" must not become a file of that name in the working folder.
TCalcStore OpenCalcStore()
{
    // An empty path or section counts as no store.
    if (CalcStoreKind == kCalcStoreRegistry && !CalcRegPath.isEmpty() && !CalcRegSection.isEmpty())
        return {std::make_unique<TOrvRegistry>(CalcRegPath), CalcRegSection};
    if (CalcStoreKind == kCalcStoreIniFile && !CalcIniFile.isEmpty() && !CalcIniSection.isEmpty()) {
        const QString fileName = ExpandPathMacros(CalcIniFile);
        if (fileName.isEmpty())
            return {};
        return {std::make_unique<TOrvIniFile>(fileName, false), CalcIniSection};
    }
    return {};
}

} // namespace

void ReadCalcSettings()
{
    const TCalcStore s = OpenCalcStore();
    if (!s.store)
        return;
    if (const auto text = s.store->ReadValue(s.section, kRadiansKey))
        CalcRadians = StoredTextToBool(*text, CalcRadians);
    if (const auto text = s.store->ReadValue(s.section, kMemoryKey))
        CalcMemory = StoredTextToFloat(*text, CalcMemory);
    if (const auto text = s.store->ReadValue(s.section, kDispFontKey); text && !text->trimmed().isEmpty())
        CalcDispFont = text->trimmed();
}

bool WriteCalcSettings()
{
    const TCalcStore s = OpenCalcStore();
    if (!s.store)
        return false;
    bool ok = s.store->WriteValue(s.section, kRadiansKey, CalcRadians ? QStringLiteral("1") : QStringLiteral("0"));
    // The write comes before '&& ok' so a failed earlier write never skips the later ones.
    ok = s.store->WriteValue(s.section, kMemoryKey, StoredFloatText(CalcMemory)) && ok;
    ok = s.store->WriteValue(s.section, kDispFontKey, CalcDispFont) && ok;
    return ok;
}

QString StoredFloatText(Extended value)
{
    char buffer[64];
    // Without a format, to_chars gives the shortest text that reads back to the same value.
    const auto result = std::to_chars(std::begin(buffer), std::end(buffer), value);
    return QString::fromLatin1(buffer, static_cast<qsizetype>(result.ptr - buffer));
}

Extended StoredTextToFloat(const QString& text, Extended defaultValue)
{
    QString t = text.trimmed();
    // from_chars takes no leading '+'. A lone ',' becomes '.', so "3,5" reads as 3.5, while
    // "1,000.5" keeps its comma and fails.
    if (t.startsWith(u'+'))
        t.remove(0, 1);
    if (t.contains(u',') && !t.contains(u'.'))
        t.replace(u',', u'.');
    if (t.isEmpty() || t.size() > 64)
        return defaultValue;
    const QByteArray bytes = t.toLatin1();
    Extended value = 0;
    const auto result = std::from_chars(bytes.constData(), bytes.constData() + bytes.size(), value,
                                        std::chars_format::general);
    // All of the text must be used: "1.5x" gives the default.
    if (result.ptr != bytes.constData() + bytes.size())
        return defaultValue;
    if (result.ec == std::errc::result_out_of_range) {
        // The library refuses the smallest (denormal) values; the suite's own reader takes them.
        const TOrvScopedValue<QChar> decimal(FormatSettings.DecimalSeparator, u'.');
        const TOrvScopedValue<QChar> thousand(FormatSettings.ThousandSeparator, u',');
        bool ok = false;
        try {
            ParseFloatText(t, value, ok);
        } catch (const std::exception&) {
            ok = false;
        }
        if (!ok)
            return defaultValue;
    } else if (result.ec != std::errc()) {
        return defaultValue;
    }
    // Infinity and NaN, which from_chars also accepts as text, give the default.
    return std::isfinite(value) ? value : defaultValue;
}

} // namespace orv
