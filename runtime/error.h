#pragma once

#include "runtime/text.h"

#include <stdexcept>
#include <string>
#include <string_view>

namespace vornalit {

enum class ErrorKind { DivisionByZero, Overflow, InvalidOperation, ControlFailure };

// The one exception of the program: arithmetic, conversion and control failures all raise it.
class RuntimeError : public std::runtime_error {
public:
    // The message, followed by what it is about (a control's name), which stays untranslated.
    RuntimeError(ErrorKind kind, Text message, std::string_view subject = {});
    // With the kind's standard message.
    explicit RuntimeError(ErrorKind kind);

    ErrorKind kind() const noexcept;
    Text message() const noexcept;

private:
    ErrorKind kind_;
    Text message_;
};

}  // namespace vornalit
