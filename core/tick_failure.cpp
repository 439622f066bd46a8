#include "core/tick_failure.h"

#include "core/plain_tick_host.h"
#include "runtime/error.h"

#include <optional>
#include <utility>

namespace vornalit {

namespace {

// The draws of a probe: the first one decides the branch of KindOutside (even, or odd), every
// later one is 0. No fault of the rules depends on a draw's value, only on the branch it takes.
class ProbeDraws final : public RandomSource {
public:
    explicit ProbeDraws(float first) : next_(first) { }

    float next() override { return std::exchange(next_, 0.0F); }

private:
    float next_;
};

constexpr float kEvenDraw = 0.0F;
constexpr float kOddDraw = 0x1p-13F;  // scaled: 1.2, rounded to 1

// The error that a tick on these bound texts meets first: the lower bound's branch is probed
// before the upper's, on a copy of the texts.
std::optional<ErrorKind> firstFaultOf(const TickHost& host, IntervalKind kind, DecimalMark mark)
{
    for (const float branch : {kEvenDraw, kOddDraw}) {
        PlainTickHost probe(host.GetBoundText(0), host.GetBoundText(1));
        ProbeDraws draws(branch);
        try {
            RunTick(probe, kind, draws, mark);
        } catch (const RuntimeError& error) {
            return error.kind();
        }
    }
    return std::nullopt;
}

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
            // TRANSLATORS: the failure line, in dark red in the band between the buttons and the picture (297 px),
            // which screen readers speak as it shows: two bounds less than 1 apart.
            return translatable("FailureLine", "Разликата на границите е под 1.");
        }
        if (kind == IntervalKind::KindOutside) {
            // TRANSLATORS: the failure line, in dark red in the band between the buttons and the picture (297 px),
            // which screen readers speak as it shows: a bound below 1, outside two bounds.
            return translatable("FailureLine", "Двете граници трябва да са поне 1.");
        }
        // TRANSLATORS: the failure line, in dark red in the band between the buttons and the picture (297 px), which
        // screen readers speak as it shows: the bound below 1.
        return translatable("FailureLine", "Границата трябва да е поне 1.");
    case ErrorKind::Overflow:
        if (hasTwoBounds(kind)) {
            // TRANSLATORS: the failure line, in dark red in the band between the buttons and the picture (297 px),
            // which screen readers speak as it shows: bounds too large to draw from.
            return translatable("FailureLine", "Границите са твърде големи.");
        }
        // TRANSLATORS: the failure line, in dark red in the band between the buttons and the picture (297 px), which
        // screen readers speak as it shows: a bound too large to draw from.
        return translatable("FailureLine", "Границата е твърде голяма.");
    case ErrorKind::InvalidOperation:
    case ErrorKind::ControlFailure:
        break;
    }
    // TRANSLATORS: the failure line, in dark red in the band between the buttons and the picture (297 px), which screen
    // readers speak as it shows: any other fault.
    return translatable("FailureLine", "Числото не може да бъде изтеглено.");
}

Text FailureLine::runTickThrough(TickHost& host, IntervalKind kind, RandomSource& random, DecimalMark mark,
                                 BoundWriting writing)
{
    const bool inputAsWhenShown = !message_.empty() && kind == kind_ && boundTexts(host) == bounds_;
    try {
        RunTick(host, kind, random, mark, writing);
        if (!inputAsWhenShown) {
            message_ = {};
        }
    } catch (const RuntimeError& error) {
        // A failure of the host itself (a list without rows) is no fault of the input.
        message_ = describeTickFailure(kind, firstFaultOf(host, kind, mark).value_or(error.kind()));
        kind_ = kind;
        bounds_ = boundTexts(host);
    }
    return message_;
}

}  // namespace vornalit
