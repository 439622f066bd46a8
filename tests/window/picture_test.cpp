/*
 * Checks the rendered interval pictures pixel by pixel against a table of expected strokes,
 * arrowheads and words, and checks which picture the form shows for each kind. A helper turns a
 * pixmap into an RGB image and answers questions about its dark pixels. The first test finds the
 * number line, then the verticals and arrows, and the words last, because the word search needs
 * the rows and columns found before it. The other tests look at device pixels at scale 2 and
 * compare pixmap cache keys while clicking a real form's options.
 */
#include "form/window_description.h"
#include "ui/interval_pictures.h"
#include "ui/main_form.h"

#include <QImage>
#include <QLabel>
#include <QTest>

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <vector>

using namespace vornalit;

namespace {

// Pixels by which a stroke or a word's edge may lie off the table. A stroke's ends are shortened
// by as much before it is tested.
constexpr int kTolerance = 2;

// A vertical at x from the number line up to row top, and an arrow along that row from x to its
// tip at head. In the first diagram the arrow runs left from 126 to 30 at row 40.
struct Step {
    int x;
    int top;
    int head;
    int direction;  // -1 points left, +1 right
};

struct Word {
    int left;
    int right;
};

struct Diagram {
    int lineY;
    int lineLeft;
    int lineRight;
    std::vector<Step> steps;
    std::vector<Word> words;
};

// Indexed by kind, in the order in which renderIntervalPictures returns the pictures. The numbers
// are pixels of the 300 by 100 picture at scale 1.
const Diagram kExpectedDiagrams[] = {
    {85, 9, 266, {{126, 40, 30, -1}}, {{68, 85}}},
    {73, 11, 268, {{102, 28, 216, +1}}, {{127, 144}}},
    {76, 20, 277, {{111, 31, 263, +1}, {190, 21, 48, -1}}, {{143, 160}}},
    {80, 14, 271, {{105, 36, 36, -1}, {184, 25, 254, +1}}, {{65, 82}, {135, 153}, {209, 226}}},
};

class Picture {
public:
    explicit Picture(const QImage& image) : image_(image.convertToFormat(QImage::Format_RGB32)) { }

    // Points outside the image count as light, so a search may step over the edge.
    bool dark(int x, int y) const
    {
        return x >= 0 && y >= 0 && x < image_.width() && y < image_.height() && qGray(image_.pixel(x, y)) < 128;
    }

    // The dark pixels of a column within six rows of y.
    int columnRun(int x, int y) const
    {
        int count = 0;
        for (int row = y - 6; row <= y + 6; ++row) {
            count += dark(x, row) ? 1 : 0;
        }
        return count;
    }

    // The row (Horizontal) or column (Vertical) near `at` that is dark from `from` to `to`, or -1.
    int darkLineNear(Qt::Orientation orientation, int at, int from, int to) const
    {
        // For row 85 from 9 to 266 this tries rows 83 to 87 over columns 11 to 264 and returns the
        // first that is dark throughout. With from and to less than 4 apart nothing is tested and
        // the first line is returned, so callers need longer spans.
        for (int line = at - kTolerance; line <= at + kTolerance; ++line) {
            bool whole = true;
            for (int along = from + kTolerance; along <= to - kTolerance; ++along) {
                whole = whole && (orientation == Qt::Horizontal ? dark(along, line) : dark(line, along));
            }
            if (whole) {
                return line;
            }
        }
        return -1;
    }

    const QImage& image() const { return image_; }

private:
    QImage image_;
};

}  // namespace

