#pragma once

#include <orvkit/core/OrvkitExport.h>

#include <array>
#include <string_view>

ORVKIT_EXPORT_BEGIN
namespace orv {

/// A set of ASCII key codes made at compile time. The engines ask several times per key
/// whether a code is one of a few; a table answers with one load instead of a walk.
class TOrvCodeSet {
public:
    constexpr TOrvCodeSet() = default;
    constexpr explicit TOrvCodeSet(std::u16string_view codes)
    {
        for (const char16_t c : codes)
            Add(c);
    }

    /// Codes beyond ASCII are no key codes and stay outside.
    constexpr void Add(char16_t code)
    {
        if (code < fMembers.size())
            fMembers[code] = true;
    }
    constexpr bool Contains(char16_t code) const { return code < fMembers.size() && fMembers[code]; }

private:
    std::array<bool, 128> fMembers{};
};

} // namespace orv
ORVKIT_EXPORT_END
