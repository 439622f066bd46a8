#pragma once

#include "core/drawing.h"
#include "core/tick.h"
#include "runtime/error.h"
#include "runtime/text.h"

#include <array>
#include <string>

namespace vornalit {

// What a pupil should change when a tick of this kind failed with this error: one short line that
// names the bound or the rule to fix.
Text describeTickFailure(IntervalKind kind, ErrorKind error);

// The line under the buttons that tells why the numbers stopped. A tick that fails shows what to
// change: the first fault of the input in a fixed order (the readings, then the rule of the lower
// bound, then the upper's), whichever of them the tick's draw reached, so that the same input
// always gives the same message. The message stays while the kind and both bound texts are as
// they were when it appeared, so that a kind whose draws fail only now and then (KindOutside with
// one bad bound) does not make it blink; it clears at the first tick that succeeds after one of
// them changed.
class FailureLine {
public:
    // Runs one tick through the host and gives the line's text after it, empty for no message.
    Text runTickThrough(TickHost& host, IntervalKind kind, RandomSource& random, DecimalMark mark = DecimalMark::Comma,
                        BoundWriting writing = BoundWriting::WriteBack);

private:
    Text message_;
    IntervalKind kind_ = IntervalKind::KindBelow;
    std::array<std::string, 2> bounds_;
};

}  // namespace vornalit
