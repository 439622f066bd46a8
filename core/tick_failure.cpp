#include "core/tick_failure.h"

#include "runtime/error.h"

namespace vornalit {

namespace {

std::array<std::string, 2> boundTexts(const TickHost& host)
{
    return {host.GetBoundText(0), host.GetBoundText(1)};
}

}  // namespace

Text describeTickFailure(IntervalKind kind, ErrorKind error)
{
    switch (error) {
    case ErrorKind::DivisionByZero:
        // The divisor of the kind rounded to 0: its bound, or for KindBetween the gap, is below 1.
        if (kind == IntervalKind::KindBetween) {
            return translatable("FailureLine", "Разликата на границите е под 1.");
        }
        if (kind == IntervalKind::KindOutside) {
            return translatable("FailureLine", "Двете граници трябва да са поне 1.");
        }
        return translatable("FailureLine", "Границата трябва да е поне 1.");
    case ErrorKind::Overflow:
        if (hasTwoBounds(kind)) {
            return translatable("FailureLine", "Границите са твърде големи.");
        }
        return translatable("FailureLine", "Границата е твърде голяма.");
    case ErrorKind::InvalidOperation:
    case ErrorKind::ControlFailure:
        break;
    }
    return translatable("FailureLine", "Числото не може да бъде изтеглено.");
}

Text FailureLine::runTickThrough(TickHost& host, IntervalKind kind, RandomSource& random, DecimalMark mark)
{
    const bool inputAsWhenShown = !message_.empty() && kind == kind_ && boundTexts(host) == bounds_;
    try {
        RunTick(host, kind, random, mark);
        if (!inputAsWhenShown) {
            message_ = {};
        }
    } catch (const RuntimeError& error) {
        message_ = describeTickFailure(kind, error.kind());
        kind_ = kind;
        bounds_ = boundTexts(host);
    }
    return message_;
}

}  // namespace vornalit
