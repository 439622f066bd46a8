#include "runtime/error.h"

namespace vornalit {

namespace {

std::string standardMessage(ErrorKind kind)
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

RuntimeError::RuntimeError(ErrorKind kind, const std::string& message)
    : std::runtime_error(message), kind_(kind)
{
}

RuntimeError::RuntimeError(ErrorKind kind) : RuntimeError(kind, standardMessage(kind)) {}

ErrorKind RuntimeError::kind() const noexcept
{
    return kind_;
}

}  // namespace vornalit
