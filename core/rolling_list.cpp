#include "core/rolling_list.h"

#include "runtime/error.h"

#include <utility>

namespace vornalit {

RollingList::RollingList() : rows_(kRowCount, " ") {}

RollingList::RollingList(std::deque<std::string> rows) : rows_(std::move(rows)) {}

void RollingList::removeFirst()
{
    if (rows_.empty()) {
        // TRANSLATORS: never shown: the text of an internal error, for those who read the program's logs.
        throw RuntimeError(ErrorKind::ControlFailure, translatable("Runtime error", "Списъкът няма редове"));
    }
    rows_.pop_front();
}

void RollingList::append(const std::string& text)
{
    rows_.push_back(text);
}

const std::deque<std::string>& RollingList::rows() const noexcept
{
    return rows_;
}

}  // namespace vornalit
