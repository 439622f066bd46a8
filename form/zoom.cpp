/*
 * Binary searches in the ascending kZoomSteps find the neighbouring step, even for a zoom between
 * two steps.
 */
#include "form/zoom.h"

#include <algorithm>

namespace vornalit {

double zoomedIn(double zoom, double largestThatFits)
{
    const auto* next = std::upper_bound(kZoomSteps.begin(), kZoomSteps.end(), zoom);
    return next != kZoomSteps.end() && *next <= largestThatFits ? *next : zoom;
}

double zoomedOut(double zoom)
{
    // From 1.6 this gives 1.5, and from 1.5 it gives 1.25.
    const auto* next = std::lower_bound(kZoomSteps.begin(), kZoomSteps.end(), zoom);
    return next == kZoomSteps.begin() ? kZoomSteps.front() : *(next - 1);
}

}  // namespace vornalit
