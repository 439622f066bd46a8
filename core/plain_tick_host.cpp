/*
 * Lets a tick run on two strings and a RollingList instead of a window; a field other than 0 or 1
 * raises ControlFailure before any text is touched.
 */
#include "core/plain_tick_host.h"

#include <utility>

namespace vornalit {

PlainTickHost::PlainTickHost(std::string firstBound, std::string secondBound, RollingList rows)
    : bounds_{std::move(firstBound), std::move(secondBound)},
      rows_(std::move(rows))
{
}

const std::string& PlainTickHost::GetBoundText(int field) const
{
    return bounds_[boundFieldIndex(field)];
}

void PlainTickHost::SetBoundText(int field, const std::string& text)
{
    bounds_[boundFieldIndex(field)] = text;
}

void PlainTickHost::RemoveFirstRow()
{
    // Raises ControlFailure on an empty list, so RunTick then appends nothing.
    rows_.removeFirst();
}

void PlainTickHost::AppendRow(const std::string& text)
{
    rows_.append(text);
}

const RollingList& PlainTickHost::rows() const noexcept
{
    return rows_;
}

}  // namespace vornalit
