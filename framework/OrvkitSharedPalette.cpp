#include <orvkit/framework/OrvkitSharedPalette.h>

#include <QCoreApplication>
#include <algorithm>
#include <array>
#include <cstddef>
#include <optional>

namespace orv {

namespace {

/// Palettes made from others, kept by the colours of the one each was made from; the oldest
/// gives way to a new one. Emptied with the application, as a palette may hold pixmaps.
template <size_t N>
class TKeptPalettes {
public:
    template <typename Make>
    QPalette For(const QPalette& source, Make make)
    {
        auto found = std::find_if(fKept.begin(), fKept.end(),
                                  [&source](const std::optional<TPair>& k) { return k && k->source == source; });
        if (found == fKept.end()) {
            if (!fEmptiedAtExit) {
                fEmptiedAtExit = true;
                qAddPostRoutine([] { Instance().fKept.fill(std::nullopt); });
            }
            found = fKept.begin() + fNext;
            fNext = (fNext + 1) % N;
            found->emplace(TPair{source, make(source)});
        }
        QPalette result = (*found)->made;
        result.setCurrentColorGroup(source.currentColorGroup());
        return result;
    }
    static TKeptPalettes& Instance();

private:
    struct TPair {
        QPalette source;
        QPalette made;
    };
    std::array<std::optional<TPair>, N> fKept;
    size_t fNext = 0;
    bool fEmptiedAtExit = false;
};

// A few palettes are in use at a time (the application's, a panel's colour or two).
using TShared = TKeptPalettes<8>;
// A form's edits mostly share their colours (each still holds a palette of its own).
using TWithoutBase = TKeptPalettes<4>;

template <>
TShared& TShared::Instance()
{
    static TShared kept;
    return kept;
}

template <>
TWithoutBase& TWithoutBase::Instance()
{
    static TWithoutBase kept;
    return kept;
}

} // namespace

QPalette SharedPalette(const QPalette& palette)
{
    return TShared::Instance().For(palette, [](const QPalette& source) { return source; });
}

QPalette PaletteWithoutBase(const QPalette& palette)
{
    return TWithoutBase::Instance().For(palette, [](QPalette source) {
        source.setBrush(QPalette::Base, Qt::NoBrush);
        return source;
    });
}

} // namespace orv
