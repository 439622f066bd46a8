#include "ui/interval_pictures.h"

#include <QPainter>
#include <QSvgRenderer>

namespace vornalit {

std::array<QPixmap, 4> renderIntervalPictures(qreal devicePixelRatio, qreal zoom)
{
    // The sheet stacks the diagrams: diagram k is the band from y 100k to 100k + 100.
    constexpr int kWidth = 300;
    constexpr int kHeight = 100;
    QSvgRenderer sheet(QStringLiteral(":/interval-diagrams.svg"));
    std::array<QPixmap, 4> pictures;
    for (int kind = 0; kind < 4; ++kind) {
        QPixmap picture(QSize(kWidth, kHeight) * zoom * devicePixelRatio);
        picture.fill(Qt::white);
        sheet.setViewBox(QRectF(0, kHeight * kind, kWidth, kHeight));
        QPainter painter(&picture);
        sheet.render(&painter);
        painter.end();
        picture.setDevicePixelRatio(devicePixelRatio);
        pictures[static_cast<std::size_t>(kind)] = picture;
    }
    return pictures;
}

}  // namespace vornalit
