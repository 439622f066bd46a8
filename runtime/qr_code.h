#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

namespace vornalit {

// The four levels of error correction, in the standard's order: about 7, 15, 25 and 30 % of the
// code may be lost and still read.
enum class QrCorrection : std::uint8_t { Low, Medium, Quartile, High };

// A QR code (ISO/IEC 18004, model 2) of a text's bytes: the smallest version that holds them at the
// level asked, in byte mode, with the mask that the standard's penalty rules choose.
class QrCode {
public:
    // Raises the runtime's Overflow where the bytes are more than version 40 holds at that level.
    QrCode(std::string_view bytes, QrCorrection correction);

    int side() const noexcept;                                  // in modules, without the quiet zone: 21 to 177
    bool dark(int x, int y) const noexcept;                     // x the column, y the row, from the top left
    const std::vector<std::uint8_t>& modules() const noexcept;  // row by row, 1 for dark

private:
    int side_ = 0;
    std::vector<std::uint8_t> modules_;
};

}  // namespace vornalit
