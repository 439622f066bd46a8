/*
 * Splits UTF-8 text in one pass: leadOf gives a lead byte's length and second-byte range, and
 * characters checks the following bytes against them. A malformed sequence uses up one byte, so
 * the pieces together cover the whole text. They are views into that text, which must outlive
 * them.
 */
#include "runtime/characters.h"

#include <cstdint>

namespace vornalit {

namespace {

// The length of the sequence that the lead byte starts, and the least and greatest second byte
// that a well-formed one has there (RFC 3629's table); 0 for a byte that starts none.
struct Lead {
    std::size_t length;
    std::uint8_t lowest;
    std::uint8_t highest;
};

Lead leadOf(std::uint8_t byte)
{
    if (byte < 0x80) {
        return {1, 0, 0};
    }
    // C0 and C1 could start only overlong forms, so they get length 0.
    if (byte >= 0xC2 && byte <= 0xDF) {
        return {2, 0x80, 0xBF};
    }
    // After E0 a second byte below A0 would be overlong; after ED one above 9F would be a
    // surrogate.
    if (byte >= 0xE0 && byte <= 0xEF) {
        return {3, byte == 0xE0 ? std::uint8_t{0xA0} : std::uint8_t{0x80},
                byte == 0xED ? std::uint8_t{0x9F} : std::uint8_t{0xBF}};
    }
    if (byte >= 0xF0 && byte <= 0xF4) {
        return {4, byte == 0xF0 ? std::uint8_t{0x90} : std::uint8_t{0x80},
                byte == 0xF4 ? std::uint8_t{0x8F} : std::uint8_t{0xBF}};
    }
    return {0, 0, 0};
}

}  // namespace

std::vector<Character> characters(std::string_view text)
{
    std::vector<Character> found;
    for (std::size_t at = 0; at < text.size();) {
        const auto byte = static_cast<std::uint8_t>(text[at]);
        const Lead lead = leadOf(byte);
        bool wellFormed = lead.length > 0 && at + lead.length <= text.size();
        // The mask keeps the lead's payload bits, 0x0F for length 3: E2 82 AC builds 0x2, 0x82,
        // 0x20AC.
        char32_t code = lead.length <= 1 ? byte : byte & (0x7FU >> lead.length);
        for (std::size_t next = 1; wellFormed && next < lead.length; ++next) {
            const auto continuation = static_cast<std::uint8_t>(text[at + next]);
            const std::uint8_t lowest = next == 1 ? lead.lowest : std::uint8_t{0x80};
            const std::uint8_t highest = next == 1 ? lead.highest : std::uint8_t{0xBF};
            wellFormed = continuation >= lowest && continuation <= highest;
            code = code << 6U | (continuation & 0x3FU);
        }
        const std::size_t taken = wellFormed ? lead.length : 1;
        found.push_back({wellFormed ? code : byte, text.substr(at, taken), wellFormed});
        at += taken;
    }
    return found;
}

}  // namespace vornalit
