/*
 * Cuts one vector sheet, its four diagrams stacked top to bottom, into a pixmap each by moving the
 * view box.
 */
#include "ui/interval_pictures.h"

#include "form/window_description.h"

#include <QFile>
#include <QPainter>
#include <QSvgRenderer>

namespace vornalit {

std::array<QPixmap, 4> renderIntervalPictures(qreal devicePixelRatio, qreal zoom, const QString& languageCode)
{
    const QString translated = QStringLiteral(":/interval-diagrams.%1.svg").arg(languageCode);
    QSvgRenderer sheet(QFile::exists(translated) ? translated : QStringLiteral(":/interval-diagrams.svg"));
    std::array<QPixmap, 4> pictures;
    for (int kind = 0; kind < 4; ++kind) {
        // Physical pixels: zoom 1.5 at ratio 2 makes 300 x 100 into 900 x 300.
        QPixmap picture(QSize(kPictureWidth, kPictureHeight) * zoom * devicePixelRatio);
        picture.fill(Qt::white);
        // Kind 2 shows the band from y = 200 to 300.
        sheet.setViewBox(QRectF(0, kPictureHeight * kind, kPictureWidth, kPictureHeight));
        QPainter painter(&picture);
        sheet.render(&painter);
        painter.end();
        // With ratio 2, those 900 x 300 pixels are laid out as 450 x 150.
        picture.setDevicePixelRatio(devicePixelRatio);
        pictures[static_cast<std::size_t>(kind)] = picture;
    }
    return pictures;
}

}  // namespace vornalit
