#include "core/tick_failure.h"

#include "runtime/error.h"

namespace vornalit {

namespace {

std::array<std::string, 2> boundTexts(const TickHost& host)
{
    return {host.GetBoundText(0), host.GetBoundText(1)};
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

const std::string& FailureLine::runTickThrough(TickHost& host, IntervalKind kind, RandomSource& random)
{
    const bool inputAsWhenShown = !message_.empty() && kind == kind_ && boundTexts(host) == bounds_;
    try {
        RunTick(host, kind, random);
        if (!inputAsWhenShown) {
            message_.clear();
        }
    } catch (const RuntimeError& error) {
        message_ = describeTickFailure(kind, error.kind());
        kind_ = kind;
        bounds_ = boundTexts(host);
    }
    return message_;
}

}  // namespace vornalit
