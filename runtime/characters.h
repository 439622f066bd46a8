#pragma once

#include <string_view>
#include <vector>

namespace vornalit {

// One character of a UTF-8 text: its code and its bytes. A byte that starts no well-formed
// character (a stray continuation, an overlong or surrogate form, a cut sequence) stands alone,
// not well-formed, its code the byte's.
struct Character {
    char32_t code;
    std::string_view bytes;
    bool wellFormed;
};

std::vector<Character> characters(std::string_view text);

}  // namespace vornalit
