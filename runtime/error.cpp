#include "runtime/error.h"

namespace vornalit {

namespace {

Text standardMessage(ErrorKind kind)
{
    switch (kind) {
    case ErrorKind::DivisionByZero:
        // TRANSLATORS: never shown: the text of an internal error, for those who read the program's logs.
        return translatable("Runtime error", "Деление на нула");
    case ErrorKind::Overflow:
        // TRANSLATORS: never shown: the text of an internal error, for those who read the program's logs.
        return translatable("Runtime error", "Препълване");
    case ErrorKind::InvalidOperation:
        // TRANSLATORS: never shown: the text of an internal error, for those who read the program's logs.
        return translatable("Runtime error", "Недопустима операция");
    case ErrorKind::ControlFailure:
        // TRANSLATORS: never shown: the text of an internal error, for those who read the program's logs.
        return translatable("Runtime error", "Грешка в контрола");
    }
    // TRANSLATORS: never shown: the text of an internal error, for those who read the program's logs.
    return translatable("Runtime error", "Грешка");
}

}  // namespace

RuntimeError::RuntimeError(ErrorKind kind, Text message, std::string_view subject)
    : std::runtime_error(std::string(message.original) + std::string(subject)), kind_(kind), message_(message)
{
}

RuntimeError::RuntimeError(ErrorKind kind) : RuntimeError(kind, standardMessage(kind)) {}

ErrorKind RuntimeError::kind() const noexcept
{
    return kind_;
}

Text RuntimeError::message() const noexcept
{
    return message_;
}

}  // namespace vornalit
