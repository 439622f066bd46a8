#pragma once

#include "core/drawing.h"
#include "runtime/convert.h"
#include "runtime/random.h"

#include <cstddef>
#include <string>

namespace vornalit {

// What a tick needs from the window, or from plain values in tests.
class TickHost {
public:
    virtual ~TickHost() = default;
    // What the field holds; every host keeps its fields' texts, so the tick reads them in place.
    virtual const std::string& GetBoundText(int field) const = 0;
    virtual void SetBoundText(int field, const std::string& text) = 0;
    virtual void RemoveFirstRow() = 0;
    virtual void AppendRow(const std::string& text) = 0;
};

[[noreturn]] void raiseNoSuchField();

// The index of a bound field, 0 or 1, for a host's arrays; any other raises ControlFailure, as a
// control that is not there would. Inline: a tick asks for it up to six times.
inline std::size_t boundFieldIndex(int field)
{
    if (field != 0 && field != 1) [[unlikely]] {
        raiseNoSuchField();
    }
    return static_cast<std::size_t>(field);
}

// Whether a tick may write the ordered bounds back into the fields. It may not while a pupil is
// typing in one of them: a half-typed bound ("2" of "20") would be replaced under the fingers.
enum class BoundWriting { WriteBack, Held };

// Reads and orders the two bounds (writing them back exchanged when the first is the greater and
// writing is not held), draws one number of the kind and rolls its text into the rows; the texts
// that it writes take the window language's decimal mark. An error stops the tick at the failing
// step; what was done before stays done.
void RunTick(TickHost& host, IntervalKind kind, RandomSource& random, DecimalMark mark = DecimalMark::Comma,
             BoundWriting writing = BoundWriting::WriteBack);

}  // namespace vornalit
