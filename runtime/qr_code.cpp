#include "runtime/qr_code.h"

#include "runtime/error.h"

#include <algorithm>
#include <array>
#include <cstdlib>
#include <limits>
#include <utility>

namespace vornalit {

namespace {

constexpr int kVersions = 40;
constexpr int kMasks = 8;

// The standard's tables by level (L, M, Q, H) and version (1 to 40; 0 stands for none): the
// correction codewords of each block, and the number of blocks.
constexpr std::array<std::array<std::uint8_t, kVersions + 1>, 4> kCorrectionPerBlock{{
    {0,  7,  10, 15, 20, 26, 18, 20, 24, 30, 18, 20, 24, 26, 30, 22, 24, 28, 30, 28, 28,
     28, 28, 30, 30, 26, 28, 30, 30, 30, 30, 30, 30, 30, 30, 30, 30, 30, 30, 30, 30},
    {0,  10, 16, 26, 18, 24, 16, 18, 22, 22, 26, 30, 22, 22, 24, 24, 28, 28, 26, 26, 26,
     26, 28, 28, 28, 28, 28, 28, 28, 28, 28, 28, 28, 28, 28, 28, 28, 28, 28, 28, 28},
    {0,  13, 22, 18, 26, 18, 24, 18, 22, 20, 24, 28, 26, 24, 20, 30, 24, 28, 28, 26, 30,
     28, 30, 30, 30, 30, 28, 30, 30, 30, 30, 30, 30, 30, 30, 30, 30, 30, 30, 30, 30},
    {0,  17, 28, 22, 16, 22, 28, 26, 26, 24, 28, 24, 28, 22, 24, 24, 30, 28, 28, 26, 28,
     30, 24, 30, 30, 30, 30, 30, 30, 30, 30, 30, 30, 30, 30, 30, 30, 30, 30, 30, 30},
}};
constexpr std::array<std::array<std::uint8_t, kVersions + 1>, 4> kBlocks{{
    {0, 1, 1, 1,  1,  1,  2,  2,  2,  2,  4,  4,  4,  4,  4,  6,  6,  6,  6,  7, 8,
     8, 9, 9, 10, 12, 12, 12, 13, 14, 15, 16, 17, 18, 19, 19, 20, 21, 22, 24, 25},
    {0,  1,  1,  1,  2,  2,  4,  4,  4,  5,  5,  5,  8,  9,  9,  10, 10, 11, 13, 14, 16,
     17, 17, 18, 20, 21, 23, 25, 26, 28, 29, 31, 33, 35, 37, 38, 40, 43, 45, 47, 49},
    {0,  1,  1,  2,  2,  4,  4,  6,  6,  8,  8,  8,  10, 12, 16, 12, 17, 16, 18, 21, 20,
     23, 23, 25, 27, 29, 34, 34, 35, 38, 40, 43, 45, 48, 51, 53, 56, 59, 62, 65, 68},
    {0,  1,  1,  2,  4,  4,  4,  5,  6,  8,  8,  11, 11, 16, 16, 18, 16, 19, 21, 25, 25,
     25, 34, 30, 32, 35, 37, 40, 42, 45, 48, 51, 54, 57, 60, 63, 66, 70, 74, 77, 81},
}};

int levelIndex(QrCorrection correction)
{
    return static_cast<int>(correction);
}

int sideOf(int version)
{
    return 17 + 4 * version;
}

// The centres of the alignment patterns along either axis: 6, then evenly spaced (by an even step)
// up to 7 modules from the far edge.
std::vector<int> alignmentCentres(int version)
{
    if (version == 1) {
        return {};
    }
    const int count = version / 7 + 2;
    const int step = version == 32 ? 26 : (version * 4 + count * 2 + 1) / (count * 2 - 2) * 2;
    std::vector<int> centres(static_cast<std::size_t>(count));
    centres[0] = 6;
    for (int i = count - 1, centre = sideOf(version) - 7; i >= 1; --i, centre -= step) {
        centres[static_cast<std::size_t>(i)] = centre;
    }
    return centres;
}

// The modules left for codewords once the patterns, the format and the version are drawn.
int codewordModules(int version)
{
    int modules = (16 * version + 128) * version + 64;
    if (version >= 2) {
        const int alignments = version / 7 + 2;
        modules -= (25 * alignments - 10) * alignments - 55;
        if (version >= 7) {
            modules -= 36;
        }
    }
    return modules;
}

int dataCodewordCount(int version, QrCorrection correction)
{
    const int level = levelIndex(correction);
    return codewordModules(version) / 8 - kCorrectionPerBlock[level][version] * kBlocks[level][version];
}

// Byte mode: its indicator, the count and eight bits a byte.
int dataBits(int version, std::size_t bytes)
{
    const int countBits = version <= 9 ? 8 : 16;
    return 4 + countBits + 8 * static_cast<int>(bytes);
}

std::vector<std::uint8_t> dataCodewords(std::string_view bytes, int version, QrCorrection correction)
{
    const int capacity = dataCodewordCount(version, correction);
    std::vector<std::uint8_t> codewords;
    codewords.reserve(static_cast<std::size_t>(capacity));
    std::uint32_t pending = 0;
    int pendingBits = 0;
    const auto append = [&](std::uint32_t value, int bits) {
        pending = (pending << bits) | value;
        pendingBits += bits;
        while (pendingBits >= 8) {
            pendingBits -= 8;
            codewords.push_back(static_cast<std::uint8_t>(pending >> pendingBits));
        }
        pending &= (1U << pendingBits) - 1;
    };
    constexpr std::uint32_t kByteMode = 0b0100;
    append(kByteMode, 4);
    append(static_cast<std::uint32_t>(bytes.size()), version <= 9 ? 8 : 16);
    for (const char byte : bytes) {
        append(static_cast<std::uint8_t>(byte), 8);
    }
    // The terminator's four zeros, as many as there is room for, then zeros to the byte's end.
    const int room = capacity * 8 - static_cast<int>(codewords.size()) * 8 - pendingBits;
    append(0, std::min(4, room));
    if (pendingBits > 0) {
        append(0, 8 - pendingBits);
    }
    for (std::uint8_t pad = 0xEC; static_cast<int>(codewords.size()) < capacity; pad ^= 0xEC ^ 0x11) {
        codewords.push_back(pad);
    }
    return codewords;
}

// Products in GF(2^8) modulo x^8 + x^4 + x^3 + x^2 + 1.
std::uint8_t fieldProduct(std::uint8_t a, std::uint8_t b)
{
    unsigned product = 0;
    for (int bit = 7; bit >= 0; --bit) {
        product = (product << 1U) ^ ((product >> 7U) * 0x11DU);
        product ^= ((b >> static_cast<unsigned>(bit)) & 1U) * a;
    }
    return static_cast<std::uint8_t>(product);
}

// The Reed-Solomon generator of the degree, (x - 1)(x - 2)(x - 4)..., its leading 1 left out.
std::vector<std::uint8_t> generator(int degree)
{
    std::vector<std::uint8_t> coefficients(static_cast<std::size_t>(degree));
    coefficients.back() = 1;
    std::uint8_t root = 1;
    for (int factor = 0; factor < degree; ++factor) {
        for (std::size_t j = 0; j < coefficients.size(); ++j) {
            coefficients[j] = fieldProduct(coefficients[j], root);
            if (j + 1 < coefficients.size()) {
                coefficients[j] ^= coefficients[j + 1];
            }
        }
        root = fieldProduct(root, 2);
    }
    return coefficients;
}

std::vector<std::uint8_t> correctionCodewords(const std::vector<std::uint8_t>& data,
                                              const std::vector<std::uint8_t>& divisor)
{
    std::vector<std::uint8_t> remainder(divisor.size());
    for (const std::uint8_t codeword : data) {
        const auto factor = static_cast<std::uint8_t>(codeword ^ remainder.front());
        std::rotate(remainder.begin(), remainder.begin() + 1, remainder.end());
        remainder.back() = 0;
        for (std::size_t i = 0; i < remainder.size(); ++i) {
            remainder[i] ^= fieldProduct(divisor[i], factor);
        }
    }
    return remainder;
}

// The data split into the level's blocks, the shorter ones first, each with its correction, and all
// interleaved: the first codeword of every block, then the second, and so on.
std::vector<std::uint8_t> interleaved(const std::vector<std::uint8_t>& data, int version, QrCorrection correction)
{
    const int level = levelIndex(correction);
    const int blocks = kBlocks[level][version];
    const int correctionLength = kCorrectionPerBlock[level][version];
    const int shortLength = static_cast<int>(data.size()) / blocks;
    const int shortBlocks = blocks - static_cast<int>(data.size()) % blocks;
    const std::vector<std::uint8_t> divisor = generator(correctionLength);

    std::vector<std::vector<std::uint8_t>> dataBlocks;
    std::vector<std::vector<std::uint8_t>> correctionBlocks;
    auto next = data.begin();
    for (int block = 0; block < blocks; ++block) {
        const int length = shortLength + (block < shortBlocks ? 0 : 1);
        dataBlocks.emplace_back(next, next + length);
        next += length;
        correctionBlocks.push_back(correctionCodewords(dataBlocks.back(), divisor));
    }
    std::vector<std::uint8_t> codewords;
    for (int i = 0; i <= shortLength; ++i) {
        for (const auto& block : dataBlocks) {
            if (i < static_cast<int>(block.size())) {
                codewords.push_back(block[static_cast<std::size_t>(i)]);
            }
        }
    }
    for (int i = 0; i < correctionLength; ++i) {
        for (const auto& block : correctionBlocks) {
            codewords.push_back(block[static_cast<std::size_t>(i)]);
        }
    }
    return codewords;
}

// The modules as they are drawn, with those that the patterns and the format hold marked, so that
// neither the codewords nor the mask touch them.
struct Grid {
    explicit Grid(int version)
        : side(sideOf(version)),
          dark(static_cast<std::size_t>(side) * static_cast<std::size_t>(side)),
          reserved(static_cast<std::size_t>(side) * static_cast<std::size_t>(side))
    {
    }

