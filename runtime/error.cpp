#include "runtime/error.h"

#include <string>

namespace vornalit {

namespace {

std::string_view standardMessage(ErrorKind kind)
{
    switch (kind) {
    case ErrorKind::DivisionByZero:
        return "Деление на нула";
    case ErrorKind::Overflow:
        return "Препълване";
    case ErrorKind::InvalidOperation:
        return "Недопустима операция";
    case ErrorKind::ControlFailure:
        return "Грешка в контрола";
    }
    return "Грешка";
}

}  // namespace

RuntimeError::RuntimeError(ErrorKind kind, std::string_view message, std::string_view subject)
    : std::runtime_error(std::string(message) + std::string(subject)),
      kind_(kind)
{
}

RuntimeError::RuntimeError(ErrorKind kind) : RuntimeError(kind, standardMessage(kind))
{
}

ErrorKind RuntimeError::kind() const noexcept
{
    return kind_;
}

}  // namespace vornalit
