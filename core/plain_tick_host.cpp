#include "core/plain_tick_host.h"

#include "runtime/error.h"

#include <utility>

namespace vornalit {

namespace {

std::size_t fieldIndex(int field)
{
    if (field != 0 && field != 1) {
        throw RuntimeError(ErrorKind::ControlFailure, "Няма такова поле");
    }
    return static_cast<std::size_t>(field);
}

}  // namespace

PlainTickHost::PlainTickHost(std::string firstBound, std::string secondBound, RollingList rows)
    : bounds_{std::move(firstBound), std::move(secondBound)}, rows_(std::move(rows))
{
}

std::string PlainTickHost::GetBoundText(int field) const
{
    return bounds_[fieldIndex(field)];
}

void PlainTickHost::SetBoundText(int field, const std::string& text)
{
    bounds_[fieldIndex(field)] = text;
}

void PlainTickHost::RemoveFirstRow()
{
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
