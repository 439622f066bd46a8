#pragma once

#include <stdexcept>
#include <string>
#include <string_view>

namespace vornalit {

enum class ErrorKind { DivisionByZero, Overflow, InvalidOperation, ControlFailure };

// The one exception of the program: arithmetic, conversion and control failures all raise it.
class RuntimeError : public std::runtime_error {
public:
    // The message, for those who read the program's logs, followed by what it is about (a
    // control's name); the window never shows it, so it is not translated.
    RuntimeError(ErrorKind kind, std::string_view message, std::string_view subject = {});
    // With the kind's standard message.
    explicit RuntimeError(ErrorKind kind);

    ErrorKind kind() const noexcept;

private:
    ErrorKind kind_;
};

}  // namespace vornalit
