#pragma once

#include "core/rolling_list.h"
#include "core/tick.h"

#include <array>
#include <string>

namespace vornalit {

// A tick's host on plain values: two bound texts and a RollingList.
class PlainTickHost final : public TickHost {
public:
    PlainTickHost(std::string firstBound, std::string secondBound, RollingList rows = {});

    const std::string& GetBoundText(int field) const override;
    void SetBoundText(int field, const std::string& text) override;
    void RemoveFirstRow() override;
    void AppendRow(const std::string& text) override;

    const RollingList& rows() const noexcept;

private:
    std::array<std::string, 2> bounds_;
    RollingList rows_;
};

}  // namespace vornalit
