#include "runtime/error.h"
#include "runtime/qr_code.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <string>
#include <utility>

using namespace vornalit;

namespace {

struct Capacity {
    QrCorrection level;
    std::size_t bytes;
    int side;  // 0 where the code cannot hold them
};

}  // namespace

// The standard's byte capacities: the last text of version 1 and the first of version 2 at each
// level; the last of version 9, whose count has 8 bits, and the first of 10, whose count has 16;
// the last of version 40, and one byte beyond it.
TEST(QrCode, TakesTheSmallestVersionThatHoldsTheText)
{
    const Capacity capacities[] = {
        {QrCorrection::Low, 17, 21},       {QrCorrection::Low, 18, 25},      {QrCorrection::Medium, 14, 21},
        {QrCorrection::Medium, 15, 25},    {QrCorrection::Quartile, 11, 21}, {QrCorrection::Quartile, 12, 25},
        {QrCorrection::High, 7, 21},       {QrCorrection::High, 8, 25},      {QrCorrection::Medium, 180, 53},
        {QrCorrection::Medium, 181, 57},   {QrCorrection::Low, 2953, 177},   {QrCorrection::Low, 2954, 0},
        {QrCorrection::Medium, 2331, 177}, {QrCorrection::Medium, 2332, 0},  {QrCorrection::Quartile, 1663, 177},
        {QrCorrection::Quartile, 1664, 0}, {QrCorrection::High, 1273, 177},  {QrCorrection::High, 1274, 0},
    };
    for (const Capacity& capacity : capacities) {
        const std::string text(capacity.bytes, 'a');
        SCOPED_TRACE(testing::Message() << "level " << static_cast<int>(capacity.level) << ", " << capacity.bytes
                                        << " bytes");
        if (capacity.side == 0) {
            try {
                QrCode refused(text, capacity.level);
                ADD_FAILURE() << "encoded in " << refused.side() << " modules";
            } catch (const RuntimeError& error) {
                EXPECT_EQ(error.kind(), ErrorKind::Overflow);
            }
        } else {
            EXPECT_EQ(QrCode(text, capacity.level).side(), capacity.side);
        }
    }
}

// The three finders, whatever the text and the mask: a dark ring, a light ring and a dark core.
TEST(QrCode, HasItsFindersInThreeCorners)
{
    const QrCode code("https://school.example/vornalit.html?kind=between&lower=10&upper=20&seed=2026",
                      QrCorrection::Medium);
    const int far = code.side() - 7;
    for (const auto& [left, top] : {std::pair{0, 0}, std::pair{far, 0}, std::pair{0, far}}) {
        for (int y = 0; y < 7; ++y) {
            for (int x = 0; x < 7; ++x) {
                const int ring = std::max(std::abs(x - 3), std::abs(y - 3));
                EXPECT_EQ(code.dark(left + x, top + y), ring != 2) << left + x << ", " << top + y;
            }
        }
    }
}
