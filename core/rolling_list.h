#pragma once

#include <cstddef>
#include <string>
#include <vector>

namespace vornalit {

// The result list on plain values: row texts, first row first.
class RollingList {
public:
    static constexpr std::size_t kRowCount = 7;

    RollingList();  // seven rows of one blank, as the window's list starts
    explicit RollingList(std::vector<std::string> rows);

    // Raises ControlFailure when there is no row to remove, as the window's list does.
    void removeFirst();
    void append(const std::string& text);

    const std::vector<std::string>& rows() const noexcept;

private:
    std::vector<std::string> rows_;
};

}  // namespace vornalit
