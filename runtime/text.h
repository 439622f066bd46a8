#pragma once

#include <string_view>

namespace vornalit {

// A text that the program shows: its Bulgarian original and the place where it appears, which
// together find its translation in a language's catalogue.
struct Text {
    std::string_view context;  // empty for a text that stays as it is in every language
    std::string_view original;

    bool empty() const noexcept { return original.empty(); }
    friend bool operator==(const Text&, const Text&) = default;
};

// Marks a text for translation: the template of the catalogues is extracted from these calls
// (xgettext's keyword "translatable:1c,2"), so both arguments are written as string literals.
constexpr Text translatable(std::string_view context, std::string_view original)
{
    return {context, original};
}

// A text that no language translates: a number, a blank row.
constexpr Text verbatim(std::string_view text)
{
    return {{}, text};
}

}  // namespace vornalit
