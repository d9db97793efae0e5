#include <orvkit/framework/OrvkitSharedPalette.h>

#include <array>
#include <cstddef>

namespace orv {

QPalette SharedPalette(const QPalette& palette)
{
    // A few palettes are in use at a time (the application's, a panel's colour or two);
    // the oldest gives way to a new one.
    static std::array<QPalette, 8> kept;
    static size_t next = 0;
    for (const QPalette& known : kept) {
        if (known == palette) {
            QPalette shared = known;
            shared.setCurrentColorGroup(palette.currentColorGroup());
            return shared;
        }
    }
    QPalette& slot = kept[next];
    next = (next + 1) % kept.size();
    slot = palette;
    QPalette shared = slot;
    shared.setCurrentColorGroup(palette.currentColorGroup());
    return shared;
}

} // namespace orv
