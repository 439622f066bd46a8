#include "core/rolling_list.h"

#include "runtime/error.h"

#include <utility>

namespace vornalit {

RollingList::RollingList() : rows_(kRowCount, " ")
{
}

RollingList::RollingList(std::vector<std::string> rows) : rows_(std::move(rows))
{
}

void RollingList::removeFirst()
{
    if (rows_.empty()) {
        throw RuntimeError(ErrorKind::ControlFailure, "Списъкът няма редове");
    }
    rows_.erase(rows_.begin());  // seven short texts: a move of six, and no allocation on any tick
}

void RollingList::append(const std::string& text)
{
    rows_.push_back(text);
}

const std::vector<std::string>& RollingList::rows() const noexcept
{
    return rows_;
}

}  // namespace vornalit
