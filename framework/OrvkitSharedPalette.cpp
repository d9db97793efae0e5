#include <orvkit/framework/OrvkitSharedPalette.h>

#include <algorithm>
#include <array>
#include <cstddef>

namespace orv {

QPalette SharedPalette(const QPalette& palette)
{
    // A few palettes are in use at a time (the application's, a panel's colour or two);
    // the oldest gives way to a new one.
    static std::array<QPalette, 8> kept;
    static size_t next = 0;
    auto known = std::find(kept.begin(), kept.end(), palette);
    if (known == kept.end()) {
        known = kept.begin() + next;
        next = (next + 1) % kept.size();
        *known = palette;
    }
    QPalette shared = *known;
    shared.setCurrentColorGroup(palette.currentColorGroup());
    return shared;
}

} // namespace orv
