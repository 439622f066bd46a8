// For the reader test: at the level named, for every version, the longest text that the version
// holds, written as a plain PBM picture (three pixels a module, with the quiet zone) named
// LEVEL-VERSION.pbm, and the text in LEVEL-VERSION.txt.
//
//     qr_code_pictures L|M|Q|H FOLDER
#include "runtime/error.h"
#include "runtime/qr_code.h"

#include <fstream>
#include <string>
#include <string_view>

using namespace vornalit;

namespace {

constexpr int kQuietZone = 4;
constexpr int kScale = 3;
constexpr std::string_view kLetters = "https://school.example/vornalit.html?kind=outside&lower=-12,5&upper=40&seed=";

std::string textOf(int length)
{
    std::string text;
    for (int i = 0; i < length; ++i) {
        text += kLetters[static_cast<std::size_t>(i) % kLetters.size()];
    }
    return text;
}

// Whether the text of that length fits a code of that side or a smaller one.
bool fits(int length, QrCorrection level, int side)
{
    try {
        return QrCode(textOf(length), level).side() <= side;
    } catch (const RuntimeError&) {
        return false;  // more than the largest version holds
    }
}

void write(const std::string& stem, const std::string& text, QrCorrection level)
{
    const QrCode code(text, level);
    const int pixels = (code.side() + 2 * kQuietZone) * kScale;
    std::ofstream picture(stem + ".pbm");
    picture << "P1\n" << pixels << ' ' << pixels << '\n';
    for (int row = 0; row < pixels; ++row) {
        for (int column = 0; column < pixels; ++column) {
            const int x = column / kScale - kQuietZone;
            const int y = row / kScale - kQuietZone;
            const bool inside = x >= 0 && y >= 0 && x < code.side() && y < code.side();
            picture << (inside && code.dark(x, y) ? '1' : '0');
        }
        picture << '\n';
    }
    std::ofstream(stem + ".txt") << text;
}

}  // namespace

int main(int argc, char** argv)
{
    if (argc != 3) {
        return 2;
    }
    const std::string_view name = argv[1];
    const auto level = static_cast<QrCorrection>(std::string_view("LMQH").find(name));
    constexpr int kLargestSide = 177;
    constexpr int kBeyondEveryVersion = 4096;
    int longest = 0;
    for (int side = 21; side <= kLargestSide; side += 4) {
        // The longest text of each side, found by halving: a longer text never takes a smaller side.
        int beyond = kBeyondEveryVersion;
        while (beyond - longest > 1) {
            const int middle = (longest + beyond) / 2;
            (fits(middle, level, side) ? longest : beyond) = middle;
        }
        write(std::string(argv[2]) + "/" + std::string(name) + "-" + std::to_string((side - 17) / 4), textOf(longest),
              level);
    }
    return 0;
}
