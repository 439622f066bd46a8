#include "core/tick.h"

#include "runtime/arithmetic.h"
#include "runtime/convert.h"
#include "runtime/error.h"

#include <cmath>
#include <utility>

namespace vornalit {

namespace {

double readBound(const TickHost& host, int field)
{
    return checkFloat(std::fabs(textToNumber(host.GetBoundText(field))));
}

}  // namespace

void raiseNoSuchField()
{
    throw RuntimeError(ErrorKind::ControlFailure, "Няма такова поле");
}

void RunTick(TickHost& host, IntervalKind kind, RandomSource& random, DecimalMark mark, BoundWriting writing)
{
    double lowerBound = readBound(host, 0);
    double upperBound = readBound(host, 1);
    if (lowerBound > upperBound && writing == BoundWriting::WriteBack) {
        host.SetBoundText(0, numberToText(upperBound, mark));
        host.SetBoundText(1, numberToText(lowerBound, mark));
        // The draw uses what the fields hold now, so a moved bound is read back from its text.
        lowerBound = readBound(host, 0);
        upperBound = readBound(host, 1);
    }
    if (lowerBound > upperBound) {
        std::swap(lowerBound, upperBound);  // ordered for this draw only, the writing being held
    }

    const DrawnValue drawn = DrawNumber(kind, lowerBound, upperBound, random);
    host.RemoveFirstRow();
    host.AppendRow(drawn.isWhole() ? numberToText(drawn.whole(), mark) : numberToText(drawn.value(), mark));
}

}  // namespace vornalit
