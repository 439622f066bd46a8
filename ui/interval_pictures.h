#pragma once

#include <QPixmap>
#include <QString>

#include <array>

namespace vornalit {

// The four interval diagrams, one for each kind, 300 x 100 device-independent pixels each at a
// zoom of 1, rendered from the vector sheet at the zoom and the device pixel ratio so that they
// stay sharp. Their words are in the language of the code given, or the original's where the
// build drew no sheet for it.
std::array<QPixmap, 4> renderIntervalPictures(qreal devicePixelRatio, qreal zoom = 1,
                                              const QString& languageCode = QStringLiteral("bg"));

}  // namespace vornalit
