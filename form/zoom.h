#pragma once

#include <array>

// The zoom steps of the desktop window, as a factor of its normal size.
namespace vornalit {

inline constexpr std::array<double, 7> kZoomSteps = {1.0, 1.25, 1.5, 1.75, 2.0, 2.5, 3.0};

// The next step up from the zoom, or the zoom itself when the next step would pass the largest
// that fits.
double zoomedIn(double zoom, double largestThatFits);

// The next step down, at least the normal size.
double zoomedOut(double zoom);

}  // namespace vornalit
