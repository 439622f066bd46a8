// Makes the program's raster icons from its one vector drawing, so that they never drift:
//   icon_maker DRAWING png SIZE OUT.png   a square PNG of SIZE pixels with alpha
//   icon_maker DRAWING ico OUT.ico        a 32 x 32 icon of 256 colours with a transparency mask
#include <QColor>
#include <QFile>
#include <QImage>
#include <QPainter>
#include <QSvgRenderer>
#include <QtEndian>

#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

// Draws an SVG at the wanted size and either saves it as a PNG or packs it by hand into an icon
// file. For an icon, main passes the 32-pixel drawing to iconFile, which gathers the opaque
// pixels, reduces them to a palette, maps each pixel to an index and lays out the bytes that write
// puts on disk. The image is cleared before painting, so whatever the drawing leaves bare keeps
// alpha 0.
QImage render(const QString& drawing, int size)
{
    QSvgRenderer renderer(drawing);
    QImage image(size, size, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    renderer.render(&painter);
    return image;
}

// A palette of at most `count` colours by median cut: the box with the widest channel is split
// at its median until there are enough boxes; each box gives its mean colour.
std::vector<QRgb> medianCutPalette(std::vector<QRgb> colours, std::size_t count)
{
    struct Box {
        std::ptrdiff_t begin;
        std::ptrdiff_t end;
    };
    const auto channel = [](QRgb colour, int which) {
        return which == 0 ? qRed(colour) : which == 1 ? qGreen(colour) : qBlue(colour);
    };
    // Returns the widest channel range and leaves its channel in `which`; on a tie the earlier of
    // red, green and blue stays. The box must hold a colour, since both extremes are dereferenced.
    const auto widest = [&](const Box& box, int& which) {
        int best = -1;
        for (int c = 0; c < 3; ++c) {
            const auto [low, high] = std::minmax_element(colours.begin() + box.begin, colours.begin() + box.end,
                                                         [&](QRgb a, QRgb b) { return channel(a, c) < channel(b, c); });
            const int range = channel(*high, c) - channel(*low, c);
            if (range > best) {
                best = range;
                which = c;
            }
        }
        return best;
    };

    std::vector<Box> boxes = {{0, static_cast<std::ptrdiff_t>(colours.size())}};
    while (boxes.size() < count) {
        std::size_t split = boxes.size();
        int splitChannel = 0;
        int widestRange = 0;
        for (std::size_t i = 0; i < boxes.size(); ++i) {
            int which = 0;
            // A box of one colour or of equal colours has range 0, which never beats the starting
            // widestRange. When no other box is left, split keeps its out-of-range value and the
            // loop ends, so few distinct colours give a palette shorter than count.
            const int range = boxes[i].end - boxes[i].begin > 1 ? widest(boxes[i], which) : 0;
            if (range > widestRange) {
                widestRange = range;
                split = i;
                splitChannel = which;
            }
        }
        if (split == boxes.size()) {
            break;
        }
        Box& box = boxes[split];
        std::stable_sort(colours.begin() + box.begin, colours.begin() + box.end,
                         [&](QRgb a, QRgb b) { return channel(a, splitChannel) < channel(b, splitChannel); });
        // Only a box of two or more colours gets here, so the middle lies strictly inside it: five
        // colours part as two and three.
        const std::ptrdiff_t middle = box.begin + (box.end - box.begin) / 2;
        boxes.push_back({middle, box.end});
        box.end = middle;
    }

    std::vector<QRgb> palette;
    for (const Box& box : boxes) {
        long sum[3] = {0, 0, 0};
        for (auto colour = colours.begin() + box.begin; colour != colours.begin() + box.end; ++colour) {
            for (int c = 0; c < 3; ++c) {
                sum[c] += channel(*colour, c);
            }
        }
        const long n = box.end - box.begin;
        palette.push_back(qRgb(static_cast<int>((sum[0] + n / 2) / n), static_cast<int>((sum[1] + n / 2) / n),
                               static_cast<int>((sum[2] + n / 2) / n)));
    }
    return palette;
}

// Compares squared distances, which order like the true ones and stay within an int (at most 3 *
// 255 * 255 = 195075). Among equals the first entry wins.
int nearest(const std::vector<QRgb>& palette, QRgb colour)
{
    const auto distance = [colour](QRgb other) {
        const int r = qRed(colour) - qRed(other);
        const int g = qGreen(colour) - qGreen(other);
        const int b = qBlue(colour) - qBlue(other);
        return r * r + g * g + b * b;
    };
    return static_cast<int>(
        std::min_element(palette.begin(), palette.end(), [&](QRgb a, QRgb b) { return distance(a) < distance(b); }) -
        palette.begin());
}

// The width written is that of Value, so callers name the type for plain numbers: put<quint16> of
// 1 gives the bytes 1, 0.
template <typename Value>
void put(QByteArray& bytes, Value value)
{
    char little[sizeof(Value)];
    qToLittleEndian(value, little);
    bytes.append(little, sizeof little);
}

// Index 0 is kept for the transparent pixels; the others take the palette of the opaque ones.
QByteArray iconFile(const QImage& argb)
{
    constexpr int kSize = 32;
    constexpr int kColours = 256;
    const QImage image = argb.convertToFormat(QImage::Format_ARGB32);
    // The mask has one bit a pixel, so half-transparent edges must fall to one side: alpha 127 is
    // dropped, 128 is drawn solid.
    const auto opaque = [&image](int x, int y) { return qAlpha(image.pixel(x, y)) >= 128; };

    std::vector<QRgb> colours;
    for (int y = 0; y < kSize; ++y) {
        for (int x = 0; x < kSize; ++x) {
            if (opaque(x, y)) {
                colours.push_back(QColor::fromRgba(image.pixel(x, y)).rgb());
            }
        }
    }
    std::vector<QRgb> palette = medianCutPalette(colours, kColours - 1);
    palette.insert(palette.begin(), qRgb(0, 0, 0));
    // Padding keeps the table at the 256 entries that the header declares and that the place of
    // the pixels depends on, however few colours were found.
    palette.resize(kColours, qRgb(0, 0, 0));
    // Searching without entry 0 keeps an opaque black pixel from getting the transparent index;
    // the 1 added below turns positions 0 to 254 into indices 1 to 255.
    const std::vector<QRgb> opaqueColours(palette.begin() + 1, palette.end());

    QByteArray pixels;
    QByteArray mask;
    for (int y = kSize - 1; y >= 0; --y) {  // bitmaps are stored bottom-up
        quint32 maskRow = 0;
        for (int x = 0; x < kSize; ++x) {
            if (opaque(x, y)) {
                pixels.append(static_cast<char>(1 + nearest(opaqueColours, QColor::fromRgba(image.pixel(x, y)).rgb())));
            } else {
                pixels.append('\0');
                maskRow |= 0x80000000U >> x;
            }
        }
        put(mask, qToBigEndian(maskRow));  // 32 one-bit pixels fill a 4-byte row, leftmost first
    }

    QByteArray bitmap;
    put<quint32>(bitmap, 40);
    put<qint32>(bitmap, kSize);
    put<qint32>(bitmap, 2 * kSize);  // the colour bitmap and the mask, one above the other
    put<quint16>(bitmap, 1);
    put<quint16>(bitmap, 8);
    put<quint32>(bitmap, 0);
    // Rows of 32 one-byte pixels are already a multiple of four bytes and need no padding: 1024
    // bytes of pixels and 128 of mask give 1152.
    put<quint32>(bitmap, static_cast<quint32>(pixels.size() + mask.size()));
    put<qint32>(bitmap, 0);
    put<qint32>(bitmap, 0);
    put<quint32>(bitmap, kColours);
    put<quint32>(bitmap, 0);
    for (const QRgb colour : palette) {
        bitmap.append(static_cast<char>(qBlue(colour)));
        bitmap.append(static_cast<char>(qGreen(colour)));
        bitmap.append(static_cast<char>(qRed(colour)));
        bitmap.append('\0');
    }
    bitmap.append(pixels);
    bitmap.append(mask);

    QByteArray file;
    put<quint16>(file, 0);
    put<quint16>(file, 1);  // an icon
    put<quint16>(file, 1);  // one image
    file.append(static_cast<char>(kSize));
    file.append(static_cast<char>(kSize));
    file.append('\0');  // 0 stands for 256 colours
    file.append('\0');
    put<quint16>(file, 1);
    put<quint16>(file, 8);
    // 40 bytes of header, 1024 of palette and 1152 of pixels and mask: 2216.
    put<quint32>(file, static_cast<quint32>(bitmap.size()));
    put<quint32>(file, 22);  // the bitmap follows the 6-byte header and the 16-byte entry
    file.append(bitmap);
    return file;
}

bool write(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

}  // namespace

int main(int argc, char* argv[])
{
    const QStringList arguments = [&] {
        QStringList list;
        for (int i = 1; i < argc; ++i) {
            list << QString::fromLocal8Bit(argv[i]);
        }
        return list;
    }();
    if (arguments.size() == 4 && arguments[1] == "png") {
        // A SIZE that is no number reads as 0, which makes a null image; save then fails and the
        // exit code is 1.
        return render(arguments[0], arguments[2].toInt()).save(arguments[3]) ? 0 : 1;
    }
    if (arguments.size() == 3 && arguments[1] == "ico") {
        return write(arguments[2], iconFile(render(arguments[0], 32))) ? 0 : 1;
    }
    std::fprintf(stderr, "usage: icon_maker DRAWING png SIZE OUT.png | icon_maker DRAWING ico OUT.ico\n");
    return 2;
}
