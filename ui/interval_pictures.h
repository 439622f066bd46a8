#pragma once

#include <QPixmap>

#include <array>

namespace vornalit {

// The four interval diagrams, one for each kind, 300 x 100 device-independent pixels each,
// rendered from the vector sheet at the given device pixel ratio so that they stay sharp.
std::array<QPixmap, 4> renderIntervalPictures(qreal devicePixelRatio);

}  // namespace vornalit
