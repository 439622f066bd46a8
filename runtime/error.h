#pragma once

#include <stdexcept>
#include <string>

namespace vornalit {

enum class ErrorKind { DivisionByZero, Overflow, InvalidOperation, ControlFailure };

// The one exception of the program: arithmetic, conversion and control failures all raise it.
class RuntimeError : public std::runtime_error {
public:
    RuntimeError(ErrorKind kind, const std::string& message);
    // With the kind's standard Bulgarian message.
    explicit RuntimeError(ErrorKind kind);

    ErrorKind kind() const noexcept;

private:
    ErrorKind kind_;
};

}  // namespace vornalit