TEST(IntervalPictures, FollowTheTableOfElements)
{
    const std::array<QPixmap, 4> pictures = renderIntervalPictures(1.0);
    for (int kind = 0; kind < 4; ++kind) {
        SCOPED_TRACE(kind);
        const Diagram& diagram = kExpectedDiagrams[kind];
        const Picture picture(pictures[static_cast<std::size_t>(kind)].toImage());
        ASSERT_EQ(picture.image().size(), QSize(300, 100));

        const int lineRow = picture.darkLineNear(Qt::Horizontal, diagram.lineY, diagram.lineLeft, diagram.lineRight);
        ASSERT_GE(lineRow, 0) << "the number line";
        // The line must also end where the table says: for 9 to 266, columns 6 and 269 are light.
        EXPECT_FALSE(picture.dark(diagram.lineLeft - kTolerance - 1, lineRow));
        EXPECT_FALSE(picture.dark(diagram.lineRight + kTolerance + 1, lineRow));

        std::set<int> stepColumns;
        for (const Step& step : diagram.steps) {
            const int column = picture.darkLineNear(Qt::Vertical, step.x, step.top, diagram.lineY);
            EXPECT_GE(column, 0) << "the vertical at " << step.x;
            stepColumns.insert(column);
            // The 8 pixels left off at either end, and 2 more in the helper, keep clear of the
            // arrowhead: from 126 to 30 it tests columns 40 to 116.
            EXPECT_GE(picture.darkLineNear(Qt::Horizontal, step.top, std::min(step.x, step.head) + 8,
                                           std::max(step.x, step.head) - 8),
                      0)
                << "the arrow from " << step.x;
            // Tall just behind the tip, nothing just beyond it.
            EXPECT_GE(picture.columnRun(step.head - 5 * step.direction, step.top), 5) << "the head at " << step.head;
            // The head narrows towards its tip: for a head at 30 pointing left, column 31 may be
            // no taller than column 35, and column 27 must be empty.
            EXPECT_LE(picture.columnRun(step.head - step.direction, step.top),
                      picture.columnRun(step.head - 5 * step.direction, step.top));
            EXPECT_EQ(picture.columnRun(step.head + 3 * step.direction, step.top), 0)
                << "beyond the head at " << step.head;
        }

        // Words are looked for between the lowest arrow and the number line. With tops at 31 and
        // 21 the search starts at row 34.
        const int wordsTop = std::max_element(diagram.steps.begin(), diagram.steps.end(),
                                              [](const Step& a, const Step& b) { return a.top < b.top; })
                                 ->top +
            3;
        for (const Word& word : diagram.words) {
            // If no dark pixel turns up, 300 and -1 stay and fail the comparisons below.
            int first = 300;
            int last = -1;
            for (int x = word.left - 8; x <= word.right + 8; ++x) {
                // A vertical runs through these rows too and would be taken for part of a word.
                if (stepColumns.count(x) != 0) {
                    continue;
                }
                for (int y = wordsTop; y < lineRow - 2; ++y) {
                    if (picture.dark(x, y)) {
                        first = std::min(first, x);
                        last = std::max(last, x);
                    }
                }
            }
            EXPECT_NEAR(first, word.left, kTolerance) << "the word at " << word.left;
            EXPECT_NEAR(last, word.right, kTolerance) << "the word at " << word.left;
        }
    }
}

TEST(IntervalPictures, StaySharpAtTwiceTheScale)
{
    const QPixmap picture = renderIntervalPictures(2.0)[0];
    EXPECT_EQ(picture.deviceIndependentSize(), QSizeF(300, 100));
    const QImage image = picture.toImage().convertToFormat(QImage::Format_RGB32);
    ASSERT_EQ(image.size(), QSize(600, 200));
    // The one-pixel number line at y 85 is two device pixels, black, with white around it.
    const int x = 400;
    // Column 400 is logical column 200, between the vertical at 126 and the line's end at 266, so
    // only the number line crosses it here.
    EXPECT_EQ(qGray(image.pixel(x, 169)), 255);
    EXPECT_EQ(qGray(image.pixel(x, 170)), 0);
    EXPECT_EQ(qGray(image.pixel(x, 171)), 0);
    EXPECT_EQ(qGray(image.pixel(x, 172)), 255);
}

TEST(IntervalPictures, EachKindShowsItsOwnDiagram)
{
    MainForm form;
    // Equal cache keys mean that two labels share one pixmap; four different keys mean four
    // different pixmaps.
    std::set<qint64> shown;
    const auto picture1 = [&form] { return form.findChild<QLabel*>("Picture")->pixmap().cacheKey(); };
    const auto held = [&form](int kind) {
        return form.findChild<QLabel*>(QString::fromUtf8(kDiagrams.at(static_cast<std::size_t>(kind)).data()))
            ->pixmap()
            .cacheKey();
    };
    EXPECT_EQ(picture1(), held(0));
    // Kind 2 comes again after 3 to show that going back brings the same pixmap, so the set still
    // ends with four keys.
    for (int kind : {0, 1, 2, 3, 2}) {
        QTest::mouseClick(
            form.findChild<QWidget*>(QString::fromUtf8(kKindOptions.at(static_cast<std::size_t>(kind)).data())),
            Qt::LeftButton);
        EXPECT_EQ(picture1(), held(kind));
        shown.insert(picture1());
    }
    EXPECT_EQ(shown.size(), 4U);
    // The icon comes once the window has been painted.
    form.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
    EXPECT_TRUE(QTest::qWaitFor([&form] { return !form.windowIcon().isNull(); }));
}
