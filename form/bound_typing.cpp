/*
 * Turns the text that a key, a paste or a drop brings into what a bound field takes, in one pass
 * over its characters: unwanted ones go first, by table, then the blanks at both ends.
 */
#include "form/bound_typing.h"

#include "runtime/characters.h"

#include <algorithm>
#include <array>
#include <utility>
#include <vector>

namespace vornalit {

namespace {

using CodeRange = std::pair<char32_t, char32_t>;

// Unicode's format characters (category Cf), and the line and paragraph separators.
constexpr std::array kDropped = {
    CodeRange{0x000A, 0x000A},   CodeRange{0x000D, 0x000D},   CodeRange{0x00AD, 0x00AD},   CodeRange{0x0600, 0x0605},
    CodeRange{0x061C, 0x061C},   CodeRange{0x06DD, 0x06DD},   CodeRange{0x070F, 0x070F},   CodeRange{0x0890, 0x0891},
    CodeRange{0x08E2, 0x08E2},   CodeRange{0x180E, 0x180E},   CodeRange{0x200B, 0x200F},   CodeRange{0x2028, 0x202E},
    CodeRange{0x2060, 0x2064},   CodeRange{0x2066, 0x206F},   CodeRange{0xFEFF, 0xFEFF},   CodeRange{0xFFF9, 0xFFFB},
    CodeRange{0x110BD, 0x110BD}, CodeRange{0x110CD, 0x110CD}, CodeRange{0x13430, 0x1343F}, CodeRange{0x1BCA0, 0x1BCA3},
    CodeRange{0x1D173, 0x1D17A}, CodeRange{0xE0001, 0xE0001}, CodeRange{0xE0020, 0xE007F},
};

// Unicode's white space.
constexpr std::array kBlanks = {
    CodeRange{0x0009, 0x000D}, CodeRange{0x0020, 0x0020}, CodeRange{0x0085, 0x0085}, CodeRange{0x00A0, 0x00A0},
    CodeRange{0x1680, 0x1680}, CodeRange{0x2000, 0x200A}, CodeRange{0x2028, 0x2029}, CodeRange{0x202F, 0x202F},
    CodeRange{0x205F, 0x205F}, CodeRange{0x3000, 0x3000},
};

// Both ends of a range count as inside it, so a single character is a range with equal ends.
template <std::size_t N>
bool isIn(const std::array<CodeRange, N>& ranges, char32_t code)
{
    return std::any_of(ranges.begin(), ranges.end(),
                       [code](CodeRange range) { return range.first <= code && code <= range.second; });
}

}  // namespace

std::string cleanedInsert(std::string_view inserted)
{
    std::vector<Character> kept = characters(inserted);
    // Counted before anything is dropped: a direction mark and a blank pasted together are two
    // characters, so the blank left over is still trimmed. A blank typed alone stays.
    const bool several = kept.size() > 1;
    // This comes before the trimming, since a mark after the last blank would otherwise shield it:
    // "50", a blank and a mark become "50".
    std::erase_if(kept, [](const Character& character) { return isIn(kDropped, character.code); });
    auto first = kept.begin();
    auto last = kept.end();
    if (several) {
        const auto isBlank = [](const Character& character) { return isIn(kBlanks, character.code); };
        first = std::find_if_not(first, last, isBlank);
        // With nothing but blanks, first already equals last, so the loop stops at once and the
        // result is empty.
        while (last != first && isBlank(*(last - 1))) {
            --last;
        }
    }
    std::string cleaned;
    for (auto character = first; character != last; ++character) {
        cleaned += character->bytes;
    }
    return cleaned;
}

}  // namespace vornalit