    std::size_t at(int x, int y) const
    {
        return static_cast<std::size_t>(y) * static_cast<std::size_t>(side) + static_cast<std::size_t>(x);
    }

    void reserve(int x, int y, bool isDark)
    {
        dark[at(x, y)] = isDark ? 1 : 0;
        reserved[at(x, y)] = 1;
    }

    int side;
    std::vector<std::uint8_t> dark;
    std::vector<std::uint8_t> reserved;
};

void drawFinder(Grid& grid, int centreX, int centreY)
{
    for (int dy = -4; dy <= 4; ++dy) {
        for (int dx = -4; dx <= 4; ++dx) {
            const int x = centreX + dx;
            const int y = centreY + dy;
            if (x >= 0 && x < grid.side && y >= 0 && y < grid.side) {
                const int ring = std::max(std::abs(dx), std::abs(dy));
                grid.reserve(x, y, ring != 2 && ring != 4);
            }
        }
    }
}

// The format's 15 bits: the level and the mask, a BCH(15, 5) code of them, and the standard's
// pattern over both.
int formatBits(QrCorrection correction, int mask)
{
    constexpr std::array<int, 4> kLevelBits{1, 0, 3, 2};
    const int data = kLevelBits[static_cast<std::size_t>(levelIndex(correction))] << 3 | mask;
    int remainder = data;
    for (int i = 0; i < 10; ++i) {
        remainder = (remainder << 1) ^ ((remainder >> 9) * 0x537);
    }
    return (data << 10 | remainder) ^ 0x5412;
}

bool bit(int value, int index)
{
    return ((value >> index) & 1) != 0;
}

// Both copies: around the top left finder, and split between the other two.
void drawFormat(Grid& grid, QrCorrection correction, int mask)
{
    const int bits = formatBits(correction, mask);
    for (int i = 0; i <= 5; ++i) {
        grid.reserve(8, i, bit(bits, i));
    }
    grid.reserve(8, 7, bit(bits, 6));
    grid.reserve(8, 8, bit(bits, 7));
    grid.reserve(7, 8, bit(bits, 8));
    for (int i = 9; i < 15; ++i) {
        grid.reserve(14 - i, 8, bit(bits, i));
    }
    for (int i = 0; i < 8; ++i) {
        grid.reserve(grid.side - 1 - i, 8, bit(bits, i));
    }
    for (int i = 8; i < 15; ++i) {
        grid.reserve(8, grid.side - 15 + i, bit(bits, i));
    }
    grid.reserve(8, grid.side - 8, true);
}

// From version 7: its number and a BCH(18, 6) code of it, in two blocks of 6 × 3.
void drawVersion(Grid& grid, int version)
{
    if (version < 7) {
        return;
    }
    int remainder = version;
    for (int i = 0; i < 12; ++i) {
        remainder = (remainder << 1) ^ ((remainder >> 11) * 0x1F25);
    }
    const int bits = version << 12 | remainder;
    for (int i = 0; i < 18; ++i) {
        const int across = grid.side - 11 + i % 3;
        const int down = i / 3;
        grid.reserve(across, down, bit(bits, i));
        grid.reserve(down, across, bit(bits, i));
    }
}

void drawPatterns(Grid& grid, int version)
{
    for (int i = 0; i < grid.side; ++i) {
        grid.reserve(6, i, i % 2 == 0);
        grid.reserve(i, 6, i % 2 == 0);
    }
    drawFinder(grid, 3, 3);
    drawFinder(grid, grid.side - 4, 3);
    drawFinder(grid, 3, grid.side - 4);
    const std::vector<int> centres = alignmentCentres(version);
    const std::size_t last = centres.size() - 1;
    for (std::size_t i = 0; i < centres.size(); ++i) {
        for (std::size_t j = 0; j < centres.size(); ++j) {
            const bool underFinder = (i == 0 && j == 0) || (i == 0 && j == last) || (i == last && j == 0);
            if (underFinder) {
                continue;
            }
            for (int dy = -2; dy <= 2; ++dy) {
                for (int dx = -2; dx <= 2; ++dx) {
                    grid.reserve(centres[i] + dx, centres[j] + dy, std::max(std::abs(dx), std::abs(dy)) != 1);
                }
            }
        }
    }
    drawFormat(grid, QrCorrection::Low, 0);  // held now, written with the chosen mask later
    drawVersion(grid, version);
}

// Two columns at a time from the right, up and down in turn, skipping the vertical timing pattern;
// the modules that no codeword reaches stay light.
void placeCodewords(Grid& grid, const std::vector<std::uint8_t>& codewords)
{
    const std::size_t bits = codewords.size() * 8;
    std::size_t next = 0;
    for (int right = grid.side - 1; right >= 1; right -= 2) {
        if (right == 6) {
            right = 5;
        }
        const bool upward = ((right + 1) & 2) == 0;
        for (int step = 0; step < grid.side; ++step) {
            const int y = upward ? grid.side - 1 - step : step;
            for (int x = right; x >= right - 1; --x) {
                if (grid.reserved[grid.at(x, y)] == 0 && next < bits) {
                    grid.dark[grid.at(x, y)] = (codewords[next / 8] >> (7 - next % 8)) & 1U;
                    ++next;
                }
            }
        }
    }
}

bool masked(int mask, int x, int y)
{
    switch (mask) {
    case 0:
        return (x + y) % 2 == 0;
    case 1:
        return y % 2 == 0;
    case 2:
        return x % 3 == 0;
    case 3:
        return (x + y) % 3 == 0;
    case 4:
        return (x / 3 + y / 2) % 2 == 0;
    case 5:
        return x * y % 2 + x * y % 3 == 0;
    case 6:
        return (x * y % 2 + x * y % 3) % 2 == 0;
    default:
        return ((x + y) % 2 + x * y % 3) % 2 == 0;
    }
}

// Applied twice, a mask takes itself away.
void applyMask(Grid& grid, int mask)
{
    for (int y = 0; y < grid.side; ++y) {
        for (int x = 0; x < grid.side; ++x) {
            if (grid.reserved[grid.at(x, y)] == 0 && masked(mask, x, y)) {
                grid.dark[grid.at(x, y)] ^= 1U;
            }
        }
    }
}

// The penalty of one row or column: runs of five or more of a colour, and a finder's 1:1:3:1:1
// with four light modules on one side, the quiet zone counting as light.
int linePenalty(const std::vector<std::uint8_t>& line)
{
    constexpr int kRun = 3;
    constexpr int kFinderLike = 40;
    const int length = static_cast<int>(line.size());
    const auto light = [&](int from, int to) {
        for (int i = std::max(from, 0); i < std::min(to, length); ++i) {
            if (line[static_cast<std::size_t>(i)] != 0) {
                return false;
            }
        }
        return true;
    };
    constexpr std::array<std::uint8_t, 7> kFinder{1, 0, 1, 1, 1, 0, 1};
    int penalty = 0;
    int run = 0;
    for (int i = 0; i < length; ++i) {
        run = i > 0 && line[static_cast<std::size_t>(i)] == line[static_cast<std::size_t>(i - 1)] ? run + 1 : 1;
        if (run == 5) {
            penalty += kRun;
        } else if (run > 5) {
            ++penalty;
        }
        if (i + 7 <= length && std::equal(kFinder.begin(), kFinder.end(), line.begin() + i) &&
            (light(i - 4, i) || light(i + 7, i + 11))) {
            penalty += kFinderLike;
        }
    }
    return penalty;
}

int penalty(const Grid& grid)
{
    constexpr int kBlock = 3;
    constexpr int kBalance = 10;
    int total = 0;
    std::vector<std::uint8_t> row(static_cast<std::size_t>(grid.side));
    std::vector<std::uint8_t> column(static_cast<std::size_t>(grid.side));
    int darkCount = 0;
    for (int i = 0; i < grid.side; ++i) {
        for (int j = 0; j < grid.side; ++j) {
            row[static_cast<std::size_t>(j)] = grid.dark[grid.at(j, i)];
            column[static_cast<std::size_t>(j)] = grid.dark[grid.at(i, j)];
            darkCount += grid.dark[grid.at(j, i)];
            if (i + 1 < grid.side && j + 1 < grid.side) {
                const std::uint8_t colour = grid.dark[grid.at(j, i)];
                if (grid.dark[grid.at(j + 1, i)] == colour && grid.dark[grid.at(j, i + 1)] == colour &&
                    grid.dark[grid.at(j + 1, i + 1)] == colour) {
                    total += kBlock;
                }
            }
        }
        total += linePenalty(row) + linePenalty(column);
    }
    // Ten points for each five per cent that the dark share strays from half.
    const int modules = grid.side * grid.side;
    const int steps = (std::abs(darkCount * 20 - modules * 10) + modules - 1) / modules - 1;
    return total + steps * kBalance;
}

}  // namespace

QrCode::QrCode(std::string_view bytes, QrCorrection correction)
{
    int version = 1;
    while (dataBits(version, bytes.size()) > dataCodewordCount(version, correction) * 8) {
        if (++version > kVersions) {
            throw RuntimeError(ErrorKind::Overflow, "Текстът е твърде дълъг за QR код");
        }
    }
    Grid grid(version);
    drawPatterns(grid, version);
    placeCodewords(grid, interleaved(dataCodewords(bytes, version, correction), version, correction));

    int chosen = 0;
    int lowest = std::numeric_limits<int>::max();
    for (int mask = 0; mask < kMasks; ++mask) {
        applyMask(grid, mask);
        drawFormat(grid, correction, mask);
        const int cost = penalty(grid);
        if (cost < lowest) {
            lowest = cost;
            chosen = mask;
        }
        applyMask(grid, mask);
    }
    applyMask(grid, chosen);
    drawFormat(grid, correction, chosen);
    side_ = grid.side;
    modules_ = std::move(grid.dark);
}

int QrCode::side() const noexcept
{
    return side_;
}

const std::vector<std::uint8_t>& QrCode::modules() const noexcept
{
    return modules_;
}

bool QrCode::dark(int x, int y) const noexcept
{
    return modules_[static_cast<std::size_t>(y) * static_cast<std::size_t>(side_) + static_cast<std::size_t>(x)] != 0;
}

}  // namespace vornalit
