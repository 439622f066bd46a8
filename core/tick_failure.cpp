#include "core/tick_failure.h"

namespace vornalit {

namespace {

bool hasTwoBounds(IntervalKind kind)
{
    return kind == IntervalKind::KindBetween || kind == IntervalKind::KindOutside;
}

}  // namespace

std::string describeTickFailure(IntervalKind kind, ErrorKind error)
{
    switch (error) {
    case ErrorKind::DivisionByZero:
        // The divisor of the kind rounded to 0: its bound, or for KindBetween the gap, is below 1.
        if (kind == IntervalKind::KindBetween) {
            return "Разликата на границите е под 1.";
        }
        if (kind == IntervalKind::KindOutside) {
            return "Двете граници трябва да са поне 1.";
        }
        return "Границата трябва да е поне 1.";
    case ErrorKind::Overflow:
        return hasTwoBounds(kind) ? "Границите са твърде големи." : "Границата е твърде голяма.";
    case ErrorKind::InvalidOperation:
    case ErrorKind::ControlFailure:
        break;
    }
    return "Числото не може да бъде изтеглено.";
}

}  // namespace vornalit
