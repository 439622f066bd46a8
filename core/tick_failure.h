#pragma once

#include "core/drawing.h"
#include "runtime/error.h"

#include <string>

namespace vornalit {

// What a pupil should change when a tick of this kind failed with this error, in Bulgarian:
// one short line that names the bound or the rule to fix.
std::string describeTickFailure(IntervalKind kind, ErrorKind error);

}  // namespace vornalit
